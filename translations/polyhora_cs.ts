<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Say the time now in the selected language. The running clock says it; without one, it is said once and no window opens.</source>
        <translation>Ohlásit čas nyní ve zvoleném jazyce. Ohlásí jej běžící hodiny; pokud žádné neběží, ohlásí se jednou a žádné okno se neotevře.</translation>
    </message>
    <message>
        <source>Bring the running clock to the front, or start it.</source>
        <translation>Přenést běžící hodiny do popředí, nebo je spustit.</translation>
    </message>
    <message>
        <source>Show this help and end.</source>
        <translation>Zobrazit tuto nápovědu a skončit.</translation>
    </message>
    <message>
        <source>Show the version and end.</source>
        <translation>Zobrazit verzi a skončit.</translation>
    </message>
    <message>
        <source>A desktop clock that shows and speaks the time. Only one copy runs in a session: starting it again brings that copy to the front.</source>
        <translation>Hodiny pro pracovní plochu, které ukazují a ohlašují čas. V jednom sezení běží jen jedna kopie: další spuštění ji přenese do popředí.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Neočekávaný argument „%1“.</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Použití: %1 [volby]</translation>
    </message>
    <message>
        <source>Say today&apos;s date in the selected language, as --speak says the time.</source>
        <translation>Ohlásit dnešní datum ve zvoleném jazyce, tak jako --speak ohlásí čas.</translation>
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
        <translation>&amp;Zrušit</translation>
    </message>
</context>
<context>
    <name>DisplayModes</name>
    <message>
        <source>Clock</source>
        <translation>Hodiny</translation>
    </message>
</context>
<context>
    <name>FontChooserDialog</name>
    <message>
        <source>Font</source>
        <translation>Písmo</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Body</translation>
    </message>
    <message>
        <source>Font style</source>
        <translation>Řez písma</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>&amp;Písmo:</translation>
    </message>
    <message>
        <source>Font st&amp;yle:</source>
        <translation>Ř&amp;ez písma:</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Velikost:</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Ukázka</translation>
    </message>
    <message>
        <source>AaBbYyZz</source>
        <extracomment>A few letters shown in the chosen font; the language&apos;s own letters show whether the font has them.</extracomment>
        <translation>AaČčŘřŽž</translation>
    </message>
</context>
<context>
    <name>LanguageCatalogue</name>
    <message>
        <source>The language catalogue %1 cannot be read: %2</source>
        <translation>Katalog jazyků %1 nelze přečíst: %2</translation>
    </message>
    <message>
        <source>The language catalogue cannot be read: %1</source>
        <translation>Katalog jazyků nelze přečíst: %1</translation>
    </message>
    <message>
        <source>File LANG.DAT is missing!</source>
        <translation>Soubor LANG.DAT chybí!</translation>
    </message>
    <message>
        <source>it is missing</source>
        <translation>chybí</translation>
    </message>
</context>
<context>
    <name>LanguageModuleHost</name>
    <message>
        <source>Could not load %1</source>
        <translation>Nelze načíst %1</translation>
    </message>
    <message>
        <source>Error in %1</source>
        <translation>Chyba v %1</translation>
    </message>
    <message>
        <source>This language module cannot say the date.</source>
        <translation>Tento jazykový modul neumí ohlásit datum.</translation>
    </message>
</context>
<context>
    <name>LcdPanel</name>
    <message>
        <source>Sunday</source>
        <translation>neděle</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>pondělí</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>úterý</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>středa</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>čtvrtek</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>pátek</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>sobota</translation>
    </message>
    <message>
        <source>, date %1</source>
        <translation>, den %1</translation>
    </message>
    <message>
        <source>, alarm on</source>
        <translation>, budík zapnut</translation>
    </message>
    <message>
        <source>, alarm off</source>
        <translation>, budík vypnut</translation>
    </message>
    <message>
        <source>, announce on</source>
        <translation>, hlášení zapnuto</translation>
    </message>
    <message>
        <source>, announce off</source>
        <translation>, hlášení vypnuto</translation>
    </message>
</context>
<context>
    <name>QtMessageBoxes</name>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
</context>
<context>
    <name>RegistryFile</name>
    <message>
        <source>The settings file could not be read, so the default settings are used.

%1: %2

The file is left as it is: settings changed now will not be saved.</source>
        <translation>Soubor nastavení nebylo možné přečíst, proto se použije výchozí nastavení.

%1: %2

Soubor zůstane beze změny: nastavení změněná nyní se neuloží.</translation>
    </message>
    <message>
        <source>The settings file %1 could not be understood, so the default settings are used.</source>
        <translation>Souboru nastavení %1 nebylo možné porozumět, proto se použije výchozí nastavení.</translation>
    </message>
    <message>
        <source>

It has been moved to %1.</source>
        <translation>

Byl přesunut do %1.</translation>
    </message>
    <message>
        <source>

It could not be moved aside, so it is left as it is: settings changed now will not be saved.</source>
        <translation>

Nebylo možné jej odložit stranou, proto zůstane beze změny: nastavení změněná nyní se neuloží.</translation>
    </message>
    <message>
        <source>The settings file %1 is read-only.

The file is left as it is: settings changed now will not be saved.</source>
        <translation>Soubor nastavení %1 je jen pro čtení.

Soubor zůstane beze změny: nastavení změněná nyní se neuloží.</translation>
    </message>
    <message>
        <source>The settings file %1 could not be written: %2.</source>
        <translation>Soubor nastavení %1 nebylo možné zapsat: %2.</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>je větší než %1 MB</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>je to složka</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>není to běžný soubor</translation>
    </message>
</context>
<context>
    <name>SessionInstance</name>
    <message>
        <source>The running clock did not answer.</source>
        <translation>Běžící hodiny neodpověděly.</translation>
    </message>
    <message>
        <source>No language loaded</source>
        <translation>Není načten žádný jazyk</translation>
    </message>
    <message>
        <source>A clock is already running but does not answer.</source>
        <translation>Hodiny už běží, ale neodpovídají.</translation>
    </message>
    <message>
        <source>The running clock ended before it said the time.</source>
        <translation>Běžící hodiny skončily dřív, než ohlásily čas.</translation>
    </message>
    <message>
        <source>The running clock did not say the time.</source>
        <translation>Běžící hodiny čas neohlásily.</translation>
    </message>
    <message>
        <source>The running clock ended before it said the date.</source>
        <translation>Běžící hodiny skončily dřív, než ohlásily datum.</translation>
    </message>
    <message>
        <source>The running clock did not say the date.</source>
        <translation>Běžící hodiny datum neohlásily.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Neplatný typ dat pro „%1“</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <translation>Nelze vytvořit klíč %1</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Nelze uložit data pro „%1“</translation>
    </message>
    <message>
        <source>The stored value is of a type the clock cannot use, so the default is used instead. The stored value is kept unless you change this setting.</source>
        <translation>Uložená hodnota je typu, který hodiny nedokážou použít, proto se místo ní použije výchozí hodnota. Uložená hodnota zůstane zachována, dokud toto nastavení nezměníte.</translation>
    </message>
    <message>
        <source>These stored settings are of a type the clock cannot use: %1. Their defaults are used instead. The stored values are kept unless you change these settings.</source>
        <translation>Tato uložená nastavení jsou typu, který hodiny nedokážou použít: %1. Místo nich se použijí výchozí hodnoty. Uložené hodnoty zůstanou zachovány, dokud tato nastavení nezměníte.</translation>
    </message>
    <message>
        <source>Changes made to the settings since the clock started have not been saved.</source>
        <translation>Změny nastavení provedené od spuštění hodin nebyly uloženy.</translation>
    </message>
</context>
<context>
    <name>SpeakOnce</name>
    <message>
        <source>No sound server is running, so the time cannot be spoken.</source>
        <translation>Neběží žádný zvukový server, proto nelze čas ohlásit.</translation>
    </message>
    <message>
        <source>No language loaded</source>
        <translation>Není načten žádný jazyk</translation>
    </message>
    <message>
        <source>none is chosen in the clock&apos;s language list</source>
        <translation>v seznamu jazyků hodin není žádný zvolen</translation>
    </message>
    <message>
        <source>Speaking did not finish in time.</source>
        <translation>Ohlášení neskončilo včas.</translation>
    </message>
    <message>
        <source>No sound server is running, so the date cannot be spoken.</source>
        <translation>Neběží žádný zvukový server, proto nelze datum ohlásit.</translation>
    </message>
</context>
<context>
    <name>TAlarmAlertForm</name>
    <message>
        <source>Alarm!</source>
        <translation>Budík!</translation>
    </message>
    <message>
        <source>Your alarm time has arrived!</source>
        <translation>Nastal čas vašeho buzení!</translation>
    </message>
    <message>
        <source>Press OK to confirm the alarm.</source>
        <translation>Budík potvrďte stisknutím OK.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zastavit</translation>
    </message>
</context>
<context>
    <name>TAlarmForm</name>
    <message>
        <source>Alarm settings</source>
        <translation>Nastavení budíku</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Budík</translation>
    </message>
    <message>
        <source>&amp;Alarm on</source>
        <translation>&amp;Budík zapnut</translation>
    </message>
    <message>
        <source>&amp;Hour</source>
        <translation>&amp;Hodina</translation>
    </message>
    <message>
        <source>M&amp;inute</source>
        <translation>M&amp;inuta</translation>
    </message>
    <message>
        <source>A&amp;M</source>
        <translation>A&amp;M</translation>
    </message>
    <message>
        <source>&amp;PM</source>
        <translation>&amp;PM</translation>
    </message>
    <message>
        <source>Announce</source>
        <translation>Hlášení času</translation>
    </message>
    <message>
        <source>Announce &amp;time every</source>
        <translation>Hlásit &amp;čas v intervalu</translation>
    </message>
    <message numerus="yes">
        <source>min&amp;utes</source>
        <extracomment>The unit after the announcement interval&apos;s field; it agrees with the number in the field</extracomment>
        <translation>
            <numerusform>min&amp;uty</numerusform>
            <numerusform>min&amp;ut</numerusform>
            <numerusform>min&amp;ut</numerusform>
        </translation>
    </message>
    <message>
        <source>Alarm sound</source>
        <translation>Zvuk budíku</translation>
    </message>
    <message>
        <source>&amp;Beep</source>
        <translation>Píp&amp;nutí</translation>
    </message>
    <message>
        <source>&amp;Wave file</source>
        <translation>Soubor &amp;WAV</translation>
    </message>
    <message>
        <source>Wave file</source>
        <translation>Soubor WAV</translation>
    </message>
    <message>
        <source>B&amp;rowse...</source>
        <translation>P&amp;rocházet…</translation>
    </message>
    <message>
        <source>Alarm &amp;signal interval</source>
        <translation>Interval &amp;signálu</translation>
    </message>
    <message numerus="yes">
        <source>seconds</source>
        <extracomment>The unit after the alarm signal interval&apos;s field; it agrees with the number in the field</extracomment>
        <translation>
            <numerusform>sekunda</numerusform>
            <numerusform>sekundy</numerusform>
            <numerusform>sekund</numerusform>
        </translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Hodina</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minuta</translation>
    </message>
    <message>
        <source>Announce interval</source>
        <translation>Interval hlášení</translation>
    </message>
    <message>
        <source>Alarm signal interval</source>
        <translation>Interval signálu budíku</translation>
    </message>
    <message>
        <source>WAV files (*.wav)</source>
        <translation>Soubory WAV (*.wav)</translation>
    </message>
    <message>
        <source>Only numeric values allowed!</source>
        <translation>Jsou povoleny jen číselné hodnoty!</translation>
    </message>
    <message>
        <source>Numeric value out of range!</source>
        <translation>Číselná hodnota je mimo rozsah!</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>Řeč</translation>
    </message>
    <message>
        <source>&amp;Quiet from</source>
        <translation>&amp;Ticho od</translation>
    </message>
    <message>
        <source>Quiet from</source>
        <translation>Ticho od</translation>
    </message>
    <message>
        <source>No announcements from this time of day; the Up and Down keys change it</source>
        <translation>Od této doby žádná hlášení; šipky nahoru a dolů ji mění</translation>
    </message>
    <message>
        <source>to</source>
        <translation>do</translation>
    </message>
    <message>
        <source>Quiet to</source>
        <translation>Ticho do</translation>
    </message>
    <message>
        <source>Announcements again from this time of day; the Up and Down keys change it</source>
        <translation>Od této doby opět hlášení; šipky nahoru a dolů ji mění</translation>
    </message>
    <message>
        <source>Rat&amp;e</source>
        <translation>R&amp;ychlost</translation>
    </message>
    <message>
        <source>&amp;Volume</source>
        <translation>Hl&amp;asitost</translation>
    </message>
    <message>
        <source>Speech rate</source>
        <translation>Rychlost řeči</translation>
    </message>
    <message>
        <source>Speech volume</source>
        <translation>Hlasitost řeči</translation>
    </message>
    <message>
        <source>This language module cannot change the rate and volume.</source>
        <translation>Tento jazykový modul neumí změnit rychlost a hlasitost.</translation>
    </message>
    <message>
        <source>Minutes between announcements</source>
        <translation>Minuty mezi hlášeními</translation>
    </message>
    <message>
        <source>Seconds between signals</source>
        <translation>Sekundy mezi signály</translation>
    </message>
    <message>
        <source>Percent of the voice&apos;s normal rate</source>
        <translation>Procenta běžné rychlosti hlasu</translation>
    </message>
    <message>
        <source>Percent of the voice&apos;s normal volume</source>
        <translation>Procenta běžné hlasitosti hlasu</translation>
    </message>
</context>
<context>
    <name>TInfoForm</name>
    <message>
        <source>Welcome!</source>
        <translation>Vítejte!</translation>
    </message>
    <message>
        <source>Welcome to the Polyhora!</source>
        <translation>Vítejte v programu Polyhora!</translation>
    </message>
    <message>
        <source>As this seems to be the first time you use the program, the author would like to inform you that the latest version of the program is always available at the Horavox website at</source>
        <translation>Zdá se, že program používáte poprvé, a proto by vás autor rád upozornil, že nejnovější verze programu je vždy k dispozici na webu Horavox na adrese</translation>
    </message>
    <message>
        <source>At the website you can download additional languages for the clock and read the FAQ. Please also read the help file!</source>
        <translation>Na webu si můžete stáhnout další jazyky pro hodiny a přečíst si časté dotazy. Přečtěte si také nápovědu!</translation>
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
        <translation>Nastavení budíku</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>Help/About</source>
        <translation>Nápověda/O programu</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Jazyk</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>Clock face</source>
        <translation>Ciferník</translation>
    </message>
    <message>
        <source>Day of the month</source>
        <translation>Den v měsíci</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Den</translation>
    </message>
    <message>
        <source>Daily alarm</source>
        <translation>Denní budík</translation>
    </message>
    <message>
        <source>Periodic announcement of the time</source>
        <translation>Pravidelné hlášení času</translation>
    </message>
    <message>
        <source>Current time</source>
        <translation>Aktuální čas</translation>
    </message>
    <message>
        <source>&amp;Speak</source>
        <translation>&amp;Ohlásit</translation>
    </message>
    <message>
        <source>Speak the time</source>
        <translation>Ohlásit čas</translation>
    </message>
    <message>
        <source>Alarm setup...</source>
        <translation>Nastavení budíku…</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Nastavení…</translation>
    </message>
    <message>
        <source>Help/About...</source>
        <translation>Nápověda/O programu…</translation>
    </message>
    <message>
        <source>Make display minimized</source>
        <translation>Zmenšené zobrazení</translation>
    </message>
    <message>
        <source>Make display normal</source>
        <translation>Normální zobrazení</translation>
    </message>
    <message>
        <source>Speak!</source>
        <translation>Ohlásit čas!</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Ukončit</translation>
    </message>
    <message>
        <source>Alarm setup (Ctrl+A)</source>
        <translation>Nastavení budíku (Ctrl+A)</translation>
    </message>
    <message>
        <source>Settings (Ctrl+S)</source>
        <translation>Nastavení (Ctrl+S)</translation>
    </message>
    <message>
        <source>Help/About (F1)</source>
        <translation>Nápověda/O programu (F1)</translation>
    </message>
    <message>
        <source>No language loaded</source>
        <translation>Není načten žádný jazyk</translation>
    </message>
    <message>
        <source>Polyhora is hidden in the notification area</source>
        <translation>Polyhora je skrytá v oznamovací oblasti</translation>
    </message>
    <message>
        <source>Speak the &amp;date</source>
        <translation>Ohlásit &amp;datum</translation>
    </message>
</context>
<context>
    <name>TSettingsForm</name>
    <message>
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Zobrazení</translation>
    </message>
    <message>
        <source>&amp;Graphical display</source>
        <translation>&amp;Grafické zobrazení</translation>
    </message>
    <message>
        <source>&amp;24 hr format</source>
        <translation>Formát &amp;24 h</translation>
    </message>
    <message>
        <source>Show &amp;date</source>
        <translation>Zobrazit &amp;datum</translation>
    </message>
    <message>
        <source>Small window always on &amp;top</source>
        <translation>Malé okno vždy &amp;navrchu</translation>
    </message>
    <message>
        <source>Update interval</source>
        <translation>Obnovování</translation>
    </message>
    <message>
        <source>&amp;Update frequency</source>
        <translation>&amp;Interval</translation>
    </message>
    <message>
        <source>(in msec)</source>
        <translation>(v ms)</translation>
    </message>
    <message>
        <source>Display font</source>
        <translation>Písmo zobrazení</translation>
    </message>
    <message>
        <source>Typeface name and size</source>
        <translation>Název a velikost písma</translation>
    </message>
    <message>
        <source>C&amp;hange...</source>
        <translation>Z&amp;měnit…</translation>
    </message>
    <message>
        <source>Choose the typeface and size of the text display</source>
        <translation>Zvolit písmo a velikost textového zobrazení</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Zrušit</translation>
    </message>
    <message>
        <source>The clock updates just after every change of second, whatever this says. The value is kept with your settings.</source>
        <translation>Hodiny se obnovují hned po každé změně sekundy, ať je zde uvedeno cokoli. Hodnota se uchovává s vaším nastavením.</translation>
    </message>
    <message>
        <source>%1 %2 pt</source>
        <translation>%1 %2 pt</translation>
    </message>
    <message>
        <source>Shown as %1</source>
        <translation>Zobrazeno jako %1</translation>
    </message>
    <message>
        <source>Start with the des&amp;ktop</source>
        <translation>Spouštět s &amp;pracovním prostředím</translation>
    </message>
    <message>
        <source>This desktop does not let a program keep its window above the others. The manual tells how a window rule of the desktop can.</source>
        <translation>Toto pracovní prostředí nedovoluje programům držet okno nad ostatními. V příručce je popsáno, jak to zařídit pravidlem okna.</translation>
    </message>
    <message>
        <source>In milliseconds</source>
        <translation>V milisekundách</translation>
    </message>
</context>
<context>
    <name>TTrayIcon</name>
    <message>
        <source>Cannot create shell notification icon</source>
        <translation>Nelze vytvořit ikonu v oznamovací oblasti</translation>
    </message>
</context>
<context>
    <name>TextDisplay</name>
    <message>
        <source>ALARM ON</source>
        <translation>BUDÍK ZAP</translation>
    </message>
    <message>
        <source>ALARM OFF</source>
        <translation>BUDÍK VYP</translation>
    </message>
    <message>
        <source>ANNOUNCE ON</source>
        <translation>HLÁŠENÍ ZAP</translation>
    </message>
    <message>
        <source>ANNOUNCE OFF</source>
        <translation>HLÁŠENÍ VYP</translation>
    </message>
    <message>
        <source>date %1</source>
        <translation>den %1</translation>
    </message>
    <message>
        <source>alarm on at %1</source>
        <translation>budík zapnut na %1</translation>
    </message>
    <message>
        <source>alarm off</source>
        <translation>budík vypnut</translation>
    </message>
    <message>
        <source>announce off</source>
        <translation>hlášení vypnuto</translation>
    </message>
    <message>
        <source>announce every minute</source>
        <translation>hlášení každou minutu</translation>
    </message>
    <message numerus="yes">
        <source>announce every %n minutes</source>
        <translation>
            <numerusform>hlášení každou %n minutu</numerusform>
            <numerusform>hlášení každé %n minuty</numerusform>
            <numerusform>hlášení každých %n minut</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UpDown</name>
    <message>
        <source>%1 arrows</source>
        <translation>%1, šipky</translation>
    </message>
    <message>
        <source>%1 up</source>
        <translation>%1 nahoru</translation>
    </message>
    <message>
        <source>%1 down</source>
        <translation>%1 dolů</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 až %2</translation>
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
        <translation>Spouštění hodin s pracovním prostředím nelze vypnout: %1 nelze odstranit (%2).</translation>
    </message>
    <message>
        <source>The clock cannot be set to start with the desktop: %1 cannot be written (%2).</source>
        <translation>Hodiny nelze nastavit, aby se spouštěly s pracovním prostředím: %1 nelze zapsat (%2).</translation>
    </message>
</context>
</TS>
