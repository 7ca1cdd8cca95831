/*
 * Holds a new recording under a temporary name and moves it over the target only once it opens as
 * a wave file; a recording that fails the check or the move is deleted.
 */
#include "sound/recording_file.h"

#include "sound/wave_file_reader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

namespace sq {

QString recording_file_for(const QString& target)
{
    const QFileInfo info(target);
    // A target a/b0.WAV gives a/.b0.WAV.recording, in the same folder as the later rename needs.
    return info.dir().filePath(QStringLiteral(".%1.recording").arg(info.fileName()));
}

bool put_recording_in_place(const QString& recording, const QString& target)
{
    bool playable = false;
    {
        // The inner block ends the reader's life before the file is renamed or removed.
        WaveFileReader reader;
        playable = reader.open(recording);
    }
    if (!playable) {
        discard_recording(recording);
        return false;
    }
    // A rename within one folder replaces the old file in one step.
    std::error_code error;
    std::filesystem::rename(QFile::encodeName(recording).toStdString(),
                            QFile::encodeName(target).toStdString(), error);
    if (error) {
        discard_recording(recording);
        return false;
    }
    return true;
}

void discard_recording(const QString& recording)
{
    QFile::remove(recording);
}

} // namespace sq
