#include "support/text_contrast.h"

#include "core/palette_colour.h"

#include <QHash>
#include <QImage>
#include <QLabel>
#include <QWidget>

#include <algorithm>

namespace sq::test {

namespace {

QColor ground_of(const QWidget* widget)
{
    for (const QWidget* w = widget; w; w = w->parentWidget())
        if (w->autoFillBackground() || w->isWindow())
            return w->palette().color(w->backgroundRole());
    return Qt::white;
}

bool is_large(const QFont& font)
{
    const double points = font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 0.75;
    return points >= 18 || (points >= 14 && font.bold());
}

// A colour needs this many pixels to count as the letters' (the blends at smoothed edges
// are scattered over many colours of a pixel or two each).
constexpr int fewest_letter_pixels = 4;
// Large text: 18 points are 24 pixels at 96 dots per inch, with letters about 18 pixels from
// the top of a capital to the foot of a descender; 14 points bold are smaller still.
constexpr int large_letter_pixels = 18;

int tallest_run(const QList<bool>& rows)
{
    int best = 0;
    int run = 0;
    for (const bool on : rows) {
        run = on ? run + 1 : 0;
        best = std::max(best, run);
    }
    return best;
}

} // namespace

PaintedText painted_text(const QImage& photo, const QRect& area)
{
    const QImage image = photo.convertToFormat(QImage::Format_RGB32);
    const QRect inside = area.intersected(image.rect());
    PaintedText text;
    if (inside.isEmpty())
        return text;
    QHash<QRgb, int> counts;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[image.pixel(x, y) | 0xFF000000u];
    QRgb ground = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            ground = it.key();
        }
    text.contrast = 1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() >= fewest_letter_pixels)
            text.contrast = std::max(text.contrast, contrast_ratio(it.key(), ground));
    // The letters' rows: those with a pixel at least halfway (in contrast) to the letters' colour.
    const double letter_contrast = 1 + (text.contrast - 1) / 2;
    QList<bool> rows;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        bool on = false;
        for (int x = inside.left(); x <= inside.right() && !on; ++x)
            on = contrast_ratio(image.pixel(x, y) | 0xFF000000u, ground) >= letter_contrast;
        rows << on;
    }
    text.height = text.contrast > 1 ? tallest_run(rows) : 0;
    return text;
}

bool painted_text_is_large(int height, double scale)
{
    return height >= large_letter_pixels * scale;
}

QString hard_to_read(const QString& name, const PaintedText& text, double scale)
{
    const double least = painted_text_is_large(text.height, scale) ? 3.0 : 4.5;
    if (text.contrast >= least)
        return {};
    return QStringLiteral("\"%1\" reads at %2:1").arg(name).arg(text.contrast, 0, 'f', 1);
}

QStringList hard_to_read_texts(const QWidget* window)
{
    QStringList hard;
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (!label->isVisible() || label->text().trimmed().isEmpty())
            continue;
        const QColor text = label->palette().color(label->foregroundRole());
        const double ratio = contrast_ratio(text.rgb(), ground_of(label).rgb());
        if (ratio < (is_large(label->font()) ? 3.0 : 4.5))
            hard << QStringLiteral("%1: %2").arg(label->objectName()).arg(ratio, 0, 'f', 1);
    }
    return hard;
}

} // namespace sq::test
