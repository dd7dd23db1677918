/*
 * Builds the weight-and-balance window and keeps its panels, captions and diagram in step with the
 * state of the solution. build() hands the bindings the addresses of fields in Case and Result, so
 * both are changed in place. solve() fills Result from Case and settles its status first, because
 * showPanels() and drawDiagram() both read that status to decide whether there is anything to
 * show. Picture work goes to Pictures, which is given showPanels() and drawDiagram() to call back.
 * Reading a case file leaves a flag behind that caseLoaded() reports and clears.
 */
#include "trucks/weight_balance/wab_window.h"

#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "core/case_file.h"
#include "core/graphics_palette.h"
#include "core/module_registry.h"
#include "core/prompter.h"
#include "core/session_flags.h"
#include "core/shown_formats.h"
#include "forms/form_builder.h"
#include "forms/kept_room.h"
#include "forms/module_window.h"
#include "forms/number_pad.h"
#include "forms/picture_box.h"
#include "platform/help.h"
#include "trucks/weight_balance/wab_diagram.h"
#include "trucks/weight_balance/wab_file.h"

namespace molvane::wab {

frmWAB::frmWAB(QWidget* parent) : Form(parent) {
    setCaption(QStringLiteral("Weight & Balance"));
    ApplyModuleInfo(*this, moduleInfo());
    build();
    flowPanelsIntoRoom();
}

// Defined here because the header merely forward-declares PictureBox, QLabel and QPushButton,
// while this file includes their full definitions.
frmWAB::~frmWAB() = default;

// Panels 0 to 2 take their inputs from the table; the Clear, Output and Commands panels are laid
// out by hand. Case and Result members are bound by address, so renaming or moving one means
// changing its line here.
void frmWAB::build() {
    const auto [root, left, right] = TwoColumns(this);
    // Each row gives the panel, the input index, the caption and the tooltip. Order matters: rows
    // are added to their panel as they come, and two of the Options 2 rows have a line of text put
    // in just before them.
    const struct {
        int frame;
        int i;
        const char *caption, *tip;
    } rows[] = {{0, TractorWeight, "Tractor Weight", "Weight of Tractor"},
                {0, SteerToTractorCg, "Steer Axle-CG", "Distance: Steer Axle to CG of Tractor"},
                {0, SteerToFifthWheel, "Steer Axle-5W", "Distance: Steer Axle to Fifth Wheel"},
                {0, SteerToDriveAxle, "Steer Axle-DA", "Distance: Steer Axle to Drive Axle (Center of Duals)"},
                {0, KingpinToTrailerAxle, "Kingpin - TA", "Distance: Kingpin to Trailer Axle (Center of Duals)"},
                {1, TrailerWeight, "Trailer Weight", "Weight of Trailer Only"},
                {1, CargoWeight, "Load Weight", "Weight of Load"},
                {1, KingpinToTrailerCg, "Kingpin - CG(T)", "Distance: Kingpin to CG of Trailer"},
                {1, KingpinToCargoCg, "Kingpin - CG(L)", "Distance: Kingpin to CG of Load"},
                {2, MeasuredKingpinWeight, "Kingpin Weight", "Weight on Kingpin"},
                {2, KingpinToLandingGear, "Kingpin - LG", "Distance: Kingpin to Landing Gear"},
                {2, LandingGearWeight, "LG Weight", "Weight on Landing Gear"},
                {2, MeasuredTrailerAxleWeight, "TL Axle Weight", "Weight of Trailer Axle"}};
    // A group box title takes a single ampersand as a shortcut mark, so the doubled one shows as
    // one "&".
    const char* titles[] = {"Weight and Balance", "Option 1", "Options 2A* && 2B*"};
    GridBuilder* frame = nullptr;
    std::vector<GridBuilder> frames;
    frames.reserve(3);
    for (int k = 0; k < 3; ++k) {
        // The builder's place in the vector equals its panel's index in Frame, which is what lets
        // a row's panel number pick its builder below.
        frames.emplace_back(Frame.add(k, new QGroupBox(QString::fromLatin1(titles[k]), this)));
        left->addWidget(Frame(k));
    }
    Frame(OptionTwoPanel)->setToolTip(QStringLiteral("Choose one Option ONLY"));
    for (const auto& r : rows) {
        // Taken after the vector has been filled, so the pointer cannot be left dangling by a
        // reallocation.
        frame = &frames[size_t(r.frame)];
        // The two texts land above the rows named here: "or" parts the kingpin weight of 2A from
        // the landing gear pair of 2B, and the starred line introduces the trailer axle weight
        // that both need.
        if (r.i == KingpinToLandingGear) frame->text(QStringLiteral("or"));
        if (r.i == MeasuredTrailerAxleWeight) frame->text(QStringLiteral("*Required for 2A or 2B"));
        // The index serves three purposes: the control's number, the choice between weight and
        // inches, and the slot in Case.inputs. Input 1, for example, is a weight kept in
        // inputs[1]; slot 0 stays unused.
        const InputRow row = bindings().addInput(
            *frame, {r.i, IsWeightInput(r.i) ? InputUnit::Weight : InputUnit::Inches, &Case.inputs[size_t(r.i)]},
            QString::fromLatin1(r.caption));
        row.caption->setToolTip(QString::fromLatin1(r.tip));
    }
    GridBuilder clear(Frame.add(ClearPanel, new QGroupBox(this)));
    clear.button(Command, ClearButton, QStringLiteral("Clear"));
    auto* note = new QLabel(Frame(ClearPanel));
    note->setWordWrap(true);
    clear.span(note);
    // The note label sits in the panel with the Clear button, so it goes out of sight with that
    // panel when the picture covers the window.
    setNoteLine(note);
    left->addWidget(Frame(ClearPanel));
    left->addStretch(1);

    GridBuilder out(Frame.add(OutputPanel, new QGroupBox(QStringLiteral("Output"), this)));
    out.text(QStringLiteral("Axle Weights"));
    bindings().addOutput(out, Data, 14, &Result.steerAxle, shows::Weight, QStringLiteral("Steer Axle:"));
    bindings().addOutput(out, Data, 15, &Result.driveAxle, shows::Weight, QStringLiteral("Drive Axle:"));
    bindings().addOutput(out, Data, 16, &Result.trailerAxle, shows::Weight, QStringLiteral("Trailer Axle:"));
    bindings().addOutput(out, Data, 17, &Result.axleTotal, shows::Weight, QStringLiteral("Total:"));
    out.text(QStringLiteral("Component Weights"));
    bindings().addOutput(out, Data, 18, &Result.tractor, shows::Weight, QStringLiteral("Tractor:"));
    // This caption and the next are starting texts; solve() replaces them with the names that suit
    // the option in use.
    bindings().addOutput(out, Data, 19, &Result.componentA, shows::Weight, QStringLiteral("Kingpin:"));
    bindings().addOutput(out, Data, 20, &Result.componentB, shows::Weight, QStringLiteral("Trailer Axle:"));
    // The captions of the two rows that name what they show.
    const auto captionOf = [&out](int rowsUp) {
        QLayoutItem* item = out.grid()->itemAtPosition(out.row() - rowsUp, 0);
        return item ? qobject_cast<QLabel*>(item->widget()) : nullptr;
    };
    // Must run before output 21 is added, since the rows are counted back from the last one laid:
    // one row up is output 20 (component B) and two rows up is output 19 (component A). An output
    // or text slipped in between would hand solve() the wrong labels.
    LabelA.add(ComponentBCaption, captionOf(1));
    LabelA.add(ComponentACaption, captionOf(2));
    bindings().addOutput(out, Data, 21, &Result.componentTotal, shows::Weight, QStringLiteral("Total:"));
    out.text(QStringLiteral("Center of Gravity Locations"));
    out.text(QStringLiteral("Kingpin <--> CG (Trailer + Load):"));
    // No caption is passed for outputs 22 and 23, because the text line above each one already
    // names it.
    bindings().addOutput(out, Data, 22, &Result.kingpinToTrailerLoadCg, shows::LengthIn);
    out.text(QStringLiteral("Steer Axle <--> Combined CG (T/T+L):"));
    bindings().addOutput(out, Data, 23, &Result.steerToCombinedCg, shows::LengthIn);
    // Lists the eight weights; the two centre-of-gravity distances, 22 and 23, are left out.
    bindings().declareMagnitudes(Data, {14, 15, 16, 17, 18, 19, 20, 21});
    out.stretch();
    // The frame keeps its room, and each value that of a long one, so the commands
    // beside it stay where they are whether results show or not.
    for (int d : Data.indices())
        Data(d)->setMinimumWidth(Data(d)->fontMetrics().horizontalAdvance(QStringLiteral(" 000000.0000  lbs")));
    KeepRoomWhenHidden(Frame(OutputPanel));
    root->addWidget(Frame(OutputPanel), 0, Qt::AlignTop);

    auto* column = new QVBoxLayout;
    Pictures.addPictures(*column, 320, 320);
    GridBuilder cmd(Frame.add(CommandPanel, new QGroupBox(QStringLiteral("Commands"), this)));
    cmd.button(Command, GraphicsButton, QStringLiteral("Graphics"));
    cmd.button(Command, FormulaeButton, QStringLiteral("Formulae"));
    cmd.button(Command, OpenButton, QStringLiteral("Open .WAB File"));
    cmd.button(Command, SaveButton, QStringLiteral("Save .WAB File"));
    cmd.span(checkNP());
    cmd.span(frameNP());
    column->addWidget(Frame(CommandPanel));
    column->addStretch(1);
    root->addLayout(column);

    // One handler serves the buttons of both the Clear and the Commands panels, so their indices
    // must stay distinct across the two.
    Command.onClick([this](int i) { Command_Click(i); });
}

// ---- Life cycle ---------------------------------------------------------------------------

void frmWAB::Form_Resize() {
    // Comes before the test for suppressed events, so the picture is closed even when the rest of
    // the redisplay is skipped.
    Pictures.close();
    if (sessionFlags().SuppressEvents) return;
    bindings().showInputsInUnits();
    recompute();
    endRedisplay(TractorWeight);
}

// Computes the case, lets the form refuse results it finds impossible, then brings the window into
// line with the final status.
SolveStatus frmWAB::solve() {
    // Assigned over the existing member, so the addresses given to the output bindings in build()
    // stay good.
    Result = ComputeWeightBalance(Case);
    bindings().noteFields(Result.notes);
    const SolveStatus status = refuseImpossibleResults(Result.status);
    // A refusal is written back into Result, because showPanels() and drawDiagram() ask
    // Result.solved() and do not see the returned value. Without it, refused figures would stay on
    // show.
    if (status != SolveStatus::Solved) Result.status = status;
    const bool solved = Result.solved();
    showPanels();
    // An unsolved case leaves the old captions alone; the Output frame that holds them is hidden
    // then.
    if (solved) {
        LabelA(ComponentACaption)->setText(Result.componentACaption);
        LabelA(ComponentBCaption)->setText(Result.componentBCaption);
    }
    // The diagram on show follows the case; a case that cannot be computed leaves it blank.
    if (Graph.drawing() && Picture1(Graph.PictureIndex)->isVisible()) {
        if (solved)
            Pictures.redraw();
        else
            Picture1(Graph.PictureIndex)->Cls();
    }
    return status;
}

// ---- Commands ----------------------------------------------------------------------------

void frmWAB::Command_Click(int index) {
    switch (index) {
        case ClearButton:
            clsData();
            break;
        case GraphicsButton:
            GraphicsCommand();
            break;
        case FormulaeButton:
            OpenHelpPdf(QStringLiteral("ttwab.pdf"));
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

void frmWAB::clsData() {
    // Every input emptied; the outputs keep their texts until the next computation.
    for (int i = 1; i <= InputCount; ++i) bindings().setBound(i, Quantity());
    if (TextS) {
        // Signals are held back while the entry box is emptied, so the clearing is not taken for
        // something the user typed.
        const QSignalBlocker block(TextS);
        TextS->clear();
    }
}

// Called from solve() and by Pictures, so visibility is worked out afresh from two facts: whether
// the picture covers the window and whether the case is solved. An unsolved case with no covering
// picture shows panels 0 to 4 without the Output frame.
void frmWAB::showPanels() {
    // The panels come back from under the full-window picture.
    const bool covered = Pictures.covering();
    for (int f : {0, 1, 2, 3, 4}) Frame(f)->setVisible(!covered);
    Frame(OutputPanel)->setVisible(!covered && Result.solved());
}

void frmWAB::GraphicsCommand() { Pictures.toggle(); }

void frmWAB::CycleGraphMode() { Pictures.cycle(); }

void frmWAB::DrawWeightBalanceDiagram() { Pictures.draw(); }

void frmWAB::drawDiagram(PictureBox& p) {
    // The wab:: is needed: inside the class the plain name finds the member function, which hides
    // the free one that does the drawing. An unsolved case draws nothing.
    if (Result.solved()) wab::DrawWeightBalanceDiagram(p, Case, Result, graphicsPalette().GraphPalette);
}

void frmWAB::Picture1_MouseDown(int index, int button, int, double x, double y) {
    Pictures.mouseDown(index, button, x, y);
}

bool frmWAB::Form_KeyPress(int ascii) { return Pictures.keyPress(ascii); }

// ---- Views ---------------------------------------------------------------------------------

std::vector<FormView> frmWAB::layoutViews() {
    const auto start = [this] { refresh(); };
    // Fills the tractor panel and Option 1 (inputs 1 to 9) and leaves the Options 2 inputs, 10 to
    // 13, untouched. The values go in as text through enterInput, as typed ones would.
    const auto withCase = [this, start] {
        start();
        const std::pair<int, const char*> typed[] = {{1, "15000"}, {2, "50"},    {3, "160"}, {4, "170"}, {5, "420"},
                                                     {6, "12000"}, {7, "30000"}, {8, "220"}, {9, "200"}};
        for (const auto& [i, t] : typed) enterInput(i, QString::fromLatin1(t));
        Label_Click(TractorWeight);
    };
    // The views hold their lambdas by copy, since they are run after this function has returned
    // and its locals are gone.
    return {{QStringLiteral("inputs"), start},
            {QStringLiteral("inputs and outputs"), withCase},
            {QStringLiteral("diagram panel"), [this, withCase] { withCase(), Command_Click(GraphicsButton); }},
            {QStringLiteral("diagram over the window"), [this, withCase] {
                 // The order counts: the command brings up the diagram in the panel, and the cycle
                 // then moves it over the window.
                 withCase(), Command_Click(GraphicsButton);
                 CycleGraphMode();
             }}};
}

// ---- Case file ---------------------------------------------------------------------------------

void frmWAB::resetCase() { ResetWabCase(Case); }

// Remembers a short or unreadable file instead of speaking up in the middle of the load;
// caseLoaded() gives the message.
void frmWAB::readCase(CaseReader& reader) { readShort_ = !ReadWabFile(reader, Case); }

void frmWAB::caseLoaded() {
    Form::caseLoaded();
    if (readShort_ && currentPrompter())
        currentPrompter()->message({programTitle(),
                                    QStringLiteral("The file ends early or holds a value that is no number; the "
                                                   "inputs before it were read, the rest are blank."),
                                    MsgIcon::Warning, MsgButtons::Ok, 0});
    // Cleared even when there was no prompter to show the message, so the warning cannot carry
    // over to the next file.
    readShort_ = false;
}

void frmWAB::writeCase(CaseWriter& writer) { WriteWabFile(writer, Case); }

// Static, so the module can be described without a window; the constructor applies the same
// description to each window it makes.
ModuleInfo frmWAB::moduleInfo() {
    ModuleInfo m;
    m.tag = QStringLiteral("WAB");
    m.extensions = {QStringLiteral("wab")};
    m.title = QStringLiteral("Weight & Balance");
    m.formName = QStringLiteral("frmWAB");
    m.menu = {QStringLiteral("mnuMOHTwb"), QStringLiteral("Weight & Balance"), QStringLiteral("mnuMOHT"),
              QStringLiteral("WAB (%1) - Weight & Balance")};
    m.openFilters = {QStringLiteral("Weight & Balance (*.wab) files")};
    m.dialogTitle = QStringLiteral("Weight & Balance File");
    m.dialogFilter = QStringLiteral("Weight & Balance (*.wab) files|*.wab");
    m.helpPdf = QStringLiteral("mowab.pdf");
    m.helpAnchor = QStringLiteral("#Module52");
    return m;
}

}  // namespace molvane::wab

#include "moc_wab_window.cpp"
