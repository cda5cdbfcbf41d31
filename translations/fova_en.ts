<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="tr_TR">
<context>
    <name>l10n</name>
    <message>
        <source>dosya artık yerinde değil</source>
        <translation>the file is no longer where it was</translation>
    </message>
    <message>
        <source>eski yerinde aynı adlı başka bir dosya var</source>
        <translation>another file with the same name is at its old place</translation>
    </message>
    <message>
        <source>dosya plandan sonra değişti</source>
        <translation>the file changed after the plan was made</translation>
    </message>
    <message>
        <source>Benzer fotoğraflar aranıyor…</source>
        <translation>Looking for similar photos…</translation>
    </message>
    <message>
        <source>Fotoğrafların kalitesine bakılıyor…</source>
        <translation>Checking the quality of the photos…</translation>
    </message>
    <message>
        <source>Yüzler bulunuyor…</source>
        <translation>Finding faces…</translation>
    </message>
    <message>
        <source>Bitti: %lld dosya. Geçmiş&apos;ten geri alabilirsin.</source>
        <translation>Done: %lld files. You can undo this from History.</translation>
    </message>
    <message>
        <source>%lld dosya tamam, %lld dosyada sorun çıktı.</source>
        <translation>%lld files done, %lld files had problems.</translation>
    </message>
    <message>
        <source>Bitti: %lld dosya.</source>
        <translation>Done: %lld files.</translation>
    </message>
    <message>
        <source>İşlem kaydı yazılamadı (%@): dosyalar değişti ama bu işlem Geçmiş&apos;ten geri alınamaz.</source>
        <translation>The operation record could not be written (%@): the files were changed, but this operation cannot be undone from History.</translation>
    </message>
    <message>
        <source>İşlem kaydı yazılamadı (%@); hiçbir dosyaya dokunulmadı.</source>
        <translation>The operation record could not be written (%@); no file was touched.</translation>
    </message>
    <message>
        <source>Geri alınıyor…</source>
        <translation>Undoing…</translation>
    </message>
    <message>
        <source>Geri alındı: %lld dosya eski yerinde.</source>
        <translation>Undone: %lld files are back in place.</translation>
    </message>
    <message>
        <source>%lld dosya geri alındı; %lld dosya alınamadı: %@</source>
        <translation>%lld files undone; %lld files could not be: %@</translation>
    </message>
    <message>
        <source>Geçmiş kaydı yazılamadı; işlem orada eski haliyle görünüyor.</source>
        <translation>The history record could not be written; the operation still shows there as it was.</translation>
    </message>
    <message>
        <source>Kişi %lld</source>
        <translation>Person %lld</translation>
    </message>
    <message>
        <source>Tarihe göre klasörlere kopyala</source>
        <translation>Copy into folders by date</translation>
    </message>
    <message>
        <source>Tarihe göre klasörlere taşı</source>
        <translation>Move into folders by date</translation>
    </message>
    <message>
        <source>zaten yerinde</source>
        <translation>already in place</translation>
    </message>
    <message>
        <source>hedefte aynısı var</source>
        <translation>an identical file is already at the destination</translation>
    </message>
    <message>
        <source>birebir kopyası aynı klasöre gidiyor</source>
        <translation>an exact copy goes to the same folder</translation>
    </message>
    <message>
        <source>aynı adlı başka dosya var; “%@” olarak</source>
        <translation>another file has the same name; as “%@”</translation>
    </message>
    <message>
        <source>Adsız klasör</source>
        <translation>Untitled folder</translation>
    </message>
    <message>
        <source>Videolar</source>
        <translation>Videos</translation>
    </message>
    <message>
        <source>Plan hazırlanıyor…</source>
        <translation>Preparing the plan…</translation>
    </message>
    <message>
        <source>Önce işaretle.</source>
        <translation>Mark files first.</translation>
    </message>
    <message>
        <source>“%@” klasörü nerede açılsın?</source>
        <translation>Where should the “%@” folder be created?</translation>
    </message>
    <message>
        <source>Burayı Seç</source>
        <translation>Choose This Folder</translation>
    </message>
    <message>
        <source>Yeniden adlandır</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>adı zaten böyle</source>
        <translation>already has this name</translation>
    </message>
    <message>
        <source>Dosyalar taranıyor…</source>
        <translation>Scanning files…</translation>
    </message>
    <message>
        <source>%lld dosya okunuyor…</source>
        <translation>Reading %lld files…</translation>
    </message>
    <message>
        <source>Birebir kopyalar aranıyor…</source>
        <translation>Looking for exact copies…</translation>
    </message>
    <message>
        <source>%lld benzer kare</source>
        <translation>%lld similar shots</translation>
    </message>
    <message>
        <source>en keskin</source>
        <translation>sharpest</translation>
    </message>
    <message>
        <source>gözler açık</source>
        <translation>eyes open</translation>
    </message>
    <message>
        <source>Beklenmeyen bir hata oldu; iş yarıda kaldı.</source>
        <translation>An unexpected error occurred; the job was left unfinished.</translation>
    </message>
    <message>
        <source>Düzenlenecek fotoğraf klasörünü ya da diski seç</source>
        <translation>Choose the photo folder or disk to organize</translation>
    </message>
    <message>
        <source>Seç</source>
        <translation>Choose</translation>
    </message>
    <message>
        <source>Fotoğraflar arşivine doğrudan dokunulmaz</source>
        <translation>The Photos library is not touched directly</translation>
    </message>
    <message>
        <source>Bu klasör bir Fotoğraflar arşivinin içinde. Fova onun içindeki dosyaları taşımaz ya da silmez; arşivi bozabilir. Fotoğrafları önce arşivin dışında bir klasöre kopyala, sonra o klasörü seç.</source>
        <translation>This folder is inside a Photos library. Fova does not move or delete the files inside it; that could damage the library. Copy the photos to a folder outside the library first, then choose that folder.</translation>
    </message>
    <message>
        <source>Genel Bakış</source>
        <translation>Overview</translation>
    </message>
    <message>
        <source>Tarihe Göre Klasörle</source>
        <translation>Organize by Date</translation>
    </message>
    <message>
        <source>Yeniden Adlandır</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Birebir Kopyalar</source>
        <translation>Exact Copies</translation>
    </message>
    <message>
        <source>Benzerler</source>
        <translation>Similar</translation>
    </message>
    <message>
        <source>Bulanık</source>
        <translation>Blurry</translation>
    </message>
    <message>
        <source>Çok Karanlık</source>
        <translation>Too Dark</translation>
    </message>
    <message>
        <source>Ekran Görüntüleri</source>
        <translation>Screenshots</translation>
    </message>
    <message>
        <source>Belge Fotoğrafları</source>
        <translation>Document Photos</translation>
    </message>
    <message>
        <source>Kişiler</source>
        <translation>People</translation>
    </message>
    <message>
        <source>Yerler</source>
        <translation>Places</translation>
    </message>
    <message>
        <source>Geçmiş</source>
        <translation>History</translation>
    </message>
    <message>
        <source>Fotoğraflar Arşivi</source>
        <translation>Photos Library</translation>
    </message>
    <message>
        <source>Kopyalar</source>
        <translation>Duplicates</translation>
    </message>
    <message>
        <source>Benzer Kareler</source>
        <translation>Similar Shots</translation>
    </message>
    <message>
        <source>Benzer Videolar</source>
        <translation>Similar Videos</translation>
    </message>
    <message>
        <source>Otomatik Albümler</source>
        <translation>Automatic Albums</translation>
    </message>
    <message>
        <source>EXIF çekim tarihi</source>
        <translation>EXIF capture date</translation>
    </message>
    <message>
        <source>Video kayıt tarihi</source>
        <translation>Video recording date</translation>
    </message>
    <message>
        <source>Dosya adındaki tarih</source>
        <translation>Date in the file name</translation>
    </message>
    <message>
        <source>Dosya tarihi</source>
        <translation>File date</translation>
    </message>
    <message>
        <source>%@ yakını</source>
        <translation>near %@</translation>
    </message>
    <message>
        <source>Kurulum adımı başarısız (%@).</source>
        <translation>An installation step failed (%@).</translation>
    </message>
    <message>
        <source>Güncelleme sunucusuna ulaşılamadı.</source>
        <translation>The update server could not be reached.</translation>
    </message>
    <message>
        <source>Sürüm bilgisi doğrulanamadı; güncelleme yapılmadı.</source>
        <translation>The version record could not be verified; nothing was updated.</translation>
    </message>
    <message>
        <source>İndirilen dosya bozuk; güncelleme yapılmadı.</source>
        <translation>The downloaded file is damaged; nothing was updated.</translation>
    </message>
    <message>
        <source>İndirilen paket beklenen Fova sürümü değil.</source>
        <translation>The downloaded package is not the expected Fova version.</translation>
    </message>
    <message>
        <source>İnternet bağlantısı yok ya da sunucu yanıt vermedi.</source>
        <translation>There is no internet connection, or the server did not answer.</translation>
    </message>
    <message>
        <source>Sürüm bilgisi okunamadı.</source>
        <translation>The version record could not be read.</translation>
    </message>
    <message>
        <source>bu işlem için izin yok</source>
        <translation>no permission for this operation</translation>
    </message>
    <message>
        <source>diskte yeterli yer yok</source>
        <translation>not enough space on the disk</translation>
    </message>
    <message>
        <source>disk salt okunur</source>
        <translation>the disk is read-only</translation>
    </message>
    <message>
        <source>diske okunurken ya da yazılırken hata oluştu</source>
        <translation>an error occurred while reading from or writing to the disk</translation>
    </message>
    <message>
        <source>dosya adı çok uzun</source>
        <translation>the file name is too long</translation>
    </message>
    <message>
        <source>dosya başka bir diske taşınamıyor</source>
        <translation>the file cannot be moved to another disk</translation>
    </message>
    <message>
        <source>orada aynı adlı bir dosya var</source>
        <translation>a file with the same name is already there</translation>
    </message>
    <message>
        <source>yoldaki bir ad klasör değil</source>
        <translation>a name in the path is not a folder</translation>
    </message>
    <message>
        <source>bu bir klasör, dosya değil</source>
        <translation>this is a folder, not a file</translation>
    </message>
    <message>
        <source>dosya ya da klasör bulunamadı</source>
        <translation>file or folder not found</translation>
    </message>
    <message>
        <source>yoldaki bağlantılar birbirini gösteriyor</source>
        <translation>the links in the path point to each other</translation>
    </message>
    <message>
        <source>dosya şu anda kullanımda</source>
        <translation>the file is in use right now</translation>
    </message>
    <message>
        <source>bu ad ya da işlem bu diskte geçersiz</source>
        <translation>this name or operation is not valid on this disk</translation>
    </message>
    <message>
        <source>dosya bu disk için çok büyük</source>
        <translation>the file is too large for this disk</translation>
    </message>
    <message>
        <source>klasör boş değil</source>
        <translation>the folder is not empty</translation>
    </message>
    <message>
        <source>klasörde çok fazla öğe var</source>
        <translation>the folder has too many items</translation>
    </message>
    <message>
        <source>disk bu işlemi desteklemiyor</source>
        <translation>the disk does not support this operation</translation>
    </message>
    <message>
        <source>disk artık bağlı değil</source>
        <translation>the disk is no longer connected</translation>
    </message>
    <message>
        <source>aynı anda çok fazla dosya açık</source>
        <translation>too many files are open at once</translation>
    </message>
    <message>
        <source>ağ diskindeki dosya artık geçerli değil</source>
        <translation>the file on the network disk is no longer valid</translation>
    </message>
    <message>
        <source>Fova Hakkında</source>
        <translation>About Fova</translation>
    </message>
    <message>
        <source>Ayarlar…</source>
        <translation>Settings…</translation>
    </message>
    <message>
        <source>Güncellemeleri Denetle…</source>
        <translation>Check for Updates…</translation>
    </message>
    <message>
        <source>Çık</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Dosya</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Klasör Ekle…</source>
        <translation>Add Folder…</translation>
    </message>
    <message>
        <source>Yeniden Tara</source>
        <translation>Rescan</translation>
    </message>
    <message>
        <source>Düzenle </source>
        <translation>Organize</translation>
    </message>
    <message>
        <source>Yardım</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>%@ Web Sayfası</source>
        <translation>%@ Web Page</translation>
    </message>
    <message>
        <source>Sürüm %@</source>
        <translation>Version %@</translation>
    </message>
    <message>
        <source>Kötü fotoğraflar</source>
        <translation>Poor photos</translation>
    </message>
    <message>
        <source>Vazgeç</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>İş bitince Fova kapanacak.</source>
        <translation>Fova will quit when the work is done.</translation>
    </message>
    <message>
        <source>Sistem dili</source>
        <translation>System language</translation>
    </message>
    <message>
        <source>Yeni dil, Fova yeniden açılınca geçerli olur.</source>
        <translation>The new language takes effect when Fova is reopened.</translation>
    </message>
    <message>
        <source>Şimdi Yeniden Aç</source>
        <translation>Reopen Now</translation>
    </message>
    <message>
        <source>Sonra</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>Genel</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Güncelleme</source>
        <translation>Updates</translation>
    </message>
    <message>
        <source>Fotoğraflar arşivi açılamadı: %@</source>
        <translation>The Photos library could not be opened: %@</translation>
    </message>
    <message>
        <source>katalog dosyası yok.</source>
        <translation>the catalogue file is missing.</translation>
    </message>
    <message>
        <source>arşiv Fova&apos;nın daha yeni bir sürümüyle oluşturulmuş.</source>
        <translation>the library was made by a newer version of Fova.</translation>
    </message>
    <message>
        <source>bu dosya bir Fova arşiv katalogu değil.</source>
        <translation>this file is not a Fova library catalogue.</translation>
    </message>
    <message>
        <source>katalog okunamıyor.</source>
        <translation>the catalogue cannot be read.</translation>
    </message>
    <message>
        <source>“%@” klasörü yok.</source>
        <translation>the folder “%@” does not exist.</translation>
    </message>
    <message>
        <source>arşiv klasörünün adı “.photoslibrary” ile bitmeli.</source>
        <translation>the library folder&apos;s name must end in “.photoslibrary”.</translation>
    </message>
    <message>
        <source>bu klasörde zaten bir arşiv var.</source>
        <translation>there is already a library in this folder.</translation>
    </message>
    <message>
        <source>Arşiv klasörünün adı “.photoslibrary” ile bitmeli: %@</source>
        <translation>The library folder&apos;s name must end in “.photoslibrary”: %@</translation>
    </message>
    <message>
        <source>İzin kaydı yazılamadı: %@</source>
        <translation>The permission record could not be written: %@</translation>
    </message>
    <message>
        <source>Tarifte “%@” geçersiz.</source>
        <translation>“%@” is not valid in the recipe.</translation>
    </message>
    <message>
        <source>Tarifte “%@” bilinmiyor.</source>
        <translation>“%@” is unknown in the recipe.</translation>
    </message>
    <message>
        <source>Tarifteki “%@” öğesi bulunamadı.</source>
        <translation>The item “%@” of the recipe was not found.</translation>
    </message>
    <message>
        <source>“%@” için bu biçimde resim yazılamıyor.</source>
        <translation>An image cannot be written in this format for “%@”.</translation>
    </message>
    <message>
        <source>“%@” kopyalanamadı: %@</source>
        <translation>“%@” could not be copied: %@</translation>
    </message>
    <message>
        <source>Tarif okunamadı: %@</source>
        <translation>The recipe could not be read: %@</translation>
    </message>
    <message>
        <source>“%@” bir klasör değil.</source>
        <translation>“%@” is not a folder.</translation>
    </message>
    <message>
        <source>“%@” klasörü boş değil.</source>
        <translation>The folder “%@” is not empty.</translation>
    </message>
    <message>
        <source>“%@” klasörü oluşturulamadı.</source>
        <translation>The folder “%@” could not be created.</translation>
    </message>
    <message>
        <source>Fova, Fotoğraflar arşivine erişmek istiyor.</source>
        <translation>Fova wants to access the Photos library.</translation>
    </message>
    <message>
        <source>Arşiv: %@
Silme ve albüm oluşturma için okuma-yazma izni gerekir; Fova sen onaylamadan hiçbir şeyi değiştirmez.</source>
        <translation>Library: %@
Deleting and making albums need read and write access; Fova changes nothing without your confirmation.</translation>
    </message>
    <message>
        <source>Tam Erişime İzin Ver</source>
        <translation>Allow Full Access</translation>
    </message>
    <message>
        <source>İzin Verme</source>
        <translation>Don&apos;t Allow</translation>
    </message>
    <message>
        <source>Fova, Fotoğraflar arşivine öğe eklemek istiyor.</source>
        <translation>Fova wants to add items to the Photos library.</translation>
    </message>
    <message>
        <source>Eklemeye İzin Ver</source>
        <translation>Allow Adding</translation>
    </message>
    <message>
        <source>Çözümleme bu bilgisayarda yapılır; hiçbir fotoğraf internete gönderilmez.</source>
        <translation>The analysis runs on this computer; no photo is sent to the internet.</translation>
    </message>
    <message>
        <source>Çöp Kutusu&apos;na Taşı…</source>
        <translation>Move to Trash…</translation>
    </message>
    <message>
        <source>Silmek istediklerine tıkla</source>
        <translation>Click the ones you want to delete</translation>
    </message>
    <message>
        <source>%lld dosya işaretli · %@</source>
        <translation>%lld files marked · %@</translation>
    </message>
    <message>
        <source>İşaretleri Kaldır</source>
        <translation>Clear Marks</translation>
    </message>
    <message>
        <source>Çöp Kutusu&apos;na taşı</source>
        <translation>Move to Trash</translation>
    </message>
    <message>
        <source>Bu kurulum kendiliğinden güncellenemez; yeni sürüm indirme sayfasında.</source>
        <translation>This installation cannot update itself; the new version is on the download page.</translation>
    </message>
    <message>
        <source>Bu hesapla %@ klasörüne yazılamıyor; yeni sürüm indirme sayfasında.</source>
        <translation>This account cannot write to the folder %@; the new version is on the download page.</translation>
    </message>
    <message>
        <source>Geçersiz indirme adresi.</source>
        <translation>Invalid download address.</translation>
    </message>
    <message>
        <source>Yüz modeli eksik olduğu için kişiler gruplanamıyor.</source>
        <translation>Persons cannot be grouped because the face model is missing.</translation>
    </message>
    <message>
        <source>Durdur</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Kaldığı yerden devam eder; durdurabilirsin.</source>
        <translation>It resumes where it left off; you can stop it.</translation>
    </message>
    <message>
        <source>Fotoğraf arşivini düzene sok</source>
        <translation>Put your photo archive in order</translation>
    </message>
    <message>
        <source>Klasör Ekle</source>
        <translation>Add Folder</translation>
    </message>
    <message>
        <source>Düzenlenecek klasörü ya da diski seç</source>
        <translation>Choose the folder or disk to organise</translation>
    </message>
    <message>
        <source>Kaynakları yeniden tara</source>
        <translation>Rescan the sources</translation>
    </message>
    <message>
        <source>%lld adım</source>
        <translation>%lld steps</translation>
    </message>
    <message>
        <source>Uygula</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Önizle…</source>
        <translation>Preview…</translation>
    </message>
    <message>
        <source>Yıl / Ay</source>
        <translation>Year / Month</translation>
    </message>
    <message>
        <source>Yıl / Ay-Gün</source>
        <translation>Year / Month-Day</translation>
    </message>
    <message>
        <source>Yıl / Tam tarih</source>
        <translation>Year / Full date</translation>
    </message>
    <message>
        <source>Videoları ayrı “Videolar” klasörüne koy</source>
        <translation>Put videos in a separate “Videolar” folder</translation>
    </message>
    <message>
        <source>Yerinde</source>
        <translation>In place</translation>
    </message>
    <message>
        <source>Taşı</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>Kopyala (özgünler yerinde kalır)</source>
        <translation>Copy (originals stay in place)</translation>
    </message>
    <message>
        <source>İşlem</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Klasör yapısı</source>
        <translation>Folder structure</translation>
    </message>
    <message>
        <source>Hedef</source>
        <translation>Destination</translation>
    </message>
    <message>
        <source>Başka Klasör…</source>
        <translation>Other Folder…</translation>
    </message>
    <message>
        <source>Örnek</source>
        <translation>Sample</translation>
    </message>
    <message>
        <source>Hedef Yap</source>
        <translation>Make Destination</translation>
    </message>
    <message>
        <source>Fotoğraflar arşivi hedef olamaz.</source>
        <translation>The Photos library cannot be the destination.</translation>
    </message>
    <message>
        <source>%lld dosya EXIF tarihine göre klasörlere yerleşir</source>
        <translation>%lld files are placed into folders by EXIF date</translation>
    </message>
    <message>
        <source>Seçili klasörün kendisi (yerinde düzenle)</source>
        <translation>The selected folder itself (organise in place)</translation>
    </message>
    <message>
        <source>Bütün dosyalara tutarlı, tarihli adlar</source>
        <translation>Consistent, dated names for all files</translation>
    </message>
    <message>
        <source>Şablon</source>
        <translation>Template</translation>
    </message>
    <message>
        <source>Etiketler: {Y} yıl, {M} ay, {D} gün, {h} saat, {m} dakika, {s} saniye, {kamera} kamera modeli, {ad} eski ad, {n} sıra no. Uzantı korunur; aynı ad çıkarsa -2, -3 eklenir.</source>
        <translation>Tokens: {Y} year, {M} month, {D} day, {h} hour, {m} minute, {s} second, {kamera} camera model, {ad} old name, {n} sequence number. The extension is kept; if a name repeats, -2, -3 is added.</translation>
    </message>
    <message>
        <source>taşınacak</source>
        <translation>to move</translation>
    </message>
    <message>
        <source>kopyalanacak</source>
        <translation>to copy</translation>
    </message>
    <message>
        <source>yeniden adlandırılacak</source>
        <translation>to rename</translation>
    </message>
    <message>
        <source>Çöp Kutusu&apos;na gidecek</source>
        <translation>to the Trash</translation>
    </message>
    <message>
        <source>Çöp Kutusu</source>
        <translation>Trash</translation>
    </message>
    <message>
        <source>%lld atlanacak</source>
        <translation>%lld skipped</translation>
    </message>
    <message>
        <source>%lld dosya atlanacak</source>
        <translation>%lld files will be skipped</translation>
    </message>
    <message>
        <source>Hiçbir dosyanın üzerine yazılmaz. Silinenler Çöp Kutusu&apos;na gider. İşlem günlüğe yazılır; Geçmiş&apos;ten geri alabilirsin.</source>
        <translation>No file is ever overwritten. Deleted files go to the Trash. The operation is logged; you can undo it from History.</translation>
    </message>
    <message>
        <source>Geri Al</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Ayrıntıları Göster</source>
        <translation>Show Details</translation>
    </message>
    <message>
        <source>Günlükten Kaldır</source>
        <translation>Remove from Log</translation>
    </message>
    <message>
        <source>%lld dosya</source>
        <translation>%lld files</translation>
    </message>
    <message>
        <source>%lld sorun</source>
        <translation>%lld problems</translation>
    </message>
    <message>
        <source>geri alındı</source>
        <translation>undone</translation>
    </message>
    <message>
        <source>Henüz bir işlem yapılmadı.</source>
        <translation>No operation has been carried out yet.</translation>
    </message>
    <message>
        <source>Her işlem günlüğe yazılır; buradan geri alabilirsin</source>
        <translation>Every operation is written to the log; you can undo it from here</translation>
    </message>
    <message>
        <source>Rapor yazılamadı.</source>
        <translation>The report could not be written.</translation>
    </message>
    <message>
        <source>Rapor açılamadı.</source>
        <translation>The report could not be opened.</translation>
    </message>
    <message>
        <source>İlk 2000 satır gösteriliyor.</source>
        <translation>Showing the first 2000 rows.</translation>
    </message>
    <message>
        <source>Nereye</source>
        <translation>Where to</translation>
    </message>
    <message>
        <source>Fotoğraflar arşivine erişim izni yok.</source>
        <translation>No permission to access the Photos library.</translation>
    </message>
    <message>
        <source>Öğe bulunamadı.</source>
        <translation>Item not found.</translation>
    </message>
    <message>
        <source>“%@” bir fotoğraf ya da video değil.</source>
        <translation>“%@” is not a photo or video.</translation>
    </message>
    <message>
        <source>Bu işlem arayüz iş parçacığında çalıştırılamaz.</source>
        <translation>This operation cannot run on the interface thread.</translation>
    </message>
    <message>
        <source>İşlem iptal edildi.</source>
        <translation>The operation was cancelled.</translation>
    </message>
    <message>
        <source>Geçersiz işlem.</source>
        <translation>Invalid operation.</translation>
    </message>
    <message>
        <source>%lld öğe silinsin mi?</source>
        <translation>Delete %lld items?</translation>
    </message>
    <message>
        <source>Silinenler Fotoğraflar arşivinde “Son Silinenler”e gider ve 30 gün içinde geri alınabilir.</source>
        <translation>Deleted items go to “Recently Deleted” in the Photos library and can be restored within 30 days.</translation>
    </message>
    <message>
        <source>Sil</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Aç</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Dosya Yöneticisinde Göster</source>
        <translation>Show in File Manager</translation>
    </message>
    <message>
        <source>Hızlı Bak</source>
        <translation>Quick Look</translation>
    </message>
    <message>
        <source>Önizleme yapılamadı.</source>
        <translation>No preview could be made.</translation>
    </message>
    <message>
        <source>EN İYİ</source>
        <translation>BEST</translation>
    </message>
    <message>
        <source>Konum (şehir)</source>
        <translation>Location (city)</translation>
    </message>
    <message>
        <source>Kaynak</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Tür</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>fotoğraf / video</source>
        <translation>photo / video</translation>
    </message>
    <message>
        <source>Yıl</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>Ay</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>Kamera</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>Favori</source>
        <translation>Favourite</translation>
    </message>
    <message>
        <source>evet</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>Dosya adı</source>
        <translation>File name</translation>
    </message>
    <message>
        <source>video</source>
        <translation>video</translation>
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
        <translation>Other</translation>
    </message>
    <message>
        <source>Klasörü Göster</source>
        <translation>Show Folder</translation>
    </message>
    <message>
        <source>Bulanıklık eşiği</source>
        <translation>Blur threshold</translation>
    </message>
    <message>
        <source>az</source>
        <translation>less</translation>
    </message>
    <message>
        <source>çok</source>
        <translation>more</translation>
    </message>
    <message>
        <source>Yüksek değer daha çok fotoğrafı bulanık sayar. Değişiklik bir sonraki çözümlemede geçerli olur.</source>
        <translation>A higher value counts more photos as blurry. The change takes effect at the next analysis.</translation>
    </message>
    <message>
        <source>Yüz eşleştirme</source>
        <translation>Face matching</translation>
    </message>
    <message>
        <source>sıkı</source>
        <translation>strict</translation>
    </message>
    <message>
        <source>gevşek</source>
        <translation>loose</translation>
    </message>
    <message>
        <source>Gizlilik ve güvenlik</source>
        <translation>Privacy and security</translation>
    </message>
    <message>
        <source>Fotoğrafların hiçbir sunucuya gönderilmez; yüz, benzerlik ve kalite çözümlemesi bu bilgisayarda yapılır. Silinenler her zaman Çöp Kutusu&apos;na gider. Fotoğraflar arşivinin içine dokunulmaz. Tek ağ isteği güncelleme denetimidir.</source>
        <translation>Your photos are never sent to any server; face, similarity and quality analysis is done on this computer. Deleted items always go to the Trash. The inside of a Photos library is never touched. The only network request is the update check.</translation>
    </message>
    <message>
        <source>İşlem günlüğü</source>
        <translation>Operation journal</translation>
    </message>
    <message>
        <source>Birebir kopya bulunmadı.</source>
        <translation>No exact copies found.</translation>
    </message>
    <message>
        <source>Fazlalıkları İşaretle</source>
        <translation>Mark the Extras</translation>
    </message>
    <message>
        <source>Her grupta biri (yeşil çerçeveli) kalır. Dosyalar bayt bayt aynıdır (SHA-256).</source>
        <translation>One file in each group (framed in green) stays. The files are identical byte for byte (SHA-256).</translation>
    </message>
    <message>
        <source>Birebir kopyaları Çöp Kutusu&apos;na taşı</source>
        <translation>Move exact copies to the Trash</translation>
    </message>
    <message>
        <source>%lld grup · fazlalıklar %@ yer kaplıyor</source>
        <translation>%lld groups · the extras take up %@</translation>
    </message>
    <message>
        <source>öneri:</source>
        <translation>suggested:</translation>
    </message>
    <message>
        <source>Fotoğrafları Çözümle</source>
        <translation>Analyse Photos</translation>
    </message>
    <message>
        <source>Odak dışı ve titrek fotoğraflar</source>
        <translation>Out-of-focus and shaky photos</translation>
    </message>
    <message>
        <source>Cepte çekilmiş ya da neredeyse simsiyah kareler</source>
        <translation>Shots taken in a pocket or almost black</translation>
    </message>
    <message>
        <source>Telefon ve bilgisayar ekran görüntüleri</source>
        <translation>Phone and computer screenshots</translation>
    </message>
    <message>
        <source>Fiş, belge, ekran ve tahta fotoğrafları</source>
        <translation>Photos of receipts, documents, screens and boards</translation>
    </message>
    <message>
        <source>Bulanık, çok karanlık, ekran görüntüsü ve belge fotoğraflarını ayrı gruplara ayırır. Hiçbir şey kendiliğinden silinmez.</source>
        <translation>Sorts blurry, too dark, screenshot and document photos into groups of their own. Nothing is deleted by itself.</translation>
    </message>
    <message>
        <source>“%@” klasörüne taşı</source>
        <translation>Move into the “%@” folder</translation>
    </message>
    <message>
        <source>Tümünü İşaretle</source>
        <translation>Mark All</translation>
    </message>
    <message>
        <source>Bu grupta fotoğraf yok.</source>
        <translation>There are no photos in this group.</translation>
    </message>
    <message>
        <source>Klasöre Taşı…</source>
        <translation>Move to Folder…</translation>
    </message>
    <message>
        <source>%@: Çöp Kutusu&apos;na taşı</source>
        <translation>%@: move to the Trash</translation>
    </message>
    <message>
        <source>%lld fotoğraf · %@</source>
        <translation>%lld photos · %@</translation>
    </message>
    <message>
        <source>Benzerleri Bul</source>
        <translation>Find Similar Shots</translation>
    </message>
    <message>
        <source>Seri çekimleri, aynı anın birkaç karesini ve yeniden kaydedilmiş fotoğrafları bulur. Her grupta en keskin, gözleri açık kare önerilir.</source>
        <translation>Finds bursts, several frames of one moment and photos saved again. In each group the sharpest frame with eyes open is suggested.</translation>
    </message>
    <message>
        <source>Çok benzer</source>
        <translation>Very similar</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Gevşek</source>
        <translation>Loose</translation>
    </message>
    <message>
        <source>Benzerlik</source>
        <translation>Similarity</translation>
    </message>
    <message>
        <source>En İyiler Dışındakileri İşaretle</source>
        <translation>Mark All but the Best</translation>
    </message>
    <message>
        <source>Benzer fotoğraf bulunmadı.</source>
        <translation>No similar photos found.</translation>
    </message>
    <message>
        <source>Benzer kareleri Çöp Kutusu&apos;na taşı</source>
        <translation>Move similar shots to the Trash</translation>
    </message>
    <message>
        <source>%lld grup</source>
        <translation>%lld groups</translation>
    </message>
    <message>
        <source>fotoğraf</source>
        <translation>photos</translation>
    </message>
    <message>
        <source>toplam boyut</source>
        <translation>total size</translation>
    </message>
    <message>
        <source>birebir kopya grubu</source>
        <translation>exact copy groups</translation>
    </message>
    <message>
        <source>Tarih aralığı</source>
        <translation>Date range</translation>
    </message>
    <message>
        <source>Tarih nereden alındı</source>
        <translation>Where the dates came from</translation>
    </message>
    <message>
        <source>Önce EXIF çekim tarihine, yoksa dosya adındaki tarihe (IMG_20261202…, WhatsApp Image 2026-12-02…), o da yoksa dosya tarihine bakılır.</source>
        <translation>The EXIF capture date comes first, then a date in the file name (IMG_20261202…, WhatsApp Image 2026-12-02…), and failing that the file date.</translation>
    </message>
    <message>
        <source>Ne yapmak istersin?</source>
        <translation>What would you like to do?</translation>
    </message>
    <message>
        <source>Yıl/Ay klasörlerine taşı ya da kopyala</source>
        <translation>Move or copy into year/month folders</translation>
    </message>
    <message>
        <source>Seri çekimlerde en iyi kareyi seç</source>
        <translation>Pick the best frame of each burst</translation>
    </message>
    <message>
        <source>Bulanık, karanlık, ekran görüntüsü, belge</source>
        <translation>Blurry, dark, screenshot, document</translation>
    </message>
    <message>
        <source>Aynı kişinin fotoğraflarını topla</source>
        <translation>Gather the photos of each person</translation>
    </message>
    <message>
        <source>Birebir kopya yok</source>
        <translation>No exact copies</translation>
    </message>
    <message>
        <source>%lld grup · %@ boşa yer</source>
        <translation>%lld groups · %@ wasted</translation>
    </message>
    <message>
        <source>Konum bilgisi olan fotoğraf yok</source>
        <translation>No photos with location data</translation>
    </message>
    <message>
        <source>%lld yer</source>
        <translation>%lld places</translation>
    </message>
    <message>
        <source>Listeden çıkar (dosyalara dokunulmaz)</source>
        <translation>Remove from the list (the files are not touched)</translation>
    </message>
    <message>
        <source>Klasör seç…</source>
        <translation>Choose a folder…</translation>
    </message>
    <message>
        <source>Kötü Kareler</source>
        <translation>Poor Shots</translation>
    </message>
    <message>
        <source>Kaynaklar</source>
        <translation>Sources</translation>
    </message>
    <message>
        <source>Düzenle</source>
        <translation>Organize</translation>
    </message>
    <message>
        <source>Temizle</source>
        <translation>Clean Up</translation>
    </message>
    <message>
        <source>Keşfet</source>
        <translation>Discover</translation>
    </message>
    <message>
        <source>Telefondan, WhatsApp&apos;tan ve kameradan biriken fotoğraf ve videoları tarihe göre klasörle; kopyaları, bulanıkları ve ekran görüntülerini ayıkla. Her adımı önce görürsün, istersen geri alırsın.</source>
        <translation>File the photos and videos piled up from your phone, WhatsApp and camera into folders by date; weed out copies, blurry shots and screenshots. You see every step first, and you can undo it if you like.</translation>
    </message>
    <message>
        <source>Bir klasörü ya da diski buraya sürükle</source>
        <translation>Drag a folder or disk here</translation>
    </message>
    <message>
        <source>Klasör Seç…</source>
        <translation>Choose Folder…</translation>
    </message>
    <message>
        <source>Silinenler Çöp Kutusu&apos;na gider</source>
        <translation>Deleted files go to the Trash</translation>
    </message>
    <message>
        <source>Fotoğraflar arşivine yalnızca izinle</source>
        <translation>The Photos library only with permission</translation>
    </message>
    <message>
        <source>İnternete bir şey gönderilmez</source>
        <translation>Nothing is sent to the internet</translation>
    </message>
    <message>
        <source>Kişiye ad ver</source>
        <translation>Name this person</translation>
    </message>
    <message>
        <source>Kaydet</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Yüzleri Bul</source>
        <translation>Find Faces</translation>
    </message>
    <message>
        <source>Fotoğraflardaki yüzleri bulur ve aynı kişiye benzeyenleri bir araya toplar. Gruplara ad verip klasöre kopyalayabilirsin.</source>
        <translation>Finds the faces in your photos and gathers those that look like the same person. You can name the groups and copy them into folders.</translation>
    </message>
    <message>
        <source>İki ya da daha çok fotoğrafta görünen yüz bulunmadı.</source>
        <translation>No face was found that appears in two or more photos.</translation>
    </message>
    <message>
        <source>Yüz gruplama yaklaşık bir eşleştirmedir; farklı kişiler aynı gruba düşebilir. Klasöre kopyalamadan önce gözden geçir.</source>
        <translation>Face grouping is an approximate match; different people may end up in the same group. Look them over before copying to a folder.</translation>
    </message>
    <message>
        <source>Ad Ver…</source>
        <translation>Name…</translation>
    </message>
    <message>
        <source>Klasöre Kopyala…</source>
        <translation>Copy to Folder…</translation>
    </message>
    <message>
        <source>Fotoğraflar&apos;a Aktar…</source>
        <translation>Import to Photos Library…</translation>
    </message>
    <message>
        <source>Dışa Al</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>“%@” klasörüne kopyala</source>
        <translation>Copy to the folder “%@”</translation>
    </message>
    <message>
        <source>%lld fotoğraf</source>
        <translation>%lld photos</translation>
    </message>
    <message>
        <source>Konum bilgisi (GPS) olan fotoğraf yok.</source>
        <translation>There are no photos with location data (GPS).</translation>
    </message>
    <message>
        <source>Yer adları uygulamanın içindeki şehir listesinden bulunur; konumlar internete gönderilmez.</source>
        <translation>Place names come from the city list built into the app; locations are never sent to the internet.</translation>
    </message>
    <message>
        <source>Fotoğraflar arşivi okunuyor…</source>
        <translation>Reading the Photos library…</translation>
    </message>
    <message>
        <source>%lld video · %lld sn</source>
        <translation>%lld videos · %lld s</translation>
    </message>
    <message>
        <source>Yıllar</source>
        <translation>Years</translation>
    </message>
    <message>
        <source>Türler</source>
        <translation>Types</translation>
    </message>
    <message>
        <source>Kurallarım</source>
        <translation>My Rules</translation>
    </message>
    <message>
        <source>Seri Çekimler</source>
        <translation>Bursts</translation>
    </message>
    <message>
        <source>Belgeler</source>
        <translation>Documents</translation>
    </message>
    <message>
        <source>Deneme modunda Fotoğraflar arşivine yazılmaz.</source>
        <translation>Nothing is written to the Photos library in test mode.</translation>
    </message>
    <message>
        <source>Silinmedi: %@</source>
        <translation>Not deleted: %@</translation>
    </message>
    <message>
        <source>Silme iptal edildi.</source>
        <translation>Deletion cancelled.</translation>
    </message>
    <message>
        <source>%lld öğe Fotoğraflar arşivinde “Son Silinenler”e taşındı; 30 gün içinde Fova Ayarları › Fotoğraflar Arşivi&apos;nden geri alabilirsin.</source>
        <translation>%lld items moved to “Recently Deleted” in the Photos library; you can restore them within 30 days from Fova Settings › Photos Library.</translation>
    </message>
    <message>
        <source>İşlem tamamlanamadı. (Fova hatası 1.)</source>
        <translation>The operation could not be completed. (Fova error 1.)</translation>
    </message>
    <message>
        <source>Başka bir iş sürerken albüm oluşturulamaz.</source>
        <translation>Albums cannot be created while other work is running.</translation>
    </message>
    <message>
        <source>Fotoğraflar&apos;da albümler oluşturuluyor…</source>
        <translation>Creating albums in the Photos library…</translation>
    </message>
    <message>
        <source>Albümler tamamlanamadı: %@</source>
        <translation>Albums could not be completed: %@</translation>
    </message>
    <message>
        <source>“Fova” klasöründe %lld albüme %lld ekleme yapıldı. Öğeler yerinde, arşiv değişmedi.</source>
        <translation>In the “Fova” folder, %lld albums received %lld additions. The items stay where they are; the library is unchanged.</translation>
    </message>
    <message>
        <source>Pilde bekliyor: %lld yeni öğe</source>
        <translation>Waiting for mains power: %lld new items</translation>
    </message>
    <message>
        <source>%lld dosya Fotoğraflar&apos;a eklensin mi?</source>
        <translation>Add %lld files to Photos?</translation>
    </message>
    <message>
        <source>Dosyalar Fotoğraflar arşivine kopyalanır; bu klasördeki özgünler yerinde kalır. Fova ilk seferde arşive ekleme izni isteyecek.</source>
        <translation>The files are copied into the Photos library; the originals in this folder stay where they are. The first time, Fova will ask for permission to add to the library.</translation>
    </message>
    <message>
        <source>Ekle</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Fotoğraflar izni verilmedi. Fova Ayarları › Fotoğraflar Arşivi&apos;nden açabilirsin.</source>
        <translation>Photos permission was not given. You can turn it on in Fova Settings › Photos Library.</translation>
    </message>
    <message>
        <source>%lld dosya Fotoğraflar&apos;a eklendi.</source>
        <translation>%lld files added to Photos.</translation>
    </message>
    <message>
        <source>Fotoğraflar&apos;a eklenemedi: %@</source>
        <translation>Could not add to Photos: %@</translation>
    </message>
    <message>
        <source>Videolar karşılaştırılıyor…</source>
        <translation>Comparing videos…</translation>
    </message>
    <message>
        <source>Kötü kareler aranıyor…</source>
        <translation>Looking for poor shots…</translation>
    </message>
    <message>
        <source>Albüm kilidi alınamadı: %@</source>
        <translation>Could not take the album lock: %@</translation>
    </message>
    <message>
        <source>%@: %lld yeni öğe, %lld ekleme</source>
        <translation>%@: %lld new items, %lld additions</translation>
    </message>
</context>
</TS>
