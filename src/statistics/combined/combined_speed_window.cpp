#include "statistics/combined/combined_speed_window.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <algorithm>

#include "core/current_settings.h"
#include "core/module_registry.h"
#include "core/number_format.h"
#include "core/number_text.h"
#include "core/session_flags.h"
#include "core/units.h"
#include "forms/form_builder.h"
#include "forms/kept_room.h"
#include "forms/key_codes.h"
#include "forms/module_window.h"
#include "forms/number_pad.h"
#include "forms/output_copy.h"
#include "forms/window_fit.h"

namespace molvane::csf {
namespace {

// A speed of four figures and four decimals in the widest digit of `w`'s font: room
// for any speed a vehicle reaches, whichever digits it has.
QString WidestSpeedText(const QWidget* w) {
    const QFontMetrics m = w->fontMetrics();
    QChar widest = u'0';
    for (char16_t d = u'1'; d <= u'9'; ++d)
        if (m.horizontalAdvance(QChar(d)) > m.horizontalAdvance(widest)) widest = QChar(d);
    return QString(4, widest) + u'.' + QString(4, widest);
}

}  // namespace

frmCSF::frmCSF(QWidget* parent) : Form(parent) {
    setCaption(QStringLiteral("Combined Speed Formula"));
    ApplyModuleInfo(*this, moduleInfo());
    const auto [root, left, right] = TwoColumns(this);
    // The binding table: the drag factor and distance solve the minimum speed. The
    // number of speeds and the entry are commands more than values: each solves and is
    // kept as typed, acts at once (inputChanged), and acts again where a click lays the
    // edit box over other text (prepareEdit).
    bindings().addInputFields({{SpeedCountInput, InputUnit::None, &Case.speedCount, InputField::Kind::KeptInput},
                               {EntryInput, InputUnit::None, &Case.entry, InputField::Kind::KeptInput},
                               {DragFactorInput, InputUnit::None, &Case.dragFactor},
                               {DistanceInput, InputUnit::Length, &Case.distance}});
    GridBuilder g(Frame.add(SpeedsPanel, new QGroupBox(QStringLiteral("Combined Speed Formula"), this)));
    const InputRow count = g.input(Label, SpeedCountInput, QStringLiteral("Number of Speeds   (Max = 15)"));
    Label105.add(CountCaption, count.caption);
    bindings().nameInput(SpeedCountInput, QStringLiteral("Number of Speeds"));
    Label106.add(EnterLine, g.text(QStringLiteral("Enter")));
    const InputRow entry = g.input(Label, EntryInput, QStringLiteral("Entry 1"));
    Label106.add(EntryLine, entry.caption);
    // The prompt counts up to the last entry: its column is as wide for that from the start.
    KeepColumnRoomFor(entry.caption, QStringLiteral("Entry %1").arg(MaxSpeeds));
    Label106.add(AcceptLine, g.text(QStringLiteral("and Press ACCEPT ENTRY")));
    Label106.add(ZeroLine, g.text(QStringLiteral("Enter \"0\" for the Minimum Speed Calculation")));
    for (int i : {EnterLine, ZeroLine, AcceptLine}) Label106(i)->setWordWrap(false);
    g.button(Command, AcceptEntry, QStringLiteral("ACCEPT   ENTRY"));
    g.button(Command, ClearAllEntries, QStringLiteral("CLEAR  ALL  ENTRIES"));

    GridBuilder m = g.frame(Frame, MinimumPanel, QStringLiteral("Minimum Speed Calculation"));
    const InputRow f = m.input(Label, DragFactorInput, QStringLiteral("Drag Factor (f)"));
    Label105.add(FactorCaption, f.caption);
    Option4 = new QRadioButton(QStringLiteral("fa"));
    Option4->setToolTip(QStringLiteral("Drag Factor Calculator"));
    Option4->setAutoExclusive(false);
    m.span(Option4);
    setDragFactorOption(Option4, DragFactorInput);
    const InputRow d = m.input(Label, DistanceInput, QStringLiteral("Distance"));
    Label105.add(DistanceCaption, d.caption);
    Label105.add(DistanceUnit, d.unit);
    Label105.add(MinimumSpeedCaption, m.text(QStringLiteral("Minimum Speed")));
    Label2.add(MinimumSpeedOutput, m.text({}));
    m.button(Command, TransferToEntry, QStringLiteral("Transfer to Entry"));
    m.button(Command, CancelMinimum, QStringLiteral("Cancel"));
    Frame(MinimumPanel)->hide();
    // A larger window gives room below the rows, never taller rows.
    g.grid()->setRowStretch(g.grid()->rowCount(), 1);
    left->addWidget(Frame(SpeedsPanel));

    GridBuilder rows(Frame.add(EntriesPanel, new QGroupBox(QString(), this)));
    const auto captionOfLastRow = [&rows] {
        QLayoutItem* item = rows.grid()->itemAtPosition(rows.row() - 1, 0);
        return item ? qobject_cast<QLabel*>(item->widget()) : nullptr;
    };
    for (int i = CombinedRow + 1; i <= MaxSpeeds; ++i) {
        rows.output(Label1, i, QStringLiteral("Entry %1").arg(i));
        if (QLabel* caption = captionOfLastRow()) Label0.add(i, caption);
    }
    rows.output(Label1, CombinedRow, QStringLiteral("Combined Speed"));
    // The result's caption shows and hides with the result.
    if (QLabel* caption = captionOfLastRow()) Label0.add(CombinedRow, caption);
    // The rows come as the number of speeds is typed and fill as entries are accepted:
    // the window opens as wide as its longest caption and a speed of four figures and
    // four decimals need, so it never grows, nor cuts a result, as they come. A column
    // with nothing on show takes no spacing, so the gap between caption and value is the
    // captions' column's own.
    const QString widestSpeed = WidestSpeedText(Label1(CombinedRow));
    QGridLayout* grid = rows.grid();
    const int gap = std::max(0, grid->horizontalSpacing());
    KeepColumnRoomFor(Label0(CombinedRow), Label0(CombinedRow)->text());
    grid->setColumnMinimumWidth(0, grid->columnMinimumWidth(0) + gap);
    grid->setHorizontalSpacing(0);
    // The value's column as wide as the label asks to be for that speed (its margins
    // with the text).
    QLabel* value = Label1(CombinedRow);
    value->setText(widestSpeed);
    grid->setColumnMinimumWidth(1, value->sizeHint().width());
    value->clear();
    KeepRoomFor(Label(EntryInput), widestSpeed);
    // Copy and the number pad stand above the entries, so the rows that appear as
    // entries are accepted move neither.
    auto* pad = new QWidget(this);
    GridBuilder p(pad);
    OptionCopy = new QRadioButton(QStringLiteral("Copy"));
    OptionCopy->setToolTip(QStringLiteral("Copy Speed to Clipboard"));
    OptionCopy->setAutoExclusive(false);
    p.span(OptionCopy);
    connect(OptionCopy, &QRadioButton::toggled, this, [this](bool on) {
        if (on) OptionCopy_Click();
    });
    p.span(checkNP());
    p.span(frameNP());
    right->addWidget(pad);
    right->addWidget(Frame(EntriesPanel));
    right->addStretch();
    Command.onClick([this](int i) { Command_Click(i); });
}

ModuleInfo frmCSF::moduleInfo() {
    ModuleInfo m;
    m.tag = QStringLiteral("CSF");
    m.title = QStringLiteral("Combined Speed Formula");
    m.formName = QStringLiteral("frmCSF");
    m.menu = {QStringLiteral("mnuCSF"), QStringLiteral("Combined Speed Formula"),
              QStringLiteral("mnuSolver")};  // shows its one shared window
    m.helpPdf = QStringLiteral("mocsf.pdf");
    m.helpAnchor = QStringLiteral("#Module41");
    return m;
}

void frmCSF::ResetCopyMark() {
    if (OptionCopy) {
        const QSignalBlocker block(OptionCopy);
        OptionCopy->setChecked(false);
    }
    ClearCopyHighlight(Label1(CombinedRow));
}

void frmCSF::OptionCopy_Click() { CopyOutputToClipboard(Label1(CombinedRow)); }

void frmCSF::hideRows() {
    ResetCopyMark();
    for (int i = CombinedRow; i <= MaxSpeeds; ++i) {
        if (Label0(i)) Label0(i)->hide();
        Label1(i)->hide();
    }
}

void frmCSF::startOver() {
    Case.speeds = {};
    bindings().setBound(SpeedCountInput, Quantity());
    bindings().setBound(EntryInput, Quantity());
    // The edit box over the count or the entry shows what it holds: left with the text
    // it had, the next click would take that text for the count and start over again.
    if (TextS && (editLabelIndex() == SpeedCountInput || editLabelIndex() == EntryInput)) {
        const QSignalBlocker block(TextS);
        TextS->clear();
    }
    prompt(1);
    hideRows();
}

void frmCSF::Form_Resize() {
    hideRows();
    Label105(DistanceUnit)
        ->setText(QStringLiteral("(") + LblLengthFt(currentSettings()).trimmed() + QStringLiteral(")"));
    if (sessionFlags().SuppressEvents) return;
    endRedisplay(SpeedCountInput);
}

void frmCSF::inputChanged(int index, const QString& text) {
    ResetCopyMark();
    ApplyInput(index, text);
}

void frmCSF::prepareEdit(int index) {
    // The edit box laid over the count or the entry takes its text: where that changes
    // what the box holds, the text is applied again (the count's rows reappear, emptied).
    const bool command = index == SpeedCountInput || index == EntryInput;
    if (command && TextS && Label(index) && TextS->text() != Label(index)->caption())
        inputChanged(index, Label(index)->caption());
}

SolveStatus frmCSF::solve() {
    Result = SolveCombinedSpeed(Case, currentSettings());
    bindings().noteFields(Result.notes);
    if (!Result.countReason.isEmpty()) bindings().noteInput(SpeedCountInput, Result.countReason);
    // No minimum speed shows none, never an older one.
    Label2(MinimumSpeedOutput)
        ->setText(Result.solved() ? FmtSpeedPrimary(Result.minimumSpeed.or0(), currentSettings()).text : QString());
    return Result.status;
}

void frmCSF::prompt(int entry) {
    // The prompt asks for the next entry by its number, named so in a reason too
    // ("Entry 3"); its lines stand as they stood, so nothing moves as speeds are taken.
    const QString caption = QStringLiteral("Entry ") + QString::number(entry);
    Label106(EntryLine)->setText(caption);
    bindings().nameInput(EntryInput, caption);
}

void frmCSF::ApplyInput(int index, const QString& typed) {
    if (index == SpeedCountInput) {
        if (typed == u"0") {
            prompt(1);
            bindings().setBound(EntryInput, Quantity());
            Case.speeds = {};
            // Editing stays on the count, its "0" selected for the next number. Applied
            // again as a click lays the edit box over the count, the click is already
            // starting that edit: starting it here too would apply the "0" again, without end.
            if (!placingEditor()) Label_Click(SpeedCountInput);
            return;
        }
        if (typed.isEmpty()) {
            // An emptied count starts over. Applied as a click lays the edit box over the
            // count, that click is already moving the editing there: the list starts over
            // and nothing more, so one click does one thing.
            startOver();
            if (!placingEditor()) refresh();
            return;
        }
        // The rows follow the count, emptied; a number that is no count (above 15, below
        // 0) shows none and takes no speed until it is one, nor does a number still being
        // typed ("12e"), as a word there shows none.
        std::optional<int> n;
        asTheSolveSeesIt([&] { n = SpeedCountFrom(Case.speedCount.or0()); });
        Case.speeds.SpeedCount = n.value_or(0);
        for (int i = CombinedRow; i <= MaxSpeeds; ++i) {
            const bool shown = n && i <= *n;
            if (Label0(i)) Label0(i)->setVisible(shown);
            Label1(i)->setVisible(shown);
            if (shown) Label1(i)->clear();
        }
        return;
    }
    if (index == EntryInput && typed == u"0" && Case.speeds.AcceptedCount < Case.speeds.SpeedCount) {
        Frame(MinimumPanel)->show();
        OptionCopy->hide();
    }
}

void frmCSF::Command_Click(int index) {
    switch (index) {
        case AcceptEntry: {
            const double v = Case.entry.or0();
            if (!Case.speeds.accept(v)) break;  // no speed, or all N speeds are in
            Label1(Case.speeds.AcceptedCount)->setText(OrdinaryNumberText(v));
            Result = SolveCombinedSpeed(Case, currentSettings());
            if (Result.combined.given()) {
                double S = Result.combined.or0();
                Label1(CombinedRow)->setText(FormatDecimals(S, currentSettings()));
            } else {
                prompt(Case.speeds.AcceptedCount + 1);
                Label_Click(EntryInput);
            }
            break;
        }
        case ClearAllEntries:
            startOver();
            refresh();
            break;
        case TransferToEntry:
        case CancelMinimum: {
            // The entry takes the minimum speed as it is shown (cut to the decimals).
            const Quantity shown = index == TransferToEntry && Result.solved()
                                       ? Quantity(FmtSpeedPrimary(Result.minimumSpeed.or0(), currentSettings()).value)
                                       : Quantity();
            if (index == TransferToEntry)
                bindings().setBound(EntryInput, shown.or0(), OrdinaryNumberText(shown.or0()));
            else
                bindings().setBound(EntryInput, Quantity());
            Frame(MinimumPanel)->hide();
            OptionCopy->show();
            Label_Click(EntryInput);
            break;
        }
        default:
            break;
    }
}

bool frmCSF::Form_KeyDown(int keyCode, int shift) {
    if (keyCode != key::Enter || editLabelIndex() != EntryInput || Frame(MinimumPanel)->isVisible())
        return Form::Form_KeyDown(keyCode, shift);
    // The speed typed is complete: "12e" is no number from here on, and takes nothing.
    completeTyped(EntryInput);
    const int accepted = Case.speeds.AcceptedCount;
    Command_Click(AcceptEntry);
    if (Case.speeds.AcceptedCount > accepted) {
        // Taken: the entry is empty for the next speed, so a second Return takes
        // nothing twice.
        bindings().setBound(EntryInput, Quantity());
    }
    // A text that is no speed stays with its reason, to be mended where it stands; with
    // the list complete (or no number of speeds yet) there is nothing to take, and
    // the results stay on show.
    Label_Click(EntryInput);
    return true;
}

std::vector<FormView> frmCSF::layoutViews() {
    const auto speedsIn = [this] {
        Command_Click(ClearAllEntries);
        enterInput(SpeedCountInput, QStringLiteral("15"));
        for (int k = 1; k <= MaxSpeeds; ++k) {
            enterInput(EntryInput, QString::number(10 * k));
            Command_Click(AcceptEntry);
        }
    };
    return {
        {QStringLiteral("inputs"), [this] { Command_Click(ClearAllEntries); }},
        {QStringLiteral("fifteen speeds"), speedsIn},
        {QStringLiteral("minimum speed"),
         [this] {
             Command_Click(ClearAllEntries);
             enterInput(SpeedCountInput, QStringLiteral("3"));
             enterInput(EntryInput, QStringLiteral("0"));
             enterInput(DragFactorInput, QStringLiteral(".7"));
             enterInput(DistanceInput, QStringLiteral("50"));
         }},
    };
}

}  // namespace molvane::csf

#include "moc_combined_speed_window.cpp"
