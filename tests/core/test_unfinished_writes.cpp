// The temporary files of writes cut short are removed at the start, and nothing else: not
// the user's files of like names, not links, not folders, not what a link leads to.

#include "core/atomic_file.h"
#include "core/unfinished_writes.h"
#include "support/temp_program_folder.h"

#include <QFileInfo>
#include <QtTest>

#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace sq;

namespace {

// A temporary file counts as the program's own only if its name is built on one of these three.
const QStringList written_names{QStringLiteral("skyqil.set"), QStringLiteral("sq_wave.set"),
                                QStringLiteral("sq_data.log")};

// lstat looks at the link itself, so a link whose target is missing still counts as existing; stat
// would follow it and report it gone.
bool exists(const QString& path)
{
    // The word struct is required, since the function stat hides the type of the same name.
    struct stat status { };
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0;
}

} // namespace

class TestUnfinishedWrites : public QObject {
    Q_OBJECT
private slots:
    // A name that goes is a dot, a written name, optionally ".damaged" or ".damaged." with a
    // number, then a dot and exactly six ASCII letters or digits. In ".skyqil.set.Ab3xZ9" the
    // written name is "skyqil.set" and the ending "Ab3xZ9". Most rows marked false break one part
    // of this.
    void only_what_writes_left_is_removed_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("removed");
        QTest::newRow("the settings file's") << QStringLiteral(".skyqil.set.Ab3xZ9") << true;
        QTest::newRow("the wave descriptions'") << QStringLiteral(".sq_wave.set.000000") << true;
        QTest::newRow("the data log's") << QStringLiteral(".sq_data.log.zzzzzz") << true;
        QTest::newRow("a kept damaged copy's")
            << QStringLiteral(".skyqil.set.damaged.Qw12er") << true;
        QTest::newRow("a later kept copy's")
            << QStringLiteral(".skyqil.set.damaged.7.Qw12er") << true;
        QTest::newRow("the settings file") << QStringLiteral("skyqil.set") << false;
        QTest::newRow("a kept damaged copy") << QStringLiteral("skyqil.set.damaged") << false;
        QTest::newRow("five characters") << QStringLiteral(".skyqil.set.Ab3xZ") << false;
        QTest::newRow("seven characters") << QStringLiteral(".skyqil.set.Ab3xZ9q") << false;
        QTest::newRow("not letters or digits") << QStringLiteral(".skyqil.set.Ab-x_9") << false;
        // The ending has six characters and é is a letter in Unicode, so a test for letters that
        // is not limited to ASCII would wrongly accept it.
        QTest::newRow("letters beyond ASCII") << QStringLiteral(".skyqil.set.Ab3xZé") << false;
        QTest::newRow("without the dot") << QStringLiteral("skyqil.set.Ab3xZ9") << false;
        // "backup" is itself a valid ending of six letters; only the unknown name before it saves
        // this file.
        QTest::newRow("another file's") << QStringLiteral(".bashrc.backup") << false;
        QTest::newRow("of a name the program never writes")
            << QStringLiteral(".skyqil.setx.Ab3xZ9") << false;
        // The number 7 is accepted above; the leading zero alone makes this a name to leave.
        QTest::newRow("a kept copy's number not the program's")
            << QStringLiteral(".skyqil.set.damaged.07.Qw12er") << false;
    }
    void only_what_writes_left_is_removed()
    {
        QFETCH(QString, name);
        QFETCH(bool, removed);
        test::TempProgramFolder folder;
        // This kept copy stands beside the file of every row and must outlive the removal. In the
        // row that has this same name both writes go to one path, and the checks still agree
        // because nothing is removed.
        folder.write(QStringLiteral("skyqil.set.damaged"), "kept");
        folder.write(name, "part of a write");
        const QStringList gone = remove_unfinished_writes(folder.path(), written_names);
        // The result lists bare file names without the folder, and is empty when nothing was
        // removed.
        QCOMPARE(gone, removed ? QStringList{name} : QStringList{});
        QCOMPARE(exists(folder.file(name)), !removed);
        QVERIFY(exists(folder.file(QStringLiteral("skyqil.set.damaged"))));
    }

    // What the writer really leaves matches: the name mkostemp gives the writer's pattern.
    void the_writers_own_temporary_names_are_known()
    {
        test::TempProgramFolder folder;
        for (int i = 0; i < 20; ++i) {
            // mkostemp overwrites the six X's in place, so the pattern has to be a writable
            // buffer, and the name is read back from it after the call.
            QByteArray pattern =
                QFile::encodeName(folder.file(QStringLiteral(".skyqil.set.XXXXXX")));
            // The call also creates the file, which leaves twenty real files for the removal
            // below.
            const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
            QVERIFY(fd >= 0);
            ::close(fd);
            const QString name = QFileInfo(QFile::decodeName(pattern)).fileName();
            QVERIFY2(is_temporary_file_of(name, QStringLiteral("skyqil.set")), qPrintable(name));
        }
        QCOMPARE(remove_unfinished_writes(folder.path(), written_names).size(), 20);
        // The names begin with a dot, so without QDir::Hidden the list would be empty even if
        // files were left.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 0);
    }

    // A link of the pattern's name stays, and so does the file it leads to outside the
    // folder; a folder of that name and what is in it stay too, and nothing below is looked at.
    void links_and_folders_are_left()
    {
        test::TempProgramFolder folder;
        test::TempProgramFolder elsewhere;
        elsewhere.write(QStringLiteral("precious.txt"), "the user's");
        // "Lnk123", "Gone12", "Dir123", "Inside" and "Below1" are all valid six-character endings,
        // so only the kind of entry or its place in a subfolder can keep these from being removed.
        const QString link = folder.file(QStringLiteral(".skyqil.set.Lnk123"));
        QVERIFY(QFile::link(elsewhere.file(QStringLiteral("precious.txt")), link));
        const QString dangling = folder.file(QStringLiteral(".skyqil.set.Gone12"));
        QVERIFY(QFile::link(elsewhere.file(QStringLiteral("nothing")), dangling));
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral(".sq_data.log.Dir123")));
        folder.write(QStringLiteral(".sq_data.log.Dir123/.skyqil.set.Inside"), "below");
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("sub")));
        folder.write(QStringLiteral("sub/.skyqil.set.Below1"), "below");

        QCOMPARE(remove_unfinished_writes(folder.path(), written_names), QStringList{});
        QVERIFY(exists(link));
        QVERIFY(exists(dangling));
        // Reading the content shows that the file behind the link was neither deleted nor emptied.
        QCOMPARE(elsewhere.read(QStringLiteral("precious.txt")), QByteArray("the user's"));
        QVERIFY(exists(folder.file(QStringLiteral(".sq_data.log.Dir123/.skyqil.set.Inside"))));
        QVERIFY(exists(folder.file(QStringLiteral("sub/.skyqil.set.Below1"))));
    }
};

QTEST_GUILESS_MAIN(TestUnfinishedWrites)

#include "test_unfinished_writes.moc"
