/*
 * Checks the playing time that midi_file_seconds() works out from the bytes of a MIDI file. Small
 * files are put together in memory from hexadecimal event lists, or taken from the shared tune
 * fixture, and handed over as table rows. Readable files must give the expected seconds, while
 * damaged ones must give an empty optional rather than a length of zero.
 */
#include "audio/midi_duration.h"
#include "support/sound_fixtures.h"

#include <QtTest>

using namespace sq;

namespace {

// Writes the type, the body's size as four bytes with the highest first, then the body. A body of
// 6 bytes gets the size 00 00 00 06. The type must have four characters, which is not checked
// here.
QByteArray chunk(const char* type, const QByteArray& body)
{
    QByteArray out(type);
    const quint32 size = quint32(body.size());
    for (int shift = 24; shift >= 0; shift -= 8)
        out += char((size >> shift) & 0xFF);
    return out + body;
}

// A file from tracks written as hexadecimal event lists (delta times included).
QByteArray midi_file(int format, quint16 division, const QList<QByteArray>& tracks_hex)
{
    // The header body is three 16-bit numbers, high byte first: format, track count and division.
    // The first two have a fixed high byte of 0, so they can go up to 255. The count is taken from
    // the list and agrees with the tracks unless a test changes it afterwards.
    QByteArray header;
    header += char(0);
    header += char(format);
    header += char(0);
    header += char(tracks_hex.size());
    header += char(division >> 8);
    header += char(division & 0xFF);
    QByteArray file = chunk("MThd", header);
    for (const QByteArray& hex : tracks_hex)
        file += chunk("MTrk", QByteArray::fromHex(hex));
    return file;
}

} // namespace

class TestMidiDuration : public QObject {
    Q_OBJECT
private slots:
    void length_of_readable_files_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<double>("seconds");

        QTest::newRow("two eighths at 120 bpm") << test::midi_tune_bytes(2, 240, 500000) << 0.5;
        QTest::newRow("faster tempo") << test::midi_tune_bytes(4, 480, 250000) << 1.0;
        // One quarter at 120 bpm, then the tempo halves the pace for a second quarter.
        QTest::newRow("tempo change") << midi_file(0, 480,
                                                   {"00903C64"
                                                    "8360FF51030F4240"
                                                    "00803C00"
                                                    "00903E64"
                                                    "8360803E00"
                                                    "00FF2F00"})
                                      << 0.5 + 1.0;
        // A note-on followed by a note-off in running status (velocity 0).
        QTest::newRow("running status") << midi_file(0, 96,
                                                     {"00903C64"
                                                      "603C00"
                                                      "00FF2F00"})
                                        << 0.5;
        // The second track runs longer; the first track's tempo (1 s a quarter) governs it.
        QTest::newRow("format 1 longest track") << midi_file(1, 100,
                                                             {"00FF51030F4240"
                                                              "00FF2F00",
                                                              "00C000"
                                                              "00903C64"
                                                              "8148803C00"
                                                              "00FF2F00"})
                                                << 2.0;
        // 25 frames a second, 40 ticks a frame: 1000 ticks a second.
        QTest::newRow("time code division") << midi_file(0, 0xE728,
                                                         {"00903C64"
                                                          "8F50803C00"
                                                          "00FF2F00"})
                                            << 2.0;
        // Both leading events must be stepped over by their own length bytes: 05 covers the system
        // exclusive data with its closing F7, and 04 covers the text. The note then lasts 83 60,
        // which is 3 * 128 + 96 = 480 ticks, one quarter.
        QTest::newRow("sysex and text events") << midi_file(0, 480,
                                                            {"00F0057E7F0901F7"
                                                             "00FF030454756E65"
                                                             "00903C64"
                                                             "8360803C00"
                                                             "00FF2F00"})
                                               << 0.5;
        // The track stops right after its note-off, without FF 2F 00, and still has a length.
        QTest::newRow("no end marker") << midi_file(0, 480,
                                                    {"00903C64"
                                                     "8360803C00"})
                                       << 0.5;
        // Zero is a proper length here: the optional must hold 0.0, not be empty.
        QTest::newRow("empty tune") << midi_file(0, 480, {"00FF2F00"}) << 0.0;
    }
    void length_of_readable_files()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(double, seconds);
        const auto length = midi_file_seconds(bytes);
        QVERIFY(length.has_value());
        // The tolerance is absolute because one row expects 0.0, where a relative comparison has
        // nothing to scale by.
        QVERIFY2(qAbs(*length - seconds) < 1e-6, qPrintable(QString::number(*length)));
    }

    void unreadable_files_have_no_length_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray good = test::midi_tune_bytes();
        QTest::newRow("empty") << QByteArray();
        // The explicit size of 16 keeps the zero bytes; without it the array would end at the
        // first of them.
        QTest::newRow("wave header") << QByteArray("RIFF\x24\0\0\0WAVEfmt ", 16);
        // 14 bytes are the 8 of the chunk's type and size plus the 6 of the header body, so the
        // header is whole and no track follows.
        QTest::newRow("header only") << good.left(14);
        // The track's size field still names the full length, five bytes more than are left.
        QTest::newRow("cut in a track") << good.left(good.size() - 5);
        // Byte 11 is the low byte of the track count: 4 for the type, 4 for the size, 2 for the
        // format, then the count's high byte. The header now promises two tracks and one follows.
        QTest::newRow("missing second track")
            << midi_file(1, 480, {"00FF2F00"}).replace(11, 1, "\x02");
        QTest::newRow("zero division") << midi_file(0, 0, {"00FF2F00"});
        // After the delta time 00 comes 3C, which is below 0x80 and has no earlier status to run
        // on.
        QTest::newRow("data byte without status") << midi_file(0, 480,
                                                               {"003C64"
                                                                "00FF2F00"});
        // The delta time 81 81 81 81 01 takes five bytes, and a MIDI file allows four at most.
        QTest::newRow("delta time too long") << midi_file(0, 480,
                                                          {"8181818101903C64"
                                                           "00FF2F00"});
        // The event claims 0x20 = 32 bytes of text, but the track holds only three more.
        QTest::newRow("meta event longer than track") << midi_file(0, 480, {"00FF0320414243"});
    }
    void unreadable_files_have_no_length()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(!midi_file_seconds(bytes).has_value());
    }
};

QTEST_GUILESS_MAIN(TestMidiDuration)
#include "test_midi_duration.moc"
