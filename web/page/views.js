// The page's views, in the order the "Ohjelma" menu lists them. A view is a
// module whose create(context) returns an object with the view's root element
// and, if it has them, show() when it comes into sight, its own menu actions
// (triangle(), share()) and focus(). The first view is shown at start. Adding
// a view: its part of index.html inside #Views (hidden), a module, a line here.

export const Views = [
    { name: 'laskin', label: 'L&askin', load: () => import('./calculator_view.js') },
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
        // Every other view is hidden, also one not yet made, e.g. when a link opens another first.
        for (const section of document.querySelectorAll('#Views > .view'))
            section.hidden = section !== view.root;
        this.current = view;
        view.show?.();
        return view;
    }
}
