// The masses as the window "Massen" edits them: the fields and tables as text,
// read into the masses, handed to TForm1, and their results as the report
// writes them.
#include "app/mass_editor.h"

#include "app/i18n.h"
#include "app/masses_report.h"
#include "app/tform1.h"
#include "model/mass_balance.h"

#include <sstream>

namespace kalmora {

namespace {

constexpr double kMaxMassG = 1e6; // a tonne: more than any model
// In millimetres, 100 m; position() allows it on both sides of zero, so an x may be negative.
constexpr double kMaxLengthMm = 1e5;

// One range for a component's mass, a ballast unit, the most trim lead and both scale readings;
// changing it moves all of them.
NumberRule mass() {
    return NumberRule{0, kMaxMassG, 1};
}
// The same sharing for every x: components, ballast slots, the trim lead and the two scales.
NumberRule position() {
    return NumberRule{-kMaxLengthMm, kMaxLengthMm, 1};
}

// Spaces, tabs and line ends count as nothing, so a field holding "  " is treated exactly as an
// empty one.
bool blank(std::string_view s) {
    return s.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

} // namespace

// The order of the columns here is the index that load() and data() use: components 0 mass, 1 x;
// ballast 0 x, 1 unit, 2 count. Reordering them means changing both methods too. The names are no
// column; they lie in vectors of their own beside the tables.
MassEditor::MassEditor()
    : components_({{"mass", kMassColumnMass, "g", mass()}, {"x", kMassColumnX, "mm", position()}},
                  kBadMassValue),
      ballast_({{"x", kMassColumnX, "mm", position()},
                {"unit", kBallastColumnUnit, "g", mass()},
                {"count", kBallastColumnCount, "", NumberRule{0, 100, 0}}},
               kBadMassValue) {
    // A new field has an empty text and counts as valid, so an untouched editor reports no fault
    // and data() makes no parts from it.
    const auto add = [&](const char* key, const char* label, const char* unit, NumberRule rule) {
        fields_.push_back({FieldKind{key, label, unit, rule}, {}, true, {}});
    };
    add("trim.x", "Trimmblei: x (mm)", "mm", position());
    add("trim.step", "Trimmblei: Schritt (g)", "g", NumberRule{0, 1000, 1});
    add("trim.max", "Trimmblei: höchstens (g)", "g", mass());
    add("target.margin", "Ziel: Stabilitätsmaß (% MAC)", "%", NumberRule{-100, 100, 1});
    add("target.tolerance", "Ziel: Toleranz (mm)", "mm", NumberRule{0, 1000, 2});
    add("target.loading", "Ziel: Flächenbelastung (g/dm²)", "g/dm²", NumberRule{0, 1000, 1});
    add("weighing.frontX", "Wägung: vordere Waage x (mm)", "mm", position());
    add("weighing.rearX", "Wägung: hintere Waage x (mm)", "mm", position());
    add("weighing.front", "Wägung: vorne (g)", "g", mass());
    add("weighing.rear", "Wägung: hinten (g)", "g", mass());
}

// An unknown key ends at the first field, trim.x. Callers therefore pass keys spelled as in the
// constructor, or ask field() first, as typeNumber() does.
EditorField& MassEditor::fieldAt(std::string_view key) {
    for (EditorField& f : fields_)
        if (f.kind.key == key) return f;
    return fields_.front(); // every key used is one of the list
}

const EditorField* MassEditor::field(std::string_view key) const {
    for (const EditorField& f : fields_)
        if (f.kind.key == key) return &f;
    return nullptr;
}

// Nothing for a blank text as well as for an unknown key, so that data() can put each field's own
// default in its place.
std::optional<double> MassEditor::number(std::string_view key) const {
    const EditorField* f = field(key);
    if (!f || blank(f->text)) return std::nullopt;
    return f->value();
}

// True as soon as one of the keys holds some text. A text that does not read counts too, so its
// part still appears in data(), with the default or 0 for that number.
bool MassEditor::entered(std::initializer_list<const char*> keys) const {
    for (const char* k : keys)
        if (const EditorField* f = field(k); f && !blank(f->text)) return true;
    return false;
}

// Blank text is handled here and not by the field's reader, because an empty field is a legal
// state. Other text goes to the field, which takes the caption message for a value it refuses. An
// unknown key changes nothing and gives false.
bool MassEditor::typeNumber(std::string_view key, std::string text) {
    if (!field(key)) return false;
    EditorField& f = fieldAt(key);
    if (blank(text)) {
        // No entry: the default, or none.
        f.text = std::move(text);
        // Clears the fault of an earlier text; otherwise fault() would go on naming a field that
        // is now empty.
        f.valid = true;
        f.message.reset();
        return true;
    }
    return f.type(std::move(text), kBadMassValue);
}

bool MassEditor::typeComponent(std::size_t row, std::size_t col, std::string text) {
    return components_.type(row, col, std::move(text));
}
bool MassEditor::typeSlot(std::size_t row, std::size_t col, std::string text) {
    return ballast_.type(row, col, std::move(text));
}
// Only for a row that exists: at() throws std::out_of_range for a name without its table row.
void MassEditor::setComponentName(std::size_t row, std::string name) {
    componentNames_.at(row) = std::move(name);
}
void MassEditor::setSlotName(std::size_t row, std::string name) {
    slotNames_.at(row) = std::move(name);
}
// The table and its names grow together. Row r of one belongs to entry r of the other, and data()
// reads the names by table row without a check.
void MassEditor::addComponent() {
    components_.insertRow(components_.rows());
    componentNames_.emplace_back();
}
void MassEditor::addSlot() {
    ballast_.insertRow(ballast_.rows());
    slotNames_.emplace_back();
}
// A row past the end is ignored. Otherwise the row leaves both the table and the names, so that
// the later names stay beside their numbers.
void MassEditor::removeComponent(std::size_t row) {
    if (row >= componentNames_.size()) return;
    components_.removeRow(row);
    componentNames_.erase(componentNames_.begin() + static_cast<std::ptrdiff_t>(row));
}
void MassEditor::removeSlot(std::size_t row) {
    if (row >= slotNames_.size()) return;
    ballast_.removeRow(row);
    slotNames_.erase(slotNames_.begin() + static_cast<std::ptrdiff_t>(row));
}

// Replaces everything the editor holds. Parts that the masses lack are emptied as well, so nothing
// of the model before remains in the fields.
void MassEditor::load(const TForm1& form1) {
    const Masses m = form1.masses().value_or(Masses{});
    const auto show = [&](const char* key, std::optional<double> v) {
        EditorField& f = fieldAt(key);
        // A missing value goes through typeNumber() as empty text, which also takes away an old
        // fault.
        if (v)
            f.show(*v);
        else
            typeNumber(key, "");
    };
    trimName_ = m.trim ? m.trim->name : std::string();
    show("trim.x", m.trim ? std::optional(m.trim->xMm) : std::nullopt);
    show("trim.step", m.trim ? std::optional(m.trim->stepG) : std::nullopt);
    show("trim.max", m.trim ? m.trim->maxG : std::nullopt);
    // Stays empty without a target. targetMethod() still offers the default then, but data() makes
    // no target from it until a method is chosen or a number entered.
    method_ = m.target ? std::optional(m.target->np) : std::nullopt;
    show("target.margin", m.target ? std::optional(m.target->marginPct) : std::nullopt);
    show("target.tolerance", m.target ? std::optional(m.target->toleranceMm) : std::nullopt);
    show("target.loading", m.target ? m.target->loadingGdm2 : std::nullopt);
    const std::optional<Weighing> w = m.weighing;
    show("weighing.frontX", w ? std::optional(w->frontXMm) : std::nullopt);
    show("weighing.rearX", w ? std::optional(w->rearXMm) : std::nullopt);
    show("weighing.front", w ? std::optional(w->frontG) : std::nullopt);
    show("weighing.rear", w ? std::optional(w->rearG) : std::nullopt);
    // The table gets its row count first because setRow() below fills rows by index.
    components_.resize(m.components.size());
    componentNames_.clear();
    for (std::size_t i = 0; i < m.components.size(); ++i) {
        components_.setRow(i, {m.components[i].massG, m.components[i].xMm});
        componentNames_.push_back(m.components[i].name);
    }
    ballast_.resize(m.ballast.size());
    slotNames_.clear();
    for (std::size_t i = 0; i < m.ballast.size(); ++i) {
        const BallastSlot& s = m.ballast[i];
        // The table's cells are numbers of one type, so the count goes in as a double; data()
        // turns it back into an int.
        ballast_.setRow(i, {s.xMm, s.unitG, double(s.maxCount)});
        slotNames_.push_back(s.name);
    }
    // Keeps the optional itself and not m: commit() and outOfDate() tell no masses at all from
    // masses that are empty.
    loaded_ = form1.masses();
}

// Builds the masses anew from the texts at each call and changes nothing, so it can run while the
// user is typing. It refuses no input; fault() is what names a bad cell.
Masses MassEditor::data() const {
    Masses m;
    // The positions of a loaded component kept where the window has no column.
    const Masses before = loaded_.value_or(Masses{});
    const auto cell = [](const EditorTable& t, std::size_t r, std::size_t c) {
        return t.cell(r, c).value().value_or(0);
    };
    for (std::size_t r = 0; r < components_.rows(); ++r) {
        MassComponent c{
            componentNames_[r], cell(components_, r, 0), cell(components_, r, 1), {}, {}};
        if (r < before.components.size()) {
            c.yMm = before.components[r].yMm;
            c.zMm = before.components[r].zMm;
        }
        m.components.push_back(c);
    }
    // A name or a single number is enough for a trim line. With only x typed as 120, the result
    // has x 120, the default step and no upper limit.
    if (!trimName_.empty() || entered({"trim.x", "trim.step", "trim.max"}))
        m.trim = TrimMass{trimName_, number("trim.x").value_or(0),
                          number("trim.step").value_or(TrimMass{}.stepG), number("trim.max")};
    for (std::size_t r = 0; r < ballast_.rows(); ++r)
        m.ballast.push_back({slotNames_[r], cell(ballast_, r, 0), cell(ballast_, r, 1),
                             static_cast<int>(cell(ballast_, r, 2))});
    // A chosen method alone makes a target too. Margin and tolerance fall back to the defaults of
    // MassTarget, while an empty loading stays absent.
    if (method_ || entered({"target.margin", "target.tolerance", "target.loading"})) {
        const MassTarget d;
        m.target = MassTarget{targetMethod(), number("target.margin").value_or(d.marginPct),
                              number("target.tolerance").value_or(d.toleranceMm),
                              number("target.loading")};
    }
    // One entry makes the whole weighing, with 0 for each number left blank.
    if (entered({"weighing.frontX", "weighing.rearX", "weighing.front", "weighing.rear"}))
        m.weighing =
            Weighing{number("weighing.frontX").value_or(0), number("weighing.rearX").value_or(0),
                     number("weighing.front").value_or(0), number("weighing.rear").value_or(0)};
    return m;
}

void MassEditor::commit(TForm1& form1) {
    const Masses m = data();
    const bool nothing =
        m.components.empty() && !m.trim && m.ballast.empty() && !m.target && !m.weighing;
    std::optional<Masses> out;
    // Emptied fields give no masses only if there were none before. If masses had been loaded or
    // committed, an empty Masses is handed over instead.
    if (!nothing || loaded_) out = m;
    form1.setMasses(out);
    loaded_ = out;
}

// Compares by value: another model whose masses are equal does not count as a change.
bool MassEditor::outOfDate(const TForm1& form1) const {
    return form1.masses() != loaded_;
}

std::optional<EditorMessage> MassEditor::fault() const {
    for (const EditorField& f : fields_)
        if (!f.valid) return f.message;
    for (const EditorTable* t : {&components_, &ballast_})
        if (const EditorField* f = t->firstFault()) return f->message;
    return std::nullopt;
}

// Works on data(), not on what was committed, so uncommitted typing shows at once. An incomplete
// run is turned away before its geometry is read.
std::string MassEditor::resultText(const CalculationResults* results) const {
    if (!results || !results->complete) return tr(kMassesNeedRun);
    const Masses m = data();
    const std::optional<MassBalance> b = BalanceOf(m, BalanceGeometryOf(*results));
    if (!b) return tr(kMassesNeedEmptyModel);
    std::ostringstream out;
    PrintMasses(m, *b, out);
    return out.str();
}

} // namespace kalmora
