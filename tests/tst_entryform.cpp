/*
 * Checks the entry window through its child widgets, which are found by object name. The day,
 * month and year lists are set up when the window is built. Next checks the names and the date,
 * shows one information message and leaves focus on the name box at fault. When the entry is
 * accepted, Next emits the Person through nextAccepted. The tests also cover how the month list
 * answers typed keys, how letters become capitals in the name boxes, and how Exit and the close
 * box end the program. Each test declares its PlatformScope before the window, so the window is
 * destroyed while the scope still records the messages and end-process calls counted through p.
 */
#include "numerology/person.h"
#include "shell/entry_window.h"
#include "support/fake_platform.h"
#include "support/helpers.h"

#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSignalSpy>

using namespace velor;
using namespace velor::test;

// One slot per behaviour, and each builds its own window, so no control state passes from one test
// to the next.
class TestEntryForm : public QObject
{
    Q_OBJECT
private slots:
    // The date lists do not depend on one another: day always offers 31 entries, and impossible
    // dates are refused only when Next checks them.
    void listsArePresetAtLoad()
    {
        PlatformScope p;
        EntryWindow form;
        auto *day = child<QComboBox>(&form, "cboDate");
        auto *month = child<QComboBox>(&form, "cboMonth");
        auto *year = child<QComboBox>(&form, "cboYear");
        QCOMPARE(day->count(), 31);
        QCOMPARE(day->itemText(30), QStringLiteral("31"));
        QCOMPARE(month->count(), 12);
        // 151 years means 1900 to 2050 inclusive (2050 - 1900 + 1). With item 150 being 2050 and
        // the preset being 1900, the year list runs in rising order.
        QCOMPARE(year->count(), 151);
        QCOMPARE(year->itemText(150), QStringLiteral("2050"));
        QCOMPARE(month->currentText(), QStringLiteral("January"));
        QCOMPARE(day->currentText(), QStringLiteral("1"));
        QCOMPARE(year->currentText(), QStringLiteral("1900"));
        // A month list that cannot be edited makes typed keys search its items instead of entering
        // free text, which monthListTakesNamesAndNumbers relies on.
        QVERIFY(!month->isEditable());
    }

    // An empty message means the entry must be accepted. An empty focus means the row does not
    // check focus, as in the date rows, where focus is left unchecked.
    void validation_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("message"); // empty: accepted
        QTest::addColumn<QString>("focus");

        // The two date messages differ only by the space before "!": feb is for February and
        // thirty is for the thirty-day months. The comparison is exact, so that space decides
        // which check a row expects.
        const QString feb = QStringLiteral("Please Enter Correct Date Or Month!");
        const QString thirty = QStringLiteral("Please Enter Correct Date Or Month !");
        QTest::newRow("fresh form with names") << "JOHN"
                                               << "SMITH"
                                               << "January"
                                               << "1"
                                               << "1900"
                                               << ""
                                               << "";
        QTest::newRow("empty first name") << ""
                                          << "SMITH"
                                          << "January"
                                          << "1"
                                          << "1900"
                                          << "Please Enter Your First Name"
                                          << "txtFirstName";
        QTest::newRow("empty last name") << "JOHN"
                                         << ""
                                         << "January"
                                         << "1"
                                         << "1900"
                                         << "Please Enter Your Last Name"
                                         << "txtLastName";
        // When several checks fail, only the first is reported: the first name is checked before
        // the last name.
        QTest::newRow("both empty: first name first") << ""
                                                      << ""
                                                      << "January"
                                                      << "1"
                                                      << "1900"
                                                      << "Please Enter Your First Name"
                                                      << "txtFirstName";
        // clang-format off
        QTest::newRow("first name of spaces") << "   " << "SMITH" << "May" << "5" << "1980"
                                              << "Please Enter Your First Name In Letters" << "txtFirstName";
        // A name must contain a letter. Spaces alone and signs such as hyphen, apostrophe and full
        // stop alone are refused with the "In Letters" message.
        QTest::newRow("first name of signs") << "-'." << "SMITH" << "May" << "5" << "1980"
                                             << "Please Enter Your First Name In Letters" << "txtFirstName";
        QTest::newRow("last name of digits") << "ANNA" << "1984" << "May" << "5" << "1980"
                                             << "Please Enter Your Last Name In Letters" << "txtLastName";
        // Cyrillic letters do not count as letters here, while the single accented É in the next
        // row is enough for acceptance.
        QTest::newRow("last name in another script") << "ANNA" << QStringLiteral("\u041f\u0415\u0422\u0420\u041e\u0412")
                                                     << "May" << "5" << "1980"
                                                     << "Please Enter Your Last Name In Letters" << "txtLastName";
        QTest::newRow("one letter with marks is enough") << QStringLiteral("\u00c9") << "SMITH" << "May" << "5"
                                                         << "1980" << "" << "";
        // clang-format on
        // Leap years of the Gregorian calendar: a century year only when it
        // divides by 400.
        for (const char *year : {"1904", "2000", "2024", "2048"})
            QTest::addRow("29 February %s accepted", year) << "A"
                                                           << "B"
                                                           << "February"
                                                           << "29" << year << ""
                                                           << "";
        // 1900 is a century year that 400 does not divide, and 1901 and 2001 are not multiples of
        // 4, so 29 February is refused in all three.
        for (const char *year : {"1900", "1901", "2001"})
            QTest::addRow("29 February %s refused", year) << "A"
                                                          << "B"
                                                          << "February"
                                                          << "29" << year << feb << "";
        // A leap year only allows the 29th: the 30th is refused in 2000 as well.
        QTest::newRow("30 February leap year") << "A"
                                               << "B"
                                               << "February"
                                               << "30"
                                               << "2000" << feb << "";
        QTest::newRow("31 February") << "A"
                                     << "B"
                                     << "February"
                                     << "31"
                                     << "2001" << feb << "";
        QTest::newRow("28 February 2001") << "A"
                                          << "B"
                                          << "February"
                                          << "28"
                                          << "2001"
                                          << ""
                                          << "";
        // Each thirty-day month refuses the 31st with the thirty message and accepts the 30th, so
        // the rule is set at the month's length and not one day off.
        for (const char *month : {"April", "June", "September", "November"}) {
            QTest::addRow("31 %s", month) << "A"
                                          << "B" << month << "31"
                                          << "1990" << thirty << "";
            QTest::addRow("30 %s", month) << "A"
                                          << "B" << month << "30"
                                          << "1990"
                                          << ""
                                          << "";
        }
        QTest::newRow("31 December") << "A"
                                     << "B"
                                     << "December"
                                     << "31"
                                     << "1990"
                                     << ""
                                     << "";
    }
    // The form is shown and exposed so that QApplication can give focus to one of its widgets,
    // which the focus check reads after a refusal.
    void validation()
    {
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(QString, month);
        QFETCH(QString, day);
        QFETCH(QString, year);
        QFETCH(QString, message);
        QFETCH(QString, focus);

        PlatformScope p;
        EntryWindow form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        child<QLineEdit>(&form, "txtFirstName")->setText(first);
        child<QLineEdit>(&form, "txtLastName")->setText(last);
        child<QComboBox>(&form, "cboMonth")->setCurrentText(month);
        child<QComboBox>(&form, "cboDate")->setCurrentText(day);
        child<QComboBox>(&form, "cboYear")->setCurrentText(year);
        // The spy is created after the controls are filled, so it only counts what the click
        // emits.
        QSignalSpy next(&form, &EntryWindow::nextAccepted);

        child<QPushButton>(&form, "cmdNext")->click();

        if (message.isEmpty()) {
            QVERIFY(p->messages.isEmpty());
            QCOMPARE(next.count(), 1);
            QVERIFY(form.isHidden());
        } else {
            // A refusal gives exactly one message of the Information kind, keeps the window open
            // and leaves the typed name and the chosen day as they were.
            QCOMPARE(p->messageTexts(), QStringList{message});
            QCOMPARE(p->messages[0].kind, FakePlatform::Message::Information);
            QCOMPARE(next.count(), 0);
            QVERIFY(form.isVisible());
            QCOMPARE(child<QLineEdit>(&form, "txtFirstName")->text(), first);
            QCOMPARE(child<QComboBox>(&form, "cboDate")->currentText(), day);
            // When no widget has focus the name compared is empty, so the check fails instead of
            // reading through a null pointer.
            if (!focus.isEmpty())
                QCOMPARE(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(), focus);
        }
    }

    // An index of -1 empties a list. Each failed validateEntry call adds one message, for the
    // first empty list in the order date, month, year: the first call has both date and month
    // empty but reports only the date.
    void emptyListsAreRefusedInOrder()
    {
        PlatformScope p;
        EntryWindow form;
        child<QLineEdit>(&form, "txtFirstName")->setText("A");
        child<QLineEdit>(&form, "txtLastName")->setText("B");
        child<QComboBox>(&form, "cboDate")->setCurrentIndex(-1);
        child<QComboBox>(&form, "cboMonth")->setCurrentIndex(-1);
        // validateEntry is called directly and returns false on refusal, so these checks need
        // neither a click nor a shown window.
        QVERIFY(!form.validateEntry());
        child<QComboBox>(&form, "cboDate")->setCurrentIndex(0);
        QVERIFY(!form.validateEntry());
        child<QComboBox>(&form, "cboMonth")->setCurrentIndex(0);
        child<QComboBox>(&form, "cboYear")->setCurrentIndex(-1);
        QVERIFY(!form.validateEntry());
        QCOMPARE(p->messageTexts(), (QStringList{"Please Specify Your Birth Date", "Please Specify Your Birth Month",
                                                 "Please Specify Your Birth Year"}));
    }

    // Next makes the person once, from the controls as they are: each name
    // trimmed of its spaces, kept as typed beside, the month as its number.
    void nextMakesThePerson()
    {
        PlatformScope p;
        EntryWindow form;
        child<QLineEdit>(&form, "txtFirstName")->setText(" ANNA  ");
        child<QLineEdit>(&form, "txtMiddleName")->setText(" LEE ");
        child<QLineEdit>(&form, "txtLastName")->setText("SMITH ");
        child<QComboBox>(&form, "cboMonth")->setCurrentText("March");
        child<QComboBox>(&form, "cboDate")->setCurrentText("7");
        child<QComboBox>(&form, "cboYear")->setCurrentText("1984");
        QSignalSpy next(&form, &EntryWindow::nextAccepted);
        child<QPushButton>(&form, "cmdNext")->click();
        QCOMPARE(next.count(), 1);
        const Person person = next[0][0].value<Person>();
        // Equality holds with the names untrimmed, and with the month as 3, its place in the year.
        // Only DisplayName trims and joins with single spaces, and BirthDate writes the month by
        // name.
        QCOMPARE(person, Person(" ANNA  ", " LEE ", "SMITH ", "7", 3, "1984"));
        QCOMPARE(person.DisplayName(), QStringLiteral("ANNA LEE SMITH"));
        QCOMPARE(person.typedName(Person::First), QStringLiteral(" ANNA  "));
        QCOMPARE(person.BirthDate(), QStringLiteral("March 7, 1984"));
    }

    // The month list takes the month as people write it: its number, or the
    // start of its name in any case.
    void monthListTakesNamesAndNumbers_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("a number") << "7"
                                  << "July";
        QTest::newRow("two digits") << "12"
                                    << "December";
        QTest::newRow("a leading zero") << "09"
                                        << "September";
        // Keyboard search builds up the typed keys: "13" names no month, so the search starts
        // again from the 3 and picks March.
        QTest::newRow("13 is none: the 3 starts again") << "13"
                                                        << "March";
        QTest::newRow("lower case") << "july"
                                    << "July";
        QTest::newRow("upper case") << "AUG"
                                    << "August";
        QTest::newRow("the first of two") << "ju"
                                          << "June";
        QTest::newRow("one letter") << "d"
                                    << "December";
        // When nothing matches, the preset January stays chosen.
        QTest::newRow("nothing it names leaves the list") << "q"
                                                          << "January";
    }
    void monthListTakesNamesAndNumbers()
    {
        QFETCH(QString, typed);
        QFETCH(QString, chosen);
        PlatformScope p;
        EntryWindow form;
        // The keys go to the combo box, which cannot be edited, so they move the selection instead
        // of changing any item's text.
        QTest::keyClicks(child<QComboBox>(&form, "cboMonth"), typed);
        QCOMPARE(child<QComboBox>(&form, "cboMonth")->currentText(), chosen);
    }

    // In another language the list shows the months in it, takes their
    // names and the English ones, and Next gives the month's number.
    void monthListInTheUsersLanguage()
    {
        // German is the default locale only while the window is built and is restored at once. The
        // list keeps the German names, so what it shows is fixed when it is built, and later tests
        // run under the previous locale.
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::German));
        PlatformScope p;
        EntryWindow form;
        QLocale::setDefault(before);
        auto *month = child<QComboBox>(&form, "cboMonth");
        QCOMPARE(month->itemText(2), QStringLiteral("M\u00e4rz"));
        // "mÄr" in mixed case still finds März, so matching ignores case for letters with marks as
        // well.
        QTest::keyClicks(month, "m\u00c4r");
        QCOMPARE(month->currentIndex(), 2);
        month->setCurrentIndex(0);
        // After a reset to January, "jul" could be the German Juli or the English July. Both are
        // the seventh item, so the list shows Juli.
        QTest::keyClicks(month, "jul");
        QCOMPARE(month->currentText(), QStringLiteral("Juli"));
        child<QLineEdit>(&form, "txtFirstName")->setText("ANNA");
        child<QLineEdit>(&form, "txtLastName")->setText("LEE");
        QSignalSpy next(&form, &EntryWindow::nextAccepted);
        child<QPushButton>(&form, "cmdNext")->click();
        QCOMPARE(next.count(), 1);
        // Next gives the month's number, 7, from its place in the list and not from the German
        // text.
        QCOMPARE(next[0][0].value<Person>().month(), 7);
    }

    void typedLettersBecomeUpperCase_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("hyphenated") << "jo-ann"
                                    << "JO-ANN";
        QTest::newRow("mixed with digits and spaces") << "mary 2nd"
                                                      << "MARY 2ND";
        QTest::newRow("upper case stays") << "ABC"
                                          << "ABC";
        QTest::newRow("letters with marks too") << QStringLiteral("ren\u00e9e \u00f8ster \u0142ukasz")
                                                << QStringLiteral("REN\u00c9E \u00d8STER \u0141UKASZ");
        QTest::newRow("sharp s has no capital and stays")
            << QStringLiteral("stra\u00dfe") << QStringLiteral("STRA\u00dfE");
        QTest::newRow("other scripts keep their case")
            << QStringLiteral("\u043f\u0451\u0442\u0440") << QStringLiteral("\u043f\u0451\u0442\u0440");
    }
    // Each character arrives as a key event with key code 0 and only its text. Capitals are
    // therefore made from the event's text, and each of the three name boxes must give the same
    // result.
    void typedLettersBecomeUpperCase()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        PlatformScope p;
        EntryWindow form;
        for (QLineEdit *box : {child<QLineEdit>(&form, "txtFirstName"), child<QLineEdit>(&form, "txtMiddleName"),
                               child<QLineEdit>(&form, "txtLastName")}) {
            // The rows fix which letters are raised: Latin letters with and without marks become
            // capitals, ß stays as it is, and Cyrillic keeps its case.
            for (const QChar c : typed) {
                QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
                QApplication::sendEvent(box, &press);
            }
            QCOMPARE(box->text(), shown);
        }
    }

    // Names that arrive other than by typing (pasted, inserted, set) are
    // turned to capitals as typed ones are, so that they are checked and
    // counted alike.
    void pastedTextBecomesCapitals()
    {
        // Text set by insert and by paste passes through the same change to capitals as typed
        // keys. The clipboard is shared by the whole application, and this test overwrites it.
        PlatformScope p;
        EntryWindow form;
        auto *first = child<QLineEdit>(&form, "txtFirstName");
        first->insert("anna");
        QCOMPARE(first->text(), QStringLiteral("ANNA"));
        auto *last = child<QLineEdit>(&form, "txtLastName");
        QGuiApplication::clipboard()->setText(QStringLiteral("o'neil-\u00e9"));
        last->paste();
        QCOMPARE(last->text(), QStringLiteral("O'NEIL-\u00c9"));
        QSignalSpy next(&form, &EntryWindow::nextAccepted);
        child<QPushButton>(&form, "cmdNext")->click();
        QCOMPARE(next.count(), 1);
        // The emitted person holds the capitals the box shows and not the pasted lower case, so
        // the check and the count both see the same text.
        QCOMPARE(next[0][0].value<Person>().lastName(), QStringLiteral("O'NEIL-\u00c9"));
    }

    void exitAndCloseBoxEndTheProgram_data()
    {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("Exit button") << false;
        QTest::newRow("close box") << true;
    }
    // Both ways must end the process exactly once and hide the window. A close box reached through
    // the form's close() does not count a second time.
    void exitAndCloseBoxEndTheProgram()
    {
        QFETCH(bool, closeBox);
        PlatformScope p;
        EntryWindow form;
        form.show();
        if (closeBox)
            form.close();
        else
            child<QPushButton>(&form, "cmdExit")->click();
        QCOMPARE(p->endProcessCalls, 1);
        QVERIFY(!form.isVisible());
    }
};

// QTEST_MAIN builds the application object the widgets need before it runs the slots. The moc file
// is included because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestEntryForm)
#include "tst_entryform.moc"
