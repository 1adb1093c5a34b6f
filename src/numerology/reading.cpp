#include "reading.h"

#include <QVarLengthArray>
#include <functional>
#include <span>
#include <string_view>

namespace velor
{

using namespace std::string_view_literals;

namespace
{

// Adds a line to the working, made only when the working is recorded.
template <typename Line> void note(Steps steps, Line &&line)
{
    if (steps)
        steps->append(line());
}

StepLine joinNumbers(std::span<const Number> values)
{
    StepLine text;
    for (size_t i = 0; i < values.size(); ++i)
        text << (i > 0 ? u" + "sv : u""sv) << values[i];
    return text;
}

// The personal cycles show only 1 to 9: a final 11 counts 2, a final 22 counts 4.
Number withoutMasters(Number r, Steps steps)
{
    if (r == 11 || r == 22) {
        const Number single = r == 11 ? 2 : 4;
        note(steps, [&] {
            return stepText(
                workingText(QT_TRANSLATE_NOOP("Working", "The personal cycles run from 1 to 9: %1 counts as %2")), r,
                single);
        });
        return single;
    }
    return r;
}

bool isVowel(QChar c)
{
    return c == QLatin1Char('A') || c == QLatin1Char('E') || c == QLatin1Char('I') || c == QLatin1Char('O') ||
           c == QLatin1Char('U');
}

bool isPlainAscii(const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() >= 0x80)
            return false;
    }
    return true;
}

// Notes how a text with marks is counted: counted is CountingText(typed).
void noteMarks(const QString &typed, const QString &counted, Steps steps)
{
    if (counted != typed)
        note(steps, [&] {
            return stepText(workingText(QT_TRANSLATE_NOOP(
                                "Working", "Letters with marks count as their base letters: %1 is counted as %2")),
                            TrimSpaces(typed), TrimSpaces(counted));
        });
}

void noteMarks(const QString &typed, Steps steps)
{
    if (steps && !isPlainAscii(typed))
        noteMarks(typed, CountingText(typed), steps);
}

// The same for the joined names, counted once for the reading.
void noteNameMarks(const Reading &r, Steps steps)
{
    const Person &person = r.person;
    if (steps &&
        !(isPlainAscii(person.firstName()) && isPlainAscii(person.middleName()) && isPlainAscii(person.lastName())))
        noteMarks(person.JoinedName(), r.countedName, steps);
}

// Letters with their values, "J 1 + O 6 + H 8", made only when the working
// is recorded.
struct Terms {
    explicit Terms(Steps steps) : recorded(steps != nullptr) {}
    void add(QChar letter, Number value)
    {
        if (recorded)
            text << (count++ > 0 ? u" + "sv : u""sv) << letter << QLatin1Char(' ') << value;
    }
    bool recorded;
    int count = 0;
    StepLine text;
};

// A number's name as the last line of its working states it ("Life Path"):
// the number table's name in the user's language.
QStringView numberName(NumberId id)
{
    // The names of the number table, as they are translated.
    [[maybe_unused]] static const char *const names[] = {
        QT_TRANSLATE_NOOP("Working", "Life Path"),
        QT_TRANSLATE_NOOP("Working", "Destiny"),
        QT_TRANSLATE_NOOP("Working", "Soul Urge"),
        QT_TRANSLATE_NOOP("Working", "Inner Dreams"),
        QT_TRANSLATE_NOOP("Working", "Birthday"),
        QT_TRANSLATE_NOOP("Working", "Challenges"),
        QT_TRANSLATE_NOOP("Working", "Personal Year"),
        QT_TRANSLATE_NOOP("Working", "Personal Day"),
        QT_TRANSLATE_NOOP("Working", "Personal Month"),
        QT_TRANSLATE_NOOP("Working", "Life Path Periods"),
        QT_TRANSLATE_NOOP("Working", "Maturity"),
        QT_TRANSLATE_NOOP("Working", "Essence"),
        QT_TRANSLATE_NOOP("Working", "Planes of Expression"),
        QT_TRANSLATE_NOOP("Working", "Pinnacles"),
        QT_TRANSLATE_NOOP("Working", "Hidden Passion"),
        QT_TRANSLATE_NOOP("Working", "Karmic Lessons"),
        QT_TRANSLATE_NOOP("Working", "Balance"),
        QT_TRANSLATE_NOOP("Working", "Karmic Debt"),
        QT_TRANSLATE_NOOP("Working", "Subconscious Self"),
        QT_TRANSLATE_NOOP("Working", "L/E Bridge"),
        QT_TRANSLATE_NOOP("Working", "H/P Bridge"),
        QT_TRANSLATE_NOOP("Working", "Rational Thought"),
    };
    return workingText(numberInfo(id).name);
}

// ----- the numbers, each from the person and today alone -----

void lifePath(Reading &r, Steps steps)
{
    const Person &person = r.person;
    // Life Path reduces on its own terms: no master number survives an
    // intermediate step, and the final digit sum is not tested for 11 or 22.
    note(steps, [&] {
        return stepText(workingText(QT_TRANSLATE_NOOP("Working", "Day %1, month %2, year %3")), person.day(),
                        r.monthName, person.year());
    });
    const Number d = DigitSum(person.day(), steps);
    const Number dayValue = FirstPlusLast(d, steps);
    const Number monthValue = MonthValue(person.month());
    note(steps,
         [&] { return stepText(workingText(QT_TRANSLATE_NOOP("Working", "%1 counts %2")), r.monthName, monthValue); });
    const Number yearValue = FirstPlusLast(DigitSum(person.year(), steps), steps);
    const Number total = add16(add16(dayValue, monthValue), yearValue);
    note(steps, [&] {
        return stepText(workingText(QT_TRANSLATE_NOOP("Working", "Day, month and year: %1 = %2")),
                        joinNumbers(std::array{dayValue, monthValue, yearValue}), total);
    });
    Number number;
    if (total == 11 || total == 22) {
        note(steps, [&] {
            return stepText(workingText(QT_TRANSLATE_NOOP("Working", "%1 is a master number and is kept")), total);
        });
        number = total;
    } else {
        number = FirstPlusLast(DigitSum(DecimalText(total), steps), steps);
    }
    r.lifePath = number;
    r.lifePathDaySum = d;
}

void destiny(Reading &r, Steps steps)
{
    const Person &person = r.person;
    note(steps, [&] {
        return workingText(QT_TRANSLATE_NOOP("Working", "Every letter of the names, vowels and consonants alike:"));
    });
    StepLine parts;
    int partCount = 0;
    for (const QString *name : {&person.firstName(), &person.middleName(), &person.lastName()}) {
        if (!steps || name->isEmpty())
            continue;
        noteMarks(*name, steps);
        parts << (partCount++ > 0 ? u" + "sv : u""sv) << NameValue(*name, steps);
    }
    const Number total =
        add16(add16(NameValue(person.firstName()), NameValue(person.middleName())), NameValue(person.lastName()));
    if (steps && partCount > 1)
        note(steps,
             [&] { return stepText(workingText(QT_TRANSLATE_NOOP("Working", "Total: %1 = %2")), parts, total); });
    const Number number = ReduceNumber(total, steps);
    r.destinyTotal = total;
    r.destiny = number;
}

Number vowelValue(QChar c)
{
    switch (c.unicode()) {
    case 'A':
        return 1;
    case 'E':
        return 5;
    case 'I':
        return 9;
    case 'O':
        return 6;
    case 'U':
        return 3;
    default:
        return 0;
    }
}

void soulUrge(Reading &r, Steps steps)
{
    const QString &name = r.countedName;
    if (steps)
        noteNameMarks(r, steps);
    Number total = 0;
    Terms terms(steps);
    for (const QChar c : name) {
        const Number value = vowelValue(c);
        total = add16(total, value);
        if (value > 0)
            terms.add(c, value);
    }
    // Y stands in for the vowels only in a name that has none of them.
    if (total == 0) {
        for (const QChar c : name) {
            if (c == QLatin1Char('Y')) {
                total = add16(total, 7);
                terms.add(c, 7);
            }
        }
        note(steps, [&] {
            return terms.count == 0
                       ? StepLine(workingText(QT_TRANSLATE_NOOP("Working", "The name has no vowel and no Y: 0")))
                       : stepText(workingText(QT_TRANSLATE_NOOP(
                                      "Working", "No A, E, I, O or U in the name, so Y counts as the vowel: %1 = %2")),
                                  terms.text, total);
        });
    } else {
        note(steps, [&] {
            return terms.count > 1
                       ? stepText(workingText(QT_TRANSLATE_NOOP(
                                      "Working", "The vowels A, E, I, O, U (Y is not a vowel here): %1 = %2")),
                                  terms.text, total)
                       : stepText(workingText(QT_TRANSLATE_NOOP(
                                      "Working", "The vowels A, E, I, O, U (Y is not a vowel here): %1")),
                                  terms.text);
        });
    }
    const Number number = ReduceNumber(total, steps);
    r.soulUrgeTotal = total;
    r.soulUrge = number;
}

void innerDreams(Reading &r, Steps steps)
{
    const QString &name = r.countedName;
    if (steps)
        noteNameMarks(r, steps);
    // Every consonant by its letter value; Y is always a consonant here.
    Number total = 0;
    Terms terms(steps);
    for (const QChar c : name) {
        if (!isVowel(c)) {
            const Number value = LetterValue(c);
            total = add16(total, value);
            if (value > 0)
                terms.add(c, value);
        }
    }
    note(steps, [&] {
        if (terms.count == 0)
            return StepLine(workingText(QT_TRANSLATE_NOOP("Working", "The name has no consonant: 0")));
        return terms.count > 1
                   ? stepText(workingText(QT_TRANSLATE_NOOP("Working", "The consonants (Y counts as one): %1 = %2")),
                              terms.text, total)
                   : stepText(workingText(QT_TRANSLATE_NOOP("Working", "The consonants (Y counts as one): %1")),
                              terms.text);
    });
    const Number number = ReduceNumber(total, steps);
    r.innerDreamsTotal = total;
    r.innerDreams = number;
}

void birthday(Reading &r, Steps steps)
{
    // The day of birth itself, 1 to 31, not reduced: each day has its own
    // interpretation.
    r.birthdayText = r.person.day();
    r.birthday = toNumber(r.birthdayText);
    note(steps, [&] {
        return stepText(workingText(QT_TRANSLATE_NOOP("Working", "The day of birth as it is, not reduced: %1")),
                        r.birthday);
    });
}

void challenges(Reading &r, Steps steps)
{
    const Person &person = r.person;
    // Day, month and year as they stand: the day reduced once, the year twice.
    const Number d = FirstPlusLast(DigitSum(person.day(), steps), steps);
    const Number m = MonthValue(person.month());
    const Number y = FirstPlusLast(FirstPlusLast(DigitSum(person.year(), steps), steps), steps);
    note(steps, [&] {
        return stepText(workingText(QT_TRANSLATE_NOOP("Working", "Day %1, month %2 (%3), year %4")), d, m, r.monthName,
                        y);
    });
    const Number first = abs16(sub16(m, d));
    const Number second = abs16(sub16(y, d));
    const Number third = abs16(sub16(first, second));
    const Number fourth = abs16(sub16(y, m));
    r.challenges = {first, second, third, fourth};
    note(steps, [&] {
        return stepText(workingText(QT_TRANSLATE_NOOP("Working", "First: month %1 and day %2 differ by %3")), m, d,
                        first);
    });
    note(steps, [&] {
        return stepText(workingText(QT_TRANSLATE_NOOP("Working", "Second: year %1 and day %2 differ by %3")), y, d,
                        second);
    });
    note(steps, [&] {
        return stepText(workingText(QT_TRANSLATE_NOOP("Working", "Third: the first %1 and the second %2 differ by %3")),
                        first, second, third);
    });
    note(steps, [&] {
        return stepText(workingText(QT_TRANSLATE_NOOP("Working", "Fourth: year %1 and month %2 differ by %3")), y, m,
                        fourth);
    });
}

void todayUsed(const QDate &today, Steps steps)
{
    note(steps, [&] {
        // The date as YYYY-MM-DD, written out here: it goes into five
        // numbers of every reading.
        int year = 0;
        int month = 0;
        int day = 0;
        today.getDate(&year, &month, &day);
        const WorkingText &pattern = workingText(QT_TRANSLATE_NOOP("Working", "Today is taken as %1"));
        if (year < 1000 || year > 9999)
            return stepText(pattern, today.toString(Qt::ISODate));
        StepLine date;
        date << year;
        for (const int part : {month, day})
            date << (part < 10 ? u"-0"sv : u"-"sv) << part;
        return stepText(pattern, date);
    });
}

void personalYear(Reading &r, Steps steps)
{
    const Person &person = r.person;
    todayUsed(r.today, steps);
    // The birth day and month as they stand, each reduced on its own terms.
    const Number dayValue = FirstPlusLast(DigitSum(person.day(), steps), steps);
    const Number monthValue = MonthValue(person.month());
    note(steps,
         [&] { return stepText(workingText(QT_TRANSLATE_NOOP("Working", "%1 counts %2")), r.monthName, monthValue); });
    const Number sum = add16(dayValue, monthValue);
    note(steps, [&] {
        return stepText(workingText(QT_TRANSLATE_NOOP("Working", "Birth day and month: %1 + %2 = %3")), dayValue,
                        monthValue, sum);
    });
    const Number base = FirstPlusLast(sum, steps);
    const Number yearValue = UniversalYearNumber(r.today.year(), steps);
    r.universalYear = yearValue;
    const Number total = add16(yearValue, base);
    note(steps, [&] {
        return stepText(workingText(QT_TRANSLATE_NOOP("Working", "This year %1 + birth day and month %2 = %3")),
                        yearValue, base, total);
    });
    r.personalYear = withoutMasters(ReduceDigits(DecimalText(total), steps), steps);
}

// The two lines of working a part of a cycle may show: its digits and what
// they count, without and with the lines of their reduction.
struct PartLines {
    const char *plain;   // "Birth day %1 counts %2"
    const char *reduced; // "Birth day %1 counts %2 (%3)"
};

Number cyclePart(const PartLines &lines, QStringView digits, Steps steps)
{
    // The lines of the reduction go in brackets on the part's own line.
    const qsizetype first = steps ? steps->size() : 0;
    const Number value = ReduceDigits(digits, steps);
    if (steps) {
        const StepLine reduction = steps->takeFrom(first, u"; ");
        steps->append(reduction.isEmpty() ? stepText(workingText(lines.plain), digits, value)
                                          : stepText(workingText(lines.reduced), digits, value, reduction));
    }
    return value;
}

// The Personal Month (and, with today's day, the Personal Day): the birth
// day and month with today's month and year, each reduced on its own, then
// their sum.
Number personalCycle(const Reading &r, bool withDay, Steps steps)
{
    const Person &person = r.person;
    todayUsed(r.today, steps);
    QVarLengthArray<Number, 5> parts;
    parts.append(cyclePart({QT_TRANSLATE_NOOP("Working", "Birth day %1 counts %2"),
                            QT_TRANSLATE_NOOP("Working", "Birth day %1 counts %2 (%3)")},
                           person.day(), steps));
    const Number month = MonthValue(person.month());
    note(steps, [&] {
        return stepText(workingText(QT_TRANSLATE_NOOP("Working", "Birth month %1 counts %2")), r.monthName, month);
    });
    parts.append(month);
    int thisYear = 0;
    int thisMonth = 0;
    int today = 0;
    r.today.getDate(&thisYear, &thisMonth, &today);
    if (withDay)
        parts.append(cyclePart({QT_TRANSLATE_NOOP("Working", "Today's day %1 counts %2"),
                                QT_TRANSLATE_NOOP("Working", "Today's day %1 counts %2 (%3)")},
                               DecimalText(today), steps));
    parts.append(cyclePart({QT_TRANSLATE_NOOP("Working", "This month %1 counts %2"),
                            QT_TRANSLATE_NOOP("Working", "This month %1 counts %2 (%3)")},
                           DecimalText(thisMonth), steps));
    parts.append(cyclePart({QT_TRANSLATE_NOOP("Working", "This year %1 counts %2"),
                            QT_TRANSLATE_NOOP("Working", "This year %1 counts %2 (%3)")},
                           DecimalText(thisYear), steps));
    Number sum = 0;
    for (const Number part : parts)
        sum = add16(sum, part);
    note(steps,
         [&] { return stepText(workingText(QT_TRANSLATE_NOOP("Working", "%1 = %2")), joinNumbers(parts), sum); });
    return withoutMasters(ReduceDigits(DecimalText(sum), steps), steps);
}

void personalMonth(Reading &r, Steps steps)
{
    r.personalMonth = personalCycle(r, false, steps);
}

void personalDay(Reading &r, Steps steps)
{
    r.personalDay = personalCycle(r, true, steps);
}

void periodBounds(LifePathPeriods &p)
{
    // Where the first and second periods end, by the tone 1 to 9. 11 and 22
    // take the ages of 1; a value without a row has none.
    static const int ends[9][2] = {{26, 53}, {25, 52}, {24, 51}, {23, 59}, {31, 58},
                                   {30, 57}, {29, 56}, {28, 55}, {27, 54}};
    const int row = (p.tone == 11 || p.tone == 22) ? 0 : p.tone - 1;
    p.known = row >= 0 && row < 9;
    if (p.known) {
        p.firstEnd = ends[row][0];
        p.secondEnd = ends[row][1];
    }
}

void lifePathPeriods(Reading &r, Steps steps)
{
    const Person &person = r.person;
    const QString &year = person.year();
    LifePathPeriods &p = r.periods;
    // The month, the day and the year rule the three periods; masters
    // survive in each.
    p.values[0] = MonthValue(person.month());
    note(steps, [&] {
        return stepText(workingText(QT_TRANSLATE_NOOP("Working", "First period, ruled by the month: %1 counts %2")),
                        r.monthName, p.values[0]);
    });
    p.values[1] = cyclePart({QT_TRANSLATE_NOOP("Working", "Second period, ruled by the day: %1 counts %2"),
                             QT_TRANSLATE_NOOP("Working", "Second period, ruled by the day: %1 counts %2 (%3)")},
                            person.day(), steps);
    p.values[2] = cyclePart({QT_TRANSLATE_NOOP("Working", "Third period, ruled by the year: %1 counts %2"),
                             QT_TRANSLATE_NOOP("Working", "Third period, ruled by the year: %1 counts %2 (%3)")},
                            year, steps);
    const Number sum = add16(add16(p.values[0], p.values[1]), p.values[2]);
    note(steps, [&] {
        return stepText(workingText(QT_TRANSLATE_NOOP("Working", "The three together: %1 = %2")), joinNumbers(p.values),
                        sum);
    });
    // Not the Life Path number: a sum of 11 gives 2 here.
    p.tone = ReduceDigits(DecimalText(sum), steps);
    todayUsed(r.today, steps);
    // Only the years count: the age goes up on 1 January.
    p.age = sub16(r.today.year(), toNumber(year));
    note(steps, [&] {
        return stepText(workingText(QT_TRANSLATE_NOOP("Working", "Age in calendar years: %1 - %2 = %3")),
                        r.today.year(), year, p.age);
    });
    periodBounds(p);
    p.current = 3;
    if (p.age < 0)
        p.current = 0;
    else if (p.age <= p.firstEnd)
        p.current = 1;
    else if (p.age <= p.secondEnd)
        p.current = 2;
    if (p.known)
        note(steps, [&] {
            return stepText(
                workingText(QT_TRANSLATE_NOOP("Working", "The tone %1 sets the ages: 0 - %2, %3 - %4, %5 on")), p.tone,
                p.firstEnd, p.firstEnd + 1, p.secondEnd, p.secondEnd + 1);
        });
    note(steps, [&] {
        return p.current == 0 ? StepLine(workingText(QT_TRANSLATE_NOOP("Working", "Current period: none yet (0)")))
                              : stepText(workingText(QT_TRANSLATE_NOOP("Working", "Current period: %1")), p.current);
    });
}

void maturity(Reading &r, Steps steps)
{
    r.maturityKnown = r.lifePath != 0 && r.destiny != 0;
    if (!r.maturityKnown) {
        note(steps, [&] {
            return workingText(
                QT_TRANSLATE_NOOP("Working", "Maturity needs a Life Path and a Destiny; one of them is 0"));
        });
        return;
    }
    r.maturity = MaturityNumber(r.lifePath, r.destiny, steps);
}

// The letter in transit at the given age: the letters of the name part lie
// end to end, each for as many years as its value, starting with the first
// letter at age 0 and repeating. Other characters have no span. A negative
// age, or a name part without a table letter, gives no letter and 0.
Transit transit(const QString &namePart, Number age, Steps steps)
{
    if (namePart.isEmpty())
        return {};
    if (age < 0) {
        note(steps,
             [&] { return stepText(workingText(QT_TRANSLATE_NOOP("Working", "%1: not yet born, 0")), namePart); });
        return {};
    }
    const QString counted = CountingText(namePart);
    const Number cycle = NameValue(namePart);
    if (cycle == 0) {
        note(steps, [&] {
            return stepText(workingText(QT_TRANSLATE_NOOP("Working", "%1: no letter to count, 0")), namePart);
        });
        return {};
    }
    int year = age % cycle;
    for (const QChar c : counted) {
        const Number value = LetterValue(c);
        if (year < value) {
            note(steps, [&] {
                return stepText(
                    workingCount(QT_TRANSLATE_N_NOOP("Working", "%1: its letters span %n years; at age %2 (year %3 "
                                                                "of the cycle) the letter is %4, value %5"),
                                 cycle),
                    namePart, age, age % cycle, c, value);
            });
            return {c, value};
        }
        year -= value;
    }
    return {}; // not reached: year < cycle
}

void essence(Reading &r, Steps steps)
{
    const Person &person = r.person;
    todayUsed(r.today, steps);
    // Only the calendar years count, not the birthday within the year.
    const Number age = sub16(r.today.year(), toNumber(person.year()));
    note(steps, [&] {
        return stepText(workingText(QT_TRANSLATE_NOOP("Working", "Age in calendar years: %1 - %2 = %3")),
                        r.today.year(), person.year(), age);
    });
    for (const Person::Name name : {Person::First, Person::Middle, Person::Last})
        r.transits[name] = transit(person.name(name), age, steps);
    const Number first = r.transits[Person::First].value;
    const Number middle = r.transits[Person::Middle].value;
    const Number last = r.transits[Person::Last].value;
    const Number total = add16(add16(first, middle), last);
    note(steps, [&] {
        return stepText(workingText(QT_TRANSLATE_NOOP("Working", "The letters in transit: %1 = %2")),
                        joinNumbers(std::array{first, middle, last}), total);
    });
    r.essenceAge = age;
    r.essence = ReduceDigits(DecimalText(total), steps);
}

struct PlaneInfo {
    PlaneBands bands;
    const char *letters;
};

constexpr std::array<PlaneInfo, Planes::Count> planeInfo = {{
    {{QT_TRANSLATE_NOOP("Working", "Mental"), 26, 33}, "AGHJLNP"},
    {{QT_TRANSLATE_NOOP("Working", "Physical"), 18, 24}, "DEMW"},
    {{QT_TRANSLATE_NOOP("Working", "Emotional"), 21, 35}, "BIORSTXZ"},
    {{QT_TRANSLATE_NOOP("Working", "Intuitive"), 12, 18}, "CFKQUVY"},
}};

// The plane of each letter A to Z, or -1.
constexpr std::array<int, 26> planeOfLetter = [] {
    std::array<int, 26> planes{};
    planes.fill(-1);
    for (int p = Planes::Count - 1; p >= 0; --p) {
        for (const char *l = planeInfo[size_t(p)].letters; *l; ++l)
            planes[size_t(*l - 'A')] = p;
    }
    return planes;
}();

int planeOf(QChar c)
{
    return isTableLetter(c) ? planeOfLetter[size_t(c.unicode() - 'A')] : -1;
}

void planes(Reading &r, Steps steps)
{
    const QString &name = r.countedName;
    if (steps)
        noteNameMarks(r, steps);
    Planes &pl = r.planes;
    std::array<StepLine, Planes::Count> letters;
    // Every character counts in the length; only letters belong to a plane.
    for (const QChar c : name) {
        pl.length = add16(pl.length, 1);
        const int p = planeOf(c);
        if (p >= 0) {
            pl.counts[p] = add16(pl.counts[p], 1);
            if (steps)
                letters[p] << c;
        }
    }
    note(steps, [&] {
        return StepLine(workingCount(QT_TRANSLATE_N_NOOP("Working", "%n characters in the name"), pl.length));
    });
    for (int p = 0; p < Planes::Count; ++p) {
        pl.percent[p] = pl.length == 0 ? Number(0) : Number(mul16(pl.counts[p], 100) / pl.length);
        const int percent = pl.percent[p];
        static const char *const bandNames[] = {QT_TRANSLATE_NOOP("Working", "Weak"),
                                                QT_TRANSLATE_NOOP("Working", "Average"),
                                                QT_TRANSLATE_NOOP("Working", "Strong")};
        const char *band = bandNames[int(RatePlane(p, percent))];
        note(steps, [&] {
            // "Mental (A G H J L N P): H A A P H, 5 x 100 / 20 = 25%, Weak ..."
            StepLine tableLetters;
            for (const char *l = planeInfo[p].letters; *l; ++l)
                tableLetters << (l == planeInfo[p].letters ? u""sv : u" "sv) << QLatin1Char(*l);
            StepLine inPlane;
            const QStringView found = letters[p].view();
            for (qsizetype i = 0; i < found.size(); ++i)
                inPlane << (i > 0 ? u" "sv : u""sv) << found[i];
            if (found.isEmpty())
                inPlane << workingText(QT_TRANSLATE_NOOP("Working", "none"));
            return stepText(workingText(QT_TRANSLATE_NOOP("Working", "%1 (%2): %3, %4 x 100 / %5 = %6%, %7 (Average "
                                                                     "from %8%, Strong from %9%)")),
                            workingText(planeInfo[p].bands.name), tableLetters, inPlane, pl.counts[p], pl.length,
                            percent, workingText(band), planeInfo[p].bands.averageFrom, planeInfo[p].bands.strongFrom);
        });
    }
    // The dominant plane is the one strictly above all three others; a shared
    // highest percentage leaves it empty.
    for (int p = 0; p < Planes::Count && pl.dominant < 0; ++p) {
        bool above = true;
        for (int q = 0; q < Planes::Count; ++q) {
            if (q != p && pl.percent[p] <= pl.percent[q])
                above = false;
        }
        if (above)
            pl.dominant = p;
    }
    note(steps, [&] {
        return pl.dominant < 0
                   ? StepLine(workingText(QT_TRANSLATE_NOOP("Working", "No plane stands above the three others")))
                   : stepText(workingText(QT_TRANSLATE_NOOP("Working", "Strongest plane: %1")),
                              workingText(planeInfo[pl.dominant].bands.name));
    });
}

void pinnacles(Reading &r, Steps steps)
{
    const Person &person = r.person;
    const Number d = toNumber(person.day());
    const Number m = MonthValue(person.month());
    const Number y = toNumber(person.year());
    note(steps,
         [&] { return stepText(workingText(QT_TRANSLATE_NOOP("Working", "Day %1, month %2, year %3")), d, m, y); });
    // plain: "First, month and day: %1 + %2 = %3, so %4"; reduced: the
    // same with the lines of the reduction as %4 and the value as %5.
    auto reduce = [&](const PartLines &lines, Number a, Number b) {
        const Number sum = add16(a, b);
        // The lines of the reduction go on the Pinnacle's own line.
        const qsizetype first = steps ? steps->size() : 0;
        const Number value = ReduceNumber(sum, steps);
        if (steps) {
            const StepLine reduction = steps->takeFrom(first, u"; ");
            steps->append(reduction.isEmpty() ? stepText(workingText(lines.plain), a, b, sum, value)
                                              : stepText(workingText(lines.reduced), a, b, sum, reduction, value));
        }
        return value;
    };
    const Number p1 = reduce({QT_TRANSLATE_NOOP("Working", "First, month and day: %1 + %2 = %3, so %4"),
                              QT_TRANSLATE_NOOP("Working", "First, month and day: %1 + %2 = %3; %4, so %5")},
                             m, d);
    const Number p2 = reduce({QT_TRANSLATE_NOOP("Working", "Second, day and year: %1 + %2 = %3, so %4"),
                              QT_TRANSLATE_NOOP("Working", "Second, day and year: %1 + %2 = %3; %4, so %5")},
                             d, y);
    const Number p3 = reduce({QT_TRANSLATE_NOOP("Working", "Third, the first and the second: %1 + %2 = %3, so %4"),
                              QT_TRANSLATE_NOOP("Working", "Third, the first and the second: %1 + %2 = %3; %4, so %5")},
                             p1, p2);
    const Number p4 = reduce({QT_TRANSLATE_NOOP("Working", "Fourth, month and year: %1 + %2 = %3, so %4"),
                              QT_TRANSLATE_NOOP("Working", "Fourth, month and year: %1 + %2 = %3; %4, so %5")},
                             m, y);
    r.pinnacles = {p1, p2, p3, p4};
    const PinnacleAges &ages = r.pinnacleAges = PinnacleAgesOf(r.lifePath);
    // The age as Essence counts it, in plain integers: it decides only which
    // Pinnacle is in force, and the reading states no line for that.
    r.pinnacleInForce = PinnacleInForce(ages, r.today.year() - y);
    if (ages.known)
        note(steps, [&] {
            return stepText(
                workingText(QT_TRANSLATE_NOOP("Working", "The Life Path %1 sets the ages: %2-%3, %4-%5, %6-%7, %8 on")),
                r.lifePath, ages.from[0], ages.to[0], ages.from[1], ages.to[1], ages.from[2], ages.to[2], ages.from[3]);
        });
}

void hiddenPassion(Reading &r, Steps steps)
{
    const QString &name = r.countedName;
    if (steps)
        noteNameMarks(r, steps);
    // Only letters of the table take part. The most frequent letter wins;
    // among equally frequent letters the one that appears first. A name
    // without a table letter gives 0.
    std::array<Number, 26> counts{};
    for (const QChar c : name) {
        if (isTableLetter(c)) {
            Number &count = counts[c.unicode() - 'A'];
            count = add16(count, 1);
        }
    }
    Number best = 0;
    Number number = 0;
    QChar winner;
    // "How often each letter occurs": each letter once, in the order of the
    // name.
    StepLine seen;
    std::array<bool, 26> listed{};
    for (const QChar c : name) {
        if (!isTableLetter(c))
            continue;
        if (steps && !listed[c.unicode() - 'A']) {
            seen << (seen.isEmpty() ? u""sv : u", "sv) << c << QLatin1Char(' ') << counts[c.unicode() - 'A'];
            listed[c.unicode() - 'A'] = true;
        }
        if (counts[c.unicode() - 'A'] > best) {
            best = counts[c.unicode() - 'A'];
            number = LetterValue(c);
            winner = c;
        }
    }
    r.hiddenPassion = number;
    if (best == 0) {
        note(steps, [&] { return workingText(QT_TRANSLATE_NOOP("Working", "The name has no letter to count: 0")); });
    } else {
        note(steps, [&] {
            return stepText(workingText(QT_TRANSLATE_NOOP("Working", "How often each letter occurs: %1")), seen);
        });
        note(steps, [&] {
            return stepText(workingCount(QT_TRANSLATE_N_NOOP("Working", "The most frequent letter (the first of equals "
                                                                        "in the name): %1, %n times, value %2"),
                                         best),
                            winner, number);
        });
    }
}

void karmicLessons(Reading &r, Steps steps)
{
    const QString &name = r.countedName;
    if (steps)
        noteNameMarks(r, steps);
    for (const QChar c : name) {
        if (isTableLetter(c))
            ++r.valueCounts[LetterValue(c)];
    }
    StepLine counts;
    for (int value = 1; value <= 9; ++value) {
        if (steps)
            counts << (value > 1 ? u", "sv : u""sv) << value << u": " << r.valueCounts[value];
        if (r.valueCounts[value] == 0)
            r.missingLessons.append(value);
    }
    note(steps, [&] {
        return stepText(workingText(QT_TRANSLATE_NOOP("Working", "Letters of each value in the name: %1")), counts);
    });
    note(steps, [&] {
        if (r.missingLessons.isEmpty())
            return StepLine(
                workingText(QT_TRANSLATE_NOOP("Working", "Every value from 1 to 9 occurs: no Karmic Lesson")));
        StepLine missing;
        for (qsizetype i = 0; i < r.missingLessons.size(); ++i)
            missing << (i > 0 ? u", "sv : u""sv) << r.missingLessons[i];
        return stepText(workingText(QT_TRANSLATE_NOOP("Working", "Missing, so Karmic Lessons: %1")), missing);
    });
}

// The letter an initial counts as: the first of its counting text (ß counts
// as S).
QChar countedInitial(QChar c)
{
    return c.unicode() < 0x80 ? c : CountingText(QString(c)).front();
}

void balance(Reading &r, Steps steps)
{
    const Person &person = r.person;
    // The first character of each name as it is counted (without the spaces
    // at its ends): an empty name has no initial, and one that starts with a
    // sign or a digit counts 0.
    std::array<Number, 3> values{};
    Terms terms(steps);
    int i = 0;
    for (const QString *name : {&person.firstName(), &person.middleName(), &person.lastName()}) {
        const int at = i++;
        if (name->isEmpty())
            continue;
        values[at] = LetterValue(countedInitial(name->front()));
        terms.add(name->front(), values[at]);
    }
    const Number total = add16(add16(values[0], values[1]), values[2]);
    note(steps, [&] {
        return stepText(workingText(QT_TRANSLATE_NOOP("Working", "The initials: %1 = %2")), terms.text, total);
    });
    // The digit sum is reduced, so totals of 11 and 22 give 2 and 4.
    if (total == 11 || total == 22)
        note(steps, [&] {
            return stepText(workingText(QT_TRANSLATE_NOOP("Working", "Balance keeps no master number: %1 is reduced")),
                            total);
        });
    // A master total shows its reduction in one line of its own.
    const qsizetype first = steps ? steps->size() : 0;
    r.balance = ReduceDigits(DecimalText(total), steps);
    if (steps && (total == 11 || total == 22)) {
        steps->truncate(first);
        steps->append(stepText(workingText(QT_TRANSLATE_NOOP("Working", "%1: %2 + %3 = %4")), total, total / 10,
                               total % 10, r.balance));
    }
}

void karmicDebt(Reading &r, Steps steps)
{
    r.karmicDebt =
        KarmicDebtNumber({r.lifePathDaySum, r.destinyTotal, r.soulUrgeTotal, r.innerDreamsTotal, r.birthday}, steps);
}

void subconsciousSelf(Reading &r, Steps steps)
{
    // How many of the nine letter values the name carries.
    Number number = 0;
    for (int value = 1; value <= 9; ++value) {
        if (r.valueCounts[value] > 0)
            ++number;
    }
    note(steps, [&] {
        return stepText(workingCount(QT_TRANSLATE_N_NOOP("Working", "Nine values less the %n missing (the Karmic "
                                                                    "Lessons): %1"),
                                     int(r.missingLessons.size())),
                        number);
    });
    r.subconsciousSelf = number;
}

// pattern: "Destiny %1 and Life Path %2", the two numbers the bridge spans.
void bridge(Number a, const char *pattern, Number b, Number &result, Steps steps)
{
    note(steps, [&] { return stepText(workingText(pattern), a, b); });
    result = BridgeNumber(a, b, steps);
}

void rationalThought(Reading &r, Steps steps)
{
    const Person &person = r.person;
    const Number dayValue = cyclePart({QT_TRANSLATE_NOOP("Working", "Day of birth %1 counts %2"),
                                       QT_TRANSLATE_NOOP("Working", "Day of birth %1 counts %2 (%3)")},
                                      person.day(), steps);
    noteMarks(person.firstName(), steps);
    const Number nameValue = NameValue(person.firstName(), steps);
    const Number sum = add16(dayValue, nameValue);
    note(steps, [&] {
        return stepText(workingText(QT_TRANSLATE_NOOP("Working", "Day %1 + first name %2 = %3")), dayValue, nameValue,
                        sum);
    });
    r.rationalThought = ReduceNumber(sum, steps);
}

} // namespace

Number MaturityNumber(Number lifePath, Number destiny, Steps steps)
{
    // The two numbers joined as text: a Life Path 11 counts 1 + 1.
    StepLine joined;
    joined << lifePath << destiny;
    if (steps)
        note(steps, [&] {
            return stepText(
                workingText(QT_TRANSLATE_NOOP("Working", "Life Path %1 and Destiny %2, their digits together: %3")),
                lifePath, destiny, joined);
        });
    return ReduceDigitsOnce(joined.view(), steps);
}

Number KarmicDebtNumber(const std::array<Number, 5> &sources, Steps steps)
{
    // The last source holding a debt number wins.
    // Each source with its value, and with its value marked as a debt.
    static const char *const sourceLines[5][2] = {
        {QT_TRANSLATE_NOOP("Working", "Life Path, digit sum of the day %1"),
         QT_TRANSLATE_NOOP("Working", "Life Path, digit sum of the day %1 (debt)")},
        {QT_TRANSLATE_NOOP("Working", "Destiny total %1"), QT_TRANSLATE_NOOP("Working", "Destiny total %1 (debt)")},
        {QT_TRANSLATE_NOOP("Working", "Soul Urge total %1"), QT_TRANSLATE_NOOP("Working", "Soul Urge total %1 (debt)")},
        {QT_TRANSLATE_NOOP("Working", "Inner Dreams total %1"),
         QT_TRANSLATE_NOOP("Working", "Inner Dreams total %1 (debt)")},
        {QT_TRANSLATE_NOOP("Working", "Birthday %1"), QT_TRANSLATE_NOOP("Working", "Birthday %1 (debt)")},
    };
    auto isDebt = [](Number value) { return value == 13 || value == 14 || value == 16 || value == 19; };
    StepLine shown;
    Number debt = 0;
    for (int i = 0; i < 5; ++i) {
        if (steps)
            shown << (i == 0 ? u""sv : u", "sv)
                  << stepText(workingText(sourceLines[i][isDebt(sources[i])]), sources[i]).view();
        if (isDebt(sources[i]))
            debt = sources[i];
    }
    if (steps) {
        steps->append(stepText(workingText(QT_TRANSLATE_NOOP("Working", "The sources: %1")), shown));
        note(steps, [&] {
            return debt == 0
                       ? workingText(QT_TRANSLATE_NOOP("Working", "None shows 13, 14, 16 or 19: no Karmic Debt (0)"))
                       : workingText(
                             QT_TRANSLATE_NOOP("Working", "The last source showing 13, 14, 16 or 19 gives the debt"));
        });
    }
    return debt;
}

Number BridgeNumber(Number a, Number b, Steps steps)
{
    const Number difference = abs16(sub16(a, b));
    // The digit sum first: a difference of 11 gives 2, of 22 gives 4.
    note(steps, [&] { return stepText(workingText(QT_TRANSLATE_NOOP("Working", "They differ by %1")), difference); });
    // A master difference shows its reduction in one line of its own.
    const qsizetype first = steps ? steps->size() : 0;
    const Number result = ReduceDigits(DecimalText(difference), steps);
    if (steps && (difference == 11 || difference == 22)) {
        steps->truncate(first);
        steps->append(
            stepText(workingText(QT_TRANSLATE_NOOP("Working", "A bridge keeps no master number: %1 + %2 = %3")),
                     difference / 10, difference % 10, result));
    }
    return result;
}

const PlaneBands &planeBands(int plane)
{
    return planeInfo[plane].bands;
}

PlaneRating RatePlane(int plane, int percent)
{
    if (percent >= planeBands(plane).strongFrom)
        return PlaneRating::Strong;
    if (percent >= planeBands(plane).averageFrom)
        return PlaneRating::Average;
    return PlaneRating::Weak;
}

PinnacleAges PinnacleAgesOf(Number lifePath)
{
    PinnacleAges ages;
    const Number k = lifePath == 11 ? 2 : lifePath == 22 ? 4 : lifePath;
    if (k < 1 || k > 9)
        return ages;
    ages.known = true;
    ages.row = k;
    ages.from = {0, 37 - k, 46 - k, 55 - k};
    ages.to = {36 - k, 45 - k, 54 - k};
    return ages;
}

int PinnacleInForce(const PinnacleAges &ages, int age, Steps steps)
{
    if (!ages.known) {
        note(steps, [&] {
            return workingText(
                QT_TRANSLATE_NOOP("Working", "The Life Path sets no Pinnacle ages: no Pinnacle or Challenge (0)"));
        });
        return 0;
    }
    if (age < 0) {
        note(steps, [&] {
            return stepText(
                workingText(QT_TRANSLATE_NOOP("Working", "Age %1: not yet born, no Pinnacle or Challenge (0)")), age);
        });
        return 0;
    }
    for (int i = 0; i < 3; ++i) {
        if (age <= ages.to[size_t(i)]) {
            note(steps, [&] {
                return stepText(workingText(QT_TRANSLATE_NOOP(
                                    "Working", "Age %1 is within the ages %2-%3: Pinnacle and Challenge %4")),
                                age, ages.from[size_t(i)], ages.to[size_t(i)], i + 1);
            });
            return i + 1;
        }
    }
    note(steps, [&] {
        return stepText(
            workingText(QT_TRANSLATE_NOOP("Working", "Age %1 is within the ages %2 on: Pinnacle and Challenge %3")),
            age, ages.from[3], 4);
    });
    return 4;
}

Number UniversalYearNumber(int year, Steps steps)
{
    return ReduceDigits(DecimalText(year), steps);
}

NumberValues Reading::numberValues(NumberId id) const
{
    switch (id) {
    case NumberId::LifePath:
        return {lifePath};
    case NumberId::Destiny:
        return {destiny};
    case NumberId::SoulUrge:
        return {soulUrge};
    case NumberId::InnerDreams:
        return {innerDreams};
    case NumberId::Birthday:
        return {birthday};
    case NumberId::Challenges:
        return {challenges[0], challenges[1], challenges[2], challenges[3]};
    case NumberId::PersonalYear:
        return {personalYear};
    case NumberId::PersonalMonth:
        return {personalMonth};
    case NumberId::PersonalDay:
        return {personalDay};
    case NumberId::LifePathPeriods:
        return {periods.current, periods.values[0], periods.values[1], periods.values[2]};
    case NumberId::Maturity:
        return maturityKnown ? NumberValues{maturity} : NumberValues{};
    case NumberId::Essence:
        return {essence};
    case NumberId::PlanesOfExpression:
        return {planes.percent[0], planes.percent[1], planes.percent[2], planes.percent[3]};
    case NumberId::Pinnacles:
        return {pinnacles[0], pinnacles[1], pinnacles[2], pinnacles[3]};
    case NumberId::HiddenPassion:
        return {hiddenPassion};
    case NumberId::KarmicLessons: {
        NumberValues lessons;
        for (const int value : missingLessons)
            lessons.append(value);
        return lessons;
    }
    case NumberId::Balance:
        return {balance};
    case NumberId::KarmicDebt:
        return karmicDebt == 0 ? NumberValues{} : NumberValues{karmicDebt};
    case NumberId::SubconsciousSelf:
        return {subconsciousSelf};
    case NumberId::LEBridge:
        return {leBridge};
    case NumberId::HPBridge:
        return {hpBridge};
    case NumberId::RationalThought:
        return {rationalThought};
    }
    return {};
}

std::optional<NumerologyError> Reading::firstError() const
{
    for (const NumberInfo &info : numberTable()) {
        if (const auto &e = error(info.id))
            return e;
    }
    return std::nullopt;
}

Reading calculate(const Person &person, const QDate &today, bool withWorking)
{
    Reading r;
    r.person = person;
    r.today = today;
    r.countedName = CountingText(person.JoinedName());
    if (withWorking) {
        r.working.reserve(8192, 256);
        r.monthName = person.monthName();
    }

    auto run = [&r, withWorking](NumberId id, const std::function<void(Reading &, Steps)> &compute,
                                 std::initializer_list<NumberId> madeOf = {}) {
        for (const NumberId source : madeOf) {
            if (r.error(source)) {
                r.errors[indexOf(id)] = r.error(source);
                return;
            }
        }
        Steps steps = withWorking ? &r.working : nullptr;
        const qsizetype first = r.working.size();
        try {
            compute(r, steps);
            // The last line states the result, as the report does.
            note(steps, [&] {
                StepLine stated;
                const NumberValues values = r.numberValues(id);
                if (values.isEmpty())
                    stated << workingText(QT_TRANSLATE_NOOP("Working", "none"));
                for (qsizetype i = 0; i < values.size(); ++i)
                    stated << (i > 0 ? u", "sv : u""sv) << values[i];
                return stepText(workingText(QT_TRANSLATE_NOOP("Working", "%1: %2")), numberName(id), stated);
            });
        } catch (const NumerologyError &error) {
            r.errors[indexOf(id)] = error;
            note(steps, [&] {
                return stepText(workingText(QT_TRANSLATE_NOOP("Working", "Error %1: %2")), error.number(),
                                error.description());
            });
        }
        r.workingRanges[indexOf(id)] = {first, r.working.size()};
    };

    using N = NumberId;
    run(N::LifePath, lifePath);
    run(N::Destiny, destiny);
    run(N::SoulUrge, soulUrge);
    run(N::InnerDreams, innerDreams);
    run(N::Birthday, birthday);
    run(N::Challenges, challenges);
    run(N::PersonalYear, personalYear);
    run(N::PersonalMonth, personalMonth);
    run(N::PersonalDay, personalDay);
    run(N::LifePathPeriods, lifePathPeriods);
    run(N::Maturity, maturity, {N::LifePath, N::Destiny});
    run(N::Essence, essence);
    run(N::PlanesOfExpression, planes);
    run(N::Pinnacles, pinnacles, {N::LifePath});
    run(N::HiddenPassion, hiddenPassion);
    run(N::KarmicLessons, karmicLessons);
    run(N::Balance, balance);
    run(N::KarmicDebt, karmicDebt, {N::LifePath, N::Destiny, N::SoulUrge, N::InnerDreams, N::Birthday});
    run(N::SubconsciousSelf, subconsciousSelf, {N::KarmicLessons});
    run(N::LEBridge,
        [](Reading &x, Steps s) {
            bridge(x.destiny, QT_TRANSLATE_NOOP("Working", "Destiny %1 and Life Path %2"), x.lifePath, x.leBridge, s);
        },
        {N::LifePath, N::Destiny});
    run(N::HPBridge,
        [](Reading &x, Steps s) {
            bridge(x.soulUrge, QT_TRANSLATE_NOOP("Working", "Soul Urge %1 and Inner Dreams %2"), x.innerDreams,
                   x.hpBridge, s);
        },
        {N::SoulUrge, N::InnerDreams});
    run(N::RationalThought, rationalThought);
    return r;
}

} // namespace velor
