#include "trucks/rollover/rollover_window.h"

#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "core/case_file.h"
#include "core/current_settings.h"
#include "core/graphics_palette.h"
#include "core/input_rules.h"
#include "core/module_registry.h"
#include "core/number_format.h"
#include "core/prompter.h"
#include "core/session_flags.h"
#include "core/shown_formats.h"
#include "core/units.h"
#include "forms/form_builder.h"
#include "forms/kept_room.h"
#include "forms/module_window.h"
#include "forms/number_pad.h"
#include "forms/picture_box.h"
#include "forms/window_fit.h"
#include "platform/help.h"
#include "trucks/rollover/rollover_drawing.h"
#include "trucks/rollover/rollover_file.h"

namespace molvane::rol {

namespace {

// The caption label of the last row a builder laid out.
QLabel* LastRowCaption(GridBuilder& g) {
    QLayoutItem* item = g.grid()->itemAtPosition(g.row() - 1, 0);
    return item ? qobject_cast<QLabel*>(item->widget()) : nullptr;
}

}  // namespace

frmROLLOVER::frmROLLOVER(QWidget* parent) : Form(parent) {
    setCaption(QStringLiteral("Rollover"));
    ApplyModuleInfo(*this, moduleInfo());
    build();
}

frmROLLOVER::~frmROLLOVER() = default;

void frmROLLOVER::build() {
    const auto [root, left, right] = TwoColumns(this);

    // ---- Inputs --------------------------------------------------------------------
    GridBuilder in(Frame.add(InputPanel, new QGroupBox(QStringLiteral("Rollover"), this)));
    const struct {
        int i;
        const char *caption, *tip;
        InputUnit unit;
    } rows[] = {
        {TrackWidth, "Track Width", "Center to Center of the Duals", InputUnit::Depth},
        {BedWidth, "Bed Width", "Vehicle Bed Width", InputUnit::Depth},
        {Suspension, "Suspension", "Vertical Displacement of Bed Edge", InputUnit::Depth},
        {RollCentre, "Roll Center", "Vertical Height of Roll Center", InputUnit::Depth},
        {CmVertical, "C/M Vertical", "Vertical Height of Center of Mass (From Road)", InputUnit::Depth},
        {CmLateral, "C/M Lateral", "Lateral Displacement of Center of Mass (From Left)", InputUnit::Depth},
        {Superelevation, "Superelevation", "Roadway (Tangent of Angle)", InputUnit::None},
        {TurnRadius, "Turn Radius", "Vehicle Turn Radius Due to Steering", InputUnit::Length},
    };
    for (const auto& r : rows) {
        // On one line: a wrap would break "C/M" at its slash.
        if (r.i == CmLateral) in.text(QStringLiteral("Enter Zero (0) to Compute C/M"))->setWordWrap(false);
        const QString tip = QString::fromLatin1(r.tip);
        const InputRow row = bindings().addInput(in, {r.i, r.unit, &Case[r.i]}, QString::fromLatin1(r.caption), tip);
        row.caption->setToolTip(tip);
    }
    setNoteLine(in.text({}));
    in.button(Command, ClearButton, QStringLiteral("Clear"));
    left->addWidget(Frame(InputPanel));
    left->addStretch(1);

    // ---- Output --------------------------------------------------------------------
    GridBuilder out(Frame.add(OutputPanel, new QGroupBox(QStringLiteral("Output"), this)));
    const char* echoes[] = {
        "", "Track Width:", "Bed Width:", "Suspension:", "Roll Center", "C/M Vertical:", "C/M Lateral:"};
    for (int i = TrackWidth; i <= CmLateral; ++i)
        bindings().addOutput(out, Data, i, &Result.shown[size_t(i)], shows::FeetAsInches,
                             QString::fromLatin1(echoes[i]));
    bindings().addOutput(out, Data, 7, &Result.lcf, shows::FeetAsInches, QStringLiteral("Lateral Correction:"));
    bindings().addOutput(out, Data, 8, &Result.shown[Superelevation], shows::Plain, QStringLiteral("Superelevation:"));
    if (QLabel* c = LastRowCaption(out)) c->setToolTip(QStringLiteral("Roadway (Tangent of Angle)"));
    bindings().addOutput(out, Data, 9, &Result.shown[TurnRadius], shows::Length, QStringLiteral("Turn Radius:"));
    out.text(QStringLiteral("Rollover Threshold"))
        ->setToolTip(QStringLiteral(
            "If RT is Greater than Coefficient of Friction Then No Rollover - Something Caused It To Trip"));
    bindings().addOutput(out, Data, 10, &Result.thresholdLeft, shows::Plain, QStringLiteral("Left:"));
    bindings().addOutput(out, Data, 11, &Result.thresholdRight, shows::Plain, QStringLiteral("Right:"));
    const auto speedRows = [this, &out](int first, const Quantity* speed, const char* heading) {
        out.text(QString::fromLatin1(heading));
        bindings().addOutput(out, Data, first, speed, shows::SpeedPrimary, QStringLiteral("Speed:"));
        if (QLabel* c = LastRowCaption(out)) c->setToolTip(QStringLiteral("Primary"));
        bindings().addOutput(out, Data, first + 1, speed, shows::SpeedSecondary, QStringLiteral("Speed:"));
        if (QLabel* c = LastRowCaption(out)) c->setToolTip(QStringLiteral("Secondary"));
    };
    speedRows(12, &Result.speedLeft, "Rollover Left");
    speedRows(14, &Result.speedRight, "Rollover Right");
    // (The turn radius echoed may be one below 0: it takes only the speeds away.)
    bindings().declareMagnitudes(Data, {TrackWidth, BedWidth, CmVertical, 12, 13, 14, 15});
    // Each value keeps the room of a long one, so the frame is as wide without results
    // as with them and the column beside it never moves.
    for (int d : Data.indices())
        Data(d)->setMinimumWidth(Data(d)->fontMetrics().horizontalAdvance(QStringLiteral(" 00000.0000  NM/H")));
    out.stretch();
    // The frame keeps its room while a case without results hides it, so the column
    // beside it (the calculator's inputs) never moves.
    KeepRoomWhenHidden(Frame(OutputPanel));
    right->addWidget(Frame(OutputPanel));
    right->addStretch(1);

    // ---- Right-hand column: formulae, calculator, small picture, commands ----------
    auto* column = new QVBoxLayout;
    FrameF = new QGroupBox(QStringLiteral("Formulae"), this);
    auto* fl = new QVBoxLayout(FrameF);
    fl->addWidget(new QLabel(QString::fromLatin1(LateralCorrectionLine), FrameF));
    const auto formulaLine = [this, fl](ControlArray<QLabel>& lines, int k, const QString& text) {
        fl->addWidget(lines.add(k, new QLabel(text, FrameF)));
    };
    // The symbol lines in screen order: the first formula's two, the threshold's two
    // and its two lines with the numbers put in, then the rest of the first formula.
    const std::pair<ControlArray<QLabel>*, int> lines[] = {{&LabelF1, 1},
                                                           {&LabelF1, 2},
                                                           {&LabelF2, 1},
                                                           {&LabelF2, 2},
                                                           {&LabelF2, ThresholdLine1},
                                                           {&LabelF2, ThresholdLine2},
                                                           {&LabelF1, 3},
                                                           {&LabelF1, 4}};
    const int symbolLine[] = {0, 1, 4, 5, -1, -1, 2, 3};
    for (std::size_t n = 0; n < std::size(lines); ++n)
        formulaLine(*lines[n].first, lines[n].second,
                    symbolLine[n] < 0 ? QString() : QString::fromLatin1(SymbolLines[symbolLine[n]]));
    for (int k = 1; k <= 4; ++k) formulaLine(LabelF3, k, {});
    column->addWidget(FrameF);

    GridBuilder count(Frame.add(CountPanel, new QGroupBox(QStringLiteral("C/M Computation"), this)));
    bindings().addInput(count, {NumberOfLoads, InputUnit::None, &CmCount, InputField::Kind::Cell},
                        QStringLiteral("Number of Loads (Not Including Trailer)"));
    count.button(Command, AcceptButton, QStringLiteral("Accept"));
    count.button(Command, CancelButton, QStringLiteral("Cancel"));
    column->addWidget(Frame(CountPanel));

    GridBuilder entry(Frame.add(EntryPanel, new QGroupBox(QStringLiteral("C/M Computation"), this)));
    Label19 = entry.text(QStringLiteral("Trailer"));
    bindings().addInput(entry, {EntryWeight, InputUnit::Weight, &CmEntry.weight, InputField::Kind::Cell},
                        QStringLiteral("Weight"));
    bindings().addInput(entry, {EntryVertical, InputUnit::Depth, &CmEntry.vertical, InputField::Kind::Cell},
                        QStringLiteral("Vertical C/M - from Road"));
    bindings().addInput(entry, {EntryLateral, InputUnit::Depth, &CmEntry.lateral, InputField::Kind::Cell},
                        QStringLiteral("Lateral C/M - from Left"));
    entry.button(Command, ExecuteButton, QStringLiteral("Execute"));
    column->addWidget(Frame(EntryPanel));

    Pictures.addPictures(*column, 353, 349);

    GridBuilder cmd(Frame.add(CommandPanel, new QGroupBox(QString(), this)));
    cmd.button(Command, DocumentButton, QStringLiteral("Formulae"));
    cmd.button(Command, FormulaeButton, QStringLiteral("Formulae*"));
    cmd.button(Command, GraphicsButton, QStringLiteral("Graphics"));
    cmd.button(Command, OpenButton, QStringLiteral("Open .ROL File"));
    cmd.button(Command, SaveButton, QStringLiteral("Save .ROL File"));
    checkNP()->setToolTip(QStringLiteral("Toggles Number Pad On/Off"));
    cmd.span(checkNP());
    cmd.span(frameNP());
    column->addWidget(Frame(CommandPanel));
    column->addStretch(1);
    root->addLayout(column);

    Command.onClick([this](int i) { Command_Click(i); });
    showPanels();
}

// ---- Panels ----------------------------------------------------------------------------

void frmROLLOVER::showPanels() {
    const bool covered = Pictures.covering();
    Frame(InputPanel)->setVisible(!covered);
    Frame(CommandPanel)->setVisible(!covered);
    Frame(OutputPanel)->setVisible(!covered && Result.solved());
    FrameF->setVisible(!covered && FormulaeShown);
    Frame(CountPanel)->setVisible(!covered && CmPanel == CmStep::Count);
    Frame(EntryPanel)->setVisible(!covered && CmPanel == CmStep::Entering);
    const int shown = panelsOnShow();
    if (panelsShown_ & ~shown) giveRoomBack();
    panelsShown_ = shown;
}

int frmROLLOVER::panelsOnShow() const {
    int shown = 0;
    const QWidget* panels[] = {FrameF, Frame(CountPanel), Frame(EntryPanel), Picture1(0), Picture1(1)};
    for (std::size_t k = 0; k < std::size(panels); ++k)
        if (panels[k] && panels[k]->isVisibleTo(this)) shown |= 1 << k;
    return shown;
}

void frmROLLOVER::giveRoomBack() {
    // The formulae, the calculator and the diagram panel stand above the commands in
    // the right-hand column and make the window taller while they show; once one goes,
    // the window takes the size its page needs again, so no empty band stays where it
    // stood (the inputs at the top left never move). That waits for the layouts to take
    // in what went, and leaves alone the diagram over the whole window, which takes the
    // room in view.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (isUnloaded() || Pictures.covering()) return;
            ResizeToContents(this, [this] { FitIntoDocumentArea(this, FitWay::ToContents); });
        },
        Qt::QueuedConnection);
}

// ---- Life cycle ------------------------------------------------------------------------

void frmROLLOVER::Form_Resize() {
    Pictures.close();
    if (sessionFlags().SuppressEvents) return;
    bindings().showInputsInUnits();
    recompute();
    endRedisplay(TrackWidth);
}

KeyWalk frmROLLOVER::keyWalk() const {
    // The eight inputs, round; the calculator's inputs on show come between the input
    // whose "0" opened it and the next one, so Tab out of the calculator goes on where
    // the typing left off and never back to Track Width.
    KeyWalk k;
    std::vector<int> calculator;
    if (CmPanel == CmStep::Count) calculator = {NumberOfLoads};
    if (CmPanel == CmStep::Entering) calculator = {EntryWeight, EntryVertical, EntryLateral};
    for (int i = TrackWidth; i <= TurnRadius; ++i) {
        k.order.push_back(i);
        if (i == CmOpener) k.order.insert(k.order.end(), calculator.begin(), calculator.end());
    }
    return k;
}

void frmROLLOVER::inputChanged(int index, const QString& text) {
    if (index != CmVertical && index != CmLateral) return;
    // A "0" (just that) in either centre-of-mass input asks for the loads; until the
    // calculator has formed the centre of mass that input says so. Any other text typed
    // there is the value itself.
    if (text == QLatin1String("0")) {
        CmOpener = index;
        Case.cmToCompute = index;
        openCalculator();
    } else if (index == Case.cmToCompute) {
        Case.cmToCompute = 0;
    }
}

SolveStatus frmROLLOVER::solve() {
    Result = ComputeRollover(Case, currentSettings());
    bindings().noteFields(Result.notes);
    // Every line with numbers is rewritten: a value that could not be formed leaves its
    // line empty, never the previous case's numbers.
    LabelF2(ThresholdLine1)->setText(Result.thresholdLines[0]);
    LabelF2(ThresholdLine2)->setText(Result.thresholdLines[1]);
    for (int k = 1; k <= 4; ++k) LabelF3(k)->setText(Result.speedLines[size_t(k - 1)]);
    showPanels();
    // The diagram on show follows the rolled state of the case.
    const bool rolled = Result.bedEdgeDrop > 0;
    if (rolled != drawnRolled_) Pictures.redraw();
    return Result.status;
}

// ---- Commands --------------------------------------------------------------------------

void frmROLLOVER::Command_Click(int index) {
    switch (index) {
        case DocumentButton:
            OpenHelpPdf(QStringLiteral("rollover.pdf"));
            break;
        case ClearButton:
            clsData();
            break;
        case GraphicsButton:
            GraphicsCommand();
            break;
        case FormulaeButton:
            // Both pictures go (the mode stays) and the formulae come or go.
            FormulaeShown = !FormulaeShown;
            Pictures.hide();
            break;
        case AcceptButton:
            acceptLoadCount();
            break;
        case ExecuteButton:
            executeEntry();
            break;
        case CancelButton:
            cancelCalculator();
            break;
        case OpenButton:
            openCaseCommand();
            break;
        case SaveButton:
            saveCaseCommand();
            break;
        default:
            break;
    }
}

void frmROLLOVER::clsData() {
    // The eight inputs emptied; the outputs and formulae keep their texts until the next
    // edit recomputes.
    for (int i = TrackWidth; i <= TurnRadius; ++i) bindings().setBound(i, Quantity());
    Case.cmToCompute = 0;
    // Clear changes nothing else (no recompute follows it); the reason a centre-of-mass
    // input gave spoke of a value no longer there, and goes.
    bindings().clearInputNotes();
    bindings().showInputNotes();
    if (TextS) {
        const QSignalBlocker block(TextS);
        TextS->clear();
    }
}

// ---- Combined centre of mass -----------------------------------------------------------

void frmROLLOVER::tell(const QString& text) {
    if (currentPrompter()) currentPrompter()->message({programTitle(), text, MsgIcon::Warning, MsgButtons::Ok, 0});
}

void frmROLLOVER::openCalculator() {
    CmPanel = CmStep::Count;
    Picture1(Graph.PictureIndex)->hide();
    showPanels();
    Label_Click(NumberOfLoads);
}

void frmROLLOVER::acceptLoadCount() {
    if (CmPanel != CmStep::Count) return;
    const auto loads = LoadCountFrom(CmCount);
    if (!loads) {
        tell(QStringLiteral("The number of loads must be from 0 to %1.").arg(MaxLoads));
        Label_Click(NumberOfLoads);
        return;
    }
    Cm.start(*loads);
    CmPanel = CmStep::Entering;
    Label19->setText(Cm.entryName());
    showPanels();
    Label_Click(EntryWeight);
}

void frmROLLOVER::executeEntry() {
    if (CmPanel != CmStep::Entering) return;
    // A weight or a height below 0 is no load: the entry is not taken and says why.
    std::vector<FieldNote> notes;
    rule::NotBelowZero(notes, CmEntry.weight);
    rule::NotBelowZero(notes, CmEntry.vertical);
    if (!notes.empty()) {
        bindings().clearInputNotes();
        bindings().noteFields(notes);
        bindings().showInputNotes();
        Label_Click(notes.front().field == &CmEntry.weight ? EntryWeight : EntryVertical);
        return;
    }
    Cm.store(CmEntry.weight.or0(), CmEntry.vertical.or0(), CmEntry.lateral.or0());
    Label19->setText(Cm.entryName());
    for (int i : {EntryWeight, EntryVertical, EntryLateral}) bindings().setBound(i, Quantity());
    if (!Cm.complete()) {
        Label_Click(EntryWeight);
        return;
    }
    CmPanel = CmStep::Closed;
    Case.cmToCompute = 0;
    const auto means = Cm.means();
    if (means) {
        // Each mean as the input shows it (cut to the shown decimals) is what it keeps.
        const Settings& s = currentSettings();
        const auto shownFeet = [&s](double feet) {
            return KeptInUnit(InputUnit::Depth, FmtFeetAsInches(feet, s).value, s);
        };
        bindings().setBound(CmVertical, shownFeet(means->first));
        bindings().setBound(CmLateral, shownFeet(means->second));
    }
    showPanels();
    recompute();
    if (!means) {
        tell(
            QStringLiteral("The weights entered add up to 0, so no centre of mass can be formed: C/M Vertical and "
                           "C/M Lateral are left as they were."));
        Label_Click(CmVertical);
        return;
    }
    Label_Click(Superelevation);
}

void frmROLLOVER::cancelCalculator() {
    if (CmPanel != CmStep::Count) return;
    CmPanel = CmStep::Closed;
    Case.cmToCompute = 0;
    bindings().setBound(CmVertical, Quantity());
    showPanels();
    recompute();
    Label_Click(CmVertical);
}

// ---- Graphics --------------------------------------------------------------------------

void frmROLLOVER::GraphicsCommand() {
    FormulaeShown = false;
    Pictures.toggle();
}

void frmROLLOVER::CycleGraphics() { Pictures.cycle(); }

void frmROLLOVER::DrawRolloverSection() { Pictures.draw(); }

void frmROLLOVER::drawDiagram(PictureBox& p) {
    rol::DrawRolloverSection(p, Result.bedEdgeDrop, graphicsPalette().GraphPalette);
    drawnRolled_ = Result.bedEdgeDrop > 0;
    panelsShown_ = panelsOnShow();  // the panel's picture is on show now
}

void frmROLLOVER::Picture1_MouseDown(int index, int button, int, double x, double y) {
    Pictures.mouseDown(index, button, x, y);
}

bool frmROLLOVER::Form_KeyPress(int ascii) { return Pictures.keyPress(ascii); }

// ---- Views -----------------------------------------------------------------------------

std::vector<FormView> frmROLLOVER::layoutViews() {
    const auto start = [this] {
        // The calculator and the formulae closed by their own commands, then a re-display.
        if (CmPanel != CmStep::Closed) {
            enterInput(CmVertical, QStringLiteral("0"));
            Command_Click(CancelButton);
        }
        if (FormulaeShown) Command_Click(FormulaeButton);
        refresh();
    };
    const auto withCase = [this, start] {
        start();
        const std::pair<int, const char*> typed[] = {{1, "96"}, {2, "96"}, {3, "2"}, {4, "30"},
                                                     {5, "80"}, {6, "40"}, {7, "0"}, {8, "500"}};
        for (const auto& [i, t] : typed) enterInput(i, QString::fromLatin1(t));
        Label_Click(TrackWidth);
    };
    const auto count = [this, withCase] {
        withCase();
        enterInput(CmVertical, QStringLiteral("0"));
    };
    return {{QStringLiteral("inputs"), start},
            {QStringLiteral("inputs and outputs"), withCase},
            {QStringLiteral("formulae"), [this, withCase] { withCase(), Command_Click(FormulaeButton); }},
            {QStringLiteral("diagram panel"), [this, withCase] { withCase(), Command_Click(GraphicsButton); }},
            {QStringLiteral("diagram over the window"),
             [this, withCase] {
                 withCase(), Command_Click(GraphicsButton);
                 CycleGraphics();
             }},
            {QStringLiteral("number of loads"), count},
            {QStringLiteral("trailer entry"), [this, count] {
                 count();
                 enterInput(NumberOfLoads, QStringLiteral("1"));
                 Command_Click(AcceptButton);
             }}};
}

// ---- Case file -------------------------------------------------------------------------

void frmROLLOVER::readCase(CaseReader& reader) {
    ReadRolFile(reader, Case);
    Case.cmToCompute = 0;  // what the file holds is the centre of mass
}

void frmROLLOVER::writeCase(CaseWriter& writer) { WriteRolFile(writer, Case); }

ModuleInfo frmROLLOVER::moduleInfo() {
    ModuleInfo m;
    m.tag = QStringLiteral("ROL");
    m.extensions = {QStringLiteral("rol")};
    m.title = QStringLiteral("Rollover");
    m.formName = QStringLiteral("frmROLLOVER");
    m.menu = {QStringLiteral("mnuMOHTRoll"), QStringLiteral("Rollover"), QStringLiteral("mnuMOHT"),
              QStringLiteral("ROL (%1) - Rollover")};
    m.openFilters = {QStringLiteral("Rollover (*.rol) files")};
    m.dialogTitle = QStringLiteral("Rollover File");
    m.dialogFilter = QStringLiteral("Rollover (*.rol) files|*.rol");
    m.helpPdf = QStringLiteral("morol.pdf");
    m.helpAnchor = QStringLiteral("#Module51");
    return m;
}

}  // namespace molvane::rol

#include "moc_rollover_window.cpp"
