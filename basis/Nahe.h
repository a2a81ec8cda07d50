#pragma once
// Test helper: compares extended values in long double (EXPECT_NEAR would round both to double)
// and reports both values and the distance with all their digits.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>

namespace basis {

inline ::testing::AssertionResult Nahe(long double ist, long double soll, long double tol) {
    const long double abstand = std::fabs(ist - soll);
    if (abstand <= tol) return ::testing::AssertionSuccess();
    std::ostringstream text;
    text.precision(std::numeric_limits<long double>::max_digits10);
    text << "got " << ist << ", want " << soll << ", off by " << abstand << " (tolerance " << tol << ")";
    return ::testing::AssertionFailure() << text.str();
}

// Units in the last place of extended precision, for results that must agree to the last bits.
inline long double Ulp(long double x) {
    return std::nextafter(std::fabs(x), std::numeric_limits<long double>::infinity()) - std::fabs(x);
}

}  // namespace basis
