// "Paikka": a fix from two or three bearings on objects of the practice area
// or typed positions, taken true, with the steering compass on heading KS or
// with a hand-bearing compass; the course and distance from one position to
// another; and the merkintäpaikka with the arvioitu paikka. The core corrects the bearings, crosses the lines, sails the
// rhumb line and lays out the plotting sheet; this view only reads the
// fields, lists the core's result lines and worked steps and draws its sheet.
// A link "#paikka=risti&kompassi=kasi&eranto=7E&kohde1=…&suuntima1=225&…",
// "#paikka=suunta&alku=…&loppu=…" or "#paikka=merkinta&lahto=…&svs=…&…"
// carries the fields.

import { showBoxes } from './dialogs.js';
import { shareLink } from './share_link.js';
import { measureSheetText, sheetSvg } from './sheet_view.js';

const LinkKey = 'paikka';
const CorrectionWords = { ks: 'paikkaKs', eksyma: 'paikkaEksyma', eranto: 'paikkaEranto' };
const CourseWords = { alku: 'paikkaAlku', loppu: 'paikkaLoppu' };
const ReckoningWords = { lahto: 'paikkaLahto', svs: 'paikkaSvs', nvs: 'paikkaNvs', vs: 'paikkaVs', vn: 'paikkaVn', aika: 'paikkaAika' };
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

    // Each calculation's part of the form, by its radio's value.
    const parts = { risti: byId('paikkaRisti'), suunta: byId('paikkaMatka'), merkinta: byId('paikkaMerkinta') };
    const calculation = () => form.querySelector('input[name="paikkaLasku"]:checked').value;
    function calculationChosen() {
        for (const [name, part] of Object.entries(parts))
            part.hidden = name !== calculation();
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

    // The answer's place on the sheet centred in the box.
    function showFix() {
        if (!sheet?.focus)
            return;
        sheetBox.scrollLeft = sheet.focus.x * zoom - sheetBox.clientWidth / 2;
        sheetBox.scrollTop = sheet.focus.y * zoom - sheetBox.clientHeight / 2;
    }

    function calculate() {
        const error = {
            risti: () => work.crossBearing(fixRequest()),
            suunta: () => work.courseAndDistance({ from: byId(CourseWords.alku).value, to: byId(CourseWords.loppu).value }),
            merkinta: () => work.reckoning(Object.fromEntries(
                Object.entries(ReckoningWords).map(([word, id]) => [word, byId(id).value]))),
        }[calculation()]();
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

    // The shown calculation's fields in use, by their word.
    function link() {
        const parameters = new URLSearchParams({ [LinkKey]: calculation() });
        const put = (word, value) => {
            if (value.trim() !== '')
                parameters.set(word, value.trim());
        };
        const fields = { suunta: CourseWords, merkinta: ReckoningWords }[calculation()];
        if (fields) {
            for (const [word, id] of Object.entries(fields))
                put(word, byId(id).value);
            return parameters;
        }
        const { compass: chosen, observations, ...corrections } = fixRequest();
        parameters.set('kompassi', chosen);
        for (const [word, id] of Object.entries(CorrectionWords)) {
            if (!byId(id).closest('[hidden]'))
                put(word, corrections[word]);
        }
        observations.forEach(({ object, bearing }, index) => {
            put(`kohde${index + 1}`, object);
            put(`suuntima${index + 1}`, bearing);
        });
        return parameters;
    }

    function openLink(parameters) {
        const check = (name, value) => {
            const radio = form.querySelector(`input[name="${name}"][value="${CSS.escape(value ?? '')}"]`);
            (radio ?? form.querySelector(`input[name="${name}"]`)).checked = true;
        };
        check('paikkaLasku', parameters.get(LinkKey));
        check('paikkaKompassi', parameters.get('kompassi'));
        for (const [word, id] of Object.entries({ ...CorrectionWords, ...CourseWords, ...ReckoningWords }))
            byId(id).value = parameters.get(word) ?? '';
        rows.forEach((row, index) => {
            const object = parameters.get(`kohde${index + 1}`) ?? '';
            const select = row.querySelector('.position-object');
            const mark = marks.some((m) => m.name === object);
            select.value = mark ? object : (object === '' ? NoObject : OwnPosition);
            row.querySelector('.position-typed').value = mark ? '' : object;
            row.querySelector('.position-bearing').value = parameters.get(`suuntima${index + 1}`) ?? '';
            select.dispatchEvent(new Event('change'));
        });
        compassChosen();
        calculationChosen();
        return true;
    }

    compassChosen();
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
