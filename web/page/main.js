// Start-up: the splash picture shows while the core loads; then the main window
// replaces it, with its menu, the help dialog, the about box and the triangle.

import { loadCore, localeDecimalSeparator } from './core_loader.js';
import { AboutBox, HelpDialog } from './help_dialog.js';
import { MainWindow } from './main_window.js';
import { TriangleWindow } from './triangle_view.js';

// The page keeps working offline once its files are cached.
if ('serviceWorker' in navigator)
    navigator.serviceWorker.register('./service_worker.js').catch(() => {});

function wireMenus(actions) {
    const menus = [...document.querySelectorAll('#MainMenu1 .menu')];
    const closeAll = () => {
        for (const menu of menus) {
            menu.querySelector('.menu-items').hidden = true;
            menu.querySelector('.menu-title').setAttribute('aria-expanded', 'false');
        }
    };
    for (const menu of menus) {
        const title = menu.querySelector('.menu-title');
        const items = menu.querySelector('.menu-items');
        title.addEventListener('click', () => {
            const opening = items.hidden;
            closeAll();
            items.hidden = !opening;
            title.setAttribute('aria-expanded', String(opening));
            if (opening)
                items.querySelector('button').focus();
        });
        menu.addEventListener('keydown', (event) => {
            if (event.key === 'Escape') {
                closeAll();
                title.focus();
            } else if (event.key === 'ArrowDown' || event.key === 'ArrowUp') {
                const buttons = [...items.querySelectorAll('button')];
                const index = buttons.indexOf(document.activeElement);
                const step = event.key === 'ArrowDown' ? 1 : -1;
                buttons[(index + step + buttons.length) % buttons.length]?.focus();
                event.preventDefault();
            }
        });
    }
    document.addEventListener('click', (event) => {
        if (!event.target.closest('#MainMenu1'))
            closeAll();
    });
    for (const [id, action] of Object.entries(actions)) {
        document.getElementById(id).addEventListener('click', () => {
            closeAll();
            action();
        });
    }
}

async function start() {
    const core = await loadCore();
    const calculator = new core.Calculator(localeDecimalSeparator());
    const triangleWindow = new TriangleWindow();
    const mainWindow = new MainWindow(core, calculator, {
        onCalculated: () => triangleWindow.showTriangle(calculator.triangle()),
    });
    const helpDialog = new HelpDialog();
    const aboutBox = new AboutBox();
    wireMenus({
        Vektorikolmio1: () => {
            triangleWindow.showTriangle(calculator.triangle());
            triangleWindow.show();
        },
        Lyhenteet1: () => helpDialog.show(),
        Tietoaohjelmasta1: () => aboutBox.show(),
    });

    document.getElementById('Form2').hidden = true;
    document.getElementById('Paalomake').hidden = false;
    mainWindow.radios[mainWindow.selectedMode()].focus();
    // The page is usable from here on; tests and timings wait for this.
    document.documentElement.dataset.ready = 'true';
    performance.mark('reittora-ready');
}

start();
