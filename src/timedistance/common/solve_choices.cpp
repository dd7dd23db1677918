/*
 * Switches the heads and options of the iteration menu to suit the chosen row. Only texts, tips
 * and visibility change; which option is checked is left alone.
 */
#include "timedistance/common/solve_choices.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>

namespace molvane {

void ShowSolveChoices(ControlArray<QLabel>& Label1, ControlArray<QRadioButton>& Option1, int row, bool lateralChoice) {
    struct Choice {
        const char *caption, *tip;
    };
    static const Choice factor[3] = {
        {"Initial Speed  [K: D and S2]", "Caution - Distance and Final Speed held Constant"},
        {"Final Speed  [K: D and S1]", "Caution - Distance and Initial Speed held Constant"},
        {"Dist + Time  [K: S1 and S2]", "Caution - Initial and Final Speed held Constant"}};
    static const Choice distance[3] = {{"As Variable", "Caution - Distance as Variable"},
                                       {"As Interval", "Caution - Distance as Interval"},
                                       {"Lateral", "Caution - Lateral Distance as Variable"}};
    if (QLabel* head = Label1(0))
        head->setText(row == 1   ? QStringLiteral("Solve for:")
                      : row == 3 ? QStringLiteral("As Interval")
                                 : QStringLiteral("Solve Using:"));
    // The time row iterates on its interval alone: no Minimum and Maximum heads.
    for (int c = 1; c <= 3; ++c)
        if (QLabel* head = Label1(c)) head->setVisible(row != 3 || c == 3);
    // Rows other than 1 and 2 have no choices, and the null pointer hides all three options below.
    const Choice* choices = row == 1 ? factor : row == 2 ? distance : nullptr;
    for (int k = 1; k <= 3; ++k) {
        QRadioButton* o = Option1(k);
        if (!o) continue;
        // The null test comes first because the texts are read through choices only when this is
        // true. On row 2 without lateralChoice, k = 3 fails all three alternatives and hides. A
        // hidden option keeps its previous caption and tip.
        const bool shown = choices && (k < 3 || row == 1 || lateralChoice);
        if (shown) {
            o->setText(QString::fromLatin1(choices[k - 1].caption));
            o->setToolTip(QString::fromLatin1(choices[k - 1].tip));
        }
        o->setVisible(shown);
    }
}

}  // namespace molvane
