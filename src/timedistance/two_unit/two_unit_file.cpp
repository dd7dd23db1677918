#include "timedistance/two_unit/two_unit_file.h"

namespace molvane::tdmv {

std::int16_t TdmUnitLines::UnitMotion() const { return MotionNone; }
void WriteTdm(CaseWriter&, const TdmFile&) {}
QByteArray TdmBytes(const TdmFile&) { return {}; }
TdmFile ReadTdm(CaseReader&) { return {}; }
TdmFile ReadTdm(const QByteArray&) { return {}; }
QString TdmSavePath(const QString& CaseFileName) { return CaseFileName; }
SaveResult SaveTdmFile(const QString&, const TdmFile&) { return {}; }
std::optional<TdmFile> LoadTdmFile(const QString&, QString*) { return std::nullopt; }
void CollectTdmUnits(TdmFile&, const TwoUnitCase&, const std::array<UnitCaptions, UnitCount>&) {}
AppliedUnits ApplyTdmUnits(TwoUnitCase&, const TdmFile&) { return {}; }
TdmFile SeparationHandOverFile(const SeparationHandOver&) { return {}; }
TdmFile CrossingHandOverFile(const CrossingHandOver&) { return {}; }
SaveResult WriteHandOverFile(const QString&, const TdmFile&) { return {}; }

}  // namespace molvane::tdmv
