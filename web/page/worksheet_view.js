// "Tehtäväpaperi": a teacher picks the seed, the number of exercises, their
// types and level, and gets the worksheet (numbered exercises with room to
// work) and its key (numbered as the sheet: the given values, the answers, a
// small triangle and the short worked solution) as one page that the browser
// prints, or saves as PDF, the key on pages of its own. The preview scrolls in
// a box of its own inside the view. The exercises and the key come from the core.
// Position exercises on the practice area's chart make a sheet and key of
// their own, the same exercises as the command line makes from the seed, so
// that a class's answers are graded by either sheet's numbers; choosing both
// kinds shows both. The practice sheet to plot them on follows the sheet on
// an A3 page of its own at its true scale, and each exercise's construction
// follows the key on an A4 page of its own.

import { showBoxes } from './dialogs.js';
import { fillLevels, typeBoxes } from './exercise_choices.js';
import { shareLink } from './share_link.js';
import { measureSheetText, printedSheetSvg } from './sheet_view.js';
import { triangleSvg } from './triangle_view.js';

const LinkKey = 'paperi';
// A card's entries in so many rows per column pair at most.
const CardRows = 9;
const FullSizeNote = 'Tulosta karttapohjat 100 %:n koossa (ei ”Sovita sivulle”), niin mittakaava 1:50 000 pitää.';

function text(tag, content, className) {
    const node = document.createElement(tag);
    node.textContent = content;
    if (className)
        node.className = className;
    return node;
}

function heading(title, choices, withName) {
    const header = document.createElement('header');
    header.append(text('h2', title),
        text('p', `${new Date().toLocaleDateString('fi-FI')} · siemen ${choices.seed} · ${choices.level}`
            + ` · ${choices.types || 'kaikki tehtävälajit'}`, 'worksheet-meta'));
    if (withName)
        header.append(text('p', 'Nimi: ______________________________', 'worksheet-name'));
    return header;
}

// The deviation card as a table: pairs of columns KS | eks, read down.
function cardTable(entries) {
    const table = document.createElement('table');
    table.className = 'card-table';
    table.append(text('caption', 'Eksymätaulukko'));
    const pairs = Math.ceil(entries.length / CardRows);
    const rows = Math.ceil(entries.length / pairs);
    const head = table.createTHead().insertRow();
    for (let pair = 0; pair < pairs; pair += 1) {
        for (const title of ['KS', 'eks']) {
            const cell = text('th', title);
            cell.scope = 'col';
            head.append(cell);
        }
    }
    const body = table.createTBody();
    for (let row = 0; row < rows; row += 1) {
        const line = body.insertRow();
        for (let pair = 0; pair < pairs; pair += 1) {
            // An entry is "045° +2°": the heading, a blank and the deviation.
            const [ks = '', deviation = ''] = (entries[pair * rows + row] ?? '').split(' ');
            line.insertCell().textContent = ks;
            line.insertCell().textContent = deviation;
        }
    }
    return table;
}

// A sheet or a key: its heading and the numbered list to fill.
function numberedSection(className, title, choices, withName) {
    const section = document.createElement('section');
    section.className = className;
    const list = document.createElement('ol');
    section.append(heading(title, choices, withName), list);
    return [section, list];
}

// An exercise on the sheet: its first line, the task under it where it has
// one of its own, the card, and a blank for every answer asked.
function exerciseItem(first, task, exercise) {
    const item = text('li', first, 'worksheet-exercise');
    if (task)
        item.append(text('p', task, 'worksheet-task'));
    if (exercise.card.length)
        item.append(cardTable(exercise.card));
    item.append(text('p', `Vastaus: ${exercise.fields.filter((f) => f.asked).map((f) => `${f.name} ________`).join('    ')}`,
        'worksheet-blanks'));
    return item;
}

// A chart on a print page of its own, sized as the paper it prints on; the
// note on the screen says how it keeps its scale.
function chartPage(title, sheet, paper) {
    const page = document.createElement('section');
    page.className = `print-chart print-chart-${paper}`;
    page.append(text('h3', title, 'print-chart-title'), text('p', FullSizeNote, 'print-chart-note'), printedSheetSvg(sheet));
    return page;
}

// The sentence for a number outside its field's limits, from the field's own.
function outOfRange(input, what) {
    const format = (value) => Number(value).toLocaleString('fi-FI');
    return `${what} pitää olla kokonaisluku ${format(input.min)}–${format(input.max)}.`;
}

class WorksheetView {
    constructor(core) {
        this.core = core;
        this.root = document.getElementById('WorksheetView');
        this.preview = document.getElementById('PaperiEsikatselu');
        this.paper = document.getElementById('Tehtavapaperi');
        this.seed = document.getElementById('PaperiSiemen');
        this.count = document.getElementById('PaperiMaara');
        this.level = document.getElementById('PaperiTaso');
        this.seed.value = String(1 + Math.floor(Math.random() * 9999));
        fillLevels(core, this.level, 'keskitaso');
        this.typeFieldset = document.getElementById('PaperiLajit');
        this.chosenTypes = typeBoxes(core, this.typeFieldset);
        this.chosenPositionTypes = typeBoxes(core, this.typeFieldset, core.positionExerciseTypes(), false);
        document.getElementById('PaperiNayta').addEventListener('click', () => this.make());
        document.getElementById('PaperiTulosta').addEventListener('click', () => {
            if (this.make())
                window.print();
        });
    }

    // The choices, or null after a box has named a number out of its limits.
    choices() {
        for (const [input, what] of [[this.seed, 'Siemenen'], [this.count, 'Tehtävien määrän']]) {
            if (!input.validity.valid) {
                showBoxes([{ error: true, text: outOfRange(input, what) }]).then(() => input.focus());
                return null;
            }
        }
        return {
            seed: Number(this.seed.value),
            count: Number(this.count.value),
            types: this.chosenTypes(),
            positionTypes: this.chosenPositionTypes(),
            level: this.level.value,
        };
    }

    make() {
        const choices = this.choices();
        if (!choices)
            return false;
        const parts = [];
        // The triangle's and the leg's exercises unless only position types are chosen.
        if (choices.types || !choices.positionTypes)
            parts.push(...this.exerciseSheet(choices));
        if (choices.positionTypes)
            parts.push(...this.positionSheet({ ...choices, types: choices.positionTypes }));
        this.paper.replaceChildren(...parts);
        this.preview.hidden = false;
        this.preview.scrollTop = 0;
        this.preview.focus();
        return true;
    }

    // The position exercises' sheet with room to work and their key with each one's worked steps.
    positionSheet(choices) {
        const items = this.core.positionWorksheet(choices.seed, choices.count, choices.types, choices.level);
        const [sheet, list] = numberedSection('worksheet-sheet', 'Paikanmääritystehtävät', choices, true);
        for (const { exercise, heading: title } of items)
            list.append(exerciseItem(title, exercise.text, exercise));
        const charts = this.core.positionWorksheetSheets(choices.seed, choices.count, choices.types, choices.level,
            measureSheetText);
        const [key, answers] = numberedSection('worksheet-key', 'Paikanmääritystehtävät: vastaukset', choices, false);
        for (const { answers: values, solution } of items) {
            const item = document.createElement('li');
            item.className = 'key-item';
            item.append(text('p', values, 'key-answers'));
            for (const step of solution)
                item.append(text('p', step.line, 'key-step'));
            answers.append(item);
        }
        const keyCharts = charts.keys.flatMap((chart, index) => (chart
            ? [chartPage(`Vastaukset: tehtävän ${index + 1} piirros`, chart, 'a4')] : []));
        return [sheet, chartPage('Karttapohja, 1:50 000', charts.blank, 'a3'), key, ...keyCharts];
    }

    // The triangle's and the leg's exercises with room to work and their key with a small triangle each.
    exerciseSheet(choices) {
        const items = this.core.worksheet(choices.seed, choices.count, choices.types, choices.level);
        const [sheet, list] = numberedSection('worksheet-sheet', 'Virtakolmiotehtävät', choices, true);
        for (const { exercise } of items)
            list.append(exerciseItem(exercise.text, '', exercise));
        const [key, answers] = numberedSection('worksheet-key', 'Virtakolmiotehtävät: vastaukset', choices, false);
        const pictures = new this.core.Practice(choices.seed);
        for (const { exercise, given, answers: values, solution } of items) {
            const item = document.createElement('li');
            item.className = 'key-item';
            const words = document.createElement('div');
            words.className = 'key-words';
            words.append(text('p', `Annettu: ${given.join(', ')}`, 'key-given'),
                text('p', values.join(', '), 'key-answers'));
            for (const step of solution)
                words.append(text('p', step.line, 'key-step'));
            // The words and the picture side by side inside the item, which keeps its number.
            const row = document.createElement('div');
            row.className = 'key-row';
            row.append(words);
            pictures.exerciseFromLink(exercise.code);
            if (pictures.showCorrect()) {
                const picture = triangleSvg(pictures);
                picture.classList.add('key-picture');
                row.append(picture);
            }
            item.append(row);
            answers.append(item);
        }
        pictures.delete();
        return [sheet, key];
    }

    link() {
        return new URLSearchParams({
            [LinkKey]: this.seed.value, maara: this.count.value, taso: this.level.value, lajit: this.chosenTypes(),
            tyypit: this.chosenPositionTypes(),
        });
    }

    // A link's choices in the fields, and its sheet shown.
    open(parameters) {
        this.seed.value = parameters.get(LinkKey);
        this.count.value = parameters.get('maara') ?? this.count.value;
        if ([...this.level.options].some((option) => option.value === parameters.get('taso')))
            this.level.value = parameters.get('taso');
        const types = parameters.get('lajit');
        const positionTypes = parameters.get('tyypit');
        if (types || positionTypes) {
            const chosen = new Set(`${types ?? ''},${positionTypes ?? ''}`.split(','));
            for (const box of this.typeFieldset.querySelectorAll('input[type=checkbox]'))
                box.checked = chosen.has(box.value);
        }
        return this.make();
    }
}

export async function create({ core }) {
    const view = new WorksheetView(core);
    return {
        elements: [view.root],
        focus: () => view.seed.focus(),
        openLink: (parameters) => view.open(parameters),
        share: () => shareLink(view.link(), 'Linkki tehtäväpaperiin kopioitu leikepöydälle.'),
    };
}
