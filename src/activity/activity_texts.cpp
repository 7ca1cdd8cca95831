/*
 * Makes the activity window's words from the values passed in, both those shown on screen and
 * those given to a screen reader. The functions keep no state, so a caller asks again whenever a
 * value changes. Wording passed to translate is looked up by its context and source text, so
 * changing either one loses the existing translation.
 */
#include "activity/activity_texts.h"

#include "activity/activity_layout.h"
#include "core/activity_catalogue.h"

#include <QCoreApplication>

namespace sq {

Text activity_window_caption(const Text& activity_title)
{
    return QStringLiteral("Skyquill ") + shown_activity_title(activity_title);
}

Text activity_label_text(const Text& activity_title)
{
    // The cut is by position, after shown_activity_title, so its result must still start with the
    // two characters to drop; a result no longer than that leaves just the two blanks.
    return QStringLiteral(" ") + shown_activity_title(activity_title).mid(2) + QStringLiteral(" ");
}

Text level_caption_text(int user_level)
{
    // The level is written as a number with the place of its sign: a blank before it.
    return QCoreApplication::translate("ActivityTexts", "Level %1").arg(user_level);
}

Text progress_text(int answered, int question_count, const Text& line_break)
{
    return QCoreApplication::translate("ActivityTexts", "Question") + line_break
        + QCoreApplication::translate("ActivityTexts", "%1 of %2")
              .arg(QString::number(answered), QString::number(question_count));
}

Text progress_reading(int answered, int question_count)
{
    return QCoreApplication::translate("ActivityTexts", "%1 of %2 answered")
        .arg(QString::number(answered), QString::number(question_count));
}

Text question_reading(AnswerHeard heard, int question_index, int question_count,
                      const Text& spoken_question)
{
    // One arg call fills all three places, so a "%1" inside spoken_question would not be taken for
    // a placeholder. Index 0 is read as question 1.
    const QString question = QCoreApplication::translate("ActivityTexts", "Question %1 of %2: %3")
                                 .arg(QString::number(question_index + 1),
                                      QString::number(question_count), spoken_question);
    switch (heard) {
    case AnswerHeard::nothing:
        return question;
    case AnswerHeard::right:
        return QCoreApplication::translate("ActivityTexts", "Right. %1").arg(question);
    case AnswerHeard::wrong:
        return QCoreApplication::translate("ActivityTexts", "Not right, try again. %1")
            .arg(question);
    case AnswerHeard::wrong_again:
        return QCoreApplication::translate("ActivityTexts", "Still not right, try again. %1")
            .arg(question);
    }
    // Reached only with a value outside the enumeration.
    return question;
}

Text pad_key_name(int index)
{
    const QString caption = pad_key_caption(index);
    if (caption == QLatin1String("-"))
        return QCoreApplication::translate("sq::ActivityForm", "Minus key");
    return QCoreApplication::translate("sq::ActivityForm", "Key %1").arg(caption);
}

} // namespace sq
