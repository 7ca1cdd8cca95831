/*
 * Drives the program's main window the way a user would, through menu items, mouse moves, clicks
 * and keys, and checks what the window then shows and what the settings store holds. Most tests
 * start from a FormFixture, which writes pictures and a settings file into a temporary folder and
 * brings a window up past its start-up steps. The tests of start-up itself build their window by
 * hand instead. Settings are read back through settings_store(), which outlives a single window,
 * so each window's load has to fill it anew. Modal boxes block the call that opens them, so a test
 * registers its answer first and only then triggers the action.
 */
#include "widgets/confirm_exit.h"
#include "core/settings_file.h"
#include "core/settings_store.h"
#include "audio/main_players.h"
#include "support/accessible_tree.h"
#include "support/keyboard_use.h"
#include "support/modal_answer.h"
#include "support/recording_media_device.h"
#include "support/scripted_day_clock.h"
#include "support/temp_program_folder.h"
#include "support/test_times.h"
#include "support/text_contrast.h"
#include "widgets/clickable_label.h"
#include "core/activity_catalogue.h"
#include "ui/games_panel.h"
#include "ui/hall_of_fame_reset.h"
#include "ui/main_menu.h"
#include "ui/main_window.h"
#include "ui/title_pic.h"

#include <QAbstractButton>
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>

using namespace sq;

namespace {

// The two states of a caption in the main window: pure blue at rest, white while lit. The hover
// and keyboard tests compare against exactly these values.
const QColor light_blue(0x00, 0x00, 0xFF);
const QColor bright_white(0xFF, 0xFF, 0xFF);

// A picture of one colour, so that a test can tell which file a control shows.
QByteArray plain_svg(const QColor& colour)
{
    // QColor::name() gives the #rrggbb form that SVG accepts as a fill, so the rectangle covers
    // the whole 40 by 30 picture in that one colour.
    return QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"30\">"
                          "<rect width=\"40\" height=\"30\" fill=\"%1\"/></svg>")
        .arg(colour.name())
        .toUtf8();
}

// Gives each picture number its own hue, 40 degrees apart: picture 1 has hue 40, picture 3 has 120
// and picture 8 has 320. The colour found on a label therefore tells which file was loaded.
QColor mnugra_colour(int number)
{
    // Whole 8-bit channels, as the picture files give them.
    return QColor(QColor::fromHsv(number * 40, 255, 200).rgb());
}

// Samples the middle pixel, away from edges that scaling could blend. A label without a picture
// gives an invalid colour, which equals none of the mnugra colours, so a comparison fails cleanly.
// Going through rgb() brings the pixel to the same RGB form as mnugra_colour; QColor's equality
// also compares the colour model, so an HSV value would not match.
QColor centre_colour(const QLabel* label)
{
    const QImage image = label->pixmap().toImage();
    return image.isNull() ? QColor()
                          : QColor(image.pixelColor(image.width() / 2, image.height() / 2).rgb());
}

// Reads the colour from the palette, not from painted pixels, so it gives the state a caption was
// put in whatever the screen shows. lit_captions_read covers the painted result.
QColor text_colour(const QWidget* widget)
{
    return widget->palette().color(QPalette::WindowText);
}

// Sends a move with no button held straight to the widget. It does not depend on where the real
// pointer is, and sendEvent delivers at once, so the effects can be checked on the next line. No
// enter or leave events are sent with it.
void move_over(QWidget* widget)
{
    const QPoint centre = widget->rect().center();
    QMouseEvent move(QEvent::MouseMove, centre, widget->mapToGlobal(centre), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &move);
}

// Puts one row in each of the three halls, at places 0, 4 and 9 and with different contents, so
// that mixed-up tables or a reset that misses one of them shows in a comparison.
Settings settings_with_fame_rows()
{
    Settings s = default_settings();
    s.activity_fame[0] = FameRow{QStringLiteral("ADA"), 812, QStringLiteral("L3 Q20")};
    s.riri_dove_fame[4] = FameRow{QStringLiteral("BO"), 640, QStringLiteral("L1 Q5")};
    s.duru_vevodudi_fame[9] = FameRow{QStringLiteral("CY"), 12, QStringLiteral("L7 Q50")};
    return s;
}

// The main window after its load step and layout, without the splash and the sign-in.
class FormFixture {
public:
    // The files must be in the folder before load, which reads the settings from there. Tests pass
    // their own start settings to begin in another state; these go through format_settings and the
    // file, so the reading of the file is exercised too.
    explicit FormFixture(const Settings& start = settings_with_fame_rows())
    {
        for (int number = 1; number <= 8; ++number)
            folder.write(QStringLiteral("mnugra%1.svg").arg(number),
                         plain_svg(mnugra_colour(number)));
        folder.write(QString::fromLatin1(settings_file_name), format_settings(start));
        form.load(folder.path());
        // Must come before show(): a window still pending runs its start-up, with the modal
        // sign-in, when it is first activated, and that would block every test using this fixture.
        form.set_startup_pending(false);
        form.resize(1024, 768);
        form.show();
        // Only warns and goes on, so a slow or missing window system shows up in the log and then
        // in the checks of the test itself.
        if (!QTest::qWaitForWindowExposed(&form))
            qWarning("main window not exposed");
        // These calls stand in for the end of the start-up skipped above: without them the
        // captions and pictures would not be laid out and on show.
        form.form_setup();
        form.show_choices();
        form.show_mode_pictures();
    }

    // An item as a screen-reader script finds it: by its program name.
    QAction* item(const char* name) const { return item(QString::fromLatin1(name)); }
    // Gives null when no action has the name. menu_items checks for that; the tests that trigger
    // an item use the pointer directly and count on the item being there.
    QAction* item(const QString& name) const { return form.findChild<QAction*>(name); }

    // Declared before the window so that it is destroyed after it: the window reads pictures from
    // this folder and writes its settings there on closing.
    test::TempProgramFolder folder;
    MainWindow form;
};

} // namespace

// Qt Test runs each private slot as a test, and a slot whose name ends in _data supplies the rows
// for the slot of the same name without that ending. init and cleanup run around every row, not
// just around every function.
class TestMainWindow : public QObject {
    Q_OBJECT
private slots:
    // Cleared before each row, so that a miss in one test is not counted against the next.
    void init() { test::ModalAnswer::reset_missed(); }
    // A count other than zero fails the test that caused it, even when its own checks passed.
    void cleanup() { QCOMPARE(test::ModalAnswer::missed(), 0); }

    // Menu tree ---------------------------------------------------------------------------------

    void menu_items_data()
    {
        // The enabled column is the state in a fresh fixture, before any launcher or handler is
        // connected.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("enabled");
        // The name serves twice, as the label of the row in the test log and as the key by which
        // menu_items finds the action. Names such as mainmnu_options_graphics_set(1) include the
        // brackets literally.
        auto row = [](const char* name, const char* caption, bool enabled) {
            QTest::newRow(name) << QString::fromLatin1(name) << QString::fromUtf8(caption)
                                << enabled;
        };
        row("mainmnu_exit", "&Exit", true);
        row("mainmnu_activity", "&Activity", true);
        // The activities and games are off here because the fixture connects no launcher;
        // launcher_gets_every_way_of_starting checks that they come on with one.
        row("mainmnu_activity_add", "&Addition", false);
        row("mainmnu_activity_add_sub", "M&ix", false);
        row("mainmnu_activity_sub", "&Subtraction", false);
        row("mainmnu_activity_divide", "&Division", false);
        row("mainmnu_activity_milt_div", "Mi&x", false);
        row("mainmnu_activity_multiply", "&Multiplication", false);
        row("mainmnu_activity_muxup", "Mixu&p", false);
        row("mainmnu_activity_games", "&Games", true);
        row("mainmnu_activity_games_Join", "Math &Join", false);
        row("mainmnu_activity_games_scramble", "Math &Scramble", false);
        row("mainmnu_options", "&Options", true);
        row("mainmnu_options_setup", "&Setup", false);
        row("mainmnu_options_log", "&Data Log", false);
        row("mainmnu_options_progress", "P&rogress", false);
        row("mainmnu_options_graphics", "&Graphics", true);
        row("mainmnu_options_graphics_set(0)", "&Airplane", true);
        row("mainmnu_options_graphics_set(1)", "&Nature's Flight", true);
        row("mainmnu_options_hallof", "&Hall of Fame", true);
        row("mainmnu_options_hallof_type(0)", "Skyquill &Activity", false);
        row("mainmnu_options_hallof_type(1)", "Math &Join", false);
        row("mainmnu_options_hallof_type(2)", "Math &Scramble", false);
        row("mainmnu_options_hallof_reset", "&Reset Hall of Fame", true);
        row("mainmnu_option_password_allow", "Pass&word / Allow Options", true);
        row("mainmnu_option_environ", "&Options To Password / Allow", false);
        row("mainmnu_option_password", "&Set Password", false);
        row("mainmnu_option_printer_setup", "&Printer Setup", true);
        row("mainmnu_options_sound", "S&ound", true);
        // The enabled value of this row is not compared, since menu_items skips that check for the
        // one hidden item.
        row("mainmnu_options_sound_board", "Sound &Board", true);
        row("mainmnu_option_wave", "Wa&ve File Usage", false);
        row("mainmnu_options_mode_adult", "&Adult Mode", true);
        row("mainmnu_options_mode_child", "&Youth Mode", true);
        row("mainmnu_print", "&Print", true);
        row("mainmnu_print_Math", "&Diza Ruz Ureze", false);
        row("mainmnu_print_setup", "&Printer Setup", true);
        row("mainmnu_help", "&Help", true);
        row("mainmnu_hep_contents", "&Contents", false);
        row("mainmnu_hep_add", "&Addition Table", false);
        row("mainmnu_hep_sub", "&Subtraction Table", false);
        row("mainmnu_hep_mult", "&Multiplication Table", false);
        row("mainmnu_hep_div", "&Division Table", false);
        row("mainmnu_hep_about", "A&bout", false);
        row("mainmnu_hep_web", "&Visit Web Site", false);
    }
    // Every item is there with its caption; items whose windows are not connected are off.
    void menu_items()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(bool, enabled);
        // A new window for each row, so that no row sees a state left by another.
        FormFixture f;
        QAction* action = f.item(name);
        QVERIFY(action);
        QCOMPARE(action->objectName(), name);
        QCOMPARE(action->text(), caption);
        // "Sound Board" is never shown, which Qt reports as disabled; it still toggles.
        const bool shown = name != QLatin1String("mainmnu_options_sound_board");
        QCOMPARE(action->isVisible(), shown);
        if (shown)
            QCOMPARE(action->isEnabled(), enabled);
    }

    // Compares whole lists, so a missing, extra or moved entry fails as well as a wrong caption.
    // Separators are written as "-" to make their places part of the comparison.
    void menu_bar_order_and_separators()
    {
        FormFixture f;
        QStringList bar;
        for (QAction* action : f.form.menuBar()->actions())
            bar << action->text();
        QCOMPARE(bar,
                 (QStringList{QStringLiteral("&Exit"), QStringLiteral("&Activity"),
                              QStringLiteral("&Options"), QStringLiteral("&Print"),
                              QStringLiteral("&Help")}));
        QStringList activity;
        for (QAction* action : f.form.main_menu().activity_menu->actions())
            activity << (action->isSeparator() ? QStringLiteral("-") : action->text());
        QCOMPARE(
            activity,
            (QStringList{QStringLiteral("&Addition"), QStringLiteral("M&ix"),
                         QStringLiteral("&Subtraction"), QStringLiteral("-"),
                         QStringLiteral("&Division"), QStringLiteral("Mi&x"),
                         QStringLiteral("&Multiplication"), QStringLiteral("-"),
                         QStringLiteral("Mixu&p"), QStringLiteral("-"), QStringLiteral("&Games")}));
        // The same number as the rows in menu_items_data, so an item added to the menu without a
        // row there is noticed.
        QCOMPARE(f.form.main_menu().all_items().size(), 44);
    }

    // A keyboard user reaches every item of a menu by its own key: no two items on show in one
    // menu (or the menu bar) share one.
    void access_keys_unique_in_each_menu()
    {
        FormFixture f;
        // Begins with the menu bar itself, then adds the actions of each menu found below it.
        // findChildren searches all levels, so submenus get a list of their own and a key may be
        // used again in a different menu.
        QList<QList<QAction*>> menus{f.form.menuBar()->actions()};
        for (QMenu* menu : f.form.menuBar()->findChildren<QMenu*>())
            menus << menu->actions();
        // Keeps the loop from passing merely because few menus were found.
        QVERIFY(menus.size() >= 9);
        for (const QList<QAction*>& actions : menus) {
            QHash<QChar, QString> taken;
            for (QAction* action : actions) {
                // The hidden Sound Board item is passed over too, since no key can reach it while
                // it is not on show.
                if (action->isSeparator() || !action->isVisible())
                    continue;
                const QString caption = action->text();
                // The key is the character after the first '&': in "Mixu&p" the mark is at 4 and
                // the key is 'p'. A caption with no mark, or with the mark as its last character,
                // fails here before caption.at() could read past the end.
                const qsizetype at = caption.indexOf(QLatin1Char('&'));
                QVERIFY2(at >= 0 && at + 1 < caption.size(),
                         qPrintable(caption + QStringLiteral(" has no access key")));
                // Lower case, because access keys ignore case: "&Setup" and "Pa&ss" would clash.
                const QChar key = caption.at(at + 1).toLower();
                QVERIFY2(!taken.contains(key),
                         qPrintable(caption + QStringLiteral(" and ") + taken.value(key)
                                    + QStringLiteral(" share a key")));
                // Keeps the caption along with the key, so that a later clash can name both items.
                taken.insert(key, caption);
            }
        }
    }

    // Every activity and game of the catalogue has its item in the Activity menu.
    void catalogue_items_are_in_the_menu()
    {
        // One index runs through the catalogue and the menu's activities array, and the launcher
        // receives that same index. This test holds the two in step, and checks that games sit in
        // the submenu and the rest directly in the Activity menu.
        FormFixture f;
        const MainMenu& menu = f.form.main_menu();
        for (int index = 0; index < launchable_count; ++index) {
            QAction* item = menu.activities[index];
            QCOMPARE(item->objectName(), QString::fromLatin1(activity_entry(index)->menu_item));
            const QMenu* holder = is_game(index) ? menu.games_menu : menu.activity_menu;
            QVERIFY2(holder->actions().contains(item), activity_entry(index)->menu_item);
        }
    }

    void connecting_an_item_enables_it()
    {
        // Setup is off in a fresh window, as its row in menu_items_data says, so being enabled
        // afterwards is the work of connect_menu_item. The count of 1 shows that one trigger calls
        // the handler once.
        FormFixture f;
        int opened = 0;
        f.form.connect_menu_item(f.form.main_menu().setup, [&opened] { ++opened; });
        QVERIFY(f.item("mainmnu_options_setup")->isEnabled());
        f.item("mainmnu_options_setup")->trigger();
        QCOMPARE(opened, 1);
    }

    void launcher_gets_every_way_of_starting()
    {
        FormFixture f;
        QList<int> launches;
        // Before a launcher is connected a click starts nothing.
        QTest::mouseClick(f.form.choice_label(2), Qt::LeftButton);
        // Connecting the launcher also turns on the activity items. The click made before this
        // must not be kept and delivered now, or the list would hold one entry too many.
        f.form.set_activity_launcher([&launches](int index) { launches.append(index); });
        QVERIFY(f.item("mainmnu_activity_add")->isEnabled());
        QVERIFY(f.item("mainmnu_activity_games_scramble")->isEnabled());
        f.item("mainmnu_activity_add")->trigger();
        f.item("mainmnu_activity_milt_div")->trigger();
        f.item("mainmnu_activity_games_Join")->trigger();
        QTest::mouseClick(f.form.choice_label(4), Qt::LeftButton);
        QTest::mouseClick(f.form.choice_icon(6), Qt::LeftButton);
        QTest::mouseClick(f.form.large_picture(3), Qt::LeftButton);
        // Caption 7 is " Games ", which has no launch index of its own. Launch index 7 is the
        // first game, so the 7s expected below come from the Join item and from game_image(0), not
        // from this click.
        QTest::mouseClick(f.form.choice_label(7), Qt::LeftButton); // opens the panel only
        QTest::mouseClick(f.form.games_panel()->game_caption(1), Qt::LeftButton);
        QTest::mouseClick(f.form.games_panel()->game_image(0), Qt::LeftButton);
        // In order: Addition item 2, the "Mi&x" beside Division 0, Join item 7, caption 4, icon 6,
        // large picture 3, second game's caption 8, first game's image 7. Within the panel a
        // game's number is its launch index less 7.
        const QList<int> expected{2, 0, 7, 4, 6, 3, 8, 7};
        QCOMPARE(launches, expected);
    }

    // Hall of fame reset -------------------------------------------------------------------------

    void reset_answers_data()
    {
        // The answers in the order they are given, true for Yes. Their number is also the number
        // of questions expected, since a No ends the exchange.
        QTest::addColumn<QList<bool>>("answers");
        QTest::addColumn<bool>("emptied");
        QTest::newRow("No first") << QList<bool>{false} << false;
        QTest::newRow("Yes, then No") << QList<bool>{true, false} << false;
        QTest::newRow("Yes twice") << QList<bool>{true, true} << true;
    }
    void reset_answers()
    {
        QFETCH(QList<bool>, answers);
        QFETCH(bool, emptied);
        FormFixture f;
        struct Asked {
            QMessageBox::Icon icon;
            QString title;
            QString text;
        };
        QList<Asked> asked;
        QList<bool> left = answers;
        // Takes the place of the real message boxes, so no modal loop runs and each question uses
        // up one answer. The function refers to local lists and is only good for the length of
        // this test.
        f.form.set_question(
            [&](QWidget*, QMessageBox::Icon icon, const QString& title, const QString& text) {
                asked.append({icon, title, text});
                return left.takeFirst();
            });
        f.item("mainmnu_options_hallof_reset")->trigger();
        // As many questions as answers: none is asked after a No, and the second does come after a
        // first Yes.
        QCOMPARE(asked.size(), answers.size());
        QCOMPARE(asked[0].icon, QMessageBox::Critical);
        QCOMPARE(asked[0].title, QStringLiteral("Reset Hall of Fame"));
        // The question function gets the text with \r\n line ends; the real box in
        // reset_message_boxes_no_keeps_rows holds the same text with \n. The wording is compared
        // letter for letter.
        QCOMPARE(asked[0].text,
                 QStringLiteral("Reset Hall of Fame?\r\n\r\nEliminated ALL Hall of Fame records?"));
        if (asked.size() > 1) {
            QCOMPARE(asked[1].icon, QMessageBox::Question);
            QCOMPARE(asked[1].title, QStringLiteral("Reset Hall of Fame"));
            QCOMPARE(asked[1].text,
                     QStringLiteral("Do you really want to Eliminated ALL Hall of Fame records?"));
        }
        // Starts from the same rows the fixture wrote, so after a No all three halls must be
        // exactly as they were loaded.
        Settings expected = settings_with_fame_rows();
        if (emptied)
            empty_halls_of_fame(expected);
        QCOMPARE(settings_store().values().activity_fame, expected.activity_fame);
        QCOMPARE(settings_store().values().riri_dove_fame, expected.riri_dove_fame);
        QCOMPARE(settings_store().values().duru_vevodudi_fame, expected.duru_vevodudi_fame);
        // Place 9 held the CY row. Comparing it with a blank row does not lean on
        // empty_halls_of_fame, which would otherwise supply both sides of the comparison.
        if (emptied)
            QCOMPARE(settings_store().values().duru_vevodudi_fame[9], FameRow{});
    }

    // The real message boxes: No on the first keeps every row.
    void reset_message_boxes_no_keeps_rows()
    {
        FormFixture f;
        test::SeenMessage seen;
        // Registered before the trigger, which does not return until the box is closed.
        test::ModalAnswer::next([&seen](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            // A failed QVERIFY in here leaves only this function, not the test. seen then keeps
            // its count of 0, and the check after the trigger fails as well.
            QVERIFY(box);
            // Copied out before the click, because the box may be gone by the time the test
            // compares.
            seen = {1, box->windowTitle(), box->text(), box->icon()};
            QTest::mouseClick(box->button(QMessageBox::No), Qt::LeftButton);
        });
        f.item("mainmnu_options_hallof_reset")->trigger();
        QCOMPARE(seen.count, 1);
        QCOMPARE(seen.title, QStringLiteral("Reset Hall of Fame"));
        QCOMPARE(seen.text,
                 QStringLiteral("Reset Hall of Fame?\n\nEliminated ALL Hall of Fame records?"));
        QCOMPARE(seen.icon, QMessageBox::Critical);
        QCOMPARE(settings_store().values().activity_fame, settings_with_fame_rows().activity_fame);
    }

    // Yes on both real boxes empties the halls; Escape on the second would have kept them.
    void reset_message_boxes_yes_twice_empties()
    {
        FormFixture f;
        QString second_text;
        test::ModalAnswer::next([&second_text](QWidget* first) {
            auto* box = qobject_cast<QMessageBox*>(first);
            QVERIFY(box);
            // The answer for the second box is set up before the first is clicked, since closing
            // the first lets the reset go straight on to the second.
            test::ModalAnswer::next(
                [&second_text](QWidget* second) {
                    auto* box2 = qobject_cast<QMessageBox*>(second);
                    QVERIFY(box2);
                    second_text = box2->text();
                    QCOMPARE(box2->icon(), QMessageBox::Question);
                    QTest::mouseClick(box2->button(QMessageBox::Yes), Qt::LeftButton);
                },
                first);
            QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
        });
        f.item("mainmnu_options_hallof_reset")->trigger();
        QCOMPARE(second_text,
                 QStringLiteral("Do you really want to Eliminated ALL Hall of Fame records?"));
        // Looks at every row of the three halls, not only the places 0, 4 and 9 that were filled.
        for (int type = 0; type < 3; ++type)
            for (const FameRow& row : settings_store().values().fame_table(type))
                QCOMPARE(row, FameRow{});
    }

    void confirm_exit_answers_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("Yes") << true;
        QTest::newRow("No") << false;
    }
    void confirm_exit_answers()
    {
        QFETCH(bool, yes);
        test::SeenMessage seen;
        // confirm_exit runs its own modal box and returns only when it is closed, so the answer
        // has to be waiting. The button's choice is captured by value and follows the data row.
        test::ModalAnswer::next([&seen, yes](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box);
            seen = {1, box->windowTitle(), box->text(), box->icon()};
            QTest::mouseClick(box->button(yes ? QMessageBox::Yes : QMessageBox::No),
                              Qt::LeftButton);
        });
        QCOMPARE(confirm_exit(nullptr), yes);
        // The space at the end is part of the title.
        QCOMPARE(seen.title, QStringLiteral("Skyquill "));
        QCOMPARE(seen.text, QStringLiteral("Do you really want to exit?"));
        QCOMPARE(seen.icon, QMessageBox::Question);
    }

    // Pictures and modes -------------------------------------------------------------------------

    void picture_sets_switch_files()
    {
        FormFixture f;
        // The first set uses files 1 to 4 for places 1 to 4. The file name shows which picture was
        // asked for, the colour that this file was really loaded.
        for (int i = 1; i <= 4; ++i) {
            QCOMPARE(f.form.large_picture_file(i), QStringLiteral("mnugra%1.svg").arg(i));
            QCOMPARE(centre_colour(f.form.large_picture(i)), mnugra_colour(i));
        }
        QVERIFY(f.item("mainmnu_options_graphics_set(0)")->isChecked());
        QVERIFY(!f.item("mainmnu_options_graphics_set(1)")->isChecked());

        f.item("mainmnu_options_graphics_set(1)")->trigger();
        QCOMPARE(settings_store().values().graphics_set, Integer(1));
        QVERIFY(!f.item("mainmnu_options_graphics_set(0)")->isChecked());
        QVERIFY(f.item("mainmnu_options_graphics_set(1)")->isChecked());
        // The second set is four files further on: place 3 changes from mnugra3 to mnugra7.
        for (int i = 1; i <= 4; ++i) {
            QCOMPARE(f.form.large_picture_file(i), QStringLiteral("mnugra%1.svg").arg(i + 4));
            QCOMPARE(centre_colour(f.form.large_picture(i)), mnugra_colour(i + 4));
        }

        // Switching back must load the first set again, so a change that works in one direction
        // only is caught.
        f.item("mainmnu_options_graphics_set(0)")->trigger();
        QCOMPARE(settings_store().values().graphics_set, Integer(0));
        QCOMPARE(centre_colour(f.form.large_picture(3)), mnugra_colour(3));
    }

    void next_start_shows_the_chosen_set()
    {
        // The choice comes from the settings file alone, with no menu click: place 2 in set 1 is
        // file 2 + 4 = 6.
        Settings start = default_settings();
        start.graphics_set = 1;
        FormFixture f(start);
        QVERIFY(f.item("mainmnu_options_graphics_set(1)")->isChecked());
        QCOMPARE(centre_colour(f.form.large_picture(2)), mnugra_colour(6));
    }

    void missing_picture_leaves_its_place_empty()
    {
        FormFixture f;
        // File 7 belongs to place 3 of the second set. It is removed after loading, so the test
        // relies on pictures being read when the set is switched. Place 4 must still get file 8:
        // one missing file does not stop the others.
        QFile::remove(f.folder.file(QStringLiteral("mnugra7.svg")));
        f.item("mainmnu_options_graphics_set(1)")->trigger();
        QVERIFY(f.form.large_picture(3)->pixmap().isNull());
        QCOMPARE(centre_colour(f.form.large_picture(4)), mnugra_colour(8));
    }

    void adult_mode_hides_large_pictures()
    {
        FormFixture f;
        for (int i = 1; i <= 4; ++i)
            QVERIFY(f.form.large_picture(i)->isVisible());
        f.item("mainmnu_options_mode_adult")->trigger();
        QVERIFY(settings_store().values().adult_mode);
        QVERIFY(f.item("mainmnu_options_mode_adult")->isChecked());
        QVERIFY(!f.item("mainmnu_options_mode_child")->isChecked());
        for (int i = 1; i <= 4; ++i)
            QVERIFY(!f.form.large_picture(i)->isVisible());
        // Only the large pictures go away. All eight captions stay, and so do the icons 0 to 6;
        // index 7, the " Games " caption, is not asked for an icon.
        for (int i = 0; i < 8; ++i)
            QVERIFY(f.form.choice_label(i)->isVisible());
        for (int i = 0; i < 7; ++i)
            QVERIFY(f.form.choice_icon(i)->isVisible());

        // Choosing the ticked item again keeps it ticked.
        f.item("mainmnu_options_mode_adult")->trigger();
        QVERIFY(f.item("mainmnu_options_mode_adult")->isChecked());

        f.item("mainmnu_options_mode_child")->trigger();
        QVERIFY(!settings_store().values().adult_mode);
        QVERIFY(!f.item("mainmnu_options_mode_adult")->isChecked());
        QVERIFY(f.item("mainmnu_options_mode_child")->isChecked());
        for (int i = 1; i <= 4; ++i)
            QVERIFY(f.form.large_picture(i)->isVisible());
    }

    // A screen reader meets each choice once, as a button named by what it starts (the two
    // " MIX " captions told apart), and passes over the pictures that start the same; pressing
    // "Games" opens the games panel, whose games are buttons named the same way.
    void choices_read_by_a_screen_reader()
    {
        FormFixture f;
        const QStringList buttons =
            test::names_of_role(test::readable_tree(&f.form), QAccessible::Button);
        // The names come in order of caption index, 0 to 7, which differs from the Tab order
        // checked in choices_by_keyboard.
        QCOMPARE(buttons,
                 (QStringList{QStringLiteral("Multiplication / Division"),
                              QStringLiteral("Multiplication"), QStringLiteral("Addition"),
                              QStringLiteral("Division"), QStringLiteral("Subtraction"),
                              QStringLiteral("Addition / Subtraction"), QStringLiteral("Mix-Up"),
                              QStringLiteral("Games")}));
        // The pictures and icons start the same activities as the captions, so reading them out
        // would offer each choice more than once.
        for (int i = first_large_picture; i <= last_large_picture; ++i)
            QVERIFY(!test::is_read(f.form.large_picture(i)));
        for (int i = 0; i < 7; ++i)
            QVERIFY(!test::is_read(f.form.choice_icon(i)));

        // Presses through the accessibility interface, not by mouse or key, and then waits for the
        // panel, which need not be up as soon as the press returns.
        QVERIFY(test::press(f.form.choice_label(games_label_index)));
        QTRY_VERIFY(f.form.games_panel()->isVisible());
        const QStringList games =
            test::names_of_role(test::readable_tree(f.form.games_panel()), QAccessible::Button);
        QCOMPARE(
            games,
            (QStringList{QStringLiteral("Riri Dove game"), QStringLiteral("Duru Vevodudi game")}));
    }

    void adult_mode_from_the_settings_file()
    {
        // The fixture calls show_mode_pictures after loading, so that call has to follow the mode
        // from the file and not show the pictures regardless.
        Settings start = default_settings();
        start.adult_mode = true;
        FormFixture f(start);
        QVERIFY(f.item("mainmnu_options_mode_adult")->isChecked());
        QVERIFY(!f.item("mainmnu_options_mode_child")->isChecked());
        QVERIFY(!f.form.large_picture(1)->isVisible());
    }

    void sound_items_toggle_and_tick()
    {
        // Both values are set outright, one on and one off, so that the first ticks can be told
        // apart whatever the defaults are.
        Settings start = default_settings();
        start.sound_on = true;
        start.voices_on = false;
        FormFixture f(start);
        QVERIFY(f.item("mainmnu_options_sound")->isChecked());
        QVERIFY(!f.item("mainmnu_options_sound_board")->isChecked());
        f.item("mainmnu_options_sound")->trigger();
        QVERIFY(!settings_store().values().sound_on);
        QVERIFY(!f.item("mainmnu_options_sound")->isChecked());
        f.item("mainmnu_options_sound")->trigger();
        QVERIFY(settings_store().values().sound_on);
        QVERIFY(f.item("mainmnu_options_sound")->isChecked());
        // Sound Board works voices_on, while the Sound item works sound_on. It can be triggered
        // although it is hidden.
        f.item("mainmnu_options_sound_board")->trigger();
        QVERIFY(settings_store().values().voices_on);
        QVERIFY(f.item("mainmnu_options_sound_board")->isChecked());
    }

    // Hover and the games panel -------------------------------------------------------------

    void hover_highlights_one_label()
    {
        FormFixture f;
        // Pictures, icons and captions share their index, so large picture 4 lights caption 4. The
        // loop looks at all eight captions to show that it is the only one lit.
        move_over(f.form.large_picture(4));
        QVERIFY(f.form.label_highlighted());
        for (int i = 0; i < 8; ++i)
            QCOMPARE(text_colour(f.form.choice_label(i)), i == 4 ? bright_white : light_blue);
        // Going straight from one control to another must put out the old caption without crossing
        // the background.
        move_over(f.form.choice_icon(6));
        QCOMPARE(text_colour(f.form.choice_label(6)), bright_white);
        QCOMPARE(text_colour(f.form.choice_label(4)), light_blue);
        // The central widget is the background between the choices; moving over it puts out
        // whatever is lit.
        move_over(f.form.centralWidget());
        QVERIFY(!f.form.label_highlighted());
        for (int i = 0; i < 8; ++i)
            QCOMPARE(text_colour(f.form.choice_label(i)), light_blue);
    }

    // A lit caption's white letters read on the window's grey and on the green of Games, as
    // the screen shows them (white alone read at 1.8:1 and 1.4:1); unlit, they are plain.
    void lit_captions_read()
    {
        FormFixture f;
        // The cast gives the list a single element type, which the range loop over braces needs.
        for (const int index : {4, 6, int(games_label_index)}) {
            ClickableLabel* caption = f.form.choice_label(index);
            move_over(caption);
            QVERIFY(caption->text_edge().isValid());
            // Grabs the whole window, not just the caption, so that the background behind the
            // letters is in the picture as well.
            const QImage photo = f.form.grab().toImage();
            // The grabbed image is in device pixels and the widget's geometry is not. At a ratio
            // of 2, a caption at (100, 50) sized 80 by 20 is found at (200, 100) sized 160 by 40.
            const QRect place(caption->mapTo(&f.form, QPoint(0, 0)) * photo.devicePixelRatio(),
                              caption->size() * photo.devicePixelRatio());
            const test::PaintedText read = test::painted_text(photo, place);
            QVERIFY2(read.contrast >= 3,
                     qPrintable(QStringLiteral("%1: %2").arg(caption->text()).arg(read.contrast)));
        }
        // The edge around the letters belongs to the lit state only, so it has to be gone from
        // every caption once the pointer is on the background.
        move_over(f.form.centralWidget());
        for (int i = 0; i < 8; ++i)
            QVERIFY(!f.form.choice_label(i)->text_edge().isValid());
    }

    void games_panel_opens_blinks_and_closes_over_background()
    {
        FormFixture f;
        GamesPanel* panel = f.form.games_panel();
        QVERIFY(!panel->isVisible());
        move_over(f.form.choice_label(7));
        QTest::mouseClick(f.form.choice_label(7), Qt::LeftButton);
        QVERIFY(panel->isVisible());
        QVERIFY(panel->is_blinking());
        // The panel hangs directly below " Games ".
        QCOMPARE(panel->y(), f.form.choice_label(7)->geometry().bottom() + 1);
        // Moving into the panel keeps it open.
        move_over(panel);
        QVERIFY(panel->isVisible());
        // Crossing the background closes it and stops the blinking.
        move_over(f.form.centralWidget());
        QVERIFY(!panel->isVisible());
        QVERIFY(!panel->is_blinking());
    }

    // The choices from the keyboard: Tab in reading order (" Games " at the top, the rows below
    // left to right), the arrows by place, the lit caption where the keyboard is, Enter to
    // start; " Games " opens the panel with the keyboard in it, Escape closes it again.
    void choices_by_keyboard()
    {
        FormFixture f;
        QList<int> launched;
        f.form.set_activity_launcher([&launched](int index) { launched.append(index); });
        // Without the keyboard, QApplication::focusWidget() could be null and the key presses
        // below would reach nothing, so the test stops here if the window cannot get it.
        QVERIFY(test::take_keyboard(&f.form));
        // The window's own first focus lights nothing: a mouse user sees it as always.
        QVERIFY(!f.form.label_highlighted());

        // The reason matters: focus that arrives by Tab lights the caption, unlike the first focus
        // the window gave itself.
        f.form.choice_label(games_label_index)->setFocus(Qt::TabFocusReason);
        QCOMPARE(text_colour(f.form.choice_label(games_label_index)), bright_white);
        // MIX (5) stands above the ADD row, MIX (0) above the MULTIPLY row.
        const QList<int> reading{5, 2, 4, 6, 0, 1, 3};
        // Seven Tabs from " Games " visit the seven other captions and end on 3, which is then the
        // lit one.
        const QList<QWidget*> visited = test::press_tab(static_cast<int>(reading.size()));
        for (qsizetype n = 0; n < reading.size(); ++n)
            QCOMPARE(visited[n], f.form.choice_label(reading[n]));
        QCOMPARE(text_colour(f.form.choice_label(3)), bright_white);
        QCOMPARE(text_colour(f.form.choice_label(games_label_index)), light_blue);

        // Right from 2 leads to 4, not to 3: the arrows go to the neighbour on screen, not to the
        // next index.
        f.form.choice_label(2)->setFocus(Qt::TabFocusReason);
        test::press_key(Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), f.form.choice_label(4));
        QCOMPARE(text_colour(f.form.choice_label(4)), bright_white);
        QCOMPARE(text_colour(f.form.choice_label(2)), light_blue);
        test::press_key(Qt::Key_Return);
        QCOMPARE(launched, QList<int>{4});

        GamesPanel* panel = f.form.games_panel();
        f.form.choice_label(games_label_index)->setFocus(Qt::TabFocusReason);
        // Space opens the panel here and Return does so further down, so both keys are covered.
        test::press_key(Qt::Key_Space);
        QVERIFY(panel->isVisible());
        QCOMPARE(QApplication::focusWidget(), panel->game_caption(0));
        QCOMPARE(text_colour(panel->game_caption(0)), bright_white);
        test::press_key(Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), panel->game_caption(1));
        QCOMPARE(text_colour(panel->game_caption(1)), bright_white);
        // An unlit game caption is green, unlike the blue of the captions in the window itself.
        QCOMPARE(text_colour(panel->game_caption(0)), QColor(0x00, 0x80, 0x00));
        test::press_key(Qt::Key_Escape);
        QVERIFY(!panel->isVisible());
        // Escape gives the keyboard back to the caption that opened the panel, so the user does
        // not lose their place.
        QCOMPARE(QApplication::focusWidget(), f.form.choice_label(games_label_index));

        // Open again, on to the second game and into it; Tab goes from the panel to the rows.
        test::press_key(Qt::Key_Return);
        QCOMPARE(test::press_tab(2),
                 (QList<QWidget*>{panel->game_caption(1), f.form.choice_label(5)}));
        // Tab had moved on to caption 5, so this goes back into the panel, which has to be still
        // open. If the keyboard stayed on 5, the next key would start 5 instead of 8.
        panel->game_caption(1)->setFocus(Qt::TabFocusReason);
        // Key_Enter is the key on the number pad, Key_Return the main one; both must start a
        // choice. Opening the panel twice adds nothing to the launches, so only 4 and 8 are
        // listed.
        test::press_key(Qt::Key_Enter);
        QCOMPARE(launched, (QList<int>{4, 8}));
    }

    void game_pictures_highlight_one_at_a_time()
    {
        // The panel behaves differently from the captions in the window: a lit game has to be left
        // by way of the panel before another can light, whereas in hover_highlights_one_label the
        // light jumps straight across.
        FormFixture f;
        GamesPanel* panel = f.form.games_panel();
        QTest::mouseClick(f.form.choice_label(7), Qt::LeftButton);
        // A copy of a pixmap keeps its cacheKey, so the later comparison shows that this same
        // picture was put back after the highlight.
        const QPixmap normal_duru = panel->game_image(1)->pixmap();

        move_over(panel->game_image(1));
        QCOMPARE(text_colour(panel->game_caption(1)), bright_white);
        // frameStyle() joins shape and shadow in one int, so the expected value has to join them
        // too.
        QCOMPARE(panel->game_border(1)->frameStyle(), int(QFrame::Box | QFrame::Plain));
        // Straight onto the other picture: the first stays lit, the second stays dark.
        move_over(panel->game_caption(0));
        QCOMPARE(text_colour(panel->game_caption(0)), QColor(0x00, 0x80, 0x00));
        QCOMPARE(text_colour(panel->game_caption(1)), bright_white);
        // Over the panel itself both return to normal.
        move_over(panel);
        QCOMPARE(text_colour(panel->game_caption(1)), QColor(0x00, 0x80, 0x00));
        QCOMPARE(panel->game_border(1)->frameStyle(), int(QFrame::NoFrame));
        QCOMPARE(panel->game_image(1)->pixmap().cacheKey(), normal_duru.cacheKey());
        // Now the other one can light up.
        move_over(panel->game_caption(0));
        QCOMPARE(text_colour(panel->game_caption(0)), bright_white);
    }

    // Start-up and shut-down ---------------------------------------------------------------------

    void splash_stays_for_its_wait_and_closes()
    {
        // The splash must go on reading the clock while 0.5 and 1.0 have passed since the first
        // reading, and close at 1.4. All four readings being taken confirms both.
        test::ScriptedDayClock clock({10.0, 10.5, 11.0, 11.4});
        TitlePic splash;
        QCOMPARE(splash.size(), QSize(768, 449));
        // Returns only once the wait is over, so the splash must be hidden by the next line.
        splash.show_for_a_moment(clock);
        QVERIFY(!splash.isVisible());
        QCOMPARE(clock.readings_taken(), std::size_t(4));
    }

    void missing_settings_file_is_reported_once()
    {
        // No settings file is written here. FormFixture always writes one, so this test builds its
        // window directly.
        test::TempProgramFolder folder;
        test::SeenMessage seen;
        // Has to be in place before load, which reports the failure in a modal box and waits for
        // it to be closed.
        test::answer_message_box(seen);
        MainWindow form;
        form.load(folder.path());
        QCOMPARE(seen.count, 1);
        QCOMPARE(seen.title, QStringLiteral("Skyquill "));
        QCOMPARE(seen.text, QStringLiteral("Settings File Read Error  53"));
        QCOMPARE(seen.icon, QMessageBox::Critical);
        // The store may hold values from earlier tests, so this shows that a failed read leaves
        // the defaults in it and not the old values.
        QCOMPARE(settings_store().values(), default_settings());
    }

    void first_activation_shows_splash_and_sign_in_once()
    {
        test::TempProgramFolder folder;
        // Voices and sound are on so that the start-up files are played, and adult mode is off so
        // that the large pictures must be showing at the end.
        Settings start = default_settings();
        start.voices_on = true;
        start.sound_on = true;
        start.adult_mode = false;
        folder.write(QString::fromLatin1(settings_file_name), format_settings(start));
        MainWindow form;
        form.load(folder.path());
        test::RecordingMediaDevice wave_player;
        test::RecordingMediaDevice music_player;
        // Recording players take the place of the real ones, so the test can read back which files
        // were played and in what order.
        set_main_players(&wave_player, &music_player);
        QVERIFY(form.startup_pending());

        int sign_ins = 0;
        test::ModalAnswer::next(
            [&sign_ins](QWidget* modal) {
                QCOMPARE(modal->objectName(), QStringLiteral("sign_in"));
                ++sign_ins;
                auto* name = modal->findChild<QLineEdit*>(QStringLiteral("name_box"));
                QVERIFY(name);
                // The spaces around the name are typed on purpose: student_name() must come out as
                // "Kim", without them.
                QTest::keyClicks(name, QStringLiteral("  Kim "));
                QTest::keyClick(name, Qt::Key_Return);
            },
            nullptr, 15000);
        form.resize(1024, 768);
        form.show();
        // Start-up runs from events after show(), so this keeps the event loop turning until the
        // captions appear, for at most 15 seconds. The sign-in is answered during this wait.
        QTRY_VERIFY_WITH_TIMEOUT(form.choice_label(0)->isVisible(), 15000);
        QCOMPARE(sign_ins, 1);
        QVERIFY(!form.startup_pending());
        QCOMPARE(form.student_name(), QStringLiteral("Kim"));
        QCOMPARE(form.screen_type(), 31);
        for (int i = 1; i <= 4; ++i)
            QVERIFY(form.large_picture(i)->isVisible());
        QCOMPARE(wave_player.played_files,
                 (QStringList{folder.file(QStringLiteral("signin.wav")),
                              folder.file(QStringLiteral("introwav.wav"))}));

        // Coming back to the main window neither shows the splash nor asks again.
        QDialog other(&form);
        // Opening and closing another dialog takes the activation away from the main window, so
        // that it is activated a second time.
        other.show();
        other.close();
        form.activateWindow();
        QTest::qWait(test::scaled_ms(50)); // not a condition: time for a sign-in that must not come
        QCOMPARE(sign_ins, 1);
        // The players are locals of this test, so the shared pointers to them are cleared before
        // they go out of scope.
        set_main_players(nullptr, nullptr);
    }

    void closing_saves_settings_data()
    {
        QTest::addColumn<bool>("by_menu");
        QTest::newRow("menu Exit") << true;
        QTest::newRow("close box") << false;
    }
    // Both ways of closing must save the same thing. No answer is registered for a message box, so
    // the Exit item is expected to close the window without asking.
    void closing_saves_settings()
    {
        QFETCH(bool, by_menu);
        FormFixture f;
        f.item("mainmnu_options_sound")->trigger();
        f.item("mainmnu_options_graphics_set(1)")->trigger();
        // Built from the settings the fixture loaded, with the two changes made above. The sound
        // value is flipped, not set, so it matches the toggle whatever the default is.
        Settings expected = settings_with_fame_rows();
        expected.sound_on = !expected.sound_on;
        expected.graphics_set = 1;
        if (by_menu)
            f.item("mainmnu_exit")->trigger();
        else
            QVERIFY(f.form.close());
        QVERIFY(!f.form.isVisible());
        // An override cursor holds for the whole application, so one set while closing must have
        // been taken off again.
        QVERIFY(!QGuiApplication::overrideCursor());
        // Starts from the defaults, not from the expected values, so that a value missing from the
        // file cannot go unnoticed. A result of 0 means the file was read.
        Settings written = default_settings();
        QCOMPARE(
            read_settings_file(f.folder.file(QString::fromLatin1(settings_file_name)), written), 0);
        QCOMPARE(written, expected);
        // The text of the file is compared as well as the values read from it, which ties the
        // saved file to the exact output of format_settings.
        QCOMPARE(f.folder.read(QString::fromLatin1(settings_file_name)), format_settings(expected));
    }

    void write_failure_is_reported_and_the_window_still_closes()
    {
        FormFixture f;
        // A folder where the settings file should be cannot be replaced by a file.
        QFile::remove(f.folder.file(QString::fromLatin1(settings_file_name)));
        QVERIFY(QDir(f.folder.path()).mkdir(QString::fromLatin1(settings_file_name)));
        test::SeenMessage seen;
        test::answer_message_box(seen, &f.form);
        // close() gives false when a window refuses to close, so true shows that a failed save
        // does not hold the user in the program.
        QVERIFY(f.form.close());
        QCOMPARE(seen.count, 1);
        // Only the start is compared; the error number that follows is left open.
        QVERIFY(seen.text.startsWith(QStringLiteral("Settings File Write Error  ")));
        QCOMPARE(seen.icon, QMessageBox::Critical);
    }
};

// Supplies main() with the application object and runs every test slot. The moc file is included
// at the end because the Q_OBJECT class is defined in this source file and must be known before
// its generated code.
QTEST_MAIN(TestMainWindow)
#include "test_main_window.moc"
