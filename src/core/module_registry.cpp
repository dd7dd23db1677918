/*
 * Keeps registered modules and their default windows in two vectors matched by index, and finds
 * entries by a linear, case-insensitive search in which the first match wins. Entries are only
 * appended, so an index stays valid, while a pointer into the module list may not survive a later
 * add.
 */
#include "core/module_registry.h"

#include <atomic>

namespace molvane {

quint64 ModuleRegistry::nextRevision() {
    // One counter serves every registry of the run, so two registries never share a stamp.
    static std::atomic<quint64> last{0};
    return ++last;
}

qsizetype ModuleRegistry::indexOf(QStringView tag) const {
    for (std::size_t i = 0; i < modules_.size(); ++i) {
        if (QStringView(modules_[i].tag).compare(tag, Qt::CaseInsensitive) == 0) return qsizetype(i);
    }
    return -1;
}

bool ModuleRegistry::add(ModuleInfo info) {
    if (info.tag.trimmed().isEmpty() || indexOf(info.tag) >= 0) return false;
    for (QString& e : info.extensions) {
        // Stored without the point because byExtension strips it from the text it looks up.
        if (e.startsWith(QLatin1Char('.'))) e.remove(0, 1);
    }
    modules_.push_back(std::move(info));
    // Adds the empty window slot that keeps both vectors the same length.
    defaults_.emplace_back();
    revision_ = nextRevision();
    return true;
}

const ModuleInfo* ModuleRegistry::byTag(QStringView tag) const {
    const qsizetype i = indexOf(tag);
    return i < 0 ? nullptr : &modules_[std::size_t(i)];
}

const ModuleInfo* ModuleRegistry::byFormName(QStringView formName) const {
    for (const ModuleInfo& m : modules_)
        if (QStringView(m.formName).compare(formName, Qt::CaseInsensitive) == 0) return &m;
    return nullptr;
}

const ModuleInfo* ModuleRegistry::byExtension(QStringView ext) const {
    if (ext.startsWith(u'.')) ext = ext.mid(1);
    if (ext.isEmpty()) return nullptr;
    for (const ModuleInfo& m : modules_) {
        for (const QString& e : m.extensions) {
            if (QStringView(e).compare(ext, Qt::CaseInsensitive) == 0) return &m;
        }
    }
    return nullptr;
}

QObject* ModuleRegistry::defaultWindow(QStringView tag) const {
    const qsizetype i = indexOf(tag);
    // The QPointer turns null when the window is destroyed, so a closed and deleted window reads
    // as none.
    return i < 0 ? nullptr : defaults_[std::size_t(i)].data();
}

QObject* ModuleRegistry::openDefault(QStringView tag, const CaseOpening& opening) {
    const qsizetype i = indexOf(tag);
    if (i < 0) return nullptr;
    const auto at = std::size_t(i);
    // An open window is returned untouched and the opening is not used.
    if (defaults_[at]) return defaults_[at].data();
    if (!modules_[at].create) return nullptr;
    // The factory runs a window's load, which may open further windows or even
    // register modules: call a copy and hold no reference into the vectors meanwhile.
    const auto create = modules_[at].create;
    QObject* window = create(opening);
    // The index still fits even if the factory registered modules. A null result leaves the slot
    // empty, so the next call tries again.
    if (window) defaults_[at] = window;
    return window;
}

void ModuleRegistry::setDefaultWindow(QStringView tag, QObject* window) {
    const qsizetype i = indexOf(tag);
    if (i >= 0) defaults_[std::size_t(i)] = window;
}

}  // namespace molvane
