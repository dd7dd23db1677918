#pragma once
// The program's one way to put a file on disk and its one way to read a file a user
// chose. Every writer of the program saves through SaveFileSafely (a test checks that
// no other file-writing path exists in the sources).
//
// Saving: the bytes go into a new temporary file beside the target; it is flushed,
// its size compared with what was meant to be written, synced to the disk, and only
// then renamed over the old file. On any failure the temporary file is removed, the
// old file stays exactly as it was, and the result carries the system's own reason
// ("No space left on device", "File too large", "Permission denied"). A target that is
// a symbolic link keeps the link: the file it points to is replaced. A target that
// exists keeps its permissions; a target the user may not write is refused.
//
// Reading: only regular files are opened (a named pipe or a device would block the
// window or never end); anything else is refused with a reason, never waited on.

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include "core/save_result.h"

namespace molvane {

struct SaveOptions {
    bool executable = false;  // also mark the file executable for its owner
    // Sync the file and its folder to the disk before and after the rename. Only a
    // probe whose bytes are thrown away at once goes without: a sync can cost tens of
    // milliseconds on a busy disk, and the probe only asks whether a file can be made.
    bool durable = true;
};

SaveResult SaveFileSafely(const QString& path, const QByteArray& bytes, const SaveOptions& options = {});

// The same save for a content written piece by piece, so a long one is never held
// whole (a simulation's data file): the pieces go into the temporary file beside the
// target as they come, and finish() checks the size, syncs and renames. A writer
// destroyed or discarded before finish() removes its temporary file and leaves the
// old file as it was; after the first failure every write is refused and finish()
// gives the failure with the system's reason.
class SafeFileWriter {
public:
    explicit SafeFileWriter(const QString& path, const SaveOptions& options = {});
    ~SafeFileWriter();
    SafeFileWriter(const SafeFileWriter&) = delete;
    SafeFileWriter& operator=(const SafeFileWriter&) = delete;

    bool ok() const { return !failed_; }
    bool write(const char* data, qint64 size);
    bool write(const QByteArray& bytes) { return write(bytes.constData(), bytes.size()); }
    qint64 written() const { return written_; }
    SaveResult finish();
    void discard();

private:
    void fail(const QString& reason);

    QString path_, target_, temporary_;
    SaveOptions options_;
    SaveResult result_;
    int fd_ = -1;
    qint64 written_ = 0;
    bool failed_ = false, finished_ = false;
};

// The steps of a save at which a test can make the system fail.
enum class SaveStep { Create, Write, Sync, Rename };

// While one exists, every save fails at `step` as if the system had returned
// `error` (an errno value such as ENOSPC); a file kept aside (KeepFileAside) fails as
// at a rename. Injections at several steps hold together (a read-only folder: Create
// and Rename). For tests of the callers' handling.
class SaveFaultInjection {
public:
    SaveFaultInjection(SaveStep step, int error);
    ~SaveFaultInjection();
    SaveFaultInjection(const SaveFaultInjection&) = delete;
    SaveFaultInjection& operator=(const SaveFaultInjection&) = delete;

private:
    SaveStep step_;
    int before_;
};

enum class ReadStatus {
    Ok,
    Missing,     // no such file
    NotRegular,  // a folder, a named pipe, a device, a socket
    TooLarge,    // larger than the caller's limit
    Failed,      // could not be opened or read (permission, input/output error)
};

struct ReadResult {
    ReadStatus status = ReadStatus::Missing;
    QByteArray bytes;  // the whole file when ok
    QString message;   // for the user when not ok: names the file and the reason
    bool ok() const { return status == ReadStatus::Ok; }
};

enum class OverLimit {
    Refuse,  // a file larger than the limit is refused (TooLarge)
    Cut,     // only its first `maxBytes` bytes are read
};

// Reads the file at `path` when it is a regular file: all of it when it holds at most
// `maxBytes`, else as `overLimit` says.
ReadResult ReadRegularFile(const QString& path, qint64 maxBytes, OverLimit overLimit = OverLimit::Refuse);

// Gives the file at `from` the name `to` in the same folder, replacing a file of that
// name, without reading or rewriting it: a file too large to read or one the user may
// not read moves as well, and the move needs no room on a full disk. The old name is
// gone only once the new one holds the file. Not ok, with the system's reason, when
// the file stays where it was.
SaveResult RenameFileInFolder(const QString& from, const QString& to);

// Keeps the file at `from` under a name of its own in its folder, for a file the program
// could not read and would otherwise write over: `from` + ".bad" ("MOLVANE.CFG.bad"),
// or, when that name is taken, the first free of `from` + ".2.bad", ".3.bad", ... An
// older kept file is never replaced, also when two programs keep a file at once. Like
// RenameFileInFolder, it neither reads nor rewrites the file. `kept` receives the path
// the file now has; not ok, with the system's reason, when it stays where it was.
SaveResult KeepFileAside(const QString& from, QString* kept = nullptr);

// The length of the regular file at `path`; 0 when it is missing, empty, unreadable
// or not a regular file. Never opens anything that could block.
qint64 RegularFileLength(const QString& path);

// True when `path` names something that exists but is not a regular file.
bool IsSpecialFile(const QString& path);

// A write beyond the user's file-size limit (ulimit -f) ends the process with a
// signal unless the signal is ignored; ignored, the write fails with "File too large"
// and the save says so. Called once at start-up, before any file is written.
void IgnoreFileSizeLimitSignal();

// The system's text for an errno value.
QString SystemErrorText(int error);

}  // namespace molvane
