<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Say the time now in the selected language. The running clock says it; without one, it is said once and no window opens.</source>
        <translation>Az idő bemondása most a választott nyelven. A futó óra mondja be; ha nem fut óra, egyszer hangzik el, és nem nyílik ablak.</translation>
    </message>
    <message>
        <source>Bring the running clock to the front, or start it.</source>
        <translation>A futó óra előtérbe hozása vagy elindítása.</translation>
    </message>
    <message>
        <source>Show this help and end.</source>
        <translation>Ennek a súgónak a megjelenítése, majd kilépés.</translation>
    </message>
    <message>
        <source>Show the version and end.</source>
        <translation>A verzió megjelenítése, majd kilépés.</translation>
    </message>
    <message>
        <source>A desktop clock that shows and speaks the time. Only one copy runs in a session: starting it again brings that copy to the front.</source>
        <translation>Asztali óra, amely mutatja és bemondja az időt. Egy munkamenetben csak egy példány fut: az újraindítás azt a példányt hozza előtérbe.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Váratlan argumentum: „%1”.</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Használat: %1 [kapcsolók]</translation>
    </message>
    <message>
        <source>Say today&apos;s date in the selected language, as --speak says the time.</source>
        <translation>A mai dátum bemondása a választott nyelven, ahogy a --speak bemondja az időt.</translation>
    </message>
</context>
<context>
    <name>DialogButtons</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Mégse</translation>
    </message>
</context>
<context>
    <name>DisplayModes</name>
    <message>
        <source>Clock</source>
        <translation>Óra</translation>
    </message>
</context>
<context>
    <name>FontChooserDialog</name>
    <message>
        <source>Font</source>
        <translation>Betűtípus</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Pont</translation>
    </message>
    <message>
        <source>Font style</source>
        <translation>Betűstílus</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>&amp;Betűtípus:</translation>
    </message>
    <message>
        <source>Font st&amp;yle:</source>
        <translation>&amp;Stílus:</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>Mér&amp;et:</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Minta</translation>
    </message>
    <message>
        <source>AaBbYyZz</source>
        <extracomment>A few letters shown in the chosen font; the language&apos;s own letters show whether the font has them.</extracomment>
        <translation>AaÉéŐőŰű</translation>
    </message>
</context>
<context>
    <name>LanguageCatalogue</name>
    <message>
        <source>The language catalogue %1 cannot be read: %2</source>
        <translation>A(z) %1 nyelvkatalógus nem olvasható: %2</translation>
    </message>
    <message>
        <source>The language catalogue cannot be read: %1</source>
        <translation>A nyelvkatalógus nem olvasható: %1</translation>
    </message>
    <message>
        <source>File LANG.DAT is missing!</source>
        <translation>A LANG.DAT fájl hiányzik!</translation>
    </message>
    <message>
        <source>it is missing</source>
        <translation>hiányzik</translation>
    </message>
</context>
<context>
    <name>LanguageModuleHost</name>
    <message>
        <source>Could not load %1</source>
        <translation>A(z) %1 nem tölthető be</translation>
    </message>
    <message>
        <source>Error in %1</source>
        <translation>Hiba a következőben: %1</translation>
    </message>
    <message>
        <source>This language module cannot say the date.</source>
        <translation>Ez a nyelvi modul nem tudja bemondani a dátumot.</translation>
    </message>
</context>
<context>
    <name>LcdPanel</name>
    <message>
        <source>Sunday</source>
        <translation>vasárnap</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>hétfő</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>kedd</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>szerda</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>csütörtök</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>péntek</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>szombat</translation>
    </message>
    <message>
        <source>, date %1</source>
        <translation>, %1. nap</translation>
    </message>
    <message>
        <source>, alarm on</source>
        <translation>, ébresztő be</translation>
    </message>
    <message>
        <source>, alarm off</source>
        <translation>, ébresztő ki</translation>
    </message>
    <message>
        <source>, announce on</source>
        <translation>, időbemondás be</translation>
    </message>
    <message>
        <source>, announce off</source>
        <translation>, időbemondás ki</translation>
    </message>
</context>
<context>
    <name>QtMessageBoxes</name>
    <message>
        <source>Error</source>
        <translation>Hiba</translation>
    </message>
</context>
<context>
    <name>RegistryFile</name>
    <message>
        <source>The settings file could not be read, so the default settings are used.

%1: %2

The file is left as it is: settings changed now will not be saved.</source>
        <translation>A beállításfájl nem olvasható, ezért az alapértelmezett beállítások érvényesek.

%1: %2

A fájl változatlan marad: a most módosított beállítások nem lesznek mentve.</translation>
    </message>
    <message>
        <source>The settings file %1 could not be understood, so the default settings are used.</source>
        <translation>A(z) %1 beállításfájl nem értelmezhető, ezért az alapértelmezett beállítások érvényesek.</translation>
    </message>
    <message>
        <source>

It has been moved to %1.</source>
        <translation>

Át lett helyezve ide: %1.</translation>
    </message>
    <message>
        <source>

It could not be moved aside, so it is left as it is: settings changed now will not be saved.</source>
        <translation>

Nem lehetett félretenni, ezért változatlan marad: a most módosított beállítások nem lesznek mentve.</translation>
    </message>
    <message>
        <source>The settings file %1 is read-only.

The file is left as it is: settings changed now will not be saved.</source>
        <translation>A(z) %1 beállításfájl csak olvasható.

A fájl változatlan marad: a most módosított beállítások nem lesznek mentve.</translation>
    </message>
    <message>
        <source>The settings file %1 could not be written: %2.</source>
        <translation>A(z) %1 beállításfájl nem írható: %2.</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>nagyobb, mint %1 MB</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>ez egy mappa</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ez nem közönséges fájl</translation>
    </message>
</context>
<context>
    <name>SessionInstance</name>
    <message>
        <source>The running clock did not answer.</source>
        <translation>A futó óra nem válaszolt.</translation>
    </message>
    <message>
        <source>No language loaded</source>
        <translation>Nincs betöltött nyelv</translation>
    </message>
    <message>
        <source>A clock is already running but does not answer.</source>
        <translation>Már fut egy óra, de nem válaszol.</translation>
    </message>
    <message>
        <source>The running clock ended before it said the time.</source>
        <translation>A futó óra bezárult, mielőtt kimondta volna az időt.</translation>
    </message>
    <message>
        <source>The running clock did not say the time.</source>
        <translation>A futó óra nem mondta ki az időt.</translation>
    </message>
    <message>
        <source>The running clock ended before it said the date.</source>
        <translation>A futó óra bezárult, mielőtt kimondta volna a dátumot.</translation>
    </message>
    <message>
        <source>The running clock did not say the date.</source>
        <translation>A futó óra nem mondta ki a dátumot.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Érvénytelen adattípus: „%1”</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <translation>A(z) %1 kulcs nem hozható létre</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>A(z) „%1” adatai nem menthetők</translation>
    </message>
    <message>
        <source>The stored value is of a type the clock cannot use, so the default is used instead. The stored value is kept unless you change this setting.</source>
        <translation>A tárolt érték olyan típusú, amelyet az óra nem tud használni, ezért helyette az alapértelmezett érték érvényes. A tárolt érték megmarad, amíg nem módosítja ezt a beállítást.</translation>
    </message>
    <message>
        <source>These stored settings are of a type the clock cannot use: %1. Their defaults are used instead. The stored values are kept unless you change these settings.</source>
        <translation>Ezek a tárolt beállítások olyan típusúak, amelyet az óra nem tud használni: %1. Helyettük az alapértelmezett értékek érvényesek. A tárolt értékek megmaradnak, amíg nem módosítja ezeket a beállításokat.</translation>
    </message>
    <message>
        <source>Changes made to the settings since the clock started have not been saved.</source>
        <translation>Az óra indítása óta a beállításokon végzett módosítások nem lettek mentve.</translation>
    </message>
</context>
<context>
    <name>SpeakOnce</name>
    <message>
        <source>No sound server is running, so the time cannot be spoken.</source>
        <translation>Nem fut hangkiszolgáló, ezért az idő nem mondható be.</translation>
    </message>
    <message>
        <source>No language loaded</source>
        <translation>Nincs betöltött nyelv</translation>
    </message>
    <message>
        <source>none is chosen in the clock&apos;s language list</source>
        <translation>az óra nyelvlistájában nincs kiválasztva nyelv</translation>
    </message>
    <message>
        <source>Speaking did not finish in time.</source>
        <translation>A bemondás nem ért véget időben.</translation>
    </message>
    <message>
        <source>No sound server is running, so the date cannot be spoken.</source>
        <translation>Nem fut hangkiszolgáló, ezért a dátum nem mondható be.</translation>
    </message>
</context>
<context>
    <name>TAlarmAlertForm</name>
    <message>
        <source>Alarm!</source>
        <translation>Ébresztő!</translation>
    </message>
    <message>
        <source>Your alarm time has arrived!</source>
        <translation>Elérkezett az ébresztés ideje!</translation>
    </message>
    <message>
        <source>Press OK to confirm the alarm.</source>
        <translation>Az ébresztőt az OK gombbal nyugtázhatja.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Leállítás</translation>
    </message>
</context>
<context>
    <name>TAlarmForm</name>
    <message>
        <source>Alarm settings</source>
        <translation>Ébresztő beállítása</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Ébresztő</translation>
    </message>
    <message>
        <source>&amp;Alarm on</source>
        <translation>&amp;Ébresztő be</translation>
    </message>
    <message>
        <source>&amp;Hour</source>
        <translation>&amp;Óra</translation>
    </message>
    <message>
        <source>M&amp;inute</source>
        <translation>Pe&amp;rc</translation>
    </message>
    <message>
        <source>A&amp;M</source>
        <translation>&amp;AM</translation>
    </message>
    <message>
        <source>&amp;PM</source>
        <translation>&amp;PM</translation>
    </message>
    <message>
        <source>Announce</source>
        <translation>Időbemondás</translation>
    </message>
    <message>
        <source>Announce &amp;time every</source>
        <translation>&amp;Időbemondás</translation>
    </message>
    <message numerus="yes">
        <source>min&amp;utes</source>
        <extracomment>The unit after the announcement interval&apos;s field; it agrees with the number in the field</extracomment>
        <translation>
            <numerusform>perce&amp;nként</numerusform>
        </translation>
    </message>
    <message>
        <source>Alarm sound</source>
        <translation>Ébresztő hangja</translation>
    </message>
    <message>
        <source>&amp;Beep</source>
        <translation>&amp;Sípszó</translation>
    </message>
    <message>
        <source>&amp;Wave file</source>
        <translation>&amp;WAV-fájl</translation>
    </message>
    <message>
        <source>Wave file</source>
        <translation>WAV-fájl</translation>
    </message>
    <message>
        <source>B&amp;rowse...</source>
        <translation>&amp;Tallózás…</translation>
    </message>
    <message>
        <source>Alarm &amp;signal interval</source>
        <translation>&amp;Jelzések közötti idő</translation>
    </message>
    <message numerus="yes">
        <source>seconds</source>
        <extracomment>The unit after the alarm signal interval&apos;s field; it agrees with the number in the field</extracomment>
        <translation>
            <numerusform>másodperc</numerusform>
        </translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Óra</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Perc</translation>
    </message>
    <message>
        <source>Announce interval</source>
        <translation>Bemondások közötti idő</translation>
    </message>
    <message>
        <source>Alarm signal interval</source>
        <translation>Ébresztőjelzések közötti idő</translation>
    </message>
    <message>
        <source>WAV files (*.wav)</source>
        <translation>WAV-fájlok (*.wav)</translation>
    </message>
    <message>
        <source>Only numeric values allowed!</source>
        <translation>Csak számok adhatók meg!</translation>
    </message>
    <message>
        <source>Numeric value out of range!</source>
        <translation>A szám a megengedett tartományon kívül esik!</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>Beszéd</translation>
    </message>
    <message>
        <source>&amp;Quiet from</source>
        <translation>&amp;Csendes időszak</translation>
    </message>
    <message>
        <source>Quiet from</source>
        <translation>Csendes időszak kezdete</translation>
    </message>
    <message>
        <source>No announcements from this time of day; the Up and Down keys change it</source>
        <translation>Ettől az időponttól nincs bemondás; a fel és le nyílbillentyű módosítja</translation>
    </message>
    <message>
        <source>to</source>
        <translation>–</translation>
    </message>
    <message>
        <source>Quiet to</source>
        <translation>Csendes időszak vége</translation>
    </message>
    <message>
        <source>Announcements again from this time of day; the Up and Down keys change it</source>
        <translation>Ettől az időponttól újra van bemondás; a fel és le nyílbillentyű módosítja</translation>
    </message>
    <message>
        <source>Rat&amp;e</source>
        <translation>Se&amp;besség</translation>
    </message>
    <message>
        <source>&amp;Volume</source>
        <translation>&amp;Hangerő</translation>
    </message>
    <message>
        <source>Speech rate</source>
        <translation>Beszéd sebessége</translation>
    </message>
    <message>
        <source>Speech volume</source>
        <translation>Beszéd hangereje</translation>
    </message>
    <message>
        <source>This language module cannot change the rate and volume.</source>
        <translation>Ez a nyelvi modul nem tudja módosítani a sebességet és a hangerőt.</translation>
    </message>
    <message>
        <source>Minutes between announcements</source>
        <translation>Percek a bemondások között</translation>
    </message>
    <message>
        <source>Seconds between signals</source>
        <translation>Másodpercek a jelzések között</translation>
    </message>
    <message>
        <source>Percent of the voice&apos;s normal rate</source>
        <translation>A hang szokásos sebességének százaléka</translation>
    </message>
    <message>
        <source>Percent of the voice&apos;s normal volume</source>
        <translation>A hang szokásos hangerejének százaléka</translation>
    </message>
</context>
<context>
    <name>TInfoForm</name>
    <message>
        <source>Welcome!</source>
        <translation>Üdvözöljük!</translation>
    </message>
    <message>
        <source>Welcome to the Polyhora!</source>
        <translation>Üdvözli a Polyhora!</translation>
    </message>
    <message>
        <source>As this seems to be the first time you use the program, the author would like to inform you that the latest version of the program is always available at the Horavox website at</source>
        <translation>Úgy tűnik, most használja először a programot, ezért a szerző szeretné tudatni, hogy a program legújabb verziója mindig elérhető a Horavox webhelyén:</translation>
    </message>
    <message>
        <source>At the website you can download additional languages for the clock and read the FAQ. Please also read the help file!</source>
        <translation>A webhelyről további nyelveket tölthet le az órához, és elolvashatja a GYIK-et. Kérjük, olvassa el a súgót is!</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Alarm setup</source>
        <translation>Ébresztő beállítása</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Beállítások</translation>
    </message>
    <message>
        <source>Help/About</source>
        <translation>Súgó/Névjegy</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Nyelv</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Nyelv</translation>
    </message>
    <message>
        <source>Clock face</source>
        <translation>Számlap</translation>
    </message>
    <message>
        <source>Day of the month</source>
        <translation>A hónap napja</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Nap</translation>
    </message>
    <message>
        <source>Daily alarm</source>
        <translation>Napi ébresztő</translation>
    </message>
    <message>
        <source>Periodic announcement of the time</source>
        <translation>Az idő rendszeres bemondása</translation>
    </message>
    <message>
        <source>Current time</source>
        <translation>Pontos idő</translation>
    </message>
    <message>
        <source>&amp;Speak</source>
        <translation>&amp;Mondd</translation>
    </message>
    <message>
        <source>Speak the time</source>
        <translation>Idő bemondása</translation>
    </message>
    <message>
        <source>Alarm setup...</source>
        <translation>Ébresztő beállítása…</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Beállítások…</translation>
    </message>
    <message>
        <source>Help/About...</source>
        <translation>Súgó/Névjegy…</translation>
    </message>
    <message>
        <source>Make display minimized</source>
        <translation>Kicsinyített nézet</translation>
    </message>
    <message>
        <source>Make display normal</source>
        <translation>Normál nézet</translation>
    </message>
    <message>
        <source>Speak!</source>
        <translation>Bemondás!</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Kilépés</translation>
    </message>
    <message>
        <source>Alarm setup (Ctrl+A)</source>
        <translation>Ébresztő beállítása (Ctrl+A)</translation>
    </message>
    <message>
        <source>Settings (Ctrl+S)</source>
        <translation>Beállítások (Ctrl+S)</translation>
    </message>
    <message>
        <source>Help/About (F1)</source>
        <translation>Súgó/Névjegy (F1)</translation>
    </message>
    <message>
        <source>No language loaded</source>
        <translation>Nincs betöltött nyelv</translation>
    </message>
    <message>
        <source>Polyhora is hidden in the notification area</source>
        <translation>A Polyhora el van rejtve az értesítési területen</translation>
    </message>
    <message>
        <source>Speak the &amp;date</source>
        <translation>&amp;Dátum bemondása</translation>
    </message>
</context>
<context>
    <name>TSettingsForm</name>
    <message>
        <source>Settings</source>
        <translation>Beállítások</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Megjelenítés</translation>
    </message>
    <message>
        <source>&amp;Graphical display</source>
        <translation>&amp;Grafikus kijelző</translation>
    </message>
    <message>
        <source>&amp;24 hr format</source>
        <translation>&amp;24 órás</translation>
    </message>
    <message>
        <source>Show &amp;date</source>
        <translation>&amp;Dátum</translation>
    </message>
    <message>
        <source>Small window always on &amp;top</source>
        <translation>Kis ablak mindig &amp;felül</translation>
    </message>
    <message>
        <source>Update interval</source>
        <translation>Frissítés</translation>
    </message>
    <message>
        <source>&amp;Update frequency</source>
        <translation>Gyakori&amp;ság</translation>
    </message>
    <message>
        <source>(in msec)</source>
        <translation>(ms)</translation>
    </message>
    <message>
        <source>Display font</source>
        <translation>A kijelző betűtípusa</translation>
    </message>
    <message>
        <source>Typeface name and size</source>
        <translation>Betűtípus neve és mérete</translation>
    </message>
    <message>
        <source>C&amp;hange...</source>
        <translation>Módosí&amp;tás…</translation>
    </message>
    <message>
        <source>Choose the typeface and size of the text display</source>
        <translation>A szöveges kijelző betűtípusának és méretének kiválasztása</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Mégse</translation>
    </message>
    <message>
        <source>The clock updates just after every change of second, whatever this says. The value is kept with your settings.</source>
        <translation>Az óra minden másodpercváltás után azonnal frissül, bármit mutat is ez az érték. Az érték a beállításokkal együtt megmarad.</translation>
    </message>
    <message>
        <source>%1 %2 pt</source>
        <translation>%1 %2 pt</translation>
    </message>
    <message>
        <source>Shown as %1</source>
        <translation>Megjelenítve ezzel: %1</translation>
    </message>
    <message>
        <source>Start with the des&amp;ktop</source>
        <translation>&amp;Indítás az asztali környezettel</translation>
    </message>
    <message>
        <source>This desktop does not let a program keep its window above the others. The manual tells how a window rule of the desktop can.</source>
        <translation>Ez az asztali környezet nem engedi, hogy egy program a többi fölött tartsa az ablakát. A kézikönyv leírja, hogyan teheti ezt meg az asztali környezet egy ablakszabálya.</translation>
    </message>
    <message>
        <source>In milliseconds</source>
        <translation>Ezredmásodpercben</translation>
    </message>
</context>
<context>
    <name>TTrayIcon</name>
    <message>
        <source>Cannot create shell notification icon</source>
        <translation>Az értesítési terület ikonja nem hozható létre</translation>
    </message>
</context>
<context>
    <name>TextDisplay</name>
    <message>
        <source>ALARM ON</source>
        <translation>ÉBRESZTŐ BE</translation>
    </message>
    <message>
        <source>ALARM OFF</source>
        <translation>ÉBRESZTŐ KI</translation>
    </message>
    <message>
        <source>ANNOUNCE ON</source>
        <translation>BEMONDÁS BE</translation>
    </message>
    <message>
        <source>ANNOUNCE OFF</source>
        <translation>BEMONDÁS KI</translation>
    </message>
    <message>
        <source>date %1</source>
        <translation>%1. nap</translation>
    </message>
    <message>
        <source>alarm on at %1</source>
        <translation>ébresztő be %1-kor</translation>
    </message>
    <message>
        <source>alarm off</source>
        <translation>ébresztő ki</translation>
    </message>
    <message>
        <source>announce off</source>
        <translation>időbemondás ki</translation>
    </message>
    <message>
        <source>announce every minute</source>
        <translation>időbemondás percenként</translation>
    </message>
    <message numerus="yes">
        <source>announce every %n minutes</source>
        <translation>
            <numerusform>időbemondás %n percenként</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UpDown</name>
    <message>
        <source>%1 arrows</source>
        <translation>%1, nyilak</translation>
    </message>
    <message>
        <source>%1 up</source>
        <translation>%1 fel</translation>
    </message>
    <message>
        <source>%1 down</source>
        <translation>%1 le</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1–%2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>XdgAutostart</name>
    <message>
        <source>The clock cannot be kept from starting with the desktop: %1 cannot be removed (%2).</source>
        <translation>Az óra indulása az asztali környezettel nem kapcsolható ki: %1 nem törölhető (%2).</translation>
    </message>
    <message>
        <source>The clock cannot be set to start with the desktop: %1 cannot be written (%2).</source>
        <translation>Az óra nem állítható be, hogy az asztali környezettel induljon: %1 nem írható (%2).</translation>
    </message>
</context>
</TS>
