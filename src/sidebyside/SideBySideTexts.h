// SPDX-License-Identifier: GPL-3.0-or-later
// The fixed texts of the side-by-side window: its start-up text, the completion message,
// the five help topics of its help menu and the captions of its caption rotation.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The window's caption at start and the program name it shows.
inline constexpr std::string_view sideBySideProgramName = "Kalemtas 2.02";

// Label1 before any kind or help topic is chosen.
std::string sideBySideStartUpText();

// Label7 after a worksheet was written.
inline constexpr std::string_view sideBySideCompletionText =
    " <<İşlem tamam. ödev hazırlandı.>>\n Bu programın bulunduğu klasörde \n  Kalemtas.txt "
    "dosyasına bakınız.";

// The message when the desktop could not open the written file: where it is, so that the
// teacher can open it herself.
std::string notOpenedText(const std::string& path);

// One entry of the help menu: its menu item, the handler that shows it, and its text.
struct HelpTopic {
    std::string_view caption; // "Programın Kullanımı", also shown in Label8
    std::string_view item;    // "Programnkullanm1", the menu item's name
    std::string text;
};

// The five topics in menu order.
const std::vector<HelpTopic>& sideBySideHelpTopics();

// The caption for a draw of 0, 1 or 2: the program name, PublisherLabel, AuthorLabel.
std::string sideBySideCaption(int draw);
