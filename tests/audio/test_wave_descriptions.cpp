/*
 * Checks the text file that keeps two voice descriptions for each slot, from its exact bytes
 * through parsing and disk access to the voice lists loaded at start-up. typed_descriptions fills
 * the slots and with_line changes one line of the formatted result; the tests hand such bytes to
 * the parser directly or store them in a temporary folder first. Formatting and parsing are
 * compared with each other as well as with fixed expectations. The start-up test also changes the
 * shared settings store, so it has to put the old values back.
 */
#include "core/voice_count.h"
#include "core/stored_text.h"
#include "audio/voice_lists.h"
#include "audio/wave_descriptions.h"
#include "audio/wave_settings_file.h"
#include "support/settings_change.h"
#include "support/temp_program_folder.h"

#include <QtTest>

#include <sys/stat.h>

using namespace sq;
using sq::test::change_settings;

namespace {

// Descriptions in every slot, as a family would have typed them.
WaveDescriptions typed_descriptions()
{
    // The empty set already has voice_count entries in both lists, so the loop can assign by
    // index. Each text carries its slot number plus one (slot 0 says "number 1"), so a line read
    // into the wrong slot shows up as a difference.
    WaveDescriptions d = empty_wave_descriptions();
    for (int n = 0; n < voice_count; ++n) {
        d.correct[n] = QStringLiteral("Say: well done number %1").arg(n + 1);
        d.incorrect[n] = QStringLiteral("Say: try again %1").arg(n + 1);
    }
    return d;
}

// The file with line n (from 0) replaced.
QByteArray with_line(int n, const QByteArray& line)
{
    // Splitting at LF leaves the CR on each line, so the replacement gets its own CR back. The
    // text ends in CR LF, which gives an empty last element, and joining restores the final line
    // end. n has to be 0 to 38.
    QList<QByteArray> lines = format_wave_descriptions(typed_descriptions()).split('\n');
    lines[n] = line + '\r';
    return lines.join('\n');
}

} // namespace

// Qt Test runs a slot once for each row that the slot of the same name plus _data adds, and QFETCH
// reads the columns by name. A failed QCOMPARE or QVERIFY returns from the slot at once, so lines
// after it are skipped for that row.
class TestWaveDescriptions : public QObject {
    Q_OBJECT
private slots:
    // Zones are 14 columns wide and start at columns 1, 15, 29, 43 and so on. With its two quotes,
    // a text of 11 characters fills columns 1 to 13, so the second field starts at 15.
    void second_field_starts_in_the_next_zone_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("second_quote_column");
        QTest::newRow("empty") << 0 << 15;
        QTest::newRow("10 characters") << 10 << 15;
        QTest::newRow("11 characters") << 11 << 15;
        // 12 characters and two quotes fill the first zone exactly. The next free column, 15, is
        // itself a zone start, yet the second field goes one zone further, to 29, so at least one
        // blank always separates the fields.
        QTest::newRow("12 characters end on the boundary") << 12 << 29;
        QTest::newRow("13 characters") << 13 << 29;
        QTest::newRow("26 characters") << 26 << 43;
        QTest::newRow("100 characters") << 100 << 113;
    }
    void second_field_starts_in_the_next_zone()
    {
        QFETCH(int, length);
        QFETCH(int, second_quote_column);
        WaveDescriptions d = empty_wave_descriptions();
        d.correct[0] = QString(length, QLatin1Char('a'));
        d.incorrect[0] = QStringLiteral("Say: try again");
        const QByteArray first_line = format_wave_descriptions(d).split('\n').first();
        // The first field is empty or holds only the letter a, so the first match for a quote and
        // "Say" is the second field. indexOf counts from 0 and the columns from 1, hence the minus
        // one.
        QCOMPARE(first_line.indexOf("\"Say"), second_quote_column - 1);
        QVERIFY(first_line.endsWith("\"Say: try again\"\r"));
    }

    void empty_file_layout()
    {
        const QByteArray bytes = format_wave_descriptions(empty_wave_descriptions());
        // An empty pair still takes a full line: two quotes, 12 blanks up to column 15, two quotes
        // and CR LF, 18 bytes in all.
        QCOMPARE(bytes, QByteArray("\"\"            \"\"\r\n").repeated(voice_count));
    }

    void round_trip_trims_and_reads_short_files()
    {
        test::TempProgramFolder folder;
        WaveDescriptions d = empty_wave_descriptions();
        // Slot 3 of one list and slot 38, the last, of the other are filled, so the reader has to
        // pass empty pairs correctly to put both texts back in place.
        d.correct[3] = QStringLiteral("  Say: well done  ");
        d.incorrect[38] = QStringLiteral("/home/anna/sounds/oops.wav");
        QVERIFY(write_wave_descriptions(folder.file(QStringLiteral("sq_wave.set")), d));
        WaveDescriptions read;
        QVERIFY(read_wave_descriptions(folder.file(QStringLiteral("sq_wave.set")), read));
        QCOMPARE(read.correct[3], QStringLiteral("Say: well done"));
        QCOMPARE(read.incorrect[38], QStringLiteral("/home/anna/sounds/oops.wav"));
        QCOMPARE(read.correct.size(), voice_count);

        // A file with fewer lines and comma separators leaves the rest empty.
        folder.write(QStringLiteral("short.set"), "\"one\",\"two\"\r\n\"three\"\r\n");
        // This reader returns true for a file that ends early, so its result does not tell a short
        // file from a whole one. The second line supplies only its first description, which is
        // kept.
        QVERIFY(read_wave_descriptions(folder.file(QStringLiteral("short.set")), read));
        QCOMPARE(read.correct[0], QStringLiteral("one"));
        QCOMPARE(read.incorrect[0], QStringLiteral("two"));
        QCOMPARE(read.correct[1], QStringLiteral("three"));
        QCOMPARE(read.incorrect[1], QString());
        QCOMPARE(read.correct[2], QString());
        QVERIFY(!read_wave_descriptions(folder.file(QStringLiteral("missing.set")), read));
    }

    void a_file_that_is_not_in_its_form_stops_the_reading_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<int>("error");
        QTest::addColumn<int>("complete_lines");
        const QByteArray whole = format_wave_descriptions(typed_descriptions());
        QTest::newRow("whole") << whole << 0 << 39;
        // Reading ends once all 39 slots are filled, so whatever follows is neither an error nor
        // counted.
        QTest::newRow("lines after the 39th") << whole + "\"extra\" \"line\"\r\n" << 0 << 39;
        QTest::newRow("LF line ends") << QByteArray(whole).replace("\r\n", "\n") << 0 << 39;
        QTest::newRow("a comma between the fields") << with_line(5, "\"a\",\"b\"") << 0 << 39;
        // The last match is the opening quote of the last line's first field. Cutting there leaves
        // 38 whole lines with their line ends and nothing of the 39th.
        QTest::newRow("38 lines") << whole.left(whole.lastIndexOf("\"Say: well")) << 62 << 38;
        QTest::newRow("empty") << QByteArray() << 62 << 0;
        QTest::newRow("ends after one description") << with_line(38, "\"last\"   ") << 62 << 38;
        // Whole lines follow this one, yet the result is the same 62 as for a file that ends too
        // early, not the 13 given for a line in another form.
        QTest::newRow("a quote never closed") << with_line(7, "\"a\"  \"b") << 62 << 7;
        QTest::newRow("an empty line inside") << with_line(3, "") << 13 << 3;
        QTest::newRow("words outside the quotes") << with_line(2, "\"a\" or \"b\"") << 13 << 2;
        QTest::newRow("a double quote inside")
            << with_line(9, "\"Well \"done\"\" \"b\"") << 13 << 9;
        QTest::newRow("three descriptions") << with_line(0, "\"a\" \"b\" \"c\"") << 13 << 0;
        // A description may have 100 characters; 101 is the first length refused, with an error of
        // its own. The reader does not shorten it, while the writer cuts long text to 100.
        QTest::newRow("longer than a box")
            << with_line(4, '"' + QByteArray(101, 'x') + "\" \"b\"") << 6 << 4;
        // The length is passed because the data contains zero bytes, at which a plain C string
        // would end. The literal is split after \x7f because the E that follows would otherwise be
        // taken as a further hex digit.
        QTest::newRow("random bytes") << QByteArray("\x7f"
                                                    "ELF\x02\x01\x01\0\0\0",
                                                    10)
                                      << 13 << 0;
        QTest::newRow("UTF-16") << QByteArray("\xFF\xFE\"\0a\0\"\0 \0\"\0b\0\"\0\r\0\n\0", 20) << 13
                                << 0;
    }
    void a_file_that_is_not_in_its_form_stops_the_reading()
    {
        QFETCH(QByteArray, contents);
        QFETCH(int, error);
        QFETCH(int, complete_lines);
        WaveDescriptions read;
        const WaveDescriptionsRead result = parse_wave_descriptions(contents, read);
        QCOMPARE(result.error, error);
        QCOMPARE(result.complete_lines, complete_lines);
        const WaveDescriptions typed = typed_descriptions();
        for (int n = 0; n < complete_lines; ++n)
            if (n != 5)
                QCOMPARE(read.correct[n], typed.correct[n]);
    }

    void descriptions_are_written_as_the_file_can_hold_them_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("stored");
        QTest::newRow("a double quote") << "Say \"yes\""
                                        << "Say yes";
        // Both line end characters are dropped and no blank takes their place, so the words on
        // either side come together.
        QTest::newRow("a line break") << "Say:\r\nwell done"
                                      << "Say:well done";
        QTest::newRow("blanks at the ends") << "  Say: hello\t "
                                            << "Say: hello";
        // A letter outside Latin-1 falls back to its base letter where it has one, and é stays as
        // it is. The emoji takes two QChar units but becomes a single question mark.
        QTest::newRow("beyond Latin-1") << "\u0141ukasz \u00E9t\u00E9 \U0001F600"
                                        << "Lukasz \u00E9t\u00E9 ?";
        // As Latin-1 these two letters are the bytes C3 A9, which are also the UTF-8 form of é.
        // They must come back as two letters, not as one.
        QTest::newRow("Latin-1 that looks like UTF-8") << "\u00C3\u00A9"
                                                       << "\u00C3\u00A9";
        // 60 + 2 + 60 characters are cut to 100, which leaves 38 of the second run. Blanks inside
        // the text are kept; only those at the ends go.
        QTest::newRow("longer than a box")
            << QString(60, QLatin1Char('a')) + QStringLiteral("  ") + QString(60, QLatin1Char('b'))
            << QString(60, QLatin1Char('a')) + QStringLiteral("  ") + QString(38, QLatin1Char('b'));
        QTest::newRow("cut at a blank") << QString(100, QLatin1Char('a')) + QStringLiteral(" b")
                                        << QString(100, QLatin1Char('a'));
    }
    void descriptions_are_written_as_the_file_can_hold_them()
    {
        QFETCH(QString, text);
        QFETCH(QString, stored);
        WaveDescriptions d = typed_descriptions();
        d.correct[20] = text;
        d.incorrect[38] = text;
        WaveDescriptions read;
        QCOMPARE(parse_wave_descriptions(format_wave_descriptions(d), read).error, 0);
        QCOMPARE(read.correct[20], stored);
        QCOMPARE(read.incorrect[38], stored);
        QCOMPARE(read.correct[21], d.correct[21]);
        // Writing what was read gives the same bytes again, so a text is changed by the first
        // write at most and does not erode with repeated saving.
        QCOMPARE(format_wave_descriptions(read), format_wave_descriptions(d));
    }

    // A file an editor saved in UTF-8 (with or without the mark some editors put first) is read
    // as UTF-8, any other as Latin-1; "&OK" writes it in Latin-1 with the same letters.
    void a_file_in_another_encoding_keeps_its_letters_data()
    {
        QTest::addColumn<QByteArray>("line"); // the first line as the file holds it
        QTest::addColumn<bool>("mark");
        QTest::addColumn<QString>("correct");
        QTest::addColumn<QString>("incorrect");
        const QString juergen = QStringLiteral("Sag: Gut gemacht, J\u00FCrgen");
        const QString path = QStringLiteral("/home/j\u00FCrgen/nochmal.wav");
        QTest::newRow("UTF-8") << QByteArray(
            "\"Sag: Gut gemacht, J\xC3\xBCrgen\" \"/home/j\xC3\xBCrgen/nochmal.wav\"")
                               << false << juergen << path;
        QTest::newRow("UTF-8 with its mark")
            << QByteArray("\"Sag: Gut gemacht, J\xC3\xBCrgen\" \"/home/j\xC3\xBCrgen/nochmal.wav\"")
            << true << juergen << path;
        // The second literal is split after \xB3 because the b of the next word is also a hex
        // digit and would be read into the escape.
        QTest::newRow("UTF-8 beyond Latin-1")
            << QByteArray("\"Brawo, \xC5\x81ukasz \xF0\x9F\x98\x80\" \"Pr\xC3\xB3"
                          "buj\"")
            << false << "Brawo, Lukasz ?"
            << "Pr\u00F3buj";
        QTest::newRow("Latin-1") << QByteArray(
            "\"Sag: Gut gemacht, J\xFCrgen\" \"/home/j\xFCrgen/nochmal.wav\"")
                                 << false << juergen << path;
    }
    void a_file_in_another_encoding_keeps_its_letters()
    {
        QFETCH(QByteArray, line);
        QFETCH(bool, mark);
        QFETCH(QString, correct);
        QFETCH(QString, incorrect);
        test::TempProgramFolder folder;
        const QString path = folder.file(QString::fromLatin1(wave_settings_file_name));
        // Only the first line differs from the typed ASCII text, so the encoding of the whole file
        // has to be recognised from that line, or from the mark where there is one.
        folder.write(QString::fromLatin1(wave_settings_file_name),
                     (mark ? QByteArray("\xEF\xBB\xBF") : QByteArray()) + with_line(0, line));
        WaveDescriptions read;
        QCOMPARE(read_wave_description_file(path, read).error, 0);
        QCOMPARE(read.correct[0], correct);
        QCOMPARE(read.incorrect[0], incorrect);
        QCOMPARE(read.correct[1], typed_descriptions().correct[1]);

        QCOMPARE(write_wave_description_file(path, read), 0);
        const QByteArray written = test::read_file(path);
        // The file has to begin with the opening quote, which also shows that a UTF-8 mark is not
        // written back.
        QVERIFY(written.startsWith('"' + correct.toLatin1() + '"'));
        QVERIFY(!is_utf8_text(written));
        // Another encoding does not count as damage: the file was read whole, so it is replaced
        // without keeping a copy.
        QVERIFY(!QFile::exists(path + QStringLiteral(".damaged")));
        WaveDescriptions again;
        QCOMPARE(read_wave_description_file(path, again).error, 0);
        QCOMPARE(again.correct, read.correct);
        QCOMPARE(again.incorrect, read.incorrect);
    }

    // "&OK" writes the file anew; a file there that could not be read whole is kept first,
    // and left as it is when it cannot be kept.
    void a_damaged_file_is_kept_before_it_is_replaced()
    {
        test::TempProgramFolder folder;
        const QString path = folder.file(QString::fromLatin1(wave_settings_file_name));
        const QByteArray damaged = with_line(9, "\"Well \"done\"\" \"b\"");
        folder.write(QString::fromLatin1(wave_settings_file_name), damaged);
        QCOMPARE(write_wave_description_file(path, typed_descriptions()), 0);
        QCOMPARE(test::read_file(path + QStringLiteral(".damaged")), damaged);
        QCOMPARE(test::read_file(path), format_wave_descriptions(typed_descriptions()));

        // A file that reads whole is simply replaced.
        QCOMPARE(write_wave_description_file(path, empty_wave_descriptions()), 0);
        // The two files are the settings file and the copy from the first write. Hidden files are
        // listed too, so a leftover temporary file would raise the count.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
    }

    void a_pipe_in_place_of_the_file_is_refused_at_once()
    {
        test::TempProgramFolder folder;
        const QString path = folder.file(QString::fromLatin1(wave_settings_file_name));
        // Opening a pipe for reading normally waits until someone opens it for writing, and nobody
        // does here. Reading and writing must therefore both return 68 without such a wait, and
        // the pipe must still be there afterwards.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
        WaveDescriptions read;
        const WaveSettingsRead result = read_wave_settings(path, read, true);
        QCOMPARE(result.error, 68);
        QVERIFY(result.kept.path.isEmpty());
        QCOMPARE(write_wave_settings(path, typed_descriptions()), 68);
        QVERIFY(!QFileInfo(path).isFile());
    }

    // At start-up, with the user's own voices chosen: a missing or damaged file is reported,
    // a damaged one kept, and every slot it does not supply plays its own recording.
    void voice_lists_report_the_file_data()
    {
        QTest::addColumn<QByteArray>("contents"); // null: no file
        QTest::addColumn<int>("error");
        QTest::addColumn<bool>("kept");
        QTest::newRow("whole") << format_wave_descriptions(typed_descriptions()) << 0 << false;
        QTest::newRow("missing") << QByteArray() << 53 << false;
        QTest::newRow("a line in another form") << with_line(2, "\"a\" or \"b\"") << 13 << true;
    }
    void voice_lists_report_the_file()
    {
        QFETCH(QByteArray, contents);
        QFETCH(int, error);
        QFETCH(bool, kept);
        test::TempProgramFolder folder;
        // load_voice_lists takes no path, so the folder has to be made current before the call.
        // The settings are saved first because the store outlives this row.
        folder.make_current();
        const Settings saved = settings_store().values();
        change_settings([&](Settings& s) { s.default_wave_files = false; });
        // A null array means that no file is written, which an empty but non-null array would not.
        if (!contents.isNull())
            folder.write(QString::fromLatin1(wave_settings_file_name), contents);
        const WaveSettingsRead read = load_voice_lists();
        // The settings go back before the first comparison. A failed QCOMPARE leaves the function,
        // and the changed settings would then reach the following rows.
        settings_store().replace_values(saved);
        QCOMPARE(read.error, error);
        QCOMPARE(!read.kept.path.isEmpty(), kept);
        QCOMPARE(voice_lists().correct.size(), voice_count);
        QCOMPARE(voice_lists().incorrect[30], folder.file(QStringLiteral("Wave Files/WRNG30.WAV")));
    }

    // Only a path with a drive letter or a leading slash is used as it stands. Other text, even
    // one that ends in .wav, selects the slot's recording, named KERECT or WRNG plus the slot
    // number from 0.
    void explicit_paths_data()
    {
        QTest::addColumn<QString>("description");
        QTest::addColumn<bool>("correct_set");
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("file");
        QTest::newRow("description only")
            << "Say: super" << true << 4 << "PF/Wave Files/KERECT4.WAV";
        QTest::newRow("incorrect slot") << "" << false << 38 << "PF/Wave Files/WRNG38.WAV";
        QTest::newRow("drive letter") << "C:\\sound\\a.wav" << true << 0 << "C:\\sound\\a.wav";
        QTest::newRow("absolute path") << "/srv/voices/b.wav" << false << 1 << "/srv/voices/b.wav";
        QTest::newRow("relative path is a description")
            << "sounds/c.wav" << true << 2 << "PF/Wave Files/KERECT2.WAV";
    }
    void explicit_paths()
    {
        QFETCH(QString, description);
        QFETCH(bool, correct_set);
        QFETCH(int, slot);
        QFETCH(QString, file);
        QCOMPARE(user_voice_file(QStringLiteral("PF"), correct_set, slot, description), file);
    }
};

// The tests run with a QCoreApplication and need no display. The moc file is included below
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestWaveDescriptions)
#include "test_wave_descriptions.moc"
