/*
 * Shows one question as four labels and keeps the sign label right whichever comes first, the
 * question or the picture size. render_pictures fills a cache of operator pictures, show_question
 * stores the question, and both finish in show_sign, which joins the two. The labels belong to the
 * parent widget, so the pointers kept here are good only as long as those labels live.
 */
#include "activity/question_row.h"

#include "core/activity_catalogue.h"
#include "core/arithmetic_operator.h"
#include "core/picture_loader.h"
#include "widgets/spoken_texts.h"

#include <QCoreApplication>

#include <QFrame>
#include <QLabel>

namespace sq {

namespace {

QLabel* named_part(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

QLabel* boxed_number(QWidget* parent, const char* name)
{
    QLabel* label = named_part(parent, name);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setAlignment(Qt::AlignCenter);
    // An explicit hide keeps the label hidden when its parent is shown, until set_visible turns it
    // on.
    label->hide();
    return label;
}

QLabel* sign_picture(QWidget* parent, const char* name)
{
    QLabel* label = named_part(parent, name);
    label->setAlignment(Qt::AlignCenter);
    label->hide();
    return label;
}

} // namespace

QuestionRow::QuestionRow(QWidget* parent)
    : number1_(boxed_number(parent, "number1"))
    , sign_(sign_picture(parent, "sign"))
    , number2_(boxed_number(parent, "number2"))
    , equal_(sign_picture(parent, "equal"))
{
    // The pictures are read out as the signs they show.
    equal_->setAccessibleName(QCoreApplication::translate("sq::SpokenTexts", "equals"));
}

void QuestionRow::set_font(const QFont& font)
{
    number1_->setFont(font);
    number2_->setFont(font);
}

void QuestionRow::render_pictures(QSize size)
{
    // rendered_size_ starts as an invalid QSize, so the first usable size passes. An empty size is
    // turned away before it is stored, and the last good pictures stay.
    if (size == rendered_size_ || size.isEmpty())
        return;
    rendered_size_ = size;
    // The enum value is the slot: subtract is 1, its activity is 4, so activity4.svg lands in slot
    // 1.
    for (const Operator op : all_operators)
        operator_pictures_[static_cast<int>(op)] =
            load_icon_picture(activity_picture_file(activity_showing_operator(op)), size);
    equal_->setPixmap(load_icon_picture(QStringLiteral("equal.svg"), size));
    // The label still holds the pixmap of the old size until it is set again.
    show_sign();
}

// The reference points into the row's own array, so a later render_pictures changes what it shows.
const QPixmap& QuestionRow::operator_picture(Operator op) const
{
    return operator_pictures_[static_cast<int>(op)];
}

void QuestionRow::show_question(const Question& question)
{
    number1_->setText(QString::number(question.first));
    number2_->setText(QString::number(question.second));
    // Stored before show_sign, which takes the operator from it.
    shown_ = question;
    show_sign();
}

QString QuestionRow::spoken_question() const
{
    return shown_ ? sq::spoken_question(shown_->first, shown_->op, shown_->second) : QString();
}

void QuestionRow::show_sign()
{
    // Pictures may be drawn before there is a question.
    if (!shown_)
        return;
    sign_->setPixmap(operator_picture(shown_->op));
    sign_->setAccessibleName(spoken_operator(shown_->op));
}

void QuestionRow::place(const QRect& number1, const QRect& sign, const QRect& number2,
                        const QRect& equal)
{
    number1_->setGeometry(number1);
    sign_->setGeometry(sign);
    number2_->setGeometry(number2);
    equal_->setGeometry(equal);
}

void QuestionRow::set_visible(bool visible)
{
    for (QLabel* label : {number1_, sign_, number2_, equal_})
        label->setVisible(visible);
}

} // namespace sq
