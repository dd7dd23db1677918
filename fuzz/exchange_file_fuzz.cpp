// The exchange files the outside vehicle-data program leaves ("ASVeh1.4N6" ...) on
// arbitrary bytes: the item reader, the button caption and everything the window
// shows when a vehicle button is pressed; and, on the same bytes, the name and plan
// dimensions a diagram imports from such a file or from the look-up window's
// "DAZ2DigMo.txt". The input's lines, taken as texts, are also written as the outside
// program writes them (each in double quotes, a quote inside doubled, one a line or
// several to a line after commas) and must read back as the same items.
#include "fuzz_support.h"
#include "vehicles/exchange/exchange_file.h"
#include "vehicles/transfer/vehicle_transfer_files.h"

using namespace molvane;
using fuzz::Require;

namespace {

// The texts as the outside program writes them: quoted, quotes doubled, separated by
// a comma or a line end as the text's first byte chooses.
QByteArray WrittenQuoted(const QStringList& texts) {
    QByteArray out;
    for (const QString& t : texts) {
        QString quoted = t;
        quoted.replace(u'"', QStringLiteral("\"\""));
        out += '"' + quoted.toUtf8() + '"';
        out += !t.isEmpty() && (t[0].unicode() & 1u) ? QByteArray(",") : QByteArray("\r\n");
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = fuzz::Bytes(data, size);

    // Any texts without line ends, quotes and commas in them included, come back whole
    // and in order once written as the outside program writes them.
    QStringList texts = QString::fromLatin1(bytes).split(QLatin1Char('\n'));
    for (QString& t : texts) t.remove(u'\r');
    Require(ReadExchangeItems(WrittenQuoted(texts)) == texts, "quoted items read back as written");

    const QStringList items = ReadExchangeItems(bytes);
    Require(items.size() <= qsizetype(size) + 1, "no more items than the file has characters");
    const QString path = QStringLiteral("/none/ASVeh1.4N6");
    const QString caption = ExchangeButtonCaption(path, bytes);
    Require(!items.isEmpty() || caption == path, "an empty file shows its path");
    const ExchangeVehicle v = ShowExchangeVehicle(bytes);
    Require(v.hasName == (items.size() >= 2), "the name is the second item");

    const ExchangeDimensions d = ReadExchangeDimensions(bytes);
    Require(d.name.has_value() == (items.size() >= 2), "the import's name is the second item");
    Require(!d.weight || *d.weight != 0, "the weight is the first number other than 0");
    Require(!d.complete() || (d.weight && d.cgToRear && d.width), "a complete import has every value");
    const DigitalMomentumTransfer t = ReadDigitalMomentumTransfer(bytes);
    Require(!t.weight || *t.weight != 0, "a weight of 0 is none");
    Require(!t.complete() || t.weight, "the dimensions come only after a weight");
    return 0;
}
