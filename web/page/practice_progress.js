// A student's practice kept in the browser between visits: the score over every
// exercise the core counted and the last exercises with their verdicts. A
// browser that keeps nothing (storage off) still counts during the visit.

const StorageKey = 'reittora-harjoitus';
export const HistoryLength = 20;

function empty() {
    return { right: 0, checked: 0, history: [] };
}

// What was stored, or nothing for a store that is missing or not ours.
function read(storage) {
    try {
        const stored = JSON.parse(storage?.getItem(StorageKey) ?? 'null');
        if (Number.isInteger(stored?.right) && Number.isInteger(stored?.checked) && Array.isArray(stored?.history))
            return stored;
    } catch {
        // Storage refused or the text is no longer ours: start again.
    }
    return empty();
}

export class PracticeProgress {
    constructor(storage = globalThis.localStorage) {
        this.storage = storage;
        this.state = read(storage);
    }

    get right() { return this.state.right; }
    get checked() { return this.state.checked; }
    // The latest first: [{code, verdict}].
    get history() { return this.state.history; }

    // An exercise the core counted in the score, right or not.
    record(code, right) {
        this.state.right += right ? 1 : 0;
        this.state.checked += 1;
        this.state.history = [{ code, verdict: right ? 'oikein' : 'väärin' }, ...this.state.history]
            .slice(0, HistoryLength);
        this.save();
    }

    clear() {
        this.state = empty();
        this.save();
    }

    save() {
        try {
            this.storage?.setItem(StorageKey, JSON.stringify(this.state));
        } catch {
            // A full or refused store: the visit's count still shows.
        }
    }
}
