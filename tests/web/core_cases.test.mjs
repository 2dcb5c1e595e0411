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
    const judged = core.judgeAnswers(code, [{ quantity: svs.quantity, text: '329,5' }], 'laskien');
    assert.deepEqual([judged.verdicts[0].text, judged.verdicts[1].kind, judged.allRight],
        ['SVS oikein (329,5°)', 'puuttuu', false]);
    assert.match(core.judgeAnswers(code, [{ quantity: svs.quantity, text: 'x' }], 'laskien').error, /SVS/);
    const steps = core.workedSolution(code, 'piirtaen');
    assert.equal(steps.filter((step) => step.kind === 'construction').length, 4);
    const picture = core.answerOverlay(code, [{ quantity: svs.quantity, text: '300' }]);
    assert.deepEqual([picture.laskenta, picture.answers[0].vector, picture.answers[0].label], [1, 'water', 'vastaus SVS 300,0°']);
});
