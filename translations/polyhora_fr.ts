<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Say the time now in the selected language. The running clock says it; without one, it is said once and no window opens.</source>
        <translation>Annoncer l&apos;heure maintenant dans la langue choisie. L&apos;horloge en cours d&apos;exécution l&apos;annonce ; sinon, elle est annoncée une fois, sans ouvrir de fenêtre.</translation>
    </message>
    <message>
        <source>Bring the running clock to the front, or start it.</source>
        <translation>Mettre l&apos;horloge en cours d&apos;exécution au premier plan, ou la démarrer.</translation>
    </message>
    <message>
        <source>Show this help and end.</source>
        <translation>Afficher cette aide et quitter.</translation>
    </message>
    <message>
        <source>Show the version and end.</source>
        <translation>Afficher la version et quitter.</translation>
    </message>
    <message>
        <source>A desktop clock that shows and speaks the time. Only one copy runs in a session: starting it again brings that copy to the front.</source>
        <translation>Une horloge de bureau qui affiche et annonce l&apos;heure. Une seule instance s&apos;exécute par session : la relancer met cette instance au premier plan.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argument inattendu « %1 ».</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Utilisation : %1 [options]</translation>
    </message>
    <message>
        <source>Say today&apos;s date in the selected language, as --speak says the time.</source>
        <translation>Annoncer la date du jour dans la langue choisie, comme --speak annonce l&apos;heure.</translation>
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
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>DisplayModes</name>
    <message>
        <source>Clock</source>
        <translation>Horloge</translation>
    </message>
</context>
<context>
    <name>FontChooserDialog</name>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Font style</source>
        <translation>Style de police</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>&amp;Police :</translation>
    </message>
    <message>
        <source>Font st&amp;yle:</source>
        <translation>St&amp;yle :</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Taille :</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>AaBbYyZz</source>
        <extracomment>A few letters shown in the chosen font; the language&apos;s own letters show whether the font has them.</extracomment>
        <translation>AaÉéÇçŒœ</translation>
    </message>
</context>
<context>
    <name>LanguageCatalogue</name>
    <message>
        <source>The language catalogue %1 cannot be read: %2</source>
        <translation>Le catalogue des langues %1 ne peut pas être lu : %2</translation>
    </message>
    <message>
        <source>The language catalogue cannot be read: %1</source>
        <translation>Le catalogue des langues ne peut pas être lu : %1</translation>
    </message>
    <message>
        <source>File LANG.DAT is missing!</source>
        <translation>Le fichier LANG.DAT est introuvable !</translation>
    </message>
    <message>
        <source>it is missing</source>
        <translation>il est introuvable</translation>
    </message>
</context>
<context>
    <name>LanguageModuleHost</name>
    <message>
        <source>Could not load %1</source>
        <translation>Impossible de charger %1</translation>
    </message>
    <message>
        <source>Error in %1</source>
        <translation>Erreur dans %1</translation>
    </message>
    <message>
        <source>This language module cannot say the date.</source>
        <translation>Ce module de langue ne peut pas annoncer la date.</translation>
    </message>
</context>
<context>
    <name>LcdPanel</name>
    <message>
        <source>Sunday</source>
        <translation>dimanche</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>lundi</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>mardi</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>mercredi</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>jeudi</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>vendredi</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>samedi</translation>
    </message>
    <message>
        <source>, date %1</source>
        <translation>, le %1</translation>
    </message>
    <message>
        <source>, alarm on</source>
        <translation>, alarme activée</translation>
    </message>
    <message>
        <source>, alarm off</source>
        <translation>, alarme désactivée</translation>
    </message>
    <message>
        <source>, announce on</source>
        <translation>, annonce activée</translation>
    </message>
    <message>
        <source>, announce off</source>
        <translation>, annonce désactivée</translation>
    </message>
</context>
<context>
    <name>QtMessageBoxes</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
</context>
<context>
    <name>RegistryFile</name>
    <message>
        <source>The settings file could not be read, so the default settings are used.

%1: %2

The file is left as it is: settings changed now will not be saved.</source>
        <translation>Le fichier de configuration n&apos;a pas pu être lu ; les paramètres par défaut sont utilisés.

%1 : %2

Le fichier est laissé tel quel : les paramètres modifiés maintenant ne seront pas enregistrés.</translation>
    </message>
    <message>
        <source>The settings file %1 could not be understood, so the default settings are used.</source>
        <translation>Le fichier de configuration %1 n&apos;a pas pu être compris ; les paramètres par défaut sont utilisés.</translation>
    </message>
    <message>
        <source>

It has been moved to %1.</source>
        <translation>

Il a été déplacé vers %1.</translation>
    </message>
    <message>
        <source>

It could not be moved aside, so it is left as it is: settings changed now will not be saved.</source>
        <translation>

Il n&apos;a pas pu être mis de côté ; il est donc laissé tel quel : les paramètres modifiés maintenant ne seront pas enregistrés.</translation>
    </message>
    <message>
        <source>The settings file %1 is read-only.

The file is left as it is: settings changed now will not be saved.</source>
        <translation>Le fichier de configuration %1 est en lecture seule.

Le fichier est laissé tel quel : les paramètres modifiés maintenant ne seront pas enregistrés.</translation>
    </message>
    <message>
        <source>The settings file %1 could not be written: %2.</source>
        <translation>Le fichier de configuration %1 n&apos;a pas pu être écrit : %2.</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>il dépasse %1 Mo</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>c&apos;est un dossier</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
</context>
<context>
    <name>SessionInstance</name>
    <message>
        <source>The running clock did not answer.</source>
        <translation>L&apos;horloge en cours d&apos;exécution n&apos;a pas répondu.</translation>
    </message>
    <message>
        <source>No language loaded</source>
        <translation>Aucune langue chargée</translation>
    </message>
    <message>
        <source>A clock is already running but does not answer.</source>
        <translation>Une horloge est déjà lancée mais ne répond pas.</translation>
    </message>
    <message>
        <source>The running clock ended before it said the time.</source>
        <translation>L&apos;horloge en cours d&apos;exécution s&apos;est fermée avant d&apos;avoir dit l&apos;heure.</translation>
    </message>
    <message>
        <source>The running clock did not say the time.</source>
        <translation>L&apos;horloge en cours d&apos;exécution n&apos;a pas dit l&apos;heure.</translation>
    </message>
    <message>
        <source>The running clock ended before it said the date.</source>
        <translation>L&apos;horloge en cours d&apos;exécution s&apos;est fermée avant d&apos;avoir dit la date.</translation>
    </message>
    <message>
        <source>The running clock did not say the date.</source>
        <translation>L&apos;horloge en cours d&apos;exécution n&apos;a pas dit la date.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Type de données non valide pour « %1 »</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <translation>Impossible de créer la clé %1</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Impossible d&apos;enregistrer les données de « %1 »</translation>
    </message>
    <message>
        <source>The stored value is of a type the clock cannot use, so the default is used instead. The stored value is kept unless you change this setting.</source>
        <translation>La valeur enregistrée est d&apos;un type que l&apos;horloge ne peut pas utiliser ; la valeur par défaut est donc utilisée. La valeur enregistrée est conservée tant que vous ne modifiez pas ce paramètre.</translation>
    </message>
    <message>
        <source>These stored settings are of a type the clock cannot use: %1. Their defaults are used instead. The stored values are kept unless you change these settings.</source>
        <translation>Ces paramètres enregistrés sont d&apos;un type que l&apos;horloge ne peut pas utiliser : %1. Leurs valeurs par défaut sont donc utilisées. Les valeurs enregistrées sont conservées tant que vous ne modifiez pas ces paramètres.</translation>
    </message>
    <message>
        <source>Changes made to the settings since the clock started have not been saved.</source>
        <translation>Les modifications apportées aux paramètres depuis le démarrage de l&apos;horloge n&apos;ont pas été enregistrées.</translation>
    </message>
</context>
<context>
    <name>SpeakOnce</name>
    <message>
        <source>No sound server is running, so the time cannot be spoken.</source>
        <translation>Aucun serveur de son n&apos;est lancé ; l&apos;heure ne peut pas être annoncée.</translation>
    </message>
    <message>
        <source>No language loaded</source>
        <translation>Aucune langue chargée</translation>
    </message>
    <message>
        <source>none is chosen in the clock&apos;s language list</source>
        <translation>aucune n&apos;est choisie dans la liste des langues de l&apos;horloge</translation>
    </message>
    <message>
        <source>Speaking did not finish in time.</source>
        <translation>L&apos;annonce ne s&apos;est pas terminée à temps.</translation>
    </message>
    <message>
        <source>No sound server is running, so the date cannot be spoken.</source>
        <translation>Aucun serveur de son n&apos;est lancé ; la date ne peut pas être annoncée.</translation>
    </message>
</context>
<context>
    <name>TAlarmAlertForm</name>
    <message>
        <source>Alarm!</source>
        <translation>Alarme !</translation>
    </message>
    <message>
        <source>Your alarm time has arrived!</source>
        <translation>L&apos;heure de votre alarme est arrivée !</translation>
    </message>
    <message>
        <source>Press OK to confirm the alarm.</source>
        <translation>Appuyez sur OK pour confirmer l&apos;alarme.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
</context>
<context>
    <name>TAlarmForm</name>
    <message>
        <source>Alarm settings</source>
        <translation>Réglage de l&apos;alarme</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>&amp;Alarm on</source>
        <translation>Alarme a&amp;ctivée</translation>
    </message>
    <message>
        <source>&amp;Hour</source>
        <translation>&amp;Heure</translation>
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
        <translation>Annonce</translation>
    </message>
    <message>
        <source>Announce &amp;time every</source>
        <translation>Annoncer &amp;toutes les</translation>
    </message>
    <message numerus="yes">
        <source>min&amp;utes</source>
        <extracomment>The unit after the announcement interval&apos;s field; it agrees with the number in the field</extracomment>
        <translation>
            <numerusform>min&amp;ute</numerusform>
            <numerusform>min&amp;utes</numerusform>
        </translation>
    </message>
    <message>
        <source>Alarm sound</source>
        <translation>Son de l&apos;alarme</translation>
    </message>
    <message>
        <source>&amp;Beep</source>
        <translation>&amp;Bip</translation>
    </message>
    <message>
        <source>&amp;Wave file</source>
        <translation>&amp;Fichier WAV</translation>
    </message>
    <message>
        <source>Wave file</source>
        <translation>Fichier WAV</translation>
    </message>
    <message>
        <source>B&amp;rowse...</source>
        <translation>Pa&amp;rcourir…</translation>
    </message>
    <message>
        <source>Alarm &amp;signal interval</source>
        <translation>Intervalle du &amp;signal</translation>
    </message>
    <message numerus="yes">
        <source>seconds</source>
        <extracomment>The unit after the alarm signal interval&apos;s field; it agrees with the number in the field</extracomment>
        <translation>
            <numerusform>seconde</numerusform>
            <numerusform>secondes</numerusform>
        </translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>Announce interval</source>
        <translation>Intervalle des annonces</translation>
    </message>
    <message>
        <source>Alarm signal interval</source>
        <translation>Intervalle du signal d&apos;alarme</translation>
    </message>
    <message>
        <source>WAV files (*.wav)</source>
        <translation>Fichiers WAV (*.wav)</translation>
    </message>
    <message>
        <source>Only numeric values allowed!</source>
        <translation>Seules les valeurs numériques sont autorisées !</translation>
    </message>
    <message>
        <source>Numeric value out of range!</source>
        <translation>Valeur numérique hors limites !</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>Voix</translation>
    </message>
    <message>
        <source>&amp;Quiet from</source>
        <translation>Si&amp;lence de</translation>
    </message>
    <message>
        <source>Quiet from</source>
        <translation>Silence de</translation>
    </message>
    <message>
        <source>No announcements from this time of day; the Up and Down keys change it</source>
        <translation>Plus d&apos;annonces à partir de cette heure ; les touches Haut et Bas la changent</translation>
    </message>
    <message>
        <source>to</source>
        <translation>à</translation>
    </message>
    <message>
        <source>Quiet to</source>
        <translation>Silence jusqu&apos;à</translation>
    </message>
    <message>
        <source>Announcements again from this time of day; the Up and Down keys change it</source>
        <translation>Annonces de nouveau à partir de cette heure ; les touches Haut et Bas la changent</translation>
    </message>
    <message>
        <source>Rat&amp;e</source>
        <translation>&amp;Débit</translation>
    </message>
    <message>
        <source>&amp;Volume</source>
        <translation>&amp;Volume</translation>
    </message>
    <message>
        <source>Speech rate</source>
        <translation>Débit de la voix</translation>
    </message>
    <message>
        <source>Speech volume</source>
        <translation>Volume de la voix</translation>
    </message>
    <message>
        <source>This language module cannot change the rate and volume.</source>
        <translation>Ce module de langue ne peut changer ni le débit ni le volume.</translation>
    </message>
    <message>
        <source>Minutes between announcements</source>
        <translation>Minutes entre les annonces</translation>
    </message>
    <message>
        <source>Seconds between signals</source>
        <translation>Secondes entre les signaux</translation>
    </message>
    <message>
        <source>Percent of the voice&apos;s normal rate</source>
        <translation>Pourcentage du débit normal de la voix</translation>
    </message>
    <message>
        <source>Percent of the voice&apos;s normal volume</source>
        <translation>Pourcentage du volume normal de la voix</translation>
    </message>
</context>
<context>
    <name>TInfoForm</name>
    <message>
        <source>Welcome!</source>
        <translation>Bienvenue !</translation>
    </message>
    <message>
        <source>Welcome to the Polyhora!</source>
        <translation>Bienvenue dans Polyhora !</translation>
    </message>
    <message>
        <source>As this seems to be the first time you use the program, the author would like to inform you that the latest version of the program is always available at the Horavox website at</source>
        <translation>Vous semblez utiliser le programme pour la première fois : l&apos;auteur vous informe que sa dernière version est toujours disponible sur le site web de Horavox :</translation>
    </message>
    <message>
        <source>At the website you can download additional languages for the clock and read the FAQ. Please also read the help file!</source>
        <translation>Sur ce site, vous pouvez télécharger d&apos;autres langues pour l&apos;horloge et lire la FAQ. Lisez aussi l&apos;aide !</translation>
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
        <translation>Réglage de l&apos;alarme</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Help/About</source>
        <translation>Aide/À propos</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Clock face</source>
        <translation>Cadran</translation>
    </message>
    <message>
        <source>Day of the month</source>
        <translation>Jour du mois</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Daily alarm</source>
        <translation>Alarme quotidienne</translation>
    </message>
    <message>
        <source>Periodic announcement of the time</source>
        <translation>Annonce périodique de l&apos;heure</translation>
    </message>
    <message>
        <source>Current time</source>
        <translation>Heure actuelle</translation>
    </message>
    <message>
        <source>&amp;Speak</source>
        <translation>&amp;Parler</translation>
    </message>
    <message>
        <source>Speak the time</source>
        <translation>Annoncer l&apos;heure</translation>
    </message>
    <message>
        <source>Alarm setup...</source>
        <translation>Réglage de l&apos;alarme…</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Paramètres…</translation>
    </message>
    <message>
        <source>Help/About...</source>
        <translation>Aide/À propos…</translation>
    </message>
    <message>
        <source>Make display minimized</source>
        <translation>Affichage réduit</translation>
    </message>
    <message>
        <source>Make display normal</source>
        <translation>Affichage normal</translation>
    </message>
    <message>
        <source>Speak!</source>
        <translation>Annoncer !</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Alarm setup (Ctrl+A)</source>
        <translation>Réglage de l&apos;alarme (Ctrl+A)</translation>
    </message>
    <message>
        <source>Settings (Ctrl+S)</source>
        <translation>Paramètres (Ctrl+S)</translation>
    </message>
    <message>
        <source>Help/About (F1)</source>
        <translation>Aide/À propos (F1)</translation>
    </message>
    <message>
        <source>No language loaded</source>
        <translation>Aucune langue chargée</translation>
    </message>
    <message>
        <source>Polyhora is hidden in the notification area</source>
        <translation>Polyhora est masqué dans la zone de notification</translation>
    </message>
    <message>
        <source>Speak the &amp;date</source>
        <translation>Annoncer la &amp;date</translation>
    </message>
</context>
<context>
    <name>TSettingsForm</name>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>&amp;Graphical display</source>
        <translation>Cadran &amp;graphique</translation>
    </message>
    <message>
        <source>&amp;24 hr format</source>
        <translation>Format &amp;24 h</translation>
    </message>
    <message>
        <source>Show &amp;date</source>
        <translation>Afficher la &amp;date</translation>
    </message>
    <message>
        <source>Small window always on &amp;top</source>
        <translation>Mini-fenêtre &amp;toujours devant</translation>
    </message>
    <message>
        <source>Update interval</source>
        <translation>Mise à jour</translation>
    </message>
    <message>
        <source>&amp;Update frequency</source>
        <translation>&amp;Fréquence</translation>
    </message>
    <message>
        <source>(in msec)</source>
        <translation>(en ms)</translation>
    </message>
    <message>
        <source>Display font</source>
        <translation>Police de l&apos;affichage</translation>
    </message>
    <message>
        <source>Typeface name and size</source>
        <translation>Nom et taille de la police</translation>
    </message>
    <message>
        <source>C&amp;hange...</source>
        <translation>&amp;Modifier…</translation>
    </message>
    <message>
        <source>Choose the typeface and size of the text display</source>
        <translation>Choisir la police et la taille de l&apos;affichage texte</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>The clock updates just after every change of second, whatever this says. The value is kept with your settings.</source>
        <translation>L&apos;horloge se met à jour juste après chaque changement de seconde, quoi qu&apos;indique ce champ. La valeur est conservée avec vos paramètres.</translation>
    </message>
    <message>
        <source>%1 %2 pt</source>
        <translation>%1 %2 pt</translation>
    </message>
    <message>
        <source>Shown as %1</source>
        <translation>Affichée en %1</translation>
    </message>
    <message>
        <source>Start with the des&amp;ktop</source>
        <translation>&amp;Lancer avec le bureau</translation>
    </message>
    <message>
        <source>This desktop does not let a program keep its window above the others. The manual tells how a window rule of the desktop can.</source>
        <translation>Ce bureau ne permet pas à un programme de garder sa fenêtre au-dessus des autres. Le manuel explique comment une règle de fenêtre du bureau peut le faire.</translation>
    </message>
    <message>
        <source>In milliseconds</source>
        <translation>En millisecondes</translation>
    </message>
</context>
<context>
    <name>TTrayIcon</name>
    <message>
        <source>Cannot create shell notification icon</source>
        <translation>Impossible de créer l&apos;icône de la zone de notification</translation>
    </message>
</context>
<context>
    <name>TextDisplay</name>
    <message>
        <source>ALARM ON</source>
        <translation>ALARME ACTIVE</translation>
    </message>
    <message>
        <source>ALARM OFF</source>
        <translation>ALARME INACTIVE</translation>
    </message>
    <message>
        <source>ANNOUNCE ON</source>
        <translation>ANNONCE ACTIVE</translation>
    </message>
    <message>
        <source>ANNOUNCE OFF</source>
        <translation>ANNONCE INACTIVE</translation>
    </message>
    <message>
        <source>date %1</source>
        <translation>le %1</translation>
    </message>
    <message>
        <source>alarm on at %1</source>
        <translation>alarme activée à %1</translation>
    </message>
    <message>
        <source>alarm off</source>
        <translation>alarme désactivée</translation>
    </message>
    <message>
        <source>announce off</source>
        <translation>annonce désactivée</translation>
    </message>
    <message>
        <source>announce every minute</source>
        <translation>annonce chaque minute</translation>
    </message>
    <message numerus="yes">
        <source>announce every %n minutes</source>
        <translation>
            <numerusform>annonce chaque minute</numerusform>
            <numerusform>annonce toutes les %n minutes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UpDown</name>
    <message>
        <source>%1 arrows</source>
        <translation>%1 : flèches</translation>
    </message>
    <message>
        <source>%1 up</source>
        <translation>%1 : plus</translation>
    </message>
    <message>
        <source>%1 down</source>
        <translation>%1 : moins</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>de %1 à %2</translation>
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
        <translation>Impossible d&apos;empêcher l&apos;horloge de démarrer avec le bureau : impossible de supprimer %1 (%2).</translation>
    </message>
    <message>
        <source>The clock cannot be set to start with the desktop: %1 cannot be written (%2).</source>
        <translation>Impossible de faire démarrer l&apos;horloge avec le bureau : impossible d&apos;écrire %1 (%2).</translation>
    </message>
</context>
</TS>
