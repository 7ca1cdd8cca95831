/*
 * Lets the user describe the voices of the correct and the incorrect set, play or delete their
 * files and open the recorder. The constructor builds the controls hidden; the first activation or
 * show queues one setup, which lays them out, shows them and fills the boxes from a description
 * file. From then on the boxes hold the working text, which playback and deletion read and OK
 * writes to the user's file. A timer plays one set slot by slot, sharing play_all_index_ and the
 * played-out flag between its steps. Playback stops before a recorder opens, files are deleted or
 * the form closes.
 */
#include "sound/wave_list_form.h"

#include "core/font_map.h"
#include "core/line_breaks.h"
#include "core/program_folder.h"
#include "core/value_types.h"
#include "core/voice_count.h"
#include "core/settings_store.h"
#include "core/twips.h"
#include "audio/main_players.h"
#include "widgets/text_fitting.h"
#include "widgets/window_procedures.h"
#include "sound/long_message.h"
#include "audio/playback.h"
#include "sound/record_wave_form.h"
#include "audio/voice_lists.h"
#include "audio/wave_set_files.h"
#include "audio/wave_settings_file.h"
#include "widgets/control_names.h"
#include "widgets/owner_window_icon.h"
#include "widgets/program_accessibility.h"
#include "widgets/program_message_box.h"
#include "widgets/growing_line_edit.h"
#include "widgets/widget_style.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QTimer>

namespace sq {

namespace {

const QColor heading_yellow(0xFF, 0xFF, 0x00);
// Yellow letters need a dark ground to be read on the grey window.
const QColor heading_ground(0x00, 0x00, 0x00);
const QColor heading_red(0xFF, 0x00, 0x00);
const QColor mark_blue(0x00, 0x00, 0xFF);
const QString sans = QStringLiteral("MS Sans Serif");
constexpr double least_button_points = 6.5;

QFont button_font()
{
    return designed_font(sans, 8.25, FontFace::bold);
}

} // namespace

WaveListForm::WaveListForm(QWidget* parent, YesNoQuestion question, int screen_type)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                  | Qt::WindowCloseButtonHint)
    , question_(std::move(question))
    , screen_type_(screen_type)
{
    setObjectName(QStringLiteral("Wave_list_form"));
    setWindowTitle(tr(wave_list_caption));
    setWindowIcon(owner_window_icon(parent));
    set_back_colour(this, QColor::fromRgb(window_grey));
    setFont(designed_font(sans, 8.25));
    build_controls();

    // Set before the geometry changes below: resizeEvent does no layout while this is true, so the
    // resizes of construction and first showing are left to form_setup.
    layout_pending_ = true;
    (settings_store().values().default_wave_files ? default_option_ : user_defined_option_)
        ->setChecked(true);

    // The window fills the screen.
    if (const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen())
        setGeometry(screen->availableGeometry());
    setWindowState(windowState() | Qt::WindowMaximized);
}

WaveListForm::~WaveListForm() = default;

// The label belongs to the form through its parent and stays hidden until form_setup has given it
// a place. Its size matters later too, since measure() reads the size hints of both headings.
QLabel* WaveListForm::make_heading(const char* name, const char* caption, const QColor& colour)
{
    auto* label = new QLabel(tr(caption), this);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(designed_font(sans, 13.5, FontFace::bold));
    set_text_colour(label, colour);
    set_back_colour(label, heading_ground);
    label->adjustSize();
    label->hide();
    return label;
}

// The index is both the number in the object name and the place in buttons_. lay_out goes through
// the whole array without a null test, so build_controls must make a button for each index.
QPushButton* WaveListForm::make_button(int index, const char* caption)
{
    auto* button = new QPushButton(tr(caption), this);
    button->setObjectName(indexed_name("but", index));
    button->setFont(button_font());
    // Enter in a description box moves between boxes and never presses a button.
    button->setAutoDefault(false);
    button->hide();
    buttons_[index] = button;
    return button;
}

void WaveListForm::build_controls()
{
    correct_heading_ = make_heading("correct_heading",
                                    QT_TR_NOOP(" Correct Wave File Descriptions "), heading_yellow);
    incorrect_heading_ = make_heading(
        "incorrect_heading", QT_TR_NOOP(" Incorrect Wave File Descriptions "), heading_red);

    // The frame lies below the buttons, so that a button is never covered by it.
    usage_frame_ = new QGroupBox(tr("Wave Files Usage"), this);
    usage_frame_->setObjectName(QStringLiteral("usage_frame"));
    user_defined_option_ = new QRadioButton(tr("User Defined Wave Files"), usage_frame_);
    user_defined_option_->setObjectName(QStringLiteral("user_defined_option"));
    default_option_ = new QRadioButton(tr("Default Wave Files"), usage_frame_);
    default_option_->setObjectName(QStringLiteral("default_option"));
    auto* options = new QHBoxLayout(usage_frame_);
    options->setContentsMargins(8, 4, 8, 4);
    options->setSpacing(16);
    options->addWidget(user_defined_option_);
    options->addWidget(default_option_);
    usage_frame_->adjustSize();
    usage_frame_->hide();

    // Descriptions are written between double quotes, one a line, in 8-bit characters: a
    // box takes no double quote, no line break and nothing beyond Latin-1, also when pasted.
    const auto* no_quotes = new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[^\"\\x{0}-\\x{1F}\\x{7F}\\x{100}-\\x{10FFFF}]*")),
        this);
    for (int n = 0; n < voice_count; ++n) {
        for (const bool correct : {true, false}) {
            auto* box = new GrowingLineEdit(this);
            box->setObjectName(indexed_name(correct ? "kerect" : "WRNG", n));
            box->setMaxLength(wave_description_length);
            box->setValidator(no_quotes);
            box->setFrame(false);
            box->setTextMargins(2, 0, 2, 0);
            set_colours(box, Qt::white, Qt::black);
            // eventFilter reads these two properties back to learn which box a key was meant for.
            // Without a "slot" property a line edit's keys are left to the dialog.
            box->setProperty("slot", n);
            box->setProperty("correct_set", correct);
            box->installEventFilter(this);
            // Spoken and shown numbers start at 1 while slots start at 0: slot 0 is announced as
            // voice 1.
            box->setAccessibleName(correct ? tr("Correct answer voice %1").arg(n + 1)
                                           : tr("Incorrect answer voice %1").arg(n + 1));
            box->hide();
            (correct ? kerect_ : wrng_)[n] = box;

            auto* number = new QLabel(QStringLiteral("%1.").arg(n + 1), this);
            number->setObjectName(
                indexed_name(correct ? "correct_number_label" : "incorrect_number_label", n));
            number->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            number->adjustSize();
            // The box it numbers says its number.
            hide_from_screen_reader(number);
            number->hide();
            (correct ? correct_number_label_ : incorrect_number_label_)[n] = number;
        }
    }
    // The marks come after the boxes because each one sets the accessible description of its box,
    // which must exist by then. Here i counts within the marked run and slot within the whole set;
    // adult_mark() turns a slot back into i.
    for (int i = 0; i < adult_mark_count; ++i) {
        for (const bool correct : {true, false}) {
            const int slot = (correct ? first_correct_mark : first_incorrect_mark) + i;
            auto* mark = new QLabel(QStringLiteral(" * "), this);
            mark->setObjectName(indexed_name(correct ? "kerect_mark" : "wrng_mark", slot));
            mark->setFont(designed_font(sans, 13.5, FontFace::bold));
            set_text_colour(mark, mark_blue);
            mark->adjustSize();
            mark->hide();
            // The box the mark stands by says what the mark means.
            hide_from_screen_reader(mark);
            description_box(correct, slot)->setAccessibleDescription(tr("Used for adult mode"));
            (correct ? kerect_mark_ : wrng_mark_)[i] = mark;
        }
    }
    mark_label_ = new QLabel(tr(" *  Used for Adult mode "), this);
    mark_label_->setObjectName(QStringLiteral("mark_label"));
    mark_label_->setFont(designed_font(sans, 13.5, FontFace::bold));
    mark_label_->setFrameShape(QFrame::Box);
    set_text_colour(mark_label_, mark_blue);
    mark_label_->adjustSize();
    mark_label_->hide();

    connect(make_button(ok_button, QT_TR_NOOP("&OK")), &QPushButton::clicked, this,
            &WaveListForm::ok_clicked);
    connect(make_button(cancel_button, QT_TR_NOOP("C&ancel")), &QPushButton::clicked, this,
            &WaveListForm::reject);
    connect(make_button(correct_recorder_button, QT_TR_NOOP("&Correct Recorder")),
            &QPushButton::clicked, this, [this] { open_recorder(true); });
    connect(make_button(incorrect_recorder_button, QT_TR_NOOP("&Incorrect Recorder")),
            &QPushButton::clicked, this, [this] { open_recorder(false); });
    connect(make_button(play_correct_button, QT_TR_NOOP("&Play Correct Files")),
            &QPushButton::clicked, this, [this] { start_play_all(true); });
    connect(make_button(play_incorrect_button, QT_TR_NOOP("Pla&y Incorrect Files")),
            &QPushButton::clicked, this, [this] { start_play_all(false); });
    connect(make_button(help_button, QT_TR_NOOP("&Help")), &QPushButton::clicked, this,
            &WaveListForm::show_help);
    connect(make_button(stop_playback_button, QT_TR_NOOP("&Stop Playback")), &QPushButton::clicked,
            this, &WaveListForm::stop_playback);
    // Playback ends before the questions are asked. Their message boxes run an event loop, in
    // which the timer would otherwise go on starting files that are about to be deleted.
    connect(make_button(delete_correct_button, QT_TR_NOOP("&D&elete Correct")),
            &QPushButton::clicked, this, [this] {
                stop_playback();
                delete_files(true);
            });
    connect(make_button(default_descriptions_button, QT_TR_NOOP("&Default Descriptons")),
            &QPushButton::clicked, this, &WaveListForm::ask_default_descriptions);
    connect(make_button(delete_incorrect_button, QT_TR_NOOP("Dele&te Incorrect")),
            &QPushButton::clicked, this, [this] {
                stop_playback();
                delete_files(false);
            });
    connect(make_button(remove_button, QT_TR_NOOP("&Remove")), &QPushButton::clicked, this,
            &WaveListForm::ask_remove_descriptions);

    // The timer is made idle; start_play_all starts it. Each timeout then lets play_all_step look
    // whether the next voice may begin.
    play_all_timer_ = new QTimer(this);
    play_all_timer_->setObjectName(QStringLiteral("play_all_timer"));
    play_all_timer_->setInterval(play_all_interval_ms);
    connect(play_all_timer_, &QTimer::timeout, this, &WaveListForm::play_all_step);
}

QLineEdit* WaveListForm::description_box(bool correct_set, int slot) const
{
    return (correct_set ? kerect_ : wrng_).at(slot);
}

QLabel* WaveListForm::number_label(bool correct_set, int slot) const
{
    return (correct_set ? correct_number_label_ : incorrect_number_label_).at(slot);
}

// Returns null for a slot without a mark, so a caller has to test the result. The index is the
// distance from the first marked slot: slot first + 1 gives mark 1.
QLabel* WaveListForm::adult_mark(bool correct_set, int slot) const
{
    const int first = correct_set ? first_correct_mark : first_incorrect_mark;
    if (slot < first || slot >= first + adult_mark_count)
        return nullptr;
    return (correct_set ? kerect_mark_ : wrng_mark_)[slot - first];
}

// Copies what the boxes show now, saved or not. The text is not trimmed, which is why delete_files
// trims each entry before testing it for a path.
WaveDescriptions WaveListForm::descriptions() const
{
    WaveDescriptions result = empty_wave_descriptions();
    for (int n = 0; n < voice_count; ++n) {
        result.correct[n] = kerect_[n]->text();
        result.incorrect[n] = wrng_[n]->text();
    }
    return result;
}

// ---- becoming active and layout ----

bool WaveListForm::event(QEvent* event)
{
    // Comes with each activation, not just the first: the pointer is set to normal every time,
    // while first_activation guards itself against a second run. The normal pointer has to be
    // asked for because open_wave_file_usage holds a BusyPointer for as long as the form runs.
    if (event->type() == QEvent::WindowActivate) {
        show_normal_pointer();
        first_activation();
    }
    return QDialog::event(event);
}

void WaveListForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A window manager that never activates the window must not leave it empty.
    QTimer::singleShot(0, this, [this] {
        show_normal_pointer();
        first_activation();
    });
}

void WaveListForm::first_activation()
{
    // layout_pending_ tells that the setup has not finished, first_activation_queued_ that it is
    // already on its way. Activation and showing both lead here, possibly before the queued call
    // has run, and with the first flag alone the setup could be queued twice.
    if (!layout_pending_ || first_activation_queued_)
        return;
    first_activation_queued_ = true;
    // Out of the activation event: reading may show a message box with its own event loop.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // The controls are placed and shown first and the file is read last, so a message
            // about the file appears over a finished window. layout_pending_ is cleared in
            // between, and from there on resizeEvent does the layout itself.
            form_setup();
            layout_pending_ = false;
            get_wave_settings_text(false);
        },
        Qt::QueuedConnection);
}

void WaveListForm::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    if (!layout_pending_)
        lay_out();
}

// Gathers the sizes that lay_out_wave_list needs. They are measured in pixels and handed over in
// twips; lay_out converts the results back. Reading size hints instead of current sizes keeps an
// earlier layout from influencing the next one.
WaveListMetrics WaveListForm::measure() const
{
    WaveListMetrics metrics;
    // The frame geometry counts the title bar and borders in, unlike geometry().
    const QRect outer = frameGeometry();
    metrics.outer_width = pixels_to_twips(outer.width());
    metrics.outer_height = pixels_to_twips(outer.height());
    metrics.screen_type = screen_type_;
    metrics.label1_size = pixels_to_twips(correct_heading_->sizeHint());
    metrics.label2_size = pixels_to_twips(incorrect_heading_->sizeHint());
    metrics.mark_label_size = pixels_to_twips(mark_label_->sizeHint());
    metrics.frame_size = pixels_to_twips(usage_frame_->sizeHint());
    // Room for a description as long as the usual ones ("Say: Think it through once more."),
    // whatever the boxes hold at the moment, so that the boxes never change width.
    constexpr int usual_description_length = 32;
    constexpr int frame_and_margins = 12; // pixels
    // The font of the first box stands for all of them. With an average character 6 pixels wide
    // the width is 6 * 32 + 12 = 204 pixels, then converted to twips.
    const QFontMetrics font(kerect_[0]->font());
    metrics.description_width =
        pixels_to_twips(font.averageCharWidth() * usual_description_length + frame_and_margins);
    return metrics;
}

// Places the controls anew from the current window size and keeps nothing from the previous run,
// so it can be repeated after any resize.
void WaveListForm::lay_out()
{
    const WaveListLayout layout = lay_out_wave_list(measure());
    correct_heading_->setGeometry(twips_rect(layout.correct_heading));
    incorrect_heading_->setGeometry(twips_rect(layout.incorrect_heading));
    for (int n = 0; n < voice_count; ++n) {
        // The boxes are placed before their numbers because each number takes its height from the
        // box beside it.
        kerect_[n]->place(twips_rect(layout.correct_boxes[n]));
        wrng_[n]->place(twips_rect(layout.incorrect_boxes[n]));
        // A number as high as its box, so that it stands on the line of the box's text.
        for (const bool correct : {true, false}) {
            QLabel* number = number_label(correct, n);
            const QPoint place =
                twips_point((correct ? layout.correct_numbers : layout.incorrect_numbers)[n]);
            const int height = (correct ? kerect_ : wrng_)[n]->height();
            number->setGeometry(QRect(place, QSize(number->sizeHint().width(), height)));
        }
    }
    for (int i = 0; i < adult_mark_count; ++i) {
        // The marks are just moved; they keep the size that adjustSize() gave them when they were
        // built.
        kerect_mark_[i]->move(twips_point(layout.correct_marks[i]));
        wrng_mark_[i]->move(twips_point(layout.incorrect_marks[i]));
    }
    for (int i = 0; i < wave_list_button_count; ++i) {
        buttons_[i]->setGeometry(twips_rect(layout.buttons[i]));
        // A longer language gets smaller type where the words would not fit.
        buttons_[i]->setFont(fitted_button_font(*buttons_[i], button_font(), least_button_points));
    }
    usage_frame_->setGeometry(twips_rect(layout.frame));
    mark_label_->setGeometry(twips_rect(layout.mark_label));
}

void WaveListForm::arrange_buttons()
{
    // The buttons' places come with the whole layout, which arranges them on this screen type.
    lay_out();
}

void WaveListForm::form_setup()
{
    // Placing comes before showing, so that no control is seen at its provisional position.
    lay_out();
    // Direct children are enough: the radio buttons were never hidden themselves and appear
    // together with their frame.
    for (QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        control->show();
    kerect_[0]->setFocus(Qt::OtherFocusReason);
}

// ---- description files ----

void WaveListForm::set_boxes(const WaveDescriptions& descriptions, int lines)
{
    // Slots from lines onwards keep their present text: with lines = 10, boxes 0 to 9 change and
    // box 10 does not. Both lists must have an entry for each slot that is filled.
    for (int n = 0; n < lines && n < voice_count; ++n) {
        for (const bool correct : {true, false}) {
            QLineEdit* box = description_box(correct, n);
            box->setText((correct ? descriptions.correct : descriptions.incorrect)[n]);
            box->setCursorPosition(0); // a long description shows its beginning
        }
    }
}

// With default_switch the program's own descriptions are read, otherwise the user's. Either way
// just the boxes change; the user's description file is written by save_wave_settings.
void WaveListForm::get_wave_settings_text(bool default_switch)
{
    QString path = file_in_program_folder(
        QString::fromLatin1(default_switch ? wave_defaults_file_name : wave_settings_file_name));
    // Before the first QT_TR_NOOP("&OK") there is no description file of the user's: start from the
    // descriptions that come with the program.
    bool users_file = !default_switch;
    // A missing file is the one case that leads to the program's descriptions. With any other open
    // error the path stays the user's, and the read below deals with it.
    if (users_file && file_error::open_error(path) == file_error::file_not_found) {
        path = file_in_program_folder(QString::fromLatin1(wave_defaults_file_name));
        // The path now names the program's own file, so the read must no longer treat it as the
        // user's.
        users_file = false;
    }
    WaveDescriptions read;
    // The user's file is written again by QT_TR_NOOP("&OK"), so a damaged one is kept now.
    const WaveSettingsRead result = read_wave_settings(path, read, users_file);
    // What was read completely is shown before the error is reported: if 5 lines are complete,
    // slots 0 to 4 are filled and the others stay as they were.
    set_boxes(read, result.complete_lines);
    if (result.error != wave_settings_error::none)
        show_program_message_box(this, QMessageBox::Critical,
                                 wave_settings_read_message(result, line_break));
}

void WaveListForm::save_wave_settings()
{
    // The text comes straight from the boxes, for both sets at once. An error is told to the user
    // here and not passed back to ok_clicked.
    const int error = write_wave_settings(
        file_in_program_folder(QString::fromLatin1(wave_settings_file_name)), descriptions());
    if (error != wave_settings_error::none)
        show_program_message_box(this, QMessageBox::Critical, wave_settings_error_text(error));
}

// ---- buttons ----

void WaveListForm::ok_clicked()
{
    // The order matters. load_voice_lists chooses between built-in and user's voices and takes the
    // latter from the description file, so the choice and the file must both be stored before it
    // runs. accept() comes last because it closes the form through done().
    settings_store().set_default_wave_files(default_option_->isChecked());
    settings_store().save_now();
    save_wave_settings();
    load_voice_lists();
    accept();
}

void WaveListForm::done(int result)
{
    // OK, Cancel and the window's close button all end in done(), so stopping here covers each way
    // of leaving the form.
    stop_playback();
    QDialog::done(result);
}

void WaveListForm::stop_playback()
{
    // Both halves are needed: closing the player alone would leave the timer to start the next
    // slot, and stopping the timer alone would let the current voice play on.
    play_all_timer_->stop();
    close_wave_player();
}

void WaveListForm::open_recorder(bool correct_set)
{
    stop_playback();
    const BusyPointer busy;
    // The recorder works on the boxes of this form, which outlives it because exec() returns
    // before the recorder is destroyed. It is given the same question function, so a replacement
    // passed to this form holds there as well.
    RecordWaveForm recorder(this, correct_set, question_);
    recorder.exec();
}

void WaveListForm::start_play_all(bool correct_set)
{
    stop_playback();
    play_all_index_ = 0;
    // Set as if a previous voice had just ended. Otherwise play_all_step could wait for the end of
    // a voice that this run never started.
    set_wave_played_out(true);
    play_all_correct_set_ = correct_set;
    // The first voice comes with the first timeout, one interval from now, and not at once.
    play_all_timer_->start();
}

void WaveListForm::play_all_step()
{
    // The timer keeps firing during a voice, and those timeouts end here with the index unchanged.
    // So one timeout starts at most one voice, and voices of the same run do not overlap.
    if (!wave_played_out())
        return; // the previous voice still plays
    const int n = play_all_index_;
    // A full run stops the timer at the last slot, so this catches an index that is out of range
    // for another reason before it reaches the boxes.
    if (n < 0 || n >= voice_count) {
        play_all_timer_->stop();
        return;
    }
    // Cleared before the voice is started, so that an end reported during the call below is not
    // overwritten.
    set_wave_played_out(false);
    const bool correct = play_all_correct_set_;
    const QString text = description_box(correct, n)->text().trimmed();
    // No timeout is needed after the last slot. With 39 slots the timer stops at index 38, and
    // that voice is still started below.
    if (n == voice_count - 1)
        play_all_timer_->stop();
    // The text in the box decides, saved or not: a path is played as it stands, while any other
    // text, even an empty one, leads to the numbered file of the slot.
    play_wave_always(user_voice_file(program_folder(), correct, n, text));
    play_all_index_ = n + 1;
}

// Deletes the files of one set, true meaning the correct one. Two questions have to be answered
// with yes; a no to either returns before anything is touched.
void WaveListForm::delete_files(bool correct_incorrect)
{
    const QString kind = correct_incorrect ? tr("Correct") : tr("Incorrect");
    const QString title = QString::fromLatin1(program_message_title);
    //: %1 is "Correct" or "Incorrect"
    if (!question_(this, QMessageBox::Question, title,
                   tr("Delete all %1 wave audio files?").arg(kind)))
        return;
    //: %1 is "Correct" or "Incorrect"
    if (!question_(this, QMessageBox::Warning, title,
                   tr("Do you really want to Delete all %1 wave audio files?").arg(kind)))
        return;
    const BusyPointer busy;
    // Files that descriptions name themselves are the user's own and never deleted, even
    // when they lie in the Wave Files folder.
    QStringList kept;
    WaveDescriptions saved;
    // The result needs no test: if the file cannot be read, saved holds empty descriptions, which
    // are not paths and add nothing to kept.
    read_wave_descriptions(file_in_program_folder(QString::fromLatin1(wave_settings_file_name)),
                           saved);
    const WaveDescriptions shown = descriptions();
    // A path may have been typed and not yet saved, or removed from its box while the file still
    // names it, so shown and saved descriptions both count. Both columns are searched whichever
    // set is deleted, because a description of one set may name a file of the other. The cast
    // gives the two pointers the same type, which the braced list requires.
    for (const WaveDescriptions* set : {&shown, static_cast<const WaveDescriptions*>(&saved)}) {
        for (const QStringList* list : {&set->correct, &set->incorrect}) {
            for (const QString& description : *list) {
                if (is_explicit_path(description.trimmed()))
                    kept << description.trimmed();
            }
        }
    }
    delete_wave_set_files(program_folder(), correct_incorrect, kept);
}

void WaveListForm::ask_default_descriptions()
{
    // The defaults replace the text in the boxes alone. The user's description file changes when
    // OK saves it, so Cancel still brings the earlier descriptions back next time.
    if (question_(this, QMessageBox::Question, QString::fromLatin1(program_message_title),
                  tr("Replace current wave file descriptions with default "
                     "descriptions? Current descriptions will be abandoned.")))
        get_wave_settings_text(true);
}

void WaveListForm::ask_remove_descriptions()
{
    if (!question_(this, QMessageBox::Question, QString::fromLatin1(program_message_title),
                   tr("Remove all wave file descriptions?")))
        return;
    // Clears both sets, but in the boxes only: wave files stay, and the description file keeps its
    // text until OK. An empty box then stands for the numbered file of its slot.
    for (int n = 0; n < voice_count; ++n) {
        kerect_[n]->clear();
        wrng_[n]->clear();
    }
}

void WaveListForm::show_help()
{
    show_long_message(wave_file_usage_message, this);
    show_normal_pointer();
}

// ---- keys in the description boxes ----

bool WaveListForm::eventFilter(QObject* watched, QEvent* event)
{
    // Sees the keys before the box does. A true result from box_key_press uses the key up, and
    // false lets the box handle it as usual. property() returns an invalid value where "slot" was
    // never set, which tells the description boxes from other line edits.
    if (event->type() == QEvent::KeyPress && qobject_cast<QLineEdit*>(watched)
        && watched->property("slot").isValid()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        return box_key_press(watched->property("correct_set").toBool(),
                             watched->property("slot").toInt(), key->key(), key->text());
    }
    return QDialog::eventFilter(watched, event);
}

bool WaveListForm::box_key_press(bool correct_set, int slot, int key, const QString& text)
{
    switch (key) {
    // Return and Enter act like Down. Being used up here, they reach neither the box nor the
    // dialog.
    case Qt::Key_Down:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        move_down_from(correct_set, slot);
        return true;
    case Qt::Key_Up:
        move_up_from(correct_set, slot);
        return true;
    default:
        break;
    }
    // The validator of the box would refuse the quote silently; catching it earlier gives the user
    // a reason. The typed text is tested and not the key code, since the key that yields a quote
    // depends on the keyboard layout.
    if (text.contains(QLatin1Char('"'))) {
        show_program_message_box(this, QMessageBox::NoIcon,
                                 tr("\" Double quote character not allowed."));
        return true;
    }
    return false;
}

void WaveListForm::move_down_from(bool correct_set, int slot)
{
    // The two sets form one column for the keys: from the last correct box, slot 38 of 39, the
    // focus goes to incorrect slot 0. In the last incorrect box it stays where it is.
    // Qt::TabFocusReason makes a QLineEdit select its text, as the Tab key does.
    if (slot < voice_count - 1)
        description_box(correct_set, slot + 1)->setFocus(Qt::TabFocusReason);
    else if (correct_set)
        wrng_[0]->setFocus(Qt::TabFocusReason);
}

void WaveListForm::move_up_from(bool correct_set, int slot)
{
    // The way back of move_down_from: incorrect slot 0 leads to the last correct box, and in
    // correct slot 0 the focus stays.
    if (slot > 0)
        description_box(correct_set, slot - 1)->setFocus(Qt::TabFocusReason);
    else if (!correct_set)
        kerect_[voice_count - 1]->setFocus(Qt::TabFocusReason);
}

} // namespace sq
