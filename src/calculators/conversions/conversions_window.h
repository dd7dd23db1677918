#pragma once
// frmConvert: the one shared conversions window ("Conversions"), no case file. A
// category, the unit the value is known in and the typed value (or the pair of
// values, or a whole number and fraction); every output button shows the value in
// its unit and copies its text to the clipboard when clicked. The number pad and a
// "Calculator" button that starts the configured calculator program.

#include <QtCore/QString>

#include "calculators/conversions/conversions_model.h"
#include "forms/form.h"

class QLabel;
class QPushButton;
class QRadioButton;

namespace molvane {
struct ModuleInfo;
}  // namespace molvane

namespace molvane::conv {

class frmConvert : public Form {
    Q_OBJECT
public:
    explicit frmConvert(QWidget* parent = nullptr);
    ~frmConvert() override;
    // The module this window class is: tag "CNV", one shared window, no case file.
    static ModuleInfo moduleInfo();
    // The calculator program "Calculator" starts (a path); empty: the desktop's own
    // calculator, the first of the usual ones found on `CalculatorSearchPath` (empty:
    // the PATH); none found: the button is hidden.
    static QString CalculatorProgram;
    static QStringList CalculatorSearchPath;
    static QString CalculatorToStart();

    // ---- Window data ----------------------------------------------------------------
    ConvertCase Case;      // the typed values, the category and the known unit
    ConvertMemory Memory;  // what the last conversion left (base value, the pairs)
    ConvertResult Result;  // what the last conversion showed

    // ---- Controls ---------------------------------------------------------------------
    enum Panel { InputPanel = 1, KnownPanel, OutputPanel };            // Frame
    ControlArray<QRadioButton> Option1;                                // the categories 1..8
    ControlArray<QRadioButton> Option2;                                // the known units 1..9
    ControlArray<QPushButton> Option3;                                 // the outputs 1..9, level with the known units
    QLabel *Label7 = nullptr, *Label8 = nullptr;                       // captions over inputs 2 and 3
    QLabel *Label9 = nullptr, *Label10 = nullptr, *Label11 = nullptr;  // fraction captions
    QLabel* Label21 = nullptr;                                         // the prompt
    QPushButton* Command1 = nullptr;                                   // "Calculator"

    // ---- Procedures ---------------------------------------------------------------------
    void Option1_Click(int category);
    void Option2_Click(int unit);
    void Option3_Click(int index);
    void Command1_Click();
    std::vector<FormView> layoutViews() override;

protected:
    void Form_Load() override;
    void Form_Resize() override;
    SolveStatus solve() override;
    void inputChanged(int index, const QString& text) override;

private:
    bool calculatorLooked_ = false, calculatorShown_ = false;
    QString calculatorLookedFor_;
    void build();
    void setCategoryRows();
    void clearOutputMarks();
    int firstInputShown() const;
};

}  // namespace molvane::conv
