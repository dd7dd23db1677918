#pragma once
// The exchange files the outside vehicle-data program leaves in the vehicle-programs
// folder: "ASVeh1.4N6" to "ASVeh6.4N6", read item by item as case-file items (an item
// ends at a comma or at a line end), except that a text in double quotes is one item
// whatever commas it holds. Item 1 is the program's version text, item 2 the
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

// Every item of an exchange file's bytes, trimmed. An item that opens with a double
// quote runs to its closing quote (or the line end) before a comma can end it, and is
// the text between the quotes with each doubled quote read as one, as the outside
// program writes them; one whose quote stays open, or with text after the closing
// quote, is the item as written.
QStringList ReadExchangeItems(const QByteArray& bytes);

// The caption of button n: the vehicle's name (item 2; item 1 when the file holds only
// one), or the path itself when the file holds nothing readable.
QString ExchangeButtonCaption(const QString& path, const std::optional<QByteArray>& bytes);

// What pressing a vehicle button shows.
struct ExchangeVehicle {
    QString version;  // item 1 (the frame caption is "ZezoVadur Version " + it)
    QString name;     // item 2
    bool hasVersion = false, hasName = false;
    // Texts of the value labels 2 to 42 (index = label index); an item the file does
    // not hold leaves its label empty.
    std::array<QString, ExchangeLastShownItem> labels;
};
// Items 3 to 11 show as the file holds them; later numeric items are cut to two
// decimals and written as plain digits (186.456 shows 186.45); text items as they are.
ExchangeVehicle ShowExchangeVehicle(const QByteArray& bytes);

// The vehicle's name and plan dimensions as a diagram imports them, read item by item:
// item 2 the name; after items 3 to 7 every number equal to 0 is passed over and the
// first other one is the weight W (lb); then the front axle to CG distance A, a share
// P of the wheelbase in percent, a text, the overall length L, a text, the overall
// width B, the wheelbase WB and the front overhang F (in). A not above 0 becomes
// P / 100 x WB when P is above 0, else WB / 2; F of 0 becomes (L - WB) / 2. An empty
// item reads as 0; a text where a number belongs ends the reading like the end of the
// file: what was read before it stays.
struct ExchangeDimensions {
    std::optional<QString> name;
    std::optional<double> weight;                      // lb
    std::optional<double> frontToCg, cgToRear, width;  // in; all three or none
    // What the SMAC window takes besides, with the three above: the wheelbase, the
    // overall length, A after its rule (the axle share), F after its rule (in).
    double wheelbase = 0, length = 0, axleShare = 0, frontOverhang = 0;
    // Then items 18 and 19, the two track widths (in), and item 40, the yaw moment of
    // inertia (lb*ft*s^2; its leading number): each only when the file reaches it.
    std::optional<std::array<double, 2>> tracks;
    std::optional<double> yawInertia;
    bool complete() const { return frontToCg.has_value(); }
};
ExchangeDimensions ReadExchangeDimensions(const QByteArray& bytes);

// The names of the exchange files 1 to 6 in `folder` (item 2, blanks around it
// removed), in order, up to the first file that is missing or holds fewer than two
// items.
QStringList ListExchangeVehicleNames(const QString& folder);

// The outside program to start from `folder`: "aswin" when it is there, else
// "autostat" (each found with or without ".exe", whatever its letter case). None when
// neither exists: then nothing is started.
std::optional<QString> ExchangeProgramPath(const QString& folder);

}  // namespace molvane
