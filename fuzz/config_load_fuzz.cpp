// The Configuration window's load on arbitrary "MOLVANE.CFG" bytes: the options
// replayed with their click actions in the file's order, the defaults taken on a
// failure, the lines read one by one after line 12. The window must come out of it
// with one choice per group and settings the program can work with, and what it then
// accepts must load again to the same choices.
#include "core/mailbox.h"
#include "core/number_format.h"
#include "core/program_context.h"
#include "fuzz_support.h"
#include "shell/config_options.h"
#include "shell/settings_file.h"

using namespace molvane;
using fuzz::Require;

namespace {

// At most one option of a frame is selected.
void RequireOneChoicePerFrame(const ConfigOptions& o) {
    for (const ConfigFrameInfo& f : ConfigFrames()) {
        int selected = 0;
        for (int i : f.options) selected += o.selected(i) ? 1 : 0;
        Require(selected <= 1, "at most one option of a frame is selected");
    }
}

// The file the window's Accept writes for what it holds.
QByteArray Accepted(const ConfigOptions& o, ProgramContext& c) {
    o.TakeInto(c.settings);
    SettingsFileData d = TakeSettingsData(c);
    d.BuildDate = c.BuildDate;
    return SettingsFileText(d);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ScopedProgramContext scope;
    ProgramContext& c = *scope;
    c.BuildDate = QStringLiteral("20261216");
    c.settings = Settings::imperialDefaults();
    double mailboxCode = mailbox::None;  // the main window's mailbox: the last code posted
    c.postMainCommand = [&mailboxCode](double code) { mailboxCode = code; };
    ConfigOptions o;
    const ConfigLoadOutcome outcome = ConfigLoad(o, fuzz::Bytes(data, size), c);
    Require(outcome != ConfigLoadOutcome::FromMemory, "a load outside a silent save reads the file");
    RequireOneChoicePerFrame(o);
    // The defaults withdraw the window's size and leave the toolbar's captions to follow.
    if (outcome == ConfigLoadOutcome::Defaults)
        Require(mailboxCode == mailbox::ApplySettings, "the defaults leave only the toolbar's refresh in the mailbox");

    // Accept: the settings the program then works with.
    const QByteArray accepted = Accepted(o, c);
    c.settings.Gravity = GravityFor(c.settings);
    fuzz::RequireFinite(c.settings.Gravity, "gravity after the accept");
    Require(c.settings.Gravity > 0, "gravity is positive after the accept");
    double shown = 1234.56789;
    FormatDecimals(shown, c.settings);

    // What was accepted loads again to the same choices.
    ScopedProgramContext again;
    again->BuildDate = c.BuildDate;
    again->settings = Settings::imperialDefaults();
    ConfigOptions back;
    Require(ConfigLoad(back, accepted, *again) == ConfigLoadOutcome::FromFile, "an accepted file loads from the file");
    for (int i : ConfigOptionIndices()) Require(back.selected(i) == o.selected(i), "an accepted choice loads again");
    return 0;
}
