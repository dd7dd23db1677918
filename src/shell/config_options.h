#pragma once
// The Configuration window without its widgets: the option groups and their captions,
// the coupling of a click (a primary speed unit brings its secondary unit, length and
// weight system), the load from MOLVANE.CFG or from memory, the defaults, Accept, the
// path rows and the drawing colours. The window only binds controls to this.
//
// The order of the clicks matters (a stored secondary unit is applied after the
// primary's coupling, NM/H after all the others), so the load replays them in the
// file's order exactly.

#include <QtCore/QByteArrayView>
#include <QtCore/QString>
#include <array>
#include <vector>

#include "core/file_io.h"
#include "core/settings.h"

namespace molvane {

class ProgramContext;

inline constexpr auto ConfigWindowCaption = "Configuration ";
inline constexpr auto ConfigAcceptCaption = "A c c e p t";
inline constexpr auto ConfigDesktopIconCaption = "Create Desktop Icon";
inline constexpr auto ConfigHelpPdf = "mocfg.pdf";
inline constexpr auto ConfigHelpAnchor = "#Configuration";

// ---- Option groups ------------------------------------------------------------------------
// One frame of option buttons; selecting one of them deselects the others.
struct ConfigFrameInfo {
    QString name;  // the control's name, "Frame1(0)", "Frame9" ...
    QString caption;
    std::vector<int> options;  // CfgOpt indices, in the order shown
};
const std::vector<ConfigFrameInfo>& ConfigFrames();
// The frame (index into ConfigFrames) that holds option `index`, -1 when none does.
int ConfigFrameOf(int index);
// The caption of option `index` ("" for an index the window has no option for).
QString ConfigOptionCaption(int index);
// Every option index the window has: 1 to 37, 51, 52.
const std::vector<int>& ConfigOptionIndices();

// ---- Path rows ------------------------------------------------------------------------------
struct ConfigPathRow {
    int row;               // Label / Command2 index: 1 to 6
    QString title;         // Label2 caption
    QString browseSuffix;  // Open dialog title after "Open "; the folder prompt for row 5
    bool folder;           // row 5: a folder, not a program
};
const std::vector<ConfigPathRow>& ConfigPathRows();
// The setting a row shows and edits; nullptr for an unknown row.
QString* ConfigPathVariable(int row, ProgramContext& c);

// ---- Web buttons ------------------------------------------------------------------------------
// Command3(0..2): caption and the page it opens.
struct ConfigWebButton {
    QString caption;
    QString url;
};
const std::array<ConfigWebButton, 3>& ConfigWebButtons();

// ---- Drawing colours --------------------------------------------------------------------------
// Colour button i (1 to 16) shows palette colour i-1 of the standard 16 colours: the
// table entry i-1 for buttons 1 to 5 and entry i for 6 to 16 (the table's extra dark red
// at 5 is not offered). "#rrggbb"; empty for another i.
QString ConfigDrawColor(int button, const ProgramContext& c);

// ---- The options ------------------------------------------------------------------------------
class ConfigOptions {
public:
    ConfigOptions();  // everything deselected and enabled, as a new window

    bool selected(int index) const;
    bool enabled(int index) const;

    // Selects or deselects without any click action. Selecting deselects the others of
    // the option's frame.
    void setSelected(int index, bool on);
    void setEnabled(int index, bool on);

    // A click on option `index` by the user, or a selection with its click action while
    // the window loads: selects it and runs its action on the settings in `c`.
    void Click(int index, ProgramContext& c);

    // Load without reading the file (a silent save creates the window): every option
    // from CfgOpt in memory, AutoLoad from AutoLoadOn; no click actions.
    void SetFromMemory(const ProgramContext& c);

    // Selects option 34 or 35 as AutoLoadOn says; a newly selected one runs its click
    // action (which posts -57). Used by a silent save of a window that exists.
    void MatchAutoLoad(ProgramContext& c);

    // Accept, step 1: the option states into CfgOpt (38, 39 := 1; 40 := 6).
    void TakeInto(Settings& s) const;

private:
    std::array<bool, opt::Count> selected_{};
    std::array<bool, opt::Count> enabled_{};
};

// What the load did.
enum class ConfigLoadOutcome {
    FromMemory,  // a silent save created the window: options from memory
    FromFile,    // MOLVANE.CFG read and applied
    Defaults,    // no usable settings: the defaults were taken
};

// Load steps up to the Accept: from memory when SuppressEvents is set, else from the
// settings file (`bytes`, the file's content; empty when there is none), else the
// defaults. A failure on lines 1 to 12 takes the defaults, keeping what was read
// before it; a field of lines 13 to 19 that cannot be read is skipped. On the defaults
// path the main window's mailbox is emptied; the caller writes the file (Accept) unless a silent save
// runs.
ConfigLoadOutcome ConfigLoad(ConfigOptions& o, QByteArrayView bytes, ProgramContext& c);

// Reads MOLVANE.CFG from the program folder (empty when missing or unreadable).
QByteArray ReadConfigBytes(const ProgramContext& c);

// The defaults of the window (steps 1 to 6 of Defaults): options, precision, AutoLoad,
// normal window, and the five program paths. Does not write.
void ConfigDefaults(ConfigOptions& o, ProgramContext& c);

// Accept without the window: the option states into CfgOpt, MOLVANE.CFG written,
// Gravity from the primary unit, PictureRefreshHold raised. Not ok, with the reason,
// when the file could not be written (the old file then stays as it was).
SaveResult ConfigAccept(const ConfigOptions& o, ProgramContext& c);

// A path row edited by typing: one blank empties the row (the edit box is emptied,
// which edits again); otherwise the row's setting := text. Returns the text the edit
// box must hold afterwards.
QString ConfigPathEdited(int row, const QString& text, ProgramContext& c);

// Browse on a path row: asks currentFileChooser() (through `c`) for a program, or for a
// folder on row 5. A choice replaces the setting; Cancel keeps it on every row. A folder
// picked on row 5 posts -99999.9. Returns true when the setting changed.
bool ConfigBrowse(int row, ProgramContext& c);

}  // namespace molvane
