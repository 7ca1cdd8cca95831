// The activity run's rules without a window: reading the typed answer, the window's texts,
// the number pad's colours, the country names, the airplane's flight and the layout.

#include "activity/activity_layout.h"
#include "activity/activity_texts.h"
#include "activity/answer_value.h"
#include "activity/country_names.h"
#include "activity/flight.h"
#include "activity/pad_key_colours.h"
#include "core/palette_colour.h"
#include "core/rounding.h"
#include "support/scripted_random.h"

#include <QtTest>

#include <set>
#include <vector>

using namespace sq;

namespace {

// Every tick of a flight that ends after `answers` correct answers, with what the country
// label showed whenever it changed.
struct FlightRecord {
    std::vector<int> names_shown; // flags in the order their names appeared
    std::vector<int> stop_lefts;  // where the airplane stood after each answer
};

FlightRecord fly(Flight& flight, int answers)
{
    FlightRecord record;
    bool shown = false;
    for (int a = 0; a < answers; ++a) {
        flight.answer_right();
        for (int ticks = 0; flight.tick(); ++ticks) {
            if (ticks > 100000)
                break;
            if (flight.country_shown() && !shown)
                record.names_shown.push_back(flight.country_flag());
            shown = flight.country_shown();
        }
        record.stop_lefts.push_back(flight.plane_left());
    }
    return record;
}

QString progress_row(int answered, int count)
{
    return QStringLiteral("%1 of %2").arg(answered).arg(count);
}

// Plausible measured sizes of the text controls at each screen size.
ActivityLayoutInput layout_input(QSize screen, int title_bar)
{
    ActivityLayoutInput input;
    input.screen = screen;
    input.outer = screen;
    input.inner = QSize(screen.width(), screen.height() - title_bar);
    // " Multiplication / Division ", the longest title, in 24 point bold with its border, and
    // the other texts, all grown with the window.
    const double scale = ActivityLayout::row_scale(input.outer);
    input.activity_label = QSize(static_cast<int>(440 * scale), static_cast<int>(42 * scale));
    input.level_caption = QSize(static_cast<int>(66 * scale), static_cast<int>(21 * scale));
    input.progress = QSize(static_cast<int>(96 * scale), static_cast<int>(52 * scale));
    input.answer_height = static_cast<int>(46 * scale);
    return input;
}

} // namespace

class TestActivityRules : public QObject {
    Q_OBJECT
private slots:
    // Reading the answer ---------------------------------------------------------------------

    void answer_value_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("value");
        QTest::newRow("empty") << "" << qint64(0);
        QTest::newRow("plain") << "12" << qint64(12);
        QTest::newRow("leading zeros") << "007" << qint64(7);
        QTest::newRow("sign after the digits") << "5-" << qint64(5);
        QTest::newRow("sign alone") << "-" << qint64(0);
        QTest::newRow("plus alone") << "+" << qint64(0);
        QTest::newRow("plus sign") << "+12" << qint64(12);
        QTest::newRow("negative") << "-36" << qint64(-36);
        QTest::newRow("two signs") << "--5" << qint64(0);
        QTest::newRow("stops at a letter") << "12a3" << qint64(12);
        QTest::newRow("letter first") << "a12" << qint64(0);
        QTest::newRow("blank first") << " 12" << qint64(0);
        QTest::newRow("five digits stay wide") << "99999" << qint64(99999);
        QTest::newRow("five digits that wrap in 16 bits") << "65543" << qint64(65543);
        QTest::newRow("negative five characters") << "-9999" << qint64(-9999);
        QTest::newRow("no overflow on long text")
            << "123456789012345678901234567890" << qint64(1'000'000'000'000LL);
    }

    void answer_value()
    {
        QFETCH(QString, text);
        QFETCH(qint64, value);
        if (value == 1'000'000'000'000LL)
            QVERIFY(sq::answer_value(text) >= value); // only that it stays large and positive
        else
            QCOMPARE(sq::answer_value(text), value);
    }

    void right_answers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("result");
        QTest::addColumn<bool>("right");
        QTest::newRow("007 for 7") << "007" << 7 << true;
        QTest::newRow("5- for 5") << "5-" << 5 << true;
        QTest::newRow("- for 0") << "-" << 0 << true;
        QTest::newRow("- for 5") << "-" << 5 << false;
        QTest::newRow("99999 is no 16-bit wrap of -31073") << "99999" << -31073 << false;
        QTest::newRow("65543 is no 16-bit wrap of 7") << "65543" << 7 << false;
        QTest::newRow("negative result") << "-3" << -3 << true;
        QTest::newRow("sign matters") << "3" << -3 << false;
    }

    void right_answers()
    {
        QFETCH(QString, text);
        QFETCH(int, result);
        QFETCH(bool, right);
        QCOMPARE(is_right_answer(text, result), right);
    }

    void blank_answers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("blank");
        QTest::newRow("empty") << "" << true;
        QTest::newRow("blanks") << "   " << true;
        QTest::newRow("blank then digit") << " 1" << false;
        QTest::newRow("sign") << "-" << false;
    }

    void blank_answers()
    {
        QFETCH(QString, text);
        QFETCH(bool, blank);
        QCOMPARE(is_blank_answer(text), blank);
    }

    // Texts ----------------------------------------------------------------------------------

    void progress_text_data()
    {
        QTest::addColumn<int>("answered");
        QTest::addColumn<int>("count");
        for (int answered = 0; answered <= 10; ++answered)
            QTest::addRow("%d of 10", answered) << answered << 10;
        QTest::newRow("50 of 50") << 50 << 50;
    }

    void progress_text()
    {
        QFETCH(int, answered);
        QFETCH(int, count);
        QCOMPARE(sq::progress_text(answered, count, QStringLiteral("\r\n")),
                 QStringLiteral("Question\r\n") + progress_row(answered, count));
    }

    void window_texts_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("label");
        QTest::newRow("addition") << "- Addition"
                                  << "Skyquill - Addition"
                                  << " Addition ";
        QTest::newRow("mixed") << "- Multiplication / Division"
                               << "Skyquill - Multiplication / Division"
                               << " Multiplication / Division ";
        QTest::newRow("mix-up") << "- Mix-Up"
                                << "Skyquill - Mix-Up"
                                << " Mix-Up ";
    }

    void window_texts()
    {
        QFETCH(QString, title);
        QFETCH(QString, caption);
        QFETCH(QString, label);
        QCOMPARE(activity_window_caption(title), caption);
        QCOMPARE(activity_label_text(title), label);
    }

    void level_caption()
    {
        QCOMPARE(level_caption_text(1), QStringLiteral("Level 1"));
        QCOMPARE(level_caption_text(7), QStringLiteral("Level 7"));
    }

    // Number pad colours ---------------------------------------------------------------------

    // Over many draws: never a grey key, digits always from the other half of the palette,
    // never grey and never the key's own twin, always readable (contrast 3:1 or more); and
    // every pair that the rules allow turns up.
    void pad_colours_over_many_draws()
    {
        SeededRandom random(12345);
        std::set<std::pair<int, int>> seen;
        for (int draw = 0; draw < 20000; ++draw) {
            const PadKeyColours c = draw_pad_key_colours(random);
            QVERIFY(c.back >= 0 && c.back <= 15);
            QVERIFY(c.fore >= 0 && c.fore <= 15);
            QVERIFY2(c.back != 7 && c.back != 8, qPrintable(QString::number(c.back)));
            QVERIFY(c.fore != 7 && c.fore != 8);
            QCOMPARE(c.back < 8, c.fore >= 8);
            QVERIFY(std::abs(c.fore - c.back) != 8);
            QVERIFY2(contrast_ratio(palette_rgb(c.back), palette_rgb(c.fore)) >= 3.0,
                     qPrintable(QStringLiteral("%1 on %2").arg(c.fore).arg(c.back)));
            seen.insert({c.back, c.fore});
        }
        int allowed = 0;
        for (int back = 0; back < 16; ++back)
            for (int fore = 0; fore < 16; ++fore)
                if (back != 7 && back != 8 && fore != 7 && fore != 8 && (back < 8) == (fore >= 8)
                    && std::abs(fore - back) != 8
                    && contrast_ratio(palette_rgb(back), palette_rgb(fore)) >= 3.0)
                    ++allowed;
        QCOMPARE(int(seen.size()), allowed);
        // The unreadable pairs children met before are gone: black on blue, blue on black,
        // dark red on blue, purple on red, green on red.
        for (const auto& pair : {std::pair{9, 0}, std::pair{1, 9}, std::pair{9, 4},
                                 std::pair{12, 5}, std::pair{12, 2}})
            QVERIFY(!seen.count(pair));
    }

    // Contrast of a few pairs, by the usual luminance formula.
    void contrast_ratios_data()
    {
        QTest::addColumn<int>("back");
        QTest::addColumn<int>("fore");
        QTest::addColumn<double>("ratio");
        QTest::newRow("white on black") << 0 << 15 << 21.0;
        QTest::newRow("the same colour") << 4 << 4 << 1.0;
        QTest::newRow("black on light blue") << 9 << 0 << 2.44;
        QTest::newRow("yellow on blue") << 1 << 14 << 14.91;
        QTest::newRow("green on red") << 12 << 2 << 1.28;
    }
    void contrast_ratios()
    {
        QFETCH(int, back);
        QFETCH(int, fore);
        QFETCH(double, ratio);
        const double measured = contrast_ratio(palette_rgb(back), palette_rgb(fore));
        QVERIFY2(std::abs(measured - ratio) < 0.01, qPrintable(QString::number(measured)));
        QCOMPARE(contrast_ratio(palette_rgb(fore), palette_rgb(back)), measured);
    }

    // The draws are made again and again, as scripted: greys and twins are thrown back, and
    // so is a whole pair that reads badly.
    void pad_colours_redraw()
    {
        test::ScriptedRandom random;
        random.then_draw(7, 16).then_draw(8, 16).then_draw(3, 16); // back: grey, grey, cyan
        random.then_draw(3, 8);                                    // 11, light cyan: the twin
        random.then_draw(0, 8);                                    // 8, dark grey
        random.then_draw(6, 8);                                    // 14, yellow
        QCOMPARE(draw_pad_key_colours(random), (PadKeyColours{3, 14}));
        QCOMPARE(random.remaining(), 0);

        random.then_draw(15, 16).then_draw(7, 8).then_draw(0, 8); // white; grey 7; black
        QCOMPARE(draw_pad_key_colours(random), (PadKeyColours{15, 0}));
        QCOMPARE(random.remaining(), 0);

        // Light red on cyan (1.19:1) and black on light blue (2.44:1, and light blue has no
        // readable partner at all) are both drawn again; then white on blue.
        random.then_draw(3, 16).then_draw(4, 8); // cyan, light red
        random.then_draw(9, 16).then_draw(0, 8); // light blue, black
        random.then_draw(1, 16).then_draw(7, 8); // blue, white
        QCOMPARE(draw_pad_key_colours(random), (PadKeyColours{1, 15}));
        QCOMPARE(random.remaining(), 0);
    }

    // The pad has the minus key exactly where answers may be negative.
    void pad_keys_follow_the_sign_option()
    {
        QCOMPARE(pad_keys_for_sign_option(0), 10);
        QCOMPARE(pad_keys_for_sign_option(1), 11);
        QCOMPARE(pad_keys_for_sign_option(2), 11);
        QStringList captions;
        for (int i = 0; i < largest_pad_key_count; ++i)
            captions << pad_key_caption(i);
        QCOMPARE(captions,
                 (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                              QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"),
                              QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("9"),
                              QStringLiteral("0"), QStringLiteral("-")}));
    }

    // Countries ------------------------------------------------------------------------------

    void country_names_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("name");
        QTest::newRow("0") << 0 << "Australia";
        QTest::newRow("11") << 11 << "Mexico";
        QTest::newRow("12") << 12 << "Netherlands";
        QTest::newRow("14") << 14 << "New Zealand";
        QTest::newRow("21") << 21 << "United Kingdom";
        QTest::newRow("23") << 23 << "U. S. A.";
        QTest::newRow("below") << -1 << "";
        QTest::newRow("beyond") << 24 << "";
    }

    void country_names()
    {
        QFETCH(int, n);
        QFETCH(QString, name);
        QCOMPARE(country_name(n), name);
    }

    // Flight ---------------------------------------------------------------------------------

    void flight_step_data()
    {
        QTest::addColumn<int>("sky");
        QTest::addColumn<int>("plane");
        QTest::addColumn<int>("questions");
        QTest::addColumn<int>("step");
        QTest::newRow("5 questions: a quarter") << 9375 << 396 << 5 << 2245; // 2244.75
        QTest::newRow("10 questions") << 9375 << 396 << 10 << 998;           // 997.67
        QTest::newRow("50 questions") << 9375 << 396 << 50 << 183;           // 183.24
        QTest::newRow("half to even, down") << 10 << 0 << 5 << 2;            // 2.5
        QTest::newRow("half to even, up") << 14 << 0 << 5 << 4;              // 3.5
        QTest::newRow("one question does not divide by zero") << 9375 << 396 << 1 << 8979;
    }

    void flight_step()
    {
        QFETCH(int, sky);
        QFETCH(int, plane);
        QFETCH(int, questions);
        QFETCH(int, step);
        QCOMPARE(Flight::flight_step(sky, plane, questions), step);
    }

    void flight_drop_data()
    {
        QTest::addColumn<int>("speed");
        QTest::addColumn<int>("drop");
        QTest::newRow("5") << 5 << 1;   // 0.625 + 0.5
        QTest::newRow("12") << 12 << 2; // 1.5 + 0.5
        QTest::newRow("40") << 40 << 5;
        QTest::newRow("150") << 150 << 19; // 18.75 + 0.5
    }

    void flight_drop()
    {
        QFETCH(int, speed);
        QFETCH(int, drop);
        QCOMPARE(Flight::flight_drop(speed), drop);
    }

    void designed_scene()
    {
        const FlightScene scene = FlightScene::designed();
        QCOMPARE(scene.frame_width, 9844);  // 9375 * 1.05
        QCOMPARE(scene.frame_height, 2700); // 2250 * 1.2
        QCOMPARE(scene.sky_left, 234);      // 234.5, halves to even
        QCOMPARE(scene.sky_top, 225);
    }

    // With 5 questions the airplane stops just past 1, 2, 3 and 4 steps, still over the sky,
    // having sunk by its drop on every tick.
    void stop_positions_data()
    {
        QTest::addColumn<int>("speed");
        QTest::newRow("slowest") << 5;
        QTest::newRow("usual") << 40;
        QTest::newRow("fastest") << 150;
    }

    void stop_positions()
    {
        QFETCH(int, speed);
        const FlightScene scene = FlightScene::designed();
        Flight flight(scene, 5, speed, 0);
        QCOMPARE(flight.step(), 2245);
        QCOMPARE(flight.target(), 0);
        QVERIFY(!flight.tick()); // no answer yet: the airplane stays at the sky's corner
        QCOMPARE(flight.plane_left(), scene.sky_left);

        const FlightRecord record = fly(flight, 4);
        for (int k = 1; k <= 4; ++k) {
            const int left = record.stop_lefts[k - 1];
            QVERIFY2(left > k * flight.step() && left - speed <= k * flight.step(),
                     qPrintable(QStringLiteral("answer %1 stops at %2").arg(k).arg(left)));
        }
        QCOMPARE(flight.target(), 4 * flight.step());
        const int ticks = (flight.plane_left() - scene.sky_left) / speed;
        QCOMPARE(flight.plane_top(), scene.sky_top + ticks * flight.drop());
        QVERIFY(flight.plane_left() + scene.plane_width <= scene.sky_left + scene.sky_width);
        QVERIFY(flight.plane_top() + scene.plane_height <= scene.sky_top + scene.sky_height);
        QVERIFY(!flight.flying());
    }

    // Flags stand on the sky's bottom edge, a thirteenth of the sky apart, the first a
    // quarter airplane ahead of it; both sets share the spots.
    void flag_places()
    {
        const FlightScene scene = FlightScene::designed();
        const Flight flight(scene, 10, 40, 12);
        QCOMPARE(flight.flag_left(0), 234 + 495);
        QCOMPARE(flight.flag_left(1) - flight.flag_left(0), 721); // 9375 / 13
        QCOMPARE(flight.flag_top(), 225 + 2250 - 480);
        for (int i = 0; i < flags_per_set; ++i)
            QCOMPARE(flight.flag_left(i), flight.flag_left(i + 12));
        QVERIFY(flight.flag_left(11) + scene.flag_width <= scene.sky_left + scene.sky_width);
        QVERIFY(flight.in_flag_set(12) && flight.in_flag_set(23));
        QVERIFY(!flight.in_flag_set(11) && !flight.in_flag_set(24));
    }

    // The names come one at a time, in order, once each, only for the run's set, and the last
    // one is gone when the airplane has passed its flag.
    void country_names_during_flight_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("questions");
        QTest::addColumn<int>("speed");
        QTest::newRow("first set, 5 questions") << 0 << 5 << 40;
        QTest::newRow("second set, 5 questions") << 12 << 5 << 40;
        QTest::newRow("second set, 50 questions, slow") << 12 << 50 << 5;
        QTest::newRow("first set, 10 questions, fast") << 0 << 10 << 150;
    }

    void country_names_during_flight()
    {
        QFETCH(int, first);
        QFETCH(int, questions);
        QFETCH(int, speed);
        Flight flight(FlightScene::designed(), questions, speed, first);
        QCOMPARE(flight.next_flag(), first);
        const FlightRecord record = fly(flight, questions - 1);
        std::vector<int> expected;
        for (int n = first; n < first + flags_per_set; ++n)
            expected.push_back(n);
        QCOMPARE(record.names_shown, expected);
        QVERIFY(!flight.country_shown());
        QCOMPARE(flight.next_flag(), first + flags_per_set);
    }

    // A name appears as the nose reaches its flag and goes as the nose passes the flag's
    // right edge.
    void country_name_comes_and_goes()
    {
        const FlightScene scene = FlightScene::designed();
        Flight flight(scene, 5, 5, 0);
        flight.answer_right();
        bool seen = false;
        while (flight.tick()) {
            const int nose = flight.plane_left() + scene.plane_width;
            if (!seen && flight.country_shown()) {
                seen = true;
                QCOMPARE(flight.country_flag(), 0);
                QVERIFY(nose >= flight.flag_left(0) && nose - 5 < flight.flag_left(0));
            }
            if (seen && !flight.country_shown()) {
                QVERIFY(nose >= flight.flag_left(0) + scene.flag_width);
                QVERIFY(nose - 5 < flight.flag_left(0) + scene.flag_width);
                break;
            }
        }
        QVERIFY(seen);
    }

    // Layout ---------------------------------------------------------------------------------

    void layout_fits_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<int>("title_bar");
        QTest::addColumn<int>("keys");
        for (const int keys : {pad_key_count, largest_pad_key_count}) {
            const QString pad =
                keys == pad_key_count ? QStringLiteral(", digits") : QStringLiteral(", with minus");
            QTest::newRow(qPrintable(QStringLiteral("1024x768") + pad))
                << QSize(1024, 768) << 23 << keys;
            QTest::newRow(qPrintable(QStringLiteral("1024x768 without frame") + pad))
                << QSize(1024, 768) << 0 << keys;
            QTest::newRow(qPrintable(QStringLiteral("1920x1080") + pad))
                << QSize(1920, 1080) << 23 << keys;
            QTest::newRow(qPrintable(QStringLiteral("1280x1024") + pad))
                << QSize(1280, 1024) << 23 << keys;
            QTest::newRow(qPrintable(QStringLiteral("2560x1440") + pad))
                << QSize(2560, 1440) << 23 << keys;
            QTest::newRow(qPrintable(QStringLiteral("800x600") + pad))
                << QSize(800, 600) << 23 << keys;
        }
    }

    // Nothing overlaps and nothing falls off the window's inner area. The two faces share
    // their place: they are never shown together.
    void layout_fits()
    {
        QFETCH(QSize, screen);
        QFETCH(int, title_bar);
        QFETCH(int, keys);
        ActivityLayoutInput input = layout_input(screen, title_bar);
        input.pad_keys = keys;
        const ActivityGeometry g = ActivityLayout::compute(input);

        QList<QPair<QString, QRect>> parts{{QStringLiteral("clock_frame"), g.clock_frame},
                                           {QStringLiteral("progress"), g.progress},
                                           {QStringLiteral("activity_label"), g.activity_label},
                                           {QStringLiteral("level_caption"), g.level_caption},
                                           {QStringLiteral("number1"), g.number1},
                                           {QStringLiteral("sign"), g.sign},
                                           {QStringLiteral("number2"), g.number2},
                                           {QStringLiteral("equal"), g.equal},
                                           {QStringLiteral("answer"), g.answer},
                                           {QStringLiteral("face_left"), g.face_left},
                                           {QStringLiteral("sky_frame"), g.sky_frame}};
        for (int i = 0; i < activity_button_count; ++i)
            parts.append({QStringLiteral("but(%1)").arg(i), g.buttons[i]});
        for (int i = 0; i < keys; ++i)
            parts.append({QStringLiteral("numbers(%1)").arg(i), g.keys[i]});

        const QRect area(QPoint(0, 0), input.inner);
        for (const auto& [name, rect] : parts) {
            QVERIFY2(!rect.isEmpty(), qPrintable(name));
            QVERIFY2(area.contains(rect), qPrintable(name));
        }
        QVERIFY(area.contains(g.face_right));
        for (int a = 0; a < parts.size(); ++a) {
            for (int b = a + 1; b < parts.size(); ++b)
                QVERIFY2(
                    !parts[a].second.intersects(parts[b].second),
                    qPrintable(parts[a].first + QStringLiteral(" overlaps ") + parts[b].first));
            if (parts[a].first != QLatin1String("face_left"))
                QVERIFY2(!parts[a].second.intersects(g.face_right),
                         qPrintable(parts[a].first + QStringLiteral(" overlaps face_right")));
        }

        // The flight scene's parts stay inside the sky frame.
        const FlightScene scene = FlightScene::designed();
        const QRect frame(QPoint(0, 0), g.sky_frame.size());
        QVERIFY(frame.contains(
            g.scene_rect(scene.sky_left, scene.sky_top, scene.sky_width, scene.sky_height)));
    }

    // At the sizes the proportions were made for, controls stand where the proportions put
    // them.
    void layout_proportions_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::newRow("1024x768") << QSize(1024, 768);
        QTest::newRow("1920x1080") << QSize(1920, 1080);
    }

    void layout_proportions()
    {
        QFETCH(QSize, screen);
        const ActivityLayoutInput input = layout_input(screen, 23);
        const ActivityGeometry g = ActivityLayout::compute(input);
        const double W = screen.width();
        const double H = screen.height();
        for (int i = 0; i < activity_button_count; ++i) {
            QCOMPARE(g.buttons[i].left(), rounded(0.05 * W + 0.155 * W * i));
            QCOMPARE(g.buttons[i].top(), rounded(0.3 * H));
            QCOMPARE(g.buttons[i].width(), rounded(0.1 * W));
            QCOMPARE(g.buttons[i].height(), rounded(0.12 * H));
        }
        for (int i = 0; i < pad_key_count; ++i) {
            QCOMPARE(g.keys[i].top(), rounded(0.15 * H));
            QCOMPARE(g.keys[i].width(), rounded(0.05 * W));
            QVERIFY(std::abs(g.keys[i].left() - (0.06 * W + W / 11 * i)) <= 1);
        }
        // The clock grows with the window, from its designed 129 by 49 pixels.
        const double r = ActivityLayout::row_scale(screen);
        QCOMPARE(g.row_scale, r);
        QCOMPARE(g.clock_frame, QRect(0, 0, rounded(1935 * r / 15), rounded(735 * r / 15)));
        QCOMPARE(g.sign.width(), rounded(480 * r / 15));
        QCOMPARE(g.face_left.size(), g.sign.size());
        QCOMPARE(g.progress.right(), input.inner.width() - 1);
        QCOMPARE(g.number1.left(), rounded(0.15 * W));
        QCOMPARE(g.number1.width(), rounded(0.12 * W));
        QCOMPARE(g.answer.width(), rounded(0.15 * W));
        QCOMPARE(g.number1.top(), g.answer.top());
        QCOMPARE(g.sign.top(), g.equal.top());
        QVERIFY(std::abs(g.sign.center().y() - g.number1.center().y()) <= 1);
        QVERIFY(std::abs(g.face_left.center().y() - g.answer.center().y()) <= 1);
        // The sky frame is centred across the screen at 0.58 of its height.
        QVERIFY(std::abs(g.sky_frame.center().x() - screen.width() / 2) <= 1);
        QCOMPARE(g.sky_frame.top(), rounded(0.58 * H));
        // The question row is centred between the buttons and the sky frame.
        const int above = g.number1.top() - g.buttons[0].bottom();
        const int below = g.sky_frame.top() - g.number1.bottom();
        QVERIFY(std::abs(above - below) <= 2);
        // The title is centred between the clock and the progress indicator.
        const int left_gap = g.activity_label.left() - g.clock_frame.right();
        const int right_gap = g.progress.left() - g.activity_label.right();
        QVERIFY(std::abs(left_gap - right_gap) <= 2);
    }

    void scene_scale_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<double>("lowest");
        QTest::addColumn<double>("highest");
        QTest::newRow("1024x768 as designed") << QSize(1024, 768) << 1.0 << 1.0;
        QTest::newRow("1920x1080 takes the width") << QSize(1920, 1080) << 1.8 << 1.9;
        QTest::newRow("1280x1024 grows") << QSize(1280, 1024) << 1.25 << 1.35;
        QTest::newRow("640x480 shrinks to fit") << QSize(640, 480) << 0.5 << 0.99;
        QTest::newRow("3840x2160 unscaled, as 1920x1080 twice") << QSize(3840, 2160) << 3.6 << 3.8;
    }

    void scene_scale()
    {
        QFETCH(QSize, screen);
        QFETCH(double, lowest);
        QFETCH(double, highest);
        const QSize inner(screen.width(), screen.height() - 23);
        const double scale = ActivityLayout::scene_scale(screen, inner, screen);
        QVERIFY2(scale >= lowest && scale <= highest, qPrintable(QString::number(scale)));
    }

    // The question row, the faces, the clock and the progress box grow like the rows of keys
    // and buttons: by the smaller of the window's width and height against 1024 by 768.
    void row_scale_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<double>("scale");
        QTest::newRow("1024x768") << QSize(1024, 768) << 1.0;
        QTest::newRow("1920x1080") << QSize(1920, 1080) << 1080 / 768.0;
        QTest::newRow("1280x1024") << QSize(1280, 1024) << 1.25;
        QTest::newRow("3840x2160 unscaled, as 1920x1080 twice")
            << QSize(3840, 2160) << 2160 / 768.0;
        QTest::newRow("8192x4320, at most four times") << QSize(8192, 4320) << 4.0;
        QTest::newRow("800x600, never below 1") << QSize(800, 600) << 1.0;
    }
    void row_scale()
    {
        QFETCH(QSize, screen);
        QFETCH(double, scale);
        QCOMPARE(ActivityLayout::row_scale(screen), scale);
    }

    // With the minus key the eleven keys take the width of the ten digit keys.
    void minus_key_shares_the_row()
    {
        ActivityLayoutInput input = layout_input(QSize(1024, 768), 23);
        const ActivityGeometry ten = ActivityLayout::compute(input);
        input.pad_keys = largest_pad_key_count;
        const ActivityGeometry eleven = ActivityLayout::compute(input);
        QCOMPARE(eleven.keys[0].left(), ten.keys[0].left());
        QVERIFY(std::abs(eleven.keys[10].right() - ten.keys[9].right()) <= 1);
        QCOMPARE(eleven.keys[10].size(), ten.keys[0].size());
        for (int i = 1; i < largest_pad_key_count; ++i)
            QVERIFY(eleven.keys[i].left() > eleven.keys[i - 1].right());
    }
};

QTEST_MAIN(TestActivityRules)
#include "test_activity_rules.moc"
