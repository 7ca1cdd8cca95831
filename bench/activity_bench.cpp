// How much the activity window costs while it runs: processor time over ten seconds of
// continuous flight and ten seconds of waiting for an answer, and the time from a correct
// answer to the next question on screen, without and with the spoken praise.
//
// Usage: activity_bench [program folder]   (default: the build's program folder, ../skyquill
// beside this program). Run it on the X server the program uses, e.g. DISPLAY=:97.

#include "activity/activity_form.h"
#include "core/day_clock.h"
#include "core/font_map.h"
#include "support/settings_change.h"
#include "ui/init_program.h"
#include "core/user_level.h"
#include "audio/main_players.h"
#include "audio/media_device_kind.h"
#include "audio/system_media_device.h"
#include "ui/launcher.h"

#include "bench_clock.h"
#include "bench_figures.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace sq;
using sq::bench::cpu_seconds;
using sq::bench::wait_ms;
using sq::test::change_settings;

namespace {

void press_enter(QLineEdit* answer)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(answer, &press);
}

void type_right_answer(ActivityForm& form)
{
    form.answer()->setText(QString::number(form.correct_answer()));
    press_enter(form.answer());
}

void set_up_run(Flag voices_on)
{
    change_settings([&](Settings& s) {
        s.question_count = 50;
        s.flight_speed = 5; // the slowest airplane flies longest between answers
        s.user_level = 3;
        s.sign_option = 0;
        s.sound_on = true;
        s.voices_on = voices_on;
        s.adult_mode = false;
    });
}

// Shows a new window of the run and waits until its first question is on screen.
void show_window(ActivityForm& form)
{
    form.set_exit_question([](QWidget*) { return true; });
    form.show();
    QElapsedTimer timer;
    timer.start();
    while ((form.layout_pending() || !form.isVisible()) && timer.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    wait_ms(500);
}

struct CpuFigure {
    double wall = 0;
    double cpu = 0;
    int flight_ticks = 0;
    int answers = 0;
};

void print_cpu(const char* what, const CpuFigure& f)
{
    std::printf("%-34s %6.2f s wall  %7.1f ms CPU  %5.2f %% of one core", what, f.wall,
                f.cpu * 1000, 100 * f.cpu / f.wall);
    if (f.flight_ticks > 0)
        std::printf("  (%d flight ticks, %.1f us each, %d answers)", f.flight_ticks,
                    1e6 * f.cpu / f.flight_ticks, f.answers);
    std::printf("\n");
}

// Ten seconds in which the airplane never stops: whenever it lands, another right answer.
CpuFigure measure_flight(ActivityForm& form, int seconds)
{
    CpuFigure figure;
    QObject::connect(form.flight_timer(), &QTimer::timeout, &form,
                     [&figure] { ++figure.flight_ticks; });
    QTimer keeper;
    keeper.setInterval(2);
    QObject::connect(&keeper, &QTimer::timeout, &form, [&] {
        if (!form.flight_timer()->isActive() && !form.run_finished()) {
            type_right_answer(form);
            ++figure.answers;
        }
    });
    QElapsedTimer wall;
    const double cpu_start = cpu_seconds();
    wall.start();
    keeper.start();
    wait_ms(seconds * 1000);
    keeper.stop();
    figure.cpu = cpu_seconds() - cpu_start;
    figure.wall = wall.elapsed() / 1000.0;
    return figure;
}

// Ten seconds with the question on show and nothing typed: only the clock ticks.
CpuFigure measure_idle(ActivityForm& form, int seconds)
{
    QElapsedTimer settle;
    settle.start();
    while (form.flight_timer()->isActive() && settle.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    CpuFigure figure;
    QElapsedTimer wall;
    const double cpu_start = cpu_seconds();
    wall.start();
    wait_ms(seconds * 1000);
    figure.cpu = cpu_seconds() - cpu_start;
    figure.wall = wall.elapsed() / 1000.0;
    return figure;
}

// Counts the paints of the first operand, so that the next question is seen on screen.
class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// From the Enter of a right answer until the first operand of the next question has been
// painted, over `answers` answers; in milliseconds, sorted.
std::vector<double> measure_answer_to_question(ActivityForm& form, int answers)
{
    PaintCounter counter;
    form.number1()->installEventFilter(&counter);
    std::vector<double> times;
    for (int a = 0; a < answers && !form.run_finished(); ++a) {
        wait_ms(300); // as a student would: the airplane flies meanwhile
        const int asked = form.record().question_number;
        form.answer()->setText(QString::number(form.correct_answer()));
        const int paints_before = counter.paints;
        QElapsedTimer timer;
        timer.start();
        press_enter(form.answer());
        while ((form.record().question_number == asked || counter.paints == paints_before)
               && timer.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    form.number1()->removeEventFilter(&counter);
    std::sort(times.begin(), times.end());
    return times;
}

void print_latency(const char* what, const std::vector<double>& times)
{
    if (times.empty())
        return;
    const bench::Figures f = bench::figures_of(times);
    std::printf("%-34s median %6.2f ms  90th %6.2f ms  max %6.2f ms  (%zu answers)\n", what,
                f.median, f.p90, f.max, times.size());
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    install_font_substitutions();
    const QString folder = bench::program_folder_argument(argc, argv);
    if (!QDir(folder).exists(QStringLiteral("pictures"))) {
        std::fprintf(stderr, "no program folder with pictures at %s\n", qPrintable(folder));
        return 2;
    }
    init_program(folder);
    SystemMediaDevice wave_player(MediaDeviceKind::wave_player);
    SystemMediaDevice music_player(MediaDeviceKind::midi_player);
    set_main_players(&wave_player, &music_player);

    std::printf("activity window on %s, platform %s\n", qPrintable(folder),
                qPrintable(QGuiApplication::platformName()));
    {
        set_up_run(flag_false);
        ActivityForm form(activity_run(2));
        show_window(form);
        std::printf("window %dx%d\n", form.width(), form.height());
        print_cpu("flight, 10 s", measure_flight(form, 10));
        print_cpu("idle (clock only), 10 s", measure_idle(form, 10));
        form.close();
    }
    {
        set_up_run(flag_false);
        ActivityForm form(activity_run(2));
        show_window(form);
        print_latency("answer to next question, silent", measure_answer_to_question(form, 40));
        form.close();
    }
    {
        set_up_run(flag_true);
        ActivityForm form(activity_run(2));
        show_window(form);
        print_latency("answer to next question, praise", measure_answer_to_question(form, 40));
        form.close();
    }
    set_main_players(nullptr, nullptr);
    return 0;
}
