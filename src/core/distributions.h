#pragma once
// The inverse distribution functions the statistics windows use, in double precision.
// Each returns no value outside its domain instead of failing, so a caller can skip
// the step that needed it.
//
//  - TINV(p, k): the two-tailed inverse of Student's t with k degrees of freedom: the
//    t >= 0 with P(|T| > t) = p, i.e. the 1 - p/2 quantile. p in (0, 1], k >= 1.
//  - ChiInv(p, k): the right-tailed inverse of chi-square with k degrees of freedom:
//    the x with P(X > x) = p, i.e. the 1 - p quantile. p in (0, 1], k >= 1.
//  - NormInv(p, m, s): the p quantile of the normal distribution with mean m and
//    standard deviation s. p in (0, 1), s > 0.
//
// Degrees of freedom are taken as given (a fractional k is allowed).

#include <optional>

namespace molvane {

std::optional<double> TINV(double p, double k);
std::optional<double> ChiInv(double p, double k);
std::optional<double> NormInv(double p, double m, double s);

}  // namespace molvane
