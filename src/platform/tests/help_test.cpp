#include "platform/help.h"

#include <QtCore/QDir>
#include <QtCore/QUrl>

#include "core/current_settings.h"
#include "core/helper_programs.h"
#include "core/launcher.h"
#include "core/program_paths.h"
#include "core/program_services.h"
#include "core/prompter.h"
#include "core/settings.h"
#include "platform/desktop_launcher.h"
#include "support/molvane_test.h"

namespace molvane {
namespace {

using test::MolvaneTest;

// Each test begins with an empty Manual-PDF folder inside the program folder. If that folder
// cannot be made, the fatal assertion in SetUp keeps the test body from running.
class HelpTest : public MolvaneTest {
protected:
    void SetUp() override {
        MolvaneTest::SetUp();
        ASSERT_TRUE(QDir(folder()).mkdir(QStringLiteral("Manual-PDF")));
    }
    // Gives a name relative to the program folder; path() turns it into a full path where one is
    // compared.
    QString manual(const QString& name) const { return QStringLiteral("Manual-PDF/") + name; }
    // Fully encoded, so that a blank compares as %20: the address of "table O.out" ends in
    // "table%20O.out".
    QString fileUrl(const QString& relative) const {
        return QUrl::fromLocalFile(path(relative)).toString(QUrl::FullyEncoded);
    }
    // The program folder, wherever a routine left the current folder.
    void expectHome() const { EXPECT_EQ(QDir::current().canonicalPath(), QDir(folder()).canonicalPath()); }
};

TEST_F(HelpTest, F1OpensTheModuleDocumentWithTheDesktopViewerOrTheConfiguredReader) {
    writeFile(manual(QStringLiteral("motdd.pdf")), "%PDF-1.4");

    // The anchor "#Module3" plays no part for a local document: the address expected below is that
    // of the plain file.
    EXPECT_TRUE(HelpKey(keycode::F1, QStringLiteral("motdd.pdf"), QStringLiteral("#Module3")));
    ASSERT_EQ(launcher->urls.size(), 1u);
    EXPECT_EQ(launcher->urls[0], fileUrl(manual(QStringLiteral("motdd.pdf"))));
    EXPECT_TRUE(launcher->started.empty());
    expectHome();

    helperPrograms().PdfReaderPath = QStringLiteral("/usr/bin/my reader");
    // F6 leads to the same module document as F1. The blank in the reader's path must not split it
    // into a program and an argument, and the document's folder becomes the working folder.
    EXPECT_TRUE(HelpKey(keycode::F6, QStringLiteral("motdd.pdf"), QStringLiteral("#Module3")));
    ASSERT_EQ(launcher->started.size(), 1u);
    EXPECT_EQ(launcher->started[0].program, QStringLiteral("/usr/bin/my reader"));
    EXPECT_EQ(launcher->started[0].arguments, QStringList{path(manual(QStringLiteral("motdd.pdf")))});
    EXPECT_EQ(launcher->started[0].workingFolder, path(QStringLiteral("Manual-PDF")));
    expectHome();
    // No batch file is left behind (nor written).
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("Manual-PDF/PDF.bat"))));
}

TEST_F(HelpTest, TextFilesOpenInTheWordProcessorOrTheDesktopEditor) {
    writeFile(QStringLiteral("table O.out"), "x");
    // None configured: the desktop's opener gets the file's address.
    helperPrograms().WordProcessorPath = QStringLiteral("  ");
    // A setting of blanks alone counts as none configured, so nothing is started and the address
    // goes to the desktop.
    EXPECT_TRUE(OpenInWordProcessor(QStringLiteral("table O.out")));
    ASSERT_EQ(launcher->urls.size(), 1u);
    EXPECT_EQ(launcher->urls[0], fileUrl(QStringLiteral("table O.out")));
    // Configured: the program with the full path as its only argument, in the program folder.
    helperPrograms().WordProcessorPath = QStringLiteral("/usr/bin/writer; rm -rf");
    // The whole setting is the program's name: the semicolon and the words behind it reach the
    // launcher unsplit, since no shell reads them.
    EXPECT_TRUE(OpenInWordProcessor(QStringLiteral("table O.out")));
    ASSERT_EQ(launcher->started.size(), 1u);
    EXPECT_EQ(launcher->started[0].program, QStringLiteral("/usr/bin/writer; rm -rf"));
    EXPECT_EQ(launcher->started[0].arguments, QStringList{path(QStringLiteral("table O.out"))});
    EXPECT_EQ(launcher->started[0].workingFolder, programPaths().ProgramFolder);
    // From here the launcher reports failure, and that result must come through to the caller.
    launcher->succeed = false;
    EXPECT_FALSE(OpenInWordProcessor(QStringLiteral("table O.out")));
}

TEST_F(HelpTest, DocumentIsFoundWhateverTheLetterCaseOnDisk) {
    writeFile(manual(QStringLiteral("MOMNL.pdf")), "%PDF");
    writeFile(manual(QStringLiteral("Inside_Molvanemenu.pdf")), "%PDF");
    // The file is on disk as MOMNL.pdf but asked for in small letters; the address opened must
    // carry the spelling on disk, which matters where file names are case-sensitive.
    EXPECT_TRUE(OpenHelpPdf(QStringLiteral("momnl.pdf")));
    // F4 has a fixed document of its own and needs neither a module document nor an anchor.
    EXPECT_TRUE(HelpKey(keycode::F4, {}, {}));
    ASSERT_EQ(launcher->urls.size(), 2u);
    EXPECT_EQ(launcher->urls[0], fileUrl(manual(QStringLiteral("MOMNL.pdf"))));
    EXPECT_EQ(launcher->urls[1], fileUrl(manual(QStringLiteral("Inside_Molvanemenu.pdf"))));
}

TEST_F(HelpTest, DocumentNameWithBlanksAndSignsGivesOneValidFileAddress) {
    const QString name = QStringLiteral("Crash #2 100% & more.pdf");
    writeFile(manual(name), "%PDF");
    EXPECT_TRUE(OpenHelpPdf(name));
    ASSERT_EQ(launcher->urls.size(), 1u);
    // Left unencoded, "#" would begin a fragment and "%" an escape, cutting or garbling the path.
    // Strict parsing refuses a malformed address, and toLocalFile must give back the very path
    // that was written.
    const QUrl u(launcher->urls[0], QUrl::StrictMode);
    ASSERT_TRUE(u.isValid()) << launcher->urls[0].toStdString();
    EXPECT_EQ(u.toLocalFile(), path(manual(name)));
}

TEST_F(HelpTest, MissingOrEmptyDocumentGivesOneBoxAfterTheRepeatedLook) {
    writeFile(manual(QStringLiteral("moame.pdf")), "");
    // F3 finds moame.pdf with no bytes in it, F9 finds no file at all; both must end in the same
    // kind of box.
    for (const int key : {keycode::F3, keycode::F9}) {  // empty, then absent
        int looks = 0;
        // Counts how often the program yields to events while it waits for the document to turn
        // up; two yields are expected before it gives up.
        programServices().yieldEvents = [&] { ++looks; };
        prompter->answers = {answer::Ok};
        // True although nothing was opened: the answer says that the key was a help key, not that
        // the document appeared.
        EXPECT_TRUE(HelpKey(key, QStringLiteral("motdd.pdf"), {}));
        EXPECT_EQ(looks, 2);
        ASSERT_EQ(prompter->shown.size(), 1u);
        const QString name =
            key == keycode::F3 ? QStringLiteral("moame.pdf") : QStringLiteral("MolvaneStartupGuide.pdf");
        EXPECT_EQ(prompter->shown[0].text, MissingDocumentText(name, path(QStringLiteral("Manual-PDF"))));
        EXPECT_TRUE(prompter->shown[0].text.startsWith(QStringLiteral("Unable to find file\n\n\"") + name));
        EXPECT_EQ(prompter->shown[0].title, programTitle());
        EXPECT_EQ(prompter->shown[0].icon, MsgIcon::Error);
        // Emptied so that the next pass can again expect exactly one box.
        prompter->shown.clear();
        expectHome();
    }
    EXPECT_TRUE(launcher->urls.empty());
}

// A help item never fails in silence: a document no program would open, a missing
// help folder and a browser or mail program that does not start each say why.
TEST_F(HelpTest, NoHelpFolderUnopenableDocumentOrNoBrowserTellsTheUserWhy) {
    writeFile(manual(QStringLiteral("Inside_Molvane.pdf")), "%PDF");
    launcher->succeed = false;
    // Expects exactly one box with the given text, then clears it for the next case. EXPECT_EQ
    // does not stop the test, so the early return keeps an empty list from being indexed.
    const auto told = [&](const QString& text) {
        EXPECT_EQ(prompter->shown.size(), 1u) << text.toStdString();
        if (prompter->shown.empty()) return;
        EXPECT_EQ(prompter->shown[0].text, text);
        EXPECT_EQ(prompter->shown[0].title, programTitle());
        prompter->shown.clear();
        expectHome();
    };
    prompter->answers = {answer::Ok};
    EXPECT_FALSE(OpenHelpPdf(QStringLiteral("Inside_Molvane.pdf")));
    // The launcher records an address even when it reports failure, which shows that the opening
    // was tried before the user was told.
    EXPECT_EQ(launcher->urls.size(), 1u);
    // The empty second argument stands for no configured reader; the next case names one, and the
    // text must then contain its path.
    told(NoViewerText(QStringLiteral("Inside_Molvane.pdf"), {}));
    EXPECT_TRUE(prompter->shown.empty());

    helperPrograms().PdfReaderPath = QStringLiteral("/opt/reader");
    prompter->answers = {answer::Ok};
    EXPECT_FALSE(OpenHelpPdf(QStringLiteral("Inside_Molvane.pdf")));
    told(NoViewerText(QStringLiteral("Inside_Molvane.pdf"), QStringLiteral("/opt/reader")));
    EXPECT_TRUE(
        NoViewerText(QStringLiteral("a.pdf"), QStringLiteral("/opt/reader")).contains(QStringLiteral("/opt/reader")));

    // With the whole folder gone the user gets the same text as for a single missing document, not
    // the one about a missing viewer.
    ASSERT_TRUE(QDir(path(QStringLiteral("Manual-PDF"))).removeRecursively());
    prompter->answers = {answer::Ok};
    EXPECT_FALSE(OpenHelpPdf(QStringLiteral("mofda.pdf")));
    told(MissingDocumentText(QStringLiteral("mofda.pdf"), path(QStringLiteral("Manual-PDF"))));

    const QString articles = QStringLiteral("https://www.molvane.example/articles.html");
    prompter->answers = {answer::Ok};
    EXPECT_FALSE(OpenUrl(articles));
    told(NoBrowserText(articles, {}));
    EXPECT_TRUE(NoBrowserText(articles, {}).contains(QStringLiteral("no web browser was found")));
    helperPrograms().BrowserPath = QStringLiteral("/usr/bin/none");
    prompter->answers = {answer::Ok};
    EXPECT_FALSE(OpenUrl(articles));
    told(NoBrowserText(articles, QStringLiteral("/usr/bin/none")));

    prompter->answers = {answer::Ok};
    EXPECT_FALSE(SendEmail(QStringLiteral("support@molvane.example"), {}, {}));
    // Only the address is looked for in this text, so its other wording may change without
    // breaking the test.
    ASSERT_EQ(prompter->shown.size(), 1u);
    EXPECT_TRUE(prompter->shown[0].text.contains(QStringLiteral("support@molvane.example")));
}

TEST_F(HelpTest, SistersAndClonesSearchOrder) {
    // Later places are looked at only when every earlier one is missing or empty.
    const QString places[] = {QStringLiteral("sc.pdf"), QStringLiteral("Sisters&Clones.pdf"),
                              manual(QStringLiteral("sc.pdf")), manual(QStringLiteral("Sisters&Clones.pdf"))};
    // The list is in search order, and all four places start with empty files, which count as
    // missing.
    for (const QString& p : places) writeFile(p, "");
    // Filled from the last place to the first, so each new file must win over the later ones
    // already filled. At i = 2, for example, Manual-PDF/sc.pdf is taken although
    // Manual-PDF/Sisters&Clones.pdf has content too.
    for (int i = 3; i >= 0; --i) {
        writeFile(places[i], "%PDF");
        launcher->urls.clear();
        EXPECT_TRUE(OpenHelpPdf(QStringLiteral("sc.pdf")));
        ASSERT_EQ(launcher->urls.size(), 1u);
        EXPECT_EQ(launcher->urls[0], fileUrl(places[i])) << i;
        expectHome();
    }
}

TEST_F(HelpTest, SistersAndClonesMissingAsksAndOpensNothing) {
    // This box offers a choice, unlike the plain error box for other documents; Cancel ends the
    // search with false.
    prompter->answers = {answer::Cancel};
    EXPECT_FALSE(OpenHelpPdf(QStringLiteral("sc.pdf")));
    ASSERT_EQ(prompter->shown.size(), 1u);
    const MessageRequest& box = prompter->shown[0];
    EXPECT_EQ(box.title, QStringLiteral("Sisters and Clones"));
    EXPECT_EQ(box.text, QStringLiteral("  Please retry this selection after the SC file has been downloaded.\n\n"
                                       "SC.pdf must be installed in the MOLVANE folder."));
    EXPECT_EQ(box.icon, MsgIcon::Information);
    EXPECT_EQ(box.buttons, MsgButtons::OkCancel);
    expectHome();
}

TEST_F(HelpTest, OnlinePagesOnTheMakersSite) {
    helperPrograms().BrowserPath = QStringLiteral("/usr/bin/firefox");
    // Taken with the settings the fixture starts with, this call expects the page without the
    // leading "m".
    EXPECT_TRUE(HelpKey(keycode::F5, QStringLiteral("motdd.pdf"), QStringLiteral("#Module3")));
    // The old speed unit is set to 0 before the next one is turned on, so that one unit is in
    // force at a time. Kph and mps both lead to the page whose name starts with "m".
    currentSettings().set(opt::SpeedFps, 0);
    currentSettings().set(opt::SpeedKph);
    EXPECT_TRUE(HelpKey(keycode::F5, QStringLiteral("motdd.pdf"), QStringLiteral("#Module3")));
    currentSettings().set(opt::SpeedKph, 0);
    currentSettings().set(opt::SpeedMps);
    // An empty anchor adds nothing, so the address ends at ".htm" with no stray "#".
    EXPECT_TRUE(HelpKey(keycode::F5, QStringLiteral("motdd.pdf"), QString()));
    // F7 asks the site for the module's own document and drops the anchor.
    EXPECT_TRUE(HelpKey(keycode::F7, QStringLiteral("motdd.pdf"), QStringLiteral("#Module3")));

    ASSERT_EQ(launcher->started.size(), 4u);
    const char* expected[] = {"https://www.molvane.example/Inside_Molvane.htm#Module3",
                              "https://www.molvane.example/mInside_Molvane.htm#Module3",
                              "https://www.molvane.example/mInside_Molvane.htm",
                              "https://www.molvane.example/F1Help/motdd.pdf"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(launcher->started[i].program, QStringLiteral("/usr/bin/firefox"));
        EXPECT_EQ(launcher->started[i].arguments, QStringList{QString::fromLatin1(expected[i])});
    }
}

TEST_F(HelpTest, NoBrowserConfiguredUsesTheDefaultOpenerAndStaysUnconfigured) {
    const QString articles = QStringLiteral("https://www.molvane.example/articles.html");
    EXPECT_TRUE(OpenUrl(articles));
    EXPECT_TRUE(OpenUrl(articles));
    // Two calls, two equal entries: the second call takes the same road as the first, because the
    // fallback is not stored as the configured browser.
    EXPECT_EQ(launcher->urls, (std::vector<QString>(2, articles)));
    EXPECT_TRUE(launcher->started.empty());
    EXPECT_TRUE(helperPrograms().BrowserPath.isEmpty());
}

TEST_F(HelpTest, OtherKeysAreNotHelpKeys) {
    // A refused key must also leave no trace in the launcher, which the two checks below confirm.
    for (const int key : {keycode::F10, 13, 27, 111, 122}) EXPECT_FALSE(HelpKey(key, QStringLiteral("motdd.pdf"), {}));
    EXPECT_TRUE(launcher->urls.empty());
    EXPECT_TRUE(launcher->started.empty());
}

// An empty subject or body is left out together with its parameter name. The first one present
// follows "?", the second "&", so a body alone gives "?body=Hi". An address that already begins
// with the mailto scheme, in capitals or not, gets no second one.
TEST(MailtoUrl, Forms) {
    const struct {
        const char *address, *subject, *body, *url;
    } cases[] = {
        {"support@molvane.example", "", "", "mailto:support@molvane.example"},
        {"support@molvane.example", "Message for Molvane LLC", "Please enter message: ",
         "mailto:support@molvane.example?subject=Message%20for%20Molvane%20LLC&body=Please%20enter%20message%3A%20"},
        {"a@b.example", "", "Hi", "mailto:a@b.example?body=Hi"},
        {"a@b.example", "Re", "", "mailto:a@b.example?subject=Re"},
        {"MailTo:a@b.example", "", "", "MailTo:a@b.example"},
        {"mailto:a@b.example", "", "", "mailto:a@b.example"},
        // Text that would add recipients or parameters stays text.
        {"a@b.example", "x&cc=evil@c.example", "one & two?bcc=d@e.example\nline",
         "mailto:a@b.example?subject=x%26cc%3Devil%40c.example"
         "&body=one%20%26%20two%3Fbcc%3Dd%40e.example%0Aline"},
        {"a@b.example", "Geschwindigkeit 100%", "", "mailto:a@b.example?subject=Geschwindigkeit%20100%25"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MailtoUrl(QString::fromUtf8(c.address), QString::fromUtf8(c.subject), QString::fromUtf8(c.body)),
                  QString::fromUtf8(c.url))
            << c.address << " / " << c.subject;
    }
    // Encoded texts come back unchanged from the URL.
    const QUrl u(MailtoUrl(QStringLiteral("a@b.example"), QStringLiteral("Ünfall & Co"), QString()), QUrl::StrictMode);
    ASSERT_TRUE(u.isValid());
    // The "&" in the subject travels as %26. Had it stayed bare, it would have ended the subject
    // and begun another parameter.
    EXPECT_EQ(u.query(QUrl::FullyDecoded), QStringLiteral("subject=Ünfall & Co"));
}

TEST_F(HelpTest, SendEmailOpensTheMailtoAddress) {
    // One-letter texts need no encoding, so this checks only that the built address reaches the
    // desktop's opener.
    EXPECT_TRUE(SendEmail(QStringLiteral("a@b.example"), QStringLiteral("S"), QStringLiteral("B")));
    ASSERT_EQ(launcher->urls.size(), 1u);
    EXPECT_EQ(launcher->urls[0], QStringLiteral("mailto:a@b.example?subject=S&body=B"));
}

TEST_F(HelpTest, FindUnderProgramFilesTakesTheFirstFolderHoldingTheProgramElseTheLast) {
    QDir(folder()).mkpath(QStringLiteral("x86/google earth"));
    QDir(folder()).mkpath(QStringLiteral("main/google earth"));
    const QStringList folders{path(QStringLiteral("x86")), path(QStringLiteral("main"))};
    const QString rel = QStringLiteral("google earth/googleearth");

    // Both folders exist but neither holds the program, so the answer is the path under the last
    // folder, though no file is there.
    EXPECT_EQ(FindUnderProgramFiles(rel, folders), path(QStringLiteral("main/google earth/googleearth")));
    writeFile(QStringLiteral("x86/google earth/googleearth"), "");  // empty counts as missing
    EXPECT_EQ(FindUnderProgramFiles(rel, folders), path(QStringLiteral("main/google earth/googleearth")));
    // Two bytes are enough to make the file count, and the earlier folder now wins.
    writeFile(QStringLiteral("x86/google earth/googleearth"), "#!");
    EXPECT_EQ(FindUnderProgramFiles(rel, folders), path(QStringLiteral("x86/google earth/googleearth")));
    // A Windows-style relative path is read with forward slashes.
    EXPECT_EQ(FindUnderProgramFiles(QStringLiteral("google earth\\googleearth"), folders),
              path(QStringLiteral("x86/google earth/googleearth")));

    // Without a folder list the system's own folders are searched. /opt comes last, so it also
    // supplies the path for a program found nowhere.
    const QStringList system = ProgramFolders();
    ASSERT_GE(system.size(), 3);
    EXPECT_EQ(system.back(), QStringLiteral("/opt"));
    EXPECT_EQ(FindUnderProgramFiles(QStringLiteral("no-such-program-xyz")), QStringLiteral("/opt/no-such-program-xyz"));
    EXPECT_TRUE(FindUnderProgramFiles(QStringLiteral("sh")).endsWith(QStringLiteral("/sh")));
    // Tells a real find from the fallback, which would also end in "/sh". It relies on the system
    // having a shell in one of the earlier folders.
    EXPECT_NE(FindUnderProgramFiles(QStringLiteral("sh")), QStringLiteral("/opt/sh"));
}

// Uses the real launcher, so the inputs are ones that cannot start anything: an empty program
// name, a path with no program behind it, and an address with a blank in its host name, which is
// not valid.
TEST(DesktopLauncher, RefusesWhatCannotBeStartedOrIsNoAddress) {
    DesktopLauncher desktop;
    EXPECT_FALSE(desktop.startDetached(QString(), {}, QString()));
    EXPECT_FALSE(desktop.startDetached(QStringLiteral("/nonexistent/molvane-viewer"), {QStringLiteral("x.pdf")}, {}));
    EXPECT_FALSE(desktop.openUrl(QStringLiteral("http://exa mple.example/a b")));
}

}  // namespace
}  // namespace molvane
