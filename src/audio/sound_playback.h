#pragma once
// One way of playing a file on the default sound output: wave files or MIDI tunes.

#include "audio/file_player.h"

#include <QObject>
#include <QString>

namespace sq {

class SoundPlayback : public QObject, public FilePlayer {
    Q_OBJECT
public:
    explicit SoundPlayback(QObject* parent = nullptr)
        : QObject(parent)
    {
        connect(this, &SoundPlayback::finished, this, [this] {
            if (finished_handler_)
                finished_handler_();
        });
    }
    ~SoundPlayback() override = default;

    void set_finished_handler(std::function<void()> handler) override
    {
        finished_handler_ = std::move(handler);
    }
    // Starts the file; false when it cannot sound (bad file, no sound output).
    bool start(const QString& path) override = 0;
    // Cuts the sound off; finished() does not follow.
    void stop() override = 0;
    // The expected length of the file that was started.
    qint64 length_ms() const override = 0;

signals:
    // The file has played out, or the output broke down.
    void finished();

private:
    std::function<void()> finished_handler_;
};

} // namespace sq
