#pragma once
// TForm32, "Nouveau fichier": creates one or many new documents of a chosen kind, and edits the templates
// those documents start from. It creates nothing itself: the main window hands it the creator.

#include "frame/app_context.h"
#include "workspace/templates.h"

#include <QDialog>
#include <functional>

class QComboBox;
class QFrame;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QToolButton;

namespace kestrava {

class TForm32 : public QDialog
{
    Q_OBJECT
public:
    explicit TForm32(AppContext &context, QWidget *parent = nullptr);

    // Creates one document of a kind; called once per document of a run.
    void setCreator(std::function<void(const DocumentKind &)> create) { m_create = std::move(create); }
    // The creation wizard. Until one is given the kind "Assistant" is not offered in the list.
    void setWizard(std::function<void()> wizard);

    const DocumentKind *selectedKind() const;
    const TemplateKind *editedTemplate() const;

    QTabWidget *page;
    QWidget *TabSheet1; // "Nouveau"
    QListWidget *type; // the kinds of document
    QWidget *Modele; // "Modèles"
    QLabel *Label1;
    QComboBox *mtype; // the kind whose template is edited
    QToolButton *SpeedButton1; // "Enregistrer les modifications"
    QToolButton *SpeedButton3; // "Importer un fichier comme modèle"
    QToolButton *SpeedButton2; // "Défaut"
    QPlainTextEdit *model;
    QLabel *Label2;
    QSpinBox *combien;
    QPushButton *Button2; // "Ok"
    QPushButton *Button1; // "Fermer"
    QFrame *attente;
    QLabel *infoattente;
    QProgressBar *attenteBar;

    void Button2Click();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fillKinds();
    void refreshOk();
    void ModeleShow();
    void loadTemplate();
    QString modelText() const;
    void setModelText(const QString &text);
    void showError(const QString &text);

    AppContext &m_context;
    std::function<void(const DocumentKind &)> m_create;
    std::function<void()> m_wizard;
};

} // namespace kestrava
