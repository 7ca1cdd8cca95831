// The program's start links none of the large libraries that its modules bring in on first
// use: each module beside it links its own, and the executable stays without them.

#include "support/program_under_test.h"

#include <QtTest>

using namespace sq;

namespace {

// The listing from ldd also names libraries that come in through other libraries, so indirect
// links count. A failed run gives an empty array, in which no library name can be found.
QByteArray linked_libraries(const QString& file)
{
    QByteArray output;
    if (!test::run_tool(QStringLiteral("ldd"), {file}, 30000, &output))
        return {};
    return output;
}

QString program_file(const char* name)
{
    // SKYQUILL_PROGRAM_DIR has to be a string literal without a closing slash needed: it is joined
    // to "/" at compile time.
    return QStringLiteral(SKYQUILL_PROGRAM_DIR "/") + QString::fromLatin1(name);
}

} // namespace

class TestProgramLinks : public QObject {
    Q_OBJECT
private slots:
    void each_module_links_its_libraries_data()
    {
        QTest::addColumn<QString>("module");
        QTest::addColumn<QStringList>("libraries");
        QTest::newRow("sound") << program_file("skyquill-sound.so")
                               << QStringList{QStringLiteral("libQt6Multimedia"),
                                              QStringLiteral("libfluidsynth"),
                                              QStringLiteral("libsndfile")};
        QTest::newRow("print") << program_file("skyquill-print.so")
                               << QStringList{QStringLiteral("libQt6PrintSupport")};
        QTest::newRow("chart") << program_file("skyquill-chart.so")
                               << QStringList{QStringLiteral("libQt6Charts"),
                                              QStringLiteral("libQt6OpenGLWidgets")};
    }
    void each_module_links_its_libraries()
    {
        QFETCH(QString, module);
        QFETCH(QStringList, libraries);
        const QByteArray program = linked_libraries(program_file("skyquill"));
        // Without this check a failed ldd run on the program would pass the negative test below,
        // because an empty listing contains none of the libraries either.
        QVERIFY2(program.contains("libQt6Widgets"), program.constData());
        const QByteArray linked = linked_libraries(module);
        for (const QString& library : libraries) {
            // An empty listing for the module, as after a failed ldd run, fails here at its first
            // library.
            QVERIFY2(linked.contains(library.toLatin1()),
                     qPrintable(module + QLatin1Char(' ') + library));
            // Must hold for the same name just found in the module, so a misspelt library cannot
            // pass as absent.
            QVERIFY2(!program.contains(library.toLatin1()), qPrintable(library));
        }
    }
};

QTEST_MAIN(TestProgramLinks)
#include "test_program_links.moc"
