#include "calculators/tangent_offset/tangent_offset_window.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <memory>

#include "calculators/common/tests/calculator_test_support.h"
#include "forms/value_label.h"
#include "support/key_typing.h"
#include "support/molvane_test.h"

namespace molvane::toff {
namespace {

class TangentOffsetWindowTest : public test::MolvaneTest {
protected:
    static std::unique_ptr<frmTOFF> open() { return molvane::test::OpenWindow<frmTOFF>(); }
    static QString firstX(frmTOFF& w) { return w.Label2(1)->text(); }
    static QString lastX(frmTOFF& w) {
        QString last;
        for (int r = 1; r <= RowsPerPage; ++r)
            if (!w.Label2(r)->text().isEmpty()) last = w.Label2(r)->text();
        return last;
    }
};

TEST_F(TangentOffsetWindowTest, ChordAndMiddleOrdinateShowTheRadiusInPlaceOfTheInput) {
    auto w = open();
    EXPECT_EQ(w->caption(), "Tangent Offset");
    test::TypeIntoInput(*w, Chord, QStringLiteral("100"));
    EXPECT_FALSE(w->Label(Radius)->isVisible());
    EXPECT_TRUE(w->Labela(3)->isVisible());
    EXPECT_EQ(w->Labela(3)->text(), "");
    test::TypeIntoInput(*w, MiddleOrdinate, QStringLiteral("5"));
    EXPECT_EQ(w->Labela(3)->text(), "252.5");
    // Enter walks over the hidden radius input.
    test::PressKey(test::FocusedControl(*w), Qt::Key_Return);
    EXPECT_EQ(w->editLabelIndex(), PaperLength);
    test::TypeKeys(test::FocusedControl(*w), QStringLiteral("10\r245"));
    EXPECT_EQ(w->Label(Scene)->caption(), "245");
    w->Command_Click(1);
    EXPECT_EQ(w->Labela(13)->text(), "1 : 25");
    EXPECT_EQ(firstX(*w), ".0000");
    EXPECT_EQ(w->Label3(1)->text(), ".0000");
    EXPECT_EQ(lastX(*w), ".0000");  // no interval, no tangent length: one row
    // Enter walks on and computes nothing: only "Compute" (and a re-display) fills the
    // table, one page a press.
    test::TypeIntoInput(*w, TangentLength, QStringLiteral("50"));
    test::TypeIntoInput(*w, Interval, QStringLiteral("10"));
    test::PressKey(test::FocusedControl(*w), Qt::Key_Return);
    EXPECT_EQ(w->editLabelIndex(), Chord);
    EXPECT_EQ(w->Label2(2)->text(), "");
    w->Command_Click(1);
    EXPECT_EQ(w->Label2(2)->text(), "10.0000");

    // Emptied chord and middle ordinate bring the radius input back.
    test::TypeIntoInput(*w, Chord, QStringLiteral("\b\b\b"));
    test::TypeIntoInput(*w, MiddleOrdinate, QStringLiteral("\b"));
    EXPECT_TRUE(w->Label(Radius)->isVisible());
    EXPECT_FALSE(w->Labela(3)->isVisible());
}

TEST_F(TangentOffsetWindowTest, ARadiusThatCannotBeUsedOrAWordGivesNoRadiusAndNoTable) {
    const auto expectNone = [](frmTOFF& w, const calc::test::Refusal& c) {
        w.Command_Click(1);
        EXPECT_TRUE(w.Labela(frmTOFF::ChordRadiusLabel)->text().isEmpty());
        EXPECT_TRUE(w.Label2(1)->text().isEmpty());
        EXPECT_TRUE(w.bindings().noteLineText().startsWith(QString::fromLatin1(c.note)))
            << w.bindings().noteLineText().toStdString();
    };
    // From a chord and middle ordinate: the input whose size leaves no radius is named.
    calc::test::ExpectEachRefused<frmTOFF>(
        {
            {Chord, "\b\b\b1e308", "Chord: Gives no possible result"},
            {MiddleOrdinate, "\b1e308", "Middle Ordinate: Gives no possible result"},
            {Chord, "x", "Chord: Not a number"},
        },
        [] {
            auto w = open();
            calc::test::TypeCase(*w, {{Chord, "100"}, {MiddleOrdinate, "5"}, {TangentLength, "50"}, {Interval, "10"}});
            return w;
        },
        [](frmTOFF& w) { return !w.Labela(frmTOFF::ChordRadiusLabel)->text().isEmpty(); }, expectNone);
    // A typed radius below 0, or one whose square cannot be held: no table, and why.
    calc::test::ExpectEachRefused<frmTOFF>(
        {
            {Radius, "\b\b\b-100", "Radius: Must be above 0"},
            {Radius, "\b\b\b1e308", "Radius: Gives no possible result"},
        },
        [] {
            auto w = open();
            calc::test::TypeCase(*w, {{Radius, "100"}, {TangentLength, "50"}, {Interval, "10"}});
            w->Command_Click(1);
            return w;
        },
        [](frmTOFF& w) { return !w.Label2(1)->text().isEmpty(); }, expectNone);
}

// Interval 0 and "Compute" filled the table with ".0000" rows and said nothing: along a
// tangent length the table needs a step, and the interval says so; the radius and the
// scale stand.
TEST_F(TangentOffsetWindowTest, AnIntervalOfZeroOrNoneAlongATangentGivesNoTableAndSaysSo) {
    auto w = open();
    calc::test::TypeCase(
        *w, {{Chord, "100"}, {MiddleOrdinate, "5"}, {PaperLength, "10"}, {Scene, "245"}, {TangentLength, "50"}});
    for (const auto& [typed, said] : {std::pair{"", "Interval: Missing"}, std::pair{"0", "Interval: Must not be 0"}}) {
        SCOPED_TRACE(typed);
        test::TypeOver(*w, Interval, QString::fromLatin1(typed));
        w->Command_Click(1);
        EXPECT_EQ(firstX(*w), "");
        EXPECT_EQ(w->Label3(1)->text(), "");
        EXPECT_EQ(w->bindings().noteLineText(), said);
        EXPECT_EQ(w->Labela(frmTOFF::ChordRadiusLabel)->text(), "252.5");
        EXPECT_EQ(w->Labela(13)->text(), "1 : 25");
    }
    test::TypeOver(*w, Interval, QStringLiteral("10"));
    w->Command_Click(1);
    EXPECT_EQ(w->bindings().noteLineText(), "");
    EXPECT_EQ(lastX(*w), "50.0000");
    // Without a tangent length the one row at x = 0 needs no step.
    test::TypeOver(*w, TangentLength, QString());
    test::TypeOver(*w, Interval, QString());
    w->Command_Click(1);
    EXPECT_EQ(firstX(*w), ".0000");
    EXPECT_EQ(w->Label2(2)->text(), "");
    EXPECT_EQ(w->bindings().noteLineText(), "");
}

TEST_F(TangentOffsetWindowTest, NegativeLengthsCountAsNotGivenAndTheIntervalAndSceneKeepTheirSign) {
    auto w = open();
    calc::test::TypeCase(*w, {{Radius, "25"}, {TangentLength, "50"}, {Interval, "10"}, {PaperLength, "10"}});
    // A chord below 0 is none: the typed radius stands and gives the table.
    test::TypeIntoInput(*w, Chord, QStringLiteral("-100"));
    EXPECT_TRUE(w->Label(Radius)->isVisible());
    // A negative interval walks the tangent back, to the first point beyond -R.
    test::TypeIntoInput(*w, Interval, QStringLiteral("\b\b-10"));
    // A negative scene gives a scale that shows its sign.
    test::TypeIntoInput(*w, Scene, QStringLiteral("-245"));
    w->Command_Click(1);
    EXPECT_EQ(w->Label2(1)->text(), ".0000");
    EXPECT_EQ(w->Label2(3)->text(), "-20.0000");
    EXPECT_EQ(w->Label3(3)->text(), "10.0000");
    EXPECT_EQ(w->Label2(4)->text(), "");
    EXPECT_EQ(w->Labela(13)->text(), "1 :-24.5");
    EXPECT_EQ(w->bindings().noteLineText(), "");
    // A re-display keeps the signed values on show.
    w->refresh();
    EXPECT_EQ(w->Label(Interval)->caption(), "-10");
    EXPECT_EQ(w->Label(Scene)->caption(), "-245");
    EXPECT_EQ(w->Label(Chord)->caption(), "");
}

TEST_F(TangentOffsetWindowTest, ComputeAdvancesThePageAndAResizeDoesNot) {
    auto w = open();
    test::TypeIntoInput(*w, Radius, QStringLiteral("100"));
    test::TypeIntoInput(*w, TangentLength, QStringLiteral("50"));
    test::TypeIntoInput(*w, Interval, QStringLiteral("10"));
    w->Command_Click(1);
    EXPECT_EQ(lastX(*w), "50.0000");
    EXPECT_EQ(w->Label2(6)->text(), "50.0000");
    EXPECT_EQ(w->Label3(6)->text(), "13.3974");
    w->Command_Click(1);  // the same six rows again
    EXPECT_EQ(w->Label2(6)->text(), "50.0000");
    EXPECT_EQ(w->Label2(7)->text(), "");

    test::TypeIntoInput(*w, TangentLength, QStringLiteral("\b\b45"));
    test::TypeIntoInput(*w, Interval, QStringLiteral("\b\b1"));
    test::TypeIntoInput(*w, Radius, QStringLiteral("\b\b\b45"));
    const char* pages[][2] = {
        {".0000", "19.0000"}, {"20.0000", "39.0000"}, {"40.0000", "45.0000"}, {".0000", "19.0000"}};
    for (const auto& p : pages) {
        w->Command_Click(1);
        EXPECT_EQ(firstX(*w), p[0]);
        EXPECT_EQ(lastX(*w), p[1]);
        w->resize(w->width() + 40, w->height() + 20);
        w->refresh();  // a re-display shows the same page
        EXPECT_EQ(firstX(*w), p[0]);
        EXPECT_EQ(lastX(*w), p[1]);
    }
    EXPECT_EQ(w->Label(Radius)->caption(), "45");  // a re-display shows the inputs as typed

    w->Command_Click(2);  // "Clear and Reset"
    for (int i = Chord; i <= Interval; ++i) EXPECT_EQ(w->Label(i)->caption(), "") << i;
    EXPECT_EQ(firstX(*w), "");
    EXPECT_EQ(w->Labela(13)->text(), "");
    w->Command_Click(1);
    EXPECT_EQ(firstX(*w), "");  // nothing until a radius is given
}

}  // namespace
}  // namespace molvane::toff
