#pragma once
// The rules a typed value must meet before a solver computes with it, and the reasons
// the window shows when it does not, said the same way in every window. Each check
// passes a blank value (whether a blank is allowed is the solver's own count rule) and
// notes the field that fails.

#include <QtCore/QString>
#include <initializer_list>
#include <vector>

#include "core/quantity.h"

namespace molvane::rule {

inline QString MustBeAboveZero() { return QStringLiteral("Must be above 0"); }
inline QString MustNotBeBelowZero() { return QStringLiteral("Must not be below 0"); }
inline QString MustBeFromZeroToOne() { return QStringLiteral("Must be from 0 to 1"); }
inline QString MustNotBeAbove100() { return QStringLiteral("Must not be above 100"); }
inline QString MustNotBeZero() { return QStringLiteral("Must not be 0"); }
inline QString TooSteepToSlowOn() { return QStringLiteral("Too steep to slow on"); }
// A value no case can have: one too large for any result to be formed or written.
inline QString GivesNoPossibleResult() { return QStringLiteral("Gives no possible result"); }
// A number too large to hold (in its unit or once converted) or beyond what its field
// carries: the text stands as typed and holds no value.
inline QString TooLargeNotTaken() { return QStringLiteral("Too large a number: not taken"); }
// A value a window holds to its range uses the nearer limit in its place; the reason
// says which, `used` written as the input shows it ("6 in", "50").
inline QString HeldToItsLimit(const QString& used) { return QStringLiteral("Held to its limit, %1 used").arg(used); }
// A count typed between two whole numbers counts as the nearer one; the reason says
// which ("A whole number, 1 used").
inline QString AWholeNumberUsed(const QString& used) { return QStringLiteral("A whole number, %1 used").arg(used); }
// An empty input a window computes with as a value (a direction of 0): the reason says
// which, `used` written as the input shows it.
inline QString NotGivenTakenAs(const QString& used) { return QStringLiteral("Not given, %1 used").arg(used); }
// A value typed that a window computes with as none (a size of 0 that is not drawn).
inline QString CountsAsNotGiven() { return QStringLiteral("Counts as not given"); }

// Whether none of `fields` (a case's typed fields) holds a value other than 0: a form
// with nothing typed yet, blank or showing the zeros a new window shows. Nothing is
// missing from it yet, so a solver says nothing of its blanks and zeros there: the
// empty form says nothing.
inline const Quantity& FieldOf(const Quantity& q) { return q; }
inline const Quantity& FieldOf(const Quantity* q) { return *q; }
template <class Fields>
bool NothingTyped(const Fields& fields) {
    for (const auto& f : fields)
        if (FieldOf(f).or0() != 0) return false;
    return true;
}
inline bool NothingTyped(std::initializer_list<const Quantity*> fields) {
    return NothingTyped<std::initializer_list<const Quantity*>>(fields);
}

// A size that has no meaning at 0 or below: a weight, a length, a time, an inertia.
inline bool AboveZero(std::vector<FieldNote>& notes, const Quantity& q) {
    if (!q.given() || q.or0() > 0) return true;
    notes.push_back({&q, MustBeAboveZero()});
    return false;
}

// A size that may be 0 but never below: a crush depth, a friction or drag factor.
inline bool NotBelowZero(std::vector<FieldNote>& notes, const Quantity& q) {
    if (!q.given() || q.or0() >= 0) return true;
    notes.push_back({&q, MustNotBeBelowZero()});
    return false;
}

// A value that may have either sign but is nothing at 0: an acceleration factor whose
// sign says whether the vehicle speeds up or slows down.
inline bool NotZero(std::vector<FieldNote>& notes, const Quantity& q) {
    if (!q.given() || q.or0() != 0) return true;
    notes.push_back({&q, MustNotBeZero()});
    return false;
}

// A value from `lowest` to `highest`, both allowed: a restitution from 0 to 1.
inline bool Within(std::vector<FieldNote>& notes, const Quantity& q, double lowest, double highest,
                   const QString& reason) {
    if (!q.given() || (q.or0() >= lowest && q.or0() <= highest)) return true;
    notes.push_back({&q, reason});
    return false;
}

// A share in percent that cannot pass the whole: a braking of 100 % is full braking.
inline bool AtMostHundredPercent(std::vector<FieldNote>& notes, const Quantity& q) {
    if (!q.given() || q.or0() <= 100) return true;
    notes.push_back({&q, MustNotBeAbove100()});
    return false;
}

inline bool Restitution(std::vector<FieldNote>& notes, const Quantity& q) {
    return Within(notes, q, 0, 1, MustBeFromZeroToOne());
}

// A braking vehicle whose drag factor is 0 or below: the grade that leaves it nothing to
// slow on is noted. That is the test grade when it leaves no friction on the level
// (`levelFactor` 0 or below), else the scene grade.
inline void TooSteep(std::vector<FieldNote>& notes, double levelFactor, const Quantity& gradeTest,
                     const Quantity& gradeScene) {
    notes.push_back({levelFactor > 0 ? &gradeScene : &gradeTest, TooSteepToSlowOn()});
}

}  // namespace molvane::rule
