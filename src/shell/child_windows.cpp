#include "shell/child_windows.h"

#include <QtCore/QPointer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QWidget>

#include "core/program_services.h"
#include "core/session_flags.h"
#include "forms/form.h"

namespace molvane {
namespace {

QPointer<QMdiArea> g_area;

// Raises SuppressEvents for the life of the guard and gives it back as it was: a bulk
// operation run inside another (a window opened while windows close) leaves the outer
// one's flag raised.
class SuppressGuard {
public:
    SuppressGuard() : was_(sessionFlags().SuppressEvents) { sessionFlags().SuppressEvents = true; }
    ~SuppressGuard() { sessionFlags().SuppressEvents = was_; }
    SuppressGuard(const SuppressGuard&) = delete;
    SuppressGuard& operator=(const SuppressGuard&) = delete;

private:
    bool was_;
};

std::vector<QMdiSubWindow*> NormalSubWindows() {
    std::vector<QMdiSubWindow*> out;
    if (!g_area) return out;
    for (QMdiSubWindow* sub : g_area->subWindowList(QMdiArea::CreationOrder))
        if (sub->isVisible() && !sub->isMinimized()) out.push_back(sub);
    return out;
}

void ApplyState(QWidget* w, int state) {
    // A hidden window keeps hiding: a document area's sub-window would show itself on
    // a state change, and a state nobody sees changes nothing. It still closes with -1.
    if (w->isHidden()) return;
    if (state == child_state::Minimized)
        w->showMinimized();
    else
        w->showNormal();
}

}  // namespace

void SetChildWindowArea(QMdiArea* area) { g_area = area; }
QMdiArea* ChildWindowArea() { return g_area; }

std::vector<QWidget*> ChildWindows() {
    std::vector<QWidget*> out;
    if (g_area)
        for (QMdiSubWindow* sub : g_area->subWindowList(QMdiArea::CreationOrder)) out.push_back(sub);
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->property(ChildWindowProperty).toBool()) out.push_back(w);
    return out;
}

namespace {

// The module window a child window is or holds, if any.
Form* FormOf(QWidget* w) {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(w)) return qobject_cast<Form*>(sub->widget());
    return qobject_cast<Form*>(w);
}

}  // namespace

bool SetChildWindowState(int state) {
    SuppressGuard guard;
    std::vector<QPointer<QWidget>> windows;
    for (QWidget* w : ChildWindows()) windows.emplace_back(w);
    if (state != child_state::Close) {
        for (const QPointer<QWidget>& w : windows) {
            if (!w) continue;
            ApplyState(w, state);
            programServices().yieldEvents();
        }
        return true;
    }
    // Every window's question comes before any window closes: a user who goes back to
    // an input at one of them finds every window as it was, none closed and no last
    // case written.
    std::vector<QPointer<Form>> asked;
    const auto withdraw = [&asked] {
        for (const QPointer<Form>& f : asked)
            if (f) f->closeNoLongerAsked();
    };
    for (const QPointer<QWidget>& w : windows) {
        Form* form = w ? FormOf(w) : nullptr;
        if (!form) continue;
        if (!form->readyToClose()) {
            withdraw();
            return false;
        }
        asked.emplace_back(form);
    }
    // A last case one window keeps as last saved is kept so by the others closing with
    // it: no other window of its module writes over it.
    Form::keepLastCasesTogether(asked);
    for (const QPointer<QWidget>& w : windows) {
        if (!w) continue;  // closed by an earlier window's unload
        // A window whose own unload refused keeps the rest open too.
        if (!w->close() && w && !w->isHidden()) {
            withdraw();
            return false;
        }
        programServices().yieldEvents();
    }
    return true;
}

std::vector<QMdiSubWindow*> VisibleSubWindows(const QMdiArea* area) {
    std::vector<QMdiSubWindow*> out;
    if (!area) return out;
    for (QMdiSubWindow* sub : area->subWindowList(QMdiArea::CreationOrder))
        if (!sub->isHidden()) out.push_back(sub);
    return out;
}

void RestoreAllWindows() { SetChildWindowState(child_state::Normal); }
void MinimizeAllWindows() { SetChildWindowState(child_state::Minimized); }
bool CloseAllWindows() { return SetChildWindowState(child_state::Close); }

void CascadeWindows() {
    SuppressGuard guard;
    if (g_area) g_area->cascadeSubWindows();
}

std::vector<QRect> TileRects(const QRect& area, int n, bool horizontal) {
    std::vector<QRect> out;
    if (n <= 0 || area.isEmpty()) return out;
    const int extent = horizontal ? area.height() : area.width();
    const int step = std::max(1, extent / n);
    for (int i = 0; i < n; ++i) {
        const int start = i * step;
        const int size = (i == n - 1) ? extent - start : step;
        out.push_back(horizontal ? QRect(area.left(), area.top() + start, area.width(), size)
                                 : QRect(area.left() + start, area.top(), size, area.height()));
    }
    return out;
}

namespace {
void Tile(bool horizontal) {
    SuppressGuard guard;
    if (!g_area) return;
    const std::vector<QMdiSubWindow*> subs = NormalSubWindows();
    const std::vector<QRect> rects = TileRects(g_area->viewport()->rect(), int(subs.size()), horizontal);
    for (std::size_t i = 0; i < subs.size() && i < rects.size(); ++i) subs[i]->setGeometry(rects[i]);
}
}  // namespace

void TileWindowsHorizontal() { Tile(true); }
void TileWindowsVertical() { Tile(false); }

void ArrangeWindowIcons() {
    SuppressGuard guard;
    if (!g_area) return;
    const QRect area = g_area->viewport()->rect();
    int x = area.left();
    int y = area.bottom();
    for (QMdiSubWindow* sub : g_area->subWindowList(QMdiArea::CreationOrder)) {
        if (!sub->isVisible() || !sub->isMinimized()) continue;
        const QSize size = sub->size();
        if (x > area.left() && x + size.width() > area.right()) {  // next row up
            x = area.left();
            y -= size.height();
        }
        sub->move(x, y - size.height() + 1);
        x += size.width();
    }
}

}  // namespace molvane
