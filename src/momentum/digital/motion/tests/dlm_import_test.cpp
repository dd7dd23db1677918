/*
 * Checks the vehicle import without launching a real program. RunVehicleProgram is handed a fake
 * runner that notes what it was asked to start, while ReadVehicleImport reads exchange and
 * transfer files that the tests write themselves. An ImportSource carries the choice between those
 * two kinds of file from one read to the next, so the order of the steps inside a test matters.
 */
#include "momentum/digital/motion/dlm_import.h"

#include <QtCore/QDir>
#include <QtCore/QFile>

#include "core/case_file.h"
#include "core/module_registry.h"
#include "support/molvane_test.h"
#include "vehicles/transfer/tests/lookup_stand_in.h"
#include "vehicles/transfer/vehicle_transfer_files.h"

namespace molvane::dlm {
namespace {

using test::MolvaneTest;

// Runs nothing: records what it was asked to start and answers with `result`.
struct FakeRunner {
    std::vector<ProcessStart> started;
    // One number carries both outcomes: a plain value such as 3 is the program's own exit code and
    // still counts as Ran, while a value built on kStartErrorBase means the program could not be
    // started.
    std::int32_t result = 0;
    ProcessRunner runner() {
        // The lambda keeps a pointer to this object, so the FakeRunner must outlive the runner it
        // hands out. `result` is read when the call is made, not when the runner is created.
        return [this](const ProcessStart& s) {
            started.push_back(s);
            return result;
        };
    }
};

class DlmImportTest : public MolvaneTest {
protected:
    QString programsFolder(const QString& name = QStringLiteral("programs")) {
        QDir(folder()).mkpath(name);
        return path(name);
    }
    // Returns void because ASSERT_TRUE needs that. A failed open ends only this helper; the test
    // that called it runs on without the file.
    void put(const QString& file, const QByteArray& bytes) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
};

TEST_F(DlmImportTest, StartsTheProgramOnceFromItsFolderWithoutAShell) {
    const QString programs = programsFolder();
    put(programs + "/aswin.exe", "program");
    FakeRunner fake;
    EXPECT_EQ(RunVehicleProgram(programs, fake.runner()), ProgramRunStatus::Ran);
    ASSERT_EQ(fake.started.size(), 1u);
    EXPECT_EQ(fake.started[0].program, programs + "/aswin.exe");
    EXPECT_TRUE(fake.started[0].arguments.isEmpty());
    EXPECT_EQ(fake.started[0].workingFolder, programs);
    // No command file is left anywhere.
    EXPECT_TRUE(QDir(folder()).entryList({"*.bat"}, QDir::Files).isEmpty());
    EXPECT_TRUE(QDir(programs).entryList({"*.bat"}, QDir::Files).isEmpty());

    // Without aswin the other program is started; its own exit code is not a failure.
    QFile::remove(programs + "/aswin.exe");
    put(programs + "/autostat.exe", "program");
    fake.result = 3;
    EXPECT_EQ(RunVehicleProgram(programs, fake.runner()), ProgramRunStatus::Ran);
    EXPECT_EQ(fake.started.back().program, programs + "/autostat.exe");
    fake.result = kStartErrorBase + kErrPermissionDenied;
    EXPECT_EQ(RunVehicleProgram(programs, fake.runner()), ProgramRunStatus::StartFailed);
}

TEST_F(DlmImportTest, RefusedFoldersAndMissingProgramsStartNothing) {
    FakeRunner fake;
    const QString empty = programsFolder();
    EXPECT_EQ(RunVehicleProgram(empty, fake.runner()), ProgramRunStatus::NotInstalled);
    EXPECT_EQ(RunVehicleProgram(QString(), fake.runner()), ProgramRunStatus::NotInstalled);
    EXPECT_EQ(RunVehicleProgram(path("nowhere"), fake.runner()), ProgramRunStatus::NotInstalled);
    // A folder whose name would have run further commands through a command file: refused
    // even when the program is really there.
    for (const QString& name :
         {QStringLiteral("a&b"), QStringLiteral("a|b"), QStringLiteral("a\nb"), QStringLiteral("a\rb")}) {
        const QString programs = programsFolder(name);
        put(programs + "/aswin.exe", "program");
        EXPECT_FALSE(AcceptableProgramsFolder(programs));
        EXPECT_EQ(RunVehicleProgram(programs, fake.runner()), ProgramRunStatus::FolderRefused);
        // The start request itself is withheld for such a folder, so the refusal does not rest on
        // RunVehicleProgram alone.
        EXPECT_FALSE(VehicleProgramStart(programs));
    }
    // Looked at once at the end, this covers all seven refused runs above: three without a program
    // and four with a bad folder name.
    EXPECT_TRUE(fake.started.empty());
    EXPECT_TRUE(AcceptableProgramsFolder(QStringLiteral("/opt/vehicle programs (x86)")));
}

TEST_F(DlmImportTest, ImportsFromTheChosenSource) {
    const QString programs = programsFolder();
    put(programs + "/ASVeh2.4N6",
        "4.2\r\n Generic Van \r\n1998\r\nGENERIC\r\nVan\r\n4\r\nMINI "
        "VAN\r\n0\r\n3000\r\n0\r\n60\r\nFRONT\r\n190\r\nX\r\n"
        "70\r\n100\r\n0\r\n");
    ImportSource source;
    // Before any choice on the panel: exchange file 0, which is never there.
    EXPECT_FALSE(ReadVehicleImport(source, programs).name);

    source.ZezoVadurVehicle = 2;
    VehicleImport i = ReadVehicleImport(source, programs);
    ASSERT_TRUE(i.complete);
    EXPECT_EQ(i.name, "Generic Van");
    EXPECT_EQ(i.weight, 3000.0);
    // The two distances share out the length of 190 on the file's thirteenth line: 105 + 85 = 190.
    EXPECT_DOUBLE_EQ(i.frontToCg, 105);
    EXPECT_DOUBLE_EQ(i.cgToRear, 85);
    EXPECT_EQ(i.width, 70);

    // The look-up window's file, in the program folder.
    CaseWriter w;
    VehicleTransferValues v;
    v.digMoName = "1994  TESTMAKE  Test";
    // The expected distances come from these values: front to centre of gravity is a + OF = 40 +
    // 39 = 79, and the rest of the length is 186 - 79 = 107.
    v.W = 3200, v.a = 40, v.OF = 39, v.L = 186, v.B = 71;
    WriteDigitalMomentumTransfer(w, v);
    writeFile(DigitalMomentumTransferName, w.bytes());
    // ZezoVadurVehicle is still 2 and its exchange file still exists, so the name read next shows
    // that this flag takes precedence.
    source.AsLiteImport = true;
    i = ReadVehicleImport(source, programs);
    ASSERT_TRUE(i.complete);
    EXPECT_EQ(i.name, "1994  TESTMAKE  Test");
    EXPECT_EQ(i.weight, 3200.0);
    EXPECT_EQ(i.frontToCg, 79);
    EXPECT_EQ(i.cgToRear, 107);

    // A short file imports only what it held before it ended.
    writeFile(DigitalMomentumTransferName, "Van\r\n 2800 \r\n");
    // The flag survives a read: the same source goes to the transfer file again and finds 2800,
    // not the 3000 of the exchange file.
    i = ReadVehicleImport(source, programs);
    EXPECT_FALSE(i.complete);
    EXPECT_EQ(i.weight, 2800.0);
    QFile::remove(path(DigitalMomentumTransferName));
    // With the transfer file gone there is no falling back to exchange file 2, which is still in
    // the folder.
    EXPECT_FALSE(ReadVehicleImport(source, programs).name);
}

TEST_F(DlmImportTest, LookupWindowOpensWithThisWindowsRequest) {
    currentModules() = std::make_shared<ModuleRegistry>();
    test::LookupStandIn lookup(*currentModules());
    ImportSource source;
    OpenVehicleLookup(source);
    EXPECT_TRUE(source.AsLiteImport);
    EXPECT_EQ(lookup.opened, 1);
    EXPECT_EQ(lookup.request(), 998877);
}

}  // namespace
}  // namespace molvane::dlm
