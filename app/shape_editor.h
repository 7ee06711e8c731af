#pragma once
// The inputs out of the wing's plane as the window "V-Leitwerk und V-Form"
// edits them, without the window: the tail's V angle, the optional fin (area
// and lever), the dihedral of each wing trapezoid, and the design helper that
// turns a wanted horizontal and vertical tail area into a V-tail. Each field
// keeps its typed text, which goes into the model as typed (like every input
// of the main window); the window only shows the texts and forwards what is
// typed.
#include "app/field_editor.h"
#include "calc/v_tail.h"
#include "model/model.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kalmora {

// The field keys (the widgets' object names) and German captions.
inline constexpr const char* kShapeTailDihedral = "tail.dihedral";
inline constexpr const char* kShapeFinArea = "fin.area";
inline constexpr const char* kShapeFinLever = "fin.lever";
// Wing trapezoid k (from 1 at the root): "wing.dihedral.k".
std::string WingDihedralKey(int trapezoid);
inline constexpr const char* kShapeDesignHorizontal = "design.horizontal";
inline constexpr const char* kShapeDesignVertical = "design.vertical";
inline constexpr const char* kWingTrapezoidDihedral = "V-Form Trapez %s (°)";
inline constexpr const char* kDesignHorizontalField = "gewünschte Höhenleitwerksfläche S_h (dm²)";
inline constexpr const char* kDesignVerticalField = "gewünschte Seitenleitwerksfläche S_v (dm²)";
inline constexpr const char* kBadShapeValue = "V-Leitwerk und V-Form: ungültiger Wert für „%s“.";

class ShapeEditor {
  public:
    ShapeEditor();

    // Every field from the model: a dihedral field for each wing trapezoid in
    // use, empty texts shown as "0" (the fin's stay empty: none).
    void load(const AircraftModel& model);
    // The texts of the fields into `model` (only when none is faulty).
    void commit(AircraftModel& model) const;

    const std::vector<EditorField>& fields() const { return fields_; }
    const EditorField* field(std::string_view key) const;
    // False when the text does not read (the fin's fields take an empty text:
    // no fin).
    bool type(std::string_view key, std::string text);
    // The first field that does not read (the design helper's aside).
    std::optional<EditorMessage> fault() const;

    // The V-tail for the design helper's wanted areas; nothing while they do
    // not read or the horizontal area is not above 0.
    std::optional<VTailDesign> design() const;
    // Puts the designed V angle into the tail's field.
    bool applyDesign();

  private:
    std::vector<EditorField> fields_;
    // The wing sections (by role and kink) whose trapezoids the dihedral fields are.
    std::vector<std::pair<SectionRole, int>> wingSections_;
    EditorField* find(std::string_view key);
};

} // namespace kalmora
