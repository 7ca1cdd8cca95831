#include "ui/title_pic.h"

#include "core/picture_loader.h"
#include "core/twips.h"
#include "ui/splash_wait.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QThread>

namespace sq {

namespace {

const QSize window_size = twips_to_pixels(11520, 6735);
const QSize picture_size = twips_to_pixels(11520, 6750);
constexpr int pause_milliseconds = 20;

} // namespace

TitlePic::TitlePic(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("title_pic"));
    setFixedSize(window_size);
    setAttribute(Qt::WA_DeleteOnClose, false);

    picture_ = new QLabel(this);
    picture_->setObjectName(QStringLiteral("Image1"));
    picture_->setFixedSize(picture_size);
    picture_->setPixmap(load_icon_picture(QStringLiteral("title.svg"), picture_size));
    picture_->move((window_size.width() - picture_size.width()) / 2,
                   (window_size.height() - picture_size.height()) / 2);
    place_on_screen();
}

void TitlePic::place_on_screen()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 3);
}

void TitlePic::show_for_a_moment(const DayClock& clock)
{
    show();
    raise();
    repaint();
    // Only the window system's own events (mapping, exposure, painting) are let through, so
    // the picture appears; keys and clicks wait until the sign-in is up.
    wait_for_splash(clock, [this] {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        QThread::msleep(pause_milliseconds);
    });
    close();
}

} // namespace sq
