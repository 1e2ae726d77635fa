#include "platform/web_module.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibrary>
#include <QOpenGLContext>

#include <unistd.h>

// The toolkit's shared graphics context, which the engine draws with. The toolkit makes it with the
// application only when asked before start-up, which would cost every start the time of setting up
// the graphics driver; Kestrava makes it just before the engine is first loaded instead.
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext *context);

namespace kestrava::webmodule {
namespace {

void prepareSharedContext()
{
    if (QOpenGLContext::globalShareContext() || !qApp)
        return;
    auto *context = new QOpenGLContext(qApp);
    context->create();
    qt_gl_set_global_share_context(context);
}

struct Module
{
    QLibrary library;
    bool tried = false;
    QString error;
};

Module &module()
{
    static Module instance;
    return instance;
}

// Beside the program, where it is installed, then where the build put it.
QStringList candidates()
{
    const QString name = QStringLiteral("libkestrava_web.so");
    return { QCoreApplication::applicationDirPath() + QLatin1Char('/') + name,
        QCoreApplication::applicationDirPath() + QStringLiteral("/../lib/kestrava/") + name,
        QStringLiteral(KESTRAVA_WEB_MODULE_INSTALLED), QStringLiteral(KESTRAVA_WEB_MODULE_BUILT) };
}

bool load(Module &m)
{
    m.tried = true;
    // The engine refuses its sandbox when run by root: only then does it start without one.
    if (geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    prepareSharedContext();
    for (const QString &file : candidates()) {
        if (!QFileInfo(file).isFile())
            continue;
        m.library.setFileName(file);
        if (m.library.load())
            return true;
        m.error = m.library.errorString();
    }
    if (m.error.isEmpty())
        m.error = QStringLiteral("Le module web de Kestrava (libkestrava_web.so) est introuvable.");
    return false;
}

} // namespace

void *resolve(const char *name, QString *error)
{
    Module &m = module();
    if (!m.library.isLoaded() && !m.tried)
        load(m);
    void *function = m.library.isLoaded() ? reinterpret_cast<void *>(m.library.resolve(name)) : nullptr;
    if (!function && m.library.isLoaded() && m.error.isEmpty())
        m.error = m.library.errorString();
    if (!function && error)
        *error = m.error;
    return function;
}

bool loaded()
{
    return module().library.isLoaded();
}

} // namespace kestrava::webmodule
