#include "ui/title_pic.h"

#include "core/day_clock.h"
#include "core/picture_loader.h"
#include "core/twips.h"
#include "ui/splash_wait.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QThread>
#include <QWindow>

namespace sq {

namespace {

const QSize window_size = twips_to_pixels(11520, 6735);
const QSize picture_size = twips_to_pixels(11520, 6750);
constexpr int pause_milliseconds = 20;
// A window manager that never maps the window must not hold up the start.
constexpr int expose_limit_ms = 500;

} // namespace

TitlePic::TitlePic(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("title_pic"));
    setFixedSize(window_size);
    setAttribute(Qt::WA_DeleteOnClose, false);

    picture_ = new QLabel(this);
    picture_->setObjectName(QStringLiteral("title_picture"));
    picture_->setFixedSize(picture_size);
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
    // A third of the spare height goes above: 600 spare pixels put the top at 200.
    move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 3);
}

void TitlePic::show_now(const DayClock& clock)
{
    clock_ = &clock;
    show();
    raise();
    // Read while the window system maps the window, which takes longer: the picture is there
    // for the first painting all the same, which comes once the window is on the screen.
    if (picture_->pixmap().isNull())
        picture_->setPixmap(load_icon_picture(QStringLiteral("title.svg"), picture_size));
    paint_on_screen();
    shown_at_ = clock.seconds_since_midnight();
}

void TitlePic::paint_on_screen()
{
    // Only the window system's own events (mapping, exposure, painting) are let through
    // until the window is on the screen; keys and clicks wait until the sign-in is up.
    QElapsedTimer waited;
    waited.start();
    while (!(windowHandle() && windowHandle()->isExposed()) && waited.elapsed() < expose_limit_ms) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        QThread::msleep(1);
    }
    // Paints at once instead of queueing a paint event.
    repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TitlePic::wait_out()
{
    // Without show_now there is no start time to count from.
    if (!clock_)
        return;
    wait_for_splash(*clock_, shown_at_, [] {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        QThread::msleep(pause_milliseconds);
    });
    close();
}

void TitlePic::show_for_a_moment(const DayClock& clock)
{
    show_now(clock);
    wait_out();
}

} // namespace sq
