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
    for (const QChar c : input)
        if (c.category() == QChar::Other_Control)
            return Invalid;
    return Acceptable;
}

} // namespace sq
