/*
 * Runs the recorder for one set of voice files, one slot at a time, with the descriptions read
 * from the boxes of the list window that opened it. A recording goes into a working file first and
 * replaces the slot's own file only when Stop is pressed; leaving, restarting or failing discards
 * the working file. Two states steer this: recording_ says that a working file is pending, and
 * playing_back_ says that the device's done signal means the end of a playback. One device serves
 * both uses, so it is closed before it gets another file name.
 */
#include "sound/record_wave_form.h"

#include "core/font_map.h"
#include "core/line_breaks.h"
#include "core/picture_loader.h"
#include "core/program_folder.h"
#include "core/twips.h"
#include "widgets/window_procedures.h"
#include "audio/media_device.h"
#include "audio/playback.h"
#include "audio/recording_file.h"
#include "audio/system_media_device.h"
#include "audio/wave_descriptions.h"
#include "sound/wave_list_form.h"
#include "audio/wave_set_files.h"
#include "widgets/control_names.h"
#include "widgets/icon_store.h"
#include "widgets/owner_window_icon.h"
#include "widgets/program_message_box.h"
#include "widgets/widget_style.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace sq {

namespace {

const QColor prompt_blue(0x00, 0x00, 0xFF);
// The dark red of the palette: bright red on the window's grey read at 2.2:1.
const QColor status_red = palette_colour(palette_red);

// These are only marked for translation here; tr looks them up when they are shown, because
// constants at this level are set before the program can have loaded a translator.
const char* const enter_command = QT_TRANSLATE_NOOP("sq::RecordWaveForm", " Enter Command ");
const char* const recording_status = QT_TRANSLATE_NOOP("sq::RecordWaveForm", " Recording ");
const char* const playing_status = QT_TRANSLATE_NOOP("sq::RecordWaveForm", " Playing Recording ");
const char* const no_microphone_text =
    QT_TRANSLATE_NOOP("sq::RecordWaveForm", "No microphone was found. Connect one and try again.");

// The window's inner size and the places of its controls, in twips.
constexpr double form_width = 4575;
constexpr double form_height = 4845;
constexpr double label_left = 480;
constexpr double label_width = 3615;
constexpr double recorder_button_width = 1215;
constexpr double recorder_button_height = 975;
constexpr double icon_side = 480;
// The prompt shrinks to fit a long description, but no further than this.
constexpr double prompt_points = 14.25;
constexpr double least_prompt_points = 7.5;

QPixmap own_picture(const char* file_name)
{
    return load_icon_picture(QString::fromLatin1(file_name), twips_to_pixels(icon_side, icon_side));
}

QLabel* make_label(QWidget* parent, const char* name, const QFont& font, const QColor& colour,
                   double top, double height)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(font);
    label->setFrameShape(QFrame::Box);
    label->setAlignment(Qt::AlignCenter);
    label->setTextFormat(Qt::PlainText);
    set_text_colour(label, colour);
    label->setGeometry(twips_rect(label_left, top, label_width, height));
    return label;
}

} // namespace

RecordWaveForm::RecordWaveForm(WaveListForm* wave_list, bool correct_set, YesNoQuestion question,
                               std::unique_ptr<MediaDevice> device)
    : QDialog(wave_list,
              Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint
                  | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , wave_list_(wave_list)
    , question_(std::move(question))
    , device_(std::move(device))
    , correct_set_(correct_set)
{
    // A caller can hand in its own device; without one the system's wave recorder is used. The
    // choice is made before the connection below, which needs a device.
    if (!device_)
        device_ = std::make_unique<SystemMediaDevice>(MediaDeviceKind::wave_recorder);
    connect(device_.get(), &MediaDevice::done, this, &RecordWaveForm::on_device_done);

    setObjectName(QStringLiteral("Record_wave_form"));
    setWindowTitle(tr(record_wave_caption));
    setWindowIcon(owner_window_icon(wave_list));
    set_back_colour(this, QColor::fromRgb(window_grey));
    setFixedSize(twips_to_pixels(form_width, form_height));
    // The labels must exist before the status and the slot are written further down.
    build_controls();

    // Load.
    slot_ = 0;
    close_wave_player(); // no voice of the main window sounds over a recording
    create_wave_directory();
    playing_back_ = flag_false;
    centre_form(*this);
    set_status(tr(enter_command));
    // The stem and the caption depend on the set and are fixed for the life of the window. The
    // caption must be ready before show_slot, which builds the sentence from it.
    file_stem_ = wave_file_stem(correct_set_);
    //: %1 is "Correct" or "Incorrect"
    slot_caption_ = tr("%1 Wave File #:").arg(correct_set_ ? tr("Correct") : tr("Incorrect"));
    show_slot(0);
}

RecordWaveForm::~RecordWaveForm()
{
    close_wav_mmcontrol();
    // The device lets go of its sound streams by deferred deletes, which may still wait when
    // the recorder's own event loop has just ended. They are carried out before the device
    // goes, so that it never meets a stream that is already on its way out.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The device is destroyed explicitly here, since leaving it to the members' own destruction
    // would hide the order that the step above relies on.
    device_.reset();
}

void RecordWaveForm::build_controls()
{
    word_label_ = make_label(this, "word_label",
                             designed_font(QStringLiteral("Arial"), prompt_points, FontFace::bold),
                             prompt_blue, 240, 435);
    word_label_->setWordWrap(true);
    sentence_label_ =
        make_label(this, "sentence_label", designed_font(QStringLiteral("MS Sans Serif"), 9.75),
                   Qt::black, 840, 855);
    status_label_ = make_label(this, "status_label",
                               designed_font(QStringLiteral("Arial"), 14.25, FontFace::bold_italic),
                               status_red, 1920, 435);

    // The buttons stand in three columns 1440 twips apart, which leaves 225 between buttons 1215
    // wide. The last column ends at 3120 + 1215 = 4335, so the right margin is 240 like the left
    // one.
    connect(make_button(record_button, QT_TR_NOOP("&Record"), own_picture(record_icon_file_name),
                        240, 2520),
            &QToolButton::clicked, this, &RecordWaveForm::start_record);
    connect(make_button(stop_button, QT_TR_NOOP("&Stop"), program_icons().exit_icon(), 1680, 2520),
            &QToolButton::clicked, this, &RecordWaveForm::end_record);
    connect(make_button(play_button, QT_TR_NOOP("&Play"), program_icons().ear_icon(), 3120, 2520),
            &QToolButton::clicked, this, &RecordWaveForm::play_record_file);
    connect(make_button(previous_button, QT_TR_NOOP("Pre&vious"),
                        own_picture(previous_icon_file_name), 240, 3600),
            &QToolButton::clicked, this, &RecordWaveForm::previous_file);
    connect(
        make_button(next_button, QT_TR_NOOP("&Next"), own_picture(next_icon_file_name), 1680, 3600),
        &QToolButton::clicked, this, &RecordWaveForm::next_file);
    connect(make_button(exit_button, QT_TR_NOOP("&Exit"), program_icons().exit2_icon(), 3120, 3600),
            &QToolButton::clicked, this, &RecordWaveForm::accept);
}

QToolButton* RecordWaveForm::make_button(int index, const char* caption, const QPixmap& picture,
                                         int left, int top)
{
    auto* button = new QToolButton(this);
    button->setObjectName(indexed_name("but", index));
    // The caption arrives marked by QT_TR_NOOP but untranslated; it is translated here once.
    button->setText(tr(caption));
    button->setFont(designed_font(QStringLiteral("MS Sans Serif"), 8.25, FontFace::bold));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setIcon(QIcon(picture));
    button->setIconSize(twips_to_pixels(icon_side, icon_side));
    button->setGeometry(twips_rect(left, top, recorder_button_width, recorder_button_height));
    button->setFocusPolicy(Qt::StrongFocus);
    // set_moving_enabled finds the buttons through this table, so an index it uses must have been
    // made here first.
    buttons_[index] = button;
    return button;
}

bool RecordWaveForm::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::Show)
        show_normal_pointer();
    return QDialog::event(event);
}

// The Exit button's accept and the dialog's reject both end here, so the clean-up holds for either
// way out. The device is closed first, so that the working file is no longer in use when it is
// discarded.
void RecordWaveForm::done(int result)
{
    // Leaving during a recording keeps the slot's earlier recording.
    close_wav_mmcontrol();
    if (recording_) {
        recording_ = false;
        discard_recording(recording_file_);
    }
    QDialog::done(result);
}

// ---- slots and texts ----

QLineEdit* RecordWaveForm::slot_box(int slot) const
{
    // Without a list window there is no box; the callers then treat the description as empty.
    return wave_list_ ? wave_list_->description_box(correct_set_, slot) : nullptr;
}

QString RecordWaveForm::slot_file(int slot) const
{
    // The file name carries the slot counted from 0, while the sentence in the window counts from
    // 1: slot 2 is the file ending in 2.WAV and is shown as number 3.
    return QDir(wave_files_folder(program_folder()))
        .filePath(QStringLiteral("%1%2.WAV").arg(file_stem_, QString::number(slot)));
}

void RecordWaveForm::show_slot(int slot)
{
    const QLineEdit* box = slot_box(slot);
    show_prompt(box ? box->text() : QString());
    set_sentence(slot);
}

void RecordWaveForm::show_prompt(const QString& text)
{
    word_label_->setText(text);
    // A long description gets smaller letters rather than being cut off.
    const QRect room = word_label_->contentsRect().adjusted(2, 0, -2, 0);
    QFont font = word_label_->font();
    // The sizes run from 14.25 down to 7.5 in steps of 0.75, ten in all, and the first that fits
    // is kept. If none fits, the font is left at 7.5. The width is checked as well as the height
    // because a single word too long for the label cannot be wrapped.
    for (double points = prompt_points; points >= least_prompt_points; points -= 0.75) {
        font.setPointSizeF(points);
        const QRect needed =
            QFontMetrics(font).boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap, text);
        if (needed.width() <= room.width() && needed.height() <= room.height())
            break;
    }
    word_label_->setFont(font);
}

void RecordWaveForm::set_sentence(int slot)
{
    sentence_label_->setText(slot_caption_ + QStringLiteral(" ") + QString::number(slot + 1));
}

void RecordWaveForm::set_status(const QString& text)
{
    status_label_->setText(text);
}

void RecordWaveForm::set_moving_enabled(bool enabled)
{
    // Record, Stop and Exit stay usable during a recording: Record starts it afresh, Stop keeps it
    // and Exit drops it. Moving is barred so that the slot shown remains the one being recorded.
    for (int index : {play_button, next_button, previous_button})
        buttons_[index]->setEnabled(enabled);
}

// ---- commands ----

void RecordWaveForm::create_wave_directory()
{
    // mkdir leaves an existing folder as it is and merely returns false, so this can be called
    // repeatedly.
    QDir(program_folder()).mkdir(QString::fromLatin1(wave_files_folder_name));
}

void RecordWaveForm::close_wav_mmcontrol()
{
    // The check lets callers ask for a close without knowing whether a file is open.
    if (device_ && device_->is_open())
        device_->close();
}

void RecordWaveForm::start_record()
{
    // Without a microphone a recording would take nothing in; the slot keeps what it has.
    if (!device_->has_sound_input()) {
        tell_no_microphone();
        return;
    }
    // The steps up to the closing of the device only ask and check. Refusing the question
    // therefore leaves a recording under way untouched.
    const int n = slot_;
    QLineEdit* box = slot_box(n);
    const QString description = box ? box->text().trimmed() : QString();
    // A slot whose description is a path plays that file, not one of the recorder's own. The path
    // has to go before recording, or the new recording would not be the one played.
    if (is_explicit_path(description)) {
        //: %1 is the description, %2 a blank line
        const QString text = tr("This description has a explicit path to a wave file: "
                                "%1%2Do you want to remove this path?")
                                 .arg(description, double_line_break);
        if (!question_(this, QMessageBox::Question, QString::fromLatin1(program_message_title),
                       text))
            return;
        box->clear();
        word_label_->clear();
        set_sentence(n);
    }
    // A new recording replaces one still under way; what that one had is dropped.
    close_wav_mmcontrol();
    if (recording_)
        discard_recording(recording_file_);
    create_wave_directory(); // the folder may have gone since the recorder opened
    // The target is stored now and used again by end_record, so the finished file goes to the slot
    // where the recording began.
    recording_target_ = slot_file(n);
    recording_file_ = recording_file_for(recording_target_);
    // Clears away a working file left from before, so that the new recording starts without old
    // sound.
    discard_recording(recording_file_);
    device_->set_file_name(recording_file_);
    set_moving_enabled(false);
    // With the flag cleared, a done signal during recording does not reset the status text.
    playing_back_ = flag_false;
    set_status(tr(recording_status));
    device_->open();
    // The flag is set before record is tried, and abandon_record takes it back if the device
    // refuses.
    recording_ = true;
    if (!device_->record())
        abandon_record();
}

// Undoes what start_record had set up when the device will not record. The slot's earlier file was
// never touched, since only the working file was opened. The buttons and the status are restored
// before the message appears.
void RecordWaveForm::abandon_record()
{
    recording_ = false;
    close_wav_mmcontrol();
    discard_recording(recording_file_);
    set_status(tr(enter_command));
    set_moving_enabled(true);
    tell_no_microphone();
}

void RecordWaveForm::tell_no_microphone()
{
    show_program_message_box(this, QMessageBox::Warning, tr(no_microphone_text));
}

void RecordWaveForm::end_record()
{
    set_status(tr(enter_command));
    // Called whether or not a recording is pending, so the Stop button serves playback too.
    device_->stop();
    // The order matters: the sound is saved to the working file, the device lets go of it, and
    // only then does it take the slot's place. A second press of Stop finds the flag cleared and
    // leaves the files alone.
    if (recording_) {
        recording_ = false;
        device_->save();
        close_wav_mmcontrol();
        put_recording_in_place(recording_file_, recording_target_);
    }
    set_moving_enabled(true);
}

void RecordWaveForm::play_record_file()
{
    const int n = slot_;
    set_status(tr(playing_status));
    // The flag is raised before play, so that a done signal coming very early still resets the
    // status.
    playing_back_ = flag_true;
    close_wav_mmcontrol();
    const QLineEdit* box = slot_box(n);
    const QString description = box ? box->text().trimmed() : QString();
    // An explicit path is played as it stands; any other description is only a prompt, and the
    // slot's own file is played.
    device_->set_file_name(is_explicit_path(description) ? description : slot_file(n));
    device_->open();
    device_->play();
}

void RecordWaveForm::on_device_done()
{
    // The device's done signal counts only for a playback. The device is not closed here; the next
    // recording or playback, or leaving the window, does that.
    if (!is_set(playing_back_))
        return;
    set_status(tr(enter_command));
    playing_back_ = flag_false;
}

void RecordWaveForm::next_file()
{
    set_status(tr(enter_command));
    // The slots do not wrap round: at the last one, voice_count - 1, the same slot is shown again.
    if (slot_ < voice_count - 1)
        ++slot_;
    show_slot(slot_);
}

void RecordWaveForm::previous_file()
{
    set_status(tr(enter_command));
    // Slot 0 is the lower end, so going back from it also just shows it again, with its
    // description read afresh from the list window.
    if (slot_ > 0)
        --slot_;
    show_slot(slot_);
}

} // namespace sq
