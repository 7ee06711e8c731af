#include "model/results.h"

#include <cstdint>
#include <cstdio>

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
