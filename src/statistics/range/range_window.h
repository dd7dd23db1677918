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
#include "statistics/range/range_graphics.h"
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
    std::vector<double> Values;  // ValueCapacity slots; slot 1 is Values[0]; 0 is empty
    int ValuePage = 0;
    RangeStatistics stats;        // of the last statistics run
    std::vector<double> Samples;  // descending; empty: none held
    BootstrapResult boot;
    int GraphOn = 0, GraphPicture = 0, GraphPage = 0;
    int valueCapacity() const { return int(Values.size()); }

    // ---- Controls -----------------------------------------------------------------------
    QComboBox* Combo1 = nullptr;
    ControlArray<QLabel> Data, Label1, Label2;
    ControlArray<QPushButton> Command, Command1;
    ControlArray<QRadioButton> Option1;
    QRadioButton* Option2 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    std::array<PictureBox*, 2> Picture1{};

    // ---- Procedures ---------------------------------------------------------------------
    void ComputeRangeStatistics();
    void ComputeBootstrapRange();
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
    void inputChanged(int index, const QString& text, double value) override;
    void resetCase() override;
    void readCase(CaseReader& reader) override;
    void writeCase(CaseWriter& writer) override;
    void caseLoaded() override;
    KeyWalk keyWalk() const override { return {0, PageSize, {}}; }

private:
    struct Run;
    void build();
    void discardSamples();
    void cancelRun();
    void finishRun(int generation);
    void showPage();
    void viewArray();
    void showHelp();
    PictureBox* graphPicture() const { return Picture1[size_t(GraphPicture == 1 ? 1 : 0)]; }

    std::unique_ptr<Run> run_;
    int generation_ = 0;
    QTimer* progressTimer_ = nullptr;
    QWidget* dataColumns_ = nullptr;
};

}  // namespace molvane::rmc
