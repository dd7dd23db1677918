/*
 * Shows the vehicles of the exchange files and draws the chosen one as a diagram. A vehicle button
 * reads its file into Result, whose texts fill the value labels; the diagram button writes those
 * same texts to the display file and has the shared diagram code draw from it. Result, VehicleName
 * and Case carry the choice from one click to the next, so the diagram shows the vehicle last
 * pressed. The three panels and the picture take turns: showing the diagram hides the panels, and
 * leaving it brings them back.
 */
#include "vehicles/exchange/exchange_window.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QVBoxLayout>

#include "core/case_file.h"
#include "core/colour.h"
#include "core/file_io.h"
#include "core/launcher.h"
#include "core/module_registry.h"
#include "core/program_paths.h"
#include "core/vehicle_programs.h"
#include "forms/bindings.h"
#include "forms/module_window.h"
#include "forms/picture_box.h"
#include "vehicles/diagram/vehicle_diagram.h"
#include "vehicles/transfer/vehicle_transfer_files.h"

namespace molvane {

using namespace as;

namespace {

// Indexed by vehicle button number, 1 to 6; entry 0 is an invalid colour that only fills the place
// of the start button. The same colour goes behind the descriptive labels when the vehicle is
// chosen.
const QColor ButtonColours[] = {
    {}, {255, 192, 255}, {192, 192, 255}, {192, 255, 255}, {192, 255, 192}, {255, 255, 192}, {255, 224, 192}};

// Caption of each shown item, by label index (item = index + 1).
const char* const ItemCaptions[ExchangeLastShownItem] = {"",
                                                         "",
                                                         "Model Year",
                                                         "Manufacturer",
                                                         "Model",
                                                         "# of Doors",
                                                         "Body Style",
                                                         "Curb Weight",
                                                         "Weight (% on Front Axle) ",
                                                         "Weight (% on Rear Axle)",
                                                         "Drive Axle",
                                                         "Length",
                                                         "Height",
                                                         "Width",
                                                         "Wheelbase",
                                                         "Front (Bumper to Axle)",
                                                         "Rear (Bumper to Axle)",
                                                         "Front Track",
                                                         "Rear Track",
                                                         "Transmission",
                                                         "0 - 30 mph (ft/sec/sec)",
                                                         "0 - 60 mph (ft/sec/sec)",
                                                         "45 - 65 mph (ft/sec/sec)",
                                                         "60 - 0 mph (ft/sec/sec)",
                                                         "Steering Factor",
                                                         "Turning circle (feet)",
                                                         "Front (Bumper to Hood)",
                                                         "Front Bumper to WShield (Base)",
                                                         "Front Bumper to WShield (Top)",
                                                         "Ground to Front Bumper (Top)",
                                                         "Ground to Center of Headlights",
                                                         "Ground to Hood (Front)",
                                                         "Ground to Front Window (Base)",
                                                         "Ground to Front Window (Top)",
                                                         "Rear (Bumper to Trunk)",
                                                         "Rear Bumper to Window (Base)",
                                                         "Ground to Rear Bumper (Top)",
                                                         "Ground to Trunk",
                                                         "Ground to Rear Window (Base)",
                                                         "Yaw Moment of Inertia",
                                                         "Pitch Moment of Inertia",
                                                         "Roll Moment of Inertia",
                                                         "Ground to Center of Gravity"};

// Limits the read to 1,048,576 bytes. A failed read comes back as no value, which is different
// from an empty file: the button caption and the click handler each test for it.
std::optional<QByteArray> ReadFile(const QString& path) {
    ReadResult file = ReadRegularFile(path, 1 << 20, OverLimit::Cut);
    if (!file.ok()) return std::nullopt;
    // A member of a local is not moved implicitly on return, so the move is spelled out to spare a
    // copy of the bytes.
    return std::move(file.bytes);
}

}  // namespace

ModuleInfo frmAS::moduleInfo() {
    ModuleInfo as;
    as.tag = QStringLiteral("AS");
    as.title = QStringLiteral("ZezoVadur® Vehicle Exchange Files");
    as.formName = QStringLiteral("frmAS");
    return as;
}

// Builds the button row, the two item panels and the hidden diagram picture from top to bottom in
// one page layout. Widgets are registered in their control arrays under the enum numbers, which
// the click handlers and loops later use to find them.
frmAS::frmAS(QWidget* parent) : Form(parent) {
    setCaption(QStringLiteral("ZezoVadur® Vehicle Exchange Files"));
    setObjectName(QStringLiteral("frmAS"));
    ApplyModuleInfo(*this, moduleInfo());
    // Everything lives on the window's page, which scrolls when the window is smaller
    // than the page needs (a laptop screen, large scaling).
    QWidget* page = this->page();
    auto* layout = new QVBoxLayout(page);
    auto* frameAS = Frame.add(ButtonPanel, new QGroupBox(QStringLiteral("ZezoVadur® Vehicle Exchange Files"), page));
    auto* buttons = new QHBoxLayout(frameAS);
    buttons->addWidget(CommandAS.add(StartProgramButton, new QPushButton(QStringLiteral("AS"), frameAS)));
    for (int n = FirstVehicleButton; n <= LastVehicleButton; ++n) {
        QPushButton* b = CommandAS.add(n, new QPushButton(QStringLiteral("V") + QString::number(n), frameAS));
        QPalette p = b->palette();
        p.setColor(QPalette::Button, ButtonColours[n]);
        b->setPalette(p);
        // Lets the button paint its palette colour behind itself.
        b->setAutoFillBackground(true);
        buttons->addWidget(b);
    }
    layout->addWidget(frameAS);

    auto* row = new QHBoxLayout;
    layout->addLayout(row);
    auto* descriptive = Frame.add(DescriptivePanel, new QGroupBox(QStringLiteral("Descriptive Data"), page));
    auto* data = Frame.add(DataPanel, new QGroupBox(QStringLiteral("Vehicle Data"), page));
    auto* gd = new QGridLayout(descriptive);
    auto* gv = new QGridLayout(data);
    // Each panel counts its own rows, because descriptive and data items are mixed in label order:
    // label 10 and label 19 go to the descriptive panel while their neighbours go to the data
    // panel.
    int rd = 0, rv = 0;
    for (int j = FirstItem; j <= LastItem; ++j) {
        const bool descriptiveItem = IsDescriptiveItem(j);
        QGroupBox* frame = descriptiveItem ? descriptive : data;
        QGridLayout* g = descriptiveItem ? gd : gv;
        int& r = descriptiveItem ? rd : rv;
        const int column = descriptiveItem ? 0 : (r / 18) * 2;
        const int line = descriptiveItem ? r : r % 18;
        g->addWidget(Label1.add(j, new QLabel(QString::fromLatin1(ItemCaptions[j]), frame)), line, column);
        ValueLabel* value = Label.add(j, new ValueLabel(frame));
        value->setMinimumWidth(110);
        // Each label holds its item as the file gives it (a text or a number's text),
        // and the display file reads the items, so what is on show is what it writes.
        bindings().bindText(j, &Result.labels[std::size_t(j)]);
        g->addWidget(value, line, column + 1);
        ++r;
    }
    gv->addWidget(CommandAS.add(DiagramButton, new QPushButton(QStringLiteral("Vehicle Diagram"), data)), 19, 0);
    Slider1 = new QSlider(Qt::Horizontal, data);
    // Steps 1 to 10 stand for 5 to 50 drawing units a foot. The position is read when the diagram
    // is drawn.
    Slider1->setRange(1, 10);
    Slider1->setValue(Case.diagramSize);
    Slider1->setSingleStep(1);
    Slider1->setPageStep(5);
    gv->addWidget(Slider1, 19, 1, 1, 3);
    row->addWidget(descriptive);
    row->addWidget(data, 1);

    // The right button runs the whole of ShowVehicleDiagram again, so the display file is written
    // afresh before each redraw. Both callbacks hold this window's pointer, and their connections
    // end with the page.
    const VehicleDiagramPicture diagram = MakeVehicleDiagramPicture(
        page, [this] { ShowVehicleDiagram(); }, [this] { HideVehicleDiagram(DiagramLeave); });
    Picture1 = diagram.picture;
    Label13 = diagram.caption;
    // The picture starts hidden and takes no room in the layout until the diagram is shown; its
    // stretch then lets it fill the space the panels give up.
    layout->addWidget(Picture1, 1);
    CommandAS.onClick([this](int i) { CommandAS_Click(i); });
}

void frmAS::Form_Load() { ReadButtonCaptions(); }

// Reads all six files on each call and keeps nothing of them but the captions. A missing file does
// not stop the loop: its button shows the path and the next number is still tried.
void frmAS::ReadButtonCaptions() {
    const QString folder = vehiclePrograms().VehicleProgramsFolder;
    for (int n = FirstVehicleButton; n <= LastVehicleButton; ++n) {
        const QString path = ExchangeFilePath(folder, n);
        CommandAS(n)->setText(ExchangeButtonCaption(path, ReadFile(path)));
    }
}

void frmAS::CommandAS_Click(int index) {
    if (index == StartProgramButton) {
        StartOutsideProgram();
        return;
    }
    if (index == DiagramButton) {
        ShowVehicleDiagram();
        return;
    }
    // Keeps the index within 1 to 6 before it is used to pick a colour and a file.
    if (index < FirstVehicleButton || index > LastVehicleButton) return;
    Case.vehicle = index;
    const QColor colour = ButtonColours[index];
    for (int j = FirstItem; j <= LastItem; ++j)
        if (IsDescriptiveItem(j)) Label(j)->setBackColor(colour);
    // A file that cannot be read leaves the labels empty; its button shows the path.
    const auto bytes = ReadFile(ExchangeFilePath(vehiclePrograms().VehicleProgramsFolder, index));
    // Replaces the whole result, so an item the new file does not hold shows empty and not the
    // text of the vehicle before.
    Result = bytes ? ShowExchangeVehicle(*bytes) : ExchangeVehicle{};
    // The title and the name change only when the file holds items 1 and 2; otherwise the earlier
    // ones stay.
    if (Result.hasVersion) Frame(DescriptivePanel)->setTitle(QStringLiteral("ZezoVadur Version ") + Result.version);
    if (Result.hasName) VehicleName = Result.name;
    for (int j = FirstItem; j <= LastItem; ++j) bindings().setBoundText(j, Result.labels[std::size_t(j)]);
}

// Each view is reached through the same click handler a user would trigger, so the diagram view
// also writes the display file.
std::vector<FormView> frmAS::layoutViews() {
    return {
        {QStringLiteral("nothing chosen"), [] {}},
        {QStringLiteral("vehicle chosen"), [this] { CommandAS_Click(FirstVehicleButton); }},
        {QStringLiteral("diagram"), [this] { CommandAS_Click(DiagramButton); }},
    };
}

// False means that no program was found, that there is no launcher or that the start failed; in
// these cases the captions are not read again.
bool frmAS::StartOutsideProgram() {
    const QString folder = vehiclePrograms().VehicleProgramsFolder;
    const auto program = ExchangeProgramPath(folder);
    if (!program || !currentLauncher()) return false;
    if (!currentLauncher()->startDetached(*program, {}, folder)) return false;
    // The program runs on its own; the buttons are read again now and whenever this
    // window comes to the front, so vehicles it leaves show up.
    ReadButtonCaptions();
    return true;
}

// The values come from the label texts, so numbers already cut for show are written cut: a length
// of 186.456 goes out as 186.45.
bool frmAS::WriteVehicleDisplayFile() {
    const DisplayFileValues values = ExchangeDisplayValues(Result, VehicleName);
    // The molvane:: prefix is needed because this method has the same name as the free function
    // and would hide it.
    return bool(SaveCaseFile(programPaths().programFile(VehicleDisplayName),
                             [&](CaseWriter& w) { molvane::WriteVehicleDisplayFile(w, values); }));
}

// The order matters: the panels go first to free their room, then the file is written, and only
// then is it drawn. If writing fails, HideVehicleDiagram brings the panels back so the window is
// not left blank.
void frmAS::ShowVehicleDiagram() {
    for (int f : {ButtonPanel, DescriptivePanel, DataPanel}) Frame(f)->hide();
    if (!WriteVehicleDisplayFile()) {
        HideVehicleDiagram(DiagramLeave);
        return;
    }
    // The slider sets the size; its position is also the colour argument, which the
    // diagram's own colours replace unless it matches the background.
    Case.diagramSize = Slider1->value();
    const int size = Case.diagramSize;
    // Position 5 gives 25 units a foot, so the 640 units across hold 25.6 ft; position 10 gives 50
    // units and 12.8 ft, a vehicle drawn twice as large.
    DrawVehicleDiagram(*Picture1, *Label13, VehicleName, size * 5.0, Rgb::fromValue(std::uint32_t(size)));
}

// Any code but DiagramLeave is ignored, so the space bar, which sends DiagramKeep, leaves the
// diagram on show.
void frmAS::HideVehicleDiagram(int code) {
    if (code != DiagramLeave) return;
    Picture1->hide();
    for (int f : {ButtonPanel, DescriptivePanel, DataPanel}) Frame(f)->show();
}

// The diagram gets the key first, so Esc and Ctrl+Q close it while it shows. With the diagram
// hidden the same keys pass on to the base form.
bool frmAS::Form_KeyPress(int ascii) {
    if (VehicleDiagramKeyPress(*Picture1, *this, ascii, [this](int code) { HideVehicleDiagram(code); })) return true;
    return Form::Form_KeyPress(ascii);
}

}  // namespace molvane

#include "moc_exchange_window.cpp"
