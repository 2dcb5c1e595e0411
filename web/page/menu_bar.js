// The window's menu bar, built from a list of menus. As on the desktop: Alt with
// a title's letter opens that menu, F10 puts the keyboard on the bar, arrows
// move between titles and items, a letter picks the item it marks, Escape
// steps back, and the focus returns to where it was when the menu closes.
//
// A menu is { title, items: [{ id, label, action }] }; in a title or label "&"
// marks the letter, otherwise the first letter serves.

function letterOf(text) {
    const marked = text.indexOf('&');
    return (marked >= 0 ? text.charAt(marked + 1) : text.charAt(0)).toLowerCase();
}

// The text with its marked letter underlined.
function labelled(element, text) {
    const marked = text.indexOf('&');
    if (marked < 0) {
        element.textContent = text;
        return;
    }
    const underlined = document.createElement('u');
    underlined.textContent = text.charAt(marked + 1);
    element.append(text.slice(0, marked), underlined, text.slice(marked + 2));
}

export class MenuBar {
    constructor(container, menus) {
        this.container = container;
        this.container.setAttribute('role', 'menubar');
        this.menus = menus.map((menu) => this.makeMenu(menu));
        this.returnFocus = null;
        document.addEventListener('keydown', (event) => this.globalKey(event));
        document.addEventListener('pointerdown', (event) => {
            if (!this.container.contains(event.target))
                this.closeAll();
        });
    }

    makeMenu(menu) {
        const holder = document.createElement('div');
        holder.className = 'menu';
        holder.setAttribute('role', 'none');
        const title = document.createElement('button');
        title.type = 'button';
        title.className = 'menu-title';
        title.setAttribute('role', 'menuitem');
        title.setAttribute('aria-haspopup', 'menu');
        title.setAttribute('aria-expanded', 'false');
        title.tabIndex = -1;
        labelled(title, menu.title);
        const list = document.createElement('div');
        list.className = 'menu-items';
        list.setAttribute('role', 'menu');
        list.hidden = true;
        const items = menu.items.map((item) => {
            const button = document.createElement('button');
            button.type = 'button';
            button.id = item.id;
            button.setAttribute('role', 'menuitem');
            button.tabIndex = -1;
            labelled(button, item.label);
            button.addEventListener('click', () => this.choose(item));
            return { ...item, button, letter: letterOf(item.label) };
        });
        list.append(...items.map((item) => item.button));
        holder.append(title, list);
        this.container.append(holder);
        const entry = { title, list, items, letter: letterOf(menu.title) };
        title.addEventListener('click', () => (list.hidden ? this.open(entry) : this.closeAll(true)));
        holder.addEventListener('keydown', (event) => this.menuKey(event, entry));
        return entry;
    }

    // The focus to come back to: where it was before the bar took the keyboard.
    remember() {
        if (!this.container.contains(document.activeElement))
            this.returnFocus = document.activeElement;
    }

    open(entry, focusFirst = true) {
        this.remember();
        this.closeAll(false);
        entry.list.hidden = false;
        entry.title.setAttribute('aria-expanded', 'true');
        (focusFirst ? entry.items[0].button : entry.title).focus();
    }

    // Closes every menu; with restore, the focus goes back where it came from.
    closeAll(restore = false) {
        for (const entry of this.menus) {
            entry.list.hidden = true;
            entry.title.setAttribute('aria-expanded', 'false');
        }
        if (restore && this.container.contains(document.activeElement)) {
            this.returnFocus?.focus();
            this.returnFocus = null;
        }
    }

    choose(item) {
        this.closeAll(true);
        item.action();
    }

    // The keyboard on the bar's first title, as F10 and the skip link put it.
    focusBar() {
        this.remember();
        this.menus[0].title.focus();
    }

    globalKey(event) {
        if (event.key === 'F10' && !event.altKey && !event.ctrlKey && !event.shiftKey) {
            event.preventDefault();
            if (this.container.contains(document.activeElement))
                this.closeAll(true);
            else
                this.focusBar();
            return;
        }
        if (!event.altKey || event.ctrlKey || event.metaKey || document.querySelector('dialog[open]:modal'))
            return;
        const entry = this.menus.find((menu) => event.code === `Key${menu.letter.toUpperCase()}`);
        if (entry) {
            event.preventDefault();
            this.open(entry);
        }
    }

    menuKey(event, entry) {
        const index = this.menus.indexOf(entry);
        const step = (list, from, by) => list[(from + by + list.length) % list.length];
        const onTitle = document.activeElement === entry.title;
        const buttons = entry.items.map((item) => item.button);
        let handled = true;
        switch (event.key) {
        case 'Escape':
            if (entry.list.hidden || onTitle) {
                this.closeAll(true);
            } else {
                this.closeAll();
                entry.title.focus();
            }
            break;
        case 'ArrowLeft':
        case 'ArrowRight': {
            const next = step(this.menus, index, event.key === 'ArrowRight' ? 1 : -1);
            if (entry.list.hidden)
                next.title.focus();
            else
                this.open(next);
            break;
        }
        case 'ArrowDown':
        case 'ArrowUp':
            if (entry.list.hidden)
                this.open(entry);
            else
                step(buttons, buttons.indexOf(document.activeElement), event.key === 'ArrowDown' ? 1 : -1).focus();
            break;
        case 'Enter':
        case ' ':
            if (onTitle)
                this.open(entry);
            else
                handled = false;
            break;
        case 'Tab':
            this.closeAll(true);
            break;
        default: {
            if (event.altKey || event.ctrlKey || event.metaKey || event.key.length !== 1) {
                handled = false;
                break;
            }
            const letter = event.key.toLowerCase();
            if (onTitle || entry.list.hidden) {
                const titled = this.menus.find((menu) => menu.letter === letter);
                if (titled)
                    this.open(titled);
            } else {
                const item = entry.items.find((candidate) => candidate.letter === letter);
                if (item)
                    this.choose(item);
            }
        }
        }
        if (handled)
            event.preventDefault();
    }
}
