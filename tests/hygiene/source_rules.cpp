#include "source_rules.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <utility>

#include "include_check.h"

namespace molvane::hygiene {
namespace fs = std::filesystem;

namespace {

std::string Trimmed(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    const auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

bool StartsWith(const std::string& s, const std::string& head) { return s.rfind(head, 0) == 0; }

bool InTestFolder(const fs::path& relative) {
    for (const fs::path& part : relative.parent_path())
        if (part == "tests") return true;
    return false;
}

std::string TopFolder(const std::string& path) { return path.substr(0, path.find('/')); }

// The windows' sources: every folder of src but the toolkit, core and platform, which
// own the captions' one way in and out.
bool InWindows(const std::string& file) {
    return !StartsWith(file, "src/forms/") && !StartsWith(file, "src/core/") && !StartsWith(file, "src/platform/");
}

// The code after a match, as far as one statement may reach.
std::string Following(const std::smatch& m) {
    const auto length = std::min<std::ptrdiff_t>(m.suffix().length(), 4000);
    return std::string(m.suffix().first, m.suffix().first + length);
}

// The text between the parenthesis that `code` opens just before `from` and the one
// that closes it (to the end where none does).
std::string Parenthesised(const std::string& code, std::size_t from) {
    int depth = 1;
    std::size_t k = from;
    for (; k < code.size() && depth > 0; ++k) depth += code[k] == '(' ? 1 : code[k] == ')' ? -1 : 0;
    return code.substr(from, (depth == 0 ? k - 1 : k) - from);
}

}  // namespace

SourceRule NumberedMagnitudesRule() {
    SourceRule r;
    r.folders = {"src"};
    r.skipTestFolders = true;
    r.anchor = "declareMagnitudes";
    r.pattern = std::regex(R"(\bdeclareMagnitudes\s*\(\s*\w+\s*,\s*\{\s*[0-9])");
    return r;
}

SourceRule NumberedOutputsRule() {
    SourceRule r;
    r.folders = {"src", "tests", "benchmarks", "fuzz"};
    r.anchor = "Dataout";
    r.pattern = std::regex(R"(\bDataout\s*\(\s*[0-9]+\s*\))");
    return r;
}

SourceRule CrossAreaIncludesRule(std::vector<std::string> areas) {
    SourceRule r;
    r.folders = {"src"};
    r.skipTestFolders = true;
    r.anchor = "#";
    r.pattern = std::regex(R"re(#[ \t]*include[ \t]*"(([a-z_]+)/[^"]*)")re");
    r.readsLiterals = true;
    r.counts = [areas = std::move(areas)](const std::string& file, const std::smatch& m) {
        static const std::regex windowLayer(R"([a-z_]+/(common/.*|(.*/)?[a-z_]*_window\.h|register\.h))");
        const std::string target = m[1].str(), area = m[2].str();
        const std::string from = TopFolder(file.substr(file.find('/') + 1));  // below src/
        return from != "shell" && from != area && std::find(areas.begin(), areas.end(), area) != areas.end() &&
               std::regex_match(target, windowLayer);
    };
    return r;
}

SourceRule PrecisionWritesRule() {
    SourceRule r;
    r.folders = {"src"};
    r.skipTestFolders = true;
    r.anchor = "CfgOpt";
    // An assignment, compound assignment or increment of the element, not a comparison.
    const std::string element = R"(\bCfgOpt\s*\[\s*(0|opt::DecimalPlacesInForce)\s*\])";
    const std::string written = R"(\s*(=(?!=)|[-+*/%&|^]=|<<=|>>=|\+\+|--))";
    const std::string incremented = R"((\+\+|--)\s*(\w+\s*(\(\s*\))?\s*(\.|->)\s*)*)";
    r.pattern = std::regex(element + written + "|" + incremented + element);
    r.counts = [](const std::string& file, const std::smatch&) { return !StartsWith(file, "src/shell/"); };
    return r;
}

SourceRule NumberFromCaptionRule() {
    SourceRule r;
    r.folders = {"src"};
    r.skipTestFolders = true;
    r.anchor = "()";
    // A reader's call, its argument looked at below; or a caption's text turned into a
    // double through any chain of its own calls (`caption().trimmed().toDouble()`).
    r.pattern = std::regex(R"(\b(Val|ReadTypedNumber|ReadCompleteNumber)\s*\(|)"
                           R"(\b(caption|text)\s*\(\s*\)(\s*\.\s*\w+\s*\([^()]*\))*\s*\.\s*toDouble\s*\()");
    r.counts = [](const std::string& file, const std::smatch& m) {
        static const std::regex captionText(R"(\b(caption|text)\s*\(\s*\))");
        if (!InWindows(file)) return false;
        if (!m[1].matched) return true;
        return std::regex_search(Parenthesised(Following(m), 0), captionText);
    };
    return r;
}

SourceRule TextIntoInputCaptionRule() {
    SourceRule r;
    r.folders = {"src"};
    r.skipTestFolders = true;
    r.anchor = "Caption";
    r.pattern = std::regex(R"(\bLabel\s*\()");
    r.counts = [](const std::string& file, const std::smatch& m) {
        static const std::regex setter(R"(^\s*->\s*(setCaption|setTypedCaption)\s*\()");
        if (!InWindows(file)) return false;
        const std::string rest = Following(m);
        const std::string index = Parenthesised(rest, 0);
        return std::regex_search(rest.substr(std::min(rest.size(), index.size() + 1)), setter);
    };
    return r;
}

std::vector<RuleHit> FindHits(const fs::path& root, const SourceRule& rule) {
    std::vector<RuleHit> hits;
    for (const std::string& folder : rule.folders) {
        if (!fs::exists(root / folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            const fs::path& p = entry.path();
            if (!entry.is_regular_file() || (p.extension() != ".cpp" && p.extension() != ".h")) continue;
            const fs::path relative = fs::relative(p, root);
            if (rule.skipTestFolders && InTestFolder(relative)) continue;
            const std::string text = ReadAll(p);
            if (text.find(rule.anchor) == std::string::npos) continue;
            const std::string file = relative.generic_string();
            // Comments (and literals) are blanked in place, so offsets are the text's.
            const std::string code = CodeOnly(text, rule.readsLiterals);
            for (auto it = std::sregex_iterator(code.begin(), code.end(), rule.pattern); it != std::sregex_iterator();
                 ++it) {
                if (rule.counts && !rule.counts(file, *it)) continue;
                const auto at = std::size_t(it->position());
                const auto before = at == 0 ? std::string::npos : text.rfind('\n', at - 1);
                const auto lineStart = before == std::string::npos ? 0 : before + 1;
                const auto lineEnd = std::min(text.find('\n', at), text.size());
                const int line = 1 + int(std::count(text.begin(), text.begin() + long(lineStart), '\n'));
                if (!hits.empty() && hits.back().file == file && hits.back().line == line) continue;
                hits.push_back({file, line, Trimmed(text.substr(lineStart, lineEnd - lineStart))});
            }
        }
    }
    std::sort(hits.begin(), hits.end(),
              [](const RuleHit& a, const RuleHit& b) { return std::tie(a.file, a.line) < std::tie(b.file, b.line); });
    return hits;
}

std::vector<std::string> UnexpectedAndGone(const std::vector<RuleHit>& hits, const std::vector<AllowedLine>& allowed) {
    std::map<std::pair<std::string, std::string>, int> unused;
    for (const AllowedLine& a : allowed) ++unused[{a.file, a.text}];
    std::vector<std::string> faults;
    for (const RuleHit& h : hits) {
        // The line's own text first, then a listed part of it.
        auto listed = unused.find({h.file, h.text});
        if (listed == unused.end() || listed->second == 0)
            listed = std::find_if(unused.begin(), unused.end(), [&](const auto& u) {
                return u.first.first == h.file && u.second > 0 && h.text.find(u.first.second) != std::string::npos;
            });
        if (listed != unused.end() && listed->second > 0)
            --listed->second;
        else
            faults.push_back(h.file + ":" + std::to_string(h.line) + ": " + h.text);
    }
    for (const auto& [where, left] : unused)
        for (int k = 0; k < left; ++k)
            faults.push_back(where.first + ": listed, no longer there (delete its line): " + where.second);
    return faults;
}

}  // namespace molvane::hygiene
