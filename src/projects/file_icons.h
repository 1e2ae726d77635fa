#pragma once
// The desktop's small file icons for the project list and the explorer, looked up once per file type
// (folders, files without extension, each extension in lower case) and kept for the whole run.

#include <QHash>
#include <QIcon>
#include <QString>

#include <memory>

class QFileIconProvider;

namespace kestrava {

class FileIcons
{
public:
    FileIcons();
    ~FileIcons();

    QIcon iconFor(const QString &path, bool isFolder);

private:
    std::unique_ptr<QFileIconProvider> m_provider;
    QHash<QString, QIcon> m_icons;
};

} // namespace kestrava
