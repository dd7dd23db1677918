// The exchange files the outside vehicle-data program leaves ("ASVeh1.4N6" ...) on
// arbitrary bytes: the item reader, the button caption and everything the window
// shows when a vehicle button is pressed.
#include "fuzz_support.h"
#include "vehicles/exchange/exchange_file.h"

using namespace molvane;
using fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = fuzz::Bytes(data, size);
    const QStringList items = ReadExchangeItems(bytes);
    Require(items.size() <= qsizetype(size) + 1, "no more items than the file has characters");
    const QString path = QStringLiteral("/none/ASVeh1.4N6");
    const QString caption = ExchangeButtonCaption(path, bytes);
    Require(!items.isEmpty() || caption == path, "an empty file shows its path");
    const ExchangeVehicle v = ShowExchangeVehicle(bytes);
    Require(v.hasName == (items.size() >= 2), "the name is the second item");
    return 0;
}
