#include "momentum/pdof/pdof_window.h"

#include <QtCore/QFileInfo>
#include <QtCore/QSignalBlocker>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <cmath>

#include "core/angles.h"
#include "core/case_file.h"
#include "core/handover.h"
#include "core/number_text.h"
#include "core/program_context.h"
#include "core/prompter.h"
#include "core/units.h"
#include "forms/form_builder.h"
#include "forms/freehand_marking.h"
#include "forms/module_window.h"
#include "forms/number_pad.h"
#include "forms/open_save_dialog.h"
#include "forms/picture_box.h"
#include "momentum/core/linear_momentum_transfer_file.h"
#include "momentum/core/momentum_solver.h"
#include "momentum/core/velocity_change.h"
#include "momentum/pdof/pdof_diagram.h"
#include "momentum/pdof/pdof_file.h"

namespace molvane::pdof {

namespace {

const QString SeeToolTip = QStringLiteral("See ToolTip");
const QString DeltaVMessage =
    QStringLiteral("Impact Speeds V1 and V2 must be set as Unknowns for Recomputation based on Changes to V3 and V4!");

Settings& Cfg() { return ctx().settings; }

// The number text without its sign blank, cut to the display precision.
QString Trimmed(double v) { return TrimmedNumberText(v, Cfg()); }
// The number text with its sign blank.
QString WithBlank(double v) {
    FormatDecimals(v, Cfg());
    return NumberText(v);
}
// The fixed-decimal text (".5000").
QString Fixed(double v) { return FormatDecimals(v, Cfg()); }
double Cut(double v) {
    FormatDecimals(v, Cfg());
    return v;
}
// The general number form (15 significant digits, a zero before the point).
QString General(double v) { return QString::number(v, 'g', 15); }

double SpeedShown(double fps) { return FmtSpeedPrimary(fps, Cfg()).display; }

}  // namespace

frmPDOF::frmPDOF(QWidget* parent) : Form(parent) {
    setCaption(QStringLiteral("PFL (1) - DI Ruzi (VOD) - ZADA Didi"));
    ApplyModuleInfo(*this, moduleInfo());
    build();
}

frmPDOF::~frmPDOF() = default;

ModuleInfo frmPDOF::moduleInfo() {
    ModuleInfo m;
    m.tag = QStringLiteral("PFL");
    m.extensions = {QStringLiteral("pfl")};
    m.title = QStringLiteral("360 DI Ruzi (VOD) - ZADA Didi");
    m.formName = QStringLiteral("frmPDOF");
    m.menu = {QStringLiteral("mnuMOMomPDOF"), QStringLiteral("360 DI Ruzi (VOD) - ZADA Didi"),
              QStringLiteral("mnuMOMom"), QStringLiteral("PFL (%1) - DI Ruzi (VOD) - ZADA Didi")};
    m.openFilters = {QStringLiteral("360DO-VUZO Lite (*.pfl) files")};
    m.dialogTitle = QStringLiteral("360DO-VUZO File");
    m.dialogFilter = QStringLiteral("360DO-VUZO (*.pfl) files|*.pfl");
    m.helpPdf = QStringLiteral("mopfl.pdf");
    m.helpAnchor = QStringLiteral("#Module25");
    // An open default window takes a handed-over case as its load would.
    m.receive = [](QObject* window) {
        auto* w = qobject_cast<frmPDOF*>(window);
        if (!w) return;
        ProgramContext& c = ctx();
        w->loadCase(c.CaseFileName);
        c.LoadOnOpen = false;
        c.VectorToPdof = false;
        w->refresh();
        w->raise();
    };
    return m;
}

// ---- Layout ----------------------------------------------------------------------------

void frmPDOF::build() {
    const auto [root, left, right] = TwoColumns(this);

    GridBuilder mode(Frame.add(1, new QGroupBox(QStringLiteral("Select Option"), this)));
    mode.options(Option1, {{2, QStringLiteral("360 DI Ruzi ")}, {1, QStringLiteral("ZADA Didi")}});
    Option1(2)->setToolTip(QStringLiteral("LM Computation including PDOF"));
    Option1(1)->setToolTip(QStringLiteral("PDOF computation (V1, V2 or Both)"));
    Label21 = mode.text(QStringLiteral("LHCS/H"));
    Label21->setToolTip(QStringLiteral("Coordinate System / Angular Convention"));
    left->addWidget(Frame(1));

    GridBuilder in(Frame.add(3, new QGroupBox(QStringLiteral("Select 2 Unknowns (Checkboxes)"), this)));
    struct Row {
        const char *caption, *tip;
    };
    static const Row rows[] = {{"Angle A1", "Approach Angle"},
                               {"Angle A2", "Approach Angle"},
                               {"Angle A3", "Departure Angle"},
                               {"Angle A4", "Departure Angle"},
                               {"Speed V1", "Approach Speed (Not Used in LM Computation of V2)"},
                               {"Speed V2", "Approach Speed (Not Used in LM Computation of V1)"},
                               {"Speed V3", "Departure Speed"},
                               {"Speed V4", "Departure Speed"},
                               {"Weight/Mass/Ratio", "Weight,  Mass, or Ratio (Required)"},
                               {"Weight/Mass/Ratio", "Weight,  Mass, or Ratio (Required)"}};
    for (int k = 1; k <= InputCount; ++k) {
        const Row& r = rows[k - 1];
        const InputRow row =
            in.input(Label, k, QString::fromLatin1(r.caption), IsAngle(k) ? QStringLiteral("degrees") : QString(),
                     QString::fromLatin1(r.tip), &LabelI, &LabelS);
        row.caption->setToolTip(QString::fromLatin1(r.tip));
        if (k <= 8) {
            auto* box = Check1.add(k, new QCheckBox(in.container()));
            box->setToolTip(QStringLiteral("Check if Unknown"));
            in.grid()->addWidget(box, in.row() - 1, 3);
        }
    }
    Label(V3)->setToolTip(QStringLiteral(
        "Entering an \"X\" for V3 will initate a DeltaV(X) and PDOF1 Alternate Computation for V3 and V4 "));
    Label(V3)->setBackColor(QColor(0xC0, 0xFF, 0xC0));
    for (int k = V1; k <= V4; ++k) Label(k)->hide(), LabelS(k)->hide();
    in.check(Check2, 1, QStringLiteral("V1"));
    in.check(Check2, 2, QStringLiteral("V2"));
    for (int k = 1; k <= 2; ++k) {
        Check2(k)->setToolTip(QStringLiteral("Uncheck ito Disable"));
        const QSignalBlocker b(Check2(k));
        Check2(k)->setChecked(true);
        Check2(k)->hide();
    }
    GridBuilder cg = in.frame(Frame, 2, QString());
    Frame2 = Frame(2);
    Frame2->setToolTip(
        QStringLiteral("Optional Departure Tracks - Only Applicable if Angles 3 and 4 are Selected as Unknowns"));
    cg.text(QStringLiteral("CG Track:   [ )( - | - X ]"))->setToolTip(Frame2->toolTip());
    cg.options(Option3, {{0, QStringLiteral("|")}, {1, QStringLiteral(")(")}, {2, QStringLiteral("X")}});
    Option3(0)->setToolTip(QStringLiteral(
        "GCs of Vehicles aligned with Resultant Vector - Only Applicable if Angles 3 and 4 are Selected as Unknowns"));
    Option3(1)->setToolTip(
        QStringLiteral("GCs of Vehicles do not cross - Only Applicable if Angles 3 and 4 are Selected as Unknowns"));
    Option3(2)->setToolTip(
        QStringLiteral("GCs of Vehicles cross - Only Applicable if Angles 3 and 4 are Selected as Unknowns"));
    Frame2->hide();
    left->addWidget(Frame(3));

    GridBuilder dv(Frame.add(10, new QGroupBox(QStringLiteral("DeltaV Computation Inputs"), this)));
    const struct {
        int k;
        const char *caption, *tip, *unit;
    } dvRows[] = {
        {DeltaVx, "DeltaV (X)", "Longitudinal DeltaV", ""},
        {PdofInput, "PDOF1", "PDOF1 (User Specified) - Measured from Extended Horizontal clockwise to Extended PDOF",
         "degrees"},
        {Slip, "Slip Angle", "Angle between the Longitudinal Axis of Vehicle1 and its Pre-Impact Direction of Travel",
         "degrees"}};
    for (const auto& r : dvRows) {
        const InputRow row = dv.input(Label, r.k, QString::fromLatin1(r.caption), QString::fromLatin1(r.unit),
                                      QString::fromLatin1(r.tip));
        Labelx.add(r.k - DeltaVx, row.caption);
        row.caption->setToolTip(r.k == DeltaVx ? QStringLiteral("Longitudinal DeltaV (X)")
                                               : QString::fromLatin1(r.tip));
        if (r.k == DeltaVx) LabelS.add(DeltaVx, row.unit);
    }
    dv.button(Command, 2, QStringLiteral("Execute"));
    dv.button(Command, 5, QStringLiteral("Cancel"));
    Frame(10)->setStyleSheet(QStringLiteral("QGroupBox { background-color: #C0FFC0; }"));
    Frame(10)->hide();
    left->addWidget(Frame(10));

    GridBuilder root2(Frame.add(5, new QGroupBox(QString(), this)));
    Label38 = root2.text(RootPromptCaption);
    root2.button(CommandT, 1, QString());
    root2.button(CommandT, 2, QString());
    left->addWidget(Frame(5));
    showRootPrompt(false);

    GridBuilder out(Frame.add(4, new QGroupBox(QStringLiteral("Output"), this)));
    static const Row outRows[] = {{"Angle 1", "Approach Angle"},
                                  {"Angle 2", "Approach Angle"},
                                  {"Angle 3", "Departure Angle"},
                                  {"Angle 4", "Departure Angle"},
                                  {"Speed 1", "Approach Speed (LM - Computed Independent of V2)"},
                                  {"Speed 2", "Approach Speed (LM - Computed Independent of V1)"},
                                  {"Speed 3", "Departure Speed of Vehicle 1"},
                                  {"Speed 4", "Departure Speed of Vehicle 2"},
                                  {"Weight 1", "Weight or Mass"},
                                  {"Weight 2", "Weight or Mass"},
                                  {"PDOF A1", "PDOF (Relative to Unit 1 Approach Vector)"},
                                  {"PDOF A2", "PODF (Relative to Unit 2 Approach Vector)"},
                                  {"Angle(C)", "Closure Angle"},
                                  {"Angle(S)", "Separation Angle"},
                                  {"Speed(C)", "Closure Speed"},
                                  {"Speed(S)", "Separation Speed"},
                                  {"Delta V1", "Change of Velocity (Unit 1)"},
                                  {"Delta V2", "Change of Velocity (Unit 2)"},
                                  {"eVelocity", "Coefficient of restored System Velocity (Restitution)"},
                                  {"rVelocity", "Coefficient of retained System Velocity"}};
    for (int n = 1; n <= 20; ++n) {
        QLabel* value = out.output(Labelout, n, QString::fromLatin1(outRows[n - 1].caption));
        if (QLayoutItem* item = out.grid()->itemAtPosition(out.row() - 1, 0))
            if (auto* caption = qobject_cast<QLabel*>(item->widget())) {
                Labela.add(n, caption);
                caption->setToolTip(QString::fromLatin1(outRows[n - 1].tip));
            }
        if (n >= 19) value->setToolTip(QString::fromLatin1(outRows[n - 1].tip));
    }
    right->addWidget(Frame(4));

    GridBuilder cmd(Frame.add(0, new QGroupBox(QString(), this)));
    cmd.button(Command, 0, QStringLiteral("Open .PFL File"));
    cmd.button(Command, 1, QStringLiteral("Save .PFL File"));
    cmd.button(Command, 3, QStringLiteral("1<->2"))->setToolTip(QStringLiteral("Swaps Vehicle 1 and Vehicle 2"));
    cmd.button(Command, 4, QStringLiteral("-> LMO"))
        ->setToolTip(QStringLiteral("Transfers Data to 360 Linear Momentum"));
    cmd.button(Command, 6, QStringLiteral("LastF"))
        ->setToolTip(QStringLiteral(" LastFile.pfl is Automatically  Re-Opened if it Exists"));
    cmd.button(Command, 7, QStringLiteral("Mirror"))
        ->setToolTip(QStringLiteral("Mirrors Vehicles on Horizontal Axis (Vehicle 1)"));
    for (int k : {3, 4, 7}) Command(k)->setEnabled(false);
    cmd.options(
        Option2,
        {{1, QStringLiteral("G1")}, {2, QStringLiteral("G2")}, {3, QStringLiteral("VSA")}, {4, QStringLiteral("IF")}});
    Option2(1)->setToolTip(QStringLiteral("Graphics 1"));
    Option2(2)->setToolTip(QStringLiteral("Graphics 2"));
    Option2(3)->setToolTip(QStringLiteral("Vector Sum Analysis"));
    Option2(4)->setToolTip(QStringLiteral("Interactive Formulae"));
    {
        const QSignalBlocker b(Option2(3));
        Option2(3)->setChecked(true);
    }
    Check3 = new QCheckBox(QStringLiteral("GC"), Frame(0));
    Check3->setToolTip(QStringLiteral("Graphics Draw Colors"));
    cmd.span(Check3);
    cmd.span(checkNP());
    cmd.span(frameNP());
    right->addWidget(Frame(0));

    // The drawing colours of freehand marks, the window's own set.
    Frame3 = new QGroupBox(QString(), this);
    auto* swatches = new QGridLayout(Frame3);
    for (int i = 0; i < 16; ++i) {
        const Rgb c = SwatchColors[size_t(i)];
        auto* b = Command5.add(i, new QPushButton(Frame3));
        b->setFixedSize(22, 22);
        b->setStyleSheet(QStringLiteral("background-color: rgb(%1, %2, %3);").arg(c.r).arg(c.g).arg(c.b));
        swatches->addWidget(b, i / 8, i % 8);
    }
    // The palette's colour sets: the standard colours ("SC") or the window's own; the
    // chosen draw colour stays until a button is pressed.
    auto* frame4 = new QGroupBox(QString(), Frame3);
    auto* sets = new QHBoxLayout(frame4);
    Option4.add(0, new QRadioButton(QStringLiteral("SC"), frame4))
        ->setToolTip(QStringLiteral(" System Colors (Selection is Global)"));
    Option4.add(1, new QRadioButton(frame4))->setToolTip(QStringLiteral("Local System Colors (Selection is Global)"));
    sets->addWidget(Option4(0));
    sets->addWidget(Option4(1));
    Option4(1)->setChecked(true);
    swatches->addWidget(frame4, 2, 0, 1, 8);
    right->addWidget(Frame3);
    Frame3->hide();
    connect(Check3, &QCheckBox::toggled, Frame3, &QWidget::setVisible);
    Option4.onClick([this](int k) {
        PaletteColours = PaletteButtonColours(k == 0, SwatchColors, ctx().QbColorTable);
        for (int i = 0; i < 16; ++i) {
            const Rgb c = PaletteColours[size_t(i)];
            Command5(i)->setStyleSheet(QStringLiteral("background-color: rgb(%1, %2, %3);").arg(c.r).arg(c.g).arg(c.b));
        }
    });
    Command5.onClick([this](int i) {
        const Rgb c = PaletteColours[size_t(i)];
        ctx().UserDrawColor = QColor(c.r, c.g, c.b).name();
    });

    Frame1 = new QGroupBox(QStringLiteral("Formulae"), this);
    auto* fl = new QVBoxLayout(Frame1);
    const char* formulaCaptions[] = {"Formula", "Formula with Data", "Formula", "Formula with Data"};
    for (int i = 1; i <= 4; ++i) {
        auto* l = Label25.add(i, new QLabel(QString::fromLatin1(formulaCaptions[i - 1]), Frame1));
        l->setWordWrap(true);
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
        fl->addWidget(l);
    }
    right->addWidget(Frame1);
    Frame1->hide();

    Picture1 = new PictureBox(this);
    Picture1->setMinimumSize(320, 240);
    right->addWidget(Picture1);
    connect(Picture1, &PictureBox::MouseDown, this, [](int b, int, double x, double y) { FreehandDown(b, x, y); });
    connect(Picture1, &PictureBox::MouseMove, this,
            [this](int b, int, double x, double y) { FreehandMove(*Picture1, b, x, y); });

    Option1.onClick([this](int k) { Option1_Click(k); });
    Option2.onClick([this](int) {
        if (!ctx().ComputeReady) return;
        Compute();
    });
    Option3.onClick([this](int k) { Option3_Click(k); });
    Check1.onClick([this](int k) { Check1_Click(k); });
    Check2.onClick([this](int k) { Check2_Click(k); });
    Command.onClick([this](int k) { Command_Click(k); });
    CommandT.onClick([this](int k) { CommandT_Click(k); });
    {
        const QSignalBlocker b(Option1(2));
        Option1(2)->setChecked(true);
    }
}

std::vector<FormView> frmPDOF::layoutViews() {
    return {
        {QStringLiteral("omni inputs"), [] {}},
        {QStringLiteral("formulae"), [this] { Option2(4)->click(); }},
        {QStringLiteral("delta-V entry"), [this] { enterInput(V3, QStringLiteral("X")); }},
        {QStringLiteral("ZADA Didi"), [this] { Option1(1)->click(); }},
    };
}

KeyWalk frmPDOF::keyWalk() const {
    // The delta-V panel's three inputs while it is open; otherwise every input on show
    // (ZADA Didi hides the weights and the inputs of a vehicle left out).
    if (Frame(10)->isVisible()) return {DeltaVx, Slip, {}};
    return {};
}

bool frmPDOF::omniMode() const { return Option1(2) && Option1(2)->isChecked(); }

double frmPDOF::shownAngle(int k) const { return AngleOut(k, Stored[size_t(k)], OffsetAngle, Cfg()); }

// ---- Messages ------------------------------------------------------------------------------

void frmPDOF::tell(const QString& text, MsgIcon icon) {
    // While a value is being typed its first digits often make no case: a message
    // waits until the user leaves the input.
    if (typing_) {
        pendingMessage_ = std::make_pair(text, icon);
        return;
    }
    ProgramContext& c = ctx();
    if (c.prompter) c.prompter->message({c.ProgramTitle, text, icon, MsgButtons::Ok, 0});
}

void frmPDOF::tellPending() {
    if (!pendingMessage_) return;
    const auto [text, icon] = *pendingMessage_;
    pendingMessage_.reset();
    tell(text, icon);
}

bool frmPDOF::Form_KeyDown(int keyCode, int shift) {
    if (keyCode == key::Enter || keyCode == key::Up || keyCode == key::Down || keyCode == key::Tab) tellPending();
    return Form::Form_KeyDown(keyCode, shift);
}

// ---- Life cycle ------------------------------------------------------------------------------

void frmPDOF::autoLoadCase() {
    // A hand-over names its own file; the last case must not take its place.
    ProgramContext& c = ctx();
    if (c.VectorToPdof || c.LoadOnOpen) return;
    Form::autoLoadCase();
}

void frmPDOF::Form_Load() {
    // The vector window hands its case over with a flag of its own; the load then
    // reads it as any handed-over file (and clears both flags).
    ProgramContext& c = ctx();
    if (c.VectorToPdof) c.LoadOnOpen = true;
    c.VectorToPdof = false;
    if (!c.LoadOnOpen) refresh();
}

void frmPDOF::Form_Resize() {
    ProgramContext& c = ctx();
    Settings& s = c.settings;
    s.CfgOpt[0] = s.DecimalPlaces;
    if (c.SuppressEvents) return;
    c.ComputeReady = false;
    // What the re-display finds to say waits until the user leaves an input.
    const bool wasTyping = typing_;
    typing_ = true;
    const QString speedUnit = FmtSpeedPrimary(0, s).text.section(QStringLiteral("  "), 1).trimmed() + u' ';
    for (int k = V1; k <= V4; ++k) LabelS(k)->setText(speedUnit);
    for (int k = 1; k <= InputCount; ++k) {
        ValueLabel* l = Label(k);
        if (l->isBlank()) {
            Stored[size_t(k)] = 0;
            continue;
        }
        if (l->caption() == SeeToolTip) continue;
        const double v = Stored[size_t(k)];
        if (IsAngle(k)) {
            const double shown = AngleOut(k, v, OffsetAngle, s);
            l->setCaption(General(shown));
            InputDisplay[size_t(k)] = Cut(shown);
        } else if (IsSpeed(k)) {
            const Shown sh = FmtSpeedPrimary(v, s);
            l->setCaption(Trimmed(sh.display));
            InputDisplay[size_t(k)] = sh.value;
        } else {
            l->setCaption(Trimmed(FmtWeight(v, s).display));
        }
    }
    const bool omni = omniMode();
    for (int k : {W1, W2}) {
        Label(k)->setVisible(omni);
        LabelI(k)->setVisible(omni);
        Labela(k)->setVisible(omni);
        Labelout(k)->setVisible(omni);
    }
    if (!omni) {
        Frame(3)->setTitle(QStringLiteral("Optional Inputs (And/Or)"));
        for (int k : {A1, V1, W2})
            if (Label(k)->caption() == SeeToolTip) {
                Label(k)->setCaption(QString());
                Label(k)->setToolTip(QString());
            }
    } else {
        Frame(3)->setTitle(QStringLiteral("Select 2 Unknowns (Checkboxes)"));
        const struct {
            int k;
            const char* tip;
        } placeholders[] = {{A1, "Approach Angle for DeltaV computations must be Zero (0) in LHCS/H"},
                            {V1, "Enter X for DeltaV computations after entering all Angles and Weights"},
                            {W2, "Entry not required for DeltaV computation"}};
        for (const auto& p : placeholders) {
            if (Label(p.k)->isBlank()) Label(p.k)->setCaption(SeeToolTip);
            Label(p.k)->setToolTip(QString::fromLatin1(p.tip));
        }
    }
    Label21->setText(
        QStringLiteral("%1HCS/%2").arg(s.on(opt::RightHand) ? u'R' : u'L').arg(s.on(opt::Heading) ? u'H' : u'R'));
    Command(4)->setEnabled(omni);
    c.ComputeReady = true;
    Compute();
    typing_ = wasTyping;
    endRedisplay(A1);
}

// ---- Storing -------------------------------------------------------------------------------------

void frmPDOF::inputChanged(int index, const QString&, double) {
    const bool wasTyping = typing_;
    typing_ = true;
    if (index >= DeltaVx && index <= Slip) {
        // The delta-V inputs are read by the delta-V computation itself.
        if (ctx().ComputeReady) Compute();
    } else {
        StoreInputs();
    }
    typing_ = wasTyping;
}

void frmPDOF::storeInput(int k) {
    Settings& s = Cfg();
    ValueLabel* l = Label(k);
    double& stored = Stored[size_t(k)];
    if (l->isBlank()) {
        stored = 0;
        return;
    }
    double v = Val(l->caption());
    if (!std::isfinite(v)) v = 0;
    if (IsWeight(k)) {
        InWeight(v, s);
        stored = v;
        return;
    }
    v = Cut(v);
    InputDisplay[size_t(k)] = v;
    if (IsAngle(k)) {
        if (k == A1) OffsetAngle = OffsetFromA1(v, s);
        stored = AngleIn(k, v, OffsetAngle, s);
    } else {
        InSpeed(v, s);
        stored = v;
    }
}

void frmPDOF::StoreInputs() {
    ProgramContext& c = ctx();
    if (!c.ComputeReady) return;
    if (omniMode() && Label(V3)->caption().trimmed().toUpper() == QLatin1String("X")) {
        // "X" as V3 asks for the departure speeds from a measured delta-V.
        Frame1->hide();
        {
            const QSignalBlocker b(Option2(1));
            Option2(1)->setChecked(true);
        }
        Picture1->hide();
        Frame(10)->show();
        // The panel's first input is what the user types next.
        Label_Click(DeltaVx);
    } else {
        for (int i = 1; i <= 2; ++i)
            for (int k : {i, i + 2, i + 4, i + 6, i + 8}) storeInput(k);
    }
    Compute();
}

void frmPDOF::setInputText(int k, const QString& text) {
    if (ValueLabel* l = Label(k)) l->setCaption(text);
}

void frmPDOF::ClearInputs() {
    for (int k = 0; k <= 2; ++k) {
        const QSignalBlocker b(Option3(k));
        Option3(k)->setAutoExclusive(false);
        Option3(k)->setChecked(false);
        Option3(k)->setAutoExclusive(true);
    }
    for (int k = 1; k <= InputCount; ++k) {
        WorkValues[size_t(k)] = 0;
        if (k <= 8) InputDisplay[size_t(k)] = 0;
        Label(k)->setCaption(QString());
        Labelout(k)->clear();
        Labelout(k + 10)->clear();
        Stored[size_t(k)] = 0;
    }
}

// ---- Unknowns and modes ---------------------------------------------------------------------------

void frmPDOF::Check1_Click(int k) {
    ProgramContext& c = ctx();
    TextS->hide();
    bool ticked = false;
    if (omniMode()) {
        Label(k)->show();
        LabelS(k)->show();
        if (Check1(k)->isChecked()) {
            Stored[size_t(k)] = 0;
            Label(k)->setCaption(QString());
            LabelS(k)->hide();
            ticked = true;
        }
        Frame2->setVisible(Check1(3)->isChecked() || Check1(4)->isChecked());
        for (int n = 1; n <= 20; ++n) Labelout(n)->clear();
        Picture1->hide();
        Frame1->hide();
    }
    if (!ticked) {
        // The typed value comes back into the field and the case.
        const double v = InputDisplay[size_t(k)];
        Label(k)->setCaption(Trimmed(v));
        const bool ready = c.ComputeReady;
        c.ComputeReady = true;
        storeInput(k);
        c.ComputeReady = ready;
    }
    Compute();
    Label_Click(A2);
    Label_Click(A1);
    TextS->hide();
}

void frmPDOF::Check2_Click(int k) {
    TextS->hide();
    const bool lite = !omniMode();
    Check2(1)->setVisible(lite);
    Check2(2)->setVisible(lite);
    if (!Check2(1)->isChecked() && !Check2(2)->isChecked()) {
        const QSignalBlocker b(Check2(k == 1 ? 2 : 1));
        Check2(k == 1 ? 2 : 1)->setChecked(true);
    }
    Compute();
}

void frmPDOF::Option1_Click(int k) {
    ProgramContext& c = ctx();
    TextS->hide();
    if (k == 2)
        for (int i = 1; i <= 2; ++i) {
            const QSignalBlocker b(Check2(i));
            Check2(i)->setChecked(true);
        }
    const bool omni = k == 2;
    Check2(1)->setVisible(!omni);
    Check2(2)->setVisible(!omni);
    for (int i = 1; i <= 8; ++i) {
        if (omni) {
            Check1(i)->show();
        } else {
            Label(i)->show();
            LabelS(i)->show();
            if (Check1(i)->isChecked()) {
                // The typed value comes back, as an untick by the user brings it.
                {
                    const QSignalBlocker b(Check1(i));
                    Check1(i)->setChecked(false);
                }
                Label(i)->setCaption(Trimmed(InputDisplay[size_t(i)]));
            }
            Check1(i)->hide();
        }
    }
    if (!omni) {
        // The delta-V entry belongs to Omni mode.
        Frame2->hide();
        Frame(10)->hide();
    }
    for (int i : {3, 4, 7}) Command(i)->setEnabled(omni);
    if (c.ComputeReady) refresh();
}

void frmPDOF::Option3_Click(int k) {
    CgTrackSign = k == 1 ? 1 : k == 2 ? -1 : 0;
    if (ctx().ComputeReady && (Check1(3)->isChecked() || Check1(4)->isChecked())) Compute();
}

// ---- The computation ----------------------------------------------------------------------------

void frmPDOF::prepareWorkValues() {
    for (int k = 1; k <= InputCount; ++k) WorkValues[size_t(k)] = Stored[size_t(k)];
    Triangle = PrepareTriangleFrame(Stored[A2], InputDisplay[A2], Stored[A3], Stored[A4]);
    for (int k = 1; k <= 4; ++k) DisplaySpeed[size_t(k)] = Stored[size_t(V1 + k - 1)];
    Weight1 = Stored[W1];
    Weight2 = Stored[W2];
}

void frmPDOF::showRootPrompt(bool on) {
    Label38->setVisible(on);
    CommandT(1)->setVisible(on);
    CommandT(2)->setVisible(on);
    Frame(5)->setVisible(on);
    if (on && PendingRoot) {
        CommandT(1)->setText(NumberText(PendingRoot->root1));
        CommandT(2)->setText(NumberText(PendingRoot->root2));
    }
}

void frmPDOF::Compute() {
    ProgramContext& c = ctx();
    Settings& s = c.settings;
    const bool omni = omniMode();
    if (omni && !OmniConventionOk(s)) {
        // The case stays as typed: only the computation is refused (an empty case
        // has nothing to refuse).
        bool empty = true;
        for (int k = 1; k <= InputCount; ++k)
            empty = empty && (Label(k)->isBlank() || Label(k)->caption() == SeeToolTip);
        if (!empty) tell(OmniConventionMessage, MsgIcon::Error);
        return;
    }
    // Every run starts from the inputs as they stand; a root answer reruns the same
    // solve and applies only to the prompt it answers.
    prepareWorkValues();
    const std::optional<RootAnswer> answer = rootAnswer_;
    rootAnswer_.reset();
    if (omni) {
        int angles = 0, n = 0;
        for (int k = 1; k <= 8; ++k) {
            Check1(k)->show();
            if (Check1(k)->isChecked()) ++n, angles += k <= 4 ? 1 : 0;
        }
        if (n == 1) return;  // the second unknown is still to come
        if (angles > 0) {
            bool stop = false;
            solveUnknownAngle(answer, stop);
            if (stop) return;
        }
        Option2(3)->setVisible(true);
        for (int k = 1; k <= 8; ++k) Label(k)->show(), LabelS(k)->show();
    } else {
        Option2(3)->setVisible(false);
    }
    if (PendingRoot) {
        PendingRoot.reset();
        showRootPrompt(false);
    }
    if (!Check1(1)->isChecked() && !Check2(1)->isChecked())
        for (int k : {V1, V3}) Label(k)->show(), LabelS(k)->show();
    if (!Check1(1)->isChecked() && !Check2(2)->isChecked())
        for (int k : {V2, V4}) Label(k)->show(), LabelS(k)->show();
    if (Frame(10)->isVisible()) {
        deltaVInput();
        return;
    }
    SpeedV = {};
    PdofSign = s.on(opt::RightHand) ? 1 : -1;
    Weight1 = std::fabs(Stored[W1]);
    Weight2 = std::fabs(Stored[W2]);
    if (Check2(1)->isChecked()) SpeedV[1] = Stored[V1], SpeedV[3] = Stored[V3];
    if (Check2(2)->isChecked()) SpeedV[2] = Stored[V2], SpeedV[4] = Stored[V4];
    for (int k = 1; k <= 4; ++k) DisplaySpeed[size_t(k)] = Cut(SpeedShown(SpeedV[size_t(k)]));
    DeltaVAngle1 = Stored[A1] - (Stored[A3] + 180);
    DeltaVAngle2 = Stored[A2] - (Stored[A4] + 180);
    if (omni && Weight1 > 0 && Weight2 > 0) {
        std::array<bool, 9> unknown{};
        for (int k = 1; k <= 8; ++k) unknown[size_t(k)] = Check1(k)->isChecked();
        SpeedPairInput in;
        in.a1 = Stored[A1], in.a2 = Stored[A2], in.a3 = Stored[A3], in.a4 = Stored[A4];
        in.v = SpeedV;
        in.w1 = Weight1, in.w2 = Weight2;
        const SpeedPairResult r = SolveSpeedPair(unknown, in, s);
        if (r.matched) {
            int slot = 1;
            for (const SolvedSpeed* sp : {&r.first, &r.second}) {
                if (sp->value) {
                    SpeedV[size_t(sp->index - V1 + 1)] = *sp->value;
                    setInputText(sp->index, Fixed(SpeedShown(*sp->value)));
                } else {
                    // A zero divisor: the speed has no value and its field stays empty.
                    SpeedV[size_t(sp->index - V1 + 1)] = 0;
                    setInputText(sp->index, QString());
                }
                Label25(slot)->setText(sp->formula);
                Label25(slot + 1)->setText(sp->withData);
                slot += 2;
            }
        }
        Command(3)->setEnabled(true);
        Command(7)->setEnabled(true);
    }
    results();
}

void frmPDOF::solveUnknownAngle(const std::optional<RootAnswer>& answer, bool& stop) {
    std::array<bool, 9> unknown{};
    int angles = 0;
    for (int k = 1; k <= 8; ++k) {
        unknown[size_t(k)] = Check1(k)->isChecked();
        if (k <= 4 && unknown[size_t(k)]) ++angles;
    }
    for (int i = 1; i <= 2 * angles && i <= 4; ++i) Label25(i)->setText(ProprietaryText);
    if (!Option3(0)->isChecked() && !Option3(1)->isChecked() && !Option3(2)->isChecked()) {
        const QSignalBlocker b(Option3(1));
        Option3(1)->setChecked(true);
        CgTrackSign = 1;
    }
    TriangleInput in;
    in.frame = Triangle;
    in.speed = DisplaySpeed;
    in.w1 = Weight1;
    in.w2 = Weight2;
    in.unknown = unknown;
    in.cgTrackSign = CgTrackSign;
    auto ask = [] {
        ProgramContext& c = ctx();
        if (!c.prompter) return true;
        return c.prompter->message({c.ProgramTitle, HeadingQuestion, MsgIcon::None, MsgButtons::YesNo, 0}) ==
               answer::Yes;
    };
    const TriangleResult r = SolveTriangle(in, answer, ask);
    switch (r.status) {
        case TriangleStatus::NeedsRoot:
            PendingRoot = r.prompt;
            showRootPrompt(true);
            stop = true;
            return;
        case TriangleStatus::NoTriangle:
            tell(NoTriangleMessage, MsgIcon::Warning);
            return;
        case TriangleStatus::Solved:
            break;
    }
    Triangle = r.frame;
    DisplaySpeed = r.speed;
    triangleCommonEnd();
}

void frmPDOF::triangleCommonEnd() {
    Settings& s = Cfg();
    OffsetAngle = 0;
    for (int k = 1; k <= 4; ++k) {
        const double t = k == 1 ? 0 : Triangle.t[size_t(k)];
        Stored[size_t(k)] = t;
        double shown = (k > 1 && Triangle.mirrored) ? 360 - t : t;
        shown = Cut(shown);
        Label(k)->show();
        Label(k)->setCaption(Trimmed(shown));
        Labelout(k)->setText(Trimmed(shown));
        InputDisplay[size_t(k)] = shown;
    }
    std::array<bool, 9> unknown{};
    for (int k = 1; k <= 8; ++k) unknown[size_t(k)] = Check1(k)->isChecked();
    const auto speeds = SolveTriangleSpeeds(unknown, Triangle, DisplaySpeed, Weight1, Weight2, s);
    for (const TriangleSpeed& t : speeds) {
        if (!t.value) continue;
        Stored[size_t(t.index)] = *t.value;
        DisplaySpeed[size_t(t.index - V1 + 1)] = *t.value;
        setInputText(t.index, Fixed(SpeedShown(*t.value)));
        Label25(3)->setText(t.formula);
        Label25(4)->setText(t.withData);
    }
    s.CfgOpt[0] = s.DecimalPlaces;
    for (int k = 1; k <= 4; ++k) {
        const QSignalBlocker b(Check1(k));
        Check1(k)->setChecked(false);
    }
    Frame2->hide();
}

void frmPDOF::deltaVInput() {
    Settings& s = Cfg();
    const int i = editLabelIndex();
    if (i >= DeltaVx && i <= Slip) {
        double v = Label(i)->isBlank() ? 0 : Val(Label(i)->caption());
        if (!std::isfinite(v)) v = 0;
        if (i == DeltaVx) InSpeed(v, s);
        WorkValues[size_t(i)] = v;
    }
    const momentum::DeltaVModeAngles a =
        momentum::DeltaVAnglesFromInternal(Stored[A2], Stored[A3], Stored[A4], OffsetAngle, s);
    momentum::DeltaVTriangleInput in;
    in.deltaV = WorkValues[DeltaVx];
    in.pdof = WorkValues[PdofInput];
    in.slipAngle = WorkValues[Slip];
    in.a2 = a.a2, in.a3 = a.a3, in.a4 = a.a4;
    in.w1 = Stored[W1];
    in.w2 = Stored[W2];
    // A speed the triangle does not give keeps its previous value.
    const momentum::DeltaVTriangleResult t = momentum::DeltaVTriangle(in);
    if (t.speed3) DeltaVSpeedV3 = t.speed3;
    if (t.speed4) DeltaVSpeedV4 = t.speed4;
}

void frmPDOF::results() {
    ProgramContext& c = ctx();
    Settings& s = c.settings;
    const bool omni = omniMode();
    Pdof1 = Pdof2 = 0;
    LiteReady1 = LiteReady2 = OmniReady = false;
    auto blank = [this](int k) { return Label(k)->isBlank(); };
    if (!blank(A1) && !blank(A3) && SpeedV[1] > 0 && SpeedV[3] > 0) {
        const momentum::VelocityChange v = momentum::DeltaVAndPdof(SpeedV[1], SpeedV[3], DeltaVAngle1, PdofSign);
        DeltaV1 = v.deltaV;
        Pdof1 = v.pdof.value_or(0);
    }
    if (!blank(A2) && !blank(A4) && SpeedV[2] > 0 && SpeedV[4] > 0) {
        const momentum::VelocityChange v = momentum::DeltaVAndPdof(SpeedV[2], SpeedV[4], DeltaVAngle2, PdofSign);
        DeltaV2 = v.deltaV;
        Pdof2 = v.pdof.value_or(0);
    }
    LiteReady1 = !omni && Check2(1)->isChecked() && !blank(A1) && !blank(A3) && !blank(V1);
    LiteReady2 = !omni && Check2(2)->isChecked() && !blank(A2) && !blank(A4) && !blank(V2);
    OmniReady = omni;
    for (int k : {A1, A2, A3, A4, V2, V3, W1, W2}) OmniReady = OmniReady && !blank(k);
    if (!LiteReady1 && !LiteReady2 && !OmniReady) {
        Picture1->Cls();
        return;
    }
    if (OmniReady || LiteReady1) {
        Labelout(1)->setText(Trimmed(AngleDiffConvention(Stored[A1], OffsetAngle, s)));
        Labelout(3)->setText(Trimmed(AngleDiffRhcs(Stored[A3], OffsetAngle, s)));
    }
    if (OmniReady || LiteReady2) {
        Labelout(2)->setText(Trimmed(AngleDiffConvention(Stored[A2], OffsetAngle, s)));
        Labelout(4)->setText(Trimmed(AngleDiffRhcs(Stored[A4], OffsetAngle, s)));
    }
    for (int k = 1; k <= 4; ++k)
        if (SpeedV[size_t(k)] > 0) Labelout(4 + k)->setText(Trimmed(SpeedShown(SpeedV[size_t(k)])));
    if (OmniReady) {
        if (Stored[W1] > 0) Labelout(9)->setText(Trimmed(FmtWeight(Stored[W1], s).display));
        if (Stored[W2] > 0) Labelout(10)->setText(Trimmed(FmtWeight(Stored[W2], s).display));
    } else {
        Labelout(9)->clear();
        Labelout(10)->clear();
    }
    bool forceLineNow = false;
    if (Check2(1)->isChecked() && Pdof1 != 0) {
        ForceLineAngle = Pdof1 + OffsetAngle;
        forceLineNow = true;
        Labelout(11)->setText(WithBlank(Pdof1));
        if (DeltaV1 != 0) Labelout(17)->setText(Trimmed(SpeedShown(DeltaV1)));
    }
    if (Check2(2)->isChecked() && Pdof2 != 0) {
        Labelout(12)->setText(WithBlank(Pdof2));
        if (DeltaV2 != 0) Labelout(18)->setText(Trimmed(SpeedShown(DeltaV2)));
    }
    const momentum::ClosingSeparation cs = momentum::ClosingAndSeparation(
        Stored[A1], Stored[A2], Stored[A3], Stored[A4], SpeedV[1], SpeedV[2], SpeedV[3], SpeedV[4]);
    if (OmniReady || (LiteReady1 && LiteReady2)) {
        Labelout(13)->setText(Trimmed(cs.closingAngle));
        Labelout(14)->setText(Trimmed(cs.separationAngle));
        // The restitution is taken along vehicle 1's force line of this computation
        // only; without it the figure is not applicable.
        QString e = QStringLiteral("N/A");
        if (forceLineNow) {
            const std::optional<double> q =
                momentum::RestitutionAlongForceLine(ForceLineAngle - OffsetAngle, Stored[A1], Stored[A2], Stored[A3],
                                                    Stored[A4], SpeedV[1], SpeedV[2], SpeedV[3], SpeedV[4]);
            if (q) {
                const double cut = Cut(*q);
                if (cut >= 0 && cut <= 1) e = WithBlank(cut);
            }
        }
        Labelout(19)->setText(e + QStringLiteral("  (e)"));
        Labelout(15)->setText(Trimmed(SpeedShown(cs.closingSpeed)));
        Labelout(16)->setText(Trimmed(SpeedShown(cs.separationSpeed)));
        if (cs.closingSpeed != 0)
            Labelout(20)->setText(WithBlank(cs.separationSpeed / cs.closingSpeed) + QStringLiteral("  (Vs/Vc)"));
        else
            Labelout(20)->clear();
    }
    for (int k = 1; k <= 8; ++k) {
        const QSignalBlocker b(Check1(k));
        Check1(k)->setChecked(false);
    }
    Frame2->hide();
    for (int v = 1; v <= 2; ++v) {
        const bool on = Check2(v)->isChecked();
        for (int i : {v, v + 2, v + 4, v + 6}) {
            Label(i)->setVisible(on);
            LabelI(i)->setVisible(on);
            LabelS(i)->setVisible(on);
            Labela(i)->setVisible(on);
            Labelout(i)->setVisible(on);
        }
        for (int i : {10 + v, 16 + v}) Labela(i)->setVisible(on), Labelout(i)->setVisible(on);
    }
    const bool shared = omni || (Check2(1)->isChecked() && Check2(2)->isChecked());
    for (int i : {13, 14, 15, 16, 19, 20}) Labela(i)->setVisible(shared), Labelout(i)->setVisible(shared);
    if (Option2(4)->isChecked()) {
        Frame1->show();
        Picture1->hide();
    } else {
        Frame1->hide();
        Picture1->show();
        drawDiagram();
    }
}

void frmPDOF::drawDiagram() {
    ProgramContext& c = ctx();
    DiagramCase d;
    d.view = Option2(1)->isChecked()   ? DiagramView::Velocities
             : Option2(2)->isChecked() ? DiagramView::DeltaV
                                       : DiagramView::VectorSum;
    for (int k = 1; k <= 4; ++k) d.angle[size_t(k)] = Stored[size_t(k)];
    d.triangleAngle = Triangle.t;
    d.displaySpeed = DisplaySpeed;
    d.speed = SpeedV;
    d.w1 = Weight1;
    d.w2 = Weight2;
    d.pdof1 = Pdof1;
    d.pdof2 = Pdof2;
    d.deltaVAngle1 = DeltaVAngle1;
    d.deltaVAngle2 = DeltaVAngle2;
    d.liteReady1 = LiteReady1;
    d.liteReady2 = LiteReady2;
    d.omniReady = OmniReady;
    c.GraphPalette = DrawPdofDiagram(*Picture1, d, DiagramScheme{c.settings, c.QbColorTable}).palette;
    // The velocity view leaves its speed copies and angles for the vector sum.
    Triangle.t = d.triangleAngle;
    DisplaySpeed = d.displaySpeed;
}

// ---- Root choice -------------------------------------------------------------------------------

void frmPDOF::CommandT_Click(int k) {
    if (!PendingRoot) return;
    rootAnswer_ = RootAnswer{*PendingRoot, k == 1};
    PendingRoot.reset();
    showRootPrompt(false);
    Compute();
    rootAnswer_.reset();
}

// ---- Commands ----------------------------------------------------------------------------------

void frmPDOF::Command_Click(int k) {
    ProgramContext& c = ctx();
    Settings& s = c.settings;
    auto wrap = [](double x) { return x < 0 ? x + 360 : x; };
    auto value = [this](int i) { return Val(Label(i)->caption()); };
    switch (k) {
        case 0:
            openCaseCommand();
            return;
        case 1:
            saveCaseCommand();
            return;
        case 2: {
            // Only finite, positive speeds are placed; anything else is reported.
            const bool ok = DeltaVSpeedV3 && DeltaVSpeedV4 && *DeltaVSpeedV3 > 0 && *DeltaVSpeedV4 > 0 &&
                            std::isfinite(*DeltaVSpeedV3) && std::isfinite(*DeltaVSpeedV4);
            // Both speeds are placed before the case is stored again, so the "X" of
            // V3 cannot reopen the panel in between.
            if (ok) {
                setInputText(V4, Fixed(SpeedShown(*DeltaVSpeedV4)));
                setInputText(V3, Fixed(SpeedShown(*DeltaVSpeedV3)));
            } else if (Label(V3)->caption().trimmed().compare(QLatin1String("X"), Qt::CaseInsensitive) == 0) {
                setInputText(V3, Fixed(SpeedShown(SpeedV[3])));
            }
            Frame(10)->hide();
            Label(V3)->show(), Label(V4)->show();
            StoreInputs();
            TextS->hide();
            if (!ok) tell(DeltaVMessage, MsgIcon::Error);
            return;
        }
        case 3: {
            c.ComputeReady = false;
            const double d = value(A2) - value(A1);
            enterInput(A1, General(wrap(value(A2) - d)));
            enterInput(A2, General(wrap(-d)));
            std::swap(Stored[A3], Stored[A4]);
            const double a3 = AngleDiffRhcs(Stored[A3], OffsetAngle, s), a4 = AngleDiffRhcs(Stored[A4], OffsetAngle, s);
            enterInput(A3, General(wrap(a3 - d)));
            enterInput(A4, General(wrap(a4 - d)));
            const QString w1 = Label(W1)->caption(), v1 = Label(V1)->caption(), v3 = Label(V3)->caption();
            enterInput(W1, Label(W2)->caption());
            enterInput(W2, w1);
            enterInput(V1, Label(V2)->caption());
            enterInput(V2, v1);
            c.ComputeReady = true;
            setInputText(V3, Label(V4)->caption());
            enterInput(V4, v3);
            StoreInputs();
            Label_Click(A1);
            TextS->hide();
            return;
        }
        case 4:
            handOverToLinearMomentum();
            return;
        case 5:
            Frame(10)->hide();
            setInputText(V3, Fixed(SpeedShown(SpeedV[3])));
            StoreInputs();
            TextS->hide();
            return;
        case 6:
            if (FileLength(LastFileName(CaseExt)) > 0 && LoadPdofFile(LastFileName(CaseExt))) refresh();
            return;
        case 7: {
            c.ComputeReady = false;
            enterInput(A1, QStringLiteral("0"));
            enterInput(A2, General(wrap(-value(A2))));
            enterInput(A3, General(wrap(-value(A3))));
            enterInput(A4, General(wrap(-value(A4))));
            c.ComputeReady = true;
            StoreInputs();
            Label_Click(A1);
            TextS->hide();
            return;
        }
        default:
            return;
    }
}

void frmPDOF::handOverToLinearMomentum() {
    Settings& s = Cfg();
    s.CfgOpt[0] = s.DecimalPlaces;
    momentum::LinearMomentumTransferFile f;
    f.sender = momentum::transfer_sender::OmniName;
    f.a1 = Stored[A1] - 180;
    f.a2 = Stored[A2] - 180;
    f.a3 = Stored[A3];
    f.a4 = Stored[A4];
    f.v3 = SpeedV[3];
    f.v4 = SpeedV[4];
    f.w1 = Stored[W1];
    f.w2 = Stored[W2];
    f.offset = 0;
    HandOverRequest r;
    r.receiverTag = QStringLiteral("LMO");
    r.transferFileName = momentum::transfer_sender::OmniFile;
    r.receiverFlag = &ProgramContext::TransferToLM;
    r.writeTransfer = [f](CaseWriter& w) { momentum::WriteTransferFile(w, f, ctx().settings); };
    const HandOverResult result = HandOver(r);
    if (!result.written && !result.message.isEmpty()) tell(result.message, MsgIcon::Error);
}

// ---- Case files ------------------------------------------------------------------------------------

PdofFile frmPDOF::caseFile() const {
    PdofFile f;
    f.offset = OffsetAngle;
    f.lite = Option1(1)->isChecked();
    f.omni = Option1(2)->isChecked();
    // The hint in an empty field is no value: it is kept as a blank.
    for (int k = 1; k <= InputCount; ++k)
        if (!Label(k)->isBlank() && Label(k)->caption() != SeeToolTip) f.values[size_t(k)] = Stored[size_t(k)];
    for (int k = 0; k <= 2; ++k) f.cgTrack[size_t(k)] = Option3(k)->isChecked();
    return f;
}

bool frmPDOF::SavePdofFile(const QString& name) { return saveCase(name); }

bool frmPDOF::LoadPdofFile(const QString& name) {
    QString file = name;
    if (file.isEmpty() || file.compare(QLatin1String("lastfile"), Qt::CaseInsensitive) == 0)
        file = LastFileName(CaseExt);
    lastReadComplete_ = false;
    return loadCase(file) && lastReadComplete_;
}

void frmPDOF::writeCase(CaseWriter& writer) { WritePdofFile(writer, caseFile()); }

void frmPDOF::readCase(CaseReader& reader) {
    // Read whole first: a file that ends before its ten values (or holds a wrong
    // item) leaves the case on show as it was.
    const PdofRead read = ReadPdofFile(reader);
    lastReadComplete_ = read.status == PdofReadStatus::Complete;
    if (lastReadComplete_) applyCase(read.file);
}

void frmPDOF::applyCase(const PdofFile& f) {
    ProgramContext& c = ctx();
    Settings& s = c.settings;
    const bool ready = c.ComputeReady;
    c.ComputeReady = false;
    ClearInputs();
    OffsetAngle = f.offset;
    {
        const QSignalBlocker b1(Option1(1)), b2(Option1(2));
        Option1(1)->setChecked(f.lite && !f.omni);
        Option1(2)->setChecked(f.omni || !f.lite);
    }
    Option1_Click(omniMode() ? 2 : 1);
    for (int k = 1; k <= InputCount; ++k) {
        const std::optional<double> v = f.values[size_t(k)];
        if (!v) continue;
        Stored[size_t(k)] = *v;
        WorkValues[size_t(k)] = *v;
        double shown = 0;
        if (IsAngle(k))
            shown = AngleOut(k, *v, OffsetAngle, s);
        else if (IsSpeed(k))
            shown = FmtSpeedPrimary(*v, s).value;
        else
            shown = FmtWeight(*v, s).value;
        Label(k)->setCaption(NumberText(shown));
        if (k <= 8) InputDisplay[size_t(k)] = Cut(shown);
    }
    for (int k = 1; k <= 8; ++k) {
        const QSignalBlocker b(Check1(k));
        Check1(k)->setChecked(false);
    }
    for (int k = 0; k <= 2; ++k)
        if (f.cgTrack[size_t(k)]) {
            const QSignalBlocker b(Option3(k));
            Option3(k)->setChecked(true);
            CgTrackSign = k == 1 ? 1 : k == 2 ? -1 : 0;
        }
    c.ComputeReady = ready;
}

}  // namespace molvane::pdof
