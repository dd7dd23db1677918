// An Open that reads nothing changes nothing, in any view of the windows that have views
// of their own: each Open command on show, answered with Esc, given an empty file or a
// page of words, leaves every text, button and the title as they stood (the tables, the
// menu, the formula and barrier panels included).

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLabel>
#include <memory>

#include "core/current_settings.h"
#include "core/prompter.h"
#include "forms/form.h"
#include "momentum/linear/linear_momentum_window.h"
#include "momentum/rotation/amo_window.h"
#include "support/molvane_test.h"
#include "support/open_window.h"
#include "support/settings_presets.h"

namespace molvane {
namespace {

// What the window shows: each label on show (the edit box aside, which an Open may put
// back on the first input), each button on show with whether it can be clicked, the title.
QStringList ShownNow(const Form& w) {
    QStringList out;
    for (const QLabel* l : w.findChildren<QLabel*>())
        if (l->isVisibleTo(&w)) out << l->objectName() + QLatin1Char('=') + l->text();
    for (const QAbstractButton* b : w.findChildren<QAbstractButton*>())
        if (b->isVisibleTo(&w)) out << b->text() + (b->isEnabled() ? QString() : QStringLiteral(" (off)"));
    out << w.windowTitle();
    return out;
}

QAbstractButton* OpenCommand(const Form& w, const QString& text) {
    for (QAbstractButton* b : w.findChildren<QAbstractButton*>())
        if (b->text().simplified() == text && b->isVisibleTo(&w) && b->isEnabled()) return b;
    return nullptr;
}

class OpenChangesNothingTest : public test::MolvaneTest {
protected:
    template <class W>
    void walk() {
        currentSettings() = test::FpsWithFpsSecondary();
        auto w = test::OpenWindow<W>(1200, 760);
        for (const FormView& view : w->layoutViews()) {
            view.show();
            QStringList opens;
            for (const QAbstractButton* b : w->template findChildren<QAbstractButton*>()) {
                const QString text = b->text().simplified();
                if (b->isVisibleTo(w.get()) && b->isEnabled() && text.startsWith(QLatin1String("Open ")) &&
                    text.endsWith(QLatin1String(" File")) && !opens.contains(text))
                    opens << text;
            }
            for (const QString& open : opens)
                for (const char* given : {"Esc", "", "a page of words\r\n"}) {
                    SCOPED_TRACE(QStringLiteral("%1, %2, %3").arg(view.name, open, given).toStdString());
                    view.show();
                    QAbstractButton* button = OpenCommand(*w, open);
                    if (!button) continue;
                    const QString ext = open.section(QLatin1Char('.'), 1).section(QLatin1Char(' '), 0, 0).toLower();
                    const bool esc = QLatin1String(given) == QLatin1String("Esc");
                    writeFile(QStringLiteral("given.") + ext, QByteArray(given));
                    const QStringList before = ShownNow(*w);
                    chooser->answers.push_back(esc ? QString() : path(QStringLiteral("given.") + ext));
                    if (!esc) prompter->answers.push_back(answer::Ok);
                    button->click();
                    EXPECT_TRUE(chooser->answers.empty());
                    EXPECT_TRUE(prompter->answers.empty()) << "the file was read without a word";
                    chooser->answers.clear();
                    prompter->answers.clear();
                    const QStringList after = ShownNow(*w);
                    for (qsizetype i = 0; i < std::max(before.size(), after.size()); ++i)
                        if (before.value(i) != after.value(i)) {
                            ADD_FAILURE()
                                << before.value(i).toStdString() << " became " << after.value(i).toStdString();
                            break;
                        }
                }
        }
        w->close();
    }
};

TEST_F(OpenChangesNothingTest, LinearMomentum) { walk<lm::frmLM>(); }

TEST_F(OpenChangesNothingTest, AngularMomentum) { walk<amo::frmANGmo>(); }

}  // namespace
}  // namespace molvane
