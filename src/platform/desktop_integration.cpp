/*
 * Registers the program with the user's desktop: a menu entry, a MIME type for projects, an icon
 * and the default application for that type. registerWithDesktop() runs these steps one after
 * another and collects failures in its result, so one failed step does not stop the next. Files
 * that already hold the right bytes are left alone, and that knowledge decides whether the
 * desktop's cache tools are started. The content comes from desktopEntry() and
 * projectMimePackage(), which touch no file.
 */
#include "platform/desktop_integration.h"

#include "platform/ini_file.h"
#include "platform/paths.h"
#include "platform/text_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace kestrava {
namespace {

// This name is also the value written to mimeapps.list, so the file and the default application
// must keep sharing it.
const QString desktopFileName = QStringLiteral("kestrava.desktop");
const QString mimePackageName = QStringLiteral("kestrava-project.xml");

// The types Kestrava edits, for "Open with" menus; the project type first.
const char *const editedTypes[] = {
    projectMimeType,
    "text/html",
    "application/xhtml+xml",
    "text/css",
    "text/javascript",
    "application/javascript",
    "application/x-php",
    "text/x-php",
    "application/json",
    "application/xml",
    "text/xml",
    "image/svg+xml",
    "text/markdown",
    "text/plain",
};

// A file that cannot be opened gives the same empty result as an empty one.
QByteArray contentOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Writes the file unless it already holds exactly these bytes. Returns false with *error set on
// failure; *changed tells whether anything was written.
bool updateFile(const QString &path, const QByteArray &bytes, bool *changed, QString *error)
{
    *changed = false;
    // The isFile() test keeps a missing file from counting as equal to empty content.
    if (QFileInfo(path).isFile() && contentOf(path) == bytes)
        return true;
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder)) {
        *error = QStringLiteral("Impossible de créer le dossier « %1 »").arg(QDir::toNativeSeparators(folder));
        return false;
    }
    // *changed stays false when the write fails, so a caller never takes a failure for an update.
    if (!writeFileAtomically(path, bytes, error))
        return false;
    *changed = true;
    return true;
}

void startTool(const QString &name, const QString &folder, DesktopRegistration *result)
{
    const QString program = QStandardPaths::findExecutable(name);
    if (program.isEmpty())
        return; // not installed: the desktop will rebuild its caches by itself, later
    // The tool runs detached and nobody waits for it: a failure to start is reported, its exit
    // code is not.
    if (QProcess::startDetached(program, { folder }))
        result->toolsStarted.append(name + QLatin1Char(' ') + folder);
    else
        result->errors.append(QStringLiteral("Impossible de lancer %1").arg(program));
}

} // namespace

// Encodes one argument for the Exec key in three layers: quoting, doubling of "%", then the
// escapes of a desktop file string. The reader undoes them in the reverse order, so the steps
// cannot be swapped. For example /opt/my $app first becomes "/opt/my \$app" with its quotes, and
// the last step doubles the backslash.
QString desktopExecArgument(const QString &argument)
{
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    // An empty argument must be written as a pair of quotes, or it would vanish from the command
    // line.
    bool needsQuotes = argument.isEmpty();
    for (const QChar c : argument)
        needsQuotes = needsQuotes || reserved.contains(c);

    QString quoted;
    if (needsQuotes) {
        quoted += QLatin1Char('"');
        for (const QChar c : argument) {
            // Inside double quotes these four characters still have a meaning and need a
            // backslash; the other reserved ones are covered by the quotes alone.
            if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
                quoted += QLatin1Char('\\');
            quoted += c;
        }
        quoted += QLatin1Char('"');
    } else {
        quoted = argument;
    }
    // In Exec a "%" begins a field code such as %F, and "%%" stands for the character itself:
    // /opt/50%/k becomes /opt/50%%/k.
    quoted.replace(QLatin1Char('%'), QLatin1String("%%"));

    // The key's value is itself a string with escapes, undone before the quotes are read.
    QString value;
    // A backslash in the path is doubled twice, once by the quoting and once here, so a\b ends up
    // with four backslashes between its letters.
    for (const QChar c : std::as_const(quoted)) {
        if (c == QLatin1Char('\\'))
            value += QLatin1String("\\\\");
        else if (c == QLatin1Char('\n'))
            value += QLatin1String("\\n");
        else if (c == QLatin1Char('\t'))
            value += QLatin1String("\\t");
        else if (c == QLatin1Char('\r'))
            value += QLatin1String("\\r");
        else
            value += c;
    }
    return value;
}

QByteArray desktopEntry(const QString &programPath)
{
    QString mimeTypes;
    // Each type is followed by ";", the last one too, as lists in desktop files are written.
    for (const char *type : editedTypes)
        mimeTypes += QLatin1String(type) + QLatin1Char(';');

    // Both values go into one arg() call, which fills the places in a single pass. With two
    // chained calls, a "%2" inside the program's path would be taken for the place of the MIME
    // types. "%F" is left alone because arg() looks for digits.
    const QString text = QStringLiteral("[Desktop Entry]\n"
                                        "Type=Application\n"
                                        "Version=1.4\n"
                                        "Name=Kestrava\n"
                                        "GenericName=Éditeur web\n"
                                        "Comment=Créer et modifier des pages web : HTML, CSS, JavaScript, PHP\n"
                                        "Keywords=HTML;CSS;JavaScript;PHP;web;éditeur;site;\n"
                                        "Exec=%1 %F\n"
                                        "Icon=kestrava\n"
                                        "Terminal=false\n"
                                        "Categories=Development;TextEditor;WebDevelopment;\n"
                                        "MimeType=%2\n"
                                        "StartupNotify=true\n")
                             .arg(desktopExecArgument(programPath), mimeTypes);
    return text.toUtf8();
}

// The type is declared a kind of text/plain, so programs that open plain text can be offered for a
// project too. registerWithDesktop() looks for text/kvp.xml, which follows from the type's name
// here and must change with it.
QByteArray projectMimePackage()
{
    return QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                             "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
                             "  <mime-type type=\"text/kvp\">\n"
                             "    <comment>Projet Kestrava</comment>\n"
                             "    <sub-class-of type=\"text/plain\"/>\n"
                             "    <icon name=\"kestrava\"/>\n"
                             "    <glob pattern=\"*.kvp\"/>\n"
                             "  </mime-type>\n"
                             "</mime-info>\n");
}

DesktopRegistration registerWithDesktop(const QString &programPath)
{
    DesktopRegistration result;
    const QString applications = paths::dataHome() + QStringLiteral("/applications");
    const QString mime = paths::dataHome() + QStringLiteral("/mime");

    QString error;
    bool entryChanged = false;
    // The path is made absolute because a launcher does not start from the folder this program was
    // run in.
    result.desktopEntryWritten = updateFile(applications + QLatin1Char('/') + desktopFileName,
        desktopEntry(QFileInfo(programPath).absoluteFilePath()), &entryChanged, &error);
    // The shared error text is read right after a failed step, before a later one can replace it.
    if (!result.desktopEntryWritten)
        result.errors.append(error);

    bool packageChanged = false;
    result.mimePackageWritten = updateFile(
        mime + QStringLiteral("/packages/") + mimePackageName, projectMimePackage(), &packageChanged, &error);
    if (!result.mimePackageWritten)
        result.errors.append(error);

    // The icon the entry names, for a copy that was not installed system-wide.
    QFile icon(QStringLiteral(":/icons/kestrava.svg"));
    // Without the embedded icon this step is skipped and no error is added. Whether the icon
    // changed starts no tool below.
    if (icon.open(QIODevice::ReadOnly)) {
        bool iconChanged = false;
        if (!updateFile(paths::dataHome() + QStringLiteral("/icons/hicolor/scalable/apps/kestrava.svg"), icon.readAll(),
                &iconChanged, &error))
            result.errors.append(error);
    }

    const QString configHome = paths::configHome();
    if (QDir().mkpath(configHome)) {
        IniFile mimeApps(configHome + QStringLiteral("/mimeapps.list"));
        // Kestrava becomes the default for its project type alone; for the other types its entry
        // merely offers it.
        result.defaultApplicationSet = mimeApps.writeString(
            QStringLiteral("Default Applications"), QLatin1String(projectMimeType), desktopFileName);
        if (!result.defaultApplicationSet)
            result.errors.append(mimeApps.errorString());
    } else {
        result.errors.append(
            QStringLiteral("Impossible de créer le dossier « %1 »").arg(QDir::toNativeSeparators(configHome)));
    }

    // The caches are rebuilt only when they miss Kestrava: starting the tools at every launch
    // would cost the desktop a rescan each time for nothing.
    if (result.mimePackageWritten && (packageChanged || !QFileInfo::exists(mime + QStringLiteral("/text/kvp.xml"))))
        startTool(QStringLiteral("update-mime-database"), mime, &result);
    // Looking for the cache as well as the change covers an earlier run in which the tool was not
    // installed. If the entry was rewritten or mimeinfo.cache is missing, the tool starts; on a
    // later launch with the same entry and a cache present, it does not.
    if (result.desktopEntryWritten
        && (entryChanged || !QFileInfo::exists(applications + QStringLiteral("/mimeinfo.cache"))))
        startTool(QStringLiteral("update-desktop-database"), applications, &result);
    return result;
}

} // namespace kestrava
