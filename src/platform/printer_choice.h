#pragma once
// The printer choice: which printer the program's reports go to, how many copies and
// which orientation. The program keeps its own session printer (reportChoices().SessionPrinter)
// and never changes the system's default printer, so nothing needs restoring at exit
// and a crash leaves other programs' printing as it was.

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtWidgets/QDialog>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QRadioButton;

namespace molvane {

// Names of the installed printers, in the order the print system gives them.
QStringList InstalledPrinterNames();
// The printer the program prints to now: the session printer, else the system default.
QString PrinterInUse();
// What the printer choice says when the system has no printer at all: that nothing can
// be printed, and how the same picture goes into a PDF document in the program folder.
QString NoPrinterInstalledText();

// Copies text as typed: the number it holds (0 when empty), halves rounded to even.
// nullopt when the text is not wholly a number ("1,000" is not 1, nor "3 copies" 3) or
// the count does not fit a 16-bit integer.
std::optional<std::int16_t> CopiesFromText(const QString& text);

// Switches the program's session printer. The system default printer is left alone.
class cSetDfltPrinter {
public:
    // printers: the installed printers to check names against (default: the system's).
    explicit cSetDfltPrinter(std::function<QStringList()> printers = InstalledPrinterNames);

    // Makes the named printer the session printer. True when it is installed, and at
    // once (nothing changed) when this instance already made that printer current.
    bool SetPrinterAsDefault(const QString& DeviceName);

    QString CurrentName;  // the printer this instance last made current
    QString StartName;    // the session printer when the instance was made

private:
    std::function<QStringList()> printers_;
};

class frmPrinter final : public QDialog {
public:
    // printers / inUse stand in for the print system (tests); defaults ask it.
    explicit frmPrinter(QWidget* parent = nullptr, std::function<QStringList()> printers = InstalledPrinterNames,
                        std::function<QString()> inUse = PrinterInUse);

    // Loads the window at its first showing (and again after its close box). Every
    // showing starts without an answer.
    void ensureLoaded();
    // The answer of this showing: the copies to print; 0 after Cancel, the close box,
    // a failed or missing printer, or a count of 0.
    std::int16_t copies() const { return copies_; }
    bool isLoaded() const { return loaded_; }

    // Cancel (0) or "Session Default Printer" (1).
    void Command1_Click(int index);
    void List1_Click(QListWidgetItem* item);

    QString ChosenPrinter;

    QLabel* Label1 = nullptr;
    QListWidget* List1 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* Text1 = nullptr;
    std::array<QRadioButton*, 2> Option1{};
    std::array<QPushButton*, 2> Command1{};

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void Form_Load();
    void accept_choice();

    std::function<QStringList()> printers_;
    std::function<QString()> inUse_;
    std::unique_ptr<cSetDfltPrinter> setter_;
    bool loaded_ = false;
    std::int16_t copies_ = 0;
};

// Shows the printer choice and returns the copies to print (0: print nothing); the
// printer and orientation chosen go to reportChoices().SessionPrinter and reportChoices().PrintOrientation.
class PrinterChoice {
public:
    virtual ~PrinterChoice() = default;
    virtual int choose() = 0;
};

// The real choice: one frmPrinter, shown modally over the main window each time.
class DialogPrinterChoice final : public PrinterChoice {
public:
    explicit DialogPrinterChoice(QWidget* parent = nullptr) : parent_(parent) {}
    ~DialogPrinterChoice() override;
    int choose() override;
    frmPrinter& form();

private:
    QWidget* parent_;
    std::unique_ptr<frmPrinter> form_;
};

}  // namespace molvane
