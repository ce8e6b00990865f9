<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Say the time now in the selected language. The running clock says it; without one, it is said once and no window opens.</source>
        <translation>Dizer agora as horas no idioma escolhido. O relógio em execução diz as horas; se não houver nenhum, são ditas uma vez e não se abre nenhuma janela.</translation>
    </message>
    <message>
        <source>Bring the running clock to the front, or start it.</source>
        <translation>Trazer para a frente o relógio em execução, ou iniciá-lo.</translation>
    </message>
    <message>
        <source>Show this help and end.</source>
        <translation>Mostrar esta ajuda e terminar.</translation>
    </message>
    <message>
        <source>Show the version and end.</source>
        <translation>Mostrar a versão e terminar.</translation>
    </message>
    <message>
        <source>A desktop clock that shows and speaks the time. Only one copy runs in a session: starting it again brings that copy to the front.</source>
        <translation>Um relógio para o ambiente de trabalho que mostra e diz as horas. Numa sessão só corre uma cópia: iniciá-lo de novo traz essa cópia para a frente.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Utilização: %1 [opções]</translation>
    </message>
    <message>
        <source>Say today&apos;s date in the selected language, as --speak says the time.</source>
        <translation>Dizer a data de hoje no idioma escolhido, como --speak diz as horas.</translation>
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
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>DisplayModes</name>
    <message>
        <source>Clock</source>
        <translation>Relógio</translation>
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
        <translation>Pontos</translation>
    </message>
    <message>
        <source>Font style</source>
        <translation>Estilo do tipo de letra</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>&amp;Tipo de letra:</translation>
    </message>
    <message>
        <source>Font st&amp;yle:</source>
        <translation>&amp;Estilo:</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>Ta&amp;manho:</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Amostra</translation>
    </message>
    <message>
        <source>AaBbYyZz</source>
        <extracomment>A few letters shown in the chosen font; the language&apos;s own letters show whether the font has them.</extracomment>
        <translation>AaÃãÇçÕõ</translation>
    </message>
</context>
<context>
    <name>LanguageCatalogue</name>
    <message>
        <source>The language catalogue %1 cannot be read: %2</source>
        <translation>Não é possível ler o catálogo de idiomas %1: %2</translation>
    </message>
    <message>
        <source>The language catalogue cannot be read: %1</source>
        <translation>Não é possível ler o catálogo de idiomas: %1</translation>
    </message>
    <message>
        <source>File LANG.DAT is missing!</source>
        <translation>Falta o ficheiro LANG.DAT!</translation>
    </message>
    <message>
        <source>it is missing</source>
        <translation>não existe</translation>
    </message>
</context>
<context>
    <name>LanguageModuleHost</name>
    <message>
        <source>Could not load %1</source>
        <translation>Não foi possível carregar %1</translation>
    </message>
    <message>
        <source>Error in %1</source>
        <translation>Erro em %1</translation>
    </message>
    <message>
        <source>This language module cannot say the date.</source>
        <translation>Este módulo de idioma não consegue dizer a data.</translation>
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
        <translation>segunda-feira</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>terça-feira</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>quarta-feira</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>quinta-feira</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>sexta-feira</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>sábado</translation>
    </message>
    <message>
        <source>, date %1</source>
        <translation>, dia %1</translation>
    </message>
    <message>
        <source>, alarm on</source>
        <translation>, alarme ligado</translation>
    </message>
    <message>
        <source>, alarm off</source>
        <translation>, alarme desligado</translation>
    </message>
    <message>
        <source>, announce on</source>
        <translation>, anúncio das horas ligado</translation>
    </message>
    <message>
        <source>, announce off</source>
        <translation>, anúncio das horas desligado</translation>
    </message>
</context>
<context>
    <name>QtMessageBoxes</name>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
</context>
<context>
    <name>RegistryFile</name>
    <message>
        <source>The settings file could not be read, so the default settings are used.

%1: %2

The file is left as it is: settings changed now will not be saved.</source>
        <translation>Não foi possível ler o ficheiro de definições, por isso são usadas as definições predefinidas.

%1: %2

O ficheiro fica como está: as definições alteradas agora não serão guardadas.</translation>
    </message>
    <message>
        <source>The settings file %1 could not be understood, so the default settings are used.</source>
        <translation>Não foi possível interpretar o ficheiro de definições %1, por isso são usadas as definições predefinidas.</translation>
    </message>
    <message>
        <source>

It has been moved to %1.</source>
        <translation>

Foi movido para %1.</translation>
    </message>
    <message>
        <source>

It could not be moved aside, so it is left as it is: settings changed now will not be saved.</source>
        <translation>

Não foi possível pô-lo de parte, por isso fica como está: as definições alteradas agora não serão guardadas.</translation>
    </message>
    <message>
        <source>The settings file %1 is read-only.

The file is left as it is: settings changed now will not be saved.</source>
        <translation>O ficheiro de definições %1 é só de leitura.

O ficheiro fica como está: as definições alteradas agora não serão guardadas.</translation>
    </message>
    <message>
        <source>The settings file %1 could not be written: %2.</source>
        <translation>Não foi possível escrever o ficheiro de definições %1: %2.</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>é maior do que %1 MB</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>é uma pasta</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>não é um ficheiro normal</translation>
    </message>
</context>
<context>
    <name>SessionInstance</name>
    <message>
        <source>The running clock did not answer.</source>
        <translation>O relógio em execução não respondeu.</translation>
    </message>
    <message>
        <source>No language loaded</source>
        <translation>Nenhum idioma carregado</translation>
    </message>
    <message>
        <source>A clock is already running but does not answer.</source>
        <translation>Já está a correr um relógio, mas não responde.</translation>
    </message>
    <message>
        <source>The running clock ended before it said the time.</source>
        <translation>O relógio em execução terminou antes de dizer as horas.</translation>
    </message>
    <message>
        <source>The running clock did not say the time.</source>
        <translation>O relógio em execução não disse as horas.</translation>
    </message>
    <message>
        <source>The running clock ended before it said the date.</source>
        <translation>O relógio em execução terminou antes de dizer a data.</translation>
    </message>
    <message>
        <source>The running clock did not say the date.</source>
        <translation>O relógio em execução não disse a data.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Tipo de dados inválido para &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <translation>Não foi possível criar a chave %1</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Não foi possível guardar os dados de &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The stored value is of a type the clock cannot use, so the default is used instead. The stored value is kept unless you change this setting.</source>
        <translation>O valor guardado é de um tipo que o relógio não consegue usar, por isso é usado o valor predefinido. O valor guardado é mantido enquanto não alterar esta definição.</translation>
    </message>
    <message>
        <source>These stored settings are of a type the clock cannot use: %1. Their defaults are used instead. The stored values are kept unless you change these settings.</source>
        <translation>Estas definições guardadas são de um tipo que o relógio não consegue usar: %1. São usados os valores predefinidos. Os valores guardados são mantidos enquanto não alterar estas definições.</translation>
    </message>
    <message>
        <source>Changes made to the settings since the clock started have not been saved.</source>
        <translation>As alterações às definições feitas desde que o relógio foi iniciado não foram guardadas.</translation>
    </message>
</context>
<context>
    <name>SpeakOnce</name>
    <message>
        <source>No sound server is running, so the time cannot be spoken.</source>
        <translation>Não está a correr nenhum servidor de som, por isso não é possível dizer as horas.</translation>
    </message>
    <message>
        <source>No language loaded</source>
        <translation>Nenhum idioma carregado</translation>
    </message>
    <message>
        <source>none is chosen in the clock&apos;s language list</source>
        <translation>não está escolhido nenhum na lista de idiomas do relógio</translation>
    </message>
    <message>
        <source>Speaking did not finish in time.</source>
        <translation>A locução não terminou a tempo.</translation>
    </message>
    <message>
        <source>No sound server is running, so the date cannot be spoken.</source>
        <translation>Não está a correr nenhum servidor de som, por isso não é possível dizer a data.</translation>
    </message>
</context>
<context>
    <name>TAlarmAlertForm</name>
    <message>
        <source>Alarm!</source>
        <translation>Alarme!</translation>
    </message>
    <message>
        <source>Your alarm time has arrived!</source>
        <translation>Chegou a hora do seu alarme!</translation>
    </message>
    <message>
        <source>Press OK to confirm the alarm.</source>
        <translation>Prima OK para confirmar o alarme.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
</context>
<context>
    <name>TAlarmForm</name>
    <message>
        <source>Alarm settings</source>
        <translation>Configurar o alarme</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>&amp;Alarm on</source>
        <translation>&amp;Alarme ligado</translation>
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
        <translation>Anúncio das horas</translation>
    </message>
    <message>
        <source>Announce &amp;time every</source>
        <translation>&amp;Dizer as horas a cada</translation>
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
        <translation>Som do alarme</translation>
    </message>
    <message>
        <source>&amp;Beep</source>
        <translation>&amp;Bip</translation>
    </message>
    <message>
        <source>&amp;Wave file</source>
        <translation>Ficheiro &amp;WAV</translation>
    </message>
    <message>
        <source>Wave file</source>
        <translation>Ficheiro WAV</translation>
    </message>
    <message>
        <source>B&amp;rowse...</source>
        <translation>P&amp;rocurar…</translation>
    </message>
    <message>
        <source>Alarm &amp;signal interval</source>
        <translation>Intervalo do &amp;sinal</translation>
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
        <translation>Intervalo dos anúncios</translation>
    </message>
    <message>
        <source>Alarm signal interval</source>
        <translation>Intervalo do sinal de alarme</translation>
    </message>
    <message>
        <source>WAV files (*.wav)</source>
        <translation>Ficheiros WAV (*.wav)</translation>
    </message>
    <message>
        <source>Only numeric values allowed!</source>
        <translation>Só são permitidos valores numéricos!</translation>
    </message>
    <message>
        <source>Numeric value out of range!</source>
        <translation>Valor numérico fora do intervalo!</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>Voz</translation>
    </message>
    <message>
        <source>&amp;Quiet from</source>
        <translation>Si&amp;lêncio das</translation>
    </message>
    <message>
        <source>Quiet from</source>
        <translation>Silêncio das</translation>
    </message>
    <message>
        <source>No announcements from this time of day; the Up and Down keys change it</source>
        <translation>Sem anúncios a partir desta hora do dia; as teclas Cima e Baixo mudam-na</translation>
    </message>
    <message>
        <source>to</source>
        <translation>às</translation>
    </message>
    <message>
        <source>Quiet to</source>
        <translation>Silêncio até às</translation>
    </message>
    <message>
        <source>Announcements again from this time of day; the Up and Down keys change it</source>
        <translation>Anúncios de novo a partir desta hora do dia; as teclas Cima e Baixo mudam-na</translation>
    </message>
    <message>
        <source>Rat&amp;e</source>
        <translation>&amp;Velocidade</translation>
    </message>
    <message>
        <source>&amp;Volume</source>
        <translation>Volum&amp;e</translation>
    </message>
    <message>
        <source>Speech rate</source>
        <translation>Velocidade da voz</translation>
    </message>
    <message>
        <source>Speech volume</source>
        <translation>Volume da voz</translation>
    </message>
    <message>
        <source>This language module cannot change the rate and volume.</source>
        <translation>Este módulo de idioma não pode alterar a velocidade nem o volume.</translation>
    </message>
    <message>
        <source>Minutes between announcements</source>
        <translation>Minutos entre anúncios</translation>
    </message>
    <message>
        <source>Seconds between signals</source>
        <translation>Segundos entre sinais</translation>
    </message>
    <message>
        <source>Percent of the voice&apos;s normal rate</source>
        <translation>Percentagem da velocidade normal da voz</translation>
    </message>
    <message>
        <source>Percent of the voice&apos;s normal volume</source>
        <translation>Percentagem do volume normal da voz</translation>
    </message>
</context>
<context>
    <name>TInfoForm</name>
    <message>
        <source>Welcome!</source>
        <translation>Bem-vindo!</translation>
    </message>
    <message>
        <source>Welcome to the Polyhora!</source>
        <translation>Bem-vindo ao Polyhora!</translation>
    </message>
    <message>
        <source>As this seems to be the first time you use the program, the author would like to inform you that the latest version of the program is always available at the Horavox website at</source>
        <translation>Como parece ser a primeira vez que usa o programa, o autor gostaria de o informar de que a versão mais recente do programa está sempre disponível no sítio web de Horavox:</translation>
    </message>
    <message>
        <source>At the website you can download additional languages for the clock and read the FAQ. Please also read the help file!</source>
        <translation>No sítio web pode transferir mais idiomas para o relógio e ler as perguntas frequentes. Leia também a ajuda!</translation>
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
        <translation>Configurar o alarme</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Definições</translation>
    </message>
    <message>
        <source>Help/About</source>
        <translation>Ajuda/Acerca</translation>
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
        <translation>Mostrador</translation>
    </message>
    <message>
        <source>Day of the month</source>
        <translation>Dia do mês</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Daily alarm</source>
        <translation>Alarme diário</translation>
    </message>
    <message>
        <source>Periodic announcement of the time</source>
        <translation>Anúncio periódico das horas</translation>
    </message>
    <message>
        <source>Current time</source>
        <translation>Hora atual</translation>
    </message>
    <message>
        <source>&amp;Speak</source>
        <translation>&amp;Dizer</translation>
    </message>
    <message>
        <source>Speak the time</source>
        <translation>Dizer as horas</translation>
    </message>
    <message>
        <source>Alarm setup...</source>
        <translation>Configurar o alarme…</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Definições…</translation>
    </message>
    <message>
        <source>Help/About...</source>
        <translation>Ajuda/Acerca…</translation>
    </message>
    <message>
        <source>Make display minimized</source>
        <translation>Vista reduzida</translation>
    </message>
    <message>
        <source>Make display normal</source>
        <translation>Vista normal</translation>
    </message>
    <message>
        <source>Speak!</source>
        <translation>Dizer as horas!</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Alarm setup (Ctrl+A)</source>
        <translation>Configurar o alarme (Ctrl+A)</translation>
    </message>
    <message>
        <source>Settings (Ctrl+S)</source>
        <translation>Definições (Ctrl+S)</translation>
    </message>
    <message>
        <source>Help/About (F1)</source>
        <translation>Ajuda/Acerca (F1)</translation>
    </message>
    <message>
        <source>No language loaded</source>
        <translation>Nenhum idioma carregado</translation>
    </message>
    <message>
        <source>Polyhora is hidden in the notification area</source>
        <translation>O Polyhora está oculto na área de notificação</translation>
    </message>
    <message>
        <source>Speak the &amp;date</source>
        <translation>Dizer a &amp;data</translation>
    </message>
</context>
<context>
    <name>TSettingsForm</name>
    <message>
        <source>Settings</source>
        <translation>Definições</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Vista</translation>
    </message>
    <message>
        <source>&amp;Graphical display</source>
        <translation>Mostrador &amp;gráfico</translation>
    </message>
    <message>
        <source>&amp;24 hr format</source>
        <translation>Formato &amp;24 h</translation>
    </message>
    <message>
        <source>Show &amp;date</source>
        <translation>Mostrar a &amp;data</translation>
    </message>
    <message>
        <source>Small window always on &amp;top</source>
        <translation>Mini janela sempre &amp;visível</translation>
    </message>
    <message>
        <source>Update interval</source>
        <translation>Atualização</translation>
    </message>
    <message>
        <source>&amp;Update frequency</source>
        <translation>&amp;Frequência</translation>
    </message>
    <message>
        <source>(in msec)</source>
        <translation>(em ms)</translation>
    </message>
    <message>
        <source>Display font</source>
        <translation>Tipo de letra</translation>
    </message>
    <message>
        <source>Typeface name and size</source>
        <translation>Nome e tamanho da letra</translation>
    </message>
    <message>
        <source>C&amp;hange...</source>
        <translation>&amp;Mudar…</translation>
    </message>
    <message>
        <source>Choose the typeface and size of the text display</source>
        <translation>Escolher o tipo e o tamanho de letra da vista de texto</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>The clock updates just after every change of second, whatever this says. The value is kept with your settings.</source>
        <translation>O relógio atualiza-se logo após cada mudança de segundo, diga este valor o que disser. O valor é guardado com as suas definições.</translation>
    </message>
    <message>
        <source>%1 %2 pt</source>
        <translation>%1 %2 pt</translation>
    </message>
    <message>
        <source>Shown as %1</source>
        <translation>Mostrado como %1</translation>
    </message>
    <message>
        <source>Start with the des&amp;ktop</source>
        <translation>&amp;Iniciar com o ambiente de trabalho</translation>
    </message>
    <message>
        <source>This desktop does not let a program keep its window above the others. The manual tells how a window rule of the desktop can.</source>
        <translation>Este ambiente de trabalho não permite que um programa mantenha a sua janela acima das outras. O manual explica como uma regra de janela do ambiente de trabalho o pode fazer.</translation>
    </message>
    <message>
        <source>In milliseconds</source>
        <translation>Em milissegundos</translation>
    </message>
</context>
<context>
    <name>TTrayIcon</name>
    <message>
        <source>Cannot create shell notification icon</source>
        <translation>Não é possível criar o ícone da área de notificação</translation>
    </message>
</context>
<context>
    <name>TextDisplay</name>
    <message>
        <source>ALARM ON</source>
        <translation>ALARME SIM</translation>
    </message>
    <message>
        <source>ALARM OFF</source>
        <translation>ALARME NÃO</translation>
    </message>
    <message>
        <source>ANNOUNCE ON</source>
        <translation>ANÚNCIO SIM</translation>
    </message>
    <message>
        <source>ANNOUNCE OFF</source>
        <translation>ANÚNCIO NÃO</translation>
    </message>
    <message>
        <source>date %1</source>
        <translation>dia %1</translation>
    </message>
    <message>
        <source>alarm on at %1</source>
        <translation>alarme ligado às %1</translation>
    </message>
    <message>
        <source>alarm off</source>
        <translation>alarme desligado</translation>
    </message>
    <message>
        <source>announce off</source>
        <translation>anúncio desligado</translation>
    </message>
    <message>
        <source>announce every minute</source>
        <translation>anúncio a cada minuto</translation>
    </message>
    <message numerus="yes">
        <source>announce every %n minutes</source>
        <translation>
            <numerusform>anúncio a cada minuto</numerusform>
            <numerusform>anúncio a cada %n minutos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UpDown</name>
    <message>
        <source>%1 arrows</source>
        <translation>%1, setas</translation>
    </message>
    <message>
        <source>%1 up</source>
        <translation>%1, subir</translation>
    </message>
    <message>
        <source>%1 down</source>
        <translation>%1, descer</translation>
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
        <translation>Não é possível impedir o relógio de iniciar com o ambiente de trabalho: não é possível remover %1 (%2).</translation>
    </message>
    <message>
        <source>The clock cannot be set to start with the desktop: %1 cannot be written (%2).</source>
        <translation>Não é possível fazer o relógio iniciar com o ambiente de trabalho: não é possível escrever %1 (%2).</translation>
    </message>
</context>
</TS>
