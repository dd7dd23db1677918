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
#include "core/clock.h"
#include "core/file_lookup.h"
#include "core/handover.h"
#include "core/table_output.h"
#include "support/checkout_paths.h"
#include "support/molvane_test.h"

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

TEST_F(SafeSave, AStreamedSaveIsCompleteOrAbsent) {
    writeFile(QStringLiteral("data.out"), "old");
    {
        SafeFileWriter w(path(QStringLiteral("data.out")));
        for (int k = 0; k < 1000; ++k) ASSERT_TRUE(w.write(QByteArray("piece ") + QByteArray::number(k) + "\n"));
        // Until it is finished the old file stays, and only the temporary file is new.
        EXPECT_EQ(str(readFile(QStringLiteral("data.out"))), "old");
        const SaveResult r = w.finish();
        ASSERT_TRUE(r.ok) << r.message.toStdString();
        EXPECT_EQ(w.written(), readFile(QStringLiteral("data.out")).size());
    }
    EXPECT_TRUE(readFile(QStringLiteral("data.out")).endsWith("piece 999\n"));
    EXPECT_EQ(files(), QStringList{QStringLiteral("data.out")});

    // Given up half-way (a replay left early): the old file stays, nothing is left over.
    {
        SafeFileWriter w(path(QStringLiteral("data.out")));
        w.write("half");
    }
    EXPECT_TRUE(readFile(QStringLiteral("data.out")).endsWith("piece 999\n"));
    EXPECT_EQ(files(), QStringList{QStringLiteral("data.out")});

    // A write that fails refuses the rest and the finish says why.
    SafeFileWriter w(path(QStringLiteral("data.out")));
    {
        const SaveFaultInjection full(SaveStep::Write, ENOSPC);
        EXPECT_FALSE(w.write("x"));
    }
    EXPECT_FALSE(w.write("y"));
    const SaveResult r = w.finish();
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.reason, reasonOf(ENOSPC));
    EXPECT_TRUE(readFile(QStringLiteral("data.out")).endsWith("piece 999\n"));
    EXPECT_EQ(files(), QStringList{QStringLiteral("data.out")});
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
    TableOutputFiles tables(spec, currentClock()->now());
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

// An unreadable file kept aside three times keeps all three, each byte for byte: a
// later copy never takes the name of an earlier one.
TEST_F(SafeSave, KeptFilesAreNumberedAndNeverReplaced) {
    const QString cfg = path(QStringLiteral("MOLVANE.CFG"));
    const QByteArray generations[] = {"first\x01", QByteArray(), "third\r\n"};
    QStringList keptAs;
    for (const QByteArray& bytes : generations) {
        writeFile(QStringLiteral("MOLVANE.CFG"), bytes);
        QString kept;
        const SaveResult r = KeepFileAside(cfg, &kept);
        ASSERT_TRUE(r.ok) << r.message.toStdString();
        EXPECT_FALSE(QFileInfo::exists(cfg));
        keptAs << QFileInfo(kept).fileName();
    }
    EXPECT_EQ(keptAs, QStringList({"MOLVANE.CFG.bad", "MOLVANE.CFG.2.bad", "MOLVANE.CFG.3.bad"}));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(readFile(keptAs[i]), generations[i]) << i;

    // Nothing to keep, or no right to rename it: it says why and moves nothing.
    const SaveResult missing = KeepFileAside(path(QStringLiteral("none")));
    EXPECT_FALSE(missing.ok);
    EXPECT_EQ(missing.reason, reasonOf(ENOENT));
    EXPECT_EQ(files().size(), 3);
}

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

// Every file the program writes goes through SaveFileSafely. Any other way of putting
// a file on disk in the sources (outside tests) would bring back the fault the routine
// exists for: a failed write reported as success, or a good file replaced by a cut
// one. The guard reads the code as text, so it errs towards flagging: a line it
// flags wrongly is rewritten, a way of writing it misses is added to its table.

// The code with comments blanked (`masked` also blanks what string and character
// literals hold, and the include lines). Both keep every character's place, so an offset into one is an
// offset into the other and into the file.
struct GuardedCode {
    QString code, masked;
};

GuardedCode WithoutComments(const QString& source) {
    GuardedCode out{source, source};
    const qsizetype n = source.size();
    auto blank = [&](qsizetype from, qsizetype to, bool inCode) {
        for (qsizetype k = from; k < to && k < n; ++k) {
            if (source[k] == u'\n') continue;
            if (inCode) out.code[k] = u' ';
            out.masked[k] = u' ';
        }
    };
    for (qsizetype i = 0; i < n;) {
        const QChar c = source[i];
        const QChar next = i + 1 < n ? source[i + 1] : QChar();
        if (c == u'/' && next == u'/') {
            const qsizetype end = source.indexOf(u'\n', i);
            blank(i, end < 0 ? n : end, true);
            i = end < 0 ? n : end;
        } else if (c == u'/' && next == u'*') {
            const qsizetype end = source.indexOf(QStringLiteral("*/"), i + 2);
            blank(i, end < 0 ? n : end + 2, true);
            i = end < 0 ? n : end + 2;
        } else if (c == u'R' && next == u'"' &&
                   (i == 0 || !(source[i - 1].isLetterOrNumber() || source[i - 1] == u'_'))) {
            const qsizetype open = source.indexOf(u'(', i + 2);
            const QString close = u')' + source.mid(i + 2, open - i - 2) + u'"';
            const qsizetype end = open < 0 ? -1 : source.indexOf(close, open);
            blank(i + 2, end < 0 ? n : end, false);
            i = end < 0 ? n : end + close.size();
        } else if (c == u'#' && source.mid(i, 20).simplified().remove(u' ').startsWith(QLatin1String("#include"))) {
            // An include names a header, not a use of it.
            const qsizetype end = source.indexOf(u'\n', i);
            blank(i, end < 0 ? n : end, false);
            i = end < 0 ? n : end;
        } else if (c == u'"' || (c == u'\'' && !(i > 0 && source[i - 1].isDigit()))) {
            qsizetype k = i + 1;
            while (k < n && source[k] != c && source[k] != u'\n') k += source[k] == u'\\' ? 2 : 1;
            blank(i + 1, k, false);
            i = k + 1;
        } else {
            ++i;
        }
    }
    return out;
}

// The arguments of the call whose "(" is at `open`, split at their own commas.
QStringList CallArguments(const QString& code, qsizetype open) {
    QStringList args;
    QString current;
    int depth = 0;
    QChar quote;
    for (qsizetype k = open + 1; k < code.size(); ++k) {
        const QChar c = code[k];
        if (!quote.isNull()) {
            current += c;
            if (c == u'\\' && k + 1 < code.size())
                current += code[++k];
            else if (c == quote)
                quote = QChar();
            continue;
        }
        if (c == u'"' || c == u'\'') quote = c;
        if (c == u'(' || c == u'[' || c == u'{') ++depth;
        if (c == u')' || c == u']' || c == u'}') {
            if (depth == 0) break;
            --depth;
        }
        if (c == u',' && depth == 0) {
            args << current.trimmed();
            current.clear();
            continue;
        }
        if (c == u';' && depth == 0) break;
        current += c;
    }
    if (!current.trimmed().isEmpty() || !args.isEmpty()) args << current.trimmed();
    return args;
}

// True when every name in `text` is one of `allowed` (numbers and operators aside).
bool OnlyNames(const QString& text, const QStringList& allowed) {
    static const QRegularExpression name(QStringLiteral(R"([A-Za-z_]\w*)"));
    for (auto m = name.globalMatch(text); m.hasNext();)
        if (!allowed.contains(m.next().captured())) return false;
    return true;
}

// A device handed to a writer: its address, or the pointer a smart pointer holds.
bool IsDevice(const QString& argument) {
    static const QRegularExpression device(QStringLiteral(R"(^(&\s*[\w.>-]+|[\w.>-]+\.(get|data)\(\))$)"));
    return device.match(argument).hasMatch();
}

struct Offence {
    qsizetype at;
    QString what;
};

// Every way of writing a file found in `source`.
std::vector<Offence> FileWritingOffences(const QString& source) {
    const GuardedCode g = WithoutComments(source);
    std::vector<Offence> out;
    auto each = [&](const QString& pattern, auto&& check) {
        const QRegularExpression re(pattern);
        for (auto m = re.globalMatch(g.masked); m.hasNext();) {
            const QRegularExpressionMatch hit = m.next();
            if (const QString what = check(hit); !what.isEmpty()) out.push_back({hit.capturedStart(), what});
        }
    };
    auto always = [](const QString& what) { return [what](const QRegularExpressionMatch&) { return what; }; };
    // The arguments of the call whose name `hit` ends with its "(".
    auto args = [&](const QRegularExpressionMatch& hit) { return CallArguments(g.code, hit.capturedEnd() - 1); };

    // Classes and functions that put a file on disk by themselves, whatever they are given.
    each(QStringLiteral(R"(\bQ(Save|Temporary)File\b)"), always(QStringLiteral("a file class that writes")));
    each(QStringLiteral(R"((?<![\w:])(std::)?(basic_)?w?o?fstream\b)"), always(QStringLiteral("an output stream")));
    each(
        QStringLiteral(
            R"(\b(copy_file|copy_symlink|create_symlink|create_hard_link|create_directory_symlink|resize_file)\b|\b(filesystem|fs)::(copy|rename)\b)"),
        always(QStringLiteral("a std::filesystem writer")));
    each(QStringLiteral(R"(\bQFile::(copy|rename|link|moveToTrash)\b|(\.|->)\s*(rename|moveToTrash)\s*\()"),
         always(QStringLiteral("a copy or rename of files")));
    each(
        QStringLiteral(
            R"(((?<![\w.>:])|(?<!\w)::|\bstd::)(creat|truncate|ftruncate|rename|renameat2?|link|linkat|symlink|symlinkat)\s*\()"),
        always(QStringLiteral("a system call that writes")));
    each(QStringLiteral(R"(\bsetOutputFileName\s*\()"), always(QStringLiteral("a printer writing a file")));

    // A file object copied or linked under another name.
    static const QRegularExpression fileObject(QStringLiteral(R"(\bQFile\s*\*?\s+(\w+)\s*[({;=])"));
    QStringList files;
    for (auto m = fileObject.globalMatch(g.masked); m.hasNext();) files << m.next().captured(1);
    each(QStringLiteral(R"((\w+)\s*(\.|->)\s*(copy|link)\s*\(|\bQFile\s*[({][^;]*?[)}]\s*\.\s*(copy|link)\s*\()"),
         [&](const QRegularExpressionMatch& hit) {
             return hit.captured(1).isEmpty() || files.contains(hit.captured(1)) ? QStringLiteral("a copy of a file")
                                                                                 : QString();
         });

    // fopen and its kin: only a mode written out as reading ("r", "rb", "re").
    each(QStringLiteral(R"(((?<![\w.>:])|(?<!\w)::|\bstd::)(fopen|fopen64|freopen|fdopen)\s*\()"),
         [&](const QRegularExpressionMatch& hit) {
             static const QRegularExpression reading(QStringLiteral(R"(^"[rbe]+"$)"));
             const QStringList a = args(hit);
             return a.size() >= 2 && reading.match(a[1]).hasMatch() ? QString()
                                                                    : QStringLiteral("a C file opened for writing");
         });
    // The system's open: only flags that read.
    each(QStringLiteral(R"(((?<![\w.>:])|(?<!\w)::)(open|openat|open64)\s*\()"),
         [&](const QRegularExpressionMatch& hit) {
             const QStringList a = args(hit);
             const int flags = hit.captured(2) == QLatin1String("openat") ? 2 : 1;
             if (a.size() <= flags) return QString();  // a declaration of a function named open
             static const QStringList readFlags = {
                 QStringLiteral("O_RDONLY"),  QStringLiteral("O_NONBLOCK"),  QStringLiteral("O_NOCTTY"),
                 QStringLiteral("O_CLOEXEC"), QStringLiteral("O_DIRECTORY"), QStringLiteral("O_NOFOLLOW"),
                 QStringLiteral("O_NOATIME"), QStringLiteral("O_LARGEFILE"), QStringLiteral("O_PATH")};
             return OnlyNames(a[flags], readFlags) ? QString() : QStringLiteral("a file opened for writing");
         });
    // A device's open: only modes that read, except for a buffer in memory.
    each(QStringLiteral(R"((\w+)\s*(\.|->)\s*open\s*\()"), [&](const QRegularExpressionMatch& hit) {
        const QStringList a = args(hit);
        if (a.isEmpty()) return QString();  // a dialog's open(); a file class that writes is flagged by name
        static const QStringList readModes = {
            QStringLiteral("QIODevice"),   QStringLiteral("QIODeviceBase"), QStringLiteral("QFile"),
            QStringLiteral("QFileDevice"), QStringLiteral("OpenModeFlag"),  QStringLiteral("ReadOnly"),
            QStringLiteral("Text"),        QStringLiteral("Unbuffered"),    QStringLiteral("ExistingOnly")};
        if (OnlyNames(a.back(), readModes)) return QString();
        const QString name = QRegularExpression::escape(hit.captured(1));
        const QRegularExpression buffer(QStringLiteral(R"(\bQBuffer\b[^;]*\b%1\b|\b%1\b[^;]*\bQBuffer\b)").arg(name));
        return buffer.match(g.masked).hasMatch() ? QString() : QStringLiteral("a device opened for writing");
    });

    // Writers given a file name instead of a device, and a writer's file name set later.
    each(QStringLiteral(R"(\b(QPdfWriter|QTextDocumentWriter|QImageWriter)\b\s*>?\s*(\w+\s*)?[({])"),
         [&](const QRegularExpressionMatch& hit) {
             const QStringList a = args(hit);
             return !a.isEmpty() && IsDevice(a.front()) ? QString() : QStringLiteral("a writer given a file name");
         });
    static const QRegularExpression writerObject(
        QStringLiteral(R"(\b(QPdfWriter|QTextDocumentWriter|QImageWriter)\b\s*>?\s*\*?\s*(\w+)\s*[;=({])"));
    QStringList writers;
    for (auto m = writerObject.globalMatch(g.masked); m.hasNext();) writers << m.next().captured(2);
    each(QStringLiteral(R"((\w+)\s*(\.|->)\s*setFileName\s*\()"), [&](const QRegularExpressionMatch& hit) {
        return writers.contains(hit.captured(1)) ? QStringLiteral("a writer given a file name") : QString();
    });
    // A picture saved by name (QImage, QPixmap, QPicture): only to a device.
    each(QStringLiteral(R"((\.|->)\s*save\s*\()"), [&](const QRegularExpressionMatch& hit) {
        const QStringList a = args(hit);
        return a.isEmpty() || IsDevice(a.front()) ? QString() : QStringLiteral("a picture saved by name");
    });
    return out;
}

// Lines that write a file without the routine, each in the way it would be written.
TEST(SingleSaveRoutine, GuardFlagsEveryOtherWayOfWritingAFile) {
    const char* const lines[] = {
        "QSaveFile file(path);",
        "QTemporaryFile probe(QDir(folder).filePath(name));",
        "std::ofstream out(path);",
        "std::fstream io(path);",
        "ofstream out(path);",
        "std::basic_ofstream<char> out(path);",
        "FILE* f = fopen(name, \"w\");",
        "FILE* f = fopen(name, \"r+\");",
        "FILE* f = fopen(name, mode);",
        "FILE* f = std::fopen(path.c_str(), \"ab\");",
        "freopen(name, \"w\", stdout);",
        "FILE* f = fdopen(fd, mode);",
        "int fd = ::open(name, O_WRONLY | O_CREAT, 0644);",
        "int fd = open(name, flags);",
        "int fd = ::openat(folder, name, O_RDWR);",
        "int fd = creat(name, 0644);",
        "::truncate(name, 0);",
        "file.open(QIODevice::WriteOnly);",
        "file->open(QIODevice::ReadWrite | QIODevice::Truncate);",
        "file.open(mode);",
        "file.open(QIODevice::ReadOnly | extra);",
        "QFile::copy(from, to);",
        "QFile::rename(from, to);",
        "QFile source(from); source.copy(to);",
        "QFile(from).copy(to);",
        "QFile(from).rename(to);",
        "QDir(folder).rename(from, to);",
        "std::filesystem::copy_file(from, to);",
        "fs::copy(from, to);",
        "fs::rename(from, to);",
        "std::rename(from, to);",
        "::rename(from, to);",
        "::link(from, to);",
        "image.save(path);",
        "image.save(target, \"PNG\");",
        "grab().save(fileName);",
        "picture->save(QStringLiteral(\"x.png\"));",
        "QImageWriter writer(path);",
        "QImageWriter writer; writer.setFileName(path);",
        "auto writer = std::make_unique<QImageWriter>(target);",
        "QPdfWriter pdf(fileName);",
        "QTextDocumentWriter writer(target, \"odf\");",
        "printer.setOutputFileName(path);",
    };
    for (const char* line : lines)
        EXPECT_FALSE(FileWritingOffences(QString::fromLatin1(line)).empty()) << "not flagged: " << line;
}

// What reads, writes to memory or hands its bytes to the routine is left alone.
TEST(SingleSaveRoutine, GuardLeavesReadingMemoryAndTheRoutineAlone) {
    const char* const lines[] = {
        "const SaveResult r = SaveFileSafely(path, bytes);",
        "QFile file(path); file.open(QIODevice::ReadOnly | QIODevice::Text);",
        "QBuffer buffer(&bytes); buffer.open(QIODevice::WriteOnly);",
        "auto buffer = std::make_unique<QBuffer>(); buffer->open(QIODevice::WriteOnly);",
        "image.save(&buffer, \"PNG\");",
        "QImageWriter writer(&buffer, \"png\");",
        "QTextDocumentWriter writer(&buffer, \"odf\"); writer.write(&document);",
        "auto writer = std::make_unique<QPdfWriter>(buffer.get());",
        "std::unique_ptr<QPdfWriter> pdf_;",
        "#include <QtGui/QImageWriter>",
        "#include <fstream>",
        "painter.save();",
        "std::copy(a.begin(), a.end(), b.begin());",
        "QImage part = image.copy(rect);",
        "const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);",
        "FILE* f = fopen(name, \"rb\");",
        "std::ifstream in(path);",
        "dialog->open();",
        "bool open(OpenMode mode) override;",
        "void openDefault(const QString& tag);",
        "// QFile::copy(from, to) in a comment",
        "/* fopen(name, \"w\") */ int x = 0;",
        "const QString note = QStringLiteral(\"fopen(name, \\\"w\\\") and QFile::copy\");",
    };
    for (const char* line : lines) {
        const std::vector<Offence> found = FileWritingOffences(QString::fromLatin1(line));
        EXPECT_TRUE(found.empty()) << "flagged: " << line << " (" << (found.empty() ? "" : found[0].what.toStdString())
                                   << ")";
    }
}

TEST(SingleSaveRoutine, NoOtherFileWritingPathInTheSources) {
    const QString srcDir = molvane::test::SourcePath(QStringLiteral("src"));
    ASSERT_TRUE(QDir(srcDir).exists()) << srcDir.toStdString();
    // The two routines that may write: the program's, and that of the collision
    // engine, a console program without Qt that gives the same guarantees in plain
    // C++ (smacmo/save_file.h). Each is what the guard flags anywhere else.
    const QStringList routines = {QDir(srcDir).filePath(QStringLiteral("core/file_io.cpp")),
                                  QDir(srcDir).filePath(QStringLiteral("smacmo/save_file.cpp"))};
    for (const QString& routine : routines) {
        QFile f(routine);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << routine.toStdString();
        EXPECT_FALSE(FileWritingOffences(QString::fromUtf8(f.readAll())).empty()) << routine.toStdString();
    }
    QStringList offenders;
    int files = 0;
    QDirIterator it(srcDir, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        if (file.contains(QStringLiteral("/tests/")) || routines.contains(file)) continue;
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << file.toStdString();
        ++files;
        const QString text = QString::fromUtf8(f.readAll());
        const QStringList lines = text.split(u'\n');
        for (const Offence& o : FileWritingOffences(text)) {
            const int line = int(text.left(o.at).count(u'\n'));
            offenders << QStringLiteral("%1:%2: %3: %4")
                             .arg(QDir(srcDir).relativeFilePath(file))
                             .arg(line + 1)
                             .arg(o.what, lines[line].trimmed());
        }
    }
    EXPECT_GT(files, 50);
    EXPECT_TRUE(offenders.isEmpty()) << "files must be written through SaveFileSafely (core/file_io.h):\n"
                                     << offenders.join(u'\n').toStdString();
}

}  // namespace
}  // namespace molvane
