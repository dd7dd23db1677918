#pragma once
// Inputs that look impossible but mean something: a typed 0 read as "unknown, solve
// it", a negative value that counts as missing or gives a direction, a result shown
// with its sign. Each case types its inputs, in order, into the window as the menus
// open it (no last case read) and names what the window must then show; the walk in
// meaningful_input_test.cpp types them with key events into every window listed.
//
// The cases are kept by area, one file each (meaningful_inputs_<area>.cpp), so that
// whoever mends an area's rules writes its cases beside the others of that area.

#include <QtCore/QString>
#include <utility>
#include <vector>

namespace molvane::test {

// One step of a case: text typed over input `input`, or a click on the button (or
// option) whose object name is `click`.
struct MeaningfulStep {
    MeaningfulStep(int input, const char* text) : input(input), text(QString::fromUtf8(text)) {}
    static MeaningfulStep Click(const char* objectName) {
        MeaningfulStep s(-1, "");
        s.click = QString::fromLatin1(objectName);
        return s;
    }
    int input = -1;
    QString text;
    QString click;
};

// What a control shows: the control by its object name ("Dataout3"; "Frame2/Dataout3"
// for the one inside the control named "Frame2" where two share a name), and its text
// with its spaces simplified.
struct ShownText {
    const char* control;
    const char* text;
};

struct MeaningfulInputCase {
    const char* window;  // the module's tag
    const char* means;   // what the typed value means, in a few words
    std::vector<MeaningfulStep> steps;
    std::vector<ShownText> shown;
    // The inputs that keep a reason after the steps, with it ("Minimum of 2"); every
    // other input typed shows none.
    std::vector<std::pair<int, const char*>> notes = {};
};

std::vector<MeaningfulInputCase> MeaningfulInputsTimeDistance();
std::vector<MeaningfulInputCase> MeaningfulInputsMomentum();
std::vector<MeaningfulInputCase> MeaningfulInputsAvoidance();
std::vector<MeaningfulInputCase> MeaningfulInputsDriverResponse();
std::vector<MeaningfulInputCase> MeaningfulInputsEnergy();
std::vector<MeaningfulInputCase> MeaningfulInputsVault();
std::vector<MeaningfulInputCase> MeaningfulInputsStatistics();
std::vector<MeaningfulInputCase> MeaningfulInputsTrucks();
std::vector<MeaningfulInputCase> MeaningfulInputsRoadway();
std::vector<MeaningfulInputCase> MeaningfulInputsCalculators();
std::vector<MeaningfulInputCase> MeaningfulInputsSmac();
std::vector<MeaningfulInputCase> MeaningfulInputsAnimation();

inline std::vector<MeaningfulInputCase> AllMeaningfulInputs() {
    std::vector<MeaningfulInputCase> all;
    for (auto* area : {MeaningfulInputsTimeDistance, MeaningfulInputsMomentum, MeaningfulInputsAvoidance,
                       MeaningfulInputsDriverResponse, MeaningfulInputsEnergy, MeaningfulInputsVault,
                       MeaningfulInputsStatistics, MeaningfulInputsTrucks, MeaningfulInputsRoadway,
                       MeaningfulInputsCalculators, MeaningfulInputsSmac, MeaningfulInputsAnimation}) {
        std::vector<MeaningfulInputCase> cases = area();
        all.insert(all.end(), cases.begin(), cases.end());
    }
    return all;
}

}  // namespace molvane::test
