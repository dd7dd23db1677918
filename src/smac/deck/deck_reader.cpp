#include "smac/deck/deck_reader.h"

#include <QtCore/QList>
#include <cmath>
#include <limits>
#include <string_view>

#include "core/card_deck.h"
#include "core/number_text.h"
#include "smac/deck/deck_units.h"
#include "smacmo/deck.h"

namespace molvane::smac {

namespace {

inline constexpr int HeaderLines = 10;
// A card line ends in its card number in columns 77-80.
inline constexpr int ShortestCard = 77;
// Rows carry their number in columns 73-76.
inline constexpr int MaxTableRow = 9999;

QList<QStringView> Lines(QStringView text) {
    // A byte-order mark some editors save before the first line is no part of it.
    if (text.startsWith(QChar(0xFEFF))) text = text.mid(1);
    QList<QStringView> lines = text.split(QLatin1Char('\n'));
    for (QStringView& l : lines)
        if (l.endsWith(QLatin1Char('\r'))) l.chop(1);
    if (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast();
    return lines;
}

constexpr double LargestValue = LargestCardValue;

double Bounded(double v) { return std::fabs(v) <= LargestValue ? v : 0; }

// A number as the engine reads it: the whole slice one number (blanks around it
// allowed); none for anything else, or for a magnitude beyond any card's.
std::optional<double> StrictNumber(QStringView slice) {
    // Slices are card columns, a few characters: no allocation for them. A character
    // outside Latin-1 can be no part of a number.
    char buf[32];
    const qsizetype n = std::min<qsizetype>(slice.size(), qsizetype(sizeof buf));
    for (qsizetype k = 0; k < n; ++k) {
        const char16_t ch = slice[k].unicode();
        buf[k] = ch < 256 ? char(ch) : '?';
    }
    if (slice.size() > n) return std::nullopt;
    const std::optional<double> v = smacmo::parse_field(std::string_view(buf, std::size_t(n)));
    if (v && !(std::fabs(*v) <= LargestValue)) return std::nullopt;
    return v;
}

// The number value of columns: the engine's reading when the text is one number,
// else the number at its start (0 when there is none).
double NumberValue(QStringView slice) {
    if (const auto v = StrictNumber(slice)) return *v;
    return Bounded(Val(slice));
}

// A whole number from a value, rounded half to even; `fallback` when out of range.
int Rounded(double v, int fallback = 0) {
    const double r = std::nearbyint(v);
    if (!(r >= -1e9 && r <= 1e9)) return fallback;
    return int(r);
}

int CardNumberOf(QStringView line) { return Rounded(NumberValue(CardColumns(line, 77, 80))); }

bool IsBlankSlice(QStringView slice) {
    if (slice.size() < CardFieldWidth) return false;
    for (QChar ch : slice)
        if (ch != QLatin1Char(' ')) return false;
    return true;
}

DamageSide SideOfCode(const QString& code) {
    const QString c = code.trimmed();
    if (c == QLatin1String("12F")) return DamageSide::Front;
    if (c == QLatin1String("06B")) return DamageSide::Rear;
    if (c == QLatin1String("03R")) return DamageSide::Right;
    if (c == QLatin1String("09L")) return DamageSide::Left;
    return DamageSide::None;
}

// The lines that begin with "*" before the first that does not, up to ten.
qsizetype StarLines(const QList<QStringView>& lines) {
    qsizetype n = 0;
    while (n < lines.size() && n < HeaderLines && lines[n].startsWith(QLatin1Char('*'))) ++n;
    return n;
}

// The engine input "INPUT.DAT" begins with the engine's own header, two lines, the
// first "*VERSION = ...", and its cards follow; a project deck begins with its ten
// header lines, the first a line of stars.
bool IsEngineInput(const QList<QStringView>& lines) {
    return !lines.isEmpty() && lines[0].startsWith(QLatin1String("*VERSION"), Qt::CaseInsensitive) &&
           StarLines(lines) < std::min<qsizetype>(HeaderLines, lines.size());
}

// The header lines: ten in a project deck, the engine's own in the engine input.
qsizetype HeaderLinesOf(const QList<QStringView>& lines) {
    return IsEngineInput(lines) ? StarLines(lines) : HeaderLines;
}

class Reader {
public:
    Reader(SmacCase& c, std::vector<UnreadField>* unread) : c_(c), unread_(unread) {}

    void clear() {
        c_.CardValues.fill(0);
        c_.DeckValues.fill(0);
        c_.CdcCodes = {};
        // The damaged sides follow the codes this deck carries: a side left from an
        // earlier deck would replace a code this one has.
        c_.DamageSides = {};
        c_.EndOptions = EndOfInputOptions{};
    }

    // The engine input: no subtitle and no unit words; its values are in the engine's
    // units, which are the ORIGINAL system's but for the rest and impact positions of
    // cards 86 and 87, in feet. It is shown in the units the window showed.
    void engineHeader() {
        engine_ = true;
        shownUnits_ = c_.DeckUnits;
        c_.DeckUnits = DeckUnitSystem::Original;
        c_.LmTransferDeck = false;
        c_.OutputUnits = DeckUnitSystem::Original;
    }

    void header(const QList<QStringView>& lines) {
        if (IsEngineInput(lines)) {
            engineHeader();
            return;
        }
        if (lines.size() > 4) {
            const QStringView subtitle = lines[4];
            c_.Subtitle = subtitle.mid(std::min<qsizetype>(10, subtitle.size())).toString();
            c_.LmTransferDeck = CardColumns(subtitle, 11, 25) == QLatin1String("360 LM Transfer");
        }
        if (lines.size() > 7)
            if (const auto u = UnitSystemOfWord(CardColumns(lines[7], 9, 14))) c_.DeckUnits = *u;
        // The window's units command in its deck mode leaves the output system at
        // ORIGINAL whatever the deck says.
        c_.OutputUnits = DeckUnitSystem::Original;
    }

    // `lineNumber` counts the file's lines from 1.
    void card(QStringView line, int lineNumber) {
        if (line.size() < ShortestCard) return;
        const int id = CardNumberOf(line);
        line_ = lineNumber;
        id_ = id;
        if (id >= 1 && id <= 14) reached_[std::size_t(id)] = true;
        if (id == 9999) lastCardRead_ = true;
        const double option = NumberValue(CardColumns(line, 73, 76));
        switch (id) {
            case 1:
                if (option > 0) run_ = 8;
                break;
            case 2:
                c_.TwoVehicles = false;
                run_ = 16;
                break;
            case 3:
                c_.TwoVehicles = true;
                run_ = 22;
                break;
            case 4:
                run_ = 28;
                break;
            case 5:
                run_ = 37;
                break;
            case 6:
                run_ = 46;
                break;
            case 7:
                run_ = 50;
                break;
            case 8:
            case 9:
            case 10:
            case 11:
                if (option < 1) {
                    tableHeader(line, id - 7);
                    run_ = 54 + 3 * (id - 8);
                } else if (option < 2) {
                    run_ = 100;  // row mode
                }
                break;
            case 12:
                c_.Mirror = NumberValue(CardColumns(line, 65, 72)) >= 0;
                run_ = 66;
                break;
            case 13:
                // The F-Movie switch, so a saved deck opens with it as it was saved.
                c_.FMovie = NumberValue(CardFieldSlice(line, 7)) < 0;
                run_ = 73;
                break;
            case 14:
                run_ = option == 0 ? 80 : 83;
                if (option != 0) secondRestitution_ = true;
                break;
            case 15:
                run_ = 920;
                break;
            case 16:
            case 24:
            case 241:
            case 9999:
                optionalCard(line, id, option);
                return;
            case 80:
                run_ = 886;
                break;
            case 85:
                run_ = 895;
                break;
            case 86:
                run_ = 964;
                break;
            case 87:
                run_ = 904;
                break;
            default:
                return;
        }
        fields(line);
    }

    void finish() {
        if (engine_)
            for (int i : {105, 106, 110, 111, 165, 166, 170, 171}) v(i) *= 12;  // feet into inches
        // A deck without the second card 14 gives vehicle 2 the constants of vehicle 1
        // (the writer leaves that card out when they are the same), whatever follows;
        // one with it keeps what it holds, zeros too.
        if (!secondRestitution_)
            for (int i = 81; i <= 83; ++i) v(i + 3) = v(i);
        for (int i = FirstField; i <= LastField; ++i) {
            switch (c_.DeckUnits) {
                case DeckUnitSystem::Original:
                    CardFieldToDisplay(c_, i);
                    break;
                case DeckUnitSystem::Metric:
                    CardFieldToMetric(c_, i);
                    break;
                default:
                    CopyCardFieldToDeck(c_, i);
                    break;
            }
        }
        // A half width written larger than the whole track width was a whole width:
        // shown halved, and the master copy kept in step with what is shown.
        for (const auto& [track, width] : {std::pair{field::TR1, field::YS1}, std::pair{field::TR2, field::YS2}}) {
            if (2 * std::fabs(v(track)) < v(width)) {
                v(width) /= 2;
                StoreCardField(c_, width, v(width));
            }
        }
        if (engine_) ChangeDeckUnits(c_, shownUnits_);
        // A third time field that is no whole number can only be a time interval.
        for (int t = 1; t <= WheelTableCount; ++t) {
            const double third = Val(ShownText(c_, 54 + 3 * t));
            if (third != std::floor(third)) c_.table(t).timeInterval = true;
        }
    }

    // The cards every deck of the vehicle count read carries, in deck order, that the
    // text did not reach; none when it holds its last card.
    std::optional<EarlyEnd> earlyEnd(int lastLine) const {
        if (lastCardRead_) return std::nullopt;
        EarlyEnd e;
        e.lastLine = lastLine;
        // Card 1 says how many vehicles its deck carries, before card 2 chooses one.
        const bool two = c_.TwoVehicles || twoDeclared_;
        for (int card = 1; card <= 14; ++card) {
            // Cards 3, 5, 7, 9, 11, 13 and 14 are the second vehicle's.
            const bool secondVehicle = card == 3 || card == 5 || card == 7 || card == 9 || card == 11 || card >= 13;
            if ((two || !secondVehicle) && !reached_[std::size_t(card)]) e.cardsNotRead.push_back(card);
        }
        e.cardsNotRead.push_back(9999);
        return e;
    }

private:
    double& v(int i) { return c_.CardValues[std::size_t(i)]; }

    void tableHeader(QStringView line, int t) {
        WheelTable& table = c_.table(t);
        // The rows that follow this header are the table's whole content.
        table.entries.clear();
        const double sw = NumberValue(CardColumns(line, 25, 28));
        table.tableOff = std::fabs(std::trunc(sw)) >= 1;
        // Entry mode: 0.0 a time interval, 1.0 or 2.0 a number of entries.
        const double mode = std::fabs(NumberValue(CardColumns(line, 41, 48)));
        table.timeInterval = Rounded(mode, 1) == 0;
        table.thirdMode = !table.tableOff && !table.timeInterval && mode > 1;
    }

    void fields(QStringView line) {
        if (run_ >= 87 && run_ <= 885) {
            row(line);
            return;
        }
        for (int k = 0; k < CardFieldCount; ++k) {
            const QStringView slice = CardFieldSlice(line, k);
            const bool blank = IsBlankSlice(slice);
            // The fifth field of cards 86 and 87 is always blank and still takes its place;
            // so does the damage code of cards 80 and 85, blank for a vehicle without one,
            // or the crush measurements after it would each take the field before theirs.
            const bool keepsPlace =
                (k == 4 && (run_ == 968 || run_ == 908)) || (k == 0 && (run_ == 886 || run_ == 895));
            if (blank && !keepsPlace) continue;
            const int i = ++run_;
            if (!blank) store(i, k, slice);
            switch (i) {
                case 8: {
                    const int count = Rounded(NumberValue(CardFieldSlice(line, 8)));
                    if (count == 1) c_.TwoVehicles = false;
                    if (count == 2) c_.TwoVehicles = true;
                    twoDeclared_ = count == 2;
                    return;
                }
                case field::XR1:
                case field::XR2:
                    v(i) = -v(i);
                    break;
                case field::YS1:
                case field::YS2:
                    v(i) *= 2;
                    break;
                default:
                    break;
            }
        }
    }

    void store(int i, int k, QStringView slice) {
        const int f = i >= 800 ? i - 800 : i;
        if (f == CdcField1 || f == CdcField2) {
            if (i < 800) return;
            const int vehicle = f == CdcField1 ? 0 : 1;
            // The code is left-justified in its field: the blanks after it are the
            // field's, not the code's.
            QString code = slice.toString();
            while (code.endsWith(QLatin1Char(' '))) code.chop(1);
            c_.CdcCodes[std::size_t(vehicle)] = code;
            c_.DamageSides[std::size_t(vehicle)] = SideOfCode(c_.CdcCodes[std::size_t(vehicle)]);
            return;
        }
        if (f < FirstField || f > LastField || f == 109) return;
        if (const auto x = StrictNumber(slice))
            v(f) = *x;
        else
            unread(k, slice, CardField(f).name);
    }

    // A field slice `k` of the present card that holds no number the reader takes.
    void unread(int k, QStringView slice, const QString& name) {
        if (!unread_) return;
        UnreadField u;
        u.line = line_;
        u.card = id_;
        u.firstColumn = CardFieldWidth * k + 1;
        u.lastColumn = CardFieldWidth * (k + 1);
        u.field = name;
        u.text = slice.trimmed().toString();
        u.tooLarge = smacmo::parse_field(u.text.toStdString()).has_value();
        unread_->push_back(std::move(u));
    }

    void row(QStringView line) {
        const int card = Rounded(NumberValue(CardColumns(line, 79, 80)));
        if (card < 8 || card > 11) return;
        WheelTable& table = c_.table(card - 7);
        const int n = Rounded(NumberValue(CardColumns(line, 73, 77)), -1);
        if (n < 1) {
            table.entries.clear();
            return;
        }
        if (n > MaxTableRow) return;
        table.entries.resize(std::size_t(n));
        WheelEntry& e = table.entries[std::size_t(n - 1)];
        double* targets[] = {&e.time, &e.rf, &e.lf, &e.rr, &e.lr};
        static const char* const columns[] = {"time", "RF", "LF", "RR", "LR"};
        for (int k = 0; k < 5; ++k) {
            const QStringView slice = CardFieldSlice(line, k);
            if (IsBlankSlice(slice)) continue;
            if (const auto x = StrictNumber(slice))
                *targets[k] = *x;
            else
                unread(k, slice, QLatin1String(columns[k]) + QStringLiteral(" of row ") + QString::number(n));
        }
    }

    void optionalCard(QStringView line, int id, double option) {
        std::array<double, CardFieldCount> values{};
        bool any = false;
        for (int k = 0; k < CardFieldCount; ++k) {
            const QStringView slice = CardFieldSlice(line, k);
            if (!IsBlankSlice(slice) && !slice.trimmed().isEmpty()) any = true;
            values[std::size_t(k)] = NumberValue(slice);
        }
        if (!any) return;
        if (id == 24) {
            const int first = option < 1 ? field::Ydual1 : field::FRadius1;
            for (int k = 0; k < CardFieldCount; ++k) v(first + k) = values[std::size_t(k)];
        } else if (id == 9999) {
            EndOfInputOptions& e = c_.EndOptions;
            // Each value chooses an option of its own group; a number with no option
            // behind it chooses nothing.
            auto choose = [&](std::optional<int>& group, double value, int first, int last) {
                const int n = Rounded(value, -1);
                if (n >= first && n <= last) group = n;
            };
            choose(e.NOTIRE, values[0], 0, 2);
            e.TMOD = values[1];
            choose(e.IRDUMP, values[2], 0, 1);
            choose(e.IOPT3, values[3], 1, 3);
            choose(e.IDUMP4, values[5], 0, 1);
            choose(e.IOPTHP, values[6], 1, 3);
            e.IND1 = values[7];
            e.IND2 = values[8];
        }
    }

    SmacCase& c_;
    std::vector<UnreadField>* unread_ = nullptr;
    int line_ = 0, id_ = 0;           // the card being read: its line and number
    int run_ = 0;                     // the running field index; from 800 up it addresses field index - 800
    bool secondRestitution_ = false;  // the deck holds vehicle 2's card 14
    bool engine_ = false;             // the deck is an engine input
    std::array<bool, 15> reached_{};  // cards 1 to 14 met
    bool lastCardRead_ = false;       // card 9999 met
    bool twoDeclared_ = false;        // card 1 gives two vehicles
    DeckUnitSystem shownUnits_ = DeckUnitSystem::Default;  // an engine input's, once read
};

}  // namespace

bool IsCardDeck(QStringView text) {
    const QList<QStringView> lines = Lines(text);
    if (lines.isEmpty() || !lines[0].startsWith(QLatin1Char('*'))) return false;
    for (qsizetype n = HeaderLinesOf(lines); n < lines.size(); ++n) {
        if (lines[n].size() < ShortestCard) continue;
        const int id = CardNumberOf(lines[n]);
        if (id >= 1 && id <= 9999) return true;
    }
    return false;
}

bool ReadCardDeck(QStringView text, SmacCase& c, std::vector<UnreadField>* unread, std::optional<EarlyEnd>* early) {
    if (!IsCardDeck(text)) return false;
    const QList<QStringView> lines = Lines(text);
    SmacCase read = c;
    std::vector<UnreadField> found;
    Reader r(read, &found);
    r.clear();
    r.header(lines);
    for (qsizetype n = HeaderLinesOf(lines); n < lines.size(); ++n) r.card(lines[n], int(n + 1));
    r.finish();
    if (early) *early = r.earlyEnd(int(lines.size()));
    c = std::move(read);
    if (unread) *unread = std::move(found);
    return true;
}

}  // namespace molvane::smac
