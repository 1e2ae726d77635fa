// The code toolbar in the main window: snippet buttons and menu items reaching the active document,
// "Pop up" and its four undo steps, the "Caractères" and "Font" pages, "C&ouleurs...", the editor
// menu's shortcuts and enabling rule, and the strips that scroll.

#include "frame/command_set.h"
#include "generators/colour_dialog.h"
#include "insertion/code_toolbar.h"
#include "insertion/entity_picker.h"
#include "insertion/font_tag_builder.h"
#include "insertion/strip_scroller.h"
#include "platform/editor.h"
#include "workbench.h"
#include "workspace/document_slots.h"
#include "workspace/tool_band.h"

#include <QAction>
#include <QComboBox>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

using namespace kestrava;

// Drives the complete main window from outside: a check puts text into the active document, clicks
// a button or triggers a menu action, and compares the resulting text, caret, undo state or focus.
// A fresh Workbench is made before each run and destroyed after it, so no document or toolbar
// setting carries over, not even between two rows of one table. Dialogs are answered through the
// bench's prompts, and an answer has to be queued before the action that opens the dialog. Widgets
// are found by objectName, which makes those names part of what is checked.
class CodeToolbarTest : public QObject
{
    Q_OBJECT

private:
    // Owns the window and everything in it. The pointers returned by the helpers below are
    // borrowed and die when the bench is reset or replaced.
    std::unique_ptr<test::Workbench> m_bench;

    // Asked for anew on each call, because creating a document makes another editor the active
    // one; a stored pointer would keep pointing at the earlier document.
    Editor *editor() const { return m_bench->window->documents().activeEditor(); }
    CodeToolbar *toolbar() const { return m_bench->window->findChild<CodeToolbar *>("codeToolbar"); }
    // Gives null when no such button exists, which the check on late-built pages uses to tell "not
    // built" from "hidden".
    QToolButton *button(const char *name) const { return m_bench->find<QToolButton>(name); }

    // The active document holds `text` with `selected` (a part of it) selected, or the caret at its end.
    void setDocument(const QString &text, const QString &selected = {}) { m_bench->setDocument(text, selected); }
    // Scintilla counts positions in bytes of the document's encoding, not in characters. For plain
    // ASCII the two agree; with accented letters in UTF-8 an expected position must be taken from
    // toUtf8().size().
    int caret() const { return int(editor()->SendScintilla(QsciScintilla::SCI_GETCURRENTPOS)); }

private slots:
    // Qt Test calls this before each slot and before each row of a table, which is why the font
    // page can be expected at its starting values every time.
    void init() { m_bench = std::make_unique<test::Workbench>(); }
    void cleanup() { m_bench.reset(); }

    void pagesSitInTheCodeBand()
    {
        auto *pc = m_bench->find<QTabWidget>("pc");
        QVERIFY(pc);
        QVERIFY(m_bench->window->control->gene->isAncestorOf(pc));
        QCOMPARE(pc->count(), 14);
        QCOMPARE(pc->tabText(0), QString("Html"));
        QCOMPARE(pc->tabText(11), QString("Caractères"));
        // The page widget's objectName is a separate thing from the tab's caption, and the two may
        // differ: page("Caractère") below finds a page although the tab reads "Caractères".
        QCOMPARE(pc->widget(3)->objectName(), QString("Cellule"));
        QVERIFY(pc->isVisible());
        // The band must give the pages at least the height they ask for, or the buttons would be
        // cut off.
        QVERIFY(pc->height() >= pc->sizeHint().height());

        // Buttons by their objectNames, on their pages, with a face and the hint.
        QCOMPARE(button("SpeedButton9")->text(), QString("B"));
        QCOMPARE(button("SpeedButton9")->toolTip(), QString("Gras"));
        QVERIFY(toolbar()->page("Html")->isAncestorOf(button("SpeedButton9")));
        QVERIFY(toolbar()->page("Lien")->isAncestorOf(button("css")));
        QVERIFY(toolbar()->page("Titre")->isAncestorOf(button("SpeedButton71")));
        QCOMPARE(button("SpeedButton71")->text(), QString("H6"));
        QVERIFY(toolbar()->page("Autres")->isAncestorOf(button("SpeedButton74")));
        QCOMPARE(button("SpeedButton74")->text(), QString("</ >"));
        QVERIFY(toolbar()->page("Font")->isAncestorOf(button("SpeedButton115")));
        QVERIFY(toolbar()->page("Caractère")->isAncestorOf(button("SpeedButton37")));
        // The search also returns tool buttons that belong to Qt, such as the tab bar's scroll
        // arrows, so the names are filtered before counting. The limit below is a minimum, which
        // lets buttons be added without touching this check.
        int named = 0;
        for (QToolButton *b : pc->findChildren<QToolButton *>()) {
            if (b->objectName().startsWith("SpeedButton") || b->objectName() == "css") {
                QVERIFY2(!b->text().isEmpty(), qPrintable(b->objectName()));
                ++named;
            }
        }
        QVERIFY(named >= 113); // the 109 snippet buttons, css, and the builders' 37, 115, 147
    }

    // At start only the page on show has its controls; another page gets them when first shown, the
    // "Font" page with the installed fonts, and building a page twice makes nothing twice.
    void pagesAreBuiltWhenFirstShown()
    {
        // Replaces the bench from init(), whose pages are not left as at start. The new bench is
        // built before the old one is destroyed, so pointers taken earlier must not be used after
        // this line.
        m_bench = std::make_unique<test::Workbench>(QString(), 500000, test::Workbench::Pages::AsStarted);
        auto *pc = m_bench->find<QTabWidget>("pc");
        QCOMPARE(pc->currentIndex(), 0);
        QVERIFY(button("SpeedButton9"));
        // The button is absent, not merely invisible, and so is the font builder; switching the
        // page is what creates them.
        QVERIFY(!button("SpeedButton71"));
        QVERIFY(!toolbar()->fontBuilder());
        pc->setCurrentWidget(toolbar()->page("Titre"));
        QVERIFY(toolbar()->page("Titre")->isAncestorOf(button("SpeedButton71")));
        pc->setCurrentWidget(toolbar()->page("Font"));
        QVERIFY(toolbar()->fontBuilder() && toolbar()->fontBuilder()->font);
        // The expected count is built from the same source as the list, with repeated family names
        // removed; the extra 1 is the entry for the default font at the top.
        QStringList families = QFontDatabase::families();
        families.removeDuplicates();
        QCOMPARE(toolbar()->fontBuilder()->font->count(), families.size() + 1);
        // Leaves the page and returns to it. A second build would leave two buttons of the same
        // name in the window, and the search over the whole window would return 2.
        pc->setCurrentIndex(0);
        pc->setCurrentWidget(toolbar()->page("Titre"));
        QCOMPARE(m_bench->window->findChildren<QToolButton *>("SpeedButton71").size(), 1);
        // Clicking a button built late reaches the document like any other.
        setDocument("abc", "b");
        button("SpeedButton71")->click();
        QCOMPARE(editor()->text(), QString("a<H6>b</H6>c"));
        // The band was made tall enough for every page from the start.
        const int height = pc->height();
        // Compares the hint after building everything with the height measured before. If late
        // pages asked for more, the band would have to grow while the user is working.
        toolbar()->buildAllPages();
        QVERIFY(button("SpeedButton37"));
        QVERIFY(pc->sizeHint().height() <= height);
    }

    // Each page's tab is as wide as its caption needs, in the bar's font of the moment: after a
    // larger font, and after the pages are put in another order.
    void pageTabsFitTheirCaptions()
    {
        auto *pc = m_bench->find<QTabWidget>("pc");
        QTabBar *tabs = pc->tabBar();
        // Reads font, captions and rectangles at the moment of the call, so one function serves
        // after each change. TextShowMnemonic keeps an & that marks a shortcut letter from being
        // counted as a visible character.
        const auto captionsFit = [tabs] {
            for (int i = 0; i < tabs->count(); ++i) {
                const int caption = tabs->fontMetrics().size(Qt::TextShowMnemonic, tabs->tabText(i)).width();
                if (tabs->tabRect(i).width() < caption)
                    return false;
            }
            return true;
        };
        QVERIFY(captionsFit());
        const int before = tabs->tabRect(0).width();

        QFont larger = tabs->font();
        larger.setPointSizeF(larger.pointSizeF() * 2);
        tabs->setFont(larger);
        QVERIFY(tabs->tabRect(0).width() > before);
        QVERIFY(captionsFit());

        // The tab of "Caractères" moved to the front keeps its own width, not that of "Html".
        const int characters = tabs->tabRect(11).width();
        tabs->moveTab(11, 0);
        QCOMPARE(tabs->tabText(0), QString("Caractères"));
        QCOMPARE(tabs->tabRect(0).width(), characters);
        QVERIFY(captionsFit());
    }

    void buttonsReachTheDocument()
    {
        // The selection is wrapped and then dropped, with the caret behind the closing tag: 3 + 3
        // + 3 + 4 = 13.
        setDocument("un mot", "mot");
        button("SpeedButton9")->click();
        QCOMPARE(editor()->text(), QString("un <b>mot</b>"));
        QCOMPARE(caret(), 13);
        QVERIFY(!editor()->hasSelectedText());

        // Without a selection the empty pair goes in at the caret, which ends behind it and not
        // between the tags: 1 + 3 + 4 = 8.
        setDocument("x");
        button("SpeedButton9")->click();
        QCOMPARE(editor()->text(), QString("x<b></b>"));
        QCOMPARE(caret(), 8);

        // This snippet has no closing part: it goes behind the selected word and must not replace
        // it. A single undo removes it again.
        setDocument("mot", "mot");
        button("SpeedButton35")->click();
        QCOMPARE(editor()->text(), QString("mot<br>"));
        editor()->undo();
        QCOMPARE(editor()->text(), QString("mot"));

        // Three line breaks make four lines. text(0) includes its line break, while the last line
        // has none, so the snippet adds no empty line at the end.
        setDocument("");
        button("SpeedButton20")->click();
        QCOMPARE(editor()->lines(), 4);
        QCOMPARE(editor()->text(0), QString("<form method=\"POST\" action=\"\">\n"));
        QCOMPARE(editor()->text(3), QString("</form>"));
        QVERIFY(editor()->isModified());
    }

    void popUpIsFourUndoSteps()
    {
        // The text ends with a line break, so the script begins on a line of its own, and the same
        // "avant\n" must be left after the last undo.
        setDocument("avant\n");
        button("SpeedButton31")->click();
        const QString all = editor()->text();
        QVERIFY(all.startsWith("avant\n<script type=\"text/javascript\">"));
        QVERIFY(all.endsWith("onClick=\"fermerNote()\">Titre du lien</a>"));
        // The snippet is inserted in several parts, and the caret must end behind the last one.
        // The length is taken in bytes to match what caret() returns.
        QCOMPARE(caret(), all.toUtf8().size());

        // Each undo takes back one piece, the last first.
        editor()->undo();
        QVERIFY(editor()->text().endsWith("onClick=\"fermerNote()\">"));
        editor()->undo();
        QVERIFY(editor()->text().endsWith("</script>\n\n\n"));
        editor()->undo();
        QVERIFY(editor()->text().endsWith("document.close();\n}\n"));
        // Asked before the fourth undo, it proves that one step is left; asked again afterwards,
        // it proves there is no fifth. Filling the document must therefore leave no undo step of
        // its own.
        QVERIFY(editor()->isUndoAvailable());
        editor()->undo();
        QCOMPARE(editor()->text(), QString("avant\n"));
        QVERIFY(!editor()->isUndoAvailable());
    }

    void entityPicker()
    {
        // Two lists run in parallel: the visible one shows the character beside its entity, the
        // hidden one holds the bare entity at the same index. Inserting relies on that match, so
        // entries have to be added to or removed from both together.
        QComboBox *specar = toolbar()->entities()->specar;
        QCOMPARE(specar->objectName(), QString("specar"));
        QCOMPARE(specar->count(), 104);
        QCOMPARE(toolbar()->entities()->speccar->count(), 104);
        QVERIFY(toolbar()->entities()->speccar->isHidden());
        QCOMPARE(specar->currentIndex(), -1);
        QCOMPARE(specar->itemText(0), QString("\"     &quot;"));
        // The non-breaking space is shown as "_", since a blank in front of the entity could not
        // be seen in the list.
        QCOMPARE(specar->itemText(4), QString("_     &nbsp;"));
        QCOMPARE(specar->itemText(103), QString("tm     &trade;"));
        QCOMPARE(toolbar()->entities()->speccar->itemText(30), QString("&laquo;"));
        QCOMPARE(toolbar()->entities()->speccar->itemText(29), QString("&ordm;"));

        // No entry chosen: nothing happens.
        setDocument("café", "café");
        // The index is still -1 here. The click must neither touch the selected word nor leave an
        // undo step behind.
        button("SpeedButton37")->click();
        QCOMPARE(editor()->text(), QString("café"));
        QVERIFY(!editor()->isUndoAvailable());

        // The case-sensitive flag is needed because findText() otherwise ignores case and could
        // stop at the capital É. If nothing matched, the index would become -1 and the next
        // comparison would fail.
        specar->setCurrentIndex(specar->findText("é", Qt::MatchStartsWith | Qt::MatchCaseSensitive));
        QCOMPARE(toolbar()->entities()->speccar->itemText(specar->currentIndex()), QString("&eacute;"));
        button("SpeedButton37")->click();
        // The entity follows the selected text instead of replacing it.
        QCOMPARE(editor()->text(), QString("café&eacute;"));
    }

    void fontBuilder_data()
    {
        QTest::addColumn<QString>("face");
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("colour");
        QTest::addColumn<QString>("expected");
        // Just the leading digit of "3 (12pts)" reaches the tag. The default face writes no face
        // attribute, and the colour stands without quotes.
        QTest::newRow("bold, 3, red") << " Défaut"
                                      << "Gras"
                                      << "3 (12pts)"
                                      << "#FF0000"
                                      << "<font size=\"3\" color=#FF0000><b>titre</b></font>";
        // With everything at its default the selection is still wrapped, in a font tag without
        // attributes.
        QTest::newRow("all normal") << " Défaut"
                                    << "Normal"
                                    << "Normal"
                                    << ""
                                    << "<font>titre</font>";
        // A style the builder does not turn into tags, with nothing else set, leaves the document
        // untouched. This differs from the row above, where "Normal" still gives a font tag.
        QTest::newRow("typed style alone inserts nothing") << " Défaut"
                                                           << "Souligné"
                                                           << "Normal"
                                                           << ""
                                                           << "titre";
        // The nesting is fixed with b outside i, although the style's text names italic first.
        // Attributes follow the order face, size, colour.
        QTest::newRow("typed face") << "Arial"
                                    << "Italique Gras"
                                    << "7 (36pts)"
                                    << "#00FF00"
                                    << "<font face=\"Arial\" size=\"7\" color=#00FF00><b><i>titre</i></b></font>";
    }

    void fontBuilder()
    {
        QFETCH(QString, face);
        QFETCH(QString, style);
        QFETCH(QString, size);
        QFETCH(QString, colour);
        QFETCH(QString, expected);
        FontTagBuilder *bar = toolbar()->fontBuilder();
        QVERIFY(bar);
        // The starting values are checked before they are overwritten; the rows rely on them when
        // they leave a setting at its default.
        QCOMPARE(bar->style->currentText(), QString("Normal"));
        QCOMPARE(bar->taillep->currentText(), QString("Normal"));
        QCOMPARE(bar->font->currentText(), QString(" Défaut"));
        // setCurrentText() puts in a free text only when the box is editable; otherwise it can
        // merely pick an existing entry. The typed style and a face that may not be installed
        // depend on that.
        bar->font->setCurrentText(face);
        bar->style->setCurrentText(style);
        bar->taillep->setCurrentText(size);
        bar->fcouleur->setText(colour);
        setDocument("titre", "titre");
        QCOMPARE(button("SpeedButton115")->toolTip(), QString("Inserer la police"));
        button("SpeedButton115")->click();
        QCOMPARE(editor()->text(), expected);
    }

    void fontList()
    {
        QComboBox *font = toolbar()->fontBuilder()->font;
        QStringList families = QFontDatabase::families();
        families.removeDuplicates();
        QCOMPARE(font->count(), 1 + families.size());
        QCOMPARE(font->itemText(0), QString(" Défaut"));
        // Starts at 2 because entry 0 is the default font and stands outside the sorting: the
        // first pair compared is entries 1 and 2. Equal names are allowed.
        for (int i = 2; i < font->count(); ++i)
            QVERIFY(font->itemText(i - 1).compare(font->itemText(i), Qt::CaseInsensitive) <= 0);
        if (font->count() > 1) {
            // Emitted by hand, because textActivated is sent for a user's choice and not when the
            // index is changed from code. The box then displays itself in the chosen family.
            emit font->textActivated(font->itemText(1));
            QCOMPARE(font->font().family(), font->itemText(1));
        }
    }

    void colourBoxFiltersKeys()
    {
        QLineEdit *box = toolbar()->fontBuilder()->fcouleur;
        QCOMPARE(box->objectName(), QString("fcouleur"));
        // Typed key by key so that each one meets the filter: g and the space are refused and a
        // becomes A. After "#A09C3F" the box holds seven characters, and the final 1 finds no
        // room.
        QTest::keyClicks(box, "#a0g 9C3F1");
        QCOMPARE(box->text(), QString("#A09C3F"));
    }

    void colours_data()
    {
        QTest::addColumn<bool>("chosen");
        QTest::addColumn<QString>("expected");
        QTest::newRow("cell chosen") << true << "texte#FF00FF";
        QTest::newRow("closed without a choice") << false << "texte";
    }

    void colours()
    {
        QFETCH(bool, chosen);
        QFETCH(QString, expected);
        setDocument("texte", "texte");
        // The function is stored now and runs when the dialog is opened, standing in for the user.
        // What it returns is taken as the dialog's result.
        m_bench->prompts.answerDialog([chosen](QDialog *shown) {
            auto *dialog = qobject_cast<TForm39 *>(shown);
            QWidget *cell = dialog->findChild<QWidget *>("cellule35");
            QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), cell->mapToGlobal(QPointF(2, 2)), Qt::NoButton,
                Qt::NoButton, Qt::NoModifier);
            // Both rows move the pointer over the cell, so the second one shows that hovering
            // alone inserts nothing. sendEvent() delivers at once, which allows the event to live
            // on the stack.
            QCoreApplication::sendEvent(cell, &move);
            if (!chosen)
                return int(QDialog::Rejected);
            QTest::mouseClick(cell, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
            // Passes on the result the click left behind instead of forcing Accepted, so the cell
            // itself has to close the dialog with OK.
            return dialog->result();
        });
        QAction *colours = m_bench->window->findChild<QAction *>("Couleur1");
        QVERIFY(colours);
        QCOMPARE(colours->text(), QString("C&ouleurs..."));
        QVERIFY(m_bench->window->commands().menu("Html1")->actions().contains(colours));
        colours->trigger();
        QCOMPARE(m_bench->prompts.asked().size(), 1);
        QCOMPARE(m_bench->prompts.asked().first().text, QString("Form39"));
        // The code goes behind the selected text, which stays.
        QCOMPARE(editor()->text(), expected);
        QVERIFY(m_bench->prompts.unexpected().isEmpty());
    }

    void fontPageColourButton()
    {
        // An incomplete code is in the box when the dialog is opened, so the result shows it being
        // replaced as a whole and not added to.
        toolbar()->fontBuilder()->fcouleur->setText("#123");
        m_bench->prompts.answerDialog([](QDialog *shown) {
            auto *dialog = qobject_cast<TForm39 *>(shown);
            dialog->showColour(QColor(0x33, 0x66, 0x99));
            return int(QDialog::Accepted);
        });
        button("SpeedButton147")->click();
        QCOMPARE(toolbar()->fontBuilder()->fcouleur->text(), QString("#336699"));

        // Another answer is queued for the second click, as the first has been used up. Cancelling
        // must keep the colour chosen before.
        m_bench->prompts.answerDialog([](QDialog *) { return int(QDialog::Rejected); });
        button("SpeedButton147")->click();
        QCOMPARE(toolbar()->fontBuilder()->fcouleur->text(), QString("#336699"));
        // Proves that both answers were taken. Without this, the unchanged text after the second
        // click could also mean that no dialog opened.
        QCOMPARE(m_bench->prompts.pending(), 0);
    }

    void editorMenuItems()
    {
        // Reads the captions in menu order, so the comparisons below fix the sequence of the
        // entries as well as their wording.
        const auto texts = [this](const char *menu) {
            QStringList captions;
            for (QAction *item : m_bench->window->findChild<QMenu *>(menu)->actions())
                captions << item->text();
            return captions;
        };
        QCOMPARE(texts("Balises1"),
            QStringList({ "Asp", "Html", "JavaScript", "JScript", "Jsp", "LiveScript", "Php", "TCL", "VbScript" }));
        QCOMPARE(texts("Asp1"),
            QStringList({ "<%@ Language=\"Vbscript\" %>", "<%@ Language=\"Javascript\" %>",
                "<%@ Language=\"JScript\" %>", "<%  %>" }));
        QCOMPARE(texts("Commentaires1"), QStringList({ "/*  */", "//", "<!--  -->", "<%--  -->", "#", "'" }));
        QCOMPARE(
            texts("Instruction1"), QStringList({ "For", "If...Else", "While", "Do...While", "Switch", "Fonction" }));
        QCOMPARE(texts("IfElse1"), QStringList({ "If", "If...Else" }));
        QCOMPARE(texts("Switch1"), QStringList({ "Php/Javascript", "Asp/Vbscript", "Cfml" }));

        // The selection covers two lines, but the marker is put in once, at its start; the second
        // line stays as it was.
        setDocument("a\nb", "a\nb");
        m_bench->window->findChild<QAction *>("CommentaireLigne1")->trigger();
        QCOMPARE(editor()->text(), QString("//a\nb"));
        setDocument("x");
        m_bench->window->findChild<QAction *>("ForAsp1")->trigger();
        QCOMPARE(editor()->text(), QString("xFor  To \n\nNext"));
    }

    void editorMenuShortcuts_data()
    {
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<QString>("inserted");
        // Ctrl+L and Ctrl+T, further down, are line commands in Scintilla's default keys, so these
        // rows also show that the menu's shortcut wins while the editor has the focus.
        QTest::newRow("Ctrl+H") << QKeySequence("Ctrl+H")
                                << "<html>\n<head>\n\t<title></title>\n</head>\n\n<body>\n\n\n</body>\n\n</html>";
        QTest::newRow("Ctrl+Alt+A") << QKeySequence("Ctrl+Alt+A") << "<%\n\n\n%>";
        QTest::newRow("Ctrl+P") << QKeySequence("Ctrl+P") << "<?\n\n\n?>";
        QTest::newRow("Ctrl+L") << QKeySequence("Ctrl+L")
                                << "<script language=\"LiveScript\">\n<!--\n\n\n//-->\n</script>";
        QTest::newRow("Ctrl+T") << QKeySequence("Ctrl+T") << "<script language=\"tcl\">\n<!--\n\n\n//-->\n</script>";
        QTest::newRow("Ctrl+B") << QKeySequence("Ctrl+B")
                                << "<script language=\"vbscript\">\n<!--\n\n\n//-->\n</script>";
    }

    void editorMenuShortcuts()
    {
        QFETCH(QKeySequence, keys);
        QFETCH(QString, inserted);
        // Shortcuts and focus need a window that is on screen and active. Focus arrives through
        // the event loop, hence the waiting form of the check below.
        QVERIFY(QTest::qWaitForWindowExposed(m_bench->window.get()));
        m_bench->window->activateWindow();
        setDocument("x");
        editor()->setFocus();
        QTRY_VERIFY(editor()->hasFocus());
        QTest::keySequence(editor(), keys);
        QCOMPARE(editor()->text(), "x" + inserted);

        // In a document opened later as well.
        QVERIFY(m_bench->window->documents().create("Sans Titre.txt") > 0);
        // editor() now returns the new document's editor, which must receive the focus itself
        // before the keys are sent.
        setDocument("y");
        editor()->setFocus();
        QTRY_VERIFY(editor()->hasFocus());
        QTest::keySequence(editor(), keys);
        QCOMPARE(editor()->text(), "y" + inserted);
    }

    // After a click on a button of any page, the keys typed next still go into the document.
    void buttonsLeaveTheFocusInTheDocument_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("inserted");
        QTest::newRow("Html") << "Html"
                              << "SpeedButton9"
                              << "<b></b>";
        QTest::newRow("JavaScript") << "Javascript"
                                    << "SpeedButton33"
                                    << "<noscript></noscript>";
        QTest::newRow("Tableau") << "Tableau"
                                 << "SpeedButton128"
                                 << "<caption></caption>";
        QTest::newRow("Font") << "Font"
                              << "SpeedButton115"
                              << "<font></font>";
        // This button inserts nothing, which leaves the focus as the one thing the row can reveal.
        QTest::newRow("Personnalisation") << "Personnalisation"
                                          << "SpeedButton125"
                                          << "";
    }

    void buttonsLeaveTheFocusInTheDocument()
    {
        QFETCH(QString, word);
        // Inside this slot the name hides the helper button(), so the widget is searched on its
        // page with findChild() instead.
        QFETCH(QString, button);
        QFETCH(QString, inserted);
        QVERIFY(QTest::qWaitForWindowExposed(m_bench->window.get()));
        m_bench->window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_bench->window.get()));
        // The page is changed before the editor gets the focus, because selecting a tab may move
        // it. Any loss of focus seen later then comes from the click.
        m_bench->find<QTabWidget>("pc")->setCurrentWidget(toolbar()->page(word));
        setDocument("x");
        editor()->setFocus();
        QTRY_VERIFY(editor()->hasFocus());
        auto *clicked = toolbar()->page(word)->findChild<QToolButton *>(button);
        QVERIFY(clicked);
        QTRY_VERIFY(clicked->isVisible());
        // A simulated mouse press obeys the button's focus policy, whereas click() would bypass it
        // and could not show the focus being taken.
        QTest::mouseClick(clicked, Qt::LeftButton);
        // Typed wherever the focus is, as the keyboard does.
        QTest::keyClicks(static_cast<QWidget *>(nullptr), "yz");
        QCOMPARE(editor()->text(), "x" + inserted + "yz");
        QVERIFY(editor()->hasFocus());
    }

    void stripsScroll()
    {
        // Narrow enough that the Html page's buttons do not fit, which is what brings the scroll
        // arrows into play. The layout follows through the event loop, so the range is waited for.
        m_bench->window->resize(500, 400);
        auto *pc = m_bench->find<QTabWidget>("pc");
        pc->setCurrentWidget(toolbar()->page("Html"));
        auto *scroller = toolbar()->page("Html")->findChild<StripScroller *>();
        QVERIFY(scroller);
        QTRY_VERIFY(scroller->area()->horizontalScrollBar()->maximum() > 0);
        QTRY_VERIFY(scroller->forwardButton()->isVisible());
        // At the left end there is nothing to go back to. The button becomes available after the
        // first step forward.
        QVERIFY(!scroller->backButton()->isEnabled());
        // The strip must move sideways only; a vertical range would mean that the buttons are
        // taller than the area.
        QCOMPARE(scroller->area()->verticalScrollBar()->maximum(), 0);
        scroller->forwardButton()->click();
        QVERIFY(scroller->area()->horizontalScrollBar()->value() > 0);
        QVERIFY(scroller->backButton()->isEnabled());

        // The pages without a strip keep their buttons in place; those with one have it.
        QVERIFY(!toolbar()->page("Formulaire")->findChild<StripScroller *>());
        QVERIFY(toolbar()->page("Javascript")->findChild<StripScroller *>());
        QVERIFY(toolbar()->page("Font")->findChild<StripScroller *>());
        QVERIFY(toolbar()->page("Personnalisation")->findChild<StripScroller *>());

        // With room for all the buttons the range drops to 0 and the arrow has to disappear again,
        // so the strip must react to growing as well as shrinking.
        m_bench->window->resize(2400, 400);
        QTRY_COMPARE(scroller->area()->horizontalScrollBar()->maximum(), 0);
        QVERIFY(!scroller->forwardButton()->isVisible());
    }

    void customButtonsOnTheirPage()
    {
        // strip() gives the inner widget that holds the buttons, which has to lie inside the page
        // and not merely somewhere in the window.
        QWidget *strip = toolbar()->strip("Personnalisation");
        QVERIFY(strip);
        QVERIFY(toolbar()->page("Personnalisation")->isAncestorOf(strip));
        QVERIFY(strip->findChild<QToolButton *>("SpeedButton125"));
    }
};

// Provides main() with an application object, which has to exist before any of the windows above
// can be created.
QTEST_MAIN(CodeToolbarTest)
#include "tst_code_toolbar.moc"
