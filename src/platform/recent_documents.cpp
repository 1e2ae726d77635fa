#include "platform/recent_documents.h"

#include "platform/paths.h"
#include "platform/text_file.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <QXmlStreamReader>

#include <vector>

namespace kestrava {
namespace {

const QString bookmarkNamespace = QStringLiteral("http://www.freedesktop.org/standards/desktop-bookmarks");
const QString mimeNamespace = QStringLiteral("http://www.freedesktop.org/standards/shared-mime-info");
const QString metadataOwner = QStringLiteral("http://freedesktop.org");
const QString applicationName = QStringLiteral("Kestrava");
const QString applicationExec = QStringLiteral("'kestrava %u'");

// No desktop's list comes near these: a list holds flat bookmarks a few elements deep, and the
// desktops keep it to at most a few thousand entries. Past them the list is left alone.
constexpr qint64 kMaxListBytes = qint64(8) * 1024 * 1024;
constexpr int kMaxDepth = 64;

// What Kestrava looks at in a list: the root, the bookmark of the file it adds and, inside it, the
// freedesktop metadata with its mime type and the Kestrava application entry.
enum class Role { None, Root, Bookmark, Info, Metadata, MimeType, Applications, Application };

// The list as read. Everything Kestrava does not look at (other programs' bookmarks, elements it
// does not know, comments, layout) is a piece of text kept exactly as read, so that the list is
// written back byte for byte apart from Kestrava's own entry.
struct Node
{
    Role role = Role::None; // None: a piece of text kept as read
    QString text; // that text
    QString name;
    std::vector<std::pair<QString, QString>> attributes;
    QString startTag; // as read; empty for an element Kestrava adds
    QString endTag; // as read; empty for an element read as <name/>
    bool rewritten = false; // its start tag is written afresh
    int depth = 0; // the root's is 0
    std::vector<Node> children;

    bool isElement() const { return role != Role::None; }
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
        rewritten = true;
        for (auto &[name, stored] : attributes)
            if (name == key) {
                stored = value;
                return;
            }
        attributes.emplace_back(key, value);
    }
    Node *child(Role wanted)
    {
        for (Node &node : children)
            if (node.role == wanted)
                return &node;
        return nullptr;
    }
};

struct List
{
    QString prolog; // the XML declaration, comments and the doctype before the root, as read
    Node root;
    QString epilog;
};

Node element(Role role, const QString &name, std::vector<std::pair<QString, QString>> attributes = {})
{
    Node node;
    node.role = role;
    node.name = name;
    node.attributes = std::move(attributes);
    return node;
}

Node piece(const QString &text)
{
    Node node;
    node.text = text;
    return node;
}

QString indent(int depth)
{
    return QLatin1Char('\n') + QString(2 * depth, QLatin1Char(' '));
}

// Adds an element Kestrava writes to `parent`, on a line of its own indented by its depth: first,
// or last (before the layout that leads to the parent's end tag).
Node &addChild(Node &parent, Node child, bool first = false)
{
    child.depth = parent.depth + 1;
    if (!parent.startTag.isEmpty() && parent.endTag.isEmpty())
        parent.rewritten = true; // read as <name/>: it gets an end tag
    auto at = parent.children.end();
    if (first) {
        at = parent.children.begin();
    } else if (!parent.children.empty() && !parent.children.back().isElement()
        && parent.children.back().text.trimmed().isEmpty()) {
        at = parent.children.end() - 1;
    } else {
        at = parent.children.insert(at, piece(indent(parent.depth))); // before the end tag
    }
    at = parent.children.insert(at, piece(indent(child.depth)));
    return *parent.children.insert(at + 1, std::move(child));
}

// What the reader does with an element, from its parent and its own name and attributes; the
// prefixes are those the root declares.
struct Finder
{
    QString absolutePath;
    QString bookmarkPrefix;
    QString mimePrefix;

    static bool isListed(const QString &href, const QString &absolutePath)
    {
        // Compared as paths, since another program may percent-encode differently.
        const QUrl url(href);
        return url.isLocalFile() && QDir::cleanPath(url.toLocalFile()) == absolutePath;
    }

    Role roleOf(Node &parent, const QString &name, const QXmlStreamAttributes &attributes) const
    {
        Role role = Role::None;
        switch (parent.role) {
        case Role::Root:
            if (name == QLatin1String("bookmark")
                && isListed(attributes.value(QLatin1String("href")).toString(), absolutePath))
                role = Role::Bookmark;
            break;
        case Role::Bookmark:
            if (name == QLatin1String("info"))
                role = Role::Info;
            break;
        case Role::Info:
            if (name == QLatin1String("metadata") && attributes.value(QLatin1String("owner")) == metadataOwner)
                role = Role::Metadata;
            break;
        case Role::Metadata:
            if (name == mimePrefix + QStringLiteral(":mime-type"))
                role = Role::MimeType;
            else if (name == bookmarkPrefix + QStringLiteral(":applications"))
                role = Role::Applications;
            break;
        case Role::Applications:
            if (name == bookmarkPrefix + QStringLiteral(":application")
                && attributes.value(QLatin1String("name")) == applicationName)
                role = Role::Application;
            break;
        default:
            break;
        }
        // The first of each is Kestrava's; any other is kept as read.
        if (role == Role::None || parent.child(role))
            return Role::None;
        return role;
    }
};

QString prefixDeclared(const Node &root, const QString &namespaceUri)
{
    for (const auto &[name, value] : root.attributes)
        if (name.startsWith(QLatin1String("xmlns:")) && value == namespaceUri)
            return name.mid(6);
    return {};
}

// Reads a list; false with the reason when the text is not well-formed XML or goes deeper than
// kMaxDepth. `finder` receives the prefixes the root declares.
bool parse(const QString &text, List &list, Finder &finder, QString &reason)
{
    QXmlStreamReader reader(text);
    reader.setNamespaceProcessing(false);
    std::vector<Node *> open; // the elements Kestrava looks at, from the root
    int keptDepth = 0; // how deep the reader is inside an element kept as read
    qsizetype keptFrom = 0;
    qsizetype position = 0; // where the text not yet placed begins
    const auto place = [&](Node node) {
        if (!open.empty())
            open.back()->children.push_back(std::move(node));
        else
            (list.root.isElement() ? list.epilog : list.prolog) += node.text;
    };
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::Invalid)
            break;
        qsizetype end = qsizetype(reader.characterOffset());
        // The reader tells the end of a text only once it has read the "<" that follows it.
        if (token == QXmlStreamReader::Characters && !reader.isCDATA() && end > position
            && text.at(end - 1) == QLatin1Char('<'))
            --end;
        const QString read = text.mid(position, end - position);
        position = end;

        if (keptDepth > 0) {
            if (token == QXmlStreamReader::StartElement) {
                if (int(open.size()) + ++keptDepth > kMaxDepth)
                    break;
            } else if (token == QXmlStreamReader::EndElement && --keptDepth == 0) {
                place(piece(text.mid(keptFrom, end - keptFrom)));
            }
            continue;
        }
        if (token == QXmlStreamReader::StartElement) {
            // Layout before a tag outside the root comes with the tag.
            const qsizetype tag = read.indexOf(QLatin1Char('<'));
            if (tag > 0)
                place(piece(read.left(tag)));
            const QString name = reader.qualifiedName().toString();
            Role role = Role::Root;
            if (!open.empty())
                role = finder.roleOf(*open.back(), name, reader.attributes());
            if (role == Role::None) {
                keptDepth = 1;
                keptFrom = end - (read.size() - std::max<qsizetype>(tag, 0));
                if (int(open.size()) + keptDepth > kMaxDepth)
                    break;
                continue;
            }
            Node node = element(role, name);
            for (const QXmlStreamAttribute &attribute : reader.attributes())
                node.attributes.emplace_back(attribute.qualifiedName().toString(), attribute.value().toString());
            node.startTag = read.mid(std::max<qsizetype>(tag, 0));
            if (open.empty()) {
                list.root = std::move(node);
                finder.bookmarkPrefix = prefixDeclared(list.root, bookmarkNamespace);
                finder.mimePrefix = prefixDeclared(list.root, mimeNamespace);
                open.push_back(&list.root);
            } else {
                node.depth = open.back()->depth + 1;
                open.back()->children.push_back(std::move(node));
                open.push_back(&open.back()->children.back());
            }
        } else if (token == QXmlStreamReader::EndElement) {
            open.back()->endTag = read; // empty for <name/>
            open.pop_back();
        } else {
            place(piece(read));
        }
    }
    if (!reader.hasError() && reader.tokenType() != QXmlStreamReader::EndDocument) {
        reason = QStringLiteral("la liste dépasse %1 niveaux d'imbrication").arg(kMaxDepth);
        return false;
    }
    if (reader.hasError()) {
        reason = QStringLiteral("fichier mal formé (ligne %1, colonne %2) : %3")
                     .arg(reader.lineNumber())
                     .arg(reader.columnNumber())
                     .arg(reader.errorString());
        return false;
    }
    list.epilog += text.mid(position);
    return true;
}

QString escaped(const QString &value)
{
    QString out;
    out.reserve(value.size());
    for (const QChar c : value) {
        switch (c.unicode()) {
        case '&':
            out += QLatin1String("&amp;");
            break;
        case '<':
            out += QLatin1String("&lt;");
            break;
        case '>':
            out += QLatin1String("&gt;");
            break;
        case '"':
            out += QLatin1String("&quot;");
            break;
        case '\'':
            out += QLatin1String("&apos;"); // as the desktops write it
            break;
        case '\t':
            out += QLatin1String("&#9;");
            break;
        case '\n':
            out += QLatin1String("&#10;");
            break;
        case '\r':
            out += QLatin1String("&#13;");
            break;
        default:
            out += c;
        }
    }
    return out;
}

void write(QString &out, const Node &node)
{
    if (!node.isElement()) {
        out += node.text;
        return;
    }
    const bool empty = node.children.empty() && (node.startTag.isEmpty() || node.endTag.isEmpty());
    if (node.rewritten || node.startTag.isEmpty()) {
        out += QLatin1Char('<') + node.name;
        for (const auto &[name, value] : node.attributes)
            out += QLatin1Char(' ') + name + QStringLiteral("=\"") + escaped(value) + QLatin1Char('"');
        out += empty ? QStringLiteral("/>") : QStringLiteral(">");
    } else {
        out += node.startTag;
    }
    for (const Node &child : node.children)
        write(out, child);
    if (!empty)
        out += node.endTag.isEmpty() ? QStringLiteral("</") + node.name + QLatin1Char('>') : node.endTag;
}

QString serialise(const List &list)
{
    QString out = list.prolog;
    write(out, list.root);
    out += list.epilog;
    return out;
}

QString prefixFor(Node &root, const QString &namespaceUri, const QString &preferred)
{
    const QString declared = prefixDeclared(root, namespaceUri);
    if (!declared.isEmpty())
        return declared;
    QString prefix = preferred;
    for (int n = 2; root.hasAttribute(QStringLiteral("xmlns:") + prefix); ++n)
        prefix = preferred + QString::number(n);
    root.setAttribute(QStringLiteral("xmlns:") + prefix, namespaceUri);
    return prefix;
}

Node newRoot()
{
    return element(Role::Root, QStringLiteral("xbel"),
        { { QStringLiteral("version"), QStringLiteral("1.0") }, { QStringLiteral("xmlns:bookmark"), bookmarkNamespace },
            { QStringLiteral("xmlns:mime"), mimeNamespace } });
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

    Finder finder;
    finder.absolutePath = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    List list;
    bool bom = false;
    if (QFileInfo::exists(listFile)) {
        QFile file(listFile);
        if (!file.open(QIODevice::ReadOnly))
            return fail(file.errorString());
        const QByteArray bytes = file.read(kMaxListBytes + 1);
        if (file.error() != QFileDevice::NoError)
            return fail(file.errorString());
        if (bytes.size() > kMaxListBytes)
            return fail(QStringLiteral("la liste dépasse %1 Mo").arg(kMaxListBytes / (1024 * 1024)));
        // An empty file holds nothing to keep; anything else must be a list we understand.
        if (!bytes.trimmed().isEmpty()) {
            QByteArrayView body(bytes);
            bom = body.startsWith("\xEF\xBB\xBF");
            if (bom)
                body = body.sliced(3);
            if (!body.isValidUtf8())
                return fail(QStringLiteral("la liste n'est pas en UTF-8"));
            QString reason;
            if (!parse(QString::fromUtf8(body), list, finder, reason))
                return fail(reason);
            if (list.root.name != QLatin1String("xbel"))
                return fail(QStringLiteral("ce n'est pas une liste XBEL"));
        }
    }
    if (!list.root.isElement()) { // no list yet, or an empty file
        list.prolog = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
        list.root = newRoot();
        list.epilog = QStringLiteral("\n");
    }

    Node &root = list.root;
    const QString bookmarkPrefix = prefixFor(root, bookmarkNamespace, QStringLiteral("bookmark"));
    const QString mimePrefix = prefixFor(root, mimeNamespace, QStringLiteral("mime"));
    const QString now = QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);

    Node *bookmark = root.child(Role::Bookmark);
    if (!bookmark) {
        bookmark = &addChild(root,
            element(Role::Bookmark, QStringLiteral("bookmark"),
                { { QStringLiteral("href"), QString::fromLatin1(QUrl::fromLocalFile(finder.absolutePath).toEncoded()) },
                    { QStringLiteral("added"), now } }));
    }
    bookmark->setAttribute(QStringLiteral("modified"), now);
    bookmark->setAttribute(QStringLiteral("visited"), now);

    Node *info = bookmark->child(Role::Info);
    if (!info)
        info = &addChild(*bookmark, element(Role::Info, QStringLiteral("info")));
    Node *metadata = info->child(Role::Metadata);
    if (!metadata)
        metadata = &addChild(
            *info, element(Role::Metadata, QStringLiteral("metadata"), { { QStringLiteral("owner"), metadataOwner } }));

    Node *mime = metadata->child(Role::MimeType);
    if (!mime) // first, where desktops put it
        mime = &addChild(*metadata, element(Role::MimeType, mimePrefix + QStringLiteral(":mime-type")), true);
    if (!mimeType.isEmpty() || !mime->hasAttribute(QStringLiteral("type")))
        mime->setAttribute(
            QStringLiteral("type"), mimeType.isEmpty() ? QStringLiteral("application/octet-stream") : mimeType);

    Node *applications = metadata->child(Role::Applications);
    if (!applications)
        applications
            = &addChild(*metadata, element(Role::Applications, bookmarkPrefix + QStringLiteral(":applications")));
    Node *application = applications->child(Role::Application);
    if (!application)
        application = &addChild(*applications,
            element(Role::Application, bookmarkPrefix + QStringLiteral(":application"),
                { { QStringLiteral("name"), applicationName } }));
    application->setAttribute(QStringLiteral("exec"), applicationExec);
    application->setAttribute(QStringLiteral("modified"), now);
    application->setAttribute(
        QStringLiteral("count"), QString::number(application->attribute(QStringLiteral("count")).toInt() + 1));

    if (!QDir().mkpath(paths::dataHome()))
        return fail(QStringLiteral("impossible de créer le dossier %1").arg(paths::dataHome()));
    QByteArray bytes = serialise(list).toUtf8();
    if (bom)
        bytes.prepend("\xEF\xBB\xBF");
    QString writeError;
    if (!writeFileAtomically(listFile, bytes, &writeError)) {
        if (error)
            *error = writeError;
        return false;
    }
    return true;
}

} // namespace kestrava
