#include "workspace/file_commands.h"

#include "platform/editor.h"
#include "platform/prompt_service.h"
#include "platform/text_file.h"
#include "workspace/document_slots.h"

#include <QFileInfo>

namespace kestrava {
namespace {

// The page every new untitled HTML document starts from until the template store provides one.
const char *const kHtmlPage = "<html>\n<head>\n\t<title></title>\n</head>\n\n<body>\n\n\n</body>\n\n</html>";

} // namespace

FileCommands::FileCommands(AppContext &context, DocumentSlots &documents, QWidget *window, QObject *parent)
    : QObject(parent), m_context(context), m_slots(documents), m_window(window)
{
}

void FileCommands::showError(const QString &text)
{
    m_context.prompts.message(m_window, QStringLiteral("Kestrava"), text, MessageIcon::Error, Button::Ok);
}

int FileCommands::createSlot(const QString &path)
{
    const int slot = m_slots.create(path);
    if (slot == 0)
        m_context.prompts.message(m_window, QStringLiteral("Mémoire insuffisante"),
                                  QStringLiteral("Memoire insuffisante, pour ouvrir un nouveau fichier\n"
                                                 "Conseil : Enregistrez votre travail et redemarrer Kestrava"),
                                  MessageIcon::Information, Button::Ok);
    return slot;
}

int FileCommands::openFile(const QString &path)
{
    const TextReadResult read = readTextFile(path);
    if (!read.ok) {
        showError(QStringLiteral("Impossible d'ouvrir le fichier %1 :\n%2").arg(path, read.error));
        return 0;
    }
    const int slot = createSlot(path);
    if (slot == 0)
        return 0;
    m_slots.setFormat(slot, read.format);
    m_slots.editor(slot)->setRawBytes(read.editorBytes);
    return slot;
}

int FileCommands::newDocument(const QString &name, const QString &, const QString &text)
{
    const int slot = createSlot(name);
    if (slot == 0)
        return 0;
    m_slots.setFormat(slot, TextFormat{});
    m_slots.editor(slot)->setRawBytes(text.toUtf8());
    return slot;
}

int FileCommands::newHtmlPage()
{
    return newDocument(QStringLiteral("Sans Titre.htm"), QStringLiteral("Html"), QString::fromUtf8(kHtmlPage));
}

bool FileCommands::writeSlot(int slot, const QString &path)
{
    Editor *editor = m_slots.editor(slot);
    if (!editor)
        return false;
    TextFormat format = m_slots.format(slot);
    bool lossless = true;
    const QByteArray bytes = toFileBytes(editor->rawBytes(), format, &lossless);
    QString error;
    if (!lossless) {
        const Button answer = m_context.prompts.message(
            m_window, QStringLiteral("Enregistrer"),
            QStringLiteral("Le document contient des caractères que l'encodage %1 ne peut pas enregistrer.\n"
                           "Enregistrer le fichier en UTF-8 ?")
                .arg(encodingName(format)),
            MessageIcon::Question, Button::Yes | Button::Cancel);
        if (answer != Button::Yes)
            return false;
        format.encoding = TextEncoding::Utf8;
        format.bom = false;
        if (!writeTextFile(path, editor->rawBytes(), format, &error)) {
            showError(QStringLiteral("Impossible d'enregistrer le fichier %1 :\n%2").arg(path, error));
            return false;
        }
    } else if (!writeFileAtomically(path, bytes, &error)) {
        showError(QStringLiteral("Impossible d'enregistrer le fichier %1 :\n%2").arg(path, error));
        return false;
    }
    m_slots.setFormat(slot, format);
    m_slots.setPath(slot, path);
    editor->setModified(false);
    emit saved(slot);
    return true;
}

bool FileCommands::save(int slot)
{
    if (!m_slots.isOpen(slot))
        return false;
    const QString path = m_slots.path(slot);
    if (DocumentSlots::isUntitled(path))
        return saveAs(slot);
    return writeSlot(slot, path);
}

bool FileCommands::saveAs(int slot)
{
    if (!m_slots.isOpen(slot))
        return false;
    FileRequest request;
    request.title = QStringLiteral("Enregistrer sous");
    const QString path = m_slots.path(slot);
    request.directory = DocumentSlots::isUntitled(path) ? path : QFileInfo(path).absoluteFilePath();
    request.filters = {QStringLiteral("Tous les fichiers (*)")};
    const FileAnswer answer = m_context.prompts.saveFile(m_window, request);
    if (!answer.accepted || answer.files.isEmpty())
        return false;
    return writeSlot(slot, answer.files.first());
}

bool FileCommands::saveAll()
{
    bool all = true;
    for (int slot : m_slots.openSlots()) {
        if (m_slots.isModified(slot) && !save(slot))
            all = false;
    }
    return all;
}

} // namespace kestrava
