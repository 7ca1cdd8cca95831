// The Progress window on data logs in a program folder of its own: the children offered, the
// chosen child's figures, the facts to practise, the chart or its tables, printing, saving and
// the logs of other computers.

#include "core/settings_file.h"
#include "core/settings_store.h"
#include "records/data_log.h"
#include "records/fact_grid_table.h"
#include "records/figure_table.h"
#include "records/progress_window.h"
#include "support/accessible_tree.h"
#include "support/recording_printer.h"
#include "support/settings_change.h"
#include "support/temp_program_folder.h"

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QtTest>

using namespace sq;
using test::change_settings;

namespace {

// Uses the default locale's short format, as the window's tables do, so the expected texts hold on
// a machine with other date settings.
QString day_text(int month, int day)
{
    return QLocale().toString(QDate(2026, month, day), QLocale::ShortFormat);
}

// An entry line as the program writes it.
QString entry(int month, int day, const char* name, const char* activity, int score, int level,
              const char* missed = "")
{
    // The columns have fixed widths, and a longer name is cut to its own, so the order and the
    // spaces here must agree with what the log reader expects. Misses are given as one text,
    // separated by ", ", with "*" after a fact missed with help. The names are decoded as UTF-8
    // for the sake of "Zoë".
    return log_date_text(QDate(2026, month, day)) + QStringLiteral("  ")
        + fixed_columns(QString::fromUtf8(name), log_name_width)
        + fixed_columns(QString::fromUtf8(activity), log_activity_width) + score_field(score)
        + str_number(level) + QStringLiteral("    ") + QString::fromUtf8(missed);
}

// Ana has played addition and multiplication over two weeks, Ben once; a refresh header and
// a note typed in stand among the entries.
QStringList family_log()
{
    QStringList lines = data_log_refresh_lines(QDate(2026, 11, 30), QTime(9, 0));
    // Ana has three runs with five misses of four different facts, as "7 * 8" comes twice. The
    // counts of 3 runs, 4 facts and 2 weeks in the tests below come from these lines.
    lines << entry(11, 30, "Ana", "Addition", 80, 2, "7 + 5 = 12, 8 + 6 = 14*")
          << entry(12, 2, "Ana", "Multiplication", 60, 3, "7 * 8 = 56, 6 * 7 = 42*")
          << QStringLiteral("Ana did this one with her grandmother")
          << entry(12, 2, "Ben", "Subtraction", 100, 1)
          << entry(12, 9, "Ana", "Multiplication", 90, 3, "7 * 8 = 56");
    return lines;
}

// Sets up the folder, the settings and the log that a window reads, and collects what the window
// prints and tells. The window keeps a pointer to the printer and its message handler a reference
// to the messages, so a fixture has to be declared before its window and outlive it.
class Fixture {
public:
    explicit Fixture(const QStringList& lines = family_log())
    {
        folder.make_current();
        // The settings store is shared within the process, so each fixture starts again from the
        // defaults and is not affected by the test before it.
        settings_store().replace_values(default_settings());
        change_settings([](Settings& s) {
            s.question_count = 10;
            s.sound_on = false;
        });
        // The log has to be in the folder before a window is made, as making the window starts the
        // reading.
        folder.write(QString::fromLatin1(data_log_file_name), data_log_bytes(lines));
    }
    test::TempProgramFolder folder;
    test::RecordingPrinter printer;
    QStringList messages;
};

// The window over the fixture's folder, its logs read, its messages kept in the fixture.
std::unique_ptr<ProgressWindow> open_window(Fixture& fixture,
                                            ChartMaker chart_maker = load_progress_chart)
{
    auto window = std::make_unique<ProgressWindow>(nullptr, &fixture.printer, chart_maker);
    // Takes the place of the message box, which would stop the test until someone closed it. The
    // text alone is kept; the tests look at nothing else.
    window->set_message([&fixture](QWidget*, QMessageBox::Icon, const QString& text,
                                   const QString&) { fixture.messages << text; });
    window->set_printing_popup({});
    // The reading goes on while events are processed, so the window has no figures until this wait
    // ends. If it does not end within the wait's time limit the result is null, which is why each
    // caller checks the window before using it.
    if (!QTest::qWaitFor([&] { return !window->reading(); }))
        return nullptr;
    return window;
}

QStringList items_of(const QComboBox* box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

QList<QStringList> rows_of(const FigureTable* table)
{
    QList<QStringList> rows;
    for (int row = 0; row < table->rowCount(); ++row)
        rows << table->row_texts(row);
    return rows;
}

void choose(QComboBox* box, const QString& text)
{
    // The text has to match exactly; one that is not in the box gives index -1 and so clears the
    // choice. The change of index is signalled at once, so the tables can be checked right after
    // this call.
    box->setCurrentIndex(box->findText(text));
}

} // namespace

class TestProgressWindow : public QObject {
    Q_OBJECT
private slots:
    void the_children_of_the_log_are_offered()
    {
        Fixture fixture;
        auto window = open_window(fixture);
        QVERIFY(window);
        // Ana is offered once for her three runs, and she is the child shown, being the first.
        QCOMPARE(items_of(window->child_box()),
                 (QStringList{QStringLiteral("Ana"), QStringLiteral("Ben")}));
        // These are the activities of the child shown: Subtraction is missing because Ben alone
        // has played it.
        QCOMPARE(items_of(window->activity_box()),
                 (QStringList{QStringLiteral("All activities"), QStringLiteral("Addition"),
                              QStringLiteral("Multiplication")}));
        // The refresh header and the note are no runs.
        QCOMPARE(window->log_reading().runs.size(), 4);
        // One skipped line is the typed note, the others come from the refresh header. A lower
        // bound is enough, so the test does not fix the exact length of the header.
        QVERIFY(window->log_reading().skipped_lines >= 5);
        QVERIFY(fixture.messages.isEmpty());
    }

    // The signed-in student's runs come first, whether the name is given before the log is
    // read or after; a name the log does not hold leaves the first one.
    void the_signed_in_child_is_shown_first_data()
    {
        // The last column is the text the child box must show in the end, which differs from the
        // student's name when that name is cut or not in the log.
        QTest::addColumn<QStringList>("log");
        QTest::addColumn<QString>("student");
        QTest::addColumn<bool>("before_reading");
        QTest::addColumn<QString>("shown");
        const QStringList family = family_log();
        QTest::newRow("before the reading")
            << family << QStringLiteral("Ben") << true << QStringLiteral("Ben");
        QTest::newRow("after the reading")
            << family << QStringLiteral("Ben") << false << QStringLiteral("Ben");
        QTest::newRow("not in the log")
            << family << QStringLiteral("Cara") << true << QStringLiteral("Ana");
        // The log keeps the name cut to its 21 columns.
        QTest::newRow("a name longer than its column")
            << (QStringList(family) << entry(12, 3, "Maximilian Alexanderson", "Addition", 90, 1))
            << QStringLiteral("Maximilian Alexanderson") << false
            << QStringLiteral("Maximilian Alexanders");
    }

    void the_signed_in_child_is_shown_first()
    {
        QFETCH(QStringList, log);
        QFETCH(QString, student);
        QFETCH(bool, before_reading);
        QFETCH(QString, shown);
        Fixture fixture(log);
        // Made directly because open_window() returns only after the reading, too late for the
        // rows that give the name before it.
        ProgressWindow window(nullptr, &fixture.printer);
        // At this point the box has no children yet, so the window has to remember the name and
        // apply it when the log has arrived.
        if (before_reading)
            window.prefer_child(student);
        QVERIFY(QTest::qWaitFor([&] { return !window.reading(); }));
        // Here the children are already listed, so the choice must change at once. The long name
        // must also be matched in its cut form, as that is all the log holds.
        if (!before_reading)
            window.prefer_child(student);
        QCOMPARE(window.child_box()->currentText(), shown);
    }

    void the_chosen_child_figures_are_shown()
    {
        Fixture fixture;
        auto window = open_window(fixture);
        QVERIFY(window);
        // The columns are date, activity, score and level, with the runs in order of date.
        QCOMPARE(rows_of(window->runs_table()),
                 (QList<QStringList>{{day_text(11, 30), QStringLiteral("Addition"),
                                      QStringLiteral("80%"), QStringLiteral("2")},
                                     {day_text(12, 2), QStringLiteral("Multiplication"),
                                      QStringLiteral("60%"), QStringLiteral("3")},
                                     {day_text(12, 9), QStringLiteral("Multiplication"),
                                      QStringLiteral("90%"), QStringLiteral("3")}}));
        // Two weeks from the Monday of the first run. The log keeps no question count: two
        // misses at 80 % were ten questions, two at 60 % five, one at 90 % ten.
        QCOMPARE(
            rows_of(window->weeks_table()),
            (QList<QStringList>{{day_text(11, 30), QStringLiteral("2"), QStringLiteral("15")},
                                {day_text(12, 7), QStringLiteral("1"), QStringLiteral("10")}}));
        // The questions are 10 + 5 + 10. The average of 80, 60 and 90 is 76.67 and is shown as 76,
        // so the fraction is dropped and not rounded.
        QCOMPARE(window->summary_label()->text(),
                 QStringLiteral("3 runs, 25 questions, average score 76%"));

        // Choosing another child must replace the figures in every table, not add to them.
        choose(window->child_box(), QStringLiteral("Ben"));
        QCOMPARE(rows_of(window->runs_table()),
                 (QList<QStringList>{{day_text(12, 2), QStringLiteral("Subtraction"),
                                      QStringLiteral("100%"), QStringLiteral("1")}}));
        QCOMPARE(window->facts_table()->rowCount(), 0);
        // Nothing to practise, so no worksheet of it.
        QVERIFY(!window->worksheet_button()->isEnabled());
    }

    void the_most_missed_facts_are_listed()
    {
        Fixture fixture;
        auto window = open_window(fixture);
        QVERIFY(window);
        const QList<QStringList> facts = rows_of(window->facts_table());
        // Five misses make four rows, since the two of "7 * 8" are counted together.
        QCOMPARE(facts.size(), 4);
        QCOMPARE(facts.first(),
                 (QStringList{QStringLiteral("7 * 8"), QStringLiteral("56"), QStringLiteral("2"),
                              QStringLiteral("0"), QStringLiteral("Multiplication")}));
        // The columns are question, answer, misses, misses with help and activity. The "*" in the
        // log makes the fourth one 1 here.
        const QStringList with_help{QStringLiteral("6 * 7"), QStringLiteral("42"),
                                    QStringLiteral("1"), QStringLiteral("1"),
                                    QStringLiteral("Multiplication")};
        // Its place among the facts missed once is left open; that order is tested with the
        // figures themselves.
        QVERIFY(facts.contains(with_help));

        // The grid shows the multiplication facts by their misses, in words for a screen
        // reader.
        QVERIFY(!window->grid_table()->isHidden());
        // Row and column start at 0 for factor 1, so (6, 7) is the cell of 7 × 8.
        const QTableWidgetItem* cell = window->grid_table()->item(6, 7);
        QCOMPARE(cell->text(), QStringLiteral("2"));
        QCOMPARE(cell->data(Qt::AccessibleTextRole).toString(),
                 QStringLiteral("7 × 8 = 56, missed 2 times"));
        // A product without a miss has an empty cell, not a "0".
        QCOMPARE(window->grid_table()->item(0, 0)->text(), QString());

        // Addition alone has no grid.
        choose(window->activity_box(), QStringLiteral("Addition"));
        // isHidden() is asked because the window is never shown in this test: isVisible() would be
        // false for the grid in both cases.
        QVERIFY(window->grid_table()->isHidden());
        QCOMPARE(rows_of(window->facts_table()).size(), 2);
    }

    void the_chart_is_drawn_or_its_figures_stay_in_the_tables()
    {
        Fixture fixture;
        {
            // The inner block destroys the first window before a second one is opened on the same
            // fixture.
            auto window = open_window(fixture);
            QVERIFY(window);
            // The default chart maker has to succeed here, so this part needs the chart module to
            // be available.
            QVERIFY(window->chart());
            QVERIFY(window->chart_note()->isHidden());
            QCOMPARE(window->chart()->accessibleName(), QStringLiteral("Chart of the scores"));
            // The description begins like the summary line, so a screen reader gets the figures of
            // the picture.
            QVERIFY(window->chart()->accessibleDescription().startsWith(QStringLiteral("3 runs")));
        }
        // Without the chart module the window says so; the tables hold the same figures.
        auto window = open_window(fixture, [](const ProgressChartData&, QWidget*) {
            // A null widget is how a chart maker reports that it has no chart.
            return static_cast<QWidget*>(nullptr);
        });
        QVERIFY(window);
        QVERIFY(!window->chart());
        QVERIFY(!window->chart_note()->isHidden());
        QCOMPARE(window->runs_table()->rowCount(), 3);
        QCOMPARE(window->weeks_table()->rowCount(), 2);
    }

    void the_chart_gets_the_runs_in_time_order_with_their_levels()
    {
        Fixture fixture;
        ProgressChartData seen;
        // The chart maker serves as a probe: it copies what the window hands over and returns no
        // widget. It holds a reference to seen, which is declared before the window and therefore
        // outlives it.
        auto window = open_window(fixture, [&seen](const ProgressChartData& data, QWidget*) {
            seen = data;
            return static_cast<QWidget*>(nullptr);
        });
        QVERIFY(window);
        // The size is compared with a size_t because QCOMPARE wants the same type on both sides.
        QCOMPARE(seen.runs.size(), size_t{3});
        QCOMPARE(seen.runs.at(1).score, 60);
        QCOMPARE(seen.runs.at(1).level, 3);
        QCOMPARE(seen.runs.at(0).when.date(), QDate(2026, 11, 30));
        QVERIFY(seen.runs.at(0).when < seen.runs.at(1).when);
        QCOMPARE(seen.weeks.size(), size_t{2});
        QCOMPARE(seen.date_format, QLocale().dateFormat(QLocale::ShortFormat));
        // The level name is a pattern with a place for the number, which the chart fills in for
        // each level.
        QCOMPARE(seen.texts.level_name.arg(3), QStringLiteral("Level 3"));
    }

    // Many runs are charted by the day or by the week (the average score, the highest level),
    // so that the points stay apart; the runs table keeps every run.
    void many_runs_are_charted_together_data()
    {
        QTest::addColumn<int>("days");
        QTest::addColumn<int>("runs_a_day");
        QTest::addColumn<int>("points");
        QTest::addColumn<QString>("title");
        // 60 runs are few enough to be drawn one by one.
        QTest::newRow("every run") << 20 << 3 << 60 << QStringLiteral("Score of every run");
        // 450 runs are too many for single points, so they are joined into 45 days. In the last
        // row joining by day would still leave 420 points, and only weeks bring them down to 60.
        QTest::newRow("days") << 45 << 10 << 45 << QStringLiteral("Average score of each day");
        // 2027-01-04 is a Monday: 420 days from it are 60 weeks.
        QTest::newRow("weeks") << 420 << 1 << 60 << QStringLiteral("Average score of each week");
    }
    void many_runs_are_charted_together()
    {
        QFETCH(int, days);
        QFETCH(int, runs_a_day);
        QFETCH(int, points);
        QFETCH(QString, title);
        QStringList lines;
        const QDate first(2027, 1, 4);
        for (int day = 0; day < days; ++day) {
            for (int run = 0; run < runs_a_day; ++run) {
                const QDate date = first.addDays(day);
                // Written out here because entry() has the year 2026 built in, while these runs
                // start in January 2027 and, in the longest row, go on into 2028.
                lines << log_date_text(date) + QStringLiteral("  ")
                        + fixed_columns(QStringLiteral("Ana"), log_name_width)
                        + fixed_columns(QStringLiteral("Addition"), log_activity_width)
                        + score_field(run % 2 ? 90 : 70) + str_number(1 + run % 3)
                        + QStringLiteral("    ");
            }
        }
        Fixture fixture(lines);
        ProgressChartData seen;
        auto window = open_window(fixture, [&seen](const ProgressChartData& data, QWidget*) {
            seen = data;
            return static_cast<QWidget*>(nullptr);
        });
        QVERIFY(window);
        // Joining the runs is a matter of the chart; the table must still have a row for each of
        // them, 450 in the second case.
        QCOMPARE(window->runs_table()->rowCount(), days * runs_a_day);
        QCOMPARE(seen.texts.scores_title, title);
        QCOMPARE(static_cast<int>(seen.runs.size()), points);
        // This is the row charted by the day. Five runs at 70 and five at 90 average 80, the
        // highest of levels 1 to 3 is 3, and the point stands at noon of its day.
        if (runs_a_day == 10) {
            QCOMPARE(seen.runs.front().score, 80);
            QCOMPARE(seen.runs.front().level, 3);
            QCOMPARE(seen.runs.front().when, QDateTime(first, QTime(12, 0)));
        }
        // The times must rise strictly. With three runs a day this matters most, as the log gives
        // them the same date and they would otherwise lie on top of each other.
        for (size_t i = 1; i < seen.runs.size(); ++i)
            QVERIFY(seen.runs.at(i - 1).when < seen.runs.at(i).when);
    }

    void the_view_prints_through_the_program_printer()
    {
        Fixture fixture;
        auto window = open_window(fixture);
        QVERIFY(window);
        window->print_clicked();
        // The view goes to the printer as one picture, not as lines of text.
        QCOMPARE(fixture.printer.images_printed(), 1);
        QCOMPARE(fixture.printer.operations().back().text, QStringLiteral("progress_view"));
        QVERIFY(fixture.messages.isEmpty());

        // A failed printout is told, and the printer serves the next one.
        fixture.printer.fail_from(static_cast<int>(fixture.printer.operations().size()));
        window->print_clicked();
        QCOMPARE(fixture.messages,
                 QStringList{QStringLiteral("The progress could not be printed.")});
        // The error state has to be cleared after the message, or later printouts would fail too.
        QVERIFY(!fixture.printer.failed());
    }

    void the_practise_worksheet_holds_the_missed_facts()
    {
        Fixture fixture;
        auto window = open_window(fixture);
        QVERIFY(window);
        // The worksheet follows the chosen activity, so Ana's addition facts must be left out.
        choose(window->activity_box(), QStringLiteral("Multiplication"));
        window->worksheet_clicked();
        QVERIFY(fixture.messages.isEmpty());
        QCOMPARE(fixture.printer.documents().size(), 1);
        // The questions are looked for one by one in the joined text, as their order on the sheet
        // is shuffled.
        const QString sheet = fixture.printer.document_lines(0).join(QLatin1Char('\n'));
        QVERIFY2(sheet.contains(QStringLiteral("7 * 8 =")), qPrintable(sheet));
        QVERIFY2(sheet.contains(QStringLiteral("6 * 7 =")), qPrintable(sheet));
        QVERIFY2(!sheet.contains(QStringLiteral("7 + 5 =")), qPrintable(sheet));
    }

    void the_view_is_saved_as_png_and_pdf()
    {
        Fixture fixture;
        auto window = open_window(fixture);
        QVERIFY(window);
        window->resize(1200, 800);
        const QString png = fixture.folder.file(QStringLiteral("progress.png"));
        // The path is handed out only for the expected suggestion. With another one no picture is
        // written and the check after the saving fails.
        window->set_save_file_chooser([&](QWidget*, const QString& suggested) {
            return suggested == QStringLiteral("Progress of Ana.png") ? png : QString();
        });
        window->save_clicked();
        const QImage picture(png);
        QVERIFY(!picture.isNull());
        // The picture has the resolution of the screen: at a device pixel ratio of 2 it is twice
        // as wide and high as the view.
        QCOMPARE(picture.size(), window->view()->size() * window->devicePixelRatio());

        // The capital letters check that the suffix is recognised whatever its case.
        const QString pdf = fixture.folder.file(QStringLiteral("progress.PDF"));
        window->set_save_file_chooser([&](QWidget*, const QString&) { return pdf; });
        window->save_clicked();
        const QByteArray document = test::read_file(pdf);
        QVERIFY(document.startsWith("%PDF-"));
        QVERIFY(document.contains("/Image"));
        // The end mark may be followed by a line break, which trimmed() takes away.
        QVERIFY(document.trimmed().endsWith("%%EOF"));

        // A name without suffix is a PNG picture; a folder that cannot take it is told.
        window->set_save_file_chooser([&](QWidget*, const QString&) {
            return fixture.folder.file(QStringLiteral("missing/progress"));
        });
        window->save_clicked();
        // This single message also shows that the PNG and the PDF were saved without one.
        QCOMPARE(fixture.messages, QStringList{QStringLiteral("The progress could not be saved.")});
    }

    void a_classroom_log_is_merged_by_name()
    {
        Fixture fixture;
        const QString other = fixture.folder.file(QStringLiteral("room2.log"));
        // Ben is in both logs and Cara only in this one, so the merging has to extend one child
        // and add another.
        fixture.folder.write(
            QStringLiteral("room2.log"),
            data_log_bytes(
                {entry(12, 3, "Ben", "Subtraction", 70, 2, "9 - 4 = 5, 8 - 3 = 5, 7 - 2 = 5"),
                 entry(12, 4, "Cara", "Division", 50, 4, "56 / 7 = 8")}));
        auto window = open_window(fixture);
        QVERIFY(window);
        const QString missing = fixture.folder.file(QStringLiteral("gone.log"));
        // One file can be read and one does not exist; the missing one must not keep the other
        // from being merged.
        window->set_log_files_chooser([&](QWidget*) { return QStringList{other, missing}; });
        window->open_logs_clicked();
        // Opening logs starts a new reading, so the boxes may be checked only after another wait.
        QVERIFY(QTest::qWaitFor([&] { return !window->reading(); }));
        QCOMPARE(
            items_of(window->child_box()),
            (QStringList{QStringLiteral("Ana"), QStringLiteral("Ben"), QStringLiteral("Cara")}));
        choose(window->child_box(), QStringLiteral("Ben"));
        // One run is from the program's own log and one from the other room.
        QCOMPARE(window->runs_table()->rowCount(), 2);
        // The log that could not be read is named.
        QCOMPARE(fixture.messages.size(), 1);
        QVERIFY(fixture.messages.first().contains(QDir::toNativeSeparators(missing)));

        // Cara's division is in the grid at its factors.
        choose(window->child_box(), QStringLiteral("Cara"));
        // 56 / 7 = 8 counts at divisor 7 and quotient 8, the same cell as 7 × 8.
        QCOMPARE(window->grid_table()->item(6, 7)->text(), QStringLiteral("1"));
    }

    void a_log_with_foreign_lines_gives_what_it_holds()
    {
        // The fourth line is the only complete entry. The fifth is the hardest to tell apart: it
        // begins with a valid date but ends within the name column.
        QStringList lines{QStringLiteral("Notes of the teacher"),
                          QString(),
                          QString::fromUtf8("\xE2\x98\x85\xE2\x98\x85 stars \xE2\x98\x85"),
                          entry(12, 1, "Zoë", "Division", 75, 5, "56 / 7 = 8"),
                          QStringLiteral("12-01-2026  cut sh"),
                          QString(400, QLatin1Char('x'))};
        Fixture fixture(lines);
        auto window = open_window(fixture);
        QVERIFY(window);
        QCOMPARE(items_of(window->child_box()), QStringList{QString::fromUtf8("Zoë")});
        QCOMPARE(window->runs_table()->rowCount(), 1);
        QCOMPARE(window->facts_table()->row_texts(0).mid(0, 3),
                 (QStringList{QStringLiteral("56 / 7"), QStringLiteral("8"), QStringLiteral("1")}));
        // Lines that are no entries are passed over silently, since people may write notes into
        // their log.
        QVERIFY(fixture.messages.isEmpty());
    }

    void an_empty_program_folder_shows_no_runs()
    {
        // The folder is set up by hand because a Fixture would write a log into it.
        test::TempProgramFolder folder;
        folder.make_current();
        test::RecordingPrinter printer;
        QStringList messages;
        ProgressWindow window(nullptr, &printer);
        // Set before the events are processed, so that a message from the reading would be caught
        // here.
        window.set_message([&](QWidget*, QMessageBox::Icon, const QString& text, const QString&) {
            messages << text;
        });
        QVERIFY(QTest::qWaitFor([&] { return !window.reading(); }));
        QCOMPARE(window.child_box()->count(), 0);
        QCOMPARE(window.summary_label()->text(), QStringLiteral("No runs are logged yet."));
        // No log yet is no error.
        QVERIFY(messages.isEmpty());
    }

    void closing_stops_a_long_reading()
    {
        QStringList lines;
        // So many lines keep the reading busy until the window is closed. The day runs from 1 to
        // 28 and is valid throughout.
        for (int i = 0; i < 100000; ++i)
            lines << entry(12, 1 + i % 28, i % 2 ? "Ana" : "Ben", "Addition", 90, 2, "7 + 5 = 12");
        Fixture fixture(lines);
        ProgressWindow window(nullptr, &fixture.printer);
        window.show();
        window.close();
        // Checked without a wait in between: close() itself must have ended the reading by the
        // time it returns.
        QVERIFY(!window.reading());
        // Nothing of the stopped reading arrives afterwards.
        QCoreApplication::processEvents();
        QCOMPARE(window.child_box()->count(), 0);
    }

    void every_control_has_a_name()
    {
        Fixture fixture;
        auto window = open_window(fixture);
        QVERIFY(window);
        window->show();
        // The controls are examined once the window is really on the screen.
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // The list holds the controls that were found without a name and becomes the failure text,
        // so a failing test says which ones they are.
        const QStringList unnamed = test::unnamed_controls(window.get());
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));
    }
};

// Supplies main() with the application object that the widgets need. The moc output of the test
// class is included after it.
QTEST_MAIN(TestProgressWindow)
#include "test_progress_window.moc"
