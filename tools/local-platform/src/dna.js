// Writes DNA by reading the game's filters backwards, so that the players keep their traits when a filter changes.
import { createHash } from 'node:crypto';
import { readFileSync } from 'node:fs';

const DNA_BITS = 256;

function encoderFor(filterName) {
    const file = new URL(`../../../data/vexlo-common-files/filters/${filterName}.json`, import.meta.url);
    const rules = JSON.parse(readFileSync(file, 'utf8'));

    return (traits) => {
        // The bits that no trait sets are noise, which gives the platform's default filters something to show.
        let dna = BigInt(`0x${createHash('sha256').update(JSON.stringify(traits)).digest('hex')}`);
        for (const [id, trait] of Object.entries(traits)) {
            const rule = rules.find((candidate) => candidate.id === id);
            if (!rule) throw new Error(`${filterName} has no rule "${id}"`);
            const shift = BigInt(DNA_BITS - (32 * rule.gene + rule.start + rule.length));
            const mask = ((1n << BigInt(rule.length)) - 1n) << shift;
            dna = (dna & ~mask) | (numberFor(rule, trait) << shift);
        }
        return dna.toString(16).padStart(DNA_BITS / 4, '0');
    };
}

function numberFor(rule, trait) {
    if (rule.type === 'Color') return BigInt(trait.replace('#', '0x')) << BigInt(rule.length - 24);
    if (!rule.values || typeof trait === 'number') return BigInt(trait);
    const choice = rule.values.find(({ key }) => key === trait);
    if (!choice) throw new Error(`the rule "${rule.id}" has no value "${trait}"`);
    return BigInt([choice.value].flat()[0]);
}

export const avatarDna = encoderFor('Verdan-Blocks-avatar-filter');
export const itemDna = encoderFor('Verdan-Blocks-item_filter');
