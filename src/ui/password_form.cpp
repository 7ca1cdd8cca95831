/*
 * Shows the password window and leaves every decision to PasswordSteps. Enter in the box hands the
 * typed text to the steps, which either move on to another prompt in the same window or close it
 * with an outcome. On closing, the gate's password is stored and saved, then the message is shown.
 * Whether a check passed is read from the gate's accepted flag, not from the dialog's result.
 */
#include "ui/password_form.h"

#include "core/font_map.h"
#include "core/settings.h"
#include "widgets/window_procedures.h"
#include "widgets/program_message_box.h"
#include "core/password_codec.h"
#include "core/settings_store.h"
#include "widgets/spoken_texts.h"
#include "widgets/widget_style.h"

#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QVBoxLayout>

namespace sq {

namespace {

constexpr QRgb form_background = 0xE0E0E0;
// A dark green: the bright one read at 1.9:1 on the window's light grey.
constexpr QRgb removal_hint_colour = 0x006400;
constexpr double form_width_share = 0.9;

} // namespace

// The steps fix their mode from the gate here, so a caller sets accepted before building the form.
// The order of the calls matters too: show_step() fills labels that build_controls() makes, and
// size_and_place() measures the window with the first prompt already in it.
PasswordForm::PasswordForm(QWidget* parent, PasswordGate& gate)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , gate_(gate)
    , steps_(gate)
{
    setWindowTitle(tr(password_form_caption));
    build_controls();
    show_step();
    size_and_place();
}

void PasswordForm::build_controls()
{
    set_back_colour(this, QColor::fromRgb(form_background));

    prompt_label_ = new QLabel(this);
    prompt_label_->setObjectName(QStringLiteral("prompt_label"));
    prompt_label_->setFont(designed_font(QStringLiteral("MS Sans Serif"), 12, FontFace::bold));
    prompt_label_->setAlignment(Qt::AlignCenter);
    prompt_label_->setWordWrap(true);

    password_box_ = new QLineEdit(this);
    password_box_->setObjectName(QStringLiteral("password_box"));
    password_box_->setFont(designed_font(QStringLiteral("Courier New"), 12, FontFace::bold));
    password_box_->setMaxLength(password_length);
    password_box_->setEchoMode(QLineEdit::Password);
    password_box_->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
    // Only characters that the settings file can keep.
    password_box_->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[\\x{20}-\\x{7E}\\x{A0}-\\x{FF}]*")), password_box_));
    password_box_->setAlignment(Qt::AlignCenter);
    const QFontMetrics metrics(password_box_->font());
    password_box_->setFixedWidth(metrics.horizontalAdvance(QLatin1Char('W'))
                                 * (password_length + 4));
    // Lets eventFilter() see Enter before the box and the dialog do.
    password_box_->installEventFilter(this);

    cancel_button_ = new QPushButton(tr("&Cancel"), this);
    cancel_button_->setObjectName(QStringLiteral("cancel_button"));
    // Enter belongs to the password box, never to the button.
    cancel_button_->setAutoDefault(false);
    cancel_button_->setDefault(false);
    connect(cancel_button_, &QPushButton::clicked, this, &PasswordForm::reject);

    removal_hint_label_ = new QLabel(tr(removal_hint), this);
    removal_hint_label_->setObjectName(QStringLiteral("removal_hint_label"));
    removal_hint_label_->setAlignment(Qt::AlignCenter);
    removal_hint_label_->setWordWrap(true);
    set_text_colour(removal_hint_label_, QColor::fromRgb(removal_hint_colour));
    // The removal hint comes and goes between steps while the window's size is fixed, so its space
    // stays reserved when hidden and the controls below it don't jump.
    QSizePolicy keep_place = removal_hint_label_->sizePolicy();
    keep_place.setRetainSizeWhenHidden(true);
    removal_hint_label_->setSizePolicy(keep_place);

    forgotten_hint_label_ = new QLabel(tr(forgotten_password_hint), this);
    forgotten_hint_label_->setObjectName(QStringLiteral("forgotten_hint_label"));
    forgotten_hint_label_->setAlignment(Qt::AlignCenter);
    forgotten_hint_label_->setWordWrap(true);

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(10);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->addWidget(prompt_label_);
    layout->addWidget(password_box_, 0, Qt::AlignHCenter);
    layout->addWidget(removal_hint_label_);
    layout->addWidget(cancel_button_, 0, Qt::AlignHCenter);
    layout->addWidget(forgotten_hint_label_);
}

void PasswordForm::size_and_place()
{
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const int screen_width = screen ? screen->geometry().width() : 800;
    // The width is a share of the screen, cut to whole pixels: 800 gives 720. The wrapped labels
    // need a height that depends on this width, so the width is worked out first.
    const int width = static_cast<int>(screen_width * form_width_share);
    const int height = hasHeightForWidth() ? heightForWidth(width) : sizeHint().height();
    // Never lower than the layout's size hint, even when the height for this width comes out
    // smaller.
    setFixedSize(width, qMax(height, sizeHint().height()));
    centre_form(*this);
}

// Brings the labels in line with the current step; called once at the start and again after each
// entry that leaves the window open.
void PasswordForm::show_step()
{
    prompt_label_->setText(steps_.prompt());
    // The box is named by what it asks for.
    password_box_->setAccessibleName(one_line(steps_.prompt()));
    set_text_colour(prompt_label_, steps_.prompt_colour());
    removal_hint_label_->setVisible(steps_.removal_hint_shown());
}

bool PasswordForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == password_box_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            on_enter();
            // Reporting the key as handled keeps it from the box and the dialog, so one press
            // counts as one entry.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Ends the busy pointer that the opening functions switch on before they build this window.
bool PasswordForm::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::Show)
        show_normal_pointer();
    return QDialog::event(event);
}

// The text goes to the steps before the box is cleared. For a new password the first entry is kept
// by the steps, so the second is typed into an empty box and compared there.
void PasswordForm::on_enter()
{
    const PasswordSteps::Outcome outcome = steps_.enter(password_box_->text());
    if (!outcome.close) {
        show_step();
        password_box_->clear();
        return;
    }
    password_box_->clear();
    // A new or removed password is on disk before the message says so.
    store_password(gate_.password);
    settings_store().mark_changed();
    settings_store().save_now();
    show_outcome_message(outcome);
    // Also reached after a wrong password or a failed verification, so an accepted dialog doesn't
    // mean that the check passed.
    accept();
}

void PasswordForm::show_outcome_message(const PasswordSteps::Outcome& outcome)
{
    // A passed check has an empty message and closes silently.
    if (outcome.message.isEmpty())
        return;
    const QMessageBox::Icon icon = outcome.icon == PasswordSteps::MessageIcon::stop
        ? QMessageBox::Critical
        : QMessageBox::Warning;
    show_program_message_box(this, icon, outcome.message);
}

// Cancel and Escape both end here. Clearing the gate's flag first makes a cancelled check count as
// refused; nothing is stored.
void PasswordForm::reject()
{
    steps_.cancel();
    QDialog::reject();
}

} // namespace sq
