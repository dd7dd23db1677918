// The page a window's panels lie on, and text sized from font metrics: a window smaller
// than its panels scrolls instead of squeezing its captions, the edit box stays over
// its input as the layout moves it, and labels placed by hand keep their text whole.

#include <QtGui/QFontInfo>
#include <QtGui/QFontMetrics>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStyle>
#include <map>
#include <string>
#include <utility>

#include "forms/column_flow.h"
#include "forms/form.h"
#include "forms/form_builder.h"
#include "forms/number_pad.h"
#include "forms/picture_box.h"
#include "forms/text_fit.h"
#include "forms/window_fit.h"
#include "support/key_typing.h"
#include "support/layout_check.h"
#include "support/molvane_test.h"

namespace molvane {
namespace {

using PageFit = test::MolvaneTest;

// Two panels side by side with long captions, like an analysis window.
class PagedWindow : public Form {
public:
    PagedWindow() {
        const auto [root, left, right] = TwoColumns(this);
        GridBuilder a(Frame.add(1, new QGroupBox(QStringLiteral("Time Distance - Acceleration"), this)));
        a.input(Label, 1, QStringLiteral("Acceleration (Initial Estimate)"), QStringLiteral("Factor"));
        a.input(Label, 2, QStringLiteral("Distance"), QStringLiteral("ft"));
        left->addWidget(Frame(1));
        GridBuilder b(Frame.add(2, new QGroupBox(QStringLiteral("Tables and Graphics"), this)));
        b.text(QStringLiteral("Speed (Initial):"));
        b.button(Command, 1, QStringLiteral("Iteration / Finite Difference Analysis Menu"));
        b.span(checkNP());
        b.span(frameNP());
        right->addWidget(Frame(2));
    }
    ControlArray<QPushButton> Command;
};

TEST_F(PageFit, AWindowSmallerThanItsPanelsScrollsAndSqueezesNothing) {
    PagedWindow w;
    w.load();
    test::SettleLayouts();
    // It opens at the size its panels ask for, and the edit box lies on the page.
    EXPECT_GE(w.width(), w.page()->minimumSizeHint().width());
    EXPECT_EQ(w.TextS->parentWidget(), w.page());
    EXPECT_TRUE(test::LayoutOffences(&w, QRect(0, 0, 4000, 4000)).isEmpty())
        << test::LayoutOffences(&w, QRect(0, 0, 4000, 4000)).join('\n').toStdString();

    // Far smaller, and with the pad shown, on a screen no larger (it cannot grow):
    // everything is still whole and can be scrolled to, the button too.
    w.resize(180, 120);
    w.checkNP()->setChecked(true);
    test::SettleLayouts();
    w.resize(180, 120);
    test::SettleLayouts();
    const QStringList offences = test::LayoutOffences(&w, w.frameGeometry());
    EXPECT_TRUE(offences.isEmpty()) << offences.join('\n').toStdString();
    EXPECT_GT(w.page()->width(), w.width());
}

TEST_F(PageFit, TheEditBoxFollowsItsInputWhenTheLayoutMovesOrWidensIt) {
    PagedWindow w;
    w.load();
    w.Label_Click(2);
    test::SettleLayouts();
    const auto over = [&w] {
        const ValueLabel* l = w.Label(2);
        const QRect box(w.TextS->mapToGlobal(QPoint(0, 0)), w.TextS->size());
        const QRect label(l->mapToGlobal(QPoint(0, 0)), l->size());
        return label.contains(box) && box.width() >= label.width() - 6;
    };
    ASSERT_TRUE(over());
    // The window grows (the columns move) and shrinks again.
    w.resize(w.width() + 300, w.height() + 200);
    test::SettleLayouts();
    EXPECT_TRUE(over());
    w.resize(w.width() - 300, w.height() - 200);
    test::SettleLayouts();
    EXPECT_TRUE(over());
    // A long value entered keeps its input's width, and the box lies over it still.
    const int width = w.Label(2)->width();
    w.enterInput(w.editLabelIndex(), QStringLiteral("47.72727272727"));
    test::SettleLayouts();
    EXPECT_TRUE(over());
    EXPECT_EQ(w.Label(2)->width(), width);
}

// A panel of inputs with a drawing beside it that shows on request, drawn for the size
// it gets, with a read-out at its foot (as a graph beside the data is). The window's
// resize handling puts the drawing away, as after the user's resizing.
class GrowingWindow : public Form {
public:
    // Asks for more room than its least.
    class Drawing final : public QWidget {
    public:
        using QWidget::QWidget;
        QSize sizeHint() const override { return {420, 380}; }
    };
    GrowingWindow() {
        auto* root = new QHBoxLayout(page());
        GridBuilder a(Frame.add(1, new QGroupBox(QStringLiteral("Data"), page())));
        a.input(Label, 1, QStringLiteral("Value"), QStringLiteral("ft"));
        root->addWidget(Frame(1), 0, Qt::AlignTop);
        picture = new Drawing(page());
        picture->setMinimumSize(260, 300);
        root->addWidget(picture, 1);
        picture->hide();
        readOut = new QLabel(QStringLiteral("10000 samples"), picture);
    }
    void showDrawing() {
        picture->show();
        settleLayout();
        draw();
    }
    QWidget* picture = nullptr;
    QLabel* readOut = nullptr;
    int resizes = 0, layOuts = 0;
    QSize drawnFor;

protected:
    void Form_Resize() override {
        ++resizes;
        picture->hide();
    }
    void layOutForSize() override {
        ++layOuts;
        if (picture->isVisibleTo(this)) draw();
    }

private:
    void draw() {
        drawnFor = picture->size();
        readOut->setGeometry(4, picture->height() - 20, 120, 16);
    }
};

// A window grown to show what appeared on its page keeps its view (its resize handling
// does not run) and is laid out for the size it grew to, once; the user's resizing
// runs both.
TEST_F(PageFit, AWindowGrownToItsPageIsLaidOutForItsNewSizeAndKeepsItsView) {
    GrowingWindow w;
    w.load();
    test::SettleLayouts();
    const QSize opened = w.size();
    const int resizes = w.resizes, layOuts = w.layOuts;
    w.showDrawing();
    const QSize drawnFirst = w.drawnFor;
    test::SettleLayouts();

    ASSERT_TRUE(w.size().width() > opened.width() && w.size().height() > opened.height())
        << "the window did not grow: " << w.width() << "x" << w.height();
    ASSERT_NE(w.picture->size(), drawnFirst) << "growing left the drawing its size";
    EXPECT_EQ(w.resizes, resizes);
    EXPECT_TRUE(w.picture->isVisible());
    EXPECT_EQ(w.layOuts, layOuts + 1);
    EXPECT_EQ(w.drawnFor, w.picture->size());
    EXPECT_EQ(w.readOut->y(), w.picture->height() - 20)  // at the foot of the drawing
        << "the read-out lies at " << w.readOut->y() << " on a drawing " << w.picture->height() << " px high";

    // The user's resizing puts the drawing away, then lays the window out.
    w.resize(w.size() + QSize(40, 30));
    EXPECT_EQ(w.resizes, resizes + 1);
    EXPECT_FALSE(w.picture->isVisible());
    EXPECT_EQ(w.layOuts, layOuts + 2);
}

// A page taller than any screen, which scrolls down but fits across, and grows taller
// still when a panel appears: the window, already as tall as the screen lets it be,
// keeps its width (a wider one would only spread its columns).
TEST_F(PageFit, AWindowThatCanGrowNoTallerKeepsItsWidthWhenItsPageGrowsDown) {
    Form w;
    const auto [root, left, right] = TwoColumns(&w);
    GridBuilder a(w.Frame.add(1, new QGroupBox(QStringLiteral("Data"), w.page())));
    for (int i = 1; i <= 60; ++i) a.input(w.Label, i, QStringLiteral("Value %1").arg(i), QStringLiteral("ft"));
    left->addWidget(w.Frame(1));
    GridBuilder b(w.Frame.add(2, new QGroupBox(QStringLiteral("Results"), w.page())));
    for (int i = 0; i < 20; ++i) b.text(QStringLiteral("Line %1").arg(i));
    left->addWidget(w.Frame(2));
    w.Frame(2)->hide();
    GridBuilder c(w.Frame.add(3, new QGroupBox(QStringLiteral("Surface"), w.page())));
    c.input(w.Label, 61, QStringLiteral("Grade"), QStringLiteral("%"));
    right->addWidget(w.Frame(3));
    w.load();
    test::SettleLayouts();
    // Held to the screen's height, as a document area holds its windows.
    const QRect room = w.screen()->availableGeometry();
    w.resize(w.width(), room.height() - (w.frameGeometry().height() - w.height()));
    test::SettleLayouts();
    const auto* scroll = w.findChild<QScrollArea*>(QStringLiteral("PageScroll"));
    ASSERT_NE(scroll, nullptr);
    ASSERT_TRUE(scroll->verticalScrollBar()->isVisible());
    ASSERT_GE(w.frameGeometry().height(), room.height() - 1);
    ASSERT_LT(w.frameGeometry().width(), room.width() - 60);
    const int width = w.width();
    const QPoint grade = w.Label(61)->mapTo(&w, QPoint(0, 0));
    w.Frame(2)->show();
    test::SettleLayouts();
    EXPECT_EQ(w.width(), width);
    EXPECT_EQ(w.Label(61)->mapTo(&w, QPoint(0, 0)), grade);
}

// The vertical bar of a window's page, and where its handle and the page stand: a
// window that scrolls shows the top of its page with the handle at the top of the bar.
struct PageView {
    const QScrollBar* bar = nullptr;
    const QWidget* page = nullptr;
    explicit PageView(const QWidget& w) {
        if (const auto* scroll = w.findChild<QScrollArea*>(QStringLiteral("PageScroll"))) {
            bar = scroll->verticalScrollBar();
            page = scroll->widget();
        }
    }
    // Empty where the bar shows, its handle and the view at the top; else what it shows.
    std::string offTheTop() const {
        if (!bar || !page) return "no page";
        if (!bar->isVisible() || bar->maximum() <= bar->minimum()) return "no scroll bar on show";
        if (bar->value() == bar->minimum() && bar->sliderPosition() == bar->minimum() && page->pos() == QPoint(0, 0))
            return {};
        return QStringLiteral("the bar at %1 (its handle at %2) of %3..%4, the page at %5,%6")
            .arg(bar->value())
            .arg(bar->sliderPosition())
            .arg(bar->minimum())
            .arg(bar->maximum())
            .arg(page->x())
            .arg(page->y())
            .toStdString();
    }
};

// A window taller than its document area, as many are on a laptop screen: it opens at
// the top of its page with the bar's handle at the top, and stays so when results
// appear below its inputs (the window grows to what the area has) and when the user
// makes it smaller and larger again.
TEST_F(PageFit, AWindowThatScrollsOpensWithItsViewAndItsScrollBarAtTheTop) {
    QMdiArea area;
    area.resize(900, 500);
    area.show();
    auto* w = new Form;
    const auto [root, left, right] = TwoColumns(w);
    GridBuilder a(w->Frame.add(1, new QGroupBox(QStringLiteral("Data"), w->page())));
    for (int i = 1; i <= 40; ++i) a.input(w->Label, i, QStringLiteral("Value %1").arg(i), QStringLiteral("ft"));
    left->addWidget(w->Frame(1));
    GridBuilder b(w->Frame.add(2, new QGroupBox(QStringLiteral("Results"), w->page())));
    for (int i = 0; i < 30; ++i) b.text(QStringLiteral("Result line %1").arg(i));
    right->addWidget(w->Frame(2));
    w->Frame(2)->hide();
    QMdiSubWindow* sub = area.addSubWindow(w);
    w->load();
    test::SettleLayouts();
    const PageView view(*w);
    EXPECT_EQ(view.offTheTop(), "") << "as opened";

    w->Frame(2)->show();
    test::SettleLayouts();
    EXPECT_EQ(view.offTheTop(), "") << "with results on show";

    const QSize opened = sub->size();
    sub->resize(opened - QSize(120, 150));
    test::SettleLayouts();
    EXPECT_EQ(view.offTheTop(), "") << "made smaller";
    sub->resize(opened);
    test::SettleLayouts();
    EXPECT_EQ(view.offTheTop(), "") << "made larger again";
}

// The number pad under the commands of the taller column: shown, the window grows down
// to show it, no wider than the commands; hidden, it has its size again, so no blank
// band stays where the pad stood. Made larger by the user while the pad shows, it keeps
// the size the user gave it.
TEST_F(PageFit, TheNumberPadHiddenGivesBackTheRoomItsShowingTook) {
    QMdiArea area;
    area.resize(760, 560);
    area.show();
    auto* w = new PagedWindow;
    QMdiSubWindow* sub = area.addSubWindow(w);
    w->load();
    test::SettleLayouts();
    const QSize opened = sub->size();
    const QPoint input = w->Label(1)->mapTo(w, QPoint(0, 0));

    w->checkNP()->setChecked(true);
    test::SettleLayouts();
    EXPECT_EQ(sub->width(), opened.width());
    EXPECT_GE(sub->height(), opened.height() + w->frameNP()->height());
    EXPECT_TRUE(test::IsReachable(w->frameNP()->CommandNP(0)));
    EXPECT_EQ(w->Label(1)->mapTo(w, QPoint(0, 0)), input);

    w->checkNP()->setChecked(false);
    test::SettleLayouts();
    EXPECT_EQ(sub->size(), opened);
    EXPECT_EQ(w->Label(1)->mapTo(w, QPoint(0, 0)), input);

    w->checkNP()->setChecked(true);
    test::SettleLayouts();
    const QSize resized = sub->size() + QSize(60, 80);
    sub->resize(resized);
    test::SettleLayouts();
    w->checkNP()->setChecked(false);
    test::SettleLayouts();
    EXPECT_EQ(sub->size(), resized);
}

// A page of wrapped text in a window the user made too short for it: the bar on show
// narrows the page, so the text wraps to more lines. When a panel appears and the
// window grows to show its page whole, the bars are decided again from the size it
// grew to: no bar is left on keeping the text narrow, and the window grows by no more
// than the page needs at its whole width.
TEST_F(PageFit, AWindowGrownToItsPageDropsTheBarsItHadAtItsSmallerSize) {
    Form w;
    auto* column = new QVBoxLayout(w.page());
    auto* note = new QLabel(QStringLiteral("The reading is taken along the skid marks from the first mark to the "
                                           "point of rest; where the marks break, the gap is left out and the parts "
                                           "are added up. ")
                                .repeated(4),
                            w.page());
    note->setWordWrap(true);
    note->setObjectName(QStringLiteral("Note"));
    column->addWidget(note);
    GridBuilder a(w.Frame.add(1, new QGroupBox(QStringLiteral("Data"), w.page())));
    a.input(w.Label, 1, QStringLiteral("Distance"), QStringLiteral("ft"));
    column->addWidget(w.Frame(1));
    GridBuilder b(w.Frame.add(2, new QGroupBox(QStringLiteral("Results"), w.page())));
    for (int i = 0; i < 4; ++i) b.text(QStringLiteral("Result line %1").arg(i));
    column->addWidget(w.Frame(2));
    w.Frame(2)->hide();
    w.load();
    test::SettleLayouts();
    const auto* scroll = w.findChild<QScrollArea*>(QStringLiteral("PageScroll"));
    ASSERT_NE(scroll, nullptr);
    const QScrollBar* bar = scroll->verticalScrollBar();

    w.resize(w.width(), w.height() / 2);
    test::SettleLayouts();
    ASSERT_TRUE(bar->isVisible());
    ASSERT_LT(w.page()->width(), w.width());

    w.Frame(2)->show();
    test::SettleLayouts();
    ASSERT_LT(w.frameGeometry().height(), w.screen()->availableGeometry().height()) << "the page cannot be shown whole";
    EXPECT_FALSE(bar->isVisible()) << "a bar left on: the page is " << w.page()->height() << " px on a view "
                                   << scroll->viewport()->height() << " px high";
    EXPECT_EQ(w.page()->width(), w.width());
    EXPECT_EQ(w.height(), w.sizeHint().height());
    EXPECT_EQ(note->height(), note->heightForWidth(note->width()));
}

// Three columns: inputs on the left (a tall panel below them comes and goes) and in
// the middle (one beside a button, whose row is taller), an input and results on the
// right where panels come and go and values widen, and a picture that wants every bit
// of room it is given.
class ColumnsWindow : public Form {
public:
    ColumnsWindow() {
        auto* root = new QHBoxLayout(page());
        auto* left = new QVBoxLayout;
        auto* middle = new QVBoxLayout;
        auto* right = new QVBoxLayout;
        for (QVBoxLayout* c : {left, middle, right}) root->addLayout(c);
        const auto lines = [this](int frame, const QString& title, int count) {
            GridBuilder t(Frame.add(frame, new QGroupBox(title, page())));
            for (int i = 0; i < count; ++i) t.text(QStringLiteral("Line %1").arg(i));
            return Frame(frame);
        };
        GridBuilder a(Frame.add(1, new QGroupBox(QStringLiteral("Vehicle Data"), page())));
        a.input(Label, 1, QStringLiteral("Weight"), QStringLiteral("lbs"));
        a.input(Label, 2, QStringLiteral("Stiffness A"), QStringLiteral("lb/in"));
        left->addWidget(Frame(1));
        left->addWidget(lines(5, QStringLiteral("DeltaV"), 20));
        Frame(5)->hide();
        auto* b = Frame.add(2, new QGroupBox(QStringLiteral("Measurements"), page()));
        auto* g = new QGridLayout(b);
        g->addWidget(new QPushButton(QStringLiteral("Vehicle 1"), b), 0, 0);
        g->addWidget(Label.add(3, new ValueLabel(b)), 0, 1);
        middle->addWidget(b);
        GridBuilder r(Frame.add(3, new QGroupBox(QStringLiteral("Output"), page())));
        r.input(Label, 4, QStringLiteral("Zoom"), QStringLiteral("ft"));
        result = r.output(Out, 1, QStringLiteral("Energy:"));
        right->addWidget(Frame(3));
        right->addWidget(lines(4, QStringLiteral("Central Collision"), 6));
        Frame(4)->hide();
        picture = new QWidget(page());
        picture->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        picture->setMinimumSize(40, 40);
        right->addWidget(picture);
        picture->hide();
    }
    ControlArray<QLabel> Out;
    QLabel* result = nullptr;
    QWidget* picture = nullptr;
};

TEST_F(PageFit, ColumnsKeepTheirInputsInPlaceWhatEverTheOthersShow) {
    ColumnsWindow w;
    w.load();
    test::SettleLayouts();
    // The input beside the button is one line tall, as the edit box laid over it.
    EXPECT_EQ(w.Label(3)->height(), w.Label(3)->sizeHint().height());
    EXPECT_EQ(w.Label(3)->objectName(), QStringLiteral("Label3"));
    const std::map<QString, QRect> before = test::InputPlaces(&w);
    ASSERT_EQ(before.size(), 4u);
    const auto expectNoneMoved = [&](const char* step) {
        const QStringList moved = test::MovedInputs(before, test::InputPlaces(&w));
        EXPECT_TRUE(moved.isEmpty()) << step << ": " << moved.join('\n').toStdString();
    };

    // Panels and results come and go in one column, at the window's own size and
    // larger, as maximised: no input of another column moves.
    for (const QSize grow : {QSize(0, 0), QSize(400, 300)}) {
        w.resize(w.size() + grow);
        test::SettleLayouts();
        w.Frame(5)->show();
        test::SettleLayouts();
        expectNoneMoved("a tall panel below the inputs on the left");
        w.Frame(5)->hide();
        w.result->setText(QStringLiteral("123456789.1234 ft*lbf, a result far wider than its panel was"));
        w.Frame(4)->show();
        test::SettleLayouts();
        expectNoneMoved("a wide result and a panel on the right");
        w.result->setText(QStringLiteral("1"));
        w.Frame(4)->hide();
        test::SettleLayouts();
        expectNoneMoved("both gone again");
    }

    // The room the panels leave goes to a picture on show, all of it.
    w.picture->show();
    test::SettleLayouts();
    EXPECT_GT(w.picture->height(), 200);
    EXPECT_GE(w.picture->geometry().right(), w.page()->width() - 40);
    expectNoneMoved("a picture on the right");
}

// Two columns of panels, each with an input and lines of text: on the left A, a tall
// panel F that shows on request under it, B and C; on the right D and E, taller than B
// and C. Its columns flow into the room a wider window has, B and C always together.
class FlowingWindow : public Form {
public:
    FlowingWindow() {
        const auto [root, left, right] = TwoColumns(this);
        const auto panel = [this](int n, int lines) {
            GridBuilder g(Frame.add(n, new QGroupBox(QStringLiteral("Panel %1").arg(n), page())));
            g.input(Label, n, QStringLiteral("Input %1").arg(n), QStringLiteral("ft"));
            for (int i = 0; i < lines; ++i) g.text(QStringLiteral("Line %1").arg(i));
            return Frame(n);
        };
        for (auto [n, lines] : {std::pair{A, 2}, {F, 30}, {B, 3}, {C, 3}}) left->addWidget(panel(n, lines));
        for (int n : {D, E}) right->addWidget(panel(n, 8));
        Frame(F)->hide();
        flowPanelsIntoRoom({{Frame(A)}, {Frame(F)}, {Frame(B), Frame(C)}, {Frame(D)}, {Frame(E)}});
    }
    static constexpr int A = 1, F = 2, B = 3, C = 4, D = 5, E = 6;
    // Loaded at its own size, which it gives.
    QSize loadAtOwnSize() {
        load();
        test::SettleLayouts();
        return size();
    }
    // Three times as wide as its own size `own` and lower: wider than its columns need
    // and too low for them.
    void widen(const QSize& own) {
        resize(3 * own.width(), own.height() * 2 / 3);
        test::SettleLayouts();
    }
    QRect place(int n) const { return QRect(Frame(n)->mapTo(this, QPoint()), Frame(n)->size()); }
    bool under(int upper, int lower) const {
        return place(upper).left() == place(lower).left() && place(lower).top() > place(upper).bottom();
    }
    bool rightOf(int first, int next) const { return place(next).left() > place(first).right(); }
};

// Wider than its columns and too low for them, the window spreads its panels, in their
// order and keeping a group together, into the columns that make its page lowest; they
// share its width and need no scrolling. Narrower than they need, every panel stands
// in its own column again.
TEST_F(PageFit, AWiderWindowFlowsItsPanelsIntoItsWidthAndBackWhenNarrower) {
    using W = FlowingWindow;
    W w;
    const QSize own = w.loadAtOwnSize();
    const auto* scroll = w.findChild<QScrollArea*>(QStringLiteral("PageScroll"));
    ASSERT_NE(scroll, nullptr);
    const auto designed = [&] { return w.under(W::A, W::B) && w.under(W::B, W::C) && w.under(W::D, W::E); };
    ASSERT_TRUE(designed());

    w.widen(own);
    EXPECT_TRUE(w.rightOf(W::A, W::B) && w.under(W::B, W::C) && w.rightOf(W::C, W::D) && w.rightOf(W::D, W::E));
    EXPECT_FALSE(scroll->verticalScrollBar()->isVisible());
    EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());
    // The columns take the window's width between them, none left over on the right but
    // the room of a scroll bar down the page, which results may bring.
    const int bar = scroll->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroll);
    EXPECT_GE(w.place(W::E).right(),
              scroll->viewport()->width() - w.page()->layout()->contentsMargins().right() - bar - 4);
    EXPECT_LE(w.place(W::E).right(), scroll->viewport()->width() - bar);

    w.resize(own.width() + 20, own.height() * 2 / 3);
    test::SettleLayouts();
    EXPECT_TRUE(designed());
}

// A window that grows by itself to show a panel keeps its columns as they stand, so no
// input moves while the user works; the user's next resizing lays them out afresh.
TEST_F(PageFit, AFlowedWindowGrownToShowAPanelKeepsItsColumns) {
    using W = FlowingWindow;
    W w;
    w.widen(w.loadAtOwnSize());
    ASSERT_TRUE(w.rightOf(W::D, W::E));
    const int lowered = w.height();
    const std::map<QString, QRect> before = test::InputPlaces(&w);

    w.Frame(W::F)->show();
    test::SettleLayouts();
    ASSERT_GT(w.height(), lowered) << "the window did not grow to show the panel";
    const QStringList moved = test::MovedInputs(before, test::InputPlaces(&w));
    EXPECT_TRUE(moved.isEmpty()) << moved.join('\n').toStdString();
    EXPECT_TRUE(w.under(W::A, W::F));

    // The tall panel's column sets the page's height: D and E stand in one column below it.
    w.resize(w.size() + QSize(0, 1));
    test::SettleLayouts();
    EXPECT_TRUE(w.under(W::D, W::E));
}

// Opened in a document area lower than its page and wide enough for more columns (a
// 1920x1080 screen), the window opens wider, its panels flowed so that none lies below
// the fold; in an area with no room across it opens at its own width and scrolls.
TEST_F(PageFit, AWindowTallerThanItsAreaOpensWideWhereItsPanelsFlowLower) {
    using W = FlowingWindow;
    W alone;
    const QSize own = alone.loadAtOwnSize();
    for (const bool roomAcross : {true, false}) {
        QMdiArea area;
        area.resize(roomAcross ? 4 * own.width() : own.width() + 40, own.height() * 3 / 4);
        area.show();
        auto* w = new W;
        QMdiSubWindow* sub = area.addSubWindow(w);
        sub->resize(w->sizeHint());
        w->load();
        if (roomAcross) {
            // A growth the opening left queued (the page's layout changed while it
            // loaded) reads the window's size hint before anything else is laid out:
            // it is the flowed page's, so the window stays as low as it opened.
            const QSize opened = sub->size();
            FitIntoDocumentArea(w);
            EXPECT_EQ(sub->size(), opened) << "grew back to its own columns' height";
        }
        test::SettleLayouts();
        const auto* scroll = w->findChild<QScrollArea*>(QStringLiteral("PageScroll"));
        ASSERT_NE(scroll, nullptr);
        if (roomAcross) {
            EXPECT_TRUE(w->rightOf(W::A, W::B) && w->rightOf(W::C, W::D)) << "the panels did not flow";
            EXPECT_FALSE(scroll->verticalScrollBar()->isVisible());
            EXPECT_LE(sub->geometry().right(), area.viewport()->width());
            EXPECT_LT(sub->width(), area.viewport()->width()) << "wider than its flowed panels need";
        } else {
            EXPECT_TRUE(w->under(W::A, W::B) && w->under(W::D, W::E));
            EXPECT_TRUE(scroll->verticalScrollBar()->isVisible());
        }
    }
}

// A picture of a fixed size, larger than its size hint, beside panels that flow: at
// every width the window is given (with room for a scroll bar down), the flowed columns
// hold it at its own size, and the page never stands wider than the window.
TEST_F(PageFit, APictureOfFixedSizeFlowsAtThatSize) {
    class PictureWindow : public Form {
    public:
        PictureWindow() {
            const auto [root, left, right] = TwoColumns(this);
            for (int n = 1; n <= 3; ++n) {
                GridBuilder g(Frame.add(n, new QGroupBox(QStringLiteral("Panel %1").arg(n), page())));
                g.input(Label, n, QStringLiteral("Input %1").arg(n), QStringLiteral("ft"));
                for (int i = 0; i < 6; ++i) g.text(QStringLiteral("Line %1").arg(i));
                (n < 3 ? left : right)->addWidget(Frame(n));
            }
            auto* picture = new PictureBox(page());
            picture->setFixedSize(400, 150);
            right->addWidget(picture);
            flowPanelsIntoRoom();
        }
    };
    PictureWindow w;
    w.load();
    test::SettleLayouts();
    const QSize own = w.size();
    const auto* scroll = w.findChild<QScrollArea*>(QStringLiteral("PageScroll"));
    ASSERT_NE(scroll, nullptr);
    for (int width = own.width() + 40; width <= 3 * own.width(); width += 20) {
        w.resize(width, own.height() / 2);
        test::SettleLayouts();
        EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible()) << width;
    }
}

// A window that lays out all its panels in its first column leaves its second empty:
// a panel that flows into it stands at its own height, not stretched to the page's.
TEST_F(PageFit, APanelFlowedIntoAnEmptyColumnKeepsItsHeight) {
    class OneColumnWindow : public Form {
    public:
        OneColumnWindow() {
            const auto [root, left, right] = TwoColumns(this);
            for (int n = 1; n <= 3; ++n) {
                GridBuilder g(Frame.add(n, new QGroupBox(QStringLiteral("Panel %1").arg(n), page())));
                g.input(Label, n, QStringLiteral("Input %1").arg(n), QStringLiteral("ft"));
                for (int i = 0; i < (n == 1 ? 12 : 2); ++i) g.text(QStringLiteral("Line %1").arg(i));
                left->addWidget(Frame(n));
            }
            left->addStretch(1);
            (void)right;
            flowPanelsIntoRoom();
        }
    };
    OneColumnWindow w;
    w.load();
    test::SettleLayouts();
    const QSize own = w.size();
    const int height = w.Frame(2)->height();
    w.resize(3 * own.width(), own.height() / 2);
    test::SettleLayouts();
    ASSERT_GT(w.Frame(2)->x(), w.Frame(1)->x()) << "the panels did not flow";
    EXPECT_EQ(w.Frame(2)->height(), height);
}

// Two columns of panels with the views a window's commands bring: a menu wider than
// the column it shows in, and a table that stands in the panels' place; and a tall
// results panel that typing a value brings. Held to its document area (maximised), the
// window can grow no wider for any of them.
class ViewsWindow : public Form {
public:
    ViewsWindow() {
        const auto [root, left, right] = TwoColumns(this);
        const auto panel = [this](int n, int lines, const QString& line) {
            GridBuilder g(Frame.add(n, new QGroupBox(QStringLiteral("Panel %1").arg(n), page())));
            if (n <= 4) g.input(Label, n, QStringLiteral("Input %1").arg(n), QStringLiteral("ft"));
            for (int i = 0; i < lines; ++i) g.text(line.arg(i));
            return Frame(n);
        };
        for (auto [n, lines] : {std::pair{A, 3}, {B, 4}, {Results, 40}})
            left->addWidget(panel(n, lines, QStringLiteral("Line %1")));
        for (auto [n, lines] : {std::pair{C, 3}, {D, 5}}) right->addWidget(panel(n, lines, QStringLiteral("Line %1")));
        right->addWidget(
            panel(Menu, 6, QStringLiteral("Iteration and uncertainty choice %1, a menu line that is wide")));
        right->addWidget(panel(Table, 12, QStringLiteral("Row %1")));
        Frame(Table)->setMinimumWidth(700);
        for (int n : {Results, Menu, Table}) Frame(n)->hide();
        flowPanelsIntoRoom();
    }
    static constexpr int A = 1, B = 2, C = 3, D = 4, Results = 5, Menu = 6, Table = 7;
    // The window's commands: the menu shown beside the panels, the table in their place,
    // the panels back.
    void showMenu() { Frame(Menu)->show(); }
    void showTable() {
        for (int n : {A, B, C, D, Results, Menu}) Frame(n)->hide();
        Frame(Table)->show();
    }
    void showPanels() {
        Frame(Table)->hide();
        for (int n : {A, B, C, D}) Frame(n)->show();
    }
    int left(int n) const { return Frame(n)->mapTo(this, QPoint()).x(); }

protected:
    void inputChanged(int index, const QString& text) override {
        if (index == A) Frame(Results)->setVisible(!text.isEmpty());
    }
};

// `w` loaded and maximised in `area`, shown at `size` and laid out: the scroll area of
// its page (null where it has none).
const QScrollArea* MaximisedPage(QMdiArea& area, Form* w, QSize size) {
    area.resize(size);
    area.show();
    QMdiSubWindow* sub = area.addSubWindow(w);
    w->load();
    sub->showMaximized();
    test::SettleLayouts();
    return w->findChild<QScrollArea*>(QStringLiteral("PageScroll"));
}

// Its panels flowed across the window, what comes on show never leaves the flowed page
// wider than the window: results that typing brings make the page scroll down, and the
// bar that then shows takes room the columns left for it, so nothing moves; a menu too
// wide for its column and a table in the panels' place flow afresh once they are in,
// and the panels, back, flow again.
TEST_F(PageFit, AFlowedPageStandsNoWiderThanItsWindowWhateverComesOnShow) {
    QMdiArea area;
    auto* w = new ViewsWindow;
    const QScrollArea* scroll = MaximisedPage(area, w, {1000, 360});
    ASSERT_NE(scroll, nullptr);
    using W = ViewsWindow;
    ASSERT_TRUE(w->page()->property(FlowedColumns).toBool()) << "the panels did not flow";
    ASSERT_GT(w->left(W::B), w->left(W::A));
    const auto fits = [&](const char* step) {
        EXPECT_LE(w->page()->width(), scroll->viewport()->width()) << step;
        EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible()) << step;
    };

    const std::map<QString, QRect> before = test::InputPlaces(w);
    test::TypeIntoInput(*w, W::A, QStringLiteral("12"));
    test::SettleLayouts();
    ASSERT_TRUE(w->Frame(W::Results)->isVisible());
    ASSERT_TRUE(scroll->verticalScrollBar()->isVisible()) << "the results did not make the page scroll down";
    fits("with the results typing brought");
    const QStringList moved = test::MovedInputs(before, test::InputPlaces(w));
    EXPECT_TRUE(moved.isEmpty()) << moved.join('\n').toStdString();

    w->showMenu();
    test::SettleLayouts();
    fits("with the menu");
    EXPECT_LE(w->Frame(W::Menu)->geometry().right(), scroll->viewport()->width());

    w->showTable();
    test::SettleLayouts();
    fits("with the table in the panels' place");

    w->showPanels();
    test::SettleLayouts();
    fits("with the panels back");
    EXPECT_TRUE(w->page()->property(FlowedColumns).toBool()) << "the panels back stand in their own columns";
    EXPECT_GT(w->left(W::C), w->left(W::A));
}

// The number pad in a panel of commands narrower than the pad, beside panels of
// inputs, and below the commands a results panel wider than both that typing brings.
class PadInCommandsWindow : public Form {
public:
    PadInCommandsWindow() {
        const auto [root, left, right] = TwoColumns(this);
        for (int n = 1; n <= 3; ++n) {
            GridBuilder g(Frame.add(n, new QGroupBox(QStringLiteral("Panel %1").arg(n), page())));
            g.input(Label, n, QStringLiteral("Input %1").arg(n), QStringLiteral("ft"));
            for (int i = 0; i < 8; ++i) g.text(QStringLiteral("Line %1").arg(i));
            left->addWidget(Frame(n));
        }
        GridBuilder cmd(Frame.add(Commands, new QGroupBox(QStringLiteral("Go"), page())));
        cmd.button(Command, 1, QStringLiteral("Go"));
        cmd.span(checkNP());
        cmd.span(frameNP());
        right->addWidget(Frame(Commands));
        GridBuilder results(Frame.add(Results, new QGroupBox(page())));
        results.span(new QLabel(QStringLiteral("A result with a caption far wider than the commands:")));
        right->addWidget(Frame(Results));
        Frame(Results)->hide();
        flowPanelsIntoRoom();
        keepFlowedWidthOf({Frame(Results)});
    }
    static constexpr int Commands = 4, Results = 5;
    ControlArray<QPushButton> Command;

protected:
    void inputChanged(int index, const QString& text) override {
        if (index == 1) Frame(Results)->setVisible(!text.isEmpty());
    }
};

// Held to its document area (maximised) and narrowed step by step, so the flowed
// columns have less and less room to spare across: at each width the pad opening in
// the panel of commands and the results that typing brings leave the page within its
// window and move no input, since the columns flowed for the width they take.
TEST_F(PageFit, ThePadAndResultsThatComeWidenNoFlowedPage) {
    QMdiArea area;
    auto* w = new PadInCommandsWindow;
    const QScrollArea* scroll = MaximisedPage(area, w, {1600, 240});
    ASSERT_NE(scroll, nullptr);
    using W = PadInCommandsWindow;
    ASSERT_LT(w->Frame(W::Commands)->sizeHint().width(), w->frameNP()->sizeHint().width())
        << "the commands alone are as wide as the pad";
    bool flowed = false;
    for (int width = 1600; width >= 400; width -= 8) {
        area.resize(width, 240);
        test::SettleLayouts();
        if (!w->page()->property(FlowedColumns).toBool()) continue;
        flowed = true;
        const std::map<QString, QRect> before = test::InputPlaces(w);
        const auto fits = [&](const char* step) {
            EXPECT_LE(w->page()->width(), scroll->viewport()->width()) << width << ", " << step;
            const QStringList moved = test::MovedInputs(before, test::InputPlaces(w));
            EXPECT_TRUE(moved.isEmpty()) << width << ", " << step << ": " << moved.join('\n').toStdString();
        };
        w->checkNP()->setChecked(true);
        test::SettleLayouts();
        fits("the pad open");
        w->checkNP()->setChecked(false);
        test::TypeIntoInput(*w, 1, QStringLiteral("1"));
        test::SettleLayouts();
        ASSERT_TRUE(w->Frame(W::Results)->isVisible());
        fits("the results on show");
        test::TypeOver(*w, 1, QString());
        test::SettleLayouts();
    }
    EXPECT_TRUE(flowed) << "the panels never flowed";
}

TEST_F(PageFit, AValueLabelIsAsWideAsATypicalNumberEmptyOrFilled) {
    ValueLabel l;
    const int typical = QFontMetrics(l.font()).horizontalAdvance(QStringLiteral("-888.888"));
    EXPECT_GE(l.minimumSizeHint().width(), typical);
    l.setCaption(QStringLiteral("123456789.123456"));
    EXPECT_GE(l.minimumSizeHint().width(), QFontMetrics(l.font()).horizontalAdvance(l.caption()));
}

TEST(FontToFit, LargestSizeWhereEveryTextFitsElseTheSmallest) {
    QFont base = QApplication::font();
    const QString text = QStringLiteral("Deceleration      Time:");
    base.setPixelSize(11);
    const int at11 = QFontMetrics(base).horizontalAdvance(text);
    // Room for the text at 11 px: 11 px (never above the size asked for).
    QFont f = FontToFit(base, 11, {{text, QSize(at11, 40)}});
    EXPECT_EQ(f.pixelSize(), 11);
    // Less room: a smaller size whose text fits, and the next size up does not.
    f = FontToFit(base, 11, {{text, QSize(at11 * 2 / 3, 40)}});
    EXPECT_LT(f.pixelSize(), 11);
    EXPECT_LE(QFontMetrics(f).horizontalAdvance(text), at11 * 2 / 3);
    QFont larger = f;
    larger.setPixelSize(f.pixelSize() + 1);
    EXPECT_GT(QFontMetrics(larger).horizontalAdvance(text), at11 * 2 / 3);
    // A line must fit the height as well; no room at all gives the smallest size.
    EXPECT_LT(FontToFit(base, 11, {{QStringLiteral("x"), QSize(100, 8)}}).pixelSize(), 11);
    EXPECT_EQ(FontToFit(base, 11, {{text, QSize(1, 1)}}, 6).pixelSize(), 6);
}

TEST_F(PageFit, LabelsPlacedByHandKeepTheirTextWholeAndApart) {
    QWidget surface;
    surface.resize(400, 100);
    const auto place = [&surface](const QString& text, QRect at) {
        auto* l = new QLabel(text, &surface);
        l->setGeometry(at);
        return l;
    };
    QLabel* title = place(QStringLiteral("TD - Acceleration"), QRect(5, 5, 40, 17));         // too narrow
    QLabel* next = place(QStringLiteral("S1:  0 f/s"), QRect(30, 5, 60, 17));                // over it
    QLabel* last = place(QStringLiteral("Time:  10.6477 seconds"), QRect(380, 5, 100, 17));  // past the edge
    QLabel* below = place(QStringLiteral("Dist:  638.8642 ft"), QRect(5, 40, 200, 17));      // fits: untouched
    surface.show();
    FitPlacedLabels(&surface);
    const QStringList offences = test::LayoutOffences(&surface, QRect(0, 0, 4000, 4000));
    EXPECT_TRUE(offences.isEmpty()) << offences.join('\n').toStdString();
    EXPECT_EQ(title->pos(), QPoint(5, 5));
    EXPECT_GT(next->x(), title->geometry().right());
    EXPECT_LE(last->geometry().right(), 399);
    EXPECT_EQ(below->geometry(), QRect(5, 40, 200, 17));
}

TEST_F(PageFit, ALineTooLongForItsSurfaceTakesASmallerFont) {
    QWidget surface;
    surface.resize(220, 60);
    std::vector<QLabel*> line;
    int left = 0;
    for (const char* text : {"TD - Deceleration", "S1:  47.7272  f/s", "Time:  2  seconds"}) {
        auto* l = new QLabel(QString::fromLatin1(text), &surface);
        // As the graphs style their caption rows: the font named in the style sheet.
        l->setStyleSheet(QStringLiteral("color: #102030; font: bold 8pt 'Tahoma'"));
        l->setGeometry(left, 2, 70, 17);
        left += 72;
        line.push_back(l);
    }
    surface.show();
    const int before = QFontInfo(line[0]->font()).pixelSize();
    FitPlacedLabels(&surface);
    const QStringList offences = test::LayoutOffences(&surface, QRect(0, 0, 4000, 4000));
    EXPECT_TRUE(offences.isEmpty()) << offences.join('\n').toStdString();
    EXPECT_LT(QFontInfo(line[0]->font()).pixelSize(), before);
    // Drawn again in the same room, it keeps one font size (the style sheet does not
    // pile up sizes).
    FitPlacedLabels(&surface);
    EXPECT_EQ(line[0]->styleSheet().count(QStringLiteral("font-size")), 1);
}

}  // namespace
}  // namespace molvane
