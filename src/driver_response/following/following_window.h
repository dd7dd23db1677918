#pragma once
// The vehicle-following window frmVehF "VFL (n) - Vehicle Following": the inputs and
// option groups bound to the typed case; every change puts a computed headway into an
// empty headway input (one message), runs SolveFollowing and shows the response, the
// background data with the four source studies (each may be left out), the Data To
// Impact, the three-page study comparison grid, and rewrites "VehF.RMC".

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <array>

#include "driver_response/common/duver3_form.h"
#include "driver_response/following/following_model.h"
#include "forms/form_builder.h"

namespace molvane {
struct ModuleInfo;
}

namespace molvane::vfl {

class frmVehF : public duver3::Duver3Form {
    Q_OBJECT
public:
    explicit frmVehF(QWidget* parent = nullptr);
    static ModuleInfo moduleInfo();

    // ---- Window data ---------------------------------------------------------------
    VflCase Case;
    VflResult Result;
    int StudyPage = 0;
    int ResultsShown = 1;
    int BackgroundDataShown = 0;

    // ---- Controls --------------------------------------------------------------------
    ControlArray<QLabel> Label4;  // the outputs 1 to 42
    ControlArray<QLabel> Label3;  // their row captions
    ControlArray<QPushButton> Command1;
    ControlArray<QPushButton> Link;  // "Compute" beside the eccentricity (12)
    ControlArray<QRadioButton> Option0, Option1, Option2, Option3, Option4, Option5, Option6, Option7, Option8, Option9,
        Option10;
    ControlArray<QCheckBox> Check1;  // the source studies in the averages: S #2, S #3, S #6, S #7
    ControlArray<QGroupBox> Frame4;  // 1 the studies, 5 the comparison grid
    QRadioButton* Option11 = nullptr;
    QGroupBox *Frame1 = nullptr, *Frame3 = nullptr, *Frame5 = nullptr, *Frame6 = nullptr, *Frame7 = nullptr;
    QLabel *HeadwayCaption = nullptr, *RsavtHeading = nullptr, *RsavtLabel = nullptr, *Label6 = nullptr;
    QWidget* RsavtRow = nullptr;
    // What the window finds about the inputs on show (a value outside its normal range)
    // and the headway it computed, until the inputs change.
    QLabel *MessageLine = nullptr, *HeadwayMessage = nullptr;
    // The grid: rows 0 to 18, column 0 the author, 1 to 15 Label8 to Label22.
    std::array<std::array<QLabel*, GridColumns + 1>, 19> Grid{};

    void Command1_Click(int index);
    void Label_Click(int i) override;
    std::vector<FormView> layoutViews() override;

protected:
    void Form_Load() override;
    void Form_Resize() override;
    void inputChanged(int index, const QString& text) override;
    SolveStatus solve() override;
    void readCase(CaseReader& reader) override;
    void writeCase(CaseWriter& writer) override;
    void caseLoaded() override;
    QString fileKind() const override;
    void studiesCommand() override;
    void backgroundCommand() override;

private:
    void build();
    void buildInputs(QWidget* frame);
    void buildResults();
    void buildGrid();
    void showOptions();
    void showPanels();
    void showGrid();
    void showTopography();
    void keepTopographyRoom();
    std::vector<QWidget*> loomingControls();
    void topographyChosen(int index);
    void setHeadwayCaption(const QString& text, bool computed);

    InputRow sizeRow_, sightRow_;
};

}  // namespace molvane::vfl
