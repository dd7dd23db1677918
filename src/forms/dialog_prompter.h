#pragma once
// The real Prompter: Qt message and input boxes titled and iconned as asked (a box
// asked for without a title takes the program's title).

#include "core/prompter.h"

class QMessageBox;
class QWidget;

namespace molvane {

// Title, text (plain, line breaks as written), icon and buttons of `request` on `box`.
void ComposeMessageBox(QMessageBox& box, const MessageRequest& request);

class DialogPrompter final : public Prompter {
public:
    explicit DialogPrompter(QWidget* parent = nullptr) : parent_(parent) {}
    int message(const MessageRequest& request) override;
    std::optional<QString> input(const InputRequest& request) override;

private:
    QWidget* parent_;
};

}  // namespace molvane
