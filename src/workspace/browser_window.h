#pragma once
// TForm35, the browser window: a strip of four buttons ("Precedent", "Suivant", "Annuler",
// "Rafraichir") over an embedded browser `web`. It stays on top and opens centred in the normal
// state; the resolution test shows it modally, the extensions and the help pages without blocking.
// Its browser is made the first time a page is shown.

#include <QDialog>

class QUrl;

namespace kestrava {

class WebView;

class TForm35 : public QDialog
{
    Q_OBJECT
public:
    explicit TForm35(QWidget *parent = nullptr);

    // Sets the window's size and caption, centres it and navigates its browser to `address`.
    void prepare(const QSize &size, const QString &caption, const QUrl &address);
    // The browser, made now if needed.
    WebView *web();

private:
    QWidget *m_strip;
    WebView *m_web = nullptr;
};

} // namespace kestrava
