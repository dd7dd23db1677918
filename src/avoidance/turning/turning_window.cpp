#include "avoidance/turning/turning_window.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>
#include <cmath>

#include "avoidance/common/avoidance_graph_view.h"
#include "avoidance/turning/turning_file.h"
#include "avoidance/turning/turning_graph.h"
#include "avoidance/turning/turning_uncertainty.h"
#include "core/auto_cycler.h"
#include "core/case_file.h"
#include "core/iteration_table.h"
#include "core/module_registry.h"
#include "core/number_format.h"
#include "core/number_text.h"
#include "core/program_context.h"
#include "core/prompter.h"
#include "core/units.h"
#include "forms/autofill_question.h"
#include "forms/form_builder.h"
#include "forms/freehand_marking.h"
#include "forms/key_codes.h"
#include "forms/module_window.h"
#include "forms/picture_box.h"

namespace molvane::cam {

namespace {

struct InputText {
    int index;
    const char *caption, *unit, *tip;
    InputUnit kind;
};
// Top to bottom: Distance (X) and the speed it replaces, then the rest.
const InputText Inputs[] = {
    {0, "Distance (X)", "", "Distance ahead at which the Lateral Distance is cleared", InputUnit::Length},
    {4, "Speed (Initial) ", "", "", InputUnit::Speed},
    {1, "Mu", "Surface", "Deceleration Factor", InputUnit::None},
    {2, "Grade", "      Test", "", InputUnit::None},
    {3, "Grade", "Scene", "", InputUnit::None},
    {5, "Time (Tr)", "seconds", "", InputUnit::None},
    {6, "Acceleration (Lat)", "g", "", InputUnit::None},
    {7, "Lateral Distance", "", "", InputUnit::Length},
    {8, "Braking in Turn", "%", "", InputUnit::None},
};

// The four quantities the report varies: the input, its Minimum and Maximum cells,
// the unit they are typed in and the row caption of the menu.
struct LimitRow {
    int input, minCell, maxCell;
    InputUnit unit;
    const char* caption;
};
constexpr LimitRow LimitRows[4] = {
    {LateralAccelInput, 9, 10, InputUnit::None, "Acceleration (Lat)"},
    {SpeedInput, 11, 12, InputUnit::Speed, "Initial Speed"},
    {DistanceXInput, 13, 14, InputUnit::Length, "Distance (X)"},
    {LateralDistanceInput, 15, 16, InputUnit::Length, "Lateral Distance"},
};

// The range percent read as the menu reads it (no interval cell).
constexpr ToleranceLimits RangeLimits{100, 200, false, false};

// The output table in its order on the page: the label and the caption beside it.
const std::pair<int, const char*> OutputRows[] = {
    {1, "Mu (Surface):"},
    {2, "Grade (Test):"},
    {3, "f (Level):"},
    {4, "Grade (Scene):"},
    {5, "Brakes in Turn (%):"},
    {6, "f (Drag):"},
    {7, "Rate:"},
    {8, "Rate:"},
    {9, "Distance (Dr):"},
    {0, "Distance (Stop):"},
    {10, "Distance (Total):"},
    {11, "Time (Tr):"},
    {17, "Time (Stop):"},
    {12, "Time (Total):"},
    {13, "Speed (Initial):"},
    {14, "Speed (Initial):"},
    {15, "Lat. Acceleration:"},
    {16, "Lat. Distance:"},
};

// The report grid: the Variable rows of each quantity's High and Low evaluation.
constexpr int HighRow[4] = {1, 4, 6, 9}, LowRow[4] = {2, 5, 7, 10};

QString Seconds(double v, const Settings& s) { return FmtSeconds(v, s).text; }

template <class F>
QString TextOf(const std::optional<double>& v, F format) {
    return v && std::isfinite(*v) ? format(*v) : QString();
}

// The unit label ("  ft", "  f/s") of a display routine's text.
QString UnitLabel(const Shown& shown) {
    const int at = shown.text.indexOf(QStringLiteral("  "));
    return at < 0 ? QString() : shown.text.mid(at);
}

}  // namespace

frmTDCam::frmTDCam(QWidget* parent) : ManeuverWindow(parent) {
    FdaLimits.fill(BlankMarker);
    setCaption(QStringLiteral("Turning Maneuvers"));
    ApplyModuleInfo(*this, moduleInfo());
    build();
}

frmTDCam::~frmTDCam() = default;

// ---- Building ----------------------------------------------------------------------------------

void frmTDCam::build() {
    const auto [root, left, right] = TwoColumns(this);
    buildInputs(this);
    buildResults(this);
    left->addWidget(Frame(1));
    left->addWidget(Frame(2));
    right->addWidget(Frame(3));
    right->addWidget(addCommandFrame(4, Command,
                                     {{1, QStringLiteral("Compare Formulae*")},
                                      {2, QStringLiteral("Open .CAM File")},
                                      {3, QStringLiteral("Save .CAM File")},
                                      {4, QStringLiteral("Animation")},
                                      {5, QStringLiteral("Finite Difference Analysis")}}));
    Command(1)->setToolTip(QStringLiteral("Compares the turn-away distances of six methods"));
    right->addStretch();
    buildMenu(this);
    root->addWidget(Frame(5));
    Frame(5)->hide();
    buildReportPage(this);
    root->addWidget(Frame(6));
    Frame(6)->hide();
    buildComparisonPage(this);
    root->addWidget(Frame(0));
    Frame(0)->hide();

    Command.onClick([this](int i) { Command_Click(i); });
    CommandTA.onClick([this](int i) { CommandTA_Click(i); });
    Option1.onClick([this](int i) { Option1_Click(i); });
    Option2.onClick([this](int i) { Option2_Click(i); });
    setInputViewFrames({Frame(1), Frame(2), Frame(3), Frame(4)});
    graph_ = std::make_unique<AvoidanceGraphView>(this, Picture1);
}

void frmTDCam::buildInputs(QWidget* parent) {
    GridBuilder in(Frame.add(1, new QGroupBox(QStringLiteral("Collision Avoidance - Turn"), parent)));
    for (const InputText& r : Inputs) {
        const InputRow row = addInput(in, {r.index, r.kind, &InputValues[size_t(r.index)]},
                                      QString::fromLatin1(r.caption), QString::fromLatin1(r.tip));
        if (*r.unit) row.unit->setText(QString::fromLatin1(r.unit));
        if (r.index == MuInput) row.caption->setToolTip(QStringLiteral("Required"));
        if (r.index == MuInput || r.index == LateralAccelInput) addPickUp(in, Option3, r.index);
        if (r.index == DistanceXInput) in.text(QStringLiteral("or         (Enter 0 to Change)"));
    }
}

void frmTDCam::buildResults(QWidget* parent) {
    GridBuilder out(Frame.add(2, new QGroupBox(QStringLiteral("Output"), parent)));
    for (const auto& [index, caption] : OutputRows) out.output(Dataout, index, QString::fromLatin1(caption));
    MessageLine = out.text(QString());
    MessageLine->setObjectName(QStringLiteral("MessageLine"));
    MessageLine->setWordWrap(true);
    MessageLine->setStyleSheet(QStringLiteral("color: rgb(192, 0, 0);"));

    auto* results = Frame.add(3, new QGroupBox(parent));
    // Turn beside lane change, the stop-distance reach across, the braked manoeuvres
    // beside each other.
    auto* rl = new QGridLayout(results);
    const char* const rows[10] = {"Distance(X):", "Hypotenuse:",  "Angle:", "Radius:", "Distance:",
                                  "Time:",        "Distance(X):", "Time:",  "Speed:",  "Speed:"};
    for (int f : {2, 3}) {
        GridBuilder p(Frame2.add(f, new QGroupBox(results)));
        const int base = f == 2 ? 21 : 31;
        for (int k = 0; k < 10; ++k) {
            if (k == 2) p.text(f == 2 ? QStringLiteral("Arc") : QStringLiteral("Combined Arcs"));
            if (k == 6) p.text(QStringLiteral("Critical Turnaway"));
            p.output(Labela, base + k, QString::fromLatin1(rows[k]));
        }
        rl->addWidget(Frame2(f), 0, f - 2);
    }
    {
        GridBuilder p(Frame2.add(1, new QGroupBox(QStringLiteral("From Stop Distance (Dss)"), results)));
        p.output(Labela, 9, QStringLiteral("Maximum Lateral Distance (Turn):"));
        p.output(Labela, 2, QStringLiteral("Maximum Lateral Distance (Lane Change):"));
        rl->addWidget(Frame2(1), 1, 0, 1, 2);
    }
    for (int f : {4, 5}) {
        GridBuilder p(Frame2.add(
            f, new QGroupBox(f == 4 ? QStringLiteral("Braking (Turn)") : QStringLiteral("Braking (Lane Change)"),
                             results)));
        const int k = f == 4 ? 0 : 1;
        p.output(Labela, k, QStringLiteral("Distance:"));
        p.output(Labela, 3 + k, QStringLiteral("Time:"));
        p.output(Labela, 5 + 2 * k, QStringLiteral("Speed:"));
        p.output(Labela, 6 + 2 * k, QStringLiteral("Speed:"));
        rl->addWidget(Frame2(f), 2, f - 4);
        Frame2(f)->hide();
    }
    results->hide();
}

void frmTDCam::buildMenu(QWidget* parent) {
    auto* menu = Frame.add(5, new QGroupBox(QStringLiteral("Finite Difference Analysis Menu"), parent));
    auto* ml = new QVBoxLayout(menu);
    auto* cells = new QWidget(menu);
    auto* grid = new QGridLayout(cells);
    grid->addWidget(new QLabel(QStringLiteral("Minimum"), cells), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Maximum"), cells), 0, 2);
    int row = 1;
    for (const LimitRow& r : LimitRows) {
        grid->addWidget(Label2.add(row, new QLabel(QString::fromLatin1(r.caption), cells)), row, 0);
        for (int cell : {r.minCell, r.maxCell}) {
            auto* v = Label.add(cell, new ValueLabel(cells));
            v->setObjectName(QStringLiteral("Label%1").arg(cell));
            grid->addWidget(v, row, cell == r.minCell ? 1 : 2);
            addInputFields({{cell, r.unit, &FdaLimits[size_t(cell - FirstLimitInput)], InputField::Kind::Cell}});
        }
        auto* unit = new QLabel(r.unit == InputUnit::None ? QStringLiteral("g") : QString(), cells);
        grid->addWidget(unit, row, 3);
        addUnitLabel(unit, r.unit);
        ++row;
    }
    ml->addWidget(cells);

    auto* fill = new QGroupBox(menu);
    GridBuilder f(fill);
    const InputRow range = addInput(f, {RangePercentInput, InputUnit::None, &FdaLimits[8], InputField::Kind::Kept},
                                    QStringLiteral("Range (+/-)"), QStringLiteral("1-100"));
    range.unit->setText(QStringLiteral("%"));
    f.button(Command, 11, QStringLiteral("AutoFill"));
    f.button(Command, 10, QStringLiteral("Clear Table"));
    ml->addWidget(fill);

    Frame3 = new QGroupBox(menu);
    GridBuilder m(Frame3);
    m.options(Option1, {{0, QStringLiteral("Turn")}, {1, QStringLiteral("Lane Change")}});
    Option1(0)->setChecked(true);
    ml->addWidget(Frame3);
    Frame4 = new QGroupBox(menu);
    GridBuilder a(Frame4);
    a.options(Option2, {{1, AuthorOptionCaption(Author::VelbrinTrueArc)},
                        {2, AuthorOptionCaption(Author::VelbrinParabolic)},
                        {3, AuthorOptionCaption(Author::Daily)},
                        {4, AuthorOptionCaption(Author::Limpert)},
                        {5, AuthorOptionCaption(Author::Lofgren)},
                        {6, AuthorOptionCaption(Author::Mitchell)}});
    Option2(1)->setChecked(true);
    ml->addWidget(Frame4);
    GridBuilder c(new QWidget(menu));
    c.button(Command, 6, QStringLiteral("Cancel"));
    c.button(Command, 7, QStringLiteral("Finite Difference Analysis"));
    ml->addWidget(c.container());
    ml->addStretch();
}

void frmTDCam::buildReportPage(QWidget* parent) {
    auto* page = Frame.add(6, new QGroupBox(QStringLiteral("Collision Avoidance (Turning Maneuvers)"), parent));
    auto* pl = new QVBoxLayout(page);
    auto* summary = new QWidget(page);
    auto* sl = new QGridLayout(summary);
    sl->setContentsMargins(0, 0, 0, 0);
    QFont bold = page->font();
    bold.setBold(true);
    const QColor darkRed(192, 0, 0), darkBlue(0, 0, 192);
    const auto ink = [](QLabel* l, const QColor& c) {
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, c);
        l->setPalette(p);
    };
    sl->addWidget(TDA0.add(0, new QLabel(summary)), 0, 0, 1, 3);
    TDA0(0)->setFont(bold);
    for (int i = 1; i <= 6; ++i) {
        QLabel* l = TDA0.add(i, new QLabel(summary));
        sl->addWidget(l, 1, i - 1);
        if (i % 2 == 1) {
            l->setFont(bold);
            ink(l, darkRed);
        }
    }
    pl->addWidget(summary);
    auto* table = new QWidget(page);
    auto* tl = new QGridLayout(table);
    ControlArray<QLabel>* columns[6] = {&TDA1, &TDA6, &TDA2, &TDA3, &TDA4, &TDA5};
    for (int col = 0; col < 6; ++col)
        for (int r = 0; r <= 15; ++r) {
            QLabel* l = columns[col]->add(r, new QLabel(table));
            l->setAlignment(col == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
            // The blocks of rows stand apart.
            tl->addWidget(l, r + (r >= 6) + (r >= 11), col);
            if (r == 0) {
                l->setFont(bold);
                ink(l, darkBlue);
            }
        }
    for (int r : {11, 13, 15}) (r == 11 ? TDA6 : TDA4)(r)->setFont(bold);
    pl->addWidget(table);
    auto* buttons = new QWidget(page);
    auto* bl = new QHBoxLayout(buttons);
    bl->setContentsMargins(0, 0, 0, 0);
    bl->addWidget(CommandTA.add(0, new QPushButton(QStringLiteral("Auto~Cycler"), buttons)));
    bl->addStretch();
    bl->addWidget(Command.add(8, new QPushButton(QStringLiteral("Return"), buttons)));
    pl->addWidget(buttons);
    CommandTA(0)->hide();
}

void frmTDCam::buildComparisonPage(QWidget* parent) {
    auto* page = Frame.add(0, new QGroupBox(ComparisonTitle(), parent));
    auto* grid = new QGridLayout(page);
    int row = 0;
    for (int a = 0; a < AuthorCount; ++a) {
        if (a == 1) {
            QLabel* note = Label5.add(6, new QLabel(ParabolicNote(), page));
            note->setWordWrap(true);
            grid->addWidget(note, row++, 0, 1, 5);
        }
        QLabel* head = Label5.add(a, new QLabel(AuthorCaption(Author(a)), page));
        QFont bold = head->font();
        bold.setBold(true);
        head->setFont(bold);
        grid->addWidget(head, row++, 0, 1, 5);
        for (int lane = 0; lane < 2; ++lane) {
            const int k = 2 * a + lane;
            grid->addWidget(new QLabel(lane ? QStringLiteral("Lane Change") : QStringLiteral("Turn-Away"), page), row,
                            0);
            const ComparisonLabels at = ComparisonRowLabels(k);
            grid->addWidget(Label8.add(at.formula, new QLabel(page)), row, 1);
            grid->addWidget(Label9.add(at.numbers, new QLabel(page)), row, 2);
            grid->addWidget(Label7.add(at.numbers, new QLabel(page)), row, 3);
            auto* bar = ProgressBar1.add(at.bar, new QProgressBar(page));
            bar->setTextVisible(false);
            bar->setRange(0, 1000);
            // The texts come first; the bars share what is left.
            bar->setMinimumWidth(60);
            bar->setMaximumWidth(320);
            grid->addWidget(bar, row, 4);
            ++row;
        }
    }
    for (int col = 1; col <= 3; ++col) grid->setColumnStretch(col, 1);
    Check1 = new QCheckBox(MiddleOrdinateCaption(), page);
    grid->addWidget(Check1, row++, 0, 1, 5);
    connect(Check1, &QCheckBox::clicked, this, [this] { CompareFormulae(); });
    auto* buttons = new QWidget(page);
    auto* bl = new QHBoxLayout(buttons);
    bl->setContentsMargins(0, 0, 0, 0);
    bl->addWidget(Command.add(0, new QPushButton(QStringLiteral("Return"), buttons)));
    bl->addWidget(Command.add(9, new QPushButton(QStringLiteral("Range - Monte Carlo"), buttons)));
    bl->addStretch();
    grid->addWidget(buttons, row, 0, 1, 5);
}

// ---- Inputs ------------------------------------------------------------------------------------

void frmTDCam::inputChanged(int index, const QString& text, double value) {
    if (index >= FirstLimitInput && index <= LastLimitInput && text.isEmpty()) {
        // A cleared cell is blank, not 0, so it stays empty at the next re-display.
        FdaLimits[size_t(index - FirstLimitInput)] = BlankMarker;
        ApplyInputChange();
        return;
    }
    ManeuverWindow::inputChanged(index, text, value);
    if (text != QStringLiteral("0") || (index != DistanceXInput && index != SpeedInput)) return;
    // Typing 0 into Distance (X) hands over to the speed, and back.
    const int other = index == DistanceXInput ? SpeedInput : DistanceXInput;
    InputValues[size_t(index)] = 0;
    Label(index)->setCaption(QString());
    Label(index)->setEnabled(false);
    Label(other)->setEnabled(true);
    Label_Click(other);
}

void frmTDCam::ApplyInputChange() {
    if (!ctx().ComputeReady) return;
    MuEntered = Val(Label(MuInput)->caption()) != 0 ? 2 : 0;
    LateralEntered = Val(Label(LateralDistanceInput)->caption()) != 0 ? 2 : 0;
    ComputeBrakingVersusSteering();
}

void frmTDCam::ComputeBrakingVersusSteering() {
    ProgramContext& c = ctx();
    const Settings& s = c.settings;
    TurningInputs in{};
    for (int i = 0; i < InputCount; ++i) in[size_t(i)] = Label(i)->isBlank() ? 0 : InputValues[size_t(i)];
    const bool xGiven = in[DistanceXInput] != 0;
    const int edited = editLabelIndex();
    if (xGiven && (edited == DistanceXInput || edited == SpeedInput)) {
        const bool ready = c.ComputeReady;
        c.ComputeReady = false;
        Label(SpeedInput)->setCaption(QString());
        c.ComputeReady = ready;
    }
    if (!xGiven) InputValues[SpeedInput] = in[SpeedInput];

    // Which of the two gives the approach: the menu follows it.
    if (xGiven || in[SpeedInput] != 0) {
        DistanceXEntered = xGiven ? 1 : 0;
        Frame3->setVisible(!xGiven);
        Frame4->setVisible(!xGiven);
        Label(SpeedInput)->setEnabled(!xGiven);
        for (int i : {11, 12}) Label(i)->setEnabled(!xGiven);
        Label2(2)->setEnabled(!xGiven);
        for (int i : {13, 14}) Label(i)->setEnabled(xGiven);
        Label2(3)->setEnabled(xGiven);
    }

    results = cam::ComputeBrakingVersusSteering(in, s.Gravity);
    // The speed of the arc through Distance (X); none when that arc cannot be formed.
    if (xGiven) in[SpeedInput] = InputValues[SpeedInput] = results.speed.value_or(0);
    computedInputs = in;
    InputValues[10] = results.levelFactor;
    InputValues[11] = results.dragFactor;
    InputValues[13] = results.turnBrakeFactor;

    showOutputs();
    showResultPanels();
    warnOnFriction();
}

void frmTDCam::showOutputs() {
    const Settings& s = ctx().settings;
    const TurningInputs& in = computedInputs;
    const TurningResults& r = results;
    if (!r.gatePassed) {
        for (int i = 1; i <= 16; ++i) Dataout(i)->clear();
        return;
    }
    const auto number = [&s](double v) { return std::isfinite(v) ? TrimmedNumberText(v, s) : QString(); };
    const auto length = [&s](double v) { return FmtLengthFt(v, s).text; };
    const auto seconds = [&s](double v) { return Seconds(v, s); };
    const std::optional<double> V = r.speed;
    const double Tr = in[ReactionTimeInput];
    Dataout(1)->setText(number(in[MuInput]));
    Dataout(2)->setText(number(in[TestGradeInput]));
    Dataout(3)->setText(number(r.levelFactor));
    Dataout(4)->setText(number(in[SceneGradeInput]));
    Dataout(5)->setText(number(in[BrakingInTurnInput]));
    Dataout(6)->setText(number(r.dragFactor));
    Dataout(7)->setText(std::isfinite(r.dragFactor) ? FmtAccelPrimary(r.dragFactor, s).text : QString());
    Dataout(8)->setText(std::isfinite(r.dragFactor) ? FmtAccelSecondary(r.dragFactor, s).text : QString());
    Dataout(9)->setText(TextOf(V ? std::optional<double>(*V * Tr) : std::nullopt, length));
    Dataout(0)->setText(TextOf(r.stopDistance, length));
    Dataout(10)->setText(
        TextOf(V && r.stopDistance ? std::optional<double>(*V * Tr + *r.stopDistance) : std::nullopt, length));
    Dataout(11)->setText(seconds(Tr));
    Dataout(17)->setText(TextOf(r.stopTime, seconds));
    Dataout(12)->setText(TextOf(r.stopTime ? std::optional<double>(*r.stopTime + Tr) : std::nullopt, seconds));
    Dataout(13)->setText(TextOf(V, [&s](double v) { return FmtSpeedPrimary(v, s).text; }));
    Dataout(14)->setText(TextOf(V, [&s](double v) { return FmtSpeedSecondary(v, s).text; }));
    Dataout(15)->setText(number(in[LateralAccelInput]));
    const Shown L = FmtLengthFt(in[LateralDistanceInput], s);
    Dataout(16)->setText(L.text);
    LateralDistanceText = TrimmedNumberText(L.display, s);
}

void frmTDCam::showResultPanels() {
    const Settings& s = ctx().settings;
    const TurningResults& r = results;
    const bool inputView = !Frame(1)->isHidden();
    if (!r.gatePassed) {
        Frame(3)->setVisible(false);
        return;
    }
    Frame(3)->setVisible(r.maneuverResultsValid && inputView);
    Frame(3)->setEnabled(r.maneuverResultsValid);
    if (!r.maneuverResultsValid) return;

    const double reaction = r.reactionDistance;
    const auto length = [&s](double v) { return FmtLengthFt(v, s).text; };
    const auto plusReaction = [&](const std::optional<double>& v) {
        return TextOf(v ? std::optional<double>(*v + reaction) : std::nullopt, length);
    };
    const auto seconds = [&s](double v) { return Seconds(v, s); };
    const auto primary = [&s](double v) { return FmtSpeedPrimary(v, s).text; };
    const auto secondary = [&s](double v) { return FmtSpeedSecondary(v, s).text; };
    const auto arc = [&](int base, const std::optional<double>& distanceX, const std::optional<double>& chord,
                         const std::optional<ArcManeuver>& m, const std::optional<CriticalTurnaway>& critical) {
        Labela(base)->setText(plusReaction(distanceX));
        Labela(base + 1)->setText(plusReaction(chord));
        Labela(base + 2)->setText(m ? FmtDegrees(m->angle, s).text : QString());
        Labela(base + 3)->setText(TextOf(r.turnRadius, length));
        Labela(base + 4)->setText(m ? length(m->arcLength) : QString());
        Labela(base + 5)->setText(m ? TextOf(m->time, seconds) : QString());
        Labela(base + 6)->setText(critical ? TextOf(critical->distance, length) : QString());
        Labela(base + 7)->setText(critical ? TextOf(critical->time, seconds) : QString());
        Labela(base + 8)->setText(critical ? primary(critical->speed) : QString());
        Labela(base + 9)->setText(critical ? secondary(critical->speed) : QString());
    };
    arc(21, r.turnDistanceX, r.turnHypotenuse, r.turn, r.criticalTurn);
    arc(31, r.laneChangeDistanceX, r.laneChangeHypotenuse, r.laneChange, r.criticalLaneChange);
    const QString L = FmtLengthFt(computedInputs[LateralDistanceInput], s).text.trimmed();
    Frame2(2)->setTitle(QStringLiteral("Turn: (") + L + QStringLiteral(")"));
    Frame2(3)->setTitle(QStringLiteral("Lane Change: (") + L + QStringLiteral(")"));
    // Empty where the stop distance reaches beyond the arc: no lateral reach to show.
    Labela(9)->setText(TextOf(r.maxLateralTurn, length));
    Labela(2)->setText(TextOf(r.maxLateralLaneChange, length));

    for (int f : {4, 5}) Frame2(f)->setVisible(r.brakingInTurn);
    if (!r.brakingInTurn) return;
    const auto braked = [&](int k, const std::optional<BrakedManeuver>& b) {
        Labela(k)->setText(b ? length(b->distance) : QString());
        Labela(3 + k)->setText(b ? seconds(b->time) : QString());
        Labela(5 + 2 * k)->setText(b ? primary(b->endSpeed) : QString());
        Labela(6 + 2 * k)->setText(b ? secondary(b->endSpeed) : QString());
    };
    braked(0, r.brakedTurn);
    braked(1, r.brakedLaneChange);
}

void frmTDCam::warnOnFriction() {
    // On the message line while the condition holds, after the results are on show: a
    // message box here would take the next keystroke of the number being typed.
    const bool exceeded = results.gatePassed && results.frictionExceeded;
    if (exceeded && !frictionExceeded_) ++frictionWarnings;
    frictionExceeded_ = exceeded;
    MessageLine->setText(exceeded ? QStringLiteral("Total friction required exceeds the available friction.")
                                  : QString());
}

void frmTDCam::SetInputCaptions() { Label(MuInput)->setToolTip(QStringLiteral("Deceleration Factor")); }

// ---- Views ---------------------------------------------------------------------------------------

void frmTDCam::ShowInputView() {
    // Leaving the picture ends its run, paused or not.
    if (graph_) graph_->stop();
    ManeuverWindow::ShowInputView();
    showResultPanels();
}

void frmTDCam::HideAllFrames() {
    ManeuverWindow::HideAllFrames();
    for (int f : {0, 5, 6}) Frame(f)->hide();
}

void frmTDCam::CloseGraph() {
    ShowInputView();
    Label_Click(1);
    ComputeBrakingVersusSteering();
}

void frmTDCam::Picture1_MouseDown(int button, int, double x, double y) {
    FreehandDown(button, x, y);
    if (button == 1) return;
    if (button == 2)
        graph_->pauseOrReplay();
    else
        CloseGraph();
}

void frmTDCam::Picture1_MouseMove(int button, int, double x, double y) { graph_->mouseMove(button, x, y); }

bool frmTDCam::Form_KeyDown(int keyCode, int shift) {
    if (keyCode == key::Control) CursorMode = 1 - CursorMode;
    return ManeuverWindow::Form_KeyDown(keyCode, shift);
}

void frmTDCam::Option1_Click(int index) {
    if (index == 0 || index == 1) ManeuverType = index;
}

void frmTDCam::Option2_Click(int index) {
    if (index < 1 || index > AuthorCount) return;
    AuthorFormula = index;
    CycleOption2 = index;
}

// ---- Comparison ----------------------------------------------------------------------------------

void frmTDCam::CompareFormulae() {
    const Settings& s = ctx().settings;
    comparison = cam::CompareFormulae(computedInputs, results, Check1->isChecked(), s);
    if (!comparison) {
        // Nothing to compare (no lateral acceleration, no speed, a radius short of the
        // lateral distance): back to the inputs.
        Command_Click(0);
        return;
    }
    const FormulaComparison& k = *comparison;
    Frame(0)->setTitle(k.caption);
    InputValues[LateralAccelInput] = computedInputs[LateralAccelInput] = k.lateralAccelShown;
    for (const ComparisonRow& row : k.rows) {
        Label8(row.formulaLabel)->setText(row.formula);
        Label9(row.numbersLabel)->setText(row.withNumbers);
        Label7(row.numbersLabel)->setText(row.distanceText);
        ProgressBar1(row.bar)->setValue(int(std::lround(row.distance / k.largest * 1000)));
    }
    for (int a = 0; a < AuthorCount; ++a) ComparisonDistances[size_t(a + 1)] = k.turnDistancesShown[size_t(a)];
}

bool frmTDCam::RangeHandOver() {
    if (!comparison) return false;
    std::array<double, 6> shown{};
    for (int a = 0; a < AuthorCount; ++a) shown[size_t(a)] = ComparisonDistances[size_t(a + 1)];
    const HandOverResult r = rmc::HandOverRange(RangeHandOverFileName(), TurnawayRangeHandOver(shown));
    if (!r.message.isEmpty()) {
        ProgramContext& c = ctx();
        if (c.prompter) c.prompter->message({c.ProgramTitle, r.message, MsgIcon::Error, MsgButtons::Ok, 0});
    }
    return r.message.isEmpty();
}

// ---- Finite-difference menu ----------------------------------------------------------------------

void frmTDCam::setCell(int index, std::optional<double> value) {
    FdaLimits[size_t(index - FirstLimitInput)] = value.value_or(BlankMarker);
    const Settings& s = ctx().settings;
    const InputField* f = inputField(index);
    Label(index)->setCaption(value ? NumberText(ShownInUnit(f ? f->unit : InputUnit::None, *value, s)).trimmed()
                                   : QString());
}

void frmTDCam::ClearTable() {
    if (TextS) TextS->hide();
    for (int i = FirstLimitInput; i <= LastLimitInput; ++i) setCell(i, std::nullopt);
}

void frmTDCam::AutoFill() {
    if (TextS) TextS->hide();
    const Settings& s = ctx().settings;
    const Tolerances t =
        ReadTolerances(Label(RangePercentInput)->caption(), QString(), ToleranceReading::AutoFill, RangeLimits);
    if (t.rangeCaption) Label(RangePercentInput)->setCaption(*t.rangeCaption);
    FdaLimits[8] = t.TolStep * 100;
    for (const LimitRow& r : LimitRows) {
        const double nominal = InputValues[size_t(r.input)];
        const AutoFillCells cells = AutoFillRow(ShownInUnit(r.unit, nominal, s), nominal, t, s);
        // The cut values as plain number texts ("79.2", ".45"); a cell whose value
        // leaves the range of numbers stays blank.
        const auto fill = [&](int cell, const QString& text, double internal) {
            const double shown = Val(text);
            if (!std::isfinite(shown) || !std::isfinite(internal)) return setCell(cell, std::nullopt);
            Label(cell)->setCaption(NumberText(shown).trimmed());
            FdaLimits[size_t(cell - FirstLimitInput)] = internal;
        };
        fill(r.minCell, cells.minimumText, cells.minimum);
        fill(r.maxCell, cells.maximumText, cells.maximum);
    }
}

bool frmTDCam::limitsMatchAutoFill(double tolStep) const {
    const Settings& s = ctx().settings;
    Tolerances t;
    t.TolStep = tolStep;
    for (const LimitRow& r : LimitRows) {
        const double nominal = InputValues[size_t(r.input)];
        if (!CellsMatchAutoFill(Label(r.minCell)->caption(), Label(r.maxCell)->caption(), QString(),
                                AutoFillRow(ShownInUnit(r.unit, nominal, s), nominal, t, s), false))
            return false;
    }
    return true;
}

void frmTDCam::RunFiniteDifferenceReport() {
    CommandTA(0)->show();
    FiniteDiffShown = true;
    const Tolerances t =
        ReadTolerances(Label(RangePercentInput)->caption(), QString(), ToleranceReading::LeadingNumber, RangeLimits);
    if (t.rangeCaption) Label(RangePercentInput)->setCaption(*t.rangeCaption);
    if (AskAutoFillMismatch(!limitsMatchAutoFill(t.TolStep), t, false) && ConfirmAutoFillMismatch() != answer::Yes) {
        // Back to the menu, whichever page asked.
        Frame(6)->hide();
        Frame(5)->show();
        return;
    }
    HideAllFrames();
    Frame(6)->show();
    if (TextS) TextS->hide();
    BuildFiniteDifferenceReport();
}

void frmTDCam::BuildFiniteDifferenceReport() {
    const Settings& s = ctx().settings;
    ControlArray<QLabel>* cells[7] = {&TDA0, &TDA1, &TDA2, &TDA3, &TDA4, &TDA5, &TDA6};
    for (ControlArray<QLabel>* column : cells)
        for (int i : column->indices()) (*column)(i)->clear();

    TDA0(0)->setText(QStringLiteral("Finite Difference Analysis"));
    TDA1(0)->setText(QString(16, QLatin1Char(' ')) + QStringLiteral("Variable"));
    TDA6(0)->setText(QStringLiteral("Nominal"));
    TDA2(0)->setText(QStringLiteral("Value"));
    TDA3(0)->setText(QStringLiteral("Distance"));
    TDA4(0)->setText(QStringLiteral("Difference"));
    TDA5(0)->setText(QStringLiteral("Difference^2"));
    TDA6(11)->setText(QStringLiteral("Average Squares:"));
    TDA4(13)->setText(QStringLiteral("Sum of Squares:"));
    TDA4(15)->setText(QStringLiteral("Square Root:"));

    UncertaintyChoice choice;
    choice.distanceXEntered = DistanceXEntered != 0;
    choice.laneChange = ManeuverType >= 1;
    choice.author = Author(std::clamp(AuthorFormula, 1, AuthorCount) - 1);
    UncertaintyLimits limits;
    for (int k = 0; k < UncertaintyInputCount; ++k) {
        limits.minimum[size_t(k)] = Label(LimitRows[k].minCell)->caption();
        limits.maximum[size_t(k)] = Label(LimitRows[k].maxCell)->caption();
    }
    TurningInputs values{};
    for (int i = 0; i < InputCount; ++i) values[size_t(i)] = InputValues[size_t(i)];
    report = RunTurningUncertainty(values, choice, limits, s);

    // Results, differences and squares are in the result's unit: shown with its label,
    // never converted again.
    const QString unit = UnitLabel(choice.distanceXEntered ? FmtSpeedPrimary(0, s) : FmtLengthFt(0, s));
    const auto shown = [&](double v) { return std::isfinite(v) ? ShowValue(v, s, unit).text : QString(); };
    TDA0(1)->setText(UncertaintyManeuverCaption(choice));
    for (int k = 0; k < UncertaintyInputCount; ++k) {
        const QString name = UncertaintyInputName(UncertaintyInput(k));
        TDA1(HighRow[k])->setText(QStringLiteral("High") + QString(9, QLatin1Char(' ')) + name);
        TDA1(LowRow[k])->setText(QStringLiteral("Low") + QString(10, QLatin1Char(' ')) + name);
        const QString nominal = Label(LimitRows[k].input)->caption();
        TDA6(HighRow[k])->setText(nominal);
        TDA6(LowRow[k])->setText(nominal);
        if (!report.nominalSolved) continue;
        for (bool high : {true, false}) {
            const FdRow* row = report.row(k, high);
            if (!row) continue;
            const int at = high ? HighRow[k] : LowRow[k];
            TDA2(at)->setText(row->valueText);
            if (row->status == FdRowStatus::Failed) {
                // Nothing of a failed evaluation is shown or added.
                TDA3(at)->setText(FdFailedText());
                continue;
            }
            TDA3(at)->setText(shown(row->result));
            TDA4(at)->setText(shown(row->difference));
            TDA5(at)->setText(shown(row->square));
        }
        if (size_t(k) < report.inputs.size()) TDA2(11 + k)->setText(shown(report.inputs[size_t(k)].average));
    }
    TDA0(3)->setText(UncertaintyAuthorLine(choice));
    TDA0(5)->setText(QStringLiteral("Uncertainty (+/-) ="));
    if (!report.nominalSolved) {
        TDA0(4)->setText(FdFailedText());
        TDA0(6)->setText(FdFailedText());
        return;
    }
    TDA5(13)->setText(shown(report.sum));
    TDA5(15)->setText(shown(report.uncertainty));
    TDA0(4)->setText(shown(report.nominal));
    TDA0(6)->setText(shown(report.uncertainty));
}

void frmTDCam::CommandTA_Click(int index) {
    if (index != 0) return;
    const int next = NextCycleOption(CycleOption2 <= 0 ? 1 : CycleOption2, AuthorCount, [](int) { return true; });
    if (next < 1) return;
    Option2(next)->setChecked(true);
    Option2_Click(next);
    Command_Click(7);
}

// ---- Graph ---------------------------------------------------------------------------------------

void frmTDCam::AnimateManeuverGraph() {
    if (!TurningGraphProvider::Drawable(computedInputs, results)) {
        // No speed or no stop: nothing to play.
        QApplication::beep();
        Label_Click(1);
        return;
    }
    CoverWithPicture();
    graph_->start(std::make_shared<TurningGraphProvider>(computedInputs, results, ctx().settings.Gravity), &CursorMode);
}

// ---- Commands ------------------------------------------------------------------------------------

void frmTDCam::Command_Click(int index) {
    // The range hand-over leaves the comparison on show behind the range window.
    if (index != 9) ShowInputView();
    switch (index) {
        case 0:
            Frame(0)->hide();
            ComputeBrakingVersusSteering();
            Label_Click(1);
            break;
        case 1:
            for (int f = 1; f <= 5; ++f) Frame(f)->hide();
            if (TextS) TextS->hide();
            Frame(0)->show();
            CompareFormulae();
            break;
        case 2:
            openCaseCommand();
            break;
        case 3:
            saveCaseCommand();
            break;
        case 4:
            AnimateManeuverGraph();
            break;
        case 5:
            Frame(5)->show();
            break;
        case 6:
            Frame(5)->hide();
            Label_Click(1);
            break;
        case 7:
            RunFiniteDifferenceReport();
            break;
        case 8:
            Frame(5)->show();
            Frame(6)->hide();
            break;
        case 9:
            RangeHandOver();
            break;
        case 10:
            ClearTable();
            break;
        case 11:
            AutoFill();
            break;
        default:
            break;
    }
}

// ---- Life cycle ----------------------------------------------------------------------------------

void frmTDCam::Form_Resize() {
    for (int f : {0, 5, 6}) Frame(f)->hide();
    ManeuverWindow::Form_Resize();
}

// ---- Case file -----------------------------------------------------------------------------------

void frmTDCam::readCase(CaseReader& reader) {
    const CamRead read = ReadCamFile(reader);
    // A marker this window does not write changes nothing.
    if (!read.accepted) return;
    const Settings& s = ctx().settings;
    for (int i = 0; i < InputCount; ++i) {
        const std::optional<double>& v = read.values[size_t(i)];
        const InputField* f = inputField(i);
        InputValues[size_t(i)] = v.value_or(0);
        Label(i)->setCaption(v && f ? NumberText(ShownInUnit(f->unit, *v, s)).trimmed() : QString());
    }
    Label(DistanceXInput)->setEnabled(true);
    if (!read.limitsRead) return;
    for (int i = FirstLimitInput; i <= LastLimitInput; ++i) setCell(i, read.values[size_t(i)]);
    const double range = read.values[RangeInput].value_or(5);
    FdaLimits[8] = range;
    Label(RangePercentInput)->setCaption(NumberText(range).trimmed());
}

void frmTDCam::writeCase(CaseWriter& writer) {
    CamCase c{};
    for (int i = 0; i < InputCount; ++i)
        if (!Label(i)->isBlank()) c[size_t(i)] = InputValues[size_t(i)];
    for (int i = FirstLimitInput; i <= RangePercentInput; ++i) {
        const double v = FdaLimits[size_t(i - FirstLimitInput)];
        if (!Label(i)->isBlank() && !IsBlankMarker(v)) c[size_t(i)] = v;
    }
    WriteCamFile(writer, c);
}

void frmTDCam::caseLoaded() {
    showInputsInUnits();
    ManeuverWindow::caseLoaded();
}

// ---- Views for the layout check ------------------------------------------------------------------

std::vector<FormView> frmTDCam::layoutViews() {
    const auto start = [this] {
        refresh();
        Command_Click(6);
    };
    const auto withCase = [this, start] {
        start();
        const std::pair<int, const char*> typed[] = {{4, "73.3333"}, {1, ".7"}, {2, "0"},  {3, "0"},
                                                     {5, "1.5"},     {6, ".5"}, {7, "12"}, {8, "20"}};
        for (const auto& [i, text] : typed) enterInput(i, QString::fromLatin1(text));
        Label_Click(1);
    };
    return {
        {QStringLiteral("inputs, empty"), start},
        {QStringLiteral("inputs and results"), withCase},
        {QStringLiteral("formula comparison"),
         [this, withCase] {
             withCase();
             Command_Click(1);
         }},
        {QStringLiteral("finite-difference menu"),
         [this] {
             Command_Click(0);
             Command_Click(5);
             Command_Click(11);
         }},
        {QStringLiteral("finite-difference report"), [this] { Command_Click(7); }},
        {QStringLiteral("path graph"),
         [this] {
             Command_Click(8);
             Command_Click(4);
         }},
    };
}

ModuleInfo frmTDCam::moduleInfo() {
    ModuleInfo m;
    m.tag = QStringLiteral("CAM");
    m.extensions = {QStringLiteral("cam")};
    m.title = QStringLiteral("Turning Maneuvers");
    m.formName = QStringLiteral("frmTDCam");
    m.menu = {QStringLiteral("mnuMOTimeCAM"), QStringLiteral("Turning Maneuvers"), QStringLiteral("mnuMOTDCAM"),
              QStringLiteral("CAM (%1) - Turning Maneuvers")};
    m.openFilters = {QStringLiteral("Collision Avoidance-Turning (*.cam) files")};
    m.dialogTitle = QStringLiteral("Collision Avoidance (Turn) File");
    m.dialogFilter = QStringLiteral("Collision Avoidance (*.cam) files|*.cam");
    m.helpPdf = QStringLiteral("mocam.pdf");
    m.helpAnchor = QStringLiteral("#Module13");
    return m;
}

}  // namespace molvane::cam
