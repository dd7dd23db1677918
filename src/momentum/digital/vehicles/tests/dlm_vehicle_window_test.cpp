// The crush-file vehicles inside the digital momentum window: a case naming two crush
// vehicle files draws both vehicles into the picture and the CAD files, and a tick in
// "Centroid" centres vehicle 2 through a redraw queued after the short-cut.

#include <gtest/gtest.h>

#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

#include "core/current_settings.h"
#include "core/settings.h"
#include "forms/value_label.h"
#include "momentum/digital/dlm_file.h"
#include "momentum/digital/dlm_window.h"
#include "support/molvane_test.h"
#include "support/open_window.h"
#include "vehicles/outline/crush_vehicle_file.h"

namespace molvane::dlm {
namespace {

// Fixture for crush vehicles in the momentum window. saveCar and openCase write the input files
// under the test's own path, the window draws from them, and names and recordOf read the CAD files
// back as text, so most checks rest on what a redraw wrote out.
class VehicleWindowTest : public test::MolvaneTest {
protected:
    void SetUp() override {
        MolvaneTest::SetUp();
        currentSettings() = Settings::imperialDefaults();
    }
    // Cars share one geometry and differ only in surface, weight and force direction: 10 for the
    // front, 80 for any other surface. A check on lengths therefore holds for either vehicle.
    void saveCar(const QString& name, int surface, double weight) {
        CrushVehicleFile f;
        CrushVehicleData& v = f.vehicle;
        v.surface = surface;
        v.weight = weight;
        v.pdof = surface == SurfaceFront ? 10 : 80;
        v.wheelbase = 104;
        v.cgToFrontAxle = 36;
        v.cgToFront = 76;
        v.vehicleLength = 180;
        v.vehicleWidth = 70;
        v.damageWidth = 50;
        v.frontTrack = v.rearTrack = 60;
        v.tireRadiusFront = v.tireRadiusRear = 12;
        v.tireWidthFront = v.tireWidthRear = 8;
        // Depths are counted from 1, so stations 1 to 4 get 6, 8, 10 and 12 and element 0 keeps
        // its default.
        for (int i = 1; i <= 4; ++i) v.crush.depths[size_t(i)] = 4 + 2 * i;
        // ASSERT_TRUE needs a function returning void and leaves only this helper, so after a
        // failed save the test itself still runs on. openCase returns a window and has to use
        // EXPECT_TRUE instead.
        ASSERT_TRUE(SaveCrushVehicleFile(path(name), f).ok);
    }
    std::unique_ptr<frmDigitalMomentum> openCase(const QString& crs1, const QString& crs2) {
        DlmFile f;
        f.boxes = DefaultBoxTexts();
        // Order matters: the crush files of vehicles 1 and 2 are the fourth and fifth entries.
        // They are bare names, although saveCar writes the files under path().
        f.files = {QString(), QStringLiteral("None"), QStringLiteral("None"), crs1, crs2};
        EXPECT_TRUE(SaveDlmFile(path(QStringLiteral("cars.dlm")), f).ok);
        auto w = test::OpenWindow<frmDigitalMomentum>(1280, 900);
        QApplication::processEvents();
        w->OpenDlmFile(path(QStringLiteral("cars.dlm")));
        QApplication::processEvents();
        return w;
    }
    QStringList names(const char* file) const {
        QStringList out;
        const QList<QByteArray> lines = readFile(QString::fromLatin1(file)).split('\n');
        // Records start at the third line. Only lines of exactly three fields count, which also
        // drops the empty piece after a final line break; the names keep file order, so their
        // indexes can be compared.
        for (qsizetype i = 2; i < lines.size(); ++i) {
            const QList<QByteArray> parts = lines[i].simplified().split(' ');
            if (parts.size() == 3) out << QString::fromLatin1(parts[2]);
        }
        return out;
    }
    // Gives the x and y of the first record with this name. A missing name fails the test and
    // yields (0, 0), so two missing records cannot pass as equal points.
    QPointF recordOf(const char* file, const QString& name) const {
        const QList<QByteArray> lines = readFile(QString::fromLatin1(file)).split('\n');
        for (const QByteArray& line : lines) {
            const QList<QByteArray> parts = line.simplified().split(' ');
            if (parts.size() == 3 && QString::fromLatin1(parts[2]) == name)
                return {parts[0].toDouble(), parts[1].toDouble()};
        }
        ADD_FAILURE() << "no record " << name.toStdString();
        return {};
    }
};

TEST_F(VehicleWindowTest, CaseWithTwoCrushFilesDrawsBothVehiclesIntoTheCadFiles) {
    saveCar(QStringLiteral("one.crs"), SurfaceFront, 3100);
    saveCar(QStringLiteral("two.crs"), SurfaceRight, 2900);
    auto w = openCase(QStringLiteral("one.crs"), QStringLiteral("two.crs"));
    ASSERT_FALSE(w->D.CrsFile[1].isEmpty());
    ASSERT_FALSE(w->D.CrsFile[2].isEmpty());
    EXPECT_EQ(w->D.FrontToCg[2], 76);
    // The length of 180 less the 76 from centre of gravity to front leaves 104.
    EXPECT_EQ(w->D.CgToRear[2], 104);
    EXPECT_EQ(w->D.VehicleWeight[2], 2900);
    w->RedrawMomentumDiagram();
    const QStringList screen = names("DLMs2CAD.asc");
    for (const char* name : {"VL-ME-F1", "VL-ME-F2", "VME1C4", "VME2C4", "VME1D3", "COD1", "COD2", "PDOFAH2"})
        EXPECT_TRUE(screen.contains(QLatin1String(name))) << name;
    const QStringList second = names("DLMd2CAD.asc");
    for (const char* name : {"fAxle1", "rAxle2", "Itire161", "PDOF2", "PDOFAH1"})
        EXPECT_TRUE(second.contains(QLatin1String(name))) << name;
    // Vehicle 1's body comes before vehicle 2's.
    EXPECT_LT(screen.indexOf(QStringLiteral("VL-ME-F1")), screen.indexOf(QStringLiteral("VL-ME-F2")));
}

TEST_F(VehicleWindowTest, MissingOrShortCrushFileLeavesTheVehicleUndrawn) {
    saveCar(QStringLiteral("one.crs"), SurfaceFront, 3100);
    // Three lines end long before a full vehicle record, and gone.crs is never written, so each
    // vehicle meets a different kind of failure.
    writeFile(QStringLiteral("short.crs"), QByteArray("2000\r\n300\r\n120\r\n"));
    auto w = openCase(QStringLiteral("short.crs"), QStringLiteral("gone.crs"));
    EXPECT_TRUE(w->D.CrsFile[1].isEmpty());
    EXPECT_TRUE(w->D.CrsFile[2].isEmpty());
    w->RedrawMomentumDiagram();
    // This loop also passes on an empty list; the check of the file's opening text after it shows
    // that the redraw did write the file.
    for (const QString& name : names("DLMs2CAD.asc"))
        EXPECT_FALSE(name.startsWith(QLatin1String("VL-ME"))) << name.toStdString();
    EXPECT_TRUE(readFile(QStringLiteral("DLMs2CAD.asc")).startsWith("Vozedev Arizevad:  "));
}

TEST_F(VehicleWindowTest, CentroidTickCentresVehicleTwoThroughAQueuedRedraw) {
    saveCar(QStringLiteral("one.crs"), SurfaceFront, 3100);
    saveCar(QStringLiteral("two.crs"), SurfaceRight, 2900);
    auto w = openCase(QStringLiteral("one.crs"), QStringLiteral("two.crs"));
    w->RedrawMomentumDiagram();
    // Position and count are taken before the tick, since the redraw changes both.
    const double c2y = w->D.C2PointY;
    const int redraws = w->RedrawCount;
    w->Check6->setChecked(true);
    w->RedrawMomentumDiagram();
    EXPECT_FALSE(w->Check6->isChecked());
    EXPECT_EQ(w->RedrawCount, redraws + 1);  // the short-cut, then one full redraw
    EXPECT_NE(w->D.C2PointY, c2y);
    EXPECT_EQ(w->Check1(1)->toolTip(), "Centers Centroids on Screen");
    // Once centred, the two records must fall on the same point.
    const QPointF one = recordOf("DLMs2CAD.asc", QStringLiteral("COD1"));
    const QPointF two = recordOf("DLMs2CAD.asc", QStringLiteral("COD2"));
    EXPECT_NEAR(one.x(), two.x(), 1e-6);
    EXPECT_NEAR(one.y(), two.y(), 1e-6);
}

TEST_F(VehicleWindowTest, CrushFileWeightShowsInItsBoxInTheDisplayUnit) {
    saveCar(QStringLiteral("one.crs"), SurfaceFront, 3100);
    saveCar(QStringLiteral("two.crs"), SurfaceRight, 2900);
    saveCar(QStringLiteral("heavy.crs"), SurfaceFront, 4000);
    auto w = openCase(QStringLiteral("one.crs"), QStringLiteral("two.crs"));
    w->Option1(int(DisplayUnit::Kph))->click();  // weights in kg
    // The captions follow from 0.4536 kg to the pound: 3100 lb gives 1406.16, and later 4000 lb
    // gives 1814.4 and 2900 lb gives 1315.44.
    EXPECT_EQ(w->Label(17)->caption(), "1406.1600");
    // With "Centroid" ticked the redraw only draws the vehicles again; the box still
    // takes the new file's weight, and entering it gives back the weight in use.
    w->Check6->setChecked(true);
    // The answer has to be waiting before the click that asks for a file.
    chooser->answers = {path(QStringLiteral("heavy.crs"))};
    w->Label4(3)->click();
    ASSERT_DOUBLE_EQ(w->D.VehicleWeight[1], 4000);
    EXPECT_EQ(w->Label(17)->caption(), "1814.4000");
    EXPECT_EQ(w->Label(18)->caption(), "1315.4400");
    // Entering the box turns 1814.4000 kg back into pounds. Four decimals can shift the weight by
    // about 0.0001 lb, well within the tolerance.
    w->Label5_Click(17);
    EXPECT_NEAR(w->D.VehicleWeight[1], 4000, 1e-3);
}

}  // namespace
}  // namespace molvane::dlm
