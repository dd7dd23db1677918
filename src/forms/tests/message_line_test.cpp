// The message line keeps its room whatever it says: a window's own line (a label it
// lays out in a panel, wrapping its text) and the form's line below a page hold a long
// reason whole at the width they are given, and their height follows that width, never
// their text, so no control moves and the window asks for no more room. More reasons
// than the room holds show whole as far as they fit, the one typed last first, with
// the count of the rest; the hint shows them all.
#include "forms/message_line.h"

#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>
#include <memory>

#include "core/quantity.h"
#include "core/shown_formats.h"
#include "forms/form.h"
#include "forms/form_builder.h"
#include "forms/kept_room.h"
#include "support/key_typing.h"
#include "support/layout_check.h"
#include "support/molvane_test.h"

namespace molvane {
namespace {

const QChar Ellipsis(0x2026);

QString OneLine(QString shown) { return shown.replace(QLatin1Char('\n'), QLatin1Char(' ')).simplified(); }

// Four inputs, a result and a button below a message line of the window's own that
// wraps its text in the input panel, as many windows lay theirs out; `lines` lines
// are kept for it (0: none asked for). The panel is `width` wide.
class CurveWindow : public Form {
public:
    Quantity radius, chord, ordinate, mu, speed;
    ControlArray<QLabel> Dataout;
    ControlArray<QPushButton> Command;
    QLabel* note = nullptr;

    CurveWindow(int lines, int width) {
        auto* column = new QVBoxLayout(this);
        auto* panel = new QGroupBox(QStringLiteral("Critical Speed"), this);
        panel->setFixedWidth(width);
        column->addWidget(panel);
        GridBuilder in(panel);
        bindings().addInput(in, {1, InputUnit::None, &radius}, QStringLiteral("Radius"));
        bindings().addInput(in, {2, InputUnit::None, &chord}, QStringLiteral("Chord"));
        bindings().addInput(in, {3, InputUnit::None, &ordinate}, QStringLiteral("Middle Ordinate"));
        bindings().addInput(in, {4, InputUnit::None, &mu}, QStringLiteral("Mu"));
        note = in.text({});
        if (lines > 0) KeepRoomForLines(note, lines);
        note->setToolTip(QStringLiteral("Why no speed shows"));
        setNoteLine(note);
        in.button(Command, 1, QStringLiteral("Open .YAW File"));
        bindings().addOutput(in, Dataout, 1, &speed, shows::Number, QStringLiteral("Speed:"));
        bindings().declareMagnitudes(Dataout, {1});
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

TEST_F(MessageLineTest, AWindowsOwnLineHoldsALongReasonWholeAndTheRestCounted) {
    // A panel as narrow as the inputs' column of many windows, one as wide as a wide
    // window; with no lines kept and with three.
    for (const auto& [lines, width] : {std::pair{0, 230}, std::pair{3, 230}, std::pair{0, 760}}) {
        SCOPED_TRACE(testing::Message() << lines << " lines kept, " << width << " px");
        CurveWindow w(lines, width);
        w.load();
        test::ShowInWorkArea(&w);
        test::TypeIntoInput(w, 1, QStringLiteral("300"));
        test::TypeIntoInput(w, 4, QStringLiteral(".7"));
        test::SettleLayouts();
        ASSERT_EQ(w.Dataout(1)->text(), "210");
        const auto places = test::ControlPlaces(&w);
        const QSize needs = w.sizeHint();
        const int height = w.note->height();
        EXPECT_GE(height,
                  w.note->fontMetrics().height() + (std::max(1, lines) - 1) * w.note->fontMetrics().lineSpacing());
        const auto nothingMoved = [&] {
            EXPECT_EQ(w.note->height(), height);
            EXPECT_EQ(w.sizeHint(), needs);
            const QStringList moved = test::MovedControls(places, test::ControlPlaces(&w), {});
            EXPECT_TRUE(moved.isEmpty()) << moved.join(u'\n').toStdString();
        };

        // The longest reason an input is given shows whole, on as many lines as it takes;
        // the line's hint stays the window's own.
        test::TypeOver(w, 3, QStringLiteral("12,5"));
        test::SettleLayouts();
        const QString comma = "Middle Ordinate: Not a number (type it without a comma: 12.5 or 1000)";
        EXPECT_EQ(w.note->text(), comma);
        EXPECT_TRUE(ShowsWholeMessage(w.note));
        EXPECT_EQ(OneLine(ShownMessageText(w.note)), comma);
        EXPECT_EQ(ShownMessageText(w.note).contains(u'\n'), width < 500);
        EXPECT_EQ(MessageLineHint(w.note), "Why no speed shows");
        nothingMoved();

        // A word in every input: more reasons than the line holds. It shows the one
        // typed last whole and first, says how many more there are and cuts none; the
        // hint has them all.
        for (int i : {1, 2, 4, 3}) test::TypeOver(w, i, i == 3 ? QStringLiteral("12,5") : QStringLiteral("abc"));
        test::SettleLayouts();
        const QString whole = "Radius: Not a number; Chord: Not a number; " + comma + "; Mu: Not a number";
        EXPECT_EQ(w.note->text(), whole);
        const QString shown = OneLine(ShownMessageText(w.note));
        EXPECT_FALSE(ShowsWholeMessage(w.note));
        EXPECT_TRUE(shown.startsWith(comma + "; ")) << shown.toStdString();
        EXPECT_TRUE(shown.endsWith(" more reasons") || shown.endsWith(" more reason")) << shown.toStdString();
        EXPECT_FALSE(shown.contains(Ellipsis)) << shown.toStdString();
        EXPECT_EQ(MessageLineHint(w.note), whole);
        nothingMoved();
        EXPECT_TRUE(test::LayoutOffences(&w, test::WorkArea()).isEmpty())
            << test::LayoutOffences(&w, test::WorkArea()).join(u'\n').toStdString();

        // The reasons gone, the line is empty and the result back.
        for (int i = 1; i <= 3; ++i) test::TypeOver(w, i, i == 1 ? QStringLiteral("300") : QString());
        test::TypeOver(w, 4, QStringLiteral(".7"));
        test::SettleLayouts();
        EXPECT_EQ(w.note->text(), "");
        EXPECT_EQ(w.Dataout(1)->text(), "210");
        nothingMoved();
    }
}

// The room is taken for the width the line is first shown at: a narrow line takes more
// lines for a long reason than a wide one, and a line keeps its room when its window is
// made wider or narrower afterwards (what the window laid out for its size stays where
// it was laid out), whatever it says meanwhile; a font anew takes it afresh. A line the
// window keeps for its own sayings keeps the lines it was given.
TEST_F(MessageLineTest, ALinesRoomIsTakenForTheWidthItIsFirstShownAt) {
    const auto shownAt = [](int width) {
        auto box = std::make_unique<QWidget>();
        auto* column = new QVBoxLayout(box.get());
        auto* line = new QLabel(box.get());
        line->setObjectName(QStringLiteral("line"));
        line->setWordWrap(true);
        column->addWidget(line);
        auto* own = new QLabel(box.get());
        own->setObjectName(QStringLiteral("own"));
        own->setWordWrap(true);
        KeepRoomForLines(own, 2);
        column->addWidget(own);
        KeepMessageLineRoom(line, MessageRoom::LongReason);
        KeepMessageLineRoom(own);
        box->resize(width, 300);
        box->show();
        test::SettleLayouts();
        return box;
    };
    const auto lineOf = [](const std::unique_ptr<QWidget>& box, const char* name) {
        return box->findChild<QLabel*>(QString::fromLatin1(name));
    };
    const auto wide = shownAt(900), narrow = shownAt(220);
    QLabel* line = lineOf(narrow, "line");
    const int height = line->height();
    EXPECT_GT(height, lineOf(wide, "line")->height());
    EXPECT_LE(height, line->fontMetrics().height() + (MessageLineMostLines - 1) * line->fontMetrics().lineSpacing() +
                          (line->height() - line->contentsRect().height()));
    EXPECT_EQ(lineOf(narrow, "own")->height(), lineOf(wide, "own")->height());

    line->setText(QStringLiteral("Speed (Initial): Not a number (type it without a comma: 12.5 or 1000)"));
    test::SettleLayouts();
    EXPECT_EQ(line->height(), height);
    EXPECT_TRUE(ShowsWholeMessage(line)) << ShownMessageText(line).toStdString();
    for (const int width : {900, 180}) {
        narrow->resize(width, 300);
        test::SettleLayouts();
        EXPECT_EQ(line->height(), height) << width;
    }
    // Never narrower than a few words.
    narrow->resize(40, 300);
    test::SettleLayouts();
    EXPECT_GE(line->width(), 20 * line->fontMetrics().averageCharWidth());
    // A larger font takes the room afresh.
    QFont larger = line->font();
    larger.setPointSizeF(larger.pointSizeF() * 2);
    line->setFont(larger);
    test::SettleLayouts();
    EXPECT_GT(line->height(), height);
}

// A line that does not wrap keeps the one line the window gave it: a reason too long for
// it, and alone, ends in an ellipsis, the whole in its hint.
TEST_F(MessageLineTest, ALineThatDoesNotWrapCutsAReasonTooLongForItWithAnEllipsis) {
    QWidget box;
    auto* column = new QVBoxLayout(&box);
    auto* line = new QLabel(&box);
    column->addWidget(line);
    KeepMessageLineRoom(line);
    box.resize(300, 100);
    box.show();
    test::SettleLayouts();
    const int height = line->height();
    const QString whole = "Unable to compute using the current Launch Angle with a Vertical Distance this large.";
    line->setText(whole);
    test::SettleLayouts();
    EXPECT_EQ(line->height(), height);
    EXPECT_FALSE(ShowsWholeMessage(line));
    EXPECT_TRUE(ShownMessageText(line).endsWith(Ellipsis)) << ShownMessageText(line).toStdString();
    EXPECT_FALSE(ShownMessageText(line).contains(u'\n'));
    EXPECT_EQ(MessageLineHint(line), whole);
}

// The form's own line, below a page, wraps a long reason at the window's width and keeps
// its room the same way.
TEST_F(MessageLineTest, TheFormsOwnLineHoldsALongReasonAtTheWindowsWidth) {
    class PagedWindow : public Form {
    public:
        Quantity a, b;
        PagedWindow() {
            GridBuilder in(Frame.add(1, new QGroupBox(QStringLiteral("Trip"), page())));
            (new QVBoxLayout(page()))->addWidget(Frame(1));
            bindings().addInput(in, {1, InputUnit::None, &a}, QStringLiteral("Initial Speed of the Leading Vehicle"));
            bindings().addInput(in, {2, InputUnit::None, &b}, QStringLiteral("Final Speed of the Following Vehicle"));
        }
    };
    PagedWindow w;
    w.load();
    test::ShowInWorkArea(&w);
    QLabel* line = w.bindings().noteLine();
    ASSERT_NE(line, nullptr);
    const int height = line->height();
    test::TypeIntoInput(w, 1, QStringLiteral("12,5"));
    test::TypeIntoInput(w, 2, QStringLiteral("abc"));
    test::SettleLayouts();
    const QString whole =
        "Initial Speed of the Leading Vehicle: Not a number (type it without a comma: 12.5 or 1000); "
        "Final Speed of the Following Vehicle: Not a number";
    ASSERT_EQ(line->text(), whole);
    EXPECT_EQ(line->height(), height);
    // Whole where the room holds it all, else the last typed first and the count.
    const QString shown = OneLine(ShownMessageText(line));
    EXPECT_TRUE(shown == whole || shown == "Final Speed of the Following Vehicle: Not a number; and 1 more reason")
        << shown.toStdString();
    EXPECT_EQ(line->width(), w.width());
}

}  // namespace
}  // namespace molvane
