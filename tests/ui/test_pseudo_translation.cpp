// The program under a translation: a pseudo-translation of the build's template (every text
// in brackets) is made into a .qm file with lrelease and installed, and windows of every
// family must then show nothing but translated texts on their controls; what goes into the
// data log, the settings file and the halls of fame stays English. A text that was left out
// of translation shows up here as one without brackets.

#include "activity/activity_form.h"
#include "activity/focus_form.h"
#include "activity/hint_form.h"
#include "core/activity_catalogue.h"
#include "core/settings_file.h"
#include "core/user_level.h"
#include "games/duru_vevodudi_game.h"
#include "games/game_menu_form.h"
#include "games/riri_dove_game.h"
#include "print/math_table_form.h"
#include "print/worksheet_dialog.h"
#include "print/worksheet_sheet.h"
#include "records/data_log.h"
#include "records/data_log_form.h"
#include "records/progress_window.h"
#include "records/hall_of_fame.h"
#include "records/hall_of_fame_rows.h"
#include "records/name_entry.h"
#include "records/report_card_printout.h"
#include "records/report_card.h"
#include "core/run_result.h"
#include "sound/long_message.h"
#include "sound/message_form.h"
#include "support/accessible_tree.h"
#include "support/program_windows.h"
#include "support/recording_printer.h"
#include "support/settings_change.h"
#include "support/temp_program_folder.h"
#include "support/translation_template.h"
#include "ui/allowed_options_dialog.h"
#include "ui/help_about.h"
#include "ui/main_menu.h"
#include "ui/main_window.h"
#include "ui/password_form.h"
#include "ui/program_translations.h"
#include "ui/setup_form.h"
#include "ui/sign_in.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <memory>

using namespace sq;
using sq::test::change_settings;

namespace {

// A fixed day, so that the headings' expected texts can be written out in full: both print it
// month first, as 12-14-2026.
const QDate card_day(2026, 12, 14);

using test::finish_a_run;
using test::finished_addition_run;

} // namespace

// One translator is installed before the first test and stays installed through all of them, so a
// window, heading or log line made in a test is made under the pseudo-translation. Brackets then
// tell the two kinds of text apart: the tests on windows ask for them, the test on stored lines
// forbids them. Members go in reverse order at the end, so the translator is gone before the
// folder that was given for making its file.
class TestPseudoTranslation : public QObject {
    Q_OBJECT
private:
    // QTemporaryDir deletes its folder when destroyed, so it is a member and not a local of
    // initTestCase: the last test still copies the .qm file long after it was made.
    QTemporaryDir work_;
    // Used twice: loaded into translator_ here, and copied under other file names for the language
    // search of the last test.
    QString qm_path_;
    // Qt keeps just a pointer to an installed translator, so this object has to live as long as
    // the tests need brackets. It has no parent, which keeps it out of the count of the
    // application's translators in the last test.
    std::unique_ptr<QTranslator> translator_;
    std::unique_ptr<test::TempProgramFolder> folder_;

private slots:
    // Qt Test runs this once, before init and the tests. If a check in it fails, no test runs, so
    // the tests can take the translator and the folder for granted.
    void initTestCase()
    {
        QString why;
        // An empty path is the sign of failure, and the reason is then in why, which the next
        // check prints.
        qm_path_ = test::make_pseudo_translation(QStringLiteral(SKYQUILL_TRANSLATION_TEMPLATE),
                                                 QStringLiteral(SKYQUILL_LRELEASE), work_.path(),
                                                 QStringLiteral("de"), &why);
        QVERIFY2(!qm_path_.isEmpty(), qPrintable(why));

        translator_ = std::make_unique<QTranslator>();
        QVERIFY(translator_->load(qm_path_));
        // This comes before any window is made, because a text is looked up at the moment the code
        // asks for it.
        QVERIFY(QCoreApplication::installTranslator(translator_.get()));
        folder_ = std::make_unique<test::TempProgramFolder>();
        folder_->make_current();
    }

    // Qt Test calls init before each data row too, not just before each test, so the windows in
    // the table below each start after a fresh finish_a_run.
    void init() { finish_a_run(); }

    void pseudo_translation_keeps_the_shape_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("expected");
        QTest::newRow("word") << QStringLiteral("Slow") << QStringLiteral("[Slow]");
        // Blanks at the ends stay outside the brackets, which is why expected texts further down
        // look like " [Games] ".
        QTest::newRow("blanks around") << QStringLiteral(" MIX ") << QStringLiteral(" [MIX] ");
        // A leading dash with its blank counts as part of the edge, not of the words.
        QTest::newRow("title") << QStringLiteral("- Addition") << QStringLiteral("- [Addition]");
        QTest::newRow("piece") << QStringLiteral(" - Report Card ")
                               << QStringLiteral(" - [Report Card] ");
        // With nothing but blanks and a dash there are no words to enclose, so the text comes back
        // unchanged.
        QTest::newRow("no words") << QStringLiteral(" - ") << QStringLiteral(" - ");
    }

    // Tests the helper alone, without a window. When this fails, failures in the window tests may
    // come from the marking and not from the program.
    void pseudo_translation_keeps_the_shape()
    {
        QFETCH(QString, source);
        QFETCH(QString, expected);
        QCOMPARE(test::pseudo_translated(source), expected);
    }

    // The menu is built on a bare menu bar, without the main window. An empty list of texts would
    // satisfy the first check, so the second asks for the five top captions by name. The access
    // key's ampersand is inside the brackets.
    void the_main_menu_is_translated()
    {
        QMenuBar bar;
        MainMenu menu(&bar);
        const QStringList texts = test::menu_texts(bar.actions());
        const QStringList left = test::untranslated(texts, {});
        QVERIFY2(left.isEmpty(), qPrintable(left.join(QStringLiteral(" | "))));
        for (const char* caption : {"[&Activity]", "[&Options]", "[&Print]", "[&Help]", "[&Exit]"})
            QVERIFY2(texts.contains(QString::fromLatin1(caption)), caption);
    }

    void windows_show_translated_texts_data()
    {
        // The window column is the name given to ProgramWindows::open, while the row's own name is
        // only for the test log: "password options" opens "environment". Expected texts must match
        // exactly, blanks included; allowed texts are excused from having brackets.
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QStringList>("allowed");
        QTest::newRow("main window")
            << QStringLiteral("main window")
            << QStringList{QStringLiteral(" [ADD] "), QStringLiteral(" [Games] "),
                           QStringLiteral(" [SELECT A MATH GAME] ")}
            << QStringList{QStringLiteral("Skyquill ")};
        QTest::newRow("sign-in") << QStringLiteral("sign in")
                                 << QStringList{QStringLiteral("[Skyquill  -  Sign-In]"),
                                                QStringLiteral("[Name Please!]")}
                                 << QStringList{};
        QTest::newRow("setup") << QStringLiteral("setup")
                               << QStringList{QStringLiteral("[Skyquill Setup]"),
                                              QStringLiteral("[User Level]"),
                                              QStringLiteral("[Level 1]"),
                                              QStringLiteral("[Positive Numbers]")}
                               << QStringList{};
        QTest::newRow("password options")
            << QStringLiteral("environment")
            << QStringList{QStringLiteral("[Password / Allow Options]"),
                           QStringLiteral("[Data Log]")}
            << QStringList{};
        QTest::newRow("password") << QStringLiteral("password")
                                  << QStringList{QStringLiteral("[Password Protection]"),
                                                 QStringLiteral("[&Cancel]")}
                                  << QStringList{};
        QTest::newRow("about")
            << QStringLiteral("about")
            << QStringList{QStringLiteral("[About Skyquill ]")}
            // The program's name; its version with the copyright notice and the maker, and
            // the name of the system, are added when the box is made.
            << QStringList{QStringLiteral("Skyquill ")};
        QTest::newRow("hint") << QStringLiteral("hint")
                              << QStringList{QStringLiteral("[Skyquill  -  Help]")}
                              << QStringList{};
        // The program's name stands outside the brackets because the title is joined from pieces.
        // The allowed list is empty, so a text with brackets around only a part of it has to pass
        // as translated.
        QTest::newRow("activity") << QStringLiteral("activity")
                                  << QStringList{QStringLiteral("Skyquill - [Addition]"),
                                                 QStringLiteral("[&Check]"),
                                                 QStringLiteral("[Level 1]")}
                                  << QStringList{};
        QTest::newRow("focus") << QStringLiteral("focus")
                               << QStringList{QStringLiteral(
                                                  "[Set / Remove Focus On A Specific Number]"),
                                              QStringLiteral("[Focus on 3]")}
                               << QStringList{};
        QTest::newRow("game set-up")
            << QStringLiteral("game menu")
            << QStringList{QStringLiteral("[Select Game Operation]"), QStringLiteral(" [Mix All] "),
                           QStringLiteral("[&Start]")}
            << QStringList{};
        QTest::newRow("Riri Dove")
            << QStringLiteral("riri dove")
            << QStringList{QStringLiteral("[Skyquill - Riri Dove]"),
                           QStringLiteral(" [Drag Blinking Character To Matching Number] ")}
            << QStringList{};
        // The two blanks after the closing bracket belong to the title; with one blank the exact
        // comparison would fail.
        QTest::newRow("Duru Vevodudi")
            << QStringLiteral("duru vevodudi")
            << QStringList{QStringLiteral("[Skyquill - Word Scramble]  "),
                           QStringLiteral(" [Speed] ")}
            << QStringList{};
        QTest::newRow("worksheet")
            << QStringLiteral("worksheet")
            << QStringList{QStringLiteral("[Print Diza Ruz Ureze]"), QStringLiteral("[Mix-Up]"),
                           QStringLiteral("[&Print]")}
            << QStringList{};
        QTest::newRow("table") << QStringLiteral(
            "table") << QStringList{QStringLiteral(" [Addition] "), QStringLiteral("[Exit]")}
                               << QStringList{};
        // The title is pieces in a row: "Skyquill - [Addition]" followed by " - [Report Card] ",
        // the same shape as the "piece" row of the helper's test above.
        QTest::newRow("report card")
            << QStringLiteral("report card")
            << QStringList{QStringLiteral("Skyquill - [Addition] - [Report Card] "),
                           QStringLiteral("[&Print]")}
            << QStringList{};
        QTest::newRow("data log") << QStringLiteral("data log")
                                  << QStringList{QStringLiteral("[Data Log]"),
                                                 QStringLiteral("[&Refresh Log]"),
                                                 QStringLiteral("[Text Editor]")}
                                  << QStringList{};
        // The last expected text appears only while no run is logged, so this row depends on the
        // window finding an empty log.
        QTest::newRow("progress") << QStringLiteral("progress")
                                  << QStringList{QStringLiteral("[Progress]"),
                                                 QStringLiteral("[Practise &Worksheet]"),
                                                 QStringLiteral("[No runs are logged yet.]")}
                                  << QStringList{};
        QTest::newRow("name entry")
            << QStringLiteral("name entry")
            << QStringList{QStringLiteral("[You Did It!]"), QStringLiteral("[Congratulations!]")}
            << QStringList{};
        QTest::newRow("wave file help")
            << QStringLiteral("wave file help") << QStringList{QStringLiteral("[&OK]")}
            << QStringList{QStringLiteral("Skyquill ")};
        QTest::newRow("hall of fame")
            << QStringLiteral("hall of fame")
            << QStringList{QStringLiteral("[Hall Of Fame]"), QStringLiteral("[Click A Flag]")}
            << QStringList{};
    }

    void windows_show_translated_texts()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, expected);
        QFETCH(QStringList, allowed);
        // Declared before the window it opens, so that the window is destroyed first.
        test::ProgramWindows windows(*folder_);
        std::unique_ptr<QWidget> shown = windows.open(window);
        QVERIFY2(shown, qPrintable(window));
        // The cast below has no check of its own: this name must open a MessageForm. The closing
        // bracket right after "Voices" shows that the heading is translated as a text by itself,
        // apart from what follows it.
        if (window == QLatin1String("wave file help")) {
            shown->show();
            QVERIFY(QTest::qWaitForWindowExposed(shown.get()));
            QVERIFY(
                static_cast<MessageForm*>(shown.get())
                    ->message_label()
                    ->text()
                    .startsWith(QStringLiteral("[WAVE FILE USAGE - Correct / Incorrect Voices]")));
        }
        // The about box tells the maker and the year after the notice.
        if (window == QLatin1String("about"))
            allowed << about_product_text(about_texts(QDate::currentDate()))
                           .replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
                    << about_texts(QDate::currentDate()).system;

        const QStringList texts = test::shown_texts(*shown);
        // Two checks from opposite sides: this one finds a text that was left out of translation,
        // the loop after it finds an expected text that is not shown at all. Without the loop a
        // window with no texts would pass.
        const QStringList left = test::untranslated(texts, allowed);
        QVERIFY2(left.isEmpty(), qPrintable(left.join(QStringLiteral(" | "))));
        for (const QString& text : expected)
            QVERIFY2(
                texts.contains(text),
                qPrintable(text + QStringLiteral(" not in: ") + texts.join(QStringLiteral(" | "))));
    }

    // Covers words that are put together in code or painted, rather than set on a control.
    void painted_and_printed_words_are_translated()
    {
        const RunResult run = finished_addition_run();
        // The brackets are nested because two texts are translated: the activity's title gives the
        // inner pair, and the heading into which it and the date are placed gives the outer one.
        QCOMPARE(printout_heading(run, card_day),
                 QStringLiteral("[SKYQUILL - [ADDITION] - REPORT CARD - 12-14-2026]"));
        QCOMPARE(worksheet_heading(run.activity_title, 3, card_day),
                 QStringLiteral("[SKYQUILL - [ADDITION] - LEVEL 3 - 12-14-2026]"));
        QCOMPARE(hall_of_fame_title(1), QStringLiteral("[Riri Dove Hall Of Fame]"));
        // The card is given a pointer to this printer, so the printer is declared first and
        // outlives it.
        test::RecordingPrinter printer;
        ReportCard card(finished_addition_run(), nullptr, &printer);
        card.show();
        QVERIFY(QTest::qWaitForWindowExposed(&card));
        // The card's painted words as a screen reader reads them.
        const QString reading =
            test::names_of_role(test::readable_children(&card), QAccessible::StaticText)
                .join(QLatin1Char('\n'));
        // These are looked for as parts of the joined reading, so more text may stand around them.
        // The 67 follows from the answers in finished_addition_run and changes if that run does.
        for (const char* words : {"[Report Card]", "[Questions Answered Correctly]",
                                  "[Questions Answered Incorrectly]", "[Score =  67 %]"})
            QVERIFY2(reading.contains(QString::fromLatin1(words)), words);
        QCOMPARE(settings_read_error_text(53), QStringLiteral("[Settings File Read Error  53]"));
    }

    // The data log is a stored file: its lines keep the English activity, whatever the user
    // sees, for an activity and for a game on all four operations.
    void stored_files_stay_english_data()
    {
        // The first column tells whether the finished run is turned into a game run; the second is
        // the English text the log line must contain.
        QTest::addColumn<bool>("game");
        QTest::addColumn<QString>("activity_column");
        QTest::newRow("activity") << false << QStringLiteral("Addition");
        QTest::newRow("game") << true << QStringLiteral("Mix All-Game");
    }

    void stored_files_stay_english()
    {
        QFETCH(bool, game);
        QFETCH(QString, activity_column);
        RunResult run = finished_addition_run();
        // The title and caption are taken from the menu and not written here, since the menu is
        // where a translated text could slip into the log. Its label must read " [Mix All] " at
        // the same moment, which proves that the translation is at work while the logged line
        // still says "Mix All-Game".
        if (game) {
            GameMenuForm menu(riri_dove_index);
            menu.choose_game_operation(6);
            QCOMPARE(menu.operation_label()->text(), QStringLiteral(" [Mix All] "));
            run.activity_title = menu.choice().activity_title;
            run.game_caption = menu.choice().game_caption;
            run.is_game_run = true;
        }
        const QString line = data_log_entry(run, card_day);
        QVERIFY2(line.contains(activity_column), qPrintable(line));
        // The translator is still installed, so a bracket here would mean that a translated text
        // was stored.
        QVERIFY2(!line.contains(QLatin1Char('[')), qPrintable(line));
        QCOMPARE(fame_level_tag(3, 20), QStringLiteral("L3 Q20"));

        const QString settings_path = folder_->file(QString::fromLatin1(settings_file_name));
        // Zero is the result of a write without error.
        QCOMPARE(write_settings_file(settings_path, settings_store().values()), 0);
        // This also binds the file's format: it can have no opening bracket of its own, for
        // instance around a section name.
        QVERIFY(!folder_->read(QString::fromLatin1(settings_file_name)).contains('['));
    }

    // The start looks for the user's language in the program folder; English needs no file.
    void start_up_loads_the_users_language_data()
    {
        QTest::addColumn<QString>("locale");
        // The name under which the .qm file is put into the folder; empty means that no file is
        // put there.
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("loaded");
        QTest::newRow("German, exact")
            << QStringLiteral("de_DE") << QStringLiteral("skyquill_de_DE.qm") << true;
        // No file for de_AT exists in this row, so the search has to fall back from language and
        // country to the language alone.
        QTest::newRow("German, language only")
            << QStringLiteral("de_AT") << QStringLiteral("skyquill_de.qm") << true;
        QTest::newRow("German, no file") << QStringLiteral("de_DE") << QString() << false;
        QTest::newRow("another language's file")
            << QStringLiteral("fr_FR") << QStringLiteral("skyquill_de.qm") << false;
        // The file is there and fits the locale, yet must not be loaded. Without it the row would
        // pass merely because nothing was found.
        QTest::newRow("English needs none")
            << QStringLiteral("en_GB") << QStringLiteral("skyquill_en_GB.qm") << false;
    }

    // Each row has its own folder holding at most one file, and the content is the same .qm every
    // time, so only the file's name and the locale decide the result.
    void start_up_loads_the_users_language()
    {
        QFETCH(QString, locale);
        QFETCH(QString, file);
        QFETCH(bool, loaded);
        test::TempProgramFolder folder;
        // QFile::copy does not make missing folders, so this has to come first.
        QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("translations")));
        if (!file.isEmpty())
            QVERIFY(QFile::copy(qm_path_, folder.path() + QStringLiteral("/translations/") + file));
        // The translators that install_translations makes are found as children of the
        // application. With the count from before, the new ones are those from that position on:
        // with 0 before and 1 file loaded, the list has 1 entry and mid(0) is the new one.
        const int translators_before =
            QCoreApplication::instance()->findChildren<QTranslator*>().size();
        const QStringList files =
            install_translations(*QCoreApplication::instance(), folder.path(), QLocale(locale));
        const QList<QTranslator*> made = QCoreApplication::instance()->findChildren<QTranslator*>();
        // One translator for each file name returned, so the list tells exactly what was loaded.
        QCOMPARE(made.size() - translators_before, files.size());
        // Deleting a QTranslator also takes it out of the application. It is done before the files
        // are checked, so that neither the early return nor a failed check there leaves one
        // installed for the next row.
        qDeleteAll(made.mid(translators_before));
        if (!loaded) {
            // Not even a translation of Qt's own texts may be loaded when the program has none for
            // the language.
            QCOMPARE(files, QStringList());
            return;
        }
        QVERIFY(!files.isEmpty());
        // Only the first entry is compared, because the file of Qt's own texts may follow the
        // program's.
        QCOMPARE(files.first(), folder.path() + QStringLiteral("/translations/") + file);
    }
};

// Makes the application object before the test object, which the translator and the windows need.
QTEST_MAIN(TestPseudoTranslation)
#include "test_pseudo_translation.moc"
