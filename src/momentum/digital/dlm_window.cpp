/*
 * Builds the diagram window's controls, ties each to its handler and takes the window through
 * loading, resizing, the Enter key and closing. Controls live in indexed arrays, and the index
 * passed to a handler tells it which box or button was used. The constructor builds everything.
 * Form_Load then fills in the defaults, takes them into D and opens a case handed over, holding
 * redraws back with the flags in D until one final redraw. Resizing and Enter end in that same
 * redraw.
 */
#include "momentum/digital/dlm_window.h"

#include <QtCore/QSignalBlocker>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSlider>
#include <QtWidgets/QVBoxLayout>

#include "core/current_settings.h"
#include "core/handover_flags.h"
#include "core/settings.h"
#include "core/vehicle_programs.h"
#include "forms/form_builder.h"
#include "forms/key_codes.h"
#include "forms/module_window.h"
#include "forms/picture_box.h"
#include "vehicles/exchange/exchange_file.h"

namespace molvane::dlm {

namespace {

// Box index, caption, frame (1 vehicle 1, 2 vehicle 2).
struct BoxRow {
    // The box's number in Label. The vehicle frames use it for the caption button in Label5 too,
    // while the impact points shift it for Label3.
    int index;
    const char* caption;
};
// Rows stand in display order, but the numbers are the fixed ones that handlers and case fields go
// by. With the rows for vehicle 2 and the impact points they cover 1 to 20, each once, so a row
// may move but must keep its number.
constexpr BoxRow Vehicle1Boxes[] = {{1, "V1 (V1X)"},  {2, "V1 (V1Y)"},  {3, "V1 Angle"},   {11, "V3 (V3X)"},
                                    {12, "V3 (V3Y)"}, {13, "V3 Angle"}, {17, "V1 Weight"}, {19, "V3 Speed"}};
constexpr BoxRow Vehicle2Boxes[] = {{4, "V2 (V2X)"},  {5, "V2 (V2Y)"},  {6, "V2 Angle"},   {14, "V4 (V4X)"},
                                    {15, "V4 (V4Y)"}, {16, "V4 Angle"}, {18, "V2 Weight"}, {20, "V4 Speed"}};
const char* const EntryTip = "Click after Changing Data to accept value for this variable only";

// A result box, named for its place in the window's arrays ("Text2_3").
QLabel* OutputBox(QWidget* parent, const QString& name) {
    // The parent widget owns the label. Its text can be selected and copied but not typed over,
    // which keeps results apart from the input boxes.
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setMinimumWidth(110);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}

}  // namespace

frmDigitalMomentum::frmDigitalMomentum(QWidget* parent) : Form(parent) {
    setCaption(QStringLiteral("360 Vozedev Arizevad"));
    ApplyModuleInfo(*this, moduleInfo());
    // The window opens no last case by itself and saves "LastFile.dlm" on close only
    // once a case was opened or saved in it, so the base's one-case load and close
    // stay out; its own Open, Save and close run through the ".dlm" layout.
    CaseExt.clear();
    build();
}

frmDigitalMomentum::~frmDigitalMomentum() = default;

// Static, so the module can be described without a window. The constructor applies the same record
// to each window it makes.
ModuleInfo frmDigitalMomentum::moduleInfo() {
    ModuleInfo m;
    m.tag = QStringLiteral("DLM");
    m.extensions = {QStringLiteral("dlm")};
    m.title = QStringLiteral("360 Vozedev Arizevad");
    m.formName = QStringLiteral("frmDigitalMomentum");
    m.menu = {QStringLiteral("DigitalMomentum"), QStringLiteral("Vozedev Arizevad"), QStringLiteral("mnuMOMom"),
              QStringLiteral("DLM (%1) - 360 Vozedev Arizevad")};
    m.openFilters = {QStringLiteral("Vozedev Arizevad (*.dlm) files")};
    m.dialogTitle = QStringLiteral("Vozedev Arizevad File");
    m.dialogFilter = QStringLiteral("Vozedev Arizevad (*.dlm) files|*.dlm");
    m.helpPdf = QStringLiteral("modlm.pdf");
    m.helpAnchor = QStringLiteral("#Module23");
    // An open default window does not read a hand-over again: it only comes to the
    // front (the file stays for the next window that opens).
    m.receive = [](QObject* window, const CaseOpening&) {
        // The cast gives null for a window of another class. The hand-over flag is cleared in
        // either case; only the raise depends on the window.
        auto* w = qobject_cast<frmDigitalMomentum*>(window);
        handoverFlags().VectorToDlm = false;
        if (w) w->raise();
    };
    return m;
}

// ---- Layout ----------------------------------------------------------------------------

void frmDigitalMomentum::build() {
    const auto [root, left, right] = TwoColumns(this);
    QWidget* pg = page();

    // Builds one vehicle frame and returns its grid as well, so the caller can append the PDOF row
    // below the eight value rows.
    auto boxFrame = [&](int frame, const QString& title, const auto& rows) {
        auto* box = Frame.add(frame, new QGroupBox(title, pg));
        auto* grid = new QGridLayout(box);
        grid->setVerticalSpacing(2);
        int r = 0;
        for (const BoxRow& row : rows) {
            // Caption and value box share one number across Label5 and Label. That is what lets a
            // click on caption 17 take box 17.
            auto* caption = Label5.add(row.index, new QPushButton(QString::fromLatin1(row.caption), box));
            caption->setFlat(true);
            caption->setToolTip(QString::fromLatin1(EntryTip));
            auto* value = Label.add(row.index, new ValueLabel(box));
            value->setMinimumWidth(90);
            grid->addWidget(caption, r, 0);
            grid->addWidget(value, r, 1);
            ++r;
        }
        return std::pair{box, grid};
    };
    {
        auto [box, grid] = boxFrame(1, QStringLiteral("Vehicle 1"), Vehicle1Boxes);
        auto* caption = Label5.add(25, new QPushButton(QStringLiteral("PDOF (A1)"), box));
        caption->setFlat(true);
        // rowCount() is read before the caption is added and again after it. Eight value rows fill
        // 0 to 7, so the caption goes to row 8; the count is then 9, and the result box uses 9 - 1
        // = 8 to land beside it.
        grid->addWidget(caption, grid->rowCount(), 0);
        grid->addWidget(PdofBox.add(25, OutputBox(box, QStringLiteral("Text1_25"))), grid->rowCount() - 1, 1);
        left->addWidget(box);
    }
    {
        auto [box, grid] = boxFrame(2, QStringLiteral("Vehicle 2"), Vehicle2Boxes);
        // This caption is number 0 although its result box is 26, whereas vehicle 1 uses 25 for
        // both. Code cannot pair the PDOF captions and boxes by equal numbers.
        auto* caption = Label5.add(0, new QPushButton(QStringLiteral("PDOF (A2)"), box));
        caption->setFlat(true);
        grid->addWidget(caption, grid->rowCount(), 0);
        grid->addWidget(PdofBox.add(26, OutputBox(box, QStringLiteral("Text1_26"))), grid->rowCount() - 1, 1);
        left->addWidget(box);
    }
    {
        auto* box = Frame.add(5, new QGroupBox(QStringLiteral("Impact Points"), pg));
        auto* grid = new QGridLayout(box);
        grid->setVerticalSpacing(2);
        const BoxRow rows[] = {{7, "C1 (V1X)"}, {8, "C1 (V1Y)"}, {9, "C2 (V2X)"}, {10, "C2 (V2Y)"}};
        int r = 0;
        for (const BoxRow& row : rows) {
            // Boxes 7 to 10 get captions 5 to 8, because 1 to 4 of Label3 belong to the Results
            // frame.
            grid->addWidget(Label3.add(row.index - 2, new QLabel(QString::fromLatin1(row.caption), box)), r, 0);
            auto* value = Label.add(row.index, new ValueLabel(box));
            value->setMinimumWidth(90);
            grid->addWidget(value, r++, 1);
        }
        // Label2 is numbered 5 and 6, its boxes 1 and 2 in Text2. The row counter r runs on from
        // the loop above, so these rows follow the four impact-point rows.
        for (int k : {5, 6}) {
            grid->addWidget(Label2.add(k, new QLabel(k == 5 ? QStringLiteral("V3") : QStringLiteral("V4"), box)), r, 0);
            grid->addWidget(Text2.add(k - 4, OutputBox(box, QStringLiteral("Text2_%1").arg(k - 4))), r++, 1);
        }
        left->addWidget(box);
    }
    {
        auto* box = Frame.add(0, new QGroupBox(QStringLiteral("Results"), pg));
        auto* grid = new QGridLayout(box);
        grid->setVerticalSpacing(2);
        const char* captions[] = {"V1 Impact", "DeltaV1", "V2 Impact", "Delta V2"};
        // Captions 1 to 4 go with Text2 3 to 6, the numbers of result::ImpactV1 to
        // result::DeltaV2. The order of the caption array therefore has to follow those constants.
        for (int k = 1; k <= 4; ++k) {
            grid->addWidget(Label3.add(k, new QLabel(QString::fromLatin1(captions[k - 1]), box)), k - 1, 0);
            grid->addWidget(Text2.add(k + 2, OutputBox(box, QStringLiteral("Text2_%1").arg(k + 2))), k - 1, 1);
        }
        left->addWidget(box);
    }
    {
        GridBuilder dv(Frame.add(10, new QGroupBox(QStringLiteral("DeltaV Computation Inputs"), pg)));
        const struct {
            int k;
            const char *caption, *tip, *unit;
        } rows[] = {
            {23, "DeltaV (X)", "Longitudinal DeltaV", ""},
            {24, "PDOF1", "PDOF1 (User Specified) - Measured from Extended Horizontal clockwise to Extended PDOF",
             "degrees"},
            {25, "Slip Angle", "Angle between the Longitudinal Axis of Vehicle1 and its Pre-Impact Direction of Travel",
             "degrees"}};
        for (const auto& r : rows) {
            // These inputs go into Label beside the value boxes, under 23 to 25. Their captions
            // are kept in Labelx from 0, so input 24 has caption 1.
            const InputRow row = dv.input(Label, r.k, QString::fromLatin1(r.caption), QString::fromLatin1(r.unit),
                                          QString::fromLatin1(r.tip));
            Labelx.add(r.k - 23, row.caption);
            row.caption->setToolTip(r.k == 23 ? QStringLiteral("Longitudinal DeltaV (X)") : QString::fromLatin1(r.tip));
        }
        dv.button(Command, 3, QStringLiteral("Execute"));
        // The panel starts hidden, and a hidden widget takes no room in a Qt layout, so the frames
        // around it close up until it is shown.
        Frame(panel::DeltaV)->hide();
        left->addWidget(Frame(panel::DeltaV));
    }
    {
        auto* files = new QGroupBox(QStringLiteral("Vehicle Files"), pg);
        auto* grid = new QGridLayout(files);
        const char* captions[] = {"V1 .SPN file", "V2 .SPN file", "V1 .CRS file", "V2 .CRS file"};
        for (int k = 1; k <= 4; ++k) {
            auto* b = Label4.add(k, new QPushButton(QString::fromLatin1(captions[k - 1]), files));
            b->setToolTip(k <= 2 ? QStringLiteral("Open Motion Analysis .SPN file")
                                 : QStringLiteral("Open PlenkaV .CRS file"));
            // Rows go by vehicle and columns by file type: k = 1 and 2 fill column 0, k = 3 and 4
            // column 1. Button 3, for example, lands at row 0, column 1, beside button 1 for the
            // same vehicle.
            grid->addWidget(b, (k - 1) % 2, (k - 1) / 2);
        }
        Frame.add(3, files);
        left->addWidget(files);
    }
    left->addStretch(1);

    // Right column: commands above the picture, view controls below it.
    auto* top = new QHBoxLayout;
    Command1 = new QPushButton(QStringLiteral("Coordinate  Mode"), pg);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setToolTip(QStringLiteral("Drag & Drop or Entry by Position"));
    top->addWidget(Command1);
    Command3 = new QPushButton(QStringLiteral("1<->2"), pg);
    Command3->setToolTip(QStringLiteral("Swaps Vehicle 1 and Vehicle2"));
    Command3->setEnabled(false);
    top->addWidget(Command3);
    // Only the first element names std::pair. The list's element type is deduced from it and the
    // plain braces after it convert to that type, so whichever element stands first has to spell
    // it out.
    for (const auto& [k, caption] : {std::pair{0, "Lastfile.DLM"}, {7, "Open .DLM File"}, {8, "Save .DLM File"}}) {
        auto* b = Command2.add(k, new QPushButton(QString::fromLatin1(caption), pg));
        b->setToolTip(b->text());
        top->addWidget(b);
    }
    for (const auto& [k, caption] : {std::pair{1, "Center"}, {2, "Hide Data"}, {3, "Transfer"}})
        top->addWidget(Check1.add(k, new QCheckBox(QString::fromLatin1(caption), pg)));
    top->addStretch(1);
    right->addLayout(top);

    // Creates Picture1 and its canvas, so it has to run before the picture is added to the column.
    buildPicture(pg);
    right->addWidget(Picture1, 1);

    auto* bottom = new QHBoxLayout;
    Slider1 = new QSlider(Qt::Horizontal, pg);
    // The same limits as MinZoomLevel and MaxZoomLevel. ZoomFactorFor clamps, so a wider range
    // here would only add slider travel that changes nothing.
    Slider1->setRange(-15, 15);
    Slider1->setSingleStep(1);
    Slider1->setPageStep(1);
    Slider1->setToolTip(QStringLiteral("Zoom"));
    Slider1->setMinimumWidth(150);
    bottom->addWidget(Slider1);
    // Command6 is shared by two places: 0 to 3 pan and 8 is the grid here, while 4 to 7 are the
    // import buttons further down. A new button needs a number free in both.
    for (const auto& [k, caption] : {std::pair{0, "v"}, {1, "^"}, {2, "<"}, {3, ">"}, {8, "Grid"}}) {
        auto* b = Command6.add(k, new QPushButton(QString::fromLatin1(caption), pg));
        if (k < 4) b->setMaximumWidth(40);
        bottom->addWidget(b);
    }
    Check3 = new QCheckBox(QStringLiteral("Cars"), pg);
    Check3->hide();
    bottom->addWidget(Check3);
    Check6 = new QCheckBox(QStringLiteral("Centroid"), pg);
    Check6->hide();
    bottom->addWidget(Check6);
    CheckCoD = new QCheckBox(QStringLiteral("Centroid of damage"), pg);
    bottom->addWidget(CheckCoD);
    for (int v = 1; v <= 2; ++v) {
        // These have no caption, stay hidden and are put in no layout: they carry the crush-data
        // flags as check states.
        Check2.add(v, new QCheckBox(pg))->hide();
        Check4.add(v, new QCheckBox(pg))->hide();
    }
    bottom->addStretch(1);
    right->addLayout(bottom);

    auto* options = new QHBoxLayout;
    {
        auto* units = Frame.add(6, new QGroupBox(pg));
        auto* row = new QHBoxLayout(units);
        Label1 = new QLabel(QStringLiteral("Display Units:"), units);
        row->addWidget(Label1);
        const char* captions[] = {"NM/H", "f/s", "M/H", "m/s", "K/H"};
        // The captions are stored by unit number and shown in another order, with unit 0 last.
        // Rearranging the display means changing this list, not the array, or the numbers would
        // name other units.
        for (int k : {1, 2, 3, 4, 0})
            row->addWidget(Option1.add(k, new QRadioButton(QString::fromLatin1(captions[k]), units)));
        options->addWidget(units);
    }
    {
        auto* places = Frame.add(7, new QGroupBox(QStringLiteral("Decimal Precision"), pg));
        auto* row = new QHBoxLayout(places);
        for (int k = 1; k <= 4; ++k) {
            // The button's number is the number of decimals itself, which Form_Load relies on to
            // check the right one. Radio buttons exclude each other within one parent, so having
            // their own group box keeps these apart from the unit buttons.
            auto* o = Option2.add(k, new QRadioButton(QString::number(k), places));
            o->setToolTip(QStringLiteral("Decimal Precision"));
            row->addWidget(o);
        }
        options->addWidget(places);
    }
    {
        auto* imports = Frame.add(4, new QGroupBox(QStringLiteral("Vehicle Import"), pg));
        auto* row = new QHBoxLayout(imports);
        for (const auto& [k, caption] : {std::pair{4, "ZezoVadur"}, {5, "ZU Zova"}, {6, "V1"}, {7, "V2"}})
            row->addWidget(Command6.add(k, new QPushButton(QString::fromLatin1(caption), imports)));
        // Stays disabled until Form_Load has found the outside program.
        Command6(cmd::ImportVehicleProgram)->setEnabled(false);
        options->addWidget(imports);
    }
    options->addStretch(1);
    right->addLayout(options);

    // The value boxes and the DeltaV inputs keep what is typed in their fields; the
    // window writes the boxes itself, so the form never shows them anew.
    bindings().addInputFields(FieldsOf(DlmBindings, Case, InputField::Kind::Kept));

    // Handlers.
    Label5.onClick([this](int i) { Label5_Click(i); });
    // Label also holds the DeltaV inputs 23 to 25. The range test keeps their changes out of
    // Text1_Change, which deals with value boxes only.
    Label.onChange([this](int i) {
        if (i >= 1 && i <= 20) Text1_Change(i);
    });
    Label4.onClick([this](int i) { Label4_Click(i); });
    Command2.onClick([this](int i) { Command2_Click(i); });
    Command6.onClick([this](int i) { Command6_Click(i); });
    Check1.onClick([this](int i) { Check1_Click(i); });
    Option1.onClick([this](int i) { Option1_Click(i); });
    Option2.onClick([this](int i) { Option2_Click(i); });
    Command.onClick([this](int i) { Command_Click(i); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    // clicked does not fire when code calls setChecked, so setting this box or Check6 from code
    // does not run its handler.
    connect(Check3, &QCheckBox::clicked, this, [this] { Check3_Click(); });
    connect(Check6, &QCheckBox::clicked, this, [this] { Check6_Click(); });
    // valueChanged also fires when code moves the slider. Code that sets it without wanting
    // Slider1_Click has to block its signals, as Form_Load does.
    connect(Slider1, &QSlider::valueChanged, this, [this] { Slider1_Click(); });
}

void frmDigitalMomentum::buildPicture(QWidget* pg) {
    Picture1 = new PictureBox(pg);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setMinimumSize(480, 360);
    Picture1->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The canvas draws on Picture1, so the picture has to exist first.
    canvas_ = std::make_unique<DlmCanvas>(Picture1);
    Picture1->setToolTip(QStringLiteral("Left Click (and Hold) to Draw : Right Click to Refresh"));
    const char* captions[] = {"V1", "V2", "C1", "C2", "V3", "V4"};
    const char* tips[] = {"Approach Vector of Vehicle 1",      "Approach Vector of Vehicle 2",
                          "Point of Collision Vehicle 1 (CG)", "Point of Collision Vehicle 2 (CG)",
                          "Departure Vector Vehicle 1",        "Departure Vector Vehicle 2"};
    // Labels 1 to 6 follow the point numbering V1, V2, C1, C2, V3, V4 that dragging and drawing
    // use, so both arrays must keep that order.
    for (int k = 1; k <= 6; ++k) {
        auto* l = Label25.add(k, new QLabel(QString::fromLatin1(captions[k - 1]), Picture1));
        l->setToolTip(QString::fromLatin1(tips[k - 1]));
        l->setAutoFillBackground(true);
        l->setFrameShape(QFrame::Box);
        l->setCursor(Qt::OpenHandCursor);
        // No layout manages these labels, so each has to be sized to its caption here.
        l->adjustSize();
        // A QLabel has no signal for a mouse press. The filter sends its events through this
        // window's eventFilter, where a drag can be picked up.
        l->installEventFilter(this);
    }
    // The axis-direction sign in the corner: "+X" above the vertical line, "+Y" at the
    // right end of the horizontal one (laid out from the captions' sizes, so no piece
    // lies over another at any font).
    QLabel* plusX = Label27.add(0, new QLabel(QStringLiteral("+X"), Picture1));
    QLabel* plusY = Label27.add(1, new QLabel(QStringLiteral("+Y"), Picture1));
    plusX->adjustSize();
    plusY->adjustSize();
    plusX->move(4, 2);
    // With a "+X" 16 wide and 14 high at (4, 2), bottom() is 15, so lineTop is 18 and lineX is 4 +
    // 8 - 1 = 11. The vertical line covers y 18 to 47. The horizontal one starts at x 14 and
    // covers y 45 to 47, so the two meet at the lower corner, and "+Y" is centred on y 46.
    const int lineX = 4 + plusX->width() / 2 - 1, lineTop = plusX->geometry().bottom() + 3;
    Line1 = new QFrame(Picture1);
    Line1->setFrameShape(QFrame::VLine);
    Line1->setGeometry(lineX, lineTop, 3, 30);
    Line2 = new QFrame(Picture1);
    Line2->setFrameShape(QFrame::HLine);
    Line2->setGeometry(lineX + 3, lineTop + 27, 30, 3);
    plusY->move(Line2->geometry().right() + 4, lineTop + 28 - plusY->height() / 2);
    connect(Picture1, &PictureBox::MouseDown, this,
            [this](int b, int s, double x, double y) { Picture1_MouseDown(b, s, x, y); });
    connect(Picture1, &PictureBox::MouseMove, this,
            [this](int b, int s, double x, double y) { Picture1_MouseMove(b, s, x, y); });
}

std::vector<FormView> frmDigitalMomentum::layoutViews() {
    // Each entry pairs a name with the action that brings the window into that state. The first
    // does nothing because a loaded window already is in coordinate mode.
    return {{QStringLiteral("coordinate mode"), [] {}},
            {QStringLiteral("analytical mode"), [this] { Command1->click(); }},
            {QStringLiteral("DeltaV panel"), [this] { enterInput(19, QStringLiteral("X")); }},
            {QStringLiteral("data hidden"), [this] {
                 Command_Click(cmd::DeltaVCompute);
                 // click() toggles the check box and runs its handler, so data is hidden only if
                 // the box was unchecked before.
                 Check1(cmd::HideData)->click();
             }}};
}

// ---- Life cycle --------------------------------------------------------------------------

void frmDigitalMomentum::Form_Load() {
    D.ShowData = 1;
    D.GridHidden = 0;
    // Only when the outside vehicle-data program is there to be started.
    Command6(cmd::ImportVehicleProgram)
        ->setEnabled(ExchangeProgramPath(vehiclePrograms().VehicleProgramsFolder).has_value());
    // Writing the default texts counts as a change of the boxes, just as typing does. The flag is
    // up while they are filled, so those changes can be told from the user's.
    D.LoadingDefaults = true;
    // Settles the display unit before the defaults are taken, since weights and speeds are read in
    // that unit.
    Form_Resize();
    D.view.SliderValue = 0;
    {
        // Without the blocker, a changed slider value would run Slider1_Click in the middle of
        // loading. SliderValue is set directly above for the same zoom.
        const QSignalBlocker block(Slider1);
        Slider1->setValue(0);
    }
    D.view.OriginX = Picture1->Width() / 2;
    D.view.OriginY = Picture1->Height() / 2;
    const BoxTexts defaults = DefaultBoxTexts();
    for (int i = FirstValueBox; i <= LastValueBox; ++i) setBox(i, defaults[size_t(i)]);
    // A new window is in coordinate mode: its angle and speed boxes are results of the
    // points, written by the redraw, and take no typing until the analytical mode.
    showModeDisplay();
    D.LoadingDefaults = false;
    // From here to the end of loading, entries are silent and redraws are held back, so taking the
    // boxes and opening a case lead to one drawing instead of several.
    D.SilentEntry = true;
    D.RedrawEnabled = false;
    // Takes boxes 1 to 18 in one go. The speeds 19 and 20 are not among them, as they are results
    // in coordinate mode.
    Label5_Click(18, true);
    // Buttons exist for 1 to 4 decimals only. A setting of 0 becomes 1 and one of 6 becomes 4, so
    // the lookup of Option2(Places) below finds a button.
    Places = std::clamp<int>(currentSettings().DecimalPlaces, 1, 4);
    {
        const QSignalBlocker block(Option2(Places));
        Option2(Places)->setChecked(true);
    }
    // A case handed over (the vector window's, one routed from the menu Files).
    if (const QString handed = takeOpeningCase(); !handed.isEmpty()) {
        // Applies the configured unit once more before the file is read. RedrawEnabled is still
        // false, so this draws nothing by its own last line.
        Form_Resize();
        OpenDlmFile(handed);
    }
    // Has to be set before the redraw below and stay set: Form_Resize skips its redraw while it is
    // false.
    D.RedrawEnabled = true;
    D.SilentEntry = false;
    D.AfterLoad = true;
    handoverFlags().VectorToDlm = false;
    RedrawMomentumDiagram();
}

void frmDigitalMomentum::Form_Activate() {
    // Repeats the help target given in moduleInfo, so a change to one has to be made in the other.
    HelpAnchor = QStringLiteral("#Module23");
    HelpPdf = QStringLiteral("modlm.pdf");
}

void frmDigitalMomentum::Form_Resize() {
    // The display unit follows the configured primary speed unit at every resize.
    const Settings& s = currentSettings();
    // The unit's enum value serves directly as an Option1 number, so the enum and the button
    // numbering (0 NM/H to 4 K/H) have to stay in step.
    const int primary = int(DisplayUnitFromSettings(s));
    // Bold is taken off every button first, so that after a change of settings only the configured
    // unit carries it.
    for (int k : Option1.indices()) {
        QFont f = Option1(k)->font();
        f.setBold(false);
        Option1(k)->setFont(f);
    }
    if (QRadioButton* o = Option1(primary)) {
        QFont f = o->font();
        f.setBold(true);
        o->setFont(f);
        o->setStyleSheet(QStringLiteral("color: rgb(192, 0, 0);"));
        if (!o->isChecked()) o->setChecked(true);  // its click redraws
    }
    // The picture took a new size: axes the user has not moved go back to its centre.
    if (D.RedrawEnabled) RedrawMomentumDiagram();
}

void frmDigitalMomentum::Form_Unload(bool&) {
    // The save needs both a case opened or saved here and automatic saving switched on. The cancel
    // argument is left unnamed and the save's result is not read, so this method does not hold up
    // the closing.
    if (!D.AutoSaveArmed) return;
    if (handoverFlags().AutoSaveOn) SaveDlmFile(QStringLiteral("LastFile"));
}

// ---- Keys ------------------------------------------------------------------------------------

bool frmDigitalMomentum::Form_KeyDown(int keyCode, int shift) {
    // Enter acts like a click on the caption of the box changed last: after typing in box 17 it
    // takes box 17. An index of 0 means no box has changed, and then the diagram is only redrawn.
    if (keyCode == key::Enter) {
        // The box is taken as it stands, its value complete: "12e" is no number.
        completeTyped(editLabelIndex());
        if (DlmLastTextIndex != 0) {
            Label5_Click(DlmLastTextIndex);
        } else {
            RedrawMomentumDiagram();
        }
        // The box just taken shows the echoed value; editing goes on in the next box,
        // as Tab and Down go.
    }
    // Enter is passed on too, after the box has been taken, because the base class moves the
    // editing to the next box. Going there first would leave the entry behind untaken.
    return Form::Form_KeyDown(keyCode, shift);
}

}  // namespace molvane::dlm

#include "moc_dlm_window.cpp"
