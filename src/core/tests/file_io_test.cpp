// The one save routine and the one reader of user-chosen files: a failing disk never
// costs the old file, the caller learns the system's reason, a file-size limit does
// not end the program, a pipe or device is never waited on, and no other way of
// writing files creeps back into the sources.

#include "core/file_io.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <cerrno>
#include <cstring>

#include "core/case_file.h"
#include "core/file_lookup.h"
#include "core/handover.h"
#include "core/table_output.h"
#include "support/molvane_test.h"

#ifndef MOLVANE_SOURCE_DIR
#define MOLVANE_SOURCE_DIR ""
#endif

namespace molvane {
namespace {

using test::MolvaneTest;

std::string str(const QByteArray& b) { return b.toStdString(); }
QString reasonOf(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

mode_t modeOf(const QString& path) {
    struct stat st {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0) << path.toStdString();
    return st.st_mode & 07777;
}

class SafeSave : public MolvaneTest {
protected:
    // Only the named files: no temporary file may be left behind.
    QStringList files() const { return QDir(folder()).entryList(QDir::Files | QDir::Hidden | QDir::System); }
};

TEST_F(SafeSave, ReplacesTheFileKeepingItsPermissionsAndLinks) {
    writeFile(QStringLiteral("case.tdd"), "old");
    ASSERT_EQ(::chmod(QFile::encodeName(path(QStringLiteral("case.tdd"))).constData(), 0640), 0);
    SaveResult r = SaveFileSafely(path(QStringLiteral("case.tdd")), "new contents");
    ASSERT_TRUE(r.ok) << r.message.toStdString();
    EXPECT_EQ(str(readFile(QStringLiteral("case.tdd"))), "new contents");
    EXPECT_EQ(modeOf(path(QStringLiteral("case.tdd"))), 0640u);

    // A link stays a link; the file it points to gets the bytes.
    ASSERT_TRUE(QDir(folder()).mkdir(QStringLiteral("cases")));
    writeFile(QStringLiteral("cases/real.tdd"), "old");
    ASSERT_TRUE(QFile::link(path(QStringLiteral("cases/real.tdd")), path(QStringLiteral("link.tdd"))));
    ASSERT_TRUE(SaveFileSafely(path(QStringLiteral("link.tdd")), "through the link").ok);
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("link.tdd"))).isSymLink());
    EXPECT_EQ(str(readFile(QStringLiteral("cases/real.tdd"))), "through the link");

    // A new file, marked executable when asked; empty contents are a file too.
    SaveOptions exec;
    exec.executable = true;
    ASSERT_TRUE(SaveFileSafely(path(QStringLiteral("entry.desktop")), "[Desktop Entry]\n", exec).ok);
    EXPECT_TRUE(modeOf(path(QStringLiteral("entry.desktop"))) & S_IXUSR);
    ASSERT_TRUE(SaveFileSafely(path(QStringLiteral("empty")), QByteArray()).ok);
    EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("empty"))));
    EXPECT_EQ(files().size(), 4) << files().join(u' ').toStdString();
}

TEST_F(SafeSave, EveryFailingStepKeepsTheOldFileAndGivesTheSystemsReason) {
    const QByteArray old = " 2000 \r\n 45.5 \r\n";
    writeFile(QStringLiteral("case.tdd"), old);
    const SaveStep steps[] = {SaveStep::Create, SaveStep::Write, SaveStep::Sync, SaveStep::Rename};
    const int errors[] = {ENOSPC, EDQUOT, EIO, EROFS};
    for (SaveStep step : steps) {
        for (int error : errors) {
            SCOPED_TRACE(testing::Message() << "step " << int(step) << ", " << std::strerror(error));
            SaveResult r;
            {
                const SaveFaultInjection fault(step, error);
                r = SaveFileSafely(path(QStringLiteral("case.tdd")), QByteArray(100000, 'x'));
            }
            EXPECT_FALSE(r.ok);
            EXPECT_EQ(r.reason, reasonOf(error));
            EXPECT_TRUE(r.message.contains(reasonOf(error))) << r.message.toStdString();
            EXPECT_TRUE(r.message.contains(path(QStringLiteral("case.tdd")))) << r.message.toStdString();
            EXPECT_EQ(readFile(QStringLiteral("case.tdd")), old);
            EXPECT_EQ(files(), QStringList{QStringLiteral("case.tdd")});
        }
    }
    // The injection ends with its scope.
    EXPECT_TRUE(SaveFileSafely(path(QStringLiteral("case.tdd")), "after").ok);
}

TEST_F(SafeSave, ASizeLimitFailsTheSaveWithTheSystemsReason) {
    // The limit binds root as well; the shared test main ignores the signal as the
    // program does, so the write fails instead of ending the process.
    writeFile(QStringLiteral("old.tdd"), "old");
    struct rlimit previous {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
    struct rlimit small = previous;
    small.rlim_cur = 1000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const SaveResult r = SaveFileSafely(path(QStringLiteral("old.tdd")), QByteArray(5000, 'x'));
    setrlimit(RLIMIT_FSIZE, &previous);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.reason, reasonOf(EFBIG));
    EXPECT_EQ(str(readFile(QStringLiteral("old.tdd"))), "old");
    EXPECT_EQ(files(), QStringList{QStringLiteral("old.tdd")});
}

TEST_F(SafeSave, RefusedTargetsKeepWhatIsThere) {
    ASSERT_TRUE(QDir(folder()).mkpath(QStringLiteral("case.tdd/inner")));
    SaveResult r = SaveFileSafely(path(QStringLiteral("case.tdd")), "x");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.reason, reasonOf(EISDIR));
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("case.tdd/inner"))).isDir());

    r = SaveFileSafely(path(QStringLiteral("no/such/folder/x.tdd")), "x");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.reason, reasonOf(ENOENT));

    ASSERT_EQ(::mkfifo(QFile::encodeName(path(QStringLiteral("pipe.tdd"))).constData(), 0644), 0);
    r = SaveFileSafely(path(QStringLiteral("pipe.tdd")), "x");
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.reason.isEmpty());

    EXPECT_FALSE(SaveFileSafely(QString(), "x").ok);
}

// Every writer of the core library goes through the routine: a full disk leaves each
// file as it was and the caller holds the system's reason.
TEST_F(SafeSave, CoreWritersOnAFullDisk) {
    const QString full = reasonOf(ENOSPC);
    writeFile(QStringLiteral("LastFile.tdd"), "old case");
    writeFile(QStringLiteral("ADF"), ".7\r\n");
    writeFile(QStringLiteral("TDDO.out"), "old table");
    const SaveFaultInjection fault(SaveStep::Write, ENOSPC);

    SaveResult r = SaveCaseFile(LastFileName(QStringLiteral("tdd")), [](CaseWriter& w) { w.numberLine(2000); });
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.message.contains(full)) << r.message.toStdString();

    r = TransferAdf(0.55);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.message.contains(full)) << r.message.toStdString();

    TableOutputSpec spec;
    spec.outputName = QStringLiteral("TDD");
    spec.title = QStringLiteral("Title");
    spec.motionHistory = false;
    TableOutputFiles tables(spec, context().clock->now());
    const TableOutputResult t = WriteTableOutputFiles(tables, true, folder());
    EXPECT_EQ(t.failed, QStringList{QStringLiteral("TDDO.out")});
    ASSERT_EQ(t.messages.size(), 1);
    EXPECT_TRUE(t.messages[0].contains(full)) << t.messages[0].toStdString();

    EXPECT_EQ(str(readFile(QStringLiteral("LastFile.tdd"))), "old case");
    EXPECT_EQ(str(readFile(QStringLiteral("ADF"))), ".7\r\n");
    EXPECT_EQ(str(readFile(QStringLiteral("TDDO.out"))), "old table");
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files).size(), 3);
}

// ---- Reading ------------------------------------------------------------------------------

TEST_F(SafeSave, ReadersOpenRegularFilesOnlyAndNeverWait) {
    ASSERT_EQ(::mkfifo(QFile::encodeName(path(QStringLiteral("pipe.tdd"))).constData(), 0644), 0);
    ASSERT_TRUE(QDir(folder()).mkdir(QStringLiteral("folder.tdd")));
    writeFile(QStringLiteral("case.tdd"), " 2000 \r\n 12 \r\n");
    QElapsedTimer timer;
    timer.start();

    struct Case {
        QString path;
        ReadStatus status;
    };
    const Case cases[] = {
        {path(QStringLiteral("pipe.tdd")), ReadStatus::NotRegular},
        {QStringLiteral("/dev/zero"), ReadStatus::NotRegular},  // a device that never ends
        {path(QStringLiteral("folder.tdd")), ReadStatus::NotRegular},
        {path(QStringLiteral("missing.tdd")), ReadStatus::Missing},
        {path(QStringLiteral("case.tdd")), ReadStatus::Ok},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        const ReadResult r = ReadRegularFile(c.path, MaxCaseFileBytes);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.message.isEmpty(), r.ok());
        if (c.status == ReadStatus::NotRegular) {
            EXPECT_TRUE(r.message.contains(QStringLiteral("not a regular file"))) << r.message.toStdString();
            EXPECT_EQ(FileLengthOf(c.path), 0);
            QString refusal;
            bool called = false;
            EXPECT_FALSE(LoadCaseFile(
                c.path, [&](CaseReader&) { called = true; }, &refusal));
            EXPECT_FALSE(called);
            EXPECT_EQ(refusal, r.message);
        }
    }
    EXPECT_LT(timer.elapsed(), 5000) << "a pipe or a device was waited on";

    QString refusal = QStringLiteral("stale");
    EXPECT_FALSE(LoadCaseFile(path(QStringLiteral("missing.tdd")), {}, &refusal));
    EXPECT_TRUE(refusal.isEmpty()) << "a missing file needs no word";
    EXPECT_EQ(FileLengthOf(path(QStringLiteral("case.tdd"))), 14);
}

TEST_F(SafeSave, ReadLimitRefusesOrCuts) {
    writeFile(QStringLiteral("big"), QByteArray(5000, 'a') + "tail");
    ReadResult r = ReadRegularFile(path(QStringLiteral("big")), 5000);
    EXPECT_EQ(r.status, ReadStatus::TooLarge);
    EXPECT_TRUE(r.bytes.isEmpty());
    r = ReadRegularFile(path(QStringLiteral("big")), 5000, OverLimit::Cut);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.bytes, QByteArray(5000, 'a'));
    r = ReadRegularFile(path(QStringLiteral("big")), 5004);
    ASSERT_TRUE(r.ok());
    EXPECT_TRUE(r.bytes.endsWith("tail"));
}

// ---- The file-size limit in a process of its own ----------------------------------------------

// Runs in a child started by the test below, under a small file-size limit: the save
// must fail with the system's reason and the process must live on to say so.
TEST(FileSizeLimitChild, SaveBeyondTheLimit) {
    const QString folder = qEnvironmentVariable("MOLVANE_FSIZE_CHILD_FOLDER");
    if (folder.isEmpty()) return;  // only meaningful inside the child process
    const QString target = QDir(folder).filePath(QStringLiteral("case.tdd"));
    const SaveResult r = SaveFileSafely(target, QByteArray(64 * 1024, 'x'));
    std::printf("save: %s\n", r.ok ? "ok" : qPrintable(r.message));
    std::fflush(stdout);
    EXPECT_FALSE(r.ok);
}

TEST(FileSizeLimit, ASaveBeyondTheLimitLeavesTheProgramRunningWithAMessage) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    {
        QFile old(QDir(folder.path()).filePath(QStringLiteral("case.tdd")));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("MOLVANE_FSIZE_CHILD_FOLDER"), folder.path());
    child.setProcessEnvironment(env);
    // The limit is set in the child alone, between fork and exec, as a shell's
    // "ulimit -f" would; the signal disposition is the child's own start-up's doing.
    child.setChildProcessModifier([] {
        struct rlimit limit {};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 4096;
        setrlimit(RLIMIT_FSIZE, &limit);
    });
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=FileSizeLimitChild.SaveBeyondTheLimit")});
    ASSERT_TRUE(child.waitForFinished(120000)) << "the child did not end";
    const QString out = QString::fromLocal8Bit(child.readAllStandardOutput());
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << "ended by a signal: " << out.toStdString();
    EXPECT_EQ(child.exitCode(), 0) << out.toStdString() << child.readAllStandardError().toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("save: Unable to save")) && out.contains(reasonOf(EFBIG)))
        << out.toStdString();
    QFile old(QDir(folder.path()).filePath(QStringLiteral("case.tdd")));
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("old"));
}

// ---- One way to write -------------------------------------------------------------------------

// Every file the program writes goes through SaveFileSafely. Any other way of opening
// a file for writing in the sources (outside tests) would bring back the fault the
// routine exists for: a failed write reported as success, or a good file replaced by
// a cut one.
TEST(SingleSaveRoutine, NoOtherFileWritingPathInTheSources) {
    const QString srcDir = QStringLiteral(MOLVANE_SOURCE_DIR "/src");
    ASSERT_TRUE(QDir(srcDir).exists()) << srcDir.toStdString();
    const QString routine = QDir(srcDir).filePath(QStringLiteral("core/file_io.cpp"));
    // The collision engine is a console program without Qt; its one save routine
    // gives the same guarantees in plain C++ (smacmo/save_file.h).
    const QString engineRoutine = QDir(srcDir).filePath(QStringLiteral("smacmo/save_file.cpp"));
    // Classes and calls that write files by themselves (a device or memory buffer as
    // the first argument is fine: the bytes then reach a file through the routine).
    const QRegularExpression direct(QStringLiteral(
        R"(\bQSaveFile\b|\bstd::w?o?fstream\b|(^|[^\w:])w?o?fstream\s+\w|\bf(re|d)?open\s*\([^;]*"[^"]*[wa+][^"]*"|\bcreat\s*\()"
        R"(|\bopen(at)?\s*\([^;]*\bO_(WRONLY|RDWR|CREAT|TRUNC|APPEND)\b)"
        R"(|\b(QPdfWriter|QTextDocumentWriter|QImageWriter)\b[^;(]*\(\s*(?!&|\w+\.get\(\))[^,;)]*([pP]ath|[nN]ame|QString|"))"
        R"(|\bsetOutputFileName\s*\(|[.>]save\s*\(\s*(?!&)[^,;)]*([pP]ath|[nN]ame|QString|"))"));
    // A device opened for writing: allowed only for a memory buffer.
    const QRegularExpression openForWriting(
        QStringLiteral(R"((\w+)\s*(\.|->)\s*open\s*\([^;]*\b(WriteOnly|ReadWrite|Append|Truncate)\b)"));
    QStringList offenders;
    int files = 0;
    QDirIterator it(srcDir, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        if (file.contains(QStringLiteral("/tests/")) || file == routine || file == engineRoutine) continue;
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << file.toStdString();
        ++files;
        QStringList lines = QString::fromUtf8(f.readAll()).split(u'\n');
        for (QString& line : lines) {
            const qsizetype comment = line.indexOf(QStringLiteral("//"));
            if (comment >= 0) line.truncate(comment);
        }
        const QString text = lines.join(u'\n');
        const auto where = [&](qsizetype at) {
            const int line = int(text.left(at).count(u'\n'));
            return QStringLiteral("%1:%2: %3")
                .arg(QDir(srcDir).relativeFilePath(file))
                .arg(line + 1)
                .arg(lines[line].trimmed());
        };
        for (auto m = direct.globalMatch(text); m.hasNext();) offenders << where(m.next().capturedStart());
        for (auto m = openForWriting.globalMatch(text); m.hasNext();) {
            const QRegularExpressionMatch open = m.next();
            const QString name = QRegularExpression::escape(open.captured(1));
            const QRegularExpression isBuffer(
                QStringLiteral(R"(\bQBuffer\b[^;]*\b%1\b|\b%1\b[^;]*\bQBuffer\b)").arg(name));
            if (!isBuffer.match(text).hasMatch()) offenders << where(open.capturedStart());
        }
    }
    EXPECT_GT(files, 50);
    EXPECT_TRUE(offenders.isEmpty()) << "files must be written through SaveFileSafely (core/file_io.h):\n"
                                     << offenders.join(u'\n').toStdString();
}

}  // namespace
}  // namespace molvane
