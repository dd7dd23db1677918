#pragma once
// frmSMAC: the SMAC collision-simulation window. It keeps one SmacModel (the card
// deck the window edits and the window's own state), reads and writes it as ".si5"
// card decks ("LastFile.si5" at open and close, the linear momentum window's
// "LMTransfer.si5" once), and runs the collision engine smacMO on it from its command
// bar: the LAMBDA question first, the run's files, the engine started without
// waiting (the standby panel shows and Run is disabled until it ends), then the
// results panel or the engine's own word on what went wrong. The datasets panel lists
// the engine's outputs, exports the position histories and opens a dataset in the
// configured word processor.
//
// The card panels, the field editor and the scene, graph and animation views are
// added to this class by their own parts: Label(n) is card field n (Label(0) the
// subtitle), Frame(n) card panel n, and the hooks below (ShowOptionalCardPanel,
// showCardFields, the view commands) are where they come in.

#include <QtCore/QString>
#include <memory>

#include "core/program_context.h"
#include "forms/form.h"
#include "platform/process.h"
#include "smac/deck/smac_model.h"
#include "smac/run/engine_run.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace molvane {
struct ModuleInfo;
class Surface;
}  // namespace molvane

namespace molvane::smac {

// The command bar's buttons by index (there is no 16).
namespace cmd {
inline constexpr int Options = 0, Open = 1, Save = 2, CodesManual = 3, Close = 4, Datasets = 5, Run = 6, Graphics = 7,
                     Animation = 8, DxfConverter = 9, PreviousPage = 10, CancelPages = 11, NextPage = 12, Scene = 13,
                     DataGraphics = 14, DataAnimation = 15, Bitmap = 17;
}

// The help document "Codes - Manual" opens, and the page on the input codes of the
// public SMAC model it opens in the browser beside it.
inline const QString CodesManualPdf = QStringLiteral("SMACCodesManual.pdf");
// The scratch file of the graphics the window removes when it closes.
inline const QString GraphicsScratchName = QStringLiteral("msmacMO.GS2");
inline const QString StandbyText = QStringLiteral("Simulation in progress....Please Standby");
inline const QString RunCaption = QStringLiteral("smacMO Simulation");
inline const QString RunTip = QStringLiteral("Runs the smacMO Simulation Engine");
inline const QString ThinningCaption = QStringLiteral("CSV:  Intvl @ .033 s");

class frmSMAC : public Form {
    Q_OBJECT
public:
    explicit frmSMAC(QWidget* parent = nullptr);
    ~frmSMAC() override;
    // The module this window class is: tag "SI5", card decks ".si5".
    static ModuleInfo moduleInfo();

    // ---- Window data -------------------------------------------------------------------
    SmacModel Model;
    SmacCase& Case = Model.deck;
    SmacWindowState& State = Model.window;

    // ---- Controls -----------------------------------------------------------------------
    ControlArray<QPushButton> Command;   // the command bar (see cmd)
    ControlArray<QRadioButton> Option1;  // the fourteen datasets of "View Data"
    QPushButton* Command4 = nullptr;     // "View"
    QPushButton* DataClose = nullptr;    // "Close" of "View Data"
    QGroupBox* Frame2 = nullptr;         // the results panel
    QGroupBox* Frame3 = nullptr;         // "View Data"
    QGroupBox* Frame5 = nullptr;         // the standby panel
    QLabel* Label28 = nullptr;           // its text
    QCheckBox* Check10 = nullptr;        // "CSV:  Intvl @ .033 s"

    // The page on the SMAC input codes "Codes - Manual" opens in the browser.
    QString CodesPageUrl = ctx().MakerSiteUrl + QStringLiteral("smac-codes/");

    // ---- Engine ---------------------------------------------------------------------------
    // How the window starts the engine; tests hand a ScriptedProcessStarter's.
    void setProcessStarter(ProcessStarter starter) { starter_ = std::move(starter); }
    // The last run's end, as the window took it.
    const EngineOutcome& lastOutcome() const { return outcome_; }

    // ---- Procedures -------------------------------------------------------------------------
    void Command_Click(int index);
    void Command4_Click();  // "View"
    // Shows optional-card page `page` (0: none); the card panels come with their own part.
    void ShowOptionalCardPanel(int& page);
    void UpdateRunButton();
    // Writes "Vdisplay.si5" for State.CurrentVehicle; false when it could not be written
    // (State.DrawDamage is cleared when the damage code names no side).
    bool WriteVehicleDisplayFile();
    // Makes "DamageV1.DAT" and "DamageV2.DAT" from the engine's "Damage.dat".
    void SplitDamageFile();
    // Draws the damage profile of State.GraphItem's vehicle on `s`, scaled by
    // State.DamageViewScale and placed at State.GraphOrigin.
    void Damage(Surface& s);
    // The animation ends a close it deferred through this.
    void finishDeferredClose();

    // Reads and writes card decks: the deck is no case-file text.
    bool loadCase(const QString& name) override;
    bool saveCase(const QString& name) override;

    std::vector<FormView> layoutViews() override;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Resize() override;
    void Form_Unload(bool& cancel) override;
    void inputChanged(int index, const QString& text, double value) override;
    void autoLoadCase() override;
    void autoSaveCase() override;

private:
    void build();
    void buildCommandBar(QWidget* page);
    void buildResultPanels(QWidget* page);
    void showCardFields();
    void showOptionPageButtons();
    void openDeck();
    void saveDeck();
    void closeResults();
    void showDatasets();
    void run();
    void engineEnded(const ProcessResult& end);
    void chooseBitmap();
    void tell(const QString& text, int icon);
    DeckHeader deckHeader(const QString& fileName) const;

    ProcessStarter starter_ = RealProcessStarter();
    std::unique_ptr<StartedProcess> engine_;
    QString enginePath_;
    EngineOutcome outcome_;
};

}  // namespace molvane::smac
