#pragma once
// The point records of the digital momentum diagram's CAD export: two plain-text
// files, "DLMs2CAD.asc" (the diagram as drawn on screen) and "DLMd2CAD.asc" (the
// vehicles in feet about their reference points). A record is one line: x, y and a
// label, each starting a print zone of 14 columns, the numbers in the case-file number
// form, the label without quotes, CR LF at the end.
//
// The exporting window owns a CadExport for the duration of its export: it writes its
// header lines and its own records through first() and second(), sets
// OutlineSecondFile and OutlinePointIndex around each vehicle it draws with
// DrawVehicleOutline (which adds the vehicle's records to the selected file), and
// saves both files at the end.

#include <QtCore/QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "vehicles/outline/vehicle_geometry.h"

namespace molvane {

class CaseWriter;
struct SaveResult;

inline const QString CadFirstFileName = QStringLiteral("DLMs2CAD.asc");
inline const QString CadSecondFileName = QStringLiteral("DLMd2CAD.asc");

struct PointRecord {
    double x = 0, y = 0;
    QString label;
    bool operator==(const PointRecord&) const = default;
};

// One record line.
void WriteCadRecord(CaseWriter& out, const PointRecord& record);

// Labels: fixed texts joined with whole numbers written without blanks; v is the
// vehicle number, p the running point number.
//   body "VL"+v+p+letter (F, R, L, B)   axles "FA"+v+p, "RA"+v+p   tyres "Tire"+v+p+k
//   crush depth "C-"+j+"V"+v+p          undamaged edge "LineV"+v+p
// The crush side line carries no label (an empty text).
QString CadLabel(const OutlineSegment& segment, int vehicleNumber, int pointIndex);
// A crushed point of the profile line: "DamageV"+v+p.
QString CadDamageLabel(int vehicleNumber, int pointIndex);

class CadExport {
public:
    // Its writers are its own, made with it (held apart, so that a file that holds an
    // export need not know the case-file writer).
    CadExport();
    ~CadExport();
    CadExport(CadExport&&) noexcept;
    CadExport& operator=(CadExport&&) noexcept;

    // True while the vehicles of the second file are drawn; the outline then takes
    // its scale as 1 (feet) and draws the crush profile only into the file.
    bool OutlineSecondFile = false;
    // The running point number written into every label of the outline.
    std::int16_t OutlinePointIndex = 0;

    CaseWriter& first() { return *first_; }
    CaseWriter& second() { return *second_; }
    CaseWriter& selected() { return OutlineSecondFile ? *second_ : *first_; }
    const CaseWriter& first() const { return *first_; }
    const CaseWriter& second() const { return *second_; }

    // Appends the records to the selected file.
    void write(const std::vector<PointRecord>& records);

    // Saves both files (bare names go to the program folder). Each is replaced only
    // when it was written whole; the first failure is returned.
    SaveResult saveFiles(const QString& firstPath = CadFirstFileName,
                         const QString& secondPath = CadSecondFileName) const;

private:
    std::unique_ptr<CaseWriter> first_, second_;
};

}  // namespace molvane
