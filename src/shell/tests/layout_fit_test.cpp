// The program's own windows and dialogs as a user meets them on a laptop screen and
// on a high-density screen at 200%: opened the way the program opens them, each of
// their views shows every caption whole, nothing lies over anything and every button
// can be reached.

#include <QtCore/QDir>
#include <QtCore/QPointer>
#include <QtCore/QRegularExpression>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractScrollArea>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <iostream>
#include <set>

#include "core/current_settings.h"
#include "core/module_registry.h"
#include "core/prompter.h"
#include "core/vehicle_programs.h"
#include "forms/column_flow.h"
#include "forms/form.h"
#include "forms/message_line.h"
#include "intended_behaviour.h"
#include "layout_known_faults.h"
#include "platform/printer_choice.h"
#include "platform/report_forms.h"
#include "registered_windows.h"
#include "shell/config_window.h"
#include "shell/fkeys_window.h"
#include "shell/link_board.h"
#include "shell/main_window.h"
#include "shell/program_wiring.h"
#include "shipped_data.h"
#include "started_program.h"
#include "support/key_typing.h"
#include "support/layout_check.h"
#include "support/molvane_test.h"
#include "vehicles/exchange/exchange_window.h"
#include "vehicles/lookup/lookup_window.h"
#include "vehicles/transfer/vehicle_transfer_files.h"

namespace molvane {
namespace {

using test::ExpectLayoutFits;
using test::OnLayoutScreens;

class LayoutFitTest : public test::MolvaneTest {
protected:
    // `configure` runs once the program has started (after its settings are read).
    // `typeACase`: each window is also checked to open at its contents' size and to
    // keep every input in place while a case typed into it shows its results.
    void walkEveryRegisteredWindow(const QString& prefix, const std::function<void()>& configure = {},
                                   bool typeACase = false);
    // One vehicle exchange file ("ASVeh1.4N6") in the vehicle programs' folder.
    void writeExchangeVehicle() {
        QDir(folder()).mkdir(QStringLiteral("vehicles"));
        vehiclePrograms().VehicleProgramsFolder = path(QStringLiteral("vehicles"));
        writeFile(QStringLiteral("vehicles/ASVeh1.4N6"),
                  "4.2\r\nGeneric Minivan\r\n2005\r\nGENERIC\r\nMinivan\r\n4\r\nMINI VAN\r\n4200\r\n56\r\n44\r\n"
                  "FRONT\r\n200.456\r\n69\r\n77\r\n120\r\n38\r\n42\r\n65\r\n65\r\nAUTOMATIC\r\n");
    }
    void TearDown() override {
        delete frmCfgMO::instance();
        MolvaneTest::TearDown();
    }
};

// The program as main() starts it on the screen of this run, at the size it gives
// itself, at the top left of the work area.
struct PlacedProgram : test::StartedProgram {
    PlacedProgram() : test::StartedProgram({}, [](frmMain& w) { w.move(test::WorkArea().topLeft()); }) {
        // The main window's tick (its second start-up pass, then the status clock) runs
        // when a test calls it, never on its own: a window that runs the event loop (the
        // range window waits for its Monte Carlo run) would let it fire once a second has
        // passed, so a slow run would read the settings again in mid-walk (back to the
        // defaults, past what the test configured) and a fast one would not.
        window.Timer1->stop();
        test::SettleLayouts();
    }
    // Opens the registered window `tag` as the menus and the toolbar do.
    template <class W>
    W* open(const char* tag) {
        auto* w = qobject_cast<W*>(currentModules()->openDefault(QString::fromLatin1(tag)));
        test::SettleLayouts();
        return w;
    }
};

// The Configuration window shows its options from their top (the scroll bar's handle
// at the top with them, the first path row in view), and where the window is taller
// than its options its buttons stand right below the last path row and no empty band
// is left below them (the rows of options share the room left over).
void ExpectConfigurationOpensAtItsTop(frmCfgMO* cfg) {
    auto* scroll = cfg->findChild<QAbstractScrollArea*>(QStringLiteral("ConfigScroll"));
    ASSERT_NE(scroll, nullptr);
    const QScrollBar* bar = scroll->verticalScrollBar();
    const QWidget* first = cfg->Opt(1);
    const QRect view(scroll->viewport()->mapToGlobal(QPoint(0, 0)), scroll->viewport()->size());
    if (view.contains(QRect(cfg->Label(1)->mapToGlobal(QPoint(0, 0)), cfg->Label(1)->size()))) {
        EXPECT_EQ(bar->value(), bar->minimum());
        EXPECT_TRUE(view.contains(QRect(first->mapToGlobal(QPoint(0, 0)), first->size())));
    }
    if (bar->maximum() == bar->minimum()) {
        const int gap = cfg->AcceptButton()->mapToGlobal(QPoint(0, 0)).y() -
                        cfg->Label(6)->mapToGlobal(QPoint(0, cfg->Label(6)->height())).y();
        EXPECT_LE(gap, test::EmptyBandLines * cfg->fontMetrics().height()) << "below the path rows";
        const int foot = cfg->height() - cfg->AcceptButton()->mapTo(cfg, QPoint(0, cfg->AcceptButton()->height())).y();
        EXPECT_LE(foot, test::EmptyBandLines * cfg->fontMetrics().height()) << "below the buttons";
    }
}

TEST_F(LayoutFitTest, FirstStartReachesAccept) {
    OnLayoutScreens([&] {
        PlacedProgram p;
        p.window.Timer1_Timer();  // the second pass shows the Configuration window
        frmCfgMO* cfg = frmCfgMO::instance();
        ASSERT_NE(cfg, nullptr);
        ExpectLayoutFits(cfg, QStringLiteral("Configuration window at the first start"));
        EXPECT_TRUE(test::IsReachable(cfg->Label(6)));  // the last path row scrolls into view
        QPushButton* accept = cfg->AcceptButton();
        ASSERT_TRUE(test::IsReachable(accept));
        ExpectConfigurationOpensAtItsTop(cfg);
        QTest::mouseClick(accept, Qt::LeftButton);
        EXPECT_TRUE(cfg->lastWriteOk());
        EXPECT_FALSE(cfg->frame()->isVisible());

        // Setup > Molvane with a module window open: maximised, in front and active,
        // from the top of its options again.
        ASSERT_NE(p.open<QWidget>("TDD"), nullptr);
        ShowConfiguration(p.window.mdiArea());
        test::SettleLayouts();
        auto* sub = qobject_cast<QMdiSubWindow*>(cfg->frame());
        ASSERT_NE(sub, nullptr);
        EXPECT_TRUE(sub->isMaximized());
        EXPECT_EQ(p.window.mdiArea()->activeSubWindow(), sub);
        EXPECT_EQ(p.window.mdiArea()->subWindowList(QMdiArea::StackingOrder).back(), sub);
        ExpectLayoutFits(cfg, QStringLiteral("Configuration window over a module window"));
        ExpectConfigurationOpensAtItsTop(cfg);
    });
}

TEST_F(LayoutFitTest, MainWindow) {
    OnLayoutScreens([&] {
        PlacedProgram p;
        ExpectLayoutFits(&p.window, QStringLiteral("main window"));
        p.window.mnuHelpAboutCC_Click();
        ExpectLayoutFits(&p.window, QStringLiteral("main window, about coordinate systems"));
    });
}

TEST_F(LayoutFitTest, PrinterAndReportChoices) {
    OnLayoutScreens([&] {
        frmPrinter printer(
            nullptr,
            [] {
                return QStringList{QStringLiteral("Office Laser"), QStringLiteral("PDF")};
            },
            [] { return QStringLiteral("Office Laser"); });
        printer.setModal(false);  // shown, not run: the test goes on meanwhile
        printer.ensureLoaded();
        test::ShowInWorkArea(&printer);
        ExpectLayoutFits(&printer, QStringLiteral("printer choice"));

        frmDocument document;
        document.setModal(false);
        test::ShowInWorkArea(&document);
        ExpectLayoutFits(&document, QStringLiteral("report options"));
    });
}

TEST_F(LayoutFitTest, HelpWindows) {
    OnLayoutScreens([&] {
        PlacedProgram p;
        ExpectLayoutFits(p.open<frmILink>("ILink"), QStringLiteral("Internet links"));
        ExpectLayoutFits(p.open<QWidget>("Reports"), QStringLiteral("printing reports and graphics"));
        ExpectLayoutFits(ShowFKeysWindow(p.window.mdiArea()), QStringLiteral("F-keys window"));
    });
}

TEST_F(LayoutFitTest, VehicleLookupInEachView) {
    test::UseShippedData();
    OnLayoutScreens([&] {
        PlacedProgram p;
        auto* w = p.open<frmDAZ>("DAZ");
        ASSERT_NE(w, nullptr);
        w->takeLookupRequest(daz_request::Crush, nullptr);  // shows the way back to the asker too
        ExpectLayoutFits(w, QStringLiteral("vehicle look-up, nothing chosen"));

        const auto choose = [](QComboBox* c, const QString& text) {
            c->setCurrentIndex(c->findText(text));
            return c->currentIndex() >= 0;
        };
        ASSERT_TRUE(choose(w->cmbMake, QStringLiteral("GENERIC CARS")));
        w->cmbMake_Click();
        ASSERT_TRUE(choose(w->cmbYear, QStringLiteral("2000")));
        w->cmbYear_Click();
        ASSERT_TRUE(choose(w->cmbModel, QStringLiteral("Generic Midsize Sedan    4 Door   SEDAN")));
        w->cmbModel_Click();
        ExpectLayoutFits(w, QStringLiteral("vehicle look-up, vehicle chosen"));

        w->Command_Click(1);
        ExpectLayoutFits(w, QStringLiteral("vehicle look-up, order form"));
        w->Command_Click(2);

        w->Command2_Click();
        ExpectLayoutFits(w, QStringLiteral("vehicle look-up, diagram"));
    });
}

TEST_F(LayoutFitTest, VehicleExchangeInEachView) {
    OnLayoutScreens([&] {
        writeExchangeVehicle();
        PlacedProgram p;
        auto* w = p.open<frmAS>("AS");
        ASSERT_NE(w, nullptr);
        ExpectLayoutFits(w, QStringLiteral("exchange files, nothing chosen"));
        w->CommandAS_Click(1);
        ExpectLayoutFits(w, QStringLiteral("exchange files, vehicle chosen"));
        w->CommandAS_Click(7);
        ExpectLayoutFits(w, QStringLiteral("exchange files, diagram"));
    });
}

// Every window the registry knows, opened as the menus open it and walked through each
// view it declares, with the number pad off and (where the view shows its switch) on.
// A window registered later is walked without a line here.
// Types a number into every input on show, one after another, with key events as the
// user does (digits, then Enter), and returns every input that moved or changed its
// size meanwhile: results, graphs and panels that appear beside the inputs
// never push them about. The edit box lies inside each input it edits. Questions the
// window asks on the way are answered OK.
QStringList TypingMovesNoInput(Form* form, const QString& view, test::ScriptedPrompter& prompter) {
    const std::map<QString, QRect> before = test::InputPlaces(form);
    std::vector<int> inputs;
    for (int i : form->Label.indices())
        if (ValueLabel* l = form->Label(i); l && l->isVisibleTo(form) && l->isEnabled()) inputs.push_back(i);
    const QString numbers[] = {QStringLiteral("30"), QStringLiteral("0.7"), QStringLiteral("45"),
                               QStringLiteral("2"),  QStringLiteral("1.5"), QStringLiteral("60")};
    prompter.answers.assign(400, answer::Ok);
    std::size_t n = 0;
    for (int i : inputs) {
        ValueLabel* l = form->Label(i);
        if (!l || !l->isVisibleTo(form) || form->isUnloaded()) continue;
        form->Label_Click(i);
        if (!form->TextS || !form->TextS->isVisible()) continue;
        // The edit box lies over the input it edits, no larger than it.
        const QRect box(form->TextS->mapToGlobal(QPoint(0, 0)), form->TextS->size());
        const QRect field(l->mapToGlobal(QPoint(0, 0)), l->size());
        if (!field.contains(box))
            ADD_FAILURE() << view.toStdString() << ": the edit box of input " << i << " (" << box.width() << "x"
                          << box.height() << ") is not inside its field (" << field.width() << "x" << field.height()
                          << ")";
        form->TextS->selectAll();
        test::TypeKeys(form->TextS, numbers[n++ % std::size(numbers)] + QLatin1Char('\r'));
        test::SettleLayouts();
    }
    prompter.answers.clear();
    return test::MovedInputs(before, test::InputPlaces(form));
}

// Types the window's typical case, then a word over each of its inputs in turn (its
// results vanish) and the value back, and returns every input that moved or changed
// its size meanwhile: a window keeps its inputs where they are whether its results
// show or not. Questions the window asks on the way are answered OK.
QStringList VanishingMovesNoInput(Form* form, const QString& tag, test::ScriptedPrompter& prompter) {
    QStringList out;
    const auto typical = test::TypicalInputs().find(tag);
    if (typical == test::TypicalInputs().end() || form->isUnloaded()) return out;
    prompter.answers.assign(400, answer::Ok);
    for (const auto& [i, text] : typical->second)
        if (!form->isUnloaded() && form->Label.contains(i)) test::TypeOver(*form, i, text);
    test::SettleLayouts();
    const std::map<QString, QRect> solved = test::InputPlaces(form);
    for (const auto& [i, text] : typical->second) {
        if (form->isUnloaded()) break;
        if (!form->Label.contains(i) || !form->Label(i)->isVisibleTo(form)) continue;
        test::TypeOver(*form, i, QStringLiteral("abc"));
        test::SettleLayouts();
        for (const QString& moved : test::MovedInputs(solved, test::InputPlaces(form)))
            out << QStringLiteral("\"abc\" in input %1: %2").arg(i).arg(moved);
        if (!form->isUnloaded()) test::TypeOver(*form, i, text);
    }
    prompter.answers.clear();
    out.removeDuplicates();
    return out;
}

// Clicks every option box and option button on show, one after another, as the user
// does, and returns every input that moved or changed its size at a click:
// an option that shows its own inputs, a panel or a graph never pushes the other
// inputs about. Questions are answered OK, input and file requests cancelled.
QStringList TickingMovesNoInput(Form* form, test::ScriptedPrompter& prompter, test::ScriptedFileChooser& chooser) {
    QStringList out;
    prompter.answers.assign(400, answer::Ok);
    prompter.inputs.assign(400, std::nullopt);
    chooser.answers.assign(400, QString());
    std::vector<QPointer<QAbstractButton>> options;
    for (QAbstractButton* b : form->findChildren<QAbstractButton*>())
        if ((qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b)) && b->isVisibleTo(form))
            options.emplace_back(b);
    for (const QPointer<QAbstractButton>& b : options) {
        if (!b || form->isUnloaded() || !b->isVisibleTo(form) || !b->isEnabled()) continue;
        const std::map<QString, QRect> before = test::InputPlaces(form);
        const QString what = b->text().isEmpty() ? b->toolTip() : b->text();
        QTest::mouseClick(b, Qt::LeftButton);
        test::SettleLayouts();
        for (const QString& moved : test::MovedInputs(before, test::InputPlaces(form)))
            out << QStringLiteral("\"%1\": %2").arg(what, moved);
    }
    prompter.answers.clear();
    prompter.inputs.clear();
    chooser.answers.clear();
    return out;
}

// The window opens with its first input in view: the input editing starts on (else the
// first input on show) lies whole inside the window without scrolling.
void ExpectFirstInputInView(Form* form, const QString& view) {
    int first = form->editLabelIndex();
    if (first < 0 || !form->Label(first) || !form->Label(first)->isVisibleTo(form)) {
        first = -1;
        for (int i : form->Label.indices())
            if (form->Label(i)->isVisibleTo(form)) {
                first = i;
                break;
            }
    }
    if (first < 0) return;
    const ValueLabel* input = form->Label(first);
    const auto* scroll = form->findChild<const QAbstractScrollArea*>(QStringLiteral("PageScroll"));
    const QWidget* frame = scroll ? scroll->viewport() : form;
    const QRect shown(frame->mapToGlobal(QPoint(0, 0)), frame->size());
    const QRect at(input->mapToGlobal(QPoint(0, 0)), input->size());
    EXPECT_TRUE(shown.contains(at)) << view.toStdString() << ": input " << first << " at " << at.y() - shown.y()
                                    << " px from the top of a view " << shown.height() << " px high";
}

// A window whose page scrolls opens at the top of it, the vertical bar's handle at the
// top with it.
void ExpectPageAtItsTop(const Form* form, const QString& view) {
    const auto* scroll = form->findChild<const QScrollArea*>(QStringLiteral("PageScroll"));
    if (!scroll || !scroll->widget()) return;
    const QScrollBar* bar = scroll->verticalScrollBar();
    EXPECT_TRUE(bar->value() == bar->minimum() && bar->sliderPosition() == bar->minimum() &&
                scroll->widget()->pos() == QPoint(0, 0))
        << view.toStdString() << ": the bar at " << bar->value() << " (its handle at " << bar->sliderPosition()
        << ") of " << bar->minimum() << ".." << bar->maximum() << ", the page at " << scroll->widget()->x() << ","
        << scroll->widget()->y();
}

// Checks one view of a registered window against the layout check, with the faults
// known today (layout_known_faults.h) taken apart: a listed fault is recorded in
// `known`, every other one fails the test.
void ReportAgainstKnownFaults(const QString& tag, const QString& view, const QStringList& offences,
                              std::set<std::pair<std::string, std::string>>& known) {
    const test::LayoutScreen* screen = test::CurrentLayoutScreen();
    const QString screenName = screen ? screen->name : QString();
    const bool report = qEnvironmentVariableIsSet("MOLVANE_LAYOUT_REPORT");
    std::set<std::string> reported;
    for (const QString& o : offences) {
        // A finding the window's design makes is its rule, not a fault.
        if (const test::IntendedBehaviour* b =
                test::IntendedFinding("layout", tag.toStdString(), view.toStdString(), o)) {
            std::cout << "intended layout finding " << tag.toStdString() << ", " << view.toStdString() << ": "
                      << o.toStdString() << " (" << b->rule << ")\n";
            continue;
        }
        const std::string kind = test::OffenceKind(o).toStdString();
        const auto listed = std::find_if(test::KnownLayoutFaults.begin(), test::KnownLayoutFaults.end(), [&](auto& f) {
            return tag == QLatin1String(f.window) && view == QString::fromUtf8(f.view) &&
                   screenName == QString::fromUtf8(f.screen) && kind == f.fault;
        });
        if (report && reported.insert(kind).second)
            std::cout << "    {\"" << tag.toStdString() << "\", \"" << view.toStdString() << "\", \""
                      << screenName.toStdString() << "\", \"" << kind << "\"},\n";
        if (listed != test::KnownLayoutFaults.end()) {
            known.emplace(view.toStdString(), kind);
            std::cout << "known layout fault " << tag.toStdString() << ", " << view.toStdString() << ": "
                      << o.toStdString() << "\n";
        } else {
            ADD_FAILURE() << tag.toStdString() << ", " << view.toStdString() << " on " << screenName.toStdString()
                          << ": " << o.toStdString();
        }
    }
}

// A page whose panels the column flow holds in columns of its own making stands no
// wider than its window: where a view's panels (a menu, formulae, a table) would not
// fit across them, they flow afresh, so no scroll bar stands across a flowed page and
// no key typed there repaints the whole window.
QStringList FlowedPageWiderThanItsWindow(const QWidget* w) {
    const auto* scroll = w->findChild<const QScrollArea*>(QStringLiteral("PageScroll"), Qt::FindDirectChildrenOnly);
    const QWidget* page = scroll ? scroll->widget() : nullptr;
    if (!page || !page->property(FlowedColumns).toBool() || page->width() <= scroll->viewport()->width()) return {};
    return {QStringLiteral("the flowed page is %1 px wide in a view %2 px wide: a scroll bar stands across it")
                .arg(page->width())
                .arg(scroll->viewport()->width())};
}

// Checks one view of a registered window against the layout check, with the faults
// known today (layout_known_faults.h) taken apart: a listed fault is recorded in
// `known`, every other one fails the test.
void CheckRegisteredView(const QString& tag, const QString& view, const QWidget* w,
                         std::set<std::pair<std::string, std::string>>& known) {
    test::SettleLayouts();
    // MOLVANE_LAYOUT_SHOTS=<folder> with MOLVANE_LAYOUT_SHOT_TAGS=<tag,tag>: each view of
    // those windows is saved there as a picture, to look at what the check says.
    const QString shots = qEnvironmentVariable("MOLVANE_LAYOUT_SHOTS");
    if (!shots.isEmpty() && qEnvironmentVariable("MOLVANE_LAYOUT_SHOT_TAGS").split(u',').contains(tag)) {
        const test::LayoutScreen* screen = test::CurrentLayoutScreen();
        const QWidget* shown = qobject_cast<const QMdiSubWindow*>(w->parentWidget()) ? w->parentWidget() : w;
        QString name = QStringLiteral("%1 %2 %3").arg(tag, view, screen ? screen->name : QString());
        name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("_"));
        const_cast<QWidget*>(shown)->grab().save(QDir(shots).filePath(name + QStringLiteral(".png")));
    }
    ReportAgainstKnownFaults(tag, view, test::LayoutOffences(w, test::WorkArea()) + FlowedPageWiderThanItsWindow(w),
                             known);
}

void LayoutFitTest::walkEveryRegisteredWindow(const QString& prefix, const std::function<void()>& configure,
                                              bool typeACase) {
    // What the vehicle windows show a vehicle from: the shipped database and one
    // exchange file.
    test::UseShippedData();
    writeExchangeVehicle();
    PlacedProgram p;
    if (configure) configure();
    QStringList tags;
    for (const ModuleInfo& m : currentModules()->modules()) tags << m.tag;
    ASSERT_FALSE(tags.isEmpty());
    const test::LayoutScreen* screen = test::CurrentLayoutScreen();
    const QString screenName = screen ? screen->name : QString();
    for (const QString& tag : tags) {
        SCOPED_TRACE(tag.toStdString());
        auto* w = qobject_cast<QWidget*>(currentModules()->openDefault(tag));
        ASSERT_NE(w, nullptr);
        test::SettleLayouts();
        auto* form = qobject_cast<Form*>(w);
        std::set<std::pair<std::string, std::string>> known;  // the listed faults seen: view, kind
        std::set<std::string> walked;                         // the views walked
        const auto check = [&](const QString& view) {
            walked.insert(view.toStdString());
            CheckRegisteredView(tag, view, w, known);
        };
        if (typeACase) {
            const QString opening = prefix + QStringLiteral("opening size");
            walked.insert(opening.toStdString());
            ReportAgainstKnownFaults(tag, opening, test::OpeningSizeOffences(w), known);
            if (form) {
                ExpectFirstInputInView(form, prefix + tag + QStringLiteral(", as opened"));
                ExpectPageAtItsTop(form, prefix + tag + QStringLiteral(", as opened"));
                // Inputs that move are listed as known faults as the layout's are.
                const QString ticking = prefix + QStringLiteral("ticking the options");
                walked.insert(ticking.toStdString());
                ReportAgainstKnownFaults(tag, ticking, TickingMovesNoInput(form, *prompter, *chooser), known);
                const QString typing = prefix + QStringLiteral("typing a case");
                walked.insert(typing.toStdString());
                ReportAgainstKnownFaults(
                    tag, typing, TypingMovesNoInput(form, prefix + tag + QStringLiteral(", typing a case"), *prompter),
                    known);
                // With results on show every command is in view and no bar is needless.
                if (!form->isUnloaded()) check(prefix + QStringLiteral("every input typed"));
                // Results that vanish (a word typed over an input of the typical case)
                // move no input either: what gave them its room keeps it.
                const QString vanishing = prefix + QStringLiteral("results vanishing");
                walked.insert(vanishing.toStdString());
                ReportAgainstKnownFaults(tag, vanishing, VanishingMovesNoInput(form, tag, *prompter), known);
            }
        } else if (!form) {
            check(prefix + QStringLiteral("as opened"));
        } else {
            for (const FormView& v : form->layoutViews()) {
                const QString view = prefix + v.name;
                v.show();
                test::SettleLayouts();
                check(view);
                if (!form->hasNumberPad() || !form->checkNP()->isVisible()) continue;
                form->checkNP()->setChecked(true);
                check(view + QStringLiteral(", number pad"));
                form->checkNP()->setChecked(false);
            }
            // The window's typical case typed in, as the user does: its results show
            // with every command in view.
            const auto typical = test::TypicalInputs().find(tag);
            if (typical != test::TypicalInputs().end() && !form->isUnloaded()) {
                form->layoutViews().front().show();
                prompter->answers.assign(400, answer::Ok);
                for (const auto& [i, text] : typical->second)
                    if (!form->isUnloaded() && form->Label.contains(i)) test::TypeOver(*form, i, text);
                if (!form->isUnloaded()) check(prefix + QStringLiteral("typical case"));
            }
        }
        // A listed fault of a view walked here that did not show is mended: its line goes.
        for (const auto& f : test::KnownLayoutFaults) {
            if (tag != QLatin1String(f.window) || screenName != QString::fromUtf8(f.screen) || !walked.count(f.view))
                continue;
            if (!known.count({f.view, f.fault}))
                ADD_FAILURE() << f.window << ", " << f.view << " on " << f.screen << ": no " << f.fault
                              << " any more; delete its line from layout_known_faults.h";
        }
        w->close();
        prompter->answers.clear();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Types a word into each input on show in turn, as the user does, and leaves it there:
// the reasons add up on the message line ("Radius: Not a number; Chord: Not a number;
// ..."), the longest the user can make the window say. Questions are answered OK.
void TypeTheLongestReason(Form* form, test::ScriptedPrompter& prompter) {
    prompter.answers.assign(400, answer::Ok);
    for (int i : form->Label.indices()) {
        if (form->isUnloaded()) break;
        ValueLabel* l = form->Label(i);
        if (!l || !l->isVisibleTo(form) || !l->isEnabled() || form->bindings().takesWords(i)) continue;
        test::TypeOver(*form, i, QStringLiteral("abc"));
    }
    test::SettleLayouts();
    prompter.answers.clear();
}

// The room the window needs with a reason (`needs`) beyond what it needs without it, as
// an offence; none where the reason asks for nothing.
QStringList RoomGrown(const QSize& without, const QSize& needs, const QString& why) {
    if (needs.width() <= without.width() && needs.height() <= without.height()) return {};
    return {QStringLiteral("the window's room grew from %1x%2 to %3x%4 %5")
                .arg(without.width())
                .arg(without.height())
                .arg(needs.width())
                .arg(needs.height())
                .arg(why)};
}

// The user's font a third larger.
QFont ThirdLarger(QFont font) {
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * 4 / 3);
    else
        font.setPixelSize(font.pixelSize() * 4 / 3);
    return font;
}

QString QuotedReason(const QString& said) {
    return QLatin1Char('"') + (said.size() > 60 ? said.left(57) + QStringLiteral("...") : said) + QLatin1Char('"');
}

// What a label says on show: its text, and whether it is on show.
struct Said {
    QString text;
    bool shown = false;
    bool saysNothing() const { return !shown || text.trimmed().isEmpty(); }
};

// What the window says: each of its labels but its inputs and bound outputs (the labels
// among which a reason may show) with its text and whether it is on show, and which of
// its controls are hidden (a panel that shows with a reason).
struct Sayings {
    std::map<const QLabel*, Said> labels;
    std::set<const QWidget*> hidden;
};

Sayings WhatTheWindowSays(const Form* form) {
    std::set<const QLabel*> skipped;
    for (int i : form->Label.indices()) skipped.insert(form->Label(i));
    for (const Bindings::BoundOutput& o : form->bindings().boundOutputs()) skipped.insert(o.label);
    Sayings out;
    for (const QLabel* l : form->findChildren<const QLabel*>())
        if (!skipped.count(l)) out.labels[l] = {l->text(), l->isVisibleTo(form)};
    for (const QWidget* w : form->findChildren<const QWidget*>())
        if (w->isHidden()) out.hidden.insert(w);
    return out;
}

// The labels that give a reason now that they did not give when the window said
// `before`: a message label the window knows (Bindings::messageLabels: its message line and
// the labels it declares) that says something new, and, while one of those does, any
// other label but an input or a bound output that said nothing and says something now
// of its own (a count line, a panel's own error label, a note the window did not
// declare).
// `undeclared` gets the latter.
std::vector<QLabel*> LabelsGivingAReason(const Form* form, const std::map<const QLabel*, Said>& before,
                                         std::vector<QLabel*>& undeclared) {
    const std::vector<QLabel*> declared = form->bindings().messageLabels();
    const auto was = [&](const QLabel* l) {
        const auto b = before.find(l);
        return b == before.end() ? Said{} : b->second;
    };
    const auto says = [&](const QLabel* l) { return l->isVisibleTo(form) && !l->text().trimmed().isEmpty(); };
    std::vector<QLabel*> giving;
    for (QLabel* l : declared) {
        const Said b = was(l);
        if (says(l) && (b.saysNothing() || b.text != l->text())) giving.push_back(l);
    }
    if (giving.empty()) return giving;
    for (const auto& [label, said] : WhatTheWindowSays(form).labels) {
        auto* l = const_cast<QLabel*>(label);
        if (std::find(declared.begin(), declared.end(), l) != declared.end()) continue;
        // A label a panel or a mode shows with it says what it said while hidden, and a
        // caption (a text ending in a colon) names what stands beside it: no reason.
        const Said b = was(l);
        if (said.saysNothing() || !b.saysNothing() || (!b.shown && b.text == said.text) ||
            said.text.trimmed().endsWith(QLatin1Char(':')))
            continue;
        giving.push_back(l);
        undeclared.push_back(l);
    }
    return giving;
}

// Where a message line that gives a reason for input `input` shows less than the whole
// of it, as an offence: the reasons that name the input (each part of its text between
// "; " that begins with the input's name), else its whole text. Other reasons it says
// at the same time may be left for the count of those it has no room for. `why`: what
// made it say so.
QStringList ReasonCut(const Form* form, int input, const std::vector<QLabel*>& giving, const QString& why) {
    QStringList out;
    const QString name = form->bindings().inputName(input) + QLatin1Char(':');
    for (const QLabel* l : giving) {
        if (!IsMessageLine(l)) continue;
        QStringList wanted;
        for (const QString& part : l->text().split(QStringLiteral("; ")))
            if (part.startsWith(name)) wanted << part.simplified();
        const QString shown = ShownMessageText(l).replace(QLatin1Char('\n'), QLatin1Char(' ')).simplified();
        const bool whole = wanted.isEmpty() ? ShowsWholeMessage(l)
                                            : std::all_of(wanted.begin(), wanted.end(),
                                                          [&](const QString& w) { return shown.contains(w); });
        if (!whole)
            out << QStringLiteral("the message line %1 (%2x%3) shows only part of the reason %4: %5 %6")
                       .arg(l->objectName().isEmpty() ? QStringLiteral("of the window") : l->objectName())
                       .arg(l->width())
                       .arg(l->height())
                       .arg(QuotedReason(l->text().simplified()),
                            QLatin1Char('"') + ShownMessageText(l).replace(QLatin1Char('\n'), QLatin1Char('|')) +
                                QLatin1Char('"'),
                            why);
    }
    return out;
}

// Puts back what the labels said before they gave a reason (their texts, and the
// panels that showed with them hidden again), and returns every control that moved for
// it and the room the window needed beyond its room without the reason, as offences.
// The panels show again after: the window's next solve finds them as it left them.
QStringList ReasonsTakenBack(Form* form, QWidget* frame, const std::vector<QLabel*>& giving, const Sayings& before,
                             const QString& what) {
    const QSize needs = frame->sizeHint();
    const auto places = test::ControlPlaces(form);
    std::vector<QPointer<QWidget>> shownWithIt;
    for (QLabel* l : giving) {
        for (QWidget* w = l; w && w != form; w = w->parentWidget())
            if (!w->isHidden() && before.hidden.count(w)) shownWithIt.emplace_back(w);
        const auto b = before.labels.find(l);
        l->setText(b == before.labels.end() ? QString() : b->second.text);
    }
    for (const QPointer<QWidget>& w : shownWithIt) w->hide();
    test::SettleLayouts();
    QStringList out = test::MovedControls(places, test::ControlPlaces(form),
                                          QStringLiteral("when its message line no longer says ") + what);
    out << RoomGrown(frame->sizeHint(), needs, QStringLiteral("for its message line saying ") + what);
    for (const QPointer<QWidget>& w : shownWithIt)
        if (w) w->show();
    test::SettleLayouts();
    return out;
}

QString SaidBy(const std::vector<QLabel*>& giving) {
    QStringList said;
    for (const QLabel* l : giving) said << l->text().simplified();
    return QuotedReason(said.join(QStringLiteral(" | ")));
}

// Prints the labels that gave a reason the window does not declare.
void ReportUndeclared(const QString& tag, const std::vector<QLabel*>& undeclared, std::set<const QLabel*>& told) {
    for (const QLabel* l : undeclared)
        if (told.insert(l).second)
            std::cout << "undeclared reason label " << tag.toStdString() << ": "
                      << (l->objectName().isEmpty() ? std::string("(no name)") : l->objectName().toStdString())
                      << " says \"" << l->text().simplified().toStdString() << "\"\n";
}

// A window keeps its room whatever its message line says: with the longest reason the
// user can make it give, every label that gives it shows no reason cut in the middle
// (the message line shows the reasons it has room for whole and says how many more
// there are), taking the reasons off again moves nothing (the lines keep their own
// room too), and the window needs no more room with them than without them, so it has
// not grown for them. (A window grows to what its page needs and never shrinks: its
// size alone cannot tell a reason from a panel the typing showed.) `before`: what the
// labels said before the reasons were typed.
QStringList LongestReasonOffences(const QString& tag, Form* form, QWidget* frame, const Sayings& before,
                                  std::set<const QLabel*>& told) {
    std::vector<QLabel*> undeclared;
    const std::vector<QLabel*> giving = LabelsGivingAReason(form, before.labels, undeclared);
    ReportUndeclared(tag, undeclared, told);
    if (giving.empty()) return {};
    QStringList out;
    for (const QLabel* l : giving)
        if (IsMessageLine(l) && ShownMessageText(l).contains(QChar(0x2026)))
            out << QStringLiteral(
                       "the message line %1 (%2 px wide) shows only part of the reason %3: %4, a reason "
                       "cut in the middle")
                       .arg(l->objectName().isEmpty() ? QStringLiteral("of the window") : l->objectName())
                       .arg(l->width())
                       .arg(QuotedReason(l->text().simplified()), QuotedReason(ShownMessageText(l).simplified()));
    out << ReasonsTakenBack(form, frame, giving, before, QStringLiteral("the longest reason ") + SaidBy(giving));
    return out;
}

// The views of the windows whose panels flow that stand wider than a window of the
// keystroke benchmarks' size even so, and why no flow can help.
struct WidePage {
    const char* window;
    const char* view;
    const char* why;
};
const std::vector<WidePage> KnownWidePagesAtBenchmarkSize = {
    {"MCC", "tables menu",
     "the view types the menu's percentages as soon as it opens the menu, before the page settles, so the menu "
     "counts as typing's and flows into no fewer columns: the window's own three need 1138 px"},
    {"MAN", "data screen",
     "the data screen's table stands in the panels' place with every event's columns across; the panels are put "
     "away, so there is nothing to flow"},
};

// Whether the column flow lays out `page`'s panels.
bool PanelsFlowOn(const QWidget* page) {
    const QObjectList& children = page->children();
    return std::any_of(children.begin(), children.end(),
                       [](const QObject* o) { return dynamic_cast<const ColumnFlow*>(o); });
}

// The keystroke benchmarks open each registered window at 1100x700, narrower than the
// screens the walks open theirs on: there too, every view of a window whose panels flow
// shows its page no wider than the window, so no scroll bar stands across it and no key
// repaints the whole window. Only the windows whose panels flow are walked through
// their views.
TEST_F(LayoutFitTest, EveryFlowedPageStandsWithinTheKeystrokeBenchmarksWindow) {
    test::UseShippedData();
    writeExchangeVehicle();
    RegisterAllModules(*currentModules());
    const auto settle = [] {
        for (int round = 0; round < 3; ++round) {
            QApplication::processEvents();
            test::SettleLayouts();
        }
    };
    std::set<std::pair<std::string, std::string>> wideAsKnown;
    for (const ModuleInfo& m : currentModules()->modules()) {
        if (!m.create) continue;
        SCOPED_TRACE(m.tag.toStdString());
        prompter->answers.assign(400, answer::Ok);
        QPointer<QWidget> w = qobject_cast<QWidget*>(m.create({}));
        auto* form = qobject_cast<Form*>(w.data());
        if (form) {
            form->resize(1100, 700);
            settle();
        }
        const auto* scroll =
            form ? form->findChild<const QScrollArea*>(QStringLiteral("PageScroll"), Qt::FindDirectChildrenOnly)
                 : nullptr;
        const QPointer<const QWidget> page = scroll ? scroll->widget() : nullptr;
        if (page && PanelsFlowOn(page)) {
            for (const FormView& v : form->layoutViews()) {
                if (!w || form->isUnloaded()) break;
                v.show();
                settle();
                if (!w || !page || page->width() <= scroll->viewport()->width()) continue;
                const auto known = std::find_if(
                    KnownWidePagesAtBenchmarkSize.begin(), KnownWidePagesAtBenchmarkSize.end(), [&](const WidePage& k) {
                        return m.tag == QLatin1String(k.window) && v.name == QString::fromUtf8(k.view);
                    });
                if (known != KnownWidePagesAtBenchmarkSize.end()) {
                    wideAsKnown.emplace(known->window, known->view);
                    continue;
                }
                ADD_FAILURE() << m.tag.toStdString() << ", " << v.name.toStdString() << ": the page is "
                              << page->width() << " px wide in a view " << scroll->viewport()->width()
                              << " px wide: a scroll bar stands across it";
            }
        }
        if (w) {
            w->close();
            delete w.data();
        }
        prompter->answers.clear();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    for (const WidePage& k : KnownWidePagesAtBenchmarkSize)
        EXPECT_TRUE(wideAsKnown.count({k.window, k.view}))
            << k.window << ", " << k.view << " fits its window now: delete its line from KnownWidePagesAtBenchmarkSize";
}

TEST_F(LayoutFitTest, EveryRegisteredWindowInEachView) {
    OnLayoutScreens([&] { walkEveryRegisteredWindow({}); });
}

// Every window the registry knows opens at the size its contents need (up to the room
// the document area gives it), and a case typed into it, input after input, shows its
// results without moving or resizing any input the user works in.
TEST_F(LayoutFitTest, EveryRegisteredWindowOpensAtItsContentsSizeAndKeepsItsInputsInPlace) {
    OnLayoutScreens([&] { walkEveryRegisteredWindow({}, {}, true); });
}

// Types each value the impossible-input walk tries (-1, 0, 1e308) and a number with a
// comma ("12,5", the longest reason an input is given) into each input on show in
// turn, the input typed back after each. Wherever labels then give a reason they did
// not give before (the message line, a label the window declares, a label that said
// nothing), a message line shows it whole, and once their earlier texts are put back
// nothing has moved, nor does the window need more room for the reason than without it.
QStringList EachReasonOffences(const QString& tag, Form* form, QWidget* frame, test::ScriptedPrompter& prompter,
                               std::set<const QLabel*>& told) {
    QStringList out;
    const Sayings before = WhatTheWindowSays(form);
    prompter.answers.assign(400, answer::Ok);
    for (int i : form->Label.indices()) {
        if (form->isUnloaded()) break;
        ValueLabel* input = form->Label(i);
        if (!input || !input->isVisibleTo(form) || !input->isEnabled() || form->bindings().takesWords(i)) continue;
        const QString back = input->caption();
        for (const char* typed : {"-1", "0", "1e308", "12,5"}) {
            test::TypeOver(*form, i, QString::fromLatin1(typed));
            test::SettleLayouts();
            if (form->isUnloaded()) break;
            std::vector<QLabel*> undeclared;
            const std::vector<QLabel*> giving = LabelsGivingAReason(form, before.labels, undeclared);
            ReportUndeclared(tag, undeclared, told);
            if (!giving.empty()) {
                const QString why = QStringLiteral("(%1 typed into input %2)").arg(QString::fromLatin1(typed)).arg(i);
                out << ReasonCut(form, i, giving, why);
                out << ReasonsTakenBack(form, frame, giving, before, SaidBy(giving) + QLatin1Char(' ') + why);
            }
            if (!form->isUnloaded()) test::TypeOver(*form, i, back);
        }
    }
    prompter.answers.clear();
    out.removeDuplicates();
    return out;
}

// Every window the registry knows keeps its room whatever its message line says: with
// its typical case typed and then a word typed into each input in turn (the reasons add
// up to the longest the line is made to say), the window has not grown for it, nothing
// moves when it goes, and the line shows the reason whole or cut with an ellipsis; in
// the default font and in one a third larger.
TEST_F(LayoutFitTest, EveryRegisteredWindowKeepsItsRoomWhateverItsMessageLineSays) {
    OnLayoutScreens([&] {
        test::UseShippedData();
        writeExchangeVehicle();
        PlacedProgram p;
        const test::LayoutScreen* screen = test::CurrentLayoutScreen();
        const QString screenName = screen ? screen->name : QString();
        QStringList tags;
        for (const ModuleInfo& m : currentModules()->modules()) tags << m.tag;
        // `eachReason`: the view the single reasons are checked as (none: not checked).
        const auto walk = [&](const QString& view, const QString& eachReason) {
            for (const QString& tag : tags) {
                SCOPED_TRACE(tag.toStdString());
                QPointer<QWidget> opened = qobject_cast<QWidget*>(currentModules()->openDefault(tag));
                QPointer<Form> form = qobject_cast<Form*>(opened.data());
                if (!form) {
                    // A window that is no form (the printing window) has no message line.
                    if (opened) opened->close();
                    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                    continue;
                }
                test::SettleLayouts();
                QPointer<QWidget> frame =
                    qobject_cast<QMdiSubWindow*>(form->parentWidget()) ? form->parentWidget() : form;
                if (const auto typical = test::TypicalInputs().find(tag); typical != test::TypicalInputs().end()) {
                    prompter->answers.assign(400, answer::Ok);
                    for (const auto& [i, text] : typical->second)
                        if (!form->isUnloaded() && form->Label.contains(i)) test::TypeOver(*form, i, text);
                    prompter->answers.clear();
                    test::SettleLayouts();
                }
                std::set<std::pair<std::string, std::string>> known;
                std::set<const QLabel*> told;  // the undeclared reason labels printed
                // A window without inputs (the F-keys window) has nothing to give a reason for.
                const bool inputs = !form->Label.indices().empty();
                if (inputs && !form->isUnloaded() && !eachReason.isEmpty()) {
                    const QStringList each = EachReasonOffences(tag, form, frame, *prompter, told);
                    if (form && !form->isUnloaded()) ReportAgainstKnownFaults(tag, eachReason, each, known);
                }
                const Sayings typical = form && !form->isUnloaded() ? WhatTheWindowSays(form) : Sayings{};
                if (inputs && form && !form->isUnloaded()) TypeTheLongestReason(form, *prompter);
                if (inputs && form && !form->isUnloaded()) {
                    CheckRegisteredView(tag, view, form, known);
                    ReportAgainstKnownFaults(tag, view, LongestReasonOffences(tag, form, frame, typical, told), known);
                }
                for (const auto& f : test::KnownLayoutFaults)
                    if (tag == QLatin1String(f.window) && screenName == QString::fromUtf8(f.screen) &&
                        (view == QString::fromUtf8(f.view) || eachReason == QString::fromUtf8(f.view)) &&
                        !known.count({f.view, f.fault}))
                        ADD_FAILURE() << f.window << ", " << f.view << " on " << f.screen << ": no " << f.fault
                                      << " any more; delete its line from layout_known_faults.h";
                // A window whose file has no place for the words left in its inputs asks on
                // closing whether to go back to them: No closes it, keeping its last case.
                prompter->answers.assign(1, answer::No);
                if (form && !form->isUnloaded()) form->close();
                prompter->answers.clear();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            }
        };
        walk(QStringLiteral("longest reason"), QStringLiteral("each reason"));
        const QFont normal = QApplication::font();
        QApplication::setFont(ThirdLarger(normal));
        walk(QStringLiteral("larger font, longest reason"), {});
        QApplication::setFont(normal);
    });
}

// Sizes come from the user's font: a desktop font a third larger than the default
// still shows every caption and value whole.
TEST_F(LayoutFitTest, EveryRegisteredWindowInEachViewInALargerFont) {
    OnLayoutScreens([&] {
        const QFont normal = QApplication::font();
        QApplication::setFont(ThirdLarger(normal));
        walkEveryRegisteredWindow(QStringLiteral("larger font, "));
        QApplication::setFont(normal);
    });
}

// Other units and rates instead of factors change captions, units and values
// ("G-Decel (Actual):", "meters/second/second", km/h): they fit as well.
TEST_F(LayoutFitTest, EveryRegisteredWindowInEachViewInMetricUnitsAndRates) {
    OnLayoutScreens([&] {
        walkEveryRegisteredWindow(QStringLiteral("metric and rates, "), [] {
            Settings& s = currentSettings();
            for (auto [off, on] :
                 {std::pair{opt::Imperial, opt::Metric}, std::pair{opt::AccelFactor, opt::AccelRate},
                  std::pair{opt::SpeedFps, opt::SpeedKph}, std::pair{opt::Speed2Mph, opt::Speed2Mps}}) {
                s.set(off, 0);
                s.set(on, 1);
            }
            s.Gravity = GravityFor(s);
        });
    });
}

// The factor window as a window that asks for a factor opens it: its two hand-back
// buttons show in every view and can be reached.
TEST_F(LayoutFitTest, FactorWindowAskedForAFactorInEachView) {
    OnLayoutScreens([&] {
        PlacedProgram p;
        auto* asker = p.open<Form>("TDD");
        ASSERT_NE(asker, nullptr);
        asker->requestDragFactor(1);
        test::SettleLayouts();
        auto* adf = qobject_cast<Form*>(currentModules()->defaultWindow(u"ADF"));
        ASSERT_NE(adf, nullptr);
        std::set<std::pair<std::string, std::string>> known;
        for (const FormView& v : adf->layoutViews()) {
            const QString view = QStringLiteral("factor window asked for a factor, ") + v.name;
            v.show();
            test::SettleLayouts();
            CheckRegisteredView(QStringLiteral("ADF"), QStringLiteral("asked for a factor, ") + v.name, adf, known);
            if (v.name.contains(QLatin1String("table"))) continue;  // the table covers the window
            for (const char* name : {"Command9", "Command10"}) {
                auto* b = adf->findChild<QPushButton*>(QString::fromLatin1(name));
                ASSERT_NE(b, nullptr);
                EXPECT_TRUE(test::IsReachable(b)) << view.toStdString() << ": " << name;
            }
        }
    });
}

// The factor window as the braking window asks for a factor, maximised and restored:
// the edit box lies over each input it edits and over no caption or unit beside it.
TEST_F(LayoutFitTest, FactorWindowAskedByTheBrakingWindowKeepsItsEditBoxOnItsInput) {
    PlacedProgram p;
    auto* braking = p.open<Form>("BTA");
    ASSERT_NE(braking, nullptr);
    QAbstractButton* pick = nullptr;
    for (QAbstractButton* b : braking->findChildren<QAbstractButton*>())
        if (b->text() == QLatin1String("f") && b->isVisibleTo(braking)) pick = b;
    ASSERT_NE(pick, nullptr);
    QTest::mouseClick(pick, Qt::LeftButton);
    test::SettleLayouts();
    auto* adf = qobject_cast<Form*>(currentModules()->defaultWindow(u"ADF"));
    ASSERT_NE(adf, nullptr);
    auto* sub = qobject_cast<QMdiSubWindow*>(adf->parentWidget());
    ASSERT_NE(sub, nullptr);
    const auto rectOf = [](const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); };
    for (const bool maximised : {true, false}) {
        SCOPED_TRACE(maximised ? "maximised" : "restored");
        maximised ? sub->showMaximized() : sub->showNormal();
        test::SettleLayouts();
        for (int i : adf->Label.indices()) {
            const ValueLabel* input = adf->Label(i);
            if (!input->isVisibleTo(adf)) continue;
            QTest::mouseClick(adf->Label(i), Qt::LeftButton);
            test::SettleLayouts();
            ASSERT_TRUE(adf->TextS->isVisible()) << i;
            const QRect box = rectOf(adf->TextS);
            EXPECT_TRUE(rectOf(input).contains(box)) << i;
            for (const QLabel* other : adf->findChildren<QLabel*>()) {
                if (other != input && !other->inherits("molvane::ValueLabel") && other->isVisible() &&
                    !other->text().isEmpty()) {
                    EXPECT_FALSE(rectOf(other).intersects(box))
                        << "the box over input " << i << " covers \"" << other->text().toStdString() << "\"";
                }
            }
        }
    }
}

// The edit box lies over the input it edits after the window is maximised and restored
// (it kept the maximised width once and covered the buttons beside the input).
TEST_F(LayoutFitTest, EditBoxFollowsItsInputThroughMaximiseAndRestore) {
    test::UseShippedData();
    PlacedProgram p;
    for (const ModuleInfo& m : std::vector<ModuleInfo>(currentModules()->modules())) {
        auto* form = qobject_cast<Form*>(currentModules()->openDefault(m.tag));
        if (!form || form->editLabelIndex() < 0 || !form->TextS) continue;
        SCOPED_TRACE(m.tag.toStdString());
        auto* sub = qobject_cast<QMdiSubWindow*>(form->parentWidget());
        ASSERT_NE(sub, nullptr);
        const int input = form->editLabelIndex();
        sub->showMaximized();
        test::SettleLayouts();
        form->Label_Click(input);
        sub->showNormal();
        test::SettleLayouts();
        const ValueLabel* label = form->Label(input);
        ASSERT_TRUE(form->TextS->isVisible());
        const QRect box(form->TextS->mapToGlobal(QPoint(0, 0)), form->TextS->size());
        const QRect over(label->mapToGlobal(QPoint(0, 0)), label->size());
        EXPECT_TRUE(over.contains(box)) << "box " << box.x() << "," << box.y() << " " << box.width() << "x"
                                        << box.height() << " over label " << over.x() << "," << over.y() << " "
                                        << over.width() << "x" << over.height();
        EXPECT_GE(box.width(), over.width() - 8);
        form->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A line of the known faults for a window the registry no longer has, or for a screen
// the check no longer uses, is stale too.
TEST(LayoutKnownFaults, NameRegisteredWindowsAndLayoutScreens) {
    const std::vector<std::string> tags = test::RegisteredWindowTags();
    for (const auto& f : test::KnownLayoutFaults) {
        EXPECT_NE(std::find(tags.begin(), tags.end(), std::string(f.window)), tags.end()) << f.window;
        const auto& screens = test::LayoutScreens();
        EXPECT_TRUE(std::any_of(screens.begin(), screens.end(), [&](auto& s) { return s.name == f.screen; }))
            << f.screen;
    }
}

}  // namespace
}  // namespace molvane
