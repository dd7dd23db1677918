/*
 * Checks the Linux desktop entry at three levels: the quoting of one Exec argument, the whole
 * entry text, and the file written to a folder. The first two work on strings alone, while the
 * last runs on the fixture and reads the file back from disk.
 */
#include "shell/desktop_entry.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include "core/program_paths.h"
#include "support/molvane_test.h"

namespace molvane {
namespace {

using test::MolvaneTest;

TEST(DesktopEntry, ExecArgumentsQuotedByTheRules) {
    struct Case {
        const char* path;
        const char* exec;
    };
    // Two layers of escaping add up: quoting puts a backslash before $, a double quote or a
    // backslash, then each backslash is doubled for the entry file. One backslash in a path
    // therefore ends as four, and $ gets two before it. A percent sign is doubled without needing
    // quotes, and an apostrophe needs quotes but no backslash.
    const Case cases[] = {
        {"/opt/molvane/bin/MOLVANE", "/opt/molvane/bin/MOLVANE"},
        {"/home/ann/My Programs/MOLVANE", "\"/home/ann/My Programs/MOLVANE\""},
        {"/opt/a$b/MOLVANE", "\"/opt/a\\\\$b/MOLVANE\""},
        {"/opt/say \"hi\"/MOLVANE", "\"/opt/say \\\\\"hi\\\\\"/MOLVANE\""},
        {"/opt/back\\slash/MOLVANE", "\"/opt/back\\\\\\\\slash/MOLVANE\""},
        {"/opt/100%/MOLVANE", "/opt/100%%/MOLVANE"},
        {"/opt/it's/M", "\"/opt/it's/M\""},
    };
    for (const Case& k : cases)
        EXPECT_EQ(DesktopExecArgument(QString::fromUtf8(k.path)), QString::fromUtf8(k.exec)) << k.path;
}

TEST(DesktopEntry, TextNamesTheProgramAndItsFolder) {
    const QString t = DesktopEntryText(QStringLiteral("/home/ann/My Programs/MOLVANE"),
                                       QStringLiteral("/home/ann/.local/share/Molvane"));
    EXPECT_TRUE(t.startsWith(QStringLiteral("[Desktop Entry]\nType=Application\n")));
    EXPECT_TRUE(t.contains(QStringLiteral("\nName=Molvane\n")));
    // The newlines at both ends make this match a whole line. Exec is quoted for the space, while
    // Path takes its folder unquoted.
    EXPECT_TRUE(t.contains(QStringLiteral("\nExec=\"/home/ann/My Programs/MOLVANE\"\n")));
    EXPECT_TRUE(t.contains(QStringLiteral("\nPath=/home/ann/.local/share/Molvane\n")));
    EXPECT_TRUE(t.contains(QStringLiteral("\nTerminal=false\n")));
    // A line break in a folder name cannot start a key of its own.
    EXPECT_FALSE(DesktopEntryText(QStringLiteral("/x"), QStringLiteral("/a\nExec=evil"))
                     .contains(QStringLiteral("\nExec=evil")));
}

class DesktopEntryFile : public MolvaneTest {};

TEST_F(DesktopEntryFile, WrittenExecutableAndReplaced) {
    const QString target = path(QStringLiteral("Desktop"));
    ASSERT_TRUE(WriteDesktopEntry(target));
    ASSERT_TRUE(WriteDesktopEntry(target));  // an entry of that name is replaced
    const QString file = QDir(target).filePath(QStringLiteral("Molvane.desktop"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("\nPath=") + programPaths().ProgramFolder + u'\n'));
    EXPECT_TRUE(text.contains(QStringLiteral("\nExec=")));
    // Some Linux desktops won't launch an entry that lacks the execute bit.
    EXPECT_TRUE(QFileInfo(file).permissions() & QFileDevice::ExeOwner);
    // Two writes must leave one file, with no numbered copy beside it; hidden files aren't counted
    // by this filter.
    EXPECT_EQ(QDir(target).entryList(QDir::Files).size(), 1);
}

}  // namespace
}  // namespace molvane
