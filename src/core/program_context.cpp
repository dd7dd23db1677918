#include "core/program_context.h"

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>

#include "core/clock.h"
#include "core/current_settings.h"
#include "core/file_chooser.h"
#include "core/file_lookup.h"
#include "core/launcher.h"
#include "core/module_registry.h"
#include "core/prompter.h"

namespace molvane {

namespace {

class SteadyClock final : public Clock {
public:
    // Zero is the moment of construction, so each context's clock counts from its own start.
    SteadyClock() { timer_.start(); }
    // Nanoseconds to seconds: 1500000000 gives 1.5. Use this for durations; now() follows the
    // system time, which can be set back.
    double monotonicSeconds() const override { return double(timer_.nsecsElapsed()) / 1e9; }
    QDateTime now() const override { return QDateTime::currentDateTime(); }

private:
    QElapsedTimer timer_;
};

// Until a window system is up nobody can answer: take the default button.
class DefaultAnswerPrompter final : public Prompter {
public:
    int message(const MessageRequest& r) override { return DefaultAnswerOf(r); }
    // No value at all, which a caller can tell apart from an empty text.
    std::optional<QString> input(const InputRequest&) override { return std::nullopt; }
};

class NoFileChooser final : public FileChooser {
public:
    QString choose(const FileRequest&) override { return {}; }
};

class NoLauncher final : public Launcher {
public:
    bool startDetached(const QString&, const QStringList&, const QString&) override { return false; }
    bool openUrl(const QString&) override { return false; }
};

ProgramContext g_default;

}  // namespace

// Null means that g_default is in force. The pointer owns nothing.
ProgramContext* ProgramContext::s_current = nullptr;

// The sixteen standard colours with an extra dark red placed after the fifth.
GraphicsPalette::GraphicsPalette()
    : QbColorTable{{{0, 0, 0},
                    {0, 0, 128},
                    {0, 128, 0},
                    {0, 128, 128},
                    {128, 0, 0},
                    {192, 0, 0},
                    {128, 0, 128},
                    {128, 128, 0},
                    {192, 192, 192},
                    {128, 128, 128},
                    {0, 0, 255},
                    {0, 255, 0},
                    {0, 255, 255},
                    {255, 0, 0},
                    {255, 0, 255},
                    {255, 255, 0},
                    {255, 255, 255}}} {}

// The working directory is read once, at construction; changing it later leaves ProgramFolder as
// it was.
ProgramPaths::ProgramPaths() : ProgramFolder(QDir::currentPath()) {}

// Every context gets its own five objects, so replacing a service in one leaves the others alone.
ProgramServices::ProgramServices()
    : prompter(std::make_shared<DefaultAnswerPrompter>()),
      fileChooser(std::make_shared<NoFileChooser>()),
      launcher(std::make_shared<NoLauncher>()),
      clock(std::make_shared<SteadyClock>()),
      modules(std::make_shared<ModuleRegistry>()) {}

ProgramServices::~ProgramServices() = default;

ProgramContext::ProgramContext() {
    settings = Settings::imperialDefaults();
    // Derived from the settings, so it has to come after the defaults are assigned.
    settings.Gravity = GravityFor(settings);
}

ProgramContext::~ProgramContext() = default;

ProgramContext& ProgramContext::current() { return s_current ? *s_current : g_default; }

// The reference belongs to the context in force at the call; one kept while a scope begins or ends
// still refers to the earlier context.
Settings& currentSettings() { return ProgramContext::current().settings; }
RunConstants& runConstants() { return ProgramContext::current(); }
GraphicsPalette& graphicsPalette() { return ProgramContext::current(); }
ProgramPaths& programPaths() { return ProgramContext::current(); }
SessionFlags& sessionFlags() { return ProgramContext::current(); }
ComputeFlags& computeFlags() { return ProgramContext::current(); }
HelperPrograms& helperPrograms() { return ProgramContext::current(); }
VehiclePrograms& vehiclePrograms() { return ProgramContext::current(); }
HandoverFlags& handoverFlags() { return ProgramContext::current(); }
AdfRequest& adfRequest() { return ProgramContext::current(); }
ProgramServices& programServices() { return ProgramContext::current(); }
ReportChoices& reportChoices() { return ProgramContext::current(); }
TruckCharts& truckCharts() { return ProgramContext::current(); }
const QString& programTitle() { return ProgramContext::current().ProgramTitle; }
// The shared pointer itself is returned by reference, so assigning to the result replaces the
// service in the current context.
std::shared_ptr<Prompter>& currentPrompter() { return ProgramContext::current().prompter; }
std::shared_ptr<FileChooser>& currentFileChooser() { return ProgramContext::current().fileChooser; }
std::shared_ptr<Launcher>& currentLauncher() { return ProgramContext::current().launcher; }
std::shared_ptr<Clock>& currentClock() { return ProgramContext::current().clock; }
std::shared_ptr<ModuleRegistry>& currentModules() { return ProgramContext::current().modules; }

QString ProgramPaths::programFile(const QString& name) const { return FindFileNoCase(ProgramFolder, name); }

ScopedProgramContext::ScopedProgramContext()
    : ctx_(std::make_unique<ProgramContext>()), previous_(ProgramContext::s_current) {
    // Installed only once fully built: while the new context is constructed, current() still gives
    // the former one.
    ProgramContext::s_current = ctx_.get();
}

// Runs before ctx_ is destroyed, so current() never points at a dead context. Nested scopes must
// end in reverse order, as each restores what it found.
ScopedProgramContext::~ScopedProgramContext() { ProgramContext::s_current = previous_; }

}  // namespace molvane
