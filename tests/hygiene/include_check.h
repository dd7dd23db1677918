#pragma once
// Finds files that use a name the precompiled header supplies without including its
// header: such a file compiles in the ordinary build (the precompiled header comes
// first in every file) and fails without it (the sanitizer build, the fuzz build, a
// file moved to another target). Unity batches hide the same fault, one file's
// include serving the next; this check looks at each file alone.
//
// It reads include lines, not the preprocessor: a header reached only under an #if
// counts as included, so it may miss a fault in a platform branch, never flags one a
// compiler would accept.
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace molvane::hygiene {

// A name the precompiled header supplies, and the header files that declare it.
struct SuppliedName {
    std::string name;                // as used: "QGroupBox", "std::map"
    std::string include;             // the include to add: "<QtWidgets/QGroupBox>"
    std::vector<std::string> files;  // a file in the include closure ending in one of these supplies it
};

// The names the headers of a precompiled header supply: each Qt class it includes
// (<QtWidgets/QGroupBox> supplies QGroupBox) and the standard names of each standard
// header it includes (see StandardNames). `unknown` receives the standard headers
// it includes that StandardNames does not know, so a new one cannot go unchecked.
std::vector<SuppliedName> NamesSuppliedBy(const std::filesystem::path& pchHeader, std::vector<std::string>* unknown);

// The standard names checked for a standard header, or none for a header not known.
std::vector<std::string> StandardNames(const std::string& header);

// A file's bytes as they stand (empty when it cannot be read).
std::string ReadAll(const std::filesystem::path& file);

// The text of a C++ file with its comments blanked, and its string and character
// literals too unless `keepLiterals` (include lines are read with their file names).
std::string CodeOnly(const std::string& text, bool keepLiterals = false);

class IncludeGraph {
public:
    explicit IncludeGraph(std::vector<std::filesystem::path> searchDirs) : dirs_(std::move(searchDirs)) {}
    // Every file `file` includes, directly or through the files it includes (resolved
    // as the compiler does: quoted includes first beside the including file). Each
    // file is read once for the graph's lifetime.
    std::set<std::string> closure(const std::filesystem::path& file);
    // Whether `file` (a path from a closure) declares `name` ahead.
    bool declaresAhead(const std::string& file, const std::string& name);

private:
    struct FileFacts {
        std::vector<std::string> includes;
        std::set<std::string> declaredAhead;
    };
    const FileFacts& factsOf(const std::string& file);
    std::vector<std::filesystem::path> dirs_;
    std::map<std::string, FileFacts> files_;
};

// The supplied names `file` uses (in code, not in comments or strings) while its
// include closure does not hold their header and it does not declare them ahead (a
// header may also rely on a declaration ahead in a header it includes).
std::vector<const SuppliedName*> MissingIncludes(const std::filesystem::path& file, IncludeGraph& graph,
                                                 const std::vector<SuppliedName>& names);

}  // namespace molvane::hygiene
