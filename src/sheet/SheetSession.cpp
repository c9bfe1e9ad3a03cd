// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet/SheetSession.h"

#include "report/SheetFrame.h"
#include "sheet/PaperFooter.h"
#include "sheet/SheetCode.h"

#include <exception>

// A sheet whose code cannot be written (no window gives one for a sheet it prepared, or the
// side-by-side window's count past what a code holds) is still a good sheet: it goes to paper
// without a code.
PrintedCodes SheetSession::printed(const std::function<SheetCodeContent()>& content) {
    // The content, the teacher's key and both encodings all run inside the try, so a failure in
    // one of them yields two empty codes, never a single one.
    try {
        const SheetCodeContent written = content();
        return {.pupil = encodePupilCode(written, teacherKeyInUse()),
                .key = encodeSheetCode(written)};
    } catch (const std::exception&) {
        return {};
    }
}

namespace {

// `make` is set only while a key is still to be made.
struct TeacherKeyOfTheRun {
    std::optional<TeacherKey> key;
    std::function<TeacherKey()> make;
};

TeacherKeyOfTheRun& teacherKeyOfTheRun() {
    static TeacherKeyOfTheRun run;
    return run;
}

} // namespace

void SheetSession::useTeacherKey(std::optional<TeacherKey> key) {
    // Replacing the whole struct also drops a maker that has not run yet.
    teacherKeyOfTheRun() = {.key = key, .make = {}};
}

void SheetSession::useTeacherKeyFrom(std::function<TeacherKey()> make) {
    teacherKeyOfTheRun() = {.key = std::nullopt, .make = std::move(make)};
}

const std::optional<TeacherKey>& SheetSession::teacherKeyInUse() {
    TeacherKeyOfTheRun& run = teacherKeyOfTheRun();
    // The maker is cleared only after it succeeds. If it throws, `key` stays empty and the next
    // call tries again.
    if (!run.key && run.make) {
        run.key = run.make();
        run.make = {};
    }
    return run.key;
}

void SheetSession::prepareRecorded(Dialogs& dialogs, Random& random, const SheetHeaderTexts& header,
                                   const std::function<void(Dialogs&, Random&)>& prepare) {
    RecordingDialogs recording(dialogs);
    // Read before `prepare` draws anything: this is the state from which the code can repeat the
    // sheet.
    const std::uint64_t stateBefore = random.state();
    // The old results are cleared first, so a `prepare` that throws leaves no earlier code or
    // answers behind.
    prepared_ = false;
    keyOpen_ = true;
    replies_.clear();
    answers_.clear();
    codes_ = {};
    prepare(recording, random);
    finish(stateBefore, recording.replies(), header);
}

void SheetSession::prepare(Dialogs& dialogs, Random& random, const SheetHeaderTexts& header) {
    // Set ahead of the preparation, because finish() copies the tag into the code's content.
    openedTag_ = keptTag_;
    prepareRecorded(dialogs, random, header, sheet_.prepare);
}

void SheetSession::recordPrepared(std::uint64_t stateBefore, const Replies& replies,
                                  const SheetHeaderTexts& header) {
    openedTag_ = keptTag_;
    keyOpen_ = true;
    // Must precede finish(), since the code is built from the selection stored here.
    sheet_.takeSelection();
    finish(stateBefore, replies, header);
}

void SheetSession::finish(std::uint64_t stateBefore, const Replies& replies,
                          const SheetHeaderTexts& header) {
    replies_ = replies;
    answers_ = sheet_.answers();
    codes_ = {};
    // `code` is an empty function for a window without codes, and calling it would throw.
    if (sheet_.code && writing_ == CodeWriting::Written) {
        codes_ = printed([&] {
            SheetCodeContent content = sheet_.code(answers_, stateBefore);
            content.pupilTag = openedTag_;
            return content;
        });
    }
    sheet_.applyHeader(header.teacher, header.date);
    // Set last, so a failing header step also leaves the sheet unprepared after prepare() or
    // openCode().
    prepared_ = true;
}

void SheetSession::openCode(const SheetCodeContent& content, const SheetHeaderTexts& header) {
    Random codeRandom;
    codeRandom.restore(content.randomState);
    // The code's own tag takes the place of the kept one, so the pupil's code is printed again
    // with the tag it came with.
    openedTag_ = content.pupilTag;
    ScriptedDialogs answers(sheet_.codeReplies ? sheet_.codeReplies(content) : Replies{});
    prepareRecorded(answers, codeRandom, header, [&](Dialogs& dialogs, Random& random) {
        sheet_.prepareCoded(content, dialogs, random);
    });
    // Has to follow prepareRecorded(), which sets keyOpen_ to true. When the key stays closed, the
    // key code just written is cleared as well, while the pupil's code remains.
    keyOpen_ = opensKey(content, teacherKeyInUse());
    if (!keyOpen_) {
        codes_.key.clear();
    }
}

std::vector<report::Report> SheetSession::keyPages() const {
    if (!keyOpen_) {
        return {};
    }
    return sheet_.keyPages();
}

std::vector<report::Report> SheetSession::codedPages() const {
    return pagesWithCode(pages(), codes_.pupil);
}

std::vector<report::Report> SheetSession::codedKeyPages() const {
    return pagesWithCode(keyPages(), codes_.key);
}

std::vector<PreparedSheet>
SheetSession::classSet(int count, Random& random, const SheetHeaderTexts& header,
                       const std::function<void(int, int)>& progress) const {
    // Before a successful preparation there are no replies to repeat, so the set is empty.
    if (!prepared_) {
        return {};
    }
    return sheet_.classSet(count, replies_, random, header, progress);
}

std::vector<PreparedSheet>
SheetSession::classSet(const std::vector<std::string>& pupils, Random& random,
                       const SheetHeaderTexts& header,
                       const std::function<void(int, int)>& progress) const {
    std::vector<PreparedSheet> sheets =
        classSet(static_cast<int>(pupils.size()), random, header, progress);
    // Bounded by the sheets, not the pupils: an unprepared session returns none, whatever the
    // length of the list.
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        // Pointers are used because a braced list of the vectors themselves would hold copies, and
        // the names would be lost with them.
        for (std::vector<report::Report>* pages : {&sheets[i].pages, &sheets[i].keyPages}) {
            for (report::Report& page : *pages) {
                setPupilName(page, pupils[i]);
            }
        }
    }
    return sheets;
}
