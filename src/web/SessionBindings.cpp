// SPDX-License-Identifier: GPL-3.0-or-later
// The page's sheet session for its script: the questions a preparation asks, a preparation
// with the form's answers, a code opened, the pages, the codes, the command line's JSON and
// text file of the same sheet, and class sets. Every refusal comes back as { ok: false,
// message } in the desktop's words.
#include "web/PageSession.h"
#include "web/PagesOut.h"
#include "web/ValueConversion.h"

#include "common/ClassList.h"
#include "registry/SheetCodeDescription.h"
#include "sheet/SheetCode.h"
#include "sheet/SheetSession.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using emscripten::val;
using web::answered;

void refuseType(const std::string& message) {
    val::global("TypeError").new_(val(message)).throw_();
}

std::string textMember(const val& object, const char* name) {
    const val member = object[name];
    if (member.isUndefined() || member.isNull()) {
        return {};
    }
    if (member.typeOf().as<std::string>() != "string") {
        refuseType(std::string("request.") + name + " must be a string");
    }
    return member.as<std::string>();
}

// { window, values: { "--islem": "Toplama", … }, flags: ["--kutu"], answers: […], teacher,
// date, seed: 0 … 4294967295, columns: "3" … "5" }.
web::PageRequest requestOf(const val& object) {
    if (object.typeOf().as<std::string>() != "object" || object.isNull()) {
        refuseType("a request object is expected");
    }
    web::PageRequest request;
    request.window = textMember(object, "window");
    const val values = object["values"];
    if (!values.isUndefined() && !values.isNull()) {
        const val entries = val::global("Object").call<val>("entries", values);
        const auto count = entries["length"].as<unsigned>();
        for (unsigned i = 0; i < count; ++i) {
            const std::vector<std::string> pair = web::stringsOf(entries[i], "request.values");
            request.values.emplace_back(pair.at(0), pair.at(1));
        }
    }
    request.flags = web::stringsOf(object["flags"], "request.flags");
    request.answers = web::stringsOf(object["answers"], "request.answers");
    request.teacher = textMember(object, "teacher");
    request.date = textMember(object, "date");
    request.columns = textMember(object, "columns");
    const val seed = object["seed"];
    const double number = seed.typeOf().as<std::string>() == "number" ? seed.as<double>() : -1;
    if (!(number >= 0 && number <= 4294967295.0 && std::floor(number) == number)) {
        refuseType("request.seed must be an integer from 0 to 4294967295");
    }
    request.seed = static_cast<std::uint32_t>(number);
    return request;
}

// { ok, questions: [{ caption, prompt, defaultText, yesNo }], notTaken }: notTaken is the place
// of the first answer the preparation does not take, or null.
val questions(const val& object) {
    const web::PageRequest request = requestOf(object);
    return answered([&] {
        const web::AskedQuestions asked = web::questionsOf(request);
        val list = val::array();
        for (const ScriptedDialogs::Question& question : asked.questions) {
            val item = val::object();
            item.set("caption", question.caption);
            item.set("prompt", question.prompt);
            item.set("defaultText", question.defaultText);
            item.set("yesNo", question.yesNo);
            list.call<void>("push", item);
        }
        val result = val::object();
        result.set("questions", list);
        result.set("notTaken",
                   asked.notTaken ? val(static_cast<double>(*asked.notTaken)) : val::null());
        return result;
    });
}

// { ok, window, text, keyNote, question }: what a typed code opens, told before it is opened;
// keyNote is the sentence for a pupil's code whose key the teacher's key in use does not open.
val describeCode(const std::string& typed) {
    return answered([&] {
        const SheetCodeContent content = decodeSheetCode(typed);
        val result = val::object();
        result.set("window", std::string(sheetWindowName(content.window)));
        result.set("text", describeSheetCode(content));
        result.set("keyNote", opensKey(content, SheetSession::teacherKeyInUse())
                                  ? std::string()
                                  : std::string(pupilCodeNote));
        result.set("question", std::string(openCodeQuestion));
        return result;
    });
}

// A class list as typed or pasted (a string), or a file's bytes (a Uint8Array).
std::string listBytes(const val& text) {
    if (text.typeOf().as<std::string>() == "string") {
        return text.as<std::string>();
    }
    if (!text.instanceof (val::global("Uint8Array"))) {
        refuseType("a class list is a string or a Uint8Array");
    }
    const std::vector<unsigned char> bytes =
        emscripten::convertJSArrayToNumberVector<unsigned char>(text);
    return {bytes.begin(), bytes.end()};
}

// The list's names, read as the windows' class set box reads a pasted list or a file (UTF-8,
// UTF-16 with its mark, Windows-1254; a table's name column); throws its one-line refusal.
std::vector<std::string> classListNames(const std::string& bytes) {
    const ClassList list = readClassList(bytes);
    if (!list.ok()) {
        throw web::PageError(list.refusal);
    }
    return list.names;
}

// { ok, names }
val classList(const val& text) {
    const std::string bytes = listBytes(text);
    return answered([&] {
        val result = val::object();
        result.set("names", web::arrayOf(classListNames(bytes)));
        return result;
    });
}

class Session {
public:
    val prepare(const val& object) {
        const web::PageRequest request = requestOf(object);
        return answered([&] {
            session_.prepare(request);
            return summary();
        });
    }
    val openCode(const std::string& typed, const std::string& teacher, const std::string& date) {
        return answered([&] {
            session_.openCode(typed, teacher, date);
            return summary();
        });
    }
    val pages() const { return web::pagesValue(session_.pages()); }
    val keyPages() const { return web::pagesValue(session_.keyPages()); }
    val json(bool withKey) const {
        return answered([&] {
            val result = val::object();
            result.set("json", session_.json(withKey));
            return result;
        });
    }
    val text(bool withKey, const std::string& encoding) const {
        return answered([&] {
            val result = val::object();
            result.set("bytes", web::byteArray(session_.text(withKey, encoding)));
            return result;
        });
    }
    val classSet(int count) {
        return answered([&] { return setValue(session_.classSet(count)); });
    }
    // A sheet for each pupil of a class list, as classList reads it.
    val classSetOfList(const val& text) {
        const std::string bytes = listBytes(text);
        return answered([&] { return setValue(session_.classSet(classListNames(bytes))); });
    }

private:
    static val setValue(const web::PageClassSet& set) {
        val result = val::object();
        result.set("pages", web::pagesValue(set.pages));
        result.set("keyPages", web::pagesValue(set.keyPages));
        return result;
    }

    // { window, code, keyCode, keyOpen, choices }; choices, for a sheet opened by its code, are
    // the code's { values, flags, answers } for the form, else null.
    val summary() const {
        val result = val::object();
        result.set("window", session_.windowName());
        result.set("code", session_.code());
        result.set("keyCode", session_.keyCode());
        result.set("keyOpen", session_.keyOpen());
        const web::PageRequest& opened = session_.openedChoices();
        if (opened.window.empty()) {
            result.set("choices", val::null());
        } else {
            val values = val::object();
            for (const auto& [option, value] : opened.values) {
                values.set(option, value);
            }
            val choices = val::object();
            choices.set("values", values);
            choices.set("flags", web::arrayOf(opened.flags));
            choices.set("answers", web::arrayOf(opened.answers));
            result.set("choices", choices);
        }
        return result;
    }

    web::PageSession session_;
};

} // namespace

EMSCRIPTEN_BINDINGS(kalemtas_session) {
    emscripten::function("questions", &questions);
    emscripten::function("describeCode", &describeCode);
    emscripten::function("classList", &classList);
    emscripten::class_<Session>("Session")
        .constructor<>()
        .function("prepare", &Session::prepare)
        .function("openCode", &Session::openCode)
        .function("pages", &Session::pages)
        .function("keyPages", &Session::keyPages)
        .function("json", &Session::json)
        .function("text", &Session::text)
        .function("classSet", &Session::classSet)
        .function("classSetOfList", &Session::classSetOfList);
}
