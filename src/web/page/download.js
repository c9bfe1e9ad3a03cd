// SPDX-License-Identifier: GPL-3.0-or-later
// window.kalemtasDownload(bytes, name, type): hands bytes made in the page to the browser as a
// download of the file `name`, through a Blob URL (nothing leaves the page).
'use strict';

window.kalemtasDownload = (bytes, name, type) => {
    const url = URL.createObjectURL(new Blob([bytes], {type}));
    const link = document.createElement('a');
    link.href = url;
    link.download = name;
    link.hidden = true;
    document.body.append(link);
    link.click();
    link.remove();
    // The download reads the Blob after this turn; a minute later it is long done.
    setTimeout(() => URL.revokeObjectURL(url), 60000);
};
