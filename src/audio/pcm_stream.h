#pragma once
// The sound that an audio sink pulls: samples from a render function, then a short stretch
// of silence, so that the last real samples have left the output buffers when the sink runs
// dry and the play counts as ended.

#include <QIODevice>
#include <functional>

namespace sq {

class PcmStream final : public QIODevice {
    Q_OBJECT
public:
    // Fills up to max_bytes of whole frames and returns how many it wrote; 0 at the end.
    using RenderFunction = std::function<qint64(char* data, qint64 max_bytes)>;

    PcmStream(RenderFunction render, qint64 tail_bytes, QObject* parent = nullptr);

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;
    // The sound and its silent tail have all been handed out.
    bool exhausted() const { return exhausted_; }

protected:
    qint64 readData(char* data, qint64 max_bytes) override;
    qint64 writeData(const char* data, qint64 max_bytes) override;

private:
    RenderFunction render_;
    qint64 tail_left_;
    bool sound_ended_ = false;
    bool exhausted_ = false;
};

} // namespace sq
