#pragma once
// The trajectory graph of the airborne and vault/slide windows and their table output
// files. The vault is drawn on one scale for both axes, fitted so the whole path (and
// for the vault/slide window the throw to rest) fills the picture; the path is drawn
// progressively, one step per twip of plotting width, in frames of the window's
// AnimationRunner: a frame draws a run of steps (DrawTrajectorySteps), so the drawing
// never waits on the event loop step by step. The vault/slide graph adds the slide,
// a circle at the highest point and an arrow at the point of rest.
// Pure: everything draws on a Surface (a PictureBox, or a DrawingRecorder in tests).

#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <vector>

#include "core/graph_scheme.h"
#include "core/iteration_table.h"

namespace molvane {

class TableOutputFiles;

class Surface;

struct Settings;
struct Rgb;
}  // namespace molvane

namespace molvane::vault {

// What one trajectory drawing needs: the path (speed, angle, landing point) and the
// width the graph must hold (the landing X, the throw X, or a wider high value of an
// uncertainty run).
struct TrajectoryCase {
    double speed = 0;     // ft/s
    double angle = 0;     // degrees
    double landingX = 0;  // ft, horizontal distance to the landing point
    double landingY = 0;  // ft, negative below take-off
    double extentX = 0;   // ft, the width the graph must hold (at least landingX)
    double g = 32.2;
};

// The path and its place on a picture W x H twips.
struct TrajectoryPlot {
    TrajectoryCase c;
    double flightTime = 0;    // take-off to landing (0 when it cannot be formed)
    double maxHeight = 0;     // above take-off (0 for an angle at or below 0)
    double apexDistance = 0;  // horizontal, take-off to the highest point
    double W = 0, H = 0;      // plotting area
    double scale = 0;         // twips per ft, both axes; 0: nothing can be drawn
    double base = 0;          // picture y of the take-off height
    int steps = 0;            // path steps (one per twip of width, both ends included)
    bool drawable() const { return scale > 0; }
    // The picture point of the path at time t.
    double xAt(double t) const;
    double yAt(double t) const;
    // The height (ft above take-off) at time t.
    double heightAt(double t) const;
    double timeOfStep(int k) const;
};

// Fits the case on a picture of width x height twips (the plotting area is 0.997 of it).
// A plot whose scale cannot be formed has scale 0 and draws nothing.
TrajectoryPlot PlanTrajectory(const TrajectoryCase& c, double width, double height);

// The ticks and the frame (GraphPalette 1).
void DrawTrajectoryFrame(Surface& pic, const TrajectoryPlot& p, const GraphColours& palette);
// Path steps from..to-1 in `colour`; step 0 and the last step set a point. Returns the
// next step to draw (`to`, held to the path's steps).
int DrawTrajectorySteps(Surface& pic, const TrajectoryPlot& p, int from, int to, Rgb colour);
// The third point of the airborne graph: a light grey circle of 60 twips.
void DrawThirdPoint(Surface& pic, const TrajectoryPlot& p, double x3, double y3, Rgb colour);
// The slide of the vault/slide graph, after the whole path: a line from the landing
// point on to the throw X at the landing height, a circle at the highest point and an
// arrow pointing down at the point of rest.
void DrawSlideAndRest(Surface& pic, const TrajectoryPlot& p, double throwX, Rgb colour);

// The steps a frame of the progressive drawing draws, so the path takes about
// `seconds` of frames `frameMs` apart (at least one step).
int StepsPerFrame(const TrajectoryPlot& p, double seconds = 1.0, int frameMs = 16);

// ---- Table output files ------------------------------------------------------------

// The airborne path sampled every key frame from take-off to landing, then the landing.
std::vector<MotionRecord> AirborneTrack(const TrajectoryPlot& p);
// The vault as AirborneTrack but from `startTime`, its landing row at the landing
// height; then the slide from `slideSpeed` on friction f every key frame and the rest
// row at the throw X. Without a slide time (f of 0) no slide or rest rows.
std::vector<MotionRecord> VaultSlideTrack(const TrajectoryPlot& p, double startTime, double slideSpeed, double f,
                                          double throwX);
// The three files ("VaultO.out", "VaultC.csv", "VaultS.asc" with outputName "Vault"),
// every value in ft and seconds whatever the units shown.
TableOutputFiles TrajectoryOutputFiles(const QString& outputName, const QString& title,
                                       const std::vector<MotionRecord>& rows, const Settings& s, const QDateTime& when);

}  // namespace molvane::vault
