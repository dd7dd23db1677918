// A window keeps its size, in every window the program registers, opened as the menu
// opens it in the document area of a laptop's and of a desktop's screen:
// - it opens with the room its results take: the typical case typed, its first results
//   on show, the window stands where it stood at the size it had;
// - its typical case shows whole in that room: no input or result ends in an ellipsis;
// - an input box keeps its width and scrolls its text: a long text typed into each input
//   on show in turn moves no input, and the window neither grows nor moves.
// Windows that go wrong today are listed in window_size_known_faults.h; the walk fails
// on a fault not listed there and on a listed one that is gone. Run with
// MOLVANE_SIZE_WALK_REPORT=1, it prints the sizes it met and every control a long text
// moved, to find what asked for the room.

#include <QtCore/QPointer>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "case_walk.h"
#include "core/module_registry.h"
#include "forms/form.h"
#include "forms/result_label.h"
#include "forms/value_label.h"
#include "intended_behaviour.h"
#include "registered_windows.h"
#include "support/key_typing.h"
#include "support/layout_check.h"
#include "support/open_window.h"
#include "window_size_known_faults.h"

namespace molvane {
namespace {

// What the user sees of the window: its sub-window's place and size in the area.
QRect Shown(const Form& form) {
    const auto* sub = qobject_cast<const QMdiSubWindow*>(form.parentWidget());
    return sub ? sub->geometry() : form.geometry();
}

QString RectText(const QRect& r) {
    return QStringLiteral("%1x%2 at %3,%4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
}

// Longer than any input's box: a value with every digit a user may type.
const QString LongText = QStringLiteral("12345678901234567890.123456789");

// The inputs and results on show whose text ends in an ellipsis, with that text.
QStringList CutValues(const Form& form) {
    QStringList out;
    for (const QLabel* l : form.findChildren<const QLabel*>()) {
        if (!l->isVisibleTo(&form) || !(qobject_cast<const ValueLabel*>(l) || qobject_cast<const ResultLabel*>(l)))
            continue;
        if (LabelCutsText(*l)) out << QStringLiteral("%1 \"%2\"").arg(l->objectName(), l->text());
    }
    return out;
}

bool Known(const std::string& tag, const char* area, const char* fault) {
    for (const auto& f : test::KnownWindowSizeFaults)
        if (tag == f.window && std::string(area) == f.area && std::string(fault) == f.fault) return true;
    return false;
}

class WindowSizeWalk : public test::CaseWalk, public ::testing::WithParamInterface<std::string> {
protected:
    // The window as the menu opens it, in `area`, in the first of its views that shows
    // inputs. False when the window is no form.
    bool openIn(QMdiArea& area, const ModuleInfo& m) {
        Form::setPlacer([&area](Form& f) { area.addSubWindow(&f); });
        window = qobject_cast<QWidget*>(m.create({}));
        Form::setPlacer({});
        form = qobject_cast<Form*>(window.data());
        if (!form) return false;
        showInputs();
        test::SettleLayouts();
        return true;
    }

    // The window's typical case, or for a window without one a case of ones, typed as
    // the case walks type it, until its first results show.
    void typeFirstResults(const ModuleInfo& m) {
        controls = test::ReadControls(*form);
        opened = test::ShownTexts(*form, controls);
        typeCase(m, form);
        if (!window) return;
        noteSolved();
        if (test::TypicalInputs().count(m.tag) || showsResults()) return;
        for (const auto& [i, caption] : inputsOnShow()) {
            if (!window || !caption.trimmed().isEmpty()) continue;
            test::TypeOver(*form, i, QStringLiteral("1"));
            if (!window) return;
            noteSolved();
            if (showsResults()) break;
        }
    }

    // One fault found, checked against the list of those known.
    void found(const char* area, const char* fault, bool offends, const QString& what) {
        const bool known = Known(GetParam(), area, fault);
        if (offends && !known) ADD_FAILURE() << GetParam() << " in " << area << ": " << what.toStdString();
        if (!offends && known)
            ADD_FAILURE() << GetParam() << " in " << area << ": no \"" << fault
                          << "\" any more; delete its line from window_size_known_faults.h";
    }
};

TEST_P(WindowSizeWalk, TheFirstResultsAndALongTextKeepTheWindowsSize) {
    const ModuleInfo* m = currentModules()->byTag(QString::fromStdString(GetParam()));
    ASSERT_NE(m, nullptr);
    for (const char* areaName : {"laptop", "desktop"}) {
        SCOPED_TRACE(areaName);
        closeStrayWindows();
        QMdiArea area;
        if (std::string(areaName) == "laptop")
            test::ShowLaptopDocumentArea(area);
        else
            test::ShowWideDocumentArea(area);
        if (!openIn(area, *m)) return;
        const QRect opened = Shown(*form);
        typeFirstResults(*m);
        ASSERT_TRUE(window) << GetParam() << " closed as its case was typed";
        test::SettleLayouts();
        const QRect solved = Shown(*form);
        if (qEnvironmentVariableIsSet("MOLVANE_SIZE_WALK_REPORT"))
            std::cout << GetParam() << " " << areaName << " opened " << RectText(opened).toStdString() << " solved "
                      << RectText(solved).toStdString() << " sub "
                      << (qobject_cast<QMdiSubWindow*>(form->parentWidget()) != nullptr) << " visible "
                      << form->isVisible() << "\n";
        found(areaName, test::size_fault::FirstResults, solved != opened,
              QStringLiteral("opened %1, %2 with its first results").arg(RectText(opened), RectText(solved)));
        // The room a window opens with holds its typical case whole: no value of it on
        // show ends in an ellipsis (a value of many digits may, whole in its hint).
        const QStringList cut = CutValues(*form);
        EXPECT_TRUE(cut.isEmpty()) << GetParam() << " in " << areaName << ": "
                                   << cut.join(QStringLiteral(", ")).toStdString();

        const std::map<QString, QRect> places = test::InputPlaces(form);
        QStringList moved;
        QRect grown = solved;
        answers->sinceReset = 0;
        for (const auto& [i, caption] : inputsOnShow()) {
            if (!window || form->isUnloaded()) break;
            if (!form->Label(i)->isVisibleTo(form)) continue;
            const auto controlsBefore = test::ControlPlaces(form);
            typeOver(i, LongText);
            test::SettleLayouts();
            if (qEnvironmentVariableIsSet("MOLVANE_SIZE_WALK_REPORT"))
                for (const QString& line : test::MovedControls(controlsBefore, test::ControlPlaces(form), QString()))
                    std::cout << GetParam() << " " << i << ": " << line.toStdString() << "\n";
            if (!window) break;
            for (const QString& line : test::MovedInputs(places, test::InputPlaces(form)))
                moved << QStringLiteral("typed into input %1: %2").arg(i).arg(line);
            // A window that grows by the window's own rule for that input is no fault.
            if (Shown(*form) != solved && grown == solved &&
                !test::IntendedFinding("window size", GetParam(), areaName,
                                       QStringLiteral("typed into input %1 grows the window").arg(i)))
                grown = Shown(*form);
            typeOver(i, caption);
        }
        ASSERT_TRUE(window) << GetParam() << " closed as a long text was typed";
        moved.removeDuplicates();
        found(areaName, test::size_fault::LongTextMoves, !moved.isEmpty(), moved.join(QStringLiteral("\n  ")));
        found(areaName, test::size_fault::LongTextResizes, grown != solved,
              QStringLiteral("%1 with its results, %2 with a long text typed").arg(RectText(solved), RectText(grown)));
        window->close();
    }
}

INSTANTIATE_TEST_SUITE_P(EveryRegisteredWindow, WindowSizeWalk, ::testing::ValuesIn(test::WalkedWindowTags()),
                         test::WindowTestName);

// A line of the known faults for a window the registry no longer has is stale too.
TEST(WindowSizeKnownFaults, NameWalkedWindows) {
    const std::vector<std::string> tags = test::WalkedWindowTags();
    for (const auto& f : test::KnownWindowSizeFaults)
        EXPECT_NE(std::find(tags.begin(), tags.end(), std::string(f.window)), tags.end()) << f.window;
}

}  // namespace
}  // namespace molvane
