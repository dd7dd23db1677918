/*
 * Exercises a run of the engine from the files written beforehand to the message shown afterwards.
 * Three tests need no engine: they check the start description, the folder after WriteRunFiles,
 * and a table of ends with their expected words. The other two start the real program through
 * run() and follow the order of a real run: write the files, start, wait, interpret the end. The
 * fixture's folder() links these steps, as the files of a test lie there.
 */
#include "smac/run/engine_run.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>

#include "core/case_file.h"
#include "core/settings.h"
#include "smac/deck/deck_reader.h"
#include "smac/deck/tests/smac_cases.h"
#include "smac/results/dataset_export.h"
#include "smac/results/pva_file.h"
#include "smacmo/deck.h"
#include "support/checkout_paths.h"
#include "support/molvane_test.h"

namespace molvane::smac {
namespace {

using cases::Enter;

class EngineRunTest : public test::MolvaneTest {
protected:
    // Uses the same folder() that run() gives the engine, so the deck written from this request is
    // the one the engine reads.
    RunFilesRequest request() const {
        RunFilesRequest r;
        r.folder = folder();
        r.header = cases::TestHeader();
        r.options.places = NumberFormat{4};
        return r;
    }

    // Starts the engine as the window does and waits (events running) for its end.
    std::optional<ProcessResult> run(const QString& engine, int timeoutMs = 60000) {
        // The callback fills this while the loop below processes events. It stays empty if the
        // time runs out, so callers must check it before use.
        std::optional<ProcessResult> end;
        auto handle = RealProcessStarter()(EngineStart(engine, folder()), [&](const ProcessResult& r) { end = r; });
        QElapsedTimer t;
        t.start();
        while (!end && t.elapsed() < timeoutMs) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        EXPECT_FALSE(handle->running());
        return end;
    }
};

TEST_F(EngineRunTest, TheEngineIsStartedFromTheInstallFolderOnTheProgramFolder) {
    // These paths need not exist, since EnginePath and EngineStart only join and copy text.
    const QString engine = EnginePath(QStringLiteral("/opt/molvane/bin"), QStringLiteral("smacMO"));
    EXPECT_EQ(engine, "/opt/molvane/bin/smacMO");
    const ProcessStart s = EngineStart(engine, QStringLiteral("/home/user/molvane"));
    EXPECT_EQ(s.program, engine);
    EXPECT_EQ(s.arguments, (QStringList{"--folder", "/home/user/molvane"}));
    EXPECT_EQ(s.workingFolder, "/home/user/molvane");
}

TEST_F(EngineRunTest, RunFilesReplaceThoseOfTheLastRun) {
    // Where letter case tells files apart, v1pva.dat and V1PVA.dat are two files, so one name of
    // the list needs two deletions.
    for (const char* old : {"OUTPUT.DAT", "v1pva.dat", "V1PVA.dat", "Damagev1.dat", "smacmo1c.csv", "Message.dat"})
        writeFile(QString::fromLatin1(old), "old");
    // This name is not in EngineOutputNames, so it must survive, unlike smacmo1c.csv above.
    writeFile(QStringLiteral("smacMO1S.asc"), "kept");
    writeFile(QStringLiteral("Lastfile.si5"), "old deck");
    writeFile(QStringLiteral("input.dat"), "old input");
    const SmacCase c = cases::FullDefaultCase();
    const RunFilesResult r = WriteRunFiles(c, request());
    ASSERT_TRUE(r.ok) << r.message.toStdString();
    QStringList left = QDir(folder()).entryList(QDir::Files, QDir::Name);
    // Sorting by name puts capitals before small letters, hence Lastfile.si5 comes first.
    EXPECT_EQ(left, (QStringList{"Lastfile.si5", "input.dat", "smacMO1S.asc"}));
    // One file for each name, in the spelling found.
    EXPECT_TRUE(readFile(QStringLiteral("Lastfile.si5")).startsWith(QByteArray(80, '*')));
    const QByteArray input = readFile(QStringLiteral("input.dat"));
    EXPECT_TRUE(input.startsWith("*VERSION = smacMO"));
    // The engine's own reader must accept the whole file, which the check of its first line would
    // not show.
    EXPECT_FALSE(smacmo::read_deck(input.toStdString()).error.has_value());
    // Read back, the deck written before the run is the case as shown.
    SmacCase back = NewSmacCase();
    ASSERT_TRUE(ReadCardDeck(CaseReader::decode(readFile(QStringLiteral("Lastfile.si5"))), back));
    EXPECT_EQ(back.CardValues[field::FMASS1], 3000);
}

TEST_F(EngineRunTest, AnEndIsToldInTheWindowsWords) {
    using E = ProcessResult::End;
    using K = EngineOutcomeKind;
    const QString engine = QStringLiteral("/opt/molvane/bin/smacMO");
    const QString line = QStringLiteral("INPUT.DAT line 4, card 2, columns 9-16: \"abc\" is not a number");
    // Each end lists how it ended, the exit code, the start error and standard error. Exit 2 has
    // two rows: the line on standard error, then the fallback to a message file ending in CR LF.
    // Exit 1 has two as well, for a reason in the message file and one on standard error. Code 7
    // stands for those without a case of their own.
    const struct {
        ProcessResult end;
        QString messages;
        K kind;
        QString text;
    } cases[] = {
        {{E::Exited, 0, 0, {}}, {}, K::Finished, {}},
        {{E::Exited, 2, 0, line + "\n"}, line, K::BadDeck, line},
        {{E::Exited, 2, 0, {}}, line + "\r\n", K::BadDeck, line},
        {{E::Exited, 1, 0, {}},
         "cannot write V1PVA.dat",
         K::FileFailure,
         "smacMO could not read or write its files.\n\n\"Message.dat\":\ncannot write V1PVA.dat"},
        {{E::Exited, 1, 0, "cannot open ./INPUT.DAT: there is no such file\n"},
         {},
         K::FileFailure,
         "smacMO could not read or write its files.\n\ncannot open ./INPUT.DAT: there is no such file"},
        {{E::Exited, 3, 0, {}}, {}, K::NotFinite, "The simulation stopped: a value became infinite or not a number."},
        {{E::NotStarted, 0, kErrFileNotFound, {}},
         {},
         K::NotStarted,
         "Unable to start the simulation engine \"/opt/molvane/bin/smacMO\": no such program."},
        {{E::NotStarted, 0, kErrPermissionDenied, {}},
         {},
         K::NotStarted,
         "Unable to start the simulation engine \"/opt/molvane/bin/smacMO\": the file cannot be run."},
        {{E::Crashed, kExitCrashed, 0, {}}, {}, K::Crashed, "smacMO ended abnormally; it wrote no results."},
        {{E::Exited, 7, 0, {}}, {}, K::OtherExit, "smacMO ended with exit code 7."},
    };
    for (const auto& c : cases) {
        const EngineOutcome o = InterpretEngineEnd(c.end, engine, c.messages);
        EXPECT_EQ(o.kind, c.kind) << c.text.toStdString();
        EXPECT_EQ(o.message, c.text);
        EXPECT_EQ(o.showResults(), c.kind == K::Finished);
    }
    // The capitals test the lookup in another letter case. The line end comes back untouched, as
    // trimming is left to InterpretEngineEnd.
    writeFile(QStringLiteral("MESSAGE.DAT"), "note\r\n");
    EXPECT_EQ(ReadEngineMessages(folder()), "note\r\n");
}

TEST_F(EngineRunTest, TheRealEngineRunsTheIntersectionCase) {
    ASSERT_TRUE(WriteRunFiles(cases::IntersectionCase(), request()).ok);
    const auto end = run(molvane::test::SmacmoProgram());
    ASSERT_TRUE(end.has_value());
    const EngineOutcome o = InterpretEngineEnd(*end, molvane::test::SmacmoProgram(), ReadEngineMessages(folder()));
    EXPECT_TRUE(o.showResults()) << o.message.toStdString();
    const std::vector<PvaRow> v1 = ReadPvaFile(folder(), Vehicle1PvaName);
    const std::vector<PvaRow> v2 = ReadPvaFile(folder(), Vehicle2PvaName);
    // Stops the test here if too few rows were read, since front() on an empty vector is
    // undefined.
    ASSERT_GT(v1.size(), 100u);
    ASSERT_EQ(v2.size(), v1.size());
    // The first row must be the starting state itself, not the state after one step.
    EXPECT_EQ(v1.front().t, 0);
    EXPECT_EQ(v1.front().x, -30);  // -360 in
    EXPECT_EQ(v2.front().psi, 90);
    // The datasets command exports both vehicles' positions from what the engine wrote.
    const DatasetExportResult exported = ExportPositionDatasets(
        cases::IntersectionCase(), {folder(), false, true, QDateTime(QDate(2026, 3, 7), QTime(9, 5, 1))},
        Settings::imperialDefaults());
    EXPECT_EQ(exported.written, (QStringList{"smacMO1C.csv", "smacMO1S.asc", "smacMO2C.csv", "smacMO2S.asc"}));
    // One line for each row of the vehicle's file and three more, so a lost or doubled row fails.
    EXPECT_EQ(readFile(QStringLiteral("smacMO2C.csv")).count('\n'), qsizetype(3 + v2.size()));
}

TEST_F(EngineRunTest, ABrokenDeckShowsTheEnginesLineAndAMissingEngineItsPath) {
    SmacCase c = cases::IntersectionCase();
    Enter(c, {{field::DELPSO, 7}});  // does not divide 360
    // WriteRunFiles does not judge the values, so it succeeds and the engine is the one to refuse
    // the deck.
    ASSERT_TRUE(WriteRunFiles(c, request()).ok);
    auto end = run(molvane::test::SmacmoProgram());
    ASSERT_TRUE(end.has_value());
    EngineOutcome o = InterpretEngineEnd(*end, molvane::test::SmacmoProgram(), ReadEngineMessages(folder()));
    EXPECT_EQ(o.kind, EngineOutcomeKind::BadDeck);
    EXPECT_TRUE(o.message.startsWith("INPUT.DAT line ")) << o.message.toStdString();
    EXPECT_TRUE(o.message.contains("card 13")) << o.message.toStdString();

    const QString missing = EnginePath(path(QStringLiteral("bin")), QStringLiteral("smacMO"));
    end = run(missing);
    // A failed start also arrives through the callback, so a missing engine gives a result and not
    // a timeout.
    ASSERT_TRUE(end.has_value());
    o = InterpretEngineEnd(*end, missing, {});
    EXPECT_EQ(o.kind, EngineOutcomeKind::NotStarted);
    EXPECT_TRUE(o.message.contains(missing));
}

}  // namespace
}  // namespace molvane::smac
