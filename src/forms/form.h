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
#include <initializer_list>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "core/input_unit.h"
#include "core/show_format.h"
#include "core/solve_status.h"
#include "forms/control_array.h"
#include "forms/value_label.h"

class QAbstractButton;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace molvane {

class NumberPad;
class CaseReader;
class CaseWriter;
class GridBuilder;
struct InputRow;
struct CaseOpening;
class Quantity;
struct FieldNote;

// One row of a window's binding table: a control of the window's layout (its index,
// written once here) bound to a field, with the unit it is typed or shown in and its
// display format. A window converted to its typed case binds Quantity fields:
//  - inputs (Kind::Input): a keystroke stores the parsed value into the field at full
//    precision, then the form runs the window's solve(); a re-display shows the field
//    in the configured decimals and never changes it;
//  - table and menu cells (Kind::Cell) and values kept as typed (Kind::Kept): stored
//    when typed, never solved; a cell is re-displayed (blank: empty), a kept value not;
//  - outputs (Kind::Output, made by Output()): written from a result field after every
//    solve through the format, and emptied unless the solve's status is Solved.
// Rows with a `double*` are the older form, kept for windows that still read their
// captions: their main inputs are not stored by the form and they re-display at full
// precision (15 significant digits).
struct InputField {
    enum class Kind {
        Input,   // a main input: typing it reaches the window's solve
        Cell,    // a table cell: stored when typed; the blank marker shows an empty cell
        Kept,    // stored when typed, never re-displayed (percentages, replay choices)
        Typed,   // stored when typed; re-displayed unless blank (a blank keeps its value)
        Output,  // a result shown in a label of the window
    };
    InputField(int index, InputUnit unit, double* value, Kind kind = Kind::Input,
               std::optional<double> zeroShowsAs = std::nullopt)
        : index(index), unit(unit), value(value), kind(kind), zeroShowsAs(zeroShowsAs) {}
    InputField(int index, InputUnit unit, Quantity* field, Kind kind = Kind::Input, ShowFormat format = nullptr)
        : index(index), unit(unit), field(field), kind(kind), format(format) {}
    // An output: `label` (the window's control `index` of its output array) shows
    // `result` through `format`.
    static InputField Output(int index, QLabel* label, const Quantity* result, ShowFormat format) {
        InputField f(index, InputUnit::None, static_cast<Quantity*>(nullptr), Kind::Output, format);
        f.label = label;
        f.result = result;
        return f;
    }

    int index = 0;
    InputUnit unit = InputUnit::None;
    double* value = nullptr;           // the older form
    Quantity* field = nullptr;         // an input, cell or kept value of the typed case
    const Quantity* result = nullptr;  // an output's result field
    QLabel* label = nullptr;           // an output's label
    Kind kind = Kind::Input;
    // A main input whose kept value is 0 shows (and keeps) this value instead.
    std::optional<double> zeroShowsAs;
    // The text of the field; by default an input shows its number cut to the
    // configured decimals in its unit (".75", "30").
    ShowFormat format = nullptr;
    // A number typed below this one (in the unit it is typed in) is no value for the
    // field: the input shows what was typed and the field keeps its last value (the
    // case files' blank marker typed into a speed, for one).
    std::optional<double> lowestTyped;
    // A number whose kept value is larger than this in size is refused as the
    // keystroke that made it, as one too large to hold is: for a field whose window
    // squares it (a speed), so that nothing it computes outgrows a number.
    std::optional<double> largestKept;
    // The kept value per unit typed, after the unit's own conversion: 100 for a grade
    // typed as a tangent and kept in percent, .001 for milliseconds kept in seconds.
    // The input shows the kept value divided by it again.
    double keptPerTyped = 1;
    // Added to the kept value after `keptPerTyped`: a direction typed as an angle and
    // kept as 360 minus it (offset 360, keptPerTyped -1). The input shows the kept
    // value less it, divided by `keptPerTyped`, again.
    double keptOffset = 0;
    // A word the input takes in place of a number, in any letter case ("X" for an
    // unknown the window works out): the field keeps `wordValue`, and no note says the
    // text is no number. The field's format shows the word again.
    QString word;
    double wordValue = 0;
    // An output whose result a successful solve left blank shows this text ("  N/A");
    // by default nothing.
    QString blankText;
    // An output that is a size (a speed, a distance, a time, an energy): a solve that
    // gives it below 0 gave no possible result (see Form::declareMagnitudes).
    bool magnitude = false;
    // The unit as the window's present state chooses it (a total typed as a time or
    // as a distance, by the choice in force); empty: always `unit`. A keystroke
    // stores in the unit chosen then, a re-display shows in the unit chosen then.
    std::function<InputUnit()> unitOf;

    bool typedCase() const { return field != nullptr; }
    InputUnit unitNow() const { return unitOf ? unitOf() : unit; }
};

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
// back) instead of starting over.
struct KeyWalk {
    int first = 0, last = -1;  // empty: every input on show, in reading order
    std::vector<int> skipped;
    std::vector<int> order{};
    bool round = true;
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
    // Re-displays the window as a resize does (runs Form_Resize).
    void refresh();
    // Runs the activation: this window's editing fields, Form_Activate,
    // then a factor handed back for this window is entered.
    void activate();

    // ---- Caption --------------------------------------------------------------------
    QString caption() const { return windowTitle(); }
    void setCaption(const QString& caption) { setWindowTitle(caption); }
    // Shows `path` after the caption's base part (three blanks between); it is then
    // the window's case file (caseFileName).
    void setCaptionFileName(const QString& path);
    // The case file this window last read or wrote by name, as its caption shows it;
    // empty before the first.
    const QString& caseFileName() const { return caseFileName_; }

    // ---- Opening ----------------------------------------------------------------------
    // What the window is handed when it opens, given before load() by whoever opens it
    // (the module's factory, the open-file router, a hand-over).
    void setOpening(const CaseOpening& opening);
    const CaseOpening& opening() const { return *opening_; }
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
    // Starts editing input i: frame and preparation, then the edit box over the label.
    // Other code starts editing an input by calling it as a click would.
    virtual void Label_Click(int i);
    // What the user typed into the edit box (keys, paste, the number pad, enterInput):
    // one blank empties it; a number too large to hold is refused; otherwise the input's
    // caption := the text, a bound field stores the parsed value at full precision,
    // inputChanged() runs, and a main input of a typed case runs the window's solve.
    // Text that code puts into the edit box (laying it over an input, a default shown
    // in it) never reaches an input bound to a typed field; an input that keeps its
    // value in its caption takes it unless computing is off (ComputeReady).
    void TextS_Change();
    // A number-pad button: digits, "+", "-", "." append; "C" blanks; "^" is the Up key
    // and "<" the Enter key.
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
    // The field of the typed case the input being edited is bound to (null: none), for
    // a reason a solve says of the value just typed.
    const Quantity* editedField() const;
    // True while Label_Click lays the edit box over an input: the edit box then takes the
    // input's own caption, which reaches inputChanged but is no typing.
    bool placingEditor() const { return placingEditor_; }

    // ---- Case files ---------------------------------------------------------------------
    // The module's case-file extension in lower case ("tdd"); empty: the window keeps
    // no case files. With it, the load reads the case its opening hands it, else
    // reloads "LastFile.<ext>" when AutoLoad is on, and closing saves the last case
    // when AutoSave is on.
    QString CaseExt;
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
    // false then. A saved case shows its file in the caption.
    virtual bool saveCase(const QString& name);
    // The Open and Save commands, through the shared Open/Save window. Both return
    // the name the user chose, empty after Cancel.
    QString openCaseCommand();
    QString saveCaseCommand();

    // ---- Input table -----------------------------------------------------------------------
    // The window's inputs: re-displayed in the current units by showInputsInUnits(),
    // stored when typed (cells and kept values) before inputChanged() runs.
    void addInputFields(const std::vector<InputField>& fields) {
        inputFields_.insert(inputFields_.end(), fields.begin(), fields.end());
    }
    const InputField* inputField(int index) const;
    // Binds input `index` to another field of the typed case: an input that edits the
    // one record of several a selector chose (a fragment of a unit).
    void rebindInput(int index, Quantity* field);
    // A unit label beside an input that shows the configured unit's label.
    void addUnitLabel(QLabel* label, InputUnit unit) { unitLabels_.push_back({label, unit}); }
    // An input row on `g` (caption, Label(field.index), unit label) entered into the
    // input table with its unit label.
    InputRow addInput(GridBuilder& g, const InputField& field, const QString& caption, const QString& tip = {});
    // Shows every input of the table in the current units (see InputField::Kind) and
    // the unit labels; runs with ComputeReady off, so no input handler recomputes.
    void showInputsInUnits();
    // An output row on `g` (caption, outputs(index)) bound to `result` (see
    // InputField::Output).
    QLabel* addOutput(GridBuilder& g, ControlArray<QLabel>& outputs, int index, const Quantity* result,
                      ShowFormat format, const QString& caption = {});
    // Binds an output laid out elsewhere. An output bound more than once (a window
    // whose modes show different results in one label) shows the first of its results
    // that the solve gave, each through its own format.
    void bindOutput(ControlArray<QLabel>& outputs, int index, const Quantity* result, ShowFormat format,
                    const QString& blankText = {});
    // Keeps `value` (internal units; the blank marker: blank) in the typed-case field
    // bound to input `index`, as a table's AutoFill and "Clear Table" do.
    void storeBound(int index, double value);
    // Keeps `value` (internal units) in the typed-case field bound to input `index` and
    // shows it there as a re-display would: a default or a value the window copies in.
    void setBound(int index, const Quantity& value);
    // The same, shown as `shownAs` in place of the field's format: a value the window
    // writes in a form of its own (a time with its fixed decimals, "2.0000").
    void setBound(int index, const Quantity& value, const QString& shownAs);
    // Shows the typed-case field bound to input `index` as a re-display would (in the
    // configured decimals), the field unchanged: a value handed over and entered.
    void showBoundField(int index);
    // Runs the window's solve() and writes every bound output from its result field,
    // emptied unless the status is Solved. Returns the status.
    SolveStatus recompute();

    // ---- Why nothing solves ----------------------------------------------------------------
    // An input whose value keeps the window from forming results says why: its hint
    // shows the reason and the window's message line names the input and the reason
    // ("Braking: Missing") in plain view. Text that is no number ("abc") is said so by
    // the form itself and leaves a typed field blank, never a silent 0. A window's
    // solve() notes its reasons with noteInput or noteFields; the form clears them
    // before each solve (recompute) and shows them after it. A window that computes
    // without recompute() calls clearInputNotes() and showInputNotes() around its own
    // compute.
    // The message line is the window's own label given here (a count line, an error
    // panel's text); a window that gives none gets one from the form at its load,
    // below its page, one line high whether it says something or not, so a reason
    // that comes or goes moves nothing.
    void setNoteLine(QLabel* line);
    QLabel* noteLine() const { return noteLine_; }
    void noteInput(int index, const QString& reason);
    // A reason that belongs to no one input ("Increase by 1"): the message line says it.
    void noteWindow(const QString& reason) { noteInput(WindowNote, reason); }
    // Notes said of typed-case fields, each on the input bound to its field.
    void noteFields(const std::vector<FieldNote>& notes);
    void clearInputNotes() { solveNotes_.clear(); }
    void showInputNotes();
    // The reason noted for input `index` (empty: none), and the message line's text.
    QString inputNote(int index) const;
    QString noteLineText() const;
    // The input's name in messages: its caption without the colon ("Braking"), or the
    // name given here where two inputs share a caption.
    QString inputName(int index) const;
    void nameInput(int index, const QString& name) { inputNames_[index] = name; }
    // Whether input `index` has a name of its own (a caption or one given), rather than
    // the stand-in "Input <n>".
    bool inputNamed(int index) const;

    // ---- Results that are none ------------------------------------------------------------
    // A solve that says Solved still shows nothing when a bound result cannot be shown
    // (core/shown_formats.h ShowsPlainly: it is not finite, or its label's format would
    // write it in exponent form or with more digits than a number holds: a number grown
    // from an overflow, not from a case), or is a declared magnitude below 0: the input
    // being edited is told NoPossibleResult(). Nor does a window show results while one
    // of its main inputs holds text that is no number: that case is not the one the
    // user typed.
    // A window that checks a value of its own before any label shows it uses the same
    // rule on the value alone (ShowsPlainly(v)): no fixed size cuts a result.
    static QString NoPossibleResult();
    // Declares the bound outputs of `outputs` at `indices` magnitudes (beside the
    // binding table, after the outputs are bound).
    // A window none of whose outputs is a size declares so with an empty list.
    void declareMagnitudes(const ControlArray<QLabel>& outputs, std::initializer_list<int> indices);
    // Whether the window has declared its magnitudes (possibly none).
    bool magnitudesDeclared() const { return magnitudesDeclared_; }
    // Whether a main input holds text that is no number ("abc"). A window that computes
    // without recompute() shows no results while it does.
    bool holdsTextThatIsNoNumber() const;
    // The status a solve's `status` becomes under the rules above, noting the reason;
    // recompute() applies it, a window that computes on its own calls it.
    SolveStatus refuseImpossibleResults(SolveStatus status);
    // The same, with the reason said at the input bound to `field`: the value a window
    // finds out of range, where the one being typed need not be (the window's own note
    // where no input on show holds it).
    SolveStatus refuseImpossibleResults(SolveStatus status, const Quantity* field);
    // Whether a bound result of the last solve breaks the rules above.
    bool showsImpossibleResult() const;
    // A label of the window's own that says why it shows no results ("Impossible
    // case", a message under a table), beside the message line: a test that finds the
    // results gone reads the reason there too (see reasonOnShow).
    void declareMessageLine(QLabel* line);
    // The message line and the declared message labels, those that are still there.
    std::vector<QLabel*> messageLabels() const;
    // The reason a user reads on the window for input `index` having no results (or
    // a refused value): the text of the message line or of a declared message label
    // that is on show and names the input or another input with a note; empty: none
    // (a reason in a hint alone is none a user sees).
    QString reasonOnShow(int index) const;
    // The outputs bound in the binding table, each once, and whether it is a declared
    // magnitude.
    struct BoundOutput {
        QLabel* label = nullptr;
        bool magnitude = false;
    };
    std::vector<BoundOutput> boundOutputs() const;

    // ---- Drag factor ---------------------------------------------------------------------
    // The "Optional Input Data" pick-up beside a factor input: asks the factor window
    // for a factor for input `index`. The factor is entered at the next refresh, into
    // this window only.
    void requestDragFactor(int index);
    // The option button that asks for a factor for input `index` when it is checked;
    // it is cleared when the request ends (see dragFactorDone) and at a re-display. A
    // window with several factor inputs sets one option for each.
    void setDragFactorOption(QAbstractButton* option, int index);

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
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual void Form_Resize() {}
    // Places and draws what follows the window's size (a picture drawn to fit its
    // size, labels placed on it) for the size the window has now. Runs after every
    // resize: after Form_Resize when the user resized the window, and alone once a
    // window has grown to show what appeared on its page, where Form_Resize does not
    // run (it puts views back to the inputs and may ask a question, as after the
    // user's resizing). Nothing here resets a view or asks anything.
    virtual void layOutForSize() {}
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
    // The module's preparation in Label_Click, before the edit box is placed.
    virtual void prepareEdit(int index) { (void)index; }
    // The module converts and stores the value of input `index` and recomputes when
    // it is a main input. `text` is the caption as typed (empty: a blank input).
    virtual void inputChanged(int index, const QString& text, double value) { (void)index, (void)text, (void)value; }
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
    // Whether the last case `name` could neither be read nor kept aside: the close
    // then leaves it as it is.
    bool lastCaseHeld(const QString& name) const;
    // At a refresh: enters a factor the factor window handed back for this window.
    void takeDragFactor();
    // One request of the shared Open/Save window with this module's words.
    QString askCaseFileName(bool open);

    // Walks to the next (+1) or previous (-1) input of the group on show.
    void walkInputs(int step);

    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    bool previewKey(QKeyEvent* e);
    void watchKeys(QObject* o);
    void hookSubWindow();
    void runLayOutForSize();
    // Lays the edit box over the input it edits again, wherever the layout moved it.
    void followEditedInput(QObject* moved);

    // Stores the typed text of input i into its bound field; false when the text is
    // refused (a number too large to hold, in its unit or once converted).
    bool storeTyped(int i, const QString& text, double& typed);
    void writeOutputs(bool solved);
    // Whether the input being edited is bound to a typed field.
    bool editingTypedField() const;
    // Shows the typed-case fields in their inputs (Kind::Kept too after a load).
    void showTypedFields(bool includingKept);

    std::unique_ptr<CaseOpening> opening_;  // never null
    QStringList heldLastCases_;             // unreadable last cases no close saves over
    QString caseFileName_;
    bool loaded_ = false, unloaded_ = false, placingEditor_ = false;
    bool resizedWhileGrowing_ = false;  // layOutForSize() is due once the growth ends
    int editLabelIndex_ = -1;
    QString padCharacter_;
    int textDepth_ = 0, resizeDepth_ = 0, keyDepth_ = 0;
    QWidget* page_ = nullptr;
    QPointer<ValueLabel> editedLabel_;  // the label the edit box lies over
    // The edit box is put away while its input is not on show (a view or a mode hides
    // it) and comes back over it when it shows again; `hidingEditor_` tells that hiding
    // from code that puts the box away for good.
    bool editorWaits_ = false, hidingEditor_ = false;
    void putEditorAway();
    // Editing ends where it stands: inputLeft(edited input, -1).
    void valueComplete();
    bool enteringInput_ = false;  // enterInput is starting its edit
    NumberPad* frameNP_ = nullptr;
    QCheckBox* checkNP_ = nullptr;
    QObject* hookedSubWindow_ = nullptr;
    std::vector<InputField> inputFields_;
    std::vector<std::pair<QLabel*, InputUnit>> unitLabels_;
    // Reasons by input: text typed that is no number, and what the last solve said.
    std::map<int, QString> typingNotes_, solveNotes_;
    // The key of a solve's reason that belongs to no one input.
    static constexpr int WindowNote = std::numeric_limits<int>::min();
    std::map<int, QString> inputNames_, plainTips_;  // captions; hints without a note
    QPointer<QLabel> noteLine_;
    QPointer<QLabel> ownNoteLine_;  // the message line the form made, where the window gave none
    void addOwnNoteLine();
    std::vector<QPointer<QLabel>> messageLines_;  // see declareMessageLine
    bool noteLineWritten_ = false;
    bool magnitudesDeclared_ = false;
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
