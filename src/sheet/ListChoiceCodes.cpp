// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet/ListChoiceCodes.h"

#include "common/SheetCodeText.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace {

// Whether value 0 of the list's field stands for "none chosen", moving the items up by one.
bool hasNone(const ListCodes& codes, std::size_t list, const std::vector<std::string>& items) {
    // An empty list has nothing to choose, so its one value is "none chosen" whatever the table
    // says, and the table is not read for it. For a list with items, at() throws when the table
    // has no entry for it.
    return items.empty() || codes.unchosen.at(list) == Unchosen::Allowed;
}

// The items of list `list` after the texts of the lists before it.
std::vector<std::string> offered(const ListCodes& codes, std::size_t list,
                                 const ListChoices& earlierTexts) {
    // Padded to one text per list, so that the list's item function can index every list; this
    // list and the later ones read as the empty text.
    ListChoices choices = earlierTexts;
    choices.resize(codes.lists.size());
    return codes.lists[list].items(choices);
}

} // namespace

// The size of `earlier` names the list being asked about, so it must be smaller than the number of
// lists. With five items a list has 6 values where "none" is allowed and 5 where it is refused; an
// empty list has 1.
int listChoiceRange(const ListCodes& codes, const std::vector<int>& earlier) {
    const std::size_t list = earlier.size();
    const ListChoices texts = listChoiceTexts(codes, earlier);
    const std::vector<std::string> items = offered(codes, list, texts);
    return static_cast<int>(items.size()) + (hasNone(codes, list, items) ? 1 : 0);
}

bool listChoiceHasNone(const ListCodes& codes, const std::vector<int>& earlier) {
    const std::size_t list = earlier.size();
    return hasNone(codes, list, offered(codes, list, listChoiceTexts(codes, earlier)));
}

// Goes from the first list to the last, because what a list offers depends on the texts already
// found. `fields` may cover only the first lists, which is how the two functions above use it.
ListChoices listChoiceTexts(const ListCodes& codes, const std::vector<int>& fields) {
    ListChoices texts;
    for (std::size_t list = 0; list < fields.size(); ++list) {
        const std::vector<std::string> items = offered(codes, list, texts);
        const int item = fields[list] - (hasNone(codes, list, items) ? 1 : 0);
        // With three items and "none" allowed, field 0 gives -1 (none), 3 gives the last item and
        // 4 is refused. The last condition catches a field of -1 where "none" is refused, which
        // also gives -1 here.
        if (item < -1 || item >= static_cast<int>(items.size()) ||
            (item == -1 && !hasNone(codes, list, items))) {
            throw std::out_of_range("a choice field outside its list");
        }
        texts.push_back(item < 0 ? std::string() : items[static_cast<std::size_t>(item)]);
    }
    return texts;
}

std::vector<int> listChoiceFields(const ListCodes& codes, const ListChoices& texts) {
    std::vector<int> fields;
    ListChoices earlier;
    for (std::size_t list = 0; list < codes.lists.size(); ++list) {
        // A missing text counts as "none chosen". The conditional gives a temporary string, which
        // the reference keeps alive until the end of the round.
        const std::string& text = list < texts.size() ? texts[list] : std::string();
        const std::vector<std::string> items = offered(codes, list, earlier);
        const bool none = hasNone(codes, list, items);
        const auto found = std::find(items.begin(), items.end(), text);
        // The items are searched before "none" is considered, so an item whose text is empty would
        // be taken as that item; of equal texts the first is taken.
        if (found != items.end()) {
            fields.push_back(static_cast<int>(found - items.begin()) + (none ? 1 : 0));
        } else if (text.empty() && none) {
            fields.push_back(0);
        } else {
            std::string message = "Bu seçim kâğıt koduna yazılamaz: ";
            message += codes.lists[list].control;
            message += text.empty() ? " seçilmemiş." : " listesinde böyle bir öğe yok.";
            throw SheetCodeError(message);
        }
        // Only a text that passed the checks gets here, so the next list is asked for its items
        // after valid choices.
        earlier.push_back(text);
    }
    return fields;
}

SheetCodeFields listOnlyCodeFields(const ListCodes& codes,
                                   std::function<void(const SheetCodeContent&)> refuse) {
    // The two lambdas hold `codes` by reference, while `refuse` is moved into the result; if it is
    // empty it stays empty, which readers of the field take as nothing to refuse.
    return {
        .choiceCount = codes.unchosen.size(),
        .choiceRange =
            [&codes](const std::vector<int>& earlier) { return listChoiceRange(codes, earlier); },
        .choiceHasNone =
            [&codes](const std::vector<int>& earlier) { return listChoiceHasNone(codes, earlier); },
        .answerRanges = [](const std::vector<int>&) { return std::vector<AnswerRange>{}; },
        .refuse = std::move(refuse)};
}
