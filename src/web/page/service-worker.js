// SPDX-License-Identifier: GPL-3.0-or-later
// The page's service worker: scripts/build-web writes sw.js from this file, after a head that
// names every file of the page (pageFiles) and a version made from their bytes (pageVersion).
// A new build is a new version: its worker keeps the new files in a cache of their own and
// removes the caches of earlier versions. Only the page's own origin is answered; nothing is
// requested anywhere else.
'use strict';

const cacheName = `kalemtas-${pageVersion}`;

self.addEventListener('install', (event) => {
    event.waitUntil(caches.open(cacheName)
                        .then((cache) => cache.addAll(pageFiles))
                        .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
    event.waitUntil(
        caches.keys()
            .then((names) => Promise.all(names.filter((name) => name.startsWith('kalemtas-') &&
                                                                  name !== cacheName)
                                             .map((name) => caches.delete(name))))
            .then(() => self.clients.claim()));
});

// The page's files from the cache, anything else of the origin from the network.
self.addEventListener('fetch', (event) => {
    const request = event.request;
    if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) {
        return;
    }
    event.respondWith(caches.open(cacheName)
                          .then((cache) => cache.match(request, {ignoreSearch: true}))
                          .then((kept) => kept ?? fetch(request)));
});
