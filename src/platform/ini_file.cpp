/*
 * Keeps an ini file as a list of lines, each classified as section, entry or other and holding its
 * original text and line break beside the parsed name. Reads look names up in that list. A change
 * first goes through prepareChange(), which reloads the list if the file on disk is no longer the
 * one last seen, then edits a copy and passes it to commit(). That joins the copy into text,
 * writes it, and only then makes it the current list, so line indexes found before prepareChange()
 * must not be used after it.
 */
#include "platform/ini_file.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <climits>

#include <sys/stat.h>

namespace kestrava {
namespace {

// Shared by the trimming and by the search for a value's start, so both agree on what counts as
// blank.
bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

// Only spaces and tabs, as Windows trims; a no-break space belongs to the value.
QStringView trimmedView(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    // The bound on begin matters for text made only of blanks: with three spaces begin is already
    // 3, so this loop does not run and the view is empty.
    while (end > begin && isBlank(text[end - 1]))
        --end;
    return text.sliced(begin, end - begin);
}

bool sameName(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool hasLineBreak(const QString &text)
{
    return text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
}

// Refuses names that would not read back as written: "a]b" would come back as "a", and outer
// blanks would be trimmed. An empty result means the name is valid.
QString sectionNameError(const QString &section)
{
    if (section.isEmpty() || trimmedView(section).size() != section.size() || section.contains(QLatin1Char(']'))
        || hasLineBreak(section))
        return QStringLiteral("nom de section invalide : « %1 »").arg(section);
    return {};
}

// An '=' would end the key early, a leading ';' or '#' would turn the line into a comment, and a
// leading '[' could turn it into a section header. Empty means valid, as above.
QString keyNameError(const QString &key)
{
    if (key.isEmpty() || trimmedView(key).size() != key.size() || key.contains(QLatin1Char('='))
        || key.startsWith(QLatin1Char('[')) || key.startsWith(QLatin1Char(';')) || key.startsWith(QLatin1Char('#'))
        || hasLineBreak(key))
        return QStringLiteral("nom de clé invalide : « %1 »").arg(key);
    return {};
}

// Joins both parts into one comparable number: 2 s and 5 ns give 2000000005.
qint64 nanoseconds(const struct timespec &time)
{
    return qint64(time.tv_sec) * 1000000000 + time.tv_nsec;
}

} // namespace

IniFile::IniFile(const QString &path) : m_path(path)
{
    load();
}

// Describes the file by device, inode, size and times, so that a replacement by rename shows as
// well as an edit in place. On failure it returns the default identity, so two looks at a missing
// file compare equal; statError is written only then.
IniFile::FileIdentity IniFile::currentIdentity(int *statError) const
{
    FileIdentity identity;
    struct stat st;
    const QByteArray name = QFile::encodeName(m_path);
    if (::stat(name.constData(), &st) != 0) {
        if (statError)
            *statError = errno;
        return identity;
    }
    identity.exists = true;
    identity.device = st.st_dev;
    identity.inode = st.st_ino;
    identity.size = st.st_size;
    identity.modified = nanoseconds(st.st_mtim);
    identity.changed = nanoseconds(st.st_ctim);
    return identity;
}

bool IniFile::load()
{
    m_lines.clear();
    m_format = TextFormat();
    // Reset here so that a later attempt can succeed after an earlier read failed.
    m_readFailed = false;
    int statError = 0;
    // Taken before the content is read: a write that lands in between leaves an older identity
    // here, and the next change then reloads the file.
    m_identity = currentIdentity(&statError);
    if (!m_identity.exists && statError == ENOENT)
        return true; // a new file; anything else, readTextFile() reports

    const TextReadResult read = readTextFile(m_path);
    if (!read.ok) {
        m_readFailed = true;
        m_error = read.error;
        return false;
    }
    m_format = read.format;
    m_lines = parse(QString::fromUtf8(read.editorBytes));
    return true;
}

// Splits at "\n", "\r\n" or a lone "\r" and records which one ended each line, so mixed files can
// be joined back unchanged. "a\r\nb" gives "a" ending in "\r\n" and "b" with no ending.
QList<IniFile::Line> IniFile::parse(const QString &text)
{
    QList<Line> lines;
    qsizetype start = 0;
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('\n') && c != QLatin1Char('\r'))
            continue;
        qsizetype endingSize = 1;
        if (c == QLatin1Char('\r') && i + 1 < size && text.at(i + 1) == QLatin1Char('\n'))
            endingSize = 2;
        lines.append(parseLine(text.sliced(start, i - start), text.sliced(i, endingSize)));
        // The loop's own increment covers one character of the break, so only the second one of
        // "\r\n" is skipped here.
        i += endingSize - 1;
        start = i + 1;
    }
    // A text that ends in a line break gets no extra empty line.
    if (start < size)
        lines.append(parseLine(text.sliced(start), QString()));
    return lines;
}

// Tests for a section first, then a comment, then an entry; the rest stays Other. A '[' without a
// ']' falls through, so "[a=b" is an entry named "[a". Text after the ']' is ignored for the name
// but stays in the line.
IniFile::Line IniFile::parseLine(const QString &text, const QString &ending)
{
    Line line;
    line.text = text;
    line.ending = ending;
    const QStringView content = trimmedView(text);
    if (content.startsWith(QLatin1Char('['))) {
        const qsizetype close = content.indexOf(QLatin1Char(']'));
        if (close > 0) {
            line.kind = LineKind::Section;
            line.name = trimmedView(content.sliced(1, close - 1)).toString();
            return line;
        }
    }
    if (content.startsWith(QLatin1Char(';')) || content.startsWith(QLatin1Char('#')))
        return line;
    const qsizetype equals = text.indexOf(QLatin1Char('='));
    if (equals < 0)
        return line;
    const QStringView key = trimmedView(QStringView(text).first(equals));
    if (key.isEmpty())
        return line;
    line.kind = LineKind::Entry;
    line.name = key.toString();
    // Counted in the untrimmed text, because writeString() keeps everything before this position.
    // For "  key = v" the '=' is at 6 and the value starts at 8.
    line.valueStart = equals + 1;
    while (line.valueStart < text.size() && isBlank(text.at(line.valueStart)))
        ++line.valueStart;
    return line;
}

// Meant for Entry lines: on other kinds valueStart is 0 and the whole line would come back.
QString IniFile::valueOf(const Line &line)
{
    return trimmedView(QStringView(line.text).sliced(line.valueStart)).toString();
}

qsizetype IniFile::sectionLine(const QList<Line> &lines, const QString &section) const
{
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i].kind == LineKind::Section && sameName(lines[i].name, section))
            return i;
    }
    return -1;
}

// Returns the index just past the section's last line, which is the list size for the last
// section.
qsizetype IniFile::sectionEnd(const QList<Line> &lines, qsizetype header) const
{
    qsizetype i = header + 1;
    while (i < lines.size() && lines[i].kind != LineKind::Section)
        ++i;
    return i;
}

// Searches the first section of that name only; a key found just in a later duplicate section
// counts as missing.
qsizetype IniFile::entryLine(const QList<Line> &lines, const QString &section, const QString &key) const
{
    const qsizetype header = sectionLine(lines, section);
    if (header < 0)
        return -1;
    const qsizetype end = sectionEnd(lines, header);
    for (qsizetype i = header + 1; i < end; ++i) {
        if (lines[i].kind == LineKind::Entry && sameName(lines[i].name, key))
            return i;
    }
    return -1;
}

QString IniFile::readString(const QString &section, const QString &key, const QString &defaultValue) const
{
    const qsizetype line = entryLine(m_lines, section, key);
    // A key that is present with an empty value gives an empty string, not the default.
    return line < 0 ? defaultValue : valueOf(m_lines[line]);
}

int IniFile::readInteger(const QString &section, const QString &key, int defaultValue) const
{
    const QString value = readString(section, key);
    if (value.isEmpty())
        return defaultValue;
    qsizetype i = 0;
    bool negative = false;
    if (value.at(0) == QLatin1Char('-') || value.at(0) == QLatin1Char('+')) {
        negative = value.at(0) == QLatin1Char('-');
        ++i;
    }
    qint64 number = 0;
    for (; i < value.size() && value.at(i) >= QLatin1Char('0') && value.at(i) <= QLatin1Char('9'); ++i) {
        number = number * 10 + (value.at(i).unicode() - '0');
        // Stopping here keeps long digit strings from overflowing. The limit is one above INT_MAX
        // so that -2147483648 still reads exactly; "99999999999" stops at 9999999999 and is
        // clamped to 2147483647.
        if (number > qint64(INT_MAX) + 1)
            break; // saturates below
    }
    if (negative)
        number = -number;
    return int(qBound(qint64(INT_MIN), number, qint64(INT_MAX)));
}

QStringList IniFile::sections() const
{
    QStringList names;
    for (const Line &line : m_lines) {
        if (line.kind == LineKind::Section && !names.contains(line.name, Qt::CaseInsensitive))
            names.append(line.name);
    }
    return names;
}

// Lists the keys of the first section of that name, the same one entryLine() searches, so each
// name returned can be read.
QStringList IniFile::keys(const QString &section) const
{
    QStringList names;
    const qsizetype header = sectionLine(m_lines, section);
    if (header < 0)
        return names;
    const qsizetype end = sectionEnd(m_lines, header);
    for (qsizetype i = header + 1; i < end; ++i) {
        const Line &line = m_lines[i];
        if (line.kind == LineKind::Entry && !names.contains(line.name, Qt::CaseInsensitive))
            names.append(line.name);
    }
    return names;
}

bool IniFile::sectionExists(const QString &section) const
{
    return sectionLine(m_lines, section) >= 0;
}

bool IniFile::valueExists(const QString &section, const QString &key) const
{
    return entryLine(m_lines, section, key) >= 0;
}

// Returns false so that a caller can record the reason and leave in one statement.
bool IniFile::fail(const QString &reason)
{
    m_error = reason;
    return false;
}

// Must run before a change copies m_lines, or the write would put back the content from before
// another program's edit. A failed read is tried again here, and while it keeps failing the change
// is refused.
bool IniFile::prepareChange()
{
    if (m_readFailed || currentIdentity() != m_identity)
        load();
    if (m_readFailed)
        return false; // load() said why
    m_error.clear();
    return true;
}

// Takes the edited list by value and touches the members only after the write succeeded, so a
// failed write leaves the object on its previous lines and format.
bool IniFile::commit(QList<Line> lines)
{
    QString text;
    for (const Line &line : lines)
        text += line.text + line.ending;
    const QByteArray editorBytes = text.toUtf8();

    TextFormat format = m_format;
    bool lossless = true;
    QByteArray fileBytes = toFileBytes(editorBytes, format, &lossless);
    if (!lossless) {
        // A value Windows-1252 cannot hold: the whole file becomes UTF-8 rather than lose it.
        format.encoding = TextEncoding::Utf8;
        // The bytes below are written without a byte order mark, and the remembered format has to
        // match them.
        format.bom = false;
        fileBytes = editorBytes;
    }

    QString error;
    if (!writeFileAtomically(m_path, fileBytes, &error))
        return fail(error);
    m_lines = std::move(lines);
    m_format = format;
    // Without the new identity, the next change would take this write for someone else's and
    // reload the file.
    m_identity = currentIdentity();
    return true;
}

// Replaces the value of the first matching entry, else adds the entry to the first matching
// section, else appends a new section. Names are checked before anything is read again or written.
bool IniFile::writeString(const QString &section, const QString &key, const QString &value)
{
    QString invalid = sectionNameError(section);
    if (invalid.isEmpty())
        invalid = keyNameError(key);
    if (invalid.isEmpty() && hasLineBreak(value))
        invalid = QStringLiteral("une valeur ne peut pas contenir de saut de ligne");
    if (!invalid.isEmpty())
        return fail(
            QStringLiteral("Impossible d'écrire dans « %1 » : %2").arg(QDir::toNativeSeparators(m_path), invalid));
    if (!prepareChange())
        return false;

    QList<Line> lines = m_lines;
    const QString ending = lineEndingText(m_format.lineEnding);
    const qsizetype existing = entryLine(lines, section, key);
    if (existing >= 0) {
        Line &line = lines[existing];
        if (valueOf(line) == value)
            return true;
        // Keeps the key's spelling and the blanks around '=': "Key = old" becomes "Key = new".
        // Blanks after the old value go.
        line.text = line.text.left(line.valueStart) + value;
        return commit(std::move(lines));
    }

    // Parsed like a line from disk, so its name and valueStart are ready for later lookups.
    const Line entry = parseLine(key + QLatin1Char('=') + value, ending);
    const qsizetype header = sectionLine(lines, section);
    if (header >= 0) {
        // After the section's last non-blank line, so that its separating blank lines stay last.
        qsizetype position = sectionEnd(lines, header);
        // Stops just below the header, so an empty section gets its key there. With the header at
        // 0, an entry at 1, a blank line at 2 and the next section at 3, the position becomes 2.
        while (position > header + 1 && trimmedView(lines[position - 1].text).isEmpty())
            --position;
        // Only the file's last line can lack a break; without one the new entry would be glued to
        // it.
        if (lines[position - 1].ending.isEmpty())
            lines[position - 1].ending = ending;
        lines.insert(position, entry);
        return commit(std::move(lines));
    }

    if (!lines.isEmpty()) {
        if (lines.last().ending.isEmpty())
            lines.last().ending = ending;
        // One blank line sets the new section apart, unless the file already ends with one.
        if (!trimmedView(lines.last().text).isEmpty())
            lines.append(parseLine(QString(), ending));
    }
    lines.append(parseLine(QLatin1Char('[') + section + QLatin1Char(']'), ending));
    lines.append(entry);
    return commit(std::move(lines));
}

bool IniFile::eraseSection(const QString &section)
{
    if (!prepareChange())
        return false;
    QList<Line> lines = m_lines;
    bool changed = false;
    // Searches again after each removal because the indexes have shifted. Each pass removes at
    // least the header, so the loop ends.
    for (qsizetype header = sectionLine(lines, section); header >= 0; header = sectionLine(lines, section)) {
        lines.remove(header, sectionEnd(lines, header) - header);
        changed = true;
    }
    return changed ? commit(std::move(lines)) : true;
}

bool IniFile::deleteKey(const QString &section, const QString &key)
{
    if (!prepareChange())
        return false;
    QList<Line> lines = m_lines;
    const qsizetype header = sectionLine(lines, section);
    if (header < 0)
        return true;
    bool changed = false;
    // Runs backwards so that a removal does not shift the lines still to be checked.
    for (qsizetype i = sectionEnd(lines, header) - 1; i > header; --i) {
        if (lines[i].kind == LineKind::Entry && sameName(lines[i].name, key)) {
            lines.remove(i);
            changed = true;
        }
    }
    return changed ? commit(std::move(lines)) : true;
}

} // namespace kestrava
