/*
 * Finds the names a file uses that a precompiled header supplies while the file's own includes do
 * not reach them. NamesSuppliedBy turns the precompiled header's includes into names, each with
 * the path endings of the files that declare it. IncludeGraph follows a file's includes through
 * its directories and keeps what it has read. MissingIncludes matches the two against the
 * identifiers in the file. Source text passes through CodeOnly before it is searched, so names in
 * comments do not count.
 */
#include "include_check.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <fstream>
#include <sstream>

namespace molvane::hygiene {
namespace fs = std::filesystem;

// A file that cannot be opened gives an empty string and no error, so to the callers it is a file
// without includes or names.
std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

namespace {

// The size is compared first because the subtraction would wrap around for an s shorter than the
// tail.
bool EndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// The cast is needed because tolower is undefined for negative values, which a plain char can have
// for bytes outside ASCII.
std::string Lower(std::string s) {
    for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The identifiers of code-only text, each also as "std::name" when it follows "std::".
std::set<std::string> Identifiers(const std::string& code) {
    std::set<std::string> out;
    for (std::size_t i = 0; i < code.size();) {
        // A word starts at a word character that does not follow another one; everything else is
        // stepped over.
        if (!IsWordChar(code[i]) || (i > 0 && IsWordChar(code[i - 1]))) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < code.size() && IsWordChar(code[end])) ++end;
        // A word that starts with a digit is a number and is skipped whole, so 0x1F does not leave
        // x1F behind as a name.
        if (std::isdigit(static_cast<unsigned char>(code[i])) == 0) {
            std::string word = code.substr(i, end - i);
            // Looks back at the five characters before the word. In "std::string" the word starts
            // at 5 and goes in as "std::string" and as "string"; in "mystd::string" the y before
            // "std" leaves only "string".
            if (i >= 5 && code.compare(i - 5, 5, "std::") == 0 && (i == 5 || !IsWordChar(code[i - 6])))
                out.insert("std::" + word);
            out.insert(std::move(word));
        }
        i = end;
    }
    return out;
}

struct IncludeLine {
    std::string target;
    bool quoted = false;
};

// Expects text from CodeOnly with literals kept: comments must be gone, but blanking literals
// would also blank a quoted target. "#  include <map>" gives map, not quoted.
std::vector<IncludeLine> IncludeLines(const std::string& text) {
    std::vector<IncludeLine> out;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        std::size_t i = line.find_first_not_of(" \t");
        if (i == std::string::npos || line[i] != '#') continue;
        i = line.find_first_not_of(" \t", i + 1);
        if (i == std::string::npos || line.compare(i, 7, "include") != 0) continue;
        i = line.find_first_not_of(" \t", i + 7);
        // Drops an include whose target is a macro, and also #include_next, where '_' follows the
        // seven letters.
        if (i == std::string::npos || (line[i] != '<' && line[i] != '"')) continue;
        const std::size_t end = line.find(line[i] == '<' ? '>' : '"', i + 1);
        if (end == std::string::npos) continue;
        out.push_back({line.substr(i + 1, end - i - 1), line[i] == '"'});
    }
    return out;
}

// The names a text declares ahead: "class QLabel;", "struct Foo ;".
std::set<std::string> DeclaredAhead(const std::string& code) {
    std::set<std::string> out;
    for (const char* keyword : {"class", "struct"}) {
        const std::size_t k = std::strlen(keyword);
        for (std::size_t i = code.find(keyword); i != std::string::npos; i = code.find(keyword, i + k)) {
            // The keyword must stand as a whole word with white space after it, so "subclass X;"
            // and "class_name;" do not count.
            if ((i > 0 && IsWordChar(code[i - 1])) || i + k >= code.size() ||
                !std::isspace(static_cast<unsigned char>(code[i + k])))
                continue;
            std::size_t b = code.find_first_not_of(" \t\r\n", i + k);
            if (b == std::string::npos || !IsWordChar(code[b])) continue;
            std::size_t e = b;
            while (e < code.size() && IsWordChar(code[e])) ++e;
            const std::size_t semi = code.find_first_not_of(" \t\r\n", e);
            // Only a name followed directly by ';' is declared ahead; "class Foo {" and "class Foo
            // : Bar" define the class and are left out.
            if (semi != std::string::npos && code[semi] == ';') out.insert(code.substr(b, e - b));
        }
    }
    return out;
}

}  // namespace

// An empty answer means the header is not in the table, and NamesSuppliedBy then reports it as
// unknown. A standard header added to a precompiled header needs an entry here before its names
// are checked.
std::vector<std::string> StandardNames(const std::string& header) {
    static const std::map<std::string, std::vector<std::string>> names = {
        {"array", {"std::array"}},
        {"cmath", {"std::sqrt",   "std::pow",   "std::fabs", "std::floor", "std::ceil",  "std::round",
                   "std::lround", "std::trunc", "std::fmod", "std::hypot", "std::atan2", "std::isfinite",
                   "std::isnan",  "std::isinf", "std::nan",  "std::exp",   "std::log",   "std::log10",
                   "std::sin",    "std::cos",   "std::tan",  "std::asin",  "std::acos",  "std::atan"}},
        {"cstdint",
         {"std::int8_t", "std::int16_t", "std::int32_t", "std::int64_t", "std::uint8_t", "std::uint16_t",
          "std::uint32_t", "std::uint64_t", "std::intptr_t", "std::uintptr_t"}},
        {"deque", {"std::deque"}},
        {"functional", {"std::function"}},
        {"map", {"std::map", "std::multimap"}},
        {"memory", {"std::unique_ptr", "std::shared_ptr", "std::weak_ptr", "std::make_unique", "std::make_shared"}},
        {"optional", {"std::optional", "std::nullopt"}},
        {"string", {"std::string", "std::to_string"}},
        {"vector", {"std::vector"}},
    };
    const auto it = names.find(header);
    return it == names.end() ? std::vector<std::string>{} : it->second;
}

// Follows quoted includes by calling itself, relative to the including header's directory. It
// keeps no record of headers visited, so they must not include each other in a loop.
std::vector<SuppliedName> NamesSuppliedBy(const fs::path& pchHeader, std::vector<std::string>* unknown) {
    std::vector<SuppliedName> out;
    for (const IncludeLine& inc : IncludeLines(CodeOnly(ReadAll(pchHeader), true))) {
        if (inc.quoted) {  // another precompiled header it builds on
            const std::vector<SuppliedName> more = NamesSuppliedBy(pchHeader.parent_path() / inc.target, unknown);
            out.insert(out.end(), more.begin(), more.end());
            continue;
        }
        const std::string include = "<" + inc.target + ">";
        const auto slash = inc.target.find('/');
        if (inc.target.rfind("Qt", 0) == 0 && slash != std::string::npos) {
            // <QtWidgets/QGroupBox> forwards to qgroupbox.h; either one declares it.
            const std::string cls = inc.target.substr(slash + 1);
            // The leading slash makes an ending match a whole file name: "/qgroupbox.h" does not
            // match a path ending in "myqgroupbox.h".
            out.push_back({cls, include, {"/" + inc.target, "/" + Lower(cls) + ".h"}});
            continue;
        }
        const std::vector<std::string> names = StandardNames(inc.target);
        // The caller may pass null when it does not want the unknown headers.
        if (names.empty() && unknown) unknown->push_back(include);
        for (const std::string& n : names) out.push_back({n, include, {"/" + inc.target}});
    }
    return out;
}

// Blanks with spaces and keeps newlines, so the result has the length of the text and each
// position and line number stays the same.
std::string CodeOnly(const std::string& text, bool keepLiterals) {
    std::string out = text;
    const std::size_t n = text.size();
    // Stops at n because an escape at the very end of the text can carry the caller's end past it.
    auto blank = [&](std::size_t from, std::size_t to) {
        for (std::size_t k = from; k < to && k < n; ++k)
            if (out[k] != '\n') out[k] = ' ';
    };
    // Reads from text and writes to out, so blanking does not disturb the scan. Literals are
    // passed over whole, which keeps a "//" inside a string from starting a comment. The raw
    // string is tried before the plain quote because it may hold quotes and newlines.
    for (std::size_t i = 0; i < n;) {
        const char c = text[i];
        if (c == '/' && i + 1 < n && text[i + 1] == '/') {
            std::size_t end = text.find('\n', i);
            if (end == std::string::npos) end = n;
            blank(i, end);
            i = end;
        } else if (c == '/' && i + 1 < n && text[i + 1] == '*') {
            std::size_t end = text.find("*/", i + 2);
            // A block comment without an end runs to the end of the text.
            end = end == std::string::npos ? n : end + 2;
            blank(i, end);
            i = end;
        } else if (c == 'R' && i + 1 < n && text[i + 1] == '"' && (i == 0 || !IsWordChar(text[i - 1]))) {
            // A raw string: R"delim( ... )delim"
            const std::size_t open = text.find('(', i + 2);
            if (open == std::string::npos) break;
            // For R"x(a)x" the delimiter is x, so the string ends at )x" and not at the first
            // parenthesis or quote.
            const std::string close = ")" + text.substr(i + 2, open - i - 2) + "\"";
            std::size_t end = text.find(close, open + 1);
            end = end == std::string::npos ? n : end + close.size();
            if (!keepLiterals) blank(i + 1, end);
            i = end;
        } else if (c == '"' || (c == '\'' && !(i > 0 && std::isxdigit(static_cast<unsigned char>(text[i - 1]))))) {
            // A string or character literal (a quote after a digit is a digit separator).
            std::size_t k = i + 1;
            while (k < n && text[k] != c && text[k] != '\n') k += text[k] == '\\' ? 2 : 1;
            // The quotes themselves stay and only what is between them is blanked. An escaped
            // quote does not end the literal, since a backslash takes the next character with it.
            if (!keepLiterals) blank(i + 1, k);
            i = k + 1;
        } else {
            ++i;
        }
    }
    return out;
}

// Reads a file once and answers from files_ afterwards. The key is the path as given, so callers
// pass canonical paths; two spellings of one file would be read and kept separately.
const IncludeGraph::FileFacts& IncludeGraph::factsOf(const std::string& file) {
    const auto known = files_.find(file);
    if (known != files_.end()) return known->second;
    FileFacts facts;
    const std::string text = ReadAll(file);
    facts.declaredAhead = DeclaredAhead(CodeOnly(text));
    const fs::path here = fs::path(file).parent_path();
    for (const IncludeLine& inc : IncludeLines(CodeOnly(text, true))) {
        std::vector<fs::path> tries;
        // A quoted include is looked for beside the including file first, then in dirs_ in their
        // order, and the first file found wins.
        if (inc.quoted) tries.push_back(here / inc.target);
        for (const fs::path& d : dirs_) tries.push_back(d / inc.target);
        for (const fs::path& t : tries) {
            // With an error code, a path that cannot be examined counts as not found instead of
            // throwing.
            std::error_code ec;
            if (fs::is_regular_file(t, ec)) {
                facts.includes.push_back(fs::weakly_canonical(t, ec).string());
                break;
            }
        }
        // An include found nowhere (a generated file of another build) adds nothing.
    }
    return files_.emplace(file, std::move(facts)).first->second;
}

// Gathers all files reached from this one, directly or through others. The file itself is in the
// result only if an include leads back to it.
std::set<std::string> IncludeGraph::closure(const fs::path& file) {
    std::set<std::string> seen;
    std::vector<std::string> todo = factsOf(fs::weakly_canonical(file).string()).includes;
    while (!todo.empty()) {
        std::string f = std::move(todo.back());
        todo.pop_back();
        if (!seen.insert(f).second) continue;
        for (const std::string& g : factsOf(f).includes)
            if (!seen.count(g)) todo.push_back(g);
    }
    return seen;
}

bool IncludeGraph::declaresAhead(const std::string& file, const std::string& name) {
    return factsOf(file).declaredAhead.count(name) != 0;
}

// The result points into names, which must therefore outlive it and stay unchanged.
std::vector<const SuppliedName*> MissingIncludes(const fs::path& file, IncludeGraph& graph,
                                                 const std::vector<SuppliedName>& names) {
    const std::string code = CodeOnly(ReadAll(file));
    const std::set<std::string> used = Identifiers(code);
    const std::set<std::string> ahead = DeclaredAhead(code);
    // A header may use a class it or a header it includes declares ahead (by pointer,
    // as a template argument of a pointer container); a source file that uses one
    // almost always reaches into it, and needs the header.
    const bool header = file.extension() == ".h";
    std::vector<const SuppliedName*> missing;
    // Filled when the first name needs it, so a file that uses none of the names costs no walk
    // through its includes.
    std::set<std::string> closure;
    bool closed = false;
    for (const SuppliedName& n : names) {
        // A name the file declares ahead itself is accepted here for sources as well as headers;
        // the header flag matters only for declarations in included files.
        if (!used.count(n.name) || ahead.count(n.name)) continue;
        if (!closed) {
            closure = graph.closure(file);
            closed = true;
        }
        // One file of the closure is enough: std::vector is found when a path ends in "/vector".
        const bool found = std::any_of(closure.begin(), closure.end(), [&](const std::string& f) {
            return std::any_of(n.files.begin(), n.files.end(), [&](const std::string& t) { return EndsWith(f, t); }) ||
                   (header && graph.declaresAhead(f, n.name));
        });
        if (!found) missing.push_back(&n);
    }
    return missing;
}

}  // namespace molvane::hygiene
