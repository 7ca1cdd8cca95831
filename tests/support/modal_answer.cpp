/*
 * Answers modal windows, which block the test code that opens them, from a timer that runs inside
 * their event loop. An answer is set up before the window opens, polls for a fitting one, runs its
 * action once and deletes itself. If none comes in time it adds to a shared count of misses and
 * closes the modal window in the way, so that the test can go on. The message box helpers build on
 * this and note what the box showed.
 */
#include "support/modal_answer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QtTest>

namespace sq::test {

namespace {

constexpr int poll_interval_ms = 10;
// Shared by all answers in the process, so it carries over from test to test until reset_missed()
// is called.
int missed_count = 0;

} // namespace

QPointer<ModalAnswer> ModalAnswer::next(Action action, QWidget* other_than, int limit_ms)
{
    // The application is the parent and the object removes itself when done, so callers must not
    // delete it. Their QPointer turns null by itself.
    return new ModalAnswer(std::move(action), other_than, limit_ms);
}

QPointer<ModalAnswer> ModalAnswer::next_wanted(std::function<bool(QWidget*)> wanted, Action action,
                                               int limit_ms)
{
    auto* answer = new ModalAnswer(std::move(action), nullptr, limit_ms);
    // Setting this after construction is in time, because the timer fires only once the event loop
    // runs again.
    answer->wanted_ = std::move(wanted);
    return answer;
}

// A limit of 2000 ms gives 200 polls; one below 10 ms still gives a single poll.
ModalAnswer::ModalAnswer(Action action, QWidget* other_than, int limit_ms)
    : QObject(qApp)
    , action_(std::move(action))
    , other_than_(other_than)
    , polls_left_(qMax(1, limit_ms / poll_interval_ms))
{
    timer_.setInterval(poll_interval_ms);
    connect(&timer_, &QTimer::timeout, this, &ModalAnswer::poll);
    timer_.start();
}

void ModalAnswer::cancel()
{
    timer_.stop();
    deleteLater();
}

int ModalAnswer::cancel_pending()
{
    int pending = 0;
    for (ModalAnswer* answer : qApp->findChildren<ModalAnswer*>(Qt::FindDirectChildrenOnly)) {
        // A stopped timer marks an answer that has done its work and only awaits deletion, so it
        // is not counted as pending.
        if (answer->timer_.isActive()) {
            ++pending;
            answer->cancel();
        }
    }
    return pending;
}

int ModalAnswer::missed()
{
    return missed_count;
}

void ModalAnswer::reset_missed()
{
    missed_count = 0;
}

void ModalAnswer::poll()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal != other_than_ && modal->isVisible() && (!wanted_ || wanted_(modal))) {
        // The timer stops before the action, which may run an event loop of its own and would
        // otherwise be called again from there.
        timer_.stop();
        // The copy stays valid even if this object is deleted while the action runs.
        const Action action = action_;
        deleteLater();
        action(modal);
        return;
    }
    // Polls that see an unwanted window use up the limit just as those that see none.
    if (--polls_left_ > 0)
        return;
    timer_.stop();
    deleteLater();
    ++missed_count;
    // This closes any active modal window, even an excluded or unwanted one, since it would keep
    // the test blocked.
    if (modal) {
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
    }
}

namespace {

// Notes what a message box shows and clicks its OK.
void note_and_confirm(SeenMessage& seen, QMessageBox* box)
{
    ++seen.count;
    // Everything is read before the click, after which the box may be gone.
    seen.title = box->windowTitle();
    seen.text = box->text();
    seen.icon = box->icon();
    QAbstractButton* ok = box->button(QMessageBox::Ok);
    if (ok)
        QTest::mouseClick(ok, Qt::LeftButton);
    else
        box->close();
}

} // namespace

QPointer<ModalAnswer> answer_next_message_box(SeenMessage& seen, int limit_ms)
{
    // Other modal windows are left open and waited past until the limit. The caller's seen must
    // live as long as the answer is pending.
    return ModalAnswer::next_wanted(
        [](QWidget* modal) { return qobject_cast<QMessageBox*>(modal) != nullptr; },
        [&seen](QWidget* modal) { note_and_confirm(seen, qobject_cast<QMessageBox*>(modal)); },
        limit_ms);
}

QPointer<ModalAnswer> answer_message_box(SeenMessage& seen, QWidget* other_than)
{
    // Takes the first modal window of any kind except other_than, unlike
    // answer_next_message_box().
    return ModalAnswer::next(
        [&seen](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (!box) {
                // Not a message box: close it so the test goes on and fails on its checks.
                modal->close();
                return;
            }
            note_and_confirm(seen, box);
        },
        other_than);
}

} // namespace sq::test
