<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da" sourcelanguage="sv">
<context>
    <name>Errors</name>
    <message>
        <location filename="../src/link/lesson_link.cpp" line="+198"/>
        <source>&apos;%1&apos; is not a valid boolean value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+12"/>
        <source>&apos;%1&apos; is not a valid example (1 to 5, or its name)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&apos;%1&apos; is not a valid language (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+144"/>
        <source>&apos;%1&apos; is not a valid tab (1 or 2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+52"/>
        <source>&apos;%1&apos; is not a valid line width (1, 2 or 3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/wave/errors.h" line="+46"/>
        <source>Floating point division by zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Invalid floating point operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Floating point overflow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/wave/numtext.cpp" line="+185"/>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/wave/wave.cpp" line="+32"/>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Examples</name>
    <message>
        <location filename="../src/wave/examples.cpp" line="+18"/>
        <source>&amp;Stående våg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>S&amp;vävning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Konstruktiv interferens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Destruktiv interferens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Olika våglängder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Link</name>
    <message>
        <location filename="../src/link/lesson_link.cpp" line="+23"/>
        <source>Länken är för lång och lästes inte.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>En länk till Krusora har högst %1 tecken; den här har %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>I länken: %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>och %1 till</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Länken lästes, utom namn som Krusora inte känner.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Okända namn i länken: %1 och %2 till</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Okända namn i länken: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Names</name>
    <message>
        <location line="-452"/>
        <location filename="../src/ui/features/screen_reader.cpp" line="+21"/>
        <source>Periodtid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/ui/features/screen_reader.cpp" line="+1"/>
        <source>Frekvens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/ui/features/screen_reader.cpp" line="+1"/>
        <source>Vinkelfrekvens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/ui/features/screen_reader.cpp" line="+1"/>
        <source>Våglängd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/ui/features/screen_reader.cpp" line="+1"/>
        <source>Inverterad våglängd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/ui/features/screen_reader.cpp" line="+1"/>
        <source>Vågtal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <location filename="../src/ui/features/screen_reader.cpp" line="-6"/>
        <source>Amplitud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/ui/features/screen_reader.cpp" line="+7"/>
        <source>Initialfas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/ui/features/screen_reader.cpp" line="+1"/>
        <source>Rita denna våg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/ui/features/screen_reader.cpp" line="+1"/>
        <source>Rita enskilda punkter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/ui/features/screen_reader.cpp" line="+4"/>
        <source>Rumsintervall, från</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/ui/features/screen_reader.cpp" line="+1"/>
        <source>Rumsintervall, till</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/ui/features/screen_reader.cpp" line="+1"/>
        <source>Klocka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Axelskala, x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Axelskala, y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/ui/features/screen_reader.cpp" line="+3"/>
        <source>Visa superponerad våg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/ui/features/screen_reader.cpp" line="+1"/>
        <source>Rita enskilda punkter, superponerad våg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/ui/features/screen_reader.cpp" line="+2"/>
        <source>Dölj panelen automatiskt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/ui/features/screen_reader.cpp" line="-10"/>
        <source>%1, våg %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+311"/>
        <source>Exempel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Våg 1, Våg 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+50"/>
        <location filename="../src/ui/features/screen_reader.cpp" line="+9"/>
        <source>Uppdateringsintervall (ms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Linjebredd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Ljusa bilder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Starta simulering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Språk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/controls/tabcontrol.cpp" line="+26"/>
        <location filename="../src/ui/features/screen_reader.cpp" line="+8"/>
        <source>Våg 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/ui/features/screen_reader.cpp" line="+1"/>
        <source>Våg 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/features/screen_reader.cpp" line="-13"/>
        <source>Axelskala, x-axeln</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Axelskala, y-axeln</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Superposition</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Screens</name>
    <message>
        <location filename="../src/draw/screens.cpp" line="+14"/>
        <location filename="../src/link/lesson_link.cpp" line="+22"/>
        <source>Ett fel har uppstått och åtgärden kunde inte slutföras.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/link/lesson_link.cpp" line="+1"/>
        <source>Returnerat undantag: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/link/lesson_link.cpp" line="+1"/>
        <source>Beskrivning: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Tangenter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Alt + understruken bokstav: fältet, rutan eller knappen    Retur i ett fält: räkna om</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mellanslag (i helskärm, med dold panel), B eller punkt: starta och stoppa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>F11: helskärm och tillbaka    F5: helskärm    Esc: tillbaka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>F8, F7: ett steg framåt, bakåt    F9, Page Down: nästa exempel    Page Up: föregående</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ctrl+C: kopiera bilderna    Ctrl+Skift+L: kopiera länk    Ctrl+1, 2, 3: linjebredd    Ctrl+L: ljusa bilder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tab, F6: panelen tillbaka    Menytangenten, Skift+F10: menyn    F1: de här tangenterna</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WindowMenu</name>
    <message>
        <location filename="../src/ui/features/window_menu.cpp" line="+33"/>
        <location line="+46"/>
        <location line="+11"/>
        <source>&amp;Om</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Stäng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Språk</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>krusora::TmainFrm</name>
    <message>
        <location filename="../src/ui/features/teaching_tools.cpp" line="+81"/>
        <source>Ett steg &amp;framåt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ett steg &amp;bakåt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Exempel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Kopiera bilderna</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kopiera lä&amp;nk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Linjebredd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;%1 %2	Ctrl+%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>pixel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>pixlar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>L&amp;jusa bilder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Tangenter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/window/mainWin.cpp" line="+263"/>
        <source>Avbryt sim&amp;ulering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Starta sim&amp;ulering</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>mainFrm</name>
    <message>
        <location filename="../src/ui/window/mainWin.ui" line="+13"/>
        <source>&amp;Amplitud:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Periodtid:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Frekvens:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Vinkelfrekvens:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Våg&amp;längd:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Inverterad våglängd:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Våg&amp;tal:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Initialfa&amp;s:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Rumsintervall:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Klocka:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Upp&amp;dateringsintervall (ms):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A&amp;xelskala:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Starta simul&amp;ering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Rita denna v&amp;åg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Visa s&amp;uperponerad våg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Dölj panelen auto&amp;matiskt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Helsk&amp;ärm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Rita e&amp;nskilda punkter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Rita enskil&amp;da punkter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Återställ</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
