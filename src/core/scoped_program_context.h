#pragma once
// Installs a fresh program context for the lifetime of the guard (tests, tools),
// restoring the previous one afterwards. Holding one needs only this header; reading
// the context's members needs core/program_context.h.

#include <memory>

namespace molvane {

class ProgramContext;

class ScopedProgramContext {
public:
    ScopedProgramContext();
    ~ScopedProgramContext();
    ScopedProgramContext(const ScopedProgramContext&) = delete;
    ScopedProgramContext& operator=(const ScopedProgramContext&) = delete;
    ProgramContext& operator*() { return *ctx_; }
    ProgramContext* operator->() { return ctx_.get(); }

private:
    std::unique_ptr<ProgramContext> ctx_;
    ProgramContext* previous_;
};

}  // namespace molvane
