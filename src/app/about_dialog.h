#pragma once
// TForm2, the About box: what Kestrava is, its version and where it keeps its settings and data.

#include <QDialog>

namespace kestrava {

class TForm2 : public QDialog
{
    Q_OBJECT
public:
    TForm2(const QString &settingsFile, const QString &dataDir, QWidget *parent = nullptr);
};

} // namespace kestrava
