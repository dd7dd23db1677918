/*
 * Runs the work-zone window: the figure choice, the two inputs of figure 6C-2, the legend and the
 * command buttons. Typed values land in Case, solve turns them into Result, and RedrawFigure
 * brings the controls into line with Selected before paintFigure draws. Painting also records in
 * Placed where the component labels stand, which the tool tips over the picture depend on.
 * Selected and ShowComponents decide what is drawn, so handlers change them first and redraw
 * afterwards.
 */
#include "roadway/work_zone/work_zone_window.h"

#include <QtGui/QHelpEvent>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QToolTip>
#include <QtWidgets/QVBoxLayout>

#include "core/colour.h"
#include "core/current_settings.h"
#include "core/graph_scheme.h"
#include "core/graphics_palette.h"
#include "core/module_registry.h"
#include "core/session_flags.h"
#include "core/settings.h"
#include "core/units.h"
#include "forms/form_builder.h"
#include "forms/kept_room.h"
#include "forms/module_window.h"
#include "forms/number_pad.h"
#include "forms/picture_box.h"
#include "platform/help.h"

namespace molvane::wkz {

namespace {

void Tint(QPushButton* b, const char* colour) {
    b->setStyleSheet(QStringLiteral("background-color: %1").arg(QString::fromLatin1(colour)));
}

// The sign tells what the next click does: (-) while the components show, (+) while they are
// hidden.
QString ComponentsCaption(bool on) {
    return QStringLiteral("Graphics Components ") + (on ? QStringLiteral("(-)") : QStringLiteral("(+)"));
}

}  // namespace

frmWorkZone::frmWorkZone(QWidget* parent) : Form(parent) {
    setCaption(QStringLiteral("MUTCD-WorkZone"));
    ApplyModuleInfo(*this, moduleInfo());
    // Set before build, which hands actions_ to ConnectPictureActions; Form_KeyPress uses the same
    // actions. Both entries redraw the figure.
    actions_ = {[this] { RedrawFigure(); }, [this] { RedrawFigure(); }};
    build();
}

frmWorkZone::~frmWorkZone() = default;

// The controls must all exist before the closing showInputs(false), which reaches into Label3,
// Label, the number pad and its check box.
void frmWorkZone::build() {
    auto* column = new QVBoxLayout(page());
    // Keeps the layout from imposing its own minimum size on the page.
    column->setSizeConstraint(QLayout::SetNoConstraint);
    Picture1 = new PictureBox(this);
    Picture1->setMinimumSize(783, 405);  // 11745 x 6075 twips
    column->addWidget(Picture1);
    ConnectPictureActions(*Picture1, *this, actions_);
    // From here a resize of Picture1 runs paintFigure, which also draws Picture2 and Picture3.
    // Nothing may deliver such a resize before those two are created below.
    Picture1->installEventFilter(this);
    // Below the figure one low row of panels, each as low as its contents: the legend,
    // the figure choice with the inputs of figure 6C-2, the commands and the number
    // pad's room beside them.
    auto* row = new QHBoxLayout;
    column->addLayout(row);

    // The legend: the symbols with their texts beside them, the two pictures one above
    // the other, so that the row stays narrow enough for the number pad beside the
    // commands.
    auto* legend = Frame.add(1, new QGroupBox(QStringLiteral("Legend"), this));
    auto* lg = new QGridLayout(legend);
    Picture2 = new PictureBox(legend);
    Picture2->setFixedSize(49, 57);  // 735 x 855 twips
    Picture3 = new PictureBox(legend);
    Picture3->setFixedSize(57, 57);  // 855 x 855 twips
    lg->addWidget(Picture2, 0, 0, 3, 1);
    lg->addWidget(Picture3, 3, 0, 3, 1);
    // Each picture spans three grid rows. The texts in rows 0 and 2 stand beside Picture2, those
    // in rows 3 to 5 beside Picture3, so a text's row has to match its symbol's height in the
    // picture.
    const struct {
        int index, row, column;
        const char* text;
    } texts[] = {{1, 0, 1, "Direction of Travel"},
                 {2, 2, 1, "Channeling Device"},
                 {3, 3, 1, "Work space"},
                 {FlaggerText, 4, 1, "Flagger"},
                 {4, 5, 1, "Sign"}};
    for (const auto& t : texts)
        lg->addWidget(Label2.add(t.index, new QLabel(QString::fromLatin1(t.text))), t.row, t.column);
    // The flagger text shows only with figure 6C-3; its kept room stops the rows of the legend
    // from shifting when the figure changes.
    KeepRoomWhenHidden(Label2(FlaggerText));
    row->addWidget(legend, 0, Qt::AlignTop);

    // The figure choice and the inputs of figure 6C-2.
    auto* choice = Frame.add(ChoiceFrame, new QGroupBox(this));
    auto* cl = new QVBoxLayout(choice);
    auto* options = new QHBoxLayout;
    const char* tips[] = {"Component Parts of a Temporary Traffic Control Zone", "Types of Tapers and Buffer Spaces",
                          "Example of One-Lane, Two-Way Traffic Taper"};
    for (int i = Figure6C1; i <= Figure6C3; ++i) {
        QRadioButton* o = Option1.add(i, new QRadioButton(QStringLiteral("6C-%1").arg(i), choice));
        // Figures count from 1 and the array from 0, so 6C-1 takes tips[0].
        o->setToolTip(QString::fromLatin1(tips[i - 1]));
        options->addWidget(o);
        // `clicked` fires for the user's clicks but not for setChecked, so the setChecked calls
        // below and in Option1_Click do not start the handler again.
        connect(o, &QRadioButton::clicked, this, [this, i] { Option1_Click(i); });
    }
    Option1(Figure6C1)->setChecked(true);
    cl->addLayout(options);
    auto* inputs = new QWidget(choice);
    GridBuilder in(inputs);
    const QString speedTip = QStringLiteral(
        "Posted speed limit, or off-peak 85th percentile speed prior to work starting, or the anticipated operating "
        "speed in mph");
    // The inputs are bound to the addresses of Case's two members. ComputeTapers puts the same
    // addresses in its notes when it is given Case itself, so passing it a copy would break the
    // link between note and field.
    const QString widthTip = QStringLiteral("Width of offset in feet");
    const InputRow speed =
        bindings().addInput(in, {Speed, InputUnit::Speed, &Case.speed}, QStringLiteral("Work Zone Speed"), speedTip);
    const InputRow width = bindings().addInput(in, {OffsetWidth, InputUnit::Length, &Case.offsetWidth},
                                               QStringLiteral("Offset Width"), widthTip);
    Label3.add(SpeedCaption, speed.caption);
    Label3.add(SpeedUnit, speed.unit);
    Label3.add(WidthCaption, width.caption);
    Label3.add(WidthUnit, width.unit);
    for (int i : {SpeedCaption, SpeedUnit}) Label3(i)->setToolTip(speedTip);
    for (int i : {WidthCaption, WidthUnit}) Label3(i)->setToolTip(widthTip);
    // Relies on the four InputLabel values being consecutive, 1 to 4, as does the loop in
    // showInputs.
    for (int i = SpeedCaption; i <= WidthUnit; ++i) KeepRoomWhenHidden(Label3(i));
    for (int i : {Speed, OffsetWidth}) KeepRoomWhenHidden(Label(i));
    auto* note = new QLabel(inputs);
    note->setWordWrap(true);
    in.span(note);
    setNoteLine(note);
    KeepRoomWhenHidden(note);
    cl->addWidget(inputs);
    row->addWidget(choice, 0, Qt::AlignTop);

    GridBuilder cmd(Frame.add(CommandFrame, new QGroupBox(this)));
    // The button is created with the (-) caption so that its width hint covers that text, then
    // switched to (+) to match the hidden components. The hint is read after Tint because a style
    // sheet can change a button's size. Swapping captions later cannot make it narrower than this.
    QPushButton* components = cmd.button(Command, ComponentsCommand, ComponentsCaption(true));
    Tint(components, "rgb(128, 255, 128)");
    components->setMinimumWidth(components->sizeHint().width());
    components->setText(ComponentsCaption(false));
    Tint(cmd.button(Command, ResetCommand, QStringLiteral("Reset")), "rgb(128, 255, 255)");
    Tint(cmd.button(Command, ManualPdfCommand, QStringLiteral("MUTCD-PT6ABC  (PDF)")), "rgb(224, 224, 224)");
    Tint(cmd.button(Command, ManualWebCommand, QStringLiteral("MUTCD-PT6  (www)")), "rgb(224, 224, 224)");
    cmd.span(checkNP());
    KeepRoomWhenHidden(checkNP());
    row->addWidget(Frame(CommandFrame), 0, Qt::AlignTop);
    // The number pad opens beside the commands in room the row keeps for it, as narrow
    // as its keys allow: showing it moves and grows nothing.
    frameNP()->setMaximumWidth(frameNP()->minimumSizeHint().width());
    KeepRoomWhenHidden(frameNP());
    row->addWidget(frameNP(), 0, Qt::AlignTop);
    row->addStretch();
    Command.onClick([this](int i) { Command_Click(i); });
    showInputs(false);
}

// ---- Re-display, figures and inputs ---------------------------------------------------

void frmWorkZone::Form_Resize() {
    // Every re-display starts with the components off. The flag and the caption change together,
    // ahead of the early return, so they agree even while events are suppressed.
    ShowComponents = false;
    Command(ComponentsCommand)->setText(ComponentsCaption(false));
    if (sessionFlags().SuppressEvents) return;
    // Case stays in ft/s and ft whatever units are on show, so a change of units alters the
    // displayed text and not the stored inputs.
    bindings().showInputsInUnits();
    RedrawFigure();
    if (Selected == Figure6C2) endRedisplay(Speed);
}

// Hiding also closes the entry box and the number pad, but showing does not reopen them;
// Option1_Click calls Label_Click for that. TextS is tested because it can be null.
void frmWorkZone::showInputs(bool on) {
    for (int i = SpeedCaption; i <= WidthUnit; ++i) Label3(i)->setVisible(on);
    Label(Speed)->setVisible(on);
    Label(OffsetWidth)->setVisible(on);
    checkNP()->setVisible(on);
    if (!on) {
        if (TextS) TextS->hide();
        frameNP()->hide();
    }
}

// With figure 6C-2 selected, RedrawFigure computes Result a second time. Case has not changed in
// between, so the returned status matches the notes already shown.
SolveStatus frmWorkZone::solve() {
    Result = ComputeTapers(Case);
    bindings().noteFields(Result.notes);
    RedrawFigure();
    return Result.status;
}

void frmWorkZone::RedrawFigure() {
    showInputs(Selected == Figure6C2);
    Label2(FlaggerText)->setVisible(Selected == Figure6C3);
    // Computed here as well as in solve, so a redraw started by the options, the commands or a
    // re-display shows lengths that fit the present Case. The unit captions are reread because the
    // settings may have changed.
    if (Selected == Figure6C2) {
        Result = ComputeTapers(Case);
        Label3(SpeedUnit)->setText(QStringLiteral("(") + LblSpeedPrimary(currentSettings()).trimmed() +
                                   QStringLiteral(")"));
        Label3(WidthUnit)->setText(QStringLiteral("(") + LblLengthFt(currentSettings()).trimmed() +
                                   QStringLiteral(")"));
    }
    paintFigure();
}

// Paints from the current Selected, ShowComponents and Result without computing anything or
// touching the input controls, which lets the resize handler call it directly.
void frmWorkZone::paintFigure() {
    Picture1->SetAutoRedraw(true);
    Picture1->Cls();
    ApplyGraphicsScheme(*Picture1, currentSettings(), graphicsPalette().QbColorTable, graphicsPalette().GraphPalette);
    // Set after the scheme, so the figure's own background is the one in force when DrawFigure
    // runs.
    Picture1->SetBackColor(FigureBackground(Selected, graphicsPalette().GraphPalette));
    const FigureColours colours{graphicsPalette().QbColorTable, graphicsPalette().GraphPalette,
                                currentSettings().CfgOpt[opt::LineWidth]};
    DrawFigure(*Picture1, Selected, colours);
    // Emptied on every paint, since the old positions belong to the previous figure and picture
    // size. With the components off it stays empty and no label has a tip.
    Placed.clear();
    if (ShowComponents) {
        // The values are positional and must keep the member order of LabelColours.
        const LabelColours lc{graphicsPalette().QbColorTable[1], graphicsPalette().QbColorTable[4],
                              graphicsPalette().QbColorTable[11], Rgb{}, graphicsPalette().GraphPalette[1]};
        Placed = DrawComponentLabels(*Picture1, Selected, ComponentLabels(Selected, Result, currentSettings(), lc));
    }
    // The legend pictures get a copy of the palette, so nothing the scheme call writes there
    // reaches the shared GraphPalette.
    GraphColours scratch = graphicsPalette().GraphPalette;
    for (PictureBox* p : {Picture2, Picture3}) {
        p->SetAutoRedraw(true);
        p->Cls();
        ApplyGraphicsScheme(*p, currentSettings(), graphicsPalette().QbColorTable, scratch);
    }
    // The legend is drawn on the form's own window colour rather than a figure background. QColor
    // components run from 0 to 255, so the casts lose nothing.
    const QColor window = palette().color(QPalette::Window);
    DrawLegend(*Picture2, *Picture3, Selected == Figure6C3,
               Rgb{std::uint8_t(window.red()), std::uint8_t(window.green()), std::uint8_t(window.blue())});
    for (PictureBox* p : {Picture1, Picture2, Picture3}) p->update();
}

// Also called directly by layoutViews, hence the range check and the setChecked. Selected changes
// before anything reads it, and the inputs are made visible before Label_Click starts entry at the
// speed. ShowComponents is left alone, so the components stay on or off across a change of figure.
void frmWorkZone::Option1_Click(int index) {
    if (index < Figure6C1 || index > Figure6C3) return;
    Option1(index)->setChecked(true);
    Selected = Figure(index);
    showInputs(Selected == Figure6C2);
    if (Selected == Figure6C2) Label_Click(Speed);
    RedrawFigure();
}

void frmWorkZone::Command_Click(int index) {
    switch (index) {
        case ManualPdfCommand:
            OpenHelpPdf(QStringLiteral("MUTCD-PT6ABC.pdf"));
            break;
        case ManualWebCommand:
            OpenUrl(MutcdWebUrl());
            break;
        case ComponentsCommand:
            // Only this case flips the flag; the steps it falls into then update the caption and
            // redraw for both commands. RedrawFigure does not bring back the entry box hidden
            // here.
            ShowComponents = !ShowComponents;
            if (TextS) TextS->hide();
            [[fallthrough]];
        case ResetCommand:
            Command(ComponentsCommand)->setText(ComponentsCaption(ShowComponents));
            RedrawFigure();
            break;
        default:
            break;
    }
}

QString frmWorkZone::MutcdWebUrl() { return QStringLiteral("https://mutcd.fhwa.dot.gov/htm/2009/part6/part6c.htm"); }

bool frmWorkZone::Form_KeyPress(int ascii) { return PictureKeyPress(Picture1, actions_, ascii); }

// The resize is painted but not consumed; it goes on to Form::eventFilter like other events.
bool frmWorkZone::eventFilter(QObject* watched, QEvent* e) {
    // The figure follows the picture's size, however the page came to give it.
    if (watched == Picture1 && e->type() == QEvent::Resize) paintFigure();
    // Event positions are in pixels and Placed is in twips, hence the conversion; at 15 twips per
    // pixel, x = 100 becomes 1500. Returning true ends the event here, so the picture does not
    // handle it a second time.
    if (watched == Picture1 && e->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(e);
        const QString tip = ComponentTip(help->pos().x() * TwipsPerPixel, help->pos().y() * TwipsPerPixel);
        if (tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), tip, Picture1);
        return true;
    }
    return Form::eventFilter(watched, e);
}

// The callbacks capture `this`, so they must not be run after the window is gone.
std::vector<FormView> frmWorkZone::layoutViews() {
    const auto figure = [this](int i, bool components) {
        refresh();
        Option1_Click(i);
        // Figure 6C-2 needs both inputs above 0 before its lengths appear. Entry goes back to the
        // speed afterwards, as after a click on the option.
        if (i == Figure6C2) {
            enterInput(Speed, QStringLiteral("45"));
            enterInput(OffsetWidth, QStringLiteral("12"));
            Label_Click(Speed);
        }
        // This command toggles, so the view shows the components only if they are off when it gets
        // here.
        if (components) Command_Click(ComponentsCommand);
    };
    return {{QStringLiteral("figure 6C-1"), [figure] { figure(1, false); }},
            {QStringLiteral("figure 6C-1, components"), [figure] { figure(1, true); }},
            {QStringLiteral("figure 6C-2 with its inputs"), [figure] { figure(2, false); }},
            {QStringLiteral("figure 6C-2, components"), [figure] { figure(2, true); }},
            {QStringLiteral("figure 6C-3, components"), [figure] { figure(3, true); }}};
}

ModuleInfo frmWorkZone::moduleInfo() {
    ModuleInfo m;
    m.tag = QStringLiteral("WKZ");
    m.title = QStringLiteral("Work Zone (MUTCD)");
    m.formName = QStringLiteral("frmWorkZone");
    m.menu = {QStringLiteral("mnuWZ"), QStringLiteral("Work Zone (MUTCD)"), QStringLiteral("mnuTEng"),
              QStringLiteral("Work Zone (MUTCD) (%1)")};
    m.helpPdf = QStringLiteral("mowkz.pdf");
    m.helpAnchor = QStringLiteral("#Module67");
    return m;
}

}  // namespace molvane::wkz

#include "moc_work_zone_window.cpp"
