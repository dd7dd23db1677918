#pragma once
// The vault/slide window's iteration tables and the uncertainty of its vault speed, on
// the shared engines. Each row solves the case with SolveVaultSlide: for the given or
// the optimum angle, or, when the vault speed is the variable, for the friction factor.

#include <QtCore/QString>
#include <QtCore/QStringList>

#include "core/iteration_table.h"
#include "vault/vault_slide/vault_slide_model.h"

namespace molvane::vault {
struct VaultFdGrid;
}  // namespace molvane::vault

namespace molvane::vsi {

inline constexpr int VaultSlideTableColumns = 6;

struct VaultSlideTableRequest {
    VaultSlideCase typed;
    MenuRow variable = ThrowRow;
    bool optimumAngle = false;
    int page = 0;
    bool allRows = false;
};

struct VaultSlideTable {
    IterationPage page;
    QString variableHeading;
    QStringList headings;
};

VaultSlideTable BuildVaultSlideTable(const VaultSlideTableRequest& q, const Settings& s);

// The case of one row or run: `variable` set to `value`, solved in the mode the table
// uses for it.
VaultSlideResult SolveTableCase(VaultSlideCase c, MenuRow variable, double value, bool optimumAngle, const Settings& s);

std::pair<double, double> VaultSlideAutoFillBase(int r, const VaultSlideCase& c, const Settings& s);

// The uncertainty of the vault speed over the throw, the vertical distance, the
// friction factor and the launch angle (Minimum as Low, Maximum as High).
vault::VaultFdGrid BuildVaultSlideFdGrid(const VaultSlideCase& c, bool optimumAngle, const Settings& s);

}  // namespace molvane::vsi
