<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa" sourcelanguage="sv">
<context>
    <name>Errors</name>
    <message>
        <location filename="../src/link/lesson_link.cpp" line="+198"/>
        <source>&apos;%1&apos; is not a valid boolean value</source>
        <translation>«%1» مقدار بولی معتبری نیست</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+12"/>
        <source>&apos;%1&apos; is not a valid example (1 to 5, or its name)</source>
        <translation>«%1» نمونهٔ معتبری نیست (1 تا 5، یا نام آن)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&apos;%1&apos; is not a valid language (%2)</source>
        <translation>«%1» زبان معتبری نیست (%2)</translation>
    </message>
    <message>
        <location line="+144"/>
        <source>&apos;%1&apos; is not a valid tab (1 or 2)</source>
        <translation>«%1» زبانهٔ معتبری نیست (1 یا 2)</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>&apos;%1&apos; is not a valid line width (1, 2 or 3)</source>
        <translation>«%1» ضخامت خط معتبری نیست (1، 2 یا 3)</translation>
    </message>
    <message>
        <location filename="../src/wave/errors.h" line="+46"/>
        <source>Floating point division by zero</source>
        <translation>تقسیم بر صفر در محاسبهٔ ممیز شناور</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Invalid floating point operation</source>
        <translation>عملیات ممیز شناور نامعتبر</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Floating point overflow</source>
        <translation>سرریز در محاسبهٔ ممیز شناور</translation>
    </message>
    <message>
        <location filename="../src/wave/numtext.cpp" line="+185"/>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>«%1» عدد اعشاری معتبری نیست</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/wave/wave.cpp" line="+32"/>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» عدد صحیح معتبری نیست</translation>
    </message>
</context>
<context>
    <name>Examples</name>
    <message>
        <location filename="../src/wave/examples.cpp" line="+18"/>
        <source>&amp;Stående våg</source>
        <translation>موج &amp;ایستاده</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>S&amp;vävning</source>
        <translation>&amp;زنش</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Konstruktiv interferens</source>
        <translation>تداخل &amp;سازنده</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Destruktiv interferens</source>
        <translation>تداخل &amp;ویرانگر</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Olika våglängder</source>
        <translation>طول‌موج‌های &amp;متفاوت</translation>
    </message>
</context>
<context>
    <name>Link</name>
    <message>
        <location filename="../src/link/lesson_link.cpp" line="+23"/>
        <source>Länken är för lång och lästes inte.</source>
        <translation>پیوند بیش از حد طولانی است و خوانده نشد.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>En länk till Krusora har högst %1 tecken; den här har %2.</source>
        <translation>پیوند Krusora حداکثر %1 نویسه دارد؛ این پیوند %2 نویسه دارد.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>I länken: %1 (%2)</source>
        <translation>در پیوند: %1 (%2)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>och %1 till</source>
        <translation>و %1 مورد دیگر</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Länken lästes, utom namn som Krusora inte känner.</source>
        <translation>پیوند خوانده شد، به‌جز نام‌هایی که Krusora نمی‌شناسد.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Okända namn i länken: %1 och %2 till</source>
        <translation>نام‌های ناشناخته در پیوند: %1 و %2 مورد دیگر</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Okända namn i länken: %1</source>
        <translation>نام‌های ناشناخته در پیوند: %1</translation>
    </message>
</context>
<context>
    <name>Names</name>
    <message>
        <location line="-452"/>
        <location filename="../src/ui/accessibility/screen_reader.cpp" line="+21"/>
        <source>Periodtid</source>
        <translation>دورهٔ تناوب</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/ui/accessibility/screen_reader.cpp" line="+1"/>
        <source>Frekvens</source>
        <translation>بسامد</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/ui/accessibility/screen_reader.cpp" line="+1"/>
        <source>Vinkelfrekvens</source>
        <translation>بسامد زاویه‌ای</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/ui/accessibility/screen_reader.cpp" line="+1"/>
        <source>Våglängd</source>
        <translation>طول موج</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/ui/accessibility/screen_reader.cpp" line="+1"/>
        <source>Inverterad våglängd</source>
        <translation>عکس طول موج</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/ui/accessibility/screen_reader.cpp" line="+1"/>
        <source>Vågtal</source>
        <translation>عدد موج</translation>
    </message>
    <message>
        <location line="+12"/>
        <location filename="../src/ui/accessibility/screen_reader.cpp" line="-6"/>
        <source>Amplitud</source>
        <translation>دامنه</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/ui/accessibility/screen_reader.cpp" line="+7"/>
        <source>Initialfas</source>
        <translation>فاز اولیه</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/ui/accessibility/screen_reader.cpp" line="+1"/>
        <source>Rita denna våg</source>
        <translation>رسم این موج</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/ui/accessibility/screen_reader.cpp" line="+1"/>
        <source>Rita enskilda punkter</source>
        <translation>رسم تک‌تک نقطه‌ها</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/ui/accessibility/screen_reader.cpp" line="+4"/>
        <source>Rumsintervall, från</source>
        <translation>بازهٔ مکانی، از</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/ui/accessibility/screen_reader.cpp" line="+1"/>
        <source>Rumsintervall, till</source>
        <translation>بازهٔ مکانی، تا</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/ui/accessibility/screen_reader.cpp" line="+1"/>
        <source>Klocka</source>
        <translation>ساعت</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Axelskala, x</source>
        <translation>مقیاس محورها، x</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Axelskala, y</source>
        <translation>مقیاس محورها، y</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/ui/accessibility/screen_reader.cpp" line="+3"/>
        <source>Visa superponerad våg</source>
        <translation>نمایش موج برایند</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/ui/accessibility/screen_reader.cpp" line="+1"/>
        <source>Rita enskilda punkter, superponerad våg</source>
        <translation>رسم تک‌تک نقطه‌ها، موج برایند</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/ui/accessibility/screen_reader.cpp" line="+2"/>
        <source>Dölj panelen automatiskt</source>
        <translation>پنهان کردن خودکار پنل</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/ui/accessibility/screen_reader.cpp" line="-10"/>
        <source>%1, våg %2</source>
        <translation>%1، موج %2</translation>
    </message>
    <message>
        <location line="+311"/>
        <source>Exempel</source>
        <translation>نمونه</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Våg 1, Våg 2</source>
        <translation>موج 1، موج 2</translation>
    </message>
    <message>
        <location line="+50"/>
        <location filename="../src/ui/accessibility/screen_reader.cpp" line="+9"/>
        <source>Uppdateringsintervall (ms)</source>
        <translation>بازهٔ به‌روزرسانی (ms)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Linjebredd</source>
        <translation>ضخامت خط</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Ljusa bilder</source>
        <translation>تصویرهای روشن</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Starta simulering</source>
        <translation>شروع شبیه‌سازی</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Språk</source>
        <translation>زبان</translation>
    </message>
    <message>
        <location filename="../src/ui/accessibility/screen_reader.cpp" line="+8"/>
        <location filename="../src/ui/controls/tabcontrol.cpp" line="+26"/>
        <source>Våg 1</source>
        <translation>موج 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/ui/controls/tabcontrol.cpp" line="+1"/>
        <source>Våg 2</source>
        <translation>موج 2</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Axelskala, x-axeln</source>
        <translation>مقیاس محورها، محور x</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Axelskala, y-axeln</source>
        <translation>مقیاس محورها، محور y</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Superposition</source>
        <translation>برهم‌نهی</translation>
    </message>
    <message>
        <location filename="../src/ui/panel/side_panel.cpp" line="+186"/>
        <source>Dölj panelen</source>
        <translation>پنهان کردن پنل</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Visa panelen</source>
        <translation>نمایش پنل</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <location filename="../packaging/web/krusora-page.js" line="+35"/>
        <source>Krusora visar två vandrande sinusvågor och deras superposition, för undervisning.</source>
        <translation>برنامهٔ Krusora دو موج سینوسی رونده و برهم‌نهی آن‌ها را برای آموزش نشان می‌دهد.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Två vandrande sinusvågor och deras superposition, för undervisning.</source>
        <translation>دو موج سینوسی رونده و برهم‌نهی آن‌ها، برای آموزش.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Starta igen</source>
        <translation>شروع دوباره</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Krusora behöver en webbläsare med WebAssembly. Öppna sidan i en aktuell Chrome, Edge, Firefox eller Safari.</source>
        <translation>برنامهٔ Krusora به مرورگری با WebAssembly نیاز دارد. صفحه را در نسخهٔ به‌روز Chrome، Edge، Firefox یا Safari باز کنید.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Krusora hämtas …</source>
        <translation>در حال بارگیری Krusora …</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+25"/>
        <source>Krusora är stängd.</source>
        <translation>برنامهٔ Krusora بسته شد.</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Krusora stannade oväntat: %1</source>
        <translation>برنامهٔ Krusora به‌طور غیرمنتظره متوقف شد: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Krusora stannade oväntat.</source>
        <translation>برنامهٔ Krusora به‌طور غیرمنتظره متوقف شد.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Krusora kunde inte starta: %1</source>
        <translation>برنامهٔ Krusora نتوانست اجرا شود: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Slå på stöd för skärmläsare</source>
        <translation>روشن کردن پشتیبانی از صفحه‌خوان</translation>
    </message>
</context>
<context>
    <name>Screens</name>
    <message>
        <location filename="../src/draw/screens.cpp" line="+14"/>
        <location filename="../src/link/lesson_link.cpp" line="+22"/>
        <source>Ett fel har uppstått och åtgärden kunde inte slutföras.</source>
        <translation>خطایی رخ داد و کار به پایان نرسید.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/link/lesson_link.cpp" line="+1"/>
        <source>Returnerat undantag: %1</source>
        <translation>نوع استثنا: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/link/lesson_link.cpp" line="+1"/>
        <source>Beskrivning: %1</source>
        <translation>توضیح: %1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Tangenter</source>
        <translation>کلیدها</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Alt + understruken bokstav: fältet, rutan eller knappen    Retur i ett fält: räkna om</source>
        <translation>کلید Alt + حرف زیرخط‌دار: فیلد، کادر یا دکمه    Enter در یک فیلد: محاسبهٔ دوباره</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 (i helskärm, med dold panel), %2 eller %3: starta och stoppa</source>
        <translation>%1 (در حالت تمام‌صفحه، با پنل پنهان)، %2 یا %3: شروع و توقف</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: helskärm och tillbaka    %2: helskärm    %3: tillbaka</source>
        <translation>کلید %1: تمام‌صفحه و بازگشت    %2: تمام‌صفحه    %3: بازگشت</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, %2: ett steg framåt, bakåt    %3, %4: nästa exempel    %5: föregående</source>
        <translation>کلیدهای %1، %2: یک گام به جلو، به عقب    %3، %4: نمونهٔ بعدی    %5: نمونهٔ قبلی</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: kopiera bilderna    %2: kopiera länk    %3, %4, %5: linjebredd    %6: ljusa bilder</source>
        <translation>کلیدهای %1: کپی تصویرها    %2: کپی پیوند    %3، %4، %5: ضخامت خط    %6: تصویرهای روشن</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, %2: panelen tillbaka    %3, %4: menyn    %5: de här tangenterna</source>
        <translation>کلیدهای %1، %2: بازگرداندن پنل    %3، %4: منو    %5: همین کلیدها</translation>
    </message>
    <message>
        <location filename="../src/ui/window/mainWin.cpp" line="+199"/>
        <source>punkt</source>
        <translation>نقطه</translation>
    </message>
</context>
<context>
    <name>WindowMenu</name>
    <message>
        <location filename="../src/ui/menu/window_menu_control.cpp" line="+33"/>
        <location line="+46"/>
        <location line="+11"/>
        <source>&amp;Om</source>
        <translation>&amp;درباره</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Stäng</source>
        <translation>بستن</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Språk</source>
        <translation>&amp;زبان</translation>
    </message>
</context>
<context>
    <name>krusora::TeachingTools</name>
    <message>
        <location filename="../src/ui/tools/teaching_tools.cpp" line="+89"/>
        <source>Ett steg &amp;framåt</source>
        <translation>یک گام به &amp;جلو</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ett steg &amp;bakåt</source>
        <translation>یک گام به &amp;عقب</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Exempel</source>
        <translation>&amp;نمونه‌ها</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Kopiera bilderna</source>
        <translation>کپی &amp;تصویرها</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kopiera lä&amp;nk</source>
        <translation>کپی &amp;پیوند</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Linjebredd</source>
        <translation>&amp;ضخامت خط</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;%1 %2</source>
        <translation>&amp;%1 %2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>pixel</source>
        <translation>پیکسل</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>pixlar</source>
        <translation>پیکسل</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>L&amp;jusa bilder</source>
        <translation>تصویرهای &amp;روشن</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Tangenter</source>
        <translation>&amp;کلیدها</translation>
    </message>
</context>
<context>
    <name>krusora::TmainFrm</name>
    <message>
        <location filename="../src/ui/window/mainWin.cpp" line="+69"/>
        <source>Avbryt sim&amp;ulering</source>
        <translation>توقف &amp;شبیه‌سازی</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Starta sim&amp;ulering</source>
        <translation>شروع &amp;شبیه‌سازی</translation>
    </message>
</context>
<context>
    <name>mainFrm</name>
    <message>
        <location filename="../src/ui/window/mainWin.ui" line="+13"/>
        <source>&amp;Amplitud:</source>
        <translation>&amp;دامنه:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Periodtid:</source>
        <translation>دورهٔ &amp;تناوب:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Frekvens:</source>
        <translation>&amp;بسامد:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Vinkelfrekvens:</source>
        <translation>بسامد &amp;زاویه‌ای:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Våg&amp;längd:</source>
        <translation>&amp;طول موج:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Inverterad våglängd:</source>
        <translation>عکس طو&amp;ل موج:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Våg&amp;tal:</source>
        <translation>&amp;عدد موج:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Initialfa&amp;s:</source>
        <translation>&amp;فاز اولیه:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Rumsintervall:</source>
        <translation>بازهٔ م&amp;کانی:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Klocka:</source>
        <translation>&amp;ساعت:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Upp&amp;dateringsintervall (ms):</source>
        <translation>بازهٔ به‌&amp;روزرسانی (ms):</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A&amp;xelskala:</source>
        <translation>&amp;مقیاس محورها:</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Starta simul&amp;ering</source>
        <translation>شروع &amp;شبیه‌سازی</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Rita denna v&amp;åg</source>
        <translation>رسم &amp;این موج</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Visa s&amp;uperponerad våg</source>
        <translation>نمایش مو&amp;ج برایند</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Dölj panelen auto&amp;matiskt</source>
        <translation>&amp;پنهان کردن خودکار پنل</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Helsk&amp;ärm</source>
        <translation>تمام‌&amp;صفحه</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Rita e&amp;nskilda punkter</source>
        <translation>رسم تک‌تک &amp;نقطه‌ها</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Rita enskil&amp;da punkter</source>
        <translation>رسم تک‌تک ن&amp;قطه‌ها</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Återställ</source>
        <translation>بازگرداندن</translation>
    </message>
</context>
</TS>
