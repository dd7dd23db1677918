// The contact law's properties on random and on hand-made impacts: it treats both
// vehicles alike, keeps momentum, creates no energy, gives back an elastic layer's
// energy and ends a plastic impact at a common velocity. benchmarks/smac_sweep.cpp
// runs the same checks over thousands of impacts.

#include <gtest/gtest.h>

#include <cmath>

#include "deck_text.h"
#include "random_deck.h"
#include "smacmo/deck.h"
#include "smacmo/engine.h"

namespace smacmo {
namespace {

using test::DeckCards;
using test::ImpactOptions;

// Kinetic energy after separation may exceed the energy before first contact by the
// step's integration error only; over the sweep's impacts that error stays below
// 0.1%, so half a percent is a bound with room.
constexpr double EnergyBound = 0.005;

Result run_text(const std::string& text) {
    const DeckResult d = read_deck(text);
    EXPECT_FALSE(d.error) << d.error->text("deck");
    Result r;
    const RunError e = simulate(d.deck, r);
    EXPECT_EQ(e.exit_code, 0) << e.message;
    return r;
}

TEST(SmacContactLaw, RandomImpactsKeepMomentumGainNoEnergyAndIgnoreTheNumbering) {
    // The impact of each kind that gained most energy under the earlier law (vehicle
    // 1's rays only, the force towards vehicle 1's CG: +23% to +677%), then a short
    // sweep.
    struct Case {
        std::uint64_t seed;
        int kind;
    };
    std::vector<Case> cases = {{582, 0}, {660, 1}, {185, 2}, {557, 3}, {117, 4}, {111, 5}, {700, 6}};
    for (std::uint64_t seed = 1000; seed < 1042; ++seed) cases.push_back({seed, int(seed % test::ImpactKinds)});
    int separated = 0;
    for (const Case& c : cases) {
        const ImpactOptions o = test::impact_kind(c.kind);
        const test::ImpactCheck check = test::check_impact(test::random_impact(c.seed, o));
        ASSERT_TRUE(check.ran) << c.seed;
        EXPECT_TRUE(check.contact) << c.seed;
        EXPECT_LE(check.asymmetry, 1e-6) << c.seed;
        if (o.tyres) continue;
        EXPECT_LE(check.momentum, 1e-9) << c.seed;
        if (!check.separated) continue;
        ++separated;
        EXPECT_LE(check.energy_gain, EnergyBound) << c.seed;
    }
    EXPECT_GT(separated, int(cases.size()) / 2);
}

// Two equal cars at 30 mph each, head-on with 40 in offset: the impact is point
// symmetric, so both cars must leave it alike.
DeckCards head_on(const char* amu) {
    DeckCards d;
    d.control = {"0", "1", ".001", ".0005", ".001", ".01", "0", "0"};
    d.vehicle[0].init = {"-250", "20", "0", "0", "528", "0"};
    d.vehicle[1].init = {"250", "-20", "180", "0", "528", "0"};
    d.road = {"0", "0", "1200", "0", "0", "0", "0", "0", "-1"};
    d.collision = {"10", "1", "5", "10", "40", "40", amu, "0"};
    return d;
}

TEST(SmacContactLaw, PointSymmetricHeadOnTurnsBothCarsAlike) {
    for (const char* amu : {"0", ".5"}) {
        const Result r = run_text(test::join(test::deck_lines(head_on(amu))));
        ASSERT_TRUE(r.contact) << amu;
        for (const Record& rec : r.records) {
            const VehicleRecord& a = rec.vehicle[0];
            const VehicleRecord& b = rec.vehicle[1];
            EXPECT_NEAR(a.r, b.r, 1e-6 * (1 + std::fabs(a.r))) << amu << " t " << rec.t;
            EXPECT_NEAR(a.u, b.u, 1e-6 * (1 + std::fabs(a.u))) << amu << " t " << rec.t;
            EXPECT_NEAR(a.v, b.v, 1e-6 * (1 + std::fabs(a.v))) << amu << " t " << rec.t;
            EXPECT_NEAR(a.x, -b.x, 1e-6 * (1 + std::fabs(a.x))) << amu << " t " << rec.t;
            EXPECT_NEAR(a.y, -b.y, 1e-6 * (1 + std::fabs(a.y))) << amu << " t " << rec.t;
        }
        // The offset contact turns the cars.
        EXPECT_GT(std::fabs(r.records.back().vehicle[0].r), 1.0) << amu;
        EXPECT_NEAR(r.delta_v[0], r.delta_v[1], 1e-9) << amu;
    }
}

// Two cars in line, 40 mph apart, on a road without friction.
DeckCards central(const std::string& c0, const char* amu) {
    DeckCards d;
    d.control = {"0", "0.8", ".001", ".0005", ".001", ".01", "0", "0"};
    d.vehicle[0].init = {"-250", "0", "0", "0", "704", "0"};
    d.vehicle[1].init = {"0", "0", "0", "0", "0", "0"};
    d.vehicle[1].dim = {"50", "55", "62", "25000", "10.35", "0", "95", "-110", "35"};
    d.road = {"0", "0", "1200", "0", "0", "0", "0", "0", "-1"};
    d.collision = {"10", ".5", "1", "10", "40", "80", amu, "0"};
    d.restitution = {c0, "0.0", "0.0"};
    return d;
}

TEST(SmacContactLaw, ElasticLayerGivesBackTheEnergyOfACentralImpact) {
    for (const char* amu : {"0", ".5"}) {
        const Result r = run_text(test::join(test::deck_lines(central("1.0", amu))));
        ASSERT_TRUE(r.contact);
        const Record& last = r.records.back();
        EXPECT_EQ(last.phase, 2) << amu;
        const double ratio = last.energy / r.records.front().energy;
        EXPECT_GE(ratio, 0.95) << amu;
        EXPECT_LE(ratio, 1 + EnergyBound) << amu;
        // The lighter striking car bounces back.
        EXPECT_LT(last.vehicle[0].u, 0.0) << amu;
    }
}

TEST(SmacContactLaw, PlasticLayerEndsACentralImpactAtACommonVelocity) {
    const Result r = run_text(test::join(test::deck_lines(central("0.0", ".5"))));
    ASSERT_TRUE(r.contact);
    const double m1 = 7.76, m2 = 10.35, closing = 704.0 / 12;  // ft/s
    const double common = m1 * closing / (m1 + m2);
    const Record& last = r.records.back();
    // Within a step's worth of the contact's deceleration of the common velocity.
    EXPECT_NEAR(last.vehicle[0].u, common, 0.01 * closing);
    EXPECT_NEAR(last.vehicle[1].u, common, 0.01 * closing);
    EXPECT_NEAR(last.vehicle[0].u, last.vehicle[1].u, 0.01 * closing);
    // The energy lost is that of the relative motion: m1 m2 / (m1 + m2) closing^2 / 2.
    const double lost = 1 - last.energy / r.records.front().energy;
    EXPECT_NEAR(lost, m2 / (m1 + m2), 0.01);
    for (const VehicleRecord& v : last.vehicle) {
        EXPECT_NEAR(v.v, 0.0, 1e-9);
        EXPECT_NEAR(v.r, 0.0, 1e-9);
    }
}

// The phase code says contact: 1 exactly while a contact force acts (on a road without
// friction, while a record shows an acceleration), 2 after it, 0 before, even while
// the finer collision step already runs.
TEST(SmacContactLaw, PhaseOneMarksTheRecordsWithAContactForce) {
    DeckCards d;
    d.control = {"0", "0.6", ".0625", ".0005", ".001", ".05", "0", "0"};
    d.vehicle[0].init = {"-360", "0", "0", "0", "528", "0"};
    d.road = {"0", "0", "1200", "0", "0", "0", "0", "0", "-1"};
    const Result r = run_text(test::join(test::deck_lines(d)));
    ASSERT_TRUE(r.contact);
    // The fronts meet when 165 in of closing have passed.
    EXPECT_NEAR(r.contact_time, 165.0 / 528, 0.001);
    bool seen = false;
    for (const Record& rec : r.records) {
        const bool pushed = rec.vehicle[0].ax != 0 || rec.vehicle[1].ax != 0;
        EXPECT_EQ(rec.phase == 1, pushed) << rec.t;
        EXPECT_EQ(rec.phase == 0, rec.t < r.contact_time) << rec.t;
        seen = seen || rec.phase == 1;
    }
    EXPECT_TRUE(seen);
    EXPECT_EQ(r.records.back().phase, 2);
    // The approach rule starts the finer step at 0.2 s; the 0.25 s record still says 0.
    EXPECT_NEAR(r.records[5].t, 0.25, 1e-12);
    EXPECT_EQ(r.records[5].phase, 0);
}

}  // namespace
}  // namespace smacmo
