#include "timedistance/deceleration/deceleration_file.h"

namespace molvane::tdd {

namespace {

QString CaptionOf(double v) { return IsBlankMarker(v) ? QString() : QString::number(v, 'g', 15); }

void ReadSlot(CaseReader& r, TddCase& c, int slot) {
    r.read(c.values[slot]);
    c.captions[slot] = CaptionOf(c.values[slot]);
}

}  // namespace

void WriteTddFile(CaseWriter& w, const TddCase& c) {
    w.numberLine(DefaultFormatMarker);
    for (int slot : TddFileSlots) {
        if (c.captions[slot].isEmpty())
            w.blank();
        else
            w.number(c.values[slot]);
        w.zone();
    }
}

void ResetTddCase(TddCase& c) {
    for (int i = 16; i <= 33; ++i) c.values[i] = BlankMarker;
}

void ReadTddFile(CaseReader& r, TddCase& c) {
    double marker = 0;
    r.read(marker);  // not tested: any first number is taken as the marker
    c.values[0] = marker;
    for (int i = 1; i <= 9; ++i) ReadSlot(r, c, i);
    for (int i = 16; i <= 33; ++i) ReadSlot(r, c, i);
    for (int i : {14, 15}) {
        c.values[i] = BlankMarker;
        ReadSlot(r, c, i);
    }
    if (c.values[14] > 100 || c.captions[14].isEmpty()) {
        c.values[14] = 5;
        c.captions[14] = QStringLiteral("5");
    }
    if (c.values[15] > 200 || c.captions[15].isEmpty()) {
        c.values[15] = 1;
        c.captions[15] = QStringLiteral("1");
    }
}

}  // namespace molvane::tdd
