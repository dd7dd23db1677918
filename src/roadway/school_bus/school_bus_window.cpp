#include "roadway/school_bus/school_bus_window.h"

#include <QtCore/QDateTime>
#include <QtCore/QEvent>
#include <QtGui/QFontMetrics>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>

#include "core/clock.h"
#include "core/current_settings.h"
#include "core/graph_scheme.h"
#include "core/graphics_palette.h"
#include "core/module_registry.h"
#include "core/prompter.h"
#include "core/run_constants.h"
#include "core/session_flags.h"
#include "core/units.h"
#include "forms/form_builder.h"
#include "forms/kept_room.h"
#include "forms/label_grid.h"
#include "forms/module_window.h"
#include "forms/number_pad.h"
#include "forms/picture_box.h"
#include "platform/help.h"
#include "roadway/school_bus/school_bus_drawing.h"

namespace molvane::sbs {

namespace {

enum PageIndex { DiagramPage = 0, TablePage = 1 };

const QString DarkBlue = QStringLiteral("color: rgb(0, 0, 192)");

void Tint(QPushButton* b, int r, int g, int bl) {
    b->setStyleSheet(QStringLiteral("background-color: rgb(%1, %2, %3); font-weight: bold").arg(r).arg(g).arg(bl));
}

// A result button keeps the room it opened with, that of the widest caption the
// configured units and decimal places give a result of a case: a shorter caption moves
// nothing, and a longer one (a result of many digits) ends in an ellipsis, whole in the
// button's hint above what the button stands for, so it grows no window.
void KeepResultCaptionRoom(QPushButton* b, const QString& widest) {
    b->setText(widest);
    b->setMinimumWidth(std::max(b->minimumWidth(), b->sizeHint().width()));
}

void SetResultCaption(QPushButton* b, const QString& caption, const QString& tip) {
    b->setText(caption);
    b->setToolTip(tip);
    const int room = b->minimumWidth();
    if (b->sizeHint().width() <= room) return;
    const QFontMetrics fm(b->font());
    const int frame = b->sizeHint().width() - fm.horizontalAdvance(caption);
    b->setText(fm.elidedText(caption, Qt::ElideRight, std::max(0, room - frame)));
    b->setToolTip(caption + QLatin1Char('\n') + tip);
}

}  // namespace

frmSchoolBus::frmSchoolBus(QWidget* parent) : Form(parent) {
    setCaption(QStringLiteral("School Bus Stop"));
    ApplyModuleInfo(*this, moduleInfo());
    actions_ = {[this] { ComputeAndDrawDistances(); }, [this] { ComputeAndDrawDistances(); }};
    build();
}

frmSchoolBus::~frmSchoolBus() = default;

void frmSchoolBus::build() {
    auto* column = new QVBoxLayout(page());
    column->setSizeConstraint(QLayout::SetNoConstraint);
    // The diagram and the table page share the room above the panels.
    Pages = new QStackedWidget(this);
    Picture1 = new PictureBox(Pages);
    // 11745 x 6075 twips wide and a little lower, so the panels below fit a laptop screen.
    Picture1->setMinimumSize(783, 360);
    Pages->addWidget(Picture1);
    ConnectPictureActions(*Picture1, *this, actions_);
    Picture1->installEventFilter(this);

    auto* table = Frame.add(TableFrame, new QGroupBox(QStringLiteral("School Bus Distance Table"), Pages));
    auto* tl = new QVBoxLayout(table);
    auto* head = new QGridLayout;
    head->addWidget(TDD0.add(UserNameHeading, new QLabel(table)), 0, 0, 1, 2);
    for (int i = SpeedCaptionHeading; i <= FactorHeading; ++i) {
        QLabel* l = TDD0.add(i, new QLabel(table));
        if (i % 2 == 1) l->setStyleSheet(DarkBlue);
        head->addWidget(l, 1, i - 1);
    }
    tl->addLayout(head);
    TableGrid = new LabelGrid(TableRows, 9, table);
    tl->addWidget(TableGrid);
    TableNote = new QLabel(table);
    tl->addWidget(TableNote);
    auto* foot = new QHBoxLayout;
    QPushButton* back = CommandTA.add(ReturnCommand, new QPushButton(QStringLiteral("Return"), table));
    Tint(back, 128, 255, 128);
    foot->addWidget(back);
    foot->addStretch();
    QLabel* date = Label2.add(DateLabel, new QLabel(table));
    date->setStyleSheet(DarkBlue + QStringLiteral("; font-weight: bold"));
    foot->addWidget(date);
    tl->addLayout(foot);
    Pages->addWidget(table);
    column->addWidget(Pages);
    CommandTA.onClick([this](int i) { CommandTA_Click(i); });

    // Below the diagram one row of panels, each as low as its contents: the inputs, the
    // commands in two rows, the result buttons and the number pad's room.
    auto* row = new QHBoxLayout;
    column->addLayout(row);
    GridBuilder in(Frame.add(InputFrame, new QGroupBox(this)));
    const InputRow speed = bindings().addInput(in, {Speed, InputUnit::Speed, &Case.speed}, QString());
    speed.unit->hide();  // the caption names the unit
    Label2.add(1, speed.caption);
    const QString gradeTip = QStringLiteral("Tangent of Angle (See F1 Help File for Curves) in Direction of Travel");
    const InputRow grade = bindings().addInput(in, {Grade, InputUnit::None, &Case.grade},
                                               QStringLiteral("Grade (Direction of Travel):"), gradeTip);
    grade.caption->setToolTip(gradeTip);
    // The grade is a rise over a run: its unit says so, so that 5 is not read as 5 %.
    grade.unit->setText(LblRiseOverRun());
    grade.unit->setToolTip(gradeTip);
    Label2.add(2, grade.caption);
    bindings().nameInput(Speed, QStringLiteral("Roadway Speed"));
    bindings().nameInput(Grade, QStringLiteral("Grade"));
    auto* note = new QLabel(Frame(InputFrame));
    note->setWordWrap(true);
    in.span(note);
    setNoteLine(note);
    in.stretch();
    row->addWidget(Frame(InputFrame), 0, Qt::AlignTop);

    auto* commands = Frame.add(CommandFrame, new QGroupBox(this));
    auto* cg = new QGridLayout(commands);
    const auto command = [&](int index, const char* caption, int r, int c, int red, int green, int blue) {
        auto* b = Command.add(index, new QPushButton(QString::fromLatin1(caption), commands));
        b->setObjectName(QStringLiteral("Command%1").arg(index));
        b->setAutoDefault(false);
        Tint(b, red, green, blue);
        cg->addWidget(b, r, c);
    };
    command(GraphicsCommand, "Graphics", 0, 0, 128, 255, 255);
    command(HelpCommand, "SBS Help File", 0, 1, 128, 128, 255);
    cg->addWidget(checkNP(), 0, 2);
    command(SignsCommand, "SD / SDD / Signs", 1, 0, 128, 255, 128);
    command(TableCommand, "Table", 1, 1, 255, 255, 128);
    command(AashtoCommand, "AASHTO (2001)", 1, 2, 224, 224, 224);
    row->addWidget(commands, 0, Qt::AlignTop);
    // The result buttons follow the commands and keep their room while hidden, so
    // showing them moves nothing; while hidden, their room lies at the row's end
    // rather than between the inputs and the commands.
    auto* results = new QVBoxLayout;
    const char* tips[] = {"Assumption:  Deceleration Rate (unadjusted for Grade) = 11.2  f/s/s",
                          "Assumption:  Deceleration Factor (unadjusted for Grade) = 0.3478  (11.2 / 32.2)",
                          "Time (Braking only)"};
    // The room of each: its caption for a result of a school bus's case (a rate and a
    // time of two digits) in the most decimal places the settings give.
    const char* widest[] = {"Deceleration Rate:  88.8888888888  f/s/s", "Deceleration Factor:  0.8888888888",
                            "Time (Braking):   88.8888888888  seconds"};
    for (int i = 1; i <= 3; ++i) {
        QPushButton* b = Command2.add(i, new QPushButton(this));
        b->setObjectName(QStringLiteral("Command2_%1").arg(i));
        // Measured in the bold font the tint gives it, so the tint comes first.
        Tint(b, 192, 192, 255);
        KeepResultCaptionRoom(b, QString::fromLatin1(widest[i - 1]));
        b->setText(QString());
        b->setToolTip(QString::fromLatin1(tips[i - 1]));
        b->setProperty("resultTip", b->toolTip());
        KeepRoomWhenHidden(b);
        b->hide();
        results->addWidget(b);
    }
    results->addStretch();
    row->addLayout(results);

    KeepRoomWhenHidden(frameNP());
    row->addWidget(frameNP(), 0, Qt::AlignTop);
    row->addStretch();
    Command.onClick([this](int i) { Command_Click(i); });
}

// ---- Re-display and computation --------------------------------------------------------

void frmSchoolBus::Form_Resize() {
    Label2(Speed)->setText(QStringLiteral("Roadway Speed (") + LblSpeedPrimary(currentSettings()).trimmed() +
                           QStringLiteral("):"));
    if (sessionFlags().SuppressEvents) return;
    bindings().showInputsInUnits();
    // The diagram follows the window's size: it is drawn again for the case as it
    // stands (the roads and buses alone until a speed is typed); the table page stays.
    recompute();
    endRedisplay(Speed);
}

SolveStatus frmSchoolBus::solve() {
    Result = ComputeStopDistances(Case, currentSettings());
    bindings().noteFields(Result.notes);
    // The result buttons and the diagram are the window's own: they show no case while
    // an input holds text that is no number.
    Result.status = refuseImpossibleResults(Result.status);
    for (int i = 1; i <= 3; ++i) {
        SetResultCaption(Command2(i), Result.buttons[size_t(i)], Command2(i)->property("resultTip").toString());
        Command2(i)->setVisible(Result.solved());
    }
    drawDiagram();
    return Result.status;
}

void frmSchoolBus::ComputeAndDrawDistances() { recompute(); }

void frmSchoolBus::drawDiagram() {
    if (Pages->currentIndex() != TablePage) showPage(DiagramPage);
    settleLayout();  // the diagram is drawn to the picture's size as laid out now
    paintDiagram();
}

void frmSchoolBus::paintDiagram() {
    Picture1->SetAutoRedraw(true);
    Picture1->Cls();
    ApplyGraphicsScheme(*Picture1, currentSettings(), graphicsPalette().QbColorTable, graphicsPalette().GraphPalette);
    DrawStopDiagram(*Picture1, Result, currentSettings(), graphicsPalette().QbColorTable,
                    graphicsPalette().GraphPalette);
    Picture1->update();
}

bool frmSchoolBus::eventFilter(QObject* watched, QEvent* event) {
    // The diagram follows the picture's size, however the page came to give it.
    if (watched == Picture1 && event->type() == QEvent::Resize) paintDiagram();
    return Form::eventFilter(watched, event);
}

void frmSchoolBus::showPage(int page) {
    Pages->setCurrentIndex(page);
    settleLayout();
}

// ---- Commands ------------------------------------------------------------------------

void frmSchoolBus::Command_Click(int index) {
    switch (index) {
        case GraphicsCommand:
            ComputeAndDrawDistances();
            break;
        case HelpCommand:
            OpenHelpPdf(QStringLiteral("MOSBS2.pdf"));
            break;
        case AashtoCommand:
            OpenUrl(AashtoDocumentUrl());
            break;
        case SignsCommand:
            currentPrompter()->message({QStringLiteral("Available Sight Distance (SD)"), SightDistanceText(),
                                        MsgIcon::Information, MsgButtons::Ok, 0});
            currentPrompter()->message({QStringLiteral("Requirements for Signs (SD <> SSD)"), SignsText(),
                                        MsgIcon::Information, MsgButtons::Ok, 0});
            break;
        case TableCommand:
            ShowDistanceTable();
            break;
        default:
            break;
    }
}

void frmSchoolBus::CommandTA_Click(int index) {
    // Back to the diagram as last drawn, without computing again.
    if (index == ReturnCommand) showPage(DiagramPage);
}

void frmSchoolBus::ShowDistanceTable() {
    // The table is for the road of the last computation, asked for by a typed speed;
    // a grade out of range has no road to show, and says so at the grade.
    if (Case.speed.blank()) {
        currentPrompter()->message({programTitle(), QStringLiteral("Enter Speed"), MsgIcon::Error, MsgButtons::Ok, 0});
        Label_Click(Speed);
        return;
    }
    if (Result.gradeFactor.blank()) {
        Label_Click(Grade);
        return;
    }
    const QDate today = currentClock() ? currentClock()->now().date() : QDate::currentDate();
    Table = BuildDistanceTable(Result.gradeFactor.or0(), Case.speed.or0(), currentSettings(), runConstants().UserName,
                               today.toString(QStringLiteral("MM-dd-yyyy")));
    TDD0(UserNameHeading)->setText(Table.userName);
    TDD0(SpeedCaptionHeading)->setText(QStringLiteral("Target Speed"));
    TDD0(SpeedHeading)->setText(Table.speedText);
    TDD0(RateCaptionHeading)->setText(QStringLiteral("Deceleration Rate"));
    TDD0(RateHeading)->setText(Table.rateText);
    TDD0(FactorCaptionHeading)->setText(QStringLiteral("Deceleration Factor (f)"));
    TDD0(FactorHeading)->setText(Table.factorText);
    Label2(DateLabel)->setText(Table.dateText);
    QStringList heads;
    for (int k = 1; k <= 9; ++k) heads << Table.heads[size_t(k)];
    TableGrid->setHeadings(heads);
    for (int k = 1; k <= 9; ++k) {
        QLabel* h = TableGrid->heading(k - 1);
        h->setToolTip(Table.tips[size_t(k)]);
        h->setStyleSheet(DarkBlue + QStringLiteral("; font-weight: bold"));
    }
    TableGrid->clear();
    TableGrid->setRowCount(TableRows);
    for (size_t r = 0; r < Table.rows.size(); ++r)
        for (int k = 1; k <= 9; ++k) TableGrid->setCell(int(r), k - 1, Table.rows[r][size_t(k)]);
    for (int r = 0; r < TableRows; ++r)
        for (int k : {1, 7, 9})
            if (QLabel* l = TableGrid->label(r, k - 1)) l->setStyleSheet(DarkBlue);
    TableNote->setText(Table.note);
    TableNote->setVisible(!Table.note.isEmpty());
    showPage(TablePage);
}

// ---- Keys, texts, views ---------------------------------------------------------------

bool frmSchoolBus::Form_KeyPress(int ascii) {
    // Esc, Ctrl+Q and Space do nothing while the diagram is on show.
    return Picture1->isVisible() && (ascii == 27 || ascii == 17 || ascii == 32);
}

QString frmSchoolBus::SightDistanceText() {
    const QString p = QStringLiteral("\r\r");
    return QStringLiteral(
               "The available sight distance (SD) is determined by making observations at each site under "
               "study. Assumptions and critera used for this part of the study are as follows:") +
           p + QStringLiteral("1.  The driver's eye height is 3.50 feet.") + p +
           QStringLiteral(
               "2.  The height of the target used at the driveway where passengers are picked up or "
               "discharged is 4.0 feet. This is approximately 1/2 the height of a school bus and would "
               "include the flashing lights and a substantial portion of the bus itself.") +
           p +
           QStringLiteral(
               "3.  The observation point is positioned on the roadway at approximately the same lateral "
               "location as the driver's eye.") +
           p +
           QStringLiteral(
               "The available sight distance (SD) needs to be compared with the needed Stopping Sight "
               "Distance (SSD) to determine if a School Bus Stop Ahead sign is needed.  See 'Sign "
               "Required' for this analysis.") +
           p + QStringLiteral("See F1 key Help file in this module for additional information.") + p +
           QStringLiteral("NOTE:  Speed in f/s or m/s used for prDist and bkDist computations.");
}

QString frmSchoolBus::SignsText() {
    const QString p = QStringLiteral("\r\r");
    return QStringLiteral(
               "When the situation involves approaching the rear of a stopped school bus, 35 feet should "
               "be added for the bus and 25 feet for a clear zone.  The analysis would be as follows:") +
           p + QStringLiteral("*  If SD is greater than SSD + 35 + 25 a School Bus Stop Ahead sign is not justified.") +
           p +
           QStringLiteral(
               "*  If SD is equal to or less than SSD + 35 + 25 a School Bus Stop Ahead sign is justified.") +
           p +
           QStringLiteral(
               "When the situation involves approaching the front of a stopped school bus, 10 feet should "
               "be added for a passenger crosswalk and 25 feet for a clear zone.  The analysis is as "
               "follows:") +
           p + QStringLiteral("*  If SD is greater than SSD + 10 + 25 a School Bus Stop Ahead sign is justified.") + p +
           QStringLiteral(
               "*  If SD is equal to or less than SSD + 10 + 25 a School Bus Stop Ahead sign is not justified.") +
           p +
           QStringLiteral(
               "If a School Bus Stop Ahead sign is justified, it should be installed approximately 500 "
               "feet in advance of the point where one-half of the school bus is visible, i.e., SD + 500 "
               "feet,.  Two signs are required on a divided highway (median and right sholder).");
}

QString frmSchoolBus::AashtoDocumentUrl() {
    return QStringLiteral("https://store.transportation.org/Common/DownloadContentFiles?id=1582");
}

std::vector<FormView> frmSchoolBus::layoutViews() {
    const auto withCase = [this] {
        refresh();
        enterInput(Speed, QStringLiteral("45"));
        enterInput(Grade, QStringLiteral(".05"));
        Label_Click(Speed);
    };
    return {{QStringLiteral("inputs"), [this] { refresh(); }},
            {QStringLiteral("diagram"), withCase},
            {QStringLiteral("distance table"), [this, withCase] { withCase(), Command_Click(TableCommand); }}};
}

ModuleInfo frmSchoolBus::moduleInfo() {
    ModuleInfo m;
    m.tag = QStringLiteral("SBS");
    m.title = QStringLiteral("School Bus Stop");
    m.formName = QStringLiteral("frmSchoolBus");
    m.menu = {QStringLiteral("mnuSBus"), QStringLiteral("School Bus Stop"), QStringLiteral("mnuTEng"),
              QStringLiteral("School Bus Stop (%1)")};
    m.helpPdf = QStringLiteral("mosbs.pdf");
    m.helpAnchor = QStringLiteral("#Module66");
    return m;
}

}  // namespace molvane::sbs

#include "moc_school_bus_window.cpp"
