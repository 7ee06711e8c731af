#pragma once
// The build data of the ribs as the window "Rippen" edits it, without the
// window: the number fields (rib stock, sheeting, cap strips, edge stock), the
// flags, the sheet and DXF version, the airfoil files and the tables of
// trapezoids and spars of wing and tail, each as typed text that reads with
// the one number reader and keeps its range. It says which cell does not read
// and hands the build data to TForm1 through its public members; the window
// only shows its texts and forwards what is typed.
#include "app/field_editor.h"
#include "output/rib_dxf.h"
#include "ribs/build_data.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace kalmora {

class TForm1;

// The columns of the trapezoid and spar tables (German captions).
inline constexpr const char* kTrapezoidSpacing = "Rippenabstand (mm)";
// A count of 0 takes the spacing; the caption says so.
inline constexpr const char* kTrapezoidCount = "Anzahl Rippen (0: nach Abstand)";
inline constexpr const char* kTrapezoidWashout = "Schränkung (°)";
inline constexpr const char* kSparTrapezoid = "Trapez";
inline constexpr const char* kSparSide = "Lage";
// A spar's sides as the table offers them, and their names.
inline constexpr std::array<ribs::SparSide, 4> kSparSides = {
    ribs::SparSide::Top, ribs::SparSide::Bottom, ribs::SparSide::Both, ribs::SparSide::Through};
inline constexpr std::array<const char*, 4> kSparSideNames = {"oben", "unten", "beide", "durch"};
// The columns of the list of ribs: name, distance from the centre line (not
// the span, which is the full width of the wing), chord.
inline constexpr std::array<const char*, 3> kRibListColumns = {
    "Rippe", "Abstand von der Mitte (mm)", "Profiltiefe (mm)"};
// The most ribs a trapezoid's count cell takes.
inline constexpr double kMaxRibCount = 5000;

class RibEditor {
  public:
    RibEditor();

    // Every field from the build data of the model in `form1` (its defaults
    // when it has none), a table row for each trapezoid of its planform.
    void load(const TForm1& form1);
    // The build data, sheet and DXF version as the fields hold them, to `form1`.
    void commit(TForm1& form1);
    // Whether `form1`'s build data is no longer what the fields were loaded
    // from or last committed (another model was opened).
    bool outOfDate(const TForm1& form1) const;

    // The number fields: the common ones, then the wing's and the tail's
    // ("wing.top.thickness").
    const std::vector<EditorField>& fields() const { return numbers_.fields(); }
    const EditorField* field(std::string_view key) const { return numbers_.field(key); }
    // False when the text is no number (the field keeps its last number).
    bool typeNumber(std::string_view key, std::string text);

    bool pairs() const { return data_.pairs; }
    void setPairs(bool on) { data_.pairs = on; }
    bool normalisedCores() const { return data_.normalisedCores; }
    void setNormalisedCores(bool on) { data_.normalisedCores = on; }
    const std::string& sheet() const { return sheet_; }
    void setSheet(std::string text) { sheet_ = std::move(text); }
    DxfVersion dxf() const { return dxf_; }
    void setDxf(DxfVersion v) { dxf_ = v; }
    // The airfoil files of a surface, separated by ";".
    const std::string& airfoils(bool wing) const { return surface(wing).airfoils; }
    void setAirfoils(bool wing, std::string text) { surface(wing).airfoils = std::move(text); }

    // Trapezoids: spacing, count, washout; spars: trapezoid (from 1), inner and
    // outer position, width, height, and each row's side apart.
    const EditorTable& trapezoids(bool wing) const { return surface(wing).trapezoids; }
    const EditorTable& spars(bool wing) const { return surface(wing).spars; }
    bool typeTrapezoid(bool wing, std::size_t row, std::size_t col, std::string text);
    bool typeSpar(bool wing, std::size_t row, std::size_t col, std::string text);
    ribs::SparSide sparSide(bool wing, std::size_t row) const { return surface(wing).sides[row]; }
    void setSparSide(bool wing, std::size_t row, ribs::SparSide side);
    // A spar on the first trapezoid, all its numbers 0, on top; added last.
    void addSpar(bool wing);
    void removeSpar(bool wing, std::size_t row);

    // The build data as the fields hold them; a cell that does not read counts
    // as 0, a spar on no trapezoid of the table is left out.
    ribs::RibBuildData data() const;
    // The first number field that does not read, else the first cell (wing,
    // then tail; trapezoids, then spars) or a spar's trapezoid that is not in
    // the table.
    std::optional<EditorMessage> fault() const;

  private:
    struct Surface {
        std::string airfoils;
        EditorTable trapezoids;
        EditorTable spars;
        std::vector<ribs::SparSide> sides;
        Surface();
    };
    Surface& surface(bool wing) { return wing ? wing_ : tail_; }
    const Surface& surface(bool wing) const { return wing ? wing_ : tail_; }
    void loadSurface(bool wing, const ribs::SurfaceBuild& s, int modelTrapezoids);

    ribs::RibBuildData data_; // the numbers of the fields and the flags
    FieldEditor<ribs::RibBuildData> numbers_;
    Surface wing_, tail_;
    std::string sheet_;
    DxfVersion dxf_ = DxfVersion::R2000;
    std::optional<ribs::RibBuildData> loaded_;
};

} // namespace kalmora
