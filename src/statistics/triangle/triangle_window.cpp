#include "statistics/triangle/triangle_window.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <algorithm>
#include <cmath>

#include "core/case_file.h"
#include "core/module_registry.h"
#include "core/number_text.h"
#include "core/program_context.h"
#include "forms/form_builder.h"
#include "forms/freehand_marking.h"
#include "forms/module_window.h"
#include "forms/number_pad.h"
#include "forms/picture_box.h"
#include "forms/text_fit.h"
#include "statistics/common/number_forms.h"
#include "statistics/triangle/triangle_drawing.h"
#include "statistics/triangle/triangle_file.h"

namespace molvane::tri {

frmTriangle::frmTriangle(QWidget* parent) : Form(parent) {
    setCaption(QStringLiteral("Triangle Solver"));
    ApplyModuleInfo(*this, moduleInfo());
    build();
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

    GridBuilder in(Frame.add(1, new QGroupBox(QStringLiteral("Triangle Solver - Input (3 of 6)"), this)));
    const char* captions[] = {"",
                              "Angle A // (PDOF)",
                              "Angle  B / 90 / ",
                              "Angle  C //",
                              "Side   a / DVy / (V3)",
                              "Side  b / Dv / (DeltaV)",
                              "Side  c / DVx / (V1)"};
    for (int i = 1; i <= 6; ++i) in.input(Label, i, QString::fromLatin1(captions[i]));
    Label21 = in.text({});
    in.button(Command1, 0, QStringLiteral("Open .TRI File"));
    in.button(Command1, 1, QStringLiteral("Save .TRI File"));
    in.span(checkNP());
    in.span(frameNP());
    left->addWidget(Frame(1));

    auto* choice = new QWidget(this);
    GridBuilder ch(choice);
    Label38 = ch.text(QStringLiteral("Ambiguous Case - Select correct quadratic root (Side):"));
    Label38->setWordWrap(true);
    ch.button(Command, 1, QString());
    ch.button(Command, 2, QString());
    left->addWidget(choice);
    showRootChoice(false);

    GridBuilder res(Frame.add(2, new QGroupBox(QStringLiteral("Triangle"), this)));
    const struct {
        int i;
        const char* caption;
    } results[] = {{1, "Triangle Height"},      {2, "Perimeter (a+ b+ c)"}, {3, "Area (.5*Base*Height)"},
                   {4, "C1 (Pt. H to Pt. 1)"},  {5, "C2 (Pt. H to Pt. 2)"}, {6, "Inscribed Radius"},
                   {7, "Circumscribed Radius"}, {41, "Centroid (X)"},       {42, "Centroid (Y)"}};
    for (const auto& r : results) res.output(LabelA, r.i, QString::fromLatin1(r.caption));
    left->addWidget(Frame(2));

    GridBuilder data(Frame.add(3, new QGroupBox(QStringLiteral("Data"), this)));
    data.output(LabelA, 8, QStringLiteral("Side  a"));
    data.output(LabelA, 14, QStringLiteral("Side  b"));
    data.output(LabelA, 20, QStringLiteral("Side  c"));
    data.options(Option1,
                 {{1, QStringLiteral("Side a")}, {2, QStringLiteral("Side b")}, {3, QStringLiteral("Side c")}});
    Option1.onClick([this](int) { DrawScaledTriangle(); });
    left->addWidget(Frame(3));

    // The angle blocks: one column per angle, five rows each.
    const auto blocks = [this](int frame, std::initializer_list<std::pair<const char*, int>> columns) {
        auto* f = Frame.add(frame, new QGroupBox(QString(), this));
        auto* g = new QGridLayout(f);
        int col = 0;
        for (const auto& [title, first] : columns) {
            g->addWidget(new QLabel(QString::fromLatin1(title), f), 0, col);
            for (int k = 0; k < 5; ++k) g->addWidget(LabelA.add(first + k, new QLabel(f)), k + 1, col);
            // The tangent of a right angle is shown as the word "Infinity", on purpose.
            LabelA(first + 3)->setProperty("freeText", true);
            ++col;
        }
        return f;
    };
    right->addWidget(blocks(4, {{"Angle  A", 9}, {"Angle  B", 15}, {"Angle  C", 21}}));
    right->addWidget(blocks(5, {{"Angle C1", 26}, {"Angle C2", 31}, {"Angle ABC", 36}}));

    Picture1 = new PictureBox(this);
    Picture1->setMinimumSize(360, 270);
    right->addWidget(Picture1, 1);
    Check1 = new QCheckBox(QStringLiteral("Mirror"), Picture1);
    Check1->move(4, 4);
    connect(Check1, &QCheckBox::toggled, this, [this] { DrawScaledTriangle(); });
    const char* names[] = {"",   "Side a", "Side b", "Side c", "Angle A", "Angle B", "Angle C",
                           "C1", "C2",     "Height", "1",      "2",       "H",       "90 Degrees"};
    for (int i = 1; i <= 13; ++i) {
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

void frmTriangle::readParts() {
    parts = {};
    double* targets[] = {nullptr, &parts.A, &parts.B, &parts.C, &parts.a, &parts.b, &parts.c};
    for (int i = 1; i <= 6; ++i) *targets[i] = Val(Label(i)->caption());
}

void frmTriangle::inputChanged(int index, const QString&, double value) {
    if (index >= 1 && index <= 6) EnteredValues[size_t(index)] = value;
    CheckInputs();
    DrawScaledTriangle();
}

void frmTriangle::CheckInputs() {
    readParts();
    const InputCheck check = tri::CheckInputs(parts);
    InputCount = check.InputCount;
    if (check.message) Label21->setText(*check.message);
    // "No triangle" spoke of parts no longer all given.
    if (!check.message && check.state != InputState::Solve && Label21->text() == NoTriangleMessage) Label21->clear();
    if (check.state == InputState::Solve) {
        SolveTriangle();
    } else {
        showRootChoice(false);
        ClearResults();
    }
}

void frmTriangle::ClearResults() {
    for (int i = 1; i <= OutputCount; ++i) LabelA(i)->clear();
    Frame(2)->setTitle(QStringLiteral("Triangle"));
    for (int i = 1; i <= 3; ++i) Option1(i)->hide();
    Frame(3)->setTitle(QStringLiteral("Data"));
    solution = {};
}

bool frmTriangle::rootChoicePending() const { return Label38->isVisibleTo(this); }

void frmTriangle::showRootChoice(bool on) {
    Label38->setVisible(on);
    Command(1)->setVisible(on);
    Command(2)->setVisible(on);
    if (Frame(1)) Frame(1)->setEnabled(!on);
    if (Frame(3)) Frame(3)->setVisible(!on);
}

void frmTriangle::SolveTriangle() {
    ProgramContext& c = ctx();
    const std::optional<double> chosen = ChosenRoot;
    ChosenRoot.reset();
    const TriangleSolution s = tri::SolveTriangle(parts, chosen, c.settings);
    showRootChoice(false);
    if (s.status == TriangleStatus::ChooseRoot) {
        ClearResults();
        solution = s;
        Command(1)->setText(stat::PlainNumberText(s.Root1));
        Command(2)->setText(stat::PlainNumberText(s.Root2));
        showRootChoice(true);
        return;
    }
    if (s.status == TriangleStatus::NoTriangle) {
        // Said on the message line, not in a box: the parts are often only half typed
        // ("5" on the way to "50"), and the next key must reach the input.
        ClearResults();
        Label21->setText(NoTriangleMessage);
        return;
    }
    solution = s;
    for (int i = 1; i <= OutputCount; ++i) LabelA(i)->setText(s.LabelA[size_t(i)]);
    Frame(2)->setTitle(s.kind);
}

void frmTriangle::Command_Click(int index) {
    if (index != 1 && index != 2) return;
    ChosenRoot = index > 1 ? solution.Root2 : solution.Root1;
    showRootChoice(false);
    readParts();
    SolveTriangle();
    DrawScaledTriangle();
}

// ---- Life cycle and files -----------------------------------------------------------------

void frmTriangle::Form_Resize() {
    if (ctx().SuppressEvents) return;
    Label_Click(1);
    CheckInputs();
    DrawGenericTriangle();
}

void frmTriangle::Command1_Click(int index) {
    if (index == 0)
        openCaseCommand();
    else if (index == 1)
        saveCaseCommand();
}

void frmTriangle::resetCase() {
    EnteredValues = {};
    const bool ready = ctx().ComputeReady;
    ctx().ComputeReady = false;
    for (int i = 1; i <= 6; ++i) Label(i)->setCaption(QString());
    ctx().ComputeReady = ready;
    ChosenRoot.reset();
}

void frmTriangle::readCase(CaseReader& reader) {
    const TriangleFileRead f = ReadTriangleFile(reader);
    EnteredValues[0] = f.marker;
    for (int i = 1; i <= 6; ++i) {
        const auto& v = f.inputs[size_t(i - 1)];
        EnteredValues[size_t(i)] = v ? *v : BlankMarker;
        Label(i)->setCaption(v ? stat::OrdinaryNumberText(*v) : QString());
    }
}

void frmTriangle::writeCase(CaseWriter& writer) {
    EnteredInputs inputs;
    for (int i = 1; i <= 6; ++i)
        if (!Label(i)->caption().isEmpty()) inputs[size_t(i - 1)] = EnteredValues[size_t(i)];
    WriteTriangleFile(writer, inputs);
}

// ---- Drawings -----------------------------------------------------------------------------

void frmTriangle::DrawGenericTriangle() {
    ProgramContext& c = ctx();
    settleLayout();  // drawn at the size the picture gets
    Picture1->SetAutoRedraw(true);
    Picture1->Cls();
    ApplyGraphicsScheme(*Picture1, c.settings, c.QbColorTable, c.GraphPalette);
    Check1->hide();
    GenericShown = true;
    Frame(3)->setTitle(QStringLiteral("Data"));
    for (int i = 1; i <= 3; ++i) Option1(i)->hide();
    Picture1->setToolTip(QStringLiteral("Generic Triangle - [Esc] for Scale"));
    const bool blue = c.settings.on(opt::BlueBackground);
    const GenericFigure f = tri::DrawGenericTriangle(*Picture1, blue, c.GraphPalette, c.QbColorTable);
    const auto colourOf = [](Rgb r) { return QColor(r.r, r.g, r.b); };
    const QColor fore = colourOf(c.GraphPalette[1]);
    const QColor angleC = blue ? QColor(0, 0, 255) : QColor(0, 0, 192);
    const QColor base = colourOf(GenericBaseColour(blue));
    const auto px = [](QPointF p) { return QPoint(int(p.x() / 15), int(p.y() / 15)); };
    const QPoint L = px(f.left), T = px(f.top), R = px(f.right), F = px(f.foot);
    const struct {
        int i;
        QPoint at;
        QColor colour;
    } places[] = {
        {1, (L + T) / 2 + QPoint(-50, 0), fore},
        {2, (T + R) / 2 + QPoint(10, 0), fore},
        {3, (F + R) / 2 + QPoint(0, 4), base},
        {4, L + QPoint(14, -20), fore},
        {5, R + QPoint(-60, -20), fore},
        {6, T + QPoint(8, 4), angleC},
        {7, (L + F) / 2 + QPoint(0, -18), fore},
        {8, (F + R) / 2 + QPoint(0, -18), fore},
        {9, (T + F) / 2 + QPoint(6, 0), fore},
        {10, L + QPoint(-14, 0), base},
        {11, R + QPoint(4, 0), base},
        {12, F + QPoint(-4, 4), fore},
        {13, F + QPoint(6, -34), fore},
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
    if (solution.status == TriangleStatus::Solved)
        LabelA(1)->setText(
            TrimmedNumberText(std::sin(solution.parts.A * std::atan(1.0) / 45) * solution.parts.b, c.settings));
}

void frmTriangle::DrawScaledTriangle() {
    ProgramContext& c = ctx();
    if (InputCount != 3 || solution.status != TriangleStatus::Solved) {
        DrawGenericTriangle();
        return;
    }
    settleLayout();
    Picture1->SetAutoRedraw(true);
    Picture1->Cls();
    ApplyGraphicsScheme(*Picture1, c.settings, c.QbColorTable, c.GraphPalette);
    Check1->show();
    GenericShown = false;
    Frame(3)->setTitle(QStringLiteral("Triangle Base"));
    for (int i = 1; i <= 3; ++i) Option1(i)->show();
    Picture1->setToolTip(QStringLiteral("Scale Triangle - [Esc] for Generic"));
    for (int i = 1; i <= 13; ++i) pLabel(i)->hide();
    const int base = Option1(1)->isChecked() ? 1 : Option1(2)->isChecked() ? 2 : 3;
    const ScaledFigure f =
        tri::DrawScaledTriangle(*Picture1, solution.parts, base, Check1->isChecked(), ShowMedians == 1,
                                std::max<int>(1, c.settings.CfgOpt[opt::LineWidth]), c.GraphPalette, c.QbColorTable);
    if (f.drawn) LabelA(1)->setText(TrimmedNumberText(f.height, c.settings));
}

void frmTriangle::ToggleDrawing() {
    if (GenericShown)
        DrawScaledTriangle();
    else
        DrawGenericTriangle();
}

void frmTriangle::Picture1_MouseDown(int button, int, double x, double y) {
    FreehandDown(button, x, y);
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
        for (int i = 1; i <= 6; ++i) enterInput(i, QString());
        refresh();
    };
    return {
        {QStringLiteral("inputs, generic triangle"), clear},
        {QStringLiteral("solved, to scale"),
         [this, clear] {
             clear();
             enterInput(4, QStringLiteral("3"));
             enterInput(5, QStringLiteral("4"));
             enterInput(3, QStringLiteral("90"));
         }},
        {QStringLiteral("root choice"),
         [this, clear] {
             clear();
             enterInput(4, QStringLiteral("3"));
             enterInput(5, QStringLiteral("4"));
             enterInput(1, QStringLiteral("30"));
         }},
    };
}

}  // namespace molvane::tri
