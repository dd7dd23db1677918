#include "energy/stiffness/stiffness_window.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <utility>

#include "core/colour.h"
#include "core/current_settings.h"
#include "core/graph_scheme.h"
#include "core/graphics_palette.h"
#include "core/input_rules.h"
#include "core/module_registry.h"
#include "core/number_text.h"
#include "core/shown_formats.h"
#include "core/typed_number.h"
#include "core/units.h"
#include "energy/stiffness/stiffness_file.h"
#include "forms/form_builder.h"
#include "forms/freehand_marking.h"
#include "forms/key_codes.h"
#include "forms/number_pad.h"
#include "forms/picture_box.h"

namespace molvane::abg {

namespace {
QString KvText(double v, const Settings& s) { return ForcePerAreaText(v, s); }

constexpr const char* Quotation =
    "\"The three constants,  A,  B,  and  G, have real physical meaning.   The B coefficient represents the "
    "stiffness of the vehicle structure;   its units are in lb/inch^2.  The coefficient A, in units of force, "
    "represents the beginning of plastic deformation.  Load increments of less than A will cause only elastic "
    "deformation, and, hence, no residual crush.    The term G is an integration constant which represents the "
    "elastic work done to reach a force of A.\"";
}  // namespace

frmABG::frmABG(QWidget* parent) : CalculatorWindow(moduleInfo(), parent) {
    setCaption(QStringLiteral("ABG - Stiffness Coefficients"));
    setWalk({TestSpeed, Measurement, DamageWidth});
    setCommands({0, 1, -1, -1, {}});
    build();
    flowPanelsIntoRoom();
}

void frmABG::build() {
    const auto [root, left, right] = TwoColumns(this);
    GridBuilder in(Frame.add(InputPanel, new QGroupBox(QStringLiteral("Test Collision Data"), this)));
    const struct {
        int i;
        Quantity* field;
        InputUnit unit;
        const char *caption, *tip;
    } inputs[] = {
        {TestSpeed, &Case.testSpeed, InputUnit::Speed, "Crush Energy Equivalent Speed",
         "Crush Energy Equivalent Speed of Exemplar Vehicle"},
        {NoDamageSpeed, &Case.noDamageSpeed, InputUnit::Speed, "Maximum CEES without Permanent Damage",
         "Maximum CEES without Permanent Damage (Greater than Zero)"},
        {AverageCrush, &Case.averageCrush, InputUnit::Inches, "Average Crush - Enter 0 (Zero) to Compute",
         "Zero Will Allow Computation"},
        {TestWeight, &Case.testWeight, InputUnit::Weight, "Test Vehicle Weight",
         "Weight of Exemplar (Test Crash) Vehicle"},
        {DamageWidth, &Case.damageWidth, InputUnit::Inches, "Test Vehicle Damage Width",
         "Test Crash Vehicle Damage Width"},
    };
    for (const auto& r : inputs) {
        const InputRow row = bindings().addInput(in, {r.i, r.unit, r.field}, QString::fromLatin1(r.caption));
        row.caption->setToolTip(QString::fromLatin1(r.tip));
    }
    left->addWidget(Frame(InputPanel));

    GridBuilder out(Frame.add(OutputPanel, new QGroupBox(QStringLiteral("Output"), this)));
    bindings().addOutput(out, Label2, AOutput, &Result.a, ForcePerLengthText,
                         QStringLiteral("Stiffness Coefficient A"));
    bindings().addOutput(out, Label2, BOutput, &Result.b, ForcePerAreaText, QStringLiteral("Stiffness Coefficient B"));
    bindings().addOutput(out, Label2, GOutput, &Result.g, ForceText, QStringLiteral("Stiffness Coefficient G"));
    bindings().addOutput(out, Label2, KvOutput, &Result.kv, KvText, QStringLiteral("Kv - Load Deflection"));
    bindings().declareMagnitudes(Label2, {AOutput, BOutput, GOutput, KvOutput});
    left->addWidget(Frame(OutputPanel));

    GridBuilder avg(Frame.add(AveragePanel, new QGroupBox(QStringLiteral("Average Crush Computation"), this)));
    const QString entryTip = QStringLiteral("Enter Individual Measurement Requested");
    // The count the averaging takes is a whole number from 2 to 20: one typed above 20
    // is held to 20 by the row, one below 2 or between whole numbers is kept as the
    // whole number it stands for; the input shows what was typed and says what is used.
    InputField count{MeasurementCount, InputUnit::None, &Case.count, InputField::Kind::Kept};
    count.limits.heldAtMost = double(MaxMeasurements);
    count.conversion.keptAs = [](double typed) { return double(TakeMeasurementCount(typed).count); };
    bindings()
        .addInput(avg, count, QStringLiteral("Number of \"C\" measurements"))
        .caption->setToolTip(QStringLiteral("Total Number of Measurements (Minimum = 2 / Maximum = 20)"));
    Label106.add(AveragePrompt, avg.text({}))->setToolTip(entryTip);
    Label106.add(EntryPrompt, avg.text({}))->setToolTip(entryTip);
    const InputRow entry = bindings().addInput(
        avg, {Measurement, InputUnit::None, &Case.measurement, InputField::Kind::Kept}, {}, entryTip);
    bindings().addUnitLabel(entry.unit, InputUnit::Inches);
    // The entry stands under its prompt ("Enter C1"), with no caption of its own.
    bindings().nameInput(Measurement, QStringLiteral("\"C\" Measurement"));
    const QString pressTip = QStringLiteral("Press After Each Measurement Entry is Complete");
    avg.button(Command, AcceptCommand, QStringLiteral("ACCEPT   ENTRY"))->setToolTip(pressTip);
    avg.button(Command, CancelCommand, QStringLiteral("Cancel"))->setToolTip(pressTip);
    left->addWidget(Frame(AveragePanel));
    Frame(AveragePanel)->hide();

    auto* measured = Frame.add(MeasurementsPanel, new QGroupBox(QStringLiteral("C- Measurements"), this));
    auto* grid = new QGridLayout(measured);
    for (int k = 1; k <= MaxMeasurements; ++k) {
        QLabel* l = LabelC.add(k, new QLabel(measured));
        l->setMinimumWidth(l->fontMetrics().horizontalAdvance(QStringLiteral("C-20 = 999.9999")));
        grid->addWidget(l, (k - 1) % 5, (k - 1) / 5);
    }
    left->addWidget(measured);
    measured->hide();
    // The pad stands under the inputs, in the column with room to spare, so showing
    // it makes the window no taller and hiding it leaves no empty band.
    left->addWidget(frameNP());
    left->addStretch();

    Picture1 = new PictureBox(this);
    Picture1->setFixedSize(353, 205);  // 5295 x 3075 twips
    connect(Picture1, &PictureBox::MouseDown, this, [this](int button, int, double x, double y) {
        FreehandDown(*Picture1, button, x, y);  // the left button starts a mark
        if (button != 1) DrawCrushResistanceDiagram();
    });
    connect(Picture1, &PictureBox::MouseMove, this,
            [this](int button, int, double x, double y) { FreehandMove(*Picture1, button, x, y); });
    right->addWidget(Picture1);
    Label6 = new QLabel(QStringLiteral("LINEAR CRUSH RESISTANCE"), this);
    Label6->setAlignment(Qt::AlignHCenter);
    right->addWidget(Label6);
    auto* quote = new QLabel(QString::fromLatin1(Quotation), this);
    quote->setWordWrap(true);
    quote->setMaximumWidth(353);
    right->addWidget(quote);
    auto* source = new QLabel(QStringLiteral("CRASH3 Technical Manual"), this);
    source->setAlignment(Qt::AlignRight);
    right->addWidget(source);
    right->addWidget(addCommandFrame(CommandPanel,
                                     {{GraphicsCommand, QStringLiteral("Graphics")},
                                      {0, QStringLiteral("Open .ABG File")},
                                      {1, QStringLiteral("Save .ABG File")}},
                                     {}, false));
    right->addStretch();
}

void frmABG::Form_Load() {
    DiagramOn = true;
    DrawCrushResistanceDiagram();
}

SolveStatus frmABG::solve() {
    Result = ComputeCoefficients(Case, currentSettings());
    settledAverage_ = Case.averageCrush;
    bindings().noteFields(Result.notes);
    // A test value too large to show plainly is no case a test gives: no coefficients,
    // and the input says so, whichever one was typed last.
    if (bindings().noteValuesBeyondAnyCase(TestSpeed, DamageWidth)) {
        Result.a = Result.b = Result.g = Result.kv = Quantity();
        Result.status = SolveStatus::NoSolution;
    } else if (Result.status == SolveStatus::NoSolution && Result.notes.empty()) {
        // Too large for any coefficient: the input being typed says so.
        const int edited = editLabelIndex();
        bindings().noteInput(edited >= TestSpeed && edited <= DamageWidth ? edited : TestSpeed,
                             Bindings::NoPossibleResult());
    }
    if (measurementBeyondAnyCase()) bindings().noteInput(Measurement, Bindings::NoPossibleResult());
    if (const QString used = countUsed(); !used.isEmpty()) bindings().noteInput(MeasurementCount, used);
    // While a typed 0 waits for the averaging, the coefficients wait with it.
    if (averagingAsked_)
        bindings().noteInput(AverageCrush, QStringLiteral("0: averaged from the measurements as the input is left"));
    return Result.status;
}

bool frmABG::measurementBeyondAnyCase() const {
    if (Frame(AveragePanel)->isHidden() || !Case.measurement.given()) return false;
    double inches = Case.measurement.or0();
    InLengthIn(inches, currentSettings());
    return !ShowsPlainly(Case.measurement.or0()) || !ShowsPlainly(inches);
}

void frmABG::afterSolve() { showMeasurements(); }

void frmABG::showMeasurements() {
    const Settings& s = currentSettings();
    Frame(MeasurementsPanel)
        ->setTitle(QStringLiteral("C-Measurements (") + LblLengthIn(s).trimmed() + QStringLiteral(")"));
    for (int k = 1; k <= MaxMeasurements; ++k) {
        const Quantity& q = Case.measurements[size_t(k - 1)];
        showMeasurement(k, q.given() ? QStringLiteral("C-") + QString::number(k) + QStringLiteral(" = ") +
                                           NumberText(FmtLengthIn(q.or0(), s).display).trimmed()
                                     : QString());
    }
}

void frmABG::showMeasurement(int k, const QString& text) {
    // Only the measurements taken stand in the panel, so it is as tall as they are.
    LabelC(k)->setText(text);
    LabelC(k)->setVisible(!text.isEmpty());
}

QString frmABG::countUsed() const {
    // A count held above 20 the row says so itself; what stands below 2 or between
    // whole numbers is said here, until the input shows the count used.
    if (Frame(AveragePanel)->isHidden() || !Case.count.given()) return {};
    const TypedNumber typed = readInput(MeasurementCount);
    const double used = Case.count.or0();
    if (!typed.isNumber() || typed.value == used || typed.value > MaxMeasurements) return {};
    const QString n = QString::number(int(used));
    return typed.value < MinMeasurements ? rule::HeldToItsLimit(n) : rule::AWholeNumberUsed(n);
}

bool frmABG::inputLeft(int left, int next) {
    // A count the averaging could not take as typed beeps once it is complete.
    if (left == MeasurementCount && next != MeasurementCount && !Frame(AveragePanel)->isHidden()) {
        const TypedNumber typed = readInput(MeasurementCount);
        if (typed.isNumber() && Case.count.given() && typed.value != Case.count.or0()) QApplication::beep();
    }
    // "0" left as the average crush starts the averaging. A walk key goes on to the
    // count it proposes; a click on another input edits that input.
    if (next < 0 || left != AverageCrush || !averagingAsked_ || next == AverageCrush) return true;
    averagingAsked_ = false;
    StartAveraging();
    if (walking_) {
        Label_Click(MeasurementCount);
        return false;
    }
    return true;
}

void frmABG::Label_Click(int i) {
    // The averaging inputs are reached only while the averaging runs.
    if (i >= MeasurementCount && Frame(AveragePanel)->isHidden()) i = TestSpeed;
    CalculatorWindow::Label_Click(i);
}

bool frmABG::Form_KeyDown(int keyCode, int shift) {
    const bool walkKey = keyCode == key::Enter || keyCode == key::Down || keyCode == key::Up || keyCode == key::Tab;
    const bool was = std::exchange(walking_, walkKey);
    const bool handled = CalculatorWindow::Form_KeyDown(keyCode, shift);
    walking_ = was;
    return handled;
}

bool frmABG::Form_KeyPress(int ascii) {
    // While the diagram is on show, Esc, Ctrl+Q and the space bar draw it afresh (a
    // menu that is open takes its own keys).
    if (Picture1->isVisible() && !QApplication::activePopupWidget() && (ascii == 27 || ascii == 17 || ascii == 32)) {
        DrawCrushResistanceDiagram();
        return true;
    }
    return CalculatorWindow::Form_KeyPress(ascii);
}

void frmABG::inputChanged(int index, const QString& text) {
    if (index == AverageCrush) {
        // "0" asks for the averaging, once it is all the user typed (blanks around it,
        // as a paste may bring, change nothing): the averaging starts as the input is
        // left, so "0.0" and "0.5" are typed on where they were begun ("0.0" is a
        // crush of 0). While it waits, "0" is no crush, and no crush typed before stands
        // in for it: no coefficients show until the average is computed. The "0" an
        // input shows as the editor comes onto it asks for nothing.
        const bool asked = text.trimmed() == u"0" && !placingEditor();
        // The crush before the "0" is what a cancelled averaging gives back.
        if (asked && !averagingAsked_) averageBeforeZero_ = settledAverage_;
        averagingAsked_ = asked;
        if (averagingAsked_) Case.averageCrush = Quantity();
    } else if (index == MeasurementCount && !placingEditor()) {
        // A new count starts the entry again at C1.
        restartEntry();
        recompute();
    } else if (index == Measurement && !placingEditor()) {
        recompute();  // a measurement beyond any case says so as it is typed
    }
}

void frmABG::forgetCountTyped() {
    // The averaging over, its count says nothing more of what was typed there.
    if (Case.count.given()) bindings().showKeptText(MeasurementCount, QString::number(int(Case.count.or0())));
}

void frmABG::restartEntry() {
    CrushSum = 0;
    MeasurementNumber = 1;
    Label106(EntryPrompt)->setText(QStringLiteral("Enter C1"));
}

void frmABG::StartAveraging() {
    Command(AcceptCommand)->setEnabled(true);
    // The "0" that asked for the averaging left the crush blank: the one before it is
    // what a cancel gives back.
    SavedAverageCrush = Case.averageCrush.given() ? Case.averageCrush : averageBeforeZero_;
    averageBeforeZero_ = Quantity();
    Frame(AveragePanel)->show();
    CrushSum = 0;
    MeasurementNumber = 0;
    Label106(AveragePrompt)->setText(QStringLiteral("Enter \"C\" Measurement and Press ACCEPT ENTRY"));
    Label106(EntryPrompt)->setText(QStringLiteral("Enter C1"));
    // A new averaging proposes 6 measurements and takes none yet: what the inputs held
    // before goes, with its reasons.
    bindings().showKeptText(MeasurementCount, QStringLiteral("6"));
    bindings().showKeptText(Measurement, QString());
    for (Quantity& q : Case.measurements) q.clear();
    showMeasurements();
    recompute();
}

void frmABG::AcceptEntry() {
    if (Frame(AveragePanel)->isHidden()) return;
    if (MeasurementNumber < 1) restartEntry();
    const int k = MeasurementNumber, n = int(Case.count.or0());
    if (k < 1 || k > n) return;
    const QString typed = Label(Measurement)->caption();
    // A text that is no number ("12,5", "12e" once the command completed it) is no
    // measurement, nor is one beyond any case ("1e99"): the input says why.
    if (!Case.measurement.given() || measurementBeyondAnyCase()) return;
    const double v = Case.measurement.or0();
    double inches = v;
    InLengthIn(inches, currentSettings());
    Case.measurements[size_t(k - 1)] = FiniteOrBlank(inches);
    showMeasurement(k, QStringLiteral("C") + QString::number(k) + QStringLiteral(" = ") + typed);
    CrushSum += TrapezoidWeight(k, n) * v;
    MeasurementNumber = k + 1;
    if (MeasurementNumber == n + 1) {
        Frame(AveragePanel)->hide();
        forgetCountTyped();
        Frame(MeasurementsPanel)->show();
        Command(AcceptCommand)->setEnabled(false);
        MeasurementNumber = 0;
        double average = CrushSum / (n - 1);
        enterInput(AverageCrush, FormatDecimals(average, currentSettings()));
        return;
    }
    Label106(EntryPrompt)->setText(QStringLiteral("Enter C") + QString::number(MeasurementNumber));
    Label_Click(Measurement);
}

void frmABG::CancelAveraging() {
    MeasurementNumber = 0;
    CrushSum = 0;
    Frame(AveragePanel)->hide();
    forgetCountTyped();
    // The crush before the averaging comes back, shown with every digit it holds.
    const Settings& s = currentSettings();
    bindings().setBound(
        AverageCrush, SavedAverageCrush,
        SavedAverageCrush.given() ? NumberText(FmtLengthIn(SavedAverageCrush.or0(), s).display).trimmed() : QString());
    recompute();
    Label_Click(AverageCrush);
}

void frmABG::command(int index) {
    switch (index) {
        case GraphicsCommand:
            DiagramOn = !DiagramOn;
            DrawCrushResistanceDiagram();
            break;
        case AcceptCommand:
            AcceptEntry();
            break;
        case CancelCommand:
            CancelAveraging();
            break;
        default:
            break;
    }
}

void frmABG::DrawCrushResistanceDiagram() {
    Picture1->setVisible(DiagramOn);
    Label6->setVisible(DiagramOn);
    if (!DiagramOn) return;
    GraphColours palette{};
    ApplyGraphicsScheme(*Picture1, currentSettings(), graphicsPalette().QbColorTable, palette);
    graphicsPalette().GraphPalette = palette;
    const bool blue = palette[0] == graphicsPalette().QbColorTable[1];
    // The table holds dark red at 5, so standard colour n >= 5 stands at n + 1.
    const Rgb text = blue ? graphicsPalette().QbColorTable[15] : graphicsPalette().QbColorTable[0];
    const Rgb line = blue ? graphicsPalette().QbColorTable[16] : graphicsPalette().QbColorTable[0];
    const Rgb accent = blue ? graphicsPalette().QbColorTable[13] : graphicsPalette().QbColorTable[1];
    Picture1->SetDrawWidth(2);
    // Design coordinates of a 5280 x 3135 picture, y down.
    const double sx = Picture1->ScaleWidth() / 5280, sy = Picture1->ScaleHeight() / 3135;
    const struct {
        double x1, y1, x2, y2;
        bool accented;
    } lines[] = {{1750, 2750, 1750, 1350, false}, {2400, 2750, 2400, 2600, false}, {2400, 2300, 2400, 1950, false},
                 {1900, 1875, 2900, 1875, false}, {3050, 600, 3050, 1200, false},  {3050, 600, 4150, 600, false},
                 {100, 2750, 5100, 2750, true},   {100, 2750, 5100, 100, true}};
    for (const auto& l : lines) Picture1->Line(l.x1 * sx, l.y1 * sy, l.x2 * sx, l.y2 * sy, l.accented ? accent : line);
    const struct {
        double x, y;
        const char* text;
        bool accented;
    } labels[] = {{120, 1380, "Crush Resistance", false},
                  {120, 1560, "Unit Width", false},
                  {3120, 1320, "F = A + BC", true},
                  {3180, 660, "B", false},
                  {2250, 2250, "A", false},
                  {1140, 2250, "G", false},
                  {1680, 2800, "Residual Crush", false}};
    for (const auto& l : labels) {
        Picture1->SetForeColor(l.accented ? accent : text);
        Picture1->SetCurrentX(l.x * sx);
        Picture1->SetCurrentY(l.y * sy);
        Picture1->Print(QString::fromLatin1(l.text));
    }
}

void frmABG::readCase(CaseReader& reader) { ReadAbgFile(reader, Case); }
void frmABG::writeCase(CaseWriter& writer) { WriteAbgFile(writer, Case); }

std::vector<FormView> frmABG::layoutViews() {
    const auto typed = [this] {
        refresh();
        const std::pair<int, const char*> values[] = {{TestSpeed, "44"},
                                                      {NoDamageSpeed, "7.333333"},
                                                      {AverageCrush, "20"},
                                                      {TestWeight, "3000"},
                                                      {DamageWidth, "60"}};
        for (const auto& [i, text] : values) enterInput(i, QString::fromLatin1(text));
        Label_Click(TestSpeed);
    };
    return {{QStringLiteral("inputs and diagram"), [this] { refresh(); }},
            {QStringLiteral("results"), typed},
            {QStringLiteral("averaging"),
             [this, typed] {
                 typed();
                 enterInput(AverageCrush, QStringLiteral("0"));
                 Form_KeyDown(key::Enter, 0);  // "0" left: the averaging starts
             }},
            {QStringLiteral("measurements"), [this, typed] {
                 typed();
                 enterInput(AverageCrush, QStringLiteral("0"));
                 Form_KeyDown(key::Enter, 0);
                 enterInput(MeasurementCount, QStringLiteral("2"));
                 for (const char* v : {"10", "20"}) {
                     enterInput(Measurement, QString::fromLatin1(v));
                     AcceptEntry();
                 }
             }}};
}

ModuleInfo frmABG::moduleInfo() {
    ModuleInfo m;
    m.tag = QStringLiteral("ABG");
    m.extensions = {QStringLiteral("abg")};
    m.title = QStringLiteral("Stiffness Coefficients");
    m.formName = QStringLiteral("frmABG");
    m.menu = {QStringLiteral("mnuMOABG"), QStringLiteral("Stiffness Coefficients"), QStringLiteral("mnuMOEnergy"),
              QStringLiteral("ABG (%1) - Stiffness Coefficients")};
    m.openFilters = {QStringLiteral("Stiffness Coefficients (*.abg) files")};
    m.dialogTitle = QStringLiteral("Stiffness Coefficients File");
    m.dialogFilter = QStringLiteral("Stiffness Coefficients (*.abg) files|*.abg");
    m.helpPdf = QStringLiteral("moabg.pdf");
    m.helpAnchor = QStringLiteral("#Module32");
    return m;
}

}  // namespace molvane::abg

#include "moc_stiffness_window.cpp"
