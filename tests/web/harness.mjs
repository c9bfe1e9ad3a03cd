// SPDX-License-Identifier: GPL-3.0-or-later
// What the browser tests share: Debian's chromium found and started headless with a profile of
// its own, the page's folder served on 127.0.0.1 as a static host serves it, and a record of
// everything that the page should never do (a request to another origin, an error or warning
// on its console, a script error).
import {accessSync, constants, mkdtempSync, readFileSync, rmSync} from 'node:fs';
import {createServer} from 'node:http';
import {tmpdir} from 'node:os';
import {delimiter, join} from 'node:path';

import {chromium} from 'playwright-core';

function findChromium() {
    if (process.env.KALEMTAS_CHROMIUM) {
        return process.env.KALEMTAS_CHROMIUM;
    }
    for (const folder of (process.env.PATH ?? '').split(delimiter)) {
        for (const name of ['chromium', 'chromium-browser']) {
            try {
                accessSync(join(folder, name), constants.X_OK);
                return join(folder, name);
            } catch {
                // not in this folder
            }
        }
    }
    throw new Error('chromium was found neither on PATH nor in KALEMTAS_CHROMIUM');
}

const mimeTypes = {
    '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.css': 'text/css; charset=utf-8',
    '.wasm': 'application/wasm',
    '.svg': 'image/svg+xml',
    '.png': 'image/png',
    '.ttf': 'font/ttf',
    '.webmanifest': 'application/manifest+json',
    '.md': 'text/markdown; charset=utf-8',
    '.txt': 'text/plain; charset=utf-8',
};

// The page's folder and its subfolders, nothing else. `rewrite(name, body)` may change what
// is served (a new build's worker); `requests` counts what was asked for.
export function serveFolder(folder, rewrite = (name, body) => body) {
    const requests = [];
    const server = createServer((request, response) => {
        const path = new URL(request.url, 'http://localhost').pathname;
        const name = path === '/' ? 'index.html' : path.slice(1);
        requests.push(name);
        const type = mimeTypes[name.slice(name.lastIndexOf('.'))];
        if (!/^([A-Za-z0-9_-]+\/)*[A-Za-z0-9_-][A-Za-z0-9_.-]*\.[a-z]+$/.test(name) || !type) {
            response.writeHead(404).end();
            return;
        }
        try {
            const body = rewrite(name, readFileSync(join(folder, name)));
            response.writeHead(200, {'Content-Type': type, 'Cache-Control': 'no-cache'}).end(body);
        } catch {
            response.writeHead(404).end();
        }
    });
    return {server, requests};
}

export async function startBrowser(origin, problems, options = {}) {
    const profile = mkdtempSync(join(tmpdir(), 'kalemtas-chromium-'));
    const asRoot = process.getuid?.() === 0;
    const context = await chromium.launchPersistentContext(profile, {
        executablePath: findChromium(),
        headless: true,
        chromiumSandbox: !asRoot,
        timeout: 60000,
        acceptDownloads: true,
        args: ['--headless', '--disable-gpu', '--no-first-run', '--disable-background-networking',
               '--disable-component-update', '--disable-sync', '--disable-quic',
               ...(asRoot ? ['--no-sandbox'] : [])],
        ...options,
    });
    context.on('request', (request) => {
        const url = new URL(request.url());
        if (url.origin !== origin && url.protocol !== 'blob:') {
            problems.push(`request elsewhere: ${request.url()}`);
        }
    });
    const page = context.pages()[0] ?? await context.newPage();
    page.setDefaultTimeout(30000);
    watchPage(page, problems);
    const close = async () => {
        await context.close();
        rmSync(profile, {recursive: true, force: true});
    };
    return {context, page, close};
}

export function watchPage(page, problems) {
    page.on('console', (message) => {
        if (message.type() === 'error' || message.type() === 'warning') {
            problems.push(`console: ${message.text()}`);
        }
    });
    page.on('pageerror', (error) => problems.push(`page: ${error.message}`));
}
