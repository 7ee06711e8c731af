#pragma once
// The German message of the error a piece of code raises.
#include "calc/errors.h"

#include <functional>
#include <string>

namespace kalmora::testing {

// The message of the KalmoraError `f` raises; empty when it raises none.
inline std::string messageOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const KalmoraError& e) {
        return e.what();
    }
    return "";
}

} // namespace kalmora::testing
