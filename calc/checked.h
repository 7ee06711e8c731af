#pragma once
// Explicit floating-point semantics of the calculation:
//  - model quantities are stored as float32 (f32), rounding once per store;
//  - a formula is evaluated in double on the stored values;
//  - division by zero, invalid operations (0/0, sqrt of a negative) and overflow
//    raise an ArithmeticError instead of producing inf or NaN.
#include "calc/errors.h"

#include <cmath>
#include <limits>

namespace kalmora {

// A double that a formula produced must be finite: inf means an overflow, NaN an
// invalid operation somewhere inside the formula.
inline double checked(double v) {
    if (std::isnan(v)) throw ArithmeticError(kInvalidOperation);
    if (std::isinf(v)) throw ArithmeticError(kOverflow);
    return v;
}

inline long double checked(long double v) {
    if (std::isnan(v)) throw ArithmeticError(kInvalidOperation);
    if (std::isinf(v)) throw ArithmeticError(kOverflow);
    return v;
}

// Store into a float32: rounds to nearest and raises on overflow.
inline float f32(double v) {
    checked(v);
    const float f = static_cast<float>(v);
    if (std::isinf(f)) throw ArithmeticError(kOverflow);
    return f;
}

// a / b with the faults of the floating-point unit raised as errors.
inline double div(double a, double b) {
    if (b == 0.0) {
        if (a == 0.0 || std::isnan(a)) throw ArithmeticError(kInvalidOperation);
        throw ArithmeticError(kDivisionByZero);
    }
    return checked(a / b);
}

inline long double div(long double a, long double b) {
    if (b == 0.0L) {
        if (a == 0.0L || std::isnan(a)) throw ArithmeticError(kInvalidOperation);
        throw ArithmeticError(kDivisionByZero);
    }
    return checked(a / b);
}

inline double sqrtChecked(double v) {
    if (v < 0.0 || std::isnan(v)) throw ArithmeticError(kInvalidOperation);
    return std::sqrt(v);
}

} // namespace kalmora
