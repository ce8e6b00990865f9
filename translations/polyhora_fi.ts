<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Say the time now in the selected language. The running clock says it; without one, it is said once and no window opens.</source>
        <translation>Sano aika nyt valitulla kielellä. Käynnissä oleva kello sanoo sen; jos kelloa ei ole käynnissä, aika sanotaan kerran eikä ikkunaa avata.</translation>
    </message>
    <message>
        <source>Bring the running clock to the front, or start it.</source>
        <translation>Tuo käynnissä oleva kello esiin tai käynnistä se.</translation>
    </message>
    <message>
        <source>Show this help and end.</source>
        <translation>Näytä tämä ohje ja lopeta.</translation>
    </message>
    <message>
        <source>Show the version and end.</source>
        <translation>Näytä versio ja lopeta.</translation>
    </message>
    <message>
        <source>A desktop clock that shows and speaks the time. Only one copy runs in a session: starting it again brings that copy to the front.</source>
        <translation>Työpöytäkello, joka näyttää ja sanoo ajan. Istunnossa on käynnissä vain yksi kello: uusi käynnistys tuo sen esiin.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Odottamaton argumentti ”%1”.</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Käyttö: %1 [valitsimet]</translation>
    </message>
    <message>
        <source>Say today&apos;s date in the selected language, as --speak says the time.</source>
        <translation>Sano tämän päivän päivämäärä valitulla kielellä, kuten --speak sanoo ajan.</translation>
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
        <translation>&amp;Peru</translation>
    </message>
</context>
<context>
    <name>DisplayModes</name>
    <message>
        <source>Clock</source>
        <translation>Kello</translation>
    </message>
</context>
<context>
    <name>FontChooserDialog</name>
    <message>
        <source>Font</source>
        <translation>Fontti</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Pistettä</translation>
    </message>
    <message>
        <source>Font style</source>
        <translation>Fontin tyyli</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>&amp;Fontti:</translation>
    </message>
    <message>
        <source>Font st&amp;yle:</source>
        <translation>&amp;Tyyli:</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Koko:</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Esimerkki</translation>
    </message>
    <message>
        <source>AaBbYyZz</source>
        <extracomment>A few letters shown in the chosen font; the language&apos;s own letters show whether the font has them.</extracomment>
        <translation>AaÄäÖöÅå</translation>
    </message>
</context>
<context>
    <name>LanguageCatalogue</name>
    <message>
        <source>The language catalogue %1 cannot be read: %2</source>
        <translation>Kieliluetteloa %1 ei voi lukea: %2</translation>
    </message>
    <message>
        <source>The language catalogue cannot be read: %1</source>
        <translation>Kieliluetteloa ei voi lukea: %1</translation>
    </message>
    <message>
        <source>File LANG.DAT is missing!</source>
        <translation>Tiedosto LANG.DAT puuttuu!</translation>
    </message>
    <message>
        <source>it is missing</source>
        <translation>se puuttuu</translation>
    </message>
</context>
<context>
    <name>LanguageModuleHost</name>
    <message>
        <source>Could not load %1</source>
        <translation>Tiedostoa %1 ei voitu ladata</translation>
    </message>
    <message>
        <source>Error in %1</source>
        <translation>Virhe tiedostossa %1</translation>
    </message>
    <message>
        <source>This language module cannot say the date.</source>
        <translation>Tämä kielimoduuli ei osaa sanoa päivämäärää.</translation>
    </message>
</context>
<context>
    <name>LcdPanel</name>
    <message>
        <source>Sunday</source>
        <translation>sunnuntai</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>maanantai</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>tiistai</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>keskiviikko</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>torstai</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>perjantai</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>lauantai</translation>
    </message>
    <message>
        <source>, date %1</source>
        <translation>, päivä %1</translation>
    </message>
    <message>
        <source>, alarm on</source>
        <translation>, herätys päällä</translation>
    </message>
    <message>
        <source>, alarm off</source>
        <translation>, herätys pois päältä</translation>
    </message>
    <message>
        <source>, announce on</source>
        <translation>, ajan ilmoitus päällä</translation>
    </message>
    <message>
        <source>, announce off</source>
        <translation>, ajan ilmoitus pois päältä</translation>
    </message>
</context>
<context>
    <name>QtMessageBoxes</name>
    <message>
        <source>Error</source>
        <translation>Virhe</translation>
    </message>
</context>
<context>
    <name>RegistryFile</name>
    <message>
        <source>The settings file could not be read, so the default settings are used.

%1: %2

The file is left as it is: settings changed now will not be saved.</source>
        <translation>Asetustiedostoa ei voitu lukea, joten käytetään oletusasetuksia.

%1: %2

Tiedosto jätetään ennalleen: nyt muutettuja asetuksia ei tallenneta.</translation>
    </message>
    <message>
        <source>The settings file %1 could not be understood, so the default settings are used.</source>
        <translation>Asetustiedostoa %1 ei ymmärretty, joten käytetään oletusasetuksia.</translation>
    </message>
    <message>
        <source>

It has been moved to %1.</source>
        <translation>

Se on siirretty nimelle %1.</translation>
    </message>
    <message>
        <source>

It could not be moved aside, so it is left as it is: settings changed now will not be saved.</source>
        <translation>

Sitä ei voitu siirtää syrjään, joten se jätetään ennalleen: nyt muutettuja asetuksia ei tallenneta.</translation>
    </message>
    <message>
        <source>The settings file %1 is read-only.

The file is left as it is: settings changed now will not be saved.</source>
        <translation>Asetustiedosto %1 on vain luku -tilassa.

Tiedosto jätetään ennalleen: nyt muutettuja asetuksia ei tallenneta.</translation>
    </message>
    <message>
        <source>The settings file %1 could not be written: %2.</source>
        <translation>Asetustiedostoa %1 ei voitu kirjoittaa: %2.</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>se on suurempi kuin %1 Mt</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>se on kansio</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>se ei ole tavallinen tiedosto</translation>
    </message>
</context>
<context>
    <name>SessionInstance</name>
    <message>
        <source>The running clock did not answer.</source>
        <translation>Käynnissä oleva kello ei vastannut.</translation>
    </message>
    <message>
        <source>No language loaded</source>
        <translation>Kieltä ei ole ladattu</translation>
    </message>
    <message>
        <source>A clock is already running but does not answer.</source>
        <translation>Kello on jo käynnissä, mutta se ei vastaa.</translation>
    </message>
    <message>
        <source>The running clock ended before it said the time.</source>
        <translation>Käynnissä ollut kello sulkeutui ennen kuin se kertoi ajan.</translation>
    </message>
    <message>
        <source>The running clock did not say the time.</source>
        <translation>Käynnissä oleva kello ei kertonut aikaa.</translation>
    </message>
    <message>
        <source>The running clock ended before it said the date.</source>
        <translation>Käynnissä ollut kello sulkeutui ennen kuin se kertoi päivämäärän.</translation>
    </message>
    <message>
        <source>The running clock did not say the date.</source>
        <translation>Käynnissä oleva kello ei kertonut päivämäärää.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Virheellinen tietotyyppi kohteelle ”%1”</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <translation>Avaimen %1 luonti epäonnistui</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Kohteen ”%1” tietojen tallennus epäonnistui</translation>
    </message>
    <message>
        <source>The stored value is of a type the clock cannot use, so the default is used instead. The stored value is kept unless you change this setting.</source>
        <translation>Tallennettu arvo on tyyppiä, jota kello ei voi käyttää, joten sen sijaan käytetään oletusarvoa. Tallennettu arvo säilyy, ellet muuta tätä asetusta.</translation>
    </message>
    <message>
        <source>These stored settings are of a type the clock cannot use: %1. Their defaults are used instead. The stored values are kept unless you change these settings.</source>
        <translation>Nämä tallennetut asetukset ovat tyyppiä, jota kello ei voi käyttää: %1. Niiden sijaan käytetään oletusarvoja. Tallennetut arvot säilyvät, ellet muuta näitä asetuksia.</translation>
    </message>
    <message>
        <source>Changes made to the settings since the clock started have not been saved.</source>
        <translation>Asetuksiin kellon käynnistyksen jälkeen tehtyjä muutoksia ei ole tallennettu.</translation>
    </message>
</context>
<context>
    <name>SpeakOnce</name>
    <message>
        <source>No sound server is running, so the time cannot be spoken.</source>
        <translation>Äänipalvelin ei ole käynnissä, joten aikaa ei voi sanoa.</translation>
    </message>
    <message>
        <source>No language loaded</source>
        <translation>Kieltä ei ole ladattu</translation>
    </message>
    <message>
        <source>none is chosen in the clock&apos;s language list</source>
        <translation>kellon kieliluettelosta ei ole valittu mitään</translation>
    </message>
    <message>
        <source>Speaking did not finish in time.</source>
        <translation>Puhe ei päättynyt ajoissa.</translation>
    </message>
    <message>
        <source>No sound server is running, so the date cannot be spoken.</source>
        <translation>Äänipalvelin ei ole käynnissä, joten päivämäärää ei voi sanoa.</translation>
    </message>
</context>
<context>
    <name>TAlarmAlertForm</name>
    <message>
        <source>Alarm!</source>
        <translation>Herätys!</translation>
    </message>
    <message>
        <source>Your alarm time has arrived!</source>
        <translation>Herätysaika on koittanut!</translation>
    </message>
    <message>
        <source>Press OK to confirm the alarm.</source>
        <translation>Kuittaa herätys painamalla OK.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Pysäytä</translation>
    </message>
</context>
<context>
    <name>TAlarmForm</name>
    <message>
        <source>Alarm settings</source>
        <translation>Herätyksen asetukset</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Herätys</translation>
    </message>
    <message>
        <source>&amp;Alarm on</source>
        <translation>&amp;Herätys päällä</translation>
    </message>
    <message>
        <source>&amp;Hour</source>
        <translation>&amp;Tunti</translation>
    </message>
    <message>
        <source>M&amp;inute</source>
        <translation>Min&amp;uutti</translation>
    </message>
    <message>
        <source>A&amp;M</source>
        <translation>&amp;AM</translation>
    </message>
    <message>
        <source>&amp;PM</source>
        <translation>P&amp;M</translation>
    </message>
    <message>
        <source>Announce</source>
        <translation>Ajan ilmoitus</translation>
    </message>
    <message>
        <source>Announce &amp;time every</source>
        <translation>&amp;Ilmoita aika</translation>
    </message>
    <message numerus="yes">
        <source>min&amp;utes</source>
        <extracomment>The unit after the announcement interval&apos;s field; it agrees with the number in the field</extracomment>
        <translation>
            <numerusform>minuutin &amp;välein</numerusform>
            <numerusform>minuutin &amp;välein</numerusform>
        </translation>
    </message>
    <message>
        <source>Alarm sound</source>
        <translation>Herätysääni</translation>
    </message>
    <message>
        <source>&amp;Beep</source>
        <translation>Piippau&amp;s</translation>
    </message>
    <message>
        <source>&amp;Wave file</source>
        <translation>&amp;WAV-tiedosto</translation>
    </message>
    <message>
        <source>Wave file</source>
        <translation>WAV-tiedosto</translation>
    </message>
    <message>
        <source>B&amp;rowse...</source>
        <translation>Se&amp;laa…</translation>
    </message>
    <message>
        <source>Alarm &amp;signal interval</source>
        <translation>M&amp;erkkien väli</translation>
    </message>
    <message numerus="yes">
        <source>seconds</source>
        <extracomment>The unit after the alarm signal interval&apos;s field; it agrees with the number in the field</extracomment>
        <translation>
            <numerusform>sekunti</numerusform>
            <numerusform>sekuntia</numerusform>
        </translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Tunti</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minuutti</translation>
    </message>
    <message>
        <source>Announce interval</source>
        <translation>Ilmoitusten väli</translation>
    </message>
    <message>
        <source>Alarm signal interval</source>
        <translation>Herätysmerkkien väli</translation>
    </message>
    <message>
        <source>WAV files (*.wav)</source>
        <translation>WAV-tiedostot (*.wav)</translation>
    </message>
    <message>
        <source>Only numeric values allowed!</source>
        <translation>Vain numerot ovat sallittuja!</translation>
    </message>
    <message>
        <source>Numeric value out of range!</source>
        <translation>Luku on sallitun alueen ulkopuolella!</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>Puhe</translation>
    </message>
    <message>
        <source>&amp;Quiet from</source>
        <translation>Hil&amp;jaisuus klo</translation>
    </message>
    <message>
        <source>Quiet from</source>
        <translation>Hiljaisuus alkaen</translation>
    </message>
    <message>
        <source>No announcements from this time of day; the Up and Down keys change it</source>
        <translation>Ei ilmoituksia tästä kellonajasta alkaen; nuoli ylös- ja alas-näppäimet muuttavat sitä</translation>
    </message>
    <message>
        <source>to</source>
        <translation>–</translation>
    </message>
    <message>
        <source>Quiet to</source>
        <translation>Hiljaisuus päättyy</translation>
    </message>
    <message>
        <source>Announcements again from this time of day; the Up and Down keys change it</source>
        <translation>Ilmoitukset taas tästä kellonajasta alkaen; nuoli ylös- ja alas-näppäimet muuttavat sitä</translation>
    </message>
    <message>
        <source>Rat&amp;e</source>
        <translation>&amp;Nopeus</translation>
    </message>
    <message>
        <source>&amp;Volume</source>
        <translation>Äänenvoima&amp;kkuus</translation>
    </message>
    <message>
        <source>Speech rate</source>
        <translation>Puheen nopeus</translation>
    </message>
    <message>
        <source>Speech volume</source>
        <translation>Puheen äänenvoimakkuus</translation>
    </message>
    <message>
        <source>This language module cannot change the rate and volume.</source>
        <translation>Tämä kielimoduuli ei voi muuttaa nopeutta eikä äänenvoimakkuutta.</translation>
    </message>
    <message>
        <source>Minutes between announcements</source>
        <translation>Minuutit ilmoitusten välillä</translation>
    </message>
    <message>
        <source>Seconds between signals</source>
        <translation>Sekunnit merkkien välillä</translation>
    </message>
    <message>
        <source>Percent of the voice&apos;s normal rate</source>
        <translation>Prosenttia äänen tavallisesta nopeudesta</translation>
    </message>
    <message>
        <source>Percent of the voice&apos;s normal volume</source>
        <translation>Prosenttia äänen tavallisesta voimakkuudesta</translation>
    </message>
</context>
<context>
    <name>TInfoForm</name>
    <message>
        <source>Welcome!</source>
        <translation>Tervetuloa!</translation>
    </message>
    <message>
        <source>Welcome to the Polyhora!</source>
        <translation>Tervetuloa Polyhoraan!</translation>
    </message>
    <message>
        <source>As this seems to be the first time you use the program, the author would like to inform you that the latest version of the program is always available at the Horavox website at</source>
        <translation>Koska käytät ohjelmaa ilmeisesti ensimmäistä kertaa, tekijä haluaa kertoa, että ohjelman uusin versio on aina saatavilla Horavoxin verkkosivustolta osoitteesta</translation>
    </message>
    <message>
        <source>At the website you can download additional languages for the clock and read the FAQ. Please also read the help file!</source>
        <translation>Sivustolta voit ladata kelloon lisää kieliä ja lukea usein kysytyt kysymykset. Lue myös ohje!</translation>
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
        <translation>Herätyksen asetukset</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Asetukset</translation>
    </message>
    <message>
        <source>Help/About</source>
        <translation>Ohje/Tietoja</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Kieli</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Kieli</translation>
    </message>
    <message>
        <source>Clock face</source>
        <translation>Kellotaulu</translation>
    </message>
    <message>
        <source>Day of the month</source>
        <translation>Kuukauden päivä</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Päivä</translation>
    </message>
    <message>
        <source>Daily alarm</source>
        <translation>Päivittäinen herätys</translation>
    </message>
    <message>
        <source>Periodic announcement of the time</source>
        <translation>Säännöllinen ajan ilmoitus</translation>
    </message>
    <message>
        <source>Current time</source>
        <translation>Nykyinen aika</translation>
    </message>
    <message>
        <source>&amp;Speak</source>
        <translation>&amp;Sano</translation>
    </message>
    <message>
        <source>Speak the time</source>
        <translation>Sano aika</translation>
    </message>
    <message>
        <source>Alarm setup...</source>
        <translation>Herätyksen asetukset…</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Asetukset…</translation>
    </message>
    <message>
        <source>Help/About...</source>
        <translation>Ohje/Tietoja…</translation>
    </message>
    <message>
        <source>Make display minimized</source>
        <translation>Pieni näkymä</translation>
    </message>
    <message>
        <source>Make display normal</source>
        <translation>Normaali näkymä</translation>
    </message>
    <message>
        <source>Speak!</source>
        <translation>Sano aika!</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Lopeta</translation>
    </message>
    <message>
        <source>Alarm setup (Ctrl+A)</source>
        <translation>Herätyksen asetukset (Ctrl+A)</translation>
    </message>
    <message>
        <source>Settings (Ctrl+S)</source>
        <translation>Asetukset (Ctrl+S)</translation>
    </message>
    <message>
        <source>Help/About (F1)</source>
        <translation>Ohje/Tietoja (F1)</translation>
    </message>
    <message>
        <source>No language loaded</source>
        <translation>Kieltä ei ole ladattu</translation>
    </message>
    <message>
        <source>Polyhora is hidden in the notification area</source>
        <translation>Polyhora on piilotettu ilmoitusalueelle</translation>
    </message>
    <message>
        <source>Speak the &amp;date</source>
        <translation>Sano &amp;päivämäärä</translation>
    </message>
</context>
<context>
    <name>TSettingsForm</name>
    <message>
        <source>Settings</source>
        <translation>Asetukset</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Näkymä</translation>
    </message>
    <message>
        <source>&amp;Graphical display</source>
        <translation>&amp;Graafinen näkymä</translation>
    </message>
    <message>
        <source>&amp;24 hr format</source>
        <translation>&amp;24-tuntinen</translation>
    </message>
    <message>
        <source>Show &amp;date</source>
        <translation>&amp;Näytä päivä</translation>
    </message>
    <message>
        <source>Small window always on &amp;top</source>
        <translation>Pieni ikkuna aina &amp;ylimpänä</translation>
    </message>
    <message>
        <source>Update interval</source>
        <translation>Päivitys</translation>
    </message>
    <message>
        <source>&amp;Update frequency</source>
        <translation>Päivitys&amp;väli</translation>
    </message>
    <message>
        <source>(in msec)</source>
        <translation>(ms)</translation>
    </message>
    <message>
        <source>Display font</source>
        <translation>Näkymän fontti</translation>
    </message>
    <message>
        <source>Typeface name and size</source>
        <translation>Fontin nimi ja koko</translation>
    </message>
    <message>
        <source>C&amp;hange...</source>
        <translation>&amp;Muuta…</translation>
    </message>
    <message>
        <source>Choose the typeface and size of the text display</source>
        <translation>Valitse tekstinäkymän fontti ja koko</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Peru</translation>
    </message>
    <message>
        <source>The clock updates just after every change of second, whatever this says. The value is kept with your settings.</source>
        <translation>Kello päivittyy heti jokaisen sekunnin vaihduttua, sanoi tämä mitä tahansa. Arvo säilytetään asetustesi mukana.</translation>
    </message>
    <message>
        <source>%1 %2 pt</source>
        <translation>%1 %2 pt</translation>
    </message>
    <message>
        <source>Shown as %1</source>
        <translation>Näytetään fontilla %1</translation>
    </message>
    <message>
        <source>Start with the des&amp;ktop</source>
        <translation>Käynnistä &amp;työpöydän mukana</translation>
    </message>
    <message>
        <source>This desktop does not let a program keep its window above the others. The manual tells how a window rule of the desktop can.</source>
        <translation>Tämä työpöytä ei anna ohjelman pitää ikkunaansa muiden päällä. Käyttöohjeessa kerrotaan, miten työpöydän ikkunasääntö voi tehdä sen.</translation>
    </message>
    <message>
        <source>In milliseconds</source>
        <translation>Millisekunteina</translation>
    </message>
</context>
<context>
    <name>TTrayIcon</name>
    <message>
        <source>Cannot create shell notification icon</source>
        <translation>Ilmoitusalueen kuvaketta ei voi luoda</translation>
    </message>
</context>
<context>
    <name>TextDisplay</name>
    <message>
        <source>ALARM ON</source>
        <translation>HERÄTYS PÄÄLLÄ</translation>
    </message>
    <message>
        <source>ALARM OFF</source>
        <translation>HERÄTYS POIS</translation>
    </message>
    <message>
        <source>ANNOUNCE ON</source>
        <translation>ILMOITUS PÄÄLLÄ</translation>
    </message>
    <message>
        <source>ANNOUNCE OFF</source>
        <translation>ILMOITUS POIS</translation>
    </message>
    <message>
        <source>date %1</source>
        <translation>päivä %1</translation>
    </message>
    <message>
        <source>alarm on at %1</source>
        <translation>herätys päällä kello %1</translation>
    </message>
    <message>
        <source>alarm off</source>
        <translation>herätys pois päältä</translation>
    </message>
    <message>
        <source>announce off</source>
        <translation>ajan ilmoitus pois päältä</translation>
    </message>
    <message>
        <source>announce every minute</source>
        <translation>ajan ilmoitus joka minuutti</translation>
    </message>
    <message numerus="yes">
        <source>announce every %n minutes</source>
        <translation>
            <numerusform>ajan ilmoitus joka minuutti</numerusform>
            <numerusform>ajan ilmoitus %n minuutin välein</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UpDown</name>
    <message>
        <source>%1 arrows</source>
        <translation>%1, nuolet</translation>
    </message>
    <message>
        <source>%1 up</source>
        <translation>%1 ylös</translation>
    </message>
    <message>
        <source>%1 down</source>
        <translation>%1 alas</translation>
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
        <translation>Kellon käynnistymistä työpöydän mukana ei voi estää: tiedostoa %1 ei voi poistaa (%2).</translation>
    </message>
    <message>
        <source>The clock cannot be set to start with the desktop: %1 cannot be written (%2).</source>
        <translation>Kelloa ei voi asettaa käynnistymään työpöydän mukana: tiedostoa %1 ei voi kirjoittaa (%2).</translation>
    </message>
</context>
</TS>
