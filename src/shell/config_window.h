#pragma once
// frmCfgMO, the Configuration window: units and conventions, precision, graphics,
// AutoLoad, main-window size, the outside programs' paths and the desktop entry. The
// only writer of MOLVANE.CFG. One window per program run: created at its first use,
// hidden after every Accept, discarded when the user closes it.
//
// The integrator's entry points are the free functions at the end.

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>
#include <map>

#include "shell/config_options.h"

class QMdiSubWindow;

class QLineEdit;
class QPushButton;
class QRadioButton;
class QGroupBox;

namespace molvane {

class frmCfgMO final : public QWidget {
public:
    explicit frmCfgMO(QWidget* parent = nullptr);
    ~frmCfgMO() override;

    // The window of this run, or nullptr when none exists now.
    static frmCfgMO* instance();

    // ---- Life cycle --------------------------------------------------------------------
    // The load: settings from memory (silent save), from MOLVANE.CFG, or the defaults,
    // then Accept (the defaults of a silent save write nothing).
    void Form_Load();
    // What every display and size change runs: reload when option 0 was reset, the
    // silent save of an existing window, or maximise and bring to the front.
    void Form_Resize();

    // ---- Controls --------------------------------------------------------------------------
    void Accept();                                    // Command1(1)
    void Opt_Click(int index);                        // Opt(index)
    void TextS_Change(int row, const QString& text);  // typing into a path row
    void Command2_Click(int row);                     // Browse
    void Command5_Click(int button);                  // drawing colour 1 to 16
    void Command3_Click(int button);                  // web page 0 to 2
    void Command1_Click(int index);                   // 1 Accept, 0 Create Desktop Icon
    // F1 to F9; true when the key was one of them.
    bool Form_KeyDown(int keyCode);

    // ---- State, for the integrator and tests -----------------------------------------------
    const ConfigOptions& options() const { return options_; }
    QRadioButton* Opt(int index) const;
    QLineEdit* Label(int row) const;  // the path row's text
    QPushButton* Command5(int button) const;
    QPushButton* AcceptButton() const { return accept_; }
    bool SkipNextResize = false;
    // The result of the last write of MOLVANE.CFG by this window.
    bool lastWriteOk() const { return lastWrite_.ok; }
    const SaveResult& lastWrite() const { return lastWrite_; }
    // The window as the desktop shows it: itself, or its MDI sub-window.
    QWidget* frame() const;
    // Shows the window maximised and in front (runs Form_Resize).
    void showInFront();
    // Hides the window; a sub-window leaves its document area until showInFront, and
    // the window that was in front before it comes back to the front.
    void hideWindow();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildControls();
    void syncControls();

    ConfigOptions options_;
    std::map<int, QRadioButton*> opt_;
    std::map<int, QLineEdit*> label_;
    std::map<int, QPushButton*> command5_;
    QPushButton* accept_ = nullptr;
    SaveResult lastWrite_;
    int resizeDepth_ = 0;
    bool syncing_ = false;
    // The window of the document area that was active when this one came to the front.
    QPointer<QMdiSubWindow> activeBefore_;
};

// Shows the Configuration window maximised and in front, creating it (and running its
// load, which rewrites MOLVANE.CFG) when none exists. A QMdiArea parent takes it as a
// sub-window; any other parent (or none) gives a window of its own. Returns it.
frmCfgMO* ShowConfiguration(QWidget* parent);

// Writes MOLVANE.CFG from the settings in memory without showing anything, as the
// View toggles and the toolbar (suppressEvents true) and the start-up news (false)
// ask: a window that does not exist yet is created hidden and loads from memory
// (suppressEvents) or from the file. SilentConfigSave and SuppressEvents are set
// while it runs and cleared afterwards. Shows nothing: the caller learns whether the
// file was written and, when not, why (the old file then stays as it was).
SaveResult SilentConfigSave(bool suppressEvents = true);

// The Setup item "Reset Defaults": deletes MOLVANE.CFG, resets option 0 and shows the
// window, whose load takes the defaults and writes a new file before it is shown.
frmCfgMO* ResetDefaults(QWidget* parent);

}  // namespace molvane
