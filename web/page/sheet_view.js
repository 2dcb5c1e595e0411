// The plotting sheet as inline SVG. The core lays it out (projection, grid,
// symbols, the construction, every label clear of the others); this only
// measures the texts in the page's fonts and turns the layout into SVG
// elements, in the colours the desktop paints it with.

import { element } from './triangle_view.js';

const SvgNs = 'http://www.w3.org/2000/svg';
const FontFamily = 'Liberation Sans, Arial, sans-serif';
// Sheet units are 1/96 inch.
const SheetUnitsPerMm = 96 / 25.4;
// Font heights in sheet units (1/96 inch) by the text's role, as the desktop's.
const Fonts = {
    grid: { size: 8, weight: 'normal', style: 'normal' },
    name: { size: 9, weight: 'normal', style: 'italic' },
    construction: { size: 11, weight: 'bold', style: 'normal' },
    note: { size: 11, weight: 'normal', style: 'normal' },
    answer: { size: 11, weight: 'bold', style: 'normal' },
};
const Colours = {
    paper: '#ffffff',
    water: '#fbfdff',
    land: '#f2e2b3',
    depth: '#3a7cc0',
    grid: '#b0b0b0',
    rose: '#a02090',
    construction: '#101010',
    mark: '#303030',
    cockedHat: '#ffd0d0',
    // The student's answered position: a teacher's red pen, as over the triangle.
    answer: '#c01010',
};

const fixed = (n) => n.toFixed(2);
const fontOf = (role) => Fonts[role] ?? Fonts.note;

let measuringContext = null;
let sheetCount = 0;

// A text's box in sheet units in its role's font, for the core's label placement.
export function measureSheetText(text, role) {
    measuringContext ??= document.createElement('canvas').getContext('2d');
    const font = fontOf(role);
    measuringContext.font = `${font.style} ${font.weight} ${font.size}px ${FontFamily}`;
    const metrics = measuringContext.measureText(text);
    const height = Math.ceil(metrics.fontBoundingBoxAscent + metrics.fontBoundingBoxDescent) || font.size + 3;
    return { width: Math.ceil(metrics.width) + 1, height };
}

function line(parent, s, attributes = {}) {
    return element('line', { x1: fixed(s.from.x), y1: fixed(s.from.y), x2: fixed(s.to.x), y2: fixed(s.to.y), ...attributes }, parent);
}

function polyline(parent, shape, attributes) {
    const points = shape.points.map((p) => `${fixed(p.x)},${fixed(p.y)}`).join(' ');
    return element(shape.closed ? 'polygon' : 'polyline', { points, ...attributes }, parent);
}

function symbol(parent, s, ink = Colours.mark) {
    const r = s.size / 2;
    const { x, y } = s.at;
    const at = (dx, dy) => `${fixed(x + dx)},${fixed(y + dy)}`;
    const plain = { fill: 'none', stroke: ink, 'stroke-width': ink === Colours.mark ? 0.8 : 1.5 };
    switch (s.shape) {
    case 'star': {
        const corners = Array.from({ length: 10 }, (_, i) => {
            const angle = (i * Math.PI) / 5;
            const radius = i % 2 === 0 ? r : r * 0.4;
            return at(radius * Math.sin(angle), -radius * Math.cos(angle));
        });
        element('polygon', { points: corners.join(' '), ...plain, fill: Colours.rose }, parent);
        break;
    }
    case 'ring':
        element('circle', { cx: fixed(x), cy: fixed(y), r: fixed(r), ...plain }, parent);
        element('circle', { cx: fixed(x), cy: fixed(y), r: fixed(r * 0.25), ...plain }, parent);
        break;
    case 'triangle':
        element('polygon', { points: [at(0, -r), at(r, r * 0.8), at(-r, r * 0.8)].join(' '), ...plain }, parent);
        break;
    case 'buoy':
        line(parent, { from: { x, y }, to: { x, y: y - r } }, plain);
        element('circle', { cx: fixed(x), cy: fixed(y - r), r: fixed(r * 0.45), ...plain, fill: ink }, parent);
        break;
    case 'square':
        element('rect', { x: fixed(x - r * 0.7), y: fixed(y - r * 0.7), width: fixed(r * 1.4), height: fixed(r * 1.4), ...plain }, parent);
        break;
    case 'circle':
        element('circle', { cx: fixed(x), cy: fixed(y), r: fixed(r), ...plain }, parent);
        break;
    case 'semicircle':
        element('path', { d: `M${at(-r, 0)} A${fixed(r)} ${fixed(r)} 0 0 1 ${at(r, 0)}`, ...plain }, parent);
        break;
    default:
        element('polygon', { points: [at(0, -r), at(r, r * 0.7), at(-r, r * 0.7)].join(' '), ...plain }, parent);
        break;
    }
    element('circle', { cx: fixed(x), cy: fixed(y), r: 0.6, fill: ink === Colours.mark ? Colours.construction : ink, stroke: 'none' }, parent);
}

function text(parent, placed) {
    const font = fontOf(placed.role);
    const colour = { note: Colours.rose, answer: Colours.answer }[placed.role] ?? '#000000';
    if (placed.leader)
        line(parent, placed.leader, { stroke: colour, 'stroke-width': 0.6 });
    const { box } = placed;
    const [anchor, x] = {
        left: ['start', box.left],
        right: ['end', box.left + box.width],
        centre: ['middle', box.left + box.width / 2],
    }[placed.alignment];
    const node = element('text', {
        x: fixed(x), y: fixed(box.top + box.height / 2), 'text-anchor': anchor, 'dominant-baseline': 'central',
        'font-size': font.size, 'font-weight': font.weight, 'font-style': font.style, fill: colour,
    }, parent);
    node.textContent = placed.text;
}

// The sheet's SVG in sheet units; its shown size is the caller's.
export function sheetSvg(sheet) {
    const { width, height } = sheet.paper;
    const svg = element('svg', {
        xmlns: SvgNs, viewBox: `0 0 ${fixed(width)} ${fixed(height)}`, 'font-family': FontFamily,
        'stroke-linecap': 'round', 'stroke-linejoin': 'round', role: 'img', 'aria-label': sheet.description,
    });
    element('rect', { width: fixed(width), height: fixed(height), fill: Colours.paper }, svg);
    const f = sheet.frame;
    const frame = { x: fixed(f.left), y: fixed(f.top), width: fixed(f.width), height: fixed(f.height) };
    element('rect', { ...frame, fill: Colours.water }, svg);
    // An id of its own: the practice, the Paikka view and the worksheet show sheets of other frames at once.
    sheetCount += 1;
    const clipId = `SheetFrame${sheetCount}`;
    const clip = element('clipPath', { id: clipId }, element('defs', {}, svg));
    element('rect', frame, clip);

    const chart = element('g', { 'clip-path': `url(#${clipId})` }, svg);
    for (const island of sheet.islands)
        polyline(chart, island, { fill: Colours.land, stroke: Colours.mark, 'stroke-width': 0.8 });
    for (const depth of sheet.depthLines)
        polyline(chart, depth, { fill: 'none', stroke: Colours.depth, 'stroke-width': 0.8, 'stroke-dasharray': '6 2 1 2' });
    for (const s of sheet.grid)
        line(chart, s, { stroke: Colours.grid, 'stroke-width': 0.5 });
    for (const transit of sheet.transitLines)
        polyline(chart, transit, { fill: 'none', stroke: Colours.mark, 'stroke-width': 0.8, 'stroke-dasharray': '4 3' });
    const rose = { cx: fixed(sheet.roseCentre.x), cy: fixed(sheet.roseCentre.y), fill: 'none', stroke: Colours.rose, 'stroke-width': 0.6 };
    element('circle', { ...rose, r: fixed(sheet.roseRadius) }, chart);
    element('circle', { ...rose, r: fixed(sheet.roseRadius * 0.72) }, chart);
    for (const tick of sheet.roseTicks)
        line(chart, tick, { stroke: Colours.rose, 'stroke-width': 0.6 });

    const construction = { fill: 'none', stroke: Colours.construction, 'stroke-width': 1.2 };
    for (const position of sheet.positionLines)
        polyline(chart, position, { ...construction, ...(position.dashed ? { 'stroke-dasharray': '5 3' } : {}) });
    for (const run of sheet.runs) {
        line(chart, run, construction);
        for (const head of run.arrowheads)
            line(chart, head, construction);
    }
    if (sheet.cockedHat)
        polyline(chart, sheet.cockedHat, { ...construction, fill: Colours.cockedHat });
    for (const s of sheet.symbols)
        symbol(chart, s);
    const answers = element('g', { class: 'sheet-answers' }, chart);
    for (const s of sheet.answers ?? [])
        symbol(answers, s, Colours.answer);

    element('rect', { ...frame, fill: 'none', stroke: '#000000', 'stroke-width': 1 }, svg);
    for (const tick of sheet.ticks)
        line(svg, tick, { stroke: '#000000', 'stroke-width': 0.6 });
    for (const placed of sheet.texts)
        text(svg, placed);
    return svg;
}

// The sheet sized in millimetres, for a print page of its own: printed at
// 100 % it keeps the chart's scale of 1:50 000.
export function printedSheetSvg(sheet) {
    const svg = sheetSvg(sheet);
    svg.setAttribute('width', `${(sheet.paper.width / SheetUnitsPerMm).toFixed(1)}mm`);
    svg.setAttribute('height', `${(sheet.paper.height / SheetUnitsPerMm).toFixed(1)}mm`);
    return svg;
}
