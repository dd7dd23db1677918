#pragma once
// The text form every module's case file shares, and the frames that save and load
// one.
//
// Writing: each number is its NumberText form followed by one blank (" 2000 ",
// " .05 ", "-99.9999 "); texts stand as they are, unquoted. Items of one line sit in
// print zones of 14 columns: after zone() the next item begins at the next zone start
// (columns 1, 15, 29, ...) at or after the current column, so an item running past
// its zone pushes the next one to the following zone. Lines end in CR LF. An item
// followed by nothing lets the next one follow at once; a line left without
// endLine() stays open.
//
// Reading: values are taken one after another. A number ends at a blank, a comma or
// a line end; blanks and line ends in front of it are skipped, and the blanks, the
// one comma or the one line end after it are consumed. A text ends at a comma or at
// the line end (a comma inside a text cuts it there; the writer cannot escape it).
// A read that fails (end of file, a token that is not a number) returns false and
// leaves its target unchanged; a token that is not a number is still consumed, so
// the values after it stay in step with the layout.
//
// Encoding: files are written as UTF-8 (plain ASCII for every number). Files are
// read as UTF-8 when their bytes are valid UTF-8 and as Latin-1 otherwise, so files
// written by older 8-bit tools still load. A leading UTF-8 byte-order mark is
// ignored.

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

namespace molvane {

struct SaveResult;
class Quantity;

// An input left blank is stored as this value; reading it back leaves the input blank.
inline constexpr double BlankMarker = -99.9999;
// The format marker most layouts write first.
inline constexpr double DefaultFormatMarker = 2000;
// Files larger than this are not case files; loading one is refused.
inline constexpr qint64 MaxCaseFileBytes = 64LL * 1024 * 1024;

inline bool IsBlankMarker(double v) { return v == BlankMarker; }
// Whether a value read from a case file holds a number for its input: finite and not
// below -99. The blank marker, and anything a writer put below -99, stand for a blank.
bool IsPresentValue(double v);

class CaseWriter {
public:
    inline static constexpr int ZoneWidth = 14;

    // A number in its classic text form followed by one blank.
    CaseWriter& number(double value);
    // The number, or the blank marker when the input is blank.
    CaseWriter& number(std::optional<double> value);
    // A number that reads back as the very same value (FullNumberText), for the
    // hand-over files whose values must arrive with every digit.
    CaseWriter& fullNumber(double value);
    // The blank marker (an input left blank).
    CaseWriter& blank();
    // A text as it stands. Line ends inside it are replaced by blanks so the
    // layout cannot be broken by a value.
    CaseWriter& text(const QString& value);
    // "True" or "False".
    CaseWriter& boolean(bool value);
    // Moves to the next print zone of the line.
    CaseWriter& zone();
    // Ends the line (CR LF).
    CaseWriter& endLine();

    // Convenience for the commonest layout step: a number on a line of its own.
    CaseWriter& numberLine(double value) { return number(value).endLine(); }
    CaseWriter& textLine(const QString& value) { return text(value).endLine(); }

    const QString& content() const { return out_; }
    QByteArray bytes() const { return out_.toUtf8(); }

private:
    void put(const QString& item);

    QString out_;
    int column_ = 1;  // column the next character goes to
    bool zonePending_ = false;
};

class CaseReader {
public:
    explicit CaseReader(const QByteArray& bytes);
    explicit CaseReader(QString text);

    // Decodes file bytes as the reader does (UTF-8, else Latin-1).
    static QString decode(const QByteArray& bytes);

    bool read(double& value);
    // Whole numbers: the number read, rounded half to even; fails when out of range.
    bool read(int& value);
    bool read(std::int16_t& value);
    // An input that may be blank: the blank marker gives an empty optional.
    bool readBlankable(std::optional<double>& value);
    bool readBlankable(Quantity& value);
    // A text up to the next comma or line end, without the blanks around it.
    // Does not skip line ends: an empty line gives an empty text.
    bool readText(QString& value);
    // "True"/"False" (any letter case) or a number (non-zero is true), read like a
    // number.
    bool readBool(bool& value);
    // The rest of the current line as it stands, commas included.
    bool readLine(QString& value);

    // True when nothing but blanks and line ends remains.
    bool atEnd() const;
    // What a layout says of where its files may end. A read that meets the end of the
    // file before the layout said a file may end there (mayEndHere: an older, shorter
    // form it reads as its own) finds the file cut short: endedEarly(). skipRest passes
    // over what is left, for a layout that reads a longer file as its own.
    void mayEndHere() { mayEnd_ = true; }
    // For a case whose rest is optional from where the reading stands (a list that may
    // follow it): a read that meets the end from here finds the case whole.
    void restIsOptional() { optionalRest_ = true; }
    bool endedEarly() const { return endedEarly_; }
    // Whether a read met the end where the layout said a file may end (a shorter form).
    bool endedShort() const { return endedShort_; }
    // Whether a read met a value it could not take (a text where a number stands, a
    // number a whole value cannot hold), and whether that was the last read asked for: a
    // layout that passes over such a value reads on, one that stops there does not.
    bool metUnreadable() const { return unreadable_; }
    bool stoppedAtUnreadable() const { return lastUnreadable_ && !passesOver_; }
    // For a layout that reads on past a value it cannot take (the value keeps what the
    // load reset it to): such a value is no sign of another layout's file.
    void passOverUnreadable() { passesOver_ = true; }
    // Whether the layout has said that a file may end where the reading stands.
    bool mayEnd() const { return mayEnd_; }
    void skipRest() { pos_ = text_.size(); }
    // How many reads so far gave a value: a number, a flag, a text or line that is not
    // empty. A file whose format number is all it gives holds no case.
    int valuesTaken() const { return taken_; }

private:
    // Skips blanks and line ends; false at the end of the text.
    bool skipToToken();
    // Takes characters up to a blank, comma or line end, then consumes the
    // separator after them.
    QStringView takeToken();
    void consumeSeparatorAfterToken();
    void consumeLineEnd();

    bool took(bool ok) {
        taken_ += ok ? 1 : 0;
        return ok;
    }
    void unreadable() { unreadable_ = lastUnreadable_ = true; }
    // A read found nothing left: the end of the file, early unless the layout said so.
    bool metEnd() {
        if (!optionalRest_) (mayEnd_ ? endedShort_ : endedEarly_) = true;
        return false;
    }
    // Every read asked for starts here.
    void reading() { lastUnreadable_ = false; }

    QString text_;
    qsizetype pos_ = 0;
    int taken_ = 0;
    bool mayEnd_ = false, endedEarly_ = false, endedShort_ = false, unreadable_ = false, lastUnreadable_ = false;
    bool passesOver_ = false, optionalRest_ = false;
};

// ---- Whose case a file is ---------------------------------------------------------------

// Each layout declares once, as its file is initialised, what it reads as its own: the
// first values it takes, and its reading, so that an Open tells a whole case of it from
// another layout's file (or a text, or a file cut short) before anything on show changes.
struct CaseMarkerRange {
    double lowest, highest;
};
// For a layout whose first value is data (an input, an angle offset): every first value
// is one of its own, and none tells its files from others'.
inline constexpr CaseMarkerRange AnyFirstValue{-std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};

struct CaseLayout {
    // The first values the layout takes as its own: single values it writes (a single
    // value tells its files from others'), or ranges: older markers it still reads, a
    // value the first place carries. Empty: the layout writes DefaultFormatMarker, which
    // tells nothing, and takes no first value another layout declares as a single one.
    std::vector<CaseMarkerRange> markers;
    // Reads a file onto a case of the layout's own, as its window's load does, and gives
    // why the file is no case of it where the reading finds so itself, said of the file
    // ("counts no phase"); empty otherwise. The reader tells the rest (CaseFit). Empty: the layout
    // declares its markers alone, and a file is not checked beyond them.
    std::function<QString(CaseReader&)> read;
};

// Whether a file that ends before the layout does is read as one of its own (the values
// it does not reach keep what the load resets them to), or refused.
enum class ShorterFiles { Refused, Taken };

// The declared reading of a layout whose reader fills a case of its own, `read(reader,
// case)`, its result not looked at: the reader tells whether the file is a whole case.
template <class Case, class Read>
std::function<QString(CaseReader&)> ReadingOnto(Read read, ShorterFiles shorter = ShorterFiles::Refused) {
    return [read, shorter](CaseReader& r) {
        if (shorter == ShorterFiles::Taken) r.mayEndHere();
        Case c{};
        read(r, c);
        return QString();
    };
}

// Returns true, so a layout's file can declare it as it is initialised; a second
// declaration of one extension is ignored.
bool DeclareCaseLayout(const QString& ext, CaseLayout layout);
bool DeclareCaseMarkers(const QString& ext, const std::vector<CaseMarkerRange>& ranges);
// Whether the layout of extension `ext` takes `marker` as its own; empty when the
// layout declared no markers (it writes the default one and tells nothing by it).
std::optional<bool> DeclaredLayoutTakes(const QString& ext, double marker);
// The extensions of the layouts other than `except` that declare `marker` as a single
// value of theirs (a range says nothing of whose a file is), in the order declared.
QStringList LayoutsWriting(double marker, const QString& except);
// The extensions of the layouts other than `except` that take DefaultFormatMarker first
// (they declare no markers, that one, or a range or any first value that holds it) and
// declare a reading: those whose whole cases only their readings tell apart.
QStringList LayoutsTakingTheDefaultMarker(const QString& except);
// Whether the layout writes a marker of its own and takes every other first value as an
// older form of its case: its reading, not the first value, tells its files.
bool LayoutReadsEveryMarker(const QString& ext);

// What the declared reading of a layout made of a file.
struct CaseFit {
    enum Kind {
        Whole,       // read to its end as a case of the layout
        EndsEarly,   // it ends before the case does, where the layout takes no shorter file
        HoldsMore,   // values are left once the case is read
        Unreadable,  // the reading stopped at a value it cannot take
        NotItsCase,  // the reading itself refused it (`reason`)
    };
    Kind kind = Whole;
    QString reason;
    int valuesTaken = 0;  // values the reading took, the marker included
    // Whole as a shorter form of the case (mayEndHere): the file ends, or its last value
    // is one the reading cannot take, where the layout says a file may end.
    bool shortened = false;
    bool checked = false;  // false: the layout declared no reading, nothing was checked
};
// Reads `reader` (at the start of the file) with the declared reading of the layout of
// `ext`, onto a case of its own: what is on show is never touched.
CaseFit FitOfCase(const QString& ext, CaseReader reader);

// ---- Save and load frames ------------------------------------------------------------

// Where a case file of that name lives: a name without a folder is looked up in
// ProgramFolder whatever its letter case on disk; a path is used as it stands.
QString CaseFilePath(const QString& name);

// Writes the file through `write` into a temporary file beside the target and puts
// it in place of the old one only when everything was written, so a failed save
// leaves the previous file as it was and says why.
SaveResult SaveCaseFile(const QString& path, const std::function<void(CaseWriter&)>& write);

// The same frame for bytes already formed (the factor file, other one-line files).
SaveResult SaveFileBytes(const QString& path, const QByteArray& bytes);

// Reads the file through `read`. A file that cannot be opened (or is too large to be
// a case file) changes nothing: `read` is not called and the result is false. Only a
// regular file is opened: a named pipe or a device is refused, never waited on.
// `refusal`, when given, receives the message for the user when the file exists but
// could not be read, and is emptied otherwise (a missing file needs no word).
bool LoadCaseFile(const QString& path, const std::function<void(CaseReader&)>& read, QString* refusal = nullptr);

// What a window says of an empty file it was asked to open, whichever way (the command
// line, Files > Open, its own Open): '"bad.ker" is empty and was not opened.'
QString EmptyFileRefusal(const QString& path);
// A reason a file could not be read names the file by its name, as the other reasons do,
// not by its whole path: `reason` with `path` (as given or absolute) so replaced.
QString NamedByFile(QString reason, const QString& path);

// The last-case name of a module: "LastFile." + the extension in lower case (a
// leading point in `ext` is ignored). A bare name: the case-file routines find it
// in ProgramFolder whatever its letter case on disk, and captions show it as it is.
QString LastFileName(const QString& ext);

// The program's existence test: the file's length in bytes, 0 when it is missing,
// unreadable or empty. Names without a folder are found in ProgramFolder whatever
// their letter case.
qint64 FileLength(const QString& path);

}  // namespace molvane
