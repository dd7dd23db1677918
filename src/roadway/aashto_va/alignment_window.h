#pragma once
// frmAASHTOva: the AASHTO/AREA vertical alignment of a grade crossing. Three elevation
// changes in inches (or centimetres), echoed with their unit; the crossing profile
// with the verdict, drawn for the values as they stand; ".ava" case files.

#include "forms/calculator_picture.h"
#include "forms/form.h"
#include "roadway/aashto_va/alignment_model.h"

class QPushButton;

namespace molvane {
struct ModuleInfo;
class PictureBox;
}  // namespace molvane

namespace molvane::ava {

class frmAASHTOva : public Form {
    Q_OBJECT
public:
    explicit frmAASHTOva(QWidget* parent = nullptr);
    ~frmAASHTOva() override;
    // The module this window class is: tag "AVA", case files ".ava".
    static ModuleInfo moduleInfo();

    AlignmentCase Case;      // what the user typed, bound to the inputs
    AlignmentResult Result;  // the last check, bound to the outputs

    ControlArray<QLabel> Data;
    ControlArray<QPushButton> Command;
    PictureBox* Picture1 = nullptr;

    void Command_Click(int index);
    void DrawAlignmentProfile();
    void Picture1_MouseDown(int button, double x, double y);
    bool Form_KeyPress(int ascii) override;
    std::vector<FormView> layoutViews() override;

protected:
    void Form_Resize() override;
    SolveStatus solve() override;
    bool inputLeft(int left, int next) override;
    void readCase(CaseReader& reader) override;
    void writeCase(CaseWriter& writer) override;

private:
    void build();
    void paintProfile();  // the profile on the picture as it stands
    PictureActions actions_;
    bool railShowsTyped_ = false;  // the rail input shows a typed value beyond the limit
};

}  // namespace molvane::ava
