// The installed command (packaging/skyquill.sh) prepares the user's program folder before it
// starts the program: run here on a small installation of its own, whose program is a
// stand-in that notes the folder it was started in.

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString settings = QStringLiteral("skyqil.set");
const QString help = QStringLiteral("skyqil.htm");
const QString voice = QStringLiteral("KERECT0.WAV");
const QString log_file = QStringLiteral("sq_data.log");
const QString stamp = QStringLiteral(".shipped-files");
const QDateTime long_ago(QDate(2001, 2, 3), QTime(4, 5, 6));

class Installation {
public:
    Installation()
    {
        QDir(root_.path()).mkpath(QStringLiteral("bin"));
        QDir(root_.path()).mkpath(QStringLiteral("libexec/skyquill"));
        QDir(root_.path()).mkpath(QStringLiteral("share/skyquill"));
        QDir(home_.path()).mkpath(QStringLiteral("."));
        const QString command = root_.filePath(QStringLiteral("bin/skyquill"));
        QFile::copy(QStringLiteral(SKYQUILL_SOURCE_DIR "/packaging/skyquill.sh"), command);
        make_executable(command);
        const QString program = root_.filePath(QStringLiteral("libexec/skyquill/skyquill"));
        write(program, "#!/bin/sh\npwd > \"$HOME/started-in\"\n");
        make_executable(program);
        ship(settings, "shipped settings");
        ship(help, "help 1");
        ship(voice, "voice 1");
        ship(stamp, "version 1\n");
    }

    bool valid() const { return root_.isValid() && home_.isValid(); }

    void ship(const QString& name, const QByteArray& bytes) const
    {
        write(root_.filePath(QStringLiteral("share/skyquill/") + name), bytes);
    }
    void unship(const QString& name) const
    {
        QFile::remove(root_.filePath(QStringLiteral("share/skyquill/") + name));
    }

    QString folder() const { return home_.filePath(QStringLiteral(".local/share/skyquill")); }
    QString file(const QString& name) const { return QDir(folder()).filePath(name); }
    QByteArray read(const QString& name) const
    {
        QFile f(file(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
    }
    void change(const QString& name, const QByteArray& bytes) const { write(file(name), bytes); }

    // Runs the command as the user whose home is the test's; true when the program ran in
    // the user's program folder.
    bool start() const
    {
        QProcess command;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), home_.path());
        environment.remove(QStringLiteral("XDG_DATA_HOME"));
        command.setProcessEnvironment(environment);
        command.start(root_.filePath(QStringLiteral("bin/skyquill")), {});
        if (!command.waitForFinished(20000) || command.exitStatus() != QProcess::NormalExit
            || command.exitCode() != 0)
            return false;
        QFile started(home_.filePath(QStringLiteral("started-in")));
        return started.open(QIODevice::ReadOnly)
            && QString::fromLocal8Bit(started.readAll()).trimmed()
            == QFileInfo(folder()).canonicalFilePath();
    }

    // Dates every file of the user's folder long ago, so that a copy shows by its date.
    void date_folder_long_ago() const
    {
        const QDir dir(folder());
        for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden)) {
            QFile f(dir.filePath(name));
            f.open(QIODevice::ReadWrite);
            f.setFileTime(long_ago, QFileDevice::FileModificationTime);
        }
    }
    bool copied_again(const QString& name) const
    {
        return QFileInfo(file(name)).lastModified() != long_ago;
    }

private:
    static void write(const QString& path, const QByteArray& bytes)
    {
        QFile f(path);
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write(bytes);
    }
    static void make_executable(const QString& path)
    {
        QFile(path).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                   | QFileDevice::ExeOwner | QFileDevice::ReadGroup
                                   | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                   | QFileDevice::ExeOther);
    }

    QTemporaryDir root_;
    QTemporaryDir home_;
};

} // namespace

class TestLauncherScript : public QObject {
    Q_OBJECT
private slots:
    void first_start_fills_the_folder()
    {
        Installation installed;
        QVERIFY(installed.valid());
        QVERIFY(installed.start());
        QCOMPARE(installed.read(settings), QByteArray("shipped settings"));
        QCOMPARE(installed.read(help), QByteArray("help 1"));
        QCOMPARE(installed.read(voice), QByteArray("voice 1"));
        QCOMPARE(installed.read(stamp), QByteArray("version 1\n"));
    }

    // At the next start the user's files stay theirs, and a program file the user lost or
    // emptied is back.
    void users_files_stay_and_lost_program_files_come_back()
    {
        Installation installed;
        QVERIFY(installed.start());
        installed.change(settings, "the user's settings");
        installed.change(log_file, "the user's log");
        installed.change(help, "");
        QVERIFY(QFile::remove(installed.file(voice)));
        QVERIFY(installed.start());
        QCOMPARE(installed.read(settings), QByteArray("the user's settings"));
        QCOMPARE(installed.read(log_file), QByteArray("the user's log"));
        QCOMPARE(installed.read(help), QByteArray("help 1"));
        QCOMPARE(installed.read(voice), QByteArray("voice 1"));
    }

    // With nothing new installed the start copies nothing at all, and compares nothing: a
    // program file changed by hand stays until a new version comes.
    void nothing_new_copies_nothing()
    {
        Installation installed;
        QVERIFY(installed.start());
        installed.change(help, "edited by hand");
        installed.date_folder_long_ago();
        QVERIFY(installed.start());
        for (const QString& name : {settings, help, voice, stamp})
            QVERIFY2(!installed.copied_again(name), qPrintable(name));
        QCOMPARE(installed.read(help), QByteArray("edited by hand"));
    }

    // A new version brings the changed files, and only those; the user's settings stay.
    void new_version_brings_its_changed_files()
    {
        Installation installed;
        QVERIFY(installed.start());
        installed.change(settings, "the user's settings");
        installed.date_folder_long_ago();
        installed.ship(help, "help 2");
        installed.ship(settings, "new shipped settings");
        installed.ship(stamp, "version 2\n");
        QVERIFY(installed.start());
        QCOMPARE(installed.read(help), QByteArray("help 2"));
        QCOMPARE(installed.read(stamp), QByteArray("version 2\n"));
        QCOMPARE(installed.read(settings), QByteArray("the user's settings"));
        QVERIFY(!installed.copied_again(voice));
    }

    // An installation without a stamp compares the files at every start.
    void without_a_stamp_every_start_compares()
    {
        Installation installed;
        installed.unship(stamp);
        QVERIFY(installed.start());
        QCOMPARE(installed.read(stamp), QByteArray("(missing)"));
        installed.change(help, "edited by hand");
        QVERIFY(installed.start());
        QCOMPARE(installed.read(help), QByteArray("help 1"));
    }
};

QTEST_GUILESS_MAIN(TestLauncherScript)
#include "test_launcher_script.moc"
