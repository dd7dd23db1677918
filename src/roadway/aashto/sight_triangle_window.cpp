/*
 * Runs the sight-triangle window: it lays out the panels from two tables, ties what is typed to
 * Case and what is shown to Result, and turns button, mouse and key events into commands. A solve
 * hands Case and the current settings to ComputeSightDistances, keeps the answer in Result and
 * fills or empties the formula lines from it. The diagram is steered by two shared values,
 * GraphicsMode and PictureIndex, which Command_Click settles before DrawSightTriangle reads them.
 * The formula panel, the articles and the small picture share the right column, so commands hide
 * one as they show another. Case files are read straight into Case and written straight from it.
 */
#include "roadway/aashto/sight_triangle_window.h"

#include <QtGui/QFontMetrics>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

#include "core/case_file.h"
#include "core/current_settings.h"
#include "core/graph_scheme.h"
#include "core/graphics_palette.h"
#include "core/helper_programs.h"
#include "core/module_registry.h"
#include "core/number_format.h"
#include "core/session_flags.h"
#include "core/shown_formats.h"
#include "forms/form_builder.h"
#include "forms/freehand_marking.h"
#include "forms/module_window.h"
#include "forms/number_pad.h"
#include "forms/picture_box.h"
#include "platform/help.h"
#include "roadway/aashto/sight_triangle_drawing.h"
#include "roadway/aashto/sight_triangle_file.h"

namespace molvane::ast {

namespace {

// The articles on grade crossings, on the maker's web site.
const char* const ArticlePages[] = {"articles/rr-vertical-alignment.html", "articles/iptm-special-problems-2002.html",
                                    "articles/rr-signalization-vegetation.html"};

}  // namespace

frmAASHTO::frmAASHTO(QWidget* parent) : Form(parent) {
    flowPanelsIntoRoom();
    setCaption(QStringLiteral("AASHTO"));
    ApplyModuleInfo(*this, moduleInfo());
    // What a press or key on a picture can ask for: the first action redraws the diagram, the
    // second steps to the next view. Both capture this and are kept in the window itself.
    actions_ = {[this] { DrawSightTriangle(); }, [this] { SwitchGraphicsView(); }};
    build();
}

frmAASHTO::~frmAASHTO() = default;

void frmAASHTO::build() {
    const auto [root, left, right] = TwoColumns(this);
    // Inserted at position 1, the output column stands between the input column and the right-hand
    // one.
    auto* middle = new QVBoxLayout;
    root->insertLayout(1, middle);

    // The binding table: each input and output with its field, unit and format; the
    // control indices are written here and nowhere else.
    GridBuilder in(Frame.add(InputFrame, new QGroupBox(QStringLiteral("AASHTO Sight Triangle"), this)));
    // The rows hold the addresses of Case's members, so the bindings stay good as long as Case is
    // changed in place, as readCase does.
    const struct {
        int i;
        Quantity* field;
        const char *caption, *tip, *unit, *unitTip;
        InputUnit kind;
    } rows[] = {
        {TrainSpeed, &Case.trainSpeed, "Speed (Train) ", "Rail Speed - See Help File", nullptr, nullptr,
         InputUnit::Speed},
        {VehicleSpeed, &Case.vehicleSpeed, "Speed (Vehicle)", "Posted Limit - See Help Files", nullptr, nullptr,
         InputUnit::Speed},
        {DragFactor, &Case.factor, "Acceleration", "Deceleration or Acceleration", " Factor", "Required",
         InputUnit::None},
        {RailDistance, &Case.railDistance, "Distance (| rails |)", "Distance Between Outer Rails", nullptr, nullptr,
         InputUnit::Length},
        {ReactionTime, &Case.reactionTime, "Time (PRT)", "See Help Files", "seconds", nullptr, InputUnit::None},
        {VehicleLength, &Case.vehicleLength, "Length (Veh)", "Overall Length of Vehicle", nullptr, nullptr,
         InputUnit::Length},
        {DriverToFront, &Case.driverToFront, "Distance (Dvr->F)", "Distance from Driver to Front of Vehicle", nullptr,
         nullptr, InputUnit::Length},
        {StopLine, &Case.stopLine, "Distance (S/Line)", "Distance from Stop Line to First Rail", nullptr, nullptr,
         InputUnit::Length},
    };
    for (const auto& r : rows) {
        const InputRow row =
            bindings().addInput(in, {r.i, r.kind, r.field}, QString::fromLatin1(r.caption), QString::fromLatin1(r.tip));
        // The two rows of kind None bring their own unit text, "Factor" and "seconds"; the speed
        // and length rows pass null and keep what addInput put there.
        if (r.unit) row.unit->setText(QString::fromLatin1(r.unit));
        if (r.unitTip) row.unit->setToolTip(QString::fromLatin1(r.unitTip));
        if (r.i == DragFactor) {
            Option4 = new QRadioButton(QStringLiteral("fa"));
            Option4->setToolTip(QStringLiteral("Click to Compute"));
            // Qt keeps a lone checked radio button checked while it is auto-exclusive; without
            // this it could not be switched off again.
            Option4->setAutoExclusive(false);
            in.span(Option4);
            setDragFactorOption(Option4, DragFactor);
        }
    }
    in.button(Command, ClearCommand, QStringLiteral("Clear"))
        ->setStyleSheet(QStringLiteral("background-color: rgb(255, 0, 0)"));
    in.stretch();
    left->addWidget(Frame(InputFrame));

    GridBuilder out(Frame.add(OutputFrame, new QGroupBox(QStringLiteral("Output"), this)));
    // One result may stand in several rows under different formats: each speed is shown twice and
    // the factor three times, so 14 rows show 10 results. The addresses are those of Result's
    // members; solve() assigns to Result as a whole, which leaves them valid.
    const struct {
        const Quantity* result;
        ShowFormat format;
        const char *caption, *tip;
    } outputs[] = {
        {&Result.trainSpeed, shows::SpeedPrimary, "Speed (Train):", "Primary"},
        {&Result.trainSpeed, shows::SpeedSecondary, "Speed (Train):", "Secondary"},
        {&Result.vehicleSpeed, shows::SpeedPrimary, "Speed (Vehicle):", "Primary"},
        {&Result.vehicleSpeed, shows::SpeedSecondary, "Speed (Vehicle):", "Secondary"},
        {&Result.factor, shows::Plain, "Acceleration (f/fa):", "Acceleration or Deceleration Factor"},
        {&Result.factor, shows::AccelPrimary, "Rate:", "Acceleration or Deceleration Rate"},
        {&Result.factor, shows::AccelSecondary, "Rate:", "Acceleration Rate"},
        {&Result.railDistance, shows::Length, "Distance (| rails |):", "Distance Between Outer Rails"},
        {&Result.reactionTime, shows::Seconds, "Time (PRT):", "See Help Files"},
        {&Result.vehicleLength, shows::Length, "Vehicle Length:", "Overall Length of Vehicle"},
        {&Result.driverToFront, shows::Length, "Distance (Dvr->F):", "Driver to Front of Vehicle"},
        {&Result.stopLine, shows::Length, "Distance (S/Line):", "Front of Vehicle to Stop Line"},
        {&Result.trackDistance, shows::Length, "Distance (Tracks):", nullptr},
        {&Result.highwayDistance, shows::Length, "Distance (Highway):", nullptr},
    };
    // Each output keeps the room of a long result, so results that come and go move
    // neither the panels beside it nor those below.
    const int resultWidth = QFontMetrics(font()).horizontalAdvance(QStringLiteral(" -000000.0000  M/H/s")) + 6;
    // Output n is element n - 1 of the table. The count 14 is written again in the magnitude list
    // below and in the Clear command, so a new row has to be added in all three places.
    for (int n = 1; n <= 14; ++n) {
        const auto& o = outputs[n - 1];
        bindings()
            .addOutput(out, Data, n, o.result, o.format, QString::fromLatin1(o.caption))
            ->setMinimumWidth(resultWidth);
        // The caption is looked up in column 0 of the row before the builder's current one, the
        // row just filled. The two distances at the end of the table carry no tip.
        if (o.tip)
            if (QLayoutItem* item = out.grid()->itemAtPosition(out.row() - 1, 0))
                if (item->widget()) item->widget()->setToolTip(QString::fromLatin1(o.tip));
    }
    // Every output is a size.
    bindings().declareMagnitudes(Data, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14});
    out.stretch();
    middle->addWidget(Frame(OutputFrame));

    // The formula panel, and the articles panel it covers.
    FrameF = new QGroupBox(QStringLiteral("Formula"), this);
    auto* fl = new QVBoxLayout(FrameF);
    const auto formulaLabel = [this, fl](ControlArray<QLabel>& a, int i, bool symbols) {
        QLabel* l = a.add(i, new QLabel(symbols ? QString::fromLatin1(BasicFormula) : QString(), FrameF));
        l->setWordWrap(true);
        if (symbols) l->setStyleSheet(QStringLiteral("color: rgb(0, 0, 192)"));
        // At 15 twips to the pixel, 5175 / 15 = 345.
        l->setMinimumWidth(345);  // 5175 twips
        // A line with numbers keeps room for its wrapped second line, so the panel
        // keeps its height when the numbers go.
        l->setMinimumHeight(QFontMetrics(l->font()).lineSpacing() * (symbols ? 1 : 2));
        fl->addWidget(l);
    };
    // The labels are stacked in the order they are made: the three formulas in symbols, then the
    // three with numbers, then the results. LabelF3 gets no result line, so code that walks all
    // three arrays up to ResultLine has to allow for the gap.
    formulaLabel(LabelF1, SymbolLine, true);
    formulaLabel(LabelF2, SymbolLine, true);
    formulaLabel(LabelF3, SymbolLine, true);
    formulaLabel(LabelF1, NumberLine, false);
    formulaLabel(LabelF2, NumberLine, false);
    formulaLabel(LabelF3, NumberLine, false);
    formulaLabel(LabelF1, ResultLine, false);
    formulaLabel(LabelF2, ResultLine, false);
    fl->addStretch();
    right->addWidget(FrameF);

    GridBuilder art(Frame.add(
        ArticlesFrame, new QGroupBox(QStringLiteral("Railroad Grade Crossing Articles - ") + MakerHost(), this)));
    art.button(Command1, 0, QStringLiteral("Vertical Alignment"));
    art.button(Command1, 1, QStringLiteral("IPTM Special Problems Paper (2002)"));
    art.button(Command1, 2, QStringLiteral("Request for Production - Signalization And Vegetation"));
    right->addWidget(Frame(ArticlesFrame));
    // The panel starts hidden, leaving its place to the formula panel, until the Documents command
    // shows it.
    Frame(ArticlesFrame)->hide();

    // The small diagram stands where the formula panel is; the full-window one takes
    // the place of every panel.
    Picture1.add(SmallPicture, new PictureBox(this))->setFixedSize(351, 321);  // 5268 x 4815 twips
    right->addWidget(Picture1(SmallPicture));
    // The full-window picture lies over the page, outside its layout (see DrawSightTriangle).
    Picture1.add(FullPicture, new PictureBox(page()));
    // Both pictures are wired alike. The index and the pointer are captured by value, since the
    // loop variables are gone by the time a mouse event arrives. A press goes through the window's
    // actions, while a move goes straight to the freehand marking of that picture.
    for (int i : {SmallPicture, FullPicture}) {
        Picture1(i)->hide();
        PictureBox* pic = Picture1(i);
        connect(pic, &PictureBox::MouseDown, this,
                [this, i](int button, int, double x, double y) { Picture1_MouseDown(i, button, x, y); });
        connect(pic, &PictureBox::MouseMove, this,
                [pic](int button, int, double x, double y) { FreehandMove(*pic, button, x, y); });
    }

    GridBuilder cmd(Frame.add(CommandFrame, new QGroupBox(this)));
    // The buttons stand in the order they are added, which is not the order of their indices (6,
    // 1, 2, 5, 3, 4). Command_Click goes by the index alone, so they can be moved here without
    // touching it.
    cmd.button(Command, DocumentsCommand, QStringLiteral("Documents (") + MakerHost() + ")");
    cmd.button(Command, GraphicsCommand, QStringLiteral("Graphics"));
    cmd.span(checkNP());
    cmd.span(frameNP());
    cmd.button(Command, FormulaDocCommand, QStringLiteral("Formulae"));
    cmd.button(Command, FormulaCommand, QStringLiteral("Formulae*"));
    cmd.button(Command, OpenCommand, QStringLiteral("Open .AST File"));
    cmd.button(Command, SaveCommand, QStringLiteral("Save .AST File"));
    right->addWidget(Frame(CommandFrame));
    right->addStretch();

    Command.onClick([this](int i) { Command_Click(i); });
    Command1.onClick([this](int i) { Command1_Click(i); });
}

// ---- Re-display and solve ------------------------------------------------------------

void frmAASHTO::Form_Resize() {
    // The diagram is put away before the test for suppressed events, so a suppressed pass still
    // ends with the input, output and command panels on show and no picture.
    hidePictures();
    // The mode has to go back to 0 together with the pictures. Left at 1, the next Graphics click
    // would turn it into 1 - 1 = 0 and show nothing.
    GraphicsMode = 0;
    if (sessionFlags().SuppressEvents) return;
    // Case holds internal units, so a change of units rewrites the text of the inputs and leaves
    // the stored values alone.
    bindings().showInputsInUnits();
    recompute();
    endRedisplay(TrainSpeed);
}

// Solves Case into Result, marks the inputs the notes name and brings the formula panel into line.
// The old Result is replaced whole, so a case that fails leaves no number of the one before it.
SolveStatus frmAASHTO::solve() {
    Result = ComputeSightDistances(Case, currentSettings());
    bindings().noteFields(Result.notes);
    // A value so large that a distance overflows on the way (1e308 typed) has a
    // meaning but no result: the input that holds it says so, else the one being
    // edited.
    if (Result.status == SolveStatus::NoSolution && Result.notes.empty() &&
        !bindings().noteValuesBeyondAnyCase(TrainSpeed, StopLine))
        bindings().noteInput(editLabelIndex(), Bindings::NoPossibleResult());
    // The refusal may change the status, so it is stored back before solved() is asked; otherwise
    // the formula panel could show lines for a case whose outputs were refused.
    Result.status = refuseImpossibleResults(Result.status);
    // Only a solved case shows numbers in the formula panel: the lines of an earlier
    // case never stand beside inputs they do not belong to.
    if (Result.solved()) {
        ControlArray<QLabel>* const formula[] = {&LabelF1, &LabelF2, &LabelF3};
        // The symbol line is written again on each solve, as it starts out as "Basic Formula" and
        // the Clear command empties it.
        for (std::size_t k = 0; k < 3; ++k) {
            (*formula[k])(SymbolLine)->setText(Result.symbols[k]);
            (*formula[k])(NumberLine)->setText(Result.numbers[k]);
            // The third formula has no result line of its own.
            if (k < Result.results.size()) (*formula[k])(ResultLine)->setText(Result.results[k]);
        }
    } else {
        clearFormulae(false);
    }
    return Result.status;
}

// Empties the formula lines, from the symbols down when `symbolsToo` is set, else from the numbers
// down, so that an unsolved case keeps its formulas in symbols. The pointer is tested because
// LabelF3 has no label at ResultLine.
void frmAASHTO::clearFormulae(bool symbolsToo) {
    for (ControlArray<QLabel>* a : {&LabelF1, &LabelF2, &LabelF3})
        for (int i = symbolsToo ? SymbolLine : NumberLine; i <= ResultLine; ++i)
            if (QLabel* l = (*a)(i)) l->clear();
}

// ---- Commands ------------------------------------------------------------------------

void frmAASHTO::Command_Click(int index) {
    // Every command puts the articles away, but a file chooser answered with Cancel
    // (or given a file that is refused) changes nothing on show: Open and Save put them
    // away once a case is read or written.
    if (index != OpenCommand && index != SaveCommand) Frame(ArticlesFrame)->hide();
    switch (index) {
        case ClearCommand:
            // The inputs are blanked before recompute(); in the other order the old case would be
            // solved once more. With nothing typed ComputeSightDistances returns no notes, so a
            // cleared form is not marked as missing anything.
            for (int k = TrainSpeed; k <= StopLine; ++k) bindings().setBound(k, Quantity());
            for (int n = 1; n <= 14; ++n) Data(n)->clear();
            clearFormulae(true);
            recompute();
            if (TextS) TextS->clear();
            Label_Click(TrainSpeed);
            break;
        case GraphicsCommand:
            // Coming from the full-window diagram, this also brings back the panels it had hidden.
            hidePictures();
            FrameF->hide();
            // A click on Graphics turns the small diagram on and off: 0 becomes 1 and 1 becomes 0.
            // A 2 is left as it is, since SwitchGraphicsView sets it beforehand to ask for the
            // full window.
            if (GraphicsMode < 2) GraphicsMode = 1 - GraphicsMode;
            if (GraphicsMode == 1) PictureIndex = SmallPicture;
            if (GraphicsMode == 2) PictureIndex = FullPicture;
            // PictureIndex has to be settled by now, as the drawing goes to the picture it names.
            // With mode 0 it keeps its last value and nothing is drawn.
            DrawSightTriangle();
            if (GraphicsMode < 2) Label_Click(TrainSpeed);
            break;
        case FormulaDocCommand:
            // A document of its own, apart from the module's help file named in moduleInfo().
            OpenHelpPdf(QStringLiteral("aashto.pdf"));
            break;
        case OpenCommand:
            openCaseCommand();  // a case read puts the articles away (caseLoaded)
            break;
        case SaveCommand: {
            const QString name = askCaseFileName(false);
            if (!name.isEmpty() && saveCase(name)) Frame(ArticlesFrame)->hide();
            break;
        }
        case FormulaCommand:
            // Opening a diagram hides the formula panel, so with the small diagram on show this
            // click swaps the diagram for the formulas. With no diagram it simply turns the panel
            // on or off.
            FrameF->setVisible(!FrameF->isVisible());
            GraphicsMode = 0;
            hidePictures();
            Label_Click(TrainSpeed);
            break;
        case DocumentsCommand:
            FrameF->hide();
            Frame(ArticlesFrame)->show();
            break;
        default:
            break;
    }
}

void frmAASHTO::Command1_Click(int index) {
    OpenUrl(ArticleUrl(index));
    Frame(ArticlesFrame)->hide();
}

// Gives an empty address for an index outside 0 to 2. Another article needs its page in
// ArticlePages, its button in build() and a higher limit here.
QString frmAASHTO::ArticleUrl(int index) {
    if (index < 0 || index > 2) return {};
    return MakerPage(QString::fromLatin1(ArticlePages[index]));
}

// ---- Diagram ----------------------------------------------------------------------------

void frmAASHTO::hidePictures() {
    // GraphicsMode is not touched here: each caller sets it to match, before or after.
    Picture1(SmallPicture)->hide();
    Picture1(FullPicture)->hide();
    showPanels(true);
}

// Not symmetrical: hiding takes away all five panels, while showing brings back three. The formula
// and articles panels share one place, so which of them returns is left to the commands.
void frmAASHTO::showPanels(bool on) {
    for (int f : {InputFrame, OutputFrame, CommandFrame}) Frame(f)->setVisible(on);
    if (!on) {
        FrameF->hide();
        Frame(ArticlesFrame)->hide();
    }
}

// Draws the diagram afresh on the picture PictureIndex names, wiping what was on it. GraphicsMode
// decides the rest: 0 draws nothing and goes back to the first input, 1 draws in the right column
// beside the panels, and 2 hides the panels and covers the page.
void frmAASHTO::DrawSightTriangle() {
    if (GraphicsMode > 1 && TextS) TextS->hide();
    if (GraphicsMode == 0) {
        Label_Click(TrainSpeed);
        return;
    }
    PictureBox* pic = Picture1(PictureIndex);
    if (GraphicsMode > 1) {
        showPanels(false);
        settleLayout();  // the panels give their room back first
        pic->setGeometry(coverRect());
    }
    pic->show();
    pic->raise();
    settleLayout();  // drawn at the size the picture gets
    pic->SetAutoRedraw(true);
    pic->Cls();
    // The drawing function expects a picture that is already cleared and in the graphics scheme,
    // so both steps come before it.
    ApplyGraphicsScheme(*pic, currentSettings(), graphicsPalette().QbColorTable, graphicsPalette().GraphPalette);
    // The ast:: is needed: inside the class the plain name finds the member function, which takes
    // no arguments. A blank rail distance counts as 0 and gives one track; 30 ft is above the 24
    // ft limit and sets the second track 2 x (30 - 5) = 50 layout units away.
    ast::DrawSightTriangle(*pic, Case.railDistance.or0(), graphicsPalette().QbColorTable,
                           graphicsPalette().GraphPalette);
    pic->update();
}

// Steps from the small diagram to the full window, and from there to none. From 1 the mode becomes
// 2, which the Graphics command leaves alone. From 2 it goes to 0, then 1, and the command flips
// that back to 0, so the diagram closes. Leaving out the reset to 0 would take the mode to 3,
// which no picture answers to.
void frmAASHTO::SwitchGraphicsView() {
    if (GraphicsMode == 2) GraphicsMode = 0;
    GraphicsMode += 1;
    dragFactorDone(DragFactor);
    Command_Click(GraphicsCommand);
}

void frmAASHTO::Picture1_MouseDown(int index, int button, double x, double y) {
    PictureMouseDown(Picture1(index), actions_, button, x, y);
}

// The small diagram stands beside the inputs, so the keys go on walking them while it is on show.
bool frmAASHTO::keysWalk() const {
    // The full-window diagram covers the inputs: the keys do not walk them.
    return !(GraphicsMode > 1 && Picture1(PictureIndex) && Picture1(PictureIndex)->isVisible());
}

// PictureIndex starts at the small picture, so there is a picture to pass along even before any
// diagram was drawn.
bool frmAASHTO::Form_KeyPress(int ascii) { return PictureKeyPress(Picture1(PictureIndex), actions_, ascii); }

// ---- Views --------------------------------------------------------------------------------

std::vector<FormView> frmAASHTO::layoutViews() {
    const auto withCase = [this] {
        refresh();
        Command_Click(ClearCommand);
        // The texts stand in input order, typed[k - 1] for input k, and go in through enterInput
        // as if typed. A ninth input would need a ninth text, or the loop would read past the end.
        const char* typed[] = {"60", "30", ".7", "5", "2.5", "65", "10", "15"};
        for (int k = TrainSpeed; k <= StopLine; ++k) enterInput(k, QString::fromLatin1(typed[k - 1]));
        Label_Click(TrainSpeed);
    };
    // The views are run after this method has returned, so each keeps its own copy of withCase; a
    // reference would dangle. The full window takes two steps, as it does for the user: Graphics
    // goes from mode 0 to 1, then SwitchGraphicsView from 1 to 2.
    return {
        {QStringLiteral("inputs, empty"), [this] { refresh(), Command_Click(ClearCommand); }},
        {QStringLiteral("inputs, outputs and formulae"), withCase},
        {QStringLiteral("articles"), [this, withCase] { withCase(), Command_Click(DocumentsCommand); }},
        {QStringLiteral("small diagram"), [this, withCase] { withCase(), Command_Click(GraphicsCommand); }},
        {QStringLiteral("full-window diagram"),
         [this, withCase] { withCase(), Command_Click(GraphicsCommand), SwitchGraphicsView(); }},
    };
}

// ---- Case file ------------------------------------------------------------------------------

void frmAASHTO::resetCase() {
    // A file shorter than the layout leaves the inputs it does not reach as they were.
}

// Reads into the same Case the inputs are bound to. Since resetCase() blanks nothing, a short file
// is laid over the case already there.
void frmAASHTO::readCase(CaseReader& reader) { ReadAstFile(reader, Case); }

void frmAASHTO::caseLoaded() {
    Frame(ArticlesFrame)->hide();
    Form::caseLoaded();
}

void frmAASHTO::writeCase(CaseWriter& writer) { WriteAstFile(writer, Case); }

ModuleInfo frmAASHTO::moduleInfo() {
    ModuleInfo m;
    m.tag = QStringLiteral("AST");
    // The same text as in the layout declaration beside ReadAstFile and in the file filters below;
    // a change of extension has to reach them all.
    m.extensions = {QStringLiteral("ast")};
    m.title = QStringLiteral("AASHTO");
    m.formName = QStringLiteral("frmAASHTO");
    m.menu = {QStringLiteral("mnuMOAST"), QStringLiteral("AASHTO Sight Triangle"), QStringLiteral("mnuRR"),
              QStringLiteral("AST (%1) - AASHTO")};
    m.openFilters = {QStringLiteral("AASHTO Sight Triangle (RR)(*.ast) files")};
    m.dialogTitle = QStringLiteral("AASHTO File");
    m.dialogFilter = QStringLiteral("AASHTO (*.ast) files|*.ast");
    m.helpPdf = QStringLiteral("moast.pdf");
    m.helpAnchor = QStringLiteral("#Module39");
    return m;
}

}  // namespace molvane::ast

#include "moc_sight_triangle_window.cpp"
