#include "shell/module_catalog.h"

#include <QtCore/QHash>
#include <algorithm>

#include "core/module_registry.h"
#include "core/program_context.h"

namespace molvane {

namespace {

constexpr ItemKind S = ItemKind::Submenu, N = ItemKind::Numbered, SH = ItemKind::Shared, F = ItemKind::Forward;

CatalogItem Sub(const char* menu, const char* caption, const char* parent = "mnuMOLVANE") {
    return {menu, caption, S, parent, "", "", "", "", false, false};
}
CatalogItem Num(const char* menu, const char* caption, const char* parent, const char* form, const char* head,
                const char* tail) {
    return {menu, caption, N, parent, form, head, tail, "", false, false};
}
CatalogItem Shr(const char* menu, const char* caption, const char* parent, const char* form) {
    return {menu, caption, SH, parent, form, "", "", "", false, false};
}
CatalogItem Fwd(const char* menu, const char* caption, const char* parent, const char* target) {
    return {menu, caption, F, parent, "", "", "", target, false, false};
}

std::vector<CatalogItem> makeModuleMenu() {
    std::vector<CatalogItem> v;
    v.push_back({"mnuCurrent", "Current Open Forms", ItemKind::WindowList, "mnuMOLVANE", "", "", "", "", false, false});

    v.push_back(Sub("mnuMOTDCAM", "Collision Avoidance"));
    v.push_back(Num("mnuMOTimeBTA", "Braking Maneuvers", "mnuMOTDCAM", "frmTDBta", "BTA (", ") - Braking Maneuvers"));
    v.push_back(
        Num("mnuMOTimeCAA", "Collision Analysis", "mnuMOTDCAM", "frmTDCAA", "CAA (", ") - Collision Avoidance (A)"));
    v.push_back(
        Num("mnuMOTimeCAF", "Following Maneuvers*", "mnuMOTDCAM", "frmTDcaF", "CAF (", ") - Following Maneuvers*"));
    v.push_back(Num("mnuMOTimePSM", "Pass/Lane Change Maneuvers*", "mnuMOTDCAM", "frmTDPsm", "PSM (",
                    ") - Pass/Lane Change Maneuvers*"));
    v.push_back(
        Num("mnuMSDist", "Separation Distance", "mnuMOTDCAM", "frmTDMSD", "MSD (", ") - Collision Avoidance (MSD)"));
    v.push_back(Num("mnuMOTimeCAM", "Turning Maneuvers", "mnuMOTDCAM", "frmTDCam", "CAM (", ") - Turning Maneuvers"));

    v.push_back(Sub("mnuMOEnergy", "Energy - Damage Analysis"));
    v.push_back(
        Num("mnuMOCrush", "Crash3 (Plenka5 - Delta V from Damage)", "mnuMOEnergy", "frmCrush", "CRS (", ") - Plenka5"));
    v.push_back(
        Num("mnuMOMCCrush", "Crush (Motorcycle)", "mnuMOEnergy", "frmMCCrush", "MCC (", ") - Motorcycle Crush"));
    v.push_back(Num("mnuMOCrushLT", "Crush (Vomhof)", "mnuMOEnergy", "frmCrushLT", "CLT (", ") - Crush (Vomhof)"));
    v.push_back(
        Num("mnuMOEnergyCon", "Energy (Conservation)", "mnuMOEnergy", "frmCOE", "CoE (", ") - Conservation of Energy"));
    v.push_back(Num("mnuMOEnergyK", "Energy (Kinetic)", "mnuMOEnergy", "frmKE", "KER (", ") - Kinetic Energy"));
    v.push_back(Num("mnuMOEnergyBF", "Pole / Break Fracture", "mnuMOEnergy", "frmBreakFrac", "BKE (",
                    ") - Break Fracture Energy"));
    v.push_back(Num("mnuPOL", "Pole / Narrow Object Impact", "mnuMOEnergy", "frmPOL", "POL (",
                    ") - Pole / Narrow Object Impact"));
    v.push_back(Num("mnuMOERMass", "Reduced Mass (CEES)", "mnuMOEnergy", "frmERM", "ERM (", ") - Energy-Reduced Mass"));
    v.push_back(
        Num("mnuMOABG", "Stiffness Coefficients", "mnuMOEnergy", "frmABG", "ABG (", ") - Stiffness Coefficients"));

    v.push_back(Sub("mnuMOFV", "Fall - Vault"));
    v.push_back(Num("mnuMOFVAir", "Airborne*", "mnuMOFV", "frmVault", "FLV (", ") - Fall/Vault Airborne*"));
    v.push_back(Num("mnuMOFVPed", "Pedestrian-Cyclist Vault II", "mnuMOFV", "frmPedVault2", "P2D  (",
                    ") - Pedestrian-Cyclist Vault II"));
    v.push_back(Num("mnuVSI", "Vault/Slide Integration (Ped/Bike/MC)*", "mnuMOFV", "frmVSI", "VSI (",
                    ") - Vault/Slide Integration*"));

    v.push_back(Sub("mnuMOHT", "Heavy Truck"));
    v.push_back(
        Num("mnuMOHTscam5", "ZUDU/Z-ERI V Air Brake*", "mnuMOHT", "frmScam5", "SCAM (", ") - ZUDU/Z-ERI V Air Brake*"));
    v.push_back(Num("mnuLoadCKa", "Load Check A (Tractor-Trailer)", "mnuMOHT", "frmLoadCKa", "LCA (",
                    ") - Load Check A (Tractor-Trailer)"));
    v.push_back(Num("mnuLoadCKb", "Load Check B (Straight Truck - Bus)", "mnuMOHT", "frmLoadCKb", "LCB (",
                    ") - Load Check B (Straight Truck)"));
    v.push_back(Num("mnuMOHTMot", "Maximum Off-Tracking", "mnuMOHT", "frmMOT", "MOT (", ") - Maximum Off-Tracking"));
    v.push_back(Num("mnuMOHTRoll", "Rollover", "mnuMOHT", "frmROLLOVER", "ROL (", ") - Rollover"));
    v.push_back(Fwd("mnuHTtdEDM2", "Time - Distance (EDM)", "mnuMOHT", "mnuHTtdEDM"));
    v.push_back(Num("mnuMOHTwb", "Weight & Balance", "mnuMOHT", "frmWAB", "WAB (", ") - Weight & Balance"));

    v.push_back(Sub("mnuMOMisc", "Miscellaneous"));
    v.push_back(Num("mnuMOMiscRot", "Rotation Factor", "mnuMOMisc", "frmROT", "ROT (", ") - Rotation Factor"));
    v.push_back(Num("mnuSPDH2O", "Speed - Hydroplane", "mnuMOMisc", "frmH2O", "H2O (", ") - Hydroplane Speed"));
    v.push_back(Num("mnuMOMiscRPM", "Speed - RPM", "mnuMOMisc", "frmRPM", "RPM (", ") - Speed from RPM"));
    v.push_back(Shr("mnuMOMiscTO", "Tangent Offset", "mnuMOMisc", "frmTOFF"));
    v.push_back(
        Num("mnuMOMiscWS", "Weight Shift (3 - Axis)", "mnuMOMisc", "frmWShift", "WST (", ") - 3 Axis Weight Shift"));

    v.push_back(Sub("mnuMOMom", "Momentum"));
    v.push_back(Num("mnuMOMom360", "360 Linear Momentum", "mnuMOMom", "frmLM", "LMO (", ") - 360 Linear Momentum"));
    v.push_back(Num("mnuMOMomPDOF", "360 DI Ruzi (VOD) - ZADA Didi", "mnuMOMom", "frmPDOF", "PFL (",
                    ") - DI Ruzi (VOD) - ZADA Didi"));
    v.push_back(Num("DigitalMomentum", "Vozedev Arizevad", "mnuMOMom", "frmDigitalMomentum", "DLM (",
                    ") - 360 Vozedev Arizevad"));
    v.push_back(Num("mnuLSC", "Low Speed Collisions", "mnuMOMom", "frmLSC", "LSC (", ") - Low Speed Collisions"));
    v.push_back(
        Num("mnuMOANGmo", "Rotational (Angular) Momentum", "mnuMOMom", "frmANGmo", "AMO (", ") - Angular Momentum"));

    v.push_back(Num("mnuMOPhoto", "Photogrammetry (2D)", "mnuMOLVANE", "frmPhoto", "PGM (", ") - Photogrammetry"));

    v.push_back(Sub("mnuRR", "Railroad Grade Crossings"));
    v.push_back(Num("mnuMOAVA", "AASHTO/AREA Vertical Alignment", "mnuRR", "frmAASHTOva", "AVA (", ") - AASHTO/AREA"));
    v.push_back(Num("mnuMOAST", "AASHTO Sight Triangle", "mnuRR", "frmAASHTO", "AST (", ") - AASHTO"));
    v.push_back(Shr("mnuERC", "Electronic Rail Circuits", "mnuRR", "frmAASHTO3"));

    v.push_back(Sub("mnuSolver", "Solver Functions"));
    v.push_back(Shr("mnuCSF", "Combined Speed Formula", "mnuSolver", "frmCSF"));
    v.push_back(Shr("mnuMOConvSV", "Conversions", "mnuSolver", "frmConvert"));
    v.push_back(Shr("mnuMOSolverQuad", "Quadratic", "mnuSolver", "frmQuad"));
    v.push_back(Num("mnuMOSolverTri", "Triangle", "mnuSolver", "frmTriangle", "TRI (", ") - Triangle Solver"));

    v.push_back(
        Num("mnuRange", "Statistical Range (Monte Carlo)", "mnuMOLVANE", "frmRMC", "RMC (", ") - Monte Carlo - Range"));

    v.push_back(Sub("mnuMOTime", "Time - Distance"));
    v.push_back(Num("mnuMOTimeADF", "Acceleration - Deceleration (Rate/Factor)", "mnuMOTime", "frmTDADF", "ADF (",
                    ") - Acceleration-Deceleration Factor"));
    v.push_back(Num("mnuMOTimeAcc", "Acceleration - Single Surface*", "mnuMOTime", "frmTDAcc", "TDA (",
                    ") - Time Distance Acceleration*"));
    v.push_back(Num("mnuMOTimeDec", "Deceleration - Single Surface*", "mnuMOTime", "frmTDDec", "TDD (",
                    ") - Time Distance Deceleration*"));
    v.push_back(Num("mnuMOTimeMA", "Motion Analysis (1 to 99 Phases)*", "mnuMOTime", "frmManalysis", "MAN (",
                    ") - Motion Analysis*"));
    CatalogItem me = Num("mnuMOTimeME", "Multiple Events (1 to 250 Events)*", "mnuMOTime", "frmTDME", "TD3 (",
                         ") - Time Distance Multiple Events*");
    me.noFileSuffix = true;
    v.push_back(me);
    v.push_back(Num("mnuMOTimeMS", "Multiple Surfaces (1 to 10 Surfaces)*", "mnuMOTime", "frmTDMS", "TDS (",
                    ") - Time Distance Multiple Surfaces*"));
    v.push_back(Num("mnuMOTimeMV", "Multiple Vehicles (Veh / Ped)*", "mnuMOTime", "frmTDMV", "TDM (",
                    ") - Time Distance Multiple Vehicles*"));
    v.push_back(
        Num("mnuTDATD", "Time - Distance (Acc~Dec)", "mnuMOTime", "frmTDATD", "Time - Distance [Acc~Dec] (", ")"));
    v.push_back(
        Num("mnuHTtdEDM", "Time - Distance (EDM)", "mnuMOTime", "frmTDEDM", "EDM (", ") - Time - Distance (EDM)"));
    v.push_back(Num("mnuTCB1", "Time - Distance - Omni", "mnuMOTime", "frmTCB", "Time - Distance - Omni (", ")"));
    v.push_back(Num("mnuMOTimeZS", "Z - STRIDE - Animation", "mnuMOTime", "frmTDZSTRIDE", "ZSTRIDE (", ") - Z-STRIDE"));

    v.push_back(Sub("mnuVectors", "Vectors (EDR)"));
    v.push_back(
        Num("mnuVector", "Vectors (EDR - Momentum)", "mnuVectors", "frmVector", "Vectors (EDR-Momentum) (", ")"));
    v.push_back(Num("mnuVIM", "Vectors (Inline Momentum)", "mnuVectors", "frmVIM", "Vectors - Inline Momentum (", ")"));

    v.push_back(Sub("mnuMOYC", "Yaw - Critical Speed"));
    v.push_back(
        Num("mnuMOYCSC", "Critical Speed of Curve - Yaw", "mnuMOYC", "frmYaw", "YAW (", ") - Yaw/Critical Speed"));
    v.push_back(Fwd("mnuMOYCMA", "Motion Analysis*", "mnuMOYC", "mnuMOTimeMA"));
    v.push_back(
        Num("mnuMOYCMC", "Motorcycle Lean Angle", "mnuMOYC", "frmMCleanA", "MLA (", ") - Motorcycle Lean Angle"));
    v.push_back(Fwd("mnuMOYCSR", "Swerve (and Recover)*", "mnuMOYC", "mnuMOTimeDec"));
    v.push_back(Fwd("mnuTurn", "Turning Maneuvers", "mnuMOYC", "mnuMOTimeCAM"));

    v.push_back(Sub("mnuDR3", "DUVER3"));
    v.push_back(Shr("mnuD3Choices", "Duver3 Information", "mnuDR3", "frmDuver3"));
    v.push_back(
        Num("mnuPathIF", "Path Intrusion (Front)", "mnuDR3", "frmPathIF", "PIA (", ") - Path Intrusion (Front)"));
    v.push_back(Num("mnuPathIS", "Path Intrusion (Side)", "mnuDR3", "frmPathIS", "PIN (", ") - Path Intrusion (Side)"));
    v.push_back(Sub("mnuTSR", "Traffic Signal Response", "mnuDR3"));
    CatalogItem gsr = Shr("mnuGSR", "Green Signal Response", "mnuTSR", "frmGSR");
    gsr.noSeparatorAfter = true;
    v.push_back(gsr);
    v.push_back(Num("mnuYSR", "Yellow Signal Response", "mnuTSR", "frmYSR", "YSR (", ") - Yellow Signal Response"));
    v.push_back(Num("mnuVCL", "Vehicle Changing Lanes", "mnuDR3", "frmVCL", "VCL (", ") - Vehicle Changing Lanes"));
    v.push_back(Num("mnuVF", "Vehicle Following", "mnuDR3", "frmVehF", "VFL (", ") - Vehicle Following"));

    // Hidden until start-up names the engine (see MenuCaption).
    v.push_back(Num("mnuSMAC", "S M A C", "mnuMOLVANE", "frmSMAC", "Si5 (", ") - "));

    v.push_back(Sub("mnuTEng", "Traffic Engineering"));
    v.push_back(Num("mnuSBus", "School Bus Stop", "mnuTEng", "frmSchoolBus", "School Bus Stop (", ")"));
    v.push_back(Num("mnuWZ", "Work Zone (MUTCD)", "mnuTEng", "frmWorkZone", "Work Zone (MUTCD) (", ")"));
    return v;
}

std::vector<CatalogItem> makeOtherItems() {
    return {
        Fwd("mnuConvert", "Conversions", "mnuTools", "mnuMOConvSV"),
        Shr("mnuILinks", "Useful (AR) Internet Links", "mnuInternet", "frmILink"),
        Shr("mnuPRG", "Printing Reports & Graphics", "mnuManual", "frmReports"),
        Shr("MnuDrawPad", "DrawPad", "", "frmDrawPad"),
    };
}

bool same(QStringView a, const char* b) { return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0; }

// The tag a numbered window's caption starts with ("TDD"), empty for title-first ones.
QString captionTag(const CatalogItem& item) {
    const QString head = QString::fromUtf8(item.captionHead);
    const qsizetype cut = head.indexOf(QLatin1String(" ("));
    const QString tag = cut < 0 ? QString() : head.left(cut).trimmed();
    return tag.contains(QLatin1Char(' ')) ? QString() : tag;
}

}  // namespace

const std::vector<CatalogItem>& ModuleMenuItems() {
    static const std::vector<CatalogItem> items = makeModuleMenu();
    return items;
}

const std::vector<CatalogItem>& OtherMenuItems() {
    static const std::vector<CatalogItem> items = makeOtherItems();
    return items;
}

const CatalogItem* FindCatalogItem(QStringView menuName) {
    // Menus look items up by name for every action they build and refresh; an index
    // made once keeps that from growing with the square of the menu's size.
    static const QHash<QString, const CatalogItem*> index = [] {
        QHash<QString, const CatalogItem*> h;
        for (const auto* list : {&ModuleMenuItems(), &OtherMenuItems()}) {
            for (const CatalogItem& i : *list) {
                const QString key = QString::fromLatin1(i.menuName).toLower();
                if (!h.contains(key)) h.insert(key, &i);  // the first of a name wins
            }
        }
        return h;
    }();
    return index.value(menuName.toString().toLower(), nullptr);
}

const CatalogItem* ResolveCatalogItem(QStringView menuName) {
    const CatalogItem* item = FindCatalogItem(menuName);
    for (int hop = 0; item && item->kind == ItemKind::Forward && hop < 8; ++hop) {
        item = FindCatalogItem(QString::fromUtf8(item->forwardTo));
    }
    if (!item || (item->kind != ItemKind::Numbered && item->kind != ItemKind::Shared)) return nullptr;
    return item;
}

const CatalogItem* FindNumberedItem(QStringView key) {
    if (key.isEmpty()) return nullptr;
    for (const CatalogItem& i : ModuleMenuItems()) {
        if (i.kind != ItemKind::Numbered) continue;
        if (same(key, i.formName) || key.compare(captionTag(i), Qt::CaseInsensitive) == 0) return &i;
    }
    return nullptr;
}

QString CaptionTail(const CatalogItem& item, const QString& smacEngineName) {
    QString tail = QString::fromUtf8(item.captionTail);
    if (same(u"mnuSMAC", item.menuName)) tail += smacEngineName;
    return tail;
}

QString MenuCaption(const CatalogItem& item, const QString& smacEngineName) {
    if (same(u"mnuSMAC", item.menuName)) return QStringLiteral("S M A C - [") + smacEngineName + QStringLiteral("]*");
    return QString::fromUtf8(item.caption);
}

const ModuleInfo* RegisteredModuleFor(const CatalogItem& item) {
    const ModuleRegistry* registry = ctx().modules.get();
    if (!registry || !*item.formName) return nullptr;
    for (const ModuleInfo& m : registry->modules()) {
        if (same(m.formName, item.formName)) return &m;
    }
    return nullptr;
}

// ---- Extensions -----------------------------------------------------------------------

const std::vector<ExtensionKey>& ExtensionKeys() {
    static const std::vector<ExtensionKey> keys = {
        {"Time/Distance Acc-Dec Factor (*.adf) files", "ADF", "mnuMOTimeADF"},
        {"Time/Distance - EDM (*.edm) files", "EDM", "mnuHTtdEDM"},
        {"Angular Momentum - AMO (*.amo) files", "AMO", "mnuMOANGmo"},
        {"Time/Distance Acceleration (*.tda) files", "TDA", "mnuMOTimeAcc"},
        {"Time/Distance Deceleration (*.tdd) files", "TDD", "mnuMOTimeDec"},
        {"Time Distance - ATD (*.atd) files", "ATD", "mnuTDATD"},
        {"Time/Distance Multiple Surfaces (*.tds) files", "TDS", "mnuMOTimeMS"},
        {"Time/Distance Multiple Events (*.td3) files", "TD3", "mnuMOTimeME"},
        {"Time/Distance Multiple Vehicles (*.tdm) files", "TDM", "mnuMOTimeMV"},
        {"Motion Analysis (*.spn) files", "SPN", "mnuMOTimeMA"},
        {"Time/Distance OMNI (*.tcb) files", "TCB", "mnuTCB1"},
        {"Time/Distance Z-STRIDE (*.zsd) files", "ZSD", "mnuMOTimeZS"},
        {"Hydroplaning Speed (*.h2o) files", "H2O", "mnuSPDH2O"},
        {"Kinetic Energy (*.ker) files", "KER", "mnuMOEnergyK"},
        {"Collision Avoidance-Analysis (*.caa) files", "CAA", "mnuMOTimeCAA"},
        {"Collision Avoidance-Brake (*.bta) files", "BTA", "mnuMOTimeBTA"},
        {"Collision Avoidance-Vehicle Following (*.caf) files", "CAF", "mnuMOTimeCAF"},
        {"Collision Avoidance-Passing (*.psm) files", "PSM", "mnuMOTimePSM"},
        {"Collision Avoidance-Turning (*.cam) files", "CAM", "mnuMOTimeCAM"},
        {"CA-Minimum Separation Distance (*.msd) files", "MSD", "mnuMSDist"},
        {"360 Linear Momentum (*.lmo) files", "LMO", "mnuMOMom360"},
        {"Vozedev Arizevad (*.dlm) files", "DLM", "DigitalMomentum"},
        {"Low Speed Inline Collisions (*.lsc) files", "LSC", "mnuLSC"},
        {"Vectors (EDM-DeltaV) (*.vec) files", "VEC", "mnuVector"},
        {"360DO-VUZO Lite (*.pfl) files", "PFL", "mnuMOMomPDOF"},
        {"Path Intrusion (Front) (*.pia) files", "PIA", "mnuPathIF"},
        {"Crush (*.crs) files", "CRS", "mnuMOCrush"},
        {"CrushLT (*.clt) files", "CLT", "mnuMOCrushLT"},
        {"Stiffness Coefficients (*.abg) files", "ABG", "mnuMOABG"},
        {"Vectors (Inline) (*.vim) files", "VIM", "mnuVIM"},
        {"Break Fracture Energy (*.bfe) files", "BFE", "mnuMOEnergyBF"},
        {"Conservation of Energy (*.coe) files", "COE", "mnuMOEnergyCon"},
        {"Triangle Solver (*.tri) files", "TRI", "mnuMOSolverTri"},
        {"Energy-Reduced Mass (*.erm) files", "ERM", "mnuMOERMass"},
        {"Vehicle Following (*.vfl) files", "VFL", "mnuVF"},
        {"Path Intrusion  (Side) (*.pin) files", "PIN", "mnuPathIS"},
        {"Vehicle Changing Lanes (*.vcl) files", "VCL", "mnuVCL"},
        {"Fall/Vault (*.flv) files", "FLV", "mnuMOFVAir"},
        {"Vault -Slide (*.vsi) files", "VSI", "mnuVSI"},
        {"Pedestrian Vault (*.ped) files", "PED", "mnuMOFVPed"},
        {"Pedestrian-Cyclist Vault II (*.p2d) files", "P2D", "mnuMOFVPed"},
        {"Yaw/Critical Speed (*.yaw) files", "YAW", "mnuMOYCSC"},
        {"Motorcycle Lean Angle (*.mla) files", "MLA", "mnuMOYCMC"},
        {"Motorcycle Crush (*.mcc) files", "MCC", "mnuMOMCCrush"},
        {"S-CAMII Air Brake (*.trk) files", "TRK", "mnuMOHTscam5"},
        {"Rollover (*.rol) files", "ROL", "mnuMOHTRoll"},
        {"LoadCK-Semi (*.lca) files", "LCA", "mnuLoadCKa"},
        {"LoadCK-Straight (*.lcb) files", "LCB", "mnuLoadCKb"},
        {"Maximum Off-Tracking (*.mot) files", "MOT", "mnuMOHTMot"},
        {"Weight & Balance (*.wab) files", "WAB", "mnuMOHTwb"},
        {"Pole Impact (*.pol) files", "POL", "mnuPOL"},
        {"Photogrammetry (*.pgm) files", "PGM", "mnuMOPhoto"},
        {"S M A C (*.si5) files", "SI5", "mnuSMAC"},
        {"Yellow Signal Response (*.ysr) files", "YSR", "mnuYSR"},
        {"AASHTO Vertical Alignment (RR)(*.ava) files", "AVA", "mnuMOAVA"},
        {"AASHTO Sight Triangle (RR)(*.ast) files", "AST", "mnuMOAST"},
        {"Rotation Factor (*.rot) files", "ROT", "mnuMOMiscRot"},
        {"Speed from RPM (*.rpm) files", "RPM", "mnuMOMiscRPM"},
        {"Weight Shift - 3 Axis (*.wst) files", "WST", "mnuMOMiscWS"},
        {"Range - Monte Carlo (*.rmc) files", "RMC", "mnuRange"},
    };
    return keys;
}

QString ExtensionKeyOf(const QString& path) {
    // Both separators count, so a name typed with Windows folders is cut the same way.
    QString name = path;
    const qsizetype slash = std::max(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\')));
    if (slash >= 0) name = name.mid(slash + 1);
    return name.right(3).toUpper();
}

const ExtensionKey* FindExtensionKey(QStringView key) {
    for (const ExtensionKey& k : ExtensionKeys()) {
        if (same(key, k.key)) return &k;
    }
    return nullptr;
}

QString CaseFileFilter(const QString& programTitle) {
    static const char* const all[] = {
        "abg", "adf", "amo", "ast", "atd", "bfe", "bta", "caa", "msd", "caf", "cam", "clt", "coe", "crs", "edm",
        "erm", "flv", "h2o", "ker", "lca", "lcb", "lmo", "mcc", "mla", "mot", "ped", "p2d", "pfl", "pgm", "pia",
        "pin", "pol", "psm", "rmc", "rol", "rot", "rpm", "si5", "spn", "tcb", "td3", "tda", "tdd", "tdm", "tds",
        "trk", "zsd", "vcl", "vfl", "vsi", "wab", "wst", "yaw", "ysr", "vec", "tri", "dlm"};
    QStringList patterns;
    for (const char* e : all) patterns << QStringLiteral("*.") + QLatin1String(e);
    QStringList parts{QStringLiteral("All ") + programTitle + QStringLiteral(" files"),
                      patterns.join(QLatin1Char(';'))};
    for (const ExtensionKey& k : ExtensionKeys()) {
        parts << QString::fromUtf8(k.filterLabel) << QStringLiteral("*.") + QString::fromLatin1(k.key).toLower();
    }
    return parts.join(QLatin1Char('|'));
}

}  // namespace molvane
