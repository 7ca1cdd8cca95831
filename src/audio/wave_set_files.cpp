/*
 * Finds and deletes the numbered recordings of one voice set. The folder is listed and each entry
 * compared with the possible names, rather than each name being tried, so that any letter case is
 * found on a case-sensitive file system. Files to keep are compared by canonical path.
 */
#include "audio/wave_set_files.h"

#include "core/voice_count.h"
#include "audio/wave_descriptions.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace sq {

namespace {

// The canonical form of each file that exists, so that any spelling of a path matches.
QSet<QString> canonical_paths(const QStringList& files)
{
    QSet<QString> paths;
    for (const QString& file : files) {
        const QString canonical = QFileInfo(file).canonicalFilePath();
        // canonicalFilePath is empty for a file that does not exist, and such an entry could match
        // nothing useful.
        if (!canonical.isEmpty())
            paths.insert(canonical);
    }
    return paths;
}

bool is_set_file_name(const QString& name, const QString& stem)
{
    // The whole name must match, so with the stem WRNG "wrng7.wav" passes but "WRNG07.WAV" does
    // not.
    for (int n = 0; n < voice_count; ++n) {
        if (name.compare(QStringLiteral("%1%2.WAV").arg(stem, QString::number(n)),
                         Qt::CaseInsensitive)
            == 0)
            return true;
    }
    return false;
}

} // namespace

QString wave_file_stem(bool correct_set)
{
    return correct_set ? QStringLiteral("KERECT") : QStringLiteral("WRNG");
}

QString wave_files_folder(const QString& program_folder)
{
    return QDir(program_folder).filePath(QString::fromLatin1(wave_files_folder_name));
}

int delete_wave_set_files(const QString& program_folder, bool correct_set,
                          const QStringList& kept_files)
{
    const QDir folder(wave_files_folder(program_folder));
    if (!folder.exists())
        return 0;
    const QString stem = wave_file_stem(correct_set);
    const QSet<QString> kept = canonical_paths(kept_files);
    int deleted = 0;
    const QFileInfoList entries =
        folder.entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        if (!is_set_file_name(entry.fileName(), stem))
            continue;
        // A link in the folder that leads to a kept file stays too, as both resolve to one path.
        if (kept.contains(entry.canonicalFilePath()))
            continue;
        if (QFile::remove(entry.absoluteFilePath()))
            ++deleted;
    }
    return deleted;
}

} // namespace sq
