<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Say the time now in the selected language. The running clock says it; without one, it is said once and no window opens.</source>
        <translation>Säg tiden nu på det valda språket. Den klocka som körs säger den; utan någon sägs den en gång och inget fönster öppnas.</translation>
    </message>
    <message>
        <source>Bring the running clock to the front, or start it.</source>
        <translation>Ta fram den klocka som körs, eller starta den.</translation>
    </message>
    <message>
        <source>Show this help and end.</source>
        <translation>Visa den här hjälpen och avsluta.</translation>
    </message>
    <message>
        <source>Show the version and end.</source>
        <translation>Visa versionen och avsluta.</translation>
    </message>
    <message>
        <source>A desktop clock that shows and speaks the time. Only one copy runs in a session: starting it again brings that copy to the front.</source>
        <translation>En skrivbordsklocka som visar och säger tiden. Bara en kopia körs per session: om den startas igen tas den kopian fram.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Oväntat argument ”%1”.</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Användning: %1 [flaggor]</translation>
    </message>
    <message>
        <source>Say today&apos;s date in the selected language, as --speak says the time.</source>
        <translation>Säg dagens datum på det valda språket, så som --speak säger tiden.</translation>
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
        <translation>&amp;Avbryt</translation>
    </message>
</context>
<context>
    <name>DisplayModes</name>
    <message>
        <source>Clock</source>
        <translation>Klocka</translation>
    </message>
</context>
<context>
    <name>FontChooserDialog</name>
    <message>
        <source>Font</source>
        <translation>Teckensnitt</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkter</translation>
    </message>
    <message>
        <source>Font style</source>
        <translation>Teckenstil</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>&amp;Teckensnitt:</translation>
    </message>
    <message>
        <source>Font st&amp;yle:</source>
        <translation>&amp;Stil:</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>Stor&amp;lek:</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Exempel</translation>
    </message>
    <message>
        <source>AaBbYyZz</source>
        <extracomment>A few letters shown in the chosen font; the language&apos;s own letters show whether the font has them.</extracomment>
        <translation>AaÅåÄäÖö</translation>
    </message>
</context>
<context>
    <name>LanguageCatalogue</name>
    <message>
        <source>The language catalogue %1 cannot be read: %2</source>
        <translation>Språkkatalogen %1 kan inte läsas: %2</translation>
    </message>
    <message>
        <source>The language catalogue cannot be read: %1</source>
        <translation>Språkkatalogen kan inte läsas: %1</translation>
    </message>
    <message>
        <source>File LANG.DAT is missing!</source>
        <translation>Filen LANG.DAT saknas!</translation>
    </message>
    <message>
        <source>it is missing</source>
        <translation>den saknas</translation>
    </message>
</context>
<context>
    <name>LanguageModuleHost</name>
    <message>
        <source>Could not load %1</source>
        <translation>Kunde inte läsa in %1</translation>
    </message>
    <message>
        <source>Error in %1</source>
        <translation>Fel i %1</translation>
    </message>
    <message>
        <source>This language module cannot say the date.</source>
        <translation>Den här språkmodulen kan inte säga datumet.</translation>
    </message>
</context>
<context>
    <name>LcdPanel</name>
    <message>
        <source>Sunday</source>
        <translation>söndag</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>måndag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>tisdag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>onsdag</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>torsdag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>fredag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>lördag</translation>
    </message>
    <message>
        <source>, date %1</source>
        <translation>, datum %1</translation>
    </message>
    <message>
        <source>, alarm on</source>
        <translation>, alarm på</translation>
    </message>
    <message>
        <source>, alarm off</source>
        <translation>, alarm av</translation>
    </message>
    <message>
        <source>, announce on</source>
        <translation>, tidsutrop på</translation>
    </message>
    <message>
        <source>, announce off</source>
        <translation>, tidsutrop av</translation>
    </message>
</context>
<context>
    <name>QtMessageBoxes</name>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
</context>
<context>
    <name>RegistryFile</name>
    <message>
        <source>The settings file could not be read, so the default settings are used.

%1: %2

The file is left as it is: settings changed now will not be saved.</source>
        <translation>Inställningsfilen kunde inte läsas, så standardinställningarna används.

%1: %2

Filen lämnas som den är: inställningar som ändras nu sparas inte.</translation>
    </message>
    <message>
        <source>The settings file %1 could not be understood, so the default settings are used.</source>
        <translation>Inställningsfilen %1 kunde inte tolkas, så standardinställningarna används.</translation>
    </message>
    <message>
        <source>

It has been moved to %1.</source>
        <translation>

Den har flyttats till %1.</translation>
    </message>
    <message>
        <source>

It could not be moved aside, so it is left as it is: settings changed now will not be saved.</source>
        <translation>

Den kunde inte flyttas undan, så den lämnas som den är: inställningar som ändras nu sparas inte.</translation>
    </message>
    <message>
        <source>The settings file %1 is read-only.

The file is left as it is: settings changed now will not be saved.</source>
        <translation>Inställningsfilen %1 är skrivskyddad.

Filen lämnas som den är: inställningar som ändras nu sparas inte.</translation>
    </message>
    <message>
        <source>The settings file %1 could not be written: %2.</source>
        <translation>Inställningsfilen %1 kunde inte skrivas: %2.</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>den är större än %1 MB</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>den är en mapp</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>den är inte en vanlig fil</translation>
    </message>
</context>
<context>
    <name>SessionInstance</name>
    <message>
        <source>The running clock did not answer.</source>
        <translation>Klockan som körs svarade inte.</translation>
    </message>
    <message>
        <source>No language loaded</source>
        <translation>Inget språk inläst</translation>
    </message>
    <message>
        <source>A clock is already running but does not answer.</source>
        <translation>En klocka körs redan men svarar inte.</translation>
    </message>
    <message>
        <source>The running clock ended before it said the time.</source>
        <translation>Klockan som körs avslutades innan den sa vad klockan är.</translation>
    </message>
    <message>
        <source>The running clock did not say the time.</source>
        <translation>Klockan som körs sa inte vad klockan är.</translation>
    </message>
    <message>
        <source>The running clock ended before it said the date.</source>
        <translation>Klockan som körs avslutades innan den sa datumet.</translation>
    </message>
    <message>
        <source>The running clock did not say the date.</source>
        <translation>Klockan som körs sa inte datumet.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Ogiltig datatyp för ”%1”</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <translation>Kunde inte skapa nyckeln %1</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Kunde inte spara data för ”%1”</translation>
    </message>
    <message>
        <source>The stored value is of a type the clock cannot use, so the default is used instead. The stored value is kept unless you change this setting.</source>
        <translation>Det sparade värdet är av en typ som klockan inte kan använda, så standardvärdet används i stället. Det sparade värdet behålls så länge du inte ändrar den här inställningen.</translation>
    </message>
    <message>
        <source>These stored settings are of a type the clock cannot use: %1. Their defaults are used instead. The stored values are kept unless you change these settings.</source>
        <translation>De här sparade inställningarna är av en typ som klockan inte kan använda: %1. Standardvärdena används i stället. De sparade värdena behålls så länge du inte ändrar de här inställningarna.</translation>
    </message>
    <message>
        <source>Changes made to the settings since the clock started have not been saved.</source>
        <translation>Ändringar av inställningarna sedan klockan startades har inte sparats.</translation>
    </message>
</context>
<context>
    <name>SpeakOnce</name>
    <message>
        <source>No sound server is running, so the time cannot be spoken.</source>
        <translation>Ingen ljudserver körs, så tiden kan inte sägas.</translation>
    </message>
    <message>
        <source>No language loaded</source>
        <translation>Inget språk inläst</translation>
    </message>
    <message>
        <source>none is chosen in the clock&apos;s language list</source>
        <translation>inget är valt i klockans språklista</translation>
    </message>
    <message>
        <source>Speaking did not finish in time.</source>
        <translation>Uppläsningen blev inte klar i tid.</translation>
    </message>
    <message>
        <source>No sound server is running, so the date cannot be spoken.</source>
        <translation>Ingen ljudserver körs, så datumet kan inte sägas.</translation>
    </message>
</context>
<context>
    <name>TAlarmAlertForm</name>
    <message>
        <source>Alarm!</source>
        <translation>Alarm!</translation>
    </message>
    <message>
        <source>Your alarm time has arrived!</source>
        <translation>Nu är det dags för ditt alarm!</translation>
    </message>
    <message>
        <source>Press OK to confirm the alarm.</source>
        <translation>Tryck på OK för att bekräfta alarmet.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppa</translation>
    </message>
</context>
<context>
    <name>TAlarmForm</name>
    <message>
        <source>Alarm settings</source>
        <translation>Alarminställningar</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>&amp;Alarm on</source>
        <translation>Alarm p&amp;å</translation>
    </message>
    <message>
        <source>&amp;Hour</source>
        <translation>&amp;Timme</translation>
    </message>
    <message>
        <source>M&amp;inute</source>
        <translation>M&amp;inut</translation>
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
        <translation>Tidsutrop</translation>
    </message>
    <message>
        <source>Announce &amp;time every</source>
        <translation>Sä&amp;g tiden med</translation>
    </message>
    <message numerus="yes">
        <source>min&amp;utes</source>
        <extracomment>The unit after the announcement interval&apos;s field; it agrees with the number in the field</extracomment>
        <translation>
            <numerusform>min&amp;uts intervall</numerusform>
            <numerusform>min&amp;uters intervall</numerusform>
        </translation>
    </message>
    <message>
        <source>Alarm sound</source>
        <translation>Alarmljud</translation>
    </message>
    <message>
        <source>&amp;Beep</source>
        <translation>Pip&amp;ljud</translation>
    </message>
    <message>
        <source>&amp;Wave file</source>
        <translation>&amp;WAV-fil</translation>
    </message>
    <message>
        <source>Wave file</source>
        <translation>WAV-fil</translation>
    </message>
    <message>
        <source>B&amp;rowse...</source>
        <translation>&amp;Bläddra…</translation>
    </message>
    <message>
        <source>Alarm &amp;signal interval</source>
        <translation>&amp;Signalintervall</translation>
    </message>
    <message numerus="yes">
        <source>seconds</source>
        <extracomment>The unit after the alarm signal interval&apos;s field; it agrees with the number in the field</extracomment>
        <translation>
            <numerusform>sekund</numerusform>
            <numerusform>sekunder</numerusform>
        </translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Timme</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minut</translation>
    </message>
    <message>
        <source>Announce interval</source>
        <translation>Utropsintervall</translation>
    </message>
    <message>
        <source>Alarm signal interval</source>
        <translation>Alarmets signalintervall</translation>
    </message>
    <message>
        <source>WAV files (*.wav)</source>
        <translation>WAV-filer (*.wav)</translation>
    </message>
    <message>
        <source>Only numeric values allowed!</source>
        <translation>Endast siffror är tillåtna!</translation>
    </message>
    <message>
        <source>Numeric value out of range!</source>
        <translation>Talet är utanför intervallet!</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>Tal</translation>
    </message>
    <message>
        <source>&amp;Quiet from</source>
        <translation>Tyst &amp;från</translation>
    </message>
    <message>
        <source>Quiet from</source>
        <translation>Tyst från</translation>
    </message>
    <message>
        <source>No announcements from this time of day; the Up and Down keys change it</source>
        <translation>Inga utrop från den här tiden på dygnet; upp- och nedpiltangenterna ändrar den</translation>
    </message>
    <message>
        <source>to</source>
        <translation>till</translation>
    </message>
    <message>
        <source>Quiet to</source>
        <translation>Tyst till</translation>
    </message>
    <message>
        <source>Announcements again from this time of day; the Up and Down keys change it</source>
        <translation>Utrop igen från den här tiden på dygnet; upp- och nedpiltangenterna ändrar den</translation>
    </message>
    <message>
        <source>Rat&amp;e</source>
        <translation>&amp;Hastighet</translation>
    </message>
    <message>
        <source>&amp;Volume</source>
        <translation>Vol&amp;ym</translation>
    </message>
    <message>
        <source>Speech rate</source>
        <translation>Talhastighet</translation>
    </message>
    <message>
        <source>Speech volume</source>
        <translation>Talvolym</translation>
    </message>
    <message>
        <source>This language module cannot change the rate and volume.</source>
        <translation>Den här språkmodulen kan inte ändra hastighet och volym.</translation>
    </message>
    <message>
        <source>Minutes between announcements</source>
        <translation>Minuter mellan utropen</translation>
    </message>
    <message>
        <source>Seconds between signals</source>
        <translation>Sekunder mellan signalerna</translation>
    </message>
    <message>
        <source>Percent of the voice&apos;s normal rate</source>
        <translation>Procent av röstens vanliga hastighet</translation>
    </message>
    <message>
        <source>Percent of the voice&apos;s normal volume</source>
        <translation>Procent av röstens vanliga volym</translation>
    </message>
</context>
<context>
    <name>TInfoForm</name>
    <message>
        <source>Welcome!</source>
        <translation>Välkommen!</translation>
    </message>
    <message>
        <source>Welcome to the Polyhora!</source>
        <translation>Välkommen till Polyhora!</translation>
    </message>
    <message>
        <source>As this seems to be the first time you use the program, the author would like to inform you that the latest version of the program is always available at the Horavox website at</source>
        <translation>Eftersom det verkar vara första gången du använder programmet vill författaren berätta att den senaste versionen av programmet alltid finns på Horavox webbplats:</translation>
    </message>
    <message>
        <source>At the website you can download additional languages for the clock and read the FAQ. Please also read the help file!</source>
        <translation>På webbplatsen kan du hämta fler språk till klockan och läsa vanliga frågor. Läs även hjälpen!</translation>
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
        <translation>Alarminställningar</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Help/About</source>
        <translation>Hjälp/Om</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>S&amp;pråk</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>Clock face</source>
        <translation>Urtavla</translation>
    </message>
    <message>
        <source>Day of the month</source>
        <translation>Dag i månaden</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dag</translation>
    </message>
    <message>
        <source>Daily alarm</source>
        <translation>Dagligt alarm</translation>
    </message>
    <message>
        <source>Periodic announcement of the time</source>
        <translation>Återkommande tidsutrop</translation>
    </message>
    <message>
        <source>Current time</source>
        <translation>Aktuell tid</translation>
    </message>
    <message>
        <source>&amp;Speak</source>
        <translation>&amp;Säg</translation>
    </message>
    <message>
        <source>Speak the time</source>
        <translation>Säg tiden</translation>
    </message>
    <message>
        <source>Alarm setup...</source>
        <translation>Alarminställningar…</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Inställningar…</translation>
    </message>
    <message>
        <source>Help/About...</source>
        <translation>Hjälp/Om…</translation>
    </message>
    <message>
        <source>Make display minimized</source>
        <translation>Liten visning</translation>
    </message>
    <message>
        <source>Make display normal</source>
        <translation>Normal visning</translation>
    </message>
    <message>
        <source>Speak!</source>
        <translation>Säg tiden!</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Avsluta</translation>
    </message>
    <message>
        <source>Alarm setup (Ctrl+A)</source>
        <translation>Alarminställningar (Ctrl+A)</translation>
    </message>
    <message>
        <source>Settings (Ctrl+S)</source>
        <translation>Inställningar (Ctrl+S)</translation>
    </message>
    <message>
        <source>Help/About (F1)</source>
        <translation>Hjälp/Om (F1)</translation>
    </message>
    <message>
        <source>No language loaded</source>
        <translation>Inget språk inläst</translation>
    </message>
    <message>
        <source>Polyhora is hidden in the notification area</source>
        <translation>Polyhora är dold i aviseringsytan</translation>
    </message>
    <message>
        <source>Speak the &amp;date</source>
        <translation>Säg &amp;datumet</translation>
    </message>
</context>
<context>
    <name>TSettingsForm</name>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Visning</translation>
    </message>
    <message>
        <source>&amp;Graphical display</source>
        <translation>&amp;Grafisk visning</translation>
    </message>
    <message>
        <source>&amp;24 hr format</source>
        <translation>&amp;24 timmar</translation>
    </message>
    <message>
        <source>Show &amp;date</source>
        <translation>Visa &amp;datum</translation>
    </message>
    <message>
        <source>Small window always on &amp;top</source>
        <translation>Litet fönster alltid &amp;överst</translation>
    </message>
    <message>
        <source>Update interval</source>
        <translation>Uppdatering</translation>
    </message>
    <message>
        <source>&amp;Update frequency</source>
        <translation>&amp;Intervall</translation>
    </message>
    <message>
        <source>(in msec)</source>
        <translation>(i ms)</translation>
    </message>
    <message>
        <source>Display font</source>
        <translation>Visningens typsnitt</translation>
    </message>
    <message>
        <source>Typeface name and size</source>
        <translation>Typsnittets namn och storlek</translation>
    </message>
    <message>
        <source>C&amp;hange...</source>
        <translation>&amp;Ändra…</translation>
    </message>
    <message>
        <source>Choose the typeface and size of the text display</source>
        <translation>Välj typsnitt och storlek för textvisningen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Avbryt</translation>
    </message>
    <message>
        <source>The clock updates just after every change of second, whatever this says. The value is kept with your settings.</source>
        <translation>Klockan uppdateras strax efter varje sekundbyte, vad som än står här. Värdet sparas med dina inställningar.</translation>
    </message>
    <message>
        <source>%1 %2 pt</source>
        <translation>%1 %2 pt</translation>
    </message>
    <message>
        <source>Shown as %1</source>
        <translation>Visas som %1</translation>
    </message>
    <message>
        <source>Start with the des&amp;ktop</source>
        <translation>Starta med &amp;skrivbordet</translation>
    </message>
    <message>
        <source>This desktop does not let a program keep its window above the others. The manual tells how a window rule of the desktop can.</source>
        <translation>Den här skrivbordsmiljön låter inte ett program hålla sitt fönster ovanför de andra. Handboken beskriver hur en fönsterregel i skrivbordsmiljön kan göra det.</translation>
    </message>
    <message>
        <source>In milliseconds</source>
        <translation>I millisekunder</translation>
    </message>
</context>
<context>
    <name>TTrayIcon</name>
    <message>
        <source>Cannot create shell notification icon</source>
        <translation>Kan inte skapa ikonen i aviseringsytan</translation>
    </message>
</context>
<context>
    <name>TextDisplay</name>
    <message>
        <source>ALARM ON</source>
        <translation>ALARM PÅ</translation>
    </message>
    <message>
        <source>ALARM OFF</source>
        <translation>ALARM AV</translation>
    </message>
    <message>
        <source>ANNOUNCE ON</source>
        <translation>UTROP PÅ</translation>
    </message>
    <message>
        <source>ANNOUNCE OFF</source>
        <translation>UTROP AV</translation>
    </message>
    <message>
        <source>date %1</source>
        <translation>datum %1</translation>
    </message>
    <message>
        <source>alarm on at %1</source>
        <translation>alarm på kl. %1</translation>
    </message>
    <message>
        <source>alarm off</source>
        <translation>alarm av</translation>
    </message>
    <message>
        <source>announce off</source>
        <translation>tidsutrop av</translation>
    </message>
    <message>
        <source>announce every minute</source>
        <translation>tidsutrop varje minut</translation>
    </message>
    <message numerus="yes">
        <source>announce every %n minutes</source>
        <translation>
            <numerusform>tidsutrop varje minut</numerusform>
            <numerusform>tidsutrop med %n minuters intervall</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UpDown</name>
    <message>
        <source>%1 arrows</source>
        <translation>%1, pilar</translation>
    </message>
    <message>
        <source>%1 up</source>
        <translation>%1 upp</translation>
    </message>
    <message>
        <source>%1 down</source>
        <translation>%1 ned</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 till %2</translation>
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
        <translation>Det går inte att hindra klockan från att starta med skrivbordet: %1 kan inte tas bort (%2).</translation>
    </message>
    <message>
        <source>The clock cannot be set to start with the desktop: %1 cannot be written (%2).</source>
        <translation>Klockan kan inte ställas in att starta med skrivbordet: %1 kan inte skrivas (%2).</translation>
    </message>
</context>
</TS>
