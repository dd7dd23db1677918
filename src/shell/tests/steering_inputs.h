#pragma once
// The inputs of the registered windows that steer the window rather than hold its case,
// so that no case file keeps them: the walks that reopen a saved case pass over them.

#include <QtCore/QString>
#include <map>
#include <set>

namespace molvane::test {

// Inputs that steer the window rather than hold the case, so no file keeps them: a
// command typed into an input, the phase or frame on show, a run's end.
inline bool SteersTheWindow(const QString& tag, int input) {
    static const std::map<QString, std::set<int>> steering = {
        {QStringLiteral("TD3"), {9}},                   // "Re Do from Event"
        {QStringLiteral("TDS"), {9}},                   // "Re Do from Surface"
        {QStringLiteral("EDM"), {0, 1, 5, 6, 7}},       // phases on show; the time, distance or speed to mark
        {QStringLiteral("MAN"), {1, 21, 22}},           // the phase on show; the animation's key frame and time
        {QStringLiteral("KER"), {0}},                   // the phase on show
        {QStringLiteral("CAA"), {15}},                  // "Run to:"
        {QStringLiteral("COE"), {1}},                   // the first approach angle sets the frame (shown as 180)
        {QStringLiteral("FLV"), {6, 7}},                // the time or distance the position is asked at
        {QStringLiteral("PGM"), {17, 18, 19, 20, 45}},  // the point being entered; the file keeps the table's
        // The load on show and the load count: a working copy that "DO" stores.
        {QStringLiteral("LCA"), {20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31}},
        {QStringLiteral("LCB"), {20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31}},
        {QStringLiteral("RPM"), {5}},  // the target speed: a re-display computes from the engine speed it gave
    };
    const auto at = steering.find(tag);
    return at != steering.end() && at->second.count(input) > 0;
}

}  // namespace molvane::test
