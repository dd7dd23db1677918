/*
 * Supplies the help entries of the menu bar as lists of HelpItem records and turns them into menu
 * actions. addHelpItem gives a record its action, and a click sends it to RunHelpItem, which picks
 * the launcher by the record's action kind. The upgrade entry takes another path, because it has
 * to end the program and needs the exit function from the hooks. The menu builders also place two
 * entries through AddCatalogAction, under the same menu names that RegisterHelpWindows gives the
 * registered windows. The handlers keep no state here, so what a click needs is copied into its
 * lambda when the menu is built.
 */
#include "shell/help_menus.h"

#include <QtCore/QUrl>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>

#include "core/helper_programs.h"
#include "core/module_registry.h"
#include "core/prompter.h"
#include "platform/help.h"
#include "platform/report_forms.h"
#include "shell/fkeys_window.h"
#include "shell/link_board.h"
#include "shell/module_menu.h"
#include "shell/open_router.h"

namespace molvane {

QString MakerDomain() {
    QString host = MakerHost();
    if (host.startsWith(QLatin1String("www."))) host.remove(0, 4);
    return host;
}

QString MakerSupportAddress() { return QStringLiteral("support@") + MakerDomain(); }

void OpenWebPage(const QString& url) { OpenUrl(url); }

void OpenHelpDocument(const QString& name) { OpenHelpPdf(name); }

namespace {

// The caption is a QString while the other two are plain literals, because some captions are put
// together at run time from the maker's host.
HelpItem doc(const char* menu, const QString& caption, const char* name) {
    return {QString::fromLatin1(menu), caption, HelpAction::Document, QString::fromLatin1(name)};
}
HelpItem web(const char* menu, const QString& caption, const QString& url) {
    return {QString::fromLatin1(menu), caption, HelpAction::WebPage, url};
}
// The target stays empty: RunHelpItem does not read it for this action.
HelpItem none(const char* menu, const QString& caption) {
    return {QString::fromLatin1(menu), caption, HelpAction::Nothing, QString()};
}

QString inParens(const QString& s) { return QStringLiteral("(") + s + QStringLiteral(")"); }

// The handler holds its own copy of the item, since callers pass elements of a temporary list that
// is gone long before the first click. The menu is the connection's context, so the connection
// ends with it.
QAction* addHelpItem(QMenu* menu, const HelpItem& item) {
    QAction* a = menu->addAction(item.caption);
    a->setObjectName(item.menuName);
    QObject::connect(a, &QAction::triggered, menu, [item] { RunHelpItem(item); });
    return a;
}

}  // namespace

// The order here is the order in the menu, F1 to F10. The F6 and F7 entries only tell the user
// about an equivalent key; clicking them does nothing.
std::vector<HelpItem> DocumentationItems() {
    const QString host = inParens(MakerHost());
    return {
        doc("ManOverView", QStringLiteral("[F1] key Program Overview or Help"), "MOMNL.pdf"),
        doc("MnuFDOView", QStringLiteral("[F2] key Finite Difference Analysis Overview"), "MOFDA.pdf"),
        doc("MnuAOView", QStringLiteral("[F3] key Animation Overview"), "MOAME.pdf"),
        doc("MnuMOView", QStringLiteral("[F4] key Module Overview"), "Inside_Molvanemenu.pdf"),
        web("mnuInsideMO", QStringLiteral("[F5] key Inside Molvane ") + host,
            MakerPage(QStringLiteral("Inside_Molvane.htm"))),
        none("ManOverViewAlt", QStringLiteral("[F6] key Same as [F1] Key")),
        none("mnuManWWW", QStringLiteral("[F7] key Same as [F1] key ") + host),
        doc("IRPDF", QStringLiteral("[F8] key Inside Molvane (PDF)"), "Inside_Molvane.pdf"),
        doc("SGPDF", QStringLiteral("[F9] key Molvane Startup Guide (PDF)"), "MolvaneStartupGuide.pdf"),
        web("VersionCheck", QStringLiteral("[F10] key Molvane Version Check  ") + host,
            MakerPage(QStringLiteral("Version.html"))),
    };
}

// "&&" is needed where one ampersand should show, because Qt takes a single "&" as the mark of a
// shortcut letter. The glossary caption takes its host from the address constant, giving "Glossary
// - (en.wikipedia.org)", so the caption follows when the address is changed.
std::vector<HelpItem> ToolsDocumentItems() {
    return {
        doc("mnuReconContract", QStringLiteral("Contract (Recon-Attorney)"), "contract.pdf"),
        doc("mnuDefaults", QStringLiteral("Defaults && Rules of Thumb"), "dvrot.pdf"),
        doc("mnuFormulae", QStringLiteral("Formulae"), "formulae.pdf"),
        web("Glossary", QStringLiteral("Glossary - ") + inParens(QUrl(QString::fromLatin1(address::Glossary)).host()),
            QString::fromLatin1(address::Glossary)),
        doc("mnuHazMat", QStringLiteral("Hazmat Data"), "HazMat.pdf"),
        web("mnuRail", QStringLiteral("Railroad Information - ") + inParens(MakerHost()),
            MakerPage(QStringLiteral("raildata.html"))),
        web("mnuRPRR", QStringLiteral("Request for Production (RR)"), MakerPage(QStringLiteral("rprr.html"))),
    };
}

// The link board uses the same four address constants, so changing one moves both the menu item
// and the board's button.
std::vector<HelpItem> VehiclesWebItems() {
    return {
        web("mnuFMVSS", QStringLiteral("Federal Motor Vehicle Safety Standards (571)"),
            QString::fromLatin1(address::Fmvss)),
        web("mnuFMCSS", QStringLiteral("Federal Motor Carrier Safety Regulations (390)"),
            QString::fromLatin1(address::Fmcsr)),
        web("mnuNHTSActd", QStringLiteral("NHTSA Crash Test Database (Internet)"),
            QString::fromLatin1(address::NhtsaCrashTests)),
        web("mnuVRCLnhtsa", QStringLiteral("NHTSA Recall Database (Internet)"),
            QString::fromLatin1(address::NhtsaRecalls)),
    };
}

// In the two Special items the target is a keyword and not an address. BuildInternetMenu
// recognises the upgrade by the menu name "mnuUPGmoup"; if the name changed here alone, the item
// would go through addHelpItem and its click would do nothing.
std::vector<HelpItem> MolvaneLinkItems() {
    return {
        web("mnuInternetMO", QStringLiteral("Molvane Website ") + inParens(MakerDomain()), MakerPage(QString())),
        {QStringLiteral("mnuUPGmoup"), QStringLiteral("Molvane Upgrade (Download)"), HelpAction::Special,
         QStringLiteral("upgrade")},
        web("mnuArticles", QStringLiteral("Online Articles"), MakerPage(QStringLiteral("articles.html"))),
        {QStringLiteral("mnuEmail"), QStringLiteral("Email Molvane"), HelpAction::Special, QStringLiteral("email")},
    };
}

void RunHelpItem(const HelpItem& item) {
    switch (item.action) {
        case HelpAction::Document:
            OpenHelpDocument(item.target);
            break;
        case HelpAction::WebPage:
            OpenWebPage(item.target);
            break;
        // Such items stay enabled in the menu, so their clicks do arrive here.
        case HelpAction::Nothing:
            break;
        case HelpAction::Special:
            // The keyword must match the target set in MolvaneLinkItems exactly.
            if (item.target == QLatin1String("email")) mnuEmail_Click();
            break;  // the upgrade needs the exit: the menu builder wires it
    }
}

void F1Help_Click(const HelpTopic& help) { OpenHelpPdf(help.pdf); }

// The anchor is appended as it stands, so it must bring its own "#", as in "#Module3". An empty
// anchor leaves the page's address unchanged.
void IRManual_Click(const HelpTopic& help) {
    OpenWebPage(MakerPage(QStringLiteral("Inside_Molvane.htm")) + help.anchor);
}

void mnuGoogle_Click() { OpenWebPage(QString::fromLatin1(address::Google)); }

void mnuEmail_Click() {
    SendEmail(MakerSupportAddress(), QStringLiteral("Message for Molvane LLC"),
              QStringLiteral("Please enter message: "));
}

// The order matters: the notice comes before the browser opens, and the page is requested before
// the exit begins. Without a prompter the notice is skipped and the rest still runs; with an empty
// endProgram the page opens and the program keeps running.
void UpgradeDownload(const std::function<void()>& endProgram) {
    if (currentPrompter()) {
        MessageRequest box;
        box.title = programTitle() + QStringLiteral(" Upgrade");
        box.text = QStringLiteral(
            "The upgrade's download page opens in your browser. Install the upgrade once "
            "this program has ended.");
        box.icon = MsgIcon::Information;
        currentPrompter()->message(box);
    }
    OpenWebPage(MakerPage(QStringLiteral("download.html")));
    if (endProgram) endProgram();
}

// Builds the menu from top to bottom: the list of all files, the F-key documents, the coordinate
// systems and last the report printing window. The order of the calls is the order on screen.
QMenu* BuildDocumentationMenu(QMenuBar* bar, ModuleOpening& op, const HelpMenuHooks& hooks) {
    QMenu* menu = bar->addMenu(QStringLiteral("Documentation"));
    menu->setObjectName(QStringLiteral("mnuManual"));
    QAction* all = menu->addAction(QStringLiteral("[All][F1] Key (Help).PDF Files"));
    all->setObjectName(QStringLiteral("mnuAllFiles"));
    QObject::connect(all, &QAction::triggered, menu, [] { mnuAllFiles_Click(); });
    menu->addSeparator();
    for (const HelpItem& item : DocumentationItems()) addHelpItem(menu, item);
    menu->addSeparator();
    QAction* cc = menu->addAction(QStringLiteral("About Coordinate Systems"));
    cc->setObjectName(QStringLiteral("mnuHelpAboutCC"));
    // Copied because `hooks` is only a reference for the time of this call, while the click comes
    // later. An unset hook makes the click do nothing.
    auto showCc = hooks.showCoordinateSystems;
    QObject::connect(cc, &QAction::triggered, menu, [showCc] {
        if (showCc) showCc();
    });
    // "mnuPRG" is the menu name under which RegisterHelpWindows registers the report window; the
    // two must stay equal.
    AddCatalogAction(menu, nullptr, QStringLiteral("mnuPRG"), op);
    return menu;
}

// Puts the catalog's link board first and the maker's own links in a submenu below it. "mnuILinks"
// must equal the menu name of the "ILink" registration.
QMenu* BuildInternetMenu(QMenuBar* bar, ModuleOpening& op, const HelpMenuHooks& hooks) {
    QMenu* menu = bar->addMenu(QStringLiteral("Internet"));
    menu->setObjectName(QStringLiteral("mnuInternet"));
    AddCatalogAction(menu, nullptr, QStringLiteral("mnuILinks"), op);
    menu->addSeparator();
    QMenu* sub = menu->addMenu(QStringLiteral("Molvane Internet Links"));
    sub->setObjectName(QStringLiteral("mnuMOIL"));
    // A submenu is both a QMenu and the QAction that shows it in its parent. Both get the name, so
    // a search among menus and a search among actions both find it.
    sub->menuAction()->setObjectName(QStringLiteral("mnuMOIL"));
    auto endProgram = hooks.endProgram;
    for (const HelpItem& item : MolvaneLinkItems()) {
        // Wired here and not through addHelpItem, because RunHelpItem has no exit function to pass
        // on.
        if (item.menuName == QLatin1String("mnuUPGmoup")) {
            QAction* a = sub->addAction(item.caption);
            a->setObjectName(item.menuName);
            QObject::connect(a, &QAction::triggered, sub, [endProgram] { UpgradeDownload(endProgram); });
        } else {
            addHelpItem(sub, item);
        }
    }
    return menu;
}

// Appends to a menu that the caller has already made, so the items land below whatever it holds by
// then.
void AddToolsDocumentItems(QMenu* tools) {
    for (const HelpItem& item : ToolsDocumentItems()) addHelpItem(tools, item);
}

void AddVehiclesWebItems(QMenu* vehicles) {
    for (const HelpItem& item : VehiclesWebItems()) addHelpItem(vehicles, item);
}

// This is an action on the bar itself with no menu under it, so one click opens the page.
void AddGoogleItem(QMenuBar* bar) {
    QAction* a = bar->addAction(QStringLiteral("Google"));
    a->setObjectName(QStringLiteral("mnuGoogle"));
    QObject::connect(a, &QAction::triggered, bar, [] { mnuGoogle_Click(); });
}

// Both actions share one wrapper around the question. If no function was given, it answers with an
// empty HelpTopic: the manual then opens without an anchor, and Help (F1) passes on an empty
// document name.
void AddHelpBarItems(QMenuBar* bar, std::function<HelpTopic()> helpInForce) {
    // Asked at the click: the window in force then, not when the bar was built.
    auto inForce = [helpInForce = std::move(helpInForce)] { return helpInForce ? helpInForce() : HelpTopic{}; };
    QAction* f1 = bar->addAction(QStringLiteral("Help (F1)"));
    f1->setObjectName(QStringLiteral("F1Help"));
    QObject::connect(f1, &QAction::triggered, bar, [inForce] { F1Help_Click(inForce()); });
    QAction* manual = bar->addAction(QStringLiteral("Manual/Tutorial (F5)"));
    manual->setObjectName(QStringLiteral("IRManual"));
    QObject::connect(manual, &QAction::triggered, bar, [inForce] { IRManual_Click(inForce()); });
}

// Describes three windows to the registry, each with a tag, a title, a form name and a way to
// create it. Where `menu` is set, it holds the item's name, its caption and the name of the menu
// it belongs to; "mnuInternet" and "mnuManual" are the object names the two builders set. The
// F-keys window leaves `menu` at its default.
void RegisterHelpWindows(ModuleRegistry& registry) {
    ModuleInfo fkeys;
    fkeys.tag = QStringLiteral("FKeys");
    fkeys.title = QStringLiteral("FKeys");
    fkeys.formName = QStringLiteral("frmF1");
    fkeys.create = &NewModuleWindow<frmF1>;
    registry.add(std::move(fkeys));

    ModuleInfo links;
    links.tag = QStringLiteral("ILink");
    links.title = QStringLiteral("Internet Links");
    links.formName = QStringLiteral("frmILink");
    links.menu = {QStringLiteral("mnuILinks"), QStringLiteral("Useful (AR) Internet Links"),
                  QStringLiteral("mnuInternet")};
    links.create = &NewModuleWindow<frmILink>;
    registry.add(std::move(links));

    ModuleInfo reports;
    reports.tag = QStringLiteral("Reports");
    reports.title = QStringLiteral("Printing Reports & Graphics");
    reports.formName = QStringLiteral("frmReports");
    reports.menu = {QStringLiteral("mnuPRG"), QStringLiteral("Printing Reports & Graphics"),
                    QStringLiteral("mnuManual")};
    // This window gets its own creator instead of NewModuleWindow. It is shown without blocking,
    // so the other windows stay usable, and it deletes itself when closed; the returned pointer is
    // therefore valid only until then, and whoever keeps it must notice the deletion.
    reports.create = [](const CaseOpening&) -> QObject* {
        auto* w = new frmReports;
        // Nothing else owns the window: closing it (its Exit) ends it.
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->setModal(false);
        w->show();
        return w;
    };
    registry.add(std::move(reports));
}

}  // namespace molvane
