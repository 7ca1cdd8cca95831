// The wave list and the recorder in every language (English, those of translations/ and the
// long pseudo-translation): every text they show must fit its control, lie inside the window,
// stay clear of the texts beside it, and the windows must fit the smallest screens.

#include "audio/voice_lists.h"
#include "audio/wave_descriptions.h"
#include "core/settings_store.h"
#include "sound/record_wave_form.h"
#include "sound/wave_list_form.h"
#include "support/offscreen_screen.h"
#include "support/recording_media_device.h"
#include "support/required_service.h"
#include "support/temp_program_folder.h"
#include "support/text_fit.h"
#include "support/translation_template.h"

#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <memory>

using namespace sq;

namespace {

// The screen the windows are laid out on: the smallest the program is made for, or the one
// SKYQUILL_TEST_SCREEN asks for.
QSize screen()
{
    return test::asked_screen_size(test::smallest_screens().last());
}

} // namespace

class TestWaveWindowsFitLanguages : public QObject {
    Q_OBJECT
private:
    QTemporaryDir work_;
    QList<test::TriedLanguage> languages_;
    std::unique_ptr<QTranslator> translator_;

    static YesNoQuestion no_question()
    {
        return [](QWidget*, QMessageBox::Icon, const QString&, const QString&) { return false; };
    }

private slots:
    void initTestCase()
    {
        QStringList missing;
        languages_ =
            test::languages_to_try(QStringLiteral(SKYQUILL_TRANSLATION_TEMPLATE),
                                   QStringLiteral(SKYQUILL_LRELEASE), work_.path(), &missing);
        SQ_REQUIRE_SERVICE(missing.isEmpty(), qPrintable(missing.join(QStringLiteral("; "))));
    }

    void cleanupTestCase()
    {
        if (translator_)
            QCoreApplication::removeTranslator(translator_.get());
    }

    void wave_windows_fit_data()
    {
        QTest::addColumn<QString>("qm_path");
        QTest::addColumn<bool>("recorder");
        for (const test::TriedLanguage& language : languages_) {
            QTest::addRow("%s: wave list", qPrintable(language.name)) << language.qm_path << false;
            QTest::addRow("%s: recorder", qPrintable(language.name)) << language.qm_path << true;
        }
    }

    void wave_windows_fit()
    {
        QFETCH(QString, qm_path);
        QFETCH(bool, recorder);
        if (translator_)
            QCoreApplication::removeTranslator(translator_.get());
        translator_.reset();
        if (!qm_path.isEmpty()) {
            translator_ = std::make_unique<QTranslator>();
            QVERIFY(translator_->load(qm_path));
            // A language not translated yet shows the English texts.
            if (!translator_->isEmpty())
                QVERIFY(QCoreApplication::installTranslator(translator_.get()));
        }
        const Settings saved_settings = settings_store().values();
        const VoiceLists saved_voices = voice_lists();
        test::TempProgramFolder folder;
        folder.make_current();
        folder.copy_asset(QString::fromLatin1(wave_defaults_file_name));
        QStringList faults;
        {
            WaveListForm list(nullptr, no_question());
            if (recorder) {
                RecordWaveForm form(&list, true, no_question(),
                                    std::make_unique<test::RecordingMediaDevice>());
                form.show();
                QVERIFY(QTest::qWaitForWindowExposed(&form));
                faults = test::text_fit_faults(form, {screen()});
            } else {
                list.show();
                QTRY_VERIFY_WITH_TIMEOUT(!list.layout_pending(), 5000);
                faults = test::text_fit_faults(list, {screen()});
            }
        }
        settings_store().replace_values(saved_settings);
        voice_lists() = saved_voices;
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n"))));
    }
};

int main(int argc, char** argv)
{
    test::use_offscreen_screen(screen());
    QApplication app(argc, argv);
    TestWaveWindowsFitLanguages test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "test_wave_windows_fit_languages.moc"
