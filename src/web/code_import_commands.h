#pragma once
// "&Importation de code..." (`N14`): TForm16 asks for an address, the page is fetched over HTTP or
// HTTPS, and its code opens as a new document named by the address, in the language mode of the
// address's extension. A server's error page opens too; a server that cannot be reached, a timeout or
// a page above the size limit is told in French and opens nothing.

#include "frame/on_first_use.h"
#include "workspace/window_services.h"

#include <QObject>

namespace kestrava {

class FileCommands;
class HttpGet;
class TForm16;

class CodeImportCommands : public QObject
{
    Q_OBJECT
public:
    CodeImportCommands(const WindowServices &services, FileCommands &files, std::function<TForm16 *()> makeDialog);

    TForm16 *dialog() { return m_dialog.get(); }
    void N14Click();
    bool isFetching() const;

signals:
    // The fetch is over: a document opened (its slot), or 0.
    void imported(int slot);

private:
    WindowServices m_services;
    FileCommands &m_files;
    OnFirstUse<TForm16> m_dialog;
    HttpGet *m_http;
};

} // namespace kestrava
