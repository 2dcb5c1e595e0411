// The page's views, in the order the "Ohjelma" menu lists them (the menu lists
// them once there are two or more). A view is a module whose create(context)
// returns an object with the view's elements (shown only while it is the
// current view) and, where it has them, show() when it comes into sight,
// focus(), openLink(parameters) for a link that carries its problem (false when
// the link cannot be opened), and its answers to the menu's items (triangle(),
// share()). Adding a view: its part of index.html (hidden), a module, a line
// here. context holds the core, the calculator and nextTask().
//
// Each view has its address, "#<name>"; a link "#<linkKey>=…&…" opens its
// view with the problem it carries. A switch from the menu is a step in the
// browser's history, so that Back and Forward step between views.

export const Views = [
    { name: 'laskin', label: 'L&askin', linkKey: 'laskenta', load: () => import('./calculator_view.js') },
    { name: 'reittiosuus', label: '&Reittiosuus', linkKey: 'osuus', load: () => import('./leg_view.js') },
    { name: 'paikka', label: '&Paikka', linkKey: 'paikka', load: () => import('./position_view.js') },
    { name: 'harjoitus', label: '&Harjoittele', linkKey: 'tehtava', load: () => import('./practice_view.js') },
    { name: 'tehtavapaperi', label: '&Tehtäväpaperi', linkKey: 'paperi', load: () => import('./worksheet_view.js') },
];

// The view an address names and the link's parameters when it carries one;
// any other address is the first view's.
export function addressed(hash) {
    const text = hash.replace(/^#/, '');
    const named = Views.find((view) => view.name === text);
    if (named)
        return { entry: named, link: null };
    const parameters = new URLSearchParams(text);
    const linked = Views.find((view) => parameters.has(view.linkKey));
    return linked ? { entry: linked, link: parameters } : { entry: Views[0], link: null };
}

export class ViewSwitcher {
    constructor(context) {
        this.context = context;
        this.made = new Map();
        this.current = null;
        // A view being made: a second switch waits for it instead of making it twice.
        this.making = new Map();
        window.addEventListener('hashchange', () => this.follow().then((view) => view.focus?.()));
    }

    async view(entry) {
        if (!this.made.has(entry.name)) {
            if (!this.making.has(entry.name))
                this.making.set(entry.name, entry.load().then((module) => module.create(this.context)));
            this.made.set(entry.name, await this.making.get(entry.name));
        }
        return this.made.get(entry.name);
    }

    // Shows the view of that name, first opening the link's problem in it.
    async show(name, link = null) {
        const entry = Views.find((view) => view.name === name) ?? Views[0];
        const view = await this.view(entry);
        // Only the current view's elements show: every other view is hidden, also
        // one not yet made (a link may open another view first).
        const shown = new Set(view.elements);
        for (const section of document.querySelectorAll('#Views > .view'))
            section.hidden = !shown.has(section);
        for (const made of this.made.values()) {
            for (const element of made.elements)
                element.hidden = !shown.has(element);
        }
        this.current = view;
        // The window's size for the view is the style sheet's.
        document.getElementById('Workspace').dataset.view = entry.name;
        if (link)
            await view.openLink?.(link);
        view.show?.();
        return view;
    }

    // A switch the user asked for: a new step in the history unless already there.
    go(name) {
        if (location.hash !== `#${name}`)
            history.pushState(null, '', `#${name}`);
        return this.show(name);
    }

    // The view and the problem the address asks for: at start, after Back or
    // Forward, and when a link is opened in the open page.
    follow() {
        const { entry, link } = addressed(location.hash);
        return this.show(entry.name, link);
    }
}
