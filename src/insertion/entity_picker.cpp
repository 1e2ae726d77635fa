/*
 * Fills two parallel combo boxes from the table of character entities and appends the chosen
 * entity in the active editor. The visible box shows character and entity together, the hidden one
 * holds the bare entity to insert.
 */
#include "insertion/entity_picker.h"

#include "frame/snippet_insertion.h"
#include "insertion/code_toolbar.h"
#include "insertion/snippet_tables.h"
#include "workspace/document_slots.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QToolButton>

namespace kestrava {

EntityPicker::EntityPicker(const WindowServices &services, QWidget *strip) : QObject(strip), m_services(services)
{
    setObjectName(QStringLiteral("entityPicker"));
    // The strip must already have a QHBoxLayout, as the cast is unchecked.
    auto *row = static_cast<QHBoxLayout *>(strip->layout());
    specar = new QComboBox(strip);
    specar->setObjectName(QStringLiteral("specar"));
    speccar = new QComboBox(strip);
    speccar->setObjectName(QStringLiteral("speccar"));
    speccar->hide();
    // An index in specar must name the same entity in speccar, so sorting or extending only one
    // box would insert the wrong text.
    for (const CharacterEntity &entity : snippets::characterEntities()) {
        specar->addItem(QString::fromUtf8(entity.shown) + QStringLiteral("     ") + QLatin1String(entity.entity));
        speccar->addItem(QLatin1String(entity.entity));
    }
    // No entry is chosen until the user picks one.
    specar->setCurrentIndex(-1);
    specar->setMinimumContentsLength(16);
    SpeedButton37 = flatButton(QStringLiteral("SpeedButton37"), QStringLiteral("Ok"), QString(), strip);
    connect(SpeedButton37, &QToolButton::clicked, this, &EntityPicker::SpeedButton37Click);
    row->addWidget(specar);
    row->addWidget(speccar);
    row->addWidget(SpeedButton37);
}

void EntityPicker::SpeedButton37Click()
{
    const int chosen = specar->currentIndex();
    if (chosen >= 0)
        snippets::append(m_services.documents.activeEditor(), speccar->itemText(chosen));
}

} // namespace kestrava
