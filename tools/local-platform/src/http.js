// A small router. A route is keyed "METHOD /path", gets { query, body } and returns its reply.
import { once } from 'node:events';
import { createServer } from 'node:http';

const MAX_BODY_BYTES = 1 << 20;

export class Refusal extends Error {
    constructor(status, message) {
        super(message);
        this.status = status;
    }
}

export const json = (value, status = 200) => ({ status, type: 'application/json', content: JSON.stringify(value) });
export const text = (content, status = 200) => ({ status, type: 'text/plain', content });
export const html = (content) => ({ status: 200, type: 'text/html', content });

/** Refuses the request unless each of the named members is a text. */
export function requireTexts(object, ...names) {
    const missing = names.find((name) => typeof object?.[name] !== 'string');
    if (missing) throw new Refusal(400, `"${missing}" is missing`);
    return object;
}

async function readJson(request) {
    if (!request.headers['content-type']?.startsWith('application/json')) throw new Refusal(415, 'send JSON');
    let body = Buffer.alloc(0);
    for await (const chunk of request) {
        body = Buffer.concat([body, chunk]);
        if (body.length > MAX_BODY_BYTES) throw new Refusal(413, 'the body is too large');
    }
    try {
        return JSON.parse(body);
    } catch (error) {
        throw new Refusal(400, error.message);
    }
}

async function answer(routes, request) {
    try {
        const url = new URL(request.url, 'http://127.0.0.1');
        const route = routes[`${request.method} ${url.pathname}`];
        if (!route) throw new Refusal(404, 'nothing is here');
        const body = request.method === 'POST' ? await readJson(request) : undefined;
        return await route({ query: Object.fromEntries(url.searchParams), body });
    } catch (error) {
        return text(error.message, error.status ?? 500);
    }
}

/** Serves the routes on a free port of the loopback interface. */
export async function serve(routes) {
    const server = createServer(async (request, response) => {
        const { status, type, content } = await answer(routes, request);
        response.writeHead(status, { 'Content-Type': `${type}; charset=utf-8`, 'Cache-Control': 'no-store' });
        response.end(content);
    });
    await once(server.listen(0, '127.0.0.1'), 'listening');
    return server;
}
