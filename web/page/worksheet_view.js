// "Tehtäväpaperi": a teacher picks the seed, the number of exercises, their
// types and level, and gets the worksheet (numbered exercises with room to
// work) and its key (the answers, a small triangle and the short worked
// solution) as one page that the browser prints, or saves as PDF, the key on
// pages of its own. The exercises and the key come from the core.

import { fillLevels, typeBoxes } from './exercise_choices.js';
import { triangleSvg } from './triangle_view.js';

function text(tag, content, className) {
    const node = document.createElement(tag);
    node.textContent = content;
    if (className)
        node.className = className;
    return node;
}

function heading(title, choices) {
    const header = document.createElement('header');
    header.append(text('h2', title),
        text('p', `${new Date().toLocaleDateString('fi-FI')} · siemen ${choices.seed} · ${choices.level}`
            + ` · ${choices.types || 'kaikki tehtävälajit'}`, 'worksheet-meta'),
        text('p', 'Nimi: ______________________________', 'worksheet-name'));
    return header;
}

class WorksheetView {
    constructor(core) {
        this.core = core;
        this.root = document.getElementById('WorksheetView');
        this.paper = document.getElementById('Tehtavapaperi');
        this.seed = document.getElementById('PaperiSiemen');
        this.count = document.getElementById('PaperiMaara');
        this.level = document.getElementById('PaperiTaso');
        this.seed.value = String(1 + Math.floor(Math.random() * 9999));
        fillLevels(core, this.level, 'keskitaso');
        this.chosenTypes = typeBoxes(core, document.getElementById('PaperiLajit'));
        document.getElementById('PaperiNayta').addEventListener('click', () => this.make());
        document.getElementById('PaperiTulosta').addEventListener('click', () => {
            this.make();
            window.print();
        });
    }

    choices() {
        return {
            seed: Math.max(1, Number(this.seed.value) || 1),
            count: Math.min(60, Math.max(1, Number(this.count.value) || 1)),
            types: this.chosenTypes(),
            level: this.level.value,
        };
    }

    make() {
        const choices = this.choices();
        const items = this.core.worksheet(choices.seed, choices.count, choices.types, choices.level);
        const sheet = document.createElement('section');
        sheet.className = 'worksheet-sheet';
        sheet.append(heading('Virtakolmiotehtävät', choices));
        const list = document.createElement('ol');
        for (const { exercise } of items) {
            const item = text('li', exercise.text, 'worksheet-exercise');
            if (exercise.card.length)
                item.append(text('p', `Eksymätaulukko (KS eks): ${exercise.card.join(', ')}`, 'exercise-card'));
            item.append(text('p', `Vastaus: ${exercise.fields.filter((f) => f.asked).map((f) => `${f.name} ________`).join('    ')}`,
                'worksheet-blanks'));
            list.append(item);
        }
        sheet.append(list);

        const key = document.createElement('section');
        key.className = 'worksheet-key';
        key.append(heading('Virtakolmiotehtävät: vastaukset', choices));
        const answers = document.createElement('ol');
        const pictures = new this.core.Practice(choices.seed);
        for (const { exercise, answers: values, solution } of items) {
            const item = document.createElement('li');
            item.className = 'key-item';
            const words = document.createElement('div');
            words.append(text('p', values.join(', '), 'key-answers'));
            for (const step of solution)
                words.append(text('p', step.line, 'key-step'));
            item.append(words);
            pictures.exerciseFromLink(exercise.code);
            if (pictures.showCorrect()) {
                const picture = triangleSvg(pictures);
                picture.classList.add('key-picture');
                item.append(picture);
            }
            answers.append(item);
        }
        pictures.delete();
        key.append(answers);
        this.paper.replaceChildren(sheet, key);
        this.paper.hidden = false;
    }
}

export async function create({ core }) {
    const view = new WorksheetView(core);
    return {
        elements: [view.root],
        focus: () => view.seed.focus(),
    };
}
