#pragma once
// Control arrays: one role of control (input labels, buttons, options, check boxes,
// frames) kept under sparse indices, as windows are described ("Label(14)",
// "Command(12)", "Option2(5)"). The click, change and key signals of every member
// reach one handler together with the member's index.

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "forms/handler_guard.h"

namespace molvane {

namespace detail {

// How a member's "click" and "change" reach the array's handler, by the member's
// kind. A check box or an option button set in code runs its click handler as a
// user's click would (an option only when it becomes selected); an edit box's change
// runs on every change; a value label reports clicks and caption changes.
void ConnectMember(QObject* member, QObject* context, std::function<void()> click, std::function<void()> change);

}  // namespace detail

template <class W>
class ControlArray {
public:
    using Handler = std::function<void(int index)>;

    ControlArray() : hub_(std::make_unique<QObject>()) {}
    ControlArray(const ControlArray&) = delete;
    ControlArray& operator=(const ControlArray&) = delete;

    // Adds `w` under `index` (replacing nothing: an index already taken keeps its
    // member and `w` is returned unconnected). Returns `w` for chaining.
    W* add(int index, W* w) {
        if (!w || members_.count(index)) return w;
        members_[index] = w;
        detail::ConnectMember(
            w, hub_.get(), [this, index] { dispatch(clickDepth_, onClick_, index); },
            [this, index] { dispatch(changeDepth_, onChange_, index); });
        return w;
    }

    // The member at `index`, or nullptr when the array has none there (or it was
    // destroyed). Callers skip the step then, as a missing control is skipped.
    W* operator()(int index) const {
        auto it = members_.find(index);
        return it == members_.end() ? nullptr : it->second.data();
    }
    bool contains(int index) const { return (*this)(index) != nullptr; }
    std::vector<int> indices() const {
        std::vector<int> out;
        out.reserve(members_.size());
        for (const auto& [i, w] : members_)
            if (w) out.push_back(i);
        return out;
    }
    int size() const { return int(indices().size()); }
    // The index of `w`, or -1 when it is no member.
    int indexOf(const QObject* w) const {
        for (const auto& [i, m] : members_)
            if (m && m.data() == w) return i;
        return -1;
    }

    void onClick(Handler h) { onClick_ = std::move(h); }
    void onChange(Handler h) { onChange_ = std::move(h); }

    // Runs the click handler of `index` as a click would (bounded re-entry).
    void click(int index) {
        if (contains(index)) dispatch(clickDepth_, onClick_, index);
    }

private:
    void dispatch(int& depth, const Handler& h, int index) {
        if (!h) return;
        RunGuarded(depth, [&] { h(index); });
    }

    std::map<int, QPointer<W>> members_;
    Handler onClick_, onChange_;
    int clickDepth_ = 0, changeDepth_ = 0;
    std::unique_ptr<QObject> hub_;  // context of the connections; dies with the array
};

}  // namespace molvane
