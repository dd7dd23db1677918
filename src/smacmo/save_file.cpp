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

// Appended bytes are written out in pieces of about this size.
constexpr std::size_t BufferBytes = 64 * 1024;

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
    int fd = -1;
    mode_t mode = 0;
    std::string buffer;

    // Closes and removes the temporary file.
    void abandon() {
        if (fd >= 0) ::close(fd);
        fd = -1;
        if (!temp.empty()) ::unlink(temp.c_str());
        temp.clear();
        std::string().swap(buffer);
    }
};

// Opens a new temporary file beside the target and settles the permissions it will
// get: the old file's, or the usual ones.
std::string begin(const fs::path& given, Staged& out) {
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
        out.mode = old.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        out.mode = 0666 & ~mask;
    }
    std::string temp = out.target.string() + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) return reason(given, errno);
    out.fd = fd;
    out.temp = temp;
    return {};
}

std::string write_all(Staged& s, std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(s.fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int error = errno;
            s.abandon();
            return reason(s.given, error);
        }
        done += std::size_t(n);
    }
    return {};
}

std::string put(Staged& s, std::string_view bytes) {
    if (s.buffer.size() + bytes.size() < BufferBytes) {
        if (s.buffer.capacity() < BufferBytes) s.buffer.reserve(BufferBytes);
        s.buffer.append(bytes);
        return {};
    }
    if (!s.buffer.empty()) {
        std::string failure = write_all(s, s.buffer);
        if (!failure.empty()) return failure;
        s.buffer.clear();
    }
    if (bytes.size() >= BufferBytes) return write_all(s, bytes);
    s.buffer.append(bytes);
    return {};
}

// Writes out what is buffered, gives the file its permissions (mkstemp makes it
// private), syncs and closes it.
std::string finish(Staged& s) {
    if (!s.buffer.empty()) {
        std::string failure = write_all(s, s.buffer);
        if (!failure.empty()) return failure;
    }
    std::string().swap(s.buffer);
    if (::fchmod(s.fd, s.mode) != 0 || ::fsync(s.fd) != 0) {
        const int error = errno;
        s.abandon();
        return reason(s.given, error);
    }
    const int fd = s.fd;
    s.fd = -1;
    if (::close(fd) != 0) {
        const int error = errno;
        s.abandon();
        return reason(s.given, error);
    }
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

// Renames every finished file into place; a rename failing part way puts back the
// files already replaced.
std::string rename_all(std::vector<Staged>& staged) {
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
        return reason(s.given, error);
    }
    for (Staged& s : staged) {
        if (!s.backup.empty()) ::unlink(s.backup.c_str());
        s.backup.clear();
    }
    return {};
}

void discard(std::vector<Staged>& staged) {
    for (Staged& s : staged) {
        s.abandon();
        if (!s.backup.empty()) ::unlink(s.backup.c_str());
        s.backup.clear();
    }
}

}  // namespace

struct FileSet::Impl {
    std::vector<Staged> staged;
    std::string failure;
    bool committed = false;

    std::string fail(std::string f) {
        failure = f;
        discard(staged);
        return f;
    }
};

FileSet::FileSet() : impl_(std::make_unique<Impl>()) {}

FileSet::~FileSet() {
    if (!impl_->committed) discard(impl_->staged);
}

std::string FileSet::begin_file(const fs::path& target, std::size_t& index) {
    if (!impl_->failure.empty()) return impl_->failure;
    impl_->staged.emplace_back();
    index = impl_->staged.size() - 1;
    std::string failure = begin(target, impl_->staged.back());
    return failure.empty() ? failure : impl_->fail(failure);
}

std::string FileSet::append(std::size_t index, std::string_view bytes) {
    if (!impl_->failure.empty()) return impl_->failure;
    std::string failure = put(impl_->staged[index], bytes);
    return failure.empty() ? failure : impl_->fail(failure);
}

std::string FileSet::add(const fs::path& target, std::string_view bytes) {
    std::size_t index = 0;
    std::string failure = begin_file(target, index);
    if (!failure.empty()) return failure;
    // Written straight through: the bytes are already whole in memory.
    failure = write_all(impl_->staged[index], bytes);
    return failure.empty() ? failure : impl_->fail(failure);
}

std::string FileSet::commit() {
    if (!impl_->failure.empty()) return impl_->failure;
    for (Staged& s : impl_->staged) {
        std::string failure = finish(s);
        if (!failure.empty()) return impl_->fail(failure);
    }
    std::string failure = rename_all(impl_->staged);
    if (!failure.empty()) return impl_->fail(failure);
    impl_->committed = true;
    return {};
}

std::string save_file(const fs::path& given, std::string_view bytes) {
    FileSet set;
    std::string failure = set.add(given, bytes);
    return failure.empty() ? set.commit() : failure;
}

std::string save_files(const std::vector<std::pair<fs::path, std::string>>& files) {
    FileSet set;
    for (const auto& [path, bytes] : files) {
        std::string failure = set.add(path, bytes);
        if (!failure.empty()) return failure;
    }
    return set.commit();
}

}  // namespace smacmo
