import { existsSync, linkSync, mkdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';

const folder = fileURLToPath(new URL('../../../build/local-platform/', import.meta.url));

/** The JSON value kept under `name`, made at the first start. Copies that start together agree on one value. */
export async function cached(name, make) {
    const file = `${folder}${name}.json`;
    if (!existsSync(file)) {
        const draft = `${file}.${process.pid}`;
        mkdirSync(folder, { recursive: true });
        writeFileSync(draft, JSON.stringify(await make()), { mode: 0o600 });
        try {
            linkSync(draft, file);
        } catch (error) {
            if (error.code !== 'EEXIST') throw error;
        } finally {
            rmSync(draft);
        }
    }
    return JSON.parse(readFileSync(file, 'utf8'));
}
