#pragma once
// The channel between a second start of the program and the copy already running on the
// same program folder: a Unix-domain socket whose name comes from the folder, over which the
// second start hands its command-line arguments and the running copy answers once it has
// come to the front. It is the system's own socket, not Qt Network's, which the start would
// otherwise load with its libraries before the first window.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

struct sockaddr_un;

namespace sq {

// The socket of the copy running on program_folder: in the user's runtime folder, or in the
// temporary folder with the user's id in the name. The name holds a hash of the folder's
// canonical path, so a link to the folder finds the same copy, two folders never share one,
// and nothing of the path itself reaches the name.
QString running_copy_channel_name(const QString& program_folder);

// The socket's address for channel; false when the name does not fit in one.
bool running_copy_address(const QString& channel, sockaddr_un* address);

// A hand-over on the wire: a length, then the arguments. Longer messages are refused.
inline constexpr int max_hand_over_bytes = 64 * 1024;
QByteArray hand_over_message(const QStringList& arguments);
// Takes one whole message from the front of buffer. Empty while more bytes are to come;
// a message that is not a hand-over gives an error, and the reader hangs up.
struct HandOverRead {
    bool whole = false;
    bool error = false;
    QStringList arguments;
};
HandOverRead read_hand_over_message(QByteArray& buffer);

// What the running copy writes back once it has brought its window to the front.
inline constexpr char hand_over_answer[] = "front\n";

enum class HandOver {
    answered,        // the running copy took the arguments and came to the front
    no_running_copy, // nothing listens on the channel
    no_answer,       // something listens but did not answer in time (hung or stopped)
};

// Hands the arguments to the copy running on channel, waiting up to timeout_ms for its
// answer. Blocks: it runs before the program's event loop.
HandOver hand_over_to_running_copy(const QString& channel, const QStringList& arguments,
                                   int timeout_ms);

} // namespace sq
