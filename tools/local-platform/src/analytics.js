// The track endpoint, and a way to see what it was sent.
import { randomBytes } from 'node:crypto';
import { json, Refusal, requireTexts, text } from './http.js';

export const PROJECT_TOKEN = randomBytes(16).toString('hex');

export function analyticsRoutes() {
    const events = [];
    return {
        'POST /track': ({ body }) => {
            if (!Array.isArray(body)) throw new Refusal(400, 'send a list of events');
            for (const event of body) {
                const { properties } = requireTexts(event, 'event');
                if (properties?.token !== PROJECT_TOKEN) throw new Refusal(401, 'unknown project token');
            }
            events.push(...body);
            return text('1');
        },
        'GET /events': () => json(events),
    };
}
