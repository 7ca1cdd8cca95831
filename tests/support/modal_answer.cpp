#include "support/modal_answer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QtTest>

namespace sq::test {

namespace {

constexpr int poll_interval_ms = 10;
int missed_count = 0;

} // namespace

QPointer<ModalAnswer> ModalAnswer::next(Action action, QWidget* other_than, int limit_ms)
{
    return new ModalAnswer(std::move(action), other_than, limit_ms);
}

ModalAnswer::ModalAnswer(Action action, QWidget* other_than, int limit_ms)
    : QObject(qApp), action_(std::move(action)), other_than_(other_than),
      polls_left_(qMax(1, limit_ms / poll_interval_ms))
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
    if (modal && modal != other_than_ && modal->isVisible()) {
        timer_.stop();
        const Action action = action_;
        deleteLater();
        action(modal);
        return;
    }
    if (--polls_left_ > 0)
        return;
    timer_.stop();
    deleteLater();
    ++missed_count;
    if (modal) {
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
    }
}

QPointer<ModalAnswer> answer_message_box(SeenMessage& seen, QWidget* other_than)
{
    return ModalAnswer::next(
        [&seen](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (!box) {
                // Not a message box: close it so the test goes on and fails on its checks.
                modal->close();
                return;
            }
            ++seen.count;
            seen.title = box->windowTitle();
            seen.text = box->text();
            seen.icon = box->icon();
            QAbstractButton* ok = box->button(QMessageBox::Ok);
            if (ok)
                QTest::mouseClick(ok, Qt::LeftButton);
            else
                box->close();
        },
        other_than);
}

} // namespace sq::test
