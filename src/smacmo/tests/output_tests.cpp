// The datasets of a run of the window's two-vehicle engine input, field by field as
// the window's readers take them: free-format PVA records, fixed-column wheel lines
// and the side-by-side damage table.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "deck_text.h"
#include "program_run.h"
#include "random_deck.h"
#include "smacmo/output.h"
#include "smacmo/save_file.h"

namespace smacmo {
namespace {

using test::Folder;

// Splits at each CR LF pair and drops the pair. A text that ends in CR LF yields no empty last
// element, so the counts that the tests compare are true line counts, and an empty text gives no
// lines. A bare line feed does not split and stays inside its line.
std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));  // an unterminated last line shows as a failure
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// Reads a line as blank-separated numbers, as a free-format reader does. Each word must be used up
// by strtod, so two fields that ran together, such as 1.5-2.0, fail here instead of passing as
// 1.5. The check does not end the test; the caller's check on the count does that.
std::vector<double> numbers(const std::string& line) {
    std::istringstream in(line);
    std::vector<double> v;
    std::string word;
    while (in >> word) {
        char* end = nullptr;
        v.push_back(std::strtod(word.c_str(), &end));
        EXPECT_EQ(*end, '\0') << word;
    }
    return v;
}

// The number its leading characters form, blanks skipped, as the window reads a column.
double column_value(const std::string& line, int first, int last) {
    // Columns count from 1 and both ends are included: columns 11 to 16 become substr(10, 6). A
    // line too short to reach the first column makes substr throw, while one that ends inside the
    // field gives just the characters it has.
    const std::string s = line.substr(std::size_t(first - 1), std::size_t(last - first + 1));
    return std::strtod(s.c_str(), nullptr);
}

// The program runs once for the whole suite and each test reads the same folder. Tests added here
// must leave that folder as it is, since one of them counts its entries and the others read the
// datasets in no fixed order.
class SmacOutputFiles : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        folder_ = new Folder;
        folder_->write("INPUT.DAT", test::join(test::deck_lines(test::intersection())));
        const test::Outcome out = test::run_program(folder_->path());
        // The program's own stderr is added to the failure, since the folder is removed at the end
        // of the suite.
        ASSERT_EQ(out.exit_code, 0) << out.err;
    }
    static void TearDownTestSuite() { delete folder_; }
    static std::vector<std::string> file(const char* name) { return lines_of(folder_->read(name)); }
    static Folder* folder_;
};
Folder* SmacOutputFiles::folder_ = nullptr;

TEST_F(SmacOutputFiles, EveryDatasetIsWrittenWithCrLfLines) {
    for (const char* name : {"V1PVA.dat", "V2PVA.dat", "SLAMV1.dat", "SLAMV2.dat", "Damage.dat", "Output.dat",
                             "InputEcho.dat", "PosVelAcc.dat", "Veh1.dat", "Veh2.dat", "SLAM.dat", "Message.dat"}) {
        const std::string text = folder_->read(name);
        ASSERT_FALSE(text.empty()) << name;
        EXPECT_EQ(text.substr(text.size() - 2), "\r\n") << name;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '\n') {
                ASSERT_EQ(text[i - 1], '\r') << name << " at " << i;
            }
        }
    }
    int entries = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(folder_->path())) ++entries;
    EXPECT_EQ(entries, 13);  // the deck and twelve datasets, no temporary file
    EXPECT_NE(folder_->read("Output.dat").find("First contact: t = "), std::string::npos);
    EXPECT_NE(folder_->read("Message.dat").find("normal end"), std::string::npos);
}

TEST_F(SmacOutputFiles, PvaRecordsHoldTenNumbersAtEveryOutputTime) {
    for (const char* name : {"V1PVA.dat", "V2PVA.dat"}) {
        const auto lines = file(name);
        // Five heading lines come first. The deck's run length of 1.5 s at an interval of .01 s
        // gives 150 steps plus the record at t = 0, so 151 records.
        ASSERT_EQ(lines.size(), 5u + 151u) << name;  // 0 to 1.5 s every 0.01 s
        bool contact_seen = false;
        for (std::size_t i = 5; i < lines.size(); ++i) {
            const auto v = numbers(lines[i]);
            ASSERT_EQ(v.size(), 10u) << name << " line " << i + 1;
            // The first record is at index 5, so index 5 is t = 0 and index 155 is t = 1.5 s.
            EXPECT_NEAR(v[0], double(i - 5) * 0.01, 1e-9);
            EXPECT_GE(v[9], 0.0);
            if (v[9] > 0) contact_seen = true;
            if (!contact_seen) {
                EXPECT_EQ(v[9], 0.0);
            }
        }
        EXPECT_TRUE(contact_seen) << name;
    }
    // The deck is in inches and the dataset in feet, while headings stay in degrees. The values
    // -360 / 12 = -30 and 528 / 12 = 44 are short decimals and can be compared as doubles; 352 /
    // 12 = 29.333... is cut off in print and needs a tolerance.
    const auto v1 = numbers(file("V1PVA.dat")[5]);
    EXPECT_DOUBLE_EQ(v1[1], -30.0);  // -360 in
    EXPECT_DOUBLE_EQ(v1[4], 44.0);   // 528 in/s
    const auto v2 = numbers(file("V2PVA.dat")[5]);
    EXPECT_DOUBLE_EQ(v2[3], 90.0);
    EXPECT_NEAR(v2[4], 352.0 / 12, 1e-6);
}

TEST_F(SmacOutputFiles, WheelLinesSitInTheirColumns) {
    const auto pva = file("V1PVA.dat");
    const auto slam = file("SLAMV1.dat");
    // This file has four heading lines where the PVA file has five, so wheel line i belongs to PVA
    // line i + 1. A change to either heading breaks the pairing, which the time check below would
    // show.
    ASSERT_EQ(slam.size(), 4u + 151u);
    bool sliding_seen = false;
    for (std::size_t i = 4; i < slam.size(); ++i) {
        const std::string& line = slam[i];
        const auto rec = numbers(pva[i + 1]);
        EXPECT_NEAR(column_value(line, 1, 10), rec[0], 1e-9);
        const double phase = column_value(line, 11, 16);
        EXPECT_TRUE(phase == 0 || phase == 1 || phase == 2) << line;
        // The field is the angle between the car's heading and its velocity, rebuilt from the
        // forward and side speeds of the PVA record. The tolerance covers the rounding of both
        // files.
        EXPECT_NEAR(column_value(line, 17, 26), std::atan2(rec[5], rec[4]) * 180 / M_PI, 2e-3);
        // RF, LF, RR, LR at (A, TR/2), (A, -TR/2), (-B, TR/2), (-B, -TR/2), v to the right
        const double wx[4] = {45, 45, -60, -60}, wy[4] = {30, -30, 30, -30};
        // The offsets above are the deck's own for vehicle 1: A = 45, B = 60 and half of the track
        // TR = 60. They are in inches and must change along with the default dimensions in the
        // deck builder.
        const double psi = rec[3] * M_PI / 180;
        for (int k = 1; k <= 4; ++k) {
            // Each wheel takes 22 columns. Wheel 1 has X in columns 33 to 42, its mark in 43 and Y
            // in 44 to 53; wheel 2 starts at column 55 and wheel 4 ends at column 119.
            const double x = column_value(line, 22 * k + 11, 22 * k + 20);
            const double y = column_value(line, 22 * k + 22, 22 * k + 31);
            const char mark = line[std::size_t(22 * k + 21 - 1)];
            EXPECT_TRUE(mark == ' ' || mark == '*') << line;
            sliding_seen = sliding_seen || mark == '*';
            // The wheel's offset is turned by the heading, changed to feet and added to the car's
            // position. At t = 0 vehicle 1 is at X = -30 ft with heading 0, so its right front
            // wheel is at -30 + 45 / 12 = -26.25 ft and Y = 30 / 12 = 2.5 ft.
            const double bx = wx[k - 1], by = wy[k - 1];
            EXPECT_NEAR(x, rec[1] + (bx * std::cos(psi) - by * std::sin(psi)) / 12, 2e-3) << line;
            EXPECT_NEAR(y, rec[2] + (bx * std::sin(psi) + by * std::cos(psi)) / 12, 2e-3) << line;
        }
    }
    EXPECT_TRUE(sliding_seen);  // the struck and spinning car slides
    // At t = 0 the front of vehicle 1 is still 233 in short of the side of vehicle 2, so the phase
    // has to be 0.
    EXPECT_EQ(column_value(slam[4], 11, 16), 0.0);
}

TEST_F(SmacOutputFiles, DamageRowsFollowTheSideBySideLayout) {
    const auto lines = file("Damage.dat");
    ASSERT_GT(lines.size(), 9u);
    // The seventh line holds a pair of numbers for each vehicle. The first of a pair is its number
    // of damage rows; the second is 36, the number of 10-degree directions in a full turn.
    const auto counts = numbers(lines[6]);
    ASSERT_EQ(counts.size(), 4u);
    EXPECT_EQ(counts[1], 36.0);
    EXPECT_EQ(counts[3], 36.0);
    struct Outline {
        double xf, xr, ys;
        int first;  // column of the vehicle's first field
        double count;
    };
    // The outlines repeat the last three fields of each vehicle's dimension card: front, rear and
    // half width. A vehicle's row has four fields of 12 columns, so vehicle 1 fills columns 5 to
    // 52 and vehicle 2 columns 70 to 117.
    const Outline vehicles[2] = {{90, -105, 35, 5, counts[0]}, {95, -110, 37, 70, counts[2]}};
    // Both vehicles share the rows, so the longer list sets the length of the file after nine
    // heading lines. The loop below reads each vehicle just down to its own count.
    EXPECT_EQ(lines.size(), std::size_t(9 + std::max(counts[0], counts[2])));
    for (const Outline& o : vehicles) {
        ASSERT_GT(o.count, 0.0);
        // The comparison with the previous angle is strict, so this start value rules out -180
        // itself: the direction straight back must appear as 180. It also rules out the same angle
        // twice.
        double previous = -180;
        for (int i = 0; i < int(o.count); ++i) {
            const std::string& line = lines[std::size_t(9 + i)];
            const double crush = column_value(line, o.first, o.first + 11);
            const double angle = column_value(line, o.first + 12, o.first + 23);
            const double x = column_value(line, o.first + 24, o.first + 35);
            const double y = column_value(line, o.first + 36, o.first + 47);
            EXPECT_GT(crush, 0.0);
            EXPECT_GT(angle, previous) << line;  // angle order within (-180, 180]
            EXPECT_LE(angle, 180.0);
            // The remainder is taken to the nearest multiple, so it is 0 for whole tens of either
            // sign.
            EXPECT_NEAR(std::remainder(angle, 10.0), 0.0, 1e-9);
            previous = angle;
            EXPECT_LT(x, o.xf);
            EXPECT_GT(x, o.xr);
            EXPECT_LT(std::fabs(y), o.ys + 1e-9);
            // Crush is measured along the ray towards the car's centre, so the damaged point lies
            // at the undamaged radius less the crush. With a radius of 90 in and a crush of 10 in,
            // the point must be 80 in from the centre.
            const double r0 = outline_radius(o.xf, o.xr, o.ys, angle * M_PI / 180);
            EXPECT_NEAR(std::hypot(x, y), r0 - crush, 2e-3) << line;
        }
    }
}

TEST(SmacOutputRuns, OneVehicleWritesNoVehicleTwoFilesAndRunsAreByteIdentical) {
    test::DeckCards d = test::intersection();
    // With one vehicle the deck builder leaves out cards 3, 5, 7, 9 and 11 for the second car and
    // cards 13 and 14 for the collision. The data of vehicle 2 set by the case is simply not
    // written.
    d.vehicles = 1;
    Folder a, b;
    a.write("INPUT.DAT", test::join(test::deck_lines(d)));
    b.write("input.dat", test::join(test::deck_lines(d)));  // found whatever its letter case
    ASSERT_EQ(test::run_program(a.path()).exit_code, 0);
    ASSERT_EQ(test::run_program(b.path()).exit_code, 0);
    // The damage table belongs to the collision, so it is absent here along with the files of
    // vehicle 2.
    for (const char* name : {"V2PVA.dat", "SLAMV2.dat", "Veh2.dat", "Damage.dat"}) EXPECT_FALSE(a.exists(name));
    // The message file names the deck as found, so only it may differ.
    EXPECT_NE(b.read("Message.dat").find("deck input.dat"), std::string::npos);
    for (const char* name :
         {"V1PVA.dat", "SLAMV1.dat", "Veh1.dat", "Output.dat", "InputEcho.dat", "PosVelAcc.dat", "SLAM.dat"}) {
        ASSERT_TRUE(a.exists(name)) << name;
        EXPECT_EQ(a.read(name), b.read(name)) << name;
    }
}

// Output.dat gives each contact of a run of several with its own delta-V and PDOF,
// under the figures from first contact to the end of the last.
TEST(SmacOutputRuns, EachContactIsListedWithItsDeltaVAndPdof) {
    Folder f;
    // The engine tests run this same generated impact and require exactly two contacts from it. A
    // change to the generator that alters this case breaks both tests.
    f.write("INPUT.DAT", test::random_impact(6, test::impact_kind(6)).text);
    ASSERT_EQ(test::run_program(f.path()).exit_code, 0);
    const std::string out = f.read("Output.dat");
    for (const char* text :
         {"From first contact to the end of the last (2 contacts): Delta-V ", "Contact 1, t = ", "Contact 2, t = "}) {
        std::size_t count = 0;
        for (std::size_t at = out.find(text); at != std::string::npos; at = out.find(text, at + 1)) ++count;
        EXPECT_EQ(count, 2u) << text;  // once for each vehicle
    }
    // The search stops at the first match, so the line examined is from the first of the two
    // vehicle listings. It runs up to, and without, its CR LF.
    const std::size_t second = out.find("Contact 2, t = ");
    const std::string line = out.substr(second, out.find("\r\n", second) - second);
    EXPECT_NE(line.find(" s: Delta-V "), std::string::npos) << line;
    EXPECT_NE(line.find(" mph, PDOF "), std::string::npos) << line;
}

TEST(SmacOutputRuns, FolderAndInputOptionsPlaceTheOutputsBesideTheDeck) {
    Folder f;
    std::filesystem::create_directories(f.path() / "case");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the program starts. Binary mode keeps the CR LF pairs as they are.
    std::ofstream(f.path() / "case" / "crash.dat", std::ios::binary)
        << test::join(test::deck_lines(test::intersection()));
    // The deck exists only inside the subfolder, so the run succeeds only if the input name is
    // looked up there and not in the working folder.
    ASSERT_EQ(test::run_program(f.path(), {"--folder", "case", "--input", "crash.dat"}).exit_code, 0);
    EXPECT_TRUE(std::filesystem::exists(f.path() / "case" / "V2PVA.dat"));
    EXPECT_FALSE(f.exists("V1PVA.dat"));
}

TEST(SmacOutputRuns, NonFiniteStateExitsThreeWithoutDatasets) {
    test::DeckCards d;
    d.vehicles = 1;
    d.vehicle[0].init = {"0", "0", "0", "0", "528", "0"};
    // The field has a decimal point, so the fit rule leaves it alone, and it is read as 1.0e-320.
    // This is finite and not zero, but a yaw moment divided by it overflows; the steered front
    // wheels below supply that moment.
    d.vehicle[0].dim[3] = "1.0-320";
    d.vehicle[0].steer = {{"0", "10", "10", "0", "0"}};
    Folder f;
    f.write("INPUT.DAT", test::join(test::deck_lines(d)));
    const test::Outcome out = test::run_program(f.path());
    EXPECT_EQ(out.exit_code, 3);
    EXPECT_NE(out.err.find("non-finite state"), std::string::npos);
    EXPECT_NE(f.read("Message.dat").find("non-finite state"), std::string::npos);
    EXPECT_FALSE(f.exists("V1PVA.dat"));
    EXPECT_FALSE(f.exists("SLAMV1.dat"));
}

// The names of the files in a folder and their bytes.
std::map<std::string, std::string> folder_files(const Folder& f) {
    // A directory is listed in no set order. The map sorts by name, so comparing two of these maps
    // compares the sets of names and every byte, whatever the order of listing.
    std::map<std::string, std::string> files;
    for (const auto& e : std::filesystem::directory_iterator(f.path())) {
        const std::string name = e.path().filename().string();
        files[name] = f.read(name);
    }
    return files;
}

TEST(SmacOutputRuns, AValueNoFieldCanHoldStopsTheRunWithoutDatasets) {
    // A speed of 1e308 in/s is finite, but the momentum and energy it gives are not.
    struct Case {
        // Counted from 0 as an index into the deck's vehicles, while the message counts vehicles
        // from 1.
        int vehicle;
        const char* expected;
    };
    for (const Case& c : {Case{0, "t = 0 s, vehicle 1"}, Case{1, "t = 0 s, vehicle 2"}}) {
        test::DeckCards d = test::intersection();
        // The largest double is about 1.8e308, so the speed can be read, but multiplied by a mass
        // of 7.76 it overflows. The run must therefore stop at t = 0.
        d.vehicle[std::size_t(c.vehicle)].init[4] = "1.0E308";
        Folder a, b;
        a.write("INPUT.DAT", test::join(test::deck_lines(d)));
        b.write("INPUT.DAT", test::join(test::deck_lines(d)));
        const test::Outcome first = test::run_program(a.path());
        const test::Outcome second = test::run_program(b.path());
        EXPECT_EQ(first.exit_code, 3) << c.expected;
        EXPECT_NE(first.err.find("non-finite state at " + std::string(c.expected)), std::string::npos) << first.err;
        // The two runs use separate folders, so equal messages also mean that the text does not
        // carry the folder's path.
        EXPECT_EQ(first.err, second.err);
        const auto files = folder_files(a);
        // The deck and the message, no dataset; the same bytes on a second run.
        ASSERT_EQ(files.size(), 2u) << c.expected;
        EXPECT_NE(files.at("Message.dat").find(c.expected), std::string::npos);
        EXPECT_EQ(files, folder_files(b));
    }
}

// A state no double holds names the deck value behind it: its line, card and columns,
// its name and value, on stderr and in "Message.dat" alike.
TEST(SmacOutputRuns, ANonFiniteStateNamesTheFieldBehindIt) {
    struct Case {
        const char* name;
        std::function<void(test::DeckCards&)> change;
        const char* expected;
    };
    const Case cases[] = {
        {"speed", [](auto& d) { d.vehicle[0].init[4] = "1.0E308"; },
         "INPUT.DAT line 4, card 2, columns 33-40: non-finite state at t = 0 s, vehicle 1 (momentum X), from U = "
         "1e+308"},
        {"yaw rate of vehicle 2", [](auto& d) { d.vehicle[1].init[3] = "1.0E308"; },
         "INPUT.DAT line 5, card 3, columns 25-32: non-finite state at t = 0 s, vehicle 2 (angular momentum), from "
         "PSIDOT = 1e+308"},
        {"mass", [](auto& d) { d.vehicle[0].dim[4] = "1.0E-300"; },
         "INPUT.DAT line 6, card 4, columns 33-40: non-finite state at t = 0.45 s, vehicle 1 (delta-V), from FMASS = "
         "1e-300"},
        {"inertia", [](auto& d) { d.vehicle[0].dim[3] = "1.0-320"; },
         "INPUT.DAT line 6, card 4, columns 25-32: non-finite state at t = 0.443 s, vehicle 1 (heading), from FIZ = "
         "9.99989e-321"},
    };
    // The first two cases fail at once, the last two only after the cars meet, as nothing pushes
    // on them before. The gap of 360 - 90 - 37 = 233 in closes at 528 in/s in 0.441 s. The inertia
    // prints as 9.99989e-321 because doubles that small are whole multiples of about 4.94e-324,
    // and this is the nearest one to 1.0e-320.
    for (const Case& c : cases) {
        test::DeckCards d = test::intersection();
        c.change(d);
        Folder f;
        f.write("INPUT.DAT", test::join(test::deck_lines(d)));
        const test::Outcome out = test::run_program(f.path());
        EXPECT_EQ(out.exit_code, 3) << c.name;
        // The whole of stderr is compared, so an extra line or a changed word fails. The message
        // file carries the same text behind its own prefix and ends it with CR LF.
        EXPECT_EQ(out.err, std::string(c.expected) + "\n") << c.name;
        EXPECT_NE(f.read("Message.dat").find(std::string(" error: ") + c.expected + "\r\n"), std::string::npos)
            << c.name;
    }
}

// A field filled to its last column reaches the run whole: the masses of 3500 and
// 4000 lb are 9.057971 and 10.35196 lb s^2/in (not 9.05 and 10.35), and a whole part
// too long for the columns, written with a bare power, keeps its size; the echo of the
// values as used says so.
TEST(SmacOutputRuns, EveryDigitOfAFullFieldReachesTheRunAndItsEcho) {
    test::DeckCards d = test::intersection();
    // All eight columns are used and the field has a point, so the fit rule neither pads nor cuts
    // it. The weight divided by 386.4 in/s^2 gives the mass: 3500 / 386.4 = 9.057971.
    d.vehicle[0].dim[4] = "9.057971";
    d.vehicle[1].dim[4] = "10.35196";
    // The last two fields are -.1145 times ten to the sixth, that is -114500, with the exponent
    // written without its letter to stay within eight columns.
    d.vehicle[1].cornering = {"-8594.36", "-8594.36", "-.1145+6", "-.1145+6"};
    Folder f;
    f.write("INPUT.DAT", test::join(test::deck_lines(d)));
    const test::Outcome out = test::run_program(f.path());
    ASSERT_EQ(out.exit_code, 0) << out.err;
    std::vector<std::string> used;
    // A line is kept when it starts with one of the two names. The echo gives all of vehicle 1
    // before vehicle 2, so the order is mass 1, stiffness 1, mass 2, stiffness 2.
    for (const std::string& line : lines_of(f.read("InputEcho.dat")))
        if (line.rfind("   FMASS", 0) == 0 || line.rfind("   CSTF RR", 0) == 0) used.push_back(line);
    ASSERT_EQ(used.size(), 4u);
    // The name takes up the first 13 columns. The comparison is exact, so the echo must print
    // enough digits to give back the same double.
    EXPECT_EQ(numbers(used[0].substr(13)), std::vector<double>{9.057971});
    EXPECT_EQ(numbers(used[2].substr(13)), std::vector<double>{10.35196});
    EXPECT_EQ(numbers(used[3].substr(13)), std::vector<double>{-114500});
}

TEST(SmacOutputRuns, HugeFiniteValuesAreWrittenAsNumbers) {
    test::DeckCards d = test::intersection();
    // Only the position is huge. The speed and mass stay ordinary, so momentum and energy remain
    // finite and the run ends normally, unlike the case with the huge speed.
    d.vehicle[0].init[0] = "1.0E300";
    Folder a, b;
    a.write("INPUT.DAT", test::join(test::deck_lines(d)));
    b.write("INPUT.DAT", test::join(test::deck_lines(d)));
    ASSERT_EQ(test::run_program(a.path()).exit_code, 0);
    ASSERT_EQ(test::run_program(b.path()).exit_code, 0);
    const auto files = folder_files(a);
    EXPECT_EQ(files, folder_files(b));
    for (const auto& [name, text] : files) {
        for (const char ch : text) {
            EXPECT_TRUE((ch >= ' ' && ch <= '~') || ch == '\r' || ch == '\n') << name << " holds byte " << int(ch);
        }
        // The search covers whole texts, the deck and the message file among them, so no
        // lower-case word holding these three letters may appear in a heading or message either.
        EXPECT_EQ(text.find("inf"), std::string::npos) << name;
        EXPECT_EQ(text.find("nan"), std::string::npos) << name;
    }
    const auto record = numbers(lines_of(files.at("V1PVA.dat"))[5]);
    ASSERT_EQ(record.size(), 10u);
    // The expected value is 1e300 / 12 = 8.333e298 ft, and the tolerance is one part in a million
    // of that, since an absolute one would mean nothing at this size.
    EXPECT_NEAR(record[1], 1e300 / 12, 1e-6 * 1e300 / 12);
    EXPECT_NE(files.at("Output.dat").find("X 8.333333e+298 ft"), std::string::npos);
}

TEST(SmacOutputFormat, FixedColumnsNeverOverflow) {
    struct Case {
        double value;
        int width, decimals;
        const char* text;
    };
    // In each case the first column stays blank, which keeps neighbouring fields apart. 123456.789
    // would fill all 10 columns, so it drops to two decimals, and 1234567.5 to one. When even the
    // whole part is too long, the exponent form takes over with as many digits as fit. A value
    // that rounds to zero loses its minus sign.
    const Case cases[] = {{1.5, 10, 3, "     1.500"},        {-0.0001, 10, 3, "     0.000"},
                          {123456.789, 10, 3, " 123456.79"}, {1234567.5, 10, 3, " 1234567.5"},
                          {-1.5e12, 10, 3, " -1.50e+12"},    {42.0, 6, 0, "    42"},
                          {1e300, 14, 6, " 1.000000e+300"},  {-1.7976931348623157e308, 10, 3, " -1.8e+308"}};
    for (const auto& c : cases) EXPECT_EQ(fit_number(c.value, c.width, c.decimals), c.text) << c.value;
}

}  // namespace
}  // namespace smacmo

namespace smacmo {
namespace {

TEST(SmacSaveFile, ReplacesKeepingPermissionsAndLinksAndRefusesNonFiles) {
    test::Folder f;
    const auto file = f.path() / "Output.dat";
    f.write("Output.dat", "old");
    // The mode is set by hand so that it can be told from one given to a newly made file. The save
    // must carry it over to the new contents.
    std::filesystem::permissions(file, std::filesystem::perms(0640));
    ASSERT_EQ(save_file(file, "new"), "");
    EXPECT_EQ(f.read("Output.dat"), "new");
    EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::all, std::filesystem::perms(0640));

    // The target is relative and is resolved from the link's own folder. The save has to change
    // the file behind the link and leave the link as a link.
    std::filesystem::create_symlink("Output.dat", f.path() / "link.dat");
    ASSERT_EQ(save_file(f.path() / "link.dat", "through the link"), "");
    EXPECT_TRUE(std::filesystem::is_symlink(f.path() / "link.dat"));
    EXPECT_EQ(f.read("Output.dat"), "through the link");

    std::filesystem::create_directory(f.path() / "V1PVA.dat");
    EXPECT_NE(save_file(f.path() / "V1PVA.dat", "x").find("not a regular file"), std::string::npos);
    int entries = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(f.path())) ++entries;
    // The three are the dataset, the link to it and the directory that was refused.
    EXPECT_EQ(entries, 3);  // no temporary file left behind
}

TEST(SmacSaveFile, ASetFailingAtItsFourthFileLeavesTheOldSetAndNoTemporaryFile) {
    test::Folder f;
    const char* names[] = {"A.dat", "B.dat", "C.dat", "D.dat", "E.dat"};
    for (const char* name : names) f.write(name, std::string("old ") + name);
    // The fourth is a link into a folder that does not exist: its temporary file
    // cannot be made, after the first three were written.
    std::filesystem::remove(f.path() / "D.dat");
    std::filesystem::create_symlink("missing/D.dat", f.path() / "D.dat");
    // Taken after the link is in place, so the comparison below also covers the link's entry.
    const auto before = folder_files(f);
    std::vector<std::pair<std::filesystem::path, std::string>> set;
    for (const char* name : names) set.emplace_back(f.path() / name, std::string("new ") + name);
    // The set is saved in order, so the failure comes at D after A, B and C were prepared. Those
    // three must still hold their old text: the set is replaced as a whole or not at all.
    const std::string failure = save_files(set);
    EXPECT_NE(failure.find("cannot write"), std::string::npos);
    EXPECT_NE(failure.find("D.dat"), std::string::npos);
    EXPECT_EQ(folder_files(f), before);  // every old file, and nothing else

    std::filesystem::remove(f.path() / "D.dat");
    f.write("D.dat", "old D.dat");
    // The same set now succeeds, which shows that the failed attempt left nothing behind that
    // blocks a later one.
    ASSERT_EQ(save_files(set), "");
    for (const char* name : names) EXPECT_EQ(f.read(name), std::string("new ") + name);
    EXPECT_EQ(folder_files(f).size(), 5u);
}

TEST(SmacSaveFile, TheFileSizeLimitFailsTheRunAndKeepsTheOldDatasets) {
    test::Folder f;
    f.write("INPUT.DAT", test::join(test::deck_lines(test::intersection())));
    ASSERT_EQ(test::run_program(f.path()).exit_code, 0);
    const auto before = folder_files(f);
    // A run whose larger datasets outgrow 16 KB part way through.
    test::DeckCards shorter = test::intersection();
    // A run of 1 s gives 101 records where the first gave 151, so a time-history dataset replaced
    // by mistake would differ from the old one.
    shorter.control[1] = "1";
    f.write("INPUT.DAT", test::join(test::deck_lines(shorter)));
    // The folder expected afterwards is the old one with just the new deck in it.
    auto expected = before;
    expected["INPUT.DAT"] = f.read("INPUT.DAT");
    const test::Outcome out = test::run_program(f.path(), {}, 16 * 1024);
    EXPECT_EQ(out.exit_code, 1);
    // This is the system's text for EFBIG, so the failed write has to be reported by the program
    // and must not end it by a signal.
    EXPECT_NE(out.err.find("File too large"), std::string::npos) << out.err;
    // The message file says why; every dataset is the old one, and no temporary file is left.
    auto after = folder_files(f);
    // The last character of stderr, its line feed, is cut off before CR LF is added.
    EXPECT_EQ(after["Message.dat"], " smacMO - collision simulation, deck INPUT.DAT\r\n error: " +
                                        out.err.substr(0, out.err.size() - 1) + "\r\n");
    // The message file is the one output that a failed run rewrites, so it is taken out of both
    // sides before the rest is compared.
    after.erase("Message.dat");
    expected.erase("Message.dat");
    EXPECT_EQ(after, expected);
}

TEST(SmacSaveFile, AnUnwritableDatasetIsAnIoFailure) {
    test::Folder f;
    f.write("INPUT.DAT", test::join(test::deck_lines(test::intersection())));
    // A directory with a dataset's name cannot be replaced by a file. Such a failure ends with
    // exit code 1, apart from the 3 given for a non-finite state.
    std::filesystem::create_directory(f.path() / "V1PVA.dat");
    const test::Outcome out = test::run_program(f.path());
    EXPECT_EQ(out.exit_code, 1);
    EXPECT_NE(out.err.find("cannot write"), std::string::npos);
}

}  // namespace
}  // namespace smacmo
