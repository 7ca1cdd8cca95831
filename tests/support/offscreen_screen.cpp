/*
 * Turns a size from the environment into a JSON screen description in the temporary folder and
 * points QT_QPA_PLATFORM at it. Qt reads that variable while the application object is built, so
 * the change has an effect only before then.
 */
#include "support/offscreen_screen.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace sq::test {

QSize asked_screen_size(const QSize& fallback)
{
    static const QRegularExpression form(QStringLiteral("^(\\d+)x(\\d+)$"));
    const QRegularExpressionMatch match = form.match(qEnvironmentVariable("SKYQUILL_TEST_SCREEN"));
    if (!match.hasMatch())
        return fallback;
    return QSize(match.captured(1).toInt(), match.captured(2).toInt());
}

void use_offscreen_screen(const QSize& size)
{
    // Only the bare name matches: after a first successful call the variable reads
    // "offscreen:configfile=..." and a second call changes nothing.
    if (qEnvironmentVariable("QT_QPA_PLATFORM") != QLatin1String("offscreen"))
        return;
    const QString path = QDir::temp().filePath(
        QStringLiteral("skyquill-offscreen-%1x%2.json").arg(size.width()).arg(size.height()));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    file.write(QStringLiteral("{\"screens\": [{\"name\": \"screen\", \"x\": 0, \"y\": 0, "
                              "\"width\": %1, \"height\": %2, \"logicalDpi\": 96, "
                              "\"logicalBaseDpi\": 96, \"dpr\": 1}]}\n")
                   .arg(size.width())
                   .arg(size.height())
                   .toUtf8());
    file.close();
    qputenv("QT_QPA_PLATFORM", (QStringLiteral("offscreen:configfile=") + path).toUtf8());
}

} // namespace sq::test
