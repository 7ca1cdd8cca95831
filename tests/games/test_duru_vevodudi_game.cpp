// The Duru Vevodudi window on the offscreen platform: moving pieces, clicks and their
// judging, the keyboard's way of playing, the result shown by view mode, the speed and
// extra-numbers bars, the scatter button, the beep of a right click and the end of the game.

#include "core/activity_catalogue.h"
#include "core/palette_colour.h"
#include "core/settings_file.h"
#include "core/user_level.h"
#include "games/duru_vevodudi_game.h"
#include "audio/main_players.h"
#include "support/settings_change.h"
#include "support/text_contrast.h"
#include "support/accessible_tree.h"
#include "support/game_fixture.h"
#include "support/game_play.h"
#include "support/keyboard_use.h"
#include "support/modal_answer.h"
#include "support/racing_day_clock.h"
#include "support/temp_program_folder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QScrollBar>
#include <QTimer>
#include <QtTest>

using namespace sq;
using sq::test::change_settings;

namespace {

class FormFixture : public test::ShownGame<DuruVevodudiGame> {
public:
    using ShownGame::ShownGame;

    // A piece in play showing c (or, with wrong, one that does not).
    int piece_showing(QChar c, bool wrong = false) const
    {
        for (int i = 0; i < form.round().piece_count(); ++i)
            if (form.piece(i)->isVisible() && (form.round().piece_char(i) == c) != wrong)
                return i;
        return -1;
    }

    void click_expected() { form.click_piece(piece_showing(form.round().expected_char())); }

    // A digit that no piece in play shows.
    QChar digit_on_no_piece() const
    {
        for (char digit = '0'; digit <= '9'; ++digit)
            if (piece_showing(QLatin1Char(digit)) < 0)
                return QLatin1Char(digit);
        return {};
    }

    int pieces_in_play() const
    {
        int shown = 0;
        for (int i = 0; i < form.round().piece_count(); ++i)
            shown += form.piece(i)->isVisible() ? 1 : 0;
        return shown;
    }
};

} // namespace

class TestDuruVevodudiGame : public QObject {
    Q_OBJECT
private slots:
    void init() { test::ModalAnswer::reset_missed(); }
    void cleanup()
    {
        QCOMPARE(test::ModalAnswer::cancel_pending(), 0);
        QCOMPARE(test::ModalAnswer::missed(), 0);
    }

    void start_of_the_game()
    {
        FormFixture f;
        const GameRound& r = f.form.round();
        QCOMPARE(f.form.windowTitle(), QStringLiteral("Skyquill - Word Scramble  "));
        QCOMPARE(f.form.record().hall_of_fame_type, Integer(2));
        QCOMPARE(f.form.progress_label()->text(), QStringLiteral("Question\n1 of 5"));
        QCOMPARE(f.form.extra_caption()->text(),
                 QStringLiteral(" Extra Numbers (next question): 2"));
        QCOMPARE(f.form.speed_bar()->value(), 5000);
        QVERIFY(f.form.movement_timer()->isActive());
        QCOMPARE(f.form.movement_timer()->interval(), 5000);
        QCOMPARE(r.piece_count(), r.answer_length() + 2);
        for (int i = 0; i < r.piece_count(); ++i) {
            QVERIFY(f.form.piece(i)->isVisible());
            QCOMPARE(f.form.piece(i)->text(), QString(r.piece_char(i)));
            QVERIFY(f.form.flight(i).direction >= 0 && f.form.flight(i).direction < 8);
        }
        QVERIFY(f.form.piece(r.piece_count())->isHidden());
        QCOMPARE(f.form.word_viewer()->text(),
                 QLatin1Char(' ') + r.answer_text() + QLatin1Char(' '));
        QVERIFY(f.form.word_viewer()->isVisible());
        for (const char* name :
             {"speed_bar", "extra_bar", "speed_caption", "but(2)", "but(0)", "but(1)"})
            QVERIFY2(f.form.findChild<QWidget*>(QString::fromLatin1(name))->isVisible(), name);
        // Every text reads against its ground.
        SQ_VERIFY_TEXTS_READ(&f.form);
    }

    // What the word viewer shows, by view mode, at the start and after the first right click.
    void view_modes_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("shown_at_start");
        QTest::addColumn<bool>("shown_after_click");
        QTest::newRow("View") << 0 << true << true;
        QTest::newRow("Preview") << 1 << true << false;
        QTest::newRow("Flash") << 2 << true << false;
        QTest::newRow("No View") << 3 << false << false;
    }

    void view_modes()
    {
        QFETCH(int, mode);
        QFETCH(bool, shown_at_start);
        QFETCH(bool, shown_after_click);
        FormFixture f(mode, 0, 7);
        // A two-character result, so that the click leaves the question in play.
        QVERIFY(f.form.round().answer_length() >= 1);
        QCOMPARE(f.form.word_viewer()->isVisible(), shown_at_start);
        f.click_expected();
        if (f.form.round().takes_picks())
            QCOMPARE(f.form.word_viewer()->isVisible(), shown_after_click);
    }

    // Flash: the result goes when the flash time is over, without a click.
    void flash_time_hides_the_result()
    {
        FormFixture f(2);
        QVERIFY(f.form.word_viewer()->isVisible());
        QCOMPARE(f.form.delay_timer()->interval(), 1000);
        QTRY_VERIFY_WITH_TIMEOUT(!f.form.word_viewer()->isVisible(), 3000);
    }

    // Clicks: a wrong piece stays and spoils the first try; a right one goes and the answer
    // grows; a decoy with the expected digit will do.
    void click_judging()
    {
        FormFixture f(0, 8, 4);
        const GameRound& r = f.form.round();
        const int wrong = f.piece_showing(r.expected_char(), true);
        QVERIFY(wrong >= 0);
        f.form.click_piece(wrong);
        QVERIFY(f.form.piece(wrong)->isVisible());
        QVERIFY(!r.first_try());
        QCOMPARE(f.form.record().answered_correctly.at(0), flag_false);
        QCOMPARE(r.placed_count(), 0);
        // The last piece showing the expected character, a decoy when there is one.
        int right = -1;
        for (int i = 0; i < r.piece_count(); ++i)
            if (r.piece_char(i) == r.expected_char())
                right = i;
        f.form.click_piece(right);
        QVERIFY(!f.form.piece(right)->isVisible());
        QCOMPARE(r.placed_count(), 1);
        QCOMPARE(f.form.word_assembly()->text(), r.answer_text().left(1));
        // A hidden piece takes no click.
        f.form.click_piece(right);
        QCOMPARE(r.placed_count(), 1);
    }

    // A screen reader meets the pieces as buttons named by their characters, presses them as a
    // click does, and reads the words painted at the ends of the bars.
    void read_by_a_screen_reader()
    {
        FormFixture f(0, 8, 4);
        const GameRound& r = f.form.round();
        for (int i = 0; i < r.piece_count(); ++i) {
            QCOMPARE(test::accessible_role(f.form.piece(i)), QAccessible::Button);
            const QString c(r.piece_char(i));
            QCOMPARE(test::accessible_name(f.form.piece(i)),
                     QStringLiteral("Number %1")
                         .arg(c == QLatin1String("-") ? QStringLiteral("minus") : c));
        }
        QCOMPARE(test::accessible_name(f.form.speed_bar()), QStringLiteral("Speed"));
        QCOMPARE(test::accessible_name(f.form.extra_numbers_bar()),
                 QStringLiteral("Extra Numbers"));
        const QStringList unnamed = test::unnamed_controls(&f.form);
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral("; "))));
        const QList<test::Readable> children = test::readable_children(&f.form);
        const QStringList words = test::names_of_role(children, QAccessible::StaticText);
        for (const char* word : {"Less", "More", "Fast", "Slow"})
            QVERIFY2(words.contains(QLatin1String(word)), word);
        for (const test::Readable& child : children)
            if (child.name == QLatin1String("Fast"))
                QVERIFY(
                    QRect(f.form.mapToGlobal(QPoint(0, 0)), f.form.size()).contains(child.rect));
        QVERIFY(
            test::names_of_role(children, QAccessible::Button).contains(QStringLiteral("Scatter")));

        const int right = f.piece_showing(r.expected_char());
        QVERIFY(test::press(f.form.piece(right)));
        QCOMPARE(r.placed_count(), 1);
    }

    // A typed character clicks a piece showing it, as the mouse does: the next character of
    // the answer goes into it; one that another piece shows, or none, is a wrong pick that
    // leaves every piece in play. A key held down clicks once.
    void typed_characters_click_pieces_data()
    {
        QTest::addColumn<int>("typed");
        QTest::addColumn<int>("placed");
        QTest::newRow("the next character") << 0 << 1;
        QTest::newRow("a character another piece shows") << 1 << 0;
        QTest::newRow("a character no piece shows") << 2 << 0;
    }

    void typed_characters_click_pieces()
    {
        QFETCH(int, typed);
        QFETCH(int, placed);
        FormFixture f(0, 3, 4);
        QVERIFY(test::take_keyboard(&f.form));
        const GameRound& r = f.form.round();
        const QChar keys[] = {r.expected_char(),
                              r.piece_char(f.piece_showing(r.expected_char(), true)),
                              f.digit_on_no_piece()};
        const QChar key = keys[typed];
        QVERIFY(!key.isNull());
        const int in_play = f.pieces_in_play();
        test::type_keys(QString(key));
        test::repeat_key(key);
        QCOMPARE(r.placed_count(), placed);
        QCOMPARE(r.first_try(), placed == 1);
        QCOMPARE(f.pieces_in_play(), in_play - placed);
        QCOMPARE(f.form.word_assembly()->text(), r.answer_text().left(placed));
    }

    // The whole answer typed completes the question as clicks do; a key in the pause after
    // it is nobody's pick.
    void typed_answer_completes_the_question()
    {
        FormFixture f(0, 2, 5);
        QVERIFY(test::take_keyboard(&f.form));
        test::type_keys(f.form.round().answer_text());
        QVERIFY(f.form.round().question_complete());
        QVERIFY(f.form.pausing());
        QVERIFY(!f.form.movement_timer()->isActive());
        QCOMPARE(f.form.word_assembly()->text(), f.form.round().answer_text());
        QCOMPARE(f.form.record().answered_correctly.at(0), flag_true);
        const int in_play = f.pieces_in_play();
        test::type_keys(QStringLiteral("0123456789-"));
        QCOMPARE(f.pieces_in_play(), in_play);
        QCOMPARE(f.form.record().answered_correctly.at(0), flag_true);
        QCOMPARE(f.form.announcer()->last_said(),
                 QStringLiteral("Question 1 of 5: %1 plus %2 equals")
                     .arg(f.form.number1()->text(), f.form.number2()->text()));
    }

    // Tab goes through every control in the order the window is read: the arrow button in the
    // corner, the pieces, the two bars, Exit, the question and Hint. The arrows move the bars,
    // Enter on a piece clicks it, and the control with the keyboard is ringed.
    void keyboard_stops_in_reading_order()
    {
        FormFixture f(0, 2, 4);
        QVERIFY(test::take_keyboard(&f.form));
        QCOMPARE(QApplication::focusWidget(), f.form.question_viewer());
        auto* scatter = f.form.findChild<QAbstractButton*>(QStringLiteral("but(2)"));
        QList<QWidget*> read{scatter};
        for (int i = 0; i < f.form.round().piece_count(); ++i)
            read << f.form.piece(i);
        read << f.form.extra_numbers_bar() << f.form.speed_bar() << f.form.button(0)
             << f.form.question_viewer() << f.form.button(1);
        QCOMPARE(test::tab_stops(read.first()), read);
        QCOMPARE(test::press_tab(2), (QList<QWidget*>{f.form.button(1), scatter}));
        QVERIFY(test::shows_focus_ring(scatter));

        f.form.speed_bar()->setFocus();
        QVERIFY(test::shows_focus_ring(f.form.speed_bar()));
        test::press_key(Qt::Key_Left);
        QCOMPARE(f.form.speed_bar()->value(), 5000 - 25);
        QCOMPARE(f.form.movement_timer()->interval(), 5000 - 25);
        f.form.extra_numbers_bar()->setFocus();
        test::press_key(Qt::Key_Right);
        QCOMPARE(settings_store().values().extra_numbers, Integer(3));

        const int right = f.piece_showing(f.form.round().expected_char());
        f.form.piece(right)->setFocus();
        QVERIFY(test::shows_focus_ring(f.form.piece(right)));
        test::press_key(Qt::Key_Return);
        QCOMPARE(f.form.round().placed_count(), 1);
        QVERIFY(!f.form.piece(right)->isVisible());
    }

    // A real mouse press on a piece, with any button, is a click.
    void mouse_press_clicks()
    {
        FormFixture f(0, 0);
        const int right = f.piece_showing(f.form.round().expected_char());
        QTest::mousePress(f.form.piece(right), Qt::RightButton);
        QCOMPARE(f.form.round().placed_count(), 1);
    }

    // The beep of a right click that does not end the answer: with sound and voices on only.
    void beep_of_a_right_click_data()
    {
        QTest::addColumn<bool>("sound");
        QTest::addColumn<bool>("voices");
        QTest::addColumn<int>("beeps");
        QTest::newRow("sound and voices") << true << true << 1;
        QTest::newRow("sound without voices") << true << false << 0;
        QTest::newRow("silent") << false << false << 0;
    }

    void beep_of_a_right_click()
    {
        QFETCH(bool, sound);
        QFETCH(bool, voices);
        for (int seed = 1; seed < 40; ++seed) {
            FormFixture f(0, 0, seed);
            if (f.form.round().answer_length() < 2)
                continue;
            change_settings([&](Settings& s) {
                s.sound_on = sound;
                s.voices_on = voices;
            });
            f.click_expected();
            QTEST(f.beeps, "beeps");
            return;
        }
        QFAIL("no two-character result came up");
    }

    // The speed bar restarts the movement at once with its value; the speed is kept.
    void speed_bar()
    {
        FormFixture f;
        f.form.speed_bar()->setValue(10);
        QVERIFY(f.form.movement_timer()->isActive());
        QCOMPARE(f.form.movement_timer()->interval(), 10);
        const PieceFlight before = f.form.flight(0);
        QTRY_VERIFY_WITH_TIMEOUT(!(f.form.flight(0) == before), 1000);
        f.form.speed_bar()->setValue(2000);
        QCOMPARE(f.form.movement_timer()->interval(), 2000);
        f.exit_answer = true;
        f.form.close();
        QCOMPARE(settings_store().values().duru_vevodudi_speed, Integer(2000));
    }

    // The arrow button gives all pieces new places and colours; they keep their directions.
    void scatter()
    {
        FormFixture f(0, 8);
        std::array<PieceFlight, max_pieces> before{};
        std::array<QColor, max_pieces> colours{};
        for (int i = 0; i < max_pieces; ++i) {
            before[i] = f.form.flight(i);
            colours[i] = f.form.piece(i)->palette().color(QPalette::Window);
        }
        QTest::mouseClick(f.form.findChild<QAbstractButton*>(QStringLiteral("but(2)")),
                          Qt::LeftButton);
        int moved = 0;
        int recoloured = 0;
        for (int i = 0; i < max_pieces; ++i) {
            QCOMPARE(f.form.flight(i).direction, before[i].direction);
            moved += f.form.flight(i) == before[i] ? 0 : 1;
            recoloured += f.form.piece(i)->palette().color(QPalette::Window) == colours[i] ? 0 : 1;
            QCOMPARE(f.form.piece(i)->pos(), QPoint(f.form.flight(i).left, f.form.flight(i).top));
        }
        QVERIFY(moved >= 12);
        QVERIFY(recoloured >= 8);
    }

    // Over many ticks no piece reaches the controls below the field.
    void pieces_stay_out_of_the_controls_below()
    {
        FormFixture f(0, 8);
        f.form.movement_timer()->stop();
        const int bottom = f.form.layout().field_bottom;
        QVERIFY(bottom < f.form.speed_bar()->y());
        QVERIFY(bottom <= f.form.progress_label()->y());
        for (int tick = 0; tick < 2000; ++tick) {
            f.form.move_pieces();
            for (int i = 0; i < f.form.round().piece_count(); ++i)
                QVERIFY2(f.form.piece(i)->geometry().bottom() < bottom,
                         qPrintable(QString::number(f.form.piece(i)->geometry().bottom())));
        }
    }

    // A right piece of a complete answer stops the pieces; the next question comes after the
    // pause, with new pieces moving.
    void complete_answer_and_pause()
    {
        FormFixture f(0, 1);
        test::click_right_answer(f.form);
        QVERIFY(f.form.round().question_complete());
        QVERIFY(!f.form.movement_timer()->isActive());
        QVERIFY(f.form.pausing());
        QCOMPARE(f.form.word_assembly()->text(), f.form.round().answer_text());
        // Changing the speed meanwhile does not set the resting pieces off.
        f.form.speed_bar()->setValue(300);
        QVERIFY(!f.form.movement_timer()->isActive());
        QVERIFY(f.wait_for_next_question());
        QVERIFY(f.form.movement_timer()->isActive());
        QCOMPARE(f.form.movement_timer()->interval(), 300);
        QVERIFY(f.form.word_assembly()->isHidden());
    }

    // A hint asked for while the completed answer is on show: the pause waits for the hint
    // window, so the finished question keeps its record and the count stays right.
    void hint_during_the_pause_waits_for_the_window()
    {
        FormFixture f(0, 3);
        QVERIFY(
            f.hint_during_pause_keeps_records([](auto& form) { test::click_right_answer(form); }));
    }

    // A stored speed outside 10..5000 is brought into range when the window loads.
    void stored_speed_into_range_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("speed");
        QTest::newRow("0") << 0 << 10;
        QTest::newRow("9000") << 9000 << 5000;
    }

    void stored_speed_into_range()
    {
        QFETCH(int, stored);
        QFETCH(int, speed);
        test::GameFixture game;
        change_settings([&](Settings& s) {
            s.duru_vevodudi_speed = static_cast<Integer>(stored);
            s.extra_numbers = 30;
        });
        game.choice.flash_seconds = 3000;
        SeededRandom random(1);
        DuruVevodudiGame form(game.choice, nullptr, random);
        QCOMPARE(form.speed_bar()->value(), speed);
        QCOMPARE(form.movement_timer()->interval(), speed);
        QCOMPARE(form.extra_numbers_bar()->value(), 8);
        QCOMPARE(form.delay_timer()->interval(), 32000);
    }

    void game_to_its_end()
    {
        FormFixture f(3, 2, 17);
        QVERIFY(test::play_to_end(f.form));
        QTRY_VERIFY(!f.form.isVisible());
        QCOMPARE(f.runs_ended, 1);
        QCOMPARE(f.exit_questions, 0);
        QCOMPARE(f.form.record().question_number, Integer(5));
        QCOMPARE(f.form.record().answered_correctly.mid(0, 5), QVector<Flag>(5, flag_true));
        QVERIFY(!f.form.movement_timer()->isActive());
        QCOMPARE(settings_store().values().duru_vevodudi_speed, Integer(5000));
    }

    void layout_fits_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("1024x768") << QSize(1024, 768);
        QTest::newRow("1920x1080") << QSize(1920, 1080);
    }

    // Nothing below the field overlaps or leaves the window; the controls along the top
    // stand apart.
    void layout_fits()
    {
        QFETCH(QSize, size);
        FormFixture f(0, 8);
        f.form.setWindowState(Qt::WindowNoState);
        f.form.setGeometry(QRect(QPoint(0, 0), size));
        QTRY_COMPARE(f.form.size(), size);
        QList<QWidget*> shown;
        for (QWidget* child :
             f.form.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            const bool piece = child->objectName().startsWith(QStringLiteral("alphabet"));
            // What takes no room (the screen reader's announcer) stands nowhere.
            if (!piece
                && ((child->isVisible() && !child->size().isEmpty())
                    || child->objectName() == QStringLiteral("face_left")
                    || child->objectName() == QStringLiteral("Word_viewer")
                    || child->objectName() == QStringLiteral("help_label")))
                shown.append(child);
        }
        QVERIFY(shown.size() >= 15);
        const QRect area = f.form.rect();
        for (int a = 0; a < shown.size(); ++a) {
            QVERIFY2(area.contains(shown[a]->geometry()), qPrintable(shown[a]->objectName()));
            for (int b = a + 1; b < shown.size(); ++b)
                QVERIFY2(!shown[a]->geometry().intersects(shown[b]->geometry()),
                         qPrintable(shown[a]->objectName() + QStringLiteral(" overlaps ")
                                    + shown[b]->objectName()));
        }
        f.exit_answer = true;
    }
};

QTEST_MAIN(TestDuruVevodudiGame)
#include "test_duru_vevodudi_game.moc"
