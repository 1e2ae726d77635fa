// The "Font" page's tag builder: each part of the tag, the style wrapping, and the lone unknown text
// that inserts nothing.

#include "insertion/font_tag.h"

#include <QTest>

using namespace kestrava;

// Checks fonttag::build through a table of the four box texts and the expected pair of tags, then
// checks the lists of choices offered. An empty optional from build means that nothing is to be
// inserted, which differs from a bare font tag.
class FontTagTest : public QObject
{
    Q_OBJECT

private slots:
    // Column names and types must match the QFETCH calls in build(), and each row streams its
    // values in column order: four inputs, the insert flag, then the two halves of the tag.
    void build_data()
    {
        QTest::addColumn<QString>("face");
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("colour");
        QTest::addColumn<bool>("inserts");
        QTest::addColumn<QString>("opening");
        QTest::addColumn<QString>("closing");
        // The leading space is part of the value. It separates the default entry from a face typed
        // as "Défaut", which a later row expects to be written out as a real face.
        const QString def = QStringLiteral(" Défaut");

        // Leaving everything at its default still inserts an empty font pair; it does not count as
        // nothing to insert.
        QTest::newRow("all defaults") << def << "Normal"
                                      << "Normal"
                                      << "" << true << "<font>"
                                      << "</font>";
        // Only the leading digit of the size text reaches the attribute, and the colour is written
        // without quotes. The style tags sit inside the font tag, so the closing half reverses the
        // order.
        QTest::newRow("bold, size 3, red") << def << "Gras"
                                           << "3 (12pts)"
                                           << "#FF0000" << true << "<font size=\"3\" color=#FF0000><b>"
                                           << "</b></font>";
        // Bold is the outer tag whatever the word order in the style's name, and attributes come
        // as face, size, colour.
        QTest::newRow("Arial, italic bold, 7, green")
            << "Arial"
            << "Italique Gras"
            << "7 (36pts)"
            << "#00FF00" << true << "<font face=\"Arial\" size=\"7\" color=#00FF00><b><i>"
            << "</i></b></font>";
        QTest::newRow("italic alone") << def << "Italique"
                                      << "Normal"
                                      << "" << true << "<font><i>"
                                      << "</i></font>";
        QTest::newRow("size 1 alone") << def << "Normal"
                                      << "1 (8pts)"
                                      << "" << true << "<font size=\"1\">"
                                      << "</font>";
        QTest::newRow("colour alone") << def << "Normal"
                                      << "Normal"
                                      << "#A0F9C3" << true << "<font color=#A0F9C3>"
                                      << "</font>";
        QTest::newRow("typed face kept as typed") << "Mon Style"
                                                  << "Normal"
                                                  << "Normal"
                                                  << "" << true << "<font face=\"Mon Style\">"
                                                  << "</font>";
        QTest::newRow("face without leading space is a face") << "Défaut"
                                                              << "Normal"
                                                              << "Normal"
                                                              << "" << true << "<font face=\"Défaut\">"
                                                              << "</font>";
        // The exception: default face, one box off "Normal" with a text of its own.
        QTest::newRow("typed style alone") << def << "Souligné"
                                           << "Normal"
                                           << "" << false << ""
                                           << "";
        // A colour does not rescue the lone unknown text: with the default face and a "Normal"
        // style, the unknown size still cancels the whole tag.
        QTest::newRow("typed size alone") << def << "Normal"
                                          << "9 (72pts)"
                                          << "#000000" << false << ""
                                          << "";
        // Here both boxes are off "Normal", so the exception does not apply. The unknown style is
        // simply dropped and the size is kept.
        QTest::newRow("typed style with a size") << def << "Souligné"
                                                 << "2 (10pts)"
                                                 << "" << true << "<font size=\"2\">"
                                                 << "</font>";
        // Two unknown texts also escape the exception, which leaves a bare font tag, while one
        // unknown text beside "Normal" inserts nothing.
        QTest::newRow("typed style and typed size") << def << "Souligné"
                                                    << "grand"
                                                    << "" << true << "<font>"
                                                    << "</font>";
        // Any face other than the default lifts the exception as well, even with the size at
        // "Normal".
        QTest::newRow("typed style with a face") << "Arial"
                                                 << "Souligné"
                                                 << "Normal"
                                                 << "" << true << "<font face=\"Arial\">"
                                                 << "</font>";
        // Matching is case-sensitive, so "normal" is treated like any other unknown text.
        QTest::newRow("lower-case normal is a typed text") << def << "normal"
                                                           << "Normal"
                                                           << "" << false << ""
                                                           << "";
    }

    void build()
    {
        QFETCH(QString, face);
        QFETCH(QString, style);
        QFETCH(QString, size);
        QFETCH(QString, colour);
        QFETCH(bool, inserts);
        QFETCH(QString, opening);
        QFETCH(QString, closing);
        const std::optional<FontTag> tag = fonttag::build(face, style, size, colour);
        QCOMPARE(tag.has_value(), inserts);
        // The two halves are compared only when a tag came back, so the empty strings in the rows
        // that insert nothing are never checked.
        if (tag) {
            QCOMPARE(tag->opening, opening);
            QCOMPARE(tag->closing, closing);
        }
    }

    // List comparison covers order as well as content, so reordering the entries fails here. These
    // texts are also what build() is given: the entry "3 (12pts)" is the one that yields size 3.
    void lists()
    {
        QCOMPARE(fonttag::defaultFace(), QString(" Défaut"));
        QCOMPARE(fonttag::styles(), QStringList({ "Normal", "Italique", "Gras", "Italique Gras" }));
        QCOMPARE(fonttag::sizes(),
            QStringList({ "Normal", "1 (8pts)", "2 (10pts)", "3 (12pts)", "4 (14pts)", "5 (18pts)", "6 (24pts)",
                "7 (36pts)" }));
    }
};

QTEST_MAIN(FontTagTest)
#include "tst_font_tag.moc"
