#pragma once
// The window frame every DUVER3 window is built on: a Form whose option groups stand in
// rows and store their index into a field of the typed case, the research-input warning
// of the research groups, the "DUVER3" message box, the eccentricity computation into
// the eccentricity input, "Resources" through the launcher, and case files that begin
// with a DUVER3 header line instead of a format number.

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <array>
#include <cmath>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

#include "core/input_rules.h"
#include "core/quantity.h"
#include "core/shown_formats.h"
#include "forms/form.h"

class QBoxLayout;
class QGridLayout;
class QLabel;

namespace molvane {
class CaseReader;
struct Settings;
}  // namespace molvane

namespace molvane::rmc {
struct RangeHandOver;
}  // namespace molvane::rmc

namespace molvane::duver3 {

// The outside page about the DUVER3 method that "Resources" opens.
extern const char ResourcesUrl[];
// Opens it in the desktop's browser through the launcher (no configured program runs).
void OpenResources();

// A new label holding `text` at `row`, `col` of `g`: a cell of the windows' study and
// result grids.
QLabel* GridLabel(QGridLayout* g, int row, int col, const QString& text = {});

class Duver3Form : public Form {
    Q_OBJECT
public:
    using Form::Form;

    // An option group in one row under `caption` (none when empty): each member stores
    // its index into `field` when clicked, then `then` runs (by default the solve). The
    // row is added to `layout`.
    QWidget* optionRow(QBoxLayout* layout, ControlArray<QRadioButton>& group, int& field, const QString& caption,
                       std::initializer_list<std::pair<int, QString>> items, std::function<void(int)> then = {});
    // Checks member `index` of `group` without running its click.
    static void select(ControlArray<QRadioButton>& group, int index);
    // Each of `labels` answers to its array's name and its index ("Label4_7"), the name
    // the walks over every window find a result by.
    static void nameByIndex(ControlArray<QLabel>& labels, const QString& array);

    // The head of a path window's inputs, added to `layout`: the "Case" name box (input
    // `description` of the Label array, which keeps words as typed into `caseName`) and
    // the "Transition" row (1st Reaction, 1st Response, 1st Vehicle Maneuver, each with
    // its example as tool tip) storing its choice into `transition`.
    enum TransitionOption : int { FirstReaction = 1, FirstResponse = 2, FirstManeuver = 3 };
    void caseAndTransitionHead(QBoxLayout* layout, int description, QString& caseName,
                               ControlArray<QRadioButton>& group, int& transition);

    // The "Precision:  NN." row: buttons "1" to "4" choose the decimals the results show
    // until the next re-display, which goes back to the configured precision (the
    // button stays where it was put); each click recomputes.
    QWidget* precisionRow(QBoxLayout* layout, ControlArray<QRadioButton>& group);
    // Rows laid out on `g` stand indented under the panel's choices, with no more room
    // above or below them than between the panel's rows.
    static void IndentRows(GridBuilder& g);
    // The research rows' buttons in words, short enough for the inputs' column: the
    // experiment types 1 to 4 ("Lab", "Simulator", "Closed", "Road"), and driving or
    // not, each with its full description as its tip.
    static void captionExperimentTypes(ControlArray<QRadioButton>& group);
    static void captionDriving(ControlArray<QRadioButton>& group, int driving, int notDriving);
    // At the window's load: the button of the configured precision.
    void showPrecision(ControlArray<QRadioButton>& group);
    // The settings the results are shown with: the configured ones at the chosen
    // precision.
    Settings shownSettings() const;

    // Whether every typed value of `inputs` (the case's inputs by number, element 0
    // unused) can form a result: one that cannot be written plainly (1e308 typed into a
    // speed) gives no possible result, its input says so and the window shows none.
    // Nor does text that is no number ("abc") form the case typed: its input already
    // says so, and the window, which writes its results itself, shows none.
    template <std::size_t N>
    bool inputsWithinRange(const std::array<Quantity, N>& inputs) {
        bool within = true;
        for (std::size_t n = 1; n < N; ++n)
            if (inputs[n].given() && !ShowsPlainly(inputs[n].or0())) {
                bindings().noteInput(int(n), Bindings::NoPossibleResult());
                within = false;
            }
        return within && !bindings().holdsTextThatIsNoNumber();
    }
    // Whether none of the inputs `sizes` of `inputs` (a speed, a distance, a time) is
    // below 0: one that is forms no case, and its input says so.
    template <std::size_t N>
    bool sizesNotBelowZero(const std::array<Quantity, N>& inputs, std::initializer_list<int> sizes) {
        std::vector<FieldNote> notes;
        for (int n : sizes) rule::NotBelowZero(notes, inputs[std::size_t(n)]);
        bindings().noteFields(notes);
        return notes.empty();
    }
    // A re-display: the results go back to the configured precision.
    void resetPrecision() { precision_ = 0; }

    // The re-display of a DUVER3 window: the configured precision again, the case name
    // and every input in the units in force, then the results; editing starts on the
    // case name.
    void redisplay();
    // The buttons (Command1) the case windows number alike: "Resources", "Studies",
    // Open, Save, the eccentricity panel's "Compute" and "A" (the background data).
    enum CaseCommand : int {
        ResourcesCommand = 0,
        StudiesCommand = 1,
        OpenCommand = 2,
        SaveCommand = 3,
        EccentricityCommand = 4,
        BackgroundCommand = 5,
    };
    // Runs one of those buttons: "Studies" and "A" as the window shows its panels
    // (studiesCommand, backgroundCommand), "Compute" on the window's eccentricity panel
    // (see addEccentricityPanel). False for a button of the window's own, and for
    // "Compute" in a window without the panel.
    bool caseCommand(int index);
    // The eccentricity panel "Eccentricity Computation", Frame(`frame`), hidden, at the
    // foot of `column`: the offset and linear distances (the typed case's inputs
    // `offset` and `linear`, each with its caption) and its "Compute", the button
    // EccentricityCommand of `commands`, which computes into input `eccentricity`
    // beside the link `link`.
    struct EccentricityRows {
        int frame = 0;
        int offset = 0, linear = 0;
        Quantity *offsetField = nullptr, *linearField = nullptr;
        QString offsetCaption, linearCaption;
        int eccentricity = 0;
        QAbstractButton* link = nullptr;
    };
    void addEccentricityPanel(QBoxLayout* column, ControlArray<QPushButton>& commands, const EccentricityRows& rows);
    // The eccentricity panel's "Compute": the angle from the offset and linear
    // distances into the eccentricity input when both are above 0 (the link beside it
    // reads "Compute" again), then the panel closes and editing moves to the
    // eccentricity. A distance of 0 or below computes nothing and leaves the
    // eccentricity as it was; it says why (see noteEccentricity).
    void eccentricityCommand();
    // In the window's solve: the distances the last eccentricity command could not use
    // say why, for as long as they hold the value it refused.
    void noteEccentricity();
    // The row of the eccentricity input `index`: held to 0 to 50. A value typed beyond
    // either limit keeps the nearer one while the edit box shows what is typed (a value
    // typed key by key is never overwritten under the caret), and the row says so
    // ("Held to its limit, 50 used"); once editing moves on, the input shows the limit.
    static InputField EccentricityRow(int index, Quantity* field);

    // A research group's choice: warns once per choice away from the group's default.
    void researchChoice(int chosen, int defaultLevel);
    // An information box titled "DUVER3" (or `title`).
    void tell(const QString& text, const QString& title = {});
    // The range file `name` in the program folder, in the range window's layout,
    // rewritten only when what it holds changes; a file that cannot be written is left
    // for the next change, without a word, as the window never reads it.
    void writeRangeFile(const QString& name, const rmc::RangeHandOver& h);
    // "Resources": the DUVER3 page in the desktop's browser.
    void openResources();
    // The eccentricity from an offset and a linear distance into input `eccentricity`
    // (held to 0 to 50); false, and nothing entered, unless both are above 0.
    bool computeEccentricity(const Quantity& offset, const Quantity& linear, int eccentricity);

protected:
    // "Studies" and "A": what each button shows or hides in this window.
    virtual void studiesCommand() {}
    virtual void backgroundCommand() {}
    // The header kind of this window's case files ("PIA") and the kinds of the other
    // DUVER3 windows, whose files it refuses.
    virtual QString fileKind() const = 0;
    virtual QStringList otherFileKinds() const { return {}; }
    bool isCaseFile(CaseReader probe) const override;
    // An eccentricity held to its limit shows the limit once its value is complete.
    bool inputLeft(int left, int next) override;

public:
    // The right-hand panels of a window with results, background data and studies:
    // "Studies" toggles results and studies, "A" the background data with the research
    // inputs; the button reads the other view.
    struct ResultPanels {
        std::vector<QWidget*> results;  // shown with the results
        QWidget* background = nullptr;  // shown with the results while "A" is on
        QWidget* research = nullptr;    // shown while "A" is on
        QWidget* studies = nullptr;     // shown instead of the results
        QAbstractButton* studiesButton = nullptr;
    };
    static void ShowResultPanels(const ResultPanels& p, bool resultsShown, bool backgroundShown);

private:
    int precision_ = 0;  // 0: the configured precision
    QByteArray lastRangeFile_;
    // The distances the eccentricity command refused, each with the value it held.
    struct Refused {
        const Quantity* field;
        Quantity value;
    };
    std::vector<Refused> eccentricityRefused_;
    std::optional<EccentricityRows> eccentricityPanel_;
};

}  // namespace molvane::duver3
