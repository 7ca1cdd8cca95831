#pragma once
// Geometry is designed in twips (1/1440 inch). At the usual 96 logical dots per inch a pixel
// is 15 twips; Qt scales logical pixels to the screen, so one factor serves every window.

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QSizeF>

namespace sq {

inline constexpr double twips_per_pixel = 15.0;
inline constexpr double twips_per_inch = 1440.0;
inline constexpr double twips_per_point = 20.0;

int twips_to_pixels(double twips);
double pixels_to_twips(int pixels);
QSize twips_to_pixels(double width_twips, double height_twips);
QRect twips_rect(double left, double top, double width, double height);
QPoint twips_point(double x, double y);
QRect twips_rect(const QRectF& twips);
QPoint twips_point(const QPointF& twips);
QSizeF pixels_to_twips(const QSize& pixels);

// Devices with their own resolution (printers) measure in dots per inch.
double twips_to_dots(double twips, int dots_per_inch);
double dots_to_twips(double dots, int dots_per_inch);

} // namespace sq
