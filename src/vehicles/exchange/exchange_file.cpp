#include "vehicles/exchange/exchange_file.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <cmath>
#include <optional>

#include "core/case_file.h"
#include "core/file_io.h"
#include "core/file_lookup.h"
#include "core/number_format.h"
#include "core/number_text.h"

namespace molvane {

QString ExchangeFilePath(const QString& folder, int n) {
    return FindFileNoCase(folder, QStringLiteral("ASVeh") + QString::number(n) + QStringLiteral(".4N6"));
}

QStringList ReadExchangeItems(const QByteArray& bytes) {
    // The outside program writes its texts in double quotes and doubles a quote inside
    // one, so "Smith ""Big"", Coupe" is the one item Smith "Big", Coupe: an item that
    // opens with a quote runs to the quote that closes it (a line end closes it too),
    // then on to the next comma or line end. Items without quotes end at the first
    // comma or line end, as in a case file.
    const QString text = CaseReader::decode(bytes);
    const qsizetype n = text.size();
    const auto blank = [](QChar c) { return c == u' ' || c == u'\t'; };
    const auto lineEnd = [](QChar c) { return c == u'\r' || c == u'\n'; };
    const auto atEnd = [&](qsizetype at) {
        for (; at < n; ++at) {
            if (!blank(text[at]) && !lineEnd(text[at])) return false;
        }
        return true;
    };
    QStringList items;
    qsizetype pos = 0;
    while (!atEnd(pos)) {
        while (pos < n && blank(text[pos])) ++pos;
        const qsizetype start = pos;
        // The text between the quotes, each doubled quote one quote; set only when the
        // quote closes and nothing but blanks follows it before the item ends.
        std::optional<QString> quoted;
        if (pos < n && text[pos] == u'"') {
            QString inside;
            ++pos;
            bool closed = false;
            while (pos < n && !lineEnd(text[pos])) {
                if (text[pos] == u'"') {
                    if (pos + 1 < n && text[pos + 1] == u'"') {
                        inside += u'"';
                        pos += 2;
                        continue;
                    }
                    ++pos;
                    closed = true;
                    break;
                }
                inside += text[pos++];
            }
            qsizetype after = pos;
            while (after < n && blank(text[after])) ++after;
            if (closed && (after >= n || text[after] == u',' || lineEnd(text[after]))) quoted = inside;
        }
        while (pos < n && text[pos] != u',' && !lineEnd(text[pos])) ++pos;
        // A quote left open, or text after the closing quote: the item as written.
        items << (quoted ? *quoted : text.mid(start, pos - start).trimmed());
        if (pos < n && text[pos] == u',') {
            ++pos;
        } else {
            if (pos < n && text[pos] == u'\r') ++pos;
            if (pos < n && text[pos] == u'\n') ++pos;
        }
    }
    return items;
}

QString ExchangeButtonCaption(const QString& path, const std::optional<QByteArray>& bytes) {
    if (!bytes) return path;
    const QStringList items = ReadExchangeItems(*bytes);
    if (items.size() >= 2) return items[1].trimmed();
    if (items.size() == 1) return items[0].trimmed();
    return path;
}

namespace {

// A whole item that is a number: its value.
std::optional<double> NumericItem(const QString& item) {
    bool found = false;
    const double v = Val(item, &found);
    if (!found) return std::nullopt;
    // Only a text that is nothing but the number counts ("4X4" is a text).
    static const QRegularExpression number(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eEdD][+-]?\\d+)?$"));
    if (!number.match(item.trimmed()).hasMatch()) return std::nullopt;
    return v;
}

}  // namespace

ExchangeVehicle ShowExchangeVehicle(const QByteArray& bytes) {
    ExchangeVehicle v;
    const QStringList items = ReadExchangeItems(bytes);
    if (items.size() >= 1) v.version = items[0], v.hasVersion = true;
    if (items.size() >= 2) v.name = items[1], v.hasName = true;
    for (int j = 2; j < ExchangeLastShownItem; ++j) {
        const int item = j + 1;  // 1-based item number
        if (item > items.size()) break;
        const QString& text = items[item - 1];
        if (j > 10) {
            if (auto value = NumericItem(text)) {
                double cut = *value;
                FormatDecimalsAt(cut, 2);
                v.labels[std::size_t(j)] = NumberText(cut).trimmed();
                continue;
            }
        }
        v.labels[std::size_t(j)] = text;
    }
    return v;
}

ExchangeDimensions ReadExchangeDimensions(const QByteArray& bytes) {
    ExchangeDimensions d;
    const QStringList items = ReadExchangeItems(bytes);
    if (items.size() < 2) return d;
    d.name = items[1];
    qsizetype next = 7;  // items 3 to 7 are passed over
    auto number = [&](double& out) {
        if (next >= items.size()) return false;
        const QString& item = items[next++];
        if (item.isEmpty()) {
            out = 0;
            return true;
        }
        const auto v = NumericItem(item);
        if (!v) return false;
        out = *v;
        return true;
    };
    auto text = [&] { return next++ < items.size(); };

    double w = 0;
    do {
        if (!number(w)) return d;
    } while (w == 0);
    d.weight = w;
    double a = 0, p = 0, length = 0, width = 0, wheelbase = 0, overhang = 0;
    if (!number(a) || !number(p) || !text() || !number(length) || !text() || !number(width) || !number(wheelbase) ||
        !number(overhang))
        return d;
    if (!(a > 0)) a = p > 0 ? p / 100 * wheelbase : wheelbase / 2;
    if (overhang == 0) overhang = (length - wheelbase) / 2;
    d.frontToCg = overhang + a;
    d.cgToRear = length - *d.frontToCg;
    d.width = width;
    d.wheelbase = wheelbase;
    d.length = length;
    d.axleShare = a;
    d.frontOverhang = overhang;
    std::array<double, 2> tracks{};
    if (!text() || !number(tracks[0]) || !number(tracks[1])) return d;
    d.tracks = tracks;
    next += 20;  // items 20 to 39
    if (next < items.size()) {
        const double yaw = Val(items[next]);
        if (std::isfinite(yaw)) d.yawInertia = yaw;
    }
    return d;
}

QStringList ListExchangeVehicleNames(const QString& folder) {
    QStringList names;
    for (int n = 1; n <= ExchangeFileCount; ++n) {
        const ReadResult file = ReadRegularFile(ExchangeFilePath(folder, n), MaxCaseFileBytes);
        if (!file.ok()) break;
        const QStringList items = ReadExchangeItems(file.bytes);
        if (items.size() < 2) break;
        names << items[1].trimmed();
    }
    return names;
}

std::optional<QString> ExchangeProgramPath(const QString& folder) {
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) return std::nullopt;
    for (const char* program : {"aswin", "autostat"}) {
        for (const QString& name : {QString::fromLatin1(program), QString::fromLatin1(program) + ".exe"}) {
            const QString path = FindFileNoCase(folder, name);
            const QFileInfo info(path);
            if (info.exists() && info.isFile()) return path;
        }
    }
    return std::nullopt;
}

}  // namespace molvane
