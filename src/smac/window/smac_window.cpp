#include "smac/window/smac_window.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QPointer>
#include <QtCore/QUrl>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QVBoxLayout>

#include "core/card_deck.h"
#include "core/case_file.h"
#include "core/clock.h"
#include "core/compute_flags.h"
#include "core/current_settings.h"
#include "core/file_io.h"
#include "core/file_lookup.h"
#include "core/graphics_palette.h"
#include "core/handover.h"
#include "core/handover_flags.h"
#include "core/helper_programs.h"
#include "core/joined_words.h"
#include "core/launcher.h"
#include "core/module_registry.h"
#include "core/number_format.h"
#include "core/program_paths.h"
#include "core/program_services.h"
#include "core/prompter.h"
#include "core/run_constants.h"
#include "forms/form_builder.h"
#include "forms/kept_room.h"
#include "forms/module_window.h"
#include "forms/number_pad.h"
#include "forms/open_save_dialog.h"
#include "forms/picture_box.h"
#include "forms/text_file_view.h"
#include "platform/help.h"
#include "smac/deck/deck_files.h"
#include "smac/deck/deck_units.h"
#include "smac/deck/deck_writer.h"
#include "smac/deck/vehicle_display.h"
#include "smac/editor/card_editor.h"
#include "smac/editor/wheel_tables.h"
#include "smac/results/damage_file.h"
#include "smac/results/dataset_export.h"
#include "smac/results/datasets.h"
#include "smac/results/result_graphs.h"
#include "smac/window/result_views.h"

namespace molvane::smac {

namespace {

constexpr int SecondVehicle = 2;
// The damage profile is drawn in the standard colour light cyan.
constexpr std::size_t LightCyan = 12;
// An optional-card page the command bar can reach, else 0.
constexpr int FirstOptionsPage = 2, LastOptionsPage = 5;
// The page number by which a command closes every page.
constexpr int NoOptionsPage = 21;

const QString LightGreen = QStringLiteral("background-color: rgb(128, 255, 128); color: black;");
const QString LightRed = QStringLiteral("background-color: rgb(255, 128, 128); color: black;");

}  // namespace

frmSMAC::frmSMAC(QWidget* parent) : Form(parent) {
    ApplyModuleInfo(*this, moduleInfo());
    setCaption(QStringLiteral("SMAC"));
    build();
}

frmSMAC::~frmSMAC() = default;

ModuleInfo frmSMAC::moduleInfo() {
    ModuleInfo m;
    m.tag = QStringLiteral("SI5");
    m.extensions = {DeckExtension};
    m.title = QStringLiteral("SMAC");
    m.formName = QStringLiteral("frmSMAC");
    m.menu = {QStringLiteral("mnuSMAC"), QStringLiteral("S M A C"), QStringLiteral("mnuMOLVANE"),
              QStringLiteral("Si5 (%1) - ")};
    m.openFilters = {QStringLiteral("S M A C (*.si5) files")};
    m.dialogTitle = QStringLiteral("smacMO  File");
    m.dialogFilter = QStringLiteral("smacMO  (*.si5) files|*.si5");
    m.helpPdf = QStringLiteral("smacMO.pdf");
    m.helpAnchor = QStringLiteral("#Module55");
    m.receive = [](QObject* window, const CaseOpening& opening) {
        if (auto* w = qobject_cast<frmSMAC*>(window)) w->takeVehicleFiles(opening);
        ReceiveHandedOverCase<frmSMAC>(window, opening);
    };
    return m;
}

// ---- Layout ----------------------------------------------------------------------------------

void frmSMAC::build() {
    QWidget* p = page();
    // The card columns (with the result views) and the scene each take the whole page
    // while they are on show: the scene's page holds nothing of the columns, not even
    // the room they would leave.
    auto* pageRow = new QHBoxLayout(p);
    pageRow->setSizeConstraint(QLayout::SetNoConstraint);
    CardColumns = new QWidget(p);
    CardColumns->setObjectName(QStringLiteral("CardColumns"));
    const auto [root, left, right] = TwoColumns(CardColumns);
    root->setContentsMargins(0, 0, 0, 0);
    // The pad's "+" and "-" start a new number in a card field.
    PadSignStartsNumber = true;
    buildCommandBar(p);
    buildCardPanels(p);
    buildOptionPages(p);
    buildCalculators(p);
    buildExchangeFilesPanel(p);
    buildTablePanels(p);
    buildResultPanels(p);
    buildScene(p);
    buildResultViews(p);
    bindCardFields();
    keepCardColumnsInPlace();
    RunAnimation = [this] { PlayAnimation(); };
    auto* middle = new QVBoxLayout;
    root->insertLayout(1, middle);
    for (QWidget* w : {Frame(panel::RunStrip), Frame(CommandBarFrame), Frame(panel::ProgramControl),
                       Frame(panel::InitialConditions), static_cast<QGroupBox*>(Frame1)})
        left->addWidget(w);
    left->addStretch(1);
    for (QWidget* w :
         {Frame(panel::Dimensions), Frame(panel::Tires), Frame(panel::WheelTables), Frame9, FrameYMOI, FrameAS})
        middle->addWidget(w);
    middle->addStretch(1);
    for (QWidget* w : {Frame(panel::Friction), Frame(panel::Collision), Frame(panel::Restitution), Frame24, Frame241,
                       Frame(panel::DamageCards), Frame(panel::PositionCards), Frame4, Frame5, Frame2, Frame3})
        right->addWidget(w);
    // The way back stands above the views, in sight on either page; the views take the
    // height the column has.
    right->addWidget(LeaveViews);
    for (QWidget* w : {static_cast<QWidget*>(ResultFrame), static_cast<QWidget*>(AnimationFrame)})
        right->addWidget(w, 100);
    right->addStretch(1);
    // Room the columns do not need goes to the right-hand column (whose result views
    // take it), so the card panels on its left keep their places when the window grows.
    root->setStretchFactor(right, 1);
    pageRow->addWidget(CardColumns, 1);
    pageRow->addWidget(SceneFrame, 1);
    for (int f : {10, 14}) Frame(f)->hide();
    Frame24->hide();
    Frame241->hide();
    left->addWidget(checkNP());
    left->addWidget(frameNP());
    Command.onClick([this](int i) { Command_Click(i); });
}

void frmSMAC::buildCommandBar(QWidget* p) {
    GridBuilder bar(Frame.add(CommandBarFrame, new QGroupBox(QStringLiteral("smacMO"), p)));
    const std::pair<int, const char*> buttons[] = {{cmd::Options, "Options"},
                                                   {cmd::PreviousPage, "<"},
                                                   {cmd::CancelPages, "Cancel"},
                                                   {cmd::NextPage, ">"},
                                                   {cmd::Open, "Open .si5 File"},
                                                   {cmd::Save, "Save .si5 File"},
                                                   {cmd::CodesManual, "Codes - Manual"},
                                                   {cmd::Scene, "Scene"},
                                                   {cmd::DxfConverter, "dxfConverter"}};
    for (const auto& [index, caption] : buttons) bar.button(Command, index, QString::fromLatin1(caption));
    // The converter has no action of its own here.
    Command(cmd::DxfConverter)->hide();

    // The run strip: the run button, the background picture and the subtitle.
    GridBuilder strip(Frame.add(panel::RunStrip, new QGroupBox(p)));
    QPushButton* run = strip.button(Command, cmd::Run, RunCaption);
    run->setToolTip(RunTip);
    // Hidden while the results are open, the run button keeps its room: the strip's
    // other commands stay where a second click on the same spot expects them.
    KeepRoomWhenHidden(run);
    strip.button(Command, cmd::Bitmap, QStringLiteral("Bitmap"));
    strip.input(Label, SubtitleInput, QStringLiteral("Subtitle"), {}, QStringLiteral("The deck's subtitle"));
    Check10 = new QCheckBox(ThinningCaption, p);
    strip.span(Check10);
}

void frmSMAC::buildResultPanels(QWidget* p) {
    Frame5 = new QGroupBox(p);
    GridBuilder standby(Frame5);
    Label28 = standby.text(StandbyText);
    Frame5->hide();

    Frame2 = new QGroupBox(QStringLiteral("smacMO Results"), p);
    GridBuilder results(Frame2);
    results.button(Command, cmd::Close, QStringLiteral("Close"));
    results.button(Command, cmd::Datasets, QStringLiteral("Datasets"));
    results.button(Command, cmd::Graphics, QStringLiteral("smacMO Graphics"));
    results.button(Command, cmd::Animation, QStringLiteral("smacMO Animation"));
    Frame2->hide();

    Frame3 = new QGroupBox(QStringLiteral("View Data"), p);
    GridBuilder data(Frame3);
    for (int i = 0; i < DatasetCount; ++i) {
        auto* o = Option1.add(i, new QRadioButton(Datasets()[std::size_t(i)].caption, Frame3));
        data.span(o);
    }
    Option1(dataset::SlamV1)->setStyleSheet(QStringLiteral("color: rgb(0, 0, 128);"));
    Option1(dataset::SlamV2)->setStyleSheet(QStringLiteral("color: rgb(0, 0, 128);"));
    Option1(dataset::Output)->setStyleSheet(QStringLiteral("color: rgb(192, 0, 0);"));
    Command4 = new QPushButton(QStringLiteral("View"), Frame3);
    data.span(Command4);
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    data.button(Command, cmd::DataGraphics, QStringLiteral("Graphics"));
    data.button(Command, cmd::DataAnimation, QStringLiteral("Animation"));
    DataClose = new QPushButton(QStringLiteral("Close"), Frame3);
    data.span(DataClose);
    connect(DataClose, &QPushButton::clicked, this, [this] { Frame3->hide(); });
    Frame3->hide();

    Command(cmd::Datasets)->setEnabled(false);
}

std::vector<FormView> frmSMAC::layoutViews() {
    return {
        {QStringLiteral("deck"), [] {}},
        {QStringLiteral("option pages"), [this] { Command_Click(cmd::Options); }},
        {QStringLiteral("running"),
         [this] {
             Command_Click(cmd::CancelPages);
             Frame5->show();
         }},
        {QStringLiteral("results"),
         [this] {
             Frame5->hide();
             Frame2->show();
             UpdateRunButton();
         }},
        {QStringLiteral("datasets"), [this] { showDatasets(); }},
        {QStringLiteral("one vehicle"),
         [this] {
             Command_Click(cmd::Close);
             Option2(vehiclecount::OneVehicle)->click();
         }},
        {QStringLiteral("calculators"),
         [this] {
             Option2(vehiclecount::TwoVehicles)->click();
             Command7_Click(calc::Vehicle2);
             Command5_Click(ymoi::Open);
         }},
        {QStringLiteral("exchange files"), [this] { Command3_Click(vehicleimport::CallFull); }},
        {QStringLiteral("wheel table"),
         [this] {
             CommandAS_Click(exchange::Close);
             Command7_Click(calc::Close);
             Command5_Click(ymoi::Close);
             StoreCardField(Case, 56, 1.49);
             StoreCardField(Case, 57, .01);
             Check2(tablecmd::FirstTable)->setChecked(true);
             Case.table(1).timeInterval = true;
             Command1_Click(tablecmd::OpenTable);
         }},
        {QStringLiteral("wheel table page 2"), [this] { Command1_Click(tablecmd::NextPage); }},
        {QStringLiteral("back to the cards"), [this] { Command1_Click(tablecmd::Close); }},
        {QStringLiteral("scene"), [this] { Command_Click(cmd::Scene); }},
        {QStringLiteral("vehicle diagram"), [this] { DiagramButton_Click(SecondVehicle); }},
        {QStringLiteral("scene mouse: label dropped"),
         [this] {
             Command_Click(cmd::Scene);
             Label25_MouseDown(1, 1, 30, 20);
             Picture1_DragDrop(Picture1->ScaleWidth() / 3, Picture1->ScaleTop() / 3);
         }},
        {QStringLiteral("cards after the scene"), [this] { LeaveGraphicsView(); }},
        {QStringLiteral("damage view"),
         [this] {
             State.GraphType = 0;
             State.DamageViewKind = 1;
             DrawResultView();
         }},
        {QStringLiteral("result graph"), [this] { Option5_Click(graph::Distance); }},
        {QStringLiteral("animation view"),
         [this] {
             State.AnimationViewOn = true;
             showResultView(true);
         }},
        {QStringLiteral("back from the views"), [this] { LeaveGraphicsView(); }},
    };
}

bool frmSMAC::runsWithCardsNotRead() {
    // A deck that ended early left the fields of the cards it did not reach at 0, which
    // the Open said; a run of it says so again while a card's fields all still hold 0,
    // and runs them so only when asked to.
    QStringList cards, names;
    for (int card : cardsNotRead_) {
        QStringList fields;
        bool allZero = true;
        for (int i = FirstField; i <= LastField; ++i) {
            if (CardField(i).card != card || IsCdcField(i) || !Label(i) || Label(i)->isHidden()) continue;
            fields << bindings().inputName(i);
            allZero = allZero && Case.CardValues[std::size_t(i)] == 0;
        }
        if (fields.isEmpty() || !allZero) continue;
        cards << QString::number(card);
        names << fields;
    }
    if (cards.isEmpty()) return true;
    const bool one = cards.size() == 1;
    const QString text = QStringLiteral("\"") + cardsNotReadDeck_ + QStringLiteral("\" ended before ") +
                         (one ? QStringLiteral("card ") : QStringLiteral("cards ")) + JoinedInWords(cards) +
                         QStringLiteral(", which the Open did not read: ") + JoinedInWords(names) +
                         (names.size() == 1 ? QStringLiteral(" still holds 0.") : QStringLiteral(" still hold 0.")) +
                         QStringLiteral("\r\rRun with 0 there?");
    const int a =
        currentPrompter()
            ? currentPrompter()->message({programTitle(), text, MsgIcon::Warning, MsgButtons::OkCancel, answer::Ok})
            : answer::Cancel;
    return a == answer::Ok;
}

// ---- Life cycle ---------------------------------------------------------------------------

void frmSMAC::autoLoadCase() {
    // The linear momentum window's deck is read once, by the window it was handed to.
    if (openingCase() != LmTransferDeckName) handoverFlags().LmTransferPending = false;
    takeVehicleFiles(opening());
    Form::autoLoadCase();
}

void frmSMAC::takeVehicleFiles(const CaseOpening& opening) {
    for (std::size_t v = 0; v < vehicleFiles_.size() && v < std::size_t(opening.vehicleFiles.size()); ++v)
        vehicleFiles_[v] = opening.vehicleFiles[qsizetype(v)];
}

bool frmSMAC::readingDeck() const { return readingDeck_ || !openingCase().isEmpty(); }

void frmSMAC::Form_Load() {
    State.CloseRequested = false;
    State.DeckDirty = false;
    State.GraphType = 0;
    State.RunMode = false;
    Command(cmd::Bitmap)->show();
    showCardFields();
    // The deck read (AutoLoad, a hand-over) follows the load; the window is then at rest.
    Command8_Click();
    Option2_Click(Case.TwoVehicles ? 1 : 0);
    Label_Click(SubtitleInput);
}

void frmSMAC::Form_Activate() { State.CloseRequested = false; }

void frmSMAC::Form_Resize() {
    // A re-display closes the scene or diagram and the optional-card pages and shows
    // every field again.
    if (SceneFrame && SceneFrame->isVisibleTo(this)) LeaveGraphicsView();
    Command_Click(cmd::CancelPages);
    Frame3->hide();
    UpdateRunButton();
    redisplayCardFields();
    endRedisplay(editLabelIndex() >= 0 && Label(editLabelIndex()) ? editLabelIndex() : SubtitleInput);
}

void frmSMAC::Form_Unload(bool& cancel) {
    State.CloseRequested = true;
    // A close during the animation waits for the animation to stop; the animation then
    // completes it (finishDeferredClose).
    if (State.AnimationRunning) {
        State.AnimationRunning = false;
        cancel = true;
        return;
    }
    cancel = false;
    // An engine this window started ends with it.
    engine_.reset();
    State.EngineRunning = false;
    State.RunMode = false;
    State.DeckDirty = true;
}

void frmSMAC::autoSaveCase() {
    // The deck is kept at every close, whatever the AutoSave setting.
    AdfRequesterGone(this);
    if (!lastCaseHeld(LastDeckName) && !closeKeepsLastCase()) saveCase(LastDeckName);
    const QString scratch = FindFileNoCase(programPaths().ProgramFolder, GraphicsScratchName);
    if (QFileInfo(scratch).isFile()) QFile::remove(scratch);
    State.CloseRequested = false;
}

void frmSMAC::finishDeferredClose() {
    if (!State.CloseRequested || State.AnimationRunning) return;
    // The close asked for was the frame's: in the document area the sub-window closes,
    // and the window with it, not the window alone inside an empty frame.
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
        frame->close();
    else
        close();
}

// ---- Deck files -------------------------------------------------------------------------------

DeckHeader frmSMAC::deckHeader(const QString& fileName) const {
    DeckHeader h;
    h.dialogFileName = dialogFileName_;
    h.title = DeckTitle(fileName);
    h.userName = runConstants().UserName;
    h.written = currentClock() ? currentClock()->now() : QDateTime::currentDateTime();
    return h;
}

bool frmSMAC::loadCase(const QString& name) {
    const DeckLoadResult r = LoadCardDeck(name, Case);
    // The hand-over deck is read once: a later window does not take it again.
    if (QFileInfo(name).fileName().compare(LmTransferDeckName, Qt::CaseInsensitive) == 0)
        handoverFlags().LmTransferPending = false;
    switch (r.status) {
        case DeckLoadStatus::Read:
            // A deck the user opened from the menu Files or the command line is the file
            // last chosen for this window; one that could not be read is not.
            if (opening().byUser && name == openingCase()) dialogFileName_ = name;
            setCaptionFileName(name);
            cardsNotRead_ = r.cardsNotRead;
            cardsNotReadDeck_ = QFileInfo(CaseFilePath(name)).fileName();
            State.DeckMode = 1;
            State.DeckDirty = false;
            // The results on offer were the last deck's run: they go with that deck.
            if (State.GraphViewOn || State.AnimationViewOn) LeaveGraphicsView();
            if (State.RunMode || Frame2->isVisibleTo(this) || Frame3->isVisibleTo(this)) closeResults();
            showCardFields();
            // What could be read is on show; what could not is named.
            tell(r.message, int(MsgIcon::Warning));
            return true;
        case DeckLoadStatus::Missing:
            return false;
        case DeckLoadStatus::Empty:
        case DeckLoadStatus::NotADeck:
        case DeckLoadStatus::Unreadable: {
            // Another window's case is named as such; the last deck, which the close
            // saves over, is kept aside first.
            QString said = r.message;
            if (const QString whose = r.status == DeckLoadStatus::NotADeck ? windowsWhoseWholeCaseIs(name) : QString();
                !whose.isEmpty())
                said = QStringLiteral(
                           "\"%1\" is a whole case of %2, not a SMAC card deck (.si5); nothing was read.\r\r"
                           "Files > Open opens a case in its own window.")
                           .arg(QFileInfo(name).fileName(), whose);
            tell(said + keepUnreadableLastCase(name), int(MsgIcon::Error));
            return false;
        }
    }
    return false;
}

bool frmSMAC::saveCase(const QString& name) {
    const bool last = name == QLatin1String("LastFile") || name == LastDeckName;
    const QString target = last ? LastDeckName : DeckSavePath(name);
    if (target.isEmpty()) return false;
    // The deck holds what the window holds, and a card deck has no blank (an empty field
    // reads as 0): while an input holds text that is no number, nothing is written over
    // the file, and the Save says which inputs.
    if (refusesSaveOfWhatTheFileCannotHold()) return false;
    DeckWriteOptions options;
    options.places = NumberFormat::From(currentSettings());
    const SaveResult r =
        SaveCardDeck(CaseFilePath(target), CardDeckLines(Case, DeckForm::Project, deckHeader(target), options));
    if (!r.ok) {
        tell(r.message, int(MsgIcon::Error));
        return false;
    }
    State.DeckWriteMode = 0;
    State.DeckFileName = target;
    State.DatasetBaseName = QStringLiteral("LastFile.Si5");
    if (!last) setCaptionFileName(target);
    return true;
}

void frmSMAC::openDeck() {
    // An Open that opens nothing (Cancel, another window's file, a file that is empty or
    // no deck) changes nothing, the file the next deck's header names included.
    const QString name = askCaseFileName(true);
    if (name.isEmpty()) return;
    // The deck read brings the editing back to the first card, but the page stays where
    // the user had scrolled it: the Open was pressed there, and what it opened is read
    // from there on.
    auto* page = findChild<QScrollArea*>(QStringLiteral("PageScroll"), Qt::FindDirectChildrenOnly);
    const QPoint scrolled =
        page ? QPoint(page->horizontalScrollBar()->value(), page->verticalScrollBar()->value()) : QPoint();
    readingDeck_ = true;
    const bool read = loadCase(name);
    readingDeck_ = false;
    if (!read) return;
    dialogFileName_ = name;
    refresh();
    if (!page) return;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    page->horizontalScrollBar()->setValue(scrolled.x());
    page->verticalScrollBar()->setValue(scrolled.y());
}

void frmSMAC::saveDeck() {
    // Nothing to ask a name for while an input holds no number: the Save says which.
    if (refusesSaveOfWhatTheFileCannotHold()) return;
    State.DeckDirty = true;
    const QString name = askCaseFileName(false);
    // The deck goes where the user chose, with ".si5" when the name lacks it; a Save
    // cancelled leaves the name the next header gives as it was.
    if (!name.isEmpty()) {
        dialogFileName_ = name;
        saveCase(DeckSavePath(name));
    }
    State.DeckDirty = false;
}

void frmSMAC::showCardFields() {
    // A deck shown anew: no text typed before stands, nor the notes said of it.
    untaken_.clear();
    typedV2Restitution_.clear();
    dropSceneBoxTexts();
    for (int i : Label.indices())
        if (i > SubtitleInput && i <= LastField && !IsCdcField(i)) showHeldValue(i);
    if (tableWindowShown()) {
        // A page of the deck before: the cards come back, the new deck's tables are
        // opened afresh.
        Frame1->hide();
        ShowCardPanels();
    }
    for (int r = 1; r <= WheelPageCells; ++r)
        for (int k = 0; k < WheelColumns; ++k) showHeldValue(TableCellInput(k, r));
    redisplayCardFields();
}

void frmSMAC::redisplayCardFields() {
    bindings().showInputsInUnits();
    showAlambMark();
    showDerivedLengths();
    showUnitCaptions();
    showTableBoxes();
    for (int v = 0; v < 2; ++v) {
        const int side = int(Case.DamageSides[std::size_t(v)]);
        for (int s = 1; s <= 4; ++s) {
            QRadioButton* o = Option7(4 * v + s);
            const QSignalBlocker block(o);
            o->setAutoExclusive(false);
            o->setChecked(s == side);
            o->setAutoExclusive(true);
        }
    }
    if (Option2(vehiclecount::OneVehicle)) {
        const QSignalBlocker one(Option2(vehiclecount::OneVehicle)), two(Option2(vehiclecount::TwoVehicles));
        Option2(Case.TwoVehicles ? 1 : 0)->setChecked(true);
        // The table window keeps the card panels put away.
        if (!tableWindowShown()) SetCardFieldsByVehicleCount();
    }
    recompute();
}

SolveStatus frmSMAC::solve() {
    // The card case has no result of its own but the derived lengths; vehicle 2's
    // restitution typed is kept in the deck, but the run file carries the first card 14
    // alone: the field says so.
    for (int i : typedV2Restitution_)
        if (!untaken_.holds(i)) bindings().noteInput(i, V2RestitutionUnusedNote);
    noteWidthsTheRunTakes();
    for (int v = 0; v < 2; ++v)
        if (const QString& code = Case.CdcCodes[std::size_t(v)]; code.size() > CardFieldWidth)
            bindings().noteInput(v == 0 ? CdcField1 : CdcField2, CdcCutNote.arg(code.left(CardFieldWidth)));
    showDerivedLengths();
    return SolveStatus::NotEnoughInputs;
}

void frmSMAC::noteWidthsTheRunTakes() {
    // The run takes an Overall Width as the half width its input carries, halved while
    // it is above the track: where the vehicle it simulates (and the window draws) is
    // not as wide as the one typed, the input says how wide it is.
    for (int v = 0; v < (Case.TwoVehicles ? 2 : 1); ++v) {
        const int width = field::YS1 + 9 * v, track = field::TR1 + 9 * v;
        if (cardFieldHoldsNoValue(width) || cardFieldHoldsNoValue(track)) continue;
        const double shown = Case.CardValues[std::size_t(width)], run = RunVehicleWidth(Case, v + 1);
        if (!(shown > 0) || !(Case.CardValues[std::size_t(track)] > 0) || run == shown) continue;
        // The unit as the text says it ("in"), not as its caption beside the input ("(in)").
        QString unit = FieldUnitCaption(width, Case.DeckUnits);
        unit.remove(QLatin1Char('(')).remove(QLatin1Char(')'));
        bindings().noteInput(
            width,
            (run > shown ? WidthTakenAsHalfNote : WidthHalvedAgainNote).arg(PlainNumberText(run), unit.trimmed()));
    }
}

void frmSMAC::inputChanged(int index, const QString& text) {
    if (resultInputChanged(index)) return;
    if (index > SceneBoxBase && index <= SceneBoxInput(MarkerXBox)) {
        Text1_Change(index - SceneBoxBase);  // applied by its box or Enter
        return;
    }
    if (index > TableCellBase) {
        // An emptied cell holds 0, as an emptied card field does, and shows it once the
        // edit box moves on.
        const int cell = index - TableCellBase - 1;
        if (text.trimmed().isEmpty() && cellEntry(cell / WheelPageCells, cell % WheelPageCells + 1))
            bindings().setBound(index, Quantity(0));
        return;
    }
    if (index < SubtitleInput || index > LastField) return;  // the calculator keeps what was typed
    // Typing closes the results.
    Frame2->hide();
    Frame3->hide();
    UpdateRunButton();
    if (index == SubtitleInput) return;
    // A damage code is words; the window says where the deck cannot keep all of them.
    if (IsCdcField(index)) {
        recompute();
        return;
    }
    const bool holds = !untaken_.holds(index);
    // An empty field reads as 0, and shows so once the edit box moves on.
    if (text.trimmed().isEmpty()) bindings().setBound(index, Quantity(0));
    if (index >= field::C0V2 && index <= field::C0V2 + 2) typedV2Restitution_.insert(index);
    // A table in the "#Entries" state never holds more than 50 entries, whichever field
    // was typed (a deck may hold more).
    for (int t = 1; t <= WheelTableCount; ++t) {
        const int third = ThirdTimeField(t);
        if (third != index && !Case.table(t).timeInterval && !untaken_.holds(third) &&
            Case.CardValues[std::size_t(third)] > MaxTableEntries) {
            StoreCardField(Case, third, MaxTableEntries);
            ShowCardField(third);
        }
    }
    if (holds && RechecksAlamb(index, Case.CardValues[std::size_t(index)])) showAlambMark();
}

bool frmSMAC::inputLeft(int left, int) {
    // A count held to its limit shows the limit once its value is complete.
    if (!TableOfThirdField(left) || !bindings().holdsValueHeldToItsLimit(left)) return true;
    bindings().setBound(left, Quantity(Case.CardValues[std::size_t(left)]));
    recompute();
    return true;
}

// ---- Command bar --------------------------------------------------------------------------------

void frmSMAC::tell(const QString& text, int icon) {
    if (!currentPrompter() || text.isEmpty()) return;
    const QString title =
        icon == int(MsgIcon::Information) ? programTitle() : programTitle() + QStringLiteral(" smacMO Warning");
    currentPrompter()->message({title, text, MsgIcon(icon), MsgButtons::Ok, 0});
}

void frmSMAC::Command_Click(int index) {
    switch (index) {
        case cmd::Options:
        case cmd::PreviousPage:
        case cmd::CancelPages:
        case cmd::NextPage: {
            if (TextS) TextS->hide();
            int page = State.OptionsPage;
            if (index == cmd::Options) page = FirstOptionsPage;
            if (index == cmd::PreviousPage) --page;
            if (index == cmd::CancelPages) page = 0;
            if (index == cmd::NextPage) ++page;
            if (page < FirstOptionsPage || page > LastOptionsPage) page = 0;
            State.OptionsPage = page;
            showOptionPageButtons();
            ShowOptionalCardPanel(page);
            return;
        }
        case cmd::Open:
            openDeck();
            return;
        case cmd::Save:
            saveDeck();
            return;
        case cmd::CodesManual:
            OpenHelpPdf(CodesManualPdf);
            OpenUrl(CodesPageUrl);
            return;
        case cmd::Close:
            closeResults();
            return;
        case cmd::Datasets:
            showDatasets();
            return;
        case cmd::Run:
            run();
            return;
        case cmd::Graphics:
        case cmd::DataGraphics:
            State.AnimationViewOn = false;
            DrawResultGraphs();
            return;
        case cmd::Animation:
        case cmd::DataAnimation:
            programServices().yieldEvents();
            State.AnimationScale = 1;
            State.ViewCentreX = State.ViewCentreY = 0;
            State.InterfaceShiftX = State.InterfaceShiftY = 0;
            State.InterfacePoint = {};
            State.PositionOnNextPass = false;
            State.ViewRotation = 0;
            State.GraphViewOn = false;
            ShowGraphicsView();
            return;
        case cmd::Scene:
            openScene();
            return;
        case cmd::Bitmap:
            chooseBitmap();
            return;
        default:
            return;
    }
}

void frmSMAC::showOptionPageButtons() {
    const bool open = State.OptionsPage != 0;
    Command(cmd::Options)->setVisible(!open);
    for (int i : {cmd::PreviousPage, cmd::CancelPages, cmd::NextPage}) Command(i)->setVisible(open);
}

void frmSMAC::ShowOptionalCardPanel(int& page) {
    for (QWidget* w :
         {static_cast<QWidget*>(Frame(panel::DamageCards)), static_cast<QWidget*>(Frame(panel::PositionCards)),
          static_cast<QWidget*>(Frame24), static_cast<QWidget*>(Frame241)})
        if (w) w->hide();
    if (page < 1 || page > 20) {
        State.OptionsPage = 0;
        showOptionPageButtons();
    }
    switch (page) {
        case 2:
            Frame24->show();
            return;
        case 3:
            Frame241->show();
            return;
        case 4:
            // The damage codes are chosen with the surface options, not typed.
            Frame(panel::DamageCards)->show();
            if (TextS) TextS->hide();
            return;
        case 5:
            Frame(panel::PositionCards)->show();
            return;
        default:
            page = 0;
            if (TextS) TextS->hide();
            return;
    }
}

void frmSMAC::UpdateRunButton() {
    // The run button stays on show beside the results, so a deck changed after a run
    // runs again; while the engine runs it is disabled, so no run starts over another.
    QPushButton* runButton = Command(cmd::Run);
    runButton->setText(RunCaption);
    runButton->setToolTip(RunTip);
    runButton->setEnabled(!State.EngineRunning);
    runButton->show();
}

void frmSMAC::closeResults() {
    Frame2->hide();
    UpdateRunButton();
    Frame3->hide();
    Command(cmd::Options)->setEnabled(true);
    Command(cmd::Datasets)->setEnabled(false);
    Command(cmd::Run)->show();
    Command(cmd::Graphics)->setEnabled(false);
    Command(cmd::Animation)->setEnabled(false);
    State.RunMode = false;
    int page = NoOptionsPage;
    ShowOptionalCardPanel(page);
}

void frmSMAC::chooseBitmap() {
    State.BackgroundBitmapOn = false;
    State.BackgroundBitmapFile =
        Dialog({true, QStringLiteral("Background Picture Files"),
                QStringLiteral("BMP/GIF/JPG Files (*)|*.bmp;*.gif;*.jpg"), QStringLiteral("*")});
    State.BackgroundBitmapOn = !State.BackgroundBitmapFile.isEmpty();
    // The file last chosen names the next deck's header; a Cancel chose none.
    if (State.BackgroundBitmapOn) dialogFileName_ = State.BackgroundBitmapFile;
    Command(cmd::Bitmap)->setStyleSheet(State.BackgroundBitmapOn ? LightGreen : LightRed);
}

// ---- Run ---------------------------------------------------------------------------------------

void frmSMAC::run() {
    if (State.EngineRunning) return;
    // An input holding text that is no number is not the case typed: the engine is
    // given no number in its place, nothing runs, and each such input is named with
    // its reason.
    if (const std::vector<int> noNumber = noNumberInputs(); !noNumber.empty()) {
        QStringList said;
        for (int i : noNumber) said << bindings().inputName(i) + QStringLiteral(": ") + bindings().inputNote(i);
        tell(said.join(QLatin1Char('\r')), int(MsgIcon::Information));
        return;
    }
    if (!HasEnoughData(Case)) {
        // Which fields a run needs: one of card 1, its second card and cards 2 and 3.
        tell(NotEnoughDataMessage +
                 QStringLiteral("\r\rNone of the fields of card 1, its second card and cards 2 and 3 (\"%1\" to "
                                "\"%2\") holds a value above 0.")
                     .arg(bindings().inputName(1), bindings().inputName(28)),
             int(MsgIcon::Information));
        return;
    }
    // What the engine would refuse is said before anything is written, of the field it
    // lies in.
    DeckWriteOptions check;
    check.places = NumberFormat::From(currentSettings());
    if (const auto p = EngineDeckCheck(CardDeckLines(Case, DeckForm::Engine, deckHeader(LastDeckName), check))) {
        bindings().clearInputNotes();
        if (p->field > 0) bindings().noteInput(p->field, p->problem);
        bindings().showInputNotes();
        tell((p->field > 0 ? bindings().inputName(p->field) : p->place) + QStringLiteral(": ") + p->problem,
             int(MsgIcon::Error));
        return;
    }
    if (!runsWithCardsNotRead()) return;
    // The question comes before anything is written: Cancel leaves every file as it was.
    DeckWriteOptions options;
    options.places = NumberFormat::From(currentSettings());
    if (const auto q = LambdaRangeQuestion(Case, options.places)) {
        // No (run with the LAMBDA shown) is the default; without a minimum to offer, OK.
        const MsgButtons buttons = q->offersMinimum ? MsgButtons::YesNoCancel : MsgButtons::OkCancel;
        const int asShown = q->offersMinimum ? answer::No : answer::Ok;
        const int a = currentPrompter()
                          ? currentPrompter()->message({programTitle(), q->text, MsgIcon::Warning, buttons, asShown})
                          : answer::Cancel;
        if (q->offersMinimum && a == answer::Yes)
            options.lambda = q->minimum;
        else if (a != asShown)
            return;
    }

    // The results on show are the last run's, whose files this run replaces.
    if (State.GraphViewOn || State.AnimationViewOn) LeaveGraphicsView();
    Frame2->hide();
    Frame3->hide();

    State.GraphItem = 0;
    State.DamageViewKind = 1;
    State.GraphType = 0;
    State.AnimationScale = 1;
    State.ViewCentreX = State.ViewCentreY = 0;
    State.InterfaceShiftX = State.InterfaceShiftY = 0;
    State.RunMode = true;
    State.EngineRunning = true;
    Frame5->show();
    UpdateRunButton();
    programServices().yieldEvents();

    State.DeckMode = 2;
    const RunFilesResult files = WriteRunFiles(Case, {programPaths().ProgramFolder, deckHeader(LastDeckName), options});
    State.DeckMode = 1;
    State.DeckWriteMode = 2;
    State.DeckFileName = EngineDeckName;
    State.DatasetBaseName = ExportOutputName;
    if (!files.ok) {
        State.EngineRunning = false;
        State.RunMode = false;
        Frame5->hide();
        UpdateRunButton();
        tell(files.message, int(MsgIcon::Error));
        return;
    }
    if (Option1(dataset::PosVelAcc)) Option1(dataset::PosVelAcc)->setChecked(true);
    enginePath_ = EnginePath(programPaths().InstallFolder, runConstants().SmacEngineName);
    QPointer<frmSMAC> self(this);
    engine_ = starter_(EngineStart(enginePath_, programPaths().ProgramFolder), [self](const ProcessResult& end) {
        if (self) self->engineEnded(end);
    });
}

void frmSMAC::engineEnded(const ProcessResult& end) {
    State.EngineRunning = false;
    Frame5->hide();
    outcome_ = InterpretEngineEnd(end, enginePath_, ReadEngineMessages(programPaths().ProgramFolder));
    if (outcome_.showResults()) {
        Command(cmd::Datasets)->setEnabled(true);
        // The result views open on the exemplar view of vehicle 1.
        for (int i : {cmd::Graphics, cmd::Animation}) Command(i)->setEnabled(true);
        Frame2->show();
        Frame3->hide();
        UpdateRunButton();
        return;
    }
    // A run that failed or never started opens no results: the window stays on the deck.
    State.RunMode = false;
    UpdateRunButton();
    tell(outcome_.message, int(MsgIcon::Error));
}

// ---- Datasets ------------------------------------------------------------------------------------

void frmSMAC::showDatasets() {
    DatasetExportRequest request;
    request.folder = programPaths().ProgramFolder;
    request.thinRequested = Check10->isChecked();
    request.OutputFilesOn = computeFlags().OutputFilesOn;
    request.when = currentClock() ? currentClock()->now() : QDateTime::currentDateTime();
    const DatasetExportResult exported = ExportPositionDatasets(Case, request, currentSettings());
    if (!exported.thinningMessage.isEmpty()) tell(exported.thinningMessage, int(MsgIcon::Information));
    if (!exported.messages.isEmpty()) tell(exported.messages.join(QLatin1Char('\n')), int(MsgIcon::Error));
    programServices().yieldEvents();
    for (int i = 0; i < DatasetCount; ++i) {
        Option1(i)->setText(Datasets()[std::size_t(i)].caption);
        Option1(i)->setEnabled(!DatasetPath(programPaths().ProgramFolder, i).isEmpty());
    }
    Frame3->show();
    int page = NoOptionsPage;
    ShowOptionalCardPanel(page);
    Option1(dataset::Output)->setChecked(true);
}

void frmSMAC::Command4_Click() {
    int chosen = -1;
    for (int i = 0; i < DatasetCount && chosen < 0; ++i)
        if (Option1(i)->isChecked()) chosen = i;
    if (chosen < 0) return;
    const QString path = DatasetPath(programPaths().ProgramFolder, chosen);
    if (path.isEmpty()) {
        tell(MissingDatasetMessage(chosen), int(MsgIcon::Information));
        return;
    }
    // The dataset is handed to the word processor (or the desktop's program for it) as
    // one argument, never through a command line: its path can hold any character.
    // Where nothing opens it, the program shows it itself.
    if (OpenInWordProcessor(path)) return;
    if (!ShowTextFile(this, path))
        tell(QStringLiteral("\"") + QDir::toNativeSeparators(path) + QStringLiteral("\" could not be opened."),
             int(MsgIcon::Information));
}

// ---- Vehicle display and damage ------------------------------------------------------------------

bool frmSMAC::WriteVehicleDisplayFile() {
    const int v = State.CurrentVehicle;
    if (v != 1 && v != 2) return false;
    const auto display =
        VehicleDisplayOf(Case, v, State.VehicleNames[std::size_t(v - 1)], NumberFormat::From(currentSettings()).places);
    if (!display) return false;
    if (!display->drawDamage) State.DrawDamage = 0;
    return WriteVehicleDisplay(programPaths().ProgramFolder, *display).ok;
}

void frmSMAC::SplitDamageFile() { (void)smac::SplitDamageFile(programPaths().ProgramFolder); }

void frmSMAC::Damage(Surface& s) {
    SplitDamageFile();
    const int v = State.GraphItem;
    if (v != 1 && v != 2) return;
    const ReadResult read =
        ReadRegularFile(FindFileNoCase(programPaths().ProgramFolder, DamageDatasetName), MaxDeckBytes);
    const DamageProfiles profiles = read.ok() ? ReadDamageRows(read.bytes) : DamageProfiles{};
    const auto [originX, originY] = State.GraphOrigin;
    DrawDamageProfile(s, profiles[std::size_t(v - 1)], State.DamageViewScale, originX, originY,
                      Case.CardValues[field::DELPSO], graphicsPalette().QbColorTable[LightCyan]);
}

}  // namespace molvane::smac

#include "moc_smac_window.cpp"
