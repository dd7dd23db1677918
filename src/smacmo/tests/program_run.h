#pragma once
// Runs the built smacMO program in a temporary folder and collects what it says.

#include <sys/resource.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace smacmo::test {

namespace fs = std::filesystem;

class Folder {
public:
    Folder() {
        std::random_device rd;
        path_ = fs::temp_directory_path() / ("smacmo-test-" + std::to_string(rd()) + std::to_string(::getpid()));
        fs::create_directories(path_);
    }
    ~Folder() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;

    const fs::path& path() const { return path_; }
    void write(const std::string& name, const std::string& text) const {
        std::ofstream(path_ / name, std::ios::binary) << text;
    }
    std::string read(const std::string& name) const {
        std::ifstream in(path_ / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    bool exists(const std::string& name) const { return fs::exists(path_ / name); }

private:
    fs::path path_;
};

struct Outcome {
    int exit_code = -1;
    int signal = 0;  // the signal that ended the program, 0 if it exited
    std::string err;
    std::string out;  // standard output: only an answer to --help writes there
};

// `file_size_limit` (bytes) caps the size of every file the program writes, as
// "ulimit -f" does; `memory_limit` (bytes) its address space, as "ulimit -v" does.
inline Outcome run_program(const fs::path& folder, std::vector<std::string> args = {}, long file_size_limit = -1,
                           long memory_limit = -1) {
    int fds[2];
    int out_fds[2];
    if (pipe(fds) != 0) return {};
    if (pipe(out_fds) != 0) return {};
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(fds[1], STDERR_FILENO);
        dup2(out_fds[1], STDOUT_FILENO);
        for (int fd : {fds[0], fds[1], out_fds[0], out_fds[1]}) close(fd);
        if (chdir(folder.c_str()) != 0) _exit(126);
        if (file_size_limit >= 0) {
            const rlimit limit{rlim_t(file_size_limit), rlim_t(file_size_limit)};
            if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(126);
        }
        if (memory_limit >= 0) {
            const rlimit limit{rlim_t(memory_limit), rlim_t(memory_limit)};
            if (setrlimit(RLIMIT_AS, &limit) != 0) _exit(126);
        }
        std::vector<char*> argv{const_cast<char*>(SMACMO_PATH)};
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(SMACMO_PATH, argv.data());
        _exit(127);
    }
    close(fds[1]);
    close(out_fds[1]);
    Outcome out;
    char buf[4096];
    ssize_t n;
    // Standard output holds a few lines at most, so it cannot fill its pipe while
    // standard error is read to its end.
    while ((n = read(fds[0], buf, sizeof buf)) > 0) out.err.append(buf, std::size_t(n));
    close(fds[0]);
    while ((n = read(out_fds[0], buf, sizeof buf)) > 0) out.out.append(buf, std::size_t(n));
    close(out_fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    out.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    out.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    return out;
}

}  // namespace smacmo::test
