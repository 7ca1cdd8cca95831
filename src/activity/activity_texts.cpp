#include "activity/activity_texts.h"

namespace sq {

Text activity_window_caption(const Text& activity_title)
{
    return QStringLiteral("Skyquill ") + activity_title;
}

Text activity_label_text(const Text& activity_title)
{
    return QStringLiteral(" ") + activity_title.mid(2) + QStringLiteral(" ");
}

Text level_caption_text(int user_level)
{
    // The level is written as a number with the place of its sign: a blank before it.
    return QStringLiteral("Level ") + QString::number(user_level);
}

Text progress_text(int answered, int question_count, const Text& line_break)
{
    return QStringLiteral("Question") + line_break
           + QStringLiteral("%1 of %2").arg(answered).arg(question_count);
}

} // namespace sq
