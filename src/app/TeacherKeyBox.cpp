// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TeacherKeyBox.h"

#include <string>

// Shows the current key and returns another one only after it has parsed, differs from the current
// one and was confirmed. The other ways out give no key, so the caller then has nothing to change.
// Storing the new key and putting it to use are left to the caller.
std::optional<TeacherKey> askTeacherKey(Dialogs& dialogs, const TeacherKey& current) {
    const std::string shown = current.text();
    const std::string typed = dialogs.InputBox(
        "Öğretmen anahtarı",
        "Bu bilgisayardaki öğretmen anahtarınız aşağıdadır. Öğrencilerinizin kâğıtlarındaki "
        "kodlar cevap anahtarını yalnızca bu anahtarın olduğu yerde açar: başka bir "
        "bilgisayarda da açmak için bu anahtarı oraya yazın. Başka bir bilgisayardaki "
        "anahtarınızı burada kullanmak için onu yazın:",
        shown);
    if (typed.empty() || typed == shown) {
        return std::nullopt;
    }
    TeacherKey entered;
    try {
        entered = TeacherKey::typed(typed);
    } catch (const TeacherKeyError& error) {
        dialogs.ShowMessage(error.what());
        return std::nullopt;
    }
    // A text that differs from the one shown may still parse to the same key, so the keys
    // themselves are compared before the teacher is asked.
    if (entered == current) {
        return std::nullopt;
    }
    if (!dialogs.AskYesNo("Öğretmen anahtarı",
                          "Bu bilgisayarda bundan sonra " + entered.text() +
                              " anahtarı kullanılsın mı? Bu bilgisayarda şimdiye dek "
                              "hazırlanan kâğıtların cevap anahtarları o zaman yalnızca "
                              "anahtar sayfalarındaki kodla açılır.")) {
        return std::nullopt;
    }
    return entered;
}
