// The countdown clock: what it shows, which digit places it redraws, which ticks count, and
// the real clock frame drawing the digit pictures.

#include "activity/clock_display.h"
#include "activity/countdown_clock.h"
#include "core/day_clock.h"
#include "core/picture_loader.h"
#include "core/run_record.h"
#include "support/accessible_tree.h"
#include "support/temp_program_folder.h"

#include <QDir>
#include <QLabel>
#include <QtTest>

#include <vector>

using namespace sq;
using sq::test::TempProgramFolder;

namespace {

// Time stands still until a test writes now, so each tick sees exactly the moment the test chose.
// The date is fixed, so midnight shows up as a drop in now, for instance from 86399.4 to 0.1, and
// not as a new day.
class ScriptedDayClock final : public DayClock {
public:
    double now = 0;
    double seconds_since_midnight() const override { return now; }
    QDate today() const override { return QDate(2026, 12, 13); }
};

// Remembers every digit drawn, place by place.
class RecordingFace final : public ClockFace {
public:
    // Logs the call even when the digit is the one already shown, so a needless redraw raises
    // draws(), while shown keeps just the latest digit.
    void show_digit(int place, int digit) override
    {
        drawn[place].push_back(digit);
        shown[place] = digit;
    }
    // Empties the log but leaves shown alone: after a start at 999 and forget(), ten ticks do not
    // touch the hundreds, yet reading() still gives 989.
    void forget() { drawn = {}; }
    int draws(int place) const { return static_cast<int>(drawn[place].size()); }
    // Hundreds, tens, units, as a person reads the clock.
    QString reading() const
    {
        // Place 0 is the units, so the indexes run backwards to put the hundreds first.
        return QStringLiteral("%1%2%3").arg(shown[2]).arg(shown[1]).arg(shown[0]);
    }

    std::array<std::vector<int>, clock_digit_places> drawn;
    std::array<int, clock_digit_places> shown{0, 0, 0};
};

constexpr double noon = 12 * 3600;
constexpr double last_second_of_day = 86399;

// Ticks once a second from after, count times.
void tick_seconds(RunRecord& run, ClockFace& face, ScriptedDayClock& day_clock, int count)
{
    // Time moves before the tick, because a tick in the second already counted has no effect. now
    // keeps its last value, so calls can follow one another: 998 ticks and then 1 more make 999
    // distinct seconds.
    for (int i = 0; i < count; ++i) {
        day_clock.now += 1;
        tick_clock(run, face, day_clock);
    }
}

QImage image_of(const QPixmap& pixmap)
{
    // Both sides of a comparison get the same format, so that it is the pixels that decide and not
    // the way a pixmap stores them.
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

class TestCountdownClock : public QObject {
    Q_OBJECT

private slots:
    // QtTest runs this before each test function and each data row on the same object, so without
    // it run_ would carry the clock of the previous test into the next.
    void init() { run_ = RunRecord(); }

    void start_shows_999_and_draws_every_place()
    {
        ScriptedDayClock day_clock;
        day_clock.now = noon + 0.75;
        RecordingFace face;
        start_clock(run_, face, day_clock);
        QCOMPARE(run_.clock_seconds, Integer(999));
        QCOMPARE(face.reading(), QStringLiteral("999"));
        for (int place = 0; place < clock_digit_places; ++place)
            QCOMPARE(face.draws(place), 1);
        // The start keeps the whole second and drops the fraction: 43200.75 is remembered as
        // 43200, the value later ticks are compared with.
        QCOMPARE(run_.clock_last_second, Single(noon));
    }

    void ten_ticks_redraw_only_changed_places()
    {
        ScriptedDayClock day_clock;
        day_clock.now = noon;
        RecordingFace face;
        start_clock(run_, face, day_clock);
        // Drops the three draws made by the start, so the counts below belong to the ticks alone.
        face.forget();
        tick_seconds(run_, face, day_clock, 10);
        QCOMPARE(run_.clock_seconds, Integer(989));
        QCOMPARE(face.reading(), QStringLiteral("989"));
        // The units run 8, 7, down to 0 and then 9 again, a change on each of the ten ticks.
        QCOMPARE(face.draws(0), 10);
        QCOMPARE(face.draws(1), 1); // 99x to 98x, once
        QCOMPARE(face.draws(2), 0);
        QCOMPARE(run_.clock_shown_digits, (std::array<Integer, 3>{9, 8, 9}));
    }

    void clock_stops_at_000()
    {
        ScriptedDayClock day_clock;
        day_clock.now = 1000;
        RecordingFace face;
        start_clock(run_, face, day_clock);
        tick_seconds(run_, face, day_clock, 998);
        QCOMPARE(face.reading(), QStringLiteral("001"));
        tick_seconds(run_, face, day_clock, 1);
        QCOMPARE(run_.clock_seconds, Integer(0));
        QCOMPARE(face.reading(), QStringLiteral("000"));
        face.forget();
        // Time goes on, but at 0 a tick neither counts below zero nor draws 000 again.
        tick_seconds(run_, face, day_clock, 5);
        QCOMPARE(run_.clock_seconds, Integer(0));
        for (int place = 0; place < clock_digit_places; ++place)
            QCOMPARE(face.draws(place), 0);
    }

    // Timer events at the given times of day after a start at start_time; the clock ends at
    // the given number of seconds left.
    void which_ticks_count_data()
    {
        QTest::addColumn<double>("start_time");
        QTest::addColumn<QList<double>>("tick_times");
        QTest::addColumn<int>("seconds_left");

        // 43201.1 and 43201.9 share the whole second 43201, so the second event finds it already
        // counted.
        QTest::newRow("two events in one second count once")
            << noon << QList<double>{noon + 1.1, noon + 1.9} << 998;
        QTest::newRow("an event in the start's own second does not count")
            << noon + 0.2 << QList<double>{noon + 0.9} << 999;
        // A tick asks whether the second differs from the last one and not by how much, so 7.5
        // seconds cost one.
        QTest::newRow("a late event takes one second only")
            << noon << QList<double>{noon + 7.5} << 998;
        // Four events in four different seconds leave 999 - 4 = 995; the gap of 60 seconds in the
        // middle costs one like the others.
        QTest::newRow("a minute with the timer off resumes where it stopped")
            << noon << QList<double>{noon + 1, noon + 2, noon + 62, noon + 63} << 995;
        // Start in second 86398, then events in 86399, 0 and 1: a smaller number is still a
        // different second, so all three count and 996 is left.
        QTest::newRow("midnight wrap counts")
            << last_second_of_day - 1 << QList<double>{last_second_of_day + 0.4, 0.1, 1.0} << 996;
        QTest::newRow("two events in the first second after midnight count once")
            << last_second_of_day << QList<double>{0.1, 0.8} << 998;
        // Second 0 has to work as a remembered second like any other: 0.6 falls in it and is
        // ignored, 1.2 is in second 1 and counts.
        QTest::newRow("start in the first second after midnight still shows 999")
            << 0.3 << QList<double>{0.6, 1.2} << 998;
    }

    void which_ticks_count()
    {
        QFETCH(double, start_time);
        QFETCH(QList<double>, tick_times);
        QFETCH(int, seconds_left);

        ScriptedDayClock day_clock;
        day_clock.now = start_time;
        RecordingFace face;
        start_clock(run_, face, day_clock);
        for (double time : tick_times) {
            day_clock.now = time;
            tick_clock(run_, face, day_clock);
        }
        QCOMPARE(int(run_.clock_seconds), seconds_left);
        // Filled with zeros to three places, the way the face shows a value below 100.
        QCOMPARE(face.reading(), QStringLiteral("%1").arg(seconds_left, 3, 10, QLatin1Char('0')));
    }

    void a_new_start_after_a_run_redraws_999()
    {
        ScriptedDayClock day_clock;
        day_clock.now = noon;
        RecordingFace face;
        start_clock(run_, face, day_clock);
        tick_seconds(run_, face, day_clock, 120);
        QCOMPARE(face.reading(), QStringLiteral("879"));
        face.forget();
        start_clock(run_, face, day_clock);
        QCOMPARE(face.reading(), QStringLiteral("999"));
        QCOMPARE(run_.clock_seconds, Integer(999));
        // Each place is drawn once, also the units whose digit 9 stayed the same.
        for (int place = 0; place < clock_digit_places; ++place)
            QCOMPARE(face.draws(place), 1);
    }

    void clock_frame_draws_the_digit_pictures()
    {
        // The digit pictures are built in: an empty program folder is enough.
        TempProgramFolder folder;
        folder.make_current();

        ClockDisplay display;
        QCOMPARE(display.objectName(), QStringLiteral("clock_frame"));
        // Read aloud as one text with the seconds it shows; its pictures are not read.
        QCOMPARE(test::accessible_role(&display), QAccessible::StaticText);
        QCOMPARE(test::accessible_name(&display), QStringLiteral("Seconds left: 0"));
        QVERIFY(test::accessible_description(&display).isEmpty());
        display.show();
        QVERIFY(QTest::qWaitForWindowExposed(&display));
        QVERIFY(test::readable_children(&display).isEmpty());
        QCOMPARE(display.palette().color(QPalette::Window), QColor(0x00, 0x00, 0xC0));
        for (int place = 0; place < clock_digit_places; ++place) {
            QLabel* label = display.findChild<QLabel*>(QStringLiteral("clock(%1)").arg(place));
            QVERIFY(label);
            // The object name and digit_label() must lead to the same label for each place, with 0
            // as the units.
            QCOMPARE(label, display.digit_label(place));
            QCOMPARE(display.shown_digit(place), 0);
        }
        // Hundreds at the left, units at the right, all in one row inside the frame.
        QVERIFY(display.digit_label(2)->x() < display.digit_label(1)->x());
        QVERIFY(display.digit_label(1)->x() < display.digit_label(0)->x());
        QVERIFY(display.rect().contains(display.digit_label(0)->geometry()));
        auto* small_clock = display.findChild<QLabel*>(QStringLiteral("small_clock"));
        QVERIFY(small_clock && !small_clock->pixmap().isNull());
        QVERIFY(small_clock->geometry().right() < display.digit_label(2)->x());

        ScriptedDayClock day_clock;
        day_clock.now = noon;
        // The widget itself is the ClockFace here, so start and ticks reach it through the same
        // show_digit() calls that RecordingFace logs.
        start_clock(run_, display, day_clock);
        tick_seconds(run_, display, day_clock, 10);
        // Indexed by place, units first; 989 reads the same from both ends.
        const int expected[clock_digit_places] = {9, 8, 9};
        for (int place = 0; place < clock_digit_places; ++place) {
            QCOMPARE(display.shown_digit(place), expected[place]);
            const QPixmap digit = display.digit_picture(expected[place]);
            QVERIFY(!digit.isNull());
            QCOMPARE(image_of(display.digit_label(place)->pixmap()), image_of(digit));
        }
        QCOMPARE(display.reading(), QStringLiteral("989"));
        QCOMPARE(test::accessible_name(&display), QStringLiteral("Seconds left: 989"));
        // If 8 and 9 had the same picture, the pixel comparisons above would hold even with the
        // wrong digit on a label.
        QVERIFY(image_of(display.digit_picture(8)) != image_of(display.digit_picture(9)));
    }

private:
    RunRecord run_;
};

QTEST_MAIN(TestCountdownClock)
#include "test_countdown_clock.moc"
