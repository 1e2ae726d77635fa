#pragma once
// An embedded browser: navigate, reload, back, forward, stop, and word of each finished load. The
// engine behind it lives in the web module, loaded the first time a web view is made (never at
// start-up); nothing else of the engine is reachable from here.

#include <QUrl>
#include <QWidget>

namespace kestrava {

class WebView : public QWidget
{
    Q_OBJECT
public:
    explicit WebView(QWidget *parent = nullptr);

    // Whether the engine could be loaded; when not, the view shows why and every command does nothing.
    bool hasEngine() const { return m_engine != nullptr; }
    // Why the web module could not be loaded, or empty.
    static QString moduleError();
    // Whether this run has loaded the web module yet.
    static bool moduleLoaded();

    void navigate(const QUrl &address);
    void reload();
    void back();
    void forward();
    void stop();
    // The address shown now.
    QUrl address() const;

signals:
    void loadFinished(bool ok);

private:
    QWidget *m_engine = nullptr;
};

} // namespace kestrava
