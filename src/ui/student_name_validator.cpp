#include "ui/student_name_validator.h"

namespace sq {

QString accepted_student_name(const QString& typed)
{
    return typed.trimmed();
}

StudentNameValidator::StudentNameValidator(QObject* parent)
    : QValidator(parent)
{
}

QValidator::State StudentNameValidator::validate(QString& input, int& /*position*/) const
{
    if (input.contains(QLatin1Char('"')) || input.size() > max_student_name_length)
        return Invalid;
    for (qsizetype i = 0; i < input.size(); ++i) {
        const QChar c = input[i];
        if (c.category() == QChar::Other_Control)
            return Invalid;
        // Half of a character (the box's length cut a pasted emoji in two) is no name.
        const bool pair_starts =
            c.isHighSurrogate() && i + 1 < input.size() && input[i + 1].isLowSurrogate();
        if (pair_starts)
            ++i;
        else if (c.isSurrogate())
            return Invalid;
    }
    return Acceptable;
}

} // namespace sq
