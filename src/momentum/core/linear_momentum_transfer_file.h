#pragma once
// The linear momentum transfer file: the small text file through which the crush,
// omni-momentum, digital momentum, vector and inline momentum modules hand a
// two-vehicle case to the linear momentum window, and which a user may also open
// (".csv" or ".txt"). One writer serves every sender and one reader the window.
//
// Layout, one value a line (CR LF), no format marker:
//   1  the sending module's name (text)
//   2  A1, 3 A2: travel directions of the units (the window's approach angles - 180)
//   4  A3, 5 A4: departure angles, -99.9999 for a blank
//   6  V3, 7 V4: departure speeds in mph (km/h in a metric file), -99.9999 for a blank
//   8  W1, 9 W2: weights in lb, -99.9999 for a blank
//   10 the offset angle (degrees)
//   11, 12 motion-analysis file of unit 1, 2 (or "None")
//   13, 14 crush vehicle file of unit 1, 2 (or "None")
//   15 known speed of unit 2 in the primary display unit (optional)
// Angles, speeds and weights, and the known speed in its display unit, are written as
// numbers with every digit (FullNumberText), so a value arrives as it was sent; the
// offset as 0.
//
// The writer takes internal units (ft/s, lb, degrees) whoever sends, so the file is
// always in the layout's units. Hand-over files are always in mph; only a file the
// user opens is read in km/h when the metric table setting is on.

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <optional>

#include "core/save_result.h"

namespace molvane {
class CaseWriter;
struct Settings;
}  // namespace molvane

namespace molvane::momentum {

// The file names and first lines of the five senders.
namespace transfer_sender {
inline const QString CrushFile = QStringLiteral("PlenkaVTransfer.csv");
inline const QString CrushName = QStringLiteral("PlenkaV");
inline const QString OmniFile = QStringLiteral("360DO Deza.csv");
inline const QString OmniName = QStringLiteral("360DO Deza");
inline const QString DigitalFile = QStringLiteral("360DLMTransfer.csv");
inline const QString DigitalName = QStringLiteral("Vozedev Arizevad");
inline const QString VectorFile = QStringLiteral("VectorTransfer.csv");
inline const QString VectorName = QStringLiteral("Vectors (EDR-Momentum)");
inline const QString InlineFile = QStringLiteral("Vectors (Inline Momentum).csv");
inline const QString InlineName = QStringLiteral("Vectors (Inline Momentum)");
}  // namespace transfer_sender

// The caption a motion-analysis file label carries when it was never set; read from
// a file, it means no file.
inline const QString UnsetMotionFileCaption = QStringLiteral("Load Motion Analysis .SPN file");

// The case a sender hands over, in internal units. An absent optional is a blank.
struct LinearMomentumTransferFile {
    QString sender;                // line 1
    double a1 = 0, a2 = 0;         // travel directions, degrees
    std::optional<double> a3, a4;  // departure angles, degrees
    std::optional<double> v3, v4;  // departure speeds, ft/s
    std::optional<double> w1, w2;  // weights, lb
    double offset = 0;
    QString maFile1, maFile2;       // empty is written as "None"
    QString crsFile1, crsFile2;     // empty is written as "None"
    std::optional<double> knownV2;  // ft/s; written in the primary display unit
};

// The layout's lines. `s` gives the display precision of the angles and the primary
// unit of the known speed.
void WriteTransferFile(CaseWriter& w, const LinearMomentumTransferFile& f, const Settings& s);
// Writes the file through the program's one save routine: the old file stays when
// the save fails.
SaveResult SaveTransferFile(const QString& path, const LinearMomentumTransferFile& f, const Settings& s);

// How the file came.
enum class TransferSource {
    UserOpened,      // "Open .CSV File": km/h when `csvMetric`, no known speed
    HandOver,        // a sender's hand-over (mph); known speed when neither unit moves off
    InlineHandOver,  // the inline momentum sender (mph); known speed always
};
struct TransferReadOptions {
    TransferSource source = TransferSource::UserOpened;
    bool csvMetric = false;  // the metric table setting; applies to UserOpened only
};

// A value as read: `read` false when the file ended (or failed) before it; a
// blank marker gives read with no value.
struct TransferValue {
    bool read = false;
    std::optional<double> value;
};

enum class TransferReadStatus {
    Complete,    // the nine numbers up to W2 were read
    Stopped,     // the file ended or held a non-number before W2: values up to there
    Unreadable,  // the file could not be opened or read: nothing
};

// Why a file stopped before W2, and where.
struct TransferStop {
    enum class Why {
        None,           // it did not stop
        Ended,          // the file ended before `value`
        NotANumber,     // `text` on `line` stands where `value` belongs
        SpeedTooLarge,  // the departure speed `text` on `line` is too large for ft/s
    };
    Why why = Why::None;
    int value = 0;  // 1 to 8: A1, A2, A3, A4, V3, V4, W1, W2
    int line = 0;   // from 1; 0 where the file ended
    QString text;
};
// The stop in words, for the window's refusal ("line 6 holds "abc" where the departure
// speed of unit 1 stands").
QString TransferStopInWords(const TransferStop& stop);

struct TransferReadResult {
    TransferReadStatus status = TransferReadStatus::Unreadable;
    QString message;                            // the reason when Unreadable and the file exists
    QString sender;                             // line 1 (not used by the window)
    TransferValue a1, a2;                       // travel directions as in the file (no blank rule)
    TransferValue a3, a4;                       // departure angles
    TransferValue v3, v4;                       // departure speeds, converted to ft/s
    TransferValue w1, w2;                       // weights, lb
    std::optional<double> offset;               // line 10
    std::optional<QString> maFile1, maFile2;    // lines 11, 12 as they stand ("None" kept)
    std::optional<QString> crsFile1, crsFile2;  // lines 13, 14; "None" gives the empty text
    // Line 15, the known speed of unit 2 in the primary display unit, unconverted;
    // only when the source reads it.
    std::optional<double> knownV2;
    TransferStop stop;  // where a Stopped file stopped
    bool complete() const { return status == TransferReadStatus::Complete; }
};

// Speeds below this (ft/s) count as "does not move off" for the known-speed line.
inline constexpr double TransferStandstill = 0.00015;

// The sender's line is read whole; after it the numbers up to W2, the offset and the known
// speed are separated by blanks, commas or line ends alike (a spreadsheet's empty cells
// too, a number in quotes taken without them), and each file name is the line after the
// value before it, read whole.
TransferReadResult ReadTransferFile(const QByteArray& bytes, const TransferReadOptions& options);
// Reads the file at `path` (a regular file only, never waited on).
TransferReadResult ReadTransferFileAt(const QString& path, const TransferReadOptions& options);

}  // namespace molvane::momentum
