#pragma once
// The masses as the window "Massen" edits them, without the window: the table
// of components, the trim line, the table of ballast slots, the target and the
// weighing, each number as typed text that reads with the one number reader
// and keeps its range; names as typed. It says which cell does not read, hands
// the masses to TForm1 through its public members, and gives the results for
// the last run as the report shows them, live as the user types; the window
// only shows its texts and forwards what is typed.
#include "app/field_editor.h"
#include "model/masses.h"
#include "model/results.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kalmora {

class TForm1;

// A number that does not read, named by its caption.
inline constexpr const char* kBadMassValue = "Massen: ungültiger Wert für „%s“.";

// The columns of the tables (German captions).
inline constexpr const char* kMassColumnName = "Name";
inline constexpr const char* kMassColumnMass = "Masse (g)";
inline constexpr const char* kMassColumnX = "x (mm)";
inline constexpr const char* kBallastColumnUnit = "Stück (g)";
inline constexpr const char* kBallastColumnCount = "höchstens (Stück)";

// The neutral points a target can name, in the order the window offers them.
inline constexpr NeutralPointMethod kTargetMethods[] = {
    NeutralPointMethod::VortexLattice, NeutralPointMethod::Schenk, NeutralPointMethod::Altenkirch,
    NeutralPointMethod::Russow, NeutralPointMethod::FlyingWing};

class MassEditor {
  public:
    MassEditor();

    // Every field from the masses of `form1` (empty fields when it has none).
    void load(const TForm1& form1);
    // The masses as the fields hold them to `form1`: none when nothing is entered.
    void commit(TForm1& form1);
    // Whether `form1`'s masses are no longer what the fields were loaded from
    // or last committed (another model was opened).
    bool outOfDate(const TForm1& form1) const;

    // The single fields: "trim.x", "trim.step", "trim.max", "target.margin",
    // "target.tolerance", "target.loading", "weighing.frontX", "weighing.rearX",
    // "weighing.front", "weighing.rear". An empty text is no entry (the
    // default, or none).
    const std::vector<EditorField>& fields() const { return fields_; }
    const EditorField* field(std::string_view key) const;
    bool typeNumber(std::string_view key, std::string text);
    const std::string& trimName() const { return trimName_; }
    void setTrimName(std::string name) { trimName_ = std::move(name); }
    NeutralPointMethod targetMethod() const { return method_.value_or(MassTarget{}.np); }
    void setTargetMethod(NeutralPointMethod m) { method_ = m; }

    // Components: mass, x; ballast slots: x, unit, most pieces. Each row's name apart.
    const EditorTable& components() const { return components_; }
    const EditorTable& ballast() const { return ballast_; }
    const std::string& componentName(std::size_t row) const { return componentNames_[row]; }
    const std::string& slotName(std::size_t row) const { return slotNames_[row]; }
    bool typeComponent(std::size_t row, std::size_t col, std::string text);
    bool typeSlot(std::size_t row, std::size_t col, std::string text);
    void setComponentName(std::size_t row, std::string name);
    void setSlotName(std::size_t row, std::string name);
    // A row with empty texts, added last.
    void addComponent();
    void addSlot();
    void removeComponent(std::size_t row);
    void removeSlot(std::size_t row);

    // The masses as the fields hold them; a cell that does not read counts as
    // 0 (as its default where it has one).
    Masses data() const;
    // The first single field that does not read, else the first cell
    // (components, then ballast).
    std::optional<EditorMessage> fault() const;
    // The results for a run's results as the report writes them, in the
    // language shown; a line saying what is missing without a run or without
    // an empty model.
    std::string resultText(const CalculationResults* results) const;

  private:
    EditorField& fieldAt(std::string_view key);
    std::optional<double> number(std::string_view key) const;
    bool entered(std::initializer_list<const char*> keys) const;

    std::vector<EditorField> fields_;
    std::string trimName_;
    std::optional<NeutralPointMethod> method_;
    EditorTable components_, ballast_;
    std::vector<std::string> componentNames_, slotNames_;
    std::optional<Masses> loaded_;
};

// What the window shows without results.
inline constexpr const char* kMassesNeedRun =
    "Erst „Rechnen“: Die Massen brauchen Neutralpunkte und Flächen.";
inline constexpr const char* kMassesNeedEmptyModel =
    "Bauteile oder Wägung eingeben: Ohne Leermodell gibt es keinen Schwerpunkt.";

} // namespace kalmora
