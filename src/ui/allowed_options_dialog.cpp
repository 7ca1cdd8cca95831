/*
 * Lets the user choose which options need a password and whether full names are allowed. The boxes
 * are ticked from the settings store when the window is built, and their state goes back to the
 * store once, when it closes. In between, a timer that runs only while no password is set
 * refreshes the warning line from the current ticks.
 */
#include "ui/allowed_options_dialog.h"

#include "core/font_map.h"
#include "core/settings_store.h"
#include "ui/password_gate.h"
#include "widgets/window_procedures.h"
#include "widgets/owner_window_icon.h"
#include "widgets/widget_style.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace sq {

namespace {

// QRgb holds red, green and blue from high to low, so this is pure blue. QColor::fromRgb ignores
// the alpha byte, so the zero there does not make the text transparent.
constexpr QRgb check_box_text = 0x0000FF;
// The dark red of the palette: bright red on the window's grey read at 2.2:1.
constexpr QRgb warning_text = palette_rgb(palette_red);

} // namespace

// The controls must be built first, because the ticking and the timer start use pointers that
// build_controls fills. CustomizeWindowHint drops the default title bar buttons, leaving the title
// and the close button named here.
AllowedOptionsDialog::AllowedOptionsDialog(QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                  | Qt::WindowCloseButtonHint)
{
    setWindowTitle(tr(allowed_options_dialog_caption));
    setWindowIcon(owner_window_icon(parent));
    build_controls();
    tick_from_settings();
    centre_form(*this);
    // The password is looked at once, on opening. If there is one, the timer never starts here and
    // the warning label stays empty.
    if (password_gate().password.isEmpty())
        blink_timer_->start();
}

// The text arrives untranslated and is translated here; QT_TR_NOOP at the calls marks the literals
// so that the translation tools find them.
QCheckBox* AllowedOptionsDialog::make_check_box(const char* name, const char* text)
{
    auto* box = new QCheckBox(tr(text), this);
    box->setObjectName(QString::fromLatin1(name));
    set_text_colour(box, QColor::fromRgb(check_box_text));
    return box;
}

void AllowedOptionsDialog::build_controls()
{
    set_back_colour(this, QColor::fromRgb(window_grey));
    setFont(designed_font(QStringLiteral("MS Sans Serif"), 9.75, FontFace::bold));

    auto* protected_frame = new QGroupBox(tr("Password These Options"), this);
    protected_frame->setObjectName(QStringLiteral("protected_frame"));
    worksheet_check_ = make_check_box("pmf_Check", QT_TR_NOOP("Print Diza Ruz Ureze"));
    os_check_ = make_check_box("os_Check", QT_TR_NOOP("Options Setup"));
    wf_check_ = make_check_box("wf_Check", QT_TR_NOOP("Wave File Usage"));
    dl_check_ = make_check_box("dl_Check", QT_TR_NOOP("Data Log"));
    auto* protected_layout = new QVBoxLayout(protected_frame);
    // Adding a box to this layout also makes the frame its parent in place of the dialog, so the
    // frame owns and shows it.
    for (QCheckBox* box : {worksheet_check_, os_check_, wf_check_, dl_check_})
        protected_layout->addWidget(box);

    auto* password_needed_label =
        new QLabel(tr("Password options work only if a password is set."), this);
    password_needed_label->setObjectName(QStringLiteral("password_needed_label"));

    auto* allowed_frame = new QGroupBox(tr("Allow These Options"), this);
    allowed_frame->setObjectName(QStringLiteral("allowed_frame"));
    hf_check_ = make_check_box("hf_Check", QT_TR_NOOP("Full Name Hall of Fame Entries"));
    auto* allowed_layout = new QVBoxLayout(allowed_frame);
    allowed_layout->addWidget(hf_check_);

    auto* not_applicable_label =
        new QLabel(tr("Password not applicable to allowed options."), this);
    not_applicable_label->setObjectName(QStringLiteral("not_applicable_label"));

    warning_label_ = new QLabel(this);
    warning_label_->setObjectName(QStringLiteral("warning_label"));
    warning_label_->setFont(designed_font(QStringLiteral("MS Sans Serif"), 8.25, FontFace::bold));
    warning_label_->setAlignment(Qt::AlignCenter);
    set_text_colour(warning_label_, QColor::fromRgb(warning_text));
    // The line keeps its height while the warning is off, so the window does not jump.
    warning_label_->setMinimumHeight(QFontMetrics(warning_label_->font()).height());

    ok_button_ = new QPushButton(tr("&OK"), this);
    ok_button_->setObjectName(QStringLiteral("ok_button"));
    ok_button_->setDefault(true);
    // QDialog::accept ends in the virtual done, so the button needs no storing code of its own.
    connect(ok_button_, &QPushButton::clicked, this, &AllowedOptionsDialog::accept);

    blink_timer_ = new QTimer(this);
    blink_timer_->setObjectName(QStringLiteral("blink_timer"));
    blink_timer_->setInterval(password_warning_interval_ms);
    connect(blink_timer_, &QTimer::timeout, this, &AllowedOptionsDialog::timer1_tick);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok_button_);
    buttons->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 12);
    layout->addWidget(protected_frame);
    layout->addWidget(password_needed_label);
    layout->addSpacing(8);
    layout->addWidget(allowed_frame);
    layout->addWidget(not_applicable_label);
    layout->addWidget(warning_label_);
    layout->addLayout(buttons);
    // Ties the window to the layout's size hint: the user cannot resize it, and a change in a
    // label's height would resize the whole window.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// Needs the boxes to exist. Each line here has its counterpart in store_check_values, and a new
// option must be added to both, or its tick would be lost or shown wrongly.
void AllowedOptionsDialog::tick_from_settings()
{
    worksheet_check_->setChecked(settings_store().values().protect_worksheet);
    hf_check_->setChecked(settings_store().values().allow_full_name_entries);
    os_check_->setChecked(settings_store().values().protect_options_setup);
    wf_check_->setChecked(settings_store().values().protect_wave_file_usage);
    dl_check_->setChecked(settings_store().values().protect_data_log);
}

void AllowedOptionsDialog::timer1_tick()
{
    // The data log and the allowed option take no part in the warning.
    const bool protection_ticked =
        worksheet_check_->isChecked() || os_check_->isChecked() || wf_check_->isChecked();
    // The ticks are read afresh on each beat, so a change by the user shows at the next beat
    // without any signal from the boxes.
    warning_label_->setText(blink_.tick(protection_ticked));
}

void AllowedOptionsDialog::store_check_values()
{
    // A second call of done must not write again, so only the first one stores. The flag is set
    // before the work starts.
    if (values_stored_)
        return;
    values_stored_ = true;
    SettingsStore& store = settings_store();
    store.set_protect_worksheet(worksheet_check_->isChecked());
    store.set_allow_full_name_entries(hf_check_->isChecked());
    store.set_protect_options_setup(os_check_->isChecked());
    store.set_protect_wave_file_usage(wf_check_->isChecked());
    store.set_protect_data_log(dl_check_->isChecked());
    // The parent is told the options are set when this window closes: they are on disk then.
    store.save_now();
}

void AllowedOptionsDialog::done(int result)
{
    // "&OK", Escape and the close box all close the window the same way: the ticks are
    // the options from now on.
    blink_timer_->stop();
    // Stored before QDialog::done, which hides the window and emits finished, so that code
    // answering that signal already reads the new options. The result is not looked at, so Escape
    // keeps the ticks too.
    store_check_values();
    QDialog::done(result);
}

bool AllowedOptionsDialog::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::Show)
        show_normal_pointer();
    // The event goes on to QDialog in each case, because the pointer change is an addition to the
    // normal handling of showing and activating.
    return QDialog::event(event);
}

} // namespace sq
