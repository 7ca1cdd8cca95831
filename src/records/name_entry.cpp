/*
 * Asks for a name in a modal dialog and returns the typed text without outer blanks.
 * ask_hall_of_fame_name reads the setting that chooses between full name and initials, runs the
 * dialog and reads the box afterwards, however the dialog was closed. The constructor builds the
 * widgets, fits wording and length limit to that choice, and fixes the size last, once the layout
 * is filled. The two event handlers keep the focus in the box and Escape without effect.
 */
#include "records/name_entry.h"

#include "core/font_map.h"
#include "core/settings_store.h"
#include "core/twips.h"
#include "core/stored_text.h"
#include "records/storable_text_validator.h"
#include "widgets/owner_window_icon.h"
#include "widgets/widget_style.h"
#include "widgets/window_procedures.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace sq {

namespace {

const QColor congratulation_blue(0x00, 0x00, 0xFF);
const QColor request_yellow(0xFF, 0xFF, 0x00);
const QColor name_ground(0x80, 0x00, 0x00);

// The designed inner area, twips.
constexpr double entry_designed_width = 6600;
constexpr double entry_designed_height = 3000;

} // namespace

// The window flags ask for a title bar but no close button. The widgets are children of the dialog
// and are deleted with it.
NameEntry::NameEntry(QWidget* parent, bool full_names, const QString& student_name)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("name_entry"));
    setWindowTitle(tr("You Did It!"));
    setWindowIcon(owner_window_icon(parent));
    set_back_colour(this, QColor::fromRgb(window_grey));

    congratulation_label = new QLabel(tr("Congratulations!"), this);
    congratulation_label->setObjectName(QStringLiteral("congratulation_label"));
    congratulation_label->setFont(designed_font(QStringLiteral("Arial"), 30, FontFace::bold));
    congratulation_label->setFrameStyle(QFrame::Box | QFrame::Plain);
    congratulation_label->setAlignment(Qt::AlignCenter);
    congratulation_label->setMargin(6);
    set_text_colour(congratulation_label, congratulation_blue);

    request_label = new QLabel(this);
    request_label->setObjectName(QStringLiteral("request_label"));
    request_label->setFont(designed_font(QStringLiteral("Arial"), 15, FontFace::bold));
    request_label->setAlignment(Qt::AlignCenter);
    set_colours(request_label, QColor::fromRgb(title_ground), request_yellow);
    request_label->setMargin(4);

    name_box = new QLineEdit(this);
    name_box->setObjectName(QStringLiteral("name_box"));
    name_box->setFont(designed_font(QStringLiteral("MS Sans Serif"), 15, FontFace::bold));
    name_box->setAlignment(Qt::AlignCenter);
    name_box->setValidator(new StorableTextValidator(true, name_box));
    set_colours(name_box, name_ground, Qt::white);

    ok_button = new QPushButton(tr("&OK"), this);
    ok_button->setObjectName(QStringLiteral("ok_button"));
    ok_button->setFont(designed_font(QStringLiteral("MS Sans Serif"), 9.75, FontFace::bold));
    ok_button->setDefault(true);
    ok_button->setMinimumSize(twips_to_pixels(1215, 495));
    // The button and Return in the box both end in accept; the caller does not look at the
    // dialog's result, only at the text.
    connect(ok_button, &QPushButton::clicked, this, &QDialog::accept);
    connect(name_box, &QLineEdit::returnPressed, this, &QDialog::accept);

    if (full_names) {
        request_label->setText(tr("Please enter your name for the Hall of Fame"));
        name_box->setMaxLength(fame_full_name_length);
        name_box->setAccessibleName(tr("Name"));
        // The name is cut after the conversion to capitals, so that the limit of 25 counts the
        // characters that are really shown.
        name_box->setText(
            storable_capitals(storable_text(student_name)).left(fame_full_name_length));
        // With all of it selected, the first key typed replaces the suggested name, while
        // confirming at once keeps it.
        name_box->selectAll();
    } else {
        // The student's name is not used here: the box stays empty.
        request_label->setText(tr("Please enter your initials for the Hall of Fame"));
        name_box->setMaxLength(fame_initials_length);
        name_box->setAccessibleName(tr("Initials"));
    }
    // Room for the longest name in the box's type.
    const QFontMetrics name_metrics(name_box->font());
    name_box->setMinimumWidth(
        name_metrics.horizontalAdvance(QString(fame_full_name_length / 2 + 6, QLatin1Char('W'))));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 14, 16, 14);
    layout->setSpacing(10);
    layout->addWidget(congratulation_label);
    layout->addWidget(request_label);
    layout->addWidget(name_box, 0, Qt::AlignHCenter);
    layout->addWidget(ok_button, 0, Qt::AlignHCenter);

    // In each direction the larger of the designed size and the layout's need wins, so longer
    // translated texts or wider fonts enlarge the window. sizeHint needs the filled layout, and
    // centring needs the final size.
    setFixedSize(
        twips_to_pixels(entry_designed_width, entry_designed_height).expandedTo(sizeHint()));
    centre_form(*this);
}

QString NameEntry::entered_name() const
{
    // Trimming happens only on reading, so blanks alone give an empty name, which callers must
    // expect.
    return name_box->text().trimmed();
}

bool NameEntry::event(QEvent* event)
{
    // Comes each time the window becomes active, so the focus also returns to the box after a
    // switch to another window. The event still goes on to QDialog.
    if (event->type() == QEvent::WindowActivate) {
        show_normal_pointer();
        name_box->setFocus();
    }
    return QDialog::event(event);
}

void NameEntry::keyPressEvent(QKeyEvent* event)
{
    // The window has no way to be left without a name: Escape does nothing.
    if (event->key() == Qt::Key_Escape) {
        // The key is not passed on, because QDialog would reject and close the dialog on Escape.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

QString ask_hall_of_fame_name(QWidget* parent, const QString& student_name)
{
    // Declared before the dialog, so it lasts until the dialog is gone; meanwhile the dialog calls
    // show_normal_pointer on each activation.
    const BusyPointer busy;
    NameEntry input(parent, settings_store().values().allow_full_name_entries, student_name);
    // Blocks until the dialog is closed. The result is left unused, as input and its box still
    // exist afterwards and can be read.
    input.exec();
    // Closed through the window manager, it keeps what was typed, as "&OK" does.
    return input.entered_name();
}

} // namespace sq
