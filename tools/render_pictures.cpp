// Renders the shipped SVG pictures the way the program does (QSvgRenderer) so they can be
// looked at, and lays them out on one contact sheet.
//
//   render_pictures png <out_dir> <scale> <file.svg>...   one PNG per picture, at scale x its size
//   render_pictures bmp <out_dir> <scale> <file.svg>...   the same as opaque bitmaps
//   render_pictures sheet <out.png> <file.svg>...         a labelled contact sheet of all pictures
//
// The program's build makes it (target render_pictures: it draws the splash's picture ahead).
// By hand: g++ -std=c++20 -fPIC render_pictures.cpp -o render_pictures
//          $(pkg-config --cflags --libs Qt6Svg Qt6Gui)
// Run with QT_QPA_PLATFORM=offscreen.

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>

#include <algorithm>
#include <cmath>

namespace {

QImage render(const QString& path, QSize size)
{
    QSvgRenderer renderer(path);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    if (!renderer.isValid())
        return image;
    QPainter painter(&image);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

int render_files(const QStringList& args, const QString& suffix)
{
    const QDir out(args.value(0));
    const double scale = args.value(1).toDouble();
    for (const QString& path : args.mid(2)) {
        QSvgRenderer renderer(path);
        if (!renderer.isValid()) {
            QTextStream(stderr) << "invalid: " << path << "\n";
            continue;
        }
        const QSize size = (QSizeF(renderer.defaultSize()) * scale).toSize();
        QImage image = render(path, size);
        if (suffix == QLatin1String("bmp"))
            image = image.convertToFormat(QImage::Format_RGB32);
        image.save(out.filePath(QFileInfo(path).completeBaseName() + QLatin1Char('.') + suffix));
    }
    return 0;
}

// Each picture gets a cell; small pictures are shown at their own size and enlarged,
// large ones scaled down to fit.
int render_sheet(const QStringList& args)
{
    const QString out = args.value(0);
    const QStringList files = args.mid(1);
    const int cell_w = 250, cell_h = 200, columns = 6;
    const int rows = int(std::ceil(files.size() / double(columns)));
    QImage sheet(columns * cell_w, rows * cell_h + 50, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(0xC0, 0xC0, 0xC0));
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(QFont(QStringLiteral("Liberation Sans"), 16, QFont::Bold));
    painter.drawText(QRect(0, 0, sheet.width(), 50), Qt::AlignCenter,
                     QStringLiteral("Skyquill pictures (grey = main window background)"));
    painter.setFont(QFont(QStringLiteral("Liberation Sans"), 9));
    for (int i = 0; i < files.size(); ++i) {
        const QRect cell((i % columns) * cell_w, 50 + (i / columns) * cell_h, cell_w, cell_h);
        QSvgRenderer renderer(files[i]);
        const QSize own = renderer.defaultSize();
        const QString name = QFileInfo(files[i]).fileName();
        painter.setPen(QColor(0x80, 0x80, 0x80));
        painter.drawRect(cell.adjusted(0, 0, -1, -1));
        painter.setPen(Qt::black);
        painter.drawText(
            cell.adjusted(4, cell.height() - 34, -4, -4), Qt::AlignCenter,
            QStringLiteral("%1\n%2 x %3").arg(name).arg(own.width()).arg(own.height()));
        if (own.width() <= 64 && own.height() <= 64) {
            // Real size on the left, enlarged on the right.
            const QImage real = render(files[i], own);
            painter.drawImage(cell.left() + 14, cell.top() + 80 - own.height() / 2, real);
            const QSize big = own * (140.0 / std::max(own.width(), own.height()));
            painter.drawImage(cell.left() + 92, cell.top() + 10, render(files[i], big));
        } else {
            const double s =
                std::min((cell_w - 16.0) / own.width(), (cell_h - 50.0) / own.height());
            const QSize fit = (QSizeF(own) * s).toSize();
            painter.drawImage(cell.left() + (cell_w - fit.width()) / 2, cell.top() + 8,
                              render(files[i], fit));
        }
    }
    painter.end();
    return sheet.save(out) ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    const QString mode = args.value(0);
    args.removeFirst();
    if (mode == QLatin1String("png") || mode == QLatin1String("bmp"))
        return render_files(args, mode);
    if (mode == QLatin1String("sheet"))
        return render_sheet(args);
    QTextStream(stderr)
        << "usage: render_pictures png|bmp <dir> <scale> <svg>... | sheet <out.png> <svg>...\n";
    return 2;
}
