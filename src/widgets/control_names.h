#pragma once
// Controls of one kind in a row share a name and differ by index: "choice_label(3)".

#include <QString>

namespace sq {

inline QString indexed_name(const char* name, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(name), QString::number(index));
}

} // namespace sq
