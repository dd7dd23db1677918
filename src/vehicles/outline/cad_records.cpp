/*
 * Labels outline points and writes them as text records into one of two in-memory writers, which
 * are then saved to two files. Records gather through write; nothing reaches the disk until
 * saveFiles.
 */
#include "vehicles/outline/cad_records.h"

#include "core/case_file.h"
#include "core/save_result.h"

namespace molvane {

void WriteCadRecord(CaseWriter& out, const PointRecord& record) {
    out.number(record.x).zone().number(record.y).zone().text(record.label).endLine();
}

namespace {

// Joined without a separator: vehicle 2, point 7 gives "27".
QString Tail(int vehicleNumber, int pointIndex) { return QString::number(vehicleNumber) + QString::number(pointIndex); }

}  // namespace

QString CadLabel(const OutlineSegment& segment, int vehicleNumber, int pointIndex) {
    const QString vp = Tail(vehicleNumber, pointIndex);
    switch (segment.role) {
        case OutlineRole::Body:
            // The index is a character code here, so 65 gives "VL27A" for vehicle 2, point 7.
            return QStringLiteral("VL") + vp + QChar(char16_t(segment.index));
        case OutlineRole::Axle:
            // Index 1 is the front axle; every other index is labelled as the rear.
            return (segment.index == 1 ? QStringLiteral("FA") : QStringLiteral("RA")) + vp;
        case OutlineRole::Tyre:
            return QStringLiteral("Tire") + vp + QString::number(segment.index);
        case OutlineRole::CrushDepth:
            return QStringLiteral("C-") + QString::number(segment.index) + QStringLiteral("V") + vp;
        case OutlineRole::CrushEdge:
            return QStringLiteral("LineV") + vp;
        case OutlineRole::CrushSideLine:
            return {};
    }
    return {};
}

QString CadDamageLabel(int vehicleNumber, int pointIndex) {
    return QStringLiteral("DamageV") + Tail(vehicleNumber, pointIndex);
}

// Both writers exist from construction on. Moving hands them over, so a moved-from export must not
// be written to or saved.
CadExport::CadExport() : first_(std::make_unique<CaseWriter>()), second_(std::make_unique<CaseWriter>()) {}
CadExport::~CadExport() = default;
CadExport::CadExport(CadExport&&) noexcept = default;
CadExport& CadExport::operator=(CadExport&&) noexcept = default;

void CadExport::write(const std::vector<PointRecord>& records) {
    // Chosen once per call, so a batch never splits across the two writers.
    CaseWriter& out = selected();
    for (const PointRecord& r : records) WriteCadRecord(out, r);
}

SaveResult CadExport::saveFiles(const QString& firstPath, const QString& secondPath) const {
    SaveResult result = SaveFileBytes(firstPath, first_->bytes());
    // A failed first save leaves the second file untouched, but a failed second save does not undo
    // the first.
    if (!result) return result;
    return SaveFileBytes(secondPath, second_->bytes());
}

}  // namespace molvane
