#include "core/picture_loader.h"

#include "core/program_folder.h"
#include "core/regular_file.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>

namespace sq {

namespace {

// Far more than any picture the program shows; a larger file is not one.
constexpr qint64 max_picture_bytes = qint64(64) << 20;

QPixmap render_svg(const QByteArray& contents, QSize size)
{
    QSvgRenderer renderer(contents);
    if (!renderer.isValid())
        return {};
    if (size.isEmpty())
        size = renderer.defaultSize();
    if (size.isEmpty())
        return {};
    // Drawn at the screen's pixel ratio so that pictures stay sharp on dense screens.
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    QPixmap pixmap(size * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return pixmap;
}

QPixmap load_picture_file(const QString& path, QSize size)
{
    QByteArray contents;
    if (path.startsWith(QLatin1Char(':'))) {
        QFile resource(path);
        if (!resource.open(QIODevice::ReadOnly))
            return {};
        contents = resource.readAll();
    } else {
        // Only a regular file of the program folder: a folder or a pipe in a picture's
        // place leaves its place empty.
        FileRead file = read_regular_file(path, max_picture_bytes);
        if (file.error != file_error::none)
            return {};
        contents = std::move(file.bytes);
    }
    if (path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive))
        return render_svg(contents, size);
    QPixmap pixmap;
    pixmap.loadFromData(contents);
    if (pixmap.isNull() || size.isEmpty())
        return pixmap;
    return pixmap.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// The build's drawing of the picture, when it has one of the asked size (or of the picture's
// own size, when none is asked) in screen pixels.
QPixmap prerendered_picture(const QString& file_name, QSize size)
{
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    if (ratio != 1.0)
        return {};
    QImageReader reader(prerendered_picture_path(file_name), "bmp");
    if (!reader.canRead() || (!size.isEmpty() && reader.size() != size))
        return {};
    return QPixmap::fromImage(reader.read());
}

} // namespace

QPixmap load_picture(const QString& relative_name, QSize size)
{
    return load_picture_file(file_in_program_folder(relative_name), size);
}

QString built_in_picture_path(const QString& file_name)
{
    return QStringLiteral(":/pictures/") + file_name;
}

QString prerendered_picture_path(const QString& file_name)
{
    return QStringLiteral(":/prerendered/") + QFileInfo(file_name).completeBaseName()
        + QStringLiteral(".bmp");
}

QPixmap load_icon_picture(const QString& file_name, QSize size)
{
    if (QPixmap drawn = prerendered_picture(file_name, size); !drawn.isNull())
        return drawn;
    return load_picture_file(built_in_picture_path(file_name), size);
}

} // namespace sq
