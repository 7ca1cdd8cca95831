#include "ui/allowed_options_dialog.h"

#include "core/font_map.h"
#include "core/shared_state.h"
#include "core/settings_store.h"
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

constexpr QRgb check_box_text = 0x0000FF;
// The dark red of the palette: bright red on the window's grey read at 2.2:1.
constexpr QRgb warning_text = palette_rgb(palette_red);

} // namespace

AllowedOptionsDialog::AllowedOptionsDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint)
{
    setWindowTitle(tr(allowed_options_dialog_caption));
    setWindowIcon(owner_window_icon(parent));
    build_controls();
    tick_from_settings();
    centre_form(*this);
    if (program_state.password.isEmpty())
        timer1_->start();
}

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
    setFont(designed_font(QStringLiteral("MS Sans Serif"), 9.75, true));

    auto* frame1 = new QGroupBox(tr("Password These Options"), this);
    frame1->setObjectName(QStringLiteral("SSFrame1"));
    pmf_check_ = make_check_box("pmf_Check", QT_TR_NOOP("Print Diza Ruz Ureze"));
    os_check_ = make_check_box("os_Check", QT_TR_NOOP("Options Setup"));
    wf_check_ = make_check_box("wf_Check", QT_TR_NOOP("Wave File Usage"));
    dl_check_ = make_check_box("dl_Check", QT_TR_NOOP("Data Log"));
    auto* frame1_layout = new QVBoxLayout(frame1);
    for (QCheckBox* box : {pmf_check_, os_check_, wf_check_, dl_check_})
        frame1_layout->addWidget(box);

    auto* label1 = new QLabel(tr("Password options work only if a password is set."),
                              this);
    label1->setObjectName(QStringLiteral("Label1"));

    auto* frame2 = new QGroupBox(tr("Allow These Options"), this);
    frame2->setObjectName(QStringLiteral("SSFrame2"));
    hf_check_ = make_check_box("hf_Check", QT_TR_NOOP("Full Name Hall of Fame Entries"));
    auto* frame2_layout = new QVBoxLayout(frame2);
    frame2_layout->addWidget(hf_check_);

    auto* label2 = new QLabel(tr("Password not applicable to allowed options."), this);
    label2->setObjectName(QStringLiteral("Label2"));

    label3_ = new QLabel(this);
    label3_->setObjectName(QStringLiteral("Label3"));
    label3_->setFont(designed_font(QStringLiteral("MS Sans Serif"), 8.25, true));
    label3_->setAlignment(Qt::AlignCenter);
    set_text_colour(label3_, QColor::fromRgb(warning_text));
    // The line keeps its height while the warning is off, so the window does not jump.
    label3_->setMinimumHeight(QFontMetrics(label3_->font()).height());

    command1_ = new QPushButton(tr("&OK"), this);
    command1_->setObjectName(QStringLiteral("Command1"));
    command1_->setDefault(true);
    connect(command1_, &QPushButton::clicked, this, &AllowedOptionsDialog::accept);


    timer1_ = new QTimer(this);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    timer1_->setInterval(password_warning_interval_ms);
    connect(timer1_, &QTimer::timeout, this, &AllowedOptionsDialog::timer1_tick);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(command1_);
    buttons->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 12);
    layout->addWidget(frame1);
    layout->addWidget(label1);
    layout->addSpacing(8);
    layout->addWidget(frame2);
    layout->addWidget(label2);
    layout->addWidget(label3_);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void AllowedOptionsDialog::tick_from_settings()
{
    pmf_check_->setChecked(settings.protect_math_fun_paper);
    hf_check_->setChecked(settings.allow_full_name_entries);
    os_check_->setChecked(settings.protect_options_setup);
    wf_check_->setChecked(settings.protect_wave_file_usage);
    dl_check_->setChecked(settings.protect_data_log);
}

void AllowedOptionsDialog::timer1_tick()
{
    // The data log and the allowed option take no part in the warning.
    const bool protection_ticked =
        pmf_check_->isChecked() || os_check_->isChecked() || wf_check_->isChecked();
    label3_->setText(blink_.tick(protection_ticked));
}

void AllowedOptionsDialog::store_check_values()
{
    if (values_stored_)
        return;
    values_stored_ = true;
    SettingsStore& store = settings_store();
    store.set_protect_math_fun_paper(pmf_check_->isChecked());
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
    timer1_->stop();
    store_check_values();
    QDialog::done(result);
}

bool AllowedOptionsDialog::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::Show)
        show_normal_pointer();
    return QDialog::event(event);
}

} // namespace sq
