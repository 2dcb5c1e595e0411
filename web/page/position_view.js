// "Paikka": every position method of the core, chosen from the methods'
// row: ristisuuntima, eriaikaiset havainnot, keulakulma, linja,
// merkintäpaikka, suunta ja matka and eksymätaulukon laatiminen. The fields
// are made from the core's table of each method's fields (their labels and
// examples), the typed texts go back to the core's one reader by key, and the
// view only lists the core's result lines and worked steps and draws its
// plotting sheet, which downloads as SVG. A card made goes to Reittiosuus.
// A link "#paikka=risti&kompassi=kasi&eranto=7E&kohde1=…&suuntima1=225&…"
// (any method's word and its fields' keys) carries the fields.

import { showBoxes } from './dialogs.js';
import { shareLink } from './share_link.js';
import { measureSheetText, sheetSvg } from './sheet_view.js';

const LinkKey = 'paikka';
const LegLinkKey = 'osuus';
const LegCardKey = 'kortti';
const ZoomStep = 1.25;
const ZoomLimits = [0.25, 4];
const SvgName = 'paikka.svg';

function fillList(list, items) {
    list.replaceChildren(...items.map((content) => {
        const item = document.createElement('li');
        item.append(content);
        return item;
    }));
}

// A worked step as an exam solution writes it: the formula, then its values.
function stepText(step) {
    const values = step.values.map((value) => `${value.name} = ${value.text}`).join(', ');
    if (step.kind === 'note')
        return step.formula;
    return step.formula ? `${step.formula}: ${values}` : values;
}

// "paikkaSuuntima1" for the key "suuntima1", "paikkaToinen_ks" for "toinen_ks".
function fieldId(key) {
    return `paikka${key[0].toUpperCase()}${key.slice(1)}`;
}

export async function create({ core }) {
    const root = document.getElementById('PositionView');
    const form = document.getElementById('PaikkaForm');
    const byId = (id) => document.getElementById(id);
    const work = new core.PositionWork();
    const methods = core.positionMethods();
    const fieldsBox = byId('paikkaKentat');
    const sheetBox = byId('paikkaKartta');
    // Each method's typed texts by key, kept while another method is shown.
    const typed = new Map(methods.map((method) => [method.word, {}]));
    // Sheet units to screen pixels: at first the sheet's own size, where its names are read.
    let zoom = 1;
    let sheet = null;

    byId('paikkaKohteet').replaceChildren(
        ...core.practiceMarks().map((mark) => new Option(mark.kind, mark.name)));
    byId('paikkaMenetelmat').append(...methods.map((method, index) => {
        const label = document.createElement('label');
        const radio = document.createElement('input');
        Object.assign(radio, { type: 'radio', name: 'paikkaLasku', value: method.word, checked: index === 0 });
        label.append(radio, ` ${method.title}`);
        return label;
    }));

    const method = () => {
        const word = form.querySelector('input[name="paikkaLasku"]:checked').value;
        return methods.find((m) => m.word === word);
    };

    // The shown method's texts by key, a choice by its choice's key.
    function texts() {
        const values = {};
        for (const field of method().fields) {
            if (field.kind === 'choice')
                values[field.key] = form.querySelector(`input[name="${fieldId(field.key)}"]:checked`)?.value ?? '';
            else
                values[field.key] = byId(fieldId(field.key)).value;
        }
        return values;
    }

    function control(field, value) {
        if (field.kind === 'choice') {
            const group = document.createElement('fieldset');
            group.className = 'leg-road';
            const legend = document.createElement('legend');
            legend.textContent = field.label;
            group.append(legend, ...field.choices.map((choice, index) => {
                const label = document.createElement('label');
                const radio = document.createElement('input');
                Object.assign(radio, {
                    type: 'radio', name: fieldId(field.key), value: choice.key,
                    checked: value ? value === choice.key : index === 0,
                });
                radio.addEventListener('change', choicesChanged);
                label.append(radio, ` ${choice.label}`);
                return label;
            }));
            return [group];
        }
        const input = document.createElement(field.kind === 'lines' ? 'textarea' : 'input');
        Object.assign(input, { id: fieldId(field.key), placeholder: field.hint, spellcheck: false, value: value ?? '' });
        if (field.kind === 'object')
            input.setAttribute('list', 'paikkaKohteet');
        if (field.kind === 'lines')
            input.rows = 8;
        const label = document.createElement('label');
        label.htmlFor = input.id;
        label.textContent = field.label;
        return [label, input];
    }

    // The fields of the chosen method, with what was typed in them before.
    function methodChosen() {
        const shown = method();
        const values = typed.get(shown.word);
        const group = document.createElement('fieldset');
        group.className = 'leg-group';
        const legend = document.createElement('legend');
        legend.textContent = shown.title;
        group.append(legend);
        // The choices first, as the road is chosen first in Reittiosuus.
        const choices = [];
        for (const field of shown.fields) {
            const parts = control(field, values[field.key]);
            if (field.kind === 'choice')
                choices.push(...parts);
            else
                group.append(...parts);
        }
        fieldsBox.replaceChildren(...choices, group);
        choicesChanged();
        work.clear();
        fillList(byId('paikkaTulokset'), []);
        fillList(byId('paikkaRatkaisu'), []);
        byId('paikkaLahetaKortti').hidden = true;
        // Not drawn before the view is first in sight, where the box has its width.
        if (sheet)
            drawSheet();
    }

    // A field that takes no part as the choices stand is hidden with its label.
    function choicesChanged() {
        const shown = method();
        const values = texts();
        for (const field of shown.fields) {
            if (field.kind === 'choice')
                continue;
            const hidden = !core.positionFieldApplies(shown.word, field.key, values);
            byId(fieldId(field.key)).hidden = hidden;
            fieldsBox.querySelector(`label[for="${fieldId(field.key)}"]`).hidden = hidden;
        }
    }

    function keepTyped() {
        const shown = fieldsBox.querySelector('legend')?.textContent;
        const owner = methods.find((m) => m.title === shown);
        if (!owner || owner !== method())
            return;
        typed.set(owner.word, texts());
    }

    function drawSheet() {
        sheet = work.sheet(measureSheetText, byId('paikkaArkki').value);
        sheetBox.replaceChildren(sheetSvg(sheet));
        sized();
    }

    function sized() {
        const svg = sheetBox.querySelector('svg');
        svg.setAttribute('width', (sheet.paper.width * zoom).toFixed(0));
        svg.setAttribute('height', (sheet.paper.height * zoom).toFixed(0));
    }

    // Zoomed about the box's middle, so that what was in sight stays there.
    function zoomBy(factor) {
        const middle = { x: sheetBox.scrollLeft + sheetBox.clientWidth / 2, y: sheetBox.scrollTop + sheetBox.clientHeight / 2 };
        const next = Math.min(ZoomLimits[1], Math.max(ZoomLimits[0], zoom * factor));
        const ratio = next / zoom;
        zoom = next;
        sized();
        sheetBox.scrollLeft = middle.x * ratio - sheetBox.clientWidth / 2;
        sheetBox.scrollTop = middle.y * ratio - sheetBox.clientHeight / 2;
    }

    // The answer's place on the sheet centred in the box.
    function showFix() {
        if (!sheet?.focus)
            return;
        sheetBox.scrollLeft = sheet.focus.x * zoom - sheetBox.clientWidth / 2;
        sheetBox.scrollTop = sheet.focus.y * zoom - sheetBox.clientHeight / 2;
    }

    function showAnswer() {
        fillList(byId('paikkaTulokset'), work.results());
        fillList(byId('paikkaRatkaisu'), work.steps().map(stepText));
        byId('paikkaLahetaKortti').hidden = work.card() === null;
        drawSheet();
        showFix();
    }

    function calculate() {
        keepTyped();
        const error = work.calculate(method().word, texts());
        showAnswer();
        if (error)
            showBoxes([{ error: true, text: error }]);
    }

    // The sheet at its true size, as a file.
    function downloadSvg() {
        const svg = sheetSvg(sheet);
        svg.setAttribute('width', sheet.paper.width.toFixed(0));
        svg.setAttribute('height', sheet.paper.height.toFixed(0));
        const text = `<?xml version="1.0" encoding="UTF-8"?>\n${new XMLSerializer().serializeToString(svg)}\n`;
        const link = document.createElement('a');
        link.href = URL.createObjectURL(new Blob([text], { type: 'image/svg+xml' }));
        link.download = SvgName;
        link.click();
        setTimeout(() => URL.revokeObjectURL(link.href), 0);
    }

    // The card opens in Reittiosuus on the road that steers by it.
    function sendCard() {
        const card = work.card();
        if (card !== null)
            location.hash = new URLSearchParams({ [LegLinkKey]: 'ohjaus', [LegCardKey]: card }).toString();
    }

    form.addEventListener('change', (event) => {
        if (event.target.name === 'paikkaLasku')
            methodChosen();
    });
    form.addEventListener('input', keepTyped);
    form.addEventListener('submit', (event) => {
        event.preventDefault();
        calculate();
    });
    root.addEventListener('keydown', (event) => {
        if (event.altKey && !event.ctrlKey && !event.metaKey && event.code === 'KeyL') {
            event.preventDefault();
            calculate();
        }
    });
    byId('paikkaArkki').addEventListener('change', () => {
        drawSheet();
        showFix();
    });
    byId('paikkaSuurenna').addEventListener('click', () => zoomBy(ZoomStep));
    byId('paikkaPienenna').addEventListener('click', () => zoomBy(1 / ZoomStep));
    byId('paikkaLataaSvg').addEventListener('click', downloadSvg);
    byId('paikkaLahetaKortti').addEventListener('click', sendCard);

    // The shown method's fields in use, by their key.
    function link() {
        const shown = method();
        const parameters = new URLSearchParams({ [LinkKey]: shown.word });
        const values = texts();
        for (const field of shown.fields) {
            const value = (values[field.key] ?? '').trim();
            const element = byId(fieldId(field.key));
            if (value !== '' && !(element && element.hidden))
                parameters.set(field.key, value);
        }
        return parameters;
    }

    function openLink(parameters) {
        const word = parameters.get(LinkKey);
        const linked = methods.find((m) => m.word === word) ?? methods[0];
        typed.set(linked.word, Object.fromEntries(linked.fields.map((field) => [field.key, parameters.get(field.key) ?? ''])));
        form.querySelector(`input[name="paikkaLasku"][value="${CSS.escape(linked.word)}"]`).checked = true;
        methodChosen();
        return true;
    }

    methodChosen();
    return {
        elements: [root],
        // The sheet is first drawn in sight, where the box has its width.
        show: () => {
            if (!sheet)
                drawSheet();
        },
        focus: () => form.querySelector('input[name="paikkaLasku"]:checked').focus(),
        openLink,
        share: () => shareLink(link(), 'Linkki paikan laskuun kopioitu leikepöydälle.'),
    };
}
