// Loads the calculator's core, compiled to WebAssembly, and starts a calculator
// with the decimal separator of the browser's language.

// The first character of the user's locale's decimal separator; "." when none is found.
export function localeDecimalSeparator() {
    const parts = new Intl.NumberFormat(navigator.language).formatToParts(1.5);
    const decimal = parts.find((part) => part.type === 'decimal');
    return decimal ? decimal.value.charAt(0) : '.';
}

function loadScript(src) {
    return new Promise((resolve, reject) => {
        const script = document.createElement('script');
        script.src = src;
        script.onload = resolve;
        script.onerror = () => reject(new Error(`${src} did not load`));
        document.head.appendChild(script);
    });
}

// Resolves to the core's module; rejects when the script or the .wasm cannot be
// fetched or compiled, so that the page can say so instead of waiting for ever.
export async function loadCore() {
    if (!globalThis.createReittoraCore)
        await loadScript('reittora_core.js');
    return new Promise((resolve, reject) => {
        globalThis.createReittoraCore({ onAbort: reject }).then(resolve, reject);
    });
}
