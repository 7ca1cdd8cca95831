// The help window, the about box and the web page action.

#include "support/text_contrast.h"
#include "support/modal_answer.h"
#include "support/temp_program_folder.h"
#include "ui/help_about.h"
#include "ui/help_actions.h"
#include "ui/help_window.h"

#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSysInfo>
#include <QTextBrowser>
#include <QtTest>

using namespace sq;
using namespace sq::test;

namespace {

// Finds the help windows by scanning the program's top-level widgets. A closed window that is not
// yet deleted is left out, while a minimised one still counts, since Qt calls it visible; the test
// that minimises the window depends on that.
QList<HelpWindow*> open_help_windows()
{
    QList<HelpWindow*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<HelpWindow*>(widget); window && window->isVisible())
            windows.append(window);
    return windows;
}

// Closes the windows from a list made beforehand, so closing cannot disturb the loop. A deletion
// that closing has posted would wait for the event loop; sending the DeferredDelete events carries
// it out before the function returns.
void close_help_windows()
{
    for (HelpWindow* window : open_help_windows())
        window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Collects what the first capture group matched, so the pattern needs exactly that group around
// the wanted part; other groups have to be non-capturing, as in (?:id|name). Being a set, the
// result holds a repeated link once.
QSet<QString> matches(const QString& text, const QString& pattern)
{
    QSet<QString> found;
    auto it = QRegularExpression(pattern).globalMatch(text);
    while (it.hasNext())
        found.insert(it.next().captured(1));
    return found;
}

} // namespace

class TestHelpAbout : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { }
    void init() { ModalAnswer::reset_missed(); }
    void cleanup()
    {
        // Help windows are not modal and stay open after a test, so they go first; one left behind
        // would be counted by the next test.
        close_help_windows();
        QCOMPARE(ModalAnswer::missed(), 0);
        QCOMPARE(ModalAnswer::cancel_pending(), 0);
        QVERIFY(!QApplication::activeModalWidget());
        // The waiting pointer is taken back only when the event loop runs, so this check retries
        // for up to five seconds.
        QTRY_VERIFY_WITH_TIMEOUT(!QGuiApplication::overrideCursor(), 5000);
    }

    void contents_twice_is_one_window()
    {
        TempProgramFolder folder;
        folder.make_current();
        folder.copy_asset(QStringLiteral("skyqil.hlp"));
        show_help_contents(nullptr);
        QCOMPARE(open_help_windows().size(), 1);
        HelpWindow* first = open_help_windows().first();
        QCOMPARE(first->windowTitle(), QStringLiteral("Skyquill Help"));
        QVERIFY(first->browser()->toPlainText().contains(QStringLiteral("Password")));
        // The pointer is normal again as soon as the program is idle.
        QTRY_VERIFY_WITH_TIMEOUT(!QGuiApplication::overrideCursor(), 5000);

        // Asking for the contents again has to bring back the minimised window: the count stays at
        // one, the pointer is the same, and the window is restored.
        first->showMinimized();
        show_help_contents(nullptr);
        QCOMPARE(open_help_windows().size(), 1);
        QCOMPARE(open_help_windows().first(), first);
        QVERIFY(!first->isMinimized());
    }

    void contents_after_closing_opens_again()
    {
        TempProgramFolder folder;
        folder.make_current();
        folder.copy_asset(QStringLiteral("skyqil.hlp"));
        show_help_contents(nullptr);
        close_help_windows();
        QCOMPARE(open_help_windows().size(), 0);
        show_help_contents(nullptr);
        QCOMPARE(open_help_windows().size(), 1);
    }

    void missing_help_file_is_reported()
    {
        TempProgramFolder folder;
        folder.make_current();
        SeenMessage seen;
        // The folder is left without the help file. The answer is set up before the call, because
        // the message box would otherwise wait for a user.
        answer_message_box(seen);
        show_help_contents(nullptr);
        QCOMPARE(seen.count, 1);
        QCOMPARE(seen.title, QStringLiteral("Skyquill "));
        QCOMPARE(seen.icon, QMessageBox::Warning);
        QVERIFY(seen.text.contains(folder.file(QStringLiteral("skyqil.hlp"))));
        QCOMPARE(open_help_windows().size(), 0);
    }

    void help_links_lead_within_the_file()
    {
        const QString help = QString::fromUtf8(read_file(asset_path(QStringLiteral("skyqil.hlp"))));
        QVERIFY(help.contains(QStringLiteral("<html"), Qt::CaseInsensitive));
        // Both patterns leave the attribute and the # outside the group, so the two sets compare
        // directly: href="#password" and id="password" both give password.
        const QSet<QString> targets = matches(help, QStringLiteral("(?:id|name)=\"([^\"]+)\""));
        const QSet<QString> links = matches(help, QStringLiteral("href=\"#([^\"]+)\""));
        // Without a least number of links, a help file or pattern that gave none would pass the
        // loop below unchecked.
        QVERIFY(links.size() >= 10);
        for (const QString& link : links)
            QVERIFY2(targets.contains(link), qPrintable(link));
        // Everything the help shows is inside the file.
        QVERIFY(!help.contains(QStringLiteral("src=\"http"), Qt::CaseInsensitive));
        QVERIFY(!help.contains(QStringLiteral("<link"), Qt::CaseInsensitive));
        QVERIFY(!help.contains(QStringLiteral("@import"), Qt::CaseInsensitive));
    }

    void internal_link_moves_to_its_section()
    {
        TempProgramFolder folder;
        folder.make_current();
        folder.copy_asset(QStringLiteral("skyqil.hlp"));
        show_help_contents(nullptr);
        // On an empty list value(0) gives a null pointer, which the next check reports, where
        // first() would fail an assertion.
        HelpWindow* window = open_help_windows().value(0);
        QVERIFY(window);
        QTextBrowser* browser = window->browser();
        QCOMPARE(browser->verticalScrollBar()->value(), 0);
        // A source made of a fragment alone is resolved against the page already shown, so the
        // browser scrolls instead of loading. The view has to start at 0 for the movement to show,
        // and the backward step proves that the jump went into the history.
        browser->setSource(QUrl(QStringLiteral("#password")));
        QTRY_VERIFY_WITH_TIMEOUT(browser->verticalScrollBar()->value() > 0, 5000);
        QVERIFY(browser->isBackwardAvailable());
    }

    void about_box_texts_data()
    {
        QTest::addColumn<QString>("system");
        QTest::newRow("named system") << "Debian GNU/Linux 12 (bookworm)";
        QTest::newRow("version word") << "Windows XP";
        QTest::newRow("no version word") << "Windows ";
    }
    void about_box_texts()
    {
        QFETCH(QString, system);
        const AboutTexts about{QStringLiteral("Free for families, 2026 "),
                               QStringLiteral("Made by us"), system};
        QMap<QString, QString> texts;
        QString caption;
        // The list starts with an entry so that a handler that never ran fails the emptiness check
        // below; a real run replaces it with the texts found in the box.
        QStringList hard_to_read{QStringLiteral("not read")};
        bool closed_by_ok = false;
        ModalAnswer::next([&](QWidget* box) {
            caption = box->windowTitle();
            hard_to_read = test::hard_to_read_texts(box);
            for (const char* name : {"product_label", "title_label", "word_size_label", "Lbl_Info"})
                texts[QString::fromLatin1(name)] =
                    box->findChild<QLabel*>(QString::fromLatin1(name))->text();
            QTest::mouseClick(box->findChild<QPushButton*>(QStringLiteral("ok_button")),
                              Qt::LeftButton);
            // Visibility is read inside the handler, straight after the click, because the box
            // belongs to show_about_box and need not exist once that returns.
            closed_by_ok = !box->isVisible();
        });
        show_about_box(nullptr, about);
        QVERIFY(closed_by_ok);
        QVERIFY2(hard_to_read.isEmpty(), qPrintable(hard_to_read.join(QStringLiteral("; "))));
        QCOMPARE(caption, QStringLiteral("About Skyquill "));
        QCOMPARE(texts[QStringLiteral("title_label")], QStringLiteral("Skyquill "));
        // The two texts are joined without a separator: the blank between "2026" and "Made" is the
        // one that ends the first text.
        QCOMPARE(texts[QStringLiteral("product_label")],
                 QStringLiteral("Skyquill 1.4 \nFree for families, 2026 Made by us"));
        // WordSize is the pointer size the test itself was built with, 32 or 64, so the expected
        // text follows the build and not the system's name.
        QCOMPARE(texts[QStringLiteral("word_size_label")],
                 QStringLiteral("%1 Bit").arg(QSysInfo::WordSize));
        // The system's name is shown unchanged, including the closing blank of the "Windows " row.
        QCOMPARE(texts[QStringLiteral("Lbl_Info")], system);
    }

    void about_box_size_and_icons()
    {
        HelpAbout box(about_texts(QDate::currentDate()));
        QCOMPARE(box.size(), QSize(360, 294));
        for (int i = 0; i < 4; ++i)
            QVERIFY(box.findChild<QLabel*>(QStringLiteral("note_icon_%1").arg(i)));
    }

    void web_page_data()
    {
        QTest::addColumn<bool>("file_present");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<bool>("asked_desktop");
        QTest::addColumn<bool>("reported");
        QTest::newRow("opened") << true << true << true << false;
        QTest::newRow("no program for it") << true << false << true << true;
        // Here opens is true on purpose: the report can then come only from the missing file, and
        // the desktop must not be asked at all.
        QTest::newRow("missing file") << false << true << false << true;
    }
    void web_page()
    {
        QFETCH(bool, file_present);
        QFETCH(bool, opens);
        QFETCH(bool, asked_desktop);
        QFETCH(bool, reported);
        TempProgramFolder folder;
        folder.make_current();
        if (file_present)
            folder.copy_asset(QStringLiteral("skyqil.htm"));
        QList<QUrl> asked;
        SeenMessage seen;
        // When the page opens, no message box comes and the answer stays pending; it has to be
        // cancelled below or cleanup would count it. The QPointer turns null if the answer has
        // already been used and deleted.
        QPointer<ModalAnswer> answer = answer_message_box(seen);
        // The callable takes the desktop's place: it notes the address and returns the row's
        // result, so no browser starts during the test.
        open_web_page(nullptr, [&](const QUrl& url) {
            asked.append(url);
            return opens;
        });
        if (answer)
            answer->cancel();
        QCOMPARE(asked.isEmpty(), !asked_desktop);
        // first() needs a non-empty list, which the comparison above has just established for
        // these rows.
        if (asked_desktop)
            QCOMPARE(asked.first(), QUrl::fromLocalFile(folder.file(QStringLiteral("skyqil.htm"))));
        QCOMPARE(seen.count, reported ? 1 : 0);
        if (reported) {
            QCOMPARE(seen.title, QStringLiteral("Skyquill "));
            QVERIFY(seen.text.contains(folder.file(QStringLiteral("skyqil.htm"))));
        }
    }

    void web_page_is_a_page_of_its_own()
    {
        // The page is read as text from the assets and is not opened. It has to carry a title and
        // must not load pictures or style sheets from elsewhere.
        const QString page = QString::fromUtf8(read_file(asset_path(QStringLiteral("skyqil.htm"))));
        QVERIFY(page.contains(QStringLiteral("<title>"), Qt::CaseInsensitive));
        QVERIFY(!page.contains(QStringLiteral("src=\"http"), Qt::CaseInsensitive));
        QVERIFY(!page.contains(QStringLiteral("<link"), Qt::CaseInsensitive));
    }
};

QTEST_MAIN(TestHelpAbout)
#include "test_help_about.moc"
