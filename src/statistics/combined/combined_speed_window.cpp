#include "statistics/combined/combined_speed_window.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

#include "core/module_registry.h"
#include "core/number_format.h"
#include "core/number_text.h"
#include "core/program_context.h"
#include "core/units.h"
#include "forms/form_builder.h"
#include "forms/module_window.h"
#include "forms/number_pad.h"
#include "forms/output_copy.h"
#include "statistics/common/number_forms.h"

namespace molvane::csf {

frmCSF::frmCSF(QWidget* parent) : Form(parent) {
    setCaption(QStringLiteral("Combined Speed Formula"));
    ApplyModuleInfo(*this, moduleInfo());
    const auto [root, left, right] = TwoColumns(this);
    GridBuilder g(Frame.add(1, new QGroupBox(QStringLiteral("Combined Speed Formula"), this)));
    const InputRow count = g.input(Label, 1, QStringLiteral("Number of Speeds   (Max = 15)"));
    Label105.add(0, count.caption);
    Label106.add(0, g.text(QStringLiteral("Enter")));
    const InputRow entry = g.input(Label, 2, QStringLiteral("Entry 1"));
    Label106.add(1, entry.caption);
    Label106.add(3, g.text(QStringLiteral("and Press ACCEPT ENTRY")));
    Label106.add(2, g.text(QStringLiteral("Enter \"0\" for the Minimum Speed Calculation")));
    for (int i : {0, 2, 3}) Label106(i)->setWordWrap(false);
    g.button(Command, 1, QStringLiteral("ACCEPT   ENTRY"));
    g.button(Command, 2, QStringLiteral("CLEAR  ALL  ENTRIES"));

    GridBuilder m = g.frame(Frame, 2, QStringLiteral("Minimum Speed Calculation"));
    const InputRow f = m.input(Label, 3, QStringLiteral("Drag Factor (f)"));
    Label105.add(1, f.caption);
    Option4 = new QRadioButton(QStringLiteral("fa"));
    Option4->setToolTip(QStringLiteral("Drag Factor Calculator"));
    Option4->setAutoExclusive(false);
    m.span(Option4);
    setDragFactorOption(Option4, 3);
    const InputRow d = m.input(Label, 4, QStringLiteral("Distance"));
    Label105.add(2, d.caption);
    Label105.add(4, d.unit);
    Label105.add(3, m.text(QStringLiteral("Minimum Speed")));
    Label2.add(0, m.text({}));
    m.button(Command, 3, QStringLiteral("Transfer to Entry"));
    m.button(Command, 4, QStringLiteral("Cancel"));
    Frame(2)->hide();
    // A larger window gives room below the rows, never taller rows.
    g.grid()->setRowStretch(g.grid()->rowCount(), 1);
    left->addWidget(Frame(1));

    GridBuilder rows(Frame.add(3, new QGroupBox(QString(), this)));
    for (int i = 1; i <= MaxSpeeds; ++i) {
        rows.output(Label1, i, QStringLiteral("Entry %1").arg(i));
        if (QLayoutItem* item = rows.grid()->itemAtPosition(rows.row() - 1, 0))
            Label0.add(i, qobject_cast<QLabel*>(item->widget()));
    }
    rows.output(Label1, 0, QStringLiteral("Combined Speed"));
    // The result's caption shows and hides with the result.
    if (QLayoutItem* item = rows.grid()->itemAtPosition(rows.row() - 1, 0))
        Label0.add(0, qobject_cast<QLabel*>(item->widget()));
    OptionCopy = new QRadioButton(QStringLiteral("Copy"));
    OptionCopy->setToolTip(QStringLiteral("Copy Speed to Clipboard"));
    OptionCopy->setAutoExclusive(false);
    rows.span(OptionCopy);
    connect(OptionCopy, &QRadioButton::toggled, this, [this](bool on) {
        if (on) OptionCopy_Click();
    });
    right->addWidget(Frame(3));
    auto* pad = new QWidget(this);
    GridBuilder p(pad);
    p.span(checkNP());
    p.span(frameNP());
    right->addWidget(pad);
    right->addStretch();
    Command.onClick([this](int i) { Command_Click(i); });
}

ModuleInfo frmCSF::moduleInfo() {
    ModuleInfo m;
    m.tag = QStringLiteral("CSF");
    m.title = QStringLiteral("Combined Speed Formula");
    m.formName = QStringLiteral("frmCSF");
    m.menu = {QStringLiteral("mnuCSF"), QStringLiteral("Combined Speed Formula"),
              QStringLiteral("mnuSolver")};  // shows its one shared window
    m.helpPdf = QStringLiteral("mocsf.pdf");
    m.helpAnchor = QStringLiteral("#Module41");
    return m;
}

KeyWalk frmCSF::keyWalk() const {
    if (Frame(2)->isVisibleTo(this)) return {3, 4, {}};
    return {1, 2, {}};
}

void frmCSF::ResetCopyMark() {
    if (OptionCopy) {
        const QSignalBlocker block(OptionCopy);
        OptionCopy->setChecked(false);
    }
    ClearCopyHighlight(Label1(0));
}

void frmCSF::OptionCopy_Click() { CopyOutputToClipboard(Label1(0)); }

void frmCSF::Form_Resize() {
    ProgramContext& c = ctx();
    ResetCopyMark();
    for (int i = 0; i <= MaxSpeeds; ++i) {
        if (Label0(i)) Label0(i)->hide();
        Label1(i)->hide();
    }
    Label105(4)->setText(QStringLiteral("(") + LblLengthFt(c.settings).trimmed() + QStringLiteral(")"));
    if (c.SuppressEvents) return;
    endRedisplay(1);
}

void frmCSF::inputChanged(int index, const QString&, double) {
    ResetCopyMark();
    ApplyInput(index);
}

void frmCSF::prompt(int entry) {
    Label106(0)->setText(QStringLiteral("Enter                   and Press ACCEPT ENTRY"));
    Label106(1)->setText(QStringLiteral("Entry ") + QString::number(entry));
}

void frmCSF::ApplyInput(int index) {
    const Settings& s = ctx().settings;
    const QString caption = Label(index) ? Label(index)->caption() : QString();
    if (index == 1) {
        if (caption == u"0") {
            prompt(1);
            Label(2)->setCaption(QString());
            speeds = {};
            Label_Click(1);
            return;
        }
        const std::optional<int> n = SpeedCountFrom(Val(caption));
        if (caption.isEmpty() || !n) {
            Command_Click(2);
            return;
        }
        speeds.SpeedCount = *n;
        for (int i = 0; i <= *n; ++i) {
            if (Label0(i)) Label0(i)->show();
            Label1(i)->show();
            Label1(i)->clear();
        }
        return;
    }
    if (index == 2) {
        if (caption == u"0" && speeds.AcceptedCount < speeds.SpeedCount) {
            Frame(2)->show();
            OptionCopy->hide();
        }
        return;
    }
    if (index == 3) DragFactor = Val(caption);
    if (index == 4) {
        double d = Val(caption);
        InLengthFt(d, s);
        Distance = d;
    }
    if (index == 3 || index == 4) {
        // A factor or distance of 0 or less gives no minimum speed, never an older one.
        const std::optional<double> v = csf::MinimumSpeed(DragFactor, Distance, s.Gravity);
        if (!v) {
            Label2(0)->clear();
            MinimumSpeed = 0;
            return;
        }
        const Shown shown = FmtSpeedPrimary(*v, s);
        Label2(0)->setText(shown.text);
        MinimumSpeed = shown.value;
    }
}

void frmCSF::Command_Click(int index) {
    Settings& s = ctx().settings;
    switch (index) {
        case 1: {
            const double v = Val(Label(2)->caption());
            if (!speeds.accept(v)) break;  // no speed, or all N speeds are in
            Label1(speeds.AcceptedCount)->setText(stat::OrdinaryNumberText(v));
            if (speeds.complete()) {
                double S = speeds.combined();
                Label1(0)->setText(FormatDecimals(S, s));
            } else {
                prompt(speeds.AcceptedCount + 1);
                Label_Click(2);
            }
            break;
        }
        case 2:
            speeds = {};
            Label(1)->setCaption(QString());
            Label(2)->setCaption(QString());
            Label106(1)->setText(QStringLiteral("Entry 1"));
            refresh();
            break;
        case 3:
        case 4:
            Label(2)->setCaption(index == 3 ? stat::OrdinaryNumberText(MinimumSpeed) : QString());
            Frame(2)->hide();
            OptionCopy->show();
            Label_Click(2);
            break;
        default:
            break;
    }
}

std::vector<FormView> frmCSF::layoutViews() {
    const auto speedsIn = [this] {
        Command_Click(2);
        enterInput(1, QStringLiteral("15"));
        for (int k = 1; k <= 15; ++k) {
            enterInput(2, QString::number(10 * k));
            Command_Click(1);
        }
    };
    return {
        {QStringLiteral("inputs"), [this] { Command_Click(2); }},
        {QStringLiteral("fifteen speeds"), speedsIn},
        {QStringLiteral("minimum speed"),
         [this] {
             Command_Click(2);
             enterInput(1, QStringLiteral("3"));
             enterInput(2, QStringLiteral("0"));
             enterInput(3, QStringLiteral(".7"));
             enterInput(4, QStringLiteral("50"));
         }},
    };
}

}  // namespace molvane::csf
