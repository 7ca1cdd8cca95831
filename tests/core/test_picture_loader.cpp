#include "core/picture_loader.h"

#include "support/temp_program_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <sys/stat.h>

using namespace sq;
using sq::test::TempProgramFolder;

namespace {

struct ShippedPicture {
    QString name; // relative to the program folder
    QSize size;   // the size the picture is drawn at when no size is asked for
};

// Every picture the program ships, with the size its place on the windows was drawn for.
QList<ShippedPicture> shipped_pictures()
{
    QList<ShippedPicture> list;
    const QSize wide(480, 300), tall(300, 325), square(340, 320);
    const QSize sizes[] = {tall, wide, square, wide};
    for (int i = 1; i <= 8; ++i)
        list.append({QStringLiteral("mnugra%1.svg").arg(i), sizes[(i - 1) % 4]});
    const QSize icon(32, 32);
    for (int i = 0; i <= 9; ++i)
        list.append({QStringLiteral("pictures/digit%1.svg").arg(i), icon});
    for (int i = 0; i <= 6; ++i)
        list.append({QStringLiteral("pictures/activity%1.svg").arg(i), icon});
    for (const char* name : {"face_left", "face_right", "exit_icon", "exit2_icon", "print_icon",
                             "focus_icon", "arrow_icon", "question_icon", "ear_icon"})
        list.append({QStringLiteral("pictures/%1.svg").arg(QLatin1String(name)), icon});
    for (const char* name : {"game0", "game0_lit", "game1", "game1_lit"})
        list.append({QStringLiteral("pictures/%1.svg").arg(QLatin1String(name)), QSize(34, 34)});
    list.append({QStringLiteral("pictures/skyquill.svg"), QSize(64, 64)});
    list.append({QStringLiteral("pictures/signin_deco.svg"), QSize(64, 64)});
    list.append({QStringLiteral("pictures/title.svg"), QSize(768, 450)});
    // The activity window: sky, airplane, flags, equals sign and the clock frame's clock.
    list.append({QStringLiteral("pictures/sky.svg"), QSize(625, 150)});
    list.append({QStringLiteral("pictures/airplane.svg"), QSize(26, 26)});
    for (int i = 0; i <= 23; ++i)
        list.append({QStringLiteral("pictures/flag%1.svg").arg(i), icon});
    list.append({QStringLiteral("pictures/equal.svg"), icon});
    list.append({QStringLiteral("pictures/small_clock.svg"), icon});
    return list;
}

const QString built_in_prefix = QStringLiteral("pictures/");

// The largest difference of any colour channel between two pictures of the same size.
int largest_difference(const QImage& a, const QImage& b)
{
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest =
                std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                          std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    }
    return largest;
}

// A program folder holding the pictures that are files of the program folder (the large
// pictures), copied from assets/; the others are built into the program.
class PictureFolder {
public:
    PictureFolder()
    {
        for (const ShippedPicture& picture : shipped_pictures())
            if (!picture.name.startsWith(built_in_prefix))
                folder_.copy_asset(picture.name);
        folder_.make_current();
    }

private:
    TempProgramFolder folder_;
};

QPixmap load_by_name(const QString& relative_name, QSize size = {})
{
    if (relative_name.startsWith(built_in_prefix))
        return load_icon_picture(relative_name.mid(built_in_prefix.size()), size);
    return load_picture(relative_name, size);
}

// The share of pixels that are not fully transparent.
double covered_share(const QPixmap& pixmap)
{
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    qint64 covered = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            covered += qAlpha(image.pixel(x, y)) > 0;
    return double(covered) / (qint64(image.width()) * image.height());
}

} // namespace

class TestPictureLoader : public QObject {
    Q_OBJECT
    // One program folder with every shipped picture, current for the whole test; tests of
    // damaged files make their own folder current for a while.
    std::unique_ptr<PictureFolder> shipped_;

private slots:
    void initTestCase() { shipped_ = std::make_unique<PictureFolder>(); }
    void cleanupTestCase() { shipped_.reset(); }

    // Every picture the windows ask for by name is shipped.
    void every_listed_picture_is_shipped()
    {
        for (const ShippedPicture& picture : shipped_pictures())
            QVERIFY2(QFileInfo(test::asset_path(picture.name)).isFile(), qPrintable(picture.name));
    }

    // Any SVG in assets/, whoever drew it, must be one Qt's renderer can draw.
    void every_svg_in_assets_draws_data()
    {
        QTest::addColumn<QString>("name");
        const QDir assets(test::asset_path(QString()));
        for (const QString& name : assets.entryList({QStringLiteral("*.svg")}, QDir::Files))
            QTest::newRow(qPrintable(name)) << name;
        const QDir pictures(test::asset_path(QStringLiteral("pictures")));
        for (const QString& name : pictures.entryList({QStringLiteral("*.svg")}, QDir::Files))
            QTest::newRow(qPrintable(built_in_prefix + name)) << built_in_prefix + name;
    }
    void every_svg_in_assets_draws()
    {
        QFETCH(QString, name);
        TempProgramFolder folder;
        if (!name.startsWith(built_in_prefix))
            folder.copy_asset(name);
        folder.make_current();
        const QPixmap pixmap = load_by_name(name);
        QVERIFY(!pixmap.isNull());
        QVERIFY(covered_share(pixmap) > 0.0);
    }

    void every_shipped_picture_loads_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        // Large pictures have a background all over; icons need a good part of their box.
        QTest::addColumn<double>("min_covered");
        for (const ShippedPicture& picture : shipped_pictures()) {
            const bool full = picture.name.startsWith(QLatin1String("mnugra"))
                || picture.name.contains(QLatin1String("title"))
                || picture.name.contains(QLatin1String("game"));
            QTest::newRow(qPrintable(picture.name))
                << picture.name << picture.size << (full ? 0.95 : 0.15);
        }
    }
    void every_shipped_picture_loads()
    {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        QFETCH(double, min_covered);
        const QPixmap pixmap = load_by_name(name);
        QVERIFY2(!pixmap.isNull(), qPrintable(name));
        QCOMPARE(pixmap.deviceIndependentSize().toSize(), size);
        // A picture whose drawing the renderer could not follow comes out empty.
        QVERIFY2(covered_share(pixmap) >= min_covered, qPrintable(name));
    }

    // Windows ask for their own sizes: stretched large pictures, bigger buttons.
    void shipped_picture_at_an_asked_size_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("asked");
        QTest::newRow("large picture stretched")
            << QStringLiteral("mnugra2.svg") << QSize(672, 330);
        QTest::newRow("icon on a button")
            << QStringLiteral("pictures/exit2_icon.svg") << QSize(48, 48);
        QTest::newRow("airplane in the sky")
            << QStringLiteral("pictures/skyquill.svg") << QSize(26, 26);
    }
    void shipped_picture_at_an_asked_size()
    {
        QFETCH(QString, name);
        QFETCH(QSize, asked);
        const QPixmap pixmap = load_by_name(name, asked);
        QVERIFY(!pixmap.isNull());
        QCOMPARE(pixmap.deviceIndependentSize().toSize(), asked);
    }

    void missing_or_damaged_picture_is_null_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes"); // null: no file at all
        QByteArray garbage;
        for (int i = 0; i < 4096; ++i)
            garbage.append(char((i * 97 + 13) % 256));
        QTest::newRow("missing large picture") << QStringLiteral("mnugra5.svg") << QByteArray();
        QTest::newRow("garbage svg") << QStringLiteral("mnugra1.svg") << garbage;
        QTest::newRow("empty svg") << QStringLiteral("mnugra2.svg") << QByteArray("");
        QTest::newRow("not svg inside")
            << QStringLiteral("mnugra3.svg") << QByteArray("<html><body>no picture</body></html>");
        QTest::newRow("garbage jpeg") << QStringLiteral("trophy1.jpg") << garbage;
        QTest::newRow("missing jpeg") << QStringLiteral("trophy1.jpg") << QByteArray();
    }
    void missing_or_damaged_picture_is_null()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        TempProgramFolder folder;
        folder.make_current();
        if (!bytes.isNull())
            folder.write(name, bytes);
        QVERIFY(load_by_name(name).isNull());
        QVERIFY(load_by_name(name, QSize(32, 32)).isNull());
    }

    // The program's own pictures come from inside it: a folder with nothing in it, or with
    // damaged files under the old picture names, changes nothing.
    void built_in_pictures_whatever_the_folder_holds()
    {
        TempProgramFolder folder;
        folder.write(QStringLiteral("pictures/face_left.svg"), QByteArray("not a picture"));
        folder.write(QStringLiteral("face_left.svg"), QByteArray("not a picture"));
        folder.make_current();
        for (const char* name : {"face_left.svg", "digit7.svg", "title.svg", "flag23.svg"}) {
            const QPixmap pixmap = load_icon_picture(QString::fromLatin1(name), QSize(40, 40));
            QVERIFY2(!pixmap.isNull(), name);
            QVERIFY2(covered_share(pixmap) > 0.1, name);
        }
        QVERIFY(load_icon_picture(QStringLiteral("no_such_picture.svg")).isNull());
    }

    // The splash's picture is read from the build's drawing of it, which must be the very
    // picture the SVG draws; at another size the SVG itself is drawn.
    void prerendered_picture_matches_its_svg_data()
    {
        QTest::addColumn<QSize>("asked");
        QTest::newRow("its own size") << QSize();
        QTest::newRow("asked by its size") << QSize(768, 450);
        QTest::newRow("another size") << QSize(384, 225);
    }
    void prerendered_picture_matches_its_svg()
    {
        QFETCH(QSize, asked);
        QVERIFY(QFile::exists(prerendered_picture_path(QStringLiteral("title.svg"))));
        const QSize size = asked.isEmpty() ? QSize(768, 450) : asked;
        const QImage loaded = load_icon_picture(QStringLiteral("title.svg"), asked)
                                  .toImage()
                                  .convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(loaded.size(), size);
        QImage drawn(size, QImage::Format_ARGB32_Premultiplied);
        drawn.fill(Qt::transparent);
        QSvgRenderer renderer(built_in_picture_path(QStringLiteral("title.svg")));
        QPainter painter(&drawn);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
        painter.end();
        QVERIFY2(largest_difference(loaded, drawn.convertToFormat(QImage::Format_ARGB32)) <= 2,
                 "the build's drawing differs from the picture");
    }

    void folder_in_place_of_a_picture_is_null()
    {
        TempProgramFolder folder;
        folder.make_current();
        QDir(folder.path()).mkpath(QStringLiteral("mnugra3.svg"));
        QVERIFY(load_picture(QStringLiteral("mnugra3.svg")).isNull());
    }

    // A pipe without a writer, or a device that never ends, in a picture's place: the
    // place stays empty at once instead of the program waiting for ever.
    void pipe_or_device_in_place_of_a_picture_is_null()
    {
        TempProgramFolder folder;
        folder.make_current();
        QCOMPARE(::mkfifo(QFile::encodeName(folder.file(QStringLiteral("mnugra4.svg"))).constData(),
                          0644),
                 0);
        QVERIFY(
            QFile::link(QStringLiteral("/dev/zero"), folder.file(QStringLiteral("trophy1.jpg"))));
        QVERIFY(load_picture(QStringLiteral("mnugra4.svg"), QSize(32, 32)).isNull());
        QVERIFY(load_picture(QStringLiteral("trophy1.jpg"), QSize(32, 32)).isNull());
    }
};

QTEST_MAIN(TestPictureLoader)
#include "test_picture_loader.moc"
