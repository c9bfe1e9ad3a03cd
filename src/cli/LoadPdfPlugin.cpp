// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/LoadPdfPlugin.h"

#include "BuildInfo.h"
#include "common/RoomForQt.h"
#include "common/WholeFile.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <string>
#include <vector>

namespace cli {
namespace {

// The folder that holds the running program, with its trailing slash.
std::string programFolder() {
    std::string program(PATH_MAX, '\0');
    const ssize_t length = ::readlink("/proc/self/exe", program.data(), program.size());
    if (length <= 0) {
        return {};
    }
    program.resize(static_cast<std::size_t>(length));
    return program.substr(0, program.rfind('/') + 1);
}

// Where the module may lie, in order: beside the program, then where it is installed.
std::vector<std::string> candidates() {
    const std::string folder = programFolder();
    return {folder + pdfPluginFileName,
            folder + KALEMTAS_PDF_PLUGIN_FROM_PROGRAM + "/" + pdfPluginFileName};
}

[[noreturn]] void cannotLoad(const std::string& path, const std::string& why) {
    throw fileWriteError(path, "PDF bölümü yüklenemedi: " + why);
}

} // namespace

std::unique_ptr<PdfPlugin> loadPdfPlugin(int& argc, char** argv, const std::string& path) {
    const std::vector<std::string> places = candidates();
    const std::string* found = nullptr;
    for (const std::string& place : places) {
        if (::access(place.c_str(), F_OK) == 0) {
            found = &place;
            break;
        }
    }
    if (found == nullptr) {
        cannotLoad(path, places.back() + " yok");
    }
    // Never closed: the module's code runs until the program ends.
    memory::requireRoomForQt(memory::roomToLoadQt);
    void* module = ::dlopen(found->c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
        cannotLoad(path, ::dlerror());
    }
    const auto entry = reinterpret_cast<PdfPluginEntry>(::dlsym(module, pdfPluginEntryName));
    if (entry == nullptr) {
        cannotLoad(path, *found + " Kalemtas'ın PDF bölümü değil");
    }
    std::unique_ptr<PdfPlugin> plugin(entry(argc, argv, build::Version));
    if (!plugin) {
        cannotLoad(path, *found + " bu sürümün değil");
    }
    return plugin;
}

} // namespace cli
