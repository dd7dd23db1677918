#pragma once
// The files the vehicle windows hand vehicle data over with: the transfer files of the
// crush module, the SMAC input editor and the digital-momentum module, and the vehicle
// display file "Vdisplay.si5" in the crush vehicle file layout, which the vehicle
// diagram is drawn from. Layouts only: each writer lists its values in order on a
// CaseWriter; saving is the caller's (atomically, through SaveCaseFile).

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <array>
#include <optional>
#include <vector>

#include "vehicles/lookup/vehicle_values.h"

class QObject;

namespace molvane {

class CaseWriter;

// The look-up request an asking module opens the look-up window with: which module
// asked, so the window writes that module's transfer file and offers the way back.
namespace daz_request {
inline constexpr int None = 0;
inline constexpr int Crush = 321321;
inline constexpr int Smac = 123123;
inline constexpr int DigitalMomentum = 998877;
}  // namespace daz_request

// What the look-up window offers the modules that ask it, so that they reach it
// through the module registry without knowing its class.
class VehicleLookupRequests {
public:
    // Takes the request of the module window `asker` (may be null) that opened the
    // window, or asked it again while it was open.
    virtual void takeLookupRequest(int request, QObject* asker) = 0;

protected:
    ~VehicleLookupRequests() = default;
};

// Opens the look-up window (the module registry's default "DAZ" window) for `request`
// of the window `asker`. The window takes the request, whether this opening created it
// or it was open already (a user who asks again means it); no request waits for a
// later opening, and without a look-up module nothing opens. The window, or null.
QObject* OpenVehicleLookup(int request, QObject* asker = nullptr);

inline const QString CrushTransferName = QStringLiteral("DAZ2Crush.txt");
inline const QString SmacTransferName = QStringLiteral("DAZ2SMAC.txt");
inline const QString DigitalMomentumTransferName = QStringLiteral("DAZ2DigMo.txt");
inline const QString VehicleDisplayName = QStringLiteral("Vdisplay.si5");

// The transfer file and return-button caption of a request; none for an unknown code.
struct DazRequestInfo {
    QString transferFile;
    QString returnCaption;
};
std::optional<DazRequestInfo> DazRequestOf(int code);

// The values every transfer file draws from, in inches and pounds.
struct VehicleTransferValues {
    QString description;  // year, make and stored model text (crush and SMAC files)
    QString digMoName;    // year, make and model item, two blanks between (digital momentum)
    int W = 0, L = 0, B = 0, WB = 0, OF = 0, TF = 0, TR = 0;
    int a = 0;       // front axle to CG: Int(WB - Wf / W x WB), 0 without weights
    double yaw = 0;  // yaw moment of inertia as the window worked it out
};

// Takes the values from a record. `year`, `make` and the combo texts as the window
// shows them.
VehicleTransferValues TransferValuesOf(const VehicleRecord& r, const DerivedVehicleValues& v, int year,
                                       const QString& make, const QString& yearText, const QString& makeText,
                                       const QString& modelItemText);

void WriteCrushTransfer(CaseWriter& w, const VehicleTransferValues& v);
void WriteSmacTransfer(CaseWriter& w, const VehicleTransferValues& v);
void WriteDigitalMomentumTransfer(CaseWriter& w, const VehicleTransferValues& v);
// The writer of the file a request asks for; false for an unknown code.
bool WriteTransferFor(int code, CaseWriter& w, const VehicleTransferValues& v);

// "DAZ2SMAC.txt" as the SMAC window reads it back: the whole first line as the
// description, then, one a line, the front axle to CG and CG to rear axle distances,
// the mean track width (in), the yaw moment of inertia (lb*ft*s^2), the weight (lb), the
// CG to front end and CG to rear end distances and the overall width (in). `numbers`
// holds the values in that order up to the first that cannot be read (or is not
// finite): what came before it is still entered.
struct SmacTransfer {
    std::optional<QString> description;
    std::vector<double> numbers;
};
inline constexpr int SmacTransferNumbers = 8;
SmacTransfer ReadSmacTransfer(const QByteArray& bytes);

// "DAZ2DigMo.txt" as the digital momentum window reads it back: the whole first line
// (commas included) as the description, then the weight (lb), the front to CG and CG
// to rear distances and the overall width (in), one a line. A weight of 0 counts as
// none, and the dimensions are taken only after a weight and only all three together.
struct DigitalMomentumTransfer {
    std::optional<QString> name;
    std::optional<double> weight;
    std::optional<double> frontToCg, cgToRear, width;
    bool complete() const { return frontToCg.has_value(); }
};
DigitalMomentumTransfer ReadDigitalMomentumTransfer(const QByteArray& bytes);

// The vehicle lines of the display file. Each optional length is written as the blank
// marker when absent; `wheelbaseText` etc. hold a text written as it stands instead of
// a number (the exchange-files window copies captions).
struct DisplayFileValues {
    QString description;
    struct Length {
        double value = 0;
        QString text;  // non-empty: written as this text
        bool present = false;
    };
    Length wheelbase, length, width, frontTrack, rearTrack;
    double frontAxleToCg = 0;    // ac
    double frontBumperToCg = 0;  // OFc + ac
    // What a vehicle with crush data gives besides (the SMAC window): the defaults
    // are the look-up's generic vehicle without damage.
    double stiffnessA = 1, stiffnessB = 1;        // lines 2 and 3
    double forceDirection = 1, yawRadius = 1;     // lines 31 and 32
    std::array<std::optional<double>, 20> crush;  // C1 to C20 (in); none: the blank marker
    std::array<bool, 4> damagedSides{};           // front, rear, right, left
    Length damageWidth, damageOffset;
    double tireRadius = 15, tireWidth = 8;  // front and rear alike
};

// From the plan dimensions the look-up window shows, in inches and pounds (0: the box
// shows "N/A").
struct LookupDimensions {
    double wheelbase = 0, length = 0, width = 0, frontTrack = 0, rearTrack = 0;
    double curbWeight = 0, frontWeight = 0, frontOverhang = 0;
};
DisplayFileValues DisplayValuesFromLookup(const LookupDimensions& d, const QString& diagramCaption);

// From the exchange-files window's item texts as shown (each written into the file as
// it stands): the wheelbase, the length, the width, the front and rear track, the
// front and rear axle weight percent and the front bumper to axle distance.
struct ExchangeTexts {
    QString wheelbase, length, width, frontTrack, rearTrack, frontPercent, rearPercent, frontOverhang;
};
DisplayFileValues DisplayValuesFromExchange(const ExchangeTexts& texts, const QString& vehicleName);

// The 45 lines of "Vdisplay.si5".
void WriteVehicleDisplayFile(CaseWriter& w, const DisplayFileValues& v);

}  // namespace molvane
