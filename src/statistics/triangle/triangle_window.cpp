#include "statistics/triangle/triangle_window.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <algorithm>
#include <cmath>

#include "core/case_file.h"
#include "core/colour.h"
#include "core/compute_flags.h"
#include "core/current_settings.h"
#include "core/graphics_palette.h"
#include "core/input_rules.h"
#include "core/module_registry.h"
#include "core/number_text.h"
#include "core/session_flags.h"
#include "core/settings.h"
#include "core/show_format.h"
#include "forms/control_colours.h"
#include "forms/form_builder.h"
#include "forms/freehand_marking.h"
#include "forms/kept_room.h"
#include "forms/message_line.h"
#include "forms/module_window.h"
#include "forms/number_pad.h"
#include "forms/picture_box.h"
#include "forms/text_fit.h"
#include "statistics/common/number_forms.h"
#include "statistics/triangle/triangle_drawing.h"
#include "statistics/triangle/triangle_file.h"

namespace molvane::tri {

namespace {
// The formats of an angle block's rows, in the order of BlockRow.
constexpr ShowFormat AngleRowFormats[BlockRows] = {DegreesShown, SineShown, CosineShown, TangentShown, RadiansShown};

// A part shows as it is copied into an input ("0.5"), in no unit.
QString PartShown(double value, const Settings&) { return OrdinaryNumberText(value); }
}  // namespace

frmTriangle::frmTriangle(QWidget* parent) : Form(parent) {
    setCaption(QStringLiteral("Triangle Solver"));
    ApplyModuleInfo(*this, moduleInfo());
    build();
    // A window wider than its two columns need flows its panels into more, so it opens
    // whole where the screen has room across; the root choice stays in the column of the
    // data panel it stands in for.
    flowPanelsIntoRoom({{Frame(InputPanel)}, {Frame(TrianglePanel), Frame(DataPanel)->parentWidget()}});
}

frmTriangle::~frmTriangle() = default;

ModuleInfo frmTriangle::moduleInfo() {
    ModuleInfo m;
    m.tag = QStringLiteral("TRI");
    m.extensions = {QStringLiteral("tri")};
    m.title = QStringLiteral("Triangle Solver");
    m.formName = QStringLiteral("frmTriangle");
    m.menu = {QStringLiteral("mnuMOSolverTri"), QStringLiteral("Triangle"), QStringLiteral("mnuSolver"),
              QStringLiteral("TRI (%1) - Triangle Solver")};
    m.openFilters = {QStringLiteral("Triangle Solver (*.tri) files")};
    m.dialogTitle = QStringLiteral("Triangle Solver File");
    m.dialogFilter = QStringLiteral("Triangle Solver (*.Tri) files|*.Tri");
    m.helpPdf = QStringLiteral("motri.pdf");
    m.helpAnchor = QStringLiteral("#Module44");
    return m;
}

void frmTriangle::build() {
    const auto [root, left, right] = TwoColumns(this);

    GridBuilder in(Frame.add(InputPanel, new QGroupBox(QStringLiteral("Triangle Solver - Input (3 of 6)"), this)));
    const char* captions[] = {"",
                              "Angle A // (PDOF)",
                              "Angle  B / 90 / ",
                              "Angle  C //",
                              "Side   a / DVy / (V3)",
                              "Side  b / Dv / (DeltaV)",
                              "Side  c / DVx / (V1)"};
    // Each part solves as it is typed and is kept as typed, never shown again in other
    // decimals. A text that holds no number holds no part, as an empty input does, and
    // is saved so.
    for (int i = AngleAInput; i <= SideCInput; ++i) {
        bindings().addInput(in, {i, InputUnit::None, &PartOf(Case, i), InputField::Kind::KeptInput, PartShown},
                            QString::fromLatin1(captions[i]));
    }
    // Says why the parts give no triangle; it keeps the room of two lines whatever it
    // says, so an error that comes or goes moves nothing below it.
    Label21 = in.text({});
    KeepRoomForLines(Label21, 2);
    KeepMessageLineRoom(Label21);
    bindings().declareMessageLine(Label21);
    // The message line says which part keeps the triangle from being solved.
    QLabel* noteLine = in.text({});
    noteLine->setWordWrap(true);
    setNoteLine(noteLine);
    // Open and Save side by side: the panel holds its two message lines' room and the
    // solved triangle's window still fits a laptop's document area.
    auto* files = new QWidget(Frame(InputPanel));
    auto* row = new QHBoxLayout(files);
    row->setContentsMargins(0, 0, 0, 0);
    for (const auto& [i, caption] : {std::pair{OpenFile, "Open .TRI File"}, std::pair{SaveFile, "Save .TRI File"}}) {
        auto* b = new QPushButton(QString::fromLatin1(caption), files);
        b->setObjectName(QStringLiteral("Command%1").arg(i));
        b->setAutoDefault(false);
        Command1.add(i, b);
        row->addWidget(b);
    }
    // At their own width: a panel widened by the results moves neither.
    row->addStretch();
    in.span(files);
    in.span(checkNP());
    in.span(frameNP());
    left->addWidget(Frame(InputPanel));

    auto* choice = new QWidget(this);
    GridBuilder ch(choice);
    Label38 = ch.text(QStringLiteral("Ambiguous Case - Select correct quadratic root (Side):"));
    Label38->setWordWrap(true);
    ch.button(Command, FirstRoot, QString());
    ch.button(Command, SecondRoot, QString());
    showRootChoice(false);

    // The outputs' binding table: each label shows its named result through its format.
    GridBuilder res(Frame.add(TrianglePanel, new QGroupBox(QStringLiteral("Triangle"), this)));
    const struct {
        int i;
        const Quantity* result;
        ShowFormat format;
        const char* caption;
    } results[] = {{HeightOutput, &Result.height, DerivedShown, "Triangle Height"},
                   {PerimeterOutput, &Result.perimeter, DerivedShown, "Perimeter (a+ b+ c)"},
                   {AreaOutput, &Result.area, DerivedShown, "Area (.5*Base*Height)"},
                   {C1Output, &Result.C1, DerivedShown, "C1 (Pt. H to Pt. 1)"},
                   {C2Output, &Result.C2, DerivedShown, "C2 (Pt. H to Pt. 2)"},
                   {InscribedOutput, &Result.inscribed, DerivedShown, "Inscribed Radius"},
                   {CircumscribedOutput, &Result.circumscribed, DerivedShown, "Circumscribed Radius"},
                   {CentroidXOutput, &Result.centroidX, SideShown, "Centroid (X)"},
                   {CentroidYOutput, &Result.centroidY, SideShown, "Centroid (Y)"}};
    for (const auto& r : results)
        bindings().addOutput(res, LabelA, r.i, r.result, r.format, QString::fromLatin1(r.caption));
    left->addWidget(Frame(TrianglePanel));

    GridBuilder data(Frame.add(DataPanel, new QGroupBox(QStringLiteral("Data"), this)));
    bindings().addOutput(data, LabelA, SideAOutput, &Result.sideA, SideShown, QStringLiteral("Side  a"));
    bindings().addOutput(data, LabelA, SideBOutput, &Result.sideB, SideShown, QStringLiteral("Side  b"));
    bindings().addOutput(data, LabelA, SideCOutput, &Result.sideC, SideShown, QStringLiteral("Side  c"));
    bindings().declareMagnitudes(LabelA, {HeightOutput, PerimeterOutput, AreaOutput, InscribedOutput,
                                          CircumscribedOutput, SideAOutput, SideBOutput, SideCOutput});
    // The base choice on one row: a solved triangle's panels are then no taller than
    // those of the root choice before it, so choosing a root grows no window out of
    // its screen.
    data.optionRow(
        Option1, QString(),
        {{BaseA, QStringLiteral("Side a")}, {BaseB, QStringLiteral("Side b")}, {BaseC, QStringLiteral("Side c")}});
    Option1.onClick([this](int) { DrawScaledTriangle(); });
    // Shown only with a solved triangle, they keep their room without one: the panels
    // beside them move nowhere as a triangle comes or goes.
    for (int i = BaseA; i <= BaseC; ++i) KeepRoomWhenHidden(Option1(i));
    // The root choice and the data panel it hides share one place below the triangle's
    // panel: the choice shows, and goes, and no panel moves.
    auto* dataOrChoice = new QWidget(this);
    auto* slot = new QGridLayout(dataOrChoice);
    slot->setContentsMargins(0, 0, 0, 0);
    slot->addWidget(Frame(DataPanel), 0, 0, Qt::AlignTop);
    slot->addWidget(choice, 0, 0, Qt::AlignTop);
    left->addWidget(dataOrChoice);

    // The angle blocks: one column per angle, its five rows bound to the angle.
    struct Block {
        const char* title;
        int first;
        const Quantity* angle;
    };
    const auto blocks = [this](int frame, std::initializer_list<Block> columns) {
        auto* f = Frame.add(frame, new QGroupBox(QString(), this));
        auto* g = new QGridLayout(f);
        int col = 0;
        for (const Block& b : columns) {
            g->addWidget(new QLabel(QString::fromLatin1(b.title), f), 0, col);
            for (int k = DegreesRow; k < BlockRows; ++k) {
                g->addWidget(LabelA.add(b.first + k, new QLabel(f)), k + 1, col);
                bindings().bindOutput(LabelA, b.first + k, b.angle, AngleRowFormats[k]);
            }
            ++col;
        }
        return f;
    };
    right->addWidget(blocks(AnglePanel, {{"Angle  A", AngleABlock, &Result.angleA},
                                         {"Angle  B", AngleBBlock, &Result.angleB},
                                         {"Angle  C", AngleCBlock, &Result.angleC}}));
    right->addWidget(blocks(SplitAnglePanel, {{"Angle C1", AngleC1Block, &Result.angleC1},
                                              {"Angle C2", AngleC2Block, &Result.angleC2},
                                              {"Angle ABC", AngleSumBlock, &Result.angleSum}}));

    Picture1 = new PictureBox(this);
    Picture1->setMinimumSize(360, 270);
    right->addWidget(Picture1, 1);
    Check1 = new QCheckBox(QStringLiteral("Mirror"), Picture1);
    Check1->move(4, 4);
    connect(Check1, &QCheckBox::toggled, this, [this] { DrawScaledTriangle(); });
    const char* names[] = {"",   "Side a", "Side b", "Side c", "Angle A", "Angle B", "Angle C",
                           "C1", "C2",     "Height", "1",      "2",       "H",       "90 Degrees"};
    for (int i = SideALabel; i <= RightAngleLabel; ++i) {
        auto* l = pLabel.add(i, new QLabel(QString::fromLatin1(names[i]), Picture1));
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    connect(Picture1, &PictureBox::MouseDown, this,
            [this](int b, int sh, double x, double y) { Picture1_MouseDown(b, sh, x, y); });
    connect(Picture1, &PictureBox::MouseMove, this,
            [this](int b, int, double x, double y) { FreehandMove(*Picture1, b, x, y); });

    Command.onClick([this](int i) { Command_Click(i); });
    Command1.onClick([this](int i) { Command1_Click(i); });
}

// ---- Inputs and solving -------------------------------------------------------------------

void frmTriangle::prepareEdit(int) {
    // A click on a part checks the parts again: a root picked holds for one solve, so
    // parts that are still ambiguous ask for the root anew.
    recompute();
}

SolveStatus frmTriangle::solve() {
    const SolveStatus status = solveParts();
    // The picture shows the triangle solved, or the generic one.
    DrawScaledTriangle();
    return status;
}

// The input check, then the solve when exactly three parts are given.
SolveStatus frmTriangle::solveParts() {
    // Parts no triangle can have, and text that is no number, show no triangle.
    const std::vector<FieldNote> impossible = tri::ImpossibleParts(Case);
    for (const FieldNote& n : impossible)
        for (int i = AngleAInput; i <= SideCInput; ++i)
            if (n.field == &PartOf(Case, i)) bindings().noteInput(i, n.reason);
    // A part typed as 0 is one not given: said, so a triangle that goes with it is
    // never a riddle.
    for (int i = AngleAInput; i <= SideCInput; ++i)
        if (PartOf(Case, i).given() && PartOf(Case, i).or0() == 0) bindings().noteInput(i, rule::CountsAsNotGiven());
    const bool partHoldsNoNumber = bindings().holdsTextThatIsNoNumber();
    if (!impossible.empty() || partHoldsNoNumber) {
        // The count's message spoke of parts one of which holds no value now.
        if (partHoldsNoNumber) Label21->clear();
        showRootChoice(false);
        ClearResults();
        Result = {};
        InputCount = 0;
        return SolveStatus::NoSolution;
    }
    const InputCheck check = tri::CheckInputs(Case);
    InputCount = check.InputCount;
    if (check.message) Label21->setText(*check.message);
    // A part typed beyond the three a triangle is solved from says so of itself.
    if (const int edited = editLabelIndex();
        check.state == InputState::TooManyInputs && edited >= AngleAInput && edited <= SideCInput)
        for (const FieldNote& n : check.parts.notes(3, &PartOf(Case, edited)))
            if (n.field == &PartOf(Case, edited)) bindings().noteInput(edited, n.reason);
    // "No triangle" spoke of parts no longer all given.
    if (!check.message && check.state != InputState::Solve && Label21->text() == NoTriangleMessage) Label21->clear();
    showRootChoice(false);
    if (check.state != InputState::Solve) {
        ClearResults();
        Result = {};
        return SolveStatus::NotEnoughInputs;
    }
    const std::optional<double> chosen = ChosenRoot;
    ChosenRoot.reset();
    Result = tri::SolveTriangle(Case, currentSettings(), chosen);
    if (Result.status == TriangleStatus::ChooseRoot) {
        ClearResults();
        Command(FirstRoot)->setText(stat::PlainNumberText(Result.Root1));
        Command(SecondRoot)->setText(stat::PlainNumberText(Result.Root2));
        showRootChoice(true);
        return SolveStatus::NotEnoughInputs;
    }
    if (Result.status == TriangleStatus::NoTriangle) {
        // Said on the message line, not in a box: the parts are often only half typed
        // ("5" on the way to "50"), and the next key must reach the input.
        ClearResults();
        Label21->setText(NoTriangleMessage);
        // The part just typed is the one that broke the triangle the others made.
        if (const int edited = editLabelIndex(); edited >= AngleAInput && edited <= SideCInput)
            bindings().noteInput(edited, tr("Forms no triangle with the other parts"));
        return SolveStatus::NoSolution;
    }
    // A triangle too large to show is no result: nor is its drawing.
    if (refuseImpossibleResults(SolveStatus::Solved) != SolveStatus::Solved) {
        ClearResults();
        Result = {};
        return SolveStatus::NoSolution;
    }
    Frame(TrianglePanel)->setTitle(Result.kind);
    return SolveStatus::Solved;
}

// The panels as they stand without a solved triangle (the outputs are emptied by the
// form after an unsolved solve).
void frmTriangle::ClearResults() {
    Frame(TrianglePanel)->setTitle(QStringLiteral("Triangle"));
    for (int i = BaseA; i <= BaseC; ++i) Option1(i)->hide();
    Frame(DataPanel)->setTitle(QStringLiteral("Data"));
}

bool frmTriangle::rootChoicePending() const { return Label38->isVisibleTo(this); }

void frmTriangle::showRootChoice(bool on) {
    // The choice stands in for the data panel, which it hides: as wide, so the column
    // keeps its width and nothing beside it moves across.
    if (Frame(DataPanel)) Label38->parentWidget()->setMinimumWidth(Frame(DataPanel)->sizeHint().width());
    Label38->parentWidget()->setVisible(on);
    Label38->setVisible(on);
    Command(FirstRoot)->setVisible(on);
    Command(SecondRoot)->setVisible(on);
    if (Frame(InputPanel)) Frame(InputPanel)->setEnabled(!on);
    if (Frame(DataPanel)) Frame(DataPanel)->setVisible(!on);
}

void frmTriangle::Command_Click(int index) {
    if (index != FirstRoot && index != SecondRoot) return;
    ChosenRoot = index == SecondRoot ? Result.Root2 : Result.Root1;
    showRootChoice(false);
    recompute();
}

// ---- Life cycle and files -----------------------------------------------------------------

void frmTriangle::Form_Resize() {
    if (sessionFlags().SuppressEvents) return;
    Label_Click(AngleAInput);
    recompute();
    DrawGenericTriangle();
}

void frmTriangle::Command1_Click(int index) {
    if (index == OpenFile)
        openCaseCommand();
    else if (index == SaveFile)
        saveCaseCommand();
}

void frmTriangle::resetCase() {
    Case = {};
    ComputeHold hold;
    for (int i = AngleAInput; i <= SideCInput; ++i) bindings().setBound(i, Quantity());
    hold.end();
    ChosenRoot.reset();
}

void frmTriangle::readCase(CaseReader& reader) {
    const TriangleFileRead f = ReadTriangleFile(reader);
    Case = f.parts;  // shown by the form as each part's input shows it
}

void frmTriangle::writeCase(CaseWriter& writer) { WriteTriangleFile(writer, Case); }

// ---- Drawings -----------------------------------------------------------------------------

void frmTriangle::DrawGenericTriangle() {
    settleLayout();  // drawn at the size the picture gets
    drawnSize_ = Picture1->size();
    Picture1->SetAutoRedraw(true);
    Picture1->Cls();
    ApplyGraphicsScheme(*Picture1, currentSettings(), graphicsPalette().QbColorTable, graphicsPalette().GraphPalette);
    Check1->hide();
    GenericShown = true;
    Frame(DataPanel)->setTitle(QStringLiteral("Data"));
    for (int i = BaseA; i <= BaseC; ++i) Option1(i)->hide();
    Picture1->setToolTip(QStringLiteral("Generic Triangle - [Esc] for Scale"));
    const bool blue = currentSettings().on(opt::BlueBackground);
    const GenericFigure f =
        tri::DrawGenericTriangle(*Picture1, blue, graphicsPalette().GraphPalette, graphicsPalette().QbColorTable);
    const QColor fore = ToQColor(graphicsPalette().GraphPalette[1]);
    const QColor angleC = blue ? QColor(0, 0, 255) : QColor(0, 0, 192);
    const QColor base = ToQColor(GenericBaseColour(blue));
    const auto px = [](QPointF p) { return QPoint(int(p.x() / 15), int(p.y() / 15)); };
    const QPoint L = px(f.left), T = px(f.top), R = px(f.right), F = px(f.foot);
    const struct {
        int i;
        QPoint at;
        QColor colour;
    } places[] = {
        {SideALabel, (L + T) / 2 + QPoint(-50, 0), fore}, {SideBLabel, (T + R) / 2 + QPoint(10, 0), fore},
        {BaseLabel, (F + R) / 2 + QPoint(0, 4), base},    {AngleALabel, L + QPoint(14, -20), fore},
        {AngleBLabel, R + QPoint(-60, -20), fore},        {AngleCLabel, T + QPoint(8, 4), angleC},
        {C1Label, (L + F) / 2 + QPoint(0, -18), fore},    {C2Label, (F + R) / 2 + QPoint(0, -18), fore},
        {HeightLabel, (T + F) / 2 + QPoint(6, 0), fore},  {LeftCornerLabel, L + QPoint(-14, 0), base},
        {RightCornerLabel, R + QPoint(4, 0), base},       {FootLabel, F + QPoint(-4, 4), fore},
        {RightAngleLabel, F + QPoint(6, -34), fore},
    };
    for (const auto& p : places) {
        QLabel* l = pLabel(p.i);
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, p.colour);
        l->setPalette(pal);
        l->adjustSize();
        // Beside its element, and always inside the picture.
        const int x = std::clamp(p.at.x(), 0, std::max(0, Picture1->width() - l->width()));
        const int y = std::clamp(p.at.y(), 0, std::max(0, Picture1->height() - l->height()));
        l->move(x, y);
        l->show();
    }
    FitPlacedLabels(Picture1);
    if (Result.status == TriangleStatus::Solved)
        LabelA(HeightOutput)
            ->setText(DerivedShown(std::sin(Result.parts.A * std::atan(1.0) / 45) * Result.parts.b, currentSettings()));
}

void frmTriangle::DrawScaledTriangle() {
    if (InputCount != 3 || Result.status != TriangleStatus::Solved) {
        DrawGenericTriangle();
        return;
    }
    settleLayout();
    drawnSize_ = Picture1->size();
    Picture1->SetAutoRedraw(true);
    Picture1->Cls();
    ApplyGraphicsScheme(*Picture1, currentSettings(), graphicsPalette().QbColorTable, graphicsPalette().GraphPalette);
    Check1->show();
    GenericShown = false;
    Frame(DataPanel)->setTitle(QStringLiteral("Triangle Base"));
    for (int i = BaseA; i <= BaseC; ++i) Option1(i)->show();
    Picture1->setToolTip(QStringLiteral("Scale Triangle - [Esc] for Generic"));
    for (int i = SideALabel; i <= RightAngleLabel; ++i) pLabel(i)->hide();
    const int base = Option1(BaseA)->isChecked() ? BaseA : Option1(BaseB)->isChecked() ? BaseB : BaseC;
    const ScaledFigure f = tri::DrawScaledTriangle(*Picture1, Result.parts, base, Check1->isChecked(), ShowMedians == 1,
                                                   std::max<int>(1, currentSettings().CfgOpt[opt::LineWidth]),
                                                   graphicsPalette().GraphPalette, graphicsPalette().QbColorTable);
    // The height shown is the one on the base drawn: the result's, so a solve that
    // draws writes it as the drawing shows it.
    if (f.drawn) {
        Result.height = FiniteOrBlank(f.height);
        LabelA(HeightOutput)->setText(DerivedShown(f.height, currentSettings()));
    }
}

void frmTriangle::layOutForSize() {
    Form::layOutForSize();
    // Each drawing fits the picture it was drawn on: a picture the window's growth (a
    // root chosen, the triangle's panels shown) made larger or smaller is drawn again.
    if (Picture1->size() == drawnSize_) return;
    if (GenericShown)
        DrawGenericTriangle();
    else
        DrawScaledTriangle();
}

void frmTriangle::ToggleDrawing() {
    if (GenericShown)
        DrawScaledTriangle();
    else
        DrawGenericTriangle();
}

void frmTriangle::Picture1_MouseDown(int button, int, double x, double y) {
    FreehandDown(*Picture1, button, x, y);
    if (button == 1) return;
    if (button == 2) {
        if (GenericShown) {
            DrawGenericTriangle();
        } else {
            ShowMedians = std::abs(ShowMedians - 1);
            DrawScaledTriangle();
        }
        return;
    }
    ToggleDrawing();
}

bool frmTriangle::Form_KeyPress(int ascii) {
    // The picture stands beside the inputs: its keys never take a key from an open menu,
    // and a blank typed into the edit box stays a blank.
    if (Picture1->isVisible() && !QApplication::activePopupWidget()) {
        if (ascii == 27 || ascii == 17) {
            Picture1_MouseDown(4, 0, 0, 0);
            return true;
        }
        if (ascii == 32 && !(TextS && TextS->hasFocus())) {
            Picture1_MouseDown(2, 0, 0, 0);
            return true;
        }
    }
    return Form::Form_KeyPress(ascii);
}

std::vector<FormView> frmTriangle::layoutViews() {
    const auto clear = [this] {
        for (int i = AngleAInput; i <= SideCInput; ++i) enterInput(i, QString());
        refresh();
    };
    // Two sides and an angle not between them: two roots to choose from.
    const auto ambiguous = [this, clear] {
        clear();
        enterInput(SideAInput, QStringLiteral("3"));
        enterInput(SideBInput, QStringLiteral("4"));
        enterInput(AngleAInput, QStringLiteral("30"));
    };
    return {
        {QStringLiteral("inputs, generic triangle"), clear},
        {QStringLiteral("solved, to scale"),
         [this, clear] {
             clear();
             enterInput(SideAInput, QStringLiteral("3"));
             enterInput(SideBInput, QStringLiteral("4"));
             enterInput(AngleCInput, QStringLiteral("90"));
         }},
        {QStringLiteral("root choice"), ambiguous},
        {QStringLiteral("root chosen"),
         [this, ambiguous] {
             ambiguous();
             Command_Click(FirstRoot);
         }},
    };
}

}  // namespace molvane::tri

#include "moc_triangle_window.cpp"
