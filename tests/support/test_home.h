#pragma once
// A fresh, private home for one test: the base-directory variables point into a temporary folder, so
// settings, data and run-time files never touch the developer's own.

#include <QTemporaryDir>

namespace kestrava::test {

class TestHome
{
public:
    TestHome();
    ~TestHome();

    QString path() const { return m_dir.path(); }
    QString configHome() const { return m_dir.path() + QStringLiteral("/config"); }
    QString dataHome() const { return m_dir.path() + QStringLiteral("/data"); }
    QString runtimeDir() const { return m_dir.path() + QStringLiteral("/runtime"); }
    // The environment a child Kestrava process needs to share this home.
    QStringList environment() const;

private:
    QTemporaryDir m_dir;
    QByteArray m_saved[4];
};

} // namespace kestrava::test
