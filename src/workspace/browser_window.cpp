/*
 * Builds a dialog whose button strip drives a web view that is created on demand. Both the buttons
 * and prepare() reach the view through web(), so whichever comes first creates it. prepare()
 * readies the window for a page but leaves showing it to the caller.
 */
#include "workspace/browser_window.h"

#include "platform/web_view.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QScreen>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace kestrava {

TForm35::TForm35(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form35"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    resize(736, 526);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_strip = new QWidget(this);
    m_strip->setObjectName(QStringLiteral("Panel1"));
    auto *row = new QHBoxLayout(m_strip);
    row->setContentsMargins(2, 0, 2, 0);
    row->setSpacing(2);
    const std::pair<const char *, void (WebView::*)()> buttons[] = { { "Precedent", &WebView::back },
        { "Suivant", &WebView::forward }, { "Annuler", &WebView::stop }, { "Rafraichir", &WebView::reload } };
    for (const auto &[caption, command] : buttons) {
        auto *button = new QToolButton(m_strip);
        button->setObjectName(QLatin1String(caption));
        button->setText(QLatin1String(caption));
        button->setAutoRaise(true);
        // The view does not exist yet when the strip is built, so web() is called at click time.
        // The member pointer is copied into the lambda because the loop's binding is gone by then.
        connect(button, &QToolButton::clicked, this, [this, command = command] { (web()->*command)(); });
        row->addWidget(button);
    }
    row->addStretch(1);
    column->addWidget(m_strip);
}

WebView *TForm35::web()
{
    if (!m_web) {
        m_web = new WebView(this);
        m_web->setObjectName(QStringLiteral("web"));
        // The cast holds because the constructor installs a QVBoxLayout. Stretch 1 gives the view
        // the height left by the strip.
        static_cast<QVBoxLayout *>(layout())->addWidget(m_web, 1);
    }
    return m_web;
}

void TForm35::prepare(const QSize &size, const QString &caption, const QUrl &address)
{
    setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen));
    resize(size);
    // Centring reads rect(), so it must follow the resize.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    setWindowTitle(caption);
    web()->navigate(address);
}

} // namespace kestrava
