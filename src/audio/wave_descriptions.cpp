/*
 * Reads and writes a text file of voice_count lines with two quoted descriptions each, and turns a
 * description into the path of a voice file. Reading takes the lines in order and stops at the
 * first error; fields read before it are kept and the others stay empty. Writing trims and
 * shortens the texts, and first sets aside an existing file that does not read without error.
 */
#include "audio/wave_descriptions.h"

#include "core/atomic_file.h"
#include "core/damaged_file_keeper.h"
#include "core/print_zone_writer.h"
#include "core/voice_count.h"
#include "core/regular_file.h"
#include "core/stored_text.h"

#include <QDir>

namespace sq {

WaveDescriptions empty_wave_descriptions()
{
    // Both lists have their full length from the start, so parse_line() can assign to slot n
    // directly.
    return {QStringList(voice_count), QStringList(voice_count)};
}

namespace {

bool is_blank(char c)
{
    return c == ' ' || c == '\t';
}

qsizetype skip_blanks(const QByteArray& line, qsizetype pos)
{
    while (pos < line.size() && is_blank(line[pos]))
        ++pos;
    return pos;
}

// A description as the file can hold it and a box can show it.
QString stored_description(const QString& text)
{
    // Trimmed again because the cut may fall just after a blank.
    return storable_text(text).trimmed().left(max_wave_description_length).trimmed();
}

bool only_blank_lines_from(const QList<QByteArray>& lines, qsizetype first)
{
    for (qsizetype i = first; i < lines.size(); ++i)
        if (!lines[i].trimmed().isEmpty())
            return false;
    return true;
}

// Reads the two quoted fields of line n into the slot; returns 0 or the error number.
int parse_line(const QList<QByteArray>& lines, int n, bool utf8, WaveDescriptions& descriptions)
{
    QByteArray line = lines[n];
    if (line.endsWith('\r'))
        line.chop(1);
    qsizetype pos = 0;
    for (int field = 0; field < 2; ++field) {
        pos = skip_blanks(line, pos);
        // The comma is optional: "a","b" and "a" "b" give the same two fields.
        if (field == 1 && pos < line.size() && line[pos] == ',')
            pos = skip_blanks(line, pos + 1);
        // The line ended before its fields did. If only blank lines follow, the file counts as cut
        // short; if text follows, this line is malformed.
        if (pos >= line.size())
            return only_blank_lines_from(lines, n + 1) ? file_error::input_past_end
                                                       : file_error::type_mismatch;
        if (line[pos] != '"')
            return file_error::type_mismatch;
        // There is no escape for a quote: the next one ends the field, and a field without one
        // counts as cut short.
        const qsizetype close = line.indexOf('"', pos + 1);
        if (close < 0)
            return file_error::input_past_end;
        // The quotes are found in the raw bytes and only the field is decoded. That works for
        // UTF-8 too, as no byte of a multi-byte character equals a quote.
        const QString text =
            storable_text(decoded_file_text(line.mid(pos + 1, close - pos - 1), utf8)).trimmed();
        // A text that is too long is refused here and its slot stays empty, whereas
        // stored_description() shortens it when writing.
        if (text.size() > max_wave_description_length)
            return file_error::overflow;
        (field == 0 ? descriptions.correct : descriptions.incorrect)[n] = text;
        pos = close + 1;
    }
    // Only blanks may follow the second field. Both texts are already stored by now, so an error
    // here keeps them although the line is not counted as complete.
    return skip_blanks(line, pos) == line.size() ? file_error::none : file_error::type_mismatch;
}

} // namespace

WaveDescriptionsRead parse_wave_descriptions(const QByteArray& bytes,
                                             WaveDescriptions& descriptions)
{
    WaveDescriptionsRead result;
    descriptions = empty_wave_descriptions();
    // A file an editor saved in UTF-8 is read as UTF-8 throughout, any other as Latin-1; the
    // mark some editors put before UTF-8 is passed over.
    const bool utf8 = is_utf8_text(bytes);
    const QByteArray utf8_mark("\xEF\xBB\xBF");
    QList<QByteArray> lines =
        (utf8 && bytes.startsWith(utf8_mark) ? bytes.mid(utf8_mark.size()) : bytes).split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast(); // what follows the last line end
    for (int n = 0; n < voice_count; ++n) {
        // An empty file ends here at n = 0, with no complete lines. Lines beyond voice_count are
        // not parsed.
        if (n >= lines.size()) {
            result.error = file_error::input_past_end;
            break;
        }
        result.error = parse_line(lines, n, utf8, descriptions);
        if (result.error != file_error::none)
            break;
        ++result.complete_lines;
    }
    return result;
}

WaveDescriptionsRead read_wave_description_file(const QString& path, WaveDescriptions& descriptions)
{
    descriptions = empty_wave_descriptions();
    const FileRead file = read_regular_file(path);
    if (file.error != file_error::none)
        return {file.error, 0};
    return parse_wave_descriptions(file.bytes, descriptions);
}

bool read_wave_descriptions(const QString& path, WaveDescriptions& descriptions)
{
    const int error = read_wave_description_file(path, descriptions).error;
    // These errors concern the content, and the slots read before them are usable, so they count
    // as read. Others, such as file_not_found, give false.
    return error == file_error::none || error == file_error::input_past_end
        || error == file_error::type_mismatch || error == file_error::overflow;
}

QByteArray format_wave_descriptions(const WaveDescriptions& descriptions)
{
    PrintZoneWriter out;
    for (int n = 0; n < voice_count; ++n) {
        // value() gives an empty text past the end of a list, so a short list still produces
        // voice_count lines.
        out.text(stored_description(descriptions.correct.value(n)));
        out.zone_step();
        out.text(stored_description(descriptions.incorrect.value(n)));
        out.line_end();
    }
    return bytes_that_read_back(out.bytes());
}

int write_wave_description_file(const QString& path, const WaveDescriptions& descriptions)
{
    WaveDescriptions old;
    const int damage = read_wave_description_file(path, old).error;
    // A missing file or one that reads without error is simply replaced. With any other error the
    // old file must be kept first, and if that fails nothing is written.
    if (damage != file_error::none && damage != file_error::file_not_found) {
        const KeptFile kept = keep_damaged_file(path);
        if (kept.error != file_error::none)
            return kept.error;
    }
    return write_file_atomically(path, format_wave_descriptions(descriptions));
}

bool write_wave_descriptions(const QString& path, const WaveDescriptions& descriptions)
{
    return write_wave_description_file(path, descriptions) == file_error::none;
}

bool is_explicit_path(const QString& description)
{
    // Accepts a drive form such as C:\A.WAV, by the colon in second place, and a path from the
    // root such as /a.wav.
    return (description.size() >= 2 && description[1] == QLatin1Char(':'))
        || description.startsWith(QLatin1Char('/'));
}

QString user_voice_file(const QString& program_folder, bool correct_set, int slot,
                        const QString& description)
{
    if (is_explicit_path(description))
        return description;
    // Any other description, even an empty one, does not affect the path: slot 3 of the correct
    // set is KERECT3.WAV in the wave files folder.
    const QString stem = correct_set ? QStringLiteral("KERECT") : QStringLiteral("WRNG");
    return QDir(program_folder)
        .filePath(QStringLiteral("%1/%2%3.WAV")
                      .arg(QLatin1String(wave_files_folder_name), stem, QString::number(slot)));
}

} // namespace sq
