#include "smacmo/save_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace smacmo {

namespace fs = std::filesystem;

std::string save_file(const fs::path& given, std::string_view bytes) {
    fs::path target = given;
    auto failure = [&](int error) { return "cannot write " + given.string() + ": " + std::strerror(error); };
    std::error_code ec;
    if (fs::is_symlink(given, ec)) {
        const fs::path resolved = fs::weakly_canonical(given, ec);
        if (ec) return failure(ec.value());
        target = resolved;
    }
    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (exists) {
        if (!S_ISREG(old.st_mode)) return "cannot write " + given.string() + ": not a regular file";
        if (::access(target.c_str(), W_OK) != 0) return failure(errno);
    }
    std::string temp = target.string() + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) return failure(errno);
    auto abandon = [&](int error) {
        ::close(fd);
        ::unlink(temp.c_str());
        return failure(error);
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
    if (exists) {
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
        return failure(error);
    }
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        const int error = errno;
        ::unlink(temp.c_str());
        return failure(error);
    }
    return {};
}

}  // namespace smacmo
