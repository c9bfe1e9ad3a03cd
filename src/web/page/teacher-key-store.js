// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's key remembered on this device only when the teacher asks: encrypted with an
// AES-GCM key that the browser makes non-extractable, both kept in IndexedDB, so that the key
// is never stored in the clear and the wrapping key cannot be read out by any script.
const databaseName = 'kalemtas';
const storeName = 'teacherKey';
const recordName = 'remembered';

function openDatabase() {
    return new Promise((resolve, reject) => {
        const request = indexedDB.open(databaseName, 1);
        request.onupgradeneeded = () => request.result.createObjectStore(storeName);
        request.onsuccess = () => resolve(request.result);
        request.onerror = () => reject(request.error);
    });
}

async function withStore(mode, use) {
    const database = await openDatabase();
    try {
        return await new Promise((resolve, reject) => {
            const transaction = database.transaction(storeName, mode);
            const request = use(transaction.objectStore(storeName));
            transaction.oncomplete = () => resolve(request.result);
            transaction.onerror = () => reject(transaction.error);
        });
    } finally {
        database.close();
    }
}

export async function rememberTeacherKey(text) {
    const wrapping = await crypto.subtle.generateKey({name: 'AES-GCM', length: 256}, false,
                                                     ['encrypt', 'decrypt']);
    const iv = crypto.getRandomValues(new Uint8Array(12));
    const data = await crypto.subtle.encrypt({name: 'AES-GCM', iv}, wrapping,
                                             new TextEncoder().encode(text));
    await withStore('readwrite', (store) => store.put({wrapping, iv, data}, recordName));
}

// The remembered key's text, or null when none is remembered or it cannot be read.
export async function rememberedTeacherKey() {
    try {
        const record = await withStore('readonly', (store) => store.get(recordName));
        if (!record) {
            return null;
        }
        const text = await crypto.subtle.decrypt({name: 'AES-GCM', iv: record.iv}, record.wrapping,
                                                 record.data);
        return new TextDecoder().decode(text);
    } catch {
        return null;
    }
}

export async function forgetRememberedTeacherKey() {
    await withStore('readwrite', (store) => store.delete(recordName));
}
