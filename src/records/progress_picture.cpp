/*
 * Grabs a widget as a pixmap and writes it to a file, as a one-page A4 PDF when the path ends in
 * pdf, in whatever case, and as PNG data otherwise.
 */
#include "records/progress_picture.h"

#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPixmap>
#include <QWidget>

namespace sq {

namespace {

bool save_pdf(const QPixmap& picture, const QString& path)
{
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A4));
    // The page is turned to suit the picture, a square one lying across, so that less of it stays
    // empty.
    writer.setPageOrientation(picture.width() >= picture.height() ? QPageLayout::Landscape
                                                                  : QPageLayout::Portrait);
    writer.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    writer.setResolution(150);
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    // As large as the page allows, proportions kept, at the top of the page.
    const QRect page = painter.viewport();
    // Scales up as well as down: 800 by 400 on a page of 1000 by 600 becomes 1000 by 500.
    const QSize size = picture.size().scaled(page.size(), Qt::KeepAspectRatio);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(QRect(QPoint((page.width() - size.width()) / 2, 0), size), picture);
    return painter.end();
}

} // namespace

bool save_view_picture(QWidget& view, const QString& path)
{
    const QPixmap picture = view.grab();
    if (picture.isNull())
        return false;
    // The painter's success is not taken as enough: a file that is missing or empty afterwards
    // counts as not saved.
    if (QFileInfo(path).suffix().compare(QStringLiteral("pdf"), Qt::CaseInsensitive) == 0)
        return save_pdf(picture, path) && QFileInfo(path).size() > 0;
    return picture.save(path, "PNG");
}

} // namespace sq
