// Any text through the number conversions: no crash, no undefined behaviour,
// and the documented results (FormatFixed round trip within its decimals).
#include "calc/checked.h"
#include "calc/errors.h"
#include "calc/number_text.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const double d = kalmora::ParseDecimal(text);
    if (std::isnan(d)) std::abort(); // never NaN
    try {
        (void)kalmora::ParseInteger(text);
    } catch (const kalmora::ConversionError&) {
    }
    if (std::isfinite(d)) {
        const int decimals = size > 0 ? data[0] % 6 : 2;
        const std::string s = kalmora::FormatFixed(d, 6, decimals);
        if (s.size() < 6) std::abort();
        const double back = kalmora::ParseDecimal(s);
        const double tolerance = 0.5 * std::pow(10.0, -decimals) + std::fabs(d) * 1e-15;
        if (std::fabs(back - d) > tolerance * 1.0000001) std::abort();
        try {
            (void)kalmora::f32(d);
        } catch (const kalmora::ArithmeticError&) {
            if (std::fabs(d) < 3.4e38) std::abort();
        }
    }
    return 0;
}
