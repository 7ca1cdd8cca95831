// The report card: the score, the card drawn on the screen with its rows of three, the card on
// paper line by line, the window's printing and leaving, its data log line, and one printout
// through the real print queue.

#include "core/settings_file.h"
#include "printer/qt_printer.h"
#include "records/data_log.h"
#include "records/report_card_layout.h"
#include "records/report_card_printout.h"
#include "records/report_card.h"
#include "records/run_end.h"
#include "core/run_result.h"
#include "support/child_process_test.h"
#include "support/cups_test_queue.h"
#include "support/finished_runs.h"
#include "support/accessible_tree.h"
#include "support/modal_answer.h"
#include "support/pdf_reader.h"
#include "support/recording_printer.h"
#include "support/required_service.h"
#include "support/scripted_day_clock.h"
#include "support/settings_change.h"
#include "support/temp_program_folder.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QToolButton>
#include <QtTest>

#include <optional>

using namespace sq;
using sq::test::change_settings;
using test::run_of;
using test::run_with_right;

namespace {

const QDate card_day(2026, 12, 13);

// Every character half as wide as the font is high, lines as high as the font: positions
// on the card follow by hand.
class HalfEmMeasure final : public TextMeasure {
public:
    double width(const CardFont& font, const QString& text) const override
    {
        return text.size() * font.points * 10;
    }
    double line_height(const CardFont& font) const override { return font.points * 20; }
};

// The card laid out in a window whose inner area is exactly the frame (so frame units are
// twips) and whose outer width is 9600 twips (title of 29.76 points).
ReportCardLayout card_of(const RunResult& run)
{
    return lay_out_report_card(run, 9600, QSizeF(card_frame_width, card_frame_height),
                               HalfEmMeasure());
}

std::optional<CardText> find_text(const ReportCardLayout& card, const QString& text)
{
    for (const CardText& each : card.texts)
        if (each.text == text)
            return each;
    return std::nullopt;
}

// The shared records of a finished run of five Addition questions at level 1: the second
// with help, the third and the fifth missed (the fifth with help).
class SharedRunFixture {
public:
    // The run of five, or (ten_right) ten right answers: a card of three columns.
    explicit SharedRunFixture(bool ten_right = false)
    {
        folder.make_current();
        settings_store().replace_values(default_settings());
        change_settings([&](Settings& s) {
            s.question_count = 5;
            s.user_level = 1;
            s.data_log_option = 0;
            s.sound_on = false;
        });
        record.reset_run_arrays(5);
        const QStringList texts{QStringLiteral("1 + 1 = 2"), QStringLiteral("2 + 3 = 5"),
                                QStringLiteral("4 + 0 = 4"), QStringLiteral("3 + 3 = 6"),
                                QStringLiteral("5 + 2 = 7")};
        for (int i = 0; i < 5; ++i)
            record.question_texts[i] = texts.at(i);
        record.answered_correctly = {flag_true, flag_true,  flag_false,
                                     flag_true, flag_false, flag_false};
        record.hint_given = {flag_false, flag_true, flag_false, flag_false, flag_true, flag_false};
        record.activity_title = QStringLiteral("- Addition");
        record.game_caption.clear();
        record.is_game_run = flag_false;
        if (ten_right) {
            change_settings([&](Settings& s) { s.question_count = 10; });
            record.reset_run_arrays(10);
            for (int i = 0; i < 10; ++i) {
                record.question_texts[i] = QStringLiteral("%1 + %1 = %2").arg(i).arg(2 * i);
                record.answered_correctly[i] = flag_true;
            }
        }
    }

    // The finished run that the record and the name describe.
    RunResult result() const
    {
        return finished_run(record, student_name, settings_store().values());
    }
    QString log_path() const { return folder.file(QString::fromLatin1(data_log_file_name)); }

    test::TempProgramFolder folder;
    RunRecord record;
    QString student_name = QStringLiteral("Kim");
};

// A report card window of the shared run, shown, printing on a recording printer.
class CardFixture : public SharedRunFixture {
public:
    explicit CardFixture(bool ten_right = false)
        : SharedRunFixture(ten_right)
        , form(result(), nullptr, &printer, day_clock)
    {
        form.set_printing_popup([this] { ++popups; });
        form.set_question(
            [this](QWidget*, QMessageBox::Icon icon, const QString& title, const QString& text) {
                questions << text;
                question_icons << icon;
                question_titles << title;
                return answer;
            });
        form.set_message(
            [this](QWidget*, QMessageBox::Icon icon, const QString& text, const QString& reason) {
                messages << text;
                message_icons << icon;
                reasons << reason;
            });
    }

    void show()
    {
        form.show();
        if (!QTest::qWaitForWindowExposed(&form))
            qWarning("report card not exposed");
    }

    test::RecordingPrinter printer;
    test::ScriptedDayClock day_clock{{36000.0}, card_day};
    ReportCard form;
    int popups = 0;
    bool answer = false;
    QStringList questions;
    QList<QMessageBox::Icon> question_icons;
    QStringList question_titles;
    QStringList messages;
    QList<QMessageBox::Icon> message_icons;
    QStringList reasons;
};

// Whether text holds the words of expected in order, with any run of blanks between them (a
// PDF read back keeps the words, not the exact number of blanks).
bool loosely_contains(const QString& text, const QString& expected)
{
    QStringList parts;
    for (const QString& word : expected.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        parts << QRegularExpression::escape(word);
    return QRegularExpression(parts.join(QStringLiteral(" +"))).match(text).hasMatch();
}

QStringList file_lines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"));
}

// The card's texts that have no ink where a screen reader is told they stand: each text is
// looked for in the window's picture (at the screen's resolution) at its readable place.
QStringList texts_drawn_elsewhere(CardFixture& card)
{
    const QImage picture = card.form.grab().toImage();
    const double ratio = picture.devicePixelRatio();
    QStringList missing;
    for (const test::Readable& line : test::readable_children(&card.form)) {
        if (line.role != QAccessible::StaticText)
            continue;
        const QRect place(card.form.mapFromGlobal(line.rect.topLeft()), line.rect.size());
        const QRect pixels =
            QRect(QPoint(qFloor(place.left() * ratio), qFloor(place.top() * ratio)),
                  QPoint(qCeil(place.right() * ratio), qCeil(place.bottom() * ratio)))
                .intersected(picture.rect());
        int inked = 0;
        for (int y = pixels.top(); y <= pixels.bottom(); ++y)
            for (int x = pixels.left(); x <= pixels.right(); ++x)
                inked += qGray(picture.pixel(x, y)) < 200 ? 1 : 0;
        if (inked == 0)
            missing << line.name;
    }
    return missing;
}

} // namespace

// Run in a process of its own on a screen scaled by QT_SCALE_FACTOR.
class ScaledReportCard : public QObject {
    Q_OBJECT
private slots:
    void every_text_drawn_where_it_is_read()
    {
        CardFixture card(true);
        card.show();
        card.form.showNormal();
        card.form.resize(900, 640);
        QTRY_COMPARE(card.form.size(), QSize(900, 640));
        QTRY_VERIFY(card.form.card_drawn());
        const QStringList missing = texts_drawn_elsewhere(card);
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(" | "))));
    }
};

class TestReportCard : public QObject {
    Q_OBJECT
private slots:
    void init() { test::ModalAnswer::reset_missed(); }
    void cleanup()
    {
        QCOMPARE(test::ModalAnswer::cancel_pending(), 0);
        QCOMPARE(test::ModalAnswer::missed(), 0);
    }

    // Score -------------------------------------------------------------------------------------

    void score_is_rounded_half_up_in_whole_numbers_data()
    {
        QTest::addColumn<int>("correct");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("score");
        QTest::newRow("7 of 9") << 7 << 9 << 78;
        QTest::newRow("1 of 8, a half") << 1 << 8 << 13;
        QTest::newRow("23 of 40, a half in floating point below") << 23 << 40 << 58;
        QTest::newRow("21 of 40, a half in floating point below") << 21 << 40 << 53;
        QTest::newRow("none right") << 0 << 10 << 0;
        QTest::newRow("all right") << 50 << 50 << 100;
        QTest::newRow("1 of 50") << 1 << 50 << 2;
        QTest::newRow("no questions") << 0 << 0 << 0;
    }
    void score_is_rounded_half_up_in_whole_numbers()
    {
        QFETCH(int, correct);
        QFETCH(int, count);
        QFETCH(int, score);
        QCOMPARE(score_percent(correct, count), score);
    }

    // The run is taken from the shared records for the settings' number of questions, never
    // past the arrays the run made.
    void the_run_is_read_from_the_shared_records()
    {
        SharedRunFixture shared;
        const RunResult run = shared.result();
        QCOMPARE(run.question_count, 5);
        QCOMPARE(run.correct_count(), 3);
        QCOMPARE(run.questions_answered(false), (QList<int>{2, 4}));
        QCOMPARE(marked_question(run, 1), QStringLiteral("2 + 3 = 5*"));
        QCOMPARE(score_percent(run), 60);
        QCOMPARE(run.student_name, QStringLiteral("Kim"));

        change_settings([&](Settings& s) { s.question_count = 50; });
        QCOMPARE(shared.result().question_count, 5);
    }

    // The card on the screen -----------------------------------------------------------------

    void title_with_shadow_and_the_board_of_education()
    {
        const ReportCardLayout card = card_of(run_with_right(5, 5));
        const CardFont title_font{QStringLiteral("Arial"), 9600 * 0.0031, true, true};
        QCOMPARE(card.texts.at(0).text, QStringLiteral("Report Card"));
        QCOMPARE(card.texts.at(0).at, QPointF(75, 75));
        QCOMPARE(card.texts.at(0).colour, 0);
        QCOMPARE(card.texts.at(0).font, title_font);
        QCOMPARE(card.texts.at(1).text, QStringLiteral("Report Card  "));
        QCOMPARE(card.texts.at(1).at, QPointF(0, 0));
        QCOMPARE(card.texts.at(1).colour, 10);

        // Small, upright weight, black, where the green title ends.
        const CardText board = card.texts.at(2);
        QCOMPARE(board.text, QStringLiteral("Skyquill Board of Education"));
        QCOMPARE(board.at, QPointF(13 * title_font.points * 10, 500));
        QCOMPARE(board.font, (CardFont{QStringLiteral("Arial"), 8, false, true}));
        QCOMPARE(board.colour, 0);

        QCOMPARE(card.print_button, QRectF(6600, 120, 1215, 1000));
        QCOMPARE(card.exit_button, QRectF(8160, 120, 1215, 1000));
    }

    void heading_with_its_note_and_courier_list()
    {
        const ReportCardLayout card = card_of(run_with_right(5, 4));
        const std::optional<CardText> heading =
            find_text(card, QStringLiteral(" Questions Answered Correctly  "));
        QVERIFY(heading);
        QCOMPARE(heading->at, QPointF(0, 1340));
        QCOMPARE(heading->font, (CardFont{QStringLiteral("Arial"), 13.5, true, true}));
        QCOMPARE(heading->colour, 13);
        const std::optional<CardText> note = find_text(card, QStringLiteral("* Needed Help"));
        QVERIFY(note);
        QCOMPARE(note->at, QPointF(31 * 135, 1400));
        QCOMPARE(note->font, (CardFont{QStringLiteral("Arial"), 8, false, true}));
        QCOMPARE(note->colour, 0);

        const std::optional<CardText> first = find_text(card, QStringLiteral(" 0 + 1 = 1"));
        QVERIFY(first);
        // Two Courier lines below the heading's top.
        QCOMPARE(first->at, QPointF(0, 1340 + 2 * 160));
        QCOMPARE(first->font, (CardFont{QStringLiteral("Courier"), 8, true, true}));
        QCOMPARE(first->colour, 0);

        const std::optional<CardText> missed =
            find_text(card, QStringLiteral(" Questions Answered Incorrectly  "));
        QVERIFY(missed);
        QCOMPARE(missed->colour, 9);
        QCOMPARE(missed->font, (CardFont{QStringLiteral("Arial"), 13.5, true, true}));
        const std::optional<CardText> missed_note =
            find_text(card, QStringLiteral("* Help Given Before First Attempt"));
        QVERIFY(missed_note);
        QCOMPARE(missed_note->at.y(), missed->at.y() + 60);
    }

    // Rows of three; after a row of one the next block follows on the next line, after a
    // row of two a blank line is left.
    void rows_of_three_data()
    {
        QTest::addColumn<int>("right");
        QTest::addColumn<QList<QPointF>>("places");
        QTest::addColumn<double>("next_block");
        const double top = 1340 + 320;
        QTest::newRow("4 right: three and one")
            << 4 << QList<QPointF>{{0, top}, {3200, top}, {6400, top}, {0, top + 160}}
            << top + 2 * 160;
        QTest::newRow("5 right: three and two")
            << 5
            << QList<QPointF>{{0, top}, {3200, top}, {6400, top}, {0, top + 160}, {3200, top + 160}}
            << top + 3 * 160;
        QTest::newRow("3 right: one full row")
            << 3 << QList<QPointF>{{0, top}, {3200, top}, {6400, top}} << top + 2 * 160;
        QTest::newRow("none right") << 0 << QList<QPointF>{} << top + 160;
    }
    void rows_of_three()
    {
        QFETCH(int, right);
        QFETCH(QList<QPointF>, places);
        QFETCH(double, next_block);
        const ReportCardLayout card = card_of(run_with_right(6, right));
        for (int k = 0; k < right; ++k) {
            const std::optional<CardText> entry =
                find_text(card, QStringLiteral(" %1 + 1 = %2").arg(k).arg(k + 1));
            QVERIFY(entry);
            QCOMPARE(entry->at, places.at(k));
        }
        const std::optional<CardText> missed =
            find_text(card, QStringLiteral(" Questions Answered Incorrectly  "));
        QVERIFY(missed);
        QCOMPARE(missed->at, QPointF(0, next_block));
    }

    // All right at the first try: no block of the others; the score and name follow the list.
    void no_incorrect_block_when_all_are_right()
    {
        const ReportCardLayout card = card_of(run_with_right(5, 5));
        QVERIFY(!find_text(card, QStringLiteral(" Questions Answered Incorrectly  ")));
        QVERIFY(!find_text(card, QStringLiteral("* Help Given Before First Attempt")));
        const std::optional<CardText> score =
            find_text(card, QStringLiteral(" Score =  100 %     "));
        QVERIFY(score);
        QCOMPARE(score->at, QPointF(0, 1340 + 320 + 3 * 160));
        QCOMPARE(score->colour, 12);
        QCOMPARE(score->font, (CardFont{QStringLiteral("Arial"), 15, true, true}));
        const std::optional<CardText> name = find_text(card, QStringLiteral("KIM"));
        QVERIFY(name);
        QCOMPARE(name->at, QPointF(20 * 150, score->at.y()));
        QCOMPARE(name->colour, 9);
    }

    void help_marks_and_the_score_line()
    {
        const ReportCardLayout card =
            card_of(run_of({{QStringLiteral("7 + 5 = 12"), true, true},
                            {QStringLiteral("3 + 4 = 7"), false, false},
                            {QStringLiteral("5 + 5 = 10"), false, true}}));
        QVERIFY(find_text(card, QStringLiteral(" 7 + 5 = 12*")));
        QVERIFY(find_text(card, QStringLiteral(" 3 + 4 = 7")));
        QVERIFY(find_text(card, QStringLiteral(" 5 + 5 = 10*")));
        QVERIFY(find_text(card, QStringLiteral(" Score =  33 %     ")));
    }

    // The card read aloud: its words one a line in the order drawn, the title once (its
    // shadow is not read), two equal questions side by side both.
    void the_card_read_as_words()
    {
        const ReportCardLayout card =
            card_of(run_of({{QStringLiteral("3 + 4 = 7"), true, false},
                            {QStringLiteral("3 + 4 = 7"), true, true},
                            {QStringLiteral("5 + 5 = 10"), false, true}}));
        QCOMPARE(
            report_card_reading(card).split(QLatin1Char('\n')),
            (QStringList{
                QStringLiteral("Report Card"), QStringLiteral("Skyquill Board of Education"),
                QStringLiteral("Questions Answered Correctly"), QStringLiteral("* Needed Help"),
                QStringLiteral("3 + 4 = 7"), QStringLiteral("3 + 4 = 7*"),
                QStringLiteral("Questions Answered Incorrectly"),
                QStringLiteral("* Help Given Before First Attempt"), QStringLiteral("5 + 5 = 10*"),
                QStringLiteral("Score =  67 %"), QStringLiteral("KIM")}));
    }

    // The longest questions of the highest level, fifty of them, stay inside the window on
    // every screen, in the installed fonts, and never run into the next column.
    void the_longest_card_fits_the_window_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<int>("right");
        for (const QSize screen :
             {QSize(800, 600), QSize(1024, 768), QSize(1280, 1024), QSize(1920, 1080)}) {
            const QString size = QStringLiteral("%1x%2").arg(screen.width()).arg(screen.height());
            QTest::newRow(qPrintable(size + QStringLiteral(", all right"))) << screen << 50;
            QTest::newRow(qPrintable(size + QStringLiteral(", half right"))) << screen << 25;
            QTest::newRow(qPrintable(size + QStringLiteral(", none right"))) << screen << 0;
        }
    }
    void the_longest_card_fits_the_window()
    {
        QFETCH(QSize, screen);
        QFETCH(int, right);
        QList<test::AskedQuestion> questions;
        for (int k = 0; k < 50; ++k)
            questions << test::AskedQuestion{QStringLiteral("-999 + -999 = -1998"), k < right,
                                             true};
        RunResult run = run_of(questions);
        run.student_name = QStringLiteral("Maximilian Alexanderson W");
        // The window without a title bar of 30 pixels.
        const QSizeF inner(screen.width() * 15.0, (screen.height() - 30) * 15.0);
        const ScreenTextMeasure measure;
        const ReportCardLayout card =
            lay_out_report_card(run, screen.width() * 15.0, inner, measure);
        const double x_scale = card_frame_width / inner.width();
        const double y_scale = card_frame_height / inner.height();
        for (const CardText& text : card.texts) {
            const double bottom = text.at.y() + measure.line_height(text.font) * y_scale;
            const double right_end = text.at.x() + measure.width(text.font, text.text) * x_scale;
            QVERIFY2(bottom <= card_frame_height, qPrintable(text.text));
            QVERIFY2(right_end <= card_frame_width, qPrintable(text.text));
            if (text.font.family == QLatin1String("Courier"))
                QVERIFY2(right_end < text.at.x() + 3200, qPrintable(text.text));
        }
    }

    // The card on paper ------------------------------------------------------------------------

    void printout_line_by_line()
    {
        SharedRunFixture shared;
        const RunResult run = shared.result();
        test::RecordingPrinter printer;
        QVERIFY(print_report_card(printer, run, card_day));
        const QString second_column(40 - 3 - 9, QLatin1Char(' '));
        const QStringList expected{
            QString(),
            QStringLiteral("   SKYQUILL - ADDITION - REPORT CARD - 12-13-2026"),
            QString(),
            QString(),
            QStringLiteral("   Questions Answered Correctly  (* needed help)"),
            QString(),
            QStringLiteral("   1 + 1 = 2") + second_column + QStringLiteral("2 + 3 = 5 *"),
            QStringLiteral("   3 + 3 = 6"),
            QString(),
            QString(),
            QStringLiteral(
                "   Questions Answered Incorrectly  (* help given before first attempt)"),
            QString(),
            QStringLiteral("   4 + 0 = 4") + second_column + QStringLiteral("5 + 2 = 7 *"),
            QString(),
            QString(),
            QStringLiteral("   Score =  60 %"),
            QString(),
            QString(),
            QString(),
            QStringLiteral("   User Level:  1 "),
            QString(),
            QStringLiteral("   Number of Questions:  5 "),
            QString(),
            QStringLiteral("   Kim"),
        };
        QCOMPARE(printer.document_lines(), expected);

        // Every block starts at the margin (4 % of the width), the second column at half.
        QList<double> places;
        for (const test::PrinterOperation& op : printer.operations())
            if (op.kind == test::PrinterOperation::Kind::set_x && !places.contains(op.value))
                places << op.value;
        QCOMPARE(places, (QList<double>{460, 5760}));
        QCOMPARE(printer.documents().size(), 1);
    }

    void printout_without_misses_has_no_second_block()
    {
        test::RecordingPrinter printer;
        QVERIFY(print_report_card(printer, run_with_right(3, 3), card_day));
        const QStringList lines = printer.document_lines();
        QVERIFY(!lines.join(QLatin1Char('\n')).contains(QStringLiteral("Incorrectly")));
        // Three right: a row of two and a row of one, then two empty lines and the score.
        const int first = static_cast<int>(lines.indexOf(QStringLiteral("   0 + 1 = 1")
                                                         + QString(40 - 3 - 9, QLatin1Char(' '))
                                                         + QStringLiteral("1 + 1 = 2")));
        QVERIFY(first > 0);
        QCOMPARE(lines.at(first + 1), QStringLiteral("   2 + 1 = 3"));
        QCOMPARE(lines.at(first + 2), QString());
        QCOMPARE(lines.at(first + 3), QString());
        QCOMPARE(lines.at(first + 4), QStringLiteral("   Score =  100 %"));
    }

    // A game's heading with a long operation runs past the page: it goes on at the margin.
    void a_line_too_long_for_the_page_goes_on_at_the_margin()
    {
        RunResult run = run_with_right(2, 2);
        run.game_caption = QStringLiteral(" Duru Vevodudi  ");
        run.activity_title = QStringLiteral("- Multiplication / Division");
        run.is_game_run = true;
        QCOMPARE(printout_heading(run, card_day).size(), 79);
        test::RecordingPrinter printer;
        QVERIFY(print_report_card(printer, run, card_day));
        const QStringList lines = printer.document_lines();
        QCOMPARE(lines.at(1),
                 QStringLiteral(
                     "   SKYQUILL  DURU VEVODUDI  - MULTIPLICATION / DIVISION - REPORT CARD -"));
        QCOMPARE(lines.at(2), QStringLiteral("   12-13-2026"));
        for (const QString& line : lines)
            QVERIFY2(line.size() <= 11520 / 144, qPrintable(line));
    }

    // A word longer than the line (a name of emoji on a narrow page) is broken between whole
    // characters, never between the two halves of one.
    void a_word_longer_than_the_line_breaks_between_whole_characters()
    {
        RunResult run = run_with_right(1, 1);
        QString name;
        for (int i = 0; i < 12; ++i)
            name += QStringLiteral("\U0001F600");
        run.student_name = name;
        // 15 characters fit at the margin: the 8th emoji would be cut in two.
        test::RecordingPrinter printer(16 * 144);
        QVERIFY(print_report_card(printer, run, card_day));
        QString printed_name;
        for (const test::PrinterOperation& op : printer.operations()) {
            if (op.kind != test::PrinterOperation::Kind::print_text || op.text.isEmpty())
                continue;
            QVERIFY2(!op.text.front().isLowSurrogate() && !op.text.back().isHighSurrogate(),
                     qPrintable(op.text));
            if (op.text.front().isHighSurrogate())
                printed_name += op.text;
        }
        QCOMPARE(printed_name, name);
    }

    // A failure at any step: nothing reaches the paper and the card does not count as printed.
    void a_failing_printer_prints_nothing()
    {
        test::RecordingPrinter printer;
        printer.fail_from(5);
        QVERIFY(!print_report_card(printer, run_with_right(5, 3), card_day));
        QVERIFY(printer.documents().isEmpty());
        QVERIFY(!printer.failed());
    }

    // The window ----------------------------------------------------------------------------------

    void caption_for_an_activity_and_a_game_data()
    {
        QTest::addColumn<QString>("game_caption");
        QTest::addColumn<QString>("caption");
        QTest::newRow("activity") << QString()
                                  << QStringLiteral("Skyquill - Addition - Report Card ");
        QTest::newRow("game") << QStringLiteral(" Riri Dove  ")
                              << QStringLiteral("Skyquill  Riri Dove  - Addition - Report Card ");
    }
    void caption_for_an_activity_and_a_game()
    {
        QFETCH(QString, game_caption);
        QFETCH(QString, caption);
        SharedRunFixture shared;
        shared.record.game_caption = game_caption;
        ReportCard form(shared.result(), nullptr, nullptr);
        QCOMPARE(form.windowTitle(), caption);
    }

    // First shown: the card is drawn, the buttons appear and Exit has the focus. The card
    // never writes the log (the run's line is there before it opens), however often it is
    // repainted, shown again or printed.
    void first_showing_draws_the_card()
    {
        CardFixture card;
        QVERIFY(!card.form.print_button()->isVisible());
        card.show();
        QVERIFY(card.form.card_drawn());
        QVERIFY(card.form.print_button()->isVisible());
        QVERIFY(card.form.exit_button()->isVisible());
        QTRY_COMPARE(card.form.focusWidget(), card.form.exit_button());
        QVERIFY(!card.form.card().texts.empty());

        card.form.repaint();
        card.form.resize(card.form.width() / 2, card.form.height() / 2);
        card.form.hide();
        card.form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&card.form));
        card.answer = true;
        card.form.print_clicked();
        card.form.print_clicked();
        QVERIFY(!QFile::exists(card.log_path()));
        QVERIFY(card.messages.isEmpty());
    }

    // The card is painted; a screen reader meets its texts as the window's children after the
    // buttons, in the order drawn and where they are drawn, and follows a change of size.
    void painted_card_read_by_a_screen_reader()
    {
        CardFixture card;
        card.show();
        const QList<test::Readable> children = test::readable_children(&card.form);
        QCOMPARE(test::names_of_role(children, QAccessible::Button),
                 (QStringList{QStringLiteral("Print"), QStringLiteral("Exit")}));
        const QStringList lines = test::names_of_role(children, QAccessible::StaticText);
        QCOMPARE(lines.join(QLatin1Char('\n')), report_card_reading(card.form.card()));
        QVERIFY(lines.join(QLatin1Char('\n')).endsWith(QStringLiteral("Score =  60 %\nKim")));
        QVERIFY(test::accessible_description(&card.form).isEmpty());
        // Told first, in this order: what the card is, whose, and the score.
        QCOMPARE(card.form.announcer()->last_said(),
                 QStringLiteral("Report Card. Kim. Score = 60 %"));
        const QStringList unnamed = test::unnamed_controls(&card.form);
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral("; "))));

        const QRect window(card.form.mapToGlobal(QPoint(0, 0)), card.form.size());
        QRect title_place;
        for (const test::Readable& line : children) {
            if (line.role != QAccessible::StaticText)
                continue;
            QVERIFY2(window.contains(line.rect), qPrintable(line.name));
            if (title_place.isNull())
                title_place = line.rect;
        }
        // The title stands across the top.
        QVERIFY(title_place.top() < window.top() + window.height() / 5);
        QVERIFY(title_place.width() > window.width() / 3);

        card.form.resize(card.form.width() / 2, card.form.height() / 2);
        QTRY_VERIFY(test::readable_children(&card.form).at(2).rect.width() < title_place.width());
    }

    // The card is laid out in the window's own pixels: on a screen scaled 1.5 or 2 times each
    // text is painted where it is read (a card stretched by the screen's scale again would
    // lose its third column and its last lines off the window).
    void drawn_alike_on_scaled_screens_data()
    {
        QTest::addColumn<QString>("scale");
        QTest::newRow("100 %") << QStringLiteral("1");
        QTest::newRow("150 %") << QStringLiteral("1.5");
        QTest::newRow("200 %") << QStringLiteral("2");
    }
    void drawn_alike_on_scaled_screens()
    {
        QFETCH(QString, scale);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_SCALE_FACTOR"), scale);
        const test::ChildOutcome child = test::run_child_checks(environment);
        QVERIFY2(child.finished && child.exit_code == 0, qPrintable(child.output));
    }

    // The run's line follows what the log held, once; with logging off the log stays as it was.
    void a_finished_run_is_logged_when_logging_is_on_data()
    {
        QTest::addColumn<int>("option");
        QTest::newRow("logging on") << 0;
        QTest::newRow("logging off") << 1;
    }
    void a_finished_run_is_logged_when_logging_is_on()
    {
        QFETCH(int, option);
        SharedRunFixture shared;
        change_settings([&](Settings& s) { s.data_log_option = option; });
        shared.folder.write(QString::fromLatin1(data_log_file_name), "kept\r\n");
        const RunResult run = shared.result();
        const std::optional<int> error =
            log_finished_run(run, settings_store().values(), shared.folder.path(), card_day);
        if (option == 0) {
            QCOMPARE(error, std::optional<int>(0));
            QCOMPARE(
                file_lines(shared.log_path()),
                (QStringList{QStringLiteral("kept"), data_log_entry(run, card_day), QString()}));
        } else {
            QVERIFY(!error);
            QCOMPARE(shared.folder.read(QString::fromLatin1(data_log_file_name)),
                     QByteArray("kept\r\n"));
        }
    }

    // At the end of a run its line is in the log before the hall of fame or the card opens, and
    // the card shows the run handed to it.
    void a_recorded_run_is_in_the_log_when_its_card_opens()
    {
        SharedRunFixture shared;
        RunResult run = shared.result();
        run.clock_seconds = 0; // no place in the hall of fame
        // What the shared records say afterwards is not the run's.
        shared.student_name = QStringLiteral("Someone Else");
        shared.record.activity_title = QStringLiteral("- Division");
        QStringList log_at_card;
        QString card_title;
        QString card_name;
        int card_score = -1;
        test::ModalAnswer::next([&](QWidget* window) {
            if (auto* card = qobject_cast<ReportCard*>(window)) {
                log_at_card = file_lines(shared.log_path());
                card_title = card->windowTitle();
                card_name = card->run().student_name;
                card_score = score_percent(card->run());
            }
            window->close();
        });
        record_finished_run(nullptr, run);
        QCOMPARE(log_at_card,
                 (QStringList{data_log_entry(run, program_clock().today()), QString()}));
        QCOMPARE(card_title, QStringLiteral("Skyquill - Addition - Report Card "));
        QCOMPARE(card_name, QStringLiteral("Kim"));
        QCOMPARE(card_score, 60);
        QCOMPARE(file_lines(shared.log_path()).size(), 2);
    }

    // A log that cannot be written: the file error number comes back, the card tells it in
    // the style of the file errors, once, and stays on the screen.
    void an_unwritable_log_is_reported_and_the_card_stays()
    {
        CardFixture card;
        QVERIFY(QDir(card.folder.path()).mkdir(QString::fromLatin1(data_log_file_name)));
        const RunResult run = card.result();
        // Told to the log as well as to the user.
        QTest::ignoreMessage(
            QtWarningMsg,
            QRegularExpression(QStringLiteral("^data log line not written: .* file error 75$")));
        QCOMPARE(log_finished_run(run, settings_store().values(), card.folder.path(), card_day),
                 std::optional<int>(75));
        card.form.set_log_error(75);
        card.show();
        QTRY_COMPARE(card.messages, QStringList{QStringLiteral("Data Log Write Error  75")});
        QCOMPARE(card.message_icons.at(0), QMessageBox::Critical);
        QVERIFY(card.form.isVisible());
        QVERIFY(card.form.card_drawn());
    }

    // The first printing asks nothing; each later one asks first, and No prints nothing.
    void printing_twice_asks_the_second_time()
    {
        CardFixture card;
        card.show();
        card.form.print_clicked();
        QCOMPARE(card.popups, 1);
        QVERIFY(card.questions.isEmpty());
        QCOMPARE(card.printer.documents().size(), 1);
        QVERIFY(card.form.report_printed());

        card.answer = false;
        card.form.print_clicked();
        QCOMPARE(card.questions, QStringList{QString::fromLatin1(reprint_question_text)});
        QCOMPARE(card.question_icons.at(0), QMessageBox::Question);
        QCOMPARE(card.question_titles.at(0), QStringLiteral("Skyquill "));
        QCOMPARE(card.popups, 1);
        QCOMPARE(card.printer.documents().size(), 1);

        card.answer = true;
        card.form.print_clicked();
        QCOMPARE(card.popups, 2);
        QCOMPARE(card.printer.documents().size(), 2);
    }

    void exit_before_printing_asks_and_after_printing_closes()
    {
        CardFixture card;
        card.show();
        card.answer = false;
        card.form.exit_clicked();
        QCOMPARE(card.questions, QStringList{QString::fromLatin1(exit_unprinted_question_text)});
        QVERIFY(card.form.isVisible());

        card.answer = true;
        card.form.exit_clicked();
        QVERIFY(!card.form.isVisible());

        CardFixture printed;
        printed.show();
        printed.form.print_clicked();
        printed.form.exit_clicked();
        QVERIFY(printed.questions.isEmpty());
        QVERIFY(!printed.form.isVisible());
    }

    // The card counts as printed only when the printer took all of it: after a failure the
    // next printing asks nothing and Exit still asks.
    void a_failed_printing_does_not_count()
    {
        CardFixture card;
        card.show();
        card.printer.fail_from(0);
        card.form.print_clicked();
        QCOMPARE(card.messages, QStringList{QString::fromLatin1(print_failure_text)});
        QCOMPARE(card.message_icons.at(0), QMessageBox::Critical);
        QCOMPARE(card.reasons.at(0), QStringLiteral("Failure made by the test."));
        QVERIFY(!card.form.report_printed());
        QVERIFY(card.form.isVisible());

        card.answer = false;
        card.form.exit_clicked();
        QCOMPARE(card.questions, QStringList{QString::fromLatin1(exit_unprinted_question_text)});
        QVERIFY(card.form.isVisible());
    }

    // The frame's close box closes without a question.
    void the_close_box_closes_without_asking()
    {
        CardFixture card;
        card.show();
        QVERIFY(card.form.close());
        QVERIFY(card.questions.isEmpty());
    }

    // The real program printer with its pop-up, through the print queue of the tests.
    void printed_through_the_print_queue()
    {
        SQ_REQUIRE_SERVICE(test::CupsTestQueue::exists(),
                           "needs the test print queue (start the test services as root)");
        SharedRunFixture shared;
        const QString marker = QStringLiteral("KIM%1").arg(QDateTime::currentMSecsSinceEpoch());
        shared.student_name = marker;
        QtPrinter printer;
        printer.select_queue(test::CupsTestQueue::name());
        test::ScriptedDayClock day_clock({36000.0}, card_day);
        ReportCard form(shared.result(), nullptr, &printer, day_clock);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QElapsedTimer timer;
        timer.start();
        form.print_clicked(); // with the real "Printing..." pop-up, which waits two seconds
        QVERIFY(timer.elapsed() >= 1900);
        QVERIFY(form.report_printed());
        QVERIFY2(test::CupsTestQueue::wait_for_printout(marker, 90000),
                 qPrintable(test::CupsTestQueue::output_file()));
        const QString text = test::pdf_layout_text(test::CupsTestQueue::output_file());
        for (const char* expected :
             {"SKYQUILL - ADDITION - REPORT CARD - 12-13-2026",
              "Questions Answered Correctly (* needed help)",
              "Questions Answered Incorrectly (* help given before first attempt)", "Score = 60 %",
              "User Level: 1", "Number of Questions: 5",
              // Two questions of a row stand on one line.
              "1 + 1 = 2 2 + 3 = 5 *", "4 + 0 = 4 5 + 2 = 7 *"})
            QVERIFY2(loosely_contains(text, QLatin1String(expected)), qPrintable(text));
        QVERIFY(text.contains(marker));
        QVERIFY(text.indexOf(QStringLiteral("Correctly"))
                < text.indexOf(QStringLiteral("Incorrectly")));
    }
};

SQ_TEST_MAIN_WITH_CHILD(QApplication, TestReportCard, ScaledReportCard)
#include "test_report_card.moc"
