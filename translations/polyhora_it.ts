<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Say the time now in the selected language. The running clock says it; without one, it is said once and no window opens.</source>
        <translation>Pronuncia ora l&apos;orario nella lingua scelta. Lo pronuncia l&apos;orologio in esecuzione; se non ce n&apos;è uno, viene pronunciato una volta e non si apre nessuna finestra.</translation>
    </message>
    <message>
        <source>Bring the running clock to the front, or start it.</source>
        <translation>Porta in primo piano l&apos;orologio in esecuzione, o avvialo.</translation>
    </message>
    <message>
        <source>Show this help and end.</source>
        <translation>Mostra questo aiuto ed esci.</translation>
    </message>
    <message>
        <source>Show the version and end.</source>
        <translation>Mostra la versione ed esci.</translation>
    </message>
    <message>
        <source>A desktop clock that shows and speaks the time. Only one copy runs in a session: starting it again brings that copy to the front.</source>
        <translation>Un orologio per il desktop che mostra e pronuncia l&apos;orario. In una sessione è in esecuzione una sola copia: avviarlo di nuovo porta in primo piano quella copia.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argomento inatteso «%1».</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Uso: %1 [opzioni]</translation>
    </message>
    <message>
        <source>Say today&apos;s date in the selected language, as --speak says the time.</source>
        <translation>Pronuncia la data di oggi nella lingua scelta, come --speak pronuncia l&apos;orario.</translation>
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
        <translation>A&amp;nnulla</translation>
    </message>
</context>
<context>
    <name>DisplayModes</name>
    <message>
        <source>Clock</source>
        <translation>Orologio</translation>
    </message>
</context>
<context>
    <name>FontChooserDialog</name>
    <message>
        <source>Font</source>
        <translation>Carattere</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punti</translation>
    </message>
    <message>
        <source>Font style</source>
        <translation>Stile del carattere</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>&amp;Carattere:</translation>
    </message>
    <message>
        <source>Font st&amp;yle:</source>
        <translation>&amp;Stile:</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Dimensione:</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Esempio</translation>
    </message>
    <message>
        <source>AaBbYyZz</source>
        <extracomment>A few letters shown in the chosen font; the language&apos;s own letters show whether the font has them.</extracomment>
        <translation>AaÀàÈèÙù</translation>
    </message>
</context>
<context>
    <name>LanguageCatalogue</name>
    <message>
        <source>The language catalogue %1 cannot be read: %2</source>
        <translation>Impossibile leggere il catalogo delle lingue %1: %2</translation>
    </message>
    <message>
        <source>The language catalogue cannot be read: %1</source>
        <translation>Impossibile leggere il catalogo delle lingue: %1</translation>
    </message>
    <message>
        <source>File LANG.DAT is missing!</source>
        <translation>Manca il file LANG.DAT!</translation>
    </message>
    <message>
        <source>it is missing</source>
        <translation>non esiste</translation>
    </message>
</context>
<context>
    <name>LanguageModuleHost</name>
    <message>
        <source>Could not load %1</source>
        <translation>Impossibile caricare %1</translation>
    </message>
    <message>
        <source>Error in %1</source>
        <translation>Errore in %1</translation>
    </message>
    <message>
        <source>This language module cannot say the date.</source>
        <translation>Questo modulo di lingua non può pronunciare la data.</translation>
    </message>
</context>
<context>
    <name>LcdPanel</name>
    <message>
        <source>Sunday</source>
        <translation>domenica</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>lunedì</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>martedì</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>mercoledì</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>giovedì</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>venerdì</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>sabato</translation>
    </message>
    <message>
        <source>, date %1</source>
        <translation>, giorno %1</translation>
    </message>
    <message>
        <source>, alarm on</source>
        <translation>, sveglia attivata</translation>
    </message>
    <message>
        <source>, alarm off</source>
        <translation>, sveglia disattivata</translation>
    </message>
    <message>
        <source>, announce on</source>
        <translation>, annuncio attivato</translation>
    </message>
    <message>
        <source>, announce off</source>
        <translation>, annuncio disattivato</translation>
    </message>
</context>
<context>
    <name>QtMessageBoxes</name>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
</context>
<context>
    <name>RegistryFile</name>
    <message>
        <source>The settings file could not be read, so the default settings are used.

%1: %2

The file is left as it is: settings changed now will not be saved.</source>
        <translation>Impossibile leggere il file delle impostazioni, quindi vengono usate le impostazioni predefinite.

%1: %2

Il file resta com&apos;è: le impostazioni modificate ora non verranno salvate.</translation>
    </message>
    <message>
        <source>The settings file %1 could not be understood, so the default settings are used.</source>
        <translation>Impossibile interpretare il file delle impostazioni %1, quindi vengono usate le impostazioni predefinite.</translation>
    </message>
    <message>
        <source>

It has been moved to %1.</source>
        <translation>

È stato spostato in %1.</translation>
    </message>
    <message>
        <source>

It could not be moved aside, so it is left as it is: settings changed now will not be saved.</source>
        <translation>

Non è stato possibile spostarlo, quindi resta com&apos;è: le impostazioni modificate ora non verranno salvate.</translation>
    </message>
    <message>
        <source>The settings file %1 is read-only.

The file is left as it is: settings changed now will not be saved.</source>
        <translation>Il file delle impostazioni %1 è di sola lettura.

Il file resta com&apos;è: le impostazioni modificate ora non verranno salvate.</translation>
    </message>
    <message>
        <source>The settings file %1 could not be written: %2.</source>
        <translation>Impossibile scrivere il file delle impostazioni %1: %2.</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>è più grande di %1 MB</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>è una cartella</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
</context>
<context>
    <name>SessionInstance</name>
    <message>
        <source>The running clock did not answer.</source>
        <translation>L&apos;orologio in esecuzione non ha risposto.</translation>
    </message>
    <message>
        <source>No language loaded</source>
        <translation>Nessuna lingua caricata</translation>
    </message>
    <message>
        <source>A clock is already running but does not answer.</source>
        <translation>Un orologio è già in esecuzione ma non risponde.</translation>
    </message>
    <message>
        <source>The running clock ended before it said the time.</source>
        <translation>L&apos;orologio in esecuzione si è chiuso prima di dire l&apos;ora.</translation>
    </message>
    <message>
        <source>The running clock did not say the time.</source>
        <translation>L&apos;orologio in esecuzione non ha detto l&apos;ora.</translation>
    </message>
    <message>
        <source>The running clock ended before it said the date.</source>
        <translation>L&apos;orologio in esecuzione si è chiuso prima di dire la data.</translation>
    </message>
    <message>
        <source>The running clock did not say the date.</source>
        <translation>L&apos;orologio in esecuzione non ha detto la data.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Tipo di dati non valido per «%1»</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <translation>Impossibile creare la chiave %1</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Impossibile salvare i dati di «%1»</translation>
    </message>
    <message>
        <source>The stored value is of a type the clock cannot use, so the default is used instead. The stored value is kept unless you change this setting.</source>
        <translation>Il valore salvato è di un tipo che l&apos;orologio non può usare, quindi viene usato il valore predefinito. Il valore salvato viene conservato finché non si modifica questa impostazione.</translation>
    </message>
    <message>
        <source>These stored settings are of a type the clock cannot use: %1. Their defaults are used instead. The stored values are kept unless you change these settings.</source>
        <translation>Queste impostazioni salvate sono di un tipo che l&apos;orologio non può usare: %1. Vengono usati i valori predefiniti. I valori salvati vengono conservati finché non si modificano queste impostazioni.</translation>
    </message>
    <message>
        <source>Changes made to the settings since the clock started have not been saved.</source>
        <translation>Le modifiche alle impostazioni fatte dall&apos;avvio dell&apos;orologio non sono state salvate.</translation>
    </message>
</context>
<context>
    <name>SpeakOnce</name>
    <message>
        <source>No sound server is running, so the time cannot be spoken.</source>
        <translation>Nessun server audio in esecuzione, quindi l&apos;orario non può essere pronunciato.</translation>
    </message>
    <message>
        <source>No language loaded</source>
        <translation>Nessuna lingua caricata</translation>
    </message>
    <message>
        <source>none is chosen in the clock&apos;s language list</source>
        <translation>nessuna è scelta nell&apos;elenco delle lingue dell&apos;orologio</translation>
    </message>
    <message>
        <source>Speaking did not finish in time.</source>
        <translation>La pronuncia non è terminata in tempo.</translation>
    </message>
    <message>
        <source>No sound server is running, so the date cannot be spoken.</source>
        <translation>Nessun server audio in esecuzione, quindi la data non può essere pronunciata.</translation>
    </message>
</context>
<context>
    <name>TAlarmAlertForm</name>
    <message>
        <source>Alarm!</source>
        <translation>Sveglia!</translation>
    </message>
    <message>
        <source>Your alarm time has arrived!</source>
        <translation>È l&apos;ora della sveglia!</translation>
    </message>
    <message>
        <source>Press OK to confirm the alarm.</source>
        <translation>Premi OK per confermare la sveglia.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
</context>
<context>
    <name>TAlarmForm</name>
    <message>
        <source>Alarm settings</source>
        <translation>Impostazioni sveglia</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Sveglia</translation>
    </message>
    <message>
        <source>&amp;Alarm on</source>
        <translation>S&amp;veglia attiva</translation>
    </message>
    <message>
        <source>&amp;Hour</source>
        <translation>O&amp;ra</translation>
    </message>
    <message>
        <source>M&amp;inute</source>
        <translation>M&amp;inuto</translation>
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
        <translation>Annuncio dell&apos;ora</translation>
    </message>
    <message>
        <source>Announce &amp;time every</source>
        <translation>Annuncia l&apos;ora o&amp;gni</translation>
    </message>
    <message numerus="yes">
        <source>min&amp;utes</source>
        <extracomment>The unit after the announcement interval&apos;s field; it agrees with the number in the field</extracomment>
        <translation>
            <numerusform>min&amp;uto</numerusform>
            <numerusform>min&amp;uti</numerusform>
        </translation>
    </message>
    <message>
        <source>Alarm sound</source>
        <translation>Suono della sveglia</translation>
    </message>
    <message>
        <source>&amp;Beep</source>
        <translation>&amp;Bip</translation>
    </message>
    <message>
        <source>&amp;Wave file</source>
        <translation>File &amp;WAV</translation>
    </message>
    <message>
        <source>Wave file</source>
        <translation>File WAV</translation>
    </message>
    <message>
        <source>B&amp;rowse...</source>
        <translation>S&amp;foglia…</translation>
    </message>
    <message>
        <source>Alarm &amp;signal interval</source>
        <translation>Intervallo del &amp;segnale</translation>
    </message>
    <message numerus="yes">
        <source>seconds</source>
        <extracomment>The unit after the alarm signal interval&apos;s field; it agrees with the number in the field</extracomment>
        <translation>
            <numerusform>secondo</numerusform>
            <numerusform>secondi</numerusform>
        </translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minuto</translation>
    </message>
    <message>
        <source>Announce interval</source>
        <translation>Intervallo degli annunci</translation>
    </message>
    <message>
        <source>Alarm signal interval</source>
        <translation>Intervallo del segnale della sveglia</translation>
    </message>
    <message>
        <source>WAV files (*.wav)</source>
        <translation>File WAV (*.wav)</translation>
    </message>
    <message>
        <source>Only numeric values allowed!</source>
        <translation>Sono ammessi solo valori numerici!</translation>
    </message>
    <message>
        <source>Numeric value out of range!</source>
        <translation>Valore numerico fuori intervallo!</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>Voce</translation>
    </message>
    <message>
        <source>&amp;Quiet from</source>
        <translation>Silenzio &amp;dalle</translation>
    </message>
    <message>
        <source>Quiet from</source>
        <translation>Silenzio dalle</translation>
    </message>
    <message>
        <source>No announcements from this time of day; the Up and Down keys change it</source>
        <translation>Nessun annuncio da quest&apos;ora del giorno; i tasti Su e Giù la cambiano</translation>
    </message>
    <message>
        <source>to</source>
        <translation>alle</translation>
    </message>
    <message>
        <source>Quiet to</source>
        <translation>Silenzio fino alle</translation>
    </message>
    <message>
        <source>Announcements again from this time of day; the Up and Down keys change it</source>
        <translation>Di nuovo annunci da quest&apos;ora del giorno; i tasti Su e Giù la cambiano</translation>
    </message>
    <message>
        <source>Rat&amp;e</source>
        <translation>Ve&amp;locità</translation>
    </message>
    <message>
        <source>&amp;Volume</source>
        <translation>Volum&amp;e</translation>
    </message>
    <message>
        <source>Speech rate</source>
        <translation>Velocità della voce</translation>
    </message>
    <message>
        <source>Speech volume</source>
        <translation>Volume della voce</translation>
    </message>
    <message>
        <source>This language module cannot change the rate and volume.</source>
        <translation>Questo modulo di lingua non può cambiare la velocità e il volume.</translation>
    </message>
    <message>
        <source>Minutes between announcements</source>
        <translation>Minuti tra un annuncio e l&apos;altro</translation>
    </message>
    <message>
        <source>Seconds between signals</source>
        <translation>Secondi tra un segnale e l&apos;altro</translation>
    </message>
    <message>
        <source>Percent of the voice&apos;s normal rate</source>
        <translation>Percentuale della velocità normale della voce</translation>
    </message>
    <message>
        <source>Percent of the voice&apos;s normal volume</source>
        <translation>Percentuale del volume normale della voce</translation>
    </message>
</context>
<context>
    <name>TInfoForm</name>
    <message>
        <source>Welcome!</source>
        <translation>Benvenuto!</translation>
    </message>
    <message>
        <source>Welcome to the Polyhora!</source>
        <translation>Benvenuto in Polyhora!</translation>
    </message>
    <message>
        <source>As this seems to be the first time you use the program, the author would like to inform you that the latest version of the program is always available at the Horavox website at</source>
        <translation>Sembra che sia la prima volta che usi il programma: l&apos;autore desidera informarti che l&apos;ultima versione del programma è sempre disponibile sul sito web di Horavox:</translation>
    </message>
    <message>
        <source>At the website you can download additional languages for the clock and read the FAQ. Please also read the help file!</source>
        <translation>Sul sito puoi scaricare altre lingue per l&apos;orologio e leggere le domande frequenti. Leggi anche la guida!</translation>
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
        <translation>Impostazioni sveglia</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Help/About</source>
        <translation>Aiuto/Informazioni</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Lingua</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Clock face</source>
        <translation>Quadrante</translation>
    </message>
    <message>
        <source>Day of the month</source>
        <translation>Giorno del mese</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Daily alarm</source>
        <translation>Sveglia giornaliera</translation>
    </message>
    <message>
        <source>Periodic announcement of the time</source>
        <translation>Annuncio periodico dell&apos;ora</translation>
    </message>
    <message>
        <source>Current time</source>
        <translation>Ora attuale</translation>
    </message>
    <message>
        <source>&amp;Speak</source>
        <translation>&amp;Parla</translation>
    </message>
    <message>
        <source>Speak the time</source>
        <translation>Pronuncia l&apos;ora</translation>
    </message>
    <message>
        <source>Alarm setup...</source>
        <translation>Impostazioni sveglia…</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Impostazioni…</translation>
    </message>
    <message>
        <source>Help/About...</source>
        <translation>Aiuto/Informazioni…</translation>
    </message>
    <message>
        <source>Make display minimized</source>
        <translation>Visualizzazione ridotta</translation>
    </message>
    <message>
        <source>Make display normal</source>
        <translation>Visualizzazione normale</translation>
    </message>
    <message>
        <source>Speak!</source>
        <translation>Pronuncia l&apos;ora!</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Alarm setup (Ctrl+A)</source>
        <translation>Impostazioni sveglia (Ctrl+A)</translation>
    </message>
    <message>
        <source>Settings (Ctrl+S)</source>
        <translation>Impostazioni (Ctrl+S)</translation>
    </message>
    <message>
        <source>Help/About (F1)</source>
        <translation>Aiuto/Informazioni (F1)</translation>
    </message>
    <message>
        <source>No language loaded</source>
        <translation>Nessuna lingua caricata</translation>
    </message>
    <message>
        <source>Polyhora is hidden in the notification area</source>
        <translation>Polyhora è nascosto nell&apos;area di notifica</translation>
    </message>
    <message>
        <source>Speak the &amp;date</source>
        <translation>Pronuncia la &amp;data</translation>
    </message>
</context>
<context>
    <name>TSettingsForm</name>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Visualizzazione</translation>
    </message>
    <message>
        <source>&amp;Graphical display</source>
        <translation>Quadrante &amp;grafico</translation>
    </message>
    <message>
        <source>&amp;24 hr format</source>
        <translation>Formato &amp;24 ore</translation>
    </message>
    <message>
        <source>Show &amp;date</source>
        <translation>Mostra la &amp;data</translation>
    </message>
    <message>
        <source>Small window always on &amp;top</source>
        <translation>Finestrella in &amp;primo piano</translation>
    </message>
    <message>
        <source>Update interval</source>
        <translation>Aggiornamento</translation>
    </message>
    <message>
        <source>&amp;Update frequency</source>
        <translation>&amp;Frequenza</translation>
    </message>
    <message>
        <source>(in msec)</source>
        <translation>(in ms)</translation>
    </message>
    <message>
        <source>Display font</source>
        <translation>Carattere</translation>
    </message>
    <message>
        <source>Typeface name and size</source>
        <translation>Nome e dimensione del carattere</translation>
    </message>
    <message>
        <source>C&amp;hange...</source>
        <translation>Ca&amp;mbia…</translation>
    </message>
    <message>
        <source>Choose the typeface and size of the text display</source>
        <translation>Scegli il carattere e la dimensione della visualizzazione testuale</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>A&amp;nnulla</translation>
    </message>
    <message>
        <source>The clock updates just after every change of second, whatever this says. The value is kept with your settings.</source>
        <translation>L&apos;orologio si aggiorna subito dopo ogni cambio di secondo, qualunque cosa indichi questo valore. Il valore viene conservato con le tue impostazioni.</translation>
    </message>
    <message>
        <source>%1 %2 pt</source>
        <translation>%1 %2 pt</translation>
    </message>
    <message>
        <source>Shown as %1</source>
        <translation>Mostrato come %1</translation>
    </message>
    <message>
        <source>Start with the des&amp;ktop</source>
        <translation>Avvia con il de&amp;sktop</translation>
    </message>
    <message>
        <source>This desktop does not let a program keep its window above the others. The manual tells how a window rule of the desktop can.</source>
        <translation>Questo desktop non consente a un programma di tenere la propria finestra sopra le altre. Il manuale spiega come può farlo una regola delle finestre del desktop.</translation>
    </message>
    <message>
        <source>In milliseconds</source>
        <translation>In millisecondi</translation>
    </message>
</context>
<context>
    <name>TTrayIcon</name>
    <message>
        <source>Cannot create shell notification icon</source>
        <translation>Impossibile creare l&apos;icona nell&apos;area di notifica</translation>
    </message>
</context>
<context>
    <name>TextDisplay</name>
    <message>
        <source>ALARM ON</source>
        <translation>SVEGLIA SÌ</translation>
    </message>
    <message>
        <source>ALARM OFF</source>
        <translation>SVEGLIA NO</translation>
    </message>
    <message>
        <source>ANNOUNCE ON</source>
        <translation>ANNUNCIO SÌ</translation>
    </message>
    <message>
        <source>ANNOUNCE OFF</source>
        <translation>ANNUNCIO NO</translation>
    </message>
    <message>
        <source>date %1</source>
        <translation>giorno %1</translation>
    </message>
    <message>
        <source>alarm on at %1</source>
        <translation>sveglia attiva alle %1</translation>
    </message>
    <message>
        <source>alarm off</source>
        <translation>sveglia disattivata</translation>
    </message>
    <message>
        <source>announce off</source>
        <translation>annuncio disattivato</translation>
    </message>
    <message>
        <source>announce every minute</source>
        <translation>annuncio ogni minuto</translation>
    </message>
    <message numerus="yes">
        <source>announce every %n minutes</source>
        <translation>
            <numerusform>annuncio ogni minuto</numerusform>
            <numerusform>annuncio ogni %n minuti</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UpDown</name>
    <message>
        <source>%1 arrows</source>
        <translation>%1, frecce</translation>
    </message>
    <message>
        <source>%1 up</source>
        <translation>%1, su</translation>
    </message>
    <message>
        <source>%1 down</source>
        <translation>%1, giù</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>da %1 a %2</translation>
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
        <translation>Impossibile impedire l&apos;avvio dell&apos;orologio con il desktop: non è possibile rimuovere %1 (%2).</translation>
    </message>
    <message>
        <source>The clock cannot be set to start with the desktop: %1 cannot be written (%2).</source>
        <translation>Impossibile avviare l&apos;orologio con il desktop: non è possibile scrivere %1 (%2).</translation>
    </message>
</context>
</TS>
