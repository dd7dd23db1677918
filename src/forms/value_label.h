#pragma once
// A value label: shows one input's value as text and starts editing it when clicked.
// An empty caption is a blank input.

#include <QtGui/QColor>
#include <QtWidgets/QLabel>

namespace molvane {

class ValueLabel : public QLabel {
    Q_OBJECT
public:
    explicit ValueLabel(QWidget* parent = nullptr);

    QString caption() const { return text(); }
    // Emits captionChanged when the text differs.
    void setCaption(const QString& caption);
    // The same, for a caption the user typed: the room it asks for is given back once
    // editing moves on from the input (setEdited).
    void setTypedCaption(const QString& caption);
    bool isBlank() const { return text().isEmpty(); }

    void setBold(bool bold);
    bool bold() const { return font().bold(); }
    void setForeColor(const QColor& colour);
    void setBackColor(const QColor& colour);

    // Wide enough for its text in its own font, and never narrower than a typical
    // number (so an empty input keeps the width of a filled one) nor than the widest
    // value it asked room for before (a shorter value moves nothing while the user
    // types).
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // The width the label takes for `text`: in its font, with its frame and indent
    // (KeepRoomFor, kept_room.h, keeps that room from the start).
    int widthFor(const QString& text) const;
    // Whether the edit box lies over the input (the form says so). Once editing moves
    // on from it, the room a longer text typed there asked for is given back: the input
    // is as wide as its text needs, and never narrower than the widest caption the
    // window put in it.
    void setEdited(bool edited);

signals:
    void clicked();
    void captionChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    mutable int widest_ = 0;
    int shownWidest_ = 0;  // the room the widest caption the window put in asked for
    bool edited_ = false;
};

}  // namespace molvane
