#pragma once
// The room at the end of a column of panels: where the columns of a page leave room
// (KeepColumnsInPlace) and where the column flow makes a column of its own.

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLayoutItem>

namespace molvane {

// Room at the end of a column that takes what nothing else in it wants: it grows only
// while no other item on show expands that way, so panels keep their natural height
// and place whatever their neighbours show, while a picture that wants the room still
// gets all of it.
class SpareRoom final : public QSpacerItem {
public:
    SpareRoom(QBoxLayout* box, Qt::Orientation way)
        : QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), box_(box), way_(way) {}
    Qt::Orientations expandingDirections() const override {
        for (int i = 0; i < box_->count(); ++i) {
            const QLayoutItem* item = box_->itemAt(i);
            if (item != this && !item->isEmpty() && (item->expandingDirections() & way_)) return {};
        }
        return way_;
    }

private:
    QBoxLayout* box_;
    Qt::Orientation way_;
};

}  // namespace molvane
