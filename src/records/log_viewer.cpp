/*
 * Turns a log's path into a program with an argument list and starts it detached.
 * text_editor_viewer first tries the desktop's default: it gets the entry file, reads it, turns
 * its Exec line into words and resolves the program. An empty result at one of these steps falls
 * back to the list of known editors. specified_viewer takes a user's command line instead and
 * shares split_command_words with the Exec path. Lookups go through the functions in
 * DesktopLookup, either of which may be unset, and no state is kept between calls.
 */
#include "records/log_viewer.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTextStream>

namespace sq {

namespace {

// Applies to each wait on its own: a query that hangs can block the caller for about 6000 ms, once
// for the answer and once more after the kill.
constexpr int query_timeout_ms = 3000;

// The value escapes of a desktop entry (\s, \n, \t, \r, \\) come before its quoting.
QString unescape_desktop_value(const QString& value)
{
    QString out;
    for (int i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        // A backslash at the very end has nothing to escape and is copied as it is.
        if (c != QLatin1Char('\\') || i + 1 >= value.size()) {
            out += c;
            continue;
        }
        const QChar next = value.at(++i);
        switch (next.unicode()) {
        case 's':
            out += QLatin1Char(' ');
            break;
        case 'n':
            out += QLatin1Char('\n');
            break;
        case 't':
            out += QLatin1Char('\t');
            break;
        case 'r':
            out += QLatin1Char('\r');
            break;
        case '\\':
            out += QStringLiteral("\\\\");
            break; // still an escape for the quoting
        default:
            // An unknown pair stays whole, so that a quoting escape such as \" still reaches
            // split_command_words with its backslash.
            out += QLatin1Char('\\') + next;
            break;
        }
    }
    return out;
}

struct DesktopEntry {
    // The raw value with its escapes in place; desktop_exec_command decodes them.
    QString exec;
    QString try_exec;
    bool terminal = false;
    bool hidden = false;
};

std::optional<DesktopEntry> read_desktop_entry(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;
    QTextStream in(&file);
    DesktopEntry entry;
    bool in_entry_group = false;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            // Other groups, such as those for extra actions, can have an Exec of their own, which
            // must not replace the main one.
            in_entry_group = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        if (!in_entry_group)
            continue;
        // Only the first "=" parts key from value: "Exec=env A=1 kate" gives the value "env A=1
        // kate". A line without "=" or with nothing before it is skipped.
        const int equals = line.indexOf(QLatin1Char('='));
        if (equals <= 0)
            continue;
        const QString key = line.left(equals).trimmed();
        const QString value = line.mid(equals + 1).trimmed();
        if (key == QLatin1String("Exec"))
            entry.exec = value;
        else if (key == QLatin1String("TryExec"))
            entry.try_exec = value;
        else if (key == QLatin1String("Terminal"))
            entry.terminal = value.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
        else if (key == QLatin1String("Hidden"))
            entry.hidden = value.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
    }
    if (entry.exec.isEmpty())
        return std::nullopt;
    return entry;
}

// A program named in a command: a path as it is, a bare name looked up on the search path.
QString resolved_program(const QString& program, const DesktopLookup& desktop)
{
    if (program.contains(QLatin1Char('/')))
        return program;
    // An empty result means not found, also when no lookup function is set.
    return desktop.find_program ? desktop.find_program(program) : QString();
}

std::optional<ViewerCommand> desktop_default_editor(const DesktopLookup& desktop,
                                                    const QString& log_path)
{
    // Calling an unset std::function throws, so an unset one counts as having no default.
    if (!desktop.default_text_entry)
        return std::nullopt;
    const QString entry_path = desktop.default_text_entry();
    if (entry_path.isEmpty())
        return std::nullopt;
    const std::optional<DesktopEntry> entry = read_desktop_entry(entry_path);
    // A program that needs a terminal would open the log where no child could find it.
    if (!entry || entry->terminal || entry->hidden)
        return std::nullopt;
    // TryExec is only tested, never run: when its bare name is not found, the entry is passed over
    // and the known editors get their turn.
    if (!entry->try_exec.isEmpty() && resolved_program(entry->try_exec, desktop).isEmpty())
        return std::nullopt;
    const std::optional<QStringList> words = desktop_exec_command(entry->exec, log_path);
    if (!words || words->isEmpty())
        return std::nullopt;
    const QString program = resolved_program(words->first(), desktop);
    if (program.isEmpty())
        return std::nullopt;
    return ViewerCommand{program, words->mid(1)};
}

QString desktop_entry_file(const QString& desktop_id)
{
    QString found = QStandardPaths::locate(QStandardPaths::ApplicationsLocation, desktop_id);
    // An id such as "kde-kate.desktop" may stand for the file "kde/kate.desktop".
    QString id = desktop_id;
    // Replaces the leftmost dash on each round: "a-b-c.desktop", then "a/b-c.desktop", then
    // "a/b/c.desktop". It ends at the first file found or when no dash is left.
    while (found.isEmpty() && id.contains(QLatin1Char('-'))) {
        id.replace(id.indexOf(QLatin1Char('-')), 1, QLatin1Char('/'));
        found = QStandardPaths::locate(QStandardPaths::ApplicationsLocation, id);
    }
    return found;
}

QString query_default_text_entry()
{
    const QString xdg_mime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (xdg_mime.isEmpty())
        return {};
    QProcess query;
    query.start(xdg_mime,
                {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("text/plain")});
    // This is also false when the process could not be started. After the kill, the second wait
    // lets the process end before query is destroyed, since QProcess warns when it is destroyed
    // while still running.
    if (!query.waitForFinished(query_timeout_ms)) {
        query.kill();
        query.waitForFinished(query_timeout_ms);
        return {};
    }
    const QString id = QString::fromLocal8Bit(query.readAllStandardOutput()).trimmed();
    // The answer must be a bare file name: with "/" refused here, the only slashes in the
    // looked-up name are those desktop_entry_file puts in for dashes.
    if (id.isEmpty() || id.contains(QLatin1Char('/')) || !id.endsWith(QLatin1String(".desktop")))
        return {};
    return desktop_entry_file(id);
}

} // namespace

// Walks the line once; a null quote means outside quotes. Quoted and bare pieces that touch form
// one word: a "b c"d '' gives "a", "b cd" and an empty word.
std::optional<QStringList> split_command_words(const QString& command_line)
{
    QStringList words;
    QString word;
    bool in_word = false;
    QChar quote;
    for (int i = 0; i < command_line.size(); ++i) {
        const QChar c = command_line.at(i);
        // Within single quotes a backslash is an ordinary character; only the closing quote ends
        // the run.
        if (quote == QLatin1Char('\'')) {
            if (c == quote)
                quote = QChar();
            else
                word += c;
            continue;
        }
        if (quote == QLatin1Char('"')) {
            if (c == quote) {
                // Within double quotes a backslash escapes only a double quote, a backslash, "$"
                // or a backtick; before other characters it is kept, so "a\b" stays a\b.
                quote = QChar();
            } else if (c == QLatin1Char('\\') && i + 1 < command_line.size()
                       && QStringLiteral("\"\\$`").contains(command_line.at(i + 1))) {
                word += command_line.at(++i);
            } else {
                word += c;
            }
            continue;
        }
        if (c == QLatin1Char(' ') || c == QLatin1Char('\t')) {
            if (in_word)
                words << word;
            word.clear();
            in_word = false;
            continue;
        }
        // Set apart from word's content, so that a pair of quotes with nothing between them still
        // counts as an empty word.
        in_word = true;
        if (c == QLatin1Char('\'') || c == QLatin1Char('"'))
            quote = c;
        else if (c == QLatin1Char('\\') && i + 1 < command_line.size())
            word += command_line.at(++i);
        else
            word += c;
    }
    // An open quote gives no value, while a blank line gives an empty list; callers have to check
    // for both.
    if (!quote.isNull())
        return std::nullopt;
    if (in_word)
        words << word;
    return words;
}

std::optional<ViewerCommand> specified_viewer(const QString& command_line, const QString& log_path)
{
    const std::optional<QStringList> words = split_command_words(command_line);
    // The first word can be empty although the list is not, as with a line that starts with "" and
    // a blank.
    if (!words || words->isEmpty() || words->first().isEmpty())
        return std::nullopt;
    // The program is not looked up here. "gedit --wait" becomes the program "gedit" with the
    // arguments "--wait" and the path.
    return ViewerCommand{words->first(), words->mid(1) << log_path};
}

std::optional<QStringList> desktop_exec_command(const QString& exec_line, const QString& file)
{
    // The order matters: escapes, then words, then field codes. As the file goes in after the
    // splitting, blanks or quotes in its path cannot break it up: "kate -b %U" with "/tmp/a b.txt"
    // gives "kate", "-b", "/tmp/a b.txt".
    const std::optional<QStringList> words = split_command_words(unescape_desktop_value(exec_line));
    if (!words)
        return std::nullopt;
    const QString file_codes = QStringLiteral("fFuU");
    QStringList command;
    // The file is put in once; further file codes are dropped.
    bool file_placed = false;
    for (const QString& word : *words) {
        // A field code standing alone is an argument of its own, or none.
        if (word.size() == 2 && word.at(0) == QLatin1Char('%') && word.at(1) != QLatin1Char('%')) {
            if (file_codes.contains(word.at(1)) && !file_placed) {
                command << file;
                file_placed = true;
            }
            continue;
        }
        QString out;
        // Codes inside a longer word: "--file=%f" becomes "--file=/tmp/a.log", "100%%" becomes
        // "100%", other codes vanish, and a "%" at the very end is kept.
        for (int i = 0; i < word.size(); ++i) {
            if (word.at(i) != QLatin1Char('%') || i + 1 >= word.size()) {
                out += word.at(i);
                continue;
            }
            const QChar code = word.at(++i);
            if (code == QLatin1Char('%')) {
                out += code;
            } else if (file_codes.contains(code) && !file_placed) {
                out += file;
                file_placed = true;
            }
        }
        command << out;
    }
    if (!file_placed)
        command << file;
    return command;
}

DesktopLookup system_desktop()
{
    // The lambda is needed because findExecutable has a second, defaulted parameter, so its
    // address does not fit find_program's type.
    return DesktopLookup{query_default_text_entry,
                         [](const QString& name) { return QStandardPaths::findExecutable(name); }};
}

// The order is the preference, as text_editor_viewer takes the first one found.
// text_editor_search_text lists the same names, so a change here also changes that message.
QStringList known_text_editors()
{
    return {
        QStringLiteral("mousepad"), QStringLiteral("gedit"),   QStringLiteral("gnome-text-editor"),
        QStringLiteral("kate"),     QStringLiteral("kwrite"),  QStringLiteral("xed"),
        QStringLiteral("pluma"),    QStringLiteral("leafpad"), QStringLiteral("featherpad"),
        QStringLiteral("geany"),    QStringLiteral("xedit")};
}

std::optional<ViewerCommand> text_editor_viewer(const DesktopLookup& desktop,
                                                const QString& log_path)
{
    if (std::optional<ViewerCommand> command = desktop_default_editor(desktop, log_path))
        return command;
    // Without a lookup the known editors cannot be found, though a default entry that names its
    // program by path may already have been used above.
    if (!desktop.find_program)
        return std::nullopt;
    for (const QString& editor : known_text_editors()) {
        const QString program = desktop.find_program(editor);
        if (!program.isEmpty())
            return ViewerCommand{program, {log_path}};
    }
    return std::nullopt;
}

QString text_editor_search_text()
{
    //: %1 lists the text editors looked for
    return QCoreApplication::translate("LogViewer",
                                       "No text editor was found: neither the desktop's "
                                       "program for text files nor %1.")
        .arg(known_text_editors().join(QStringLiteral(", ")));
}

bool start_detached_program(const QString& program, const QStringList& arguments)
{
    // The program outlives this one; the result tells only whether it started, not how it ended.
    return QProcess::startDetached(program, arguments);
}

} // namespace sq
