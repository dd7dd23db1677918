/*
 * Shows the fracture energy of a pole and the equivalent vehicle speed for a typed weight and
 * circumference. The inputs are bound to Case and the output rows to Result, so solve() replaces
 * Result and the rows read their values from it. The formula lines are ordinary labels that
 * solve() fills itself. The output panel starts hidden, and each computation tells it to show,
 * hide or stay as it is.
 */
#include "energy/break_fracture/break_fracture_window.h"

#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include "core/current_settings.h"
#include "core/module_registry.h"
#include "core/number_format.h"
#include "core/shown_formats.h"
#include "core/units.h"
#include "energy/break_fracture/break_fracture_file.h"
#include "forms/form_builder.h"
#include "forms/kept_room.h"

namespace molvane::bfe {

namespace {

// The output panel shows the weight in pounds and the circumference in inches whatever
// the settings, as the formula lines do.
QString PoundsText(double v, const Settings& s) { return TrimmedNumberText(v, s) + QStringLiteral(" lbs"); }
QString InchesText(double v, const Settings& s) { return TrimmedNumberText(v, s) + QStringLiteral(" in"); }

}  // namespace

// moduleInfo() is static, so it can be called here to feed the base class before this object's own
// members exist. The walk lists the inputs in order, weight first.
frmBreakFrac::frmBreakFrac(QWidget* parent) : CalculatorWindow(moduleInfo(), parent) {
    setCaption(QStringLiteral("BKE - Break Fracture Energy"));
    setWalk({Weight, Circumference});
    setCommands({OpenCommand, SaveCommand, FormulaeCommand, DocumentCommand, QStringLiteral("breakfe.pdf")});
    build();
}

void frmBreakFrac::build() {
    const auto [root, left, right] = TwoColumns(this);
    GridBuilder in(Frame.add(InputPanel, new QGroupBox(QStringLiteral("Break Fracture Energy"), this)));
    // The binding holds the address of the member in Case, so Case must be changed in place and
    // not moved elsewhere.
    bindings().addInput(in, {Weight, InputUnit::Weight, &Case.weight}, QStringLiteral("Weight (Veh)"));
    bindings().addInput(in, {Circumference, InputUnit::Inches, &Case.circumference}, QStringLiteral("Circumference"),
                        QStringLiteral("Feet / Meters"));
    // Number 0 is not among the commands named in setCommands; command() handles it.
    in.button(Command, 0, QStringLiteral("Clear"));
    left->addWidget(Frame(InputPanel));

    GridBuilder out(Frame.add(ResultsPanel, new QGroupBox(QStringLiteral("Output"), this)));
    // Each row points at a member of Result. solve() assigns a new value to the same object, so
    // these pointers stay good. Both speed rows point at the one speed in ft/s and differ only in
    // the format that turns it into text, so the two units cannot disagree.
    const struct {
        const char *caption, *tip;
        const Quantity* result;
        ShowFormat format;
        int output;
    } rows[] = {{"Weight (Vehicle):", "Weight of Vehicle", &Result.weight, PoundsText, WeightOutput},
                {"Circumference (P):", "Circumference of Pole", &Result.circumference, InchesText, CircumferenceOutput},
                {"Fracture Energy:", "Energy to Fracture", &Result.energy, shows::Plain, EnergyOutput},
                {"Speed:", "Equivalent Primary Speed", &Result.speed, shows::SpeedPrimary, SpeedOutput},
                {"Speed:", "Equivalent Secondary Speed", &Result.speed, shows::SpeedSecondary, SpeedSecondaryOutput}};
    for (const auto& r : rows) {
        bindings().addOutput(out, Data, r.output, r.result, r.format, QString::fromLatin1(r.caption));
        // The caption's label is looked up in the grid to give it a tip: row() is already past the
        // row just added, hence the - 1, and captions lie in column 0. Both checks are needed,
        // because a grid cell can be empty and a layout item need not hold a widget.
        if (QLayoutItem* item = out.grid()->itemAtPosition(out.row() - 1, 0))
            if (item->widget()) item->widget()->setToolTip(QString::fromLatin1(r.tip));
    }
    bindings().declareMagnitudes(Data,
                                 {WeightOutput, CircumferenceOutput, EnergyOutput, SpeedOutput, SpeedSecondaryOutput});
    left->addWidget(Frame(ResultsPanel));
    // The results keep their room while hidden, and room for the energy of a heavy
    // truck at speed: the window opens with the room its results take and grows for
    // none of them.
    KeepColumnRoomFor(Data(EnergyOutput), shows::Plain(88888888.8888, currentSettings()));
    KeepRoomWhenHidden(Frame(ResultsPanel));
    // Hidden until a computation finds a speed above 0. A first computation with a weight but no
    // circumference asks to keep the state, so the panel stays hidden then too.
    Frame(ResultsPanel)->hide();
    left->addStretch();

    right->addWidget(addFormulaPanel());
    const QString basic = QStringLiteral("Basic Formula");
    // Each formula has three lines: symbols, numbers and the evaluated form. The single LabelF4
    // line holds the resulting speed. These seven labels are the ones solve() fills, so a line
    // added here needs a place in FormulaLine as well.
    formulaLine(LabelF1, 1, basic);
    formulaLine(LabelF2, 1);
    formulaLine(LabelF3, 1);
    formulaLine(LabelF1, 2, basic);
    formulaLine(LabelF2, 2);
    formulaLine(LabelF3, 2);
    formulaLine(LabelF4, 1, basic);
    right->addWidget(addCommandFrame(CommandPanel, {{FormulaeCommand, QStringLiteral("Formulae*")},
                                                    {SaveCommand, QStringLiteral("Save .BFE File")},
                                                    {OpenCommand, QStringLiteral("Open .BFE File")},
                                                    {DocumentCommand, QStringLiteral("Formulae")}}));
    right->addStretch();
}

// With 3000 lb, 30 in and g at 32.2, the energy is 0.014 * 30^4.38, about 41,300 ft*lbf. Half the
// mass is about 46.6, so the speed is the root of 41,300 / 46.6, about 29.8 ft/s, and the panel
// shows.
SolveStatus frmBreakFrac::solve() {
    Result = ComputeBreakFracture(Case, currentSettings());
    bindings().noteFields(Result.notes);
    // The labels must stand in the order of FormulaLine, since the loop pairs them with the texts
    // by position alone. Lines the model left empty are written as well and clear what stood
    // there.
    QLabel* lines[FormulaLines] = {LabelF1(FirstFormula),  LabelF2(FirstFormula),  LabelF3(FirstFormula),
                                   LabelF1(SecondFormula), LabelF2(SecondFormula), LabelF3(SecondFormula),
                                   LabelF4(FirstFormula)};
    for (int k = 0; k < FormulaLines; ++k) lines[k]->setText(Result.formulae[size_t(k)]);
    // Keep is the case of a weight with a circumference of 0 or none: the energy and speed come to
    // 0, and a panel already on show stays up instead of flickering away while the user retypes
    // the circumference.
    if (Result.panel != OutputPanel::Keep) Frame(ResultsPanel)->setVisible(Result.panel == OutputPanel::Show);
    return Result.status;
}

void frmBreakFrac::command(int index) {
    if (index == 0) clsData();
}

// Once both are empty, the next computation finds a weight of 0 and hides the panel, with no note
// on either input because nothing is typed.
void frmBreakFrac::clsData() {
    // Both inputs empty, and so are their values; the results stand until the next
    // computation.
    for (int i : {Weight, Circumference}) bindings().setBound(i, Quantity());
}

// Reader and writer go through the same two values, weight and then circumference. The file holds
// them by position, so a change of order in one has to be made in the other.
void frmBreakFrac::readCase(CaseReader& reader) { ReadBfeFile(reader, Case); }
void frmBreakFrac::writeCase(CaseWriter& writer) { WriteBfeFile(writer, Case); }

// The views run after this function has returned, so the last one captures its own copy of typed;
// a reference to the local would dangle. It also asks whether the formulae are already shown,
// since clicking the button again could put them away.
std::vector<FormView> frmBreakFrac::layoutViews() {
    const auto typed = [this] {
        refresh();
        enterInput(Weight, QStringLiteral("3000"));
        enterInput(Circumference, QStringLiteral("30"));
        Label_Click(Weight);
    };
    return {{QStringLiteral("inputs, empty"), [this] { refresh(); }},
            {QStringLiteral("inputs and results"), typed},
            {QStringLiteral("formulae"), [this, typed] {
                 typed();
                 if (!formulaeShown()) Command_Click(FormulaeCommand);
             }}};
}

// The extension is the key under which the case layout of these files is declared, so the two must
// stay equal. It differs from the tag, which is BKE.
ModuleInfo frmBreakFrac::moduleInfo() {
    ModuleInfo m;
    m.tag = QStringLiteral("BKE");
    m.extensions = {QStringLiteral("bfe")};
    m.title = QStringLiteral("Break Fracture Energy");
    m.formName = QStringLiteral("frmBreakFrac");
    m.menu = {QStringLiteral("mnuMOEnergyBF"), QStringLiteral("Pole / Break Fracture"), QStringLiteral("mnuMOEnergy"),
              QStringLiteral("BKE (%1) - Break Fracture Energy")};
    m.openFilters = {QStringLiteral("Break Fracture Energy (*.bfe) files")};
    m.dialogTitle = QStringLiteral("Break Fracture File");
    m.dialogFilter = QStringLiteral("Break Fracture (*.bfe) files|*.bfe");
    m.helpPdf = QStringLiteral("mobfe.pdf");
    m.helpAnchor = QStringLiteral("#Module22");
    return m;
}

}  // namespace molvane::bfe

#include "moc_break_fracture_window.cpp"
