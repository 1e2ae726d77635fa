#pragma once
// The controls the search and replace dialogs share: the search field with its history, the option
// check boxes and the three radio groups, read back as the search's options.

#include "editing/text_search.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QHBoxLayout;
class QPushButton;
class QRadioButton;

namespace kestrava {

class SearchFields : public QDialog
{
    Q_OBJECT
public:
    // The search field takes the editor's selected text each time the dialog is shown.
    void prepare(const QString &selected);
    QString text() const;
    search::Options options() const;
    // Puts the text at the top of the field's list unless an entry already equals it.
    void remember(const QString &text);
    QStringList history() const { return m_history; }

    QComboBox *recherche = nullptr;
    QCheckBox *casse = nullptr;
    QCheckBox *mote = nullptr;
    QCheckBox *expre = nullptr;
    QRadioButton *avant = nullptr;
    QRadioButton *arriere = nullptr;
    QRadioButton *globale = nullptr;
    QRadioButton *txtsel = nullptr;
    QRadioButton *curseur = nullptr;
    QRadioButton *porte = nullptr;
    QPushButton *SpeedButton1 = nullptr;
    QPushButton *SpeedButton2 = nullptr;

protected:
    SearchFields(const QString &name, const QString &caption, QWidget *parent);
    // The grid the fields sit in, for a dialog's own extra field; the button row below it.
    QGridLayout *fieldGrid() const { return m_grid; }
    QHBoxLayout *buttonRow() const { return m_buttons; }
    static QComboBox *historyField(const QString &name, QWidget *parent);
    static void rememberIn(QComboBox *field, QStringList &history, const QString &text);

private:
    QGridLayout *m_grid = nullptr;
    QHBoxLayout *m_buttons = nullptr;
    QStringList m_history;
};

} // namespace kestrava
