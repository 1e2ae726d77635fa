/*
 * Hosts the engine's widget, which a function looked up in the web module creates, and forwards
 * each command to it by property or slot name. The engine is held as a plain QWidget, so nothing
 * here needs its headers. If creation fails, m_engine stays null and a label takes its place.
 */
#include "platform/web_view.h"

#include "platform/web_module.h"
#include "platform/web_module_api.h"

#include <QLabel>
#include <QVBoxLayout>
#include <QVariant>

namespace kestrava {
namespace {
// Shared by all views, so the static moduleError() can answer without one.
QString g_error;
}

WebView::WebView(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    QString error;
    // The cast is unchecked: kMakeView and MakeView must stay in step with the module's exported
    // function.
    auto make = reinterpret_cast<webmodule::MakeView>(webmodule::resolve(webmodule::kMakeView, &error));
    if (make)
        m_engine = make(this);
    if (!m_engine) {
        g_error = error;
        auto *reason = new QLabel(QStringLiteral("Impossible d'afficher la page : ") + error, this);
        reason->setWordWrap(true);
        reason->setAlignment(Qt::AlignCenter);
        layout->addWidget(reason);
        return;
    }
    m_engine->setObjectName(QStringLiteral("moteur"));
    layout->addWidget(m_engine);
    // Matched by text at run time, so a misspelt signature still compiles but loadFinished is
    // never relayed.
    connect(m_engine, SIGNAL(loadFinished(bool)), this, SIGNAL(loadFinished(bool)));
}

QString WebView::moduleError()
{
    return g_error;
}

bool WebView::moduleLoaded()
{
    return webmodule::loaded();
}

void WebView::navigate(const QUrl &address)
{
    if (m_engine)
        m_engine->setProperty("url", address);
}

void WebView::reload()
{
    if (m_engine)
        QMetaObject::invokeMethod(m_engine, "reload");
}

void WebView::back()
{
    if (m_engine)
        QMetaObject::invokeMethod(m_engine, "back");
}

void WebView::forward()
{
    if (m_engine)
        QMetaObject::invokeMethod(m_engine, "forward");
}

void WebView::stop()
{
    if (m_engine)
        QMetaObject::invokeMethod(m_engine, "stop");
}

QUrl WebView::address() const
{
    return m_engine ? m_engine->property("url").toUrl() : QUrl();
}

} // namespace kestrava
