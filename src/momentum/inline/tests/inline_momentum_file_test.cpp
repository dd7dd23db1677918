/*
 * Checks the text form of an inline case and the hand-over to the linear momentum window, with all
 * bytes held in memory. Written turns a case into the bytes of a file; the tests take these apart
 * by line and slot or pass them through CaseReader into a second case. The transfer test solves
 * its case first, since InlineTransfer needs both the inputs and their result.
 */
#include "momentum/inline/inline_momentum_file.h"

#include <gtest/gtest.h>

#include <QtCore/QStringList>

#include "core/case_file.h"
#include "core/quantity.h"
#include "momentum/core/linear_momentum_transfer_file.h"
#include "momentum/inline/inline_momentum_model.h"
#include "momentum/inline/tests/inline_test_support.h"
#include "support/settings_presets.h"

namespace molvane::vim {
namespace {

using examples::MetricKgSettings;

// Print zones pad the values with runs of spaces; empty parts, if kept, would shift later values
// away from their slots.
QStringList Values(const QString& line) { return line.split(QLatin1Char(' '), Qt::SkipEmptyParts); }

QByteArray Written(const InlineCase& c) {
    CaseWriter w;
    WriteVimFile(w, c);
    return w.bytes();
}

TEST(InlineMomentumFile, NewCaseWritesBlankInputsAndZeroSpares) {
    InlineCase c;
    ResetVimCase(c);
    const QStringList lines = QString::fromUtf8(Written(c)).split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 2);  // the second line has no line end
    EXPECT_EQ(lines[0], " 2015 ");
    const QStringList v = Values(lines[1]);
    ASSERT_EQ(v.size(), VimSlots);
    for (int slot = 1; slot <= VimSlots; ++slot) {
        // Slots count from 1, the list from 0. Slots 6 to 15 are ten: the eight spares and the two
        // percentages.
        const bool zero = (slot >= 6 && slot <= 15);  // spare slots and the percentages
        EXPECT_EQ(v[slot - 1], zero ? "0" : "-99.9999") << slot;
    }
    // Print zones of 14 columns: the third value starts at column 29.
    EXPECT_EQ(lines[1].indexOf(QStringLiteral("-99.9999"), 20), 28);
}

TEST(InlineMomentumFile, CaseRoundTripsWithBlanksCellsAndSpares) {
    InlineCase c;
    ResetVimCase(c);
    // Fifteen significant digits have to survive the text, as the value read back is compared
    // without a tolerance.
    c.deltaV1 = 14.6666666666667;
    c.weight1 = 3000;
    c.restitution = .15;
    c.impactSpeed1 = 0.0;  // a typed 0 stays apart from a blank
    c.rangePercent = 10;
    c.intervalPercent = 5;
    c.cells[DeltaV1Row] = {10.0, 22.0, 5.0};
    // A blank interval beside a given minimum and maximum has to come back blank, not as 0.
    c.cells[RestitutionRow] = {.1, .5, Quantity()};
    c.spare = {1, 2, 3, 4, 5, 6, 7, -8.5};
    InlineCase back;
    back.weight2 = 99;  // whatever the window held: the file decides
    CaseReader r(Written(c));
    ReadVimFile(r, back);
    EXPECT_EQ(back.deltaV1, c.deltaV1);
    EXPECT_EQ(back.weight1, c.weight1);
    EXPECT_TRUE(back.weight2.blank());
    EXPECT_EQ(back.restitution, c.restitution);
    EXPECT_TRUE(back.impactSpeed1.given());
    EXPECT_EQ(back.rangePercent, c.rangePercent);
    EXPECT_EQ(back.intervalPercent, c.intervalPercent);
    for (int row = DeltaV1Row; row <= ImpactSpeed1Row; ++row) {
        EXPECT_EQ(back.cells[size_t(row)].minimum, c.cells[size_t(row)].minimum) << row;
        EXPECT_EQ(back.cells[size_t(row)].maximum, c.cells[size_t(row)].maximum) << row;
        EXPECT_EQ(back.cells[size_t(row)].interval, c.cells[size_t(row)].interval) << row;
    }
    EXPECT_EQ(back.spare, c.spare);
    // Writing the read case again covers what the checks above leave open, such as impactSpeed1,
    // tested there only as given and not for its value 0.
    EXPECT_EQ(Written(back), Written(c));
}

TEST(InlineMomentumFile, ShortOrBrokenFileReadsWhatItHas) {
    const struct {
        const char* name;
        QByteArray bytes;
        double deltaV1;
        bool weight1Given;
    } cases[] = {
        {"short", " 2015 \r\n 10 ", 10, true},
        {"a word in a slot", " 2015 \r\n 10 abc 3000 ", 10, true},
        {"marker only", " 2015 \r\n", 0, true},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        InlineCase c;
        // 55 plays the value held before reading; the marker-only file must replace it, giving 0.
        c.deltaV1 = 55;
        CaseReader r(k.bytes);
        ReadVimFile(r, c);
        EXPECT_EQ(c.deltaV1.or0(), k.deltaV1);
        EXPECT_EQ(c.weight1.given(), k.weight1Given);
        EXPECT_TRUE(c.cells[ImpactSpeed1Row].interval.given());  // a missing slot is 0
    }
}

// The transfer as the linear momentum window reads it: angles by the directions,
// speeds and weights in internal units whatever the display, the known V2 as the
// magnitude of Impact V2.
TEST(InlineMomentumFile, TransferCarriesTheSolvedCase) {
    const auto solved = [](double dv1, double w1, double w2, double e, double v1) {
        InlineCase c;
        ResetVimCase(c);
        c.deltaV1 = dv1;
        c.weight1 = w1;
        c.weight2 = w2;
        c.restitution = e;
        c.impactSpeed1 = v1;
        return std::pair{c, SolveInlineMomentum(c, test::FpsWithFpsSecondary())};
    };
    {
        // Vc = 10 x 6000 / 3000 = 20 and V2 = 20 - 30 = -10. The minus sign means vehicle 2 runs
        // ahead the same way, so its angle is 0 and the known speed 10.
        const auto [c, r] = solved(10, 3000, 3000, 0, 30);  // rear-end: V2 = -10
        const momentum::LinearMomentumTransferFile f = InlineTransfer(c, r);
        EXPECT_EQ(f.sender, "Vectors (Inline Momentum)");
        EXPECT_EQ(f.a2, 0);
        EXPECT_EQ(*f.a3, 0);
        EXPECT_DOUBLE_EQ(*f.v3, 20);
        EXPECT_DOUBLE_EQ(*f.v4, 20);
        EXPECT_EQ(*f.w1, 3000);
        EXPECT_DOUBLE_EQ(*f.knownV2, 10);
        // Written: the receiver's mph on lines 6 and 7, lb on 8 and 9, 10 on line 15.
        CaseWriter w;
        momentum::WriteTransferFile(w, f, test::FpsWithFpsSecondary());
        const QStringList lines = w.content().split(QStringLiteral("\r\n"));
        EXPECT_EQ(lines[2].trimmed(), "0");
        // 20 ft/s x 3600 / 5280 = 13.6363... mph; comparing seven characters leaves the number of
        // digits written open.
        EXPECT_EQ(lines[5].trimmed().left(7), "13.6363");
        EXPECT_EQ(lines[7].trimmed(), "3000");
        EXPECT_EQ(lines[14].trimmed(), "10");
    }
    {
        // V2 = 80 - 30 = 50, so the momenta are 90000 against 150000 and both vehicles move on
        // along 180.
        const auto [c, r] = solved(40, 3000, 3000, 0, 30);  // head-on, vehicle 2 the larger momentum
        const momentum::LinearMomentumTransferFile f = InlineTransfer(c, r);
        EXPECT_EQ(f.a2, 180);
        EXPECT_EQ(*f.a3, 180);
        EXPECT_EQ(*f.a4, 180);
        EXPECT_DOUBLE_EQ(*f.knownV2, 50);
    }
    {
        // Vc = 30 x 6000 / 3600 = 50 and V2 = 25: the momenta cancel while Vs = 10 asks for
        // separation, so v3 and v4 stay unset.
        const auto [c, r] = solved(30, 3000, 3000, .2, 25);  // no post-impact motion
        const momentum::LinearMomentumTransferFile f = InlineTransfer(c, r);
        EXPECT_FALSE(f.v3 || f.v4);
        EXPECT_TRUE(f.knownV2);
    }
    {
        const auto [c, r] = solved(30, 3000, 0, .2, 25);  // no solution
        const momentum::LinearMomentumTransferFile f = InlineTransfer(c, r);
        EXPECT_FALSE(f.v3 || f.v4 || f.knownV2);
        // The typed weight goes over even without a solution, as a present 0.
        EXPECT_EQ(*f.w2, 0);
    }
}

}  // namespace
}  // namespace molvane::vim
