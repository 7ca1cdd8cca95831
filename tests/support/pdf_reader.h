#pragma once
// Reads printed PDF files back with poppler's pdftotext, for checks of real printouts.

#include <QList>
#include <QString>

namespace sq::test {

struct PdfWord {
    int page = 0; // from 0
    double x = 0; // left edge, points from the left of the page
    double y = 0; // top edge, points from the top of the page
    QString text;
};

// The text laid out as on the page (pdftotext -layout); pages are separated by form feeds.
// Empty when the file cannot be read.
QString pdf_layout_text(const QString& path);

// Every word with its place (pdftotext -bbox).
QList<PdfWord> pdf_words(const QString& path);

// Whether text holds the words of expected in this order, with any run of blanks between
// them: a PDF read back keeps the words of a line, not the exact number of blanks.
bool contains_words(const QString& text, const QString& expected);

// The first word with this text, or a word with an empty text.
PdfWord find_pdf_word(const QList<PdfWord>& words, const QString& text);

} // namespace sq::test
