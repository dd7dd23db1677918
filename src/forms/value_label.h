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
    bool isBlank() const { return text().isEmpty(); }

    void setBold(bool bold);
    bool bold() const { return font().bold(); }
    void setForeColor(const QColor& colour);
    void setBackColor(const QColor& colour);

    // Wide enough for its text in its own font, and never narrower than a typical
    // number (so an empty input keeps the width of a filled one) nor than the widest
    // value it asked room for before (a shorter value moves nothing).
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void clicked();
    void captionChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    mutable int widest_ = 0;
};

}  // namespace molvane
