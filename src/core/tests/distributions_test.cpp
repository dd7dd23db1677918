/*
 * Checks three inverse distribution functions against reference values, then checks that they
 * return an empty result, not a number, when a probability, degrees of freedom, mean or spread
 * lies outside the domain.
 */
#include "core/distributions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace molvane;

TEST(Distributions, QuantilesMeetTheirDefinitions) {
    // Reference values of the two-tailed t, right-tailed chi-square and normal inverse.
    EXPECT_NEAR(*TINV(0.05, 3), 3.182446305284263, 1e-12);
    EXPECT_NEAR(*TINV(0.05, 30), 2.042272456301238, 1e-12);
    EXPECT_NEAR(*TINV(0.5, 1), 1.0, 1e-12);  // Cauchy: P(|T| > 1) = 1/2
    EXPECT_DOUBLE_EQ(*TINV(1, 5), 0.0);
    EXPECT_NEAR(*ChiInv(0.95, 2), 0.1025865887751011, 1e-12);
    EXPECT_NEAR(*ChiInv(0.05, 10), 18.30703805327515, 1e-10);
    EXPECT_DOUBLE_EQ(*ChiInv(1, 4), 0.0);
    EXPECT_NEAR(*NormInv(0.025, 20, 10), 0.4003601545994583, 1e-10);
    // The two tails lie evenly about the mean of 20: 0.40036 and 39.59964 add up to 40.
    EXPECT_NEAR(*NormInv(0.975, 20, 10), 39.59963984540054, 1e-10);
    EXPECT_DOUBLE_EQ(*NormInv(0.5, -3, 2), -3.0);
}

TEST(Distributions, NoValueOutsideTheDomain) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (double p : {0.0, -0.1, 1.0000001, nan, inf}) {
        EXPECT_FALSE(TINV(p, 3)) << p;
        EXPECT_FALSE(ChiInv(p, 3)) << p;
    }
    for (double k : {0.0, 0.5, -2.0, nan, inf}) {
        EXPECT_FALSE(TINV(0.05, k)) << k;
        EXPECT_FALSE(ChiInv(0.05, k)) << k;
    }
    // A probability of 1 is refused here, though TINV and ChiInv give 0 for it, because the normal
    // quantile at 1 is infinite.
    for (double p : {0.0, 1.0, -1.0, nan}) EXPECT_FALSE(NormInv(p, 0, 1)) << p;
    for (double s : {0.0, -1.0, nan, inf}) EXPECT_FALSE(NormInv(0.5, 0, s)) << s;
    EXPECT_FALSE(NormInv(0.5, inf, 1));
}
