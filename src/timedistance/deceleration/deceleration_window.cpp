#include "timedistance/deceleration/deceleration_window.h"

#include "core/auto_cycler.h"
#include "core/case_file.h"
#include "core/handover.h"
#include "core/file_lookup.h"
#include "core/module_registry.h"
#include "core/number_text.h"
#include "core/program_context.h"
#include "core/table_output.h"
#include "core/units.h"
#include "forms/animation_runner.h"
#include "forms/form_builder.h"
#include "forms/module_window.h"
#include "forms/number_pad.h"
#include "forms/picture_box.h"
#include "forms/twips.h"
#include "forms/table_panel.h"
#include "platform/capture.h"
#include "platform/help.h"
#include "platform/report_output.h"
#include "forms/freehand_marking.h"
#include "timedistance/common/replay_graph.h"
#include "timedistance/common/replay_panels.h"
#include "timedistance/deceleration/deceleration_file.h"
#include "timedistance/deceleration/deceleration_tables.h"

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QVBoxLayout>
#include <cmath>

namespace molvane::tdd {

namespace {
QColor ToQColor(Rgb c) { return QColor(c.r, c.g, c.b); }
}  // namespace

frmTDDec::frmTDDec(QWidget* parent) : Form(parent) {
    setCaption(QStringLiteral("Time Distance Deceleration*"));
    ApplyModuleInfo(*this, moduleInfo());
    data.ActiveGraph = 1;
    build();
}

frmTDDec::~frmTDDec() = default;

void frmTDDec::build() {
    auto* root = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    root->addLayout(left);
    root->addLayout(right);

    // Inputs.
    GridBuilder in(Frame.add(1, new QGroupBox(QStringLiteral("Time Distance - Deceleration"), this)));
    Label4 = in.text(QStringLiteral("Inputs:  (2 of 4)"));
    Label57 = in.text(QStringLiteral("Surface"));
    const struct {
        int i;
        const char* caption;
    } rows[] = {{1, "Mu "},      {2, "Grade"},          {3, "Grade"},           {4, "Braking"},
                {5, "Distance"}, {6, "Time"},           {7, "Speed (Initial) "}, {8, "Speed (Final)"},
                {9, "Lateral Distance"}};
    for (const auto& r : rows) {
        InputRow row = in.input(Label, r.i, QString::fromLatin1(r.caption));
        LabelZ.add(36 + r.i, row.caption);
        if (r.i == 4) row.unit->setText(QStringLiteral("%"));
        if (r.i == 6) row.unit->setText(QStringLiteral("seconds"));
        if (r.i == 5) Label52 = row.unit;
        if (r.i == 7) Label54 = row.unit;
        if (r.i == 8) Label55 = row.unit;
        if (r.i == 9) Label56 = row.unit;
    }
    Label89 = in.text({});
    Label90.add(0, in.text({}));
    Option4 = new QRadioButton(QStringLiteral("Optional Input Data"));
    Option4->setAutoExclusive(false);
    in.span(Option4);
    connect(Option4, &QRadioButton::toggled, this, [this](bool on) {
        if (on) Option4_Click();
    });
    left->addWidget(Frame(1));

    // Outputs.
    GridBuilder out(Frame.add(2, new QGroupBox(QStringLiteral("Output"), this)));
    const char* titles[] = {"",          "Mu (Surface):",      "Grade (Test):",    "f (Level):",
                            "Grade (Scene):", "Braking (%):",   "f (Drag):",        "Rate:",
                            "Rate:",     "Distance (Event):",  "Distance (Stop):", "Time (Event):",
                            "Time (Stop):", "Speed (Initial):", "Speed (Initial):", "Speed (Final):",
                            "Speed (Final):"};
    for (int i = 1; i <= 16; ++i) {
        out.output(Dataout, i, QString::fromLatin1(titles[i]));
        // The caption beside Dataout(i) is Labelo(i).
        if (QLayoutItem* item = out.grid()->itemAtPosition(out.row() - 1, 0))
            if (auto* caption = qobject_cast<QLabel*>(item->widget())) Labelo.add(i, caption);
        if (i == 13 || i == 15) {
            auto* copy = OptionCopy.add(i, new QRadioButton(QStringLiteral("Copy")));
            copy->setAutoExclusive(false);
            out.span(copy);
        }
    }
    OptionCopy.onClick([this](int i) { OptionCopy_Click(i); });
    left->addWidget(Frame(2));

    // Swerve panels.
    GridBuilder lat(Frame.add(3, new QGroupBox(this)));
    lat.output(Labela, 9, QStringLiteral("Maximum Lateral Distance (Swerve Only):"));
    lat.output(Labela, 0, QStringLiteral("Maximum Lateral Distance (Lane Change):"));
    const char* swerveTitles[] = {"",        "Distance(X):", "Hypotenuse:", "Angle:", "Radius:", "Distance:",
                                  "Time:",   "Distance(X):", "Time:",       "Speed:", "Speed:"};
    GridBuilder snr(Frame.add(4, new QGroupBox(QStringLiteral("Swerve - No Return"), this)));
    GridBuilder sar(Frame.add(5, new QGroupBox(QStringLiteral("Swerve and Return"), this)));
    for (int i = 1; i <= 10; ++i) {
        if (i == 3) {
            snr.text(QStringLiteral("Arc"));
            sar.text(QStringLiteral("Combined Arcs"));
        }
        if (i == 7) {
            snr.text(QStringLiteral("Critical Turnaway"));
            sar.text(QStringLiteral("Critical Turnaway"));
        }
        snr.output(Labela, 20 + i, QString::fromLatin1(swerveTitles[i]));
        sar.output(Labela, 30 + i, QString::fromLatin1(swerveTitles[i]));
    }
    for (int f : {3, 4, 5}) {
        right->addWidget(Frame(f));
        Frame(f)->hide();
    }

    // Commands.
    GridBuilder cmd(Frame.add(6, new QGroupBox(QStringLiteral("Tables and Graphics/Animation"), this)));
    cmd.button(Command, 1, QStringLiteral("Animation"));
    cmd.button(Command, 2, QStringLiteral("Iteration / Finite Difference Analysis Menu"));
    cmd.button(Command, 6, QStringLiteral("Graphics"));
    cmd.button(Command, 7, QStringLiteral("Formulae"));
    cmd.button(Command, 11, QStringLiteral("Formulae*"));
    cmd.button(Command, 9, QStringLiteral("Open .TDD File"));
    cmd.button(Command, 10, QStringLiteral("Save .TDD File"));
    cmd.span(checkNP());
    cmd.span(frameNP());
    right->addWidget(Frame(6));

    // Iteration / FD menu.
    GridBuilder menu(Frame.add(0, new QGroupBox(QStringLiteral("Iteration/FD Menu"), this)));
    menu.input(Label, 14, QStringLiteral("Range (+/-)"), QStringLiteral("%"));
    menu.input(Label, 15, QStringLiteral("Interval"), QStringLiteral("%"));
    Label(14)->setCaption(QStringLiteral("1-100"));
    Label(15)->setCaption(QStringLiteral("1-200"));
    const char* rowNames[] = {"", "Mu", "Distance", "Time", "Speed (I)", "Speed (F)"};
    auto* cells = new QWidget;
    auto* grid = new QGridLayout(cells);
    grid->addWidget(new QLabel(QStringLiteral("Minimum")), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Maximum")), 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("Interval")), 0, 3);
    for (int k = 1; k <= 6; ++k) {
        QWidget* head = k <= 5 ? static_cast<QWidget*>(Option2.add(k, new QRadioButton(QString::fromLatin1(rowNames[k]))))
                               : static_cast<QWidget*>(Label1.add(6, new QLabel(QStringLiteral("PRT (FD Only)"))));
        grid->addWidget(head, k, 0);
        for (int j = 0; j < 3; ++j) {
            auto* l = Label.add(3 * k + 13 + j, new ValueLabel);
            l->setCaption(QStringLiteral("0"));
            l->setMinimumWidth(60);
            grid->addWidget(l, k, 1 + j);
        }
        if (k <= 4) grid->addWidget(Option3.add(k, new QRadioButton(QStringLiteral("FD"))), k + 1, 4);
    }
    menu.span(cells);
    for (int k = 1; k <= 3; ++k) menu.span(Option1.add(k, new QRadioButton));
    Check1 = new QCheckBox(QStringLiteral("  Send to Doc"));
    menu.span(Check1);
    menu.button(Command, 0, QStringLiteral("Cancel"));
    menu.button(Command, 3, QStringLiteral("Clear Table"));
    menu.button(Command, 4, QStringLiteral("AutoFill"));
    menu.button(Command, 8, QStringLiteral("Iteration Tables"));
    menu.button(Command, 12, QStringLiteral("Finite Difference"));
    right->addWidget(Frame(0));
    Frame(0)->hide();

    // Tables.
    auto* tablesFrame = Frame.add(8, new QGroupBox(QStringLiteral("Time Distance (Deceleration) Tables"), this));
    auto* tablesLayout = new QVBoxLayout(tablesFrame);
    Tables = new TablePanel(TddTableColumns, tablesFrame);
    tablesLayout->addWidget(Tables);
    CommandTA.add(0, Tables->autoCyclerButton());
    CommandTA.add(1, Tables->returnButton());
    CommandTA.add(2, Tables->previousPageButton());
    CommandTA.add(3, Tables->nextPageButton());
    right->addWidget(tablesFrame);
    tablesFrame->hide();

    // Slow motion.
    GridBuilder slow(Frame.add(9, new QGroupBox(this)));
    slow.options(OptnT, {{1, QStringLiteral("Time")}, {2, QStringLiteral("Distance ")}});
    slow.input(Label, 10, QStringLiteral("Time"), QStringLiteral("seconds"));
    slow.input(Label, 11, QStringLiteral("Distance"));
    slow.input(Label, 12, QStringLiteral("Slow Motion ( X :1)"), QStringLiteral(" : 1"));
    slow.button(Command1, 0, QStringLiteral("Cancel"));
    slow.button(Command1, 1, QStringLiteral("Execute"));
    slow.button(Command1, 2, QStringLiteral("Reset (T&&D)"));
    right->addWidget(Frame(9));
    Frame(9)->hide();

    // Formulae.
    FrameF = new QGroupBox(QStringLiteral("Formulae"), this);
    auto* fl = new QVBoxLayout(FrameF);
    for (int i = 1; i <= 3; ++i) fl->addWidget(LabelF1.add(i, new QLabel));
    for (int i = 1; i <= 3; ++i) fl->addWidget(LabelF2.add(i, new QLabel));
    for (int i = 1; i <= 6; ++i) fl->addWidget(LabelF3.add(i, new QLabel));
    right->addWidget(FrameF);
    FrameF->hide();
    right->addStretch();

    // Graph pictures over the whole window, hidden until a graph is drawn.
    for (int k = 1; k <= 2; ++k) {
        auto* pic = Picture1.add(k, new PictureBox(this));
        pic->hide();
        for (auto* arr : {&Label11, &Label22, &Label33}) arr->add(k, new QLabel(pic))->hide();
        for (int i = 1; i <= 6; ++i) {
            auto* line = new QFrame(pic);
            line->setFrameShape(i % 2 ? QFrame::VLine : QFrame::HLine);
            line->hide();
            (k == 1 ? Line1 : Line2).add(i, line);
        }
        if (k == 1) {
            for (int f = 0; f <= 6; ++f) {
                auto* frame = Frame1.add(f, new QFrame(pic));
                frame->setAutoFillBackground(true);
                frame->hide();
                // The frames pass the mouse on, so the read-out and the buttons work over
                // them as over the drawing.
                frame->setAttribute(Qt::WA_TransparentForMouseEvents);
            }
            const ReplayPanels design = ReplayPanelLayout(ReplayDesignWidth, ReplayDesignHeight, {}, {});
            for (int i = 1; i <= 37; ++i) Label3.add(i, new QLabel(Frame1(design.letters[size_t(i)].frame)));
            for (int i = 0; i <= 19; ++i) {
                Label5.add(i, new QLabel(Frame1(0)));
                Label6.add(i, new QLabel(Frame1(0)));
            }
        }
        connect(pic, &PictureBox::MouseDown, this,
                [this, k](int b, int sh, double x, double y) { Picture1_MouseDown(k, b, sh, x, y); });
        connect(pic, &PictureBox::MouseMove, this,
                [this, k](int b, int sh, double x, double y) { Picture1_MouseMove(k, b, sh, x, y); });
    }

    Command.onClick([this](int i) { Command_Click(i); });
    Command1.onClick([this](int i) { Command1_Click(i); });
    CommandTA.onClick([this](int i) { CommandTA_Click(i); });
    Option1.onClick([this](int i) { Option1_Click(i); });
    Option2.onClick([this](int i) { Option2_Click(i); });
    Option3.onClick([this](int i) { Option3_Click(i); });
    OptnT.onClick([this](int i) { data.SlowMotionBasis = i; });

    runner_ = new AnimationRunner(this);
    replay_ = std::make_unique<ReplayGraph>();
    reportPicture_ = std::make_unique<ImageHolder>();
}

// ---- Life cycle ----------------------------------------------------------------------------

void frmTDDec::Form_Load() {
    data.ActiveGraph = 1;
    if (Option1(1)) Option1(1)->setChecked(true);
    data.SolveFor = 1;
}

void frmTDDec::Form_Activate() {
    ctx().HelpAnchor = QStringLiteral("#Module3");
    ctx().HelpPdf = QStringLiteral("motdd.pdf");
}

void frmTDDec::Form_Resize() {
    ProgramContext& c = ctx();
    Settings& s = c.settings;
    ClearCopySelection();
    if (Frame(8)) Frame(8)->hide();
    ShowInputFrames();
    if (PictureBox* p = Picture1(data.ActiveGraph)) p->hide();
    if (c.SuppressEvents) return;
    c.ComputeReady = false;
    DragFactorCaptions();
    Label52->setText(LblLengthFt(s));
    Label56->setText(LblLengthFt(s));
    Label54->setText(LblSpeedPrimary(s));
    Label55->setText(LblSpeedPrimary(s));
    auto& iv = data.InputValues;
    for (int i = 1; i <= 9; ++i) {
        ValueLabel* l = Label(i);
        if (l->isBlank()) {
            iv[i] = 0;
            continue;
        }
        double shown = iv[i];
        if (i == 1) shown = FmtAccel(iv[i], s).display;
        if (i == 5 || i == 9) shown = FmtLengthFt(iv[i], s).display;
        if (i == 7 || i == 8) shown = FmtSpeedPrimary(iv[i], s).display;
        if (i == 4 && iv[4] == 0) shown = iv[4] = 100;
        l->setCaption(TrimmedNumberText(shown, s));
    }
    for (int i = 16; i <= 30; ++i) {
        if (IsBlankMarker(iv[i])) {
            Label(i)->setCaption({});
            continue;
        }
        double shown = iv[i];
        if (i <= 18) shown = FmtAccel(iv[i], s).display;
        else if (i <= 21) shown = FmtLengthFt(iv[i], s).display;
        else if (i >= 25) shown = FmtSpeedPrimary(iv[i], s).display;
        Label(i)->setCaption(TrimmedNumberText(shown, s));
    }
    c.ComputeReady = true;
    SolveDeceleration();
    Label_Click(1);
    if (Option4 && !AdfReadyFor(this)) {
        const QSignalBlocker block(Option4);
        Option4->setChecked(false);
    }
}

// ---- Editing -------------------------------------------------------------------------------

void frmTDDec::prepareEdit(int index) {
    if (index < 13 || index > 15) return;
    Settings& s = ctx().settings;
    if (Label(10)->isBlank()) Label(10)->setCaption(TrimmedNumberText(data.EventTime, s));
    if (Label(11)->isBlank())
        Label(11)->setCaption(TrimmedNumberText(FmtLengthFt(data.Solved.StopDistance, s).display, s));
    if (Label(12)->isBlank()) Label(12)->setCaption(QStringLiteral("1"));
}

void frmTDDec::Label_Click(int index) { Form::Label_Click(index); }

void frmTDDec::inputChanged(int index, const QString&, double) {
    ClearCopySelection();
    if (index >= 1 && index <= 9)
        CheckInputCount(index);
    else if (index >= 13 && index <= 33)
        StoreInputValue(index);
}

double frmTDDec::captionValue(int index) const {
    const ValueLabel* l = Label(index);
    return l ? Val(l->caption()) : 0;
}

TddCaptions frmTDDec::captions() const {
    TddCaptions c;
    for (int i = 1; i <= 9; ++i)
        if (const ValueLabel* l = Label(i)) c[i] = l->caption();
    return c;
}

void frmTDDec::StoreInputValue(int index) {
    if (index == 13 || !Label(index)) return;
    Settings& s = ctx().settings;
    double v = captionValue(index);
    if (index >= 16 && index <= 18) InAccel(v, s);
    else if (index >= 19 && index <= 21) InLengthFt(v, s);
    else if (index >= 25 && index <= 30) InSpeed(v, s);
    data.InputValues[index] = v;
}

void frmTDDec::CheckInputCount(int) {
    const InputCheck r = tdd::CheckInputCount(captions());
    data.FrictionInputCount = r.FrictionInputCount;
    data.MotionInputCount = r.MotionInputCount;
    data.SpeedOrderError = r.SpeedOrderError;
    Label90(0)->setText(r.speedOrderMessage);
    if (r.SpeedOrderError) {
        for (int f : {3, 4, 5}) Frame(f)->hide();
        for (int i = 1; i <= 16; ++i) Dataout(i)->clear();
    }
    Label89->setText(r.countMessage);
    Command(2)->setEnabled(true);
    Frame(0)->hide();
    if (ctx().ComputeReady) SolveDeceleration();
}

void frmTDDec::SolveDeceleration() {
    const DecelerationSolution r = tdd::SolveDeceleration(captions(), CountsOf(data), ctx().settings);
    StoreSolution(data, r);
    display_ = r.display;
    showDisplay();
}

void frmTDDec::showDisplay() {
    const DecelerationDisplay& d = display_;
    for (int i = 1; i <= 16; ++i) Dataout(i)->setText(d.Dataout[i]);
    if (!d.solved()) {
        for (int f : {3, 4, 5}) Frame(f)->hide();
        // The formulae belong to the last solved case: they must not stay on show
        // beside cleared results as if they described the inputs now typed.
        for (int i = 1; i <= 3; ++i) {
            LabelF1(i)->clear();
            LabelF2(i)->clear();
        }
        for (int i = 1; i <= 6; ++i) LabelF3(i)->clear();
        return;
    }
    const TddFormulae& f = data.Formulae;
    for (int i = 1; i <= 3; ++i) {
        LabelF1(i)->setText(f.F1[i]);
        LabelF2(i)->setText(f.F2[i]);
    }
    for (int i = 1; i <= 6; ++i) {
        LabelF3(i)->setText(f.F3[i]);
        LabelF3(i)->setVisible(f.F3Visible);
    }
    if (d.showSwervePanels) {
        for (int i : Labela.indices()) Labela(i)->setText(d.Labela[i]);
        Frame(3)->setTitle(d.Frame3Caption);
    }
    for (int fr : {3, 4, 5}) Frame(fr)->setVisible(d.showSwervePanels && !graphVisible());
}

// ---- Keys ----------------------------------------------------------------------------------

bool frmTDDec::graphVisible() const {
    const PictureBox* p = Picture1(data.ActiveGraph);
    return p && p->isVisible();
}

bool frmTDDec::Form_KeyDown(int keyCode, int shift) {
    if (keyCode == 17) {
        data.CursorMode = 1 - data.CursorMode;
        return false;
    }
    if (keyCode >= key::F1 && keyCode <= key::F9) return Form::Form_KeyDown(keyCode, shift);
    if (graphVisible()) return false;
    int e = editLabelIndex();
    const bool down = keyCode == key::Enter || keyCode == key::Down, up = keyCode == key::Up;
    if (Frame(0)->isVisible()) {
        if (down) {
            if (e + 1 > 33) e = 15;
            Label_Click(e + 1);
        } else if (up) {
            if (e - 1 < 16) e = 34;
            Label_Click(e - 1);
        }
    } else {
        const bool slow = Frame(9)->isVisible();
        if (down) {
            if (e + 1 > 12) e = 0;
            if (!slow && e + 1 == 10) e = 0;
            Label_Click(e + 1);
        } else if (up) {
            if (e - 1 < 1) e = 13;
            if (!slow && e - 1 == 12) e = 10;
            Label_Click(e - 1);
        }
    }
    return true;
}

bool frmTDDec::Form_KeyPress(int ascii) {
    if (!graphVisible()) return false;
    if (ascii == 27 || ascii == 17) {
        Picture1_MouseDown(data.ActiveGraph, 4, 1, 1, 1);
        return true;
    }
    if (ascii == 32) {
        Picture1_MouseDown(data.ActiveGraph, 2, 1, 1, 1);
        return true;
    }
    return false;
}

// ---- Views -----------------------------------------------------------------------------------

void frmTDDec::ClearCopyHighlight() {
    const QColor black = ToQColor(ctx().QbColorTable[0]);
    for (int i : {13, 15}) {
        QFont f = Dataout(i)->font();
        f.setBold(false);
        Dataout(i)->setFont(f);
        Dataout(i)->setStyleSheet(QStringLiteral("color: %1").arg(black.name()));
    }
}

void frmTDDec::ClearCopySelection() {
    for (int i : {13, 15}) {
        const QSignalBlocker block(OptionCopy(i));
        OptionCopy(i)->setChecked(false);
    }
    ClearCopyHighlight();
}

void frmTDDec::OptionCopy_Click(int index) {
    ClearCopyHighlight();
    QClipboard* clip = QGuiApplication::clipboard();
    clip->clear();
    if (!Dataout(index)->text().isEmpty()) clip->setText(NumberText(Val(Dataout(index)->text())).trimmed());
    QFont f = Dataout(index)->font();
    f.setBold(true);
    Dataout(index)->setFont(f);
    Dataout(index)->setStyleSheet(QStringLiteral("color: %1").arg(ToQColor(ctx().QbColorTable[5]).name()));
}

void frmTDDec::ShowInputFrames() {
    for (int f : {1, 2, 6}) Frame(f)->show();
    if (data.SwerveSolved)
        for (int f : {3, 4, 5}) Frame(f)->show();
}

void frmTDDec::HideAllFrames() {
    for (int f = 0; f <= 9; ++f)
        if (Frame(f)) Frame(f)->hide();
    FrameF->hide();
}

void frmTDDec::DragFactorCaptions() {
    const Settings& s = ctx().settings;
    const bool rate = s.on(opt::AccelRate);
    Label(1)->setToolTip(rate ? QStringLiteral("Baseline Deceleration Rate") : QStringLiteral("Deceleration Factor"));
    LabelZ(37)->setText(rate ? QStringLiteral("Deceleration") : QStringLiteral("Mu "));
    LabelZ(37)->setToolTip(rate ? (s.on(opt::Imperial) ? QStringLiteral("feet/second/second")
                                                       : QStringLiteral("meters/second/second"))
                                : QStringLiteral("Required"));
    LabelZ(40)->setText(rate ? QStringLiteral("Percent") : QStringLiteral("Braking"));
    Label57->setText(rate ? QStringLiteral("Rate") : QStringLiteral("Surface"));
    // Output captions, by the index of the output beside them.
    Labelo(1)->setText(rate ? QStringLiteral("G-Decel (Base):") : QStringLiteral("Mu (Surface):"));
    Labelo(5)->setText(rate ? QStringLiteral("Percent (%):") : QStringLiteral("Braking (%):"));
    Labelo(3)->setText(rate ? QStringLiteral("G-Decel (Level):") : QStringLiteral("f (Level):"));
    Labelo(6)->setText(rate ? QStringLiteral("G-Decel (Actual):") : QStringLiteral("f (Drag):"));
}

// ---- Commands --------------------------------------------------------------------------------

void frmTDDec::Command_Click(int index) {
    ProgramContext& c = ctx();
    c.FiniteDiffShown = false;
    ShowInputFrames();
    for (int k = 1; k <= 3; ++k) Option1(k)->show();
    if (FrameF->isVisible()) {
        FrameF->hide();
        if (index == 11) return;
    }
    switch (index) {
        case 0:
            Command(2)->setEnabled(true);
            Frame(0)->hide();
            Label_Click(1);
            break;
        case 1:
            if (!OptnT(1)->isChecked() && !OptnT(2)->isChecked()) OptnT(1)->setChecked(true);
            Frame(9)->show();
            Label_Click(13);
            break;
        case 2: {
            data.IterationVariable = QStringLiteral("F");
            Option1(1)->setText(QStringLiteral("Initial Speed  [K: D and S2]"));
            Option1(2)->setText(QStringLiteral("Final Speed  [K: D and S1]"));
            Option1(3)->setText(QStringLiteral("Dist + Time  [K: S1 and S2]"));
            Option2(1)->setChecked(true);
            Command(2)->setEnabled(false);
            Frame(0)->show();
            Label_Click(16);
            for (int k = 4; k >= 1; --k) {
                const bool empty = Label(k + 4)->isBlank();
                Option3(k)->setVisible(empty);
                if (empty) Option3(k)->setChecked(true);
            }
            break;
        }
        case 3:
            TextS->hide();
            for (int i = 16; i <= 30; ++i) {
                Label(i)->setCaption({});
                data.InputValues[i] = BlankMarker;
            }
            break;
        case 4: AutoFill(); break;
        case 8: iterationTablesCommand(); break;
        case 12: finiteDifferenceCommand(); break;
        case 6:
            TextS->hide();
            data.ActiveGraph = 2;
            c.AnimationState = AnimState::Running;
            DrawDecelerationGraphs();
            break;
        case 7: OpenHelpPdf(QStringLiteral("tdist1d.pdf")); break;
        case 9: openCaseCommand(); break;
        case 10: saveCaseCommand(); break;
        case 11: FrameF->show(); break;
        default: break;
    }
}

void frmTDDec::Command1_Click(int index) {
    ProgramContext& c = ctx();
    c.ArgText = QStringLiteral("0");
    c.ResultValue = 0;
    data.SlowMotionPoint = 0;
    Frame(9)->hide();
    if (index == 1 && data.SlowMotionBasis == 0) {
        c.prompter->message({c.ProgramTitle, QStringLiteral("Time or Distance must be Selected"), MsgIcon::Warning,
                             MsgButtons::Ok, 0});
        return;
    }
    Settings& s = c.settings;
    double dist = captionValue(11);
    InLengthFt(dist, s);
    const ReplayPoint p = SlowMotionReplayPoint(data.SlowMotionBasis, captionValue(10), dist, data.InputValues[11],
                                                data.InputValues[7], data.EventTime, data.Solved.StopDistance,
                                                s.Gravity);
    data.SlowMotionPoint = p.point;
    c.ResultValue = p.time;
    if (index == 0) {
        Label_Click(1);
    } else if (index == 1) {
        if (!Label(12)->isBlank()) c.ArgText = Label(12)->caption();
        data.ActiveGraph = 1;
        c.AnimationState = AnimState::Running;
        DrawDecelerationGraphs();
    } else if (index == 2) {
        Label(10)->setCaption({});
        Label(11)->setCaption({});
        Label_Click(13);
        Command_Click(1);
    }
}

void frmTDDec::Option1_Click(int index) {
    data.SolveFor = index;
    Label(19)->show();
    Label(20)->show();
    if (editLabelIndex() == 21) Label_Click(19);
}

void frmTDDec::Option2_Click(int index) {
    ctx().CycleOption2 = index;
    ShowInputFrames();
    data.SolveFor = 1;
    Option1(1)->setChecked(true);
    static const char* vars[] = {"", "F", "D", "T", "S", "S"};
    if (index >= 1 && index <= 5) data.IterationVariable = QString::fromLatin1(vars[index]);
    if (index >= 4) data.IterationColumn = index - 4;
    const bool options = index <= 2;
    for (int k = 1; k <= 3; ++k) Option1(k)->setVisible(options);
    if (index == 2) {
        Option1(1)->setText(QStringLiteral("As Variable"));
        Option1(2)->setText(QStringLiteral("As Interval"));
        Option1(3)->setText(QStringLiteral("Lateral"));
    }
    Frame(0)->show();
    static const int first[] = {0, 16, 19, 24, 25, 28};
    if (index >= 1 && index <= 5) Label_Click(first[index]);
}

void frmTDDec::Option3_Click(int index) {
    ctx().CycleOption3 = index;
    const bool prt = index == 1;
    Label1(6)->setVisible(prt);
    for (int i = 31; i <= 33; ++i) Label(i)->setVisible(prt);
}

void frmTDDec::Option4_Click() {
    if (Option4->isChecked() && !AdfReadyFor(this)) requestDragFactor(1);
}

void frmTDDec::dragFactorDone(int) {
    const QSignalBlocker block(Option4);
    Option4->setChecked(false);
}

// ---- Tables ----------------------------------------------------------------------------------

void frmTDDec::rowBase(int row, double& display, double& internal) const {
    Settings& s = ctx().settings;
    static const int input[] = {0, 1, 5, 6, 7, 8};
    display = internal = 0;
    if (row < 1 || row > 5 || Label(input[row])->isBlank()) return;
    const auto& iv = data.InputValues;
    switch (row) {
        case 1: internal = iv[11]; display = FmtAccel(internal, s).display; break;
        case 2: internal = iv[5]; display = FmtLengthFt(internal, s).display; break;
        case 3: internal = display = iv[6]; break;
        case 4: internal = iv[7]; display = FmtSpeedPrimary(internal, s).display; break;
        default: internal = iv[8]; display = FmtSpeedPrimary(internal, s).display; break;
    }
}

void frmTDDec::AutoFill() {
    Settings& s = ctx().settings;
    TextS->hide();
    const Tolerances t =
        ReadTolerances(Label(14)->caption(), Label(15)->caption(), ToleranceReading::AutoFill);
    if (t.rangeCaption) Label(14)->setCaption(*t.rangeCaption);
    if (t.intervalCaption) Label(15)->setCaption(*t.intervalCaption);
    data.InputValues[14] = captionValue(14);
    data.InputValues[15] = captionValue(15);
    for (int row = 1; row <= 5; ++row) {
        double display = 0, internal = 0;
        rowBase(row, display, internal);
        const AutoFillCells a = AutoFillRow(display, internal, t, s);
        const int c = 3 * row + 13;
        Label(c)->setCaption(a.minimumText);
        Label(c + 1)->setCaption(a.maximumText);
        Label(c + 2)->setCaption(a.intervalText);
        data.InputValues[size_t(c)] = a.minimum;
        data.InputValues[size_t(c + 1)] = a.maximum;
        data.InputValues[size_t(c + 2)] = a.interval;
    }
}

TddTableCase frmTDDec::tableCase() const {
    TddTableCase c;
    c.InputValues = data.InputValues;
    for (int i = 5; i <= 8; ++i) c.given[size_t(i)] = !Label(i)->isBlank();
    c.IterationVariable = data.IterationVariable.isEmpty() ? QStringLiteral("F") : data.IterationVariable;
    c.SolveFor = data.SolveFor;
    c.IterationColumn = data.IterationColumn;
    c.g = ctx().settings.Gravity;
    return c;
}

void frmTDDec::iterationTablesCommand() {
    ProgramContext& c = ctx();
    CommandTA(0)->show();
    c.FiniteDiffShown = false;
    const bool send = Check1->isChecked();
    if (send) {
        BeginReportOutput();
        activateWindow();
        if (c.ReportAborted) {
            Check1->setChecked(false);
            return;
        }
    }
    SolveDeceleration();
    for (int f = 0; f <= 6; ++f)
        if (Frame(f)) Frame(f)->hide();
    data.TablePage = 0;
    TextS->hide();
    Frame(8)->show();
    data.AutoCycleStep = 0;
    if (c.OutputFilesOn && data.IterationVariable == QLatin1String("T")) data.FirstTablePass = true;
    if (!send) {
        BuildIterationTables();
        return;
    }
    // One document page per table page; the page count bounds the loop.
    for (int guard = 0; guard <= MaxTableRows / TableRowsPerPage + 1; ++guard) {
        BuildIterationTables();
        if (!Frame(8)->isVisible()) break;  // the range was refused
        SendPictureToDocument(*reportPicture_);
        activateWindow();
        if (c.ReportAborted || data.TablePage + 1 >= data.TablePageCount) break;
        ++data.TablePage;
    }
    Check1->setChecked(false);
    reportPicture_->setPicture(QImage());
}

void frmTDDec::BuildIterationTables() {
    ProgramContext& c = ctx();
    Settings& s = c.settings;
    const TddTableCase tc = tableCase();
    const TddTableRange r = TddIterationRange(tc, Option2(4)->isChecked(),
                                              [this](int n) { return Label(n) ? Label(n)->caption() : QString(); }, s);
    IterationBuild b;
    b.range = r.range;
    b.rule = r.rule;
    b.page = data.TablePage;
    const bool firstPass = data.FirstTablePass && tc.IterationVariable == QLatin1String("T");
    b.allRows = firstPass && c.OutputFilesOn;
    IterationPage p;
    if (r.choiceMade)
        p = BuildIterationPage(b, MakeTableRowSolver(tc, [&s](TddTableCase& w, const TableRowRequest& q) {
                                   return TddTableRow(w, q, s);
                               }),
                               {}, s);
    if (!p.usable) {
        Tables->clearTable();
        Frame(8)->hide();
        ShowInsufficientVariableData();
        ShowInputFrames();
        Label_Click(1);
        return;
    }
    TddRangeTexts(tc.IterationVariable, p, s);
    data.TablePage = p.page;
    data.TablePageCount = p.pageCount;
    if (firstPass) {
        if (b.allRows) {
            TableOutputFiles files(TddTableOutputSpec(s), c.clock->now());
            files.addRows(p.allRows, s);
            WriteTableOutputFiles(files, c.OutputFilesOn, c.ProgramFolder);
        }
        data.FirstTablePass = false;
        data.AutoCycleStep = 1;
    }
    Tables->showIterationPage(r.heading, TddTableHeadings(tc, s), p);
}

void frmTDDec::finiteDifferenceCommand() {
    ProgramContext& c = ctx();
    Settings& s = c.settings;
    CommandTA(0)->show();
    c.FiniteDiffShown = true;
    ToleranceLimits limits;
    limits.limitIntervalToTwiceRange = false;
    const Tolerances t =
        ReadTolerances(Label(14)->caption(), Label(15)->caption(), ToleranceReading::LeadingNumber, limits);
    if (t.rangeCaption) Label(14)->setCaption(*t.rangeCaption);
    if (t.intervalCaption) Label(15)->setCaption(*t.intervalCaption);
    bool mismatch = false;
    for (int row = 1; row <= 5; ++row) {
        double display = 0, internal = 0;
        rowBase(row, display, internal);
        const int k = 3 * row + 13;
        if (!CellsMatchAutoFill(Label(k)->caption(), Label(k + 1)->caption(), Label(k + 2)->caption(),
                                AutoFillRow(display, internal, t, s)))
            mismatch = true;
    }
    if (!ConfirmTableValues(mismatch, t)) return;
    BuildFiniteDifferenceTable();
}

void frmTDDec::BuildFiniteDifferenceTable() {
    ProgramContext& c = ctx();
    Settings& s = c.settings;
    HideAllFrames();
    for (int i = 1; i <= 4; ++i)
        if (Option3(i)->isChecked()) data.FdResultChoice = i;
    const int choice = data.FdResultChoice;

    TddFdCase fc;
    fc.InputValues = data.InputValues;
    for (int n = 1; n < TddInputCount; ++n)
        if (const ValueLabel* l = Label(n)) fc.captions[size_t(n)] = l->caption();
    fc.ResultChoice = choice;
    const TddFdTable table = RunTddFiniteDifference(fc, s);
    const FdResult& fd = table.fd;

    TablePanel& P = *Tables;
    P.clearTable();
    const QString name = TddFdResultName(choice);
    P.setHeadings({QString(), QStringLiteral("Variable"), QStringLiteral("Nominal"), QStringLiteral("Value"), name,
                   QStringLiteral("Difference"), QStringLiteral("Difference^2"), QStringLiteral("Average"),
                   QStringLiteral("Square Root")});
    P.summary(0)->setText(QStringLiteral("Finite Difference Analysis"));
    P.summary(3)->setText(name);
    P.setCell(16, 6, QStringLiteral("Sum"));
    P.setCellBold(16, 6, true);

    const QStringList names{s.on(opt::AccelRate) ? QStringLiteral("Rate") : QStringLiteral("Friction (Mu)"),
                            QStringLiteral("Distance"),
                            QStringLiteral("Time"),
                            QStringLiteral("Speed (I)"),
                            QStringLiteral("Speed (F)"),
                            QStringLiteral("PRTime")};
    double factor = table.nominalFactor;
    const QStringList nominals{FormatDecimals(factor, s), Label(5)->caption(), Label(6)->caption(),
                               Label(7)->caption(), Label(8)->caption(), NumberText(captionValue(33))};
    for (int i = 0; i < table.inputs; ++i) {
        for (bool high : {true, false}) {
            const int row = TddFdRow(i, high);
            P.setCell(row, 0, high ? QStringLiteral("High:") : QStringLiteral("Low:"));
            P.setCell(row, 1, names[i]);
            P.setCell(row, 2, nominals[i]);
        }
    }
    const bool prt = choice == 1;
    Label(31)->setVisible(prt);
    Label(32)->setVisible(prt);

    for (const FdRow& r : fd.rows) {
        const int row = TddFdRow(r.input, r.high);
        if (r.status == FdRowStatus::Skipped) continue;
        if (r.status != FdRowStatus::Blank) P.setCell(row, 3, r.valueText);
        if (r.status == FdRowStatus::Failed) {
            // The solve failed: the row says so and adds nothing to the sum.
            P.setCell(row, 4, FdFailedText());
            continue;
        }
        double result = r.result, d = r.difference, sq = r.square;
        P.setCell(row, 4, FormatDecimals(result, s));
        P.setCell(row, 5, FormatDecimals(d, s));
        P.setCell(row, 6, FormatDecimals(sq, s));
    }
    if (fd.nominalSolved) {
        for (int i = 0; i < table.inputs && size_t(i) < fd.inputs.size(); ++i) {
            double average = fd.inputs[size_t(i)].average;
            P.setCell(TddFdRow(i, false), 7, FormatDecimals(average, s));
        }
        double sum = fd.sum, root = fd.uncertainty;
        P.setCell(16, 7, FormatDecimals(sum, s));
        P.setCell(16, 8, FormatDecimals(root, s));
        P.summary(4)->setText(TddFdResultText(choice, fd.nominal, s));
        P.summary(6)->setText(TddFdResultText(choice, fd.uncertainty, s));
    } else {
        P.summary(4)->setText(FdFailedText());
        P.summary(6)->setText(FdFailedText());
    }
    P.summary(5)->setText(QStringLiteral("Uncertainty (+/-) ="));
    P.showSinglePage();
    Frame(8)->show();
    TextS->hide();
}

void frmTDDec::CommandTA_Click(int index) {
    ProgramContext& c = ctx();
    switch (index) {
        case 0: {
            if (c.FiniteDiffShown) {
                const int k = NextCycleOption(c.CycleOption3, 4, [this](int k) {
                    return BothReadZero(Label(3 * k + 16)->caption(), Label(3 * k + 17)->caption());
                });
                if (k == 0) return;  // every result has values: nothing to cycle to
                Option3(k)->setChecked(true);
                Option3_Click(k);
                Command_Click(12);
            } else {
                const int k = NextCycleOption(c.CycleOption2, 5, [this](int k) {
                    return AnyCellNonZero(
                        {Label(3 * k + 13)->caption(), Label(3 * k + 14)->caption(), Label(3 * k + 15)->caption()});
                });
                if (k == 0) return;  // no row has a value: nothing to cycle to
                Option2(k)->setChecked(true);
                Option2_Click(k);
                Command_Click(8);
            }
            break;
        }
        case 1:
            ShowInputFrames();
            Frame(8)->hide();
            Frame(0)->show();
            Option2(1)->setChecked(true);
            Option2_Click(1);
            break;
        case 2:
            if (data.TablePage > 0) --data.TablePage;
            BuildIterationTables();
            break;
        case 3:
            if (data.TablePage + 1 < data.TablePageCount) ++data.TablePage;
            BuildIterationTables();
            break;
        default: break;
    }
}

// ---- Case file -------------------------------------------------------------------------------

void frmTDDec::resetCase() {
    for (int i = 16; i <= 33; ++i) data.InputValues[i] = BlankMarker;
}

void frmTDDec::readCase(CaseReader& reader) {
    TddCase c;
    c.values = data.InputValues;
    for (int i : TddFileSlots) c.captions[i] = Label(i)->caption();
    ReadTddFile(reader, c);
    data.InputValues = c.values;
    for (int i : TddFileSlots) Label(i)->setCaption(c.captions[i]);
}

void frmTDDec::writeCase(CaseWriter& writer) {
    TddCase c;
    c.values = data.InputValues;
    for (int i : TddFileSlots) c.captions[i] = Label(i)->caption();
    WriteTddFile(writer, c);
}

// ---- Graphs ----------------------------------------------------------------------------------

void frmTDDec::DrawDecelerationGraphs() {
    ProgramContext& c = ctx();
    Settings& s = c.settings;
    for (int f = 0; f <= 6; ++f) Frame1(f)->hide();
    HideCursorLabels();
    TextS->hide();
    const int k = data.ActiveGraph == 2 ? 2 : 1;
    PictureBox* pic = Picture1(k);
    Picture1(3 - k)->hide();
    HideAllFrames();
    pic->setGeometry(rect());
    pic->SetAutoRedraw(true);
    pic->ClearOverlay();
    pic->Cls();
    pic->show();
    pic->raise();
    c.AnimationState = AnimState::Running;
    ApplyGraphicsScheme(*pic, s, c.QbColorTable, c.GraphPalette);
    const auto& iv = data.InputValues;
    if (k == 2) {
        tdCase_ = {iv[6], iv[5], iv[7], iv[8], iv[11], s.Gravity};
        tdLayout_ = DrawSpeedCurves(*pic, tdCase_, s, c.GraphPalette);
        data.GraphScaleX = tdLayout_.scaleX;
        data.GraphScaleY = tdLayout_.scaleY;
        data.Readout.SpeedTop = {0, tdLayout_.SpeedTop[0], tdLayout_.SpeedTop[1]};
        pic->update();
        c.AnimationState = AnimState::Finished;
        return;
    }
    ReplayCase rc;
    rc.Vi = iv[7];
    rc.Vf = iv[8];
    rc.f = iv[11];
    rc.g = s.Gravity;
    rc.lateral = iv[9];
    rc.eventTime = data.EventTime;
    rc.stopDistance = data.Solved.StopDistance;
    rc.swerveDistance = data.Solved.SwerveDistance;
    rc.swerveReturnDistance = data.Solved.SwerveReturnDistance;
    rc.swerveRadius = data.Solved.SwerveRadius;
    rc.swerveTime = data.Solved.SwerveArcTime;
    rc.swerveReturnTime = data.Solved.SwerveReturnArcTime;
    rc.swerveSolved = data.SwerveSolved;
    rc.span = c.ResultValue;
    rc.slowMotionPoint = data.SlowMotionPoint;
    double factor = Val(c.ArgText);
    if (factor == 0) factor = 1;
    const double T = replay_->Setup(*pic, rc, s, c.GraphPalette, c.QbColorTable);
    data.GraphScaleX = replay_->scaleX();
    data.GraphScaleY = replay_->scaleY();
    showReplayPanels(*pic);
    const double span = T * factor;
    runner_->setFrame([this, pic, span, factor](double seconds, int) {
        Settings& st = ctx().settings;
        const double t = (span - seconds) / factor;
        replay_->Frame(*pic, t, st);
        showReplayValues();
        pic->update();
        if (seconds < span) return true;
        replay_->Finish(*pic, st);
        showReplayValues();
        ctx().AnimationState = AnimState::Finished;
        return false;
    });
    runner_->start();
}

void frmTDDec::showReplayPanels(PictureBox& pic) {
    const ProgramContext& c = ctx();
    const ReplayPanels p = ReplayPanelLayout(pic.Width(), pic.Height(), c.GraphPalette, c.QbColorTable);
    auto px = [](const PanelRect& r) {
        return QRect(TwipsToPixels(r.left), TwipsToPixels(r.top), std::max(1, TwipsToPixels(r.width)),
                     std::max(1, TwipsToPixels(r.height)));
    };
    const double ky = pic.Height() / ReplayDesignHeight;
    QFont font = this->font();
    font.setPixelSize(std::max(7, int(std::lround(11 * ky))));
    QFont letterFont = font;
    letterFont.setBold(true);
    auto style = [](QLabel* l, Rgb colour) {
        l->setStyleSheet(
            QStringLiteral("color: %1; background: transparent").arg(ToQColor(colour).name()));
    };
    for (int f = 0; f <= 6; ++f) {
        QFrame* frame = Frame1(f);
        frame->setGeometry(px(p.frames[size_t(f)]));
        QPalette pal = frame->palette();
        pal.setColor(QPalette::Window, ToQColor(p.background));
        frame->setPalette(pal);
    }
    for (int i = 1; i <= 37; ++i) {
        const ReplayPanelLabel& l = p.letters[size_t(i)];
        QLabel* label = Label3(i);
        label->setText(l.text);
        label->setFont(letterFont);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        label->setGeometry(px(l.at));
        style(label, l.colour);
        label->show();
    }
    for (int i = 0; i <= 19; ++i) {
        const ReplayPanelLabel& cap = p.captions[size_t(i)];
        Label5(i)->setText(cap.text);
        Label5(i)->setFont(font);
        Label5(i)->setGeometry(px(cap.at));
        style(Label5(i), cap.colour);
        Label5(i)->show();
        const ReplayPanelLabel& val = p.values[size_t(i)];
        Label6(i)->setFont(font);
        Label6(i)->setGeometry(px(val.at));
        style(Label6(i), val.colour);
        Label6(i)->show();
    }
    showReplayValues();
    for (int f = 0; f <= 6; ++f) Frame1(f)->show();
}

void frmTDDec::showReplayValues() {
    for (int i = 0; i <= 19; ++i) Label6(i)->setText(replay_->readouts[size_t(i)]);
}

void frmTDDec::HideCursorLabels() {
    for (int k = 1; k <= 2; ++k) {
        for (auto* a : {&Label11, &Label22, &Label33})
            if (QLabel* l = (*a)(k)) l->hide();
    }
    for (int i = 1; i <= 6; ++i) {
        Line1(i)->hide();
        Line2(i)->hide();
    }
}

void frmTDDec::ShowCursorLabels() {
    const int k = data.ActiveGraph;
    for (auto* a : {&Label11, &Label22, &Label33})
        if (QLabel* l = (*a)(k)) l->show();
    for (int i = 1; i <= 6; ++i) {
        if (i == 1 || data.InputValues[9] > 0) {
            Line1(i)->show();
            Line2(i)->show();
        }
    }
}

void frmTDDec::CloseGraph() {
    ShowInputFrames();
    if (PictureBox* p = Picture1(data.ActiveGraph)) p->hide();
    Label_Click(1);
}

void frmTDDec::Picture1_MouseDown(int, int button, int, double x, double y) {
    ProgramContext& c = ctx();
    FreehandDown(button, x, y);
    if (button == 2) {
        if (data.ActiveGraph == 1 && runner_->state() != AnimState::Finished) {
            if (runner_->state() == AnimState::Running)
                runner_->pause();
            else
                runner_->resume();
        } else {
            Settings& s = c.settings;
            double dist = captionValue(11);
            InLengthFt(dist, s);
            const ReplayPoint p = SlowMotionReplayPoint(data.SlowMotionBasis, captionValue(10), dist,
                                                        data.InputValues[11], data.InputValues[7], data.EventTime,
                                                        data.Solved.StopDistance, s.Gravity);
            data.SlowMotionPoint = p.point;
            if (data.SlowMotionBasis != 0) c.ResultValue = p.time;
            c.ArgText = Label(12)->caption();
            DrawDecelerationGraphs();
        }
    } else if (button != 1) {
        CloseGraph();
    }
}

void frmTDDec::placeReadout(int k, const CursorReadout& r) {
    auto px = [](double twips) { return int(std::lround(twips / TwipsPerPixel)); };
    const QColor fore = ToQColor(ctx().GraphPalette[1]);
    for (auto* a : {&Label11, &Label22, &Label33}) {
        (*a)(k)->setStyleSheet(QStringLiteral("color: %1; background: transparent").arg(fore.name()));
    }
    if (r.timeSet) Label11(k)->setText(r.time);
    Label22(k)->setText(r.distance);
    Label33(k)->setText(r.speed);
    for (auto* a : {&Label11, &Label22, &Label33}) (*a)(k)->adjustSize();
    Label11(k)->move(px(r.timeLeft), px(r.timeTop));
    Label22(k)->move(px(r.timeLeft), px(r.distanceTop));
    Label33(k)->move(px(r.speedLeft), px(r.speedTop));
    PictureBox* pic = Picture1(k);
    const int W = pic->width(), H = pic->height();
    Line2(1)->setGeometry(px(r.x), px(500), 1, std::max(1, H / 2 - px(500)));
    Line2(3)->setGeometry(px(r.x), H / 2 + px(500), 1, std::max(1, H / 2 - px(500)));
    Line2(2)->setGeometry(0, px(r.y), W, 1);
    Line2(4)->setGeometry(0, H / 2 + px(500), W, 1);
    if (!r.inside) {
        HideCursorLabels();
        return;
    }
    // The read-out's line flags already hold what showing the labels does to the lines
    // (line 1 always, every line with a lateral distance), so setting them afterwards
    // leaves the same lines on show.
    ShowCursorLabels();
    Line2(1)->setVisible(r.verticalUpper);
    Line2(3)->setVisible(r.verticalLower);
    Line2(2)->setVisible(r.horizontal);
    Line2(4)->setVisible(r.horizontalLower);
    Line2(5)->hide();
    Line2(6)->hide();
}

void frmTDDec::placeReplayReadout(const ReplayReadout& r) {
    auto px = [](double twips) { return int(std::lround(twips / TwipsPerPixel)); };
    const QColor fore = ToQColor(ctx().GraphPalette[1]);
    for (auto* a : {&Label11, &Label22, &Label33})
        (*a)(1)->setStyleSheet(QStringLiteral("color: %1; background: transparent").arg(fore.name()));
    if (r.timeSet) Label11(1)->setText(r.time);
    Label22(1)->setText(r.distance);
    if (r.valueSet) Label33(1)->setText(r.value);
    for (auto* a : {&Label11, &Label22, &Label33}) (*a)(1)->adjustSize();
    for (int i = 1; i <= 6; ++i) {
        QFrame* line = Line1(i);
        line->setStyleSheet(QStringLiteral("color: %1").arg(fore.name()));
        const auto& p = r.at[size_t(i)];
        if (i % 2)
            line->setGeometry(px(p[0]), px(p[1]), 1, std::max(1, px(p[3]) - px(p[1])));
        else
            line->setGeometry(px(p[0]), px(p[1]), std::max(1, px(p[2]) - px(p[0])), 1);
        line->setVisible(r.line[size_t(i)]);
    }
    if (!r.inside) {
        HideCursorLabels();
        return;
    }
    ShowCursorLabels();
    Label11(1)->move(px(r.timeLeft), px(r.timeTop));
    Label22(1)->move(px(r.timeLeft), px(r.distanceTop));
    Label33(1)->move(px(r.valueLeft), px(r.valueTop));
}

void frmTDDec::Picture1_MouseMove(int, int button, int, double x, double y) {
    ProgramContext& c = ctx();
    const int k = data.ActiveGraph;
    PictureBox* pic = Picture1(k);
    if (!pic) return;
    if (FreehandMove(*pic, button, x, y)) return;
    if (c.EnhancedGraphics > 0 || data.CursorMode > 0) return;
    if (k == 1) {
        ReplayReadCase rc;
        rc.stopDistance = data.Solved.StopDistance;
        rc.Vi = data.InputValues[7];
        rc.f = data.InputValues[11];
        rc.g = c.settings.Gravity;
        rc.lateral = data.InputValues[9];
        rc.sx = data.GraphScaleX;
        rc.sy = data.GraphScaleY;
        LabelSizes sizes;
        sizes.height = Label11(1)->height() * TwipsPerPixel;
        sizes.width = Label11(1)->width() * TwipsPerPixel;
        sizes.speedWidth = Label33(1)->width() * TwipsPerPixel;
        placeReplayReadout(ReadReplayPanels(x, y, pic->Width(), rc, sizes, c.settings));
        return;
    }
    if (k == 2) {
        const CursorReadout r = ReadSpeedCurves(x, y, pic->Width(), pic->Height(), tdCase_, tdLayout_,
                                                data.InputValues[9], {}, c.settings);
        placeReadout(2, r);
    }
}

// ---- Registration ----------------------------------------------------------------------------

ModuleInfo frmTDDec::moduleInfo() {
    ModuleInfo m;
    m.tag = QStringLiteral("TDD");
    m.extensions = {QStringLiteral("tdd")};
    m.title = QStringLiteral("Time Distance Deceleration");
    m.formName = QStringLiteral("frmTDDec");
    m.dialogTitle = QStringLiteral("Time Distance Deceleration File");
    m.dialogFilter = QStringLiteral("Time Distance Deceleration (*.tdd) files|*.tdd");
    m.helpPdf = QStringLiteral("motdd.pdf");
    m.helpAnchor = QStringLiteral("#Module3");
    return m;
}

}  // namespace molvane::tdd
