#include "state/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace number_text {
namespace {

/// A finite value rounded half away from zero, kept inside what a long long holds.
long long whole(double value) {
    if (!std::isfinite(value)) return 0;
    constexpr double kLimit = 9.0e18;
    return static_cast<long long>(std::round(std::clamp(value, -kLimit, kLimit)));
}

}  // namespace

std::string plain(float value) {
    if (!std::isfinite(value)) return "0";
    if (value == 0.f) return "0";  // no "-0"
    char buf[32];
    const auto [end, error] = std::to_chars(buf, buf + sizeof buf, value);
    if (error != std::errc{}) return "0";
    return std::string(buf, end);
}

std::string f0(double value) {
    const long long n = whole(value);
    return std::to_string(n == 0 ? 0 : n);
}

std::string p0(double value) {
    return f0(value * 100.0) + " %";
}

}  // namespace number_text
