#pragma once
// The method page's diagram, drawn by code: on the left a plan view of the responder's
// vehicle with numbered arrows for the directions a hazard can emerge from (1 behind on
// both sides curving into the path, 2 from the left and right, 3 ahead on both sides
// curving in from the opposite direction, 5 straight ahead); on the right the question
// and the list of the DUVER3 analyses. Drawn at 921 x 196 and scaled to the room given.

#include <QtWidgets/QWidget>

class QPainter;

namespace molvane::duver3 {

inline constexpr int DiagramWidth = 921, DiagramHeight = 196;

// Draws the diagram into a 921 x 196 area of `p`.
void DrawMethodDiagram(QPainter& p);

class MethodDiagram : public QWidget {
    Q_OBJECT
public:
    explicit MethodDiagram(QWidget* parent = nullptr);
    QSize sizeHint() const override { return {DiagramWidth, DiagramHeight}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int w) const override { return w * DiagramHeight / DiagramWidth; }

protected:
    void paintEvent(QPaintEvent* e) override;
};

}  // namespace molvane::duver3
