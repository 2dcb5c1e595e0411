// Start-up: the core starts loading at once while the splash picture shows; then
// the page is made in short steps, so that no step holds the browser long: the
// first view, the menu bar, the Info windows. A core that cannot be loaded is
// said in Finnish with a button to try again.

import { loadCore, localeDecimalSeparator } from './core_loader.js';
import { AboutBox, HelpDialog } from './help_dialog.js';
import { MenuBar } from './menu_bar.js';
import { registerServiceWorker } from './update_notice.js';
import { Views, ViewSwitcher } from './views.js';

const core = loadCore();

// Lets the browser paint and handle input before the next step.
const nextTask = () => new Promise((resolve) => setTimeout(resolve, 0));

function showLoadFailure() {
    document.getElementById('Form2').hidden = true;
    const failure = document.getElementById('LoadFailure');
    failure.hidden = false;
    const retry = failure.querySelector('button');
    retry.addEventListener('click', () => location.reload(), { once: true });
    retry.focus();
}

function menus(switcher, helpDialog, aboutBox) {
    const viewItems = Views.length < 2 ? [] : Views.map((view) => ({
        id: `${view.name}View`, label: view.label, action: () => switcher.go(view.name).then((v) => v.focus?.()),
    }));
    const calculator = () => switcher.go(Views[0].name);
    return [
        {
            title: '&Ohjelma',
            items: [
                ...viewItems,
                { id: 'Vektorikolmio1', label: '&Vektorikolmio', action: () => calculator().then((v) => v.triangle()) },
                { id: 'Jaa1', label: '&Jaa', action: () => switcher.current?.share?.() },
            ],
        },
        {
            title: '&Info',
            items: [
                { id: 'Lyhenteet1', label: 'Lyhenteet', action: () => helpDialog.show() },
                { id: 'Tietoaohjelmasta1', label: '&Tietoa ohjelmasta', action: () => aboutBox.show() },
            ],
        },
    ];
}

async function start() {
    let loaded;
    try {
        loaded = await core;
    } catch {
        showLoadFailure();
        return;
    }
    // The browser's number formats take a while to load the first time: a task of its own.
    const decimalSeparator = localeDecimalSeparator();
    await nextTask();
    const calculator = new loaded.Calculator(decimalSeparator);
    const switcher = new ViewSwitcher({ core: loaded, calculator, nextTask });
    // The address names the first view, or carries a link to a problem in it.
    const first = await switcher.follow();
    await nextTask();
    const helpDialog = new HelpDialog();
    const aboutBox = new AboutBox();
    const menuBar = new MenuBar(document.getElementById('MainMenu1'), menus(switcher, helpDialog, aboutBox));
    document.getElementById('SkipToMenu').addEventListener('click', (event) => {
        event.preventDefault();
        menuBar.focusBar();
    });

    document.getElementById('Form2').hidden = true;
    document.getElementById('Workspace').hidden = false;
    // The window is laid out and painted in a task of its own before the focus goes in.
    await new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0)));
    first.focus?.();
    // The page is usable from here on; tests and timings wait for this.
    document.documentElement.dataset.ready = 'true';
    performance.mark('reittora-ready');
    registerServiceWorker();
}

start();
