#pragma once
// The formula panel of a calculator window: a "Formula" frame of word-wrapped lines,
// hidden until its command shows it.

#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <vector>

#include "forms/control_array.h"

class QBoxLayout;

namespace molvane::calc {

// The lines are added to `lines` under `indices`, top to bottom in that order; the
// panel goes at the end of `column`.
QGroupBox* AddFormulaPanel(QWidget* window, QBoxLayout* column, ControlArray<QLabel>& lines,
                           const std::vector<int>& indices);
// Lines first..last.
QGroupBox* AddFormulaPanel(QWidget* window, QBoxLayout* column, ControlArray<QLabel>& lines, int first, int last);

}  // namespace molvane::calc
