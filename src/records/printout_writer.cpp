#include "records/printout_writer.h"

#include "core/rounding.h"
#include "core/twips.h"
#include "printer/printer.h"

#include <QTextBoundaryFinder>

#include <algorithm>
#include <cmath>

namespace sq {

namespace {

constexpr double margin_share = 0.04;
// Every character of a Courier font is 0.6 of the font's size wide.
constexpr double courier_advance_per_point = 0.6 * twips_per_point;
// Positions are whole twips on the printer; allow for the rounding.
constexpr double slack_twips = 0.5;

// Where a text that does not fit in room characters is broken: after the last blank that
// fits (the blank itself is dropped), or right at the edge when no blank fits.
int break_position(const QString& text, int room)
{
    for (int i = std::min<int>(room, text.size() - 1); i > 0; --i)
        if (text.at(i) == QLatin1Char(' '))
            return i;
    // A word longer than the line is cut between whole characters, never inside one (an
    // emoji's two halves, a letter and its mark).
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    characters.setPosition(room);
    if (characters.isAtBoundary())
        return room;
    const qsizetype before = characters.toPreviousBoundary();
    if (before > 0)
        return static_cast<int>(before);
    characters.setPosition(room);
    return static_cast<int>(characters.toNextBoundary());
}

} // namespace

PrintoutWriter::PrintoutWriter(Printer& printer)
    : printer_(printer)
{
    page_width_ = printer_.width();
    margin_ = whole_part(margin_share * page_width_);
}

double PrintoutWriter::char_width() const
{
    return printer_.font_size() * courier_advance_per_point;
}

int PrintoutWriter::room_in_line() const
{
    const double width = char_width();
    if (width <= 0 || page_width_ <= 0)
        return 1 << 20; // nothing to measure by: no wrapping
    return static_cast<int>(std::floor((page_width_ - printer_.current_x() + slack_twips) / width));
}

void PrintoutWriter::wrap()
{
    printer_.end_line();
    printer_.set_current_x(margin_);
}

void PrintoutWriter::text_at(double x, const QString& text)
{
    printer_.set_current_x(x);
    this->text(text);
}

void PrintoutWriter::text(const QString& text)
{
    QString rest = text;
    while (!rest.isEmpty() && !printer_.failed()) {
        const int room = room_in_line();
        if (rest.size() <= room) {
            printer_.print_text(rest);
            return;
        }
        // Nothing fits any more on this line, even at the margin: print it whole.
        if (room <= 0 && printer_.current_x() <= margin_) {
            printer_.print_text(rest);
            return;
        }
        if (room <= 0) {
            wrap();
            continue;
        }
        const int cut = break_position(rest, room);
        printer_.print_text(rest.left(cut));
        rest = rest.mid(cut);
        if (rest.startsWith(QLatin1Char(' ')))
            rest.remove(0, 1);
        wrap();
    }
}

void PrintoutWriter::number(int value)
{
    if (printed_number_text(value).size() > room_in_line() && printer_.current_x() > margin_)
        wrap();
    printer_.print_number(value);
}

void PrintoutWriter::line_end(int count)
{
    for (int i = 0; i < count; ++i)
        printer_.end_line();
}

} // namespace sq
