// The one rule for texts in the data files: what a typed or read text becomes, how a file's
// encoding is told, and that what is written reads back as the same letters.

#include "core/stored_text.h"

#include <QtTest>

using namespace sq;

// Each pair of slots runs one rule over a table: storable_text on texts, is_utf8_text with
// decoded_file_text on bytes, and bytes_that_read_back on the way out and in again.
class TestStoredText : public QObject {
    Q_OBJECT
private slots:
    void texts_as_the_files_hold_them_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("stored");
        QTest::newRow("plain") << "Ann B"
                               << "Ann B";
        QTest::newRow("Latin-1 letters stay") << "J\u00DCRGEN \u00C9MILE wei\u00DF"
                                              << "J\u00DCRGEN \u00C9MILE wei\u00DF";
        // Quotes and control characters vanish without a blank in their place, and so do the
        // Unicode line and paragraph separators.
        QTest::newRow("double quotes, line breaks, tabs, controls")
            << "a\"b\r\nc\td\u0001e\u007Ff\u0085g\u2028h\u2029i"
            << "abcdefghi";
        QTest::newRow("Hungarian double acute") << "\u0150RS \u0151r \u0170 \u0171"
                                                << "ORS or U u";
        QTest::newRow("Polish stroke") << "\u0141UK \u0142uk"
                                       << "LUK luk";
        QTest::newRow("caron, ogonek, cedilla, breve")
            << "\u0160\u0161\u017D\u017E\u010C\u0105\u0119\u015F\u011F\u0103"
            << "SsZzCaesga";
        // Unicode gives these no base letter, so they need replacements of their own. One letter
        // may become two, so a stored text can be longer than the typed one: here 9 letters become
        // 12.
        QTest::newRow("letters without a decomposition")
            << "\u0110\u0111\u0126\u0127\u0131\u0152\u0153\u1E9E\u0192"
            << "DdHhiOEoeSSf";
        // Unicode breaks this letter into ê and a tilde. Latin-1 has ê, but a plain e is expected,
        // so both marks go.
        QTest::newRow("Vietnamese, two marks on a letter") << "Nguy\u1EC5n"
                                                           << "Nguyen";
        QTest::newRow("ligature and full-width letter") << "\uFB01n \uFF21"
                                                        << "fin A";
        // Letter and mark are two characters here and have to be joined before they are matched
        // with Latin-1, or the accent would be lost.
        QTest::newRow("a letter and a combining mark make a Latin-1 letter") << "Zoe\u0301 A\u0308"
                                                                             << "Zo\u00E9 \u00C4";
        QTest::newRow("a letter and a mark Latin-1 has no letter for") << "q\u0303x"
                                                                       << "qx";
        QTest::newRow("a mark before any letter") << "\u0301ab"
                                                  << "ab";
        QTest::newRow("Greek, Cyrillic, Chinese") << "\u03A9 \u0416 \u738B"
                                                  << "? ? ?";
        // The emoji takes two QChar units, so replacing unit by unit would give two question
        // marks.
        QTest::newRow("an emoji is one character") << "Ann\U0001F600"
                                                   << "Ann?";
        QTest::newRow("an emoji with a skin tone") << "\U0001F44D\U0001F3FD!"
                                                   << "?!";
        // Three emoji and two joiners count as one visible character and give a single question
        // mark.
        QTest::newRow("a family of joined emoji") << "\U0001F468\u200D\U0001F469\u200D\U0001F467"
                                                  << "?";
        QTest::newRow("a flag of two letters") << "\U0001F1ED\U0001F1FA"
                                               << "?";
        QTest::newRow("an invisible joiner and a byte order mark") << "a\u200Db\uFEFFc"
                                                                   << "abc";
        QTest::newRow("a lone half of an emoji")
            << QString(QChar(0xD83D)) + QStringLiteral("x") << "?x";
    }
    void texts_as_the_files_hold_them()
    {
        QFETCH(QString, text);
        QFETCH(QString, stored);
        QCOMPARE(storable_text(text), stored);
        // Kept once, a text stays as it is.
        QCOMPARE(storable_text(stored), stored);
        for (const QChar c : stored)
            QVERIFY(is_storable_character(c));
    }

    void the_encoding_of_a_file_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("utf8");
        QTest::addColumn<QString>("text");
        // Pure ASCII reads the same both ways, and is_utf8_text answers false for it.
        QTest::newRow("ASCII only: either, read as Latin-1")
            << QByteArray("\"ANN\"") << false << "\"ANN\"";
        QTest::newRow("UTF-8 from an editor")
            << QByteArray("J\xC3\x9CRGEN \xC3\x89MILE") << true << "J\u00DCRGEN \u00C9MILE";
        QTest::newRow("UTF-8 beyond Latin-1")
            << QByteArray("\xC5\x90RS \xC5\x81UK") << true << "\u0150RS \u0141UK";
        QTest::newRow("UTF-8 emoji") << QByteArray("A\xF0\x9F\x98\x80") << true << "A\U0001F600";
        // The mark stays in the decoded text as U+FEFF; storable_text is what drops it.
        QTest::newRow("UTF-8 with a byte order mark")
            << QByteArray("\xEF\xBB\xBF\"A\"") << true << "\uFEFF\"A\"";
        QTest::newRow("Latin-1") << QByteArray("J\xDCRGEN \xC9MILE") << false
                                 << "J\u00DCRGEN \u00C9MILE";
        // C9 opens a two-byte sequence and needs a byte from 80 to BF next, which the second C9 is
        // not.
        QTest::newRow("Latin-1 capitals in a row")
            << QByteArray("\xC9\xC9") << false << "\u00C9\u00C9";
        // One misfit decides for the whole file: C3 A9 would pass as UTF-8, but DC followed by R
        // does not.
        QTest::newRow("Latin-1 that looks like UTF-8 and a Latin-1 letter elsewhere")
            << QByteArray("\xC3\xA9 J\xDCRGEN") << false << "\u00C3\u00A9 J\u00DCRGEN";
        // Alone, "Ã©" in Latin-1 is the same bytes as "é" in UTF-8, and is taken for UTF-8.
        QTest::newRow("Latin-1 that looks like UTF-8 alone")
            << QByteArray("\xC3\xA9") << true << "\u00E9";
        QTest::newRow("a sequence cut short") << QByteArray("A\xC3") << false << "A\u00C3";
        // C0 80 would be a two-byte spelling of character 0, which UTF-8 forbids.
        QTest::newRow("an overlong form") << QByteArray("\xC0\x80") << false << "\u00C0\u0080";
        // The bits work out to U+D800, half of a surrogate pair and not a character.
        QTest::newRow("a surrogate in UTF-8")
            << QByteArray("\xED\xA0\x80") << false << "\u00ED\u00A0\u0080";
        // The bits work out to U+110000, one past the last code point, U+10FFFF.
        QTest::newRow("past Unicode")
            << QByteArray("\xF4\x90\x80\x80") << false << "\u00F4\u0090\u0080\u0080";
    }
    void the_encoding_of_a_file()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, utf8);
        QFETCH(QString, text);
        QCOMPARE(is_utf8_text(bytes), utf8);
        QCOMPARE(decoded_file_text(bytes, is_utf8_text(bytes)), text);
    }

    // What is written is Latin-1 and reads back as the same letters; only bytes that would be
    // taken for UTF-8 are written in UTF-8.
    void written_bytes_read_back_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("ASCII") << "ANN" << QByteArray("ANN");
        QTest::newRow("Latin-1 letters")
            << "J\u00DCRGEN \u00C9MILE" << QByteArray("J\xDCRGEN \xC9MILE");
        // In Latin-1 these would be the bytes C3 A9 and read back as é, so each letter is written
        // in UTF-8 instead: C3 83 and C2 A9.
        QTest::newRow("a name that looks like UTF-8 in Latin-1")
            << "\u00C3\u00A9" << QByteArray("\xC3\x83\xC2\xA9");
        // The DC with nothing after it makes the bytes invalid as UTF-8, so they read back as
        // Latin-1 and can stay that way.
        QTest::newRow("that name beside another Latin-1 letter")
            << "\u00C3\u00A9 \u00DC" << QByteArray("\xC3\xA9 \xDC");
    }
    void written_bytes_read_back()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        // toLatin1 loses letters outside Latin-1, so the table may hold only texts that fit it.
        const QByteArray written = bytes_that_read_back(text.toLatin1());
        QCOMPARE(written, bytes);
        QCOMPARE(decoded_file_text(written, is_utf8_text(written)), text);
    }
};

QTEST_GUILESS_MAIN(TestStoredText)
#include "test_stored_text.moc"
