// One running copy per program folder, with the real program under the real X server: a
// second start on the same folder brings the running copy to the front and ends at once
// with 0, writing nothing; a copy killed with SIGKILL leaves the folder to the next start; a
// copy that does not answer (stopped) is told to the user, and no second copy runs; what a
// write cut short left is removed at the start.

#include "core/program_folder_claim.h"
#include "core/settings_file.h"
#include "support/accessible_controls.h"
#include "support/program_under_test.h"
#include "support/required_service.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QtTest>

#include <csignal>

using namespace sq;

namespace {

const QString sign_in_title = QStringLiteral("^Skyquill  -  Sign-In$");
const QString main_title = QStringLiteral("^Skyquill $");
const QString lock_name = QString::fromLatin1(ProgramFolderClaim::lock_file_name);

QByteArray lived_in_settings()
{
    Settings s = default_settings();
    s.user_level = 6;
    s.question_count = 30;
    s.adult_mode = true;
    s.activity_fame[0] = FameRow{QStringLiteral("ROBIN"), 903, QStringLiteral("L6 Q30")};
    return format_settings(s);
}

QString active_window()
{
    QByteArray out;
    test::run_tool(QStringLiteral("xdotool"), {QStringLiteral("getactivewindow")}, 5000, &out);
    return QString::fromLatin1(out).trimmed();
}

bool wait_until_active(const QString& window, int timeout_ms = test::scaled_ms(5000))
{
    return QTest::qWaitFor([&] { return active_window() == window; }, timeout_ms);
}

// The window's size as the X server has it ("1024x741"), empty when it cannot be read.
QString window_size(const QString& window)
{
    QByteArray out;
    test::run_tool(QStringLiteral("xdotool"),
                   {QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), window}, 5000,
                   &out);
    QString width;
    QString height;
    for (const QString& line : QString::fromLatin1(out).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("WIDTH=")))
            width = line.mid(6);
        if (line.startsWith(QLatin1String("HEIGHT=")))
            height = line.mid(7);
    }
    return width.isEmpty() || height.isEmpty() ? QString() : width + QLatin1Char('x') + height;
}

// Everything in the folder with its size and time, to see that a start wrote nothing.
QStringList folder_state(const QString& folder)
{
    QStringList state;
    for (const QFileInfo& info : QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden
                                                            | QDir::System | QDir::NoDotAndDotDot))
        state << info.fileName() + QLatin1Char(' ') + QString::number(info.size())
                + QLatin1Char(' ') + info.lastModified().toString(Qt::ISODateWithMs);
    return state;
}

} // namespace

class TestSingleCopy : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        const QString missing = test::ProgramUnderTest::missing_tools();
        SQ_REQUIRE_SERVICE(missing.isEmpty(), qPrintable(missing));
        SQ_START_ACCESSIBILITY_BUS(bus_);
    }

    // A child double-clicks the icon again: the running copy's window comes to the front
    // (restored when minimised), the second start ends with 0 within moments, there is still
    // one window, and the folder is as it was. A copy running on another folder is another
    // program: it is left alone.
    void a_second_start_brings_the_running_copy_forward_data()
    {
        QTest::addColumn<bool>("main_window_minimised");
        QTest::newRow("the sign-in behind another folder's copy") << false;
        QTest::newRow("the main window minimised") << true;
    }
    void a_second_start_brings_the_running_copy_forward()
    {
        QFETCH(bool, main_window_minimised);
        test::ProgramUnderTest first;
        first.write_file(QString::fromLatin1(settings_file_name), lived_in_settings());
        QVERIFY(first.start());
        QString front;
        QString size_before;
        test::ProgramUnderTest other;
        if (main_window_minimised) {
            const QString main = first.sign_in(QStringLiteral("Kim"));
            QVERIFY2(!main.isEmpty(), first.output().constData());
            size_before = window_size(main);
            QVERIFY(!size_before.isEmpty());
            QVERIFY(first.minimise(main));
            QTRY_COMPARE_WITH_TIMEOUT(first.window_state(main), QStringLiteral("Iconic"), 5000);
            front = main;
        } else {
            front = first.wait_for_window(sign_in_title, 30000);
            QVERIFY2(!front.isEmpty(), first.output().constData());
            QVERIFY(other.start());
            const QString other_sign_in = other.wait_for_window(sign_in_title, 30000);
            QVERIFY2(!other_sign_in.isEmpty(), other.output().constData());
            QVERIFY(other.activate(other_sign_in));
            QVERIFY(wait_until_active(other_sign_in));
        }
        // Not a condition to be seen from outside: what the start and the sign-in write (the
        // settings a moment later) is done.
        QTest::qWait(test::scaled_ms(500));
        const QStringList folder_before = folder_state(first.folder());

        test::ProgramUnderTest second(test::ProgramUnderTest::SameFolderAs{first});
        QElapsedTimer clock;
        clock.start();
        QVERIFY(second.start());
        QVERIFY2(second.wait_for_exit(15000), "the second start did not end");
        const qint64 took_ms = clock.elapsed();
        QCOMPARE(second.exit_status(), QProcess::NormalExit);
        QVERIFY2(second.exit_code() == 0, second.output().constData());
        QVERIFY2(took_ms < ProgramFolderClaim::default_answer_timeout_ms,
                 qPrintable(QStringLiteral("the second start took %1 ms").arg(took_ms)));

        QVERIFY2(wait_until_active(front), "the running copy did not come to the front");
        if (main_window_minimised) {
            // Back as it was: maximised, not shrunk to a normal window.
            QCOMPARE(first.window_state(front), QStringLiteral("Normal"));
            QTRY_COMPARE_WITH_TIMEOUT(window_size(front), size_before, 5000);
        }
        QVERIFY(first.is_running());
        QCOMPARE(first.windows(main_window_minimised ? main_title : sign_in_title),
                 QStringList{front});
        QCOMPARE(folder_state(first.folder()), folder_before);
        if (!main_window_minimised)
            QVERIFY2(other.is_running(), "the copy on another folder was disturbed");
    }

    // SIGKILL (or a crash, or the power) leaves the lock file behind; the next start takes it
    // over and runs, and a start after that hands over to it.
    void a_killed_copy_leaves_the_folder_to_the_next_start()
    {
        test::ProgramUnderTest program;
        QVERIFY(program.start());
        QVERIFY2(!program.wait_for_window(sign_in_title, 30000).isEmpty(),
                 program.output().constData());
        QVERIFY(QFileInfo::exists(program.file(lock_name)));
        QCOMPARE(::kill(pid_t(program.pid()), SIGKILL), 0);
        QVERIFY(program.wait_for_exit());
        QVERIFY(QFileInfo::exists(program.file(lock_name)));

        QVERIFY(program.start());
        const QString sign_in = program.wait_for_window(sign_in_title, 30000);
        QVERIFY2(!sign_in.isEmpty(), program.output().constData());

        test::ProgramUnderTest second(test::ProgramUnderTest::SameFolderAs{program});
        QVERIFY(second.start());
        QVERIFY(second.wait_for_exit(15000));
        QCOMPARE(second.exit_code(), 0);
        QVERIFY(program.is_running());
    }

    // A copy that holds the folder but does not answer (stopped here; hung in life): the
    // second start says so plainly and ends once it is read, without running a second copy
    // or writing a file. The stopped copy goes on when it is let go.
    void a_copy_that_does_not_answer_is_told()
    {
        test::ProgramUnderTest first;
        first.write_file(QString::fromLatin1(settings_file_name), lived_in_settings());
        QVERIFY(first.start());
        const QString sign_in = first.wait_for_window(sign_in_title, 30000);
        QVERIFY2(!sign_in.isEmpty(), first.output().constData());
        QTest::qWait(test::scaled_ms(500)); // not a condition: what the start writes is done
        const QStringList folder_before = folder_state(first.folder());
        QCOMPARE(::kill(pid_t(first.pid()), SIGSTOP), 0);

        test::ProgramUnderTest second(test::ProgramUnderTest::SameFolderAs{first});
        QVERIFY(second.start());
        const QString box = second.wait_for_window(main_title, 30000);
        ::kill(pid_t(first.pid()), SIGCONT);
        QVERIFY2(!box.isEmpty(), second.output().constData());
        test::Controls controls;
        QVERIFY(test::wait_for_controls(second, {}, controls, [](const test::Controls& c) {
            return !c.named_from(
                         QStringLiteral("label"),
                         QStringLiteral("Skyquill is already running on this program folder."))
                        .isEmpty();
        }));
        QVERIFY(second.windows(sign_in_title).isEmpty());
        QVERIFY(second.activate(box) && second.key(QStringLiteral("Return")));
        QVERIFY(second.wait_for_exit(10000));
        QCOMPARE(second.exit_code(), 1);

        QCOMPARE(folder_state(first.folder()), folder_before);
        QVERIFY(first.is_running());
        QVERIFY(first.activate(sign_in));
    }

    // A write cut short leaves its temporary file; the next start removes it, and only it.
    void what_a_write_cut_short_left_is_removed_at_the_start()
    {
        test::ProgramUnderTest program;
        program.write_file(QString::fromLatin1(settings_file_name), lived_in_settings());
        const QStringList leftovers{QStringLiteral(".skyqil.set.Ab3xZ9"),
                                    QStringLiteral(".sq_data.log.q1W2e3")};
        const QStringList kept{QStringLiteral(".skyqil.set.mine"), QStringLiteral("notes.txt"),
                               QStringLiteral(".notes.txt.Ab3xZ9")};
        for (const QString& name : leftovers + kept)
            program.write_file(name, "half of a file");
        QVERIFY(program.start());
        QVERIFY2(!program.wait_for_window(sign_in_title, 30000).isEmpty(),
                 program.output().constData());
        for (const QString& name : leftovers)
            QVERIFY2(!QFileInfo::exists(program.file(name)), qPrintable(name));
        for (const QString& name : kept)
            QCOMPARE(program.read_file(name), QByteArray("half of a file"));
        QCOMPARE(program.read_file(QString::fromLatin1(settings_file_name)), lived_in_settings());
    }

private:
    test::AccessibilityBus bus_;
};

QTEST_MAIN(TestSingleCopy)

#include "test_single_copy.moc"
