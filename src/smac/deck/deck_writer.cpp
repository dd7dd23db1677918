#include "smac/deck/deck_writer.h"

#include <cmath>

#include "core/card_deck.h"
#include "smac/deck/deck_units.h"

namespace molvane::smac {

namespace {

// Header texts come from the user (subtitle, user name, a chosen path): a line end
// inside one would start a card, so control characters become blanks.
QString HeaderText(const QString& text) {
    QString t = text;
    for (QChar& ch : t)
        if (ch.unicode() < 32 || ch.unicode() == 127) ch = QLatin1Char(' ');
    return t;
}

QString UserStamp(const DeckHeader& h) {
    return HeaderText(h.userName) + QStringLiteral("  ") + h.written.toString(QStringLiteral("hh:mm:ss")) +
           QStringLiteral("  ") + h.written.toString(QStringLiteral("MM-dd-yyyy"));
}

// The fields of one deck write, as shown or in the engine's units.
struct DeckBuilder {
    DeckBuilder(const SmacCase& c, DeckForm form, const DeckWriteOptions& o)
        : c_(c), engine_(form == DeckForm::Engine), o_(o) {}

    double value(int i) const {
        if (i == field::ALAMB && o_.lambda) return *o_.lambda;
        return c_.CardValues[std::size_t(i)];
    }

    // A field as shown.
    QString plain(int i) const { return FitCardField(EngineFieldText(value(i))); }
    // A shown value, through an engine filter in the engine input (which takes the
    // value at full precision and keeps every digit the field holds).
    QString filteredValue(double v, EngineFilter f) const {
        return FitCardField(engine_ ? EngineFieldText(ToEngineUnits(f, v, c_.DeckUnits)) : EngineFieldText(v));
    }
    QString filtered(int i, EngineFilter f) const { return filteredValue(value(i), f); }
    // A field the engine reads in units the window may not show it in: converted in
    // the engine input.
    QString converted(int i, double factorToEngine) const {
        return FitCardField(engine_ ? EngineFieldText(value(i) * factorToEngine) : EngineFieldText(value(i)));
    }
    QString feet(int i) const {
        return FitCardField(engine_ ? EngineFieldText(DeckLengthToFeet(value(i), c_.DeckUnits))
                                    : EngineFieldText(value(i)));
    }

    bool anyNonZero(std::initializer_list<std::pair<int, int>> ranges) const {
        for (const auto& [first, last] : ranges)
            for (int i = first; i <= last; ++i)
                if (value(i) != 0) return true;
        return false;
    }

    const SmacCase& c_;
    const bool engine_;
    const DeckWriteOptions& o_;
};

QString Flag(bool on, const char* onText, const char* offText) {
    return FitCardField(QString::fromLatin1(on ? onText : offText));
}

void AddVehicleCards(QStringList& l, const DeckBuilder& b, int v) {
    const int o = v == 1 ? 0 : 6;  // initial conditions
    QString f = b.filtered(field::XCP10 + o, EngineFilter::Position) +
                b.filtered(field::YCP10 + o, EngineFilter::Position) + b.plain(19 + o) + b.plain(20 + o) +
                b.filtered(21 + o, EngineFilter::Speed) + b.filtered(22 + o, EngineFilter::Speed);
    l << CardLine(f, 1 + v);
}

void AddDimensionCard(QStringList& l, const DeckBuilder& b, int v) {
    const int o = v == 1 ? 0 : 9;
    const int a = field::A1 + o;
    // Mass: the shown value rounded to three decimals, a half to the even digit.
    const double mass = std::nearbyint(MeantValue(b.value(a + 4)) * 1000) / 1000;
    // XR, cut to the configured decimals. The engine takes the rear end behind the
    // centre of gravity, whichever sign the distance was typed with. The reader turns
    // the field's sign round, so the project deck carries the shown value turned
    // round: a CG to rear end typed below 0 opens again as it was typed.
    // The cut takes the value as meant: -1142.999999999999 mm is -1143, not -1142.9999.
    double xr = MeantValue(b.engine_ ? -std::fabs(b.value(a + 7)) : -b.value(a + 7));
    FormatDecimalsAt(xr, b.o_.places.places);
    // YS: the half width. For the engine a full width entered is halved until it no
    // longer exceeds the track (a track of 0 or less gives no bound: the width goes as
    // shown). The project deck carries the field so that the reader, which doubles it
    // and halves what then exceeds twice the track, shows again the width shown.
    double ys = b.value(a + 8);
    const double track = b.value(a + 2);
    if (b.engine_) {
        ys = EngineHalfWidth(ys, track);
    } else if (!(ys > 2 * std::fabs(track))) {
        ys /= 2;
    }
    QString f = b.filtered(a, EngineFilter::Dimension) + b.filtered(a + 1, EngineFilter::Dimension) +
                b.filtered(a + 2, EngineFilter::Dimension) + b.filtered(a + 3, EngineFilter::Inertia) +
                b.filteredValue(mass, EngineFilter::Mass) + b.plain(a + 5) +
                b.filtered(a + 6, EngineFilter::Dimension) + b.filteredValue(xr, EngineFilter::Dimension) +
                b.filteredValue(ys, EngineFilter::Dimension);
    l << CardLine(f, 3 + v);
}

void AddStiffnessCard(QStringList& l, const DeckBuilder& b, int v) {
    const int first = v == 1 ? 47 : 51;
    QString f;
    for (int i = first; i < first + 4; ++i) f += b.filtered(i, EngineFilter::Stiffness);
    l << CardLine(f, 5 + v);
}

void AddWheelTable(QStringList& l, const DeckBuilder& b, int t) {
    const WheelTable& table = b.c_.table(t);
    const int card = WheelTableCard(t);
    const int first = 55 + 3 * (t - 1);
    const char* mode = table.timeInterval ? "0" : (!table.tableOff && table.thirdMode ? "2" : "1");
    const QString f = b.plain(first) + b.plain(first + 1) + b.plain(first + 2) + Flag(table.tableOff, "-1", "0") +
                      QString(CardFieldWidth, QLatin1Char(' ')) + FitCardField(QString::fromLatin1(mode));
    l << CardLine(f, card);
    for (int e = 1; e <= table.count(); ++e) {
        const WheelEntry& w = table.entries[std::size_t(e - 1)];
        QString row;
        for (double x : {w.time, w.rf, w.lf, w.rr, w.lr}) row += FitCardField(EngineFieldText(x));
        l << CardLine(row, card, e);
    }
}

QString SideCode(DamageSide s) {
    switch (s) {
        case DamageSide::Front:
            return QStringLiteral("12F");
        case DamageSide::Rear:
            return QStringLiteral("06B");
        case DamageSide::Right:
            return QStringLiteral("03R");
        case DamageSide::Left:
            return QStringLiteral("09L");
        default:
            return {};
    }
}

void AddDamageCard(QStringList& l, const DeckBuilder& b, int v) {
    const int first = v == 1 ? field::L1 : field::L2;
    // The code is text of exactly one field: longer codes are cut, so they cannot
    // push the measurements out of their columns.
    QString f = HeaderText(CdcCodeToWrite(b.c_, v)).leftJustified(CardFieldWidth, QLatin1Char(' '), true);
    for (int i = first; i < first + 8; ++i) f += b.filtered(i, EngineFilter::Dimension);
    l << CardLine(f, v == 1 ? 80 : 85);
}

void AddPositionCard(QStringList& l, const DeckBuilder& b, int card) {
    const int first = card == 86 ? field::XIMPACT1 : field::XREST1;
    QString f = b.feet(first) + b.feet(first + 1) + b.plain(first + 2) + b.plain(first + 3) +
                QString(CardFieldWidth, QLatin1Char(' ')) + b.feet(first + 5) + b.feet(first + 6) + b.plain(first + 7) +
                b.plain(first + 8);
    l << CardLine(f, card);
}

QString OptionText(const std::optional<int>& chosen) { return FitCardField(QString::number(chosen.value_or(0))); }
QString LabelText(const std::optional<double>& v) { return FitCardField(v ? EngineFieldText(*v) : QString()); }

}  // namespace

double EngineHalfWidth(double shownWidth, double track) {
    if (track > 0)
        while (std::isfinite(shownWidth) && shownWidth > track) shownWidth /= 2;
    return shownWidth;
}

double RunVehicleWidth(const SmacCase& c, int vehicle) {
    const int o = vehicle == 2 ? 9 : 0;
    const double given = c.DeckValues[std::size_t(field::YS1 + o)], track = c.DeckValues[std::size_t(field::TR1 + o)];
    double width = c.CardValues[std::size_t(field::YS1 + o)];
    // No run takes a track of 0 or less (the engine refuses it): the width is as shown.
    if (!(track > 0)) return width;
    // The run is given the DEFAULT values: the shown width halves as often as they do.
    const double half = EngineHalfWidth(given, track);
    for (double w = given; w > half && std::isfinite(w); w /= 2) width /= 2;
    return 2 * width;
}

QString CdcCodeToWrite(const SmacCase& c, int vehicle) {
    const std::size_t v = vehicle == 2 ? 1 : 0;
    const QString side = SideCode(c.DamageSides[v]);
    return side.isEmpty() ? c.CdcCodes[v] : side;
}

QStringList CardDeckLines(const SmacCase& c, DeckForm form, const DeckHeader& h, const DeckWriteOptions& o) {
    const bool engine = form == DeckForm::Engine;
    // The engine gets the same numbers whatever units the deck is shown in: its input
    // is made from the master copy (DEFAULT units), as a deck shown in DEFAULT makes it.
    if (engine && c.DeckUnits != DeckUnitSystem::Default) {
        SmacCase master = c;
        CopyDeckToDisplay(master);
        master.DeckUnits = DeckUnitSystem::Default;
        DeckWriteOptions inDefault = o;
        if (inDefault.lambda) *inDefault.lambda /= FieldFactor(field::ALAMB, c.DeckUnits);
        return CardDeckLines(master, form, h, inDefault);
    }
    const DeckBuilder b(c, form, o);
    const bool two = c.TwoVehicles;
    QStringList l;
    if (engine) {
        l << QStringLiteral("*VERSION = smacMO - 10-31-78 SMAC with 11-12-97 UMTRI upgrades")
          << QStringLiteral("*USER = ") + UserStamp(h);
    } else {
        const QString stars(CardLineWidth, QLatin1Char('*'));
        l << stars
          << QStringLiteral("*") + HeaderText(h.dialogFileName) +
                 QStringLiteral(" Cardset File (Do not change any cards in this header section)")
          << QStringLiteral("*") + QString(79, QLatin1Char('-'))
          << QStringLiteral("*TITLE=") + HeaderText(h.title) + QLatin1Char(':')
          << QStringLiteral("*SUBTITLE=") + HeaderText(c.Subtitle) << QStringLiteral("*VERSION=smacMO")
          << QStringLiteral("*USER=") + UserStamp(h) << QStringLiteral("*IUNITS=") + UnitSystemWord(c.DeckUnits)
          << QStringLiteral("*OUNITS=") + UnitSystemWord(c.OutputUnits) << stars;
    }

    // Card 1 and its second card (the output interval changes, a project deck's only).
    QString f;
    for (int i = field::TO; i <= field::PSIDMN; ++i)
        f += i == field::UVMIN ? b.filtered(i, EngineFilter::Speed) : b.plain(i);
    l << CardLine(f + Flag(two, "2", "1"), 1);
    double sum = 0;
    for (int i = field::TChange1; i <= field::Tint4; ++i) sum += b.value(i);
    if (!engine && sum != 0) {
        f.clear();
        for (int i = field::TChange1; i <= field::Tint4; ++i) f += FitCardField(EngineFieldText(b.value(i), true));
        l << CardLine(f, 1, 1);
    }

    AddVehicleCards(l, b, 1);
    if (two) AddVehicleCards(l, b, 2);
    AddDimensionCard(l, b, 1);
    if (two) AddDimensionCard(l, b, 2);
    AddStiffnessCard(l, b, 1);
    if (two) AddStiffnessCard(l, b, 2);
    AddWheelTable(l, b, 1);
    if (two) AddWheelTable(l, b, 2);
    AddWheelTable(l, b, 3);
    if (two) AddWheelTable(l, b, 4);

    // Card 12. The engine reads CMU in s/in.
    f.clear();
    for (int i = field::XBP1; i <= field::YBP2; ++i) f += b.filtered(i, EngineFilter::Position);
    f += b.plain(71) + b.plain(72) + b.converted(field::CMU, 1 / FieldFactor(field::CMU, c.DeckUnits)) +
         FitCardField(u"0") + Flag(c.Mirror, "0", "-1");
    l << CardLine(f, 12);

    if (two) {
        f = b.plain(field::DELPSO) + b.filtered(field::DELRHO, EngineFilter::DepthCm) +
            b.filtered(field::ALAMB, EngineFilter::LinearStiffness) +
            b.filtered(field::ZETAV, EngineFilter::VelocityCm) + b.filtered(field::AKV1, EngineFilter::AreaStiffness) +
            b.filtered(field::AKV2, EngineFilter::AreaStiffness) + b.plain(80) +
            QString::fromLatin1(c.FMovie ? "-1.0" : "0.0");
        l << CardLine(f, 13);
        l << CardLine(FormatCardNumber(MeantValue(b.value(81))) + FormatCardNumber(MeantValue(b.value(82))) +
                          FormatCardNumber(MeantValue(b.value(83))),
                      14);
        // Vehicle 2's own constants, whenever one differs from vehicle 1's: a deck
        // without them gives vehicle 2 vehicle 1's on reading.
        bool second = false;
        for (int j = 0; j < 3; ++j)
            if (b.value(84 + j) != b.value(81 + j)) second = true;
        if (!engine && second)
            l << CardLine(FormatCardNumber(MeantValue(b.value(84))) + FormatCardNumber(MeantValue(b.value(85))) +
                              FormatCardNumber(MeantValue(b.value(86))),
                          14, 1);
    }

    // The optional cards that carry data; with two vehicles the engine input ends with
    // card 14.
    if (!two || !engine) {
        // Tyre spacings are read in feet.
        const double toFeet = 1 / FieldFactor(field::Ydual1, c.DeckUnits);
        if (b.anyNonZero({{129, 137}})) {
            f.clear();
            for (int i = 129; i <= 137; ++i) f += b.converted(i, toFeet);
            l << CardLine(f, 24);
        }
        if (b.anyNonZero({{147, 155}})) {
            f.clear();
            for (int i = 147; i <= 155; ++i) f += b.converted(i, toFeet);
            l << CardLine(f, 24, 1);
        }
        // A damage code is data of its card too: the project deck keeps a code typed (or a
        // damaged side chosen) alone, so it opens again as it was.
        const auto damage = [&](int v, int first) {
            return b.anyNonZero({{first, first + 7}}) || (!engine && !CdcCodeToWrite(c, v).trimmed().isEmpty());
        };
        if (damage(1, 88)) AddDamageCard(l, b, 1);
        if (damage(2, 97)) AddDamageCard(l, b, 2);
        if (b.anyNonZero({{165, 168}, {170, 173}})) AddPositionCard(l, b, 86);
        if (b.anyNonZero({{105, 108}, {110, 113}})) AddPositionCard(l, b, 87);
    }

    const EndOfInputOptions& e = c.EndOptions;
    f = OptionText(e.NOTIRE) + LabelText(e.TMOD) + OptionText(e.IRDUMP) + OptionText(e.IOPT3) + FitCardField(u"0") +
        OptionText(e.IDUMP4) + OptionText(e.IOPTHP) + LabelText(e.IND1) + LabelText(e.IND2);
    l << CardLine(f, 9999);
    return l;
}

bool HasEnoughData(const SmacCase& c) {
    for (int i = 1; i <= 28; ++i)
        if (c.CardValues[std::size_t(i)] > 0) return true;
    return false;
}

std::optional<LambdaQuestion> LambdaRangeQuestion(const SmacCase& c, NumberFormat places) {
    if (!c.TwoVehicles) return std::nullopt;
    const AlambRange range = AlambRangeOf(c);
    const double lambda = c.CardValues[field::ALAMB];
    if (!(lambda > range.maximum)) return std::nullopt;
    LambdaQuestion q;
    q.akvName = range.akv1Larger ? QStringLiteral("AKV1") : QStringLiteral("AKV2");
    q.maximum = range.maximum;
    q.minimum = range.minimum;
    const QString maxText = TrimmedNumberText(q.maximum, places);
    const QString minText = TrimmedNumberText(q.minimum, places);
    FormatDecimalsAt(q.maximum, places.places);
    FormatDecimalsAt(q.minimum, places.places);
    q.text = QStringLiteral("Maximum value for LAMBDA (13-3) is .25 * ") + q.akvName + QStringLiteral(" (") + maxText +
             QStringLiteral(").\n\nMimimum value for LAMBDA (13-3) is DELRHO * ") + q.akvName +
             QStringLiteral(" + 1  (") + minText + QStringLiteral(").\n\n");
    // A minimum above the maximum leaves no LAMBDA within both: offering the minimum
    // would offer a value above the maximum just named.
    q.offersMinimum = q.minimum <= q.maximum;
    if (q.offersMinimum)
        q.text += QStringLiteral("Use value of ") + minText + QStringLiteral(" for LAMBDA during this run?");
    else
        q.text += QStringLiteral("No value of LAMBDA lies within both limits: the minimum is above the maximum.") +
                  QStringLiteral("\n\nRun with the shown LAMBDA (") + TrimmedNumberText(lambda, places) +
                  QStringLiteral(")?");
    return q;
}

}  // namespace molvane::smac
