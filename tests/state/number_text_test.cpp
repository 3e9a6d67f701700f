/*
 * Checks number formatting as exact strings: plain floats, whole numbers and percentages, with
 * halves, negative values and values that are not finite.
 */
#include <gtest/gtest.h>

#include <limits>

#include "state/NumberText.h"

TEST(NumberText, PlainFloatsHaveNoTrailingZeros) {
    struct Case {
        float value;
        const char* text;
    };
    // Negative zero loses its sign, and NaN reads as "0".
    for (const Case& c : {Case{120.f, "120"}, Case{300.f, "300"}, Case{0.5f, "0.5"}, Case{-2.25f, "-2.25"},
                          Case{0.1f, "0.1"}, Case{-0.f, "0"}, Case{std::numeric_limits<float>::quiet_NaN(), "0"}})
        EXPECT_EQ(number_text::plain(c.value), c.text) << c.value;
}

TEST(NumberText, WholeNumbersRoundHalvesAwayFromZeroAndPercentagesToo) {
    struct Case {
        double value;
        const char* f0;
        const char* p0;
    };
    // The percentage is rounded after scaling by 100: 0.005 becomes 0.5 and so "1 %", while as a
    // whole number it is "0".
    for (const Case& c :
         {Case{0.5, "1", "50 %"}, Case{2.5, "3", "250 %"}, Case{-2.5, "-3", "-250 %"}, Case{59.4, "59", "5940 %"},
          Case{1.0, "1", "100 %"}, Case{0.004, "0", "0 %"}, Case{0.005, "0", "1 %"}, Case{-0.2, "0", "-20 %"},
          Case{std::numeric_limits<double>::infinity(), "0", "0 %"}}) {
        EXPECT_EQ(number_text::f0(c.value), c.f0) << c.value;
        EXPECT_EQ(number_text::p0(c.value), c.p0) << c.value;
    }
}
