#pragma once
// What the crush window imports into the vehicle on show from the vehicle look-up's
// "DAZ2Crush.txt" or from an exchange file of the outside vehicle-data program, read
// apart from the window: the window then shows, stores and recomputes these values.

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <optional>

namespace molvane::crush {

// The description and the dimensions an import hands over, as the file holds them
// (lb, in).
struct CrushImport {
    QString description;
    double weight = 0, wheelbase = 0, cgToFrontAxle = 0, cgToFront = 0;
    double length = 0, width = 0, frontTrack = 0, rearTrack = 0;
};

// "DAZ2Crush.txt": the description (a text up to the first comma or line end, without
// the blanks around it), then weight, wheelbase, CG to front axle, CG to front,
// length, width, front and rear track. None unless all nine are there.
std::optional<CrushImport> ReadCrushTransferImport(const QByteArray& bytes);

// An exchange file's items: the name (item 2), weight (8), the axle share P (9),
// length (12), width (14), wheelbase (15), front overhang (16, 0: half of what the
// wheelbase leaves of the length) and the two tracks (18, 19); the CG lies P percent
// of the wheelbase ahead of the rear axle (half way when P is not above 0). An item
// that is no number reads as its leading number, or 0. None for fewer than 19 items.
std::optional<CrushImport> ExchangeCrushImport(const QStringList& items);

}  // namespace molvane::crush
