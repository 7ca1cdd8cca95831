#include "print/three_d_border.h"

namespace sq {

std::array<BorderLine, 8> three_d_border_lines(int w, int h)
{
    const QColor light = Qt::white;
    const QColor dark = Qt::black;
    // One screen pixel is 15 twips: the edge is two pixels wide, the dark lines end where
    // the inner area does (45 and 60 twips in from the outer edge).
    return {{
        {QLine(0, 0, w - 45, 0), light},
        {QLine(0, 15, w - 60, 15), light},
        {QLine(0, 0, 0, h), light},
        {QLine(15, 0, 15, h - 45), light},
        {QLine(15, h - 45, w, h - 45), dark},
        {QLine(30, h - 60, w, h - 60), dark},
        {QLine(w - 45, 0, w - 45, h), dark},
        {QLine(w - 60, 15, w - 60, h), dark},
    }};
}

} // namespace sq
