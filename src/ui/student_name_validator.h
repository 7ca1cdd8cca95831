#pragma once
// What may be typed as the student's name. The name later stands between double quotes in
// the settings file's hall of fame items, so a double quote can never be part of it, and
// in the data log, so it holds only whole characters (no half of an emoji).

#include <QString>
#include <QValidator>

namespace sq {

inline constexpr int max_student_name_length = 25;

// The name that signing in keeps: the text without blanks around it; empty means refused.
QString accepted_student_name(const QString& typed);

class StudentNameValidator final : public QValidator {
    Q_OBJECT
public:
    explicit StudentNameValidator(QObject* parent = nullptr);
    State validate(QString& input, int& position) const override;
};

} // namespace sq
