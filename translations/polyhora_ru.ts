<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Say the time now in the selected language. The running clock says it; without one, it is said once and no window opens.</source>
        <translation>Произнести время сейчас на выбранном языке. Его произносят запущенные часы; если их нет, время произносится один раз, и окно не открывается.</translation>
    </message>
    <message>
        <source>Bring the running clock to the front, or start it.</source>
        <translation>Вывести запущенные часы на передний план или запустить их.</translation>
    </message>
    <message>
        <source>Show this help and end.</source>
        <translation>Показать эту справку и выйти.</translation>
    </message>
    <message>
        <source>Show the version and end.</source>
        <translation>Показать версию и выйти.</translation>
    </message>
    <message>
        <source>A desktop clock that shows and speaks the time. Only one copy runs in a session: starting it again brings that copy to the front.</source>
        <translation>Настольные часы, которые показывают и произносят время. В сеансе работает только одна копия: повторный запуск выводит её на передний план.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Неожиданный аргумент «%1».</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Использование: %1 [параметры]</translation>
    </message>
    <message>
        <source>Say today&apos;s date in the selected language, as --speak says the time.</source>
        <translation>Произнести сегодняшнюю дату на выбранном языке, как --speak произносит время.</translation>
    </message>
</context>
<context>
    <name>DialogButtons</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;ОК</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>О&amp;тмена</translation>
    </message>
</context>
<context>
    <name>DisplayModes</name>
    <message>
        <source>Clock</source>
        <translation>Часы</translation>
    </message>
</context>
<context>
    <name>FontChooserDialog</name>
    <message>
        <source>Font</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Пункты</translation>
    </message>
    <message>
        <source>Font style</source>
        <translation>Начертание</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>&amp;Шрифт:</translation>
    </message>
    <message>
        <source>Font st&amp;yle:</source>
        <translation>&amp;Начертание:</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Размер:</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Образец</translation>
    </message>
    <message>
        <source>AaBbYyZz</source>
        <extracomment>A few letters shown in the chosen font; the language&apos;s own letters show whether the font has them.</extracomment>
        <translation>АаБбЖжЯя</translation>
    </message>
</context>
<context>
    <name>LanguageCatalogue</name>
    <message>
        <source>The language catalogue %1 cannot be read: %2</source>
        <translation>Не удаётся прочитать каталог языков %1: %2</translation>
    </message>
    <message>
        <source>The language catalogue cannot be read: %1</source>
        <translation>Не удаётся прочитать каталог языков: %1</translation>
    </message>
    <message>
        <source>File LANG.DAT is missing!</source>
        <translation>Файл LANG.DAT отсутствует!</translation>
    </message>
    <message>
        <source>it is missing</source>
        <translation>он отсутствует</translation>
    </message>
</context>
<context>
    <name>LanguageModuleHost</name>
    <message>
        <source>Could not load %1</source>
        <translation>Не удалось загрузить %1</translation>
    </message>
    <message>
        <source>Error in %1</source>
        <translation>Ошибка в %1</translation>
    </message>
    <message>
        <source>This language module cannot say the date.</source>
        <translation>Этот языковой модуль не может произнести дату.</translation>
    </message>
</context>
<context>
    <name>LcdPanel</name>
    <message>
        <source>Sunday</source>
        <translation>воскресенье</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>понедельник</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>вторник</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>среда</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>четверг</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>пятница</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>суббота</translation>
    </message>
    <message>
        <source>, date %1</source>
        <translation>, число %1</translation>
    </message>
    <message>
        <source>, alarm on</source>
        <translation>, будильник включён</translation>
    </message>
    <message>
        <source>, alarm off</source>
        <translation>, будильник выключен</translation>
    </message>
    <message>
        <source>, announce on</source>
        <translation>, объявление времени включено</translation>
    </message>
    <message>
        <source>, announce off</source>
        <translation>, объявление времени выключено</translation>
    </message>
</context>
<context>
    <name>QtMessageBoxes</name>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
</context>
<context>
    <name>RegistryFile</name>
    <message>
        <source>The settings file could not be read, so the default settings are used.

%1: %2

The file is left as it is: settings changed now will not be saved.</source>
        <translation>Не удалось прочитать файл настроек, поэтому используются настройки по умолчанию.

%1: %2

Файл оставлен как есть: изменённые сейчас настройки не будут сохранены.</translation>
    </message>
    <message>
        <source>The settings file %1 could not be understood, so the default settings are used.</source>
        <translation>Не удалось разобрать файл настроек %1, поэтому используются настройки по умолчанию.</translation>
    </message>
    <message>
        <source>

It has been moved to %1.</source>
        <translation>

Он перемещён в %1.</translation>
    </message>
    <message>
        <source>

It could not be moved aside, so it is left as it is: settings changed now will not be saved.</source>
        <translation>

Его не удалось отложить в сторону, поэтому он оставлен как есть: изменённые сейчас настройки не будут сохранены.</translation>
    </message>
    <message>
        <source>The settings file %1 is read-only.

The file is left as it is: settings changed now will not be saved.</source>
        <translation>Файл настроек %1 доступен только для чтения.

Файл оставлен как есть: изменённые сейчас настройки не будут сохранены.</translation>
    </message>
    <message>
        <source>The settings file %1 could not be written: %2.</source>
        <translation>Не удалось записать файл настроек %1: %2.</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>он больше %1 МБ</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>это папка</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>это не обычный файл</translation>
    </message>
</context>
<context>
    <name>SessionInstance</name>
    <message>
        <source>The running clock did not answer.</source>
        <translation>Запущенные часы не ответили.</translation>
    </message>
    <message>
        <source>No language loaded</source>
        <translation>Язык не загружен</translation>
    </message>
    <message>
        <source>A clock is already running but does not answer.</source>
        <translation>Часы уже запущены, но не отвечают.</translation>
    </message>
    <message>
        <source>The running clock ended before it said the time.</source>
        <translation>Запущенные часы завершили работу, не успев назвать время.</translation>
    </message>
    <message>
        <source>The running clock did not say the time.</source>
        <translation>Запущенные часы не назвали время.</translation>
    </message>
    <message>
        <source>The running clock ended before it said the date.</source>
        <translation>Запущенные часы завершили работу, не успев назвать дату.</translation>
    </message>
    <message>
        <source>The running clock did not say the date.</source>
        <translation>Запущенные часы не назвали дату.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Недопустимый тип данных для «%1»</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <translation>Не удалось создать ключ %1</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Не удалось записать данные для «%1»</translation>
    </message>
    <message>
        <source>The stored value is of a type the clock cannot use, so the default is used instead. The stored value is kept unless you change this setting.</source>
        <translation>Сохранённое значение имеет тип, который часы не могут использовать, поэтому вместо него используется значение по умолчанию. Сохранённое значение остаётся без изменений, пока вы не измените этот параметр.</translation>
    </message>
    <message>
        <source>These stored settings are of a type the clock cannot use: %1. Their defaults are used instead. The stored values are kept unless you change these settings.</source>
        <translation>Эти сохранённые параметры имеют тип, который часы не могут использовать: %1. Вместо них используются значения по умолчанию. Сохранённые значения остаются без изменений, пока вы не измените эти параметры.</translation>
    </message>
    <message>
        <source>Changes made to the settings since the clock started have not been saved.</source>
        <translation>Изменения настроек, сделанные после запуска часов, не сохранены.</translation>
    </message>
</context>
<context>
    <name>SpeakOnce</name>
    <message>
        <source>No sound server is running, so the time cannot be spoken.</source>
        <translation>Звуковой сервер не запущен, поэтому время нельзя произнести.</translation>
    </message>
    <message>
        <source>No language loaded</source>
        <translation>Язык не загружен</translation>
    </message>
    <message>
        <source>none is chosen in the clock&apos;s language list</source>
        <translation>в списке языков часов ни один не выбран</translation>
    </message>
    <message>
        <source>Speaking did not finish in time.</source>
        <translation>Произнесение не завершилось вовремя.</translation>
    </message>
    <message>
        <source>No sound server is running, so the date cannot be spoken.</source>
        <translation>Звуковой сервер не запущен, поэтому дату нельзя произнести.</translation>
    </message>
</context>
<context>
    <name>TAlarmAlertForm</name>
    <message>
        <source>Alarm!</source>
        <translation>Будильник!</translation>
    </message>
    <message>
        <source>Your alarm time has arrived!</source>
        <translation>Время будильника настало!</translation>
    </message>
    <message>
        <source>Press OK to confirm the alarm.</source>
        <translation>Нажмите ОК для подтверждения.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Остановить</translation>
    </message>
</context>
<context>
    <name>TAlarmForm</name>
    <message>
        <source>Alarm settings</source>
        <translation>Настройка будильника</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Будильник</translation>
    </message>
    <message>
        <source>&amp;Alarm on</source>
        <translation>&amp;Будильник включён</translation>
    </message>
    <message>
        <source>&amp;Hour</source>
        <translation>&amp;Час</translation>
    </message>
    <message>
        <source>M&amp;inute</source>
        <translation>&amp;Минута</translation>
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
        <translation>Объявление времени</translation>
    </message>
    <message>
        <source>Announce &amp;time every</source>
        <translation>Говорить &amp;время раз в</translation>
    </message>
    <message numerus="yes">
        <source>min&amp;utes</source>
        <extracomment>The unit after the announcement interval&apos;s field; it agrees with the number in the field</extracomment>
        <translation>
            <numerusform>м&amp;инуту</numerusform>
            <numerusform>м&amp;инуты</numerusform>
            <numerusform>м&amp;инут</numerusform>
        </translation>
    </message>
    <message>
        <source>Alarm sound</source>
        <translation>Звук будильника</translation>
    </message>
    <message>
        <source>&amp;Beep</source>
        <translation>Си&amp;гнал</translation>
    </message>
    <message>
        <source>&amp;Wave file</source>
        <translation>&amp;Файл WAV</translation>
    </message>
    <message>
        <source>Wave file</source>
        <translation>Файл WAV</translation>
    </message>
    <message>
        <source>B&amp;rowse...</source>
        <translation>Об&amp;зор…</translation>
    </message>
    <message>
        <source>Alarm &amp;signal interval</source>
        <translation>Интервал &amp;сигнала</translation>
    </message>
    <message numerus="yes">
        <source>seconds</source>
        <extracomment>The unit after the alarm signal interval&apos;s field; it agrees with the number in the field</extracomment>
        <translation>
            <numerusform>секунда</numerusform>
            <numerusform>секунды</numerusform>
            <numerusform>секунд</numerusform>
        </translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Час</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Минута</translation>
    </message>
    <message>
        <source>Announce interval</source>
        <translation>Интервал объявлений</translation>
    </message>
    <message>
        <source>Alarm signal interval</source>
        <translation>Интервал сигнала будильника</translation>
    </message>
    <message>
        <source>WAV files (*.wav)</source>
        <translation>Файлы WAV (*.wav)</translation>
    </message>
    <message>
        <source>Only numeric values allowed!</source>
        <translation>Допускаются только числа!</translation>
    </message>
    <message>
        <source>Numeric value out of range!</source>
        <translation>Число вне допустимого диапазона!</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>Речь</translation>
    </message>
    <message>
        <source>&amp;Quiet from</source>
        <translation>Ти&amp;шина с</translation>
    </message>
    <message>
        <source>Quiet from</source>
        <translation>Тишина с</translation>
    </message>
    <message>
        <source>No announcements from this time of day; the Up and Down keys change it</source>
        <translation>С этого времени объявлений нет; клавиши со стрелками вверх и вниз меняют его</translation>
    </message>
    <message>
        <source>to</source>
        <translation>до</translation>
    </message>
    <message>
        <source>Quiet to</source>
        <translation>Тишина до</translation>
    </message>
    <message>
        <source>Announcements again from this time of day; the Up and Down keys change it</source>
        <translation>С этого времени объявления снова звучат; клавиши со стрелками вверх и вниз меняют его</translation>
    </message>
    <message>
        <source>Rat&amp;e</source>
        <translation>С&amp;корость</translation>
    </message>
    <message>
        <source>&amp;Volume</source>
        <translation>Г&amp;ромкость</translation>
    </message>
    <message>
        <source>Speech rate</source>
        <translation>Скорость речи</translation>
    </message>
    <message>
        <source>Speech volume</source>
        <translation>Громкость речи</translation>
    </message>
    <message>
        <source>This language module cannot change the rate and volume.</source>
        <translation>Этот языковой модуль не может изменить скорость и громкость.</translation>
    </message>
    <message>
        <source>Minutes between announcements</source>
        <translation>Минуты между объявлениями</translation>
    </message>
    <message>
        <source>Seconds between signals</source>
        <translation>Секунды между сигналами</translation>
    </message>
    <message>
        <source>Percent of the voice&apos;s normal rate</source>
        <translation>Процент обычной скорости голоса</translation>
    </message>
    <message>
        <source>Percent of the voice&apos;s normal volume</source>
        <translation>Процент обычной громкости голоса</translation>
    </message>
</context>
<context>
    <name>TInfoForm</name>
    <message>
        <source>Welcome!</source>
        <translation>Добро пожаловать!</translation>
    </message>
    <message>
        <source>Welcome to the Polyhora!</source>
        <translation>Добро пожаловать в Polyhora!</translation>
    </message>
    <message>
        <source>As this seems to be the first time you use the program, the author would like to inform you that the latest version of the program is always available at the Horavox website at</source>
        <translation>Похоже, вы впервые пользуетесь программой, поэтому автор хотел бы сообщить, что последняя версия программы всегда доступна на сайте Horavox по адресу</translation>
    </message>
    <message>
        <source>At the website you can download additional languages for the clock and read the FAQ. Please also read the help file!</source>
        <translation>На сайте можно загрузить дополнительные языки для часов и прочитать ответы на частые вопросы. Прочтите также справку!</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;ОК</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Alarm setup</source>
        <translation>Настройка будильника</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Help/About</source>
        <translation>Справка/О программе</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Язык</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Clock face</source>
        <translation>Циферблат</translation>
    </message>
    <message>
        <source>Day of the month</source>
        <translation>День месяца</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Daily alarm</source>
        <translation>Ежедневный будильник</translation>
    </message>
    <message>
        <source>Periodic announcement of the time</source>
        <translation>Периодическое объявление времени</translation>
    </message>
    <message>
        <source>Current time</source>
        <translation>Текущее время</translation>
    </message>
    <message>
        <source>&amp;Speak</source>
        <translation>&amp;Сказать</translation>
    </message>
    <message>
        <source>Speak the time</source>
        <translation>Произнести время</translation>
    </message>
    <message>
        <source>Alarm setup...</source>
        <translation>Настройка будильника…</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Настройки…</translation>
    </message>
    <message>
        <source>Help/About...</source>
        <translation>Справка/О программе…</translation>
    </message>
    <message>
        <source>Make display minimized</source>
        <translation>Уменьшить окно</translation>
    </message>
    <message>
        <source>Make display normal</source>
        <translation>Обычный размер окна</translation>
    </message>
    <message>
        <source>Speak!</source>
        <translation>Сказать время!</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Alarm setup (Ctrl+A)</source>
        <translation>Настройка будильника (Ctrl+A)</translation>
    </message>
    <message>
        <source>Settings (Ctrl+S)</source>
        <translation>Настройки (Ctrl+S)</translation>
    </message>
    <message>
        <source>Help/About (F1)</source>
        <translation>Справка/О программе (F1)</translation>
    </message>
    <message>
        <source>No language loaded</source>
        <translation>Язык не загружен</translation>
    </message>
    <message>
        <source>Polyhora is hidden in the notification area</source>
        <translation>Polyhora скрыта в области уведомлений</translation>
    </message>
    <message>
        <source>Speak the &amp;date</source>
        <translation>Произнести &amp;дату</translation>
    </message>
</context>
<context>
    <name>TSettingsForm</name>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>&amp;Graphical display</source>
        <translation>&amp;Графический вид</translation>
    </message>
    <message>
        <source>&amp;24 hr format</source>
        <translation>&amp;24 часа</translation>
    </message>
    <message>
        <source>Show &amp;date</source>
        <translation>Показ &amp;даты</translation>
    </message>
    <message>
        <source>Small window always on &amp;top</source>
        <translation>Малое окно &amp;поверх всех</translation>
    </message>
    <message>
        <source>Update interval</source>
        <translation>Обновление</translation>
    </message>
    <message>
        <source>&amp;Update frequency</source>
        <translation>&amp;Частота</translation>
    </message>
    <message>
        <source>(in msec)</source>
        <translation>(в мс)</translation>
    </message>
    <message>
        <source>Display font</source>
        <translation>Шрифт часов</translation>
    </message>
    <message>
        <source>Typeface name and size</source>
        <translation>Название и размер шрифта</translation>
    </message>
    <message>
        <source>C&amp;hange...</source>
        <translation>&amp;Изменить…</translation>
    </message>
    <message>
        <source>Choose the typeface and size of the text display</source>
        <translation>Выбрать шрифт и размер текстового вида</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;ОК</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>О&amp;тмена</translation>
    </message>
    <message>
        <source>The clock updates just after every change of second, whatever this says. The value is kept with your settings.</source>
        <translation>Часы обновляются сразу после каждой смены секунды, что бы здесь ни было указано. Значение сохраняется вместе с вашими настройками.</translation>
    </message>
    <message>
        <source>%1 %2 pt</source>
        <translation>%1, %2 пт</translation>
    </message>
    <message>
        <source>Shown as %1</source>
        <translation>Показывается как %1</translation>
    </message>
    <message>
        <source>Start with the des&amp;ktop</source>
        <translation>&amp;Запускать вместе с рабочим столом</translation>
    </message>
    <message>
        <source>This desktop does not let a program keep its window above the others. The manual tells how a window rule of the desktop can.</source>
        <translation>Эта среда рабочего стола не позволяет программе держать своё окно поверх других. В руководстве описано, как сделать это с помощью правила окна.</translation>
    </message>
    <message>
        <source>In milliseconds</source>
        <translation>В миллисекундах</translation>
    </message>
</context>
<context>
    <name>TTrayIcon</name>
    <message>
        <source>Cannot create shell notification icon</source>
        <translation>Не удаётся создать значок в области уведомлений</translation>
    </message>
</context>
<context>
    <name>TextDisplay</name>
    <message>
        <source>ALARM ON</source>
        <translation>БУДИЛЬНИК ВКЛ</translation>
    </message>
    <message>
        <source>ALARM OFF</source>
        <translation>БУДИЛЬНИК ВЫКЛ</translation>
    </message>
    <message>
        <source>ANNOUNCE ON</source>
        <translation>ОБЪЯВЛЕНИЕ ВКЛ</translation>
    </message>
    <message>
        <source>ANNOUNCE OFF</source>
        <translation>ОБЪЯВЛЕНИЕ ВЫКЛ</translation>
    </message>
    <message>
        <source>date %1</source>
        <translation>число %1</translation>
    </message>
    <message>
        <source>alarm on at %1</source>
        <translation>будильник включён на %1</translation>
    </message>
    <message>
        <source>alarm off</source>
        <translation>будильник выключен</translation>
    </message>
    <message>
        <source>announce off</source>
        <translation>объявление времени выключено</translation>
    </message>
    <message>
        <source>announce every minute</source>
        <translation>объявление времени каждую минуту</translation>
    </message>
    <message numerus="yes">
        <source>announce every %n minutes</source>
        <translation>
            <numerusform>объявление времени каждые %n минуту</numerusform>
            <numerusform>объявление времени каждые %n минуты</numerusform>
            <numerusform>объявление времени каждые %n минут</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UpDown</name>
    <message>
        <source>%1 arrows</source>
        <translation>%1, стрелки</translation>
    </message>
    <message>
        <source>%1 up</source>
        <translation>%1, увеличить</translation>
    </message>
    <message>
        <source>%1 down</source>
        <translation>%1, уменьшить</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>от %1 до %2</translation>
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
        <translation>Не удаётся отключить запуск часов вместе с рабочим столом: невозможно удалить %1 (%2).</translation>
    </message>
    <message>
        <source>The clock cannot be set to start with the desktop: %1 cannot be written (%2).</source>
        <translation>Не удаётся настроить запуск часов вместе с рабочим столом: невозможно записать %1 (%2).</translation>
    </message>
</context>
</TS>
