#pragma once
// A box whose text is stored in a data file (a hall of fame name, the viewer's command line)
// takes only what the file can hold, by the one rule of core/stored_text:
// a double quote or a control character is dropped where it is typed or pasted, and a letter
// beyond Latin-1 becomes its plain letter at once ("Ő" -> "O"), so the box shows what will
// be kept.

#include <QString>
#include <QValidator>

namespace sq {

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
