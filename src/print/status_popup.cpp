/*
 * Keeps at most one status window at a time, fits it to the options of each call and shows it
 * modally or not.
 */
#include "print/status_popup.h"

#include "core/twips.h"
#include "widgets/window_procedures.h"
#include "print/printing_popup.h"
#include "print/three_d_border.h"

#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>

namespace sq {

namespace {

// The window stays loaded until its own timer or button closes it; a call in between
// reuses it, with its timer still running.
QPointer<PrintingPopup>& loaded_prompt()
{
    // Turns null when the window deletes itself on closing, which makes the next call build a new
    // one.
    static QPointer<PrintingPopup> prompt;
    return prompt;
}

} // namespace

void draw_3d_border(PrintingPopup& window)
{
    // The outer size is used, though the surface is the inner area: 4215 twips less 45 is pixel
    // 278, the last column of its 279.
    const int w = static_cast<int>(pixels_to_twips(window.width()));
    const int h = static_cast<int>(pixels_to_twips(window.height()));
    QPainter painter(&window.surface());
    for (const BorderLine& line : three_d_border_lines(w, h)) {
        painter.setPen(QPen(line.colour, 1));
        painter.drawLine(twips_point(line.twips.x1(), line.twips.y1()),
                         twips_point(line.twips.x2(), line.twips.y2()));
    }
    painter.end();
    window.update();
}

PrintingPopup* show_status_popup(const Text& text, const StatusPopupOptions& options)
{
    QPointer<PrintingPopup>& prompt = loaded_prompt();
    if (!prompt)
        prompt = new PrintingPopup();

    prompt->ok_button->setVisible(options.show_button);
    prompt->picture->setVisible(options.show_picture);
    prompt->message_label->setText(text);
    prompt->setAccessibleName(text.trimmed());

    if (options.left <= 0)
        centre_form(*prompt);
    else
        prompt->move(twips_point(options.left, options.top));

    draw_3d_border(*prompt);

    if (options.modal) {
        // Returns once the window has closed and so been deleted, which leaves no pointer to give
        // back.
        prompt->exec();
        return nullptr;
    }
    prompt->show();
    // Paints at once, without waiting for the event loop, which the caller may keep from running
    // while it prints.
    prompt->repaint();
    return prompt;
}

} // namespace sq
