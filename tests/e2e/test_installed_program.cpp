// The installed program as a user meets it: the desktop entry's command prepares a program
// folder of the user's own under ~/.local/share/skyquill, starts the program there, and what
// the user changes is there at the next start. The package is installed by the test script
// (dpkg -i as root, otherwise unpacked into a folder); SKYQUILL_INSTALLED_ROOT names the root
// it was installed into.

#include "core/settings_file.h"
#include "support/program_under_test.h"
#include "support/required_service.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

using namespace sq;

namespace {

const QString desktop_entry_path =
    QStringLiteral("usr/share/applications/org.skyquill.Skyquill.desktop");

QString installed_root()
{
    return qEnvironmentVariable("SKYQUILL_INSTALLED_ROOT");
}

// The command of the desktop entry's Exec line, as the desktop would start it: a name
// looked up in the installed root's usr/bin, or a path inside the root.
QString desktop_command(const QString& root, QString* exec_line)
{
    QFile entry(QDir(root).filePath(desktop_entry_path));
    if (!entry.open(QIODevice::ReadOnly))
        return {};
    for (const QByteArray& line : entry.readAll().split('\n')) {
        if (!line.startsWith("Exec="))
            continue;
        *exec_line = QString::fromUtf8(line.mid(5)).trimmed();
        const QString program = exec_line->section(QLatin1Char(' '), 0, 0);
        if (program.startsWith(QLatin1Char('/')))
            return QDir(root).filePath(program.mid(1));
        return QDir(root).filePath(QStringLiteral("usr/bin/") + program);
    }
    return {};
}

// The value of key in the desktop entry ("" when it has none).
QString desktop_entry_value(const QString& root, const QByteArray& key)
{
    QFile entry(QDir(root).filePath(desktop_entry_path));
    if (!entry.open(QIODevice::ReadOnly))
        return {};
    for (const QByteArray& line : entry.readAll().split('\n'))
        if (line.startsWith(key + '='))
            return QString::fromUtf8(line.mid(key.size() + 1)).trimmed();
    return {};
}

Settings read_user_settings(const QString& folder)
{
    Settings settings = default_settings();
    read_settings_file(QDir(folder).filePath(QString::fromLatin1(settings_file_name)), settings);
    return settings;
}

// Starts the installed command with home as the user's home folder, signs in and returns the
// main window's id.
QString start_and_sign_in(test::ProgramUnderTest& program, const QString& command,
                          const QString& home, const QString& name)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home);
    environment.remove(QStringLiteral("XDG_DATA_HOME"));
    if (!program.start_command(command, environment))
        return {};
    return program.sign_in(name);
}

bool exit_program(test::ProgramUnderTest& program)
{
    return program.key(QStringLiteral("alt+e")) && program.wait_for_exit()
        && program.exit_code() == 0;
}

} // namespace

class TestInstalledProgram : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        const QString missing = test::ProgramUnderTest::missing_tools();
        SQ_REQUIRE_SERVICE(missing.isEmpty(), qPrintable(missing));
        SQ_REQUIRE_SERVICE(!installed_root().isEmpty(),
                           "no installed package: the test script installs it and names its root "
                           "in SKYQUILL_INSTALLED_ROOT");
    }

    void first_start_prepares_the_users_folder_and_keeps_what_changes()
    {
        QString exec_line;
        const QString command = desktop_command(installed_root(), &exec_line);
        QVERIFY2(!command.isEmpty(),
                 qPrintable(installed_root() + QStringLiteral("/") + desktop_entry_path));
        QCOMPARE(exec_line, QStringLiteral("skyquill"));
        QVERIFY2(QFileInfo(command).isExecutable(), qPrintable(command));

        QTemporaryDir home;
        QVERIFY(home.isValid());
        const QString folder = home.filePath(QStringLiteral(".local/share/skyquill"));

        // First start: the folder is made and filled with the shipped files.
        {
            test::ProgramUnderTest program(test::ProgramUnderTest::Folder::empty);
            const QString main =
                start_and_sign_in(program, command, home.path(), QStringLiteral("Ana"));
            QVERIFY2(!main.isEmpty(), program.output().constData());
            // The desktop pairs the window with its launcher and icon by the window's class
            // (X11) or its app id (Wayland, the desktop entry's name).
            QByteArray window_class;
            QVERIFY(test::run_tool(QStringLiteral("xprop"),
                                   {QStringLiteral("-id"), main, QStringLiteral("WM_CLASS")}, 10000,
                                   &window_class));
            const QString wm_class = desktop_entry_value(installed_root(), "StartupWMClass");
            QVERIFY(!wm_class.isEmpty());
            QVERIFY2(window_class.trimmed().endsWith(", \"" + wm_class.toUtf8() + '"'),
                     window_class.constData());
            for (const char* shipped :
                 {"skyqil.set", "sq_wave.def", "skyqil.hlp", "skyqil.htm", "KERECT0.WAV",
                  "WRNG38.WAV", "report.mid", "trophy1.jpg", "mnugra1.svg"})
                QVERIFY2(QFileInfo(QDir(folder).filePath(QString::fromLatin1(shipped))).isFile(),
                         shipped);
            // Options, Sound: off.
            QVERIFY(program.choose_in_menu({QStringLiteral("alt+o"), QStringLiteral("o")}));
            QVERIFY2(exit_program(program), program.output().constData());
        }
        QVERIFY(!read_user_settings(folder).sound_on);

        // The user's own files are theirs: a second start copies nothing over them.
        QFile log(QDir(folder).filePath(QStringLiteral("sq_data.log")));
        QVERIFY(log.open(QIODevice::WriteOnly));
        log.write("a line of the user's own\r\n");
        log.close();
        QVERIFY(QDir(folder).mkpath(QStringLiteral("Wave Files")));
        QFile recording(QDir(folder).filePath(QStringLiteral("Wave Files/KERECT0.WAV")));
        QVERIFY(recording.open(QIODevice::WriteOnly));
        recording.write("the user's recording");
        recording.close();

        {
            test::ProgramUnderTest program(test::ProgramUnderTest::Folder::empty);
            const QString main =
                start_and_sign_in(program, command, home.path(), QStringLiteral("Ana"));
            QVERIFY2(!main.isEmpty(), program.output().constData());
            QVERIFY2(exit_program(program), program.output().constData());
        }
        // The option chosen before is still chosen, and nothing of the user's was replaced.
        QVERIFY(!read_user_settings(folder).sound_on);
        QVERIFY(log.open(QIODevice::ReadOnly));
        QCOMPARE(log.readAll(), QByteArray("a line of the user's own\r\n"));
        QVERIFY(recording.open(QIODevice::ReadOnly));
        QCOMPARE(recording.readAll(), QByteArray("the user's recording"));
    }

    // The package puts its files where the desktop finds them, the modules the program
    // loads on first use beside it, and its translations where it looks for them.
    void desktop_files_are_installed()
    {
        const QDir root(installed_root());
        for (const char* path :
             {"usr/share/applications/org.skyquill.Skyquill.desktop",
              "usr/share/metainfo/org.skyquill.Skyquill.metainfo.xml",
              "usr/share/icons/hicolor/scalable/apps/skyquill.svg", "usr/share/man/man1/skyquill.1",
              "usr/share/doc/skyquill/LICENSES.md", "usr/libexec/skyquill/skyquill",
              "usr/libexec/skyquill/skyquill-sound.so", "usr/libexec/skyquill/skyquill-print.so",
              "usr/libexec/skyquill/skyquill-chart.so",
              "usr/share/skyquill/translations/skyquill_de.qm",
              "usr/share/skyquill/translations/skyquill_fr.qm",
              "usr/share/skyquill/translations/skyquill_es.qm"})
            QVERIFY2(QFileInfo(root.filePath(QString::fromLatin1(path))).isFile(), path);
        // The built-in pictures are not shipped as files.
        QVERIFY(!QFileInfo(root.filePath(QStringLiteral("usr/share/skyquill/pictures"))).exists());
        QByteArray output;
        QVERIFY2(test::run_tool(QStringLiteral("appstreamcli"),
                                {QStringLiteral("validate"), QStringLiteral("--no-net"),
                                 root.filePath(QStringLiteral(
                                     "usr/share/metainfo/org.skyquill.Skyquill.metainfo.xml"))},
                                30000, &output),
                 output.constData());
        QVERIFY2(test::run_tool(QStringLiteral("desktop-file-validate"),
                                {root.filePath(QString(desktop_entry_path))}, 10000, &output),
                 output.constData());
    }
};

QTEST_GUILESS_MAIN(TestInstalledProgram)
#include "test_installed_program.moc"
