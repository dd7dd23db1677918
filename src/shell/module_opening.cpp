#include "shell/module_opening.h"

#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QWidget>
#include <algorithm>
#include <vector>

#include "core/handler_failure.h"
#include "core/module_registry.h"
#include "core/program_services.h"
#include "core/run_constants.h"
#include "forms/form.h"
#include "shell/module_catalog.h"

namespace molvane {

namespace {

// A factory runs a window's load, which is module code: nothing it throws may leave
// a menu handler.
QObject* makeWindow(const ModuleInfo& module, const CaseOpening& opening) {
    const auto create = module.create;  // a copy: the load may register modules
    if (!create) return nullptr;
    try {
        return create(opening);
    } catch (...) {
        ReportHandlerFailure();
        return nullptr;
    }
}

QMdiSubWindow* subWindowOf(QWidget* w) {
    for (QWidget* p = w; p; p = p->parentWidget()) {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(p)) return sub;
    }
    return nullptr;
}

// Whether the caption may name the file the window opened with: a module window whose
// load did not take the file (no case of the module, unreadable, a last case it kept
// aside) names no file of its own, and the numbered caption says no more. A window
// without a case file of the shared kind (no case extension) is captioned as opened.
bool NamesOpenedFile(QObject* window, const QString& fileName) {
    if (fileName.isEmpty()) return true;
    const auto* form = dynamic_cast<const Form*>(window);
    return !form || form->CaseExt.isEmpty() || form->caseFileName() == fileName;
}

}  // namespace

QString ModuleCaptionSuffix(ModuleOpening& op, const QString& caseFile) {
    // The windows open stay as the user left them: the new one opens in front of them.
    if (op.showWindowList) op.showWindowList();
    const QString suffix =
        (op.OpenedThroughFiles && !caseFile.isEmpty()) ? QStringLiteral("   ") + caseFile : QString();
    op.OpenedThroughFiles = op.OpenMultipleFiles;
    return suffix;
}

QString NumberedCaption(const CatalogItem& item, int n) {
    return item.captionHead + QString::number(n) + CaptionTail(item, runConstants().SmacEngineName);
}

namespace {

// A window opens where it fits whole, at the top left of the document area's free
// room: the area's own placing keeps clear of the room the minimised windows had
// before (so, window after window, the new one opens further right, past the area's
// edge, with the left of the area empty). The candidates are the top left and the
// right and bottom edges of the windows on show; the first where the new window lies
// whole in the area and over none of them is taken, else the one nearest the top left
// where it lies whole, else the top left itself (a window larger than the area).
void PlaceWhereItFits(QMdiSubWindow& sub) {
    QMdiArea* area = sub.mdiArea();
    if (!area || sub.isMaximized() || sub.isMinimized()) return;
    const QRect room = area->viewport()->rect();
    std::vector<QRect> shown;
    for (QMdiSubWindow* other : area->subWindowList())
        if (other != &sub && other->isVisible() && !other->isMinimized()) shown.push_back(other->geometry());
    std::vector<QPoint> candidates = {room.topLeft()};
    for (const QRect& r : shown) {
        candidates.emplace_back(r.right() + 1, r.top());
        candidates.emplace_back(r.left(), r.bottom() + 1);
        candidates.emplace_back(0, r.bottom() + 1);
    }
    std::sort(candidates.begin(), candidates.end(),
              [](const QPoint& a, const QPoint& b) { return a.y() != b.y() ? a.y() < b.y() : a.x() < b.x(); });
    const auto whole = [&](const QPoint& at) { return room.contains(QRect(at, sub.size())); };
    const auto clear = [&](const QPoint& at) {
        const QRect g(at, sub.size());
        return std::none_of(shown.begin(), shown.end(), [&](const QRect& r) { return r.intersects(g); });
    };
    for (const QPoint& at : candidates)
        if (whole(at) && clear(at)) return sub.move(at);
    for (const QPoint& at : candidates)
        if (whole(at)) return sub.move(at);
    sub.move(room.topLeft());
}

}  // namespace

QMdiSubWindow* PlaceInArea(QWidget* window, QMdiArea* area) {
    if (!window) return nullptr;
    QMdiSubWindow* sub = subWindowOf(window);
    if (!sub && area && window->isWindow()) {
        const QSize size = window->size();
        sub = area->addSubWindow(window);
        sub->resize(sub->sizeHint().expandedTo(size));
    }
    if (!sub) {
        window->show();
        window->raise();
        window->activateWindow();
        return nullptr;
    }
    if (window->isHidden()) window->show();  // a window that hid itself comes back
    if (sub->isMinimized() || !sub->isVisible()) sub->showNormal();
    // Placed once, as it first comes into the area (the window may have shown itself
    // there as it loaded); a window brought forward again stays where the user put it.
    if (!sub->property("placedWhole").toBool()) {
        sub->setProperty("placedWhole", true);
        PlaceWhereItFits(*sub);
    }
    sub->raise();
    if (QMdiArea* a = sub->mdiArea()) a->setActiveSubWindow(sub);
    return sub;
}

QObject* OpenModuleWindow(const QString& itemName, ModuleOpening& op, const CaseOpening& opening) {
    const CatalogItem* found = ResolveCatalogItem(itemName);
    if (!found) found = FindNumberedItem(itemName);
    if (!found || found->kind != ItemKind::Numbered) return nullptr;
    const ModuleInfo* module = RegisteredModuleFor(*found);
    if (!module) return nullptr;
    // Copies: the registry, and the catalogue with it, may grow while windows load.
    const CatalogItem item = *found;
    const ModuleInfo info = *module;

    programServices().yieldEvents();

    // The number belongs to this opening even when another opening of the module
    // runs during one of the yields below.
    const QString key = item.menuName;
    const int n = ++op.ModuleWindowCount[key];

    const QString suffix = ModuleCaptionSuffix(op, opening.fileName);
    const QString caption = NumberedCaption(item, n) + suffix;

    QObject* window = makeWindow(info, opening);
    auto& list = op.ModuleWindowList[key];
    if (list.size() < std::size_t(n)) list.resize(std::size_t(n));
    list[std::size_t(n) - 1] = window;
    if (!window) return nullptr;

    if (auto* w = qobject_cast<QWidget*>(window)) {
        const QString title = NamesOpenedFile(window, opening.fileName) ? caption : NumberedCaption(item, n);
        w->setWindowTitle(title);
        if (QMdiSubWindow* sub = PlaceInArea(w, op.area)) sub->setWindowTitle(title);
    }
    return window;
}

QObject* OpenModuleWindow(const QString& item, ModuleOpening& op) { return OpenModuleWindow(item, op, CaseOpening{}); }

QObject* OpenModuleWindow(const QString& item, ModuleOpening& op, bool throughFiles) {
    op.OpenedThroughFiles = throughFiles;
    return OpenModuleWindow(item, op);
}

QObject* ShowSharedWindow(const QString& itemName, ModuleOpening& op) {
    const CatalogItem* item = ResolveCatalogItem(itemName);
    if (!item) {
        for (const auto* list : {&ModuleMenuItems(), &OtherMenuItems()}) {
            for (const CatalogItem& i : *list) {
                if (i.kind == ItemKind::Shared && itemName.compare(i.formName, Qt::CaseInsensitive) == 0) item = &i;
            }
        }
    }
    if (!item || item->kind != ItemKind::Shared) return nullptr;
    const ModuleInfo* module = RegisteredModuleFor(*item);
    if (!module || !currentModules()) return nullptr;
    const QString tag = module->tag;
    QObject* window = nullptr;
    try {
        window = currentModules()->openDefault(tag);
    } catch (...) {
        ReportHandlerFailure();
        window = nullptr;
    }
    if (auto* w = qobject_cast<QWidget*>(window)) PlaceInArea(w, op.area);
    return window;
}

QObject* RunCatalogItem(const QString& menuName, ModuleOpening& op) {
    const CatalogItem* item = ResolveCatalogItem(menuName);
    if (!item) return nullptr;
    const QString name = item->menuName;  // a copy: opening may change the catalogue
    if (item->kind == ItemKind::Shared) return ShowSharedWindow(name, op);
    return OpenModuleWindow(name, op);
}

}  // namespace molvane
