// Links that carry a problem, and "Jaa", which copies one. The calculator's:
// "#laskenta=1&sps=90&nvs=5,0&vs=210&vn=2,0" opens it in that mode with those
// fields filled in and visited, each field by its label.

import { showBoxes } from './dialogs.js';

// The parameters as a link's address; commas read better than %2C in a link a
// teacher hands out.
export function linkAddress(parameters) {
    return `${location.origin}${location.pathname}#${parameters.toString().replaceAll('%2C', ',')}`;
}

// "Jaa": the link becomes the page's address and is copied, or shown to copy
// by hand where the clipboard is not allowed. Resolves once the box is closed.
export async function shareLink(parameters, copiedText) {
    const link = linkAddress(parameters);
    history.replaceState(null, '', link);
    let text;
    try {
        await navigator.clipboard.writeText(link);
        text = copiedText;
    } catch {
        text = `Kopioi linkki osoiteriviltä:\n${link}`;
    }
    return showBoxes([{ error: false, text }]);
}

export function calculatorLink(mainWindow) {
    const parameters = new URLSearchParams();
    parameters.set('laskenta', String(mainWindow.selectedMode()));
    for (const [label, field] of mainWindow.fieldsByLabel()) {
        if (!field.field.isBlank())
            parameters.set(label.toLowerCase(), field.field.text().replaceAll(' ', ''));
    }
    return parameters;
}

// Fills the window from a link's parameters.
export function applyLink(mainWindow, parameters) {
    const values = new Map();
    for (const [name, value] of parameters)
        values.set(name.toUpperCase(), value);
    mainWindow.fill(Number(parameters.get('laskenta')), values);
}
