<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="sv">
<context>
    <name>Errors</name>
    <message>
        <location filename="../src/link/lesson_link.cpp" line="+198"/>
        <source>&apos;%1&apos; is not a valid boolean value</source>
        <translation>«%1» ليس قيمة منطقية صالحة</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+12"/>
        <source>&apos;%1&apos; is not a valid example (1 to 5, or its name)</source>
        <translation>«%1» ليس مثالًا صالحًا (1 إلى 5، أو اسمه)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&apos;%1&apos; is not a valid language (%2)</source>
        <translation>«%1» ليست لغة صالحة (%2)</translation>
    </message>
    <message>
        <location line="+144"/>
        <source>&apos;%1&apos; is not a valid tab (1 or 2)</source>
        <translation>«%1» ليس تبويبًا صالحًا (1 أو 2)</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>&apos;%1&apos; is not a valid line width (1, 2 or 3)</source>
        <translation>«%1» ليس سُمك خط صالحًا (1 أو 2 أو 3)</translation>
    </message>
    <message>
        <location filename="../src/wave/errors.h" line="+46"/>
        <source>Floating point division by zero</source>
        <translation>قسمة على صفر في عملية فاصلة عائمة</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Invalid floating point operation</source>
        <translation>عملية فاصلة عائمة غير صالحة</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Floating point overflow</source>
        <translation>فيض في عملية فاصلة عائمة</translation>
    </message>
    <message>
        <location filename="../src/wave/numtext.cpp" line="+185"/>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>«%1» ليس عددًا عشريًا صالحًا</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/wave/wave.cpp" line="+32"/>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» ليس عددًا صحيحًا صالحًا</translation>
    </message>
</context>
<context>
    <name>Examples</name>
    <message>
        <location filename="../src/wave/examples.cpp" line="+18"/>
        <source>&amp;Stående våg</source>
        <translation>&amp;موجة موقوفة</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>S&amp;vävning</source>
        <translation>ال&amp;ضربات</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Konstruktiv interferens</source>
        <translation>تداخل &amp;بنّاء</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Destruktiv interferens</source>
        <translation>تداخل &amp;هدّام</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Olika våglängder</source>
        <translation>أ&amp;طوال موجية مختلفة</translation>
    </message>
</context>
<context>
    <name>Link</name>
    <message>
        <location filename="../src/link/lesson_link.cpp" line="+23"/>
        <source>Länken är för lång och lästes inte.</source>
        <translation>الرابط طويل جدًا ولم تتم قراءته.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>En länk till Krusora har högst %1 tecken; den här har %2.</source>
        <translation>يحتوي رابط Krusora على %1 حرفًا على الأكثر؛ وهذا الرابط فيه %2.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>I länken: %1 (%2)</source>
        <translation>في الرابط: %1 (%2)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>och %1 till</source>
        <translation>و%1 غيرها</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Länken lästes, utom namn som Krusora inte känner.</source>
        <translation>تمت قراءة الرابط، باستثناء أسماء لا يعرفها Krusora.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Okända namn i länken: %1 och %2 till</source>
        <translation>أسماء غير معروفة في الرابط: %1 و%2 غيرها</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Okända namn i länken: %1</source>
        <translation>أسماء غير معروفة في الرابط: %1</translation>
    </message>
</context>
<context>
    <name>Names</name>
    <message>
        <location line="-452"/>
        <location filename="../src/ui/accessibility/screen_reader.cpp" line="+21"/>
        <source>Periodtid</source>
        <translation>الزمن الدوري</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/ui/accessibility/screen_reader.cpp" line="+1"/>
        <source>Frekvens</source>
        <translation>التردد</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/ui/accessibility/screen_reader.cpp" line="+1"/>
        <source>Vinkelfrekvens</source>
        <translation>التردد الزاوي</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/ui/accessibility/screen_reader.cpp" line="+1"/>
        <source>Våglängd</source>
        <translation>الطول الموجي</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/ui/accessibility/screen_reader.cpp" line="+1"/>
        <source>Inverterad våglängd</source>
        <translation>مقلوب الطول الموجي</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/ui/accessibility/screen_reader.cpp" line="+1"/>
        <source>Vågtal</source>
        <translation>العدد الموجي</translation>
    </message>
    <message>
        <location line="+12"/>
        <location filename="../src/ui/accessibility/screen_reader.cpp" line="-6"/>
        <source>Amplitud</source>
        <translation>السعة</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/ui/accessibility/screen_reader.cpp" line="+7"/>
        <source>Initialfas</source>
        <translation>الطور الابتدائي</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/ui/accessibility/screen_reader.cpp" line="+1"/>
        <source>Rita denna våg</source>
        <translation>رسم هذه الموجة</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/ui/accessibility/screen_reader.cpp" line="+1"/>
        <source>Rita enskilda punkter</source>
        <translation>رسم النقاط منفردة</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/ui/accessibility/screen_reader.cpp" line="+4"/>
        <source>Rumsintervall, från</source>
        <translation>المجال المكاني، من</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/ui/accessibility/screen_reader.cpp" line="+1"/>
        <source>Rumsintervall, till</source>
        <translation>المجال المكاني، إلى</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/ui/accessibility/screen_reader.cpp" line="+1"/>
        <source>Klocka</source>
        <translation>الساعة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Axelskala, x</source>
        <translation>مقياس المحاور، x</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Axelskala, y</source>
        <translation>مقياس المحاور، y</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/ui/accessibility/screen_reader.cpp" line="+3"/>
        <source>Visa superponerad våg</source>
        <translation>إظهار الموجة المحصلة</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/ui/accessibility/screen_reader.cpp" line="+1"/>
        <source>Rita enskilda punkter, superponerad våg</source>
        <translation>رسم النقاط منفردة، الموجة المحصلة</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/ui/accessibility/screen_reader.cpp" line="+2"/>
        <source>Dölj panelen automatiskt</source>
        <translation>إخفاء اللوحة تلقائيًا</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/ui/accessibility/screen_reader.cpp" line="-10"/>
        <source>%1, våg %2</source>
        <translation>%1، الموجة %2</translation>
    </message>
    <message>
        <location line="+311"/>
        <source>Exempel</source>
        <translation>مثال</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Våg 1, Våg 2</source>
        <translation>الموجة 1، الموجة 2</translation>
    </message>
    <message>
        <location line="+50"/>
        <location filename="../src/ui/accessibility/screen_reader.cpp" line="+9"/>
        <source>Uppdateringsintervall (ms)</source>
        <translation>فترة التحديث (ms)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Linjebredd</source>
        <translation>سُمك الخط</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Ljusa bilder</source>
        <translation>صور فاتحة</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Starta simulering</source>
        <translation>بدء المحاكاة</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Språk</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <location filename="../src/ui/accessibility/screen_reader.cpp" line="+8"/>
        <location filename="../src/ui/controls/tabcontrol.cpp" line="+26"/>
        <source>Våg 1</source>
        <translation>الموجة 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/ui/controls/tabcontrol.cpp" line="+1"/>
        <source>Våg 2</source>
        <translation>الموجة 2</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Axelskala, x-axeln</source>
        <translation>مقياس المحاور، المحور x</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Axelskala, y-axeln</source>
        <translation>مقياس المحاور، المحور y</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Superposition</source>
        <translation>التراكب</translation>
    </message>
    <message>
        <location filename="../src/ui/panel/side_panel.cpp" line="+186"/>
        <source>Dölj panelen</source>
        <translation>إخفاء اللوحة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Visa panelen</source>
        <translation>إظهار اللوحة</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <location filename="../packaging/web/krusora-page.js" line="+35"/>
        <source>Krusora visar två vandrande sinusvågor och deras superposition, för undervisning.</source>
        <translation>يعرض Krusora موجتين جيبيتين متنقلتين وتراكبهما، لأغراض التعليم.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Två vandrande sinusvågor och deras superposition, för undervisning.</source>
        <translation>موجتان جيبيتان متنقلتان وتراكبهما، لأغراض التعليم.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Starta igen</source>
        <translation>التشغيل من جديد</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Krusora behöver en webbläsare med WebAssembly. Öppna sidan i en aktuell Chrome, Edge, Firefox eller Safari.</source>
        <translation>يحتاج Krusora إلى متصفح يدعم WebAssembly. افتح الصفحة في إصدار حديث من Chrome أو Edge أو Firefox أو Safari.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Krusora hämtas …</source>
        <translation>جارٍ تنزيل Krusora …</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+25"/>
        <source>Krusora är stängd.</source>
        <translation>تم إغلاق Krusora.</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Krusora stannade oväntat: %1</source>
        <translation>توقف Krusora على نحو غير متوقع: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Krusora stannade oväntat.</source>
        <translation>توقف Krusora على نحو غير متوقع.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Krusora kunde inte starta: %1</source>
        <translation>تعذّر تشغيل Krusora: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Slå på stöd för skärmläsare</source>
        <translation>تفعيل دعم قارئ الشاشة</translation>
    </message>
</context>
<context>
    <name>Screens</name>
    <message>
        <location filename="../src/draw/screens.cpp" line="+14"/>
        <location filename="../src/link/lesson_link.cpp" line="+22"/>
        <source>Ett fel har uppstått och åtgärden kunde inte slutföras.</source>
        <translation>حدث خطأ وتعذّر إكمال العملية.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/link/lesson_link.cpp" line="+1"/>
        <source>Returnerat undantag: %1</source>
        <translation>الاستثناء المُطلَق: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/link/lesson_link.cpp" line="+1"/>
        <source>Beskrivning: %1</source>
        <translation>الوصف: %1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Tangenter</source>
        <translation>المفاتيح</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Alt + understruken bokstav: fältet, rutan eller knappen    Retur i ett fält: räkna om</source>
        <translation>الحرف المسطّر مع Alt: الحقل أو المربع أو الزر    Enter في حقل: إعادة الحساب</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 (i helskärm, med dold panel), %2 eller %3: starta och stoppa</source>
        <translation>%1 (في ملء الشاشة، مع إخفاء اللوحة) أو %2 أو %3: البدء والإيقاف</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: helskärm och tillbaka    %2: helskärm    %3: tillbaka</source>
        <translation>المفتاح %1: ملء الشاشة والعودة    %2: ملء الشاشة    %3: العودة</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, %2: ett steg framåt, bakåt    %3, %4: nästa exempel    %5: föregående</source>
        <translation>المفتاحان %1، %2: خطوة إلى الأمام، إلى الخلف    %3، %4: المثال التالي    %5: السابق</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: kopiera bilderna    %2: kopiera länk    %3, %4, %5: linjebredd    %6: ljusa bilder</source>
        <translation>الاختصار %1: نسخ الصور    %2: نسخ الرابط    %3، %4، %5: سُمك الخط    %6: صور فاتحة</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, %2: panelen tillbaka    %3, %4: menyn    %5: de här tangenterna</source>
        <translation>المفتاحان %1، %2: إعادة اللوحة    %3، %4: القائمة    %5: هذه المفاتيح</translation>
    </message>
    <message>
        <location filename="../src/ui/window/mainWin.cpp" line="+199"/>
        <source>punkt</source>
        <translation>النقطة</translation>
    </message>
</context>
<context>
    <name>WindowMenu</name>
    <message>
        <location filename="../src/ui/menu/window_menu_control.cpp" line="+33"/>
        <location line="+46"/>
        <location line="+11"/>
        <source>&amp;Om</source>
        <translation>&amp;حول</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Stäng</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Språk</source>
        <translation>ال&amp;لغة</translation>
    </message>
</context>
<context>
    <name>krusora::TeachingTools</name>
    <message>
        <location filename="../src/ui/tools/teaching_tools.cpp" line="+89"/>
        <source>Ett steg &amp;framåt</source>
        <translation>خطوة إلى الأ&amp;مام</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ett steg &amp;bakåt</source>
        <translation>خطوة إلى ال&amp;خلف</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Exempel</source>
        <translation>أم&amp;ثلة</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Kopiera bilderna</source>
        <translation>نسخ ال&amp;صور</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kopiera lä&amp;nk</source>
        <translation>نسخ ال&amp;رابط</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Linjebredd</source>
        <translation>&amp;سُمك الخط</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;%1 %2</source>
        <translation>&amp;%1 %2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>pixel</source>
        <translation>بكسل</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>pixlar</source>
        <translation>بكسل</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>L&amp;jusa bilder</source>
        <translation>صور فا&amp;تحة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Tangenter</source>
        <translation>الم&amp;فاتيح</translation>
    </message>
</context>
<context>
    <name>krusora::TmainFrm</name>
    <message>
        <location filename="../src/ui/window/mainWin.cpp" line="+69"/>
        <source>Avbryt sim&amp;ulering</source>
        <translation>إيقاف المحا&amp;كاة</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Starta sim&amp;ulering</source>
        <translation>بدء المحا&amp;كاة</translation>
    </message>
</context>
<context>
    <name>mainFrm</name>
    <message>
        <location filename="../src/ui/window/mainWin.ui" line="+13"/>
        <source>&amp;Amplitud:</source>
        <translation>الس&amp;عة:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Periodtid:</source>
        <translation>ال&amp;زمن الدوري:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Frekvens:</source>
        <translation>ال&amp;تردد:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Vinkelfrekvens:</source>
        <translation>التردد الزا&amp;وي:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Våg&amp;längd:</source>
        <translation>ال&amp;طول الموجي:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Inverterad våglängd:</source>
        <translation>م&amp;قلوب الطول الموجي:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Våg&amp;tal:</source>
        <translation>الع&amp;دد الموجي:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Initialfa&amp;s:</source>
        <translation>الطور الا&amp;بتدائي:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Rumsintervall:</source>
        <translation>الم&amp;جال المكاني:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Klocka:</source>
        <translation>ال&amp;ساعة:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Upp&amp;dateringsintervall (ms):</source>
        <translation>&amp;فترة التحديث (ms):</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A&amp;xelskala:</source>
        <translation>&amp;مقياس المحاور:</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Starta simul&amp;ering</source>
        <translation>بدء المحا&amp;كاة</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Rita denna v&amp;åg</source>
        <translation>رسم &amp;هذه الموجة</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Visa s&amp;uperponerad våg</source>
        <translation>إ&amp;ظهار الموجة المحصلة</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Dölj panelen auto&amp;matiskt</source>
        <translation>إ&amp;خفاء اللوحة تلقائيًا</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Helsk&amp;ärm</source>
        <translation>ملء ال&amp;شاشة</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Rita e&amp;nskilda punkter</source>
        <translation>رسم ال&amp;نقاط منفردة</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Rita enskil&amp;da punkter</source>
        <translation>&amp;رسم النقاط منفردة</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Återställ</source>
        <translation>استعادة</translation>
    </message>
</context>
</TS>
