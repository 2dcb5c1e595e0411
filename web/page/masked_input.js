// A masked field: an <input> that shows what the core's
// field model shows and sends it every key, tap and paste. The model decides what
// a key does; this only translates the browser's events and draws the result.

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

// How long a refused paste's note stays beside the field.
const NoteMilliseconds = 4000;

export class MaskedInput {
    // A core field model shown in an <input>, with an element for its notes;
    // the main window's fields also carry their number.
    constructor(core, field, input, note, number = 0) {
        this.core = core;
        this.number = number;
        this.field = field;
        this.input = input;
        this.note = note;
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
            this.refresh();
        });
        this.input.addEventListener('mouseup', () => this.clicked());
        this.input.addEventListener('keydown', (event) => this.keyDown(event));
        this.input.addEventListener('beforeinput', (event) => this.beforeInput(event));
        // A composing keyboard shows its text in the field while it composes; the
        // field takes the finished text once, and then shows its own again.
        this.input.addEventListener('compositionend', (event) => this.typeText(event.data ?? ''));
        this.input.addEventListener('drop', (event) => event.preventDefault());
        this.refresh();
    }

    // Draws the field's text, selection and the keypad that suits its mask. A
    // field without a digit shows its mask as a hint, which is not read aloud.
    refresh() {
        const f = this.field;
        const shown = f.isBlank() ? '' : f.displayText();
        this.input.placeholder = f.displayText();
        if (this.input.value !== shown)
            this.input.value = shown;
        this.input.maxLength = f.length();
        let hasComma = false;
        for (let position = 0; position < f.length(); position += 1)
            hasComma ||= f.isLiteral(position);
        this.input.inputMode = hasComma ? 'decimal' : 'numeric';
        if (document.activeElement === this.input && shown !== '') {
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
        if (event.isComposing)
            return;
        if ((event.ctrlKey || event.metaKey) && !event.altKey && event.code === 'KeyA') {
            event.preventDefault();
            this.field.selectAll();
            this.refresh();
            return;
        }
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

    // Typing that comes without a usable key press: on-screen keyboards. Text
    // being composed cannot be held back; it is taken when composition ends.
    beforeInput(event) {
        if (event.isComposing || event.inputType === 'insertCompositionText')
            return;
        event.preventDefault();
        if (event.inputType === 'deleteContentBackward')
            this.field.pressKey(this.core.Key.Backspace);
        else if (event.inputType === 'deleteContentForward')
            this.field.pressKey(this.core.Key.Delete);
        else if (event.inputType === 'insertFromPaste')
            return this.paste(event.dataTransfer?.getData('text/plain') ?? event.data ?? '');
        else if (event.data)
            return this.typeText(event.data);
        this.refresh();
    }

    // A paste comes the standard way, as an input of its text; the field takes
    // it whole or names why not.
    paste(text) {
        const refusal = this.field.pasteRefusal(text);
        if (refusal) {
            this.showNote(refusal);
            return;
        }
        this.field.paste(text);
        this.refresh();
    }

    showNote(text) {
        this.note.textContent = text;
        this.note.hidden = false;
        clearTimeout(this.noteTimer);
        this.noteTimer = setTimeout(() => {
            this.note.hidden = true;
        }, NoteMilliseconds);
    }

    typeText(text) {
        for (const character of text)
            this.field.typeCharacter(character.codePointAt(0));
        this.refresh();
    }
}
