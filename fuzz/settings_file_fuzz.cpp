// "MOLVANE.CFG" on arbitrary bytes, through the loader the program runs at start-up
// (both passes, with the defaults path and the set-aside of an unreadable file). The
// loader must leave settings the program can work with, and what it loaded must
// survive the program writing it back and reading it again.
#include <QtCore/QTemporaryDir>

#include "core/number_format.h"
#include "core/number_text.h"
#include "core/program_context.h"
#include "fuzz_support.h"
#include "shell/settings_file.h"

using namespace molvane;
using fuzz::Require;

namespace {

QString MediaPlayerAsWritten(const QString& path) { return path.isEmpty() ? QStringLiteral("None") : path; }

void RequireSameOnRereading(const SettingsFileData& written) {
    SettingsFileData back;
    const SettingsReadResult r = ReadSettingsText(SettingsFileText(written), back);
    Require(r.ok(), "a written settings file reads back whole");
    for (int i = 0; i < SettingsLineOptionCount; ++i)
        Require(back.CfgOpt[std::size_t(i)] == written.CfgOpt[std::size_t(i)], "an option reads back");
    for (int i : {opt::SpeedKnots, opt::Speed2Knots, opt::LineWidth})
        Require(back.CfgOpt[std::size_t(i)] == written.CfgOpt[std::size_t(i)], "an option of its own line reads back");
    Require(back.WordProcessorPath == written.WordProcessorPath && back.PaintProgramPath == written.PaintProgramPath &&
                back.BrowserPath == written.BrowserPath && back.PdfReaderPath == written.PdfReaderPath &&
                back.VehicleProgramsFolder == written.VehicleProgramsFolder &&
                back.MediaPlayerPath == MediaPlayerAsWritten(written.MediaPlayerPath),
            "the program paths read back");
    Require(back.ToolbarHidden == written.ToolbarHidden && back.StatusBarHidden == written.StatusBarHidden,
            "the bar flags read back");
    Require(back.SuppressedNewsId == written.SuppressedNewsId, "the news id reads back");
    Require(NumberText(back.EnhancedGraphics) == NumberText(written.EnhancedGraphics), "line 19 reads back");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static QTemporaryDir folder;
    Require(folder.isValid(), "a program folder for the run");
    ScopedProgramContext scope;
    ProgramContext& c = *scope;
    c.ProgramFolder = folder.path();
    c.BuildDate = QStringLiteral("20261216");
    fuzz::PutFile(folder.filePath(QString::fromLatin1(SettingsFileName)), fuzz::Bytes(data, size));

    const StartupSettingsOutcome first = ReadSettingsAtStartup(c, false);
    ReadSettingsAtStartup(c, true);
    Require(std::isfinite(c.settings.Gravity) && c.settings.Gravity > 0, "gravity is usable after the load");
    double shown = 1234.56789;
    FormatDecimals(shown, c.settings);

    if (first.read.ok()) RequireSameOnRereading(TakeSettingsData(c));
    return 0;
}
