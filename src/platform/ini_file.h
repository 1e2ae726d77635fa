#pragma once
// Kestrava's ini files (projects, FTP sites, favourites, colour schemes, extension lists, custom
// buttons, the desktop's mimeapps.list) in the Windows private-profile format, so that files
// written by the Windows version read the same here. Every write goes to disk at once, and
// everything Kestrava did not change is written back byte for byte.
//
// Section and key names match without regard to case, and the first spelling stays in the file.
// Values are raw: only the spaces and tabs around a key or a value are dropped, nothing is
// unquoted or unescaped. A duplicate section or key is hidden behind the first one. Lines starting
// with ';' or '#', blank lines and lines without '=' are kept as they are and are never keys.

#include "platform/text_file.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <sys/types.h>

namespace kestrava {

class IniFile
{
public:
    // Reads the file now; a missing file is an empty ini. When an existing file cannot be read,
    // errorString() says why and every write fails, so that its content is never lost.
    explicit IniFile(const QString &path);

    QString path() const { return m_path; }
    // The reason the last read or write failed, or empty.
    QString errorString() const { return m_error; }

    QString readString(const QString &section, const QString &key, const QString &defaultValue = {}) const;
    // Like Windows: the leading decimal number of the value ("12px" is 12, "abc" is 0); the
    // default only when the key is missing or empty.
    int readInteger(const QString &section, const QString &key, int defaultValue) const;

    // Sections and keys in file order, each once, as first spelt.
    QStringList sections() const;
    QStringList keys(const QString &section) const;
    bool sectionExists(const QString &section) const;
    bool valueExists(const QString &section, const QString &key) const;

    // Each change is saved at once (atomically). A change the file already has writes nothing.
    // On failure the file and this object keep their previous content and errorString() is set.
    // A file written since it was read here is read again first, so that its changes are kept.
    bool writeString(const QString &section, const QString &key, const QString &value);
    // Removes every section of that name with all its lines.
    bool eraseSection(const QString &section);
    // Removes the key (and any duplicate of it) from the section.
    bool deleteKey(const QString &section, const QString &key);

private:
    enum class LineKind { Other, Section, Entry };
    struct Line
    {
        QString text; // without its line break
        QString ending; // "\n", "\r\n", "\r", or empty on a last line without one
        LineKind kind = LineKind::Other;
        QString name; // section or key name, trimmed
        qsizetype valueStart = 0; // Entry: where the value starts in text
    };
    struct FileIdentity
    {
        bool exists = false;
        dev_t device = 0;
        ino_t inode = 0;
        off_t size = 0;
        qint64 modified = 0; // nanoseconds
        qint64 changed = 0; // nanoseconds

        friend bool operator==(const FileIdentity &, const FileIdentity &) = default;
    };

    static QList<Line> parse(const QString &text);
    static Line parseLine(const QString &text, const QString &ending);
    static QString valueOf(const Line &line);
    FileIdentity currentIdentity(int *statError = nullptr) const;
    bool load();
    bool prepareChange();
    bool commit(QList<Line> lines);
    bool fail(const QString &reason);

    qsizetype sectionLine(const QList<Line> &lines, const QString &section) const;
    qsizetype sectionEnd(const QList<Line> &lines, qsizetype header) const;
    qsizetype entryLine(const QList<Line> &lines, const QString &section, const QString &key) const;

    QString m_path;
    QList<Line> m_lines;
    TextFormat m_format;
    FileIdentity m_identity;
    bool m_readFailed = false;
    QString m_error;
};

} // namespace kestrava
