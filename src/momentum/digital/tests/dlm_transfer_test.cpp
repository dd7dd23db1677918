/*
 * Checks the case that digital momentum hands to the linear momentum window, first as lines of
 * text and then as a request. One fixed case goes through the conversion and the file writer, so
 * layout, units and blanks are judged on the written text. The last test runs the request's own
 * writer and feeds its bytes to the receiver's reader, so a layout changed at one end alone shows
 * up here.
 */
#include "momentum/digital/dlm_transfer.h"

#include <gtest/gtest.h>

#include <QtCore/QStringList>
#include <limits>

#include "core/case_file.h"
#include "core/handover.h"
#include "core/handover_flags.h"
#include "core/settings.h"
#include "momentum/core/linear_momentum_transfer_file.h"

namespace molvane::dlm {
namespace {

// Speeds are in ft/s. Vehicles count from 1, so the 0 fills the slot before vehicle 1.
DigitalMomentumData TransferCase() {
    DigitalMomentumData d;
    d.AngleA1 = 12.34567, d.AngleA2 = 90, d.AngleA3 = 0.5, d.AngleA4 = -30.25;
    d.SpeedV3 = 44, d.SpeedV4 = 22;
    d.VehicleWeight = {0, 3000, 2000};
    return d;
}

QStringList TransferLines(const DigitalMomentumData& d) {
    Settings s = Settings::imperialDefaults();
    CaseWriter w;
    momentum::WriteTransferFile(w, TransferToLMFile(d), s);
    return w.content().split(QStringLiteral("\r\n"));
}

TEST(DlmTransferTest, FourteenLinesInTheLinearMomentumLayout) {
    const QStringList lines = TransferLines(TransferCase());
    ASSERT_EQ(lines.size(), 15);  // 14 lines, each ended
    EXPECT_EQ(lines[0], "Vozedev Arizevad");
    // Every digit goes over (the receiver shows what was solved).
    EXPECT_EQ(lines.mid(1, 4), (QStringList{" 12.34567 ", " 90 ", " .5 ", "-30.25 "}));
    EXPECT_EQ(lines[5].trimmed(), "30");  // 44 ft/s in mph
    // 22 * 3600 / 5280 = 15 mph.
    EXPECT_EQ(lines[6].trimmed(), "15");
    EXPECT_EQ(lines[7].trimmed(), "3000");
    EXPECT_EQ(lines[9].trimmed(), "0");
    EXPECT_EQ(lines.mid(10, 4), (QStringList{"None", "None", "None", "None"}));
}

TEST(DlmTransferTest, OnlyLoadedFilesAreNamed) {
    DigitalMomentumData d = TransferCase();
    // Slot 1 has a name but no loaded flag, so it goes over as None. The four file lines run spn
    // 1, spn 2, crs 1, crs 2.
    d.SpnFile = {"", "/cases/choice was cancelled.spn", "/cases/b.spn"};
    d.SpnLoaded = {false, false, true};
    d.CrsFile = {"", "", "/cases/b.crs"};
    d.SpeedV4 = std::numeric_limits<double>::infinity();
    const QStringList lines = TransferLines(d);
    EXPECT_EQ(lines.mid(10, 4), (QStringList{"None", "/cases/b.spn", "None", "/cases/b.crs"}));
    EXPECT_EQ(lines[6].trimmed(), "-99.9999");  // a speed that is not finite goes as a blank
}

TEST(DlmTransferTest, HandOverRequestForTheLinearMomentumWindow) {
    const HandOverRequest r = TransferToLMRequest(TransferCase(), Settings::imperialDefaults());
    EXPECT_EQ(r.receiverTag, "LMO");
    EXPECT_EQ(r.transferFileName, "360DLMTransfer.csv");
    EXPECT_EQ(r.receiverFlag, &HandoverFlags::TransferToLM);
    CaseWriter w;
    r.writeTransfer(w);
    const momentum::TransferReadResult back =
        momentum::ReadTransferFile(w.bytes(), {momentum::TransferSource::HandOver, false});
    ASSERT_TRUE(back.complete());
    // The case arrives as it was sent, every digit.
    EXPECT_EQ(*back.a1.value, 12.34567);
    // The reader gives ft/s again, though the file holds this speed in mph (44 to 30 and back).
    EXPECT_EQ(*back.v3.value, 44);
    EXPECT_EQ(*back.w2.value, 2000);
}

}  // namespace
}  // namespace molvane::dlm
