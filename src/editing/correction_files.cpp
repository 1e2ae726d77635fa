#include "editing/correction_files.h"

#include <QDir>
#include <QFile>

// Resources of a static library must be registered by name, from outside any namespace.
static void initCorrectionResources()
{
    Q_INIT_RESOURCE(corrections);
}

namespace kestrava {

void installCorrectionLists(const QString &folder)
{
    initCorrectionResources();
    for (const QString &name : { kSpellingList, kSpecialCharacterList }) {
        const QString path = folder + QLatin1Char('/') + name;
        if (QFile::exists(path))
            continue;
        QDir().mkpath(folder);
        QFile source(QStringLiteral(":/corrections/") + name);
        QFile target(path);
        // A data folder that cannot be written only leaves the list missing: the pass still runs.
        if (source.open(QIODevice::ReadOnly) && target.open(QIODevice::WriteOnly))
            target.write(source.readAll());
    }
}

} // namespace kestrava
