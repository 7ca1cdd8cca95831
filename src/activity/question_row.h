#pragma once
// A question as a row of controls: the first operand, the operator's picture, the second
// operand and the equals sign, named number1, sign, number2 and equal as the windows'
// procedures address them. The activity window and both games show one. A screen reader
// reads the row as the question is said: "7", "plus", "5", "equals".

#include "activity/question.h"

#include <QPixmap>
#include <QRect>

#include <optional>

class QFont;
class QLabel;
class QWidget;

namespace sq {

class QuestionRow {
public:
    // The four controls are made hidden on parent, which owns them.
    explicit QuestionRow(QWidget* parent);

    void set_font(const QFont& font);
    // The operator pictures and the equals sign drawn at size; nothing is drawn again while
    // the size stays the same.
    void render_pictures(QSize size);
    // The operands as plain decimal and the operator's picture.
    void show_question(const Question& question);
    void place(const QRect& number1, const QRect& sign, const QRect& number2, const QRect& equal);
    void set_visible(bool visible);

    QLabel* number1() const { return number1_; }
    QLabel* sign() const { return sign_; }
    QLabel* number2() const { return number2_; }
    QLabel* equal() const { return equal_; }
    // The picture sign shows for op, at the size last drawn.
    const QPixmap& operator_picture(Operator op) const;
    // The question on show as it is said: "7 plus 5 equals"; empty before the first.
    QString spoken_question() const;

private:
    void show_sign();

    QLabel* number1_ = nullptr;
    QLabel* sign_ = nullptr;
    QLabel* number2_ = nullptr;
    QLabel* equal_ = nullptr;
    QSize rendered_size_;
    std::optional<Question> shown_;
    // By Operator: add, subtract, multiply, divide.
    QPixmap operator_pictures_[4];
};

} // namespace sq
