#include "momentum/linear/linear_momentum_file.h"

#include <cmath>

#include "core/case_file.h"
#include "core/number_text.h"
#include "core/whole_number.h"

namespace molvane::lm {

namespace {

// The first value carries the frame's offset angle: any 16-bit whole number is one.
[[maybe_unused]] const bool LayoutDeclared =
    DeclareCaseLayout(QStringLiteral("lmo"), {{{-32768, 32767}}, [](CaseReader& r) {
                                                  r.mayEndHere();
                                                  LmFrame f;
                                                  LinearMomentumData d;
                                                  LmoExtras x;
                                                  ReadLmoFile(r, f, d, x);
                                                  return QString();
                                              }});

}  // namespace

namespace {

const QString LmoNoneName = QStringLiteral("None");

QString LmoNameOrNone(const QString& name) { return name.isEmpty() ? LmoNoneName : name; }

}  // namespace

const std::array<int, 32>& LmoGridOrder() {
    static const std::array<int, 32> order = [] {
        std::array<int, 32> o{};
        size_t n = 0;
        for (int column = 1; column <= 8; ++column)
            for (int row = 0; row < 3; ++row) o[n++] = GridElement(column, row);
        for (int e = 30; e <= 37; ++e) o[n++] = e;
        return o;
    }();
    return order;
}

void WriteLmoFile(CaseWriter& w, const LmFrame& f, const LinearMomentumData& d, const LmoExtras& x) {
    w.numberLine(DefaultFormatMarker + f.OffsetAngle);
    for (int u = 1; u <= 2; ++u) {
        if (!f.approachEntered[size_t(u)])
            w.endLine();
        else
            w.numberLine(f.ApproachAngles[size_t(u)]);
    }
    for (int v = 1; v <= MaxFragments; ++v)
        for (int u = 1; u <= 2; ++u) w.boolean(d.FragmentCount[size_t(u)] == v).endLine();
    for (int ev = 1; ev <= ExitVehicleCount; ++ev) {
        for (int item = 0; item < DepartureItemCount; ++item) {
            if (!f.entered[size_t(item)][size_t(ev)])
                w.blank();
            else
                w.number(f.Exit[size_t(item)][size_t(ev)]);
            if (item + 1 < DepartureItemCount) w.zone();
        }
        w.endLine();
    }
    for (int u = 1; u <= 2; ++u) w.textLine(LmoNameOrNone(d.MaFileNames[size_t(u)]));
    for (int e : LmoGridOrder()) w.numberLine(x.grid[size_t(e)]);
    for (int u = 1; u <= 2; ++u) w.textLine(LmoNameOrNone(d.CrsFileNames[size_t(u)]));
    w.numberLine(x.grid[19]);
    w.numberLine(x.grid[29]);
    w.number(x.knownV2).endLine();
}

void ReadLmoFile(CaseReader& r, LmFrame& f, LinearMomentumData& d, LmoExtras& x) {
    // The frame travels in the marker, a 16-bit whole number: a marker outside that range
    // is none a window wrote and reads as an unreadable one, in the frame 0, so no angle of
    // the case is turned by it. Within the range its fraction is kept, every angle exact.
    double marker = 0;
    const bool held = r.read(marker) && WholeSixteenBit(marker);
    f.OffsetAngle = held ? marker - DefaultFormatMarker : 0;

    // The approach angles stand on lines of their own; an empty line is a blank angle.
    for (int u = 1; u <= 2; ++u) {
        QString line;
        if (!r.readLine(line)) break;
        bool found = false;
        const double v = Val(line, &found);
        found = found && std::isfinite(v);
        f.ApproachAngles[size_t(u)] = found ? v : 0;
        f.approachEntered[size_t(u)] = found;
    }
    for (int v = 1; v <= MaxFragments; ++v)
        for (int u = 1; u <= 2; ++u) {
            bool on = false;
            if (r.readBool(on) && on) d.FragmentCount[size_t(u)] = v;
        }
    for (int ev = 1; ev <= ExitVehicleCount; ++ev)
        for (int item = 0; item < DepartureItemCount; ++item) {
            double v = 0;
            if (!r.read(v)) continue;
            f.set(item, ev, IsBlankMarker(v) ? std::nullopt : std::optional<double>(v));
        }
    for (int u = 1; u <= 2; ++u) {
        QString name;
        if (r.readLine(name)) d.MaFileNames[size_t(u)] = name;
    }

    x.grid.fill(BlankMarker);
    for (int e : LmoGridOrder()) {
        double v = BlankMarker;
        if (r.read(v)) x.grid[size_t(e)] = v;
    }
    // read() leaves the reader at the start of the next line: the names follow whole.
    // "None" is the file's word for no scale vehicle: the input shows none.
    for (int u = 1; u <= 2; ++u) {
        QString name;
        if (r.readLine(name)) d.CrsFileNames[size_t(u)] = name == LmoNoneName ? QString() : name;
    }
    for (int e : {19, 29}) {
        double v = BlankMarker;
        if (r.read(v)) x.grid[size_t(e)] = v;
    }
    double known = BlankMarker;
    r.read(known);
    x.knownV2 = IsBlankMarker(known) ? std::nullopt : std::optional<double>(known);

    if (x.grid[19] > 100 || IsBlankMarker(x.grid[19])) x.grid[19] = 5;
    if (x.grid[29] > 200 || IsBlankMarker(x.grid[29])) x.grid[29] = 1;
    d.GraphicsInputs = x.grid;
}

}  // namespace molvane::lm
