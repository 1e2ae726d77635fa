#pragma once
// TForm34, "Date/Heure": lists the current date or time in every pattern of the chosen kind and
// inserts the chosen row into the active document.

#include "editing/date_patterns.h"

#include <QDialog>
#include <functional>

class QComboBox;
class QListWidget;
class QPushButton;

namespace kestrava {

class TForm34 : public QDialog
{
    Q_OBJECT
public:
    using Clock = std::function<QDateTime()>;

    explicit TForm34(QWidget *parent = nullptr);

    // The clock, and the locale whose own formats the first rows take (the system's by default); day
    // and month names are French whatever the locale.
    void setClock(Clock clock) { m_clock = std::move(clock); }
    void setLocale(const QLocale &locale) { m_locale = locale; }

    // Chooses "Date" when nothing is chosen yet and fills the list; the caller then runs the dialog.
    void prepare();
    // The row to insert once the dialog ended with Accepted; empty when no row was chosen.
    QString chosenText() const { return m_chosen; }

    QComboBox *dte;
    QListWidget *liste;
    QPushButton *Button1;
    QPushButton *Button2;

protected:
    void keyReleaseEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fill();
    void insert();

    Clock m_clock;
    QLocale m_locale;
    QString m_chosen;
};

} // namespace kestrava
