#include "core/file_io.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QRandomGenerator>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>

namespace molvane {

namespace {

// The errno a test asked each step to fail with, or 0.
std::atomic<int> g_faultErrors[4] = {0, 0, 0, 0};

int InjectedFault(SaveStep step) { return g_faultErrors[int(step)].load(); }

QString Native(const QString& path) { return QDir::toNativeSeparators(path); }

// A symbolic link keeps being a link: the file it points to is what gets replaced.
// A chain of links that does not end (or is too long) is saved over as it stands,
// where the rename replaces the first link.
QString FollowLinks(const QString& path) {
    QString current = path;
    for (int depth = 0; depth < 40; ++depth) {
        struct stat st {};
        if (::lstat(QFile::encodeName(current).constData(), &st) != 0 || !S_ISLNK(st.st_mode)) return current;
        const QString target = QFile::symLinkTarget(current);
        if (target.isEmpty()) return current;
        current = target;
    }
    return path;
}

// Writes all of `data`, however many calls the system needs; 0 or the errno.
int WriteAll(int fd, const char* data, qint64 size) {
    qint64 done = 0;
    while (done < size) {
        if (const int e = InjectedFault(SaveStep::Write)) return e;
        const qint64 chunk = std::min<qint64>(size - done, qint64(1) << 30);
        const ssize_t n = ::write(fd, data + done, size_t(chunk));
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (n == 0) return EIO;
        done += n;
    }
    return 0;
}

// Creates a new file beside `target` that no other save can be using. 0 or the errno.
int CreateTemporary(const QString& target, mode_t mode, QString& name, int& fd) {
    if (const int e = InjectedFault(SaveStep::Create)) return e;
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = target + QStringLiteral(".%1").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
        fd = ::open(QFile::encodeName(name).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode);
        if (fd >= 0) return 0;
        if (errno != EEXIST) return errno;
    }
    return EEXIST;
}

void SyncFolderOf(const QString& path) {
    const int dir =
        ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return;
    ::fsync(dir);  // the rename is in place either way; this only makes it durable sooner
    ::close(dir);
}

}  // namespace

void IgnoreFileSizeLimitSignal() { std::signal(SIGXFSZ, SIG_IGN); }

QString SystemErrorText(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

SaveFaultInjection::SaveFaultInjection(SaveStep step, int error)
    : step_(step), before_(g_faultErrors[int(step)].exchange(error)) {}

SaveFaultInjection::~SaveFaultInjection() { g_faultErrors[int(step_)] = before_; }

SafeFileWriter::SafeFileWriter(const QString& path, const SaveOptions& options) : path_(path), options_(options) {
    if (path.isEmpty()) {
        result_.message = QStringLiteral("No file name was given; nothing was saved.");
        result_.reason = SystemErrorText(ENOENT);
        failed_ = true;
        return;
    }
    target_ = FollowLinks(path);
    const QByteArray targetName = QFile::encodeName(target_);
    const mode_t extra = options.executable ? S_IXUSR : 0;
    struct stat old {};
    const bool exists = ::stat(targetName.constData(), &old) == 0;
    if (exists) {
        if (S_ISDIR(old.st_mode)) {
            fail(SystemErrorText(EISDIR));
            return;
        }
        if (!S_ISREG(old.st_mode)) {
            fail(QStringLiteral("it is not a regular file"));
            return;
        }
        // A file the user made read-only is not replaced behind their back.
        if (::access(targetName.constData(), W_OK) != 0) {
            fail(SystemErrorText(errno));
            return;
        }
    }
    if (const int e = CreateTemporary(target_, 0666 | (extra ? 0111 : 0), temporary_, fd_)) {
        fail(SystemErrorText(e));
        return;
    }
    // The new file takes the old one's permissions; a file new to the folder gets the
    // usual ones under the user's creation mask.
    if (exists && ::fchmod(fd_, (old.st_mode & 07777) | extra) != 0) {
        fail(SystemErrorText(errno));
        return;
    }
}

SafeFileWriter::~SafeFileWriter() { discard(); }

void SafeFileWriter::fail(const QString& reason) {
    result_.reason = reason;
    result_.message =
        QStringLiteral("Unable to save %1: %2. The previous file, if any, is unchanged.").arg(Native(path_), reason);
    failed_ = true;
    discard();
}

void SafeFileWriter::discard() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!temporary_.isEmpty()) ::unlink(QFile::encodeName(temporary_).constData());
    temporary_.clear();
}

bool SafeFileWriter::write(const char* data, qint64 size) {
    if (failed_ || finished_) return false;
    if (const int e = WriteAll(fd_, data, size)) {
        fail(SystemErrorText(e));
        return false;
    }
    written_ += size;
    return true;
}

SaveResult SafeFileWriter::finish() {
    if (failed_ || finished_) return result_;
    finished_ = true;
    // A file system may accept the data and still store less of it; compare before the
    // old file is given up.
    struct stat written {};
    if (::fstat(fd_, &written) != 0) {
        fail(SystemErrorText(errno));
        return result_;
    }
    if (qint64(written.st_size) != written_) {
        fail(QStringLiteral("only %1 of %2 bytes reached the disk").arg(qint64(written.st_size)).arg(written_));
        return result_;
    }
    if (const int e = InjectedFault(SaveStep::Sync)) {
        fail(SystemErrorText(e));
        return result_;
    }
    if (options_.durable && ::fsync(fd_) != 0) {
        fail(SystemErrorText(errno));
        return result_;
    }
    const int closed = ::close(fd_);
    fd_ = -1;
    if (closed != 0) {
        fail(SystemErrorText(errno));
        return result_;
    }
    if (const int e = InjectedFault(SaveStep::Rename)) {
        fail(SystemErrorText(e));
        return result_;
    }
    if (::rename(QFile::encodeName(temporary_).constData(), QFile::encodeName(target_).constData()) != 0) {
        fail(SystemErrorText(errno));
        return result_;
    }
    temporary_.clear();
    if (options_.durable) SyncFolderOf(target_);
    result_.ok = true;
    return result_;
}

SaveResult SaveFileSafely(const QString& path, const QByteArray& bytes, const SaveOptions& options) {
    SafeFileWriter writer(path, options);
    writer.write(bytes);
    return writer.finish();
}

SaveResult RenameFileInFolder(const QString& from, const QString& to) {
    SaveResult result;
    if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0) {
        result.reason = SystemErrorText(errno);
        result.message = QStringLiteral("\"") + QDir::toNativeSeparators(from) +
                         QStringLiteral("\" could not be renamed: ") + result.reason;
        return result;
    }
    SyncFolderOf(to);
    result.ok = true;
    return result;
}

namespace {

// Gives `from` the name `to` unless something already has that name: EEXIST then.
// The file system decides in one step where it can (renameat2's no-replace, else a
// hard link); on one that offers neither (a FAT drive) the name is looked at first.
int RenameWithoutReplacing(const QByteArray& from, const QByteArray& to) {
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) return errno;
    if (::link(from.constData(), to.constData()) == 0) {
        ::unlink(from.constData());
        return 0;
    }
    if (errno == EEXIST || errno == ENOENT || errno == EACCES || errno == ENOSPC || errno == EROFS) return errno;
    struct stat st {};
    if (::lstat(to.constData(), &st) == 0) return EEXIST;
    return ::rename(from.constData(), to.constData()) == 0 ? 0 : errno;
}

}  // namespace

SaveResult KeepFileAside(const QString& from, QString* kept) {
    SaveResult result;
    const QByteArray source = QFile::encodeName(from);
    int error = EEXIST;
    // Far more kept copies than anyone keeps; past them the file stays where it is.
    for (int n = 1; n <= 999 && error == EEXIST; ++n) {
        const QString to = from + (n == 1 ? QStringLiteral(".bad") : QStringLiteral(".%1.bad").arg(n));
        const int injected = InjectedFault(SaveStep::Rename);
        error = injected ? injected : RenameWithoutReplacing(source, QFile::encodeName(to));
        if (error == 0) {
            SyncFolderOf(to);
            if (kept) *kept = to;
            result.ok = true;
            return result;
        }
    }
    result.reason = SystemErrorText(error);
    result.message =
        QStringLiteral("\"") + Native(from) + QStringLiteral("\" could not be kept aside: ") + result.reason;
    return result;
}

ReadResult ReadRegularFile(const QString& path, qint64 maxBytes, OverLimit overLimit) {
    ReadResult result;
    const auto refuse = [&](ReadStatus status, const QString& message) {
        result.status = status;
        result.message = message;
        result.bytes.clear();
        return result;
    };
    const auto failed = [&](int error) {
        return refuse(error == ENOENT || error == ENOTDIR ? ReadStatus::Missing : ReadStatus::Failed,
                      QStringLiteral("The file %1 cannot be read: %2.").arg(Native(path), SystemErrorText(error)));
    };
    const QString notRegular =
        QStringLiteral("%1 is not a regular file (a folder, a pipe or a device) and was not opened.").arg(Native(path));
    const QString tooLarge = QStringLiteral("The file %1 is too large to be read.").arg(Native(path));

    if (path.isEmpty()) return failed(ENOENT);
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    if (::stat(name.constData(), &st) != 0) return failed(errno);
    // Opening a pipe waits for a writer and a device may never end: neither is opened.
    if (!S_ISREG(st.st_mode)) return refuse(ReadStatus::NotRegular, notRegular);
    const bool cut = overLimit == OverLimit::Cut;
    if (qint64(st.st_size) > maxBytes && !cut) return refuse(ReadStatus::TooLarge, tooLarge);

    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return failed(errno);
    // The name may have been swapped for something else since the look above.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return refuse(ReadStatus::NotRegular, notRegular);
    }
    // One byte past the limit tells a file that grew since from one that fits.
    QByteArray bytes(qsizetype(std::min<qint64>(qint64(st.st_size), maxBytes) + 1), Qt::Uninitialized);
    qint64 got = 0;
    for (;;) {
        if (got == bytes.size()) {
            if (got > maxBytes) break;
            bytes.resize(qsizetype(std::min<qint64>(got * 2 + 4096, maxBytes + 1)));
        }
        const ssize_t n = ::read(fd, bytes.data() + got, size_t(bytes.size() - got));
        if (n < 0) {
            if (errno == EINTR) continue;
            const int e = errno;
            ::close(fd);
            return failed(e);
        }
        if (n == 0) break;
        got += n;
    }
    ::close(fd);
    if (got > maxBytes && !cut) return refuse(ReadStatus::TooLarge, tooLarge);
    bytes.resize(qsizetype(std::min(got, maxBytes)));
    result.status = ReadStatus::Ok;
    result.bytes = std::move(bytes);
    return result;
}

qint64 RegularFileLength(const QString& path) {
    if (path.isEmpty()) return 0;
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    if (::stat(name.constData(), &st) != 0 || !S_ISREG(st.st_mode)) return 0;
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return 0;  // unreadable counts as missing
    const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    ::close(fd);
    return regular ? qint64(st.st_size) : 0;
}

bool IsSpecialFile(const QString& path) {
    struct stat st {};
    return !path.isEmpty() && ::stat(QFile::encodeName(path).constData(), &st) == 0 && !S_ISREG(st.st_mode);
}

}  // namespace molvane
