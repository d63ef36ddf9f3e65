// Id tokens, signed with a key that is made at the first start and kept, so that they outlast a restart.
import { createPrivateKey, createPublicKey, generateKeyPairSync, randomUUID } from 'node:crypto';
import { SignJWT } from 'jose';
import { cached } from './cache.js';

export const ISSUER = 'vexlo-local-platform';
export const AUDIENCE = 'verdan-blocks';

const makeKey = () => generateKeyPairSync('ec', { namedCurve: 'P-256' }).privateKey.export({ format: 'jwk' });
const signingKey = createPrivateKey({ key: await cached('signing-key', makeKey), format: 'jwk' });

export const verificationKey = createPublicKey(signingKey).export({ type: 'spki', format: 'pem' });

export function tokenFor(player) {
    return new SignJWT({
        nonce: randomUUID(),
        wallets: [{ public_key: player.publicKey.slice(2), type: 'app_key', curve: 'secp256k1' }],
        email: `${player.id}@vexlo.example`,
        name: player.name,
        profileImage: '',
    })
        .setProtectedHeader({ alg: 'ES256', typ: 'JWT' })
        .setIssuedAt()
        .setIssuer(ISSUER)
        .setAudience(AUDIENCE)
        .setExpirationTime('30d')
        .sign(signingKey);
}
