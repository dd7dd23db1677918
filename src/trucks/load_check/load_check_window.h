#pragma once
// The load check windows: one window class for both vehicles, chosen by a variant
// descriptor; frmLoadCKa (tractor and semi-trailer) and frmLoadCKb (straight truck or
// bus) only pick it. The vehicle inputs are bound to the case, the inputs of the load
// on show to a working copy that "DO" stores; the results are bound to their lines;
// the picture draws both views, the load boxes and the CG markers, and a load box or
// the fifth-wheel handle is moved by press, move and release on it.

#include <array>
#include <optional>

#include "forms/form.h"
#include "trucks/load_check/load_check_model.h"
#include "trucks/load_check/load_check_views.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QSlider;

namespace molvane {
class PictureBox;
struct ModuleInfo;
}  // namespace molvane

namespace molvane::lck {

// One row of a window's input table: caption and tip of Label(index).
struct InputText {
    int index;
    const char* caption;
    const char* tip;
};
// One result line: the label, the result it shows and its format.
struct ResultLine {
    int label;
    Quantity LoadCheckResult::*result;
    ShowFormat format;
    const char* tip;
};

// Everything that tells window A from window B.
struct LoadCheckVariant {
    Vehicle vehicle;
    const char* tag;       // "LCA"
    const char* formName;  // "frmLoadCKa"
    const char* title;
    const char* extension;  // "lca"
    const char* dialogTitle;
    const char* dialogFilter;
    const char* openFilter;
    const char* helpPdf;
    const char* helpAnchor;
    const char* menuName;
    const char* menuCaption;
    const char* windowCaption;
    const char* frameCaption;       // "Configuration:  "
    const char* vehicleHeading;     // "Tractor", "Truck/Bus"
    std::vector<InputText> inputs;  // the vehicle inputs, in screen order
    std::vector<ResultLine> results;
    const char* openCaption;
    const char* saveCaption;

    bool trailer() const { return vehicle == Vehicle::TractorTrailer; }
    static const LoadCheckVariant& TractorTrailer();
    static const LoadCheckVariant& StraightTruck();
};

class LoadCheckWindow : public Form {
    Q_OBJECT
public:
    explicit LoadCheckWindow(const LoadCheckVariant& variant, QWidget* parent = nullptr);
    ~LoadCheckWindow() override;
    static ModuleInfo moduleInfoFor(const LoadCheckVariant& v);
    const LoadCheckVariant& variant() const { return variant_; }

    // ---- Window data ---------------------------------------------------------------
    LoadCheckCase Case;
    LoadCheckResult Result;
    // The inputs of the load on show (21 to 30) and its number (input 0): a working copy
    // that "DO" stores into the case.
    std::array<Quantity, LoadFields> Entry{};
    Quantity EntryNumber;
    int CurrentLoad = 1;
    int GraphicsOn = 0;
    ViewGeometry Geometry;

    // ---- Controls -------------------------------------------------------------------
    ControlArray<QLabel> Label2;  // result lines
    ControlArray<QLabel> Label0;  // 1 overall length, 2 overall height
    ControlArray<QPushButton> Command, Command3;
    ControlArray<QSlider> Slider;
    QPushButton* Command1 = nullptr;  // "DO"
    QCheckBox* Check1 = nullptr;      // "CG Markers"
    PictureBox* Picture1 = nullptr;
    QWidget* Results = nullptr;  // the result lines, shown with the picture

    // ---- Procedures -----------------------------------------------------------------
    void Command_Click(int index);
    void Command1_Click();
    void Command3_Click(int index);
    void Slider_Change(int index, int value);
    void DrawViews();
    void RelayoutAndDraw();
    // The mouse on the picture: a load box or the fifth-wheel handle is taken by a
    // press, follows the mouse and is put down by the release; elsewhere the buttons
    // mark and redraw as on every graph.
    void Picture1_MouseDown(int button, int shift, double x, double y);
    void Picture1_MouseMove(int button, int shift, double x, double y);
    void Picture1_MouseUp(int button, int shift, double x, double y);
    bool Form_KeyPress(int ascii) override;
    std::vector<FormView> layoutViews() override;

    // What a drag holds: 2 a side-view box, 3 a top-view box, 4 the fifth-wheel handle.
    int DragKind = 0;
    int DraggedLoad = 0;

protected:
    void Form_Load() override;
    void Form_Resize() override;
    void inputChanged(int index, const QString& text) override;
    bool inputLeft(int left, int next) override;
    SolveStatus solve() override;
    void resetCase() override;
    void readCase(CaseReader& reader) override;
    void writeCase(CaseWriter& writer) override;
    void caseLoaded() override;

private:
    void build();
    // Shows load n in the load inputs, and the count of loads unless `withCount` is false
    // (the count being typed stands as typed).
    void showLoad(int n, bool withCount = true);
    // A count of 0, below or none asks for no loads: every load goes and one empty load
    // is left on show.
    void dropLoadsUnlessCounted();
    // The overall length and height from the inputs on show; false (and both empty)
    // when one is no possible size.
    bool writeOverallSize(bool shown);
    // Why the load on show cannot be taken (a size or weight below 0, a CG outside the
    // load); empty when it can.
    std::vector<FieldNote> entryNotes() const;
    double shownWeight(double pounds) const;

    const LoadCheckVariant& variant_;
    double pressX_ = 0, pressY_ = 0;
    bool moved_ = false;
    BoxRect held_;  // where the held box or handle stood when it was taken
    std::optional<DraggedBox> dragged_;
    double handleShift_ = 0;  // twips the handle has moved along
};

// Load Check A: tractor and semi-trailer, ".lca" case files.
class frmLoadCKa : public LoadCheckWindow {
    Q_OBJECT
public:
    explicit frmLoadCKa(QWidget* parent = nullptr) : LoadCheckWindow(LoadCheckVariant::TractorTrailer(), parent) {}
    static ModuleInfo moduleInfo();
};

// Load Check B: straight truck or bus, ".lcb" case files.
class frmLoadCKb : public LoadCheckWindow {
    Q_OBJECT
public:
    explicit frmLoadCKb(QWidget* parent = nullptr) : LoadCheckWindow(LoadCheckVariant::StraightTruck(), parent) {}
    static ModuleInfo moduleInfo();
};

}  // namespace molvane::lck
