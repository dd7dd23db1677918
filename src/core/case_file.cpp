#include "core/case_file.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QStringDecoder>
#include <algorithm>
#include <cmath>
#include <limits>

#include "core/file_io.h"
#include "core/file_lookup.h"
#include "core/number_text.h"
#include "core/program_paths.h"
#include "core/quantity.h"

namespace molvane {

bool IsPresentValue(double v) { return std::isfinite(v) && v >= -99; }

// ---- Writer ----------------------------------------------------------------------------

void CaseWriter::put(const QString& item) {
    out_ += item;
    column_ += int(item.size());
}

namespace {
// The blank marker as NumberText writes it. Distinct numbers of at most 15 significant
// digits are distinct doubles, so a text that reads back as the marker is this one.
constexpr QLatin1String BlankMarkerText("-99.9999");
}  // namespace

CaseWriter& CaseWriter::number(double value) {
    QString text = NumberText(value);
    // A value a hair off the blank marker would print as the marker and come back
    // blank: it is written with the digits that keep it a value.
    if (!IsBlankMarker(value) && text == BlankMarkerText) text = FullNumberText(value);
    put(text);
    put(QStringLiteral(" "));
    return *this;
}

CaseWriter& CaseWriter::fullNumber(double value) {
    put(FullNumberText(value));
    put(QStringLiteral(" "));
    return *this;
}

CaseWriter& CaseWriter::number(std::optional<double> value) { return number(value ? *value : BlankMarker); }

CaseWriter& CaseWriter::blank() {
    out_ += BlankMarkerText;
    out_ += QLatin1Char(' ');
    column_ += int(BlankMarkerText.size()) + 1;
    return *this;
}

CaseWriter& CaseWriter::text(const QString& value) {
    QString t = value;
    t.replace(QLatin1Char('\r'), QLatin1Char(' '));
    t.replace(QLatin1Char('\n'), QLatin1Char(' '));
    put(t);
    return *this;
}

CaseWriter& CaseWriter::boolean(bool value) {
    put(value ? QStringLiteral("True") : QStringLiteral("False"));
    return *this;
}

CaseWriter& CaseWriter::zone() {
    // Zone starts are 1, 15, 29, ...: the first one at or after the current column.
    const int next = ((column_ - 1 + ZoneWidth - 1) / ZoneWidth) * ZoneWidth + 1;
    if (next > column_) out_.resize(out_.size() + (next - column_), QLatin1Char(' '));
    column_ = next;
    return *this;
}

CaseWriter& CaseWriter::endLine() {
    out_ += QLatin1String("\r\n");
    column_ = 1;
    return *this;
}

// ---- Reader ----------------------------------------------------------------------------

namespace {
bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }
bool isLineEnd(QChar c) { return c == u'\r' || c == u'\n'; }
}  // namespace

QString CaseReader::decode(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(bytes);
    if (utf8.hasError())
        text = QString::fromLatin1(bytes);
    else if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text;
}

CaseReader::CaseReader(const QByteArray& bytes) : text_(decode(bytes)) {}

CaseReader::CaseReader(QString text) : text_(std::move(text)) {}

bool CaseReader::skipToToken() {
    while (pos_ < text_.size() && (isBlank(text_.at(pos_)) || isLineEnd(text_.at(pos_)))) ++pos_;
    return pos_ < text_.size();
}

void CaseReader::consumeLineEnd() {
    if (pos_ < text_.size() && text_.at(pos_) == u'\r') ++pos_;
    if (pos_ < text_.size() && text_.at(pos_) == u'\n') ++pos_;
}

void CaseReader::consumeSeparatorAfterToken() {
    while (pos_ < text_.size() && isBlank(text_.at(pos_))) ++pos_;
    if (pos_ >= text_.size()) return;
    if (text_.at(pos_) == u',')
        ++pos_;
    else if (isLineEnd(text_.at(pos_)))
        consumeLineEnd();
}

QStringView CaseReader::takeToken() {
    const qsizetype start = pos_;
    while (pos_ < text_.size()) {
        const QChar c = text_.at(pos_);
        if (isBlank(c) || isLineEnd(c) || c == u',') break;
        ++pos_;
    }
    const QStringView token = QStringView(text_).mid(start, pos_ - start);
    consumeSeparatorAfterToken();
    return token;
}

bool CaseReader::read(double& value) {
    reading();
    if (!skipToToken()) return metEnd();
    const QStringView token = takeToken();
    // An empty field between two commas is no number.
    bool found = false;
    const double v = token.isEmpty() ? 0 : Val(token, &found);
    if (!found || !std::isfinite(v)) {
        unreadable();
        return false;
    }
    value = v;
    return took(true);
}

bool CaseReader::read(int& value) {
    double v = 0;
    if (!read(v)) return false;
    const double r = std::nearbyint(v);
    if (r < double(std::numeric_limits<int>::min()) || r > double(std::numeric_limits<int>::max())) {
        --taken_;  // a number, but none this value can hold
        unreadable();
        return false;
    }
    value = int(r);
    return true;
}

bool CaseReader::read(std::int16_t& value) {
    double v = 0;
    if (!read(v)) return false;
    const double r = std::nearbyint(v);
    if (r < -32768.0 || r > 32767.0) {
        --taken_;
        unreadable();
        return false;
    }
    value = std::int16_t(r);
    return true;
}

bool CaseReader::readBlankable(std::optional<double>& value) {
    double v = 0;
    if (!read(v)) return false;
    value = IsBlankMarker(v) ? std::nullopt : std::optional<double>(v);
    return true;
}

bool CaseReader::readBlankable(Quantity& value) {
    std::optional<double> v;
    if (!readBlankable(v)) return false;
    value = v;
    return true;
}

bool CaseReader::readText(QString& value) {
    reading();
    while (pos_ < text_.size() && isBlank(text_.at(pos_))) ++pos_;
    if (pos_ >= text_.size()) return metEnd();
    const qsizetype start = pos_;
    while (pos_ < text_.size() && text_.at(pos_) != u',' && !isLineEnd(text_.at(pos_))) ++pos_;
    qsizetype end = pos_;
    while (end > start && isBlank(text_.at(end - 1))) --end;
    value = text_.mid(start, end - start);
    if (pos_ < text_.size()) {
        if (text_.at(pos_) == u',')
            ++pos_;
        else
            consumeLineEnd();
    }
    took(!value.isEmpty());
    return true;
}

bool CaseReader::readBool(bool& value) {
    reading();
    if (!skipToToken()) return metEnd();
    const QStringView token = takeToken();
    if (token.compare(u"True", Qt::CaseInsensitive) == 0 || token.compare(u"#TRUE#", Qt::CaseInsensitive) == 0) {
        value = true;
        return took(true);
    }
    if (token.compare(u"False", Qt::CaseInsensitive) == 0 || token.compare(u"#FALSE#", Qt::CaseInsensitive) == 0) {
        value = false;
        return took(true);
    }
    bool found = false;
    const double v = Val(token, &found);
    if (token.isEmpty() || !found) {
        unreadable();
        return false;
    }
    value = v != 0;
    return took(true);
}

bool CaseReader::readLine(QString& value) {
    reading();
    if (pos_ >= text_.size()) return metEnd();
    const qsizetype start = pos_;
    while (pos_ < text_.size() && !isLineEnd(text_.at(pos_))) ++pos_;
    value = text_.mid(start, pos_ - start);
    consumeLineEnd();
    took(!value.isEmpty());
    return true;
}

bool CaseReader::atEnd() const {
    for (qsizetype i = pos_; i < text_.size(); ++i) {
        if (!isBlank(text_.at(i)) && !isLineEnd(text_.at(i))) return false;
    }
    return true;
}

// ---- Frames ----------------------------------------------------------------------------

QString CaseFilePath(const QString& name) {
    if (name.isEmpty()) return {};
    if (name.contains(QLatin1Char('/')) || QDir::isAbsolutePath(name)) return name;
    return programPaths().programFile(name);
}

SaveResult SaveFileBytes(const QString& path, const QByteArray& bytes) {
    const QString target = CaseFilePath(path);
    return SaveFileSafely(target, bytes);
}

SaveResult SaveCaseFile(const QString& path, const std::function<void(CaseWriter&)>& write) {
    CaseWriter writer;
    if (write) write(writer);
    return SaveFileBytes(path, writer.bytes());
}

bool LoadCaseFile(const QString& path, const std::function<void(CaseReader&)>& read, QString* refusal) {
    const QString source = CaseFilePath(path);
    const ReadResult file = ReadRegularFile(source, MaxCaseFileBytes);
    if (!file.ok()) {
        // A file that is not there loads nothing without a word; one that is there
        // but cannot be read (a pipe, a device, too large, no permission) is named.
        if (refusal) *refusal = file.status == ReadStatus::Missing ? QString() : file.message;
        return false;
    }
    if (refusal) refusal->clear();
    CaseReader reader(file.bytes);
    if (read) read(reader);
    return true;
}

QString EmptyFileRefusal(const QString& path) {
    return QStringLiteral("\"%1\" is empty and was not opened.").arg(QFileInfo(path).fileName());
}

QString NamedByFile(QString reason, const QString& path) {
    const QString name = QLatin1Char('"') + QFileInfo(path).fileName() + QLatin1Char('"');
    for (const QString& whole :
         {QDir::toNativeSeparators(path), QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath())})
        reason.replace(whole, name);
    return reason;
}

QString LastFileName(const QString& ext) {
    QString e = ext.trimmed();
    if (e.startsWith(QLatin1Char('.'))) e.remove(0, 1);
    return QStringLiteral("LastFile.") + e.toLower();
}

qint64 FileLength(const QString& path) { return FileLengthOf(CaseFilePath(path)); }

namespace {

struct DeclaredLayout {
    QString ext;
    CaseLayout layout;
};

std::vector<DeclaredLayout>& LayoutDeclarations() {
    static std::vector<DeclaredLayout> declared;
    return declared;
}

const DeclaredLayout* DeclarationOf(const QString& ext) {
    for (const DeclaredLayout& d : LayoutDeclarations())
        if (d.ext.compare(ext, Qt::CaseInsensitive) == 0) return &d;
    return nullptr;
}

bool Takes(const CaseMarkerRange& r, double marker) { return marker >= r.lowest && marker <= r.highest; }

bool WritesAlone(const CaseMarkerRange& r, double marker) { return r.lowest == r.highest && r.lowest == marker; }

}  // namespace

bool DeclareCaseLayout(const QString& ext, CaseLayout layout) {
    if (ext.isEmpty() || DeclarationOf(ext)) return true;
    LayoutDeclarations().push_back({ext.toLower(), std::move(layout)});
    return true;
}

bool DeclareCaseMarkers(const QString& ext, const std::vector<CaseMarkerRange>& ranges) {
    return DeclareCaseLayout(ext, {ranges, {}});
}

std::optional<bool> DeclaredLayoutTakes(const QString& ext, double marker) {
    const DeclaredLayout* d = DeclarationOf(ext);
    if (!d || d->layout.markers.empty()) return std::nullopt;
    const std::vector<CaseMarkerRange>& m = d->layout.markers;
    return std::any_of(m.begin(), m.end(), [&](const CaseMarkerRange& r) { return Takes(r, marker); });
}

QStringList LayoutsWriting(double marker, const QString& except) {
    QStringList out;
    if (marker == DefaultFormatMarker) return out;
    for (const DeclaredLayout& d : LayoutDeclarations()) {
        if (d.ext.compare(except, Qt::CaseInsensitive) == 0) continue;
        const std::vector<CaseMarkerRange>& m = d.layout.markers;
        if (std::any_of(m.begin(), m.end(), [&](const CaseMarkerRange& r) { return WritesAlone(r, marker); }))
            out << d.ext;
    }
    return out;
}

QStringList LayoutsTakingTheDefaultMarker(const QString& except) {
    QStringList out;
    for (const DeclaredLayout& d : LayoutDeclarations()) {
        if (d.ext.compare(except, Qt::CaseInsensitive) == 0 || !d.layout.read) continue;
        const std::vector<CaseMarkerRange>& m = d.layout.markers;
        if (m.empty() ||
            std::any_of(m.begin(), m.end(), [](const CaseMarkerRange& r) { return Takes(r, DefaultFormatMarker); }))
            out << d.ext;
    }
    return out;
}

bool LayoutReadsEveryMarker(const QString& ext) {
    const DeclaredLayout* d = DeclarationOf(ext);
    if (!d) return false;
    const std::vector<CaseMarkerRange>& m = d->layout.markers;
    const auto any = [](const CaseMarkerRange& r) {
        return r.lowest == AnyFirstValue.lowest && r.highest == AnyFirstValue.highest;
    };
    return std::any_of(m.begin(), m.end(), any) &&
           std::any_of(m.begin(), m.end(), [](const CaseMarkerRange& r) { return r.lowest == r.highest; });
}

CaseFit FitOfCase(const QString& ext, CaseReader reader) {
    CaseFit fit;
    const DeclaredLayout* d = DeclarationOf(ext);
    if (!d || !d->layout.read) return fit;
    fit.checked = true;
    fit.reason = d->layout.read(reader);
    fit.valuesTaken = reader.valuesTaken();
    // A reading that stops at a last value it cannot take, where the layout may end,
    // took the file as a shorter form as well: the file ends there for it.
    fit.shortened = reader.endedShort() || (reader.stoppedAtUnreadable() && reader.atEnd() && reader.mayEnd());
    if (!fit.reason.isEmpty())
        fit.kind = CaseFit::NotItsCase;
    else if (reader.endedEarly())
        fit.kind = CaseFit::EndsEarly;
    // A value it cannot take where the reading stopped: the rest of the file unread, or,
    // where the file ends there, a case cut short that the layout does not take.
    else if (reader.stoppedAtUnreadable() && (!reader.atEnd() || !reader.mayEnd()))
        fit.kind = CaseFit::Unreadable;
    else if (!reader.atEnd())
        fit.kind = CaseFit::HoldsMore;
    return fit;
}

}  // namespace molvane
