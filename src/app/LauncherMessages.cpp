// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/LauncherMessages.h"

#include "BuildInfo.h"

namespace {
// Builds the launcher's two message texts as lines joined by line feeds; both end with this shared
// signature and the web address from the build settings, so a change to either shows in both.
const char* const signature = "Kalemtas geliştiricileri";
}

std::string aboutMessage() {
    return std::string("Bu program ailelerimize") + "\n" +
           "ve her gün öğrencileri için emek veren bütün öğretmenlere armağandır." + "\n\n" +
           signature + "\n" + build::WebAddress;
}

std::string clickMessage() {
    return std::string("Bir meslektaşınız da ödev kâğıtlarını elle mi hazırlıyor?") + "\n" +
           "Kalemtas'ı ona da önermeye ne dersiniz?" + "\n\n" + signature + "\n" +
           build::WebAddress;
}
