// "Vektorikolmio": the calculated triangle drawn to scale as inline SVG from the
// core's geometry, north up, with downloads as SVG and PNG.

const Width = 400;
const Height = 360;
// Room around the drawing for the labels beside the vectors at its edges.
const SideMargin = 64;
const EndMargin = 40;
const FontSize = 12;
const LineHeight = 15;
// Rough advance of one character, for placing a label's box beside its line.
const CharWidth = 0.58 * FontSize;
const DotRadius = 3.5;
const ArrowheadLength = 8;
const ArrowheadHalfAngle = (25 * Math.PI) / 180;
const ArrowheadSpacing = 6;
const LabelDistance = 7;
const SidewaysLabel = 0.3;
const Ink = '#000000';
const Sought = '#000080';
const GapInk = '#606060';
const NoTriangleText = 'Ei laskettua kolmiota';
const SvgNs = 'http://www.w3.org/2000/svg';

function element(name, attributes, parent) {
    const node = document.createElementNS(SvgNs, name);
    for (const [key, value] of Object.entries(attributes))
        node.setAttribute(key, String(value));
    parent?.appendChild(node);
    return node;
}

function fit(triangle) {
    const b = triangle.bounds;
    const scale = Math.min(
        Math.max(1, Width - 2 * SideMargin) / (b.maxEast - b.minEast),
        Math.max(1, Height - 2 * EndMargin) / (b.maxNorth - b.minNorth));
    const centreEast = (b.minEast + b.maxEast) / 2;
    const centreNorth = (b.minNorth + b.maxNorth) / 2;
    return (p) => [Width / 2 + scale * (p.east - centreEast), Height / 2 - scale * (p.north - centreNorth)];
}

// A unit step on the screen, where y grows downwards.
const screenStep = (degrees) => [Math.sin((degrees * Math.PI) / 180), -Math.cos((degrees * Math.PI) / 180)];
const rotated = ([x, y], a) => [x * Math.cos(a) - y * Math.sin(a), x * Math.sin(a) + y * Math.cos(a)];
const fixed = (n) => n.toFixed(2);

function arrowheads(svg, [mx, my], step, count) {
    const back = [-ArrowheadLength * step[0], -ArrowheadLength * step[1]];
    const left = rotated(back, ArrowheadHalfAngle);
    const right = rotated(back, -ArrowheadHalfAngle);
    const depth = ArrowheadLength * Math.cos(ArrowheadHalfAngle);
    for (let i = 0; i < count; i += 1) {
        const along = (i - (count - 1) / 2) * ArrowheadSpacing + depth / 2;
        const tx = mx + along * step[0];
        const ty = my + along * step[1];
        const points = [[tx + left[0], ty + left[1]], [tx, ty], [tx + right[0], ty + right[1]]];
        element('polyline', { points: points.map((p) => p.map(fixed).join(',')).join(' '), fill: 'none' }, svg);
    }
}

// Lines of text beside an anchor on the given side, pushed out just far enough
// that the box does not reach back over the anchor's line.
function label(svg, [ax, ay], [sx, sy], lines) {
    const width = Math.max(...lines.map((line) => line.text.length)) * CharWidth;
    const height = lines.length * LineHeight;
    const reach = (Math.abs(sx) * width + Math.abs(sy) * height) / 2;
    const cx = ax + (LabelDistance + reach) * sx;
    const cy = ay + (LabelDistance + reach) * sy;
    let anchor = 'middle';
    let x = cx;
    if (sx > SidewaysLabel) {
        anchor = 'start';
        x = cx - width / 2;
    } else if (sx < -SidewaysLabel) {
        anchor = 'end';
        x = cx + width / 2;
    }
    lines.forEach((line, index) => {
        const y = cy - height / 2 + (index + 0.5) * LineHeight;
        const text = element('text', {
            x: fixed(x), y: fixed(y), 'text-anchor': anchor, 'dominant-baseline': 'central', fill: line.colour, stroke: 'none',
        }, svg);
        text.textContent = line.text;
    });
}

function vector(svg, toScreen, v) {
    const start = toScreen(v.start);
    const end = toScreen(v.end);
    const side = [v.labelSide.east, -v.labelSide.north];
    let anchor = [start[0] + DotRadius * side[0], start[1] + DotRadius * side[1]];
    if (v.dot) {
        element('circle', { cx: fixed(start[0]), cy: fixed(start[1]), r: DotRadius, fill: Ink }, svg);
    } else {
        element('line', { x1: fixed(start[0]), y1: fixed(start[1]), x2: fixed(end[0]), y2: fixed(end[1]) }, svg);
        anchor = [(start[0] + end[0]) / 2, (start[1] + end[1]) / 2];
        arrowheads(svg, anchor, screenStep(v.direction), v.arrowheads);
    }
    label(svg, anchor, side, v.label.map((line) => ({ text: line.text, colour: line.sought ? Sought : Ink })));
}

function northArrow(svg) {
    element('line', { x1: 16, y1: 38, x2: 16, y2: 20 }, svg);
    element('path', { d: 'M16 18 L12 27 L20 27 Z', fill: Ink, stroke: 'none' }, svg);
    label(svg, [16, 18], [0, -1], [{ text: 'N', colour: Ink }]);
}

function scaleBar(svg, toScreen, bar) {
    const length = toScreen({ east: bar.length, north: 0 })[0] - toScreen({ east: 0, north: 0 })[0];
    const y = Height - 14;
    element('path', { d: `M12 ${y - 4} V${y} H${fixed(12 + length)} V${y - 4}`, fill: 'none' }, svg);
    const text = element('text', { x: fixed(12 + length + 6), y, fill: Ink, stroke: 'none' }, svg);
    text.textContent = bar.text;
}

// The drawing of a geometry from the core, or the note that there is none.
export function triangleSvg(triangle) {
    const svg = element('svg', {
        xmlns: SvgNs, viewBox: `0 0 ${Width} ${Height}`, width: Width, height: Height,
        'font-family': 'Liberation Sans, Arial, sans-serif', 'font-size': FontSize,
        stroke: Ink, 'stroke-width': 1.5, 'stroke-linecap': 'round', 'stroke-linejoin': 'round',
    });
    element('rect', { width: Width, height: Height, fill: 'white', stroke: 'none' }, svg);
    if (!triangle) {
        const note = element('text', { x: Width / 2, y: Height / 2, 'text-anchor': 'middle', fill: Ink, stroke: 'none' }, svg);
        note.textContent = NoTriangleText;
        return svg;
    }
    const toScreen = fit(triangle);
    if (triangle.gap) {
        const from = toScreen(triangle.gap.from);
        const to = toScreen(triangle.gap.to);
        element('line', {
            x1: fixed(from[0]), y1: fixed(from[1]), x2: fixed(to[0]), y2: fixed(to[1]), stroke: GapInk, 'stroke-dasharray': '6 4',
        }, svg);
        label(svg, [(from[0] + to[0]) / 2, (from[1] + to[1]) / 2], [triangle.gap.labelSide.east, -triangle.gap.labelSide.north],
            [{ text: triangle.gap.text, colour: GapInk }]);
    }
    vector(svg, toScreen, triangle.water);
    vector(svg, toScreen, triangle.current);
    vector(svg, toScreen, triangle.ground);
    northArrow(svg);
    scaleBar(svg, toScreen, triangle.scaleBar);
    return svg;
}

function download(blob, name) {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(blob);
    link.download = name;
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 1000);
}

export class TriangleWindow {
    constructor() {
        this.dialog = document.getElementById('TriangleWindow');
        this.view = document.getElementById('TriangleView');
        this.svgButton = document.getElementById('SaveSvg');
        this.pngButton = document.getElementById('SavePng');
        this.svgButton.addEventListener('click', () => download(this.svgBlob(), 'vektorikolmio.svg'));
        this.pngButton.addEventListener('click', () => this.savePng());
        document.getElementById('CloseTriangle').addEventListener('click', () => this.dialog.close());
        this.showTriangle(null);
    }

    showTriangle(triangle) {
        this.view.replaceChildren(triangleSvg(triangle));
        this.svgButton.disabled = !triangle;
        this.pngButton.disabled = !triangle;
    }

    show() {
        if (!this.dialog.open)
            this.dialog.showModal();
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
