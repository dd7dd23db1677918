#pragma once
// The card deck writer: a SmacCase as the 80-column card deck the collision engine
// reads. Two forms: the project deck (ten header lines, the values as shown, in the
// deck's own unit system named in "*IUNITS=") and the engine input "INPUT.DAT" (two
// header lines, every value in the engine's units, which is the only input the
// engine accepts). The card order and which optional cards are written follow the
// vehicle count and the form.

#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <optional>

#include "core/number_format.h"
#include "smac/deck/smac_model.h"

namespace molvane::smac {

enum class DeckForm { Project, Engine };

struct DeckHeader {
    QString dialogFileName;  // line 2: the file last chosen in the Open/Save window
    QString title;           // line 4: the case's base name (DeckTitle)
    QString userName;        // after "*USER=" / "*USER = "
    QDateTime written;
};

struct DeckWriteOptions {
    NumberFormat places;  // the configured decimals: XR is written cut to them
    // A LAMBDA (in the shown units) to write in place of the shown one: the answer
    // Yes to the LAMBDA question of a run.
    std::optional<double> lambda;
};

// Every line of the deck, without line ends. Every card line is 80 characters long.
QStringList CardDeckLines(const SmacCase& c, DeckForm form, const DeckHeader& header,
                          const DeckWriteOptions& options = {});

// A run needs at least one of the fields 1 to 28 (card 1, its second card, cards 2
// and 3) above 0.
bool HasEnoughData(const SmacCase& c);
inline const QString NotEnoughDataMessage =
    QStringLiteral("Not enough data - Please open an existing file or input additional Information.");

// The question a run asks before it writes anything when the shown LAMBDA exceeds a
// quarter of the larger layer stiffness AKV (AlambRangeOf); none while it does not (or
// with one vehicle, whose deck carries no collision card). It offers the minimum
// (Yes, No, Cancel) while the minimum is not above the maximum; otherwise it says that
// no LAMBDA lies within both and asks only whether to run with the shown one (OK,
// Cancel).
struct LambdaQuestion {
    QString akvName;                  // "AKV1", or "AKV2" (also when both are equal)
    double maximum = 0, minimum = 0;  // 0.25 x AKV and DELRHO x AKV + 1, cut to the places
    bool offersMinimum = true;
    QString text;
};
std::optional<LambdaQuestion> LambdaRangeQuestion(const SmacCase& c, NumberFormat places);

// The half width YS the run's input carries for a shown Overall Width and track
// width: a full width entered is halved until it no longer exceeds the track, so a
// width not above the track is taken as the half width it stands for (a track of 0 or
// less gives no bound: the width goes as shown).
double EngineHalfWidth(double shownWidth, double track);
// The full width of vehicle `vehicle` (1 or 2) as a run simulates it, in the deck's
// shown units: twice the half width its input carries (EngineHalfWidth of the values
// the run is given). A width not above its track runs twice as wide as shown, one above
// twice its track half as wide or less; what the window draws of the vehicle is this
// width. With a track of 0 or less, which no run takes, the width as shown.
double RunVehicleWidth(const SmacCase& c, int vehicle);

// The damage code written on card 80 (vehicle 1) or 85 (vehicle 2): the code of the
// chosen damaged side ("12F", "06B", "03R", "09L"), else the stored code.
QString CdcCodeToWrite(const SmacCase& c, int vehicle);

}  // namespace molvane::smac
