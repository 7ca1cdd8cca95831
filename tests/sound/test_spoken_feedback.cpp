/*
 * Checks praise, encouragement, greetings, tunes, beeps and shaking faces without making a sound
 * or waiting in real time. Recording devices are registered as the main wave and music players,
 * and the tests read back their logs of commands and played files. Scripted or seeded random
 * sources decide which voice is picked, and fake clocks decide when a pause ends. The clocks also
 * call back on each reading, which is how a test looks at the faces in the middle of a shake. The
 * players, voice lists, beep function and played-out flag are program-wide, so init() sets them up
 * afresh before each test or data row.
 */
#include "audio/main_players.h"
#include "sound/system_beep.h"
#include "audio/pause_seconds.h"
#include "audio/playback.h"
#include "sound/spoken_feedback.h"
#include "audio/voice_lists.h"
#include "support/recording_media_device.h"
#include "support/settings_change.h"

#include <QLabel>
#include <QSet>
#include <QtTest>
#include <deque>

using namespace sq;
using sq::test::change_settings;
using sq::test::RecordingMediaDevice;

namespace {

// Hands out draws chosen by the test: each value v makes a draw from 0..n-1 come out as v.
class ScriptedRandom final : public RandomSource {
public:
    // n has to equal the range the code under test draws from, otherwise the scripted values come
    // out as other numbers.
    explicit ScriptedRandom(int n)
        : n_(n)
    {
    }
    // Appends, so several calls build one script that is used in the order written.
    void push(std::initializer_list<int> values) { values_.insert(values_.end(), values); }
    // Checked at the end of a test to show that no fewer draws were made than scripted.
    bool used_up() const { return values_.empty(); }
    // The half puts the result in the middle of the value's interval, away from rounding at its
    // edges. With n = 10000, value 9998 gives 0.99985, and the whole part of 0.99985 * 10000 is
    // 9998 again.
    double next_uniform() override
    {
        if (values_.empty()) {
            // qFail only records the failure and returns, so the throw is needed to leave a
            // picking loop that would otherwise keep drawing.
            QTest::qFail("the scripted draws are used up", __FILE__, __LINE__);
            throw std::runtime_error("scripted draws used up");
        }
        const int value = values_.front();
        values_.pop_front();
        return (value + 0.5) / n_;
    }

private:
    int n_;
    std::deque<int> values_;
};

// A time of day read from a list; past the end it jumps far ahead so that no wait can hang.
// Each reading may look at the window under test first.
class ScriptedClock final : public DayClock {
public:
    std::function<void()> on_read;
    // Used up from the front, one entry per reading. Tests end their lists with a far later time,
    // so a wait that overruns shows up as a wrong read_count.
    std::deque<double> readings;
    mutable int read_count = 0;

    // The count goes up and on_read runs before the value is chosen. The method is const in the
    // interface but consumes the list, hence the const_cast. Once the list is empty, each reading
    // is 10000 s after the previous one, which ends any short wait.
    double seconds_since_midnight() const override
    {
        ++read_count;
        if (on_read)
            on_read();
        auto& self = const_cast<ScriptedClock&>(*this);
        if (self.readings.empty())
            return last_ += 10000;
        last_ = self.readings.front();
        self.readings.pop_front();
        return last_;
    }
    QDate today() const override { return QDate(2026, 12, 13); }

private:
    // The reading given last, from which the jumps past the end of the list continue.
    mutable double last_ = 0;
};

// A clock that moves 0.25 s on every reading: each pause of a shake takes two readings.
class SteppingClock final : public DayClock {
public:
    std::function<void()> on_read;
    // Starts well after midnight and moves only forward, so a pause here ends by reaching its time
    // and not by the clock going back.
    mutable double now = 1000;
    mutable int read_count = 0;
    // The first reading of a pause is its start and the second already lies 0.25 s later. From
    // 1000, the first pause reads 1000.25 and 1000.5.
    double seconds_since_midnight() const override
    {
        ++read_count;
        if (on_read)
            on_read();
        now += 0.25;
        return now;
    }
    QDate today() const override { return QDate(2026, 12, 13); }
};

// Takes the number after the last underscore: "/voices/praise_12" gives 12. A name without a
// number gives 0, the same as entry 0, so check the number of plays separately.
int voice_number(const QString& file)
{
    return file.mid(file.lastIndexOf(QLatin1Char('_')) + 1).toInt();
}

// Counts the paintings of a widget.
class PaintCounter final : public QObject {
public:
    int count = 0;
    // Returning false lets the event go on to the widget, so counting does not prevent the
    // painting.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

// A window of a run with its two hidden faces.
struct FaceWindow {
    // The window is the parent of both labels and deletes them. A test may delete a label earlier,
    // since Qt then takes it out of its parent's children.
    QWidget window;
    QLabel* left;
    QLabel* right;
    FaceWindow()
    {
        window.resize(300, 200);
        left = new QLabel(QStringLiteral("L"), &window);
        // The code under test is handed only the window, so the object names are what tells the
        // faces from other child widgets.
        left->setObjectName(QStringLiteral("face_left"));
        left->setGeometry(150, 80, 40, 40);
        right = new QLabel(QStringLiteral("R"), &window);
        right->setObjectName(QStringLiteral("face_right"));
        right->setGeometry(110, 80, 40, 40);
        // An explicit hide() keeps the labels hidden when the window is shown; otherwise they
        // would appear together with it.
        left->hide();
        right->hide();
    }
};

} // namespace

// Holds the tests together with the two players they listen to. The devices belong to this class:
// init() creates them, cleanup() deletes them, and the registered main players are plain pointers
// to them.
class TestSpokenFeedback : public QObject {
    Q_OBJECT

    RecordingMediaDevice* wave_ = nullptr;
    RecordingMediaDevice* music_ = nullptr;
    // Raised by the function that init() installs in place of the real beep.
    int beeps_ = 0;

    // Sets all three options at once, so that no test depends on what an earlier one left behind.
    void set_flags(bool sound_on, bool voices_on, bool adult_mode)
    {
        change_settings([&](Settings& s) {
            s.sound_on = sound_on;
            s.voices_on = voices_on;
            s.adult_mode = adult_mode;
        });
    }

private slots:
    void init()
    {
        wave_ = new RecordingMediaDevice;
        music_ = new RecordingMediaDevice;
        // New devices for each test mean that every log starts empty.
        set_main_players(wave_, music_);
        beeps_ = 0;
        set_beep_function([this] { ++beeps_; });
        set_flags(true, true, false);
        // The lists outlive a test and are filled by appending, so old entries have to go first.
        // Each new name ends in its own index, which voice_number() reads back.
        voice_lists().correct.clear();
        voice_lists().incorrect.clear();
        for (int n = 0; n < voice_count; ++n) {
            voice_lists().correct << QStringLiteral("/voices/praise_%1").arg(n);
            voice_lists().incorrect << QStringLiteral("/voices/encouragement_%1").arg(n);
        }
        // The first number is the praise memory, the second the encouragement memory. Starting at
        // 0 makes entry 0 the one that a first youth pick must skip.
        voice_lists().last_pick = {0, 0};
        set_wave_played_out(false);
    }
    void cleanup()
    {
        // The players are unregistered before they are deleted, and the beep function goes because
        // it holds this. Deleting a null wave_ is harmless, which the test that deletes the player
        // itself relies on.
        set_main_players(nullptr, nullptr);
        set_beep_function({});
        delete wave_;
        delete music_;
    }

    // --- voice picking ---------------------------------------------------------------

    void youth_pick_skips_the_last_entry_of_its_own_memory()
    {
        // The script has to follow the order of the calls below. Praise memory goes 0, 5, 7, 5 and
        // encouragement memory 0, 5, 38; a draw equal to the memory of its own kind is thrown away
        // and the next one is used.
        ScriptedRandom random(voice_count);
        // The memories start at 0: the first 0s are drawn again.
        random.push({0, 0, 5}); // praise 5
        random.push({5, 5, 7}); // praise 7
        random.push({0, 5});    // encouragement 5: its memory still holds 0
        random.push({5, 38});   // encouragement 38
        random.push({7, 5});    // praise 5: only the praise memory (7) counts
        say_praise(random);
        say_praise(random);
        say_encouragement(nullptr, random);
        say_encouragement(nullptr, random);
        say_praise(random);
        // Shows that the repeated values really were drawn and rejected, since each of them takes
        // up one scripted draw.
        QVERIFY(random.used_up());
        QCOMPARE(
            wave_->played_files,
            QStringList({QStringLiteral("/voices/praise_5"), QStringLiteral("/voices/praise_7"),
                         QStringLiteral("/voices/encouragement_5"),
                         QStringLiteral("/voices/encouragement_38"),
                         QStringLiteral("/voices/praise_5")}));
        QCOMPARE(voice_lists().last_pick[0], Integer(5));
        QCOMPARE(voice_lists().last_pick[1], Integer(38));
    }

    void youth_picks_over_many_draws()
    {
        // The fixed seed makes the draws the same on every run, so the check that each entry turns
        // up cannot fail by chance.
        SeededRandom random(20261213);
        QSet<int> praised;
        QSet<int> encouraged;
        // No entry has the number -1, so the comparisons with the previous pick hold in the first
        // round. That round's own rule, not entry 0, is checked separately.
        int last_praise = -1;
        int last_encouragement = -1;
        for (int i = 0; i < 600; ++i) {
            // With the log emptied, index 0 is this round's praise and index 1 its encouragement.
            wave_->clear_log();
            say_praise(random);
            say_encouragement(nullptr, random);
            QCOMPARE(wave_->played_files.size(), 2);
            const int praise = voice_number(wave_->played_files[0]);
            const int encouragement = voice_number(wave_->played_files[1]);
            if (i == 0) {
                QVERIFY(praise != 0);
                QVERIFY(encouragement != 0);
            }
            QVERIFY(praise != last_praise);
            QVERIFY(encouragement != last_encouragement);
            praised << praise;
            encouraged << encouragement;
            last_praise = praise;
            last_encouragement = encouragement;
        }
        // Every entry comes up, the adult ones included.
        QCOMPARE(praised.size(), voice_count);
        QCOMPARE(encouraged.size(), voice_count);
    }

    // Each kind has its own block of adult entries: praise begins at 31 and encouragement at 28.
    void adult_pick_uses_the_adult_entries_data()
    {
        QTest::addColumn<bool>("praise");
        QTest::addColumn<int>("first_entry");
        QTest::newRow("praise") << true << 31;
        QTest::newRow("encouragement") << false << 28;
    }
    void adult_pick_uses_the_adult_entries()
    {
        QFETCH(bool, praise);
        QFETCH(int, first_entry);
        set_flags(true, true, true);
        // Both memories hold the first adult entry, which is what draw 0 picks. The first expected
        // value is 0 all the same, so a pick equal to the memory is not drawn again in adult mode.
        voice_lists().last_pick = {31, 28};
        // The coin is a draw from 0..9999, taken modulo 3; repeats are allowed.
        ScriptedRandom random(10000);
        // Modulo 3 turns these into 0, 1, 1, 2, 2, 0: 9998 is 3 * 3332 + 2, and 9999 divides
        // evenly.
        random.push({0, 1, 1, 2, 9998, 9999});
        const QList<int> expected{0, 1, 1, 2, 2, 0};
        for (int i = 0; i < expected.size(); ++i) {
            if (praise)
                say_praise(random);
            else
                say_encouragement(nullptr, random);
        }
        // Subtracting the first entry turns file numbers back into 0, 1 or 2, so both rows can
        // share one expected list.
        QList<int> entries;
        for (const QString& file : wave_->played_files)
            entries << voice_number(file) - first_entry;
        QCOMPARE(entries, expected);
        // Adult mode neither reads nor writes the youth memories.
        QCOMPARE(voice_lists().last_pick[0], Integer(31));
        QCOMPARE(voice_lists().last_pick[1], Integer(28));
    }

    void adult_mode_never_picks_other_entries()
    {
        set_flags(true, true, true);
        SeededRandom random(7);
        QSet<int> praised;
        QSet<int> encouraged;
        for (int i = 0; i < 300; ++i) {
            say_praise(random);
            say_encouragement(nullptr, random);
        }
        // The log is not cleared in the loop above, so praise sits at the even places and
        // encouragement at the odd ones.
        for (int i = 0; i < wave_->played_files.size(); i += 2) {
            praised << voice_number(wave_->played_files[i]);
            encouraged << voice_number(wave_->played_files[i + 1]);
        }
        // Comparing whole sets proves two things: nothing outside the three entries was picked,
        // and each of the three came up.
        QCOMPARE(praised, QSet<int>({31, 32, 33}));
        QCOMPARE(encouraged, QSet<int>({28, 29, 30}));
    }

    void missing_voice_list_plays_an_empty_name()
    {
        voice_lists().correct.clear();
        ScriptedRandom random(voice_count);
        // The draw must not be 0, because that equals the praise memory and would call for a
        // second draw that is not in the script.
        random.push({4});
        say_praise(random);
        // An entry beyond the end of the list becomes an empty name, and the player is still
        // started with it.
        QCOMPARE(wave_->played_files, QStringList({QString()}));
    }

    // --- which sounds are heard ------------------------------------------------------

    void sound_matrix_data()
    {
        QTest::addColumn<bool>("sound_on");
        QTest::addColumn<bool>("voices_on");
        QTest::addColumn<bool>("adult_mode");
        QTest::addColumn<bool>("praise");
        QTest::addColumn<bool>("encouragement");
        QTest::addColumn<bool>("greeting");
        QTest::addColumn<bool>("tune");
        // The total over the four calls of a row. With sound on and voices off there is one beep,
        // although praise, encouragement, greeting and tune are all silent.
        QTest::addColumn<int>("beeps");
        // In each row the faces are the opposite of a heard encouragement: they shake when the
        // voice cannot be used, whether voices or sound are off. Adult mode makes no difference to
        // them.
        QTest::addColumn<bool>("faces");
        //                                  sound  voices adult  praise enc    greet  tune   beep faces
        QTest::newRow("all on, youth")
            << true << true << false << true << true << true << true << 0 << false;
        QTest::newRow("all on, adult")
            << true << true << true << true << true << false << true << 0 << false;
        QTest::newRow("voices off, youth")
            << true << false << false << false << false << false << false << 1 << true;
        QTest::newRow("voices off, adult")
            << true << false << true << false << false << false << false << 1 << true;
        QTest::newRow("sound off, youth")
            << false << true << false << false << false << false << false << 0 << true;
        QTest::newRow("sound off, adult")
            << false << true << true << false << false << false << false << 0 << true;
        QTest::newRow("all off, youth")
            << false << false << false << false << false << false << false << 0 << true;
        QTest::newRow("all off, adult")
            << false << false << true << false << false << false << false << 0 << true;
    }
    // Makes the four calls under one combination of options and notes what each produced. The wave
    // log is cleared between calls, so a sound is counted for the call that made it.
    void sound_matrix()
    {
        QFETCH(bool, sound_on);
        QFETCH(bool, voices_on);
        QFETCH(bool, adult_mode);
        QFETCH(bool, praise);
        QFETCH(bool, encouragement);
        QFETCH(bool, greeting);
        QFETCH(bool, tune);
        QFETCH(int, beeps);
        QFETCH(bool, faces);
        set_flags(sound_on, voices_on, adult_mode);

        FaceWindow faces_window;
        bool faces_seen = false;
        SteppingClock clock;
        // The faces are hidden again when say_encouragement() returns, so they can be caught only
        // from inside its pauses. The window is not shown here, which is why isHidden() is asked:
        // it tells a label's own state, while isVisible() would be false for both.
        clock.on_read = [&] {
            faces_seen |= !faces_window.left->isHidden() || !faces_window.right->isHidden();
        };
        SeededRandom random(3);

        say_praise(random);
        const bool praise_heard = wave_->played_files.size() == 1;
        wave_->clear_log();
        say_encouragement(&faces_window.window, random, clock);
        const bool encouragement_heard = wave_->played_files.size() == 1;
        wave_->clear_log();
        play_greeting(QStringLiteral("/program/signin.wav"));
        const bool greeting_heard =
            wave_->played_files == QStringList({QStringLiteral("/program/signin.wav")});
        play_music(QStringLiteral("/program/report.mid"));
        const bool tune_heard =
            music_->played_files == QStringList({QStringLiteral("/program/report.mid")});

        QCOMPARE(praise_heard, praise);
        QCOMPARE(encouragement_heard, encouragement);
        QCOMPARE(greeting_heard, greeting);
        QCOMPARE(tune_heard, tune);
        QCOMPARE(beeps_, beeps);
        QCOMPARE(faces_seen, faces);
        // Whether the faces shook or not, the window must be left without them.
        QVERIFY(faces_window.left->isHidden());
        QVERIFY(faces_window.right->isHidden());
    }

    void play_wave_always_ignores_the_options()
    {
        set_flags(false, false, true);
        play_wave(QStringLiteral("/a.wav"));
        play_music(QStringLiteral("/a.mid"));
        // Empty command logs say more than an empty list of plays: with the options off, the
        // players are not even given a file or opened.
        QVERIFY(wave_->commands.isEmpty());
        QVERIFY(music_->commands.isEmpty());
        play_wave_always(QStringLiteral("/user/KERECT0.WAV"));
        QCOMPARE(wave_->played_files, QStringList({QStringLiteral("/user/KERECT0.WAV")}));
    }

    void music_needs_sound_and_voices_data()
    {
        QTest::addColumn<bool>("sound_on");
        QTest::addColumn<bool>("voices_on");
        QTest::addColumn<bool>("heard");
        QTest::newRow("both") << true << true << true;
        QTest::newRow("voices off") << true << false << false;
        QTest::newRow("sound off") << false << true << false;
    }
    void music_needs_sound_and_voices()
    {
        QFETCH(bool, sound_on);
        QFETCH(bool, voices_on);
        QFETCH(bool, heard);
        set_flags(sound_on, voices_on, true); // adult mode does not silence tunes
        // The music player alone is used; the last check shows that the wave player received no
        // command.
        play_music(QStringLiteral("/program/hall_of.mid"));
        QCOMPARE(!music_->played_files.isEmpty(), heard);
        QVERIFY(wave_->commands.isEmpty());
    }

    // --- driving the players ---------------------------------------------------------

    void each_play_closes_its_own_player_first()
    {
        play_wave(QStringLiteral("/one.wav"));
        play_music(QStringLiteral("/tune.mid"));
        play_wave(QStringLiteral("/two.wav"));
        // The first play has no close before it because the player was not open yet. The second
        // finds it open and closes it before giving it the new file.
        QCOMPARE(wave_->commands,
                 QStringList({QStringLiteral("file /one.wav"), QStringLiteral("open /one.wav"),
                              QStringLiteral("play"), QStringLiteral("close"),
                              QStringLiteral("file /two.wav"), QStringLiteral("open /two.wav"),
                              QStringLiteral("play")}));
        // The tune is not cut off by a voice.
        QCOMPARE(music_->commands,
                 QStringList({QStringLiteral("file /tune.mid"), QStringLiteral("open /tune.mid"),
                              QStringLiteral("play")}));
        QVERIFY(music_->is_playing());
    }

    void close_procedures_close_only_open_players()
    {
        close_wave_player();
        close_music_player();
        // Closing a player that is not open sends it no command at all.
        QVERIFY(wave_->commands.isEmpty());
        QVERIFY(music_->commands.isEmpty());
        play_wave(QStringLiteral("/one.wav"));
        play_music(QStringLiteral("/tune.mid"));
        wave_->clear_log();
        music_->clear_log();
        close_music_player();
        QCOMPARE(music_->commands, QStringList({QStringLiteral("close")}));
        // Closing one player leaves the other alone, so a tune can be stopped without cutting off
        // a voice.
        QVERIFY(wave_->commands.isEmpty());
        close_wave_player();
        QCOMPARE(wave_->commands, QStringList({QStringLiteral("close")}));
        QVERIFY(!wave_->is_open());
    }

    void wave_player_end_sets_playback_done()
    {
        // Both players are running, and the tune is finished first to show that its end does not
        // set the flag; only the end of the wave does.
        play_wave(QStringLiteral("/one.wav"));
        play_music(QStringLiteral("/tune.mid"));
        QVERIFY(music_->finish_play());
        QVERIFY(!wave_played_out());
        QVERIFY(wave_->finish_play());
        QVERIFY(wave_played_out());

        // A player handed back no longer marks the wave played out.
        set_wave_played_out(false);
        set_main_players(nullptr, nullptr);
        // Started on the device directly, because play_wave() no longer reaches it once the
        // players are handed back.
        wave_->play();
        QVERIFY(wave_->finish_play());
        QVERIFY(!wave_played_out());
    }

    void nothing_happens_without_players()
    {
        // Takes away the players that init() registered. The devices still exist, so their empty
        // logs prove that no call reached them.
        set_main_players(nullptr, nullptr);
        play_wave(QStringLiteral("/one.wav"));
        play_wave_always(QStringLiteral("/one.wav"));
        play_music(QStringLiteral("/tune.mid"));
        close_wave_player();
        close_music_player();
        say_praise();
        QVERIFY(wave_->commands.isEmpty());
        QVERIFY(music_->commands.isEmpty());
    }

    void destroyed_player_is_forgotten()
    {
        delete wave_;
        // The member is cleared so that cleanup() does not delete the device a second time. The
        // registered pointer is left to the program, which has to drop it by itself.
        wave_ = nullptr;
        play_wave(QStringLiteral("/one.wav"));
        close_wave_player();
        QVERIFY(main_wave_player() == nullptr);
    }

    // --- faces and pauses ------------------------------------------------------------

    void faces_shake_in_turn_and_are_repainted_at_once()
    {
        // With sound off no voice can be heard, so encouragement takes the way that shakes the
        // faces.
        set_flags(false, false, false);
        FaceWindow faces;
        faces.window.show();
        // Widgets are painted only once their window is exposed, so without this wait the paint
        // counts would stay at 0.
        QVERIFY(QTest::qWaitForWindowExposed(&faces.window));
        PaintCounter left_paints;
        PaintCounter right_paints;
        faces.left->installEventFilter(&left_paints);
        faces.right->installEventFilter(&right_paints);

        // At the start of each pause: which face shows, and was it painted since the last one.
        QStringList seen;
        int left_before = 0;
        int right_before = 0;
        SteppingClock clock;
        bool pause_start = true;
        // Runs on each clock reading but notes the state only on the first of the two in a pause.
        // A "+l" or "+r" means that the face was painted since the previous note, before the pause
        // began and without the test running the event loop.
        clock.on_read = [&] {
            if (pause_start) {
                QString state = !faces.left->isHidden() ? QStringLiteral("L") : QString();
                state += !faces.right->isHidden() ? QStringLiteral("R") : QString();
                if (left_paints.count > left_before)
                    state += QStringLiteral("+l");
                if (right_paints.count > right_before)
                    state += QStringLiteral("+r");
                left_before = left_paints.count;
                right_before = right_paints.count;
                seen << state;
            }
            pause_start = !pause_start; // each pause reads twice with this clock
        };
        say_encouragement(&faces.window, program_random(), clock);
        // Three rounds of left then right. A face that has just been hidden adds no paint, so each
        // note carries one letter and its own mark.
        QCOMPARE(
            seen,
            QStringList({QStringLiteral("L+l"), QStringLiteral("R+r"), QStringLiteral("L+l"),
                         QStringLiteral("R+r"), QStringLiteral("L+l"), QStringLiteral("R+r")}));
        // Six pauses with two readings each.
        QCOMPARE(clock.read_count, 12);
        QVERIFY(faces.left->isHidden());
        QVERIFY(faces.right->isHidden());
    }

    void shaking_needs_faces()
    {
        SteppingClock clock;
        // A window without faces and a null window both return without a single pause.
        QWidget bare;
        shake_faces(&bare, clock);
        shake_faces(nullptr, clock);
        QCOMPARE(clock.read_count, 0);

        // A window with one face shakes that one alone.
        FaceWindow faces;
        // Deleting the label also removes it from the window, so the shaking code finds one face.
        delete faces.right;
        QStringList seen;
        bool pause_start = true;
        clock.on_read = [&] {
            if (pause_start)
                seen << (faces.left->isHidden() ? QStringLiteral("-") : QStringLiteral("L"));
            pause_start = !pause_start;
        };
        shake_faces(&faces.window, clock);
        // The missing face still takes its turn: the left one is hidden during that pause, which
        // keeps the rhythm of six pauses.
        QCOMPARE(seen,
                 QStringList({QStringLiteral("L"), QStringLiteral("-"), QStringLiteral("L"),
                              QStringLiteral("-"), QStringLiteral("L"), QStringLiteral("-")}));
        QVERIFY(faces.left->isHidden());
    }

    void pause_waits_for_the_time_of_day_data()
    {
        QTest::addColumn<float>("seconds");
        QTest::addColumn<QList<double>>("readings");
        QTest::addColumn<int>("reads");
        // The pause starts at 100.0 and is due at 100.5. The readings 100.2 and 100.4 are too
        // early and 100.5 ends it, four readings in all; the 200 must stay unread.
        QTest::newRow("reaches the time")
            << 0.5f << QList<double>{100.0, 100.2, 100.4, 100.5, 200} << 4;
        // 99.5 lies before the start at 100.0, and that alone ends the pause on the second
        // reading.
        QTest::newRow("clock going back counts too")
            << 0.5f << QList<double>{100.0, 99.5, 200} << 2;
        // The due time would be 86400.4, which a time of day never reaches because it starts again
        // at 0. The drop to 0.1 ends the pause instead of leaving it waiting for ever.
        QTest::newRow("midnight ends it") << 0.5f << QList<double>{86399.9, 0.1, 200} << 2;
        // A pause of zero or less returns before looking at the clock.
        QTest::newRow("zero") << 0.0f << QList<double>{100.0, 200} << 0;
        QTest::newRow("negative") << -1.0f << QList<double>{100.0, 200} << 0;
    }
    void pause_waits_for_the_time_of_day()
    {
        QFETCH(float, seconds);
        QFETCH(QList<double>, readings);
        QFETCH(int, reads);
        ScriptedClock clock;
        clock.readings.assign(readings.begin(), readings.end());
        pause_seconds(seconds, clock);
        // Counting the readings shows where the wait ended, without any real time passing.
        QCOMPARE(clock.read_count, reads);
    }

    void pause_handles_no_events()
    {
        bool timer_fired = false;
        // Due at once, but a timer can fire only when events are processed. It staying silent
        // shows that the pause runs no event loop, so no click or timer can cut in during a pause.
        QTimer::singleShot(0, [&] { timer_fired = true; });
        ScriptedClock clock;
        clock.readings = {100.0, 100.1, 100.3};
        pause_seconds(0.3f, clock);
        QVERIFY(!timer_fired);
        // Proves that the timer had been waiting all along, so the check above did not pass merely
        // because it could never fire.
        QCoreApplication::processEvents();
        QVERIFY(timer_fired);
    }
};

// The face windows are widgets, so the main() supplied here has to create a full widget
// application.
QTEST_MAIN(TestSpokenFeedback)
#include "test_spoken_feedback.moc"
