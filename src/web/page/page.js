// SPDX-License-Identifier: GPL-3.0-or-later
// The page's script: loads the module and starts the page's parts. The module does all the
// work; nothing here decides anything about a sheet.
import {startCommandLine} from './command-line.js';
import {startSheet} from './sheet.js';

window.kalemtasReady = createKalemtas().then(
    (kalemtas) => {
        window.kalemtas = kalemtas;
        startCommandLine(kalemtas);
        return startSheet(kalemtas).then(() => {
            document.getElementById('status').textContent = 'Hazır.';
            return kalemtas;
        });
    },
    (error) => {
        document.getElementById('status').textContent = 'Sayfa yüklenemedi: ' + error;
        throw error;
    });
