// The translation template the build makes: English source texts of every family of windows,
// exactly as the program shows them, no translations, and none of the texts that files and
// other programs rely on.

#include "core/settings_file.h"
#include "records/data_log.h"
#include "records/hall_of_fame_rows.h"
#include "audio/wave_descriptions.h"
#include "support/translation_template.h"

#include <QtTest>

using namespace sq;
using namespace sq::test;

namespace {

// Context and source must both match to the character, blanks and & marks included. The same text
// under another context does not count.
bool holds(const TranslationTemplate& ts, const QString& context, const QString& source)
{
    for (const TemplateMessage& message : ts.messages)
        if (message.context == context && message.source == source)
            return true;
    return false;
}

} // namespace

class TestTranslationTemplate : public QObject {
    Q_OBJECT
private:
    // Filled once by initTestCase() and only read afterwards, so the tests do not depend on their
    // order.
    TranslationTemplate ts_;

private slots:
    // Runs once before all other tests. If it fails, Qt Test skips the rest, so none of them works
    // on an unread template.
    void initTestCase()
    {
        // The path is a macro set by the build and must be a string literal for QStringLiteral. An
        // empty path and an unreadable file are reported separately.
        const QString path = QStringLiteral(SKYQUILL_TRANSLATION_TEMPLATE);
        QVERIFY2(!path.isEmpty(), "the build made no translation template (lupdate missing)");
        ts_ = read_translation_template(path);
        QVERIFY2(ts_.read, qPrintable(QStringLiteral("no readable template at ") + path));
    }

    void is_an_english_template()
    {
        QCOMPARE(ts_.source_language, QStringLiteral("en"));
        QVERIFY(ts_.language.isEmpty());
        // The source is the failure message, so it names the entry that carries a translation.
        for (const TemplateMessage& message : ts_.messages)
            QVERIFY2(message.translation.isEmpty(), qPrintable(message.source));
    }

    void holds_the_texts_of_the_windows_data()
    {
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("source");
        // Builds the row's name from context and source, so a failing row says which text is gone
        // from the template.
        const auto row = [](const char* context, const char* source) {
            QTest::addRow("%s %s", context, source)
                << QString::fromLatin1(context) << QString::fromLatin1(source);
        };
        row("sq::MainMenu", "&Activity");
        row("sq::MainMenu", "&Options");
        row("sq::MainMenu", "&Print");
        row("sq::MainMenu", "&Help");
        row("sq::MainMenu", "&Diza Ruz Ureze");
        row("sq::MainWindow", " MULTIPLY ");
        row("ActivityCatalogue", "- Addition");
        row("ActivityCatalogue", "- Riri Dove ");
        row("ActivityCatalogue", "- Mix All");
        // Placeholders such as %1 appear here as they stand in the source, since the template
        // holds the text before any value is filled in.
        row("ActivityTexts", "Level %1");
        row("sq::ActivityForm", "&Check");
        row("sq::FocusForm", "Set / Remove Focus On A Specific Number");
        row("ConfirmExit", "Do you really want to exit?");
        row("sq::ReportCard", "Do you want to exit before printing a report card?");
        row("sq::ReportCard", " - Report Card ");
        row("ReportCardLayout", "Report Card  ");
        row("ReportCardLayout", " Score = %1 %     ");
        row("ReportCardPrintout", "%1 - REPORT CARD - %2");
        row("WorksheetSheet", "%1 - LEVEL%2 - %3");
        row("WorksheetSheet", "Name:");
        row("MathTable", "%1-%2Help Table");
        row("HallOfFameRows", "%1Hall Of Fame");
        row("sq::GameMenuForm", "Select Game Operation");
        row("sq::DuruVevodudiGame", "Slow");
        row("sq::WaveListForm", " Correct Wave File Descriptions ");
        row("sq::SetupForm", "Positive Numbers");
        row("sq::LevelRangeFrame", "Level %1");
        row("SettingsFile", "Settings File Read Error  %1");
        row("DamagedFileKeeper", "The unreadable file was kept as %1");
    }

    void holds_the_texts_of_the_windows()
    {
        QFETCH(QString, context);
        QFETCH(QString, source);
        QVERIFY(holds(ts_, context, source));
    }

    // What the settings file, the wave description files, the data log and the halls of fame
    // hold stays as it is in every language.
    void leaves_out_the_stored_texts_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::newRow("settings file") << QString::fromLatin1(settings_file_name);
        QTest::newRow("wave descriptions") << QString::fromLatin1(wave_settings_file_name);
        QTest::newRow("default descriptions") << QString::fromLatin1(wave_defaults_file_name);
        QTest::newRow("data log") << QString::fromLatin1(data_log_file_name);
        // Any fixed date and time will do; fixed values keep the rows the same on every run.
        const QStringList refresh = data_log_refresh_lines(QDate(2026, 12, 14), QTime(9, 30));
        // Blank lines are left out, because once trimmed they would equal any message made of
        // blanks. The row keeps the line's own index, so numbers can be skipped.
        for (int i = 0; i < refresh.size(); ++i)
            if (!refresh.at(i).trimmed().isEmpty())
                QTest::addRow("data log refresh line %d", i) << refresh.at(i);
        // The fixed words also get a row of their own, without the date and time around them.
        QTest::newRow("data log refresh words") << QStringLiteral("DATA LOG REFRESH - ");
        QTest::newRow("game in the data log") << QStringLiteral("-Game");
        QTest::newRow("data log date") << QStringLiteral("MM-dd-yyyy");
        QTest::newRow("hall of fame level tag") << QStringLiteral("L%1 Q%2");
        QTest::newRow("correct voices") << QStringLiteral("KERECT");
        QTest::newRow("incorrect voices") << QStringLiteral("WRNG");
    }

    // Each stored text is held against every message in the template, whatever its context, and
    // the first clash ends the row.
    void leaves_out_the_stored_texts()
    {
        QFETCH(QString, stored);
        for (const TemplateMessage& message : ts_.messages) {
            // Compared both as they are and trimmed, so " -Game " would clash with "-Game". The
            // piece check after it starts at six characters, because shorter words could turn up
            // in a stored line by chance: a message "DATA LOG" would fail against "DATA LOG
            // REFRESH - ", while one reading "DATA" would pass.
            QVERIFY2(message.source != stored && message.source.trimmed() != stored.trimmed(),
                     qPrintable(message.context + QStringLiteral(": ") + message.source));
            // A piece of a stored line would be as bad as the line.
            if (message.source.trimmed().size() >= 6)
                QVERIFY2(!stored.contains(message.source.trimmed()),
                         qPrintable(message.context + QStringLiteral(": ") + message.source));
        }
    }
};

QTEST_MAIN(TestTranslationTemplate)
#include "test_translation_template.moc"
