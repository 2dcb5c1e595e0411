// Loads the WebAssembly core as the page does, giving it the .wasm file's bytes
// so that node needs no fetch by path.

import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { join } from 'node:path';

export const siteDir = process.env.REITTORA_SITE_DIR;
export const casesDir = process.env.REITTORA_CASES_DIR;

export async function loadCore() {
    const require = createRequire(import.meta.url);
    const createReittoraCore = require(join(siteDir, 'reittora_core.js'));
    return createReittoraCore({ wasmBinary: readFileSync(join(siteDir, 'reittora_core.wasm')) });
}
