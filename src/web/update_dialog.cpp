/*
 * Compares the program's version with the one a configured address returns, and offers a download
 * link when the program's is older. SpeedButton1Click() clears the last outcome and starts the
 * request; the finished handler in the constructor writes the new one into dispo, dern or dl. The
 * window title and the enabled state of SpeedButton1 mark a check in progress, and closing with
 * SpeedButton2 resets them.
 */
#include "web/update_dialog.h"

#include "frame/settings_values.h"
#include "frame/tool_window.h"
#include "platform/http_get.h"
#include "platform/shell.h"
#include "web/versions.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace kestrava {
namespace {

const QString kCaption = QStringLiteral("Mise à jour");
const QString kUpToDate = QStringLiteral("Vous possédez la dernière version de Kestrava");
const QString kOffline = QStringLiteral("Vous devez être connecté à internet");

QLabel *label(QWidget *parent, const char *name, const QString &text, const QString &style)
{
    auto *made = new QLabel(text, parent);
    made->setObjectName(QLatin1String(name));
    made->setStyleSheet(style);
    return made;
}

} // namespace

TForm15::TForm15(SettingsKey settings, const QString &ownVersion, QWidget *parent)
    : QDialog(parent), m_settings(std::move(settings)), co(new HttpGet(this))
{
    setObjectName(QStringLiteral("Form15"));
    setWindowTitle(kCaption);
    setWindowFlags(kToolWindow);
    setMinimumSize(247, 138);
    auto *column = new QVBoxLayout(this);
    auto *grid = new QGridLayout;
    const QString underlined = QStringLiteral("text-decoration: underline;");
    const QString navy = QStringLiteral("color: navy;");
    grid->addWidget(label(this, "Label2", QStringLiteral("Vous possedez la version :"), underlined), 0, 0);
    // actu is more than a display: the finished handler reads its text back as the left side of
    // the comparison.
    actu = label(this, "actu", ownVersion, navy);
    grid->addWidget(actu, 0, 1);
    grid->addWidget(label(this, "Label1", QStringLiteral("La dernière version disponible est :"), underlined), 1, 0);
    dispo = label(this, "dispo", QString(), navy);
    grid->addWidget(dispo, 1, 1);
    column->addLayout(grid);
    dern = label(this, "dern", kUpToDate, QStringLiteral("color: maroon;"));
    dern->setWordWrap(true);
    dern->hide();
    column->addWidget(dern);
    dl = label(
        this, "dl", QStringLiteral("Télécharger la derniere version de Kestrava"), QStringLiteral("color: blue;"));
    dl->setCursor(Qt::PointingHandCursor);
    // linkActivated needs an anchor in the text. The label starts as plain text and gets its
    // anchor when a newer version is found.
    dl->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    dl->hide();
    connect(dl, &QLabel::linkActivated, this, &TForm15::dlClick);
    column->addWidget(dl);
    auto *row = new QHBoxLayout;
    SpeedButton1 = new QPushButton(QStringLiteral("&Vérifier"), this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton2 = new QPushButton(QStringLiteral("&Fermer"), this);
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    row->addWidget(SpeedButton1);
    row->addWidget(SpeedButton2);
    column->addLayout(row);
    connect(SpeedButton1, &QPushButton::clicked, this, &TForm15::SpeedButton1Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &TForm15::SpeedButton2Click);

    connect(co, &HttpGet::finished, this, [this](const HttpResult &result) {
        setWindowTitle(kCaption);
        SpeedButton1->setEnabled(true);
        // A completed answer such as a 404 carries an error page, not a version, so anything but
        // 200 is treated like a failed request.
        if (!result.ok || result.status != 200) {
            showNotice(kOffline);
        } else {
            // The answer is displayed before it is judged, so the user sees it even when it proves
            // not to be a version.
            dispo->setText(QString::fromUtf8(result.body).trimmed());
            // No value means the texts could not be compared, and a negative one that the
            // program's version is the older. A positive one shows neither notice nor link,
            // leaving the two versions side by side.
            const std::optional<int> order = compareVersions(actu->text(), QString::fromUtf8(result.body));
            if (!order) {
                showNotice(QStringLiteral("La réponse du serveur de mise à jour n'est pas un numéro de version."));
            } else if (*order == 0) {
                showNotice(kUpToDate);
            } else if (*order < 0) {
                // The "#" target is never opened: it just makes the text clickable, and dlClick()
                // reads the real page from the settings.
                dl->setText(QStringLiteral("<a href=\"#\">Télécharger la dernière version de Kestrava</a>"));
                dl->show();
            }
        }
        // Emitted after the widgets are updated, whatever the outcome, so a receiver can read the
        // final state.
        emit checked();
    });
}

bool TForm15::isChecking() const
{
    return co->isRunning();
}

void TForm15::showNotice(const QString &text)
{
    dern->setText(text);
    dern->show();
}

void TForm15::SpeedButton1Click()
{
    // The last outcome is cleared first, so an old link or notice cannot stand beside a new
    // answer.
    dern->hide();
    dl->hide();
    dispo->clear();
    // Read at each click, so a changed setting applies without making the dialog again.
    const QString address = m_settings.read(setting::updateAddress).trimmed();
    if (address.isEmpty()) {
        showNotice(QStringLiteral("Aucune adresse de mise à jour n'est configurée (valeur « %1 » des réglages).")
                       .arg(QString(setting::updateAddress)));
        // No request starts on this path, so the signal is emitted here to tell listeners the
        // check is over.
        emit checked();
        return;
    }
    setWindowTitle(QStringLiteral("Vérification en cours..."));
    // Disabled until the answer arrives, which keeps a second click from starting another request
    // over the running one.
    SpeedButton1->setEnabled(false);
    co->start(QUrl(address));
}

void TForm15::dlClick()
{
    const QString page = m_settings.read(setting::downloadPage).trimmed();
    if (page.isEmpty()) {
        showNotice(QStringLiteral("Aucune page de téléchargement n'est configurée (valeur « %1 » des réglages).")
                       .arg(QString(setting::downloadPage)));
        return;
    }
    // The page opens in the desktop's browser: Kestrava itself never downloads nor runs an installer.
    shell::openUrl(page);
}

void TForm15::SpeedButton2Click()
{
    // Closing hides the dialog without destroying it, so its fields go back to their initial look
    // for the next showing.
    dl->hide();
    dispo->clear();
    setWindowTitle(kCaption);
    dern->hide();
    dern->setText(kUpToDate);
    // The request belongs to the dialog and would outlive its closing; left running, its answer
    // would fill the labels just cleared.
    co->abort();
    SpeedButton1->setEnabled(true);
    reject();
}

} // namespace kestrava
