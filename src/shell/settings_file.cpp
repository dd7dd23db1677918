#include "shell/settings_file.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <QtCore/QStringDecoder>
#include <cmath>
#include <optional>
#include <vector>

#include "core/file_io.h"
#include "core/file_lookup.h"
#include "core/number_text.h"
#include "core/program_context.h"

namespace molvane {

namespace {

// A settings file is a few hundred bytes; anything past this is not one of ours.
constexpr qint64 MaxSettingsFileBytes = 1 << 20;

const QByteArray Crlf = QByteArrayLiteral("\r\n");

QByteArray TextBytes(const QString& text) { return text.toUtf8(); }

// A number as every number of the file is written: NumberText and one blank.
QByteArray NumberBytes(double value) { return NumberText(value).toLatin1() + ' '; }

QString DecodeSettingsBytes(QByteArrayView bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError()) return QString::fromLatin1(bytes.data(), bytes.size());
    return text;
}

// The file's lines without their line ends (CR LF, LF or CR). Text after the last
// line end is a line of its own; a final line end does not open an empty line.
std::vector<QString> SplitLines(const QString& text) {
    std::vector<QString> lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c != u'\r' && c != u'\n') continue;
        lines.push_back(text.mid(start, i - start));
        if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n') ++i;
        start = i + 1;
    }
    if (start < n) lines.push_back(text.mid(start));
    return lines;
}

bool IsNumberSeparator(QChar c) { return c == u' ' || c == u'\t' || c == u','; }

QString StripLeadingBlanks(const QString& s) {
    qsizetype i = 0;
    while (i < s.size() && (s[i] == u' ' || s[i] == u'\t')) ++i;
    return s.mid(i);
}

// A number token as the file's number form and hand-edited files write it:
// sign, digits with one point, optional exponent (E or the classic D).
std::optional<double> ParseNumberToken(QString token) {
    static const QRegularExpression form(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([EeDd][+-]?\\d+)?$"));
    if (!form.match(token).hasMatch()) return std::nullopt;
    token.replace(u'D', u'E').replace(u'd', u'E');
    bool ok = false;
    const double v = token.toDouble(&ok);  // always the C locale: a point
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v == 0 ? 0.0 : v;
}

std::optional<std::int16_t> ToOption(double v) {
    const double r = std::nearbyint(v);  // halves to even, as the classic integer read
    if (r < -32768.0 || r > 32767.0) return std::nullopt;
    return static_cast<std::int16_t>(r);
}

// Walks the lines in layout order.
class FieldReader {
public:
    explicit FieldReader(std::vector<QString> lines) : lines_(std::move(lines)) {}

    bool atEnd() const { return line_ >= lines_.size(); }

    // A text field: the whole next line.
    std::optional<QString> text() {
        if (atEnd()) return std::nullopt;
        QString s = lines_[line_].mid(col_);
        nextLine();
        return s;
    }

    enum class Status { Ok, End, NotNumber };

    // The number that begins at `at` in `s`; `at` moves past it.
    static Status token(const QString& s, qsizetype& at, double& value) {
        const qsizetype start = at;
        while (at < s.size() && !IsNumberSeparator(s[at])) ++at;
        const auto v = ParseNumberToken(s.mid(start, at - start));
        if (!v) return Status::NotNumber;
        value = *v;
        return Status::Ok;
    }

    // The next number; blanks, commas and line ends separate numbers.
    Status number(double& value) {
        for (std::size_t guard = 0; guard <= lines_.size(); ++guard) {
            if (atEnd()) return Status::End;
            const QString& s = lines_[line_];
            while (col_ < s.size() && IsNumberSeparator(s[col_])) ++col_;
            if (col_ >= s.size()) {
                nextLine();
                continue;
            }
            return token(s, col_, value);
        }
        return Status::End;
    }

    // A number that stands alone on its line: the first value of the next line. An
    // empty line is a number that cannot be read, not a reason to look further.
    Status lineNumber(double& value) {
        if (atEnd()) return Status::End;
        const QString s = lines_[line_];
        nextLine();
        qsizetype i = 0;
        while (i < s.size() && IsNumberSeparator(s[i])) ++i;
        return token(s, i, value);
    }

    // After the last number of a line the next field begins on the next line.
    void endLine() {
        if (!atEnd() && col_ > 0) nextLine();
    }

private:
    void nextLine() {
        ++line_;
        col_ = 0;
    }
    std::vector<QString> lines_;
    std::size_t line_ = 0;
    qsizetype col_ = 0;
};

}  // namespace

// ---- Defaults ---------------------------------------------------------------------------

std::array<std::int16_t, opt::Count> DefaultCfgOpt() {
    std::array<std::int16_t, opt::Count> o{};
    o[0] = 4;
    for (int i : {2, 5, 10, 11, 13, 15, 17, 19, 21, 26, 28, 31, 34, 36, 38, 39}) o[i] = 1;
    o[40] = 6;
    o[opt::LineWidth] = 3;
    return o;
}

void ApplySettingsDefaults(SettingsFileData& data) {
    data.CfgOpt = DefaultCfgOpt();
    data.WordProcessorPath = DefaultWordProcessorPath;
    data.PaintProgramPath = DefaultPaintProgramPath;
    data.BrowserPath = DefaultBrowserPath;
    data.VehicleProgramsFolder = DefaultVehicleProgramsFolder;
    data.MediaPlayerPath = DefaultMediaPlayerPath;
}

// ---- Layout -------------------------------------------------------------------------------

QByteArray SettingsFileText(const SettingsFileData& d) {
    QByteArray out;
    out.reserve(512);
    const auto textLine = [&](const QString& s) { out += TextBytes(s) + Crlf; };
    const auto numberLine = [&](double v) { out += NumberBytes(v) + Crlf; };
    const auto flagLine = [&](bool b) { out += (b ? QByteArrayLiteral("True") : QByteArrayLiteral("False")) + Crlf; };

    textLine(QString::fromLatin1(SettingsFileSignature));
    textLine(d.WordProcessorPath);
    textLine(d.PaintProgramPath);
    textLine(d.BrowserPath);
    textLine(d.PdfReaderPath);
    textLine(d.VehicleProgramsFolder);
    textLine(d.MediaPlayerPath.isEmpty() ? QStringLiteral("None") : d.MediaPlayerPath);
    for (int i = 0; i < SettingsLineOptionCount; ++i) out += NumberBytes(d.CfgOpt[i]);
    out += Crlf;
    flagLine(d.ToolbarHidden);
    flagLine(d.StatusBarHidden);
    textLine(d.SuppressedNewsId);
    textLine({});
    textLine({});
    numberLine(d.CfgOpt[opt::SpeedKnots]);
    numberLine(d.CfgOpt[opt::Speed2Knots]);
    textLine({});
    numberLine(d.CfgOpt[opt::LineWidth]);
    textLine(d.BuildDate);
    numberLine(d.EnhancedGraphics);
    return out;
}

SettingsReadResult ReadSettingsText(QByteArrayView bytes, SettingsFileData& d) {
    SettingsReadResult r;
    if (bytes.isEmpty()) {
        r.failure = SettingsReadFailure::Missing;
        return r;
    }
    FieldReader in(SplitLines(DecodeSettingsBytes(bytes)));
    int line = 1;
    const auto fail = [&](SettingsReadFailure f) {
        r.failure = f;
        r.failedLine = line;
        return r;
    };

    // Line 1: the signature, exactly.
    auto signature = in.text();
    if (!signature) return fail(SettingsReadFailure::Truncated);
    if (*signature != QLatin1String(SettingsFileSignature)) return fail(SettingsReadFailure::BadSignature);
    r.fieldsRead = 1;

    // Lines 2 to 7: the paths.
    QString* const paths[] = {&d.WordProcessorPath, &d.PaintProgramPath,      &d.BrowserPath,
                              &d.PdfReaderPath,     &d.VehicleProgramsFolder, &d.MediaPlayerPath};
    for (QString* p : paths) {
        ++line;
        auto s = in.text();
        if (!s) return fail(SettingsReadFailure::Truncated);
        *p = StripLeadingBlanks(*s);
        ++r.fieldsRead;
    }

    // Line 8: options 0 to 40.
    ++line;
    for (int i = 0; i < SettingsLineOptionCount; ++i) {
        double v = 0;
        const auto st = in.number(v);
        if (st != FieldReader::Status::Ok)
            return fail(st == FieldReader::Status::End ? SettingsReadFailure::Truncated
                                                       : SettingsReadFailure::BadField);
        const auto o = ToOption(v);
        if (!o) return fail(SettingsReadFailure::BadField);
        d.CfgOpt[i] = *o;
        ++r.fieldsRead;
    }
    in.endLine();

    // Lines 9 to 19.
    const auto readText = [&](QString* target) -> bool {
        ++line;
        auto s = in.text();
        if (!s) return false;
        if (target) *target = StripLeadingBlanks(*s);
        ++r.fieldsRead;
        return true;
    };
    const auto readFlag = [&](bool& target) -> bool {
        QString s;
        if (!readText(&s)) return false;
        target = s == QLatin1String("True");
        return true;
    };
    // Fields that stand alone on their line; each lambda gives the failure or None.
    const auto readNumber = [&](double& v) {
        ++line;
        const auto st = in.lineNumber(v);
        return st == FieldReader::Status::Ok    ? SettingsReadFailure::None
               : st == FieldReader::Status::End ? SettingsReadFailure::Truncated
                                                : SettingsReadFailure::BadField;
    };
    const auto readOption = [&](int index) {
        double v = 0;
        auto f = readNumber(v);
        if (f != SettingsReadFailure::None) return f;
        const auto o = ToOption(v);
        if (!o) return SettingsReadFailure::BadField;
        d.CfgOpt[index] = *o;
        ++r.fieldsRead;
        return SettingsReadFailure::None;
    };

    if (!readFlag(d.ToolbarHidden)) return fail(SettingsReadFailure::Truncated);
    if (!readFlag(d.StatusBarHidden)) return fail(SettingsReadFailure::Truncated);
    if (!readText(&d.SuppressedNewsId)) return fail(SettingsReadFailure::Truncated);
    if (!readText(nullptr)) return fail(SettingsReadFailure::Truncated);
    if (!readText(nullptr)) return fail(SettingsReadFailure::Truncated);
    for (int index : {opt::SpeedKnots, opt::Speed2Knots}) {
        if (auto f = readOption(index); f != SettingsReadFailure::None) return fail(f);
    }
    if (!readText(nullptr)) return fail(SettingsReadFailure::Truncated);
    if (auto f = readOption(opt::LineWidth); f != SettingsReadFailure::None) return fail(f);
    double v = 0;
    if (auto f = readNumber(v); f != SettingsReadFailure::None) return fail(f);
    d.StoredBuildDate = v;
    ++r.fieldsRead;
    if (auto f = readNumber(v); f != SettingsReadFailure::None) return fail(f);
    d.EnhancedGraphics = v > 1 ? 0 : v;
    ++r.fieldsRead;
    return r;
}

// ---- Program context ---------------------------------------------------------------------

SettingsFileData TakeSettingsData(const ProgramContext& c) {
    SettingsFileData d;
    d.CfgOpt = c.settings.CfgOpt;
    d.WordProcessorPath = c.WordProcessorPath;
    d.PaintProgramPath = c.PaintProgramPath;
    d.BrowserPath = c.BrowserPath;
    d.PdfReaderPath = c.PdfReaderPath;
    d.VehicleProgramsFolder = c.VehicleProgramsFolder;
    d.MediaPlayerPath = c.MediaPlayerPath;
    d.ToolbarHidden = c.ToolbarHidden;
    d.StatusBarHidden = c.StatusBarHidden;
    d.SuppressedNewsId = c.SuppressedNewsIdOut;
    d.BuildDate = c.BuildDate;
    d.StoredBuildDate = c.StoredBuildDate;
    d.EnhancedGraphics = c.EnhancedGraphics;
    return d;
}

void ApplySettingsData(const SettingsFileData& d, ProgramContext& c) {
    c.settings.CfgOpt = d.CfgOpt;
    c.WordProcessorPath = d.WordProcessorPath;
    c.PaintProgramPath = d.PaintProgramPath;
    c.BrowserPath = d.BrowserPath;
    c.PdfReaderPath = d.PdfReaderPath;
    c.VehicleProgramsFolder = d.VehicleProgramsFolder;
    c.MediaPlayerPath = d.MediaPlayerPath;
    c.ToolbarHidden = d.ToolbarHidden;
    c.StatusBarHidden = d.StatusBarHidden;
    c.SuppressedNewsId = d.SuppressedNewsId;
    c.SuppressedNewsIdOut = d.SuppressedNewsId;
    c.StoredBuildDate = d.StoredBuildDate;
    c.EnhancedGraphics = d.EnhancedGraphics;
}

SaveResult WriteSettingsFile(ProgramContext& c) {
    if (c.MediaPlayerPath.isEmpty()) c.MediaPlayerPath = QStringLiteral("None");
    SettingsFileData d = TakeSettingsData(c);
    d.BuildDate = c.BuildDate;
    return SaveFileSafely(c.programFile(QString::fromLatin1(SettingsFileName)), SettingsFileText(d));
}

QString SetAsideSettingsFile(const QString& programFolder, QString* notKept) {
    const QString path = FindFileNoCase(programFolder, QString::fromLatin1(SettingsFileName));
    const QFileInfo info(path);
    if (!info.exists() || IsSpecialFile(path)) return {};
    if (info.size() == 0) {
        QFile::remove(path);
        return {};
    }
    // Renamed, not copied: a file too large to read or one the user may not read moves
    // aside as well. A copy kept at an earlier start may hold the only record of the
    // user's paths: it keeps its name, and this one takes the next free number.
    QString kept;
    const SaveResult r = KeepFileAside(path, &kept);
    if (r.ok) return kept;
    // A folder that cannot be written: the file stays, and the user learns that it was
    // not read as well as that the folder cannot be written.
    if (notKept) *notKept = SettingsNotKeptMessage(path, r.reason);
    return {};
}

QString SettingsSetAsideMessage(const QString& keptAs) {
    return QStringLiteral("The settings file could not be read: Molvane starts with its default settings.\r\r") +
           QStringLiteral("The old file was kept as\r\r") + QDir::toNativeSeparators(keptAs) +
           QStringLiteral("\r\rso the program paths it holds can still be looked up.");
}

QString SettingsNotKeptMessage(const QString& path, const QString& reason) {
    return QStringLiteral("The settings file could not be read: Molvane starts with its default settings.\r\r") +
           QDir::toNativeSeparators(path) + QStringLiteral("\r\rcould not be kept aside either (") + reason +
           QStringLiteral("), so it stays as it is.");
}

QString SettingNotKeptMessage(const QString& change, const SaveResult& written) {
    return change + QStringLiteral(" holds for this session only: the settings could not be saved.\r\r") +
           written.message;
}

QString ConsistencyMessage() {
    return QStringLiteral("Oops - this is embarrassing!\r\rSomething must have gone wrong, but we can fix it.");
}

StartupSettingsOutcome ReadSettingsAtStartup(ProgramContext& c, bool secondPass) {
    StartupSettingsOutcome out;
    Settings& s = c.settings;

    // The first pass always reads. The second reads again only when the first stopped
    // before the options (the context may start with usable options of its own, so
    // option 0 alone cannot tell whether the file was read).
    if (!secondPass || s.CfgOpt[0] < 1) {
        out.readRan = true;
        const QString path = c.programFile(QString::fromLatin1(SettingsFileName));
        SettingsFileData d = TakeSettingsData(c);
        const bool special = IsSpecialFile(path);
        if (special) {
            out.read.failure = SettingsReadFailure::Unreadable;  // a pipe or a device: left alone
        } else if (FileLengthOf(path) <= 0) {
            out.read.failure = SettingsReadFailure::Missing;
        } else if (const ReadResult file = ReadRegularFile(path, MaxSettingsFileBytes); !file.ok()) {
            out.read.failure = SettingsReadFailure::Unreadable;
        } else {
            out.read = ReadSettingsText(file.bytes, d);
        }
        if (out.read.ok()) {
            // A browser named only "Internet Explorer" (a file from a Windows
            // installation) means the system's own browser.
            if (d.BrowserPath.toLower() == QLatin1String("internet explorer")) d.BrowserPath = DefaultBrowserPath;
            ApplySettingsData(d, c);
            s.DecimalPlaces = s.CfgOpt[0];
            if (s.CfgOpt[40] == 0) s.CfgOpt[40] = 1;
            if (s.CfgOpt[34] != 0) c.AutoLoadOn = true;
            if (s.CfgOpt[35] != 0) c.AutoLoadOn = false;
            if (s.CfgOpt[36] != 0) c.FullScreen = false;
            if (s.CfgOpt[37] != 0) c.FullScreen = true;
            out.applyBarFlags = true;
        } else {
            // Nothing is taken from a file that breaks partway: what stood before the
            // break may be the break itself (a stray line read as a path), and the
            // next write would make it the user's setting.
            out.defaultsPath = true;
            s.CfgOpt[opt::BlueBackground] = 0;
            s.CfgOpt[opt::BlueBackground + 1] = 1;
            // An unreadable file still holds the user's paths: keep it aside rather
            // than delete it, so no later save overwrites it. That holds as well for
            // one too large to read or one the user may not read; a pipe or a device
            // in its place is no file of ours and is left alone.
            if (!special) out.keptAs = SetAsideSettingsFile(c.ProgramFolder, &out.notKept);
        }
    }

    if (secondPass && !out.defaultsPath) {
        bool chosen = false;
        for (int i : {opt::RightHand, opt::LeftHand, opt::Heading, opt::Radial}) chosen = chosen || s.CfgOpt[i] >= 1;
        if (!chosen) {
            out.repairNeeded = true;
            out.keptAs = SetAsideSettingsFile(c.ProgramFolder, &out.notKept);
        }
    }

    // Several conversions divide by Gravity: it follows the units in force on every
    // path, and GravityFor never gives 0.
    s.Gravity = GravityFor(s);
    return out;
}

}  // namespace molvane
