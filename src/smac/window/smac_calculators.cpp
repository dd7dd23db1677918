// The SMAC window's two calculators beside the cards: the tyre stiffness and static
// margin of one vehicle, whose values are rows of their own kept beside the deck, and
// the yaw moment of inertia of both, computed from the dimensions panel. Their sums are
// the editor model's (smac/editor/calculators.h); what they hand to the cards goes
// through the field editor, as typed.
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <optional>

#include "core/card_deck.h"
#include "core/current_settings.h"
#include "core/number_format.h"
#include "core/number_text.h"
#include "core/quantity.h"
#include "forms/form_builder.h"
#include "smac/deck/deck_units.h"
#include "smac/editor/calculators.h"
#include "smac/editor/card_editor.h"
#include "smac/window/smac_window.h"

namespace molvane::smac {

// ---- Layout --------------------------------------------------------------------------------

void frmSMAC::buildCalculators(QWidget* p) {
    Frame4 = new QGroupBox(QStringLiteral("Calculation of Tire Stiffness Values  / Static Margin"), p);
    GridBuilder tc(Frame4);
    const char* rows[] = {"Static Margin", "CSTF - RF", "CSTF - LF", "CSTF - RR", "CSTF - LR"};
    // The calculator's values are rows of their own, kept beside the deck and never
    // written to it.
    for (int k = 0; k < 5; ++k)
        bindings().addInput(
            tc, {CalculatorInput + k, InputUnit::None, &calculatorValues_[std::size_t(k)], InputField::Kind::Cell},
            QString::fromLatin1(rows[k]));
    const std::pair<int, const char*> copies[] = {{71, "CG to Front Axle"}, {72, "CG to Rear Axle"}, {73, "FMASS"}};
    for (const auto& [i, caption] : copies) {
        tc.grid()->addWidget(new QLabel(QString::fromLatin1(caption), Frame4), tc.row(), 0);
        tc.grid()->addWidget(Label2.add(i, new QLabel(Frame4)), tc.row(), 1);
        tc.stretch();
    }
    tc.button(Command7, 5, QStringLiteral("Compute Static Margin >"));
    tc.button(Command7, 6, QStringLiteral("Compute Stiffness"));
    tc.button(Command7, 4, QStringLiteral("Transfer to V1 Card 6"));
    tc.button(Command7, 2, QStringLiteral("Close"));
    Command7.onClick([this](int i) { Command7_Click(i); });
    Frame4->hide();

    FrameYMOI = new QGroupBox(QStringLiteral("Yaw Moment of Inertia Calculations"), p);
    GridBuilder ym(FrameYMOI);
    ym.text(QStringLiteral("Yaw Moment of Inertia =  Mass * ((L^2 - C2CG^2) + W^2) / 12"));
    const std::tuple<const char*, int, int> values[] = {{"Mass = ", 4, 5},
                                                        {"L = Length of Vehicle", 8, 9},
                                                        {"W = Width of Vehicle", 10, 11},
                                                        {"C2CG", 16, 17},
                                                        {"Inertia Moment (Yaw)", 13, 14}};
    ym.grid()->addWidget(new QLabel(QStringLiteral("Vehicle 1"), FrameYMOI), ym.row(), 1);
    ym.grid()->addWidget(new QLabel(QStringLiteral("Vehicle 2"), FrameYMOI), ym.row(), 2);
    ym.stretch();
    for (const auto& [caption, v1, v2] : values) {
        ym.grid()->addWidget(new QLabel(QString::fromLatin1(caption), FrameYMOI), ym.row(), 0);
        ym.grid()->addWidget(Label10.add(v1, new QLabel(FrameYMOI)), ym.row(), 1);
        ym.grid()->addWidget(Label10.add(v2, new QLabel(FrameYMOI)), ym.row(), 2);
        ym.stretch();
    }
    ym.button(Command5, 1, QStringLiteral("Transfer to V1"));
    ym.button(Command5, 2, QStringLiteral("Transfer to V2"));
    ym.button(Command5, 4, QStringLiteral("Refresh"));
    ym.button(Command5, 3, QStringLiteral("Close"));
    FrameYMOI->hide();
}

// ---- Tyre stiffness and static margin ---------------------------------------------------------

std::optional<double> frmSMAC::calculatorValue(int k) const {
    // A blank is 0; text without a value holds none, and its input's note says why.
    if (bindings().holdsTextWithoutAValue(CalculatorInput + k)) return std::nullopt;
    return calculatorValues_[std::size_t(k)].or0();
}

void frmSMAC::showCalculatorValue(int k, std::optional<double> value) {
    if (value)
        bindings().setBound(CalculatorInput + k, Quantity(*value), PlainNumberText(*value));
    else
        bindings().setBound(CalculatorInput + k, Quantity());
}

void frmSMAC::showTireCalcCopies() {
    for (int k = 0; k < 3; ++k) Label2(calc::AxleA + k)->setText(PlainNumberText(tireCalcCopies_[std::size_t(k)]));
}

void frmSMAC::showStaticMargin(std::optional<double> fallback) {
    std::array<double, 4> s{};
    bool numbers = true;
    for (int k = 0; k < 4; ++k) {
        const auto n = calculatorValue(1 + k);
        s[std::size_t(k)] = n.value_or(0);
        numbers = numbers && n;
    }
    const double a = tireCalcCopies_[0], b = tireCalcCopies_[1];
    const NumberFormat places = NumberFormat::From(currentSettings());
    // A stiffness that is no number gives no static margin.
    if (!numbers)
        showCalculatorValue(0, std::nullopt);
    else if (const auto sm = StaticMargin(s, a, b))
        showCalculatorValue(0, TruncatedShown(*sm, places));
    else
        showCalculatorValue(0, fallback.value_or(0));
    Label_Click(CalculatorInput);
}

void frmSMAC::Command7_Click(int index) {
    const int v = TireCalcVehicle;
    switch (index) {
        case 0:
        case 1: {
            TireCalcVehicle = index;
            Frame4->setTitle(QStringLiteral("Tire Stiffness Values  / Static Margin - ") +
                             (index == 0 ? QStringLiteral("V1") : QStringLiteral("V2")));
            Command7(calc::Transfer)
                ->setText(index == 0 ? QStringLiteral("Transfer to V1 Card 6")
                                     : QStringLiteral("Transfer to V2 Card 7"));
            for (int k = 0; k < 4; ++k) {
                const int f = StiffnessField(index, k);
                bindings().setBound(CalculatorInput + 1 + k, Quantity(Case.CardValues[std::size_t(f)]),
                                    ShownText(Case, f));
            }
            // The vehicle's a, b and mass as the card holds them now: the calculator works
            // with this copy until it is opened again.
            tireCalcCopies_ = {Case.CardValues[std::size_t(AxleAField(index))],
                               Case.CardValues[std::size_t(AxleBField(index))],
                               Case.CardValues[std::size_t(MassField(index))]};
            showTireCalcCopies();
            Frame4->show();
            Label_Click(CalculatorInput + 1);
            showStaticMargin(0);
            return;
        }
        case 2:
            Frame4->hide();
            Label_Click(FirstField);
            return;
        case 3:
            Frame3->hide();
            if (TextS) TextS->hide();
            return;
        case 4:
            // Each value goes through the field editor, as typed; a text that is no number
            // is not taken, and the card keeps its stiffness.
            for (int k = 0; k < 4; ++k)
                if (const auto stiffness = calculatorValue(1 + k))
                    enterInput(StiffnessField(v, k), PlainNumberText(*stiffness));
            Label_Click(FirstField);
            showStaticMargin(0);
            return;
        case 5:
            showStaticMargin(0);
            return;
        case 6: {
            // A static margin that is no number computes nothing; its note says why.
            const auto typed = calculatorValue(0);
            if (!typed) return;
            const double sm = *typed;
            const auto [a, b, mass] = tireCalcCopies_;
            const auto s = ComputeStiffness(sm, a, b, mass, Case.DeckUnits);
            const NumberFormat places = NumberFormat::From(currentSettings());
            if (s)
                for (int k = 0; k < 4; ++k) showCalculatorValue(1 + k, TruncatedShown((*s)[std::size_t(k)], places));
            showStaticMargin(sm);
            return;
        }
        default:
            return;
    }
}

// ---- Yaw moment of inertia -------------------------------------------------------------------

void frmSMAC::Command5_Click(int index) {
    if (TextS) TextS->hide();
    const NumberFormat one{1};
    // While a field a vehicle's inertia is computed from (its mass, front and rear ends
    // and width) holds text without a value, that vehicle's inertia is none of the case
    // typed: the panel shows no values of it and transfers none.
    std::array<bool, 2> given{};
    std::array<QString, 2> inertia;
    for (int v = 0; v < 2; ++v) {
        const int width = field::YS1 + 9 * v, xf = field::XF1 + 9 * v;
        const bool shown = given[std::size_t(v)] = !cardFieldHoldsNoValue(MassField(v)) && !cardFieldHoldsNoValue(xf) &&
                                                   !cardFieldHoldsNoValue(field::XR1 + 9 * v) &&
                                                   !cardFieldHoldsNoValue(width);
        // The overall length as the dimensions panel shows it (cut to the shown decimals),
        // the width and CG to front end as the card holds them, the weight as the deck
        // keeps it (pounds in every unit system).
        const double length = State.VehicleLengths[std::size_t(1 + 2 * v)];
        const double w = Case.CardValues[std::size_t(width)];
        const YawInertia y = ComputeYawInertia(Case.DeckValues[std::size_t(MassField(v))], length, w,
                                               Case.CardValues[std::size_t(xf)], Case.DeckUnits);
        double mass = y.massShown, c2cg = y.c2cg, i = y.inertia;
        inertia[std::size_t(v)] = shown ? FormatDecimals(i, one) : QString();
        Label10(4 + v)->setText(shown ? FormatDecimals(mass, one) : QString());
        Label10(8 + v)->setText(shown ? PlainNumberText(length) : QString());
        Label10(10 + v)->setText(shown ? PlainNumberText(w) : QString());
        Label10(16 + v)->setText(shown ? FormatDecimals(c2cg, one) : QString());
        Label10(13 + v)->setText(inertia[std::size_t(v)]);
    }
    switch (index) {
        case 0:
            FrameYMOI->show();
            return;
        case 1:
        case 2:
            if (!given[std::size_t(index - 1)]) return;
            // Through the field editor, so the card model keeps the new inertia.
            enterInput(index == 1 ? field::FIZ1 : field::FIZ2, inertia[std::size_t(index - 1)]);
            if (TextS) TextS->hide();
            return;
        case 3:
            FrameYMOI->hide();
            Label_Click(FirstField);
            return;
        default:
            return;
    }
}

}  // namespace molvane::smac
