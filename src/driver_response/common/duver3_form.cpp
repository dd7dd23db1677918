/*
 * Supplies the behaviour the DUVER3 windows share: option rows, precision, the eccentricity panel,
 * panel switching, the range file and the test of a case file's header. A clicked option stores
 * its index in the typed case and then, unless the row has its own follow-up, calls recompute() so
 * that the results follow. The eccentricity panel is optional; once added, its stored rows drive
 * the Compute button, the notes on refused distances and the handling of an eccentricity input
 * that is left.
 */
#include "driver_response/common/duver3_form.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>

#include "core/case_file.h"
#include "core/current_settings.h"
#include "core/launcher.h"
#include "core/number_format.h"
#include "core/prompter.h"
#include "core/quantity.h"
#include "core/save_result.h"
#include "core/session_flags.h"
#include "core/settings.h"
#include "driver_response/common/duver3_file.h"
#include "driver_response/common/duver3_model.h"
#include "forms/form_builder.h"
#include "statistics/range/range_file.h"

namespace molvane::duver3 {

QLabel* GridLabel(QGridLayout* g, int row, int col, const QString& text) {
    // The label starts without a parent; the widget that carries the grid becomes its owner.
    auto* l = new QLabel(text);
    g->addWidget(l, row, col);
    return l;
}

const char ResourcesUrl[] = "https://www.google.com/search?q=DUVER3+driver+response+time";

QWidget* Duver3Form::optionRow(QBoxLayout* layout, ControlArray<QRadioButton>& group, int& field,
                               const QString& caption, std::initializer_list<std::pair<int, QString>> items,
                               std::function<void(int)> then) {
    auto* row = new QWidget;
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    if (!caption.isEmpty()) h->addWidget(new QLabel(caption, row));
    for (const auto& [index, text] : items) h->addWidget(group.add(index, new QRadioButton(text, row)));
    h->addStretch(1);
    // The handler keeps references to `group` and `field` after this method returns, so both must
    // live as long as the buttons. `then` is held by copy.
    group.onClick([this, &group, &field, then](int index) {
        QRadioButton* o = group(index);
        // Only a checked button may store its index, so the field never takes the index of an
        // option that is off.
        if (!o || !o->isChecked()) return;
        field = index;
        if (then)
            then(index);
        else
            recompute();
    });
    // With a null `layout` the row is returned unplaced and the caller has to place it.
    if (layout) layout->addWidget(row);
    return row;
}

void Duver3Form::caseAndTransitionHead(QBoxLayout* layout, int description, QString& caseName,
                                       ControlArray<QRadioButton>& group, int& transition) {
    auto* head = new QWidget;
    GridBuilder top(head);
    IndentRows(top);
    top.input(Label, description, QStringLiteral("Case"), {}, QStringLiteral("Case Name"));
    bindings().bindText(description, &caseName);
    layout->addWidget(head);

    optionRow(layout, group, transition, QStringLiteral("Transition"),
              {{FirstReaction, QStringLiteral("1st Reaction")},
               {FirstResponse, QStringLiteral("1st Response")},
               {FirstManeuver, QStringLiteral("1st Vehicle Maneuver")}});
    // The tips come after optionRow because that call creates the buttons.
    group(FirstReaction)->setToolTip(QStringLiteral("Ex. When foot comes off of the throttle"));
    group(FirstResponse)->setToolTip(QStringLiteral("Ex. When foot touches brake"));
    group(FirstManeuver)->setToolTip(QStringLiteral("Ex. When the vehicle 1st starts to skid or turn"));
}

void Duver3Form::IndentRows(GridBuilder& g) {
    const QMargins m = g.grid()->contentsMargins();
    g.grid()->setContentsMargins(m.left(), 0, m.right(), 0);
}

// The row's field is precision_ itself, so a click on "3" is already in force in shownSettings()
// when the recompute that follows asks for it.
QWidget* Duver3Form::precisionRow(QBoxLayout* layout, ControlArray<QRadioButton>& group) {
    // Each button reads as the decimals it chooses.
    QWidget* row = optionRow(
        layout, group, precision_, QStringLiteral("Precision:  NN."),
        {{1, QStringLiteral("1")}, {2, QStringLiteral("2")}, {3, QStringLiteral("3")}, {4, QStringLiteral("4")}});
    group(1)->setToolTip(QStringLiteral("1 decimal place"));
    for (int i = 2; i <= 4; ++i) group(i)->setToolTip(QStringLiteral("%1 decimal places").arg(i));
    return row;
}

void Duver3Form::captionExperimentTypes(ControlArray<QRadioButton>& group) {
    // The empty first entry lets the button indices 1 to 4 address the captions directly.
    const char* captions[] = {"", "Lab", "Simulator", "Closed", "Road"};
    for (int i = 1; i <= 4; ++i)
        if (QRadioButton* o = group(i)) {
            o->setText(QString::fromLatin1(captions[i]));
            o->setToolTip(LevelDescription(ExperimentType, i));
        }
}

void Duver3Form::captionDriving(ControlArray<QRadioButton>& group, int driving, int notDriving) {
    for (const auto& [i, caption] : {std::pair{driving, "Driving"}, std::pair{notDriving, "Not Driving"}})
        if (QRadioButton* o = group(i)) {
            o->setText(QString::fromLatin1(caption));
            o->setToolTip(QString::fromLatin1(caption));
        }
}

void Duver3Form::showPrecision(ControlArray<QRadioButton>& group) {
    // This marks a button but leaves precision_ alone, so at 0 the configured precision still
    // governs the results. If the group has no button for the configured places, the selection
    // stays as it was.
    select(group, NumberFormat::From(currentSettings()).places);
}

Settings Duver3Form::shownSettings() const {
    Settings s = currentSettings();
    // Changes the local copy only. With precision_ at 0 the configured DecimalPlaces stays; with 3
    // the results get three decimals and the program's settings are untouched.
    if (precision_ >= 1 && precision_ <= 4) s.DecimalPlaces = precision_;
    return s;
}

void Duver3Form::nameByIndex(ControlArray<QLabel>& labels, const QString& array) {
    for (int i : labels.indices()) labels(i)->setObjectName(QStringLiteral("%1_%2").arg(array).arg(i));
}

void Duver3Form::select(ControlArray<QRadioButton>& group, int index) {
    if (QRadioButton* o = group(index)) {
        // Since no click runs, the field behind the group is not written either; the caller has to
        // keep field and button in step.
        const QSignalBlocker quiet(o);
        o->setChecked(true);
    }
}

void Duver3Form::redisplay() {
    // A re-display asked for while events are suppressed is dropped, not queued.
    if (sessionFlags().SuppressEvents) return;
    // Must come before recompute(), or the results would be shown again at the decimals last
    // clicked.
    resetPrecision();
    bindings().showInputsInUnits();
    recompute();
    endRedisplay(0);
}

// "Studies" and "A" count as handled even in a window that keeps the empty default handlers.
bool Duver3Form::caseCommand(int index) {
    switch (index) {
        case ResourcesCommand:
            openResources();
            return true;
        case StudiesCommand:
            studiesCommand();
            return true;
        case OpenCommand:
            openCaseCommand();
            return true;
        case SaveCommand:
            saveCaseCommand();
            return true;
        case EccentricityCommand:
            if (!eccentricityPanel_) return false;
            eccentricityCommand();
            return true;
        case BackgroundCommand:
            backgroundCommand();
            return true;
        default:
            return false;
    }
}

void Duver3Form::addEccentricityPanel(QBoxLayout* column, ControlArray<QPushButton>& commands,
                                      const EccentricityRows& rows) {
    GridBuilder ecc(Frame.add(rows.frame, new QGroupBox(QStringLiteral("Eccentricity Computation"), this)));
    bindings().addInput(ecc, {rows.offset, InputUnit::Length, rows.offsetField}, rows.offsetCaption,
                        QStringLiteral("Lateral distance from responder to hazard at perception"));
    bindings().addInput(ecc, {rows.linear, InputUnit::Length, rows.linearField}, rows.linearCaption,
                        QStringLiteral("Longitudinal Distance to hazard at perception"));
    ecc.button(commands, EccentricityCommand, QStringLiteral("Compute"));
    column->addWidget(Frame(rows.frame));
    Frame(rows.frame)->hide();
    // Storing the rows is what switches the panel's behaviour on. The two distance pointers are
    // used at each Compute, so they must point at quantities that live as long as the window;
    // `link` may be null.
    eccentricityPanel_ = rows;
}

void Duver3Form::eccentricityCommand() {
    if (!eccentricityPanel_) return;
    const EccentricityRows& p = *eccentricityPanel_;
    // Cleared before the attempt, because a successful computation recomputes at once and that
    // solve must not repeat the old refusals.
    eccentricityRefused_.clear();
    if (computeEccentricity(*p.offsetField, *p.linearField, p.eccentricity)) {
        if (p.link) p.link->setText(QStringLiteral("Compute"));
    } else {
        // With an offset of 12 and a linear distance of 0, only the linear distance is recorded,
        // together with a copy of the refused value for the later comparison.
        for (const Quantity* d : {p.offsetField, p.linearField})
            if (!(d->or0() > 0)) eccentricityRefused_.push_back({d, *d});
        // On a refusal computeEccentricity returns before its own recompute(), so the solve has to
        // run here for the notes to appear.
        recompute();
    }
    Frame(p.frame)->hide();
    Label_Click(p.eccentricity);
}

void Duver3Form::noteEccentricity() {
    std::vector<FieldNote> notes;
    // A refusal is forgotten for good once a solve sees a different value. After 0 is changed to 5
    // and back to 0, nothing is noted until Compute is clicked again.
    std::erase_if(eccentricityRefused_, [](const Refused& r) { return !(*r.field == r.value); });
    for (const Refused& r : eccentricityRefused_)
        notes.push_back({r.field, r.value.given() ? rule::MustBeAboveZero() : QStringLiteral("Missing")});
    bindings().noteFields(notes);
}

InputField Duver3Form::EccentricityRow(int index, Quantity* field) {
    InputField row{index, InputUnit::None, field};
    row.limits.heldAtLeast = 0;
    row.limits.heldAtMost = MaxEccentricity;
    return row;
}

void Duver3Form::ShowResultPanels(const ResultPanels& p, bool resultsShown, bool backgroundShown) {
    for (QWidget* w : p.results)
        if (w) w->setVisible(resultsShown);
    // The background data needs both flags, the research inputs only the second. With results off
    // and background on, research and studies show, the background data hides and the button reads
    // "Results".
    if (p.background) p.background->setVisible(backgroundShown && resultsShown);
    if (p.research) p.research->setVisible(backgroundShown);
    if (p.studies) p.studies->setVisible(!resultsShown);
    if (p.studiesButton) p.studiesButton->setText(resultsShown ? QStringLiteral("Studies") : QStringLiteral("Results"));
}

void Duver3Form::researchChoice(int chosen, int defaultLevel) {
    const QString warning = ResearchWarning(chosen, defaultLevel);
    // ResearchWarning decides whether the choice deserves a warning; an empty text means none.
    if (!warning.isEmpty()) tell(warning);
}

void Duver3Form::tell(const QString& text, const QString& title) {
    // Without a prompter the text is dropped, and the caller is not told.
    if (currentPrompter())
        currentPrompter()->message({title.isEmpty() ? QString::fromLatin1(MessageTitle) : title, text,
                                    MsgIcon::Information, MsgButtons::Ok, 0});
}

void Duver3Form::writeRangeFile(const QString& name, const rmc::RangeHandOver& h) {
    CaseWriter w;
    rmc::WriteRangeHandOver(w, h);
    const QByteArray bytes = w.bytes();
    // The comparison is with the bytes this window last saved, not with the file on disk. After a
    // failed save lastRangeFile_ keeps its old content, so the next call tries again even with the
    // same data.
    if (bytes == lastRangeFile_) return;
    if (SaveFileBytes(CaseFilePath(name), bytes).ok) lastRangeFile_ = bytes;
}

void OpenResources() {
    if (currentLauncher()) currentLauncher()->openUrl(QString::fromLatin1(ResourcesUrl));
}

void Duver3Form::openResources() { OpenResources(); }

bool Duver3Form::computeEccentricity(const Quantity& offset, const Quantity& linear, int eccentricity) {
    // A blank distance enters the computation as 0 and is therefore refused.
    const std::optional<double> e = EccentricityFrom(offset.or0(), linear.or0());
    if (!e) return false;
    // The value is entered before the solve so that the results use it. A computed angle of 63 is
    // entered as 50.
    bindings().setBound(eccentricity, ClampEccentricity(*e));
    recompute();
    return true;
}

bool Duver3Form::inputLeft(int left, int) {
    // The test for the panel comes first, as the stored rows may be read only when there is one.
    // Leaving another input, or an eccentricity within its limits, changes nothing here.
    if (!eccentricityPanel_ || left != eccentricityPanel_->eccentricity || !bindings().holdsValueHeldToItsLimit(left))
        return true;
    bindings().showBoundField(left);
    recompute();
    return true;
}

bool Duver3Form::isCaseFile(CaseReader probe) const {
    QString first;
    if (!probe.readLine(first)) return false;
    QStringList others = otherFileKinds();
    // Adds the known kinds to whatever the window names itself, without its own kind or
    // duplicates. A "PIA" window that names none still refuses PIN, VCL, VFL and YSR files.
    for (const QString& kind : Duver3FileKinds())
        if (kind != fileKind() && !others.contains(kind)) others << kind;
    return AcceptsHeader(first, fileKind(), others);
}

}  // namespace molvane::duver3

#include "moc_duver3_form.cpp"
