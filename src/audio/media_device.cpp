/*
 * Passes the parent on to QObject, which deletes the device with it.
 */
#include "audio/media_device.h"

namespace sq {

MediaDevice::MediaDevice(QObject* parent)
    : QObject(parent)
{
}

MediaDevice::~MediaDevice() = default;

} // namespace sq
