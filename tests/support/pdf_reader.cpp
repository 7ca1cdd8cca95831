/*
 * Runs pdftotext as a child process and turns its output into plain text or a list of placed words
 * for tests to search. Both readers share one runner, which gives an empty string when the tool
 * overruns 30 seconds, crashes or exits with an error; the word list is then empty too.
 */
#include "support/pdf_reader.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTextDocumentFragment>

namespace sq::test {

namespace {

// Runs pdftotext with the arguments and the file, writing to standard output.
QString run_pdftotext(const QStringList& arguments, const QString& path)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"),
                  QStringList(arguments) << path << QStringLiteral("-"));
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished(1000);
        return {};
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

bool contains_words(const QString& text, const QString& expected)
{
    // Each word is escaped so that signs such as "." or "(" match themselves; the blanks between
    // words become " +", so "Total 5" also finds the two with several blanks between them.
    QStringList parts;
    for (const QString& word : expected.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        parts << QRegularExpression::escape(word);
    return QRegularExpression(parts.join(QStringLiteral(" +"))).match(text).hasMatch();
}

QString pdf_layout_text(const QString& path)
{
    return run_pdftotext({QStringLiteral("-layout")}, path);
}

QList<PdfWord> pdf_words(const QString& path)
{
    const QString html = run_pdftotext({QStringLiteral("-bbox")}, path);
    static const QRegularExpression tag(
        QStringLiteral("<page\\b|<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>([^<]*)</word>"));
    QList<PdfWord> words;
    // Page tags and words are matched in document order, so the first page tag moves this to 0
    // before its words are read.
    int page = -1;
    for (auto it = tag.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        if (match.captured(0).startsWith(QStringLiteral("<page"))) {
            ++page;
            continue;
        }
        // Reading the word as HTML decodes its entities, so that an escaped ampersand is a plain
        // one again.
        words.append({page, match.captured(1).toDouble(), match.captured(2).toDouble(),
                      QTextDocumentFragment::fromHtml(match.captured(3)).toPlainText()});
    }
    return words;
}

PdfWord find_pdf_word(const QList<PdfWord>& words, const QString& text)
{
    for (const PdfWord& word : words)
        if (word.text == text)
            return word;
    return {};
}

} // namespace sq::test
