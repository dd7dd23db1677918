#include "calculators/tangent_offset/tangent_offset_window.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>
#include <cmath>
#include <utility>

#include "core/current_settings.h"
#include "core/input_rules.h"
#include "core/module_registry.h"
#include "core/number_format.h"
#include "core/session_flags.h"
#include "core/shown_formats.h"
#include "forms/form_builder.h"
#include "forms/module_window.h"
#include "forms/number_pad.h"
#include "platform/help.h"

namespace molvane::toff {

namespace {

const QString UnitIndependent = QStringLiteral(" - Unit Independent (Use same units for all data)");

// A length shows its value only while it is above 0 (0 or below is "not given").
QString PositiveOnly(double v, const Settings& s) { return v > 0 ? shows::Number(v, s) : QString(); }
// The interval and the scene keep their sign (a table walked back along the tangent, a
// scale that shows its sign); 0 is "not given".
QString GivenOnly(double v, const Settings& s) { return v != 0 ? shows::Number(v, s) : QString(); }

}  // namespace

frmTOFF::frmTOFF(QWidget* parent) : Form(parent) {
    setCaption(QStringLiteral("Tangent Offset"));
    ApplyModuleInfo(*this, moduleInfo());
    build();
}

frmTOFF::~frmTOFF() = default;

void frmTOFF::build() {
    auto* row = new QHBoxLayout(page());
    row->setSizeConstraint(QLayout::SetNoConstraint);

    auto* left = new QVBoxLayout;
    row->addLayout(left);
    GridBuilder in(Frame.add(InputPanel, new QGroupBox(QStringLiteral("Tangent Offset"), this)));
    const struct {
        int index;
        Quantity* field;
        const char *caption, *tip;
    } rows[] = {
        {Chord, &Case.chord, "Chord", "Chord (If Known)"},
        {MiddleOrdinate, &Case.middleOrdinate, "Middle Ordinate", "Middle Ordinate"},
        {Radius, &Case.radius, "Radius", "Radius (If Known)"},
        {PaperLength, &Case.paperLength, "Paper Length", "Scale Diagram"},
        {Scene, &Case.scene, "Scene", "Used to Determine Scale If Scene is larger than Tangent Length"},
        {TangentLength, &Case.tangentLength, "Tangent Length", "Used to Determine Scale"},
        {Interval, &Case.interval, "Interval", "Along X Axis (Baseline)"},
    };
    for (const auto& r : rows) {
        InputField f{r.index, InputUnit::None, r.field};
        f.format = r.index == Interval || r.index == Scene ? GivenOnly : PositiveOnly;
        const QString tip = QString::fromLatin1(r.tip) + UnitIndependent;
        const InputRow input = bindings().addInput(in, f, QString::fromLatin1(r.caption), tip);
        input.caption->setToolTip(tip);
        if (r.index == Chord) input.unit->setText(QStringLiteral("+"));
        if (r.index == MiddleOrdinate) input.unit->setText(QStringLiteral("or"));
        if (r.index == Radius) {
            // The radius from chord and middle ordinate stands in the radius input's place.
            QLabel* computed = Labela.add(ChordRadiusLabel, new QLabel(Frame(InputPanel)));
            computed->setMinimumWidth(input.value->minimumWidth());
            computed->setToolTip(QStringLiteral("Radius from Chord and Middle Ordinate"));
            in.grid()->addWidget(computed, in.row() - 1, 1);
            computed->hide();
        }
    }
    auto* buttons = new QHBoxLayout;
    for (const auto& [index, caption] :
         {std::pair{int(ComputeButton), "Compute"}, std::pair{int(ClearButton), "Clear and Reset"}}) {
        auto* b = Command.add(index, new QPushButton(QString::fromLatin1(caption), Frame(InputPanel)));
        b->setObjectName(QStringLiteral("Command%1").arg(index));
        buttons->addWidget(b);
    }
    in.grid()->addLayout(buttons, in.row(), 0, 1, 3);
    auto* note = new QLabel(Frame(InputPanel));
    note->setWordWrap(true);
    in.grid()->addWidget(note, in.row() + 1, 0, 1, 3);
    setNoteLine(note);
    left->addWidget(Frame(InputPanel));

    GridBuilder side(Frame.add(SidePanel, new QGroupBox(this)));
    side.button(Command, FormulaeButton, QStringLiteral("Formulae"));
    side.span(checkNP());
    side.span(frameNP());
    left->addWidget(Frame(SidePanel));
    left->addStretch();

    // The output: the scale and the table's 20 rows, room kept for every row.
    auto* out = Frame.add(OutputPanel, new QGroupBox(QStringLiteral("Output"), this));
    auto* grid = new QGridLayout(out);
    const QString scaleTip = QStringLiteral("Maximum Scale that will fit on Drawing") + UnitIndependent;
    grid->addWidget(Labela.add(ScaleCaption, new QLabel(QStringLiteral("Maximum Scale:"), out)), 0, 0);
    grid->addWidget(Labela.add(ScaleLabel, new QLabel(out)), 0, 1);
    Labela(ScaleLabel)->setObjectName(QStringLiteral("Labela%1").arg(ScaleLabel));
    Labela(ScaleCaption)->setToolTip(scaleTip);
    Labela(ScaleLabel)->setToolTip(scaleTip);
    grid->addWidget(Label2.add(HeadingRow, new QLabel(QStringLiteral("X- Axis"), out)), 1, 0);
    grid->addWidget(Label3.add(HeadingRow, new QLabel(QStringLiteral("Y - Axis"), out)), 1, 1);
    const int width = QFontMetrics(font()).horizontalAdvance(QStringLiteral("-0000000.0000")) + 8;
    for (int r = 1; r <= RowsPerPage; ++r) {
        grid->addWidget(Label2.add(r, new QLabel(out)), r + 1, 0);
        grid->addWidget(Label3.add(r, new QLabel(out)), r + 1, 1);
        Label2(r)->setObjectName(QStringLiteral("Label2_%1").arg(r));
        Label3(r)->setObjectName(QStringLiteral("Label3_%1").arg(r));
        Label2(r)->setMinimumWidth(width);
        Label3(r)->setMinimumWidth(width);
        Label2(r)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Label3(r)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    row->addWidget(out);
    row->addStretch();
    Command.onClick([this](int i) { Command_Click(i); });
}

// ---- Computation -----------------------------------------------------------------------

std::vector<FieldNote> frmTOFF::refusals() const {
    // A chord, middle ordinate, paper or tangent length of 0 or below is "not given"
    // (the radius input stands, there is no scale, the table has one row); the interval
    // and the scene keep their sign. What leaves no table is the radius in use: a typed
    // one below 0, one formed that cannot be written plainly, or one whose square (or a
    // chord's) cannot be held.
    std::vector<FieldNote> notes;
    const double C = Case.chord.or0(), M = Case.middleOrdinate.or0();
    if (C > 0 && M > 0) {
        const Quantity r = ChordRadiusOf(Case);
        if (!r.given() || !ShowsPlainly(r.or0()) || !std::isfinite(r.or0() * r.or0()))
            notes.push_back({!std::isfinite(C * C) || C * C / (8 * M) >= M / 2 ? &Case.chord : &Case.middleOrdinate,
                             Bindings::NoPossibleResult()});
    } else if (C <= 0 && M <= 0) {
        if (rule::AboveZero(notes, Case.radius) && !std::isfinite(Case.radius.or0() * Case.radius.or0()))
            notes.push_back({&Case.radius, Bindings::NoPossibleResult()});
    }
    return notes;
}

std::vector<FieldNote> frmTOFF::tableRefusals() const {
    // Along a tangent length given, the table steps by the interval: one of 0 (or none)
    // would list x = 0 without end.
    std::vector<FieldNote> notes;
    if (Case.tangentLength.or0() > 0 && Case.interval.or0() == 0)
        notes.push_back({&Case.interval, Case.interval.blank() ? QStringLiteral("Missing") : rule::MustNotBeZero()});
    return notes;
}

SolveStatus frmTOFF::solve() {
    // Typing shows the radius from chord and middle ordinate; the table waits for
    // "Compute". A radius that cannot be used or a word in an input shows none; an
    // interval the table cannot step by says so, the radius standing. The radius from
    // the chord is the window's own text, which the form's refusal of results does not
    // empty: none shows either while a number's exponent is still to be typed ("12e").
    const std::vector<FieldNote> notes = refusals();
    bindings().noteFields(notes);
    bindings().noteFields(tableRefusals());
    const bool refused = !notes.empty() || bindings().holdsTextWithoutAValue();
    const bool fromChord = Case.chord.or0() > 0 || Case.middleOrdinate.or0() > 0;
    Quantity r = ChordRadiusOf(Case);
    if (refused) r = Quantity();
    Label(Radius)->setVisible(!fromChord);
    Labela(ChordRadiusLabel)->setVisible(fromChord);
    Labela(ChordRadiusLabel)->setText(r.given() ? TrimmedNumberText(r.or0(), currentSettings()) : QString());
    if (!notes.empty()) return SolveStatus::NoSolution;
    return r.given() ? SolveStatus::Solved : SolveStatus::NotEnoughInputs;
}

void frmTOFF::showPage(const OffsetPage& p) {
    const Settings& s = currentSettings();
    Labela(ScaleCaption)->setVisible(p.status != SolveStatus::Solved || p.scaleShown);
    Labela(ScaleLabel)->setText(p.scaleText);
    for (int r = 1; r <= RowsPerPage; ++r) {
        QString x, y;
        if (size_t(r) <= p.rows.size()) {
            double xv = p.rows[size_t(r - 1)].x, yv = p.rows[size_t(r - 1)].offset;
            x = FormatDecimals(xv, s);
            y = FormatDecimals(yv, s);
        }
        Label2(r)->setText(x);
        Label3(r)->setText(y);
    }
}

void frmTOFF::ComputeOffsets() {
    // A case the inputs refuse gives no table (their notes say why).
    // (An interval the table cannot step by gives the scale and no rows.)
    if (!refusals().empty() || bindings().holdsTextThatIsNoNumber()) {
        Shown = OffsetPage{};
        ShownPage = -1;
        showPage(Shown);
        return;
    }
    Shown = ComputeOffsetPage(Case, TablePage, currentSettings());
    ShownPage = TablePage;
    TablePage = Shown.nextPage;
    showPage(Shown);
}

void frmTOFF::ClearAndReset() {
    Case = OffsetCase{};
    Shown = OffsetPage{};
    ShownPage = -1;
    bindings().showInputsInUnits();
    recompute();  // the radius input comes back with chord and middle ordinate gone
    Labela(ScaleLabel)->clear();
    for (int r = 1; r <= RowsPerPage; ++r) {
        Label2(r)->clear();
        Label3(r)->clear();
    }
    if (editLabelIndex() >= 0) Label_Click(editLabelIndex());
}

void frmTOFF::Form_Resize() {
    if (sessionFlags().SuppressEvents) return;
    bindings().showInputsInUnits();
    recompute();
    // A re-display shows the page on show again; only "Compute" moves to the next one.
    if (ShownPage >= 0) {
        Shown = ComputeOffsetPage(Case, ShownPage, currentSettings());
        showPage(Shown);
    }
    endRedisplay(Chord);
}

void frmTOFF::Command_Click(int index) {
    switch (index) {
        case ComputeButton:
            ComputeOffsets();
            break;
        case ClearButton:
            ClearAndReset();
            break;
        case FormulaeButton:
            OpenHelpPdf(QStringLiteral("tanoff.pdf"));
            break;
        default:
            break;
    }
}

std::vector<FormView> frmTOFF::layoutViews() {
    const auto table = [this] {
        refresh();
        enterInput(Radius, QStringLiteral("252.5"));
        enterInput(PaperLength, QStringLiteral("10"));
        enterInput(Scene, QStringLiteral("245"));
        enterInput(TangentLength, QStringLiteral("45"));
        enterInput(Interval, QStringLiteral("1"));
        Command_Click(ComputeButton);
    };
    return {{QStringLiteral("inputs"), [this] { refresh(); }},
            {QStringLiteral("offset table"), table},
            {QStringLiteral("number pad"), [this] { checkNP()->setChecked(true); }}};
}

ModuleInfo frmTOFF::moduleInfo() {
    ModuleInfo m;
    m.tag = QStringLiteral("TOF");
    m.title = QStringLiteral("Tangent Offset");
    m.formName = QStringLiteral("frmTOFF");
    m.menu = {QStringLiteral("mnuMOMiscTO"), QStringLiteral("Tangent Offset"), QStringLiteral("mnuMOMisc"), QString()};
    m.helpPdf = QStringLiteral("motof.pdf");
    m.helpAnchor = QStringLiteral("#Module36");
    return m;
}

}  // namespace molvane::toff

#include "moc_tangent_offset_window.cpp"
