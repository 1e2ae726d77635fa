/*
 * Builds a row of tool buttons, one per slot after the one for customizing, and dresses them from
 * a list of definitions. The constructor ties each slot button to its number, so a click leaves as
 * a signal carrying the slot. Loading reuses the same widgets and can be repeated whenever the
 * definitions change.
 */
#include "insertion/custom_buttons_bar.h"

#include "frame/themed_icon.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QPixmap>
#include <QToolButton>

namespace kestrava {

CustomButtonsBar::CustomButtonsBar(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("customButtonsBar"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(1);

    SpeedButton125 = new QToolButton(this);
    SpeedButton125->setObjectName(QStringLiteral("SpeedButton125"));
    SpeedButton125->setToolTip(QStringLiteral("Personnaliser les boutons de cet onglet"));
    SpeedButton125->setAutoRaise(true);
    SpeedButton125->setIcon(themedIcon(QStringLiteral("configure")));
    // Without an icon the button would be blank, so a text takes its place.
    if (SpeedButton125->icon().isNull())
        SpeedButton125->setText(QStringLiteral("..."));
    connect(SpeedButton125, &QToolButton::clicked, this, &CustomButtonsBar::customizeClicked);
    row->addWidget(SpeedButton125);

    // Slot order matters: slot 1 is index 0 and fills B1. The table needs an entry for each of the
    // kSlots slots, since the loop indexes it unchecked.
    QToolButton **members[] = { &B1, &B2, &B3, &B4, &B5, &B6, &B7, &B8, &B9, &B10, &B11, &B12, &B13, &B14, &B15 };
    for (int slot = 1; slot <= CustomButtonStore::kSlots; ++slot) {
        auto *button = new QToolButton(this);
        button->setObjectName(QStringLiteral("B") + QString::number(slot));
        button->setAutoRaise(true);
        // Nothing is in use until the definitions are loaded.
        button->hide();
        connect(button, &QToolButton::clicked, this, [this, slot] { emit buttonClicked(slot); });
        row->addWidget(button);
        *members[slot - 1] = button;
        m_buttons[slot - 1] = button;
    }
    row->addStretch(1);
}

void CustomButtonsBar::load(const QList<CustomButton> &buttons)
{
    for (int slot = 1; slot <= CustomButtonStore::kSlots; ++slot) {
        QToolButton *shown = button(slot);
        // A short list hides the remaining buttons: with three definitions, slot 4 onwards has
        // none.
        const CustomButton *definition = slot <= buttons.size() ? &buttons.at(slot - 1) : nullptr;
        if (!definition || !definition->inUse) {
            shown->hide();
            continue;
        }
        shown->show();
        shown->setToolTip(definition->name);
        // A file that exists but cannot be decoded also gives a null pixmap, and so ends up with
        // the same caption as a missing one.
        const QPixmap image = iconFileExists(definition->icon) ? QPixmap(definition->icon) : QPixmap();
        if (image.isNull()) {
            // The button still works without its image; "X" marks it as one whose picture is gone.
            shown->setIcon(QIcon());
            shown->setText(QStringLiteral("X"));
        } else {
            shown->setIcon(QIcon(image));
            shown->setText(QString());
        }
    }
}

} // namespace kestrava
