<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>Chart</name>
    <message>
        <source>first %1, %2</source>
        <extracomment>%1 the value of the row&apos;s first span, %2 its ages (&quot;ages 0 to 35&quot;)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>second %1, %2</source>
        <extracomment>%1 the value of the row&apos;s second span, %2 its ages (&quot;ages 36 to 44&quot;)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>third %1, %2</source>
        <extracomment>%1 the value of the row&apos;s third span, %2 its ages (&quot;ages 45 to 53&quot;)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fourth %1, %2</source>
        <extracomment>%1 the value of the row&apos;s fourth span, %2 its ages (&quot;from age 54 on&quot;)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the first Pinnacle, %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the second Pinnacle, %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the third Pinnacle, %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the fourth Pinnacle, %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the first Challenge, %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the second Challenge, %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the third Challenge, %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the fourth Challenge, %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the first Life Path period, %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the second Life Path period, %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the third Life Path period, %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>January</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>February</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>March</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>April</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>May</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>June</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>July</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>August</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>September</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>October</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>November</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>December</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>from age %1 on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ages %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2, %3</source>
        <extracomment>A date: %1 the month&apos;s name, %2 the day, %3 the year (&quot;July 3, 1962&quot;)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>twice</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n times</source>
        <extracomment>How often a value occurs in the name (once and twice have texts of their own)</extracomment>
        <translation>
            <numerusform>%n time</numerusform>
            <numerusform>%n times</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 occurs once</source>
        <extracomment>%1 a value, 1 to 9, that occurs once in the letters of the name</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 occurs twice</source>
        <extracomment>%1 a value, 1 to 9, that occurs twice in the letters of the name</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 occurs %n times</source>
        <extracomment>%1 a value, 1 to 9; %n how often it occurs in the letters of the name (once and twice have texts of their own)</extracomment>
        <translation>
            <numerusform>%1 occurs %n time</numerusform>
            <numerusform>%1 occurs %n times</numerusform>
        </translation>
    </message>
    <message>
        <source>Pinnacles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Challenges</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Life Path periods</source>
        <extracomment>The timeline&apos;s row of the three Life Path periods; a name of more than two words is drawn on two lines</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chart of %1, born %2, on %3.</source>
        <extracomment>%1 the person&apos;s name, %2 the date of birth, %3 the chart&apos;s day</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 not known</source>
        <extracomment>%1 the name of a number (&quot;Maturity&quot;)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2, a master number</source>
        <extracomment>%1 the name of a number (&quot;Life Path&quot;), %2 its value (11 or 22)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>%1 the name of a number (&quot;Life Path&quot;), %2 its value</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Core numbers: %1.</source>
        <extracomment>%1 the core numbers, each with its value, separated by semicolons</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: no ages known.</source>
        <extracomment>%1 a row of the timeline (&quot;Pinnacles&quot;)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <extracomment>%1 a row of the timeline (&quot;Pinnacles&quot;), %2 its spans, separated by semicolons</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today is before the year of birth. Personal Year %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today, at age %1 (counted in calendar years). Personal Year %2.</source>
        <extracomment>%1 the person&apos;s age, %2 the Personal Year</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today, at age %1 (counted in calendar years): %2. Personal Year %3.</source>
        <extracomment>%1 the person&apos;s age, %2 the spans of the timeline the person is in today (&quot;the first Pinnacle, 5&quot;), separated by semicolons, %3 the Personal Year</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2%, %3</source>
        <extracomment>%1 a plane (&quot;Mental&quot;), %2 its percentage, %3 its rating (&quot;Strong&quot;)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Planes of Expression: %1. No plane stands above the others.</source>
        <extracomment>%1 the planes, each with its percentage and rating, separated by semicolons</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Planes of Expression: %1. The %2 plane stands above the others.</source>
        <extracomment>%1 the planes, each with its percentage and rating, separated by semicolons; %2 the dominant plane (&quot;Mental&quot;)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Karmic Lessons, in the letters of the name: none.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Karmic Lessons, in the letters of the name: %1.</source>
        <extracomment>%1 how often each value occurs (&quot;1 occurs twice&quot;), separated by semicolons</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No value is missing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing: %1.</source>
        <extracomment>%1 the values that do not occur in the name, separated by commas (&quot;4, 7&quot;)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Karmic Debt: none.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Karmic Debt: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Born %1  ·  Chart of %2</source>
        <extracomment>%1 the date of birth, %2 the chart&apos;s day</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Core numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>master number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not known</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Life timeline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no ages known</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Age</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today: age %1  ·  Personal Year %2</source>
        <extracomment>%1 the person&apos;s age, %2 the Personal Year</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today is before the year of birth  ·  Personal Year %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Planes of Expression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dominant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each bar runs from 0 to 100%; its ticks mark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>where Average and Strong begin.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Karmic Lessons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How often each value occurs in the name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Karmic Debt: none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Karmic Debt: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Challenges share the Pinnacles&apos; ages. Ages count calendar years. The spans of today have a heavy frame;</source>
        <extracomment>The first line of the chart&apos;s key; the second follows</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the dashed line marks today&apos;s age. Master numbers among the core numbers have a double frame.</source>
        <extracomment>The second line of the chart&apos;s key</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numerology chart of %1</source>
        <extracomment>The title of the chart as an SVG drawing; %1 the person&apos;s name</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>from %1 on</source>
        <extracomment>A span of the pair chart&apos;s timeline that runs on; %1 its first year</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>A span of the pair chart&apos;s timeline; %1 its first year, %2 its last</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (a master number)</source>
        <extracomment>%1 a master number (11 or 22)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>natural match</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>compatible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>challenging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in harmony</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a good fit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>room to grow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compatibility chart of %1, born %2, and %3, born %4, on %5.</source>
        <extracomment>%1 and %3 the two people&apos;s names, %2 and %4 their dates of birth, %5 the chart&apos;s day</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 and %3: no relation, weight %4%</source>
        <extracomment>%1 a number (&quot;Soul Urge&quot;), %2 and %3 its values for the two people, %4 its weight in percent</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 and %3: %4, score %5, weight %6%</source>
        <extracomment>%1 a number (&quot;Life Path&quot;), %2 and %3 its values for the two people, %4 their relation (&quot;natural match&quot;), %5 the pair&apos;s score, %6 its weight in percent</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 meets as %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Core numbers, %1 and %2 side by side: %3.</source>
        <extracomment>%1 and %2 the two people&apos;s names, %3 the five pairs of numbers, separated by semicolons</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2: no years known.</source>
        <extracomment>%1 a person&apos;s name, %2 a row of the timeline (&quot;Pinnacles&quot;)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2: %3.</source>
        <extracomment>%1 a person&apos;s name, %2 a row of the timeline (&quot;Pinnacles&quot;), %3 its spans with their years, separated by semicolons</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In %1, %2: Personal Year %3.</source>
        <extracomment>%1 the chart&apos;s year, %2 a person&apos;s name, %3 the Personal Year</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In %1, %2, at age %3: %4. Personal Year %5.</source>
        <extracomment>%1 the chart&apos;s year, %2 a person&apos;s name, %3 the person&apos;s age, %4 the spans the person is in (the first Pinnacle, 5), separated by semicolons, %5 the Personal Year</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relationship number %1. Overall score %2 of 100: %3.</source>
        <extracomment>%1 the relationship number, %2 the overall score, %3 its band (&quot;a good fit&quot;)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The pair chart&apos;s title; %1 and %2 the two people&apos;s names</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 born %2  ·  %3 born %4</source>
        <extracomment>%1 and %3 the people&apos;s names, %2 and %4 their dates of birth, %5 the chart&apos;s day</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compatibility chart of %1</source>
        <extracomment>%1 the chart&apos;s day</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Core numbers side by side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of 100</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Life timelines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no years known</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1  ·  Personal Years: %2 %3, %4 %5</source>
        <extracomment>%1 the chart&apos;s year; %2 and %4 the people&apos;s names, %3 and %5 their Personal Years</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overall score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of 100: %2</source>
        <extracomment>%1 the overall score, %2 its band (&quot;a good fit&quot;)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relationship number: %1</source>
        <extracomment>%1 the relationship number</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Natural match: three lines; compatible: two lines; challenging: a dashed line. The bar&apos;s ticks mark where a good fit (70)</source>
        <extracomment>The first line of the pair chart&apos;s key; the second follows</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>and harmony (85) begin. Years on the timelines are calendar years; the spans of today have a heavy frame.</source>
        <extracomment>The second line of the pair chart&apos;s key</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compatibility chart of %1 and %2</source>
        <extracomment>The title of the pair chart as an SVG drawing; %1 and %2 the two people&apos;s names</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Compatibility</name>
    <message>
        <source>Life Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destiny</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soul Urge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inner Dreams</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 and %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A number that could not be computed has no relation: left out of the overall score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A %1 of 0 has no relation: left out of the overall score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 meets as %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 and %2 are of one family, %3: a natural match, score %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (family %2) and %3 (family %4): compatible across the families, score %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (family %2) and %3 (family %4): a challenging pair, score %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The two Life Paths added: %1 + %2 = %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The relationship number is %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 × %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each pair&apos;s score by its weight: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 / %2 = %3 (rounded)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No pair has a relation: the overall score is 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 and %3, no relation (left out of the overall score)</source>
        <extracomment>A line of the table of numbers side by side; %1 the number (&quot;Soul Urge&quot;), %2 and %3 the two values</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 and %3, %4, score %5 (weight %6%)</source>
        <extracomment>A line of the table of numbers side by side; %1 the number (&quot;Life Path&quot;), %2 and %3 the two values, %4 the relation (&quot;natural match&quot;), %5 the score, %6 the number&apos;s weight in the overall score</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Most of your numbers meet easily, and the strongest of them, the Life Path, carries much of that ease. Enjoy it, and keep making room for the ways in which each of you differs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your numbers meet well on the whole, with a pair or two that ask for care. The texts above say where, and what helps.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Several of your numbers meet as challenging pairs. That is no verdict on the two of you: it names where both of you will need patience, and where you can grow the most together.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compatibility of %1 and %2</source>
        <extracomment>The compatibility reading&apos;s window title; %1 and %2 the two people&apos;s names</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>Whose reading the compatibility reading is; %1 and %2 the two people&apos;s names
----------
A pair&apos;s heading; %1 the number (&quot;Life Path&quot;), %2 and %3 the two values</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compatibility Reading</source>
        <extracomment>The compatibility reading&apos;s first line</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First person: %1, born %2</source>
        <extracomment>%1 the first person&apos;s name, %2 the date of birth</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second person: %1, born %2</source>
        <extracomment>%1 the second person&apos;s name, %2 the date of birth</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your numbers side by side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One of these numbers is 0 or could not be computed, so the pair has no relation and is left out of the overall score.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relation: %1. Score: %2 of 100.</source>
        <extracomment>%1 the relation (&quot;natural match&quot;), %2 the score</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Relationship Number is: %1</source>
        <extracomment>%1 the relationship number</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The relationship number is the two Life Paths added and reduced, 11 and 22 kept. It describes the pair itself: what the two of you make together.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Personal Years of %1</source>
        <extracomment>%1 the year</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: Personal Year %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1:</source>
        <extracomment>Names whose working follows; %1 a person&apos;s name</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overall score: %1 of 100, %2</source>
        <extracomment>%1 the overall score, %2 its band (&quot;a good fit&quot;)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The overall score weighs the five pairs: Life Path 40%, Destiny and Soul Urge 20% each, Inner Dreams and Birthday 10% each. A natural match scores 100, a compatible pair 75, a challenging pair 50. From 85 the two of you are in harmony, from 70 a good fit; below 70 there is room to grow.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Entry</name>
    <message>
        <source>Please Enter Your First Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Enter Your First Name In Letters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Enter Your Last Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Enter Your Last Name In Letters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Specify Your Birth Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Specify Your Birth Month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Specify Your Birth Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month !</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Forecast</name>
    <message>
        <source>The years of a forecast run from %1 to %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The last year, %1, comes before the first, %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>A forecast covers at most %n years.</source>
        <translation>
            <numerusform>A forecast covers at most %n year.</numerusform>
            <numerusform>A forecast covers at most %n years.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NumerologyError</name>
    <message>
        <source>Overflow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Person</name>
    <message>
        <source>%1 %2, %3</source>
        <comment>A date of birth: %1 the month&apos;s name, %2 the day, %3 the year</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>LifePath Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your LifePath Number is: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is one of the most important numbers. Sometimes it is also called the Life Direction Number. This represents who you are at birth. It gives a broad outline of the various good and bad opportunities and struggles that you may have to face throughout your life.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destiny / Expression Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Destiny Number is: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This number describes your vibration in the world and the tasks that you must achieve in this lifetime using the name given to you. Destiny / Expression number more correctly reads as what you MUST strive to become with the development of talents you are born with.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soul Urge Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Soul Urge Number is:%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Soul Urge Number, also called the Heart&apos;s Desire, comes from the vowels of your name. It describes what you want most deeply: the motive behind your choices in work, love and personal growth, which you may not always show to others. Knowing it helps you recognize what truly satisfies you.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inner Dream Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your InnerDream Number is: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>As the name suggests, this number is associated with your personality or your nature. This signifies your comfort level in relationships and how much of yourself you are willing to let others know about.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BirthDay Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your BirthDay Number is: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This describes what may happen in your middle years. It also tells you about the various talents you possess.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Personal Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Personal Year is: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This number describes the pattern of the particular year. Each year you work through one of the nine Personal Years that define your experiences in life. It is concurrent with the calendar year.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Personal Month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Personal Month Number is: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Personal Month number describes what your lessons are during the course of the month, the trends and particular influences that are affecting you personally.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Personal Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Personal Day is:%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What you think, imagine and do during the day sets the platform and example for the days to come. It is wise to pay close attention to the energy and purpose of the Personal Day.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Essence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Essence Number is: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This particular number indicates the possibilities that may arise during a specific time period. Your Essence Number uses the letters in your name to describe the different influences you may face.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hidden Passion Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Hidden Passion Number is:%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Hidden Passion Number unleashes the special talents and strengths that seem to stand out from your personality. This number has the power to shape your life and enable you to express your sleeping talents.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Balance Number is: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Balance Number describes how you react to life&apos;s challenges. It motivates you to handle them at your best. So the Balance Number reveals your strengths in emotional or turbulent times.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subconscious Self Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Subconscious Self Number is: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This number shows how you deal with and respond to sudden situations. The Subconscious Self reflects the confidence you have in your personal power and competence, as well as the part of your nature that needs to be strengthened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L/E Bridge Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your L/E Bridge Number is: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This number answers the &apos;whom&apos; in you. The L/E Bridge Number helps you understand yourself and close the gap with the path you are taking in your life. It helps you change the factors that are stopping you from leading a happy and prosperous life.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H/P Bridge Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your H/P Bridge Number is: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This number tries to close the gap between how you think you are projecting yourself and the way people see you. This will help improve your relationships and let others see the real you.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First Challenge Number is %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second Challenge Number is %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Third Challenge Number is %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fourth Challenge Number is %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Challenge Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Challenge Numbers are: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This number indicates what you must understand and learn in the various cycles of your life. This represents the challenges you will be facing in the coming future.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Life Path Period 1 from age 0 - %1 is %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Life Path Period 2 from age %1 - %2 is %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Life Path Period 3 from age %1 on is %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LifePath Periods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Current LifePath Period Number is: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This number describes the general influences on the life of a person. The first cycle helps you know yourself better and come to terms with your surroundings. The second cycle helps you understand your true self and develop your creative talents. The third cycle is the blooming period with more self-expression and complete understanding.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Maturity Number is dependent on your LifePath Number and Destiny Number. Please calculate these two figures first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maturity Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Maturity Number is: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Maturity Number describes your underlying wishes, desires, and goals for your later years. It gives you a definite direction in life and what you may contribute back to the universe with your unique expressions, creations, and knowledge cultivated from this life.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mental</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Physical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emotional</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intuitive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>towards Mental</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>towards Physical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>towards Emotional</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>towards Intuitive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>balanced across all four planes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2 and %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>balanced between the %1 planes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>balanced between the %1 and %2 planes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mental Ability %1 - %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Physical Ability %1 - %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emotional Ability %1 - %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intuitive Ability %1 - %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Personal Aspects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Planes of Expression is %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Personal Aspects: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These numbers show a person&apos;s temperament and expression. You are described in four planes, namely Mental, Physical, Emotional and Intuitive. This shows which of the four planes are stronger in you.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plane of expression: Physical (body):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Planes of expression: Mental (mind): </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plane of Expression: Emotional (heart): </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plane of Expression: Intuitive (spirit):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First Pinnacle from age %1-%2 years is %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second Pinnacle from age %1-%2 is %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Third Pinnacle from age %1-%2 is %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fourth Pinnacle from age %1 &amp; beyond is %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pinnacle Phases</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pinnacles represent moments in your life in which you understand the goals you have to achieve and the features you need to integrate into your character to achieve them. You can prepare yourself for the future by knowing your pinnacle numbers. The different cycles are for different periods of your life.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Karmic Lesson Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Karmic Lesson Number is: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Karmic Lessons are areas that you are presently weak in, and that you must look into and work on in this life. There can be more than one Karmic Lesson for a person.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Karmic Debt Numbers%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Karmic Debt Number: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This number signifies some mistake or misuse of opportunities in your previous lifetime that is reflected in the present lifetime. You can rectify the error in this lifetime by taking an additional burden known as Karmic Debt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rational Thought Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Rational Thought Number is: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Rational Thought Number reveals your particular way of thinking. This number describes your logical ability and lays out a map of the way your mind works.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name: %1 %2 %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date of Birth: %1 %2, %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How it was calculated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report Generated By %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numerology reading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numerology reading of %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Working</name>
    <message>
        <source>%1: no letter to count, 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 = %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: digits %2 = %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 + %3 = %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: first and last digits %2 + %3 = %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a master number and is kept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The personal cycles run from 1 to 9: %1 counts as %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Letters with marks count as their base letters: %1 is counted as %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Life Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destiny</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soul Urge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inner Dreams</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Challenges</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Personal Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Personal Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Personal Month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Life Path Periods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maturity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Essence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Planes of Expression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pinnacles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hidden Passion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Karmic Lessons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Karmic Debt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subconscious Self</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L/E Bridge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H/P Bridge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rational Thought</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day %1, month %2, year %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 counts %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day, month and year: %1 = %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every letter of the names, vowels and consonants alike:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total: %1 = %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name has no vowel and no Y: 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No A, E, I, O or U in the name, so Y counts as the vowel: %1 = %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The vowels A, E, I, O, U (Y is not a vowel here): %1 = %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The vowels A, E, I, O, U (Y is not a vowel here): %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name has no consonant: 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The consonants (Y counts as one): %1 = %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The consonants (Y counts as one): %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The day of birth as it is, not reduced: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day %1, month %2 (%3), year %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First: month %1 and day %2 differ by %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second: year %1 and day %2 differ by %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Third: the first %1 and the second %2 differ by %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fourth: year %1 and month %2 differ by %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today is taken as %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Birth day and month: %1 + %2 = %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This year %1 + birth day and month %2 = %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Birth day %1 counts %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Birth day %1 counts %2 (%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Birth month %1 counts %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today&apos;s day %1 counts %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today&apos;s day %1 counts %2 (%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This month %1 counts %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This month %1 counts %2 (%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This year %1 counts %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This year %1 counts %2 (%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 = %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First period, ruled by the month: %1 counts %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second period, ruled by the day: %1 counts %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second period, ruled by the day: %1 counts %2 (%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Third period, ruled by the year: %1 counts %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Third period, ruled by the year: %1 counts %2 (%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The three together: %1 = %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Age in calendar years: %1 - %2 = %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tone %1 sets the ages: 0 - %2, %3 - %4, %5 on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current period: none yet (0)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current period: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maturity needs a Life Path and a Destiny; one of them is 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: not yet born, 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1: its letters span %n years; at age %2 (year %3 of the cycle) the letter is %4, value %5</source>
        <translation>
            <numerusform>%1: its letters span %n year; at age %2 (year %3 of the cycle) the letter is %4, value %5</numerusform>
            <numerusform>%1: its letters span %n years; at age %2 (year %3 of the cycle) the letter is %4, value %5</numerusform>
        </translation>
    </message>
    <message>
        <source>The letters in transit: %1 = %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mental</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Physical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emotional</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intuitive</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n characters in the name</source>
        <translation>
            <numerusform>%n character in the name</numerusform>
            <numerusform>%n characters in the name</numerusform>
        </translation>
    </message>
    <message>
        <source>Weak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2): %3, %4 x 100 / %5 = %6%, %7 (Average from %8%, Strong from %9%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No plane stands above the three others</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strongest plane: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First, month and day: %1 + %2 = %3, so %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First, month and day: %1 + %2 = %3; %4, so %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second, day and year: %1 + %2 = %3, so %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second, day and year: %1 + %2 = %3; %4, so %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Third, the first and the second: %1 + %2 = %3, so %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Third, the first and the second: %1 + %2 = %3; %4, so %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fourth, month and year: %1 + %2 = %3, so %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fourth, month and year: %1 + %2 = %3; %4, so %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Life Path %1 sets the ages: %2-%3, %4-%5, %6-%7, %8 on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name has no letter to count: 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How often each letter occurs: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The most frequent letter (the first of equals in the name): %1, %n times, value %2</source>
        <translation>
            <numerusform>The most frequent letter (the first of equals in the name): %1, %n time, value %2</numerusform>
            <numerusform>The most frequent letter (the first of equals in the name): %1, %n times, value %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Letters of each value in the name: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every value from 1 to 9 occurs: no Karmic Lesson</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing, so Karmic Lessons: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The initials: %1 = %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance keeps no master number: %1 is reduced</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Nine values less the %n missing (the Karmic Lessons): %1</source>
        <translation>
            <numerusform>Nine values less the %n missing (the Karmic Lessons): %1</numerusform>
            <numerusform>Nine values less the %n missing (the Karmic Lessons): %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Day of birth %1 counts %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day of birth %1 counts %2 (%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day %1 + first name %2 = %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Life Path %1 and Destiny %2, their digits together: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Life Path, digit sum of the day %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Life Path, digit sum of the day %1 (debt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destiny total %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destiny total %1 (debt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soul Urge total %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soul Urge total %1 (debt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inner Dreams total %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inner Dreams total %1 (debt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Birthday %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Birthday %1 (debt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sources: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None shows 13, 14, 16 or 19: no Karmic Debt (0)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The last source showing 13, 14, 16 or 19 gives the debt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>They differ by %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A bridge keeps no master number: %1 + %2 = %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destiny %1 and Life Path %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soul Urge %1 and Inner Dreams %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Pinnacle in force: 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Challenge in force: 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pinnacle in force: %1, value %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Challenge in force: %1, value %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Universal Year: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Life Path period in force: 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Life Path period in force: %1, value %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Life Path sets no Pinnacle ages: no Pinnacle or Challenge (0)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Age %1: not yet born, no Pinnacle or Challenge (0)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Age %1 is within the ages %2-%3: Pinnacle and Challenge %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Age %1 is within the ages %2 on: Pinnacle and Challenge %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velor::AboutDialog</name>
    <message>
        <source>Velor Numerology is a numerology reading and numerology dictionary program. It gives free numerology readings, which gives an insight to your personality and thus helps you overcome your weaknesses and face life positively. It is also an easy reference of words and definitions related to the different meanings of numbers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here for more details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here to read about Velor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here to visit %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velor::Batch</name>
    <message>
        <source>velor-reading: line %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the header names the column &apos;%1&apos; twice</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>the row has %n field(s) where the header has %1</source>
        <translation>
            <numerusform>the row has %n field where the header has %1</numerusform>
            <numerusform>the row has %n fields where the header has %1</numerusform>
        </translation>
    </message>
    <message>
        <source>field %1 is not UTF-8 text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the today column takes a date as YYYY-MM-DD, not &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>error %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; already exists (--force replaces it)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot write &apos;%1&apos;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n row(s), %1 rows/s</source>
        <translation>
            <numerusform>%n row, %1 rows/s</numerusform>
            <numerusform>%n rows, %1 rows/s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n row(s), %1 rows/s, %2 left</source>
        <translation>
            <numerusform>%n row, %1 rows/s, %2 left</numerusform>
            <numerusform>%n rows, %1 rows/s, %2 left</numerusform>
        </translation>
    </message>
    <message>
        <source>It is not a folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder cannot be created.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>standard input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>velor-reading: cannot read &apos;%1&apos;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the header runs on past %1 bytes (is it a CSV file?)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>velor-reading: &apos;%1&apos; has no header row (it names the columns first, middle, last, month, day, year, today and id)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>velor-reading: cannot write &apos;%1&apos;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>velor-reading: cannot write to &apos;%1&apos;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the row runs on past %1 bytes: the rest of the input is not read (is a quote never closed?)</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n row(s): %1 read, %2 refused</source>
        <translation>
            <numerusform>%n row: %1 read, %2 refused</numerusform>
            <numerusform>%n rows: %1 read, %2 refused</numerusform>
        </translation>
    </message>
    <message>
        <source>the row is longer than %1 bytes (is a quote never closed?)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a quoted field is not closed before the end of the input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>field %1 has text after its closing quote</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the header has no column %1 (the columns are first, middle, last, month, day, year, today and id, in any order; middle, today and id may be left out; partner_first, partner_middle, partner_last, partner_month, partner_day and partner_year make a row a pair)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the partner: %1</source>
        <extracomment>A row of a batch whose partner columns are refused; %1 the reason</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velor::ChartWindow</name>
    <message>
        <source>Chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;hart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>As &amp;Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as PD&amp;F</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as S&amp;VG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The chart could not be saved to %1.</source>
        <extracomment>%1 the file&apos;s path</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chart of %1</source>
        <extracomment>The accessible name of the drawn chart; %1 the person&apos;s name</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The chart as text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The chart, drawn or as text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prints the chart on the default printer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saves the chart as a PDF document of one page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saves the chart as an SVG drawing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closes the chart.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The chart could not be printed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No printer is set up on this computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to save the chart as a PDF file instead?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the Chart as PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF Document (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the Chart as SVG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SVG Image (*.svg)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velor::DictionaryCommand</name>
    <message>
        <source>%1: %2
Try &apos;%1 --help&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot write to standard output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot read the dictionary %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>search needs a term to find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no term found for &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no term &apos;%1&apos; in the dictionary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No definition is stored for this term.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Related terms: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read more on the web: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terms added: %1. Terms given a definition: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Looks up, searches and updates the numerology dictionary that the Velor dictionary window shows.

Commands:
  list                     every term, one a line, in the dictionary&apos;s order
  search [--wildcard] TEXT the terms that begin with TEXT, or with --wildcard
                           contain it, ignoring letter case
  show TERM                the term&apos;s definition, related terms and web page;
                           TERM is matched exactly, letter case included
  update FILE              adds the terms of the dictionary file FILE that the
                           dictionary lacks

Exit status: 0 done; 1 nothing found, nothing to update, or an update file that
is the wrong one or cannot be read; 2 the dictionary cannot be read or
written, or the command line is wrong.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The dictionary file to use (default: the one the dictionary window uses, now %1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>text (default) or json.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>search: find TEXT anywhere in a term, not only at its start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>command</source>
        <comment>the name of the argument in the help</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>list, search, show or update.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown format &apos;%1&apos; (text or json)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--database needs a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no command given (list, search, show or update)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--wildcard belongs to search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>search needs the TEXT to find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>show needs the TERM to show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>update needs the FILE to update from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos; (list, search, show or update)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velor::DictionaryLaunch</name>
    <message>
        <source>%1 is not Velor&apos;s dictionary module.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The dictionary could not be opened.<byte value="xd"/>%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Numerology Dictionary cannot open.<byte value="xd"/>Its web browser part does not run for the administrator (root). Please start Velor as an ordinary user; the calculator works as usual.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Numerology Dictionary cannot open.<byte value="xd"/>Its web browser part is missing (%1). Please reinstall Velor; the calculator works as usual.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velor::DictionaryLocation</name>
    <message>
        <source>The folder could not be created.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The dictionary could not be updated: there is no folder for your own copy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your copy of the dictionary could not be made in %1.<byte value="xd"/>%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your copy of the dictionary could not be kept in %1.<byte value="xd"/>%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velor::DictionaryPane</name>
    <message>
        <source>Page of the term</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velor::DictionaryStore</name>
    <message>
        <source>It is in use by another program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The dictionary file %1 could not be updated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The dictionary file %1 could not be updated.<byte value="xd"/>%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file&apos;s records are not a dictionary&apos;s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database is not open.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velor::DictionaryUpdate</name>
    <message>
        <source>The update file %1 could not be read.<byte value="xd"/>%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is nothing to Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is the wrong file! Lookup online help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numerology Dictionary Successfully Updated<byte value="xd"/>Please restart dictionary </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update the Dictionary From…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numerology Dictionary (*.dll *.db *.sqlite);;All Files (*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velor::DictionaryWindow</name>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TB</source>
        <comment>the title of the browser&apos;s toolbar</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type in the Key&amp;word to find:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search term</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type a term and press Enter to search for it. Down goes to the key list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exact Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use WildCard (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Google Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lists the terms that begin with the search text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lists the terms that contain the search text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Searches the web for the search text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The terms of the dictionary. The arrow keys put the selected term in the search box; Enter displays it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows the page of the term in the search box.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lists the terms that match the search text, or searches the web in the web mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closes the dictionary and returns to the window it was opened from.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closes the dictionary.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The dictionary file %1 is in use by another program.<byte value="xd"/>Please close that program and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The dictionary file %1 could not be read.<byte value="xd"/>%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Enter Search Term</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyword not found - Please search in google<byte value="xd"/>Or write to us so that we can add the term in our dictionary</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velor::EntryWindow</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Letters typed here become capitals.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>* First Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First name (required)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Middle Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Middle name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>* Last Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last name (required)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>* Birth Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Month of birth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day of birth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year of birth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This program has been designed keeping in mind date settings according to MM/DD/YYYY format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open Previously Saved Reading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checks the entry and opens the reading form.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens a reading saved earlier and goes on to the reading form.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ends the program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Check for Software Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the source file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velor Reading (*.num)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Check The File.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose from &amp;People…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Takes a person kept in People and goes on to the reading form.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velor::FileWriting</name>
    <message>
        <source>It is not a regular file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It already exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>standard output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is a folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is not open.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velor::KeyListModel</name>
    <message>
        <source>Keywords</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velor::PeopleCommand</name>
    <message>
        <source>Try &apos;%1 --help&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot write to standard output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>never</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To start a new list, move the file aside; the next command that writes makes a new one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nobody found for &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, born %2, is already kept (id %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The person was not kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no person with id %1 in the list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 is already in the list; left out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 is earlier in the import; left out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nobody was imported; the list is as it was.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>rows: %n; to import: %1, already kept: %2, repeated: %3, refused: %4 (nothing written)</source>
        <translation>
            <numerusform>rows: %n; to import: %1, already kept: %2, repeated: %3, refused: %4 (nothing written)</numerusform>
            <numerusform>rows: %n; to import: %1, already kept: %2, repeated: %3, refused: %4 (nothing written)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>rows: %n; imported: %1, already kept: %2, repeated: %3, refused: %4</source>
        <translation>
            <numerusform>rows: %n; imported: %1, already kept: %2, repeated: %3, refused: %4</numerusform>
            <numerusform>rows: %n; imported: %1, already kept: %2, repeated: %3, refused: %4</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lists, searches, adds to, removes from, imports into and exports the people list that the Velor People window shows.

Commands:
  list                      everyone, one a line: id, name, date of birth, Life
                            Path, Destiny, last opened
  search TEXT...            the people whose names, notes or tags hold every word
  add --first F --last L --month M --day D --year Y
                            keeps a new person (--middle, --notes, --tags too)
  remove ID...              deletes the people with these ids
  import FILE...            adds the people of CSV files (velor-reading&apos;s batch
                            format, with id, notes and tags) and saved readings
  export [ID...]            writes everyone, or these people, as CSV

Exit status: 0 done; 1 nobody found, a person kept already, an id not in the
list, or an import with rows left out; 2 the list cannot be read or written, or
the command line is wrong.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list to use (default: the one the People window uses, %1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>text (default) or json.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>add: the first name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>add: the middle name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>add: the last name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>add: the month of birth, its name or 1 to 12.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>add: the day of birth.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>add: the year of birth, 1900 to 2050.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>add: notes about the person.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>add: tags, separated by commas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>import: show what would be imported, and stop.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>export: add the core numbers (Life Path, Destiny, Soul Urge, Inner Dreams, Birthday, Maturity).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>export: the file to write (default: standard output).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>command</source>
        <comment>the name of the argument in the help</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>list, search, add, remove, import or export.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown format &apos;%1&apos; (text or json)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--database needs a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no folder for your own files; give the list with --database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no command given (list, search, add, remove, import or export)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--%1 belongs to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not the id of a person (a number, as list shows it)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>search needs the TEXT to find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>remove needs the ID of each person to remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>import needs a FILE to import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos; (list, search, add, remove, import or export)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velor::ReadingCommand</name>
    <message>
        <source>velor-reading: %1
Try &apos;velor-reading --help&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Middle name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Month of birth: its name in any case (July, july) or its number, 1 to 12.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day of birth, 1 to 31.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year of birth, 1900 to 2050.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today&apos;s date (default: the system clock).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>text (default), html, json, pdf or svg (the chart alone); with --batch, jsonl (default) or one file per person in text, html, json, pdf or svg.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write to FILE instead of standard output (needed for pdf; - is standard output). A regular file is replaced whole or not at all.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add &quot;How it was calculated&quot; to every number (text, html, pdf; the json output always carries the working).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read every person in the CSV file FILE (- for standard input), with a header naming the columns first, last, month, day and year, and optionally middle, today and id, in any order.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --batch and a format other than jsonl: write one file per person into DIR, named like 0042-SMITH-JOHN.pdf.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --output-dir: replace files that are already there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --batch and jsonl: add the reading as plain text to every line.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --batch: compute N rows at once (default: one per processor; at most four per processor).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the chart of the reading alone to FILE as SVG (- is standard output), as --format svg --output FILE does; with --batch, one chart per person into the folder FILE, as --format svg --output-dir FILE does. The html and pdf readings open with the chart.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>velor-reading: --%1 is not UTF-8 text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>velor-reading: cannot draw (a PDF, an HTML page, a chart): %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>with --batch, --chart DIR writes the charts alone into DIR: leave out --format, --output and --output-dir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--chart writes the chart alone: leave out --format and --output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown format &apos;%1&apos; (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--%1 goes with --batch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the pdf format needs --output FILE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--today takes a date as YYYY-MM-DD, not &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>jsonl goes to standard output or --output FILE, not --output-dir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--batch writes %1 as one file per person: it needs --output-dir DIR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--batch writes %1 into --output-dir, not --output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--force goes with --output-dir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--with-document goes with the jsonl format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--jobs takes a number of rows, 1 or more, not &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>velor-reading: --jobs %1 is more than %n processor(s) can use: %2 rows are computed at once</source>
        <translation>
            <numerusform>velor-reading: --jobs %1 is more than %n processor can use: %2 rows are computed at once</numerusform>
            <numerusform>velor-reading: --jobs %1 is more than %n processors can use: %2 rows are computed at once</numerusform>
        </translation>
    </message>
    <message>
        <source>velor-reading: error %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>velor-reading: cannot write &apos;%1&apos;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not velor-reading&apos;s PDF module</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The partner&apos;s first name: with the other --partner- options, writes the compatibility reading of the two people instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The partner&apos;s middle name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The partner&apos;s last name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The partner&apos;s month of birth, as --month takes it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The partner&apos;s day of birth, 1 to 31.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The partner&apos;s year of birth, 1900 to 2050.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The partner from a saved reading (a .num file), in place of the --partner- options.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writes the comprehensive numerology reading of one person, as the reading form&apos;s Comprehensive Reading button does, or of every person in a CSV file (--batch). Names are taken as if typed into the entry form. With a partner (the --partner- options, or --partner FILE), writes the compatibility reading of the two people instead: their numbers side by side, how each pair meets and why, and the pair chart.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--%1 does not go with --batch (the CSV file names the people, and its partner_ columns the partners)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>give the partner either with --partner FILE or with the --partner- options, not both</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the partner is given only in part: %1 missing</source>
        <extracomment>%1 the options missing, separated by commas (&quot;--partner-day, --partner-year&quot;)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>velor-reading: the partner: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no such file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>velor-reading: cannot read the partner&apos;s saved reading &apos;%1&apos;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is not a saved reading.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>velor-reading: &apos;%1&apos; is not a saved reading that can be opened: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velor::ReadingWindow</name>
    <message>
        <source>LifePath Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destiny or Expressions Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soul Urge or Heart&apos;s Desire Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inner Dreams or Personality Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Birthday Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Challenge Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Personal Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Personal Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Personal Month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Life Path Periods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Realization or Maturity Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Essence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Planes of Expression or Personal Aspects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pinnacle Phases</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hidden Passion Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Karmic Lessons Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Karmic Debt Numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subconscious Self Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L/E Bridge Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H/P Bridge Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rational Thought Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destiny Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soul Urge Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inner Dreams</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BirthDay Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LifePath Periods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pinnacle Phase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maturity Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Personal Aspects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balanc Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L/E</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H/P</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marriage Vibration Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows the %1 of the person in a report window.</source>
        <extracomment>%1 the name of a number (&quot;Life Path&quot;)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comprehensive Reading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The reading at a glance: the core numbers, the life timeline, the planes and the Karmic Lessons on one page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the &amp;working</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add &quot;How it was calculated&quot; to every report: the letters, digits and reductions each number was computed from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Labels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numerology &amp;Dictionary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back to the &amp;First Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writes every number of the reading into one document.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Returns to the entry form with its names emptied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ends the program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, born %2</source>
        <extracomment>The person above the buttons: %1 the names, %2 the date of birth</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error %1: %2</source>
        <extracomment>A calculation that failed: %1 the error&apos;s number, %2 its description</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep in People</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keeps the person in People, the list of everyone you read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Keep in People</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velor::ReportWindow</name>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as PD&amp;F</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The numerology reading. Links in it open in your browser.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saves the person&apos;s entry, so that this reading can be opened again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prints the reading on the default printer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saves the reading as a PDF document.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Returns to the reading form.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ends the program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report could not be printed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No printer is set up on this computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to save the report as a PDF file instead?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the Report as PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF Document (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velor::SingleInstance</name>
    <message>
        <source>Application is already running</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velor::StartWindow</name>
    <message>
        <source>Make A Choice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numerology Calculator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numerology Dictionary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Proceed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the part of Velor Numerology to start, then Proceed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files Needed To Run Velor Free Numerology Dictionary Is Missing<byte value="xd"/>Please Reinstall Software.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>People</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Everyone you read, kept in one list: find a person by typing a few letters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starts the chosen part: the calculator, the dictionary or People.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velor::TermPage</name>
    <message>
        <source>en</source>
        <comment>the language of the pages, as the lang attribute of HTML names it (such as en or es)</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No term named %1. Try a shorter part of it with Use WildCard, or look it up with Google Search.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No term named %1. Did you mean:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The dictionary holds no definition of this term yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Related terms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read more on the web</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read more on the web: not available while offline.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numerology Dictionary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type a term into the box on the left and choose Search, or pick a term from the list, to read what it means here. A term&apos;s page links to related terms, and to a page on the web for further reading.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exact Search lists the terms that begin with what you type; Use WildCard lists the terms that contain it anywhere. Google Search looks the words up on the web.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are offline. Every definition in the dictionary is still here; pages on the web open once you are connected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page not available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This computer is offline, so the web page %1 cannot be shown. Every definition of the dictionary is still here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The web page %1 could not be loaded. The computer may be offline, or the site may not be answering.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back to the page before</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The dictionary&apos;s start page</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velor::UpdateProgressDialog</name>
    <message>
        <source>Please wait while Dictionary is Updating ....</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The bar above shows how far the update has come.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update progress</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velor::people::Import</name>
    <message>
        <source>the header has no column %1 (the columns are first, middle, last, month, day, year, id, notes and tags, in any order; middle, id, notes and tags may be left out)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1: the row runs on past 64 MB; the rest of the file was not read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Check The File.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, line %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velor::people::ImportPreview</name>
    <message>
        <source>%1 (id %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To be added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Already in People: left out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Earlier in the import: left out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What Becomes of It</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>To add: %n.</source>
        <translation>
            <numerusform>To add: %n.</numerusform>
            <numerusform>To add: %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Already in People, left out: %n.</source>
        <translation>
            <numerusform>Already in People, left out: %n.</numerusform>
            <numerusform>Already in People, left out: %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Repeated in the import, left out: %n.</source>
        <translation>
            <numerusform>Repeated in the import, left out: %n.</numerusform>
            <numerusform>Repeated in the import, left out: %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Refused (see why below): %n.</source>
        <translation>
            <numerusform>Refused (see why below): %n.</numerusform>
            <numerusform>Refused (see why below): %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>Not read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import into People</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rows to import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each row of the files, with what the import does with it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adds the people to add, all at once.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closes the window without adding anyone.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velor::people::ImportPreviewDialog</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velor::people::People</name>
    <message>
        <source>Start a new, empty list? The file will be kept beside it under a new name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A new people list has been started. The old file is kept as %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is now kept in People.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, born %2, is already kept in People.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velor::people::PeopleList</name>
    <message>
        <source>&amp;Search:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Names, notes or tags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search people</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lists the people whose names, notes or tags hold every word typed. Down goes to the list; Enter opens the person.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>People</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The people found, with their dates of birth, Life Path and Destiny numbers and when each was last opened. Enter opens the person; typing searches.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>People in the list: %n</source>
        <translation>
            <numerusform>People in the list: %n</numerusform>
            <numerusform>People in the list: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found: %1 of %n</source>
        <translation>
            <numerusform>Found: %1 of %n</numerusform>
            <numerusform>Found: %1 of %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velor::people::PeopleModel</name>
    <message>
        <source>Never</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tags: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Life Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destiny</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Opened</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velor::people::PeopleStore</name>
    <message>
        <source>Another program is using it. Close that program (or wait for it to finish), then try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is damaged or is not a database.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file could not be written or read (is the disk full?).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file cannot be opened for writing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 could not be made.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The people list %1 is in use by another program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The people list %1 cannot be read: the file is damaged or is not a database. It has been left as it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 is not a people list (another program may have made it). It has been left as it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The people list %1 was written by a later version of Velor, which this version cannot read. It has been left as it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The people list %1 could not be used.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list is not open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no folder for your own files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file could not be opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file has no header.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is not a people list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It was written by a later version of Velor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its tables are missing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 could not be moved aside.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The person is no longer in the list.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velor::people::PeopleWindow</name>
    <message>
        <source>People</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows the reading form for the person.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keeps a new person in the list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changes the person&apos;s names, date of birth, notes and tags.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deletes the chosen people from the list, after asking. Undo brings them back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brings back the people last deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adds the people of a client list (CSV) or of saved readings, after showing what it will do.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xport…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writes the whole list to a CSV file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closes the People window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Keep every reading in People</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every person the reading form opens for is kept in the list, without asking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New Person…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export the List…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export the C&amp;hosen People…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Person</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>People &amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, born %2, is already kept in People. Open that person&apos;s reading?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is now kept in People.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The changes to %1 are kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete %1, born %2, from People?</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Delete the %n chosen people from People?</source>
        <translation>
            <numerusform>Delete the %n chosen person from People?</numerusform>
            <numerusform>Delete the %n chosen people from People?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>People deleted: %n. Undo Delete (Ctrl+Z) brings them back.</source>
        <translation>
            <numerusform>People deleted: %n. Undo Delete (Ctrl+Z) brings them back.</numerusform>
            <numerusform>People deleted: %n. Undo Delete (Ctrl+Z) brings them back.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>People brought back: %n.</source>
        <translation>
            <numerusform>People brought back: %n.</numerusform>
            <numerusform>People brought back: %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>Import into People</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Client lists and saved readings (*.csv *.num);;Client lists (*.csv);;Saved readings (*.num);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nobody was imported; the list is as it was.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>People imported: %n.</source>
        <translation>
            <numerusform>People imported: %n.</numerusform>
            <numerusform>People imported: %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>Export People</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Client lists (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add the core numbers (Life Path, Destiny, Soul Urge, Inner Dreams, Birthday and Maturity) to the file?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>People exported to %1: %n.</source>
        <translation>
            <numerusform>People exported to %1: %n.</numerusform>
            <numerusform>People exported to %1: %n.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velor::people::PersonChooser</name>
    <message>
        <source>Choose from People</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Takes the person the cursor is on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closes the window without choosing anyone.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velor::people::PersonDialog</name>
    <message>
        <source>Edit Person</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Person</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Letters typed here become capitals.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>* &amp;First name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First name (required)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Middle name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Middle name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>* &amp;Last name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last name (required)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>* Date of Birth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M&amp;onth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Month of birth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day of birth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year of birth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anything to keep about the person; searches find it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Words that group people, separated by commas: client, family.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Notes:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tags:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checks the entry and keeps the person in People.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closes the window without keeping anything.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velor::web::Browser</name>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back to the previous page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forward to the next page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop loading the page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load the page again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to the Velor Numerology web site</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to the web search page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must be connected to the internet in order to use this software.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velor::web::HelpWindow</name>
    <message>
        <source>Velor Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page of the manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a button&apos;s tip and its key</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back to the page shown before</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forward to the next page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The contents of the manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velor::web::PageLink</name>
    <message>
        <source>Opens a page of the Velor manual.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens a page of the maker&apos;s web site in your web browser.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velor::web::Pages</name>
    <message>
        <source>There maybe an update to this software available<byte value="xd"/>Do you want to check for an update?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quick Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Why Another Calculator Differs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make &amp;Money Online</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Most Popular Online Numerology Discussion Board. Best Resource For Everything Numerology. Click here to visit us online.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Most Popular Online Numerology Forum. Best Resource For Everything Numerology. Click here to visit us online.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Most Popular Online Numerology Discussion Board. Best Resource For Everything Numerology.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Most Popular Online Numerology Forum. Best Resource For Everything Numerology.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Most Popular Online Numerology Discussion Board. Best Resource For Everything Numerology. Visit us online at %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Most Popular Online Numerology Forum. Best Resource For Everything Numerology. Visit us online at %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Co-brand this software for your site. Put your own name and logo on the readings your visitors take home. Click here for more information on co-branding.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick a term from the key list, or type one and press Search. Google Search looks the term up on the web.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pages shown here come from the web, not from the Velor Numerology dictionary.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. Click here for more details.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velor::web::WebSearchWindow</name>
    <message>
        <source>&amp;Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The addresses of the pages shown, the latest first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web search page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The web page %1 could not be loaded. The computer may be offline, or the site may not be answering. Home brings the dictionary&apos;s own pages back.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
