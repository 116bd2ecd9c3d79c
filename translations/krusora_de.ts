<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="sv">
<context>
    <name>Errors</name>
    <message>
        <location filename="../src/link/lesson_link.cpp" line="+198"/>
        <source>&apos;%1&apos; is not a valid boolean value</source>
        <translation>„%1“ ist kein gültiger Wahrheitswert</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+12"/>
        <source>&apos;%1&apos; is not a valid example (1 to 5, or its name)</source>
        <translation>„%1“ ist kein gültiges Beispiel (1 bis 5 oder sein Name)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&apos;%1&apos; is not a valid language (%2)</source>
        <translation>„%1“ ist keine gültige Sprache (%2)</translation>
    </message>
    <message>
        <location line="+144"/>
        <source>&apos;%1&apos; is not a valid tab (1 or 2)</source>
        <translation>„%1“ ist kein gültiger Reiter (1 oder 2)</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>&apos;%1&apos; is not a valid line width (1, 2 or 3)</source>
        <translation>„%1“ ist keine gültige Linienbreite (1, 2 oder 3)</translation>
    </message>
    <message>
        <location filename="../src/wave/errors.h" line="+46"/>
        <source>Floating point division by zero</source>
        <translation>Gleitkommadivision durch null</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Invalid floating point operation</source>
        <translation>Ungültige Gleitkommaoperation</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Floating point overflow</source>
        <translation>Gleitkommaüberlauf</translation>
    </message>
    <message>
        <location filename="../src/wave/numtext.cpp" line="+185"/>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>„%1“ ist kein gültiger Gleitkommawert</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/wave/wave.cpp" line="+32"/>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>„%1“ ist kein gültiger ganzzahliger Wert</translation>
    </message>
</context>
<context>
    <name>Examples</name>
    <message>
        <location filename="../src/wave/examples.cpp" line="+18"/>
        <source>&amp;Stående våg</source>
        <translation>Stehende &amp;Welle</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>S&amp;vävning</source>
        <translation>&amp;Schwebung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Konstruktiv interferens</source>
        <translation>&amp;Konstruktive Interferenz</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Destruktiv interferens</source>
        <translation>&amp;Destruktive Interferenz</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Olika våglängder</source>
        <translation>&amp;Verschiedene Wellenlängen</translation>
    </message>
</context>
<context>
    <name>Link</name>
    <message>
        <location filename="../src/link/lesson_link.cpp" line="+23"/>
        <source>Länken är för lång och lästes inte.</source>
        <translation>Der Link ist zu lang und wurde nicht gelesen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>En länk till Krusora har högst %1 tecken; den här har %2.</source>
        <translation>Ein Link zu Krusora hat höchstens %1 Zeichen; dieser hat %2.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>I länken: %1 (%2)</source>
        <translation>Im Link: %1 (%2)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>och %1 till</source>
        <translation>und %1 weitere</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Länken lästes, utom namn som Krusora inte känner.</source>
        <translation>Der Link wurde gelesen, außer Namen, die Krusora nicht kennt.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Okända namn i länken: %1 och %2 till</source>
        <translation>Unbekannte Namen im Link: %1 und %2 weitere</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Okända namn i länken: %1</source>
        <translation>Unbekannte Namen im Link: %1</translation>
    </message>
</context>
<context>
    <name>Names</name>
    <message>
        <location line="-452"/>
        <location filename="../src/ui/accessibility/screen_reader.cpp" line="+21"/>
        <source>Periodtid</source>
        <translation>Periodendauer</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/ui/accessibility/screen_reader.cpp" line="+1"/>
        <source>Frekvens</source>
        <translation>Frequenz</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/ui/accessibility/screen_reader.cpp" line="+1"/>
        <source>Vinkelfrekvens</source>
        <translation>Kreisfrequenz</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/ui/accessibility/screen_reader.cpp" line="+1"/>
        <source>Våglängd</source>
        <translation>Wellenlänge</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/ui/accessibility/screen_reader.cpp" line="+1"/>
        <source>Inverterad våglängd</source>
        <translation>Reziproke Wellenlänge</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/ui/accessibility/screen_reader.cpp" line="+1"/>
        <source>Vågtal</source>
        <translation>Wellenzahl</translation>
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
        <translation>Anfangsphase</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/ui/accessibility/screen_reader.cpp" line="+1"/>
        <source>Rita denna våg</source>
        <translation>Diese Welle zeichnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/ui/accessibility/screen_reader.cpp" line="+1"/>
        <source>Rita enskilda punkter</source>
        <translation>Einzelne Punkte zeichnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/ui/accessibility/screen_reader.cpp" line="+4"/>
        <source>Rumsintervall, från</source>
        <translation>x-Bereich, von</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/ui/accessibility/screen_reader.cpp" line="+1"/>
        <source>Rumsintervall, till</source>
        <translation>x-Bereich, bis</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/ui/accessibility/screen_reader.cpp" line="+1"/>
        <source>Klocka</source>
        <translation>Uhr</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Axelskala, x</source>
        <translation>Achsenskala, x</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Axelskala, y</source>
        <translation>Achsenskala, y</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/ui/accessibility/screen_reader.cpp" line="+3"/>
        <source>Visa superponerad våg</source>
        <translation>Überlagerte Welle zeigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/ui/accessibility/screen_reader.cpp" line="+1"/>
        <source>Rita enskilda punkter, superponerad våg</source>
        <translation>Einzelne Punkte zeichnen, überlagerte Welle</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/ui/accessibility/screen_reader.cpp" line="+2"/>
        <source>Dölj panelen automatiskt</source>
        <translation>Panel autom. ausblenden</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/ui/accessibility/screen_reader.cpp" line="-10"/>
        <source>%1, våg %2</source>
        <translation>%1, Welle %2</translation>
    </message>
    <message>
        <location line="+311"/>
        <source>Exempel</source>
        <translation>Beispiel</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Våg 1, Våg 2</source>
        <translation>Welle 1, Welle 2</translation>
    </message>
    <message>
        <location line="+50"/>
        <location filename="../src/ui/accessibility/screen_reader.cpp" line="+9"/>
        <source>Uppdateringsintervall (ms)</source>
        <translation>Aktualisierungsintervall (ms)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Linjebredd</source>
        <translation>Linienbreite</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Ljusa bilder</source>
        <translation>Helle Bilder</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Starta simulering</source>
        <translation>Simulation starten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Språk</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <location filename="../src/ui/accessibility/screen_reader.cpp" line="+8"/>
        <location filename="../src/ui/controls/tabcontrol.cpp" line="+26"/>
        <source>Våg 1</source>
        <translation>Welle 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/ui/controls/tabcontrol.cpp" line="+1"/>
        <source>Våg 2</source>
        <translation>Welle 2</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Axelskala, x-axeln</source>
        <translation>Achsenskala, x-Achse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Axelskala, y-axeln</source>
        <translation>Achsenskala, y-Achse</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Superposition</source>
        <translation>Überlagerung</translation>
    </message>
    <message>
        <location filename="../src/ui/panel/side_panel.cpp" line="+186"/>
        <source>Dölj panelen</source>
        <translation>Panel ausblenden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Visa panelen</source>
        <translation>Panel zeigen</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <location filename="../packaging/web/krusora-page.js" line="+35"/>
        <source>Krusora visar två vandrande sinusvågor och deras superposition, för undervisning.</source>
        <translation>Krusora zeigt zwei fortschreitende Sinuswellen und ihre Überlagerung, für den Unterricht.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Två vandrande sinusvågor och deras superposition, för undervisning.</source>
        <translation>Zwei fortschreitende Sinuswellen und ihre Überlagerung, für den Unterricht.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Starta igen</source>
        <translation>Neu starten</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Krusora behöver en webbläsare med WebAssembly. Öppna sidan i en aktuell Chrome, Edge, Firefox eller Safari.</source>
        <translation>Krusora benötigt einen Browser mit WebAssembly. Öffnen Sie die Seite in einem aktuellen Chrome, Edge, Firefox oder Safari.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Krusora hämtas …</source>
        <translation>Krusora wird geladen …</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+25"/>
        <source>Krusora är stängd.</source>
        <translation>Krusora ist geschlossen.</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Krusora stannade oväntat: %1</source>
        <translation>Krusora wurde unerwartet beendet: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Krusora stannade oväntat.</source>
        <translation>Krusora wurde unerwartet beendet.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Krusora kunde inte starta: %1</source>
        <translation>Krusora konnte nicht starten: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Slå på stöd för skärmläsare</source>
        <translation>Unterstützung für Bildschirmleser einschalten</translation>
    </message>
</context>
<context>
    <name>Screens</name>
    <message>
        <location filename="../src/draw/screens.cpp" line="+14"/>
        <location filename="../src/link/lesson_link.cpp" line="+22"/>
        <source>Ett fel har uppstått och åtgärden kunde inte slutföras.</source>
        <translation>Ein Fehler ist aufgetreten, und die Aktion konnte nicht abgeschlossen werden.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/link/lesson_link.cpp" line="+1"/>
        <source>Returnerat undantag: %1</source>
        <translation>Ausgelöste Ausnahme: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/link/lesson_link.cpp" line="+1"/>
        <source>Beskrivning: %1</source>
        <translation>Beschreibung: %1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Tangenter</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Alt + understruken bokstav: fältet, rutan eller knappen    Retur i ett fält: räkna om</source>
        <translation>Alt + unterstrichener Buchstabe: Feld, Kästchen oder Schaltfläche    Enter in einem Feld: umrechnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 (i helskärm, med dold panel), %2 eller %3: starta och stoppa</source>
        <translation>%1 (im Vollbild, bei ausgeblendetem Panel), %2 oder %3: starten und anhalten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: helskärm och tillbaka    %2: helskärm    %3: tillbaka</source>
        <translation>%1: Vollbild und zurück    %2: Vollbild    %3: zurück</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, %2: ett steg framåt, bakåt    %3, %4: nästa exempel    %5: föregående</source>
        <translation>%1, %2: einen Schritt vor, zurück    %3, %4: nächstes Beispiel    %5: voriges</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: kopiera bilderna    %2: kopiera länk    %3, %4, %5: linjebredd    %6: ljusa bilder</source>
        <translation>%1: Bilder kopieren    %2: Link kopieren    %3, %4, %5: Linienbreite    %6: helle Bilder</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, %2: panelen tillbaka    %3, %4: menyn    %5: de här tangenterna</source>
        <translation>%1, %2: Panel zurückholen    %3, %4: Menü    %5: diese Tasten</translation>
    </message>
    <message>
        <location filename="../src/ui/window/mainWin.cpp" line="+199"/>
        <source>punkt</source>
        <translation>Punkt</translation>
    </message>
</context>
<context>
    <name>WindowMenu</name>
    <message>
        <location filename="../src/ui/menu/window_menu_control.cpp" line="+33"/>
        <location line="+46"/>
        <location line="+11"/>
        <source>&amp;Om</source>
        <translation>&amp;Über</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Stäng</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Språk</source>
        <translation>&amp;Sprache</translation>
    </message>
</context>
<context>
    <name>krusora::TeachingTools</name>
    <message>
        <location filename="../src/ui/tools/teaching_tools.cpp" line="+89"/>
        <source>Ett steg &amp;framåt</source>
        <translation>&amp;Einen Schritt vor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ett steg &amp;bakåt</source>
        <translation>Einen Schritt &amp;zurück</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Exempel</source>
        <translation>&amp;Beispiele</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Kopiera bilderna</source>
        <translation>Bil&amp;der kopieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kopiera lä&amp;nk</source>
        <translation>Link &amp;kopieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Linjebredd</source>
        <translation>&amp;Linienbreite</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;%1 %2</source>
        <translation>&amp;%1 %2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>pixel</source>
        <translation>Pixel</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>pixlar</source>
        <translation>Pixel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>L&amp;jusa bilder</source>
        <translation>&amp;Helle Bilder</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Tangenter</source>
        <translation>&amp;Tasten</translation>
    </message>
</context>
<context>
    <name>krusora::TmainFrm</name>
    <message>
        <location filename="../src/ui/window/mainWin.cpp" line="+69"/>
        <source>Avbryt sim&amp;ulering</source>
        <translation>&amp;Simulation stoppen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Starta sim&amp;ulering</source>
        <translation>&amp;Simulation starten</translation>
    </message>
</context>
<context>
    <name>mainFrm</name>
    <message>
        <location filename="../src/ui/window/mainWin.ui" line="+13"/>
        <source>&amp;Amplitud:</source>
        <translation>Ampl&amp;itude:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Periodtid:</source>
        <translation>&amp;Periodendauer:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Frekvens:</source>
        <translation>&amp;Frequenz:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Vinkelfrekvens:</source>
        <translation>&amp;Kreisfrequenz:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Våg&amp;längd:</source>
        <translation>&amp;Wellenlänge:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Inverterad våglängd:</source>
        <translation>&amp;Reziproke Wellenlänge:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Våg&amp;tal:</source>
        <translation>Wellenza&amp;hl:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Initialfa&amp;s:</source>
        <translation>Anfan&amp;gsphase:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Rumsintervall:</source>
        <translation>&amp;x-Bereich:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Klocka:</source>
        <translation>&amp;Uhr:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Upp&amp;dateringsintervall (ms):</source>
        <translation>Aktua&amp;lisierungsintervall (ms):</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A&amp;xelskala:</source>
        <translation>&amp;Achsenskala:</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Starta simul&amp;ering</source>
        <translation>&amp;Simulation starten</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Rita denna v&amp;åg</source>
        <translation>&amp;Diese Welle zeichnen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Visa s&amp;uperponerad våg</source>
        <translation>&amp;Überlagerte Welle zeigen</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Dölj panelen auto&amp;matiskt</source>
        <translation>Panel auto&amp;m. ausblenden</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Helsk&amp;ärm</source>
        <translation>&amp;Vollbild</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Rita e&amp;nskilda punkter</source>
        <translation>&amp;Einzelne Punkte zeichnen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Rita enskil&amp;da punkter</source>
        <translation>Einzelne Punkte &amp;zeichnen</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Återställ</source>
        <translation>Zurück</translation>
    </message>
</context>
</TS>
