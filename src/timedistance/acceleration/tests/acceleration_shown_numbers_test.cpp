// What the acceleration window shows for what a user types: each case is typed into
// a fresh window with real clicks and keys, and every text the window then shows
// (the eleven outputs, the two messages and the six formula lines) must read as the
// case's row gives it.
#include <QtWidgets/QLabel>
#include <vector>

#include "core/current_settings.h"
#include "support/key_typing.h"
#include "support/molvane_test.h"
#include "support/open_window.h"
#include "support/settings_presets.h"
#include "timedistance/acceleration/acceleration_window.h"

namespace molvane::tda {
namespace {

// One row of the test: the settings to open under, the keystrokes in order, and the full text
// expected afterwards.
struct ShownCase {
    // The same number can mean different things under each name: 6.44 typed into the factor input
    // under "rate" shows a factor of .2, where the "f/s" rows type the factor itself.
    const char* settings;  // see test::UnitSettings
    // A list and not a map, because order and repetition matter: one row types 2 into the time,
    // empties it with "\b" and then gives a distance.
    std::vector<std::pair<int, const char*>> typed;
    // Nineteen texts with eighteen bars between them. An unsolved case starts with eleven bars for
    // the empty outputs, then the count message, and has "Basic Formula" as its first formula line
    // with the other five empty. Long rows are split into adjacent literals that the compiler
    // joins, so a break may fall inside a text and the spaces at its ends count.
    const char* shown;  // outputs 1..11 | count and speed messages | formula lines
};

// Reads the labels themselves and not the solver's result, so formatting, units and clearing are
// tested along with the arithmetic.
QString ShownTexts(frmTDAcc& w) {
    QStringList t;
    // The outputs run factor, acceleration twice, distance, distance from rest, time, time from
    // rest, initial speed twice, final speed twice. A pair gives the primary unit first and then
    // the secondary, as in 25 M/H followed by 36.6666 f/s.
    for (int i = 1; i <= 11; ++i) t << w.Dataout(i)->text();
    // These are the twelfth and thirteenth texts. A speed conflict alone therefore has twelve bars
    // in front of its message, a count message eleven.
    t << w.Label0(2)->text() << w.Label0(3)->text();
    // The first block comes whole before the second, each in the order symbols, numbers put in,
    // numbers partly worked out.
    for (int i = 1; i <= 3; ++i) t << w.LabelF1(i)->text();
    for (int i = 1; i <= 3; ++i) t << w.LabelF2(i)->text();
    // An empty label still takes its place between two bars, so a text that appears in another
    // label shows up as a difference.
    return t.join(u'|');
}

// Adds nothing to the base fixture; it gives these tests a suite name of their own.
class AccelerationShownNumbersTest : public test::MolvaneTest {};

TEST_F(AccelerationShownNumbersTest, TypedInputsShowTheseOutputs) {
    // Inputs: 1 factor, 5 distance, 6 time, 7 initial and 8 final speed; "\b" empties.
    const ShownCase cases[] = {
        {"f/s",
         {{1, ".3"}, {7, "10"}, {6, "2"}},
         ".3| 9.66  f/s/s| 9.66  f/s/s| 39.32  ft| 44.4959  ft| 2  seconds| 3.0351  seconds| 10  f/s| 10  f/s| 29.32  "
         "f/s| 29.32  f/s|||D = Vi * T + fa * g * T^2 / 2|D = 10*2+.3*32.2*2^2/2|39.32 = 10*2+.3*32.2*4/2|Vf = Vi + T "
         "* fa * g|Vf = 10+2*.3*32.2|29.32 = 10+2*9.66"},
        {"f/s", {{1, ".3"}, {5, "100"}}, "|||||||||||Increase by 1||Basic Formula|||||"},
        {"f/s",
         {{1, ".25"}, {5, "66.225"}, {6, "3"}},
         ".25| 8.05  f/s/s| 8.05  f/s/s| 66.225  ft| 72.4361  ft| 3  seconds| 4.2422  seconds| 10  f/s| 10  f/s| 34.15 "
         " f/s| 34.15  f/s|||Vi = D/T - T * fa * g/2|Vi = 66.225/3-3*.25*32.2/2|10 = 22.075-3*8.05/2|Vf = Vi + T * fa "
         "* g|Vf = 10+3*.25*32.2|34.15 = 10+3*8.05"},
        {"f/s",
         {{1, ".25"}, {5, "100"}, {8, "60"}},
         ".25| 8.05  f/s/s| 8.05  f/s/s| 100  ft| 223.6024  ft| 1.9118  seconds| 7.4534  seconds| 44.6094  f/s| "
         "44.6094  f/s| 60  f/s| 60  f/s|||T = (Sqr(Vi^2 + fa * g * 2 * D) - Vi) / (fa * g)|T = "
         "(Sqr(44.6094^2+.25*32.2*2*100)-44.6094)/(.25*32.2)|1.9118 = "
         "(Sqr(1989.9985+.25*32.2*2*100)-44.6094)/(.25*32.2)|Vi = Sqr(Vf^2 - D * fa * g * 2)|Vi = "
         "Sqr(60^2-100*.25*32.2*2)|44.6094 = Sqr(3600-100*.25*64.4)"},
        // A case that admits no acceleration says why.
        {"f/s",
         {{1, ".5"}, {5, "100"}, {8, "20"}},
         "|||||||||||Speed (Final): Gives no possible result||Basic Formula|||||"},
        {"f/s",
         {{1, ".25"}, {7, "10"}, {8, "34.15"}},
         ".25| 8.05  f/s/s| 8.05  f/s/s| 66.225  ft| 72.4361  ft| 3  seconds| 4.2422  seconds| 10  f/s| 10  f/s| 34.15 "
         " f/s| 34.15  f/s|||D = Vi * T + fa * g * T^2 / 2|D = 10*3+.25*32.2*3^2/2|66.225 = 10*3+.25*32.2*9/2|T = (Vf "
         "- Vi) / (fa * g)|T = (34.15-10)/(.25*32.2)|3 = (24.15)/(8.05)"},
        {"f/s",
         {{1, ".2"}, {6, "2"}, {7, "0"}},
         ".2| 6.44  f/s/s| 6.44  f/s/s| 12.88  ft| 12.88  ft| 2  seconds| 2  seconds| 0  f/s| 0  f/s| 12.88  f/s| "
         "12.88  f/s|||D = Vi * T + fa * g * T^2 / 2|D = 0*2+.2*32.2*2^2/2|12.88 = 0*2+.2*32.2*4/2|Vf = Vi + T * fa * "
         "g|Vf = 0+2*.2*32.2|12.88 = 0+2*6.44"},
        {"f/s", {{1, ".3"}, {7, "30"}, {8, "20"}}, "||||||||||||ERROR: Speed 1 >= Speed 2|Basic Formula|||||"},
        {"f/s",
         {{1, ".3"}, {5, "100"}, {6, "2"}, {7, "10"}, {8, "40"}},
         "|||||||||||Speed (Final): Too many values given: Decrease by 2||Basic Formula|||||"},
        {"f/s",
         {{1, ".3"}, {7, "10"}, {6, "2"}, {6, "\b"}, {5, "50"}},
         ".3| 9.66  f/s/s| 9.66  f/s/s| 50  ft| 55.1759  ft| 2.3446  seconds| 3.3798  seconds| 10  f/s| 10  f/s| "
         "32.6496  f/s| 32.6496  f/s|||T = (Sqr(Vi^2 + fa * g * 2 * D) - Vi) / (fa * g)|T = "
         "(Sqr(10^2+.3*32.2*2*50)-10)/(.3*32.2)|2.3446 = (Sqr(100+.3*32.2*2*50)-10)/(.3*32.2)|Vf = Sqr(Vi^2 + D * fa * "
         "g * 2)|Vf = Sqr(10^2+50*.3*32.2*2)|32.6496 = Sqr(100+50*19.32)"},
        // The count line says which input keeps the case from results (a word that is
        // no number, a final speed of 0 on the way to "-", a distance whose results
        // cannot be shown, a factor below 0), not merely the count.
        {"f/s", {{1, ".3"}, {7, "10"}, {6, "abc"}}, "|||||||||||Time: Not a number||Basic Formula|||||"},
        {"f/s",
         {{1, ".3"}, {7, "10"}, {6, "2"}, {8, "-"}},
         "|||||||||||Speed (Final): Must be above 0|ERROR: Speed 1 >= Speed 2|Basic Formula|||||"},
        {"f/s",
         {{1, ".3"}, {7, "10"}, {5, "1e308"}},
         "|||||||||||Distance: Gives no possible result||Basic Formula|||||"},
        // A factor below 0 slows the vehicle: over 2 s from 10 f/s it passes its stop.
        {"f/s",
         {{1, "-.3"}, {7, "10"}, {6, "2"}},
         "-.3|-9.66  f/s/s|-9.66  f/s/s| .68  ft|-4.4959  ft| 2  seconds| .9648  seconds| 10  f/s| 10  f/s|-9.32  "
         "f/s|-9.32  f/s|||D = Vi * T + fa * g * T^2 / 2|D = 10*2+-.3*32.2*2^2/2|.68 = 10*2+-.3*32.2*4/2|Vf = Vi + T * "
         "fa * g|Vf = 10+2*-.3*32.2|-9.32 = 10+2*-9.66"},
        {"f/s", {{1, "0"}, {7, "10"}, {6, "2"}}, "|||||||||||Acceleration: Must not be 0||Basic Formula|||||"},
        {"M/H",
         {{1, ".3"}, {7, "25"}, {8, "40"}},
         ".3| 6.5863  M/H/s| 9.66  f/s/s| 108.5576  ft| 178.1458  ft| 2.2774  seconds| 6.0731  seconds| 25  M/H| "
         "36.6666  f/s| 40  M/H| 58.6666  f/s|||D = Vi * T + fa * g * T^2 / 2|D = "
         "36.6666*2.2774+.3*32.2*2.2774^2/2|108.5576 = 36.6666*2.2774+.3*32.2*5.1865/2|T = (Vf - Vi) / (fa * g)|T = "
         "(58.6666-36.6666)/(.3*32.2)|2.2774 = (22)/(9.66)"},
        {"M/H",
         {{1, ".35"}, {6, "10.6477"}, {7, "0"}},
         ".35| 7.684  M/H/s| 11.27  f/s/s| 638.8597  ft| 638.8597  ft| 10.6477  seconds| 10.6477  seconds| 0  M/H| 0  "
         "f/s| 81.8178  M/H| 119.9995  f/s|||D = Vi * T + fa * g * T^2 / 2|D = 0*10.6477+.35*32.2*10.6477^2/2|638.8597 "
         "= 0*10.6477+.35*32.2*113.3735/2|Vf = Vi + T * fa * g|Vf = 0+10.6477*.35*32.2|119.9995 = 0+10.6477*11.27"},
        {"metric",
         {{1, ".3"}, {7, "40"}, {5, "50"}},
         ".3| 10.5948  K/H/s| 2.943  m/s/s| 50  m| 70.9746  m| 3.1695  seconds| 6.9449  seconds| 40  K/H| 11.1111  "
         "m/s| 73.5807  K/H| 20.439  m/s|||T = (Sqr(Vi^2 + fa * g * 2 * D) - Vi) / (fa * g)|T = "
         "(Sqr(11.1111^2+.3*9.81*2*50)-11.1111)/(.3*9.81)|3.1695 = (Sqr(123.4565+.3*9.81*2*50)-11.1111)/(.3*9.81)|Vf = "
         "Sqr(Vi^2 + D * fa * g * 2)|Vf = Sqr(11.1111^2+50*.3*9.81*2)|20.439 = Sqr(123.4565+50*5.886)"},
        {"rate",
         {{1, "6.44"}, {6, "2"}, {7, "0"}},
         ".2| 6.44  f/s/s| 6.44  f/s/s| 12.88  ft| 12.88  ft| 2  seconds| 2  seconds| 0  f/s| 0  f/s| 12.88  f/s| "
         "12.88  f/s|||D = Vi * T + fa * g * T^2 / 2|D = 0*2+.2*32.2*2^2/2|12.88 = 0*2+.2*32.2*4/2|Vf = Vi + T * fa * "
         "g|Vf = 0+2*.2*32.2|12.88 = 0+2*6.44"},
        {"2 decimals",
         {{1, ".5"}, {7, "10"}, {8, "29.877"}},
         ".5| 16.1  f/s/s| 16.1  f/s/s| 24.61  ft| 27.72  ft| 1.23  seconds| 1.85  seconds| 10  f/s| 10  f/s| 29.87  "
         "f/s| 29.87  f/s|||D = Vi * T + fa * g * T^2 / 2|D = 10*1.23+.5*32.2*1.23^2/2|24.61 = "
         "10*1.23+.5*32.2*1.51/2|T = (Vf - Vi) / (fa * g)|T = (29.87-10)/(.5*32.2)|1.23 = (19.87)/(16.1)"},
    };
    for (const ShownCase& k : cases) {
        // Set before the window is opened, so that it opens and solves in the row's units. Each
        // row assigns the whole settings object, which leaves nothing over from the row before.
        currentSettings() = test::UnitSettings(QString::fromLatin1(k.settings));
        // A new window for each row starts with empty inputs; it is destroyed at the end of the
        // pass.
        auto w = test::OpenWindow<frmTDAcc>();
        // Collects the keystrokes only to name the row in a failure message.
        QString typed;
        // The window reacts between the steps, and some rows depend on it: factor .3, speed 10 and
        // time 2 already solve, so the "-" typed last must also clear results that were on show.
        for (const auto& [index, text] : k.typed) {
            test::TypeIntoInput(*w, index, QString::fromLatin1(text));
            typed += QStringLiteral(" %1:%2").arg(index).arg(QString::fromLatin1(text));
        }
        // One comparison covers all nineteen texts. EXPECT lets the remaining rows run after a
        // mismatch, and the settings name with the typed steps tells which row it was.
        EXPECT_EQ(ShownTexts(*w).toStdString(), std::string(k.shown)) << k.settings << typed.toStdString();
    }
}

}  // namespace
}  // namespace molvane::tda
