// What the Z-STRIDE window shows for what a user types: each case is typed into a
// fresh window with real clicks and keys, and every text the window then shows must
// read as the case's row gives it: the inputs as typed, the inputs re-displayed in
// the units typed and in other units, the count marks of the two units, and the
// read-out panel of the run's first and last frames.
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>
#include <functional>
#include <vector>

#include "animation/stride/stride_window.h"
#include "core/anim_state.h"
#include "core/clock.h"
#include "core/current_settings.h"
#include "forms/animation_runner.h"
#include "support/key_typing.h"
#include "support/molvane_test.h"
#include "support/open_window.h"
#include "support/settings_presets.h"

namespace molvane::zs {
namespace {

// One row of the table: how the window is set up, what is typed, and the exact text expected at
// each stage. The expected texts are joined strings compared whole, so one changed digit, unit or
// blank anywhere fails the row.
struct ShownCase {
    const char* settings;  // see test::UnitSettings; the re-display goes to `other`
    const char* other;
    std::function<void(frmTDZSTRIDE&)> choose;  // option clicks before typing
    // A list of pairs and not a map, because order and repeats count: the last row types 0.3 into
    // input 58 and then empties it.
    std::vector<std::pair<int, const char*>> typed;
    // Blank inputs are left out, so a missing index is itself an expectation. In the first row 62
    // is followed by 65 because the speeds 63 and 64 were left blank.
    const char* inputs;   // every input "index=text" after a re-display in `settings`
    // "2 of 4" tells how many values the unit needs, not how many it has, and the factor is not
    // among them: the first row gives unit 1 a factor, a distance and a time, which is two of the
    // four. A constant-speed unit reads "2 of 2". A star from CountMarks stands for the
    // highlighted state.
    const char* marks;    // the count lines of units 1 and 2 and whether each is marked
    // Numbers are cut after four decimals, not rounded, and trailing zeros and a leading 0 are
    // dropped. In the first row .724273 ft reads .7242 and a time of .01 s reads .01.
    const char* first;    // the panel's values after the first frame
    const char* last;     // captions and values after the last frame
    // Speeds and lengths are converted, while factors, times and angles keep their numbers. Feet
    // serve both f/s and M/H, so between those two only the speeds change.
    const char* inOther;  // every input after a re-display in `other`
};

// Gives "index=text" for the inputs that show something, in the order of indices(). Array slots
// without a control and inputs with an empty caption are skipped.
QString Inputs(frmTDZSTRIDE& w) {
    QStringList t;
    for (int i : w.Label.indices())
        if (ValueLabel* l = w.Label(i); l && !l->caption().isEmpty())
            t << QStringLiteral("%1=%2").arg(i).arg(l->caption());
    return t.join(u' ');
}

QString CountMarks(frmTDZSTRIDE& w) {
    QStringList t;
    for (int u = 1; u <= 2; ++u)
        t << w.Label0(u)->text() +
                 (w.Label0(u)->styleSheet().contains(QStringLiteral("ff5555")) ? QStringLiteral("*") : QString());
    return t.join(u'|');
}

// The panel's values are numbered from 1: scale, time, time step and angle, then eight for each of
// the two vehicles, 20 in all.
QString Values(const ReadoutPanel& p) {
    QStringList t;
    for (int i = 1; i <= 20; ++i) t << p.value[std::size_t(i)];
    return t.join(u'|');
}

// Puts a # between captions and values. The scale's caption contains bars of its own, "Scale
// |<->|", so splitting the joined text at the bars gives more than the 26 captions; compare it
// whole.
QString CaptionsAndValues(const ReadoutPanel& p) {
    QStringList t;
    for (int i = 1; i <= 26; ++i) t << p.caption[std::size_t(i)];
    return t.join(u'|') + u'#' + Values(p);
}

// Adds nothing to the base fixture, which supplies the clock that the test advances by hand.
class StrideShownNumbersTest : public test::MolvaneTest {};

TEST_F(StrideShownNumbersTest, TypedInputsShowTheseTexts) {
    // Inputs: 5..8 width, 9..12 length, 13..16 lane width, 18..20 offset, 22..24
    // angle, 25, 26 PRT, 31, 32 speed, 33..36 distance (per vehicle); 37..51 the turn
    // sets (lateral f, radius, angle, max dist, time); 52, 53 departure angles; 55
    // zoom, 56 horizontal, 57 vertical, 58 total time; 60..64 and 65..69 the units
    // (factor, distance, time, initial and final speed). "" empties an input.
    const ShownCase cases[] = {
        {"f/s",
         "M/H",
         [](frmTDZSTRIDE& w) {
             // Unit 1 decelerates and unit 2 keeps its speed, as the captions in the last text
             // show. At .7 * 32.2 = 22.54 ft/s2, unit 1 goes from 72.54 to 72.54 - 33.81 = 38.73
             // f/s in 1.5 s and covers 108.81 - 25.3575 = 83.4525 ft, leaving 150 - 83.4525 =
             // 66.5475. Unit 2 covers 30 * 1.5 = 45 of its 120 ft. Its 30 f/s reads 20.4545 in
             // M/H.
             w.Option4(2)->click();
             w.Option1(1)->click();
             w.Option3(2)->click();
         },
         {{60, ".7"},
          {61, "100"},
          {62, "2"},
          {33, "150"},
          {9, "15"},
          {5, "6"},
          {68, "30"},
          {69, "30"},
          {34, "120"},
          {22, "90"},
          {58, "1.5"}},
         "5=6 6=0 7=0 8=0 9=15 10=0 11=0 12=0 13=0 14=0 15=0 16=0 18=0 19=0 20=0 22=90 23=360 24=360 25=0 26=0 31=0 "
         "32=0 33=150 34=120 35=0 36=0 37=0 39=90 40=0 41=0 42=0 44=90 45=0 46=0 47=0 49=0 50=0 51=0 "
         "52=0 53=0 55=0 56=0 57=0 58=1.5 60=0.7 61=100 62=2 65=0 68=30 69=30",
         "Inputs: (2 of 4)|Inputs: (2 of 2)",
         "10  ft|.01  seconds|.01  seconds|0  degrees|.7242  ft|72.54  f/s|72.3146  f/s|27.46  f/s|149.2757  ft|72.54  "
         "f/s|72.3146  f/s|27.46  f/s|.3  ft|30  f/s|30  f/s|30  f/s|119.7  ft|30  f/s|30  f/s|30  f/s",
         "Vehicle|Deceleration|Vehicle|Constant Speed|Scale |<->||Time (sec)|Time (Incr)|Angle (deg)|Dist 1|Speed "
         "1|Speed I|Speed 2|Dist (X)|Speed 1|Speed I|Speed 2|Dist 2|Speed 1|Speed I|Speed 2|Dist (X)|Speed 1|Speed "
         "I|Speed 2|# 1|# 2#10  ft|1.5  seconds|.01  seconds|0  degrees|83.4525  ft|72.54  f/s|38.73  f/s|27.46  "
         "f/s|66.5475  ft|72.54  f/s|38.73  f/s|27.46  f/s|45  ft|30  f/s|30  f/s|30  f/s|75  ft|30  f/s|30  f/s|30  "
         "f/s",
         "5=6 6=0 7=0 8=0 9=15 10=0 11=0 12=0 13=0 14=0 15=0 16=0 18=0 19=0 20=0 22=90 23=360 24=360 25=0 26=0 31=0 "
         "32=0 33=150 34=120 35=0 36=0 37=0 39=90 40=0 41=0 42=0 44=90 45=0 46=0 47=0 49=0 50=0 51=0 "
         "52=0 53=0 55=0 56=0 57=0 58=1.5 60=0.7 61=100 62=2 65=0 68=20.4545 69=20.4545"},
        {"M/H",
         "f/s",
         [](frmTDZSTRIDE& w) {
             // Inputs 25 and 26 hold each vehicle's speed for .5 s and 1 s first, so the first
             // frame still shows the initial speeds. Vehicle 1 then gains .3 * 32.2 * 2 = 19.32
             // f/s on 36.6666, giving 55.9866. Vehicle 2 slows from 1 s to 2.1 s and keeps its
             // final speed: 84.466 + 80.25 + .4 * 61.443 = 189.2932 ft. Input 33 is not typed and
             // counts as 0, so vehicle 1's remaining distance is negative.
             w.Option4(3)->click();
             w.Option2(1)->click();
             w.Option1(2)->click();
         },
         {{60, ".3"},  {63, "25"},  {64, "40"},  {31, "30"}, {35, "200"}, {23, "45"},   {19, "3"},
          {15, "12"},  {55, "120"}, {56, "10"},  {57, "-5"}, {58, "2.5"}, {65, ".65"},  {66, "80.25"},
          {67, "1.1"}, {34, "90"},  {22, "270"}, {25, ".5"}, {26, "1"},   {10, "16.5"}, {6, "6.25"}},
         "5=0 6=6.25 7=0 8=0 9=0 10=16.5 11=0 12=0 13=0 14=0 15=12 16=0 18=0 19=3 20=0 22=270 23=45 24=360 25=0.5 26=1 "
         "31=30 32=0 33=0 34=90 35=200 36=0 37=0 39=90 40=0 41=0 42=0 44=90 45=0 46=0 47=0 49=0 50=0 "
         "51=0 52=0 53=0 55=120 56=10 57=-5 58=2.5 60=0.3 63=25 64=40 65=0.65 66=80.25 67=1.1",
         "Inputs: (2 of 4)|Inputs: (2 of 4)",
         "5  ft|.01  seconds|.01  seconds|0  degrees|.3666  ft|36.6666  f/s|36.6666  f/s|58.6666  f/s|-.3666  ft|25  "
         "M/H|25  M/H|40  M/H|.8446  ft|84.466  f/s|84.466  f/s|61.443  f/s|89.1553  ft|57.5904  M/H|57.5904  "
         "M/H|41.8929  M/H",
         "Vehicle|Acceleration|Vehicle|Deceleration|Scale |<->||Time (sec)|Time (Incr)|Angle (deg)|Dist 1|Speed "
         "1|Speed I|Speed 2|Dist (X)|Speed 1|Speed I|Speed 2|Dist 2|Speed 1|Speed I|Speed 2|Dist (X)|Speed 1|Speed "
         "I|Speed 2|# 1|# 2#5  ft|2.5  seconds|.01  seconds|0  degrees|110.9866  ft|36.6666  f/s|55.9866  f/s|58.6666  "
         "f/s|-110.9866  ft|25  M/H|38.1727  M/H|40  M/H|189.2932  ft|84.466  f/s|61.443  f/s|61.443  f/s|-99.2932  "
         "ft|57.5904  M/H|41.8929  M/H|41.8929  M/H",
         "5=0 6=6.25 7=0 8=0 9=0 10=16.5 11=0 12=0 13=0 14=0 15=12 16=0 18=0 19=3 20=0 22=270 23=45 24=360 25=0.5 26=1 "
         "31=44 32=0 33=0 34=90 35=200 36=0 37=0 39=90 40=0 41=0 42=0 44=90 45=0 46=0 47=0 49=0 50=0 "
         "51=0 52=0 53=0 55=120 56=10 57=-5 58=2.5 60=0.3 63=36.6666 64=58.6666 65=0.65 66=80.25 67=1.1"},
        // Vehicle 1's exit angle typed in its first set is the angle (the hidden second
        // set's "90" took its place).
        {"metric",
         "f/s",
         [](frmTDZSTRIDE& w) {
             // Metric rows use 9.81 m/s2: 30.5 m in 1.75 s averages 17.4285 m/s, and .65 * 9.81 *
             // 1.75 / 2 = 5.5794 brings the start to 23.008, or 82.8288 K/H. The last angle,
             // 30.05, is short of the 45 typed into input 39; on a 30 m radius the 4 m of input 40
             // is reached near 30 degrees, as 30 * (1 - cos 30) = 4.02. Input 44 shows 45 without
             // being typed. Converted, 30.5 m reads 100.0656 ft.
             w.Option4(4)->click();
             w.Option1(1)->click();
             w.Option2(2)->click();
             w.Option6(1)->click();
         },
         {{60, ".65"}, {61, "30.5"}, {62, "1.75"}, {65, ".2"}, {68, "10"}, {69, "40"},  {24, "300"}, {36, "50"},
          {32, "60"},  {20, "1.5"},  {33, "45"},   {34, "35"}, {37, ".4"}, {38, "30"},  {39, "45"},  {40, "4"},
          {41, "0.5"}, {52, "30"},   {53, "-20"},  {58, "2"},  {8, "1.8"}, {12, "4.5"}, {16, "3.6"}},
         "5=0 6=0 7=0 8=1.8 9=0 10=0 11=0 12=4.5 13=0 14=0 15=0 16=3.6 18=0 19=0 20=1.5 22=360 23=360 24=300 25=0 26=0 "
         "31=0 32=60 33=45 34=35 35=0 36=50 37=0.4 38=30 39=45 40=4 41=0.5 42=0 44=45 45=0 46=0 47=0 49=0 "
         "50=0 51=0 52=30 53=-20 55=0 56=0 57=0 58=2 60=0.65 61=30.5 62=1.75 65=0.2 68=10 69=40",
         "Inputs: (2 of 4)|Inputs: (2 of 4)",
         "3.048  m|.01  seconds|.01  seconds|0  degrees|.2297  m|23.008  m/s|22.9442  m/s|11.8491  m/s|44.7702  "
         "m|82.8288  K/H|82.5992  K/H|42.6568  K/H|.0278  m|2.7777  m/s|2.7973  m/s|11.1111  m/s|34.9721  m|10  "
         "K/H|10.0706  K/H|40  K/H",
         "Vehicle|Deceleration|Vehicle|Acceleration|Scale |<->||Time (sec)|Time (Incr)|Angle (deg)|Dist 1|Radius|Speed "
         "I|Speed 2|D (Lat)|Angle|Speed I|Speed 2|Dist 2|Speed 1|Speed I|Speed 2|Dist (X)|Speed 1|Speed I|Speed 2|# "
         "1|# 2#3.048  m|2  seconds|.01  seconds|0  degrees|31.9789  m|30  m|11.8491  m/s|11.8491  m/s|7.6153  "
         "m|30.0500|42.6568  K/H|42.6568  K/H|9.4795  m|2.7777  m/s|6.7017  m/s|11.1111  m/s|25.5204  m|10  "
         "K/H|24.1264  K/H|40  K/H",
         "5=0 6=0 7=0 8=5.9055 9=0 10=0 11=0 12=14.7637 13=0 14=0 15=0 16=11.811 18=0 19=0 20=4.9212 22=360 23=360 "
         "24=300 25=0 26=0 31=0 32=54.6806 33=147.6377 34=114.8293 35=0 36=164.0419 37=0.4 38=98.4251 39=45 40=13.1233 "
         "41=0.5 42=0 44=45 45=0 46=0 47=0 49=0 50=0 51=0 52=30 53=-20 55=0 56=0 57=0 58=2 60=0.65 "
         "61=100.0656 62=1.75 65=0.2 68=9.1134 69=36.4537"},
        {"f/s",
         "metric",
         [](frmTDZSTRIDE& w) {
             // Unit 2 gives only a distance and a final speed, so its start is the root of 2 *
             // 22.54 * 40, 42.4641 f/s. It stops after about 1.88 s, so at 2 s it stands at
             // exactly 40 ft with 150 - 40 = 110 left. Vehicle 1 is still moving at 60 - 45.08 =
             // 14.92. The angle is typed into the second turn set here, and input 39 of the first
             // set shows the same 30. Radius 38 is blank and so absent from the text.
             w.Option4(2)->click();
             w.Option1(1)->click();
             w.Option1(2)->click();
             w.Option6(4)->click();
         },
         {{60, ".7"},  {63, "60"}, {64, "0"}, {65, ".7"}, {66, "40"}, {69, "0"},  {33, "200"}, {34, "150"},
          {22, "180"}, {37, ".2"}, {40, "3"}, {41, ".5"}, {42, ".3"}, {43, "25"}, {44, "30"},  {45, "5"},
          {46, "1.5"}, {58, "2"},  {5, "6"},  {6, "6"},   {9, "15"},  {10, "16"}},
         "5=6 6=6 7=0 8=0 9=15 10=16 11=0 12=0 13=0 14=0 15=0 16=0 18=0 19=0 20=0 22=180 23=360 24=360 25=0 26=0 31=0 "
         "32=0 33=200 34=150 35=0 36=0 37=0.2 39=30 40=3 41=0.5 42=0.3 43=25 44=30 45=5 46=1.5 47=0 49=0 "
         "50=0 51=0 52=0 53=0 55=0 56=0 57=0 58=2 60=0.7 63=60 64=0 65=0.7 66=40 69=0",
         "Inputs: (2 of 4)|Inputs: (2 of 4)",
         "10  ft|.01  seconds|.01  seconds|0  degrees|.5988  ft|60  f/s|59.7746  f/s|0  f/s|199.4011  ft|60  "
         "f/s|59.7746  f/s|0  f/s|.4235  ft|42.4641  f/s|42.2387  f/s|0  f/s|149.5764  ft|42.4641  f/s|42.2387  f/s|0  "
         "f/s",
         "Vehicle|Deceleration|Vehicle|Deceleration|Scale |<->||Time (sec)|Time (Incr)|Angle (deg)|Dist 1|Radius|Speed "
         "I|Speed 2|D (Lat)|Angle|Speed I|Speed 2|Dist 2|Speed 1|Speed I|Speed 2|Dist (X)|Speed 1|Speed I|Speed 2|# "
         "1|# 2#10  ft|2  seconds|.01  seconds|0  degrees|74.8735  ft|60  f/s|14.92  f/s|0  f/s|5.1893  ft|60  "
         "f/s|14.92  f/s|0  f/s|40  ft|42.4641  f/s|0  f/s|0  f/s|110  ft|42.4641  f/s|0  f/s|0  f/s",
         "5=1.8288 6=1.8288 7=0 8=0 9=4.572 10=4.8768 11=0 12=0 13=0 14=0 15=0 16=0 18=0 19=0 20=0 22=180 23=360 "
         "24=360 25=0 26=0 31=0 32=0 33=60.96 34=45.72 35=0 36=0 37=0.2 39=30 40=0.9144 41=0.5 42=0.3 43=7.62 "
         "44=30 45=1.524 46=1.5 47=0 49=0 50=0 51=0 52=0 53=0 55=0 56=0 57=0 58=2 60=0.7 63=65.8368 64=0 65=0.7 "
         "66=12.192 69=0"},
        {"f/s",
         "M/H",
         [](frmTDZSTRIDE& w) {
             // Here the turn belongs to vehicle 2, so the Radius, D (Lat) and Angle captions move
             // to the second block. Its start speed follows from time and final speed, 20 + .5 *
             // 32.2 * 2 = 52.2, and after 1 s it is 52.2 - 16.1 = 36.1. The turn's time in input
             // 51 equals the total time of 1 s, so the last frame catches the turn only as it
             // begins. In M/H the 60 reads 40.909, the fourth decimal being a dropped zero.
             w.Option4(2)->click();
             w.Option1(1)->click();
             w.Option1(2)->click();
             w.Check2(1)->click();
             w.Option6(8)->click();
         },
         {{60, ".7"},
          {63, "60"},
          {64, "0"},
          {65, ".5"},
          {67, "2"},
          {69, "20"},
          {33, "200"},
          {34, "150"},
          {47, ".3"},
          {48, "40"},
          {49, "200"},
          {50, "-4"},
          {51, "1"},
          {58, "1"}},
         "5=0 6=0 7=0 8=0 9=0 10=0 11=0 12=0 13=0 14=0 15=0 16=0 18=0 19=0 20=0 22=360 23=360 24=360 25=0 26=0 31=0 "
         "32=0 33=200 34=150 35=0 36=0 37=0 39=90 40=0 41=0 42=0 44=90 45=0 46=0 47=0.3 48=40 49=200 50=-4 "
         "51=1 52=0 53=0 55=0 56=0 57=0 58=1 60=0.7 63=60 64=0 65=0.5 67=2 69=20",
         "Inputs: (2 of 4)|Inputs: (2 of 4)",
         "10  ft|.01  seconds|.01  seconds|0  degrees|.5988  ft|60  f/s|59.7746  f/s|0  f/s|199.4011  ft|60  "
         "f/s|59.7746  f/s|0  f/s|.5211  ft|52.2  f/s|52.039  f/s|20  f/s|149.4788  ft|52.2  f/s|52.039  f/s|20  f/s",
         "Vehicle|Deceleration|Vehicle|Deceleration|Scale |<->||Time (sec)|Time (Incr)|Angle (deg)|Dist 1|Speed "
         "1|Speed I|Speed 2|Dist (X)|Speed 1|Speed I|Speed 2|Dist 2|Radius|Speed I|Speed 2|D (Lat)|Angle|Speed I|Speed "
         "2|# 1|# 2#10  ft|1  seconds|.01  seconds|0  degrees|48.73  ft|60  f/s|37.46  f/s|0  f/s|151.27  ft|60  "
         "f/s|37.46  f/s|0  f/s|44.5109  ft|40  ft|36.1  f/s|20  f/s|-.0016  ft|-359.4829|36.1  f/s|20  f/s",
         "5=0 6=0 7=0 8=0 9=0 10=0 11=0 12=0 13=0 14=0 15=0 16=0 18=0 19=0 20=0 22=360 23=360 24=360 25=0 26=0 31=0 "
         "32=0 33=200 34=150 35=0 36=0 37=0 39=90 40=0 41=0 42=0 44=90 45=0 46=0 47=0.3 48=40 49=200 50=-4 "
         "51=1 52=0 53=0 55=0 56=0 57=0 58=1 60=0.7 63=40.909 64=0 65=0.5 67=2 69=13.6363"},
        // Bad input: text that is no number, a lone sign, a number too large to hold, a
        // blank total time. Text that is no number, or a number too large to hold, keeps
        // showing as typed, with its reason, through a re-display and a change of units
        // (its field is blank, never counted as given, and its unit's count is marked);
        // the run reads it as 0. An emptied total time, which the file keeps as a number,
        // is the 0 it stands for (no limit) and shows so at the re-display.
        {"f/s",
         "M/H",
         [](frmTDZSTRIDE& w) {
             // Unit 1 is left with one readable value, the final speed of 30, and unit 2 with
             // none, so both counts are marked, yet the run still starts. Vehicle 1 moves at 30
             // f/s from the first frame, .3 ft in .01 s. With no time limit the test's own tick
             // cap ends the row: 5001 ticks make 50.01 s and 1500.3 ft, and -40 - 1500.3 =
             // -1540.3.
             w.Option4(2)->click();
             w.Option1(1)->click();
         },
         {{60, "-"},
          {61, "abc"},
          {62, "x"},
          {63, "1e400"},
          {64, "30"},
          {55, "1e999"},
          {58, "0.3"},
          {58, ""},
          {33, "-40"},
          {22, "q"}},
         "5=0 6=0 7=0 8=0 9=0 10=0 11=0 12=0 13=0 14=0 15=0 16=0 18=0 19=0 20=0 22=q 23=360 24=360 25=0 26=0 3"
         "1=0 32=0 33=-40 34=0 35=0 36=0 37=0 39=90 40=0 41=0 42=0 44=90 45=0 46=0 47=0 49=0 50"
         "=0 51=0 52=0 53=0 55=1e999 56=0 57=0 58=0 60=0 61=abc 62=x 63=1e400 64=30 65=0",
         "Inputs: (2 of 4)*|Inputs: (2 of 4)*",
         "10  ft|.01  seconds|.01  seconds|0  degrees|.3  ft|0  f/s|30  f/s|30  f/s|-40.3  ft|0  f/s|30  f/s|3"
         "0  f/s|0  ft|0  f/s|0  f/s|0  f/s|0  ft|0  f/s|0  f/s|0  f/s",
         "Vehicle|Deceleration|Vehicle|Acceleration|Scale |<->||Time (sec)|Time (Incr)|Angle (deg)|Dist 1|Spee"
         "d 1|Speed I|Speed 2|Dist (X)|Speed 1|Speed I|Speed 2|Dist 2|Speed 1|Speed I|Speed 2|Dist (X)|Speed 1"
         "|Speed I|Speed 2|# 1|# 2#10  ft|50.01  seconds|.01  seconds|0  degrees|1500.3  ft|0  f/s|30  f/s|30 "
         " f/s|-1540.3  ft|0  f/s|30  f/s|30  f/s|0  ft|0  f/s|0  f/s|0  f/s|0  ft|0  f/s|0  f/s|0  f/s",
         "5=0 6=0 7=0 8=0 9=0 10=0 11=0 12=0 13=0 14=0 15=0 16=0 18=0 19=0 20=0 22=q 23=360 24=360 25=0 26=0 3"
         "1=0 32=0 33=-40 34=0 35=0 36=0 37=0 39=90 40=0 41=0 42=0 44=90 45=0 46=0 47=0 49=0 50"
         "=0 51=0 52=0 53=0 56=0 57=0 58=0 60=0 61=abc 62=x 63=1e400 64=20.4545 65=0"},
    };
    for (const ShownCase& k : cases) {
        // Units and clock are set before the window opens, so the typing is taken in the row's
        // units and the run is timed by the test's clock.
        currentSettings() = test::UnitSettings(QString::fromLatin1(k.settings));
        currentClock() = clock;
        auto w = test::OpenWindow<frmTDZSTRIDE>();
        k.choose(*w);
        QString typed;
        for (const auto& [index, text] : k.typed) {
            test::TypeOver(*w, index, QString::fromLatin1(text));
            // Collects the typing for the trace below; the rows share the same checks, and without
            // it a failure would not tell which row it came from.
            typed += QStringLiteral(" %1:%2").arg(index).arg(QString::fromLatin1(text));
        }
        SCOPED_TRACE(std::string(k.settings) + typed.toStdString());
        // Shows the inputs again from what the window holds, which is why a typed .7 is expected
        // as 0.7.
        w->ShowAllInputs();
        const auto check = [](const char* expected, const QString& shown, const char* what) {
            // A row with a null text fails on purpose and prints what the window shows, so the
            // text can be read off and judged before it is put in the table.
            if (!expected)
                ADD_FAILURE() << what << ": \"" << shown.toStdString() << "\"";
            else
                EXPECT_EQ(shown.toStdString(), std::string(expected)) << what;
        };
        check(k.inputs, Inputs(*w), "inputs");
        check(k.marks, CountMarks(*w), "marks");
        // A refused start ends the whole test, so the rows after it are not tried.
        ASSERT_TRUE(w->StartAnimation());
        // The clock has to move before the tick: a frame of a hundredth is drawn only when its .01
        // s has passed. This makes the first frame's time .01.
        clock->advance(.01);
        w->runner->tick();
        check(k.first, Values(w->panel()), "first");
        // A row with total time 0 has no end of its own, so the ticks are capped. Other rows leave
        // the loop when the runner is no longer Running; the longest, 2.5 s, needs about 250
        // ticks.
        for (int ticks = 0; w->runner->state() == AnimState::Running && ticks < 5000; ++ticks) {
            clock->advance(.01);
            w->runner->tick();
        }
        check(k.last, CaptionsAndValues(w->panel()), "last");
        // Needed for a row that was stopped by the cap and is still running; the inputs are read
        // again only after the run has been left.
        w->StopAndReturn();
        // The units change while the window is open, so the same held values must now read in the
        // other units, with nothing typed again.
        currentSettings() = test::UnitSettings(QString::fromLatin1(k.other));
        w->ShowAllInputs();
        check(k.inOther, Inputs(*w), "in other units");
    }
}

}  // namespace
}  // namespace molvane::zs
