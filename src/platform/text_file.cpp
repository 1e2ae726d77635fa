#include "platform/text_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <limits>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kestrava {
namespace {

constexpr char utf8Bom[] = "\xEF\xBB\xBF";
constexpr qsizetype utf8BomSize = 3;

// Windows-1252 0x80-0x9F. The five bytes the code page leaves undefined keep their C1 control
// code point, so that any file, even a binary one, comes back byte for byte.
constexpr std::array<char16_t, 32> windows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98-9F
};

char16_t windows1252ToUnicode(uchar byte)
{
    return byte >= 0x80 && byte < 0xA0 ? windows1252High[byte - 0x80] : char16_t(byte);
}

// The Windows-1252 byte for a code point, or -1 when the code page has none.
int unicodeToWindows1252(char32_t codePoint)
{
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF))
        return int(codePoint);
    for (int i = 0; i < int(windows1252High.size()); ++i) {
        if (windows1252High[i] == codePoint)
            return 0x80 + i;
    }
    return -1;
}

// Each byte's UTF-8 form, built once, so that converting a large file is a table walk.
struct Utf8Sequence
{
    uchar size = 0;
    std::array<char, 3> bytes {};
};

const std::array<Utf8Sequence, 256> &windows1252AsUtf8()
{
    static const std::array<Utf8Sequence, 256> table = [] {
        std::array<Utf8Sequence, 256> result;
        for (int byte = 0; byte < 256; ++byte) {
            const char16_t c = windows1252ToUnicode(uchar(byte));
            Utf8Sequence &s = result[byte];
            if (c < 0x80) {
                s.size = 1;
                s.bytes[0] = char(c);
            } else if (c < 0x800) {
                s.size = 2;
                s.bytes[0] = char(0xC0 | (c >> 6));
                s.bytes[1] = char(0x80 | (c & 0x3F));
            } else {
                s.size = 3;
                s.bytes[0] = char(0xE0 | (c >> 12));
                s.bytes[1] = char(0x80 | ((c >> 6) & 0x3F));
                s.bytes[2] = char(0x80 | (c & 0x3F));
            }
        }
        return result;
    }();
    return table;
}

QByteArray windows1252ToUtf8(QByteArrayView in)
{
    const auto &table = windows1252AsUtf8();
    qsizetype size = 0;
    for (char c : in)
        size += table[uchar(c)].size;
    if (size == in.size())
        return in.toByteArray(); // plain ASCII

    QByteArray out(size, Qt::Uninitialized);
    char *dst = out.data();
    for (char c : in) {
        const Utf8Sequence &s = table[uchar(c)];
        for (int i = 0; i < s.size; ++i)
            *dst++ = s.bytes[i];
    }
    return out;
}

// Decodes one strict UTF-8 sequence at in[i]; returns its length, or 0 when it is malformed.
int decodeUtf8(QByteArrayView in, qsizetype i, char32_t *codePoint)
{
    const uchar lead = uchar(in[i]);
    int length;
    char32_t cp;
    char32_t minimum;
    if (lead < 0x80) {
        *codePoint = lead;
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        cp = lead & 0x1F;
        minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        cp = lead & 0x0F;
        minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        cp = lead & 0x07;
        minimum = 0x10000;
    } else {
        return 0;
    }
    if (i + length > in.size())
        return 0;
    for (int k = 1; k < length; ++k) {
        const uchar next = uchar(in[i + k]);
        if ((next & 0xC0) != 0x80)
            return 0;
        cp = (cp << 6) | (next & 0x3F);
    }
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    *codePoint = cp;
    return length;
}

QByteArray utf8ToWindows1252(QByteArrayView in, bool *lossless)
{
    QByteArray out;
    out.reserve(in.size());
    bool complete = true;
    for (qsizetype i = 0; i < in.size();) {
        const uchar c = uchar(in[i]);
        if (c < 0x80) {
            out.append(char(c));
            ++i;
            continue;
        }
        char32_t cp = 0;
        const int length = decodeUtf8(in, i, &cp);
        const int byte = length > 0 ? unicodeToWindows1252(cp) : -1;
        if (byte < 0) {
            out.append('?');
            complete = false;
        } else {
            out.append(char(byte));
        }
        i += length > 0 ? length : 1;
    }
    if (lossless)
        *lossless = complete;
    return out;
}

LineEnding detectLineEnding(QByteArrayView bytes)
{
    qsizetype lf = 0;
    qsizetype crlf = 0;
    qsizetype cr = 0;
    const char *p = bytes.data();
    const char *const end = p + bytes.size();
    while (p < end) {
        const char c = *p++;
        if (c == '\n') {
            ++lf;
        } else if (c == '\r') {
            if (p < end && *p == '\n') {
                ++crlf;
                ++p;
            } else {
                ++cr;
            }
        }
    }
    if (lf >= crlf && lf >= cr)
        return LineEnding::Lf;
    return crlf >= cr ? LineEnding::CrLf : LineEnding::Cr;
}

QString saveError(const QString &path, const QString &reason)
{
    return QStringLiteral("Impossible d'enregistrer « %1 » : %2").arg(QDir::toNativeSeparators(path), reason);
}

// The file a save really replaces: the final target of a chain of symbolic links.
bool resolveSymlinks(const QString &path, QString *target, int *errorCode)
{
    QString current = QFileInfo(path).absoluteFilePath();
    for (int depth = 0; depth < 40; ++depth) {
        const QFileInfo info(current);
        if (!info.isSymLink()) {
            *target = current;
            return true;
        }
        current = info.symLinkTarget();
    }
    *errorCode = ELOOP;
    return false;
}

bool writeAll(int fd, const char *data, qsizetype size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size_t(size));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        size -= written;
    }
    return true;
}

// The temporary file of a save is ".<name>" + kSaveMarker + "<pid>-<kSaveTagDigits hex digits>".
constexpr char kSaveMarker[] = ".kestrava-save-";
constexpr qsizetype kSaveMarkerSize = sizeof kSaveMarker - 1;
constexpr int kSaveTagDigits = 8;
constexpr int kPidDigits = 10;

// ".<name>.kestrava-save-", the part of a temporary file's name that names its target. A long name
// is cut so that the whole temporary name fits in a folder entry.
QByteArray savePrefix(const QByteArray &fileName)
{
    constexpr qsizetype room = NAME_MAX - 1 - kSaveMarkerSize - kPidDigits - 1 - kSaveTagDigits;
    return '.' + fileName.left(room) + QByteArray(kSaveMarker, kSaveMarkerSize);
}

QByteArray saveTemporaryName(const QByteArray &prefix, quint32 tag)
{
    return prefix + QByteArray::number(::getpid()) + '-'
        + QByteArray::number(tag, 16).rightJustified(kSaveTagDigits, '0');
}

// The process that wrote a temporary file, read from what follows the prefix in its name; 0 when
// the rest is not "<pid>-<hex digits>" exactly.
pid_t saveWriter(QByteArrayView rest)
{
    const qsizetype dash = rest.indexOf('-');
    if (dash <= 0 || dash > kPidDigits || rest.size() - dash - 1 != kSaveTagDigits)
        return 0;
    qint64 pid = 0;
    for (char c : rest.first(dash)) {
        if (c < '0' || c > '9')
            return 0;
        pid = pid * 10 + (c - '0');
    }
    for (char c : rest.sliced(dash + 1)) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return 0;
    }
    return pid > 0 && pid <= std::numeric_limits<pid_t>::max() ? pid_t(pid) : 0;
}

bool processRunning(pid_t pid)
{
    // EPERM: it runs under another user.
    return ::kill(pid, 0) == 0 || errno != ESRCH;
}

// Removes the temporary files that saves of this target left when their process was killed: regular
// files of this user whose writing process is gone. Another process may be saving the same file.
void removeStaleTemporaries(const QByteArray &folder, const QByteArray &prefix)
{
    DIR *dir = ::opendir(folder.constData());
    if (!dir)
        return;
    QList<QByteArray> stale;
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArrayView name(entry->d_name);
        if (!name.startsWith(prefix))
            continue;
        const pid_t writer = saveWriter(name.sliced(prefix.size()));
        if (writer == 0 || writer == ::getpid() || processRunning(writer))
            continue;
        struct stat st;
        if (::fstatat(::dirfd(dir), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode)
            && st.st_uid == ::geteuid())
            stale.append(name.toByteArray());
    }
    for (const QByteArray &name : std::as_const(stale))
        ::unlinkat(::dirfd(dir), name.constData(), 0);
    ::closedir(dir);
}

FileStamp stampOf(const struct stat &st)
{
    FileStamp stamp;
    stamp.exists = true;
    stamp.device = quint64(st.st_dev);
    stamp.inode = quint64(st.st_ino);
    stamp.size = qint64(st.st_size);
    stamp.modifiedSeconds = qint64(st.st_mtim.tv_sec);
    stamp.modifiedNanoseconds = qint64(st.st_mtim.tv_nsec);
    return stamp;
}

// Makes the rename itself durable; a failure here no longer puts the data at risk.
void syncFolder(const QByteArray &folder)
{
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

QString lineEndingText(LineEnding lineEnding)
{
    switch (lineEnding) {
    case LineEnding::CrLf:
        return QStringLiteral("\r\n");
    case LineEnding::Cr:
        return QStringLiteral("\r");
    case LineEnding::Lf:
        break;
    }
    return QStringLiteral("\n");
}

QString lineEndingName(LineEnding lineEnding)
{
    switch (lineEnding) {
    case LineEnding::CrLf:
        return QStringLiteral("CRLF");
    case LineEnding::Cr:
        return QStringLiteral("CR");
    case LineEnding::Lf:
        break;
    }
    return QStringLiteral("LF");
}

QString encodingName(const TextFormat &format)
{
    if (format.encoding == TextEncoding::Windows1252)
        return QStringLiteral("Windows-1252");
    return format.bom ? QStringLiteral("UTF-8 BOM") : QStringLiteral("UTF-8");
}

TextFormat detectFormat(const QByteArray &fileBytes)
{
    TextFormat format;
    QByteArrayView body(fileBytes);
    const bool bom = body.startsWith(QByteArrayView(utf8Bom, utf8BomSize));
    if (bom)
        body = body.sliced(utf8BomSize);
    if (body.isValidUtf8()) {
        format.encoding = TextEncoding::Utf8;
        format.bom = bom;
    } else {
        format.encoding = TextEncoding::Windows1252;
        format.bom = false;
    }
    format.lineEnding = detectLineEnding(fileBytes);
    return format;
}

QByteArray toEditorBytes(const QByteArray &fileBytes, const TextFormat &format)
{
    if (format.encoding == TextEncoding::Windows1252)
        return windows1252ToUtf8(fileBytes);
    if (format.bom && fileBytes.startsWith(QByteArrayView(utf8Bom, utf8BomSize)))
        return fileBytes.sliced(utf8BomSize);
    return fileBytes;
}

QByteArray toFileBytes(const QByteArray &editorBytes, const TextFormat &format, bool *lossless)
{
    if (format.encoding == TextEncoding::Windows1252)
        return utf8ToWindows1252(editorBytes, lossless);
    if (lossless)
        *lossless = true;
    if (!format.bom)
        return editorBytes;
    QByteArray out;
    out.reserve(utf8BomSize + editorBytes.size());
    out.append(utf8Bom, utf8BomSize).append(editorBytes);
    return out;
}

QString systemErrorText(int errorCode)
{
    // The GNU strerror_r, which hands back the text (translated by the C library for the locale).
    std::array<char, 256> buffer {};
    return QString::fromLocal8Bit(::strerror_r(errorCode, buffer.data(), buffer.size()));
}

namespace {

// Reads the whole file, or its first `limit` + 1 bytes when it is longer; false with one sentence
// naming the file and the system's reason.
bool readBytes(const QString &path, qint64 limit, QByteArray *bytes, QString *error)
{
    const QString shown = QDir::toNativeSeparators(path);
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    struct stat st;
    int openError = fd < 0 ? errno : 0;
    if (fd >= 0 && ::fstat(fd, &st) != 0)
        openError = errno;
    else if (fd >= 0 && S_ISDIR(st.st_mode))
        openError = EISDIR;
    if (openError != 0) {
        if (fd >= 0)
            ::close(fd);
        *error = QStringLiteral("Impossible d'ouvrir « %1 » : %2").arg(shown, systemErrorText(openError));
        return false;
    }
    // One read past the size finds the end; a file that grows meanwhile gets more room.
    const qint64 wanted = limit + 1;
    qint64 room = S_ISREG(st.st_mode) ? std::min<qint64>(qint64(st.st_size) + 1, wanted) : 65536;
    bytes->resize(qsizetype(room));
    qint64 size = 0;
    while (size < wanted) {
        if (size == room) {
            room = std::min(room * 2, wanted);
            bytes->resize(qsizetype(room));
        }
        const ssize_t got = ::read(fd, bytes->data() + size, size_t(room - size));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            const int readError = errno;
            ::close(fd);
            *error = QStringLiteral("Impossible de lire « %1 » : %2").arg(shown, systemErrorText(readError));
            return false;
        }
        if (got == 0)
            break;
        size += got;
    }
    ::close(fd);
    bytes->truncate(qsizetype(size));
    return true;
}

// The number of the first line longer than `limit` characters, or 0.
qsizetype longLine(QByteArrayView utf8, qsizetype limit)
{
    qsizetype line = 1;
    qsizetype length = 0;
    for (qsizetype i = 0; i < utf8.size(); ++i) {
        const uchar c = uchar(utf8[i]);
        if (c == '\n' || c == '\r') {
            // A CR LF pair ends one line.
            if (!(c == '\r' && i + 1 < utf8.size() && utf8[i + 1] == '\n'))
                ++line;
            length = 0;
        } else if ((c & 0xC0) != 0x80 && ++length > limit) {
            return line;
        }
    }
    return 0;
}

TextReadResult decoded(const QByteArray &bytes)
{
    TextReadResult result;
    result.format = detectFormat(bytes);
    result.editorBytes = toEditorBytes(bytes, result.format);
    result.ok = true;
    return result;
}

} // namespace

TextReadResult readTextFile(const QString &path)
{
    QByteArray bytes;
    TextReadResult result;
    if (!readBytes(path, std::numeric_limits<qint64>::max() - 1, &bytes, &result.error))
        return result;
    return decoded(bytes);
}

TextReadResult readListTextFile(const QString &path, qsizetype maxLineLength)
{
    QByteArray bytes;
    TextReadResult result;
    if (!readBytes(path, kListMaxBytes, &bytes, &result.error))
        return result;
    const QString shown = QDir::toNativeSeparators(path);
    if (bytes.size() > kListMaxBytes) {
        result.error = QStringLiteral("Le fichier « %1 » n'a pas été lu : il dépasse %2 Mo, bien plus que ne contient "
                                      "une liste.")
                           .arg(shown)
                           .arg(kListMaxBytes / (1024 * 1024));
        return result;
    }
    result = decoded(bytes);
    if (const qsizetype line = longLine(result.editorBytes, maxLineLength)) {
        result = {};
        result.error = QStringLiteral("Le fichier « %1 » n'a pas été lu : sa ligne %2 dépasse %3 caractères.")
                           .arg(shown)
                           .arg(line)
                           .arg(maxLineLength);
    }
    return result;
}

FileStamp fileStamp(const QString &path)
{
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return {};
    return stampOf(st);
}

bool writeFileAtomically(const QString &path, const QByteArray &bytes, QString *error,
    const std::function<int()> &beforeRename, FileStamp *written)
{
    const auto fail = [&](const QString &reason) {
        if (error)
            *error = saveError(path, reason);
        return false;
    };

    QString target;
    int resolveError = 0;
    if (!resolveSymlinks(path, &target, &resolveError))
        return fail(systemErrorText(resolveError));
    const QByteArray targetName = QFile::encodeName(target);

    struct stat original;
    const bool exists = ::stat(targetName.constData(), &original) == 0;
    if (!exists && errno != ENOENT)
        return fail(systemErrorText(errno));
    if (exists) {
        if (S_ISDIR(original.st_mode))
            return fail(systemErrorText(EISDIR));
        if (!S_ISREG(original.st_mode))
            return fail(QStringLiteral("ce n'est pas un fichier ordinaire"));
        // A rename would replace a read-only file anyway; the user's protection is respected.
        if (::access(targetName.constData(), W_OK) != 0)
            return fail(systemErrorText(errno));
    }

    const QFileInfo targetInfo(target);
    const QByteArray folder = QFile::encodeName(targetInfo.absolutePath());
    const QByteArray prefix = savePrefix(QFile::encodeName(targetInfo.fileName()));
    removeStaleTemporaries(folder, prefix);
    QByteArray tempName;
    int fd = -1;
    for (int attempt = 0; fd < 0; ++attempt) {
        tempName = folder + '/' + saveTemporaryName(prefix, QRandomGenerator::global()->generate());
        // A new file gets the usual 0666 less the umask; an existing one its own mode below.
        fd = ::open(tempName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, exists ? 0600 : 0666);
        if (fd < 0 && (errno != EEXIST || attempt >= 100))
            return fail(systemErrorText(errno));
    }

    const auto abandon = [&](const QString &reason) {
        if (fd >= 0)
            ::close(fd);
        ::unlink(tempName.constData());
        return fail(reason);
    };

    if (!writeAll(fd, bytes.constData(), bytes.size()))
        return abandon(systemErrorText(errno));
    if (exists) {
        // Keep the owner when we may (saving as root someone else's file); chown before chmod,
        // since changing the owner clears the set-id bits.
        if (original.st_uid != ::geteuid() || original.st_gid != ::getegid()) {
            if (::fchown(fd, original.st_uid, original.st_gid) != 0)
                (void)::fchown(fd, uid_t(-1), original.st_gid);
        }
        if (::fchmod(fd, original.st_mode & 07777) != 0)
            return abandon(systemErrorText(errno));
    }
    if (::fsync(fd) != 0)
        return abandon(systemErrorText(errno));
    // The rename keeps the file's identity and times: this is the file the target names afterwards.
    struct stat writtenStat;
    if (::fstat(fd, &writtenStat) != 0)
        return abandon(systemErrorText(errno));
    const int closed = ::close(fd);
    fd = -1;
    if (closed != 0)
        return abandon(systemErrorText(errno));
    if (beforeRename) {
        if (const int fault = beforeRename())
            return abandon(systemErrorText(fault));
    }
    if (::rename(tempName.constData(), targetName.constData()) != 0)
        return abandon(systemErrorText(errno));
    syncFolder(folder);
    if (written)
        *written = stampOf(writtenStat);
    return true;
}

bool writeTextFile(const QString &path, const QByteArray &editorBytes, const TextFormat &format, QString *error)
{
    return writeFileAtomically(path, toFileBytes(editorBytes, format), error);
}

} // namespace kestrava
