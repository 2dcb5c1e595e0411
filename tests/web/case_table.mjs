// The case tables of tests/data/cases, read as the native tests read them:
// tab-separated, a header row, "#" lines as comments, cells exactly as they stand.

import { readFileSync } from 'node:fs';
import { join } from 'node:path';

export function readTable(directory, name) {
    const lines = readFileSync(join(directory, name), 'utf8').split('\n');
    let columns = null;
    const rows = [];
    for (const line of lines) {
        if (line === '' || line.startsWith('#'))
            continue;
        const cells = line.split('\t');
        if (!columns) {
            columns = cells;
            continue;
        }
        if (cells.length > columns.length)
            throw new Error(`${name}: ${cells.length} cells for ${columns.length} columns in: ${line}`);
        rows.push(Object.fromEntries(columns.map((column, i) => [column, cells[i] ?? ''])));
    }
    return rows;
}

// "a|b|c" as ["a", "b", "c"]; the empty cell as no items.
export function splitList(cell, separator = '|') {
    return cell === '' ? [] : cell.split(separator);
}

// Sends keyboard input written as text to a masked field of the core: a
// character is typed, "<Name>" is an editing key, "<U+XXXX>" a typed code point.
// Returns one '+' (accepted) or '-' (refused) per input.
export function sendKeystrokes(core, field, text) {
    let accepted = '';
    for (let pos = 0; pos < text.length;) {
        const close = text[pos] === '<' ? text.indexOf('>', pos) : -1;
        let ok;
        if (close < 0) {
            ok = field.typeCharacter(text.codePointAt(pos));
            pos += String.fromCodePoint(text.codePointAt(pos)).length;
        } else {
            const name = text.slice(pos + 1, close);
            if (name.startsWith('U+'))
                ok = field.typeCharacter(parseInt(name.slice(2), 16));
            else if (core.Key[name])
                ok = field.pressKey(core.Key[name]);
            else
                throw new Error(`no editing key named ${name}`);
            pos = close + 1;
        }
        accepted += ok ? '+' : '-';
    }
    return accepted;
}
