// The "&Html" and "For&mulaire" menus and their dialogs in the main window: what each inserts after
// the selection (one undo step), which fields each keeps or resets after an insertion, "Annuler" and
// Escape, the messages about missing fields, the image path preview and picture dialog, the list
// builders' keys, the colour box, and the boxes that count lines.

#include "frame/command_set.h"
#include "generators/comment_dialog.h"
#include "generators/form_control_dialogs.h"
#include "generators/horizontal_line_dialog.h"
#include "generators/hyperlink_dialog.h"
#include "generators/image_dialog.h"
#include "generators/list_dialog.h"
#include "platform/editor.h"
#include "workbench.h"
#include "workspace/document_slots.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryFile>
#include <QTest>
#include <QToolButton>
#include <functional>

using namespace kestrava;

namespace {

// Opens the generator dialogs through the main window's menu actions, works their controls by
// object name, and checks the document, the fields and the prompts afterwards. Each test builds
// its own workbench and queues its handlers on bench.prompts before it triggers an action; the
// handlers are used up in the order they were queued, one for each dialog shown, including a
// dialog opened from another. A handler fills, clicks and records into local variables, and most
// comparisons follow once trigger() has returned. The table in dialogCases() feeds both the
// insertion test and the test of kept and reset fields.
template <typename T> T *child(QDialog *dialog, const char *name)
{
    T *found = dialog->findChild<T *>(QLatin1String(name));
    if (!found)
        qWarning("no control %s in %s", name, qPrintable(dialog->objectName()));
    return found;
}

// Finds the control by name and by type, so one call serves line edits, text areas and counting
// boxes. For a counting box the text goes through toInt(), which gives 0 for anything that is not
// a number. An unknown name only logs a warning, so a misspelt name shows up later as a failed
// comparison.
void setText(QDialog *dialog, const char *name, const QString &text)
{
    if (auto *box = dialog->findChild<QLineEdit *>(QLatin1String(name)))
        box->setText(text);
    else if (auto *area = dialog->findChild<QPlainTextEdit *>(QLatin1String(name)))
        area->setPlainText(text);
    else if (auto *spin = dialog->findChild<SpinEdit *>(QLatin1String(name)))
        spin->setValue(text.toInt());
    else
        qWarning("no field %s", name);
}

// Reads a control back as text so that state() can compare different kinds of control in one
// string. The types are tried in turn, and the first control of that name and type gives the
// answer.
QString text(QDialog *dialog, const char *name)
{
    if (auto *spin = dialog->findChild<SpinEdit *>(QLatin1String(name)))
        return spin->text();
    if (auto *box = dialog->findChild<QLineEdit *>(QLatin1String(name)))
        return box->text();
    if (auto *area = dialog->findChild<QPlainTextEdit *>(QLatin1String(name)))
        return area->toPlainText();
    if (auto *combo = dialog->findChild<QComboBox *>(QLatin1String(name)))
        return combo->currentText();
    // QAbstractButton covers radio buttons and check boxes alike; their state is given as "oui" or
    // "non".
    if (auto *check = dialog->findChild<QAbstractButton *>(QLatin1String(name)))
        return check->isChecked() ? QStringLiteral("oui") : QStringLiteral("non");
    // A list is shown as its rows joined by commas, so an empty list reads as an empty text.
    if (auto *list = dialog->findChild<QListWidget *>(QLatin1String(name))) {
        QStringList rows;
        for (int i = 0; i < list->count(); ++i)
            rows.append(list->item(i)->text());
        return rows.join(QLatin1Char(','));
    }
    // No control has this name. The question mark turns up in the compared state and makes the
    // mistake visible.
    return QStringLiteral("?");
}

// The named fields of a dialog, "name=value" joined by "; ".
QString state(QDialog *dialog, const QStringList &fields)
{
    QStringList shown;
    // The temporary byte array lives until the end of the whole expression, so the pointer stays
    // valid while text() uses it.
    for (const QString &name : fields)
        shown.append(name + QLatin1Char('=') + text(dialog, name.toLatin1().constData()));
    return shown.join(QStringLiteral("; "));
}

// Presses the button as a user would: click() does nothing on a disabled button. A missing button
// has already been logged by child().
void click(QDialog *dialog, const char *name)
{
    auto *button = child<QAbstractButton>(dialog, name);
    if (button)
        button->click();
}

// Types an entry and presses the button that adds it. Whatever the dialog does to its boxes on
// adding has happened before this returns.
void addItem(QDialog *dialog, const char *field, const char *button, const QString &item)
{
    setText(dialog, field, item);
    click(dialog, button);
}

// Delivers the event directly, so the dialog's reaction runs before this returns and does not
// depend on the test window really having the keyboard focus. sendEvent() does not take ownership,
// so the event can live on the stack.
void focusOut(QWidget *box)
{
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(box, &out);
}

// One dialog of the two menus: the command that shows it, its insert button, how a test fills it so
// that it can insert, the fields whose keeping or resetting the design states, and their values after
// an insertion, "Annuler" and Escape, as the next showing finds them.
struct DialogCase
{
    const char *command;
    const char *insertButton;
    const char *cancelButton;
    // Must leave the dialog ready to insert. It also runs before "Annuler" and Escape, so that a
    // field that was reset can be told from one that was never filled.
    std::function<void(QDialog *)> fill;
    QString code; // what the filled dialog inserts
    // Object names of the controls to read back, in the order in which the three expected strings
    // below list them.
    QStringList fields;
    // The expected strings use the format of state(): name=value pairs joined by "; ", with "oui"
    // or "non" for buttons.
    QString afterInsert;
    QString afterCancel;
    // Kept apart from the value after "Annuler" because the two can differ: the hyperlink dialog
    // empties its address on "Annuler" but still shows it after Escape.
    QString afterEscape;
};

// One picture serves the whole run. Both the fill step and the expected code of the image case ask
// for its name, so they must get the same file.
QFile *tempPicture()
{
    static QTemporaryFile *picture = [] {
        auto *file = new QTemporaryFile(QDir::tempPath() + QStringLiteral("/kestrava-XXXXXX.gif"));
        // The X characters of the template are replaced when the file is opened, so the final name
        // is known only from here on.
        file->open();
        file->write("GIF89a");
        // Pushes the bytes out of the buffer, so the file on disk has its contents while the
        // object stays open.
        file->flush();
        return file;
    }();
    return picture;
}

// Built once, on the first call, and kept until the program ends, so the references that
// dialogCase() hands out stay valid. Building it also creates the temporary picture, whose name is
// part of the image case.
const QList<std::pair<const char *, DialogCase>> &dialogCases()
{
    static const QList<std::pair<const char *, DialogCase>> cases {
        { "hyperlink",
            { "Lien3", "SpeedButton1", "SpeedButton2",
                [](QDialog *d) {
                    setText(d, "lien", "a.htm");
                    setText(d, "titre", "A");
                    // The target is the field that stays after an insertion: the expected states
                    // show the address and title emptied, but still "cible=main".
                    child<QComboBox>(d, "cible")->setEditText("main");
                },
                "<a href=\"a.htm\" target=\"main\">A</a>", { "lien", "titre", "cible", "maill" },
                "lien=; titre=; cible=main; maill=non", "lien=; titre=; cible=main; maill=non",
                "lien=a.htm; titre=A; cible=main; maill=non" } },
        { "e-mail",
            { "Lien3", "SpeedButton1", "SpeedButton2",
                [](QDialog *d) {
                    // The mode is chosen before the fields are filled. It is also what remains for
                    // the next showing: "maill=oui" after all three ways of closing.
                    child<QRadioButton>(d, "maill")->setChecked(true);
                    setText(d, "lien", "moi@exemple.fr");
                    setText(d, "titre", "Moi");
                    // Filled in on purpose although the expected code has no target, since an
                    // e-mail link ignores it.
                    child<QComboBox>(d, "cible")->setEditText("_top");
                },
                "<a href=\"mailto:moi@exemple.fr\">Moi</a>", { "lien", "titre", "maill" }, "lien=; titre=; maill=oui",
                "lien=; titre=; maill=oui", "lien=moi@exemple.fr; titre=Moi; maill=oui" } },
        { "horizontal line",
            { "Lignehorizontale1", "Inserer", "Annuler",
                [](QDialog *d) {
                    // Width, height and alignment are set away from their defaults, and all three
                    // return to 100, 2 and centred however the dialog closes. The colour alone is
                    // kept.
                    setText(d, "lag", "50");
                    setText(d, "hat", "3");
                    child<QRadioButton>(d, "gauche")->setChecked(true);
                    setText(d, "couleur", "#FF0000");
                },
                "<hr align=\"left\" color=\"#FF0000\" width=\"50%\" size=\"3\">",
                { "lag", "hat", "centrer", "couleur" }, "lag=100; hat=2; centrer=oui; couleur=#FF0000",
                "lag=100; hat=2; centrer=oui; couleur=#FF0000", "lag=100; hat=2; centrer=oui; couleur=#FF0000" } },
        { "comment",
            { "Commentaire1", "Inserer", "Annuler", [](QDialog *d) { setText(d, "com", "un\ndeux"); },
                "<!--\nun\ndeux\n-->", { "com" }, "com=un\ndeux", "com=un\ndeux", "com=un\ndeux" } },
        { "image",
            { "Image3", "Inserer", "Annuler",
                [](QDialog *d) {
                    auto *path = child<QLineEdit>(d, "chemin");
                    path->setText(tempPicture()->fileName());
                    // Leaving the box refreshes the preview and checks that the file exists. A
                    // path to a missing file would raise a message here that the tests using this
                    // table do not expect.
                    focusOut(path);
                    // Chooses the bare file name, which is why the expected code holds the name
                    // without its directory. The next showing is back on "opt2".
                    child<QRadioButton>(d, "opt1")->setChecked(true);
                    setText(d, "largeur", "10");
                    setText(d, "border", "2");
                    setText(d, "alt", "Logo");
                    child<QComboBox>(d, "align")->setCurrentText("middle");
                },
                "<img src=\"" + QFileInfo(tempPicture()->fileName()).fileName()
                    + "\" width=\"10\" border=\"2\" align=\"middle\" alt=\"Logo\">",
                { "chemin", "apercu", "largeur", "border", "alt", "align", "opt2" },
                "chemin=; apercu=; largeur=0; border=0; alt=; align=; opt2=oui",
                "chemin=; apercu=; largeur=0; border=0; alt=; align=; opt2=oui",
                "chemin=; apercu=; largeur=0; border=0; alt=; align=; opt2=oui" } },
        { "bullets",
            { "Liste2", "SpeedButton2", "SpeedButton3",
                [](QDialog *d) {
                    child<QComboBox>(d, "type")->setCurrentText("Carré");
                    addItem(d, "champ", "SpeedButton1", "a");
                    addItem(d, "champ", "SpeedButton1", "b");
                    // Typed but not added, so "c" must be absent from the inserted list: only rows
                    // already in the list count. The box is empty again at the next showing.
                    setText(d, "champ", "c");
                },
                "<ul type=\"square\">\n<li>a</li>\n<li>b</li>\n</ul>", { "type", "liste", "champ" },
                "type=Puce; liste=; champ=", "type=Puce; liste=; champ=", "type=Puce; liste=; champ=" } },
        { "form tag",
            { "Balise2", "Inserer", "Annuler",
                [](QDialog *d) {
                    // Only the address is reset by an insertion or "Annuler"; the chosen method
                    // and encoding stay. After Escape the address stays as well.
                    setText(d, "action", "envoi.php");
                    child<QRadioButton>(d, "get")->setChecked(true);
                    child<QRadioButton>(d, "text")->setChecked(true);
                },
                "<FORM ACTION=\"envoi.php\" method=\"GET\" ENCTYPE=\"text/plain\">\n\n\n</FORM>",
                { "action", "get", "text" }, "action=; get=oui; text=oui", "action=; get=oui; text=oui",
                "action=envoi.php; get=oui; text=oui" } },
        { "button",
            { "Boutondaction1", "Inserer", "Annuler",
                [](QDialog *d) {
                    setText(d, "nom", "ok");
                    setText(d, "valeur", "Valider");
                    child<QRadioButton>(d, "envoyer")->setChecked(true);
                },
                "<input type=\"submit\" value=\"Valider\" name=\"ok\">", { "nom", "valeur", "envoyer" },
                "nom=Bouton1; valeur=; envoyer=oui", "nom=Bouton1; valeur=; envoyer=oui",
                "nom=ok; valeur=Valider; envoyer=oui" } },
        { "check box",
            { "Boutondoption1", "Inserer", "Annuler",
                [](QDialog *d) {
                    setText(d, "nom", "c");
                    setText(d, "valeur", "1");
                    child<QCheckBox>(d, "sel")->setChecked(true);
                    child<QRadioButton>(d, "cocher")->setChecked(true);
                },
                "<INPUT TYPE=\"checkbox\" NAME=\"c\" VALUE=\"1\" CHECKED>", { "nom", "valeur", "sel", "cocher" },
                "nom=c; valeur=1; sel=oui; cocher=oui", "nom=c; valeur=1; sel=oui; cocher=oui",
                "nom=c; valeur=1; sel=oui; cocher=oui" } },
        { "drop-down list",
            { "Menuderoulant1", "Inserer", "Annuler",
                [](QDialog *d) {
                    // Set once, before the first option. Adding "Un" empties this box, which is
                    // why "Deux" is expected without a value attribute.
                    setText(d, "valeur", "1");
                    addItem(d, "nom", "SpeedButton1", "Un");
                    addItem(d, "nom", "SpeedButton1", "Deux");
                    setText(d, "nomform", "choix");
                    setText(d, "nb", "3");
                    // Left in the box without being added, so it does not appear in the inserted
                    // code; after Escape the next showing still holds it.
                    setText(d, "nom", "Trois");
                },
                "<select size=\"3\" name=\"choix\">\n<option value=\"1\">Un</option>\n<option>Deux</option>\n"
                "</select>",
                { "nomform", "li", "nom", "nb" }, "nomform=Formulaire1; li=; nom=; nb=1",
                "nomform=Formulaire1; li=; nom=; nb=1",
                "nomform=choix; li=<option value=\"1\">Un</option>,<option>Deux</option>; nom=Trois; nb=3" } },
        { "text field",
            { "Zonedesaisie1", "Inserer", "Annuler",
                [](QDialog *d) {
                    setText(d, "nom", "mdp");
                    setText(d, "text", "secret");
                    child<QRadioButton>(d, "mdp")->setChecked(true);
                    // The size 8 reaches the inserted code, but the next showing reads 20 even
                    // after Escape, while name and default text are then kept.
                    setText(d, "nb", "8");
                },
                "<input type=\"password\" name=\"mdp\" value=\"secret\" size=\"8\">", { "nom", "text", "nb", "mdp" },
                "nom=Zone1; text=; nb=20; mdp=oui", "nom=Zone1; text=; nb=20; mdp=oui",
                "nom=mdp; text=secret; nb=20; mdp=oui" } },
        { "text area",
            { "Zonetexte1", "Inserer", "Annuler",
                [](QDialog *d) {
                    setText(d, "nom", "m");
                    setText(d, "valeur", "un\ndeux");
                    // Here "largeur" gives the rows and "hauteur" the columns: 5 and 40 come out
                    // as rows 5 and cols 40. The text area dialog keeps all its fields after every
                    // way of closing.
                    setText(d, "largeur", "5");
                    setText(d, "hauteur", "40");
                },
                "<textarea rows=\"5\" name=\"m\" cols=\"40\">un\ndeux</textarea>",
                { "nom", "valeur", "largeur", "hauteur" }, "nom=m; valeur=un\ndeux; largeur=5; hauteur=40",
                "nom=m; valeur=un\ndeux; largeur=5; hauteur=40", "nom=m; valeur=un\ndeux; largeur=5; hauteur=40" } },
    };
    return cases;
}

// Turns the name carried by a test table back into its case. An unknown name ends the program
// through qFatal(), so no value has to be returned after the loop.
const DialogCase &dialogCase(const QString &name)
{
    for (const auto &[key, row] : dialogCases()) {
        if (name == QLatin1String(key))
            return row;
    }
    qFatal("no case %s", qPrintable(name));
}

} // namespace

class GeneratorDialogsTest : public QObject
{
    Q_OBJECT

private slots:
    void menusInTheirOrder()
    {
        test::Workbench bench;
        // Lists a menu's entries in order, with a separator shown as "-". The expected lists hold
        // no "-", so an added separator fails the test as a moved entry would.
        const auto names = [&](const char *menu) {
            QStringList items;
            for (QAction *item : bench.window->commands().menu(QLatin1String(menu))->actions())
                items.append(item->isSeparator() ? QStringLiteral("-") : item->text());
            return items;
        };
        QCOMPARE(names("Html1"),
            QStringList({ "&Commentaire...", "C&ouleurs...", "&Image...", "L&igne horizontale...", "&Lien...",
                "Liste...", "&Tableau..." }));
        QCOMPARE(names("Formulaire1"),
            QStringList({ "Balise...", "Bouton...", "Case d'option...", "Menu déroulant...", "Zone de saisie...",
                "Zone texte..." }));
        QStringList bar;
        for (QAction *top : bench.window->menuBar()->actions())
            bar.append(top->text());
        // Checks only that the two menus are neighbours, so menus elsewhere in the bar can change
        // without touching this test.
        QVERIFY2(bar.indexOf("For&mulaire") == bar.indexOf("&Html") + 1, qPrintable(bar.join(' ')));
    }

    // Only the name of the case goes into the table; the test fetches the case itself through
    // dialogCase(). The function object in a case thus never has to pass through a test column.
    void insertsAfterTheSelection_data()
    {
        QTest::addColumn<QString>("dialog");
        for (const auto &[name, row] : dialogCases())
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    // With "foo" selected in "x foo y", the code follows the selection, the caret stands after it,
    // nothing stays selected, and one undo gives the document back.
    void insertsAfterTheSelection()
    {
        QFETCH(QString, dialog);
        const DialogCase &row = dialogCase(dialog);
        test::Workbench bench;
        bench.setDocument(QStringLiteral("x foo y"), QStringLiteral("foo"));
        // Neither Accepted nor Rejected, so a handler that never ran fails the comparison below.
        int result = -1;
        // The handler captures local variables by reference. This works because it runs inside
        // trigger(), before the test function goes on.
        bench.prompts.answerDialog([&](QDialog *shown) {
            row.fill(shown);
            click(shown, row.insertButton);
            result = shown->result();
            return result;
        });
        bench.window->action(row.command)->trigger();
        QVERIFY2(bench.prompts.unexpected().isEmpty(), qPrintable(bench.prompts.unexpected().join("; ")));
        QCOMPARE(result, int(QDialog::Accepted));
        Editor *editor = bench.window->documents().activeEditor();
        QCOMPARE(editor->text(), "x foo" + row.code + " y");
        QVERIFY(!editor->hasSelectedText());
        // Scintilla counts positions in bytes, so the expected caret is the UTF-8 length and not
        // the number of characters. For the hyperlink case that is 5 bytes for "x foo" plus 35 of
        // code, so 40.
        QCOMPARE(int(editor->SendScintilla(QsciScintilla::SCI_GETCURRENTPOS)), ("x foo" + row.code).toUtf8().size());
        editor->undo();
        QCOMPARE(editor->text(), QString("x foo y"));
        // With nothing left to undo, the insertion was a single step and the preparation of the
        // document added none of its own.
        QVERIFY(!editor->isUndoAvailable());
    }

    // Makes three rows for each case, one for each way of closing, named for example "image,
    // escape".
    void keepsOrResetsItsFields_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("closing");
        for (const auto &[name, row] : dialogCases()) {
            for (const char *closing : { "insert", "cancel", "escape" })
                QTest::addRow("%s, %s", name, closing) << QString::fromLatin1(name) << QString::fromLatin1(closing);
        }
    }

    // Shows the same dialog twice in one window: the first handler fills and closes it, the second
    // only reads its fields. Both showings must share one workbench, because the kept values
    // belong to that window.
    void keepsOrResetsItsFields()
    {
        QFETCH(QString, dialog);
        QFETCH(QString, closing);
        const DialogCase &row = dialogCase(dialog);
        test::Workbench bench;
        bench.setDocument(QString());
        bool closed = false;
        bench.prompts.answerDialog([&](QDialog *shown) {
            row.fill(shown);
            // Created after the fill step, so it counts only what the closing does.
            const QSignalSpy finished(shown, &QDialog::finished);
            if (closing == QLatin1String("insert"))
                click(shown, row.insertButton);
            else if (closing == QLatin1String("cancel"))
                click(shown, row.cancelButton);
            else
                QTest::keyRelease(shown, Qt::Key_Escape);
            // Exactly one signal is required: none would mean the dialog stayed open, two that it
            // was closed twice.
            closed = finished.count() == 1;
            return shown->result();
        });
        QString next;
        bench.prompts.answerDialog([&](QDialog *shown) {
            next = state(shown, row.fields);
            return int(QDialog::Rejected);
        });
        bench.window->action(row.command)->trigger();
        // The second showing uses the second handler, so there must be as many triggers as queued
        // handlers.
        bench.window->action(row.command)->trigger();
        QVERIFY2(bench.prompts.unexpected().isEmpty(), qPrintable(bench.prompts.unexpected().join("; ")));
        QVERIFY(closed);
        const QString expected = closing == QLatin1String("insert") ? row.afterInsert
            : closing == QLatin1String("cancel")                    ? row.afterCancel
                                                                    : row.afterEscape;
        QCOMPARE(next, expected);
        const QString document = bench.window->documents().activeEditor()->text();
        // The document started empty, so after an insertion it equals the generated code, and
        // after the other two closings it is still empty.
        QCOMPARE(document, closing == QLatin1String("insert") ? row.code : QString());
    }

    // The fields column sets every field that matters, including the empty ones as "lien=", so a
    // row does not depend on what the dialog shows by default.
    void missingFieldsAreNamed_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("mode"); // a radio button to choose first, or nothing
        QTest::addColumn<QStringList>("fields"); // name=value pairs
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("message");
        QTest::newRow("link address") << "Lien3"
                                      << "" << QStringList { "lien=", "titre=A" } << "SpeedButton1"
                                      << "Veuillez entrer un lien";
        QTest::newRow("link title") << "Lien3"
                                    << "" << QStringList { "lien=a.htm", "titre=" } << "SpeedButton1"
                                    << "Veuillez entrer un titre pour le lien";
        QTest::newRow("e-mail") << "Lien3"
                                << "maill" << QStringList { "lien=", "titre=Moi" } << "SpeedButton1"
                                << "Veuillez entrer un E-mail";
        QTest::newRow("e-mail title") << "Lien3"
                                      << "maill" << QStringList { "lien=moi@exemple.fr", "titre=" } << "SpeedButton1"
                                      << "Veuillez entrer un titre pour l'E-mail";
        const QString name = QStringLiteral("Veuillez entrer le nom du champ");
        QTest::newRow("button") << "Boutondaction1"
                                << "" << QStringList { "nom=" } << "Inserer" << name;
        QTest::newRow("check box") << "Boutondoption1"
                                   << "" << QStringList { "nom=" } << "Inserer" << name;
        // The button here is the one that adds an option, not "Inserer": the missing name is
        // reported when the option is added. The value is filled in to show that it does not make
        // up for the name.
        QTest::newRow("option") << "Menuderoulant1"
                                << "" << QStringList { "nom=", "valeur=1" } << "SpeedButton1" << name;
        QTest::newRow("text field") << "Zonedesaisie1"
                                    << "" << QStringList { "nom=" } << "Inserer" << name;
        QTest::newRow("text area") << "Zonetexte1"
                                   << "" << QStringList { "nom=" } << "Inserer" << name;
    }

    // The message names the field; the dialog stays open and the document is unchanged.
    void missingFieldsAreNamed()
    {
        QFETCH(QString, command);
        QFETCH(QString, mode);
        QFETCH(QStringList, fields);
        QFETCH(QString, button);
        QFETCH(QString, message);
        test::Workbench bench;
        bench.setDocument(QStringLiteral("texte"));
        bool stayed = false;
        bench.prompts.answerDialog([&](QDialog *shown) {
            if (!mode.isEmpty())
                child<QRadioButton>(shown, mode.toLatin1().constData())->setChecked(true);
            // The pair is split at the first equals sign only; section('=', 1) returns all the
            // rest, so a value may itself contain one. "lien=" gives an empty value.
            for (const QString &pair : fields)
                setText(shown, pair.section('=', 0, 0).toLatin1().constData(), pair.section('=', 1));
            const QSignalSpy finished(shown, &QDialog::finished);
            click(shown, button.toLatin1().constData());
            stayed = finished.isEmpty();
            return int(QDialog::Rejected);
        });
        // Answers the message box that opens on top of the dialog. It is queued separately from
        // the dialog handler and used while the click inside that handler is still running.
        bench.prompts.answer(Button::Ok);
        bench.window->action(command.toLatin1().constData())->trigger();
        QVERIFY2(bench.prompts.unexpected().isEmpty(), qPrintable(bench.prompts.unexpected().join("; ")));
        // Two prompts in all, the dialog and then the message, which is therefore the last one.
        QCOMPARE(bench.prompts.asked().size(), 2);
        QCOMPARE(bench.prompts.asked().last().kind, ScriptedPrompts::Kind::Message);
        QCOMPARE(bench.prompts.asked().last().text, message);
        QVERIFY(stayed);
        QCOMPARE(bench.window->documents().activeEditor()->text(), QString("texte"));
    }

    // Empty required contents: nothing is inserted, no message, the dialog stays.
    void emptyDialogsDoNothing_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("button");
        QTest::newRow("comment") << "Commentaire1"
                                 << "Inserer";
        QTest::newRow("image") << "Image3"
                               << "Inserer";
        QTest::newRow("bullets") << "Liste2"
                                 << "SpeedButton2";
        QTest::newRow("drop-down list") << "Menuderoulant1"
                                        << "Inserer";
    }

    void emptyDialogsDoNothing()
    {
        QFETCH(QString, command);
        QFETCH(QString, button);
        test::Workbench bench;
        bench.setDocument(QStringLiteral("texte"));
        bool stayed = false;
        bench.prompts.answerDialog([&](QDialog *shown) {
            const QSignalSpy finished(shown, &QDialog::finished);
            click(shown, button.toLatin1().constData());
            stayed = finished.isEmpty();
            return int(QDialog::Rejected);
        });
        bench.window->action(command.toLatin1().constData())->trigger();
        QVERIFY2(bench.prompts.unexpected().isEmpty(), qPrintable(bench.prompts.unexpected().join("; ")));
        // The dialog itself is the only prompt, which proves that no message followed the click.
        QCOMPARE(bench.prompts.asked().size(), 1);
        QVERIFY(stayed);
        QCOMPARE(bench.window->documents().activeEditor()->text(), QString("texte"));
    }

    void hyperlinkModeChangesTheLabels()
    {
        test::Workbench bench;
        bench.prompts.answerDialog([&](QDialog *shown) {
            auto *form = static_cast<TForm7 *>(shown);
            form->maill->setChecked(true);
            // On failure the test macros expand to a plain return, which does not compile in a
            // handler that returns an int. The inner function returns nothing and takes them, so a
            // failure skips the rest of its block and the handler still returns its result.
            [&] {
                QCOMPARE(form->Label1->text(), QString("E-mail :"));
                QCOMPARE(form->Label2->text(), QString("Titre du contact :"));
                // isHidden() reports whether the control itself was hidden. isVisible() would also
                // depend on the dialog being on screen.
                QVERIFY(form->cible->isHidden());
                QVERIFY(form->Label3->isHidden());
            }();
            // Switching back must undo the change, so both labels and the target box are checked
            // again.
            form->urll->setChecked(true);
            [&] {
                QCOMPARE(form->Label1->text(), QString("Url du lien :"));
                QCOMPARE(form->Label2->text(), QString("Titre du lien :"));
                QVERIFY(!form->cible->isHidden());
            }();
            return int(QDialog::Rejected);
        });
        bench.window->action("Lien3")->trigger();
        QVERIFY2(bench.prompts.unexpected().isEmpty(), qPrintable(bench.prompts.unexpected().join("; ")));
    }

    // The line's colour box filters what is typed, and its button takes the colour picker's choice.
    void lineColourBox()
    {
        test::Workbench bench;
        bench.setDocument(QString());
        QString typed;
        QString picked;
        bench.prompts.answerDialog([&](QDialog *shown) {
            auto *line = static_cast<TForm8 *>(shown);
            // Real key events are needed for the filter to act. The space and the "g" are dropped
            // and the letters become capitals, which leaves "#A0F9C3".
            QTest::keyClicks(line->couleur, QStringLiteral("#a0 gf9c3"));
            typed = line->couleur->text();
            QTest::keyClicks(line->couleur, QStringLiteral("0"));
            // Opens the colour picker on top of this dialog. The second handler runs inside this
            // click, so the box already holds the chosen colour on the next line.
            line->SpeedButton3->click();
            picked = line->couleur->text();
            line->Inserer->click();
            return shown->result();
        });
        bench.prompts.answerDialog([](QDialog *colours) {
            // Writes straight into the label instead of choosing a colour; the line dialog takes
            // the label's text once the picker is accepted.
            colours->findChild<QLabel *>(QStringLiteral("affiche"))->setText(QStringLiteral("#00FF00"));
            return int(QDialog::Accepted);
        });
        bench.window->action("Lignehorizontale1")->trigger();
        QVERIFY2(bench.prompts.unexpected().isEmpty(), qPrintable(bench.prompts.unexpected().join("; ")));
        // Prompt 0 is the line dialog and prompt 1 the picker opened from it; this confirms that
        // the button opened the right dialog.
        QCOMPARE(bench.prompts.asked().at(1).text, QString("Form39"));
        QCOMPARE(typed, QString("#A0F9C3"));
        QCOMPARE(picked, QString("#00FF00"));
        QCOMPARE(bench.window->documents().activeEditor()->text(),
            QString("<hr align=\"center\" color=\"#00FF00\" width=\"100%\" size=\"2\">"));
    }

    void lineColourKeptWhenPickerCancelled()
    {
        test::Workbench bench;
        QString kept;
        bench.prompts.answerDialog([&](QDialog *shown) {
            auto *line = static_cast<TForm8 *>(shown);
            // A colour is put in first, so that a cancelled picker clearing or replacing it would
            // be noticed.
            line->couleur->setText(QStringLiteral("#123456"));
            line->SpeedButton3->click();
            kept = line->couleur->text();
            return int(QDialog::Rejected);
        });
        bench.prompts.answerDialog([](QDialog *) { return int(QDialog::Rejected); });
        bench.window->action("Lignehorizontale1")->trigger();
        QVERIFY2(bench.prompts.unexpected().isEmpty(), qPrintable(bench.prompts.unexpected().join("; ")));
        QCOMPARE(kept, QString("#123456"));
    }

    void imagePathPreview_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QString>("preview"); // "NAME" and "PATH" stand for the picture's
        QTest::newRow("as typed") << "opt2" << true << "PATH";
        QTest::newRow("file name only") << "opt1" << true << "NAME";
        // "PATH-" stands for the path without its first character, the form shown for a file on
        // the disk.
        QTest::newRow("from the disk") << "opt3" << true << "PATH-";
        QTest::newRow("missing file") << "opt2" << false << "";
    }

    // Leaving the path box refreshes the preview, or says the file cannot be found and empties it.
    void imagePathPreview()
    {
        QFETCH(QString, option);
        QFETCH(bool, exists);
        QFETCH(QString, preview);
        test::Workbench bench;
        const QString picture = bench.file(QStringLiteral("logo.gif"), "GIF89a");
        const QString path = exists ? picture : picture + QStringLiteral(".absent");
        // "PATH-" has to be replaced before "PATH"; the other way round it would become the whole
        // path followed by a hyphen.
        preview.replace(QLatin1String("PATH-"), path.mid(1))
            .replace(QLatin1String("PATH"), path)
            .replace(QLatin1String("NAME"), QStringLiteral("logo.gif"));
        QString shown;
        bench.prompts.answerDialog([&](QDialog *dialog) {
            auto *form = static_cast<TForm41 *>(dialog);
            // An old preview is put in place so that the missing file's row proves that it was
            // emptied, not merely that it had never been filled.
            form->apercu->setText(QStringLiteral("ancien"));
            form->findChild<QRadioButton *>(option)->setChecked(true);
            form->chemin->setText(path);
            // The path was set by code, which moves no focus, so leaving the box has to be played
            // by hand.
            focusOut(form->chemin);
            shown = form->apercu->text();
            return int(QDialog::Rejected);
        });
        // The answer is queued only when a message is due. The number of prompts checked below
        // follows the same split: one for the dialog, two with the message.
        if (!exists)
            bench.prompts.answer(Button::Ok);
        bench.window->action("Image3")->trigger();
        QVERIFY2(bench.prompts.unexpected().isEmpty(), qPrintable(bench.prompts.unexpected().join("; ")));
        QCOMPARE(shown, preview);
        QCOMPARE(bench.prompts.asked().size(), exists ? 1 : 2);
        if (!exists) {
            const ScriptedPrompts::Asked &told = bench.prompts.asked().last();
            QCOMPARE(told.title, QString("Fichier introuvable"));
            QCOMPARE(told.text, QString("Le fichier spécifié est introuvable"));
            QCOMPARE(told.icon, MessageIcon::Information);
        }
    }

    // Choosing a display option reworks the preview from the path; a relative path shown from the
    // disk keeps the previous preview.
    void imageDisplayOptions()
    {
        test::Workbench bench;
        QStringList previews;
        bench.prompts.answerDialog([&](QDialog *dialog) {
            auto *form = static_cast<TForm41 *>(dialog);
            // The path need not exist: the test never leaves the box, and that is what triggers
            // the search for the file.
            form->chemin->setText(QStringLiteral("/site/img/logo.gif"));
            form->opt1->setChecked(true);
            previews.append(form->apercu->text());
            form->opt3->setChecked(true);
            previews.append(form->apercu->text());
            // Goes back to the typed form for two reasons: it sets the preview that the last step
            // must keep, and it lets "opt3" change state again, since checking a button that is
            // already checked has no effect.
            form->opt2->setChecked(true);
            previews.append(form->apercu->text());
            form->chemin->setText(QStringLiteral("img/logo.gif"));
            form->opt3->setChecked(true);
            // "img/logo.gif" has no leading slash, so the preview still shows "/site/img/logo.gif"
            // from the step before.
            previews.append(form->apercu->text());
            return int(QDialog::Rejected);
        });
        bench.window->action("Image3")->trigger();
        QCOMPARE(
            previews, QStringList({ "logo.gif", "site/img/logo.gif", "/site/img/logo.gif", "/site/img/logo.gif" }));
    }

    void imageBrowsesForAPicture()
    {
        test::Workbench bench;
        const QString picture = bench.file(QStringLiteral("photo.png"), "png");
        QString path;
        QString preview;
        bench.prompts.answerDialog([&](QDialog *dialog) {
            auto *form = static_cast<TForm41 *>(dialog);
            // Chosen before browsing, so the preview of the picked file must be the bare name
            // while the path box takes the full path.
            form->opt1->setChecked(true);
            form->SpeedButton1->click();
            path = form->chemin->text();
            preview = form->apercu->text();
            return int(QDialog::Rejected);
        });
        bench.prompts.answerFiles({ picture });
        bench.window->action("Image3")->trigger();
        QVERIFY2(bench.prompts.unexpected().isEmpty(), qPrintable(bench.prompts.unexpected().join("; ")));
        QCOMPARE(path, picture);
        QCOMPARE(preview, QString("photo.png"));
        // Prompt 0 is the image dialog; the file request it makes is prompt 1.
        const FileRequest &asked = bench.prompts.asked().at(1).file;
        QCOMPARE(asked.filters.first(), QString("Tout (*.jpg *.jpeg *.bmp *.gif *.png *.svg *.webp)"));
        // Only the three filters after the general one are compared, so further filters may follow
        // them freely.
        QCOMPARE(asked.filters.mid(1, 3),
            QStringList({ "Fichier image JPEG (*.jpg *.jpeg)", "Bitmaps (*.bmp)", "Fichier Gif (*.gif)" }));
        QVERIFY(!asked.multiple);
    }

    // Enter in the item box adds the item (an empty one adds nothing) and Delete removes the chosen one;
    // the same keys build the options of a drop-down list.
    void listBuildersTakeTheirKeys_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("first");
        QTest::newRow("bullets") << "Liste2"
                                 << "champ"
                                 << "liste"
                                 << "<li>a</li>";
        QTest::newRow("drop-down list") << "Menuderoulant1"
                                        << "nom"
                                        << "li"
                                        << "<option>a</option>";
    }

    // Collects five observations in one list: the rows after two additions, the emptied box, the
    // row count after a Delete without a choice, the rows after a real Delete, and whether the
    // dialog stayed open.
    void listBuildersTakeTheirKeys()
    {
        QFETCH(QString, command);
        QFETCH(QString, field);
        QFETCH(QString, list);
        QFETCH(QString, first);
        test::Workbench bench;
        QStringList seen;
        bench.prompts.answerDialog([&](QDialog *dialog) {
            auto *box = dialog->findChild<QLineEdit *>(field);
            auto *items = dialog->findChild<QListWidget *>(list);
            const QSignalSpy finished(dialog, &QDialog::finished);
            QTest::keyClicks(box, QStringLiteral("a"));
            // Return and the keypad's Enter are different keys in Qt, so each adds one item. In a
            // dialog both can also press a default button, hence the final check that nothing
            // closed.
            QTest::keyClick(box, Qt::Key_Return);
            QTest::keyClicks(box, QStringLiteral("b"));
            QTest::keyClick(box, Qt::Key_Enter);
            seen.append(text(dialog, list.toLatin1().constData()));
            seen.append(box->text());
            // With no current row and no selection, Delete has nothing to remove and the count
            // must stay at 2.
            items->setCurrentRow(-1);
            items->clearSelection();
            QTest::keyRelease(items, Qt::Key_Delete);
            seen.append(QString::number(items->count()));
            // Row 1 is the item "b", so only the first item is left after Delete.
            items->setCurrentRow(1);
            QTest::keyRelease(items, Qt::Key_Delete);
            seen.append(text(dialog, list.toLatin1().constData()));
            seen.append(finished.isEmpty() ? QStringLiteral("open") : QStringLiteral("closed"));
            return int(QDialog::Rejected);
        });
        bench.window->action(command.toLatin1().constData())->trigger();
        QVERIFY2(bench.prompts.unexpected().isEmpty(), qPrintable(bench.prompts.unexpected().join("; ")));
        // The second row is derived from the first by swapping the letter. This works as long as
        // the markup has no other "a", which holds for both rows of the table.
        const QString second = QString(first).replace(QLatin1Char('a'), QLatin1Char('b'));
        QCOMPARE(seen, QStringList({ first + ',' + second, "", "2", first, "open" }));
    }

    void emptyBulletIsNotAdded()
    {
        test::Workbench bench;
        // Starts at -1 so that a handler that never ran cannot pass for an empty list.
        int count = -1;
        bench.prompts.answerDialog([&](QDialog *dialog) {
            auto *form = static_cast<TForm42 *>(dialog);
            form->champ->clear();
            QTest::keyClick(form->champ, Qt::Key_Return);
            // The button is tried as well as the key, because both are ways to add an item and
            // both must refuse an empty one.
            form->SpeedButton1->click();
            count = form->liste->count();
            return int(QDialog::Rejected);
        });
        bench.window->action("Liste2")->trigger();
        QCOMPARE(count, 0);
    }

    // A box that counts lines, rows or characters turns a text that sorts before "1" into "1" when it
    // gains or loses the focus.
    void countingBoxesKeepAtLeastOne_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("visible lines, 0") << "Menuderoulant1"
                                          << "nb"
                                          << "0"
                                          << "1";
        // Clearing the box is a case of its own: the empty text sorts before "1" and must become
        // "1", not the number the box held before.
        QTest::newRow("visible lines, empty") << "Menuderoulant1"
                                              << "nb"
                                              << ""
                                              << "1";
        QTest::newRow("visible lines, 7") << "Menuderoulant1"
                                          << "nb"
                                          << "7"
                                          << "7";
        QTest::newRow("field size, negative") << "Zonedesaisie1"
                                              << "nb"
                                              << "-5"
                                              << "1";
        QTest::newRow("field size, empty") << "Zonedesaisie1"
                                           << "nb"
                                           << ""
                                           << "1";
        QTest::newRow("rows, 0") << "Zonetexte1"
                                 << "largeur"
                                 << "0"
                                 << "1";
        QTest::newRow("columns, negative") << "Zonetexte1"
                                           << "hauteur"
                                           << "-1"
                                           << "1";
        QTest::newRow("columns, 12") << "Zonetexte1"
                                     << "hauteur"
                                     << "12"
                                     << "12";
    }

    void countingBoxesKeepAtLeastOne()
    {
        QFETCH(QString, command);
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        test::Workbench bench;
        QString left;
        bench.prompts.answerDialog([&](QDialog *dialog) {
            auto *spin = dialog->findChild<SpinEdit *>(box);
            spin->setValue(5); // what the box would go back to on its own
            spin->lineEdit()->selectAll();
            // Empties the box first, so the typed keys are its whole text. For the rows with
            // nothing to type, the box simply stays empty.
            QTest::keyClick(spin->lineEdit(), Qt::Key_Backspace);
            QTest::keyClicks(spin->lineEdit(), typed);
            // The event goes to the counting box and not to the line edit inside it, as the rule
            // is tied to the box losing the focus.
            focusOut(spin);
            // Read from the line edit, since the rule concerns the text shown; the number held by
            // the box could differ from it.
            left = spin->lineEdit()->text();
            return int(QDialog::Rejected);
        });
        bench.window->action(command.toLatin1().constData())->trigger();
        QVERIFY2(bench.prompts.unexpected().isEmpty(), qPrintable(bench.prompts.unexpected().join("; ")));
        QCOMPARE(left, kept);
    }

    // Each showing of the drop-down list dialog puts a visible-lines text below "1" back to "1"; each
    // showing of the text field dialog sets its size to 20.
    void showingsFixTheCounts()
    {
        test::Workbench bench;
        QStringList seen;
        bench.prompts.answerDialog([&](QDialog *dialog) {
            auto *spin = static_cast<TForm12 *>(dialog)->nb;
            spin->lineEdit()->clear(); // left empty without the box losing the focus
            return int(QDialog::Rejected);
        });
        bench.prompts.answerDialog([&](QDialog *dialog) {
            seen.append(static_cast<TForm12 *>(dialog)->nb->lineEdit()->text());
            return int(QDialog::Rejected);
        });
        bench.prompts.answerDialog([&](QDialog *dialog) {
            // Moves the size away from 20 and closes with Escape, the closing that keeps this
            // dialog's name and text, so 20 can only come from the new showing.
            static_cast<TForm13 *>(dialog)->nb->setValue(55);
            QTest::keyRelease(dialog, Qt::Key_Escape);
            return dialog->result();
        });
        bench.prompts.answerDialog([&](QDialog *dialog) {
            seen.append(static_cast<TForm13 *>(dialog)->nb->text());
            return int(QDialog::Rejected);
        });
        bench.window->action("Menuderoulant1")->trigger();
        bench.window->action("Menuderoulant1")->trigger();
        bench.window->action("Zonedesaisie1")->trigger();
        bench.window->action("Zonedesaisie1")->trigger();
        QVERIFY2(bench.prompts.unexpected().isEmpty(), qPrintable(bench.prompts.unexpected().join("; ")));
        QCOMPARE(seen, QStringList({ "1", "20" }));
    }

    // Line breaks of generated code take the document's own line ending.
    void codeTakesTheDocumentsLineEnding()
    {
        test::Workbench bench;
        Editor *editor = bench.window->documents().activeEditor();
        editor->setRawBytes("a\r\nb");
        editor->setLineEnding(LineEnding::CrLf);
        editor->setCursorPosition(0, 1);
        bench.prompts.answerDialog([](QDialog *dialog) {
            static_cast<TForm17 *>(dialog)->com->setPlainText(QStringLiteral("c"));
            static_cast<TForm17 *>(dialog)->Inserer->click();
            return dialog->result();
        });
        bench.window->action("Commentaire1")->trigger();
        // The comment is generated with plain line feeds; both must arrive as carriage return plus
        // line feed, like the break already there. Raw bytes are compared so that each line ending
        // is seen exactly as stored.
        QCOMPARE(editor->rawBytes(), QByteArray("a<!--\r\nc\r\n-->\r\nb"));
    }
};

QTEST_MAIN(GeneratorDialogsTest)
#include "tst_generator_dialogs.moc"
