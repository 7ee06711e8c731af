// The editor of the V-tail, the fin and the wing's dihedral: fields from the
// model, typed texts checked by the one number reader, texts back to the model.
#include "app/shape_editor.h"

#include "calc/number_text.h"

#include <cmath>

namespace kalmora {

namespace {

FieldKind kind(std::string key, std::string label, std::string unit, double min, double max) {
    return {std::move(key), std::move(label), std::move(unit), NumberRule{min, max, -1}};
}

// Blank text in these four counts as no value: type() stores it as valid without asking the number
// reader. The dihedral fields are left out, so their text goes to the reader even when blank.
bool optional(const EditorField& f) {
    return f.kind.key == kShapeFinArea || f.kind.key == kShapeFinLever ||
           f.kind.key == kShapeDesignHorizontal || f.kind.key == kShapeDesignVertical;
}

bool blank(const ModelNumber& n) {
    return n.text.find_first_not_of(' ') == std::string::npos;
}

} // namespace

std::string WingDihedralKey(int trapezoid) {
    return "wing.dihedral." + std::to_string(trapezoid);
}

ShapeEditor::ShapeEditor() {
    load(EmptyModel());
}

EditorField* ShapeEditor::find(std::string_view key) {
    for (EditorField& f : fields_)
        if (f.kind.key == key) return &f;
    return nullptr;
}

// The pointer leads into fields_, so the next load() makes it dangle; look the field up again
// afterwards.
const EditorField* ShapeEditor::field(std::string_view key) const {
    for (const EditorField& f : fields_)
        if (f.kind.key == key) return &f;
    return nullptr;
}

void ShapeEditor::load(const AircraftModel& model) {
    fields_.clear();
    wingSections_.clear();
    // A field starts valid and empty, and only non-empty text is run through the reader, so a
    // missing fin is no fault. The field is added whatever the reader says, which leaves a bad
    // model text for fault() to find.
    const auto add = [this](FieldKind k, const ModelNumber& n, bool zeroWhenEmpty) {
        EditorField f{std::move(k), {}, true, {}};
        const std::string text = zeroWhenEmpty && blank(n) ? std::string(1, '0') : n.text;
        if (!text.empty()) f.type(text, kBadShapeValue);
        fields_.push_back(std::move(f));
    };
    add(kind(kShapeTailDihedral, kTailDihedralField, "°", 0, 89), model.tailDihedral, true);
    add(kind(kShapeFinArea, kFinAreaField, "dm²", 0, 1e6), model.finArea, false);
    add(kind(kShapeFinLever, kFinLeverField, "mm", 0, 1e6), model.finLever, false);
    const std::vector<const ModelSection*> inUse = model.wing.sectionsInUse();
    // Trapezoid k lies between sections k-1 and k and takes its dihedral from section k, so the
    // first section gets no field. Three sections in use give wing.dihedral.1 and wing.dihedral.2.
    for (std::size_t i = 1; i < inUse.size(); ++i) {
        const int k = static_cast<int>(i);
        add(kind(WingDihedralKey(k), kWingTrapezoidDihedral, "°", -45, 45), inUse[i]->dihedral,
            true);
        // The caption names the trapezoid.
        fields_.back().kind.label = "V-Form Trapez " + std::to_string(k) + " (°)";
        // Entry k-1 belongs to key k; commit() relies on this order.
        wingSections_.push_back({inUse[i]->role, inUse[i]->kink});
    }
    // The wanted areas have no place in the model, so each load() empties them.
    add(kind(kShapeDesignHorizontal, kDesignHorizontalField, "dm²", 0, 1e6), {}, false);
    add(kind(kShapeDesignVertical, kDesignVerticalField, "dm²", 0, 1e6), {}, false);
}

bool ShapeEditor::type(std::string_view key, std::string text) {
    EditorField* f = find(key);
    if (!f) return false;
    if (optional(*f) && text.find_first_not_of(' ') == std::string::npos) {
        *f = EditorField{f->kind, std::move(text), true, {}};
        return true;
    }
    return f->type(std::move(text), kBadShapeValue);
}

std::optional<EditorMessage> ShapeEditor::fault() const {
    // rfind with position 0 is a prefix test: a bad wanted area does not stop commit().
    for (const EditorField& f : fields_)
        if (!f.valid && f.kind.key.rfind("design.", 0) != 0) return f.message;
    return std::nullopt;
}

// All or nothing: with one faulty field the model stays untouched, and the caller is not told.
void ShapeEditor::commit(AircraftModel& model) const {
    if (fault()) return;
    // The text as the field keeps it: a number out of its range is kept at
    // the range's end, as the field shows it.
    const auto text = [this](std::string_view key) {
        const EditorField* f = field(key);
        if (!f || f->text.find_first_not_of(' ') == std::string::npos) return std::string();
        // Reading the text again is possible because fault() has already ruled out unreadable
        // fields. A tail angle typed as 95 parses to 95 while value() gives 89, so the text for 89
        // is written; 35.50 equals its value and keeps its typed form.
        const double typed = *ParseTypedDecimal(f->text);
        return typed == *f->value() ? f->text : f->kind.rule.text(*f->value());
    };
    model.tailDihedral.text = text(kShapeTailDihedral);
    model.finArea.text = text(kShapeFinArea);
    model.finLever.text = text(kShapeFinLever);
    // Sections are matched by role and kink, so those not in use at load() keep their dihedral.
    for (std::size_t i = 0; i < wingSections_.size(); ++i)
        for (ModelSection& s : model.wing.sections)
            if (s.role == wingSections_[i].first && s.kink == wingSections_[i].second)
                s.dihedral.text = text(WingDihedralKey(static_cast<int>(i + 1)));
}

std::optional<VTailDesign> ShapeEditor::design() const {
    const EditorField *h = field(kShapeDesignHorizontal), *v = field(kShapeDesignVertical);
    if (!h || !v || !h->valid || !v->valid) return std::nullopt;
    const auto sh = h->value(), sv = v->value();
    // A vertical area of 0 passes; the horizontal one has to be above 0.
    if (!sh || !sv || !(*sh > 0)) return std::nullopt;
    return DesignVTail(*sh, *sv);
}

bool ShapeEditor::applyDesign() {
    const auto d = design();
    if (!d) return false;
    const EditorField* f = field(kShapeTailDihedral);
    // Rounds to a tenth of a degree: 35.26 becomes 352.6, then 353, then 35.3. Going through
    // type() applies the field's own checks, and the model changes only at the next commit().
    return type(kShapeTailDihedral, f->kind.rule.text(std::round(d->dihedralDeg * 10) / 10));
}

} // namespace kalmora
