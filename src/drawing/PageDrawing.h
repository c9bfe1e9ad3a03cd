// SPDX-License-Identifier: GPL-3.0-or-later
// A page as the things drawn on it, in millimetres from the paper's top-left corner: what a
// front end without the Qt renderer (the web page, the SVG output) shows, prints and turns
// into PDF. Laid out from the page model with the fonts' own metrics, so that it stands where
// the Qt renderer puts the same page.
#pragma once

#include "drawing/Face.h"
#include "report/Report.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace report {

// The face's name as the page's fonts and the PDF call it: "LiberationSans",
// "LiberationSans-Bold", "Andika", "Andika-Bold".
const char* faceName(Face face);
// The face that draws a font of the page model.
Face faceOf(const Font& font);

// One line of text from the left end of its baseline.
struct DrawnText {
    double left = 0;     // mm from the paper's left edge
    double baseline = 0; // mm from the paper's top
    double width = 0;    // mm, the line's advance as laid out (before any narrowing)
    std::string text;    // UTF-8
    Face face = Face::Sans;
    double size = 0;      // the em, in mm
    double narrowing = 1; // horizontal scale about `left` (a label drawn narrower)
    Color color;
    // A line under the text's width, where and as thick as the face's underline is (in SVG the
    // text's own decoration).
    bool underline = false;
    // Paper millimetres the text is cut to; only where its ink would leave its cell.
    std::optional<RectMm> clip;
};

// A filled rectangle: a rule, a frame line, a bar's part.
struct DrawnRect {
    RectMm box;
    Color color;
};

// How a stroke's corners are drawn: pointed, or cut off.
enum class LineJoin { Miter, Bevel };

// An outline in SVG path syntax, in paper millimetres (a ribbon's parts, a circle's slices),
// filled and or stroked.
struct DrawnPath {
    std::string path;
    std::optional<Color> fill;
    std::optional<Color> stroke;
    double strokeWidth = 0; // mm
    LineJoin join = LineJoin::Miter;
    // Paper millimetres the path is cut to; only where it would leave its cell.
    std::optional<RectMm> clip;
};

using DrawnItem = std::variant<DrawnRect, DrawnPath, DrawnText>;

struct PageDrawing {
    double width = 210; // the paper, mm
    double height = 297;
    std::vector<DrawnItem> items; // in painting order
};

// The page laid out as the renderer lays it out.
PageDrawing drawPage(const Report& page);

// One standalone SVG document of the page, its user unit the millimetre. A text's width is
// held to the drawing's (textLength), so that a viewer that kerns keeps its place.
std::string svgOfPage(const PageDrawing& drawing);

// Several pages as one SVG document, written piece by piece: the start, for the pages' size
// together (mm); each page as a nested <svg> of its own, its top `top` mm down the document,
// its clips named apart by its number; the end.
std::string svgDocumentStart(double width, double height);
std::string svgPageInDocument(const PageDrawing& drawing, double top, int pageNumber);
std::string svgDocumentEnd();

// The drawing as JSON for a page's script (which makes its PDF from it):
// {"width":210,"height":297,"items":[
//   {"rect":[left,top,width,height],"color":"#rrggbb"},
//   {"path":"M …","fill":"#rrggbb"|null,"stroke":"#rrggbb"|null,"strokeWidth":0.26,
//    "join":"miter"|"bevel","clip":[left,top,width,height]|null},
//   {"text":"…","left":…,"baseline":…,"width":…,"face":"LiberationSans","size":…,"narrowing":1,
//    "color":"#rrggbb","underline":false,"clip":[left,top,width,height]|null}]}
// Numbers in mm with at most three decimals. A stroke is centred on its outline, its ends
// butt (the drawing lengthens a line where its ends are to reach further), its joins as
// "join" says, a miter with SVG's default limit.
std::string jsonOfDrawing(const PageDrawing& drawing);

} // namespace report
