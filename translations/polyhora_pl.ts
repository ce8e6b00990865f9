<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Say the time now in the selected language. The running clock says it; without one, it is said once and no window opens.</source>
        <translation>Wypowiedz teraz godzinę w wybranym języku. Wypowiada ją uruchomiony zegar; jeśli żaden nie działa, godzina zostaje wypowiedziana raz i nie otwiera się żadne okno.</translation>
    </message>
    <message>
        <source>Bring the running clock to the front, or start it.</source>
        <translation>Przenieś uruchomiony zegar na wierzch lub go uruchom.</translation>
    </message>
    <message>
        <source>Show this help and end.</source>
        <translation>Wyświetl tę pomoc i zakończ.</translation>
    </message>
    <message>
        <source>Show the version and end.</source>
        <translation>Wyświetl wersję i zakończ.</translation>
    </message>
    <message>
        <source>A desktop clock that shows and speaks the time. Only one copy runs in a session: starting it again brings that copy to the front.</source>
        <translation>Zegar na pulpit, który wyświetla i wypowiada godzinę. W jednej sesji działa tylko jedna kopia: ponowne uruchomienie przenosi ją na wierzch.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Nieoczekiwany argument „%1”.</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Użycie: %1 [opcje]</translation>
    </message>
    <message>
        <source>Say today&apos;s date in the selected language, as --speak says the time.</source>
        <translation>Wypowiedz dzisiejszą datę w wybranym języku, tak jak --speak wypowiada godzinę.</translation>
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
        <translation>&amp;Anuluj</translation>
    </message>
</context>
<context>
    <name>DisplayModes</name>
    <message>
        <source>Clock</source>
        <translation>Zegar</translation>
    </message>
</context>
<context>
    <name>FontChooserDialog</name>
    <message>
        <source>Font</source>
        <translation>Czcionka</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkty</translation>
    </message>
    <message>
        <source>Font style</source>
        <translation>Styl czcionki</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>&amp;Czcionka:</translation>
    </message>
    <message>
        <source>Font st&amp;yle:</source>
        <translation>St&amp;yl czcionki:</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Rozmiar:</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Przykład</translation>
    </message>
    <message>
        <source>AaBbYyZz</source>
        <extracomment>A few letters shown in the chosen font; the language&apos;s own letters show whether the font has them.</extracomment>
        <translation>AaĄąŁłŻż</translation>
    </message>
</context>
<context>
    <name>LanguageCatalogue</name>
    <message>
        <source>The language catalogue %1 cannot be read: %2</source>
        <translation>Nie można odczytać katalogu języków %1: %2</translation>
    </message>
    <message>
        <source>The language catalogue cannot be read: %1</source>
        <translation>Nie można odczytać katalogu języków: %1</translation>
    </message>
    <message>
        <source>File LANG.DAT is missing!</source>
        <translation>Brak pliku LANG.DAT!</translation>
    </message>
    <message>
        <source>it is missing</source>
        <translation>nie istnieje</translation>
    </message>
</context>
<context>
    <name>LanguageModuleHost</name>
    <message>
        <source>Could not load %1</source>
        <translation>Nie można wczytać %1</translation>
    </message>
    <message>
        <source>Error in %1</source>
        <translation>Błąd w %1</translation>
    </message>
    <message>
        <source>This language module cannot say the date.</source>
        <translation>Ten moduł językowy nie potrafi podać daty.</translation>
    </message>
</context>
<context>
    <name>LcdPanel</name>
    <message>
        <source>Sunday</source>
        <translation>niedziela</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>poniedziałek</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>wtorek</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>środa</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>czwartek</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>piątek</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>sobota</translation>
    </message>
    <message>
        <source>, date %1</source>
        <translation>, dzień %1</translation>
    </message>
    <message>
        <source>, alarm on</source>
        <translation>, budzik włączony</translation>
    </message>
    <message>
        <source>, alarm off</source>
        <translation>, budzik wyłączony</translation>
    </message>
    <message>
        <source>, announce on</source>
        <translation>, komunikat włączony</translation>
    </message>
    <message>
        <source>, announce off</source>
        <translation>, komunikat wyłączony</translation>
    </message>
</context>
<context>
    <name>QtMessageBoxes</name>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
</context>
<context>
    <name>RegistryFile</name>
    <message>
        <source>The settings file could not be read, so the default settings are used.

%1: %2

The file is left as it is: settings changed now will not be saved.</source>
        <translation>Nie można odczytać pliku ustawień, więc używane są ustawienia domyślne.

%1: %2

Plik pozostaje bez zmian: ustawienia zmienione teraz nie zostaną zapisane.</translation>
    </message>
    <message>
        <source>The settings file %1 could not be understood, so the default settings are used.</source>
        <translation>Nie można zrozumieć pliku ustawień %1, więc używane są ustawienia domyślne.</translation>
    </message>
    <message>
        <source>

It has been moved to %1.</source>
        <translation>

Został przeniesiony do %1.</translation>
    </message>
    <message>
        <source>

It could not be moved aside, so it is left as it is: settings changed now will not be saved.</source>
        <translation>

Nie można go odłożyć na bok, więc pozostaje bez zmian: ustawienia zmienione teraz nie zostaną zapisane.</translation>
    </message>
    <message>
        <source>The settings file %1 is read-only.

The file is left as it is: settings changed now will not be saved.</source>
        <translation>Plik ustawień %1 jest tylko do odczytu.

Plik pozostaje bez zmian: ustawienia zmienione teraz nie zostaną zapisane.</translation>
    </message>
    <message>
        <source>The settings file %1 could not be written: %2.</source>
        <translation>Nie można zapisać pliku ustawień %1: %2.</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>jest większy niż %1 MB</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>jest katalogiem</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>nie jest zwykłym plikiem</translation>
    </message>
</context>
<context>
    <name>SessionInstance</name>
    <message>
        <source>The running clock did not answer.</source>
        <translation>Uruchomiony zegar nie odpowiedział.</translation>
    </message>
    <message>
        <source>No language loaded</source>
        <translation>Nie wczytano żadnego języka</translation>
    </message>
    <message>
        <source>A clock is already running but does not answer.</source>
        <translation>Zegar jest już uruchomiony, ale nie odpowiada.</translation>
    </message>
    <message>
        <source>The running clock ended before it said the time.</source>
        <translation>Uruchomiony zegar zakończył działanie, zanim podał godzinę.</translation>
    </message>
    <message>
        <source>The running clock did not say the time.</source>
        <translation>Uruchomiony zegar nie podał godziny.</translation>
    </message>
    <message>
        <source>The running clock ended before it said the date.</source>
        <translation>Uruchomiony zegar zakończył działanie, zanim podał datę.</translation>
    </message>
    <message>
        <source>The running clock did not say the date.</source>
        <translation>Uruchomiony zegar nie podał daty.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Nieprawidłowy typ danych dla „%1”</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <translation>Nie można utworzyć klucza %1</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Nie można zapisać danych dla „%1”</translation>
    </message>
    <message>
        <source>The stored value is of a type the clock cannot use, so the default is used instead. The stored value is kept unless you change this setting.</source>
        <translation>Zapisana wartość jest typu, którego zegar nie może użyć, więc zamiast niej używana jest wartość domyślna. Zapisana wartość zostanie zachowana, dopóki nie zmienisz tego ustawienia.</translation>
    </message>
    <message>
        <source>These stored settings are of a type the clock cannot use: %1. Their defaults are used instead. The stored values are kept unless you change these settings.</source>
        <translation>Te zapisane ustawienia są typu, którego zegar nie może użyć: %1. Zamiast nich używane są wartości domyślne. Zapisane wartości zostaną zachowane, dopóki nie zmienisz tych ustawień.</translation>
    </message>
    <message>
        <source>Changes made to the settings since the clock started have not been saved.</source>
        <translation>Zmiany ustawień wprowadzone od uruchomienia zegara nie zostały zapisane.</translation>
    </message>
</context>
<context>
    <name>SpeakOnce</name>
    <message>
        <source>No sound server is running, so the time cannot be spoken.</source>
        <translation>Nie działa żaden serwer dźwięku, więc nie można wypowiedzieć godziny.</translation>
    </message>
    <message>
        <source>No language loaded</source>
        <translation>Nie wczytano żadnego języka</translation>
    </message>
    <message>
        <source>none is chosen in the clock&apos;s language list</source>
        <translation>żaden nie jest wybrany na liście języków zegara</translation>
    </message>
    <message>
        <source>Speaking did not finish in time.</source>
        <translation>Wypowiadanie nie zakończyło się na czas.</translation>
    </message>
    <message>
        <source>No sound server is running, so the date cannot be spoken.</source>
        <translation>Nie działa żaden serwer dźwięku, więc nie można wypowiedzieć daty.</translation>
    </message>
</context>
<context>
    <name>TAlarmAlertForm</name>
    <message>
        <source>Alarm!</source>
        <translation>Budzik!</translation>
    </message>
    <message>
        <source>Your alarm time has arrived!</source>
        <translation>Nadeszła pora budzenia!</translation>
    </message>
    <message>
        <source>Press OK to confirm the alarm.</source>
        <translation>Naciśnij OK, aby potwierdzić budzik.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
</context>
<context>
    <name>TAlarmForm</name>
    <message>
        <source>Alarm settings</source>
        <translation>Ustawienia budzika</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Budzik</translation>
    </message>
    <message>
        <source>&amp;Alarm on</source>
        <translation>&amp;Budzik włączony</translation>
    </message>
    <message>
        <source>&amp;Hour</source>
        <translation>&amp;Godzina</translation>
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
        <translation>Podawanie godziny</translation>
    </message>
    <message>
        <source>Announce &amp;time every</source>
        <translation>Podawaj godzinę &amp;co</translation>
    </message>
    <message numerus="yes">
        <source>min&amp;utes</source>
        <extracomment>The unit after the announcement interval&apos;s field; it agrees with the number in the field</extracomment>
        <translation>
            <numerusform>min&amp;utę</numerusform>
            <numerusform>min&amp;uty</numerusform>
            <numerusform>min&amp;ut</numerusform>
        </translation>
    </message>
    <message>
        <source>Alarm sound</source>
        <translation>Dźwięk budzika</translation>
    </message>
    <message>
        <source>&amp;Beep</source>
        <translation>Pi&amp;knięcie</translation>
    </message>
    <message>
        <source>&amp;Wave file</source>
        <translation>Plik &amp;WAV</translation>
    </message>
    <message>
        <source>Wave file</source>
        <translation>Plik WAV</translation>
    </message>
    <message>
        <source>B&amp;rowse...</source>
        <translation>P&amp;rzeglądaj…</translation>
    </message>
    <message>
        <source>Alarm &amp;signal interval</source>
        <translation>Odstęp &amp;sygnałów</translation>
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
        <translation>Godzina</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minuta</translation>
    </message>
    <message>
        <source>Announce interval</source>
        <translation>Odstęp komunikatów</translation>
    </message>
    <message>
        <source>Alarm signal interval</source>
        <translation>Odstęp sygnałów budzika</translation>
    </message>
    <message>
        <source>WAV files (*.wav)</source>
        <translation>Pliki WAV (*.wav)</translation>
    </message>
    <message>
        <source>Only numeric values allowed!</source>
        <translation>Dozwolone są tylko wartości liczbowe!</translation>
    </message>
    <message>
        <source>Numeric value out of range!</source>
        <translation>Wartość liczbowa poza zakresem!</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>Mowa</translation>
    </message>
    <message>
        <source>&amp;Quiet from</source>
        <translation>Cis&amp;za od</translation>
    </message>
    <message>
        <source>Quiet from</source>
        <translation>Cisza od</translation>
    </message>
    <message>
        <source>No announcements from this time of day; the Up and Down keys change it</source>
        <translation>Od tej godziny bez komunikatów; klawisze strzałek w górę i w dół ją zmieniają</translation>
    </message>
    <message>
        <source>to</source>
        <translation>do</translation>
    </message>
    <message>
        <source>Quiet to</source>
        <translation>Cisza do</translation>
    </message>
    <message>
        <source>Announcements again from this time of day; the Up and Down keys change it</source>
        <translation>Od tej godziny znów komunikaty; klawisze strzałek w górę i w dół ją zmieniają</translation>
    </message>
    <message>
        <source>Rat&amp;e</source>
        <translation>&amp;Tempo</translation>
    </message>
    <message>
        <source>&amp;Volume</source>
        <translation>Głoś&amp;ność</translation>
    </message>
    <message>
        <source>Speech rate</source>
        <translation>Tempo mowy</translation>
    </message>
    <message>
        <source>Speech volume</source>
        <translation>Głośność mowy</translation>
    </message>
    <message>
        <source>This language module cannot change the rate and volume.</source>
        <translation>Ten moduł językowy nie może zmienić tempa ani głośności.</translation>
    </message>
    <message>
        <source>Minutes between announcements</source>
        <translation>Minuty między komunikatami</translation>
    </message>
    <message>
        <source>Seconds between signals</source>
        <translation>Sekundy między sygnałami</translation>
    </message>
    <message>
        <source>Percent of the voice&apos;s normal rate</source>
        <translation>Procent zwykłego tempa głosu</translation>
    </message>
    <message>
        <source>Percent of the voice&apos;s normal volume</source>
        <translation>Procent zwykłej głośności głosu</translation>
    </message>
</context>
<context>
    <name>TInfoForm</name>
    <message>
        <source>Welcome!</source>
        <translation>Witamy!</translation>
    </message>
    <message>
        <source>Welcome to the Polyhora!</source>
        <translation>Witamy w programie Polyhora!</translation>
    </message>
    <message>
        <source>As this seems to be the first time you use the program, the author would like to inform you that the latest version of the program is always available at the Horavox website at</source>
        <translation>Wygląda na to, że używasz programu po raz pierwszy, więc autor chciałby poinformować, że najnowsza wersja programu jest zawsze dostępna w witrynie Horavox pod adresem</translation>
    </message>
    <message>
        <source>At the website you can download additional languages for the clock and read the FAQ. Please also read the help file!</source>
        <translation>W witrynie można pobrać dodatkowe języki dla zegara i przeczytać odpowiedzi na częste pytania. Przeczytaj też pomoc!</translation>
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
        <translation>Ustawienia budzika</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Help/About</source>
        <translation>Pomoc/O programie</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Język</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Clock face</source>
        <translation>Tarcza zegara</translation>
    </message>
    <message>
        <source>Day of the month</source>
        <translation>Dzień miesiąca</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Daily alarm</source>
        <translation>Codzienny budzik</translation>
    </message>
    <message>
        <source>Periodic announcement of the time</source>
        <translation>Okresowe podawanie godziny</translation>
    </message>
    <message>
        <source>Current time</source>
        <translation>Bieżąca godzina</translation>
    </message>
    <message>
        <source>&amp;Speak</source>
        <translation>&amp;Powiedz</translation>
    </message>
    <message>
        <source>Speak the time</source>
        <translation>Powiedz, która godzina</translation>
    </message>
    <message>
        <source>Alarm setup...</source>
        <translation>Ustawienia budzika…</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Ustawienia…</translation>
    </message>
    <message>
        <source>Help/About...</source>
        <translation>Pomoc/O programie…</translation>
    </message>
    <message>
        <source>Make display minimized</source>
        <translation>Widok zmniejszony</translation>
    </message>
    <message>
        <source>Make display normal</source>
        <translation>Widok normalny</translation>
    </message>
    <message>
        <source>Speak!</source>
        <translation>Powiedz godzinę!</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Alarm setup (Ctrl+A)</source>
        <translation>Ustawienia budzika (Ctrl+A)</translation>
    </message>
    <message>
        <source>Settings (Ctrl+S)</source>
        <translation>Ustawienia (Ctrl+S)</translation>
    </message>
    <message>
        <source>Help/About (F1)</source>
        <translation>Pomoc/O programie (F1)</translation>
    </message>
    <message>
        <source>No language loaded</source>
        <translation>Nie wczytano żadnego języka</translation>
    </message>
    <message>
        <source>Polyhora is hidden in the notification area</source>
        <translation>Polyhora jest ukryta w obszarze powiadomień</translation>
    </message>
    <message>
        <source>Speak the &amp;date</source>
        <translation>Powiedz &amp;datę</translation>
    </message>
</context>
<context>
    <name>TSettingsForm</name>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Widok</translation>
    </message>
    <message>
        <source>&amp;Graphical display</source>
        <translation>Widok &amp;graficzny</translation>
    </message>
    <message>
        <source>&amp;24 hr format</source>
        <translation>Format &amp;24 h</translation>
    </message>
    <message>
        <source>Show &amp;date</source>
        <translation>Pokaż &amp;datę</translation>
    </message>
    <message>
        <source>Small window always on &amp;top</source>
        <translation>Małe okno na &amp;wierzchu</translation>
    </message>
    <message>
        <source>Update interval</source>
        <translation>Odświeżanie</translation>
    </message>
    <message>
        <source>&amp;Update frequency</source>
        <translation>&amp;Częstotliwość</translation>
    </message>
    <message>
        <source>(in msec)</source>
        <translation>(w ms)</translation>
    </message>
    <message>
        <source>Display font</source>
        <translation>Czcionka widoku</translation>
    </message>
    <message>
        <source>Typeface name and size</source>
        <translation>Nazwa i rozmiar czcionki</translation>
    </message>
    <message>
        <source>C&amp;hange...</source>
        <translation>Z&amp;mień…</translation>
    </message>
    <message>
        <source>Choose the typeface and size of the text display</source>
        <translation>Wybierz czcionkę i rozmiar widoku tekstowego</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
    <message>
        <source>The clock updates just after every change of second, whatever this says. The value is kept with your settings.</source>
        <translation>Zegar odświeża się tuż po każdej zmianie sekundy, niezależnie od tej wartości. Wartość jest zapisywana wraz z ustawieniami.</translation>
    </message>
    <message>
        <source>%1 %2 pt</source>
        <translation>%1 %2 pt</translation>
    </message>
    <message>
        <source>Shown as %1</source>
        <translation>Wyświetlana jako %1</translation>
    </message>
    <message>
        <source>Start with the des&amp;ktop</source>
        <translation>&amp;Uruchamiaj wraz z pulpitem</translation>
    </message>
    <message>
        <source>This desktop does not let a program keep its window above the others. The manual tells how a window rule of the desktop can.</source>
        <translation>To środowisko pulpitu nie pozwala programom utrzymywać okna nad innymi. Podręcznik opisuje, jak to osiągnąć za pomocą reguły okna.</translation>
    </message>
    <message>
        <source>In milliseconds</source>
        <translation>W milisekundach</translation>
    </message>
</context>
<context>
    <name>TTrayIcon</name>
    <message>
        <source>Cannot create shell notification icon</source>
        <translation>Nie można utworzyć ikony w obszarze powiadomień</translation>
    </message>
</context>
<context>
    <name>TextDisplay</name>
    <message>
        <source>ALARM ON</source>
        <translation>BUDZIK WŁ.</translation>
    </message>
    <message>
        <source>ALARM OFF</source>
        <translation>BUDZIK WYŁ.</translation>
    </message>
    <message>
        <source>ANNOUNCE ON</source>
        <translation>KOMUNIKAT WŁ.</translation>
    </message>
    <message>
        <source>ANNOUNCE OFF</source>
        <translation>KOMUNIKAT WYŁ.</translation>
    </message>
    <message>
        <source>date %1</source>
        <translation>dzień %1</translation>
    </message>
    <message>
        <source>alarm on at %1</source>
        <translation>budzik włączony na %1</translation>
    </message>
    <message>
        <source>alarm off</source>
        <translation>budzik wyłączony</translation>
    </message>
    <message>
        <source>announce off</source>
        <translation>komunikat wyłączony</translation>
    </message>
    <message>
        <source>announce every minute</source>
        <translation>komunikat co minutę</translation>
    </message>
    <message numerus="yes">
        <source>announce every %n minutes</source>
        <translation>
            <numerusform>komunikat co %n minutę</numerusform>
            <numerusform>komunikat co %n minuty</numerusform>
            <numerusform>komunikat co %n minut</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UpDown</name>
    <message>
        <source>%1 arrows</source>
        <translation>%1, strzałki</translation>
    </message>
    <message>
        <source>%1 up</source>
        <translation>%1, zwiększ</translation>
    </message>
    <message>
        <source>%1 down</source>
        <translation>%1, zmniejsz</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>od %1 do %2</translation>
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
        <translation>Nie można wyłączyć uruchamiania zegara wraz z pulpitem: nie można usunąć %1 (%2).</translation>
    </message>
    <message>
        <source>The clock cannot be set to start with the desktop: %1 cannot be written (%2).</source>
        <translation>Nie można ustawić uruchamiania zegara wraz z pulpitem: nie można zapisać %1 (%2).</translation>
    </message>
</context>
</TS>
