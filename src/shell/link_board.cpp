/*
 * Builds a board of link buttons from two tables and opens the page that belongs to the button
 * clicked. LinkButtons holds captions and addresses, LinkGroups says which button stands under
 * which heading, and the index joins the two. The control array passes a click on as that index,
 * and Command1_Click looks the address up again in the table. Index 65 is the exception: Form_Load
 * looks for an installed map program and sets the button's text, and the click then either starts
 * the program or opens its download page.
 */
#include "shell/link_board.h"

#include <QtCore/QStandardPaths>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QVBoxLayout>

#include "core/file_lookup.h"
#include "core/helper_programs.h"
#include "core/launcher.h"
#include "shell/help_menus.h"
#include "shell/outside_programs.h"

namespace molvane {

namespace {
QString s(const char* url) { return QString::fromLatin1(url); }
}  // namespace

// The index is a button's identity, used by LinkGroups, the object names and the click handler, so
// an entry can move within the list but must keep its number. Captions are bare pointers that
// LinkButton does not own, so they must point to text that lasts as long as the program, as
// literals do. Index 65 has no address because its click never gets as far as the address lookup.
std::vector<LinkButton> LinkButtons() {
    // Shared by the two physics courses, 41 and 42, which open the same page.
    const QString physics = s("https://www.physicsclassroom.com/");
    return {
        {0, "Click here to Email your suggestion for additional links", MakerPage(QStringLiteral("email.html"))},
        {1, "AASHTO", s("https://www.transportation.org/")},
        {2, "Code of Federal Regulations", s("https://www.ecfr.gov/")},
        {3, "FMVSA Information Systems", s(address::Fmvss)},
        {4, "Federal Motor Carrier Safety Regulations", s(address::Fmcsr)},
        {5, "Department of Transportation", s("https://www.transportation.gov/")},
        {6, "Federal Highway Administration", s("https://highways.dot.gov/")},
        {7, "Federal Railroad Administration", s("https://railroads.dot.gov/")},
        {8, "Office of Safety Analysis", s("https://safetydata.fra.dot.gov/OfficeofSafety/")},
        {9, "National Climatic Data Center (Weather)", s("https://www.ncei.noaa.gov/")},
        {10, "National Crash Analysis Center", s("https://www.ccsa.gmu.edu/")},
        {11, "NHTSA", s("https://www.nhtsa.gov/")},
        {12, "Crash Test Database", s(address::NhtsaCrashTests)},
        {13, "Recall Database", s(address::NhtsaRecalls)},
        {14, "Research and Development", s("https://www.nhtsa.gov/research")},
        {15, "National Transportation Safety Board", s("https://www.ntsb.gov/")},
        {16, "National Technical Information Service", s("https://www.ntis.gov/")},
        {17, "Uniform Traffic Control Devices - Manual", s("https://mutcd.fhwa.dot.gov/")},
        {18, "U.S. Naval Observatory", s("https://www.usno.navy.mil/")},
        {19, "Sun and Moon Data", s("https://aa.usno.navy.mil/data/RS_OneDay")},
        {20, "NASA", s("https://www.nasa.gov/")},
        {21, VehicleDataVendorName, s("https://www.zezovadur.example/")},
        {22, "ARC Network", s("https://www.accidentreconstruction.com/")},
        {23, "Compu-Weather", s("https://www.compuweather.com/")},
        {24, "Neptune Engineering", s("https://www.neptuneeng.com/")},
        {25, "Society of Automotive Engineers", s("https://www.sae.org/")},
        {26, "Helm Repair and Service Manuals", s("https://www.helminc.com/")},
        {27, "truckpaper.com (Trucks)", s("https://www.truckpaper.com/")},
        {28, "Jake Brakes (Trucks)", s("https://www.jacobsvehiclesystems.com/")},
        {29, "Harris Technical - EDR Laws && Case Law", s("https://www.harristechnical.com/")},
        {30, "USGS (Terraserver) Earth Photos", s("https://earthexplorer.usgs.gov/")},
        {31, "Analysis && Information Online", s("https://ai.fmcsa.dot.gov/")},
        {32, "Motorcycle Specifications", s("https://www.motorcyclespecs.co.za/")},
        {33, "McKinzie && Associates (Trucks)", s("https://www.mckinzieandassociates.com/")},
        {34, "Weather Data (Aviation - NOAA)", s("https://aviationweather.gov/")},
        {35, "Federal Motor Vehicle Safety Admin.", s("https://www.fmcsa.dot.gov/")},
        {36, "Municipal Codes and Ordinances", s("https://library.municode.com/")},
        {37, "Yahoo Autos", s("https://autos.yahoo.com/")},
        {38, "Various Units to Metric Calculator", s("https://www.unitconverters.net/")},
        {39, "Technical Services - Forensic Eng.", s("https://www.nafe.org/")},
        {40, "European Laws", s("https://eur-lex.europa.eu/")},
        {41, "Physics Course (1301)", physics},
        {42, "Physics Course (1501)", physics},
        {43, "Traffic Laws (Washburn University)", s("https://www.washburnlaw.edu/")},
        {44, "Intl. Classification for Standards (ICS)",
         s("https://www.iso.org/standards-catalogue/browse-by-ics.html")},
        {45, "Thomas Register (Products + Services)", s("https://www.thomasnet.com/")},
        {46, "Free Nuance PDF Reader (Download)", s("https://www.nuance.com/")},
        {47, "Technical Service Bulletins", s(address::NhtsaRecalls)},
        {48, "space.com", s("https://www.space.com/")},
        {49, "Miscellaneous Calculators ", s("https://www.calculator.net/")},
        {50, "Transportation Research Institute (UMTRI)", s("https://www.umtri.umich.edu/")},
        {51, "Transport Canada (Regulations)", s("https://tc.canada.ca/en/corporate-services/acts-regulations")},
        {52, "Canadian Safety Standards", s("https://tc.canada.ca/en/road-transportation/motor-vehicle-safety")},
        {53, "CRC Press", s("https://www.routledge.com/")},
        {54, "Recalls/Class Action Suits", s("https://www.classaction.org/")},
        {55, "Lawyers && Judges Publishing", s("https://www.lawyersandjudges.com/")},
        {56, "Weather Underground", s("https://www.wunderground.com/")},
        {57, "Insurance Institute for Highway Safety", s("https://www.iihs.org/")},
        {58, "A.C.T.A.R.", s("https://actar.org/")},
        {59, "Crash Forms and Overlays", s("https://www.crashforms.example/")},
        {60, "Ford - Maintenance - Manuals - Vin", s("https://www.motorcraftservice.com/")},
        {61, "HyperPhysics && HyperMath", s("http://hyperphysics.phy-astr.gsu.edu/hbase/hframe.html")},
        {62, "Australian Vehicle Specs", s("https://www.redbook.com.au/")},
        {63, "weather.gov", s("https://www.weather.gov/")},
        {64, "Bulk Material Data", s("https://www.engineeringtoolbox.com/")},
        {65, "Download Google Earth", QString()},
        {66, "National Archives && Records Administration (CFR)", s("https://www.archives.gov/federal-register/cfr")},
    };
}

// The order of the groups and of the numbers inside them is the order on screen. At present each
// index from 0 to 66 stands in exactly one group. A new button needs an entry here too, or it gets
// no place on the board; an index listed twice would be added twice to the control array under one
// number.
std::vector<LinkGroup> LinkGroups() {
    return {
        {"Government Sites", {1, 2, 3, 4, 5, 6, 7, 8, 11, 12, 13, 14, 15, 16, 17, 20, 35, 50, 51, 52, 66}},
        {"Commercial Sites", {21, 22, 24, 25, 26, 27, 28, 32, 33, 45, 46, 47, 57, 58, 60, 62}},
        {"Miscellaneous Sites", {0, 10, 30, 31, 37, 38, 39, 44, 49, 59, 64, 65}},
        {"Weather and Astronomical Sites", {9, 18, 19, 23, 34, 48, 56, 63}},
        {"Physics", {41, 42, 61}},
        {"Legal", {29, 36, 40, 43, 53, 54, 55}},
    };
}

// Tries the two names on PATH, the "pro" one first, and then the fixed install path. A file of
// length zero does not count as installed.
QString FindMapProgram() {
    for (const char* name : {"google-earth-pro", "google-earth"}) {
        const QString found = QStandardPaths::findExecutable(QString::fromLatin1(name));
        // findExecutable gives a full path, or an empty string when nothing is found. An empty
        // file under the first name is passed over and the search goes on with the second.
        if (!found.isEmpty() && FileLengthOf(found) > 0) return found;
    }
    const QString usual = QStringLiteral("/opt/google/earth/pro/google-earth-pro");
    return FileLengthOf(usual) > 0 ? usual : QString();
}

frmILink::frmILink(QWidget* parent) : Form(parent) {
    setObjectName(QStringLiteral("frmILink"));
    setCaption(QStringLiteral("Internet Links"));
    // The main window copies these two when this window is activated and uses them for "Help (F1)"
    // and "Manual/Tutorial (F5)", so they are set here, before any activation.
    HelpPdf = QStringLiteral("momnl.pdf");
    HelpAnchor = QStringLiteral("#Introduction");

    // Turns the list into a lookup by index for the loops below. Should an index appear twice in
    // the list, emplace keeps the first entry.
    std::map<int, LinkButton> byIndex;
    for (const LinkButton& b : LinkButtons()) byIndex.emplace(b.index, b);

    // On the window's page: it opens at the size its groups need, up to the document
    // area, and scrolls only where that is not enough.
    QWidget* inner = page();
    auto* column = new QVBoxLayout(inner);
    for (const LinkGroup& g : LinkGroups()) {
        auto* box = new QGroupBox(QString::fromLatin1(g.caption), inner);
        auto* grid = new QGridLayout(box);
        // Counts the buttons actually placed, not the steps of the loop, so a skipped index leaves
        // no hole in the grid.
        int at = 0;
        for (int i : g.buttons) {
            auto it = byIndex.find(i);
            // A number in a group without an entry in LinkButtons is left out, and the rest of the
            // group is still built.
            if (it == byIndex.end()) continue;
            auto* button = new QPushButton(QString::fromLatin1(it->second.caption), box);
            button->setObjectName(QStringLiteral("Command1_%1").arg(i));
            // Filed under the table's index and not under its place in the grid; that index is
            // what the click handler receives.
            Command1.add(i, button);
            // Three to a row: the sixth button has at = 5 and goes to row 1, column 2, both
            // counted from 0. The 21 government buttons fill seven rows.
            grid->addWidget(button, at / 3, at % 3);
            ++at;
        }
        column->addWidget(box);
    }
    // Takes up spare height at the bottom, so the groups stay together at the top instead of being
    // spread out.
    column->addStretch(1);
    // One handler serves the whole array.
    Command1.onClick([this](int i) { Command1_Click(i); });
}

// Looks for the map program once per load and keeps the path, so a program installed while the
// board is open is noticed at the next load. The button's text also serves as a state:
// Command1_Click compares it with "Google Earth", so both places must use the same wording.
void frmILink::Form_Load() {
    mapProgram_ = FindMapProgram();
    if (QPushButton* b = Command1(kMapButton)) {
        b->setText(mapProgram_.isEmpty() ? QStringLiteral("Download Google Earth") : QStringLiteral("Google Earth"));
    }
}

// Inside the document area the form sits in a QMdiSubWindow, and the stacking order among windows
// belongs to that frame. Raising the form alone would not bring the frame forward; only without
// such a frame does the form raise itself.
void frmILink::Form_Resize() {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        sub->raise();
    } else {
        raise();
    }
}

void frmILink::Command1_Click(int index) {
    // Handled before the table search, because this button's table entry has an empty address.
    if (index == kMapButton) {
        QPushButton* b = Command1(kMapButton);
        // The program starts only when the button says so and a path was found at load. Otherwise,
        // also when the button is missing, the download page opens.
        if (b && b->text() == QLatin1String("Google Earth") && !mapProgram_.isEmpty()) {
            // Removed since the load: the window stays as it was.
            if (currentLauncher()) currentLauncher()->startDetached(mapProgram_, {}, QString());
        } else {
            OpenWebPage(QString::fromLatin1(kMapDownloadUrl));
        }
        // Leaves in either case, so a start that did not happen does not go on to the search
        // below.
        return;
    }
    // Searches by index and not by position, so the handler does not depend on the order of the
    // table.
    for (const LinkButton& b : LinkButtons()) {
        if (b.index == index) {
            OpenWebPage(b.url);
            return;
        }
    }
}

}  // namespace molvane

#include "moc_link_board.cpp"
