#pragma once
// The favourite folders of the explorer: "favoris.ini" in the data folder, section "Repertoire",
// keys "0", "1", ... holding absolute folders in list order.

#include <QString>
#include <QStringList>

namespace kestrava {

class Favourites
{
public:
    explicit Favourites(const QString &dataDir);

    QString path() const { return m_path; }
    // Keys 0 to n-1 by number ("default" for a gap); none when the file is missing.
    QStringList read() const;
    enum class Added { Yes, Duplicate, Failed };
    // Appends `folder` unless it is already there; error gets the reason of a failed write.
    Added add(const QString &folder, QString *error = nullptr) const;
    // Replaces the whole store with `folders` in one atomic step (no file when the list is empty).
    bool save(const QStringList &folders, QString *error = nullptr) const;

    // The favourites dialog's arrows: one place up or down, the first going to the end and the last
    // to the top. Returns the folder's new index (the same list for one folder or a bad index).
    static int moveUp(QStringList &folders, int index);
    static int moveDown(QStringList &folders, int index);

private:
    QString m_path;
};

} // namespace kestrava
