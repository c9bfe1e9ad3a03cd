// SPDX-License-Identifier: GPL-3.0-or-later
// Registers the page's service worker (sw.js), which keeps every file of the page, so that
// after the first visit the page opens and works without a network.
'use strict';

if ('serviceWorker' in navigator) {
    window.addEventListener('load', () => {
        navigator.serviceWorker.register('sw.js').catch((error) => {
            // The page works on without it, only not offline.
            console.warn(`Çevrimdışı kullanım kurulamadı: ${error.message}`);
        });
    });
}
