// The wave list and the recorder under a translation: the build's template made into a
// bracketed pseudo-translation with lrelease and installed; both windows must then show only
// translated texts, and the list's questions are asked translated.

#include "core/settings_store.h"
#include "sound/record_wave_form.h"
#include "audio/voice_lists.h"
#include "audio/wave_descriptions.h"
#include "sound/wave_list_form.h"
#include "support/recording_media_device.h"
#include "support/temp_program_folder.h"
#include "support/translation_template.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <memory>

using namespace sq;

// One translator serves all tests here: initTestCase makes and installs it once, while init and
// cleanup only put back the settings and voice lists that a window may have changed.
class TestWaveWindowsTranslated : public QObject {
    Q_OBJECT
private:
    // Declared before translator_ and so destroyed after it: the folder holding the .qm file stays
    // until the translator that loaded it is gone.
    QTemporaryDir work_;
    std::unique_ptr<QTranslator> translator_;
    Settings saved_settings_;
    VoiceLists saved_voices_;
    // Two entries for each question, the title and then the text, in the order asked.
    QStringList asked_;

    // The returned function writes into asked_ through this, so it must not outlive the test
    // object. It answers no, which lets a test click a button that asks first and then read what
    // was asked.
    YesNoQuestion question()
    {
        return [this](QWidget*, QMessageBox::Icon, const QString& title, const QString& text) {
            asked_ << title << text;
            return false;
        };
    }

private slots:
    void initTestCase()
    {
        QString why;
        // An empty path means that no translation was made; why then holds the reason and becomes
        // the failure message.
        const QString qm = test::make_pseudo_translation(
            QStringLiteral(SKYQUILL_TRANSLATION_TEMPLATE), QStringLiteral(SKYQUILL_LRELEASE),
            work_.path(), QStringLiteral("de"), &why);
        QVERIFY2(!qm.isEmpty(), qPrintable(why));
        translator_ = std::make_unique<QTranslator>();
        QVERIFY(translator_->load(qm));
        // From here on, each window a test builds looks its texts up in the pseudo-translation.
        QVERIFY(QCoreApplication::installTranslator(translator_.get()));
    }

    void init()
    {
        saved_settings_ = settings_store().values();
        saved_voices_ = voice_lists();
        // Questions of an earlier test must not count, as asked_ is compared as a whole.
        asked_.clear();
    }

    void cleanup()
    {
        settings_store().replace_values(saved_settings_);
        voice_lists() = saved_voices_;
    }

    void the_wave_list_is_translated()
    {
        test::TempProgramFolder folder;
        folder.make_current();
        folder.copy_asset(QString::fromLatin1(wave_defaults_file_name));
        WaveListForm form(nullptr, question());
        form.show();
        QTRY_VERIFY_WITH_TIMEOUT(!form.layout_pending(), 5000);

        // The descriptions are the family's own texts from the descriptions file (each box
        // shows its whole text as its tip), never translated.
        QStringList descriptions{QStringLiteral("Skyquill ")};
        // Both groups of boxes are read, 2 * voice_count texts in all, and passed to
        // untranslated() as texts allowed to stay as they are.
        for (const bool correct : {true, false})
            for (int n = 0; n < voice_count; ++n)
                descriptions << form.description_box(correct, n)->text();
        const QStringList texts = test::shown_texts(form);
        const QStringList left = test::untranslated(texts, descriptions);
        QVERIFY2(left.isEmpty(), qPrintable(left.join(QStringLiteral(" | "))));
        // The check above would also pass for a window that shows nothing. These texts prove that
        // the expected captions are there, with their brackets and their outer spaces.
        for (const char* text :
             {"[Wave Files]", " [Correct Wave File Descriptions] ", "[&Correct Recorder]",
              "[Wave Files Usage]", " [*  Used for Adult mode] "})
            QVERIFY2(texts.contains(QString::fromLatin1(text)), text);

        // The question is asked during click(), so asked_ is filled when it returns. The exact
        // comparison also fails if a second question follows.
        form.button(remove_button)->click();
        QCOMPARE(asked_,
                 (QStringList{QStringLiteral("Skyquill "),
                              QStringLiteral("[Remove all wave file descriptions?]")}));
    }

    // The recorder's caption, buttons, status and slot line.
    void the_recorder_is_translated()
    {
        test::TempProgramFolder folder;
        folder.make_current();
        folder.copy_asset(QString::fromLatin1(wave_defaults_file_name));
        WaveListForm list(nullptr, question());
        RecordWaveForm recorder(&list, true, question(),
                                std::make_unique<test::RecordingMediaDevice>());

        // The texts are read straight after construction; the recorder is never shown, so no
        // waiting is needed.
        const QStringList texts = test::shown_texts(recorder);
        const QStringList left = test::untranslated(texts, {});
        QVERIFY2(left.isEmpty(), qPrintable(left.join(QStringLiteral(" | "))));
        // The last text shows how the slot line is put together: the word "Correct" is translated
        // by itself, set into a translated line, and the slot number 1 follows outside the
        // brackets.
        for (const char* text : {"[Wave Recorder]", "[&Record]", "[Pre&vious]", " [Enter Command] ",
                                 "[[Correct] Wave File #:] 1"})
            QVERIFY2(texts.contains(QString::fromLatin1(text)),
                     qPrintable(QString::fromLatin1(text) + QStringLiteral(" not in: ")
                                + texts.join(QStringLiteral(" | "))));
    }
};

QTEST_MAIN(TestWaveWindowsTranslated)
#include "test_wave_windows_translated.moc"
