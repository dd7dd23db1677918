#include "smacmo/save_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace smacmo {

namespace fs = std::filesystem;

namespace {

std::string reason(const fs::path& given, int error) {
    return "cannot write " + given.string() + ": " + std::strerror(error);
}

// One file of a set: written under a temporary name, not yet in place.
struct Staged {
    fs::path given;   // as the caller named it
    fs::path target;  // the file replaced: the link's file for a symbolic link
    std::string temp;
    std::string backup;  // a second name of the old file, while the renames run
    bool existed = false;
};

// Writes the bytes to a new temporary file beside the target, with the old file's
// permissions or the usual ones, synced.
std::string stage(const fs::path& given, std::string_view bytes, Staged& out) {
    out.given = given;
    out.target = given;
    // Follow the links by hand: weakly_canonical leaves a link to a missing file as
    // it is, and the rename would then put a plain file in the link's place.
    std::error_code ec;
    for (int depth = 0; fs::is_symlink(out.target, ec); ++depth) {
        if (depth == 40) return reason(given, ELOOP);
        const fs::path next = fs::read_symlink(out.target, ec);
        if (ec) return reason(given, ec.value());
        out.target = next.is_absolute() ? next : out.target.parent_path() / next;
    }
    struct stat old {};
    out.existed = ::stat(out.target.c_str(), &old) == 0;
    if (out.existed) {
        if (!S_ISREG(old.st_mode)) return "cannot write " + given.string() + ": not a regular file";
        if (::access(out.target.c_str(), W_OK) != 0) return reason(given, errno);
    }
    std::string temp = out.target.string() + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) return reason(given, errno);
    auto abandon = [&](int error) {
        ::close(fd);
        ::unlink(temp.c_str());
        return reason(given, error);
    };
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return abandon(errno);
        }
        done += std::size_t(n);
    }
    // mkstemp makes the file private; give it the old file's bits or the usual ones.
    mode_t mode = 0;
    if (out.existed) {
        mode = old.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    if (::fchmod(fd, mode) != 0 || ::fsync(fd) != 0) return abandon(errno);
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(temp.c_str());
        return reason(given, error);
    }
    out.temp = temp;
    return {};
}

// A second name for the old file, so that it can be put back; empty where the file
// system has no links (the renames then go on without that safety).
std::string link_old(const fs::path& target) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = target.string() + ".old.XXXXXX";
        const int fd = ::mkstemp(name.data());
        if (fd < 0) return {};
        ::close(fd);
        ::unlink(name.c_str());
        if (::link(target.c_str(), name.c_str()) == 0) return name;
        if (errno != EEXIST) return {};
    }
    return {};
}

}  // namespace

std::string save_file(const fs::path& given, std::string_view bytes) {
    Staged s;
    std::string failure = stage(given, bytes, s);
    if (!failure.empty()) return failure;
    if (::rename(s.temp.c_str(), s.target.c_str()) != 0) {
        const int error = errno;
        ::unlink(s.temp.c_str());
        return reason(given, error);
    }
    return {};
}

std::string save_files(const std::vector<std::pair<fs::path, std::string>>& files) {
    std::vector<Staged> staged;
    staged.reserve(files.size());
    auto discard = [&]() {
        for (const Staged& s : staged) {
            if (!s.temp.empty()) ::unlink(s.temp.c_str());
            if (!s.backup.empty()) ::unlink(s.backup.c_str());
        }
    };
    for (const auto& [path, bytes] : files) {
        staged.emplace_back();
        std::string failure = stage(path, bytes, staged.back());
        if (!failure.empty()) {
            discard();
            return failure;
        }
    }
    for (Staged& s : staged) {
        if (s.existed) s.backup = link_old(s.target);
    }
    for (std::size_t i = 0; i < staged.size(); ++i) {
        Staged& s = staged[i];
        if (::rename(s.temp.c_str(), s.target.c_str()) == 0) {
            s.temp.clear();
            continue;
        }
        const int error = errno;
        // Put back what the renames before this one replaced.
        for (std::size_t j = 0; j < i; ++j) {
            Staged& done = staged[j];
            if (!done.backup.empty()) {
                if (::rename(done.backup.c_str(), done.target.c_str()) == 0) done.backup.clear();
            } else if (!done.existed) {
                ::unlink(done.target.c_str());
            }
        }
        discard();
        return reason(s.given, error);
    }
    for (Staged& s : staged) {
        if (!s.backup.empty()) ::unlink(s.backup.c_str());
    }
    return {};
}

}  // namespace smacmo
