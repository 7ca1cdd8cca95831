// The pictures of the activity window, loaded the way the window loads them: the sky must
// cover its whole place, and everything drawn over it (airplane, flags) or over a coloured
// ground (equals sign on grey, small clock on dark blue) must leave its corners clear.

#include "core/picture_loader.h"

#include "support/temp_program_folder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QSet>
#include <QtTest>

#include <memory>

using namespace sq;
using sq::test::TempProgramFolder;

namespace {

constexpr int flag_count = 24;

QString flag_name(int n)
{
    return QStringLiteral("flag%1.svg").arg(n);
}

// The pictures are built into the program: an empty program folder is enough.
class ActivityPictureFolder {
public:
    ActivityPictureFolder() { folder_.make_current(); }

private:
    TempProgramFolder folder_;
};

QImage load_image(const QString& name, QSize size = {})
{
    return load_icon_picture(name, size).toImage().convertToFormat(QImage::Format_ARGB32);
}

double covered_share(const QImage& image)
{
    qint64 covered = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            covered += qAlpha(image.pixel(x, y)) > 0;
    return double(covered) / (qint64(image.width()) * image.height());
}

bool corners_clear(const QImage& image)
{
    const int r = image.width() - 1, b = image.height() - 1;
    return qAlpha(image.pixel(0, 0)) == 0 && qAlpha(image.pixel(r, 0)) == 0
        && qAlpha(image.pixel(r, b)) == 0 && qAlpha(image.pixel(0, b)) == 0;
}

} // namespace

class TestActivityPictures : public QObject {
    Q_OBJECT
    std::unique_ptr<ActivityPictureFolder> folder_;

private slots:
    // The pictures are only read, so one program folder serves every case.
    void initTestCase() { folder_ = std::make_unique<ActivityPictureFolder>(); }
    void cleanupTestCase() { folder_.reset(); }

    void sky_covers_its_whole_place()
    {
        // 9375 x 2250 twips at 15 twips a pixel.
        const QImage sky = load_image(QStringLiteral("sky.svg"));
        QCOMPARE(sky.size(), QSize(625, 150));
        for (int y = 0; y < sky.height(); ++y)
            for (int x = 0; x < sky.width(); ++x)
                if (qAlpha(sky.pixel(x, y)) != 255)
                    QFAIL(qPrintable(QStringLiteral("see-through at %1, %2").arg(x).arg(y)));
    }

    void pictures_over_a_ground_leave_it_showing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("asked"); // empty: the picture's own size
        QTest::addColumn<QSize>("expected");
        QTest::newRow("airplane, own size")
            << QStringLiteral("airplane.svg") << QSize() << QSize(26, 26);
        QTest::newRow("airplane, large")
            << QStringLiteral("airplane.svg") << QSize(64, 64) << QSize(64, 64);
        QTest::newRow("equals sign") << QStringLiteral("equal.svg") << QSize() << QSize(32, 32);
        QTest::newRow("small clock")
            << QStringLiteral("small_clock.svg") << QSize() << QSize(32, 32);
        for (int n = 0; n < flag_count; ++n)
            QTest::newRow(qPrintable(flag_name(n))) << flag_name(n) << QSize() << QSize(32, 32);
    }
    void pictures_over_a_ground_leave_it_showing()
    {
        QFETCH(QString, name);
        QFETCH(QSize, asked);
        QFETCH(QSize, expected);
        const QImage image = load_image(name, asked);
        QCOMPARE(image.size(), expected);
        QVERIFY2(corners_clear(image), "a corner hides the ground");
        const double share = covered_share(image);
        // Enough drawing to be seen, and not a filled square.
        QVERIFY2(share > 0.2 && share < 0.9, qPrintable(QString::number(share)));
    }

    // The cloth of every flag is solid where the country's colours are, whatever the
    // flag was drawn with: a shape the renderer cannot draw would leave holes.
    void flag_cloth_is_solid_data()
    {
        QTest::addColumn<int>("n");
        for (int n = 0; n < flag_count; ++n)
            QTest::newRow(qPrintable(flag_name(n))) << n;
    }
    void flag_cloth_is_solid()
    {
        QFETCH(int, n);
        const QImage flag = load_image(flag_name(n), QSize(64, 64));
        // The cloth hangs right of the pole, in the upper two thirds of the picture.
        for (int y = 12; y <= 42; y += 3)
            for (int x = 14; x <= 58; x += 4)
                if (qAlpha(flag.pixel(x, y)) != 255)
                    QFAIL(qPrintable(QStringLiteral("hole at %1, %2").arg(x).arg(y)));
    }

    // Twenty-four countries, twenty-four different flags.
    void flags_are_all_different()
    {
        QSet<QByteArray> seen;
        for (int n = 0; n < flag_count; ++n) {
            const QImage flag = load_image(flag_name(n));
            const QByteArray hash = QCryptographicHash::hash(
                QByteArrayView(reinterpret_cast<const char*>(flag.constBits()), flag.sizeInBytes()),
                QCryptographicHash::Sha1);
            QVERIFY2(!seen.contains(hash), qPrintable(flag_name(n)));
            seen.insert(hash);
        }
    }
};

QTEST_MAIN(TestActivityPictures)
#include "test_activity_pictures.moc"
