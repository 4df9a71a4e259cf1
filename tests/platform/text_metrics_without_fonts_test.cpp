#include "platform/canvas.h"
#include "platform/text_metrics.h"

#include <gtest/gtest.h>

#include <stdexcept>

// This program runs without a QGuiApplication: there are no fonts, and measuring must say so
// rather than give every text box a size of nothing.
TEST(TextMetricsWithoutFonts, MeasuringFailsLoudly) { EXPECT_THROW(MeasureText(TFont{}, "x+1"), std::logic_error); }
