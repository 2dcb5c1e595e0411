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

// One box per type inside the fieldset, checked unless told otherwise, the
// exercises' types unless others are given; returns a reader of the checked
// types' names ("svs-nps,nvs"), empty for none, which means all.
export function typeBoxes(core, fieldset, types = core.exerciseTypes(), checked = true) {
    const boxes = types.map(({ name, title }) => {
        const label = document.createElement('label');
        const box = document.createElement('input');
        box.type = 'checkbox';
        box.checked = checked;
        box.value = name;
        label.append(box, ` ${title}`);
        fieldset.append(label);
        return box;
    });
    return () => boxes.filter((box) => box.checked).map((box) => box.value).join(',');
}
