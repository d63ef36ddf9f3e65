// The login page and the calls behind its buttons, which tests make in the browser's place.
import { readFileSync } from 'node:fs';
import { html, json, Refusal, requireTexts, text } from './http.js';
import { tokenFor } from './tokens.js';

export function loginRoutes(players, rooms) {
    const page = readFileSync(new URL('login.html', import.meta.url), 'utf8');

    function tokenAskedFor(query) {
        const player = players.find(({ id }) => id === query.player);
        if (!player) throw new Refusal(404, `no player "${query.player}"`);
        return tokenFor(player);
    }

    async function tell(query, message) {
        const { roomId } = requireTexts(query, 'roomId');
        if (!(await rooms.tell(roomId, message))) throw new Refusal(404, 'no game waits in that room');
        return text('delivered');
    }

    return {
        'GET /': () => html(page),
        'GET /players': () => json(players),
        'GET /token': async ({ query }) => text(await tokenAskedFor(query)),
        'GET /sign-in': async ({ query }) => tell(query, { token: await tokenAskedFor(query) }),
        'GET /disconnect': ({ query }) => tell(query, { type: 'user:disconnected' }),
    };
}
