#pragma once
// Drawing surfaces of the full-size building plan: millimetres in double
// precision, x to the right, y downwards (rearwards on the model). Every item
// belongs to one layer, which the DXF file keeps and the other outputs ignore.
#include "platform/canvas.h"

#include <span>
#include <string_view>

namespace kalmora {

struct PlanPoint {
    double x = 0, y = 0; // mm
    bool operator==(const PlanPoint&) const = default;
};

enum class PlanLayer { Outline, Ribs, Mac, Marks, Text };

enum class TextAlign { Left, Centre, Right };

// The papers the building plan is printed on.
enum class PaperSize { A4, A3, Letter };

class PlanCanvas {
  public:
    virtual ~PlanCanvas() = default;
    virtual void setLayer(PlanLayer layer) = 0;
    // Line colour and width (mm) of the following lines and outlines.
    virtual void setPen(Rgb color, double widthMm) = 0;
    // Straight segments through the points; `closed` adds the segment back to the first.
    virtual void polyline(std::span<const PlanPoint> points, bool closed) = 0;
    // A polygon filled with the colour, without an outline.
    virtual void fillPolygon(std::span<const PlanPoint> points, Rgb fill) = 0;
    // One line of text; `at` is on its baseline, at the side `align` names.
    virtual void text(PlanPoint at, double heightMm, std::string_view text, TextAlign align) = 0;
};

// A document of equal pages, drawn in millimetres from each page's top-left corner.
class PlanSheets : public PlanCanvas {
  public:
    // Starts the document with its first page. Raises a KalmoraError with the
    // user's message when the printer or the file cannot be used.
    virtual void beginDocument(double pageWidthMm, double pageHeightMm) = 0;
    virtual void newPage() = 0;
    // Limits the following drawing to a rectangle of the page; noClip() lifts it.
    virtual void clipTo(PlanPoint topLeft, PlanPoint bottomRight) = 0;
    virtual void noClip() = 0;
    // Finishes the document; raises a FileError when it could not be written.
    virtual void endDocument() = 0;
    // The document's title where the format has one (a PDF's); given before
    // beginDocument. German, shown in the language chosen.
    virtual void documentTitle(std::string_view title) { (void)title; }
};

} // namespace kalmora
