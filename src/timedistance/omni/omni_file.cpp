#include "timedistance/omni/omni_file.h"

#include <cmath>

#include "core/case_file.h"

namespace molvane::tcb {

namespace {

// The marker most layouts write tells nothing of whose case a file is: the reading
// does. A file that ends before the case does is read as far as it goes.
[[maybe_unused]] const bool LayoutDeclared =
    DeclareCaseLayout(QStringLiteral("tcb"), {{}, ReadingOnto<OmniCase>(ReadTcbFile, ShorterFiles::Taken)});

}  // namespace

namespace {

// The event inputs in the order of the file (the spare values stand after the first).
template <class Event>
auto EventFields(Event& e) {
    return std::array{&e.factor, &e.distance, &e.time, &e.initial, &e.final};
}

// The menu's fields in the order of the file: the cells 16 to 30, then the range and
// interval percentages.
template <class Menu>
auto MenuFields(Menu& m) {
    std::vector<decltype(&m.rangePercent)> out;
    for (int i = FirstCell; i <= LastCell; ++i) out.push_back(MenuField(m, i));
    out.push_back(&m.rangePercent);
    out.push_back(&m.intervalPercent);
    return out;
}

// A field as the file holds it: the blank marker for a blank one.
double Item(const Quantity& q) { return q.given() ? q.or0() : BlankMarker; }

// Reads one item into `q`: the blank marker is blank; an item that cannot be read
// keeps what `q` held.
void ReadItem(CaseReader& r, Quantity& q) {
    double v = Item(q);
    if (r.read(v)) q = IsBlankMarker(v) ? Quantity() : Quantity(v);
}

}  // namespace

void WriteTcbFile(CaseWriter& w, const OmniCase& c) {
    w.numberLine(TcbFormatMarker);
    for (int i = 1; i <= 3; ++i) w.boolean(c.selected[size_t(i)]).endLine();
    const auto event = EventFields(c.event);
    w.number(Item(*event[0])).zone();
    for (double v : c.spare) w.number(v).zone();
    for (size_t i = 1; i < event.size(); ++i) w.number(Item(*event[i])).zone();
    const int count = int(std::min<size_t>(c.rows.size(), MaxArrayCount));
    w.number(count).endLine();
    for (int n = 0; n < count; ++n) {
        const ArrayRow& row = c.rows[size_t(n)];
        for (int k = 0; k < 5; ++k) {
            w.number(row[size_t(k)]);
            if (k < 4) w.zone();
        }
        w.endLine();
    }
    for (const Quantity* q : MenuFields(c.menu)) w.number(Item(*q)).zone();
}

bool ReadTcbFile(CaseReader& r, OmniCase& c) {
    double marker = 0;
    if (!r.read(marker)) return false;
    c.rows.clear();
    for (int i = 1; i <= 3; ++i) {
        QString flag;
        if (!r.readText(flag)) continue;
        if (flag.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0) {
            c.selected = {};
            c.selected[size_t(i)] = true;
            c.mode = i;
            c.event = {};
        } else if (flag.compare(QStringLiteral("False"), Qt::CaseInsensitive) == 0) {
            c.selected[size_t(i)] = false;
        }
    }
    const auto event = EventFields(c.event);
    ReadItem(r, *event[0]);
    for (double& v : c.spare) r.read(v);
    for (size_t i = 1; i < event.size(); ++i) ReadItem(r, *event[i]);
    if (!r.atEnd()) {
        double count = 0;
        if (r.read(count) && count >= 1 && count <= MaxArrayCount && count == std::floor(count)) {
            c.rows.assign(size_t(count), ArrayRow{});
            for (ArrayRow& row : c.rows)
                for (double& v : row) r.read(v);
        }
    }
    for (int i = FirstCell; i <= LastCell; ++i) ReadItem(r, *MenuField(c.menu, i));
    // A percentage the file does not hold, or one out of range, falls back.
    for (Quantity* q : {&c.menu.rangePercent, &c.menu.intervalPercent}) {
        *q = Quantity();
        ReadItem(r, *q);
    }
    Quantity& range = c.menu.rangePercent;
    Quantity& interval = c.menu.intervalPercent;
    if (range.blank() || !(range.or0() <= 100)) range = 5.0;
    if (interval.blank() || !(interval.or0() <= 200)) interval = 1.0;
    return true;
}

void WriteTcbHandOver(CaseWriter& w, const TcbHandOver& h) {
    w.numberLine(TcbFormatMarker);
    w.boolean(h.factor > 0).endLine();
    w.boolean(h.factor < 0).endLine();
    w.boolean(h.factor == 0).endLine();
    // The values go over with every digit, so the receiver solves what was sent.
    w.fullNumber(std::fabs(h.factor)).endLine();
    w.blank().endLine();
    w.blank().endLine();
    w.numberLine(100);
    for (const std::optional<double>& v : {h.distance, h.time, h.initialSpeed, h.finalSpeed}) {
        if (v)
            w.fullNumber(*v).endLine();
        else
            w.blank().endLine();
    }
}

}  // namespace molvane::tcb
