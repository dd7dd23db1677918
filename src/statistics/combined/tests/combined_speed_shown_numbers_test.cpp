// What the combined speed window shows for what a user types and clicks: each case is
// typed into a fresh window with real keys (and its buttons clicked), and every text
// the window then shows (the entries and the combined speed, the prompt, the entry
// box, the minimum-speed panel) must read as the case's row gives it.
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <vector>

#include "core/current_settings.h"
#include "core/settings.h"
#include "statistics/combined/combined_speed_window.h"
#include "support/molvane_test.h"
#include "support/open_window.h"
#include "support/typing_steps.h"

namespace molvane::csf {
namespace {

// A positive step types into that input (1 number of speeds, 2 entry, 3 drag factor,
// 4 distance; "\b" empties); a negative one clicks that button (-1 ACCEPT ENTRY,
// -2 CLEAR ALL, -3 Transfer to Entry, -4 Cancel).
struct ShownCase {
    bool metric;
    test::Steps typed;
    const char* shown;  // combined, entries 1..15 (shown ones) | prompt | entry box | panel | minimum speed
};

Settings CaseSettings(bool metric) {
    Settings s = Settings::imperialDefaults();
    if (metric) {
        s.set(opt::SpeedFps, 0);
        s.set(opt::SpeedKph);
        s.set(opt::Imperial, 0);
        s.set(opt::Metric);
    }
    s.Gravity = GravityFor(s);
    return s;
}

QString ShownTexts(frmCSF& w) {
    QStringList t;
    for (int i = 0; i <= MaxSpeeds; ++i)
        t << (w.Label1(i)->isVisibleTo(&w) ? w.Label1(i)->text() : QStringLiteral("-"));
    // The prompt: its first line, and the line below the entry where it is on show.
    const QLabel* accept = w.Label106(AcceptLine);
    t << w.Label106(EnterLine)->text() + (accept->isVisibleTo(&w) ? u' ' + accept->text() : QString())
      << w.Label106(EntryLine)->text() << w.Label(2)->caption();
    t << (w.Frame(2)->isVisibleTo(&w) ? QStringLiteral("panel") : QString()) << w.Label2(0)->text();
    return t.join(u'|');
}

class CombinedSpeedShownNumbersTest : public test::MolvaneTest {};

TEST_F(CombinedSpeedShownNumbersTest, TypedSpeedsShowTheseTexts) {
    const ShownCase cases[] = {
        {false,
         {{1, "3"}, {2, "30"}, {-1, ""}, {2, "40"}, {-1, ""}, {2, "50"}, {-1, ""}},
         "70.7106|30|40|50|-|-|-|-|-|-|-|-|-|-|-|-|Enter and Press ACCEPT ENTRY|Entry 3|50||"},
        {false,
         {{1, "2"}, {2, "30.5"}, {-1, ""}},
         "|30.5||-|-|-|-|-|-|-|-|-|-|-|-|-|Enter and Press ACCEPT ENTRY|Entry 2|30.5||"},
        {false,
         {{1, "2"}, {2, "0"}, {3, ".7"}, {4, "50"}},
         "|||-|-|-|-|-|-|-|-|-|-|-|-|-|Enter and Press ACCEPT ENTRY|Entry 1|0|panel| 47.4763  f/s"},
        {false,
         {{1, "2"}, {2, "0"}, {3, ".7"}, {4, "50"}, {-3, ""}, {-1, ""}, {2, "20"}, {-1, ""}},
         "51.5169|47.4763|20|-|-|-|-|-|-|-|-|-|-|-|-|-|Enter and Press ACCEPT ENTRY|Entry 2|20|| "
         "47.4763  f/s"},
        {false,
         {{1, "2"}, {2, "0"}, {3, ".7"}, {4, "50"}, {-4, ""}},
         "|||-|-|-|-|-|-|-|-|-|-|-|-|-|Enter and Press ACCEPT ENTRY|Entry 1||| 47.4763  f/s"},
        {false,
         {{1, "2"}, {2, "0"}, {3, "-.7"}, {4, "50"}},
         "|||-|-|-|-|-|-|-|-|-|-|-|-|-|Enter and Press ACCEPT ENTRY|Entry 1|0|panel|"},
        {false,
         {{1, "2"}, {2, "0"}, {3, ".7"}, {4, "abc"}},
         "|||-|-|-|-|-|-|-|-|-|-|-|-|-|Enter and Press ACCEPT ENTRY|Entry 1|0|panel|"},
        {true,
         {{1, "2"}, {2, "0"}, {3, ".7"}, {4, "15"}, {-3, ""}, {-1, ""}, {2, "40"}, {-1, ""}},
         "65.3443|51.6709|40|-|-|-|-|-|-|-|-|-|-|-|-|-|Enter and Press ACCEPT ENTRY|Entry 2|40|| "
         "51.6709  K/H"},
        {false,
         {{1, "2"}, {2, "-5"}, {-1, ""}, {2, "abc"}, {-1, ""}},
         "|||-|-|-|-|-|-|-|-|-|-|-|-|-|Enter and Press ACCEPT ENTRY|Entry 1|abc||"},
        {false,
         {{1, "1"}, {2, "10"}, {-1, ""}, {2, "20"}, {-1, ""}},
         "10.0000|10|-|-|-|-|-|-|-|-|-|-|-|-|-|-|Enter and Press ACCEPT ENTRY|Entry 1|20||"},
        {false, {{1, "16"}}, "-|-|-|-|-|-|-|-|-|-|-|-|-|-|-|-|Enter and Press ACCEPT ENTRY|Entry 1|||"},
        {false, {{1, "2.5"}}, "|||-|-|-|-|-|-|-|-|-|-|-|-|-|Enter and Press ACCEPT ENTRY|Entry 1|||"},
        {false,
         {{1, "3"}, {2, "10"}, {-1, ""}, {1, "0"}},
         "||||-|-|-|-|-|-|-|-|-|-|-|-|Enter and Press ACCEPT ENTRY|Entry 1|||"},
        {false,
         {{1, "3"}, {2, "10"}, {-1, ""}, {-2, ""}},
         "-|-|-|-|-|-|-|-|-|-|-|-|-|-|-|-|Enter and Press ACCEPT ENTRY|Entry 1|||"},
        {false,
         {{1, "2"}, {2, "1e200"}, {-1, ""}, {2, "1e200"}, {-1, ""}},
         "|||-|-|-|-|-|-|-|-|-|-|-|-|-|Enter and Press ACCEPT ENTRY|Entry 1|1e200||"},
    };
    for (const ShownCase& k : cases) {
        currentSettings() = CaseSettings(k.metric);
        auto w = test::OpenWindow<frmCSF>();
        const QString typed = test::TypeSteps(*w, k.typed, [&w](int i) { w->Command(-i)->click(); });
        EXPECT_EQ(ShownTexts(*w).toStdString(), std::string(k.shown)) << k.metric << typed.toStdString();
    }
}

}  // namespace
}  // namespace molvane::csf
