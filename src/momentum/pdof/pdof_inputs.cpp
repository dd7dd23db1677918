// The entry of the case: the mode, the ten inputs with their unknowns and the CG
// track, the message line, the delta-V entry and the questions the solve asks (the
// root to take, the relative heading).
#include <QtCore/QSignalBlocker>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

#include "core/angles.h"
#include "forms/form_builder.h"
#include "momentum/pdof/pdof_window.h"

namespace molvane::pdof {

// Builds the left column from top to bottom; the addWidget calls fix the order on screen: mode,
// inputs, message line, delta-V entry, root prompt, heading question. A control must be added to
// its array before it is reached by index, as Label(V3) is further down, so the row loops come
// before the lines that restyle or hide single controls. The delta-V frame, the CG-track frame and
// the labels of V1 to V4 start hidden, and the two questions start switched off.
void frmPDOF::buildInputs(QVBoxLayout& left) {
    GridBuilder mode(Frame.add(ctl::ModeFrame, new QGroupBox(QStringLiteral("Select Option"), this)));
    mode.options(Option1, {{ctl::Omni, QStringLiteral("360 DI Ruzi ")}, {ctl::ZadaDidi, QStringLiteral("ZADA Didi")}});
    for (int k : {ctl::Omni, ctl::ZadaDidi}) Option1(k)->setObjectName(QStringLiteral("Option1_%1").arg(k));
    Option1(ctl::Omni)->setToolTip(QStringLiteral("LM Computation including PDOF"));
    Option1(ctl::ZadaDidi)->setToolTip(QStringLiteral("PDOF computation (V1, V2 or Both)"));
    Label21 = mode.text(QStringLiteral("LHCS/H"));
    Label21->setToolTip(QStringLiteral("Coordinate System / Angular Convention"));
    left.addWidget(Frame(ctl::ModeFrame));

    GridBuilder in(Frame.add(ctl::InputFrame, new QGroupBox(QStringLiteral("Select 2 Unknowns (Checkboxes)"), this)));
    struct Row {
        const char *caption, *tip;
    };
    // Read as rows[k - 1], so the order must follow the input numbers: the four angles, the four
    // speeds, then the two weights. Input 7, which is V3, takes rows[6], "Speed V3". An entry put
    // in the middle would shift the captions and tips of those after it.
    static const Row rows[] = {{"Angle A1", "Approach Angle"},
                               {"Angle A2", "Approach Angle"},
                               {"Angle A3", "Departure Angle"},
                               {"Angle A4", "Departure Angle"},
                               {"Speed V1", "Approach Speed (Not Used in LM Computation of V2)"},
                               {"Speed V2", "Approach Speed (Not Used in LM Computation of V1)"},
                               {"Speed V3", "Departure Speed"},
                               {"Speed V4", "Departure Speed"},
                               {"Weight/Mass/Ratio", "Weight,  Mass, or Ratio (Required)"},
                               {"Weight/Mass/Ratio", "Weight,  Mass, or Ratio (Required)"}};
    for (int k = 1; k <= InputCount; ++k) {
        const Row& r = rows[k - 1];
        const InputRow row =
            in.input(Label, k, QString::fromLatin1(r.caption), IsAngle(k) ? QStringLiteral("degrees") : QString(),
                     QString::fromLatin1(r.tip), &LabelI, &LabelS);
        row.caption->setToolTip(QString::fromLatin1(r.tip));
        // The weights, inputs 9 and 10, get no box because the solve needs them given. The row
        // counter already stands past the row just laid out, so row() - 1 puts the box beside its
        // own input.
        if (k <= 8) {
            auto* box = Check1.add(k, new QCheckBox(in.container()));
            box->setToolTip(QStringLiteral("Check if Unknown"));
            in.grid()->addWidget(box, in.row() - 1, 3);
        }
    }
    // The two weights share a caption: a reason names them as the formulae do.
    bindings().nameInput(W1, QStringLiteral("Weight/Mass/Ratio W1"));
    bindings().nameInput(W2, QStringLiteral("Weight/Mass/Ratio W2"));
    // Each input keeps its value in its field of the case, in internal units.
    for (int k = 1; k <= InputCount; ++k) {
        // The field is handed the address of a member inside Case, so a case must be loaded by
        // assigning into Case, as SetFromStored does through its reference, and not by putting
        // another object in its place.
        InputField f{k, UnitOf(k), &Case.input(k)};
        // "X" as V3 asks for the delta-V entry (inputChanged): a command, not text
        // that is no number. In ZADA Didi it is none, and the solve says so.
        if (k == V3) f.meaning.word = DeltaVWord;
        // The angles turn the frame the case keeps: one too large for it is not taken.
        if (IsAngle(k)) f.limits.largestKept = LargestTypedAngle;
        bindings().addInputFields({f});
    }
    Label(V3)->setToolTip(QStringLiteral(
        "Entering an \"X\" for V3 will initate a DeltaV(X) and PDOF1 Alternate Computation for V3 and V4 "));
    Label(V3)->setBackColor(QColor(0xC0, 0xFF, 0xC0));
    for (int k = V1; k <= V4; ++k) Label(k)->hide(), LabelS(k)->hide();
    in.check(Check2, ctl::Vehicle1, QStringLiteral("V1"));
    in.check(Check2, ctl::Vehicle2, QStringLiteral("V2"));
    for (int k = 1; k <= 2; ++k) {
        Check2(k)->setToolTip(QStringLiteral("Uncheck ito Disable"));
        // Ticking both vehicles is a starting state, not a user's choice: with the box's signals
        // blocked no handler runs while the window is still half built. The blocker lives to the
        // end of the loop body, so each box gets its own.
        const QSignalBlocker b(Check2(k));
        Check2(k)->setChecked(true);
        Check2(k)->hide();
    }
    GridBuilder cg = in.frame(Frame, ctl::CgTrackFrame, QString());
    Frame2 = Frame(ctl::CgTrackFrame);
    Frame2->setToolTip(
        QStringLiteral("Optional Departure Tracks - Only Applicable if Angles 3 and 4 are Selected as Unknowns"));
    cg.text(QStringLiteral("CG Track:   [ )( - | - X ]"))->setToolTip(Frame2->toolTip());
    cg.options(Option3, {{ctl::TracksAligned, QStringLiteral("|")},
                         {ctl::TracksApart, QStringLiteral(")(")},
                         {ctl::TracksCross, QStringLiteral("X")}});
    Option3(ctl::TracksAligned)
        ->setToolTip(QStringLiteral("GCs of Vehicles aligned with Resultant Vector - Only Applicable if Angles 3 and 4 "
                                    "are Selected as Unknowns"));
    Option3(ctl::TracksApart)
        ->setToolTip(QStringLiteral(
            "GCs of Vehicles do not cross - Only Applicable if Angles 3 and 4 are Selected as Unknowns"));
    Option3(ctl::TracksCross)
        ->setToolTip(
            QStringLiteral("GCs of Vehicles cross - Only Applicable if Angles 3 and 4 are Selected as Unknowns"));
    // The CG-track choice matters to the solve when A3 and A4 are the two unknown angles:
    // twoAngles reads the sign in that case alone, so the frame starts out of sight.
    Frame2->hide();
    left.addWidget(Frame(ctl::InputFrame));

    MessageLine = new QLabel(this);
    MessageLine->setWordWrap(true);
    MessageLine->setStyleSheet(QStringLiteral("color: #C00000;"));
    left.addWidget(MessageLine);

    GridBuilder dv(Frame.add(ctl::DeltaVFrame, new QGroupBox(QStringLiteral("DeltaV Computation Inputs"), this)));
    const struct {
        int k;
        const char *caption, *tip, *unit;
    } dvRows[] = {
        {DeltaVx, "DeltaV (X)", "Longitudinal DeltaV", ""},
        {PdofInput, "PDOF1", "PDOF1 (User Specified) - Measured from Extended Horizontal clockwise to Extended PDOF",
         "degrees"},
        {Slip, "Slip Angle", "Angle between the Longitudinal Axis of Vehicle1 and its Pre-Impact Direction of Travel",
         "degrees"}};
    for (const auto& r : dvRows) {
        const InputRow row = dv.input(Label, r.k, QString::fromLatin1(r.caption), QString::fromLatin1(r.unit),
                                      QString::fromLatin1(r.tip));
        // The captions are reached a second way here, counted from 0 at DeltaVx, while Label keeps
        // them under their input numbers.
        Labelx.add(r.k - DeltaVx, row.caption);
        row.caption->setToolTip(r.k == DeltaVx ? QStringLiteral("Longitudinal DeltaV (X)")
                                               : QString::fromLatin1(r.tip));
        if (r.k == DeltaVx) LabelS.add(DeltaVx, row.unit);
        // These three write into the same case as the ten inputs but carry no command word and no
        // largest kept angle. A blank one counts as 0 when deltaVInput reads it.
        bindings().addInputFields({{r.k, UnitOf(r.k), &Case.input(r.k)}});
    }
    dv.button(Command, ctl::ExecuteDeltaV, QStringLiteral("Execute"));
    dv.button(Command, ctl::CancelDeltaV, QStringLiteral("Cancel"));
    Frame(ctl::DeltaVFrame)->setStyleSheet(QStringLiteral("QGroupBox { background-color: #C0FFC0; }"));
    Frame(ctl::DeltaVFrame)->hide();
    left.addWidget(Frame(ctl::DeltaVFrame));

    // Asked when the solve meets two positive lengths for one side (PdofQuestion::Root). The two
    // lengths differ from case to case, so the buttons are made without captions.
    GridBuilder root2(Frame.add(ctl::RootFrame, new QGroupBox(QString(), this)));
    Label38 = root2.text(RootPromptCaption);
    root2.button(CommandT, ctl::FirstRoot, QString());
    root2.button(CommandT, ctl::SecondRoot, QString());
    left.addWidget(Frame(ctl::RootFrame));
    showRootPrompt(false);

    // Asked for one pairing of unknowns, A2 with V1, where the data leave two values of A2 open
    // (PdofQuestion::Heading).
    GridBuilder heading(Frame.add(ctl::HeadingFrame, new QGroupBox(QString(), this)));
    LabelH = heading.text(HeadingQuestion);
    LabelH->setWordWrap(true);
    heading.button(CommandH, ctl::Yes, QStringLiteral("Yes"));
    heading.button(CommandH, ctl::No, QStringLiteral("No"));
    left.addWidget(Frame(ctl::HeadingFrame));
    showHeadingQuestion(false);
}

}  // namespace molvane::pdof
