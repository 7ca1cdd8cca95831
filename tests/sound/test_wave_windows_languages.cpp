// The wave list and the recorder in each finished language (cmake/translations.cmake), with
// the translation the build made into the program folder: each access key leads to one
// button only. The other windows are read so in tests/ui/test_program_languages.cpp.

#include "audio/voice_lists.h"
#include "audio/wave_descriptions.h"
#include "core/settings_store.h"
#include "sound/record_wave_form.h"
#include "sound/wave_list_form.h"
#include "support/access_keys.h"
#include "support/recording_media_device.h"
#include "support/temp_program_folder.h"

#include <QTranslator>
#include <QtTest>

#include <memory>

using namespace sq;

#ifndef SKYQUILL_FINISHED_LANGUAGES
#define SKYQUILL_FINISHED_LANGUAGES ""
#endif

// Every data row is one window in one language. QTest calls init and cleanup around each row, so a
// row starts with no translator installed and with the settings and voice lists the process began
// with.
class TestWaveWindowsLanguages : public QObject {
    Q_OBJECT
private:
    // Owned here: installTranslator keeps a pointer only, so the object has to live as long as the
    // row's windows look up texts.
    std::unique_ptr<QTranslator> translator_;
    Settings saved_settings_;
    VoiceLists saved_voices_;

    // Answers no to each question at once, so the run never waits for a user.
    static YesNoQuestion no_question()
    {
        return [](QWidget*, QMessageBox::Icon, const QString&, const QString&) { return false; };
    }

private slots:
    void init()
    {
        saved_settings_ = settings_store().values();
        saved_voices_ = voice_lists();
    }

    void cleanup()
    {
        // This runs after a failed row too. A QVERIFY that fails leaves the test function early,
        // so the restoring is done here and not at that function's end.
        if (translator_)
            QCoreApplication::removeTranslator(translator_.get());
        translator_.reset();
        settings_store().replace_values(saved_settings_);
        voice_lists() = saved_voices_;
    }

    void each_access_key_leads_to_one_button_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("recorder");
        // Empty parts are dropped, so "de,,fr" gives two languages and, with two windows each,
        // four rows.
        const QStringList languages =
            QStringLiteral(SKYQUILL_FINISHED_LANGUAGES).split(QLatin1Char(','), Qt::SkipEmptyParts);
        QVERIFY2(!languages.isEmpty(), "no finished language is listed");
        for (const QString& language : languages) {
            QTest::addRow("%s, wave list", qPrintable(language)) << language << false;
            QTest::addRow("%s, recorder", qPrintable(language)) << language << true;
        }
    }

    void each_access_key_leads_to_one_button()
    {
        QFETCH(QString, language);
        QFETCH(bool, recorder);
        translator_ = std::make_unique<QTranslator>();
        QVERIFY(translator_->load(QStringLiteral(SKYQUILL_PROGRAM_DIR "/translations/skyquill_")
                                  + language + QStringLiteral(".qm")));
        // The translator is installed before the windows are built, because a caption set through
        // tr() keeps the language it was looked up in.
        QVERIFY(QCoreApplication::installTranslator(translator_.get()));
        test::TempProgramFolder folder;
        folder.make_current();
        folder.copy_asset(QString::fromLatin1(wave_defaults_file_name));
        // The recorder rows need the list as well, since the recorder is given a pointer to it.
        // Declared out here, the list outlives the recorder.
        WaveListForm list(nullptr, no_question());
        QStringList repeated;
        if (recorder) {
            RecordWaveForm form(&list, true, no_question(),
                                std::make_unique<test::RecordingMediaDevice>());
            form.show();
            // The keys are collected inside this block, while the recorder still exists; the
            // captions are copied as strings and judged after it is gone.
            QVERIFY(QTest::qWaitForWindowExposed(&form));
            repeated = test::repeated_access_keys(form);
        } else {
            list.show();
            // The list is read only once its pending layout is done, and the row fails if that
            // takes over five seconds.
            QTRY_VERIFY_WITH_TIMEOUT(!list.layout_pending(), 5000);
            repeated = test::repeated_access_keys(list);
        }
        QVERIFY2(repeated.isEmpty(), qPrintable(repeated.join(QStringLiteral("\n"))));
    }
};

QTEST_MAIN(TestWaveWindowsLanguages)
#include "test_wave_windows_languages.moc"
