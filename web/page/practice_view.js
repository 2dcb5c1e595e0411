// "Harjoittele": one exercise at a time from the core's practice session, the
// answers typed in plain fields as a student writes them, the verdict with the
// mistakes that explain it (announced), the worked solution's steps (after a
// check, or at asking, which counts the exercise as not solved), and the
// triangle with the wrong answers dashed over it. Position exercises on the
// practice area's chart come from a session of their own, chosen beside the
// others and taking turns with them, show the practice sheet: what the
// exercise gives, after a check the key with the answered position; pointing
// at it (a click, a tap, or the arrows and Enter) writes a position into the
// answer. A link "#tehtava=<code>" opens the
// exercise it carries. The score and the last exercises stay in the
// browser between visits. The core judges and explains; this lays out.

import { showBoxes } from './dialogs.js';
import { fillLevels, typeBoxes } from './exercise_choices.js';
import { PracticeProgress } from './practice_progress.js';
import { shareLink } from './share_link.js';
import { measureSheetText, sheetSvg } from './sheet_view.js';
import { element, triangleSvg } from './triangle_view.js';

const LinkKey = 'tehtava';
const NoPictureText = 'Kolmio näkyy, kun vastaus on tarkistettu.';
const PointingText = 'Osoita karttaa: napsautus tai napautus kirjoittaa paikan vastaukseen. '
    + 'Näppäimistöllä: nuolet siirtävät ristiä (Vaihto: pidemmälle), Enter kirjoittaa paikan.';
// The keyboard's cross moves about 0,1' of latitude a step (sheet units: 1/96 inch at 1:50 000), ten times that with Shift.
const CrossStep = 14;
const CrossArm = 10;
const CrossInk = '#1060c0';

function text(tag, content, className) {
    const node = document.createElement(tag);
    node.textContent = content;
    if (className)
        node.className = className;
    return node;
}

class PracticeView {
    constructor(core) {
        this.core = core;
        this.practice = new core.Practice(Date.now() % 2 ** 32);
        this.positionPractice = new core.PositionPractice(Date.now() % 2 ** 32);
        // The session whose exercise is shown.
        this.active = this.practice;
        this.root = document.getElementById('PracticeView');
        this.level = document.getElementById('HarjoitusTaso');
        this.method = document.getElementById('HarjoitusTarkkuus');
        this.score = document.getElementById('Pisteet');
        this.heading = document.getElementById('HarjoitusOtsikko');
        this.exerciseText = document.getElementById('Harjoitus');
        this.card = document.getElementById('HarjoitusTaulukko');
        this.answers = document.getElementById('Vastaukset');
        this.checkButton = document.getElementById('Tarkistanappi');
        this.newButton = document.getElementById('UusiTehtava');
        this.verdict = document.getElementById('Palaute');
        this.picture = document.getElementById('HarjoitusKuva');
        this.solution = document.getElementById('Ratkaisu');
        this.makeSheetBox();
        this.revealButton = document.createElement('button');
        this.revealButton.type = 'button';
        this.revealButton.id = 'NaytaRatkaisu';
        this.revealButton.textContent = 'Näytä ratkaisu';
        this.newButton.before(this.revealButton);
        this.followThrough = document.createElement('input');
        this.followThrough.type = 'checkbox';
        this.followThrough.id = 'Jatkovirhe';
        this.followThrough.checked = true;
        const followThroughLabel = text('label', ' Jatkovirhe oikein');
        followThroughLabel.prepend(this.followThrough);
        followThroughLabel.title = 'Oikein oppilaan omasta väärästä välitulosta laskettu arvo lasketaan oikeaksi.';
        this.method.after(followThroughLabel);
        this.fields = [];
        this.exercise = null;
        this.checked = false;
        this.progress = new PracticeProgress();
        this.historyList = document.getElementById('HarjoitusHistoria');

        fillLevels(core, this.level, 'helppo');
        const typesSet = document.getElementById('HarjoitusLajit');
        this.chosenTypes = typeBoxes(core, typesSet);
        // Unchosen until a student chooses them.
        this.chosenPositionTypes = typeBoxes(core, typesSet, core.positionExerciseTypes(), false);
        this.checkButton.addEventListener('click', () => this.check());
        this.newButton.addEventListener('click', () => this.newExercise());
        this.revealButton.addEventListener('click', () => this.reveal());
        this.followThrough.addEventListener('change', () => this.checked && this.check());
        // The method sets the tolerance and the kind of solution: a checked answer is judged again.
        this.method.addEventListener('change', () => this.checked && this.check());
        this.root.addEventListener('keydown', (event) => this.key(event));
        document.getElementById('TyhjennaHistoria').addEventListener('click', () => {
            this.progress.clear();
            this.showProgress();
        });
        this.showProgress();
    }

    // The stored score and the last exercises, each a link that opens it again.
    showProgress() {
        this.score.textContent = `${this.progress.right}/${this.progress.checked} oikein`;
        this.historyList.replaceChildren(...this.progress.history.map(({ code, verdict }) => {
            const item = document.createElement('li');
            const link = text('a', code);
            link.href = `#${LinkKey}=${encodeURIComponent(code)}`;
            item.append(link, ` ${verdict}`);
            return item;
        }));
    }

    choose() {
        this.practice.choose(this.chosenTypes(), this.level.value, this.method.value);
        this.practice.setFollowThroughRight(this.followThrough.checked);
        this.positionPractice.choose(this.chosenPositionTypes(), this.level.value, this.method.value);
    }

    // With both kinds chosen they take turns; with none, the triangle's and the leg's.
    newExercise() {
        this.choose();
        const positions = this.chosenPositionTypes() !== '';
        const others = this.chosenTypes() !== '';
        const position = positions && (!others || this.active !== this.positionPractice);
        this.active = position ? this.positionPractice : this.practice;
        this.show(this.active.newExercise());
        this.fields[0]?.input.focus();
    }

    // The exercise of a link; false when the link's code is none.
    open(code) {
        this.choose();
        for (const practice of [this.practice, this.positionPractice]) {
            const exercise = practice.exerciseFromLink(code);
            if (exercise) {
                this.active = practice;
                this.show(exercise);
                return true;
            }
        }
        return false;
    }

    show(exercise) {
        this.exercise = exercise;
        this.checked = false;
        this.level.value = exercise.level;
        this.heading.textContent = `Tehtävä: ${exercise.title}`;
        this.exerciseText.textContent = exercise.text;
        this.card.hidden = exercise.card.length === 0;
        this.card.textContent = `Eksymätaulukko (KS eks): ${exercise.card.join(', ')}`;
        this.verdict.replaceChildren();
        this.solution.replaceChildren();
        this.clearPicture();
        this.makeFields(exercise.fields);
        this.pointed.textContent = PointingText;
        this.cross = null;
        this.showSheet(false);
        // A new exercise starts from the sheet's top left corner.
        this.sheetBox.scrollTo(0, 0);
    }

    // The triangle's note until a check draws it; a position exercise draws none here.
    clearPicture() {
        this.picture.replaceChildren(...(this.active === this.practice ? [text('p', NoPictureText, 'picture-note')] : []));
    }

    // The practice sheet of a position exercise, in a box of its own that
    // scrolls both ways, with the pointed position under it.
    makeSheetBox() {
        this.sheetPart = document.createElement('div');
        this.sheetPart.className = 'practice-sheet-part';
        this.sheetPart.hidden = true;
        const heading = text('h3', 'Harjoituskartta', 'practice-heading');
        heading.id = 'HarjoitusKarttaOtsikko';
        this.sheetBox = document.createElement('div');
        this.sheetBox.id = 'HarjoitusKartta';
        this.sheetBox.className = 'position-sheet practice-sheet';
        this.sheetBox.setAttribute('role', 'region');
        this.sheetBox.setAttribute('aria-labelledby', heading.id);
        this.sheetBox.tabIndex = 0;
        this.pointed = text('p', PointingText, 'practice-pointed');
        this.pointed.id = 'OsoitettuPaikka';
        this.pointed.setAttribute('aria-live', 'polite');
        this.sheetPart.append(heading, this.sheetBox, this.pointed);
        this.picture.after(this.sheetPart);
        this.sheetBox.addEventListener('pointermove', (event) => this.point(event, false));
        this.sheetBox.addEventListener('click', (event) => this.point(event, true));
        this.sheetBox.addEventListener('keydown', (event) => this.moveCross(event));
    }

    // Before a check only what the exercise gives; after one with readable
    // answers, or a shown solution, the key's construction with the answers over it.
    showSheet(withKey) {
        const position = this.active === this.positionPractice;
        this.sheetPart.hidden = !position;
        if (!position) {
            this.sheetBox.replaceChildren();
            return;
        }
        const sheet = this.positionPractice.sheet(measureSheetText, withKey, this.fields.map((f) => f.input.value));
        const svg = sheetSvg(sheet);
        // At its own size, where its names are read; the box scrolls.
        svg.setAttribute('width', sheet.paper.width.toFixed(0));
        svg.setAttribute('height', sheet.paper.height.toFixed(0));
        this.sheetBox.replaceChildren(svg);
        if (this.cross)
            this.markCross(this.cross);
    }

    // The position under the pointer, from the core's inverse of the sheet's
    // projection; a click or a tap writes it into the position answer.
    point(event, take) {
        const svg = this.sheetBox.querySelector('svg');
        const matrix = svg?.getScreenCTM();
        if (!matrix)
            return;
        const at = new DOMPoint(event.clientX, event.clientY).matrixTransform(matrix.inverse());
        if (take)
            this.cross = { x: at.x, y: at.y };
        this.showPointed(at, take);
    }

    // The position at a point of the sheet shown; taken, written into the
    // position answer and marked with a cross.
    showPointed(at, take) {
        const position = this.positionPractice.pointedPosition(at.x, at.y);
        if (!position)
            return;
        if (take)
            this.markCross(at);
        const field = take ? this.fields.find((f) => f.position) : null;
        if (field) {
            field.input.value = position;
            field.note.hidden = true;
        }
        this.pointed.textContent = field ? `Vastaukseen paikka ${position}` : position;
    }

    markCross(at) {
        const svg = this.sheetBox.querySelector('svg');
        svg.querySelector('.sheet-cross')?.remove();
        const cross = element('g', { class: 'sheet-cross', stroke: CrossInk, 'stroke-width': 1.5 }, svg);
        element('line', { x1: at.x - CrossArm, y1: at.y, x2: at.x + CrossArm, y2: at.y }, cross);
        element('line', { x1: at.x, y1: at.y - CrossArm, x2: at.x, y2: at.y + CrossArm }, cross);
    }

    // By keyboard: the arrows move a cross, from the middle of the part in
    // sight, showing its position; Enter or Space writes it into the answer.
    moveCross(event) {
        const steps = { ArrowLeft: [-1, 0], ArrowRight: [1, 0], ArrowUp: [0, -1], ArrowDown: [0, 1] }[event.key];
        const take = event.key === 'Enter' || event.key === ' ';
        const svg = this.sheetBox.querySelector('svg');
        if ((!steps && !take) || !svg || event.altKey || event.ctrlKey || event.metaKey)
            return;
        // Enter takes the position here: it does not check the answers.
        event.preventDefault();
        event.stopPropagation();
        const box = this.sheetBox.getBoundingClientRect();
        this.cross ??= new DOMPoint(box.left + box.width / 2, box.top + box.height / 2)
            .matrixTransform(svg.getScreenCTM().inverse());
        if (steps) {
            const step = event.shiftKey ? CrossStep * 10 : CrossStep;
            this.cross = { x: this.cross.x + steps[0] * step, y: this.cross.y + steps[1] * step };
            this.markCross(this.cross);
            // The cross stays in sight: the sheet is drawn at one unit a pixel.
            const inSight = (scroll, size, at) => Math.min(scroll, at - CrossArm) + Math.max(0, at + CrossArm - scroll - size);
            const { scrollLeft, scrollTop, clientWidth, clientHeight } = this.sheetBox;
            this.sheetBox.scrollTo(inSight(scrollLeft, clientWidth, this.cross.x), inSight(scrollTop, clientHeight, this.cross.y));
        }
        this.showPointed(this.cross, take);
    }

    makeFields(fields) {
        this.fields = [];
        this.answers.replaceChildren();
        fields.forEach((field, index) => {
            const id = `Vastaus${index + 1}`;
            const label = text('label', `${field.name}${field.name.toLowerCase() === field.meaning ? '' : ` (${field.meaning})`}`
                + `${field.asked ? '' : ', välitulos'}:`, 'answer-label');
            label.htmlFor = id;
            const input = document.createElement('input');
            input.id = id;
            input.className = field.position ? 'answer-edit position-edit' : 'answer-edit';
            input.setAttribute('inputmode', 'decimal');
            input.setAttribute('aria-label', `${field.name}, ${field.meaning}`);
            const note = text('span', field.hint, 'field-note answer-note');
            note.setAttribute('role', 'status');
            note.hidden = true;
            const row = document.createElement('div');
            row.className = 'answer-row';
            row.append(label, input, text('span', field.unit, 'answer-unit'), note);
            this.answers.append(row);
            this.fields.push({ input, note, position: field.position });
        });
    }

    check() {
        if (!this.exercise)
            return;
        this.choose();
        const [rightBefore, checkedBefore] = [this.active.right(), this.active.checked()];
        const result = this.active.check(this.fields.map((f) => f.input.value));
        if (result.error) {
            showBoxes([{ error: true, text: result.error }]);
            return;
        }
        if (result.noAnswer) {
            this.checked = false;
            this.verdict.replaceChildren(text('p', result.noAnswer, 'verdict-missing'));
            this.solution.replaceChildren();
            this.clearPicture();
            this.showSheet(false);
            return;
        }
        this.fields.forEach((field, index) => {
            field.note.hidden = result.verdicts[index]?.kind !== 'unreadable';
        });
        this.checked = true;
        this.recordProgress(rightBefore, checkedBefore);
        this.showVerdicts(result.verdicts, result.mistakes);
        this.showSolution(result.solution);
        if (this.active === this.practice)
            this.picture.replaceChildren(triangleSvg(this.practice));
        this.showSheet(!result.verdicts.some((verdict) => verdict.kind === 'unreadable'));
    }

    reveal() {
        if (!this.exercise)
            return;
        const [rightBefore, checkedBefore] = [this.active.right(), this.active.checked()];
        const result = this.active.reveal();
        this.recordProgress(rightBefore, checkedBefore);
        this.showSolution(result.solution);
        this.showSheet(true);
    }

    // The core counts an exercise once, a shown solution as not solved; the
    // stored score follows its count.
    recordProgress(rightBefore, checkedBefore) {
        if (this.active.checked() > checkedBefore) {
            this.progress.record(this.exercise.code, this.active.right() > rightBefore);
            this.showProgress();
        }
    }

    showVerdicts(verdicts, mistakes) {
        const lines = verdicts.map((verdict) => text('p', verdict.text, `verdict-${verdict.kind}`));
        for (const line of mistakes ? mistakes.split('\n') : [])
            lines.push(text('p', line, 'verdict-mistake'));
        this.verdict.replaceChildren(...lines);
    }

    showSolution(steps) {
        this.solution.replaceChildren(...steps.map((step) => {
            const item = text('li', step.text);
            if (step.formula) {
                item.append(document.createElement('br'), text('i', step.formula));
                if (step.values.length)
                    item.append(' = ', text('b', step.values.join(', ')));
            }
            return item;
        }));
    }

    // Enter checks, except on a button, which Enter presses; Alt+T and Alt+U
    // press "Tarkista" and "Uusi tehtävä".
    key(event) {
        if (event.ctrlKey || event.metaKey)
            return;
        if (event.altKey && (event.code === 'KeyT' || event.code === 'KeyU')) {
            event.preventDefault();
            (event.code === 'KeyT' ? this.checkButton : this.newButton).click();
        } else if (!event.altKey && event.key === 'Enter' && event.target.tagName !== 'BUTTON'
            && event.target.tagName !== 'SELECT') {
            event.preventDefault();
            this.check();
        }
    }
}

export async function create({ core }) {
    const view = new PracticeView(core);
    return {
        elements: [view.root],
        view,
        // The first time in sight without a link: an exercise of its own.
        show: () => view.exercise || view.newExercise(),
        focus: () => (view.fields[0]?.input ?? view.checkButton).focus(),
        openLink: (parameters) => {
            if (view.open(parameters.get(LinkKey)))
                return true;
            showBoxes([{ error: true, text: 'Linkin tehtävää ei voi avata' }]);
            return false;
        },
        // "Jaa": a link to this exercise, for a teacher to send to a class.
        share: () => shareLink(new URLSearchParams({ [LinkKey]: view.exercise.code }),
            'Linkki tehtävään kopioitu leikepöydälle.'),
    };
}
