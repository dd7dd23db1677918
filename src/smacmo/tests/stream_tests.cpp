// The datasets as the program streams them while it runs: byte for byte what the
// engine wrote before it streamed, the same as the datasets rendered from a run's
// records in memory, and all or nothing when memory or the disk runs out.

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>

#include "deck_text.h"
#include "program_run.h"
#include "random_deck.h"
#include "smacmo/deck.h"
#include "smacmo/engine.h"
#include "smacmo/output.h"

namespace smacmo {
namespace {

namespace fs = std::filesystem;
using test::Folder;

std::uint64_t fnv1a(const std::string& bytes) {
    std::uint64_t h = 0xcbf29ce484222325ull;
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 0x100000001b3ull;
    }
    return h;
}

std::map<std::string, std::string> folder_files(const Folder& f) {
    std::map<std::string, std::string> files;
    for (const auto& e : fs::directory_iterator(f.path()))
        files[e.path().filename().string()] = f.read(e.path().filename().string());
    return files;
}

// A car braking into a right-hand bend, its output interval changing at 1 s.
std::string braking_deck() {
    test::DeckCards d = test::intersection();
    d.vehicles = 1;
    d.control[1] = "3";
    d.vehicle[0].force_switch = "0";
    d.vehicle[0].forces = {{"0", "-.2", "-.2", "-.2", "-.2"}, {"1", "-1", "-1", "-.5", "-.5"}};
    d.vehicle[0].steer = {{"0", "0", "0", "0", "0"}, {".5", "6", "6", "0", "0"}, {"2", "2", "2", "0", "0"}};
    std::vector<std::string> lines = test::deck_lines(d);
    lines.insert(lines.begin() + 3, test::card(1, {"1", ".05", "0", "0", "0", "0", "0", "0"}, 1));
    return test::join(lines);
}

struct Golden {
    const char* name;
    std::string deck;
    std::map<std::string, std::uint64_t> files;  // file name -> FNV-1a of its bytes
};

// What the engine wrote for these decks before its datasets were streamed (impacts 3
// and 11, of several contacts each, since each contact has its own delta-V).
std::vector<Golden> goldens() {
    return {
        {"intersection",
         test::join(test::deck_lines(test::intersection())),
         {{"Damage.dat", 0x1584d427e4587bdbull},
          {"InputEcho.dat", 0x18e8826a2fe7e26cull},
          {"Message.dat", 0x43f3bc83353ce0d6ull},
          {"Output.dat", 0x8bcfd9e44aa26db5ull},
          {"PosVelAcc.dat", 0x20bb509b005536f8ull},
          {"SLAM.dat", 0x8933c13ad15b46a1ull},
          {"SLAMV1.dat", 0x58e0f9a6f5580ce3ull},
          {"SLAMV2.dat", 0x8fd4b46bcf3fa51dull},
          {"V1PVA.dat", 0xc26632e234638600ull},
          {"V2PVA.dat", 0xa6cedd289f766e03ull},
          {"Veh1.dat", 0x84e267850882cb30ull},
          {"Veh2.dat", 0x768db0151e3555aaull}}},
        {"braking",
         braking_deck(),
         {{"InputEcho.dat", 0x13cef9e6166931e9ull},
          {"Message.dat", 0x97a66f75078d4948ull},
          {"Output.dat", 0x9dc850790700d8dcull},
          {"PosVelAcc.dat", 0x6294c68c8b2b28d7ull},
          {"SLAM.dat", 0xb2cddca72407bc0eull},
          {"SLAMV1.dat", 0x8bb3cc65fdcbc841ull},
          {"V1PVA.dat", 0xe3176038aca5a18bull},
          {"Veh1.dat", 0x17f85f227859d6d3ull}}},
        {"impact 3",
         test::random_impact(3).text,
         {{"Damage.dat", 0x3dbac7aa6f10d0b5ull},
          {"InputEcho.dat", 0x72e71ccdc093d1bbull},
          {"Message.dat", 0xfdaf89dfbdcd502full},
          {"Output.dat", 0xe9ee7a6822833794ull},
          {"PosVelAcc.dat", 0x84ca60568f622ff9ull},
          {"SLAM.dat", 0x24e4df330450af09ull},
          {"SLAMV1.dat", 0x8c1d2a8cdae68773ull},
          {"SLAMV2.dat", 0x3ae80d5338c41281ull},
          {"V1PVA.dat", 0x68afac49cca5a7e9ull},
          {"V2PVA.dat", 0x64df6accc9357fe6ull},
          {"Veh1.dat", 0x6e03036914085798ull},
          {"Veh2.dat", 0xa7d6b057049ea8b7ull}}},
        {"impact 11",
         test::random_impact(11).text,
         {{"Damage.dat", 0x96b353dc0005dc74ull},
          {"InputEcho.dat", 0x9eb33053bb30637full},
          {"Message.dat", 0xa22719c3bf6184eeull},
          {"Output.dat", 0x23e5019a80ca09d7ull},
          {"PosVelAcc.dat", 0x6d675b4055b67300ull},
          {"SLAM.dat", 0x702ec1e32d61a31aull},
          {"SLAMV1.dat", 0x6a3dc8271c0c6eb7ull},
          {"SLAMV2.dat", 0xca47b5a005f15182ull},
          {"V1PVA.dat", 0xe60a05e21b93daf3ull},
          {"V2PVA.dat", 0x058fb41405ca4231ull},
          {"Veh1.dat", 0x5576687d2ca79c36ull},
          {"Veh2.dat", 0x6beeb2c9cd2fe19dull}}},
    };
}

TEST(SmacStreamedDatasets, AreByteForByteWhatTheEngineWroteBefore) {
    for (const Golden& g : goldens()) {
        Folder f;
        f.write("INPUT.DAT", g.deck);
        const test::Outcome out = test::run_program(f.path());
        ASSERT_EQ(out.exit_code, 0) << g.name << ": " << out.err;
        std::map<std::string, std::uint64_t> got;
        for (const auto& [name, bytes] : folder_files(f)) {
            if (name != "INPUT.DAT") got[name] = fnv1a(bytes);
        }
        std::string listing;
        for (const auto& [name, h] : got) {
            char buf[80];
            std::snprintf(buf, sizeof buf, "{\"%s\", 0x%016llxull}, ", name.c_str(), (unsigned long long)h);
            listing += buf;
        }
        EXPECT_EQ(got, g.files) << g.name << ": " << listing;
    }
}

std::string intersection_deck() { return test::join(test::deck_lines(test::intersection())); }

// Every file of the folder but the deck.
std::map<std::string, std::string> datasets(const Folder& f) {
    auto files = folder_files(f);
    files.erase("INPUT.DAT");
    return files;
}

TEST(SmacStreamedDatasets, AreWhatTheRunsRecordsRenderTo) {
    for (const std::string& deck : {braking_deck(), test::random_impact(5).text}) {
        Folder f;
        f.write("INPUT.DAT", deck);
        const test::Outcome out = test::run_program(f.path());
        ASSERT_EQ(out.exit_code, 0) << out.err;
        const DeckResult read = read_deck(deck);
        ASSERT_FALSE(read.error);
        Result result;
        ASSERT_EQ(simulate(read.deck, result).exit_code, 0);
        EXPECT_EQ(datasets(f), render_outputs(read.deck, result, {" smacMO - collision simulation, deck INPUT.DAT"}));
    }
}

TEST(SmacStreamedDatasets, ALongRunFitsInAMemoryLimitItsRecordsWouldExceed) {
    // 500 s at 0.01 s: 50,001 records, some 60 MB of datasets, in 64 MB of address
    // space (the records alone would take 36 MB, their text 60 MB more).
    test::DeckCards d = test::intersection();
    d.control = {"0", "500", ".01", ".001", ".001", ".01", "0", "0"};
    Folder f;
    f.write("INPUT.DAT", test::join(test::deck_lines(d)));
    const test::Outcome out = test::run_program(f.path(), {}, -1, 64l << 20);
    ASSERT_EQ(out.exit_code, 0) << out.err;
    EXPECT_NE(f.read("Output.dat").find("Records: 50001"), std::string::npos);
    const std::string pva = f.read("V2PVA.dat");
    EXPECT_EQ(std::count(pva.begin(), pva.end(), '\n'), 5 + 50001);
    EXPECT_NE(pva.find("\r\n    500.000000"), std::string::npos);  // the last record
}

TEST(SmacStreamedDatasets, RunningOutOfMemoryEndsWithAMessageAndKeepsTheOldDatasets) {
    Folder f;
    f.write("INPUT.DAT", intersection_deck());
    ASSERT_EQ(test::run_program(f.path()).exit_code, 0);
    auto before = datasets(f);
    // A valid deck padded with 15 million blank lines, whose echo does not fit in
    // 256 MB.
    f.write("INPUT.DAT", intersection_deck() + std::string(15u << 20, '\n'));
    const test::Outcome out = test::run_program(f.path(), {}, -1, 256l << 20);
    EXPECT_EQ(out.signal, 0);
    EXPECT_EQ(out.exit_code, 1);
    EXPECT_NE(out.err.find("INPUT.DAT: not enough memory to run the deck"), std::string::npos) << out.err;
    auto after = datasets(f);
    EXPECT_NE(after["Message.dat"].find(" error: INPUT.DAT: not enough memory to run the deck\r\n"), std::string::npos);
    before.erase("Message.dat");
    after.erase("Message.dat");
    EXPECT_EQ(after, before);  // the old set, and no temporary file
}

// A failed run whose message cannot be written removes the old one, which told of an
// earlier run's normal end: no reader finds a stale success beside the old datasets.
TEST(SmacStreamedDatasets, AMessageFileThatCannotBeWrittenIsNamedOnStderrAndTheOldOneGoes) {
    Folder f;
    f.write("INPUT.DAT", intersection_deck());
    ASSERT_EQ(test::run_program(f.path()).exit_code, 0);
    auto before = datasets(f);
    ASSERT_NE(before["Message.dat"].find("normal end"), std::string::npos);
    before.erase("Message.dat");
    // No file can take a byte: neither the datasets nor the message of the failure.
    test::Outcome out = test::run_program(f.path(), {}, 0);
    EXPECT_EQ(out.exit_code, 1);
    EXPECT_NE(out.err.find("cannot write ./Message.dat: File too large; the old Message.dat was removed"),
              std::string::npos)
        << out.err;
    EXPECT_EQ(datasets(f), before);
    // The same for a deck the run refuses: its error, then the message file's.
    f.write("INPUT.DAT", intersection_deck());
    ASSERT_EQ(test::run_program(f.path()).exit_code, 0);
    f.write("INPUT.DAT", "nonsense\r\n");
    out = test::run_program(f.path(), {}, 0);
    EXPECT_EQ(out.exit_code, 2);
    EXPECT_NE(out.err.find("INPUT.DAT line 1"), std::string::npos) << out.err;
    EXPECT_NE(out.err.find("\ncannot write ./Message.dat: File too large"), std::string::npos) << out.err;
    EXPECT_FALSE(f.exists("Message.dat"));
}

// Where the old message file cannot be removed either (here a folder of that name with
// a file in it), the run says so and never that it was removed.
TEST(SmacStreamedDatasets, AnOldMessageFileThatCannotBeRemovedIsSaidToStay) {
    Folder f;
    f.write("INPUT.DAT", "nonsense\r\n");
    fs::create_directory(f.path() / "Message.dat");
    f.write("Message.dat/kept", "normal end");
    const test::Outcome out = test::run_program(f.path());
    EXPECT_EQ(out.exit_code, 2);
    EXPECT_NE(out.err.find("INPUT.DAT line 1"), std::string::npos) << out.err;
    EXPECT_NE(out.err.find("\ncannot write ./Message.dat"), std::string::npos) << out.err;
    EXPECT_NE(out.err.find("; the old Message.dat could not be removed either ("), std::string::npos) << out.err;
    EXPECT_EQ(out.err.find("was removed"), std::string::npos) << out.err;
    EXPECT_EQ(f.read("Message.dat/kept"), "normal end");
}

TEST(SmacDeckMessages, ShowTheBytesOfAFieldThatNoTextShows) {
    std::vector<std::string> lines = test::deck_lines(test::intersection());
    ASSERT_EQ(lines[3].substr(0, 4), "-360");
    lines[3].replace(0, 8, std::string("-36\0.\t\x7f\xe9", 8));
    Folder f;
    f.write("INPUT.DAT", test::join(lines));
    const test::Outcome out = test::run_program(f.path());
    EXPECT_EQ(out.exit_code, 2);
    const std::string expected = R"(INPUT.DAT line 4, card 2, columns 1-8: "-36\x00.\x09\x7F\xE9" is not a number)";
    EXPECT_EQ(out.err, expected + "\n");
    EXPECT_NE(f.read("Message.dat").find(" error: " + expected + "\r\n"), std::string::npos);
}

TEST(SmacStreamedDatasets, ATerminatedRunLeavesTheOldFilesAndNoTemporaryFile) {
    Folder f;
    f.write("INPUT.DAT", intersection_deck());
    ASSERT_EQ(test::run_program(f.path()).exit_code, 0);
    const auto before = datasets(f);
    // Some 3 s of work, stopped once its datasets are on their way.
    test::DeckCards d = test::intersection();
    d.control = {"0", "3000", ".01", ".001", ".001", ".01", "0", "0"};
    f.write("INPUT.DAT", test::join(test::deck_lines(d)));
    const pid_t pid = fork();
    if (pid == 0) {
        if (chdir(f.path().c_str()) != 0) _exit(126);
        execl(SMACMO_PATH, SMACMO_PATH, static_cast<char*>(nullptr));
        _exit(127);
    }
    bool streaming = false;
    for (int i = 0; i < 2000 && !streaming; ++i) {
        std::error_code ec;
        for (fs::directory_iterator it(f.path(), ec), end; !ec && it != end; it.increment(ec)) {
            const std::string name = it->path().filename().string();
            std::error_code size_ec;
            if (name.rfind("PosVelAcc.dat.", 0) == 0 && fs::file_size(it->path(), size_ec) > 0 && !size_ec) {
                streaming = true;
            }
        }
        if (!streaming) usleep(1000);
    }
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(streaming);
    ASSERT_TRUE(WIFSIGNALED(status)) << "exit code " << WEXITSTATUS(status);
    EXPECT_EQ(WTERMSIG(status), SIGTERM);
    EXPECT_EQ(datasets(f), before);  // Message.dat included, and no temporary file
}

}  // namespace
}  // namespace smacmo
