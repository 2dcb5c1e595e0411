// The page's views, in the order the "Ohjelma" menu lists them (the menu lists
// them once there are two or more). A view is a module whose create(context)
// returns an object with the view's elements (shown only while it is the
// current view) and, where it has them, show() when it comes into sight,
// focus(), and its answers to the menu's items (triangle(), share()). The first
// view is shown at start. Adding a view: its part of index.html (hidden), a
// module, a line here. context holds the core, the calculator and nextTask().

export const Views = [
    { name: 'laskin', label: 'L&askin', load: () => import('./calculator_view.js') },
    { name: 'reittiosuus', label: '&Reittiosuus', load: () => import('./leg_view.js') },
    { name: 'harjoitus', label: '&Harjoittele', load: () => import('./practice_view.js') },
    { name: 'tehtavapaperi', label: '&Tehtäväpaperi', load: () => import('./worksheet_view.js') },
];

export class ViewSwitcher {
    constructor(context) {
        this.context = context;
        this.made = new Map();
        this.current = null;
    }

    async show(name) {
        const entry = Views.find((view) => view.name === name) ?? Views[0];
        if (!this.made.has(entry.name)) {
            const module = await entry.load();
            this.made.set(entry.name, await module.create(this.context));
        }
        const view = this.made.get(entry.name);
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
        view.show?.();
        return view;
    }
}
