/*
 * Keeps the state of the configuration options apart from the settings in ProgramContext and moves
 * values between the two. ConfigLoad fills both from the file's bytes, from memory or from the
 * defaults; Click then changes them as the user works, and ConfigAccept copies the selection into
 * CfgOpt before it writes the file. Most clicks change only the selection, so CfgOpt can lag
 * behind it until Accept. The static tables near the top drive the rest: the frame table decides
 * which options exclude each other, and the path rows lead to pointers straight into the context.
 * Effects on the main window go out as posted mailbox commands.
 */
#include "shell/config_options.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QStringDecoder>
#include <algorithm>
#include <cmath>
#include <optional>

#include "core/colour.h"
#include "core/file_chooser.h"
#include "core/mailbox.h"
#include "core/program_context.h"
#include "shell/outside_programs.h"
#include "shell/settings_file.h"

namespace molvane {

namespace {

constexpr qint64 MaxConfigBytes = 1 << 20;

// Guards the arrays of opt::Count entries. Being in range does not make an index an option: 38 to
// 40 are used as CfgOpt slots but belong to no frame.
bool InRange(int index) { return index >= 0 && index < opt::Count; }

QString Fps() { return QStringLiteral("FEET/SECOND") + QString(15, u' ') + QStringLiteral("(f/s)"); }
QString Mph() { return QStringLiteral("MILES/HOUR") + QString(17, u' ') + QStringLiteral("(M/H)"); }
QString Mps() { return QStringLiteral("METERS/SECOND") + QString(10, u' ') + QStringLiteral("(m/s)"); }
QString Kph() { return QStringLiteral("KILOMETERS/HOUR") + QString(6, u' ') + QStringLiteral("(K/H)"); }
QString Knots() { return QStringLiteral("NAUTICAL MILES/HR") + QString(5, u' ') + QStringLiteral("(NM/H)"); }

// The lines of the file's text (CR LF, LF or CR), as the settings reader splits them.
std::vector<QString> PhysicalLines(QByteArrayView bytes) {
    // Stateless makes a sequence cut off at the end of the bytes count as an error instead of
    // being held back for a next call. The decoding runs when the result is converted to QString,
    // so hasError is asked only after that.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    // One bad sequence switches the whole text to Latin-1, where every byte maps to a character,
    // so this second attempt cannot fail.
    if (utf8.hasError()) text = QString::fromLatin1(bytes.data(), bytes.size());
    std::vector<QString> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        if (ch != u'\r' && ch != u'\n') continue;
        lines.push_back(text.mid(start, i - start));
        // Steps over the LF of a CR LF pair so that it ends one line, not two: in "a\r\nb" the CR
        // is at 1, i moves to 2 and the next line starts at 3. Without it every later line number
        // would shift.
        if (ch == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
        start = i + 1;
    }
    // Keeps a last line that has no line end. Text that does end in one adds no empty line, and
    // empty text gives no lines at all.
    if (start < text.size()) lines.push_back(text.mid(start));
    return lines;
}

// A number standing alone on its line (blanks around it allowed); nullopt when the
// line holds anything else.
std::optional<double> LineNumber(const std::vector<QString>& lines, int lineNo) {
    // Line numbers count from 1, as in the file; a file that ends earlier gives nullopt, the same
    // as an unreadable line.
    if (lineNo < 1 || lineNo > int(lines.size())) return std::nullopt;
    bool ok = false;
    const double v = lines[std::size_t(lineNo - 1)].trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v;
}

// Rounds first and checks the range afterwards, so that the cast cannot overflow: "32767.4" gives
// 32767, "32767.5" rounds to 32768 and is refused. Halves round away from zero, so "2.5" gives 3.
std::optional<std::int16_t> LineOption(const std::vector<QString>& lines, int lineNo) {
    const auto v = LineNumber(lines, lineNo);
    if (!v) return std::nullopt;
    const double r = std::round(*v);
    if (r < -32768 || r > 32767) return std::nullopt;
    return std::int16_t(r);
}

}  // namespace

// ---- Tables ----------------------------------------------------------------------------------

const std::vector<ConfigFrameInfo>& ConfigFrames() {
    // The position in this table, not the number in the name, is what ConfigFrameOf returns;
    // Frame10 stands before Frame9. Each option index may stand in one frame only: the lookup
    // stops at the first match, and setSelected clears just that frame.
    static const std::vector<ConfigFrameInfo> frames = {
        {QStringLiteral("Frame1(0)"), QStringLiteral("Input - Primary Output"), {1, 2, 3, 4, 51}},
        {QStringLiteral("Frame2"), QStringLiteral("Secondary Output"), {5, 6, 7, 8, 52}},
        {QStringLiteral("Frame3"), QStringLiteral("Coordinate System"), {9, 10}},
        {QStringLiteral("Frame4"), QStringLiteral("Approach Angle"), {11, 12}},
        {QStringLiteral("Frame5"), QStringLiteral("Linear Displacement"), {13, 14}},
        {QStringLiteral("Frame6"), QStringLiteral("Pressure"), {15, 16}},
        {QStringLiteral("Frame7"), QStringLiteral("Temperature"), {17, 18}},
        {QStringLiteral("Frame8"), QStringLiteral("Weight (Mass)"), {19, 20}},
        {QStringLiteral("Frame10"), QStringLiteral("Acceleration (Selected Modules)"), {21, 22}},
        {QStringLiteral("Frame9"), QStringLiteral("Decimal Precision"), {23, 24, 25, 26}},
        {QStringLiteral("Frame11"), QStringLiteral("Graphics/Animation Background Color"), {27, 28}},
        {QStringLiteral("Frame12"), QStringLiteral("Graphics Line Width"), {29, 30, 31, 32, 33}},
        {QStringLiteral("Frame14(0)"), QStringLiteral("LoadLast Files"), {34, 35}},
        {QStringLiteral("Frame14(1)"), QStringLiteral("Molvane Window Size"), {36, 37}},
    };
    return frames;
}

// Linear search over the frames; option 24, for example, is found at position 9. Other methods use
// -1 as the test for "not an option", which is the answer for 0 and for 38 to 50.
int ConfigFrameOf(int index) {
    const auto& frames = ConfigFrames();
    for (std::size_t f = 0; f < frames.size(); ++f)
        if (std::find(frames[f].options.begin(), frames[f].options.end(), index) != frames[f].options.end())
            return int(f);
    return -1;
}

const std::vector<int>& ConfigOptionIndices() {
    // Must name the same indices as the frame table. SetFromMemory walks this list, so an option
    // missing here would keep its old state when the selection comes from memory.
    static const std::vector<int> all = [] {
        std::vector<int> v;
        for (int i = 1; i <= 37; ++i) v.push_back(i);
        v.push_back(51);
        v.push_back(52);
        return v;
    }();
    return all;
}

QString ConfigOptionCaption(int index) {
    switch (index) {
        case 1:
        case 5:
            return Fps();
        case 2:
        case 6:
            return Mph();
        case 3:
        case 7:
            return Mps();
        case 4:
        case 8:
            return Kph();
        case 51:
        case 52:
            return Knots();
        case 9:
            return QStringLiteral("Right Hand (SAE)");
        case 10:
            return QStringLiteral("Left Hand (Conv)");
        case 11:
            return QStringLiteral("Heading (To)");
        case 12:
            return QStringLiteral("Radial (From)");
        case 13:
            return QStringLiteral("Imperial (in/ft)");
        case 14:
            return QStringLiteral("Metric (cm/m)");
        case 15:
            return QStringLiteral("Pounds  (PSI)");
        case 16:
            return QStringLiteral("Atmospheres (BAR)");
        case 17:
            return QStringLiteral("Fahrenheit (F)");
        case 18:
            return QStringLiteral("Celsius (C)");
        case 19:
            return QStringLiteral("Pounds (lb)");
        case 20:
            return QStringLiteral("Kilograms (kg)");
        case 21:
            return QStringLiteral("Factor");
        case 22:
            return QStringLiteral("Rate");
        case 27:
            return QStringLiteral("Blue");
        case 28:
            return QStringLiteral("White");
        case 34:
            return QStringLiteral("AutoLoad  -  ON");
        case 35:
            return QStringLiteral("AutoLoad  -  OFF");
        case 36:
            return QStringLiteral("Normal");
        case 37:
            return QStringLiteral("Full Screen");
        default:
            break;
    }
    // These captions are plain numbers and match what Click stores: 23 to 26 show 1 to 4 decimal
    // places, 29 to 33 show line widths 1 to 5.
    if (index >= 23 && index <= 26) return QString::number(index - 22);
    if (index >= 29 && index <= 33) return QString::number(index - 28);
    return {};
}

const std::vector<ConfigPathRow>& ConfigPathRows() {
    static const std::vector<ConfigPathRow> rows = {
        // The kinds of program, not the names of one desktop's programs: an empty row
        // stands for the desktop's own choice, as its placeholder says.
        {1, QStringLiteral("Word Processor"), QStringLiteral("as Word Processor"), false},
        {2, QStringLiteral("PDF Reader"), QStringLiteral("as PDF Reader"), false},
        {3, QStringLiteral("CAD / Paint Program"), QStringLiteral("as CAD/Drawing Program"), false},
        {4, QStringLiteral("Web Browser"), QStringLiteral("as Internet Browser"), false},
        {5, QLatin1String(VehicleDataVendorName) + QStringLiteral(" Program Files (Folder)"),
         QStringLiteral("Select folder and Click OK"), true},
        {6, QStringLiteral("Media Player"), QStringLiteral("as Media Player"), false},
    };
    return rows;
}

// The pointer leads into the context itself, so writing through it changes the setting at once,
// with no Accept in between. It is valid only as long as `c` lives. The case numbers must agree
// with the `row` fields of ConfigPathRows.
QString* ConfigPathVariable(int row, ProgramContext& c) {
    switch (row) {
        case 1:
            return &c.WordProcessorPath;
        case 2:
            return &c.PdfReaderPath;
        case 3:
            return &c.PaintProgramPath;
        case 4:
            return &c.BrowserPath;
        case 5:
            return &c.VehicleProgramsFolder;
        case 6:
            return &c.MediaPlayerPath;
        default:
            return nullptr;
    }
}

const std::array<ConfigWebButton, 3>& ConfigWebButtons() {
    static const std::array<ConfigWebButton, 3> buttons = {{
        {QStringLiteral("PhotoDemon (Free)"), QStringLiteral("https://photodemon.org/")},
        {QStringLiteral("2D CAD Program (Free)"), QStringLiteral("https://librecad.org/")},
        {QStringLiteral("3D CAD Program (Free)"), QStringLiteral("https://www.freecad.org/")},
    }};
    return buttons;
}

QString ConfigDrawColor(int button, const ProgramContext& c) {
    if (button < 1 || button > 16) return {};
    // Button 5 reads entry 4, button 6 reads entry 6 and button 16 reads entry 16, so the table
    // needs at least 17 entries.
    const Rgb rgb = c.QbColorTable[std::size_t(button <= 5 ? button - 1 : button)];
    // Each part is padded to two hex digits, otherwise small values would shorten the string: 0,
    // 128, 255 gives "#0080ff".
    return QStringLiteral("#%1%2%3")
        .arg(rgb.r, 2, 16, QLatin1Char('0'))
        .arg(rgb.g, 2, 16, QLatin1Char('0'))
        .arg(rgb.b, 2, 16, QLatin1Char('0'));
}

// ---- Options ---------------------------------------------------------------------------------

ConfigOptions::ConfigOptions() { enabled_.fill(true); }

// An index out of range reads as false here and in enabled(), so callers may ask without checking
// first.
bool ConfigOptions::selected(int index) const { return InRange(index) && selected_[std::size_t(index)]; }
bool ConfigOptions::enabled(int index) const { return InRange(index) && enabled_[std::size_t(index)]; }

void ConfigOptions::setSelected(int index, bool on) {
    // Indices without a frame are ignored, which keeps selected_ false for 0 and for 38 to 50.
    if (!InRange(index) || ConfigFrameOf(index) < 0) return;
    if (on) {
        // Clears the whole frame, the option itself included; the assignment after the loop then
        // sets it. Deselecting skips this, so a frame can be left with nothing selected.
        for (int other : ConfigFrames()[std::size_t(ConfigFrameOf(index))].options)
            selected_[std::size_t(other)] = false;
    }
    selected_[std::size_t(index)] = on;
}

// Changes only whether the option can be used. An option that is selected stays selected when it
// is disabled, so the coupling in Click has to move the selection itself.
void ConfigOptions::setEnabled(int index, bool on) {
    if (InRange(index)) enabled_[std::size_t(index)] = on;
}

// Selects first, then runs the action, and does not ask whether the option is enabled, so a load
// can replay whatever the file holds. Apart from the decimals, background and line width, the
// CfgOpt slots are left for TakeInto.
void ConfigOptions::Click(int index, ProgramContext& c) {
    if (ConfigFrameOf(index) < 0) return;
    setSelected(index, true);
    Settings& s = c.settings;

    // A primary speed unit: which secondary unit comes with it (and is selected), which
    // secondary unit is its own (and disabled), and whether lengths and weights are metric.
    const auto primary = [&](int secondary, int own, bool metric) {
        // Goes over the whole secondary frame so that the unit disabled by the previous primary
        // becomes available again. For km/h the call is primary(7, 8, true): 8 is disabled, 7
        // selected, and metric lengths and kilograms are selected with their counterparts
        // disabled.
        for (int i : {5, 6, 7, 8, 52}) setEnabled(i, i != own);
        setSelected(secondary, true);
        const int length = metric ? opt::Metric : opt::Imperial;
        const int weight = metric ? opt::Kilograms : opt::Pounds;
        setEnabled(opt::Imperial, !metric);
        setEnabled(opt::Metric, metric);
        setEnabled(opt::Pounds, !metric);
        setEnabled(opt::Kilograms, metric);
        setSelected(length, true);
        setSelected(weight, true);
    };

    switch (index) {
        case opt::SpeedFps:
            primary(6, 5, false);
            break;
        case opt::SpeedMph:
            primary(5, 6, false);
            break;
        case opt::SpeedMps:
            primary(8, 7, true);
            break;
        case opt::SpeedKph:
            primary(7, 8, true);
            break;
        case opt::SpeedKnots:
            // Knots go with imperial lengths and pounds, and bring miles per hour as the secondary
            // unit.
            primary(6, 52, false);
            break;
        case 23:
        case 24:
        case 25:
        case 26:
            s.DecimalPlaces = std::int16_t(index - 22);
            break;
        case 27:
            // Both slots of the pair are written together, so the background in force is known
            // before Accept.
            s.CfgOpt[27] = 1;
            s.CfgOpt[28] = 0;
            break;
        case 28:
            s.CfgOpt[27] = 0;
            s.CfgOpt[28] = 1;
            break;
        case 29:
        case 30:
        case 31:
        case 32:
        case 33:
            // One slot holds the width itself, 1 to 5, besides the separate flags of options 29 to
            // 33: a click on 31 stores 3.
            s.CfgOpt[opt::LineWidth] = std::int16_t(index - 28);
            break;
        case 34:
        case 35:
            // The flag is set before the command is posted, so whoever handles the command finds
            // the new state.
            c.AutoLoadOn = index == 34;
            c.postMainCommand(mailbox::ApplySettings);
            break;
        case 36:
        case 37:
            c.FullScreen = index == 37;
            c.postMainCommand(mailbox::SizeMainWindow);
            break;
        default:
            break;  // the other groups only select
    }
    // Slot 0 mirrors the precision after every click. The window takes a value of 0 or less there
    // as a sign that it must load again, so the two must not drift apart.
    s.CfgOpt[0] = s.DecimalPlaces;
}

void ConfigOptions::SetFromMemory(const ProgramContext& c) {
    // Writes the states directly rather than through setSelected: no frame is cleared, and each
    // option shows exactly what its slot says. Enabled states are left as they are.
    for (int i : ConfigOptionIndices()) selected_[std::size_t(i)] = c.settings.CfgOpt[std::size_t(i)] >= 1;
    // Must follow the loop: AutoLoadOn overrides slots 34 and 35, which may not have caught up
    // with it yet.
    selected_[34] = c.AutoLoadOn;
    selected_[35] = !c.AutoLoadOn;
}

// Asks selected() first so that an option already selected does not run its click action again.
// With AutoLoad on, ApplySettings is posted in either case; with it off, only through the click on
// 35.
void ConfigOptions::MatchAutoLoad(ProgramContext& c) {
    if (c.AutoLoadOn) {
        if (!selected(34)) Click(34, c);
        setSelected(35, false);
        c.postMainCommand(mailbox::ApplySettings);
    } else {
        setSelected(34, false);
        if (!selected(35)) Click(35, c);
    }
}

void ConfigOptions::TakeInto(Settings& s) const {
    for (int i = 1; i <= 39; ++i) s.CfgOpt[std::size_t(i)] = selected(i) ? 1 : 0;
    // Must come after the loop, which also passes 38 and 39 and stores 0 there because no frame
    // holds them. Slot 0 and the precision are not touched here; Click keeps those up to date.
    s.CfgOpt[38] = 1;
    s.CfgOpt[39] = 1;
    s.CfgOpt[40] = 6;
    // The two knots options lie beyond the loop's range and need lines of their own, or a choice
    // of knots would not reach the file.
    s.CfgOpt[opt::SpeedKnots] = selected(opt::SpeedKnots) ? 1 : 0;
    s.CfgOpt[opt::Speed2Knots] = selected(opt::Speed2Knots) ? 1 : 0;
}

// ---- Load, defaults, Accept ------------------------------------------------------------------

QByteArray ReadConfigBytes(const ProgramContext& c) {
    return ReadRegularFile(c.programFile(QString::fromLatin1(SettingsFileName)), MaxConfigBytes).bytes;
}

void ConfigDefaults(ConfigOptions& o, ProgramContext& c) {
    Settings& s = c.settings;
    // Declared ahead of the clicks so that it lasts through all of them, until the function
    // returns.
    ComputeHold hold(c);
    // Replaces only an unusable precision, but the click on 26 below sets 4 in any case, so the
    // defaults end with four decimals.
    if (s.DecimalPlaces < 1) s.DecimalPlaces = 4;
    s.CfgOpt[0] = s.DecimalPlaces;
    for (int i = 1; i <= 40; ++i) s.CfgOpt[std::size_t(i)] = 0;
    // Options 51 and 52 are not in this loop; the clicks on 2 and 5 clear them, since selecting an
    // option deselects the rest of its frame.
    for (int i = 1; i <= 37; ++i) o.setSelected(i, false);
    // One option for each frame up to the background colour. The primary unit, 2, comes first
    // because its coupling sets the secondary unit, length and weight; the later clicks on 5, 13
    // and 19 then settle those frames.
    for (int i : {2, 5, 10, 11, 13, 15, 17, 19, 21, 26, 28}) {
        s.CfgOpt[std::size_t(i)] = 1;
        o.Click(i, c);
    }
    s.CfgOpt[opt::LineWidth] = 3;
    o.Click(31, c);
    s.CfgOpt[34] = 1;
    // Besides selecting, this click turns AutoLoadOn on, and the one on 36 turns FullScreen off;
    // both post a command to the main window.
    o.Click(34, c);
    s.CfgOpt[36] = 1;
    o.Click(36, c);
    s.CfgOpt[40] = 1;
    // Five paths are reset. PdfReaderPath is not among them and keeps its value.
    c.WordProcessorPath = DefaultWordProcessorPath;
    c.PaintProgramPath = DefaultPaintProgramPath;
    c.BrowserPath = DefaultBrowserPath;
    c.VehicleProgramsFolder = DefaultVehicleProgramsFolder;
    c.MediaPlayerPath = DefaultMediaPlayerPath;
    // Units changed: g follows them at once, also when a silent save writes nothing.
    s.Gravity = GravityFor(s);
}

ConfigLoadOutcome ConfigLoad(ConfigOptions& o, QByteArrayView bytes, ProgramContext& c) {
    Settings& s = c.settings;
    const auto defaults = [&] {
        ConfigDefaults(o, c);
        // The default clicks posted the window's size and the toolbar's captions: the
        // size is withdrawn (the main window stays as it is), the captions are not, so
        // the toolbar says which line width, background and AutoLoad are in force now
        // rather than what stood before the defaults.
        c.postMainCommand(mailbox::ApplySettings);
        return ConfigLoadOutcome::Defaults;
    };
    // Tested before SuppressEvents, so a silent save with no usable precision in memory also ends
    // in the defaults; the window then reports that nothing was saved.
    if (s.DecimalPlaces < 1) return defaults();

    if (c.SuppressEvents) {
        o.SetFromMemory(c);
        return ConfigLoadOutcome::FromMemory;
    }

    // Reading goes into this working copy. Values move on to the context only as far as fieldsRead
    // reaches, so a file that breaks off leaves the later settings alone.
    SettingsFileData d = TakeSettingsData(c);
    const SettingsReadResult r = ReadSettingsText(bytes, d);
    const int n = r.fieldsRead;

    // Lines 2 to 7, each as far as it was read.
    QString* const paths[] = {&c.WordProcessorPath, &c.PaintProgramPath,      &c.BrowserPath,
                              &c.PdfReaderPath,     &c.VehicleProgramsFolder, &c.MediaPlayerPath};
    // Must stay in the same order as `paths`, which is the file's order and not that of the rows
    // on screen: the PDF reader is fourth here but row 2 there. With n = 4 the loop copies the
    // first three.
    const QString* const read[] = {&d.WordProcessorPath, &d.PaintProgramPath,      &d.BrowserPath,
                                   &d.PdfReaderPath,     &d.VehicleProgramsFolder, &d.MediaPlayerPath};
    for (int k = 0; k < 6 && n >= 2 + k; ++k) {
        *paths[k] = *read[k];
        // A browser named only "Internet Explorer" (a file from a Windows
        // installation) means the system's own browser.
        if (k == 2 && c.BrowserPath.toLower() == QLatin1String("internet explorer")) c.BrowserPath = DefaultBrowserPath;
    }

    // Line 8: the precision, then each option in order with its click action.
    const int optionsRead = std::clamp(n - 7, 0, SettingsLineOptionCount);
    // With n = 10 optionsRead is 3: the precision and options 1 and 2. DecimalPlaces must be set
    // before the clicks, because each click copies it back into slot 0.
    if (optionsRead >= 1) {
        s.CfgOpt[0] = d.CfgOpt[0];
        s.DecimalPlaces = d.CfgOpt[0];
    }
    // Later entries overrule what an earlier click brought along. If the file has 2 and 8 set, the
    // click on 2 selects 5; the 0 stored for 5 deselects it again, and the click on 8 selects the
    // stored unit.
    for (int i = 1; i < optionsRead; ++i) {
        const std::int16_t v = d.CfgOpt[std::size_t(i)];
        s.CfgOpt[std::size_t(i)] = v;
        if (i > 37) continue;  // 38 to 40 have no option
        if (v >= 1)
            o.Click(i, c);
        else
            o.setSelected(i, false);
    }
    // Only a complete option line decides these two flags here. Should both slots of a pair be
    // set, the later test wins: 35 over 34, and 37 over 36.
    if (optionsRead == SettingsLineOptionCount) {
        if (s.CfgOpt[34] != 0) c.AutoLoadOn = true;
        if (s.CfgOpt[35] != 0) c.AutoLoadOn = false;
        if (s.CfgOpt[36] != 0) c.FullScreen = false;
        if (s.CfgOpt[37] != 0) c.FullScreen = true;
    }
    // Lines 9 to 11 (line 11 is the id read; the id the next save writes stays).
    if (n >= 49) c.ToolbarHidden = d.ToolbarHidden;
    if (n >= 50) c.StatusBarHidden = d.StatusBarHidden;
    if (n >= 51) c.SuppressedNewsId = d.SuppressedNewsId;

    // Up to line 12 every failure means: no usable settings.
    if (!r.ok() && (r.failedLine == 0 || r.failedLine <= 12)) return defaults();

    // Lines 13 to 19: each field on its own; one that cannot be read is skipped.
    const std::vector<QString> lines = PhysicalLines(bytes);
    // Primary before secondary: a click on primary knots selects 6, and a secondary unit stored as
    // knots must be able to replace that.
    for (const auto& [lineNo, index] : {std::pair{14, int(opt::SpeedKnots)}, std::pair{15, int(opt::Speed2Knots)}}) {
        const auto v = LineOption(lines, lineNo);
        if (!v) continue;
        s.CfgOpt[std::size_t(index)] = *v;
        if (*v != 0)
            o.Click(index, c);
        else
            o.setSelected(index, false);
    }
    // Comes after the option clicks, so the stored width replaces the one a click on 29 to 33 has
    // set.
    if (const auto v = LineOption(lines, 17)) s.CfgOpt[opt::LineWidth] = *v;
    // Read as a plain number, so fractions survive: 0.5 stays 0.5, while 2 becomes 0.
    if (const auto v = LineNumber(lines, 19)) c.EnhancedGraphics = *v > 1 ? 0 : *v;

    if (c.VehicleProgramsFolder.isEmpty() || c.VehicleProgramsFolder.startsWith(QLatin1String("999")))
        c.VehicleProgramsFolder = DefaultVehicleProgramsFolder;
    return ConfigLoadOutcome::FromFile;
}

SaveResult ConfigAccept(const ConfigOptions& o, ProgramContext& c) {
    // Must come first: the file is written from the settings in `c`, and gravity is worked out
    // from the units stored there. The changes in memory remain even when the write fails.
    o.TakeInto(c.settings);
    SaveResult written = WriteSettingsFile(c);
    c.settings.Gravity = GravityFor(c.settings);
    c.PictureRefreshHold = true;
    return written;
}

// ---- Path rows ---------------------------------------------------------------------------------

QString ConfigPathEdited(int row, const QString& text, ProgramContext& c) {
    QString* target = ConfigPathVariable(row, c);
    // Only a text of exactly one blank empties the row; blanks within a path are kept. For an
    // unknown row nothing is stored, but the text is still returned.
    const QString kept = text == QStringLiteral(" ") ? QString() : text;
    if (target) *target = kept;
    return kept;
}

bool ConfigBrowse(int row, ProgramContext& c) {
    QString* target = ConfigPathVariable(row, c);
    if (!target || !c.fileChooser) return false;
    const auto& rows = ConfigPathRows();
    const auto it = std::find_if(rows.begin(), rows.end(), [row](const ConfigPathRow& r) { return r.row == row; });
    if (it == rows.end()) return false;

    FileRequest request;
    request.open = true;
    request.chooseFolder = it->folder;
    // For row 2 this gives "Open as PDF Reader"; for the folder row the suffix is the whole
    // prompt.
    request.title = it->folder ? it->browseSuffix : QStringLiteral("Open ") + it->browseSuffix;
    request.filter = it->folder ? QString() : QStringLiteral("*.*");
    // Start where the current choice lives, else in the program folder.
    const QFileInfo current(*target);
    const QString start = it->folder ? *target : current.absolutePath();
    // For "/usr/bin/viewer" the dialog starts in "/usr/bin". An empty setting or a folder that no
    // longer exists leads to the program folder instead.
    request.folder = !target->isEmpty() && QFileInfo(start).isDir() ? start : c.ProgramFolder;

    const QString chosen = c.fileChooser->choose(request);
    // Puts the working directory back to the program folder whatever the dialog did to it, and
    // before the cancel test so that both outcomes are covered.
    QDir::setCurrent(c.ProgramFolder);
    // Cancel keeps the setting on every row, the browser's included.
    if (chosen.isEmpty()) return false;
    *target = chosen;
    // Posted after the new folder is stored, so the handler finds it in place; the program rows
    // post nothing.
    if (it->folder) c.postMainCommand(mailbox::SetupOutsidePrograms);
    return true;
}

}  // namespace molvane
