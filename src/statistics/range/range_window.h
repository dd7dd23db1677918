#pragma once
// frmRMC: the statistical range window. The values are typed in pages of fifteen (or
// handed over in a range file); every change recomputes the summary statistics, the
// interval of the mean, the bound of the variance and the normal range. "Compute
// Monte Carlo Results" draws the samples on worker threads while the window stays
// live; a change of the inputs supersedes a run. The samples feed the bootstrap range,
// the five graphics pages, the ".rmc" file and the View Array listing.

#include <QtCore/QPointer>
#include <array>
#include <memory>
#include <vector>

#include "forms/form.h"
#include "statistics/range/range_model.h"

class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTimer;

namespace molvane {
struct ModuleInfo;
class PictureBox;
}  // namespace molvane

namespace molvane::rmc {

class frmRMC : public Form {
    Q_OBJECT
public:
    explicit frmRMC(QWidget* parent = nullptr);
    ~frmRMC() override;
    // Tag "RMC", range files ".rmc".
    static ModuleInfo moduleInfo();

    // ---- Window data ------------------------------------------------------------------
    RangeCase Case;      // the description, significance, value slots and samples held
    RangeResult Result;  // of the last solve
    int ValuePage = 0;
    int GraphOn = 0, GraphPicture = 0, GraphPage = 0;
    int valueCapacity() const { return int(Case.values.size()); }

    // The panels (Frame array), the buttons (Command), the page buttons (Command1) and
    // the graph labels' first index in Label2 (one set per picture, stepping by 2).
    enum Panel { DataPanel = 1, SummaryPanel, EstimationPanel, CommandPanel };
    enum Button {
        HelpButton = 0,
        ClearButton,
        ComputeButton,
        OpenButton,
        SaveButton,
        GraphicsFullButton,
        ViewArrayButton,
        GraphicsBesideButton,
        ComputingButton = 10
    };
    enum PageButton { PreviousPage = 0, NextPage };
    enum CountOption { TenThousand = 0, TwentyThousand, FiftyThousand, HundredThousand };  // Option1
    enum Picture { BesidePicture = 0, FullPicture };                                       // Picture1
    static constexpr int PageLabel = 10;                                                   // Label1
    enum GraphLabel { CountLabel = 0, CentreLabel = 2, LowerLabel = 4, UpperLabel = 6, TitleLabel = 8 };

    // ---- Controls -----------------------------------------------------------------------
    QComboBox* Combo1 = nullptr;
    ControlArray<QLabel> Data, Label1, Label2;
    ControlArray<QPushButton> Command, Command1;
    ControlArray<QRadioButton> Option1;
    QRadioButton* Option2 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QLabel* samplesHeading_ = nullptr;  // "Monte Carlo Samples", whose place a run's progress takes
    std::array<PictureBox*, 2> Picture1{};

    // ---- Procedures ---------------------------------------------------------------------
    void clsData();
    void Command_Click(int index);
    void Command1_Click(int index);
    void Option1_Click(int index);
    // The sample count of the option that is set.
    int sampleCountOption() const;
    // Starts a Monte Carlo run (the Compute button).
    void RunMonteCarlo();
    bool monteCarloRunning() const;
    // Lets events run until the run in progress has ended (tests, closing).
    void waitForMonteCarlo();
    void DrawRangeGraphics();
    void StepGraphicsPage();
    void Picture1_MouseDown(int index, int button, int shift, double x, double y);
    bool Form_KeyPress(int ascii) override;
    std::vector<FormView> layoutViews() override;

protected:
    void Form_Load() override;
    void Form_Resize() override;
    void layOutForSize() override;
    void inputChanged(int index, const QString& text) override;
    SolveStatus solve() override;
    void resetCase() override;
    void readCase(CaseReader& reader) override;
    void writeCase(CaseWriter& writer) override;
    void caseLoaded() override;
    KeyWalk keyWalk() const override { return {SignificanceInput, LastValueInput, {}}; }

private:
    // The solve on the case as the statistics see it (see solve()).
    SolveStatus solveAsTyped();
    struct Run;
    void build();
    void discardSamples();
    void cancelRun();
    // "Computing Results" and the run's progress on show in place of the Compute button
    // and the samples' heading, or the other way round.
    void showRunning(bool running);
    void finishRun(int generation);
    void showPage();
    void bindPage();
    void setSamplesShown(bool on);
    void viewArray();
    void showHelp();
    PictureBox* graphPicture() const {
        return Picture1[size_t(GraphPicture == FullPicture ? FullPicture : BesidePicture)];
    }

    std::unique_ptr<Run> run_;
    int generation_ = 0;
    // The values and significance the last solve took: a change of them discards the
    // samples, an arrival of the same text (the editor opened on an input) does not.
    std::vector<Quantity> solvedValues_;
    Quantity solvedSignificance_;
    QTimer* progressTimer_ = nullptr;
    QWidget* dataColumns_ = nullptr;
    QSize drawnSize_;  // the size of the picture the page on show was drawn for
};

}  // namespace molvane::rmc
