// SPDX-License-Identifier: GPL-3.0-or-later
// A page as the things drawn on it, in millimetres from the paper's top-left corner: what a
// front end without the Qt renderer (the web page, the SVG output) shows, prints and turns
// into PDF. Laid out from the page model with the fonts' own metrics, so that it stands where
// the Qt renderer puts the same page.
#pragma once

#include "report/Report.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace report {

// The faces a page is drawn in, one font file each: the families of the page model as the
// renderer resolves them ("Arial" is Liberation Sans, "Comic Sans MS" Andika).
enum class Face { Sans, SansBold, Andika, AndikaBold };

// The face's name as the page's fonts and the PDF call it: "LiberationSans",
// "LiberationSans-Bold", "Andika", "Andika-Bold".
const char* faceName(Face face);
// The face that draws a font of the page model.
Face faceOf(const Font& font);

// One line of text from the left end of its baseline.
struct DrawnText {
    double left = 0;     // mm from the paper's left edge
    double baseline = 0; // mm from the paper's top
    std::string text;    // UTF-8
    Face face = Face::Sans;
    double size = 0;      // the em, in mm
    double narrowing = 1; // horizontal scale about `left` (a label drawn narrower)
    Color color;
    bool underline = false;
    // Paper millimetres the text is cut to; only where its ink would leave its cell.
    std::optional<RectMm> clip;
};

// A filled rectangle: a rule, a frame line, a bar's part.
struct DrawnRect {
    RectMm box;
    Color color;
};

// An outline in SVG path syntax, in paper millimetres (a ribbon's parts, a circle's slices),
// filled and or stroked.
struct DrawnPath {
    std::string path;
    std::optional<Color> fill;
    std::optional<Color> stroke;
    double strokeWidth = 0; // mm
};

using DrawnItem = std::variant<DrawnRect, DrawnPath, DrawnText>;

struct PageDrawing {
    double width = 210; // the paper, mm
    double height = 297;
    std::vector<DrawnItem> items; // in painting order
};

// The page laid out as the renderer lays it out.
PageDrawing drawPage(const Report& page);

// One standalone SVG document of the page, its user unit the millimetre.
std::string svgOfPage(const PageDrawing& drawing);

// The drawing as JSON for a page's script (which makes its PDF from it):
// {"width":210,"height":297,"items":[
//   {"rect":[left,top,width,height],"color":"#rrggbb"},
//   {"path":"M …","fill":"#rrggbb"|null,"stroke":"#rrggbb"|null,"strokeWidth":0.26},
//   {"text":"…","left":…,"baseline":…,"face":"LiberationSans","size":…,"narrowing":1,
//    "color":"#rrggbb","underline":false,"clip":[left,top,width,height]|null}]}
// Numbers in mm with at most three decimals.
std::string jsonOfDrawing(const PageDrawing& drawing);

} // namespace report
