/*
 * Supplies the tag list from a compiled-in resource and reads list files from disk. Both texts go
 * through the same line splitter, while ensureHtmlList() copies the resource's bytes to disk
 * undecoded.
 */
#include "workspace/completion_files.h"

#include "platform/text_file.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

// The lists are compiled into the library; a static library needs its resources registered by hand.
static void initListResources()
{
    // Q_INIT_RESOURCE cannot be used inside a namespace, so this function stands outside kestrava.
    Q_INIT_RESOURCE(lists);
}

namespace kestrava {
namespace {

const auto kBuiltInHtmlList = QStringLiteral(":/lists/html.kvl");

QByteArray builtInHtmlBytes()
{
    initListResources();
    QFile file(kBuiltInHtmlList);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

QStringList splitLines(const QString &text)
{
    // The two-character break is tried first, so "\r\n" counts as one break. Empty lines are
    // dropped below, but a line holding only spaces stays.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n|\r"));
    QStringList lines = text.split(lineBreak);
    lines.removeAll(QString());
    return lines;
}

} // namespace

QStringList builtInHtmlTags()
{
    return splitLines(QString::fromUtf8(builtInHtmlBytes()));
}

QString htmlListPath(const QString &dataDir)
{
    return dataDir + QStringLiteral("/html.kvl");
}

bool ensureHtmlList(const QString &dataDir, QString *error)
{
    const QString path = htmlListPath(dataDir);
    if (QFileInfo::exists(path))
        return true;
    return writeFileAtomically(path, builtInHtmlBytes(), error);
}

QStringList readListFile(const QString &path)
{
    const TextReadResult read = readTextFile(path);
    if (!read.ok)
        return {};
    return splitLines(QString::fromUtf8(read.editorBytes));
}

} // namespace kestrava
