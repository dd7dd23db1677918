#include "forms/reading_order.h"

#include <QtWidgets/QGroupBox>
#include <algorithm>
#include <map>
#include <memory>

#include "forms/form.h"

namespace molvane {
namespace {

// A panel (or the window) with what lies in it that holds inputs: inner panels and
// inputs, each where it lies in the window's coordinates.
struct Block {
    QRect rect;
    int input = -1;  // an input's index; -1: a panel
    std::vector<std::unique_ptr<Block>> inner;
};

QRect InForm(const QWidget* w, const Form& form) { return QRect(w->mapTo(&form, QPoint(0, 0)), w->size()); }

// `blocks` split where nothing crosses a line across the window (along x: into
// columns, along y: into bands), each part in screen order. Blocks touching or
// overlapping by a pixel are apart: laid-out rows and columns do not overlap.
std::vector<std::vector<const Block*>> Parts(std::vector<const Block*> blocks, bool alongX) {
    const auto start = [alongX](const Block* b) { return alongX ? b->rect.x() : b->rect.y(); };
    const auto end = [alongX](const Block* b) {
        return alongX ? b->rect.x() + b->rect.width() : b->rect.y() + b->rect.height();
    };
    std::stable_sort(blocks.begin(), blocks.end(), [&](const Block* a, const Block* b) { return start(a) < start(b); });
    std::vector<std::vector<const Block*>> parts;
    int reach = 0;
    for (const Block* b : blocks) {
        if (parts.empty() || start(b) >= reach - 1) {
            parts.emplace_back();
            reach = end(b);
        }
        parts.back().push_back(b);
        reach = std::max(reach, end(b));
    }
    return parts;
}

void Read(const Block& b, std::vector<int>& order);

// The blocks of one panel in reading order: columns first, then bands, else (one row,
// or what is not laid out yet) left to right.
void ReadAll(const std::vector<const Block*>& blocks, std::vector<int>& order) {
    if (blocks.size() == 1) return Read(*blocks.front(), order);
    const bool loose = std::all_of(blocks.begin(), blocks.end(), [](const Block* b) { return b->input >= 0; });
    const auto columns = Parts(blocks, true);
    const bool columnsOfInputs =
        std::all_of(columns.begin(), columns.end(), [](const auto& c) { return c.size() >= 2; });
    if (columns.size() > 1 && (!loose || columnsOfInputs)) {
        for (const auto& c : columns) ReadAll(c, order);
        return;
    }
    const auto bands = Parts(blocks, false);
    if (bands.size() > 1) {
        for (const auto& band : bands) ReadAll(band, order);
        return;
    }
    std::vector<const Block*> row = blocks;
    std::stable_sort(row.begin(), row.end(), [](const Block* a, const Block* b) {
        return a->rect.x() != b->rect.x() ? a->rect.x() < b->rect.x() : a->rect.y() < b->rect.y();
    });
    for (const Block* r : row) Read(*r, order);
}

void Read(const Block& b, std::vector<int>& order) {
    if (b.input >= 0) {
        order.push_back(b.input);
        return;
    }
    std::vector<const Block*> inner;
    for (const auto& i : b.inner) inner.push_back(i.get());
    if (!inner.empty()) ReadAll(inner, order);
}

}  // namespace

std::vector<int> InReadingOrder(const Form& form, std::vector<int> inputs) {
    Block window;
    std::map<const QWidget*, Block*> panels{{&form, &window}};
    // The panel block of `w` (a group box inside the window, or the window), made on
    // first sight inside the panel block around it.
    const auto panelOf = [&](const QWidget* w, auto& self) -> Block* {
        const QWidget* p = w->parentWidget();
        while (p && p != &form && !qobject_cast<const QGroupBox*>(p)) p = p->parentWidget();
        if (!p) p = &form;
        if (auto it = panels.find(p); it != panels.end()) return it->second;
        Block* around = self(p, self);
        auto made = std::make_unique<Block>();
        made->rect = InForm(p, form);
        Block* panel = made.get();
        around->inner.push_back(std::move(made));
        panels[p] = panel;
        return panel;
    };
    for (int i : inputs) {
        const ValueLabel* l = form.Label(i);
        if (!l || !form.isAncestorOf(l)) return inputs;  // not in the window: nothing to read
        auto leaf = std::make_unique<Block>();
        leaf->rect = InForm(l, form);
        leaf->input = i;
        panelOf(l, panelOf)->inner.push_back(std::move(leaf));
    }
    std::vector<int> order;
    order.reserve(inputs.size());
    Read(window, order);
    return order;
}

}  // namespace molvane
