// "MOLVANE.CFG" on arbitrary bytes, through the loader the program runs at start-up
// (both passes, with the defaults path and the set-aside of an unreadable file). The
// loader must leave settings the program can work with, and what it loaded must
// survive the program writing it back and reading it again. A file it sets aside is
// kept byte for byte under a name of its own, beside a copy kept at an earlier start
// that stays as it was, and gives the settings nothing.
#include <QtCore/QDir>
#include <QtCore/QFile>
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

// The settings as a start holds them before the read: every field and option but
// the background's two (the defaults path sets those).
bool SameSettingsApartFromBackground(const SettingsFileData& a, const SettingsFileData& b) {
    for (int i = 0; i < opt::Count; ++i) {
        if (i == opt::BlueBackground || i == opt::BlueBackground + 1) continue;
        if (a.CfgOpt[std::size_t(i)] != b.CfgOpt[std::size_t(i)]) return false;
    }
    return a.WordProcessorPath == b.WordProcessorPath && a.PaintProgramPath == b.PaintProgramPath &&
           a.BrowserPath == b.BrowserPath && a.PdfReaderPath == b.PdfReaderPath &&
           a.VehicleProgramsFolder == b.VehicleProgramsFolder && a.MediaPlayerPath == b.MediaPlayerPath &&
           a.ToolbarHidden == b.ToolbarHidden && a.StatusBarHidden == b.StatusBarHidden &&
           a.SuppressedNewsId == b.SuppressedNewsId && a.StoredBuildDate == b.StoredBuildDate &&
           NumberText(a.EnhancedGraphics) == NumberText(b.EnhancedGraphics);
}

QByteArray FileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

const QByteArray EarlierCopy = "Molvane\r\n/the only record of the user's paths\r\n";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static QTemporaryDir folder;
    Require(folder.isValid(), "a program folder for the run");
    const QDir dir(folder.path());
    const QString earlier = dir.filePath(QString::fromLatin1(SettingsFileKeptName));
    static const bool seeded = (fuzz::PutFile(earlier, EarlierCopy), true);
    (void)seeded;
    ScopedProgramContext scope;
    ProgramContext& c = *scope;
    c.ProgramFolder = folder.path();
    c.BuildDate = QStringLiteral("20261216");
    c.PdfReaderPath = QStringLiteral("/held/before/the/read");
    const SettingsFileData before = TakeSettingsData(c);
    const QByteArray bytes = fuzz::Bytes(data, size);
    const QString cfg = dir.filePath(QString::fromLatin1(SettingsFileName));
    fuzz::PutFile(cfg, bytes);

    const StartupSettingsOutcome first = ReadSettingsAtStartup(c, false);
    if (first.defaultsPath)
        Require(SameSettingsApartFromBackground(TakeSettingsData(c), before), "a file set aside gives nothing");
    const StartupSettingsOutcome second = ReadSettingsAtStartup(c, true);
    Require(std::isfinite(c.settings.Gravity) && c.settings.Gravity > 0, "gravity is usable after the load");
    double shown = 1234.56789;
    FormatDecimals(shown, c.settings);

    // Set aside at the first pass (unreadable) or the second (no coordinate choice):
    // the same bytes under a new name, and the copy kept before untouched.
    const QString kept = !first.keptAs.isEmpty() ? first.keptAs : second.keptAs;
    Require(first.keptAs.isEmpty() || second.keptAs.isEmpty(), "a file is set aside once");
    if (!kept.isEmpty()) {
        Require(kept != earlier, "a kept copy is never replaced");
        Require(FileBytes(kept) == bytes, "the kept file is byte for byte the one read");
        Require(!QFile::exists(cfg), "the file set aside is no longer the settings file");
        QFile::remove(kept);
    } else if (first.defaultsPath) {
        Require(bytes.isEmpty() && !QFile::exists(cfg), "only an empty file is set aside by removing it");
    } else {
        Require(FileBytes(cfg) == bytes, "a file that was read stays as it is");
    }
    Require(FileBytes(earlier) == EarlierCopy, "a copy kept at an earlier start stays as it was");

    if (first.read.ok()) RequireSameOnRereading(TakeSettingsData(c));
    return 0;
}
