#include "platform/recent_documents.h"

#include "platform/paths.h"
#include "platform/text_file.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <vector>

namespace kestrava {
namespace {

const QString bookmarkNamespace = QStringLiteral("http://www.freedesktop.org/standards/desktop-bookmarks");
const QString mimeNamespace = QStringLiteral("http://www.freedesktop.org/standards/shared-mime-info");
const QString metadataOwner = QStringLiteral("http://freedesktop.org");
const QString applicationName = QStringLiteral("Kestrava");
const QString applicationExec = QStringLiteral("'kestrava %u'");

// The list as read, every node kept in order so that it is written back as it was. Names are read
// without namespace processing (as prefix:name, with the xmlns attributes as plain attributes) and
// matched through the prefix the file itself declares for each namespace, added when missing.
struct Node
{
    enum Kind { Element, Text, CData, Comment, Instruction, Doctype };
    Kind kind = Element;
    QString name; // element name, or the target of an instruction
    QString text; // text, comment, instruction data or the doctype as written
    std::vector<std::pair<QString, QString>> attributes;
    std::vector<Node> children;

    const QString *find(const QString &key) const
    {
        for (const auto &[name, value] : attributes)
            if (name == key)
                return &value;
        return nullptr;
    }
    QString attribute(const QString &key) const
    {
        const QString *value = find(key);
        return value ? *value : QString();
    }
    bool hasAttribute(const QString &key) const { return find(key); }
    void setAttribute(const QString &key, const QString &value)
    {
        for (auto &[name, stored] : attributes)
            if (name == key) {
                stored = value;
                return;
            }
        attributes.emplace_back(key, value);
    }
    Node *child(const QString &tagName, const QString &key = {}, const QString &value = {})
    {
        for (Node &node : children)
            if (node.kind == Element && node.name == tagName && (key.isEmpty() || node.attribute(key) == value))
                return &node;
        return nullptr;
    }
    Node &ensureChild(const QString &tagName, const QString &key = {}, const QString &value = {})
    {
        if (Node *found = child(tagName, key, value))
            return *found;
        Node node;
        node.name = tagName;
        if (!key.isEmpty())
            node.attributes.emplace_back(key, value);
        children.push_back(std::move(node));
        return children.back();
    }
};

struct List
{
    std::vector<Node> prolog; // comments, instructions and the doctype before the root
    Node root;
    std::vector<Node> epilog;
};

// Reads a list; false with the reason when the text is not well-formed XML.
bool parse(const QByteArray &bytes, List &list, QString &reason)
{
    QXmlStreamReader reader(bytes);
    reader.setNamespaceProcessing(false);
    std::vector<Node *> open;
    bool rootSeen = false;
    const auto place = [&](Node node) {
        if (!open.empty())
            open.back()->children.push_back(std::move(node));
        else
            (rootSeen ? list.epilog : list.prolog).push_back(std::move(node));
    };
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            Node element;
            element.name = reader.qualifiedName().toString();
            for (const QXmlStreamAttribute &attribute : reader.attributes())
                element.attributes.emplace_back(attribute.qualifiedName().toString(), attribute.value().toString());
            if (open.empty()) {
                list.root = std::move(element);
                rootSeen = true;
                open.push_back(&list.root);
            } else {
                open.back()->children.push_back(std::move(element));
                open.push_back(&open.back()->children.back());
            }
            break;
        }
        case QXmlStreamReader::EndElement:
            open.pop_back();
            break;
        case QXmlStreamReader::Characters:
            // Layout between elements is written afresh.
            if (!reader.isWhitespace() && !open.empty())
                place({ reader.isCDATA() ? Node::CData : Node::Text, {}, reader.text().toString(), {}, {} });
            break;
        case QXmlStreamReader::Comment:
            place({ Node::Comment, {}, reader.text().toString(), {}, {} });
            break;
        case QXmlStreamReader::ProcessingInstruction:
            place({ Node::Instruction, reader.processingInstructionTarget().toString(),
                reader.processingInstructionData().toString(), {}, {} });
            break;
        case QXmlStreamReader::DTD:
            place({ Node::Doctype, {}, reader.text().toString(), {}, {} });
            break;
        default:
            break;
        }
    }
    if (reader.hasError()) {
        reason = QStringLiteral("fichier mal formé (ligne %1, colonne %2) : %3")
                     .arg(reader.lineNumber())
                     .arg(reader.columnNumber())
                     .arg(reader.errorString());
        return false;
    }
    return true;
}

void write(QXmlStreamWriter &writer, const Node &node)
{
    switch (node.kind) {
    case Node::Element:
        writer.writeStartElement(node.name);
        for (const auto &[name, value] : node.attributes)
            writer.writeAttribute(name, value);
        for (const Node &child : node.children)
            write(writer, child);
        writer.writeEndElement();
        break;
    case Node::Text:
        writer.writeCharacters(node.text);
        break;
    case Node::CData:
        writer.writeCDATA(node.text);
        break;
    case Node::Comment:
        writer.writeComment(node.text);
        break;
    case Node::Instruction:
        writer.writeProcessingInstruction(node.name, node.text);
        break;
    case Node::Doctype:
        writer.writeDTD(node.text);
        break;
    }
}

QByteArray serialise(const List &list)
{
    QByteArray bytes;
    QXmlStreamWriter writer(&bytes);
    writer.setAutoFormatting(true);
    writer.setAutoFormattingIndent(2);
    writer.writeStartDocument();
    for (const Node &node : list.prolog)
        write(writer, node);
    write(writer, list.root);
    for (const Node &node : list.epilog)
        write(writer, node);
    writer.writeEndDocument();
    return bytes;
}

QString prefixFor(Node &root, const QString &namespaceUri, const QString &preferred)
{
    for (const auto &[name, value] : root.attributes)
        if (name.startsWith(QLatin1String("xmlns:")) && value == namespaceUri)
            return name.mid(6);
    QString prefix = preferred;
    for (int n = 2; root.hasAttribute(QStringLiteral("xmlns:") + prefix); ++n)
        prefix = preferred + QString::number(n);
    root.setAttribute(QStringLiteral("xmlns:") + prefix, namespaceUri);
    return prefix;
}

Node *findBookmark(Node &root, const QString &absolutePath)
{
    for (Node &node : root.children) {
        if (node.kind != Node::Element || node.name != QLatin1String("bookmark"))
            continue;
        // Compared as paths, since another program may percent-encode differently.
        const QUrl url(node.attribute(QStringLiteral("href")));
        if (url.isLocalFile() && QDir::cleanPath(url.toLocalFile()) == absolutePath)
            return &node;
    }
    return nullptr;
}

Node newRoot()
{
    Node root;
    root.name = QStringLiteral("xbel");
    root.attributes = { { QStringLiteral("version"), QStringLiteral("1.0") },
        { QStringLiteral("xmlns:bookmark"), bookmarkNamespace }, { QStringLiteral("xmlns:mime"), mimeNamespace } };
    return root;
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

    List list;
    if (QFileInfo::exists(listFile)) {
        QFile file(listFile);
        if (!file.open(QIODevice::ReadOnly))
            return fail(file.errorString());
        const QByteArray bytes = file.readAll();
        if (file.error() != QFileDevice::NoError)
            return fail(file.errorString());
        // An empty file holds nothing to keep; anything else must be a list we understand.
        if (!bytes.trimmed().isEmpty()) {
            QString reason;
            if (!parse(bytes, list, reason))
                return fail(reason);
            if (list.root.name != QLatin1String("xbel"))
                return fail(QStringLiteral("ce n'est pas une liste XBEL"));
        }
    }
    if (list.root.name.isEmpty()) // no list yet, or an empty file
        list.root = newRoot();

    Node &root = list.root;
    const QString bookmarkPrefix = prefixFor(root, bookmarkNamespace, QStringLiteral("bookmark"));
    const QString mimePrefix = prefixFor(root, mimeNamespace, QStringLiteral("mime"));

    const QString absolutePath = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    const QString now = QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);

    Node *bookmark = findBookmark(root, absolutePath);
    if (!bookmark) {
        Node added;
        added.name = QStringLiteral("bookmark");
        added.attributes
            = { { QStringLiteral("href"), QString::fromLatin1(QUrl::fromLocalFile(absolutePath).toEncoded()) },
                  { QStringLiteral("added"), now } };
        root.children.push_back(std::move(added));
        bookmark = &root.children.back();
    }
    bookmark->setAttribute(QStringLiteral("modified"), now);
    bookmark->setAttribute(QStringLiteral("visited"), now);

    Node &info = bookmark->ensureChild(QStringLiteral("info"));
    Node &metadata = info.ensureChild(QStringLiteral("metadata"), QStringLiteral("owner"), metadataOwner);

    const QString mimeTag = mimePrefix + QStringLiteral(":mime-type");
    Node *mime = metadata.child(mimeTag);
    if (!mime) {
        Node type;
        type.name = mimeTag;
        // First, where desktops put it.
        mime = &*metadata.children.insert(metadata.children.begin(), std::move(type));
    }
    if (!mimeType.isEmpty() || !mime->hasAttribute(QStringLiteral("type")))
        mime->setAttribute(
            QStringLiteral("type"), mimeType.isEmpty() ? QStringLiteral("application/octet-stream") : mimeType);

    Node &applications = metadata.ensureChild(bookmarkPrefix + QStringLiteral(":applications"));
    Node &application = applications.ensureChild(
        bookmarkPrefix + QStringLiteral(":application"), QStringLiteral("name"), applicationName);
    application.setAttribute(QStringLiteral("exec"), applicationExec);
    application.setAttribute(QStringLiteral("modified"), now);
    application.setAttribute(
        QStringLiteral("count"), QString::number(application.attribute(QStringLiteral("count")).toInt() + 1));

    if (!QDir().mkpath(paths::dataHome()))
        return fail(QStringLiteral("impossible de créer le dossier %1").arg(paths::dataHome()));
    QString writeError;
    if (!writeFileAtomically(listFile, serialise(list), &writeError)) {
        if (error)
            *error = writeError;
        return false;
    }
    return true;
}

} // namespace kestrava
