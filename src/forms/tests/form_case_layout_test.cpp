// An Open, or AutoLoad, of a file its window's layout does not read wholly as its case:
// the file is refused, saying why, before anything on show changes (no reset, no
// re-display, no caption); a layout whose first value is data keeps its own files,
// whatever value stands first, unless another layout reads the file wholly as its case.

#include <QtCore/QFileInfo>

#include "core/case_file.h"
#include "core/case_opening.h"
#include "core/handover_flags.h"
#include "core/prompter.h"
#include "core/quantity.h"
#include "forms/bindings.h"
#include "forms/form.h"
#include "forms/form_builder.h"
#include "support/case_layouts.h"
#include "support/key_typing.h"
#include "support/molvane_test.h"

namespace molvane {
namespace {

// Three numbers, the first the marker: the layout of the window below. A layout of
// another window writes 2415 and five numbers.
[[maybe_unused]] const bool Declared =
    DeclareCaseLayout(QStringLiteral("tly"), {{}, test::NumbersRead(3)}) &&
    DeclareCaseLayout(QStringLiteral("tld"), {{AnyFirstValue}, test::NumbersRead(3)}) &&
    DeclareCaseLayout(QStringLiteral("tlo"), {{{2415, 2415}}, test::NumbersRead(5)}) &&
    DeclareCaseLayout(QStringLiteral("tlm"), {{{2403, 2403}}, test::NumbersRead(3)}) &&
    DeclareCaseLayout(QStringLiteral("tls"), {{}, test::NumbersRead(5, ShorterFiles::Taken)}) &&
    DeclareCaseLayout(QStringLiteral("tle"), {{{2411, 2411}, AnyFirstValue}, test::NumbersRead(3)});

// A window with two inputs shown again at every re-display in the configured decimals,
// so a load that reset and re-displayed the case would show "1.5000" for a typed 1.5.
class LayoutWindow : public Form {
public:
    Quantity speed, factor;
    int resets = 0;
    explicit LayoutWindow(const QString& ext) {
        GridBuilder top(this);
        top.input(Label, 1, QStringLiteral("Speed"), QStringLiteral("f/s"));
        top.input(Label, 2, QStringLiteral("Factor"), QString());
        bindings().addInputFields({InputField(1, InputUnit::None, &speed), InputField(2, InputUnit::None, &factor)});
        CaseExt = ext;
        CaseDialogTitle = QStringLiteral("Layout Test File");
    }

protected:
    void Form_Resize() override { bindings().showInputsInUnits(); }
    void resetCase() override {
        ++resets;
        speed.clear();
        factor.clear();
    }
    void readCase(CaseReader& r) override {
        double marker = 0;
        r.read(marker);
        r.readBlankable(speed);
        r.readBlankable(factor);
    }
    void writeCase(CaseWriter& w) override { w.numberLine(2000).number(speed).zone().number(factor).endLine(); }
};

class FormCaseLayoutTest : public test::MolvaneTest {
protected:
    // A window of layout `ext` with 1.5 and 16 typed, and what it shows.
    std::unique_ptr<LayoutWindow> typed(const QString& ext) {
        auto w = std::make_unique<LayoutWindow>(ext);
        w->load();
        test::TypeOver(*w, {{1, "1.5"}, {2, "16"}});
        return w;
    }
    // Opens `bytes` as `name` through the window's Open; the message said, if any.
    QString open(LayoutWindow& w, const QString& name, const QByteArray& bytes) {
        writeFile(name, bytes);
        prompter->shown.clear();
        prompter->answers = {answer::Ok};
        chooser->answers = {path(name)};
        w.openCaseCommand();
        prompter->answers.clear();
        return prompter->shown.empty() ? QString() : prompter->shown.back().text;
    }
};

TEST_F(FormCaseLayoutTest, AFileNotWhollyACaseChangesNothingOnShowAndSaysWhy) {
    const struct {
        const char* bytes;
        const char* said;
    } files[] = {
        {" 2000 \r\n 7 \r\n", "\"given.tly\" ends before a case of the Layout Test window does, and was not opened."},
        {" 2000 \r\n 7 \r\n 8 \r\n 9 \r\n", "\"given.tly\" holds more than a case of the Layout Test window"},
        {" 2000 \r\n True \r\n False \r\n 2 \r\n",
         "\"given.tly\" holds a value where a case of the Layout Test window"},
        {" 2000 \r\n", "Nothing but its format number could be read from \"given.tly\"."},
    };
    for (const auto& f : files) {
        SCOPED_TRACE(f.bytes);
        auto w = typed(QStringLiteral("tly"));
        const QString caption = w->caption();
        const QString said = open(*w, QStringLiteral("given.tly"), f.bytes);
        EXPECT_TRUE(said.startsWith(QString::fromLatin1(f.said))) << said.toStdString();
        EXPECT_EQ(w->resets, 0);
        EXPECT_EQ(w->Label(1)->caption(), QStringLiteral("1.5"));
        EXPECT_EQ(w->Label(2)->caption(), QStringLiteral("16"));
        EXPECT_EQ(w->caption(), caption);
        EXPECT_EQ(readFile("given.tly"), QByteArray(f.bytes));
    }
    // A whole case is read and shown.
    auto w = typed(QStringLiteral("tly"));
    EXPECT_TRUE(open(*w, QStringLiteral("whole.tly"), " 2000 \r\n 7 \r\n 8 \r\n").isEmpty());
    EXPECT_EQ(w->speed.or0(), 7);
    EXPECT_EQ(w->Label(2)->caption(), QStringLiteral("8"));
}

// A layout whose first value is data takes its own file whatever value stands first,
// another layout's marker included; a file that other layout reads wholly as its case
// is that layout's. A layout that declares its markers takes no other first value.
TEST_F(FormCaseLayoutTest, WhoseCaseAFileIsGoesByTheReadingsAndTheMarkers) {
    auto data = typed(QStringLiteral("tld"));
    EXPECT_TRUE(open(*data, QStringLiteral("own.tld"), " 2415 \r\n 7 \r\n 8 \r\n").isEmpty());
    EXPECT_EQ(data->Label(2)->caption(), QStringLiteral("8"));
    const QString theirs = open(*data, QStringLiteral("other.tld"), " 2415 \r\n 1 \r\n 2 \r\n 3 \r\n 4 \r\n");
    EXPECT_TRUE(
        theirs.startsWith(QStringLiteral("\"other.tld\" begins with the marker of a case of a \".tlo\" file, "
                                         "not of the Layout Test window, and was not opened.")))
        << theirs.toStdString();
    EXPECT_EQ(data->Label(2)->caption(), QStringLiteral("8"));

    auto marked = typed(QStringLiteral("tlm"));
    EXPECT_TRUE(open(*marked, QStringLiteral("own.tlm"), " 2403 \r\n 7 \r\n 8 \r\n").isEmpty());
    const QString unmarked = open(*marked, QStringLiteral("old.tlm"), " 1999 \r\n 1 \r\n 2 \r\n");
    EXPECT_TRUE(unmarked.startsWith(
        QStringLiteral("\"old.tlm\" begins with 1999, which is no marker of a case of the Layout Test window")))
        << unmarked.toStdString();
    EXPECT_EQ(marked->Label(1)->caption(), QStringLiteral("7"));
}

// The marker most layouts write tells nothing of whose a file is. A file the user names
// that the window's layout reads only as a shorter case, while another layout reads it
// wholly, is that window's case, and is refused naming it; the same file handed over by
// the program arrives as the shorter case it is. A layout that writes a marker of its own
// and reads every other first value keeps a file it reads wholly, another layout's marker
// or not.
TEST_F(FormCaseLayoutTest, AWholeCaseOfAnotherLayoutIsThatLayoutsWhereTheMarkerTellsNothing) {
    const QByteArray theirs(" 2000 \r\n 7 \r\n 8 \r\n");
    auto shorter = typed(QStringLiteral("tls"));
    const QString said = open(*shorter, QStringLiteral("given.tls"), theirs);
    EXPECT_TRUE(said.startsWith(QStringLiteral("\"given.tls\" is a whole case of ")) && said.contains(".tly"))
        << said.toStdString();
    EXPECT_EQ(shorter->resets, 0);
    EXPECT_EQ(shorter->Label(1)->caption(), QStringLiteral("1.5"));
    // Its own shorter file that no other layout reads wholly opens.
    EXPECT_TRUE(open(*shorter, QStringLiteral("own.tls"), " 2000 \r\n 9 \r\n").isEmpty());
    EXPECT_EQ(shorter->Label(1)->caption(), QStringLiteral("9"));

    for (bool byUser : {true, false}) {
        SCOPED_TRACE(byUser);
        CaseOpening opening = OpeningWith(path(QStringLiteral("given.tls")));
        opening.byUser = byUser;
        prompter->shown.clear();
        prompter->answers = {answer::Ok};
        LayoutWindow w(QStringLiteral("tls"));
        w.setOpening(opening);
        w.load();
        EXPECT_EQ(prompter->shown.size(), byUser ? 1u : 0u);
        EXPECT_EQ(w.speed.given(), !byUser);
    }

    auto everyMarker = typed(QStringLiteral("tle"));
    EXPECT_TRUE(open(*everyMarker, QStringLiteral("own.tle"), " 2403 \r\n 7 \r\n 8 \r\n").isEmpty());
    EXPECT_EQ(everyMarker->Label(1)->caption(), QStringLiteral("7"));
    const QString longer = open(*everyMarker, QStringLiteral("long.tle"), " 2415 \r\n 1 \r\n 2 \r\n 3 \r\n 4 \r\n");
    EXPECT_TRUE(longer.contains(QStringLiteral("begins with the marker of a case of a \".tlo\" file")))
        << longer.toStdString();
}

// The last case the window reloads as it opens is checked alike: refused, kept aside and
// said, the window opening empty; its close then saves the case on show anew.
TEST_F(FormCaseLayoutTest, ALastCaseNotWhollyACaseIsKeptAsideAtTheOpening) {
    handoverFlags().AutoLoadOn = true;
    handoverFlags().AutoSaveOn = true;
    const QByteArray cut(" 2000 \r\n 7 \r\n");
    writeFile("LastFile.tly", cut);
    prompter->answers = {answer::Ok};
    {
        LayoutWindow w(QStringLiteral("tly"));
        w.load();
        ASSERT_EQ(prompter->shown.size(), 1u);
        EXPECT_TRUE(prompter->shown[0].text.contains(QStringLiteral("ends before a case")));
        EXPECT_EQ(w.resets, 0);
        EXPECT_TRUE(w.speed.blank());
        test::TypeOver(w, 1, QStringLiteral("3"));
        w.close();
    }
    EXPECT_EQ(readFile("LastFile.tly.bad"), cut);
    EXPECT_EQ(readFile("LastFile.tly"), QByteArray(" 2000 \r\n 3            -99.9999 \r\n"));
}

}  // namespace
}  // namespace molvane
