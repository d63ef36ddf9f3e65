// The legacy-record service. Records are held in memory, so every start begins from the players' own.
import { json, Refusal, requireTexts } from './http.js';

const ASSET_TYPES = ['avatar', 'item', 'gem'];
const MAX_PAGE_SIZE = 20;
const PADDED_BASE64 = /^([A-Za-z0-9+/]{4})*([A-Za-z0-9+/]{2}==|[A-Za-z0-9+/]{3}=)?$/;

function wholeNumber(value) {
    if (!/^\d+$/.test(value)) throw new Refusal(400, `"${value}" is not a whole number`);
    return Number(value);
}

export function legacyRoutes(players) {
    const histories = new Map();

    function historyOf(type, address) {
        const { playerAddress, assetId, gameAddress } = requireTexts(address, 'playerAddress', 'assetId', 'gameAddress');
        const key = JSON.stringify([type, playerAddress.toLowerCase(), assetId, gameAddress]);
        if (!histories.has(key)) histories.set(key, []);
        return histories.get(key);
    }

    function write(type, body) {
        const { assetId, gameAddress, data } = requireTexts(body, 'data');
        if (!PADDED_BASE64.test(data)) throw new Refusal(400, '"data" is not standard base64');
        const record = { assetId, gameId: gameAddress, timestamp: new Date().toISOString(), data };
        historyOf(type, body).push(record);
        return record;
    }

    function readPage(type, query) {
        const history = historyOf(type, query);
        const limit = Math.min(wholeNumber(query.limit ?? MAX_PAGE_SIZE), MAX_PAGE_SIZE);
        const offset = wholeNumber(query.offset ?? 0);
        return { total: history.length, limit, offset, results: history.slice(offset, offset + limit) };
    }

    for (const { address: playerAddress, avatars } of players) {
        for (const { tokenId: assetId, records } of avatars) {
            for (const [gameAddress, contents] of Object.entries(records)) {
                for (const data of contents.map(btoa)) write('avatar', { playerAddress, assetId, gameAddress, data });
            }
        }
    }

    return Object.fromEntries(
        ASSET_TYPES.flatMap((type) => [
            [`GET /asset-legacy/${type}`, ({ query }) => json(readPage(type, query))],
            [`POST /asset-legacy/${type}`, ({ body }) => json(write(type, body), 201)],
        ]),
    );
}
