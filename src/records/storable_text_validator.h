#pragma once
// Texts that end up between double quotes in the settings file (a hall of fame name, the
// viewer's command line) can hold neither a double quote nor a control character: the file
// could not be read back, and the password and the halls would be lost at the next start.
// Such characters are dropped where they are typed or pasted.

#include <QString>
#include <QValidator>

namespace sq {

// The text without double quotes and control characters.
QString storable_text(const QString& text);

// The text in capitals where a capital can be stored: a character whose capital is not a
// Latin-1 character, or is more than one character ("ß"), stays as it is.
QString storable_capitals(const QString& text);

class StorableTextValidator final : public QValidator {
    Q_OBJECT
public:
    explicit StorableTextValidator(bool capitals, QObject* parent = nullptr);
    State validate(QString& input, int& position) const override;
    void fixup(QString& input) const override;

private:
    bool capitals_;
};

} // namespace sq
