// Loads the calculator's core, compiled to WebAssembly, and starts a calculator
// with the decimal separator of the browser's language.

// The first character of the user's locale's decimal separator; "." when none is found.
export function localeDecimalSeparator() {
    const parts = new Intl.NumberFormat(navigator.language).formatToParts(1.5);
    const decimal = parts.find((part) => part.type === 'decimal');
    return decimal ? decimal.value.charAt(0) : '.';
}

export async function loadCore() {
    // reittora_core.js is a classic script that defines the factory.
    return globalThis.createReittoraCore();
}
