// Every window in every language: English, German, French and Spanish as translations/ holds
// them, and a pseudo-translation longer than any of them (accented, a third longer), each
// made with lrelease and installed in turn. In each, every text a window shows (labels,
// buttons, check and radio boxes, frame titles, line edits, painted words, menus) must fit
// its control in the font it is drawn in, lie inside its window, stay clear of the texts
// beside it, and the window must fit the smallest screens (1366x768 and 1024x768).
// With SKYQUILL_SCREENSHOT_DIR set the windows are photographed as drawn.

#include "support/modal_answer.h"
#include "support/offscreen_screen.h"
#include "support/program_windows.h"
#include "support/required_service.h"
#include "support/temp_program_folder.h"
#include "support/text_fit.h"
#include "support/translation_template.h"
#include "widgets/confirm_exit.h"

#include <QDir>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <map>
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

class TestWindowsFitLanguages : public QObject {
    Q_OBJECT
private:
    QTemporaryDir work_;
    QList<test::TriedLanguage> languages_;
    std::map<QString, std::unique_ptr<QTranslator>> translators_;
    QTranslator* installed_ = nullptr;
    std::unique_ptr<test::TempProgramFolder> folder_;

    void speak(const QString& language)
    {
        if (installed_)
            QCoreApplication::removeTranslator(installed_);
        installed_ = nullptr;
        auto found = translators_.find(language);
        // A language not translated yet shows the English texts.
        if (found == translators_.end() || found->second->isEmpty())
            return;
        QVERIFY(QCoreApplication::installTranslator(found->second.get()));
        installed_ = found->second.get();
    }

    void add_rows()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("window");
        for (const test::TriedLanguage& language : languages_)
            for (const QString& window : test::ProgramWindows::names())
                QTest::addRow("%s: %s", qPrintable(language.name), qPrintable(window))
                    << language.name << window;
    }

private slots:
    void initTestCase()
    {
        QStringList missing;
        languages_ =
            test::languages_to_try(QStringLiteral(SKYQUILL_TRANSLATION_TEMPLATE),
                                   QStringLiteral(SKYQUILL_LRELEASE), work_.path(), &missing);
        SQ_REQUIRE_SERVICE(missing.isEmpty(), qPrintable(missing.join(QStringLiteral("; "))));
        for (const test::TriedLanguage& language : languages_) {
            if (language.qm_path.isEmpty())
                continue;
            auto translator = std::make_unique<QTranslator>();
            QVERIFY2(translator->load(language.qm_path), qPrintable(language.qm_path));
            translators_[language.name] = std::move(translator);
        }
        folder_ = std::make_unique<test::TempProgramFolder>();
        folder_->make_current();
    }

    void cleanupTestCase() { speak(QString()); }

    void windows_fit_data() { add_rows(); }

    void windows_fit()
    {
        QFETCH(QString, language);
        QFETCH(QString, window);
        speak(language);
        test::finish_a_run();
        test::ProgramWindows windows(*folder_);
        std::unique_ptr<QWidget> shown = windows.open(window);
        QVERIFY2(shown, qPrintable(window));
        QVERIFY(test::ProgramWindows::show(*shown));
        QCoreApplication::processEvents();
        const QStringList faults = test::text_fit_faults(*shown, {screen()});
        // With SKYQUILL_SCREENSHOT_DIR set each window is photographed as it is drawn here.
        const QString pictures = qEnvironmentVariable("SKYQUILL_SCREENSHOT_DIR");
        if (!pictures.isEmpty())
            QVERIFY(shown->grab().save(
                QDir(pictures).filePath(QStringLiteral("%1-%2.png").arg(language, window))));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n"))));
    }

    // The question before a run is left, as a message box of its own.
    void the_exit_question_fits_data()
    {
        QTest::addColumn<QString>("language");
        for (const test::TriedLanguage& language : languages_)
            QTest::newRow(qPrintable(language.name)) << language.name;
    }

    void the_exit_question_fits()
    {
        QFETCH(QString, language);
        speak(language);
        QStringList faults;
        bool seen = false;
        test::ModalAnswer::next([&](QWidget* box) {
            seen = true;
            faults = test::text_fit_faults(*box, {screen()});
            if (auto* message = qobject_cast<QMessageBox*>(box))
                message->reject();
        });
        confirm_exit(nullptr);
        QVERIFY(seen);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n"))));
    }
};

int main(int argc, char** argv)
{
    test::use_offscreen_screen(screen());
    QApplication app(argc, argv);
    TestWindowsFitLanguages test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_windows_fit_languages.moc"
