// The choices of exercises as controls, shared by the practice view and the
// worksheet: the level in a list and the types as check boxes, filled from
// the core's names and read back in its terms.

export function fillLevels(core, select, chosen) {
    for (const { name, help } of core.exerciseLevels()) {
        const option = new Option(name, name, false, name === chosen);
        option.title = help;
        select.add(option);
    }
}

// One checked box per type inside the fieldset; returns a reader of the
// checked types' names ("svs-nps,nvs"), empty for none, which means all.
export function typeBoxes(core, fieldset) {
    const boxes = core.exerciseTypes().map(({ name, title }) => {
        const label = document.createElement('label');
        const box = document.createElement('input');
        box.type = 'checkbox';
        box.checked = true;
        box.value = name;
        label.append(box, ` ${title}`);
        fieldset.append(label);
        return box;
    });
    return () => boxes.filter((box) => box.checked).map((box) => box.value).join(',');
}
