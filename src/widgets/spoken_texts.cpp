/*
 * Turns operators, sums and activity numbers into phrases, looked up in the translation at the
 * moment of the call. Numbers and operator words are put into whole translated patterns, so a
 * translation may place them in another order.
 */
#include "widgets/spoken_texts.h"

#include <QCoreApplication>

#include <array>

namespace sq {

namespace {

// Must equal the context written out in the QT_TRANSLATE_NOOP calls, where lupdate needs a
// literal; with a different one the lookup would miss the translations.
constexpr char context[] = "sq::SpokenTexts";

QString translated(const char* text)
{
    return QCoreApplication::translate(context, text);
}

} // namespace

QString spoken_operator(Operator op)
{
    switch (op) {
    case Operator::add:
        return translated(QT_TRANSLATE_NOOP("sq::SpokenTexts", "plus"));
    case Operator::subtract:
        return translated(QT_TRANSLATE_NOOP("sq::SpokenTexts", "minus"));
    case Operator::multiply:
        return translated(QT_TRANSLATE_NOOP("sq::SpokenTexts", "times"));
    // Leaves the switch for the last return, so a value outside the four would also read as
    // division.
    case Operator::divide:
        break;
    }
    return translated(QT_TRANSLATE_NOOP("sq::SpokenTexts", "divided by"));
}

QString spoken_question(int first, Operator op, int second)
{
    return translated(QT_TRANSLATE_NOOP("sq::SpokenTexts", "%1 %2 %3 equals"))
        .arg(QString::number(first), spoken_operator(op), QString::number(second));
}

QString spoken_sum(int first, Operator op, int second, int result)
{
    return translated(QT_TRANSLATE_NOOP("sq::SpokenTexts", "%1 %2 %3 equals %4"))
        .arg(QString::number(first), spoken_operator(op), QString::number(second),
             QString::number(result));
}

QString spoken_character(const QString& character)
{
    // Just a lone hyphen is replaced; a longer text such as "-3" comes back unchanged.
    if (character == QLatin1String("-"))
        return translated(QT_TRANSLATE_NOOP("sq::SpokenTexts", "minus"));
    return character;
}

QString spoken_activity(int index)
{
    // By activity index, as the catalogue of activities numbers them.
    static constexpr std::array<const char*, 9> names{
        QT_TRANSLATE_NOOP("sq::SpokenTexts", "Multiplication / Division"),
        QT_TRANSLATE_NOOP("sq::SpokenTexts", "Multiplication"),
        QT_TRANSLATE_NOOP("sq::SpokenTexts", "Addition"),
        QT_TRANSLATE_NOOP("sq::SpokenTexts", "Division"),
        QT_TRANSLATE_NOOP("sq::SpokenTexts", "Subtraction"),
        QT_TRANSLATE_NOOP("sq::SpokenTexts", "Addition / Subtraction"),
        QT_TRANSLATE_NOOP("sq::SpokenTexts", "Mix-Up"),
        QT_TRANSLATE_NOOP("sq::SpokenTexts", "Riri Dove"),
        QT_TRANSLATE_NOOP("sq::SpokenTexts", "Duru Vevodudi"),
    };
    // Keeps the index within the table: 2 gives "Addition", while -1 and 9 stop here.
    if (index < 0 || index >= static_cast<int>(names.size()))
        return {};
    return translated(names[static_cast<size_t>(index)]);
}

QString one_line(const QString& text)
{
    return text.simplified();
}

} // namespace sq
