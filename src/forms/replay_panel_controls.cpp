#include "forms/replay_panel_controls.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <algorithm>
#include <cmath>
#include <vector>

#include "core/large_picture.h"
#include "forms/control_colours.h"
#include "forms/text_fit.h"
#include "forms/twips.h"

namespace molvane {

void PlacePanelControls(const PanelControls& c, const PanelPlaces& p, double pictureHeight, const QFont& base) {
    // A frame's size is rounded; a label inside it has its edges rounded, so a label
    // that ends where its frame ends in the design ends there on screen too (rounding
    // its left and its width apart can carry it a pixel past the frame).
    const auto px = [](const PanelRect& r) {
        return QRect(TwipsToPixels(r.left), TwipsToPixels(r.top), std::max(1, TwipsToPixels(r.width)),
                     std::max(1, TwipsToPixels(r.height)));
    };
    const auto inner = [](const PanelRect& r) {
        const int left = TwipsToPixels(r.left), top = TwipsToPixels(r.top);
        return QRect(left, top, std::max(1, TwipsToPixels(r.left + r.width) - left),
                     std::max(1, TwipsToPixels(r.top + r.height) - top));
    };
    const double ky = pictureHeight / LargePictureHeight;
    // Each label takes its line of the design (neighbours one pitch apart never lie
    // over each other) and a font that fits its text there, captions, letters and a
    // long value alike.
    const double pitch = 240 * ky;
    const auto line = [&inner, pitch](const PanelRect& r) {
        QRect at = inner(r);
        at.setBottom(std::max(at.top(), TwipsToPixels(r.top + pitch) - 1));
        return at;
    };
    const std::size_t cells = std::min(p.captions.size(), p.values.size());
    std::vector<TextRoom> texts, letters;
    for (std::size_t i = 0; i < cells; ++i) {
        if (p.captions[i].frame < 0) continue;
        texts.push_back({p.captions[i].text, line(p.captions[i].at).size()});
        texts.push_back({QStringLiteral("-8888.8888"), line(p.values[i].at).size()});
    }
    for (std::size_t i = 1; i < p.letters.size(); ++i)
        if (p.letters[i].frame >= 0) letters.push_back({p.letters[i].text, line(p.letters[i].at).size()});
    const int wanted = std::max(7, int(std::lround(11 * ky)));
    const QFont font = FontToFit(base, wanted, texts);
    QFont letterFont = base;
    letterFont.setBold(true);
    letterFont = FontToFit(letterFont, wanted, letters);
    const auto style = [](QLabel* l, Rgb colour) {
        l->setStyleSheet(QStringLiteral("color: %1; background: transparent").arg(ToQColor(colour).name()));
    };
    for (int f = 0; f <= 6; ++f) {
        QFrame* frame = c.frames(f);
        frame->setGeometry(px(p.frames[size_t(f)]));
        QPalette pal = frame->palette();
        pal.setColor(QPalette::Window, ToQColor(p.background));
        frame->setPalette(pal);
    }
    for (std::size_t i = 1; i < p.letters.size(); ++i) {
        const ReplayPanelLabel& l = p.letters[i];
        QLabel* label = c.letters(int(i));
        if (!label) continue;
        if (l.frame < 0) {
            label->hide();
            continue;
        }
        if (label->parentWidget() != c.frames(l.frame)) label->setParent(c.frames(l.frame));
        label->setText(l.text);
        label->setFont(letterFont);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        label->setGeometry(line(l.at));
        style(label, l.colour);
        label->show();
    }
    // A column frame holds all of its letters.
    for (int f = 1; f <= 6; ++f) {
        QFrame* frame = c.frames(f);
        frame->resize(frame->width(), std::max(frame->height(), frame->childrenRect().bottom() + 1));
    }
    for (std::size_t i = 0; i < cells; ++i) {
        QLabel* caption = c.captions(int(i));
        QLabel* value = c.values(int(i));
        if (p.captions[i].frame < 0) {
            caption->hide();
            value->hide();
            continue;
        }
        caption->setText(p.captions[i].text);
        caption->setFont(font);
        caption->setGeometry(line(p.captions[i].at));
        style(caption, p.captions[i].colour);
        caption->show();
        value->setFont(font);
        value->setGeometry(line(p.values[i].at));
        style(value, p.values[i].colour);
        value->show();
    }
    for (int f = 0; f <= 6; ++f) c.frames(f)->show();
}

}  // namespace molvane
