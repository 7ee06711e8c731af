#pragma once
// Drawing surfaces: the planform picture (pixels) and the printed page
// (0.1 mm units, y downwards).
#include <cstdint>
#include <string>
#include <string_view>

namespace kalmora {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};
inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kRed{255, 0, 0};

class Canvas {
  public:
    virtual ~Canvas() = default;
    // A new picture begins: what was drawn before will be covered. Surfaces
    // that keep the picture's commands start a new list here.
    virtual void beginPicture() {}
    virtual void setFillColor(Rgb c) = 0;
    // Fills [x1, x2) x [y1, y2): right and bottom edge excluded.
    virtual void fillRect(int x1, int y1, int x2, int y2) = 0;
    virtual void setPenColor(Rgb c) = 0;
    virtual void setPenSolid() = 0;
    virtual void moveTo(int x, int y) = 0;
    // Line from the current position; the end pixel is left unset.
    virtual void lineTo(int x, int y) = 0;
    // The same at pixel (x, y), for a curve whose exact position is (exactX,
    // exactY): vector output draws it there instead of on whole pixels.
    virtual void moveToAt(int x, int y, double exactX, double exactY) {
        (void)exactX;
        (void)exactY;
        moveTo(x, y);
    }
    virtual void lineToAt(int x, int y, double exactX, double exactY) {
        (void)exactX;
        (void)exactY;
        lineTo(x, y);
    }
    // Text in the pen colour, its top-left corner at (x, y), in the window's
    // font. Surfaces that show no text leave it out.
    virtual void textOut(int x, int y, std::string_view text) {
        (void)x;
        (void)y;
        (void)text;
    }
};

struct FontStyle {
    bool bold = false;
    bool underline = false;
    bool operator==(const FontStyle&) const = default;
};

class PageCanvas {
  public:
    virtual ~PageCanvas() = default;
    virtual void setPortrait() = 0;
    // Raises a KalmoraError with the printer's message when no printer can be used.
    virtual void beginJob() = 0;
    virtual void endJob() = 0;
    virtual void setFontName(std::string_view name) = 0;
    // Character cell height in page units (0.1 mm).
    virtual void setFontHeight(int height) = 0;
    virtual void setFontStyle(FontStyle style) = 0;
    virtual void setTextBackground(Rgb c) = 0;
    // Text with the top-left corner of its first character cell at (x, y), 0.1 mm.
    virtual void textOut(int x, int y, std::string_view text) = 0;
};

} // namespace kalmora
