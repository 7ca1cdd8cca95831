#include "records/name_entry.h"

#include "core/font_map.h"
#include "core/shared_state.h"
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

NameEntry::NameEntry(QWidget* parent, bool full_names, const QString& student_name)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("name_entry"));
    setWindowTitle(tr("You Did It!"));
    setWindowIcon(owner_window_icon(parent));
    set_back_colour(this, QColor::fromRgb(window_grey));

    Label1 = new QLabel(tr("Congratulations!"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(designed_font(QStringLiteral("Arial"), 30, true));
    Label1->setFrameStyle(QFrame::Box | QFrame::Plain);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setMargin(6);
    set_text_colour(Label1, congratulation_blue);

    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setFont(designed_font(QStringLiteral("Arial"), 15, true));
    Label2->setAlignment(Qt::AlignCenter);
    set_colours(Label2, QColor::fromRgb(title_ground), request_yellow);
    Label2->setMargin(4);

    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setFont(designed_font(QStringLiteral("MS Sans Serif"), 15, true));
    Text1->setAlignment(Qt::AlignCenter);
    Text1->setValidator(new StorableTextValidator(true, Text1));
    set_colours(Text1, name_ground, Qt::white);

    Command1 = new QPushButton(tr("&OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setFont(designed_font(QStringLiteral("MS Sans Serif"), 9.75, true));
    Command1->setDefault(true);
    Command1->setMinimumSize(twips_to_pixels(1215, 495));
    connect(Command1, &QPushButton::clicked, this, &QDialog::accept);
    connect(Text1, &QLineEdit::returnPressed, this, &QDialog::accept);

    if (full_names) {
        Label2->setText(tr("Please enter your name for the Hall of Fame"));
        Text1->setMaxLength(fame_full_name_length);
        Text1->setAccessibleName(tr("Name"));
        Text1->setText(storable_capitals(storable_text(student_name)).left(fame_full_name_length));
        Text1->selectAll();
    } else {
        Label2->setText(tr("Please enter your initials for the Hall of Fame"));
        Text1->setMaxLength(fame_initials_length);
        Text1->setAccessibleName(tr("Initials"));
    }
    // Room for the longest name in the box's type.
    const QFontMetrics name_metrics(Text1->font());
    Text1->setMinimumWidth(name_metrics.horizontalAdvance(QString(fame_full_name_length / 2 + 6, QLatin1Char('W'))));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 14, 16, 14);
    layout->setSpacing(10);
    layout->addWidget(Label1);
    layout->addWidget(Label2);
    layout->addWidget(Text1, 0, Qt::AlignHCenter);
    layout->addWidget(Command1, 0, Qt::AlignHCenter);

    setFixedSize(twips_to_pixels(entry_designed_width, entry_designed_height).expandedTo(sizeHint()));
    centre_form(*this);
}

QString NameEntry::entered_name() const
{
    return Text1->text().trimmed();
}

bool NameEntry::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate) {
        show_normal_pointer();
        Text1->setFocus();
    }
    return QDialog::event(event);
}

void NameEntry::keyPressEvent(QKeyEvent* event)
{
    // The window has no way to be left without a name: Escape does nothing.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

QString ask_hall_of_fame_name(QWidget* parent, const QString& student_name)
{
    show_busy_pointer();
    NameEntry input(parent, settings.allow_full_name_entries, student_name);
    input.exec();
    show_normal_pointer();
    // Closed through the window manager, it keeps what was typed, as "&OK" does.
    return input.entered_name();
}

} // namespace sq
