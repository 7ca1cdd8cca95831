// How much a Duru Vevodudi window costs while its pieces fly: processor time over ten seconds
// with all 13 pieces moving at the fastest setting (10 ms), the intervals between movement
// ticks and between the frames the window paints, and, for comparison, ten seconds at the
// slowest setting.
//
// Usage: duru_vevodudi_bench [program folder]   (default: the build's program folder, ../skyquill
// beside this program). Run it on the X server the program uses, e.g. DISPLAY=:97.

#include "core/activity_catalogue.h"
#include "core/day_clock.h"
#include "core/font_map.h"
#include "core/user_level.h"
#include "games/duru_vevodudi_game.h"
#include "audio/main_players.h"
#include "support/settings_change.h"
#include "ui/init_program.h"

#include "bench_clock.h"
#include "bench_figures.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QLabel>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace sq;
using sq::bench::cpu_seconds;
using sq::bench::wait_ms;
using sq::test::change_settings;

namespace {

// Subtraction at level 7 with positive and negative numbers: results such as -1520 have five
// characters, which with eight decoys fill all 13 pieces.
void set_up_game()
{
    change_settings([&](Settings& s) {
        s.question_count = 50;
        s.user_level = 7;
        s.sign_option = 2;
        s.sound_on = false;
        s.voices_on = false;
        s.extra_numbers = 8;
        s.duru_vevodudi_speed = 10;
    });
}

// Subtraction, the whole result in view.
GameChoice subtraction_game()
{
    GameChoice choice;
    choice.operation = activity_subtraction;
    choice.activity_title = activity_title_for(activity_subtraction);
    choice.view_mode = 0;
    choice.flash_seconds = 1;
    return choice;
}

// Answers questions until one has 13 pieces in play.
bool bring_thirteen_pieces(DuruVevodudiGame& form)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 120000) {
        const GameRound& round = form.round();
        if (round.piece_count() == max_pieces && round.takes_picks())
            return true;
        if (round.takes_picks()) {
            for (int i = 0; i < round.piece_count(); ++i)
                if (form.piece(i)->isVisible() && round.piece_char(i) == round.expected_char()) {
                    form.click_piece(i);
                    break;
                }
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return false;
}

// Times of the events it sees, in milliseconds.
class EventClock : public QObject {
public:
    explicit EventClock(QEvent::Type type)
        : type_(type)
    {
        timer_.start();
    }
    std::vector<double> times;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == type_)
            times.push_back(timer_.nsecsElapsed() / 1e6);
        return false;
    }
    void record() { times.push_back(timer_.nsecsElapsed() / 1e6); }

private:
    QEvent::Type type_;
    QElapsedTimer timer_;
};

void print_intervals(const char* what, const std::vector<double>& times)
{
    std::vector<double> gaps;
    for (std::size_t i = 1; i < times.size(); ++i)
        gaps.push_back(times[i] - times[i - 1]);
    if (gaps.empty()) {
        std::printf("%-30s none\n", what);
        return;
    }
    std::sort(gaps.begin(), gaps.end());
    std::printf("%-30s %5zu  median %6.2f ms  90th %6.2f ms  99th %6.2f ms  max %6.2f ms\n", what,
                gaps.size(), bench::percentile(gaps, 0.5), bench::percentile(gaps, 0.9),
                bench::percentile(gaps, 0.99), gaps.back());
}

struct Figure {
    double wall = 0;
    double cpu = 0;
    int ticks = 0;
};

Figure measure(DuruVevodudiGame& form, int interval_ms, int seconds, bool print_frames)
{
    form.speed_bar()->setValue(interval_ms);
    wait_ms(300);
    EventClock ticks(QEvent::None);
    EventClock frames(QEvent::Paint);
    QObject::connect(form.movement_timer(), &QTimer::timeout, &form, [&ticks] { ticks.record(); });
    form.installEventFilter(&frames);
    QElapsedTimer wall;
    const double cpu_start = cpu_seconds();
    wall.start();
    wait_ms(seconds * 1000);
    Figure figure;
    figure.cpu = cpu_seconds() - cpu_start;
    figure.wall = wall.elapsed() / 1000.0;
    figure.ticks = static_cast<int>(ticks.times.size());
    form.removeEventFilter(&frames);
    QObject::disconnect(form.movement_timer(), &QTimer::timeout, &form, nullptr);
    if (print_frames) {
        print_intervals("movement tick interval", ticks.times);
        print_intervals("frame (window paint) interval", frames.times);
    }
    return figure;
}

void print_cpu(const char* what, const Figure& f)
{
    std::printf(
        "%-30s %6.2f s wall  %7.1f ms CPU  %5.2f %% of one core  (%d ticks, %.1f us each)\n", what,
        f.wall, f.cpu * 1000, 100 * f.cpu / f.wall, f.ticks,
        f.ticks > 0 ? 1e6 * f.cpu / f.ticks : 0.0);
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    install_font_substitutions();
    const QString folder = bench::program_folder_argument(argc, argv);
    if (!QDir(folder).exists()) {
        std::fprintf(stderr, "no program folder at %s\n", qPrintable(folder));
        return 2;
    }
    init_program(folder);
    set_up_game();

    std::printf("Duru Vevodudi window on %s, platform %s\n", qPrintable(folder),
                qPrintable(QGuiApplication::platformName()));
    DuruVevodudiGame form(subtraction_game());
    form.set_exit_question([](QWidget*) { return true; });
    form.show();
    QElapsedTimer shown;
    shown.start();
    while ((form.layout_pending() || !form.isVisible()) && shown.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    wait_ms(500);
    if (!bring_thirteen_pieces(form)) {
        std::fprintf(stderr, "no question with 13 pieces came up\n");
        return 1;
    }
    std::printf("window %dx%d, %d pieces in play\n", form.width(), form.height(),
                form.round().piece_count());
    print_cpu("fastest (10 ms), 10 s", measure(form, fastest_duru_vevodudi_speed, 10, true));
    print_cpu("slowest (5000 ms), 10 s", measure(form, slowest_duru_vevodudi_speed, 10, false));
    form.close();
    return 0;
}
