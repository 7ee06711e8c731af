/*
 * Moves an aircraft model between its typed form and the thirty texts of a model file, and checks
 * and loads its numbers for the calculation. One walk over a surface's sections serves both
 * directions, so reading and writing share a single line table and copy texts unconverted.
 * FirstMalformedNumber reports text that LoadRibs would otherwise cut to its readable beginning.
 * The line table and the row checks rely on the section order EmptyModel sets up: root, tip, then
 * the kinks in rising order.
 */
#include "model/model.h"

#include "calc/checked.h"
#include "calc/number_text.h"
#include "model/geometry.h"
#include "platform/grid_layout.h"

#include <algorithm>
#include <exception>

namespace kalmora {

float ModelNumber::value() const {
    return f32(ParseDecimal(text));
}

bool ModelNumber::wellFormed() const {
    return IsWellFormedDecimal(text);
}

std::optional<int> ModelSurface::trapezoidCount() const {
    try {
        return ParseInteger(trapezoids.text);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::vector<const ModelSection*> ModelSurface::sectionsInUse() const {
    // std::clamp needs an upper bound no lower than its lower one, hence the inner max for a
    // surface whose maximum is still 0. With a maximum of 4, "7" gives 4, "0" gives 1, and a text
    // that is no integer gives 1.
    const int n = std::clamp(trapezoidCount().value_or(1), 1, std::max(maxTrapezoids, 1));
    std::vector<const ModelSection*> out;
    const auto find = [this](SectionRole role, int kink) -> const ModelSection* {
        for (const ModelSection& s : sections)
            if (s.role == role && s.kink == kink) return &s;
        return nullptr;
    };
    // A count of 3 gives root, kink 1, kink 2, tip. The pointers lead into `sections` and must not
    // outlive it or a change of its size.
    if (const ModelSection* root = find(SectionRole::Root, 0)) out.push_back(root);
    for (int k = 1; k < n; ++k)
        if (const ModelSection* kink = find(SectionRole::Kink, k)) out.push_back(kink);
    if (const ModelSection* tip = find(SectionRole::Tip, 0)) out.push_back(tip);
    return out;
}

namespace {

ModelSurface emptySurface(int maxTrapezoids) {
    ModelSurface s;
    s.maxTrapezoids = maxTrapezoids;
    // Other code here relies on this order: eachSurfaceText passes over index 0 for the spans, and
    // the row check takes the first entries of the list.
    s.sections.push_back({SectionRole::Root, 0, {}, {}, {}, {}});
    s.sections.push_back({SectionRole::Tip, 0, {}, {}, {}, {}});
    for (int k = 1; k < maxTrapezoids; ++k)
        s.sections.push_back({SectionRole::Kink, k, {}, {}, {}, {}});
    return s;
}

// Where each surface's texts stand in the file: the count, then the spans of
// tip and kinks, the chords and the sweeps of root, tip and kinks (the order of
// the sections).
struct SurfaceLines {
    int count, spans, chords, sweeps;
};
// The blocks follow each other without a gap. Five wing sections take spans 2 to 5, chords 6 to 10
// and sweeps 11 to 15; three tail sections take spans 17 and 18, chords 19 to 21 and sweeps 22 to
// 24.
constexpr SurfaceLines kWingLines{1, 2, 6, 11};
constexpr SurfaceLines kTailLines{16, 17, 19, 22};
constexpr int kNameLine = 0, kDistanceLine = 25, kAirfoilLine = 26, kCm0Line = 27, kA0Line = 28,
              kWeightLine = 29;

template <typename Texts, typename Surface, typename Each>
void eachSurfaceText(Texts& texts, Surface& surface, SurfaceLines lines, Each each) {
    const auto at = [&](int line) -> auto& {
        return texts[static_cast<std::size_t>(line)];
    };
    each(at(lines.count), surface.trapezoids);
    const int n = static_cast<int>(surface.sections.size());
    for (int i = 1; i < n; ++i)
        each(at(lines.spans + i - 1), surface.sections[std::size_t(i)].span);
    for (int i = 0; i < n; ++i) {
        each(at(lines.chords + i), surface.sections[std::size_t(i)].chord);
        each(at(lines.sweeps + i), surface.sections[std::size_t(i)].sweep);
    }
}

} // namespace

AircraftModel EmptyModel() {
    AircraftModel m;
    m.wing = emptySurface(kWingMaxTrapezoids);
    m.tail = emptySurface(kTailMaxTrapezoids);
    return m;
}

AircraftModel ModelFromTexts(const ModelTexts& texts) {
    AircraftModel m = EmptyModel();
    const auto read = [](const std::string& text, ModelNumber& n) { n.text = text; };
    eachSurfaceText(texts, m.wing, kWingLines, read);
    eachSurfaceText(texts, m.tail, kTailLines, read);
    m.name = texts[kNameLine];
    m.tailDistance.text = texts[kDistanceLine];
    m.airfoil.name = texts[kAirfoilLine];
    m.airfoil.cm0.text = texts[kCm0Line];
    m.airfoil.a0.text = texts[kA0Line];
    m.weight.text = texts[kWeightLine];
    return m;
}

ModelTexts ModelToTexts(const AircraftModel& model) {
    ModelTexts texts;
    const auto write = [](std::string& text, const ModelNumber& n) { text = n.text; };
    eachSurfaceText(texts, model.wing, kWingLines, write);
    eachSurfaceText(texts, model.tail, kTailLines, write);
    texts[kNameLine] = model.name;
    texts[kDistanceLine] = model.tailDistance.text;
    texts[kAirfoilLine] = model.airfoil.name;
    texts[kCm0Line] = model.airfoil.cm0.text;
    texts[kA0Line] = model.airfoil.a0.text;
    texts[kWeightLine] = model.weight.text;
    return texts;
}

bool IsZeroOrEmpty(const ModelNumber& n) {
    // The form is tested first because ParseDecimal takes the number a text begins with: "0x"
    // would otherwise pass for 0.
    return n.wellFormed() && ParseDecimal(n.text) == 0;
}

bool HasDihedral(const AircraftModel& model) {
    for (const ModelSection& s : model.wing.sections)
        if (!IsZeroOrEmpty(s.dihedral)) return true;
    return !IsZeroOrEmpty(model.tailDihedral);
}

void CopyOutOfPlaneInputs(const AircraftModel& from, AircraftModel& to) {
    to.tailDihedral = from.tailDihedral;
    to.finArea = from.finArea;
    to.finLever = from.finLever;
    for (ModelSection& s : to.wing.sections) {
        // Cleared first, so a section without a counterpart in `from` ends up empty. The two
        // models must be different objects, or this would wipe the source.
        s.dihedral = {};
        for (const ModelSection& f : from.wing.sections)
            if (f.role == s.role && f.kink == s.kink) s.dihedral = f.dihedral;
    }
}

bool FitsModelFile(const AircraftModel& model) {
    // The tail height, the dihedral and the fin have no line: only their
    // defaults (empty or zero) go without loss.
    return IsZeroOrEmpty(model.tailHeight) && !HasDihedral(model) && model.finArea.text.empty() &&
           model.finLever.text.empty() &&
           model.wing.sections.size() == std::size_t(kWingMaxTrapezoids + 1) &&
           model.tail.sections.size() == std::size_t(kTailMaxTrapezoids + 1);
}

void LoadRibs(const ModelSurface& surface, Planform& p) {
    p.ribSpan.fill(0);
    p.ribChord.fill(0);
    p.ribSweep.fill(0);
    constexpr int kTipSlot = 4;
    for (const ModelSection& s : surface.sections) {
        if (s.role == SectionRole::Root) {
            // The root stands at span 0 and defines sweep 0: only its chord is read.
            p.ribChord[0] = s.chord.value();
            continue;
        }
        // The tip goes to slot 4 however few kinks there are: a tail with one kink fills slots 0,
        // 1 and 4 and leaves 2 and 3 at zero. A kink number beyond the table is passed over.
        const auto slot = static_cast<std::size_t>(s.role == SectionRole::Tip ? kTipSlot : s.kink);
        if (slot >= p.ribSpan.size()) continue;
        p.ribSpan[slot] = s.span.value();
        p.ribChord[slot] = s.chord.value();
        p.ribSweep[slot] = s.sweep.value();
    }
}

std::optional<MalformedNumber> FirstMalformedPlanformNumber(const AircraftModel& model) {
    const auto checkRibs = [](const ModelSurface& surface,
                              const char* name) -> std::optional<MalformedNumber> {
        // Only the rows in use, in the grid's order (root, tip, kinks).
        const int count =
            std::clamp(surface.trapezoidCount().value_or(1), 1, surface.maxTrapezoids);
        // Root and tip are stored first, so the first count + 1 entries are the ones in use: a
        // count of 2 checks root, tip and kink 1.
        const int rows = std::min<int>(count + 1, static_cast<int>(surface.sections.size()));
        for (int i = 0; i < rows; ++i) {
            const ModelSection& s = surface.sections[std::size_t(i)];
            const int row = rib_grid::kRootRow + i;
            const std::pair<const ModelNumber*, const char*> cells[] = {
                {&s.span, kSpanField}, {&s.chord, kChordField}, {&s.sweep, kSweepField}};
            for (const auto& [number, column] : cells) {
                if (s.role == SectionRole::Root && number == &s.span) continue; // "-----"
                if (!number->wellFormed())
                    return MalformedNumber{{name, RibRowName(row), column}, number->text};
            }
        }
        return std::nullopt;
    };
    if (auto m = checkRibs(model.wing, kWingField)) return m;
    const std::vector<const ModelSection*> inUse = model.wing.sectionsInUse();
    // Index 0 is the root, which has no dihedral. This list runs root to tip while the row names
    // put the tip second, so the row follows from the role: tip 2, kink 1 row 3.
    for (std::size_t i = 1; i < inUse.size(); ++i)
        if (!inUse[i]->dihedral.wellFormed())
            return MalformedNumber{
                {kWingField,
                 RibRowName(inUse[i]->role == SectionRole::Tip ? 2 : inUse[i]->kink + 2),
                 kDihedralField},
                inUse[i]->dihedral.text};
    if (!model.tailDistance.wellFormed())
        return MalformedNumber{{kTailDistanceField}, model.tailDistance.text};
    // Parsed only once its form is known to be good, so "5x" is reported and not taken as 5. An
    // empty distance counts as 0 and leaves the tail's inputs unchecked.
    if (ParseDecimal(model.tailDistance.text) <= 0) return std::nullopt; // a flying wing
    if (!model.tailHeight.wellFormed())
        return MalformedNumber{{kTailHeightField}, model.tailHeight.text};
    if (!model.tailDihedral.wellFormed())
        return MalformedNumber{{kTailDihedralField}, model.tailDihedral.text};
    return checkRibs(model.tail, kTailField);
}

std::optional<MalformedNumber> FirstMalformedNumber(const AircraftModel& model) {
    if (auto m = FirstMalformedPlanformNumber(model)) return m;
    if (ParseDecimal(model.tailDistance.text) <= 0) return std::nullopt; // a flying wing
    const std::pair<const ModelNumber*, const char*> fields[] = {{&model.airfoil.cm0, kCm0Field},
                                                                 {&model.airfoil.a0, kA0Field},
                                                                 {&model.weight, kWeightField},
                                                                 {&model.finArea, kFinAreaField},
                                                                 {&model.finLever, kFinLeverField}};
    for (const auto& [number, name] : fields)
        if (!number->wellFormed()) return MalformedNumber{{name}, number->text};
    return std::nullopt;
}

} // namespace kalmora
