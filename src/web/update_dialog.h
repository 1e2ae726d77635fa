#pragma once
// TForm15, "Mise à jour": "Vérifier" fetches the latest version text from the update address (a
// setting) and compares it with Kestrava's own as versions. A newer one shows the link `dl`, which
// opens the download page (a setting) in the desktop's browser; nothing downloaded is ever run.

#include "platform/settings_key.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace kestrava {

class HttpGet;

class TForm15 : public QDialog
{
    Q_OBJECT
public:
    // `ownVersion` is Kestrava's version text.
    TForm15(SettingsKey settings, const QString &ownVersion, QWidget *parent = nullptr);

    QLabel *actu;
    QLabel *dispo;
    QLabel *dern;
    QLabel *dl;
    QPushButton *SpeedButton1;
    QPushButton *SpeedButton2;

    void SpeedButton1Click();
    void SpeedButton2Click();
    void dlClick();

    // The check is over (shown or failed).
    bool isChecking() const;

signals:
    void checked();

private:
    void showNotice(const QString &text);

    SettingsKey m_settings;
    HttpGet *co;
};

} // namespace kestrava
