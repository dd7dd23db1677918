#pragma once
// The two report windows: frmDocument asks which document link to open, frmReports
// explains how reports are made.

#include <QtWidgets/QDialog>
#include <array>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace molvane {

// "Report Options": a click on one of the five choices closes the window with the
// choice's index as its result, which exec() returns (the caller acts on 1, 2 and 3;
// a window closed otherwise gives 0).
class frmDocument final : public QDialog {
public:
    explicit frmDocument(QWidget* parent = nullptr);
    void Option1_Click(int index);

    QLabel* Label1_0 = nullptr;
    std::array<QRadioButton*, 5> Option1{};
};

// "Printing Reports & Graphics": a page of instructions; "Exit" closes it (and so
// ends it when it was opened with Qt::WA_DeleteOnClose).
class frmReports final : public QDialog {
public:
    explicit frmReports(QWidget* parent = nullptr);
    void Command1_Click();

    static constexpr int kLabels = 21;
    std::array<QLabel*, kLabels> Label1{};
    std::array<QGroupBox*, 2> Frame1{};
    QPushButton* Command1 = nullptr;
};

}  // namespace molvane
