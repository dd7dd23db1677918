#pragma once
// Rules of docs/ARCHITECTURE.md that no compiler holds, read as lines of the checkout's
// sources: a rule is a pattern over a file's code (comments blanked, and string
// literals too unless the rule reads them), the files it reads and the matches it
// counts. A match is a line that breaks the rule unless the rule's list allows it, with
// its reason; a listed line that is gone fails too, so whoever mends one deletes it and
// the lists only shrink.
#include <filesystem>
#include <functional>
#include <regex>
#include <string>
#include <vector>

namespace molvane::hygiene {

// A line a rule matched: its file (below the checkout, with '/'), its number (from 1)
// and its text with the indentation and trailing blanks trimmed.
struct RuleHit {
    std::string file;
    int line = 0;
    std::string text;
};

// A line a rule allows: the file, the line's text as RuleHit holds it, and why.
struct AllowedLine {
    std::string file;
    std::string text;
    std::string reason;
};

struct SourceRule {
    std::vector<std::string> folders;  // below the checkout: "src"
    bool skipTestFolders = false;      // leave out every folder named tests
    std::string anchor;                // a file without this text holds no match
    std::regex pattern;
    bool readsLiterals = false;  // match inside string literals (an include's file name)
    // Whether a match counts, given the file (as RuleHit names it), the file's code as
    // the pattern read it and the match.
    std::function<bool(const std::string& file, const std::string& code, const std::smatch& match)> counts;
    // Run once with the checkout's root before any file is looked at (what a rule learns
    // of the sources as a whole).
    std::function<void(const std::filesystem::path& root)> prepare;
};

// `declareMagnitudes(<array>, {<number> ...`: the outputs a window shows as magnitudes
// named by number, in the windows' sources (not their tests).
SourceRule NumberedMagnitudesRule();
// `Dataout(<number>)`: an output named by number, anywhere in the sources and tests.
SourceRule NumberedOutputsRule();
// An include of another area's window header (`*_window.h`), registration header
// (`register.h`) or a header of its `common/`, in the sources (not the tests), except
// in the shell, which wires every window. `areas` are the module areas' folders.
SourceRule CrossAreaIncludesRule(std::vector<std::string> areas);
// A write of the stored precision (`CfgOpt[0]`, `CfgOpt[opt::DecimalPlacesInForce]`)
// in the sources (not the tests) outside the shell.
SourceRule PrecisionWritesRule();

// A number read from a caption: `Val`, `ReadTypedNumber`, `ReadCompleteNumber`,
// `ReadLeadingNumber`, `readInput` or any function the core or the toolkit declares
// that reads a number from a text (a `double`, `float`, `TypedNumber`,
// `std::optional<double>` or `Quantity` of a `QString` or `QStringView`), given a text
// that holds a `caption()` or `text()`, or the `toDouble()`, `toFloat()` or `toInt()` of
// one (a `QLocale`'s of one too), in the sources (not their tests), the table machinery
// of core and the toolkit included: only the binding code (the rows, `bindings.*`, and
// the edit box's own reading, `form_editing.cpp`) and the platform read a caption,
// however the call is spread over lines. A caption reached through
// a name counts too, where the file tells it: a local text whose nearest declaration
// gives a caption (`const QString t = Label(i)->caption();`), a lambda of the file
// that returns one, or a function the file defines as a QString returning one (a
// function defined in another file is not seen).
SourceRule NumberFromCaptionRule();
// A caption a window puts into an input: `Label(...)->setCaption` or `setTypedCaption`
// of any text, an empty one or a literal too (an emptied input goes through its row as
// any value does; a design caption or a hint is listed with why it holds no value), in
// the windows' sources as above, directly or through a local pointer or reference whose
// nearest declaration takes an element of the array (`ValueLabel* l = Label(i);`,
// `auto& box = *Label(i);`). Only the `Label` array, whose inputs the rows bind, is
// read: a caption label or a window's title is none of its inputs.
SourceRule TextIntoInputCaptionRule();

// Every counted match of `rule` in the files below `root`, by file and line.
std::vector<RuleHit> FindHits(const std::filesystem::path& root, const SourceRule& rule);

// The faults of `hits` against `allowed`: each hit no allowed line accounts for
// ("file:line: text"), and each allowed line no hit accounts for (an allowed line
// listed twice accounts for two hits of the same text). An allowed line's text is
// the hit's text or a part of it.
std::vector<std::string> UnexpectedAndGone(const std::vector<RuleHit>& hits, const std::vector<AllowedLine>& allowed);

}  // namespace molvane::hygiene
