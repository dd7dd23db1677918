#pragma once
// The real Prompter: Qt message and input boxes titled and iconned as asked.

#include "core/prompter.h"

class QWidget;

namespace molvane {

class DialogPrompter final : public Prompter {
public:
    explicit DialogPrompter(QWidget* parent = nullptr) : parent_(parent) {}
    int message(const MessageRequest& request) override;
    std::optional<QString> input(const InputRequest& request) override;

private:
    QWidget* parent_;
};

}  // namespace molvane
