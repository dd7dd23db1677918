// What the omni window shows for what a user types: each case is typed into a fresh
// window with real clicks and keys, and every text the window then shows (the
// eleven outputs, the two hints, the six formula lines and the five inputs, which a
// solve may fill) must read as the case's row gives it.
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>
#include <vector>

#include "core/current_settings.h"
#include "support/key_typing.h"
#include "support/molvane_test.h"
#include "support/open_window.h"
#include "support/settings_presets.h"
#include "timedistance/omni/omni_window.h"

namespace molvane::tcb {
namespace {

// One row of the table: what to set up, what to type and the two full readings of the window to
// expect. The rows fill the members by position, so an added or moved member changes what their
// values mean.
struct TcbShownCase {
    // The name picks the units, the gravity and the decimals of the expected texts. Under "M/H" a
    // typed speed of 30 is 44 f/s, and the formula lines calculate with 44; under "metric" 50 K/H
    // is 13.8888 m/s and g is 9.81 instead of 32.2. Under "2 decimals" a time of 1.3309 s reads
    // 1.33.
    const char* settings;  // see test::UnitSettings
    // The same number is the index of the option button that is clicked, so the constants have to
    // match the numbering of Option1.
    int mode;              // Acceleration, Deceleration, ConstantSpeed
    // The order of the pairs counts, since a solve may write into an input while typing goes on.
    // With constant speed, 100 ft and the 5 of 50 already make an event of 20 s; once 50 is in,
    // the time has to be 2 s. Were the earlier time taken for a typed one, the speed would come
    // out as 100 / 20 = 5 f/s. An input may appear twice, as where a time of 1 is typed and then
    // emptied.
    std::vector<std::pair<int, const char*>> typed;
    // The outputs run factor, rate in both units, distance, distance from or to rest, time, time
    // from or to rest, then initial and final speed in both units. Numbers are cut, not rounded:
    // 30 / 22.54 = 1.33096 reads 1.3309. The formula lines go on with the cut number, so 1.3309^2
    // = 1.77129 reads 1.7712, and with two decimals 1.33^2 = 1.7689 reads 1.76.
    const char* shown;        // outputs 6..16 | hints 2 and 4 | formula lines | inputs 1, 5..8
    // Written out in full even where nothing changes, so that a text which a re-display must leave
    // alone is checked as well. Where the two readings differ, the new text is expected as it
    // stands: a typed 1e308 becomes 1E+308, and in the M/H row for constant speed the typed 50
    // becomes 49.9999, the cut form of a speed a hair below 50.
    const char* redisplayed;  // the same after a re-display (a change of size or settings)
};

// Reads 24 texts and joins them with 23 bars. An empty text still takes its place, so position
// alone tells which text is which: in the row with letters as the factor, eleven bars stand before
// the first hint, for eleven empty outputs, and eight between it and abc, for an empty second hint
// and six empty formula lines. The order of the loops here and the order in the rows have to
// change together.
QString TcbShownTexts(frmTCB& w) {
    QStringList t;
    // A filled output other than the factor starts with a space of its own, so the space after a
    // bar in the rows belongs to the text. A blank output has no space.
    for (int i = 6; i <= 16; ++i) t << w.Dataout(i)->text();
    // In the rows the first hint goes with the factor: one above 0 gives "Maximum of 2", while
    // none, letters or one below 0 gives "Minimum of 2". The second hint offers the time of the
    // event and is empty where there is no result, as for a speed of 1e308.
    t << w.LabelA(2)->text() << w.LabelA(4)->text();
    // A block is one formula in three forms: in symbols, with the numbers put in, and with the
    // result in front and squares and some products worked out. For .7, 60 f/s and 50 ft the first
    // block gives the time, 1.0342, and the second the final speed, 36.6878 = Sqr(3600-50*45.08),
    // where 45.08 is .7 * 32.2 * 2.
    for (int i = 1; i <= 3; ++i) t << w.LabelF1(i)->text();
    // The second block stays empty where one formula is enough: with no factor typed the first
    // gives F, and for constant speed it gives V or D. Five bars in a row before a typed distance
    // then stand for these three empty lines and the empty factor.
    for (int i = 1; i <= 3; ++i) t << w.LabelF2(i)->text();
    // The inputs are read too because a solve can fill one. For constant speed the solved time
    // goes into its input with four decimals, 2.0000, though the output shows 2 seconds, and the
    // formula takes it over as 100 / 2.0000. A time typed as 4 stays 4. With a factor, a distance
    // and an initial speed the solved time shows in the output only, and the time input stays
    // empty.
    for (int i : {FactorInput, DistanceInput, TimeInput, InitialSpeedInput, FinalSpeedInput})
        t << w.Label(i)->caption();
    return t.join(u'|');
}

// Adds no set-up of its own: the tests run in what MolvaneTest provides, under this suite name.
class OmniShownNumbersTest : public test::MolvaneTest {};

// The expected numbers can be worked out by hand. In the first row 100 ft in 5 s from 10 f/s give
// 2 * (100 - 10 * 5) / 5^2 = 4 f/s/s, so the factor is 4 / 32.2 = .1242 and the final speed 10 + 4
// * 5 = 30 f/s. From rest, 30 f/s takes 30^2 / (2 * 4) = 112.5 ft and 30 / 4 = 7.5 s.
TEST_F(OmniShownNumbersTest, TypedInputsShowTheseOutputs) {
    // Inputs: 1 factor, 5 distance, 6 time, 7 initial and 8 final speed; "\b" empties.
    const TcbShownCase cases[] = {
        {"f/s",
         Acceleration,
         {{5, "100"}, {6, "5"}, {7, "10"}},
         ".1242| 4  f/s/s| 4  f/s/s| 100  ft| 112.5  ft| 5  seconds| 7.5  seconds| 10  f/s| 10  f/s| 30  f/s| 30  "
         "f/s|Minimum of 2|Click to use 5 in computations|F = Abs(Vi / (T * g / 2) - D / ( T^2 * g / 2))|F = Abs(10 / "
         "(5 * 32.2 / 2) - 100 / (5^2 * 32.2 / 2))|.1242 = Abs(10 / (5 * 16.1) - 100 / (25 * 16.1))|||||100|5|10|",
         ".1242| 4  f/s/s| 4  f/s/s| 100  ft| 112.5  ft| 5  seconds| 7.5  seconds| 10  f/s| 10  f/s| 30  f/s| 30  "
         "f/s|Minimum of 2|Click to use 5 in computations|F = Abs(Vi / (T * g / 2) - D / ( T^2 * g / 2))|F = Abs(10 / "
         "(5 * 32.2 / 2) - 100 / (5^2 * 32.2 / 2))|.1242 = Abs(10 / (5 * 16.1) - 100 / (25 * 16.1))|||||100|5|10|"},
        {"f/s",
         Acceleration,
         {{1, ".3"}, {7, "10"}, {6, "2"}},
         ".3| 9.66  f/s/s| 9.66  f/s/s| 39.32  ft| 44.4959  ft| 2  seconds| 3.0351  seconds| 10  f/s| 10  f/s| 29.32  "
         "f/s| 29.32  f/s|Maximum of 2|Click to use 2 in computations|D = Vi * T + fa * g * T^2 / 2|D = "
         "10*2+.3*32.2*2^2/2|39.32 = 10*2+.3*32.2*4/2|Vf = Vi + T * fa * g|Vf = 10+2*.3*32.2|29.32 = "
         "10+2*9.66|.3||2|10|",
         ".3| 9.66  f/s/s| 9.66  f/s/s| 39.32  ft| 44.4959  ft| 2  seconds| 3.0351  seconds| 10  f/s| 10  f/s| 29.32  "
         "f/s| 29.32  f/s|Maximum of 2|Click to use 2 in computations|D = Vi * T + fa * g * T^2 / 2|D = "
         "10*2+.3*32.2*2^2/2|39.32 = 10*2+.3*32.2*4/2|Vf = Vi + T * fa * g|Vf = 10+2*.3*32.2|29.32 = "
         "10+2*9.66|.3||2|10|"},
        {"f/s",
         Acceleration,
         {{1, ".3"}, {5, "100"}},
         ".3| 9.66  f/s/s| 9.66  f/s/s| 100  ft| 100  ft| 4.5501  seconds| 4.5501  seconds||| 43.9545  f/s| 43.9545  "
         "f/s|Maximum of 2|Click to use 4.5501 in computations|T = (Sqr(Vi^2 + fa * g * 2 * D) - Vi) / (fa * g)|T = "
         "(Sqr(0^2+.3*32.2*2*100)-0)/(.3*32.2)|4.5501 = (Sqr(0+.3*32.2*2*100)-0)/(.3*32.2)|Vi = Sqr(Vf^2 - D * fa * g "
         "* 2)|Vi = Sqr(43.9545^2-100*.3*32.2*2)|0 = Sqr(1931.998-100*.3*64.4)|.3|100|||",
         ".3| 9.66  f/s/s| 9.66  f/s/s| 100  ft| 100  ft| 4.5501  seconds| 4.5501  seconds||| 43.9545  f/s| 43.9545  "
         "f/s|Maximum of 2|Click to use 4.5501 in computations|T = (Sqr(Vi^2 + fa * g * 2 * D) - Vi) / (fa * g)|T = "
         "(Sqr(0^2+.3*32.2*2*100)-0)/(.3*32.2)|4.5501 = (Sqr(0+.3*32.2*2*100)-0)/(.3*32.2)|Vi = Sqr(Vf^2 - D * fa * g "
         "* 2)|Vi = Sqr(43.9545^2-100*.3*32.2*2)|0 = Sqr(1931.998-100*.3*64.4)|.3|100|||"},
        // The hint and Time (Event) give the time of the completed event (1.9118 s), not
        // the 4.9844 s an earlier step formed with an initial speed of 0.
        {"f/s",
         Acceleration,
         {{1, ".25"}, {5, "100"}, {8, "60"}},
         ".25| 8.05  f/s/s| 8.05  f/s/s| 100  ft| 223.6024  ft| 1.9118  seconds| 7.4534  seconds| 44.6094  f/s| "
         "44.6094  f/s| 60  f/s| 60  f/s|Maximum of 2|Click to use 1.9118 in computations|T = (Sqr(Vi^2 + fa * g * 2 * "
         "D) - Vi) / (fa * g)|T = (Sqr(44.6094^2+.25*32.2*2*100)-44.6094)/(.25*32.2)|1.9118 = "
         "(Sqr(1989.9985+.25*32.2*2*100)-44.6094)/(.25*32.2)|Vi = Sqr(Vf^2 - D * fa * g * 2)|Vi = "
         "Sqr(60^2-100*.25*32.2*2)|44.6094 = Sqr(3600-100*.25*64.4)|.25|100|||60",
         ".25| 8.05  f/s/s| 8.05  f/s/s| 100  ft| 223.6024  ft| 1.9118  seconds| 7.4534  seconds| 44.6094  f/s| "
         "44.6094 "
         " f/s| 60  f/s| 60  f/s|Maximum of 2|Click to use 1.9118 in computations|T = (Sqr(Vi^2 + fa * g * 2 * D) - "
         "Vi) "
         "/ (fa * g)|T = (Sqr(44.6094^2+.25*32.2*2*100)-44.6094)/(.25*32.2)|1.9118 = "
         "(Sqr(1989.9985+.25*32.2*2*100)-44.6"
         "094)/(.25*32.2)|Vi = Sqr(Vf^2 - D * fa * g * 2)|Vi = Sqr(60^2-100*.25*32.2*2)|44.6094 = "
         "Sqr(3600-100*.25*64.4)"
         "|.25|100|||60"},
        // The hint offers the time of the completed event after a re-display too.
        {"f/s",
         Acceleration,
         {{1, ".25"}, {7, "10"}, {8, "34.15"}},
         ".25| 8.05  f/s/s| 8.05  f/s/s| 66.225  ft| 72.4361  ft| 3  seconds| 4.2422  seconds| 10  f/s| 10  f/s| 34.15 "
         " "
         "f/s| 34.15  f/s|Maximum of 2|Click to use 3 in computations|D = Vi * T + fa * g * T^2 / 2|D = "
         "10*3+.25*32.2*3^"
         "2/2|66.225 = 10*3+.25*32.2*9/2|T = (Vf - Vi) / (fa * g)|T = (34.15-10)/(.25*32.2)|3 = "
         "(24.15)/(8.05)|.25|||10|"
         "34.15",
         ".25| 8.05  f/s/s| 8.05  f/s/s| 66.225  ft| 72.4361  ft| 3  seconds| 4.2422  seconds| 10  f/s| 10  f/s| 34.15 "
         " f/s| 34.15  f/s|Maximum of 2|Click to use 3 in computations|D = Vi * T + fa * g * T^2 / 2|D = "
         "10*3+.25*32.2*3^2/2|66.225 = 10*3+.25*32.2*9/2|T = (Vf - Vi) / (fa * g)|T = (34.15-10)/(.25*32.2)|3 = "
         "(24.15)/(8.05)|.25|||10|34.15"},
        {"f/s",
         Acceleration,
         {{5, "100"}, {8, "60"}, {7, "0"}},
         "||| 100  ft|||| 60  f/s| 60  f/s| 60  f/s| 60  f/s|Minimum of 2|Click to use 0 in computations|F = Abs((Vi^2 "
         "- Vf^2) / (2 * D * g))|F = Abs((60^2-60^2)/(2*100*32.2))|0 = Abs((3600-3600)/(2*100*32.2))|||||100||0|60",
         "||| 100  ft|||| 60  f/s| 60  f/s| 60  f/s| 60  f/s|Minimum of 2|Click to use 0 in computations|F = Abs((Vi^2 "
         "- Vf^2) / (2 * D * g))|F = Abs((60^2-60^2)/(2*100*32.2))|0 = Abs((3600-3600)/(2*100*32.2))|||||100||60|60"},
        {"f/s",
         Deceleration,
         {{1, ".7"}, {7, "30"}},
         ".7| 22.54  f/s/s| 22.54  f/s/s| 19.9645  ft| 19.9645  ft| 1.3309  seconds| 1.3309  seconds| 30  f/s| 30  "
         "f/s| 0  f/s| 0  f/s|Maximum of 2|Click to use 1.3309 in computations|D = Vi * T - f * g * T^2 / 2|D = "
         "30*1.3309-.7*32.2*1.3309^2/2|19.9645 = 30*1.3309-.7*32.2*1.7712/2|T = (Vi - Vf) / (f * g)|T = "
         "(30-0)/(.7*32.2)|1.3309 = (29.9999)/(22.54)|.7|||30|",
         ".7| 22.54  f/s/s| 22.54  f/s/s| 19.9645  ft| 19.9645  ft| 1.3309  seconds| 1.3309  seconds| 30  f/s| 30  "
         "f/s| 0  f/s| 0  f/s|Maximum of 2|Click to use 1.3309 in computations|D = Vi * T - f * g * T^2 / 2|D = "
         "30*1.3309-.7*32.2*1.3309^2/2|19.9645 = 30*1.3309-.7*32.2*1.7712/2|T = (Vi - Vf) / (f * g)|T = "
         "(30-0)/(.7*32.2)|1.3309 = (29.9999)/(22.54)|.7|||30|"},
        // Past its stop: the time of the deceleration carried on, a final speed of 0.
        {"f/s",
         Deceleration,
         {{1, ".7"}, {7, "30"}, {5, "100"}},
         ".7| 22.54  f/s/s| 22.54  f/s/s| 100  ft| 19.9645  ft| 3.9958  seconds| 1.3309  seconds| 30  f/s| 30  f/s| 0  "
         "f/s| 0  f/s|Maximum of 2|Click to use 3.9958 in computations|T = (Sqr(Abs(Vi^2 - f * g * 2 * D)) + Vi) / (f "
         "* g)|T = (Sqr(Abs(30^2-.7*32.2*2*100))+30)/(.7*32.2)|3.9958 = (Sqr(Abs(900-.7*32.2*2*100))+30)/(.7*32.2)|Vf "
         "= Sqr(Vi^2 - D * f * g * 2)|Vf = Sqr(30^2 - 100*.7*32.2*2)|-60.0666 = Sqr(900-100*45.08)|.7|100||30|",
         ".7| 22.54  f/s/s| 22.54  f/s/s| 100  ft| 19.9645  ft| 3.9958  seconds| 1.3309  seconds| 30  f/s| 30 "
         " f/s| 0  f/s| 0  f/s|Maximum of 2|Click to use 3.9958 in computations|T = (Sqr(Abs(Vi^2 - f * g * 2 "
         "* D)) + Vi) / (f * g)|T = (Sqr(Abs(30^2-.7*32.2*2*100))+30)/(.7*32.2)|3.9958 = (Sqr(Abs(900-.7*32.2*"
         "2*100))+30)/(.7*32.2)|Vf = Sqr(Vi^2 - D * f * g * 2)|Vf = Sqr(30^2 - 100*.7*32.2*2)|-60.0666 = Sqr(9"
         "00-100*45.08)|.7|100||30|"},
        {"f/s",
         Deceleration,
         {{1, ".7"}, {7, "60"}, {5, "50"}},
         ".7| 22.54  f/s/s| 22.54  f/s/s| 50  ft| 79.858  ft| 1.0342  seconds| 2.6619  seconds| 60  f/s| 60  f/s| "
         "36.6878  f/s| 36.6878  f/s|Maximum of 2|Click to use 1.0342 in computations|T = (-Sqr(Vi^2 - f * g * 2 * D) "
         "+ Vi) / (f * g)|T = (-Sqr(60^2-.7*32.2*2*50)+60)/(.7*32.2)|1.0342 = "
         "(-Sqr(3600-.7*32.2*2*50)+60)/(.7*32.2)|Vf = Sqr(Vi^2 - D * f * g * 2)|Vf = Sqr(60^2 - 50*.7*32.2*2)|36.6878 "
         "= Sqr(3600-50*45.08)|.7|50||60|",
         ".7| 22.54  f/s/s| 22.54  f/s/s| 50  ft| 79.858  ft| 1.0342  seconds| 2.6619  seconds| 60  f/s| 60  f/s| "
         "36.6878  f/s| 36.6878  f/s|Maximum of 2|Click to use 1.0342 in computations|T = (-Sqr(Vi^2 - f * g * 2 * D) "
         "+ Vi) / (f * g)|T = (-Sqr(60^2-.7*32.2*2*50)+60)/(.7*32.2)|1.0342 = "
         "(-Sqr(3600-.7*32.2*2*50)+60)/(.7*32.2)|Vf = Sqr(Vi^2 - D * f * g * 2)|Vf = Sqr(60^2 - 50*.7*32.2*2)|36.6878 "
         "= Sqr(3600-50*45.08)|.7|50||60|"},
        {"f/s",
         Deceleration,
         {{1, ".7"}, {5, "50"}, {8, "0"}},
         ".7| 22.54  f/s/s| 22.54  f/s/s| 50  ft| 50  ft| 2.1063  seconds| 2.1063  seconds| 47.4763  f/s| 47.4763  "
         "f/s| 0  f/s| 0  f/s|Maximum of 2|Click to use 2.1063 in computations|T = (Sqr(Abs(Vi^2 - f * g * 2 * D)) + "
         "Vi) / (f * g)|T = (Sqr(Abs(47.4763^2-.7*32.2*2*50))+47.4763)/(.7*32.2)|2.1063 = "
         "(Sqr(Abs(2253.999-.7*32.2*2*50))+47.4763)/(.7*32.2)|Vi = Sqr(Vf^2 + D * f * g * 2)|Vi = "
         "Sqr(0^2+50*.7*32.2*2)|47.4763 = Sqr(0+50*.7*64.4)|.7|50|||0",
         ".7| 22.54  f/s/s| 22.54  f/s/s| 50  ft| 50  ft| 2.1063  seconds| 2.1063  seconds| 47.4763  f/s| 47.4"
         "763  f/s| 0  f/s| 0  f/s|Maximum of 2|Click to use 2.1063 in computations|T = (Sqr(Abs(Vi^2 - f * g "
         "* 2 * D)) + Vi) / (f * g)|T = (Sqr(Abs(47.4763^2-.7*32.2*2*50))+47.4763)/(.7*32.2)|2.1063 = (Sqr(Abs"
         "(2253.999-.7*32.2*2*50))+47.4763)/(.7*32.2)|Vi = Sqr(Vf^2 + D * f * g * 2)|Vi = Sqr(0^2+50*.7*32.2*2"
         ")|47.4763 = Sqr(0+50*.7*64.4)|.7|50|||0"},
        {"f/s",
         Deceleration,
         {{5, "60"}, {6, "2"}, {8, "0"}},
         ".9316| 30  f/s/s| 30  f/s/s| 60  ft| 60  ft| 2  seconds| 2  seconds| 60  f/s| 60  f/s| 0  f/s| 0  "
         "f/s|Minimum of 2|Click to use 2 in computations|F = Abs(Vf / (T * g / 2) - D / ( T^2 * g / 2))|F = Abs(0 / "
         "(2 * 32.2 / 2) - 60 / (2^2 * 32.2 / 2))|.9316 = Abs(0 / (2 * 16.1) - 60 / (4 * 16.1))|||||60|2||0",
         ".9316| 30  f/s/s| 30  f/s/s| 60  ft| 60  ft| 2  seconds| 2  seconds| 60  f/s| 60  f/s| 0  f/s| 0  "
         "f/s|Minimum of 2|Click to use 2 in computations|F = Abs(Vf / (T * g / 2) - D / ( T^2 * g / 2))|F = Abs(0 / "
         "(2 * 32.2 / 2) - 60 / (2^2 * 32.2 / 2))|.9316 = Abs(0 / (2 * 16.1) - 60 / (4 * 16.1))|||||60|2||0"},
        {"f/s",
         Deceleration,
         {{1, ".7"}, {7, "60"}, {6, "1"}},
         ".7| 22.54  f/s/s| 22.54  f/s/s| 48.73  ft| 79.858  ft| 1  seconds| 2.6619  seconds| 60  f/s| 60  f/s| 37.46  "
         "f/s| 37.46  f/s|Maximum of 2|Click to use 1 in computations|D = Vi * T - f * g * T^2 / 2|D = "
         "60*1-.7*32.2*1^2/2|48.73 = 60*1-.7*32.2*1/2|Vf = Vi - T * f * g|Vf = 60 - 1*.7*32.2|37.46 = 60 - "
         "1*22.54|.7||1|60|",
         ".7| 22.54  f/s/s| 22.54  f/s/s| 48.73  ft| 79.858  ft| 1  seconds| 2.6619  seconds| 60  f/s| 60  f/s| 37.46  "
         "f/s| 37.46  f/s|Maximum of 2|Click to use 1 in computations|D = Vi * T - f * g * T^2 / 2|D = "
         "60*1-.7*32.2*1^2/2|48.73 = 60*1-.7*32.2*1/2|Vf = Vi - T * f * g|Vf = 60 - 1*.7*32.2|37.46 = 60 - "
         "1*22.54|.7||1|60|"},
        {"f/s",
         Deceleration,
         {{1, ".7"}, {7, "60"}, {6, "1"}, {6, "\b"}},
         ".7| 22.54  f/s/s| 22.54  f/s/s| 79.858  ft| 79.858  ft| 2.6619  seconds| 2.6619  seconds| 60  f/s| 60  f/s| "
         "0  f/s| 0  f/s|Maximum of 2|Click to use 2.6619 in computations|D = Vi * T - f * g * T^2 / 2|D = "
         "60*2.6619-.7*32.2*2.6619^2/2|79.858 = 60*2.6619-.7*32.2*7.0857/2|T = (Vi - Vf) / (f * g)|T = "
         "(60-0)/(.7*32.2)|2.6619 = (59.9999)/(22.54)|.7|||60|",
         ".7| 22.54  f/s/s| 22.54  f/s/s| 79.858  ft| 79.858  ft| 2.6619  seconds| 2.6619  seconds| 60  f/s| 60  f/s| "
         "0  f/s| 0  f/s|Maximum of 2|Click to use 2.6619 in computations|D = Vi * T - f * g * T^2 / 2|D = "
         "60*2.6619-.7*32.2*2.6619^2/2|79.858 = 60*2.6619-.7*32.2*7.0857/2|T = (Vi - Vf) / (f * g)|T = "
         "(60-0)/(.7*32.2)|2.6619 = (59.9999)/(22.54)|.7|||60|"},
        // Letters typed into the factor are no number: the event solved as if no factor
        // were typed is not the one typed, so nothing is shown.
        {"f/s",
         Deceleration,
         {{1, "abc"}, {7, "60"}, {6, "1"}},
         "|||||||||||Minimum of 2||||||||abc||1|60|",
         "|||||||||||Minimum of 2||||||||abc||1|60|"},
        // A speed of 1e308 gives no result: no time of 4.4E+306 s offered for use, no
        // formulae with it. A factor below 0 counts as missing: the event is the one
        // without a factor.
        {"f/s",
         Deceleration,
         {{1, ".7"}, {7, "1e308"}},
         "|||||||||||Maximum of 2||||||||.7|||1e308|",
         "|||||||||||Maximum of 2||||||||.7|||1E+308|"},
        {"f/s",
         Deceleration,
         {{1, "-.7"}, {7, "60"}},
         "||||||| 60  f/s| 60  f/s| 0  f/s| 0  f/s|Minimum of 2|Click to use 0 in computations|||||||-.7|||60|",
         "||||||| 60  f/s| 60  f/s| 0  f/s| 0  f/s|Minimum of 2|Click to use 0 in computations|||||||-.7|||60|"},
        // The hint offers the solved time.
        {"f/s",
         ConstantSpeed,
         {{5, "100"}, {7, "50"}},
         "||| 100  ft|| 2  seconds|| 50  f/s| 50  f/s| 50  f/s| 50  f/s|Minimum of 2|Click to use 2 in computations|V "
         "= "
         "D / T|V = 100 / 2.0000|50 = 100 / 2.0000|||||100|2.0000|50|",
         "||| 100  ft|| 2  seconds|| 50  f/s| 50  f/s| 50  f/s| 50  f/s|Minimum of 2|Click to use 2 in computations|V "
         "= "
         "D / T|V = 100 / 2.0000|50 = 100 / 2.0000|||||100|2.0000|50|"},
        {"f/s",
         ConstantSpeed,
         {{5, "100"}, {6, "4"}},
         "||| 100  ft|| 4  seconds|| 25  f/s| 25  f/s| 25  f/s| 25  f/s|Minimum of 2|Click to use 4 in computations|V "
         "= D / T|V = 100 / 4|25 = 100 / 4|||||100|4||",
         "||| 100  ft|| 4  seconds|| 25  f/s| 25  f/s| 25  f/s| 25  f/s|Minimum of 2|Click to use 4 in computations|V "
         "= D / T|V = 100 / 4|25 = 100 / 4|||||100|4||"},
        {"f/s",
         ConstantSpeed,
         {{7, "50"}, {6, "3"}},
         "||| 150  ft|| 3  seconds|| 50  f/s| 50  f/s| 50  f/s| 50  f/s|Minimum of 2|Click to use 3 in computations|D "
         "= V * T|D = 50 * 3|150 = 50 * 3||||||3|50|",
         "||| 150  ft|| 3  seconds|| 50  f/s| 50  f/s| 50  f/s| 50  f/s|Minimum of 2|Click to use 3 in computations|D "
         "= V * T|D = 50 * 3|150 = 50 * 3||||||3|50|"},
        {"M/H",
         Deceleration,
         {{1, ".7"}, {7, "30"}},
         ".7| 15.3681  M/H/s| 22.54  f/s/s| 42.9458  ft| 42.9458  ft| 1.952  seconds| 1.952  seconds| 30  M/H| 44  "
         "f/s| 0  M/H| 0  f/s|Maximum of 2|Click to use 1.952 in computations|D = Vi * T - f * g * T^2 / 2|D = "
         "44*1.952-.7*32.2*1.952^2/2|42.9458 = 44*1.952-.7*32.2*3.8103/2|T = (Vi - Vf) / (f * g)|T = "
         "(44-0)/(.7*32.2)|1.952 = (44)/(22.54)|.7|||30|",
         ".7| 15.3681  M/H/s| 22.54  f/s/s| 42.9458  ft| 42.9458  ft| 1.952  seconds| 1.952  seconds| 30  M/H| 44  "
         "f/s| 0  M/H| 0  f/s|Maximum of 2|Click to use 1.952 in computations|D = Vi * T - f * g * T^2 / 2|D = "
         "44*1.952-.7*32.2*1.952^2/2|42.9458 = 44*1.952-.7*32.2*3.8103/2|T = (Vi - Vf) / (f * g)|T = "
         "(44-0)/(.7*32.2)|1.952 = (44)/(22.54)|.7|||30|"},
        // The hint offers the time of the completed event at once, as a re-display does.
        {"M/H",
         Acceleration,
         {{1, ".3"}, {7, "25"}, {8, "40"}},
         ".3| 6.5863  M/H/s| 9.66  f/s/s| 108.5576  ft| 178.1458  ft| 2.2774  seconds| 6.0731  seconds| 25  M/H| "
         "36.6666  f/s| 40  M/H| 58.6666  f/s|Maximum of 2|Click to use 2.2774 in computations|D = Vi * T + fa * g * "
         "T^2 / 2|D = 36.6666*2.2774+.3*32.2*2.2774^2/2|108.5576 = 36.6666*2.2774+.3*32.2*5.1865/2|T = (Vf - Vi) / (fa "
         "* g)|T = (58.6666-36.6666)/(.3*32.2)|2.2774 = (22)/(9.66)|.3|||25|40",
         ".3| 6.5863  M/H/s| 9.66  f/s/s| 108.5576  ft| 178.1458  ft| 2.2774  seconds| 6.0731  seconds| 25  M/H| "
         "36.6666"
         "  f/s| 40  M/H| 58.6666  f/s|Maximum of 2|Click to use 2.2774 in computations|D = Vi * T + fa * g * T^2 / "
         "2|D "
         "= 36.6666*2.2774+.3*32.2*2.2774^2/2|108.5576 = 36.6666*2.2774+.3*32.2*5.1865/2|T = (Vf - Vi) / (fa * g)|T = "
         "(5"
         "8.6666-36.6666)/(.3*32.2)|2.2774 = (22)/(9.66)|.3|||25|40"},
        // The hint offers the solved time.
        {"M/H",
         ConstantSpeed,
         {{5, "100"}, {7, "50"}},
         "||| 100  ft|| 1.3636  seconds|| 49.9999  M/H| 73.3333  f/s| 49.9999  M/H| 73.3333  f/s|Minimum of 2|Click to "
         "u"
         "se 1.3636 in computations|V = D / T|V = 100 / 1.3636|73.3333 = 100 / 1.3636|||||100|1.3636|50|",
         "||| 100  ft|| 1.3636  seconds|| 49.9999  M/H| 73.3333  f/s| 49.9999  M/H| 73.3333  f/s|Minimum of 2|Click to "
         "u"
         "se 1.3636 in computations|V = D / T|V = 100 / 1.3636|73.3333 = 100 / 1.3636|||||100|1.3636|49.9999|"},
        {"metric",
         Deceleration,
         {{1, ".7"}, {7, "50"}, {5, "10"}},
         ".7| 24.7212  K/H/s| 6.867  m/s/s| 10  m| 14.0455  m| .937  seconds| 2.0225  seconds| 50  K/H| 13.8888  m/s| "
         "26.8341  K/H| 7.4539  m/s|Maximum of 2|Click to use .937 in computations|T = (-Sqr(Vi^2 - f * g * 2 * D) + "
         "Vi) / (f * g)|T = (-Sqr(13.8888^2-.7*9.81*2*10)+13.8888)/(.7*9.81)|.937 = "
         "(-Sqr(192.8987-.7*9.81*2*10)+13.8888)/(.7*9.81)|Vf = Sqr(Vi^2 - D * f * g * 2)|Vf = Sqr(13.8888^2 - "
         "10*.7*9.81*2)|7.4539 = Sqr(192.8987-10*13.734)|.7|10||50|",
         ".7| 24.7212  K/H/s| 6.867  m/s/s| 10  m| 14.0455  m| .937  seconds| 2.0225  seconds| 50  K/H| 13.8888  m/s| "
         "26.8341  K/H| 7.4539  m/s|Maximum of 2|Click to use .937 in computations|T = (-Sqr(Vi^2 - f * g * 2 * D) + "
         "Vi) / (f * g)|T = (-Sqr(13.8888^2-.7*9.81*2*10)+13.8888)/(.7*9.81)|.937 = "
         "(-Sqr(192.8987-.7*9.81*2*10)+13.8888)/(.7*9.81)|Vf = Sqr(Vi^2 - D * f * g * 2)|Vf = Sqr(13.8888^2 - "
         "10*.7*9.81*2)|7.4539 = Sqr(192.8987-10*13.734)|.7|10||50|"},
        {"metric",
         Acceleration,
         {{5, "30"}, {6, "4"}, {7, "0"}},
         ".3822| 13.5  K/H/s| 3.75  m/s/s| 30  m| 30  m| 4  seconds| 4  seconds| 0  K/H| 0  m/s| 54  K/H| 15  "
         "m/s|Minimum of 2|Click to use 4 in computations|F = Abs(Vi / (T * g / 2) - D / ( T^2 * g / 2))|F = Abs(0 / "
         "(4 * 9.81 / 2) - 30 / (4^2 * 9.81 / 2))|.3822 = Abs(0 / (4 * 4.905) - 30 / (16 * 4.905))|||||30|4|0|",
         ".3822| 13.5  K/H/s| 3.75  m/s/s| 30  m| 30  m| 4  seconds| 4  seconds||| 54  K/H| 15  m/s|Minimum of 2|Click "
         "to use 4 in computations|F = Abs(Vi / (T * g / 2) - D / ( T^2 * g / 2))|F = Abs(0 / (4 * 9.81 / 2) - 30 / "
         "(4^2 * 9.81 / 2))|.3822 = Abs(0 / (4 * 4.905) - 30 / (16 * 4.905))|||||30|4|0|"},
        {"rate",
         Deceleration,
         {{1, "22.54"}, {7, "60"}},
         "22.54| 725.788  f/s/s| 725.788  f/s/s| 2.48  ft| 2.48  ft| .0826  seconds| .0826  seconds| 60  f/s| 60  f/s| "
         "0  f/s| 0  f/s|Maximum of 2|Click to use .0826 in computations|D = Vi * T - f * g * T^2 / 2|D = "
         "60*.0826-22.54*32.2*.0826^2/2|2.48 = 60*.0826-22.54*32.2*.0068/2|T = (Vi - Vf) / (f * g)|T = "
         "(60-0)/(22.54*32.2)|.0826 = (59.9999)/(725.788)|22.54|||60|",
         "22.54| 725.788  f/s/s| 725.788  f/s/s| 2.48  ft| 2.48  ft| .0826  seconds| .0826  seconds| 60  f/s| 60  f/s| "
         "0  f/s| 0  f/s|Maximum of 2|Click to use .0826 in computations|D = Vi * T - f * g * T^2 / 2|D = "
         "60*.0826-22.54*32.2*.0826^2/2|2.48 = 60*.0826-22.54*32.2*.0068/2|T = (Vi - Vf) / (f * g)|T = "
         "(60-0)/(22.54*32.2)|.0826 = (59.9999)/(725.788)|22.54|||60|"},
        {"2 decimals",
         Deceleration,
         {{1, ".7"}, {7, "30"}},
         ".7| 22.54  f/s/s| 22.54  f/s/s| 19.96  ft| 19.96  ft| 1.33  seconds| 1.33  seconds| 30  f/s| 30  f/s| 0  "
         "f/s| 0  f/s|Maximum of 2|Click to use 1.33 in computations|D = Vi * T - f * g * T^2 / 2|D = "
         "30*1.33-.7*32.2*1.33^2/2|19.96 = 30*1.33-.7*32.2*1.76/2|T = (Vi - Vf) / (f * g)|T = (30-0)/(.7*32.2)|1.33 = "
         "(29.99)/(22.54)|.7|||30|",
         ".7| 22.54  f/s/s| 22.54  f/s/s| 19.96  ft| 19.96  ft| 1.33  seconds| 1.33  seconds| 30  f/s| 30  f/s| 0  "
         "f/s| 0  f/s|Maximum of 2|Click to use 1.33 in computations|D = Vi * T - f * g * T^2 / 2|D = "
         "30*1.33-.7*32.2*1.33^2/2|19.96 = 30*1.33-.7*32.2*1.76/2|T = (Vi - Vf) / (f * g)|T = (30-0)/(.7*32.2)|1.33 = "
         "(29.99)/(22.54)|.7|||30|"},
    };
    // The row that goes past its stop is the least obvious. From 30 f/s a factor of .7 stops
    // within 900 / 45.08 = 19.9645 ft, so over 100 ft the root is of 900 - 4508 = -3608. The
    // formula line shows it with its sign, -60.0666, while the output shows 0, and the time takes
    // the size of the root: (60.0666 + 30) / 22.54 = 3.9958 s.
    for (const TcbShownCase& k : cases) {
        // Set before the window opens, so that it starts in the units of the row. The whole object
        // is replaced, so no setting of the row before, such as two decimals, carries over.
        currentSettings() = test::UnitSettings(QString::fromLatin1(k.settings));
        // A row needs a window of its own: a solve can leave a time in an input, and in a shared
        // window that text would become part of the next event.
        auto w = test::OpenWindow<frmTCB>();
        // Chosen before anything is typed, so that the steps on the way are already solved as the
        // event type of the row.
        w->Option1(k.mode)->click();
        QString typed;
        // The entries go into the same window one after another, so a row also tests that nothing
        // of a step in between remains. Where a time of 1 is typed and emptied again, the distance
        // has to go from 48.73 ft to 79.858 ft and the time to 60 / 22.54 = 2.6619 s, as if no
        // time had been typed.
        for (const auto& [index, text] : k.typed) {
            test::TypeIntoInput(*w, index, QString::fromLatin1(text));
            // Collects the steps for the failure message; the first deceleration row gives 1:.7
            // 7:30.
            typed += QStringLiteral(" %1:%2").arg(index).arg(QString::fromLatin1(text));
        }
        // An EXPECT, so that a row which fails here still gets its re-display and the rows after
        // it still run. The rows have no names, so the message tells them apart by settings, mode
        // number and typed entries. Both sides are std::string, which GoogleTest prints as plain
        // text.
        EXPECT_EQ(TcbShownTexts(*w).toStdString(), std::string(k.shown))
            << k.settings << " mode " << k.mode << typed.toStdString();
        // Has to come after the first comparison, since a re-display can rewrite an input. Nothing
        // is typed in between, so the second reading is of the same event.
        w->refresh();
        // A time formed by an earlier step must not return here. For .25, 100 ft and a final speed
        // of 60 f/s the initial speed is Sqr(3600 - 1610) = 44.6094 f/s, and the time (60 -
        // 44.6094) / 8.05 = 1.9118 s stands in both readings, in the output as well as in the
        // hint.
        EXPECT_EQ(TcbShownTexts(*w).toStdString(), std::string(k.redisplayed))
            << "after a re-display: " << k.settings << " mode " << k.mode << typed.toStdString();
    }
}

}  // namespace
}  // namespace molvane::tcb
