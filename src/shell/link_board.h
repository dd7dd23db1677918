#pragma once
// frmILink, the "Internet Links" board: buttons under six group captions that open
// outside reference sites; one button starts the map program when it is installed.

#include <QtWidgets/QPushButton>
#include <vector>

#include "forms/control_array.h"
#include "forms/form.h"

namespace molvane {

struct LinkButton {
    int index;
    const char* caption;  // Qt button text ("&&" shows one ampersand)
    QString url;          // empty for the map program's button
};

// The 67 buttons by index (0 to 66).
std::vector<LinkButton> LinkButtons();
// The six group captions and the button indexes under each.
struct LinkGroup {
    const char* caption;
    std::vector<int> buttons;
};
std::vector<LinkGroup> LinkGroups();

// The map program button's index and its download page.
inline constexpr int kMapButton = 65;
inline constexpr char kMapDownloadUrl[] = "https://www.google.com/earth/versions/";
// The installed map program, looked up by name on PATH and at its usual install
// folder; empty when it is not installed.
QString FindMapProgram();

class frmILink final : public Form {
    Q_OBJECT
public:
    explicit frmILink(QWidget* parent = nullptr);

    ControlArray<QPushButton> Command1;
    // Opens the button's page (or starts the map program); an index without a
    // button does nothing.
    void Command1_Click(int index);
    QString mapProgram() const { return mapProgram_; }

protected:
    void Form_Load() override;
    void Form_Resize() override;

private:
    QString mapProgram_;
};

}  // namespace molvane
