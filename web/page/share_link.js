// Links that carry a problem: "#laskenta=1&sps=90&nvs=5,0&vs=210&vn=2,0" opens
// the calculator in that mode with those fields filled in and visited, and "Jaa"
// copies such a link for the fields as they stand. Each field goes by its label.

export function linkFor(mainWindow) {
    const parameters = new URLSearchParams();
    parameters.set('laskenta', String(mainWindow.selectedMode()));
    for (const [label, field] of mainWindow.fieldsByLabel()) {
        if (!field.field.isBlank())
            parameters.set(label.toLowerCase(), field.field.text().replaceAll(' ', ''));
    }
    // Commas read better than %2C in a link a teacher hands out.
    const hash = parameters.toString().replaceAll('%2C', ',');
    return `${location.origin}${location.pathname}#${hash}`;
}

// Fills the window from the page's link, if it carries a problem.
export function applyLink(mainWindow, hash = location.hash) {
    const parameters = new URLSearchParams(hash.replace(/^#/, ''));
    if (!parameters.has('laskenta'))
        return false;
    const values = new Map();
    for (const [name, value] of parameters)
        values.set(name.toUpperCase(), value);
    mainWindow.fill(Number(parameters.get('laskenta')), values);
    return true;
}

// Copies the link; resolves to the note the page shows.
export async function copyLink(mainWindow) {
    const link = linkFor(mainWindow);
    history.replaceState(null, '', link);
    try {
        await navigator.clipboard.writeText(link);
        return 'Linkki kopioitu leikepöydälle.';
    } catch {
        return `Kopioi linkki osoiteriviltä:\n${link}`;
    }
}
