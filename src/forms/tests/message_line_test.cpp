// The message line keeps its room whatever it says: a window's own line (a label it
// lays out in a panel, wrapping its text) and the form's line below a page keep their
// height and their width, so no control moves and the window asks for no more room;
// a reason too long for the line ends in an ellipsis and its hint shows it whole.
#include "forms/message_line.h"

#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "core/quantity.h"
#include "core/shown_formats.h"
#include "forms/form.h"
#include "forms/form_builder.h"
#include "forms/label_style.h"
#include "support/key_typing.h"
#include "support/layout_check.h"
#include "support/molvane_test.h"

namespace molvane {
namespace {

const QChar Ellipsis(0x2026);

// Four inputs, a result and a button below a message line of the window's own that
// wraps its text in the input panel, as many windows lay theirs out; `lines` lines
// are kept for it (0: none asked for).
class CurveWindow : public Form {
public:
    Quantity radius, chord, ordinate, mu, speed;
    ControlArray<QLabel> Dataout;
    ControlArray<QPushButton> Command;
    QLabel* note = nullptr;

    explicit CurveWindow(int lines) {
        auto* column = new QVBoxLayout(this);
        auto* panel = new QGroupBox(QStringLiteral("Critical Speed"), this);
        column->addWidget(panel);
        GridBuilder in(panel);
        addInput(in, {1, InputUnit::None, &radius}, QStringLiteral("Radius"));
        addInput(in, {2, InputUnit::None, &chord}, QStringLiteral("Chord"));
        addInput(in, {3, InputUnit::None, &ordinate}, QStringLiteral("Middle Ordinate"));
        addInput(in, {4, InputUnit::None, &mu}, QStringLiteral("Mu"));
        note = in.text({});
        if (lines > 0) HoldLinesFor(note, lines);
        note->setToolTip(QStringLiteral("Why no speed shows"));
        setNoteLine(note);
        in.button(Command, 1, QStringLiteral("Open .YAW File"));
        addOutput(in, Dataout, 1, &speed, shows::Number, QStringLiteral("Speed:"));
        declareMagnitudes(Dataout, {1});
    }

protected:
    SolveStatus solve() override {
        speed = Quantity();
        if (!radius.given() || !mu.given()) return SolveStatus::NotEnoughInputs;
        speed = Quantity(radius.or0() * mu.or0());
        return SolveStatus::Solved;
    }
};

class MessageLineTest : public test::MolvaneTest {};

TEST_F(MessageLineTest, AWindowsOwnLineKeepsItsRoomAndCutsALongReasonWithItsWholeInTheHint) {
    for (const int lines : {0, 2}) {
        SCOPED_TRACE(lines);
        CurveWindow w(lines);
        w.load();
        test::ShowInWorkArea(&w);
        test::TypeIntoInput(w, 1, QStringLiteral("300"));
        test::TypeIntoInput(w, 4, QStringLiteral(".7"));
        test::SettleLayouts();
        ASSERT_EQ(w.Dataout(1)->text(), "210");
        const auto places = test::ControlPlaces(&w);
        const QSize needs = w.sizeHint();
        const int kept = std::max(1, lines);
        EXPECT_EQ(w.note->height(), w.note->fontMetrics().height() + (kept - 1) * w.note->fontMetrics().lineSpacing());

        // A short reason shows whole; the line's hint stays the window's own.
        test::TypeOver(w, 4, QStringLiteral("abc"));
        test::SettleLayouts();
        EXPECT_EQ(w.note->text(), "Mu: Not a number");
        EXPECT_EQ(ShownMessageText(w.note), "Mu: Not a number");
        EXPECT_EQ(MessageLineHint(w.note), "Why no speed shows");

        // A word in every input: the reasons add up to more than the line holds. The
        // line shows what fits and ends it in an ellipsis, the hint has them all, and
        // nothing has moved or asked for room.
        for (int i = 1; i <= 3; ++i) test::TypeOver(w, i, QStringLiteral("abc"));
        test::SettleLayouts();
        const QString whole =
            "Radius: Not a number; Chord: Not a number; Middle Ordinate: Not a number; Mu: Not a number";
        EXPECT_EQ(w.note->text(), whole);
        const QString shown = ShownMessageText(w.note);
        EXPECT_TRUE(shown.endsWith(Ellipsis)) << shown.toStdString();
        EXPECT_EQ(shown.count(QLatin1Char('\n')), kept - 1) << shown.toStdString();
        EXPECT_EQ(MessageLineHint(w.note), whole);
        EXPECT_EQ(w.sizeHint(), needs);
        EXPECT_TRUE(test::MovedControls(places, test::ControlPlaces(&w), {}).isEmpty())
            << test::MovedControls(places, test::ControlPlaces(&w), {}).join(u'\n').toStdString();
        EXPECT_TRUE(test::LayoutOffences(&w, test::WorkArea()).isEmpty())
            << test::LayoutOffences(&w, test::WorkArea()).join(u'\n').toStdString();

        // The reasons gone, the line is empty and the result back.
        for (int i = 1; i <= 3; ++i) test::TypeOver(w, i, i == 1 ? QStringLiteral("300") : QString());
        test::TypeOver(w, 4, QStringLiteral(".7"));
        test::SettleLayouts();
        EXPECT_EQ(w.note->text(), "");
        EXPECT_EQ(w.Dataout(1)->text(), "210");
        EXPECT_TRUE(test::MovedControls(places, test::ControlPlaces(&w), {}).isEmpty());
    }
}

// The form's own line, below a page, cuts a long reason the same way.
TEST_F(MessageLineTest, TheFormsOwnLineCutsALongReasonTheSameWay) {
    class PagedWindow : public Form {
    public:
        Quantity a, b;
        PagedWindow() {
            GridBuilder in(Frame.add(1, new QGroupBox(QStringLiteral("Trip"), page())));
            (new QVBoxLayout(page()))->addWidget(Frame(1));
            addInput(in, {1, InputUnit::None, &a}, QStringLiteral("Initial Speed of the Leading Vehicle"));
            addInput(in, {2, InputUnit::None, &b}, QStringLiteral("Final Speed of the Following Vehicle"));
        }
    };
    PagedWindow w;
    w.load();
    test::ShowInWorkArea(&w);
    QLabel* line = w.noteLine();
    ASSERT_NE(line, nullptr);
    const int height = line->height();
    test::TypeIntoInput(w, 1, QStringLiteral("abc"));
    test::TypeIntoInput(w, 2, QStringLiteral("abc"));
    test::SettleLayouts();
    const QString whole =
        "Initial Speed of the Leading Vehicle: Not a number; "
        "Final Speed of the Following Vehicle: Not a number";
    ASSERT_EQ(line->text(), whole);
    EXPECT_EQ(line->height(), height);
    EXPECT_TRUE(ShownMessageText(line).endsWith(Ellipsis)) << ShownMessageText(line).toStdString();
    EXPECT_FALSE(ShownMessageText(line).contains(QLatin1Char('\n')));
    EXPECT_EQ(MessageLineHint(line), whole);
}

}  // namespace
}  // namespace molvane
