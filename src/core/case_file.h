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

    QString text_;
    qsizetype pos_ = 0;
    int taken_ = 0;
};

// ---- Whose case a file is, by its first value ------------------------------------------

// A layout whose first value tells its cases from others' declares, once, the first
// values it writes and takes as its own: single values, or a range for a layout whose
// first value carries one of its own values (an angle offset) or that takes older
// markers below its own. DefaultFormatMarker, which most layouts write, tells nothing.
// Returns true, so a layout's file can declare it as it is initialised.
struct CaseMarkerRange {
    double lowest, highest;
};
bool DeclareCaseMarkers(const QString& ext, const std::vector<CaseMarkerRange>& ranges);
// Whether the layout of extension `ext` takes `marker` as its own; empty when the
// layout declared nothing.
std::optional<bool> DeclaredLayoutTakes(const QString& ext, double marker);
// The extensions of the layouts other than `except` that declare `marker` as a single
// value of theirs (a range says nothing of whose a file is), in the order declared.
QStringList LayoutsWriting(double marker, const QString& except);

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
