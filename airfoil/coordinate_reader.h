#pragma once
// The text side of reading an airfoil coordinate file. Nothing here raises:
// every step returns what it found, and TProfil2::LoadCoordinates turns the
// outcome into the error the user sees.
#include "airfoil/t_prof.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kalmora::airfoil {

// A coordinate: optional leading "-", digits with at most one ".", at least one
// digit, optionally an exponent ("E" or "e", optional sign, digits). Read with
// "." as the decimal mark whatever the locale; nothing for any other text or a
// value beyond the range of long double.
std::optional<long double> TryParseCoordinate(std::string_view token);

enum class DataLineKind {
    Skipped,        // nothing but blanks and letters
    Point,          // two numbers
    TooManyNumbers, // three or more numbers
    BadNumber       // a token that is not a number (also the empty first token of a lone number)
};

struct DataLine {
    DataLineKind kind = DataLineKind::Skipped;
    std::string_view badToken; // BadNumber: the rejected text, a piece of the line
};

// One data line of a coordinate file. Every character other than digits, "."
// and "-" counts as a blank, except the exponent of a number such as
// "0.1260000E-02", which stays part of it. For a Point, `point` holds it; for
// anything else it is left with arbitrary values.
DataLine ParseDataLine(std::string_view line, TKoordinate& point);

// Whether a line is a coordinate pair and nothing else (numbers, blanks, tabs,
// commas, semicolons): the first line of a file is its heading unless it is one.
bool IsBarePoint(std::string_view line);

enum class ContourEnd {
    Complete,       // every line read
    TooManyNumbers, // stopped at a line with three or more numbers
    BadNumber,      // stopped at a malformed number (badToken)
    TooManyPoints   // stopped at the point beyond kMaxPoints + 1
};

struct ContourText {
    std::string title; // header up to its first ","
    std::vector<TKoordinate> points;
    ContourEnd end = ContourEnd::Complete;
    std::string badToken;
    std::size_t stopLine = 0; // where reading stopped: line number (1 = the first)
    std::string stopText;     // and that line's text, as far as a message can show it
};

// Reads a coordinate file piece by piece: splits it into its header and data
// lines and reads them. A line ends at a CR, an LF, or a CR LF pair; a 0x1A byte
// ends the text. One point beyond kMaxPoints is still accepted, since a counts
// line may yet turn out not to be a point (see ReorderLednicer).
class ContourTextReader {
  public:
    // sizeHint: the file's size in bytes, if known; it sets the room reserved
    // for the points.
    explicit ContourTextReader(std::size_t sizeHint = 0) : sizeHint_(sizeHint) {}
    // Takes the next bytes of the file; false once no more are wanted (reading
    // stopped, or the text ended).
    bool feed(std::string_view bytes);
    // The end of the file: reads its last line and returns everything read.
    ContourText finish();

  private:
    void line(std::string_view text);
    void stop(ContourEnd end);
    void stopAt(std::string_view text);
    void finishText();

    ContourText result_;
    std::string partial_; // a line whose end has not come yet
    TKoordinate spare_{};
    std::size_t sizeHint_;
    std::size_t lineNumber_ = 0;
    bool header_ = true;     // the next line is the first, a heading unless it is a point
    bool pendingCr_ = false; // the last piece ended with a CR
    bool ended_ = false;
};

// The whole text at once.
ContourText ReadContourText(std::string_view bytes);

// A contour in the layout with a counts line (first point = the two point counts,
// then one surface from the leading to the trailing edge, then the other, also
// from the leading edge) is turned into trailing edge - upper surface - leading
// edge - lower surface - trailing edge, and the counts line is dropped. Only
// when both counts are whole numbers of at least 1 that add up to the number of
// points after them and the points then start with rising x; the surfaces are
// split where x falls back to the leading edge, whatever the counts say.
// Returns whether the contour had that layout.
bool ReorderLednicer(std::vector<TKoordinate>& points);

// A closed contour that starts elsewhere than at its trailing edge (the first
// point repeated at the end, such as one drawn from the nose round) is turned to
// start and end at its point of largest x; so is one drawn from the nose round
// that does not come back to its first point (both ends in the front half of
// the section). Either way it then runs over the upper surface first (the one
// with the larger mean y), as a file in the usual order does. Returns whether
// it did.
bool TidyContour(std::vector<TKoordinate>& points);

// The trailing-edge face is no part of either surface: a steep segment (more
// across than along the chord) at either end of the contour, within 1 % of the
// chord of its trailing edge, such as the closing segment of a blunt edge drawn
// back to the first point, is taken off, so that each surface ends at its own
// trailing-edge point. So is a closing point that repeats the first one across
// a corner wider than any trailing-edge angle (a blunt edge closed by a face
// flatter than that). A trailing-edge point given twice in a row at either
// end is kept once. Returns whether it took a face off.
bool DropTrailingEdgeFace(std::vector<TKoordinate>& points);

// Index of the leading-edge point: where the first run of falling x ends.
// Nothing when x falls to the last point or there are fewer than two points.
std::optional<std::size_t> LeadingEdgeIndex(const std::vector<TKoordinate>& points);

// The chord of a contour in file order: from the leading-edge point to the
// trailing edge of the closed contour, the middle of the two surface ends; a
// surface that stops more than 2 % of the chord short is closed to the other
// one's end, which is then the trailing edge.
struct Chord {
    TKoordinate lead, trail;
    // The x the chord's length is measured to: the first surface's end (where
    // a file in the usual order starts, as its coordinates were scaled), or the
    // second's when the first stops short.
    long double end = 0;
};
std::optional<Chord> ChordOf(const std::vector<TKoordinate>& points);

// Every contour is brought onto its own chord, whatever its units (chord
// fractions, percent, millimetres, metres, inches) and wherever it lies: the
// leading edge to x = 0 and the trailing edge to x = 1, y scaled alike. A
// section drawn at more than 0.25 degrees to the x-axis is turned onto its
// chord line (leading edge at (0, 0), trailing edge at (1, 0)); a flatter one
// keeps its own x-axis, moved only when the leading edge lies more than 0.1 %
// of the chord off x = 0, or the whole chord line that far off y = 0, so that a
// file in chord fractions keeps its values to the last digit. Returns whether
// any point moved.
bool NormaliseToChord(std::vector<TKoordinate>& points);

} // namespace kalmora::airfoil
