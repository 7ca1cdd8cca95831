/*
 * Names, checks and installs a finished recording: the sound engine tests the file, which is then
 * renamed over its target or deleted.
 */
#include "audio/recording_file.h"

#include "audio/sound_engine.h"
#include "audio/sound_engine_loader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

namespace sq {

QString recording_file_for(const QString& target)
{
    const QFileInfo info(target);
    // For a target x.wav this gives .x.wav.recording in the same folder.
    return info.dir().filePath(QStringLiteral(".%1.recording").arg(info.fileName()));
}

bool put_recording_in_place(const QString& recording, const QString& target)
{
    SoundEngine* engine = sound_engine();
    // Without an engine the file cannot be tested, so it is discarded like an unplayable one.
    if (!engine || !engine->is_playable_wave(recording)) {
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
