<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="tr_TR">
<context>
    <name>l10n</name>
    <message>
        <source>dosya artık yerinde değil</source>
        <translation>die Datei ist nicht mehr an ihrem Ort</translation>
    </message>
    <message>
        <source>eski yerinde aynı adlı başka bir dosya var</source>
        <translation>am alten Ort liegt eine andere Datei mit demselben Namen</translation>
    </message>
    <message>
        <source>dosya plandan sonra değişti</source>
        <translation>die Datei wurde nach dem Plan geändert</translation>
    </message>
    <message>
        <source>Benzer fotoğraflar aranıyor…</source>
        <translation>Ähnliche Fotos werden gesucht…</translation>
    </message>
    <message>
        <source>Fotoğrafların kalitesine bakılıyor…</source>
        <translation>Die Qualität der Fotos wird geprüft…</translation>
    </message>
    <message>
        <source>Yüzler bulunuyor…</source>
        <translation>Gesichter werden gesucht…</translation>
    </message>
    <message>
        <source>Bitti: %lld dosya. Geçmiş&apos;ten geri alabilirsin.</source>
        <translation>Fertig: %lld Dateien. Du kannst es im Verlauf rückgängig machen.</translation>
    </message>
    <message>
        <source>%lld dosya tamam, %lld dosyada sorun çıktı.</source>
        <translation>%lld Dateien fertig, bei %lld Dateien gab es Probleme.</translation>
    </message>
    <message>
        <source>Bitti: %lld dosya.</source>
        <translation>Fertig: %lld Dateien.</translation>
    </message>
    <message>
        <source>İşlem kaydı yazılamadı (%@): dosyalar değişti ama bu işlem Geçmiş&apos;ten geri alınamaz.</source>
        <translation>Der Vorgangseintrag konnte nicht geschrieben werden (%@): Die Dateien wurden geändert, aber dieser Vorgang kann im Verlauf nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>İşlem kaydı yazılamadı (%@); hiçbir dosyaya dokunulmadı.</source>
        <translation>Der Vorgangseintrag konnte nicht geschrieben werden (%@); keine Datei wurde angetastet.</translation>
    </message>
    <message>
        <source>Geri alınıyor…</source>
        <translation>Wird rückgängig gemacht…</translation>
    </message>
    <message>
        <source>Geri alındı: %lld dosya eski yerinde.</source>
        <translation>Rückgängig gemacht: %lld Dateien wieder am alten Ort.</translation>
    </message>
    <message>
        <source>%lld dosya geri alındı; %lld dosya alınamadı: %@</source>
        <translation>%lld Dateien rückgängig gemacht; bei %lld Dateien ging es nicht: %@</translation>
    </message>
    <message>
        <source>Geçmiş kaydı yazılamadı; işlem orada eski haliyle görünüyor.</source>
        <translation>Der Verlauf konnte nicht geschrieben werden; der Vorgang erscheint dort noch im alten Zustand.</translation>
    </message>
    <message>
        <source>Kişi %lld</source>
        <translation>Person %lld</translation>
    </message>
    <message>
        <source>Tarihe göre klasörlere kopyala</source>
        <translation>In Ordner nach Datum kopieren</translation>
    </message>
    <message>
        <source>Tarihe göre klasörlere taşı</source>
        <translation>In Ordner nach Datum verschieben</translation>
    </message>
    <message>
        <source>zaten yerinde</source>
        <translation>schon am richtigen Ort</translation>
    </message>
    <message>
        <source>hedefte aynısı var</source>
        <translation>am Ziel liegt dieselbe Datei</translation>
    </message>
    <message>
        <source>birebir kopyası aynı klasöre gidiyor</source>
        <translation>eine exakte Kopie kommt in denselben Ordner</translation>
    </message>
    <message>
        <source>aynı adlı başka dosya var; “%@” olarak</source>
        <translation>eine andere Datei hat denselben Namen; als „%@“</translation>
    </message>
    <message>
        <source>Adsız klasör</source>
        <translation>Unbenannter Ordner</translation>
    </message>
    <message>
        <source>Videolar</source>
        <translation>Videos</translation>
    </message>
    <message>
        <source>Plan hazırlanıyor…</source>
        <translation>Plan wird erstellt…</translation>
    </message>
    <message>
        <source>Önce işaretle.</source>
        <translation>Zuerst markieren.</translation>
    </message>
    <message>
        <source>“%@” klasörü nerede açılsın?</source>
        <translation>Wo soll der Ordner „%@“ angelegt werden?</translation>
    </message>
    <message>
        <source>Burayı Seç</source>
        <translation>Diesen Ordner wählen</translation>
    </message>
    <message>
        <source>Yeniden adlandır</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>adı zaten böyle</source>
        <translation>heißt schon so</translation>
    </message>
    <message>
        <source>Dosyalar taranıyor…</source>
        <translation>Dateien werden durchsucht…</translation>
    </message>
    <message>
        <source>%lld dosya okunuyor…</source>
        <translation>%lld Dateien werden gelesen…</translation>
    </message>
    <message>
        <source>Birebir kopyalar aranıyor…</source>
        <translation>Exakte Kopien werden gesucht…</translation>
    </message>
    <message>
        <source>%lld benzer kare</source>
        <translation>%lld ähnliche Aufnahmen</translation>
    </message>
    <message>
        <source>en keskin</source>
        <translation>am schärfsten</translation>
    </message>
    <message>
        <source>gözler açık</source>
        <translation>Augen offen</translation>
    </message>
    <message>
        <source>Beklenmeyen bir hata oldu; iş yarıda kaldı.</source>
        <translation>Ein unerwarteter Fehler ist aufgetreten; die Arbeit blieb unvollendet.</translation>
    </message>
    <message>
        <source>Düzenlenecek fotoğraf klasörünü ya da diski seç</source>
        <translation>Wähle den Fotoordner oder das Laufwerk, das geordnet werden soll</translation>
    </message>
    <message>
        <source>Seç</source>
        <translation>Wählen</translation>
    </message>
    <message>
        <source>Fotoğraflar arşivine doğrudan dokunulmaz</source>
        <translation>Die Fotos-Mediathek wird nicht direkt angefasst</translation>
    </message>
    <message>
        <source>Bu klasör bir Fotoğraflar arşivinin içinde. Fova onun içindeki dosyaları taşımaz ya da silmez; arşivi bozabilir. Fotoğrafları önce arşivin dışında bir klasöre kopyala, sonra o klasörü seç.</source>
        <translation>Dieser Ordner liegt in einer Fotos-Mediathek. Fova verschiebt oder löscht keine Dateien darin; das könnte die Mediathek beschädigen. Kopiere die Fotos zuerst in einen Ordner außerhalb der Mediathek und wähle dann diesen Ordner.</translation>
    </message>
    <message>
        <source>Genel Bakış</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>Tarihe Göre Klasörle</source>
        <translation>Nach Datum ordnen</translation>
    </message>
    <message>
        <source>Yeniden Adlandır</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Birebir Kopyalar</source>
        <translation>Exakte Kopien</translation>
    </message>
    <message>
        <source>Benzerler</source>
        <translation>Ähnliche</translation>
    </message>
    <message>
        <source>Bulanık</source>
        <translation>Unscharf</translation>
    </message>
    <message>
        <source>Çok Karanlık</source>
        <translation>Zu dunkel</translation>
    </message>
    <message>
        <source>Ekran Görüntüleri</source>
        <translation>Bildschirmfotos</translation>
    </message>
    <message>
        <source>Belge Fotoğrafları</source>
        <translation>Dokumentfotos</translation>
    </message>
    <message>
        <source>Kişiler</source>
        <translation>Personen</translation>
    </message>
    <message>
        <source>Yerler</source>
        <translation>Orte</translation>
    </message>
    <message>
        <source>Geçmiş</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Fotoğraflar Arşivi</source>
        <translation>Fotos-Mediathek</translation>
    </message>
    <message>
        <source>Kopyalar</source>
        <translation>Duplikate</translation>
    </message>
    <message>
        <source>Benzer Kareler</source>
        <translation>Ähnliche Aufnahmen</translation>
    </message>
    <message>
        <source>Benzer Videolar</source>
        <translation>Ähnliche Videos</translation>
    </message>
    <message>
        <source>Otomatik Albümler</source>
        <translation>Automatische Alben</translation>
    </message>
    <message>
        <source>EXIF çekim tarihi</source>
        <translation>EXIF-Aufnahmedatum</translation>
    </message>
    <message>
        <source>Video kayıt tarihi</source>
        <translation>Video-Aufnahmedatum</translation>
    </message>
    <message>
        <source>Dosya adındaki tarih</source>
        <translation>Datum im Dateinamen</translation>
    </message>
    <message>
        <source>Dosya tarihi</source>
        <translation>Dateidatum</translation>
    </message>
    <message>
        <source>%@ yakını</source>
        <translation>bei %@</translation>
    </message>
    <message>
        <source>Kurulum adımı başarısız (%@).</source>
        <translation>Ein Installationsschritt ist fehlgeschlagen (%@).</translation>
    </message>
    <message>
        <source>Güncelleme sunucusuna ulaşılamadı.</source>
        <translation>Der Update-Server war nicht erreichbar.</translation>
    </message>
    <message>
        <source>Sürüm bilgisi doğrulanamadı; güncelleme yapılmadı.</source>
        <translation>Die Versionsangaben konnten nicht geprüft werden; es wurde nichts aktualisiert.</translation>
    </message>
    <message>
        <source>İndirilen dosya bozuk; güncelleme yapılmadı.</source>
        <translation>Die geladene Datei ist beschädigt; es wurde nichts aktualisiert.</translation>
    </message>
    <message>
        <source>İndirilen paket beklenen Fova sürümü değil.</source>
        <translation>Das geladene Paket ist nicht die erwartete Fova-Version.</translation>
    </message>
    <message>
        <source>İnternet bağlantısı yok ya da sunucu yanıt vermedi.</source>
        <translation>Keine Internetverbindung, oder der Server hat nicht geantwortet.</translation>
    </message>
    <message>
        <source>Sürüm bilgisi okunamadı.</source>
        <translation>Die Versionsangaben konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <source>bu işlem için izin yok</source>
        <translation>keine Berechtigung für diesen Vorgang</translation>
    </message>
    <message>
        <source>diskte yeterli yer yok</source>
        <translation>nicht genug Platz auf dem Laufwerk</translation>
    </message>
    <message>
        <source>disk salt okunur</source>
        <translation>das Laufwerk ist schreibgeschützt</translation>
    </message>
    <message>
        <source>diske okunurken ya da yazılırken hata oluştu</source>
        <translation>Fehler beim Lesen oder Schreiben auf dem Laufwerk</translation>
    </message>
    <message>
        <source>dosya adı çok uzun</source>
        <translation>der Dateiname ist zu lang</translation>
    </message>
    <message>
        <source>dosya başka bir diske taşınamıyor</source>
        <translation>die Datei kann nicht auf ein anderes Laufwerk verschoben werden</translation>
    </message>
    <message>
        <source>orada aynı adlı bir dosya var</source>
        <translation>dort liegt schon eine Datei mit demselben Namen</translation>
    </message>
    <message>
        <source>yoldaki bir ad klasör değil</source>
        <translation>ein Name im Pfad ist kein Ordner</translation>
    </message>
    <message>
        <source>bu bir klasör, dosya değil</source>
        <translation>das ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>dosya ya da klasör bulunamadı</source>
        <translation>Datei oder Ordner nicht gefunden</translation>
    </message>
    <message>
        <source>yoldaki bağlantılar birbirini gösteriyor</source>
        <translation>die Verknüpfungen im Pfad verweisen aufeinander</translation>
    </message>
    <message>
        <source>dosya şu anda kullanımda</source>
        <translation>die Datei wird gerade verwendet</translation>
    </message>
    <message>
        <source>bu ad ya da işlem bu diskte geçersiz</source>
        <translation>dieser Name oder Vorgang ist auf diesem Laufwerk ungültig</translation>
    </message>
    <message>
        <source>dosya bu disk için çok büyük</source>
        <translation>die Datei ist zu groß für dieses Laufwerk</translation>
    </message>
    <message>
        <source>klasör boş değil</source>
        <translation>der Ordner ist nicht leer</translation>
    </message>
    <message>
        <source>klasörde çok fazla öğe var</source>
        <translation>der Ordner enthält zu viele Objekte</translation>
    </message>
    <message>
        <source>disk bu işlemi desteklemiyor</source>
        <translation>das Laufwerk unterstützt diesen Vorgang nicht</translation>
    </message>
    <message>
        <source>disk artık bağlı değil</source>
        <translation>das Laufwerk ist nicht mehr verbunden</translation>
    </message>
    <message>
        <source>aynı anda çok fazla dosya açık</source>
        <translation>zu viele Dateien gleichzeitig geöffnet</translation>
    </message>
    <message>
        <source>ağ diskindeki dosya artık geçerli değil</source>
        <translation>die Datei auf dem Netzlaufwerk ist nicht mehr gültig</translation>
    </message>
    <message>
        <source>Fova Hakkında</source>
        <translation>Über Fova</translation>
    </message>
    <message>
        <source>Ayarlar…</source>
        <translation>Einstellungen…</translation>
    </message>
    <message>
        <source>Güncellemeleri Denetle…</source>
        <translation>Nach Updates suchen…</translation>
    </message>
    <message>
        <source>Çık</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Dosya</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Klasör Ekle…</source>
        <translation>Ordner hinzufügen…</translation>
    </message>
    <message>
        <source>Yeniden Tara</source>
        <translation>Erneut durchsuchen</translation>
    </message>
    <message>
        <source>Düzenle </source>
        <translation>Ordnen</translation>
    </message>
    <message>
        <source>Yardım</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>%@ Web Sayfası</source>
        <translation>%@-Webseite</translation>
    </message>
    <message>
        <source>Sürüm %@</source>
        <translation>Version %@</translation>
    </message>
    <message>
        <source>Kötü fotoğraflar</source>
        <translation>Schlechte Fotos</translation>
    </message>
    <message>
        <source>Vazgeç</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>İş bitince Fova kapanacak.</source>
        <translation>Fova wird beendet, sobald die Arbeit fertig ist.</translation>
    </message>
    <message>
        <source>Sistem dili</source>
        <translation>Systemsprache</translation>
    </message>
    <message>
        <source>Yeni dil, Fova yeniden açılınca geçerli olur.</source>
        <translation>Die neue Sprache gilt, sobald Fova neu geöffnet wird.</translation>
    </message>
    <message>
        <source>Şimdi Yeniden Aç</source>
        <translation>Jetzt neu öffnen</translation>
    </message>
    <message>
        <source>Sonra</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>Genel</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Güncelleme</source>
        <translation>Updates</translation>
    </message>
    <message>
        <source>Fotoğraflar arşivi açılamadı: %@</source>
        <translation>Die Fotos-Mediathek konnte nicht geöffnet werden: %@</translation>
    </message>
    <message>
        <source>katalog dosyası yok.</source>
        <translation>die Katalogdatei fehlt.</translation>
    </message>
    <message>
        <source>arşiv Fova&apos;nın daha yeni bir sürümüyle oluşturulmuş.</source>
        <translation>die Mediathek wurde mit einer neueren Version von Fova angelegt.</translation>
    </message>
    <message>
        <source>bu dosya bir Fova arşiv katalogu değil.</source>
        <translation>diese Datei ist kein Katalog einer Fova-Mediathek.</translation>
    </message>
    <message>
        <source>katalog okunamıyor.</source>
        <translation>der Katalog kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>“%@” klasörü yok.</source>
        <translation>den Ordner „%@“ gibt es nicht.</translation>
    </message>
    <message>
        <source>arşiv klasörünün adı “.photoslibrary” ile bitmeli.</source>
        <translation>der Name des Mediathek-Ordners muss auf „.photoslibrary“ enden.</translation>
    </message>
    <message>
        <source>bu klasörde zaten bir arşiv var.</source>
        <translation>in diesem Ordner gibt es schon eine Mediathek.</translation>
    </message>
    <message>
        <source>Arşiv klasörünün adı “.photoslibrary” ile bitmeli: %@</source>
        <translation>Der Name des Mediathek-Ordners muss auf „.photoslibrary“ enden: %@</translation>
    </message>
    <message>
        <source>İzin kaydı yazılamadı: %@</source>
        <translation>Die Berechtigung konnte nicht gespeichert werden: %@</translation>
    </message>
    <message>
        <source>Tarifte “%@” geçersiz.</source>
        <translation>„%@“ ist im Rezept ungültig.</translation>
    </message>
    <message>
        <source>Tarifte “%@” bilinmiyor.</source>
        <translation>„%@“ ist im Rezept unbekannt.</translation>
    </message>
    <message>
        <source>Tarifteki “%@” öğesi bulunamadı.</source>
        <translation>Der Eintrag „%@“ des Rezepts wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>“%@” için bu biçimde resim yazılamıyor.</source>
        <translation>Für „%@“ kann in diesem Format kein Bild geschrieben werden.</translation>
    </message>
    <message>
        <source>“%@” kopyalanamadı: %@</source>
        <translation>„%@“ konnte nicht kopiert werden: %@</translation>
    </message>
    <message>
        <source>Tarif okunamadı: %@</source>
        <translation>Das Rezept konnte nicht gelesen werden: %@</translation>
    </message>
    <message>
        <source>“%@” bir klasör değil.</source>
        <translation>„%@“ ist kein Ordner.</translation>
    </message>
    <message>
        <source>“%@” klasörü boş değil.</source>
        <translation>Der Ordner „%@“ ist nicht leer.</translation>
    </message>
    <message>
        <source>“%@” klasörü oluşturulamadı.</source>
        <translation>Der Ordner „%@“ konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Fova, Fotoğraflar arşivine erişmek istiyor.</source>
        <translation>Fova möchte auf die Fotos-Mediathek zugreifen.</translation>
    </message>
    <message>
        <source>Arşiv: %@
Silme ve albüm oluşturma için okuma-yazma izni gerekir; Fova sen onaylamadan hiçbir şeyi değiştirmez.</source>
        <translation>Mediathek: %@
Zum Löschen und für Alben braucht Fova Lese- und Schreibzugriff; ohne deine Bestätigung ändert Fova nichts.</translation>
    </message>
    <message>
        <source>Tam Erişime İzin Ver</source>
        <translation>Vollen Zugriff erlauben</translation>
    </message>
    <message>
        <source>İzin Verme</source>
        <translation>Nicht erlauben</translation>
    </message>
    <message>
        <source>Fova, Fotoğraflar arşivine öğe eklemek istiyor.</source>
        <translation>Fova möchte Objekte zur Fotos-Mediathek hinzufügen.</translation>
    </message>
    <message>
        <source>Eklemeye İzin Ver</source>
        <translation>Hinzufügen erlauben</translation>
    </message>
    <message>
        <source>Çözümleme bu bilgisayarda yapılır; hiçbir fotoğraf internete gönderilmez.</source>
        <translation>Die Analyse läuft auf diesem Computer; kein Foto wird ins Internet geschickt.</translation>
    </message>
    <message>
        <source>Çöp Kutusu&apos;na Taşı…</source>
        <translation>In den Papierkorb legen…</translation>
    </message>
    <message>
        <source>Silmek istediklerine tıkla</source>
        <translation>Klicke auf die, die du löschen möchtest</translation>
    </message>
    <message>
        <source>%lld dosya işaretli · %@</source>
        <translation>%lld Dateien markiert · %@</translation>
    </message>
    <message>
        <source>İşaretleri Kaldır</source>
        <translation>Markierungen entfernen</translation>
    </message>
    <message>
        <source>Çöp Kutusu&apos;na taşı</source>
        <translation>In den Papierkorb legen</translation>
    </message>
    <message>
        <source>Bu kurulum kendiliğinden güncellenemez; yeni sürüm indirme sayfasında.</source>
        <translation>Diese Installation kann sich nicht selbst aktualisieren; die neue Version gibt es auf der Download-Seite.</translation>
    </message>
    <message>
        <source>Bu hesapla %@ klasörüne yazılamıyor; yeni sürüm indirme sayfasında.</source>
        <translation>Mit diesem Konto kann nicht in den Ordner %@ geschrieben werden; die neue Version gibt es auf der Download-Seite.</translation>
    </message>
    <message>
        <source>Geçersiz indirme adresi.</source>
        <translation>Ungültige Download-Adresse.</translation>
    </message>
    <message>
        <source>Yüz modeli eksik olduğu için kişiler gruplanamıyor.</source>
        <translation>Personen können nicht gruppiert werden, weil das Gesichtsmodell fehlt.</translation>
    </message>
    <message>
        <source>Durdur</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Kaldığı yerden devam eder; durdurabilirsin.</source>
        <translation>Es geht dort weiter, wo es aufgehört hat; du kannst es anhalten.</translation>
    </message>
    <message>
        <source>Fotoğraf arşivini düzene sok</source>
        <translation>Bring Ordnung in dein Fotoarchiv</translation>
    </message>
    <message>
        <source>Klasör Ekle</source>
        <translation>Ordner hinzufügen</translation>
    </message>
    <message>
        <source>Düzenlenecek klasörü ya da diski seç</source>
        <translation>Wähle den Ordner oder das Laufwerk zum Ordnen</translation>
    </message>
    <message>
        <source>Kaynakları yeniden tara</source>
        <translation>Quellen neu durchsuchen</translation>
    </message>
    <message>
        <source>%lld adım</source>
        <translation>%lld Schritte</translation>
    </message>
    <message>
        <source>Uygula</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Önizle…</source>
        <translation>Vorschau…</translation>
    </message>
    <message>
        <source>Yıl / Ay</source>
        <translation>Jahr / Monat</translation>
    </message>
    <message>
        <source>Yıl / Ay-Gün</source>
        <translation>Jahr / Monat-Tag</translation>
    </message>
    <message>
        <source>Yıl / Tam tarih</source>
        <translation>Jahr / Volles Datum</translation>
    </message>
    <message>
        <source>Videoları ayrı “Videolar” klasörüne koy</source>
        <translation>Videos in einen eigenen Ordner „Videolar“ legen</translation>
    </message>
    <message>
        <source>Yerinde</source>
        <translation>An Ort und Stelle</translation>
    </message>
    <message>
        <source>Taşı</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Kopyala (özgünler yerinde kalır)</source>
        <translation>Kopieren (Originale bleiben, wo sie sind)</translation>
    </message>
    <message>
        <source>İşlem</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>Klasör yapısı</source>
        <translation>Ordnerstruktur</translation>
    </message>
    <message>
        <source>Hedef</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>Başka Klasör…</source>
        <translation>Anderer Ordner…</translation>
    </message>
    <message>
        <source>Örnek</source>
        <translation>Beispiel</translation>
    </message>
    <message>
        <source>Hedef Yap</source>
        <translation>Als Ziel festlegen</translation>
    </message>
    <message>
        <source>Fotoğraflar arşivi hedef olamaz.</source>
        <translation>Die Fotos-Mediathek kann nicht das Ziel sein.</translation>
    </message>
    <message>
        <source>%lld dosya EXIF tarihine göre klasörlere yerleşir</source>
        <translation>%lld Dateien werden nach EXIF-Datum in Ordner einsortiert</translation>
    </message>
    <message>
        <source>Seçili klasörün kendisi (yerinde düzenle)</source>
        <translation>Der gewählte Ordner selbst (an Ort und Stelle ordnen)</translation>
    </message>
    <message>
        <source>Bütün dosyalara tutarlı, tarihli adlar</source>
        <translation>Einheitliche Namen mit Datum für alle Dateien</translation>
    </message>
    <message>
        <source>Şablon</source>
        <translation>Vorlage</translation>
    </message>
    <message>
        <source>Etiketler: {Y} yıl, {M} ay, {D} gün, {h} saat, {m} dakika, {s} saniye, {kamera} kamera modeli, {ad} eski ad, {n} sıra no. Uzantı korunur; aynı ad çıkarsa -2, -3 eklenir.</source>
        <translation>Platzhalter: {Y} Jahr, {M} Monat, {D} Tag, {h} Stunde, {m} Minute, {s} Sekunde, {kamera} Kameramodell, {ad} alter Name, {n} laufende Nummer. Die Endung bleibt erhalten; doppelte Namen erhalten -2, -3.</translation>
    </message>
    <message>
        <source>taşınacak</source>
        <translation>zu verschieben</translation>
    </message>
    <message>
        <source>kopyalanacak</source>
        <translation>zu kopieren</translation>
    </message>
    <message>
        <source>yeniden adlandırılacak</source>
        <translation>umzubenennen</translation>
    </message>
    <message>
        <source>Çöp Kutusu&apos;na gidecek</source>
        <translation>in den Papierkorb</translation>
    </message>
    <message>
        <source>Çöp Kutusu</source>
        <translation>Papierkorb</translation>
    </message>
    <message>
        <source>%lld atlanacak</source>
        <translation>%lld übersprungen</translation>
    </message>
    <message>
        <source>%lld dosya atlanacak</source>
        <translation>%lld Dateien werden übersprungen</translation>
    </message>
    <message>
        <source>Hiçbir dosyanın üzerine yazılmaz. Silinenler Çöp Kutusu&apos;na gider. İşlem günlüğe yazılır; Geçmiş&apos;ten geri alabilirsin.</source>
        <translation>Keine Datei wird überschrieben. Gelöschtes kommt in den Papierkorb. Der Vorgang wird protokolliert; du kannst ihn im Verlauf rückgängig machen.</translation>
    </message>
    <message>
        <source>Geri Al</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Ayrıntıları Göster</source>
        <translation>Details anzeigen</translation>
    </message>
    <message>
        <source>Günlükten Kaldır</source>
        <translation>Aus dem Protokoll entfernen</translation>
    </message>
    <message>
        <source>%lld dosya</source>
        <translation>%lld Dateien</translation>
    </message>
    <message>
        <source>%lld sorun</source>
        <translation>%lld Probleme</translation>
    </message>
    <message>
        <source>geri alındı</source>
        <translation>rückgängig gemacht</translation>
    </message>
    <message>
        <source>Henüz bir işlem yapılmadı.</source>
        <translation>Bisher wurde kein Vorgang ausgeführt.</translation>
    </message>
    <message>
        <source>Her işlem günlüğe yazılır; buradan geri alabilirsin</source>
        <translation>Jeder Vorgang wird protokolliert; hier kannst du ihn rückgängig machen</translation>
    </message>
    <message>
        <source>Rapor yazılamadı.</source>
        <translation>Der Bericht konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Rapor açılamadı.</source>
        <translation>Der Bericht konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>İlk 2000 satır gösteriliyor.</source>
        <translation>Die ersten 2000 Zeilen werden angezeigt.</translation>
    </message>
    <message>
        <source>Nereye</source>
        <translation>Wohin</translation>
    </message>
    <message>
        <source>Fotoğraflar arşivine erişim izni yok.</source>
        <translation>Keine Berechtigung für den Zugriff auf die Fotos-Mediathek.</translation>
    </message>
    <message>
        <source>Öğe bulunamadı.</source>
        <translation>Objekt nicht gefunden.</translation>
    </message>
    <message>
        <source>“%@” bir fotoğraf ya da video değil.</source>
        <translation>„%@“ ist kein Foto und kein Video.</translation>
    </message>
    <message>
        <source>Bu işlem arayüz iş parçacığında çalıştırılamaz.</source>
        <translation>Dieser Vorgang kann nicht im Oberflächen-Thread ausgeführt werden.</translation>
    </message>
    <message>
        <source>İşlem iptal edildi.</source>
        <translation>Der Vorgang wurde abgebrochen.</translation>
    </message>
    <message>
        <source>Geçersiz işlem.</source>
        <translation>Ungültiger Vorgang.</translation>
    </message>
    <message>
        <source>%lld öğe silinsin mi?</source>
        <translation>%lld Objekte löschen?</translation>
    </message>
    <message>
        <source>Silinenler Fotoğraflar arşivinde “Son Silinenler”e gider ve 30 gün içinde geri alınabilir.</source>
        <translation>Gelöschte Objekte kommen in der Fotos-Mediathek in „Zuletzt gelöscht“ und können 30 Tage lang wiederhergestellt werden.</translation>
    </message>
    <message>
        <source>Sil</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Aç</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Dosya Yöneticisinde Göster</source>
        <translation>Im Dateimanager zeigen</translation>
    </message>
    <message>
        <source>Hızlı Bak</source>
        <translation>Schnellansicht</translation>
    </message>
    <message>
        <source>Önizleme yapılamadı.</source>
        <translation>Keine Vorschau möglich.</translation>
    </message>
    <message>
        <source>EN İYİ</source>
        <translation>BESTES</translation>
    </message>
    <message>
        <source>Konum (şehir)</source>
        <translation>Ort (Stadt)</translation>
    </message>
    <message>
        <source>Kaynak</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>Tür</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>fotoğraf / video</source>
        <translation>Foto / Video</translation>
    </message>
    <message>
        <source>Yıl</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Ay</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Kamera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Favori</source>
        <translation>Favorit</translation>
    </message>
    <message>
        <source>evet</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>Dosya adı</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>WhatsApp</source>
        <translation>WhatsApp</translation>
    </message>
    <message>
        <source>İndirilenler</source>
        <translation>Downloads</translation>
    </message>
    <message>
        <source>Diğer</source>
        <translation>Andere</translation>
    </message>
    <message>
        <source>Klasörü Göster</source>
        <translation>Ordner zeigen</translation>
    </message>
    <message>
        <source>Bulanıklık eşiği</source>
        <translation>Unschärfeschwelle</translation>
    </message>
    <message>
        <source>az</source>
        <translation>weniger</translation>
    </message>
    <message>
        <source>çok</source>
        <translation>mehr</translation>
    </message>
    <message>
        <source>Yüksek değer daha çok fotoğrafı bulanık sayar. Değişiklik bir sonraki çözümlemede geçerli olur.</source>
        <translation>Ein höherer Wert stuft mehr Fotos als unscharf ein. Die Änderung gilt ab der nächsten Analyse.</translation>
    </message>
    <message>
        <source>Yüz eşleştirme</source>
        <translation>Gesichtsabgleich</translation>
    </message>
    <message>
        <source>sıkı</source>
        <translation>streng</translation>
    </message>
    <message>
        <source>gevşek</source>
        <translation>locker</translation>
    </message>
    <message>
        <source>Gizlilik ve güvenlik</source>
        <translation>Datenschutz und Sicherheit</translation>
    </message>
    <message>
        <source>Fotoğrafların hiçbir sunucuya gönderilmez; yüz, benzerlik ve kalite çözümlemesi bu bilgisayarda yapılır. Silinenler her zaman Çöp Kutusu&apos;na gider. Fotoğraflar arşivinin içine dokunulmaz. Tek ağ isteği güncelleme denetimidir.</source>
        <translation>Deine Fotos werden an keinen Server gesendet; Gesichts-, Ähnlichkeits- und Qualitätsanalyse laufen auf diesem Computer. Gelöschtes landet immer im Papierkorb. Das Innere einer Fotos-Mediathek bleibt unberührt. Die einzige Netzwerkanfrage ist die Suche nach Updates.</translation>
    </message>
    <message>
        <source>İşlem günlüğü</source>
        <translation>Vorgangsprotokoll</translation>
    </message>
    <message>
        <source>Birebir kopya bulunmadı.</source>
        <translation>Keine exakten Kopien gefunden.</translation>
    </message>
    <message>
        <source>Fazlalıkları İşaretle</source>
        <translation>Überzählige markieren</translation>
    </message>
    <message>
        <source>Her grupta biri (yeşil çerçeveli) kalır. Dosyalar bayt bayt aynıdır (SHA-256).</source>
        <translation>In jeder Gruppe bleibt eine Datei (grün umrandet). Die Dateien sind Byte für Byte gleich (SHA-256).</translation>
    </message>
    <message>
        <source>Birebir kopyaları Çöp Kutusu&apos;na taşı</source>
        <translation>Exakte Kopien in den Papierkorb legen</translation>
    </message>
    <message>
        <source>%lld grup · fazlalıklar %@ yer kaplıyor</source>
        <translation>%lld Gruppen · die Überzähligen belegen %@</translation>
    </message>
    <message>
        <source>öneri:</source>
        <translation>Vorschlag:</translation>
    </message>
    <message>
        <source>Fotoğrafları Çözümle</source>
        <translation>Fotos analysieren</translation>
    </message>
    <message>
        <source>Odak dışı ve titrek fotoğraflar</source>
        <translation>Unscharfe und verwackelte Fotos</translation>
    </message>
    <message>
        <source>Cepte çekilmiş ya da neredeyse simsiyah kareler</source>
        <translation>In der Tasche entstandene oder fast schwarze Aufnahmen</translation>
    </message>
    <message>
        <source>Telefon ve bilgisayar ekran görüntüleri</source>
        <translation>Bildschirmfotos von Telefon und Computer</translation>
    </message>
    <message>
        <source>Fiş, belge, ekran ve tahta fotoğrafları</source>
        <translation>Fotos von Belegen, Dokumenten, Bildschirmen und Tafeln</translation>
    </message>
    <message>
        <source>Bulanık, çok karanlık, ekran görüntüsü ve belge fotoğraflarını ayrı gruplara ayırır. Hiçbir şey kendiliğinden silinmez.</source>
        <translation>Sortiert unscharfe, zu dunkle Fotos, Bildschirmfotos und Dokumentfotos in eigene Gruppen. Nichts wird von selbst gelöscht.</translation>
    </message>
    <message>
        <source>“%@” klasörüne taşı</source>
        <translation>In den Ordner „%@“ verschieben</translation>
    </message>
    <message>
        <source>Tümünü İşaretle</source>
        <translation>Alle markieren</translation>
    </message>
    <message>
        <source>Bu grupta fotoğraf yok.</source>
        <translation>In dieser Gruppe sind keine Fotos.</translation>
    </message>
    <message>
        <source>Klasöre Taşı…</source>
        <translation>In Ordner verschieben…</translation>
    </message>
    <message>
        <source>%@: Çöp Kutusu&apos;na taşı</source>
        <translation>%@: in den Papierkorb legen</translation>
    </message>
    <message>
        <source>%lld fotoğraf · %@</source>
        <translation>%lld Fotos · %@</translation>
    </message>
    <message>
        <source>Benzerleri Bul</source>
        <translation>Ähnliche finden</translation>
    </message>
    <message>
        <source>Seri çekimleri, aynı anın birkaç karesini ve yeniden kaydedilmiş fotoğrafları bulur. Her grupta en keskin, gözleri açık kare önerilir.</source>
        <translation>Findet Serienaufnahmen, mehrere Bilder eines Moments und erneut gespeicherte Fotos. In jeder Gruppe wird das schärfste Bild mit offenen Augen vorgeschlagen.</translation>
    </message>
    <message>
        <source>Çok benzer</source>
        <translation>Sehr ähnlich</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Gevşek</source>
        <translation>Locker</translation>
    </message>
    <message>
        <source>Benzerlik</source>
        <translation>Ähnlichkeit</translation>
    </message>
    <message>
        <source>En İyiler Dışındakileri İşaretle</source>
        <translation>Alle außer den besten markieren</translation>
    </message>
    <message>
        <source>Benzer fotoğraf bulunmadı.</source>
        <translation>Keine ähnlichen Fotos gefunden.</translation>
    </message>
    <message>
        <source>Benzer kareleri Çöp Kutusu&apos;na taşı</source>
        <translation>Ähnliche Aufnahmen in den Papierkorb legen</translation>
    </message>
    <message>
        <source>%lld grup</source>
        <translation>%lld Gruppen</translation>
    </message>
    <message>
        <source>fotoğraf</source>
        <translation>Fotos</translation>
    </message>
    <message>
        <source>toplam boyut</source>
        <translation>Gesamtgröße</translation>
    </message>
    <message>
        <source>birebir kopya grubu</source>
        <translation>Gruppen exakter Kopien</translation>
    </message>
    <message>
        <source>Tarih aralığı</source>
        <translation>Zeitraum</translation>
    </message>
    <message>
        <source>Tarih nereden alındı</source>
        <translation>Woher die Daten stammen</translation>
    </message>
    <message>
        <source>Önce EXIF çekim tarihine, yoksa dosya adındaki tarihe (IMG_20261202…, WhatsApp Image 2026-12-02…), o da yoksa dosya tarihine bakılır.</source>
        <translation>Zuerst zählt das EXIF-Aufnahmedatum, sonst ein Datum im Dateinamen (IMG_20261202…, WhatsApp Image 2026-12-02…), sonst das Dateidatum.</translation>
    </message>
    <message>
        <source>Ne yapmak istersin?</source>
        <translation>Was möchtest du tun?</translation>
    </message>
    <message>
        <source>Yıl/Ay klasörlerine taşı ya da kopyala</source>
        <translation>In Jahr/Monat-Ordner verschieben oder kopieren</translation>
    </message>
    <message>
        <source>Seri çekimlerde en iyi kareyi seç</source>
        <translation>Das beste Bild jeder Serie wählen</translation>
    </message>
    <message>
        <source>Bulanık, karanlık, ekran görüntüsü, belge</source>
        <translation>Unscharf, dunkel, Bildschirmfoto, Dokument</translation>
    </message>
    <message>
        <source>Aynı kişinin fotoğraflarını topla</source>
        <translation>Fotos derselben Person sammeln</translation>
    </message>
    <message>
        <source>Birebir kopya yok</source>
        <translation>Keine exakten Kopien</translation>
    </message>
    <message>
        <source>%lld grup · %@ boşa yer</source>
        <translation>%lld Gruppen · %@ verschwendet</translation>
    </message>
    <message>
        <source>Konum bilgisi olan fotoğraf yok</source>
        <translation>Keine Fotos mit Ortsangaben</translation>
    </message>
    <message>
        <source>%lld yer</source>
        <translation>%lld Orte</translation>
    </message>
    <message>
        <source>Listeden çıkar (dosyalara dokunulmaz)</source>
        <translation>Aus der Liste entfernen (die Dateien bleiben unberührt)</translation>
    </message>
    <message>
        <source>Klasör seç…</source>
        <translation>Ordner wählen…</translation>
    </message>
    <message>
        <source>Kötü Kareler</source>
        <translation>Schlechte Aufnahmen</translation>
    </message>
    <message>
        <source>Kaynaklar</source>
        <translation>Quellen</translation>
    </message>
    <message>
        <source>Düzenle</source>
        <translation>Ordnen</translation>
    </message>
    <message>
        <source>Temizle</source>
        <translation>Aufräumen</translation>
    </message>
    <message>
        <source>Keşfet</source>
        <translation>Entdecken</translation>
    </message>
    <message>
        <source>Telefondan, WhatsApp&apos;tan ve kameradan biriken fotoğraf ve videoları tarihe göre klasörle; kopyaları, bulanıkları ve ekran görüntülerini ayıkla. Her adımı önce görürsün, istersen geri alırsın.</source>
        <translation>Ordne die Fotos und Videos von Handy, WhatsApp und Kamera nach Datum in Ordner; sortiere Kopien, unscharfe Bilder und Bildschirmfotos aus. Du siehst jeden Schritt vorher und kannst ihn rückgängig machen.</translation>
    </message>
    <message>
        <source>Bir klasörü ya da diski buraya sürükle</source>
        <translation>Zieh einen Ordner oder ein Laufwerk hierher</translation>
    </message>
    <message>
        <source>Klasör Seç…</source>
        <translation>Ordner wählen…</translation>
    </message>
    <message>
        <source>Silinenler Çöp Kutusu&apos;na gider</source>
        <translation>Gelöschtes kommt in den Papierkorb</translation>
    </message>
    <message>
        <source>Fotoğraflar arşivine yalnızca izinle</source>
        <translation>Die Fotos-Mediathek nur mit Erlaubnis</translation>
    </message>
    <message>
        <source>İnternete bir şey gönderilmez</source>
        <translation>Nichts wird ins Internet gesendet</translation>
    </message>
    <message>
        <source>Kişiye ad ver</source>
        <translation>Person benennen</translation>
    </message>
    <message>
        <source>Kaydet</source>
        <translation>Sichern</translation>
    </message>
    <message>
        <source>Yüzleri Bul</source>
        <translation>Gesichter finden</translation>
    </message>
    <message>
        <source>Fotoğraflardaki yüzleri bulur ve aynı kişiye benzeyenleri bir araya toplar. Gruplara ad verip klasöre kopyalayabilirsin.</source>
        <translation>Findet die Gesichter in deinen Fotos und fasst zusammen, was nach derselben Person aussieht. Du kannst die Gruppen benennen und in Ordner kopieren.</translation>
    </message>
    <message>
        <source>İki ya da daha çok fotoğrafta görünen yüz bulunmadı.</source>
        <translation>Es wurde kein Gesicht gefunden, das auf zwei oder mehr Fotos zu sehen ist.</translation>
    </message>
    <message>
        <source>Yüz gruplama yaklaşık bir eşleştirmedir; farklı kişiler aynı gruba düşebilir. Klasöre kopyalamadan önce gözden geçir.</source>
        <translation>Die Gesichtergruppierung ist eine ungefähre Zuordnung; verschiedene Personen können in derselben Gruppe landen. Sieh sie durch, bevor du sie in einen Ordner kopierst.</translation>
    </message>
    <message>
        <source>Ad Ver…</source>
        <translation>Benennen…</translation>
    </message>
    <message>
        <source>Klasöre Kopyala…</source>
        <translation>In Ordner kopieren…</translation>
    </message>
    <message>
        <source>Fotoğraflar&apos;a Aktar…</source>
        <translation>In die Fotos-Mediathek importieren…</translation>
    </message>
    <message>
        <source>Dışa Al</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>“%@” klasörüne kopyala</source>
        <translation>In den Ordner „%@“ kopieren</translation>
    </message>
    <message>
        <source>%lld fotoğraf</source>
        <translation>%lld Fotos</translation>
    </message>
    <message>
        <source>Konum bilgisi (GPS) olan fotoğraf yok.</source>
        <translation>Es gibt keine Fotos mit Ortsangaben (GPS).</translation>
    </message>
    <message>
        <source>Yer adları uygulamanın içindeki şehir listesinden bulunur; konumlar internete gönderilmez.</source>
        <translation>Ortsnamen stammen aus der Städteliste in der App; Orte werden nicht ins Internet geschickt.</translation>
    </message>
    <message>
        <source>Fotoğraflar arşivi okunuyor…</source>
        <translation>Die Fotos-Mediathek wird gelesen…</translation>
    </message>
    <message>
        <source>%lld video · %lld sn</source>
        <translation>%lld Videos · %lld s</translation>
    </message>
    <message>
        <source>Yıllar</source>
        <translation>Jahre</translation>
    </message>
    <message>
        <source>Türler</source>
        <translation>Arten</translation>
    </message>
    <message>
        <source>Kurallarım</source>
        <translation>Meine Regeln</translation>
    </message>
    <message>
        <source>Seri Çekimler</source>
        <translation>Serienaufnahmen</translation>
    </message>
    <message>
        <source>Belgeler</source>
        <translation>Dokumente</translation>
    </message>
    <message>
        <source>Deneme modunda Fotoğraflar arşivine yazılmaz.</source>
        <translation>Im Testmodus wird nichts in das Fotoarchiv geschrieben.</translation>
    </message>
    <message>
        <source>Silinmedi: %@</source>
        <translation>Nicht gelöscht: %@</translation>
    </message>
    <message>
        <source>Silme iptal edildi.</source>
        <translation>Löschen abgebrochen.</translation>
    </message>
    <message>
        <source>%lld öğe Fotoğraflar arşivinde “Son Silinenler”e taşındı; 30 gün içinde Fova Ayarları › Fotoğraflar Arşivi&apos;nden geri alabilirsin.</source>
        <translation>%lld Objekte wurden im Fotoarchiv nach „Zuletzt gelöscht“ verschoben; du kannst sie 30 Tage lang unter Fova-Einstellungen › Fotoarchiv wiederherstellen.</translation>
    </message>
    <message>
        <source>İşlem tamamlanamadı. (Fova hatası 1.)</source>
        <translation>Der Vorgang konnte nicht abgeschlossen werden. (Fova-Fehler 1.)</translation>
    </message>
    <message>
        <source>Başka bir iş sürerken albüm oluşturulamaz.</source>
        <translation>Alben können nicht erstellt werden, solange eine andere Aufgabe läuft.</translation>
    </message>
    <message>
        <source>Fotoğraflar&apos;da albümler oluşturuluyor…</source>
        <translation>Alben im Fotoarchiv werden erstellt …</translation>
    </message>
    <message>
        <source>Albümler tamamlanamadı: %@</source>
        <translation>Alben konnten nicht fertiggestellt werden: %@</translation>
    </message>
    <message>
        <source>“Fova” klasöründe %lld albüme %lld ekleme yapıldı. Öğeler yerinde, arşiv değişmedi.</source>
        <translation>Im Ordner „Fova“ wurden %lld Alben um %lld Einträge ergänzt. Die Objekte bleiben, wo sie sind; das Archiv ist unverändert.</translation>
    </message>
    <message>
        <source>Pilde bekliyor: %lld yeni öğe</source>
        <translation>Wartet auf Netzstrom: %lld neue Objekte</translation>
    </message>
    <message>
        <source>%lld dosya Fotoğraflar&apos;a eklensin mi?</source>
        <translation>%lld Dateien zu Fotos hinzufügen?</translation>
    </message>
    <message>
        <source>Dosyalar Fotoğraflar arşivine kopyalanır; bu klasördeki özgünler yerinde kalır. Fova ilk seferde arşive ekleme izni isteyecek.</source>
        <translation>Die Dateien werden ins Fotoarchiv kopiert; die Originale in diesem Ordner bleiben, wo sie sind. Beim ersten Mal bittet Fova um die Erlaubnis, dem Archiv etwas hinzuzufügen.</translation>
    </message>
    <message>
        <source>Ekle</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Fotoğraflar izni verilmedi. Fova Ayarları › Fotoğraflar Arşivi&apos;nden açabilirsin.</source>
        <translation>Die Berechtigung für Fotos wurde nicht erteilt. Du kannst sie unter Fova-Einstellungen › Fotoarchiv einschalten.</translation>
    </message>
    <message>
        <source>%lld dosya Fotoğraflar&apos;a eklendi.</source>
        <translation>%lld Dateien zu Fotos hinzugefügt.</translation>
    </message>
    <message>
        <source>Fotoğraflar&apos;a eklenemedi: %@</source>
        <translation>Konnte nicht zu Fotos hinzugefügt werden: %@</translation>
    </message>
    <message>
        <source>Videolar karşılaştırılıyor…</source>
        <translation>Videos werden verglichen…</translation>
    </message>
    <message>
        <source>Kötü kareler aranıyor…</source>
        <translation>Misslungene Aufnahmen werden gesucht…</translation>
    </message>
    <message>
        <source>Albüm kilidi alınamadı: %@</source>
        <translation>Die Alben-Sperre konnte nicht gesetzt werden: %@</translation>
    </message>
    <message>
        <source>%@: %lld yeni öğe, %lld ekleme</source>
        <translation>%@: %lld neue Objekte, %lld Hinzufügungen</translation>
    </message>
</context>
</TS>
