#pragma once
// TForm16, "Importation de code": the address of a page whose code becomes a new document.
// "Importer" (or Enter in `ed`) keeps the address in `ko` and closes the dialog accepted; the fetch
// itself is the import command's (code_import_commands.h).

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace kestrava {

class TForm16 : public QDialog
{
    Q_OBJECT
public:
    explicit TForm16(QWidget *parent = nullptr);

    // Shown while the page is being fetched; Importer is unavailable meanwhile.
    void setFetching(bool fetching);
    QString address() const;

    QLineEdit *ed;
    QLabel *pat;
    QLabel *ko;
    QPushButton *SpeedButton1;
    QPushButton *SpeedButton2;

    void SpeedButton1Click();
};

} // namespace kestrava
