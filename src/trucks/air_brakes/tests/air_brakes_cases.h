#pragma once
// The cases the stopping-simulation tests share: the shipped charts and a two-axle
// stop whose figures were worked out by hand.
#include "support/checkout_paths.h"
#include "trucks/air_brakes/air_brakes_simulation.h"
#include "trucks/pushrod/pushrod_charts.h"

namespace molvane::abk::test {

inline const PushrodChartSet& Charts() {
    static const PushrodChartSet set = LoadPushrodCharts(molvane::test::PushrodDataFolder(), QString());
    return set;
}
inline const pushrod::ChartTable& OldChart() { return Charts().oldChart; }

// Two axles of "30" brakes: cold stroke 1.5 in, slack 6, lining 0.35, drum 8.25,
// rolling radius 20, 10000 lb a wheel; surface 0.7 both sides, level, C/TTD 100, air
// 100 psi, Psi(E) 100, 300 degF, 0.01 s, 88 ft/s to a stop.
inline AirBrakeCase TwoAxles() {
    AirBrakeCase c;
    c.steerAxles = 1;
    c.driveAxles = 1;
    c.axleCount = 2;
    c.wheelCount = 4;
    ResizeWheelArrays(c);
    for (int w = 1; w <= 4; ++w) {
        Wheel& wh = c.wheel(w);
        wh.type = QStringLiteral("30");
        wh.strokeCold = 1.5;
        wh.slackLength = 6.0;
        wh.liningFriction = 0.35;
        wh.drumRadius = 8.25;
        wh.rollingRadius = 20;
        wh.verticalLoad = 10000;
        wh.applicationPressure = 100;
        wh.maxPressure = 100;
    }
    c.surfaceFrictionLeft = 0.7;
    c.surfaceFrictionRight = 0.7;
    c.tireDifferential = 1.0;
    c.gradeActual = 0.0;
    c.airPressure = 100.0;
    c.startTemperature = 300.0;
    c.timeStep = 0.01;
    c.initialSpeed = 88.0;
    c.finalSpeed = 0.0;
    c.pushrodChartNew = false;
    SyncTypedInputs(c);
    return c;
}

}  // namespace molvane::abk::test
