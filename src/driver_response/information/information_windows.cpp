/*
 * Builds two windows of fixed text, whose figures are literals, and handles the few actions they
 * offer. Both constructors create their widgets under the form's page and finish by handing the
 * form its own module record. On the method page an event filter catches mouse releases anywhere
 * on the checklist and passes them to the handler that hides the window. On the green-signal page
 * one button flips between two frames; a page flag, the frames' visibility and the button's
 * caption describe the same state and have to change together.
 */
#include "driver_response/information/information_windows.h"

#include <QtCore/QEvent>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QVBoxLayout>

#include "core/module_registry.h"
#include "driver_response/common/duver3_form.h"
#include "driver_response/information/method_diagram.h"
#include "forms/module_window.h"

namespace molvane::duver3 {

namespace {

// Makes a label that breaks its text over several lines, which the long paragraphs here need to
// fit the window's width. The parent owns the label; the caller still has to put it into a layout.
QLabel* Wrapped(const QString& text, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setWordWrap(true);
    return l;
}

// The checklist: what the investigator must consider before applying a response time.
constexpr const char* CreedPoints[] = {
    "- Immediate: was there an immediate need to respond?",
    "- Neutralized: was the hazard mentally neutralized by an earlier corrective action?",
    "- Contrast: the contrast with the background, adaptation and glare.",
    "- Anticipation: was there reason to anticipate the hazard in that form?",
    "- Recall: the recall of unprocessed objects says little about the response.",
    "- Context: context and priming; do not assume them.",
    ("- Relative velocity: in following, a stopped vehicle ahead is not detected until its visual angle grows "
     "faster than .003 radians/sec without other cues."),
    "- Eccentric: central vision covers only about 3 degrees, so most hazards are eccentric.",
    "- Expectancy: the lack of expectancy and its effects.",
    "- Driving task: do not compare a stationary stare with a moving driver who must control, navigate and guide.",
};

}  // namespace

// ---- Method page -------------------------------------------------------------------------

frmDuver3::frmDuver3(QWidget* parent) : Form(parent) {
    setCaption(QStringLiteral("Duver3 Information"));
    auto* v = new QVBoxLayout(page());
    Diagram = new MethodDiagram(page());
    v->addWidget(Diagram);
    Picture1 = new QFrame(page());
    Picture1->setObjectName(QStringLiteral("Picture1"));
    // Has the checklist paint its own background instead of letting the page show through.
    Picture1->setAutoFillBackground(true);
    auto* cols = new QGridLayout(Picture1);
    auto* head = new QLabel(QStringLiteral("IN CAR CREED"), Picture1);
    // Works on a copy of the label's font, so the heading scales with the font in use: 10 points
    // become 14. This relies on a font sized in points, since Qt reports -1 for one sized in
    // pixels.
    QFont bold = head->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.4);
    head->setFont(bold);
    cols->addWidget(head, 0, 0, 1, 2);
    cols->addWidget(Wrapped(QStringLiteral("To avoid illusionary causation, the investigator must consider this "
                                           "acronym and, before applying a perception response time, check that the "
                                           "hazard was easily identifiable as an immediate hazard."),
                            Picture1),
                    1, 0, 1, 2);
    // Places the points down the first column and then the second, five to each, below the heading
    // and introduction in rows 0 and 1. Point 7, counted from 0, lands in row 2 + 7 % 5 = 4,
    // column 7 / 5 = 1. An eleventh point would open a third column, which the two-column span of
    // the heading does not cover.
    int n = 0;
    for (const char* point : CreedPoints) {
        cols->addWidget(Wrapped(QString::fromLatin1(point), Picture1), 2 + n % 5, n / 5);
        ++n;
    }
    // Row 7 is the first one below the points, which end in row 6. It takes the spare height, so
    // the text stays together at the top.
    cols->setRowStretch(7, 1);
    // Has to come after the labels are created: the search finds only children that exist now, and
    // one added later would not pass its clicks to the filter.
    for (QWidget* w : Picture1->findChildren<QWidget*>()) w->installEventFilter(this);
    // The search above returns descendants only, so the frame itself, with the gaps between its
    // labels, is added separately.
    Picture1->installEventFilter(this);
    v->addWidget(Picture1, 1);
    ApplyModuleInfo(*this, moduleInfo());
}

// Turns the release of any mouse button on the checklist or on a widget inside it into one call of
// the click handler. Returning true ends the event there, so neither the label nor the frame
// behind it handles it again. Other events, and releases elsewhere, go on to the base class.
bool frmDuver3::eventFilter(QObject* watched, QEvent* e) {
    // The widget test comes before the cast and guards it, as a watched object need not be a
    // widget. Picture1 is assigned before the constructor installs the filter, so it can be used
    // here.
    if (e->type() == QEvent::MouseButtonRelease && watched->isWidgetType() &&
        (watched == Picture1 || Picture1->isAncestorOf(static_cast<QWidget*>(watched)))) {
        Picture1_Click();
        return true;
    }
    return Form::eventFilter(watched, e);
}

void frmDuver3::Picture1_Click() {
    // Hidden, not closed: the menu shows it again as it was.
    hide();
}

// Static, so the record can be had without building the window; the constructor uses the same one,
// which keeps title and help target in a single place.
ModuleInfo frmDuver3::moduleInfo() {
    ModuleInfo m;
    m.tag = QStringLiteral("D3I");
    m.title = QStringLiteral("Duver3 Information");
    m.formName = QStringLiteral("frmDuver3");
    m.menu = {QStringLiteral("mnuD3Choices"), QStringLiteral("Duver3 Information"), QStringLiteral("mnuDR3"),
              QString()};
    m.helpPdf = QStringLiteral("d3mnl.pdf");
    m.helpAnchor = QStringLiteral("#Module60");
    return m;
}

// ---- Green-signal page ---------------------------------------------------------------------

frmGSR::frmGSR(QWidget* parent) : Form(parent) {
    setCaption(QStringLiteral("Green Signal Response"));
    auto* v = new QVBoxLayout(page());
    PageFrame = new QGroupBox(QStringLiteral("Green Signal Response"), page());
    auto* p = new QVBoxLayout(PageFrame);
    auto* head = new QLabel(QStringLiteral("Response Time to Green Traffic Signals and Gaps in Traffic"), PageFrame);
    // This bold copy serves twice: for the heading and, further down, for the 1.3 seconds figure.
    QFont bold = head->font();
    bold.setBold(true);
    head->setFont(bold);
    p->addWidget(head);
    p->addWidget(Wrapped(QStringLiteral("AASHTO's \"A Policy on Geometric Design for Highways and Streets\" referred "
                                        "to the response time to green traffic signals and gaps in traffic as the "
                                        "\"J\" term (and assumes a time of 2.0 seconds for that phase of an "
                                        "intersection crossing)."),
                         PageFrame));
    p->addWidget(Wrapped(QStringLiteral("The average reported by the following studies suggests the average start "
                                        "up time (i.e. - time from signal change to green to first vehicle movement "
                                        "in response) is:"),
                         PageFrame));
    auto* time = new QLabel(QStringLiteral("1.3 seconds"), PageFrame);
    time->setFont(bold);
    p->addWidget(time);
    p->addWidget(new QLabel(QStringLiteral("(SD = 0.6 sec)"), PageFrame));
    p->addWidget(Wrapped(
        QStringLiteral(
            "Plus and minus one standard deviation covers the middle two thirds of drivers. The average plus one "
            "standard deviation lies very near, slightly below, the 85th percentile (slower) responder, and the "
            "average minus one near the 15th percentile (faster) responder. The normal response time plus the "
            "standard deviation is very near AASHTO's J-term, which lies very near the 85th percentile start-up time "
            "of the studies. Most drivers respond near the average; under a uniform distribution the table shows how "
            "start-up times change from faster through median to slower starters."),
        PageFrame));
    auto* table = new QWidget(PageFrame);
    auto* tg = new QGridLayout(table);
    // No gaps between the cells, so the two cells of a row join into one coloured band.
    tg->setSpacing(0);
    // The first three times follow from the mean and deviation given above: 1.3 - 0.6 = 0.7, 1.3,
    // and 1.3 + 0.6 = 1.9 seconds. All are plain text, so a changed mean or deviation has to be
    // carried into these rows by hand.
    const struct {
        const char *left, *right;
        QColor back;
    } rows[] = {{"  16th percentile driver", "  0.7 Seconds", QColor(0xC0, 0xFF, 0xC0)},
                {"  50th percentile driver", "  1.3 Seconds", QColor(0xC0, 0xFF, 0xFF)},
                {"  84th percentile driver", "  1.9 Seconds", QColor(0xC0, 0xC0, 0xFF)},
                {"  AASHTO's 85th percentile driver", "  2.0 Seconds", QColor(0xFF, 0xC0, 0xFF)}};
    int r = 0;
    for (const auto& row : rows) {
        // The column starts again at 0 for each row: the driver goes to column 0 and the time to
        // column 1.
        int c = 0;
        for (const char* text : {row.left, row.right}) {
            auto* cell = new QLabel(QString::fromLatin1(text), table);
            // A label does not normally paint its background; without this the row colour set in
            // the palette would not appear.
            cell->setAutoFillBackground(true);
            QPalette pal = cell->palette();
            pal.setColor(QPalette::Window, row.back);
            // The text colour is fixed along with the background, so a desktop theme with light
            // text cannot make the pale cells hard to read.
            pal.setColor(QPalette::WindowText, Qt::black);
            cell->setPalette(pal);
            tg->addWidget(cell, r, c++);
        }
        ++r;
    }
    p->addWidget(table);
    p->addWidget(Wrapped(QStringLiteral("Table 1. The distribution of startup times (assuming a uniform distribution) "
                                        "for slower, median and faster starting drivers."),
                         PageFrame));
    // Takes up spare height below the table caption, which keeps the paragraphs from spreading
    // apart.
    p->addStretch(1);
    v->addWidget(PageFrame, 1);

    StudiesFrame = new QGroupBox(QStringLiteral("Studies"), page());
    auto* s = new QVBoxLayout(StudiesFrame);
    const char* studies[] = {
        "Zidadi, King, Dorazo, & Vezevud (1995). Intersection design decision/reaction times for older drivers. "
        "(NTIS PB96-139332) Springfield, VA: FHWA.",
        "Vozizo, Zarezo, Vuzozuz, Dozuz & Devaver (2001). Driver characteristics at signal controlled "
        "intersections, (2001-01-0045) Warrendale, PA: SAE.",
        "Rozuda, Zedo, DiDud & Ravirovu (1996). Older driver PRT for intersection sight distance and object "
        "detection. Accident Investigation Quarterly, 9,  20.",
        "Dorazo & Zidadi (1997). Intersection design and decision-reaction time for older drivers, In J. Davovud "
        "(Ed.), Human Performance in Intelligent Transportation Systems, Information Systems, and Highway Design "
        "and Older Drivers, (Transportation Res. Rec. 1573, Pp. 68-71), Washington, D. C.: National Academy Press.",
        "Redovid & Ruzeveve, (1983) An evaluation of driver behavior at signalized intersections (PB83 218560) "
        "Springfield, VA: FHWA.",
        "Vevazi, T. A., Zuziv, S. K., Dedizaze, A. D., & Zoridare, R. (1998). Human factors design issues for crash "
        "avoidance systems.  In Human Factors in Intelligent Transportation Systems. W. A. Vedezuzu and T. A. "
        "Vevazi (Eds.), pp.55-94 (Mahwah, NJ: Erlbaum).",
        "Virevu, A., Rovezi, T., Rividoz, D. C., Rodar, J. K., Dezevozo, S., Vozuzuri, J. & Derored, E. (2007).  "
        "The effects of cellphone and CD use on Novice and Experienced Driver Performance, Insurance Bureau of "
        "Canada"};
    // The strings are read as Latin-1, so a study added with a character outside that set would
    // come out garbled.
    for (const char* study : studies) s->addWidget(Wrapped(QString::fromLatin1(study), StudiesFrame));
    s->addStretch(1);
    v->addWidget(StudiesFrame, 1);
    // Starts hidden to match PageShown, which begins at 1. Both frames sit in the same layout with
    // equal stretch, so the one showing gets the room of the other.
    StudiesFrame->hide();

    auto* bar = new QWidget(page());
    auto* h = new QHBoxLayout(bar);
    // The enum value is the button's index in the array and the number its click reports. The
    // order on the bar comes from the order of adding: Studies stands first although its index is
    // 1.
    h->addWidget(Command1.add(StudiesButton, new QPushButton(QStringLiteral("Studies"), bar)));
    h->addWidget(Command1.add(ResourcesButton, new QPushButton(QStringLiteral("Help/Resources"), bar)));
    h->addStretch(1);
    v->addWidget(bar);
    // Clicks from both buttons arrive at one handler, told apart by index.
    Command1.onClick([this](int i) { Command1_Click(i); });
    ApplyModuleInfo(*this, moduleInfo());
}

// Puts the form back on its main page whatever view was left, setting the flag, both frames and
// the caption so that none of them disagrees with the others.
void frmGSR::Form_Load() {
    PageShown = 1;
    PageFrame->show();
    StudiesFrame->hide();
    Command1(StudiesButton)->setText(QStringLiteral("Studies"));
}

// Opens the resources or swaps the view. The resources branch returns early, so asking for help
// leaves the view as it is.
void frmGSR::Command1_Click(int index) {
    if (index == ResourcesButton) {
        OpenResources();
        return;
    }
    // An index that belongs to neither button must not flip the page.
    if (index != StudiesButton) return;
    // The button always names the other view.
    PageShown = PageShown ? 0 : 1;
    // Both frames are set from the new flag. From the main page the flag goes 1 to 0, the studies
    // appear and the caption becomes "Form"; the next click reverses all three.
    PageFrame->setVisible(PageShown != 0);
    StudiesFrame->setVisible(PageShown == 0);
    Command1(StudiesButton)->setText(PageShown >= 1 ? QStringLiteral("Studies") : QStringLiteral("Form"));
}

// Lists the views in the order they are meant to be visited. The first does nothing and so relies
// on the main page already showing; the second flips the view and reaches the studies only from
// that page. Run twice, it would lead back to the main page.
std::vector<FormView> frmGSR::layoutViews() {
    return {{QStringLiteral("page"), [] {}}, {QStringLiteral("studies"), [this] { Command1_Click(StudiesButton); }}};
}

// Needs no window, like its counterpart above. Both pages fill the same fields, but each has its
// own tag, help document and anchor.
ModuleInfo frmGSR::moduleInfo() {
    ModuleInfo m;
    m.tag = QStringLiteral("GSR");
    m.title = QStringLiteral("Green Signal Response");
    m.formName = QStringLiteral("frmGSR");
    m.menu = {QStringLiteral("mnuGSR"), QStringLiteral("Green Signal Response"), QStringLiteral("mnuTSR"), QString()};
    m.helpPdf = QStringLiteral("d3ysr.pdf");
    m.helpAnchor = QStringLiteral("#Module63");
    return m;
}

}  // namespace molvane::duver3

#include "moc_information_windows.cpp"
