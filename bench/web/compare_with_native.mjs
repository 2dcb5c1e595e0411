// Compares the WebAssembly core with the desktop build at the display digit: the
// solver grid of the native tests and seeded random cases of all three
// calculations, as the native reittora-cli and the browser's core print them.
// Every disagreement is listed.
//
//   node bench/web/compare_with_native.mjs build/dev/app/cli/reittora-cli build/web/site [random cases]

import { spawnSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { join, resolve } from 'node:path';

const [cli, siteDir, randomCount = '300000'] = process.argv.slice(2);
if (!cli || !siteDir) {
    console.error('usage: compare_with_native.mjs REITTORA_CLI SITE_DIR [RANDOM_CASES]');
    process.exit(2);
}

const require = createRequire(import.meta.url);
const createReittoraCore = require(resolve(siteDir, 'reittora_core.js'));
const core = await createReittoraCore({ wasmBinary: readFileSync(join(siteDir, 'reittora_core.wasm')) });

// What each calculation reads, in the order the core's solve() takes them.
const Calculations = [
    { name: 'SPS-NPS', inputs: ['SVS', 'NVS', 'VS', 'VN'], sought: ['SPS', 'NPS'] },
    { name: 'SVS-NPS', inputs: ['SPS', 'NVS', 'VS', 'VN'], sought: ['SVS', 'NPS'] },
    { name: 'NVS', inputs: ['NPS', 'SPS', 'SVS', 'VS', 'VN'], sought: ['NVS'] },
];
const isDirection = (name) => name.startsWith('S') || name === 'VS';

// A small fixed-seed generator, so every run draws the same cases.
function mulberry32(seed) {
    return () => {
        seed = (seed + 0x6d2b79f5) | 0;
        let t = Math.imul(seed ^ (seed >>> 15), 1 | seed);
        t = (t + Math.imul(t ^ (t >>> 7), 61 | t)) ^ t;
        return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
    };
}

// Values as the fields hold them: whole degrees 0-360, speeds 0-49,9, currents 0-9,9.
function randomValue(random, name) {
    if (isDirection(name))
        return String(Math.floor(random() * 361));
    const tenths = Math.floor(random() * (name === 'VN' ? 100 : 500));
    return `${Math.floor(tenths / 10)},${tenths % 10}`;
}

const cases = Calculations.map(() => []);
// The solver grid of the native tests, in every calculation.
for (let heading = 0; heading <= 360; heading += 15)
    for (let current = 0; current <= 360; current += 30)
        for (const speed of ['0,1', '5,0', '10,0', '49,9'])
            for (const drift of ['0,1', '2,0', '9,9']) {
                cases[0].push([String(heading), speed, String(current), drift]);
                cases[1].push([String(heading), speed, String(current), drift]);
                cases[2].push([speed, String((heading + 30) % 361), String(heading), String(current), drift]);
            }
const random = mulberry32(20261215);
for (let i = 0; i < Number(randomCount); i += 1) {
    const mode = i % 3;
    cases[mode].push(Calculations[mode].inputs.map((name) => randomValue(random, name)));
}

let total = 0;
let disagreements = 0;
for (const [mode, calculation] of Calculations.entries()) {
    const header = ['laskenta', ...calculation.inputs].join(';');
    const sheet = [header, ...cases[mode].map((values) => [calculation.name, ...values].join(';'))].join('\n') + '\n';
    const run = spawnSync(cli, ['--csv', '-'], { input: sheet, encoding: 'utf8', maxBuffer: 1 << 28 });
    const lines = run.stdout.trimEnd().split('\n');
    const columns = lines[0].split(';');
    for (const [row, values] of cases[mode].entries()) {
        const cells = lines[row + 1].split(';');
        const native = Object.fromEntries(columns.map((column, i) => [column, cells[i]]));
        const numbers = values.map((value) => Math.fround(Number(value.replace(',', '.'))));
        const web = core.solve(mode, ...numbers, ...Array(5 - numbers.length).fill(0));
        const nativeText = native.virhe ? `error ${native.virhe}` : calculation.sought.map((q) => native[q]).join(' ');
        const webText = web.error !== undefined
            ? `error ${web.error}`
            : calculation.sought.map((q) => web[q].replace(/°$| kn$/, '')).join(' ');
        total += 1;
        if (nativeText !== webText) {
            disagreements += 1;
            console.log(`${calculation.name} ${calculation.inputs.map((q, i) => `${q}=${values[i]}`).join(' ')}: `
                + `native ${nativeText} | web ${webText}`);
        }
    }
}
console.log(`${total} cases, ${disagreements} disagreements`);
