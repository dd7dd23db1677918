#pragma once
// The "Copy" option beside a result: the result's number goes to the clipboard, to be
// pasted into another window's input, and the result shows bold in dark red while it
// is the one copied.

class QLabel;

namespace molvane {

// Copies the number of `output`'s text (shortest form, no sign blank; an empty text
// empties the clipboard) and highlights the output.
void CopyOutputToClipboard(QLabel* output);
// The output as any other again.
void ClearCopyHighlight(QLabel* output);

}  // namespace molvane
