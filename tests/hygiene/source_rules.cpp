#include "source_rules.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <memory>
#include <optional>
#include <set>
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

// Where no number is read from a caption: the windows, the core and the toolkit but its
// binding code, the rows (`bindings.*`) and the edit box's own reading
// (`form_editing.cpp`), which are the one reader of an input's text.
bool ReadsCaptionsIn(const std::string& file) {
    static const std::set<std::string> bindingCode = {"src/forms/bindings.cpp", "src/forms/bindings.h",
                                                      "src/forms/form_editing.cpp"};
    return !StartsWith(file, "src/platform/") && !bindingCode.count(file);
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

bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The text from `from` to the end of the expression that starts there: the first ';'
// or ',' outside brackets, or the bracket that closes one opened before it.
std::string ExpressionAt(const std::string& code, std::size_t from) {
    int depth = 0;
    std::size_t k = from;
    for (; k < code.size(); ++k) {
        const char c = code[k];
        if (c == '(' || c == '[' || c == '{') ++depth;
        if (c == ')' || c == ']' || c == '}') {
            if (depth == 0) break;
            --depth;
        }
        if (depth == 0 && (c == ';' || c == ',')) break;
    }
    return code.substr(from, k - from);
}

// Whether an expression gives a caption's text itself (trimmed or not), not what a
// call on it makes of it: `l ? l->caption() : QString()`, not `caption().isEmpty()`.
bool GivesCaption(const std::string& expression) {
    static const std::regex caption(
        R"(\b(caption|text)\s*\(\s*\)(\s*\.\s*(trimmed|simplified|toUpper|toLower)\s*\(\s*\))*\s*(:|;))");
    return std::regex_search(expression + ";", caption);
}

// Whether the block that opens at `open` (a '{') returns a caption somewhere.
bool BlockReturnsCaption(const std::string& code, std::size_t open) {
    static const std::regex returned(R"(\breturn\b)");
    int depth = 0;
    std::size_t end = open;
    for (; end < code.size(); ++end) {
        depth += code[end] == '{' ? 1 : code[end] == '}' ? -1 : 0;
        if (depth == 0) break;
    }
    const std::string body = code.substr(open, end - open);
    for (auto it = std::sregex_iterator(body.begin(), body.end(), returned); it != std::sregex_iterator(); ++it)
        if (GivesCaption(ExpressionAt(body, std::size_t(it->position()) + 6))) return true;
    return false;
}

// The nearest declaration of `name` before `at`: a name after a type (`ValueLabel* l`,
// `const QString& t`, `auto box`), a parameter included. Its initializer, the text after
// its '=' (empty where it has none), or nothing where no declaration stands before.
std::optional<std::string> NearestInitializer(const std::string& code, std::size_t at, const std::string& name) {
    static const std::set<std::string> notTypes = {"return", "case", "else", "throw", "delete",    "new",   "sizeof",
                                                   "not",    "and",  "or",   "goto",  "co_return", "const", "typename"};
    for (std::size_t pos = code.rfind(name, at); pos != std::string::npos && pos > 0; pos = code.rfind(name, pos - 1)) {
        const std::size_t after = pos + name.size();
        if (IsWordChar(code[pos - 1]) || (after < code.size() && IsWordChar(code[after]))) continue;
        std::size_t next = after;
        while (next < code.size() && std::isspace(static_cast<unsigned char>(code[next]))) ++next;
        if (next >= code.size() || std::string("=;,){").find(code[next]) == std::string::npos) continue;
        if (code[next] == '=' && next + 1 < code.size() && code[next + 1] == '=') continue;
        // Back over "*", "&" and "const" to the type's last word (or a template's '>').
        std::size_t k = pos;
        for (;;) {
            while (k > 0 &&
                   (std::isspace(static_cast<unsigned char>(code[k - 1])) || code[k - 1] == '*' || code[k - 1] == '&'))
                --k;
            if (k >= 5 && code.compare(k - 5, 5, "const") == 0 && (k == 5 || !IsWordChar(code[k - 6]))) {
                k -= 5;
                continue;
            }
            break;
        }
        if (k == 0) continue;
        if (code[k - 1] != '>' && !IsWordChar(code[k - 1])) continue;
        std::size_t word = k;
        while (word > 0 && IsWordChar(code[word - 1])) --word;
        if (notTypes.count(code.substr(word, k - word))) continue;
        if (code[next] != '=') return std::string();
        return ExpressionAt(code, next + 1);
    }
    return std::nullopt;
}

// Whether the local or parameter `name`, seen at `at`, holds a caption's text: its
// nearest declaration gives one, or is a lambda that returns one.
bool NameHoldsCaption(const std::string& code, std::size_t at, const std::string& name) {
    const std::optional<std::string> initializer = NearestInitializer(code, at, name);
    if (!initializer || initializer->empty()) return false;
    const auto first = initializer->find_first_not_of(" \t\r\n");
    if (first != std::string::npos && (*initializer)[first] == '[') {
        const auto open = initializer->find('{');
        return open != std::string::npos && BlockReturnsCaption(*initializer + "}", open);
    }
    return GivesCaption(*initializer);
}

// The functions a file defines as returning a QString that is a caption's text
// (`QString frmX::inputText(int i) const { ... return l->caption(); }`).
std::set<std::string> CaptionFunctionsOf(const std::string& code) {
    static const std::regex definition(R"(\bQString\s+(?:\w+\s*::\s*)*(\w+)\s*\()");
    std::set<std::string> names;
    for (auto it = std::sregex_iterator(code.begin(), code.end(), definition); it != std::sregex_iterator(); ++it) {
        const std::size_t params = std::size_t(it->position() + it->length());
        std::size_t k = params + Parenthesised(code, params).size() + 1;
        static const std::regex qualifiers(R"(^\s*(const\s*)?(noexcept\s*)?(override\s*)?\{)");
        std::smatch q;
        const std::string tail = code.substr(std::min(k, code.size()), 80);
        if (!std::regex_search(tail, q, qualifiers)) continue;
        if (BlockReturnsCaption(code, k + std::size_t(q.length()) - 1)) names.insert((*it)[1].str());
    }
    return names;
}

// The same, kept for the file last asked about.
const std::set<std::string>& CaptionFunctions(const std::string& code) {
    static std::optional<std::size_t> lastKey;
    static std::set<std::string> last;
    const std::size_t key = std::hash<std::string>{}(code);
    if (key != lastKey) {
        last = CaptionFunctionsOf(code);
        lastKey = key;
    }
    return last;
}

// Whether the text `what`, which stands in `code` at `at`, reads a caption: it holds a
// `caption()` or `text()`, a call of a function or lambda of the file that returns
// one, or a local text that holds one.
bool ReadsCaption(const std::string& code, std::size_t at, const std::string& what) {
    static const std::regex captionText(R"(\b(caption|text)\s*\(\s*\))");
    static const std::regex name(R"(\b[A-Za-z_]\w*\b(\s*\()?)");
    if (std::regex_search(what, captionText)) return true;
    for (auto it = std::sregex_iterator(what.begin(), what.end(), name); it != std::sregex_iterator(); ++it) {
        std::string n = it->str();
        const bool called = (*it)[1].matched;
        n = n.substr(0, n.find_first_of(" \t\r\n("));
        if (called && CaptionFunctions(code).count(n)) return true;
        if (NameHoldsCaption(code, at + std::size_t(it->position()), n)) return true;
    }
    return false;
}

// The receiver of the call whose '.' stands at `dot` (`a.b().c()` of `.toDouble`): the
// chain of names and calls before it, back to its start or to a '->' (whose left side
// is a pointer, not a text).
std::string ReceiverBefore(const std::string& code, std::size_t dot) {
    std::size_t k = dot;
    for (;;) {
        while (k > 0 && std::isspace(static_cast<unsigned char>(code[k - 1]))) --k;
        if (k > 0 && code[k - 1] == ')') {
            int depth = 0;
            while (k > 0) {
                --k;
                depth += code[k] == ')' ? 1 : code[k] == '(' ? -1 : 0;
                if (depth == 0) break;
            }
            while (k > 0 && std::isspace(static_cast<unsigned char>(code[k - 1]))) --k;
        }
        while (k > 0 && IsWordChar(code[k - 1])) --k;
        std::size_t j = k;
        while (j > 0 && std::isspace(static_cast<unsigned char>(code[j - 1]))) --j;
        if (j > 0 && code[j - 1] == '.') {
            k = j - 1;
            continue;
        }
        break;
    }
    return code.substr(k, dot - k);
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
    r.counts = [areas = std::move(areas)](const std::string& file, const std::string&, const std::smatch& m) {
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
    r.counts = [](const std::string& file, const std::string&, const std::smatch&) {
        return !StartsWith(file, "src/shell/");
    };
    return r;
}

SourceRule NumberFromCaptionRule() {
    SourceRule r;
    r.folders = {"src"};
    r.skipTestFolders = true;
    r.anchor = "()";
    // The functions that read a number from a text: the shared readers, and what the
    // core and the toolkit declare so.
    auto readers = std::make_shared<std::set<std::string>>(
        std::set<std::string>{"Val", "ReadTypedNumber", "ReadCompleteNumber", "ReadLeadingNumber", "readInput"});
    r.prepare = [readers](const fs::path& root) {
        static const std::regex declaration(
            R"(\b(?:double|float|TypedNumber|std::optional<double>|Quantity)\s+(\w+)\s*\(([^();{]*)\))");
        for (const char* folder : {"src/core", "src/forms"}) {
            if (!fs::exists(root / folder)) continue;
            for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
                if (!entry.is_regular_file() || entry.path().extension() != ".h") continue;
                const std::string code = CodeOnly(ReadAll(entry.path()), false);
                for (auto it = std::sregex_iterator(code.begin(), code.end(), declaration);
                     it != std::sregex_iterator(); ++it)
                    if (std::regex_search((*it)[2].str(), std::regex(R"(\bQString(View)?\b)")))
                        readers->insert((*it)[1].str());
            }
        }
    };
    // A call, its arguments looked at below; or the `toDouble()` (`toFloat()`, `toInt()`)
    // of a text, its receiver and arguments looked at below (`caption().toDouble()`,
    // `t.toDouble()`, `QLocale().toDouble(caption)`).
    r.pattern = std::regex(R"(\b([A-Za-z_]\w*)\s*\(|\.\s*(toDouble|toFloat|toInt)\s*\()");
    r.counts = [readers](const std::string& file, const std::string& code, const std::smatch& m) {
        if (!ReadsCaptionsIn(file)) return false;
        const auto at = std::size_t(m.position());
        if (!m[1].matched) {
            const std::string receiver = ReceiverBefore(code, at);
            const auto from = at + std::size_t(m.length());
            return ReadsCaption(code, at - receiver.size(), receiver) ||
                   ReadsCaption(code, from, Parenthesised(code, from));
        }
        if (!readers->count(m[1].str())) return false;
        // What the reader says of a text (why it is no number, whether it is one) is
        // no number read from it.
        static const std::regex saidOfIt(R"(^\s*\.\s*(reason|kind|exponentUnfinished)\b)");
        const auto from = at + std::size_t(m.length());
        const std::string argument = Parenthesised(code, from);
        const std::size_t after = std::min(code.size(), from + argument.size() + 1);
        if (std::regex_search(code.substr(after, 40), saidOfIt)) return false;
        return ReadsCaption(code, from, argument);
    };
    return r;
}

SourceRule TextIntoInputCaptionRule() {
    SourceRule r;
    r.folders = {"src"};
    r.skipTestFolders = true;
    r.anchor = "Caption";
    // An element of the array, its setter looked at below; or a setter called on a
    // name, whose declaration is looked at below.
    r.pattern = std::regex(R"(\bLabel\s*\(|\b(\w+)\s*(->|\.)\s*(setCaption|setTypedCaption)\s*\()");
    r.counts = [](const std::string& file, const std::string& code, const std::smatch& m) {
        static const std::regex setter(R"(^\s*->\s*(setCaption|setTypedCaption)\s*\()");
        static const std::regex element(R"(^\s*\*?\s*Label\s*\()");
        if (!InWindows(file)) return false;
        if (m[1].matched) {
            const std::optional<std::string> initializer = NearestInitializer(code, std::size_t(m.position()), m[1]);
            return initializer && std::regex_search(*initializer, element);
        }
        const std::string rest = Following(m);
        const std::string index = Parenthesised(rest, 0);
        return std::regex_search(rest.substr(std::min(rest.size(), index.size() + 1)), setter);
    };
    return r;
}

std::vector<RuleHit> FindHits(const fs::path& root, const SourceRule& rule) {
    std::vector<RuleHit> hits;
    if (rule.prepare) rule.prepare(root);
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
                if (rule.counts && !rule.counts(file, code, *it)) continue;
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
