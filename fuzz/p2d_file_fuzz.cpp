// The pedestrian-cyclist vault window's read step on arbitrary bytes: the ".p2d"
// reader into the typed case, a save that reads back the very same values, the
// comparison of the twenty authors its refresh runs (with variants, exclusions and
// the wizard the bytes choose), the details panel, the range hand-over and the tables
// of one author.
#include <cmath>

#include "energy_fuzz.h"
#include "statistics/range/range_file.h"
#include "vault/ped_vault/ped_vault_details.h"
#include "vault/ped_vault/ped_vault_file.h"
#include "vault/ped_vault/ped_vault_tables.h"

using namespace molvane;
using namespace molvane::p2d;
using fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CaseReader reader(fuzz::Bytes(data, size));
    PedVaultCase c;
    ResetP2dCase(c);
    ResetChoices(c);
    ReadP2dFile(reader, c);
    for (const Quantity* q : P2dFields(c)) fuzz::RequireReadFields({q});
    Require(c.rangePercent.given() && c.rangePercent.or0() <= 100, "the range percentage is corrected");
    Require(c.intervalPercent.given() && c.intervalPercent.or0() <= 200, "the interval percentage is corrected");
    {
        CaseWriter w;
        WriteP2dFile(w, c);
        CaseReader r(w.bytes());
        PedVaultCase back;
        ResetP2dCase(back);
        ReadP2dFile(r, back);
        const auto a = P2dFields(c), b = P2dFields(back);
        for (std::size_t k = 0; k < a.size(); ++k) Require(*a[k] == *b[k], "a saved case reads back every digit");
    }

    // The choices from the first bytes: a variant per author, who is left out, braking, wizard.
    for (int a = 1; a <= AuthorCount; ++a) {
        const std::uint8_t b = size > std::size_t(a) ? data[a] : 0;
        const vault::VariantRange r = vault::VariantsOf(a);
        if (r.first) c.variant[std::size_t(a)] = r.first + b % (r.last - r.first + 1);
        c.excluded[std::size_t(a)] = (b & 0x80) != 0;
    }
    c.braking = size % 2;
    c.wizard = size % 3 != 0;
    const Settings s = fuzz::SettingsFor(fuzz::LastByte(data, size));
    const PedVaultResult r = SolvePedVault(c, s);
    for (int a = 1; a <= AuthorCount; ++a) {
        const std::size_t i = std::size_t(a);
        fuzz::RequireFiniteResult(r.speeds[i], "a speed is finite or blank");
        fuzz::RequireFinite(r.shownPrimary[i], "a speed handed over is finite");
        Require(r.solved() || r.speeds[i].blank(), "no speed without f, Dt and Pcg");
        Require(!c.excluded[i] || !r.hasSpeed(a), "an author left out has no speed");
        Require(!r.hasSpeed(a) || r.speeds[i].or0() <= r.speeds[std::size_t(r.fastest)].or0(),
                "the fastest is fastest");
    }
    fuzz::RequireFiniteResult(r.largest, "the bars' scale is finite or blank");
    const rmc::RangeHandOver h = P2dRangeHandOver(r);
    Require(h.count == int(h.values.size()) && h.count <= AuthorCount, "the hand-over counts what it sends");
    for (double v : h.values) fuzz::RequireFinite(v, "a speed handed over is finite");

    // The details of one author and, for one input in eight, its tables.
    const int author = 1 + fuzz::LastByte(data, size) % AuthorCount;
    if (r.solved()) (void)BuildAuthorDetails(author, c, r, s);
    if (size % 8 != 0) return 0;
    const int variable = 1 + (size / 8) % VariableCount;
    const P2dIterationTable t = BuildP2dIterationTable(c, author, variable, 0, s);
    Require(!t.page.usable || t.page.rows.size() <= std::size_t(TableRowsPerPage), "a page holds at most 15 rows");
    const P2dFdGrid g = BuildP2dFdTable(
        c, author, [](int) { return QString(); }, s);
    Require(std::isfinite(g.fd.sum) && std::isfinite(g.fd.uncertainty), "the uncertainty is finite");
    return 0;
}
