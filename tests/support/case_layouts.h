#pragma once
// Another window's case layout, declared by a test without that window: its markers and
// a reading of so many numbers, as a layout whose file is that long declares itself.

#include <QtCore/QString>
#include <functional>

#include "core/case_file.h"

namespace molvane::test {

// A declared reading of `count` numbers, the marker first.
inline std::function<QString(CaseReader&)> NumbersRead(int count, ShorterFiles shorter = ShorterFiles::Refused) {
    return [count, shorter](CaseReader& r) {
        if (shorter == ShorterFiles::Taken) r.mayEndHere();
        for (int k = 0; k < count; ++k) {
            double v = 0;
            if (!r.read(v)) break;
        }
        return QString();
    };
}

}  // namespace molvane::test
