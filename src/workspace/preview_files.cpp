/*
 * Turns a way of previewing, the server's settings and the document's state into one temporary
 * file name and the address or path the browser receives. planPreview reduces the document to two
 * flags, walks kPlans from the top and stops at the first row that matches accepts. That row's
 * place picks the folder and its given picks the form of the address, in that order, because the
 * address is built from the file name. Nothing is written here; the caller gets a plan.
 */
#include "workspace/preview_files.h"

#include "workspace/document_slots.h"

#include <QFileInfo>
#include <QUrl>

namespace kestrava {
namespace {

enum class Server { Any, On, Off };
enum class Document { Any, Untitled, OnDisk };
enum class Place { ServerFolder, PrivateFolder, DocumentFolder };
enum class Given { ServerAddress, FileAddress, FilePath };

// Order matters among the rows of one way: those asking for Untitled or OnDisk stand before the
// Any row that takes the rest. With the server off, a named document whose file is missing goes to
// its own folder for Sheet, but to the private folder for Resolution, which asks for OnDisk.
struct PlanRow
{
    PreviewWay way;
    Server server;
    Document document;
    Place place;
    Given given;
};

// The first row that matches decides.
constexpr PlanRow kPlans[] = {
    { PreviewWay::Sheet, Server::On, Document::Any, Place::ServerFolder, Given::ServerAddress },
    { PreviewWay::Sheet, Server::Off, Document::Untitled, Place::PrivateFolder, Given::FileAddress },
    { PreviewWay::Sheet, Server::Off, Document::Any, Place::DocumentFolder, Given::FileAddress },
    { PreviewWay::Resolution, Server::On, Document::Any, Place::ServerFolder, Given::ServerAddress },
    { PreviewWay::Resolution, Server::Off, Document::OnDisk, Place::DocumentFolder, Given::FileAddress },
    { PreviewWay::Resolution, Server::Off, Document::Any, Place::PrivateFolder, Given::FileAddress },
    { PreviewWay::ExternalBrowser, Server::On, Document::Any, Place::ServerFolder, Given::ServerAddress },
    { PreviewWay::ExternalBrowser, Server::Off, Document::Untitled, Place::PrivateFolder, Given::FilePath },
    { PreviewWay::ExternalBrowser, Server::Off, Document::Any, Place::DocumentFolder, Given::FilePath },
    { PreviewWay::DefaultBrowser, Server::Any, Document::Untitled, Place::PrivateFolder, Given::FilePath },
    { PreviewWay::DefaultBrowser, Server::Any, Document::Any, Place::DocumentFolder, Given::FilePath },
};

// Any sets no condition. `untitled` and `onDisk` can both be false, for a named document without a
// file, and then only rows with Document::Any match.
bool matches(const PlanRow &row, PreviewWay way, bool serverOn, bool untitled, bool onDisk)
{
    if (row.way != way)
        return false;
    if ((row.server == Server::On && !serverOn) || (row.server == Server::Off && serverOn))
        return false;
    if ((row.document == Document::Untitled && !untitled) || (row.document == Document::OnDisk && !onDisk))
        return false;
    return true;
}

// "tmp.<extension>" in `folder`, or the first of "tmp1.<extension>", "tmp2.<extension>"... not taken.
QString freeName(const QString &folder, const QString &extension, const std::function<bool(const QString &)> &taken)
{
    const QString base = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    // If "tmp.htm" and "tmp1.htm" are taken, the result is "tmp2.htm". An empty `taken` accepts
    // "tmp.htm" unasked.
    QString path = base + QStringLiteral("tmp.") + extension;
    for (int n = 1; taken && taken(path); ++n)
        path = base + QStringLiteral("tmp%1.").arg(n) + extension;
    return path;
}

} // namespace

PreviewPlan planPreview(PreviewWay way, const PreviewServer &server, const QString &documentPath, bool documentExists,
    const QString &privateFolder, const std::function<bool(const QString &)> &taken)
{
    const bool untitled = documentPath.isEmpty() || DocumentSlots::isUntitled(documentPath);
    const bool onDisk = !untitled && documentExists;
    for (const PlanRow &row : kPlans) {
        if (!matches(row, way, server.on, untitled, onDisk))
            continue;
        PreviewPlan plan;
        switch (row.place) {
        case Place::ServerFolder:
            plan.file = freeName(server.folder, server.word.toLower(), taken);
            break;
        case Place::PrivateFolder:
            // Kestrava's own private folder: nobody else's file is there.
            plan.file = freeName(privateFolder, QStringLiteral("htm"), {});
            break;
        case Place::DocumentFolder:
            plan.file = freeName(QFileInfo(documentPath).absolutePath(), QStringLiteral("htm"), taken);
            break;
        }
        switch (row.given) {
        case Given::ServerAddress:
            // Uses the name freeName settled on, so a file that became "tmp1.php" is also asked
            // for as "tmp1.php".
            plan.address = server.address + QLatin1Char('/') + QFileInfo(plan.file).fileName();
            break;
        case Given::FileAddress:
            plan.address = QUrl::fromLocalFile(plan.file).toString();
            break;
        case Given::FilePath:
            plan.address = plan.file;
            plan.isPath = true;
            break;
        }
        return plan;
    }
    // kPlans covers the four ways with the server on and off; a new way without rows would end
    // here with an empty file name.
    return {};
}

bool resolutionOffered(const ResolutionChoice &choice, int screenHeight)
{
    // Strictly taller: a height of 768 offers "800 x600" but not "1024 x 768", which needs at
    // least 769.
    return screenHeight > choice.minimumScreenHeight;
}

QString browserCaption(const QString &documentPath)
{
    const QString name = documentPath.isEmpty() || documentPath == QLatin1String("Sans Titre")
        ? QStringLiteral("Sans Titre")
        : QFileInfo(documentPath).fileName();
    return QStringLiteral("Kestrava - ") + name;
}

} // namespace kestrava
