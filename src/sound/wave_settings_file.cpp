/*
 * Reads and writes the voice descriptions and turns failures into error numbers. A read goes over
 * the file twice: first the raw bytes, to count the leading whole lines, then the parser, whose
 * result is copied only as far as that count.
 */
#include "sound/wave_settings_file.h"

#include "core/atomic_file.h"
#include "core/program_state.h"

#include <QFile>
#include <QFileInfo>

namespace sq {

namespace {

// A line holds both descriptions when it has two closed quoted fields.
bool has_two_fields(const QByteArray& line)
{
    // Only quote characters are counted: "a","b" has four and passes, while "a","b without its
    // last quote has three and fails.
    return line.count('"') >= 4;
}

} // namespace

WaveSettingsRead read_wave_settings(const QString& path, WaveDescriptions& descriptions)
{
    WaveSettingsRead result;
    // Cleared before anything can fail, so each early return leaves empty entries.
    descriptions = empty_wave_descriptions();
    QByteArray bytes;
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            result.error = file_error::open_error(path);
            return result;
        }
        bytes = file.readAll();
    }
    const QList<QByteArray> lines = bytes.split('\n');
    while (result.complete_lines < voice_count && result.complete_lines < lines.size()
           && has_two_fields(lines[result.complete_lines]))
        ++result.complete_lines;
    // A short file is an error, yet the lines before the break are still delivered below.
    if (result.complete_lines < voice_count)
        result.error = wave_settings_error::input_past_end;

    WaveDescriptions all;
    // The path is opened anew here and may fail although the first read worked; the count then
    // returns to 0 so that no line passes as read.
    if (!read_wave_descriptions(path, all)) {
        result.error = file_error::open_error(path);
        result.complete_lines = 0;
        return result;
    }
    for (int n = 0; n < result.complete_lines; ++n) {
        descriptions.correct[n] = all.correct[n];
        descriptions.incorrect[n] = all.incorrect[n];
    }
    return result;
}

int write_wave_settings(const QString& path, const WaveDescriptions& descriptions)
{
    return file_error::write_error(
        write_file_atomically(path, format_wave_descriptions(descriptions)));
}

QString wave_settings_error_text(int error_number)
{
    return QStringLiteral("Wave Settings File Write Error  ") + QString::number(error_number);
}

} // namespace sq
