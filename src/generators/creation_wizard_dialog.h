#pragma once
// TForm28, "Assistant de creation": a new HTML page from a title, a background, the page's colours and
// the scroll bar's colours, opened as one or more new documents.

#include "frame/on_first_use.h"
#include "generators/creation_wizard.h"
#include "workspace/window_services.h"

#include <QDialog>
#include <array>
#include <functional>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QToolButton;

namespace kestrava {

class TForm28 : public QDialog
{
    Q_OBJECT
public:
    // Opens a new document holding a page; 0 when none could be opened.
    using DocumentMaker = std::function<int(const QString &page)>;

    TForm28(const WindowServices &services, DocumentMaker makeDocument);

    // What the controls say now.
    PageSettings settings() const;

    QTabWidget *PageControl1;
    QWidget *TabSheet1; // "General"
    QLineEdit *titre;
    QLineEdit *background;
    QToolButton *SpeedButton1; // browses for the background picture
    QCheckBox *fondfixe;
    QCheckBox *scroll;
    // The page's colours (read-only) and their buttons SpeedButton4 to SpeedButton8.
    QLineEdit *bcolor;
    QLineEdit *tcolor;
    QLineEdit *lcolor;
    QLineEdit *vcolor;
    QLineEdit *acolor;
    // Their previews; a click on one acts as its colour button.
    QLabel *abcolor;
    QLabel *atcolor;
    QLabel *aliens;
    QLabel *avliens;
    QLabel *aaliens;
    QWidget *TabSheet2; // "Barre de défilement"
    // The scroll bar's colours, and their buttons SpeedButton9 to SpeedButton13.
    QLineEdit *scouleur;
    QLineEdit *sfleche;
    QLineEdit *sbordure;
    QLineEdit *sfond;
    QLineEdit *sombre;
    QSpinBox *combien; // how many documents to open
    QPushButton *Button1; // "Ok"
    QPushButton *Button2; // "Annuler"
    QFrame *attente; // covers the tabs while the documents are opened
    QProgressBar *attenteBar; // one step per document

    // The colour button of page colour n (0 background, 1 text, 2 link, 3 visited, 4 active link).
    QToolButton *pageColourButton(int n) const { return m_page.at(size_t(n)).button; }
    // The colour button of scroll-bar colour n (0 face to 4 shadow).
    QToolButton *scrollBarButton(int n) const { return m_scrollBar.at(size_t(n)).button; }

    // Opens the page as `combien` documents and closes the dialog.
    void Button1Click();
    void SpeedButton1Click();
    void choosePageColour(int n);

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct ColourBox
    {
        QLineEdit *box = nullptr;
        QToolButton *button = nullptr;
        QLabel *preview = nullptr; // page colours only
    };

    void clearPage();
    void paintPreviews();

    WindowServices m_services;
    DocumentMaker m_makeDocument;
    std::array<ColourBox, 5> m_page;
    std::array<ColourBox, 5> m_scrollBar;
};

// The kind "Assistant" of new documents: the wizard, made the first time it is asked for. Found on the
// window by the objectName "creationWizard".
class CreationWizard : public QObject
{
    Q_OBJECT
public:
    CreationWizard(const WindowServices &services, TForm28::DocumentMaker makeDocument);

    TForm28 *dialog() { return m_dialog.get(); }
    // Runs the wizard; afterwards the active document takes the highlighter of its language.
    void run();

private:
    WindowServices m_services;
    OnFirstUse<TForm28> m_dialog;
};

} // namespace kestrava
