/*
 * Tries the source rules first on small made-up trees, where the lines to flag are known, and then
 * on the checkout under MOLVANE_SOURCE_DIR. In both, FindHits runs a rule over a root and gives
 * hits with a file and a line. The checkout tests hand those hits and a list of allowed lines to
 * UnexpectedAndGone, which answers with a message for a hit not listed and for a listed line
 * without a hit, so an empty answer passes. Lines joins the messages for the failure text. The
 * last test runs no rule and measures the line widths of the architecture note.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "caption_values_known.h"
#include "include_dirs.h"
#include "numbered_outputs_known.h"
#include "source_rules.h"

namespace molvane::hygiene {
namespace {
namespace fs = std::filesystem;

// Splits at ';' and drops empty pieces, so "a;;b;" gives a and b, and an empty list gives no
// areas.
std::vector<std::string> ModuleAreas() {
    std::vector<std::string> areas;
    std::istringstream listed(MOLVANE_AREAS);  // ';'-separated
    for (std::string a; std::getline(listed, a, ';');)
        if (!a.empty()) areas.push_back(a);
    return areas;
}

// Puts each message on a line of its own, with a newline after the last one too; no faults give an
// empty string.
std::string Lines(const std::vector<std::string>& faults) {
    std::string all;
    for (const std::string& f : faults) all += f + "\n";
    return all;
}

// Each rule on a small tree of its own: the lines it must flag and those it must not.
class SourceRuleTest : public ::testing::Test {
protected:
    // Only names and clears the directory; the test makes the directories it needs under it.
    void SetUp() override {
        // The name of the running test is part of the path, so two tests of this fixture do not
        // share a tree.
        root = fs::temp_directory_path() /
               ("source_rules_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // A run stopped before TearDown leaves its tree behind, and its old files would be scanned
        // with the new ones. Removing a path that does not exist is no error.
        fs::remove_all(root);
    }
    void TearDown() override { fs::remove_all(root); }
    fs::path root;
};

// Each case writes one file into an empty tree and scans the tree from its root, so the file's
// relative path decides how a rule treats it: the same declareMagnitudes line is flagged in
// a_window.cpp and passed in tests/a_test.cpp. Most texts mix lines that break the rule with near
// misses, such as the pattern in a comment, in a string or inside a longer name.
TEST_F(SourceRuleTest, EachRuleFlagsWhatBreaksItAndNothingElse) {
    // The file is relative to the root and is also what a hit must report.
    struct Case {
        const char* what;
        SourceRule rule;
        std::string file;
        std::string text;
        // Compared as a whole with the hits in the order they come, so a line reported twice or
        // out of order fails. An empty list means the rule must stay silent.
        std::vector<int> lines;  // the lines flagged
    };
    // The areas are given by hand here, so these cases do not depend on MOLVANE_AREAS. "forms" is
    // not among them, which is why the include of forms/calculator_window.h passes.
    const SourceRule magnitudes = NumberedMagnitudesRule(), outputs = NumberedOutputsRule(),
                     includes = CrossAreaIncludesRule({"vehicles", "momentum", "timedistance", "smac"}),
                     precision = PrecisionWritesRule(), numberFromCaption = NumberFromCaptionRule(),
                     textIntoCaption = TextIntoInputCaptionRule();
    const std::vector<Case> cases = {
        {"numbered magnitudes, on one line or two",
         magnitudes,
         "src/momentum/a/a_window.cpp",
         "declareMagnitudes(Dataout, {1, 2});\ndeclareMagnitudes(Dataout, {a::Speed});\n"
         "// declareMagnitudes(Dataout, {3});\ndeclareMagnitudes(Dataout,\n    { 4 });\n",
         {1, 4}},
        {"numbered magnitudes in a window's test",
         magnitudes,
         "src/momentum/a/tests/a_test.cpp",
         "declareMagnitudes(Dataout, {1, 2});\n",
         {}},
        {"a numbered output, in a test or a window",
         outputs,
         "src/momentum/a/tests/a_test.cpp",
         "EXPECT_EQ(w->Dataout(4)->text(), \"\");\nEXPECT_EQ(w->Dataout(a::SpeedOut)->text(), \"Dataout(4)\");\n"
         "Dataout( 12 )->clear();  // not Dataout(5)\nLabelDataout(3);\n",
         {1, 3}},
        {"another area's window, registration and common headers",
         includes,
         "src/smac/a/a_window.cpp",
         "#include \"vehicles/lookup/lookup_window.h\"\n#include \"timedistance/common/menu_cells.h\"\n"
         "#include \"momentum/digital/motion/dlm_motion_window.h\"\n#include \"momentum/register.h\"\n"
         "#include \"vehicles/outline/outline.h\"\n#include \"forms/calculator_window.h\"\n"
         "#include \"smac/common/own.h\"\n// #include \"momentum/a/b_window.h\"\n",
         {1, 2, 3, 4}},
        {"the shell wires every window",
         includes,
         "src/shell/main_window.cpp",
         "#include \"vehicles/lookup/lookup_window.h\"\n",
         {}},
        {"a hand-over test opens its receiver",
         includes,
         "src/smac/a/tests/a_test.cpp",
         "#include \"vehicles/lookup/lookup_window.h\"\n",
         {}},
        {"writes of the precision, not reads",
         precision,
         "src/momentum/a/a_window.cpp",
         "currentSettings().CfgOpt[0] = 2;\nif (s.CfgOpt[0] == 4) f(s.CfgOpt[0]);\n"
         "s.CfgOpt[opt::DecimalPlacesInForce] += 1;\n++currentSettings().CfgOpt[0];\ns.CfgOpt[opt::LineWidth] = 1;\n"
         "for (int i = 0; i < 2; ++i) f(s.CfgOpt[0]);\n",
         {1, 3, 4}},
        {"the shell writes the precision", precision, "src/shell/settings_file.cpp", "s.CfgOpt[0] = 4;\n", {}},
        {"a number read from a caption, on one line or over two",
         numberFromCaption,
         "src/momentum/a/a_window.cpp",
         "x = Val(Label(i)->caption());\nconst TypedNumber t = ReadTypedNumber(\n    Label(i)->caption());\n"
         "y = ReadCompleteNumber(Label2(k)->text().trimmed());\nz = Label(i)->caption().trimmed().toDouble();\n"
         "w = Val(line);  // Val(Label(i)->caption())\nv = Val(\"caption()\");\nu = Val(Cell(text(i)));\n"
         "f(Val(a), Label(i)->caption());\n",
         {1, 2, 4, 5}},
        {"a number read from a caption through a local text, a lambda or a function of the file",
         numberFromCaption,
         "src/momentum/a/a_window.cpp",
         "QString frmA::shown(int i) const {\n    const ValueLabel* l = Label(i);\n    return l ? l->caption() : "
         "QString();\n}\n"
         "bool frmA::empty(int i) const { return Label(i)->caption().isEmpty(); }\n"
         "void frmA::f(const QString& typed) {\n    const QString t = Label(1)->caption().trimmed();\n"
         "    const auto of = [this](int i) { return Label(i)->caption(); };\n    a = Val(t);\n"
         "    b = ReadTypedNumber(of(2));\n    c = t.toDouble();\n    d = Val(shown(3));\n"
         "    e = Val(typed);\n    g = Val(QString::number(empty(4)));\n}\n"
         "void frmA::h(int i) {\n    const QString t = line(i);\n    x = Val(t) + t.toDouble();\n"
         "    why = ReadCompleteNumber(Label(i)->caption()).reason;\n}\n",
         {9, 10, 11, 12}},
        {"the toolkit reads the edit box",
         numberFromCaption,
         "src/forms/form_editing.cpp",
         "x = ReadTypedNumber(TextS->text());\n",
         {}},
        {"the rows read their inputs' texts",
         numberFromCaption,
         "src/forms/bindings.cpp",
         "x = ReadTypedNumber(label->caption());\n",
         {}},
        {"the table machinery reads no caption: a reader, toInt, toFloat, a locale, readInput",
         numberFromCaption,
         "src/forms/table_a.cpp",
         "x = Val(Label(i)->caption());\nn = Label(i)->caption().toInt();\nf = l->caption().toFloat();\n"
         "d = QLocale().toDouble(Label(i)->caption());\nt = readInput(i, Label(i)->caption());\n"
         "k = w.readInput(i).value;\nc = cells.caption().isEmpty();\n",
         {1, 2, 3, 4, 5}},
        {"a caption passed to a function the core declares as reading a number from a text",
         numberFromCaption,
         "src/core/a_cells.h",
         "double ShownNumber(const QString& text);\nint Width(const QString& text);\n"
         "inline double f(const ValueLabel* l) { return ShownNumber(l->caption()); }\n"
         "inline int g(const ValueLabel* l) { return Width(l->caption()); }\n",
         {3}},
        {"a caption put into an input, an empty one or a literal too, not a caption label's",
         textIntoCaption,
         "src/momentum/a/a_window.cpp",
         "Label(i)->setCaption(NumberText(v));\nLabel(i)->setCaption(QString());\nLabel(i)->setCaption({});\n"
         "Label(i)->setCaption(QStringLiteral(\"1-100\"));\nLabel(in::Speed)\n    ->setTypedCaption(text);\n"
         "Label2(i)->setCaption(v);\nLabel(i)->setBackColor(c);  // Label(i)->setCaption(v)\n"
         "hint->setCaption(QStringLiteral(\"Click\"));\nsetCaption(title);\n"
         "Label(Index(k))->setCaption(QStringLiteral(\"a\") + name);\n",
         {1, 2, 3, 4, 5, 11}},
        {"a caption put into an input through a local pointer or reference, not another array's",
         textIntoCaption,
         "src/momentum/a/a_window.cpp",
         "void frmA::f(int i) {\n    ValueLabel* l = Label(i);\n    l->setCaption(v);\n"
         "    if (auto* box = Label(i + 1)) box->setCaption(QString());\n    auto& r = *Label(2);\n"
         "    r.setTypedCaption(v);\n    ValueLabel* c = Label2(i);\n    c->setCaption(v);\n}\n"
         "void frmA::g(ValueLabel* l) { l->setCaption(v); }\n"
         "void frmA::h() {\n    QLabel* l = LabelD(1);\n    l->setText(v);\n    this->setCaption(title);\n}\n",
         {3, 4, 6}},
        {"the toolkit shows its rows", textIntoCaption, "src/forms/bindings.cpp", "Label(i)->setCaption(shown);\n", {}},
    };
    // The checks in this loop are EXPECTs, so a failing case does not stop the later ones, and
    // c.what tells which case failed.
    for (const Case& c : cases) {
        // All cases share one root; without this the file of the case before would be scanned
        // again and give hits of its own.
        fs::remove_all(root);
        // An ofstream makes no directories, so the file could not be opened without them.
        fs::create_directories((root / c.file).parent_path());
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // disk before FindHits reads it. Binary mode keeps each "\n" a single byte.
        std::ofstream(root / c.file, std::ios::binary) << c.text;
        std::vector<int> lines;
        // A hit in a file other than the case's own fails by its name, and its line still goes
        // into the comparison below.
        for (const RuleHit& h : FindHits(root, c.rule)) {
            EXPECT_EQ(h.file, c.file) << c.what;
            lines.push_back(h.line);
        }
        EXPECT_EQ(lines, c.lines) << c.what;
    }
}

// Checks the matching of hits against a list by itself, on hits written by hand, with no files
// read.
TEST(SourceRuleLists, AnUnlistedLineAndAListedLineThatIsGoneBothFail) {
    // The first two hits have the same file and text and differ in their line, to show that an
    // entry is used up by one of them.
    const std::vector<RuleHit> hits = {
        {"src/a.cpp", 3, "f(Dataout(1));"}, {"src/a.cpp", 9, "f(Dataout(1));"}, {"src/b.cpp", 4, "g(Dataout(2));"}};
    const std::vector<AllowedLine> allowed = {{"src/a.cpp", "f(Dataout(1));", "why"},
                                              {"src/b.cpp", "g(Dataout(3));", "why"}};
    // A listed text allows one line of it: the second is a new one.
    EXPECT_EQ(UnexpectedAndGone(hits, allowed),
              (std::vector<std::string>{"src/a.cpp:9: f(Dataout(1));", "src/b.cpp:4: g(Dataout(2));",
                                        "src/b.cpp: listed, no longer there (delete its line): g(Dataout(3));"}));
    // Two equal entries allow two equal lines, and with the entry for b.cpp now naming Dataout(2)
    // nothing is left over on either side.
    EXPECT_TRUE(UnexpectedAndGone(hits, {allowed[0], allowed[0], {"src/b.cpp", "g(Dataout(2));", "why"}}).empty());
    // A listed part of a line stands for the line, once.
    const std::vector<RuleHit> two = {{"src/c.cpp", 1, "x = Val(Label(i)->caption());"},
                                      {"src/c.cpp", 5, "y = Val(Label(i)->caption());"}};
    EXPECT_EQ(UnexpectedAndGone(two, {{"src/c.cpp", "Val(Label(i)->caption())", "why"}}),
              (std::vector<std::string>{"src/c.cpp:5: y = Val(Label(i)->caption());"}));
}

// The checkout's own sources against each rule and its list.

TEST(ArchitectureRules, OnlyTheListedWindowsDeclareMagnitudesByNumber) {
    // The hits are kept in a variable because they are matched twice, once for the check and once
    // more for the message if it fails.
    const auto hits = FindHits(MOLVANE_SOURCE_DIR, NumberedMagnitudesRule());
    EXPECT_TRUE(UnexpectedAndGone(hits, known::NumberedMagnitudes).empty())
        << "declare the magnitudes by the outputs' names (a line listed and gone: delete it):\n"
        << Lines(UnexpectedAndGone(hits, known::NumberedMagnitudes));
}

// The rule itself flags numbered outputs in tests as well as in windows, as its case above shows,
// so the exception for the form's tests is made here and not in the rule.
TEST(ArchitectureRules, OnlyTheListedLinesNameAnOutputByNumber) {
    // The form's own tests bind a window of their making, whose outputs have no names.
    const std::string formTests = "src/forms/tests/";
    // Holds what is left after the form's tests are taken out; a listed line from that directory
    // would therefore be reported as gone.
    std::vector<RuleHit> hits;
    // The rfind from position 0 can match only at the start of the path, which makes it a prefix
    // test: src/forms/tests/a.cpp is dropped and src/forms/a.cpp is kept.
    for (const RuleHit& h : FindHits(MOLVANE_SOURCE_DIR, NumberedOutputsRule()))
        if (h.file.rfind(formTests, 0) != 0) hits.push_back(h);
    EXPECT_TRUE(UnexpectedAndGone(hits, known::NumberedOutputs).empty())
        << "name the output by its window's name for it (a line listed and gone: delete it):\n"
        << Lines(UnexpectedAndGone(hits, known::NumberedOutputs));
}

// Tests and the shell need no entries, since the rule passes a test that opens another area's
// window and the shell that wires them all.
TEST(ArchitectureRules, NoAreaIncludesAnotherAreasWindowOrCommonHeader) {
    // An entry is the file, a text found in the line, and the reason it may stand. When the
    // include goes, its entry has to go with it, or the test fails.
    const std::vector<AllowedLine> allowed = {
        {"src/animation/stride/stride_motion.cpp", "#include \"timedistance/common/kinematic_unit_solver.h\"",
         "a model another area's model solves with: Z-STRIDE's motion runs the kinematic unit solver"},
    };
    // Here the rule gets the areas from MOLVANE_AREAS, so an area missing from that list is not
    // known to it as one.
    const auto hits = FindHits(MOLVANE_SOURCE_DIR, CrossAreaIncludesRule(ModuleAreas()));
    EXPECT_TRUE(UnexpectedAndGone(hits, allowed).empty())
        << "what the windows of two areas share belongs in forms or core (a line listed and gone: delete it):\n"
        << Lines(UnexpectedAndGone(hits, allowed));
}

TEST(ArchitectureRules, OnlyTheShellAndTheListedButtonsWriteThePrecision) {
    // No file of src/shell is listed because the rule itself passes the shell's writes. A change
    // to the text of a listed line, such as a renamed index, needs the same change here.
    const std::vector<AllowedLine> allowed = {
        {"src/core/settings.h", "s.CfgOpt[0] = 4;", "the precision of the defaults"},
        {"src/momentum/digital/dlm_inputs.cpp", "currentSettings().CfgOpt[0] = std::int16_t(index);",
         "the digital momentum diagram's precision buttons set the program's precision as the user's choice"},
        {"src/momentum/digital/dlm_redraw.cpp",
         "if (Option2(k)->isChecked()) currentSettings().CfgOpt[0] = std::int16_t(k);",
         "the diagram's redraw copies the precision button that is set"},
    };
    const auto hits = FindHits(MOLVANE_SOURCE_DIR, PrecisionWritesRule());
    EXPECT_TRUE(UnexpectedAndGone(hits, allowed).empty())
        << "format with a precision passed as a NumberFormat, never by writing the stored one "
           "(a line listed and gone: delete it):\n"
        << Lines(UnexpectedAndGone(hits, allowed));
}

TEST(ArchitectureRules, NoWindowReadsANumberFromACaption) {
    // A copy, since the shared lists are const. The rule cannot tell a caption still to be moved
    // from typed text that may stay, so the two lists are joined for the match and kept apart only
    // in their header.
    std::vector<AllowedLine> allowed = known::NumbersReadFromCaptions;
    allowed.insert(allowed.end(), known::TypedTextsReadAsNumbers.begin(), known::TypedTextsReadAsNumbers.end());
    const auto hits = FindHits(MOLVANE_SOURCE_DIR, NumberFromCaptionRule());
    EXPECT_TRUE(UnexpectedAndGone(hits, allowed).empty())
        << "ask the input's row for its value (bindings().valueOf, readInput), never its caption "
           "(a line listed and gone: delete it):\n"
        << Lines(UnexpectedAndGone(hits, allowed));
}

TEST(ArchitectureRules, NoWindowPutsAValueInThroughACaption) {
    // Three lists are joined, and equal entries must survive the joining:
    // Label(k)->setCaption(QString()); stands twice for pdof_window.cpp because each entry allows
    // one line.
    std::vector<AllowedLine> allowed = known::TextsPutIntoCaptions;
    allowed.insert(allowed.end(), known::CaptionsThatHoldNoValue.begin(), known::CaptionsThatHoldNoValue.end());
    allowed.insert(allowed.end(), known::SolvedValuesShownOverTyped.begin(), known::SolvedValuesShownOverTyped.end());
    const auto hits = FindHits(MOLVANE_SOURCE_DIR, TextIntoInputCaptionRule());
    EXPECT_TRUE(UnexpectedAndGone(hits, allowed).empty())
        << "put a value in through bindings().setBound, a text through setBoundText, never the caption "
           "(a line listed and gone: delete it):\n"
        << Lines(UnexpectedAndGone(hits, allowed));
}

// The note is read on screens and in diffs side by side: no line past 100 columns.
TEST(ArchitectureRules, TheArchitectureNoteKeepsItsLinesWithinOneHundredColumns) {
    const fs::path note = fs::path(MOLVANE_SOURCE_DIR) / "docs" / "ARCHITECTURE.md";
    // Binary mode leaves the bytes as they are, so a carriage return before the newline would
    // count as a column.
    std::ifstream in(note, std::ios::binary);
    // Stops the test here if the note cannot be opened, and names the path.
    ASSERT_TRUE(in) << note;
    std::vector<std::string> faults;
    // Raised before the line is measured, so the messages count lines from 1.
    int n = 0;
    for (std::string line; std::getline(in, line);) {
        ++n;
        std::size_t columns = 0;  // characters, not bytes: a UTF-8 continuation byte adds none
        // Continuation bytes have the form 10xxxxxx. An "é" is C3 A9: C3 masked with C0 gives C0
        // and counts, A9 gives 80 and does not, so the letter is one column.
        for (const char c : line) columns += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
        // A line of exactly 100 columns passes.
        if (columns > 100)
            faults.push_back("docs/ARCHITECTURE.md:" + std::to_string(n) + ": " + std::to_string(columns));
    }
    // An emptied or cut note has no long lines and would pass the check below, so a note of 100
    // lines or fewer fails here.
    EXPECT_GT(n, 100);
    EXPECT_TRUE(faults.empty()) << "lines over 100 columns:\n" << Lines(faults);
}

}  // namespace
}  // namespace molvane::hygiene
