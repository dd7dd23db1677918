/*
 * Puts a label's number on the clipboard and marks the label through its weight and style sheet;
 * no record is kept of the marked label, so unmarking the previous one is left to the caller.
 */
#include "forms/output_copy.h"

#include <QtGui/QClipboard>
#include <QtGui/QColor>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QLabel>

#include "core/colour.h"
#include "core/graphics_palette.h"
#include "core/number_text.h"
#include "forms/control_colours.h"
#include "forms/label_style.h"

namespace molvane {

void CopyOutputToClipboard(QLabel* output) {
    if (!output) return;
    if (QClipboard* clip = QGuiApplication::clipboard()) {
        clip->clear();
        if (!output->text().isEmpty()) clip->setText(NumberText(Val(output->text())).trimmed());
    }
    SetLabelBold(output, true);
    const Rgb red = graphicsPalette().QbColorTable[5];
    output->setStyleSheet(QStringLiteral("color: %1").arg(ToQColor(red).name()));
}

void ClearCopyHighlight(QLabel* output) {
    if (!output) return;
    SetLabelBold(output, false);
    // Removes the label's whole own style sheet, not just the colour set by the copy.
    output->setStyleSheet({});
}

}  // namespace molvane
