// The SMAC animation's loading of a run's files on arbitrary bytes, then a replay of
// what was loaded. The first byte says whether the run has two vehicles and, by its
// bits, which of the six files exist; the rest is cut at its NUL bytes into
// "V1PVA.dat", "V2PVA.dat", "SLAMV1.dat", "SLAMV2.dat", "DamageV1.DAT" and
// "DamageV2.DAT" in that order (each file through its own fuzzed reader first). A
// run without a vehicle-1 dataset, or with two vehicles and no vehicle-2 dataset, is
// no run; one that loads gives records, phases and a first contact in range, and a
// replay without waiting (slow motion 0) hands over only records of the run, in
// order, and ends (resumed where it pauses at the contact).
#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <array>

#include "fuzz_support.h"
#include "smac/results/animation_player.h"

using namespace molvane;
using namespace molvane::smac;
using fuzz::Require;

namespace {

QTemporaryDir* g_folder = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    g_folder = new QTemporaryDir(QDir::temp().filePath(QStringLiteral("animation-run-XXXXXX")));
    Require(g_folder->isValid(), "a program folder for the run");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const QDir folder(g_folder->path());
    const bool twoVehicles = data[0] & 1;
    const std::array<QString, 6> names = {Vehicle1PvaName, Vehicle2PvaName,          SlamFileName(1),
                                          SlamFileName(2), VehicleDamageFileName(1), VehicleDamageFileName(2)};
    const QList<QByteArray> parts = fuzz::Bytes(data + 1, size - 1).split('\0');
    for (std::size_t k = 0; k < names.size(); ++k) {
        const QString path = folder.filePath(names[k]);
        QFile::remove(path);
        const bool exists = (data[0] >> (k + 1)) & 1 || k == 0;
        if (exists && qsizetype(k) < parts.size()) fuzz::PutFile(path, parts[qsizetype(k)]);
    }

    AnimationRun run;
    const RunLoad load = LoadAnimationRun(folder.path(), twoVehicles, run);
    Require(run.twoVehicles == twoVehicles, "the run keeps the vehicle count asked for");
    if (load != RunLoad::Ok) {
        Require(run.pva[0].empty() || (twoVehicles && run.pva[1].empty()), "no run only without a motion dataset");
        return 0;
    }
    Require(!run.pva[0].empty() && (!twoVehicles || !run.pva[1].empty()), "a run has its motion datasets");
    const std::size_t records = run.records();
    Require(records >= run.pva[0].size(), "every record of vehicle 1 is replayed");
    for (std::size_t i = 0; i < records; ++i) {
        const int phase = run.phase(i);
        Require(phase >= 0 && phase <= 2, "a phase before, in or after contact");
    }
    Require(run.firstContact() <= records, "the first contact within the run");

    PlayerSettings settings;
    settings.displayInterval = data[0] >> 5;
    settings.slowMotion = 0;
    settings.rotation = 90.0 * ((data[0] >> 3) & 3);
    std::size_t handed = 0, last = 0;
    bool ordered = true, inRun = true;
    AnimationPlayer::Sink sink;
    sink.record = [&](std::size_t record, bool) {
        inRun = inRun && record < records;
        ordered = ordered && (handed == 0 || record >= last);
        last = record;
        ++handed;
    };
    AnimationPlayer player(run, settings, sink, {});
    player.start(0);
    double now = 0;
    // The intervals that pause at the contact wait for the user: the replay resumes.
    for (std::size_t step = 0; step < 4 * records + 8 && player.advance(now); ++step) {
        if (player.state() == AnimationPlayer::State::Paused) player.resume(now);
        now += 2;
    }
    Require(inRun, "only records of the run are handed over");
    Require(ordered, "records in order");
    Require(player.state() == AnimationPlayer::State::Stopped, "a replay without waiting ends");
    return 0;
}
