/*
 * Shows a local HTML help document in a text browser with a row of buttons above it. The browser
 * keeps the page history, and its signals switch the Back and Forward buttons on and off. The
 * window deletes itself on closing, so callers look it up with find_open and then use
 * bring_to_front instead of holding a pointer.
 */
#include "ui/help_window.h"

#include "widgets/owner_window_icon.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QScreen>
#include <QStyle>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace sq {

HelpWindow::HelpWindow(const QString& help_file_path, QWidget* owner)
    : QWidget(owner, Qt::Window)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr(help_window_title));
    setWindowIcon(owner_window_icon(owner));

    browser_ = new QTextBrowser(this);
    browser_->setObjectName(QStringLiteral("help_browser"));
    browser_->setAccessibleName(tr("Help text"));
    browser_->setOpenLinks(true);
    // Links that leave the help file go to the desktop's own programs.
    browser_->setOpenExternalLinks(true);

    QToolButton* back = make_button(tr("&Back"), QStyle::SP_ArrowBack);
    QToolButton* forward = make_button(tr("&Forward"), QStyle::SP_ArrowForward);
    QToolButton* contents = make_button(tr("C&ontents"), QStyle::SP_DirHomeIcon);
    QToolButton* close_button = make_button(tr("&Close"), QStyle::SP_DialogCloseButton);
    // Nothing has been visited yet; the browser's signals enable the two once there is a page to
    // go to.
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(back, &QToolButton::clicked, browser_, &QTextBrowser::backward);
    connect(forward, &QToolButton::clicked, browser_, &QTextBrowser::forward);
    // home returns to the first document of the history, which is the help file set below.
    connect(contents, &QToolButton::clicked, browser_, &QTextBrowser::home);
    connect(close_button, &QToolButton::clicked, this, &QWidget::close);
    connect(browser_, &QTextBrowser::backwardAvailable, back, &QToolButton::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward, &QToolButton::setEnabled);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(back);
    buttons->addWidget(forward);
    buttons->addWidget(contents);
    buttons->addStretch();
    buttons->addWidget(close_button);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addLayout(buttons);
    layout->addWidget(browser_);

    // The file is named .hlp, so its kind is told rather than guessed from the name.
    browser_->setSource(QUrl::fromLocalFile(help_file_path), QTextDocument::HtmlResource);
    place_on_screen();
}

QToolButton* HelpWindow::make_button(const QString& text, int standard_icon)
{
    auto* button = new QToolButton(this);
    button->setText(text);
    button->setIcon(style()->standardIcon(static_cast<QStyle::StandardPixmap>(standard_icon)));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setAutoRaise(true);
    return button;
}

void HelpWindow::place_on_screen()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) {
        resize(720, 560);
        return;
    }
    // Takes three fifths of the width and four fifths of the height within the limits. An area of
    // 1920 by 1080 gives 1152, cut to 900, by 864, placed at 510, 108. On an area only 400 wide,
    // 240 is raised to 480 and boundedTo brings it back to 400.
    const QRect area = screen->availableGeometry();
    const QSize size(qBound(480, area.width() * 3 / 5, 900),
                     qBound(360, area.height() * 4 / 5, 900));
    resize(size.boundedTo(area.size()));
    move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
}

HelpWindow* HelpWindow::find_open()
{
    const QString title = tr(help_window_title);
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* window = qobject_cast<HelpWindow*>(widget);
        // A closed window can still exist until its deferred deletion, so hidden ones are passed
        // over. A minimized window counts as visible in Qt and is found.
        if (window && window->isVisible() && window->windowTitle() == title)
            return window;
    }
    return nullptr;
}

void HelpWindow::bring_to_front()
{
    // Raising alone would leave a minimized window minimized, so it is restored first.
    if (isMinimized())
        showNormal();
    show();
    raise();
    activateWindow();
}

void HelpWindow::keyPressEvent(QKeyEvent* event)
{
    // A plain QWidget does not close on Escape as a QDialog does. Closing also leads to deletion,
    // so nothing more is done with the window here.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace sq
