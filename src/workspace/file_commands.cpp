#include "workspace/file_commands.h"

#include "platform/editor.h"
#include "platform/prompt_service.h"
#include "platform/recent_documents.h"
#include "platform/text_file.h"
#include "workspace/document_slots.h"
#include "workspace/file_types.h"
#include "workspace/templates.h"

#include <QFileInfo>
#include <QMimeDatabase>

namespace kestrava {
namespace {

// The page every new untitled HTML document starts from when there is no template.
const char *const kHtmlPage = "<html>\n<head>\n\t<title></title>\n</head>\n\n<body>\n\n\n</body>\n\n</html>";

QString untitledSuggestion(const QString &path, const QString &suffix)
{
    return QFileInfo(path).completeBaseName() + QLatin1Char('.') + suffix;
}

} // namespace

FileCommands::FileCommands(AppContext &context, DocumentSlots &documents, QWidget *window, QObject *parent)
    : QObject(parent),
      m_context(context),
      m_documents(documents),
      m_window(window),
      m_openType(file_types::kOpenDefault)
{
    connect(&m_documents, &DocumentSlots::released, this, [this](int slot) { m_stamps.remove(slot); });
}

// The file functions' reports are one sentence that names the file and gives the system's reason.
void FileCommands::showError(const QString &text)
{
    m_context.prompts.message(m_window, QStringLiteral("Kestrava"), text, MessageIcon::Error, Button::Ok);
}

void FileCommands::addRecent(const QString &path)
{
    recentFiles().add(path);
    emit recentChanged();
}

void FileCommands::clearRecentFiles()
{
    recentFiles().clear();
    emit recentChanged();
}

int FileCommands::createSlot(const QString &path)
{
    const int slot = m_documents.create(path);
    if (slot == 0)
        m_context.prompts.message(m_window, QStringLiteral("Mémoire insuffisante"),
            QStringLiteral("Memoire insuffisante, pour ouvrir un nouveau fichier\n"
                           "Conseil : Enregistrez votre travail et redemarrer Kestrava"),
            MessageIcon::Information, Button::Ok);
    return slot;
}

int FileCommands::openFile(const QString &path)
{
    QString error;
    const int slot = openFile(path, &error);
    if (!error.isEmpty())
        showError(error);
    return slot;
}

int FileCommands::openFile(const QString &path, QString *error)
{
    const TextReadResult read = readTextFile(path);
    if (!read.ok) {
        *error = read.error;
        return 0;
    }
    const int slot = createSlot(path);
    if (slot == 0)
        return 0;
    // The text first: the format's notification lets the window look at the loaded document.
    m_documents.editor(slot)->setRawBytes(read.editorBytes);
    m_documents.setFormat(slot, read.format);
    remember(slot, path);
    addRecentDocument(path, QMimeDatabase().mimeTypeForFile(path).name());
    return slot;
}

int FileCommands::findOpenSlot(const QString &path) const
{
    for (int slot : m_documents.openSlots()) {
        if (m_documents.path(slot) == path)
            return slot;
    }
    return 0;
}

int FileCommands::openOrActivate(const QString &path)
{
    addRecent(path);
    if (const int slot = findOpenSlot(path)) {
        m_documents.activate(slot);
        return slot;
    }
    const int slot = openFile(path);
    emit documentsOpened();
    return slot;
}

int FileCommands::newDocument(const QString &name, const QString &templateWord, const QString &text)
{
    const int slot = createSlot(name);
    if (slot == 0)
        return 0;
    // The user's template of the word wins over the built-in text, even when it is empty.
    QString error;
    const std::optional<QByteArray> saved = readTemplate(m_context.dataDir, templateWord, &error);
    if (!error.isEmpty())
        showError(error);
    m_documents.setFormat(slot, TextFormat {});
    Editor *editor = m_documents.editor(slot);
    editor->setRawBytes(saved ? *saved : text.toUtf8());
    editor->setModified(false);
    editor->setFocus();
    emit documentsOpened();
    return slot;
}

int FileCommands::newHtmlPage()
{
    return newDocument(QStringLiteral("Sans Titre.htm"), QStringLiteral("Html"), QString::fromUtf8(kHtmlPage));
}

bool FileCommands::isProject(const QString &path) const
{
    return m_loadProject && path.endsWith(QLatin1String(".kvp"), Qt::CaseInsensitive) && !QFileInfo(path).isDir();
}

void FileCommands::openWithDialog()
{
    FileRequest request;
    request.title = QStringLiteral("Ouvrir");
    request.filters = file_types::openFilters();
    request.filterIndex = m_openType;
    request.multiple = true;
    const FileAnswer answer = m_context.prompts.openFiles(m_window, request);
    // The type chosen stays for the rest of the run.
    m_openType = answer.filterIndex;
    if (answer.accepted) {
        for (const QString &path : answer.files) {
            if (isProject(path)) {
                loadProject(path);
            } else if (const int slot = findOpenSlot(path)) {
                m_documents.activate(slot);
            } else if (openFile(path)) {
                recentFiles().add(path);
            }
        }
    }
    emit recentChanged();
    emit documentsOpened();
}

void FileCommands::openRecent(int k)
{
    const QString path = recentFiles().entries().value(k - 1);
    if (path.isEmpty())
        return;
    if (QFileInfo(path).isFile()) {
        if (const int slot = findOpenSlot(path))
            m_documents.activate(slot);
        else
            openFile(path);
    } else {
        m_context.prompts.message(m_window, QStringLiteral("Fichier inexistant"),
            QStringLiteral("Le fichier spécifié n'existe plus"), MessageIcon::Information, Button::Ok);
    }
    emit recentChanged();
    emit documentsOpened();
}

void FileCommands::openDropped(const QStringList &paths)
{
    // Of several dropped projects, the last one stays open.
    for (const QString &path : paths) {
        if (isProject(path)) {
            loadProject(path);
            continue;
        }
        recentFiles().add(path);
        QString error;
        openFile(path, &error);
        if (!error.isEmpty())
            m_context.prompts.message(m_window, QStringLiteral("Kestrava"),
                QStringLiteral("Impossible d'afficher le contenu du fichier ") + path, MessageIcon::None, Button::Ok);
    }
    emit recentChanged();
    emit documentsOpened();
}

void FileCommands::convertTextFile()
{
    FileRequest request;
    request.title = QStringLiteral("Convertir un fichier texte");
    request.filters = { file_types::textFilter() };
    const FileAnswer answer = m_context.prompts.openFiles(m_window, request);
    if (!answer.accepted || answer.files.isEmpty())
        return;
    const TextReadResult read = readTextFile(answer.files.first());
    if (!read.ok) {
        showError(read.error);
        return;
    }
    QStringList lines = { QStringLiteral("<html>"), QStringLiteral("<head>"), QStringLiteral("      <title></title>"),
        QStringLiteral("</head>"), QString(), QStringLiteral("<body>"), QString() };
    QString text = QString::fromUtf8(read.editorBytes);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // A final line break ends the last line; it does not start another one.
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    if (!read.editorBytes.isEmpty()) {
        for (const QString &line : text.split(QLatin1Char('\n')))
            lines.append(line + QStringLiteral("<br>"));
    }
    lines << QString() << QStringLiteral("</body>") << QString() << QStringLiteral("</html>");
    newDocument(QStringLiteral("Sans Titre.htm"), QString(), lines.join(QLatin1Char('\n')));
}

void FileCommands::insertFile()
{
    Editor *editor = m_documents.activeEditor();
    FileRequest request;
    request.title = QStringLiteral("Insérer un fichier");
    request.filters = file_types::openFilters();
    request.filterIndex = m_openType;
    const FileAnswer answer = m_context.prompts.openFiles(m_window, request);
    m_openType = answer.filterIndex;
    if (!answer.accepted || answer.files.isEmpty() || !editor)
        return;
    const TextReadResult read = readTextFile(answer.files.first());
    if (!read.ok) {
        showError(read.error);
        return;
    }
    // Inserted text takes the document's line ending.
    QString text = QString::fromUtf8(read.editorBytes);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    text.replace(QLatin1Char('\n'), lineEndingText(editor->lineEnding()));
    editor->replaceSelectionOnce(editor->selectedText() + text);
}

bool FileCommands::changedOnDisk(int slot) const
{
    const auto stamp = m_stamps.constFind(slot);
    if (stamp == m_stamps.constEnd())
        return false;
    // Another file put in its place, or a rewrite however quick, shows in the identity or the time.
    const FileStamp now = fileStamp(m_documents.path(slot));
    return now.exists && !(now == *stamp);
}

void FileCommands::remember(int slot, const QString &path)
{
    m_stamps.insert(slot, fileStamp(path));
}

void FileCommands::reload(int slot)
{
    const QString path = m_documents.path(slot);
    const TextReadResult read = readTextFile(path);
    if (!read.ok) {
        showError(read.error);
        return;
    }
    Editor *editor = m_documents.editor(slot);
    int line = 0;
    int index = 0;
    editor->getCursorPosition(&line, &index);
    editor->setRawBytes(read.editorBytes);
    m_documents.setFormat(slot, read.format);
    editor->setCursorPosition(std::min(line, editor->lines() - 1), 0);
    remember(slot, path);
}

void FileCommands::checkDiskChange(int slot)
{
    if (!m_documents.isOpen(slot) || !changedOnDisk(slot))
        return;
    const QString name = DocumentSlots::fileName(m_documents.path(slot));
    const bool modified = m_documents.isModified(slot);
    // Asked once per change: whatever the answer, the file as it is now becomes the reference.
    remember(slot, m_documents.path(slot));
    const QString text = modified
        ? QStringLiteral("Le fichier %1 a été modifié par un autre programme, et vos modifications ne sont pas "
                         "enregistrées.\nRecharger le fichier et perdre vos modifications ?")
              .arg(name)
        : QStringLiteral("Le fichier %1 a été modifié par un autre programme.\nRecharger le fichier ?").arg(name);
    // Enter never throws away the user's unsaved changes.
    const Button answer = m_context.prompts.message(m_window, QStringLiteral("Fichier modifié"), text,
        MessageIcon::Question, Button::Yes | Button::No, modified ? Button::No : Button::Yes);
    if (answer == Button::Yes)
        reload(slot);
}

bool FileCommands::writeSlot(int slot, const QString &path)
{
    Editor *editor = m_documents.editor(slot);
    if (!editor)
        return false;
    if (path == m_documents.path(slot) && changedOnDisk(slot)) {
        const Button answer = m_context.prompts.message(m_window, QStringLiteral("Fichier modifié"),
            QStringLiteral("Le fichier %1 a été modifié par un autre programme depuis son ouverture.\n"
                           "Enregistrer quand même et remplacer ses modifications ?")
                .arg(DocumentSlots::fileName(path)),
            // Enter keeps the other program's version: nothing is lost either way until the user
            // chooses to replace it.
            MessageIcon::Question, Button::Yes | Button::No, Button::No);
        if (answer != Button::Yes)
            return false;
    }
    TextFormat format = m_documents.format(slot);
    bool lossless = true;
    QByteArray bytes = toFileBytes(editor->rawBytes(), format, &lossless);
    if (!lossless) {
        const Button answer = m_context.prompts.message(m_window, QStringLiteral("Enregistrer"),
            QStringLiteral("Le document contient des caractères que l'encodage %1 ne peut pas enregistrer.\n"
                           "Enregistrer le fichier en UTF-8 ?")
                .arg(encodingName(format)),
            MessageIcon::Question, Button::Yes | Button::Cancel);
        if (answer != Button::Yes)
            return false;
        format.encoding = TextEncoding::Utf8;
        format.bom = false;
        bytes = toFileBytes(editor->rawBytes(), format);
    }
    QString error;
    FileStamp written;
    if (!writeFileAtomically(path, bytes, &error, {}, &written)) {
        showError(error);
        return false;
    }
    if (!(format == m_documents.format(slot)))
        m_documents.setFormat(slot, format);
    m_documents.setPath(slot, path);
    editor->setModified(false);
    // The save put a new file in place of the old one: that one is the reference now, as written
    // (a change by another program since the rename is still noticed).
    m_stamps.insert(slot, written);
    emit saved(slot);
    return true;
}

bool FileCommands::save(int slot)
{
    if (!m_documents.isOpen(slot))
        return false;
    const QString path = m_documents.path(slot);
    if (DocumentSlots::isUntitled(path))
        return saveAs(slot);
    return writeSlot(slot, path);
}

bool FileCommands::saveAs(int slot)
{
    if (!m_documents.isOpen(slot))
        return false;
    FileRequest request;
    request.title = QStringLiteral("Enregistrer sous");
    request.filters = file_types::saveFilters();
    request.filterIndex = file_types::saveTypeForMode(m_mode ? m_mode() : QString());
    m_saveSuffix = file_types::saveSuffix(request.filterIndex, m_saveSuffix);
    request.defaultSuffix = m_saveSuffix;
    for (int type = 0; type < request.filters.size(); ++type)
        request.filterSuffixes.append(file_types::saveSuffix(type, QString()));
    const QString path = m_documents.path(slot);
    request.directory
        = DocumentSlots::isUntitled(path) ? untitledSuggestion(path, m_saveSuffix) : QFileInfo(path).absoluteFilePath();
    const FileAnswer answer = m_context.prompts.saveFile(m_window, request);
    m_saveSuffix = file_types::saveSuffix(answer.filterIndex, m_saveSuffix);
    bool written = false;
    if (answer.accepted && !answer.files.isEmpty()) {
        QString target = answer.files.first();
        // A name typed without extension takes the chosen type's.
        if (QFileInfo(target).suffix().isEmpty() && !m_saveSuffix.isEmpty())
            target += QLatin1Char('.') + m_saveSuffix;
        written = writeSlot(slot, target);
        if (written)
            recentFiles().add(target);
    }
    emit recentChanged();
    return written;
}

bool FileCommands::saveAll()
{
    bool all = true;
    for (int slot : m_documents.openSlots()) {
        if (!m_documents.isModified(slot))
            continue;
        m_documents.activate(slot);
        if (!save(slot))
            all = false;
    }
    emit recentChanged();
    return all;
}

} // namespace kestrava
