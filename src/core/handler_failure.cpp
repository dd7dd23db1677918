#include "core/handler_failure.h"

#include <typeinfo>

#include "core/prompter.h"

namespace molvane {

namespace {

HandlerFailureHook& Hook() {
    static HandlerFailureHook hook;
    return hook;
}

}  // namespace

void SetHandlerFailureHook(HandlerFailureHook hook) { Hook() = std::move(hook); }

QString DescribeException(const std::exception_ptr& e) {
    if (!e) return QStringLiteral("no exception");
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& x) {
        const QString what = QString::fromLocal8Bit(x.what());
        return what.isEmpty() ? QString::fromLatin1(typeid(x).name()) : what;
    } catch (...) {
        return QStringLiteral("an unknown exception");
    }
}

void ReportHandlerFailure() noexcept {
    try {
        const QString description = DescribeException(std::current_exception());
        if (Hook()) {
            Hook()(description);
            return;
        }
        if (!currentPrompter()) return;
        MessageRequest q;
        q.title = programTitle();
        q.text = QStringLiteral("This action stopped on an unexpected error:\n") + description;
        q.icon = MsgIcon::Error;
        currentPrompter()->message(q);
    } catch (...) {
        // The report itself failed (no memory, a prompter that throws): nothing more
        // can be told, and the event loop must still not see it.
    }
}

}  // namespace molvane
