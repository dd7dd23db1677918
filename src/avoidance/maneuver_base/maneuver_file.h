#pragma once
// The case-file layout the braking, pass and separation windows share, as a list of a
// typed case's fields in file order: the format marker on a line of its own, then the
// fields in internal units, each followed by a move to the next 14-column print zone,
// the blank marker for a blank field. The reader takes the values in order whatever
// separates them; a file that ends early leaves the fields it does not reach as they
// were, and a value that is not a finite number reads blank.

#include <initializer_list>

namespace molvane {

class Quantity;
class CaseWriter;
class CaseReader;

void WriteManeuverFields(CaseWriter& w, std::initializer_list<const Quantity*> fields);
// How many fields the file reached, or -1 when it holds not even the marker.
int ReadManeuverFields(CaseReader& r, std::initializer_list<Quantity*> fields);

}  // namespace molvane
