#include "model/results.h"

#include <cstdint>
#include <cstdio>
#include <vector>

namespace kalmora {

InputsFingerprint::InputsFingerprint(const AircraftModel& model) {
    ModelTexts texts = ModelToTexts(model);
    texts[0].clear();  // model name
    texts[26].clear(); // airfoil name
    const auto add = [this](const std::string& text) {
        key_ += std::to_string(text.size());
        key_ += ':';
        key_ += text;
    };
    for (const std::string& t : texts) add(t);
    add(model.tailHeight.text);
    // The inputs out of the wing's plane and the fin, only where typed: a flat
    // model keeps the digest it always had.
    std::vector<const ModelNumber*> shape{&model.tailDihedral, &model.finArea, &model.finLever};
    for (const ModelSection& s : model.wing.sections) shape.push_back(&s.dihedral);
    bool typed = false;
    for (const ModelNumber* n : shape) typed = typed || !n->text.empty();
    if (typed)
        for (const ModelNumber* n : shape) add(n->text);
}

std::string InputsFingerprint::hex() const {
    // FNV-1a, 64 bit: a digest for people and scripts; equality uses the key.
    std::uint64_t h = 1469598103934665603ULL;
    for (unsigned char c : key_) {
        h ^= c;
        h *= 1099511628211ULL;
    }
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
    return buf;
}

const char* MethodKey(NeutralPointMethod method) {
    switch (method) {
    case NeutralPointMethod::Schenk:
        return "schenk";
    case NeutralPointMethod::Altenkirch:
        return "altenkirch";
    case NeutralPointMethod::Russow:
        return "russow";
    case NeutralPointMethod::FlyingWing:
        return "flyingWing";
    case NeutralPointMethod::VortexLattice:
        return "vortexLattice";
    }
    return "";
}

} // namespace kalmora
