/*
 * Redirects four environment variables to folders in a temporary directory and puts the earlier
 * values back on destruction. The environment belongs to the whole process, so code that reads
 * these variables must run after construction, and homes with overlapping lives must end in
 * reverse order.
 */
#include "test_home.h"

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>

namespace kestrava::test {
namespace {
// The order must match folders in the constructor, since one index serves both lists and m_saved.
constexpr const char *kVariables[] = { "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR", "XDG_CACHE_HOME" };
}

TestHome::TestHome()
{
    const QString folders[] = { configHome(), dataHome(), runtimeDir(), m_dir.path() + QStringLiteral("/cache") };
    for (int i = 0; i < 4; ++i) {
        m_saved[i] = qgetenv(kVariables[i]);
        QDir().mkpath(folders[i]);
        qputenv(kVariables[i], folders[i].toUtf8());
    }
    QFile::setPermissions(runtimeDir(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TestHome::~TestHome()
{
    for (int i = 0; i < 4; ++i) {
        // Null means the variable was not set before, so it is removed rather than left empty.
        if (m_saved[i].isNull())
            qunsetenv(kVariables[i]);
        else
            qputenv(kVariables[i], m_saved[i]);
    }
}

QStringList TestHome::environment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome());
    environment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir());
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), m_dir.path() + QStringLiteral("/cache"));
    // The child process then needs no display.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return environment.toStringList();
}

} // namespace kestrava::test
