#include "support/text_contrast.h"

#include "core/palette_colour.h"

#include <QLabel>
#include <QWidget>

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

} // namespace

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
