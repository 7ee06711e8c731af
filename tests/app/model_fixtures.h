#pragma once
// Models typed into a form as a user would, and the result screen read back, for
// the tests of the calculation and of the commands that work with its results.
#include "platform/form_view.h"
#include "platform/grid_layout.h"
#include "tests/support/non_finite.h"

#include <map>
#include <string>
#include <vector>

namespace kalmora::fixtures {

// One rib's cells: span, chord and sweep in mm, as typed.
struct Rib {
    std::string span, chord, sweep;
};

// A surface as the rib grid takes it: the count, the root chord, the tip rib
// ("Endrippe") and the kinks "Knick1".. in span order.
struct Surface {
    std::string count;
    std::string rootChord;
    Rib tip;
    std::vector<Rib> kinks;
};

struct Model {
    Surface wing, tail;
    std::string tailDistance, cm0, a0, weight;
};

inline void typeSurface(FormView& form, EditId countEdit, GridId grid, const Surface& s) {
    using namespace rib_grid;
    const auto typeRib = [&](int row, const Rib& r) {
        form.setCell(grid, kSpanColumn, row, r.span);
        form.setCell(grid, kChordColumn, row, r.chord);
        form.setCell(grid, kSweepColumn, row, r.sweep);
    };
    form.setText(countEdit, s.count);
    form.setCell(grid, kChordColumn, kRootRow, s.rootChord);
    typeRib(kTipRow, s.tip);
    for (std::size_t k = 0; k < s.kinks.size(); ++k)
        typeRib(kFirstKinkRow + static_cast<int>(k), s.kinks[k]);
}

inline void typeWing(FormView& form, const Surface& s) {
    typeSurface(form, EditId::Edit1, GridId::StringGrid1, s);
}
inline void typeTail(FormView& form, const Surface& s) {
    typeSurface(form, EditId::Edit2, GridId::StringGrid2, s);
}

inline void typeModel(FormView& form, const Model& m) {
    typeWing(form, m.wing);
    typeTail(form, m.tail);
    form.setText(EditId::Edit3, m.tailDistance);
    form.setText(EditId::Edit5, m.cm0);
    form.setText(EditId::Edit6, m.a0);
    form.setText(EditId::Edit11, m.weight);
}

// The worked model: a rectangular wing 2000 x 200 mm (40 dm², aspect ratio 10,
// neutral point 50 mm) and a rectangular tail 500 x 120 mm (6 dm², neutral point
// 30 mm) 800 mm behind it, so the lever arm is 800 - 50 + 30 = 780 mm; airfoil
// cm0 -0.05, a0 -2 degrees; 1.5 kg.
inline Model workedModel() {
    return Model{Surface{"1", "200", {"2000", "200", "0"}, {}},
                 Surface{"1", "120", {"500", "120", "0"}, {}},
                 "800",
                 "-0.05",
                 "-2",
                 "1.5"};
}

inline void typeWorkedModel(FormView& form) {
    typeModel(form, workedModel());
}

// Every text the calculation can write: the labels, the geometry and trim tables,
// the trim table's highlight and the calculator fields, keyed by control name.
using Screen = std::map<std::string, std::string>;

inline Screen screenOf(const FormView& form) {
    Screen s;
    for (int l = 1; l <= kLabelCount; ++l) s["Label" + std::to_string(l)] = form.caption(Label(l));
    for (GridId g : {GridId::StringGrid3, GridId::StringGrid4}) {
        const int cols = g == GridId::StringGrid3 ? geometry_grid::kColumns : trim_grid::kColumns;
        const int rows = g == GridId::StringGrid3 ? geometry_grid::kRows : trim_grid::kRows;
        const std::string name = "StringGrid" + std::to_string(index(g));
        for (int c = 0; c < cols; ++c)
            for (int r = 0; r < rows; ++r)
                s[name + "(" + std::to_string(c) + "," + std::to_string(r) + ")"] =
                    form.cell(g, c, r);
    }
    const GridRect sel = form.selection(GridId::StringGrid4);
    s["StringGrid4.selection"] = std::to_string(sel.left) + "," + std::to_string(sel.top) + "," +
                                 std::to_string(sel.right) + "," + std::to_string(sel.bottom);
    for (EditId e : {EditId::Edit8, EditId::Edit9, EditId::Edit10})
        s["Edit" + std::to_string(index(e))] = form.text(e);
    return s;
}

// The texts of a screen that show an infinite or undefined number.
inline std::vector<std::string> nonFiniteTexts(const Screen& s) {
    std::vector<std::string> bad;
    for (const auto& [name, text] : s)
        if (testing::showsNonFinite(text)) bad.push_back(name + " = " + text);
    return bad;
}

} // namespace kalmora::fixtures
