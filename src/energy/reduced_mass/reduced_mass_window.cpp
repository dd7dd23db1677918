/*
 * Builds the reduced mass window and shows on it what ComputeEnergies makes of the typed case.
 * build() ties the five inputs to the fields of Case, so what is typed or loaded from a file ends
 * up there. solve() passes Case on, keeps the answer in Result, and then either writes the texts
 * and bars from it or empties them and names the input at fault. impossibleInput() and showBars()
 * read Result as well, so they only make sense after a computation in the same solve. Labels and
 * bars are reached by index, and the indexes used in build() have to match those in solve() and
 * clearResults().
 */
#include "energy/reduced_mass/reduced_mass_window.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>
#include <iterator>

#include "core/current_settings.h"
#include "core/module_registry.h"
#include "core/shown_formats.h"
#include "core/units.h"
#include "energy/reduced_mass/reduced_mass_file.h"
#include "forms/form_builder.h"
#include "forms/kept_room.h"

namespace molvane::erm {

// solve() and clearResults() use the labels and bars without checking that they exist, so build()
// has to run here, before anything can ask for a solve. moduleInfo() can be passed to the base
// class because it is static and needs no member of the unfinished window.
frmERM::frmERM(QWidget* parent) : CalculatorWindow(moduleInfo(), parent) {
    setCaption(QStringLiteral("ERM - Energy-Reduced Mass"));
    setWalk({ClosingSpeed, Angle});
    setCommands({OpenCommand, SaveCommand, -1, -1, {}});
    build();
}

frmERM::~frmERM() = default;

void frmERM::build() {
    const auto [root, left, right] = TwoColumns(this);
    auto* top = new QHBoxLayout;
    GridBuilder in(Frame.add(InputPanel, new QGroupBox(QStringLiteral("Energy - Reduced Mass"), this)));
    // The field pointers lead into the Case member itself, so the inputs stay valid only as long
    // as Case keeps its place in this window.
    const struct {
        int i;
        Quantity* field;
        InputUnit unit;
        const char *caption, *captionTip, *valueTip;
    } inputs[] = {
        {ClosingSpeed, &Case.closing, InputUnit::Speed, "Velocity (C) ", "Closing Velocity (Vector)",
         "Closing Velocity Vector"},
        {SeparationSpeed, &Case.separation, InputUnit::Speed, "Velocity (S)", "Separation Velocity (Vector)",
         "Separation Velocity Vector"},
        {Weight1, &Case.weight1, InputUnit::Weight, "Weight (1)", "Weight of Unit 1 (Test Vehicle)",
         "Weight of Unit 1 (Test Vehicle)"},
        {Weight2, &Case.weight2, InputUnit::Weight, "Weight (2-B/I)", "Weight of Unit 2 (Barrier/Impactor)",
         "Weight of Unit 2 (Barrier/Impactor)"},
        {Angle, &Case.angle, InputUnit::None, "Angle (Theta)",
         "The angle between PDOF and a line perpendicular to the struck surface", "Angle of Intercept (PDOF)"},
    };
    for (const auto& r : inputs) {
        const InputRow row = bindings().addInput(in, {r.i, r.unit, r.field}, QString::fromLatin1(r.caption),
                                                 QString::fromLatin1(r.valueTip));
        // The caption and the value carry separate tips, so the caption's is set here by hand
        // after addInput() has taken the value's.
        row.caption->setToolTip(QString::fromLatin1(r.captionTip));
    }
    top->addWidget(Frame(InputPanel));

    GridBuilder conv(Frame.add(ConvertedPanel, new QGroupBox(QStringLiteral("Converted Input"), this)));
    const char* converted[][2] = {{"Velocity (C):", "Closure Velocity Vector"},
                                  {"Velocity (S):", "Separation Velocity Vector"},
                                  {"Mass 1:", "Mass of Unit 1"},
                                  {"Mass 2:", "Mass of Unit 2"},
                                  {"C. Factor", "Correction Factor (1 + Tan(Theta)^2"}};
    for (int i = 1; i <= 5; ++i) {
        conv.output(Dataout, i, QString::fromLatin1(converted[i - 1][0]));
        // output() has already moved the builder to the next row, so the caption just made sits in
        // row() - 1, column 0. The tip is set through the grid because no pointer to the caption
        // is kept here.
        if (QLayoutItem* item = conv.grid()->itemAtPosition(conv.row() - 1, 0))
            if (item->widget()) item->widget()->setToolTip(QString::fromLatin1(converted[i - 1][1]));
    }
    // The sample is wider than ordinary values such as " 100  lb/ft/sec^2", so the column does not
    // grow when results arrive.
    for (int i = 1; i <= 5; ++i) KeepColumnRoomFor(Dataout(i), QStringLiteral(" 99999.9999  lb/ft/sec^2"));
    top->addWidget(Frame(ConvertedPanel));
    left->addLayout(top);

    // The bar graphs, top to bottom: bar index, caption, its tip.
    auto* graphs = Frame.add(GraphsPanel, new QGroupBox(QStringLiteral("Graphs"), this));
    auto* bars = new QGridLayout(graphs);
    // The order here is the order on screen and is independent of the bar index: Speed2Bar is 8
    // but stands second. The caption numbers share Label3 with the formulae 0, 3, 6, 11 and 19
    // below, so a new one must avoid those too.
    const struct {
        int bar, caption;
        const char *text, *tip;
    } rows[] = {{Speed1Bar, 21, "CEES1", "Computed Speed If Unit 2 is Infinite  Mass, Non-Deforming Barrier"},
                {Speed2Bar, 20, "CEES2", "Computed Speed If Unit 1 is Infinite  Mass, Non-Deforming Barrier"},
                {ClosingBar, 15, "Vc", "Closing Velocity (Vector)"},
                {SeparationBar, 16, "Vs", "Separation Velocity (Vector)"},
                {Weight1Bar, 17, "W1", "Weight of Unit 1 (Test Vehicle)"},
                {Weight2Bar, 18, "W2", "Weight of Unit 2 (Barrier/Impactor)"},
                {EmaxBar, 12, "Emax", "Maximum Energy for Damage (Includes Rotation)"},
                {ErtmBar, 13, "Ertm", "Energy of Relative Translational Motion (Post-Impact)"},
                {EdmgBar, 14, "Edmg", "Energy for Damage (Includes Rotation)"}};
    int line = 0;
    for (const auto& r : rows) {
        QLabel* caption = Label3.add(r.caption, new QLabel(QString::fromLatin1(r.text), graphs));
        caption->setToolTip(QString::fromLatin1(r.tip));
        // The rows name each of the nine slots once. A slot left out would stay null, and
        // clearResults() and showBars() go through the bars without a check.
        ProgressBar1[size_t(r.bar)] = std::make_unique<energy::Bar>(graphs);
        bars->addWidget(caption, line, 0);
        bars->addWidget(ProgressBar1[size_t(r.bar)]->widget(), line, 1);
        ++line;
    }
    left->addWidget(graphs);
    left->addStretch();

    // The "Output" panel: headings, formulae in symbols, then each with its numbers and
    // its value. Fixed texts are Label2/Label3, results Label4.
    // The formulae stand on one line each and the lines with the numbers keep the room
    // of a large case: the panel is as wide from the start as with results, so the
    // window neither grows when they come nor keeps an empty band when wrapped lines
    // unwrap.
    GridBuilder out(Frame.add(OutputPanel, new QGroupBox(QStringLiteral("Output"), this)));
    // Returns the label so that a caller can register it under an index or give it a tip.
    const auto oneLine = [&](const QString& text) {
        QLabel* l = out.text(text);
        l->setWordWrap(false);
        return l;
    };
    const auto fixed = [&](int i, const char* text) { Label3.add(i, oneLine(QString::fromLatin1(text))); };
    oneLine(QStringLiteral("Maximum Energy for Damage (Includes Rotation):"));
    fixed(0, "Emax =   0.5 * M1 * M2 * Vclosure^2 / (M1 + M2)");
    // In Label4 the even indexes 0, 2 and 4 take the formula with its numbers, and 1, 3 and 5 the
    // value that follows from it.
    out.output(Label4, 0, QStringLiteral("Emax = "));
    out.output(Label4, 1, QStringLiteral("Emax:"));
    oneLine(QStringLiteral("Energy of Relative Translational Motion (Post-Impact): "));
    fixed(3, "Ertm =   0.5 * M1 * M2 * Vseparation^2 / (M1 + M2)");
    out.output(Label4, 2, QStringLiteral("Ertm = "));
    out.output(Label4, 3, QStringLiteral("Ertm:"));
    oneLine(QStringLiteral("Energy for Damage (Includes Rotation):"));
    fixed(6, "Edmg =   0.5*M1*M2*Vc^2/(M1+M2) - 0.5*M1*M2*Vs^2/(M1+M2)");
    out.output(Label4, 4, QStringLiteral("Edmg ="));
    out.output(Label4, 5, QStringLiteral("Edmg:"));
    oneLine(QStringLiteral("Crush Energy Equivalent Speed (Using Edmg/C.Factor):"))
        ->setToolTip(QStringLiteral("Caution: Energy of Rotation and any damage to Barrier/Impactor must be "
                                    "compensated for in the solution."));
    // These two are Speed1Symbols and Speed2Symbols: the texts here are only the starting ones,
    // and solve() replaces them with the symbols of the current result.
    fixed(11, "S1 (f/s)  =  Sqr(2 * ((Emax - Ertm) / (1 + tan(Theta)^2)) / M1)");
    fixed(19, "S2 (f/s)  =  Sqr(2 * ((Emax - Ertm) / (1 + tan(Theta)^2)) / M2)");
    // Labels 9 and 12 have no caption because their text brings its own beginning, as in "S1 (f/s)
    // =  Sqr(2 * (48400 / 1) / 100)".
    Label4.add(9, oneLine({}));
    Label4.add(12, oneLine({}));
    const struct {
        int label;
        const char *caption, *tip;
    } speeds[] = {{6, "Speed1(P):", "Speed 1 - Primary"},
                  {7, "Speed1(S):", "Speed 1 - Secondary"},
                  {10, "Speed2(P):", "Speed 2 - Primary"},
                  {11, "Speed2(S):", "Speed 2 - Secondary"},
                  {8, "rVelocity (Vs/Vc):", "Coefficient of retained System Velocity"}};
    for (const auto& r : speeds) {
        out.output(Label4, r.label, QString::fromLatin1(r.caption));
        if (QLayoutItem* item = out.grid()->itemAtPosition(out.row() - 1, 0))
            if (item->widget()) item->widget()->setToolTip(QString::fromLatin1(r.tip));
    }
    // Only labels 0 and 2 hold a whole formula in numbers; label 4 is just a difference such as
    // "48400 - 0" and fits in the same column.
    const QString numbers = QStringLiteral("0.5*9999.9999*9999.9999*999.9999^2 / (9999.9999+9999.9999)");
    for (int i : {0, 2}) KeepColumnRoomFor(Label4(i), numbers);
    right->addWidget(Frame(OutputPanel));
    right->addWidget(addCommandFrame(CommandPanel, {{OpenCommand, QStringLiteral("Open .ERM File")},
                                                    {SaveCommand, QStringLiteral("Save .ERM File")}}));
    right->addStretch();
}

namespace {

// A value no case can give: one that cannot be written plainly, grown from an overflow.
bool Impossible(double v) { return !ShowsPlainly(v); }

}  // namespace

// Empties the display only. Result keeps its last values, and the formulae in symbols in Label3
// stay, as they hold no numbers of the case.
void frmERM::clearResults() {
    for (int i = 1; i <= 5; ++i) Dataout(i)->clear();
    for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}) Label4(i)->clear();
    // No bar stands for a case that gave nothing.
    for (const auto& bar : ProgressBar1) bar->setValue(0);
}

// Returns an input index, which starts at 1, so 0 is free to mean that the result can be shown. It
// reads Result, so ComputeEnergies must have run first.
int frmERM::impossibleInput() const {
    const ReducedMassResult& r = Result;
    // A converted input too large names itself; else an energy, speed or ratio beyond
    // any case names the input being typed (the closing velocity when none is).
    const std::pair<int, double> converted[] = {
        {ClosingSpeed, r.vc}, {SeparationSpeed, r.vs}, {Weight1, r.m1}, {Weight2, r.m2}};
    // Checked before the results, since an oversized input also spoils the energies: with a huge
    // second weight this names Weight2 even while the angle is being typed.
    for (const auto& [i, v] : converted)
        if (Impossible(v)) return i;
    // A blank energy or ratio counts as 0 here and passes, so a case without weights is not taken
    // for an impossible one.
    const double results[] = {r.emax.or0(), r.ertm.or0(), r.edmg.or0(), r.s1, r.s2, r.ratio.or0()};
    if (std::none_of(std::begin(results), std::end(results), Impossible)) return 0;
    const int edited = editLabelIndex();
    // An index outside the five inputs falls back to ClosingSpeed; passing on a 0 would tell
    // solve() that the result is possible.
    return edited >= ClosingSpeed && edited <= Angle ? edited : ClosingSpeed;
}

// Each early return empties the display first, so texts of an earlier case never stand beside an
// input that no longer gives them. Texts and bars are written only once all the checks have
// passed.
SolveStatus frmERM::solve() {
    const Settings& s = currentSettings();
    // While an input holds a word the case is not the one typed: the input's note says
    // why nothing shows. So while a number's exponent is still to be typed ("12e", no
    // value yet): the energies and speeds are the window's own texts, which the form's
    // refusal of results does not empty.
    if (bindings().holdsTextWithoutAValue()) {
        clearResults();
        return SolveStatus::NotEnoughInputs;
    }
    // Case goes in by reference, so the field pointers in the notes point at the very fields that
    // build() bound to the inputs. A temporary copy would break that link.
    Result = ComputeEnergies(Case, s);
    if (Result.status == SolveStatus::NotEnoughInputs) {
        clearResults();
        return Result.status;
    }
    // Comes before the size check because a refused case has no energies to judge: a separation of
    // 60 against a closing of 44 is noted at the separation input.
    if (!Result.notes.empty()) {
        clearResults();
        bindings().noteFields(Result.notes);
        return SolveStatus::NoSolution;
    }
    if (const int i = impossibleInput()) {
        clearResults();
        bindings().noteInput(i, Bindings::NoPossibleResult());
        return SolveStatus::NoSolution;
    }
    const ReducedMassResult& r = Result;
    const QString texts[] = {r.vcText, r.vsText, r.m1Text, r.m2Text, r.correctionText};
    for (int i = 1; i <= 5; ++i) Dataout(i)->setText(texts[i - 1]);
    // Label 8, the ratio, is missing here because it is written on a condition below. s1 and s2
    // are in ft/s whatever the settings, and the formatters turn them into the chosen units: two
    // units of 1000 kg closing at 36 km/h give 25000 N*m and 25.4558 K/H.
    const std::pair<int, QString> outputs[] = {
        {0, r.emaxNumbers},
        {1, r.emaxText},
        {2, r.ertmNumbers},
        {3, r.ertmText},
        {4, r.edmgNumbers},
        {5, r.edmgText},
        {9, r.s1Numbers},
        {12, r.s2Numbers},
        {6, FmtSpeedPrimary(r.s1, s).text.trimmed()},
        {7, FmtSpeedSecondary(r.s1, s).text.trimmed()},
        {10, FmtSpeedPrimary(r.s2, s).text.trimmed()},
        {11, FmtSpeedSecondary(r.s2, s).text.trimmed()},
    };
    for (const auto& [i, text] : outputs) Label4(i)->setText(text);
    Label3(Speed1Symbols)->setText(r.s1Symbols);
    Label3(Speed2Symbols)->setText(r.s2Symbols);
    // Without a closing velocity the ratio is not formed and its text stays.
    if (r.ratio.given()) Label4(RatioOutput)->setText(TrimmedNumberText(r.ratio.or0(), s));
    showBars();
    return r.status;
}

// Speeds, weights and energies each have their own scale, the larger of the pair compared. The
// speeds come from Case and not from the converted values, because s1 and s2 are in ft/s too. With
// a closing of 44 and equal weights of 3220, Vc fills its bar and both equivalent speeds, 31.1126,
// stay below it.
void frmERM::showBars() {
    const double vc = Case.closing.or0(), vs = Case.separation.or0();
    const double speedScale = vc > vs ? vc : vs;
    const double w1 = Case.weight1.or0(), w2 = Case.weight2.or0();
    const double weightScale = w1 > w2 ? w1 : w2;
    const std::pair<int, double> speeds[] = {
        {Speed1Bar, Result.s1}, {Speed2Bar, Result.s2}, {ClosingBar, vc}, {SeparationBar, vs}};
    for (const auto& [bar, v] : speeds) ProgressBar1[size_t(bar)]->show(speedScale, v);
    ProgressBar1[Weight1Bar]->show(weightScale, w1);
    ProgressBar1[Weight2Bar]->show(weightScale, w2);
    // Both energies are blank when both masses are 0, and then there is nothing to scale the three
    // bars by.
    if (Result.emax.given() && Result.ertm.given()) {
        const double emax = Result.emax.or0(), ertm = Result.ertm.or0();
        const double energyScale = emax > ertm ? emax : ertm;
        ProgressBar1[EmaxBar]->show(energyScale, emax);
        ProgressBar1[ErtmBar]->show(energyScale, ertm);
        // A separation larger in size than the closing has been refused before this point, so the
        // difference is not negative: 77639.75 - 3105.59 gives 74534.16.
        ProgressBar1[EdmgBar]->show(energyScale, emax - ertm);
    }
}

// Only Case passes through the file, so results are worked out anew after loading. A blank input
// comes back blank, not as 0.
void frmERM::readCase(CaseReader& reader) { ReadErmFile(reader, Case); }
void frmERM::writeCase(CaseWriter& writer) { WriteErmFile(writer, Case); }

// The views capture this window and must not be run after it is gone.
std::vector<FormView> frmERM::layoutViews() {
    return {
        {QStringLiteral("inputs, empty"), [this] { refresh(); }},
        {QStringLiteral("inputs and results"), [this] {
             refresh();
             // The closing velocity stands before the separation: a solve with a separation of 10
             // and no closing would be refused.
             const std::pair<int, const char*> typed[] = {
                 {Weight1, "3000"}, {Weight2, "6000"}, {ClosingSpeed, "50"}, {SeparationSpeed, "10"}, {Angle, "20"}};
             for (const auto& [i, text] : typed) enterInput(i, QString::fromLatin1(text));
             Label_Click(ClosingSpeed);
         }}};
}

// The extension appears in the list and in both filters, which are written differently: the
// dialog's puts its pattern after a bar. A change has to reach all three.
ModuleInfo frmERM::moduleInfo() {
    ModuleInfo m;
    m.tag = QStringLiteral("ERM");
    m.extensions = {QStringLiteral("erm")};
    m.title = QStringLiteral("Energy-Reduced Mass");
    m.formName = QStringLiteral("frmERM");
    m.menu = {QStringLiteral("mnuMOERMass"), QStringLiteral("Reduced Mass (CEES)"), QStringLiteral("mnuMOEnergy"),
              QStringLiteral("ERM (%1) - Energy-Reduced Mass")};
    m.openFilters = {QStringLiteral("Energy-Reduced Mass (*.erm) files")};
    m.dialogTitle = QStringLiteral("Energy-Reduced Mass File");
    m.dialogFilter = QStringLiteral("Energy-Reduced Mass (*.erm) files|*.erm");
    m.helpPdf = QStringLiteral("moerm.pdf");
    m.helpAnchor = QStringLiteral("#Module31");
    return m;
}

}  // namespace molvane::erm

#include "moc_reduced_mass_window.cpp"
