#include "trucks/off_tracking/mot_window.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "core/case_file.h"
#include "core/current_settings.h"
#include "core/module_registry.h"
#include "core/number_format.h"
#include "core/number_text.h"
#include "core/session_flags.h"
#include "core/settings.h"
#include "core/shown_formats.h"
#include "core/typed_number.h"
#include "core/units.h"
#include "forms/form_builder.h"
#include "forms/kept_room.h"
#include "forms/module_window.h"
#include "forms/number_pad.h"
#include "forms/picture_box.h"
#include "platform/help.h"
#include "trucks/off_tracking/mot_file.h"
#include "trucks/off_tracking/mot_texts.h"

namespace molvane::mot {

namespace {

const QString Proprietary = QStringLiteral("Proprietary - See Graphics");

}  // namespace

frmMOT::frmMOT(QWidget* parent) : Form(parent) {
    setCaption(QStringLiteral("Maximum Off-Tracking"));
    ApplyModuleInfo(*this, moduleInfo());
    build();
}

frmMOT::~frmMOT() = default;

void frmMOT::build() {
    const auto [root, left, right] = TwoColumns(this);
    // The commands stand beside the inputs, and the output (or the turn radius
    // computation in its place) beside them: the rows of trailers a combination does
    // without leave no room empty above it, and the output appearing moves no command.
    auto* middle = new QVBoxLayout;
    root->insertLayout(1, middle);

    // ---- Main inputs, in screen order ----------------------------------------------
    GridBuilder in(Frame.add(InputPanel, new QGroupBox(QStringLiteral("Maximum Off-Tracking"), this)));
    const struct {
        int i;
        Quantity* field;
        const char *caption, *tip;
        InputUnit unit;
    } rows[] = {
        {SteerRadius, &Case.steerRadius, "Steer Radius", "Vehicle Steer Radius", InputUnit::Length},
        {TractorWheelbase, &Case.tractorWheelbase, "Tractor (WB)",
         "Tractor Wheelbase - Caution:  Steer Angles and Steer Radius must be recomputed if changed",
         InputUnit::Length},
        {TrailerNumber, &Case.trailers, "Number of Trailers", "Number of Trailers (Max = 3)", InputUnit::None},
        {DistanceZero, &Case.distance0, "Distance 0 (+/-)",
         "Distance from the Rear Axle of Tractor to Articulated Point #1 : Negative number indicates Articulated Pt. "
         "in front of Drive Axle",
         InputUnit::Length},
        {Trailer1Wheelbase, &Case.trailerWheelbase[0], "Trailer 1 (WB)", "Trailer #1 Wheelbase", InputUnit::Length},
        {DistanceOne, &Case.distance1, "Distance 1",
         "Distance from the Rear Axle of Trailer #1 to Articulated Point #2 (or Load End Point)", InputUnit::Length},
        {Dolly1Wheelbase, &Case.dolly1Wheelbase, "Dolly 1 (WB)", "Wheelbase of Dolly Converter #1", InputUnit::Length},
        {Trailer2Wheelbase, &Case.trailerWheelbase[1], "Trailer 2 (WB)", "Trailer #2 Wheelbase", InputUnit::Length},
        {DistanceTwo, &Case.distance2, "Distance 2",
         "Distance from the Rear Axle of Trailer #2 to Articulated Point #3 (or Load End Point)", InputUnit::Length},
        {Dolly2Wheelbase, &Case.dolly2Wheelbase, "Dolly 2 (WB)", "Wheelbase of Dolly Converter #2", InputUnit::Length},
        {Trailer3Wheelbase, &Case.trailerWheelbase[2], "Trailer 3 (WB)", "Trailer #3 Wheelbase", InputUnit::Length},
    };
    for (const auto& r : rows) {
        if (r.i == SteerRadius) {
            auto* mode = new QWidget;
            auto* h = new QHBoxLayout(mode);
            h->setContentsMargins(0, 0, 0, 0);
            Check3 = new QCheckBox;
            Check3->setToolTip(QStringLiteral("Check to Enter Steer Radius - Uncheck  when Complete"));
            h->addWidget(Check3);
            h->addWidget(Label1.add(SteerRadiusHint, new QLabel(QStringLiteral("Enter 0 to Compute"), mode)));
            h->addStretch();
            in.span(mode);
            connect(Check3, &QCheckBox::clicked, this, [this] { Check3_Click(); });
        }
        // The steer radius's own tip points at the box that switches to typing it.
        const QString valueTip = r.i == SteerRadius
                                     ? QStringLiteral("<- Check Box to Enter Steer Radius - Uncheck  when Complete")
                                     : QString::fromLatin1(r.tip);
        InputField field{r.i, r.unit, r.field};
        // The number of trailers never exceeds 3: the case keeps 3 (and shows it when the
        // inputs are shown again) while the box keeps what is being typed.
        // A count between whole numbers is the nearest whole one, and says so.
        if (r.i == TrailerNumber) {
            field.limits.heldAtMost = 3;
            field.limits.keptWhole = true;
        }
        const InputRow row = bindings().addInput(in, field, QString::fromLatin1(r.caption), valueTip);
        row.caption->setToolTip(QString::fromLatin1(r.tip));
        if (r.i == SteerRadius) {
            auto* choice = new QWidget;
            auto* h = new QHBoxLayout(choice);
            h->setContentsMargins(0, 0, 0, 0);
            const char* tips[] = {"Enter Outer Wheel Steer Radius", "Enter Center of Vehicle \"Steer\" Radius",
                                  "Enter Inner Wheel Steer Radius"};
            const char* words[] = {"O", "C", "I"};
            for (int k = 0; k < 3; ++k) {
                auto* o = OptionCopy.add(7 + k, new QRadioButton(QString::fromLatin1(words[k])));
                o->setToolTip(QString::fromLatin1(tips[k]));
                o->setAutoExclusive(false);
                h->addWidget(o);
            }
            in.span(choice);
        }
        if (r.i == Trailer1Wheelbase || r.i == Trailer2Wheelbase) {
            // Beside its trailer's wheelbase, on its row.
            const int k = r.i == Trailer1Wheelbase ? 1 : 2;
            auto* box = Check2.add(k, new QCheckBox(QStringLiteral("Overhang"), Frame(InputPanel)));
            box->setToolTip(k == 1 ? QStringLiteral("Add Overhang (Load End Point)")
                                   : QStringLiteral("Add Overhang ( Load End Point)"));
            in.grid()->addWidget(box, in.row() - 1, 3);
        }
    }
    // The overhang boxes' column keeps its width while neither shows, so one coming
    // moves nothing beside the frame.
    Check2(Overhang1Check)->ensurePolished();
    auto* overhangColumn = new QWidget(Frame(InputPanel));
    overhangColumn->setFixedSize(Check2(Overhang1Check)->sizeHint().width(), 0);
    in.grid()->addWidget(overhangColumn, 0, 3);
    setNoteLine(Label1.add(1, in.text({})));
    left->addWidget(Frame(InputPanel));

    // ---- Turn radius computation ---------------------------------------------------
    GridBuilder tr(Frame.add(TurnRadiusPanel, new QGroupBox(QStringLiteral("Turn Radius Computation"), this)));
    bindings().addInput(tr, {VehicleTrack, InputUnit::Length, &Case.track}, QStringLiteral("Vehicle Track"),
                        QStringLiteral("Track of Front (Steer) Wheels of Tractor"));
    const InputRow o = bindings().addInput(tr, {SteerAngleOuter, InputUnit::None, &Case.steerAngleOuter},
                                           QStringLiteral("Steer Angle (O)"), QStringLiteral("Steer Angle (Outside)"));
    o.unit->setText(QStringLiteral("deg"));
    // Which steer angle is unknown: one choice, an option beside each angle.
    QButtonGroup* unknown = tr.options(Option1, {{1, QStringLiteral("Unknown")}});
    const InputRow i = bindings().addInput(tr, {SteerAngleInner, InputUnit::None, &Case.steerAngleInner},
                                           QStringLiteral("Steer Angle (I)"), QStringLiteral("Steer Angle (Inside)"));
    i.unit->setText(QStringLiteral("deg"));
    tr.options(Option1, {{2, QStringLiteral("Unknown")}}, unknown);
    for (int k : {1, 2}) Option1(k)->setToolTip(QStringLiteral("Select if Unknown Value"));
    Option1.onClick([this](int k) {
        Case.unknown = k == 1 ? UnknownAngle::Outer : UnknownAngle::Inner;
        if (TextS) TextS->hide();
        recompute();
    });
    tr.text(QStringLiteral("Select Steer Radius"));
    const char* radiusWords[] = {"Steer Radius (O):", "Steer Radius (C):", "Steer Radius (I):"};
    const char* radiusTips[] = {"Steer Radius Outside Wheel", "Steer Radius Center of Steer Axle",
                                "Steer Radius Inside Wheel"};
    for (int k = 1; k <= 3; ++k) {
        auto* row = new QWidget;
        auto* h = new QHBoxLayout(row);
        h->setContentsMargins(0, 0, 0, 0);
        auto* b = OptionCopy.add(k, new QRadioButton(QString::fromLatin1(radiusWords[k - 1])));
        b->setToolTip(QStringLiteral("Transfer to Steer Radius"));
        b->setAutoExclusive(false);
        h->addWidget(b);
        auto* v = Label2.add(k, new QLabel(row));
        v->setToolTip(QString::fromLatin1(radiusTips[k - 1]));
        v->setMinimumWidth(90);
        h->addWidget(v);
        tr.span(row);
    }
    // The turn radius computation and the output share one place: while the computation
    // is open it stands there and the output waits under it, so neither makes the
    // window taller nor leaves a band where the other was.
    auto* shared = new QWidget(this);
    auto* place = new QGridLayout(shared);
    place->setContentsMargins(0, 0, 0, 0);
    place->addWidget(Frame(TurnRadiusPanel), 0, 0, Qt::AlignTop);
    Frame(TurnRadiusPanel)->hide();

    // ---- Output ------------------------------------------------------------------------
    GridBuilder out(Frame.add(OutputPanel, new QGroupBox(QStringLiteral("Output"), this)));
    const std::pair<int, const char*> outs[] = {{1, "Steer Radius:"}, {2, "Tractor (WB):"},   {11, "Vehicle Track"},
                                                {0, "Distance 0:"},   {3, "Trailer 1 (WB):"}, {4, "Distance 1:"},
                                                {5, "Dolly 1 (WB):"}, {6, "Trailer 2 (WB):"}, {7, "Distance 2:"},
                                                {8, "Dolly 2 (WB):"}, {9, "Trailer 3 (WB):"}, {10, "Off-Tracking:"}};
    for (auto [k, caption] : outs) {
        out.output(Data, k, QString::fromLatin1(caption));
        if (QLayoutItem* item = out.grid()->itemAtPosition(out.row() - 1, 0))
            if (auto* l = qobject_cast<QLabel*>(item->widget())) {
                if (k != 11) LabelO.add(k, l);
                if (k == 11) l->setToolTip(QStringLiteral("Track of Front (Steer) Wheels of Tractor"));
            }
    }
    if (QLabel* l = LabelO(MaxOtCaption))
        l->setToolTip(
            QStringLiteral("Distance from the Rear Axle of Tractor to Articulated Point #1 : Negative number "
                           "indicates Articulated Pt. in front of Drive Axle"));
    // The panel is as wide from the start as with a combination's results on show: its
    // captions keep the room of the longest (the third trailer's) and its values that of
    // a length of four digits, so neither a result coming nor a longer number moves
    // anything; hidden, it keeps its room, so the window opens with it.
    int captions = 0;
    for (int k : LabelO.indices()) captions = std::max(captions, LabelO(k)->sizeHint().width());
    out.grid()->setColumnMinimumWidth(0, captions);
    KeepColumnRoomFor(Data(MaxOtOutput), LengthText(-8888.8888, currentSettings()));
    KeepRoomWhenHidden(Frame(OutputPanel));
    auto* c1 = Check1.add(DataCheck, new QCheckBox(QStringLiteral("Data")));
    c1->setToolTip(QStringLiteral("Show Maximum Off-Tracking Data "));
    out.span(c1);
    Check1.onClick([this](int k) { Check1_Click(k); });
    place->addWidget(Frame(OutputPanel), 0, 0, Qt::AlignTop);
    right->addWidget(shared);

    // ---- Commands ----------------------------------------------------------------------
    GridBuilder cmd(Frame.add(CommandPanel, new QGroupBox(QString(), this)));
    cmd.button(Command, ClearButton, QStringLiteral("Clear"));
    cmd.button(Command, Graphics1Button, QStringLiteral("Graphics 1"))->setToolTip(QStringLiteral("Enhanced Graphics"));
    cmd.button(Command, Graphics2Button, QStringLiteral("Graphics 2"))
        ->setToolTip(QStringLiteral("Circular -> Enhanced Graphics"));
    cmd.button(Command, FormulaeButton, QStringLiteral("Formulae*"));
    cmd.button(Command, DocumentButton, QStringLiteral("Formulae"));
    cmd.button(Command, OpenButton, QStringLiteral("Open .MOT File"));
    cmd.button(Command, SaveButton, QStringLiteral("Save .MOT File"));
    // Where the graphics put the rotation point: a share of the picture's height.
    cmd.options(Option2, {{1, QStringLiteral("Rotation at 70%")}, {2, QStringLiteral("Rotation at 99%")}});
    Option2(RotationAt70)->setToolTip(QStringLiteral("Rotation Point at 70% of Screen Height"));
    Option2(RotationAt99)->setToolTip(QStringLiteral("Rotation Point at 99% of Screen Height"));
    cmd.span(checkNP());
    cmd.span(frameNP());
    Command.onClick([this](int k) { Command_Click(k); });
    middle->addWidget(Frame(CommandPanel));

    // ---- Formulae ----------------------------------------------------------------------
    FrameF = new QGroupBox(QStringLiteral("Published Formulae"), this);
    auto* fl = new QVBoxLayout(FrameF);
    for (int k = BasicFormulaLine; k <= GraphicsResultLine; ++k) {
        auto* l = LabelF1.add(k, new QLabel(k == BasicFormulaLine ? QStringLiteral("Basic Formula")
                                            : k <= FormulaLine3   ? QStringLiteral("Formula")
                                                                  : Proprietary,
                                            FrameF));
        l->setWordWrap(true);
        fl->addWidget(l);
    }
    right->addWidget(FrameF);
    FrameF->hide();

    // ---- Data panel --------------------------------------------------------------------
    auto* panel = Frame.add(DataPanel, new QGroupBox(QStringLiteral("Maximum Off-Tracking Data"), this));
    buildDataPanel(panel);
    right->addWidget(panel);
    panel->hide();

    buildGraphics();
    root->addWidget(GraphicsBox);
    root->addWidget(Picture1[Graphics2Picture]);
    GraphicsBox->hide();
    Picture1[Graphics2Picture]->hide();

    OptionCopy.onClick([this](int k) { OptionCopy_Click(k); });
    Option2.onClick([this](int k) { Option2_Click(k); });
    Check2.onClick([this](int k) { Check2_Click(k); });
    Label5.onClick([this](int k) { Label5_Click(k); });
    Label4.onClick([this](int k) { Label4_Click(k); });
}

// ---- Life cycle ---------------------------------------------------------------------

void frmMOT::Form_Load() {
    // The rows of the trailers stand last in their frame with no input below them: a
    // count that does without them gives their room back.
    for (int i = Trailer1Wheelbase; i <= Trailer3Wheelbase; ++i)
        for (QWidget* w : trailerRow(i)) KeepRoomWhenHidden(w, false);
    Option2_Click(RotationAt99);
    OptionCopy_Click(6 + (Case.steerRadiusChoice > 0 ? Case.steerRadiusChoice : Inner));
    ShowTrailerRows();
    if (Case.steerRadius.blank() && Case.tractorWheelbase.blank() && Case.track.blank()) {
        // A window without a case says where to begin: the tractor's wheelbase first,
        // the track next; the steer radius's tip tells how to type one.
        Label(SteerRadius)->setCaption(QStringLiteral("See ToolTip"));
        Label(TractorWheelbase)->setCaption(QStringLiteral("Enter First"));
        Label(VehicleTrack)->setCaption(QStringLiteral("Enter Next"));
        hintsShown_ = true;
        Label_Click(TractorWheelbase);
    } else {
        Label_Click(SteerRadius);
    }
}

void frmMOT::Form_Resize() {
    GraphicsView = 0;
    GraphicsBox->hide();
    Picture1[Graphics2Picture]->hide();
    if (sessionFlags().SuppressEvents) return;
    for (int f : {1, 2, 3}) Frame(f)->show();
    bindings().showInputsInUnits();
    recompute();
    if (QCheckBox* c = Check1(DataCheck)) c->setChecked(false);
    Check1_Click(DataCheck);
    endRedisplay(SteerRadius);
}

void frmMOT::resetCase() { ResetMotCase(Case); }

void frmMOT::readCase(CaseReader& reader) {
    ReadMotFile(reader, Case);
    for (int k : {GraphicsFormulaLine1, GraphicsFormulaLine2, GraphicsResultLine}) LabelF1(k)->setText(Proprietary);
}

void frmMOT::writeCase(CaseWriter& writer) { WriteMotFile(writer, Case); }

void frmMOT::caseLoaded() {
    Frame(TurnRadiusPanel)->hide();
    Case.unknown = UnknownAngle::None;
    Check2_Click(NoBox);
    recompute();
    if (Case.steerRadiusChoice > 0)
        OptionCopy_Click(Case.steerRadiusChoice + 6);
    else
        Label_Click(SteerRadius);
}

KeyWalk frmMOT::keyWalk() const {
    // The main inputs top to bottom as the rows on show stand; the turn radius inputs
    // follow while their frame is open.
    KeyWalk k;
    for (int i : {SteerRadius, TractorWheelbase, TrailerNumber, DistanceZero, Trailer1Wheelbase, DistanceOne,
                  Dolly1Wheelbase, Trailer2Wheelbase, DistanceTwo, Dolly2Wheelbase, Trailer3Wheelbase})
        if (Label(i) && !Label(i)->isHidden()) k.order.push_back(i);
    if (!Frame(TurnRadiusPanel)->isHidden())
        for (int i : {VehicleTrack, SteerAngleOuter, SteerAngleInner}) k.order.push_back(i);
    return k;
}

// ---- Inputs -------------------------------------------------------------------------

void frmMOT::prepareEdit(int index) {
    // Whether the turn radius computation was open when the steer radius began to be
    // edited (not when the editor is only placed again on it, as the number pad does).
    const bool beginning = editLabelIndex() != index || !TextS || TextS->isHidden();
    if (index == SteerRadius && beginning) turnRadiusOpenAtEdit_ = !Frame(TurnRadiusPanel)->isHidden();
    if (beginning) {
        outerAtEdit_ = Case.steerAngleOuter;
        innerAtEdit_ = Case.steerAngleInner;
    }
    // Editing one steer angle marks the other as the one to solve.
    if (index != SteerAngleOuter && index != SteerAngleInner) return;
    const int other = index == SteerAngleOuter ? 2 : 1;
    if (QRadioButton* o = Option1(other)) {
        const QSignalBlocker block(o);
        o->setChecked(true);
    }
    if (QRadioButton* o = Option1(3 - other)) {
        const QSignalBlocker block(o);
        o->setChecked(false);
    }
    Case.unknown = index == SteerAngleOuter ? UnknownAngle::Inner : UnknownAngle::Outer;
}

void frmMOT::inputChanged(int index, const QString&) {
    // A number still being typed ("12e") opens and closes the panels as a word there
    // does: it has no value of its own until it is complete.
    const double value = bindings().holdsTextWithoutAValue(index) ? 0 : readInput(index).value;
    if (hintsShown_) {
        // Begun: the hints give way to what the inputs hold.
        hintsShown_ = false;
        for (int i : {SteerRadius, TractorWheelbase, VehicleTrack})
            if (i != index)
                bindings().setBound(i, bindings().inputField(i)->field ? *bindings().inputField(i)->field : Quantity());
    }
    if (index == RadiusStep) {
        // The circles' step changes no result; a text that is no number says so.
        RadiusNote->setText(bindings().holdsTextThatIsNoNumber(RadiusStep)
                                ? bindings().inputName(RadiusStep) + QStringLiteral(": ") +
                                      bindings().inputNote(RadiusStep)
                                : QString());
        return;
    }
    if (bindings().holdsTextWithoutAValue(index) && index != SteerAngleOuter && index != SteerAngleInner) {
        bindings().setBound(SteerAngleOuter, outerAtEdit_);
        bindings().setBound(SteerAngleInner, innerAtEdit_);
    }
    // The graphics results no longer hold for the changed case.
    for (int k : {GraphicsFormulaLine1, GraphicsFormulaLine2, GraphicsResultLine}) {
        LabelF1(k)->setText(Proprietary);
        LabelF1(k)->setToolTip(QString());
    }
    for (int j : DataLabel.indices())
        if (j < 121 || j > 127) {
            DataLabel(j)->clear();
            DataLabel(j)->hide();
            DataCaption(j)->hide();
        }
    if (index == TrailerNumber) Check2_Click(NoBox);
    bool computeMode = false;
    asTheSolveSeesIt([&] {
        computeMode =
            !Check3->isChecked() && ((index == SteerRadius && !(value > 1)) ||
                                     ((index == SteerAngleOuter || index == SteerAngleInner || index == VehicleTrack) &&
                                      Case.steerRadius.or0() < FeetOf(1, currentSettings())));
    });
    if (index == SteerRadius && value > 1 && !Check3->isChecked() && !Frame(TurnRadiusPanel)->isHidden() &&
        !turnRadiusOpenAtEdit_) {
        // A steer radius typed is none to compute: the frame that the first keystroke
        // of "100" opened gives the output its place back. A computation opened before
        // stays, with the track and the angles it holds, until a radius is selected in
        // it: they still give the radii of the other wheels.
        Frame(TurnRadiusPanel)->hide();
        Command(Graphics1Button)->setEnabled(true);
        Command(Graphics2Button)->setEnabled(true);
    }
    if (computeMode) {
        // The steer radius is to be computed: the turn radius frame opens, the graphics
        // wait until a radius is transferred.
        Frame(TurnRadiusPanel)->show();
        Frame(OutputPanel)->hide();
        Command(Graphics1Button)->setEnabled(false);
        Command(Graphics2Button)->setEnabled(false);
        if (index == SteerAngleOuter) Case.steerRadiusChoice = Outer;
        if (index == SteerAngleInner) Case.steerRadiusChoice = Inner;
        if (QRadioButton* b = OptionCopy(SteerRadiusComputed)) b->show();
    }
}

SolveStatus frmMOT::solve() {
    const Settings& s = currentSettings();
    Result = SolveMot(Case, s);
    bindings().noteFields(Result.notes);
    // A steer radius below 1 asked for the computation, which stands in the output's
    // place until a radius is transferred: the steer radius says so.
    if (!Frame(TurnRadiusPanel)->isHidden() && !Check3->isChecked() && Case.steerRadius.given() &&
        bindings().inputNote(SteerRadius).isEmpty())
        bindings().noteInput(SteerRadius, Case.steerRadius.or0() < FeetOf(1, s)
                                              ? QStringLiteral("Computed in the Turn Radius Computation")
                                              : QStringLiteral("Select Steer Radius in the Turn Radius Computation"));
    // The outputs are texts of this window's own: what the form refuses of bound
    // results (a word in an input) and any length beyond a possible one show nothing.
    SolveStatus status = refuseImpossibleResults(Result.status);
    if (status == SolveStatus::Solved && !possibleOutputs()) {
        bindings().noteInput(editLabelIndex(), Bindings::NoPossibleResult());
        status = SolveStatus::NoSolution;
    }
    if (status != Result.status) {
        Result = MotResult{};
        Result.status = status;
    }
    if (Result.sao.given()) {
        // The solve settled the choice and which angle it solved; the solved angles are
        // kept in the case and shown in their inputs (not the one being typed).
        Case.steerRadiusChoice = Result.steer.choice;
        Case.unknown = Result.steer.unknown;
        const int editing = TextS && TextS->isVisible() ? editLabelIndex() : -1;
        const bool fromRadius = Result.steer.radiusMode;
        if ((fromRadius || Case.unknown == UnknownAngle::Outer) && editing != SteerAngleOuter)
            bindings().setBound(SteerAngleOuter, Result.steer.SAO);
        if ((fromRadius || Case.unknown == UnknownAngle::Inner) && editing != SteerAngleInner)
            bindings().setBound(SteerAngleInner, Result.steer.SAI);
        for (int k : {1, 2}) {
            const QSignalBlocker block(Option1(k));
            Option1(k)->setChecked((k == 1) == (Case.unknown == UnknownAngle::Outer) &&
                                   Case.unknown != UnknownAngle::None);
        }
    }
    const auto radius = [&](const Quantity& q) { return q.given() ? ShownLengthText(q.or0(), s) : QString(); };
    Label2(OuterRadiusOutput)->setText(radius(Result.sro));
    Label2(CentreRadiusOutput)->setText(radius(Result.src));
    Label2(InnerRadiusOutput)->setText(radius(Result.sri));
    DataLabel(SaoLabel)->setText(Result.sao.given() ? FormatDecimalsCopy(Result.sao.or0(), s) : QString());
    DataLabel(SaiLabel)->setText(Result.sai.given() ? FormatDecimalsCopy(Result.sai.or0(), s) : QString());
    DataLabel(SroLabel)->setText(Result.sro.given() ? SignedNumber(Result.sro.or0(), s) : QString());
    DataLabel(SrcLabel)->setText(Result.src.given() ? SignedNumber(Result.src.or0(), s) : QString());
    DataLabel(SriLabel)->setText(Result.sri.given() ? SignedNumber(Result.sri.or0(), s) : QString());
    DataLabel(TrackLabel)->setText(Label(VehicleTrack)->caption());
    Data(TrackOutput)->setText(Label(VehicleTrack)->caption());
    ShowTrailerRows();
    // The formulae: the steer-angle texts while the turn radius is computed, else the
    // off-tracking texts; a case without a solution shows the design captions, never
    // the texts of an earlier case.
    const bool steerTexts = !Frame(TurnRadiusPanel)->isHidden() && !Result.steerLines[0].isEmpty();
    const auto& lines = steerTexts ? Result.steerLines : Result.offTrackingLines;
    if (Result.solved() || steerTexts) {
        if (!lines[0].isEmpty())
            for (int k = BasicFormulaLine; k <= FormulaLine3; ++k) LabelF1(k)->setText(lines[size_t(k - 1)]);
    } else {
        LabelF1(BasicFormulaLine)->setText(QStringLiteral("Basic Formula"));
        LabelF1(FormulaLine2)->setText(QStringLiteral("Formula"));
        LabelF1(FormulaLine3)->setText(QStringLiteral("Formula"));
    }
    showOutputs();
    return status;
}

std::vector<QWidget*> frmMOT::trailerRow(int input) const {
    // The input's row of the input frame: caption, value, unit, an overhang box.
    std::vector<QWidget*> row;
    auto* grid = qobject_cast<QGridLayout*>(Frame(InputPanel)->layout());
    const int idx = grid && Label(input) ? grid->indexOf(Label(input)) : -1;
    if (idx < 0) return row;
    int r = 0, c = 0, rs = 0, cs = 0;
    grid->getItemPosition(idx, &r, &c, &rs, &cs);
    for (int k = 0; k < grid->columnCount(); ++k)
        if (QLayoutItem* it = grid->itemAtPosition(r, k))
            if (it->widget()) row.push_back(it->widget());
    return row;
}

bool frmMOT::possibleOutputs() const {
    bool ok = ShowsPlainly(Result.MXOT);
    for (const Quantity* q : UsedLengths(Case, Result.fields)) ok = ok && ShowsPlainly(q->or0());
    return ok;
}

void frmMOT::showOutputs() {
    const Settings& s = currentSettings();
    for (int k = 0; k <= 10; ++k) Data(k)->clear();
    if (!Result.solved()) {
        Frame(OutputPanel)->hide();
        return;
    }
    if (!graphicVisible() && Frame(TurnRadiusPanel)->isHidden()) Frame(OutputPanel)->show();
    const int n = Result.fields.TrailerCount;
    const auto length = [&](int k, const Quantity& q) { Data(k)->setText(LengthText(q.or0(), s)); };
    length(0, Case.distance0);
    length(1, Case.steerRadius);
    length(2, Case.tractorWheelbase);
    if (n > 0) length(3, Case.trailerWheelbase[0]);
    if (Case.overhang[0] || n > 1) length(4, Case.distance1);
    if (n > 1) {
        length(5, Case.dolly1Wheelbase);
        length(6, Case.trailerWheelbase[1]);
    }
    if (Case.overhang[1] || n > 2) length(7, Case.distance2);
    if (n > 2) {
        length(8, Case.dolly2Wheelbase);
        length(9, Case.trailerWheelbase[2]);
    }
    if (Result.mxot.given()) Data(MaxOtOutput)->setText(MxotText(Result.MXOT, s));
}

void frmMOT::ShowTrailerRows() {
    // Only a whole 0 to 3 changes the rows on show; any other count keeps them.
    const double n = Case.trailers.or0();
    if (n != 0 && n != 1 && n != 2 && n != 3) return;
    const int count = int(n);
    const int last = count == 0 ? 3 : count == 1 ? 4 : count == 2 ? 7 : 10;
    for (int i = 0; i <= 10; ++i) {
        bool on = i <= last;
        if (i == DistanceOne && count == 1) on = Case.overhang[0];
        if (i == DistanceTwo && count == 2) on = Case.overhang[1];
        for (QWidget* w : trailerRow(i))
            if (!qobject_cast<QCheckBox*>(w)) w->setVisible(on);
        if (i >= 4)
            if (QLabel* o = LabelO(i - 1)) {
                o->setVisible(on);
                Data(i - 1)->setVisible(on);
            }
    }
    Check2(Overhang1Check)->setVisible(count == 1);
    Check2(Overhang2Check)->setVisible(count == 2);
}

// ---- Options and checks -------------------------------------------------------------

void frmMOT::Check1_Click(int index) {
    QWidget* panel = Frame(DataPanel);
    if (index > 0)
        panel->setVisible(Check1(DataCheck)->isChecked() || graphicVisible());
    else
        panel->show();
    for (int k : {4, 5, 6}) OptionCopy(k)->setVisible(graphicVisible());
    for (int k : {SaoChoice, SaiChoice}) OptionCopy1(k)->setVisible(graphicVisible());
    for (int j : DataLabel.indices()) {
        QFont f = DataLabel(j)->font();
        f.setBold(Case.steerRadiusChoice >= 1 && j == 124 + Case.steerRadiusChoice);
        DataLabel(j)->setFont(f);
    }
}

void frmMOT::Check2_Click(int index) {
    // The two overhang switches exclude each other; a new trailer count clears both.
    if (index == NoBox) {
        for (int k : {Overhang1Check, Overhang2Check}) {
            const QSignalBlocker block(Check2(k));
            Check2(k)->setChecked(false);
        }
    } else if (Check2(index)->isChecked()) {
        const QSignalBlocker block(Check2(3 - index));
        Check2(3 - index)->setChecked(false);
    }
    Case.overhang = {Check2(Overhang1Check)->isChecked(), Check2(Overhang2Check)->isChecked()};
    ShowTrailerRows();
    if (index != 0) recompute();
}

void frmMOT::Check3_Click() {
    Case.enterRadius = Check3->isChecked();
    if (Case.enterRadius) {
        OptionCopy(SteerRadiusComputed)->hide();
        Label1(SteerRadiusHint)->setText(QStringLiteral("Enter Steer Radius"));
        if (Case.steerRadiusChoice == NoChoice || Case.steerRadiusChoice == Centre) OptionCopy_Click(SteerRadiusTyped);
        Label_Click(SteerRadius);
    } else {
        OptionCopy(SteerRadiusComputed)->show();
        Label1(SteerRadiusHint)->setText(QStringLiteral("Enter 0 to Compute"));
        recompute();
        OptionCopy_Click(6 + (Case.steerRadiusChoice > 0 ? Case.steerRadiusChoice : Inner));
    }
}

void frmMOT::Option2_Click(int index) {
    RotationPointAt99 = index == 2 || index == 4;
    for (int k = 1; k <= 4; ++k) {
        const QSignalBlocker block(Option2(k));
        Option2(k)->setChecked((k % 2 == 0) == RotationPointAt99);
    }
    if ((index == 3 || index == 4) && GraphicsView == 1) RunPathSimulation();
}

void frmMOT::OptionCopy_Click(int index) {
    const int c = (index - 1) % 3 + 1;
    // "Transfer to Steer Radius" (1 to 3) and a new wheel chosen on the data panel (4 to
    // 6) take that wheel's radius as the steer radius; the row under the steer radius
    // (7 to 9) says which wheel the typed radius belongs to and changes no input.
    const bool transfer = index <= 3 || (index <= 6 && c != Case.steerRadiusChoice);
    Case.steerRadiusChoice = c;
    for (int k = 1; k <= 9; ++k) {
        const QSignalBlocker block(OptionCopy(k));
        OptionCopy(k)->setChecked(k > 3 && (k - 1) % 3 + 1 == c);
    }
    // The radius of the chosen wheel becomes the steer radius.
    const Quantity& r = c == Outer ? Result.sro : c == Centre ? Result.src : Result.sri;
    if (transfer && r.given() && std::isfinite(r.or0()))
        bindings().setBound(SteerRadius, FeetOf(r.or0(), currentSettings()));
    if (!Check3->isChecked()) {
        Frame(TurnRadiusPanel)->hide();
        Command(Graphics1Button)->setEnabled(true);
        Command(Graphics2Button)->setEnabled(true);
    }
    recompute();
    if (index > 3 && GraphicsView == 1) RunPathSimulation();
    if (!graphicVisible()) Frame(OutputPanel)->setVisible(Result.solved());
    if (TextS && index <= 3) TextS->hide();
}

// ---- Commands -----------------------------------------------------------------------

void frmMOT::Command_Click(int index) {
    switch (index) {
        case ClearButton:
            Case = MotCase();
            RadiusMultiple = Quantity();
            for (int k : {Overhang1Check, Overhang2Check}) {
                const QSignalBlocker block(Check2(k));
                Check2(k)->setChecked(false);
            }
            {
                const QSignalBlocker block(Check3);
                Check3->setChecked(false);
            }
            for (int j : DataLabel.indices()) DataLabel(j)->clear();
            Frame(TurnRadiusPanel)->hide();
            Command(Graphics1Button)->setEnabled(true);
            Command(Graphics2Button)->setEnabled(true);
            bindings().showInputsInUnits();
            // Cleared as a new window opens: the inner radius chosen, as the row under
            // the steer radius shows it (a case without a choice would solve nothing,
            // and say nothing, until one is clicked).
            OptionCopy_Click(SteerRadiusTyped + Inner - 1);
            Label_Click(SteerRadius);
            break;
        case Graphics1Button:
        case Graphics2Button:
        case RedrawGraphic: {
            // The graphics stages: Graphics 1 after Graphics 2 draws Graphics 2 again,
            // leaving Graphics 2 goes back to Graphics 1.
            FrameF->hide();
            if (Graphics2Shown) {
                GraphicsView = 1;
                Graphics2Shown = false;
            } else if (index != Graphics2Button) {
                GraphicsView = 0;
            }
            if (index == Graphics2Button) GraphicsView = 2;
            if (index == Graphics1Button) GraphicsView += 1;
            GraphicsPicture = GraphicsView == 2 ? 0 : 1;
            if (GraphicsView == 2) Graphics2Shown = true;
            showPicture(GraphicsView);
            if (GraphicsView != 0) RunPathSimulation();
            break;
        }
        case FormulaeButton:
            showPicture(0);
            GraphicsView = 0;
            if (FrameF->isVisible()) {
                FrameF->hide();
            } else {
                recompute();
                FrameF->show();
            }
            break;
        case OpenButton:
            openCaseCommand();
            break;
        case SaveButton:
            saveCaseCommand();
            break;
        case DocumentButton:
            OpenHelpPdf(QStringLiteral("maxofftr.pdf"));
            break;
        default:
            break;
    }
}

// ---- Views and registration ---------------------------------------------------------

std::vector<FormView> frmMOT::layoutViews() {
    const auto start = [this] {
        refresh();
        Command_Click(ClearButton);
        FrameF->hide();
    };
    const auto withCase = [this, start] {
        start();
        enterInput(TractorWheelbase, QStringLiteral("15"));
        enterInput(VehicleTrack, QStringLiteral("8"));
        enterInput(TrailerNumber, QStringLiteral("3"));
        enterInput(Trailer1Wheelbase, QStringLiteral("30"));
        enterInput(DistanceOne, QStringLiteral("2"));
        enterInput(Dolly1Wheelbase, QStringLiteral("5"));
        enterInput(Trailer2Wheelbase, QStringLiteral("20"));
        enterInput(DistanceTwo, QStringLiteral("2"));
        enterInput(Dolly2Wheelbase, QStringLiteral("5"));
        enterInput(Trailer3Wheelbase, QStringLiteral("15"));
        enterInput(DistanceZero, QStringLiteral("1"));
        OptionCopy_Click(SteerRadiusTyped);
        enterInput(SteerRadius, QStringLiteral("100"));
        Label_Click(SteerRadius);
    };
    return {
        {QStringLiteral("inputs, empty"), start},
        {QStringLiteral("turn radius computation"),
         [this, start] {
             start();
             enterInput(TractorWheelbase, QStringLiteral("20"));
             enterInput(SteerRadius, QStringLiteral("0"));
             enterInput(VehicleTrack, QStringLiteral("6"));
             enterInput(SteerAngleInner, QStringLiteral("30"));
         }},
        {QStringLiteral("inputs and outputs"), withCase},
        {QStringLiteral("formulae"), [this, withCase] { withCase(), Command_Click(FormulaeButton); }},
        {QStringLiteral("data panel"),
         [this, withCase] {
             withCase();
             Check1(DataCheck)->setChecked(true);
             Check1_Click(DataCheck);
         }},
        {QStringLiteral("graphics 1"), [this, withCase] { withCase(), Command_Click(Graphics1Button); }},
        {QStringLiteral("graphics 2"), [this, withCase] { withCase(), Command_Click(Graphics2Button); }},
    };
}

ModuleInfo frmMOT::moduleInfo() {
    ModuleInfo m;
    m.tag = QStringLiteral("MOT");
    m.extensions = {QStringLiteral("mot")};
    m.title = QStringLiteral("Maximum Off-Tracking");
    m.formName = QStringLiteral("frmMOT");
    m.menu = {QStringLiteral("mnuMOHTMot"), QStringLiteral("Maximum Off-Tracking"), QStringLiteral("mnuMOHT"),
              QStringLiteral("MOT (%1) - Maximum Off-Tracking")};
    m.openFilters = {QStringLiteral("Maximum Off-Tracking (*.mot) files")};
    m.dialogTitle = QStringLiteral("Maximum Off-Tracking File");
    m.dialogFilter = QStringLiteral("Maximum Off-Tracking File (*.mot) files|*.mot");
    m.helpPdf = QStringLiteral("momot.pdf");
    m.helpAnchor = QStringLiteral("#Module50");
    return m;
}

}  // namespace molvane::mot

#include "moc_mot_window.cpp"
