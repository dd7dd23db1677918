#pragma once
// Puts the controls of a replay-style graph on their picture: the frames, the letter
// columns and the data panel's captions and values, each label on its line of the
// design with one font that fits all captions and values and a bold one for the
// letters. The deceleration replay and the avoidance windows' three-band graph share it.

#include <QtCore/QString>
#include <QtGui/QFont>
#include <array>
#include <span>

#include "core/colour.h"
#include "forms/control_array.h"

class QFrame;
class QLabel;

namespace molvane {

struct PanelRect {
    double left = 0, top = 0, width = 0, height = 0;  // twips
};

struct ReplayPanelLabel {
    QString text;
    PanelRect at;  // inside its frame
    Rgb colour{};
    int frame = 0;  // the Frame1 element that holds it
};

struct PanelControls {
    ControlArray<QFrame>& frames;    // Frame1(0) the data panel, 1..6 the letter columns
    ControlArray<QLabel>& letters;   // Label3(1..)
    ControlArray<QLabel>& captions;  // Label5(0..), in Frame1(0)
    ControlArray<QLabel>& values;    // Label6(0..), in Frame1(0)
};

// Places of the controls on the picture, in twips. A letter or caption whose `frame`
// is below 0 does not exist in this view and is hidden (a caption with its value);
// letters are put into the frame they name. `letters` counts from index 1.
struct PanelPlaces {
    std::array<PanelRect, 7> frames{};
    Rgb background{};
    std::span<const ReplayPanelLabel> letters, captions, values;
};

// Lays the controls out for a picture `pictureHeight` twips high, fonts from `base`,
// and shows the frames. The values' texts are the caller's.
void PlacePanelControls(const PanelControls& c, const PanelPlaces& p, double pictureHeight, const QFont& base);

}  // namespace molvane
