/*
 * Drives the sign-in window with real key presses and clicks and checks which names it accepts,
 * how it refuses the others and when it plays its greeting. Most tests build a SignInFixture,
 * which shows the window and counts beeps, then type into the name box and look at the dialog's
 * result and student_name(). The validator is also tested alone, and the greeting with recording
 * players instead of the fixture. The settings, the beep function and the main players are shared
 * by the whole program, so init() resets the first, and whoever installs one of the others takes
 * it away again.
 */
#include "audio/main_players.h"
#include "sound/system_beep.h"
#include "support/recording_media_device.h"
#include "support/settings_change.h"
#include "support/temp_program_folder.h"
#include "ui/sign_in.h"
#include "ui/student_name_validator.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using namespace sq;
using sq::test::change_settings;

// The sign-in window as the student meets it: shown, with the name box to type into.
class SignInFixture {
public:
    SignInFixture()
        : window(QPixmap())
    {
        // Installed before the window is shown, so no beep is missed. The function holds this
        // fixture's address, so a fixture must not be copied or moved.
        set_beep_function([this] { ++beeps; });
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
    // Without this the program would keep a function pointing into a destroyed fixture.
    ~SignInFixture() { set_beep_function({}); }

    void type(const QString& text) { QTest::keyClicks(window.name_box(), text); }
    void press(Qt::Key key) { QTest::keyClick(window.name_box(), key); }
    // Being hidden is not enough, since a rejected dialog is hidden too; the result must also be
    // Accepted.
    bool closed_with_ok() const
    {
        return !window.isVisible() && window.result() == QDialog::Accepted;
    }

    SignIn window;
    int beeps = 0;
};

class TestSignIn : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // Voices are off so that the fixture's windows play no greeting; the greeting test sets
        // its own values afterwards.
        change_settings([&](Settings& s) {
            s.sound_on = true;
            s.voices_on = false;
            s.adult_mode = false;
        });
    }

    void caption_has_two_blanks_around_the_dash()
    {
        SignInFixture f;
        QCOMPARE(f.window.windowTitle(), QStringLiteral("Skyquill  -  Sign-In"));
        QVERIFY(f.window.name_box()->isVisible());
        QVERIFY(f.window.ok_button()->isVisible());
        QCOMPARE(f.window.ok_button()->text(), QStringLiteral("&OK"));
    }

    // For refused rows the last column is the name the window reports afterwards, which stays
    // empty even when blanks were typed.
    void names_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("signed_in");
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << "Ada" << true << "Ada";
        QTest::newRow("blanks around are trimmed") << "   Ada Byron  " << true << "Ada Byron";
        QTest::newRow("blanks inside stay") << "Mary  Ann" << true << "Mary  Ann";
        QTest::newRow("empty is refused") << "" << false << "";
        QTest::newRow("blanks only are refused") << "    " << false << "";
    }
    // Enter in the name box acts as OK.
    void names()
    {
        QFETCH(QString, typed);
        QFETCH(bool, signed_in);
        QFETCH(QString, name);
        SignInFixture f;
        // The spy must exist before Enter is pressed. A refusal gives exactly one signal and one
        // beep, an accepted name neither.
        QSignalSpy refused(&f.window, &SignIn::name_refused);
        f.type(typed);
        f.press(Qt::Key_Return);
        QCOMPARE(f.closed_with_ok(), signed_in);
        QCOMPARE(f.window.student_name(), name);
        QCOMPARE(refused.count(), signed_in ? 0 : 1);
        QCOMPARE(f.beeps, signed_in ? 0 : 1);
        if (!signed_in) {
            // The window stays, the blanks stay in the box and the focus goes back there.
            QVERIFY(f.window.isVisible());
            QCOMPARE(f.window.name_box()->text(), typed);
            QCOMPARE(f.window.focusWidget(), f.window.name_box());
        }
    }

    void ok_button_signs_in_like_enter()
    {
        SignInFixture f;
        f.type(QStringLiteral(" Lin "));
        QTest::mouseClick(f.window.ok_button(), Qt::LeftButton);
        QVERIFY(f.closed_with_ok());
        QCOMPARE(f.window.student_name(), QStringLiteral("Lin"));
    }

    void refused_then_corrected()
    {
        SignInFixture f;
        f.press(Qt::Key_Enter);
        QVERIFY(f.window.isVisible());
        f.type(QStringLiteral("Bo"));
        f.press(Qt::Key_Enter);
        QVERIFY(f.closed_with_ok());
        QCOMPARE(f.window.student_name(), QStringLiteral("Bo"));
        QCOMPARE(f.beeps, 1);
    }

    void name_has_at_most_25_characters()
    {
        SignInFixture f;
        // Thirty characters are typed, 26 letters and 4 digits; the first 25 stay, which ends the
        // text at "y".
        f.type(QStringLiteral("abcdefghijklmnopqrstuvwxyz0123"));
        QCOMPARE(f.window.name_box()->text(), QStringLiteral("abcdefghijklmnopqrstuvwxy"));
        f.press(Qt::Key_Return);
        QCOMPARE(f.window.student_name().size(), max_student_name_length);
    }

    // Long names are read whole while they are typed: the type shrinks to fit the box, short
    // names keep the designed size.
    void long_names_fit_the_box_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("shrinks");
        QTest::newRow("short") << "Kim" << false;
        QTest::newRow("25 wide letters") << "WWWWWWWWWWWWWWWWWWWWWWWWW" << true;
        QTest::newRow("25 letters of a real name") << "Maximilian Alexander Wong" << true;
    }
    void long_names_fit_the_box()
    {
        QFETCH(QString, name);
        QFETCH(bool, shrinks);
        SignInFixture f;
        const QLineEdit* box = f.window.name_box();
        // Read before typing, because the font changes with the text. The box pointer stays valid
        // and gives the current font on each later call.
        const double designed = box->font().pointSizeF();
        f.type(name);
        QCOMPARE(box->text(), name);
        // The text must be narrower than the box inside its frame; on failure the message tells
        // the type size reached.
        QVERIFY2(box->fontMetrics().horizontalAdvance(name) < box->contentsRect().width(),
                 qPrintable(QString::number(box->font().pointSizeF())));
        QCOMPARE(box->font().pointSizeF() < designed, shrinks);
        QVERIFY(box->font().pointSizeF() >= least_name_points);
        // Wiped out again, the name box has its designed type back.
        QTest::keyClick(f.window.name_box(), Qt::Key_A, Qt::ControlModifier);
        f.press(Qt::Key_Backspace);
        // Exact equality: the size has to return to the designed value itself, not merely close to
        // it.
        QCOMPARE(box->font().pointSizeF(), designed);
    }

    // An emoji pasted where only one place is left would be cut in two: it is refused.
    void a_character_is_never_cut_in_two()
    {
        SignInFixture f;
        // The emoji takes two UTF-16 units. After 24 letters it would make 26, over the limit of
        // 25; with one letter removed, 23 + 2 = 25 just fits.
        f.type(QString(24, QLatin1Char('a')));
        f.window.name_box()->insert(QStringLiteral("\U0001F600"));
        QCOMPARE(f.window.name_box()->text(), QString(24, QLatin1Char('a')));
        f.window.name_box()->backspace();
        f.window.name_box()->insert(QStringLiteral("\U0001F600"));
        QCOMPARE(f.window.name_box()->text(),
                 QString(23, QLatin1Char('a')) + QStringLiteral("\U0001F600"));
    }

    void double_quote_cannot_be_typed()
    {
        SignInFixture f;
        // Each key is an edit of its own, so only the quotes are dropped and the other characters
        // stay.
        f.type(QStringLiteral("Jo\"e \"Q\""));
        QCOMPARE(f.window.name_box()->text(), QStringLiteral("Joe Q"));
        // Pasting is refused the same way.
        f.window.name_box()->clear();
        // insert() is a single edit judged as a whole, so the letters between the quotes are
        // refused along with them.
        f.window.name_box()->insert(QStringLiteral("\"Ann\""));
        QCOMPARE(f.window.name_box()->text(), QString());
    }

    void validator_rules_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("acceptable");
        // The validator accepts an empty text, or the box could not be cleared. Refusing an empty
        // name is left to the moment of signing in.
        QTest::newRow("empty") << "" << true;
        QTest::newRow("letters and blanks") << "Ana Lee" << true;
        QTest::newRow("accents and apostrophe") << "Zoë O'Neil" << true;
        QTest::newRow("comma") << "Lee, Ana" << true;
        QTest::newRow("double quote") << "A\"B" << false;
        QTest::newRow("tab") << "A\tB" << false;
        QTest::newRow("26 characters") << QString(26, QLatin1Char('x')) << false;
        QTest::newRow("an emoji") << "Ann \U0001F600" << true;
        // 0xD83D and 0xDE00 are the two surrogates that together form U+1F600; either one alone is
        // no character.
        QTest::newRow("half an emoji at the end")
            << QStringLiteral("Ann ") + QChar(0xD83D) << false;
        QTest::newRow("the other half") << QStringLiteral("Ann ") + QChar(0xDE00) << false;
    }
    void validator_rules()
    {
        QFETCH(QString, text);
        QFETCH(bool, acceptable);
        StudentNameValidator validator;
        int position = text.size();
        // Intermediate and Invalid both count as not acceptable here.
        QCOMPARE(validator.validate(text, position) == QValidator::Acceptable, acceptable);
    }

    void escape_and_close_do_not_leave()
    {
        SignInFixture f;
        f.type(QStringLiteral("Ada"));
        f.press(Qt::Key_Escape);
        QVERIFY(f.window.isVisible());
        // close() returns false when the window ignores the close event. The typed "Ada" is not
        // taken as the name either, since no sign-in took place.
        QVERIFY(!f.window.close());
        QVERIFY(f.window.isVisible());
        QVERIFY(f.window.student_name().isEmpty());
    }

    void greeting_only_for_youth_with_voices_data()
    {
        QTest::addColumn<bool>("voices");
        QTest::addColumn<bool>("adult");
        QTest::addColumn<bool>("played");
        QTest::newRow("youth, voices on") << true << false << true;
        QTest::newRow("youth, voices off") << false << false << false;
        QTest::newRow("adult, voices on") << true << true << false;
    }
    void greeting_only_for_youth_with_voices()
    {
        QFETCH(bool, voices);
        QFETCH(bool, adult);
        QFETCH(bool, played);
        test::TempProgramFolder folder;
        // Made current before the window is built, so that signin.wav is looked for in this
        // folder.
        folder.make_current();
        change_settings([&](Settings& s) {
            s.voices_on = voices;
            s.adult_mode = adult;
        });
        test::RecordingMediaDevice wave_player;
        test::RecordingMediaDevice music_player;
        set_main_players(&wave_player, &music_player);
        {
            // The window is built but never shown, so the greeting cannot depend on showing it.
            // The inner braces end its life while the players are still installed.
            SignIn window{QPixmap()};
        }
        // Both players are locals of this test, so the program's pointers to them must be cleared
        // before they go.
        set_main_players(nullptr, nullptr);
        const QStringList expected =
            played ? QStringList{folder.file(QStringLiteral("signin.wav"))} : QStringList{};
        QCOMPARE(wave_player.played_files, expected);
        QVERIFY(music_player.played_files.isEmpty());
    }
};

QTEST_MAIN(TestSignIn)
#include "test_sign_in.moc"
