// The program in each finished language (the list in cmake/translations.cmake): every text of
// the build's template is translated in translations/skyquill_<language>.ts, the translations
// keep the shape the windows rely on, the build's .qm of the program folder is the one the
// start loads, every menu and window offers each access key once, Qt's own buttons follow
// the language, and what the program stores is the same in every language.

#include "core/settings_file.h"
#include "core/settings_store.h"
#include "games/game_menu_form.h"
#include "records/data_log.h"
#include "records/hall_of_fame_rows.h"
#include "support/access_keys.h"
#include "support/modal_answer.h"
#include "support/program_windows.h"
#include "support/temp_program_folder.h"
#include "support/translation_template.h"
#include "ui/main_menu.h"
#include "ui/program_translations.h"
#include "widgets/yes_no_question.h"

#include <QAbstractButton>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTranslator>
#include <QtTest>

#include <memory>

using namespace sq;

#ifndef SKYQUILL_FINISHED_LANGUAGES
#define SKYQUILL_FINISHED_LANGUAGES ""
#endif

namespace {

QStringList finished_languages()
{
    return QStringLiteral(SKYQUILL_FINISHED_LANGUAGES).split(QLatin1Char(','), Qt::SkipEmptyParts);
}

QString source_translation(const QString& language)
{
    return QStringLiteral(SKYQUILL_SOURCE_DIR "/translations/skyquill_") + language
        + QStringLiteral(".ts");
}

QString built_translation(const QString& language)
{
    return QStringLiteral(SKYQUILL_PROGRAM_DIR "/translations/skyquill_") + language
        + QStringLiteral(".qm");
}

void add_language_rows()
{
    QTest::addColumn<QString>("language");
    for (const QString& language : finished_languages())
        QTest::newRow(qPrintable(language)) << language;
}

// What the windows' layout takes from a text: its places (%1 ...), its line breaks, the
// blanks and dash at its ends, and whether it offers an access key.
QString shape_of(const QString& text)
{
    static const QRegularExpression place(QStringLiteral("%\\d"));
    QStringList places;
    for (const QRegularExpressionMatch& match : place.globalMatch(text))
        places << match.captured();
    places.sort();
    static const QRegularExpression ends(QStringLiteral("^([ -]*).*?( *)$"),
                                         QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = ends.match(text);
    return places.join(QLatin1Char(' ')) + QStringLiteral(" | lines ")
        + QString::number(text.count(QLatin1Char('\n'))) + QStringLiteral(" | begins '")
        + match.captured(1) + QStringLiteral("' ends '") + match.captured(2)
        + QStringLiteral("' | key ") + (test::access_key(text).isEmpty() ? u'-' : u'&');
}

// Every menu under the items, themselves included.
QList<QMenu*> menus_under(const QList<QAction*>& items)
{
    QList<QMenu*> menus;
    for (QAction* item : items)
        if (QMenu* menu = item->menu()) {
            menus << menu;
            menus << menus_under(menu->actions());
        }
    return menus;
}

} // namespace

class TestProgramLanguages : public QObject {
    Q_OBJECT
private:
    test::TranslationTemplate template_;
    std::unique_ptr<QTranslator> translator_;
    std::unique_ptr<test::TempProgramFolder> folder_;
    std::unique_ptr<test::ProgramWindows> windows_;

    // The program's translation into language, as the build made it, in place of the last.
    bool use_language(const QString& language)
    {
        if (translator_)
            QCoreApplication::removeTranslator(translator_.get());
        translator_ = std::make_unique<QTranslator>();
        return translator_->load(built_translation(language))
            && QCoreApplication::installTranslator(translator_.get());
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(!finished_languages().isEmpty(), "no finished language is listed");
        template_ = test::read_translation_template(QStringLiteral(SKYQUILL_TRANSLATION_TEMPLATE));
        QVERIFY2(template_.read, "the build made no translation template (lupdate missing)");
        folder_ = std::make_unique<test::TempProgramFolder>();
        folder_->make_current();
        windows_ = std::make_unique<test::ProgramWindows>(*folder_);
    }

    void init() { test::finish_a_run(); }

    void cleanup()
    {
        if (translator_)
            QCoreApplication::removeTranslator(translator_.get());
        translator_.reset();
    }

    void every_text_is_translated_data() { add_language_rows(); }

    // A text new in the program, with no translation yet, fails here until it has one.
    void every_text_is_translated()
    {
        QFETCH(QString, language);
        const test::TranslationTemplate ts =
            test::read_translation_template(source_translation(language));
        QVERIFY2(ts.read, qPrintable(source_translation(language)));
        QCOMPARE(ts.language, language);
        QCOMPARE(ts.source_language, QStringLiteral("en"));
        QHash<QString, test::TemplateMessage> translated;
        for (const test::TemplateMessage& message : ts.messages)
            translated.insert(message.context + QLatin1Char('|') + message.source, message);
        QStringList missing;
        for (const test::TemplateMessage& message : template_.messages) {
            const auto found =
                translated.constFind(message.context + QLatin1Char('|') + message.source);
            if (found == translated.constEnd() || !found->finished)
                missing << message.context + QStringLiteral(": ") + message.source;
        }
        QVERIFY2(missing.isEmpty(),
                 qPrintable(QString::number(missing.size()) + QStringLiteral(" untranslated: ")
                            + missing.mid(0, 20).join(QStringLiteral(" | "))));
    }

    void translations_keep_the_shape_data() { add_language_rows(); }

    void translations_keep_the_shape()
    {
        QFETCH(QString, language);
        const test::TranslationTemplate ts =
            test::read_translation_template(source_translation(language));
        QVERIFY(ts.read);
        QStringList changed;
        for (const test::TemplateMessage& message : ts.messages)
            if (message.finished && shape_of(message.source) != shape_of(message.translation))
                changed << message.source + QStringLiteral(" -> ") + message.translation
                        + QStringLiteral(" (") + shape_of(message.source) + QStringLiteral(" / ")
                        + shape_of(message.translation) + QLatin1Char(')');
        QVERIFY2(changed.isEmpty(), qPrintable(changed.join(QStringLiteral("\n"))));
    }

    void the_start_loads_the_built_translation_data() { add_language_rows(); }

    // The start finds the build's .qm in the program folder, and the menu bar then speaks the
    // language.
    void the_start_loads_the_built_translation()
    {
        QFETCH(QString, language);
        QCoreApplication& app = *QCoreApplication::instance();
        const int before = app.findChildren<QTranslator*>().size();
        const QStringList files =
            install_translations(app, QStringLiteral(SKYQUILL_PROGRAM_DIR), QLocale(language));
        const QList<QTranslator*> made = app.findChildren<QTranslator*>().mid(before);
        QVERIFY(!files.isEmpty());
        QCOMPARE(files.first(), built_translation(language));
        QMenuBar bar;
        MainMenu menu(&bar);
        const QString exit_text = menu.exit->text();
        qDeleteAll(made);
        QVERIFY2(exit_text != QStringLiteral("&Exit"), qPrintable(exit_text));
    }

    void menus_offer_each_access_key_once_data() { add_language_rows(); }

    void menus_offer_each_access_key_once()
    {
        QFETCH(QString, language);
        QVERIFY(use_language(language));
        QMenuBar bar;
        MainMenu menu(&bar);
        QStringList repeated = test::repeated_access_keys(bar.actions());
        for (QMenu* shown : menus_under(bar.actions()))
            for (const QString& keys : test::repeated_access_keys(shown->actions()))
                repeated << shown->title() + QStringLiteral(": ") + keys;
        QVERIFY2(repeated.isEmpty(), qPrintable(repeated.join(QStringLiteral("\n"))));
    }

    void windows_offer_each_access_key_once_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("window");
        for (const QString& language : finished_languages())
            for (const QString& window : test::ProgramWindows::names())
                QTest::addRow("%s, %s", qPrintable(language), qPrintable(window))
                    << language << window;
    }

    void windows_offer_each_access_key_once()
    {
        QFETCH(QString, language);
        QFETCH(QString, window);
        QVERIFY(use_language(language));
        const std::unique_ptr<QWidget> shown = windows_->open(window);
        QVERIFY2(shown, qPrintable(window));
        // Some windows place and show their controls when they first show.
        QVERIFY(test::ProgramWindows::show(*shown));
        QCoreApplication::processEvents();
        const QStringList repeated = test::repeated_access_keys(*shown);
        QVERIFY2(repeated.isEmpty(), qPrintable(repeated.join(QStringLiteral("\n"))));
    }

    void stored_lines_stay_english_data() { add_language_rows(); }

    // The data log's lines of an activity and of a game, a hall of fame's row and the
    // settings file are written byte for byte as in English.
    void stored_lines_stay_english()
    {
        QFETCH(QString, language);
        const QDate day(2027, 1, 3);
        const auto stored = [&] {
            RunResult game = test::finished_addition_run();
            GameMenuForm menu(riri_dove_index);
            menu.choose_game_operation(6);
            game.activity_title = menu.choice().activity_title;
            game.game_caption = menu.choice().game_caption;
            game.is_game_run = true;
            return QStringList{data_log_entry(test::finished_addition_run(), day),
                               data_log_entry(game, day), fame_level_tag(3, 20),
                               QString::fromLatin1(format_settings(settings_store().values()))};
        };
        const QStringList english = stored();
        QVERIFY(use_language(language));
        QCOMPARE(stored(), english);
    }

    // Qt's own texts come from Qt's translation, which the start loads beside the program's:
    // the program's yes/no question in German answers "&Ja" or "&Nein".
    void qt_buttons_speak_german()
    {
        if (!finished_languages().contains(QStringLiteral("de")))
            QSKIP("German is not among the finished languages");
        QCoreApplication& app = *QCoreApplication::instance();
        const int before = app.findChildren<QTranslator*>().size();
        const QStringList files = install_translations(app, QStringLiteral(SKYQUILL_PROGRAM_DIR),
                                                       QLocale(QStringLiteral("de_DE")));
        const QList<QTranslator*> made = app.findChildren<QTranslator*>().mid(before);
        QStringList buttons;
        test::ModalAnswer::next([&](QWidget* box) {
            for (const QAbstractButton* button : box->findChildren<QAbstractButton*>())
                if (button->isVisible())
                    buttons << button->text();
            static_cast<QMessageBox*>(box)->button(QMessageBox::No)->click();
        });
        const bool yes = ask_yes_no(nullptr, QMessageBox::Question, QStringLiteral("Skyquill"),
                                    QStringLiteral("?"));
        qDeleteAll(made);
        QCOMPARE(files.size(), 2);
        QVERIFY(!yes);
        buttons.sort();
        QCOMPARE(buttons, QStringList({QStringLiteral("&Ja"), QStringLiteral("&Nein")}));
    }
};

QTEST_MAIN(TestProgramLanguages)
#include "test_program_languages.moc"
