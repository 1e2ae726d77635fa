#include "platform/recent_documents.h"

#include "platform/paths.h"
#include "platform/text_file.h"

#include <QDateTime>
#include <QDir>
#include <QDomDocument>
#include <QDomElement>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

namespace kestrava {
namespace {

const QString bookmarkNamespace =
        QStringLiteral("http://www.freedesktop.org/standards/desktop-bookmarks");
const QString mimeNamespace =
        QStringLiteral("http://www.freedesktop.org/standards/shared-mime-info");
const QString metadataOwner = QStringLiteral("http://freedesktop.org");
const QString applicationName = QStringLiteral("Kestrava");
const QString applicationExec = QStringLiteral("'kestrava %u'");

// The file is read without namespace processing so that it is written back as it was; names are
// matched through the prefix the file itself declares for each namespace, added when missing.
QString prefixFor(QDomElement &root, const QString &namespaceUri, const QString &preferred)
{
    const QDomNamedNodeMap attributes = root.attributes();
    for (int i = 0; i < attributes.count(); ++i) {
        const QDomAttr attribute = attributes.item(i).toAttr();
        if (attribute.name().startsWith(QLatin1String("xmlns:"))
            && attribute.value() == namespaceUri)
            return attribute.name().mid(6);
    }
    QString prefix = preferred;
    for (int n = 2; root.hasAttribute(QStringLiteral("xmlns:") + prefix); ++n)
        prefix = preferred + QString::number(n);
    root.setAttribute(QStringLiteral("xmlns:") + prefix, namespaceUri);
    return prefix;
}

QDomElement childElement(const QDomElement &parent, const QString &tagName,
                         const QString &attribute = {}, const QString &value = {})
{
    for (QDomElement e = parent.firstChildElement(tagName); !e.isNull();
         e = e.nextSiblingElement(tagName)) {
        if (attribute.isEmpty() || e.attribute(attribute) == value)
            return e;
    }
    return {};
}

QDomElement ensureChild(QDomDocument &document, QDomElement &parent, const QString &tagName,
                        const QString &attribute = {}, const QString &value = {})
{
    QDomElement e = childElement(parent, tagName, attribute, value);
    if (e.isNull()) {
        e = document.createElement(tagName);
        if (!attribute.isEmpty())
            e.setAttribute(attribute, value);
        parent.appendChild(e);
    }
    return e;
}

QDomElement findBookmark(const QDomElement &root, const QString &absolutePath)
{
    for (QDomElement e = root.firstChildElement(QStringLiteral("bookmark")); !e.isNull();
         e = e.nextSiblingElement(QStringLiteral("bookmark"))) {
        // Compared as paths, since another program may percent-encode differently.
        const QUrl url(e.attribute(QStringLiteral("href")));
        if (url.isLocalFile() && QDir::cleanPath(url.toLocalFile()) == absolutePath)
            return e;
    }
    return {};
}

QDomDocument newList()
{
    QDomDocument document;
    document.appendChild(document.createProcessingInstruction(
            QStringLiteral("xml"), QStringLiteral("version=\"1.0\" encoding=\"UTF-8\"")));
    QDomElement root = document.createElement(QStringLiteral("xbel"));
    root.setAttribute(QStringLiteral("version"), QStringLiteral("1.0"));
    root.setAttribute(QStringLiteral("xmlns:bookmark"), bookmarkNamespace);
    root.setAttribute(QStringLiteral("xmlns:mime"), mimeNamespace);
    document.appendChild(root);
    return document;
}

} // namespace

QString recentDocumentsFile()
{
    return paths::dataHome() + QStringLiteral("/recently-used.xbel");
}

bool addRecentDocument(const QString &path, const QString &mimeType, QString *error)
{
    const QString listFile = recentDocumentsFile();
    const auto fail = [&](const QString &reason) {
        if (error)
            *error = QStringLiteral("Impossible de mettre à jour « %1 » : %2")
                             .arg(QDir::toNativeSeparators(listFile), reason);
        return false;
    };

    QDomDocument document;
    if (QFileInfo::exists(listFile)) {
        QFile file(listFile);
        if (!file.open(QIODevice::ReadOnly))
            return fail(file.errorString());
        const QByteArray bytes = file.readAll();
        if (file.error() != QFileDevice::NoError)
            return fail(file.errorString());
        // An empty file holds nothing to keep; anything else must be a list we understand.
        if (!bytes.trimmed().isEmpty()) {
            QString message;
            int line = 0;
            int column = 0;
            if (!document.setContent(bytes, false, &message, &line, &column))
                return fail(QStringLiteral("fichier mal formé (ligne %1, colonne %2) : %3")
                                    .arg(line)
                                    .arg(column)
                                    .arg(message));
            if (document.documentElement().tagName() != QLatin1String("xbel"))
                return fail(QStringLiteral("ce n'est pas une liste XBEL"));
        }
    }
    if (document.documentElement().isNull())
        document = newList();

    QDomElement root = document.documentElement();
    const QString bookmarkPrefix = prefixFor(root, bookmarkNamespace, QStringLiteral("bookmark"));
    const QString mimePrefix = prefixFor(root, mimeNamespace, QStringLiteral("mime"));

    const QString absolutePath = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    const QString now = QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);

    QDomElement bookmark = findBookmark(root, absolutePath);
    if (bookmark.isNull()) {
        bookmark = document.createElement(QStringLiteral("bookmark"));
        bookmark.setAttribute(QStringLiteral("href"),
                              QString::fromLatin1(QUrl::fromLocalFile(absolutePath).toEncoded()));
        bookmark.setAttribute(QStringLiteral("added"), now);
        root.appendChild(bookmark);
    }
    bookmark.setAttribute(QStringLiteral("modified"), now);
    bookmark.setAttribute(QStringLiteral("visited"), now);

    QDomElement info = ensureChild(document, bookmark, QStringLiteral("info"));
    QDomElement metadata = ensureChild(document, info, QStringLiteral("metadata"),
                                       QStringLiteral("owner"), metadataOwner);

    const QString mimeTag = mimePrefix + QStringLiteral(":mime-type");
    QDomElement mime = childElement(metadata, mimeTag);
    if (mime.isNull()) {
        mime = document.createElement(mimeTag);
        metadata.insertBefore(mime, QDomNode()); // first, where desktops put it
    }
    if (!mimeType.isEmpty() || !mime.hasAttribute(QStringLiteral("type")))
        mime.setAttribute(QStringLiteral("type"),
                          mimeType.isEmpty() ? QStringLiteral("application/octet-stream")
                                             : mimeType);

    QDomElement applications =
            ensureChild(document, metadata, bookmarkPrefix + QStringLiteral(":applications"));
    QDomElement application =
            ensureChild(document, applications, bookmarkPrefix + QStringLiteral(":application"),
                        QStringLiteral("name"), applicationName);
    application.setAttribute(QStringLiteral("exec"), applicationExec);
    application.setAttribute(QStringLiteral("modified"), now);
    application.setAttribute(QStringLiteral("count"),
                             application.attribute(QStringLiteral("count")).toInt() + 1);

    if (!QDir().mkpath(paths::dataHome()))
        return fail(QStringLiteral("impossible de créer le dossier %1").arg(paths::dataHome()));
    QString writeError;
    if (!writeFileAtomically(listFile, document.toByteArray(2), &writeError)) {
        if (error)
            *error = writeError;
        return false;
    }
    return true;
}

} // namespace kestrava
