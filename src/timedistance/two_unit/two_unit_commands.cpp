// The command bar of the two-unit window and its panels: tables, closure, graphics and
// animation totals, the table view and its pages, the output run and the case files.

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

#include "core/clock.h"
#include "core/number_format.h"
#include "core/number_text.h"
#include "core/program_context.h"
#include "core/prompter.h"
#include "core/table_output.h"
#include "core/units.h"
#include "forms/form_builder.h"
#include "forms/picture_box.h"
#include "forms/table_panel.h"
#include "platform/capture.h"
#include "platform/help.h"
#include "platform/report_output.h"
#include "timedistance/two_unit/two_unit_window.h"

namespace molvane::tdmv {

void frmTDMV::buildTablePanels() {
    // Tables panel.
    auto* tables = Frame.add(0, new QGroupBox(QStringLiteral("Time"), this));
    GridBuilder t(tables);
    auto* timing = new QWidget(tables);
    auto* tv = new QVBoxLayout(timing);
    tv->setContentsMargins(0, 0, 0, 0);
    tv->addWidget(Option4.add(1, new QRadioButton(QStringLiteral("End  Together @ T= 0"), timing)));
    tv->addWidget(Option4.add(2, new QRadioButton(QStringLiteral("Start Together @ T= 0"), timing)));
    t.span(timing);
    auto* columns = Frame.add(28, new QGroupBox(tables));
    auto* cv = new QVBoxLayout(columns);
    cv->addWidget(Option4.add(3, new QRadioButton(QStringLiteral("Speed"), columns)));
    cv->addWidget(Option4.add(4, new QRadioButton(QStringLiteral("X + Y Coordinates"), columns)));
    t.span(columns);
    t.input(Label, TableTotalInput, QStringLiteral("Total"), {}, QStringLiteral("Event"));
    t.input(Label, TableIntervalInput, QStringLiteral("Interval"), {}, QStringLiteral("Event"));
    t.check(Check3, 0, QStringLiteral("  Send to Document"))
        ->setToolTip(QStringLiteral("Use Report Form to OPEN document"));
    t.button(Command, 9, QStringLiteral("Execute"));
    t.button(Command, 0, QStringLiteral("Cancel"));
    Option4.onClick([this](int i) { Option4_Click(i); });

    // Closure panel.
    GridBuilder cl(Frame.add(10, new QGroupBox(QStringLiteral("Closure"), this)));
    cl.input(Label, ClosureAngle1Input, QStringLiteral("Angle 1"), {}, QStringLiteral("Event"));
    cl.input(Label, ClosureAngle2Input, QStringLiteral("Angle 2"), {}, QStringLiteral("Event"));
    cl.check(Check4, 0, QStringLiteral("  Send to Document"))
        ->setToolTip(QStringLiteral("Use Report Form to OPEN document"));
    cl.button(Command, 2, QStringLiteral("Execute"));
    cl.button(Command, 1, QStringLiteral("Cancel"));

    // Table view.
    auto* view = Frame.add(9, new QGroupBox(QStringLiteral("Time Distance (Multiple Vehicle) Tables"), this));
    auto* vl = new QVBoxLayout(view);
    tableView = new TablePanel(7, view);
    tableView->autoCyclerButton()->hide();
    vl->addWidget(tableView);
    CommandTA.add(1, tableView->returnButton());
    CommandTA.add(2, tableView->previousPageButton());
    CommandTA.add(3, tableView->nextPageButton());
    tableView->returnButton()->setStyleSheet(QStringLiteral("background-color: rgb(128, 255, 128); color: black;"));
}

void frmTDMV::buildGraphicsPanel() {
    GridBuilder g(Frame.add(11, new QGroupBox(QStringLiteral("Graphics Setup"), this)));
    auto* axis = new QWidget;
    auto* av = new QHBoxLayout(axis);
    av->setContentsMargins(0, 0, 0, 0);
    av->addWidget(Option5.add(1, new QRadioButton(QStringLiteral("Time"), axis)));
    av->addWidget(Option5.add(2, new QRadioButton(QStringLiteral("Distance"), axis)));
    g.span(axis);
    g.input(Label, GraphTotalInput, QStringLiteral("Total"), {}, QStringLiteral("Initial Speed"));
    Label9 = g.output(Data, 100, QStringLiteral("Default"));
    g.button(Command, 11, QStringLiteral("Execute"));
    g.button(Command, 12, QStringLiteral("Cancel"));
    Option5.onClick([this](int i) { Option5_Click(i); });
}

// ---- Dispatcher -----------------------------------------------------------------------------------

void frmTDMV::Command_Click(int index) {
    ProgramContext& c = ctx();
    LastCommand = index;
    switch (index) {
        case 0:
            Frame(0)->hide();
            FocusFirstUnitInput();
            break;
        case 1:
            Frame(10)->hide();
            FocusFirstUnitInput();
            break;
        case 12:
            Frame(11)->hide();
            FocusFirstUnitInput();
            break;
        case 13:
            Frame(12)->hide();
            FocusFirstUnitInput();
            break;
        case 3:
        case 4:
        case 10: {
            const bool time = index == 3;
            const int u = index == 10 ? 2 : 1;
            if (time) {
                tableView->summary(0)->setText(QStringLiteral("Time Interval:"));
                tableView->summary(6)->clear();
                Frame(0)->setTitle(QStringLiteral("Time"));
            } else {
                tableView->summary(0)->setText(QStringLiteral("Distance Interval:"));
                Frame(0)->setTitle(u == 1 ? QStringLiteral("Distance Unit #1") : QStringLiteral("Distance Unit #2"));
                tableView->summary(6)->setText(u == 1 ? QStringLiteral("Unit #1") : QStringLiteral("Unit #2"));
                const Rgb colour = u == 1 ? Rgb{192, 0, 0} : c.QbColorTable[6];
                Frame(0)->setStyleSheet(
                    QStringLiteral("QGroupBox { color: rgb(%1, %2, %3); }").arg(colour.r).arg(colour.g).arg(colour.b));
                DistanceTableUnit = u;
            }
            TableAxisLetter = time ? TimeAxis() : DistanceAxis();
            // The total as its row shows it, in the axis' unit; a blank interval of a time
            // table runs at .5 seconds, its box left blank.
            setBound(TableTotalInput,
                     Quantity(DefaultTableTotal(Result, TableAxisLetter, DistanceTableUnit, c.settings)));
            ApplyPanelInput(TableTotalInput);
            if (time && Inputs.tableInterval.blank()) Panel.TableInterval = 0.5;
            Frame(0)->show();
            ClosureMode = false;
            Label_Click(TableTotalInput);
            break;
        }
        case 5:
            if (!(Panel.TableTotal > 0) || !(Panel.TableInterval > 0)) {
                if (c.prompter)
                    c.prompter->message({c.ProgramTitle,
                                         QStringLiteral("Time or Distance must be run prior to Closure"),
                                         MsgIcon::Warning, MsgButtons::Ok, 0});
                Label_Click(1);
                break;
            }
            tableView->summary(0)->setText(QStringLiteral("Closure - Interval:"));
            Frame(10)->show();
            // The animation's angles as typed, both applied: the table computes with the
            // angles its heads show.
            setBound(ClosureAngle1Input, Case.setup.angle1);
            setBound(ClosureAngle2Input, Case.setup.angle2);
            ApplyPanelInput(ClosureAngle1Input);
            ApplyPanelInput(ClosureAngle2Input);
            ClosureMode = true;
            TableColumnsMode = TableColumnsSpeed;
            {
                const QSignalBlocker quiet(Option4(4));
                Option4(4)->setChecked(false);
            }
            if (!Option4(3)->isChecked()) {
                const QSignalBlocker quiet(Option4(3));
                Option4(3)->setChecked(true);
            }
            Label_Click(ClosureAngle1Input);
            break;
        case 6:
            AnimationViewOn = 1;
            Frame(12)->show();
            if (!Option5(4)->isChecked()) {
                Option5(3)->setChecked(true);
                Option5_Click(3);
            } else {
                Option5_Click(4);
            }
            if (!Option6(0)->isChecked()) {
                Option6(1)->setChecked(true);
                Option6_Click(1);
            } else {
                Option6_Click(0);
            }
            if (!Option7(0)->isChecked()) Option7(1)->setChecked(true);
            if (!Option8(0)->isChecked()) Option8(1)->setChecked(true);
            if (!Option14(0)->isChecked()) Option14(1)->setChecked(true);
            if (!Option9(1)->isChecked() && !Option9(2)->isChecked()) Option9(0)->setChecked(true);
            ApplyAnimationSetupInput(ObstructionDistanceInput);
            if (Case.setup.angle1.blank()) setBound(Angle1Input, Quantity(0));
            if (Case.setup.angle2.blank()) setBound(Angle2Input, Quantity(90));
            ApplyAnimationSetupInput(Angle1Input);
            ApplyAnimationSetupInput(Angle2Input);
            ApplyPanelInput(AnimationTotalInput);
            Label_Click(Option7(3)->isChecked() ? Angle1Input : AnimationTotalInput);
            HideCursorReadout();
            break;
        case 7:
            AnimationViewOn = 0;
            Frame(11)->show();
            if (!Option5(2)->isChecked()) {
                Option5(1)->setChecked(true);
                Option5_Click(1);
            } else {
                Option5_Click(2);
            }
            setBound(GraphTotalInput, defaultTotalFor(GraphTotalInput));
            Label_Click(GraphTotalInput);
            break;
        case 8:
            OpenHelpPdf(QStringLiteral("tdist2.pdf"));
            break;
        case 11:
            if (!(Inputs.graphTotal.or0() > 0)) {
                FocusFirstUnitInput();
                break;
            }
            Frame(11)->hide();
            if (TextS) TextS->hide();
            DrawTimeDistanceGraph();
            break;
        case 14:
            if (!(Case.setup.total.or0() > 0)) setBound(AnimationTotalInput, defaultTotalFor(AnimationTotalInput));
            for (int n = Angle1Input; n <= ReactionTimeInput; ++n) ApplyAnimationSetupInput(n);
            ApplyPanelInput(AnimationTotalInput);
            ApplyPanelInput(TimeScaleInput);
            if (TextS) TextS->hide();
            AnimateUnits();
            break;
        case 15:
            if (!openCaseCommand().isEmpty()) refresh();
            break;
        case 16:
            saveCaseCommand();
            break;
        case 2:
        case 9: {
            const bool send = Check3(0)->isChecked() || Check4(0)->isChecked();
            if (TextS) TextS->hide();
            TablePage = 0;
            if (send) {
                const bool goOn = BeginReportOutput();
                activateWindow();
                if (!goOn) {
                    Check3(0)->setChecked(false);
                    Check4(0)->setChecked(false);
                    break;
                }
            }
            HideInputFrames();
            for (int f : {0, 9, 10}) Frame(f)->hide();
            if (!send) {
                BuildTables();
                break;
            }
            // One picture of the window a page, first to last.
            ImageHolder capture;
            for (int guard = 0; guard < 10000; ++guard) {
                BuildTables();
                if (!Frame(9)->isVisible()) break;
                SendPictureToDocument(capture);
                activateWindow();
                if (TablePage + 1 >= TablePageCount) break;
                ++TablePage;
            }
            Check3(0)->setChecked(false);
            Check4(0)->setChecked(false);
            break;
        }
        default:
            break;
    }
}

void frmTDMV::CommandTA_Click(int index) {
    switch (index) {
        case 1:
            Frame(9)->hide();
            ShowInputFrames();
            setBound(ClosureAngle1Input, {});
            setBound(ClosureAngle2Input, {});
            FocusFirstUnitInput();
            break;
        case 2:
            if (TablePage > 0) --TablePage;
            BuildTables();
            break;
        case 3:
            if (TablePage + 1 < TablePageCount) ++TablePage;
            BuildTables();
            break;
        default:
            break;
    }
}

void frmTDMV::Option4_Click(int index) {
    if (index >= 3)
        TableColumnsMode = index;
    else
        TimingMode = index;
    // Only the four table commands run again with the new option: a case-file
    // command, an Execute or a panel of another kind is never repeated by it.
    if (LastCommand == 3 || LastCommand == 4 || LastCommand == 10 || LastCommand == 5) Command_Click(LastCommand);
}

void frmTDMV::InitTableOptions() {
    if (Option4(2)->isChecked()) {
        Option4_Click(2);
    } else {
        Option4(1)->setChecked(true);
        Option4_Click(1);
    }
    if (Option4(4)->isChecked()) {
        Option4_Click(4);
    } else {
        Option4(3)->setChecked(true);
        Option4_Click(3);
    }
}

void frmTDMV::Option5_Click(int index) {
    ProgramContext& c = ctx();
    Frame(13)->hide();
    if (index == 4) {
        Frame(13)->show();
        if (Option12(2)->isChecked()) {
            DistanceUnit = 2;
        } else {
            const QSignalBlocker quiet(Option12(1));
            Option12(1)->setChecked(true);
            DistanceUnit = 1;
        }
    }
    const bool timeChoice = index == 1 || index == 3;
    const double D = DefaultPanelTotal(Result, timeChoice, DistanceUnit, c.settings);
    DefaultShown = D;
    const QString text = NumberText(D);
    Label9->setText(text);
    Label12->setText(text);
    setBound(GraphTotalInput, defaultTotalFor(GraphTotalInput));
    if (index == 3 || index == 4) {
        const Quantity total = defaultTotalFor(AnimationTotalInput);
        if (Case.setup.total.or0() != total.or0()) {
            setBound(AnimationTotalInput, total);
            if (timeChoice && D < LoadedTotal) setBound(AnimationTotalInput, Quantity(LoadedTotal));
        }
    }
    if ((index == 1 || index == 2) && TextS) {
        const bool ready = c.ComputeReady;
        c.ComputeReady = false;
        TextS->setText(text);
        c.ComputeReady = ready;
    }
}

void frmTDMV::ApplyPanelInput(int index) {
    ProgramContext& c = ctx();
    if (!c.ComputeReady || index < ClosureAngle1Input || index > TimeScaleInput) return;
    const Quantity& typed = index <= GraphTotalInput ? Inputs.at(index) : Case.setup.at(index);
    tdmv::ApplyPanelInput(Panel, index, typed, Option5(3)->isChecked(), c.settings);
}

// ---- Tables -------------------------------------------------------------------------------------------

TableRequest frmTDMV::tableRequest() const {
    TableRequest q;
    q.TableAxisLetter = TableAxisLetter;
    q.TimingMode = TimingMode;
    q.TableColumnsMode = TableColumnsMode;
    q.ClosureMode = ClosureMode;
    q.DistanceTableUnit = DistanceTableUnit;
    q.TableTotal = Inputs.tableTotal.or0();
    q.TableInterval = Panel.TableInterval;
    q.ClosureAngle1 = Panel.ClosureAngle1;
    q.ClosureAngle2 = Panel.ClosureAngle2;
    q.angle1Typed = Inputs.closureAngle1;
    q.angle2Typed = Inputs.closureAngle2;
    q.TablePage = TablePage;
    return q;
}

void frmTDMV::BuildTables() {
    ProgramContext& c = ctx();
    TableRequest q = tableRequest();
    // Execute of the tables (not a page turn, not a page sent) also writes the output files.
    q.allRows = (LastCommand == 9 || LastCommand == 2) && !Check3(0)->isChecked() && !Check4(0)->isChecked() &&
                TablePage == 0 && !Frame(9)->isVisible();
    const TablePageView v =
        tdmv::BuildTables(Result, q, c.settings, c.clock ? c.clock->now() : QDateTime::currentDateTime());
    if (v.outcome == TableOutcome::InsufficientData) {
        Frame(9)->hide();
        ShowInsufficientVariableData();
        ShowInputFrames();
        return;
    }
    if (v.outcome == TableOutcome::NeedsDirections) {
        Frame(9)->hide();
        Frame(10)->show();
        ShowInputFrames();
        return;
    }
    Panel.TableTotal = v.TableTotal;
    TablePage = v.TablePage;
    TablePageCount = v.TablePageCount;
    showTablePage(v);
    if (v.outputFiles) {
        const TableOutputResult r = WriteTableOutputFiles(*v.outputFiles, c.OutputFilesOn, c.ProgramFolder);
        (void)r;  // a file that cannot be written is skipped, as the table output always is
    }
}

void frmTDMV::showTablePage(const TablePageView& v) {
    TablePanel& p = *tableView;
    p.clearTable();
    QStringList heads;
    for (int k = 1; k <= 7; ++k) heads << v.columns[size_t(k)][0];
    p.setHeadings(heads);
    for (int row = 1; row <= TableRowsPerPage; ++row)
        for (int k = 1; k <= 7; ++k) p.setCell(row, k - 1, v.columns[size_t(k)][size_t(row)]);
    p.summary(1)->setText(v.unit1Head);
    p.summary(2)->setText(v.unit2Head);
    p.summary(3)->setText(v.intervalHead);
    p.summary(4)->setText(v.angle1Head);
    p.summary(5)->setText(v.angle2Head);
    p.pageLabel()->setText(v.pageCaption);
    p.previousPageButton()->setEnabled(v.previousEnabled);
    p.nextPageButton()->setEnabled(v.nextEnabled);
    Frame(9)->show();
}

// ---- Case files ------------------------------------------------------------------------------------------

TdmFile frmTDMV::collectFile() const {
    TdmFile f;
    f.marker = TdmOwnMarker;
    CollectTdmUnits(f, Case);
    const auto on = [](QRadioButton* b) { return b && b->isChecked(); };
    f.toImpact = on(Option6(0));
    f.fromStart = on(Option6(1));
    f.unit1Angle = Case.setup.angle1.given() ? TdmItem::Num(Setup.angle[0]) : TdmItem::BlankItem();
    f.unit2Angle = Case.setup.angle2.given() ? TdmItem::Num(Setup.angle[1]) : TdmItem::BlankItem();
    for (int i = 0; i < 4; ++i) {
        f.view[size_t(i)] = on(Option7(i));
        f.unit1Shape[size_t(i)] = on(Option8(i));
        f.unit2Shape[size_t(i)] = on(Option14(i));
    }
    for (int i = 0; i < 3; ++i) f.obstruction[size_t(i)] = on(Option9(i));
    f.totalIsTime = on(Option5(3));
    f.totalIsDistance = on(Option5(4));
    f.distanceUnit1 = on(Option12(1));
    f.distanceUnit2 = on(Option12(2));
    f.timerLow = on(Option13(0));
    f.timerHi = on(Option13(1));
    for (int i = 1; i <= 9; ++i) {
        f.engagement1[size_t(i)] = on(Option10(i));
        f.engagement2[size_t(i)] = on(Option11(i));
    }
    f.plotTrack = Check1(0)->isChecked() ? 1 : 0;
    f.plotPointToPoint = Check1(1)->isChecked() ? 1 : 0;
    f.pauseAtSeparation = Check2(0)->isChecked() ? 1 : 0;
    f.brakingHeading = Heading(UnitLabelIndex(2, BrakingInput))->text();
    CollectTdmSetup(f, Case.setup);
    return f;
}

void frmTDMV::applyFile(const TdmFile& f) {
    ProgramContext& c = ctx();
    const Settings& st = c.settings;
    c.ComputeReady = false;
    if (f.linesRead >= 1) {
        CaseFormat = f.marker;
    }
    const auto select = [](QRadioButton* b, bool state) {
        if (b && state) b->setChecked(true);
    };
    if (f.has(9)) {
        // The form shows every field as read (a blank one empty) once the read ends.
        ApplyTdmUnits(Case, f);
        for (int u = 1; u <= 2; ++u) {
            const std::int16_t m = f.units[size_t(u - 1)].UnitMotion();
            select(Option1(u), m == MotionAcceleration);
            select(Option2(u), m == MotionDeceleration);
            select(Option3(u), m == MotionConstant);
        }
    }
    if (f.has(11)) {
        select(Option6(0), f.toImpact);
        select(Option6(1), f.fromStart);
    }
    for (int k = 0; k < 2; ++k) {
        const TdmItem& a = k == 0 ? f.unit1Angle : f.unit2Angle;
        if (!f.has(12 + k) || a.kind == TdmItem::Kind::Text) continue;
        Case.setup.at(Angle1Input + k) = a.kind == TdmItem::Kind::Blank ? Quantity()
                                         : Option6(0)->isChecked()      ? Quantity(AngleDiffConvention(a.number, 0, st))
                                                                        : Quantity(AngleDiffRhcs(a.number, 0, st));
    }
    if (f.has(17))
        for (int i = 0; i < 4; ++i) select(Option7(i), f.view[size_t(i)]);
    if (f.has(21))
        for (int i = 0; i < 4; ++i) select(Option8(i), f.unit1Shape[size_t(i)]);
    if (f.has(24))
        for (int i = 0; i < 3; ++i) select(Option9(i), f.obstruction[size_t(i)]);
    if (f.has(26)) {
        select(Option5(3), f.totalIsTime);
        select(Option5(4), f.totalIsDistance);
    }
    if (f.has(28)) {
        select(Option12(1), f.distanceUnit1);
        select(Option12(2), f.distanceUnit2);
    }
    if (f.has(30)) {
        select(Option13(0), f.timerLow);
        select(Option13(1), f.timerHi);
    }
    for (int i = 1; i <= 9; ++i) {
        if (f.has(29 + 2 * i)) select(Option10(i), f.engagement1[size_t(i)]);
        if (f.has(30 + 2 * i)) select(Option11(i), f.engagement2[size_t(i)]);
    }
    if (f.has(49)) Check1(0)->setChecked(f.plotTrack != 0);
    if (f.has(50)) Check1(1)->setChecked(f.plotPointToPoint != 0);
    if (f.has(51)) Check2(0)->setChecked(f.pauseAtSeparation != 0);
    if (f.has(64)) Heading(UnitLabelIndex(2, BrakingInput))->setText(f.brakingHeading);
    // The set-up lines, the total and the time scale into their fields, shown as the
    // read ends; a time total is also the least default total.
    ApplyTdmSetup(Case.setup, f);
    if (f.has(65) && !Option5(4)->isChecked()) LoadedTotal = Case.setup.total.or0();
    if (f.has(70))
        for (int i = 0; i < 4; ++i) select(Option14(i), f.unit2Shape[size_t(i)]);
    c.ComputeReady = true;
}

}  // namespace molvane::tdmv
