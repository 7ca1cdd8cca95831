// What the progress view's figures cost: a data log of 100,000 lines (six children, every
// activity and game, misses with and without help, a refresh now and then and notes typed
// in) read from its text and from its file, then the view's figures worked out from it; and
// the Progress window over it: read off its thread, its tables and chart built and drawn.
//
// Usage: progress_bench   The window is drawn offscreen (QT_QPA_PLATFORM=offscreen unless
// another platform is set).

#include "core/activity_catalogue.h"
#include "core/program_folder.h"
#include "core/random_source.h"
#include "core/run_result.h"
#include "core/settings_file.h"
#include "core/settings_store.h"
#include "records/data_log.h"
#include "records/data_log_reader.h"
#include "records/progress_figures.h"
#include "records/progress_window.h"
#include "bench_figures.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <vector>

using namespace sq;

namespace {

constexpr int log_lines = 100000;
constexpr int samples = 9;

bench::Figures time_ms(int n, const std::function<void()>& work)
{
    std::vector<double> times;
    for (int i = 0; i < n; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    return bench::figures_of(times);
}

void report(const char* what, const bench::Figures& f)
{
    std::printf("%-52s median %8.3f ms, 90th %8.3f ms, max %8.3f ms\n", what, f.median, f.p90,
                f.max);
}

const QStringList children{
    QStringLiteral("Kim"),
    QStringLiteral("Mary Ann"),
    QStringLiteral("Christopher Alexander"),
    QStringLiteral("\u738B\u5C0F\u660E"),
    QStringLiteral("Mia \U0001F984"),
    QStringLiteral("Zoe\u0308"),
};

// A question of the operator as the program writes it, from factors of 1..12.
QString question_of(const QString& op, RandomSource& random)
{
    const int a = 1 + random.draw(12);
    const int b = 1 + random.draw(12);
    if (op == u"+")
        return QStringLiteral("%1 + %2 = %3").arg(a).arg(b).arg(a + b);
    if (op == u"-")
        return QStringLiteral("%1 - %2 = %3").arg(a + b).arg(b).arg(a);
    if (op == u"*")
        return QStringLiteral("%1 * %2 = %3").arg(a).arg(b).arg(a * b);
    return QStringLiteral("%1 / %2 = %3").arg(a * b).arg(a).arg(b);
}

// One run of a child: 10 to 30 questions, a few missed, some of them after help.
RunResult random_run(int line, RandomSource& random)
{
    static const QString operators[] = {QStringLiteral("+"), QStringLiteral("-"),
                                        QStringLiteral("*"), QStringLiteral("/")};
    RunResult run;
    const int activity = random.draw(arithmetic_activity_count);
    run.activity_title = activity_title_for(activity);
    run.is_game_run = random.draw(5) == 0;
    run.student_name = children[line % children.size()];
    run.user_level = 1 + random.draw(7);
    run.question_count = 10 + random.draw(21);
    for (int i = 0; i < run.question_count; ++i) {
        QString op;
        do
            op = operators[random.draw(4)];
        while (!activity_uses_operator(activity, *operator_from_symbol(op)));
        run.question_texts << question_of(op, random);
        run.answered_correctly << (random.draw(6) != 0);
        run.hint_given << (random.draw(4) == 0);
    }
    return run;
}

QString generated_log()
{
    SeededRandom random(2027);
    QStringList lines;
    QDate date(2024, 9, 2);
    const QTime time(8, 0);
    while (lines.size() < log_lines) {
        if (lines.size() % 20000 == 0)
            lines << data_log_refresh_lines(date, time);
        if (lines.size() % 997 == 0)
            lines << QStringLiteral("Checked by Ms. Rivera, all fine") << QString();
        lines << data_log_entry(random_run(int(lines.size()), random), date);
        if (lines.size() % 60 == 0)
            date = date.addDays(1);
    }
    QString text;
    for (const QString& line : lines)
        text += line + QStringLiteral("\r\n");
    return text;
}

} // namespace

// The window over the program folder's log: made, the log read off its thread and the
// figures shown, then everything drawn once as the screen would show it.
void open_and_draw_window()
{
    ProgressWindow window;
    window.resize(1366, 728);
    while (window.reading())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QCoreApplication::processEvents();
    window.grab();
}

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString text = generated_log();
    QTemporaryDir folder;
    const QString path = folder.filePath(QString::fromLatin1(data_log_file_name));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0)
            return 1;
    }
    DataLogReading reading;
    std::printf("log: %d lines, %lld bytes\n", log_lines, qint64(text.toUtf8().size()));
    report("log text read (100,000 lines)",
           time_ms(samples, [&] { reading = read_data_log_text(text); }));
    report("log file read (100,000 lines)",
           time_ms(samples, [&] { reading = read_data_log_file(path); }));
    std::printf("runs %lld, skipped lines %d\n", qint64(reading.runs.size()),
                reading.skipped_lines);

    QStringList names;
    QList<LoggedRun> runs;
    report("names and activities", time_ms(samples, [&] {
               names = child_names(reading);
               logged_activities(reading);
           }));
    report("one child's runs",
           time_ms(samples, [&] { runs = runs_of(reading, children.front(), {}); }));
    report("weekly counts, all runs", time_ms(samples, [&] { weekly_counts(reading.runs, 25); }));
    report("facts to practise, all runs",
           time_ms(samples, [&] { facts_to_practise(reading.runs, 20); }));
    report("multiplication grid, all runs",
           time_ms(samples, [&] { multiplication_grid(reading.runs); }));
    report("everything the view shows for one child", time_ms(samples, [&] {
               const QList<LoggedRun> own = runs_of(reading, children.front(), {});
               weekly_counts(own, 25);
               facts_to_practise(own, 20);
               multiplication_grid(own);
           }));
    std::printf("children %lld, one child's runs %lld\n", qint64(names.size()),
                qint64(runs.size()));
    report("read and figures of all runs together", time_ms(samples, [&] {
               const DataLogReading all = read_data_log_text(text);
               child_names(all);
               weekly_counts(all.runs, 25);
               facts_to_practise(all.runs, 20);
               multiplication_grid(all.runs);
           }));

    set_program_folder(folder.path());
    settings_store().replace_values(default_settings());
    report("window: read, figures, tables, chart, drawn",
           time_ms(5, [&] { open_and_draw_window(); }));
    return 0;
}
