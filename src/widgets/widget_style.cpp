/*
 * Gives a widget its colours by changing a copy of its present palette and setting that copy back,
 * so that colours set earlier in other roles stay.
 */
#include "widgets/widget_style.h"

#include <QWidget>

namespace sq {

void set_back_colour(QWidget* widget, const QColor& back)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, back);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void set_text_colour(QWidget* widget, const QColor& fore)
{
    QPalette palette = widget->palette();
    // Disabled is left out, so the colour from set_unavailable_text_colour survives a later call.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        for (QPalette::ColorRole role :
             {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            palette.setColor(group, role, fore);
    widget->setPalette(palette);
}

void set_unavailable_text_colour(QWidget* widget, const QColor& fore)
{
    QPalette palette = widget->palette();
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, fore);
    widget->setPalette(palette);
}

void set_colours(QWidget* widget, const QColor& back, const QColor& fore)
{
    // Labels paint their ground with Window, text boxes with Base.
    QPalette palette = widget->palette();
    // Base has to be on the widget before the calls below, since each starts from the palette the
    // widget then has.
    palette.setColor(QPalette::Base, back);
    widget->setPalette(palette);
    set_back_colour(widget, back);
    set_text_colour(widget, fore);
}

} // namespace sq
