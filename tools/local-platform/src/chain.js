// A real chain node holding the avatar and item contracts.
import { spawn } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { createInterface } from 'node:readline';
import { ContractFactory, id as hashOf, JsonRpcProvider } from 'ethers';
import { cached } from './cache.js';

const require = createRequire(import.meta.url);

function compileContract() {
    const content = readFileSync(new URL('../contracts/VexloAsset.sol', import.meta.url), 'utf8');
    const digest = hashOf(content + JSON.stringify(require('../package.json').dependencies)).slice(2, 14);
    return cached(`contract-${digest}`, () => {
        const input = {
            language: 'Solidity',
            sources: { main: { content } },
            settings: { outputSelection: { main: { VexloAsset: ['abi', 'evm.bytecode.object'] } } },
        };
        const readImport = (path) => ({ contents: readFileSync(require.resolve(path), 'utf8') });
        const output = JSON.parse(require('solc').compile(JSON.stringify(input), { import: readImport }));
        const error = output.errors?.find(({ severity }) => severity === 'error');
        if (error) throw new Error(error.formattedMessage);
        return output.contracts.main.VexloAsset;
    });
}

/** Resolves to the node's address. The kernel ends the node with this process, even if that is killed. */
function startNode() {
    const architecture = process.arch === 'x64' ? 'amd64' : process.arch;
    const anvil = require.resolve(`@foundry-rs/anvil-linux-${architecture}/bin/anvil`);
    const node = spawn('setpriv', ['--pdeathsig', 'KILL', anvil, '--host', '127.0.0.1', '--port', '0'], {
        stdio: ['ignore', 'pipe', 'inherit'],
    });
    return new Promise((resolve, reject) => {
        node.on('error', reject);
        node.on('exit', (status) => reject(new Error(`the chain node ended with status ${status}`)));
        createInterface(node.stdout).on('line', (line) => {
            const address = line.match(/^Listening on (\S+)/)?.[1];
            if (address) resolve(`http://${address}/`);
        });
    });
}

/** Deploys both contracts, mints the players' assets and gives each asset its `tokenId`. */
export async function startChain(players) {
    const { abi, evm } = await compileContract();
    const node = await startNode();
    const provider = new JsonRpcProvider(node, undefined, { cacheTimeout: -1, batchMaxCount: 1, pollingInterval: 20 });
    const factory = new ContractFactory(abi, evm.bytecode.object, await provider.getSigner());
    const mined = async ({ hash }) => {
        let receipt;
        while (!(receipt = await provider.getTransactionReceipt(hash)));
        if (receipt.status !== 1) throw new Error(`transaction ${hash} failed`);
    };

    async function deploy(title, ticker, assetsOf) {
        const contract = await factory.deploy(title, ticker);
        await mined(contract.deploymentTransaction());
        for (const player of players) {
            for (const asset of assetsOf(player)) {
                await mined(await contract.safeMint(player.address, asset.dna));
                asset.tokenId = String(await contract.totalSupply());
            }
        }
        return contract.getAddress();
    }

    const avatarContract = await deploy('Vexlo Avatars', 'VXA', (player) => player.avatars);
    const itemContract = await deploy('Vexlo Items', 'VXI', (player) => player.items);
    provider.destroy();
    return { node, avatarContract, itemContract };
}
