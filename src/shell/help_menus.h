#pragma once
// Help documents, the online manual, outside reference pages and the mail link to the
// maker: the menu bar's "Help (F1)", "Manual/Tutorial (F5)" and "Google", the menus
// Documentation and Internet, and the document and web items of Tools and Vehicles.
// Every item is one step on the help launchers (OpenHelpPdf, OpenUrl, SendEmail).

#include <QtCore/QString>
#include <functional>
#include <vector>

class QMenu;
class QMenuBar;

namespace molvane {

class ModuleRegistry;
struct ModuleOpening;

// ---- Addresses ---------------------------------------------------------------------------
// The maker's pages and host are core/helper_programs.h's MakerPage and MakerHost.
// The maker's domain ("molvane.example").
QString MakerDomain();
// The maker's support mail address.
QString MakerSupportAddress();

namespace address {
inline constexpr char Google[] = "https://www.google.com/";
inline constexpr char Fmvss[] = "https://www.ecfr.gov/current/title-49/subtitle-B/chapter-V/part-571";
inline constexpr char Fmcsr[] = "https://www.ecfr.gov/current/title-49/subtitle-B/chapter-III/subchapter-B/part-390";
inline constexpr char NhtsaCrashTests[] = "https://www.nhtsa.gov/research-data/research-testing-databases";
inline constexpr char NhtsaRecalls[] = "https://www.nhtsa.gov/recalls";
inline constexpr char Glossary[] = "https://en.wikipedia.org/wiki/Glossary_of_automotive_terms";
}  // namespace address

// The page `url` in the browser (OpenUrl).
void OpenWebPage(const QString& url);
// The help document `name` (OpenHelpPdf).
void OpenHelpDocument(const QString& name);

// ---- Items ----------------------------------------------------------------------------------
enum class HelpAction { Document, WebPage, Nothing, Special };

struct HelpItem {
    QString menuName;  // "ManOverView"
    QString caption;   // Qt menu text ("&&" shows one ampersand)
    HelpAction action;
    QString target;  // document name or address; Special: what the caller runs
};

// The menu Documentation in order (without "[All][F1] Key (Help).PDF Files" and the
// coordinate-systems and report-printing items, which `BuildDocumentationMenu` adds).
std::vector<HelpItem> DocumentationItems();
// The document and reference items of the menu Tools.
std::vector<HelpItem> ToolsDocumentItems();
// The web items of the menu Vehicles.
std::vector<HelpItem> VehiclesWebItems();
// The submenu "Molvane Internet Links".
std::vector<HelpItem> MolvaneLinkItems();

// Runs one item: a document, a page, nothing, or (Special) the upgrade or the mail.
void RunHelpItem(const HelpItem& item);

// ---- Handlers of the bar ------------------------------------------------------------------------
// The help a window gives: its document and its place in the online manual.
struct HelpTopic {
    QString pdf;     // e.g. "motdd.pdf"
    QString anchor;  // e.g. "#Module3"
};

void F1Help_Click(const HelpTopic& help);    // the window's help document
void IRManual_Click(const HelpTopic& help);  // the online manual at the window's anchor
void mnuGoogle_Click();
void mnuEmail_Click();

// The upgrade download: a notice, the download page, then the program ends through
// `endProgram` (the main window's end without the exit question).
void UpgradeDownload(const std::function<void()>& endProgram);

struct HelpMenuHooks {
    std::function<void()> showCoordinateSystems;  // "About Coordinate Systems"
    std::function<void()> endProgram;             // the orderly exit
    // The help in force for the bar's "Help (F1)" and "Manual/Tutorial (F5)": the main
    // window's answer (the window last activated). Empty: no window's help yet.
    std::function<HelpTopic()> helpInForce;
};

// Adds "Documentation" (with "[All][F1] Key (Help).PDF Files" and "Printing Reports &
// Graphics") and "Internet" (with "Useful (AR) Internet Links") to the bar.
QMenu* BuildDocumentationMenu(QMenuBar* bar, ModuleOpening& op, const HelpMenuHooks& hooks);
QMenu* BuildInternetMenu(QMenuBar* bar, ModuleOpening& op, const HelpMenuHooks& hooks);
// Adds items to menus that other parts of the bar own.
void AddToolsDocumentItems(QMenu* tools);
void AddVehiclesWebItems(QMenu* vehicles);
// The bar's own items: "Google", "Help (F1)", "Manual/Tutorial (F5)"; the last two open
// the help `helpInForce` gives at the click.
void AddGoogleItem(QMenuBar* bar);
void AddHelpBarItems(QMenuBar* bar, std::function<HelpTopic()> helpInForce);

// Registers the shell's own windows with the module registry: the F-keys window
// (tag "FKeys"), the "Internet Links" board (tag "ILink") and the report-printing
// help window (tag "Reports").
void RegisterHelpWindows(ModuleRegistry& registry);

}  // namespace molvane
