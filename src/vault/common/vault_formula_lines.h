#pragma once
// The formula lines of the vault authors, as data beside the formula library: for the
// variant worked out, the formula in symbols and the same formula with the numbers of
// the computation put in, and the name an author's label takes for some variants
// ("Wood [NWH]", "Appel [C]"). The numbers are in internal units (ft, ft/s, lb,
// degrees) whatever the window shows, each in its general text: up to 15 significant
// digits, no trailing zeros, no zero before the point (.8).

#include <QtCore/QString>

namespace molvane::vault {

struct AuthorSpeed;
struct VaultInputs;

struct FormulaLines {
    QString symbols;      // the formula as written
    QString numbers;      // the formula with the numbers put in; empty when a number cannot be formed
    QString nameCaption;  // the author's name for this variant; empty: the name stays as it is
};

// The texts of the inputs and of g as the lines show them, written once for all the
// authors of one comparison.
struct FormulaNumbers {
    QString f, F, Dt, Pcg, A, g, Cf2mu, Dlat, Phi, Pv, Pw, Range, Dc, aMu, Vle, Vw, PRT, Aws, D;
};
// `fShown` is the vehicle f as the input shows it, which two authors' lines quote in
// place of the working value; empty: the working value.
FormulaNumbers FormulaNumbersOf(const VaultInputs& in, double g, const QString& fShown = {});

// The lines of `author`'s `variant` for the inputs whose texts are `n`; `r` is the
// computation's result (Rich's distance for Rich and Parkka, Galli's hood friction).
FormulaLines AuthorFormulaLines(int author, int variant, const FormulaNumbers& n, const AuthorSpeed& r);

// The lines of `author`'s `variant` for the inputs `in`. `r` is the computation's
// result (Rich's distance for Rich and Parkka). `fShown` is the vehicle f as the input
// shows it, which two authors' lines quote in place of the working value; empty: the
// working value.
FormulaLines AuthorFormulaLines(int author, int variant, const VaultInputs& in, double g, const AuthorSpeed& r,
                                const QString& fShown = {});

// The general text of a number in a formula line (".8", "32.1850393700787", "-50").
QString FormulaValueText(double v);

}  // namespace molvane::vault
