#include "vault/ped_vault/ped_vault_window.h"

#include <QtCore/QDir>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

#include "core/current_settings.h"
#include "core/prompter.h"
#include "forms/compare_bars.h"
#include "forms/key_codes.h"
#include "forms/label_grid.h"
#include "forms/table_panel.h"
#include "forms/table_workflow.h"
#include "support/control_places.h"
#include "support/key_typing.h"
#include "support/layout_check.h"
#include "support/molvane_test.h"
#include "support/open_window.h"
#include "support/settings_presets.h"

namespace molvane::p2d {
namespace {

using namespace vault;

// The lightness of the darkest pixel a label draws (0: black).
int DarkestDrawn(QWidget* w) {
    const QImage image = w->grab().toImage();
    int darkest = 255;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) darkest = std::min(darkest, QColor(image.pixel(x, y)).lightness());
    return darkest;
}

class PedVaultWindowTest : public test::MolvaneTest {
protected:
    // A correction typed below 1 (or cleared), saved and opened, in the units in force.
    void correctionHeldToOne();
    void SetUp() override {
        MolvaneTest::SetUp();
        currentSettings() = test::UnitSettings(QStringLiteral("f/s"));
    }
    std::unique_ptr<frmPedVault2> openWithCase() {
        auto w = test::OpenWindow<frmPedVault2>(1300, 740);
        const std::pair<int, const char*> typed[] = {{F, ".7"}, {Dt, "50"}, {Pcg, "3"}, {Prt, "1.5"}};
        test::TypeIntoInput(*w, typed);
        return w;
    }
    static QString primary(const frmPedVault2& w, int a) { return w.Dataout(2 * a - 1)->text(); }
    static double speed(const frmPedVault2& w, int a) { return w.Result.speeds[size_t(a)].or0(); }
};

TEST_F(PedVaultWindowTest, TypedCaseShowsTheAuthorsWorkedSpeeds) {
    auto w = openWithCase();
    const std::pair<int, double> worked[] = {{Barzelay, 40.8735}, {Appel, 50.2519},  {FallAndSlide, 38.7333},
                                             {Higgins, 24.4854},  {Sturtz, 50.5433}, {Stcherbatcheff, 43.0776}};
    for (const auto& [a, v] : worked) EXPECT_NEAR(speed(*w, a), v, 5e-5) << a;
    // Shown cut, never rounded: 50.25189... reads 50.2518.
    EXPECT_EQ(primary(*w, Barzelay), " 40.8735  f/s");
    EXPECT_EQ(primary(*w, Appel), " 50.2518  f/s");
    EXPECT_EQ(w->Label7(2 * Barzelay - 1)->text(), " 40.8735  f/s");
    EXPECT_EQ(w->LabelF(Barzelay)->text(), "V = ((Sqr(58 + 24 * 50)) - 7.6) * 22 / 15");
    // Clark has no windshield angle yet: no speed, no mark, no bar.
    EXPECT_EQ(primary(*w, Clark), "N/A");
    EXPECT_NE(w->Result.slowest, Clark);
    EXPECT_EQ(w->compare[1]->part(Clark - 10), 0.0f);
    EXPECT_TRUE(w->Dataout(2 * w->Result.fastest - 1)->font().bold());
    EXPECT_TRUE(w->Command(frmPedVault2::RangeMonteCarlo)->isVisibleTo(w.get()));
    // Every bar stands against the fastest author, on both pages.
    const int fastest = w->Result.fastest;
    CompareBars* page = fastest <= 10 ? w->compare[0] : w->compare[1];
    EXPECT_EQ(page->part(fastest <= 10 ? fastest : fastest - 10), 1.0f);
    EXPECT_EQ(w->graphics->part(fastest), 1.0f);

    test::TypeIntoInput(*w, Range, QStringLiteral("10"));
    test::TypeIntoInput(*w, Aws, QStringLiteral("30"));
    EXPECT_NEAR(speed(*w, Clark), 19.2825, 5e-5);
    EXPECT_EQ(w->LabelF(Clark)->text(), "V = Sqr((10 * 32.2) / (2 * Sin(30) * Cos(30)))");

    // Variants by their buttons.
    w->Option5(WoodNewWrapHigh)->click();
    EXPECT_NEAR(speed(*w, Wood), 48.7432, 5e-5);
    EXPECT_EQ(w->Labeln(Wood)->text(), "Wood [NWH]");
    EXPECT_EQ(w->DetailsShown, Wood);  // the variant's author shows its panel
    w->Option5(CollinsInput)->click();
    EXPECT_NEAR(speed(*w, Collins), 38.7488, 5e-5);
    w->Option5(RichForwardProjection)->click();
    EXPECT_NEAR(speed(*w, Rich), 38.7333, 5e-5);
    EXPECT_EQ(w->DetailsShown, Rich);
    EXPECT_TRUE(w->Label4(11)->text().startsWith("Ds: Slide Distance:  16.7198"));
    w->Option5(AppelChild)->click();
    EXPECT_EQ(w->Labeln(Appel)->text(), "Appel [C]");
    w->Option5(AppelWrap)->click();
    EXPECT_EQ(w->Labeln(Appel)->text(), "Appel [FP/W]");

    // An input emptied: no speeds and nothing to hand over.
    test::TypeIntoInput(*w, Pcg, QStringLiteral(" "));
    EXPECT_TRUE(w->Case.input(Pcg).blank());
    EXPECT_EQ(primary(*w, Barzelay), "");
    EXPECT_FALSE(w->Frame(2)->isEnabled());
    EXPECT_FALSE(w->Command(frmPedVault2::RangeMonteCarlo)->isVisibleTo(w.get()));
}

// A throw, a centre of mass or a friction of no size is no case: no author's speed,
// the reason at the input. An author whose formula reads an input not given (Searle
// without the pedestrian's friction) has no speed: "N/A", never a 0 marked slowest.
TEST_F(PedVaultWindowTest, ImpossibleInputsGiveNoSpeedsAndAZeroSpeedIsNone) {
    auto w = openWithCase();
    EXPECT_EQ(primary(*w, Searle), "N/A");
    EXPECT_NE(w->Result.slowest, Searle);
    EXPECT_FALSE(w->Dataout(2 * Searle - 1)->font().bold());
    for (const auto& [input, typed] : {std::pair{Dt, "-80"}, {Pcg, "-3"}, {F, "-.7"}, {Pw, "-150"}}) {
        SCOPED_TRACE(typed);
        test::TypeOver(*w, input, QString::fromLatin1(typed));
        for (int a : {Barzelay, Nuti, Sturtz, Casteel}) EXPECT_EQ(primary(*w, a), "") << a;
        EXPECT_TRUE(w->bindings().inputNote(input).startsWith(QStringLiteral("Must ")))
            << w->bindings().inputNote(input).toStdString();
        w = openWithCase();
    }
}

// A formula that gives a speed below 0 for the case is shown with its sign and compared
// like any other: Sturtz's box line, (Dt - Pcg) / 0.779, for a throw of 2 ft from a
// centre of mass 3 ft high. Its bar stays empty.
TEST_F(PedVaultWindowTest, ASpeedBelowZeroIsShownWithItsSign) {
    auto w = openWithCase();
    w->Option5(SturtzBoxAdults)->click();
    test::TypeOver(*w, Dt, QStringLiteral("2"));
    EXPECT_EQ(primary(*w, Sturtz), "-1.2836  f/s");
    EXPECT_EQ(w->Label7(2 * Sturtz - 1)->text(), "-1.2836  f/s");
    EXPECT_EQ(w->Result.slowest, Sturtz);
    EXPECT_TRUE(w->Dataout(2 * Sturtz - 1)->font().bold());
    EXPECT_EQ(w->compare[0]->part(Sturtz), 0.0f);
    EXPECT_EQ(w->bindings().inputNote(Dt), "");
}

// The window opened at the size of its contents: the speeds shown and emptied again
// move no input, exclusion box or button.
TEST_F(PedVaultWindowTest, ResultsThatComeAndGoMoveNothing) {
    auto w = test::OpenWindow<frmPedVault2>(300, 300);
    test::SettleLayouts();
    const auto empty = test::ControlPlaces(*w);
    test::TypeIntoInput(*w, {{F, ".7"}, {Dt, "50"}, {Pcg, "3"}, {A, "15"}});
    test::SettleLayouts();
    ASSERT_FALSE(primary(*w, Barzelay).isEmpty());
    const auto solved = test::ControlPlaces(*w);
    test::TypeOver(*w, Dt, QString());
    test::SettleLayouts();
    ASSERT_TRUE(primary(*w, Barzelay).isEmpty());
    const auto now = test::ControlPlaces(*w);
    EXPECT_EQ(test::MovedControls(solved, now).join(u' ').toStdString(), "") << "moved once the speeds went";
    EXPECT_EQ(test::MovedControls(empty, now).join(u' ').toStdString(), "");
}

TEST_F(PedVaultWindowTest, DetailsPanelOpensClosesAndFollowsTheCase) {
    auto w = openWithCase();
    w->Labeln_Click(Galli);
    ASSERT_TRUE(w->Frame4->isVisibleTo(w.get()));
    EXPECT_EQ(w->Frame4->title(), "Galli [W]");
    EXPECT_TRUE(w->Label4(12)->text().endsWith("B = 4 * PRT + CP"));
    EXPECT_TRUE(w->Label4(7)->text().startsWith("CFH: f (Pedestrian/Hood)  .3"));
    w->Option5(GalliHood035)->click();
    EXPECT_TRUE(w->Label4(7)->text().startsWith("CFH: f (Pedestrian/Hood)  .35"));
    // A new value re-fills the open panel; a second click closes it.
    w->Labeln_Click(Barzelay);
    test::TypeIntoInput(*w, Dt, QStringLiteral("60"));
    EXPECT_EQ(w->Label4(3)->text(), "Dt:  Throw Distance:  60");
    w->Labeln_Click(Barzelay);
    EXPECT_FALSE(w->Frame4->isVisibleTo(w.get()));
    EXPECT_EQ(w->DetailsAuthor, 0);

    // Braking evidence: the wizard marks Barzelay dark red, Limpert and Pultar no longer.
    EXPECT_TRUE(w->Result.breaksCriteria[Limpert]);
    w->Check3->setChecked(true);
    EXPECT_EQ(w->Check3->text(), "Pre-Impact Braking");
    EXPECT_TRUE(w->Result.breaksCriteria[Barzelay]);
    EXPECT_FALSE(w->Result.breaksCriteria[Limpert]);
    EXPECT_EQ(w->Dataout(1)->palette().color(QPalette::WindowText), QColor(192, 0, 0));
    // The wizard off: no marks after the next computation.
    w->Option6(2)->click();
    EXPECT_FALSE(w->Result.breaksCriteria[Barzelay]);
    EXPECT_EQ(w->Dataout(1)->palette().color(QPalette::WindowText), QColor(Qt::black));
    // ...and Rich's panel picks Rich's variant by the launch angle (0: forward projection).
    w->Labeln_Click(Rich);
    EXPECT_EQ(w->Case.variant[Rich], RichForwardProjection);
    EXPECT_TRUE(w->Option5(RichForwardProjection)->isChecked());
    EXPECT_EQ(w->Label4(10)->text(), "Forward Projection requires Zero (0) degree Launch Angle");
}

TEST_F(PedVaultWindowTest, ExclusionsAndTheRangeHandOver) {
    auto w = openWithCase();
    test::TypeIntoInput(*w, Range, QStringLiteral("10"));
    test::TypeIntoInput(*w, Aws, QStringLiteral("30"));
    test::TypeIntoInput(*w, {{A, "10"},
                             {Dlat, "2"},
                             {Phi, "90"},
                             {Pv, "5"},
                             {Pch, "3"},
                             {Pw, "150"},
                             {Vw, "3000"},
                             {AMu, ".66"},
                             {Vle, "2.5"},
                             {Dc, "5"}});
    QTest::mouseClick(w->Check2(Iptm), Qt::LeftButton, {}, QPoint(6, w->Check2(Iptm)->height() / 2));
    w->Check2(Rich)->setChecked(true);
    ASSERT_TRUE(w->Case.excluded[Iptm]);
    // An author left out is greyed on every panel, its 0 as well, never drawn in the
    // black of a result; its name loses its colour too.
    EXPECT_EQ(primary(*w, Iptm), " 0  f/s");
    for (QWidget* c :
         std::initializer_list<QWidget*>{w->Dataout(2 * Iptm - 1), w->Dataout(2 * Iptm), w->Label7(2 * Iptm - 1),
                                         w->Label7(2 * Iptm), w->Labeln(Iptm), w->Label5(Iptm), w->Option2(Iptm)}) {
        EXPECT_FALSE(c->isEnabled());
        EXPECT_EQ(c->palette().color(QPalette::Disabled, c->foregroundRole()),
                  QApplication::palette(c).color(QPalette::Disabled, c->foregroundRole()))
            << c->objectName().toStdString();
    }
    // As drawn (the text's edges blended into the background): grey, and a result black.
    EXPECT_NEAR(DarkestDrawn(w->Dataout(2 * Iptm - 1)),
                QApplication::palette().color(QPalette::Disabled, QPalette::WindowText).lightness(), 8);
    EXPECT_LT(DarkestDrawn(w->Dataout(2 * Barzelay - 1)), 40);
    w->Command_Click(frmPedVault2::RangeMonteCarlo);
    const QByteArray file = readFile(QStringLiteral("PED.rmc"));
    const QList<QByteArray> lines = file.split('\n');
    ASSERT_GE(lines.size(), 4);
    EXPECT_EQ(lines[1].trimmed(), "Ped Vault Speed");
    EXPECT_EQ(lines[3].trimmed(), "18");
    EXPECT_EQ(lines[4].trimmed(), "40.8735");  // Barzelay; IPTM left out
    EXPECT_EQ(file.count('\n'), 4 + 18);

    // "Clear Check Boxes" admits every author again, in one recomputation.
    w->Option3_Click();
    EXPECT_FALSE(w->Case.excluded[Iptm]);
    EXPECT_TRUE(w->Labeln(Iptm)->isEnabled());
    EXPECT_NE(primary(*w, Iptm), " 0  f/s");
}

TEST_F(PedVaultWindowTest, KeysWalkTheEighteenInputs) {
    auto w = test::OpenWindow<frmPedVault2>(1300, 740);
    EXPECT_EQ(w->editLabelIndex(), F);
    w->Form_KeyDown(key::Up, 0);
    EXPECT_EQ(w->editLabelIndex(), Aws);
    w->Form_KeyDown(key::Enter, 0);
    EXPECT_EQ(w->editLabelIndex(), F);
    for (int next = Dt; next <= Aws; ++next) {
        w->Form_KeyDown(key::Down, 0);
        EXPECT_EQ(w->editLabelIndex(), next);
    }
    // Metric lengths: 10 m is kept in feet and shown again as typed.
    currentSettings().set(opt::Imperial, 0);
    currentSettings().set(opt::Metric);
    test::TypeIntoInput(*w, Dt, QStringLiteral("10"));
    EXPECT_NEAR(w->Case.input(Dt).or0(), 10 / 0.3048, 1e-12);
    w->refresh();
    EXPECT_EQ(w->Label(Dt)->caption(), "10");
}

// A correction typed below 1, or cleared, is 1: every author's result uses 1. One typed
// below 1 stands as typed and says it is held to 1, through Tab and the window's own
// Save; a cleared one shows 1 once the keys move on. A fresh window opens the saved
// case with 1. While it is typed it shows the keys, so "1.2" typed into a box cleared
// key by key is 1.2.
TEST_F(PedVaultWindowTest, ACorrectionBelowOneIsHeldToOneAndSaysSo) {
    for (const char* units : {"f/s", "metric"}) {
        SCOPED_TRACE(units);
        currentSettings() = test::UnitSettings(QString::fromLatin1(units));
        correctionHeldToOne();
    }
}

void PedVaultWindowTest::correctionHeldToOne() {
    auto reference = openWithCase();
    test::TypeIntoInput(*reference, A, QStringLiteral("30"));
    test::TypeOver(*reference, Cf2mu, QStringLiteral("1"));
    const auto speedsOf = [](const frmPedVault2& w) {
        std::vector<double> v;
        for (int a = 1; a <= AuthorCount; ++a) v.push_back(w.Result.speeds[size_t(a)].or0());
        return v;
    };
    const QString held = QStringLiteral("Correction (Cf2mu): Held to its limit, 1 used");
    for (const char* typed : {"0", "-3", ".9", "-100", ""}) {
        SCOPED_TRACE(typed);
        const bool cleared = !*typed;
        auto w = openWithCase();
        test::TypeIntoInput(*w, A, QStringLiteral("30"));
        test::TypeOver(*w, Cf2mu, QStringLiteral("1.5"));
        test::TypeOver(*w, Cf2mu, QString::fromLatin1(typed));
        EXPECT_EQ(w->Case.input(Cf2mu), Quantity(1.0));
        EXPECT_EQ(speedsOf(*w), speedsOf(*reference));
        EXPECT_EQ(w->bindings().noteLineText(), cleared ? QString() : held);
        test::PressKey(w->TextS, Qt::Key_Tab);
        EXPECT_EQ(w->editLabelIndex(), Dlat);
        EXPECT_EQ(w->Label(Cf2mu)->caption(), cleared ? QStringLiteral("1") : QString::fromLatin1(typed));
        EXPECT_EQ(w->bindings().noteLineText(), cleared ? QString() : held);
        EXPECT_EQ(speedsOf(*w), speedsOf(*reference));
        chooser->answers.push_back(path(QStringLiteral("held.p2d")));
        w->Command_Click(frmPedVault2::Save);
        auto back = test::OpenWindow<frmPedVault2>(1300, 740);
        chooser->answers.push_back(path(QStringLiteral("held.p2d")));
        back->Command_Click(frmPedVault2::Open);
        EXPECT_EQ(back->Label(Cf2mu)->caption(), "1");
        EXPECT_EQ(back->bindings().noteLineText(), "");
        EXPECT_EQ(speedsOf(*back), speedsOf(*reference));
    }
    // Cleared with Backspace and typed again, key by key.
    auto w = openWithCase();
    test::TypeIntoInput(*w, Cf2mu, QStringLiteral("0"));
    test::TypeKeys(w->TextS, QStringLiteral("\b1.2"));
    EXPECT_EQ(w->Label(Cf2mu)->caption(), "1.2");
    EXPECT_EQ(w->Case.input(Cf2mu), Quantity(1.2));
    test::PressKey(w->TextS, Qt::Key_Return);
    EXPECT_EQ(w->Label(Cf2mu)->caption(), "1.2");
    // Shown again, and read from a file that holds 0.
    test::TypeOver(*w, Cf2mu, QStringLiteral("0"));
    w->refresh();
    EXPECT_EQ(w->Label(Cf2mu)->caption(), "1");
    w->Case.input(Cf2mu) = 0.0;
    ASSERT_TRUE(w->saveCase(QStringLiteral("zero.p2d")));
    auto back = test::OpenWindow<frmPedVault2>(1300, 740);
    ASSERT_TRUE(back->loadCase(QStringLiteral("zero.p2d")));
    back->refresh();
    EXPECT_EQ(back->Label(Cf2mu)->caption(), "1");
    EXPECT_EQ(back->Case.input(Cf2mu), Quantity(1.0));
}

TEST_F(PedVaultWindowTest, TablesTabulateTheChosenAuthor) {
    auto w = openWithCase();
    test::TypeIntoInput(*w, AMu, QStringLiteral(".66"));
    w->Command_Click(frmPedVault2::TablesMenu);
    w->Option2(Searle)->click();
    // Typing a table cell recomputes the main view; the tables keep Searle.
    test::TypeIntoInput(*w, MenuCell(VariableDt, 0), QStringLiteral("40"));
    test::TypeIntoInput(*w, MenuCell(VariableDt, 1), QStringLiteral("60"));
    test::TypeIntoInput(*w, MenuCell(VariableDt, 2), QStringLiteral("10"));
    w->Option1(VariableDt)->click();
    w->Command_Click(frmPedVault2::Iteration);
    ASSERT_TRUE(w->Frame(6)->isVisibleTo(w.get()));
    EXPECT_EQ(w->Frame(6)->title(), "Throw Dist (ft) - Searle");
    EXPECT_EQ(w->table->cell(1, 1), "40.0000");
    EXPECT_EQ(w->table->cell(1, 0), ".6600");  // Searle's friction in the friction column
    EXPECT_EQ(w->table->cell(1, 2), "N/A");
    EXPECT_EQ(w->table->cell(3, 1), "60.0000");

    // AutoFill: the launch angle by degrees.
    w->table->returnButton()->click();
    test::TypeIntoInput(*w, A, QStringLiteral("30"));
    test::TypeIntoInput(*w, RangePercent, QStringLiteral("10"));
    test::TypeIntoInput(*w, IntervalPercent, QStringLiteral("2"));
    w->Command_Click(frmPedVault2::AutoFill);
    EXPECT_EQ(w->Label(MenuCell(VariableA, 0))->caption(), "20");
    EXPECT_EQ(w->Label(MenuCell(VariableA, 1))->caption(), "40");
    EXPECT_EQ(w->Label(MenuCell(VariableA, 2))->caption(), "2");
    EXPECT_EQ(w->Label(MenuCell(VariableDt, 1))->caption(), "55");

    // The uncertainty of the chosen author; its Auto~Cycler skips the authors left out.
    w->Command_Click(frmPedVault2::FdAnalysis);
    ASSERT_TRUE(w->Frame(6)->isVisibleTo(w.get()));
    EXPECT_EQ(w->Frame(6)->title(), "Finite Difference Analysis - Searle");
    EXPECT_TRUE(w->table->cell(11, 2).endsWith("(f/s)^2"));
    w->table->returnButton()->click();
    w->Check2(Sturtz)->setChecked(true);
    w->Command_Click(frmPedVault2::FdAnalysis);
    w->table->autoCyclerButton()->click();
    EXPECT_EQ(w->TableAuthor, Casteel);
}

TEST_F(PedVaultWindowTest, CaseFileRoundTripAndRefusal) {
    currentSettings().set(opt::Imperial, 0);
    currentSettings().set(opt::Metric);
    auto w = openWithCase();
    test::TypeIntoInput(*w, Dt, QStringLiteral("10"));
    ASSERT_TRUE(w->saveCase(QStringLiteral("case.p2d")));
    auto back = test::OpenWindow<frmPedVault2>(1300, 740);
    ASSERT_TRUE(back->loadCase(QStringLiteral("case.p2d")));
    back->refresh();
    EXPECT_EQ(back->Case.input(Dt), w->Case.input(Dt));
    EXPECT_EQ(back->Label(Dt)->caption(), "10");
    EXPECT_EQ(back->Label(RangePercent)->caption(), "5");
    EXPECT_EQ(primary(*back, Barzelay), primary(*w, Barzelay));

    writeFile(QStringLiteral("other.p2d"), "not a case\r\n");
    prompter->answers.push_back(answer::Ok);
    EXPECT_FALSE(back->loadCase(QStringLiteral("other.p2d")));
    EXPECT_EQ(back->Case.input(F).or0(), 0.7);

    back->Command_Click(frmPedVault2::Clear);
    EXPECT_TRUE(back->Case.input(F).blank());
    EXPECT_EQ(back->Label(F)->caption(), "");
    EXPECT_FALSE(back->Command(frmPedVault2::RangeMonteCarlo)->isVisibleTo(back.get()));
}

TEST_F(PedVaultWindowTest, ViewsAndEveryAuthorLeftOut) {
    auto w = openWithCase();
    w->Command_Click(frmPedVault2::Compare);
    EXPECT_TRUE(w->Frame(0)->isVisibleTo(w.get()));
    EXPECT_FALSE(w->Frame(1)->isVisibleTo(w.get()));
    w->Command_Click(frmPedVault2::NextCompare);
    EXPECT_TRUE(w->Frame(7)->isVisibleTo(w.get()));
    EXPECT_FALSE(w->Frame(0)->isVisibleTo(w.get()));
    w->Command_Click(frmPedVault2::PreviousCompare);
    EXPECT_TRUE(w->Frame(0)->isVisibleTo(w.get()));
    w->Command_Click(frmPedVault2::ReturnFromCompare);
    EXPECT_TRUE(w->Frame(1)->isVisibleTo(w.get()));
    EXPECT_FALSE(w->Frame(0)->isVisibleTo(w.get()));
    w->Command_Click(frmPedVault2::Graphics);
    EXPECT_TRUE(w->Frame(4)->isVisibleTo(w.get()));
    w->Command_Click(frmPedVault2::Graphics);
    EXPECT_FALSE(w->Frame(4)->isVisibleTo(w.get()));

    // Every author left out: every speed 0, nothing marked, nothing handed over, and
    // the uncertainty's Auto~Cycler finds no author after one round.
    for (int a = 1; a <= AuthorCount; ++a) w->Check2(a)->setChecked(true);
    EXPECT_EQ(w->Result.fastest, 0);
    EXPECT_EQ(primary(*w, Barzelay), " 0  f/s");
    EXPECT_FALSE(w->Dataout(1)->font().bold());
    w->Command_Click(frmPedVault2::RangeMonteCarlo);
    EXPECT_EQ(readFile(QStringLiteral("PED.rmc")).split('\n').value(3).trimmed(), "0");
    const int before = w->TableAuthor;
    w->Command_Click(frmPedVault2::TablesMenu);
    w->tables->fdShown = true;
    w->tables->autoCycler();
    EXPECT_EQ(w->TableAuthor, before);
}

}  // namespace
}  // namespace molvane::p2d
