#pragma once
// frmPhoto: the two-dimensional photogrammetry window. Four calibration points typed
// (or picked on a background picture) on the photograph and on the scale diagram fix
// the plane projective transform; the current point is carried from the photograph to
// the diagram or back, collected with a comment in the table of points, kept in ".pgm"
// case files and written to ".pgx" output files; the photograph view draws the
// pictures, points, lines and grid.

#include <QtGui/QImage>
#include <array>

#include "calculators/common/picture_fit.h"
#include "calculators/photogrammetry/photogrammetry_model.h"
#include "calculators/photogrammetry/photogrammetry_view.h"
#include "core/colour.h"
#include "forms/form.h"

class QBoxLayout;
class QButtonGroup;
class QCheckBox;
class QPushButton;
class QRadioButton;

namespace molvane {
struct ModuleInfo;
class PictureBox;
}  // namespace molvane

namespace molvane::pgm {

class frmPhoto : public Form {
    Q_OBJECT
public:
    explicit frmPhoto(QWidget* parent = nullptr);
    ~frmPhoto() override;
    // The module this window class is: tag "PGM", case files ".pgm".
    static ModuleInfo moduleInfo();

    // ---- Window data ------------------------------------------------------------------
    PgmCase Case;                // what the user typed and collected, bound to the inputs
    RectificationResult Result;  // the last solve
    int typedSide_ = 0;          // the current-point input typed last (0: none since the point was set)
    ViewOptions View;            // the view's switches and choices
    ViewPlacement Placement;     // where the last redraw put the points (the read-out inverts it)
    int PickTarget = 0;          // 0 none; 2k-1 / 2k calibration point k on photograph / diagram; 9, 10 current
    int ViewArea = 0;            // 0 the view beside the inputs, 1 the large view
    int ImageChoice = 0;         // 0 no picture, 1 or 2 background picture 1 or 2
    std::array<QString, 2> ImageFile;
    std::array<QImage, 2> Images;
    calc::PictureSize PictureSizing = calc::PictureSize::Width;
    calc::PictureFlip PictureFlipping = calc::PictureFlip::None;
    int TablePage = 0;

    // ---- Controls ------------------------------------------------------------------------
    enum Panel { InputPanel = 1, CalibrationPanel, CommandPanel, ChoicePanel, TablePanel };  // Frame
    enum Button {                                                                            // Command
        TableButton = 0,
        ClearAllButton,
        ModifyImagesButton,
        OpenButton,
        SaveButton,
        AddPointButton,
        ClearTableButton,
        OutputFileButton,
        GridButton,
        CalibrationLinesButton,
        MatchingLinesButton,
        Image1Button = 12,  // Image1Button - 1 + n: image n
        Image2Button
    };
    enum RotateButton { ClockwiseButton = 1, CounterClockwiseButton };              // Command1
    enum TablePageButton { ReturnButton = 1, PreviousPageButton, NextPageButton };  // CommandTA
    // Label1: the current point's captions, the rotation, and the computed points'
    // captions from ComputedCaption + 1.
    enum Caption {
        PhotoCaption = 0,
        DiagramCaption,
        CommentCaption,
        RotateCaption,
        RotationLabel,
        ComputedCaption = 10
    };
    // Label10: the cursor read-out of a calibration point and of the current point, and
    // the large view's.
    enum Readout {
        CalibrationXReadout = 1,
        CalibrationYReadout,
        CurrentXReadout,
        CurrentYReadout,
        LargeXReadout,
        LargeYReadout
    };
    enum Vertex { YVertexBottom = 0, YVertexTop, XVertexLeft, XVertexRight };              // Option1
    enum PointsShown { AllPoints = 0, DiagramPointsOnly, PhotoPointsOnly, NoPoints = 6 };  // Option2
    enum ImageShown { NoImage = 0, FirstImage, SecondImage };                              // Option4
    static constexpr int TableHeadRow = 0;  // TDA1 .. TDA6: the headings, then the rows of a page
    ControlArray<QLabel> LabelOut, Computed, Label1, Label10, TDA0, TDA1, TDA2, TDA3, TDA4, TDA5, TDA6;
    ControlArray<QPushButton> Command, Command1, CommandTA;
    ControlArray<QRadioButton> Option1, Option2, Option3, Option4, Option5, Option6;
    QCheckBox* Check1 = nullptr;  // "Max Res:"
    QGroupBox* Frame3 = nullptr;  // "Error Message"
    QLabel *Label7 = nullptr, *Label9 = nullptr, *Label8 = nullptr;
    QLabel* NoteLine = nullptr;          // why nothing solves (the form's note line)
    QLabel* Message = nullptr;           // the window's own word: a point outside the first quadrant, nothing added
    PictureBox* Picture1 = nullptr;      // the view beside the inputs
    PictureBox* PictureLarge = nullptr;  // the large view over the window

    // ---- Procedures ----------------------------------------------------------------------
    void Command_Click(int index);
    void Command1_Click(int index);
    void CommandTA_Click(int index);
    void Option1_Click(int index);
    void Option2_Click(int index);
    void Option3_Click(int index);
    void Option4_Click(int index);
    void RedrawPhotoView();
    void FillPointTable();
    void ShowMainPanels();
    void AddCurrentPoint();
    bool WritePgxFile(const QString& path);
    void AddImage(int which);
    void ModifyImages();
    void ToggleViewArea();
    void TakeReadout();
    // Empties one side of the current point, its inputs `x` and `y`; text typed there
    // that is no number stays with its reason.
    void emptyCurrentSide(int x, int y);
    void Picture_MouseDown(int button, double x, double y);
    void Picture_MouseMove(int button, double x, double y);
    PictureBox* shownPicture() const;
    bool tableShown() const;

    void Label_Click(int i) override;
    bool Form_KeyPress(int ascii) override;
    std::vector<FormView> layoutViews() override;

protected:
    void Form_Resize() override;
    SolveStatus solve() override;
    void inputChanged(int index, const QString& text) override;
    void resetCase() override;
    void readCase(CaseReader& reader) override;
    void writeCase(CaseWriter& writer) override;
    void caseLoaded() override;
    // Each point's X then its Y, row by row as the pairs stand, the current point and
    // its comment last.
    KeyWalk keyWalk() const override;
    bool keysWalk() const override { return ViewArea == 0 && !tableShown(); }

private:
    // The layout (photogrammetry_layout.cpp): the window's columns, each part in turn.
    void build();
    void buildInputs(QBoxLayout* column);
    void buildCalibration(QBoxLayout* column);
    void buildCommands(QBoxLayout* column);
    void buildPictures(QBoxLayout* column);
    void buildChoices(QBoxLayout* column);
    void buildPointTable(QBoxLayout* row);
    void showPointCaptions();
    void showToggle(int index, bool on, const QString& word);
    void setImageButton(int which, bool on);
    bool confirm(const QString& text);
    void tell(const QString& text, bool warning = false);

    // The background picture as last fitted, and what it was fitted to.
    struct FittedKey {
        qint64 image = 0;
        QSize area;
        calc::PictureSize size = calc::PictureSize::Width;
        calc::PictureFlip flip = calc::PictureFlip::None;
        Rgb back{};
        bool operator==(const FittedKey&) const = default;
    };
    FittedKey fittedKey_;
    QImage fitted_;
    QGroupBox* tablePanel_ = nullptr;
    std::array<QButtonGroup*, 7> groups_{};
};

}  // namespace molvane::pgm
