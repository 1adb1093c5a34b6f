/*
 * Builds report documents from a Reading, one section per number, through a Section that wraps the
 * ReportBuilder with the reading, the options and the layout. writeSection looks the number up
 * first in standardSections, a data table of the sections with the common shape. Numbers not in
 * that table go to their own writers for Challenges, Periods, Maturity, Planes, Pinnacles, Karmic
 * Lessons, Karmic Debt and Rational Thought. Texts come from content tables keyed by the value's
 * text or by a position name. appendNumberSection throws the reading's error for a number before
 * writing anything. renderComprehensive adds the chart and the person's lines, then every number
 * in numberTable order.
 */
#include "renderer.h"

#include "content/texts.h"

#include <algorithm>
#include <array>

namespace velor
{

namespace
{

using namespace report_style;

// One number's section being written: its caption (for a section on its
// own), its heading, its working and its credit line.
class Section
{
public:
    // Single is the layout of a report on one number; every other layout counts as inside a longer
    // document.
    Section(ReportBuilder &builder, const Reading &reading, NumberId id, const RenderOptions &options,
            SectionLayout layout)
        : b(builder), r(reading), id(id), o(options), single(layout == SectionLayout::Single)
    {
    }

    // Only a section on its own names the document; inside a comprehensive report the caption is
    // dropped.
    void caption(const QString &caption)
    {
        if (single)
            b.document().caption = caption;
    }
    // The heading line; a blank line follows it in a section on its own, or
    // always.
    void heading(const QString &line, const QString &value, bool blankLine = false)
    {
        // The 2 or 1 passed with the line gives the blank line or just the line's end.
        b.heading(line, value, single || blankLine ? 2 : 1);
    }
    void working()
    {
        // The working is written only when the options ask for it.
        if (o.working)
            b.working(r.workingOf(id));
    }
    void credit(ReportStyle style) { b.credit(o.makerSite, style); }

    // References to the caller's builder, reading and options: a Section must not outlive them.
    ReportBuilder &b;
    const Reading &r;
    const NumberId id;
    const RenderOptions &o;
    const bool single;
};

// Looks up a content table's paragraphs by table name and key.
QStringList paragraphs(const char *table, const QString &key)
{
    return content::paragraphs(QLatin1String(table), key);
}

// Numeric keys use numberText, the same text the headings print.
QStringList paragraphs(const char *table, qint64 value)
{
    return paragraphs(table, numberText(value));
}

// A number's section of the usual shape: the heading with the value, what
// the number means, the working, the value's interpretation and the credit
// line, all in bold teal.
void standardSection(Section &s, const QString &caption, const QString &heading, Number value,
                     const QString &explanation, const QStringList &interpretation, bool blankLine = false)
{
    // The blocks are written in a fixed order: caption, heading, explanation, working,
    // interpretation, credit.
    s.caption(caption);
    // The heading's %1 and its separate value are both the value's text.
    s.heading(heading.arg(numberText(value)), numberText(value), blankLine);
    s.b.paragraph(explanation, strong);
    s.working();
    s.b.paragraph(interpretation, strong);
    s.credit(strong);
}

// The numbers whose sections have the usual shape, as data: the words are
// translated where they are used; the heading's %1 is the value.
struct StandardSection {
    // The id writeSection matches this row against.
    NumberId id;
    const char *caption;
    const char *heading;
    const char *explanation;
    const char *table; // the interpretation texts, by value
    // A pointer to the Reading member that holds this number, read as s.r.*value.
    Number Reading::*value;
    // The key of the value's interpretation, when it is not the value.
    QString (*key)(Number value) = nullptr;
    bool blankLine = false; // a blank line after the heading, in every layout
};

// Values below 3 share the "other" text. Example: 2 reads "other", 7 reads "7".
QString subconsciousKey(Number value)
{
    return value >= 3 ? numberText(value) : QStringLiteral("other");
}

// The texts are only marked under the "Report" context here, and Report::tr translates them where
// they are written. Lookup takes the first row with a matching id.
const StandardSection standardSections[] = {
    {NumberId::LifePath, QT_TRANSLATE_NOOP("Report", "LifePath Number"),
     QT_TRANSLATE_NOOP("Report", "Your LifePath Number is: %1"),
     QT_TRANSLATE_NOOP("Report", "This is one of the most important numbers. Sometimes it is also called the Life "
                                 "Direction Number. This represents who you are at birth. It gives a broad outline "
                                 "of the various good and bad opportunities and struggles that you may have to face "
                                 "throughout your life."),
     "LifePath", &Reading::lifePath, nullptr, true},
    // The Destiny table holds the positive paragraph(s) then the negative
    // one.
    {NumberId::Destiny, QT_TRANSLATE_NOOP("Report", "Destiny / Expression Number"),
     QT_TRANSLATE_NOOP("Report", "Your Destiny Number is: %1"),
     QT_TRANSLATE_NOOP("Report", "This number describes your vibration in the world and the tasks that you must "
                                 "achieve in this lifetime using the name given to you. Destiny / Expression number "
                                 "more correctly reads as what you MUST strive to become with the development of "
                                 "talents you are born with."),
     "Destiny", &Reading::destiny},
    {NumberId::SoulUrge, QT_TRANSLATE_NOOP("Report", "Soul Urge Number"),
     QT_TRANSLATE_NOOP("Report", "Your Soul Urge Number is:%1"),
     QT_TRANSLATE_NOOP("Report", "The Soul Urge Number, also called the Heart's Desire, comes from the vowels of your "
                                 "name. It describes what you want most deeply: the motive behind your choices in "
                                 "work, love and personal growth, which you may not always show to others. Knowing "
                                 "it helps you recognize what truly satisfies you."),
     "SoulUrge", &Reading::soulUrge},
    {NumberId::InnerDreams, QT_TRANSLATE_NOOP("Report", "Inner Dream Number"),
     QT_TRANSLATE_NOOP("Report", "Your InnerDream Number is: %1"),
     QT_TRANSLATE_NOOP("Report", "As the name suggests, this number is associated with your personality or your "
                                 "nature. This signifies your comfort level in relationships and how much of "
                                 "yourself you are willing to let others know about."),
     "InnerDreams", &Reading::innerDreams},
    {NumberId::Birthday, QT_TRANSLATE_NOOP("Report", "BirthDay Number"),
     QT_TRANSLATE_NOOP("Report", "Your BirthDay Number is: %1"),
     QT_TRANSLATE_NOOP("Report", "This describes what may happen in your middle years. It also tells you about the "
                                 "various talents you possess."),
     "Birthday", &Reading::birthday},
    {NumberId::PersonalYear, QT_TRANSLATE_NOOP("Report", "Personal Year"),
     QT_TRANSLATE_NOOP("Report", "Your Personal Year is: %1"),
     QT_TRANSLATE_NOOP("Report", "This number describes the pattern of the particular year. Each year you work "
                                 "through one of the nine Personal Years that define your experiences in life. It "
                                 "is concurrent with the calendar year."),
     "PersonalYear", &Reading::personalYear},
    {NumberId::PersonalMonth, QT_TRANSLATE_NOOP("Report", "Personal Month"),
     QT_TRANSLATE_NOOP("Report", "Your Personal Month Number is: %1"),
     QT_TRANSLATE_NOOP("Report", "The Personal Month number describes what your lessons are during the course of the "
                                 "month, the trends and particular influences that are affecting you personally."),
     "PersonalMonth", &Reading::personalMonth},
    // This heading has no space between the colon and the number.
    {NumberId::PersonalDay, QT_TRANSLATE_NOOP("Report", "Personal Day"),
     QT_TRANSLATE_NOOP("Report", "Your Personal Day is:%1"),
     QT_TRANSLATE_NOOP("Report", "What you think, imagine and do during the day sets the platform and example for "
                                 "the days to come. It is wise to pay close attention to the energy and purpose of "
                                 "the Personal Day."),
     "PersonalDay", &Reading::personalDay},
    {NumberId::Essence, QT_TRANSLATE_NOOP("Report", "Essence"),
     QT_TRANSLATE_NOOP("Report", "Your Essence Number is: %1"),
     QT_TRANSLATE_NOOP("Report", "This particular number indicates the possibilities that may arise during a "
                                 "specific time period. Your Essence Number uses the letters in your name to "
                                 "describe the different influences you may face."),
     "Essence", &Reading::essence},
    {NumberId::HiddenPassion, QT_TRANSLATE_NOOP("Report", "Hidden Passion Number"),
     QT_TRANSLATE_NOOP("Report", "Your Hidden Passion Number is:%1"),
     QT_TRANSLATE_NOOP("Report", "The Hidden Passion Number unleashes the special talents and strengths that seem to "
                                 "stand out from your personality. This number has the power to shape your life and "
                                 "enable you to express your sleeping talents."),
     "HiddenPassion", &Reading::hiddenPassion},
    {NumberId::Balance, QT_TRANSLATE_NOOP("Report", "Balance Number"),
     QT_TRANSLATE_NOOP("Report", "Your Balance Number is: %1"),
     QT_TRANSLATE_NOOP("Report", "The Balance Number describes how you react to life's challenges. It motivates you "
                                 "to handle them at your best. So the Balance Number reveals your strengths in "
                                 "emotional or turbulent times."),
     "Balance", &Reading::balance},
    {NumberId::SubconsciousSelf, QT_TRANSLATE_NOOP("Report", "Subconscious Self Number"),
     QT_TRANSLATE_NOOP("Report", "Your Subconscious Self Number is: %1"),
     QT_TRANSLATE_NOOP("Report", "This number shows how you deal with and respond to sudden situations. The "
                                 "Subconscious Self reflects the confidence you have in your personal power and "
                                 "competence, as well as the part of your nature that needs to be strengthened."),
     "SubconsciousSelf", &Reading::subconsciousSelf, subconsciousKey},
    {NumberId::LEBridge, QT_TRANSLATE_NOOP("Report", "L/E Bridge Number"),
     QT_TRANSLATE_NOOP("Report", "Your L/E Bridge Number is: %1"),
     QT_TRANSLATE_NOOP("Report", "This number answers the 'whom' in you. The L/E Bridge Number helps you understand "
                                 "yourself and close the gap with the path you are taking in your life. It helps you "
                                 "change the factors that are stopping you from leading a happy and prosperous "
                                 "life."),
     "LEBridge", &Reading::leBridge},
    {NumberId::HPBridge, QT_TRANSLATE_NOOP("Report", "H/P Bridge Number"),
     QT_TRANSLATE_NOOP("Report", "Your H/P Bridge Number is: %1"),
     QT_TRANSLATE_NOOP("Report", "This number tries to close the gap between how you think you are projecting "
                                 "yourself and the way people see you. This will help improve your relationships "
                                 "and let others see the real you."),
     "HPBridge", &Reading::hpBridge},
};

void standardSection(Section &s, const StandardSection &row)
{
    // Reads the row's member from the section's reading, then writes it in the common shape.
    const Number value = s.r.*row.value;
    // A row's key function, when it has one, chooses the interpretation's key.
    standardSection(s, Report::tr(row.caption), Report::tr(row.heading), value, Report::tr(row.explanation),
                    paragraphs(row.table, row.key ? row.key(value) : numberText(value)), row.blankLine);
}

// The paragraph of a Challenge or a Pinnacle (kind) whose value the section
// has printed before: not the value's text again, but the paragraph of its
// position (1 to 3 for the second to the fourth), which says that the lesson
// or the period returns and what it asks at that stage of life, with the
// value and what the value stands for.
QString repeatText(const char *kind, int position, Number value)
{
    // Names the position for the Repeat table's keys. The callers below reach a repeat only from
    // the second place on, since the first value cannot have been printed already.
    static const char *const positions[] = {"first", "second", "third", "fourth"};
    const QString table = QLatin1String(kind);
    // Example: kind "Pinnacle", position 2 and value 5 read the "third" text of "PinnacleRepeat",
    // with %1 "5" and %2 the "PinnacleTheme" text for 5.
    return content::text(table + QStringLiteral("Repeat"), QLatin1String(positions[position]))
        .arg(numberText(value), content::text(table + QStringLiteral("Theme"), value));
}

void challenges(Section &s)
{
    static const char *const subHeadings[] = {
        QT_TRANSLATE_NOOP("Report", "First Challenge Number is %1"),
        QT_TRANSLATE_NOOP("Report", "Second Challenge Number is %1"),
        QT_TRANSLATE_NOOP("Report", "Third Challenge Number is %1"),
        QT_TRANSLATE_NOOP("Report", "Fourth Challenge Number is %1"),
    };
    const QString values = labelText(s.r, LabelId::Challenge);
    s.caption(Report::tr("Challenge Number"));
    s.heading(Report::tr("Your Challenge Numbers are: %1").arg(values), values, true);
    s.b.paragraph(Report::tr("This number indicates what you must understand and learn in the various cycles of "
                             "your life. This represents the challenges you will be facing in the coming future."),
                  teal);
    s.working();
    // Marks each value from 0 to 8 once its full paragraphs have been written, so a later
    // Challenge with the same value gets the repeat paragraph. Example: 2, 0, 2 gives the third
    // the "third" repeat text.
    std::array<bool, 9> printed{};
    for (int i = 0; i < 4; ++i) {
        // A value above 8 (only from a month text that is no month) has
        // neither its sub-heading nor its text.
        const Number value = s.r.challenges[i];
        // Four sub-heading and paragraph pairs are always written. An unknown value's pair is
        // empty and never touches printed.
        const bool known = value >= 0 && value <= 8;
        s.b.subHeading(known ? Report::tr(subHeadings[i]).arg(numberText(value)) : QString());
        QStringList text;
        if (known) {
            text = printed[size_t(value)] ? QStringList{repeatText("Challenge", i, value)}
                                          : paragraphs("Challenge", value);
            printed[size_t(value)] = true;
        }
        s.b.paragraph(text, sectionText);
    }
    s.credit(sectionText);
}

void lifePathPeriods(Section &s)
{
    const LifePathPeriods &p = s.r.periods;
    // Without known ages each line is just the value's text; with them, the value is put into the
    // line with its ages.
    QString lines[3];
    for (int i = 0; i < 3; ++i)
        lines[i] = numberText(p.values[i]);
    if (p.known) {
        // Example: firstEnd 31 and secondEnd 58 read "0 - 31", "32 - 58" and "59 on". Each period
        // starts one year after the previous one ends.
        lines[0] = Report::tr("Life Path Period 1 from age 0 - %1 is %2").arg(numberText(p.firstEnd), lines[0]);
        lines[1] = Report::tr("Life Path Period 2 from age %1 - %2 is %3")
                       .arg(numberText(p.firstEnd + 1), numberText(p.secondEnd), lines[1]);
        lines[2] = Report::tr("Life Path Period 3 from age %1 on is %2").arg(numberText(p.secondEnd + 1), lines[2]);
    }
    const char *paragraphKeys[] = {"first", "second", "third"};

    s.caption(Report::tr("LifePath Periods"));
    s.heading(Report::tr("Your Current LifePath Period Number is: %1").arg(numberText(p.current)),
              numberText(p.current));
    s.b.paragraph(Report::tr("This number describes the general influences on the life of a person. The first cycle "
                             "helps you know yourself better and come to terms with your surroundings. The second "
                             "cycle helps you understand your true self and develop your creative talents. The "
                             "third cycle is the blooming period with more self-expression and complete "
                             "understanding."),
                  teal);
    s.working();
    // The opening paragraph is chosen by the periods' tone. The three period paragraphs below are
    // keyed by position only, not by value.
    s.b.paragraph(paragraphs("LifePathPeriods", p.tone), teal);
    for (int i = 0; i < 3; ++i) {
        s.b.subHeading(lines[i]);
        s.b.paragraph(paragraphs("LifePathPeriodParagraphs", QLatin1String(paragraphKeys[i])), sectionText);
    }
    s.credit(sectionText);
}

void maturity(Section &s)
{
    // Without a Maturity, only the notice is written: no caption, heading, working or credit.
    if (!s.r.maturityKnown) {
        s.b.notice(Report::tr("Your Maturity Number is dependent on your LifePath Number and Destiny Number. Please "
                              "calculate these two figures first"));
        return;
    }
    // The paragraph, then its short sentences, one line each; 6, 11 and 22
    // have the paragraph alone.
    const Number number = s.r.maturity;
    // How many of the Maturity paragraphs are kept, counted from the first. Example: 3 keeps four
    // and 22 keeps one. mid simply returns fewer if the table holds fewer.
    qsizetype count = 3;
    if (number == 3)
        count = 4;
    else if (number == 6 || number == 11 || number == 22)
        count = 1;
    standardSection(s, Report::tr("Maturity Number"), Report::tr("Your Maturity Number is: %1"), number,
                    Report::tr("The Maturity Number describes your underlying wishes, desires, and goals for your "
                               "later years. It gives you a definite direction in life and what you may contribute "
                               "back to the universe with your unique expressions, creations, and knowledge "
                               "cultivated from this life."),
                    paragraphs("Maturity", number).mid(0, count));
}

// The planes by their order in Planes: the key of their texts, and their
// names as a person reads them.
const char *const planeKeys[] = {"Mental", "Physical", "Emotional", "Intuitive"};
// In the same order as planeKeys, so one index gives a plane's key and its name.
const char *const planeNames[] = {QT_TRANSLATE_NOOP("Report", "Mental"), QT_TRANSLATE_NOOP("Report", "Physical"),
                                  QT_TRANSLATE_NOOP("Report", "Emotional"), QT_TRANSLATE_NOOP("Report", "Intuitive")};

QString planeName(int plane)
{
    return Report::tr(planeNames[plane]);
}

// Where the Planes of Expression lean: "towards Mental" for a plane above
// the three others; for planes that share the highest percentage, the tie
// ("balanced between the Mental and Emotional planes") and the paragraph
// that reads it.
struct PlanesLean {
    QString heading;
    QStringList tie;
};

PlanesLean planesLean(const Planes &pl)
{
    static const char *const towards[] = {
        QT_TRANSLATE_NOOP("Report", "towards Mental"), QT_TRANSLATE_NOOP("Report", "towards Physical"),
        QT_TRANSLATE_NOOP("Report", "towards Emotional"), QT_TRANSLATE_NOOP("Report", "towards Intuitive")};
    // A dominant plane needs only its heading; the tie paragraph stays empty.
    if (pl.dominant >= 0)
        return {Report::tr(towards[pl.dominant]), {}};
    const Number top = *std::max_element(pl.percent.begin(), pl.percent.end());
    QStringList tied;
    QStringList keys;
    QString below;
    // The tied planes are collected in plane order. below keeps the last plane that is not tied,
    // which is the only one left when three are tied.
    for (int p = 0; p < Planes::Count; ++p) {
        if (pl.percent[p] == top) {
            tied << planeName(p);
            keys << QLatin1String(planeKeys[p]);
        } else {
            below = planeName(p);
        }
    }
    const char *table = "PlanesTie";
    if (tied.size() == Planes::Count)
        return {Report::tr("balanced across all four planes"), paragraphs(table, QStringLiteral("four"))};
    if (tied.size() == 3) {
        const QString three = Report::tr("%1, %2 and %3").arg(tied[0], tied[1], tied[2]);
        return {Report::tr("balanced between the %1 planes").arg(three),
                {content::text(QLatin1String(table), QStringLiteral("three")).arg(three, below)}};
    }
    // Otherwise two are taken as tied, and the key is their table keys joined by a space. Example:
    // 40, 20, 40, 0 reads "Mental Emotional", with the heading "balanced between the Mental and
    // Emotional planes".
    return {Report::tr("balanced between the %1 and %2 planes").arg(tied[0], tied[1]),
            paragraphs(table, keys.join(QLatin1Char(' ')))};
}

void planes(Section &s)
{
    static const char *const abilities[] = {QT_TRANSLATE_NOOP("Report", "Mental Ability %1 - %2"),
                                            QT_TRANSLATE_NOOP("Report", "Physical Ability %1 - %2"),
                                            QT_TRANSLATE_NOOP("Report", "Emotional Ability %1 - %2"),
                                            QT_TRANSLATE_NOOP("Report", "Intuitive Ability %1 - %2")};
    static const char *const ratings[] = {QT_TRANSLATE_NOOP("Report", "Weak"), QT_TRANSLATE_NOOP("Report", "Average"),
                                          QT_TRANSLATE_NOOP("Report", "Strong")};
    const Planes &pl = s.r.planes;
    QStringList aspects;
    for (int p = 0; p < Planes::Count; ++p) {
        // Example: "Mental Ability 40 - Average", where RatePlane gives the rating's index from
        // the plane and its percentage.
        QString line = Report::tr(abilities[p])
                           .arg(numberText(pl.percent[p]), Report::tr(ratings[int(RatePlane(p, pl.percent[p]))]));
        // Each line but the last ends with a space.
        if (p < Planes::Count - 1)
            line += QLatin1Char(' ');
        aspects << line;
    }
    const PlanesLean lean = planesLean(pl);

    s.caption(Report::tr("Personal Aspects"));
    // The heading's value is the lean's own words, not a number.
    s.heading(Report::tr("Your Planes of Expression is %1").arg(lean.heading), lean.heading, true);
    s.b.subHeading(Report::tr("Your Personal Aspects: "), strong, 1);
    s.b.paragraph(aspects, strong);
    // The introduction appears only in a section on its own.
    if (s.single) {
        s.b.paragraph(Report::tr("These numbers show a person's temperament and expression. You are described in "
                                 "four planes, namely Mental, Physical, Emotional and Intuitive. This shows which of "
                                 "the four planes are stronger in you."),
                      strong);
    }
    s.working();
    // A tie is read before the planes themselves.
    if (!lean.tie.isEmpty())
        s.b.paragraph(lean.tie, strong);
    // The plane sections are bold dark red, headings and texts alike.
    const struct {
        const char *heading;
        const char *key;
    } sections[] = {
        {QT_TRANSLATE_NOOP("Report", "Plane of expression: Physical (body):"), "Physical"},
        {QT_TRANSLATE_NOOP("Report", "Planes of expression: Mental (mind): "), "Mental"},
        {QT_TRANSLATE_NOOP("Report", "Plane of Expression: Emotional (heart): "), "Emotional"},
        {QT_TRANSLATE_NOOP("Report", "Plane of Expression: Intuitive (spirit):"), "Intuitive"},
    };
    for (const auto &section : sections) {
        s.b.subHeading(Report::tr(section.heading), report_style::section, 1);
        s.b.paragraph(paragraphs("PlanesOfExpression", QLatin1String(section.key)), report_style::section);
    }
    s.credit(sectionText);
}

// The line of a Pinnacle: its ages, from the person's Life Path, then its
// value. The third Pinnacle's line for the Life Path 4 has two spaces before
// the value, the one for 22 (which reads the ages of 4) a single space.
QString pinnacleLine(const Reading &r, int pinnacle)
{
    const PinnacleAges &ages = r.pinnacleAges;
    const int i = pinnacle - 1;
    const QString value = numberText(r.pinnacles[i]);
    // Without known ages a Pinnacle's line is only its value.
    if (!ages.known)
        return value;
    switch (pinnacle) {
    case 1:
        return Report::tr("First Pinnacle from age %1-%2 years is %3")
            .arg(numberText(ages.from[i]), numberText(ages.to[i]), value);
    case 2:
        return Report::tr("Second Pinnacle from age %1-%2 is %3")
            .arg(numberText(ages.from[i]), numberText(ages.to[i]), value);
    case 3:
        return Report::tr("Third Pinnacle from age %1-%2 is %3")
            .arg(numberText(ages.from[i]), numberText(ages.to[i]), r.lifePath == 4 ? QLatin1Char(' ') + value : value);
    default:
        return Report::tr("Fourth Pinnacle from age %1 & beyond is %2").arg(numberText(ages.from[i]), value);
    }
}

void pinnacles(Section &s)
{
    s.caption(Report::tr("Pinnacle Phases"));
    s.heading(Report::tr("Pinnacle Phases"), QString(), true);
    s.b.paragraph(Report::tr("Pinnacles represent moments in your life in which you understand the goals you have "
                             "to achieve and the features you need to integrate into your character to achieve "
                             "them. You can prepare yourself for the future by knowing your pinnacle numbers. The "
                             "different cycles are for different periods of your life."),
                  teal);
    s.working();
    const auto &values = s.r.pinnacles;
    for (int i = 0; i < 4; ++i) {
        const Number value = values[i];
        s.b.subHeading(pinnacleLine(s.r, i + 1));
        // A value already seen among the earlier Pinnacles gets its repeat paragraph. Example: 3,
        // 5, 3, 1 gives the third Pinnacle the "third" repeat text for 3.
        const bool repeated = std::find(values.begin(), values.begin() + i, value) != values.begin() + i;
        if (repeated) {
            s.b.paragraph(repeatText("Pinnacle", i, value), sectionText);
        } else {
            // The third Pinnacle's own copy of 1 ends with an extra line
            // break.
            s.b.paragraph(paragraphs("Pinnacle", value), sectionText, i == 2 && value == 1 ? 3 : 2);
        }
    }
    s.credit(sectionText);
}

void karmicLessons(Section &s)
{
    // Each missing value is listed after a space in the heading, so a list
    // of 3 and 7 reads " 3 7"; the lessons give each its digit and
    // paragraph, after an empty line.
    QStringList lessons{QString()};
    // Each missing value adds its digit as one line, then its paragraphs.
    for (const int value : s.r.missingLessons)
        lessons << numberText(value) << paragraphs("KarmicLessons", value);
    // A name that holds all nine values is told so.
    if (s.r.missingLessons.isEmpty())
        lessons << paragraphs("KarmicLessons", QStringLiteral("none"));
    const QString values = labelText(s.r, LabelId::KarmicLessons);
    s.caption(Report::tr("Karmic Lesson Number"));
    s.heading(Report::tr("Your Karmic Lesson Number is: %1").arg(values), values, true);
    // One line break after the explanation (two before the working).
    s.b.paragraph(Report::tr("Karmic Lessons are areas that you are presently weak in, and that you must look into "
                             "and work on in this life. There can be more than one Karmic Lesson for a person."),
                  strong, s.o.working ? 2 : 1);
    s.working();
    s.b.paragraph(lessons, strong);
    s.credit(strong);
}

void karmicDebt(Section &s)
{
    const Number debt = s.r.karmicDebt;
    // Only 13, 14, 16 and 19 have texts of their own; every other value, 0 included, reads
    // "other".
    const bool isDebt = debt == 13 || debt == 14 || debt == 16 || debt == 19;
    // The caption appends the value's text directly to the words, with no separator.
    standardSection(s, Report::tr("Karmic Debt Numbers%1").arg(numberText(debt)), Report::tr("Karmic Debt Number: %1"),
                    debt,
                    Report::tr("This number signifies some mistake or misuse of opportunities in your previous "
                               "lifetime that is reflected in the present lifetime. You can rectify the error in this "
                               "lifetime by taking an additional burden known as Karmic Debt."),
                    paragraphs("KarmicDebt", isDebt ? numberText(debt) : QStringLiteral("other")));
}

void rationalThought(Section &s)
{
    // Only the heading line is bold.
    const Number value = s.r.rationalThought;
    s.caption(Report::tr("Rational Thought Number"));
    s.heading(Report::tr("Your Rational Thought Number is: %1").arg(numberText(value)), numberText(value));
    s.b.paragraph(Report::tr("The Rational Thought Number reveals your particular way of thinking. This number "
                             "describes your logical ability and lays out a map of the way your mind works."),
                  teal);
    s.working();
    s.b.paragraph(paragraphs("RationalThought", value), teal);
    s.credit(teal);
}

void writeSection(Section &s)
{
    // Table rows come first. Only the ids not found there reach the switch below.
    for (const StandardSection &row : standardSections) {
        if (row.id == s.id)
            return standardSection(s, row);
    }
    switch (s.id) {
    case NumberId::Challenges:
        return challenges(s);
    case NumberId::LifePathPeriods:
        return lifePathPeriods(s);
    case NumberId::Maturity:
        return maturity(s);
    case NumberId::PlanesOfExpression:
        return planes(s);
    case NumberId::Pinnacles:
        return pinnacles(s);
    case NumberId::KarmicLessons:
        return karmicLessons(s);
    case NumberId::KarmicDebt:
        return karmicDebt(s);
    case NumberId::RationalThought:
        return rationalThought(s);
    default:
        // Every NumberId must appear in standardSections or as a case here.
        Q_UNREACHABLE();
    }
}

// Whose reading it is, as the comprehensive reading opens.
QStringList personLines(const Reading &reading)
{
    const Person &person = reading.person;
    // The three name parts are joined with single spaces, so an empty middle name leaves two
    // spaces in a row.
    return {Report::tr("Name: %1 %2 %3")
                .arg(person.typedName(Person::First), person.typedName(Person::Middle), person.typedName(Person::Last)),
            Report::tr("Date of Birth: %1 %2, %3").arg(person.monthName(), person.day(), person.year())};
}

} // namespace

void appendNumberSection(ReportBuilder &builder, const Reading &reading, NumberId id, const RenderOptions &options,
                         SectionLayout layout)
{
    // A number the reading could not work out throws its error before any block for it is written,
    // so the document is left as it was.
    if (const auto &error = reading.error(id))
        throw *error;
    Section s(builder, reading, id, options, layout);
    writeSection(s);
}

ReportDocument renderNumber(const Reading &reading, NumberId id, const RenderOptions &options)
{
    ReportDocument document;
    document.person = reading.person.DisplayName();
    ReportBuilder builder(document);
    // A single-number report in the Single layout: captions are kept and the headings are followed
    // by a blank line.
    appendNumberSection(builder, reading, id, options, SectionLayout::Single);
    return document;
}

ReportDocument renderComprehensive(const Reading &reading, const RenderOptions &options)
{
    // The first error is thrown before anything is written, so a failing reading gives no partial
    // comprehensive report.
    if (const auto error = reading.firstError())
        throw *error;
    ReportDocument document;
    document.person = reading.person.DisplayName();
    // Some ten blocks a number.
    document.blocks.reserve(kNumberCount * 12);
    ReportBuilder builder(document);
    // The chart comes first, then the person's lines, then each number's section in numberTable
    // order, and two breaks end the document.
    builder.chart(reading);
    builder.title(personLines(reading), 5);
    for (const NumberInfo &info : numberTable())
        appendNumberSection(builder, reading, info.id, options, SectionLayout::InDocument);
    builder.addBreaks(2);
    return document;
}

} // namespace velor
