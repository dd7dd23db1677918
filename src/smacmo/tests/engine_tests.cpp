// The motion, tyre and collision model on cases with known answers.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "deck_text.h"
#include "random_deck.h"
#include "smacmo/deck.h"
#include "smacmo/engine.h"

namespace smacmo {
namespace {

using test::DeckCards;

Result run(const DeckCards& cards) {
    const DeckResult d = read_deck(test::join(test::deck_lines(cards)));
    EXPECT_FALSE(d.error) << d.error->text("deck");
    Result r;
    const RunError e = simulate(d.deck, r);
    EXPECT_EQ(e.exit_code, 0) << e.message;
    return r;
}

DeckCards one_vehicle(const char* speed) {
    DeckCards d;
    d.vehicles = 1;
    d.control = {"0", "5", ".001", ".001", ".001", ".01", "1", ".5"};
    d.vehicle[0].init = {"0", "0", "0", "0", speed, "0"};
    return d;
}

TEST(SmacMotion, LockedWheelStopFromThirtyMphOnPointSeven) {
    DeckCards d = one_vehicle("528");
    d.vehicle[0].forces = {{"0", "-1", "-1", "-1", "-1"}};
    const Result r = run(d);
    ASSERT_TRUE(r.at_rest);
    const VehicleRecord& end = r.records.back().vehicle[0];
    // v^2 / (2 mu g) = 44^2 / (2 * 0.7 * 32.2) = 42.946 ft, within 0.1%
    EXPECT_NEAR(end.x, 42.946, 0.001 * 42.946);
    EXPECT_EQ(end.y, 0.0);
    EXPECT_EQ(end.psi, 0.0);
    EXPECT_NEAR(r.end_time, 44.0 / (0.7 * 32.2), 0.01);
    // Every wheel slides at mu * load, so the deceleration is mu * g.
    const VehicleRecord& mid = r.records[50].vehicle[0];
    EXPECT_NEAR(mid.ax, -0.7 * 32.2, 1e-9);
    for (const auto& w : mid.wheel) {
        EXPECT_TRUE(w.sliding);
        EXPECT_NEAR(w.demand, 0.7, 1e-12);
    }
}

TEST(SmacMotion, FreeRollingCarKeepsItsSpeedAndLine) {
    DeckCards d = one_vehicle("528");
    d.control[1] = "2";
    const Result r = run(d);
    EXPECT_FALSE(r.at_rest);
    const VehicleRecord& end = r.records.back().vehicle[0];
    EXPECT_DOUBLE_EQ(r.end_time, 2.0);
    EXPECT_NEAR(end.u, 44.0, 1e-9);
    EXPECT_NEAR(end.x, 88.0, 1e-6);
    EXPECT_EQ(end.v, 0.0);
    EXPECT_EQ(end.r, 0.0);
    EXPECT_EQ(r.records.size(), 201u);
}

TEST(SmacMotion, SteerTurnsTheCarTowardsItsRight) {
    DeckCards d = one_vehicle("352");
    d.control[1] = "1";
    d.vehicle[0].steer = {{"0", "5", "5", "0", "0"}};
    const Result r = run(d);
    const VehicleRecord& end = r.records.back().vehicle[0];
    EXPECT_GT(end.psi, 5.0);  // heading turns from +X towards +Y
    EXPECT_GT(end.y, 0.5);
    EXPECT_GT(end.r, 0.0);
}

// After its last row a steering or brake table holds that row: a table that says so
// with one more row far past the end must give the same run, bit for bit, through
// the interpolation between two equal rows.
TEST(SmacMotion, TablesHoldTheirLastRowAsAnExtraEqualRowWould) {
    DeckCards d = one_vehicle("528");
    d.control[1] = "1.5";
    d.vehicle[0].steer = {{"0", "0", "0", "0", "0"}, {".3", "4", "4", "0", "0"}, {".6", "-2", "-2", "0", "0"}};
    d.vehicle[0].forces = {{"0", "0", "0", "0", "0"}, {".4", "-.5", "-.5", "-.8", "-.8"}};
    DeckCards longer = d;
    longer.vehicle[0].steer.push_back({"9", "-2", "-2", "0", "0"});
    longer.vehicle[0].forces.push_back({"9", "-.5", "-.5", "-.8", "-.8"});
    const Result a = run(d), b = run(longer);
    ASSERT_EQ(a.records.size(), b.records.size());
    ASSERT_GT(a.records.size(), 100u);
    for (std::size_t k = 0; k < a.records.size(); ++k) {
        const VehicleRecord &x = a.records[k].vehicle[0], &y = b.records[k].vehicle[0];
        const double got[] = {x.x, x.y, x.psi, x.u, x.v, x.r, x.ax, x.ay};
        const double want[] = {y.x, y.y, y.psi, y.u, y.v, y.r, y.ax, y.ay};
        for (int i = 0; i < 8; ++i) ASSERT_EQ(got[i], want[i]) << "record " << k << " value " << i;
        for (int w = 0; w < 4; ++w) ASSERT_EQ(x.wheel[std::size_t(w)].steer, y.wheel[std::size_t(w)].steer) << k;
    }
    // The table did act: the car turned and slowed.
    EXPECT_NE(a.records.back().vehicle[0].psi, 0.0);
    EXPECT_LT(a.records.back().vehicle[0].u, 40.0);
}

// Side slip at the first step, no yaw and no steer: each wheel carries CSTF times its
// slip angle across until that reaches mu times its load (front 4.0 deg, rear 3.0 deg
// on these loads), then the limit, against the side velocity.
TEST(SmacMotion, SideSlipTakesTheLinearForceUpToTheLimitOfEachWheel) {
    constexpr double Mu = 0.7, Cstf = 8594.36, Mass = 7.76, A = 45, B = 60;
    const double weight = Mass * 386.4;
    const double limit[2] = {Mu * weight * B / (A + B) / 2, Mu * weight * A / (A + B) / 2};  // front, rear
    struct Case {
        const char *u, *v;
        bool front_slides, rear_slides;
    } cases[] = {
        {"528", "24.88", false, false},                              // 2.7 deg
        {"528", "32.3", false, true},                                // 3.5 deg
        {"528", "-32.3", false, true},  {"528", "200", true, true},  // 20.7 deg
        {"0", "352", true, true},                                    // straight sideways
        {"0", "-352", true, true},
    };
    for (const Case& c : cases) {
        DeckCards d = one_vehicle(c.u);
        d.control[1] = ".01";
        d.vehicle[0].init[5] = c.v;
        const Result r = run(d);
        ASSERT_FALSE(r.records.empty());
        const VehicleRecord& first = r.records.front().vehicle[0];
        const double u = std::strtod(c.u, nullptr), v = std::strtod(c.v, nullptr);
        const double alpha = std::atan2(v, std::fabs(u));
        double side = 0;
        for (int k = 0; k < 4; ++k) {
            const bool rear = k >= 2;
            const bool slides = rear ? c.rear_slides : c.front_slides;
            EXPECT_EQ(first.wheel[std::size_t(k)].sliding, slides) << c.v << " wheel " << k;
            side += slides ? -std::copysign(limit[rear], v) : -Cstf * alpha;
            if (slides) {
                EXPECT_NEAR(first.wheel[std::size_t(k)].demand, Mu, 1e-12) << c.v << " wheel " << k;
            }
        }
        EXPECT_NEAR(first.ay, side / Mass / 12, 1e-9 * std::fabs(side / Mass / 12)) << c.u << " " << c.v;
        EXPECT_NEAR(first.ax, 0.0, 1e-9) << c.u << " " << c.v;
    }
}

TEST(SmacMotion, OutputTimesFollowTheIntervalChange) {
    DeckCards d = one_vehicle("528");
    d.control[1] = "1";
    std::vector<std::string> lines = test::deck_lines(d);
    lines.insert(lines.begin() + 3, test::card(1, {"0.5", "0.05"}, 1));
    const DeckResult deck = read_deck(test::join(lines));
    ASSERT_FALSE(deck.error) << deck.error->text("deck");
    Result r;
    ASSERT_EQ(simulate(deck.deck, r).exit_code, 0);
    ASSERT_EQ(r.records.size(), 51u + 10u);
    EXPECT_NEAR(r.records[50].t, 0.5, 1e-12);
    EXPECT_NEAR(r.records[51].t, 0.55, 1e-12);
    EXPECT_DOUBLE_EQ(r.records.back().t, 1.0);
    // Steps land on every output time, and the motion does not depend on them.
    EXPECT_NEAR(r.records[51].vehicle[0].x, 0.55 * 44, 1e-9);
}

// A central rear-end impact of two equal cars on a road without friction.
DeckCards rear_end(const char* akv1, const char* akv2) {
    DeckCards d;
    d.control = {"0", "0.6", ".001", ".0005", ".001", ".01", ".001", ".001"};
    d.vehicle[0].init = {"-250", "0", "0", "0", "528", "0"};
    d.vehicle[1].init = {"0", "0", "0", "0", "0", "0"};
    d.road = {"0", "0", "1200", "0", "0", "0", "0", "0", "-1"};
    d.collision = {"10", "1", "2", "10", akv1, akv2, ".5", "0"};
    return d;
}

TEST(SmacCollision, CentralRearEndKeepsMomentumAndLosesEnergy) {
    const Result r = run(rear_end("40", "40"));
    ASSERT_TRUE(r.contact);
    const Record& first = r.records.front();
    const Record& last = r.records.back();
    for (const Record& rec : r.records) {
        EXPECT_NEAR(rec.px, first.px, 1e-9 * std::fabs(first.px)) << rec.t;
        EXPECT_NEAR(rec.py, 0.0, 1e-9) << rec.t;
        for (const auto& v : rec.vehicle) {
            EXPECT_NEAR(v.v, 0.0, 1e-9) << rec.t;
            EXPECT_NEAR(v.r, 0.0, 1e-9) << rec.t;
        }
    }
    EXPECT_GT(r.delta_v[0], 5.0);
    EXPECT_NEAR(r.delta_v[0], r.delta_v[1], 1e-9 * r.delta_v[0]);
    EXPECT_LT(last.energy, 0.99 * first.energy);
    EXPECT_GT(last.vehicle[1].u, last.vehicle[0].u);  // separated
    EXPECT_NEAR(r.pdof[0], 0.0, 1e-6);                // the striking car takes its force from ahead
    EXPECT_NEAR(std::fabs(r.pdof[1]), 180.0, 1e-6);   // the struck car from behind
}

// A second contact 0.4 s after the first, the tyres sliding on a .7 road between them:
// each contact has its own delta-V, the records carry the one in progress and hold it
// afterwards, so the second shows its own and not the sliding since the first; the
// whole-run figure (first contact to the end of the last) counts the sliding too.
TEST(SmacCollision, EachContactHasItsOwnDeltaVAndPdof) {
    const test::Impact impact = test::random_impact(6, test::impact_kind(6));
    const DeckResult d = read_deck(impact.text);
    ASSERT_FALSE(d.error);
    Result r;
    ASSERT_EQ(simulate(d.deck, r).exit_code, 0);
    ASSERT_EQ(r.contacts.size(), 2u);
    const Contact& first = r.contacts[0];
    const Contact& second = r.contacts[1];
    EXPECT_EQ(first.start, r.contact_time);
    EXPECT_GT(second.start - first.end, ContactGap);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_GT(first.delta_v[i], 5 * second.delta_v[i]) << i;  // a hard impact, then a light one
        EXPECT_GT(second.delta_v[i], 1.0) << i;
        EXPECT_GT(r.delta_v[i], first.delta_v[i]) << i;
        int between = 0;
        for (const Record& rec : r.records) {
            if (rec.t > first.end && rec.t < second.start) {
                EXPECT_EQ(rec.vehicle[i].delta_v, first.delta_v[i]) << rec.t;
                ++between;
            }
        }
        EXPECT_GT(between, 0);
        EXPECT_EQ(r.records.back().vehicle[i].delta_v, second.delta_v[i]);
        for (const Contact& c : r.contacts) {
            EXPECT_GT(c.pdof[i], -180.0);
            EXPECT_LE(c.pdof[i], 180.0);
            EXPECT_NEAR(c.pdof[i], std::atan2(-c.impulse[i][1], -c.impulse[i][0]) * 180 / 3.141592653589793, 1e-9);
        }
        // The contacts' impulses make up the whole run's.
        for (int k = 0; k < 2; ++k)
            EXPECT_NEAR(first.impulse[i][std::size_t(k)] + second.impulse[i][std::size_t(k)],
                        r.impulse[i][std::size_t(k)], 1e-9 * std::fabs(r.impulse[i][std::size_t(k)]) + 1e-9);
    }
}

// A layer that lets go for a few steps within one impact starts no second contact: a
// run of one impact reports one contact, its delta-V the whole-run figure.
TEST(SmacCollision, OneImpactIsOneContact) {
    Result r;
    const DeckResult d = read_deck(test::random_impact(2, test::impact_kind(2)).text);
    ASSERT_FALSE(d.error);
    ASSERT_EQ(simulate(d.deck, r).exit_code, 0);
    ASSERT_TRUE(r.contact);
    ASSERT_EQ(r.contacts.size(), 1u);
    for (std::size_t i = 0; i < 2; ++i) EXPECT_EQ(r.contacts[0].delta_v[i], r.delta_v[i]);
}

TEST(SmacCollision, CrushSplitsInverselyToStiffness) {
    struct Case {
        const char* akv1;
        const char* akv2;
        double ratio;  // crush of vehicle 1 / crush of vehicle 2 = AKV2 / AKV1
    };
    for (const Case& c : {Case{"40", "40", 1.0}, Case{"80", "40", 0.5}, Case{"40", "120", 3.0}}) {
        const Result r = run(rear_end(c.akv1, c.akv2));
        double front = 0, back = 0;
        for (const Ray& ray : r.rays[0]) {
            if (ray.angle == 0) front = ray.dmax;
        }
        for (const Ray& ray : r.rays[1]) {
            if (ray.angle == 180) back = ray.dmax;
        }
        ASSERT_GT(back, 1.0) << c.akv1 << " " << c.akv2;
        EXPECT_NEAR(front / back, c.ratio, 0.02 * c.ratio) << c.akv1 << " " << c.akv2;
    }
}

TEST(SmacCollision, UnloadingLeavesPermanentCrushBelowTheMaximum) {
    const Result r = run(rear_end("40", "40"));
    for (const Ray& ray : r.rays[0]) {
        if (ray.dmax <= 0) continue;
        const double eps = 0.04606 + 1.7547e-3 * ray.dmax + 1.6711e-5 * ray.dmax * ray.dmax;
        EXPECT_NEAR(ray.permanent, ray.dmax * (1 - eps), 1e-12);
    }
}

TEST(SmacMotion, NonFiniteStateStopsTheRun) {
    DeckCards d = one_vehicle("528");
    d.vehicle[0].dim[3] = "1.0-320";
    d.vehicle[0].steer = {{"0", "10", "10", "0", "0"}};
    const DeckResult deck = read_deck(test::join(test::deck_lines(d)));
    ASSERT_FALSE(deck.error);
    Result r;
    const RunError e = simulate(deck.deck, r);
    EXPECT_EQ(e.exit_code, 3);
    EXPECT_NE(e.message.find("non-finite"), std::string::npos);
}

}  // namespace
}  // namespace smacmo
