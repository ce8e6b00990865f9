<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Say the time now in the selected language. The running clock says it; without one, it is said once and no window opens.</source>
        <translation>Nu de tijd uitspreken in de gekozen taal. De draaiende klok spreekt hem uit; zonder klok wordt hij eenmaal uitgesproken en opent er geen venster.</translation>
    </message>
    <message>
        <source>Bring the running clock to the front, or start it.</source>
        <translation>De draaiende klok naar voren halen, of hem starten.</translation>
    </message>
    <message>
        <source>Show this help and end.</source>
        <translation>Deze hulp tonen en afsluiten.</translation>
    </message>
    <message>
        <source>Show the version and end.</source>
        <translation>De versie tonen en afsluiten.</translation>
    </message>
    <message>
        <source>A desktop clock that shows and speaks the time. Only one copy runs in a session: starting it again brings that copy to the front.</source>
        <translation>Een bureaubladklok die de tijd toont en uitspreekt. Er draait maar één exemplaar per sessie: opnieuw starten haalt dat exemplaar naar voren.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Onverwacht argument ‘%1’.</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Gebruik: %1 [opties]</translation>
    </message>
    <message>
        <source>Say today&apos;s date in the selected language, as --speak says the time.</source>
        <translation>De datum van vandaag uitspreken in de gekozen taal, zoals --speak de tijd uitspreekt.</translation>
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
        <translation>&amp;Annuleren</translation>
    </message>
</context>
<context>
    <name>DisplayModes</name>
    <message>
        <source>Clock</source>
        <translation>Klok</translation>
    </message>
</context>
<context>
    <name>FontChooserDialog</name>
    <message>
        <source>Font</source>
        <translation>Lettertype</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punten</translation>
    </message>
    <message>
        <source>Font style</source>
        <translation>Lettertypestijl</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>&amp;Lettertype:</translation>
    </message>
    <message>
        <source>Font st&amp;yle:</source>
        <translation>&amp;Stijl:</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Grootte:</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Voorbeeld</translation>
    </message>
    <message>
        <source>AaBbYyZz</source>
        <extracomment>A few letters shown in the chosen font; the language&apos;s own letters show whether the font has them.</extracomment>
        <translation>AaËëÏïÉé</translation>
    </message>
</context>
<context>
    <name>LanguageCatalogue</name>
    <message>
        <source>The language catalogue %1 cannot be read: %2</source>
        <translation>De taalcatalogus %1 kan niet worden gelezen: %2</translation>
    </message>
    <message>
        <source>The language catalogue cannot be read: %1</source>
        <translation>De taalcatalogus kan niet worden gelezen: %1</translation>
    </message>
    <message>
        <source>File LANG.DAT is missing!</source>
        <translation>Het bestand LANG.DAT ontbreekt!</translation>
    </message>
    <message>
        <source>it is missing</source>
        <translation>het ontbreekt</translation>
    </message>
</context>
<context>
    <name>LanguageModuleHost</name>
    <message>
        <source>Could not load %1</source>
        <translation>Kan %1 niet laden</translation>
    </message>
    <message>
        <source>Error in %1</source>
        <translation>Fout in %1</translation>
    </message>
    <message>
        <source>This language module cannot say the date.</source>
        <translation>Deze taalmodule kan de datum niet uitspreken.</translation>
    </message>
</context>
<context>
    <name>LcdPanel</name>
    <message>
        <source>Sunday</source>
        <translation>zondag</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>maandag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>dinsdag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>woensdag</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>donderdag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>vrijdag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>zaterdag</translation>
    </message>
    <message>
        <source>, date %1</source>
        <translation>, datum %1</translation>
    </message>
    <message>
        <source>, alarm on</source>
        <translation>, wekker aan</translation>
    </message>
    <message>
        <source>, alarm off</source>
        <translation>, wekker uit</translation>
    </message>
    <message>
        <source>, announce on</source>
        <translation>, tijdmelding aan</translation>
    </message>
    <message>
        <source>, announce off</source>
        <translation>, tijdmelding uit</translation>
    </message>
</context>
<context>
    <name>QtMessageBoxes</name>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
</context>
<context>
    <name>RegistryFile</name>
    <message>
        <source>The settings file could not be read, so the default settings are used.

%1: %2

The file is left as it is: settings changed now will not be saved.</source>
        <translation>Het instellingenbestand kon niet worden gelezen, dus worden de standaardinstellingen gebruikt.

%1: %2

Het bestand blijft zoals het is: instellingen die u nu wijzigt, worden niet opgeslagen.</translation>
    </message>
    <message>
        <source>The settings file %1 could not be understood, so the default settings are used.</source>
        <translation>Het instellingenbestand %1 kon niet worden begrepen, dus worden de standaardinstellingen gebruikt.</translation>
    </message>
    <message>
        <source>

It has been moved to %1.</source>
        <translation>

Het is verplaatst naar %1.</translation>
    </message>
    <message>
        <source>

It could not be moved aside, so it is left as it is: settings changed now will not be saved.</source>
        <translation>

Het kon niet opzij worden gezet en blijft dus zoals het is: instellingen die u nu wijzigt, worden niet opgeslagen.</translation>
    </message>
    <message>
        <source>The settings file %1 is read-only.

The file is left as it is: settings changed now will not be saved.</source>
        <translation>Het instellingenbestand %1 is alleen-lezen.

Het bestand blijft zoals het is: instellingen die u nu wijzigt, worden niet opgeslagen.</translation>
    </message>
    <message>
        <source>The settings file %1 could not be written: %2.</source>
        <translation>Het instellingenbestand %1 kon niet worden geschreven: %2.</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>het is groter dan %1 MB</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>het is een map</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>het is geen gewoon bestand</translation>
    </message>
</context>
<context>
    <name>SessionInstance</name>
    <message>
        <source>The running clock did not answer.</source>
        <translation>De draaiende klok gaf geen antwoord.</translation>
    </message>
    <message>
        <source>No language loaded</source>
        <translation>Geen taal geladen</translation>
    </message>
    <message>
        <source>A clock is already running but does not answer.</source>
        <translation>Er draait al een klok, maar die geeft geen antwoord.</translation>
    </message>
    <message>
        <source>The running clock ended before it said the time.</source>
        <translation>De draaiende klok werd afgesloten voordat hij de tijd zei.</translation>
    </message>
    <message>
        <source>The running clock did not say the time.</source>
        <translation>De draaiende klok heeft de tijd niet gezegd.</translation>
    </message>
    <message>
        <source>The running clock ended before it said the date.</source>
        <translation>De draaiende klok werd afgesloten voordat hij de datum zei.</translation>
    </message>
    <message>
        <source>The running clock did not say the date.</source>
        <translation>De draaiende klok heeft de datum niet gezegd.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Ongeldig gegevenstype voor ‘%1’</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <translation>Kan sleutel %1 niet aanmaken</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Kan gegevens voor ‘%1’ niet opslaan</translation>
    </message>
    <message>
        <source>The stored value is of a type the clock cannot use, so the default is used instead. The stored value is kept unless you change this setting.</source>
        <translation>De opgeslagen waarde is van een type dat de klok niet kan gebruiken, dus wordt in plaats daarvan de standaardwaarde gebruikt. De opgeslagen waarde blijft bewaard zolang u deze instelling niet wijzigt.</translation>
    </message>
    <message>
        <source>These stored settings are of a type the clock cannot use: %1. Their defaults are used instead. The stored values are kept unless you change these settings.</source>
        <translation>Deze opgeslagen instellingen zijn van een type dat de klok niet kan gebruiken: %1. In plaats daarvan worden de standaardwaarden gebruikt. De opgeslagen waarden blijven bewaard zolang u deze instellingen niet wijzigt.</translation>
    </message>
    <message>
        <source>Changes made to the settings since the clock started have not been saved.</source>
        <translation>Wijzigingen in de instellingen sinds de klok is gestart, zijn niet opgeslagen.</translation>
    </message>
</context>
<context>
    <name>SpeakOnce</name>
    <message>
        <source>No sound server is running, so the time cannot be spoken.</source>
        <translation>Er draait geen geluidsserver, dus de tijd kan niet worden uitgesproken.</translation>
    </message>
    <message>
        <source>No language loaded</source>
        <translation>Geen taal geladen</translation>
    </message>
    <message>
        <source>none is chosen in the clock&apos;s language list</source>
        <translation>er is er geen gekozen in de talenlijst van de klok</translation>
    </message>
    <message>
        <source>Speaking did not finish in time.</source>
        <translation>Het uitspreken was niet op tijd klaar.</translation>
    </message>
    <message>
        <source>No sound server is running, so the date cannot be spoken.</source>
        <translation>Er draait geen geluidsserver, dus de datum kan niet worden uitgesproken.</translation>
    </message>
</context>
<context>
    <name>TAlarmAlertForm</name>
    <message>
        <source>Alarm!</source>
        <translation>Wekker!</translation>
    </message>
    <message>
        <source>Your alarm time has arrived!</source>
        <translation>Uw wektijd is aangebroken!</translation>
    </message>
    <message>
        <source>Press OK to confirm the alarm.</source>
        <translation>Druk op OK om de wekker te bevestigen.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
</context>
<context>
    <name>TAlarmForm</name>
    <message>
        <source>Alarm settings</source>
        <translation>Wekker instellen</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Wekker</translation>
    </message>
    <message>
        <source>&amp;Alarm on</source>
        <translation>&amp;Wekker aan</translation>
    </message>
    <message>
        <source>&amp;Hour</source>
        <translation>&amp;Uur</translation>
    </message>
    <message>
        <source>M&amp;inute</source>
        <translation>M&amp;inuut</translation>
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
        <translation>Tijdmelding</translation>
    </message>
    <message>
        <source>Announce &amp;time every</source>
        <translation>&amp;Tijd melden elke</translation>
    </message>
    <message numerus="yes">
        <source>min&amp;utes</source>
        <extracomment>The unit after the announcement interval&apos;s field; it agrees with the number in the field</extracomment>
        <translation>
            <numerusform>mi&amp;nuut</numerusform>
            <numerusform>mi&amp;nuten</numerusform>
        </translation>
    </message>
    <message>
        <source>Alarm sound</source>
        <translation>Wekgeluid</translation>
    </message>
    <message>
        <source>&amp;Beep</source>
        <translation>Pi&amp;eptoon</translation>
    </message>
    <message>
        <source>&amp;Wave file</source>
        <translation>WAV-&amp;bestand</translation>
    </message>
    <message>
        <source>Wave file</source>
        <translation>WAV-bestand</translation>
    </message>
    <message>
        <source>B&amp;rowse...</source>
        <translation>Bla&amp;deren…</translation>
    </message>
    <message>
        <source>Alarm &amp;signal interval</source>
        <translation>&amp;Signaalinterval</translation>
    </message>
    <message numerus="yes">
        <source>seconds</source>
        <extracomment>The unit after the alarm signal interval&apos;s field; it agrees with the number in the field</extracomment>
        <translation>
            <numerusform>seconde</numerusform>
            <numerusform>seconden</numerusform>
        </translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Uur</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minuut</translation>
    </message>
    <message>
        <source>Announce interval</source>
        <translation>Meldingsinterval</translation>
    </message>
    <message>
        <source>Alarm signal interval</source>
        <translation>Interval van het weksignaal</translation>
    </message>
    <message>
        <source>WAV files (*.wav)</source>
        <translation>WAV-bestanden (*.wav)</translation>
    </message>
    <message>
        <source>Only numeric values allowed!</source>
        <translation>Alleen getallen zijn toegestaan!</translation>
    </message>
    <message>
        <source>Numeric value out of range!</source>
        <translation>Getal buiten het bereik!</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>Spraak</translation>
    </message>
    <message>
        <source>&amp;Quiet from</source>
        <translation>Sti&amp;l van</translation>
    </message>
    <message>
        <source>Quiet from</source>
        <translation>Stil van</translation>
    </message>
    <message>
        <source>No announcements from this time of day; the Up and Down keys change it</source>
        <translation>Vanaf dit tijdstip geen meldingen; de pijltjestoetsen omhoog en omlaag wijzigen het</translation>
    </message>
    <message>
        <source>to</source>
        <translation>tot</translation>
    </message>
    <message>
        <source>Quiet to</source>
        <translation>Stil tot</translation>
    </message>
    <message>
        <source>Announcements again from this time of day; the Up and Down keys change it</source>
        <translation>Vanaf dit tijdstip weer meldingen; de pijltjestoetsen omhoog en omlaag wijzigen het</translation>
    </message>
    <message>
        <source>Rat&amp;e</source>
        <translation>Snel&amp;heid</translation>
    </message>
    <message>
        <source>&amp;Volume</source>
        <translation>&amp;Volume</translation>
    </message>
    <message>
        <source>Speech rate</source>
        <translation>Spreeksnelheid</translation>
    </message>
    <message>
        <source>Speech volume</source>
        <translation>Spraakvolume</translation>
    </message>
    <message>
        <source>This language module cannot change the rate and volume.</source>
        <translation>Deze taalmodule kan de snelheid en het volume niet wijzigen.</translation>
    </message>
    <message>
        <source>Minutes between announcements</source>
        <translation>Minuten tussen de meldingen</translation>
    </message>
    <message>
        <source>Seconds between signals</source>
        <translation>Seconden tussen de signalen</translation>
    </message>
    <message>
        <source>Percent of the voice&apos;s normal rate</source>
        <translation>Procent van de gewone snelheid van de stem</translation>
    </message>
    <message>
        <source>Percent of the voice&apos;s normal volume</source>
        <translation>Procent van het gewone volume van de stem</translation>
    </message>
</context>
<context>
    <name>TInfoForm</name>
    <message>
        <source>Welcome!</source>
        <translation>Welkom!</translation>
    </message>
    <message>
        <source>Welcome to the Polyhora!</source>
        <translation>Welkom bij Polyhora!</translation>
    </message>
    <message>
        <source>As this seems to be the first time you use the program, the author would like to inform you that the latest version of the program is always available at the Horavox website at</source>
        <translation>Omdat u het programma voor het eerst lijkt te gebruiken, wil de auteur u laten weten dat de nieuwste versie van het programma altijd te vinden is op de website van Horavox:</translation>
    </message>
    <message>
        <source>At the website you can download additional languages for the clock and read the FAQ. Please also read the help file!</source>
        <translation>Op de website kunt u extra talen voor de klok downloaden en de veelgestelde vragen lezen. Lees ook de hulp!</translation>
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
        <translation>Wekker instellen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Help/About</source>
        <translation>Hulp/Over</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Taal</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>Clock face</source>
        <translation>Wijzerplaat</translation>
    </message>
    <message>
        <source>Day of the month</source>
        <translation>Dag van de maand</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dag</translation>
    </message>
    <message>
        <source>Daily alarm</source>
        <translation>Dagelijkse wekker</translation>
    </message>
    <message>
        <source>Periodic announcement of the time</source>
        <translation>Regelmatige tijdmelding</translation>
    </message>
    <message>
        <source>Current time</source>
        <translation>Huidige tijd</translation>
    </message>
    <message>
        <source>&amp;Speak</source>
        <translation>&amp;Spreek</translation>
    </message>
    <message>
        <source>Speak the time</source>
        <translation>De tijd uitspreken</translation>
    </message>
    <message>
        <source>Alarm setup...</source>
        <translation>Wekker instellen…</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Instellingen…</translation>
    </message>
    <message>
        <source>Help/About...</source>
        <translation>Hulp/Over…</translation>
    </message>
    <message>
        <source>Make display minimized</source>
        <translation>Kleine weergave</translation>
    </message>
    <message>
        <source>Make display normal</source>
        <translation>Normale weergave</translation>
    </message>
    <message>
        <source>Speak!</source>
        <translation>Uitspreken!</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Alarm setup (Ctrl+A)</source>
        <translation>Wekker instellen (Ctrl+A)</translation>
    </message>
    <message>
        <source>Settings (Ctrl+S)</source>
        <translation>Instellingen (Ctrl+S)</translation>
    </message>
    <message>
        <source>Help/About (F1)</source>
        <translation>Hulp/Over (F1)</translation>
    </message>
    <message>
        <source>No language loaded</source>
        <translation>Geen taal geladen</translation>
    </message>
    <message>
        <source>Polyhora is hidden in the notification area</source>
        <translation>Polyhora is verborgen in het systeemvak</translation>
    </message>
    <message>
        <source>Speak the &amp;date</source>
        <translation>De &amp;datum uitspreken</translation>
    </message>
</context>
<context>
    <name>TSettingsForm</name>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Weergave</translation>
    </message>
    <message>
        <source>&amp;Graphical display</source>
        <translation>&amp;Grafische klok</translation>
    </message>
    <message>
        <source>&amp;24 hr format</source>
        <translation>&amp;24-uursnotatie</translation>
    </message>
    <message>
        <source>Show &amp;date</source>
        <translation>&amp;Datum tonen</translation>
    </message>
    <message>
        <source>Small window always on &amp;top</source>
        <translation>Klein venster altijd &amp;bovenop</translation>
    </message>
    <message>
        <source>Update interval</source>
        <translation>Verversen</translation>
    </message>
    <message>
        <source>&amp;Update frequency</source>
        <translation>&amp;Interval</translation>
    </message>
    <message>
        <source>(in msec)</source>
        <translation>(in ms)</translation>
    </message>
    <message>
        <source>Display font</source>
        <translation>Lettertype van de weergave</translation>
    </message>
    <message>
        <source>Typeface name and size</source>
        <translation>Naam en grootte van het lettertype</translation>
    </message>
    <message>
        <source>C&amp;hange...</source>
        <translation>&amp;Wijzigen…</translation>
    </message>
    <message>
        <source>Choose the typeface and size of the text display</source>
        <translation>Kies het lettertype en de grootte van de tekstweergave</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
    <message>
        <source>The clock updates just after every change of second, whatever this says. The value is kept with your settings.</source>
        <translation>De klok ververst net na elke secondewissel, wat hier ook staat. De waarde wordt met uw instellingen bewaard.</translation>
    </message>
    <message>
        <source>%1 %2 pt</source>
        <translation>%1 %2 pt</translation>
    </message>
    <message>
        <source>Shown as %1</source>
        <translation>Getoond als %1</translation>
    </message>
    <message>
        <source>Start with the des&amp;ktop</source>
        <translation>&amp;Starten met het bureaublad</translation>
    </message>
    <message>
        <source>This desktop does not let a program keep its window above the others. The manual tells how a window rule of the desktop can.</source>
        <translation>Deze werkomgeving staat een programma niet toe zijn venster boven de andere te houden. De handleiding legt uit hoe een vensterregel van de werkomgeving dat kan.</translation>
    </message>
    <message>
        <source>In milliseconds</source>
        <translation>In milliseconden</translation>
    </message>
</context>
<context>
    <name>TTrayIcon</name>
    <message>
        <source>Cannot create shell notification icon</source>
        <translation>Kan het pictogram in het systeemvak niet aanmaken</translation>
    </message>
</context>
<context>
    <name>TextDisplay</name>
    <message>
        <source>ALARM ON</source>
        <translation>WEKKER AAN</translation>
    </message>
    <message>
        <source>ALARM OFF</source>
        <translation>WEKKER UIT</translation>
    </message>
    <message>
        <source>ANNOUNCE ON</source>
        <translation>MELDING AAN</translation>
    </message>
    <message>
        <source>ANNOUNCE OFF</source>
        <translation>MELDING UIT</translation>
    </message>
    <message>
        <source>date %1</source>
        <translation>datum %1</translation>
    </message>
    <message>
        <source>alarm on at %1</source>
        <translation>wekker aan om %1</translation>
    </message>
    <message>
        <source>alarm off</source>
        <translation>wekker uit</translation>
    </message>
    <message>
        <source>announce off</source>
        <translation>tijdmelding uit</translation>
    </message>
    <message>
        <source>announce every minute</source>
        <translation>tijdmelding elke minuut</translation>
    </message>
    <message numerus="yes">
        <source>announce every %n minutes</source>
        <translation>
            <numerusform>tijdmelding elke minuut</numerusform>
            <numerusform>tijdmelding elke %n minuten</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UpDown</name>
    <message>
        <source>%1 arrows</source>
        <translation>%1, pijlen</translation>
    </message>
    <message>
        <source>%1 up</source>
        <translation>%1 omhoog</translation>
    </message>
    <message>
        <source>%1 down</source>
        <translation>%1 omlaag</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 tot %2</translation>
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
        <translation>Het starten van de klok met het bureaublad kan niet worden uitgeschakeld: %1 kan niet worden verwijderd (%2).</translation>
    </message>
    <message>
        <source>The clock cannot be set to start with the desktop: %1 cannot be written (%2).</source>
        <translation>De klok kan niet worden ingesteld om met het bureaublad te starten: %1 kan niet worden geschreven (%2).</translation>
    </message>
</context>
</TS>
