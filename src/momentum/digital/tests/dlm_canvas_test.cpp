/*
 * Checks that a canvas sends one drawing to two places: lines and circles to a picture recorder,
 * and labelled points to a pair of text files. A file session runs from BeginCad through Record or
 * Records to FinishCad or AbandonCad, and points given outside it are dropped. The fixture tests
 * compare the files on disk, while the plain tests compare recorded shapes and computed corner
 * points. The last test drives the redraw serialiser, which turns requests made during a redraw
 * into a later run.
 */
#include "momentum/digital/dlm_canvas.h"

#include <gtest/gtest.h>

#include <limits>

#include "core/drawing_recorder.h"
#include "core/save_result.h"
#include "support/molvane_test.h"
#include "vehicles/outline/unit_shapes.h"

namespace molvane::dlm {
namespace {

const QDateTime CadTime(QDate(2026, 12, 15), QTime(14, 5, 9));

// Both headers, then what the records should add.
QByteArray CadFileText(const QString& caseName, const QDateTime& when, const QByteArray& records) {
    // The header's own line end is followed by an empty line, so a file holds two line ends before
    // its first record.
    return CadHeaderLine(caseName, when).toUtf8() + "\r\n\r\n" + records;
}

class DlmCadFilesTest : public test::MolvaneTest {};

TEST_F(DlmCadFilesTest, HeadersZonesAndRecordOrderByteForByte) {
    DlmCanvas canvas;
    canvas.Record(CadFile::Screen, 1, 2, "before");  // no redraw running: goes nowhere
    QDateTime t = CadTime;
    canvas.BeginCad("C:/cases/crash.dlm", [&t] {
        const QDateTime now = t;
        t = t.addSecs(1);  // each file reads the clock for itself
        return now;
    });
    canvas.Record(CadFile::Screen, 5000, 3000, "V1(1)");
    canvas.Record(CadFile::Second, 210, 122, "V1(1)");
    canvas.Record(CadFile::Screen, -0.25, 1234.5, "V3(1)");
    // An infinite coordinate drops the whole record, so the screen file below holds just the two
    // finite points.
    canvas.Record(CadFile::Screen, std::numeric_limits<double>::infinity(), 0, "lost");
    canvas.Records(CadFile::Second, NotchedArrowheadPoints({100, 50}, 90, 5, 3.4, 1), "PDOFAH1");
    ASSERT_TRUE(canvas.FinishCad());
    canvas.Record(CadFile::Screen, 1, 2, "after");

    EXPECT_EQ(CadHeaderLine("C:/cases/crash.dlm", CadTime),
              "Vozedev Arizevad:  C:/cases/crash.dlm  12-15-2026  14:05:09");
    EXPECT_EQ(CadHeaderLine("", CadTime), "Vozedev Arizevad:    12-15-2026  14:05:09");
    // A positive number has a blank in the sign place, and a leading zero is dropped: -0.25 is
    // written -.25. Fields start at multiples of 14 columns, the second number at 14 and the label
    // at 28. In the second file a number 16 characters wide pushes its neighbour to column 28 and
    // the label to 56.
    EXPECT_EQ(readFile(CadFirstFileName), CadFileText("C:/cases/crash.dlm", CadTime,
                                                      " 5000          3000         V1(1)\r\n"
                                                      "-.25           1234.5       V3(1)\r\n"));
    const QByteArray second = readFile(CadSecondFileName);
    EXPECT_TRUE(second.startsWith(CadFileText("C:/cases/crash.dlm", CadTime.addSecs(1),
                                              " 210           122          V1(1)\r\n"
                                              " 100           50           PDOFAH1\r\n"
                                              " 104.69846310393             48.2898992833717           PDOFAH1\r\n"
                                              " 103.4         50           PDOFAH1\r\n")))
        << second.toStdString();
    EXPECT_TRUE(second.endsWith(" 100           50           PDOFAH1\r\n"));
    // Two line ends belong to the header; the six records are one V1(1) and five arrowhead points,
    // the last repeating the tip to close the outline.
    EXPECT_EQ(second.count("\r\n"), 2 + 6);
}

TEST_F(DlmCadFilesTest, AnAbandonedOrFailedRedrawLeavesWholeFiles) {
    writeFile(CadFirstFileName, "old screen");
    writeFile(CadSecondFileName, "old second");
    DlmCanvas canvas;
    canvas.BeginCad("x", [] { return CadTime; });
    canvas.Record(CadFile::Screen, 1, 2, "half");
    canvas.AbandonCad();
    EXPECT_TRUE(canvas.FinishCad());  // nothing open: nothing written
    EXPECT_EQ(readFile(CadFirstFileName), "old screen");
    EXPECT_EQ(readFile(CadSecondFileName), "old second");

    canvas.BeginCad("x", [] { return CadTime; });
    // The missing folder makes saving the second file fail. FinishCad reports that and still ends
    // the session, as cadOpen shows below.
    EXPECT_FALSE(canvas.FinishCad(CadFirstFileName, path("no folder/DLMd2CAD.asc")));
    EXPECT_EQ(readFile(CadSecondFileName), "old second");
    EXPECT_FALSE(canvas.cadOpen());
}

TEST(DlmCanvasTest, ArrowheadFootprintAndWhatCannotBeDrawn) {
    DrawingRecorder picture(10000, 6000);
    picture.Scale(0, 6000, 10000, 0);  // y up, picture units = twips
    DlmCanvas canvas(&picture);

    // At heading 90 the barbs lie 5 cos 20 = 4.698 along x and 5 sin 20 = 1.710 to either side,
    // with the notch 3.4 along x. Four lines join the five points.
    const ArrowheadPoints a = canvas.Arrowhead({100, 50}, 90, 5, 3.4, 1, Rgb{255, 0, 0});
    const PicturePoint expected[] = {{100, 50}, {104.698, 48.290}, {103.4, 50}, {104.698, 51.710}, {100, 50}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(a[i].x, expected[i].x, 5e-4) << i;
        EXPECT_NEAR(a[i].y, expected[i].y, 5e-4) << i;
    }
    EXPECT_EQ(picture.Of(Primitive::Shape::Line).size(), 4u);

    // Heading 0 at (1000, 1000): 300 ahead and behind, 150 to each side.
    const auto lines = FootprintLines(1000, 1000, 0, {300, 300, 150, 150});
    const auto from = [&](int i) { return PicturePoint{lines[i].x1, lines[i].y1}; };
    const auto to = [&](int i) { return PicturePoint{lines[i].x2, lines[i].y2}; };
    EXPECT_EQ(from(0), (PicturePoint{1300, 850}));  // right front (the right is -y)
    EXPECT_EQ(to(0), (PicturePoint{1300, 1150}));
    // The leg starts 300 / 1.75 = 171.43 ahead of the centre and ends at the middle of the front
    // edge.
    EXPECT_NEAR(from(1).x, 1000 + 300 / 1.75, 1e-9);  // chevron leg from the right side
    EXPECT_EQ(to(1), (PicturePoint{1300, 1000}));
    EXPECT_EQ(from(3), (PicturePoint{700, 850}));
    EXPECT_EQ(to(5), (PicturePoint{700, 1150}));

    picture.Forget();
    canvas.Footprint({1000, 1000}, 0, {300, 300, 150, 150}, Rgb{});
    canvas.Line({0, 0}, {1e39, 0}, Rgb{});  // beyond single precision
    canvas.Circle({std::numeric_limits<double>::quiet_NaN(), 0}, 45, Rgb{});
    canvas.Circle({500, 500}, 45, Rgb{});
    // Forget cleared the arrowhead, so these are the six footprint lines and the one circle with a
    // finite centre; the other two calls left nothing.
    EXPECT_EQ(picture.Of(Primitive::Shape::Line).size(), 6u);
    EXPECT_EQ(picture.Of(Primitive::Shape::Circle).size(), 1u);

    DlmCanvas blind;  // no picture: drawing is a no-op, records are still kept
    blind.SetWidth(3);
    blind.Footprint({0, 0}, 45, {1, 1, 1, 1}, Rgb{});
    EXPECT_EQ(blind.Width(), 3);
}

TEST(DlmCanvasTest, ARedrawAskedDuringARedrawRunsOnceAfterIt) {
    RedrawSerialiser serialiser;
    std::vector<QString> log;
    int asks = 3;
    // The lambda passes itself to Run, which needs a named std::function captured by reference; an
    // auto variable could not be used in its own initialiser.
    std::function<void()> redraw = [&] {
        log.push_back(QStringLiteral("begin"));
        // Events let through in the middle ask for more redraws.
        for (; asks > 0; --asks) serialiser.Run(redraw);
        EXPECT_TRUE(serialiser.running());
        log.push_back(QStringLiteral("end"));
    };
    serialiser.Run(redraw);
    // All three nested asks return without starting a redraw and merge into one. The second pass
    // finds asks at 0, requests nothing, and the chain ends.
    EXPECT_EQ(log, (std::vector<QString>{"begin", "end", "begin", "end"}));
    EXPECT_FALSE(serialiser.running());
    EXPECT_FALSE(serialiser.pending());

    // A redraw that asks for itself every time still ends.
    int runs = 0;
    std::function<void()> restless = [&] {
        ++runs;
        serialiser.Run(restless);
    };
    serialiser.Run(restless);
    // The range leaves the exact limit on repeats open: at least one repeat must happen, and the
    // chain must stop.
    EXPECT_GT(runs, 1);
    EXPECT_LT(runs, 100);
    EXPECT_FALSE(serialiser.running());
}

}  // namespace
}  // namespace molvane::dlm
