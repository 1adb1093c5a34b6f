<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>Chart</name>
    <message>
        <source>first %1, %2</source>
        <extracomment>%1 the value of the row&apos;s first span, %2 its ages (&quot;ages 0 to 35&quot;)</extracomment>
        <translation>el primero, %1, %2</translation>
    </message>
    <message>
        <source>second %1, %2</source>
        <extracomment>%1 the value of the row&apos;s second span, %2 its ages (&quot;ages 36 to 44&quot;)</extracomment>
        <translation>el segundo, %1, %2</translation>
    </message>
    <message>
        <source>third %1, %2</source>
        <extracomment>%1 the value of the row&apos;s third span, %2 its ages (&quot;ages 45 to 53&quot;)</extracomment>
        <translation>el tercero, %1, %2</translation>
    </message>
    <message>
        <source>fourth %1, %2</source>
        <extracomment>%1 the value of the row&apos;s fourth span, %2 its ages (&quot;from age 54 on&quot;)</extracomment>
        <translation>el cuarto, %1, %2</translation>
    </message>
    <message>
        <source>the first Pinnacle, %1</source>
        <translation>el primer Pináculo, %1</translation>
    </message>
    <message>
        <source>the second Pinnacle, %1</source>
        <translation>el segundo Pináculo, %1</translation>
    </message>
    <message>
        <source>the third Pinnacle, %1</source>
        <translation>el tercer Pináculo, %1</translation>
    </message>
    <message>
        <source>the fourth Pinnacle, %1</source>
        <translation>el cuarto Pináculo, %1</translation>
    </message>
    <message>
        <source>the first Challenge, %1</source>
        <translation>el primer Desafío, %1</translation>
    </message>
    <message>
        <source>the second Challenge, %1</source>
        <translation>el segundo Desafío, %1</translation>
    </message>
    <message>
        <source>the third Challenge, %1</source>
        <translation>el tercer Desafío, %1</translation>
    </message>
    <message>
        <source>the fourth Challenge, %1</source>
        <translation>el cuarto Desafío, %1</translation>
    </message>
    <message>
        <source>the first Life Path period, %1</source>
        <translation>el primer período del Camino de Vida, %1</translation>
    </message>
    <message>
        <source>the second Life Path period, %1</source>
        <translation>el segundo período del Camino de Vida, %1</translation>
    </message>
    <message>
        <source>the third Life Path period, %1</source>
        <translation>el tercer período del Camino de Vida, %1</translation>
    </message>
    <message>
        <source>January</source>
        <translation>enero</translation>
    </message>
    <message>
        <source>February</source>
        <translation>febrero</translation>
    </message>
    <message>
        <source>March</source>
        <translation>marzo</translation>
    </message>
    <message>
        <source>April</source>
        <translation>abril</translation>
    </message>
    <message>
        <source>May</source>
        <translation>mayo</translation>
    </message>
    <message>
        <source>June</source>
        <translation>junio</translation>
    </message>
    <message>
        <source>July</source>
        <translation>julio</translation>
    </message>
    <message>
        <source>August</source>
        <translation>agosto</translation>
    </message>
    <message>
        <source>September</source>
        <translation>septiembre</translation>
    </message>
    <message>
        <source>October</source>
        <translation>octubre</translation>
    </message>
    <message>
        <source>November</source>
        <translation>noviembre</translation>
    </message>
    <message>
        <source>December</source>
        <translation>diciembre</translation>
    </message>
    <message>
        <source>from age %1 on</source>
        <translation>desde los %1 años</translation>
    </message>
    <message>
        <source>ages %1 to %2</source>
        <translation>de %1 a %2 años</translation>
    </message>
    <message>
        <source>%1 %2, %3</source>
        <extracomment>A date: %1 the month&apos;s name, %2 the day, %3 the year (&quot;July 3, 1962&quot;)</extracomment>
        <translation>%2 de %1 de %3</translation>
    </message>
    <message>
        <source>once</source>
        <translation>una vez</translation>
    </message>
    <message>
        <source>twice</source>
        <translation>dos veces</translation>
    </message>
    <message numerus="yes">
        <source>%n times</source>
        <extracomment>How often a value occurs in the name (once and twice have texts of their own)</extracomment>
        <translation>
            <numerusform>%n vez</numerusform>
            <numerusform>%n veces</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 occurs once</source>
        <extracomment>%1 a value, 1 to 9, that occurs once in the letters of the name</extracomment>
        <translation>el %1 aparece una vez</translation>
    </message>
    <message>
        <source>%1 occurs twice</source>
        <extracomment>%1 a value, 1 to 9, that occurs twice in the letters of the name</extracomment>
        <translation>el %1 aparece dos veces</translation>
    </message>
    <message numerus="yes">
        <source>%1 occurs %n times</source>
        <extracomment>%1 a value, 1 to 9; %n how often it occurs in the letters of the name (once and twice have texts of their own)</extracomment>
        <translation>
            <numerusform>el %1 aparece %n vez</numerusform>
            <numerusform>el %1 aparece %n veces</numerusform>
        </translation>
    </message>
    <message>
        <source>Pinnacles</source>
        <translation>Pináculos</translation>
    </message>
    <message>
        <source>Challenges</source>
        <translation>Desafíos</translation>
    </message>
    <message>
        <source>Life Path periods</source>
        <extracomment>The timeline&apos;s row of the three Life Path periods; a name of more than two words is drawn on two lines</extracomment>
        <translation>Períodos del Camino de Vida</translation>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
    </message>
    <message>
        <source>Chart of %1, born %2, on %3.</source>
        <extracomment>%1 the person&apos;s name, %2 the date of birth, %3 the chart&apos;s day</extracomment>
        <translation>Gráfico de %1 (nacimiento: %2), con fecha del %3.</translation>
    </message>
    <message>
        <source>%1 not known</source>
        <extracomment>%1 the name of a number (&quot;Maturity&quot;)</extracomment>
        <translation>%1: no se conoce</translation>
    </message>
    <message>
        <source>%1 %2, a master number</source>
        <extracomment>%1 the name of a number (&quot;Life Path&quot;), %2 its value (11 or 22)</extracomment>
        <translation>%1 %2, número maestro</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>%1 the name of a number (&quot;Life Path&quot;), %2 its value</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Core numbers: %1.</source>
        <extracomment>%1 the core numbers, each with its value, separated by semicolons</extracomment>
        <translation>Números centrales: %1.</translation>
    </message>
    <message>
        <source>%1: no ages known.</source>
        <extracomment>%1 a row of the timeline (&quot;Pinnacles&quot;)</extracomment>
        <translation>%1: no se conocen las edades.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <extracomment>%1 a row of the timeline (&quot;Pinnacles&quot;), %2 its spans, separated by semicolons</extracomment>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>Today is before the year of birth. Personal Year %1.</source>
        <translation>Hoy es anterior al año de nacimiento. Año Personal %1.</translation>
    </message>
    <message>
        <source>Today, at age %1 (counted in calendar years). Personal Year %2.</source>
        <extracomment>%1 the person&apos;s age, %2 the Personal Year</extracomment>
        <translation>Hoy, a los %1 años (contados en años de calendario). Año Personal %2.</translation>
    </message>
    <message>
        <source>Today, at age %1 (counted in calendar years): %2. Personal Year %3.</source>
        <extracomment>%1 the person&apos;s age, %2 the spans of the timeline the person is in today (&quot;the first Pinnacle, 5&quot;), separated by semicolons, %3 the Personal Year</extracomment>
        <translation>Hoy, a los %1 años (contados en años de calendario): %2. Año Personal %3.</translation>
    </message>
    <message>
        <source>%1 %2%, %3</source>
        <extracomment>%1 a plane (&quot;Mental&quot;), %2 its percentage, %3 its rating (&quot;Strong&quot;)</extracomment>
        <translation>%1 %2&#xa0;%, %3</translation>
    </message>
    <message>
        <source>Planes of Expression: %1. No plane stands above the others.</source>
        <extracomment>%1 the planes, each with its percentage and rating, separated by semicolons</extracomment>
        <translation>Planos de Expresión: %1. Ningún plano destaca sobre los demás.</translation>
    </message>
    <message>
        <source>Planes of Expression: %1. The %2 plane stands above the others.</source>
        <extracomment>%1 the planes, each with its percentage and rating, separated by semicolons; %2 the dominant plane (&quot;Mental&quot;)</extracomment>
        <translation>Planos de Expresión: %1. El plano %2 destaca sobre los demás.</translation>
    </message>
    <message>
        <source>Karmic Lessons, in the letters of the name: none.</source>
        <translation>Lecciones Kármicas, según las letras del nombre: ninguna.</translation>
    </message>
    <message>
        <source>Karmic Lessons, in the letters of the name: %1.</source>
        <extracomment>%1 how often each value occurs (&quot;1 occurs twice&quot;), separated by semicolons</extracomment>
        <translation>Lecciones Kármicas, según las letras del nombre: %1.</translation>
    </message>
    <message>
        <source>No value is missing.</source>
        <translation>No falta ningún valor.</translation>
    </message>
    <message>
        <source>Missing: %1.</source>
        <extracomment>%1 the values that do not occur in the name, separated by commas (&quot;4, 7&quot;)</extracomment>
        <translation>Valores ausentes: %1.</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Karmic Debt: none.</source>
        <translation>Deuda Kármica: ninguna.</translation>
    </message>
    <message>
        <source>Karmic Debt: %1.</source>
        <translation>Deuda Kármica: %1.</translation>
    </message>
    <message>
        <source>Born %1  ·  Chart of %2</source>
        <extracomment>%1 the date of birth, %2 the chart&apos;s day</extracomment>
        <translation>Nacimiento: %1  ·  Gráfico del %2</translation>
    </message>
    <message>
        <source>Core numbers</source>
        <translation>Números centrales</translation>
    </message>
    <message>
        <source>master number</source>
        <translation>número maestro</translation>
    </message>
    <message>
        <source>not known</source>
        <translation>desconocido</translation>
    </message>
    <message>
        <source>Life timeline</source>
        <translation>Línea de vida</translation>
    </message>
    <message>
        <source>no ages known</source>
        <translation>edades desconocidas</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Edad</translation>
    </message>
    <message>
        <source>Today: age %1  ·  Personal Year %2</source>
        <extracomment>%1 the person&apos;s age, %2 the Personal Year</extracomment>
        <translation>Hoy: %1 años  ·  Año Personal %2</translation>
    </message>
    <message>
        <source>Today is before the year of birth  ·  Personal Year %1</source>
        <translation>Hoy es anterior al año de nacimiento  ·  Año Personal %1</translation>
    </message>
    <message>
        <source>Planes of Expression</source>
        <translation>Planos de Expresión</translation>
    </message>
    <message>
        <source>dominant</source>
        <translation>dominante</translation>
    </message>
    <message>
        <source>Each bar runs from 0 to 100%; its ticks mark</source>
        <translation>Cada barra va de 0 a 100&#xa0;%; sus marcas señalan</translation>
    </message>
    <message>
        <source>where Average and Strong begin.</source>
        <translation>dónde empiezan Medio y Fuerte.</translation>
    </message>
    <message>
        <source>Karmic Lessons</source>
        <translation>Lecciones Kármicas</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>ausente</translation>
    </message>
    <message>
        <source>How often each value occurs in the name.</source>
        <translation>Cuántas veces aparece cada valor en el nombre.</translation>
    </message>
    <message>
        <source>Karmic Debt: none</source>
        <translation>Deuda Kármica: ninguna</translation>
    </message>
    <message>
        <source>Karmic Debt: %1</source>
        <translation>Deuda Kármica: %1</translation>
    </message>
    <message>
        <source>The Challenges share the Pinnacles&apos; ages. Ages count calendar years. The spans of today have a heavy frame;</source>
        <extracomment>The first line of the chart&apos;s key; the second follows</extracomment>
        <translation>Desafíos y Pináculos comparten edades. Las edades cuentan años de calendario. Los tramos de hoy llevan marco grueso;</translation>
    </message>
    <message>
        <source>the dashed line marks today&apos;s age. Master numbers among the core numbers have a double frame.</source>
        <extracomment>The second line of the chart&apos;s key</extracomment>
        <translation>la línea discontinua marca la edad de hoy. Los números maestros entre los números centrales llevan marco doble.</translation>
    </message>
    <message>
        <source>Numerology chart of %1</source>
        <extracomment>The title of the chart as an SVG drawing; %1 the person&apos;s name</extracomment>
        <translation>Gráfico numerológico de %1</translation>
    </message>
    <message>
        <source>%1, before birth: Personal Year %2, Essence %3</source>
        <extracomment>A year of the forecast strip before the year of birth: %1 the year, %2 its Personal Year, %3 its Essence</extracomment>
        <translation>%1, antes del nacimiento: Año Personal %2, Esencia %3</translation>
    </message>
    <message>
        <source>%1, age %2: Personal Year %3, Essence %4</source>
        <extracomment>A year of the forecast strip: %1 the year, %2 the age in it, %3 its Personal Year, %4 its Essence</extracomment>
        <translation>%1, edad %2: Año Personal %3, Esencia %4</translation>
    </message>
    <message>
        <source>Years ahead: %1.</source>
        <extracomment>%1 the years of the forecast strip, each with its age, Personal Year and Essence, separated by semicolons</extracomment>
        <translation>Años venideros: %1.</translation>
    </message>
    <message>
        <source>Years ahead</source>
        <translation>Años venideros</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>Personal Year</source>
        <translation>Año Personal</translation>
    </message>
    <message>
        <source>Essence</source>
        <translation>Esencia</translation>
    </message>
    <message>
        <source>The years ahead are this year and the next nine, under the ages they fall on; this year&apos;s cell has a heavy frame.</source>
        <extracomment>The third line of the chart&apos;s key</extracomment>
        <translation>Los años venideros son este año y los nueve siguientes, bajo la edad de cada uno; la casilla de este año lleva marco grueso.</translation>
    </message>
    <message>
        <source>from %1 on</source>
        <extracomment>A span of the pair chart&apos;s timeline that runs on; %1 its first year</extracomment>
        <translation>desde %1</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>A span of the pair chart&apos;s timeline; %1 its first year, %2 its last</extracomment>
        <translation>de %1 a %2</translation>
    </message>
    <message>
        <source>%1 (a master number)</source>
        <extracomment>%1 a master number (11 or 22)</extracomment>
        <translation>%1 (número maestro)</translation>
    </message>
    <message>
        <source>natural match</source>
        <translation>afinidad natural</translation>
    </message>
    <message>
        <source>compatible</source>
        <translation>compatible</translation>
    </message>
    <message>
        <source>challenging</source>
        <translation>exigente</translation>
    </message>
    <message>
        <source>in harmony</source>
        <translation>armonía</translation>
    </message>
    <message>
        <source>a good fit</source>
        <translation>buena sintonía</translation>
    </message>
    <message>
        <source>room to grow</source>
        <translation>crecimiento</translation>
    </message>
    <message>
        <source>Compatibility chart of %1, born %2, and %3, born %4, on %5.</source>
        <extracomment>%1 and %3 the two people&apos;s names, %2 and %4 their dates of birth, %5 the chart&apos;s day</extracomment>
        <translation>Gráfico de compatibilidad de %1 (nacimiento: %2) y %3 (nacimiento: %4), con fecha del %5.</translation>
    </message>
    <message>
        <source>%1 %2 and %3: no relation, weight %4%</source>
        <extracomment>%1 a number (&quot;Soul Urge&quot;), %2 and %3 its values for the two people, %4 its weight in percent</extracomment>
        <translation>%1 %2 y %3: sin relación, peso %4&#xa0;%</translation>
    </message>
    <message>
        <source>%1 %2 and %3: %4, score %5, weight %6%</source>
        <extracomment>%1 a number (&quot;Life Path&quot;), %2 and %3 its values for the two people, %4 their relation (&quot;natural match&quot;), %5 the pair&apos;s score, %6 its weight in percent</extracomment>
        <translation>%1 %2 y %3: %4, puntuación %5, peso %6&#xa0;%</translation>
    </message>
    <message>
        <source>%1 meets as %2</source>
        <translation>%1 cuenta como %2</translation>
    </message>
    <message>
        <source> (%1)</source>
        <translation> (%1)</translation>
    </message>
    <message>
        <source>Core numbers, %1 and %2 side by side: %3.</source>
        <extracomment>%1 and %2 the two people&apos;s names, %3 the five pairs of numbers, separated by semicolons</extracomment>
        <translation>Números centrales de %1 y %2, uno junto a otro: %3.</translation>
    </message>
    <message>
        <source>%1, %2: no years known.</source>
        <extracomment>%1 a person&apos;s name, %2 a row of the timeline (&quot;Pinnacles&quot;)</extracomment>
        <translation>%1, %2: no se conocen los años.</translation>
    </message>
    <message>
        <source>%1, %2: %3.</source>
        <extracomment>%1 a person&apos;s name, %2 a row of the timeline (&quot;Pinnacles&quot;), %3 its spans with their years, separated by semicolons</extracomment>
        <translation>%1, %2: %3.</translation>
    </message>
    <message>
        <source>In %1, %2: Personal Year %3.</source>
        <extracomment>%1 the chart&apos;s year, %2 a person&apos;s name, %3 the Personal Year</extracomment>
        <translation>En %1, %2: Año Personal %3.</translation>
    </message>
    <message>
        <source>In %1, %2, at age %3: %4. Personal Year %5.</source>
        <extracomment>%1 the chart&apos;s year, %2 a person&apos;s name, %3 the person&apos;s age, %4 the spans the person is in (the first Pinnacle, 5), separated by semicolons, %5 the Personal Year</extracomment>
        <translation>En %1, %2, a los %3 años: %4. Año Personal %5.</translation>
    </message>
    <message>
        <source>Relationship number %1. Overall score %2 of 100: %3.</source>
        <extracomment>%1 the relationship number, %2 the overall score, %3 its band (&quot;a good fit&quot;)</extracomment>
        <translation>Número de la Relación: %1. Puntuación global: %2 de 100 (%3).</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The pair chart&apos;s title; %1 and %2 the two people&apos;s names</extracomment>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>%1 born %2  ·  %3 born %4</source>
        <extracomment>%1 and %3 the people&apos;s names, %2 and %4 their dates of birth, %5 the chart&apos;s day</extracomment>
        <translation>%1 (nacimiento: %2)  ·  %3 (nacimiento: %4)</translation>
    </message>
    <message>
        <source>Compatibility chart of %1</source>
        <extracomment>%1 the chart&apos;s day</extracomment>
        <translation>Gráfico de compatibilidad del %1</translation>
    </message>
    <message>
        <source>Core numbers side by side</source>
        <translation>Números centrales, uno junto a otro</translation>
    </message>
    <message>
        <source>Relation</source>
        <translation>Relación</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>%1 of 100</source>
        <translation>%1 de 100</translation>
    </message>
    <message>
        <source>Life timelines</source>
        <translation>Líneas de vida</translation>
    </message>
    <message>
        <source>no years known</source>
        <translation>años desconocidos</translation>
    </message>
    <message>
        <source>%1  ·  Personal Years: %2 %3, %4 %5</source>
        <extracomment>%1 the chart&apos;s year; %2 and %4 the people&apos;s names, %3 and %5 their Personal Years</extracomment>
        <translation>%1  ·  Años Personales: %2 %3, %4 %5</translation>
    </message>
    <message>
        <source>Overall score</source>
        <translation>Puntuación global</translation>
    </message>
    <message>
        <source>%1 of 100: %2</source>
        <extracomment>%1 the overall score, %2 its band (&quot;a good fit&quot;)</extracomment>
        <translation>%1 de 100: %2</translation>
    </message>
    <message>
        <source>Relationship number: %1</source>
        <extracomment>%1 the relationship number</extracomment>
        <translation>Número de la Relación: %1</translation>
    </message>
    <message>
        <source>Natural match: three lines; compatible: two lines; challenging: a dashed line. The bar&apos;s ticks mark where a good fit (70)</source>
        <extracomment>The first line of the pair chart&apos;s key; the second follows</extracomment>
        <translation>Afinidad natural: tres líneas; compatible: dos líneas; exigente: una línea discontinua. Las marcas de la barra indican dónde empiezan</translation>
    </message>
    <message>
        <source>and harmony (85) begin. Years on the timelines are calendar years; the spans of today have a heavy frame.</source>
        <extracomment>The second line of the pair chart&apos;s key</extracomment>
        <translation>la buena sintonía (70) y la armonía (85). Las líneas de vida cuentan años de calendario; los tramos de hoy llevan marco grueso.</translation>
    </message>
    <message>
        <source>Compatibility chart of %1 and %2</source>
        <extracomment>The title of the pair chart as an SVG drawing; %1 and %2 the two people&apos;s names</extracomment>
        <translation>Gráfico de compatibilidad de %1 y %2</translation>
    </message>
</context>
<context>
    <name>Compatibility</name>
    <message>
        <source>Life Path</source>
        <translation>Camino de Vida</translation>
    </message>
    <message>
        <source>Destiny</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>Soul Urge</source>
        <translation>Impulso del Alma</translation>
    </message>
    <message>
        <source>Inner Dreams</source>
        <translation>Sueños Internos</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Día de Nacimiento</translation>
    </message>
    <message>
        <source>%1: %2 and %3</source>
        <translation>%1: %2 y %3</translation>
    </message>
    <message>
        <source>A number that could not be computed has no relation: left out of the overall score</source>
        <translation>Un número que no pudo calcularse no tiene relación: queda fuera de la puntuación global</translation>
    </message>
    <message>
        <source>A %1 of 0 has no relation: left out of the overall score</source>
        <translation>Un %1 de 0 no tiene relación: queda fuera de la puntuación global</translation>
    </message>
    <message>
        <source>%1 meets as %2</source>
        <translation>%1 cuenta como %2</translation>
    </message>
    <message>
        <source>%1 and %2 are of one family, %3: a natural match, score %4</source>
        <translation>%1 y %2 son de la misma familia, %3: afinidad natural, puntuación %4</translation>
    </message>
    <message>
        <source>%1 (family %2) and %3 (family %4): compatible across the families, score %5</source>
        <translation>%1 (familia %2) y %3 (familia %4): compatibles entre familias, puntuación %5</translation>
    </message>
    <message>
        <source>%1 (family %2) and %3 (family %4): a challenging pair, score %5</source>
        <translation>%1 (familia %2) y %3 (familia %4): una combinación exigente, puntuación %5</translation>
    </message>
    <message>
        <source>The two Life Paths added: %1 + %2 = %3</source>
        <translation>Los dos Caminos de Vida sumados: %1 + %2 = %3</translation>
    </message>
    <message>
        <source>The relationship number is %1</source>
        <translation>El Número de la Relación es %1</translation>
    </message>
    <message>
        <source>%1 %2 × %3</source>
        <translation>%1 %2 × %3</translation>
    </message>
    <message>
        <source>Each pair&apos;s score by its weight: %1</source>
        <translation>La puntuación de cada par por su peso: %1</translation>
    </message>
    <message>
        <source>%1 / %2 = %3 (rounded)</source>
        <translation>%1 / %2 = %3 (redondeado)</translation>
    </message>
    <message>
        <source>No pair has a relation: the overall score is 0</source>
        <translation>Ningún par tiene relación: la puntuación global es 0</translation>
    </message>
    <message>
        <source>%1: %2 and %3, no relation (left out of the overall score)</source>
        <extracomment>A line of the table of numbers side by side; %1 the number (&quot;Soul Urge&quot;), %2 and %3 the two values</extracomment>
        <translation>%1: %2 y %3, sin relación (queda fuera de la puntuación global)</translation>
    </message>
    <message>
        <source>%1: %2 and %3, %4, score %5 (weight %6%)</source>
        <extracomment>A line of the table of numbers side by side; %1 the number (&quot;Life Path&quot;), %2 and %3 the two values, %4 the relation (&quot;natural match&quot;), %5 the score, %6 the number&apos;s weight in the overall score</extracomment>
        <translation>%1: %2 y %3, %4, puntuación %5 (peso %6&#xa0;%)</translation>
    </message>
    <message>
        <source>Most of your numbers meet easily, and the strongest of them, the Life Path, carries much of that ease. Enjoy it, and keep making room for the ways in which each of you differs.</source>
        <translation>La mayoría de los números de ambas personas se entienden sin esfuerzo, y el de más peso, el Camino de Vida, sostiene buena parte de esa soltura. Disfrútalo y sigue dejando espacio a las diferencias de cada cual.</translation>
    </message>
    <message>
        <source>Your numbers meet well on the whole, with a pair or two that ask for care. The texts above say where, and what helps.</source>
        <translation>En conjunto, los números de las dos personas se relacionan bien, con uno o dos pares que piden cuidado. Los textos anteriores dicen cuáles son y qué ayuda.</translation>
    </message>
    <message>
        <source>Several of your numbers meet as challenging pairs. That is no verdict on the two of you: it names where both of you will need patience, and where you can grow the most together.</source>
        <translation>Varios de los números de ambas personas forman pares exigentes. Eso no es un veredicto sobre las dos: señala dónde necesitarán paciencia ambas y dónde más pueden crecer juntas.</translation>
    </message>
    <message>
        <source>Compatibility of %1 and %2</source>
        <extracomment>The compatibility reading&apos;s window title; %1 and %2 the two people&apos;s names</extracomment>
        <translation>Compatibilidad de %1 y %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>Whose reading the compatibility reading is; %1 and %2 the two people&apos;s names
----------
A pair&apos;s heading; %1 the number (&quot;Life Path&quot;), %2 and %3 the two values</extracomment>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>Compatibility Reading</source>
        <extracomment>The compatibility reading&apos;s first line</extracomment>
        <translation>Lectura de compatibilidad</translation>
    </message>
    <message>
        <source>First person: %1, born %2</source>
        <extracomment>%1 the first person&apos;s name, %2 the date of birth</extracomment>
        <translation>Primera persona: %1 (nacimiento: %2)</translation>
    </message>
    <message>
        <source>Second person: %1, born %2</source>
        <extracomment>%1 the second person&apos;s name, %2 the date of birth</extracomment>
        <translation>Segunda persona: %1 (nacimiento: %2)</translation>
    </message>
    <message>
        <source>Your numbers side by side</source>
        <translation>Los números de ambas personas, uno junto a otro</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>One of these numbers is 0 or could not be computed, so the pair has no relation and is left out of the overall score.</source>
        <translation>Uno de estos números es 0 o no pudo calcularse, así que el par no tiene relación y queda fuera de la puntuación global.</translation>
    </message>
    <message>
        <source>Relation: %1. Score: %2 of 100.</source>
        <extracomment>%1 the relation (&quot;natural match&quot;), %2 the score</extracomment>
        <translation>Relación: %1. Puntuación: %2 de 100.</translation>
    </message>
    <message>
        <source>Your Relationship Number is: %1</source>
        <extracomment>%1 the relationship number</extracomment>
        <translation>El Número de la Relación es: %1</translation>
    </message>
    <message>
        <source>The relationship number is the two Life Paths added and reduced, 11 and 22 kept. It describes the pair itself: what the two of you make together.</source>
        <translation>El Número de la Relación es la suma de los dos Caminos de Vida, reducida conservando el 11 y el 22. Describe la relación en sí: lo que las dos personas construyen juntas.</translation>
    </message>
    <message>
        <source>Personal Years of %1</source>
        <extracomment>%1 the year</extracomment>
        <translation>Años Personales de %1</translation>
    </message>
    <message>
        <source>%1: Personal Year %2</source>
        <translation>%1: Año Personal %2</translation>
    </message>
    <message>
        <source>%1:</source>
        <extracomment>Names whose working follows; %1 a person&apos;s name</extracomment>
        <translation>%1:</translation>
    </message>
    <message>
        <source>Overall score: %1 of 100, %2</source>
        <extracomment>%1 the overall score, %2 its band (&quot;a good fit&quot;)</extracomment>
        <translation>Puntuación global: %1 de 100 (%2)</translation>
    </message>
    <message>
        <source>The overall score weighs the five pairs: Life Path 40%, Destiny and Soul Urge 20% each, Inner Dreams and Birthday 10% each. A natural match scores 100, a compatible pair 75, a challenging pair 50. From 85 the two of you are in harmony, from 70 a good fit; below 70 there is room to grow.</source>
        <translation>La puntuación global pondera los cinco pares: Camino de Vida 40&#xa0;%, Destino e Impulso del Alma 20&#xa0;% cada uno, Sueños Internos y Día de Nacimiento 10&#xa0;% cada uno. Una afinidad natural puntúa 100; un par compatible, 75, y un par exigente, 50. A partir de 85, las dos personas están en armonía; a partir de 70, en buena sintonía; por debajo de 70, tienen margen de crecimiento.</translation>
    </message>
</context>
<context>
    <name>Entry</name>
    <message>
        <source>Please Enter Your First Name</source>
        <translation>Escribe tu nombre.</translation>
    </message>
    <message>
        <source>Please Enter Your First Name In Letters</source>
        <translation>Escribe tu nombre con letras.</translation>
    </message>
    <message>
        <source>Please Enter Your Last Name</source>
        <translation>Escribe tu apellido.</translation>
    </message>
    <message>
        <source>Please Enter Your Last Name In Letters</source>
        <translation>Escribe tu apellido con letras.</translation>
    </message>
    <message>
        <source>Please Specify Your Birth Date</source>
        <translation>Indica el día de tu nacimiento.</translation>
    </message>
    <message>
        <source>Please Specify Your Birth Month</source>
        <translation>Indica el mes de tu nacimiento.</translation>
    </message>
    <message>
        <source>Please Specify Your Birth Year</source>
        <translation>Indica el año de tu nacimiento.</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month!</source>
        <translation>¡Indica un día o un mes válido!</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month !</source>
        <translation>¡El día o el mes no es válido!</translation>
    </message>
</context>
<context>
    <name>Forecast</name>
    <message>
        <source>The years of a forecast run from %1 to %2.</source>
        <translation>Los años de un pronóstico van de %1 a %2.</translation>
    </message>
    <message>
        <source>The last year, %1, comes before the first, %2.</source>
        <translation>El último año, %1, es anterior al primero, %2.</translation>
    </message>
    <message numerus="yes">
        <source>A forecast covers at most %n years.</source>
        <translation>
            <numerusform>Un pronóstico abarca como máximo %n año.</numerusform>
            <numerusform>Un pronóstico abarca como máximo %n años.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>month and year</comment>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Personal Days of %1, born %2</source>
        <translation>Días Personales de %1 (nacimiento: %2)</translation>
    </message>
    <message>
        <source>Each day shows its date, its Personal Day and the day&apos;s keyword. Today is framed.</source>
        <translation>Cada día muestra su fecha, su Día Personal y la palabra clave del día. El día de hoy aparece enmarcado.</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>Calendar of %1</source>
        <translation>Calendario de %1</translation>
    </message>
    <message>
        <source>no letter</source>
        <translation>ninguna letra</translation>
    </message>
    <message>
        <source>%1, age %2</source>
        <translation>%1, a los %2 años</translation>
    </message>
    <message>
        <source>Personal Year: %1</source>
        <translation>Año Personal: %1</translation>
    </message>
    <message>
        <source>Universal Year: %1</source>
        <translation>Año Universal: %1</translation>
    </message>
    <message>
        <source>Essence: %1</source>
        <translation>Esencia: %1</translation>
    </message>
    <message>
        <source>Physical Transit: %1 (%2)</source>
        <translation>Tránsito Físico: %1 (%2)</translation>
    </message>
    <message>
        <source>Mental Transit: %1 (%2)</source>
        <translation>Tránsito Mental: %1 (%2)</translation>
    </message>
    <message>
        <source>Spiritual Transit: %1 (%2)</source>
        <translation>Tránsito Espiritual: %1 (%2)</translation>
    </message>
    <message>
        <source>Pinnacle %1 in force: %2</source>
        <translation>Pináculo %1 vigente: %2</translation>
    </message>
    <message>
        <source>Challenge %1 in force: %2</source>
        <translation>Desafío %1 vigente: %2</translation>
    </message>
    <message>
        <source>No Pinnacle in force</source>
        <translation>Ningún Pináculo vigente</translation>
    </message>
    <message>
        <source>No Challenge in force</source>
        <translation>Ningún Desafío vigente</translation>
    </message>
    <message>
        <source>Life Path Period %1 in force: %2</source>
        <translation>Período %1 del Camino de Vida vigente: %2</translation>
    </message>
    <message>
        <source>No Life Path Period in force</source>
        <translation>Ningún Período del Camino de Vida vigente</translation>
    </message>
    <message>
        <source>The years before the birth year, %1, are given as the reading&apos;s rules give them: no letter is in transit, the Essence is 0, and no Pinnacle, Challenge or Life Path Period is in force. Their Personal and Universal Years do not count from birth and are given as for any year.</source>
        <translation>Los años anteriores al año de nacimiento, %1, se dan tal como los dan las reglas de la lectura: ninguna letra está en tránsito, la Esencia es 0 y no hay ningún Pináculo, Desafío ni Período del Camino de Vida vigente. Sus Años Personales y Universales no se cuentan desde el nacimiento y se dan como los de cualquier otro año.</translation>
    </message>
    <message>
        <source>Forecast of %1</source>
        <translation>Pronóstico de %1</translation>
    </message>
    <message>
        <source>The year %1</source>
        <translation>El año %1</translation>
    </message>
    <message>
        <source>The years %1 to %2</source>
        <translation>Los años de %1 a %2</translation>
    </message>
    <message>
        <source>%1: Personal Day %2, %3</source>
        <translation>%1: Día Personal %2, %3</translation>
    </message>
</context>
<context>
    <name>ForecastWindow</name>
    <message>
        <source>1st</source>
        <extracomment>The place of a Pinnacle, Challenge or Life Path period in force, as the Years table shows it</extracomment>
        <translation>1.º</translation>
    </message>
    <message>
        <source>2nd</source>
        <translation>2.º</translation>
    </message>
    <message>
        <source>3rd</source>
        <translation>3.º</translation>
    </message>
    <message>
        <source>4th</source>
        <translation>4.º</translation>
    </message>
</context>
<context>
    <name>NumerologyError</name>
    <message>
        <source>Overflow</source>
        <translation>Desbordamiento</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>División por cero</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>Tipos no coincidentes</translation>
    </message>
</context>
<context>
    <name>Person</name>
    <message>
        <source>%1 %2, %3</source>
        <comment>A date of birth: %1 the month&apos;s name, %2 the day, %3 the year</comment>
        <translation>%2 de %1 de %3</translation>
    </message>
</context>
<context>
    <name>PersonEntry</name>
    <message>
        <source>Name</source>
        <translation>Nombre completo</translation>
    </message>
    <message>
        <source>Letters typed here become capitals.</source>
        <translation>Las letras que escribas aquí se convierten en mayúsculas.</translation>
    </message>
    <message>
        <source>* First Name</source>
        <translation>* Nombre</translation>
    </message>
    <message>
        <source>First name (required)</source>
        <translation>Nombre (obligatorio)</translation>
    </message>
    <message>
        <source>Middle Name</source>
        <translation>Segundo nombre</translation>
    </message>
    <message>
        <source>Middle name</source>
        <translation>Segundo nombre</translation>
    </message>
    <message>
        <source>* Last Name</source>
        <translation>* Apellido</translation>
    </message>
    <message>
        <source>Last name (required)</source>
        <translation>Apellido (obligatorio)</translation>
    </message>
    <message>
        <source>* Birth Day</source>
        <translation>* Fecha de nacimiento</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mes</translation>
    </message>
    <message>
        <source>Month of birth</source>
        <translation>Mes de nacimiento</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>Day of birth</source>
        <translation>Día de nacimiento</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>Year of birth</source>
        <translation>Año de nacimiento</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Nota:</translation>
    </message>
    <message>
        <source>This program has been designed keeping in mind date settings according to MM/DD/YYYY format</source>
        <translation>Este programa se diseñó pensando en fechas con el formato MM/DD/AAAA</translation>
    </message>
    <message>
        <source>Select the source file</source>
        <translation>Elegir el archivo de origen</translation>
    </message>
    <message>
        <source>Velor Reading (*.num)</source>
        <translation>Lectura de Velor (*.num)</translation>
    </message>
    <message>
        <source>Please Check The File.</source>
        <translation>Comprueba el archivo.</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>LifePath Number</source>
        <translation>Número del Camino de Vida</translation>
    </message>
    <message>
        <source>Your LifePath Number is: %1</source>
        <translation>Tu Número del Camino de Vida es: %1</translation>
    </message>
    <message>
        <source>This is one of the most important numbers. Sometimes it is also called the Life Direction Number. This represents who you are at birth. It gives a broad outline of the various good and bad opportunities and struggles that you may have to face throughout your life.</source>
        <translation>Es uno de los números más importantes. A veces también se le llama Número de la Dirección de Vida. Representa quién eres al nacer. Traza a grandes rasgos las diversas oportunidades, buenas y malas, y las luchas que quizá debas afrontar a lo largo de tu vida.</translation>
    </message>
    <message>
        <source>Destiny / Expression Number</source>
        <translation>Número del Destino / de la Expresión</translation>
    </message>
    <message>
        <source>Your Destiny Number is: %1</source>
        <translation>Tu Número del Destino es: %1</translation>
    </message>
    <message>
        <source>This number describes your vibration in the world and the tasks that you must achieve in this lifetime using the name given to you. Destiny / Expression number more correctly reads as what you MUST strive to become with the development of talents you are born with.</source>
        <translation>Este número describe tu vibración en el mundo y las tareas que debes cumplir en esta vida con el nombre que te dieron. El Número del Destino / de la Expresión se lee, con más exactitud, como aquello en lo que DEBES esforzarte por convertirte, desarrollando los talentos con los que naciste.</translation>
    </message>
    <message>
        <source>Soul Urge Number</source>
        <translation>Número del Impulso del Alma</translation>
    </message>
    <message>
        <source>Your Soul Urge Number is:%1</source>
        <translation>Tu Número del Impulso del Alma es: %1</translation>
    </message>
    <message>
        <source>The Soul Urge Number, also called the Heart&apos;s Desire, comes from the vowels of your name. It describes what you want most deeply: the motive behind your choices in work, love and personal growth, which you may not always show to others. Knowing it helps you recognize what truly satisfies you.</source>
        <translation>El Número del Impulso del Alma, también llamado Deseo del Corazón, sale de las vocales de tu nombre. Describe lo que anhelas en lo más hondo: el motivo de tus elecciones en el trabajo, el amor y el crecimiento personal, que no siempre dejas ver a los demás. Conocerlo te ayuda a reconocer lo que de verdad te llena.</translation>
    </message>
    <message>
        <source>Inner Dream Number</source>
        <translation>Número de los Sueños Internos</translation>
    </message>
    <message>
        <source>Your InnerDream Number is: %1</source>
        <translation>Tu Número de los Sueños Internos es: %1</translation>
    </message>
    <message>
        <source>As the name suggests, this number is associated with your personality or your nature. This signifies your comfort level in relationships and how much of yourself you are willing to let others know about.</source>
        <translation>Como su nombre indica, este número se asocia con tu personalidad o tu naturaleza. Señala cuánta comodidad sientes en las relaciones y cuánto de ti quieres dejar que conozcan los demás.</translation>
    </message>
    <message>
        <source>BirthDay Number</source>
        <translation>Número del Día de Nacimiento</translation>
    </message>
    <message>
        <source>Your BirthDay Number is: %1</source>
        <translation>Tu Número del Día de Nacimiento es: %1</translation>
    </message>
    <message>
        <source>This describes what may happen in your middle years. It also tells you about the various talents you possess.</source>
        <translation>Describe lo que puede suceder en los años centrales de tu vida. También te habla de los diversos talentos que posees.</translation>
    </message>
    <message>
        <source>Personal Year</source>
        <translation>Año Personal</translation>
    </message>
    <message>
        <source>Your Personal Year is: %1</source>
        <translation>Tu Año Personal es: %1</translation>
    </message>
    <message>
        <source>This number describes the pattern of the particular year. Each year you work through one of the nine Personal Years that define your experiences in life. It is concurrent with the calendar year.</source>
        <translation>Este número describe la pauta de un año concreto. Cada año recorres uno de los nueve Años Personales que definen tus experiencias en la vida. Coincide con el año del calendario.</translation>
    </message>
    <message>
        <source>Personal Month</source>
        <translation>Mes Personal</translation>
    </message>
    <message>
        <source>Your Personal Month Number is: %1</source>
        <translation>Tu Número del Mes Personal es: %1</translation>
    </message>
    <message>
        <source>The Personal Month number describes what your lessons are during the course of the month, the trends and particular influences that are affecting you personally.</source>
        <translation>El Número del Mes Personal describe cuáles son tus lecciones a lo largo del mes: las tendencias y las influencias particulares que te afectan en lo personal.</translation>
    </message>
    <message>
        <source>Personal Day</source>
        <translation>Día Personal</translation>
    </message>
    <message>
        <source>Your Personal Day is:%1</source>
        <translation>Tu Día Personal es: %1</translation>
    </message>
    <message>
        <source>What you think, imagine and do during the day sets the platform and example for the days to come. It is wise to pay close attention to the energy and purpose of the Personal Day.</source>
        <translation>Lo que piensas, imaginas y haces durante el día sienta la base y el ejemplo para los días que vendrán. Conviene prestar mucha atención a la energía y al propósito del Día Personal.</translation>
    </message>
    <message>
        <source>Essence</source>
        <translation>Esencia</translation>
    </message>
    <message>
        <source>Your Essence Number is: %1</source>
        <translation>Tu Número de la Esencia es: %1</translation>
    </message>
    <message>
        <source>This particular number indicates the possibilities that may arise during a specific time period. Your Essence Number uses the letters in your name to describe the different influences you may face.</source>
        <translation>Este número indica las posibilidades que pueden surgir durante un período determinado. Tu Número de la Esencia se vale de las letras de tu nombre para describir las distintas influencias a las que puedes enfrentarte.</translation>
    </message>
    <message>
        <source>Hidden Passion Number</source>
        <translation>Número de la Pasión Oculta</translation>
    </message>
    <message>
        <source>Your Hidden Passion Number is:%1</source>
        <translation>Tu Número de la Pasión Oculta es: %1</translation>
    </message>
    <message>
        <source>The Hidden Passion Number unleashes the special talents and strengths that seem to stand out from your personality. This number has the power to shape your life and enable you to express your sleeping talents.</source>
        <translation>El Número de la Pasión Oculta libera los talentos especiales y las fortalezas que parecen sobresalir en tu personalidad. Tiene el poder de dar forma a tu vida y de permitirte expresar tus talentos dormidos.</translation>
    </message>
    <message>
        <source>Balance Number</source>
        <translation>Número del Equilibrio</translation>
    </message>
    <message>
        <source>Your Balance Number is: %1</source>
        <translation>Tu Número del Equilibrio es: %1</translation>
    </message>
    <message>
        <source>The Balance Number describes how you react to life&apos;s challenges. It motivates you to handle them at your best. So the Balance Number reveals your strengths in emotional or turbulent times.</source>
        <translation>El Número del Equilibrio describe cómo reaccionas ante los retos de la vida y te impulsa a afrontarlos lo mejor posible. Así, revela tus fortalezas en los momentos emotivos o turbulentos.</translation>
    </message>
    <message>
        <source>Subconscious Self Number</source>
        <translation>Número del Yo Subconsciente</translation>
    </message>
    <message>
        <source>Your Subconscious Self Number is: %1</source>
        <translation>Tu Número del Yo Subconsciente es: %1</translation>
    </message>
    <message>
        <source>This number shows how you deal with and respond to sudden situations. The Subconscious Self reflects the confidence you have in your personal power and competence, as well as the part of your nature that needs to be strengthened.</source>
        <translation>Este número muestra cómo manejas las situaciones repentinas y cómo respondes a ellas. El Yo Subconsciente refleja la confianza que tienes en tu poder y tu competencia personales, así como la parte de tu naturaleza que necesita fortalecerse.</translation>
    </message>
    <message>
        <source>L/E Bridge Number</source>
        <translation>Número del Puente C/E</translation>
    </message>
    <message>
        <source>Your L/E Bridge Number is: %1</source>
        <translation>Tu Número del Puente C/E es: %1</translation>
    </message>
    <message>
        <source>This number answers the &apos;whom&apos; in you. The L/E Bridge Number helps you understand yourself and close the gap with the path you are taking in your life. It helps you change the factors that are stopping you from leading a happy and prosperous life.</source>
        <translation>Este número responde al &apos;quién&apos; que hay en ti. El Número del Puente C/E te ayuda a comprenderte y a acortar la distancia con el camino que sigues en la vida. Te ayuda a cambiar los factores que te impiden llevar una vida feliz y próspera.</translation>
    </message>
    <message>
        <source>H/P Bridge Number</source>
        <translation>Número del Puente D/P</translation>
    </message>
    <message>
        <source>Your H/P Bridge Number is: %1</source>
        <translation>Tu Número del Puente D/P es: %1</translation>
    </message>
    <message>
        <source>This number tries to close the gap between how you think you are projecting yourself and the way people see you. This will help improve your relationships and let others see the real you.</source>
        <translation>Este número intenta acortar la distancia entre la imagen que crees proyectar y la manera en que te ven los demás. Eso te ayudará a mejorar tus relaciones y permitirá que los demás vean cómo eres de verdad.</translation>
    </message>
    <message>
        <source>First Challenge Number is %1</source>
        <translation>El Número del Primer Desafío es %1</translation>
    </message>
    <message>
        <source>Second Challenge Number is %1</source>
        <translation>El Número del Segundo Desafío es %1</translation>
    </message>
    <message>
        <source>Third Challenge Number is %1</source>
        <translation>El Número del Tercer Desafío es %1</translation>
    </message>
    <message>
        <source>Fourth Challenge Number is %1</source>
        <translation>El Número del Cuarto Desafío es %1</translation>
    </message>
    <message>
        <source>Challenge Number</source>
        <translation>Número del Desafío</translation>
    </message>
    <message>
        <source>Your Challenge Numbers are: %1</source>
        <translation>Tus Números de los Desafíos son: %1</translation>
    </message>
    <message>
        <source>This number indicates what you must understand and learn in the various cycles of your life. This represents the challenges you will be facing in the coming future.</source>
        <translation>Este número indica lo que debes comprender y aprender en los distintos ciclos de tu vida. Representa los retos que afrontarás en el futuro próximo.</translation>
    </message>
    <message>
        <source>Life Path Period 1 from age 0 - %1 is %2</source>
        <translation>El Período 1 del Camino de Vida, de los 0 a los %1 años, es %2</translation>
    </message>
    <message>
        <source>Life Path Period 2 from age %1 - %2 is %3</source>
        <translation>El Período 2 del Camino de Vida, de los %1 a los %2 años, es %3</translation>
    </message>
    <message>
        <source>Life Path Period 3 from age %1 on is %2</source>
        <translation>El Período 3 del Camino de Vida, desde los %1 años, es %2</translation>
    </message>
    <message>
        <source>LifePath Periods</source>
        <translation>Períodos del Camino de Vida</translation>
    </message>
    <message>
        <source>Your Current LifePath Period Number is: %1</source>
        <translation>El número de tu período actual del Camino de Vida es: %1</translation>
    </message>
    <message>
        <source>This number describes the general influences on the life of a person. The first cycle helps you know yourself better and come to terms with your surroundings. The second cycle helps you understand your true self and develop your creative talents. The third cycle is the blooming period with more self-expression and complete understanding.</source>
        <translation>Este número describe las influencias generales en la vida de una persona. El primer ciclo te ayuda a conocerte mejor y a aceptar tu entorno. El segundo ciclo te ayuda a comprender tu verdadero yo y a desarrollar tus talentos creativos. El tercer ciclo es el período de florecimiento, con más expresión personal y una comprensión plena.</translation>
    </message>
    <message>
        <source>Your Maturity Number is dependent on your LifePath Number and Destiny Number. Please calculate these two figures first</source>
        <translation>Tu Número de Madurez depende de tu Número del Camino de Vida y de tu Número del Destino. Calcula primero esas dos cifras</translation>
    </message>
    <message>
        <source>Maturity Number</source>
        <translation>Número de Madurez</translation>
    </message>
    <message>
        <source>Your Maturity Number is: %1</source>
        <translation>Tu Número de Madurez es: %1</translation>
    </message>
    <message>
        <source>The Maturity Number describes your underlying wishes, desires, and goals for your later years. It gives you a definite direction in life and what you may contribute back to the universe with your unique expressions, creations, and knowledge cultivated from this life.</source>
        <translation>El Número de Madurez describe los anhelos, deseos y metas que subyacen en ti para los años de tu madurez. Te da una dirección definida en la vida y señala lo que puedes devolver al universo con tus expresiones y creaciones únicas y con el conocimiento cultivado en esta vida.</translation>
    </message>
    <message>
        <source>Mental</source>
        <translation>Mental</translation>
    </message>
    <message>
        <source>Physical</source>
        <translation>Físico</translation>
    </message>
    <message>
        <source>Emotional</source>
        <translation>Emocional</translation>
    </message>
    <message>
        <source>Intuitive</source>
        <translation>Intuitivo</translation>
    </message>
    <message>
        <source>towards Mental</source>
        <translation>predomina el plano Mental</translation>
    </message>
    <message>
        <source>towards Physical</source>
        <translation>predomina el plano Físico</translation>
    </message>
    <message>
        <source>towards Emotional</source>
        <translation>predomina el plano Emocional</translation>
    </message>
    <message>
        <source>towards Intuitive</source>
        <translation>predomina el plano Intuitivo</translation>
    </message>
    <message>
        <source>balanced across all four planes</source>
        <translation>equilibrio entre los cuatro planos</translation>
    </message>
    <message>
        <source>%1, %2 and %3</source>
        <translation>%1, %2 y %3</translation>
    </message>
    <message>
        <source>balanced between the %1 planes</source>
        <translation>equilibrio entre los planos %1</translation>
    </message>
    <message>
        <source>balanced between the %1 and %2 planes</source>
        <translation>equilibrio entre los planos %1 y %2</translation>
    </message>
    <message>
        <source>Mental Ability %1 - %2</source>
        <translation>Capacidad Mental %1 - %2</translation>
    </message>
    <message>
        <source>Physical Ability %1 - %2</source>
        <translation>Capacidad Física %1 - %2</translation>
    </message>
    <message>
        <source>Emotional Ability %1 - %2</source>
        <translation>Capacidad Emocional %1 - %2</translation>
    </message>
    <message>
        <source>Intuitive Ability %1 - %2</source>
        <translation>Capacidad Intuitiva %1 - %2</translation>
    </message>
    <message>
        <source>Weak</source>
        <translation>Débil</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>Fuerte</translation>
    </message>
    <message>
        <source>Personal Aspects</source>
        <translation>Aspectos Personales</translation>
    </message>
    <message>
        <source>Your Planes of Expression is %1</source>
        <translation>Tus Planos de Expresión: %1</translation>
    </message>
    <message>
        <source>Your Personal Aspects: </source>
        <translation>Tus Aspectos Personales: </translation>
    </message>
    <message>
        <source>These numbers show a person&apos;s temperament and expression. You are described in four planes, namely Mental, Physical, Emotional and Intuitive. This shows which of the four planes are stronger in you.</source>
        <translation>Estos números muestran el temperamento y la expresión de una persona. Tu descripción se reparte en cuatro planos: Mental, Físico, Emocional e Intuitivo. Así se ve cuáles de los cuatro planos tienen más fuerza en ti.</translation>
    </message>
    <message>
        <source>Plane of expression: Physical (body):</source>
        <translation>Plano de Expresión: Físico (cuerpo):</translation>
    </message>
    <message>
        <source>Planes of expression: Mental (mind): </source>
        <translation>Plano de Expresión: Mental (mente): </translation>
    </message>
    <message>
        <source>Plane of Expression: Emotional (heart): </source>
        <translation>Plano de Expresión: Emocional (corazón): </translation>
    </message>
    <message>
        <source>Plane of Expression: Intuitive (spirit):</source>
        <translation>Plano de Expresión: Intuitivo (espíritu):</translation>
    </message>
    <message>
        <source>First Pinnacle from age %1-%2 years is %3</source>
        <translation>El Primer Pináculo, de los %1 a los %2 años, es %3</translation>
    </message>
    <message>
        <source>Second Pinnacle from age %1-%2 is %3</source>
        <translation>El Segundo Pináculo, de los %1 a los %2 años, es %3</translation>
    </message>
    <message>
        <source>Third Pinnacle from age %1-%2 is %3</source>
        <translation>El Tercer Pináculo, de los %1 a los %2 años, es %3</translation>
    </message>
    <message>
        <source>Fourth Pinnacle from age %1 &amp; beyond is %2</source>
        <translation>El Cuarto Pináculo, desde los %1 años en adelante, es %2</translation>
    </message>
    <message>
        <source>Pinnacle Phases</source>
        <translation>Fases de los Pináculos</translation>
    </message>
    <message>
        <source>Pinnacles represent moments in your life in which you understand the goals you have to achieve and the features you need to integrate into your character to achieve them. You can prepare yourself for the future by knowing your pinnacle numbers. The different cycles are for different periods of your life.</source>
        <translation>Los Pináculos representan momentos de tu vida en los que comprendes las metas que tienes que alcanzar y los rasgos que necesitas integrar en tu carácter para lograrlas. Conocer los números de tus Pináculos te permite prepararte para el futuro. Cada ciclo corresponde a un período distinto de tu vida.</translation>
    </message>
    <message>
        <source>Karmic Lesson Number</source>
        <translation>Número de Lecciones Kármicas</translation>
    </message>
    <message>
        <source>Your Karmic Lesson Number is: %1</source>
        <translation>Tu Número de Lecciones Kármicas es: %1</translation>
    </message>
    <message>
        <source>Karmic Lessons are areas that you are presently weak in, and that you must look into and work on in this life. There can be more than one Karmic Lesson for a person.</source>
        <translation>Las Lecciones Kármicas son áreas en las que hoy tienes puntos débiles y que debes examinar y trabajar en esta vida. Una persona puede tener más de una Lección Kármica.</translation>
    </message>
    <message>
        <source>Karmic Debt Numbers%1</source>
        <translation>Números de Deuda Kármica%1</translation>
    </message>
    <message>
        <source>Karmic Debt Number: %1</source>
        <translation>Número de Deuda Kármica: %1</translation>
    </message>
    <message>
        <source>This number signifies some mistake or misuse of opportunities in your previous lifetime that is reflected in the present lifetime. You can rectify the error in this lifetime by taking an additional burden known as Karmic Debt.</source>
        <translation>Este número señala algún error o mal uso de las oportunidades en tu vida anterior que se refleja en la vida presente. Puedes enmendar el error en esta vida asumiendo una carga adicional conocida como Deuda Kármica.</translation>
    </message>
    <message>
        <source>Rational Thought Number</source>
        <translation>Número del Pensamiento Racional</translation>
    </message>
    <message>
        <source>Your Rational Thought Number is: %1</source>
        <translation>Tu Número del Pensamiento Racional es: %1</translation>
    </message>
    <message>
        <source>The Rational Thought Number reveals your particular way of thinking. This number describes your logical ability and lays out a map of the way your mind works.</source>
        <translation>El Número del Pensamiento Racional revela tu manera particular de pensar. Describe tu capacidad lógica y traza un mapa del funcionamiento de tu mente.</translation>
    </message>
    <message>
        <source>Name: %1 %2 %3</source>
        <translation>Nombre: %1 %2 %3</translation>
    </message>
    <message>
        <source>Date of Birth: %1 %2, %3</source>
        <translation>Fecha de nacimiento: %2 de %1 de %3</translation>
    </message>
    <message>
        <source>How it was calculated</source>
        <translation>Cómo se calculó</translation>
    </message>
    <message>
        <source>Report Generated By %1</source>
        <translation>Informe generado por %1</translation>
    </message>
    <message>
        <source>Numerology reading</source>
        <translation>Lectura numerológica</translation>
    </message>
    <message>
        <source>Numerology reading of %1</source>
        <translation>Lectura numerológica de %1</translation>
    </message>
</context>
<context>
    <name>Working</name>
    <message>
        <source>%1: no letter to count, 0</source>
        <translation>%1: ninguna letra que contar, 0</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: %2 = %3</source>
        <translation>%1: %2 = %3</translation>
    </message>
    <message>
        <source>%1: digits %2 = %3</source>
        <translation>%1: cifras %2 = %3</translation>
    </message>
    <message>
        <source>%1: %2 + %3 = %4</source>
        <translation>%1: %2 + %3 = %4</translation>
    </message>
    <message>
        <source>%1: first and last digits %2 + %3 = %4</source>
        <translation>%1: primera y última cifra %2 + %3 = %4</translation>
    </message>
    <message>
        <source>%1 is a master number and is kept</source>
        <translation>%1 es un número maestro y se conserva</translation>
    </message>
    <message>
        <source>The personal cycles run from 1 to 9: %1 counts as %2</source>
        <translation>Los ciclos personales van del 1 al 9: %1 cuenta como %2</translation>
    </message>
    <message>
        <source>Letters with marks count as their base letters: %1 is counted as %2</source>
        <translation>Las letras con marcas cuentan como su letra base: %1 se cuenta como %2</translation>
    </message>
    <message>
        <source>Life Path</source>
        <translation>Camino de Vida</translation>
    </message>
    <message>
        <source>Destiny</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>Soul Urge</source>
        <translation>Impulso del Alma</translation>
    </message>
    <message>
        <source>Inner Dreams</source>
        <translation>Sueños Internos</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Día de Nacimiento</translation>
    </message>
    <message>
        <source>Challenges</source>
        <translation>Desafíos</translation>
    </message>
    <message>
        <source>Personal Year</source>
        <translation>Año Personal</translation>
    </message>
    <message>
        <source>Personal Day</source>
        <translation>Día Personal</translation>
    </message>
    <message>
        <source>Personal Month</source>
        <translation>Mes Personal</translation>
    </message>
    <message>
        <source>Life Path Periods</source>
        <translation>Períodos del Camino de Vida</translation>
    </message>
    <message>
        <source>Maturity</source>
        <translation>Madurez</translation>
    </message>
    <message>
        <source>Essence</source>
        <translation>Esencia</translation>
    </message>
    <message>
        <source>Planes of Expression</source>
        <translation>Planos de Expresión</translation>
    </message>
    <message>
        <source>Pinnacles</source>
        <translation>Pináculos</translation>
    </message>
    <message>
        <source>Hidden Passion</source>
        <translation>Pasión Oculta</translation>
    </message>
    <message>
        <source>Karmic Lessons</source>
        <translation>Lecciones Kármicas</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Equilibrio</translation>
    </message>
    <message>
        <source>Karmic Debt</source>
        <translation>Deuda Kármica</translation>
    </message>
    <message>
        <source>Subconscious Self</source>
        <translation>Yo Subconsciente</translation>
    </message>
    <message>
        <source>L/E Bridge</source>
        <translation>Puente C/E</translation>
    </message>
    <message>
        <source>H/P Bridge</source>
        <translation>Puente D/P</translation>
    </message>
    <message>
        <source>Rational Thought</source>
        <translation>Pensamiento Racional</translation>
    </message>
    <message>
        <source>Day %1, month %2, year %3</source>
        <translation>Día %1, mes %2, año %3</translation>
    </message>
    <message>
        <source>%1 counts %2</source>
        <translation>%1 vale %2</translation>
    </message>
    <message>
        <source>Day, month and year: %1 = %2</source>
        <translation>Día, mes y año: %1 = %2</translation>
    </message>
    <message>
        <source>Every letter of the names, vowels and consonants alike:</source>
        <translation>Todas las letras de los nombres, vocales y consonantes por igual:</translation>
    </message>
    <message>
        <source>Total: %1 = %2</source>
        <translation>Total: %1 = %2</translation>
    </message>
    <message>
        <source>The name has no vowel and no Y: 0</source>
        <translation>El nombre no tiene vocales ni Y: 0</translation>
    </message>
    <message>
        <source>No A, E, I, O or U in the name, so Y counts as the vowel: %1 = %2</source>
        <translation>El nombre no tiene A, E, I, O ni U, así que la Y cuenta como vocal: %1 = %2</translation>
    </message>
    <message>
        <source>The vowels A, E, I, O, U (Y is not a vowel here): %1 = %2</source>
        <translation>Las vocales A, E, I, O, U (aquí la Y no es vocal): %1 = %2</translation>
    </message>
    <message>
        <source>The vowels A, E, I, O, U (Y is not a vowel here): %1</source>
        <translation>Las vocales A, E, I, O, U (aquí la Y no es vocal): %1</translation>
    </message>
    <message>
        <source>The name has no consonant: 0</source>
        <translation>El nombre no tiene consonantes: 0</translation>
    </message>
    <message>
        <source>The consonants (Y counts as one): %1 = %2</source>
        <translation>Las consonantes (la Y cuenta como una): %1 = %2</translation>
    </message>
    <message>
        <source>The consonants (Y counts as one): %1</source>
        <translation>Las consonantes (la Y cuenta como una): %1</translation>
    </message>
    <message>
        <source>The day of birth as it is, not reduced: %1</source>
        <translation>El día de nacimiento tal cual, sin reducir: %1</translation>
    </message>
    <message>
        <source>Day %1, month %2 (%3), year %4</source>
        <translation>Día %1, mes %2 (%3), año %4</translation>
    </message>
    <message>
        <source>First: month %1 and day %2 differ by %3</source>
        <translation>Primero: el mes %1 y el día %2 difieren en %3</translation>
    </message>
    <message>
        <source>Second: year %1 and day %2 differ by %3</source>
        <translation>Segundo: el año %1 y el día %2 difieren en %3</translation>
    </message>
    <message>
        <source>Third: the first %1 and the second %2 differ by %3</source>
        <translation>Tercero: el primero, %1, y el segundo, %2, difieren en %3</translation>
    </message>
    <message>
        <source>Fourth: year %1 and month %2 differ by %3</source>
        <translation>Cuarto: el año %1 y el mes %2 difieren en %3</translation>
    </message>
    <message>
        <source>Today is taken as %1</source>
        <translation>Se toma como fecha de hoy %1</translation>
    </message>
    <message>
        <source>Birth day and month: %1 + %2 = %3</source>
        <translation>Día y mes de nacimiento: %1 + %2 = %3</translation>
    </message>
    <message>
        <source>This year %1 + birth day and month %2 = %3</source>
        <translation>El año actual %1 + día y mes de nacimiento %2 = %3</translation>
    </message>
    <message>
        <source>Birth day %1 counts %2</source>
        <translation>El día de nacimiento %1 vale %2</translation>
    </message>
    <message>
        <source>Birth day %1 counts %2 (%3)</source>
        <translation>El día de nacimiento %1 vale %2 (%3)</translation>
    </message>
    <message>
        <source>Birth month %1 counts %2</source>
        <translation>El mes de nacimiento %1 vale %2</translation>
    </message>
    <message>
        <source>Today&apos;s day %1 counts %2</source>
        <translation>El día de hoy %1 vale %2</translation>
    </message>
    <message>
        <source>Today&apos;s day %1 counts %2 (%3)</source>
        <translation>El día de hoy %1 vale %2 (%3)</translation>
    </message>
    <message>
        <source>This month %1 counts %2</source>
        <translation>El mes actual %1 vale %2</translation>
    </message>
    <message>
        <source>This month %1 counts %2 (%3)</source>
        <translation>El mes actual %1 vale %2 (%3)</translation>
    </message>
    <message>
        <source>This year %1 counts %2</source>
        <translation>El año actual %1 vale %2</translation>
    </message>
    <message>
        <source>This year %1 counts %2 (%3)</source>
        <translation>El año actual %1 vale %2 (%3)</translation>
    </message>
    <message>
        <source>%1 = %2</source>
        <translation>%1 = %2</translation>
    </message>
    <message>
        <source>First period, ruled by the month: %1 counts %2</source>
        <translation>Primer período, regido por el mes: %1 vale %2</translation>
    </message>
    <message>
        <source>Second period, ruled by the day: %1 counts %2</source>
        <translation>Segundo período, regido por el día: %1 vale %2</translation>
    </message>
    <message>
        <source>Second period, ruled by the day: %1 counts %2 (%3)</source>
        <translation>Segundo período, regido por el día: %1 vale %2 (%3)</translation>
    </message>
    <message>
        <source>Third period, ruled by the year: %1 counts %2</source>
        <translation>Tercer período, regido por el año: %1 vale %2</translation>
    </message>
    <message>
        <source>Third period, ruled by the year: %1 counts %2 (%3)</source>
        <translation>Tercer período, regido por el año: %1 vale %2 (%3)</translation>
    </message>
    <message>
        <source>The three together: %1 = %2</source>
        <translation>Los tres juntos: %1 = %2</translation>
    </message>
    <message>
        <source>Age in calendar years: %1 - %2 = %3</source>
        <translation>Edad en años de calendario: %1 - %2 = %3</translation>
    </message>
    <message>
        <source>The tone %1 sets the ages: 0 - %2, %3 - %4, %5 on</source>
        <translation>El tono %1 fija las edades: 0 - %2, %3 - %4, desde %5</translation>
    </message>
    <message>
        <source>Current period: none yet (0)</source>
        <translation>Período actual: ninguno todavía (0)</translation>
    </message>
    <message>
        <source>Current period: %1</source>
        <translation>Período actual: %1</translation>
    </message>
    <message>
        <source>Maturity needs a Life Path and a Destiny; one of them is 0</source>
        <translation>La Madurez necesita un Camino de Vida y un Destino; uno de los dos es 0</translation>
    </message>
    <message>
        <source>%1: not yet born, 0</source>
        <translation>%1: todavía sin nacer, 0</translation>
    </message>
    <message numerus="yes">
        <source>%1: its letters span %n years; at age %2 (year %3 of the cycle) the letter is %4, value %5</source>
        <translation>
            <numerusform>%1: sus letras abarcan %n año; a los %2 años (año %3 del ciclo) la letra es %4, valor %5</numerusform>
            <numerusform>%1: sus letras abarcan %n años; a los %2 años (año %3 del ciclo) la letra es %4, valor %5</numerusform>
        </translation>
    </message>
    <message>
        <source>The letters in transit: %1 = %2</source>
        <translation>Las letras en tránsito: %1 = %2</translation>
    </message>
    <message>
        <source>Mental</source>
        <translation>Mental</translation>
    </message>
    <message>
        <source>Physical</source>
        <translation>Físico</translation>
    </message>
    <message>
        <source>Emotional</source>
        <translation>Emocional</translation>
    </message>
    <message>
        <source>Intuitive</source>
        <translation>Intuitivo</translation>
    </message>
    <message numerus="yes">
        <source>%n characters in the name</source>
        <translation>
            <numerusform>%n carácter en el nombre</numerusform>
            <numerusform>%n caracteres en el nombre</numerusform>
        </translation>
    </message>
    <message>
        <source>Weak</source>
        <translation>Débil</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>Fuerte</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>%1 (%2): %3, %4 x 100 / %5 = %6%, %7 (Average from %8%, Strong from %9%)</source>
        <translation>%1 (%2): %3, %4 x 100 / %5 = %6&#xa0;%, %7 (Medio desde %8&#xa0;%, Fuerte desde %9&#xa0;%)</translation>
    </message>
    <message>
        <source>No plane stands above the three others</source>
        <translation>Ningún plano destaca sobre los otros tres</translation>
    </message>
    <message>
        <source>Strongest plane: %1</source>
        <translation>Plano más fuerte: %1</translation>
    </message>
    <message>
        <source>First, month and day: %1 + %2 = %3, so %4</source>
        <translation>Primero, mes y día: %1 + %2 = %3, por tanto %4</translation>
    </message>
    <message>
        <source>First, month and day: %1 + %2 = %3; %4, so %5</source>
        <translation>Primero, mes y día: %1 + %2 = %3; %4, por tanto %5</translation>
    </message>
    <message>
        <source>Second, day and year: %1 + %2 = %3, so %4</source>
        <translation>Segundo, día y año: %1 + %2 = %3, por tanto %4</translation>
    </message>
    <message>
        <source>Second, day and year: %1 + %2 = %3; %4, so %5</source>
        <translation>Segundo, día y año: %1 + %2 = %3; %4, por tanto %5</translation>
    </message>
    <message>
        <source>Third, the first and the second: %1 + %2 = %3, so %4</source>
        <translation>Tercero, el primero y el segundo: %1 + %2 = %3, por tanto %4</translation>
    </message>
    <message>
        <source>Third, the first and the second: %1 + %2 = %3; %4, so %5</source>
        <translation>Tercero, el primero y el segundo: %1 + %2 = %3; %4, por tanto %5</translation>
    </message>
    <message>
        <source>Fourth, month and year: %1 + %2 = %3, so %4</source>
        <translation>Cuarto, mes y año: %1 + %2 = %3, por tanto %4</translation>
    </message>
    <message>
        <source>Fourth, month and year: %1 + %2 = %3; %4, so %5</source>
        <translation>Cuarto, mes y año: %1 + %2 = %3; %4, por tanto %5</translation>
    </message>
    <message>
        <source>The Life Path %1 sets the ages: %2-%3, %4-%5, %6-%7, %8 on</source>
        <translation>El Camino de Vida %1 fija las edades: %2-%3, %4-%5, %6-%7, desde %8</translation>
    </message>
    <message>
        <source>The name has no letter to count: 0</source>
        <translation>El nombre no tiene letras que contar: 0</translation>
    </message>
    <message>
        <source>How often each letter occurs: %1</source>
        <translation>Cuántas veces aparece cada letra: %1</translation>
    </message>
    <message numerus="yes">
        <source>The most frequent letter (the first of equals in the name): %1, %n times, value %2</source>
        <translation>
            <numerusform>La letra más frecuente (en un empate, la primera del nombre): %1, %n vez, valor %2</numerusform>
            <numerusform>La letra más frecuente (en un empate, la primera del nombre): %1, %n veces, valor %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Letters of each value in the name: %1</source>
        <translation>Letras de cada valor en el nombre: %1</translation>
    </message>
    <message>
        <source>Every value from 1 to 9 occurs: no Karmic Lesson</source>
        <translation>Aparecen todos los valores del 1 al 9: ninguna Lección Kármica</translation>
    </message>
    <message>
        <source>Missing, so Karmic Lessons: %1</source>
        <translation>Ausentes, y por tanto Lecciones Kármicas: %1</translation>
    </message>
    <message>
        <source>The initials: %1 = %2</source>
        <translation>Las iniciales: %1 = %2</translation>
    </message>
    <message>
        <source>Balance keeps no master number: %1 is reduced</source>
        <translation>El Equilibrio no conserva números maestros: %1 se reduce</translation>
    </message>
    <message numerus="yes">
        <source>Nine values less the %n missing (the Karmic Lessons): %1</source>
        <translation>
            <numerusform>Nueve valores menos el %n ausente (la Lección Kármica): %1</numerusform>
            <numerusform>Nueve valores menos los %n ausentes (las Lecciones Kármicas): %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Day of birth %1 counts %2</source>
        <translation>Día de nacimiento %1: vale %2</translation>
    </message>
    <message>
        <source>Day of birth %1 counts %2 (%3)</source>
        <translation>Día de nacimiento %1: vale %2 (%3)</translation>
    </message>
    <message>
        <source>Day %1 + first name %2 = %3</source>
        <translation>Día %1 + nombre %2 = %3</translation>
    </message>
    <message>
        <source>Life Path %1 and Destiny %2, their digits together: %3</source>
        <translation>Camino de Vida %1 y Destino %2, con sus cifras juntas: %3</translation>
    </message>
    <message>
        <source>Life Path, digit sum of the day %1</source>
        <translation>Camino de Vida, suma de las cifras del día %1</translation>
    </message>
    <message>
        <source>Life Path, digit sum of the day %1 (debt)</source>
        <translation>Camino de Vida, suma de las cifras del día %1 (deuda)</translation>
    </message>
    <message>
        <source>Destiny total %1</source>
        <translation>Total del Destino %1</translation>
    </message>
    <message>
        <source>Destiny total %1 (debt)</source>
        <translation>Total del Destino %1 (deuda)</translation>
    </message>
    <message>
        <source>Soul Urge total %1</source>
        <translation>Total del Impulso del Alma %1</translation>
    </message>
    <message>
        <source>Soul Urge total %1 (debt)</source>
        <translation>Total del Impulso del Alma %1 (deuda)</translation>
    </message>
    <message>
        <source>Inner Dreams total %1</source>
        <translation>Total de los Sueños Internos %1</translation>
    </message>
    <message>
        <source>Inner Dreams total %1 (debt)</source>
        <translation>Total de los Sueños Internos %1 (deuda)</translation>
    </message>
    <message>
        <source>Birthday %1</source>
        <translation>Día de Nacimiento %1</translation>
    </message>
    <message>
        <source>Birthday %1 (debt)</source>
        <translation>Día de Nacimiento %1 (deuda)</translation>
    </message>
    <message>
        <source>The sources: %1</source>
        <translation>Las fuentes: %1</translation>
    </message>
    <message>
        <source>None shows 13, 14, 16 or 19: no Karmic Debt (0)</source>
        <translation>Ninguna muestra 13, 14, 16 ni 19: sin Deuda Kármica (0)</translation>
    </message>
    <message>
        <source>The last source showing 13, 14, 16 or 19 gives the debt</source>
        <translation>La última fuente que muestra 13, 14, 16 o 19 da la deuda</translation>
    </message>
    <message>
        <source>They differ by %1</source>
        <translation>Difieren en %1</translation>
    </message>
    <message>
        <source>A bridge keeps no master number: %1 + %2 = %3</source>
        <translation>Un puente no conserva números maestros: %1 + %2 = %3</translation>
    </message>
    <message>
        <source>Error %1: %2</source>
        <translation>Error %1: %2</translation>
    </message>
    <message>
        <source>Destiny %1 and Life Path %2</source>
        <translation>Destino %1 y Camino de Vida %2</translation>
    </message>
    <message>
        <source>Soul Urge %1 and Inner Dreams %2</source>
        <translation>Impulso del Alma %1 y Sueños Internos %2</translation>
    </message>
    <message>
        <source>No Pinnacle in force: 0</source>
        <translation>Ningún Pináculo vigente: 0</translation>
    </message>
    <message>
        <source>No Challenge in force: 0</source>
        <translation>Ningún Desafío vigente: 0</translation>
    </message>
    <message>
        <source>Pinnacle in force: %1, value %2</source>
        <translation>Pináculo vigente: %1, valor %2</translation>
    </message>
    <message>
        <source>Challenge in force: %1, value %2</source>
        <translation>Desafío vigente: %1, valor %2</translation>
    </message>
    <message>
        <source>Universal Year: %1</source>
        <translation>Año Universal: %1</translation>
    </message>
    <message>
        <source>No Life Path period in force: 0</source>
        <translation>Ningún período del Camino de Vida vigente: 0</translation>
    </message>
    <message>
        <source>Life Path period in force: %1, value %2</source>
        <translation>Período del Camino de Vida vigente: %1, valor %2</translation>
    </message>
    <message>
        <source>The Life Path sets no Pinnacle ages: no Pinnacle or Challenge (0)</source>
        <translation>El Camino de Vida no fija edades de los Pináculos: ni Pináculo ni Desafío (0)</translation>
    </message>
    <message>
        <source>Age %1: not yet born, no Pinnacle or Challenge (0)</source>
        <translation>Edad %1: todavía sin nacer, ni Pináculo ni Desafío (0)</translation>
    </message>
    <message>
        <source>Age %1 is within the ages %2-%3: Pinnacle and Challenge %4</source>
        <translation>La edad %1 está entre los %2 y los %3 años: Pináculo y Desafío %4</translation>
    </message>
    <message>
        <source>Age %1 is within the ages %2 on: Pinnacle and Challenge %3</source>
        <translation>La edad %1 está en los %2 años o más: Pináculo y Desafío %3</translation>
    </message>
</context>
<context>
    <name>velor::AboutDialog</name>
    <message>
        <source>Velor Numerology is a numerology reading and numerology dictionary program. It gives free numerology readings, which gives an insight to your personality and thus helps you overcome your weaknesses and face life positively. It is also an easy reference of words and definitions related to the different meanings of numbers.</source>
        <translation>Velor Numerology es un programa de lecturas numerológicas con un diccionario de numerología. Ofrece lecturas numerológicas gratuitas que te permiten conocer mejor tu personalidad y, así, te ayudan a superar tus debilidades y a afrontar la vida con optimismo. Es también una consulta sencilla de palabras y definiciones relacionadas con los distintos significados de los números.</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website.</source>
        <translation>Oportunidad de negocio desde casa. Crea tu propio negocio en Internet y gana dinero en línea. Obtén este programa con tu propia marca para tu sitio web.</translation>
    </message>
    <message>
        <source>Click here for more details</source>
        <translation>Haz clic aquí para ver más detalles</translation>
    </message>
    <message>
        <source>Click here to read about Velor</source>
        <translation>Haz clic aquí para leer sobre Velor</translation>
    </message>
    <message>
        <source>Click here to visit %1</source>
        <translation>Haz clic aquí para visitar %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>velor::Batch</name>
    <message>
        <source>velor-reading: line %1: %2</source>
        <translation>velor-reading: línea %1: %2</translation>
    </message>
    <message>
        <source>the header names the column &apos;%1&apos; twice</source>
        <translation>la cabecera nombra dos veces la columna &apos;%1&apos;</translation>
    </message>
    <message numerus="yes">
        <source>the row has %n field(s) where the header has %1</source>
        <translation>
            <numerusform>la fila tiene %n campo donde la cabecera tiene %1</numerusform>
            <numerusform>la fila tiene %n campos donde la cabecera tiene %1</numerusform>
        </translation>
    </message>
    <message>
        <source>field %1 is not UTF-8 text</source>
        <translation>el campo %1 no es texto UTF-8</translation>
    </message>
    <message>
        <source>the today column takes a date as YYYY-MM-DD, not &apos;%1&apos;</source>
        <translation>la columna TODAY lleva una fecha con la forma YYYY-MM-DD, no &apos;%1&apos;</translation>
    </message>
    <message>
        <source>error %1: %2</source>
        <translation>error %1: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; already exists (--force replaces it)</source>
        <translation>&apos;%1&apos; ya existe (--force lo reemplaza)</translation>
    </message>
    <message>
        <source>cannot write &apos;%1&apos;: %2</source>
        <translation>no se puede escribir &apos;%1&apos;: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n row(s), %1 rows/s</source>
        <translation>
            <numerusform>%n fila, %1 filas/s</numerusform>
            <numerusform>%n filas, %1 filas/s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n row(s), %1 rows/s, %2 left</source>
        <translation>
            <numerusform>%n fila, %1 filas/s, faltan %2</numerusform>
            <numerusform>%n filas, %1 filas/s, faltan %2</numerusform>
        </translation>
    </message>
    <message>
        <source>It is not a folder.</source>
        <translation>No es una carpeta.</translation>
    </message>
    <message>
        <source>The folder cannot be created.</source>
        <translation>No se puede crear la carpeta.</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>la entrada estándar</translation>
    </message>
    <message>
        <source>velor-reading: cannot read &apos;%1&apos;: %2</source>
        <translation>velor-reading: no se puede leer &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>the header runs on past %1 bytes (is it a CSV file?)</source>
        <translation>la cabecera pasa de %1 bytes (¿es un archivo CSV?)</translation>
    </message>
    <message>
        <source>velor-reading: &apos;%1&apos; has no header row (it names the columns first, middle, last, month, day, year, today and id)</source>
        <translation>velor-reading: &apos;%1&apos; no tiene fila de cabecera (la que nombra las columnas FIRST, MIDDLE, LAST, MONTH, DAY, YEAR, TODAY e ID)</translation>
    </message>
    <message>
        <source>velor-reading: cannot write &apos;%1&apos;: %2</source>
        <translation>velor-reading: no se puede escribir &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>velor-reading: cannot write to &apos;%1&apos;: %2</source>
        <translation>velor-reading: no se puede escribir en &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>the row runs on past %1 bytes: the rest of the input is not read (is a quote never closed?)</source>
        <translation>la fila pasa de %1 bytes: el resto de la entrada no se lee (¿hay unas comillas sin cerrar?)</translation>
    </message>
    <message numerus="yes">
        <source>%n row(s): %1 read, %2 refused</source>
        <translation>
            <numerusform>%n fila; leídas: %1, rechazadas: %2</numerusform>
            <numerusform>%n filas; leídas: %1, rechazadas: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>the row is longer than %1 bytes (is a quote never closed?)</source>
        <translation>la fila ocupa más de %1 bytes (¿hay unas comillas sin cerrar?)</translation>
    </message>
    <message>
        <source>a quoted field is not closed before the end of the input</source>
        <translation>un campo entre comillas no se cierra antes del final de la entrada</translation>
    </message>
    <message>
        <source>field %1 has text after its closing quote</source>
        <translation>el campo %1 tiene texto después de sus comillas de cierre</translation>
    </message>
    <message>
        <source>the header has no column %1 (the columns are first, middle, last, month, day, year, today and id, in any order; middle, today and id may be left out; partner_first, partner_middle, partner_last, partner_month, partner_day and partner_year make a row a pair)</source>
        <translation>la cabecera no tiene la columna %1 (las columnas son FIRST, MIDDLE, LAST, MONTH, DAY, YEAR, TODAY e ID, en cualquier orden; MIDDLE, TODAY e ID pueden faltar; con PARTNER_FIRST, PARTNER_MIDDLE, PARTNER_LAST, PARTNER_MONTH, PARTNER_DAY y PARTNER_YEAR, la fila describe a dos personas)</translation>
    </message>
    <message>
        <source>a forecast is of one person: leave the partner columns empty</source>
        <extracomment>A row of a batch with partner columns, when --forecast is given</extracomment>
        <translation>un pronóstico es de una sola persona: deja vacías las columnas PARTNER_</translation>
    </message>
    <message>
        <source>the partner: %1</source>
        <extracomment>A row of a batch whose partner columns are refused; %1 the reason</extracomment>
        <translation>la otra persona: %1</translation>
    </message>
</context>
<context>
    <name>velor::ChartWindow</name>
    <message>
        <source>Chart</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>C&amp;hart</source>
        <translation>&amp;Gráfico</translation>
    </message>
    <message>
        <source>As &amp;Text</source>
        <translation>Como &amp;texto</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>Save as PD&amp;F</source>
        <translation>Guardar como PD&amp;F</translation>
    </message>
    <message>
        <source>Save as S&amp;VG</source>
        <translation>Guardar como S&amp;VG</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>The chart could not be saved to %1.</source>
        <extracomment>%1 the file&apos;s path</extracomment>
        <translation>No se pudo guardar el gráfico en %1.</translation>
    </message>
    <message>
        <source>Chart of %1</source>
        <extracomment>The accessible name of the drawn chart; %1 the person&apos;s name</extracomment>
        <translation>Gráfico de %1</translation>
    </message>
    <message>
        <source>The chart</source>
        <translation>El gráfico</translation>
    </message>
    <message>
        <source>The chart as text</source>
        <translation>El gráfico como texto</translation>
    </message>
    <message>
        <source>The chart, drawn or as text</source>
        <translation>El gráfico, dibujado o como texto</translation>
    </message>
    <message>
        <source>Prints the chart on the default printer.</source>
        <translation>Imprime el gráfico en la impresora predeterminada.</translation>
    </message>
    <message>
        <source>Saves the chart as a PDF document of one page.</source>
        <translation>Guarda el gráfico como un documento PDF de una página.</translation>
    </message>
    <message>
        <source>Saves the chart as an SVG drawing.</source>
        <translation>Guarda el gráfico como un dibujo SVG.</translation>
    </message>
    <message>
        <source>Closes the chart.</source>
        <translation>Cierra el gráfico.</translation>
    </message>
    <message>
        <source>The chart could not be printed.</source>
        <translation>No se pudo imprimir el gráfico.</translation>
    </message>
    <message>
        <source>No printer is set up on this computer.</source>
        <translation>No hay ninguna impresora configurada en este equipo.</translation>
    </message>
    <message>
        <source>Do you want to save the chart as a PDF file instead?</source>
        <translation>¿Quieres guardar el gráfico como archivo PDF en su lugar?</translation>
    </message>
    <message>
        <source>Save the Chart as PDF</source>
        <translation>Guardar el gráfico como PDF</translation>
    </message>
    <message>
        <source>PDF Document (*.pdf)</source>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Save the Chart as SVG</source>
        <translation>Guardar el gráfico como SVG</translation>
    </message>
    <message>
        <source>SVG Image (*.svg)</source>
        <translation>Imagen SVG (*.svg)</translation>
    </message>
</context>
<context>
    <name>velor::CompatibilityWindow</name>
    <message>
        <source>%1 and %2</source>
        <extracomment>The two people of a compatibility reading: %1 the first, %2 the second</extracomment>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>Compatibility Chart</source>
        <translation>Gráfico de compatibilidad</translation>
    </message>
    <message>
        <source>Compatibility chart of %1</source>
        <extracomment>The accessible name of the drawn chart of a pair; %1 both names</extracomment>
        <translation>Gráfico de compatibilidad de %1</translation>
    </message>
    <message>
        <source>Compatibility</source>
        <translation>Compatibilidad</translation>
    </message>
    <message>
        <source>Show the &amp;working</source>
        <translation>&amp;Mostrar el cálculo</translation>
    </message>
    <message>
        <source>Add &quot;How it was calculated&quot; under every pair: the values compared, how they meet, and how the score was weighed</source>
        <translation>Añadir &quot;Cómo se calculó&quot; bajo cada par: los valores comparados, cómo se relacionan y cómo se ponderó la puntuación</translation>
    </message>
    <message>
        <source>C&amp;hart</source>
        <translation>&amp;Gráfico</translation>
    </message>
    <message>
        <source>Shows the pair at a glance: the core numbers side by side, the two timelines and the score.</source>
        <translation>Muestra a las dos personas de un vistazo: los números centrales uno junto a otro, las dos líneas de vida y la puntuación.</translation>
    </message>
    <message>
        <source>&amp;Save Reading…</source>
        <translation>Guardar la &amp;lectura…</translation>
    </message>
    <message>
        <source>Saves the entry of %1, so that the pair can be opened again.</source>
        <extracomment>%1 the name of the reading form&apos;s person
----------
%1 the name of the second person</extracomment>
        <translation>Guarda los datos de %1 para poder volver a abrir la comparación.</translation>
    </message>
    <message>
        <source>Save P&amp;artner&apos;s Reading…</source>
        <translation>Guardar la lectura de la p&amp;areja…</translation>
    </message>
    <message>
        <source>Returns to the reading form.</source>
        <translation>Vuelve al formulario de lectura.</translation>
    </message>
    <message>
        <source>Save the Partner&apos;s Reading</source>
        <translation>Guardar la lectura de la pareja</translation>
    </message>
    <message>
        <source>Velor Reading (*.num)</source>
        <translation>Lectura de Velor (*.num)</translation>
    </message>
    <message>
        <source>The reading could not be saved to %1.</source>
        <extracomment>%1 the file&apos;s path</extracomment>
        <translation>No se pudo guardar la lectura en %1.</translation>
    </message>
    <message>
        <source>%1 and %2 compatibility</source>
        <extracomment>The start of a file name: %1 and %2 the two people&apos;s names</extracomment>
        <translation>Compatibilidad de %1 y %2</translation>
    </message>
    <message>
        <source>Compatibility reading of %1 and %2</source>
        <translation>Lectura de compatibilidad de %1 y %2</translation>
    </message>
</context>
<context>
    <name>velor::DictionaryCommand</name>
    <message>
        <source>%1: %2
Try &apos;%1 --help&apos;.</source>
        <translation>%1: %2
Prueba &apos;%1 --help&apos;.</translation>
    </message>
    <message>
        <source>cannot write to standard output</source>
        <translation>no se puede escribir en la salida estándar</translation>
    </message>
    <message>
        <source>cannot read the dictionary %1: %2</source>
        <translation>no se puede leer el diccionario %1: %2</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>El archivo no existe.</translation>
    </message>
    <message>
        <source>search needs a term to find</source>
        <translation>search necesita un término que buscar</translation>
    </message>
    <message>
        <source>no term found for &apos;%1&apos;</source>
        <translation>no se encontró ningún término para &apos;%1&apos;</translation>
    </message>
    <message>
        <source>no term &apos;%1&apos; in the dictionary</source>
        <translation>el término &apos;%1&apos; no está en el diccionario</translation>
    </message>
    <message>
        <source>No definition is stored for this term.</source>
        <translation>No hay ninguna definición guardada para este término.</translation>
    </message>
    <message>
        <source>Related terms: %1</source>
        <translation>Términos relacionados: %1</translation>
    </message>
    <message>
        <source>Read more on the web: %1</source>
        <translation>Leer más en la web: %1</translation>
    </message>
    <message>
        <source>Terms added: %1. Terms given a definition: %2.</source>
        <translation>Términos añadidos: %1. Términos que han recibido una definición: %2.</translation>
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
        <translation>Consulta, busca y actualiza el diccionario de numerología que muestra la ventana del diccionario de Velor.

Comandos:
  list                     todos los términos, uno por línea, en el orden del
                           diccionario
  search [--wildcard] TEXT los términos que empiezan por TEXT o, con --wildcard,
                           los que lo contienen, sin distinguir mayúsculas
  show TERM                la definición del término, los términos relacionados
                           y la página web; TERM debe coincidir exactamente,
                           mayúsculas incluidas
  update FILE              añade los términos del archivo de diccionario FILE
                           que faltan en el diccionario

Estado de salida: 0 hecho; 1 no se encontró nada, no hay nada que actualizar, o
el archivo de actualización no es el correcto o no se puede leer; 2 no se puede
leer o escribir el diccionario, o la línea de comandos es incorrecta.</translation>
    </message>
    <message>
        <source>The dictionary file to use (default: the one the dictionary window uses, now %1).</source>
        <translation>El archivo de diccionario que se usa (por omisión, el que usa la ventana del diccionario, ahora %1).</translation>
    </message>
    <message>
        <source>text (default) or json.</source>
        <translation>text (por omisión) o json.</translation>
    </message>
    <message>
        <source>search: find TEXT anywhere in a term, not only at its start.</source>
        <translation>search: buscar TEXT en cualquier parte de un término, no solo al principio.</translation>
    </message>
    <message>
        <source>command</source>
        <comment>the name of the argument in the help</comment>
        <translation>comando</translation>
    </message>
    <message>
        <source>list, search, show or update.</source>
        <translation>list, search, show o update.</translation>
    </message>
    <message>
        <source>unknown format &apos;%1&apos; (text or json)</source>
        <translation>formato desconocido &apos;%1&apos; (text o json)</translation>
    </message>
    <message>
        <source>--database needs a file</source>
        <translation>--database necesita un archivo</translation>
    </message>
    <message>
        <source>no command given (list, search, show or update)</source>
        <translation>no se indicó ningún comando (list, search, show o update)</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumento inesperado &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--wildcard belongs to search</source>
        <translation>--wildcard es una opción de search</translation>
    </message>
    <message>
        <source>search needs the TEXT to find</source>
        <translation>search necesita el TEXT que buscar</translation>
    </message>
    <message>
        <source>show needs the TERM to show</source>
        <translation>show necesita el TERM que mostrar</translation>
    </message>
    <message>
        <source>update needs the FILE to update from</source>
        <translation>update necesita el FILE del que actualizar</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos; (list, search, show or update)</source>
        <translation>comando desconocido &apos;%1&apos; (list, search, show o update)</translation>
    </message>
</context>
<context>
    <name>velor::DictionaryLaunch</name>
    <message>
        <source>%1 is not Velor&apos;s dictionary module.</source>
        <translation>%1 no es el módulo de diccionario de Velor.</translation>
    </message>
    <message>
        <source>The dictionary could not be opened.<byte value="xd"/>%1</source>
        <translation>No se pudo abrir el diccionario.<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>The Numerology Dictionary cannot open.<byte value="xd"/>Its web browser part does not run for the administrator (root). Please start Velor as an ordinary user; the calculator works as usual.</source>
        <translation>El Diccionario de Numerología no se puede abrir.<byte value="xd"/>Su parte de navegador web no funciona para el administrador (root). Inicia Velor como usuario normal; la calculadora funciona como siempre.</translation>
    </message>
    <message>
        <source>The Numerology Dictionary cannot open.<byte value="xd"/>Its web browser part is missing (%1). Please reinstall Velor; the calculator works as usual.</source>
        <translation>El Diccionario de Numerología no se puede abrir.<byte value="xd"/>Falta su parte de navegador web (%1). Vuelve a instalar Velor; la calculadora funciona como siempre.</translation>
    </message>
</context>
<context>
    <name>velor::DictionaryLocation</name>
    <message>
        <source>The folder could not be created.</source>
        <translation>No se pudo crear la carpeta.</translation>
    </message>
    <message>
        <source>The dictionary could not be updated: there is no folder for your own copy.</source>
        <translation>No se pudo actualizar el diccionario: no hay ninguna carpeta para tu propia copia.</translation>
    </message>
    <message>
        <source>Your copy of the dictionary could not be made in %1.<byte value="xd"/>%2</source>
        <translation>No se pudo crear tu copia del diccionario en %1.<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>Your copy of the dictionary could not be kept in %1.<byte value="xd"/>%2</source>
        <translation>No se pudo guardar tu copia del diccionario en %1.<byte value="xd"/>%2</translation>
    </message>
</context>
<context>
    <name>velor::DictionaryPane</name>
    <message>
        <source>Page of the term</source>
        <translation>Página del término</translation>
    </message>
</context>
<context>
    <name>velor::DictionaryStore</name>
    <message>
        <source>It is in use by another program.</source>
        <translation>Otro programa lo está usando.</translation>
    </message>
    <message>
        <source>The dictionary file %1 could not be updated.</source>
        <translation>No se pudo actualizar el archivo de diccionario %1.</translation>
    </message>
    <message>
        <source>The dictionary file %1 could not be updated.<byte value="xd"/>%2</source>
        <translation>No se pudo actualizar el archivo de diccionario %1.<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>El archivo no existe.</translation>
    </message>
    <message>
        <source>The file&apos;s records are not a dictionary&apos;s.</source>
        <translation>Los registros del archivo no son los de un diccionario.</translation>
    </message>
    <message>
        <source>The database is not open.</source>
        <translation>La base de datos no está abierta.</translation>
    </message>
</context>
<context>
    <name>velor::DictionaryUpdate</name>
    <message>
        <source>The update file %1 could not be read.<byte value="xd"/>%2</source>
        <translation>No se pudo leer el archivo de actualización %1.<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>There is nothing to Update</source>
        <translation>No hay nada que actualizar</translation>
    </message>
    <message>
        <source>This is the wrong file! Lookup online help</source>
        <translation>¡Este no es el archivo correcto! Consulta la ayuda en línea</translation>
    </message>
    <message>
        <source>Numerology Dictionary Successfully Updated<byte value="xd"/>Please restart dictionary </source>
        <translation>El Diccionario de Numerología se actualizó correctamente<byte value="xd"/>Reinicia el diccionario </translation>
    </message>
    <message>
        <source>Update the Dictionary From…</source>
        <translation>Actualizar el diccionario desde…</translation>
    </message>
    <message>
        <source>Numerology Dictionary (*.dll *.db *.sqlite);;All Files (*)</source>
        <translation>Diccionario de Numerología (*.dll *.db *.sqlite);;Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>velor::DictionaryWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>A&amp;trás</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation>&amp;Actualizar</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <translation>Buscar &amp;actualizaciones</translation>
    </message>
    <message>
        <source>TB</source>
        <comment>the title of the browser&apos;s toolbar</comment>
        <translation>Barra de herramientas</translation>
    </message>
    <message>
        <source>Type in the Key&amp;word to find:</source>
        <translation>Escribe la &amp;palabra clave que buscas:</translation>
    </message>
    <message>
        <source>Search term</source>
        <translation>Término de búsqueda</translation>
    </message>
    <message>
        <source>Type a term and press Enter to search for it. Down goes to the key list.</source>
        <translation>Escribe un término y pulsa Intro para buscarlo. La flecha abajo pasa a la lista de claves.</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>Exact Search</source>
        <translation>Búsqueda exacta</translation>
    </message>
    <message>
        <source>Use WildCard (*)</source>
        <translation>Usar comodín (*)</translation>
    </message>
    <message>
        <source>Google Search</source>
        <translation>Búsqueda en Google</translation>
    </message>
    <message>
        <source>Lists the terms that begin with the search text.</source>
        <translation>Muestra los términos que empiezan por el texto buscado.</translation>
    </message>
    <message>
        <source>Lists the terms that contain the search text.</source>
        <translation>Muestra los términos que contienen el texto buscado.</translation>
    </message>
    <message>
        <source>Searches the web for the search text.</source>
        <translation>Busca en la web el texto del cuadro de búsqueda.</translation>
    </message>
    <message>
        <source>Key list</source>
        <translation>Lista de claves</translation>
    </message>
    <message>
        <source>The terms of the dictionary. The arrow keys put the selected term in the search box; Enter displays it.</source>
        <translation>Los términos del diccionario. Las teclas de flecha ponen el término elegido en el cuadro de búsqueda; Intro lo muestra.</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>&amp;Mostrar</translation>
    </message>
    <message>
        <source>Shows the page of the term in the search box.</source>
        <translation>Muestra la página del término del cuadro de búsqueda.</translation>
    </message>
    <message>
        <source>Lists the terms that match the search text, or searches the web in the web mode.</source>
        <translation>Muestra los términos que coinciden con el texto buscado o, en el modo web, busca en la web.</translation>
    </message>
    <message>
        <source>Closes the dictionary and returns to the window it was opened from.</source>
        <translation>Cierra el diccionario y vuelve a la ventana desde la que se abrió.</translation>
    </message>
    <message>
        <source>Closes the dictionary.</source>
        <translation>Cierra el diccionario.</translation>
    </message>
    <message>
        <source>The dictionary file %1 is in use by another program.<byte value="xd"/>Please close that program and try again.</source>
        <translation>Otro programa está usando el archivo de diccionario %1.<byte value="xd"/>Cierra ese programa y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>The dictionary file %1 could not be read.<byte value="xd"/>%2</source>
        <translation>No se pudo leer el archivo de diccionario %1.<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>Please Enter Search Term</source>
        <translation>Escribe un término de búsqueda.</translation>
    </message>
    <message>
        <source>Keyword not found - Please search in google<byte value="xd"/>Or write to us so that we can add the term in our dictionary</source>
        <translation>No se encontró la palabra clave. Búscala en Google<byte value="xd"/>O escríbenos para que añadamos el término a nuestro diccionario</translation>
    </message>
</context>
<context>
    <name>velor::EntryWindow</name>
    <message>
        <source>&amp;Next</source>
        <translation>Si&amp;guiente</translation>
    </message>
    <message>
        <source>&amp;Open Previously Saved Reading</source>
        <translation>A&amp;brir una lectura guardada</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Checks the entry and opens the reading form.</source>
        <translation>Comprueba los datos y abre el formulario de lectura.</translation>
    </message>
    <message>
        <source>Opens a reading saved earlier and goes on to the reading form.</source>
        <translation>Abre una lectura guardada antes y pasa al formulario de lectura.</translation>
    </message>
    <message>
        <source>Ends the program.</source>
        <translation>Cierra el programa.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Check for Software Update</source>
        <translation>&amp;Buscar actualizaciones</translation>
    </message>
    <message>
        <source>Choose from &amp;People…</source>
        <translation>Elegir de &amp;Personas…</translation>
    </message>
    <message>
        <source>Takes a person kept in People and goes on to the reading form.</source>
        <translation>Toma una persona guardada en Personas y pasa al formulario de lectura.</translation>
    </message>
</context>
<context>
    <name>velor::FileWriting</name>
    <message>
        <source>It is not a regular file.</source>
        <translation>No es un archivo normal.</translation>
    </message>
    <message>
        <source>It already exists.</source>
        <translation>Ya existe.</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>la salida estándar</translation>
    </message>
    <message>
        <source>It is a folder.</source>
        <translation>Es una carpeta.</translation>
    </message>
    <message>
        <source>It is not open.</source>
        <translation>No está abierto.</translation>
    </message>
</context>
<context>
    <name>velor::ForecastWindow</name>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A value in force in the Years table: %1 the value, %2 its place (&quot;2nd&quot;)</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A letter in transit and its value (&quot;J 1&quot;)</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Error %1: %2</source>
        <extracomment>A calculation that failed: %1 the error&apos;s number, %2 its description</extracomment>
        <translation>Error %1: %2</translation>
    </message>
    <message>
        <source>Personal Days</source>
        <translation>Días Personales</translation>
    </message>
    <message>
        <source>A month of Personal Days. The arrow keys choose a day, Page Up and Page Down the month.</source>
        <translation>Un mes de Días Personales. Las teclas de flecha eligen un día; Re Pág y Av Pág, el mes.</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>Forecast</source>
        <translation>Pronóstico</translation>
    </message>
    <message>
        <source>&amp;Years</source>
        <translation>&amp;Años</translation>
    </message>
    <message>
        <source>&amp;Months</source>
        <translation>M&amp;eses</translation>
    </message>
    <message>
        <source>C&amp;alendar</source>
        <translation>Ca&amp;lendario</translation>
    </message>
    <message>
        <source>Show the &amp;working</source>
        <translation>&amp;Mostrar el cálculo</translation>
    </message>
    <message>
        <source>Add &quot;How it was calculated&quot; under the texts and to what is printed</source>
        <translation>Añadir &quot;Cómo se calculó&quot; bajo los textos y a lo que se imprime</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>Save as PD&amp;F</source>
        <translation>Guardar como PD&amp;F</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Prints the forecast year by year; on the Calendar tab, the month shown as a wall calendar.</source>
        <translation>Imprime el pronóstico año por año; en la pestaña Calendario, el mes que se ve, como calendario de pared.</translation>
    </message>
    <message>
        <source>Saves the forecast year by year as a PDF document; on the Calendar tab, the month shown.</source>
        <translation>Guarda el pronóstico año por año como documento PDF; en la pestaña Calendario, el mes que se ve.</translation>
    </message>
    <message>
        <source>Closes the forecast.</source>
        <translation>Cierra el pronóstico.</translation>
    </message>
    <message>
        <source>Fr&amp;om:</source>
        <translation>&amp;Desde:</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>&amp;Hasta:</translation>
    </message>
    <message>
        <source>First year</source>
        <translation>Primer año</translation>
    </message>
    <message>
        <source>Last year</source>
        <translation>Último año</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Edad</translation>
    </message>
    <message>
        <source>Personal Year</source>
        <translation>Año Personal</translation>
    </message>
    <message>
        <source>Universal Year</source>
        <translation>Año Universal</translation>
    </message>
    <message>
        <source>Essence</source>
        <translation>Esencia</translation>
    </message>
    <message>
        <source>Physical</source>
        <translation>Físico</translation>
    </message>
    <message>
        <source>Mental</source>
        <translation>Mental</translation>
    </message>
    <message>
        <source>Spiritual</source>
        <translation>Espiritual</translation>
    </message>
    <message>
        <source>Pinnacle</source>
        <translation>Pináculo</translation>
    </message>
    <message>
        <source>Challenge</source>
        <translation>Desafío</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Período</translation>
    </message>
    <message>
        <source>The years of the forecast</source>
        <translation>Los años del pronóstico</translation>
    </message>
    <message>
        <source>The texts of the year chosen</source>
        <translation>Los textos del año elegido</translation>
    </message>
    <message>
        <source>The year of the months</source>
        <translation>El año de los meses</translation>
    </message>
    <message>
        <source>Y&amp;ear:</source>
        <translation>Añ&amp;o:</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mes</translation>
    </message>
    <message>
        <source>Personal Month</source>
        <translation>Mes Personal</translation>
    </message>
    <message>
        <source>The Personal Months of the year</source>
        <translation>Los Meses Personales del año</translation>
    </message>
    <message>
        <source>The text of the month chosen</source>
        <translation>El texto del mes elegido</translation>
    </message>
    <message>
        <source>The text of the day chosen</source>
        <translation>El texto del día elegido</translation>
    </message>
    <message>
        <source>%1 %2: Personal Month %3</source>
        <extracomment>%1 the month&apos;s name, %2 the year, %3 the Personal Month (&quot;July 2027: Personal Month 5&quot;)</extracomment>
        <translation>%1 de %2: Mes Personal %3</translation>
    </message>
    <message>
        <source>%1: Personal Day %2, %3</source>
        <extracomment>%1 the date, %2 the Personal Day, %3 its keyword (&quot;Thursday, July 2, 2026: Personal Day 5, Change&quot;)</extracomment>
        <translation>%1: Día Personal %2, %3</translation>
    </message>
    <message>
        <source>No printer is set up on this computer.</source>
        <translation>No hay ninguna impresora configurada en este equipo.</translation>
    </message>
    <message>
        <source>The calendar could not be printed.</source>
        <translation>No se pudo imprimir el calendario.</translation>
    </message>
    <message>
        <source>The forecast could not be printed.</source>
        <translation>No se pudo imprimir el pronóstico.</translation>
    </message>
    <message>
        <source>Do you want to save it as a PDF file instead?</source>
        <translation>¿Quieres guardarlo como archivo PDF en su lugar?</translation>
    </message>
    <message>
        <source>Save the Calendar as PDF</source>
        <translation>Guardar el calendario como PDF</translation>
    </message>
    <message>
        <source>Save the Forecast as PDF</source>
        <translation>Guardar el pronóstico como PDF</translation>
    </message>
    <message>
        <source>PDF Document (*.pdf)</source>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>No se pudo escribir el archivo.</translation>
    </message>
    <message>
        <source>The calendar could not be saved to %1.</source>
        <extracomment>%1 the file&apos;s path</extracomment>
        <translation>No se pudo guardar el calendario en %1.</translation>
    </message>
    <message>
        <source>The forecast could not be saved to %1.</source>
        <extracomment>%1 the file&apos;s path</extracomment>
        <translation>No se pudo guardar el pronóstico en %1.</translation>
    </message>
    <message>
        <source>The forecast by years, months or days</source>
        <translation>El pronóstico por años, meses o días</translation>
    </message>
</context>
<context>
    <name>velor::KeyListModel</name>
    <message>
        <source>Keywords</source>
        <translation>Palabras clave</translation>
    </message>
</context>
<context>
    <name>velor::Language</name>
    <message>
        <source>The language of the messages and the reading, as a name such as es or en (default: the system&apos;s, from LANG).</source>
        <translation>El idioma de los mensajes y de la lectura, con un nombre como es o en (por omisión, el del sistema, según LANG).</translation>
    </message>
    <message>
        <source>LANGUAGE</source>
        <translation>IDIOMA</translation>
    </message>
    <message>
        <source>--language takes the name of a language, such as es or en, not &apos;%1&apos;</source>
        <translation>--language lleva el nombre de un idioma, como es o en, no &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>velor::LanguageMenu</name>
    <message>
        <source>Velor will speak the system&apos;s language when it is started again.</source>
        <translation>Velor usará el idioma del sistema la próxima vez que se inicie.</translation>
    </message>
    <message>
        <source>Velor will speak %1 when it is started again.</source>
        <translation>Velor usará este idioma la próxima vez que se inicie: %1.</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>&amp;System Language</source>
        <translation>Idioma del &amp;sistema</translation>
    </message>
</context>
<context>
    <name>velor::PartnerDialog</name>
    <message>
        <source>Compatibility</source>
        <extracomment>The title of the partner&apos;s entry; %1 the name of the reading form&apos;s person</extracomment>
        <translation>Compatibilidad</translation>
    </message>
    <message>
        <source>Enter the person to compare with %1, open their saved reading, or choose them from People.</source>
        <extracomment>%1 the name of the reading form&apos;s person</extracomment>
        <translation>Escribe los datos de la persona que quieres comparar con %1, abre su lectura guardada o elígela de Personas.</translation>
    </message>
    <message>
        <source>&amp;Open a Saved Reading…</source>
        <translation>&amp;Abrir una lectura guardada…</translation>
    </message>
    <message>
        <source>Opens a reading saved earlier as the second person.</source>
        <translation>Abre una lectura guardada antes como segunda persona.</translation>
    </message>
    <message>
        <source>Choose from &amp;People…</source>
        <translation>Elegir de &amp;Personas…</translation>
    </message>
    <message>
        <source>Takes a person kept in People as the second person.</source>
        <translation>Toma una persona guardada en Personas como segunda persona.</translation>
    </message>
    <message>
        <source>&amp;Compare</source>
        <translation>&amp;Comparar</translation>
    </message>
    <message>
        <source>Checks the entry and shows the compatibility reading.</source>
        <translation>Comprueba los datos y muestra la lectura de compatibilidad.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Returns to the reading form.</source>
        <translation>Vuelve al formulario de lectura.</translation>
    </message>
    <message>
        <source>Choose the Second Person</source>
        <translation>Elegir la segunda persona</translation>
    </message>
</context>
<context>
    <name>velor::PeopleCommand</name>
    <message>
        <source>Try &apos;%1 --help&apos;.</source>
        <translation>Prueba &apos;%1 --help&apos;.</translation>
    </message>
    <message>
        <source>cannot write to standard output</source>
        <translation>no se puede escribir en la salida estándar</translation>
    </message>
    <message>
        <source>never</source>
        <translation>nunca</translation>
    </message>
    <message>
        <source>To start a new list, move the file aside; the next command that writes makes a new one.</source>
        <translation>Para empezar una lista nueva, aparta el archivo; el próximo comando que escriba creará uno nuevo.</translation>
    </message>
    <message>
        <source>nobody found for &apos;%1&apos;</source>
        <translation>no se encontró a nadie para &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1, born %2, is already kept (id %3)</source>
        <translation>%1 (nacimiento: %2) ya figura en la lista (id %3)</translation>
    </message>
    <message>
        <source>The person was not kept.</source>
        <translation>La persona no se guardó.</translation>
    </message>
    <message>
        <source>no person with id %1 in the list</source>
        <translation>ninguna persona de la lista tiene el id %1</translation>
    </message>
    <message>
        <source>%1: %2 is already in the list; left out</source>
        <translation>%1: %2 ya está en la lista; se deja fuera</translation>
    </message>
    <message>
        <source>%1: %2 is earlier in the import; left out</source>
        <translation>%1: %2 aparece antes en la importación; se deja fuera</translation>
    </message>
    <message>
        <source>Nobody was imported; the list is as it was.</source>
        <translation>No se importó a nadie; la lista sigue como estaba.</translation>
    </message>
    <message numerus="yes">
        <source>rows: %n; to import: %1, already kept: %2, repeated: %3, refused: %4 (nothing written)</source>
        <translation>
            <numerusform>filas: %n; para importar: %1, ya guardadas: %2, repetidas: %3, rechazadas: %4 (no se escribió nada)</numerusform>
            <numerusform>filas: %n; para importar: %1, ya guardadas: %2, repetidas: %3, rechazadas: %4 (no se escribió nada)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>rows: %n; imported: %1, already kept: %2, repeated: %3, refused: %4</source>
        <translation>
            <numerusform>filas: %n; importadas: %1, ya guardadas: %2, repetidas: %3, rechazadas: %4</numerusform>
            <numerusform>filas: %n; importadas: %1, ya guardadas: %2, repetidas: %3, rechazadas: %4</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>no se puede escribir %1: %2</translation>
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
        <translation>Lista, busca, añade, elimina, importa y exporta las personas de la lista que aparece en la ventana Personas de Velor.

Comandos:
  list                      todas las personas, una por línea: id, nombre, fecha
                            de nacimiento, Camino de Vida, Destino, última
                            apertura
  search TEXT...            las personas cuyos nombres, notas o etiquetas
                            contienen todas las palabras
  add --first F --last L --month M --day D --year Y
                            guarda una persona nueva (también --middle, --notes
                            y --tags)
  remove ID...              elimina las personas con esos id
  import FILE...            añade las personas de archivos CSV (el formato por
                            lotes de velor-reading, con las columnas ID, NOTES y
                            TAGS) y de lecturas guardadas
  export [ID...]            escribe todas las personas, o solo esas, como CSV

Estado de salida: 0 hecho; 1 no se encontró a nadie, la persona ya estaba
guardada, un id no está en la lista o una importación dejó filas fuera; 2 no se
puede leer o escribir la lista, o la línea de comandos es incorrecta.</translation>
    </message>
    <message>
        <source>The list to use (default: the one the People window uses, %1).</source>
        <translation>La lista que se usa (por omisión, la que usa la ventana Personas, %1).</translation>
    </message>
    <message>
        <source>text (default) or json.</source>
        <translation>text (por omisión) o json.</translation>
    </message>
    <message>
        <source>add: the first name.</source>
        <translation>add: el nombre.</translation>
    </message>
    <message>
        <source>add: the middle name.</source>
        <translation>add: el segundo nombre.</translation>
    </message>
    <message>
        <source>add: the last name.</source>
        <translation>add: el apellido.</translation>
    </message>
    <message>
        <source>add: the month of birth, its name or 1 to 12.</source>
        <translation>add: el mes de nacimiento, por su nombre o del 1 al 12.</translation>
    </message>
    <message>
        <source>add: the day of birth.</source>
        <translation>add: el día de nacimiento.</translation>
    </message>
    <message>
        <source>add: the year of birth, 1900 to 2050.</source>
        <translation>add: el año de nacimiento, de 1900 a 2050.</translation>
    </message>
    <message>
        <source>add: notes about the person.</source>
        <translation>add: notas sobre la persona.</translation>
    </message>
    <message>
        <source>add: tags, separated by commas.</source>
        <translation>add: etiquetas, separadas por comas.</translation>
    </message>
    <message>
        <source>import: show what would be imported, and stop.</source>
        <translation>import: mostrar lo que se importaría, y parar.</translation>
    </message>
    <message>
        <source>export: add the core numbers (Life Path, Destiny, Soul Urge, Inner Dreams, Birthday, Maturity).</source>
        <translation>export: añadir los números centrales (Camino de Vida, Destino, Impulso del Alma, Sueños Internos, Día de Nacimiento, Madurez).</translation>
    </message>
    <message>
        <source>export: the file to write (default: standard output).</source>
        <translation>export: el archivo que se escribe (por omisión, la salida estándar).</translation>
    </message>
    <message>
        <source>command</source>
        <comment>the name of the argument in the help</comment>
        <translation>comando</translation>
    </message>
    <message>
        <source>list, search, add, remove, import or export.</source>
        <translation>list, search, add, remove, import o export.</translation>
    </message>
    <message>
        <source>unknown format &apos;%1&apos; (text or json)</source>
        <translation>formato desconocido &apos;%1&apos; (text o json)</translation>
    </message>
    <message>
        <source>--database needs a file</source>
        <translation>--database necesita un archivo</translation>
    </message>
    <message>
        <source>there is no folder for your own files; give the list with --database</source>
        <translation>no hay ninguna carpeta para tus propios archivos; indica la lista con --database</translation>
    </message>
    <message>
        <source>no command given (list, search, add, remove, import or export)</source>
        <translation>no se indicó ningún comando (list, search, add, remove, import o export)</translation>
    </message>
    <message>
        <source>--%1 belongs to %2</source>
        <translation>--%1 es una opción de %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not the id of a person (a number, as list shows it)</source>
        <translation>&apos;%1&apos; no es el id de una persona (un número, como lo muestra list)</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumento inesperado &apos;%1&apos;</translation>
    </message>
    <message>
        <source>search needs the TEXT to find</source>
        <translation>search necesita el TEXT que buscar</translation>
    </message>
    <message>
        <source>remove needs the ID of each person to remove</source>
        <translation>remove necesita el ID de cada persona que eliminar</translation>
    </message>
    <message>
        <source>import needs a FILE to import</source>
        <translation>import necesita un FILE que importar</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos; (list, search, add, remove, import or export)</source>
        <translation>comando desconocido &apos;%1&apos; (list, search, add, remove, import o export)</translation>
    </message>
</context>
<context>
    <name>velor::ReadingCommand</name>
    <message>
        <source>velor-reading: %1
Try &apos;velor-reading --help&apos;.</source>
        <translation>velor-reading: %1
Prueba &apos;velor-reading --help&apos;.</translation>
    </message>
    <message>
        <source>First name.</source>
        <translation>Nombre.</translation>
    </message>
    <message>
        <source>Middle name.</source>
        <translation>Segundo nombre.</translation>
    </message>
    <message>
        <source>Last name.</source>
        <translation>Apellido.</translation>
    </message>
    <message>
        <source>Month of birth: its name in any case (July, july) or its number, 1 to 12.</source>
        <translation>Mes de nacimiento: su nombre, en mayúsculas o minúsculas (julio, July), o su número, del 1 al 12.</translation>
    </message>
    <message>
        <source>Day of birth, 1 to 31.</source>
        <translation>Día de nacimiento, del 1 al 31.</translation>
    </message>
    <message>
        <source>Year of birth, 1900 to 2050.</source>
        <translation>Año de nacimiento, de 1900 a 2050.</translation>
    </message>
    <message>
        <source>Today&apos;s date (default: the system clock).</source>
        <translation>La fecha de hoy (por omisión, la del reloj del sistema).</translation>
    </message>
    <message>
        <source>text (default), html, json, pdf or svg (the chart alone); with --batch, jsonl (default) or one file per person in text, html, json, pdf or svg.</source>
        <translation>text (por omisión), html, json, pdf o svg (el gráfico solo); con --batch, jsonl (por omisión) o un archivo por persona en text, html, json, pdf o svg.</translation>
    </message>
    <message>
        <source>Write to FILE instead of standard output (needed for pdf; - is standard output). A regular file is replaced whole or not at all.</source>
        <translation>Escribir en FILE en lugar de en la salida estándar (necesario para pdf; - es la salida estándar). Un archivo normal se reemplaza entero o no se toca.</translation>
    </message>
    <message>
        <source>Add &quot;How it was calculated&quot; to every number (text, html, pdf; the json output always carries the working).</source>
        <translation>Añadir &quot;Cómo se calculó&quot; a cada número (text, html, pdf; la salida json siempre lleva el cálculo).</translation>
    </message>
    <message>
        <source>Read every person in the CSV file FILE (- for standard input), with a header naming the columns first, last, month, day and year, and optionally middle, today and id, in any order.</source>
        <translation>Leer cada persona del archivo CSV FILE (- para la entrada estándar), con una cabecera que nombre las columnas FIRST, LAST, MONTH, DAY y YEAR y, si se quiere, MIDDLE, TODAY e ID, en cualquier orden.</translation>
    </message>
    <message>
        <source>With --batch and a format other than jsonl: write one file per person into DIR, named like 0042-SMITH-JOHN.pdf.</source>
        <translation>Con --batch y un formato distinto de jsonl: escribir un archivo por persona en DIR, con nombres como 0042-SMITH-JOHN.pdf.</translation>
    </message>
    <message>
        <source>With --output-dir: replace files that are already there.</source>
        <translation>Con --output-dir: reemplazar los archivos que ya estén allí.</translation>
    </message>
    <message>
        <source>With --batch and jsonl: add the reading as plain text to every line.</source>
        <translation>Con --batch y jsonl: añadir a cada línea la lectura como texto sin formato.</translation>
    </message>
    <message>
        <source>With --batch: compute N rows at once (default: one per processor; at most four per processor).</source>
        <translation>Con --batch: calcular N filas a la vez (por omisión, una por procesador; como máximo, cuatro por procesador).</translation>
    </message>
    <message>
        <source>Write the chart of the reading alone to FILE as SVG (- is standard output), as --format svg --output FILE does; with --batch, one chart per person into the folder FILE, as --format svg --output-dir FILE does. The html and pdf readings open with the chart.</source>
        <translation>Escribir solo el gráfico de la lectura en FILE como SVG (- es la salida estándar), como hace --format svg --output FILE; con --batch, un gráfico por persona en la carpeta FILE, como hace --format svg --output-dir FILE. Las lecturas html y pdf empiezan con el gráfico.</translation>
    </message>
    <message>
        <source>velor-reading: --%1 is not UTF-8 text</source>
        <translation>velor-reading: --%1 no es texto UTF-8</translation>
    </message>
    <message>
        <source>velor-reading: cannot draw (a PDF, an HTML page, a chart): %1</source>
        <translation>velor-reading: no se puede dibujar (un PDF, una página HTML, un gráfico): %1</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumento inesperado &apos;%1&apos;</translation>
    </message>
    <message>
        <source>with --batch, --chart DIR writes the charts alone into DIR: leave out --format, --output and --output-dir</source>
        <translation>con --batch, --chart DIR escribe solo los gráficos en DIR: quita --format, --output y --output-dir</translation>
    </message>
    <message>
        <source>--chart writes the chart alone: leave out --format and --output</source>
        <translation>--chart escribe solo el gráfico: quita --format y --output</translation>
    </message>
    <message>
        <source>unknown format &apos;%1&apos; (%2)</source>
        <translation>formato desconocido &apos;%1&apos; (%2)</translation>
    </message>
    <message>
        <source>--%1 goes with --batch</source>
        <translation>--%1 va con --batch</translation>
    </message>
    <message>
        <source>the pdf format needs --output FILE</source>
        <translation>el formato pdf necesita --output FILE</translation>
    </message>
    <message>
        <source>--today takes a date as YYYY-MM-DD, not &apos;%1&apos;</source>
        <translation>--today lleva una fecha con la forma YYYY-MM-DD, no &apos;%1&apos;</translation>
    </message>
    <message>
        <source>jsonl goes to standard output or --output FILE, not --output-dir</source>
        <translation>jsonl va a la salida estándar o a --output FILE, no a --output-dir</translation>
    </message>
    <message>
        <source>--batch writes %1 as one file per person: it needs --output-dir DIR</source>
        <translation>--batch escribe %1 como un archivo por persona: necesita --output-dir DIR</translation>
    </message>
    <message>
        <source>--batch writes %1 into --output-dir, not --output</source>
        <translation>--batch escribe %1 en --output-dir, no en --output</translation>
    </message>
    <message>
        <source>--force goes with --output-dir</source>
        <translation>--force va con --output-dir</translation>
    </message>
    <message>
        <source>--with-document goes with the jsonl format</source>
        <translation>--with-document va con el formato jsonl</translation>
    </message>
    <message>
        <source>--jobs takes a number of rows, 1 or more, not &apos;%1&apos;</source>
        <translation>--jobs lleva un número de filas, 1 o más, no &apos;%1&apos;</translation>
    </message>
    <message numerus="yes">
        <source>velor-reading: --jobs %1 is more than %n processor(s) can use: %2 rows are computed at once</source>
        <translation>
            <numerusform>velor-reading: --jobs %1 es más de lo que puede usar %n procesador: se calculan %2 filas a la vez</numerusform>
            <numerusform>velor-reading: --jobs %1 es más de lo que pueden usar %n procesadores: se calculan %2 filas a la vez</numerusform>
        </translation>
    </message>
    <message>
        <source>velor-reading: error %1: %2</source>
        <translation>velor-reading: error %1: %2</translation>
    </message>
    <message>
        <source>velor-reading: cannot write &apos;%1&apos;: %2</source>
        <translation>velor-reading: no se puede escribir &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>%1 is not velor-reading&apos;s PDF module</source>
        <translation>%1 no es el módulo PDF de velor-reading</translation>
    </message>
    <message>
        <source>Write the forecast of the year YEAR, or of the years FROM to TO (at most 100), in place of the reading: each year&apos;s Personal Year, Universal Year, Essence, transits and the Pinnacle, Challenge and Life Path Period in force. With --batch, for every person.</source>
        <translation>Escribir, en lugar de la lectura, el pronóstico del año YEAR o de los años FROM a TO (100 como máximo): de cada año, el Año Personal, el Año Universal, la Esencia, los tránsitos y el Pináculo, el Desafío y el Período del Camino de Vida vigentes. Con --batch, para cada persona.</translation>
    </message>
    <message>
        <source>Write the Personal Days of the month YYYY-MM in place of the reading; as pdf, a wall calendar on one page with --today marked.</source>
        <translation>Escribir, en lugar de la lectura, los Días Personales del mes YYYY-MM; en pdf, un calendario de pared de una página con el día de --today marcado.</translation>
    </message>
    <message>
        <source>--forecast and --calendar do not go together: ask for one of them</source>
        <translation>--forecast y --calendar no van juntos: pide solo uno de los dos</translation>
    </message>
    <message>
        <source>--calendar does not go with --batch</source>
        <translation>--calendar no va con --batch</translation>
    </message>
    <message>
        <source>--chart draws the reading&apos;s chart: it does not go with --%1</source>
        <translation>--chart dibuja el gráfico de la lectura: no va con --%1</translation>
    </message>
    <message>
        <source>--%1 is written as text, html, json or pdf, not svg</source>
        <translation>--%1 se escribe como text, html, json o pdf, no como svg</translation>
    </message>
    <message>
        <source>--forecast takes a year (2026) or a first and a last year (2026-2035), not &apos;%1&apos;</source>
        <translation>--forecast lleva un año (2026) o un primer y un último año (2026-2035), no &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--forecast %1: %2</source>
        <translation>--forecast %1: %2</translation>
    </message>
    <message>
        <source>--calendar takes a month as YYYY-MM (2026-03), a year from 0001 to 9999 and a month from 01 to 12, not &apos;%1&apos;</source>
        <translation>--calendar lleva un mes con la forma YYYY-MM (2026-03), con un año de 0001 a 9999 y un mes de 01 a 12, no &apos;%1&apos;</translation>
    </message>
    <message>
        <source>The partner&apos;s first name: with the other --partner- options, writes the compatibility reading of the two people instead.</source>
        <translation>Nombre de la otra persona: con las demás opciones --partner-, se escribe en su lugar la lectura de compatibilidad de las dos personas.</translation>
    </message>
    <message>
        <source>The partner&apos;s middle name.</source>
        <translation>Segundo nombre de la otra persona.</translation>
    </message>
    <message>
        <source>The partner&apos;s last name.</source>
        <translation>Apellido de la otra persona.</translation>
    </message>
    <message>
        <source>The partner&apos;s month of birth, as --month takes it.</source>
        <translation>Mes de nacimiento de la otra persona, tal como lo lleva --month.</translation>
    </message>
    <message>
        <source>The partner&apos;s day of birth, 1 to 31.</source>
        <translation>Día de nacimiento de la otra persona, del 1 al 31.</translation>
    </message>
    <message>
        <source>The partner&apos;s year of birth, 1900 to 2050.</source>
        <translation>Año de nacimiento de la otra persona, de 1900 a 2050.</translation>
    </message>
    <message>
        <source>The partner from a saved reading (a .num file), in place of the --partner- options.</source>
        <translation>La otra persona, tomada de una lectura guardada (un archivo .num), en lugar de las opciones --partner-.</translation>
    </message>
    <message>
        <source>Writes the comprehensive numerology reading of one person, as the reading form&apos;s Comprehensive Reading button does, or of every person in a CSV file (--batch); or, with --forecast, the years ahead, and with --calendar, a month&apos;s Personal Days. Names are taken as if typed into the entry form. With a partner (the --partner- options, or --partner FILE), writes the compatibility reading of the two people instead: their numbers side by side, how each pair meets and why, and the pair chart.</source>
        <translation>Escribe la lectura numerológica completa de una persona, como hace el botón Lectura completa del formulario de lectura, o la de cada persona de un archivo CSV (--batch); o bien, con --forecast, los años venideros y, con --calendar, los Días Personales de un mes. Los nombres se toman como si se escribieran en el formulario de datos. Con otra persona (las opciones --partner- o --partner FILE), escribe en su lugar la lectura de compatibilidad de las dos: sus números uno junto a otro, cómo se relaciona cada par y por qué, y el gráfico de compatibilidad.</translation>
    </message>
    <message>
        <source>--%1 does not go with --batch (the CSV file names the people, and its partner_ columns the partners)</source>
        <translation>--%1 no va con --batch (el archivo CSV nombra a las personas, y sus columnas PARTNER_, a la otra persona de cada fila)</translation>
    </message>
    <message>
        <source>give the partner either with --partner FILE or with the --partner- options, not both</source>
        <translation>indica la otra persona con --partner FILE o con las opciones --partner-, no con ambas cosas</translation>
    </message>
    <message>
        <source>the partner is given only in part: %1 missing</source>
        <extracomment>%1 the options missing, separated by commas (&quot;--partner-day, --partner-year&quot;)</extracomment>
        <translation>faltan datos de la otra persona: %1</translation>
    </message>
    <message>
        <source>velor-reading: the partner: %1</source>
        <translation>velor-reading: la otra persona: %1</translation>
    </message>
    <message>
        <source>There is no such file.</source>
        <translation>No existe ese archivo.</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>No es un archivo.</translation>
    </message>
    <message>
        <source>velor-reading: cannot read the partner&apos;s saved reading &apos;%1&apos;: %2</source>
        <translation>velor-reading: no se puede abrir la lectura guardada de la otra persona, &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>It is not a saved reading.</source>
        <translation>No es una lectura guardada.</translation>
    </message>
    <message>
        <source>velor-reading: &apos;%1&apos; is not a saved reading that can be opened: %2</source>
        <translation>velor-reading: &apos;%1&apos; no es una lectura guardada que se pueda abrir: %2</translation>
    </message>
    <message>
        <source>--%1 is of one person: it does not go with a partner</source>
        <translation>--%1 es de una sola persona: no admite una segunda</translation>
    </message>
</context>
<context>
    <name>velor::ReadingWindow</name>
    <message>
        <source>LifePath Number</source>
        <translation>Número del Camino de Vida</translation>
    </message>
    <message>
        <source>Destiny or Expressions Number</source>
        <translation>Número del Destino o de la Expresión</translation>
    </message>
    <message>
        <source>Soul Urge or Heart&apos;s Desire Number</source>
        <translation>Número del Impulso del Alma o Deseo del Corazón</translation>
    </message>
    <message>
        <source>Inner Dreams or Personality Number</source>
        <translation>Número de los Sueños Internos o de la Personalidad</translation>
    </message>
    <message>
        <source>Birthday Number</source>
        <translation>Número del Día de Nacimiento</translation>
    </message>
    <message>
        <source>Challenge Number</source>
        <translation>Número del Desafío</translation>
    </message>
    <message>
        <source>Personal Year</source>
        <translation>Año Personal</translation>
    </message>
    <message>
        <source>Personal Day</source>
        <translation>Día Personal</translation>
    </message>
    <message>
        <source>Personal Month</source>
        <translation>Mes Personal</translation>
    </message>
    <message>
        <source>Life Path Periods</source>
        <translation>Períodos del Camino de Vida</translation>
    </message>
    <message>
        <source>Realization or Maturity Number</source>
        <translation>Número de Realización o Madurez</translation>
    </message>
    <message>
        <source>Essence</source>
        <translation>Esencia</translation>
    </message>
    <message>
        <source>Planes of Expression or Personal Aspects</source>
        <translation>Planos de Expresión o Aspectos Personales</translation>
    </message>
    <message>
        <source>Pinnacle Phases</source>
        <translation>Fases de los Pináculos</translation>
    </message>
    <message>
        <source>Hidden Passion Number</source>
        <translation>Número de la Pasión Oculta</translation>
    </message>
    <message>
        <source>Karmic Lessons Number</source>
        <translation>Número de Lecciones Kármicas</translation>
    </message>
    <message>
        <source>Balance Number</source>
        <translation>Número del Equilibrio</translation>
    </message>
    <message>
        <source>Karmic Debt Numbers</source>
        <translation>Números de Deuda Kármica</translation>
    </message>
    <message>
        <source>Subconscious Self Number</source>
        <translation>Número del Yo Subconsciente</translation>
    </message>
    <message>
        <source>L/E Bridge Number</source>
        <translation>Número del Puente C/E</translation>
    </message>
    <message>
        <source>H/P Bridge Number</source>
        <translation>Número del Puente D/P</translation>
    </message>
    <message>
        <source>Rational Thought Number</source>
        <translation>Número del Pensamiento Racional</translation>
    </message>
    <message>
        <source>Destiny Number</source>
        <translation>Número del Destino</translation>
    </message>
    <message>
        <source>Soul Urge Number</source>
        <translation>Número del Impulso del Alma</translation>
    </message>
    <message>
        <source>Inner Dreams</source>
        <translation>Sueños Internos</translation>
    </message>
    <message>
        <source>BirthDay Number</source>
        <translation>Número del Día de Nacimiento</translation>
    </message>
    <message>
        <source>LifePath Periods</source>
        <translation>Períodos del Camino de Vida</translation>
    </message>
    <message>
        <source>Pinnacle Phase</source>
        <translation>Fase de los Pináculos</translation>
    </message>
    <message>
        <source>Maturity Number</source>
        <translation>Número de Madurez</translation>
    </message>
    <message>
        <source>Personal Aspects</source>
        <translation>Aspectos Personales</translation>
    </message>
    <message>
        <source>Balanc Number</source>
        <translation>Número del Equilibrio</translation>
    </message>
    <message>
        <source>L/E</source>
        <translation>C/E</translation>
    </message>
    <message>
        <source>H/P</source>
        <translation>D/P</translation>
    </message>
    <message>
        <source>Marriage Vibration Number</source>
        <translation>Número de Vibración Matrimonial</translation>
    </message>
    <message>
        <source>Shows the %1 of the person in a report window.</source>
        <extracomment>%1 the name of a number (&quot;Life Path&quot;)</extracomment>
        <translation>Muestra en una ventana de informe la sección %1 de la persona.</translation>
    </message>
    <message>
        <source>Comprehensive Reading</source>
        <translation>Lectura completa</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>The reading at a glance: the core numbers, the life timeline, the planes and the Karmic Lessons on one page</source>
        <translation>La lectura de un vistazo: los números centrales, la línea de vida, los planos y las Lecciones Kármicas en una sola página</translation>
    </message>
    <message>
        <source>Show the &amp;working</source>
        <translation>&amp;Mostrar el cálculo</translation>
    </message>
    <message>
        <source>Add &quot;How it was calculated&quot; to every report: the letters, digits and reductions each number was computed from</source>
        <translation>Añadir &quot;Cómo se calculó&quot; a cada informe: las letras, las cifras y las reducciones con que se obtuvo cada número</translation>
    </message>
    <message>
        <source>All Labels</source>
        <translation>Todas las etiquetas</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>A&amp;trás</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>Numerology &amp;Dictionary</source>
        <translation>&amp;Diccionario de Numerología</translation>
    </message>
    <message>
        <source>Back to the &amp;First Window</source>
        <translation>Volver a la &amp;primera ventana</translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <translation>Buscar &amp;actualizaciones</translation>
    </message>
    <message>
        <source>Writes every number of the reading into one document.</source>
        <translation>Reúne todos los números de la lectura en un solo documento.</translation>
    </message>
    <message>
        <source>Returns to the entry form with its names emptied.</source>
        <translation>Vuelve al formulario de datos con los nombres en blanco.</translation>
    </message>
    <message>
        <source>Ends the program.</source>
        <translation>Cierra el programa.</translation>
    </message>
    <message>
        <source>%1, born %2</source>
        <extracomment>The person above the buttons: %1 the names, %2 the date of birth</extracomment>
        <translation>%1 (nacimiento: %2)</translation>
    </message>
    <message>
        <source>Error %1: %2</source>
        <extracomment>A calculation that failed: %1 the error&apos;s number, %2 its description</extracomment>
        <translation>Error %1: %2</translation>
    </message>
    <message>
        <source>Keep in People</source>
        <translation>Guardar en Personas</translation>
    </message>
    <message>
        <source>Keeps the person in People, the list of everyone you read.</source>
        <translation>Guarda la persona en Personas, la lista de todas las personas de quienes haces lecturas.</translation>
    </message>
    <message>
        <source>&amp;Keep in People</source>
        <translation>&amp;Guardar en Personas</translation>
    </message>
    <message>
        <source>Forecast</source>
        <translation>Pronóstico</translation>
    </message>
    <message>
        <source>The years, months and days ahead: a forecast year by year, the Personal Months and a calendar of Personal Days</source>
        <translation>Los años, los meses y los días venideros: un pronóstico año por año, los Meses Personales y un calendario de Días Personales</translation>
    </message>
    <message>
        <source>Compatibility…</source>
        <translation>Compatibilidad…</translation>
    </message>
    <message>
        <source>Asks for a second person and shows how the two people&apos;s numbers meet.</source>
        <translation>Pide una segunda persona y muestra cómo se relacionan los números de ambas.</translation>
    </message>
</context>
<context>
    <name>velor::ReportWindow</name>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>Save as PD&amp;F</source>
        <translation>Guardar como PD&amp;F</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>A&amp;trás</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Lectura</translation>
    </message>
    <message>
        <source>The numerology reading. Links in it open in your browser.</source>
        <translation>La lectura numerológica. Sus enlaces se abren en tu navegador.</translation>
    </message>
    <message>
        <source>Saves the person&apos;s entry, so that this reading can be opened again.</source>
        <translation>Guarda los datos de la persona para poder volver a abrir esta lectura.</translation>
    </message>
    <message>
        <source>Prints the reading on the default printer.</source>
        <translation>Imprime la lectura en la impresora predeterminada.</translation>
    </message>
    <message>
        <source>Saves the reading as a PDF document.</source>
        <translation>Guarda la lectura como documento PDF.</translation>
    </message>
    <message>
        <source>Returns to the reading form.</source>
        <translation>Vuelve al formulario de lectura.</translation>
    </message>
    <message>
        <source>Ends the program.</source>
        <translation>Cierra el programa.</translation>
    </message>
    <message>
        <source>The report could not be printed.</source>
        <translation>No se pudo imprimir el informe.</translation>
    </message>
    <message>
        <source>No printer is set up on this computer.</source>
        <translation>No hay ninguna impresora configurada en este equipo.</translation>
    </message>
    <message>
        <source>Do you want to save the report as a PDF file instead?</source>
        <translation>¿Quieres guardar el informe como archivo PDF en su lugar?</translation>
    </message>
    <message>
        <source>Save the Report as PDF</source>
        <translation>Guardar el informe como PDF</translation>
    </message>
    <message>
        <source>PDF Document (*.pdf)</source>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>velor::SingleInstance</name>
    <message>
        <source>Application is already running</source>
        <translation>La aplicación ya se está ejecutando</translation>
    </message>
</context>
<context>
    <name>velor::StartWindow</name>
    <message>
        <source>Make A Choice</source>
        <translation>Elige una opción</translation>
    </message>
    <message>
        <source>Numerology Calculator</source>
        <translation>Calculadora de Numerología</translation>
    </message>
    <message>
        <source>Numerology Dictionary</source>
        <translation>Diccionario de Numerología</translation>
    </message>
    <message>
        <source>&amp;Proceed</source>
        <translation>&amp;Continuar</translation>
    </message>
    <message>
        <source>Choose the part of Velor Numerology to start, then Proceed.</source>
        <translation>Elige la parte de Velor Numerology que quieres iniciar y después pulsa Continuar.</translation>
    </message>
    <message>
        <source>Files Needed To Run Velor Free Numerology Dictionary Is Missing<byte value="xd"/>Please Reinstall Software.</source>
        <translation>Faltan archivos necesarios para ejecutar el Diccionario de Numerología gratuito de Velor<byte value="xd"/>Vuelve a instalar el programa.</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Personas</translation>
    </message>
    <message>
        <source>Everyone you read, kept in one list: find a person by typing a few letters</source>
        <translation>Todas las personas de quienes haces lecturas, en una sola lista: encuentra a una persona escribiendo unas pocas letras</translation>
    </message>
    <message>
        <source>Starts the chosen part: the calculator, the dictionary or People.</source>
        <translation>Inicia la parte elegida: la calculadora, el diccionario o Personas.</translation>
    </message>
</context>
<context>
    <name>velor::TermPage</name>
    <message>
        <source>en</source>
        <comment>the language of the pages, as the lang attribute of HTML names it (such as en or es)</comment>
        <translation>es</translation>
    </message>
    <message>
        <source>No term named %1. Try a shorter part of it with Use WildCard, or look it up with Google Search.</source>
        <translation>No hay ningún término llamado %1. Prueba con una parte más corta usando Usar comodín, o búscalo con Búsqueda en Google.</translation>
    </message>
    <message>
        <source>No term named %1. Did you mean:</source>
        <translation>No hay ningún término llamado %1. Quizá buscabas:</translation>
    </message>
    <message>
        <source>The dictionary holds no definition of this term yet.</source>
        <translation>El diccionario todavía no tiene ninguna definición de este término.</translation>
    </message>
    <message>
        <source>Related terms</source>
        <translation>Términos relacionados</translation>
    </message>
    <message>
        <source>Read more on the web</source>
        <translation>Leer más en la web</translation>
    </message>
    <message>
        <source>Read more on the web: not available while offline.</source>
        <translation>Leer más en la web: no disponible sin conexión.</translation>
    </message>
    <message>
        <source>Numerology Dictionary</source>
        <translation>Diccionario de Numerología</translation>
    </message>
    <message>
        <source>Type a term into the box on the left and choose Search, or pick a term from the list, to read what it means here. A term&apos;s page links to related terms, and to a page on the web for further reading.</source>
        <translation>Escribe un término en el cuadro de la izquierda y elige Buscar, o elige un término de la lista, para leer aquí lo que significa. La página de cada término enlaza con los términos relacionados y con una página web donde seguir leyendo.</translation>
    </message>
    <message>
        <source>Exact Search lists the terms that begin with what you type; Use WildCard lists the terms that contain it anywhere. Google Search looks the words up on the web.</source>
        <translation>Búsqueda exacta muestra los términos que empiezan por lo que escribes; Usar comodín muestra los que lo contienen en cualquier parte. Búsqueda en Google busca las palabras en la web.</translation>
    </message>
    <message>
        <source>You are offline. Every definition in the dictionary is still here; pages on the web open once you are connected.</source>
        <translation>No tienes conexión. Todas las definiciones del diccionario siguen aquí; las páginas de la web se abrirán cuando vuelvas a tener conexión.</translation>
    </message>
    <message>
        <source>Page not available</source>
        <translation>Página no disponible</translation>
    </message>
    <message>
        <source>This computer is offline, so the web page %1 cannot be shown. Every definition of the dictionary is still here.</source>
        <translation>Este equipo no tiene conexión, así que no se puede mostrar la página web %1. Todas las definiciones del diccionario siguen aquí.</translation>
    </message>
    <message>
        <source>The web page %1 could not be loaded. The computer may be offline, or the site may not be answering.</source>
        <translation>No se pudo cargar la página web %1. Puede que el equipo no tenga conexión o que el sitio no responda.</translation>
    </message>
    <message>
        <source>Back to the page before</source>
        <translation>Volver a la página anterior</translation>
    </message>
    <message>
        <source>The dictionary&apos;s start page</source>
        <translation>La página de inicio del diccionario</translation>
    </message>
</context>
<context>
    <name>velor::UpdateProgressDialog</name>
    <message>
        <source>Please wait while Dictionary is Updating ....</source>
        <translation>Espera mientras se actualiza el diccionario…</translation>
    </message>
    <message>
        <source>Show Progress</source>
        <translation>Mostrar el progreso</translation>
    </message>
    <message>
        <source>The bar above shows how far the update has come.</source>
        <translation>La barra de arriba muestra cuánto ha avanzado la actualización.</translation>
    </message>
    <message>
        <source>Update progress</source>
        <translation>Progreso de la actualización</translation>
    </message>
</context>
<context>
    <name>velor::people::Import</name>
    <message>
        <source>the header has no column %1 (the columns are first, middle, last, month, day, year, id, notes and tags, in any order; middle, id, notes and tags may be left out)</source>
        <translation>la cabecera no tiene la columna %1 (las columnas son FIRST, MIDDLE, LAST, MONTH, DAY, YEAR, ID, NOTES y TAGS, en cualquier orden; MIDDLE, ID, NOTES y TAGS pueden faltar)</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>el archivo no existe</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>no es un archivo</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>el archivo está vacío</translation>
    </message>
    <message>
        <source>line %1: the row runs on past 64 MB; the rest of the file was not read</source>
        <translation>línea %1: la fila pasa de 64 MB; no se leyó el resto del archivo</translation>
    </message>
    <message>
        <source>Please Check The File.</source>
        <translation>Comprueba el archivo.</translation>
    </message>
    <message>
        <source>%1, line %2</source>
        <translation>%1, línea %2</translation>
    </message>
</context>
<context>
    <name>velor::people::ImportPreview</name>
    <message>
        <source>%1 (id %2)</source>
        <translation>%1 (id %2)</translation>
    </message>
    <message>
        <source>To be added</source>
        <translation>Se añadirá</translation>
    </message>
    <message>
        <source>Already in People: left out</source>
        <translation>Ya está en Personas: se deja fuera</translation>
    </message>
    <message>
        <source>Earlier in the import: left out</source>
        <translation>Aparece antes en la importación: se deja fuera</translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <translation>Rechazada: %1</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Dónde</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation>Fecha de nacimiento</translation>
    </message>
    <message>
        <source>What Becomes of It</source>
        <translation>Qué se hará</translation>
    </message>
    <message numerus="yes">
        <source>To add: %n.</source>
        <translation>
            <numerusform>Para añadir: %n.</numerusform>
            <numerusform>Para añadir: %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Already in People, left out: %n.</source>
        <translation>
            <numerusform>Ya en Personas (se dejan fuera): %n.</numerusform>
            <numerusform>Ya en Personas (se dejan fuera): %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Repeated in the import, left out: %n.</source>
        <translation>
            <numerusform>Repetidas en la importación (se dejan fuera): %n.</numerusform>
            <numerusform>Repetidas en la importación (se dejan fuera): %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Refused (see why below): %n.</source>
        <translation>
            <numerusform>Rechazadas (el motivo, más abajo): %n.</numerusform>
            <numerusform>Rechazadas (el motivo, más abajo): %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>Not read: %1</source>
        <translation>Sin leer: %1</translation>
    </message>
    <message>
        <source>Import into People</source>
        <translation>Importar a Personas</translation>
    </message>
    <message>
        <source>Rows to import</source>
        <translation>Filas que importar</translation>
    </message>
    <message>
        <source>Each row of the files, with what the import does with it.</source>
        <translation>Cada fila de los archivos, con lo que la importación hace con ella.</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importar</translation>
    </message>
    <message>
        <source>Adds the people to add, all at once.</source>
        <translation>Añade de una vez a todas las personas que hay que añadir.</translation>
    </message>
    <message>
        <source>Closes the window without adding anyone.</source>
        <translation>Cierra la ventana sin añadir a nadie.</translation>
    </message>
</context>
<context>
    <name>velor::people::ImportPreviewDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>velor::people::People</name>
    <message>
        <source>Start a new, empty list? The file will be kept beside it under a new name.</source>
        <translation>¿Empezar una lista nueva y vacía? El archivo actual se conservará al lado, con otro nombre.</translation>
    </message>
    <message>
        <source>A new people list has been started. The old file is kept as %1.</source>
        <translation>Se ha empezado una lista de personas nueva. El archivo anterior se conserva como %1.</translation>
    </message>
    <message>
        <source>%1 is now kept in People.</source>
        <translation>Se guardó a %1 en Personas.</translation>
    </message>
    <message>
        <source>%1, born %2, is already kept in People.</source>
        <translation>%1 (nacimiento: %2) ya figura en Personas.</translation>
    </message>
</context>
<context>
    <name>velor::people::PeopleList</name>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Buscar:</translation>
    </message>
    <message>
        <source>Names, notes or tags</source>
        <translation>Nombres, notas o etiquetas</translation>
    </message>
    <message>
        <source>Search people</source>
        <translation>Buscar personas</translation>
    </message>
    <message>
        <source>Lists the people whose names, notes or tags hold every word typed. Down goes to the list; Enter opens the person.</source>
        <translation>Muestra las personas cuyos nombres, notas o etiquetas contienen todas las palabras escritas. La flecha abajo pasa a la lista; Intro abre la persona.</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Personas</translation>
    </message>
    <message>
        <source>The people found, with their dates of birth, Life Path and Destiny numbers and when each was last opened. Enter opens the person; typing searches.</source>
        <translation>Las personas encontradas, con su fecha de nacimiento, sus números del Camino de Vida y del Destino y la última vez que se abrió cada una. Intro abre la persona; al escribir, se busca.</translation>
    </message>
    <message numerus="yes">
        <source>People in the list: %n</source>
        <translation>
            <numerusform>Personas en la lista: %n</numerusform>
            <numerusform>Personas en la lista: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found: %1 of %n</source>
        <translation>
            <numerusform>Encontradas: %1 de %n</numerusform>
            <numerusform>Encontradas: %1 de %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velor::people::PeopleModel</name>
    <message>
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>Tags: %1</source>
        <translation>Etiquetas: %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation>Fecha de nacimiento</translation>
    </message>
    <message>
        <source>Life Path</source>
        <translation>Camino de Vida</translation>
    </message>
    <message>
        <source>Destiny</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>Last Opened</source>
        <translation>Última apertura</translation>
    </message>
</context>
<context>
    <name>velor::people::PeopleStore</name>
    <message>
        <source>Another program is using it. Close that program (or wait for it to finish), then try again.</source>
        <translation>Otro programa lo está usando. Cierra ese programa (o espera a que termine) y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>The file is damaged or is not a database.</source>
        <translation>El archivo está dañado o no es una base de datos.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>El disco está lleno.</translation>
    </message>
    <message>
        <source>The file could not be written or read (is the disk full?).</source>
        <translation>No se pudo escribir ni leer el archivo (¿está lleno el disco?).</translation>
    </message>
    <message>
        <source>The file cannot be opened for writing.</source>
        <translation>No se puede abrir el archivo para escribir en él.</translation>
    </message>
    <message>
        <source>The folder %1 could not be made.</source>
        <translation>No se pudo crear la carpeta %1.</translation>
    </message>
    <message>
        <source>The people list %1 is in use by another program.</source>
        <translation>Otro programa está usando la lista de personas %1.</translation>
    </message>
    <message>
        <source>The people list %1 cannot be read: the file is damaged or is not a database. It has been left as it is.</source>
        <translation>No se puede leer la lista de personas %1: el archivo está dañado o no es una base de datos. Se ha dejado tal como estaba.</translation>
    </message>
    <message>
        <source>The file %1 is not a people list (another program may have made it). It has been left as it is.</source>
        <translation>El archivo %1 no es una lista de personas (puede que lo haya creado otro programa). Se ha dejado tal como estaba.</translation>
    </message>
    <message>
        <source>The people list %1 was written by a later version of Velor, which this version cannot read. It has been left as it is.</source>
        <translation>La lista de personas %1 la escribió una versión posterior de Velor, que esta versión no puede leer. Se ha dejado tal como estaba.</translation>
    </message>
    <message>
        <source>The people list %1 could not be used.</source>
        <translation>No se pudo usar la lista de personas %1.</translation>
    </message>
    <message>
        <source>The list is not open.</source>
        <translation>La lista no está abierta.</translation>
    </message>
    <message>
        <source>There is no folder for your own files.</source>
        <translation>No hay ninguna carpeta para tus propios archivos.</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>No es un archivo.</translation>
    </message>
    <message>
        <source>The file could not be opened.</source>
        <translation>No se pudo abrir el archivo.</translation>
    </message>
    <message>
        <source>The file has no header.</source>
        <translation>El archivo no tiene cabecera.</translation>
    </message>
    <message>
        <source>It is not a people list.</source>
        <translation>No es una lista de personas.</translation>
    </message>
    <message>
        <source>It was written by a later version of Velor.</source>
        <translation>Lo escribió una versión posterior de Velor.</translation>
    </message>
    <message>
        <source>Its tables are missing.</source>
        <translation>Le faltan las tablas.</translation>
    </message>
    <message>
        <source>The file %1 could not be moved aside.</source>
        <translation>No se pudo apartar el archivo %1.</translation>
    </message>
    <message>
        <source>The person is no longer in the list.</source>
        <translation>La persona ya no está en la lista.</translation>
    </message>
</context>
<context>
    <name>velor::people::PeopleWindow</name>
    <message>
        <source>People</source>
        <translation>Personas</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ab&amp;rir</translation>
    </message>
    <message>
        <source>Shows the reading form for the person.</source>
        <translation>Muestra el formulario de lectura de la persona.</translation>
    </message>
    <message>
        <source>&amp;New…</source>
        <translation>&amp;Nueva…</translation>
    </message>
    <message>
        <source>Keeps a new person in the list.</source>
        <translation>Guarda una persona nueva en la lista.</translation>
    </message>
    <message>
        <source>&amp;Edit…</source>
        <translation>&amp;Editar…</translation>
    </message>
    <message>
        <source>Changes the person&apos;s names, date of birth, notes and tags.</source>
        <translation>Cambia los nombres, la fecha de nacimiento, las notas y las etiquetas de la persona.</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>Eli&amp;minar</translation>
    </message>
    <message>
        <source>Deletes the chosen people from the list, after asking. Undo brings them back.</source>
        <translation>Elimina de la lista a las personas elegidas, después de preguntar. Deshacer las recupera.</translation>
    </message>
    <message>
        <source>&amp;Undo Delete</source>
        <translation>&amp;Deshacer eliminación</translation>
    </message>
    <message>
        <source>Brings back the people last deleted.</source>
        <translation>Recupera las últimas personas eliminadas.</translation>
    </message>
    <message>
        <source>&amp;Import…</source>
        <translation>&amp;Importar…</translation>
    </message>
    <message>
        <source>Adds the people of a client list (CSV) or of saved readings, after showing what it will do.</source>
        <translation>Añade las personas de una lista de clientes (CSV) o de lecturas guardadas, después de mostrar lo que va a hacer.</translation>
    </message>
    <message>
        <source>E&amp;xport…</source>
        <translation>E&amp;xportar…</translation>
    </message>
    <message>
        <source>Writes the whole list to a CSV file.</source>
        <translation>Escribe la lista entera en un archivo CSV.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Closes the People window.</source>
        <translation>Cierra la ventana Personas.</translation>
    </message>
    <message>
        <source>&amp;Keep every reading in People</source>
        <translation>&amp;Guardar cada lectura en Personas</translation>
    </message>
    <message>
        <source>Every person the reading form opens for is kept in the list, without asking</source>
        <translation>Cada persona para la que se abre el formulario de lectura se guarda en la lista, sin preguntar</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;New Person…</source>
        <translation>&amp;Nueva persona…</translation>
    </message>
    <message>
        <source>&amp;Export the List…</source>
        <translation>&amp;Exportar la lista…</translation>
    </message>
    <message>
        <source>Export the C&amp;hosen People…</source>
        <translation>Exportar las personas e&amp;legidas…</translation>
    </message>
    <message>
        <source>&amp;Person</source>
        <translation>&amp;Persona</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>People &amp;Help</source>
        <translation>A&amp;yuda de Personas</translation>
    </message>
    <message>
        <source>%1, born %2, is already kept in People. Open that person&apos;s reading?</source>
        <translation>%1 (nacimiento: %2) ya figura en Personas. ¿Abrir la lectura de esa persona?</translation>
    </message>
    <message>
        <source>%1 is now kept in People.</source>
        <translation>Se guardó a %1 en Personas.</translation>
    </message>
    <message>
        <source>The changes to %1 are kept.</source>
        <translation>Se guardaron los cambios de %1.</translation>
    </message>
    <message>
        <source>Delete %1, born %2, from People?</source>
        <translation>¿Eliminar de Personas a %1 (nacimiento: %2)?</translation>
    </message>
    <message numerus="yes">
        <source>Delete the %n chosen people from People?</source>
        <translation>
            <numerusform>¿Eliminar de Personas a %n persona elegida?</numerusform>
            <numerusform>¿Eliminar de Personas a las %n personas elegidas?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>People deleted: %n. Undo Delete (Ctrl+Z) brings them back.</source>
        <translation>
            <numerusform>Personas eliminadas: %n. Deshacer eliminación (Ctrl+Z) las recupera.</numerusform>
            <numerusform>Personas eliminadas: %n. Deshacer eliminación (Ctrl+Z) las recupera.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>People brought back: %n.</source>
        <translation>
            <numerusform>Personas recuperadas: %n.</numerusform>
            <numerusform>Personas recuperadas: %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>Import into People</source>
        <translation>Importar a Personas</translation>
    </message>
    <message>
        <source>Client lists and saved readings (*.csv *.num);;Client lists (*.csv);;Saved readings (*.num);;All files (*)</source>
        <translation>Listas de clientes y lecturas guardadas (*.csv *.num);;Listas de clientes (*.csv);;Lecturas guardadas (*.num);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Nobody was imported; the list is as it was.</source>
        <translation>No se importó a nadie; la lista sigue como estaba.</translation>
    </message>
    <message numerus="yes">
        <source>People imported: %n.</source>
        <translation>
            <numerusform>Personas importadas: %n.</numerusform>
            <numerusform>Personas importadas: %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>Export People</source>
        <translation>Exportar personas</translation>
    </message>
    <message>
        <source>Client lists (*.csv)</source>
        <translation>Listas de clientes (*.csv)</translation>
    </message>
    <message>
        <source>Add the core numbers (Life Path, Destiny, Soul Urge, Inner Dreams, Birthday and Maturity) to the file?</source>
        <translation>¿Añadir al archivo los números centrales (Camino de Vida, Destino, Impulso del Alma, Sueños Internos, Día de Nacimiento y Madurez)?</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>No se pudo escribir el archivo %1.</translation>
    </message>
    <message numerus="yes">
        <source>People exported to %1: %n.</source>
        <translation>
            <numerusform>Personas exportadas a %1: %n.</numerusform>
            <numerusform>Personas exportadas a %1: %n.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velor::people::PersonChooser</name>
    <message>
        <source>Choose from People</source>
        <translation>Elegir de Personas</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Elegir</translation>
    </message>
    <message>
        <source>Takes the person the cursor is on.</source>
        <translation>Toma la persona sobre la que está el cursor.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Closes the window without choosing anyone.</source>
        <translation>Cierra la ventana sin elegir a nadie.</translation>
    </message>
</context>
<context>
    <name>velor::people::PersonDialog</name>
    <message>
        <source>Edit Person</source>
        <translation>Editar persona</translation>
    </message>
    <message>
        <source>New Person</source>
        <translation>Nueva persona</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre completo</translation>
    </message>
    <message>
        <source>Letters typed here become capitals.</source>
        <translation>Las letras que escribas aquí se convierten en mayúsculas.</translation>
    </message>
    <message>
        <source>* &amp;First name:</source>
        <translation>* &amp;Nombre:</translation>
    </message>
    <message>
        <source>First name (required)</source>
        <translation>Nombre (obligatorio)</translation>
    </message>
    <message>
        <source>&amp;Middle name:</source>
        <translation>&amp;Segundo nombre:</translation>
    </message>
    <message>
        <source>Middle name</source>
        <translation>Segundo nombre</translation>
    </message>
    <message>
        <source>* &amp;Last name:</source>
        <translation>* &amp;Apellido:</translation>
    </message>
    <message>
        <source>Last name (required)</source>
        <translation>Apellido (obligatorio)</translation>
    </message>
    <message>
        <source>* Date of Birth</source>
        <translation>* Fecha de nacimiento</translation>
    </message>
    <message>
        <source>M&amp;onth</source>
        <translation>&amp;Mes</translation>
    </message>
    <message>
        <source>Month of birth</source>
        <translation>Mes de nacimiento</translation>
    </message>
    <message>
        <source>&amp;Day</source>
        <translation>&amp;Día</translation>
    </message>
    <message>
        <source>Day of birth</source>
        <translation>Día de nacimiento</translation>
    </message>
    <message>
        <source>&amp;Year</source>
        <translation>Añ&amp;o</translation>
    </message>
    <message>
        <source>Year of birth</source>
        <translation>Año de nacimiento</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Anything to keep about the person; searches find it.</source>
        <translation>Cualquier cosa que quieras guardar sobre la persona; las búsquedas la encuentran.</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Etiquetas</translation>
    </message>
    <message>
        <source>Words that group people, separated by commas: client, family.</source>
        <translation>Palabras que agrupan a las personas, separadas por comas: cliente, familia.</translation>
    </message>
    <message>
        <source>&amp;Notes:</source>
        <translation>No&amp;tas:</translation>
    </message>
    <message>
        <source>&amp;Tags:</source>
        <translation>&amp;Etiquetas:</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Checks the entry and keeps the person in People.</source>
        <translation>Comprueba los datos y guarda la persona en Personas.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Closes the window without keeping anything.</source>
        <translation>Cierra la ventana sin guardar nada.</translation>
    </message>
</context>
<context>
    <name>velor::web::Browser</name>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Back to the previous page</source>
        <translation>Volver a la página anterior</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Adelante</translation>
    </message>
    <message>
        <source>Forward to the next page</source>
        <translation>Ir a la página siguiente</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Stop loading the page</source>
        <translation>Dejar de cargar la página</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Recargar</translation>
    </message>
    <message>
        <source>Load the page again</source>
        <translation>Cargar de nuevo la página</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Go to the Velor Numerology web site</source>
        <translation>Ir al sitio web de Velor Numerology</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Go to the web search page</source>
        <translation>Ir a la página de búsqueda en la web</translation>
    </message>
    <message>
        <source>You must be connected to the internet in order to use this software.</source>
        <translation>Necesitas conexión a Internet para usar este programa.</translation>
    </message>
</context>
<context>
    <name>velor::web::HelpWindow</name>
    <message>
        <source>Velor Manual</source>
        <translation>Manual de Velor</translation>
    </message>
    <message>
        <source>Page of the manual</source>
        <translation>Página del manual</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>A&amp;trás</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>A&amp;delante</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a button&apos;s tip and its key</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Back to the page shown before</source>
        <translation>Volver a la página mostrada antes</translation>
    </message>
    <message>
        <source>Forward to the next page</source>
        <translation>Ir a la página siguiente</translation>
    </message>
    <message>
        <source>The contents of the manual</source>
        <translation>El contenido del manual</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>velor::web::PageLink</name>
    <message>
        <source>Opens a page of the Velor manual.</source>
        <translation>Abre una página del manual de Velor.</translation>
    </message>
    <message>
        <source>Opens a page of the maker&apos;s web site in your web browser.</source>
        <translation>Abre en tu navegador una página del sitio web del fabricante.</translation>
    </message>
</context>
<context>
    <name>velor::web::Pages</name>
    <message>
        <source>There maybe an update to this software available<byte value="xd"/>Do you want to check for an update?</source>
        <translation>Puede que haya una actualización de este programa<byte value="xd"/>¿Quieres buscar actualizaciones?</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>Ayuda en &amp;línea</translation>
    </message>
    <message>
        <source>&amp;Quick Start</source>
        <translation>Inicio &amp;rápido</translation>
    </message>
    <message>
        <source>&amp;Why Another Calculator Differs</source>
        <translation>¿Por qué difiere &amp;otra calculadora?</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>&amp;Visítanos en línea</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>Acerca &amp;del programa</translation>
    </message>
    <message>
        <source>Make &amp;Money Online</source>
        <translation>&amp;Ganar dinero en línea</translation>
    </message>
    <message>
        <source>The Most Popular Online Numerology Discussion Board. Best Resource For Everything Numerology. Click here to visit us online.</source>
        <translation>El tablón de debate sobre numerología más popular de Internet. El mejor recurso para todo lo relacionado con la numerología. Haz clic aquí para visitarnos en línea.</translation>
    </message>
    <message>
        <source>The Most Popular Online Numerology Forum. Best Resource For Everything Numerology. Click here to visit us online.</source>
        <translation>El foro de numerología más popular de Internet. El mejor recurso para todo lo relacionado con la numerología. Haz clic aquí para visitarnos en línea.</translation>
    </message>
    <message>
        <source>The Most Popular Online Numerology Discussion Board. Best Resource For Everything Numerology.</source>
        <translation>El tablón de debate sobre numerología más popular de Internet. El mejor recurso para todo lo relacionado con la numerología.</translation>
    </message>
    <message>
        <source>The Most Popular Online Numerology Forum. Best Resource For Everything Numerology.</source>
        <translation>El foro de numerología más popular de Internet. El mejor recurso para todo lo relacionado con la numerología.</translation>
    </message>
    <message>
        <source>The Most Popular Online Numerology Discussion Board. Best Resource For Everything Numerology. Visit us online at %1.</source>
        <translation>El tablón de debate sobre numerología más popular de Internet. El mejor recurso para todo lo relacionado con la numerología. Visítanos en %1.</translation>
    </message>
    <message>
        <source>The Most Popular Online Numerology Forum. Best Resource For Everything Numerology. Visit us online at %1.</source>
        <translation>El foro de numerología más popular de Internet. El mejor recurso para todo lo relacionado con la numerología. Visítanos en %1.</translation>
    </message>
    <message>
        <source>Co-brand this software for your site. Put your own name and logo on the readings your visitors take home. Click here for more information on co-branding.</source>
        <translation>Pon la marca de tu sitio en este programa. Incluye tu propio nombre y tu logotipo en las lecturas que se llevan tus visitantes. Haz clic aquí para saber más sobre la marca compartida.</translation>
    </message>
    <message>
        <source>Pick a term from the key list, or type one and press Search. Google Search looks the term up on the web.</source>
        <translation>Elige un término de la lista de claves, o escribe uno y pulsa Buscar. Búsqueda en Google busca el término en la web.</translation>
    </message>
    <message>
        <source>The pages shown here come from the web, not from the Velor Numerology dictionary.</source>
        <translation>Las páginas que se muestran aquí vienen de la web, no del diccionario de Velor Numerology.</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. Click here for more details.</source>
        <translation>Oportunidad de negocio desde casa. Crea tu propio negocio en Internet y gana dinero en línea. Obtén este programa con tu propia marca para tu sitio web. Haz clic aquí para ver más detalles.</translation>
    </message>
</context>
<context>
    <name>velor::web::WebSearchWindow</name>
    <message>
        <source>&amp;Address:</source>
        <translation>&amp;Dirección:</translation>
    </message>
    <message>
        <source>Address history</source>
        <translation>Historial de direcciones</translation>
    </message>
    <message>
        <source>The addresses of the pages shown, the latest first.</source>
        <translation>Las direcciones de las páginas mostradas, de la más reciente a la más antigua.</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Web search page</source>
        <translation>Página de búsqueda en la web</translation>
    </message>
    <message>
        <source>The web page %1 could not be loaded. The computer may be offline, or the site may not be answering. Home brings the dictionary&apos;s own pages back.</source>
        <translation>No se pudo cargar la página web %1. Puede que el equipo no tenga conexión o que el sitio no responda. Inicio vuelve a mostrar las páginas propias del diccionario.</translation>
    </message>
</context>
</TS>
