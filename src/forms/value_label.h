#pragma once
// A value label: shows one input's value as text and starts editing it when clicked.
// An empty caption is a blank input.

#include <QtGui/QColor>
#include <QtWidgets/QLabel>

namespace molvane {

class ValueLabel : public QLabel {
    Q_OBJECT
    // Read by the layout check: a typed caption longer than its input is scrolled in
    // the edit box, not cut; any other ends in an ellipsis, whole in its hint.
    Q_PROPERTY(bool captionTyped READ captionTyped)
    Q_PROPERTY(bool elidesText READ elidesText)
public:
    explicit ValueLabel(QWidget* parent = nullptr);

    QString caption() const { return text(); }
    // Emits captionChanged when the text differs.
    void setCaption(const QString& caption);
    // The same, for a caption the user typed: it asks for no room of its own, so a long
    // text moves nothing beside the input and grows no window. The input keeps the width
    // the window's own captions gave it; the edit box over it scrolls what is longer.
    void setTypedCaption(const QString& caption);
    // Whether the caption on show is one the user typed.
    bool captionTyped() const { return typed_; }
    bool isBlank() const { return text().isEmpty(); }
    bool elidesText() const { return true; }
    // Whether the caption is longer than the input and ends in an ellipsis.
    bool cutsCaption() const;

    void setBold(bool bold);
    bool bold() const { return font().bold(); }
    void setForeColor(const QColor& colour);
    void setBackColor(const QColor& colour);

    // Wide enough for the captions the window put in before the input first showed, in
    // its own font, and never narrower than a typical number (so an empty input keeps
    // the width of a filled one) nor than the widest caption it asked room for before (a
    // shorter value moves nothing). From then on neither a typed caption nor one the
    // window puts in (a unit switch, a case opened, a value derived) asks for more: the
    // input keeps its width, and a longer caption ends in an ellipsis, whole in its hint
    // and in the edit box over it.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // The width the label takes for `text`: in its font, with its frame and indent
    // (KeepRoomFor, kept_room.h, keeps that room from the start).
    int widthFor(const QString& text) const;

signals:
    void clicked();
    void captionChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    mutable int widest_ = 0;
    bool typed_ = false;
    bool opened_ = false;
};

}  // namespace molvane
