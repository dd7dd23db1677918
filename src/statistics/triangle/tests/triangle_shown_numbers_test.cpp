// What the triangle window shows for what a user types: each case is typed into a
// fresh window with real keys (the ambiguous case's root picked with its button), and
// every text the window then shows (the 42 outputs, the kind of triangle, the message
// line and the root choice) must read as the case's row gives it.
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <vector>

#include "statistics/triangle/triangle_window.h"
#include "support/molvane_test.h"
#include "support/open_window.h"
#include "support/typing_steps.h"

namespace molvane::tri {
namespace {

// A positive step types into that input (1-3 angles A, B, C; 4-6 sides a, b, c; "\b"
// empties); a negative one clicks that root button (-1 the first, -2 the second).
struct ShownCase {
    test::Steps typed;
    const char* shown;  // outputs 1..42 | kind | message | root choice
};

QString ShownTexts(frmTriangle& w) {
    QStringList t;
    for (int i = 1; i <= OutputCount; ++i) t << w.LabelA(i)->text();
    t << w.Frame(2)->title() << w.Label21->text();
    t << (w.rootChoicePending() ? w.Command(1)->text() + u'/' + w.Command(2)->text() : QString());
    return t.join(u'|');
}

class TriangleShownNumbersTest : public test::MolvaneTest {};

TEST_F(TriangleShownNumbersTest, TypedPartsShowTheseTexts) {
    const ShownCase cases[] = {
        {{{4, "3"}, {5, "4"}, {6, "5"}},
         "2.4|12|6|1.8|3.2|1|2.5| 3|Deg:   36.8698|Sin:   .6|Cos:   .8|Tan:   .75|Rad:   .6435| 4|Deg:   53.1301|Sin:  "
         " .8|Cos:   .6|Tan:   1.3333|Rad:   .9272| 5|Deg:   90|Sin:  1|Cos:  0|Tan:  Infinity|Rad:   1.5707|Deg:   "
         "53.1301|Sin:   .8|Cos:   .6|Tan:   1.3333|Rad:   .9272|Deg:   36.8698|Sin:   .6|Cos:   .8|Tan:   .75|Rad:   "
         ".6435|Deg:   180|Sin:   0|Cos:  -1|Tan:   0|Rad:   3.1415| 1| 1.3333|Right Scalene Triangle||"},
        {{{1, "30"}, {2, "60"}, {6, "10"}},
         "4.3301|23.6602|21.6506|2.5|7.5|1.8301|5| 5|Deg:   30|Sin:   .5|Cos:   .866|Tan:   .5773|Rad:   .5235| "
         "8.6602|Deg:   60|Sin:   .866|Cos:   .5|Tan:   1.732|Rad:   1.0471| 10|Deg:   90|Sin:  1|Cos:  0|Tan:  "
         "Infinity|Rad:   1.5707|Deg:   60|Sin:   .866|Cos:   .5|Tan:   1.732|Rad:   1.0471|Deg:   30|Sin:   .5|Cos:   "
         ".866|Tan:   .5773|Rad:   .5235|Deg:   180|Sin:   0|Cos:  -1|Tan:   0|Rad:   3.1415| 1.6666| 2.8867|Right "
         "Scalene Triangle||"},
        {{{1, "40"}, {4, "7"}, {5, "10"}},
         "||||||||||||||||||||||||||||||||||||||||||Triangle||10.432160304678/4.88872855770157"},
        {{{1, "40"}, {4, "7"}, {5, "10"}, {-1, ""}},
         "6.4278|27.4321|33.5283|2.7717|7.6604|2.4444|5.445| 7|Deg:   40|Sin:   .6427|Cos:   .766|Tan:   .839|Rad:   "
         ".6981| 10|Deg:   66.6741|Sin:   .9182|Cos:   .3959|Tan:   2.319|Rad:   1.1636| 10.4321|Deg:   73.3258|Sin:   "
         ".9579|Cos:   .2869|Tan:   3.3386|Rad:   1.2797|Deg:   50|Sin:   .766|Cos:   .6427|Tan:   1.1917|Rad:   "
         ".8726|Deg:   23.3258|Sin:   .3959|Cos:   .9182|Tan:   .4312|Rad:   .4071|Deg:   180|Sin:   0|Cos:  -1|Tan:   "
         "0|Rad:   3.1415| 2.3333| 3.3333|Acute Scalene Triangle||"},
        {{{1, "40"}, {4, "7"}, {5, "10"}, {-2, ""}},
         "6.4278|21.8887|15.712|2.7717|7.6604|1.4356|5.445| 7|Deg:   40|Sin:   .6427|Cos:   .766|Tan:   .839|Rad:   "
         ".6981| 10|Deg:   113.3258|Sin:   .9182|Cos:  -.3959|Tan:  -2.319|Rad:   1.9779| 4.8887|Deg:   26.6741|Sin:   "
         ".4489|Cos:   .8935|Tan:   .5023|Rad:   .4655|Deg:   50|Sin:   .766|Cos:   .6427|Tan:   1.1917|Rad:   "
         ".8726|Deg:  -23.3258|Sin:  -.3959|Cos:   .9182|Tan:  -.4312|Rad:  -.4071|Deg:   180|Sin:   0|Cos:  -1|Tan:   "
         "0|Rad:   3.1415| 2.3333| 1.6295|Obtuse Scalene Triangle||"},
        // A root picked holds for one solve: clicking another input afterwards checks
        // the parts again, and the still ambiguous parts ask for the root anew.
        {{{1, "40"}, {4, "7"}, {5, "10"}, {-2, ""}, {2, ""}},
         "||||||||||||||||||||||||||||||||||||||||||Triangle||10.432160304678/4.88872855770157"},
        {{{3, "100"}, {4, "12.5"}, {5, "8.25"}},
         "6.2968|36.8784|50.7791|5.3303|10.7981|2.7538|8.1886| 12.5|Deg:   49.7518|Sin:   .7632|Cos:   .646|Tan:   "
         "1.1813|Rad:   .8683| 8.25|Deg:   30.2481|Sin:   .5037|Cos:   .8638|Tan:   .5831|Rad:   .5279| 16.1284|Deg:   "
         "100|Sin:   .9848|Cos:  -.1736|Tan:  -5.6712|Rad:   1.7453|Deg:   40.2481|Sin:   .646|Cos:   .7632|Tan:   "
         ".8465|Rad:   .7024|Deg:   59.7518|Sin:   .8638|Cos:   .5037|Tan:   1.7148|Rad:   1.0428|Deg:   180|Sin:   "
         "0|Cos:  -1|Tan:   0|Rad:   3.1415| 4.1666| 2.75|Obtuse Scalene Triangle||"},
        {{{4, "1"}, {5, "2"}, {6, "5"}},
         "||||||||||||||||||||||||||||||||||||||||||Triangle|DATA ENTRY ERROR - NO TRIANGLE POSSIBLE|"},
        {{{1, "60"}, {2, "60"}, {3, "60"}}, "||||||||||||||||||||||||||||||||||||||||||Triangle|ERROR - 3 Angles|"},
        {{{1, "30"}, {4, "3"}, {5, "4"}, {6, "5"}},
         "||||||||||||||||||||||||||||||||||||||||||Triangle||5.70016959263755/1.22803363763796"},
        {{{1, "30"}, {4, "3"}}, "||||||||||||||||||||||||||||||||||||||||||Triangle||"},
        {{{4, "3"}, {5, "4"}, {6, "5"}, {6, "\b"}}, "||||||||||||||||||||||||||||||||||||||||||Triangle||"},
        {{{4, "3"}, {5, "abc"}, {6, "5"}}, "||||||||||||||||||||||||||||||||||||||||||Triangle||"},
        {{{1, "-30"}, {4, "3"}, {5, "4"}}, "||||||||||||||||||||||||||||||||||||||||||Triangle||"},
        {{{1, "120"}, {2, "70"}, {4, "5"}},
         "||||||||||||||||||||||||||||||||||||||||||Triangle|DATA ENTRY ERROR - NO TRIANGLE POSSIBLE|"},
        {{{4, "1e200"}, {5, "1e200"}, {6, "1e200"}},
         "||||||||||||||||||||||||||||||||||||||||||Triangle|DATA ENTRY ERROR - NO TRIANGLE POSSIBLE|"},
    };
    for (const ShownCase& k : cases) {
        auto w = test::OpenWindow<frmTriangle>();
        const QString typed = test::TypeSteps(*w, k.typed, [&w](int i) { w->Command(-i)->click(); });
        EXPECT_EQ(ShownTexts(*w).toStdString(), std::string(k.shown)) << typed.toStdString();
    }
}

}  // namespace
}  // namespace molvane::tri
