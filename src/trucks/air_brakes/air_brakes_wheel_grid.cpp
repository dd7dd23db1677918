#include "trucks/air_brakes/air_brakes_wheel_grid.h"

#include <QtCore/QScopedValueRollback>
#include <QtCore/QSignalBlocker>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOption>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>

#include "core/current_settings.h"
#include "core/number_text.h"
#include "forms/kept_room.h"
#include "forms/key_codes.h"
#include "trucks/air_brakes/air_brakes_window.h"
#include "trucks/pushrod/pushrod_charts.h"

namespace molvane::abk {

namespace {

// The chamber types of the chooser, by option index 1..18.
const char* const ChamberTypeList[] = {"",      "9",  "12",   "12LS",  "14", "16", "16LS", "18",    "20", "20LS",
                                       "20XLS", "24", "24LS", "24XLS", "28", "30", "30LS", "30DD3", "36"};

// The grid's value columns, left to right on screen, with their headers and tips.
struct Column {
    int block;
    const char *head, *tip;
};
const Column GridColumns[] = {
    {TypeBlock, "Type", "Chamber Type"},
    {LiftBlock, "Lift", "Check for Air Disc / Lift (measured)"},
    {PsiBlock, "Psi(E)",
     "Psi(E) Chamber Pressure/Percent - This value multiplied by Master Air Pressure/Percent value equals Chamber "
     "Pressure"},
    {MaxPBlock, "MaxP", "Maximum Pressure for Automatic ABS Computations"},
    {SlackBlock, "Sl/Lm", "Slack (Adjuster) Length/Lever Multiplier (Default Value = 15.8)"},
    {LiningBlock, "f(L)", "Friction Rating of Brake Pad/Shoe"},
    {StrokeBlock, "PRc", "Pushrod Stroke (Cold)"},
    {RadiusBlock, "r-P/D", "Pad / Drum Radius - See Tooltip for Individual Brake"},
    {RollingBlock, "R-rad", "Rolling Radius"},
    {LoadBlock, "Vload", "Vertical Load on Axle End"},
};

// The populate-all button under each column (Option13 index by block).
int PopulateButtonOf(int block) {
    switch (block) {
        case TypeBlock:
            return 1;
        case PsiBlock:
            return 2;
        case MaxPBlock:
            return 3;
        case SlackBlock:
            return 4;
        case LiningBlock:
            return 5;
        case StrokeBlock:
            return 6;
        case RadiusBlock:
            return 7;
        case RollingBlock:
            return 8;
        case LoadBlock:
            return 9;
        default:
            return 0;
    }
}

int BlockOfPopulateButton(int button) {
    for (const Column& c : GridColumns)
        if (PopulateButtonOf(c.block) == button) return c.block;
    return -1;
}

// The data cells that show "Lock" or "Inc" in place of their numbers while the row's
// data are incomplete.
bool IsDataCell(int block) {
    return block == SlackBlock || block == LiningBlock || block == StrokeBlock || block == RadiusBlock ||
           block == RollingBlock || block == LoadBlock;
}
}  // namespace

void frmScam5::bindGridCell(int row, int block) {
    const int index = GridCellBase + GridCell(block, row);
    InputField field{index, GridColumnOf(block).unit,
                     ValueStore{[this, index] { return cellKept(index); },
                                [this, index](const TakenValue& t) { keepCell(index, t); }},
                     // A value cell shows its number as its column does.
                     InputField::Kind::Cell, ShowFormat(&GridNumberText, block)};
    // A pressure, a length or a lining friction below 0 is none a brake can have: the
    // cell shows it with its reason and holds no value, as for text that is no number
    // (the case file reads such a value as 0, so it is never written).
    if (block == PsiBlock || block == SlackBlock || block == LiningBlock || block == StrokeBlock ||
        block == RadiusBlock)
        field.limits.lowestTyped = 0;
    // These have no blank in the case file, which writes an empty cell as 0: an emptied
    // cell says it stands for 0 until it shows it.
    if (block == PsiBlock || block == SlackBlock || block == LiningBlock || block == StrokeBlock ||
        block == RadiusBlock)
        field.meaning.blankTakenAs = 0.0;
    bindings().addInputFields({field});
}

void frmScam5::bindTypeCell(int row) {
    const auto wheel = [this, row]() -> Wheel* {
        const int w = WheelOfRow(row);
        return w >= 1 && w <= Case.wheelCount ? &Case.wheel(w) : nullptr;
    };
    bindings().bindText(GridCellBase + GridCell(TypeBlock, row), {[wheel] {
                                                                      const Wheel* w = wheel();
                                                                      return w ? w->type : QString();
                                                                  },
                                                                  [wheel](const QString& typed) {
                                                                      if (Wheel* w = wheel()) w->type = typed;
                                                                  }});
}

void frmScam5::KeepRowRoom(TableRow& row, bool keep) {
    if (row.keepsRoom == keep) return;
    for (QWidget* c : row.controls) KeepRoomWhenHidden(c, keep);
    row.keepsRoom = keep;
}

void frmScam5::buildGrid(QWidget* parent) {
    auto* frame = Frame.add(BrakeGridFrame, new QGroupBox(QStringLiteral("Brake Status"), parent));
    auto* box = new QVBoxLayout(frame);
    auto* top = new QHBoxLayout;
    Check0 = new QCheckBox(QStringLiteral("Enhanced ABS Computations"), frame);
    Check0->setToolTip(QStringLiteral("Check to allow Enhanced ABS Computations"));
    connect(Check0, &QCheckBox::clicked, this, [this](bool on) {
        Case.enhancedAbs = on;
        ShowWheelGrid();
    });
    top->addWidget(Check0);
    const auto radio = [&](ControlArray<QRadioButton>& group, int index, const char* caption, const char* tip) {
        auto* b = group.add(index, new QRadioButton(QString::fromLatin1(caption), frame));
        b->setToolTip(QString::fromLatin1(tip));
        top->addWidget(b);
        return b;
    };
    // Each group of options keeps its own choice.
    const auto group = [&](std::initializer_list<QRadioButton*> buttons) {
        auto* g = new QButtonGroup(frame);
        for (QRadioButton* b : buttons) g->addButton(b);
    };
    group({radio(Option9, 1, "CS", "Display Cold Stroke Force"),
           radio(Option9, 2, "DS", "Display Computed Dynamic Stroke Force")});
    Option9.onClick([this](int i) {
        Case.coldStrokeDisplay = i == 1;
        ShowWheelGrid();
    });
    top->addWidget(new QLabel(QStringLiteral("Brake Force Chart  -->"), frame));
    group({radio(Option1, 0, "Old", "1991 (SAE - Heusser) "),
           radio(Option1, 1, "New", "2008 to Date (Revised - Heusser)")});
    Option1.onClick([this](int i) { Option1_Click(i); });
    top->addWidget(new QLabel(QStringLiteral("Auto-ABS"), frame));
    group({radio(Option11, 2, "2", "2 Decimal Precision"), radio(Option11, 3, "3", "3 Decimal Precision"),
           radio(Option11, 4, "4", "4 Decimal Precision")});
    Option11.onClick([this](int i) { Case.absPrecision = i; });
    top->addStretch();
    box->addLayout(top);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(3);
    grid->setVerticalSpacing(1);
    // Columns: 0 row name, 1 link, 2 type, 3 ABS, 4 sensor, 5 M, 6 X, 7 lever, 8 shaft, 9 lift, then
    // the value columns, P Force and Lock after PRc, and the lock box last. A header over
    // boxes spans their columns, so the boxes stand no wider apart than their header.
    int col = 0;
    std::array<int, GridBlocks> columnOf{};
    const auto head = [&](int c, const QString& text, const QString& tip, int span = 1) {
        auto* l = new QLabel(text, frame);
        l->setToolTip(tip);
        grid->addWidget(l, 0, c, 1, span);
        return l;
    };
    LabelISH.add(0, head(col++, QStringLiteral("A/S"), QStringLiteral("Axle/Side")));
    col++;  // the link boxes
    columnOf[TypeBlock] = col;
    head(col++, QStringLiteral("Type"), QStringLiteral("Chamber Type"));
    LabelISH.add(2, head(col, QStringLiteral("ABS/S"), QStringLiteral("Check for ABS / Sensor Location"), 2));
    col += 2;
    LabelISH.add(ModulatorHead,
                 head(col, QStringLiteral("M/X"),
                      QStringLiteral("Single ABS Control Modulator for Axle controls Pressure at both Chambers - "
                                     "(Lower Pressure is Default / X = Cross-wired uses Higher Pressure)"),
                      2));
    col += 2;
    // The air-disc header stands over the lever and shaft boxes and the lift beside them.
    LabelISH.add(3, head(col, QStringLiteral("Air Disc"), QStringLiteral("Check for Air Disc / Lift (measured)"), 3));
    col += 2;
    int pForceColumn = 0, lockColumn = 0;
    for (const Column& c : GridColumns) {
        if (c.block == TypeBlock) continue;
        columnOf[std::size_t(c.block)] = col;
        if (c.block != LiftBlock)
            LabelISH.add(100 + c.block, head(col, QString::fromLatin1(c.head), QString::fromLatin1(c.tip)));
        ++col;
        if (c.block == StrokeBlock) {
            pForceColumn = col;
            Label5.add(0, head(col++, QStringLiteral("P Force"),
                               QStringLiteral("Pushrod Force (see ToolTips for individual brakes)")));
            lockColumn = col;
            Label4.add(0, head(col++, QStringLiteral("Lock"), QStringLiteral("Minimum to Lock")));
        }
    }
    const int lockBoxColumn = col;
    Command2 = new QPushButton(QStringLiteral("Lck"), frame);
    Command2->setToolTip(QStringLiteral("Click to Toggle All ON/OFF"));
    // The button stands as the header of the lock boxes: no wider than its caption needs,
    // where a push button's own width would widen the column for nothing.
    {
        QStyleOptionButton opt;
        opt.initFrom(Command2);
        opt.rect = QRect(0, 0, 100, 30);
        const int frameWidth =
            100 - Command2->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, Command2).width();
        Command2->setMaximumWidth(Command2->fontMetrics().horizontalAdvance(QStringLiteral(" Lck ")) + frameWidth);
    }
    grid->addWidget(Command2, 0, lockBoxColumn);
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });

    // The populate-all buttons under the headers.
    static const char* const populateTips[] = {
        "",
        "Populate All Wheels with 1L Value for Chamber Type",
        "Populate All Wheels with 1L Value for Pressure/Percent",
        "Populate All Wheels with 1L Value for Maximum Pressure",
        "Populate All Wheels with 1L Value for Slack (Adjuster) Length/Lever Multiplier (Default Value = 15.8)",
        "Populate All Wheels with 1L Value for Lining Friction",
        "Populate All Wheels with 1L Value for Cold Pushrod Stroke",
        "Populate All Wheels with 1L Value for Pad / Drum Radius",
        "Populate All Wheels with 1L Value for Rolling Radius",
        "Populate All Wheels with 1L Value for Vertical Load"};
    for (int b = 1; b <= 9; ++b) {
        auto* o = Option13.add(b, new QRadioButton(frame));
        o->setAutoExclusive(false);
        o->setToolTip(QString::fromLatin1(populateTips[b]));
        grid->addWidget(o, 1, columnOf[std::size_t(BlockOfPopulateButton(b))], Qt::AlignHCenter);
    }
    Option13.onClick([this](int i) { Option13_Click(i); });

    for (int r = 1; r <= RowsPerPage; ++r) {
        const int y = r + 1;
        // Every control of the row, so the row can give up its room with its wheel; those
        // of a column that gives its room back while hidden (the modulator boxes, a MaxP)
        // keep none of their own. A lift keeps its room: it shows beside the power-shaft
        // box as that is ticked, and moves no cell the user is about to type into.
        const auto place = [&](QWidget* w, int column, bool keepsRoom = true) {
            grid->addWidget(w, y, column);
            if (keepsRoom)
                gridRows_[std::size_t(r)].controls.push_back(w);
            else
                givesRoomBack_.push_back(w);
        };
        place(LabelSA.add(r, new QLabel(frame)), 0);
        if (r % 2 == 0) {
            // The link box of the axle this row pair starts (axle k of the page).
            const int k = r / 2;
            auto* link = Check7.add(k, new QCheckBox(frame));
            link->setToolTip(QStringLiteral("Check if ABS Sensor Link Between Axles"));
            place(link, 1);
        }
        const auto check = [&](ControlArray<QCheckBox>& boxes, int index, int c, const char* tip,
                               bool keepsRoom = true) {
            auto* b = boxes.add(index, new QCheckBox(frame));
            b->setToolTip(QString::fromLatin1(tip));
            place(b, c, keepsRoom);
        };
        check(Check5, r, columnOf[TypeBlock] + 1, "Check if ABS");
        check(Check6, r, columnOf[TypeBlock] + 2, "Check if Sensor on this Wheel");
        if (r % 2 == 1) {
            const int k = (r + 1) / 2;
            check(Check10, k, columnOf[TypeBlock] + 3,
                  "Single ABS Control Modulator for Axle (Lock at either wheel controls Pressure at both Chambers)",
                  false);
            check(Check11, k, columnOf[TypeBlock] + 4, "Single ABS Control Modulator for Axle is Cross-Wired", false);
        }
        check(Check8, r, columnOf[TypeBlock] + 5, "Check if Air Disc (Lever)");
        check(Check2, r, columnOf[TypeBlock] + 6, "Check if Air Disc (Power Shaft)");
        check(Check3, r, lockBoxColumn, "Check to Lock Wheel");
        for (const Column& c : GridColumns) {
            auto* cell = Label.add(GridCellBase + GridCell(c.block, r), new ValueLabel(frame));
            cell->setAutoFillBackground(true);
            if (c.block == TypeBlock) {
                bindTypeCell(r);
                // Room for the longest type the chooser puts there, so a type chosen
                // moves no cell beside it.
                KeepRoomFor(cell, QStringLiteral("20XLS"));
            } else {
                bindGridCell(r, c.block);
                // A cell shows its number cut to two decimals (a lift to those configured):
                // where the page is narrow it needs no more room than a number of three
                // digits before the point, and it takes the room of a longer one where
                // the page has it.
                KeepRoomFor(cell, QStringLiteral("-888.88"));
            }
            place(cell, columnOf[std::size_t(c.block)], c.block != MaxPBlock);
        }
        // The computed cells keep the width of the largest force they show (six digits,
        // in pounds or newtons), so a value appearing moves no cell the user types into.
        const int forceWidth = frame->fontMetrics().horizontalAdvance(QStringLiteral("888888"));
        Label5.add(r, new QLabel(frame))->setMinimumWidth(forceWidth);
        place(Label5(r), pForceColumn);
        Label4.add(r, new QLabel(frame))->setMinimumWidth(forceWidth);
        Label4(r)->setToolTip(QStringLiteral("Minimum to Lock"));
        place(Label4(r), lockColumn);
    }
    for (auto* boxes : {&Check2, &Check3, &Check5, &Check6, &Check7, &Check8, &Check10, &Check11})
        boxes->onClick([this, boxes](int i) { boxClicked(*boxes, i); });
    box->addLayout(grid);

    auto* pages = new QHBoxLayout;
    Command1.add(0, new QPushButton(QStringLiteral("< Previous"), frame));
    Label6 = new QLabel(QStringLiteral("Page ? of ?"), frame);
    Command1.add(1, new QPushButton(QStringLiteral("Next >"), frame));
    pages->addWidget(Command1(PreviousPageButton));
    pages->addWidget(Label6);
    pages->addWidget(Command1(NextPageButton));
    pages->addStretch();
    Command1.onClick([this](int i) { Command1_Click(i); });
    box->addLayout(pages);

    // The chamber-type chooser.
    auto* chooser = Frame3 = new QGroupBox(parent);
    auto* types = new QGridLayout(chooser);
    types->setHorizontalSpacing(2);
    Check4 = new QCheckBox(QStringLiteral("Chamber Type"), chooser);
    Check4->setToolTip(
        QStringLiteral("Check - Select Chamber Type and Click Force Chart to Show Single Chamber Force Chart"));
    types->addWidget(Check4, 0, 0, 1, 9);
    auto* typeGroup = new QButtonGroup(chooser);
    for (int i = 1; i <= 18; ++i) {
        auto* b = Option2.add(i, new QRadioButton(QString::fromLatin1(ChamberTypeList[i]), chooser));
        typeGroup->addButton(b);
        types->addWidget(b, 1 + (i - 1) / 9, (i - 1) % 9);
    }
    Option2.onClick([this](int i) { Option2_Click(i); });
}

// ---- Editing a cell -------------------------------------------------------------------

void frmScam5::showChamberOfCell(int index) {
    if (!IsGridCell(index) || BlockOfCell(index - GridCellBase) != TypeBlock) return;
    const int w = WheelOfRow(RowOfCell(index - GridCellBase));
    if (w < 1 || w > Case.wheelCount) return;
    for (int i = 1; i <= 18; ++i) {
        if (Case.wheel(w).type != QLatin1String(ChamberTypeList[i])) continue;
        const QSignalBlocker block(Option2(i));
        Option2(i)->setChecked(true);
    }
}

// ---- The cells' values ---------------------------------------------------------------

double* frmScam5::cellValue(int index) {
    if (!IsGridCell(index)) return MatrixCellOf(Case, index).field;
    const int cell = index - GridCellBase;
    const int w = WheelOfRow(RowOfCell(cell));
    double Wheel::*field = GridColumnOf(BlockOfCell(cell)).field;
    if (!field || w < 1 || w > Case.wheelCount) return nullptr;
    return &(Case.wheel(w).*field);
}

int frmScam5::cellOwner(int index) const {
    if (IsGridCell(index)) return WheelOfRow(RowOfCell(index - GridCellBase));
    if (index == SpringAirInput) return Case.matrixRow * 100 + Case.matrixWheel;
    return index;
}

Quantity frmScam5::cellKept(int index) {
    const double* v = cellValue(index);
    if (!v || untaken_.holds(index) || !IsGridCell(index)) return {};
    const int cell = index - GridCellBase, block = BlockOfCell(cell);
    // A rolling radius or a load not above 0 is one not entered; a value below 0 in a
    // cell that shows nothing stays unshown.
    if (block == RollingBlock || block == LoadBlock) return *v > 0 ? Quantity(*v) : Quantity();
    if (block != MaxPBlock && *v < 0 && shown_[std::size_t(cell)].isEmpty()) return {};
    return *v;
}

Quantity frmScam5::MatrixCellGiven(int index, double v) {
    if (index == SpringAirInput) return v;
    // A row's distance is one once above 0; its other values once not 0.
    if (index - index % 100 == MatrixDistanceBase) return v > 0 ? Quantity(v) : Quantity();
    return v != 0 ? Quantity(v) : Quantity();
}

void frmScam5::keepCell(int index, const TakenValue& taken) {
    if (untaken_.showing()) {
        untaken_.forget(index);
        return;
    }
    double* v = cellValue(index);
    if (!v) {
        untaken_.forget(index);
        return;
    }
    // A number still being typed ("12e") has no value of its own: the cell keeps what it
    // keeps for a word there until the number is complete.
    const bool refused = taken.kind == TakenValue::Kind::Refused || bindings().holdsNumberStillBeingTyped(index);
    const std::optional<double> typed =
        taken.holdsValue() && !refused ? std::optional<double>(taken.value) : std::nullopt;
    const int cell = index - GridCellBase;
    const int w = WheelOfRow(RowOfCell(cell));
    const int block = BlockOfCell(cell);
    // What the cell held as its editing began decides, so the text keeps the same
    // however it was typed.
    const std::optional<double> start = untaken_.valueAtStart(index, w);
    KeepGridEntry(Case, w, block, typed, refused, start.value_or(*v),
                  start ? cellAtStart_.wasEmpty : shown_[std::size_t(cell)].isEmpty());
    // A rolling radius or a load typed not above 0 (or emptied) keeps the one before,
    // or none where the cell held none, and the cell says which.
    keptBefore_ = {};
    if (!refused && (block == RollingBlock || block == LoadBlock) && !(typed && *typed > 0))
        keptBefore_ = {index, w, *v};
    if (refused)
        untaken_.hold(index, *v, w);
    else
        untaken_.forget(index);
}

void frmScam5::noteKeptBefore() {
    if (keptBefore_.index < 0) return;
    const int index = keptBefore_.index;
    const double* v = cellValue(index);
    const ValueLabel* l = Label(index);
    const InputField* row = bindings().inputField(index);
    const bool same = v && l && row && cellOwner(index) == keptBefore_.owner && *v == keptBefore_.value;
    const Quantity kept = same ? row->kept() : Quantity();
    const QString shown = same ? row->shownText(kept, currentSettings()) : QString();
    if (!same || l->caption() == shown) {
        keptBefore_ = {};
        return;
    }
    bindings().noteInput(index, QStringLiteral("Not above 0: ") +
                                    (kept.given() ? shown + QStringLiteral(" kept") : QStringLiteral("nothing kept")));
}

bool frmScam5::cellTextStands(int index) {
    const double* v = cellValue(index);
    if (!v || !untaken_.heldFor(index, cellOwner(index))) return false;
    // The cell in edit keeps the text typed, whatever the window made of its value.
    const bool inEdit = editLabelIndex() == index && TextS && !TextS->isHidden();
    return inEdit || untaken_.stands(index, cellOwner(index), *v);
}

void frmScam5::showCellValue(int index) {
    untaken_.forget(index);
    const InputField* row = bindings().inputField(index);
    if (!row) return;
    // The value kept stands in the input, and in its edit box, cut as the cell shows
    // it; a text typed there that held no number goes with its reason.
    const UntakenTexts::Showing showing(untaken_);
    bindings().setBound(index, row->kept());
}

// ---- The refresh ----------------------------------------------------------------------

void frmScam5::showGridCell(int index, const QString& words) {
    if (bindings().takesWords(index))
        bindings().setBoundText(index, words);
    else
        bindings().showBoundField(index);
}

QString frmScam5::gridShown(int cell) const { return shown_[std::size_t(cell)]; }

void frmScam5::ShowWheelGrid() {
    if (refreshing_) return;
    refreshing_ = true;
    const Settings& s = currentSettings();
    const int cleared = ValidateSensorLinks(Case);
    Status = RefreshBrakeStatus(Case, chart(), s);
    QStringList messages;
    for (int i = 0; i < cleared; ++i) messages << QString::fromLatin1(SensorLinkMessage);
    if (!pendingChamber_.isEmpty()) messages << ChamberTypeWaitsMessage(pendingChamber_);
    MessageLine->setText(messages.join(QLatin1Char('\n')));
    // A grade that leaves no braking friction computes as 0; its input keeps what was
    // typed, and says so (solve), until it shows the 0.
    if (Status.gradeReset) gradePutBack_ = true;

    bool absPresent = false;
    for (int w = 1; w <= Case.wheelCount; ++w) absPresent = absPresent || Case.wheel(w).absOn == 1;
    Check0->setVisible(absPresent);
    if (!absPresent) Case.enhancedAbs = false;
    {
        const QSignalBlocker b(Check0);
        Check0->setChecked(Case.enhancedAbs);
    }
    if (LabelISH(100 + MaxPBlock)) LabelISH(100 + MaxPBlock)->setVisible(Case.enhancedAbs);
    Option13(MaxPPopulateButton)->setVisible(Case.enhancedAbs);

    Label6->setText(Status.pageCaption);
    const bool onePage = Status.lastGridPage == 0;
    Command1(PreviousPageButton)->setVisible(!onePage && Case.gridPage > 0);
    Command1(NextPageButton)->setVisible(!onePage && Case.gridPage < Status.lastGridPage);

    const bool last = Case.gridPage == Status.lastGridPage;
    for (int k = 1; k <= 6; ++k) {
        const int n = Case.gridPage * 6 + k;
        QCheckBox* link = Check7(k);
        const bool show = !(k == 1 && Case.gridPage == 0) && n <= (last ? Case.axleCount - 1 : Case.axleCount) &&
                          2 * n <= Case.wheelCount;
        link->setVisible(show);
        const QSignalBlocker b(link);
        link->setChecked(show && Case.sensorLink[std::size_t(std::clamp(n, 0, MaxWheels + 1))] >= 1);
    }
    // A column hidden in every row (no modulator, no enhanced ABS on the page) takes no
    // room, so the grid is as wide as what it shows.
    for (QWidget* w : givesRoomBack_) KeepRoomWhenHidden(w, false);
    bool anyModulator = false;
    for (int r = 1; r <= RowsPerPage; ++r) {
        const GridRow& row = Status.rows[std::size_t(r)];
        const int w = row.wheel;
        const bool inUse = row.inUse;
        // A row without a wheel keeps no room: the table is as long as the page's wheels.
        KeepRowRoom(gridRows_[std::size_t(r)], inUse);
        LabelSA(r)->setVisible(inUse);
        Label4(r)->setVisible(inUse);
        Label5(r)->setVisible(inUse);
        for (auto* boxes : {&Check2, &Check3, &Check5, &Check8}) (*boxes)(r)->setVisible(inUse);
        // Each column holds every wheel on the page: a reason names the wheel ("R-rad
        // (2L)"). The names follow the row's wheel, so they are given when it changes.
        if (inUse && namedWheel_[std::size_t(r)] != w) {
            for (const Column& c : GridColumns)
                bindings().nameInput(GridCellBase + GridCell(c.block, r),
                                     QString::fromLatin1(c.head) + QStringLiteral(" (") + WheelName(w) + u')');
            namedWheel_[std::size_t(r)] = w;
        }
        for (const Column& c : GridColumns) {
            const int cell = GridCell(c.block, r);
            const int index = GridCellBase + cell;
            ValueLabel* l = Label(index);
            // A text that holds no number goes once the cell shows another wheel, no
            // wheel, or a value the window has put in.
            const bool standing = bindings().holdsTextThatIsNoNumber(index);
            if (standing && !(inUse && cellTextStands(index))) showCellValue(index);
            if (!inUse) {
                // A row without a wheel holds nothing, so a re-display finds it empty.
                l->hide();
                showGridCell(index, {});
                shown_[std::size_t(cell)].clear();
                continue;
            }
            const Wheel& wh = Case.wheel(w);
            bool visible = true;
            if (c.block == MaxPBlock) visible = Case.enhancedAbs && wh.absOn >= 1;
            if (c.block == LiftBlock) visible = wh.airDiscShaft >= 1;
            l->setVisible(visible);
            // A cell hidden (a lift without a power-shaft disc, a MaxP without enhanced
            // ABS) shows what it holds when it shows again.
            if (!visible && bindings().holdsTextThatIsNoNumber(index)) showCellValue(index);
            // While the row's data are incomplete a data cell shows the word for it ("Lock",
            // "Inc") over the number it keeps.
            const bool dataWord = IsDataCell(c.block) && !row.dataText.isEmpty();
            // The cell being typed into keeps what is typed, and so does a cell whose
            // text holds no number.
            const bool typedThere = (editLabelIndex() == index && TextS->isVisible()) ||
                                    (c.block != TypeBlock && bindings().holdsTextThatIsNoNumber(index));
            QString text;
            if (dataWord) {
                text = row.dataText;
                if (!typedThere) l->setCaption(text);
            } else if (!typedThere && !bindings().takesWords(index) && !untaken_.holds(index)) {
                // The row writes the number the cell keeps as its column writes it, by
                // the rules GridCellText follows: that text is the cell's, made once.
                bindings().showBoundField(index);
                text = l->caption();
            } else {
                text = GridCellText(Case, w, c.block, s, shown_[std::size_t(cell)]);
                if (!typedThere) showGridCell(index, text);
            }
            shown_[std::size_t(cell)] = text;
            QColor fore = Black, back = Grey;
            if (c.block != TypeBlock && c.block != LiftBlock && c.block != MaxPBlock) {
                if (row.data == DataState::Incomplete) fore = DarkRed;
                if (row.data == DataState::NoAir) fore = Navy;
            }
            if (c.block == TypeBlock) {
                switch (row.typeColour) {
                    case TypeColour::Red:
                        fore = Red;
                        break;
                    case TypeColour::Blue:
                        fore = Blue;
                        break;
                    case TypeColour::Cyan:
                        fore = Cyan;
                        break;
                    case TypeColour::Black:
                        break;
                }
                if (row.typeWithoutChart) back = Pink;
                l->setToolTip(row.typeTip);
            }
            if (c.block == SlackBlock || c.block == RadiusBlock) {
                if (wh.airDiscShaft >= 1)
                    back = Pink;
                else if (wh.airDiscLever >= 1)
                    back = PaleCyan;
            }
            if (c.block == SlackBlock)
                l->setToolTip(wh.airDiscLever >= 1 ? QStringLiteral("Lever Multiplier (Default Value = 15.8)")
                                                   : QStringLiteral("Slack (Adjuster) Length"));
            if (c.block == RadiusBlock)
                l->setToolTip(wh.airDiscShaft >= 1 || wh.airDiscLever >= 1
                                  ? QStringLiteral("Distance from Center of Brake Pad to Wheel Axis")
                                  : QStringLiteral("Brake Drum Radius"));
            l->setForeColor(fore);
            l->setBackColor(back);
        }
        if (!inUse) {
            Check6(r)->hide();
            continue;
        }
        const Wheel& wh = Case.wheel(w);
        LabelSA(r)->setText(WheelName(w));
        const auto set = [](QCheckBox* b, bool on) {
            const QSignalBlocker block(b);
            b->setChecked(on);
        };
        set(Check2(r), wh.airDiscShaft >= 1);
        set(Check8(r), wh.airDiscLever >= 1 && wh.airDiscShaft < 1);
        set(Check3(r), wh.lockWheel);
        set(Check5(r), wh.absOn >= 1);
        set(Check6(r), wh.sensorOn >= 1);
        Check6(r)->setVisible(wh.absOn >= 1);
        Label5(r)->setText(row.pForceText);
        Label5(r)->setToolTip(row.pForceTip);
        QPalette p5 = Label5(r)->palette();
        p5.setColor(QPalette::WindowText, row.pForce == ForceCell::Value  ? Navy
                                          : row.pForce == ForceCell::Inop ? DarkRed
                                                                          : Maroon);
        Label5(r)->setPalette(p5);
        Label4(r)->setText(row.lockText);
        QPalette p4 = Label4(r)->palette();
        p4.setColor(QPalette::WindowText, row.lock == ForceCell::Value  ? Blue
                                          : row.lock == ForceCell::Inop ? DarkRed
                                                                        : Maroon);
        Label4(r)->setPalette(p4);
    }
    for (int k = 1; k <= 6; ++k) {
        const int a = Case.gridPage * 6 + k;
        const int left = 2 * k - 1, right = 2 * k;
        const auto sensored = [&](int r) {
            const GridRow& row = Status.rows[std::size_t(r)];
            return row.inUse && Case.wheel(row.wheel).absOn == 1 && Case.wheel(row.wheel).sensorOn == 1;
        };
        const bool show = sensored(left) && sensored(right);
        anyModulator = anyModulator || show;
        Check10(k)->setVisible(show);
        Check11(k)->setVisible(show);
        const QSignalBlocker b10(Check10(k)), b11(Check11(k));
        Check10(k)->setChecked(Case.singleModulator[std::size_t(a)] >= 1);
        Check11(k)->setChecked(Case.modulatorCrossWired[std::size_t(a)] >= 1);
    }
    LabelISH(ModulatorHead)->setVisible(anyModulator);
    refreshing_ = false;
}

void frmScam5::boxClicked(ControlArray<QCheckBox>& boxes, int index) {
    QCheckBox* box = boxes(index);
    if (!box || refreshing_) return;
    const bool on = box->isChecked();
    const int w = WheelOfRow(index);
    const bool wheelOk = w >= 1 && w <= Case.wheelCount;
    if (&boxes == &Check7) {
        const int n = Case.gridPage * 6 + index;
        Case.sensorLink[std::size_t(std::clamp(n, 0, MaxWheels + 1))] = on ? 1 : 0;
    } else if (&boxes == &Check10 || &boxes == &Check11) {
        const int a = Case.gridPage * 6 + index;
        (&boxes == &Check10 ? Case.singleModulator : Case.modulatorCrossWired)[std::size_t(a)] = on ? 1 : 0;
        return;
    } else if (wheelOk) {
        Wheel& wh = Case.wheel(w);
        if (&boxes == &Check2) SetAirDiscShaft(Case, w, on);
        if (&boxes == &Check8) SetAirDiscLever(Case, w, on);
        if (&boxes == &Check3) wh.lockWheel = on;
        if (&boxes == &Check5) {
            wh.absOn = on ? 1 : 0;
            if (!on) wh.sensorOn = 0;
            if (on && wh.maxPressure <= 0) wh.maxPressure = 100;
        }
        if (&boxes == &Check6) wh.sensorOn = on ? 1 : 0;
    }
    ShowWheelGrid();
}

void frmScam5::Command1_Click(int index) {
    // Editing leaves the cell of the page it was on before that page goes.
    Label_Click(Case.computeForInitialSpeed ? TargetDistanceInput : InitialSpeedInput);
    Case.gridPage = std::clamp(Case.gridPage + (index == 0 ? -1 : 1), 0, LastGridPage(Case.axleCount));
    ShowWheelGrid();
}

void frmScam5::Command2_Click() {
    lockAllState_ = std::abs(lockAllState_ - 1);
    for (int w = 1; w <= Case.wheelCount; ++w) Case.wheel(w).lockWheel = lockAllState_ == 1;
    ShowWheelGrid();
    if (TextS) TextS->setFocus();
}

void frmScam5::Option1_Click(int index) {
    Case.pushrodChartNew = index == 1;
    // The chooser marks the types the chosen chart has no table of, by the chart itself.
    for (int i = 1; i <= 18; ++i) {
        QRadioButton* b = Option2(i);
        const bool held = PushrodChartHoldsType(Case.pushrodChartNew ? pushrod::Chart::New : pushrod::Chart::Old,
                                                QString::fromLatin1(ChamberTypeList[i]));
        QPalette p = b->palette();
        p.setColor(QPalette::ButtonText, held ? QColor(0, 0, 192) : DarkRed);
        p.setColor(QPalette::WindowText, held ? QColor(0, 0, 192) : DarkRed);
        b->setPalette(p);
        b->setToolTip(held                   ? QString()
                      : Case.pushrodChartNew ? QString::fromLatin1(NoChartTip)
                                             : QStringLiteral("Chamber size  not available in Old"));
    }
    ShowWheelGrid();
}

void frmScam5::Option2_Click(int index) {
    if (index < 1 || index > 18) return;
    const int i = editLabelIndex() - GridCellBase;
    // A type goes to the wheel whose Type cell is in edit, also while the choice
    // serves the single-chamber force chart. Chosen with no Type cell in edit, it waits
    // for the Type cell taken into edit next, and the window says so (with the box
    // "Chamber Type" ticked or not); editing another input next lets it go.
    if (!editingTypeCell()) {
        pendingChamber_ = QString::fromLatin1(ChamberTypeList[index]);
        ShowWheelGrid();
        return;
    }
    const int w = WheelOfRow(RowOfCell(i));
    if (w < 1 || w > Case.wheelCount) return;
    const bool byKeys = chooserHasFocus();
    // The type goes in through the cell's text row, as one typed there does.
    bindings().setBoundText(editLabelIndex(), QString::fromLatin1(ChamberTypeList[index]));
    ShowWheelGrid();
    // A type chosen shows at once, in the cell and in the edit box over it (the grid
    // leaves the cell in edit as typed); chosen with the keys, they stay in the chooser.
    const int edited = editLabelIndex();
    bindings().setBoundText(edited, gridShown(i));
    Label_Click(edited);
    if (byKeys) Option2(index)->setFocus(Qt::OtherFocusReason);
}

bool frmScam5::editingTypeCell() const {
    return IsGridCell(editLabelIndex()) && BlockOfCell(editLabelIndex() - GridCellBase) == TypeBlock;
}

bool frmScam5::chooserHasFocus() const {
    const QWidget* f = focusWidget();
    return f && Frame3 && Frame3->isAncestorOf(f);
}

bool frmScam5::Form_KeyDown(int keyCode, int shift) {
    if (keyCode == key::Down && (shift & shiftmask::Alt) && editingTypeCell() && Frame3->isVisible() &&
        !Check4->isChecked()) {
        // At the type the cell holds (the first one while it holds none of them).
        const int w = WheelOfRow(RowOfCell(editLabelIndex() - GridCellBase));
        const QString type = w >= 1 && w <= Case.wheelCount ? Case.wheel(w).type : QString();
        int at = FirstChamberOption;
        for (int k = 1; k <= 18; ++k)
            if (type == QLatin1String(ChamberTypeList[k])) at = k;
        {
            const QSignalBlocker block(Option2(at));
            Option2(at)->setChecked(true);
        }
        Option2(at)->setFocus(Qt::OtherFocusReason);
        return true;
    }
    if ((keyCode == key::Left || keyCode == key::Right) && chooserHasFocus() && editingTypeCell()) {
        // The types in the chooser's order, round at either end.
        int at = FirstChamberOption;
        for (int k = 1; k <= 18; ++k)
            if (Option2(k)->hasFocus() || Option2(k) == focusWidget()) at = k;
        at = (at - 1 + (keyCode == key::Right ? 1 : 17)) % 18 + 1;
        {
            const QSignalBlocker block(Option2(at));
            Option2(at)->setChecked(true);
        }
        Option2(at)->setFocus(Qt::OtherFocusReason);
        Option2_Click(at);
        return true;
    }
    return Form::Form_KeyDown(keyCode, shift);
}

void frmScam5::Option13_Click(int index) {
    const int block = BlockOfPopulateButton(index);
    // The first row's value, as it shows: a text there that holds no number copies
    // nothing. Every wheel holds the value copied, so no text of that column stands.
    if (block >= 0 && (block == TypeBlock || !bindings().holdsTextThatIsNoNumber(GridCellBase + GridCell(block, 1)))) {
        const QString source = shown_[std::size_t(GridCell(block, 1))];
        PopulateAllWheels(Case, index, source, currentSettings());
        for (int r = 1; r <= RowsPerPage; ++r) untaken_.forget(GridCellBase + GridCell(block, r));
    } else {
        ClearWheelOverrides(Case);
    }
    if (QRadioButton* b = Option13(index)) {
        const QSignalBlocker block(b);
        b->setChecked(false);
    }
    Label_Click(SurfaceLeftInput);
    ShowWheelGrid();
}

}  // namespace molvane::abk
