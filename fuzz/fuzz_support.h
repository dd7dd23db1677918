#pragma once
// What every fuzz target shares: the input as a byte array (a copy, so a reader that
// counts on the terminating zero of a real file's bytes sees one) and the check that
// ends the run on a broken promise, so libFuzzer keeps the input that broke it.

#include <QtCore/QByteArray>
#include <QtCore/QFile>
#include <QtCore/QString>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "core/settings.h"
#include "core/surface.h"
#include "fuzz_require.h"

namespace molvane::fuzz {

inline QByteArray Bytes(const std::uint8_t* data, std::size_t size) {
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

inline void RequireFinite(double value, const char* what) { Require(std::isfinite(value), what); }

// Case files keep 15 significant digits, as the windows show them: a value saved and
// read back agrees with the one read to within that (both blank counts as the same).
inline bool SameToFifteenDigits(const std::optional<double>& a, const std::optional<double>& b) {
    if (!a || !b) return a.has_value() == b.has_value();
    return std::abs(*a - *b) <= 1e-14 * std::max(std::abs(*a), std::abs(*b));
}

// Whether `v`, rounded to the whole number nearest it (halves to the even one), is one
// a 16-bit signed field holds: -32768 to 32767. The older layouts keep their markers
// so. Written out here rather than asked of the program's own rule, so that a fault in
// that rule is one a target catches.
inline bool RoundsIntoSixteenBits(double v) {
    const double whole = std::nearbyint(v);
    return whole >= -32768.0 && whole <= 32767.0;
}

// Puts `bytes` into a new file at `path` (the old one removed first: truncating a
// file makes some file systems flush it on close, which would make the run measure
// the disk).
inline void PutFile(const QString& path, const QByteArray& bytes) {
    QFile::remove(path);
    QFile file(path);
    Require(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size(), "the input file can be written");
}

// Splits the input at its first line end: the head (without the line end) and the
// rest. Targets that need two inputs (a header and a body) take them this way.
inline void SplitFirstLine(const QByteArray& bytes, QByteArray& head, QByteArray& rest) {
    const qsizetype end = bytes.indexOf('\n');
    if (end < 0) {
        head = bytes;
        rest.clear();
        return;
    }
    head = bytes.left(end);
    rest = bytes.mid(end + 1);
}

// Settings a run solves under, chosen by the input so both unit systems and every
// precision meet every file: bit 0 picks metric units, bits 1-2 the precision,
// bit 3 the acceleration shown as a rate.
inline Settings SettingsFor(std::uint8_t choice) {
    Settings s = Settings::imperialDefaults();
    if (choice & 1u) {
        for (int i : {opt::SpeedFps, opt::Speed2Mph, opt::Imperial, opt::Psi, opt::Fahrenheit, opt::Pounds})
            s.CfgOpt[i] = 0;
        for (int i : {opt::SpeedKph, opt::Speed2Mps, opt::Metric, opt::Bar, opt::Celsius, opt::Kilograms})
            s.CfgOpt[i] = 1;
    }
    s.DecimalPlaces = std::int16_t(1 + ((choice >> 1) & 3u));
    s.CfgOpt[opt::DecimalPlacesInForce] = s.DecimalPlaces;
    if (choice & 8u) {
        s.CfgOpt[opt::AccelFactor] = 0;
        s.CfgOpt[opt::AccelRate] = 1;
    }
    s.Gravity = GravityFor(s);
    return s;
}

inline std::uint8_t LastByte(const std::uint8_t* data, std::size_t size) { return size ? data[size - 1] : 0; }

// A surface that counts what reaches it instead of keeping it: a graph may draw a
// few hundred thousand ticks, and keeping each as a primitive would cost the run
// most of its time. What reaches it lies at finite places (the surface drops the
// rest before). Text is measured as the drawing recorder measures it.
class CountingSurface final : public Surface {
public:
    explicit CountingSurface(double widthTwips = 800 * TwipsPerPixel, double heightTwips = 600 * TwipsPerPixel)
        : width_(widthTwips), height_(heightTwips) {}
    std::size_t drawn = 0;

protected:
    double widthTwips() const override { return width_; }
    double heightTwips() const override { return height_; }
    double textWidthTwips(const QString& text, const SurfaceFont& font) const override {
        return double(text.size()) * font.size * 20 * 0.5;
    }
    double textHeightTwips(const QString&, const SurfaceFont& font) const override { return font.size * 20 * 1.2; }
    void draw(const Primitive& p) override {
        for (double v : {p.x1, p.y1, p.x2, p.y2, p.rx, p.ry})
            Require(std::isfinite(v), "nothing is drawn at a place that is not a number");
        ++drawn;
    }

private:
    double width_, height_;
};

}  // namespace molvane::fuzz
