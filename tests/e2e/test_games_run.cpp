// One short game of each kind in the real program under the X server, played with the
// pointer as a child would: Riri Dove from the main window's games panel, its answers dragged
// (press, move, release) onto the number pieces; Duru Vevodudi from the Games menu, its
// moving pieces clicked. The program's controls are read through the accessibility bus: the
// question's numbers, the pieces with their places on the screen, the answer built so far.

#include "core/settings_file.h"
#include "support/program_under_test.h"
#include "support/required_service.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>
#include <QtTest>

#include <optional>

using namespace sq;

namespace {

const QString sign_in_title = QStringLiteral("^Skyquill  -  Sign-In$");
const QString main_title = QStringLiteral("^Skyquill $");
const QString setup_title = QStringLiteral("Select Game Operation");
const QString riri_title = QStringLiteral("Skyquill - Riri Dove");
const QString duru_title = QStringLiteral("Skyquill - Word Scramble  ");
const QString system_python = QStringLiteral("/usr/bin/python3");

QString controls_script()
{
    return QStringLiteral(SKYQUILL_SOURCE_DIR "/tests/e2e/atspi_controls.py");
}

// One control as the accessibility bus shows it.
struct Control {
    QString role;
    QString name;
    QString description;
    QRect rect; // on the screen
};

struct Controls {
    QList<Control> all;

    std::optional<Control> named(const QString& description) const
    {
        for (const Control& c : all)
            if (c.description == description)
                return c;
        return std::nullopt;
    }
    std::optional<Control> with_name(const QString& role, const QString& name) const
    {
        for (const Control& c : all)
            if (c.role == role && c.name == name)
                return c;
        return std::nullopt;
    }
    QString text(const QString& description) const
    {
        const std::optional<Control> c = named(description);
        return c ? c->name : QString();
    }
};

bool accessibility_tools_present()
{
    return QFileInfo(system_python).isExecutable()
           && test::run_tool(system_python, {QStringLiteral("-c"), QStringLiteral("import pyatspi")})
           && QFileInfo(QStringLiteral("/usr/libexec/at-spi-bus-launcher")).isExecutable()
           && QFileInfo(QStringLiteral("/usr/bin/dbus-launch")).isExecutable();
}

// A session bus with the accessibility bus for the program under test, for one test run.
class AccessibilityBus {
public:
    bool start()
    {
        QByteArray out;
        if (!test::run_tool(QStringLiteral("/usr/bin/dbus-launch"), {QStringLiteral("--sh-syntax")},
                            10000, &out))
            return false;
        const QRegularExpression address(QStringLiteral("DBUS_SESSION_BUS_ADDRESS='([^']*)'"));
        const QRegularExpression pid(QStringLiteral("DBUS_SESSION_BUS_PID=(\\d+)"));
        const QString text = QString::fromLocal8Bit(out);
        const auto address_match = address.match(text);
        const auto pid_match = pid.match(text);
        if (!address_match.hasMatch() || !pid_match.hasMatch())
            return false;
        bus_pid_ = pid_match.captured(1).toLongLong();
        qputenv("DBUS_SESSION_BUS_ADDRESS", address_match.captured(1).toLocal8Bit());
        qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
        launcher_.start(QStringLiteral("/usr/libexec/at-spi-bus-launcher"),
                        {QStringLiteral("--launch-immediately")});
        if (!launcher_.waitForStarted(5000))
            return false;
        QThread::msleep(800);
        return true;
    }

    ~AccessibilityBus()
    {
        if (launcher_.state() != QProcess::NotRunning) {
            launcher_.terminate();
            launcher_.waitForFinished(3000);
        }
        if (bus_pid_ > 0)
            test::run_tool(QStringLiteral("kill"), {QString::number(bus_pid_)});
    }

private:
    QProcess launcher_;
    qint64 bus_pid_ = 0;
};

Controls read_controls(const test::ProgramUnderTest& program, const QString& title)
{
    QByteArray out;
    test::run_tool(system_python, {controls_script(), QString::number(program.pid()), title}, 15000, &out);
    Controls controls;
    for (const QString& line : QString::fromUtf8(out).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList f = line.split(QLatin1Char('\t'));
        if (f.size() != 7)
            continue;
        controls.all.append({f[0], f[1], f[2], QRect(f[3].toInt(), f[4].toInt(), f[5].toInt(), f[6].toInt())});
    }
    return controls;
}

bool xdotool(const QStringList& arguments)
{
    return test::run_tool(QStringLiteral("xdotool"), arguments, 10000);
}

QString number(int n)
{
    return QString::number(n);
}

bool click(QPoint at)
{
    return xdotool({QStringLiteral("mousemove"), number(at.x()), number(at.y()), QStringLiteral("sleep"),
                    QStringLiteral("0.1"), QStringLiteral("click"), QStringLiteral("1")});
}

// Press on from, move through the gap between the rows to to, release there.
bool drag(QPoint from, QPoint through, QPoint to)
{
    return xdotool({QStringLiteral("mousemove"), number(from.x()), number(from.y()),
                    QStringLiteral("sleep"), QStringLiteral("0.1"), QStringLiteral("mousedown"), QStringLiteral("1"),
                    QStringLiteral("sleep"), QStringLiteral("0.1"),
                    QStringLiteral("mousemove"), number(through.x()), number(through.y()),
                    QStringLiteral("sleep"), QStringLiteral("0.1"),
                    QStringLiteral("mousemove"), number(to.x()), number(to.y() - 4),
                    QStringLiteral("sleep"), QStringLiteral("0.1"),
                    QStringLiteral("mousemove"), number(to.x()), number(to.y()),
                    QStringLiteral("sleep"), QStringLiteral("0.1"), QStringLiteral("mouseup"), QStringLiteral("1")});
}

// The result of the question on show: the game's operation is Addition.
QString answer_of(const Controls& c)
{
    bool first_ok = false;
    bool second_ok = false;
    const int first = c.text(QStringLiteral("number1")).toInt(&first_ok);
    const int second = c.text(QStringLiteral("number2")).toInt(&second_ok);
    return first_ok && second_ok ? QString::number(first + second) : QString();
}

// Waits until the window's controls satisfy done; the last reading in controls.
template <class Done>
bool wait_for(const test::ProgramUnderTest& program, const QString& title, Controls& controls,
              Done done, int timeout_ms = 10000)
{
    QDeadlineTimer deadline(timeout_ms);
    do {
        controls = read_controls(program, title);
        if (done(controls))
            return true;
        QThread::msleep(150);
    } while (!deadline.hasExpired());
    return false;
}

// Pieces fly under the controls along the top of the field, where a click would not reach
// them.
bool under_another_control(const Controls& c, const Control& piece)
{
    for (const Control& other : c.all)
        if (!other.description.startsWith(QStringLiteral("alphabet(")) && other.role != QStringLiteral("dialog")
            && other.role != QStringLiteral("image") && other.rect.contains(piece.rect.center()))
            return true;
    return false;
}

// Five questions at level 1, silent; pieces that move every five seconds.
Settings game_settings(int operation, int view_mode)
{
    Settings s = default_settings();
    s.question_count = 5;
    s.user_level = 1;
    s.sign_option = 0;
    s.sound_on = flag_false;
    s.voices_on = flag_false;
    s.game_operation = static_cast<Integer>(operation);
    s.game_view_mode = static_cast<Integer>(view_mode);
    s.game_flash_seconds = 2;
    s.extra_numbers = 2;
    s.scramble_speed = 5000;
    return s;
}

QString progress_of(int question)
{
    return QStringLiteral("Question\\n%1 of 5").arg(question);
}

void save_screenshot(const test::ProgramUnderTest& program, const QString& name)
{
    const QSize screen = program.screen_size();
    const QString path = test::screenshot_path(
        QStringLiteral("%1-%2x%3.png").arg(name).arg(screen.width()).arg(screen.height()));
    if (!path.isEmpty())
        program.screenshot(path);
}

} // namespace

class TestGamesRun : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        const QString missing = test::ProgramUnderTest::missing_tools();
        SQ_REQUIRE_SERVICE(missing.isEmpty(), qPrintable(missing));
        SQ_REQUIRE_SERVICE(accessibility_tools_present(),
                           "no accessibility bus tools (at-spi2-core, python3-pyatspi, dbus-x11)");
        QVERIFY2(bus_.start(), "the accessibility bus did not start");
    }

    // Riri Dove in No View mode, started from the games panel: every answer is worked out
    // from the question and dragged, character by character, onto the number pieces; the
    // second question first gets a wrong drop. The window closes by itself at the end.
    void riri_dove_from_the_games_panel()
    {
        test::ProgramUnderTest program;
        program.write_file(QString::fromLatin1(settings_file_name), format_settings(game_settings(2, 3)));
        sign_in(program);

        // " Games " opens the panel; its Riri Dove picture starts the game's set-up.
        Controls main = read_controls(program, QStringLiteral("Skyquill "));
        const std::optional<Control> games = main.with_name(QStringLiteral("label"), QStringLiteral(" Games "));
        QVERIFY2(games, "no Games label");
        QVERIFY(click(games->rect.center()));
        Controls panel;
        QVERIFY2(wait_for(program, QStringLiteral("Skyquill "), panel, [](const Controls& c) {
            return c.with_name(QStringLiteral("label"), QStringLiteral(" RIRI DOVE GAME ")).has_value();
        }), "the games panel did not open");
        QVERIFY(click(panel.with_name(QStringLiteral("label"), QStringLiteral(" RIRI DOVE GAME "))->rect.center()));
        start_from_setup(program, QStringLiteral(" Riri Dove  "));

        const QString game = program.wait_for_window(QStringLiteral("^") + riri_title + QStringLiteral("$"));
        QVERIFY2(!game.isEmpty(), "Riri Dove did not open");
        for (int q = 1; q <= 5; ++q) {
            Controls c;
            QVERIFY2(wait_for(program, riri_title, c, [q](const Controls& r) {
                return r.text(QStringLiteral("progress_label")) == progress_of(q)
                       && r.named(QStringLiteral("alphabet(0)")).has_value();
            }), qPrintable(QStringLiteral("question %1 did not come").arg(q)));
            const QString answer = answer_of(c);
            QVERIFY2(!answer.isEmpty(), "the question cannot be read");
            // No View: the answer row shows question marks only.
            QCOMPARE(c.text(QStringLiteral("alphabet(0)")), QStringLiteral("?"));
            if (q == 1)
                save_screenshot(program, QStringLiteral("riri_dove"));
            QStringList used;
            if (q == 2)
                wrong_drop(program, c, answer);
            for (int k = 0; k < answer.size(); ++k) {
                const std::optional<Control> piece = c.named(QStringLiteral("alphabet(%1)").arg(k));
                QVERIFY(piece);
                std::optional<Control> target;
                for (const Control& n : c.all)
                    if (n.description.startsWith(QStringLiteral("letter(")) && n.name == answer.mid(k, 1)
                        && !used.contains(n.description) && !target)
                        target = n;
                QVERIFY2(target, qPrintable(QStringLiteral("no number piece shows %1").arg(answer.at(k))));
                used << target->description;
                const QPoint through(piece->rect.center().x(), (piece->rect.top() + target->rect.bottom()) / 2);
                QVERIFY(drag(piece->rect.center(), through, target->rect.center()));
                const QString built = answer.left(k + 1);
                const bool last = k + 1 == answer.size();
                QVERIFY2(wait_for(program, riri_title, c, [&](const Controls& r) {
                    return r.text(QStringLiteral("word_assembly")) == built || (last && r.all.isEmpty());
                }, 5000), qPrintable(QStringLiteral("the drop of %1 was not taken").arg(answer.at(k))));
                if (q == 1 && k == 0)
                    save_screenshot(program, QStringLiteral("riri_dove_joined"));
            }
        }
        QVERIFY2(program.wait_for_window_gone(QStringLiteral("^") + riri_title + QStringLiteral("$"), 15000),
                 "Riri Dove did not close at the end of the game");
        QVERIFY(program.is_running());
        leave(program);
        Settings saved;
        QVERIFY(read_settings_file(program.file(QString::fromLatin1(settings_file_name)), saved) == 0);
        QCOMPARE(saved.game_operation, Integer(2));
        QCOMPARE(saved.game_view_mode, Integer(3));
    }

    // Duru Vevodudi in Flash mode, started from the Games menu: the moving pieces of each
    // answer are clicked where the accessibility bus shows them (the pieces move every 5 s;
    // a click that comes as they move is tried again). The speed bar is moved one page
    // faster, and the speed is saved with the settings.
    void duru_vevodudi_from_the_games_menu()
    {
        test::ProgramUnderTest program;
        // Addition / Subtraction stored; Addition is chosen in the set-up below.
        program.write_file(QString::fromLatin1(settings_file_name), format_settings(game_settings(5, 2)));
        sign_in(program);

        QVERIFY(program.key(QStringLiteral("alt+a")));
        QTest::qWait(300);
        QVERIFY(program.key(QStringLiteral("g")));
        QTest::qWait(300);
        QVERIFY(program.key(QStringLiteral("s")));
        Controls setup;
        QVERIFY2(wait_for(program, setup_title, setup, [](const Controls& c) {
            return c.with_name(QStringLiteral("image"), QStringLiteral("Addition")).has_value();
        }), "the game set-up did not open");
        // The operation is chosen with the pointer: Addition.
        QVERIFY(click(setup.with_name(QStringLiteral("image"), QStringLiteral("Addition"))->rect.center()));
        start_from_setup(program, QStringLiteral(" Duru Vevodudi  "));

        const QString game = program.wait_for_window(QStringLiteral("^") + duru_title + QStringLiteral("$"));
        QVERIFY2(!game.isEmpty(), "Duru Vevodudi did not open");
        for (int q = 1; q <= 5; ++q) {
            Controls c;
            QVERIFY2(wait_for(program, duru_title, c, [q](const Controls& r) {
                return r.text(QStringLiteral("progress_label")) == progress_of(q);
            }), qPrintable(QStringLiteral("question %1 did not come").arg(q)));
            const QString answer = answer_of(c);
            QVERIFY2(!answer.isEmpty(), "the question cannot be read");
            if (q == 1) {
                // Flash: the result is shown at first.
                QVERIFY(c.with_name(QStringLiteral("label"), QLatin1Char(' ') + answer + QLatin1Char(' ')));
                save_screenshot(program, QStringLiteral("duru_vevodudi"));
                const std::optional<Control> speed = c.with_name(QStringLiteral("scroll bar"), QStringLiteral("Speed"));
                QVERIFY(speed);
                // A click in the bar left of its handle: one page faster.
                QVERIFY(click(QPoint(speed->rect.left() + speed->rect.height() + 4, speed->rect.center().y())));
            }
            for (int k = 0; k < answer.size(); ++k) {
                const QString built = answer.left(k + 1);
                const bool last = k + 1 == answer.size();
                bool taken = false;
                for (int attempt = 0; attempt < 6 && !taken; ++attempt) {
                    c = read_controls(program, duru_title);
                    std::optional<Control> piece;
                    for (const Control& p : c.all)
                        if (p.description.startsWith(QStringLiteral("alphabet(")) && p.name == answer.mid(k, 1)
                            && p.rect.width() > 4 && p.rect.right() < program.screen_size().width()
                            && !under_another_control(c, p) && !piece)
                            piece = p;
                    if (!piece) {
                        QThread::msleep(500); // out of sight: it comes back
                        continue;
                    }
                    QVERIFY(click(piece->rect.center()));
                    taken = wait_for(program, duru_title, c, [&](const Controls& r) {
                        return r.text(QStringLiteral("word_assembly")) == built || (last && r.all.isEmpty())
                               || (last && r.text(QStringLiteral("progress_label")) != progress_of(q));
                    }, 1500);
                }
                QVERIFY2(taken, qPrintable(QStringLiteral("no click on %1 was taken").arg(answer.at(k))));
            }
        }
        QVERIFY2(program.wait_for_window_gone(QStringLiteral("^") + duru_title + QStringLiteral("$"), 15000),
                 "Duru Vevodudi did not close at the end of the game");
        leave(program);
        Settings saved;
        QVERIFY(read_settings_file(program.file(QString::fromLatin1(settings_file_name)), saved) == 0);
        QCOMPARE(saved.scramble_speed, Integer(4500));
        QCOMPARE(saved.game_operation, Integer(2));
    }

private:
    void sign_in(test::ProgramUnderTest& program)
    {
        QVERIFY(program.start());
        const QString sign_in = program.wait_for_window(sign_in_title, 30000);
        QVERIFY2(!sign_in.isEmpty(), program.output().constData());
        QVERIFY(program.activate(sign_in));
        QVERIFY(program.type(QStringLiteral("Robin")));
        QVERIFY(program.key(QStringLiteral("Return")));
        QVERIFY(program.wait_for_window_gone(sign_in_title));
        main_ = program.wait_for_window(main_title);
        QVERIFY(!main_.isEmpty());
        QVERIFY(program.activate(main_));
        QTest::qWait(800);
    }

    void start_from_setup(test::ProgramUnderTest& program, const QString& caption)
    {
        Controls setup;
        QVERIFY2(wait_for(program, setup_title, setup, [](const Controls& c) {
            return c.with_name(QStringLiteral("push button"), QStringLiteral("Start")).has_value();
        }), "the game set-up did not open");
        QVERIFY(setup.with_name(QStringLiteral("label"), caption));
        QVERIFY(click(setup.with_name(QStringLiteral("push button"), QStringLiteral("Start"))->rect.center()));
    }

    // A drop of the first answer piece on a number piece that shows another character.
    void wrong_drop(test::ProgramUnderTest& program, Controls& c, const QString& answer)
    {
        const std::optional<Control> piece = c.named(QStringLiteral("alphabet(0)"));
        for (const Control& n : c.all) {
            if (!n.description.startsWith(QStringLiteral("letter(")) || n.name == answer.left(1))
                continue;
            QVERIFY(drag(piece->rect.center(), QPoint(piece->rect.center().x(), n.rect.bottom() + 80),
                         n.rect.center()));
            QTest::qWait(1500); // the faces shake
            c = read_controls(program, riri_title);
            QVERIFY(c.text(QStringLiteral("word_assembly")).isEmpty());
            return;
        }
    }

    // Exit from the main window; the settings are written on the way out.
    void leave(test::ProgramUnderTest& program)
    {
        QVERIFY(program.activate(main_));
        QVERIFY(program.key(QStringLiteral("alt+e")));
        QVERIFY2(program.wait_for_exit(), "the program did not end after Exit");
    }

    AccessibilityBus bus_;
    QString main_;
};

QTEST_GUILESS_MAIN(TestGamesRun)
#include "test_games_run.moc"
