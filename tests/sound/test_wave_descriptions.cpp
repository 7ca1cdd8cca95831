/*
 * Pins the text format of the wave descriptions and the rule that turns a description into a file
 * path. The layout tests compare formatted bytes directly, while the round trip writes and reads
 * real files in a temporary folder. The path test works on strings alone and creates none of the
 * files it names. It needs no sound output and runs without a GUI.
 */
#include "core/program_state.h"
#include "sound/wave_descriptions.h"
#include "support/temp_program_folder.h"

#include <QtTest>

using namespace sq;

class TestWaveDescriptions : public QObject {
    Q_OBJECT
private slots:
    void second_field_starts_in_the_next_zone_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("second_quote_column");
        QTest::newRow("empty") << 0 << 15;
        QTest::newRow("10 characters") << 10 << 15;
        QTest::newRow("11 characters") << 11 << 15;
        // Zones are 14 columns wide, starting at 1, 15, 29 and so on. Twelve characters plus two
        // quotes fill columns 1 to 14 exactly, and the second field then skips the whole zone at
        // 15 and starts at 29. With 11 characters one column is left over, so 15 is still used.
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
        // The table counts columns from 1, indexOf from 0. The first field holds only the letter
        // a, so the match can only be the second field's opening quote.
        QCOMPARE(first_line.indexOf("\"Say"), second_quote_column - 1);
        // Splitting at the line feed leaves the carriage return on the line.
        QVERIFY(first_line.endsWith("\"Say: try again\"\r"));
    }

    void empty_file_layout()
    {
        const QByteArray bytes = format_wave_descriptions(empty_wave_descriptions());
        // Two quotes and twelve spaces fill the first zone, and an empty slot still gets its line,
        // so a line's position gives its slot.
        QCOMPARE(bytes, QByteArray("\"\"            \"\"\r\n").repeated(voice_count));
    }

    void round_trip_trims_and_reads_short_files()
    {
        test::TempProgramFolder folder;
        WaveDescriptions d = empty_wave_descriptions();
        d.correct[3] = QStringLiteral("  Say: well done  ");
        d.incorrect[38] = QStringLiteral("/home/anna/sounds/oops.wav");
        QVERIFY(write_wave_descriptions(folder.file("sq_wave.set"), d));
        WaveDescriptions read;
        QVERIFY(read_wave_descriptions(folder.file("sq_wave.set"), read));
        // Outer spaces are lost over the round trip; those between words stay.
        QCOMPARE(read.correct[3], QStringLiteral("Say: well done"));
        QCOMPARE(read.incorrect[38], QStringLiteral("/home/anna/sounds/oops.wav"));
        QCOMPARE(read.correct.size(), voice_count);

        // A file with fewer lines and comma separators leaves the rest empty.
        folder.write("short.set", "\"one\",\"two\"\r\n\"three\"\r\n");
        QVERIFY(read_wave_descriptions(folder.file("short.set"), read));
        QCOMPARE(read.correct[0], QStringLiteral("one"));
        QCOMPARE(read.incorrect[0], QStringLiteral("two"));
        QCOMPARE(read.correct[1], QStringLiteral("three"));
        // A line with a single field leaves the incorrect description empty.
        QCOMPARE(read.incorrect[1], QString());
        QCOMPARE(read.correct[2], QString());
        QVERIFY(!read_wave_descriptions(folder.file("missing.set"), read));
    }

    void explicit_paths_data()
    {
        QTest::addColumn<QString>("description");
        QTest::addColumn<bool>("correct_set");
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("file");
        QTest::newRow("description only") << "Say: super" << true << 4 << "PF/Wave Files/KERECT4.WAV";
        QTest::newRow("incorrect slot") << "" << false << 38 << "PF/Wave Files/WRNG38.WAV";
        QTest::newRow("drive letter") << "C:\\sound\\a.wav" << true << 0 << "C:\\sound\\a.wav";
        QTest::newRow("absolute path") << "/srv/voices/b.wav" << false << 1 << "/srv/voices/b.wav";
        // Only a drive letter or a leading slash makes a description a path here. Anything else
        // falls back to the slot's own file, numbered from 0 as in the arrays.
        QTest::newRow("relative path is a description") << "sounds/c.wav" << true << 2
                                                        << "PF/Wave Files/KERECT2.WAV";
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

QTEST_GUILESS_MAIN(TestWaveDescriptions)
#include "test_wave_descriptions.moc"
