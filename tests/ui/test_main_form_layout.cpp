/*
 * Checks the geometry of the main window without opening one, along with the choice of a screen
 * type from a width and the length of the splash wait. Each layout row names a screen and an item:
 * metrics_for supplies the measurements, lay_out_main_form computes the places, pick takes out the
 * named rectangle, and near compares it. The narrower tests start from the same measurements and
 * change only the fields their rule depends on. Lengths are in twips, 15 to a pixel here, so 1024
 * x 768 is 15360 x 11520. The splash test reads a scripted clock, so no real time passes.
 */
#include "support/scripted_day_clock.h"
#include "ui/main_form_layout.h"
#include "ui/splash_wait.h"

#include <QtTest>

#include <vector>

using namespace sq;

namespace {

// The two screens the layout is checked on, as a maximised window under a window manager
// with a caption and a menu bar: the inner area is shorter than the window.
MainFormMetrics metrics_for(const QString& screen)
{
    MainFormMetrics m;
    if (screen == QLatin1String("1024x768")) {
        m.outer_width = 15360;
        m.outer_height = 11520;
        m.inner_width = 15360;
        // Heights in the layout are shares of this inner height, not of the window's: the top of
        // ADD is 0.34 x 10890 = 3702.6, and that of MULTIPLY 0.91 x 10890 = 9909.9.
        m.inner_height = 10890;
        m.screen_width = 15360;
        m.screen_height = 11520;
        // Each label gets a width of its own, 1000, 1300, 1600 and so on, so a layout that mixed
        // up two indexes would show in the expected widths.
        for (int i = 0; i < activity_icon_count; ++i)
            m.label_sizes[i] = QSizeF(1000 + 300 * i, 800);
        m.game_label_sizes = {QSizeF(2400, 250), QSizeF(3300, 250)};
        m.prompt_size = QSizeF(3000, 420);
    } else {
        m.outer_width = 28800;
        m.outer_height = 16200;
        m.inner_width = 28800;
        m.inner_height = 15480;
        m.screen_width = 28800;
        m.screen_height = 16200;
        for (int i = 0; i < activity_icon_count; ++i)
            m.label_sizes[i] = QSizeF(2000 + 500 * i, 1300);
        m.game_label_sizes = {QSizeF(4800, 540), QSizeF(6600, 540)};
        m.prompt_size = QSizeF(6000, 630);
    }
    return m;
}

// Maps a row's item name to a rectangle of the layout. The panel and the prompt exist once and
// ignore the index, so their rows pass 0. A name that matches nothing falls through to the prompt,
// so a new kind of item has to be added above the last line.
QRectF pick(const MainFormLayout& layout, const QString& item, int index)
{
    if (item == QLatin1String("label"))
        return layout.labels[index];
    if (item == QLatin1String("icon"))
        return layout.icons[index];
    if (item == QLatin1String("picture"))
        return layout.large_pictures[index];
    if (item == QLatin1String("panel"))
        return layout.games_panel;
    if (item == QLatin1String("border"))
        return layout.game_borders[index];
    if (item == QLatin1String("image"))
        return layout.game_images[index];
    if (item == QLatin1String("caption"))
        return layout.game_labels[index];
    return layout.prompt;
}

bool near(const QRectF& a, const QRectF& b)
{
    // Places are products such as 0.34 x 10890, which binary fractions cannot hold exactly, so a
    // hundredth of a twip is allowed on each of the four values.
    auto close = [](double x, double y) { return std::abs(x - y) < 0.01; };
    return close(a.x(), b.x()) && close(a.y(), b.y()) && close(a.width(), b.width())
        && close(a.height(), b.height());
}

} // namespace

class TestMainFormLayout : public QObject {
    Q_OBJECT
private slots:
    void places_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("index");
        QTest::addColumn<QRectF>("expected");

        // 1024 x 768: labels at 38.4 points, icons grown 1.6 times (768 twips), a - b = 58;
        // the games panel grown 1.6 times.
        const QString s = QStringLiteral("1024x768");
        // The icon and its label are centred as a pair: (15360 - 768 - 2500) / 2 = 6046 is the
        // icon's left edge, and the label starts 768 further on, at 6814. The other centred rows
        // follow the same sum.
        QTest::newRow("1024 MIX add/sub centred")
            << s << "label" << 5 << QRectF(6814, 2613.6, 2500, 800);
        // The icon ends where the label begins and sits 58 lower: 2613.6 + 58 = 2671.6.
        QTest::newRow("1024 MIX add/sub icon")
            << s << "icon" << 5 << QRectF(6046, 2671.6, 768, 768);
        // The side columns are placed by shares of the width: ADD at 0.1, MULTIPLY at 0.08, and
        // DIVIDE and SUBTRACT at 0.7 of 15360.
        QTest::newRow("1024 ADD") << s << "label" << 2 << QRectF(1536, 3702.6, 1600, 800);
        QTest::newRow("1024 ADD icon") << s << "icon" << 2 << QRectF(768, 3760.6, 768, 768);
        QTest::newRow("1024 MULTIPLY") << s << "label" << 1 << QRectF(1228.8, 9909.9, 1300, 800);
        QTest::newRow("1024 DIVIDE") << s << "label" << 3 << QRectF(10752, 9909.9, 1900, 800);
        QTest::newRow("1024 SUBTRACT") << s << "label" << 4 << QRectF(10752, 3702.6, 2200, 800);
        QTest::newRow("1024 MIX mul/div centred")
            << s << "label" << 0 << QRectF(7564, 8820.9, 1000, 800);
        QTest::newRow("1024 MIX-UP centred")
            << s << "label" << 6 << QRectF(6664, 5989.5, 2800, 800);
        // The Games label does not take its measured size, which would be 3100 x 800: it is a
        // quarter of the width and a tenth of the full height, 3840 x 1152.
        QTest::newRow("1024 Games") << s << "label" << 7 << QRectF(5760, 0, 3840, 1152);
        // The large pictures scale with the window as well: ADD starts at 0.02 of the width, is
        // 0.35 of it wide and 0.32 of the inner height high.
        QTest::newRow("1024 picture ADD") << s << "picture" << 2 << QRectF(307.2, 0, 5376, 3484.8);
        QTest::newRow("1024 picture MULTIPLY")
            << s << "picture" << 1 << QRectF(192, 4682.7, 4608, 5075.3934);
        QTest::newRow("1024 picture DIVIDE")
            << s << "picture" << 3 << QRectF(10137.6, 4900.5, 5130.24, 4900.5);
        QTest::newRow("1024 picture SUBTRACT")
            << s << "picture" << 4 << QRectF(9984, 0, 5222.4, 3484.8);
        // The panel hangs directly under the Games label, at 1152, and is centred: (15360 -
        // 5107.2) / 2 = 5126.4.
        QTest::newRow("1024 games panel")
            << s << "panel" << 0 << QRectF(5126.4, 1152, 5107.2, 5184);
        // Frames are measured from the panel's corner, not the window's: (5107.2 - 984) / 2 =
        // 2061.6 across, and 0.15 of the panel's height down. The second frame is at 0.55 of it.
        QTest::newRow("1024 Riri Dove frame")
            << s << "border" << 0 << QRectF(2061.6, 777.6, 984, 984);
        QTest::newRow("1024 Duru Vevodudi frame")
            << s << "border" << 1 << QRectF(2061.6, 2851.2, 984, 984);
        // The picture is measured from its frame and leaves the same margin on all sides: 84 + 816
        // + 84 = 984.
        QTest::newRow("1024 game picture in frame")
            << s << "image" << 1 << QRectF(84, 84, 816, 816);
        // A caption is centred in the panel and starts 1.2 frame heights below the frame's top:
        // 777.6 + 1.2 x 984 = 1958.4.
        QTest::newRow("1024 Riri Dove caption")
            << s << "caption" << 0 << QRectF(1353.6, 1958.4, 2400, 250);
        QTest::newRow("1024 Duru Vevodudi caption")
            << s << "caption" << 1 << QRectF(903.6, 4032, 3300, 250);
        // The prompt starts at 0.85 x 5184 = 4406.4, which is clear of the second caption's end at
        // 4282.
        QTest::newRow("1024 prompt at 85 %")
            << s << "prompt" << 0 << QRectF(1053.6, 4406.4, 3000, 420);

        // 1920 x 1080: a 16:9 screen counts as 1440 wide: 54 points, icons 2.25 times
        // (1080 twips), a - b = 81; the panel grown 2.25 times.
        const QString w = QStringLiteral("1920x1080");
        QTest::newRow("1920 MIX add/sub centred")
            << w << "label" << 5 << QRectF(12690, 3715.2, 4500, 1300);
        QTest::newRow("1920 MIX add/sub icon")
            << w << "icon" << 5 << QRectF(11610, 3796.2, 1080, 1080);
        QTest::newRow("1920 ADD") << w << "label" << 2 << QRectF(2880, 5263.2, 3000, 1300);
        QTest::newRow("1920 ADD icon") << w << "icon" << 2 << QRectF(1800, 5344.2, 1080, 1080);
        QTest::newRow("1920 MULTIPLY") << w << "label" << 1 << QRectF(2304, 14086.8, 2500, 1300);
        QTest::newRow("1920 DIVIDE") << w << "label" << 3 << QRectF(20160, 14086.8, 3500, 1300);
        QTest::newRow("1920 SUBTRACT") << w << "label" << 4 << QRectF(20160, 5263.2, 4000, 1300);
        QTest::newRow("1920 MIX mul/div centred")
            << w << "label" << 0 << QRectF(13940, 12538.8, 2000, 1300);
        QTest::newRow("1920 MIX-UP centred")
            << w << "label" << 6 << QRectF(12440, 8514, 5000, 1300);
        QTest::newRow("1920 Games") << w << "label" << 7 << QRectF(10800, 0, 7200, 1620);
        QTest::newRow("1920 picture ADD") << w << "picture" << 2 << QRectF(576, 0, 10080, 4953.6);
        QTest::newRow("1920 picture MULTIPLY")
            << w << "picture" << 1 << QRectF(360, 6656.4, 8640, 7214.6088);
        QTest::newRow("1920 picture DIVIDE")
            << w << "picture" << 3 << QRectF(19008, 6966, 9619.2, 6966);
        QTest::newRow("1920 picture SUBTRACT")
            << w << "picture" << 4 << QRectF(18720, 0, 9792, 4953.6);
        // Width and height grow by different factors on a wide screen: 9576 is 3 x 3192, while
        // 7290 is 2.25 x 3240. At 1024 x 768 both factors are 1.6.
        QTest::newRow("1920 games panel") << w << "panel" << 0 << QRectF(9612, 1620, 9576, 7290);
        QTest::newRow("1920 Riri Dove frame")
            << w << "border" << 0 << QRectF(4096.125, 1093.5, 1383.75, 1383.75);
        QTest::newRow("1920 Duru Vevodudi frame")
            << w << "border" << 1 << QRectF(4096.125, 4009.5, 1383.75, 1383.75);
        QTest::newRow("1920 game picture in frame")
            << w << "image" << 0 << QRectF(118.125, 118.125, 1147.5, 1147.5);
        QTest::newRow("1920 Duru Vevodudi caption")
            << w << "caption" << 1 << QRectF(1488, 5670, 6600, 540);
        // Here 85 % of the panel would be 6196.5, above the caption's end at 5670 + 540 = 6210, so
        // the prompt moves down to 120 twips below that end.
        QTest::newRow("1920 prompt kept below the caption")
            << w << "prompt" << 0 << QRectF(1788, 6330, 6000, 630);
    }
    void places()
    {
        QFETCH(QString, screen);
        QFETCH(QString, item);
        QFETCH(int, index);
        QFETCH(QRectF, expected);
        const QRectF actual = pick(lay_out_main_form(metrics_for(screen)), item, index);
        QVERIFY2(near(actual, expected),
                 qPrintable(QStringLiteral("got %1, %2, %3 x %4")
                                .arg(actual.x())
                                .arg(actual.y())
                                .arg(actual.width())
                                .arg(actual.height())));
    }

    // A caption wider than the room right of its designed place ends at the window's edge,
    // as " SUBTRACT " at 1024 x 768 does in a font a little wider than designed.
    void choices_keep_inside_the_window_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<int>("index");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("left");
        // The designed place is 0.7 x 15360 = 10752. A width of 4635 would end at 15387, past the
        // edge, so the label moves left to 10725; the next row's 4600 ends at 15352 and stays.
        QTest::newRow("SUBTRACT 1024 too wide") << "1024x768" << 4 << 4635.0 << 15360.0 - 4635.0;
        QTest::newRow("SUBTRACT 1024 fits") << "1024x768" << 4 << 4600.0 << 10752.0;
        QTest::newRow("DIVIDE 1024 too wide") << "1024x768" << 3 << 5000.0 << 15360.0 - 5000.0;
        QTest::newRow("SUBTRACT 1920 too wide") << "1920x1080" << 4 << 9000.0 << 28800.0 - 9000.0;
    }
    void choices_keep_inside_the_window()
    {
        QFETCH(QString, screen);
        QFETCH(int, index);
        QFETCH(double, width);
        QFETCH(double, left);
        MainFormMetrics m = metrics_for(screen);
        m.label_sizes[index].setWidth(width);
        const QRectF label = lay_out_main_form(m).labels[index];
        QCOMPARE(label.left(), left);
        // The limit is the inner width, and a label that touches it exactly is still inside.
        QVERIFY(label.right() <= m.inner_width);
    }

    // A caption longer than the designed one (as a translation may be) keeps the whole label,
    // and its icon beside it, inside the window; the left column keeps its place.
    void a_long_caption_stays_inside_the_window()
    {
        MainFormMetrics m = metrics_for(QStringLiteral("1024x768"));
        m.label_sizes[4] = QSizeF(6000, 800); // SUBTRACT, right column
        m.label_sizes[2] = QSizeF(6000, 800); // ADD, left column
        const MainFormLayout layout = lay_out_main_form(m);
        // The label is pushed back to 15360 - 6000 = 9360, and its icon has to follow, or the two
        // would overlap.
        QVERIFY(near(layout.labels[4], QRectF(9360, 3702.6, 6000, 800)));
        QVERIFY(near(layout.icons[4], QRectF(9360 - 768, 3760.6, 768, 768)));
        // ADD has the same width but ends at 1536 + 6000 = 7536, well inside the window, so it is
        // not moved.
        QVERIFY(near(layout.labels[2], QRectF(1536, 3702.6, 6000, 800)));
    }

    void label_points_data()
    {
        QTest::addColumn<double>("screen_width");
        QTest::addColumn<double>("screen_height");
        QTest::addColumn<double>("points");
        QTest::newRow("640x480 is the design") << 9600.0 << 7200.0 << 24.0;
        QTest::newRow("1024x768 grows in proportion") << 15360.0 << 11520.0 << 38.4;
        // The smaller of the two growth factors decides: the width has grown 3 times and the
        // height 2.25 times, so 24 x 2.25 = 54 points.
        QTest::newRow("1920x1080 counts as 1440 wide") << 28800.0 << 16200.0 << 54.0;
        // Here the width is the tighter side: 19200 / 9600 = 2 against 15360 / 7200 = 2.13, which
        // gives 48 points.
        QTest::newRow("1280x1024 taller than 4:3") << 19200.0 << 15360.0 << 48.0;
    }
    void label_points()
    {
        QFETCH(double, screen_width);
        QFETCH(double, screen_height);
        QFETCH(double, points);
        QCOMPARE(choice_label_points(screen_width, screen_height), points);
        MainFormMetrics m = metrics_for(QStringLiteral("1024x768"));
        // Only the screen's size is replaced. The inner area stays that of the other screen, which
        // shows that the points depend on the screen alone.
        m.screen_width = screen_width;
        m.screen_height = screen_height;
        QCOMPARE(lay_out_main_form(m).label_points, points);
    }

    void icons_keep_designed_offset_on_design_screen()
    {
        // On the designed screen the icons keep 480 twips and sit 276 - 240 below the label.
        MainFormMetrics m = metrics_for(QStringLiteral("1024x768"));
        m.screen_width = 9600;
        m.screen_height = 7200;
        const MainFormLayout layout = lay_out_main_form(m);
        QCOMPARE(layout.icons[2].size(), QSizeF(480, 480));
        QCOMPARE(layout.icons[2].top() - layout.labels[2].top(), 36.0);
        // For a QRectF the right edge is exactly left plus width, so equal values mean that icon
        // and label touch without a gap.
        QCOMPARE(layout.icons[2].right(), layout.labels[2].left());
    }

    void screen_type_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<int>("type");
        // Type 25 belongs to single widths and not to a range: 9705 lies between 9696 and 9720 and
        // still gives 31.
        QTest::newRow("9696") << 9696.0 << 25;
        QTest::newRow("9720") << 9720.0 << 25;
        QTest::newRow("9600") << 9600.0 << 31;
        QTest::newRow("9705") << 9705.0 << 31;
        QTest::newRow("15360") << 15360.0 << 31;
    }
    void screen_type()
    {
        QFETCH(double, width);
        QFETCH(int, type);
        QCOMPARE(screen_type_for_width(width), type);
    }

    void splash_wait_data()
    {
        QTest::addColumn<QVector<double>>("readings");
        QTest::addColumn<int>("steps");
        // The first reading is the start. The readings 0.5, 1.0 and 1.39 seconds after it each
        // cost one pause, and the one at 1.4 ends the wait, so there are three steps.
        QTest::newRow("ends at 1.4 s") << QVector<double>{100.0, 100.5, 101.0, 101.39, 101.4} << 3;
        QTest::newRow("ends at once past 1.4 s") << QVector<double>{100.0, 102.0} << 0;
        // The clock counts seconds from midnight, so after a start at 86399.5 it can never reach
        // 86400.9. The fall to 0.2 has to end the wait, or it would not end at all.
        QTest::newRow("midnight wrap ends it") << QVector<double>{86399.5, 86399.9, 0.2} << 1;
        // A step back of a tenth of a second still counts as waiting and costs a pause; the fall
        // to 300 ends it.
        QTest::newRow("clock set back ends it") << QVector<double>{500.0, 499.9, 300.0} << 1;
    }
    void splash_wait()
    {
        QFETCH(QVector<double>, readings);
        QFETCH(int, steps);
        test::ScriptedDayClock clock(std::vector<double>(readings.begin(), readings.end()));
        int pauses = 0;
        // The pause passed in only counts its calls, so the returned steps can be checked against
        // the pauses really made.
        QCOMPARE(wait_for_splash(clock, [&pauses] { ++pauses; }), steps);
        QCOMPARE(pauses, steps);
        // The wait takes one reading at the start and one per round, the last of which ends it:
        // steps plus two, as 3 + 2 = 5 in the first row. Neither a spare nor an unread reading is
        // accepted.
        QCOMPARE(clock.readings_taken(), std::size_t(readings.size()));
    }
};

// Runs with a core application only, which needs no display. That works because label sizes are
// given as numbers; a test here that made a widget or measured a font would need QTEST_MAIN.
QTEST_GUILESS_MAIN(TestMainFormLayout)
#include "test_main_form_layout.moc"
