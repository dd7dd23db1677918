#pragma once
// What the targets that drive a whole window share: the application they draw on, a
// prompter that answers every question with OK and counts them, and the check that no
// number on show reads "nan" or "inf".

#include <sanitizer/lsan_interface.h>

#include <QtCore/QByteArray>
#include <QtCore/QPointer>
#include <QtCore/QRegularExpression>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QWidget>
#include <utility>
#include <vector>

#include "core/prompter.h"

namespace molvane::fuzz {

// Starts the application on the offscreen platform. It lives until the process ends
// (taken down at exit, Qt's display would go before the windows on it), and what Qt's
// libraries keep for the life of the process (font caches) is made here, under the
// leak checker's disabler: no leak of an input.
inline void StartOffscreenApplication(const char* program) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const __lsan::ScopedDisabler keptForTheRun;
    static int argc = 1;
    static QByteArray name(program);
    static char* argv[] = {name.data(), nullptr};
    new QApplication(argc, argv);
}

class CountingPrompter final : public Prompter {
public:
    int asked = 0;
    int message(const MessageRequest&) override {
        ++asked;
        return answer::Ok;
    }
    std::optional<QString> input(const InputRequest&) override {
        ++asked;
        return std::nullopt;
    }
};

// "nan" or "inf" standing as a number (not inside a word: "Infiniti" is a name).
inline bool ShowsBrokenNumber(const QString& text) {
    static const QRegularExpression broken(QStringLiteral(R"((?<![A-Za-z])-?(nan|inf)(?![A-Za-z]))"),
                                           QRegularExpression::CaseInsensitiveOption);
    return text.contains(u'n', Qt::CaseInsensitive) && text.contains(broken);
}

// A visible label of `w` that shows a broken number. `ownWords` are texts the file
// itself brought (a vehicle's name): they may hold anything and are left out.
inline bool LabelsShowBrokenNumber(const QWidget& w, const QStringList& ownWords = {}) {
    for (const QLabel* l : w.findChildren<QLabel*>()) {
        QString text = l->text();
        if (!text.contains(u'n', Qt::CaseInsensitive)) continue;
        for (const QString& d : ownWords)
            if (!d.isEmpty()) text.replace(d, QString());
        if (ShowsBrokenNumber(text) && l->isVisibleTo(&w)) return true;
    }
    return false;
}

// Laid out and shown once, a window the target need not see painted is hidden: what
// it shows stays its own code's choice (its controls keep their states; what is on
// show is asked with isVisibleTo), but with no event loop to paint it a window on show
// keeps a list of regions to paint that grows with every panel it shows, hides or
// redraws, so every input allocated more than it freed and started a leak scan of the
// whole window.
inline void HideLaidOutWindow(QWidget& w) { w.hide(); }

// The texts of a window's labels as they stood when taken, to be put back after an
// input: the texts an input showed are then freed within it, so an input that only
// changed what labels show allocates no more than it frees (libFuzzer scans the whole
// window for leaks after every input that does).
class LabelTexts {
public:
    explicit LabelTexts(const QWidget& w) {
        for (QLabel* l : w.findChildren<QLabel*>()) texts_.emplace_back(l, l->text());
    }
    void restore() const {
        for (const auto& [label, text] : texts_)
            if (label && label->text() != text) label->setText(text);
    }

private:
    std::vector<std::pair<QPointer<QLabel>, QString>> texts_;
};

}  // namespace molvane::fuzz
