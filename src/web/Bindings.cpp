// SPDX-License-Identifier: GPL-3.0-or-later
// What the page's script sees of the module: kalemtas.run([words…]) and kalemtas.windows().
#include "cli/SheetCommand.h"
#include "web/CommandLineRun.h"
#include "web/ValueConversion.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>
#include <vector>

namespace {

using emscripten::val;

// { exitStatus, stdout, stderr }, the two streams as bytes.
val run(const val& words) {
    const web::CommandLineResult result =
        web::runCommandLine(web::scriptWords(words, "kalemtas.run"));
    val object = val::object();
    object.set("exitStatus", result.exitStatus);
    object.set("stdout", web::byteArray(result.standardOutput));
    object.set("stderr", web::byteArray(result.standardError));
    return object;
}

// The windows of the command line, in the order of its help: [{ name, description }, …].
val windows() {
    val list = val::array();
    for (const cli::WindowCommand& command : cli::windowCommands()) {
        val entry = val::object();
        entry.set("name", command.name);
        entry.set("description", command.description);
        list.call<void>("push", entry);
    }
    return list;
}

} // namespace

EMSCRIPTEN_BINDINGS(kalemtas) {
    emscripten::function("run", &run);
    emscripten::function("windows", &windows);
}
