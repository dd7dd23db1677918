#include "roadway/aashto_va/alignment_window.h"

#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>
#include <utility>

#include "core/current_settings.h"
#include "core/graph_scheme.h"
#include "core/graphics_palette.h"
#include "core/input_rules.h"
#include "core/module_registry.h"
#include "core/session_flags.h"
#include "core/settings.h"
#include "core/shown_formats.h"
#include "core/units.h"
#include "forms/form_builder.h"
#include "forms/kept_room.h"
#include "forms/module_window.h"
#include "forms/number_pad.h"
#include "forms/picture_box.h"
#include "roadway/aashto_va/alignment_file.h"
#include "roadway/aashto_va/alignment_profile.h"

namespace molvane::ava {

namespace {}  // namespace

frmAASHTOva::frmAASHTOva(QWidget* parent) : Form(parent) {
    setCaption(QStringLiteral("AASHTO/AREA"));
    ApplyModuleInfo(*this, moduleInfo());
    actions_ = {[this] { DrawAlignmentProfile(); }, [this] { Picture1->hide(); }};
    build();
}

frmAASHTOva::~frmAASHTOva() = default;

void frmAASHTOva::build() {
    // The panels lie on the window's page, which scrolls where the window is smaller.
    auto* column = new QVBoxLayout(page());
    column->setSizeConstraint(QLayout::SetNoConstraint);
    Picture1 = new PictureBox(this);
    // 11715 x 5355 twips wide and a little lower, so the window fits a laptop screen.
    Picture1->setMinimumSize(781, 320);
    // The profile keeps its room when Esc puts it away, so nothing moves; it shows from
    // the start, drawn for the values as they stand.
    KeepRoomWhenHidden(Picture1);
    ConnectPictureActions(*Picture1, *this, actions_);
    auto* row = new QHBoxLayout;
    column->addLayout(row);

    GridBuilder in(Frame.add(InputFrame, new QGroupBox(QStringLiteral("AASHTO/AREA Vertical Alignment"), this)));
    bindings().addInput(in, {RightRail, InputUnit::Inches, &Case.rightRail},
                        QStringLiteral("Right Rail Elevation Change"));
    bindings().addInput(in, {RightApproach, InputUnit::Inches, &Case.rightApproach},
                        QStringLiteral("Right Approach Elevation Change"));
    bindings().addInput(in, {LeftApproach, InputUnit::Inches, &Case.leftApproach},
                        QStringLiteral("Left Approach Elevation Change"));
    row->addWidget(Frame(InputFrame));

    GridBuilder out(Frame.add(OutputFrame, new QGroupBox(QStringLiteral("Output"), this)));
    const struct {
        const Quantity* result;
        const char *caption, *tip;
    } outputs[] = {
        {&Result.rightRail, "Elevation (dRR):", "1.\tRight Rail Elevation Change - From Left Rail (+/-)"},
        {&Result.rightApproach,
         "Elevation (dRA):", "Right Approach Elevation Change - Measured from Right Rail at a distance of 30 feet"},
        {&Result.leftApproach,
         "Elevation (dLA):", "Left Approach Elevation Change - Measured from Left Rail at a distance of 30 feet"},
    };
    for (int n = 1; n <= 3; ++n) {
        bindings().addOutput(out, Data, n, outputs[n - 1].result, shows::LengthIn,
                             QString::fromLatin1(outputs[n - 1].caption));
        if (QLayoutItem* item = out.grid()->itemAtPosition(out.row() - 1, 0))
            if (item->widget()) item->widget()->setToolTip(QString::fromLatin1(outputs[n - 1].tip));
    }
    // Each elevation change carries its sign (up or down from the rail): none is a size.
    bindings().declareMagnitudes(Data, {});
    row->addWidget(Frame(OutputFrame));

    GridBuilder cmd(Frame.add(CommandFrame, new QGroupBox(this)));
    cmd.button(Command, GraphicsCommand, QStringLiteral("Graphics"));
    cmd.button(Command, OpenCommand, QStringLiteral("Open .AVA File"));
    cmd.button(Command, SaveCommand, QStringLiteral("Save .AVA File"));
    cmd.span(checkNP());
    row->addWidget(Frame(CommandFrame), 0, Qt::AlignTop);
    KeepRoomWhenHidden(frameNP());
    row->addWidget(frameNP(), 0, Qt::AlignTop);
    row->addStretch();
    // The picture stands below the panels: the window opens with its inputs at the top.
    column->addWidget(Picture1);
    Command.onClick([this](int i) { Command_Click(i); });
}

void frmAASHTOva::Form_Resize() {
    if (sessionFlags().SuppressEvents) return;
    recompute();  // a rail read beyond its limit is held to it before it is shown
    bindings().showInputsInUnits();
    DrawAlignmentProfile();
    endRedisplay(RightRail);
}

SolveStatus frmAASHTOva::solve() {
    Result = CheckAlignment(Case);
    // The right rail is held to its limit. The input shows the limit as soon as it is
    // not being typed into: while it is, the keys the user types stay in the box (a
    // "-6.5" typed key by key is never overwritten under the caret), and the output
    // shows the limit at once.
    if (Case.rightRail.given() && Case.rightRail.or0() != Result.rightRail.or0()) {
        // The message line says what is used in place of the value typed or read.
        bindings().noteFields(
            {{&Case.rightRail,
              rule::HeldToItsLimit(shows::LengthIn(Result.rightRail.or0(), currentSettings()).simplified())}});
        Case.rightRail = Result.rightRail;
        if (editLabelIndex() == RightRail)
            railShowsTyped_ = true;
        else
            bindings().setBound(RightRail, Case.rightRail);
    }
    // A verdict is of values typed: none while an input holds text that is no number,
    // nor on a form with nothing typed yet.
    Result.judged = !bindings().holdsTextThatIsNoNumber() &&
                    !rule::NothingTyped({&Case.rightRail, &Case.rightApproach, &Case.leftApproach});
    // The profile and its verdict belong to the values as they stand: drawn again at
    // every keystroke (unless Esc put it away).
    if (Picture1->isVisibleTo(this)) paintProfile();
    return Result.status;
}

bool frmAASHTOva::inputLeft(int, int next) {
    if (next < 0 || !std::exchange(railShowsTyped_, false) || next == RightRail) return true;
    // A text that ended as no number ("12e") stands as typed with its reason.
    if (bindings().holdsTextThatIsNoNumber(RightRail)) return true;
    // The rail input shows the limit now: the note that it was held goes with the
    // value that caused it.
    bindings().setBound(RightRail, Case.rightRail);
    recompute();
    return true;
}

void frmAASHTOva::Command_Click(int index) {
    switch (index) {
        case GraphicsCommand:
            DrawAlignmentProfile();
            break;
        case OpenCommand:
            openCaseCommand();
            break;
        case SaveCommand:
            saveCaseCommand();
            break;
        default:
            break;
    }
}

void frmAASHTOva::DrawAlignmentProfile() {
    Picture1->show();
    Picture1->raise();
    settleLayout();
    paintProfile();
}

void frmAASHTOva::paintProfile() {
    Picture1->SetAutoRedraw(true);
    Picture1->Cls();
    ApplyGraphicsScheme(*Picture1, currentSettings(), graphicsPalette().QbColorTable, graphicsPalette().GraphPalette);
    ava::DrawAlignmentProfile(*Picture1, Result, graphicsPalette().GraphPalette,
                              currentSettings().CfgOpt[opt::LineWidth]);
    Picture1->update();
}

void frmAASHTOva::Picture1_MouseDown(int button, double x, double y) {
    PictureMouseDown(Picture1, actions_, button, x, y);
}

bool frmAASHTOva::Form_KeyPress(int ascii) { return PictureKeyPress(Picture1, actions_, ascii); }

std::vector<FormView> frmAASHTOva::layoutViews() {
    const auto withCase = [this] {
        refresh();
        enterInput(RightRail, QStringLiteral("2"));
        enterInput(RightApproach, QStringLiteral("3.5"));
        enterInput(LeftApproach, QStringLiteral("-1"));
        Label_Click(RightRail);
    };
    return {{QStringLiteral("inputs and outputs"), withCase},
            {QStringLiteral("profile"), [this, withCase] { withCase(), Command_Click(GraphicsCommand); }}};
}

void frmAASHTOva::readCase(CaseReader& reader) { ReadAvaFile(reader, Case); }

void frmAASHTOva::writeCase(CaseWriter& writer) { WriteAvaFile(writer, Case); }

ModuleInfo frmAASHTOva::moduleInfo() {
    ModuleInfo m;
    m.tag = QStringLiteral("AVA");
    m.extensions = {QStringLiteral("ava")};
    m.title = QStringLiteral("AASHTO/AREA");
    m.formName = QStringLiteral("frmAASHTOva");
    m.menu = {QStringLiteral("mnuMOAVA"), QStringLiteral("AASHTO/AREA Vertical Alignment"), QStringLiteral("mnuRR"),
              QStringLiteral("AVA (%1) - AASHTO/AREA")};
    m.openFilters = {QStringLiteral("AASHTO Vertical Alignment (RR)(*.ava) files")};
    m.dialogTitle = QStringLiteral("AASHTOva File");
    m.dialogFilter = QStringLiteral("AASHTOva (*.ava) files|*.ava");
    m.helpPdf = QStringLiteral("moava.pdf");
    m.helpAnchor = QStringLiteral("#Module38");
    return m;
}

}  // namespace molvane::ava

#include "moc_alignment_window.cpp"
