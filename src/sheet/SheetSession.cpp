// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet/SheetSession.h"

#include "report/SheetFrame.h"
#include "sheet/PaperFooter.h"
#include "sheet/SheetCode.h"

#include <exception>

// A sheet whose code cannot be written (no window gives one for a sheet it prepared, or the
// side-by-side window's count past what a code holds) is still a good sheet: it goes to paper
// without a code.
std::string SheetSession::printed(const std::function<SheetCodeContent()>& content) {
    try {
        return encodeSheetCode(content());
    } catch (const std::exception&) {
        return {};
    }
}

void SheetSession::prepareRecorded(Dialogs& dialogs, Random& random, const SheetHeaderTexts& header,
                                   const std::function<void(Dialogs&, Random&)>& prepare) {
    RecordingDialogs recording(dialogs);
    const std::uint64_t stateBefore = random.state();
    prepared_ = false;
    replies_.clear();
    answers_.clear();
    code_.clear();
    prepare(recording, random);
    finish(stateBefore, recording.replies(), header);
}

void SheetSession::prepare(Dialogs& dialogs, Random& random, const SheetHeaderTexts& header) {
    prepareRecorded(dialogs, random, header, sheet_.prepare);
}

void SheetSession::recordPrepared(std::uint64_t stateBefore, const Replies& replies,
                                  const SheetHeaderTexts& header) {
    sheet_.takeSelection();
    finish(stateBefore, replies, header);
}

void SheetSession::finish(std::uint64_t stateBefore, const Replies& replies,
                          const SheetHeaderTexts& header) {
    replies_ = replies;
    answers_ = sheet_.answers();
    code_.clear();
    if (sheet_.code && writing_ == CodeWriting::Written) {
        code_ = printed([&] { return sheet_.code(answers_, stateBefore); });
    }
    sheet_.applyHeader(header.teacher, header.date);
    prepared_ = true;
}

void SheetSession::openCode(const SheetCodeContent& content, const SheetHeaderTexts& header) {
    Random codeRandom;
    codeRandom.restore(content.randomState);
    ScriptedDialogs answers(sheet_.codeReplies ? sheet_.codeReplies(content) : Replies{});
    prepareRecorded(answers, codeRandom, header, [&](Dialogs& dialogs, Random& random) {
        sheet_.prepareCoded(content, dialogs, random);
    });
}

std::vector<report::Report> SheetSession::codedPages() const {
    return pagesWithCode(pages(), code_);
}

std::vector<report::Report> SheetSession::codedKeyPages() const {
    return pagesWithCode(keyPages(), code_);
}

std::vector<PreparedSheet>
SheetSession::classSet(int count, Random& random, const SheetHeaderTexts& header,
                       const std::function<void(int, int)>& progress) const {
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
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        for (std::vector<report::Report>* pages : {&sheets[i].pages, &sheets[i].keyPages}) {
            for (report::Report& page : *pages) {
                setPupilName(page, pupils[i]);
            }
        }
    }
    return sheets;
}
