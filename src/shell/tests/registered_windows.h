#pragma once
// Every window the program registers, opened as the menus open it, with a user who
// answers each question with its default answer, cancels every file question it is
// not given a name for and whose printing goes to PDF files; and a typical case of
// each module to type into it.
// The whole-window sweeps (nasty typing, impossible input) share it.

#include <QtCore/QDir>
#include <QtCore/QPointer>
#include <QtCore/QRegularExpression>
#include <QtPrintSupport/QPrinter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <cctype>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/file_chooser.h"
#include "core/module_registry.h"
#include "core/prompter.h"
#include "core/vehicle_programs.h"
#include "forms/form.h"
#include "platform/printer_choice.h"
#include "platform/report_output.h"
#include "shell/program_wiring.h"
#include "shipped_data.h"
#include "support/key_typing.h"
#include "support/molvane_test.h"
#include "vehicles/lookup/lookup_window.h"

namespace molvane::test {

// Answers every message with its default button and every text question with its
// default text. A window that keeps asking (a retry loop) is cut off and reported.
class DefaultAnswerPrompter final : public Prompter {
public:
    std::vector<MessageRequest> shown;
    std::vector<InputRequest> asked;
    int sinceReset = 0;

    int message(const MessageRequest& r) override {
        shown.push_back(r);
        if (++sinceReset > 100) {
            ADD_FAILURE() << "question asked again and again: " << r.text.toStdString();
            return answer::Cancel;
        }
        return DefaultAnswerOf(r);
    }
    std::optional<QString> input(const InputRequest& r) override {
        asked.push_back(r);
        if (++sinceReset > 100) {
            ADD_FAILURE() << "input asked again and again: " << r.prompt.toStdString();
            return std::nullopt;
        }
        return r.defaultText;
    }
};

// Answers No to a window's question at a close while an input holds no number (the
// close goes on, keeping the last case as it was saved), and passes every other
// question to `inner`, which records it.
class NoToTheCloseQuestion final : public Prompter {
public:
    explicit NoToTheCloseQuestion(std::shared_ptr<Prompter> inner) : inner_(std::move(inner)) {}
    int message(const MessageRequest& r) override {
        const int given = inner_ ? inner_->message(r) : DefaultAnswerOf(r);
        return IsCloseQuestion(r) ? answer::No : given;
    }
    std::optional<QString> input(const InputRequest& r) override {
        return inner_ ? inner_->input(r) : std::optional<QString>(r.defaultText);
    }
    static bool IsCloseQuestion(const MessageRequest& r) {
        return r.buttons == MsgButtons::YesNo && r.text.endsWith(QLatin1String("Go back to the input?"));
    }

private:
    std::shared_ptr<Prompter> inner_;
};

// Cancels every file question but those a walk answers first: the next name of
// `answers` answers the next question.
class CancellingChooser final : public FileChooser {
public:
    std::vector<FileRequest> requests;
    std::deque<QString> answers;
    QString choose(const FileRequest& r) override {
        requests.push_back(r);
        if (answers.empty()) return {};
        const QString name = answers.front();
        answers.pop_front();
        return name;
    }
};

// The printer question left as it was (no copies); print jobs go to PDF files.
class SilentPrinterChoice final : public PrinterChoice {
public:
    int choose() override { return 0; }
};

// A number the user could take for a result but that is none.
inline const QRegularExpression& BrokenNumber() {
    static const QRegularExpression re(QStringLiteral(R"((?<![A-Za-z])(-?nan|-?inf|-?infinity)(?![A-Za-z]))"),
                                       QRegularExpression::CaseInsensitiveOption);
    return re;
}

// A typical case of each module, typed into its inputs.
inline const std::map<QString, std::vector<std::pair<int, QString>>>& TypicalInputs() {
    static const std::map<QString, std::vector<std::pair<int, QString>>> m = {
        {"TDD", {{1, ".7"}, {4, "100"}, {6, "2"}, {7, "60"}}},
        {"TDA", {{1, ".3"}, {7, "10"}, {6, "2"}}},
        {"TCB", {{1, ".7"}, {7, "60"}}},
        {"TD3", {{1, ".7"}, {4, "100"}, {7, "60"}, {8, "0"}}},
        {"TDS", {{1, ".7"}, {4, "100"}, {7, "60"}, {8, "0"}}},
        {"ATD", {{7, "150"}, {2, ".2"}, {3, "1"}, {4, ".1"}, {5, ".7"}, {6, "0"}, {1, "30"}}},
        {"ADF", {{1, "30"}, {3, "50"}}},
        {"PFL",
         {{9, "3000"},
          {10, "4000"},
          {1, "0"},
          {2, "90"},
          {3, "20"},
          {4, "60"},
          {5, "44"},
          {6, "29.3"},
          {7, "30"},
          {8, "25"}}},
        {"EDM", {{2, "60"}, {3, "30"}, {4, "2"}}},
        // Inline momentum: delta-V 1, both weights, restitution, impact speed 1.
        {"VIM", {{1, "20"}, {2, "3000"}, {3, "3000"}, {4, ".1"}, {5, "30"}}},
        {"LMO", {{1, "180"}, {10, "270"}, {2, "30"}, {3, "3000"}, {4, "40"}, {11, "60"}, {12, "4000"}, {13, "30"}}},
        // Crush: weight, damage width, PDOF, A, B, and C1, C2 of the crush grid.
        {"CRS", {{3, "3000"}, {4, "60"}, {6, "10"}, {7, "300"}, {8, "50"}, {101, "10"}, {102, "12"}}},
        // Range: three values; triangle: a, b and the right angle C; quadratic: A, B, C;
        // combined speed: three speeds, the first one typed.
        {"RMC", {{1, "10"}, {2, "20"}, {3, "30"}}},
        {"TRI", {{4, "3"}, {5, "4"}, {3, "90"}}},
        {"QUAD", {{1, "1"}, {2, "5"}, {3, "6"}}},
        {"CSF", {{1, "3"}, {2, "30"}}},
        // Animation: unit 1's factor, distance and time, vehicle 1's start distance.
        {"ZSTRIDE", {{60, ".7"}, {61, "100"}, {62, "2"}, {33, "150"}}},
        // Following: V1, V2, reaction time, lateral distance and factor, deceleration.
        {"CAF", {{1, "88"}, {2, "44"}, {6, "1.5"}, {5, "12"}, {9, ".5"}, {11, ".7"}}},
        // Braking: Mu, braking, V1, impact distance, reaction time, V2, clear distance.
        {"BTA", {{1, ".7"}, {4, "100"}, {5, "88"}, {6, "100"}, {7, "1.5"}, {8, "44"}, {9, "12"}}},
        // Pass: speeds, lengths, lane distance, separations and both lateral factors.
        {"PSM", {{1, "88"}, {2, "66"}, {3, "16"}, {4, "16"}, {5, "12"}, {6, "20"}, {8, ".3"}, {10, ".3"}, {12, "20"}}},
        // Separation: both factors and speeds, the reaction time and the safe distance.
        {"MSD", {{1, ".7"}, {2, "60"}, {4, "1.5"}, {5, "10"}, {6, ".7"}, {7, "60"}}},
        // Crossing paths: both units decelerating at .7 from 60 ft/s, 100 ft out, at right angles.
        {"CAA",
         {{0, "90"},
          {1, ".7"},
          {2, "60"},
          {4, "1.5"},
          {5, "100"},
          {6, "16"},
          {7, "6"},
          {8, ".7"},
          {9, "60"},
          {11, "1.5"},
          {12, "100"},
          {13, "16"},
          {14, "6"}}},
        {"CAM", {{4, "73.3333"}, {1, ".7"}, {5, "1.5"}, {6, ".5"}, {7, "12"}, {8, "30"}}},
        // Trucks: a tractor and semi-trailer (weight and balance, option 1); the rollover
        // cross-section on a 500 ft turn.
        {"WAB",
         {{1, "15000"},
          {2, "50"},
          {3, "160"},
          {4, "170"},
          {5, "420"},
          {6, "12000"},
          {7, "30000"},
          {8, "220"},
          {9, "200"}}},
        {"LCA",
         {{1, "180"},
          {2, "36"},
          {3, "12"},
          {4, "2"},
          {5, "20"},
          {6, "60"},
          {7, "40"},
          {8, "18000"},
          {9, "576"},
          {10, "162"},
          {11, "102"},
          {12, "48"},
          {13, "288"},
          {14, "72"},
          {15, "14000"},
          {16, "36"},
          {17, "480"},
          {18, "2"},
          {19, "20"}}},
        {"LCB",
         {{1, "200"},
          {2, "36"},
          {3, "100"},
          {4, "1"},
          {5, "20"},
          {6, "90"},
          {7, "40"},
          {8, "15000"},
          {9, "240"},
          {10, "96"},
          {11, "96"},
          {12, "48"}}},
        {"SCAM", {{7, "1"}, {8, "1"}, {9, "0"}, {1, ".7"}, {13, ".7"}, {2, "100"}, {11, "100"}, {5, "60"}}},
        {"MOT", {{1, "50"}, {2, "20"}, {3, "0"}}},
        // Motorcycle crush: wheelbase shortened 10 in, car crushed 5 in, a 400 lb machine.
        {"MCC", {{1, "10"}, {2, "5"}, {3, "400"}}},
        // Low speed: friction, contact time, restitution, both weights and delta-V 1.
        {"LSC", {{1, ".25"}, {2, ".12"}, {3, ".2"}, {4, "3500"}, {5, "3000"}, {7, "6"}}},
        // Pedestrian vault: vehicle f, throw, centre of mass, launch angle, pedestrian
        // weight, pedestrian friction, vehicle weight and perception time.
        {"P2D", {{1, ".7"}, {2, "50"}, {3, "3"}, {4, "15"}, {11, "170"}, {14, ".7"}, {16, "3500"}, {17, "1.5"}}},
        // Airborne: a landing 50 ft on and 5 ft down, a take-off angle of 30; vault and
        // slide: a throw of 100 ft on level ground, friction .7, launch angle 20.
        {"FLV", {{1, "50"}, {2, "-5"}, {3, "30"}}},
        {"VSI", {{1, "100"}, {2, "0"}, {3, ".7"}, {4, "20"}}},
        {"ROL", {{1, "96"}, {2, "96"}, {3, "2"}, {4, "30"}, {5, "80"}, {6, "40"}, {7, ".02"}, {8, "500"}}},
        // Calculators: engine speed, ratios and tire radius; a tire's pressure and
        // footprint ratio; a curve's chord, middle ordinate, Mu and superelevation; a
        // lean angle's speed and angle; a square photographed and doubled.
        {"RPM", {{1, "2000"}, {2, "1"}, {3, "3.08"}, {4, "13"}}},
        {"H2O", {{1, "35"}, {2, ".7"}}},
        {"YAW", {{2, "200"}, {3, "20"}, {4, ".7"}, {5, ".02"}}},
        {"MLA", {{1, "30"}, {4, "30"}}},
        {"TOF", {{3, "100"}, {6, "50"}, {7, "10"}}},
        {"CNV", {{1, "100"}}},
        // Weight shift: the wheels weighed level and with the front axle raised, braking
        // on all four.
        {"WST",
         {{1, "108"},
          {2, "60"},
          {8, ".7"},
          {9, ".7"},
          {10, ".7"},
          {11, ".7"},
          {12, "50"},
          {13, "50"},
          {14, "40"},
          {15, "40"},
          {16, "12"},
          {17, "1000"},
          {18, "950"},
          {19, "800"},
          {20, "750"},
          {21, "40"},
          {24, "840"},
          {25, "790"}}},
        {"PGM",
         {{1, "0"},
          {2, "0"},
          {3, "0"},
          {4, "0"},
          {5, "10"},
          {6, "0"},
          {7, "20"},
          {8, "0"},
          {9, "10"},
          {10, "10"},
          {11, "20"},
          {12, "20"},
          {13, "0"},
          {14, "10"},
          {15, "0"},
          {16, "20"},
          {17, "5"},
          {18, "5"}}},
    };
    return m;
}

class RegisteredWindowTest : public MolvaneTest {
public:
    void SetUp() override {
        MolvaneTest::SetUp();
        currentPrompter() = answers;
        currentFileChooser() = files;
        UseShippedData();
        QDir(folder()).mkdir(QStringLiteral("vehicles"));
        vehiclePrograms().VehicleProgramsFolder = path(QStringLiteral("vehicles"));
        writeFile(QStringLiteral("vehicles/ASVeh1.4N6"),
                  "4.2\r\nGeneric Minivan\r\n2005\r\nGENERIC\r\nMinivan\r\n4\r\nMINI VAN\r\n4200\r\n56\r\n44\r\n"
                  "FRONT\r\n200.456\r\n69\r\n77\r\n120\r\n38\r\n42\r\n65\r\n65\r\nAUTOMATIC\r\n");
        writeFile(QStringLiteral("vehicles/ASVeh2.4N6"), "4.2,Garbage,x,y,1e999,-,abc\r\n");
        ReportSession& s = reportSession();
        s.printerChoice = std::make_shared<SilentPrinterChoice>();
        s.captureActiveWindow = [] {
            QImage image(40, 30, QImage::Format_RGB32);
            image.fill(Qt::white);
            return image;
        };
        s.makePrinter = [this] {
            auto printer = std::make_unique<QPrinter>();
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(path(QStringLiteral("job.pdf")));
            return printer;
        };
        RegisterAllModules(*currentModules());
    }
    void TearDown() override {
        closeStrayWindows();
        MolvaneTest::TearDown();
    }

    // Every top-level window left over (graphs, reports, module windows) closes, one
    // whose input holds no number too (its close answered No).
    static void closeStrayWindows() {
        const std::shared_ptr<Prompter> asking = currentPrompter();
        currentPrompter() = std::make_shared<NoToTheCloseQuestion>(asking);
        for (int round = 0; round < 3; ++round) {
            for (QWidget* t : QApplication::topLevelWidgets())
                if (t->isVisible()) t->close();
            QApplication::processEvents();
        }
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        currentPrompter() = asking;
    }

    QPointer<QWidget> make(const ModuleInfo& m) {
        answers->sinceReset = 0;
        QObject* o = m.create({});
        auto* w = qobject_cast<QWidget*>(o);
        if (w) {
            w->resize(1100, 700);
            if (!paints) w->setUpdatesEnabled(false);
        }
        QApplication::processEvents();
        return w;
    }

    // Whether the windows made paint. A walk that compares captions and files, never
    // pixels, leaves painting out: painting is a fifth of such a walk's time, and the
    // layout walks, the nasty typing and the windows' own tests paint every window.
    bool paints = true;

    void typeCase(const ModuleInfo& m, QWidget* w) {
        auto* form = qobject_cast<Form*>(w);
        auto it = TypicalInputs().find(m.tag);
        if (form && it != TypicalInputs().end())
            for (const auto& [i, text] : it->second) TypeOver(*form, i, text);
        // Look-up: the second make, year and model there are (the first is a heading).
        if (auto* daz = qobject_cast<frmDAZ*>(w)) {
            auto pick = [](QComboBox* c) {
                if (!c || c->count() == 0) return false;
                c->setCurrentIndex(std::min(1, c->count() - 1));
                return true;
            };
            if (pick(daz->cmbMake)) daz->cmbMake_Click();
            if (pick(daz->cmbYear)) daz->cmbYear_Click();
            if (pick(daz->cmbModel)) daz->cmbModel_Click();
        }
        QApplication::processEvents();
    }

    std::shared_ptr<DefaultAnswerPrompter> answers = std::make_shared<DefaultAnswerPrompter>();
    std::shared_ptr<CancellingChooser> files = std::make_shared<CancellingChooser>();
};

// Each registered window is its own test, so the sweep's time is bounded per window
// and spread over the shards instead of growing as one test with every new window.
inline std::vector<std::string> RegisteredWindowTags() {
    ModuleRegistry r;
    RegisterAllModules(r);
    std::vector<std::string> tags;
    for (const ModuleInfo& m : r.modules())
        if (m.create) tags.push_back(m.tag.toStdString());
    return tags;
}

// A test's name for a window tag: its letters and digits, the rest "_".
inline std::string WindowTestName(const ::testing::TestParamInfo<std::string>& info) {
    std::string name;
    for (char c : info.param) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

}  // namespace molvane::test
