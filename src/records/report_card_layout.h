#pragma once
// The report card as it is drawn on the screen: every text with its place, font and colour,
// worked out once in a frame 9600 units wide and 7200 high that stands for the window's inner
// area whatever its size. The window paints from this, so the card survives every repaint.

#include "core/run_result.h"
#include "records/text_measure.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <vector>

namespace sq {

inline constexpr double card_frame_width = 9600;
inline constexpr double card_frame_height = 7200;

struct CardText {
    QPointF at; // frame units: the left end and the top of the text
    QString text;
    CardFont font;
    int colour = 0; // palette index
};

struct ReportCardLayout {
    std::vector<CardText> texts;
    QRectF print_button; // frame units
    QRectF exit_button;
};

// How much larger than designed the card's type is drawn: the designed sizes (8, 13.5 and 15
// points) are those of a window 9600 twips wide with an inner area 6750 twips high, and the
// type grows with the window's width as the title does (0.0031 points per twip of the
// width), but no more than the window's height allows.
double card_type_scale(double outer_width_twips, double inner_height_twips);

// The card of the run for a window whose outer width (which sets the size of the type) and
// inner area are given in twips. A line end goes to the start of the next line in the font
// in use; the questions stand in rows of three.
ReportCardLayout lay_out_report_card(const RunResult& run, double outer_width_twips,
                                     const QSizeF& inner_twips, const TextMeasure& measure);

// The texts a screen reader reads, in the order drawn: the title once (not its shadow), the
// headings with their notes, the questions, the score and the name; blank texts are left out.
std::vector<CardText> report_card_read_texts(const ReportCardLayout& card);
// What a screen reader is told first of the card: "Report Card. Kim. Score = 60 %".
QString report_card_summary(const RunResult& run);
// Their words, one text a line.
QString report_card_reading(const ReportCardLayout& card);

} // namespace sq
