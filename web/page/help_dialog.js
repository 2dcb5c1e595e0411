// The menu's "Info" windows: the help dialog with its two pages, shown without
// blocking the main window and hidden by OK, and the modal about box.

export class HelpDialog {
    constructor() {
        this.dialog = document.getElementById('PagesDlg');
        this.tabs = [...this.dialog.querySelectorAll('[role=tab]')];
        this.memo = document.getElementById('Memo1');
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
    }

    // Shows the dialog on the page it was left on, or brings it to the front.
    show() {
        if (!this.dialog.open)
            this.dialog.show();
        this.activeTab().focus();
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

    // Modal; resolves when the box is closed.
    show() {
        return new Promise((resolve) => {
            this.dialog.addEventListener('close', () => resolve(), { once: true });
            this.dialog.showModal();
            this.ok.focus();
        });
    }
}
