#pragma once
// The custom buttons of the code toolbar's "Personnalisation" page: the fifteen slot buttons `B1` to
// `B15`, shown as the stored definitions say, and `SpeedButton125`, which opens the list of buttons.

#include "insertion/custom_buttons.h"

#include <QWidget>
#include <array>

class QToolButton;

namespace kestrava {

class CustomButtonsBar : public QWidget
{
    Q_OBJECT
public:
    explicit CustomButtonsBar(QWidget *parent = nullptr);

    // Slot 1 to 15.
    QToolButton *button(int slot) const { return m_buttons.at(slot - 1); }
    // Shows the slots in use with their name as hint and their image, or the caption "X" when the image
    // cannot be found or read; hides the others. `buttons` holds the fifteen slots in order.
    void load(const QList<CustomButton> &buttons);

    QToolButton *B1, *B2, *B3, *B4, *B5, *B6, *B7, *B8, *B9, *B10, *B11, *B12, *B13, *B14, *B15;
    QToolButton *SpeedButton125; // "Personnaliser les boutons de cet onglet"

signals:
    void buttonClicked(int slot);
    void customizeClicked();

private:
    std::array<QToolButton *, CustomButtonStore::kSlots> m_buttons {};
};

} // namespace kestrava
