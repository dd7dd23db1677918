#include "roadway/aashto_va/alignment_window.h"

#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>
#include <array>

#include "core/graph_scheme.h"
#include "core/module_registry.h"
#include "core/program_context.h"
#include "core/units.h"
#include "forms/form_builder.h"
#include "forms/module_window.h"
#include "forms/number_pad.h"
#include "forms/picture_box.h"
#include "roadway/aashto_va/alignment_profile.h"
#include "roadway/common/marked_case.h"

namespace molvane::ava {

namespace {

QString InchesText(double v, const Settings& s) { return FmtLengthIn(v, s).text; }

}  // namespace

frmAASHTOva::frmAASHTOva(QWidget* parent) : Form(parent) {
    setCaption(QStringLiteral("AASHTO/AREA"));
    ApplyModuleInfo(*this, moduleInfo());
    actions_ = {[this] { DrawAlignmentProfile(); }, [this] { Picture1->hide(); }};
    build();
}

frmAASHTOva::~frmAASHTOva() = default;

void frmAASHTOva::build() {
    auto* column = new QVBoxLayout(this);
    Picture1 = new PictureBox(this);
    Picture1->setMinimumSize(781, 357);  // 11715 x 5355 twips
    column->addWidget(Picture1);
    Picture1->hide();
    ConnectPictureActions(*Picture1, *this, actions_);
    auto* row = new QHBoxLayout;
    column->addLayout(row);

    GridBuilder in(Frame.add(1, new QGroupBox(QStringLiteral("AASHTO/AREA Vertical Alignment"), this)));
    addInput(in, {RightRail, InputUnit::Inches, &Case.rightRail}, QStringLiteral("Right Rail Elevation Change"));
    addInput(in, {RightApproach, InputUnit::Inches, &Case.rightApproach},
             QStringLiteral("Right Approach Elevation Change"));
    addInput(in, {LeftApproach, InputUnit::Inches, &Case.leftApproach},
             QStringLiteral("Left Approach Elevation Change"));
    row->addWidget(Frame(1));

    GridBuilder out(Frame.add(2, new QGroupBox(QStringLiteral("Output"), this)));
    const struct {
        const Quantity* result;
        const char *caption, *tip;
    } outputs[] = {
        {&Result.rightRail, "Elevation (dRR):", "1.\tRight Rail Elevation Change - From Left Rail (+/-)"},
        {&Result.rightApproach, "Elevation (dRA):",
         "Right Approach Elevation Change - Measured from Right Rail at a distance of 30 feet"},
        {&Result.leftApproach, "Elevation (dLA):",
         "Left Approach Elevation Change - Measured from Left Rail at a distance of 30 feet"},
    };
    for (int n = 1; n <= 3; ++n) {
        addOutput(out, Data, n, outputs[n - 1].result, InchesText, QString::fromLatin1(outputs[n - 1].caption));
        if (QLayoutItem* item = out.grid()->itemAtPosition(out.row() - 1, 0))
            if (item->widget()) item->widget()->setToolTip(QString::fromLatin1(outputs[n - 1].tip));
    }
    row->addWidget(Frame(2));

    GridBuilder cmd(Frame.add(3, new QGroupBox(this)));
    cmd.button(Command, 0, QStringLiteral("Graphics"));
    cmd.span(checkNP());
    cmd.span(frameNP());
    cmd.button(Command, 3, QStringLiteral("Open .AVA File"));
    cmd.button(Command, 4, QStringLiteral("Save .AVA File"));
    row->addWidget(Frame(3));
    Command.onClick([this](int i) { Command_Click(i); });
}

void frmAASHTOva::Form_Resize() {
    Picture1->hide();
    if (ctx().SuppressEvents) return;
    showInputsInUnits();
    recompute();
    endRedisplay(RightRail);
}

void frmAASHTOva::inputChanged(int, const QString&, double) {
    Picture1->hide();  // the profile belongs to the values it was drawn from
}

SolveStatus frmAASHTOva::solve() {
    Result = CheckAlignment(Case);
    // The right rail is held to its limit in the input too, also while it is typed.
    if (Case.rightRail.given() && Case.rightRail.or0() != Result.rightRail.or0()) {
        setBound(RightRail, Result.rightRail);
        if (editLabelIndex() == RightRail && TextS) TextS->setText(Label(RightRail)->caption());
    }
    return Result.status;
}

void frmAASHTOva::Command_Click(int index) {
    switch (index) {
        case 0:
            DrawAlignmentProfile();
            break;
        case 3:
            openCaseCommand();
            break;
        case 4:
            saveCaseCommand();
            break;
        default:
            break;
    }
}

void frmAASHTOva::DrawAlignmentProfile() {
    ProgramContext& c = ctx();
    Picture1->show();
    Picture1->raise();
    settleLayout();
    Picture1->SetAutoRedraw(true);
    Picture1->Cls();
    ApplyGraphicsScheme(*Picture1, c.settings, c.QbColorTable, c.GraphPalette);
    ava::DrawAlignmentProfile(*Picture1, Result, c.GraphPalette, c.settings.CfgOpt[opt::LineWidth]);
    Picture1->update();
}

void frmAASHTOva::Picture1_MouseDown(int button, double x, double y) { PictureMouseDown(actions_, button, x, y); }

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
            {QStringLiteral("profile"), [this, withCase] { withCase(), Command_Click(0); }}};
}

void frmAASHTOva::readCase(CaseReader& reader) {
    roadway::ReadMarkedFields(reader, std::array{&Case.rightRail, &Case.rightApproach, &Case.leftApproach});
}

void frmAASHTOva::writeCase(CaseWriter& writer) {
    roadway::WriteMarkedFields(writer, std::array<const Quantity*, 3>{&Case.rightRail, &Case.rightApproach,
                                                                      &Case.leftApproach});
}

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
