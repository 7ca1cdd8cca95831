// The worksheets and the help tables as a family uses them, on the real X server: a parent
// prints a Level 7 worksheet from Print, "Diza Ruz Ureze" through the tests' real print queue,
// and the sheet is read back from the printed PDF; the user's own level is what the settings
// file keeps. A student opens the subtraction table from the Help menu and clicks 3 on the
// left and 5 on top: the worked example shows and the three cells turn red.

#include "core/settings_file.h"
#include "print/math_table.h"
#include "print/math_table_layout.h"
#include "support/cups_test_queue.h"
#include "support/pdf_reader.h"
#include "support/program_under_test.h"
#include "support/required_service.h"

#include <QDate>
#include <QFile>
#include <QImage>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace sq;
using test::CupsTestQueue;
using test::ProgramUnderTest;

namespace {

// The titles are patterns, anchored at both ends because they begin alike. Without the final $,
// the main window's "Skyquill " would also match the sign-in and the subtraction table.
const QString sign_in_title = QStringLiteral("^Skyquill  -  Sign-In$");
const QString main_title = QStringLiteral("^Skyquill $");
const QString worksheet_title = QStringLiteral("^Print Diza Ruz Ureze$");
const QString table_title = QStringLiteral("^Skyquill - Subtraction Help Table$");

// Starts the program with a user at level 2 and signs in; the main window's id.
QString start_signed_in(ProgramUnderTest& program)
{
    // Level 2 differs from the Level 7 that is printed later, so a worksheet level leaking into
    // the saved settings would show.
    Settings start = default_settings();
    start.user_level = 2;
    start.sound_on = false;
    program.write_file(QString::fromLatin1(settings_file_name), format_settings(start));
    // Every failure returns an empty id, so callers need a single isEmpty() check and can print
    // the program's output as the reason.
    if (!program.start())
        return {};
    const QString sign_in = program.wait_for_window(sign_in_title, 30000);
    if (sign_in.isEmpty() || !program.activate(sign_in))
        return {};
    // The results of these two calls are not looked at: if the name or Return does not arrive, the
    // sign-in stays open and the wait below gives up.
    program.type(QStringLiteral("Robin"));
    program.key(QStringLiteral("Return"));
    if (!program.wait_for_window_gone(sign_in_title))
        return {};
    const QString main = program.wait_for_window(main_title);
    if (main.isEmpty() || !program.activate(main))
        return {};
    return main;
}

// A number that a tool prints after a label: "Width: 1024".
int number_after(const QByteArray& text, const QString& label)
{
    // The label is escaped so that its characters count literally. The optional minus sign matters
    // for positions, as a window can begin left of or above the screen: "X:  -4" gives -4.
    const QRegularExpression pattern(QRegularExpression::escape(label)
                                     + QStringLiteral("\\s*(-?\\d+)"));
    // The first match counts. A label that is not found gives an empty capture and so 0, which the
    // caller cannot tell from a printed 0.
    return pattern.match(QString::fromUtf8(text)).captured(1).toInt();
}

// The origin belongs to the inner area, not to the frame. Points inside the window are turned into
// screen points by adding it.
struct WindowPlace {
    QPoint inner_origin; // on the screen
    QSize inner;
    QSize outer;
};

// Where the window manager put a window: its inner area from xwininfo, its frame from the
// frame extents it announces.
std::optional<WindowPlace> window_place(const QString& window_id)
{
    // Both tools must succeed for a place to be returned. A window that merely announces no frame
    // is not a failure and is handled below.
    QByteArray info;
    QByteArray extents;
    if (!test::run_tool(QStringLiteral("xwininfo"), {QStringLiteral("-id"), window_id}, 5000, &info)
        || !test::run_tool(QStringLiteral("xprop"),
                           {QStringLiteral("-id"), window_id, QStringLiteral("_NET_FRAME_EXTENTS")},
                           5000, &extents))
        return std::nullopt;
    WindowPlace place;
    place.inner_origin = QPoint(number_after(info, QStringLiteral("Absolute upper-left X:")),
                                number_after(info, QStringLiteral("Absolute upper-left Y:")));
    // The match is case-sensitive, so "Width:" does not pick up the "Border width:" line of
    // xwininfo.
    place.inner = QSize(number_after(info, QStringLiteral("Width:")),
                        number_after(info, QStringLiteral("Height:")));
    // xprop prints the list after an equals sign, in the order left, right, top, bottom. Without
    // an equals sign indexOf gives -1, so mid(0) takes the whole text; a "not found" message has
    // no commas and yields one part.
    const QStringList sides = QString::fromUtf8(extents.mid(extents.indexOf('=') + 1))
                                  .split(QLatin1Char(','), Qt::SkipEmptyParts);
    // The zeros stay when there are not exactly four parts, and the outer size then equals the
    // inner one.
    int left = 0, right = 0, top = 0, bottom = 0;
    if (sides.size() == 4) {
        left = sides.at(0).trimmed().toInt();
        right = sides.at(1).trimmed().toInt();
        top = sides.at(2).trimmed().toInt();
        bottom = sides.at(3).trimmed().toInt();
    }
    // With an inner area of 800 x 600 and extents 1, 1, 24, 1, the outer size is 802 x 625.
    place.outer = place.inner + QSize(left + right, top + bottom);
    return place;
}

// Takes screen coordinates. Moving and clicking go in one xdotool call, so the click follows the
// move directly; button 1 is the left one.
bool click_at(const QPoint& point)
{
    return test::run_tool(QStringLiteral("xdotool"),
                          {QStringLiteral("mousemove"), QString::number(point.x()),
                           QString::number(point.y()), QStringLiteral("click"),
                           QStringLiteral("1")});
}

// A point outside the image gives an invalid colour, which equals none of the colours compared
// here, so a wrongly placed point fails its check.
QColor colour_at(const QImage& screen, const QPoint& point)
{
    return screen.pixelColor(point);
}

} // namespace

// Each test starts its own program with fresh settings and shares nothing with the other, so they
// can run alone or in any order.
class TestWorksheetsAndTables : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        const QString missing = ProgramUnderTest::missing_tools();
        SQ_REQUIRE_SERVICE(missing.isEmpty(), qPrintable(missing));
    }

    // Drives the worksheet window by keys, then judges the result from the printed PDF alone: its
    // heading, the text of the questions and where the words stand on the page.
    void a_level_7_worksheet_through_the_print_queue()
    {
        // Asked for here and not in initTestCase(), because the table test needs no printer and
        // can run without the queue.
        SQ_REQUIRE_SERVICE(CupsTestQueue::exists(),
                           "no test print queue (start the test services as root)");
        // A sheet left from an earlier run on the same day would carry the same heading and
        // satisfy the wait below. remove() also reports false when there was no file, so it is the
        // check for existence that decides.
        QFile::remove(CupsTestQueue::output_file());
        QVERIFY2(!QFile::exists(CupsTestQueue::output_file()),
                 "the last printout cannot be removed");

        ProgramUnderTest program;
        const QString main = start_signed_in(program);
        QVERIFY2(!main.isEmpty(), program.output().constData());

        // Print, Diza Ruz Ureze: the window opens on the user's level; Down goes to Level 7.
        QVERIFY(program.choose_in_menu({QStringLiteral("alt+p"), QStringLiteral("d")}));
        const QString worksheet = program.wait_for_window(worksheet_title);
        QVERIFY2(!worksheet.isEmpty(), "Print, Diza Ruz Ureze did not open the worksheet window");
        QVERIFY(program.activate(worksheet));
        for (int i = 0; i < 6; ++i)
            QVERIFY(program.key(QStringLiteral("Down")));
        if (const QString path = test::screenshot_path(QStringLiteral("worksheet_window.png"));
            !path.isEmpty()) {
            QVERIFY(program.wait_for_still_screen()); // Level 7 is drawn
            QVERIFY(program.screenshot_window(worksheet, path));
        }
        QVERIFY(program.key(QStringLiteral("alt+p")));
        QVERIFY(program.wait_for_window_gone(worksheet_title));

        // The heading has to match the program's text exactly, with month before day: 3 May 2030
        // is written 05-03-2030.
        const QString heading = QStringLiteral("SKYQUILL - ADDITION - LEVEL 7 - ")
            + QDate::currentDate().toString(QStringLiteral("MM-dd-yyyy"));
        QVERIFY2(CupsTestQueue::wait_for_printout(heading, 90000),
                 qPrintable(
                     QStringLiteral("no worksheet reached %1").arg(CupsTestQueue::output_file())));
        const QString sheet = test::pdf_layout_text(CupsTestQueue::output_file());
        QVERIFY(sheet.contains(QStringLiteral("Name:")));

        // 25 numbered additions of operands up to 999, no answers, two to a row.
        static const QRegularExpression question(
            QStringLiteral("(\\d+)\\.\\s+(\\d+) \\+ (\\d+) =(?=\\s+\\d+\\.|\\s*$)"),
            QRegularExpression::MultilineOption);
        // The pattern wants nothing between "=" and the next question's number or the line's end.
        // A printed answer, as in "7. 12 + 5 = 17", therefore stops the match and 7 goes missing
        // from this list. The next number is only looked ahead at, not consumed, so the second
        // question of a row is still found.
        QList<int> numbers;
        int largest = 0;
        QRegularExpressionMatchIterator found = question.globalMatch(sheet);
        while (found.hasNext()) {
            const QRegularExpressionMatch match = found.next();
            numbers << match.captured(1).toInt();
            largest = std::max({largest, match.captured(2).toInt(), match.captured(3).toInt()});
        }
        // Comparing whole lists catches a missing, repeated or misplaced question alike. The text
        // is read row by row, so two questions to a row still give 1, 2, 3 and so on.
        QList<int> expected;
        for (int n = 1; n <= 25; ++n)
            expected << n;
        QVERIFY2(numbers == expected, qPrintable(sheet));
        QVERIFY(largest <= 999);
        const QList<test::PdfWord> words = test::pdf_words(CupsTestQueue::output_file());
        const test::PdfWord one = test::find_pdf_word(words, QStringLiteral("1."));
        const test::PdfWord two = test::find_pdf_word(words, QStringLiteral("2."));
        const test::PdfWord three = test::find_pdf_word(words, QStringLiteral("3."));
        // Questions 1 and 2 share a row, with a small tolerance for rounding; 2 stands well to the
        // right, in the second column, and 3 begins a later row.
        QVERIFY(qAbs(one.y - two.y) < 0.5);
        QVERIFY(two.x > one.x + 100);
        QVERIFY(three.y > one.y);

        // The worksheet's level was only lent: the settings file keeps the user's.
        QVERIFY(program.activate(main));
        QVERIFY(program.key(QStringLiteral("alt+e")));
        QVERIFY2(program.wait_for_exit(), "the program did not end after Exit");
        // Read after the exit, so that what the program saves on leaving is included.
        Settings saved;
        QCOMPARE(read_settings_file(program.file(QString::fromLatin1(settings_file_name)), saved),
                 0);
        QCOMPARE(saved.user_level, Integer(2));
    }

    // The test works out the cells' places with the same layout code as the program, fed with the
    // real window's measured sizes. It then clicks on the screen and reads the colours back from a
    // screenshot.
    void the_subtraction_table_shows_a_worked_example()
    {
        ProgramUnderTest program;
        const QString main = start_signed_in(program);
        QVERIFY2(!main.isEmpty(), program.output().constData());

        QVERIFY(program.choose_in_menu({QStringLiteral("alt+h"), QStringLiteral("s")}));
        const QString table = program.wait_for_window(table_title);
        QVERIFY2(!table.isEmpty(), "Help, Subtraction Table did not open the table");
        QVERIFY(program.activate(table));
        // The window must have settled before it is measured: if it moved or was resized
        // afterwards, every point computed below would miss.
        QVERIFY(program.wait_for_still_screen()); // laid out in its place and drawn

        const std::optional<WindowPlace> place = window_place(table);
        QVERIFY(place);
        TableLayoutInput input;
        input.inner = place->inner;
        input.outer = place->outer;
        const TableGeometry g = MathTableLayout::compute(input);
        // The panel's place is relative to the window's inner area, so adding the inner origin
        // gives screen coordinates, as both the clicks and the full screenshot need.
        const QPoint panel = place->inner_origin + g.panel.topLeft();
        // Row 0 is the top heading and column 0 the left one, so (3, 0) is the 3 on the left and
        // (0, 5) the 5 on top. Their answer cell is (3, 5).
        const auto centre_of = [&](int row, int column) {
            return panel + g.cell_rect(table_cell(row, column)).center();
        };

        QVERIFY(click_at(centre_of(3, 0)));
        QVERIFY(click_at(centre_of(0, 5)));
        QTemporaryDir dir;
        const QString shot = dir.filePath(QStringLiteral("table.png"));
        const QColor red(0xFF, 0x00, 0x00);
        QImage screen; // the last photograph, once the example's answer cell is drawn red
        (void)QTest::qWaitFor(
            [&] {
                // A failed photograph leaves a null image, so a picture from an earlier try cannot
                // count. RGB32 has no transparency that could disturb the comparison of colours.
                screen = program.screenshot(shot)
                    ? QImage(shot).convertToFormat(QImage::Format_RGB32)
                    : QImage();
                // The null check has to come first. The point lies a third of a cell below the
                // centre and still inside it: with a height of 30 it is 10 down, where the edge is
                // 15 away.
                return !screen.isNull()
                    && colour_at(screen, centre_of(3, 5) + QPoint(0, g.cell.height() / 3)) == red;
            },
            test::scaled_ms(10000));
        if (const QString path = test::screenshot_path(QStringLiteral("subtraction_table.png"));
            !path.isEmpty())
            QFile::copy(shot, path);
        // The wait's result is dropped, so this tells a missing photograph from a wrong colour,
        // which the comparisons below report with both values.
        QVERIFY(!screen.isNull());

        QCOMPARE(colour_at(screen, centre_of(3, 5) + QPoint(0, g.cell.height() / 3)), red);
        QCOMPARE(colour_at(screen, centre_of(3, 0) + QPoint(0, g.cell.height() / 3)), red);
        QCOMPARE(colour_at(screen, centre_of(0, 5) + QPoint(0, g.cell.height() / 3)), red);
        // The mirrored cell must keep its blue: were row and column swapped, (5, 3) would be red
        // in place of (3, 5).
        QCOMPARE(colour_at(screen, centre_of(5, 3) + QPoint(0, g.cell.height() / 3)),
                 QColor(0x00, 0x00, 0xFF));
        // The heading next to the clicked one stays white, so only the chosen heading is marked
        // and not the whole column.
        QCOMPARE(colour_at(screen, centre_of(4, 0) + QPoint(0, g.cell.height() / 3)),
                 QColor(0xFF, 0xFF, 0xFF));
        // The worked example stands right of the buttons on purple.
        const QPoint example = place->inner_origin + g.answer_label + QPoint(3, 3);
        QCOMPARE(colour_at(screen, example), QColor(0x80, 0x00, 0x80));

        // Escape closes just the table; the program runs on, and the main window has to be
        // activated again before it gets the keys for Exit.
        QVERIFY(program.key(QStringLiteral("Escape")));
        QVERIFY(program.wait_for_window_gone(table_title));
        QVERIFY(program.activate(main));
        QVERIFY(program.key(QStringLiteral("alt+e")));
        QVERIFY2(program.wait_for_exit(), "the program did not end after Exit");
        QCOMPARE(program.exit_code(), 0);
    }
};

QTEST_GUILESS_MAIN(TestWorksheetsAndTables)
#include "test_worksheets_and_tables.moc"
