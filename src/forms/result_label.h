#pragma once
// A result that keeps the room its window opened with: a longer value never widens its
// column, its panel or its window. It shows as much as its room holds and ends in an
// ellipsis; the whole value is its hint (hover), and what it holds (text()) is whole.

#include <QtWidgets/QLabel>

class QHelpEvent;
class QPainter;

namespace molvane {

class ResultLabel : public QLabel {
    Q_OBJECT
    // Read by the layout check: a text longer than the label ends in an ellipsis, whole
    // in its hint, and is no text cut.
    Q_PROPERTY(bool elidesText READ elidesText)
public:
    explicit ResultLabel(QWidget* parent = nullptr);

    bool elidesText() const { return true; }
    // The room a result takes from the start: the width of `widest` (a typical result
    // in its format) in the label's font, so the first results fit it.
    void keepRoomFor(const QString& widest);
    // Whether the text on show is longer than the label and ends in an ellipsis.
    bool cutsText() const;

    // Until it is first on show, as wide as the texts put in; from then on, as wide as
    // the widest of them and the room kept (keepRoomFor), whatever text comes.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    int keptWidth() const;

    QString room_;
    mutable int widest_ = 0;
    bool opened_ = false;
};

// For a label that keeps its width (a result, an input): whether its plain text is
// longer than the room it draws in, the text it then shows (ending in an ellipsis),
// drawing that text, and the hint that gives the whole text on hover.
bool LabelCutsText(const QLabel& l);
QString LabelShownText(const QLabel& l);
void DrawLabelTextInRoom(const QLabel& l, QPainter& p);
bool ShowWholeLabelText(const QLabel& l, QHelpEvent* event);

}  // namespace molvane
