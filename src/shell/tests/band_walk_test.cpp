// Every registered window as the menus open it, on a laptop's, a desktop's and a
// high-density screen, in each of its views (its table pages among them), with the
// number pad shown and hidden again where the view offers it:
// - no frame ends in the blank band that a hidden control's kept room leaves at its
//   foot (test::KeptRoomBands);
// - a table page's rows stand one line each with the page bar right below them;
// - the number pad shown moves no input, and hidden again leaves the window at the
//   size it had before.
// Windows that go wrong today are listed in band_walk_known_faults.h; the walk fails
// on a fault not listed there and on a listed one that is gone. A band a window keeps
// by design stands in intended_behaviour.h ("band walk", the view's name, the kind of
// fault and what was found).

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionButton>
#include <iostream>
#include <map>
#include <set>
#include <string>

#include "band_walk_known_faults.h"
#include "core/module_registry.h"
#include "forms/form.h"
#include "forms/label_grid.h"
#include "forms/table_panel.h"
#include "intended_behaviour.h"
#include "registered_windows.h"
#include "started_program.h"
#include "support/layout_check.h"
#include "support/molvane_test.h"

namespace molvane {
namespace {

// The program as main() starts it, its tick stopped (it would read the settings again
// mid-walk), at the top left of the work area.
struct BandWalkProgram : test::StartedProgram {
    BandWalkProgram() : test::StartedProgram({}, [](frmMain& w) { w.move(test::WorkArea().topLeft()); }) {
        window.Timer1->stop();
        test::SettleLayouts();
    }
};

// What the user sees of a window's size: its sub-window's, else its own.
QSize ShownSize(const QWidget* window) {
    const auto* sub = qobject_cast<const QMdiSubWindow*>(window->parentWidget());
    return sub ? sub->size() : window->size();
}

QString SizeText(const QSize& s) { return QStringLiteral("%1x%2").arg(s.width()).arg(s.height()); }

// A table page on show whose rows are spread apart, or stand far above its page bar:
// the page bar belongs right below the page's rows (fifteen and the totals row, filled
// or not), as the rows' own height gives them.
QStringList SpreadTableRows(const Form& form) {
    QStringList out;
    for (const TablePanel* t : form.findChildren<const TablePanel*>()) {
        const LabelGrid* rows = t->grid();
        if (!t->isVisibleTo(&form) || !rows->isVisibleTo(&form)) continue;
        const int most = test::EmptyBandLines * QFontMetrics(t->font()).height();
        const int needs = rows->sizeHint().height();
        const int band = t->returnButton()->geometry().top() - (rows->geometry().top() + needs);
        if (band > most) {
            const auto* frame = qobject_cast<const QGroupBox*>(t->parentWidget());
            out << QStringLiteral(
                       "the rows of the table%1 take %2 px where they need %3, %4 px above its page bar "
                       "(at most %5)")
                       .arg(frame && !frame->title().isEmpty() ? QStringLiteral(" \"%1\"").arg(frame->title())
                                                               : QString())
                       .arg(rows->height())
                       .arg(needs)
                       .arg(band)
                       .arg(most);
        }
    }
    return out;
}

// A click on the box of an option box, as the user clicks it: a box laid across a
// panel takes no click at its middle, beyond its caption.
void ClickTheBox(QCheckBox* box) {
    QStyleOptionButton o;
    o.initFrom(box);
    const QRect at = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &o, box);
    QTest::mouseClick(box, Qt::LeftButton, {}, at.center());
}

// What one view of a window showed wrong, by kind of fault, with what was found.
using ViewFaults = std::map<std::string, QStringList>;

void Note(ViewFaults& faults, const char* kind, const QString& when, const QStringList& found) {
    for (const QString& f : found) faults[kind] << when + f;
}

// One view as it stands, then with the number pad shown, then hidden again.
ViewFaults WalkView(Form& form) {
    ViewFaults faults;
    test::SettleLayouts();
    Note(faults, test::fault::KeptRoomBand, {}, test::KeptRoomBands(&form));
    Note(faults, test::fault::SpreadRows, {}, SpreadTableRows(form));
    QCheckBox* pad = form.hasNumberPad() ? form.checkNP() : nullptr;
    if (!pad || !pad->isVisibleTo(&form) || !pad->isEnabled() || pad->isChecked()) return faults;

    const auto places = test::InputPlaces(&form);
    const QSize size = ShownSize(&form);
    ClickTheBox(pad);
    test::SettleLayouts();
    Note(faults, test::fault::MovedByPad, QStringLiteral("with the number pad shown: "),
         test::MovedInputs(places, test::InputPlaces(&form)));
    Note(faults, test::fault::KeptRoomBand, QStringLiteral("with the number pad shown: "), test::KeptRoomBands(&form));

    if (form.isUnloaded() || !pad->isVisibleTo(&form)) return faults;
    ClickTheBox(pad);
    test::SettleLayouts();
    if (const QSize now = ShownSize(&form); now != size)
        faults[test::fault::SizeKept] << QStringLiteral("the window is %1 where it was %2 before the number pad showed")
                                             .arg(SizeText(now), SizeText(size));
    Note(faults, test::fault::KeptRoomBand, QStringLiteral("with the number pad shown and hidden again: "),
         test::KeptRoomBands(&form));
    return faults;
}

const test::KnownBandFault* KnownBandFault(const QString& tag, const std::string& view, const std::string& kind) {
    for (const auto& f : test::KnownBandFaults)
        if (tag == QLatin1String(f.window) && view == f.view && kind == f.fault) return &f;
    return nullptr;
}

class BandWalkTest : public test::MolvaneTest {};

TEST_F(BandWalkTest, EveryRegisteredWindowInEachViewLeavesNoBandAndTheNumberPadMovesNothing) {
    test::OnLayoutScreens([this] {
        test::UseShippedData();
        BandWalkProgram p;
        const test::LayoutScreen* screen = test::CurrentLayoutScreen();
        const std::string on = screen ? " on " + screen->name.toStdString() : std::string();
        // MOLVANE_BAND_WALK_REPORT=1: every fault as a line of the known-faults table.
        const bool report = qEnvironmentVariableIsSet("MOLVANE_BAND_WALK_REPORT");
        QStringList tags;
        for (const ModuleInfo& m : currentModules()->modules()) tags << m.tag;
        ASSERT_FALSE(tags.isEmpty());
        for (const QString& tag : tags) {
            SCOPED_TRACE(tag.toStdString());
            QPointer<Form> form = qobject_cast<Form*>(currentModules()->openDefault(tag));
            test::SettleLayouts();
            std::set<std::string> views;
            std::set<std::pair<std::string, std::string>> seen;  // the listed faults found: view, kind
            if (form) {
                for (const FormView& v : form->layoutViews()) {
                    if (!form || form->isUnloaded()) break;
                    const std::string view = v.name.toStdString();
                    views.insert(view);
                    prompter->answers.assign(400, answer::Ok);
                    v.show();
                    const ViewFaults faults = WalkView(*form);
                    prompter->answers.clear();
                    for (const auto& [kind, found] : faults) {
                        const std::string lines = found.join(QStringLiteral("\n    ")).toStdString();
                        if (report)
                            std::cout << "    {\"" << tag.toStdString() << "\", \"" << view << "\", \"" << kind
                                      << "\"},\n";
                        const QString finding =
                            QString::fromStdString(kind) + QStringLiteral(": ") + found.join(QStringLiteral("; "));
                        if (test::IntendedFinding("band walk", tag.toStdString(), view, finding)) continue;
                        if (KnownBandFault(tag, view, kind)) {
                            seen.emplace(view, kind);
                            // One line each: the relay from the screen's child keeps a bounded
                            // tail, and a failure must not be pushed out of it by known faults.
                            std::cout << "known band fault " << tag.toStdString() << ", " << view << on << "\n";
                        } else {
                            ADD_FAILURE() << tag.toStdString() << ", " << view << on << ":\n    " << lines;
                        }
                    }
                }
                if (form && !form->isUnloaded()) form->close();
            }
            for (const auto& f : test::KnownBandFaults) {
                if (tag != QLatin1String(f.window)) continue;
                if (!views.count(f.view))
                    ADD_FAILURE() << f.window << " has no view \"" << f.view << "\"; delete its line";
                else if (!seen.count({f.view, f.fault}))
                    ADD_FAILURE() << f.window << ", " << f.view << on << ": no " << f.fault
                                  << " any more; delete its line from band_walk_known_faults.h";
            }
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    });
}

// A line of the known faults for a window the registry no longer has is stale too.
TEST(BandWalkKnownFaults, NameRegisteredWindows) {
    const std::vector<std::string> tags = test::RegisteredWindowTags();
    for (const auto& f : test::KnownBandFaults)
        EXPECT_NE(std::find(tags.begin(), tags.end(), std::string(f.window)), tags.end()) << f.window;
}

}  // namespace
}  // namespace molvane
