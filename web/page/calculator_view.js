// The calculator view: the main window Paalomake and the live triangle beside
// or below it, filled from the page's link when it carries a problem.

import { showBoxes } from './dialogs.js';
import { MainWindow } from './main_window.js';
import { applyLink, copyLink } from './share_link.js';
import { TriangleWindow } from './triangle_view.js';

export async function create({ core, calculator, nextTask }) {
    const triangle = new TriangleWindow(calculator);
    await nextTask();
    const mainWindow = new MainWindow(core, calculator, { onCalculated: () => triangle.update() });
    applyLink(mainWindow);
    triangle.update();
    return {
        root: document.getElementById('CalculatorView'),
        mainWindow,
        focus: () => mainWindow.radios[mainWindow.selectedMode()].focus(),
        triangle: () => triangle.show(),
        share: async () => showBoxes([{ error: false, text: await copyLink(mainWindow) }]),
    };
}
