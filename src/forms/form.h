#pragma once
// Form: the base of every module window. A QWidget that lives in an MDI sub-window
// (or stands alone, as in tests) with the classic life cycle and key preview, the
// inputs-as-value-labels editing frame (one edit box TextS, the number pad) and the
// caption with its case-file suffix.
//
// Life cycle, as a module sees it:
//   load()        once: shows the window, autoLoadCase(), Form_Load(), loadOnOpenCase();
//                 the case handed in the opening (setOpening) is read then, once
//   activation    Form_Activate(), then a drag factor handed back meanwhile
//   resize        Form_Resize() (also refresh(), when code asks for a re-display), then
//                 layOutForSize(); a window growing to show what appeared on its page
//                 runs only layOutForSize(), once, when it has grown
//   close         Form_Unload(cancel) may refuse; otherwise autoSaveCase(), unloaded()
// Keys reach Form_KeyDown / Form_KeyPress before the control that has the focus.

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/solve_status.h"
#include "forms/bindings.h"
#include "forms/control_array.h"
#include "forms/value_label.h"

class QAbstractButton;
class QBoxLayout;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace molvane {

class ColumnFlow;
class NumberPad;
class CaseReader;
class CaseWriter;
class GridBuilder;
struct InputRow;
struct CaseOpening;
class Quantity;

// One view of a window as a user meets it (inputs, formulae, a menu, tables, a graph):
// `show` brings the window into it through the window's own commands, from the view
// declared before it (the first from the window as it opens). The layout check walks
// every view a window declares, in order.
struct FormView {
    QString name;
    std::function<void()> show;
};

// The inputs the keys walk through when a window means another order than the
// screen's reading order (see reading_order.h): first..last in steps of one, round at
// either end (a walk that starts below `first` climbs into the range), `skipped`
// jumped over; or `order`, listing them as they are to be walked, which takes the
// range's place. Either way an input of the walk that is not on show (or disabled) is
// passed over. Without `round` the walk stays on the last input (and the first, going
// back) instead of starting over. `backFromFirst` is where going back from the first
// input of the walk goes, where that is not the last (the walk then comes round short
// of the inputs after it). `byClickOnly` names inputs on show that the keys never reach
// by design: editing comes to them by a click alone, and no walk lands on them.
struct KeyWalk {
    int first = 0, last = -1;  // empty: every input on show, in reading order
    std::vector<int> skipped;
    std::vector<int> order{};
    bool round = true;
    int backFromFirst = -1;  // -1: the last input of the walk
    std::vector<int> byClickOnly{};
};

class Form : public QWidget {
    Q_OBJECT
public:
    explicit Form(QWidget* parent = nullptr);
    ~Form() override;

    // ---- Life cycle ---------------------------------------------------------------
    // Loads the window once (later calls do nothing): shows it, then runs the load.
    void load();
    // Where a window that has no parent goes before it first shows (the program puts
    // module windows into its multiple-document area). Empty: it shows on its own.
    static void setPlacer(std::function<void(Form&)> placer);
    bool isLoaded() const { return loaded_; }
    bool isUnloaded() const { return unloaded_; }
    // Before a close of many windows at once (the program's quit, Close All): the
    // question this window's close asks, asked now (in front, so the user sees whose
    // it is). False when the user goes back to the input: the window stays as it is and
    // the close of the others is not to go on. True otherwise, the answer kept for the
    // close that follows; closeNoLongerAsked forgets it when that close does not come.
    bool readyToClose();
    void closeNoLongerAsked();
    // Once every window of such a close was asked, before any of them closes: a last
    // case one window keeps as last saved (No at its question) is left as it is by every
    // other window closing with it, so what that question said No keeps stays true (no
    // other window of the module writes its case there). closeNoLongerAsked forgets it.
    static void keepLastCasesTogether(const std::vector<QPointer<Form>>& closing);
    // Re-displays the window as a resize does (runs Form_Resize).
    void refresh();
    // Runs the activation: this window's editing fields, Form_Activate,
    // then a factor handed back for this window is entered.
    void activate();

    // ---- Caption --------------------------------------------------------------------
    QString caption() const { return windowTitle(); }
    void setCaption(const QString& caption) { setWindowTitle(caption); }
    // The case file this window last read or wrote by name, as its caption shows it;
    // empty before the first.
    const QString& caseFileName() const { return caseFileName_; }

    // ---- Opening ----------------------------------------------------------------------
    // What the window is handed when it opens, given before load() by whoever opens it
    // (the module's factory, the open-file router, a hand-over).
    void setOpening(const CaseOpening& opening);
    // The case file the load reads: the one handed over, or (nothing handed, AutoLoad
    // on) the window's last case. Empty when there is none and once the load is over.
    const QString& openingCase() const;

    // ---- Help ------------------------------------------------------------------------
    // The document and manual anchor of the F1-F9 keys; the main window's Help (F1) and
    // Manual open them while this is the window last activated. A window that changes
    // its help sets these (also in its Form_Activate: they are read after it).
    QString HelpPdf;     // e.g. "moTDD.pdf"
    QString HelpAnchor;  // e.g. "#Module3"

    // ---- Controls every module window shares -----------------------------------------
    ControlArray<ValueLabel> Label;  // the inputs
    ControlArray<QGroupBox> Frame;   // the panels holding them
    QLineEdit* TextS = nullptr;      // the one edit box, laid over the input being edited
    // The number pad and its "N" check box, made on first use; the window places them.
    NumberPad* frameNP();
    QCheckBox* checkNP();
    bool hasNumberPad() const { return checkNP_ != nullptr; }

    // ---- Page ---------------------------------------------------------------------------
    // The page the window's panels are laid out on, made on first use: it fills the
    // window and scrolls where the window is smaller than its panels need, so no
    // caption is ever squeezed and nothing lies out of reach. The edit box moves onto
    // the page, so it scrolls with the inputs. A window sizes itself to the page when
    // it loads and is then held to the document area it lives in.
    QWidget* page();
    // Where a picture goes that covers the window, in its page's coordinates: the page
    // is scrolled back to its top left and the picture takes the room in view
    // (without a page: the whole window).
    QRect coverRect();
    // Lets the layouts of the window place what was just shown or hidden at once (a
    // drawing that follows takes the size its picture really gets).
    void settleLayout();

    // ---- Views --------------------------------------------------------------------------
    // Every view of the window, for the layout check (see FormView). By default the one
    // view the window opens in.
    virtual std::vector<FormView> layoutViews();

    // ---- Editing frame ----------------------------------------------------------------
    // Starts editing input i: frame and preparation, then the edit box over the label;
    // an index with no label (a panel's own editing index) puts the edit box away.
    // Other code starts editing an input by calling it as a click would.
    virtual void Label_Click(int i);
    // What the user typed into the edit box (keys, paste, the number pad, enterInput):
    // one blank empties it; the input's caption := the text as typed, its row keeps
    // what it takes of the text at full precision (a text it cannot take stands with
    // its reason and keeps no value; see InputField::take), inputChanged() runs, and a
    // row that solves runs the window's solve. Text that code puts into the edit box
    // (laying it over an input, a default shown in it) never reaches an input bound to
    // a row; an input bound to none takes every change of the box unless computing is
    // off (ComputeReady).
    void TextS_Change();
    // A number-pad button: digits, "+", "-", "." type after what the edit box holds (as
    // a key at its end does; over a hint, into an empty box); "C" blanks; "^" is the Up
    // key and "<" the Enter key.
    void CommandNP_Click(int k);
    // Set by a window whose pad "+" and "-" start a new number: the sign replaces the
    // text instead of following it.
    bool PadSignStartsNumber = false;
    // While a pad button enters its text: what the button typed ("-", "7"); else empty.
    const QString& padCharacter() const { return padCharacter_; }
    // Enters `text` into input i as the user does: editing starts on it and the edit
    // box takes the text as typed (TextS_Change stores the value and recomputes).
    void enterInput(int i, const QString& text);
    // The input this window edits (-1 before the first).
    int editLabelIndex() const { return editLabelIndex_; }

    // ---- Case files ---------------------------------------------------------------------
    // The module's case-file extension in lower case ("tdd"); empty: the window keeps
    // no case files. With it, the load reads the case its opening hands it, else
    // reloads "LastFile.<ext>" when AutoLoad is on, and closing saves the last case
    // when AutoSave is on.
    QString CaseExt;
    // The extension whose declared layout (DeclareCaseLayout) an Open checks a file
    // against before it reads it, and whose files its chooser offers: CaseExt, or for a
    // window that keeps its last cases in a way of its own (no CaseExt) the extension of
    // the case files it opens.
    virtual QString caseLayoutExt() const { return CaseExt; }
    // The last cases the window reloads at opening and saves at closing: by default
    // "LastFile.<ext>", none without an extension.
    virtual QStringList lastCaseNames() const;
    QString CaseDialogTitle;   // the module's file words, "Time Distance Deceleration File"
    QString CaseDialogFilter;  // "Time Distance Deceleration (*.tdd) files|*.tdd"
    // Reads the case file `name` into the window: caption, reset, values in layout
    // order, module corrections. False (nothing read) when it cannot be opened, or
    // when it is not a case file (no number where the format number stands): then
    // the window keeps its case and caption (see clearsCaseOnUnreadableFile), and the
    // user is told which file it was unless it is simply not there. A window whose
    // case file is no case-file text (a card deck) reads and writes it itself.
    virtual bool loadCase(const QString& name);
    // Writes the window's case under `name`; "LastFile" stands for "LastFile.<ext>".
    // A failed save keeps the old file and the caption and tells the user; returns
    // false then. A saved case shows its file in the caption. While an input holds text
    // that is no number, nothing is written: the user is told which inputs hold none (an
    // empty input is written as not given).
    virtual bool saveCase(const QString& name);
    // The Open and Save commands, through the shared Open/Save window. Both return
    // the name the user chose, empty after Cancel.
    QString openCaseCommand();
    QString saveCaseCommand();

    // ---- Binding table ------------------------------------------------------------------
    // The window's binding table and its reasons (see bindings.h). recompute() runs the
    // window's solve() on it: the outputs are written from their result fields, emptied
    // unless the status (passed through the table's refusal of impossible results) is
    // Solved, and the reasons shown. Returns the status.
    Bindings& bindings() { return bindings_; }
    const Bindings& bindings() const { return bindings_; }
    SolveStatus recompute();
    // Runs `derive` on the case as the solve sees it: each number still being typed
    // ("12e") set aside as a word there, and given back after. What a window lays out
    // from a value as it is typed (a choice it offers, rows it shows) follows this rule.
    // `rows` picks the rows set aside where a window computes from rows that do not
    // solve through the form (default: the solving rows).
    void asTheSolveSeesIt(const std::function<void()>& derive, const std::function<bool(const InputField&)>& rows = {});
    // The message line is the window's own label given here (a count line, an error
    // panel's text); a window that gives none gets one from the form at its load,
    // below its page, one line high whether it says something or not, so a reason
    // that comes or goes moves nothing.
    void setNoteLine(QLabel* line);

    // What the text input `index` shows holds, as its row read it (Bindings::readInput):
    // for a window that asks how a text was typed (a sign alone, a number beyond the
    // row's limit); the value the row keeps is bindings().valueOf(index).
    TypedNumber readInput(int index) const;

    // After a hand-over into this window while it was open (core/handover.h): the message
    // line says which window's case arrived in `file` and that it replaced the values
    // typed here, until the next keystroke.
    Q_INVOKABLE void sayHandedOver(const QString& sender, const QString& file);
    // What a command did that the user should know (the files it wrote and where), on
    // the message line until the next keystroke; an empty text says nothing.
    void sayOnMessageLine(const QString& text);
    // Brings the window to the front of the document area (its sub-window shown and
    // made active), or of the desktop when it has no sub-window.
    void bringToFront();

    // ---- Drag factor ---------------------------------------------------------------------
    // The "Optional Input Data" pick-up beside a factor input: asks the factor window
    // for a factor for input `index`. The factor is entered at the next refresh, into
    // this window only.
    void requestDragFactor(int index);

    // ---- Keys --------------------------------------------------------------------------
    // Classic key codes and shift mask. Returns true when the key was handled (then it
    // goes no further). The base walks the inputs on Enter/Down/Up (see keyWalk and
    // keysWalk) and sends F1-F9 to helpKey(); every other key goes on to the control
    // that has the focus, so typing reaches the edit box. Overrides call it for what
    // they do not handle themselves. Tab reaches a window as Down and Shift+Tab as Up,
    // so Tab walks the inputs exactly as the window's own walk does; only where the
    // window does not walk does Tab move the focus on as usual.
    virtual bool Form_KeyDown(int keyCode, int shift);
    virtual bool Form_KeyPress(int ascii);

signals:
    void loaded();
    void unloaded();

protected:
    // ---- What only the window itself calls -------------------------------------------
    // What the window was handed when it opened (setOpening).
    const CaseOpening& opening() const { return *opening_; }
    // Shows `path` after the caption's base part (three blanks between); it is then
    // the window's case file (caseFileName).
    void setCaptionFileName(const QString& path);
    // Places the number pad below the panels of `column`: opening it then moves no
    // input, nor the cells of an iteration menu on show above it.
    void placeNumberPadBelow(QBoxLayout* column);
    // `holder`, whose layout holds the number pad, is as wide from the start as it is
    // with the pad open: a column that stands before other panels then keeps them where
    // they are when the pad opens.
    void keepWidthForNumberPad(QWidget* holder);
    // The field of the typed case the input being edited is bound to (null: none), for
    // a reason a solve says of the value just typed.
    const Quantity* editedField() const;
    // True while Label_Click lays the edit box over an input: the edit box then takes the
    // input's own caption, which reaches inputChanged but is no typing.
    bool placingEditor() const { return placingEditor_; }
    // Writes the window's case to the file `path` without naming it in the caption (a
    // last case of the window's own naming); a failure keeps the old file and tells
    // the user why. False then.
    bool writeCaseFile(const QString& path);
    // The status a solve's `status` becomes under the table's rules of results that are
    // none (bindings.h, "Results that are none"), the reason said at the input being
    // typed; recompute() applies it, a window that computes on its own calls it. With
    // `field`, the reason is said at the input bound to it.
    SolveStatus refuseImpossibleResults(SolveStatus status) {
        return bindings_.refuseImpossibleResults(status, editLabelIndex_);
    }
    SolveStatus refuseImpossibleResults(SolveStatus status, const Quantity* field) {
        return bindings_.refuseImpossibleResults(status, field);
    }
    // The option button that asks for a factor for input `index` when it is checked;
    // it is cleared when the request ends (see dragFactorDone) and at a re-display. A
    // window with several factor inputs sets one option for each.
    void setDragFactorOption(QAbstractButton* option, int index);
    // Closes the window with its sub-window, so no empty frame stays in the document
    // area or in the list of open windows.
    void closeWindow();

    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual void Form_Resize() {}
    // Places and draws what follows the window's size (a picture drawn to fit its
    // size, labels placed on it) for the size the window has now. Runs after every
    // resize: after Form_Resize when the user resized the window, and alone once a
    // window has grown to show what appeared on its page, where Form_Resize does not
    // run (it puts views back to the inputs and may ask a question, as after the
    // user's resizing). Nothing here resets a view or asks anything. By default it
    // flows the page's panels into the room, for a window that asked for that
    // (flowPanelsIntoRoom); an override that draws for the size calls it first.
    virtual void layOutForSize();
    // The page's panels, laid out in columns, flow into the room of a wider window
    // (ColumnFlow, column_flow.h) at every layOutForSize(): maximised, made wider, or
    // opened wide where its own columns would stand taller than the document area.
    // `groups`, where given, are the panels in the order they flow, a group in one
    // column; a window names them once its panels are built.
    void flowPanelsIntoRoom(std::vector<std::vector<QWidget*>> groups = {});
    // The flowed column each of `panels` stands in is as wide as it from the start,
    // hidden or not, as the number pad's is: panels that results bring (a wide caption
    // among them) then widen no page where the window can grow no wider.
    void keepFlowedWidthOf(std::vector<QWidget*> panels);
    virtual void Form_Unload(bool& cancel) { (void)cancel; }

    // F1 to F9: the help documents and pages of this window's help context.
    virtual void helpKey(int keyCode);

    // The value typed into input `left` is complete: editing moves on from it to input
    // `next` (Enter, Tab, Down or Up, the number pad's Enter, a click on another input,
    // code that starts editing there), starts again on it (`next` == `left`: a walk that
    // stays at its end, code laying the box over it anew, which then holds its caption
    // again), or, with `next` -1, ends where it stands: the edit box lost the focus (to
    // a command, a choice, another window) or the window closes (before Form_Unload).
    // The number pad typing into the input it edits completes nothing. It runs once what
    // was typed is stored, while editLabelIndex() is still `left` and before
    // prepareEdit(next); nothing it enters counts as typing (placingEditor). A window
    // that acts on a complete value (a "0" that asks for an averaging, a value shown as
    // the limit it was held to) acts here; it returns false when it moved the editing
    // itself (it opened a panel and edits there), and editing then does not go on to
    // `next`. By default nothing is done.
    virtual bool inputLeft(int left, int next) {
        (void)left, (void)next;
        return true;
    }
    // The value typed into input i is complete (see Bindings::completeTyped): a number
    // still being typed is no number from now on, and the window computes again. The
    // form completes a value as editing moves on from it; a window that takes a value
    // at a key of its own, before the form walks on, completes it first.
    void completeTyped(int i);
    // The module's preparation in Label_Click, before the edit box is placed.
    virtual void prepareEdit(int index) { (void)index; }
    // The text typed into input `index` was stored (its row keeps what it took of it):
    // the window reacts (a count lays out its rows, a choice follows). `text` is the
    // caption as typed (empty: a blank input), for a window that keeps words; what it
    // holds is the row's to say: bindings().valueOf(index) the value, readInput(index)
    // how it was typed. A value complete as no number ("12e" left) runs it again.
    virtual void inputChanged(int index, const QString& text) { (void)index, (void)text; }
    // The window's solve on its typed case (see InputField): computes the result the
    // outputs are bound to, shows what is not a bound number (messages, formulae) and
    // returns the status. The form runs it after every keystroke into a main input and
    // from recompute(). By default a window has no solve.
    virtual SolveStatus solve() { return SolveStatus::NotEnoughInputs; }
    // The inputs that the keys walk through from `current`, in order: by default every
    // input whose label is on show and enabled (a hidden input or hidden panel drops
    // out), in reading order (InReadingOrder: down a column, then the next column).
    virtual std::vector<int> inputGroup(int current) const;

    // The module's case layout. resetCase sets the values a file may not reach;
    // readCase and writeCase list the values in layout order, the format marker
    // first; caseLoaded applies the module's corrections after a load (by default it
    // starts editing the first input).
    virtual void resetCase() {}
    virtual void readCase(CaseReader& reader) { (void)reader; }
    virtual void writeCase(CaseWriter& writer) { (void)writer; }
    virtual void caseLoaded();
    // Whether the case may be saved while input `index` holds text that is no number:
    // its file writes that text as it stands, so the case reopens as shown (the digital
    // diagram's value boxes), or writes nothing of that input at all (a calculator kept
    // beside the SMAC deck). By default neither: Save writes nothing while such a text
    // stands, and a close asks.
    virtual bool savesWithTextIn(int index) const {
        (void)index;
        return false;
    }
    // Brings input `index` on show through the window's own commands where another panel
    // or page stands in its place, so that going back to it (a close that asked, where
    // the input holds what the file cannot hold) puts the edit box on it at once. By
    // default nothing is done: an input the window hides waits for its panel.
    virtual void bringInputOnShow(int index) { (void)index; }
    // Whether a close writes the last case: by default when AutoSave is on; a window that
    // always keeps its last case (the SMAC deck) says so. Such a close asks first while an
    // input holds text that is no number, which no case file holds: whether to go back
    // to the input or to close keeping the case last saved.
    virtual bool savesLastCaseOnClose() const;
    // Before a save: while an input holds text that is no number, says which and gives
    // true (nothing may be written); false otherwise.
    bool refusesSaveOfWhatTheFileCannotHold() const;
    // Whether this close keeps the last case as last saved (the user chose so at the
    // close's question): a window's own autoSaveCase writes nothing then.
    bool closeKeepsLastCase() const { return keepLastCase_; }
    // A file that cannot be opened or read leaves the case and caption on show; a
    // module whose load blanks its inputs whatever the file returns true here, and such
    // a file then captions the window and resets the case as an empty file would.
    virtual bool clearsCaseOnUnreadableFile() const { return false; }
    // Whether a file is a case of this window, from a reader at its start: by default
    // one that begins with a number (its format marker). A layout that begins with a
    // header line says which headers it takes.
    virtual bool isCaseFile(CaseReader probe) const;
    // After a factor was entered (or the request ended empty): clears the pick-up
    // option (setDragFactorOption); a module may do more.
    virtual void dragFactorDone(int index);
    // The end of a re-display: editing starts on `firstInput` and the pick-up option is
    // cleared unless a factor waits for this window (the refresh enters it).
    void endRedisplay(int firstInput);

    // The walk of Enter/Down/Up in the window's present state (default: every input on
    // show), and whether the keys walk at all (not while a graph covers the inputs).
    virtual KeyWalk keyWalk() const { return {}; }
    virtual bool keysWalk() const { return true; }

    // After the window shows, before Form_Load: with nothing handed and AutoLoad on,
    // the last case (when it exists) becomes the opening case.
    virtual void autoLoadCase();
    void loadOnOpenCase();  // after Form_Load: reads the opening case
    // After a case file handed to the opening window could not be read: its last cases
    // are held (lastCaseHeld), so closing it never saves the empty case on show over
    // them. A window with a load of its own calls it too.
    void holdLastCases(const QString& unread);
    // For a window whose load reads the handed case itself (with a reader of its own):
    // the opening case, which the shared load then leaves alone.
    QString takeOpeningCase();
    // On an unload that was not refused: the last case when AutoSave is on (a window
    // that always keeps its last case writes it whatever the setting), unless a last
    // case that could not be read could not be kept aside either.
    virtual void autoSaveCase();
    // For a load that could not read `name`: when it is one of the window's last cases,
    // a file its close saves over, it is kept aside (KeepFileAside) and the sentence
    // returned says where it went; when it cannot be kept, no close saves over it
    // (lastCaseHeld) and the sentence says so. Empty for any other file. loadCase adds
    // it to its refusal; a window with a load of its own does the same, and once the
    // file is kept aside (`keptAside`) its caption no longer names it.
    QString keepUnreadableLastCase(const QString& name, bool& keptAside);
    QString keepUnreadableLastCase(const QString& name) {
        bool keptAside = false;
        return keepUnreadableLastCase(name, keptAside);
    }
    // Why an Open refuses the file `name` before it reads a value of it, as loadCase does
    // (empty, a text or picture, another window's case, no whole case of the layout of
    // extension `ext`): the words said, or empty when the file is read. A window that
    // opens a file with a reader of its own asks this first, so a file refused changes
    // nothing on show.
    QString refusalOfCaseFile(const QString& name, const QString& ext) const;
    // For a window with a reader of its own that found the file `name` no case of its
    // own: the windows whose whole case it is by its first value and their layouts'
    // readings, in words ("the Collision Analysis window (CAA)"); empty where none reads
    // it so.
    QString windowsWhoseWholeCaseIs(const QString& name) const;
    // Whether the last case `name` could neither be read nor kept aside: the close
    // then leaves it as it is.
    bool lastCaseHeld(const QString& name) const;
    // At a refresh: enters a factor the factor window handed back for this window.
    void takeDragFactor();
    // One request of the shared Open/Save window with this module's words. An Open that
    // is given a file whose extension belongs to another registered window says so and
    // returns empty, as after Cancel: the window keeps its case, caption and last case.
    // A Save while the case holds what its file cannot hold says so at once
    // (refusesSaveOfWhatTheFileCannotHold) and returns empty without asking a name.
    QString askCaseFileName(bool open);

    // Walks to the next (+1) or previous (-1) input of the group on show.
    void walkInputs(int step);
    // The input on show whose caption label `caption` is (CaptionLabelOf), else -1.
    int inputCaptioned(const QLabel* caption) const;

    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    bool previewKey(QKeyEvent* e);
    // Whether `w` is where a click that edits nothing leaves the focus: the window
    // itself or its page's scroll area, neither of which takes typing.
    bool takesNoKeys(const QWidget* w) const;
    // The edit box takes back the focus such a click gave `focused` (see takesNoKeys).
    void keepKeysInEditor(const QWidget* focused, const QFocusEvent* e);
    void watchKeys(QObject* o);
    void hookSubWindow();
    // After a box the close put up over the window: the frame is told where the pointer
    // is, so the next click on its close box closes (see form_front_and_close.cpp).
    void frameFollowsPointer();
    void runLayOutForSize();
    // Lays the edit box over the input it edits again, wherever the layout moved it.
    void followEditedInput(QObject* moved);

    // Whether the input being edited is bound to a row.
    bool editingTypedField() const;
    // What follows a text stored into input i: the window's inputChanged, then its solve
    // (a row that solves) or the reasons shown.
    void storedTyped(int i, const QString& text);

    std::unique_ptr<CaseOpening> opening_;  // never null
    QStringList heldLastCases_;             // unreadable last cases no close saves over
    QString caseFileName_;
    // Whether the last loadCase began to read into the case (a refused file that did
    // not changes nothing on show, and the Open shows nothing anew).
    bool loadTouchedCase_ = false;
    bool loaded_ = false, unloaded_ = false, placingEditor_ = false;
    bool resizedWhileGrowing_ = false;               // layOutForSize() is due once the growth ends
    bool flowsPanels_ = false;                       // flowPanelsIntoRoom()
    std::vector<std::vector<QWidget*>> flowGroups_;  // the groups it named
    std::vector<QPointer<QWidget>> flowWidthKept_;   // keepFlowedWidthOf()
    QPointer<ColumnFlow> columnFlow_;                // made at the first layOutForSize()
    int editLabelIndex_ = -1;
    QString padCharacter_;
    int textDepth_ = 0, resizeDepth_ = 0, keyDepth_ = 0;
    // The steps of the user's typing taken, each once handled: keys, typed texts, the
    // number pad opened or closed (what the column flow tells from a command).
    unsigned typingSteps_ = 0;
    QWidget* page_ = nullptr;
    QPointer<ValueLabel> editedLabel_;  // the label the edit box lies over
    // The edit box is put away while its input is not on show (a view or a mode hides
    // it) and comes back over it when it shows again; `hidingEditor_` tells that hiding
    // from code that puts the box away for good.
    bool editorWaits_ = false, hidingEditor_ = false;
    void putEditorAway();
    // Editing ends where it stands: inputLeft(edited input, -1).
    void valueComplete();
    // The inputs that hold text that is no number or a number still being typed
    // ("12e"), which no case file holds (a blank stands for an input left empty, never
    // for a text), in index order.
    std::vector<int> inputsTheFileCannotHold() const;
    // Their names, joined for a message ("Length (Vehicle 1)", "Width and Length").
    QString namesOf(const std::vector<int>& inputs) const;
    // What stands in them, each by its own reason, for a message: '"Angle" holds no
    // number', '"Share" holds -5, a number it does not take (Must not be below 0)'.
    QString whatTheFileCannotHold(const std::vector<int>& inputs) const;
    // Where a file's first value is the marker of other windows' cases and of none of
    // this window's (DeclareCaseLayout), their extensions; empty where nothing tells.
    QStringList windowsWhoseCaseThisIs(CaseReader probe, const QString& ext) const;
    // For a file that begins with the marker most layouts write: the other layouts that read
    // it wholly as their case where this one does not (a file the user named only).
    QStringList wholeCasesOfTheSharedMarker(const CaseReader& file, const QString& ext) const;
    // The file being opened was written for this window by the program (a hand-over, the
    // last case), not named by the user.
    bool handedByProgram_ = false;
    // What the checks before a read find of a file, from a reader at its start (told in
    // form_case_files.cpp, so that this header needs no case-file type).
    struct CaseFileCheck;
    CaseFileCheck checkCaseFile(CaseReader r, const QString& ext) const;
    QString refusalOf(const QString& name, const CaseFileCheck& check, const QString& ext) const;
    // At a close that saves the last case (savesLastCaseOnClose): false when the user goes
    // back to an input the last case could not hold; otherwise true, the last case then
    // left as last saved where it could not be written.
    bool closeKeepsWhatItCannotSave();
    bool keepLastCase_ = false;  // this close writes no last case (see above)
    // The last cases another window closing with this one keeps as last saved
    // (keepLastCasesTogether): this close writes none of them.
    QStringList keptByAnotherClose_;
    bool closeAsked_ = false;     // readyToClose has asked this close's question
    bool enteringInput_ = false;  // enterInput is starting its edit
    NumberPad* frameNP_ = nullptr;
    QCheckBox* checkNP_ = nullptr;
    QObject* hookedSubWindow_ = nullptr;
    Bindings bindings_{*this, Label};
    QPointer<QLabel> ownNoteLine_;  // the message line the form made, where the window gave none
    void addOwnNoteLine();
    void clearDragFactorOptions();
    // The pick-up options, one per factor input that has one.
    std::vector<QPointer<QAbstractButton>> dragFactorOptions_;
};

// The factory a module registers for its windows: a new window of class W, deleted
// when it closes (so the registry never hands a case to a closed window), then loaded
// with what `opening` hands it.
template <class W>
QObject* NewModuleWindow(const CaseOpening& opening) {
    auto* w = new W;
    w->setAttribute(Qt::WA_DeleteOnClose, true);
    w->setOpening(opening);
    w->load();
    return w;
}

}  // namespace molvane
