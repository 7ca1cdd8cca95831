#include "ui/password_form.h"

#include "core/font_map.h"
#include "core/settings.h"
#include "core/shared_state.h"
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

PasswordForm::PasswordForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      steps_(program_state)
{
    setWindowTitle(tr(password_form_caption));
    build_controls();
    show_step();
    size_and_place();
}

void PasswordForm::build_controls()
{
    set_back_colour(this, QColor::fromRgb(form_background));

    label1_ = new QLabel(this);
    label1_->setObjectName(QStringLiteral("Label1"));
    label1_->setFont(designed_font(QStringLiteral("MS Sans Serif"), 12, true));
    label1_->setAlignment(Qt::AlignCenter);
    label1_->setWordWrap(true);

    text1_ = new QLineEdit(this);
    text1_->setObjectName(QStringLiteral("Text1"));
    text1_->setFont(designed_font(QStringLiteral("Courier New"), 12, true));
    text1_->setMaxLength(password_length);
    text1_->setEchoMode(QLineEdit::Password);
    text1_->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
    // Only characters that the settings file can keep.
    text1_->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[\\x{20}-\\x{7E}\\x{A0}-\\x{FF}]*")), text1_));
    text1_->setAlignment(Qt::AlignCenter);
    const QFontMetrics metrics(text1_->font());
    text1_->setFixedWidth(metrics.horizontalAdvance(QLatin1Char('W')) * (password_length + 4));
    text1_->installEventFilter(this);

    command1_ = new QPushButton(tr("&Cancel"), this);
    command1_->setObjectName(QStringLiteral("Command1"));
    // Enter belongs to the password box, never to the button.
    command1_->setAutoDefault(false);
    command1_->setDefault(false);
    connect(command1_, &QPushButton::clicked, this, &PasswordForm::reject);

    label3_ = new QLabel(tr(removal_hint), this);
    label3_->setObjectName(QStringLiteral("Label3"));
    label3_->setAlignment(Qt::AlignCenter);
    label3_->setWordWrap(true);
    set_text_colour(label3_, QColor::fromRgb(removal_hint_colour));
    QSizePolicy keep_place = label3_->sizePolicy();
    keep_place.setRetainSizeWhenHidden(true);
    label3_->setSizePolicy(keep_place);

    label2_ = new QLabel(tr(forgotten_password_hint), this);
    label2_->setObjectName(QStringLiteral("Label2"));
    label2_->setAlignment(Qt::AlignCenter);
    label2_->setWordWrap(true);

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(10);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->addWidget(label1_);
    layout->addWidget(text1_, 0, Qt::AlignHCenter);
    layout->addWidget(label3_);
    layout->addWidget(command1_, 0, Qt::AlignHCenter);
    layout->addWidget(label2_);
}

void PasswordForm::size_and_place()
{
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const int screen_width = screen ? screen->geometry().width() : 800;
    const int width = static_cast<int>(screen_width * form_width_share);
    const int height = hasHeightForWidth() ? heightForWidth(width) : sizeHint().height();
    setFixedSize(width, qMax(height, sizeHint().height()));
    centre_form(*this);
}

void PasswordForm::show_step()
{
    label1_->setText(steps_.prompt());
    // The box is named by what it asks for.
    text1_->setAccessibleName(one_line(steps_.prompt()));
    set_text_colour(label1_, steps_.prompt_colour());
    label3_->setVisible(steps_.removal_hint_shown());
}

bool PasswordForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == text1_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            on_enter();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

bool PasswordForm::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::Show)
        show_normal_pointer();
    return QDialog::event(event);
}

void PasswordForm::on_enter()
{
    const PasswordSteps::Outcome outcome = steps_.enter(text1_->text());
    if (!outcome.close) {
        show_step();
        text1_->clear();
        return;
    }
    text1_->clear();
    // A new or removed password is on disk before the message says so.
    encode_password();
    settings_store().mark_changed();
    settings_store().save_now();
    show_outcome_message(outcome);
    accept();
}

void PasswordForm::show_outcome_message(const PasswordSteps::Outcome& outcome)
{
    if (outcome.message.isEmpty())
        return;
    const QMessageBox::Icon icon = outcome.icon == PasswordSteps::MessageIcon::stop
                                       ? QMessageBox::Critical
                                       : QMessageBox::Warning;
    show_program_message_box(this, icon, outcome.message);
}

void PasswordForm::reject()
{
    steps_.cancel();
    QDialog::reject();
}

} // namespace sq
