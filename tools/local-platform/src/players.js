// The made-up people who can sign in, and what they own. Tokens are minted in this order.
import { id as hashOf, Wallet } from 'ethers';
import { avatarDna, itemDna } from './dna.js';

/** `records` lists the data of the avatar's legacy records by game id, oldest first. */
function avatar(species, field, fur, colour, records = {}) {
    const traits = { animal_species: species, scientif_field: field, animal_Fur_color: fur, primary_color: colour };
    return { dna: avatarDna(traits), records };
}

function item(kind, speciality, healing, colour) {
    const traits = { verdan_booster: kind, booster_type: speciality, healing_amount: healing, primary_color: colour };
    return { dna: itemDna(traits) };
}

function player(id, name, about, { avatars = [], items = [] }) {
    // Made from the id, so that a token from an earlier start still names the same account.
    const wallet = new Wallet(hashOf(`local platform player ${id}`));
    return { id, name, about, avatars, items, address: wallet.address, publicKey: wallet.signingKey.compressedPublicKey };
}

// The filter names no species for this number, and the game draws such an avatar as a fish.
const FISH = 0x40;
const threePages = Array.from({ length: 45 }, (_, index) => String(index + 1));

export const players = [
    player('ada', 'Ada Ribeiro', 'Three avatars, two boosters and deeds in three other games', {
        avatars: [
            avatar('mammal', 'botany', '#e8a13c', '#7fc8a9', {
                'vexlo-dino': ['The_First_Dino'],
                'vexlo-tree': ['2000'],
                'vexlo-frst': ['1'],
            }),
            avatar(FISH, 'zoology', '#5fb3c9', '#f6c667', { 'vexlo-dino': ['The_First_Dino'] }),
            avatar('bird', 'geology', '#e2725b', '#b9a5e3', { 'vexlo-tree': threePages }),
        ],
        items: [item('Water', 'River', 23, '#4fa8e8'), item('Certificate', 'Mist', 4, '#f2b544')],
    }),
    player('ben', 'Ben Okafor', 'One avatar and no records yet', {
        avatars: [avatar('reptile', 'zoology', '#8fbf5a', '#f2a68c')],
    }),
    player('cleo', 'Cléo Marchand', 'A new account with no avatar', {}),
];
