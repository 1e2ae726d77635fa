#pragma once
// Small file helpers for tests: reading and writing bytes without Kestrava's own file code, and
// making a file or folder unwritable for the time of a test.

#include <QByteArray>
#include <QString>

#include <sys/types.h>

namespace kestrava::test {

// The whole file, or "<unreadable>".
QByteArray bytesOf(const QString &path);
bool putBytes(const QString &path, const QByteArray &bytes);

// Makes a file or folder unwritable for this process while it lives. Root ignores permission bits,
// so there the immutable attribute does it (CI runs the tests as root).
class Unwritable
{
public:
    explicit Unwritable(const QString &path);
    ~Unwritable();
    Unwritable(const Unwritable &) = delete;
    Unwritable &operator=(const Unwritable &) = delete;

    bool isActive() const { return m_active; }

private:
    bool setImmutable(bool on);

    QByteArray m_path;
    mode_t m_mode = 0;
    bool m_active = false;
};

} // namespace kestrava::test
