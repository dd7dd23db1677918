#pragma once
// Opening a window in a test as the program opens one: made, sized and loaded.

#include <QtCore/QString>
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

// The same, with the case file `fileName` handed to its load (as the open-file router
// or a hand-over opens a window).
template <class W>
std::unique_ptr<W> OpenWindowWith(const QString& fileName, int width = 1100, int height = 700) {
    auto w = std::make_unique<W>();
    w->resize(width, height);
    w->setOpening(OpeningWith(fileName));
    w->load();
    return w;
}

}  // namespace molvane::test
