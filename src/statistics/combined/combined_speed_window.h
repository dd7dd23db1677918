#pragma once
// frmCSF: the combined speed formula window. Up to fifteen speeds are accepted one by
// one and combined; typing "0" as a speed opens the minimum-speed panel, whose drag
// factor can be fetched from the factor calculator.

#include "forms/form.h"
#include "statistics/combined/combined_speed_model.h"

class QLabel;
class QPushButton;
class QRadioButton;

namespace molvane {
struct ModuleInfo;
}

namespace molvane::csf {

class frmCSF : public Form {
    Q_OBJECT
public:
    explicit frmCSF(QWidget* parent = nullptr);
    // Tag "CSF"; one shared window, no case files.
    static ModuleInfo moduleInfo();

    CombinedSpeedCase Case;      // what the user typed and accepted, bound to the inputs
    CombinedSpeedResult Result;  // the last solve

    ControlArray<QLabel> Label0, Label1, Label2, Label105, Label106;
    ControlArray<QPushButton> Command;
    QRadioButton *Option4 = nullptr, *OptionCopy = nullptr;

    // A number of speeds or an entry as typed: "0" starts the list over (the number)
    // or opens the minimum-speed panel (an entry).
    void ApplyInput(int index, const QString& typed);
    void ResetCopyMark();
    void Command_Click(int index);
    void OptionCopy_Click();
    // Return in the entry takes the speed as ACCEPT ENTRY does and empties the entry
    // for the next one: editing stays there, so the next number typed is the next
    // speed, never the number of speeds. Down, Up and Tab walk as in every window.
    bool Form_KeyDown(int keyCode, int shift) override;
    std::vector<FormView> layoutViews() override;

protected:
    void Form_Load() override { Label_Click(SpeedCountInput); }
    void Form_Resize() override;
    void inputChanged(int index, const QString& text) override;
    void prepareEdit(int index) override;
    SolveStatus solve() override;

private:
    void prompt(int entry);
    void hideRows();
    // Empties the list, the count and the entry and hides the rows; editing stays.
    void startOver();
};

}  // namespace molvane::csf
