#pragma once
// Reading and saving documents so that a file the user did not edit is written back byte for byte:
// the editor holds UTF-8 bytes, and the file's encoding, byte order mark and line ending are
// remembered beside them. Also the atomic save every Kestrava file write goes through.

#include <QByteArray>
#include <QString>

#include <functional>

namespace kestrava {

enum class TextEncoding { Utf8, Windows1252 };
enum class LineEnding { Lf, CrLf, Cr };

struct TextFormat
{
    TextEncoding encoding = TextEncoding::Utf8;
    bool bom = false;
    // The line ending for text Kestrava inserts; the document's own line breaks are never
    // converted.
    LineEnding lineEnding = LineEnding::Lf;

    friend bool operator==(const TextFormat &, const TextFormat &) = default;
};

// "\n", "\r\n" or "\r".
QString lineEndingText(LineEnding lineEnding);
// "LF", "CRLF" or "CR", as the status panel shows it.
QString lineEndingName(LineEnding lineEnding);
// "UTF-8", "UTF-8 BOM" or "Windows-1252", as the status panel shows it.
QString encodingName(const TextFormat &format);

// Valid UTF-8 (after an optional byte order mark) is UTF-8, anything else Windows-1252. The line
// ending is the most frequent one in the file; a tie goes to LF, then CRLF; LF when there is none.
TextFormat detectFormat(const QByteArray &fileBytes);

// The file's bytes as the UTF-8 bytes the editor holds: the byte order mark is dropped and
// Windows-1252 is converted. Every byte value, NUL included, survives the trip back.
QByteArray toEditorBytes(const QByteArray &fileBytes, const TextFormat &format);

// The editor's UTF-8 bytes as the file's bytes. A character Windows-1252 cannot hold is written as
// '?' and *lossless is set to false (callers ask the user before saving that way).
QByteArray toFileBytes(const QByteArray &editorBytes, const TextFormat &format, bool *lossless = nullptr);

struct TextReadResult
{
    bool ok = false;
    QByteArray editorBytes;
    TextFormat format;
    QString error;
};

// The file as a document: ok false when it cannot be read, with one sentence naming it and the
// system's reason in *error.
TextReadResult readTextFile(const QString &path);

// Lists Kestrava reads whole and keeps at hand (correction lists, user lists). No list a person keeps
// comes near this; past it a file is refused rather than read.
inline constexpr qint64 kListMaxBytes = qint64(5) * 1024 * 1024;

// readTextFile() for such a list: a file larger than kListMaxBytes (never read further), or with a
// line longer than `maxLineLength` characters, is refused with one French sentence naming it.
TextReadResult readListTextFile(const QString &path, qsizetype maxLineLength);

// The C library's text for a system error code (an errno value), in the user's language: it follows
// the locale Kestrava runs with.
QString systemErrorText(int errorCode);

// Which file a path names and how it was last written: device and inode, size, and modification time
// to the nanosecond. A file replaced by another (a copy that keeps the times, another program's own
// atomic save) has another identity even when its size and time are the same.
struct FileStamp
{
    bool exists = false;
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = -1;
    qint64 modifiedSeconds = 0;
    qint64 modifiedNanoseconds = 0;

    friend bool operator==(const FileStamp &, const FileStamp &) = default;
};

// The stamp of the file `path` names, symbolic links followed; `exists` is false when there is none.
FileStamp fileStamp(const QString &path);

// Replaces the file in one step: the bytes go to a temporary file in the same folder, which is
// flushed to disk, given the original's permissions and renamed over it. A symbolic link is
// followed, so its target is replaced and the link stays. On failure the original is untouched,
// no temporary file is left behind and *error holds the system's reason. A file without write
// permission is refused even though the rename could replace it.
//
// The temporary file is hidden and named after its target and the saving process:
// ".<name>.kestrava-save-<process id>-<8 hexadecimal digits>" (a long name is cut to leave room).
// A process killed while saving leaves one behind, so each save first removes the ones of its
// target whose process is gone; those of a running process and any other file are left alone.
//
// *written receives the stamp of the file as written, taken before the rename, so that a change made
// by another program right after the save is not mistaken for Kestrava's own.
//
// *error is one sentence: "Impossible d'enregistrer « <path> » : <the system's reason>".
//
// beforeRename runs once the temporary file is complete, just before the rename; it returns 0 to go
// on, or a system error code to abandon the save as if the system had reported that error at that
// moment (a full disk, say). Only tests need it.
bool writeFileAtomically(const QString &path, const QByteArray &bytes, QString *error = nullptr,
    const std::function<int()> &beforeRename = {}, FileStamp *written = nullptr);

// toFileBytes() then writeFileAtomically(). Characters Windows-1252 cannot hold become '?'.
bool writeTextFile(
    const QString &path, const QByteArray &editorBytes, const TextFormat &format, QString *error = nullptr);

} // namespace kestrava
