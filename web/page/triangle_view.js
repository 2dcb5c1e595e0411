// "Vektorikolmio": the calculated triangle as inline SVG. The core lays it out
// (scale, arrowheads, callouts, labels clear of every line); this only measures the label
// texts in the page's font and turns the layout into SVG elements. It is drawn
// live beside or below the calculator where the screen has room, and in a modal
// window from the menu on a small screen, with downloads as SVG and PNG.

const Width = 400;
const Height = 360;
const FontFamily = 'Liberation Sans, Arial, sans-serif';
const FontSize = 12;
// Room to either side of a text, for glyphs that reach past their advance.
const TextPadding = 2;
const NorthHeadLength = 9;
const Ink = '#000000';
const Sought = '#000080';
const GapInk = '#606060';
const LeaderInk = '#909090';
const LeaderWidth = 0.75;
// A judged answer drawn over the triangle: a teacher's red pen on the paper.
const AnswerInk = '#c01010';
const AnswerWidth = 2;
const AnswerTipRadius = 3;
const NoTriangleText = 'Ei laskettua kolmiota';
const SvgNs = 'http://www.w3.org/2000/svg';

export function element(name, attributes, parent) {
    const node = document.createElementNS(SvgNs, name);
    for (const [key, value] of Object.entries(attributes))
        node.setAttribute(key, String(value));
    parent?.appendChild(node);
    return node;
}

const fixed = (n) => n.toFixed(2);

let measuringContext = null;

function measuring() {
    if (!measuringContext) {
        measuringContext = document.createElement('canvas').getContext('2d');
        measuringContext.font = `${FontSize}px ${FontFamily}`;
    }
    return measuringContext;
}

// The height of a line of the drawing's font.
function lineHeight() {
    const metrics = measuring().measureText('Ag');
    return Math.ceil(metrics.fontBoundingBoxAscent + metrics.fontBoundingBoxDescent) || FontSize + 3;
}

// A label's box in the drawing's font: its widest line and its lines' height.
function boxOf(lines) {
    const width = Math.max(...lines.map((line) => measuring().measureText(line).width));
    return { width: width + 2 * TextPadding, height: lineHeight() * lines.length };
}

function labelSizes(triangle) {
    const vectorBox = (v) => boxOf(v.label.map((line) => line.text));
    return {
        water: vectorBox(triangle.water),
        current: vectorBox(triangle.current),
        ground: vectorBox(triangle.ground),
        gap: triangle.gap ? boxOf([triangle.gap.text]) : { width: 0, height: 0 },
        scaleBar: boxOf([triangle.scaleBar.text]),
        north: boxOf(['N']),
        marks: (triangle.markLabels ?? []).map((text) => boxOf([text])),
    };
}

function line(parent, s, attributes = {}) {
    return element('line', { x1: fixed(s.from.x), y1: fixed(s.from.y), x2: fixed(s.to.x), y2: fixed(s.to.y), ...attributes }, parent);
}

function label(svg, placed, colourOf) {
    if (placed.leader)
        line(svg, placed.leader, { stroke: LeaderInk, 'stroke-width': LeaderWidth });
    // The lines centred in the box, which a callout's arrow may make taller.
    const { box } = placed;
    const step = lineHeight();
    const top = box.top + (box.height - step * placed.lines.length) / 2;
    const [anchor, x] = {
        left: ['start', box.left + TextPadding],
        right: ['end', box.left + box.width - TextPadding],
        centre: ['middle', box.left + box.width / 2],
    }[placed.alignment];
    placed.lines.forEach((text, index) => {
        const node = element('text', {
            x: fixed(x), y: fixed(top + (index + 0.5) * step), 'text-anchor': anchor,
            'dominant-baseline': 'central', fill: colourOf(text), stroke: 'none',
        }, svg);
        node.textContent = text.text;
    });
}

function vector(svg, v) {
    if (v.dot)
        element('circle', { cx: fixed(v.from.x), cy: fixed(v.from.y), r: v.dotRadius, fill: Ink }, svg);
    else
        line(svg, v);
    // A line too short for its arrowheads has them on a magnified arrow in its label.
    if (v.callout)
        line(svg, v.callout);
    for (const arm of v.arrowheads)
        line(svg, arm);
    label(svg, v.label, (text) => (text.sought ? Sought : Ink));
}

function northArrow(svg, arrow) {
    line(svg, arrow);
    const { x, y } = arrow.to;
    element('path', {
        d: `M${fixed(x)} ${fixed(y)} L${fixed(x - arrow.halfWidth)} ${fixed(y + NorthHeadLength)} L${fixed(x + arrow.halfWidth)} ${fixed(y + NorthHeadLength)} Z`,
        fill: Ink, stroke: 'none',
    }, svg);
    label(svg, arrow.label, () => Ink);
}

function scaleBar(svg, bar) {
    line(svg, bar);
    for (const end of [bar.from, bar.to])
        line(svg, { from: { x: end.x, y: end.y - bar.tick }, to: { x: end.x, y: end.y + bar.tick } });
    label(svg, bar.label, () => Ink);
}

// Each wrong answer dashed from where its correct vector starts, labelled where the core placed it.
function answerMarks(svg, drawing) {
    for (const mark of drawing.marks ?? []) {
        line(svg, mark, { stroke: AnswerInk, 'stroke-width': AnswerWidth, 'stroke-dasharray': '6 4' });
        element('circle', { cx: fixed(mark.to.x), cy: fixed(mark.to.y), r: AnswerTipRadius, fill: AnswerInk, stroke: 'none' }, svg);
        if (!mark.label)
            continue;
        const { box } = mark.label;
        const node = element('text', {
            x: fixed(box.left + box.width / 2), y: fixed(box.top + box.height / 2), 'text-anchor': 'middle',
            'dominant-baseline': 'central', fill: AnswerInk, stroke: 'none',
        }, svg);
        node.textContent = mark.label.text;
    }
}

// The drawing of the calculator's last triangle, or the note that there is none.
// Anything with the calculator's triangle() and drawing() is drawn alike.
export function triangleSvg(calculator) {
    const triangle = calculator.triangle();
    const drawing = triangle ? calculator.drawing(labelSizes(triangle), Width, Height) : null;
    const svg = element('svg', {
        xmlns: SvgNs, viewBox: `0 0 ${Width} ${Height}`, width: Width, height: Height,
        'font-family': FontFamily, 'font-size': FontSize, stroke: Ink, 'stroke-width': drawing?.lineWidth ?? 1.5,
        'stroke-linecap': 'round', 'stroke-linejoin': 'round', role: 'img',
    });
    element('rect', { width: Width, height: Height, fill: 'white', stroke: 'none' }, svg);
    if (!drawing) {
        svg.setAttribute('aria-label', NoTriangleText);
        const note = element('text', { x: Width / 2, y: Height / 2, 'text-anchor': 'middle', fill: Ink, stroke: 'none' }, svg);
        note.textContent = NoTriangleText;
        return svg;
    }
    // Told in words, e.g. "SVS 90°, NVS 10,0 kn; virta 180°, 2,0 kn; ...".
    svg.setAttribute('aria-label', drawing.description);
    if (drawing.gap) {
        line(svg, drawing.gap, { stroke: GapInk, 'stroke-dasharray': '6 4' });
        label(svg, drawing.gap.label, () => GapInk);
    }
    vector(svg, drawing.water);
    vector(svg, drawing.current);
    vector(svg, drawing.ground);
    northArrow(svg, drawing.northArrow);
    scaleBar(svg, drawing.scaleBar);
    answerMarks(svg, drawing);
    return svg;
}

function download(blob, name) {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(blob);
    link.download = name;
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 1000);
}

// One place the triangle is drawn, with its download buttons.
class TriangleFrame {
    constructor(root) {
        this.view = root.querySelector('.triangle-view');
        this.staleNote = root.querySelector('.stale-note');
        this.buttons = [...root.querySelectorAll('.save-svg, .save-png')];
        root.querySelector('.save-svg').addEventListener('click', () => download(this.svgBlob(), 'vektorikolmio.svg'));
        root.querySelector('.save-png').addEventListener('click', () => this.savePng());
    }

    draw(calculator) {
        const svg = triangleSvg(calculator);
        this.view.replaceChildren(svg);
        for (const button of this.buttons)
            button.disabled = !calculator.triangle();
        this.markStale(calculator);
    }

    // The note that the fields have changed since the triangle was calculated.
    markStale(calculator) {
        this.staleNote.hidden = !calculator.triangle() || calculator.fieldsShowLastSolution();
    }

    svgBlob() {
        const text = new XMLSerializer().serializeToString(this.view.querySelector('svg'));
        return new Blob([text], { type: 'image/svg+xml' });
    }

    // The SVG drawn onto a canvas at twice its size, for a crisp picture.
    savePng() {
        const image = new Image();
        const url = URL.createObjectURL(this.svgBlob());
        image.onload = () => {
            const canvas = document.createElement('canvas');
            canvas.width = Width * 2;
            canvas.height = Height * 2;
            const context = canvas.getContext('2d');
            context.scale(2, 2);
            context.drawImage(image, 0, 0, Width, Height);
            URL.revokeObjectURL(url);
            canvas.toBlob((blob) => download(blob, 'vektorikolmio.png'), 'image/png');
        };
        image.src = url;
    }
}

// The live panel beside the calculator and the modal window, drawn alike.
export class TriangleWindow {
    constructor(calculator) {
        this.calculator = calculator;
        this.panel = document.getElementById('TrianglePanel');
        this.dialog = document.getElementById('TriangleWindow');
        this.frames = [new TriangleFrame(this.panel), new TriangleFrame(this.dialog)];
        document.getElementById('CloseTriangle').addEventListener('click', () => this.dialog.close());
        this.update();
    }

    markStale() {
        for (const frame of this.frames)
            frame.markStale(this.calculator);
    }

    // Draws the panel, and the modal window when it is open.
    update() {
        this.frames[0].draw(this.calculator);
        if (this.dialog.open)
            this.frames[1].draw(this.calculator);
    }

    // From the menu: the panel when the screen shows it, else the modal window.
    show() {
        if (this.panel.checkVisibility()) {
            this.panel.scrollIntoView({ block: 'nearest' });
            this.panel.focus();
        } else if (!this.dialog.open) {
            this.frames[1].draw(this.calculator);
            this.dialog.showModal();
        }
    }
}
