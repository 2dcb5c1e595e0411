// The calculator view: the main window Paalomake and the live triangle beside
// or below it, filled from a link when one carries a problem.

import { MainWindow } from './main_window.js';
import { applyLink, calculatorLink, shareLink } from './share_link.js';
import { TriangleWindow } from './triangle_view.js';

export async function create({ core, calculator, nextTask }) {
    const triangle = new TriangleWindow(calculator);
    await nextTask();
    const mainWindow = new MainWindow(core, calculator, {
        onCalculated: () => triangle.update(),
        onRefreshed: () => triangle.markStale(),
    });
    // The window's fields and the triangle's drawing each in a task of their own.
    await nextTask();
    triangle.update();
    return {
        elements: [document.getElementById('CalculatorView'), document.getElementById('TrianglePanel')],
        mainWindow,
        focus: () => mainWindow.focusStart(),
        triangle: () => triangle.show(),
        openLink: (parameters) => {
            applyLink(mainWindow, parameters);
            triangle.update();
            return true;
        },
        share: () => shareLink(calculatorLink(mainWindow), 'Linkki kopioitu leikepöydälle.'),
    };
}
