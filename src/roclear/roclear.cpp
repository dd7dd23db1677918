// roclear: gives every read-only entry of the current folder owner write
// permission again. MOLVANE starts it once at start-up in its program folder.
//
// "Read-only" means the owner-write bit is clear; clearing it sets that one
// bit and keeps every other permission bit. Linux has no hidden, system or
// archive flag, so there is nothing else to clear (a leading dot is part of
// the name and is never touched).
//
// The walk is deliberately narrow:
//   - only the folder's own entries, never "." or "..", so the tool cannot
//     loosen the program folder itself or the folder above it;
//   - no recursion into subfolders;
//   - symbolic links are never followed, neither at the check nor at the
//     change: each entry is pinned by a file descriptor opened without
//     following links, and the mode is changed through that descriptor, so an
//     entry swapped for a link (or for another file) between the check and the
//     change is never the one that gets changed.
//
// The tool takes no arguments, reads no input and writes nothing unless the
// folder has no entries (or cannot be listed), when it writes
// "No files found." without a line end. A walk always ends with exit code 0:
// the main program neither waits for it nor reads its result.
//
// Given any argument ("--help", a path meant for another tool, a typo) it
// changes nothing: it prints its usage on standard error and ends with exit
// code 2, so a user who asked it something learns what it does instead of
// having the current folder walked.

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr const char* kNothingFound = "No files found.";

// Upper bound on the entries one run looks at; a folder this size is not a
// program folder, and the bound keeps the walk finite even on a file system
// that keeps producing entries.
constexpr long kMaxEntries = 10'000'000;

bool is_self_or_parent(const char* name) { return std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0; }

bool same_inode(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// Sets owner write on the inode `pinned` refers to. `pinned` is an O_PATH
// descriptor, which fchmod does not accept, so the change goes either through
// a second, ordinary descriptor on the same inode or through the descriptor's
// /proc entry, which names exactly that inode and cannot be redirected.
void add_owner_write(int folder, const char* name, int pinned, const struct stat& seen) {
    const mode_t wanted = (seen.st_mode & 07777) | S_IWUSR;

    // Regular files and folders can usually be opened for reading, which does
    // not need /proc; only when that open fails does the change go through
    // /proc. Other kinds (pipes, devices, sockets) are never opened: opening a
    // device or a pipe can have effects of its own.
    if (S_ISREG(seen.st_mode) || S_ISDIR(seen.st_mode)) {
        const int fd = openat(folder, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd >= 0) {
            struct stat now {};
            // Only change it when the name still leads to the inode that was checked.
            const bool same = fstat(fd, &now) == 0 && same_inode(now, seen);
            if (same && (now.st_mode & S_IWUSR) == 0) {
                fchmod(fd, (now.st_mode & 07777) | S_IWUSR);
            }
            close(fd);
            // When the name now leads elsewhere the entry was swapped: leave both alone.
            return;
        }
        if (errno == ELOOP) return;  // the name has become a symbolic link
    }

    const std::string via_proc = "/proc/self/fd/" + std::to_string(pinned);
    chmod(via_proc.c_str(), wanted);  // a failure means: skip this entry silently
}

void clear_read_only(int folder, const char* name) {
    const int pinned = openat(folder, name, O_PATH | O_NOFOLLOW | O_CLOEXEC);
    if (pinned < 0) return;  // vanished or inaccessible: skip silently
    struct stat seen {};
    if (fstat(pinned, &seen) == 0 && !S_ISLNK(seen.st_mode) && (seen.st_mode & S_IWUSR) == 0) {
        add_owner_write(folder, name, pinned, seen);
    }
    close(pinned);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1) {
        std::fprintf(stderr,
                     "roclear: takes no arguments (given \"%s\")\n"
                     "usage: roclear\n"
                     "Gives every read-only entry of the current folder its owner's write permission again.\n",
                     argv[1]);
        return 2;
    }
    DIR* listing = opendir(".");
    if (listing == nullptr) {
        std::fputs(kNothingFound, stdout);
        return 0;
    }
    const int folder = dirfd(listing);

    long entries = 0;
    for (long step = 0; step < kMaxEntries; ++step) {
        const dirent* entry = readdir(listing);
        // The end of the listing and a failing listing both end the walk: there
        // is nobody to report a listing error to, and the entries seen so far
        // have been handled.
        if (entry == nullptr) break;
        if (is_self_or_parent(entry->d_name)) continue;
        ++entries;
        clear_read_only(folder, entry->d_name);
    }
    closedir(listing);

    if (entries == 0) std::fputs(kNothingFound, stdout);
    return 0;
}
