// The games' rules without a window: piece colours, the shuffle of the number row, the moves
// and bounces of Duru Vevodudi, the game options kept in range, and both layouts.

#include "core/palette_colour.h"
#include "core/settings.h"
#include "games/duru_vevodudi_layout.h"
#include "games/game_rules.h"
#include "games/riri_dove_layout.h"
#include "support/scripted_random.h"

#include <QtTest>

#include <set>

using namespace sq;

Q_DECLARE_METATYPE(sq::PieceFlight)

namespace {

bool is_grey(int c)
{
    return c == palette_light_grey || c == palette_dark_grey;
}

// The named rectangles of a layout, for the overlap checks.
using NamedRects = QList<std::pair<QString, QRect>>;

void expect_apart_and_inside(const NamedRects& rects, const QRect& area)
{
    for (int a = 0; a < rects.size(); ++a) {
        QVERIFY2(area.contains(rects[a].second),
                 qPrintable(rects[a].first + QStringLiteral(" leaves the window")));
        for (int b = a + 1; b < rects.size(); ++b)
            QVERIFY2(!rects[a].second.intersects(rects[b].second),
                     qPrintable(rects[a].first + QStringLiteral(" overlaps ") + rects[b].first));
    }
}

// Sizes of the controls that fit their text, as the windows measure them at scale 1 and at
// a large screen's scale.
GameLayoutInput input_for(QSize outer, QSize inner)
{
    const double s = game_scale(outer);
    GameLayoutInput in;
    in.outer = outer;
    in.inner = inner;
    in.clock_frame = QSize(129, 49);
    in.progress = QSize(int(90 * s), int(60 * s));
    in.activity_label = QSize(int(230 * s), int(27 * s));
    in.level_caption = QSize(int(70 * s), int(20 * s));
    in.extra_caption = QSize(int(240 * s), int(15 * s));
    in.speed_caption = QSize(int(50 * s), int(15 * s));
    in.help_label = QSize(int(330 * s), int(18 * s));
    in.question_viewer = QSize(int(430 * s), int(57 * s));
    in.word_viewer = QSize(int(120 * s), int(40 * s));
    in.face = QSize(int(32 * s), int(32 * s));
    return in;
}

} // namespace

class TestGameRules : public QObject {
    Q_OBJECT
private slots:
    // The keys that type into a game: digits and the minus sign, from the main keys or the
    // number pad; with Ctrl, Alt or Meta they are the window's, and other keys type nothing.
    void typed_answer_characters_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("typed");
        QTest::newRow("digit") << "7" << int(Qt::NoModifier) << "7";
        QTest::newRow("zero on the number pad") << "0" << int(Qt::KeypadModifier) << "0";
        QTest::newRow("minus") << "-" << int(Qt::NoModifier) << "-";
        QTest::newRow("minus with Shift") << "-" << int(Qt::ShiftModifier) << "-";
        QTest::newRow("Ctrl+1") << "1" << int(Qt::ControlModifier) << "";
        QTest::newRow("Alt+2") << "2" << int(Qt::AltModifier) << "";
        QTest::newRow("letter") << "a" << int(Qt::NoModifier) << "";
        QTest::newRow("plus") << "+" << int(Qt::KeypadModifier) << "";
        QTest::newRow("a digit of another script")
            << QStringLiteral("\u0663") << int(Qt::NoModifier) << "";
        QTest::newRow("no text (an arrow)") << "" << int(Qt::NoModifier) << "";
        QTest::newRow("two characters (a dead key)") << "12" << int(Qt::NoModifier) << "";
    }

    void typed_answer_characters()
    {
        QFETCH(QString, text);
        QFETCH(int, modifiers);
        QFETCH(QString, typed);
        const std::optional<QChar> c =
            typed_answer_character(text, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(c ? QString(*c) : QString(), typed);
    }

    // Colours --------------------------------------------------------------------------------

    void colours_over_many_draws_data()
    {
        QTest::addColumn<bool>("riri_dove");
        QTest::newRow("Riri Dove") << true;
        QTest::newRow("Duru Vevodudi") << false;
    }

    void colours_over_many_draws()
    {
        QFETCH(bool, riri_dove);
        SeededRandom random(5);
        std::set<int> backs;
        for (int n = 0; n < 5000; ++n) {
            const PadKeyColours c =
                colour_piece(random, riri_dove ? GameKind::riri_dove : GameKind::duru_vevodudi);
            QVERIFY(c.back >= 0 && c.back < 16);
            QVERIFY(c.fore >= 0 && c.fore < 16);
            QVERIFY(!is_grey(c.back));
            QVERIFY(!is_grey(c.fore));
            // The text from the other half of the palette, never the ground's own twin.
            QCOMPARE(c.fore >= 8, c.back < 8);
            QVERIFY(std::abs(c.fore - c.back) != 8);
            if (riri_dove) {
                QVERIFY(c.back != palette_light_magenta);
                QVERIFY(c.fore != palette_light_magenta);
            }
            // Every piece can be read: 3:1 at least.
            QVERIFY(contrast_ratio(palette_rgb(c.back), palette_rgb(c.fore))
                    >= least_readable_contrast);
            backs.insert(c.back);
        }
        // Every other colour comes up, but light blue, on which no allowed text colour reads.
        QVERIFY(!backs.count(palette_light_blue));
        QCOMPARE(int(backs.size()), riri_dove ? 12 : 13);
    }

    // Draws that fall on a forbidden colour are drawn again.
    void colours_drawn_again()
    {
        test::ScriptedRandom random;
        random.then_draw(7, 16).then_draw(13, 16).then_draw(5, 16); // grey, magenta, then 5
        random.then_draw(5, 8).then_draw(7, 8).then_draw(1, 8);     // 5 + 8, then 7 + 8
        const PadKeyColours c = colour_piece(random, GameKind::riri_dove);
        QCOMPARE(c.back, 5);
        // 13 is refused in Riri Dove; 15 is neither grey nor 5's twin (13).
        QCOMPARE(c.fore, 15);
        QCOMPARE(random.remaining(), 1);
    }

    // The number row's order -------------------------------------------------------------------

    void shuffle_onto_number_row()
    {
        // Draws 2, 2, 0, 2 for four pieces: the second finds place 2 taken and steps on to 3,
        // the fourth steps on from 2 past 3 to 0 and then 1.
        test::ScriptedRandom random;
        random.then_draw(2, 4).then_draw(2, 4).then_draw(0, 4).then_draw(2, 4);
        const auto at_place = sq::shuffle_onto_number_row(4, random);
        QCOMPARE(at_place[0], 2);
        QCOMPARE(at_place[1], 3);
        QCOMPARE(at_place[2], 0);
        QCOMPARE(at_place[3], 1);
        QCOMPARE(at_place[4], -1);
    }

    void shuffle_places_every_piece_once()
    {
        SeededRandom random(9);
        for (int count = 1; count <= 13; ++count) {
            const auto at_place = sq::shuffle_onto_number_row(count, random);
            std::set<int> pieces(at_place.begin(), at_place.begin() + count);
            QCOMPARE(int(pieces.size()), count);
            QCOMPARE(*pieces.begin(), 0);
            QCOMPARE(*pieces.rbegin(), count - 1);
        }
    }

    // Moves ------------------------------------------------------------------------------------

    void bounce_table_data()
    {
        QTest::addColumn<PieceFlight>("from");
        QTest::addColumn<PieceFlight>("to");
        // Steps 10 across and 10 down; left edges 0..100, tops 0..50.
        auto row = [](const char* name, PieceFlight from, PieceFlight to) {
            QTest::newRow(name) << from << to;
        };
        row("0 up, in the field", {50, 30, 0}, {50, 20, 0});
        row("0 up, onto the bound goes on", {50, 10, 0}, {50, 0, 0});
        row("0 up, past the top turns down", {50, 5, 0}, {50, -5, 1});
        row("1 down, onto the bound goes on", {50, 40, 1}, {50, 50, 1});
        row("1 down, past the bottom turns up", {50, 45, 1}, {50, 55, 0});
        row("2 left, onto the bound goes on", {10, 20, 2}, {0, 20, 2});
        row("2 left, past the edge turns right", {5, 20, 2}, {-5, 20, 3});
        row("3 right, onto the bound goes on", {90, 20, 3}, {100, 20, 3});
        row("3 right, past the edge turns left", {95, 20, 3}, {105, 20, 2});
        row("4 up-left, in the field", {50, 30, 4}, {40, 20, 4});
        row("4 up-left, past the top", {50, 5, 4}, {40, -5, 6});
        row("4 up-left, past the left", {5, 30, 4}, {-5, 20, 5});
        row("4 up-left, both: the second wins", {5, 5, 4}, {-5, -5, 5});
        row("5 up-right, in the field", {50, 30, 5}, {60, 20, 5});
        row("5 up-right, past the top", {50, 5, 5}, {60, -5, 7});
        row("5 up-right, past the right", {95, 30, 5}, {105, 20, 4});
        row("5 up-right, both: the second wins", {95, 5, 5}, {105, -5, 4});
        row("6 down-left, in the field", {50, 30, 6}, {40, 40, 6});
        row("6 down-left, past the bottom", {50, 45, 6}, {40, 55, 4});
        row("6 down-left, past the left", {5, 30, 6}, {-5, 40, 7});
        row("6 down-left, both: the second wins", {5, 45, 6}, {-5, 55, 7});
        row("7 down-right, in the field", {50, 30, 7}, {60, 40, 7});
        row("7 down-right, past the bottom", {50, 45, 7}, {60, 55, 5});
        row("7 down-right, past the right", {95, 30, 7}, {105, 40, 6});
        row("7 down-right, both: the second wins", {95, 45, 7}, {105, 55, 6});
        row("7 down-right, onto both bounds goes on", {90, 40, 7}, {100, 50, 7});
    }

    void bounce_table()
    {
        QFETCH(PieceFlight, from);
        QFETCH(PieceFlight, to);
        const FlightBounds bounds{10, 10, 100, 50};
        const PieceFlight moved = move_piece(from, bounds);
        QCOMPARE(moved.left, to.left);
        QCOMPARE(moved.top, to.top);
        QCOMPARE(moved.direction, to.direction);
    }

    // A piece flying right leaves the visible field before it turns, and comes back.
    void flies_out_of_sight_and_back()
    {
        const FlightBounds bounds{30, 10, 300, 100};
        PieceFlight piece{250, 50, 3};
        int furthest = 0;
        for (int tick = 0; tick < 6; ++tick) {
            piece = move_piece(piece, bounds);
            furthest = std::max(furthest, piece.left);
        }
        QVERIFY(furthest > 300);
        QCOMPARE(piece.direction, 2);
        QVERIFY(piece.left < 300);
    }

    // Over many ticks, pieces stay within two steps of their bounds (in a corner the second
    // test wins and sends a piece one step further out before it turns).
    void pieces_stay_near_the_field()
    {
        const FlightBounds bounds = flight_bounds(QSize(1024, 745), 450, 110);
        SeededRandom random(4);
        for (int start = 0; start < 64; ++start) {
            PieceFlight piece{random.draw(bounds.x_max), random.draw(bounds.y_max), start % 8};
            for (int tick = 0; tick < 500; ++tick) {
                piece = move_piece(piece, bounds);
                QVERIFY(piece.top + 110 <= 450);
                QVERIFY(piece.top >= -2 * bounds.step_y);
                QVERIFY(piece.left >= -2 * bounds.step_x);
                QVERIFY(piece.left <= bounds.x_max + 2 * bounds.step_x);
            }
        }
    }

    // Settings ---------------------------------------------------------------------------------

    void game_settings_into_range_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("flash");
        QTest::addColumn<int>("speed");
        QTest::addColumn<int>("extra");
        QTest::addColumn<int>("operation");
        QTest::addColumn<int>("view");
        QTest::newRow("0") << 0 << 1 << 10 << 0 << 0 << 0;
        QTest::newRow("-1") << -1 << 1 << 10 << 0 << 2 << 0;
        QTest::newRow("3") << 3 << 3 << 10 << 3 << 3 << 3;
        QTest::newRow("7") << 7 << 7 << 10 << 7 << 2 << 0;
        QTest::newRow("40") << 40 << 32 << 40 << 8 << 2 << 0;
        QTest::newRow("32767") << 32767 << 32 << 5000 << 8 << 2 << 0;
    }

    void game_settings_into_range()
    {
        QFETCH(int, value);
        Settings s;
        s.game_flash_seconds = s.duru_vevodudi_speed = s.extra_numbers = s.game_operation =
            s.game_view_mode = static_cast<Integer>(value);
        s.question_count = 17;
        bring_game_settings_into_range(s);
        QTEST(int(s.game_flash_seconds), "flash");
        QTEST(int(s.duru_vevodudi_speed), "speed");
        QTEST(int(s.extra_numbers), "extra");
        QTEST(int(s.game_operation), "operation");
        QTEST(int(s.game_view_mode), "view");
        QCOMPARE(s.question_count, Integer(17));
    }

    // Layouts ----------------------------------------------------------------------------------

    // With 12 pieces the row keeps its designed width; with 13 the pieces shrink so that the
    // row keeps a gap and stays on the screen.
    void number_row_data()
    {
        QTest::addColumn<int>("inner_width");
        QTest::addColumn<int>("pieces");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("gap");
        QTest::newRow("1024, 12 pieces") << 1024 << 12 << 79 << 6;
        QTest::newRow("1024, 13 pieces") << 1024 << 13 << 74 << 4;
        QTest::newRow("1920, 12 pieces") << 1920 << 12 << 149 << 10;
        QTest::newRow("1920, 13 pieces") << 1920 << 13 << 143 << 4;
        QTest::newRow("1024, 2 pieces") << 1024 << 2 << 79 << 289;
    }

    void number_row()
    {
        QFETCH(int, inner_width);
        QFETCH(int, pieces);
        const NumberRow row = sq::number_row(pieces, inner_width, qRound(inner_width / 12.9));
        QTEST(row.width, "width");
        QTEST(row.gap, "gap");
        QVERIFY(row.left[0] >= least_number_gap);
        for (int i = 1; i < pieces; ++i)
            QVERIFY(row.left[i] - (row.left[i - 1] + row.width) >= least_number_gap);
        QVERIFY(row.left[pieces - 1] + row.width <= inner_width);
    }

    void answer_row_is_centred()
    {
        const std::vector<int> lefts = answer_row_lefts({60, 40, 60}, 1000);
        QCOMPARE(lefts, (std::vector<int>{420, 480, 520}));
    }

    void riri_dove_layout_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::newRow("1024x768") << QSize(1024, 768);
        QTest::newRow("1920x1080") << QSize(1920, 1080);
        QTest::newRow("3840x2160 unscaled") << QSize(3840, 2160);
    }

    // The frameless window fills the screen: nothing overlaps, nothing leaves it, the two
    // rows of 13 pieces fit with room for the lines between them.
    void riri_dove_layout()
    {
        QFETCH(QSize, screen);
        const RiriDoveGeometry g = sq::riri_dove_layout(input_for(screen, screen));
        // The pieces grow with the screen: at 3840 as at 1920, twice as large.
        QVERIFY(g.piece_height >= screen.height() / 20);
        const NumberRow row = sq::number_row(13, screen.width(), g.number_width);
        const QRect number_row(row.left[0], 0, row.left[12] + row.width - row.left[0],
                               g.piece_height);
        // The widest answer row: five pieces of Arial at the pieces' size.
        const int answer_width = 5 * g.piece_font_pixels * 7 / 10;
        const QRect answer_row(centred_left(screen.width(), answer_width), g.answer_row_top,
                               answer_width, g.piece_height);
        const NamedRects rects{{QStringLiteral("number row"), number_row},
                               {QStringLiteral("answer row"), answer_row},
                               {QStringLiteral("clock"), g.clock_frame},
                               {QStringLiteral("extra bar"), g.extra_bar},
                               {QStringLiteral("extra caption"), g.extra_caption},
                               {QStringLiteral("progress"), g.progress},
                               {QStringLiteral("activity label"), g.activity_label},
                               {QStringLiteral("level caption"), g.level_caption},
                               {QStringLiteral("question"), g.question_viewer},
                               {QStringLiteral("help line"), g.help_label},
                               {QStringLiteral("exit"), g.buttons[0]},
                               {QStringLiteral("hint"), g.buttons[1]},
                               {QStringLiteral("face"), g.face_left}};
        expect_apart_and_inside(rects, QRect(QPoint(0, 0), screen));
        QVERIFY(g.line_bottom >= number_row.bottom());
        QVERIFY(g.line_top < answer_row.top());
        QVERIFY(g.line_top - g.line_bottom > screen.height() / 3);
    }

    void duru_vevodudi_layout_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::newRow("1024x768") << QSize(1024, 768);
        QTest::newRow("1920x1080") << QSize(1920, 1080);
        QTest::newRow("3840x2160 unscaled") << QSize(3840, 2160);
    }

    // The maximised window with its frame: nothing below the field overlaps, nothing leaves
    // the window, and pieces of the tallest kind stay above the controls under the field.
    void duru_vevodudi_layout()
    {
        QFETCH(QSize, screen);
        const QSize inner = screen - QSize(2, 26);
        const GameLayoutInput in = input_for(screen, inner);
        const DuruVevodudiGeometry g = sq::duru_vevodudi_layout(in);
        const QRect field(0, 0, inner.width(), g.field_bottom);
        const NamedRects lower{{QStringLiteral("field"), field},
                               {QStringLiteral("word viewer"), g.word_viewer},
                               {QStringLiteral("question"), g.question_viewer},
                               {QStringLiteral("progress"), g.progress},
                               {QStringLiteral("exit"), g.buttons[0]},
                               {QStringLiteral("hint"), g.buttons[1]},
                               {QStringLiteral("speed bar"), g.speed_bar},
                               {QStringLiteral("extra bar"), g.extra_bar},
                               {QStringLiteral("extra caption"), g.extra_caption},
                               {QStringLiteral("speed caption"), g.speed_caption},
                               {QStringLiteral("activity label"), g.activity_label},
                               {QStringLiteral("level caption"), g.level_caption},
                               {QStringLiteral("face"), g.face_left}};
        expect_apart_and_inside(lower, QRect(QPoint(0, 0), inner));
        // Along the top: the help line, the scatter button and the clock, apart.
        expect_apart_and_inside({{QStringLiteral("help line"), g.help_label},
                                 {QStringLiteral("scatter"), g.buttons[2]},
                                 {QStringLiteral("clock"), g.clock_frame}},
                                QRect(QPoint(0, 0), inner));
        // The words stand beside their bars, apart from them.
        for (int w = 0; w < 4; ++w) {
            const QRect word(g.word_left[w], g.speed_bar.top(), qRound(40 * game_scale(screen)),
                             16);
            QVERIFY(!word.intersects(g.speed_bar));
            QVERIFY(!word.intersects(g.extra_bar));
        }
        QVERIFY(g.line_y > g.field_bottom && g.line_y < g.speed_bar.top());
        QVERIFY(g.level_caption.bottom() < g.line_y - g.line_width);
        const int piece_height = g.piece_font_pixels * 12 / 10;
        const FlightBounds bounds = flight_bounds(inner, g.field_bottom, piece_height);
        QVERIFY(bounds.y_max + 2 * bounds.step_y + piece_height <= g.field_bottom);
        QVERIFY(bounds.y_max > inner.height() / 5);
    }
};

QTEST_APPLESS_MAIN(TestGameRules)
#include "test_game_rules.moc"
