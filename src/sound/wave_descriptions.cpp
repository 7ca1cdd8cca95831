/*
 * Converts between the two-column description file and a pair of string lists, and maps a voice
 * slot to its wave file. Line n of the file belongs to slot n of both sets, in reading as in
 * formatting. A description can be plain text or a path, and a path takes the place of the slot's
 * numbered file.
 */
#include "sound/wave_descriptions.h"

#include "core/atomic_file.h"
#include "core/print_zone_writer.h"
#include "core/program_state.h"

#include <QDir>
#include <QFile>

namespace sq {

WaveDescriptions empty_wave_descriptions()
{
    return {QStringList(voice_count), QStringList(voice_count)};
}

namespace {

// The quoted fields of one line, in order; blanks and commas between them are skipped.
QStringList quoted_fields(const QByteArray& line)
{
    QStringList fields;
    qsizetype pos = 0;
    while (true) {
        const qsizetype open = line.indexOf('"', pos);
        if (open < 0)
            break;
        // An opening quote without a closing one ends the search: "A" "B gives the field A alone.
        const qsizetype close = line.indexOf('"', open + 1);
        if (close < 0)
            break;
        fields << QString::fromLatin1(line.mid(open + 1, close - open - 1));
        pos = close + 1;
    }
    return fields;
}

} // namespace

bool read_wave_descriptions(const QString& path, WaveDescriptions& descriptions)
{
    // Reset before the file is opened, so the caller has full-length empty lists even when the
    // result is false.
    descriptions = empty_wave_descriptions();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QList<QByteArray> lines = file.readAll().split('\n');
    file.close();
    for (int n = 0; n < voice_count && n < lines.size(); ++n) {
        const QStringList fields = quoted_fields(lines[n]);
        if (fields.size() > 0)
            descriptions.correct[n] = fields[0].trimmed();
        if (fields.size() > 1)
            descriptions.incorrect[n] = fields[1].trimmed();
    }
    return true;
}

QByteArray format_wave_descriptions(const WaveDescriptions& descriptions)
{
    PrintZoneWriter out;
    for (int n = 0; n < voice_count; ++n) {
        // value() yields an empty string past the end of a list, so a short list still gives
        // voice_count lines.
        out.text(descriptions.correct.value(n).trimmed());
        out.zone_step();
        out.text(descriptions.incorrect.value(n).trimmed());
        out.line_end();
    }
    return out.bytes();
}

bool write_wave_descriptions(const QString& path, const WaveDescriptions& descriptions)
{
    return write_file_atomically(path, format_wave_descriptions(descriptions))
           == WriteResult::written;
}

bool is_explicit_path(const QString& description)
{
    // The length is tested first because a shorter text has no second character to look at.
    return (description.size() >= 2 && description[1] == QLatin1Char(':'))
           || description.startsWith(QLatin1Char('/'));
}

QString user_voice_file(const QString& program_folder, bool correct_set, int slot,
                        const QString& description)
{
    if (is_explicit_path(description))
        return description;
    const QString stem = correct_set ? QStringLiteral("KERECT") : QStringLiteral("WRNG");
    // The slot is written as it is, counted from 0: slot 0 of the correct set gives "Wave
    // Files/KERECT0.WAV".
    return QDir(program_folder)
        .filePath(QStringLiteral("%1/%2%3.WAV").arg(QLatin1String(wave_files_folder_name), stem)
                      .arg(slot));
}

} // namespace sq
