// "Paikka": a fix from two or three bearings on objects of the practice area
// or typed positions, taken true, with the steering compass on heading KS or
// with a hand-bearing compass; and the course and distance from one position
// to another. The core corrects the bearings, crosses the lines, sails the
// rhumb line and lays out the plotting sheet; this view only reads the
// fields, lists the core's result lines and worked steps and draws its sheet.

import { showBoxes } from './dialogs.js';
import { measureSheetText, sheetSvg } from './sheet_view.js';

const OwnPosition = '';
const NoObject = '-';
const ZoomStep = 1.25;
const ZoomLimits = [0.25, 4];
// The objects chosen at first: the lighthouse, a radar beacon and a cairn around the area's middle.
const FirstObjects = ['Louhiluodon majakka', 'Kotkankarin tutkamerkki', NoObject];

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

export async function create({ core }) {
    const root = document.getElementById('PositionView');
    const form = document.getElementById('PaikkaForm');
    const byId = (id) => document.getElementById(id);
    const work = new core.PositionWork();
    const rows = [...root.querySelectorAll('.position-observation')];
    const sheetBox = byId('paikkaKartta');
    // Sheet units to screen pixels: at first the sheet's own size, where its names are read.
    let zoom = 1;
    let sheet = null;

    const marks = core.practiceMarks();
    byId('paikkaKohteet').replaceChildren(...marks.map((mark) => new Option(mark.kind, mark.name)));
    rows.forEach((row, index) => {
        const select = row.querySelector('.position-object');
        const none = new Option('— ei kohdetta —', NoObject);
        const own = new Option('Muu paikka…', OwnPosition);
        select.replaceChildren(none, ...marks.map((mark) => new Option(`${mark.name} (${mark.kind})`, mark.name)), own);
        select.value = FirstObjects[index];
        const typed = row.querySelector('.position-typed');
        const shown = () => {
            typed.hidden = select.value !== OwnPosition;
            row.querySelector(`label[for="${typed.id}"]`).hidden = typed.hidden;
        };
        select.addEventListener('change', shown);
        shown();
    });

    const course = () => form.querySelector('input[name="paikkaLasku"]:checked').value === 'suunta';
    function calculationChosen() {
        byId('paikkaRisti').hidden = course();
        byId('paikkaMatka').hidden = !course();
        work.clear();
        fillList(byId('paikkaTulokset'), []);
        fillList(byId('paikkaRatkaisu'), []);
        drawSheet();
    }

    const compass = () => form.querySelector('input[name="paikkaKompassi"]:checked').value;
    function compassChosen() {
        byId('paikkaKorjaukset').hidden = compass() === 'tosi';
        for (const element of root.querySelectorAll('.steering-only'))
            element.hidden = compass() !== 'ohjaus';
    }

    function fixRequest() {
        return {
            compass: compass(),
            ks: byId('paikkaKs').value,
            eksyma: byId('paikkaEksyma').value,
            eranto: byId('paikkaEranto').value,
            observations: rows.map((row) => {
                const chosen = row.querySelector('.position-object').value;
                const object = chosen === OwnPosition ? row.querySelector('.position-typed').value : chosen;
                return { object: object === NoObject ? '' : object, bearing: row.querySelector('.position-bearing').value };
            }),
        };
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

    // The fix, or where a course starts, centred in the box.
    function showFix() {
        if (!sheet?.focus)
            return;
        sheetBox.scrollLeft = sheet.focus.x * zoom - sheetBox.clientWidth / 2;
        sheetBox.scrollTop = sheet.focus.y * zoom - sheetBox.clientHeight / 2;
    }

    function calculate() {
        const error = course()
            ? work.courseAndDistance({ from: byId('paikkaAlku').value, to: byId('paikkaLoppu').value })
            : work.crossBearing(fixRequest());
        fillList(byId('paikkaTulokset'), work.results());
        fillList(byId('paikkaRatkaisu'), work.steps().map(stepText));
        drawSheet();
        showFix();
        if (error)
            showBoxes([{ error: true, text: error }]);
    }

    for (const radio of form.querySelectorAll('input[name="paikkaLasku"]'))
        radio.addEventListener('change', calculationChosen);
    for (const radio of form.querySelectorAll('input[name="paikkaKompassi"]'))
        radio.addEventListener('change', compassChosen);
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

    compassChosen();
    let drawnOnce = false;
    return {
        elements: [root],
        // The sheet is first drawn in sight, where the box has its width.
        show: () => {
            if (!drawnOnce)
                drawSheet();
            drawnOnce = true;
        },
        focus: () => form.querySelector('input[name="paikkaLasku"]:checked').focus(),
    };
}
