#pragma once
// The allow-options window: which options the password protects, and the one option that is
// allowed without it.

#include "ui/password_warning_blink.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;
class QTimer;

namespace sq {

inline constexpr char allowed_options_dialog_caption[] =
    QT_TRANSLATE_NOOP("sq::AllowedOptionsDialog", "Password / Allow Options");

class AllowedOptionsDialog : public QDialog {
    Q_OBJECT
public:
    explicit AllowedOptionsDialog(QWidget* parent = nullptr);

    // One beat of the warning line (blink_timer).
    void timer1_tick();

public slots:
    // However the window closes ("&OK", Escape, the close box) the ticks become the options.
    void done(int result) override;

protected:
    bool event(QEvent* event) override;

private:
    void build_controls();
    void tick_from_settings();
    void store_check_values();
    QCheckBox* make_check_box(const char* name, const char* text);

    PasswordWarningBlink blink_;
    QCheckBox* worksheet_check_ = nullptr;
    QCheckBox* os_check_ = nullptr;
    QCheckBox* wf_check_ = nullptr;
    QCheckBox* dl_check_ = nullptr;
    QCheckBox* hf_check_ = nullptr;
    QLabel* warning_label_ = nullptr;
    QPushButton* ok_button_ = nullptr;
    QTimer* blink_timer_ = nullptr;
    bool values_stored_ = false;
};

} // namespace sq
