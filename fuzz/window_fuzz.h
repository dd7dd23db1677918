#pragma once
// What the targets that drive a whole window share: a prompter that answers every
// question with OK and counts them, and the check that no number on show reads "nan"
// or "inf".

#include <QtCore/QRegularExpression>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtWidgets/QLabel>
#include <QtWidgets/QWidget>

#include "core/prompter.h"

namespace molvane::fuzz {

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

}  // namespace molvane::fuzz
