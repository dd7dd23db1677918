#pragma once
// The details panel of one author, as data: its comments and restrictions, the inputs
// its formula needs with their values as shown, and the formula itself, thirteen
// lines with their marks (dark red, bold, a smaller font). The window shows the lines
// it is given; it never builds them line by line on screen.

#include <QtCore/QString>
#include <array>

namespace molvane {
struct Settings;
}  // namespace molvane

namespace molvane::p2d {

struct PedVaultCase;
struct PedVaultResult;

inline constexpr int DetailLineCount = 13;

struct DetailLine {
    QString text;  // a carriage return starts the second row of a two-row line
    bool darkRed = false;
    bool bold = false;
    int smaller = 0;  // points below the formula lines' size
};

struct AuthorDetails {
    int author = 0;
    std::array<DetailLine, DetailLineCount + 1> lines{};  // 1..13
};

// The panel of `author` for the case as solved. The criteria wizard's marks on the
// panel's own lines are part of it when the wizard is on.
AuthorDetails BuildAuthorDetails(int author, const PedVaultCase& c, const PedVaultResult& r, const Settings& s);

// Rich's variant as the launch angle shown asks for it while the wizard is off: the
// forward projection for an angle of 0, else the wrap (the one without the correction
// stays). With the wizard on the choice is left to the user.
int RichVariantForAngle(const PedVaultCase& c, const Settings& s);

// Input n as its input shows it (the configured unit, cut to the decimals), as plain
// number text without the sign blank; 0 when blank (the correction Cf2mu, which no
// formula takes below 1, reads 1 then).
QString ShownInputText(const PedVaultCase& c, int n, const Settings& s);

}  // namespace molvane::p2d
