// The build data of the ribs as the window "Rippen" edits it: the fields and
// tables as text, read into the build data and handed to TForm1.
#include "app/rib_editor.h"

#include "app/tform1.h"
#include "ribs/rib_geometry.h"

#include <algorithm>
#include <cmath>

namespace kalmora {

namespace {

using Member = FieldEditor<ribs::RibBuildData>::Member;

// The lower bound is fixed at 0; the width of the jig feet, which starts at 1, writes its
// NumberRule out instead.
NumberRule upTo(double max, int decimals) {
    return NumberRule{0, max, decimals};
}

// Columns carry a default NumberRule and no range of their own. Limits are applied later: data()
// clamps the rib count, and data() and fault() check a spar's trapezoid number against the rows.
FieldKind column(const char* key, const char* label, const char* unit) {
    return FieldKind{key, label, unit, NumberRule{}};
}

// Compares plain characters and asks no locale, so the bytes of an umlaut in a UTF-8 name are not
// taken for blanks. Text of nothing but blanks comes back empty, and data() then skips it as a
// name.
std::string trimmed(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return std::string(s);
}

// The surface's number fields, keyed "wing.…" or "tail.…".
void addSurfaceFields(FieldEditor<ribs::RibBuildData>& numbers, bool wing) {
    const std::string p = wing ? "wing." : "tail.";
    const auto of = [wing](ribs::RibBuildData& d) -> ribs::SurfaceBuild& {
        return wing ? d.wing : d.tail;
    };
    const auto add = [&](const char* key, const char* label, const char* unit, NumberRule rule,
                         double& (*member)(ribs::SurfaceBuild&)) {
        // The accessor outlives this call and therefore copies `of` and `member`; captured by
        // reference they would dangle. It picks the surface from the build data handed to it, so
        // it holds no reference into data_. The prefix keeps the keys apart: "top.from" becomes
        // "wing.top.from" or "tail.top.from".
        numbers.add(FieldKind{p + key, label, unit, rule},
                    [of, member](ribs::RibBuildData& d) -> double& { return member(of(d)); });
    };
    add("plate", "Ohne Profildatei: ebene Platte (mm)", "mm", upTo(50, 2),
        [](ribs::SurfaceBuild& s) -> double& { return s.plateThickness; });
    add("top.thickness", "Beplankung oben (mm)", "mm", upTo(20, 2),
        [](ribs::SurfaceBuild& s) -> double& { return s.top.thickness; });
    add("top.from", "von (% Tiefe)", "%", upTo(100, 1),
        [](ribs::SurfaceBuild& s) -> double& { return s.top.fromPercent; });
    add("top.to", "bis (% Tiefe)", "%", upTo(100, 1),
        [](ribs::SurfaceBuild& s) -> double& { return s.top.toPercent; });
    add("bottom.thickness", "Beplankung unten (mm)", "mm", upTo(20, 2),
        [](ribs::SurfaceBuild& s) -> double& { return s.bottom.thickness; });
    add("bottom.from", "von (% Tiefe)", "%", upTo(100, 1),
        [](ribs::SurfaceBuild& s) -> double& { return s.bottom.fromPercent; });
    add("bottom.to", "bis (% Tiefe)", "%", upTo(100, 1),
        [](ribs::SurfaceBuild& s) -> double& { return s.bottom.toPercent; });
    add("caps.width", "Gurte: Breite (mm)", "mm", upTo(50, 2),
        [](ribs::SurfaceBuild& s) -> double& { return s.caps.width; });
    add("caps.thickness", "Gurte: Dicke (mm)", "mm", upTo(20, 2),
        [](ribs::SurfaceBuild& s) -> double& { return s.caps.thickness; });
    add("leadingEdge", "Nasenleiste (mm)", "mm", upTo(100, 2),
        [](ribs::SurfaceBuild& s) -> double& { return s.leadingEdgeStock; });
    add("trailingEdge", "Endleiste (mm)", "mm", upTo(100, 2),
        [](ribs::SurfaceBuild& s) -> double& { return s.trailingEdgeStock; });
}

} // namespace

// The order of the columns is a contract: loadSurface() and addSpar() fill rows by position and
// data() reads cells by index, so a column added or moved here must be changed there too.
RibEditor::Surface::Surface()
    : trapezoids({column("spacing", kTrapezoidSpacing, "mm"), column("count", kTrapezoidCount, ""),
                  column("washout", kTrapezoidWashout, "°")},
                 ribs::kBadBuildValue),
      spars({column("trapezoid", kSparTrapezoid, ""), column("root", "innen (mm)", "mm"),
             column("tip", "außen (mm)", "mm"), column("width", "Breite (mm)", "mm"),
             column("height", "Höhe (mm)", "mm")},
            ribs::kBadBuildValue) {}

// data_ is declared before numbers_ and holds the defaults by the time the fields are loaded from
// it. The order of the add calls is the order in which fault() looks for a bad field.
RibEditor::RibEditor() : data_(ribs::DefaultBuildData()), numbers_(ribs::kBadBuildValue) {
    numbers_.add({"ribThickness", "Materialstärke der Rippen (mm)", "mm", upTo(50, 2)},
                 [](ribs::RibBuildData& d) -> double& { return d.ribThickness; });
    numbers_.add({"minTrailingEdge", "Endleiste mindestens (mm)", "mm", upTo(20, 2)},
                 [](ribs::RibBuildData& d) -> double& { return d.minTrailingEdge; });
    numbers_.add({"twistAxis", "Drehachse der Schränkung (% Tiefe)", "%", upTo(100, 1)},
                 [](ribs::RibBuildData& d) -> double& { return d.twistAxisPercent; });
    numbers_.add({"jigTabs.height", "Hellingfüße: unter der tiefsten Rippe (mm, 0 = keine)", "mm",
                  upTo(500, 1)},
                 [](ribs::RibBuildData& d) -> double& { return d.jigTabs.height; });
    numbers_.add({"jigTabs.width", "Hellingfüße: Breite (mm)", "mm", NumberRule{1, 100, 1}},
                 [](ribs::RibBuildData& d) -> double& { return d.jigTabs.width; });
    addSurfaceFields(numbers_, true);
    addSurfaceFields(numbers_, false);
    numbers_.load(data_);
}

// Replaces whatever was typed since the last commit(). loaded_ takes the optional as form1 holds
// it, not the data with defaults filled in, so that outOfDate() compares like with like.
void RibEditor::load(const TForm1& form1) {
    data_ = form1.ribBuildData();
    numbers_.load(data_);
    sheet_ = form1.ribSheet;
    dxf_ = form1.ribDxf;
    loadSurface(true, data_.wing, form1.ribTrapezoids(true));
    loadSurface(false, data_.tail, form1.ribTrapezoids(false));
    loaded_ = form1.buildData();
}

void RibEditor::loadSurface(bool wing, const ribs::SurfaceBuild& s, int modelTrapezoids) {
    Surface& f = surface(wing);
    f.airfoils.clear();
    for (const std::string& a : s.airfoils) f.airfoils += (f.airfoils.empty() ? "" : "; ") + a;
    // A row per trapezoid of the model (a shorter list repeats its last entry).
    const std::size_t rows = std::max({static_cast<std::size_t>(std::max(modelTrapezoids, 0)),
                                       s.trapezoids.size(), std::size_t{1}});
    // A model of three trapezoids and a list of one entry give three rows, all with that entry's
    // spacing, count and washout. A negative count from the model is taken as 0, and one row
    // remains even when both are empty.
    f.trapezoids.resize(rows);
    // Spar rows and sides are emptied together: entry n of `sides` belongs to row n of `spars`,
    // and removeSpar() and data() depend on both having the same length.
    f.spars.resize(0);
    f.sides.clear();
    for (std::size_t r = 0; r < rows; ++r) {
        const ribs::TrapezoidBuild t = s.trapezoids.empty()
                                           ? ribs::TrapezoidBuild{}
                                           : s.trapezoids[std::min(r, s.trapezoids.size() - 1)];
        f.trapezoids.setRow(r, {t.spacing, double(t.count), t.washout});
        // Spars as the list holds them: a repeated entry repeats them too.
        if (r >= s.trapezoids.size()) continue;
        for (const ribs::Spar& sp : t.spars) {
            const std::size_t n = f.spars.rows();
            f.spars.insertRow(n);
            f.spars.setRow(n,
                           {double(r + 1), sp.rootPosition, sp.tipPosition, sp.width, sp.height});
            f.sides.push_back(sp.side);
        }
    }
}

// Nothing is checked here: a table cell that does not read goes over as 0, so a caller who must
// not store that asks fault() first. loaded_ is read back from form1, so it matches what form1
// really stored.
void RibEditor::commit(TForm1& form1) {
    form1.setBuildData(data());
    form1.ribSheet = trimmed(sheet_);
    form1.ribDxf = dxf_;
    loaded_ = form1.buildData();
}

// An empty optional equals only another empty one, so a model that gains or loses build data
// counts as changed. Uncommitted edits, the sheet and the DXF version play no part.
bool RibEditor::outOfDate(const TForm1& form1) const {
    return form1.buildData() != loaded_;
}

bool RibEditor::typeNumber(std::string_view key, std::string text) {
    return numbers_.type(key, std::move(text), data_);
}

bool RibEditor::typeTrapezoid(bool wing, std::size_t row, std::size_t col, std::string text) {
    EditorTable& t = surface(wing).trapezoids;
    return row < t.rows() && col < t.columns().size() && t.type(row, col, std::move(text));
}

bool RibEditor::typeSpar(bool wing, std::size_t row, std::size_t col, std::string text) {
    EditorTable& t = surface(wing).spars;
    return row < t.rows() && col < t.columns().size() && t.type(row, col, std::move(text));
}

void RibEditor::setSparSide(bool wing, std::size_t row, ribs::SparSide side) {
    Surface& f = surface(wing);
    if (row < f.sides.size()) f.sides[row] = side;
}

void RibEditor::addSpar(bool wing) {
    Surface& f = surface(wing);
    const std::size_t n = f.spars.rows();
    f.spars.insertRow(n);
    // Starts on trapezoid 1, since a loaded table has at least one row; a 0 there would make
    // fault() refuse the new spar.
    f.spars.setRow(n, {1, 0, 0, 0, 0});
    f.sides.push_back(ribs::SparSide::Top);
}

void RibEditor::removeSpar(bool wing, std::size_t row) {
    Surface& f = surface(wing);
    if (row >= f.sides.size()) return;
    f.spars.removeRow(row);
    f.sides.erase(f.sides.begin() + static_cast<std::ptrdiff_t>(row));
}

// Starts from data_ for the numbers and flags and rebuilds just the lists from text, leaving the
// editor unchanged. The trapezoids come before the spars, which are hung onto them.
ribs::RibBuildData RibEditor::data() const {
    ribs::RibBuildData d = data_;
    for (bool wing : {true, false}) {
        ribs::SurfaceBuild& s = wing ? d.wing : d.tail;
        const Surface& f = surface(wing);
        s.airfoils.clear();
        std::string_view rest = f.airfoils;
        while (!rest.empty()) {
            // Without a further semicolon find() gives npos, which min() turns into the length of
            // the rest. "a.dat; ;b.dat" yields two names: the blank piece between them is skipped.
            const std::size_t semicolon = std::min(rest.find(';'), rest.size());
            const std::string name = trimmed(rest.substr(0, semicolon));
            if (!name.empty()) s.airfoils.push_back(name);
            // After the last name there is no semicolon to step over; the limit keeps
            // remove_prefix() from going past the end, which would be undefined.
            rest.remove_prefix(std::min(semicolon + 1, rest.size()));
        }
        // Fresh entries, one per row, so the spars of the copied data are gone and the pushes
        // below do not add them twice.
        s.trapezoids.assign(f.trapezoids.rows(), {});
        for (std::size_t r = 0; r < f.trapezoids.rows(); ++r) {
            ribs::TrapezoidBuild& t = s.trapezoids[r];
            const auto v = [&](std::size_t c) {
                return f.trapezoids.cell(r, c).value().value_or(0);
            };
            t.spacing = v(0);
            // Clamped before rounding so that the value fits an int: -3 becomes 0, 12.6 becomes 13
            // and 1e12 becomes 5000.
            t.count = static_cast<int>(std::lround(std::clamp(v(1), 0.0, kMaxRibCount)));
            t.washout = v(2);
        }
        for (std::size_t r = 0; r < f.spars.rows(); ++r) {
            const auto v = [&](std::size_t c) { return f.spars.cell(r, c).value().value_or(0); };
            // Rounded as in fault(), so both agree on the trapezoid meant: 2.4 is trapezoid 2. An
            // unread cell is 0 here and drops the spar, like a number past the last row.
            const long trapezoid = std::lround(v(0));
            if (trapezoid < 1 || trapezoid > static_cast<long>(s.trapezoids.size())) continue;
            ribs::Spar sp;
            sp.rootPosition = v(1);
            sp.tipPosition = v(2);
            sp.width = v(3);
            sp.height = v(4);
            sp.side = f.sides[r];
            s.trapezoids[static_cast<std::size_t>(trapezoid - 1)].spars.push_back(sp);
        }
    }
    return d;
}

std::optional<EditorMessage> RibEditor::fault() const {
    for (const EditorField& f : numbers_.fields())
        if (!f.valid) return f.message;
    for (bool wing : {true, false}) {
        const Surface& f = surface(wing);
        if (const EditorField* bad = f.trapezoids.firstFault()) return bad->message;
        for (std::size_t r = 0; r < f.spars.rows(); ++r) {
            // The trapezoid cell comes first because its number is needed for the check against
            // the rows; the loop below can then start at column 1.
            const EditorField& first = f.spars.cell(r, 0);
            const std::optional<double> trapezoid = first.value();
            if (!trapezoid) return first.message;
            const long n = std::lround(*trapezoid);
            if (n < 1 || n > static_cast<long>(f.trapezoids.rows()))
                return EditorMessage{ribs::kBadBuildValue, {kSparTrapezoid}};
            for (std::size_t c = 1; c < f.spars.columns().size(); ++c)
                if (!f.spars.cell(r, c).valid) return f.spars.cell(r, c).message;
        }
    }
    return std::nullopt;
}

} // namespace kalmora
