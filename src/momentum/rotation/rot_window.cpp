#include "momentum/rotation/rot_window.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>
#include <cmath>
#include <utility>

#include "core/case_file.h"
#include "core/current_settings.h"
#include "core/file_io.h"
#include "core/graph_scheme.h"
#include "core/graphics_palette.h"
#include "core/module_registry.h"
#include "core/number_format.h"
#include "core/number_text.h"
#include "core/program_paths.h"
#include "core/prompter.h"
#include "core/session_flags.h"
#include "core/settings.h"
#include "forms/animation_runner.h"
#include "forms/bar_value.h"
#include "forms/form_builder.h"
#include "forms/freehand_marking.h"
#include "forms/kept_room.h"
#include "forms/key_codes.h"
#include "forms/module_window.h"
#include "forms/number_pad.h"
#include "forms/picture_box.h"
#include "momentum/rotation/rot_file.h"
#include "platform/help.h"
#include "vehicles/outline/outline.h"

namespace molvane::rot {

namespace {

// A value cut to the shown decimals, as plain number text (" .6295", "-5").
QString ShowPlain(double v, const Settings& s) {
    FormatDecimals(v, s);
    return NumberText(v);
}

// Degrees of rotation the animation shows per second of its clock.
constexpr double DegreesPerSecond = 360;

const char* const WheelNames[Wheels] = {"Left Rear", "Left Front", "Right Front", "Right Rear"};

// A factor label keeps the room of its widest text from the start, so a factor shown
// later is never cut and moves nothing.
void HoldFactorRoom(QLabel* l) { l->setMinimumWidth(l->fontMetrics().horizontalAdvance(QStringLiteral(".99999999"))); }

}  // namespace

frmROT::frmROT(QWidget* parent) : Form(parent) {
    setCaption(QStringLiteral("Rotation Factor"));
    ApplyModuleInfo(*this, moduleInfo());
    ResetRotCase(Case);
    runner_ = std::make_unique<AnimationRunner>(this);
    runner_->setInterval(15);
    runner_->setMaxFrames(MaxSteps + 10);
    runner_->setFrame([this](double seconds, int) { return animationFrame(seconds); });
    // The table file is written once typing pauses: a keystroke pays nothing for it.
    tableWrite_.setSingleShot(true);
    tableWrite_.setInterval(400);
    connect(&tableWrite_, &QTimer::timeout, this, [this] { flushTableFile(); });
    build();
}

frmROT::~frmROT() {
    if (runner_) runner_->stop();
}

ModuleInfo frmROT::moduleInfo() {
    ModuleInfo m;
    m.tag = QStringLiteral("ROT");
    m.extensions = {QStringLiteral("rot")};
    m.title = QStringLiteral("Rotation Factor");
    m.formName = QStringLiteral("frmROT");
    m.menu = {QStringLiteral("mnuMOMiscRot"), QStringLiteral("Rotation Factor"), QStringLiteral("mnuMOMisc"),
              QStringLiteral("ROT (%1) - Rotation Factor")};
    m.openFilters = {QStringLiteral("Rotation Factor (*.rot) files")};
    m.dialogTitle = QStringLiteral("Rotation Factor File");
    m.dialogFilter = QStringLiteral("Rotation Factor (*.rot) files|*.rot");
    m.helpPdf = QStringLiteral("morot.pdf");
    m.helpAnchor = QStringLiteral("#Module33");
    return m;
}

// ---- Layout: the binding table ---------------------------------------------------------

void frmROT::build() {
    QWidget* page = this->page();
    const auto [root, left, right] = TwoColumns(this);

    // Inputs.
    auto* inFrame = Frame.add(1, new QGroupBox(QStringLiteral("Rotation Factor - LHCS/H"), page));
    GridBuilder in(inFrame);
    const QString travel = QStringLiteral("Vehicle is Traveling Left to Right (0 Degrees)");
    bindings().addInput(in, {InitialHeading, InputUnit::None, &Input(Case, InitialHeading)},
                        QStringLiteral("Initial Heading Angle"), travel);
    bindings().addInput(in, {FinalHeading, InputUnit::None, &Input(Case, FinalHeading)},
                        QStringLiteral("Final Heading Angle"), travel);
    bindings().addInput(in, {Rotations, InputUnit::None, &Input(Case, Rotations)},
                        QStringLiteral("Number of Rotations"), QStringLiteral("Number of Complete Rotations"));
    in.options(Option1, {{1, QStringLiteral("Clockwise Rotation")}, {2, QStringLiteral("Counter-Clockwise Rotation")}});
    Option1(cmd::Clockwise)->setChecked(true);
    Option1.onClick([this](int i) { Option1_Click(i); });
    in.text(QStringLiteral("Steer Angle (Degrees):"))->setToolTip(QStringLiteral("Left = Positive Angle"));
    for (int n = 0; n < Wheels; ++n)
        bindings().addInput(in, {FirstSteer + n, InputUnit::None, &Input(Case, FirstSteer + n)},
                            QString::fromLatin1(WheelNames[n]));
    in.text(QStringLiteral("Percent Lockup (0-100):"))->setToolTip(QStringLiteral("Maximum = 100"));
    for (int n = 0; n < Wheels; ++n) {
        bindings().addInput(in, {FirstLockup + n, InputUnit::None, &Input(Case, FirstLockup + n)},
                            QString::fromLatin1(WheelNames[n]), QStringLiteral("100 = Locked Wheel"));
        bindings().nameInput(FirstLockup + n, QStringLiteral("% Lockup ") + QString::fromLatin1(WheelNames[n]));
    }
    in.text(QStringLiteral("Percent Weight (0-100):"))->setToolTip(QStringLiteral("Maximum = 100"));
    for (int n = 0; n < Wheels; ++n) {
        bindings().addInput(in, {FirstWeight + n, InputUnit::None, &Input(Case, FirstWeight + n)},
                            QString::fromLatin1(WheelNames[n]));
        bindings().nameInput(FirstWeight + n, QStringLiteral("% Weight ") + QString::fromLatin1(WheelNames[n]));
    }
    in.button(Command, 1, QStringLiteral("Clear"));
    left->addWidget(inFrame);
    left->addStretch(1);

    // Outputs.
    auto* outFrame = Frame.add(2, new QGroupBox(QStringLiteral("Output"), page));
    GridBuilder out(outFrame);
    const auto number = [&](int i, const Quantity* q, const char* caption) {
        bindings().addOutput(out, Data, i, q, ShowPlain, QString::fromLatin1(caption));
    };
    number(1, &Input(Case, InitialHeading), "Initial Angle:");
    number(2, &Input(Case, FinalHeading), "Final Angle:");
    number(3, &Input(Case, Rotations), "Full Rotations:");
    out.output(Data, cmd::DirectionOutput, QStringLiteral("Rotation (Dir):"))
        ->setToolTip(QStringLiteral("Direction of Rotation"));
    number(cmd::TotalRotationOutput, &TotalRotation, "Rotation (Deg):");
    out.text(QStringLiteral("Steer Angle"));
    for (int n = 0; n < Wheels; ++n)
        bindings().addOutput(out, Data, cmd::FirstSteerOutput + n, &Input(Case, FirstSteer + n), ShowPlain,
                             QString::fromLatin1(WheelNames[n]) + QLatin1Char(':'));
    out.text(QStringLiteral("Percent of Lockup / Weight"));
    for (int n = 0; n < Wheels; ++n)
        out.output(Data, cmd::FirstLockupOutput + n, QString::fromLatin1(WheelNames[n]) + QLatin1Char(':'));
    number(cmd::RotationFactorOutput, &Average, "Rotation Factor:");
    bindings().declareMagnitudes(Data, {cmd::TotalRotationOutput, cmd::RotationFactorOutput});
    right->addWidget(outFrame);
    right->addStretch(1);
    // The right-hand column: the commands, then the small picture above the factor
    // panel and the note on the travel. The picture takes its room only while it
    // shows, so without it the factor panel stands right under the commands, and the
    // commands never move.
    auto* side = new QVBoxLayout;
    root->addLayout(side);

    // The small picture and the factor panel.
    auto* small = Picture1.add(cmd::SmallPicture, new PictureBox(page));
    small->setMinimumSize(320, 240);
    small->hide();
    auto* big = Picture1.add(cmd::BigPicture, new PictureBox(page));
    big->hide();
    for (int p = 0; p <= 1; ++p) {
        auto* overlay = new QWidget(Picture1(p));
        auto* ol = new QGridLayout(overlay);
        // "I = " and "A = " with their values.
        const int captionI = p == 0 ? 4 : 7, captionA = p == 0 ? 5 : 6;
        const int valueI = p == 0 ? 2 : 8, valueA = p == 0 ? 3 : 9;
        ol->addWidget(Label21.add(captionI, new QLabel(QStringLiteral("I = "), overlay)), 0, 0);
        ol->addWidget(Label21.add(valueI, new QLabel(overlay)), 0, 1);
        ol->addWidget(Label21.add(captionA, new QLabel(QStringLiteral("A = "), overlay)), 1, 0);
        ol->addWidget(Label21.add(valueA, new QLabel(overlay)), 1, 1);
        for (int i : {valueI, valueA}) HoldFactorRoom(Label21(i));
        overlay->adjustSize();
        PictureBox* pic = Picture1(p);
        connect(pic, &PictureBox::MouseDown, this,
                [this, p](int b, int sh, double x, double y) { Picture1_MouseDown(p, b, sh, x, y); });
        connect(pic, &PictureBox::MouseMove, this,
                [this, p](int b, int sh, double x, double y) { Picture1_MouseMove(p, b, sh, x, y); });
    }

    Frame1 = new QGroupBox(QStringLiteral("Rotation Factor"), page);
    auto* fl = new QGridLayout(Frame1);
    for (int k = 0; k <= 1; ++k) {
        fl->addWidget(new QLabel(k == 0 ? QStringLiteral("Instantaneous") : QStringLiteral("Average"), Frame1), k, 0);
        auto* bar = ProgressBar1.add(k, new QProgressBar(Frame1));
        bar->setRange(0, 1000);
        bar->setTextVisible(false);
        fl->addWidget(bar, k, 1);
        fl->addWidget(Label21.add(k, new QLabel(Frame1)), k, 2);
        HoldFactorRoom(Label21(k));
    }

    // Commands.
    auto* bar = Frame.add(3, new QGroupBox(page));
    auto* bg = new QGridLayout(bar);
    const std::pair<int, const char*> buttons[] = {
        {0, "View File"}, {2, "Animation"}, {3, "Formulae"}, {4, "Open .ROT File"}, {5, "Save .ROT File"}};
    int k = 0;
    for (const auto& [index, caption] : buttons) {
        auto* b = Command.add(index, new QPushButton(QString::fromLatin1(caption), bar));
        b->setAutoDefault(false);
        bg->addWidget(b, k / 3, k % 3);
        ++k;
    }
    checkNP()->setText(QStringLiteral("N"));
    checkNP()->setToolTip(QStringLiteral("Number pad"));
    bg->addWidget(checkNP(), 1, 2);
    bg->addWidget(frameNP(), 2, 0, 1, 3);
    Command.onClick([this](int i) { Command_Click(i); });
    side->addWidget(bar);
    side->addWidget(small);
    side->addWidget(Frame1);
    // How the picture shows the travel, beside the picture rather than at the inputs'
    // foot, so the inputs column stays low enough for a laptop screen.
    TravelNote = new QLabel(QStringLiteral("The vehicle is always traveling from left to right (0 degrees) "
                                           "regardless of the heading angles involved or the direction of rotation."),
                            page);
    TravelNote->setWordWrap(true);
    side->addWidget(TravelNote);
    // The message line under it, in the widest column, with the room of the longest
    // reason a case gives (the four weights missing of an empty case) read whole.
    Message = new QLabel(page);
    Message->setWordWrap(true);
    KeepRoomForLines(Message, 4);
    side->addWidget(Message);
    setNoteLine(Message);
    side->addStretch(1);
}

// ---- Life cycle and inputs -------------------------------------------------------------------

void frmROT::Form_Load() { refresh(); }

void frmROT::Form_Unload(bool&) {
    runner_->stop();
    flushTableFile();
}

void frmROT::Form_Resize() {
    DisplayStage = 0;
    if (sessionFlags().SuppressEvents) return;
    bindings().showInputsInUnits();
    recompute();
    endRedisplay(InitialHeading);
}

void frmROT::inputChanged(int, const QString&) { DisplayStage = 0; }

KeyWalk frmROT::keyWalk() const { return {InitialHeading, LastInput, {Direction}}; }

bool frmROT::keysWalk() const { return !(DisplayStage > 1 && Picture1(cmd::BigPicture)->isVisible()); }

SolveStatus frmROT::solve() {
    const Settings& s = currentSettings();
    runner_->stop();
    RotResult run = ComputeRotationFactor(Case, s);
    // A heading or steer angle too large to write gives no possible result: the reason
    // is that input's, whichever input was typed last (the output column echoes it).
    if (run.solved() && bindings().noteValuesBeyondAnyCase(InitialHeading, FirstLockup - 1))
        run.status = SolveStatus::NoSolution;
    // A table still waiting belongs to the run before: a run that solves replaces it,
    // one that does not leaves the file with the run before's table.
    if (tablePending_ && !run.solved()) flushTableFile();
    Result = std::move(run);
    bindings().noteFields(Result.notes);
    // The direction and wheel texts are the window's own: none while an input holds
    // text that is no number (the case is not the one typed) or a number whose exponent
    // is still to be typed (no table of it is written either).
    if (bindings().holdsTextWithoutAValue()) Result.status = SolveStatus::NoSolution;
    Average = Result.solved() ? Quantity(Result.average) : Quantity();
    TotalRotation = Result.solved() ? Quantity(Result.totalRotation()) : Quantity();
    // Nor while the form refuses the results ("Gives no possible result": a heading too
    // large to write): no direction or wheel text stands beside the reason.
    Result.status = refuseImpossibleResults(Result.status);
    const bool solved = Result.solved();
    Data(cmd::DirectionOutput)
        ->setText(!solved                ? QString()
                  : Result.direction > 0 ? QStringLiteral("Counter-Clockwise")
                                         : QStringLiteral("Clockwise"));
    for (int n = 0; n < Wheels; ++n) {
        QString text;
        if (solved)
            text = ShowPlain(Input(Case, FirstLockup + n).or0(), s) + QStringLiteral(" / ") +
                   NumberText(Input(Case, FirstWeight + n).or0()).trimmed();
        Data(cmd::FirstLockupOutput + n)->setText(text);
    }
    showFactors(NAN, NAN);
    if (!Result.message.isEmpty()) bindings().noteInput(Result.reasonInput, Result.message);
    if (solved) {
        // Written once typing pauses; "View File" and closing write a pending table at
        // once.
        tablePending_ = true;
        tableWrite_.start();
    }
    if (DisplayStage == 1 || DisplayStage == 2)
        startAnimation();
    else
        hidePictures();
    return Result.status;
}

void frmROT::flushTableFile() {
    tableWrite_.stop();
    if (!std::exchange(tablePending_, false) || !Result.solved()) return;
    const QByteArray bytes = RotationTableFile(Result, currentSettings());
    const SaveResult saved = SaveFileSafely(programPaths().programFile(RotationTableFileName), bytes);
    if (!saved.ok && currentPrompter())
        currentPrompter()->message({programTitle(), saved.message, MsgIcon::Error, MsgButtons::Ok, 0});
}

// ---- Display stages and the animation ---------------------------------------------------------

void frmROT::hidePictures() {
    DisplayStage = 0;
    for (int f : {1, 2, 3}) Frame(f)->show();
    runner_->stop();
    animation_.reset();
    for (int p = 0; p <= 1; ++p) {
        Picture1(p)->Cls();
        Picture1(p)->hide();
    }
    Frame1->show();
    TravelNote->show();
    Message->show();
}

void frmROT::showFactors(double instantaneous, double average) {
    const Settings& s = currentSettings();
    const auto text = [&](double v) { return std::isfinite(v) ? ShowPlain(v, s).trimmed() : QString(); };
    for (int i : {0, 2, 8}) Label21(i)->setText(text(instantaneous));
    for (int i : {1, 3, 9}) Label21(i)->setText(text(average));
    SetBarValue(*ProgressBar1(cmd::InstantaneousBar),
                std::isfinite(instantaneous) ? int(std::lround(instantaneous * 1000)) : 0);
    SetBarValue(*ProgressBar1(cmd::AverageBar), std::isfinite(average) ? int(std::lround(average * 1000)) : 0);
}

void frmROT::startAnimation() {
    const int p = pictureIndex();
    Picture1(1 - p)->hide();
    PictureBox* pic = Picture1(p);
    if (p == 1) {
        if (TextS) TextS->hide();
        Frame1->hide();
        TravelNote->hide();
        Message->hide();
        for (int f : {1, 2, 3}) Frame(f)->hide();
        settleLayout();
        pic->setGeometry(coverRect());
    } else {
        for (int f : {1, 2, 3}) Frame(f)->show();
        Frame1->show();
        TravelNote->show();
        Message->show();
    }
    pic->raise();
    pic->show();
    settleLayout();
    const bool blue = graphicsPalette().QbColorTable[1] ==
                      GraphPaletteFor(currentSettings().on(opt::BlueBackground), graphicsPalette().QbColorTable)[0];
    const QString labelColour = blue ? QStringLiteral("color: white;") : QString();
    for (int i = 2; i <= 5; ++i) Label21(i + 4 * p)->setStyleSheet(labelColour);
    pic->SetAutoRedraw(true);
    ApplyGraphicsScheme(*pic, currentSettings(), graphicsPalette().QbColorTable, graphicsPalette().GraphPalette);
    pic->Cls();
    if (!Result.solved()) {
        // The weights do not make the whole vehicle: said on the message line, nothing
        // to animate.
        animation_.reset();
        return;
    }
    animatedRun_ = Result;
    RotColours colours{graphicsPalette().GraphPalette, graphicsPalette().QbColorTable};
    animation_ = std::make_unique<RotationAnimation>(
        animatedRun_, RotationAnimation::ScaleFor(pic->ScaleWidth(), pic->ScaleHeight()), colours, pic->DrawWidth());
    animation_->drawStatic(*pic);
    runner_->start();
}

bool frmROT::animationFrame(double seconds) {
    if (!animation_) return false;
    PictureBox* pic = Picture1(pictureIndex());
    const int target = std::min(animation_->frameCount(), 1 + int(std::floor(seconds * DegreesPerSecond)));
    while (animation_->framesDrawn() < target) animation_->drawFrame(*pic);
    if (const RotStep* st = animation_->current()) showFactors(st->instantaneous, animation_->runningAverage());
    return animation_->framesDrawn() < animation_->frameCount();
}

void frmROT::AdvanceDisplayStage() {
    const int next = DisplayStage + 1;
    for (int f : {1, 2, 3}) Frame(f)->show();
    DisplayStage = next > 2 ? 0 : next;
    recompute();
    if (DisplayStage == 2) return;
    Frame1->show();
    TravelNote->show();
    Message->show();
    Label_Click(InitialHeading);
}

void frmROT::Picture1_MouseDown(int index, int button, int, double x, double y) {
    if (PictureBox* p = Picture1(index)) FreehandDown(*p, button, x, y);
    if (button == 1) return;
    if (button == 2)
        recompute();  // the stage on show is drawn again
    else
        AdvanceDisplayStage();
}

void frmROT::Picture1_MouseMove(int index, int button, int, double x, double y) {
    if (PictureBox* pic = Picture1(index)) FreehandMove(*pic, button, x, y);
}

bool frmROT::Form_KeyPress(int ascii) {
    PictureBox* pic = Picture1(pictureIndex());
    if (!pic || !pic->isVisible()) return false;
    if (ascii == key::Escape || ascii == 17) {
        Picture1_MouseDown(pictureIndex(), 4, 1, 1, 1);
        return true;
    }
    if (ascii == key::Space) {
        Picture1_MouseDown(pictureIndex(), 2, 0, 1, 1);
        return true;
    }
    return false;
}

// ---- Commands -------------------------------------------------------------------------------------

void frmROT::Option1_Click(int index) {
    Case.counterClockwise = index == 2;
    recompute();
}

void frmROT::clsData() {
    // Every input is blank (the direction stays), and the results with them: nothing
    // on show is left from the case before.
    for (int i = InitialHeading; i <= LastInput; ++i)
        if (i != Direction) bindings().setBound(i, Quantity());
    recompute();
    Label_Click(InitialHeading);
}

void frmROT::Command_Click(int index) {
    switch (index) {
        case 0: {  // "View File": the table in the word processor, started with its arguments
            flushTableFile();
            const QString path = programPaths().programFile(RotationTableFileName);
            const bool started = OpenInWordProcessor(path);
            if (!started && currentPrompter())
                currentPrompter()->message({programTitle(),
                                            QStringLiteral("Unable to open ") + RotationTableFileName +
                                                QStringLiteral(" in the word processor."),
                                            MsgIcon::Error, MsgButtons::Ok, 0});
            break;
        }
        case 1:
            clsData();
            break;
        case 2:  // "Animation": beside the inputs, or back to the inputs only
            DisplayStage = DisplayStage + 1 > 1 ? 0 : DisplayStage + 1;
            recompute();
            break;
        case 3:
            OpenHelpPdf(QStringLiteral("rotate.pdf"));
            break;
        case 4:
            openCaseCommand();
            break;
        case 5:
            saveCaseCommand();
            break;
        default:
            break;
    }
}

// ---- Case file ------------------------------------------------------------------------------------

void frmROT::resetCase() { ResetRotCase(Case); }

void frmROT::readCase(CaseReader& reader) { ReadRotFile(reader, Case); }

void frmROT::writeCase(CaseWriter& writer) { WriteRotFile(writer, Case); }

void frmROT::caseLoaded() {
    const QSignalBlocker b1(Option1(cmd::Clockwise)), b2(Option1(cmd::CounterClockwise));
    Option1(Case.counterClockwise ? cmd::CounterClockwise : cmd::Clockwise)->setChecked(true);
    refresh();
}

// ---- Views ----------------------------------------------------------------------------------------

std::vector<FormView> frmROT::layoutViews() {
    const auto withCase = [this] {
        DisplayStage = 0;
        refresh();
        const std::pair<int, const char*> typed[] = {
            {InitialHeading, "0"},   {FinalHeading, "90"},    {Rotations, "0"},       {FirstWeight, "25"},
            {FirstWeight + 1, "25"}, {FirstWeight + 2, "25"}, {FirstWeight + 3, "25"}};
        for (const auto& [i, text] : typed) enterInput(i, QString::fromLatin1(text));
        Label_Click(InitialHeading);
    };
    return {
        {QStringLiteral("inputs, empty"), [this] { DisplayStage = 0, refresh(); }},
        {QStringLiteral("inputs and outputs"), withCase},
        {QStringLiteral("animation beside the inputs"),
         [this, withCase] { withCase(), Command_Click(cmd::Animation); }},
        {QStringLiteral("animation over the window"),
         [this, withCase] { withCase(), Command_Click(cmd::Animation), AdvanceDisplayStage(); }},
    };
}

}  // namespace molvane::rot

#include "moc_rot_window.cpp"
