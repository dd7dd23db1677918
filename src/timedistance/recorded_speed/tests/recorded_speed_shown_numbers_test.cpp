// What the recorded-speed window shows for what a user types: each case is typed into
// a fresh window with real clicks and keys (phases added and walked, the range set),
// and every text the window then shows (the inputs, the fourteen outputs and the
// output frame's caption) must read as the case's row gives it. The chain handed to
// the multiple-events window is checked on the receiving side.
#include <QtCore/QFile>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <vector>

#include "core/current_settings.h"
#include "core/module_registry.h"
#include "support/key_typing.h"
#include "support/molvane_test.h"
#include "support/open_window.h"
#include "support/settings_presets.h"
#include "timedistance/multi_events/multi_events_window.h"
#include "timedistance/recorded_speed/recorded_speed_window.h"
#include "timedistance/register.h"

namespace molvane::edm {
namespace {

// A step: an input typed with its text (0 Start Phase, 1 End Phase, 2 V1, 3 V2,
// 4 time at V2), or a button: Add, "<---" and "--->".
inline constexpr int Add = 100, Back = 101, Forward = 102;
struct ShownCase {
    const char* settings;  // see test::UnitSettings
    std::vector<std::pair<int, const char*>> steps;
    const char* shown;  // inputs 0..4 | outputs 0..13 | output frame caption
};

QString ShownTexts(frmTDEDM& w) {
    QStringList t;
    for (int i = 0; i <= 4; ++i) t << w.Label(i)->caption();
    for (int i = 0; i <= 13; ++i) t << w.Data(i)->text();
    t << w.Frame(4)->title();
    return t.join(u'|');
}

void Play(frmTDEDM& w, const std::vector<std::pair<int, const char*>>& steps) {
    for (const auto& [index, text] : steps) {
        if (index == Add)
            w.Command2(3)->click();
        else if (index == Back)
            w.Command2(1)->click();
        else if (index == Forward)
            w.Command2(2)->click();
        else
            test::TypeIntoInput(w, index, QString::fromLatin1(text));
    }
}

class RecordedSpeedShownNumbersTest : public test::MolvaneTest {};

const ShownCase Cases[] = {
    {"f/s",
     {{2, "88"}, {3, "44"}, {4, "2"}},
     "1|1|88|44|2|2  sec| 132  ft| 88  f/s| 88  f/s| 44  f/s| 44  f/s| 132  ft| 2  seconds| .6832| 22  f/s/s| 22  "
     "f/s/s| .6832| 22  f/s/s| 22  f/s/s|Output for Phase 1"},
    {"f/s",
     {{2, "60"}, {3, "50"}, {4, "1"}, {Add, ""}, {3, "30"}, {Add, ""}, {3, "30"}},
     "1|3|30|30|3|1  sec| 30  ft| 30  f/s| 30  f/s| 30  f/s| 30  f/s| 125  ft| 3  seconds| 0| 0  f/s/s| 0  f/s/s| "
     ".3354| 10.8  f/s/s| 10.8  f/s/s|Output for Phase 3"},
    {"f/s",
     {{2, "60"}, {3, "50"}, {4, "1"}, {Add, ""}, {3, "30"}, {Add, ""}, {3, "45"}, {0, "2"}},
     "2|3|30|45|3|1  sec| 37.5  ft| 30  f/s| 30  f/s| 45  f/s| 45  f/s| 77.5  ft| 2  seconds| .4658|-15  f/s/s|-15  "
     "f/s/s| .0951| 3.0645  f/s/s| 3.0645  f/s/s|Output for Phase 3"},
    {"f/s",
     {{2, "60"}, {3, "50"}, {4, "1"}, {Add, ""}, {3, "30"}, {Back, ""}, {3, "40"}},
     "1|2|60|40|1|1  sec| 50  ft| 60  f/s| 60  f/s| 40  f/s| 40  f/s| 85  ft| 2  seconds| .6211| 20  f/s/s| 20  f/s/s| "
     ".4932| 15.8823  f/s/s| 15.8823  f/s/s|Output for Phase 1"},
    {"f/s",
     {{2, "60"}, {3, "50"}, {4, "1"}, {Add, ""}, {3, "30"}, {4, "1"}},
     "1|2|50|30|1|1  sec|| 50  f/s| 50  f/s| 30  f/s| 30  f/s|No Solution (Phase 2)| 1  seconds|No Solution|||No "
     "Solution|||Output for Phase 2"},
    {"f/s",
     {{2, "20"}, {3, "40"}, {4, "2.5"}},
     "1|1|20|40|2.5|2.5  sec| 75  ft| 20  f/s| 20  f/s| 40  f/s| 40  f/s| 75  ft| 2.5  seconds| .2484|-8  f/s/s|-8  "
     "f/s/s| .2484| 8  f/s/s| 8  f/s/s|Output for Phase 1"},
    // A logged time before the one of the phase before: a negative time step, a factor
    // of the other sign and a negative distance, shown as such.
    {"f/s",
     {{2, "60"}, {3, "50"}, {4, "2"}, {Add, ""}, {3, "40"}, {4, "1"}},
     "1|2|50|40|1|-1  sec|-45  ft| 50  f/s| 50  f/s| 40  f/s| 40  f/s| 65  ft| 1  seconds| .3105|-10  f/s/s|-10  "
     "f/s/s| .4777| 15.3846  f/s/s| 15.3846  f/s/s|Output for Phase 2"},
    {"f/s",
     {{2, "30"}, {3, "30"}, {4, "3"}},
     "1|1|30|30|3|3  sec| 90  ft| 30  f/s| 30  f/s| 30  f/s| 30  f/s| 90  ft| 3  seconds| 0| 0  f/s/s| 0  f/s/s| 0| 0  "
     "f/s/s| 0  f/s/s|Output for Phase 1"},
    // Blank, text that is no number, a range beyond the phases.
    {"f/s",
     {{2, "60"}, {4, "2"}},
     "1|1|60|0|2|2  sec| 60  ft| 60  f/s| 60  f/s| 0  f/s| 0  f/s| 60  ft| 2  seconds| .9316| 30  f/s/s| 30  f/s/s| "
     ".9316| 30  f/s/s| 30  f/s/s|Output for Phase 1"},
    // Letters typed as a speed: the input keeps them and says they are no number, and
    // nothing is solved (no phase from a speed of 0).
    {"f/s", {{2, "abc"}, {3, "20"}, {4, "2"}}, "1|1|abc|20|2|||||||||||||||Output for Phase 1"},
    {"f/s",
     {{2, "60"}, {3, "50"}, {4, "1"}, {1, "3"}},
     "1|3|60|50|1|1  sec| 55  ft| 60  f/s| 60  f/s| 50  f/s| 50  f/s| 55  ft| 1  seconds| .3105| 10  f/s/s| 10  f/s/s| "
     ".3105| 10  f/s/s| 10  f/s/s|Output for Phase 1"},
    {"f/s",
     {{2, "60"}, {3, "50"}, {4, "1"}, {Add, ""}, {3, "40"}, {0, "3"}},
     "3|3|50|40|2|1  sec| 45  ft| 50  f/s| 50  f/s| 40  f/s| 40  f/s| 0  ft| 0  seconds| .3105| 10  f/s/s| 10  f/s/s| "
     ".3105| 10  f/s/s| 10  f/s/s|Output for Phase 2"},
    {"f/s",
     {{2, "60"}, {3, "-"}, {4, "1"}},
     "1|1|60|-|1|1  sec| 30  ft| 60  f/s| 60  f/s| 0  f/s| 0  f/s| 30  ft| 1  seconds| 1.8633| 60  f/s/s| 60  f/s/s| "
     "1.8633| 60  f/s/s| 60  f/s/s|Output for Phase 1"},
    // Other units.
    {"M/H",
     {{2, "60"}, {3, "30"}, {4, "2"}, {Add, ""}, {3, "10"}},
     "1|2|30|10|4|2  sec| 58.6666  ft| 30  M/H| 44  f/s| 10  M/H| 14.6666  f/s| 190.6666  ft| 4  seconds| .4554| 10  "
     "M/H/s| 14.6666  f/s/s| .6131| 13.4615  M/H/s| 19.7435  f/s/s|Output for Phase 2"},
    {"metric",
     {{2, "90"}, {3, "50"}, {4, "1.5"}, {Add, ""}, {3, "50"}, {Add, ""}, {3, "0"}},
     "1|3|50|0|4.5|1.5  sec| 10.4166  m| 50  K/H| 13.8888  m/s| 0  K/H| 0  m/s| 60.4166  m| 4.5  seconds| .9438| "
     "33.3333  K/H/s| 9.2592  m/s/s| .5272| 18.6206  K/H/s| 5.1724  m/s/s|Output for Phase 3"},
    {"2 decimals",
     {{2, "61"}, {3, "33"}, {4, "1.7"}},
     "1|1|61|33|1.7|1.7  sec| 79.9  ft| 61  f/s| 61  f/s| 33  f/s| 33  f/s| 79.9  ft| 1.7  seconds| .51| 16.47  f/s/s| "
     "16.47  f/s/s| .51| 16.47  f/s/s| 16.47  f/s/s|Output for Phase 1"},
};

TEST_F(RecordedSpeedShownNumbersTest, TypedPhasesShowTheseOutputs) {
    for (const ShownCase& k : Cases) {
        currentSettings() = test::UnitSettings(QString::fromLatin1(k.settings));
        auto w = test::OpenWindow<frmTDEDM>(1300, 800);
        Play(*w, k.steps);
        QString typed;
        for (const auto& [index, text] : k.steps)
            typed += QStringLiteral(" %1:%2").arg(index).arg(QString::fromLatin1(text));
        EXPECT_EQ(ShownTexts(*w).toStdString(), std::string(k.shown)) << k.settings << typed.toStdString();
    }
}

// The chain handed over as "EDM.td3" arrives in the multiple-events window: each
// event's inputs and outputs as that window shows them after walking to it. (A value
// read from the file shows as a typed one does, without the sign blank: "100", once
// " 100".)
TEST_F(RecordedSpeedShownNumbersTest, HandedOverPhasesShowTheseEvents) {
    RegisterTimeDistanceModules(*currentModules());
    const struct {
        const char* settings;
        std::vector<std::pair<int, const char*>> steps;
        const char* shown;  // per event: inputs 1..8 | outputs 1..16, events joined by " # "
    } cases[] = {
        {"M/H",
         {{2, "60"}, {3, "50"}, {4, "1"}, {Add, ""}, {3, "45"}, {Add, ""}, {3, "45"}, {Add, ""}, {3, "55"}},
         ".4554|||100||1|60||.4554|0|.4554|0|100|.4554| 10  M/H/s| 14.6666  f/s/s| 80.6666  ft| 264  ft| 1  se"
         "conds| 6  seconds| 60  M/H| 88  f/s| 50  M/H| 73.3333  f/s # .2277|||100||1|50||.2277|0|.2277|0|100|"
         ".2277| 5  M/H/s| 7.3333  f/s/s| 69.6666  ft| 366.6666  ft| 1  seconds| 10  seconds| 50  M/H| 73.3333"
         "  f/s| 45  M/H| 66  f/s # |||||1|45|||||||||| 66  ft| 0  ft| 1  seconds| 0  seconds| 45  M/H| 66  f/"
         "s| 45  M/H| 66  f/s # .4554|||100||1|45||.4554|||||| 10  M/H/s| 14.6666  f/s/s| 73.3333  ft| 221.833"
         "3  ft| 1  seconds| 5.5  seconds| 45  M/H| 66  f/s| 55  M/H| 80.6666  f/s"},
        {"metric",
         {{2, "97.3"}, {3, "80.1"}, {4, "1.3"}, {Add, ""}, {3, "33.333"}},
         ".3746|||100||1.3|97.3||.3746|0|.3746|0|100|.3746| 13.2307  K/H/s| 3.6752  m/s/s| 32.0305  m| 99.382 "
         " m| 1.3  seconds| 7.354  seconds| 97.3  K/H| 27.0277  m/s| 80.1  K/H| 22.25  m/s # 1.0186|||100||1.3"
         "|80.1||1.0186|0|1.0186|0|100|1.0186| 35.9746  K/H/s| 9.9929  m/s/s| 20.4809  m| 24.7705  m| 1.3  sec"
         "onds| 2.2265  seconds| 80.1  K/H| 22.25  m/s| 33.333  K/H| 9.2591  m/s"},
    };
    for (const auto& k : cases) {
        currentSettings() = test::UnitSettings(QString::fromLatin1(k.settings));
        auto w = test::OpenWindow<frmTDEDM>(1300, 800);
        Play(*w, k.steps);
        w->Command2(5)->click();  // "Make .TD3 file"
        auto* me = qobject_cast<tdme::frmTDME*>(currentModules()->defaultWindow(u"TD3"));
        ASSERT_TRUE(me);
        QStringList events;
        for (int e = 1; e <= me->Case.EventCount; ++e) {
            while (me->Case.CurrentEvent > e) me->Command3(0)->click();
            while (me->Case.CurrentEvent < e) me->Command3(1)->click();
            QStringList t;
            for (int i = 1; i <= tdme::InputCount; ++i) t << me->Label(i)->caption();
            for (int i = 1; i <= 16; ++i) t << me->Data(i)->text();
            events << t.join(u'|');
        }
        EXPECT_EQ(events.join(QStringLiteral(" # ")).toStdString(), std::string(k.shown)) << k.settings;
        me->close();
    }
}

}  // namespace
}  // namespace molvane::edm
