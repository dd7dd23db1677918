#include "roadway/aashto/sight_triangle_window.h"

#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QRadioButton>
#include <memory>
#include <utility>
#include <vector>

#include "core/current_settings.h"
#include "core/drawing_recorder.h"
#include "core/graphics_palette.h"
#include "core/handover.h"
#include "core/helper_programs.h"
#include "core/input_rules.h"
#include "core/module_registry.h"
#include "core/program_services.h"
#include "core/prompter.h"
#include "core/save_result.h"
#include "core/settings.h"
#include "forms/picture_box.h"
#include "roadway/aashto/sight_triangle_drawing.h"
#include "support/key_typing.h"
#include "support/molvane_test.h"
#include "support/open_window.h"

namespace molvane::ast {
namespace {

class SightTriangleWindowTest : public test::MolvaneTest {
protected:
    void SetUp() override {
        MolvaneTest::SetUp();
        Settings s = Settings::imperialDefaults();
        s.set(opt::SpeedFps, 0);
        s.set(opt::SpeedMph);
        s.set(opt::Speed2Mph, 0);
        s.set(opt::Speed2Fps);
        s.Gravity = GravityFor(s);
        currentSettings() = s;
    }
    static std::unique_ptr<frmAASHTO> open() { return test::OpenWindow<frmAASHTO>(); }
    // Types the worked crossing with real keys, input by input.
    static void typeExample(frmAASHTO& w) {
        const char* typed[] = {"60", "30", ".7", "5", "2.5", "65", "10", "15"};
        for (int k = TrainSpeed; k <= StopLine; ++k) test::TypeIntoInput(w, k, QString::fromLatin1(typed[k - 1]));
    }
};

TEST_F(SightTriangleWindowTest, TypedCrossingShowsDistancesAndFormulae) {
    auto w = open();
    EXPECT_EQ(w->caption().left(5), "AASHT");
    typeExample(*w);
    EXPECT_EQ(w->Data(13)->text(), " 505.8917  ft");
    EXPECT_EQ(w->Data(14)->text(), " 177.9458  ft");
    EXPECT_EQ(w->Data(1)->text(), " 60  M/H");
    EXPECT_EQ(w->Data(2)->text(), " 88  f/s");
    EXPECT_EQ(w->Data(5)->text(), " .7");
    EXPECT_EQ(w->LabelF1(2)->text(), "RVVX = 44^2/(2*.7*32.2)");
    EXPECT_EQ(w->LabelF2(2)->text(), "RDT = 88/44 * (44*2.5+(RVVX+2*15+65+5))");
    EXPECT_EQ(w->LabelF3(2)->text(), "RDH = 44*2.5+RVVX+15+10");
    EXPECT_EQ(w->LabelF1(3)->text(), " 505.8917  ft  = 88/44 * (44*2.5+(42.9458+2*15+65+5))");
    EXPECT_EQ(w->LabelF2(3)->text(), " 177.9458  ft  = 44*2.5+42.9458+15+10");

    // A factor of 0 empties the results and the lines with numbers; the next factor
    // brings them back.
    test::TypeOver(*w, DragFactor, QStringLiteral("0"));
    EXPECT_EQ(w->Data(13)->text(), "");
    EXPECT_EQ(w->LabelF1(2)->text(), "");
    EXPECT_EQ(w->LabelF1(3)->text(), "");
    test::TypeOver(*w, VehicleLength, QStringLiteral("70"));  // still nothing to show
    EXPECT_EQ(w->Data(13)->text(), "");
    test::TypeOver(*w, DragFactor, QStringLiteral(".7"));
    EXPECT_EQ(w->Data(14)->text(), " 177.9458  ft");
    test::TypeOver(*w, VehicleSpeed, QString());  // a blank speed as well
    EXPECT_EQ(w->Data(14)->text(), "");
    EXPECT_EQ(w->LabelF3(2)->text(), "");

    // "Clear" empties inputs, outputs and every formula line, and they stay empty.
    w->Command_Click(0);
    for (int k = TrainSpeed; k <= StopLine; ++k) EXPECT_EQ(w->Label(k)->caption(), "") << k;
    EXPECT_EQ(w->Data(1)->text(), "");
    EXPECT_EQ(w->LabelF1(1)->text(), "");
    test::TypeOver(*w, TrainSpeed, QStringLiteral("60"));
    EXPECT_EQ(w->LabelF1(1)->text(), "");
}

// Every input is a size: "-1" in any of them, or a value so large that its result
// cannot be held, shows no distance and no formula with numbers, and the input says
// why; the crossing comes back.
TEST_F(SightTriangleWindowTest, ImpossibleInputShowsNoDistancesAndSaysWhy) {
    auto w = open();
    std::vector<std::pair<int, QString>> cases;
    for (int k = TrainSpeed; k <= StopLine; ++k) cases.emplace_back(k, QStringLiteral("-1"));
    cases.emplace_back(StopLine, QStringLiteral("1e300"));
    // So large that a distance overflows on its way.
    for (int k : {VehicleSpeed, StopLine}) cases.emplace_back(k, QStringLiteral("1e308"));
    for (const auto& [input, text] : cases) {
        typeExample(*w);
        test::TypeOver(*w, input, text);
        for (int i = 1; i <= 14; ++i) EXPECT_EQ(w->Data(i)->text(), "") << input << " " << i;
        for (int line : {NumberLine, ResultLine}) EXPECT_EQ(w->LabelF1(line)->text(), "") << input;
        EXPECT_EQ(w->Label(input)->toolTip(), text == "-1" ? rule::MustNotBeBelowZero() : Bindings::NoPossibleResult())
            << input << " " << text.toStdString();
    }
    typeExample(*w);
    EXPECT_EQ(w->Data(13)->text(), " 505.8917  ft");
    // The input that holds the value gives the reason, whichever input is edited next.
    test::TypeOver(*w, TrainSpeed, QStringLiteral("1e308"));
    w->Label_Click(DragFactor);
    w->recompute();
    EXPECT_EQ(w->Label(TrainSpeed)->toolTip(), Bindings::NoPossibleResult());
    EXPECT_TRUE(w->bindings().inputNote(DragFactor).isEmpty());
}

TEST_F(SightTriangleWindowTest, KeysWalkAllEightInputsExceptOverTheFullDiagram) {
    auto w = open();
    w->Label_Click(StopLine);
    w->Form_KeyDown(13, 0);
    EXPECT_EQ(w->editLabelIndex(), TrainSpeed);
    w->Form_KeyDown(38, 0);
    EXPECT_EQ(w->editLabelIndex(), StopLine);

    // Graphics: the small diagram; Esc: the full-window one; Esc again: none.
    w->Command_Click(1);
    EXPECT_EQ(w->GraphicsMode, 1);
    EXPECT_TRUE(w->Picture1(0)->isVisible());
    w->Form_KeyPress(27);
    EXPECT_EQ(w->GraphicsMode, 2);
    EXPECT_TRUE(w->Picture1(1)->isVisible());
    EXPECT_FALSE(w->Frame(1)->isVisible());
    const int before = w->editLabelIndex();
    w->Form_KeyDown(13, 0);
    EXPECT_EQ(w->editLabelIndex(), before);  // Enter does not walk under the diagram
    w->Picture1_MouseDown(1, 4, 10, 10);     // the middle button closes it
    EXPECT_EQ(w->GraphicsMode, 0);
    EXPECT_FALSE(w->Picture1(1)->isVisible());
    EXPECT_TRUE(w->Frame(1)->isVisible());
    EXPECT_EQ(w->editLabelIndex(), TrainSpeed);
    // "Formulae*" and a refresh close the diagram too.
    w->Command_Click(1);
    w->Command_Click(5);
    EXPECT_EQ(w->GraphicsMode, 0);
    EXPECT_FALSE(w->Picture1(0)->isVisible());
}

TEST_F(SightTriangleWindowTest, DiagramDrawsTheSecondTrackBeyond24Feet) {
    const auto greyFills = [this](double w) {
        DrawingRecorder rec(5268, 4815);
        DrawSightTriangle(rec, w, graphicsPalette().QbColorTable, graphicsPalette().GraphPalette);
        int n = 0;
        for (const Primitive& p : rec.Of(Primitive::Shape::Box))
            if (p.filledBox && p.colour == graphicsPalette().QbColorTable[8]) ++n;
        return n;
    };
    EXPECT_EQ(greyFills(5), 1);
    EXPECT_EQ(greyFills(24), 1);
    EXPECT_EQ(greyFills(25), 2);

    // In the window: drawn on the small picture, a left drag marks, a right click redraws.
    auto w = open();
    test::TypeIntoInput(*w, RailDistance, QStringLiteral("25"));
    w->Command_Click(1);
    PictureBox* pic = w->Picture1(0);
    EXPECT_TRUE(pic->AutoRedraw());
    w->Picture1_MouseDown(0, 1, 100, 100);
    w->Form_KeyPress(32);  // Space redraws
    EXPECT_TRUE(pic->AutoRedraw());
}

TEST_F(SightTriangleWindowTest, CaseFilesRoundTripAndRefuseWhatIsNotACase) {
    auto w = open();
    typeExample(*w);
    test::TypeOver(*w, VehicleSpeed, QString());
    ASSERT_TRUE(w->saveCase(path("crossing.ast")));
    const QByteArray saved = readFile("crossing.ast");
    EXPECT_TRUE(saved.startsWith(" 2000 \r\n 88           -99.9999       .7 "));
    EXPECT_FALSE(saved.endsWith('\n'));

    auto other = open();
    ASSERT_TRUE(other->loadCase(path("crossing.ast")));
    other->refresh();
    EXPECT_EQ(other->Label(TrainSpeed)->caption(), "60");
    EXPECT_EQ(other->Label(VehicleSpeed)->caption(), "");
    ASSERT_TRUE(other->saveCase(path("again.ast")));
    EXPECT_EQ(readFile("again.ast"), saved);

    // A file that is not a case is refused with its name; a missing one changes nothing.
    writeFile("notes.ast", "hello");
    prompter->answers.push_back(answer::Ok);
    EXPECT_FALSE(other->loadCase(path("notes.ast")));
    ASSERT_FALSE(prompter->shown.empty());
    EXPECT_TRUE(prompter->shown.back().text.contains("notes.ast"));
    EXPECT_FALSE(other->loadCase(path("missing.ast")));
    EXPECT_EQ(other->Label(TrainSpeed)->caption(), "60");
    EXPECT_EQ(other->Case.factor.or0(), 0.7);
}

TEST_F(SightTriangleWindowTest, PickedUpFactorIsEnteredIntoInputThreeOnce) {
    const std::shared_ptr<int> factorWindows = test::RegisterFactorWindowStandIn(programServices());
    auto w = open();
    typeExample(*w);
    w->activate();
    w->Option4->setChecked(true);
    EXPECT_EQ(*factorWindows, 1);
    EXPECT_EQ(w->editLabelIndex(), DragFactor);
    ASSERT_TRUE(TransferAdf(0.5).ok);
    AdfFormClosed();
    w->refresh();
    EXPECT_EQ(w->Label(DragFactor)->caption(), ".5");
    EXPECT_EQ(w->Data(5)->text(), " .5");
    EXPECT_FALSE(w->Option4->isChecked());
    test::TypeOver(*w, DragFactor, QStringLiteral(".6"));
    w->refresh();  // a second refresh enters nothing more
    EXPECT_EQ(w->Label(DragFactor)->caption(), ".6");
    delete currentModules()->defaultWindow(QStringLiteral("ADF"));
}

// Every command puts the articles away, but an Open or a Save answered with Cancel, or
// an Open given what it refuses, leaves them on show; a case read or written puts them
// away as every other command does.
TEST_F(SightTriangleWindowTest, TheArticlesStayWhileAFileChooserIsCancelledOrRefused) {
    auto w = test::OpenWindow<frmAASHTO>(1000, 700);
    typeExample(*w);
    ASSERT_TRUE(w->saveCase(path("crossing.ast")));
    writeFile("empty.ast", {});
    const auto articlesShown = [&] { return w->Frame(0)->isVisibleTo(w.get()); };
    const struct {
        int command;
        const char* answer;
        bool refused, shown;
    } tries[] = {{OpenCommand, "", false, true},
                 {SaveCommand, "", false, true},
                 {OpenCommand, "empty.ast", true, true},
                 {OpenCommand, "crossing.ast", false, false},
                 {SaveCommand, "again.ast", false, false}};
    for (const auto& t : tries) {
        SCOPED_TRACE(std::to_string(t.command) + " " + t.answer);
        w->Command_Click(DocumentsCommand);
        ASSERT_TRUE(articlesShown());
        chooser->answers.push_back(*t.answer ? path(QString::fromLatin1(t.answer)) : QString());
        if (t.refused) prompter->answers.push_back(answer::Ok);
        w->Command_Click(t.command);
        EXPECT_EQ(articlesShown(), t.shown);
        EXPECT_EQ(w->Label(TrainSpeed)->caption(), "60");
    }
}

// An article opens below the maker's site whether its address ends in a slash or not.
TEST_F(SightTriangleWindowTest, ArticlesAndHelpGoThroughTheLaunchers) {
    for (const char* site : {"https://host.example/molvane/", "https://host.example/molvane"}) {
        helperPrograms().MakerSiteUrl = QString::fromLatin1(site);
        launcher->urls.clear();
        auto w = open();
        w->Command_Click(6);
        EXPECT_TRUE(w->Frame(0)->isVisible() || !w->isVisible());
        w->Command1_Click(1);
        ASSERT_EQ(launcher->urls.size(), 1u);
        EXPECT_EQ(launcher->urls.back(), "https://host.example/molvane/articles/iptm-special-problems-2002.html")
            << site;
        EXPECT_FALSE(w->Frame(0)->isVisible());
    }
    EXPECT_EQ(frmAASHTO::moduleInfo().helpPdf, "moast.pdf");
}

}  // namespace
}  // namespace molvane::ast
