#pragma once
// Opening a window in a test as the program opens one: made, sized and loaded.

#include <QtCore/QString>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <memory>

#include "core/case_opening.h"

namespace molvane::test {

// A window of class W at width x height, loaded.
template <class W>
std::unique_ptr<W> OpenWindow(int width = 1100, int height = 700) {
    auto w = std::make_unique<W>();
    w->resize(width, height);
    w->load();
    return w;
}

// A window of class W loaded at its own opening size: for a test of that size or of the
// layout the window opens with, where OpenWindow's resize would change what is checked.
template <class W>
std::unique_ptr<W> LoadedWindow() {
    auto w = std::make_unique<W>();
    w->load();
    return w;
}

// As OpenWindow, with the case file `fileName` handed to its load (as the open-file
// router or a hand-over opens a window).
template <class W>
std::unique_ptr<W> OpenWindowWith(const QString& fileName, int width = 1100, int height = 700) {
    auto w = std::make_unique<W>();
    w->resize(width, height);
    w->setOpening(OpeningWith(fileName));
    w->load();
    return w;
}

// The document area of a laptop's screen (1366x768, the program's window maximised),
// on show: where a test sees what a window does to its own size and place.
class DocumentArea {
public:
    DocumentArea() {
        area_.resize(1366, 678);
        area_.show();
    }
    // A window of class W opened here as the program opens one, loaded; the area owns it.
    template <class W>
    W* open() {
        auto* w = new W;
        sub_ = area_.addSubWindow(w);
        w->load();
        return w;
    }
    QMdiArea& area() { return area_; }
    // The sub-window of the window opened last.
    QMdiSubWindow* subWindow() const { return sub_; }

private:
    QMdiArea area_;
    QMdiSubWindow* sub_ = nullptr;
};

// The document area the main window gives on a 1366x768 screen as the program sizes
// it (not maximised), on show, and the window of class W opened in it with the case
// file `fileName`, as the command line or Files > Open opens one; `area` owns it.
inline void ShowLaptopDocumentArea(QMdiArea& area) {
    area.resize(1229, 520);
    area.show();
}
// The same on a 1920x1080 screen.
inline void ShowWideDocumentArea(QMdiArea& area) {
    area.resize(1728, 762);
    area.show();
}
template <class W>
W* OpenInAreaWith(QMdiArea& area, const QString& fileName) {
    auto* w = new W;
    w->setOpening(OpeningWith(fileName));
    area.addSubWindow(w);
    w->load();
    return w;
}

}  // namespace molvane::test
