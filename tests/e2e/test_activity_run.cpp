// A whole activity run on the real X server, driven in-process: Addition with five questions
// started from the main window's " ADD ", every question answered from what the window
// shows, one of them wrongly at first, until the run ends.

#include "activity/activity_form.h"
#include "core/picture_loader.h"
#include "core/random_source.h"
#include "core/settings_file.h"
#include "sound/system_beep.h"
#include "support/modal_answer.h"
#include "support/program_under_test.h"
#include "support/sound_fixtures.h"
#include "support/temp_program_folder.h"
#include "support/required_service.h"
#include "widgets/clickable_label.h"
#include "widgets/icon_store.h"
#include "ui/launcher.h"
#include "ui/main_window.h"

#include <QAbstractButton>
#include <QDir>
#include <QDirIterator>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include <optional>

using namespace sq;

namespace {

// The whole screen as "<name>-<width>x<height>.png".
void take_screenshot(QWidget* window, const QString& name)
{
    const QSize screen = window->screen()->size();
    const QString path = test::screenshot_path(
        QStringLiteral("%1-%2x%3.png").arg(name).arg(screen.width()).arg(screen.height()));
    if (path.isEmpty())
        return;
    // The window's last changes must reach the X server before the photograph is taken.
    window->repaint();
    QGuiApplication::sync();
    test::run_tool(QStringLiteral("/usr/bin/import"),
                   {QStringLiteral("-window"), QStringLiteral("root"), path});
}

void copy_assets(const test::TempProgramFolder& folder)
{
    const QDir assets(test::asset_path(QString()));
    QDirIterator files(assets.path(), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        folder.write(assets.relativeFilePath(path), test::read_file(path));
    }
}

Settings run_settings(Flag voices_on, Integer sign_option = 0)
{
    Settings s = default_settings();
    s.question_count = 5;
    s.user_level = 3;
    s.flight_speed = 150;
    s.sign_option = sign_option;
    s.sound_on = true;
    s.voices_on = voices_on;
    s.adult_mode = false;
    return s;
}

// The operator the window's sign picture shows, told by comparing it with the four operator
// pictures drawn at the same size.
std::optional<QString> shown_operator(const QLabel* sign)
{
    const QImage shown = sign->pixmap().toImage();
    const std::array<std::pair<int, const char*>, 4> operators{
        {{2, "+"}, {4, "-"}, {1, "*"}, {3, "/"}}};
    for (const auto& [activity, symbol] : operators) {
        const QImage picture = load_icon_picture(IconStore::activity_file(activity),
                                                 sign->pixmap().deviceIndependentSize().toSize())
                                   .toImage();
        if (!shown.isNull() && picture == shown)
            return QString::fromLatin1(symbol);
    }
    return std::nullopt;
}

// The question on show, worked out from the window's own controls.
struct ShownQuestion {
    QString text; // "7 + 5 = 12"
    int result = 0;
};

std::optional<ShownQuestion> shown_question(QWidget* window)
{
    const auto* number1 = window->findChild<QLabel*>(QStringLiteral("number1"));
    const auto* number2 = window->findChild<QLabel*>(QStringLiteral("number2"));
    const auto* sign = window->findChild<QLabel*>(QStringLiteral("sign"));
    if (!number1 || !number2 || !sign)
        return std::nullopt;
    const std::optional<QString> op = shown_operator(sign);
    if (!op)
        return std::nullopt;
    const int first = number1->text().toInt();
    const int second = number2->text().toInt();
    int result = 0;
    if (*op == QLatin1String("+"))
        result = first + second;
    else if (*op == QLatin1String("-"))
        result = first - second;
    else if (*op == QLatin1String("*"))
        result = first * second;
    else if (second != 0)
        result = first / second;
    else
        return std::nullopt;
    return ShownQuestion{
        QStringLiteral("%1 %2 %3 = %4").arg(first).arg(*op).arg(second).arg(result), result};
}

// What the driver saw of the run.
struct RunSeen {
    QString title;
    QStringList questions;    // "7 + 5 = 12" as worked out from the window
    QString kept_after_wrong; // the answer box right after the wrong answer
    bool faces_hidden_after_wrong = false;
    QString progress_before_last;
    bool answer_focused = true;
    RunRecord record; // the window's record when the last answer was given
    QString failure;
};

// Keeps the window's record in seen when its run ends.
void keep_record_at_end(QWidget* window, RunSeen& seen)
{
    auto* form = qobject_cast<ActivityForm*>(window);
    if (!form)
        return;
    QObject::connect(form, &ActivityForm::run_ended, form,
                     [form, &seen] { seen.record = form->record(); });
}

// Answers every question of the activity window; question `wrong` first gets a wrong answer,
// and question 1 is entered on the number pad and checked with "&Check".
void drive_run(QWidget* window, int wrong, RunSeen& seen)
{
    seen.title = window->windowTitle();
    keep_record_at_end(window, seen);
    auto* answer = window->findChild<QLineEdit*>(QStringLiteral("answer"));
    auto* progress = window->findChild<QLabel*>(QStringLiteral("progress_indicator"));
    auto* check = window->findChild<QAbstractButton*>(QStringLiteral("but(1)"));
    auto* reset = window->findChild<QAbstractButton*>(QStringLiteral("but(3)"));
    if (!answer || !progress || !check || !reset) {
        seen.failure = QStringLiteral("controls not found");
        return;
    }
    if (!QTest::qWaitForWindowExposed(window, test::scaled_ms(5000))) {
        seen.failure = QStringLiteral("the window was not shown");
        return;
    }
    take_screenshot(window, QStringLiteral("activity"));
    bool flight_photographed = false;

    for (int q = 0; q < 5; ++q) {
        const std::optional<ShownQuestion> question = shown_question(window);
        if (!question) {
            seen.failure = QStringLiteral("question %1 not readable").arg(q);
            return;
        }
        seen.questions << question->text;
        const int result = question->result;
        seen.answer_focused = seen.answer_focused && window->focusWidget() == answer;
        if (q == wrong) {
            QTest::keyClicks(answer, QString::number(result + 1));
            QTest::keyClick(answer, Qt::Key_Return);
            seen.kept_after_wrong = answer->text();
            seen.faces_hidden_after_wrong =
                !window->findChild<QWidget*>(QStringLiteral("face_left"))->isVisible()
                && !window->findChild<QWidget*>(QStringLiteral("face_right"))->isVisible();
            QTest::mouseClick(reset, Qt::LeftButton);
        }
        if (q == 4)
            seen.progress_before_last = progress->text();
        if (q == 1) {
            for (const QChar digit : QString::number(result)) {
                const int key = digit == u'0' ? 9 : digit.digitValue() - 1;
                QTest::mouseClick(
                    window->findChild<QWidget*>(QStringLiteral("numbers(%1)").arg(key)),
                    Qt::LeftButton);
            }
            QTest::mouseClick(check, Qt::LeftButton);
        } else {
            QTest::keyClicks(answer, QString::number(result));
            QTest::keyClick(answer, Qt::Key_Return);
        }
        // The airplane flies while the next question is read; one photograph shows a
        // country's name over its flag.
        (void)QTest::qWaitFor(
            [&] {
                const auto* country = window->findChild<QLabel*>(QStringLiteral("country"));
                if (!flight_photographed && country && country->isVisible()) {
                    flight_photographed = true;
                    take_screenshot(window, QStringLiteral("activity-flight"));
                }
                return false;
            },
            150);
    }
}

// Counts the mouse button releases that reach a control.
class ReleaseCounter : public QObject {
public:
    explicit ReleaseCounter(QWidget* control) { control->installEventFilter(this); }
    int releases = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonRelease)
            ++releases;
        return false;
    }
};

// A click of the real pointer on the middle of a control, through the X server; true once
// the click has reached the control.
bool click_with_pointer(QWidget* control)
{
    const QPoint centre = control->mapToGlobal(control->rect().center());
    ReleaseCounter released(control);
    const bool clicked =
        test::run_tool(QStringLiteral("xdotool"),
                       {QStringLiteral("mousemove"), QString::number(centre.x()),
                        QString::number(centre.y()), QStringLiteral("click"), QStringLiteral("1")});
    return clicked && QTest::qWaitFor([&] { return released.releases > 0; }, test::scaled_ms(5000));
}

// Answers every question with the pointer alone: the pad's keys, the minus key included,
// then "&Check".
void drive_run_by_pad(QWidget* window, RunSeen& seen)
{
    seen.title = window->windowTitle();
    keep_record_at_end(window, seen);
    auto* check = window->findChild<QAbstractButton*>(QStringLiteral("but(1)"));
    auto* answer = window->findChild<QLineEdit*>(QStringLiteral("answer"));
    if (!check || !answer) {
        seen.failure = QStringLiteral("controls not found");
        return;
    }
    if (!QTest::qWaitForWindowExposed(window, test::scaled_ms(5000))) {
        seen.failure = QStringLiteral("the window was not shown");
        return;
    }
    take_screenshot(window, QStringLiteral("activity-negative"));
    for (int q = 0; q < 5; ++q) {
        const std::optional<ShownQuestion> question = shown_question(window);
        if (!question) {
            seen.failure = QStringLiteral("question %1 not readable").arg(q);
            return;
        }
        seen.questions << question->text;
        for (const QChar c : QString::number(question->result)) {
            const int key = c == u'-' ? 10 : (c == u'0' ? 9 : c.digitValue() - 1);
            auto* pad_key = window->findChild<QWidget*>(QStringLiteral("numbers(%1)").arg(key));
            if (!pad_key || !pad_key->isVisible() || !click_with_pointer(pad_key)) {
                seen.failure = QStringLiteral("key %1 not clicked").arg(key);
                return;
            }
        }
        if (answer->text() != QString::number(question->result)) {
            seen.failure =
                QStringLiteral("the pad typed %1 for %2").arg(answer->text(), question->text);
            return;
        }
        if (!click_with_pointer(check)) {
            seen.failure = QStringLiteral("Check not clicked");
            return;
        }
    }
}

// The main window without the splash and the sign-in, with the launcher connected.
class MainWindowFixture {
public:
    explicit MainWindowFixture(Flag voices_on, Integer sign_option = 0)
    {
        copy_assets(folder);
        folder.write(QString::fromLatin1(settings_file_name),
                     format_settings(run_settings(voices_on, sign_option)));
        form.load(folder.path());
        form.set_startup_pending(false);
        form.set_activity_launcher(
            [this](int index) { launcher.launch_activity(index, form.student_name()); });
        form.showMaximized();
        if (!QTest::qWaitForWindowExposed(&form))
            qWarning("main window not exposed");
        form.form_setup();
        form.show_choices();
        form.show_mode_pictures();
    }

    test::TempProgramFolder folder;
    MainWindow form;
    Launcher launcher{&form};
};

} // namespace

class TestActivityRun : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        SQ_REQUIRE_SERVICE(QGuiApplication::platformName() == QStringLiteral("xcb"),
                           "needs the real X server (DISPLAY)");
    }

    void init() { test::ModalAnswer::reset_missed(); }
    void cleanup()
    {
        QCOMPARE(test::ModalAnswer::cancel_pending(), 0);
        QCOMPARE(test::ModalAnswer::missed(), 0);
    }

    // Voices on: the praise and the encouragement are heard on the sound server.
    void addition_with_voices()
    {
        MainWindowFixture main(flag_true);
        test::OutputListener listener;
        const bool listening = listener.start();

        RunSeen seen;
        test::ModalAnswer::next([&seen](QWidget* window) { drive_run(window, 2, seen); },
                                &main.form, 20000);
        QTest::mouseClick(main.form.choice_label(2), Qt::LeftButton);
        QTest::qWait(
            test::scaled_ms(1500)); // not a condition: the last praise plays out, heard whole
        const test::OutputListener::Heard heard = listener.stop();

        QVERIFY2(seen.failure.isEmpty(), qPrintable(seen.failure));
        QCOMPARE(seen.title, QStringLiteral("Skyquill - Addition"));
        QCOMPARE(seen.record.current_activity, Integer(2));
        QCOMPARE(seen.record.activity_title, QStringLiteral("- Addition"));
        QCOMPARE(seen.questions.size(), 5);
        for (int q = 0; q < 5; ++q)
            QCOMPARE(seen.record.question_texts.at(q), seen.questions.at(q));
        QCOMPARE(seen.record.question_number, Integer(5));
        const QVector<Flag> expected{flag_true, flag_true, flag_false, flag_true, flag_true};
        QCOMPARE(seen.record.answered_correctly.mid(0, 5), expected);
        QVERIFY(!seen.kept_after_wrong.isEmpty());
        QCOMPARE(seen.progress_before_last, QStringLiteral("Question\n4 of 5"));
        QVERIFY(seen.answer_focused);
        QVERIFY(seen.record.clock_seconds <= 999);
        // The run is over: no activity window is left, the main window's choices are plain.
        QVERIFY(main.form.findChildren<ActivityForm*>().isEmpty());
        QVERIFY(!main.form.label_highlighted());
        if (listening)
            QVERIFY2(heard.peak > 1000, qPrintable(QString::number(heard.peak)));
    }

    // Negative numbers, answered with the pointer alone on the pad: the minus key is there
    // and every question is right at the first try.
    void negative_numbers_by_pad_alone()
    {
        MainWindowFixture main(flag_false, 1);
        // A fixed draw, so that the run always asks for negative answers.
        program_random().seed(1);
        RunSeen seen;
        test::ModalAnswer::next([&seen](QWidget* window) { drive_run_by_pad(window, seen); },
                                &main.form, 30000);
        QTest::mouseClick(main.form.choice_label(4), Qt::LeftButton); // Subtraction
        QVERIFY2(seen.failure.isEmpty(), qPrintable(seen.failure));
        QCOMPARE(seen.title, QStringLiteral("Skyquill - Subtraction"));
        QCOMPARE(seen.questions.size(), 5);
        QVERIFY(std::any_of(seen.questions.begin(), seen.questions.end(), [](const QString& q) {
            return q.section(QLatin1Char('='), 1).trimmed().startsWith(u'-');
        }));
        QCOMPARE(seen.record.answered_correctly.mid(0, 5), QVector<Flag>(5, flag_true));
        QVERIFY(main.form.findChildren<ActivityForm*>().isEmpty());
    }

    // Voices off: a wrong answer beeps and the faces shake, then hide again.
    void addition_with_faces()
    {
        MainWindowFixture main(flag_false);
        int beeps = 0;
        set_beep_function([&beeps] { ++beeps; });
        RunSeen seen;
        test::ModalAnswer::next([&seen](QWidget* window) { drive_run(window, 0, seen); },
                                &main.form, 20000);
        QTest::mouseClick(main.form.choice_label(2), Qt::LeftButton);
        set_beep_function({});

        QVERIFY2(seen.failure.isEmpty(), qPrintable(seen.failure));
        QCOMPARE(beeps, 1);
        QVERIFY(seen.faces_hidden_after_wrong);
        const QVector<Flag> expected{flag_false, flag_true, flag_true, flag_true, flag_true};
        QCOMPARE(seen.record.answered_correctly.mid(0, 5), expected);
    }
};

QTEST_MAIN(TestActivityRun)
#include "test_activity_run.moc"
