// One of the main window's masked fields: an <input> that shows what the core's
// field model shows and sends it every key and click. The model decides what a
// key does; this only translates the browser's events and draws the result.

// The browser's names of the editing keys the field handles itself.
const EditingKeys = {
    ArrowLeft: 'Left',
    ArrowRight: 'Right',
    ArrowUp: 'Up',
    ArrowDown: 'Down',
    Home: 'Home',
    End: 'End',
    Delete: 'Delete',
    Backspace: 'Backspace',
    Escape: 'Escape',
};

export class MaskedInput {
    constructor(core, calculator, number) {
        this.core = core;
        this.number = number;
        this.field = calculator.field(number);
        this.input = document.getElementById(`MaskEdit${number}`);
        this.pointerEntering = false;
        this.input.spellcheck = false;
        this.input.setAttribute('autocapitalize', 'off');
        this.input.setAttribute('autocorrect', 'off');

        this.input.addEventListener('mousedown', () => {
            this.pointerEntering = document.activeElement !== this.input;
        });
        this.input.addEventListener('focus', () => this.entered());
        // A box may take the focus before the mouse button comes up.
        this.input.addEventListener('blur', () => {
            this.pointerEntering = false;
        });
        this.input.addEventListener('mouseup', () => this.clicked());
        this.input.addEventListener('keydown', (event) => this.keyDown(event));
        this.input.addEventListener('beforeinput', (event) => this.beforeInput(event));
        this.input.addEventListener('paste', (event) => this.paste(event));
        this.input.addEventListener('drop', (event) => event.preventDefault());
        this.refresh();
    }

    // Draws the field's text, selection and the keypad that suits its mask.
    refresh() {
        const f = this.field;
        const shown = f.displayText();
        if (this.input.value !== shown)
            this.input.value = shown;
        this.input.maxLength = f.length();
        let hasComma = false;
        for (let position = 0; position < f.length(); position += 1)
            hasComma ||= f.isLiteral(position);
        this.input.inputMode = hasComma ? 'decimal' : 'numeric';
        if (document.activeElement === this.input) {
            const start = f.selectionStart();
            this.input.setSelectionRange(start, start + f.selectionLength());
        }
    }

    entered() {
        // A press of the mouse places the cursor when the button comes up.
        if (this.pointerEntering)
            return;
        this.field.enterByKeyboard();
        this.refresh();
    }

    clicked() {
        const position = this.input.selectionStart ?? 0;
        if (this.pointerEntering)
            this.field.enterByMouse(position);
        else
            this.field.clickAt(position);
        this.pointerEntering = false;
        this.refresh();
    }

    keyDown(event) {
        if (event.ctrlKey || event.metaKey || event.altKey)
            return;
        const key = EditingKeys[event.key];
        if (key) {
            event.preventDefault();
            this.field.pressKey(this.core.Key[key]);
            this.refresh();
        } else if ([...event.key].length === 1) {
            event.preventDefault();
            this.typeText(event.key);
        }
    }

    // Typing that comes without a usable key press: on-screen keyboards.
    beforeInput(event) {
        event.preventDefault();
        if (event.inputType === 'deleteContentBackward')
            this.field.pressKey(this.core.Key.Backspace);
        else if (event.inputType === 'deleteContentForward')
            this.field.pressKey(this.core.Key.Delete);
        else if (event.data)
            return this.typeText(event.data);
        this.refresh();
    }

    paste(event) {
        event.preventDefault();
        this.typeText(event.clipboardData?.getData('text') ?? '');
    }

    typeText(text) {
        for (const character of text)
            this.field.typeCharacter(character.codePointAt(0));
        this.refresh();
    }
}
