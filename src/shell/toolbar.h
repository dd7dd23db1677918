#pragma once
// The main window's toolbar: eight drop-down buttons (capture, print, report link,
// graphics, vehicle specifications, window arrangement, AutoLoad, AutoSave). A click on
// a button's face runs frmMain::Toolbar_ButtonClick with the button's key, an item of
// its menu frmMain::Toolbar_ButtonMenuClick with the item's key.

#include <QtCore/QString>
#include <QtWidgets/QToolBar>
#include <functional>
#include <map>

class QAction;
class QToolButton;

namespace molvane {

struct Settings;

// Caption of the graphics button from the graphics settings, after the repairs the
// caption refresh makes: a line width (CfgOpt 50) of 0 or less becomes 1, an
// EnhancedGraphics above 1 becomes 0. "eGraphics [B/2] ", "Graphics [W/1] ".
QString ApplyGraphicsCaptionValues(Settings& settings, double& enhancedGraphics);

// Captions of buttons 13 and 15 after a run-time change (with their trailing blank).
QString AutoSaveCaption(bool autoSaveOn);

// Button keys and item keys.
namespace tb {
inline const QString Copy = QStringLiteral("Copy"), Print = QStringLiteral("Print"), Image = QStringLiteral("Image"),
                     Graphics = QStringLiteral("bgColor"), Vehicles = QStringLiteral("ASLite"),
                     Cycle = QStringLiteral("Cycle"), AutoLoad = QStringLiteral("ALoad"),
                     AutoSave = QStringLiteral("ASave");
}

// Addresses of the outside pages the vehicle button's menu opens.
inline const QString MotorcycleSpecsUrl = QStringLiteral("https://www.motorcyclespecs.co.za/");
inline const QString AutomobileCatalogUrl = QStringLiteral("https://www.automobile-catalog.com/");
inline const QString SistersAndClonesUrl = QStringLiteral("https://www.molvane.example/sisters-and-clones/");

class MainToolbar final : public QToolBar {
public:
    explicit MainToolbar(QWidget* parent = nullptr);

    // Receivers of the face clicks and the menu items (keys as in the tables).
    std::function<void(const QString&)> onButton;
    std::function<void(const QString&)> onMenuItem;

    // The button of a key ("Copy", "ALoad", ...); null for an unknown key.
    QToolButton* button(const QString& key) const;
    QString caption(const QString& key) const;
    void setCaption(const QString& key, const QString& caption);
    // A menu item by its key (the outside-program items are shown or hidden by the
    // code that looks the programs up); null for an unknown key.
    QAction* menuItem(const QString& key) const;

private:
    QToolButton* addDropDown(const QString& key, const QString& caption, const QString& tip);
    QAction* addItem(QToolButton* button, const QString& key, const QString& caption);

    std::map<QString, QToolButton*> buttons_;
    std::map<QString, QAction*> items_;
};

}  // namespace molvane
