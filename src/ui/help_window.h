#pragma once
// The program's help viewer: one window that shows the help file, follows its links and is
// brought to the front when help is asked for again.

#include <QWidget>

class QTextBrowser;
class QToolButton;

namespace sq {

inline constexpr char help_window_title[] = QT_TRANSLATE_NOOP("sq::HelpWindow", "Skyquill Help");

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    // Shows the help document at help_file_path; the window deletes itself when closed.
    HelpWindow(const QString& help_file_path, QWidget* owner = nullptr);

    // The open help window, found by its title, or nullptr.
    static HelpWindow* find_open();

    void bring_to_front();
    QTextBrowser* browser() const { return browser_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QToolButton* make_button(const QString& text, int standard_icon);
    void place_on_screen();

    QTextBrowser* browser_ = nullptr;
};

} // namespace sq
