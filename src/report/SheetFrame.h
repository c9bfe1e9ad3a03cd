// SPDX-License-Identifier: GPL-3.0-or-later
// The frame that every printable sheet shares: paper, margins and band of each template,
// the pupil line, the two ribbons, the teacher, date and publisher cells, and the
// sheet-header step that writes the teacher's name and the date into them.
#pragma once

#include "report/Report.h"

#include <string>
#include <string_view>

enum class TemplateKind {
    A4Column,   // full-page column sheet (QuickRep1)
    A4Division, // full-page division sheet (QuickRep2)
    A5Column,   // half-page column sheet (QuickRep1)
    A5Division, // half-page division sheet (QuickRep2)
    Fraction,   // fraction operation and fraction exercise sheets (QuickRep1)
    Number,     // number exercise sheet (QuickRepSayilar)
};

struct HeaderCellNames {
    const char* teacher;
    const char* date;
    const char* publisher;
};

HeaderCellNames headerCellNames(TemplateKind kind);

// An empty template of the kind: page set-up and the frame cells, no problem cells.
report::Report makeFrameTemplate(TemplateKind kind);

// The teacher cell becomes empty, then "Hazırlayan: " and the name when the name is not
// empty (unchanged, so a name of blanks counts); the date cell takes the date text as it is.
void applySheetHeader(report::Report& page, TemplateKind kind, const std::string& teacherName,
                      const std::string& dateText);

// Turns a filled sheet into its answer key's page: "CEVAP ANAHTARI" in the key's ink stands
// in place of the pupil line; the rest of the frame stays as it is.
void markAsAnswerKey(report::Report& page);

// A class set's pupil on the pupil line: "Adı Soyadı: " and the name on a sheet, "CEVAP
// ANAHTARI · " and the name on its key's page, so that sheets and keys sort by pupil. A long
// name is drawn narrower rather than over the next cell of the line.
void setPupilName(report::Report& page, const std::string& name);

// The box of the code's cell on a template of the kind, in band millimetres.
report::RectMm sheetCodeBox(TemplateKind kind);

// The footer note, in the code's cell: the sheet code with the sheet's place in a class set
// ("Kâğıt 3/30 · Kâğıt kodu: …", sheet/PaperFooter), small and grey, inside the empty white
// strip of the footer ribbon, where the ink of no other cell lies and every printer reaches.
// The cell's place is read from the page's own footer line, so any sheet's page takes it;
// called again, it replaces the text; an empty text leaves the page as it is.
void setFooterNote(report::Report& page, std::string_view text);
// The text of the page's footer note, or the empty text.
std::string footerNoteOf(const report::Report& page);

// A class set's place of the sheet ("Kâğıt 3/30"), in cells of its own at the right end of the
// footer ribbon's strip: bold and black, the number as large as the strip holds digits, so
// that the teacher reads it while sorting the set; the footer note stays at the strip's left.
// Called again, it replaces the text; an empty text leaves the page as it is.
void setClassSetPlace(report::Report& page, std::string_view text);
// The text of the page's class-set place, or the empty text.
std::string classSetPlaceOf(const report::Report& page);

// Names of the frame cells that carry no designer name of their own.
namespace frame_cells {
inline constexpr const char* PupilName = "LabelAdiSoyadi";
inline constexpr const char* PupilClass = "LabelSinifi";
inline constexpr const char* PupilNumber = "LabelNu";
inline constexpr const char* HeaderRibbon = "QRImageHeader";
inline constexpr const char* FooterRibbon = "QRImageFooter";
inline constexpr const char* SheetCode = "LabelKagitKodu";
inline constexpr const char* ClassSetPlace = "LabelKagitSirasi"; // "Kâğıt"
inline constexpr const char* ClassSetNumber = "LabelKagitNo";    // "3/30"
} // namespace frame_cells
