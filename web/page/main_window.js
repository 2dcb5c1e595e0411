// The main window Paalomake: the mode group, the five masked fields, the results
// and "Laske", wired to the core's calculation form. Every rule lives in the
// core; this module only forwards events and draws what the form holds.

import { boxesShowing, showBoxes } from './dialogs.js';
import { MaskedInput } from './masked_input.js';

const FieldCount = 5;

export class MainWindow {
    constructor(core, calculator, { onCalculated, onRefreshed } = {}) {
        this.core = core;
        this.announcer = document.getElementById('Announcer');
        this.calculator = calculator;
        this.onCalculated = onCalculated;
        this.onRefreshed = onRefreshed;
        this.group = document.getElementById('Laskuryhma1');
        this.radios = [...this.group.querySelectorAll('input[type=radio]')];
        this.button = document.getElementById('Laskenappi');
        this.fields = [];
        for (let number = 1; number <= FieldCount; number += 1)
            this.fields.push(new MaskedInput(core, calculator.field(number), document.getElementById(`MaskEdit${number}`),
                document.getElementById(`MaskEdit${number}Note`), number));

        for (const radio of this.radios)
            radio.addEventListener('change', () => this.run(() => calculator.Laskuryhma1Click(this.selectedMode())));
        this.group.addEventListener('focusout', (event) => {
            if (!this.group.contains(event.relatedTarget))
                this.exited(event, () => calculator.Laskuryhma1Click(this.selectedMode()));
        });
        for (const field of this.fields) {
            field.input.addEventListener('focusout', (event) =>
                this.exited(event, () => calculator.exitField(field.number)));
            field.input.addEventListener('keydown', (event) => this.tabFromLastField(event, field));
        }
        this.button.addEventListener('click', () => this.calculate());
        document.addEventListener('keydown', (event) => this.accessKey(event));
        this.refresh();
    }

    selectedMode() {
        return this.radios.findIndex((radio) => radio.checked);
    }

    // Runs a handler of the form, then draws the window and shows the boxes the
    // handler asked for. Resolves to whether there were boxes, once the last is closed.
    run(handler, focusAfterBoxes = null) {
        handler();
        this.refresh();
        const boxes = this.calculator.takeBoxes();
        if (boxes.length === 0)
            return Promise.resolve(false);
        return this.showBoxesAndReturn(boxes, focusAfterBoxes).then(() => true);
    }

    // A control's exit handler runs as the focus moves on within the window, before
    // the next key is handled; not when the page itself loses the focus, nor when a
    // box takes it.
    exited(event, handler) {
        if (this.filling)
            return;
        const going = event.relatedTarget;
        // The menu bar does not take a field's place either: the focus comes back.
        // Nor is a switch to another view, which hides the field, leaving it.
        if (boxesShowing() || going?.closest('dialog, [role=menubar]') || (!going && !document.hasFocus())
            || event.target.closest('[hidden]'))
            return;
        this.run(handler, going);
    }

    // Tab in the window's last field: the page has no "Sulje" to go to, so the
    // focus goes to "Laske", which the field's exit handler may just have enabled.
    tabFromLastField(event, field) {
        if (event.key !== 'Tab' || event.shiftKey || event.altKey || event.ctrlKey)
            return;
        const later = this.fields.filter((f) => f.number > field.number && !f.input.hidden);
        if (later.length > 0 || !this.button.disabled)
            return;
        event.preventDefault();
        field.input.blur();
        if (!boxesShowing() && !this.button.disabled)
            this.button.focus();
    }

    // The boxes take the focus; afterwards it goes to where the user was going,
    // or to "Laske" when that was nowhere in the window.
    async showBoxesAndReturn(boxes, target) {
        await showBoxes(boxes);
        if (target && this.focusable(target))
            target.focus();
        else if (!this.button.disabled)
            this.button.focus();
    }

    focusable(element) {
        return element.isConnected && !element.disabled && !element.closest('[hidden]');
    }

    calculate() {
        if (this.button.disabled)
            return Promise.resolve(false);
        this.announcer.textContent = '';
        const calculated = this.run(() => this.calculator.LaskenappiClick());
        this.announceResults();
        return calculated.then((failed) => {
            this.onCalculated?.();
            return failed;
        });
    }

    // Alt+L: the focus moves to "Laske" (the field left runs its check) and, if
    // no box interrupted that, the calculation runs.
    accessKey(event) {
        if (!event.altKey || event.ctrlKey || event.metaKey || event.code !== 'KeyL' || boxesShowing())
            return;
        event.preventDefault();
        if (this.button.disabled)
            return;
        this.button.focus();
        if (!boxesShowing() && document.activeElement === this.button)
            this.calculate();
    }

    // The results as a screen reader says them after "Laske", from the core.
    // A failure is said by its box instead.
    announceResults() {
        this.announcer.textContent = this.calculator.spokenResults();
    }

    // The shown input fields by their label ("NPS", "SVS", ...), in window order.
    fieldsByLabel() {
        return this.fields
            .filter((field) => !field.input.hidden)
            .map((field) => [document.getElementById(`Label${field.number}`).textContent, field]);
    }

    // Fills the shown fields with the given texts, each left as if visited, e.g.
    // from a shared link; values is a Map from a field's label to its text.
    fill(mode, values) {
        // Leaving the mode group would set the mode up again and empty the
        // fields: the focus moves on without the exit handlers.
        this.filling = true;
        try {
            if (mode >= 0 && mode < this.radios.length)
                this.run(() => this.calculator.Laskuryhma1Click(mode));
            for (const [label, field] of this.fieldsByLabel()) {
                const text = values.get(label);
                if (text === undefined)
                    continue;
                if (field.field.pasteRefusal(text) === '')
                    field.field.setText(text);
                this.run(() => this.calculator.exitField(field.number));
            }
            this.focusStart();
        } finally {
            this.filling = false;
        }
    }

    // Where the window starts: "Laske" when the fields are ready, else the mode.
    focusStart() {
        if (this.button.disabled)
            this.radios[this.selectedMode()].focus();
        else
            this.button.focus();
    }

    // Draws what the form holds: captions, visible controls, fields and results.
    refresh() {
        const c = this.calculator;
        const row = c.modeRow();
        const mode = c.laskenta();
        if (mode >= 0 && mode < this.radios.length)
            this.radios[mode].checked = true;
        const show = (id, shown) => {
            document.getElementById(id).hidden = !shown;
        };
        this.radios.forEach((radio, index) => {
            radio.setAttribute('aria-label', this.core.spokenModeName(index));
        });
        show('Label1', row.npsFieldShown);
        show('MaskEdit1', row.npsFieldShown);
        document.getElementById('Label2').textContent = row.label2;
        document.getElementById('Label3').textContent = row.label3;
        document.getElementById('Label6').textContent = row.label6;
        show('Label7', row.secondResultShown);
        show('Edit7', row.secondResultShown);
        this.button.disabled = !c.laskenappiEnabled();
        document.getElementById('Edit6').value = c.edit6Text();
        document.getElementById('Edit7').value = c.edit7Text();
        for (const field of this.fields) {
            const label = document.getElementById(`Label${field.number}`).textContent;
            field.input.setAttribute('aria-label', this.core.spokenName(label));
            document.getElementById(`MaskEdit${field.number}Hint`).textContent = this.core.spokenInputDescription(label);
            field.refresh();
        }
        for (const [label, result] of [['Label6', 'Edit6'], ['Label7', 'Edit7']]) {
            const text = document.getElementById(label).textContent;
            document.getElementById(result).setAttribute('aria-label', this.core.spokenName(text));
        }
        this.onRefreshed?.();
    }
}
