/*
 * Reads and writes fixture bytes straight through QFile, and takes write access away from a path
 * while an object lives. Constructor and destructor choose between permission bits and the
 * immutable attribute by effective user id, so that id must stay the same in between. m_active
 * records whether there is something to undo.
 */
#include "file_fixtures.h"

#include <QFile>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kestrava::test {

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<unreadable>");
    return file.readAll();
}

bool putBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // Flushing here lets a write error held back by the buffer show in the result.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

Unwritable::Unwritable(const QString &path) : m_path(QFile::encodeName(path))
{
    if (::geteuid() != 0) {
        struct stat st;
        // The mask clears the three write bits and keeps the others: 0644 becomes 0444, 0755
        // becomes 0555.
        m_active = ::stat(m_path.constData(), &st) == 0 && ::chmod(m_path.constData(), st.st_mode & 07555) == 0;
        m_mode = st.st_mode & 07777;
    } else {
        m_active = setImmutable(true);
    }
}

Unwritable::~Unwritable()
{
    if (!m_active)
        return;
    if (::geteuid() != 0)
        ::chmod(m_path.constData(), m_mode);
    else
        setImmutable(false);
}

bool Unwritable::setImmutable(bool on)
{
    const int fd = ::open(m_path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        // The other attributes just read are written back unchanged.
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return done;
}

} // namespace kestrava::test
