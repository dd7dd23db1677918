// Runs the built roclear program in temporary folders and checks the
// permission bits it leaves behind. The bits are read with lstat rather than
// probed with access(): the tests may run as root, who can write anything.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Outcome {
    int exit_code = -1;
    std::string out;
    std::string err;
};

std::string read_all(int fd) {
    std::string text;
    char buffer[256];
    for (int reads = 0; reads < 10000; ++reads) {
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got <= 0) break;
        text.append(buffer, static_cast<size_t>(got));
    }
    return text;
}

// Starts `program` with `folder` as its current folder and the arguments `args`, as a
// shell starts it, and collects its standard output and standard error. With
// `remove_folder` the child removes the folder after entering it, so the program runs
// in a folder that can no longer be listed.
Outcome run_in(const fs::path& folder, const std::string& program = ROCLEAR_PATH, bool remove_folder = false,
               const std::vector<std::string>& args = {}) {
    int out_fds[2];
    int err_fds[2];
    if (pipe(out_fds) != 0) return {};
    if (pipe(err_fds) != 0) return {};
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(out_fds[1], STDOUT_FILENO);
        dup2(err_fds[1], STDERR_FILENO);
        for (int fd : {out_fds[0], out_fds[1], err_fds[0], err_fds[1]}) close(fd);
        if (chdir(folder.c_str()) != 0) _exit(126);
        if (remove_folder && rmdir(folder.c_str()) != 0) _exit(126);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    close(out_fds[1]);
    close(err_fds[1]);
    Outcome run;
    // The usage is short and the walk writes one line at most, so reading one pipe
    // to its end before the other cannot block the child.
    run.out = read_all(out_fds[0]);
    run.err = read_all(err_fds[0]);
    close(out_fds[0]);
    close(err_fds[0]);
    int status = 0;
    if (pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status)) {
        run.exit_code = WEXITSTATUS(status);
    }
    return run;
}

struct stat lstat_of(const fs::path& p) {
    struct stat st {};
    EXPECT_EQ(lstat(p.c_str(), &st), 0) << p;
    return st;
}

mode_t mode_of(const fs::path& p) { return lstat_of(p).st_mode & 07777; }

void make_file(const fs::path& p, mode_t mode) {
    const int fd = open(p.c_str(), O_CREAT | O_WRONLY | O_TRUNC, 0600);
    ASSERT_GE(fd, 0) << p;
    close(fd);
    ASSERT_EQ(chmod(p.c_str(), mode), 0) << p;
}

void make_dir(const fs::path& p, mode_t mode) {
    ASSERT_EQ(mkdir(p.c_str(), 0700), 0) << p;
    ASSERT_EQ(chmod(p.c_str(), mode), 0) << p;
}

class RoclearTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "roclear_test_XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        folder_ = root_ / "program";
        ASSERT_EQ(mkdir(folder_.c_str(), 0755), 0);
    }

    void TearDown() override {
        // Give every folder owner access back so the tree can be removed by a
        // non-root user as well.
        std::error_code ec;
        chmod(root_.c_str(), 0700);
        for (auto it = fs::recursive_directory_iterator(root_, ec); !ec && it != fs::recursive_directory_iterator();
             it.increment(ec)) {
            if (it->is_directory() && !it->is_symlink()) chmod(it->path().c_str(), 0700);
        }
        fs::remove_all(root_, ec);
    }

    fs::path root_;
    fs::path folder_;
};

enum class Kind { file, folder, pipe };

struct Case {
    const char* name;
    Kind kind;
    mode_t before;
    mode_t after;
};

TEST_F(RoclearTest, GivesReadOnlyEntriesOwnerWriteAndLeavesTheRestAlone) {
    const std::vector<Case> cases = {
        {"read_only", Kind::file, 0444, 0644},         {"owner_read_only", Kind::file, 0400, 0600},
        {"no_bits", Kind::file, 0000, 0200},           {"program", Kind::file, 0555, 0755},
        {"others_may_write", Kind::file, 0466, 0666},  {"setgid", Kind::file, 02550, 02750},
        {".hidden_read_only", Kind::file, 0444, 0644}, {"with blank and ünïcode", Kind::file, 0444, 0644},
        {"writable", Kind::file, 0640, 0640},          {"write_only", Kind::file, 0200, 0200},
        {".hidden", Kind::file, 0600, 0600},           {"folder_read_only", Kind::folder, 0555, 0755},
        {"folder_sticky", Kind::folder, 01500, 01700}, {"folder_writable", Kind::folder, 0750, 0750},
        {"pipe_read_only", Kind::pipe, 0444, 0644},    {"pipe_writable", Kind::pipe, 0620, 0620},
    };
    // A file inside a read-only subfolder: the walk does not descend.
    ASSERT_EQ(mkdir((folder_ / "folder_read_only").c_str(), 0755), 0);
    make_file(folder_ / "folder_read_only" / "inner", 0444);
    for (const Case& c : cases) {
        const fs::path p = folder_ / c.name;
        switch (c.kind) {
            case Kind::file:
                make_file(p, c.before);
                break;
            case Kind::folder:
                if (!fs::exists(p)) {
                    ASSERT_EQ(mkdir(p.c_str(), 0700), 0);
                }
                ASSERT_EQ(chmod(p.c_str(), c.before), 0);
                break;
            case Kind::pipe:
                ASSERT_EQ(mkfifo(p.c_str(), 0600), 0);
                ASSERT_EQ(chmod(p.c_str(), c.before), 0);
                break;
        }
    }
    std::vector<struct stat> before;
    for (const Case& c : cases) before.push_back(lstat_of(folder_ / c.name));

    const Outcome run = run_in(folder_);
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_EQ(run.out, "");

    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        const struct stat after = lstat_of(folder_ / c.name);
        EXPECT_EQ(after.st_mode & 07777, c.after) << c.name;
        EXPECT_EQ(after.st_mode & S_IFMT, before[i].st_mode & S_IFMT) << c.name;
        if (c.before == c.after) {
            // Untouched means not even a chmod to the same mode, which would move
            // the change time.
            EXPECT_EQ(after.st_ctim.tv_sec, before[i].st_ctim.tv_sec) << c.name;
            EXPECT_EQ(after.st_ctim.tv_nsec, before[i].st_ctim.tv_nsec) << c.name;
        }
    }
    EXPECT_EQ(mode_of(folder_ / "folder_read_only" / "inner"), 0444u);
    // Nothing renamed, nothing added.
    size_t count = 0;
    for (const auto& e : fs::directory_iterator(folder_)) {
        (void)e;
        ++count;
    }
    EXPECT_EQ(count, cases.size());
}

TEST_F(RoclearTest, LeavesSymbolicLinksAndWhatTheyPointToAlone) {
    make_file(root_ / "outside_file", 0444);
    make_dir(root_ / "outside_folder", 0555);
    make_file(folder_ / "inside_target", 0444);
    const std::vector<std::pair<std::string, fs::path>> links = {
        {"to_outside_file", root_ / "outside_file"},
        {"to_outside_folder", root_ / "outside_folder"},
        {"to_parent", ".."},
        {"relative_to_outside", "../outside_file"},
        {"dangling", root_ / "missing"},
    };
    for (const auto& [name, target] : links) {
        ASSERT_EQ(symlink(target.c_str(), (folder_ / name).c_str()), 0) << name;
    }

    const Outcome run = run_in(folder_);
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_EQ(run.out, "");

    EXPECT_EQ(mode_of(root_ / "outside_file"), 0444u);
    EXPECT_EQ(mode_of(root_ / "outside_folder"), 0555u);
    EXPECT_FALSE(fs::exists(root_ / "missing"));
    for (const auto& [name, target] : links) {
        EXPECT_TRUE(fs::is_symlink(folder_ / name)) << name;
        EXPECT_EQ(fs::read_symlink(folder_ / name), target) << name;
    }
    // A real entry next to the links is still handled.
    EXPECT_EQ(mode_of(folder_ / "inside_target"), 0644u);
}

TEST_F(RoclearTest, LeavesTheFolderItselfAndTheFolderAboveAlone) {
    const fs::path above = root_ / "above";
    const fs::path program = above / "program";
    ASSERT_EQ(mkdir(above.c_str(), 0755), 0);
    ASSERT_EQ(mkdir(program.c_str(), 0755), 0);
    make_file(program / "settings", 0444);
    ASSERT_EQ(chmod(program.c_str(), 0555), 0);
    ASSERT_EQ(chmod(above.c_str(), 0555), 0);

    const Outcome run = run_in(program);
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_EQ(run.out, "");

    EXPECT_EQ(mode_of(program / "settings"), 0644u);
    EXPECT_EQ(mode_of(program), 0555u);
    EXPECT_EQ(mode_of(above), 0555u);
}

TEST_F(RoclearTest, ClearsItsOwnReadOnlyProgramFile) {
    const fs::path copy = folder_ / "roclear";
    fs::copy_file(ROCLEAR_PATH, copy);
    ASSERT_EQ(chmod(copy.c_str(), 0555), 0);

    const Outcome run = run_in(folder_, copy.string());
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(mode_of(copy), 0755u);
}

TEST_F(RoclearTest, ReportsAFolderWithoutEntries) {
    const Outcome empty = run_in(folder_);
    EXPECT_EQ(empty.exit_code, 0);
    EXPECT_EQ(empty.out, "No files found.");

    // A folder removed under the program lists nothing either.
    const Outcome gone = run_in(folder_, ROCLEAR_PATH, true);
    EXPECT_FALSE(fs::exists(folder_));
    EXPECT_EQ(gone.exit_code, 0);
    EXPECT_EQ(gone.out, "No files found.");
}

// The tool takes no arguments: whatever it is asked ("--help", a typo, a path meant
// for it), it says how it is used and touches nothing, not even a read-only file
// beside it.
TEST_F(RoclearTest, AnyArgumentGetsTheUsageAndTouchesNothing) {
    make_file(folder_ / "a.txt", 0444);
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--help"}, {"-h"}, {"--bogus"}, {"/nonexistent/folder"}, {"a.txt", "b"}}) {
        SCOPED_TRACE(args.front());
        const Outcome run = run_in(folder_, ROCLEAR_PATH, false, args);
        EXPECT_EQ(run.exit_code, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find("usage: roclear"), std::string::npos) << run.err;
        EXPECT_EQ(mode_of(folder_ / "a.txt"), 0444u);
    }
    // Without an argument the walk runs as before.
    const Outcome walk = run_in(folder_);
    EXPECT_EQ(walk.exit_code, 0);
    EXPECT_EQ(walk.err, "");
    EXPECT_EQ(mode_of(folder_ / "a.txt"), 0644u);
}

}  // namespace
