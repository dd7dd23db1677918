/*
 * Builds the yellow-signal window and keeps its result labels in step with the typed case. The
 * input fields are bound to the addresses of the values in Case, so solve() can turn Case into
 * Result and Result into label texts without asking the fields. The labels have to exist before
 * the first computation: the constructor builds them and Form_Load computes. Results and reference
 * studies share the right-hand column, and ResultsShown holds which of the two is up. Case files
 * are read into and written from the same Case.
 */
#include "driver_response/yellow_signal/yellow_signal_window.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QVBoxLayout>

#include "core/case_file.h"
#include "core/module_registry.h"
#include "core/settings.h"
#include "core/units.h"
#include "driver_response/yellow_signal/yellow_signal_file.h"
#include "forms/form_builder.h"
#include "forms/module_window.h"
#include "forms/number_pad.h"

namespace molvane::ysr {

namespace {

// The label is made without a parent: adding it to a layout that is already installed on a group
// box makes that box its parent and owner. A grid not yet set on a widget would leave the label
// without one until it is.
QLabel* YsrCell(QGridLayout* g, int row, int col, const QString& text = {}) {
    auto* l = new QLabel(text);
    g->addWidget(l, row, col);
    return l;
}

}  // namespace

// The inputs start at 0 rather than blank, and the loop skips element 0, which holds no input. A
// speed of 0 yields no results, so the window opens with empty result labels. build() has to come
// before nameByIndex, since it is what fills Label4.
frmYSR::frmYSR(QWidget* parent) : Duver3Form(parent) {
    for (int n = InitialSpeed; n <= LastInput; ++n) Case.in(n) = 0.0;
    build();
    nameByIndex(Label4, QStringLiteral("Label4"));
    setCaption(QStringLiteral("Yellow Signal Response"));
    ApplyModuleInfo(*this, moduleInfo());
}

void frmYSR::build() {
    const auto [root, left, right] = TwoColumns(this);
    auto* inputs =
        Frame.add(InputPanel, new QGroupBox(QStringLiteral("DUVER3 - Yellow Signal Response - Inputs"), this));
    auto* v = new QVBoxLayout(inputs);
    auto* rows = new QWidget(inputs);
    GridBuilder g(rows);
    g.input(Label, Description, QStringLiteral("Case"), {}, QStringLiteral("Case Name"));
    bindings().bindText(Description, &Case.description);
    g.text(QStringLiteral("Primary Vehicle"));
    // Adds one bound input row. keptPerTyped is the factor from the typed number to the kept one:
    // a grade typed as 0.05 is kept as 0.05 * 100 = 5 percent, and an adjustment typed as 250 is
    // kept as 250 * 0.001 = 0.25 s. The row is returned so that a caller can write its own unit
    // text where the unit is None.
    const auto input = [this, &g](int n, InputUnit unit, const char* caption, const char* tip,
                                  double keptPerTyped = 1) {
        // The field keeps a pointer into Case.inputs. The array is a member of fixed size, so the
        // address holds for the life of the window; a container that can move its elements would
        // break the binding.
        InputField f{n, unit, &Case.in(n)};
        f.conversion.keptPerTyped = keptPerTyped;
        InputRow r = bindings().addInput(g, f, QString::fromLatin1(caption), QString::fromLatin1(tip));
        r.caption->setToolTip(QString::fromLatin1(tip));
        return r;
    };
    // The ranges in these tips are words for the user; no limit is handed over with the field.
    input(InitialSpeed, InputUnit::Speed, "Initial Speed", "Range: 36 f/s to 100 f/s");
    // The grade is a rise over a run: its unit says so, so that 5 is not read as 5 %.
    input(Grade, InputUnit::None, "Grade", "Tangent of Angle - Range (+/-.12)", PercentPerTangent)
        .unit->setText(QStringLiteral("Scene ") + LblRiseOverRun());
    input(StopLineDistance, InputUnit::Length, "Distance to Stop Line (Y)",
          "Distance to Stop Line when traffic signal changes to Yellow - Range: 100' - 400'");
    input(Width, InputUnit::Length, "Width (Longitudinal)", "Stop line to far edge of intersection - Range: 18' - 80'");
    // A negative adjustment shortens the response time: -400 typed is kept as -0.4 s.
    input(Adjustment, InputUnit::None, "Adjustments", "+250 for Air Brakes | ~ - 400 for foot over Brake", SecondsPerMs)
        .unit->setText(QStringLiteral("milliseconds"));
    input(SightLineInput, InputUnit::Length, "Sight Line",
          "The furthest distance a driver can see the traffic signal from eye height");
    v->addWidget(rows);
    precisionRow(v, Option0);
    v->addStretch(1);
    left->addWidget(inputs);

    // The results lie over the studies; "Studies" hides them.
    Frame1 = new QGroupBox(QStringLiteral("Results"), this);
    auto* rg = new QGridLayout(Frame1);
    // The equation takes the distance in feet and the speed in ft/s. With 200 ft and 44 ft/s it
    // gives 0.507 - 0.712*2 + 0.423*200/44 + 0.091*4, about 1.37 s before any adjustment.
    Label3.add(DrtCaption, YsrCell(rg, 0, 0, QStringLiteral("Estimated DRT Equation")))
        ->setToolTip(
            QStringLiteral("DRT = 0.507-(0.712*(DISTANCE/100))+(0.423*DISTANCE/SPEED(f/s))+(0.091*(DISTANCE/100)^2)"));
    Label4.add(DrtMsOutput, YsrCell(rg, 0, 1));
    Label4.add(DrtOutput, YsrCell(rg, 0, 2));
    YsrCell(rg, 1, 0, QStringLiteral("Uncertainty (+/-)"));
    // A fixed text: the uncertainty does not depend on the case, so the label is in no control
    // array and solve() leaves it alone.
    YsrCell(rg, 1, 1, QStringLiteral("0.30 Seconds"));
    YsrCell(rg, 2, 0, QStringLiteral("Data to Impact"));
    YsrCell(rg, 2, 1, QStringLiteral("Distance"));
    YsrCell(rg, 2, 2, QStringLiteral("Time"));
    // One entry for each remaining result row: its caption index, then the outputs of the middle
    // and right columns. Output numbers start at 1, which leaves 0 free to mean no right-hand
    // label, as for the probability, which has no time.
    const struct {
        int caption, left, right;
        const char* text;
    } rows2[] = {
        {SightLineCaption, SightLineOutput, SightLineTimeOutput, "Sight Line"},
        {DecelerationCaption, DecelerationOutput, DecelerationRateOutput, "Average Deceleration"},
        {ProbabilityCaption, ProbabilityOutput, 0, "Probability of Stopping"},
        {ConstantSpeedCaption, ConstantSpeedDistanceOutput, ConstantSpeedTimeOutput, "Stop Line (Constant Speed)"},
        {DeceleratingCaption, DeceleratingDistanceOutput, DeceleratingTimeOutput, "Stop Line (Decelerating)"}};
    // Rows 0 to 2 hold the response time, its uncertainty and the column headings.
    int r = 3;
    for (const auto& row : rows2) {
        Label3.add(row.caption, YsrCell(rg, r, 0, QString::fromLatin1(row.text)));
        Label4.add(row.left, YsrCell(rg, r, 1));
        if (row.right) Label4.add(row.right, YsrCell(rg, r, 2));
        ++r;
    }
    Label3(DecelerationCaption)
        ->setToolTip(QStringLiteral(
            "Average Deceleration =13.365+(0.176*((SPEED/10)^2))-(2.933*DISTANCE/100)+(0.085*GRADE)-(1.11*DISTANCE/"
            "SPEED)+(0.044*SPEED*E14)"));
    Label3(ProbabilityCaption)->setToolTip(QString::fromLatin1(ProbabilityFormula));
    // After the loop r is 8, the first row without labels. Giving it the stretch lets it take the
    // spare height, so the rows above stay together at the top.
    rg->setRowStretch(r, 1);

    Frame4 = new QGroupBox(QStringLiteral("Studies"), this);
    auto* sv = new QVBoxLayout(Frame4);
    // The rows appear in the order of this array, while index is only the label's number in
    // Label5. The numbers run out of order, so sorting the entries by index would rearrange the
    // panel.
    const struct {
        int index;
        const char* text;
        const char* value;
    } studies[] = {
        {1,
         "Roziz, Revivi, & Vuridive (1985). Timing traffic signal change intervals based on driver behavior, TRB "
         "Research Record 1027. 20-30.",
         ""},
        {2, "Deceleration", ""},
        {8,
         "Roziz, Revivi, & Vuridive (1985).  (median = 9.2 f/s/s  -  grade influences deceleration at a rate of "
         "0.075 f/s/s per degree (+/-)",
         "9.5 f/s/s  (0.295 gs)"},
        {4, "Redovid & Vovuvaz (1983)", "11.6 f/s/s  (0.36 gs +/-)"},
        {5, "Rerudivo, 1977, Annual Meeting of the TRB, Jan. 1977", "9.7 f/s/s  (0.30 gs)"},
        {6,
         "Vovovivu, Ruvor & Vevador, 1980, ITE Journal Nov. 1980. pp. 22-29.\nAND\nDadarerev & Vuridive Public "
         "Works, Sept. 1981. pp. 110-113.",
         "10.0 f/s/s  (0.31 gs)"},
        {7, "Response Time", ""},
        {9, "Roziz, Revivi, & Vuridive (1985).     (median = 1.1 s.)", "1.3 s    SD = 0.70"},
        {3,
         "Rezar, D., Divado, R., Vurazezaz, A. (1960). The problem of the amber signal in traffic flow, Traffic "
         "Engineering, 7, 19-26, 55.",
         "1.2 s    SD = 0.30"},
        {0,
         "Zuv, P. K., & Vodi, Y. D. (2001). Modeling of driver perception-response times at signalized junctions, "
         "CSE Research Bulletin No. 14",
         "0.8 s    SD = 0.25"},
    };
    for (const auto& st : studies) {
        auto* row = new QWidget(Frame4);
        auto* h = new QHBoxLayout(row);
        h->setContentsMargins(0, 0, 0, 0);
        auto* l = Label5.add(st.index, new QLabel(QString::fromLatin1(st.text), row));
        l->setWordWrap(true);
        h->addWidget(l, 1);
        // A row with an empty value text gets no second label, and its text then has the full
        // width.
        if (*st.value) h->addWidget(new QLabel(QString::fromLatin1(st.value), row));
        sv->addWidget(row);
    }
    sv->addStretch(1);
    right->addWidget(Frame1, 1);
    right->addWidget(Frame4, 1);
    // Has to agree with the initial ResultsShown of 1, or the first use of the "Studies" button
    // would toggle from the wrong state.
    Frame4->hide();

    Frame3 = new QGroupBox(this);
    auto* bar = new QGridLayout(Frame3);
    // The position in this list sets the column and the constant sets the number a click reports,
    // so buttons can be reordered here without touching the click handling.
    const std::pair<int, const char*> buttons[] = {{ResourcesCommand, "Help/Resources"},
                                                   {StudiesCommand, "Studies"},
                                                   {OpenCommand, "Open .YSR File"},
                                                   {SaveCommand, "Save .YSR File"}};
    int col = 0;
    for (const auto& [i, caption] : buttons)
        bar->addWidget(Command1.add(i, new QPushButton(QString::fromLatin1(caption), Frame3)), 0, col++);
    // The four buttons fill columns 0 to 3 and this check box column 4. That leaves col at 5, the
    // number of columns the pad's frame spans in the row below; a button added to the list widens
    // the span by itself.
    bar->addWidget(checkNP(), 0, col++);
    bar->addWidget(frameNP(), 1, 0, 1, col);
    right->addWidget(Frame3);
    Command1.onClick([this](int i) { Command1_Click(i); });
}

void frmYSR::Form_Load() {
    showPrecision(Option0);
    recompute();
}

void frmYSR::Form_Resize() { redisplay(); }

// Inputs outside the range are not solved: Result becomes a default YsrResult, whose status is
// NotEnoughInputs and whose notes are empty. The rest runs the same way in both cases, so results
// and notes of an earlier computation do not linger. One copy of the settings serves the
// computation and the texts, which keeps the two consistent.
SolveStatus frmYSR::solve() {
    const Settings s = shownSettings();
    const bool within = inputsWithinRange(Case.inputs);
    Result = within ? SolveYellowSignal(Case, s) : YsrResult{};
    bindings().noteFields(Result.notes);
    const auto texts = OutputTexts(Result, Case, s);
    // Output numbers start at 1, so element 0 of the texts is skipped. Empty texts are written
    // too, which is how old values get cleared.
    for (int i = DrtMsOutput; i <= OutputCount; ++i)
        if (QLabel* l = Label4(i)) l->setText(texts[size_t(i)]);
    return Result.status;
}

void frmYSR::Command1_Click(int index) { caseCommand(index); }

void frmYSR::studiesCommand() {
    // The studies lie under the results: hiding the results shows them.
    ResultsShown = ResultsShown ? 0 : 1;
    // The same flag picks the visible panel on each call, so ResultsShown must be flipped first.
    ShowResultPanels({{Frame1}, nullptr, nullptr, Frame4, Command1(StudiesCommand)}, ResultsShown == 1, false);
}

QString frmYSR::fileKind() const { return QString::fromLatin1(FileKind); }

// Reading writes straight into the values the fields are bound to; caseLoaded() then refreshes the
// window to show them.
void frmYSR::readCase(CaseReader& reader) { ReadYsrFile(reader, Case); }

void frmYSR::writeCase(CaseWriter& writer) { WriteYsrFile(writer, Case); }

// The second view needs a speed above 0 to have results: at 44 ft/s the 200 ft to the stop line
// take about 4.5 s and the 300 ft sight line about 6.8 s. The last view toggles the panels instead
// of setting them, so it relies on the results being up when it starts.
std::vector<FormView> frmYSR::layoutViews() {
    return {
        {QStringLiteral("inputs"), [this] { refresh(); }},
        {QStringLiteral("inputs and results"),
         [this] {
             enterInput(InitialSpeed, QStringLiteral("44"));
             enterInput(StopLineDistance, QStringLiteral("200"));
             enterInput(Width, QStringLiteral("60"));
             enterInput(SightLineInput, QStringLiteral("300"));
             Label_Click(InitialSpeed);
         }},
        {QStringLiteral("studies"), [this] { Command1_Click(StudiesCommand); }},
    };
}

// Static, so the module's description can be had without a window. The "%1" in the last menu text
// is the place for the window's number.
ModuleInfo frmYSR::moduleInfo() {
    ModuleInfo m;
    m.tag = QStringLiteral("YSR");
    m.extensions = {QStringLiteral("ysr")};
    m.title = QStringLiteral("Yellow Signal Response");
    m.formName = QStringLiteral("frmYSR");
    m.menu = {QStringLiteral("mnuYSR"), QStringLiteral("Yellow Signal Response"), QStringLiteral("mnuTSR"),
              QStringLiteral("YSR (%1) - Yellow Signal Response")};
    m.openFilters = {QStringLiteral("Yellow Signal Response (*.ysr) files")};
    m.dialogTitle = QStringLiteral("Yellow Signal Response");
    m.dialogFilter = QStringLiteral("Yellow Signal Response (*.YSR) files|*.YSR");
    m.helpPdf = QStringLiteral("d3ysr.pdf");
    m.helpAnchor = QStringLiteral("#Module63");
    return m;
}

}  // namespace molvane::ysr

#include "moc_yellow_signal_window.cpp"
