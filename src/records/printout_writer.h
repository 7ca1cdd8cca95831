#pragma once
// Writes a printout's items at horizontal positions of the page; an item that would run past
// the printable width goes on on the next line at the left margin instead of being cut off.
// The printer's font is fixed-pitch ("Courier"), so the room a text takes follows from its
// number of characters.

#include <QString>

namespace sq {

class Printer;

class PrintoutWriter {
public:
    // Reads the page width once; the margin is the whole part of 4 % of it.
    explicit PrintoutWriter(Printer& printer);

    double page_width() const { return page_width_; }
    double margin() const { return margin_; }

    // A text starting at x, twips from the left of the printable area.
    void text_at(double x, const QString& text);
    // A text right after what was printed last.
    void text(const QString& text);
    // A number as the printer prints numbers (a blank, the digits, a blank).
    void number(int value);
    void line_end(int count = 1);

private:
    double char_width() const;
    int room_in_line() const; // characters that still fit after the current position
    void wrap();

    Printer& printer_;
    double page_width_ = 0;
    double margin_ = 0;
};

} // namespace sq
