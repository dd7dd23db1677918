/*
 * Tests the include check at two scales: small files written for a table of cases, and the
 * program's own source tree. Each test takes the supplied names from pch_widgets.h through
 * PrecompiledNames and resolves includes with an IncludeGraph, which caches what it reads, so a
 * file must be written before the graph first sees it and not rewritten after. MissingIncludes
 * returns pointers to supplied names, so the vector passed to it has to stay alive while they are
 * used.
 */
#include "include_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>

#include "include_dirs.h"

namespace molvane::hygiene {
namespace {
namespace fs = std::filesystem;

// The program's own folders come before the listed system folders, and the list keeps its order.
// Empty entries are dropped ("a;;b" gives a and b), since an empty path joined with a header's
// name would be looked up from the working directory.
std::vector<fs::path> SearchDirs() {
    std::vector<fs::path> dirs = {fs::path(MOLVANE_SOURCE_DIR) / "src", fs::path(MOLVANE_SOURCE_DIR) / "tests"};
    std::istringstream listed(MOLVANE_SYSTEM_INCLUDE_DIRS);  // ';'-separated
    for (std::string d; std::getline(listed, d, ';');)
        if (!d.empty()) dirs.emplace_back(d);
    return dirs;
}

// The result is a fresh vector on every call. Without `unknown`, a standard header that
// StandardNames does not know goes unreported here; one test passes it so that such a header fails
// there.
std::vector<SuppliedName> PrecompiledNames(std::vector<std::string>* unknown = nullptr) {
    return NamesSuppliedBy(fs::path(MOLVANE_SOURCE_DIR) / "cmake" / "pch_widgets.h", unknown);
}

// Copies the names out, so the result no longer depends on the vector the pointers lead to.
std::vector<std::string> NamesOf(const std::vector<const SuppliedName*>& missing) {
    std::vector<std::string> out;
    for (const SuppliedName* n : missing) out.push_back(n->name);
    return out;
}

// Small files in a folder of their own, checked against the real precompiled header.
class IncludeCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name keeps folders of different tests apart. What an interrupted run left
        // behind is removed first, as a stale header there could satisfy an include.
        dir = fs::temp_directory_path() /
              ("include_check_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir);
        fs::create_directories(dir / "area");
        std::vector<fs::path> dirs = SearchDirs();
        // The test's folder goes first, so "area/box.h" is found there before a file of that path
        // in the program's folders.
        dirs.insert(dirs.begin(), dir);
        graph = std::make_unique<IncludeGraph>(dirs);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path put(const std::string& name, const std::string& text) {
        // The stream is a temporary, closed at the end of this statement, so the text is on disk
        // before the path is returned. Binary mode keeps each "\n" as one byte on every platform.
        // The folder in `name` must exist already; SetUp makes "area".
        std::ofstream(dir / name, std::ios::binary) << text;
        return dir / name;
    }
    // The graph reads each file once: every case is a file of its own.
    std::vector<std::string> missing(const fs::path& file) { return NamesOf(MissingIncludes(file, *graph, names)); }
    fs::path dir;
    std::vector<SuppliedName> names = PrecompiledNames();
    // A placeholder without search folders; SetUp replaces it before a test body runs.
    std::unique_ptr<IncludeGraph> graph = std::make_unique<IncludeGraph>(std::vector<fs::path>{});
};

TEST_F(IncludeCheckTest, FlagsANameUsedWithoutItsHeaderAndAcceptsEveryWayOfHavingIt) {
    put("area/box.h", "#pragma once\n#include <QtWidgets/QGroupBox>\n");
    put("area/forward.h", "#pragma once\nclass QGroupBox;\nQGroupBox* Box();\n");
    // The name stands as a template argument, a use with no declaration of its own, so whether a
    // row passes depends on the includes or declarations put before it.
    const std::string use = "void f(QWidget* w) { auto boxes = w->findChildren<QGroupBox*>(); }\n";
    struct Case {
        const char* what;
        std::string text;
        const char* extension;
        std::vector<std::string> missing;
    };
    // Rows come in near pairs that differ in one thing. The same forward.h is a fault for a .cpp
    // but enough for a .h, which is why the extension belongs to the row; an empty last list means
    // that nothing may be flagged.
    const std::vector<Case> cases = {
        {"no include", "#include <QtWidgets/QWidget>\n" + use, ".cpp", {"QGroupBox"}},
        {"its own header", "#include <QtWidgets/QWidget>\n#include <QtWidgets/QGroupBox>\n" + use, ".cpp", {}},
        {"the lower-case header", "#include <QtWidgets/QWidget>\n#include <QtWidgets/qgroupbox.h>\n" + use, ".cpp", {}},
        {"through a project header", "#include <QtWidgets/QWidget>\n#include \"area/box.h\"\n" + use, ".cpp", {}},
        {"declared ahead in the file", "#include <QtWidgets/QWidget>\nclass QGroupBox;\n" + use, ".cpp", {}},
        // A source file reaches into what it uses; a header declared ahead elsewhere
        // does not make its members usable there. A header may hold pointers to it.
        {"declared ahead in a header",
         "#include <QtWidgets/QWidget>\n#include \"area/forward.h\"\n" + use,
         ".cpp",
         {"QGroupBox"}},
        {"a header using what a header declares ahead",
         "#pragma once\n#include \"area/forward.h\"\nQGroupBox* g();\n",
         ".h",
         {}},
        {"a header using what nothing declares",
         "#pragma once\n#include <QtWidgets/QWidget>\nQGroupBox* g();\n",
         ".h",
         {"QGroupBox"}},
        {"an include in a comment",
         "#include <QtWidgets/QWidget>\n// #include <QtWidgets/QGroupBox>\n" + use,
         ".cpp",
         {"QGroupBox"}},
        {"an include in a block comment",
         "#include <QtWidgets/QWidget>\n/*\n#include <QtWidgets/QGroupBox>\n*/\n" + use,
         ".cpp",
         {"QGroupBox"}},
        {"only in comments and literals",
         "// a QGroupBox\nconst char* a = \"QGroupBox\";\nconst char* b = R\"x(QGroupBox \")x\";\nchar c = 'Q';\n",
         ".cpp",
         {}},
        {"nothing included at all",
         "QString s; QStringList l; std::map<int, int> m; std::vector<int> v;\n",
         ".cpp",
         {"QString", "QStringList", "std::map", "std::vector"}},
        {"standard names through their header",
         "#include <map>\n#include <vector>\nstd::map<int, int> m; std::vector<int> v;\n",
         ".cpp",
         {}},
        {"an unqualified name is not the standard one", "int vector = 0; int map = vector;\n", ".cpp", {}},
    };
    int n = 0;
    for (const Case& c : cases) {
        // The counter gives every row a file name of its own, such as use1.cpp for the first and
        // use7.h for the seventh. A name used again would be answered from the graph's cache with
        // the facts of the earlier row.
        const fs::path f = put("use" + std::to_string(++n) + c.extension, c.text);
        std::vector<std::string> got = missing(f), want = c.missing;
        // Both sides are sorted, so a row states which names are missing and not the order in
        // which they are reported.
        std::sort(got.begin(), got.end());
        std::sort(want.begin(), want.end());
        EXPECT_EQ(got, want) << c.what;
    }
}

TEST(IncludeCheck, EveryStandardHeaderOfThePrecompiledHeadersHasItsNames) {
    std::vector<std::string> unknown;
    const std::vector<SuppliedName> names = PrecompiledNames(&unknown);
    // The message is built only when the expectation fails, so front() is not called on an empty
    // vector.
    EXPECT_TRUE(unknown.empty()) << "add the names of " << unknown.front() << " to StandardNames";
    // Both precompiled headers are read (the widgets one builds on the core one).
    auto has = [&](const std::string& n) {
        return std::any_of(names.begin(), names.end(), [&](const SuppliedName& s) { return s.name == n; });
    };
    // Sample names that must be present: an empty or cut-short list would otherwise let the checks
    // that use it pass with nothing to look for.
    EXPECT_TRUE(has("QGroupBox"));
    EXPECT_TRUE(has("QStringList"));
    EXPECT_TRUE(has("std::optional"));
}

// Every file of the program, its tests and fuzz targets includes what it uses of the
// precompiled headers, so it compiles without them.
TEST(IncludeCheck, EverySourceIncludesWhatItUsesOfThePrecompiledHeaders) {
    const std::vector<SuppliedName> names = PrecompiledNames();
    // One graph serves the whole walk, so a header shared by many sources is read once.
    IncludeGraph graph(SearchDirs());
    std::vector<std::string> faults;
    int files = 0;
    for (const char* top : {"src", "tests", "fuzz", "benchmarks"}) {
        const fs::path root = fs::path(MOLVANE_SOURCE_DIR) / top;
        // The directory iterator throws on a folder that does not exist, so an absent one is
        // passed over.
        if (!fs::exists(root)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            const fs::path& p = entry.path();
            if (!entry.is_regular_file() || (p.extension() != ".cpp" && p.extension() != ".h")) continue;
            ++files;
            // A fault reads like "src/a/b.cpp: uses QGroupBox without #include
            // <QtWidgets/QGroupBox>", which names the line to add.
            for (const SuppliedName* n : MissingIncludes(p, graph, names))
                faults.push_back(fs::relative(p, MOLVANE_SOURCE_DIR).string() + ": uses " + n->name +
                                 " without #include " + n->include);
        }
    }
    // Guards against passing on nothing: with a wrong source folder the loop would find no files
    // and so no faults.
    EXPECT_GT(files, 100);
    std::string all;
    // The faults are joined into one message, so a single run shows every include to add.
    for (const std::string& f : faults) all += f + "\n";
    EXPECT_TRUE(faults.empty()) << all;
}

}  // namespace
}  // namespace molvane::hygiene
