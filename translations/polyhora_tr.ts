<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Say the time now in the selected language. The running clock says it; without one, it is said once and no window opens.</source>
        <translation>Saati şimdi seçili dilde söyle. Çalışan saat söyler; çalışan saat yoksa bir kez söylenir ve pencere açılmaz.</translation>
    </message>
    <message>
        <source>Bring the running clock to the front, or start it.</source>
        <translation>Çalışan saati öne getir ya da başlat.</translation>
    </message>
    <message>
        <source>Show this help and end.</source>
        <translation>Bu yardımı göster ve çık.</translation>
    </message>
    <message>
        <source>Show the version and end.</source>
        <translation>Sürümü göster ve çık.</translation>
    </message>
    <message>
        <source>A desktop clock that shows and speaks the time. Only one copy runs in a session: starting it again brings that copy to the front.</source>
        <translation>Saati gösteren ve söyleyen bir masaüstü saati. Bir oturumda yalnızca bir kopya çalışır: yeniden başlatmak o kopyayı öne getirir.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Beklenmeyen argüman &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Kullanım: %1 [seçenekler]</translation>
    </message>
    <message>
        <source>Say today&apos;s date in the selected language, as --speak says the time.</source>
        <translation>Bugünün tarihini seçili dilde söyle; --speak saati nasıl söylüyorsa öyle.</translation>
    </message>
</context>
<context>
    <name>DialogButtons</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Tamam</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;İptal</translation>
    </message>
</context>
<context>
    <name>DisplayModes</name>
    <message>
        <source>Clock</source>
        <translation>Saat</translation>
    </message>
</context>
<context>
    <name>FontChooserDialog</name>
    <message>
        <source>Font</source>
        <translation>Yazı tipi</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punto</translation>
    </message>
    <message>
        <source>Font style</source>
        <translation>Yazı tipi stili</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>&amp;Yazı tipi:</translation>
    </message>
    <message>
        <source>Font st&amp;yle:</source>
        <translation>&amp;Stil:</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Boyut:</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Örnek</translation>
    </message>
    <message>
        <source>AaBbYyZz</source>
        <extracomment>A few letters shown in the chosen font; the language&apos;s own letters show whether the font has them.</extracomment>
        <translation>AaĞğİıŞş</translation>
    </message>
</context>
<context>
    <name>LanguageCatalogue</name>
    <message>
        <source>The language catalogue %1 cannot be read: %2</source>
        <translation>%1 dil kataloğu okunamıyor: %2</translation>
    </message>
    <message>
        <source>The language catalogue cannot be read: %1</source>
        <translation>Dil kataloğu okunamıyor: %1</translation>
    </message>
    <message>
        <source>File LANG.DAT is missing!</source>
        <translation>LANG.DAT dosyası eksik!</translation>
    </message>
    <message>
        <source>it is missing</source>
        <translation>dosya yok</translation>
    </message>
</context>
<context>
    <name>LanguageModuleHost</name>
    <message>
        <source>Could not load %1</source>
        <translation>%1 yüklenemedi</translation>
    </message>
    <message>
        <source>Error in %1</source>
        <translation>%1 içinde hata</translation>
    </message>
    <message>
        <source>This language module cannot say the date.</source>
        <translation>Bu dil modülü tarihi söyleyemez.</translation>
    </message>
</context>
<context>
    <name>LcdPanel</name>
    <message>
        <source>Sunday</source>
        <translation>Pazar</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Pazartesi</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Salı</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Çarşamba</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Perşembe</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Cuma</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Cumartesi</translation>
    </message>
    <message>
        <source>, date %1</source>
        <translation>, ayın %1. günü</translation>
    </message>
    <message>
        <source>, alarm on</source>
        <translation>, alarm açık</translation>
    </message>
    <message>
        <source>, alarm off</source>
        <translation>, alarm kapalı</translation>
    </message>
    <message>
        <source>, announce on</source>
        <translation>, anons açık</translation>
    </message>
    <message>
        <source>, announce off</source>
        <translation>, anons kapalı</translation>
    </message>
</context>
<context>
    <name>QtMessageBoxes</name>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
</context>
<context>
    <name>RegistryFile</name>
    <message>
        <source>The settings file could not be read, so the default settings are used.

%1: %2

The file is left as it is: settings changed now will not be saved.</source>
        <translation>Ayar dosyası okunamadı, bu yüzden varsayılan ayarlar kullanılıyor.

%1: %2

Dosya olduğu gibi bırakıldı: şimdi değiştirilen ayarlar kaydedilmeyecek.</translation>
    </message>
    <message>
        <source>The settings file %1 could not be understood, so the default settings are used.</source>
        <translation>%1 ayar dosyası anlaşılamadı, bu yüzden varsayılan ayarlar kullanılıyor.</translation>
    </message>
    <message>
        <source>

It has been moved to %1.</source>
        <translation>

Dosya %1 konumuna taşındı.</translation>
    </message>
    <message>
        <source>

It could not be moved aside, so it is left as it is: settings changed now will not be saved.</source>
        <translation>

Dosya kenara alınamadı, bu yüzden olduğu gibi bırakıldı: şimdi değiştirilen ayarlar kaydedilmeyecek.</translation>
    </message>
    <message>
        <source>The settings file %1 is read-only.

The file is left as it is: settings changed now will not be saved.</source>
        <translation>%1 ayar dosyası salt okunur.

Dosya olduğu gibi bırakıldı: şimdi değiştirilen ayarlar kaydedilmeyecek.</translation>
    </message>
    <message>
        <source>The settings file %1 could not be written: %2.</source>
        <translation>%1 ayar dosyası yazılamadı: %2.</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>%1 MB&apos;tan büyük</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>bir klasör</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>normal bir dosya değil</translation>
    </message>
</context>
<context>
    <name>SessionInstance</name>
    <message>
        <source>The running clock did not answer.</source>
        <translation>Çalışan saat yanıt vermedi.</translation>
    </message>
    <message>
        <source>No language loaded</source>
        <translation>Dil yüklenmedi</translation>
    </message>
    <message>
        <source>A clock is already running but does not answer.</source>
        <translation>Bir saat zaten çalışıyor ama yanıt vermiyor.</translation>
    </message>
    <message>
        <source>The running clock ended before it said the time.</source>
        <translation>Çalışan saat, saati söylemeden kapandı.</translation>
    </message>
    <message>
        <source>The running clock did not say the time.</source>
        <translation>Çalışan saat, saati söylemedi.</translation>
    </message>
    <message>
        <source>The running clock ended before it said the date.</source>
        <translation>Çalışan saat, tarihi söylemeden kapandı.</translation>
    </message>
    <message>
        <source>The running clock did not say the date.</source>
        <translation>Çalışan saat, tarihi söylemedi.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>&apos;%1&apos; için geçersiz veri türü</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <translation>%1 anahtarı oluşturulamadı</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>&apos;%1&apos; için veri kaydedilemedi</translation>
    </message>
    <message>
        <source>The stored value is of a type the clock cannot use, so the default is used instead. The stored value is kept unless you change this setting.</source>
        <translation>Kayıtlı değer saatin kullanamadığı bir türde, bu yüzden onun yerine varsayılan değer kullanılıyor. Bu ayarı değiştirmediğiniz sürece kayıtlı değer olduğu gibi korunur.</translation>
    </message>
    <message>
        <source>These stored settings are of a type the clock cannot use: %1. Their defaults are used instead. The stored values are kept unless you change these settings.</source>
        <translation>Bu kayıtlı ayarlar saatin kullanamadığı bir türde: %1. Onların yerine varsayılan değerler kullanılıyor. Bu ayarları değiştirmediğiniz sürece kayıtlı değerler olduğu gibi korunur.</translation>
    </message>
    <message>
        <source>Changes made to the settings since the clock started have not been saved.</source>
        <translation>Saat başlatıldığından beri ayarlarda yapılan değişiklikler kaydedilmedi.</translation>
    </message>
</context>
<context>
    <name>SpeakOnce</name>
    <message>
        <source>No sound server is running, so the time cannot be spoken.</source>
        <translation>Çalışan bir ses sunucusu yok, bu yüzden saat söylenemiyor.</translation>
    </message>
    <message>
        <source>No language loaded</source>
        <translation>Dil yüklenmedi</translation>
    </message>
    <message>
        <source>none is chosen in the clock&apos;s language list</source>
        <translation>saatin dil listesinde hiçbiri seçili değil</translation>
    </message>
    <message>
        <source>Speaking did not finish in time.</source>
        <translation>Söyleme zamanında bitmedi.</translation>
    </message>
    <message>
        <source>No sound server is running, so the date cannot be spoken.</source>
        <translation>Çalışan bir ses sunucusu yok, bu yüzden tarih söylenemiyor.</translation>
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
        <translation>Alarm saatiniz geldi!</translation>
    </message>
    <message>
        <source>Press OK to confirm the alarm.</source>
        <translation>Alarmı onaylamak için Tamam&apos;a basın.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Durdur</translation>
    </message>
</context>
<context>
    <name>TAlarmForm</name>
    <message>
        <source>Alarm settings</source>
        <translation>Alarm ayarları</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>&amp;Alarm on</source>
        <translation>&amp;Alarm açık</translation>
    </message>
    <message>
        <source>&amp;Hour</source>
        <translation>&amp;Saat</translation>
    </message>
    <message>
        <source>M&amp;inute</source>
        <translation>&amp;Dakika</translation>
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
        <translation>Anons</translation>
    </message>
    <message>
        <source>Announce &amp;time every</source>
        <translation>Saat anonsu, &amp;her</translation>
    </message>
    <message numerus="yes">
        <source>min&amp;utes</source>
        <extracomment>The unit after the announcement interval&apos;s field; it agrees with the number in the field</extracomment>
        <translation>
            <numerusform>dakikada &amp;bir</numerusform>
        </translation>
    </message>
    <message>
        <source>Alarm sound</source>
        <translation>Alarm sesi</translation>
    </message>
    <message>
        <source>&amp;Beep</source>
        <translation>Bip s&amp;esi</translation>
    </message>
    <message>
        <source>&amp;Wave file</source>
        <translation>&amp;WAV dosyası</translation>
    </message>
    <message>
        <source>Wave file</source>
        <translation>WAV dosyası</translation>
    </message>
    <message>
        <source>B&amp;rowse...</source>
        <translation>&amp;Gözat…</translation>
    </message>
    <message>
        <source>Alarm &amp;signal interval</source>
        <translation>Sinyal a&amp;ralığı</translation>
    </message>
    <message numerus="yes">
        <source>seconds</source>
        <extracomment>The unit after the alarm signal interval&apos;s field; it agrees with the number in the field</extracomment>
        <translation>
            <numerusform>saniye</numerusform>
        </translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Saat</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Dakika</translation>
    </message>
    <message>
        <source>Announce interval</source>
        <translation>Anons aralığı</translation>
    </message>
    <message>
        <source>Alarm signal interval</source>
        <translation>Alarm sinyali aralığı</translation>
    </message>
    <message>
        <source>WAV files (*.wav)</source>
        <translation>WAV dosyaları (*.wav)</translation>
    </message>
    <message>
        <source>Only numeric values allowed!</source>
        <translation>Yalnızca sayısal değerlere izin verilir!</translation>
    </message>
    <message>
        <source>Numeric value out of range!</source>
        <translation>Sayısal değer aralık dışında!</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>Konuşma</translation>
    </message>
    <message>
        <source>&amp;Quiet from</source>
        <translation>Sessi&amp;z saatler</translation>
    </message>
    <message>
        <source>Quiet from</source>
        <translation>Sessiz saatler başlangıcı</translation>
    </message>
    <message>
        <source>No announcements from this time of day; the Up and Down keys change it</source>
        <translation>Bu saatten itibaren anons yok; Yukarı ve Aşağı tuşları değiştirir</translation>
    </message>
    <message>
        <source>to</source>
        <translation>–</translation>
    </message>
    <message>
        <source>Quiet to</source>
        <translation>Sessiz saatler bitişi</translation>
    </message>
    <message>
        <source>Announcements again from this time of day; the Up and Down keys change it</source>
        <translation>Bu saatten itibaren yine anons; Yukarı ve Aşağı tuşları değiştirir</translation>
    </message>
    <message>
        <source>Rat&amp;e</source>
        <translation>&amp;Konuşma hızı</translation>
    </message>
    <message>
        <source>&amp;Volume</source>
        <translation>Ses düze&amp;yi</translation>
    </message>
    <message>
        <source>Speech rate</source>
        <translation>Konuşma hızı</translation>
    </message>
    <message>
        <source>Speech volume</source>
        <translation>Ses düzeyi</translation>
    </message>
    <message>
        <source>This language module cannot change the rate and volume.</source>
        <translation>Bu dil modülü hızı ve ses düzeyini değiştiremez.</translation>
    </message>
    <message>
        <source>Minutes between announcements</source>
        <translation>Anonslar arası dakika</translation>
    </message>
    <message>
        <source>Seconds between signals</source>
        <translation>Sinyaller arası saniye</translation>
    </message>
    <message>
        <source>Percent of the voice&apos;s normal rate</source>
        <translation>Sesin normal hızının yüzdesi</translation>
    </message>
    <message>
        <source>Percent of the voice&apos;s normal volume</source>
        <translation>Sesin normal düzeyinin yüzdesi</translation>
    </message>
</context>
<context>
    <name>TInfoForm</name>
    <message>
        <source>Welcome!</source>
        <translation>Hoş geldiniz!</translation>
    </message>
    <message>
        <source>Welcome to the Polyhora!</source>
        <translation>Polyhora&apos;ya hoş geldiniz!</translation>
    </message>
    <message>
        <source>As this seems to be the first time you use the program, the author would like to inform you that the latest version of the program is always available at the Horavox website at</source>
        <translation>Programı ilk kez kullanıyor gibisiniz; yazar, programın en son sürümünün her zaman Horavox web sitesinde bulunduğunu bildirmek ister:</translation>
    </message>
    <message>
        <source>At the website you can download additional languages for the clock and read the FAQ. Please also read the help file!</source>
        <translation>Web sitesinden saat için ek diller indirebilir ve SSS&apos;yi okuyabilirsiniz. Lütfen yardım dosyasını da okuyun!</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Tamam</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Alarm setup</source>
        <translation>Alarm ayarları</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>Help/About</source>
        <translation>Yardım/Hakkında</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Dil</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>Clock face</source>
        <translation>Saat kadranı</translation>
    </message>
    <message>
        <source>Day of the month</source>
        <translation>Ayın günü</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Tarih</translation>
    </message>
    <message>
        <source>Daily alarm</source>
        <translation>Günlük alarm</translation>
    </message>
    <message>
        <source>Periodic announcement of the time</source>
        <translation>Saatin düzenli anonsu</translation>
    </message>
    <message>
        <source>Current time</source>
        <translation>Şu anki saat</translation>
    </message>
    <message>
        <source>&amp;Speak</source>
        <translation>&amp;Söyle</translation>
    </message>
    <message>
        <source>Speak the time</source>
        <translation>Saati söyle</translation>
    </message>
    <message>
        <source>Alarm setup...</source>
        <translation>Alarm ayarları…</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Ayarlar…</translation>
    </message>
    <message>
        <source>Help/About...</source>
        <translation>Yardım/Hakkında…</translation>
    </message>
    <message>
        <source>Make display minimized</source>
        <translation>Ekranı küçült</translation>
    </message>
    <message>
        <source>Make display normal</source>
        <translation>Ekranı normal yap</translation>
    </message>
    <message>
        <source>Speak!</source>
        <translation>Saati söyle!</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Çıkış</translation>
    </message>
    <message>
        <source>Alarm setup (Ctrl+A)</source>
        <translation>Alarm ayarları (Ctrl+A)</translation>
    </message>
    <message>
        <source>Settings (Ctrl+S)</source>
        <translation>Ayarlar (Ctrl+S)</translation>
    </message>
    <message>
        <source>Help/About (F1)</source>
        <translation>Yardım/Hakkında (F1)</translation>
    </message>
    <message>
        <source>No language loaded</source>
        <translation>Dil yüklenmedi</translation>
    </message>
    <message>
        <source>Polyhora is hidden in the notification area</source>
        <translation>Polyhora bildirim alanında gizli</translation>
    </message>
    <message>
        <source>Speak the &amp;date</source>
        <translation>&amp;Tarihi söyle</translation>
    </message>
</context>
<context>
    <name>TSettingsForm</name>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Görünüm</translation>
    </message>
    <message>
        <source>&amp;Graphical display</source>
        <translation>&amp;Grafik görünüm</translation>
    </message>
    <message>
        <source>&amp;24 hr format</source>
        <translation>&amp;24 saat biçimi</translation>
    </message>
    <message>
        <source>Show &amp;date</source>
        <translation>Ta&amp;rihi göster</translation>
    </message>
    <message>
        <source>Small window always on &amp;top</source>
        <translation>Küçük pencere &amp;üstte</translation>
    </message>
    <message>
        <source>Update interval</source>
        <translation>Güncelleme</translation>
    </message>
    <message>
        <source>&amp;Update frequency</source>
        <translation>&amp;Sıklık</translation>
    </message>
    <message>
        <source>(in msec)</source>
        <translation>(ms)</translation>
    </message>
    <message>
        <source>Display font</source>
        <translation>Görünüm yazı tipi</translation>
    </message>
    <message>
        <source>Typeface name and size</source>
        <translation>Yazı tipi adı ve boyutu</translation>
    </message>
    <message>
        <source>C&amp;hange...</source>
        <translation>&amp;Değiştir…</translation>
    </message>
    <message>
        <source>Choose the typeface and size of the text display</source>
        <translation>Metin görünümünün yazı tipini ve boyutunu seçin</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Tamam</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;İptal</translation>
    </message>
    <message>
        <source>The clock updates just after every change of second, whatever this says. The value is kept with your settings.</source>
        <translation>Saat, burada ne yazarsa yazsın, her saniye değişiminden hemen sonra güncellenir. Değer ayarlarınızla birlikte saklanır.</translation>
    </message>
    <message>
        <source>%1 %2 pt</source>
        <translation>%1 %2 pt</translation>
    </message>
    <message>
        <source>Shown as %1</source>
        <translation>%1 olarak gösteriliyor</translation>
    </message>
    <message>
        <source>Start with the des&amp;ktop</source>
        <translation>Masaüstüyle &amp;birlikte başlat</translation>
    </message>
    <message>
        <source>This desktop does not let a program keep its window above the others. The manual tells how a window rule of the desktop can.</source>
        <translation>Bu masaüstü, bir programın penceresini diğerlerinin üstünde tutmasına izin vermiyor. Kılavuz, bunun masaüstünün bir pencere kuralıyla nasıl yapılacağını anlatır.</translation>
    </message>
    <message>
        <source>In milliseconds</source>
        <translation>Milisaniye cinsinden</translation>
    </message>
</context>
<context>
    <name>TTrayIcon</name>
    <message>
        <source>Cannot create shell notification icon</source>
        <translation>Bildirim alanı simgesi oluşturulamıyor</translation>
    </message>
</context>
<context>
    <name>TextDisplay</name>
    <message>
        <source>ALARM ON</source>
        <translation>ALARM AÇIK</translation>
    </message>
    <message>
        <source>ALARM OFF</source>
        <translation>ALARM KAPALI</translation>
    </message>
    <message>
        <source>ANNOUNCE ON</source>
        <translation>ANONS AÇIK</translation>
    </message>
    <message>
        <source>ANNOUNCE OFF</source>
        <translation>ANONS KAPALI</translation>
    </message>
    <message>
        <source>date %1</source>
        <translation>ayın %1. günü</translation>
    </message>
    <message>
        <source>alarm on at %1</source>
        <translation>alarm açık, saat %1</translation>
    </message>
    <message>
        <source>alarm off</source>
        <translation>alarm kapalı</translation>
    </message>
    <message>
        <source>announce off</source>
        <translation>anons kapalı</translation>
    </message>
    <message>
        <source>announce every minute</source>
        <translation>anons her dakika</translation>
    </message>
    <message numerus="yes">
        <source>announce every %n minutes</source>
        <translation>
            <numerusform>anons her %n dakikada</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UpDown</name>
    <message>
        <source>%1 arrows</source>
        <translation>%1, oklar</translation>
    </message>
    <message>
        <source>%1 up</source>
        <translation>%1 yukarı</translation>
    </message>
    <message>
        <source>%1 down</source>
        <translation>%1 aşağı</translation>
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
        <translation>Saatin masaüstüyle birlikte başlaması engellenemiyor: %1 silinemiyor (%2).</translation>
    </message>
    <message>
        <source>The clock cannot be set to start with the desktop: %1 cannot be written (%2).</source>
        <translation>Saat masaüstüyle birlikte başlayacak şekilde ayarlanamıyor: %1 yazılamıyor (%2).</translation>
    </message>
</context>
</TS>
