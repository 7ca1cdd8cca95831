/*
 * Measures texts with Qt's font metrics for the font that designed_font supplies, and converts the
 * pixels to twips so that layouts can work without knowing the screen.
 */
#include "records/text_measure.h"

#include "core/font_map.h"
#include "core/twips.h"

#include <QFontMetricsF>

namespace sq {

namespace {

QFontMetricsF metrics(const CardFont& font)
{
    return QFontMetricsF(
        designed_font(font.family, font.points, font_face(font.bold, font.italic)));
}

} // namespace

double ScreenTextMeasure::width(const CardFont& font, const QString& text) const
{
    return metrics(font).horizontalAdvance(text) * twips_per_pixel;
}

double ScreenTextMeasure::line_height(const CardFont& font) const
{
    // lineSpacing includes the font's leading, so it is the distance between baselines, not just
    // the letters' height.
    return metrics(font).lineSpacing() * twips_per_pixel;
}

} // namespace sq
