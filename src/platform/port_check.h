#pragma once
// Whether a TCP port can be listened on now: a listener is opened on every address and closed again.

#include <QString>

namespace kestrava {

// True when the port is free; else *error holds the system's reason (in use, not permitted...).
bool canListenOn(quint16 port, QString *error = nullptr);

} // namespace kestrava
