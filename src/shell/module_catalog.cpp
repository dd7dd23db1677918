/*
 * Joins a fixed menu layout with the modules registered at run time, giving a flat catalogue of
 * menu items, a table of case-file extensions and the open dialog's filter string. The skeleton
 * decides order and place, while a registered module supplies its own words, form name and
 * extensions. The lookups go through Current(), which builds a Catalog on first use and again when
 * the registry's revision changes. Pointers and references handed out lead into that Catalog, so
 * they must not be kept across a registry change. Names and keys are compared without regard to
 * case.
 */
#include "shell/module_catalog.h"

#include <QtCore/QHash>
#include <QtCore/QSet>
#include <algorithm>
#include <memory>

#include "core/module_registry.h"

namespace molvane {

namespace {

// ---- The skeleton -------------------------------------------------------------------------

// One entry of a menu's skeleton: a submenu with its entries, the place of a module
// (its name only: its words come from the module's own description), or an item that
// runs another item's opener.
struct Entry {
    // The type decides which fields count: Sub reads entries, Forward reads forward, and a Place
    // carries no caption, so it stays without words when no module describes it.
    enum Type { Place, Forward, Sub, List } type = Place;
    const char* name = "";
    const char* caption = "";  // submenus, forwards and the window list: the menu's own words
    const char* forward = "";
    std::vector<Entry> entries{};  // Sub
    bool noSeparatorAfter = false;
};

Entry Place(const char* name) { return {Entry::Place, name}; }
Entry Fwd(const char* name, const char* caption, const char* target) { return {Entry::Forward, name, caption, target}; }
Entry Sub(const char* name, const char* caption, std::vector<Entry> entries) {
    Entry e{Entry::Sub, name, caption};
    e.entries = std::move(entries);
    return e;
}

// The menu "Molvane", top to bottom.
std::vector<Entry> ModuleMenuSkeleton() {
    // Place() takes only a name, so the flag is set on a named entry first, which then goes into
    // Traffic Signal Response below.
    Entry gsr = Place("mnuGSR");
    gsr.noSeparatorAfter = true;
    // The order matters beyond looks: Catalog keeps it, and FindNumberedItem returns the first
    // match in it. The third argument of Fwd must be the name of another entry, or the item
    // resolves to nothing.
    return {
        {Entry::List, "mnuCurrent", "Current Open Forms"},
        Sub("mnuMOTDCAM", "Collision Avoidance",
            {Place("mnuMOTimeBTA"), Place("mnuMOTimeCAA"), Place("mnuMOTimeCAF"), Place("mnuMOTimePSM"),
             Place("mnuMSDist"), Place("mnuMOTimeCAM")}),
        Sub("mnuMOEnergy", "Energy - Damage Analysis",
            {Place("mnuMOCrush"), Place("mnuMOMCCrush"), Place("mnuMOCrushLT"), Place("mnuMOEnergyCon"),
             Place("mnuMOEnergyK"), Place("mnuMOEnergyBF"), Place("mnuPOL"), Place("mnuMOERMass"), Place("mnuMOABG")}),
        Sub("mnuMOFV", "Fall - Vault", {Place("mnuMOFVAir"), Place("mnuMOFVPed"), Place("mnuVSI")}),
        Sub("mnuMOHT", "Heavy Truck",
            {Place("mnuMOHTscam5"), Place("mnuLoadCKa"), Place("mnuLoadCKb"), Place("mnuMOHTMot"), Place("mnuMOHTRoll"),
             Fwd("mnuHTtdEDM2", "Time - Distance (EDM)", "mnuHTtdEDM"), Place("mnuMOHTwb")}),
        Sub("mnuMOMisc", "Miscellaneous",
            {Place("mnuMOMiscRot"), Place("mnuSPDH2O"), Place("mnuMOMiscRPM"), Place("mnuMOMiscTO"),
             Place("mnuMOMiscWS")}),
        Sub("mnuMOMom", "Momentum",
            {Place("mnuMOMom360"), Place("mnuMOMomPDOF"), Place("DigitalMomentum"), Place("mnuLSC"),
             Place("mnuMOANGmo")}),
        Place("mnuMOPhoto"),
        Sub("mnuRR", "Railroad Grade Crossings", {Place("mnuMOAVA"), Place("mnuMOAST"), Place("mnuERC")}),
        Sub("mnuSolver", "Solver Functions",
            {Place("mnuCSF"), Place("mnuMOConvSV"), Place("mnuMOSolverQuad"), Place("mnuMOSolverTri")}),
        Place("mnuRange"),
        Sub("mnuMOTime", "Time - Distance",
            {Place("mnuMOTimeADF"), Place("mnuMOTimeAcc"), Place("mnuMOTimeDec"), Place("mnuMOTimeMA"),
             Place("mnuMOTimeME"), Place("mnuMOTimeMS"), Place("mnuMOTimeMV"), Place("mnuTDATD"), Place("mnuHTtdEDM"),
             Place("mnuTCB1"), Place("mnuMOTimeZS")}),
        Sub("mnuVectors", "Vectors (EDR)", {Place("mnuVector"), Place("mnuVIM")}),
        Sub("mnuMOYC", "Yaw - Critical Speed",
            {Place("mnuMOYCSC"), Fwd("mnuMOYCMA", "Motion Analysis*", "mnuMOTimeMA"), Place("mnuMOYCMC"),
             Fwd("mnuMOYCSR", "Swerve (and Recover)*", "mnuMOTimeDec"),
             Fwd("mnuTurn", "Turning Maneuvers", "mnuMOTimeCAM")}),
        Sub("mnuDR3", "DUVER3",
            {Place("mnuD3Choices"), Place("mnuPathIF"), Place("mnuPathIS"),
             Sub("mnuTSR", "Traffic Signal Response", {gsr, Place("mnuYSR")}), Place("mnuVCL"), Place("mnuVF")}),
        // Hidden until start-up names the engine (see MenuCaption).
        Place("mnuSMAC"),
        Sub("mnuTEng", "Traffic Engineering", {Place("mnuSBus"), Place("mnuWZ")}),
    };
}

// Module-like items of other menus, each under the menu that holds it.
std::vector<std::pair<const char*, Entry>> OtherMenuSkeleton() {
    // These go into a list of their own: FindCatalogItem finds them, but FindNumberedItem walks
    // the module menu only and passes them by.
    return {
        {"mnuTools", Fwd("mnuConvert", "Conversions", "mnuMOConvSV")},
        {"mnuInternet", Place("mnuILinks")},
        {"mnuManual", Place("mnuPRG")},
        {"", Place("MnuDrawPad")},
    };
}

// The open dialog's filter entries in order, by key: each entry's words and item come
// from the registered module with that extension.
const char* const FilterKeys[] = {"ADF", "EDM", "AMO", "TDA", "TDD", "ATD", "TDS", "TD3", "TDM", "SPN", "TCB", "ZSD",
                                  "H2O", "KER", "CAA", "BTA", "CAF", "PSM", "CAM", "MSD", "LMO", "DLM", "LSC", "VEC",
                                  "PFL", "PIA", "CRS", "CLT", "ABG", "VIM", "BFE", "COE", "TRI", "ERM", "VFL", "PIN",
                                  "VCL", "FLV", "VSI", "PED", "P2D", "YAW", "MLA", "MCC", "TRK", "ROL", "LCA", "LCB",
                                  "MOT", "WAB", "POL", "PGM", "SI5", "YSR", "AVA", "AST", "ROT", "RPM", "WST", "RMC"};

// The extensions of the filter's first entry, in its order.
const char* const AllCaseFiles[] = {"abg", "adf", "amo", "ast", "atd", "bfe", "bta", "caa", "msd", "caf", "cam", "clt",
                                    "coe", "crs", "edm", "erm", "flv", "h2o", "ker", "lca", "lcb", "lmo", "mcc", "mla",
                                    "mot", "ped", "p2d", "pfl", "pgm", "pia", "pin", "pol", "psm", "rmc", "rol", "rot",
                                    "rpm", "si5", "spn", "tcb", "td3", "tda", "tdd", "tdm", "tds", "trk", "zsd", "vcl",
                                    "vfl", "vsi", "wab", "wst", "yaw", "ysr", "vec", "tri", "dlm"};

bool same(QStringView a, QStringView b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// Tests against FilterKeys, not AllCaseFiles. CaseFileFilter uses it to pick out the extensions
// that further modules brought.
bool KeyInSkeleton(QStringView key) {
    return std::any_of(std::begin(FilterKeys), std::end(FilterKeys),
                       [key](const char* k) { return key.compare(QLatin1String(k), Qt::CaseInsensitive) == 0; });
}

// ---- The skeleton joined with the registry -----------------------------------------------

// A registered module's item, from its own description.
CatalogItem ItemOf(const ModuleInfo& m, const QString& parent) {
    // The parent comes from the caller, so a module with a place in the skeleton sits where the
    // skeleton puts it, whatever parent its own description names.
    CatalogItem item;
    item.menuName = m.menu.name;
    item.caption = m.menu.caption;
    item.parent = parent;
    item.formName = m.formName;
    if (m.menu.windowCaption.isEmpty()) {
        // No window caption means a Shared item, whose caption head and tail stay empty.
        item.kind = ItemKind::Shared;
    } else {
        item.kind = ItemKind::Numbered;
        // The caption is cut around the mark %1: "TDD (%1) - Title" gives the head "TDD (" and the
        // tail ") - Title", with at + 2 stepping over the mark's two characters. Without a mark
        // the whole caption is the head.
        const qsizetype at = m.menu.windowCaption.indexOf(QLatin1String("%1"));
        item.captionHead = at < 0 ? m.menu.windowCaption : m.menu.windowCaption.left(at);
        item.captionTail = at < 0 ? QString() : m.menu.windowCaption.mid(at + 2);
    }
    return item;
}

// A snapshot of the registry: the modules are read only during construction. Since index_ holds
// raw pointers into menu_ and other_, neither list may grow afterwards, and a copy's index would
// still point into the original.
class Catalog {
public:
    explicit Catalog(const ModuleRegistry* registry) : registry_(registry) {
        // The skeleton goes first because add() fills placed_ and submenus_, which the loop over
        // the remaining modules relies on.
        for (const Entry& e : ModuleMenuSkeleton()) add(menu_, e, QStringLiteral("mnuMOLVANE"));
        for (const auto& [parent, e] : OtherMenuSkeleton()) add(other_, e, QString::fromLatin1(parent));
        // A registered module the skeleton has no place for comes last in its menu.
        if (registry_) {
            for (const ModuleInfo& m : registry_->modules()) {
                if (m.menu.name.isEmpty() || placed_.contains(m.menu.name.toLower())) continue;
                // Only a submenu of the skeleton can take in an extra module; with another parent
                // the module gets no item here.
                if (!submenus_.contains(m.menu.parent.toLower())) continue;
                placed_.insert(m.menu.name.toLower());
                // The item is appended to the end of the flat list, not beside its siblings. Its
                // parent name alone ties it to its submenu.
                menu_.push_back(ItemOf(m, m.menu.parent));
            }
        }
        // Indexing waits until both lists are complete, because a later push_back could move the
        // items and leave these pointers dangling. If two items shared a name, the one inserted
        // last would win.
        for (const auto* list : {&menu_, &other_})
            for (const CatalogItem& i : *list) index_.insert(i.menuName.toLower(), &i);
        makeKeys();
    }

    const std::vector<CatalogItem>& menu() const { return menu_; }
    const std::vector<CatalogItem>& other() const { return other_; }
    const std::vector<ExtensionKey>& keys() const { return keys_; }
    const CatalogItem* find(QStringView name) const { return index_.value(name.toString().toLower(), nullptr); }

private:
    // The first module in registry order wins when two describe the same item name; modules
    // without an item are passed over.
    const ModuleInfo* moduleNamed(const QString& menuName) const {
        if (!registry_) return nullptr;
        for (const ModuleInfo& m : registry_->modules())
            if (!m.menu.name.isEmpty() && same(m.menu.name, menuName)) return &m;
        return nullptr;
    }

    void add(std::vector<CatalogItem>& list, const Entry& e, const QString& parent) {
        const QString name = QString::fromLatin1(e.name);
        // Submenus, forwards and the window list are marked as well, so a module whose item bears
        // one of their names is not appended later as a second item.
        placed_.insert(name.toLower());
        CatalogItem item;
        item.menuName = name;
        item.caption = QString::fromUtf8(e.caption);
        item.parent = parent;
        item.noSeparatorAfter = e.noSeparatorAfter;
        switch (e.type) {
            case Entry::Sub:
                item.kind = ItemKind::Submenu;
                // The submenu is stored before its entries, so a parent precedes its children in
                // the list. The early return keeps it from being pushed again at the end.
                list.push_back(item);
                submenus_.insert(name.toLower());
                for (const Entry& child : e.entries) add(list, child, name);
                return;
            case Entry::List:
                item.kind = ItemKind::WindowList;
                break;
            case Entry::Forward:
                item.kind = ItemKind::Forward;
                item.forwardTo = QString::fromLatin1(e.forward);
                break;
            case Entry::Place:
                // A module that describes an item of this name gives its words, here.
                if (const ModuleInfo* m = moduleNamed(name)) {
                    // ItemOf builds a fresh item, which would lose the skeleton's separator flag,
                    // so the flag is carried across.
                    const bool separatorAfter = item.noSeparatorAfter;
                    item = ItemOf(*m, parent);
                    item.noSeparatorAfter = separatorAfter;
                } else {
                    // The place is kept as an item without words, so lookups by name still find
                    // it, though ResolveCatalogItem answers null for it.
                    item.kind = ItemKind::Vacant;
                }
                break;
        }
        list.push_back(item);
    }

    // The key's entry from the registered module with that extension and an item.
    bool keyFromRegistry(const QString& key) {
        if (!registry_) return false;
        for (const ModuleInfo& m : registry_->modules()) {
            // An extension needs a menu item to lead to, so a module without one cannot supply the
            // entry, and the search goes on to later modules.
            if (m.menu.name.isEmpty()) continue;
            for (qsizetype i = 0; i < m.extensions.size(); ++i) {
                if (!same(m.extensions[i], key)) continue;
                const QString pattern = QStringLiteral("*.") + key.toLower();
                // openFilters runs parallel to extensions. Where it is too short, the label is
                // made from the title: "Sample" with key TDD gives "Sample (*.tdd) files".
                const QString label =
                    m.openFilters.value(i, m.title + QStringLiteral(" (") + pattern + QStringLiteral(") files"));
                keys_.push_back({label, key.toUpper(), m.menu.name});
                return true;
            }
        }
        return false;
    }

    void makeKeys() {
        QSet<QString> listed;
        for (const char* k : FilterKeys) {
            const QString key = QString::fromLatin1(k);
            listed.insert(key);
            // The result is ignored on purpose: a listed key that no module serves simply gets no
            // entry, and the order of the rest holds.
            keyFromRegistry(key);
        }
        // The extensions of modules registered without a place in the list come last.
        if (!registry_) return;
        for (const ModuleInfo& m : registry_->modules())
            for (const QString& e : m.extensions)
                if (!listed.contains(e.toUpper())) {
                    // Marked before the lookup, so an extension shared by several modules is
                    // handled once. The set holds upper-case keys, hence toUpper() on both the
                    // test and the insert.
                    listed.insert(e.toUpper());
                    keyFromRegistry(e);
                }
    }

    const ModuleRegistry* registry_;
    std::vector<CatalogItem> menu_, other_;
    std::vector<ExtensionKey> keys_;
    QHash<QString, const CatalogItem*> index_;
    QSet<QString> placed_, submenus_;
};

// The catalogue of the registry in force, built again when the registry changes.
const Catalog& Current() {
    static std::unique_ptr<Catalog> built;
    static quint64 builtFor = 0;
    const ModuleRegistry* registry = currentModules().get();
    const quint64 revision = registry ? registry->revision() : 0;
    // The test for built is needed on its own: with no registry the revision is 0, equal to the
    // initial builtFor, and the first call would otherwise dereference null.
    if (!built || revision != builtFor) {
        built = std::make_unique<Catalog>(registry);
        builtFor = revision;
    }
    return *built;
}

// The tag a numbered window's caption starts with ("TDD"), empty for title-first ones.
QString captionTag(const CatalogItem& item) {
    // The head "TDD (" gives "TDD". A head such as "Sample Title (" gives a text with a space in
    // it, which is taken for a title and yields an empty tag, as does a head without " (".
    const qsizetype cut = item.captionHead.indexOf(QLatin1String(" ("));
    const QString tag = cut < 0 ? QString() : item.captionHead.left(cut).trimmed();
    return tag.contains(QLatin1Char(' ')) ? QString() : tag;
}

}  // namespace

const std::vector<CatalogItem>& ModuleMenuItems() { return Current().menu(); }

const std::vector<CatalogItem>& OtherMenuItems() { return Current().other(); }

const CatalogItem* FindCatalogItem(QStringView menuName) { return Current().find(menuName); }

const CatalogItem* ResolveCatalogItem(QStringView menuName) {
    const CatalogItem* item = FindCatalogItem(menuName);
    // Follows forwards to the real item, for example mnuConvert to mnuMOConvSV. The limit of 8
    // hops ends a circle of forwards, and an unknown target ends the loop with null.
    for (int hop = 0; item && item->kind == ItemKind::Forward && hop < 8; ++hop) {
        item = FindCatalogItem(item->forwardTo);
    }
    // Submenus, the window list, vacant places and a forward still unresolved after the last hop
    // all end here as null, so a caller gets only an item that stands for a module.
    if (!item || (item->kind != ItemKind::Numbered && item->kind != ItemKind::Shared)) return nullptr;
    return item;
}

const CatalogItem* FindNumberedItem(QStringView key) {
    // Without this check an empty key would equal the empty tag of a title-first item and return
    // that item by accident.
    if (key.isEmpty()) return nullptr;
    for (const CatalogItem& i : ModuleMenuItems()) {
        if (i.kind != ItemKind::Numbered) continue;
        // The key may be either the form name or the caption tag.
        if (same(key, i.formName) || same(key, captionTag(i))) return &i;
    }
    return nullptr;
}

QString CaptionTail(const CatalogItem& item, const QString& smacEngineName) {
    QString tail = item.captionTail;
    // The engine's name is known only at run time, so it is added to the tail on request and not
    // stored in the catalogue.
    if (same(u"mnuSMAC", item.menuName)) tail += smacEngineName;
    return tail;
}

QString MenuCaption(const CatalogItem& item, const QString& smacEngineName) {
    // The stored caption is not used for this item: an engine name "X" gives "S M A C - [X]*".
    if (same(u"mnuSMAC", item.menuName)) return QStringLiteral("S M A C - [") + smacEngineName + QStringLiteral("]*");
    return item.caption;
}

const ModuleInfo* RegisteredModuleFor(const CatalogItem& item) {
    const ModuleRegistry* registry = currentModules().get();
    // Only items filled from a module have a form name, so submenus, forwards and vacant places
    // give null without a search.
    if (!registry || item.formName.isEmpty()) return nullptr;
    return registry->byFormName(item.formName);
}

// ---- Extensions -----------------------------------------------------------------------

const std::vector<ExtensionKey>& ExtensionKeys() { return Current().keys(); }

QString ExtensionKeyOf(const QString& path) {
    // Both separators count, so a name typed with Windows folders is cut the same way.
    QString name = path;
    // lastIndexOf gives -1 for a separator that is absent, so the larger value is the last
    // separator of either sort, or -1 when the path is a bare name.
    const qsizetype slash = std::max(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\')));
    if (slash >= 0) name = name.mid(slash + 1);
    // The last three characters are taken without looking for a dot: "a.tdd" gives "TDD", and a
    // shorter name such as "ab" comes back whole as "AB". Cutting the folders first keeps a
    // separator out of such a short result.
    return name.right(3).toUpper();
}

const ExtensionKey* FindExtensionKey(QStringView key) {
    for (const ExtensionKey& k : ExtensionKeys()) {
        if (same(key, k.key)) return &k;
    }
    return nullptr;
}

QString CaseFileFilter(const QString& programTitle) {
    QStringList patterns;
    // The fixed list goes in whole, whether or not a module is registered for each extension.
    for (const char* e : AllCaseFiles) patterns << QStringLiteral("*.") + QLatin1String(e);
    // A module registered beyond the list brings its files to the first entry too.
    for (const ExtensionKey& k : ExtensionKeys()) {
        const QString pattern = QStringLiteral("*.") + k.key.toLower();
        if (!KeyInSkeleton(k.key)) patterns << pattern;
    }
    QStringList parts{QStringLiteral("All ") + programTitle + QStringLiteral(" files"),
                      patterns.join(QLatin1Char(';'))};
    // The result is a flat run of label and pattern pairs parted by "|", with ";" between the
    // patterns of the first pair. A label must therefore hold no "|", or the pairs after it would
    // shift.
    for (const ExtensionKey& k : ExtensionKeys()) parts << k.filterLabel << QStringLiteral("*.") + k.key.toLower();
    return parts.join(QLatin1Char('|'));
}

}  // namespace molvane
