// The whole leg ("Reittiosuus"): the plan, the reverse and the current found,
// solved by the core's leg library from the fields' texts. This view only reads
// the fields, shows the core's result lines and worked solution, and draws the
// core's triangle and the leeway it applied. A link "#osuus=<road>&sps=90&…"
// carries the road and the fields by their quantity's word ("kortti" the card).

import { showBoxes } from './dialogs.js';
import { shareLink } from './share_link.js';
import { triangleSvg } from './triangle_view.js';

const SvgNs = 'http://www.w3.org/2000/svg';
const LeewaySize = 170;
const HeadingLabel = 'SPS';
const StartLabel = 'Ohjattu suunta';
const LinkKey = 'osuus';
const SourceKey = 'lahde';
const CardKey = 'kortti';
// East or west at the end of a typed value ("8E", "8 W", "8I" itäinen, "8L" läntinen), or a minus before it.
const EastWestMark = /^\s*[−-]|\s*[EWLI]\s*$/giu;

function svgElement(name, attributes, parent) {
    const node = document.createElementNS(SvgNs, name);
    for (const [key, value] of Object.entries(attributes))
        node.setAttribute(key, String(value));
    parent?.appendChild(node);
    return node;
}

// A point at a compass direction from the centre: north up, clockwise.
function towards(centre, degrees, radius) {
    const radians = (degrees * Math.PI) / 180;
    return { x: centre.x + Math.sin(radians) * radius, y: centre.y - Math.cos(radians) * radius };
}

function arrow(svg, from, to, attributes) {
    const group = svgElement('g', attributes, svg);
    svgElement('line', { x1: from.x, y1: from.y, x2: to.x, y2: to.y }, group);
    const length = Math.hypot(to.x - from.x, to.y - from.y) || 1;
    const unit = { x: (to.x - from.x) / length, y: (to.y - from.y) / length };
    const head = 7;
    const points = [to, { x: to.x - unit.x * head - unit.y * head / 2, y: to.y - unit.y * head + unit.x * head / 2 },
        { x: to.x - unit.x * head + unit.y * head / 2, y: to.y - unit.y * head - unit.x * head / 2 }];
    svgElement('polygon', { points: points.map((p) => `${p.x.toFixed(1)},${p.y.toFixed(1)}`).join(' '), stroke: 'none', fill: 'currentColor' }, group);
}

function text(svg, at, content) {
    const node = svgElement('text', { x: at.x, y: at.y, 'text-anchor': 'middle', 'dominant-baseline': 'middle', fill: 'currentColor', stroke: 'none' }, svg);
    node.textContent = content;
}

// The heading steered, the course through the water and the wind, in the page's text colour.
function leewaySvg(mark) {
    const svg = svgElement('svg', { viewBox: `0 0 ${LeewaySize} ${LeewaySize}`, width: LeewaySize, height: LeewaySize, role: 'img', 'font-size': 12 });
    if (!mark) {
        svg.setAttribute('aria-label', 'Ei sortoa');
        text(svg, { x: LeewaySize / 2, y: LeewaySize / 2 }, 'Ei sortoa');
        return svg;
    }
    svg.setAttribute('aria-label', `${mark.text}, TS ${mark.heading.toFixed(1)}°, SVS ${mark.waterCourse.toFixed(1)}°`);
    const centre = { x: LeewaySize / 2, y: LeewaySize / 2 - 6 };
    const radius = 52;
    svgElement('circle', { cx: centre.x, cy: centre.y, r: radius, fill: 'none', stroke: 'currentColor', 'stroke-dasharray': '1 3', opacity: 0.6 }, svg);
    text(svg, towards(centre, 0, radius + 10), 'N');
    arrow(svg, towards(centre, mark.windFrom, radius), towards(centre, mark.windFrom, radius * 0.25), { stroke: 'currentColor', 'stroke-dasharray': '4 3' });
    const windMiddle = towards(centre, mark.windFrom, radius * 0.6);
    text(svg, towards(windMiddle, mark.windFrom + 90, 18), 'tuuli');
    arrow(svg, centre, towards(centre, mark.heading, radius), { stroke: 'currentColor', 'stroke-width': 2 });
    arrow(svg, centre, towards(centre, mark.waterCourse, radius), { stroke: 'Highlight', color: 'Highlight', 'stroke-width': 2 });
    const turn = ((mark.waterCourse - mark.heading + 540) % 360) - 180;
    const spread = Math.abs(turn) > 12 ? 0 : (turn >= 0 ? 10 : -10);
    text(svg, towards(centre, mark.heading - spread, radius + 14), 'TS');
    text(svg, towards(centre, mark.waterCourse + spread, radius + 16), 'SVS');
    text(svg, { x: LeewaySize / 2, y: LeewaySize - 8 }, mark.text);
    return svg;
}

function fillList(list, lines) {
    list.replaceChildren(...lines.map((line) => {
        const item = document.createElement('li');
        item.textContent = line;
        return item;
    }));
}

export async function create({ core }) {
    const root = document.getElementById('LegView');
    const form = document.getElementById('LegForm');
    const byId = (id) => document.getElementById(id);
    const leg = new core.Leg();
    const quantities = core.legQuantities();
    // "SPS, suunta pohjan suhteen", but "Matka" alone where the name says it all.
    const spoken = (word) => {
        const { abbreviation, meaning } = quantities[word];
        return abbreviation.toLowerCase() === meaning.toLowerCase() ? abbreviation : `${abbreviation}, ${meaning}`;
    };

    for (const input of root.querySelectorAll('input[data-word]'))
        input.setAttribute('aria-label', spoken(input.dataset.word));
    byId('cardText').setAttribute('aria-label', `${spoken('eksyma')}, eksymätaulukko`);

    const road = () => form.querySelector('input[name="legRoad"]:checked').value;
    const fromFix = () => form.querySelector('input[name="currentSource"]:checked').value === 'fix';

    function clear() {
        fillList(byId('resultList'), []);
        fillList(byId('solutionList'), []);
        byId('triangleView').replaceChildren(triangleSvg(leg));
        byId('leewayView').replaceChildren(leewaySvg(null));
    }

    function headingChosen() {
        const reverse = road() === 'pohja';
        const word = reverse ? byId('startCombo').value : 'sps';
        byId('headingEdit').dataset.word = word;
        byId('headingEdit').setAttribute('aria-label', spoken(word));
    }

    function roadChosen() {
        const reverse = road() === 'pohja';
        byId('LegPage').hidden = road() === 'virta';
        byId('CurrentPage').hidden = road() !== 'virta';
        byId('startCombo').hidden = !reverse;
        byId('headingLabel').textContent = reverse ? StartLabel : HeadingLabel;
        byId('headingLabel').htmlFor = reverse ? 'startCombo' : 'headingEdit';
        for (const element of root.querySelectorAll('.reverse-only'))
            element.hidden = !reverse;
        headingChosen();
        leg.clear();
        clear();
    }

    function sourceChosen() {
        const fix = fromFix();
        for (const input of byId('CurrentPage').querySelectorAll('input[data-word]')) {
            const inFixGroup = input.closest('fieldset') !== byId('svsEdit').closest('fieldset');
            input.disabled = inFixGroup !== fix;
        }
    }

    // The visible and enabled fields' texts by their quantity's word.
    function request() {
        const page = road() === 'virta' ? byId('CurrentPage') : byId('LegPage');
        const texts = {};
        for (const input of page.querySelectorAll('input[data-word]')) {
            if (!input.hidden && !input.disabled)
                texts[input.dataset.word] = input.value;
        }
        return {
            road: road(), texts,
            card: road() === 'virta' ? '' : byId('cardText').value,
        };
    }

    function calculate() {
        const error = leg.solve(request());
        clear();
        if (error) {
            showBoxes([{ error: true, text: error }]);
            return;
        }
        fillList(byId('resultList'), leg.values());
        fillList(byId('solutionList'), leg.solution());
        byId('leewayView').replaceChildren(leewaySvg(leg.leeway()));
    }

    for (const radio of form.querySelectorAll('input[name="legRoad"]'))
        radio.addEventListener('change', roadChosen);
    for (const radio of form.querySelectorAll('input[name="currentSource"]'))
        radio.addEventListener('change', sourceChosen);
    byId('startCombo').addEventListener('change', headingChosen);
    form.addEventListener('submit', (event) => {
        event.preventDefault();
        calculate();
    });
    // Alt+L as on the calculator's Laske, while the focus is in this view.
    root.addEventListener('keydown', (event) => {
        if (event.altKey && !event.ctrlKey && !event.metaKey && event.code === 'KeyL') {
            event.preventDefault();
            calculate();
        }
    });

    // E and W beside a field, for a touch keyboard without letters: the side
    // replaces any typed one, the number stays. The keyboard types "8E" instead,
    // so Tab passes the buttons by.
    for (const pair of root.querySelectorAll('.east-west')) {
        const input = pair.querySelector('input');
        const buttons = [...pair.querySelectorAll('button')];
        const pressed = () => {
            const side = /[EI]\s*$/iu.test(input.value) ? 'E' : (/[WL]\s*$|^\s*[−-]/iu.test(input.value) ? 'W' : '');
            for (const button of buttons)
                button.setAttribute('aria-pressed', String(button.dataset.side === side));
        };
        for (const button of buttons) {
            button.addEventListener('click', () => {
                input.value = `${input.value.replace(EastWestMark, '').trim()}${button.dataset.side}`;
                pressed();
            });
        }
        input.addEventListener('input', pressed);
    }

    // The shown page's fields by their word, and the card on the leg's pages.
    function link() {
        const { road: chosen, texts, card } = request();
        const parameters = new URLSearchParams({ [LinkKey]: chosen });
        if (chosen === 'virta')
            parameters.set(SourceKey, fromFix() ? 'fix' : 'vectors');
        for (const [word, value] of Object.entries(texts)) {
            if (value.trim() !== '')
                parameters.set(word, value.trim());
        }
        if (card.trim() !== '')
            parameters.set(CardKey, card.trim());
        return parameters;
    }

    function openLink(parameters) {
        // A card sent from Paikka comes alone: it fills the card and leaves what was typed.
        if ([...parameters.keys()].every((key) => key === LinkKey || key === CardKey) && parameters.has(CardKey)) {
            byId('cardText').value = parameters.get(CardKey);
            return true;
        }
        const chosen = form.querySelector(`input[name="legRoad"][value="${CSS.escape(parameters.get(LinkKey))}"]`);
        (chosen ?? form.querySelector('input[name="legRoad"]')).checked = true;
        const heading = [...byId('startCombo').options].find((option) => parameters.has(option.value));
        if (heading)
            byId('startCombo').value = heading.value;
        roadChosen();
        form.querySelector(`input[name="currentSource"][value="${parameters.get(SourceKey) === 'fix' ? 'fix' : 'vectors'}"]`)
            .checked = true;
        sourceChosen();
        const page = road() === 'virta' ? byId('CurrentPage') : byId('LegPage');
        for (const input of page.querySelectorAll('input[data-word]')) {
            if (!input.hidden && !input.disabled) {
                input.value = parameters.get(input.dataset.word) ?? '';
                input.dispatchEvent(new Event('input'));
            }
        }
        byId('cardText').value = parameters.get(CardKey) ?? '';
        return true;
    }

    roadChosen();
    sourceChosen();
    return {
        elements: [root],
        focus: () => form.querySelector('input[name="legRoad"]:checked').focus(),
        openLink,
        share: () => shareLink(link(), 'Linkki reittiosuuteen kopioitu leikepöydälle.'),
    };
}
