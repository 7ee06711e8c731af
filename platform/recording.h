#pragma once
// Recording implementations of the drawing surfaces: every call is kept as one
// entry, so drawings and pages can be checked line by line.
#include "calc/errors.h"
#include "platform/canvas.h"

#include <string>
#include <vector>

namespace kalmora {

struct CanvasOp {
    enum Kind { FillColor, FillRect, PenColor, PenSolid, MoveTo, LineTo } kind;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Rgb color{};
    // A MoveTo or LineTo drawn with moveToAt / lineToAt: its exact position.
    bool exact = false;
    double exactX = 0, exactY = 0;
    bool operator==(const CanvasOp&) const = default;
};

// A text written onto a canvas, in the pen colour of that moment.
struct CanvasText {
    int x = 0, y = 0;
    std::string text;
    Rgb color{};
    bool operator==(const CanvasText&) const = default;
};

class RecordingCanvas : public Canvas {
  public:
    void setFillColor(Rgb c) override { ops.push_back({CanvasOp::FillColor, 0, 0, 0, 0, c}); }
    void fillRect(int x1, int y1, int x2, int y2) override {
        ops.push_back({CanvasOp::FillRect, x1, y1, x2, y2, {}});
    }
    void setPenColor(Rgb c) override {
        ops.push_back({CanvasOp::PenColor, 0, 0, 0, 0, c});
        pen_ = c;
    }
    void setPenSolid() override { ops.push_back({CanvasOp::PenSolid, 0, 0, 0, 0, {}}); }
    void moveTo(int x, int y) override { ops.push_back({CanvasOp::MoveTo, x, y, 0, 0, {}}); }
    void lineTo(int x, int y) override { ops.push_back({CanvasOp::LineTo, x, y, 0, 0, {}}); }
    void moveToAt(int x, int y, double ex, double ey) override {
        ops.push_back({CanvasOp::MoveTo, x, y, 0, 0, {}, true, ex, ey});
    }
    void lineToAt(int x, int y, double ex, double ey) override {
        ops.push_back({CanvasOp::LineTo, x, y, 0, 0, {}, true, ex, ey});
    }
    // Texts are kept apart from the lines; a picture shows them over its lines.
    void textOut(int x, int y, std::string_view text) override {
        texts.push_back({x, y, std::string(text), pen_});
    }

    std::vector<CanvasOp> ops;
    std::vector<CanvasText> texts;

  private:
    Rgb pen_{};
};

struct PageText {
    int x = 0, y = 0;
    std::string text;
    std::string fontName;
    int fontHeight = 0;
    FontStyle style{};
    Rgb background{};
    bool operator==(const PageText&) const = default;
};

class RecordingPageCanvas : public PageCanvas {
  public:
    void setPortrait() override { portrait = true; }
    void beginJob() override {
        if (!printerAvailable) throw KalmoraError(unavailableMessage);
        ++jobsBegun;
        texts.clear();
    }
    void endJob() override { ++jobsEnded; }
    void setFontName(std::string_view name) override { fontName_ = name; }
    void setFontHeight(int height) override { fontHeight_ = height; }
    void setFontStyle(FontStyle style) override { style_ = style; }
    void setTextBackground(Rgb c) override { background_ = c; }
    void textOut(int x, int y, std::string_view text) override {
        texts.push_back({x, y, std::string(text), fontName_, fontHeight_, style_, background_});
    }

    bool printerAvailable = true;
    std::string unavailableMessage = "Kein Drucker verfügbar";
    bool portrait = false;
    int jobsBegun = 0;
    int jobsEnded = 0;
    std::vector<PageText> texts;

  private:
    std::string fontName_;
    int fontHeight_ = 0;
    FontStyle style_{};
    Rgb background_{};
};

} // namespace kalmora
