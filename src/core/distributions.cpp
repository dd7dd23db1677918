/*
 * Each inverse checks its arguments first, then asks Boost for a quantile and passes the number on
 * only if it is finite. Arguments out of range, exceptions from Boost and non-finite results all
 * end as an empty optional, so a caller has one failure case to test.
 */
#include "core/distributions.h"

#include <boost/math/distributions/chi_squared.hpp>
#include <boost/math/distributions/normal.hpp>
#include <boost/math/distributions/students_t.hpp>
#include <cmath>
#include <exception>

namespace molvane {
namespace {

// Double precision throughout (no promotion to long double, which only costs time
// here), and errors as exceptions that the functions below turn into no value.
using DoublePolicy = boost::math::policies::policy<boost::math::policies::promote_double<false>>;

// NaN and infinities fail here; 1 is let in only for the inverses that have a finite answer there.
bool InUnitInterval(double p, bool closedAtOne) { return std::isfinite(p) && p > 0 && (closedAtOne ? p <= 1 : p < 1); }

std::optional<double> Finite(double v) {
    if (!std::isfinite(v)) return std::nullopt;
    return v;
}

}  // namespace

std::optional<double> TINV(double p, double k) {
    if (!InUnitInterval(p, true) || !std::isfinite(k) || k < 1) return std::nullopt;
    if (p == 1) return 0.0;
    try {
        const boost::math::students_t_distribution<double, DoublePolicy> t(k);
        // Half of p lies in each tail: p = 0.05 asks for the point with 0.025 above it. The
        // complement keeps a tiny p exact, where 1 - p/2 would round to 1.
        return Finite(boost::math::quantile(boost::math::complement(t, p / 2)));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<double> ChiInv(double p, double k) {
    if (!InUnitInterval(p, true) || !std::isfinite(k) || k < 1) return std::nullopt;
    if (p == 1) return 0.0;
    try {
        const boost::math::chi_squared_distribution<double, DoublePolicy> c(k);
        return Finite(boost::math::quantile(boost::math::complement(c, p)));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<double> NormInv(double p, double m, double s) {
    if (!InUnitInterval(p, false) || !std::isfinite(m) || !std::isfinite(s) || s <= 0) return std::nullopt;
    try {
        const boost::math::normal_distribution<double, DoublePolicy> n(m, s);
        return Finite(boost::math::quantile(n, p));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace molvane
