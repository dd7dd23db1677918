#pragma once
// The motion-analysis window's control indices, named once for the files that make up
// the window (layout, commands, data screen, animation).

#include <algorithm>
#include <cmath>
#include <iterator>

namespace molvane::man {

// Input indices.
enum : int {
    MuInput = 0,
    PhaseNumber = 1,
    MuAdjust = 2,
    RrAdjust = 3,
    Linear = 4,
    Offset = 5,
    Height = 6,
    FinalSlip = 7,
    FirstSlipAdjust = 8,
    FirstBraking = 12,
    TiltInput = 16,
    PhaseCountInput = 17,
    FinalSpeedInput = 18,
    FrontWeightInput = 19,
    InitialSlipInput = 20,
    KeyFrameInput = 21,
    KeyTimeInput = 22,
    RollingResistanceInput = 23,
};

constexpr int TimerMilliseconds = 750;

// Frames of the window.
enum : int {
    NoteFrame = 0,
    CommonFrame = 1,
    PhaseFrame = 2,
    WheelFrame = 3,
    CommandFrame = 4,
    StripFrame = 6,  // the results strip over the large animation
    DataFrame = 7,
    OptionsFrame = 8,
    PanelFrame = 9,  // the results panel beside the small animation
};
// Command buttons.
enum : int {
    ClearButton = 0,
    AnimationButton = 1,
    DataButton = 2,
    FormulaeButton = 3,
    OpenButton = 4,
    SaveButton = 5,
    AnimationStepButton = 6,  // "Animation" below the small picture
    CsvButton = 7,
};
// The animation options: their check boxes and buttons (Command2).
enum : int { ScaleVehicleCheck = 0, ArrowheadsCheck = 1, TrackCheck = 2 };
enum : int { AcceptButton = 0, CrsButton = 1 };
// The data screen's buttons (Option5).
enum : int { AnimateDataButton = 1, ReturnButton = 2, PreviousPageButton = 3, NextPageButton = 4 };
// The sliders under the small and the large picture.
enum : int { SmallSlider = 1, LargeSlider = 2 };

// The phase inputs in the order of PhaseFields (FieldsOf).
inline constexpr int PhaseInputIndices[] = {MuAdjust,
                                            RrAdjust,
                                            Linear,
                                            Offset,
                                            Height,
                                            FinalSlip,
                                            FirstSlipAdjust,
                                            FirstSlipAdjust + 1,
                                            FirstSlipAdjust + 2,
                                            FirstSlipAdjust + 3,
                                            FirstBraking,
                                            FirstBraking + 1,
                                            FirstBraking + 2,
                                            FirstBraking + 3};
inline bool IsPhaseInput(int index) {
    return std::find(std::begin(PhaseInputIndices), std::end(PhaseInputIndices), index) != std::end(PhaseInputIndices);
}

// A number as the nearest whole one (a half as the even one), held to 16 bits.
inline int RoundWhole(double v) {
    const double r = std::nearbyint(v);
    return std::isfinite(r) && std::fabs(r) < 32768 ? int(r) : (v < 0 ? -32768 : 32767);
}

}  // namespace molvane::man
