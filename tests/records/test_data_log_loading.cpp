// Data logs read off the window's thread: each file's reading in the order asked for, the
// share done told as it grows, and a reading stopped or replaced telling nothing more.

#include "records/data_log.h"
#include "records/data_log_loading.h"
#include "support/temp_program_folder.h"

#include <QSignalSpy>
#include <QtTest>

using namespace sq;

namespace {

// Only the name and score vary from line to line. The name goes through fromLatin1, so a test name
// must stay within Latin-1.
QString entry(const char* name, int score)
{
    return log_date_text(QDate(2026, 12, 1)) + QStringLiteral("  ")
        + fixed_columns(QString::fromLatin1(name), log_name_width)
        + fixed_columns(QStringLiteral("Addition"), log_activity_width) + score_field(score)
        + str_number(2) + QStringLiteral("    7 + 5 = 12");
}

// A log of lines runs of the child.
QByteArray log_of(const char* name, int lines)
{
    QStringList all;
    for (int i = 0; i < lines; ++i)
        all << entry(name, 90);
    return data_log_bytes(all);
}

// Takes the list from the first argument of the latest emission. With no emission it gives an
// empty list, since last() needs at least one, and the callers' size checks then fail cleanly.
QList<DataLogReading> readings_of(const QSignalSpy& spy)
{
    return spy.isEmpty() ? QList<DataLogReading>{}
                         : spy.last().at(0).value<QList<DataLogReading>>();
}

} // namespace

class TestDataLogLoading : public QObject {
    Q_OBJECT
private slots:
    void each_file_is_read_in_order_with_its_progress()
    {
        test::TempProgramFolder folder;
        // Large enough for several steps of the reader's progress.
        folder.write(QStringLiteral("a.log"), log_of("Ana", 30000));
        folder.write(QStringLiteral("b.log"), log_of("Ben", 2));
        DataLogLoading loading;
        QSignalSpy finished(&loading, &DataLogLoading::finished);
        QList<int> percents;
        // Having this as context runs the lambda in the test's own thread, so percents needs no
        // lock.
        connect(&loading, &DataLogLoading::progressed, this,
                [&](int percent) { percents << percent; });
        // gone.log is never written, so the middle reading must carry an error number while still
        // holding its place between the two good ones.
        loading.start({folder.file(QStringLiteral("a.log")),
                       folder.file(QStringLiteral("gone.log")),
                       folder.file(QStringLiteral("b.log"))});
        QVERIFY(loading.running());
        QVERIFY(finished.wait(30000));
        QVERIFY(!loading.running());
        const QList<DataLogReading> readings = readings_of(finished);
        // QCOMPARE leaves the test on a mismatch, so the at() calls below never index a short
        // list.
        QCOMPARE(readings.size(), 3);
        QCOMPARE(readings.at(0).runs.size(), 30000);
        QCOMPARE(readings.at(0).runs.first().name, QStringLiteral("Ana"));
        QVERIFY(readings.at(1).error_number != 0);
        QCOMPARE(readings.at(2).runs.size(), 2);
        QVERIFY(percents.size() >= 2);
        // Repeats are allowed but no step back: 40, 40, 100 would pass and 60, 40, 100 would fail.
        QVERIFY(std::is_sorted(percents.begin(), percents.end()));
        QCOMPARE(percents.last(), 100);
    }

    void a_stopped_reading_tells_nothing_more()
    {
        test::TempProgramFolder folder;
        folder.write(QStringLiteral("a.log"), log_of("Ana", 30000));
        DataLogLoading loading;
        QSignalSpy finished(&loading, &DataLogLoading::finished);
        QSignalSpy progressed(&loading, &DataLogLoading::progressed);
        loading.start({folder.file(QStringLiteral("a.log"))});
        loading.stop();
        QVERIFY(!loading.running());
        // Signals queued to this thread arrive only when its events are processed. Without this
        // turn, the zero counts below could pass merely because nothing had been delivered yet.
        QCoreApplication::processEvents();
        QCOMPARE(finished.size(), 0);
        QCOMPARE(progressed.size(), 0);
    }

    void a_new_reading_replaces_the_one_under_way()
    {
        test::TempProgramFolder folder;
        folder.write(QStringLiteral("a.log"), log_of("Ana", 30000));
        folder.write(QStringLiteral("b.log"), log_of("Ben", 3));
        DataLogLoading loading;
        QSignalSpy finished(&loading, &DataLogLoading::finished);
        loading.start({folder.file(QStringLiteral("a.log"))});
        // Started with no stop() and no event processing in between, while the 30000-line file is
        // likely still being read.
        loading.start({folder.file(QStringLiteral("b.log"))});
        QVERIFY(finished.wait(30000));
        // wait() returns at the first finished signal, so this turn lets a late one from the
        // replaced reading arrive and break the count of 1.
        QCoreApplication::processEvents();
        QCOMPARE(finished.size(), 1);
        const QList<DataLogReading> readings = readings_of(finished);
        QCOMPARE(readings.size(), 1);
        // Three runs named Ben can only come from b.log; a.log would give 30000 named Ana.
        QCOMPARE(readings.at(0).runs.size(), 3);
        QCOMPARE(readings.at(0).runs.first().name, QStringLiteral("Ben"));
    }
};

// Supplies main() with the application object whose event loop the waits rely on. The moc include
// after it is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestDataLogLoading)
#include "test_data_log_loading.moc"
