#include "records/report_card_layout.h"

#include "core/palette_colour.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace sq {

namespace {

constexpr double title_points_per_twip = 0.0031;
// The card is designed for a window 9600 twips wide whose inner area is 6750 twips high (640
// by 480 pixels with a title bar); its type grows with the window as the title does, but no
// more than the window's height allows, so that wide screens hold the longest card too.
constexpr double designed_window_width = 9600;
constexpr double designed_inner_height = 6750;
constexpr double note_points = 8;
constexpr double heading_points = 13.5;
constexpr double score_points = 15;
constexpr double first_heading_top = 1340;
constexpr double note_drop = 60;
constexpr double column_step = 3200;
constexpr int entries_per_row = 3;
constexpr double shadow_offset = 75;

// The drawing position and the look of what is drawn next; drawing a text moves on past it,
// a line end goes to the start of the next line of the font in use.
class CardPen {
public:
    CardPen(const QSizeF& inner_twips, const TextMeasure& measure, std::vector<CardText>& out)
        : measure_(measure)
        , out_(out)
        , x_scale_(inner_twips.width() > 0 ? card_frame_width / inner_twips.width() : 0)
        , y_scale_(inner_twips.height() > 0 ? card_frame_height / inner_twips.height() : 0)
    {
    }

    void move_to(double x, double y)
    {
        x_ = x;
        y_ = y;
    }
    double x() const { return x_; }
    double y() const { return y_; }
    void set_x(double x) { x_ = x; }
    void set_y(double y) { y_ = y; }

    void print(const QString& text)
    {
        if (!text.isEmpty())
            out_.push_back({QPointF(x_, y_), text, font, colour});
        x_ += measure_.width(font, text) * x_scale_;
    }
    // The width of the text in the font in use, frame units.
    double width_of(const QString& text) const { return measure_.width(font, text) * x_scale_; }
    void line_end()
    {
        x_ = 0;
        y_ += measure_.line_height(font) * y_scale_;
    }

    CardFont font;
    int colour = palette_black;

private:
    const TextMeasure& measure_;
    std::vector<CardText>& out_;
    double x_scale_;
    double y_scale_;
    double x_ = 0;
    double y_ = 0;
};

// A list heading with its small note beside it; the list below it is in Courier.
void print_heading(CardPen& pen, const QString& heading, const QString& note, double note_size)
{
    const double top = pen.y();
    pen.print(heading);
    pen.colour = palette_black;
    pen.font.points = note_size;
    pen.font.bold = false;
    pen.set_y(top + note_drop);
    pen.print(note);
    pen.set_y(top);
    pen.font.bold = true;
    pen.font.family = QStringLiteral("Courier");
    pen.line_end();
    pen.line_end();
}

// Rows of three; a row of two is followed by a blank line, a row of one is not (so the
// card has always looked).
void print_questions(CardPen& pen, const RunResult& run, const QList<int>& indices)
{
    for (int k = 0; k < indices.size(); ++k) {
        pen.set_x((k % entries_per_row) * column_step);
        pen.print(QLatin1Char(' ') + marked_question(run, indices.at(k)));
        if (k % entries_per_row == entries_per_row - 1)
            pen.line_end();
    }
    if (indices.size() % entries_per_row == 2)
        pen.line_end();
    pen.line_end();
}

// " Score = 60 %     " as the card shows it.
QString score_line(const RunResult& run)
{
    //: %1 is the score in per cent with a blank before it
    return QCoreApplication::translate("ReportCardLayout", " Score = %1 %     ")
        .arg(str_number(score_percent(run)));
}

} // namespace

double card_type_scale(double outer_width_twips, double inner_height_twips)
{
    if (outer_width_twips <= 0 || inner_height_twips <= 0)
        return 1.0;
    return std::min(outer_width_twips / designed_window_width,
                    inner_height_twips / designed_inner_height);
}

ReportCardLayout lay_out_report_card(const RunResult& run, double outer_width_twips,
                                     const QSizeF& inner_twips, const TextMeasure& measure)
{
    ReportCardLayout layout;
    layout.print_button = QRectF(6600, 120, 1215, 1000);
    layout.exit_button = QRectF(8160, 120, 1215, 1000);

    CardPen pen(inner_twips, measure, layout.texts);
    const double type_scale = card_type_scale(outer_width_twips, inner_twips.height());
    const double note_size = note_points * type_scale;
    const double heading_size = heading_points * type_scale;
    pen.font =
        CardFont{QStringLiteral("Arial"), outer_width_twips * title_points_per_twip, true, true};

    // The title over its light green shadow.
    pen.colour = palette_black;
    pen.move_to(shadow_offset, shadow_offset);
    pen.print(QCoreApplication::translate("ReportCardLayout", "Report Card"));
    pen.line_end();
    pen.colour = palette_light_green;
    pen.move_to(0, 0);
    pen.print(QCoreApplication::translate("ReportCardLayout", "Report Card  "));

    pen.colour = palette_black;
    pen.font.points = note_size;
    pen.font.bold = false;
    // Beside the title, unless a longer language would run it under the buttons: then below
    // them.
    const QString board =
        QCoreApplication::translate("ReportCardLayout", "Skyquill Board of Education");
    pen.set_y(500);
    if (pen.x() + pen.width_of(board) > layout.print_button.left())
        pen.set_y(layout.print_button.bottom());
    pen.print(board);
    pen.line_end();

    pen.font.bold = true;
    pen.colour = palette_light_magenta;
    pen.line_end();

    pen.set_y(first_heading_top);
    pen.font.points = heading_size;
    print_heading(
        pen, QCoreApplication::translate("ReportCardLayout", " Questions Answered Correctly  "),
        QCoreApplication::translate("ReportCardLayout", "* Needed Help"), note_size);
    print_questions(pen, run, run.questions_answered(true));

    const QList<int> missed = run.questions_answered(false);
    if (!missed.isEmpty()) {
        pen.font.family = QStringLiteral("Arial");
        pen.font.points = heading_size;
        pen.colour = palette_light_blue;
        print_heading(
            pen,
            QCoreApplication::translate("ReportCardLayout", " Questions Answered Incorrectly  "),
            QCoreApplication::translate("ReportCardLayout", "* Help Given Before First Attempt"),
            note_size);
        print_questions(pen, run, missed);
    }

    pen.font.family = QStringLiteral("Arial");
    pen.font.points = score_points * type_scale;
    pen.colour = palette_light_red;
    pen.print(score_line(run));
    pen.colour = palette_light_blue;
    pen.print(run.student_name);
    pen.line_end();
    return layout;
}

std::vector<CardText> report_card_read_texts(const ReportCardLayout& card)
{
    std::vector<CardText> read;
    const CardText* before = nullptr;
    for (const CardText& text : card.texts) {
        const QString words = text.text.trimmed();
        // A shadow is the same words drawn again a little aside; two equal questions in a row
        // stand a column apart and are both read.
        const bool shadow = before && before->text.trimmed() == words
            && std::abs(before->at.x() - text.at.x()) <= shadow_offset
            && std::abs(before->at.y() - text.at.y()) <= shadow_offset;
        if (!words.isEmpty() && !shadow)
            read.push_back(text);
        before = &text;
    }
    return read;
}

QString report_card_summary(const RunResult& run)
{
    QStringList said{QCoreApplication::translate("ReportCardLayout", "Report Card")};
    if (!run.student_name.trimmed().isEmpty())
        said << run.student_name.trimmed();
    said << score_line(run).simplified();
    return said.join(QStringLiteral(". "));
}

QString report_card_reading(const ReportCardLayout& card)
{
    QStringList lines;
    for (const CardText& text : report_card_read_texts(card))
        lines << text.text.trimmed();
    return lines.join(QLatin1Char('\n'));
}

} // namespace sq
