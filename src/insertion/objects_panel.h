#pragma once
// The "Objets" page of the main window's side panel: the built-in keyword lists, the JavaScript tree
// and the user lists, whose entries go into the active document by double-click, Enter or Space. It
// also offers the PHP manual look-up and shows a PHP function's parameters in `Phpinfo`.

#include "frame/app_context.h"
#include "frame/on_first_use.h"
#include "insertion/keyword_lists.h"
#include "insertion/user_lists.h"

#include <QObject>
#include <QStringList>

#include <functional>

class QAction;
class QLabel;
class QTabWidget;
class QListWidget;
class QMenu;
class QSplitter;
class QStackedWidget;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

#include "workspace/window_services.h"

namespace kestrava {

class TForm30;

class ObjectsPanel : public QObject
{
    Q_OBJECT
public:
    // The page joins `sidePanel`; a PHP function's parameters show in `signature`, the main window's
    // label beside the close-document button.
    ObjectsPanel(const WindowServices &services, QTabWidget &sidePanel, QLabel &signature);

    QWidget *exp_objet = nullptr;
    QListWidget *type = nullptr;
    QSplitter *spl = nullptr;
    QStackedWidget *lists = nullptr; // one keyword list (or the tree) shown at a time
    // Each list below is made the first time it is shown (only the first one at start); null until then.
    QTreeWidget *objet = nullptr;
    QListWidget *bpers = nullptr;
    QToolButton *SpeedButton134 = nullptr; // "Ajouter une liste"
    QToolButton *SpeedButton136 = nullptr; // "Modifier cette liste"
    QToolButton *SpeedButton135 = nullptr; // "Supprimer cette liste"
    QMenu *pop_objet = nullptr; // made with `objet`
    QMenu *phpsearch = nullptr; // made with `lphp`
    QLabel *Phpinfo = nullptr;
    // The user list editor, made now if it does not exist yet.
    TForm30 *userListDialog() { return m_userListDialog.get(); }

    // The list control of a `type` entry ("comp" for "Html", ...), the tree for "Javascript", `bpers`
    // else; made and filled now if it was never shown.
    QWidget *listFor(const QString &entry);

    void exp_objetShow();
    void typeClick(const QString &entry);
    void insertFrom(QListWidget *list);
    void Inserer1Click();
    void SpeedButton134Click();
    void SpeedButton136Click();
    void SpeedButton135Click();
    void Rechercher1Click();
    void splMoved();

    // Tests replace the desktop's browser.
    void setUrlOpener(std::function<bool(const QString &)> open) { m_openUrl = std::move(open); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildPage();
    QListWidget *addList(const char *name, const QStringList &entries);
    void preparePhpList(QListWidget *lphp);
    void buildTree();
    void fillType();
    void setUserListButtons(bool enabled);
    void afterInsertion();

    AppContext &m_context;
    WindowServices m_services;
    UserLists m_userLists;
    QStringList m_phpSignatures; // `lphp` order
    QString m_shownUserList; // the user list `bpers` shows, empty while a built-in one is shown
    std::function<bool(const QString &)> m_openUrl;
    OnFirstUse<TForm30> m_userListDialog;
};

} // namespace kestrava
