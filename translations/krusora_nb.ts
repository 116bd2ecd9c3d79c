<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb" sourcelanguage="sv">
<context>
    <name>Errors</name>
    <message>
        <location filename="../src/link/lesson_link.cpp" line="+198"/>
        <source>&apos;%1&apos; is not a valid boolean value</source>
        <translation>«%1» er ikke en gyldig boolsk verdi</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+12"/>
        <source>&apos;%1&apos; is not a valid example (1 to 5, or its name)</source>
        <translation>«%1» er ikke et gyldig eksempel (1 til 5, eller navnet)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&apos;%1&apos; is not a valid language (%2)</source>
        <translation>«%1» er ikke et gyldig språk (%2)</translation>
    </message>
    <message>
        <location line="+144"/>
        <source>&apos;%1&apos; is not a valid tab (1 or 2)</source>
        <translation>«%1» er ikke en gyldig fane (1 eller 2)</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>&apos;%1&apos; is not a valid line width (1, 2 or 3)</source>
        <translation>«%1» er ikke en gyldig linjebredde (1, 2 eller 3)</translation>
    </message>
    <message>
        <location filename="../src/wave/errors.h" line="+46"/>
        <source>Floating point division by zero</source>
        <translation>Flyttallsdivisjon med null</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Invalid floating point operation</source>
        <translation>Ugyldig flyttallsoperasjon</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Floating point overflow</source>
        <translation>Flyttallsoverflyt</translation>
    </message>
    <message>
        <location filename="../src/wave/numtext.cpp" line="+185"/>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>«%1» er ikke en gyldig flyttallsverdi</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/wave/wave.cpp" line="+32"/>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» er ikke en gyldig heltallsverdi</translation>
    </message>
</context>
<context>
    <name>Examples</name>
    <message>
        <location filename="../src/wave/examples.cpp" line="+18"/>
        <source>&amp;Stående våg</source>
        <translation>Stående &amp;bølge</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>S&amp;vävning</source>
        <translation>&amp;Svevning</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Konstruktiv interferens</source>
        <translation>&amp;Konstruktiv interferens</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Destruktiv interferens</source>
        <translation>&amp;Destruktiv interferens</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Olika våglängder</source>
        <translation>&amp;Ulike bølgelengder</translation>
    </message>
</context>
<context>
    <name>Link</name>
    <message>
        <location filename="../src/link/lesson_link.cpp" line="+23"/>
        <source>Länken är för lång och lästes inte.</source>
        <translation>Lenken er for lang og ble ikke lest.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>En länk till Krusora har högst %1 tecken; den här har %2.</source>
        <translation>En lenke til Krusora har høyst %1 tegn; denne har %2.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>I länken: %1 (%2)</source>
        <translation>I lenken: %1 (%2)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>och %1 till</source>
        <translation>og %1 til</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Länken lästes, utom namn som Krusora inte känner.</source>
        <translation>Lenken ble lest, unntatt navn som Krusora ikke kjenner.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Okända namn i länken: %1 och %2 till</source>
        <translation>Ukjente navn i lenken: %1 og %2 til</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Okända namn i länken: %1</source>
        <translation>Ukjente navn i lenken: %1</translation>
    </message>
</context>
<context>
    <name>Names</name>
    <message>
        <location line="-452"/>
        <location filename="../src/ui/accessibility/screen_reader.cpp" line="+21"/>
        <source>Periodtid</source>
        <translation>Periode</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/ui/accessibility/screen_reader.cpp" line="+1"/>
        <source>Frekvens</source>
        <translation>Frekvens</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/ui/accessibility/screen_reader.cpp" line="+1"/>
        <source>Vinkelfrekvens</source>
        <translation>Vinkelfrekvens</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/ui/accessibility/screen_reader.cpp" line="+1"/>
        <source>Våglängd</source>
        <translation>Bølgelengde</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/ui/accessibility/screen_reader.cpp" line="+1"/>
        <source>Inverterad våglängd</source>
        <translation>Invers bølgelengde</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/ui/accessibility/screen_reader.cpp" line="+1"/>
        <source>Vågtal</source>
        <translation>Bølgetall</translation>
    </message>
    <message>
        <location line="+12"/>
        <location filename="../src/ui/accessibility/screen_reader.cpp" line="-6"/>
        <source>Amplitud</source>
        <translation>Amplitude</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/ui/accessibility/screen_reader.cpp" line="+7"/>
        <source>Initialfas</source>
        <translation>Fasekonstant</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/ui/accessibility/screen_reader.cpp" line="+1"/>
        <source>Rita denna våg</source>
        <translation>Tegn denne bølgen</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/ui/accessibility/screen_reader.cpp" line="+1"/>
        <source>Rita enskilda punkter</source>
        <translation>Tegn enkeltpunkter</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/ui/accessibility/screen_reader.cpp" line="+4"/>
        <source>Rumsintervall, från</source>
        <translation>x-intervall, fra</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/ui/accessibility/screen_reader.cpp" line="+1"/>
        <source>Rumsintervall, till</source>
        <translation>x-intervall, til</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/ui/accessibility/screen_reader.cpp" line="+1"/>
        <source>Klocka</source>
        <translation>Klokke</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Axelskala, x</source>
        <translation>Akseskala, x</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Axelskala, y</source>
        <translation>Akseskala, y</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/ui/accessibility/screen_reader.cpp" line="+3"/>
        <source>Visa superponerad våg</source>
        <translation>Vis superponert bølge</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/ui/accessibility/screen_reader.cpp" line="+1"/>
        <source>Rita enskilda punkter, superponerad våg</source>
        <translation>Tegn enkeltpunkter, superponert bølge</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/ui/accessibility/screen_reader.cpp" line="+2"/>
        <source>Dölj panelen automatiskt</source>
        <translation>Skjul panelet automatisk</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/ui/accessibility/screen_reader.cpp" line="-10"/>
        <source>%1, våg %2</source>
        <translation>%1, bølge %2</translation>
    </message>
    <message>
        <location line="+311"/>
        <source>Exempel</source>
        <translation>Eksempel</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Våg 1, Våg 2</source>
        <translation>Bølge 1, Bølge 2</translation>
    </message>
    <message>
        <location line="+50"/>
        <location filename="../src/ui/accessibility/screen_reader.cpp" line="+9"/>
        <source>Uppdateringsintervall (ms)</source>
        <translation>Oppdateringsintervall (ms)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Linjebredd</source>
        <translation>Linjebredde</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Ljusa bilder</source>
        <translation>Lyse bilder</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Starta simulering</source>
        <translation>Start simulering</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Språk</source>
        <translation>Språk</translation>
    </message>
    <message>
        <location filename="../src/ui/accessibility/screen_reader.cpp" line="+8"/>
        <location filename="../src/ui/controls/tabcontrol.cpp" line="+26"/>
        <source>Våg 1</source>
        <translation>Bølge 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/ui/controls/tabcontrol.cpp" line="+1"/>
        <source>Våg 2</source>
        <translation>Bølge 2</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Axelskala, x-axeln</source>
        <translation>Akseskala, x-aksen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Axelskala, y-axeln</source>
        <translation>Akseskala, y-aksen</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Superposition</source>
        <translation>Superposisjon</translation>
    </message>
    <message>
        <location filename="../src/ui/panel/side_panel.cpp" line="+186"/>
        <source>Dölj panelen</source>
        <translation>Skjul panelet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Visa panelen</source>
        <translation>Vis panelet</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <location filename="../packaging/web/krusora-page.js" line="+35"/>
        <source>Krusora visar två vandrande sinusvågor och deras superposition, för undervisning.</source>
        <translation>Krusora viser to vandrende sinusbølger og superposisjonen deres, for undervisning.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Två vandrande sinusvågor och deras superposition, för undervisning.</source>
        <translation>To vandrende sinusbølger og superposisjonen deres, for undervisning.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Starta igen</source>
        <translation>Start på nytt</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Krusora behöver en webbläsare med WebAssembly. Öppna sidan i en aktuell Chrome, Edge, Firefox eller Safari.</source>
        <translation>Krusora trenger en nettleser med WebAssembly. Åpne siden i en oppdatert Chrome, Edge, Firefox eller Safari.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Krusora hämtas …</source>
        <translation>Krusora lastes ned …</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+25"/>
        <source>Krusora är stängd.</source>
        <translation>Krusora er lukket.</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Krusora stannade oväntat: %1</source>
        <translation>Krusora stoppet uventet: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Krusora stannade oväntat.</source>
        <translation>Krusora stoppet uventet.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Krusora kunde inte starta: %1</source>
        <translation>Krusora kunne ikke starte: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Slå på stöd för skärmläsare</source>
        <translation>Slå på støtte for skjermleser</translation>
    </message>
</context>
<context>
    <name>Screens</name>
    <message>
        <location filename="../src/draw/screens.cpp" line="+14"/>
        <location filename="../src/link/lesson_link.cpp" line="+22"/>
        <source>Ett fel har uppstått och åtgärden kunde inte slutföras.</source>
        <translation>Det har oppstått en feil, og handlingen kunne ikke fullføres.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/link/lesson_link.cpp" line="+1"/>
        <source>Returnerat undantag: %1</source>
        <translation>Returnert unntak: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/link/lesson_link.cpp" line="+1"/>
        <source>Beskrivning: %1</source>
        <translation>Beskrivelse: %1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Tangenter</source>
        <translation>Taster</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Alt + understruken bokstav: fältet, rutan eller knappen    Retur i ett fält: räkna om</source>
        <translation>Alt + understreket bokstav: feltet, boksen eller knappen    Enter i et felt: regn om</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 (i helskärm, med dold panel), %2 eller %3: starta och stoppa</source>
        <translation>%1 (i fullskjerm, med skjult panel), %2 eller %3: start og stopp</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: helskärm och tillbaka    %2: helskärm    %3: tillbaka</source>
        <translation>%1: fullskjerm og tilbake    %2: fullskjerm    %3: tilbake</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, %2: ett steg framåt, bakåt    %3, %4: nästa exempel    %5: föregående</source>
        <translation>%1, %2: ett steg fram, tilbake    %3, %4: neste eksempel    %5: forrige</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: kopiera bilderna    %2: kopiera länk    %3, %4, %5: linjebredd    %6: ljusa bilder</source>
        <translation>%1: kopier bildene    %2: kopier lenke    %3, %4, %5: linjebredde    %6: lyse bilder</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, %2: panelen tillbaka    %3, %4: menyn    %5: de här tangenterna</source>
        <translation>%1, %2: panelet tilbake    %3, %4: menyen    %5: disse tastene</translation>
    </message>
    <message>
        <location filename="../src/ui/window/mainWin.cpp" line="+199"/>
        <source>punkt</source>
        <translation>punktum</translation>
    </message>
</context>
<context>
    <name>WindowMenu</name>
    <message>
        <location filename="../src/ui/menu/window_menu_control.cpp" line="+33"/>
        <location line="+46"/>
        <location line="+11"/>
        <source>&amp;Om</source>
        <translation>&amp;Om</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Stäng</source>
        <translation>Lukk</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Språk</source>
        <translation>Sp&amp;råk</translation>
    </message>
</context>
<context>
    <name>krusora::TeachingTools</name>
    <message>
        <location filename="../src/ui/tools/teaching_tools.cpp" line="+89"/>
        <source>Ett steg &amp;framåt</source>
        <translation>Ett steg &amp;fram</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ett steg &amp;bakåt</source>
        <translation>Ett &amp;steg tilbake</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Exempel</source>
        <translation>&amp;Eksempler</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Kopiera bilderna</source>
        <translation>Kopier &amp;bildene</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kopiera lä&amp;nk</source>
        <translation>&amp;Kopier lenke</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Linjebredd</source>
        <translation>Li&amp;njebredde</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;%1 %2</source>
        <translation>&amp;%1 %2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>pixel</source>
        <translation>piksel</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>pixlar</source>
        <translation>piksler</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>L&amp;jusa bilder</source>
        <translation>&amp;Lyse bilder</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Tangenter</source>
        <translation>&amp;Taster</translation>
    </message>
</context>
<context>
    <name>krusora::TmainFrm</name>
    <message>
        <location filename="../src/ui/window/mainWin.cpp" line="+69"/>
        <source>Avbryt sim&amp;ulering</source>
        <translation>Stopp simu&amp;lering</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Starta sim&amp;ulering</source>
        <translation>Start simu&amp;lering</translation>
    </message>
</context>
<context>
    <name>mainFrm</name>
    <message>
        <location filename="../src/ui/window/mainWin.ui" line="+13"/>
        <source>&amp;Amplitud:</source>
        <translation>Amplit&amp;ude:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Periodtid:</source>
        <translation>&amp;Periode:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Frekvens:</source>
        <translation>&amp;Frekvens:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Vinkelfrekvens:</source>
        <translation>&amp;Vinkelfrekvens:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Våg&amp;längd:</source>
        <translation>&amp;Bølgelengde:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Inverterad våglängd:</source>
        <translation>&amp;Invers bølgelengde:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Våg&amp;tal:</source>
        <translation>Bøl&amp;getall:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Initialfa&amp;s:</source>
        <translation>Faseko&amp;nstant:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Rumsintervall:</source>
        <translation>&amp;x-intervall:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Klocka:</source>
        <translation>&amp;Klokke:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Upp&amp;dateringsintervall (ms):</source>
        <translation>&amp;Oppdateringsintervall (ms):</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A&amp;xelskala:</source>
        <translation>&amp;Akseskala:</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Starta simul&amp;ering</source>
        <translation>Start simu&amp;lering</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Rita denna v&amp;åg</source>
        <translation>Tegn &amp;denne bølgen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Visa s&amp;uperponerad våg</source>
        <translation>Vis supe&amp;rponert bølge</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Dölj panelen auto&amp;matiskt</source>
        <translation>&amp;Skjul panelet automatisk</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Helsk&amp;ärm</source>
        <translation>Fullskjer&amp;m</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Rita e&amp;nskilda punkter</source>
        <translation>Tegn &amp;enkeltpunkter</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Rita enskil&amp;da punkter</source>
        <translation>&amp;Tegn enkeltpunkter</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Återställ</source>
        <translation>Gjenopprett</translation>
    </message>
</context>
</TS>
