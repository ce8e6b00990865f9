<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Say the time now in the selected language. The running clock says it; without one, it is said once and no window opens.</source>
        <translation>Decir la hora ahora en el idioma elegido. La dice el reloj en ejecución; si no hay ninguno, se dice una vez y no se abre ninguna ventana.</translation>
    </message>
    <message>
        <source>Bring the running clock to the front, or start it.</source>
        <translation>Traer al frente el reloj en ejecución, o iniciarlo.</translation>
    </message>
    <message>
        <source>Show this help and end.</source>
        <translation>Mostrar esta ayuda y terminar.</translation>
    </message>
    <message>
        <source>Show the version and end.</source>
        <translation>Mostrar la versión y terminar.</translation>
    </message>
    <message>
        <source>A desktop clock that shows and speaks the time. Only one copy runs in a session: starting it again brings that copy to the front.</source>
        <translation>Un reloj de escritorio que muestra y dice la hora. Solo se ejecuta una copia por sesión: al iniciarlo de nuevo, esa copia pasa al frente.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado «%1».</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Uso: %1 [opciones]</translation>
    </message>
    <message>
        <source>Say today&apos;s date in the selected language, as --speak says the time.</source>
        <translation>Decir la fecha de hoy en el idioma elegido, como --speak dice la hora.</translation>
    </message>
</context>
<context>
    <name>DialogButtons</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>DisplayModes</name>
    <message>
        <source>Clock</source>
        <translation>Reloj</translation>
    </message>
</context>
<context>
    <name>FontChooserDialog</name>
    <message>
        <source>Font</source>
        <translation>Tipo de letra</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Font style</source>
        <translation>Estilo</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>Tipo de &amp;letra:</translation>
    </message>
    <message>
        <source>Font st&amp;yle:</source>
        <translation>&amp;Estilo:</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Tamaño:</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Muestra</translation>
    </message>
    <message>
        <source>AaBbYyZz</source>
        <extracomment>A few letters shown in the chosen font; the language&apos;s own letters show whether the font has them.</extracomment>
        <translation>AaÁáÑñÜü</translation>
    </message>
</context>
<context>
    <name>LanguageCatalogue</name>
    <message>
        <source>The language catalogue %1 cannot be read: %2</source>
        <translation>No se puede leer el catálogo de idiomas %1: %2</translation>
    </message>
    <message>
        <source>The language catalogue cannot be read: %1</source>
        <translation>No se puede leer el catálogo de idiomas: %1</translation>
    </message>
    <message>
        <source>File LANG.DAT is missing!</source>
        <translation>¡Falta el archivo LANG.DAT!</translation>
    </message>
    <message>
        <source>it is missing</source>
        <translation>no existe</translation>
    </message>
</context>
<context>
    <name>LanguageModuleHost</name>
    <message>
        <source>Could not load %1</source>
        <translation>No se pudo cargar %1</translation>
    </message>
    <message>
        <source>Error in %1</source>
        <translation>Error en %1</translation>
    </message>
    <message>
        <source>This language module cannot say the date.</source>
        <translation>Este módulo de idioma no puede decir la fecha.</translation>
    </message>
</context>
<context>
    <name>LcdPanel</name>
    <message>
        <source>Sunday</source>
        <translation>domingo</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>lunes</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>martes</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>miércoles</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>jueves</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>viernes</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>sábado</translation>
    </message>
    <message>
        <source>, date %1</source>
        <translation>, día %1</translation>
    </message>
    <message>
        <source>, alarm on</source>
        <translation>, alarma activada</translation>
    </message>
    <message>
        <source>, alarm off</source>
        <translation>, alarma desactivada</translation>
    </message>
    <message>
        <source>, announce on</source>
        <translation>, aviso activado</translation>
    </message>
    <message>
        <source>, announce off</source>
        <translation>, aviso desactivado</translation>
    </message>
</context>
<context>
    <name>QtMessageBoxes</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>RegistryFile</name>
    <message>
        <source>The settings file could not be read, so the default settings are used.

%1: %2

The file is left as it is: settings changed now will not be saved.</source>
        <translation>No se pudo leer el archivo de configuración, así que se usa la configuración predeterminada.

%1: %2

El archivo se deja como está: los cambios que haga ahora no se guardarán.</translation>
    </message>
    <message>
        <source>The settings file %1 could not be understood, so the default settings are used.</source>
        <translation>No se pudo interpretar el archivo de configuración %1, así que se usa la configuración predeterminada.</translation>
    </message>
    <message>
        <source>

It has been moved to %1.</source>
        <translation>

Se ha movido a %1.</translation>
    </message>
    <message>
        <source>

It could not be moved aside, so it is left as it is: settings changed now will not be saved.</source>
        <translation>

No se pudo apartar, así que se deja como está: los cambios que haga ahora no se guardarán.</translation>
    </message>
    <message>
        <source>The settings file %1 is read-only.

The file is left as it is: settings changed now will not be saved.</source>
        <translation>El archivo de configuración %1 es de solo lectura.

El archivo se deja como está: los cambios que haga ahora no se guardarán.</translation>
    </message>
    <message>
        <source>The settings file %1 could not be written: %2.</source>
        <translation>No se pudo escribir el archivo de configuración %1: %2.</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>ocupa más de %1 MB</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
</context>
<context>
    <name>SessionInstance</name>
    <message>
        <source>The running clock did not answer.</source>
        <translation>El reloj en ejecución no ha respondido.</translation>
    </message>
    <message>
        <source>No language loaded</source>
        <translation>Ningún idioma cargado</translation>
    </message>
    <message>
        <source>A clock is already running but does not answer.</source>
        <translation>Ya hay un reloj en ejecución, pero no responde.</translation>
    </message>
    <message>
        <source>The running clock ended before it said the time.</source>
        <translation>El reloj en ejecución se cerró antes de decir la hora.</translation>
    </message>
    <message>
        <source>The running clock did not say the time.</source>
        <translation>El reloj en ejecución no ha dicho la hora.</translation>
    </message>
    <message>
        <source>The running clock ended before it said the date.</source>
        <translation>El reloj en ejecución se cerró antes de decir la fecha.</translation>
    </message>
    <message>
        <source>The running clock did not say the date.</source>
        <translation>El reloj en ejecución no ha dicho la fecha.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Tipo de datos no válido para «%1»</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <translation>No se pudo crear la clave %1</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>No se pudieron guardar los datos de «%1»</translation>
    </message>
    <message>
        <source>The stored value is of a type the clock cannot use, so the default is used instead. The stored value is kept unless you change this setting.</source>
        <translation>El valor guardado es de un tipo que el reloj no puede usar, así que se usa el valor predeterminado. El valor guardado se conserva mientras no cambie este ajuste.</translation>
    </message>
    <message>
        <source>These stored settings are of a type the clock cannot use: %1. Their defaults are used instead. The stored values are kept unless you change these settings.</source>
        <translation>Estos ajustes guardados son de un tipo que el reloj no puede usar: %1. Se usan sus valores predeterminados. Los valores guardados se conservan mientras no cambie estos ajustes.</translation>
    </message>
    <message>
        <source>Changes made to the settings since the clock started have not been saved.</source>
        <translation>Los cambios en la configuración hechos desde que se inició el reloj no se han guardado.</translation>
    </message>
</context>
<context>
    <name>SpeakOnce</name>
    <message>
        <source>No sound server is running, so the time cannot be spoken.</source>
        <translation>No hay ningún servidor de sonido en ejecución, así que no se puede decir la hora.</translation>
    </message>
    <message>
        <source>No language loaded</source>
        <translation>Ningún idioma cargado</translation>
    </message>
    <message>
        <source>none is chosen in the clock&apos;s language list</source>
        <translation>no hay ninguno elegido en la lista de idiomas del reloj</translation>
    </message>
    <message>
        <source>Speaking did not finish in time.</source>
        <translation>La locución no terminó a tiempo.</translation>
    </message>
    <message>
        <source>No sound server is running, so the date cannot be spoken.</source>
        <translation>No hay ningún servidor de sonido en ejecución, así que no se puede decir la fecha.</translation>
    </message>
</context>
<context>
    <name>TAlarmAlertForm</name>
    <message>
        <source>Alarm!</source>
        <translation>¡Alarma!</translation>
    </message>
    <message>
        <source>Your alarm time has arrived!</source>
        <translation>¡Ha llegado la hora de su alarma!</translation>
    </message>
    <message>
        <source>Press OK to confirm the alarm.</source>
        <translation>Pulse Aceptar para confirmar la alarma.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
</context>
<context>
    <name>TAlarmForm</name>
    <message>
        <source>Alarm settings</source>
        <translation>Configurar la alarma</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarma</translation>
    </message>
    <message>
        <source>&amp;Alarm on</source>
        <translation>Alarma ac&amp;tivada</translation>
    </message>
    <message>
        <source>&amp;Hour</source>
        <translation>&amp;Hora</translation>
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
        <translation>Aviso de la hora</translation>
    </message>
    <message>
        <source>Announce &amp;time every</source>
        <translation>&amp;Decir la hora cada</translation>
    </message>
    <message numerus="yes">
        <source>min&amp;utes</source>
        <extracomment>The unit after the announcement interval&apos;s field; it agrees with the number in the field</extracomment>
        <translation>
            <numerusform>min&amp;uto</numerusform>
            <numerusform>min&amp;utos</numerusform>
        </translation>
    </message>
    <message>
        <source>Alarm sound</source>
        <translation>Sonido de la alarma</translation>
    </message>
    <message>
        <source>&amp;Beep</source>
        <translation>Pitid&amp;o</translation>
    </message>
    <message>
        <source>&amp;Wave file</source>
        <translation>Archivo &amp;WAV</translation>
    </message>
    <message>
        <source>Wave file</source>
        <translation>Archivo WAV</translation>
    </message>
    <message>
        <source>B&amp;rowse...</source>
        <translation>E&amp;xaminar…</translation>
    </message>
    <message>
        <source>Alarm &amp;signal interval</source>
        <translation>Intervalo de la &amp;señal</translation>
    </message>
    <message numerus="yes">
        <source>seconds</source>
        <extracomment>The unit after the alarm signal interval&apos;s field; it agrees with the number in the field</extracomment>
        <translation>
            <numerusform>segundo</numerusform>
            <numerusform>segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minuto</translation>
    </message>
    <message>
        <source>Announce interval</source>
        <translation>Intervalo de los avisos</translation>
    </message>
    <message>
        <source>Alarm signal interval</source>
        <translation>Intervalo de la señal de alarma</translation>
    </message>
    <message>
        <source>WAV files (*.wav)</source>
        <translation>Archivos WAV (*.wav)</translation>
    </message>
    <message>
        <source>Only numeric values allowed!</source>
        <translation>¡Solo se permiten valores numéricos!</translation>
    </message>
    <message>
        <source>Numeric value out of range!</source>
        <translation>¡Valor numérico fuera de rango!</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>Voz</translation>
    </message>
    <message>
        <source>&amp;Quiet from</source>
        <translation>Si&amp;lencio desde</translation>
    </message>
    <message>
        <source>Quiet from</source>
        <translation>Silencio desde</translation>
    </message>
    <message>
        <source>No announcements from this time of day; the Up and Down keys change it</source>
        <translation>Sin avisos desde esta hora del día; las teclas Arriba y Abajo la cambian</translation>
    </message>
    <message>
        <source>to</source>
        <translation>hasta</translation>
    </message>
    <message>
        <source>Quiet to</source>
        <translation>Silencio hasta</translation>
    </message>
    <message>
        <source>Announcements again from this time of day; the Up and Down keys change it</source>
        <translation>Avisos de nuevo desde esta hora del día; las teclas Arriba y Abajo la cambian</translation>
    </message>
    <message>
        <source>Rat&amp;e</source>
        <translation>V&amp;elocidad</translation>
    </message>
    <message>
        <source>&amp;Volume</source>
        <translation>&amp;Volumen</translation>
    </message>
    <message>
        <source>Speech rate</source>
        <translation>Velocidad de la voz</translation>
    </message>
    <message>
        <source>Speech volume</source>
        <translation>Volumen de la voz</translation>
    </message>
    <message>
        <source>This language module cannot change the rate and volume.</source>
        <translation>Este módulo de idioma no puede cambiar la velocidad ni el volumen.</translation>
    </message>
    <message>
        <source>Minutes between announcements</source>
        <translation>Minutos entre avisos</translation>
    </message>
    <message>
        <source>Seconds between signals</source>
        <translation>Segundos entre señales</translation>
    </message>
    <message>
        <source>Percent of the voice&apos;s normal rate</source>
        <translation>Porcentaje de la velocidad normal de la voz</translation>
    </message>
    <message>
        <source>Percent of the voice&apos;s normal volume</source>
        <translation>Porcentaje del volumen normal de la voz</translation>
    </message>
</context>
<context>
    <name>TInfoForm</name>
    <message>
        <source>Welcome!</source>
        <translation>¡Bienvenido!</translation>
    </message>
    <message>
        <source>Welcome to the Polyhora!</source>
        <translation>¡Bienvenido a Polyhora!</translation>
    </message>
    <message>
        <source>As this seems to be the first time you use the program, the author would like to inform you that the latest version of the program is always available at the Horavox website at</source>
        <translation>Parece que es la primera vez que usa el programa, así que el autor quiere informarle de que la última versión del programa está siempre disponible en el sitio web de Horavox:</translation>
    </message>
    <message>
        <source>At the website you can download additional languages for the clock and read the FAQ. Please also read the help file!</source>
        <translation>En el sitio web puede descargar más idiomas para el reloj y leer las preguntas frecuentes. ¡Lea también la ayuda!</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Alarm setup</source>
        <translation>Configurar la alarma</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Help/About</source>
        <translation>Ayuda/Acerca de</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Clock face</source>
        <translation>Esfera del reloj</translation>
    </message>
    <message>
        <source>Day of the month</source>
        <translation>Día del mes</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>Daily alarm</source>
        <translation>Alarma diaria</translation>
    </message>
    <message>
        <source>Periodic announcement of the time</source>
        <translation>Aviso periódico de la hora</translation>
    </message>
    <message>
        <source>Current time</source>
        <translation>Hora actual</translation>
    </message>
    <message>
        <source>&amp;Speak</source>
        <translation>&amp;Decir</translation>
    </message>
    <message>
        <source>Speak the time</source>
        <translation>Decir la hora</translation>
    </message>
    <message>
        <source>Alarm setup...</source>
        <translation>Configurar la alarma…</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Configuración…</translation>
    </message>
    <message>
        <source>Help/About...</source>
        <translation>Ayuda/Acerca de…</translation>
    </message>
    <message>
        <source>Make display minimized</source>
        <translation>Pantalla reducida</translation>
    </message>
    <message>
        <source>Make display normal</source>
        <translation>Pantalla normal</translation>
    </message>
    <message>
        <source>Speak!</source>
        <translation>¡Decir la hora!</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Alarm setup (Ctrl+A)</source>
        <translation>Configurar la alarma (Ctrl+A)</translation>
    </message>
    <message>
        <source>Settings (Ctrl+S)</source>
        <translation>Configuración (Ctrl+S)</translation>
    </message>
    <message>
        <source>Help/About (F1)</source>
        <translation>Ayuda/Acerca de (F1)</translation>
    </message>
    <message>
        <source>No language loaded</source>
        <translation>Ningún idioma cargado</translation>
    </message>
    <message>
        <source>Polyhora is hidden in the notification area</source>
        <translation>Polyhora está oculto en el área de notificación</translation>
    </message>
    <message>
        <source>Speak the &amp;date</source>
        <translation>Decir la &amp;fecha</translation>
    </message>
</context>
<context>
    <name>TSettingsForm</name>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Pantalla</translation>
    </message>
    <message>
        <source>&amp;Graphical display</source>
        <translation>Pantalla &amp;gráfica</translation>
    </message>
    <message>
        <source>&amp;24 hr format</source>
        <translation>Formato &amp;24 h</translation>
    </message>
    <message>
        <source>Show &amp;date</source>
        <translation>Mostrar &amp;fecha</translation>
    </message>
    <message>
        <source>Small window always on &amp;top</source>
        <translation>Ventana pequeña &amp;encima</translation>
    </message>
    <message>
        <source>Update interval</source>
        <translation>Actualización</translation>
    </message>
    <message>
        <source>&amp;Update frequency</source>
        <translation>&amp;Intervalo</translation>
    </message>
    <message>
        <source>(in msec)</source>
        <translation>(en ms)</translation>
    </message>
    <message>
        <source>Display font</source>
        <translation>Tipo de letra</translation>
    </message>
    <message>
        <source>Typeface name and size</source>
        <translation>Nombre y tamaño del tipo de letra</translation>
    </message>
    <message>
        <source>C&amp;hange...</source>
        <translation>Ca&amp;mbiar…</translation>
    </message>
    <message>
        <source>Choose the typeface and size of the text display</source>
        <translation>Elegir el tipo y el tamaño de letra de la pantalla de texto</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>The clock updates just after every change of second, whatever this says. The value is kept with your settings.</source>
        <translation>El reloj se actualiza justo después de cada cambio de segundo, diga lo que diga este valor. El valor se guarda con su configuración.</translation>
    </message>
    <message>
        <source>%1 %2 pt</source>
        <translation>%1 %2 pt</translation>
    </message>
    <message>
        <source>Shown as %1</source>
        <translation>Se muestra como %1</translation>
    </message>
    <message>
        <source>Start with the des&amp;ktop</source>
        <translation>Iniciar con el escri&amp;torio</translation>
    </message>
    <message>
        <source>This desktop does not let a program keep its window above the others. The manual tells how a window rule of the desktop can.</source>
        <translation>Este escritorio no permite que un programa mantenga su ventana por encima de las demás. El manual explica cómo puede hacerlo una regla de ventana del escritorio.</translation>
    </message>
    <message>
        <source>In milliseconds</source>
        <translation>En milisegundos</translation>
    </message>
</context>
<context>
    <name>TTrayIcon</name>
    <message>
        <source>Cannot create shell notification icon</source>
        <translation>No se puede crear el icono del área de notificación</translation>
    </message>
</context>
<context>
    <name>TextDisplay</name>
    <message>
        <source>ALARM ON</source>
        <translation>ALARMA SÍ</translation>
    </message>
    <message>
        <source>ALARM OFF</source>
        <translation>ALARMA NO</translation>
    </message>
    <message>
        <source>ANNOUNCE ON</source>
        <translation>AVISO SÍ</translation>
    </message>
    <message>
        <source>ANNOUNCE OFF</source>
        <translation>AVISO NO</translation>
    </message>
    <message>
        <source>date %1</source>
        <translation>día %1</translation>
    </message>
    <message>
        <source>alarm on at %1</source>
        <translation>alarma activada a las %1</translation>
    </message>
    <message>
        <source>alarm off</source>
        <translation>alarma desactivada</translation>
    </message>
    <message>
        <source>announce off</source>
        <translation>aviso desactivado</translation>
    </message>
    <message>
        <source>announce every minute</source>
        <translation>aviso cada minuto</translation>
    </message>
    <message numerus="yes">
        <source>announce every %n minutes</source>
        <translation>
            <numerusform>aviso cada %n minuto</numerusform>
            <numerusform>aviso cada %n minutos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UpDown</name>
    <message>
        <source>%1 arrows</source>
        <translation>%1, flechas</translation>
    </message>
    <message>
        <source>%1 up</source>
        <translation>%1, subir</translation>
    </message>
    <message>
        <source>%1 down</source>
        <translation>%1, bajar</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>de %1 a %2</translation>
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
        <translation>No se puede evitar que el reloj se inicie con el escritorio: no se puede eliminar %1 (%2).</translation>
    </message>
    <message>
        <source>The clock cannot be set to start with the desktop: %1 cannot be written (%2).</source>
        <translation>No se puede hacer que el reloj se inicie con el escritorio: no se puede escribir %1 (%2).</translation>
    </message>
</context>
</TS>
