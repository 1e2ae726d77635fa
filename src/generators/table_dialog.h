#pragma once
// TForm27, "Creation de tableau": a table of so many rows and columns, with its width, border, cell
// spacing, colours and alignment, written into the active document after its selection.

#include "frame/on_first_use.h"
#include "generators/table.h"
#include "workspace/window_services.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QToolButton;

namespace kestrava {

class TForm27 : public QDialog
{
    Q_OBJECT
public:
    explicit TForm27(const WindowServices &services);

    // What the controls say now.
    TableSettings settings() const;

    QGroupBox *taille; // "Taille : "
    QCheckBox *spelar; // "Spécifier la largeur"
    QSpinBox *tail; // the table's width
    QRadioButton *px; // "Pixel"
    QRadioButton *pcent; // "Pourcentage"
    QGroupBox *disposition; // "Disposition : "
    QSpinBox *ligne;
    QSpinBox *colonnes;
    QComboBox *align;
    QSpinBox *tbor; // border
    QSpinBox *margint; // cell padding
    QSpinBox *espcell; // cell spacing
    QGroupBox *couleur; // "Couleur : "
    QLineEdit *cbor; // border colour
    QToolButton *SpeedButton3;
    QLineEdit *carr; // background colour
    QToolButton *SpeedButton4;
    QPushButton *Button1; // "&Insérer"
    QPushButton *Button2; // "&Annuler"

    // Closes the dialog, then writes the table into the active document, piece by piece.
    void Button1Click();
    void spelarClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void correctOnLeave(QSpinBox *box, table::Box kind);
    void chooseColour(QLineEdit *box);

    WindowServices m_services;
};

// "&Tableau..." of the "&Html" menu (Tableau1): the table dialog, made the first time it is asked for.
// Found on the window by the objectName "tableCommands".
class TableCommands : public QObject
{
    Q_OBJECT
public:
    explicit TableCommands(const WindowServices &services);

    TForm27 *dialog() { return m_dialog.get(); }

private:
    OnFirstUse<TForm27> m_dialog;
};

} // namespace kestrava
