#pragma once
// Typed identifiers of the controls that the handlers work with. The names are
// the controls' own names in the form description.
#include <string_view>

namespace kalmora {

enum class EditId {
    Edit1 = 1,
    Edit2,
    Edit3,
    Edit4,
    Edit5,
    Edit6,
    Edit7,
    Edit8,
    Edit9,
    Edit10,
    Edit11
};
inline constexpr int kEditCount = 11;

// Label1 .. Label51; StaticText1 is fixed and never written, so it has no id.
enum class LabelId : int {};
constexpr LabelId Label(int n) {
    return static_cast<LabelId>(n);
}
inline constexpr int kLabelCount = 51;

// The vortex-lattice line of the neutral-point panel, under "nach Russow".
inline constexpr LabelId kLatticeRowTitle = Label(47);     // "nach Wirbelgitter"
inline constexpr LabelId kLatticeNeutralPoint = Label(48); // neutral-point column
inline constexpr LabelId kLatticeFirstCg = Label(49);      // column under Label30
inline constexpr LabelId kLatticeSecondCg = Label(50);     // column under Label31
// The spread of the panel's neutral points, or why the lattice failed.
inline constexpr LabelId kNeutralPointSpread = Label(51);

enum class GridId { StringGrid1 = 1, StringGrid2, StringGrid3, StringGrid4 };

enum class RadioId { RadioButton1 = 1, RadioButton2, RadioButton3 };

// A grid cell rectangle (the selection); all -1 means "no cell selected".
struct GridRect {
    int left = -1, top = -1, right = -1, bottom = -1;
    bool operator==(const GridRect&) const = default;
};
inline constexpr GridRect kNoSelection{};

struct GridCell {
    int col = 0, row = 0;
    bool operator==(const GridCell&) const = default;
};

inline int index(EditId id) {
    return static_cast<int>(id);
}
inline int index(LabelId id) {
    return static_cast<int>(id);
}
inline int index(GridId id) {
    return static_cast<int>(id);
}

} // namespace kalmora
