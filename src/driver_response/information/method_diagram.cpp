#include "driver_response/information/method_diagram.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QPolygonF>
#include <algorithm>
#include <cmath>

namespace molvane::duver3 {

namespace {

// An arrow along `path` with its head at the end and its number beside the start.
void Arrow(QPainter& p, const QPainterPath& path, int number, QPointF labelAt) {
    p.drawPath(path);
    const QPointF tip = path.pointAtPercent(1);
    const QPointF back = path.pointAtPercent(0.93);
    QPointF dir = tip - back;
    const double len = std::hypot(dir.x(), dir.y());
    if (len > 0) dir /= len;
    const QPointF normal(-dir.y(), dir.x());
    p.save();
    p.setBrush(p.pen().color());
    p.drawPolygon(QPolygonF({tip, tip - dir * 9 + normal * 4.5, tip - dir * 9 - normal * 4.5}));
    p.restore();
    p.drawText(QRectF(labelAt.x() - 10, labelAt.y() - 10, 20, 20), Qt::AlignCenter, QString::number(number));
}

}  // namespace

void DrawMethodDiagram(QPainter& p) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(QRectF(0, 0, DiagramWidth, DiagramHeight), Qt::white);
    QFont font = p.font();
    font.setPixelSize(13);
    p.setFont(font);

    // The plan view: two lanes, the responder's vehicle at the bottom heading up.
    const double cx = 200;
    p.setPen(QPen(QColor(128, 128, 128), 1, Qt::DashLine));
    p.drawLine(QPointF(cx, 8), QPointF(cx, DiagramHeight - 8));
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(QPointF(cx - 60, 8), QPointF(cx - 60, DiagramHeight - 8));
    p.drawLine(QPointF(cx + 60, 8), QPointF(cx + 60, DiagramHeight - 8));
    const QRectF car(cx + 15, 128, 30, 48);
    p.setBrush(QColor(0, 0, 192));
    p.drawRoundedRect(car, 5, 5);
    p.setBrush(Qt::NoBrush);
    p.drawText(QRectF(cx + 62, 160, 90, 20), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Responder"));

    p.setPen(QPen(QColor(192, 0, 0), 2));
    const double carX = car.center().x(), carTop = car.top();
    // 1: from behind on both sides, curving forward into the path.
    for (int side : {-1, 1}) {
        QPainterPath a(QPointF(carX + side * 70, 185));
        a.cubicTo(QPointF(carX + side * 70, 130), QPointF(carX + side * 10, 120), QPointF(carX + side * 5, 95));
        Arrow(p, a, 1, QPointF(carX + side * 82, 182));
    }
    // 2: from the left and the right, across the path.
    for (int side : {-1, 1}) {
        QPainterPath a(QPointF(carX + side * 150, 85));
        a.lineTo(QPointF(carX + side * 25, 85));
        Arrow(p, a, 2, QPointF(carX + side * 160, 85));
    }
    // 3: ahead on both sides, curving in from the opposite direction.
    for (int side : {-1, 1}) {
        QPainterPath a(QPointF(carX + side * 70, 10));
        a.cubicTo(QPointF(carX + side * 70, 40), QPointF(carX + side * 15, 45), QPointF(carX + side * 8, 65));
        Arrow(p, a, 3, QPointF(carX + side * 82, 14));
    }
    // 5: straight ahead, in the responder's path.
    QPainterPath ahead(QPointF(carX, 12));
    ahead.lineTo(QPointF(carX, carTop - 8));
    Arrow(p, ahead, 5, QPointF(carX + 12, 20));

    // The question and the list.
    p.setPen(Qt::black);
    font.setPixelSize(16);
    font.setBold(true);
    p.setFont(font);
    // The question takes two lines: on one it would run past the diagram's right edge.
    p.drawText(QRectF(420, 6, 490, 44), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
               QStringLiteral("Relative to the responder's vehicle, where was the hazard emerging?"));
    font.setBold(false);
    font.setPixelSize(15);
    p.setFont(font);
    const char* items[] = {"1. Vehicle changing Lanes", "2. Path Intrusion from side",
                           "3. Path Intrusion from opposite direction", "5. Vehicle following",
                           "6. Traffic Signal Response"};
    double y = 54;
    for (const char* item : items) {
        p.setPen(QString::fromLatin1(item).startsWith(QLatin1Char('6')) ? QColor(255, 0, 0) : QColor(Qt::black));
        p.drawText(QRectF(450, y, 460, 24), Qt::AlignLeft | Qt::AlignVCenter, QString::fromLatin1(item));
        y += 27;
    }
    p.restore();
}

MethodDiagram::MethodDiagram(QWidget* parent) : QWidget(parent) {
    setMinimumSize(DiagramWidth / 2, DiagramHeight / 2);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void MethodDiagram::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const double scale = std::min(double(width()) / DiagramWidth, double(height()) / DiagramHeight);
    p.scale(scale, scale);
    DrawMethodDiagram(p);
}

}  // namespace molvane::duver3

#include "moc_method_diagram.cpp"
