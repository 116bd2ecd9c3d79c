<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="sv">
<context>
    <name>Errors</name>
    <message>
        <location filename="../src/link/lesson_link.cpp" line="+198"/>
        <source>&apos;%1&apos; is not a valid boolean value</source>
        <translation>«%1» no es un valor booleano válido</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+12"/>
        <source>&apos;%1&apos; is not a valid example (1 to 5, or its name)</source>
        <translation>«%1» no es un ejemplo válido (1 a 5, o su nombre)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&apos;%1&apos; is not a valid language (%2)</source>
        <translation>«%1» no es un idioma válido (%2)</translation>
    </message>
    <message>
        <location line="+144"/>
        <source>&apos;%1&apos; is not a valid tab (1 or 2)</source>
        <translation>«%1» no es una pestaña válida (1 o 2)</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>&apos;%1&apos; is not a valid line width (1, 2 or 3)</source>
        <translation>«%1» no es un grosor de línea válido (1, 2 o 3)</translation>
    </message>
    <message>
        <location filename="../src/wave/errors.h" line="+46"/>
        <source>Floating point division by zero</source>
        <translation>División por cero en coma flotante</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Invalid floating point operation</source>
        <translation>Operación de coma flotante no válida</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Floating point overflow</source>
        <translation>Desbordamiento de coma flotante</translation>
    </message>
    <message>
        <location filename="../src/wave/numtext.cpp" line="+185"/>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>«%1» no es un valor de coma flotante válido</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/wave/wave.cpp" line="+32"/>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» no es un valor entero válido</translation>
    </message>
</context>
<context>
    <name>Examples</name>
    <message>
        <location filename="../src/wave/examples.cpp" line="+18"/>
        <source>&amp;Stående våg</source>
        <translation>&amp;Onda estacionaria</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>S&amp;vävning</source>
        <translation>&amp;Pulsaciones</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Konstruktiv interferens</source>
        <translation>Interferencia &amp;constructiva</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Destruktiv interferens</source>
        <translation>&amp;Interferencia destructiva</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Olika våglängder</source>
        <translation>&amp;Distintas longitudes de onda</translation>
    </message>
</context>
<context>
    <name>Link</name>
    <message>
        <location filename="../src/link/lesson_link.cpp" line="+23"/>
        <source>Länken är för lång och lästes inte.</source>
        <translation>El enlace es demasiado largo y no se ha leído.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>En länk till Krusora har högst %1 tecken; den här har %2.</source>
        <translation>Un enlace a Krusora tiene como máximo %1 caracteres; este tiene %2.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>I länken: %1 (%2)</source>
        <translation>En el enlace: %1 (%2)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>och %1 till</source>
        <translation>y %1 más</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Länken lästes, utom namn som Krusora inte känner.</source>
        <translation>El enlace se ha leído, salvo los nombres que Krusora no conoce.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Okända namn i länken: %1 och %2 till</source>
        <translation>Nombres desconocidos en el enlace: %1 y %2 más</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Okända namn i länken: %1</source>
        <translation>Nombres desconocidos en el enlace: %1</translation>
    </message>
</context>
<context>
    <name>Names</name>
    <message>
        <location line="-452"/>
        <location filename="../src/ui/accessibility/screen_reader.cpp" line="+21"/>
        <source>Periodtid</source>
        <translation>Periodo</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/ui/accessibility/screen_reader.cpp" line="+1"/>
        <source>Frekvens</source>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/ui/accessibility/screen_reader.cpp" line="+1"/>
        <source>Vinkelfrekvens</source>
        <translation>Frecuencia angular</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/ui/accessibility/screen_reader.cpp" line="+1"/>
        <source>Våglängd</source>
        <translation>Longitud de onda</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/ui/accessibility/screen_reader.cpp" line="+1"/>
        <source>Inverterad våglängd</source>
        <translation>Frecuencia espacial</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/ui/accessibility/screen_reader.cpp" line="+1"/>
        <source>Vågtal</source>
        <translation>Número de onda</translation>
    </message>
    <message>
        <location line="+12"/>
        <location filename="../src/ui/accessibility/screen_reader.cpp" line="-6"/>
        <source>Amplitud</source>
        <translation>Amplitud</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/ui/accessibility/screen_reader.cpp" line="+7"/>
        <source>Initialfas</source>
        <translation>Fase inicial</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/ui/accessibility/screen_reader.cpp" line="+1"/>
        <source>Rita denna våg</source>
        <translation>Dibujar esta onda</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/ui/accessibility/screen_reader.cpp" line="+1"/>
        <source>Rita enskilda punkter</source>
        <translation>Dibujar los puntos</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/ui/accessibility/screen_reader.cpp" line="+4"/>
        <source>Rumsintervall, från</source>
        <translation>Intervalo en x, desde</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/ui/accessibility/screen_reader.cpp" line="+1"/>
        <source>Rumsintervall, till</source>
        <translation>Intervalo en x, hasta</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/ui/accessibility/screen_reader.cpp" line="+1"/>
        <source>Klocka</source>
        <translation>Reloj</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Axelskala, x</source>
        <translation>Escala de los ejes, x</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Axelskala, y</source>
        <translation>Escala de los ejes, y</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/ui/accessibility/screen_reader.cpp" line="+3"/>
        <source>Visa superponerad våg</source>
        <translation>Mostrar onda resultante</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/ui/accessibility/screen_reader.cpp" line="+1"/>
        <source>Rita enskilda punkter, superponerad våg</source>
        <translation>Dibujar los puntos, onda resultante</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/ui/accessibility/screen_reader.cpp" line="+2"/>
        <source>Dölj panelen automatiskt</source>
        <translation>Autoocultar el panel</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/ui/accessibility/screen_reader.cpp" line="-10"/>
        <source>%1, våg %2</source>
        <translation>%1, onda %2</translation>
    </message>
    <message>
        <location line="+311"/>
        <source>Exempel</source>
        <translation>Ejemplo</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Våg 1, Våg 2</source>
        <translation>Onda 1, Onda 2</translation>
    </message>
    <message>
        <location line="+50"/>
        <location filename="../src/ui/accessibility/screen_reader.cpp" line="+9"/>
        <source>Uppdateringsintervall (ms)</source>
        <translation>Intervalo de actualización (ms)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Linjebredd</source>
        <translation>Grosor de línea</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Ljusa bilder</source>
        <translation>Imágenes claras</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Starta simulering</source>
        <translation>Iniciar simulación</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Språk</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <location filename="../src/ui/accessibility/screen_reader.cpp" line="+8"/>
        <location filename="../src/ui/controls/tabcontrol.cpp" line="+26"/>
        <source>Våg 1</source>
        <translation>Onda 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/ui/controls/tabcontrol.cpp" line="+1"/>
        <source>Våg 2</source>
        <translation>Onda 2</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Axelskala, x-axeln</source>
        <translation>Escala de los ejes, eje x</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Axelskala, y-axeln</source>
        <translation>Escala de los ejes, eje y</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Superposition</source>
        <translation>Superposición</translation>
    </message>
    <message>
        <location filename="../src/ui/panel/side_panel.cpp" line="+186"/>
        <source>Dölj panelen</source>
        <translation>Ocultar el panel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Visa panelen</source>
        <translation>Mostrar el panel</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <location filename="../packaging/web/krusora-page.js" line="+35"/>
        <source>Krusora visar två vandrande sinusvågor och deras superposition, för undervisning.</source>
        <translation>Krusora muestra dos ondas sinusoidales viajeras y su superposición, para la enseñanza.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Två vandrande sinusvågor och deras superposition, för undervisning.</source>
        <translation>Dos ondas sinusoidales viajeras y su superposición, para la enseñanza.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Starta igen</source>
        <translation>Volver a iniciar</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Krusora behöver en webbläsare med WebAssembly. Öppna sidan i en aktuell Chrome, Edge, Firefox eller Safari.</source>
        <translation>Krusora necesita un navegador con WebAssembly. Abra la página en una versión actual de Chrome, Edge, Firefox o Safari.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Krusora hämtas …</source>
        <translation>Krusora se está descargando …</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+25"/>
        <source>Krusora är stängd.</source>
        <translation>Krusora está cerrado.</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Krusora stannade oväntat: %1</source>
        <translation>Krusora se detuvo inesperadamente: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Krusora stannade oväntat.</source>
        <translation>Krusora se detuvo inesperadamente.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Krusora kunde inte starta: %1</source>
        <translation>Krusora no pudo iniciarse: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Slå på stöd för skärmläsare</source>
        <translation>Activar la compatibilidad con lectores de pantalla</translation>
    </message>
</context>
<context>
    <name>Screens</name>
    <message>
        <location filename="../src/draw/screens.cpp" line="+14"/>
        <location filename="../src/link/lesson_link.cpp" line="+22"/>
        <source>Ett fel har uppstått och åtgärden kunde inte slutföras.</source>
        <translation>Se ha producido un error y no se ha podido completar la acción.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/link/lesson_link.cpp" line="+1"/>
        <source>Returnerat undantag: %1</source>
        <translation>Excepción lanzada: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/link/lesson_link.cpp" line="+1"/>
        <source>Beskrivning: %1</source>
        <translation>Descripción: %1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Tangenter</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Alt + understruken bokstav: fältet, rutan eller knappen    Retur i ett fält: räkna om</source>
        <translation>Alt + letra subrayada: el campo, la casilla o el botón    Intro en un campo: recalcular</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 (i helskärm, med dold panel), %2 eller %3: starta och stoppa</source>
        <translation>%1 (en pantalla completa, con el panel oculto), %2 o %3: iniciar y detener</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: helskärm och tillbaka    %2: helskärm    %3: tillbaka</source>
        <translation>%1: pantalla completa y volver    %2: pantalla completa    %3: volver</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, %2: ett steg framåt, bakåt    %3, %4: nästa exempel    %5: föregående</source>
        <translation>%1, %2: un paso adelante, atrás    %3, %4: ejemplo siguiente    %5: anterior</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: kopiera bilderna    %2: kopiera länk    %3, %4, %5: linjebredd    %6: ljusa bilder</source>
        <translation>%1: copiar las imágenes    %2: copiar enlace    %3, %4, %5: grosor de línea    %6: imágenes claras</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, %2: panelen tillbaka    %3, %4: menyn    %5: de här tangenterna</source>
        <translation>%1, %2: volver a mostrar el panel    %3, %4: el menú    %5: estas teclas</translation>
    </message>
    <message>
        <location filename="../src/ui/window/mainWin.cpp" line="+199"/>
        <source>punkt</source>
        <translation>punto</translation>
    </message>
</context>
<context>
    <name>WindowMenu</name>
    <message>
        <location filename="../src/ui/menu/window_menu_control.cpp" line="+33"/>
        <location line="+46"/>
        <location line="+11"/>
        <source>&amp;Om</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Stäng</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Språk</source>
        <translation>&amp;Idioma</translation>
    </message>
</context>
<context>
    <name>krusora::TeachingTools</name>
    <message>
        <location filename="../src/ui/tools/teaching_tools.cpp" line="+89"/>
        <source>Ett steg &amp;framåt</source>
        <translation>&amp;Un paso adelante</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ett steg &amp;bakåt</source>
        <translation>Un &amp;paso atrás</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Exempel</source>
        <translation>&amp;Ejemplos</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Kopiera bilderna</source>
        <translation>Copiar &amp;las imágenes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kopiera lä&amp;nk</source>
        <translation>Copiar e&amp;nlace</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Linjebredd</source>
        <translation>&amp;Grosor de línea</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;%1 %2</source>
        <translation>&amp;%1 %2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>pixel</source>
        <translation>píxel</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>pixlar</source>
        <translation>píxeles</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>L&amp;jusa bilder</source>
        <translation>Imágenes &amp;claras</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Tangenter</source>
        <translation>&amp;Teclas</translation>
    </message>
</context>
<context>
    <name>krusora::TmainFrm</name>
    <message>
        <location filename="../src/ui/window/mainWin.cpp" line="+69"/>
        <source>Avbryt sim&amp;ulering</source>
        <translation>Detener &amp;simulación</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Starta sim&amp;ulering</source>
        <translation>Iniciar &amp;simulación</translation>
    </message>
</context>
<context>
    <name>mainFrm</name>
    <message>
        <location filename="../src/ui/window/mainWin.ui" line="+13"/>
        <source>&amp;Amplitud:</source>
        <translation>&amp;Amplitud:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Periodtid:</source>
        <translation>&amp;Periodo:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Frekvens:</source>
        <translation>&amp;Frecuencia:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Vinkelfrekvens:</source>
        <translation>Frecuencia an&amp;gular:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Våg&amp;längd:</source>
        <translation>&amp;Longitud de onda:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Inverterad våglängd:</source>
        <translation>Frec&amp;uencia espacial:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Våg&amp;tal:</source>
        <translation>&amp;Número de onda:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Initialfa&amp;s:</source>
        <translation>Fase &amp;inicial:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Rumsintervall:</source>
        <translation>Intervalo en &amp;x:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Klocka:</source>
        <translation>&amp;Reloj:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Upp&amp;dateringsintervall (ms):</source>
        <translation>Inter&amp;valo de actualización (ms):</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A&amp;xelskala:</source>
        <translation>&amp;Escala de los ejes:</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Starta simul&amp;ering</source>
        <translation>Iniciar &amp;simulación</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Rita denna v&amp;åg</source>
        <translation>Dibujar esta &amp;onda</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Visa s&amp;uperponerad våg</source>
        <translation>&amp;Mostrar onda resultante</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Dölj panelen auto&amp;matiskt</source>
        <translation>Au&amp;toocultar el panel</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Helsk&amp;ärm</source>
        <translation>Pantalla &amp;completa</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Rita e&amp;nskilda punkter</source>
        <translation>&amp;Dibujar los puntos</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Rita enskil&amp;da punkter</source>
        <translation>Dibu&amp;jar los puntos</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Återställ</source>
        <translation>Restaurar</translation>
    </message>
</context>
</TS>
