/*
 * Closes documents through their slots, first asking about modified ones and saving them through
 * the file commands. Both close commands end by making sure that a document is open and then emit
 * closed(), even after a cancel. confirmQuit() only asks and saves; it releases no slot.
 */
#include "workspace/close_commands.h"

#include "platform/prompt_service.h"
#include "workspace/document_slots.h"
#include "workspace/file_commands.h"

namespace kestrava {
namespace {
const QString kTitle = QStringLiteral("Fichier modifié");
}

CloseCommands::CloseCommands(
    PromptService &prompts, DocumentSlots &documents, FileCommands &files, QWidget *window, QObject *parent)
    : QObject(parent), m_prompts(prompts), m_slots(documents), m_files(files), m_window(window)
{ }

void CloseCommands::ensureOneDocument()
{
    if (m_slots.openCount() == 0)
        m_files.newHtmlPage();
}

void CloseCommands::closeActive()
{
    const int slot = m_slots.activeSlot();
    if (m_slots.isOpen(slot)) {
        bool close = true;
        if (m_slots.isModified(slot)) {
            const Button answer = m_prompts.message(m_window, kTitle,
                QStringLiteral("Le fichier %1 a été modifié, souhaitez vous l'enregistrer avant de le fermer ?")
                    .arg(DocumentSlots::fileName(m_slots.path(slot))),
                MessageIcon::Question, Button::Yes | Button::No | Button::Cancel);
            // save() runs only after Yes, and its result decides; Cancel leaves `close` false.
            close = answer == Button::No || (answer == Button::Yes && m_files.save(slot));
        }
        if (close)
            m_slots.release(slot);
    }
    ensureOneDocument();
    emit closed();
}

void CloseCommands::closeAll()
{
    // openSlots() returns a list of its own, so releasing slots in the loop does not disturb the
    // iteration.
    for (int slot : m_slots.openSlots()) {
        // The document is brought to the front before its question appears.
        m_slots.activate(slot);
        if (m_slots.isModified(slot)) {
            const Button answer = m_prompts.message(m_window, kTitle,
                QStringLiteral("Le fichier %1 a été modifié, souhaitez vous l'enregistrer avant de le fermer ?")
                    .arg(m_slots.tabCaption(slot)),
                MessageIcon::Question, Button::Yes | Button::No | Button::Cancel);
            // Slots already released stay closed: with 1, 2 and 3 open, Cancel at 2 leaves 2 and
            // 3.
            if (answer == Button::Cancel)
                break;
            // A document that could not be saved stays open; the others still close.
            if (answer == Button::Yes && !m_files.save(slot))
                continue;
        }
        m_slots.release(slot);
    }
    ensureOneDocument();
    emit closed();
}

bool CloseCommands::confirmQuit()
{
    // One question covers all the modified documents, and without any the window closes unasked.
    int modified = 0;
    for (int slot : m_slots.openSlots())
        modified += m_slots.isModified(slot) ? 1 : 0;
    if (modified == 0)
        return true;
    const Button answer = m_prompts.message(m_window, kTitle,
        QStringLiteral("Vous avez des fichiers modifiés, souhaitez vous enregistrer les modifications ?"),
        MessageIcon::Question, Button::Yes | Button::No | Button::Cancel);
    if (answer == Button::No)
        return true;
    // If saveAll() returns false, the window stays open.
    if (answer == Button::Yes)
        return m_files.saveAll();
    return false;
}

} // namespace kestrava
