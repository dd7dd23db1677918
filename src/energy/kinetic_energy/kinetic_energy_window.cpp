#include "energy/kinetic_energy/kinetic_energy_window.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <algorithm>

#include "core/case_file.h"
#include "core/current_settings.h"
#include "core/module_registry.h"
#include "core/number_format.h"
#include "core/number_text.h"
#include "core/shown_formats.h"
#include "core/typed_number.h"
#include "core/units.h"
#include "energy/kinetic_energy/kinetic_energy_file.h"
#include "forms/copy_option.h"
#include "forms/form_builder.h"

namespace molvane::ker {

namespace {

// Outputs: the short number with its unit ("210000  ft*lbf"), or the display
// routine's text (" 3000  lbs").
QString EnergyText(double v, const Settings& s) { return FmtEnergy(v, s).text.trimmed(); }
QString DistanceText(double v, const Settings& s) { return FmtLengthFt(v, s).text.trimmed(); }
// A drag factor is shown with every digit it was typed with ("0.7" as ".7").
QString FactorText(double v, const Settings&) { return FullNumberText(v).trimmed(); }

// The data screen's fixed-decimal text of a display value (".5000").
QString Fixed(double display, const Settings& s) { return FormatDecimals(display, s); }

QString Unbracketed(const QString& label) { return label.trimmed(); }

// The field of phase `p` that input `input` (energy to speed) edits.
template <class P>
auto* FieldOf(P& p, int input) {
    decltype(&p.energy) fields[] = {&p.energy, &p.weight, &p.dragFactor, &p.distance, &p.speed};
    return fields[std::clamp(input, Energy, Speed) - Energy];
}

// The captions of outputs that show only while their output has a value.
QString CaptionOf(int labela) {
    switch (labela) {
        case 14:
            return QStringLiteral("Weight");
        case 19:
            return QStringLiteral("Critical Vehicle");
        case 22:
            return QStringLiteral("Energy");
        default:
            return QStringLiteral("Speed");
    }
}

}  // namespace

frmKE::frmKE(QWidget* parent) : CalculatorWindow(moduleInfo(), parent) {
    flowPanelsIntoRoom();
    setCaption(QStringLiteral("KER - Kinetic Energy"));
    // The keys walk the phase's inputs and the critical weight; the phase field is
    // reached by a click alone.
    setWalk({Energy, CriticalWeight, 0, {PhaseNumber}});
    setCommands({OpenFile, SaveFile, FormulaeToggle, FormulaDocument, QStringLiteral("kenergy.pdf")});
    build();
    bindPhase(1);
}

frmKE::~frmKE() = default;

void frmKE::build() {
    const auto [root, left, right] = TwoColumns(this);

    GridBuilder in(Frame.add(InputPanel, new QGroupBox(QStringLiteral("Kinetic Energy - Phase 1"), this)));
    // The phase field names the phase the block edits: it keeps what is typed (the
    // phase in force follows what the row takes of it in inputChanged) and holds the
    // phase in force. A number beyond 1 to 15 is held to the nearer end, one between
    // phases to the nearest, each said until the field shows the phase used.
    InputField phaseRow{PhaseNumber, InputUnit::None,
                        ValueStore{[this] { return Quantity(double(CurrentPhase)); },
                                   [this](const TakenValue& t) { phaseTaken_ = t.quantity(); }},
                        InputField::Kind::Kept};
    phaseRow.limits.heldAtMost = MaxPhases;
    phaseRow.limits.heldAtLeast = 1;
    phaseRow.limits.keptWhole = true;
    bindings().addInput(in, phaseRow, QStringLiteral("Input Phase (15)"), QStringLiteral("Phase 1 to 15"));
    auto* steps = new QWidget(Frame(InputPanel));
    auto* stepRow = new QHBoxLayout(steps);
    stepRow->setContentsMargins(0, 0, 0, 0);
    const QString stepTips[] = {QStringLiteral("Previous Phase"), QStringLiteral("Next Phase")};
    for (int k : {0, 1}) {
        QPushButton* b = Command1.add(k, new QPushButton(k == 0 ? QStringLiteral("<") : QStringLiteral(">"), steps));
        b->setToolTip(stepTips[k]);
        stepRow->addWidget(b);
    }
    Command1.onClick([this](int k) { Command1_Click(k); });
    in.span(steps);
    bindings().addInput(in, {Energy, InputUnit::Energy, &Case.phases[1].energy, InputField::Kind::Cell},
                        QStringLiteral("Energy"));
    in.text(QStringLiteral("- - - - - (Single Entry) -- OR - - - - - "));
    bindings().addInput(in, {Weight, InputUnit::Weight, &Case.phases[1].weight, InputField::Kind::Cell},
                        QStringLiteral("Weight"));
    in.text(QStringLiteral("Plus"));
    bindings().addInput(in,
                        {DragFactor, InputUnit::None, &Case.phases[1].dragFactor, InputField::Kind::Cell, FactorText},
                        QStringLiteral("Drag Factor (f)"));
    Option4 = new QRadioButton(QStringLiteral("fa"));
    Option4->setToolTip(QStringLiteral("Drag Factor Calculator"));
    Option4->setAutoExclusive(false);
    in.span(Option4);
    setDragFactorOption(Option4, DragFactor);
    in.text(QStringLiteral("+"));
    bindings().addInput(in, {Distance, InputUnit::Length, &Case.phases[1].distance, InputField::Kind::Cell},
                        QStringLiteral("Distance"));
    in.text(QStringLiteral("or"));
    bindings().addInput(in, {Speed, InputUnit::Speed, &Case.phases[1].speed, InputField::Kind::Cell},
                        QStringLiteral("Speed"));
    in.text(QStringLiteral("Critical Vehicle:"));
    bindings().addInput(in, {CriticalWeight, InputUnit::Weight, &Case.criticalWeight, InputField::Kind::Cell},
                        QStringLiteral("Weight"));
    // Two inputs read "Weight": a reason names this one by its vehicle.
    bindings().nameInput(CriticalWeight, QStringLiteral("Weight (Critical Vehicle)"));
    in.button(Command, Compute, QStringLiteral("Compute"));
    in.button(Command, ClearReset, QStringLiteral("Clear and Reset"));
    in.button(Command, ComputeCritical, QStringLiteral("Compute (Critical)"));
    left->addWidget(Frame(InputPanel));

    GridBuilder out(Frame.add(OutputPanel, new QGroupBox(QStringLiteral("Output - Phase/Total"), this)));
    // An output row whose caption is one of the window's captions (shown only while
    // the output has a value).
    const auto row = [&](int o, ControlArray<QLabel>& captions, int c, const char* caption) {
        out.output(Labelo, o, QString::fromLatin1(caption));
        if (QLayoutItem* item = out.grid()->itemAtPosition(out.row() - 1, 0))
            captions.add(c, qobject_cast<QLabel*>(item->widget()));
    };
    Labela.add(PhaseCaption, out.text(QStringLiteral("Phase")));
    row(1, Labela, 13, "Energy");
    row(2, Labela, 14, "Weight");
    row(3, Labela, 15, "Speed");
    row(4, Labela, 16, "Speed");
    row(0, Label4, 0, "Momentum");
    row(8, Labela, 0, "f (Drag)");
    row(9, Labela, 3, "Distance");
    row(5, Labela, 17, "Total Energy");
    Labela.add(19, out.text(QStringLiteral("Critical Vehicle")));
    row(6, Labela, 20, "Speed");
    row(7, Labela, 21, "Speed");
    row(10, Labela, 22, "Energy");
    row(11, Label4, 1, "Momentum");
    // The command below the outputs, as the other windows place it, not between the
    // two speeds it copies one of.
    OptionCopy = new CopyOption(Labelo(CriticalSpeedOutput), Frame(OutputPanel),
                                QStringLiteral("Copy Critical Vehicle Speed to Clipboard"));
    out.span(OptionCopy->button());
    bindings().bindOutput(Labelo, 1, &Result.energy, EnergyText);
    bindings().bindOutput(Labelo, 2, &Result.weight, shows::Weight);
    bindings().bindOutput(Labelo, 3, &Result.speed, shows::SpeedPrimary);
    bindings().bindOutput(Labelo, 4, &Result.speed, shows::SpeedSecondary);
    bindings().bindOutput(Labelo, 8, &Result.dragFactor, FactorText);
    bindings().bindOutput(Labelo, 9, &Result.distance, DistanceText);
    bindings().bindOutput(Labelo, 5, &Result.total, EnergyText);
    bindings().bindOutput(Labelo, 6, &Result.criticalSpeed, shows::SpeedPrimary);
    bindings().bindOutput(Labelo, 7, &Result.criticalSpeed, shows::SpeedSecondary);
    bindings().bindOutput(Labelo, 10, &Result.total, EnergyText);
    // Energies, a weight, speeds, a drag factor and a distance: every result is a size.
    bindings().declareMagnitudes(Labelo, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    left->addWidget(Frame(OutputPanel));
    left->addWidget(buildDataScreen());
    left->addStretch();

    auto* graphs = Frame.add(GraphicsPanel, new QGroupBox(QStringLiteral("Graphics"), this));
    auto* bars = new QGridLayout(graphs);
    const char* barCaptions[] = {"Phase Vehicle - Energy", "Critical Vehicle - Energy", "Phase Vehicle - Momentum",
                                 "Critical Vehicle - Momentum"};
    // Top to bottom as the captions read: phase energy, critical energy, phase
    // momentum, critical momentum.
    const int barOf[] = {3, 0, 2, 1};
    for (int k = 0; k < 4; ++k) {
        auto& bar = ProgressBar1[size_t(barOf[k])];
        bar = std::make_unique<energy::Bar>(graphs);
        bars->addWidget(new QLabel(QString::fromLatin1(barCaptions[k]), graphs), 2 * k, 0);
        bars->addWidget(bar->widget(), 2 * k + 1, 0);
    }
    right->addWidget(graphs);
    right->addWidget(addFormulaPanel());
    for (int k = 0; k < 4; ++k) formulaLine(LabelF, k, QStringLiteral("Basic Formula"));
    right->addWidget(addCommandFrame(CommandPanel, {{Data, QStringLiteral("Data")},
                                                    {SaveFile, QStringLiteral("Save .KER File")},
                                                    {OpenFile, QStringLiteral("Open .KER File")},
                                                    {FormulaeToggle, QStringLiteral("Formulae*")},
                                                    {FormulaDocument, QStringLiteral("Formulae")}}));
    right->addStretch();
}

QWidget* frmKE::buildDataScreen() {
    auto* screen = Frame.add(DataScreenPanel, new QGroupBox(QStringLiteral("Kinetic Energy Data Screen"), this));
    auto* grid = new QGridLayout(screen);
    ControlArray<QLabel>* columns[] = {&lblPhase, &lblE, &lblW, &lblS1, &lblS2, &lblF, &lblD, &lblET};
    const char* heads[] = {"Phase", "Energy", "Weight", "Speed", "Speed", "Decel (f)", "Distance", "Energy"};
    const QString widest = QStringLiteral("9999999.9999");
    for (int c = 0; c < 8; ++c) {
        for (int i = 0; i <= MaxPhases + 1; ++i) {
            // Row 16 is the critical vehicle's: weight, speeds and the total energy.
            if (i == MaxPhases + 1 && columns[c] != &lblW && columns[c] != &lblS1 && columns[c] != &lblS2 &&
                columns[c] != &lblET)
                continue;
            QLabel* l = columns[c]->add(i, new QLabel(i == 0 ? QString::fromLatin1(heads[c]) : QString(), screen));
            if (c > 0) l->setMinimumWidth(l->fontMetrics().horizontalAdvance(widest));
            l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grid->addWidget(l, i, c);
        }
    }
    grid->addWidget(new QLabel(QStringLiteral("<-- Critical Vehicle -->"), screen), MaxPhases + 1, 0, 1, 2);
    auto* back = new QPushButton(QStringLiteral("Return"), screen);
    Command.add(Return, back);
    grid->addWidget(back, MaxPhases + 2, 0, 1, 2);
    screen->hide();
    return screen;
}

void frmKE::bindPhase(int phase, bool showField) {
    const int shown = std::clamp(phase, 1, MaxPhases);
    const bool moving = shown != CurrentPhase;
    if (moving) setAsideUnreadText();
    CurrentPhase = shown;
    bindings().rebindInput(Energy, phaseField(CurrentPhase, Energy));
    bindings().rebindInput(Weight, phaseField(CurrentPhase, Weight));
    bindings().rebindInput(DragFactor, phaseField(CurrentPhase, DragFactor));
    bindings().rebindInput(Distance, phaseField(CurrentPhase, Distance));
    bindings().rebindInput(Speed, phaseField(CurrentPhase, Speed));
    if (showField) bindings().setBound(PhaseNumber, Quantity(double(CurrentPhase)));
    Frame(InputPanel)->setTitle(QStringLiteral("Kinetic Energy - Phase %1").arg(CurrentPhase));
    bindings().showInputsInUnits();
    if (moving) bringBackUnreadText();
}

Quantity* frmKE::phaseField(int phase, int input) { return FieldOf(Case.phases[size_t(phase)], input); }

void frmKE::setAsideUnreadText() {
    for (int i = Energy; i <= Speed; ++i) {
        const QString text = Label(i)->caption();
        if (readInput(i).kind != TypedNumber::Kind::NotNumber) continue;
        // The field keeps no value for it; the phase keeps the text, and the input is
        // left empty for the next phase.
        unreadText_[phaseField(CurrentPhase, i)] = text;
        enterAside(i, QString());
    }
}

void frmKE::bringBackUnreadText() {
    for (int i = Energy; i <= Speed; ++i) {
        const Quantity* field = phaseField(CurrentPhase, i);
        const auto kept = unreadText_.find(field);
        if (kept == unreadText_.end()) continue;
        const QString text = kept->second;
        unreadText_.erase(kept);
        // The form's own note takes the reason over with the text.
        if (field->blank()) enterAside(i, text);
    }
}

void frmKE::enterAside(int index, const QString& text) {
    // The row takes the text as if typed, wherever the editing stands.
    const bool was = std::exchange(enteringAside_, true);
    bindings().showKeptText(index, text);
    bindings().showInputNotes();
    enteringAside_ = was;
}

// ---- Computing ---------------------------------------------------------------------

std::vector<FieldNote> frmKE::reasons(const KineticEnergyResult& computed) const {
    // The phases the outputs take and the critical vehicle, as the computation reads
    // them, and the values of the phase being entered that count as not given, said as
    // they are typed.
    std::vector<FieldNote> notes = computed.notes;
    if (CurrentPhase > computed.phase) NoteValuesNotCounted(notes, Case.phases[size_t(CurrentPhase)]);
    // A value typed that was no number is said as such, not as a value missing.
    std::erase_if(notes, [this](const FieldNote& n) { return unreadText_.count(n.field) > 0; });
    for (int i = 1; i <= MaxPhases; ++i)
        for (int input = Energy; input <= Speed; ++input) {
            const Quantity* q = FieldOf(Case.phases[size_t(i)], input);
            if (const auto kept = unreadText_.find(q); kept != unreadText_.end())
                notes.push_back({q, ReadCompleteNumber(kept->second).reason});
        }
    for (const FieldNote& n : valuesBeyondAnyCase(std::max(computed.phase, CurrentPhase))) notes.push_back(n);
    return notes;
}

std::vector<FieldNote> frmKE::valuesBeyondAnyCase(int lastPhase) const {
    // A value too large to show plainly is none a motion has (a distance of 1e40): it
    // gives no results, and says so at its input.
    std::vector<FieldNote> notes;
    const auto check = [&](const Quantity& q) {
        if (q.given() && !ShowsPlainly(q.or0())) notes.push_back({&q, Bindings::NoPossibleResult()});
    };
    for (int i = 1; i <= std::min(lastPhase, MaxPhases); ++i) {
        const Phase& p = Case.phases[size_t(i)];
        for (const Quantity* q : {&p.energy, &p.weight, &p.dragFactor, &p.distance, &p.speed}) check(*q);
    }
    check(Case.criticalWeight);
    return notes;
}

void frmKE::noteReasons(const std::vector<FieldNote>& notes) {
    bindings().noteFields(notes);
    // A phase the outputs take is not on show in the block: the message line names it.
    const int inputs[] = {Energy, Weight, DragFactor, Distance, Speed};
    QStringList elsewhere;
    for (const FieldNote& n : notes)
        for (int i = 1; i <= MaxPhases; ++i) {
            if (i == CurrentPhase) continue;
            const Phase& p = Case.phases[size_t(i)];
            const Quantity* fields[] = {&p.energy, &p.weight, &p.dragFactor, &p.distance, &p.speed};
            for (int k = 0; k < 5; ++k)
                if (n.field == fields[k])
                    elsewhere << QStringLiteral("%1 of phase %2: %3")
                                     .arg(bindings().inputName(inputs[k]))
                                     .arg(i)
                                     .arg(n.reason);
        }
    if (!elsewhere.isEmpty()) bindings().noteWindow(elsewhere.join(QStringLiteral("; ")));
}

SolveStatus frmKE::solve() {
    Result = ComputePhase(Case, LastComputedPhase, currentSettings());
    noteReasons(reasons(Result));
    // The outputs take phases 1 to the one computed and the critical vehicle: a value
    // of them too large to show, or a text typed there that is no number (kept with its
    // phase as the block moved on), gives none of them.
    const bool beyond = !valuesBeyondAnyCase(Result.phase).empty() || holdsUnreadText(Result.phase);
    if (beyond) Result = KineticEnergyResult{};
    const KineticEnergyResult& r = Result;
    const bool weighed = r.weight.given(), critical = r.criticalSpeed.given();
    Labela(PhaseCaption)->setText(r.phase > 0 ? QStringLiteral("Phase %1").arg(r.phase) : QStringLiteral("Phase"));
    Labelo(MomentumOutput)->setText(r.momentumText);
    Labelo(CriticalMomentumOutput)->setText(r.criticalMomentumText);
    for (int c : {14, 15, 16}) Labela(c)->setText(weighed ? CaptionOf(c) : QString());
    Label4(MomentumCaption)->setText(weighed ? QStringLiteral("Momentum") : QString());
    const bool factorShown = r.dragFactor.given() && r.distance.given();
    Labela(DragCaption)->setText(factorShown ? QStringLiteral("f (Drag)") : QString());
    Labela(DistanceCaption)->setText(factorShown ? QStringLiteral("Distance") : QString());
    for (int c : {19, 20, 21, 22}) Labela(c)->setText(critical ? CaptionOf(c) : QString());
    Label4(CriticalMomentumCaption)->setText(critical ? QStringLiteral("Momentum") : QString());
    for (int k = 0; k < 4; ++k) LabelF(k)->setText(r.formulae[size_t(k)]);
    showBars();
    if (beyond) return SolveStatus::NoSolution;
    return r.phase > 0 || critical ? SolveStatus::Solved : SolveStatus::NotEnoughInputs;
}

void frmKE::showBars() {
    const KineticEnergyResult& r = Result;
    const auto pair = [this](int a, double va, int b, double vb, bool on) {
        if (!on) {
            ProgressBar1[size_t(a)]->setValue(0);
            ProgressBar1[size_t(b)]->setValue(0);
            return;
        }
        const double scale = std::max(va, vb);
        ProgressBar1[size_t(a)]->show(scale, va);
        ProgressBar1[size_t(b)]->show(scale, vb);
    };
    pair(2, r.phaseMomentum, 3, r.phaseEnergy, r.phaseBars);
    pair(0, r.criticalBarEnergy, 1, r.criticalMomentum, r.criticalBars);
}

bool frmKE::holdsUnreadText(int lastPhase) const {
    for (int i = 1; i <= std::min(lastPhase, MaxPhases); ++i)
        for (int input = Energy; input <= Speed; ++input)
            if (unreadText_.count(FieldOf(Case.phases[size_t(i)], input))) return true;
    return false;
}

void frmKE::ComputeCurrentPhase() {
    // A value of the phase typed that is no number makes no phase of it: nothing is
    // computed or taken in, and its input keeps saying why.
    for (int i = Energy; i <= Speed; ++i)
        if (bindings().holdsTextThatIsNoNumber(i)) return;
    const int p = CurrentPhase;
    LastComputedPhase = p;
    Case.phaseEnd = std::max(Case.phaseEnd, p + 1);
    // The block moves on first, so each reason lands on the phase it is said of.
    bindPhase(p + 1);
    recompute();
    Command(Compute)->setEnabled(false);
    Command(Compute)->setText(QStringLiteral("Re-Compute"));
    Label_Click(Label(Weight)->isBlank() ? Energy : Weight);
}

void frmKE::ShowPhase(int phase, bool showField) {
    const int q = std::clamp(phase, 1, MaxPhases);
    LastComputedPhase = q - 1;
    Case.phaseEnd = std::max(Case.phaseEnd, q);
    bindPhase(q, showField);
    recompute();
    Command(Compute)->setEnabled(true);
}

void frmKE::Command1_Click(int index) {
    ShowPhase(CurrentPhase + (index == 0 ? -1 : 1));
    Label_Click(PhaseNumber);
}

void frmKE::ClearAndReset() {
    // The phase end stays, so the next save still writes how far the case had come.
    for (int i = Energy; i <= CriticalWeight; ++i)
        if (readInput(i).kind == TypedNumber::Kind::NotNumber) enterAside(i, QString());
    unreadText_.clear();
    for (Phase& p : Case.phases) p = {};
    Case.criticalWeight = {};
    LastComputedPhase = 0;
    recompute();
    Command(Compute)->setText(QStringLiteral("Compute"));
    Command(Compute)->setEnabled(true);
    bindPhase(1);
    Label_Click(Energy);
}

void frmKE::command(int index) {
    switch (index) {
        case Compute:
            ComputeCurrentPhase();
            break;
        case ClearReset:
            ClearAndReset();
            break;
        case ComputeCritical:
            // The critical vehicle with its weight as it stands, from the total shown.
            recompute();
            break;
        case Data:
            ShowDataScreen();
            break;
        case Return:
            ReturnFromDataScreen();
            break;
        default:
            break;
    }
}

void frmKE::prepareEdit(int index) {
    CalculatorWindow::prepareEdit(index);
    if (index == PhaseNumber) editStart_ = {CurrentPhase, Case.phaseEnd, LastComputedPhase};
}

void frmKE::inputChanged(int index, const QString&) {
    if (enteringAside_) return;
    ClearCopyMark();
    if (index == PhaseNumber) {
        // The field's own number as the edit box comes onto it names nothing new.
        if (placingEditor()) return;
        // An empty field, a sign alone, a text that is no number, a number too large to
        // take ("1e400") or one whose exponent is still to be typed ("12e") names no
        // phase: the phase in force is the one the editing began on, never the one a
        // shorter text typed on the way named ("12", "1e40").
        if (!phaseTaken_.given() || bindings().holdsTextWithoutAValue(index)) {
            // Nothing a shorter text named stays, how far the case had come neither.
            ShowPhase(editStart_.phase, false);
            Case.phaseEnd = editStart_.phaseEnd;
            LastComputedPhase = editStart_.computed;
            recompute();
            return;
        }
        // The field keeps what is typed; the phase in force is the one the row took (the
        // block's title shows it, the field at the next re-display). The phase in force
        // typed again changes nothing.
        if (const int phase = BoundedPhase(phaseTaken_.or0()); phase != CurrentPhase) ShowPhase(phase, false);
        return;
    }
    if (index >= Energy && index <= Speed) {
        ApplySingleEntryRule(Case.phases[size_t(CurrentPhase)], index);
        // An input emptied by the rule holds nothing more to say, a text that was no
        // number included.
        for (int i : ClearedBy(index))
            if (readInput(i).kind == TypedNumber::Kind::NotNumber)
                enterAside(i, QString());
            else
                bindings().setBound(i, Quantity());
    }
    // Typing computes nothing, but a value that counts as not given says so as it is
    // typed, and the reason goes with it; the outputs stay those of the last
    // computation.
    if (index >= Energy && index <= CriticalWeight) {
        bindings().clearInputNotes();
        noteReasons(reasons(ComputePhase(Case, LastComputedPhase, currentSettings())));
        bindings().showInputNotes();
    }
    Command(Compute)->setEnabled(true);
}

// ---- Re-display, data screen, copy ------------------------------------------------

void frmKE::beforeSolve() {
    ClearCopyMark();
    for (int f : {0, 1, 2, 3}) Frame(f)->show();
    Frame(DataScreenPanel)->hide();
    if (FrameF) FrameF->hide();
    const Settings& s = currentSettings();
    const auto head = [](const char* what, const QString& unit) {
        return QStringLiteral("%1 (%2)").arg(QString::fromLatin1(what), Unbracketed(unit));
    };
    lblE(0)->setText(head("Energy", LblEnergy(s)));
    lblET(0)->setText(head("Energy", LblEnergy(s)));
    lblW(0)->setText(head("Weight", LblWeight(s)));
    lblD(0)->setText(head("Distance", LblLengthFt(s)));
    lblS1(0)->setText(head("Speed", LblSpeedPrimary(s)));
    lblS2(0)->setText(head("Speed", LblSpeedSecondary(s)));
    bindPhase(CurrentPhase);
}

bool frmKE::dataScreenShown() const { return !Frame(DataScreenPanel)->isHidden(); }

void frmKE::ShowDataScreen() {
    if (TextS) TextS->hide();
    for (int f : {0, 1, 2, 3}) Frame(f)->hide();
    if (FrameF) FrameF->hide();
    Frame(DataScreenPanel)->show();
    fillDataScreen();
}

void frmKE::fillDataScreen() {
    const Settings& s = currentSettings();
    const KineticEnergyResult& r = Result;
    ControlArray<QLabel>* columns[] = {&lblPhase, &lblE, &lblW, &lblS1, &lblS2, &lblF, &lblD, &lblET};
    for (ControlArray<QLabel>* c : columns)
        for (int i = 1; i <= MaxPhases + 1; ++i)
            if (QLabel* l = (*c)(i)) l->clear();
    const int rows = r.phase;
    for (int i = 1; i <= rows; ++i) {
        const Phase& p = Case.phases[size_t(i)];
        lblPhase(i)->setText(QString::number(i));
        if (p.energy.or0() > 0) lblE(i)->setText(Fixed(FmtEnergy(p.energy.or0(), s).display, s));
        if (p.weight.or0() > 0) lblW(i)->setText(Fixed(FmtWeight(p.weight.or0(), s).display, s));
        if (p.speed.or0() > 0) {
            lblS1(i)->setText(Fixed(FmtSpeedPrimary(p.speed.or0(), s).display, s));
            lblS2(i)->setText(Fixed(FmtSpeedSecondary(p.speed.or0(), s).display, s));
        }
        if (p.dragFactor.or0() > 0) lblF(i)->setText(FactorText(p.dragFactor.or0(), s));
        if (p.distance.or0() > 0) lblD(i)->setText(Fixed(FmtLengthFt(p.distance.or0(), s).display, s));
        lblET(i)->setText(TrimmedNumberText(FmtEnergy(r.phaseEnergies[size_t(i)], s).display, s));
    }
    if (rows < 1) return;
    const int c = MaxPhases + 1;
    if (r.total.given()) lblET(c)->setText(TrimmedNumberText(FmtEnergy(r.total.or0(), s).display, s));
    if (Case.criticalWeight.or0() > 0) lblW(c)->setText(Fixed(FmtWeight(Case.criticalWeight.or0(), s).display, s));
    if (r.criticalSpeed.given()) {
        lblS1(c)->setText(Fixed(FmtSpeedPrimary(r.criticalSpeed.or0(), s).display, s));
        lblS2(c)->setText(Fixed(FmtSpeedSecondary(r.criticalSpeed.or0(), s).display, s));
    }
}

void frmKE::ReturnFromDataScreen() {
    for (int f : {0, 1, 2, 3}) Frame(f)->show();
    Frame(DataScreenPanel)->hide();
    Label_Click(Energy);
}

bool frmKE::keysWalk() const { return !dataScreenShown(); }

void frmKE::ClearCopyMark() {
    // Only a marked output is restyled: a change of style sheet on every keystroke
    // would cost each one a new style.
    if (OptionCopy && OptionCopy->marked()) OptionCopy->reset();
}

// ---- Case file -----------------------------------------------------------------------

void frmKE::resetCase() {
    unreadText_.clear();
    ResetKerCase(Case);
}
void frmKE::readCase(CaseReader& reader) { ReadKerFile(reader, Case); }
void frmKE::writeCase(CaseWriter& writer) { WriteKerFile(writer, Case); }

// A window wider than its two columns need flows its panels into more, so it opens
// whole where the screen has room across.
void frmKE::caseLoaded() {
    // The case opens on the last phase it computed: the block shows that phase's
    // entries, and the outputs its computation with the total up to it, as they stood
    // when the case was saved.
    LastComputedPhase = std::clamp(Case.phaseEnd - 1, 0, MaxPhases);
    Command(Compute)->setEnabled(true);
    Command(Compute)->setText(LastComputedPhase > 0 ? QStringLiteral("Re-Compute") : QStringLiteral("Compute"));
    bindPhase(std::max(LastComputedPhase, 1));
    CalculatorWindow::caseLoaded();
}

std::vector<FormView> frmKE::layoutViews() {
    const auto computed = [this] {
        refresh();
        const std::pair<int, const char*> typed[] = {{Weight, "3000"}, {DragFactor, ".7"}, {Distance, "100"}};
        for (const auto& [i, text] : typed) enterInput(i, QString::fromLatin1(text));
        Command_Click(Compute);
        enterInput(CriticalWeight, QStringLiteral("3000"));
        Command_Click(ComputeCritical);
    };
    return {{QStringLiteral("inputs, empty"), [this] { refresh(); }},
            {QStringLiteral("phase and critical vehicle"), computed},
            {QStringLiteral("formulae"),
             [this] {
                 if (!formulaeShown()) Command_Click(FormulaeToggle);
             }},
            {QStringLiteral("data screen"), [this] { Command_Click(Data); }}};
}

ModuleInfo frmKE::moduleInfo() {
    ModuleInfo m;
    m.tag = QStringLiteral("KER");
    m.extensions = {QStringLiteral("ker")};
    m.title = QStringLiteral("Kinetic Energy");
    m.formName = QStringLiteral("frmKE");
    m.menu = {QStringLiteral("mnuMOEnergyK"), QStringLiteral("Energy (Kinetic)"), QStringLiteral("mnuMOEnergy"),
              QStringLiteral("KER (%1) - Kinetic Energy")};
    m.openFilters = {QStringLiteral("Kinetic Energy (*.ker) files")};
    m.dialogTitle = QStringLiteral("Kinetic Energy File");
    m.dialogFilter = QStringLiteral("Kinetic Energy (*.ker) files|*.ker");
    m.helpPdf = QStringLiteral("moker.pdf");
    m.helpAnchor = QStringLiteral("#Module21");
    return m;
}

}  // namespace molvane::ker

#include "moc_kinetic_energy_window.cpp"
