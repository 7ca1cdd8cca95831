// A parent follows a child's progress in the real program under the real X server: Options,
// "P&rogress" from the keyboard (the data log not protected), the second child of the family's
// log chosen, the runs beside the chart and the facts most often missed read over the
// accessibility bus as a screen reader reads them, and the view printed through the tests'
// print queue.

#include "core/settings_file.h"
#include "records/data_log.h"
#include "support/accessible_controls.h"
#include "support/cups_test_queue.h"
#include "support/own_screen.h"
#include "support/program_under_test.h"
#include "support/required_service.h"
#include "support/screen_photo.h"
#include "support/window_fit.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QThread>
#include <QtTest>

using namespace sq;
using test::Controls;
using test::CupsTestQueue;
using test::ProgramUnderTest;

namespace {

const QString progress_title = QStringLiteral("^Progress$");
const QString progress_window = QStringLiteral("Progress");
const QString cell = QStringLiteral("table cell");

QString entry(const QDate& date, const char* name, const char* activity, int score, int level,
              const char* missed = "")
{
    return log_date_text(date) + QStringLiteral("  ")
        + fixed_columns(QString::fromUtf8(name), log_name_width)
        + fixed_columns(QString::fromUtf8(activity), log_activity_width) + score_field(score)
        + str_number(level) + QStringLiteral("    ") + QString::fromUtf8(missed);
}

// Ana's one run of last month; Ben's of the last four weeks, ten questions each (the score
// tells it: ten points a miss), Ben second in the names.
QByteArray family_log()
{
    const QDate today = QDate::currentDate();
    return data_log_bytes({
        entry(today.addDays(-30), "Ana", "Addition", 60, 1, "3 + 4 = 7, 5 + 2 = 7"),
        entry(today.addDays(-26), "Ben", "Multiplication", 70, 2,
              "7 * 8 = 56, 6 * 9 = 54*, 8 * 7 = 56"),
        entry(today.addDays(-24), "Ben", "Addition", 80, 2, "8 + 6 = 14, 9 + 7 = 16*"),
        entry(today.addDays(-19), "Ben", "Multiplication", 70, 2,
              "7 * 8 = 56, 9 * 6 = 54, 12 * 11 = 132"),
        entry(today.addDays(-17), "Ben", "Addition", 90, 2, "8 + 6 = 14"),
        entry(today.addDays(-12), "Ben", "Multiplication", 80, 3, "7 * 8 = 56, 6 * 9 = 54*"),
        entry(today.addDays(-10), "Ben", "Division", 80, 3, "56 / 7 = 8, 54 / 6 = 9"),
        entry(today.addDays(-5), "Ben", "Multiplication", 90, 3, "7 * 8 = 56"),
        entry(today.addDays(-3), "Ben", "Multiplication", 90, 4, "6 * 9 = 54"),
        entry(today.addDays(-1), "Ben", "Division", 100, 4),
    });
}

// seen: the queue's jobs at the last look.
bool printout_after(const QDateTime& moment, int timeout_ms, QString& seen)
{
    const QDeadlineTimer deadline(timeout_ms);
    while (!deadline.hasExpired()) {
        QByteArray jobs;
        const QFileInfo file(CupsTestQueue::output_file());
        // lpstat fails for a queue without jobs on some versions: its words tell.
        test::run_tool(QStringLiteral("lpstat"), {QStringLiteral("-o"), CupsTestQueue::name()},
                       10000, &jobs);
        seen = QString::fromUtf8(jobs);
        if (jobs.trimmed().isEmpty() && file.exists() && file.lastModified() > moment
            && file.size() > 0) {
            QFile pdf(file.filePath());
            // The driver puts its printer language header before the document.
            if (pdf.open(QIODevice::ReadOnly) && pdf.readAll().contains("%PDF-"))
                return true;
        }
        QThread::msleep(250);
    }
    return false;
}

} // namespace

class TestProgressView : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // A screen of the test's own when one is asked for (ctest runs the test so at
        // 1366x768, 1920x1080 and 2732x1536 at 200 %).
        const test::OwnScreen::Wish wish = test::OwnScreen::wished();
        if (!wish.size.isEmpty()) {
            const QString why_not = own_screen_.start(wish);
            SQ_REQUIRE_SERVICE(why_not.isEmpty(), qPrintable(why_not));
        }
        const QString missing = ProgramUnderTest::missing_tools();
        SQ_REQUIRE_SERVICE(missing.isEmpty(), qPrintable(missing));
        SQ_REQUIRE_SERVICE(CupsTestQueue::exists(),
                           "needs the test print queue (start the test services as root)");
        SQ_START_ACCESSIBILITY_BUS(bus_);
    }

    void a_parent_reads_and_prints_a_child_progress()
    {
        ProgramUnderTest program;
        Settings settings = default_settings();
        settings.adult_mode = true;
        settings.sound_on = false;
        settings.question_count = 10;
        program.write_file(QString::fromLatin1(settings_file_name), format_settings(settings));
        program.write_file(QString::fromLatin1(data_log_file_name), family_log());
        QVERIFY(program.start());
        const QString main = program.sign_in(QStringLiteral("Robin"));
        QVERIFY2(!main.isEmpty(), program.output().constData());

        QVERIFY(program.choose_in_menu({QStringLiteral("alt+o"), QStringLiteral("r")}));
        const QString window = program.wait_for_window(progress_title);
        QVERIFY2(!window.isEmpty(), "the progress window did not open");
        QVERIFY(program.activate(window));

        // Ana first, with her one run; then Ben, chosen from the keyboard.
        Controls controls;
        QVERIFY2(
            test::wait_for_controls(program, progress_window, controls,
                                    [](const Controls& c) {
                                        return c.with_name(cell, QStringLiteral("60%")).has_value();
                                    }),
            "Ana's run is not shown");
        // A screen reader says a box by what it shows.
        QVERIFY(controls.with_name(QStringLiteral("combo box"), QStringLiteral("Ana")));
        QVERIFY(program.key(QStringLiteral("alt+h")));
        QVERIFY(program.key(QStringLiteral("Down")));
        QVERIFY2(test::wait_for_controls(
                     program, progress_window, controls,
                     [](const Controls& c) {
                         return c.with_name(cell, QStringLiteral("Division")).has_value();
                     }),
                 qPrintable(controls.names(cell).join(QStringLiteral("; "))));

        QVERIFY(controls.with_name(QStringLiteral("combo box"), QStringLiteral("Ben")));
        QVERIFY2(controls.with_name(QStringLiteral("label"),
                                    QStringLiteral("9 runs, 90 questions, average score 83%")),
                 qPrintable(controls.names(QStringLiteral("label")).join(QStringLiteral("; "))));
        // The chart's runs, in the table beside it: score and level of each, the latest on
        // show.
        const QStringList cells = controls.names(cell);
        for (const char* shown : {"80%", "90%", "100%", "Multiplication", "Division"})
            QVERIFY2(cells.contains(QString::fromLatin1(shown)), shown);
        QVERIFY(!cells.contains(QStringLiteral("60%")));
        // Whole on this screen: nothing off it, out of the window or over another text.
        const QStringList faults = test::window_fit_faults(
            controls, progress_window, QRect(QPoint(0, 0), program.screen_size()));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        QVERIFY(program.wait_for_still_screen());
        QVERIFY(test::photograph_screen(program, QStringLiteral("progress-all")));
        QVERIFY(controls.with_name(QStringLiteral("table"), QStringLiteral("Runs")));
        // The most missed fact first in its table: 7 * 8, four times.
        QVERIFY(controls.with_name(QStringLiteral("table"), QStringLiteral("Facts to practise")));
        const qsizetype fact = cells.indexOf(QStringLiteral("7 * 8"));
        QVERIFY2(fact >= 0, qPrintable(cells.join(QStringLiteral("; "))));
        QCOMPARE(cells.value(fact + 1), QStringLiteral("56"));
        QCOMPARE(cells.value(fact + 2), QStringLiteral("4"));
        QVERIFY(cells.contains(QStringLiteral("6 * 9")));

        // Multiplication alone, with the grid of its facts.
        QVERIFY(program.key(QStringLiteral("alt+a")));
        QVERIFY(program.key(QStringLiteral("m")));
        QVERIFY(test::wait_for_controls(program, progress_window, controls, [](const Controls& c) {
            return c.with_name(QStringLiteral("combo box"), QStringLiteral("Multiplication"))
                       .has_value()
                && !c.with_name(cell, QStringLiteral("Division"));
        }));
        QVERIFY(controls.with_name(cell, QStringLiteral("7 × 8 = 56, missed 4 times")));
        QVERIFY(program.wait_for_still_screen());
        QVERIFY(test::photograph_screen(program, QStringLiteral("progress-multiplication")));

        // Printed through the print queue as a picture of the view.
        const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
        QVERIFY(program.activate(window));
        QVERIFY(program.key(QStringLiteral("alt+p")));
        QString seen;
        QVERIFY2(printout_after(before, 90000, seen),
                 qPrintable(seen + QLatin1Char('\n') + QString::fromUtf8(program.output())));

        QVERIFY(program.activate(window));
        QVERIFY(program.key(QStringLiteral("alt+c")));
        QVERIFY(program.wait_for_window_gone(progress_title));
        QVERIFY(program.activate(main));
        QVERIFY(program.key(QStringLiteral("alt+e")));
        QVERIFY2(program.wait_for_exit(), "the program did not end after Exit");
        QCOMPARE(program.exit_code(), 0);
    }

private:
    test::OwnScreen own_screen_;
    test::AccessibilityBus bus_;
};

QTEST_MAIN(TestProgressView)
#include "test_progress_view.moc"
