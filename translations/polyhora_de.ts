<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Say the time now in the selected language. The running clock says it; without one, it is said once and no window opens.</source>
        <translation>Die Uhrzeit jetzt in der gewählten Sprache ansagen. Die laufende Uhr sagt sie an; läuft keine, wird sie einmal angesagt, ohne dass sich ein Fenster öffnet.</translation>
    </message>
    <message>
        <source>Bring the running clock to the front, or start it.</source>
        <translation>Die laufende Uhr in den Vordergrund holen oder sie starten.</translation>
    </message>
    <message>
        <source>Show this help and end.</source>
        <translation>Diese Hilfe anzeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the version and end.</source>
        <translation>Die Version anzeigen und beenden.</translation>
    </message>
    <message>
        <source>A desktop clock that shows and speaks the time. Only one copy runs in a session: starting it again brings that copy to the front.</source>
        <translation>Eine Uhr für die Arbeitsfläche, die die Uhrzeit anzeigt und ansagt. In einer Sitzung läuft nur eine Instanz: ein erneuter Start holt sie in den Vordergrund.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unerwartetes Argument „%1“.</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Aufruf: %1 [Optionen]</translation>
    </message>
    <message>
        <source>Say today&apos;s date in the selected language, as --speak says the time.</source>
        <translation>Das heutige Datum in der gewählten Sprache ansagen, so wie --speak die Uhrzeit ansagt.</translation>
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
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>DisplayModes</name>
    <message>
        <source>Clock</source>
        <translation>Uhr</translation>
    </message>
</context>
<context>
    <name>FontChooserDialog</name>
    <message>
        <source>Font</source>
        <translation>Schriftart</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkt</translation>
    </message>
    <message>
        <source>Font style</source>
        <translation>Schriftschnitt</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>&amp;Schriftart:</translation>
    </message>
    <message>
        <source>Font st&amp;yle:</source>
        <translation>Schrifts&amp;chnitt:</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Größe:</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Beispiel</translation>
    </message>
    <message>
        <source>AaBbYyZz</source>
        <extracomment>A few letters shown in the chosen font; the language&apos;s own letters show whether the font has them.</extracomment>
        <translation>AaÄäÖöÜüß</translation>
    </message>
</context>
<context>
    <name>LanguageCatalogue</name>
    <message>
        <source>The language catalogue %1 cannot be read: %2</source>
        <translation>Der Sprachkatalog %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The language catalogue cannot be read: %1</source>
        <translation>Der Sprachkatalog kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>File LANG.DAT is missing!</source>
        <translation>Die Datei LANG.DAT fehlt!</translation>
    </message>
    <message>
        <source>it is missing</source>
        <translation>sie fehlt</translation>
    </message>
</context>
<context>
    <name>LanguageModuleHost</name>
    <message>
        <source>Could not load %1</source>
        <translation>%1 konnte nicht geladen werden</translation>
    </message>
    <message>
        <source>Error in %1</source>
        <translation>Fehler in %1</translation>
    </message>
    <message>
        <source>This language module cannot say the date.</source>
        <translation>Dieses Sprachmodul kann das Datum nicht ansagen.</translation>
    </message>
</context>
<context>
    <name>LcdPanel</name>
    <message>
        <source>Sunday</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Montag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <source>, date %1</source>
        <translation>, Datum %1</translation>
    </message>
    <message>
        <source>, alarm on</source>
        <translation>, Wecker an</translation>
    </message>
    <message>
        <source>, alarm off</source>
        <translation>, Wecker aus</translation>
    </message>
    <message>
        <source>, announce on</source>
        <translation>, Zeitansage an</translation>
    </message>
    <message>
        <source>, announce off</source>
        <translation>, Zeitansage aus</translation>
    </message>
</context>
<context>
    <name>QtMessageBoxes</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>RegistryFile</name>
    <message>
        <source>The settings file could not be read, so the default settings are used.

%1: %2

The file is left as it is: settings changed now will not be saved.</source>
        <translation>Die Einstellungsdatei konnte nicht gelesen werden, daher werden die Standardeinstellungen verwendet.

%1: %2

Die Datei bleibt unverändert: Einstellungen, die Sie jetzt ändern, werden nicht gespeichert.</translation>
    </message>
    <message>
        <source>The settings file %1 could not be understood, so the default settings are used.</source>
        <translation>Die Einstellungsdatei %1 konnte nicht verstanden werden, daher werden die Standardeinstellungen verwendet.</translation>
    </message>
    <message>
        <source>

It has been moved to %1.</source>
        <translation>

Sie wurde nach %1 verschoben.</translation>
    </message>
    <message>
        <source>

It could not be moved aside, so it is left as it is: settings changed now will not be saved.</source>
        <translation>

Sie konnte nicht beiseitegelegt werden und bleibt daher unverändert: Einstellungen, die Sie jetzt ändern, werden nicht gespeichert.</translation>
    </message>
    <message>
        <source>The settings file %1 is read-only.

The file is left as it is: settings changed now will not be saved.</source>
        <translation>Die Einstellungsdatei %1 ist schreibgeschützt.

Die Datei bleibt unverändert: Einstellungen, die Sie jetzt ändern, werden nicht gespeichert.</translation>
    </message>
    <message>
        <source>The settings file %1 could not be written: %2.</source>
        <translation>Die Einstellungsdatei %1 konnte nicht geschrieben werden: %2.</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>sie ist größer als %1 MB</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>sie ist ein Ordner</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>sie ist keine gewöhnliche Datei</translation>
    </message>
</context>
<context>
    <name>SessionInstance</name>
    <message>
        <source>The running clock did not answer.</source>
        <translation>Die laufende Uhr hat nicht geantwortet.</translation>
    </message>
    <message>
        <source>No language loaded</source>
        <translation>Keine Sprache geladen</translation>
    </message>
    <message>
        <source>A clock is already running but does not answer.</source>
        <translation>Eine Uhr läuft bereits, antwortet aber nicht.</translation>
    </message>
    <message>
        <source>The running clock ended before it said the time.</source>
        <translation>Die laufende Uhr wurde beendet, bevor sie die Uhrzeit gesagt hat.</translation>
    </message>
    <message>
        <source>The running clock did not say the time.</source>
        <translation>Die laufende Uhr hat die Uhrzeit nicht gesagt.</translation>
    </message>
    <message>
        <source>The running clock ended before it said the date.</source>
        <translation>Die laufende Uhr wurde beendet, bevor sie das Datum gesagt hat.</translation>
    </message>
    <message>
        <source>The running clock did not say the date.</source>
        <translation>Die laufende Uhr hat das Datum nicht gesagt.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Ungültiger Datentyp für „%1“</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <translation>Schlüssel %1 konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Daten für „%1“ konnten nicht geschrieben werden</translation>
    </message>
    <message>
        <source>The stored value is of a type the clock cannot use, so the default is used instead. The stored value is kept unless you change this setting.</source>
        <translation>Der gespeicherte Wert hat einen Typ, den die Uhr nicht verwenden kann, daher wird stattdessen der Standardwert verwendet. Der gespeicherte Wert bleibt erhalten, solange Sie diese Einstellung nicht ändern.</translation>
    </message>
    <message>
        <source>These stored settings are of a type the clock cannot use: %1. Their defaults are used instead. The stored values are kept unless you change these settings.</source>
        <translation>Diese gespeicherten Einstellungen haben einen Typ, den die Uhr nicht verwenden kann: %1. Stattdessen werden ihre Standardwerte verwendet. Die gespeicherten Werte bleiben erhalten, solange Sie diese Einstellungen nicht ändern.</translation>
    </message>
    <message>
        <source>Changes made to the settings since the clock started have not been saved.</source>
        <translation>Änderungen an den Einstellungen seit dem Start der Uhr wurden nicht gespeichert.</translation>
    </message>
</context>
<context>
    <name>SpeakOnce</name>
    <message>
        <source>No sound server is running, so the time cannot be spoken.</source>
        <translation>Es läuft kein Soundserver, daher kann die Uhrzeit nicht angesagt werden.</translation>
    </message>
    <message>
        <source>No language loaded</source>
        <translation>Keine Sprache geladen</translation>
    </message>
    <message>
        <source>none is chosen in the clock&apos;s language list</source>
        <translation>in der Sprachliste der Uhr ist keine gewählt</translation>
    </message>
    <message>
        <source>Speaking did not finish in time.</source>
        <translation>Die Ansage wurde nicht rechtzeitig beendet.</translation>
    </message>
    <message>
        <source>No sound server is running, so the date cannot be spoken.</source>
        <translation>Es läuft kein Soundserver, daher kann das Datum nicht angesagt werden.</translation>
    </message>
</context>
<context>
    <name>TAlarmAlertForm</name>
    <message>
        <source>Alarm!</source>
        <translation>Wecker!</translation>
    </message>
    <message>
        <source>Your alarm time has arrived!</source>
        <translation>Ihre Weckzeit ist da!</translation>
    </message>
    <message>
        <source>Press OK to confirm the alarm.</source>
        <translation>Bestätigen Sie den Wecker mit OK.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
</context>
<context>
    <name>TAlarmForm</name>
    <message>
        <source>Alarm settings</source>
        <translation>Wecker einstellen</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Wecker</translation>
    </message>
    <message>
        <source>&amp;Alarm on</source>
        <translation>Wecker &amp;ein</translation>
    </message>
    <message>
        <source>&amp;Hour</source>
        <translation>&amp;Stunde</translation>
    </message>
    <message>
        <source>M&amp;inute</source>
        <translation>M&amp;inute</translation>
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
        <translation>Zeitansage</translation>
    </message>
    <message>
        <source>Announce &amp;time every</source>
        <translation>&amp;Zeit ansagen alle</translation>
    </message>
    <message numerus="yes">
        <source>min&amp;utes</source>
        <extracomment>The unit after the announcement interval&apos;s field; it agrees with the number in the field</extracomment>
        <translation>
            <numerusform>Min&amp;ute</numerusform>
            <numerusform>Min&amp;uten</numerusform>
        </translation>
    </message>
    <message>
        <source>Alarm sound</source>
        <translation>Weckton</translation>
    </message>
    <message>
        <source>&amp;Beep</source>
        <translation>Signal&amp;ton</translation>
    </message>
    <message>
        <source>&amp;Wave file</source>
        <translation>&amp;WAV-Datei</translation>
    </message>
    <message>
        <source>Wave file</source>
        <translation>WAV-Datei</translation>
    </message>
    <message>
        <source>B&amp;rowse...</source>
        <translation>Ö&amp;ffnen …</translation>
    </message>
    <message>
        <source>Alarm &amp;signal interval</source>
        <translation>A&amp;bstand der Signale</translation>
    </message>
    <message numerus="yes">
        <source>seconds</source>
        <extracomment>The unit after the alarm signal interval&apos;s field; it agrees with the number in the field</extracomment>
        <translation>
            <numerusform>Sekunde</numerusform>
            <numerusform>Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Stunde</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>Announce interval</source>
        <translation>Abstand der Ansagen</translation>
    </message>
    <message>
        <source>Alarm signal interval</source>
        <translation>Abstand der Wecksignale</translation>
    </message>
    <message>
        <source>WAV files (*.wav)</source>
        <translation>WAV-Dateien (*.wav)</translation>
    </message>
    <message>
        <source>Only numeric values allowed!</source>
        <translation>Nur Zahlen sind erlaubt!</translation>
    </message>
    <message>
        <source>Numeric value out of range!</source>
        <translation>Die Zahl liegt außerhalb des erlaubten Bereichs!</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>Sprachausgabe</translation>
    </message>
    <message>
        <source>&amp;Quiet from</source>
        <translation>&amp;Ruhezeit von</translation>
    </message>
    <message>
        <source>Quiet from</source>
        <translation>Ruhezeit von</translation>
    </message>
    <message>
        <source>No announcements from this time of day; the Up and Down keys change it</source>
        <translation>Ab dieser Uhrzeit keine Ansagen; mit den Pfeiltasten nach oben und unten änderbar</translation>
    </message>
    <message>
        <source>to</source>
        <translation>bis</translation>
    </message>
    <message>
        <source>Quiet to</source>
        <translation>Ruhezeit bis</translation>
    </message>
    <message>
        <source>Announcements again from this time of day; the Up and Down keys change it</source>
        <translation>Ab dieser Uhrzeit wieder Ansagen; mit den Pfeiltasten nach oben und unten änderbar</translation>
    </message>
    <message>
        <source>Rat&amp;e</source>
        <translation>&amp;Geschwindigkeit</translation>
    </message>
    <message>
        <source>&amp;Volume</source>
        <translation>&amp;Lautstärke</translation>
    </message>
    <message>
        <source>Speech rate</source>
        <translation>Sprechgeschwindigkeit</translation>
    </message>
    <message>
        <source>Speech volume</source>
        <translation>Lautstärke der Sprachausgabe</translation>
    </message>
    <message>
        <source>This language module cannot change the rate and volume.</source>
        <translation>Dieses Sprachmodul kann Geschwindigkeit und Lautstärke nicht ändern.</translation>
    </message>
    <message>
        <source>Minutes between announcements</source>
        <translation>Minuten zwischen den Ansagen</translation>
    </message>
    <message>
        <source>Seconds between signals</source>
        <translation>Sekunden zwischen den Signalen</translation>
    </message>
    <message>
        <source>Percent of the voice&apos;s normal rate</source>
        <translation>Prozent der normalen Geschwindigkeit der Stimme</translation>
    </message>
    <message>
        <source>Percent of the voice&apos;s normal volume</source>
        <translation>Prozent der normalen Lautstärke der Stimme</translation>
    </message>
</context>
<context>
    <name>TInfoForm</name>
    <message>
        <source>Welcome!</source>
        <translation>Willkommen!</translation>
    </message>
    <message>
        <source>Welcome to the Polyhora!</source>
        <translation>Willkommen bei Polyhora!</translation>
    </message>
    <message>
        <source>As this seems to be the first time you use the program, the author would like to inform you that the latest version of the program is always available at the Horavox website at</source>
        <translation>Sie benutzen das Programm anscheinend zum ersten Mal. Der Autor möchte Sie darauf hinweisen, dass die neueste Version des Programms immer auf der Horavox-Website zu finden ist:</translation>
    </message>
    <message>
        <source>At the website you can download additional languages for the clock and read the FAQ. Please also read the help file!</source>
        <translation>Dort können Sie weitere Sprachen für die Uhr herunterladen und die FAQ lesen. Bitte lesen Sie auch die Hilfe!</translation>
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
        <translation>Wecker einstellen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Help/About</source>
        <translation>Hilfe/Info</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Clock face</source>
        <translation>Zifferblatt</translation>
    </message>
    <message>
        <source>Day of the month</source>
        <translation>Tag des Monats</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Daily alarm</source>
        <translation>Täglicher Wecker</translation>
    </message>
    <message>
        <source>Periodic announcement of the time</source>
        <translation>Regelmäßige Zeitansage</translation>
    </message>
    <message>
        <source>Current time</source>
        <translation>Aktuelle Uhrzeit</translation>
    </message>
    <message>
        <source>&amp;Speak</source>
        <translation>&amp;Ansagen</translation>
    </message>
    <message>
        <source>Speak the time</source>
        <translation>Uhrzeit ansagen</translation>
    </message>
    <message>
        <source>Alarm setup...</source>
        <translation>Wecker einstellen …</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Einstellungen …</translation>
    </message>
    <message>
        <source>Help/About...</source>
        <translation>Hilfe/Info …</translation>
    </message>
    <message>
        <source>Make display minimized</source>
        <translation>Anzeige verkleinern</translation>
    </message>
    <message>
        <source>Make display normal</source>
        <translation>Anzeige normal</translation>
    </message>
    <message>
        <source>Speak!</source>
        <translation>Ansagen!</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Alarm setup (Ctrl+A)</source>
        <translation>Wecker einstellen (Strg+A)</translation>
    </message>
    <message>
        <source>Settings (Ctrl+S)</source>
        <translation>Einstellungen (Strg+S)</translation>
    </message>
    <message>
        <source>Help/About (F1)</source>
        <translation>Hilfe/Info (F1)</translation>
    </message>
    <message>
        <source>No language loaded</source>
        <translation>Keine Sprache geladen</translation>
    </message>
    <message>
        <source>Polyhora is hidden in the notification area</source>
        <translation>Polyhora ist im Benachrichtigungsfeld ausgeblendet</translation>
    </message>
    <message>
        <source>Speak the &amp;date</source>
        <translation>&amp;Datum ansagen</translation>
    </message>
</context>
<context>
    <name>TSettingsForm</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>&amp;Graphical display</source>
        <translation>&amp;Grafische Anzeige</translation>
    </message>
    <message>
        <source>&amp;24 hr format</source>
        <translation>&amp;24 Stunden</translation>
    </message>
    <message>
        <source>Show &amp;date</source>
        <translation>&amp;Datum zeigen</translation>
    </message>
    <message>
        <source>Small window always on &amp;top</source>
        <translation>Mini-Fenster immer &amp;vorn</translation>
    </message>
    <message>
        <source>Update interval</source>
        <translation>Aktualisierung</translation>
    </message>
    <message>
        <source>&amp;Update frequency</source>
        <translation>&amp;Intervall</translation>
    </message>
    <message>
        <source>(in msec)</source>
        <translation>(in ms)</translation>
    </message>
    <message>
        <source>Display font</source>
        <translation>Schrift der Anzeige</translation>
    </message>
    <message>
        <source>Typeface name and size</source>
        <translation>Schriftart und -größe</translation>
    </message>
    <message>
        <source>C&amp;hange...</source>
        <translation>Ä&amp;ndern …</translation>
    </message>
    <message>
        <source>Choose the typeface and size of the text display</source>
        <translation>Schriftart und -größe der Textanzeige wählen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>The clock updates just after every change of second, whatever this says. The value is kept with your settings.</source>
        <translation>Die Uhr aktualisiert sich direkt nach jedem Sekundenwechsel, gleich welcher Wert hier steht. Der Wert wird mit Ihren Einstellungen gespeichert.</translation>
    </message>
    <message>
        <source>%1 %2 pt</source>
        <translation>%1 %2 pt</translation>
    </message>
    <message>
        <source>Shown as %1</source>
        <translation>Angezeigt als %1</translation>
    </message>
    <message>
        <source>Start with the des&amp;ktop</source>
        <translation>Mit der Arbeitsumgebung s&amp;tarten</translation>
    </message>
    <message>
        <source>This desktop does not let a program keep its window above the others. The manual tells how a window rule of the desktop can.</source>
        <translation>Diese Arbeitsumgebung erlaubt es Programmen nicht, ihr Fenster über allen anderen zu halten. Im Handbuch steht, wie sich das mit einer Fensterregel der Arbeitsumgebung erreichen lässt.</translation>
    </message>
    <message>
        <source>In milliseconds</source>
        <translation>In Millisekunden</translation>
    </message>
</context>
<context>
    <name>TTrayIcon</name>
    <message>
        <source>Cannot create shell notification icon</source>
        <translation>Das Symbol im Benachrichtigungsfeld kann nicht angelegt werden</translation>
    </message>
</context>
<context>
    <name>TextDisplay</name>
    <message>
        <source>ALARM ON</source>
        <translation>WECKER AN</translation>
    </message>
    <message>
        <source>ALARM OFF</source>
        <translation>WECKER AUS</translation>
    </message>
    <message>
        <source>ANNOUNCE ON</source>
        <translation>ANSAGE AN</translation>
    </message>
    <message>
        <source>ANNOUNCE OFF</source>
        <translation>ANSAGE AUS</translation>
    </message>
    <message>
        <source>date %1</source>
        <translation>Datum %1</translation>
    </message>
    <message>
        <source>alarm on at %1</source>
        <translation>Wecker an um %1</translation>
    </message>
    <message>
        <source>alarm off</source>
        <translation>Wecker aus</translation>
    </message>
    <message>
        <source>announce off</source>
        <translation>Zeitansage aus</translation>
    </message>
    <message>
        <source>announce every minute</source>
        <translation>Zeitansage jede Minute</translation>
    </message>
    <message numerus="yes">
        <source>announce every %n minutes</source>
        <translation>
            <numerusform>Zeitansage jede Minute</numerusform>
            <numerusform>Zeitansage alle %n Minuten</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UpDown</name>
    <message>
        <source>%1 arrows</source>
        <translation>%1, Pfeile</translation>
    </message>
    <message>
        <source>%1 up</source>
        <translation>%1 erhöhen</translation>
    </message>
    <message>
        <source>%1 down</source>
        <translation>%1 verringern</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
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
        <translation>Der Start der Uhr mit der Arbeitsumgebung kann nicht abgestellt werden: %1 kann nicht entfernt werden (%2).</translation>
    </message>
    <message>
        <source>The clock cannot be set to start with the desktop: %1 cannot be written (%2).</source>
        <translation>Die Uhr kann nicht so eingestellt werden, dass sie mit der Arbeitsumgebung startet: %1 kann nicht geschrieben werden (%2).</translation>
    </message>
</context>
</TS>
