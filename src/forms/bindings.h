#pragma once
// The binding table of a window: each input, menu cell and kept value bound to a value
// of the window (a field of its typed case, or a ValueStore), each output label to a
// result, the unit labels beside the inputs,
// and the reasons said of them (text typed that is no number, what a solve says) with
// the message line that names them. A Form owns one over its `Label` array; the form's
// keystrokes store through it (storeTyped) and its re-displays show through it.

#include <QtCore/QPointer>
#include <QtCore/QString>
#include <functional>
#include <initializer_list>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "core/input_unit.h"
#include "core/quantity.h"
#include "core/show_format.h"
#include "core/solve_status.h"
#include "forms/control_array.h"
#include "forms/value_label.h"

class QLabel;
class QWidget;

namespace molvane {

struct TypedNumber;

class GridBuilder;
struct FieldNote;
struct Settings;
struct InputRow;

// What a row takes of a text typed into it (InputField::take): a value in internal
// units, or why it takes none.
struct TakenValue {
    enum class Kind {
        Blank,    // an empty box (or one of blanks): no value
        Taken,    // `value`; a lone sign or point ("-", ".") is a number still to be typed: 0
        Held,     // `value` is kept in place of what was typed (the row's limit for a larger
                  // number, the whole number a count typed between two stands for, the
                  // value an empty box stands for) or is a value the row counts as not
                  // given; `text` is that value as the input shows it, and `reason` what
                  // the input says until it does
        Word,     // the row's word: `value` is its `wordValue`
        Refused,  // no value: `reason` says why (no number, too large, below the lowest,
                  // the row's own check)
    };
    Kind kind = Kind::Blank;
    double value = 0;
    QString text;    // Held: the value's text
    QString reason;  // Refused: why; Held: what the input says until it shows `text`

    // Whether the text gave a value: taken, held or a word.
    bool holdsValue() const { return kind == Kind::Taken || kind == Kind::Held || kind == Kind::Word; }
    // The value, blank where the text gave none.
    Quantity quantity() const { return holdsValue() ? Quantity(value) : Quantity(); }
    // A value the window puts in: taken, or blank.
    static TakenValue Of(const Quantity& q) { return {q.given() ? Kind::Taken : Kind::Blank, q.or0(), {}, {}}; }
    static TakenValue Refusal(const QString& why) { return {Kind::Refused, 0, {}, why}; }
};

// A value the window keeps outside a Quantity of its case: a field of a card deck's
// array, a cell of a grid the window keeps in arrays of its own, a speed with a flag of
// its own that says it is given. The row decides what a text holds, as for any row, and
// hands that to `keep`; a re-display shows what `value` gives, through the row's unit and
// format.
struct ValueStore {
    // The value kept, in internal units; blank where none is (a store without a blank,
    // a deck field an empty field of which reads as 0, never gives one).
    std::function<Quantity()> value;
    // Keeps what the row took of a text typed, or what the window puts in (setBound,
    // storeBound: Taken or Blank). A text that holds no value (Refused) keeps none: a
    // store without a blank keeps what it must, while the row says the input holds no
    // number (Bindings::holdsTextThatIsNoNumber), so nothing is written in its place.
    std::function<void(const TakenValue&)> keep;
};

// A text the window keeps where no fixed pointer reaches it: a field of a record in a
// list the window reallocates (a wheel's chamber type), found again each time it is
// read or written. `text` gives what the input shows; `keep` keeps what is typed, as
// it stands.
struct TextStore {
    std::function<QString()> text;
    std::function<void(const QString&)> keep;
};

// One row of a window's binding table: a control of the window's layout (its index,
// written once here) bound to a value of the window (a Quantity field of its typed
// case, or a ValueStore), with the unit it is typed or shown in, its display format and
// its limits. A keystroke stores what the row takes of the text (take) into its value at
// full precision. Two properties say what follows:
//  - `solves`: the keystroke runs the window's solve (a main input), and text typed
//    there that is no number keeps the window's results off while it stands;
//  - `shownAgain`: a re-display shows the value again in the configured decimals (a
//    blank: empty), never changing it; otherwise the input keeps what was typed until
//    a case read shows the value.
// Its members are grouped by what they are for: the value (which control, which value,
// its unit and format, the two properties), its limits (Limits: what the row refuses
// or holds to a limit), its meaning (Meaning: texts and values that stand for another)
// and its conversion (Conversion: the kept value against the number typed). `take` says
// the order in which they apply. The outputs are rows of their own (OutputField).
struct InputField {
    // The rows the windows use, each a pair of the properties above.
    enum class Kind {
        Input,      // a main input: solves, shown again
        Cell,       // stored when typed, never solved; shown again (a table or menu cell, a
                    // value the window reads when it acts: a count, an entry)
        Kept,       // stored when typed, never solved, shown as typed (percentages, replay choices)
        KeptInput,  // a main input shown as typed: solves, never shown again (a part of a
                    // triangle, a count of speeds and its entry)
    };

    // What the row refuses of a number typed, and what it holds to a limit.
    struct Limits {
        // A number typed below this one (in the unit it is typed in) is none the row
        // takes: the input shows what was typed, with its reason, and holds no value (the
        // case files' blank marker typed into a speed, for one).
        std::optional<double> lowestTyped;
        // The same from above: a number typed above this one is none the row takes (a
        // share in percent above 100).
        std::optional<double> highestTyped;
        // A number whose kept value is larger than this in size is none the row takes, as
        // one too large to hold is: for a value its window squares (a speed), so that
        // nothing it computes outgrows a number.
        std::optional<double> largestKept;
        // A check of the row's own on a number it would take, given as kept: the reason
        // it is none the row takes (empty: it takes it). The input shows the text as
        // typed with the reason ("Too large for its card field (8 columns)").
        std::function<QString(double kept)> check;
        // A number whose kept value is above this one is kept as this one: the input
        // shows what was typed and says "Held to its limit, <it> used" until it shows the
        // limit (a count of trailers typed 45 computes with 3). `heldAtMostOf`, where
        // given, gives the limit in force (none: no limit now), as the window's state
        // decides it.
        std::optional<double> heldAtMost;
        std::function<std::optional<double>()> heldAtMostOf;
        // The same from below: a number whose kept value is below this one is kept as
        // this one, said so until the input shows it (a phase number below the first).
        std::optional<double> heldAtLeast;
        // A count: a number between whole numbers is kept as the nearest whole one (a
        // half as the even one), and the input shows what was typed and says "A whole
        // number, <it> used" until it shows it (a Number of Phases typed 1.4 counts 1
        // phase).
        bool keptWhole = false;
    };

    // Texts and values that stand for another.
    struct Meaning {
        // A word the input takes in place of a number, in any letter case ("X" for an
        // unknown the window works out): the row keeps `wordValue`, and no note says the
        // text is no number. The row's format shows the word again.
        QString word;
        double wordValue = 0;
        // The value an empty box stands for, where the window computes with it and its
        // file writes it (a direction whose file has no blank reads an empty box as 0):
        // the row keeps it and the input says "Not given, 0 used" until it shows it.
        std::optional<double> blankTakenAs;
        // Whether a 0 typed counts as not given (a size the window computes with as none
        // at 0, whose file writes 0 as not given): the row keeps the 0 and the input says
        // "Counts as not given" while it shows it.
        bool zeroCountsAsNotGiven = false;
        // A value of 0 shows (and keeps) this value instead, when the value is shown
        // again (a braking of 0 is full braking).
        std::optional<double> zeroShowsAs;
    };

    // The kept value against the number typed, past the unit's own conversion.
    struct Conversion {
        // The kept value per unit typed, after the unit's own conversion: 100 for a grade
        // typed as a tangent and kept in percent, .001 for milliseconds kept in seconds.
        // The input shows the kept value divided by it again.
        double keptPerTyped = 1;
        // Added to the kept value after `keptPerTyped`: a direction typed as an angle and
        // kept as 360 minus it (offset 360, keptPerTyped -1). The input shows the kept
        // value less it, divided by `keptPerTyped`, again.
        double keptOffset = 0;
        // The value the row keeps of a number it takes, where the window keeps another
        // than the number typed (a factor kept as it shows, cut to the configured
        // decimals). The input shows what was typed.
        std::function<double(double)> keptAs;
    };

    InputField(int index, InputUnit unit, Quantity* field, Kind kind = Kind::Input, ShowFormat format = nullptr)
        : index(index), unit(unit), field(field), format(format) {
        setKind(kind);
    }
    InputField(int index, InputUnit unit, ValueStore store, Kind kind = Kind::Input, ShowFormat format = nullptr)
        : index(index), unit(unit), store(std::move(store)), format(format) {
        setKind(kind);
    }

    // ---- The value -------------------------------------------------------------------
    int index = 0;
    InputUnit unit = InputUnit::None;
    // The unit as the window's present state chooses it (a total typed as a time or
    // as a distance, by the choice in force); empty: always `unit`. A keystroke
    // stores in the unit chosen then, a re-display shows in the unit chosen then.
    std::function<InputUnit()> unitOf;
    Quantity* field = nullptr;  // an input, cell or kept value of the typed case
    ValueStore store;           // or a value the window keeps elsewhere
    // The text of the value; by default an input shows its number cut to the configured
    // decimals in its unit (".75", "30").
    ShowFormat format = nullptr;
    bool solves = true;
    bool shownAgain = true;

    Limits limits;
    Meaning meaning;
    Conversion conversion;

    void setKind(Kind kind) {
        solves = kind == Kind::Input || kind == Kind::KeptInput;
        shownAgain = kind == Kind::Input || kind == Kind::Cell;
    }
    // Whether the row is bound to a value (a field or a store).
    bool bound() const { return field != nullptr || static_cast<bool>(store.keep); }
    InputUnit unitNow() const { return unitOf ? unitOf() : unit; }
    std::optional<double> heldAtMostNow() const {
        return limits.heldAtMostOf ? limits.heldAtMostOf() : limits.heldAtMost;
    }
    // What the row takes of `text`, typed into its input, which reads as `read` (in
    // internal units; see TakenValue): a number only as a whole, within the row's
    // limits and check, in the unit in force. In this order, the first that decides
    // giving the answer:
    //  1. the row's word (meaning.word, any letter case): Word, its wordValue;
    //  2. text that is not wholly a number ("abc", "12,5"): Refused;
    //  3. an empty box: blank, or held as meaning.blankTakenAs;
    //  4. the number converted: in the unit in force (unitNow), times
    //     conversion.keptPerTyped, plus conversion.keptOffset: the kept value;
    //  5. too large a number, typed or kept (not finite, or above limits.largestKept in
    //     size): Refused;
    //  6. the start of a number ("-", "."): taken as it stands;
    //  7. the number typed below limits.lowestTyped or above limits.highestTyped:
    //     Refused;
    //  8. limits.check on the kept value (not asked of a number whose exponent is
    //     still to be typed): Refused with its reason;
    //  9. the kept value held: to heldAtMostNow() above it, else to limits.heldAtLeast
    //     below it, else (limits.keptWhole) to the nearest whole number;
    // 10. conversion.keptAs on the value kept;
    // 11. a 0 taken that counts as not given (meaning.zeroCountsAsNotGiven): held, said so.
    // (meaning.zeroShowsAs applies when the value is shown again, not here.)
    TakenValue take(const TypedNumber& read, const QString& text, const Settings& s) const;
    // The value the row keeps now (blank: none), and keeping one.
    Quantity kept() const;
    void keep(const TakenValue& taken) const;
    // The text a re-display shows for the value `q` (empty for a blank).
    QString shownText(const Quantity& q, const Settings& s) const;
};

// One output row of the binding table: a label of the window (its control `index` of
// an output array) written from a result field after every solve through `format`,
// and emptied unless the solve's status is Solved.
struct OutputField {
    int index = 0;
    QLabel* label = nullptr;
    const Quantity* result = nullptr;
    ShowFormat format = nullptr;
    // Shown where a successful solve left the result blank ("  N/A"); by default nothing.
    QString blankText;
    // A size (a speed, a distance, a time, an energy): a solve that gives it below 0
    // gave no possible result (see Bindings::declareMagnitudes).
    bool magnitude = false;
};

// The caption label that stands just before an input in its row (its grid row, or its
// row of controls): the one a user points at to mean that input. Null when there is
// none, or when another input stands between (the caption is that input's).
QLabel* CaptionLabelOf(const QWidget* input);

class Bindings {
public:
    // The table of `window`, whose inputs are `inputs`; both outlive it.
    Bindings(const QWidget& window, ControlArray<ValueLabel>& inputs);

    // ---- Inputs ----------------------------------------------------------------------
    // The window's inputs, as the table reads their captions.
    const ControlArray<ValueLabel>& inputs() const { return inputs_; }
    // Rows of the window's inputs (laid out by the window): stored when typed, before
    // the window's inputChanged() runs, and re-displayed in the current units by
    // showInputsInUnits().
    void addInputFields(const std::vector<InputField>& fields) {
        fields_.insert(fields_.end(), fields.begin(), fields.end());
    }
    const InputField* inputField(int index) const;
    // The value input `index`'s row holds as the window computes with it, the one
    // reader of what an input or a table cell holds: blank where the input is empty,
    // holds text that is no number ("12,5", "1e400") or a number still being typed
    // ("12e"), or has no row.
    Quantity valueOf(int index) const;
    // What the text input `index` shows holds, as its row reads it, in the unit it was
    // typed in and before the row's limits (whether the row took it is valueOf's and
    // holdsTextThatIsNoNumber's to say): blank, the start of a number ("-"), a number,
    // or no number; "12e" reads as 12 while it is typed (its row holds no value then)
    // and as no number once its value is complete. For a window that asks how a text
    // was typed; with valueOf the one reader of an input's text.
    TypedNumber readInput(int index) const;
    // Binds input `index` to another field of the typed case: an input that edits the
    // one record of several a selector chose (a fragment of a unit). Text typed there
    // that is no number goes with its reason; the next re-display shows the new field.
    void rebindInput(int index, Quantity* field);
    // A free-text input (a case name, a description): it takes words, and the form
    // keeps what is typed into `text` as it stands and shows `text` with the typed
    // fields again. Laying the edit box over the input keeps nothing: its caption is
    // the text on show, not one typed.
    void bindText(int index, QString* text);
    // The same over a text found again at each use (see TextStore).
    void bindText(int index, TextStore store);
    // Whether input `index` takes words: a text row (bindText), whose text is kept as
    // typed and never read as a number, nor said to be none.
    bool takesWords(int index) const { return textFields_.count(index) > 0; }
    // Keeps `text` in the text bound to input `index` (bindText) and shows it there: a
    // text the window puts in (a choice from a list), as if typed.
    void setBoundText(int index, const QString& text);
    // A unit label beside an input that shows the configured unit's label.
    void addUnitLabel(QLabel* label, InputUnit unit) { unitLabels_.push_back({label, unit}); }
    // An input row on `g` (caption, input field.index, unit label) entered into the
    // table with its unit label; the caption names the input in messages.
    InputRow addInput(GridBuilder& g, const InputField& field, const QString& caption, const QString& tip = {});
    // Shows every input of the table that is shown again in the current units (see
    // InputField) and the unit labels; runs with ComputeReady off, so no input handler
    // recomputes.
    void showInputsInUnits();
    static QString TooLargeNotTaken();
    static QString BelowNotTaken(double lowest);
    static QString AboveNotTaken(double highest);
    // Whether input `i` shows a hint, not a value: a caption that is no number over a
    // blank field, not typed so (the window's "See ToolTip" in an empty input). The edit
    // box shows it as its placeholder, so nothing is ever typed into it.
    bool showsHint(int i) const;
    // Input `i` shows `kept`, the text of the value the window keeps for it, as if
    // typed (a row takes it again): the reason of text typed there that could not be
    // taken goes with that text. Its edit box shows it too where it is being edited.
    void showKeptText(int i, const QString& kept);
    // Keeps `value` (internal units; the blank marker: blank) in the value bound to
    // input `index`, as a table's AutoFill and "Clear Table" do.
    void storeBound(int index, double value);
    // Keeps `value` (internal units) in the value bound to input `index` and shows it
    // there as a re-display would: a default or a value the window copies in. Where the
    // input is the one being edited, its edit box shows it too (showInEditBox).
    void setBound(int index, const Quantity& value);
    // The same, shown as `shownAs` in place of the field's format: a value the window
    // writes in a form of its own (a time with its fixed decimals, "2.0000").
    void setBound(int index, const Quantity& value, const QString& shownAs);
    // How the form shows a text setBound gives input `index` in the edit box, where
    // that input is the one being edited.
    void showInEditBox(std::function<void(int index, const QString& text)> show) { editBoxShows_ = std::move(show); }
    // Shows the value bound to input `index` as a re-display would (in the configured
    // decimals), the value unchanged: a value handed over and entered.
    void showBoundField(int index);

    // ---- Outputs ---------------------------------------------------------------------
    // An output row on `g` (caption, outputs(index)) bound to `result` (see
    // OutputField).
    QLabel* addOutput(GridBuilder& g, ControlArray<QLabel>& outputs, int index, const Quantity* result,
                      ShowFormat format, const QString& caption = {});
    // Binds an output laid out elsewhere. An output bound more than once (a window
    // whose modes show different results in one label) shows the first of its results
    // that the solve gave, each through its own format.
    void bindOutput(ControlArray<QLabel>& outputs, int index, const Quantity* result, ShowFormat format,
                    const QString& blankText = {});
    // The outputs bound, each once, and whether it is a declared magnitude.
    struct BoundOutput {
        QLabel* label = nullptr;
        bool magnitude = false;
    };
    std::vector<BoundOutput> boundOutputs() const;

    // ---- Results that are none -------------------------------------------------------
    // A solve that says Solved still shows nothing when a bound result cannot be shown
    // (core/shown_formats.h ShowsPlainly: it is not finite, or its label's format would
    // write it in exponent form or with more digits than a number holds: a number grown
    // from an overflow, not from a case), or is a declared magnitude below 0. Nor does a
    // window show results while one of its main inputs holds text that is no number:
    // that case is not the one the user typed.
    // A window that checks a value of its own before any label shows it uses the same
    // rule on the value alone (ShowsPlainly(v)): no fixed size cuts a result.
    static QString NoPossibleResult();
    // Declares the bound outputs of `outputs` at `indices` magnitudes (after the outputs
    // are bound). A window none of whose outputs is a size declares so with an empty list.
    void declareMagnitudes(const ControlArray<QLabel>& outputs, std::initializer_list<int> indices);
    // Whether the window has declared its magnitudes (possibly none).
    bool magnitudesDeclared() const { return magnitudesDeclared_; }
    // Whether a main input (a row that solves, or an input bound to no row) holds text
    // that cannot be taken ("abc", "1e400"), or whether input `index` does (any row).
    bool holdsTextThatIsNoNumber() const;
    bool holdsTextThatIsNoNumber(int index) const { return typingNotes_.count(index) > 0; }
    // Whether input `index` holds a value kept in place of what was typed (a number beyond
    // its row's limit kept as the limit, heldAtMost, heldAtLeast; a count between whole
    // numbers kept as the whole one, keptWhole; see TakenValue::Held): the window may show
    // it once it is complete.
    bool holdsValueHeldToItsLimit(int index) const { return heldTexts_.count(index) > 0; }
    // What input `index` shows of its row, letter case aside and with nothing around it:
    // its word (meaning.word: "X" or "x", not " X"), the row's own text for the value it
    // holds, as a re-display writes it ("0" for 0; not "0.0" nor " 0", which hold 0 too),
    // or another text. A window whose mode follows the very text typed asks this, never
    // the caption.
    enum class OnShow { Word, OwnText, OtherText };
    OnShow textOnShow(int index) const;
    // Whether a main input holds a number whose exponent is still to be typed ("12e"
    // while it is typed), or whether input `index` does: it has no value of its own until
    // it is complete, so the window solves as for a word there (the form sets its field
    // aside for the solve), shows no results meanwhile and says nothing of the case on
    // show (refuseImpossibleResults, showInputNotes).
    bool holdsNumberStillBeingTyped() const;
    bool holdsNumberStillBeingTyped(int index) const;
    // Whether a main input, or input `index`, holds text with no value of its own: a text
    // that is no number or a number still being typed. A window shows no results of such
    // a case and derives nothing from it.
    bool holdsTextWithoutAValue() const { return holdsTextThatIsNoNumber() || holdsNumberStillBeingTyped(); }
    bool holdsTextWithoutAValue(int index) const {
        return holdsTextThatIsNoNumber(index) || holdsNumberStillBeingTyped(index);
    }
    // Whether a bound result of the last solve breaks the rules above (a window
    // refuses such results with Form::refuseImpossibleResults).
    bool showsImpossibleResult() const;
    // Notes NoPossibleResult at each bound input from `first` to `last` whose given
    // value is too large to write plainly (1e308 typed): no case holds it, whichever
    // input was typed last. `passOver` names values the window reads as a marker, not
    // a size. Whether any input was noted.
    bool noteValuesBeyondAnyCase(int first, int last, const std::function<bool(const Quantity&)>& passOver = {});

    // ---- Why nothing solves ----------------------------------------------------------
    // An input whose value keeps the window from forming results says why: its hint
    // shows the reason and the message line names the input and the reason ("Braking:
    // Missing") in plain view. Text that cannot be taken ("abc") is noted as it is typed
    // and leaves its row without a value, never a silent 0. A solve notes its reasons with
    // noteInput or noteFields; clearInputNotes() before it and showInputNotes() after it.
    // The message line: `line` says the reasons from now on (null: none); a `fresh`
    // line holds nothing of them yet. The form sets it: a window gives its own line to
    // Form::setNoteLine, which also puts away the line the form made.
    void setNoteLine(QLabel* line, bool fresh = false);
    QLabel* noteLine() const { return noteLine_; }
    void noteInput(int index, const QString& reason);
    // A reason said beside the one of text typed that cannot be taken: what the window
    // takes in its place ("Not a number, 0.05 taken"). Any other reason of such an input
    // is of a value the user never typed, and its text's own reason is said alone.
    void noteInputBesideTyped(int index, const QString& reason) {
        noteInput(index, reason);
        besideTyped_.insert(index);
    }
    // A reason that belongs to no one input ("Increase by 1"): the message line says it.
    void noteWindow(const QString& reason) { noteInput(WindowNote, reason); }
    // Notes said of typed-case fields, each on the input bound to its field.
    void noteFields(const std::vector<FieldNote>& notes);
    void clearInputNotes() {
        solveNotes_.clear();
        besideTyped_.clear();
    }
    void showInputNotes();
    // The reason noted for input `index` (empty: none), and the message line's text.
    QString inputNote(int index) const;
    QString noteLineText() const;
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

    // ---- Names -----------------------------------------------------------------------
    // The input's name in messages: its caption without the colon ("Braking"), or the
    // name given here where two inputs share a caption.
    QString inputName(int index) const;
    void nameInput(int index, const QString& name) { inputNames_[index] = name; }
    // Whether input `index` has a name of its own (a caption or one given), rather than
    // the stand-in "Input <n>".
    bool inputNamed(int index) const;

private:
    // What only the form does with its table: the keystrokes, the re-displays after a
    // case is read and the outputs after a solve go through the form's own editing.
    friend class Form;
    // Shows the text typed into input `i` (-1: none) as the input's caption and keeps
    // what its row takes of it (InputField::take) in the row's value. Text that cannot
    // be taken leaves the row
    // without a value and notes why for as long as it stands; a number held to the
    // row's limit notes so until the input shows the limit. An input bound to no row
    // reads the text as a row without unit or limits. `reapplied`: the input's own
    // caption taken again as the edit box is laid over it (an input bound to no row
    // takes every change of the box), where a value completed as no number stays none.
    void storeTyped(int i, const QString& text, bool reapplied = false);
    // The value `typed` into input `i` is complete (editing moves on from it or ends). A
    // number whose exponent was still to be typed ("12e", "1e-") is then no number:
    // noted so, shown as typed, its row without a value (NoNumber: the window computes
    // again with it).
    enum class Completed { AsTyped, NoNumber };
    Completed completeTyped(int i, const QString& typed);

    // Shows the rows' values in their inputs (those not shown again too where asked:
    // after a case is read).
    void showTypedFields(bool includingKept);
    // Writes every bound output from its result field, emptied unless `solved`.
    void writeOutputs(bool solved);
    // The status a solve's `status` becomes under the rules above (the window asks
    // through Form::refuseImpossibleResults); the reason is noted at input `typed`
    // where it is a main input (the input being typed), else on the window.
    SolveStatus refuseImpossibleResults(SolveStatus status, int typed);
    // The same, with the reason said at the input bound to `field`: the value a window
    // finds out of range, where the one being typed need not be (the window's note
    // where no input holds it).
    SolveStatus refuseImpossibleResults(SolveStatus status, const Quantity* field);
    // Sets blank the field of each solving row (or each row `rows` picks) that holds a
    // number still being typed ("12e"), for a solve to see it as it sees a word there,
    // and gives back what they held for the form to put back after the solve: the row
    // keeps the shorter number typed on the way for what a window derives as the keys
    // come (a count's rows).
    std::vector<std::pair<Quantity*, Quantity>> setAsideNumbersStillTyped(
        const std::function<bool(const InputField&)>& rows = {});
    // Forgets what was typed that could not be taken (a case read anew).
    void clearTypingNotes() {
        typingNotes_.clear();
        heldTexts_.clear();
        stillTyped_.clear();
    }

    const QWidget& window_;
    ControlArray<ValueLabel>& inputs_;
    std::vector<InputField> fields_;
    std::vector<OutputField> outputs_;
    std::vector<std::pair<QLabel*, InputUnit>> unitLabels_;
    // Forgets the reason of text typed in input `index` that a value put in replaces.
    void forgetTypedText(int index);
    // Input `index` shows `text`, a value the window put in, in its edit box too.
    void showBound(int index, const QString& text);
    // Reasons by input: text typed that cannot be taken, and what the last solve said.
    std::map<int, QString> typingNotes_, solveNotes_;
    std::set<int> besideTyped_;  // see noteInputBesideTyped
    // Inputs whose typed value is held (TakenValue::Held): what the row kept, its text and
    // what the input says until it shows it, or until the window puts in another value.
    struct Held {
        Quantity value;
        QString text, reason;
    };
    std::map<int, Held> heldTexts_;
    // Inputs whose text, when it was taken, was a number still being typed ("12e"), each
    // with that text: the input still holds one while it shows that text and no note
    // says it completed as no number. Known as the text is taken, so a keystroke asks
    // nothing of the other inputs.
    std::map<int, QString> stillTyped_;
    std::function<void(int, const QString&)> editBoxShows_;
    std::map<int, TextStore> textFields_;  // the free-text inputs bound to a text (bindText)
    // The key of a solve's reason that belongs to no one input.
    static constexpr int WindowNote = std::numeric_limits<int>::min();
    std::map<int, QString> inputNames_, plainTips_;  // captions; hints without a note
    QPointer<QLabel> noteLine_;
    std::vector<QPointer<QLabel>> messageLines_;  // see declareMessageLine
    bool noteLineWritten_ = false;
    QString writtenLine_;  // the reasons last written on the message line
    bool magnitudesDeclared_ = false;
};

}  // namespace molvane
