#include "activity/answer_value.h"

namespace sq {

namespace {

// Far beyond any result, and far from the end of the wide range: more digits change nothing.
constexpr qint64 value_ceiling = 1'000'000'000'000LL;

} // namespace

qint64 answer_value(const QString& text)
{
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    qint64 value = 0;
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
        if (value < value_ceiling)
            value = value * 10 + (text[i].unicode() - u'0');
    }
    return negative ? -value : value;
}

bool is_blank_answer(const QString& text)
{
    for (const QChar c : text) {
        if (c != u' ')
            return false;
    }
    return true;
}

bool is_right_answer(const QString& text, int correct_answer)
{
    return answer_value(text) == correct_answer;
}

} // namespace sq
