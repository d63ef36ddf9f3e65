// Starts every service, writes the game's settings file, and runs the command given, if any. See ../run.
import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { constants, tmpdir } from 'node:os';
import { join } from 'node:path';
import { analyticsRoutes, PROJECT_TOKEN } from './analytics.js';
import { startChain } from './chain.js';
import { serve } from './http.js';
import { legacyRoutes } from './legacy.js';
import { loginRoutes } from './login.js';
import { players } from './players.js';
import { Rooms } from './rooms.js';
import { AUDIENCE, ISSUER, verificationKey } from './tokens.js';

const STOP_SIGNALS = ['SIGINT', 'SIGTERM', 'SIGHUP'];

/** Answers the file's path. The file goes when the platform stops. */
function writeSettings(host, chain) {
    const folder = mkdtempSync(join(tmpdir(), 'verdan-local-platform-'));
    process.on('exit', () => rmSync(folder, { recursive: true, force: true }));
    const file = join(folder, 'platform.yaml');
    writeFileSync(file, `\
login:
  page: http://${host}/
  notifications: ws://${host}/notifications
  issuer: ${ISSUER}
  audience: ${AUDIENCE}
  keys:
    - ${JSON.stringify(verificationKey)}
chain:
  node: ${chain.node}
  avatarContract: "${chain.avatarContract}"
  itemContract: "${chain.itemContract}"
legacy:
  service: http://${host}/asset-legacy
analytics:
  track: http://${host}/track
  token: "${PROJECT_TOKEN}"
  source: verdan-client
`);
    return file;
}

function runThenExit([program, ...args], settings) {
    const child = spawn(program, args, { stdio: 'inherit', env: { ...process.env, VERDAN_LOCAL_PLATFORM: settings } });
    for (const signal of STOP_SIGNALS) process.on(signal, () => child.kill(signal));
    child.on('exit', (status, signal) => process.exit(status ?? 128 + constants.signals[signal]));
    child.on('error', (error) => {
        console.error(`Cannot run ${program}: ${error.message}`);
        process.exit(127);
    });
}

const chain = await startChain(players);
const rooms = new Rooms();
const server = await serve({ ...loginRoutes(players, rooms), ...legacyRoutes(players), ...analyticsRoutes() });
rooms.listenOn(server);

const host = `127.0.0.1:${server.address().port}`;
const settings = writeSettings(host, chain);
console.error(`The local platform is at http://${host}/ and its settings are in ${settings}`);

const command = process.argv.slice(2);
if (command.length > 0) runThenExit(command, settings);
else for (const signal of STOP_SIGNALS) process.on(signal, () => process.exit(0));
