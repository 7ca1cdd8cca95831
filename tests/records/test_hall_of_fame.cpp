// The halls of fame: where a score enters, the rows that move and the rows the settings file
// then holds, the name entry, the hall window with its plates, trophy and flags. The menu
// items that open them are tested with the main window (tests/ui/test_hall_of_fame_menu.cpp).

#include "core/print_zone_writer.h"
#include "core/settings_file.h"
#include "core/settings_store.h"
#include "records/data_log_form.h"
#include "core/run_result.h"
#include "records/enter_hall_of_fame.h"
#include "records/hall_of_fame.h"
#include "records/hall_of_fame_layout.h"
#include "records/hall_of_fame_rows.h"
#include "records/name_entry.h"
#include "support/settings_change.h"
#include "support/text_contrast.h"
#include "support/accessible_tree.h"
#include "support/keyboard_use.h"
#include "support/modal_answer.h"
#include "support/temp_program_folder.h"
#include "widgets/clickable_label.h"
#include "widgets/control_names.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace sq;
using sq::test::change_settings;

namespace {

// Short form for a table row. The default tag serves the tests in which only the score and the
// order matter.
FameRow row(const char* name, int score, const char* tag = "L1 Q5")
{
    return FameRow{QString::fromLatin1(name), static_cast<Integer>(score),
                   QString::fromLatin1(tag)};
}

// Fills the table from the top and leaves the remaining rows as default rows, with no name and
// score 0. The list must not be longer than the table, as the index is not checked here.
FameTable table_of(const QList<FameRow>& rows)
{
    FameTable table;
    for (int i = 0; i < rows.size(); ++i)
        table[static_cast<size_t>(i)] = rows.at(i);
    return table;
}

// Every row has the same score but its own name, P0, P1 and so on, so a test can tell by the names
// which rows moved and which one fell out.
FameTable full_of(int score)
{
    FameTable table;
    for (int i = 0; i < fame_row_count; ++i)
        table[static_cast<size_t>(i)] = FameRow{
            QStringLiteral("P%1").arg(i), static_cast<Integer>(score), QStringLiteral("L2 Q10")};
    return table;
}

// The line of the settings file that holds a hall of fame row (from the second row on: the
// first shares its line with the password).
QByteArray settings_line_of(const Settings& s, int table, int row_index)
{
    const QList<QByteArray> lines = format_settings(s).split('\n');
    // After the first two lines the rows of the three tables take turns, one line each: row 1 of
    // table 0 is at 2 + 3 + 0 = 5, and row 3 of table 2 at 2 + 9 + 2 = 13. value() gives an empty
    // line for an index past the end instead of failing an assertion.
    return lines.value(2 + 3 * row_index + table).trimmed();
}

// The line expected for a row, made with the print-zone writer: name, score and tag, each in its
// own zone. It is trimmed just as settings_line_of trims, so padding at the ends does not matter
// but padding between the fields does.
QByteArray zoned_row(const FameRow& fame)
{
    PrintZoneWriter out;
    out.text(fame.name);
    out.zone_step();
    out.integer(fame.score);
    out.zone_step();
    out.text(fame.level_tag);
    return out.bytes().trimmed();
}

// A program folder with the settings of runs at level 3 with ten questions.
class RunFixture {
public:
    // The settings store is shared by all tests of the program, so the defaults are put back
    // before the three values are set; in the other order they would be lost again. The folder
    // becomes the current one first, so that files looked up there belong to this test alone.
    RunFixture()
    {
        folder.make_current();
        settings_store().replace_values(default_settings());
        change_settings([&](Settings& s) {
            s.user_level = 3;
            s.question_count = 10;
            s.sound_on = false;
        });
    }
    // The folder is a member so that it lasts as long as the fixture; the tests keep the fixture
    // in a local variable for their whole length, even where they never name it again.
    test::TempProgramFolder folder;
};

// Kim Lee's finished run at level 3 with ten questions, score seconds left, for the hall of
// hall_of_fame_type.
RunResult finished_with(int score, int hall_of_fame_type)
{
    // The hall of fame takes its score from the seconds left on the clock. Level 3 and ten
    // questions give the tag "L3 Q10" that the tests below expect.
    RunResult run;
    run.question_count = 10;
    run.user_level = 3;
    run.student_name = QStringLiteral("Kim Lee");
    run.clock_seconds = score;
    run.hall_of_fame_type = hall_of_fame_type;
    return run;
}

} // namespace

class TestHallOfFame : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init before and cleanup after each test function and each data row. Starting
    // from zero keeps a miss of one test from being counted against the next.
    void init() { test::ModalAnswer::reset_missed(); }
    void cleanup()
    {
        // An answer still waiting means that a window the test expected never opened. It is also
        // taken back here, so that it cannot answer a window of a later test.
        QCOMPARE(test::ModalAnswer::cancel_pending(), 0);
        QCOMPARE(test::ModalAnswer::missed(), 0);
    }

    // The rows -----------------------------------------------------------------------------------

    void the_place_a_score_earns_data()
    {
        // Place is an index from 0, and -1 stands for no place. A score has to beat a row to stand
        // above it: 900 after 950, 900, 900 goes to index 3, above the empty rows with their 0,
        // while in a table full of 900s there is no lower row left to beat.
        QTest::addColumn<FameTable>("table");
        QTest::addColumn<int>("score");
        QTest::addColumn<int>("place");
        QTest::newRow("empty table, 1") << FameTable{} << 1 << 0;
        QTest::newRow("empty table, 999") << FameTable{} << 999 << 0;
        QTest::newRow("empty table, 0 never enters") << FameTable{} << 0 << -1;
        QTest::newRow("full of 900s, 900") << full_of(900) << 900 << -1;
        QTest::newRow("full of 900s, 901") << full_of(900) << 901 << 0;
        QTest::newRow("950, 900, 900: a tie goes below")
            << table_of({row("A", 950), row("B", 900), row("C", 900)}) << 900 << 3;
        QTest::newRow("between") << table_of({row("A", 950), row("B", 900)}) << 920 << 1;
    }
    void the_place_a_score_earns()
    {
        QFETCH(FameTable, table);
        QFETCH(int, score);
        QFETCH(int, place);
        // value_or turns an empty optional into the -1 of the data rows, so one comparison serves
        // both outcomes.
        QCOMPARE(hall_of_fame_place(table, score).value_or(-1), place);
    }

    void rows_move_down_and_the_last_falls_out()
    {
        // The new row takes index 0 and each old row moves one down: index 1 now holds P0, index 2
        // holds P1. The last index holds the row that stood one above it, so the former last row
        // is gone.
        FameTable table = full_of(900);
        QCOMPARE(enter_fame_row(table, row("NEW", 901)).value_or(-1), 0);
        QCOMPARE(table[0], row("NEW", 901));
        for (int i = 1; i < fame_row_count; ++i)
            QCOMPARE(table[static_cast<size_t>(i)].name, QStringLiteral("P%1").arg(i - 1));

        // A tie with a full table is refused, and the refusal must leave every row as it was, not
        // half moved.
        FameTable unchanged = full_of(900);
        QVERIFY(!enter_fame_row(unchanged, row("NEW", 900)));
        QCOMPARE(unchanged, full_of(900));
    }

    void texts_of_the_rows()
    {
        QCOMPARE(fame_level_tag(3, 10), QStringLiteral("L3 Q10"));
        QCOMPARE(fame_level_tag(7, 50), QStringLiteral("L7 Q50"));
        // A blank stands before the score, and the dash comes only with a tag: the empty row gives
        // just an empty name line and " 0". The hall's labels are compared below with a plain line
        // feed where this text has CR LF.
        QCOMPARE(plate_text(row("AB", 987, "L3 Q10")), QStringLiteral("AB\r\n 987 - L3 Q10"));
        QCOMPARE(plate_text(FameRow{}), QStringLiteral("\r\n 0"));
        QCOMPARE(hall_of_fame_title(0), QStringLiteral("Skyquill Hall Of Fame"));
        QCOMPARE(hall_of_fame_title(1), QStringLiteral("Riri Dove Hall Of Fame"));
        QCOMPARE(hall_of_fame_title(2), QStringLiteral("Duru Vevodudi Hall Of Fame"));
    }

    void plates_as_a_screen_reader_reads_them_data()
    {
        // A tag shaped like "L3 Q10" is spoken in words. One of another shape is read as it
        // stands, and a missing one leaves no trailing comma.
        QTest::addColumn<FameRow>("plate");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("initials") << row("AB", 987, "L3 Q10")
                                  << "Place 2: AB, score 987, level 3, 10 questions";
        QTest::newRow("full name")
            << row("ANN B", 5, "L7 Q50") << "Place 2: ANN B, score 5, level 7, 50 questions";
        QTest::newRow("empty") << FameRow{} << "Place 2: empty";
        QTest::newRow("tag of another shape") << row("CD", 12, "X") << "Place 2: CD, score 12, X";
        QTest::newRow("no tag") << row("CD", 12, "") << "Place 2: CD, score 12";
    }
    void plates_as_a_screen_reader_reads_them()
    {
        QFETCH(FameRow, plate);
        // The first argument is the place as spoken, counted from 1. QTEST fetches the "spoken"
        // column itself and compares it with the result.
        QTEST(spoken_plate(2, plate), "spoken");
    }

    // A tie in each of the three tables: the new row goes below the equal ones, with the
    // run's level tag, and the settings file holds the rows in that order.
    void a_tie_in_each_table_and_the_settings_rows_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("activities") << 0;
        QTest::newRow("Riri Dove") << 1;
        QTest::newRow("Duru Vevodudi") << 2;
    }
    void a_tie_in_each_table_and_the_settings_rows()
    {
        QFETCH(int, type);
        RunFixture run;
        change_settings([&](Settings& s) {
            s.fame_table(type) = table_of({row("A", 950), row("B", 900), row("C", 900)});
        });
        // A copy of the settings before the entry, needed later to show that the two other tables
        // have not changed.
        const Settings before = settings_store().values();
        int asked = 0;
        QString asked_whom;
        FameTable shown;
        // These two functions stand in for the real windows: one answers the name question, the
        // other is called where the hall would open. The second reads the table from the store at
        // that moment, so finding the new row in it proves that the row was stored before the hall
        // is shown.
        const FameEntryWindows windows{[&](QWidget*, const QString& student_name) {
                                           ++asked;
                                           asked_whom = student_name;
                                           return QStringLiteral("ZED");
                                       },
                                       [&](QWidget*, int shown_type) {
                                           shown = settings_store().values().fame_table(shown_type);
                                       }};
        // The score of 900 equals rows 1 and 2, so the new row goes below both, to index 3, the
        // first empty one.
        QCOMPARE(enter_hall_of_fame(finished_with(900, type), nullptr, windows).value_or(-1), 3);
        QCOMPARE(asked, 1);
        QCOMPARE(asked_whom, QStringLiteral("Kim Lee"));
        const FameRow entered = row("ZED", 900, "L3 Q10");
        QCOMPARE(shown[3], entered);
        QCOMPARE(settings_store().values().fame_table(type)[2], row("C", 900));
        for (int other = 0; other < 3; ++other)
            if (other != type)
                QCOMPARE(settings_store().values().fame_table(other), before.fame_table(other));

        QCOMPARE(settings_line_of(settings_store().values(), type, 3), zoned_row(entered));
        QCOMPARE(settings_line_of(settings_store().values(), type, 2), zoned_row(row("C", 900)));
        QCOMPARE(settings_line_of(settings_store().values(), type, 4), zoned_row(FameRow{}));
        // Writing and reading back goes through a real file into fresh default settings, so the
        // rows found there can only come from the file. Both calls return 0 for success.
        Settings read_back = default_settings();
        const QString path = run.folder.file(QString::fromLatin1(settings_file_name));
        QCOMPARE(write_settings_file(path, settings_store().values()), 0);
        QCOMPARE(read_settings_file(path, read_back), 0);
        QCOMPARE(read_back.fame_table(type), settings_store().values().fame_table(type));
    }

    // A score that earns no place: no name is asked, no hall is shown.
    void no_place_no_windows()
    {
        RunFixture run;
        change_settings([&](Settings& s) { s.activity_fame = full_of(900); });
        // Both functions add to the same counter, so a single check covers the name question and
        // the hall.
        int windows_shown = 0;
        const FameEntryWindows windows{[&](QWidget*, const QString&) {
                                           ++windows_shown;
                                           return QString();
                                       },
                                       [&](QWidget*, int) { ++windows_shown; }};
        QVERIFY(!enter_hall_of_fame(finished_with(900, 0), nullptr, windows));
        // A score of 0 earns nothing even in a table with empty rows, because it does not beat
        // their 0.
        QVERIFY(!enter_hall_of_fame(finished_with(0, 1), nullptr, windows));
        QCOMPARE(windows_shown, 0);
        QCOMPARE(settings_store().values().activity_fame, full_of(900));
    }

    // The name entry -----------------------------------------------------------------------------

    void initials_in_capitals()
    {
        RunFixture run;
        // The second argument chooses between full names (true) and initials (false). For initials
        // the box starts empty although the student's name is given.
        NameEntry input(nullptr, false, QStringLiteral("Kim Lee"));
        QCOMPARE(input.windowTitle(), QStringLiteral("You Did It!"));
        QCOMPARE(input.congratulation_label->text(), QStringLiteral("Congratulations!"));
        QCOMPARE(input.request_label->text(),
                 QStringLiteral("Please enter your initials for the Hall of Fame"));
        QCOMPARE(input.name_box->maxLength(), 2);
        QCOMPARE(input.name_box->text(), QString());
        QCOMPARE(test::accessible_name(input.name_box), QStringLiteral("Initials"));
        input.show();
        // Waiting until the window is on screen matters: the readability check and the key presses
        // that follow need a laid-out, painted window.
        QVERIFY(QTest::qWaitForWindowExposed(&input));
        const QStringList hard = test::hard_to_read_texts(&input);
        QVERIFY2(hard.isEmpty(), qPrintable(hard.join(QStringLiteral("; "))));
        QTest::keyClicks(input.name_box, QStringLiteral("abc"));
        // The letters turn into capitals while they are typed, and the third is dropped by the
        // maximum length of 2.
        QCOMPARE(input.name_box->text(), QStringLiteral("AB"));
        QCOMPARE(input.entered_name(), QStringLiteral("AB"));
        // Escape does not leave without a name; Enter is "&OK".
        QTest::keyClick(input.name_box, Qt::Key_Escape);
        // The window still being open after Escape is what makes the rest of the test possible;
        // Return then closes it with the result Accepted.
        QVERIFY(input.isVisible());
        QTest::keyClick(input.name_box, Qt::Key_Return);
        QVERIFY(!input.isVisible());
        QCOMPARE(input.result(), int(QDialog::Accepted));
    }

    void full_names_start_with_the_students_name()
    {
        RunFixture run;
        NameEntry input(nullptr, true, QStringLiteral("Jürgen \"Jo\" Weiß"));
        QCOMPARE(input.request_label->text(),
                 QStringLiteral("Please enter your name for the Hall of Fame"));
        QCOMPARE(input.name_box->maxLength(), 25);
        QCOMPARE(test::accessible_name(input.name_box), QStringLiteral("Name"));
        // The student's name is put through the same rules as typing: capitals, and no quotation
        // marks. The ü becomes Ü, but the ß stays, so the name does not grow by a letter.
        QCOMPARE(input.name_box->text(), QStringLiteral("JÜRGEN JO WEIß"));
        input.name_box->clear();
        input.show();
        QVERIFY(QTest::qWaitForWindowExposed(&input));
        QTest::keyClicks(input.name_box, QStringLiteral("  ann \"b\" "));
        // The box keeps the blanks around the name, as the next comparison shows with its two
        // leading ones; only entered_name() takes them off. The quotation marks never get into the
        // box.
        QCOMPARE(input.entered_name(), QStringLiteral("ANN B"));
        // Pasted text does not pass through single key presses, so it is tried apart. The line
        // break and the quotation mark disappear, and the small letters, é included, become
        // capitals.
        QApplication::clipboard()->setText(QStringLiteral("x\ny\"zé"));
        input.name_box->paste();
        QCOMPARE(input.name_box->text(), QStringLiteral("  ANN B XYZÉ"));
        // The box holds 12 characters by now, so 13 of the 30 letters fit and the rest are refused
        // at the limit of 25.
        QTest::keyClicks(input.name_box, QString(30, QLatin1Char('q')));
        QCOMPARE(input.name_box->text().size(), 25);
    }

    // Letters beyond Latin-1 become their plain letters as they are typed, and the settings
    // file holds just what the box showed.
    void letters_beyond_latin1_become_plain_letters_data()
    {
        // Ő, Ł and Š lose their marks because Latin-1 has no such letters, while Á is part of it
        // and stays. An e followed by a combining accent becomes the single letter É, and an
        // emoji, which has no plain letter, becomes one question mark.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("pasted");
        QTest::addColumn<QString>("kept");
        QTest::newRow("Hungarian and Polish") << "\u0150RS \u0141UK" << false << "ORS LUK";
        QTest::newRow("small letters in capitals")
            << "\u0151rs \u0142uk \u0161\u00E1rka" << false << "ORS LUK S\u00C1RKA";
        QTest::newRow("a pasted letter with a combining mark") << "zoe\u0301" << true << "ZO\u00C9";
        QTest::newRow("a pasted emoji") << "ann \U0001F600" << true << "ANN ?";
    }
    void letters_beyond_latin1_become_plain_letters()
    {
        QFETCH(QString, typed);
        QFETCH(bool, pasted);
        QFETCH(QString, kept);
        RunFixture run;
        change_settings([&](Settings& s) { s.allow_full_name_entries = true; });
        const QString path = run.folder.file(QString::fromLatin1(settings_file_name));
        // With a path set, the store has a file in the temporary folder to write to, and the
        // checks at the end read the entry from that file.
        settings_store().set_file_path(path);
        QString shown;
        // The answer must be arranged before the entry starts, as the name window is modal and
        // enter_hall_of_fame does not return until it closes. The function given here runs while
        // it is open.
        test::ModalAnswer::next([&](QWidget* window) {
            auto* input = qobject_cast<NameEntry*>(window);
            // If some other window turns up it is closed, so that the test fails at its
            // comparisons instead of waiting without end.
            if (!input) {
                window->close();
                return;
            }
            // With full names allowed the box starts with the student's name, which would
            // otherwise stand before the typed text.
            input->name_box->clear();
            if (pasted) {
                // insert() puts the whole text in at once, as pasting does, without using the
                // clipboard.
                input->name_box->insert(typed);
            } else {
                // As a keyboard with these letters types them (QTest::keyClicks knows Latin-1 only).
                for (const QChar c : typed) {
                    // A line edit takes its character from the text of the key event, so the key
                    // code can stay unknown. sendEvent delivers at once and does not take
                    // ownership, so the event may live on the stack.
                    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
                    QCoreApplication::sendEvent(input->name_box, &press);
                }
            }
            // The text is read before OK is clicked, while the window and its box surely still
            // exist.
            shown = input->name_box->text();
            QTest::mouseClick(input->ok_button, Qt::LeftButton);
        });
        // The real name window is used here, and no function is given for showing the hall, so the
        // entry has to finish without opening one.
        const FameEntryWindows windows{ask_hall_of_fame_name, nullptr};
        QCOMPARE(enter_hall_of_fame(finished_with(900, 0), nullptr, windows).value_or(-1), 0);
        QCOMPARE(shown, kept);
        QCOMPARE(settings_store().values().activity_fame[0].name, kept);
        // The name is looked for as Latin-1 bytes between quotation marks, the form in which the
        // settings file holds it. This is also why a quotation mark cannot be allowed inside a
        // name. Reading the file back below checks the same from the reader's side.
        QVERIFY(run.folder.read(QString::fromLatin1(settings_file_name))
                    .contains('"' + kept.toLatin1() + '"'));
        Settings read = default_settings();
        QCOMPARE(read_settings_file(path, read), 0);
        QCOMPARE(read.activity_fame[0].name, kept);
    }

    // What the entry gives back, answered through the real window.
    void the_name_entered_is_given_back()
    {
        RunFixture run;
        // The setting decides which form of the window opens: with false it asks for initials, so
        // "kl" comes back as "KL" and the student's full name plays no part.
        change_settings([&](Settings& s) { s.allow_full_name_entries = false; });
        test::ModalAnswer::next([](QWidget* window) {
            auto* input = qobject_cast<NameEntry*>(window);
            if (!input) {
                window->close();
                return;
            }
            QTest::keyClicks(input->name_box, QStringLiteral("kl"));
            QTest::mouseClick(input->ok_button, Qt::LeftButton);
        });
        QCOMPARE(ask_hall_of_fame_name(nullptr, QStringLiteral("Kim Lee")), QStringLiteral("KL"));
    }

    // The hall ------------------------------------------------------------------------------------

    void layout_on_the_designed_window()
    {
        // The sizes are those of a window of 1024 x 768 pixels at 15 units each, at which the
        // scale is 1. The other three sizes go in as they are, and the country and the button come
        // out below with theirs unchanged.
        const HallOfFameGeometry g = HallOfFameLayout::compute(
            QSizeF(15360, 11520), {QSizeF(480, 540), QSizeF(1500, 300), QSizeF(1215, 495)});
        QCOMPARE(g.scale, 1.0);
        // b = (W/2 - plate width)/2, c = b + W/2, d = 0.12 H.
        QCOMPARE(g.plates[0], QRectF(1740, 1382, 4200, 1020));
        // Plates are numbered down the left column, 0 to 4, then down the right, 5 to 9. The top
        // is 0.12 * 11520 = 1382.4, rounded to 1382, and the step is a sixth of the height below
        // it, so plate 4 starts at about 8140.7.
        QCOMPARE(g.plates[4].topLeft(), QPointF(1740, (11520 - 1382) / 6.0 * 4 + 1382));
        QCOMPARE(g.plates[5].topLeft(), QPointF(9420, 1382));
        QCOMPARE(g.plates[9].topLeft(), QPointF(9420, g.plates[4].top()));
        // Two rows of twelve flags along the bottom, 480 apart from the gap g = (W - 12 f)/13.
        QCOMPARE(g.flags[0], QRectF(738, 9446, 480, 480));
        // The gap is (15360 - 12 * 480) / 13 = 738.46, rounded to 738. Flag 11 ends the upper row
        // after twelve gaps and eleven flags; flag 13 is the second of the lower row, one flag
        // height further down and in the same column as flag 1.
        QCOMPARE(g.flags[11].left(), 738.0 * 12 + 11 * 480);
        QCOMPARE(g.flags[13], QRectF(738 * 2 + 480, 9446 + 480, 480, 480));
        // Down the middle: the trophy, the chosen flag, its country and the button.
        QCOMPARE(g.trophy.top(), 0.3 * 11520);
        QCOMPARE(g.trophy.center().x(), 7680.0);
        // The trophy starts at 0.3 of the height and may take 0.19 of it, so it ends above the
        // chosen flag at 0.5. The small addition allows for rounding in the floating-point
        // numbers.
        QVERIFY(g.trophy.height() <= 0.19 * 11520 + 0.001);
        QVERIFY(g.trophy.right() < g.plates[5].left() && g.trophy.left() > g.plates[0].right());
        QCOMPARE(g.main_flag.top(), 0.5 * 11520);
        QCOMPARE(g.country, QRectF(7680 - 750, 0.6 * 11520, 1500, 300));
        QCOMPARE(g.ok_button, QRectF(7680 - 607.5, 0.7 * 11520, 1215, 495));
        QVERIFY(g.plates[4].bottom() < g.flags[0].top());
        QCOMPARE(g.title_shadow, QPointF(0.0025 * 15360, 0.0025 * 11520));
    }

    // The plates never reach the flags and the middle column stays clear, small or large.
    void layout_holds_on_other_windows_data()
    {
        QTest::addColumn<QSizeF>("window");
        // The windows have three different shapes (4:3, 16:9 and 5:4), again with 15 units to a
        // pixel: 800 * 15 = 12000.
        QTest::newRow("800 x 600") << QSizeF(12000, 9000);
        QTest::newRow("1920 x 1080") << QSizeF(28800, 16200);
        QTest::newRow("1280 x 1024") << QSizeF(19200, 15360);
    }
    void layout_holds_on_other_windows()
    {
        QFETCH(QSizeF, window);
        const HallOfFameGeometry g = HallOfFameLayout::compute(
            window, {QSizeF(480, 540), QSizeF(1500, 300), QSizeF(1215, 495)});
        // Only relations are checked here and no exact places. Plate 4 is the lowest of its column
        // and flag 23 the last of the lower row, so they stand for the edges of their groups.
        QVERIFY(g.plates[4].bottom() < g.flags[0].top());
        QVERIFY(g.plates[0].right() < window.width() / 2);
        QVERIFY(g.trophy.left() > g.plates[0].right());
        QVERIFY(g.flags[23].right() < window.width());
        QVERIFY(g.flags[23].bottom() < window.height());
        QVERIFY(g.main_flag.bottom() <= g.country.top());
    }

    void the_hall_shows_its_table()
    {
        RunFixture run;
        FameTable table = table_of({row("AB", 987, "L3 Q10"), row("CD", 12, "L1 Q5")});
        // The hall is given its table directly, so the settings need no rows for this test; type 2
        // only chooses the title.
        HallOfFame hall(nullptr, 2, table);
        QCOMPARE(hall.windowTitle(), QStringLiteral("Hall Of Fame"));
        QCOMPARE(hall.title(), QStringLiteral("Duru Vevodudi Hall Of Fame"));
        QCOMPARE(hall.label(0)->text(), QStringLiteral("AB\n 987 - L3 Q10"));
        QCOMPARE(hall.label(1)->text(), QStringLiteral("CD\n 12 - L1 Q5"));
        QCOMPARE(hall.label(9)->text(), QStringLiteral("\n 0"));
        QVERIFY(!hall.plate(0)->isVisible());
        hall.show();
        QVERIFY(QTest::qWaitForWindowExposed(&hall));
        for (int i = 0; i < fame_plate_count; ++i) {
            QVERIFY(hall.plate(i)->isVisible());
            // Label and plate share one rectangle, as the text lies over the picture.
            QCOMPARE(hall.label(i)->geometry(), hall.plate(i)->geometry());
            QVERIFY(!hall.plate(i)->pixmap().isNull());
        }
        for (int i = 0; i < fame_flag_count; ++i)
            QVERIFY(hall.flag(i)->isVisible());
        QCOMPARE(hall.country()->text(), QStringLiteral("Click A Flag"));
        QVERIFY(!hall.flag_pointer()->isVisible());
        // No trophy file in this program folder: its place stays empty.
        QVERIFY(!hall.trophy()->isVisible());
        QVERIFY(hall.ok_button()->isVisible());

        // A screen reader meets the painted title as the heading, the plates' words (not their
        // pictures) in a table of the places, the flags as buttons named by their countries,
        // and the button.
        const QList<test::Readable> children = test::readable_tree(&hall);
        // The table is looked for among the hall's own children and the places in the whole tree.
        // Places must be missing from the first list and present in the second, which shows that
        // they sit inside the table.
        QCOMPARE(test::names_of_role(test::readable_children(&hall), QAccessible::Table),
                 QStringList{QStringLiteral("Places")});
        QVERIFY(test::names_of_role(test::readable_children(&hall), QAccessible::StaticText)
                    .filter(QRegularExpression(QStringLiteral("^Place ")))
                    .isEmpty());
        QCOMPARE(children.first().role, QAccessible::Heading);
        const QStringList unnamed = test::unnamed_controls(&hall);
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral("; "))));
        QCOMPARE(test::names_of_role(children, QAccessible::Heading), QStringList{hall.title()});
        QVERIFY(test::names_of_role(children, QAccessible::Graphic).isEmpty());
        const QStringList texts = test::names_of_role(children, QAccessible::StaticText);
        QVERIFY(texts.contains(QStringLiteral("Click A Flag")));
        const QStringList places = texts.filter(QRegularExpression(QStringLiteral("^Place ")));
        QCOMPARE(places.size(), fame_plate_count);
        QCOMPARE(places.at(0), QStringLiteral("Place 1: AB, score 987, level 3, 10 questions"));
        QCOMPARE(places.at(1), QStringLiteral("Place 2: CD, score 12, level 1, 5 questions"));
        QCOMPARE(places.at(9), QStringLiteral("Place 10: empty"));
        // Read in the order seen: the title, the plates, then the flags.
        const auto at = [&children](const QString& name) {
            // Gives the index in reading order, or -1 for a name that is not there. If "Australia"
            // were missing, -1 would make the comparison below fail, since the tenth place has an
            // index of 0 or more.
            for (int i = 0; i < children.size(); ++i)
                if (children.at(i).name == name)
                    return i;
            return -1;
        };
        QVERIFY(at(places.at(9)) < at(QStringLiteral("Australia")));
        // A screen reader reads a new window's loose texts row by row, which would mix the two
        // columns; it leaves the table's to the announcer, which says the places in order.
        QCOMPARE(hall.announcer()->last_said(),
                 (QStringList{hall.title()} + places).join(QStringLiteral(". ")));
        const QStringList buttons = test::names_of_role(children, QAccessible::Button);
        // The 24 flags and OK, with nothing else offered as a button; the order must be that of
        // the flags, with OK at the end.
        QCOMPARE(buttons.size(), fame_flag_count + 1);
        QCOMPARE(buttons.first(), QStringLiteral("Australia"));
        QCOMPARE(buttons.last(), QStringLiteral("OK"));
        for (const test::Readable& heading : children)
            if (heading.role == QAccessible::Heading)
                QVERIFY(heading.rect.bottom()
                        < hall.mapToGlobal(hall.plate(0)->geometry().topLeft()).y());
        // Pressed through the accessibility interface, not with the mouse, so a flag can be chosen
        // by someone who uses a screen reader.
        QVERIFY(test::press(hall.flag(23)));
        QCOMPARE(hall.chosen_flag(), 23);

        QTest::mouseClick(hall.ok_button(), Qt::LeftButton);
        QVERIFY(!hall.isVisible());
    }

    void clicking_a_flag_shows_its_country_data()
    {
        // The label under the chosen flag shows the country in capitals, while the flag's
        // accessible name is in ordinary writing ("Australia").
        QTest::addColumn<int>("flag");
        QTest::addColumn<QString>("country");
        QTest::newRow("14") << 14 << QStringLiteral("NEW ZEALAND");
        QTest::newRow("23") << 23 << QStringLiteral("U. S. A.");
        QTest::newRow("0") << 0 << QStringLiteral("AUSTRALIA");
    }
    void clicking_a_flag_shows_its_country()
    {
        QFETCH(int, flag);
        QFETCH(QString, country);
        RunFixture run;
        // The trophy's picture has to be in the program folder before the hall is built and shown;
        // without it the trophy stays hidden, as the_hall_shows_its_table checks.
        run.folder.copy_asset(QString::fromLatin1(trophy_file_name));
        HallOfFame hall(nullptr, 0, FameTable{});
        hall.show();
        QVERIFY(QTest::qWaitForWindowExposed(&hall));
        QVERIFY(hall.trophy()->isVisible());
        QVERIFY(!hall.trophy()->pixmap().isNull());
        QTest::mouseClick(hall.flag(flag), Qt::LeftButton);
        QCOMPARE(hall.chosen_flag(), flag);
        QCOMPARE(hall.country()->text(), country);
        QVERIFY(hall.flag_pointer()->isVisible());
        // The pointer is centred on the clicked flag. Two pixels of difference, across and down
        // together, are allowed because whole-pixel rectangles of different sizes cannot always
        // share a centre.
        QVERIFY((hall.flag_pointer()->geometry().center() - hall.flag(flag)->geometry().center())
                    .manhattanLength()
                <= 2);
        QVERIFY(!hall.main_flag()->pixmap().isNull());
        // The country's name must stay centred under the large flag whatever its length.
        QCOMPARE(hall.country()->geometry().center().x(),
                 hall.main_flag()->geometry().center().x());
    }

    // The flags from the keyboard: one Tab stop for the 24, arrows along and between the two
    // rows, Enter or Space to choose; then on to OK.
    void choosing_a_flag_by_keyboard()
    {
        RunFixture run;
        HallOfFame hall(nullptr, 0, FameTable{});
        hall.show();
        QVERIFY(test::take_keyboard(&hall));
        // Counted from the first flag, Tab meets just two stops: the group of flags and OK. If
        // each flag were a stop of its own, a user would need 24 presses to get past them.
        const QList<QWidget*> stops = test::tab_stops(hall.flag(0));
        QCOMPARE(stops.size(), 2);
        QCOMPARE(stops[1]->objectName(), QStringLiteral("ok_button"));
        // OK has the keyboard first, so that Enter still closes the hall.
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("ok_button"));

        // From OK back to the flags, as a keyboard user comes to them.
        hall.findChild<QWidget*>(QStringLiteral("ok_button"))->setFocus(Qt::TabFocusReason);
        // The second argument makes Tab go backwards. No flag has been reached yet, so the group
        // is entered at flag 0.
        test::press_tab(1, true);
        QCOMPARE(QApplication::focusWidget(), hall.flag(0));
        test::press_key(Qt::Key_Right);
        test::press_key(Qt::Key_Right);
        test::press_key(Qt::Key_Down);
        // Two steps right lead from 0 to 2, and one step down adds a row of twelve: 2 + 12 = 14.
        // Moving alone chooses nothing; Space does that on the next line.
        QCOMPARE(QApplication::focusWidget(), hall.flag(14));
        test::press_key(Qt::Key_Space);
        QCOMPARE(hall.chosen_flag(), 14);
        QCOMPARE(hall.country()->text(), QStringLiteral("NEW ZEALAND"));
        // Enter chooses the flag; the dialog's OK, its default button, is not pressed.
        test::press_key(Qt::Key_Left);
        test::press_key(Qt::Key_Return);
        QCOMPARE(hall.chosen_flag(), 13);
        // Return has to be used up by the flag. If it went on to the dialog, the default button
        // would close the hall at this point.
        QVERIFY(hall.isVisible());
        // Tab leaves the flags for OK and comes back to the flag last reached.
        test::press_tab(1);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("ok_button"));
        test::press_tab(1, true);
        // The group remembers flag 13 as its Tab stop and does not start again at flag 0.
        QCOMPARE(QApplication::focusWidget(), hall.flag(13));
    }
};

// These tests show real windows and use the clipboard and the keyboard focus, so this main creates
// a full QApplication.
QTEST_MAIN(TestHallOfFame)
#include "test_hall_of_fame.moc"
