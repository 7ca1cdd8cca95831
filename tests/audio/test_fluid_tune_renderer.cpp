// The tune renderer holds its synthesizer and soundfont only while a tune is loaded, and
// makes them anew, sounding as before, for the next tune.

#include "audio/fluid_tune_renderer.h"
#include "support/required_service.h"
#include "support/sound_fixtures.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cstdlib>
#include <vector>

using namespace sq;

namespace {

// One of the three paths is enough. They are absolute, so a soundfont kept elsewhere counts as not
// installed.
bool soundfont_installed()
{
    return QFile::exists(QStringLiteral("/usr/share/sounds/sf2/TimGM6mb.sf2"))
        || QFile::exists(QStringLiteral("/usr/share/sounds/sf2/default-GM.sf2"))
        || QFile::exists(QStringLiteral("/usr/share/sounds/sf2/FluidR3_GM.sf2"));
}

// The loudest sample of the tune's first second.
int loudest_of_first_second(FluidTuneRenderer& renderer)
{
    // Room for 44100 frames of two interleaved 16-bit samples: 88200 shorts, so wanted comes to
    // 176400 bytes.
    std::vector<short> samples(44100 * 2);
    qint64 filled = 0;
    const qint64 wanted = qint64(samples.size() * sizeof(short));
    while (filled < wanted) {
        // A read may give fewer bytes than asked for, so each one continues where the last
        // stopped. Zero or a negative count ends the loop, and only the part filled so far is
        // judged.
        const qint64 got =
            renderer.read(reinterpret_cast<char*>(samples.data()) + filled, wanted - filled);
        if (got <= 0)
            break;
        filled += got;
    }
    int loudest = 0;
    for (qint64 i = 0; i < filled / qint64(sizeof(short)); ++i)
        loudest = std::max(loudest, std::abs(int(samples[i])));
    return loudest;
}

} // namespace

class TestFluidTuneRenderer : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        SQ_REQUIRE_SERVICE(soundfont_installed(), "no General MIDI soundfont is installed");
        QVERIFY(folder_.isValid());
        QFile tune(folder_.filePath(QStringLiteral("tune.mid")));
        QVERIFY(tune.open(QIODevice::WriteOnly));
        // The file object closes at the end of this scope, which puts the bytes on disk before a
        // test loads them.
        tune.write(test::midi_tune_bytes(2, 480));
    }

    void soundfont_is_held_only_while_a_tune_is_loaded()
    {
        FluidTuneRenderer renderer;
        QVERIFY(!renderer.holds_soundfont());
        // The second round shows that a load after unload() brings back a renderer that sounds,
        // not just one that reports success.
        for (int round = 1; round <= 2; ++round) {
            QVERIFY(renderer.load(folder_.filePath(QStringLiteral("tune.mid"))));
            QVERIFY(renderer.holds_soundfont());
            const int loudest = loudest_of_first_second(renderer);
            QVERIFY2(loudest > 1000,
                     qPrintable(QStringLiteral("round %1: loudest %2").arg(round).arg(loudest)));
            renderer.unload();
            QVERIFY(!renderer.holds_soundfont());
            // With no tune loaded a read must return 0 and leave the buffer alone, which is why a
            // null one can be passed.
            QCOMPARE(renderer.read(nullptr, 4096), qint64(0));
        }
    }

    // A file that is no tune loads nothing and keeps nothing.
    void no_tune_holds_nothing()
    {
        FluidTuneRenderer renderer;
        // A good tune goes in first, so the failed load below must also let go of what this one
        // held.
        QVERIFY(renderer.load(folder_.filePath(QStringLiteral("tune.mid"))));
        QFile garbage(folder_.filePath(QStringLiteral("garbage.mid")));
        QVERIFY(garbage.open(QIODevice::WriteOnly));
        garbage.write("MThd but not really");
        garbage.close();
        QVERIFY(!renderer.load(garbage.fileName()));
        QVERIFY(!renderer.holds_soundfont());
    }

private:
    QTemporaryDir folder_;
};

QTEST_GUILESS_MAIN(TestFluidTuneRenderer)
#include "test_fluid_tune_renderer.moc"
