#pragma once
// A file's lines and values as a target splits them itself, from the text the program
// decodes the file into: a promise about what the program's own splitting gives is
// checked against the file, never against that splitting.

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <vector>

namespace molvane::fuzz {

// The lines of a text: CR LF, CR or LF ends one; a last line without a line end counts,
// an empty end after the last line end does not.
inline QStringList LinesOf(const QString& text) {
    QStringList lines;
    QString line;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != u'\r' && c != u'\n') {
            line += c;
            continue;
        }
        lines << line;
        line.clear();
        if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n') ++i;
    }
    if (!line.isEmpty()) lines << line;
    return lines;
}

// Whether a line holds nothing but spaces and tabs.
inline bool HoldsOnlyBlanks(const QString& line) {
    for (QChar c : line)
        if (c != u' ' && c != u'\t') return false;
    return true;
}

// The values of lines whose numbers stand apart by spaces, tabs or commas, a run of them
// one separator; double quotes hold a value together (separators inside it are its
// own) and are no part of it. Each value with the number (from 1) of its line; lines
// from `from` (counted from 0).
struct SplitValue {
    QString text;
    int line = 0;
};
inline std::vector<SplitValue> ValuesOf(const QStringList& lines, int from = 0) {
    std::vector<SplitValue> out;
    for (int i = from; i < int(lines.size()); ++i) {
        QString value;
        bool quoted = false, started = false;
        for (QChar c : lines[i]) {
            const bool separator = !quoted && (c == u' ' || c == u'\t' || c == u',');
            if (separator && started) {
                out.push_back({value, i + 1});
                value.clear();
                started = false;
            } else if (c == u'"') {
                quoted = !quoted;
                started = true;
            } else if (!separator) {
                value += c;
                started = true;
            }
        }
        if (started) out.push_back({value, i + 1});
    }
    return out;
}

}  // namespace molvane::fuzz
