// The "Date/Heure" patterns written for fixed moments with French names.

#include "editing/date_patterns.h"

#include <QTest>

using namespace kestrava;
using namespace kestrava::datepatterns;

// Checks the writing of dates and times at two levels: format() turns one pattern and one moment
// into text, and rows() gives the ready list of such texts for a kind of insertion. The moments
// are constants and the locales are passed in, so the results depend on neither the clock nor the
// machine's language. The rows() tests rely on fixed positions in the lists, so adding or moving a
// row there means changing the indexes here.
class DatePatternsTest : public QObject
{
    Q_OBJECT

private slots:
    void format_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QDateTime>("moment");
        QTest::addColumn<QString>("written");
        // The moments are chosen so that a mix-up shows: 7 March tells 03/07 from 07/03, and 14 h
        // tells 14 from 02.
        const QDateTime afternoon(QDate(2004, 3, 7), QTime(14, 5, 9));
        const QDateTime morning(QDate(2004, 3, 7), QTime(9, 4, 5));
        const QDateTime midnight(QDate(2010, 12, 31), QTime(0, 30, 0));
        const QDateTime noon(QDate(2010, 1, 1), QTime(12, 0, 1));
        QTest::newRow("hh:nn am/pm") << "hh:nn am/pm" << afternoon << "02:05 pm";
        QTest::newRow("hh:nn") << "hh:nn" << afternoon << "14:05";
        // The same letters mean two things: mm is the month at the start, and the minutes once it
        // follows hh, so this gives 03 and then 04.
        QTest::newRow("mm after hh") << "mm/dd/yy hh:mm:ss" << morning << "03/07/04 09:04:05";
        QTest::newRow("12h morning") << "hh:nn:ss am/pm" << morning << "09:04:05 am";
        // With am/pm in the pattern, hh counts from 12: hour 0 is written 12 am and hour 12 is 12
        // pm. Without it, hour 0 stays 00.
        QTest::newRow("midnight 12") << "hh:nn am/pm" << midnight << "12:30 am";
        QTest::newRow("noon 12 pm") << "hh:nn:ss am/pm" << noon << "12:00:01 pm";
        QTest::newRow("midnight 24h") << "hh:nn" << midnight << "00:30";
        QTest::newRow("dd/mm/yy") << "dd/mm/yy" << morning << "07/03/04";
        QTest::newRow("mm/dd/yyyy") << "mm/dd/yyyy" << morning << "03/07/2004";
        // Three letters give the locale's short name and four the full one; French has "mars" for
        // both.
        QTest::newRow("ddd dd mmm") << "ddd dd mmm" << morning << "dim. 07 mars";
        QTest::newRow("dddd dd mmmm yyyy") << "dddd dd mmmm yyyy" << morning << "dimanche 07 mars 2004";
        QTest::newRow("dd mmmm yy") << "dd mmmm yy" << midnight << "31 décembre 10";
        QTest::newRow("mmmm yyyy") << "mmmm yyyy" << noon << "janvier 2010";
        QTest::newRow("long with 12h") << "dddd dd mmmm hh:mm:ss am/pm" << afternoon << "dimanche 07 mars 02:05:09 pm";
        QTest::newRow("short names") << "ddd dd mmm yyyy hh:mm:ss" << midnight << "ven. 31 déc. 2010 00:30:00";
    }

    void format()
    {
        QFETCH(QString, pattern);
        QFETCH(QDateTime, moment);
        QFETCH(QString, written);
        // The namespace must be written out: inside this class, plain format would find the test
        // slot of that name.
        QCOMPARE(datepatterns::format(pattern, moment, QLocale(QLocale::French, QLocale::France)), written);
    }

    void separators()
    {
        const QDateTime moment(QDate(2004, 3, 7), QTime(9, 4, 5));
        // The last two arguments take the place of the pattern's / and : in that order.
        QCOMPARE(datepatterns::format("mm/dd/yy hh:mm:ss", moment, QLocale(QLocale::French), "-", "."),
            QStringLiteral("03-07-04 09.04.05"));
    }

    void rowsPerKind()
    {
        const QLocale french(QLocale::French, QLocale::France);
        const QDateTime moment(QDate(2004, 3, 7), QTime(9, 4, 5));
        const QStringList dates = rows(Kind::Date, moment, french);
        QCOMPARE(dates.size(), 12);
        // The first date row is the locale's own short format.
        QCOMPARE(dates.first(), french.toString(QDate(2004, 3, 7), QLocale::ShortFormat));
        QCOMPARE(dates.last(), QStringLiteral("mars 04"));
        const QStringList times = rows(Kind::Time, moment, french);
        QCOMPARE(times.size(), 4);
        QCOMPARE(times, (QStringList { "09:04:05", "09:04", "09:04:05 am", "09:04 am" }));
        // The first two rows are the 24-hour ones, skipped here. 23 h becomes 11 pm.
        QCOMPARE(rows(Kind::Time, QDateTime(QDate(2004, 3, 7), QTime(23, 59, 1)),
                     QLocale(QLocale::English, QLocale::UnitedStates))
                     .mid(2),
            (QStringList { "11:59:01 pm", "11:59 pm" }));
        const QStringList both = rows(Kind::DateTime, moment, french);
        QCOMPARE(both.size(), 12);
        QCOMPARE(both.first(), QStringLiteral("03/07/04 09:04:05"));
        QCOMPARE(both.last(), QStringLiteral("dimanche 07 mars 2004 09:04:05 am"));
    }

    // The interface is French: so are the names, whatever the system's language, while the system's
    // own formats keep their order and separators.
    void namesAreFrenchWhateverTheLocale_data()
    {
        QTest::addColumn<QLocale>("system");
        QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates);
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany);
        QTest::newRow("French") << QLocale(QLocale::French, QLocale::France);
    }

    void namesAreFrenchWhateverTheLocale()
    {
        QFETCH(QLocale, system);
        const QLocale french(QLocale::French, QLocale::France);
        const QDateTime moment(QDate(2004, 3, 7), QTime(9, 4, 5));
        const QStringList dates = rows(Kind::Date, moment, system);
        // QLocale counts days from Monday as 1, so 7 is Sunday. The short names are asked of
        // QLocale, so their exact spelling is left to Qt's data.
        QCOMPARE(dates.at(5),
            QStringLiteral("%1 07 %2 2004")
                .arg(french.dayName(7, QLocale::ShortFormat), french.monthName(3, QLocale::ShortFormat)));
        QCOMPARE(dates.at(7), QStringLiteral("dimanche 07 mars 2004"));
        // The layout comes from the system's locale and the names, if it has any, from the French
        // one.
        QCOMPARE(dates.first(), french.toString(QDate(2004, 3, 7), system.dateFormat(QLocale::ShortFormat)));
        QCOMPARE(rows(Kind::DateTime, moment, system).last(), QStringLiteral("dimanche 07 mars 2004 09:04:05 am"));
    }
};

QTEST_APPLESS_MAIN(DatePatternsTest)
#include "tst_date_patterns.moc"
