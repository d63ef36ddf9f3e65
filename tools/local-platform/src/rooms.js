import { EventEmitter, once } from 'node:events';
import { WebSocketServer } from 'ws';

// The game opens the browser as it sends its room message, so a quick caller can be here first.
const JOIN_GRACE_MS = 2000;

/** The notifications websocket: a game joins a room, and is told there how its sign-in ended. */
export class Rooms {
    #sockets = new Map();
    #joins = new EventEmitter();

    listenOn(server) {
        new WebSocketServer({ server, path: '/notifications', maxPayload: 4096 }).on('connection', (socket) => {
            socket.on('error', () => socket.terminate());
            socket.on('message', (frame) => this.#receive(socket, frame));
        });
    }

    /** Resolves to false when no game waits in the room. */
    async tell(room, message) {
        if (!this.#sockets.has(room)) {
            await once(this.#joins, `joined ${room}`, { signal: AbortSignal.timeout(JOIN_GRACE_MS) }).catch(() => {});
        }
        this.#sockets.get(room)?.send(JSON.stringify(message));
        return this.#sockets.has(room);
    }

    #receive(socket, frame) {
        const room = roomAskedFor(frame);
        if (!room) return socket.close(1008, 'expected connect:room');
        this.#sockets.set(room, socket);
        socket.once('close', () => this.#sockets.delete(room));
        this.#joins.emit(`joined ${room}`);
    }
}

function roomAskedFor(frame) {
    try {
        const { event, data } = JSON.parse(frame);
        return event === 'connect:room' && typeof data.room === 'string' ? data.room : undefined;
    } catch {
        return undefined;
    }
}
