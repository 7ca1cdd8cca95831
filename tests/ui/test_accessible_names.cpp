// Every window's controls as a screen reader meets them: nothing a user acts on or reads is
// without a name, and the pictures that only decorate are passed over. The windows with runs,
// cards and games read more closely in their own tests (the wave windows too, in theirs);
// here each window is opened as the user opens it and read whole.

#include "activity/focus_form.h"
#include "activity/hint_form.h"
#include "core/settings_store.h"
#include "games/game_menu_form.h"
#include "print/math_table_form.h"
#include "print/worksheet_dialog.h"
#include "print/printing_popup.h"
#include "records/data_log_form.h"
#include "records/progress_window.h"
#include "records/name_entry.h"
#include "sound/long_message.h"
#include "sound/message_form.h"
#include "support/accessible_tree.h"
#include "support/recording_printer.h"
#include "support/temp_program_folder.h"
#include "ui/allowed_options_dialog.h"
#include "ui/help_about.h"
#include "ui/help_window.h"
#include "ui/main_window.h"
#include "ui/password_form.h"
#include "ui/setup_form.h"
#include "ui/sign_in.h"
#include "widgets/yes_no_question.h"

#include <QPixmap>
#include <QtTest>

#include <functional>
#include <memory>

using namespace sq;

namespace {

// The windows, as their menus and buttons open them.
struct Opened {
    std::unique_ptr<QWidget> window;
    std::unique_ptr<QWidget> owner; // a window the one read stands on, kept while it is read
};

using Opener = std::function<Opened()>;

// Every question is answered No: nothing is printed or removed while a window is read.
YesNoQuestion answer_no()
{
    return [](QWidget*, QMessageBox::Icon, const QString&, const QString&) { return false; };
}

test::RecordingPrinter& test_printer()
{
    static test::RecordingPrinter printer;
    return printer;
}

Opened table(int kind)
{
    return {std::make_unique<MathTableForm>(kind, nullptr, answer_no(), test_printer()), nullptr};
}

} // namespace

Q_DECLARE_METATYPE(Opener)

class TestAccessibleNames : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        saved_settings_ = settings_store().values();
        folder_ = std::make_unique<test::TempProgramFolder>();
        folder_->make_current();
    }

    void cleanup()
    {
        folder_.reset();
        settings_store().replace_values(saved_settings_);
    }

    void every_control_is_named_data()
    {
        QTest::addColumn<Opener>("open");
        QTest::newRow("main window") << Opener([] {
            return Opened{std::make_unique<MainWindow>(), nullptr};
        });
        QTest::newRow("sign-in") << Opener([] {
            QPixmap ok(32, 32);
            ok.fill(Qt::green);
            return Opened{std::make_unique<SignIn>(ok), nullptr};
        });
        QTest::newRow("setup") << Opener([] {
            return Opened{std::make_unique<SetupForm>(), nullptr};
        });
        QTest::newRow("password") << Opener([] {
            return Opened{std::make_unique<PasswordForm>(), nullptr};
        });
        QTest::newRow("allowed options") << Opener([] {
            return Opened{std::make_unique<AllowedOptionsDialog>(), nullptr};
        });
        QTest::newRow("about") << Opener([] {
            return Opened{std::make_unique<HelpAbout>(about_texts(QDate::currentDate())), nullptr};
        });
        QTest::newRow("help") << Opener([] {
            return Opened{
                std::make_unique<HelpWindow>(test::asset_path(QStringLiteral("skyqil.htm"))),
                nullptr};
        });
        QTest::newRow("long message") << Opener([] {
            return Opened{std::make_unique<MessageForm>(wave_file_usage_message), nullptr};
        });
        QTest::newRow("hint") << Opener([] {
            return Opened{std::make_unique<HintForm>(RunRecord()), nullptr};
        });
        QTest::newRow("focus") << Opener([] {
            static RunRecord run; // the dialog writes its choice into the run it is given
            return Opened{std::make_unique<FocusForm>(run), nullptr};
        });
        QTest::newRow("name entry") << Opener([] {
            return Opened{std::make_unique<NameEntry>(nullptr, true, QStringLiteral("Robin")),
                          nullptr};
        });
        QTest::newRow("data log") << Opener([] {
            return Opened{std::make_unique<DataLogForm>(), nullptr};
        });
        QTest::newRow("progress") << Opener([] {
            return Opened{std::make_unique<ProgressWindow>(), nullptr};
        });
        QTest::newRow("game set-up") << Opener([] {
            return Opened{std::make_unique<GameMenuForm>(riri_dove_index), nullptr};
        });
        QTest::newRow("worksheet") << Opener([] {
            return Opened{std::make_unique<WorksheetDialog>(WorksheetChoices{}), nullptr};
        });
        QTest::newRow("addition table") << Opener([] { return table(0); });
        QTest::newRow("subtraction table") << Opener([] { return table(1); });
        QTest::newRow("multiplication table") << Opener([] { return table(2); });
        QTest::newRow("division table") << Opener([] { return table(3); });
        QTest::newRow("printing pop-up") << Opener([] {
            return Opened{std::make_unique<PrintingPopup>(), nullptr};
        });
    }

    void every_control_is_named()
    {
        QFETCH(Opener, open);
        Opened opened = open();
        QWidget* window = opened.window.get();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCoreApplication::processEvents();

        const QStringList unnamed = test::unnamed_controls(window);
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral("; "))));
        window->hide();
    }

private:
    std::unique_ptr<test::TempProgramFolder> folder_;
    Settings saved_settings_;
};

QTEST_MAIN(TestAccessibleNames)
#include "test_accessible_names.moc"
