// The real program as a screen reader (Orca) meets it over the desktop's accessibility bus:
// an Addition run of five questions started by pressing "Addition" on the main window, each
// question read as it is spoken ("7", "plus", "5", "equals", and the answer box that says the
// question, told to the reader again as each new question comes) and answered right by
// pressing the number-pad keys and "Check"; then the report card read as its painted words
// and left with "Exit" and "Yes". Nothing the reader meets on the way is without a name.

#include "core/settings_file.h"
#include "support/accessible_controls.h"
#include "support/program_under_test.h"
#include "support/report_card_words.h"
#include "support/required_service.h"
#include "support/screen_reader_speech.h"
#include "support/window_titles.h"

#include <QtTest>

using namespace sq;
using test::Control;
using test::Controls;

namespace {

const QString& main_title = test::main_window_title;
const QString& activity_title = test::addition_title;
const QString& card_title = test::addition_card_title;
const QString& student = test::student_name;
constexpr int question_count = 5; // the fewest a run has

// Five questions at level 1, silent, no data log; every place of the halls held by a score
// no run can beat, so that the run goes straight to its report card.
Settings reader_settings()
{
    Settings s = default_settings();
    s.question_count = question_count;
    s.user_level = 1;
    s.sign_option = 0;
    s.sound_on = false;
    s.voices_on = false;
    s.adult_mode = true;
    s.data_log_option = 1;
    for (FameRow& row : s.activity_fame)
        row = FameRow{QStringLiteral("TOP"), 999, QStringLiteral("L7 Q50")};
    return s;
}

// The controls a reader says something of, whose names must not be empty.
bool must_be_named(const Control& c)
{
    static const QStringList roles{QStringLiteral("label"), QStringLiteral("image"),
                                   QStringLiteral("push button"), QStringLiteral("text"),
                                   QStringLiteral("heading")};
    return roles.contains(c.role);
}

QStringList unnamed(const Controls& controls)
{
    QStringList found;
    for (const Control& c : controls.all)
        if (must_be_named(c) && c.name.trimmed().isEmpty())
            found << QStringLiteral("%1 at %2,%3").arg(c.role).arg(c.rect.x()).arg(c.rect.y());
    return found;
}

// The pad key a screen reader presses for a character of an answer.
QString key_name(QChar c)
{
    return c == u'-' ? QStringLiteral("Minus key") : QStringLiteral("Key %1").arg(c);
}

// What was read, for a failure's message: one control a line.
QByteArray reading(const Controls& controls)
{
    QStringList lines;
    for (const Control& c : controls.all)
        lines << QStringLiteral("%1 | %2 | %3").arg(c.role, c.name, c.description);
    return lines.join(QLatin1Char('\n')).toLocal8Bit();
}

} // namespace

class TestScreenReader : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        const QString missing = test::ProgramUnderTest::missing_tools();
        SQ_REQUIRE_SERVICE(missing.isEmpty(), qPrintable(missing));
        SQ_START_ACCESSIBILITY_BUS(bus_);
    }

    void an_activity_answered_through_the_accessibility_bus()
    {
        test::ProgramUnderTest program;
        program.write_file(QString::fromLatin1(settings_file_name),
                           format_settings(reader_settings()));
        QVERIFY(program.start());
        const QString main = program.sign_in(student);
        QVERIFY2(!main.isEmpty(), program.output().constData());

        // The main window's choices are buttons named by what they start.
        Controls choices;
        QVERIFY2(test::wait_for_controls(program, main_title, choices,
                                         [](const Controls& c) {
                                             return c
                                                 .with_name(QStringLiteral("push button"),
                                                            QStringLiteral("Addition"))
                                                 .has_value();
                                         }),
                 "no Addition button on the main window");
        for (const char* name : {"Multiplication / Division", "Multiplication", "Division",
                                 "Subtraction", "Addition / Subtraction", "Mix-Up", "Games"})
            QVERIFY2(choices.with_name(QStringLiteral("push button"), QLatin1String(name)), name);
        QVERIFY2(unnamed(choices).isEmpty(),
                 qPrintable(unnamed(choices).join(QStringLiteral("; "))));
        QVERIFY(test::press_control(program, main_title, QStringLiteral("push button"),
                                    QStringLiteral("Addition")));
        QVERIFY2(
            !program.wait_for_window(QStringLiteral("^") + activity_title + QStringLiteral("$"))
                 .isEmpty(),
            "pressing Addition did not start the activity");

        for (int q = 1; q <= question_count; ++q) {
            Controls c;
            const QString progress =
                QStringLiteral("%1 of %2 answered").arg(q - 1).arg(question_count);
            const auto numbered = [q](const QString& spoken) {
                return QStringLiteral("Question %1 of %2: %3")
                    .arg(q)
                    .arg(question_count)
                    .arg(spoken);
            };
            QVERIFY2(test::wait_for_controls(
                         program, activity_title, c,
                         [&](const Controls& r) {
                             const std::optional<test::ShownQuestion> shown =
                                 test::shown_question(r);
                             const std::optional<Control> answer =
                                 r.with_name(QStringLiteral("text"), QStringLiteral("Answer"));
                             return r.with_name(QStringLiteral("label"), progress) && shown
                                 && answer && answer->description == numbered(shown->spoken);
                         }),
                     (QStringLiteral("question %1 cannot be read; read:\n").arg(q).toLocal8Bit()
                      + reading(c))
                         .constData());
            const std::optional<test::ShownQuestion> question = test::shown_question(c);
            QVERIFY(question);
            QVERIFY2(question->spoken.contains(QStringLiteral(" plus ")),
                     qPrintable(question->spoken));
            QVERIFY(c.with_name(QStringLiteral("image"), QStringLiteral("equals")));
            QVERIFY(test::clock_seconds(c));
            if (q == 1)
                QVERIFY2(unnamed(c).isEmpty(), qPrintable(unnamed(c).join(QStringLiteral("; "))));
            // The question was told as it came, after the verdict on the last answer, while the
            // keyboard stayed in the answer box.
            const QString told =
                (q == 1 ? QString() : QStringLiteral("Right. ")) + numbered(question->spoken);
            QVERIFY2(c.with_name(QStringLiteral("notification"), told), reading(c).constData());

            for (const QChar digit : QString::number(question->result))
                QVERIFY2(test::press_control(program, activity_title, QStringLiteral("push button"),
                                             key_name(digit)),
                         qPrintable(key_name(digit)));
            QVERIFY2(
                test::press_control(program, activity_title, QStringLiteral("push button"),
                                    QStringLiteral("Check")),
                qPrintable(QStringLiteral("Check could not be pressed at question %1").arg(q)));
            if (q < question_count)
                QVERIFY2(
                    test::wait_for_controls(
                        program, activity_title, c,
                        [&](const Controls& r) {
                            return r
                                .with_name(
                                    QStringLiteral("label"),
                                    QStringLiteral("%1 of %2 answered").arg(q).arg(question_count))
                                .has_value();
                        }),
                    qPrintable(QStringLiteral("the answer to question %1 was not taken").arg(q)));
        }

        // The report card: its painted words as a reader meets them.
        QVERIFY2(!program.wait_for_window(QStringLiteral("^") + card_title + QStringLiteral("$"))
                      .isEmpty(),
                 "the run did not end in its report card");
        Controls card;
        QVERIFY2(test::wait_for_controls(program, card_title, card,
                                         [](const Controls& c) {
                                             return c.with_name(QStringLiteral("push button"),
                                                                QStringLiteral("Exit"))
                                                        .has_value()
                                                 && !c.names(QStringLiteral("label")).isEmpty();
                                         }),
                 "the report card cannot be read");
        const QString words = test::report_card_reading(card);
        const std::optional<test::ReportCardWords> read =
            test::read_report_card_words(words, QStringLiteral("\n"));
        QVERIFY2(read, qPrintable(words));
        QCOMPARE(read->score, 100);
        QCOMPARE(read->right.size(), question_count);
        QVERIFY(read->missed.isEmpty());
        QCOMPARE(read->name, student);
        QVERIFY2(unnamed(card).isEmpty(), qPrintable(unnamed(card).join(QStringLiteral("; "))));

        QVERIFY(test::press_control(program, card_title, QStringLiteral("push button"),
                                    QStringLiteral("Exit")));
        Controls question;
        QVERIFY2(test::wait_for_controls(
                     program, main_title, question,
                     [](const Controls& c) {
                         return c.with_name(QStringLiteral("push button"), QStringLiteral("Yes"))
                             .has_value();
                     }),
                 "Exit did not ask before leaving the unprinted card");
        QVERIFY(question.with_name(
            QStringLiteral("label"),
            QStringLiteral("Do you want to exit before printing a report card?")));
        QVERIFY(test::press_control(program, main_title, QStringLiteral("push button"),
                                    QStringLiteral("Yes")));
        QVERIFY2(program.wait_for_window_gone(QStringLiteral("^") + activity_title
                                              + QStringLiteral("$")),
                 "the activity did not close after its report card");

        QVERIFY(program.activate(main));
        QVERIFY(program.key(QStringLiteral("alt+e")));
        QVERIFY2(program.wait_for_exit(), "the program did not end after Exit");
        QCOMPARE(program.exit_code(), 0);
    }

    // What a blind child hears from a real screen reader (Orca, through speech-dispatcher):
    // each question as it comes, with its number and the verdict on the last answer, a wrong
    // answer with the question again, and the report card's name and score first.
    void a_run_heard_through_a_screen_reader()
    {
        SQ_REQUIRE_SERVICE(test::ScreenReaderSpeech::tools_present(),
                           "no screen reader (orca, speech-dispatcher)");
        test::ProgramUnderTest program;
        program.write_file(QString::fromLatin1(settings_file_name),
                           format_settings(reader_settings()));
        QVERIFY(program.start());
        // Signed in before the reader starts, which would have every typed key pass through it.
        const QString main = program.sign_in(student);
        QVERIFY2(!main.isEmpty(), program.output().constData());
        test::ScreenReaderSpeech reader;
        QVERIFY2(reader.start(), reader.log_tail().constData());
        QVERIFY(test::press_control(program, main_title, QStringLiteral("push button"),
                                    QStringLiteral("Addition")));
        QVERIFY2(
            !program.wait_for_window(QStringLiteral("^") + activity_title + QStringLiteral("$"))
                 .isEmpty(),
            "pressing Addition did not start the activity");

        int heard_at = 0;
        const auto hear = [&](const QString& text) {
            heard_at = reader.wait_for(text, heard_at);
            return heard_at >= 0;
        };
        const auto press = [&](const QString& name) {
            return test::press_control(program, activity_title, QStringLiteral("push button"),
                                       name);
        };
        for (int q = 1; q <= question_count; ++q) {
            Controls c;
            QVERIFY2(test::wait_for_controls(program, activity_title, c,
                                             [&](const Controls& r) {
                                                 return r.with_name(
                                                            QStringLiteral("label"),
                                                            QStringLiteral("%1 of %2 answered")
                                                                .arg(q - 1)
                                                                .arg(question_count))
                                                     && test::shown_question(r);
                                             }),
                     reading(c).constData());
            const test::ShownQuestion question = *test::shown_question(c);
            const QString numbered = QStringLiteral("Question %1 of %2: %3")
                                         .arg(q)
                                         .arg(question_count)
                                         .arg(question.spoken);
            QVERIFY2(hear((q == 1 ? QString() : QStringLiteral("Right. ")) + numbered),
                     reader.log_tail().constData());
            if (q == 2) {
                for (const QChar digit : QString::number(question.result + 1))
                    QVERIFY(press(key_name(digit)));
                QVERIFY(press(QStringLiteral("Check")));
                QVERIFY2(hear(QStringLiteral("Not right, try again. ") + numbered),
                         reader.log_tail().constData());
                QVERIFY(press(QStringLiteral("Reset")));
            }
            for (const QChar digit : QString::number(question.result))
                QVERIFY(press(key_name(digit)));
            QVERIFY(press(QStringLiteral("Check")));
        }
        // The second question was missed at its first try: four of five.
        QVERIFY2(!program.wait_for_window(QStringLiteral("^") + card_title + QStringLiteral("$"))
                      .isEmpty(),
                 "the run did not end in its report card");
        QVERIFY2(hear(QStringLiteral("Report Card. %1. Score = 80 %").arg(student)),
                 reader.log_tail().constData());

        QVERIFY(test::press_control(program, card_title, QStringLiteral("push button"),
                                    QStringLiteral("Exit")));
        QVERIFY(test::press_control(program, main_title, QStringLiteral("push button"),
                                    QStringLiteral("Yes")));
        QVERIFY2(program.wait_for_window_gone(QStringLiteral("^") + activity_title
                                              + QStringLiteral("$")),
                 "the activity did not close after its report card");
    }

    // The program started under a German desktop (LANG, which Qt reads itself) shows its
    // menu bar in German, with the translation the build put into the program folder.
    void the_program_starts_in_the_desktops_language()
    {
        test::ProgramUnderTest program;
        program.write_file(QString::fromLatin1(settings_file_name),
                           format_settings(reader_settings()));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
            environment.remove(QString::fromLatin1(name));
        environment.insert(QStringLiteral("LANG"), QStringLiteral("de_DE.UTF-8"));
        QVERIFY(
            program.start_command(QStringLiteral(SKYQUILL_PROGRAM_DIR "/skyquill"), environment));
        const QString main = program.sign_in(student, QStringLiteral("^Skyquill  -  Anmelden$"));
        QVERIFY2(!main.isEmpty(), program.output().constData());
        const QStringList german{QStringLiteral("Beenden"), QStringLiteral("Aufgaben"),
                                 QStringLiteral("Optionen"), QStringLiteral("Drucken"),
                                 QStringLiteral("Hilfe")};
        Controls menu_bar;
        const bool read =
            test::wait_for_controls(program, main_title, menu_bar, [&](const Controls& c) {
                for (const QString& name : german)
                    if (c.named_from({}, name).isEmpty())
                        return false;
                return true;
            });
        QVERIFY2(read, reading(menu_bar).constData());
        QVERIFY(program.key(QStringLiteral("alt+b")));
        QVERIFY2(program.wait_for_exit(), "the program did not end after Beenden");
    }

private:
    test::AccessibilityBus bus_;
};

QTEST_GUILESS_MAIN(TestScreenReader)
#include "test_screen_reader.moc"
