#pragma once
// The exchange files the outside vehicle-data program leaves in the vehicle-programs
// folder: "ASVeh1.4N6" to "ASVeh6.4N6", read item by item as case-file items (an item
// ends at a comma or at a line end). Item 1 is the program's version text, item 2 the
// vehicle's name, items 3 on one value each.

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <array>
#include <optional>

namespace molvane {

inline constexpr int ExchangeFileCount = 6;
// Items 3 to 43 are shown, in the value labels 2 to 42.
inline constexpr int ExchangeLastShownItem = 43;

// "ASVeh" + n + ".4N6" in `folder`, found whatever its letter case on disk.
QString ExchangeFilePath(const QString& folder, int n);

// Every item of an exchange file's bytes, trimmed, surrounding double quotes removed.
QStringList ReadExchangeItems(const QByteArray& bytes);

// The caption of button n: the vehicle's name (item 2; item 1 when the file holds only
// one), or the path itself when the file holds nothing readable.
QString ExchangeButtonCaption(const QString& path, const std::optional<QByteArray>& bytes);

// What pressing a vehicle button shows.
struct ExchangeVehicle {
    QString version;     // item 1 (the frame caption is "ZezoVadur Version " + it)
    QString name;        // item 2
    bool hasVersion = false, hasName = false;
    // Texts of the value labels 2 to 42 (index = label index); an item the file does
    // not hold leaves its label empty.
    std::array<QString, ExchangeLastShownItem> labels;
};
// Items 3 to 11 show as the file holds them; later numeric items are cut to two
// decimals and written as plain digits (186.456 shows 186.45); text items as they are.
ExchangeVehicle ShowExchangeVehicle(const QByteArray& bytes);

// The outside program to start from `folder`: "aswin" when it is there, else
// "autostat" (each found with or without ".exe", whatever its letter case). None when
// neither exists: then nothing is started.
std::optional<QString> ExchangeProgramPath(const QString& folder);

}  // namespace molvane
