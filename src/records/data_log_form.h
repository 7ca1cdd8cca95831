#pragma once
// The Data Log window: logging on or off, how the log is viewed (the desktop's text editor or
// a command line of the user's), viewing it, and starting it afresh with a header.

#include "core/day_clock.h"
#include "records/log_viewer.h"
#include "records/record_message.h"
#include "widgets/yes_no_question.h"

#include <QDialog>

#include <array>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace sq {

inline constexpr char refresh_first_question_text[] = QT_TRANSLATE_NOOP(
    "sq::DataLogForm",
    "Refreshing the data log will remove all previous log entries. Do you want to continue?");
inline constexpr char refresh_second_question_text[] = QT_TRANSLATE_NOOP(
    "sq::DataLogForm", "Do you really want to refresh the data log by removing all entries?");
//: %1 is a blank line, %2 the command and %3 the data log file
inline constexpr char viewer_failure_text[] =
    QT_TRANSLATE_NOOP("sq::DataLogForm", "Unable to execute command line.%1%2 %3");

class DataLogForm final : public QDialog {
    Q_OBJECT
public:
    explicit DataLogForm(QWidget* parent = nullptr, DayClock& day_clock = program_clock());

    // Tests answer the questions, see the messages, and start programs and look for the
    // text editor in a desktop of their own.
    void set_question(YesNoQuestion question) { question_ = std::move(question); }
    void set_message(RecordMessage message) { message_ = std::move(message); }
    void set_program_starter(ProgramStarter starter) { start_program_ = std::move(starter); }
    void set_desktop(DesktopLookup desktop) { desktop_ = std::move(desktop); }

    // "&Refresh Log", "&View Log".
    void refresh_clicked();
    void view_clicked();

    QRadioButton* viewer_option(int i) const { return ssoption1_.at(i); }
    QRadioButton* logging_option(int i) const { return ssoption2_.at(i); }
    QLineEdit* command_box() const { return command_box_; }
    QPushButton* refresh_button() const { return refresh_button_; }
    QPushButton* view_button() const { return view_button_; }
    QPushButton* ok_button() const { return ok_button_; }

protected:
    bool event(QEvent* event) override;

private:
    QGroupBox* build_viewer_frame();
    QGroupBox* build_logging_frame();
    void view_with(const std::optional<ViewerCommand>& command, const QString& shown_command,
                   const QString& reason);

    DayClock& day_clock_;
    YesNoQuestion question_;
    RecordMessage message_;
    ProgramStarter start_program_;
    DesktopLookup desktop_;

    std::array<QRadioButton*, 2> ssoption1_{};
    std::array<QRadioButton*, 2> ssoption2_{};
    QButtonGroup* viewer_group_ = nullptr;
    QButtonGroup* logging_group_ = nullptr;
    QLineEdit* command_box_ = nullptr;
    QLabel* save_as_text_label_ = nullptr;
    QPushButton* refresh_button_ = nullptr;
    QPushButton* ok_button_ = nullptr;
    QPushButton* view_button_ = nullptr;
};

// Options, "&Data Log": the busy pointer, then the window, modally. The caller asks for the
// password first where the option is protected.
void open_data_log_form(QWidget* parent);

} // namespace sq
