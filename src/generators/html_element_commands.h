#pragma once
// The "&Html" menu's element dialogs: comment (TForm17), image (TForm41), horizontal line (TForm8),
// hyperlink (TForm7) and bullets and numbering (TForm42). Each is made the first time its command
// runs, kept from then on, and writes into the active document after the selection.

#include "frame/on_first_use.h"
#include "workspace/window_services.h"

#include <QObject>

namespace kestrava {

class TForm7;
class TForm8;
class TForm17;
class TForm41;
class TForm42;

class HtmlElementCommands : public QObject
{
    Q_OBJECT
public:
    explicit HtmlElementCommands(const WindowServices &services);

    // The dialogs, made now if they do not exist yet.
    TForm7 *hyperlinkDialog() { return m_hyperlink.get(); }
    TForm8 *lineDialog() { return m_line.get(); }
    TForm17 *commentDialog() { return m_comment.get(); }
    TForm41 *imageDialog() { return m_image.get(); }
    TForm42 *listDialog() { return m_list.get(); }

private:
    WindowServices m_services;
    OnFirstUse<TForm7> m_hyperlink;
    OnFirstUse<TForm8> m_line;
    OnFirstUse<TForm17> m_comment;
    OnFirstUse<TForm41> m_image;
    OnFirstUse<TForm42> m_list;
};

} // namespace kestrava
