#include "core/os_version.h"

#include <QSysInfo>

namespace sq {

QString version_word(int major, int minor)
{
    // The text "major.minor" read back as a Single, so that 4.10 reads as 4.1 and equals
    // the bound 4.1 exactly.
    const float x =
        QStringLiteral("%1.%2").arg(QString::number(major), QString::number(minor)).toFloat();
    if (x >= 3.0f && x <= 4.0f)
        return QStringLiteral("95");
    if (x >= 4.1f && x <= 4.9f)
        return QStringLiteral("98");
    if (x == 5.0f)
        return QStringLiteral("2000");
    if (x >= 5.1f && x <= 5.9f)
        return QStringLiteral("XP");
    if (x == 6.0f)
        return QStringLiteral("Vista");
    if (x >= 6.1f && x <= 7.0f)
        return QStringLiteral("7");
    return {};
}

QString windows_version_text(int major, int minor)
{
    return QStringLiteral("Windows ") + version_word(major, minor);
}

QString operating_system_text()
{
    const QString name = QSysInfo::prettyProductName();
    return name.isEmpty() ? QSysInfo::productType() : name;
}

} // namespace sq
