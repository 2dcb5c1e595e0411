// The WebAssembly core against the case tables the native tests read.

import assert from 'node:assert/strict';
import { test } from 'node:test';

import { readTable, sendKeystrokes, splitList } from './case_table.mjs';
import { casesDir, loadCore } from './core_loader.mjs';

const core = await loadCore();

// Runs with an object of the core and frees it afterwards.
function using(object, run) {
    try {
        return run(object);
    } finally {
        object.delete();
    }
}

test('masked field: writing a value', () => {
    for (const c of readTable(casesDir, 'masked_field_writes.tsv')) {
        using(new core.MaskedField(c.mask), (field) => {
            field.setText(c.value);
            assert.deepEqual([field.text(), field.displayText()], [c.text, c.display], `${c.mask} <- "${c.value}": ${c.about}`);
        });
    }
});

test('masked field: typing', () => {
    for (const c of readTable(casesDir, 'masked_field_edits.tsv')) {
        using(new core.MaskedField(c.mask), (field) => {
            field.setText(c.initial);
            field.enterByKeyboard();
            const accepted = sendKeystrokes(core, field, c.inputs);
            assert.deepEqual(
                [accepted, field.text(), field.displayText(), field.selectionStart(), field.selectionLength()],
                [c.accepted, c.text, c.display, Number(c.selection_start), Number(c.selection_length)],
                c.about);
        });
    }
});

// One step of a row of form_sequences.tsv, through the calculator the page uses.
function runStep(calculator, step) {
    const [command, number, ...typed] = step.split(' ');
    if (command === 'mode') {
        calculator.Laskuryhma1Click(Number(number));
    } else if (command === 'key') {
        const field = calculator.field(Number(number));
        field.enterByKeyboard();
        sendKeystrokes(core, field, typed.join(' '));
        calculator.exitField(Number(number));
    } else if (command === 'calc') {
        calculator.LaskenappiClick();
    } else {
        throw new Error(`unknown step ${step}`);
    }
    return calculator.takeBoxes().map((box) => `${box.error ? 'error' : 'message'}:${box.text}`);
}

test('form: shared sequences', () => {
    for (const c of readTable(casesDir, 'form_sequences.tsv')) {
        using(new core.Calculator(','), (calculator) => {
            const boxes = splitList(c.steps).flatMap((step) => runStep(calculator, step));
            assert.deepEqual(boxes, splitList(c.boxes), `${c.about}: boxes`);
            if (c.edit6 !== '*')
                assert.equal(calculator.edit6Text(), c.edit6, `${c.about}: Edit6`);
            if (c.edit7 !== '*')
                assert.equal(calculator.edit7Text(), c.edit7, `${c.about}: Edit7`);
            assert.equal(calculator.laskenappiEnabled(), c.laskenappi === 'on', `${c.about}: Laskenappi`);
            for (const item of splitList(c.fields)) {
                const [number, text] = [item.slice(0, item.indexOf('=')), item.slice(item.indexOf('=') + 1)];
                assert.equal(calculator.field(Number(number)).text(), text, `${c.about}: MaskEdit${number}`);
            }
            const state = calculator.solverState();
            for (const item of splitList(c.state)) {
                const [name, value] = item.split('=');
                const key = name.charAt(0) + name.slice(1).toLowerCase();
                assert.equal(state[key], Math.fround(Number(value)), `${c.about}: ${name}`);
            }
        });
    }
});

test('the calculator starts in the first mode with the locale separator', () => {
    using(new core.Calculator('.'), (calculator) => {
        assert.equal(calculator.laskenta(), 0);
        for (const step of ['key 2 100', 'key 3 90', 'key 4 180', 'key 5 20', 'calc'])
            runStep(calculator, step);
        assert.deepEqual([calculator.edit6Text(), calculator.edit7Text()], ['101.3°', '10.2 kn']);
        const triangle = calculator.triangle();
        assert.equal(triangle.laskenta, 0);
        assert.deepEqual(triangle.ground.label.map((line) => line.text), ['SPS 101.3°', 'NPS 10.2 kn']);
    });
});

test('a paste is taken only when it is a plain number for the field', () => {
    const speed = 'Liitä pelkkä luku, esim. 10,5';
    const direction = 'Liitä pelkkä kokonaisluku, esim. 90';
    const cases = [
        ['!99,9;1;_', ' 10,5\n', ''],
        ['!99,9;1;_', '5.5', ''],
        ['!99,9;1;_', '1e3', speed],
        ['!99,9;1;_', '-5', speed],
        ['!99,9;1;_', '1,2,3', speed],
        ['!99,9;1;_', '  ', speed],
        ['!999;1;_', '090', ''],
        ['!999;1;_', '90,0', direction],
    ];
    for (const [mask, pasted, refusal] of cases) {
        using(new core.MaskedField(mask), (field) => {
            assert.equal(field.pasteRefusal(pasted), refusal, `${mask} <- ${JSON.stringify(pasted)}`);
        });
    }
});

test('the drawing the page gets is the core layout of the triangle, in the view', () => {
    using(new core.Calculator(','), (calculator) => {
        assert.equal(calculator.drawing({}, 400, 360), null);
        for (const step of ['key 2 100', 'key 3 90', 'key 4 180', 'key 5 20', 'calc'])
            runStep(calculator, step);
        const size = { width: 60, height: 28 };
        const sizes = { water: size, current: size, ground: size, scaleBar: size, north: { width: 10, height: 14 } };
        const d = calculator.drawing(sizes, 400, 360);
        // Within a thousandth of a pixel: the solver works in single precision.
        const near = (a, b) => Math.hypot(a.x - b.x, a.y - b.y) < 1e-3;
        // The water from the start, the current from its tip, the ground from the start to the current's tip.
        assert.ok(near(d.water.to, d.current.from) && near(d.ground.from, d.water.from) && near(d.ground.to, d.current.to));
        assert.deepEqual([d.water.arrowheads.length, d.ground.arrowheads.length, d.current.arrowheads.length], [2, 4, 6]);
        assert.deepEqual(d.ground.label.lines.map((line) => [line.text, line.sought]),
            [['SPS 101,3°', true], ['NPS 10,2 kn', true]]);
        for (const name of ['water', 'current', 'ground']) {
            const { box } = d[name].label;
            assert.ok(box.left >= 0 && box.top >= 0 && box.left + box.width <= 400 && box.top + box.height <= 360, name);
        }
        assert.equal(d.gap, null);
    });
});

test('exercises: the same exercises as the native build', () => {
    for (const c of readTable(casesDir, 'exercises.tsv')) {
        const exercises = core.generateExercises(c.seed, splitList(c.types, ','), c.level, Number(c.number));
        const exercise = exercises[exercises.length - 1];
        const joined = (values) => values.map((v) => `${v.name}=${v.text}`).join('|');
        assert.deepEqual(
            [exercise.code, exercise.text, joined(exercise.given), joined(exercise.sought), exercise.card.join('|')],
            [c.code, c.text, c.given, c.sought, c.card], c.code);
    }
});

test('exercises: an answer judged, worked and drawn from the exercise\'s code', () => {
    const code = 'svs-nps.keskitaso.309689372594955804';
    const exercise = core.exerciseFromCode(code);
    const svs = exercise.sought.find((v) => v.name === 'SVS');
    const judged = core.judgeAnswers(code, [{ quantity: svs.quantity, text: '262,3' }], 'laskien');
    assert.deepEqual([judged.verdicts[0].text, judged.verdicts[1].kind, judged.allRight],
        ['SVS oikein (262,3°)', 'puuttuu', false]);
    assert.match(core.judgeAnswers(code, [{ quantity: svs.quantity, text: 'x' }], 'laskien').error, /SVS/);
    const steps = core.workedSolution(code, 'piirtaen');
    assert.equal(steps.filter((step) => step.kind === 'construction').length, 4);
    const picture = core.answerOverlay(code, [{ quantity: svs.quantity, text: '300' }]);
    assert.deepEqual([picture.laskenta, picture.answers[0].vector, picture.answers[0].label], [1, 'water', 'vastaus SVS 300,0°']);
});
