// The menu's "Info" windows: the help dialog with its two pages, shown without
// blocking the main window and hidden by OK, and the modal about box. Both give
// the focus back to where it was when they close.

import { makeMovable, placeAt } from './movable.js';

// Room between the main window and the help dialog beside it.
const Gap = 8;

export class HelpDialog {
    constructor() {
        this.dialog = document.getElementById('PagesDlg');
        this.tabs = [...this.dialog.querySelectorAll('[role=tab]')];
        this.memo = document.getElementById('Memo1');
        this.returnFocus = null;
        this.placed = false;
        for (const tab of this.tabs) {
            tab.addEventListener('click', () => this.showPage(tab));
            tab.addEventListener('keydown', (event) => this.tabKey(event));
        }
        document.getElementById('OKBtn').addEventListener('click', () => this.dialog.close());
        // OK is the default button: Enter anywhere but in the memo presses it.
        this.dialog.addEventListener('keydown', (event) => {
            if (event.key === 'Enter' && event.target !== this.memo && !event.defaultPrevented) {
                event.preventDefault();
                this.dialog.close();
            }
        });
        // There is no cancel button: Escape does nothing.
        this.dialog.addEventListener('cancel', (event) => event.preventDefault());
        this.dialog.addEventListener('close', () => {
            if (this.returnFocus?.isConnected)
                this.returnFocus.focus();
            this.returnFocus = null;
        });
        makeMovable(this.dialog, this.dialog.querySelector('.caption'));
    }

    // Shows the dialog on the page it was left on, or brings it to the front.
    // The first time it stands beside the main window where there is room, so
    // that the window and its menus stay in sight; otherwise below the menu bar.
    show(returnFocus = document.activeElement) {
        if (!this.dialog.open) {
            this.returnFocus = returnFocus;
            this.dialog.show();
            if (!this.placed)
                this.place();
        }
        this.activeTab().focus();
    }

    place() {
        this.placed = true;
        const window = document.getElementById('Paalomake').getBoundingClientRect();
        const menu = document.getElementById('MainMenu1').getBoundingClientRect();
        const own = this.dialog.getBoundingClientRect();
        const top = Math.max(Gap, Math.min(window.top, innerHeight - own.height - Gap));
        if (window.right + Gap + own.width <= innerWidth)
            placeAt(this.dialog, window.right + Gap, top);
        else if (window.left - Gap - own.width >= 0)
            placeAt(this.dialog, window.left - Gap - own.width, top);
        else
            placeAt(this.dialog, (innerWidth - own.width) / 2, Math.min(menu.bottom + Gap, Math.max(0, innerHeight - own.height)));
    }

    activeTab() {
        return this.tabs.find((tab) => tab.getAttribute('aria-selected') === 'true');
    }

    showPage(selected) {
        for (const tab of this.tabs) {
            const isSelected = tab === selected;
            tab.setAttribute('aria-selected', String(isSelected));
            tab.tabIndex = isSelected ? 0 : -1;
            document.getElementById(tab.getAttribute('aria-controls')).hidden = !isSelected;
        }
        selected.focus();
    }

    // Arrows move between the pages, as on a page control.
    tabKey(event) {
        const step = { ArrowRight: 1, ArrowLeft: -1 }[event.key];
        if (!step)
            return;
        event.preventDefault();
        const index = this.tabs.indexOf(event.target);
        this.showPage(this.tabs[(index + step + this.tabs.length) % this.tabs.length]);
    }
}

export class AboutBox {
    constructor() {
        this.dialog = document.getElementById('AboutBox');
        this.ok = document.getElementById('OKButton');
        this.ok.addEventListener('click', () => this.dialog.close());
        // Escape does nothing: the box has no cancel button.
        this.dialog.addEventListener('cancel', (event) => event.preventDefault());
    }

    // Modal; resolves when the box is closed, with the focus back where it was.
    show(returnFocus = document.activeElement) {
        return new Promise((resolve) => {
            this.dialog.addEventListener('close', () => {
                if (returnFocus?.isConnected)
                    returnFocus.focus();
                resolve();
            }, { once: true });
            this.dialog.showModal();
            this.ok.focus();
        });
    }
}
