#include "forms/text_fit.h"

#include <QtCore/QRegularExpression>
#include <QtGui/QFontInfo>
#include <QtGui/QFontMetrics>
#include <QtWidgets/QLabel>
#include <algorithm>

namespace molvane {

QFont FontToFit(QFont font, int largest, const std::vector<TextRoom>& texts, int smallest) {
    smallest = std::max(1, smallest);
    for (int px = std::max(largest, smallest); px >= smallest; --px) {
        font.setPixelSize(px);
        const QFontMetrics fm(font);
        const bool fits = std::all_of(texts.begin(), texts.end(), [&](const TextRoom& t) {
            // The extent a label draws, which for some glyphs exceeds their advance.
            const QSize drawn =
                fm.boundingRect(QRect(0, 0, 1 << 20, 1 << 20), Qt::AlignLeft | Qt::AlignTop, t.text).size();
            return std::max(drawn.width(), fm.horizontalAdvance(t.text)) <= t.room.width() &&
                   std::max(drawn.height(), fm.height()) <= t.room.height();
        });
        if (fits) return font;
    }
    font.setPixelSize(smallest);
    return font;
}

namespace {

// What the label's text needs, frame, margin and indent included.
QSize TextNeed(QLabel* l) {
    l->ensurePolished();
    return l->minimumSizeHint();
}

bool SameLine(const QRect& a, const QRect& b) { return a.top() <= b.bottom() && b.top() <= a.bottom(); }

// Sets the label's font to `px` pixels, through its style sheet when that names the
// font (a style sheet's font wins over setFont).
void SetPixelSize(QLabel* l, int px) {
    QString sheet = l->styleSheet();
    if (sheet.contains(QLatin1String("font"))) {
        static const QRegularExpression earlier(QStringLiteral(";\\s*font-size:\\s*\\d+px\\s*$"));
        sheet.remove(earlier);
        l->setStyleSheet(sheet + QStringLiteral("; font-size: %1px").arg(px));
    } else {
        QFont f = l->font();
        f.setPixelSize(px);
        l->setFont(f);
    }
}

constexpr int SmallestPixels = 6;

// Labels of one line that need more than the surface's width get a smaller font,
// in proportion, until they fit or reach the smallest size.
void ShrinkLinesToWidth(std::vector<QLabel*> labels, int width) {
    std::sort(labels.begin(), labels.end(), [](QLabel* a, QLabel* b) { return a->y() < b->y(); });
    std::vector<bool> done(labels.size(), false);
    for (size_t i = 0; i < labels.size(); ++i) {
        if (done[i]) continue;
        std::vector<QLabel*> line;
        for (size_t j = i; j < labels.size(); ++j)
            if (!done[j] && SameLine(labels[i]->geometry(), labels[j]->geometry()))
                line.push_back(labels[j]), done[j] = true;
        for (int pass = 0; pass < 8; ++pass) {  // each pass shrinks every font: bounded
            int need = 0;
            for (QLabel* l : line) need += TextNeed(l).width();
            if (need <= width) break;
            bool shrunk = false;
            for (QLabel* l : line) {
                const int px = QFontInfo(l->font()).pixelSize();
                const int smaller = std::max(SmallestPixels, std::min(px - 1, px * width / need));
                if (smaller < px) SetPixelSize(l, smaller), shrunk = true;
            }
            if (!shrunk) break;
        }
    }
}

}  // namespace

void FitPlacedLabels(QWidget* surface) {
    if (!surface) return;
    struct Placed {
        QLabel* label;
        QRect at;
        int need;  // width
    };
    std::vector<QLabel*> shown;
    for (QObject* o : surface->children())
        if (auto* l = qobject_cast<QLabel*>(o); l && !l->isHidden() && !l->text().isEmpty()) shown.push_back(l);
    ShrinkLinesToWidth(shown, surface->width());
    std::vector<Placed> placed;
    for (QLabel* l : shown) {
        const QSize need = TextNeed(l);
        placed.push_back({l, QRect(l->pos(), l->size().expandedTo(need)), need.width()});
    }
    const auto byLeft = [](const Placed& a, const Placed& b) { return a.at.left() < b.at.left(); };
    std::sort(placed.begin(), placed.end(), byLeft);
    for (size_t i = 0; i < placed.size(); ++i) {
        for (size_t j = i + 1; j < placed.size(); ++j) {
            Placed& a = placed[i];
            Placed& b = placed[j];
            if (!SameLine(a.at, b.at) || a.at.right() < b.at.left()) continue;
            if (b.at.left() - a.at.left() >= a.need)
                a.at.setRight(b.at.left() - 1);
            else
                b.at.moveLeft(a.at.left() + a.need);
        }
    }
    std::stable_sort(placed.begin(), placed.end(), byLeft);
    // Right to left: each label ends before its right-hand neighbour (placed already)
    // or the surface's edge, giving back spare room first and moving only then.
    for (size_t i = placed.size(); i-- > 0;) {
        Placed& p = placed[i];
        int limit = surface->width() - 1;
        for (size_t j = i + 1; j < placed.size(); ++j)
            if (SameLine(p.at, placed[j].at) && placed[j].at.left() > p.at.left())
                limit = std::min(limit, placed[j].at.left() - 1);
        if (p.at.right() > limit) p.at.setRight(std::max(limit, p.at.left() + p.need - 1));
        if (p.at.right() > limit) p.at.moveRight(limit);
        if (p.at.left() < 0) p.at.moveLeft(0);
    }
    for (Placed& p : placed) {
        if (p.label->geometry() != p.at) p.label->setGeometry(p.at);
    }
}

}  // namespace molvane
