// The ".lsc" layout: what a saved case holds, what reads back, and short or foreign
// files.
#include "momentum/lowspeed/low_speed_file.h"

#include <gtest/gtest.h>

#include <QtCore/QStringList>

#include "core/case_file.h"
#include "momentum/lowspeed/tests/lsc_test_support.h"
#include "support/settings_presets.h"

namespace molvane::lsc {
namespace {

// Friction .5, dT .1, e .2, W1 3000 lb, W2 2500 lb, dV1 10 M/H and dV2 blank.
LowSpeedCase SavedCase() {
    LowSpeedCase c;
    c.friction = .5;
    c.deltaT = .1;
    c.restitution = .2;
    c.weight1 = 3000;
    c.weight2 = 2500;
    c.deltaV1 = test::Typed(10, molvane::test::MphWithFpsSecondary());
    return c;
}

TEST(LowSpeedFile, EightSlotsInPrintZonesOnTheSecondLine) {
    CaseWriter w;
    WriteLscFile(w, SavedCase());
    const QStringList lines = w.content().split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 2);  // no line end after the eighth number
    EXPECT_EQ(lines[0], " 2000 ");
    const QString& values = lines[1];
    EXPECT_EQ(values.split(u' ', Qt::SkipEmptyParts),
              QStringList({".5", ".1", ".2", "3000", "2500", "0", "14.6666666666667", "-99.9999"}));
    // Each number starts a 14-column zone (the long dV1 pushes the blank marker one
    // zone on).
    EXPECT_EQ(values.mid(14, 4), " .1 ");
    EXPECT_EQ(values.mid(70, 3), " 0 ");
    EXPECT_EQ(values.mid(84, 4), " 14.");
    EXPECT_TRUE(values.mid(112).startsWith("-99.9999 "));
}

TEST(LowSpeedFile, WhatIsSavedReadsBack) {
    LowSpeedCase c = SavedCase();
    c.speedV2 = -99.9999;  // the spare slot is a value, never a blank
    CaseWriter w;
    WriteLscFile(w, c);
    LowSpeedCase back;
    back.deltaV2 = 7.0;
    CaseReader r(w.bytes());
    ReadLscFile(r, back);
    EXPECT_EQ(back.friction, c.friction);
    EXPECT_EQ(back.weight2, c.weight2);
    EXPECT_NEAR(back.deltaV1.or0(), c.deltaV1.or0(), 1e-12);
    EXPECT_TRUE(back.deltaV2.blank());
    EXPECT_EQ(back.speedV2, -99.9999);
}

// Any marker is read past; a file that ends early keeps what the case held, blank
// included.
TEST(LowSpeedFile, ForeignMarkerAndShortFiles) {
    LowSpeedCase c;
    c.weight2 = 4000;
    CaseReader r(QStringLiteral("1999\r\n .3  .15  -99.9999  5000"));
    ReadLscFile(r, c);
    EXPECT_EQ(c.friction, Quantity(.3));
    EXPECT_EQ(c.deltaT, Quantity(.15));
    EXPECT_TRUE(c.restitution.blank());
    EXPECT_EQ(c.weight1, Quantity(5000.0));
    EXPECT_EQ(c.weight2, Quantity(4000.0));
    EXPECT_TRUE(c.deltaV1.blank());
    EXPECT_EQ(c.speedV2, 0);
}

}  // namespace
}  // namespace molvane::lsc
