<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="tr_TR">
<context>
    <name>l10n</name>
    <message>
        <source>dosya artık yerinde değil</source>
        <translation>файла больше нет на прежнем месте</translation>
    </message>
    <message>
        <source>eski yerinde aynı adlı başka bir dosya var</source>
        <translation>на прежнем месте есть другой файл с тем же именем</translation>
    </message>
    <message>
        <source>dosya plandan sonra değişti</source>
        <translation>файл изменился после составления плана</translation>
    </message>
    <message>
        <source>Benzer fotoğraflar aranıyor…</source>
        <translation>Поиск похожих фотографий…</translation>
    </message>
    <message>
        <source>Fotoğrafların kalitesine bakılıyor…</source>
        <translation>Проверка качества фотографий…</translation>
    </message>
    <message>
        <source>Yüzler bulunuyor…</source>
        <translation>Поиск лиц…</translation>
    </message>
    <message>
        <source>Bitti: %lld dosya. Geçmiş&apos;ten geri alabilirsin.</source>
        <translation>Готово, файлов: %lld. Это можно отменить в Истории.</translation>
    </message>
    <message>
        <source>%lld dosya tamam, %lld dosyada sorun çıktı.</source>
        <translation>Готово файлов: %lld, с проблемами: %lld.</translation>
    </message>
    <message>
        <source>Bitti: %lld dosya.</source>
        <translation>Готово, файлов: %lld.</translation>
    </message>
    <message>
        <source>İşlem kaydı yazılamadı (%@): dosyalar değişti ama bu işlem Geçmiş&apos;ten geri alınamaz.</source>
        <translation>Не удалось записать журнал операции (%@): файлы изменены, но эту операцию нельзя отменить в Истории.</translation>
    </message>
    <message>
        <source>İşlem kaydı yazılamadı (%@); hiçbir dosyaya dokunulmadı.</source>
        <translation>Не удалось записать журнал операции (%@); ни один файл не затронут.</translation>
    </message>
    <message>
        <source>Geri alınıyor…</source>
        <translation>Отмена изменений…</translation>
    </message>
    <message>
        <source>Geri alındı: %lld dosya eski yerinde.</source>
        <translation>Отменено, файлов на прежнем месте: %lld.</translation>
    </message>
    <message>
        <source>%lld dosya geri alındı; %lld dosya alınamadı: %@</source>
        <translation>Возвращено файлов: %lld; не удалось вернуть: %lld: %@</translation>
    </message>
    <message>
        <source>Geçmiş kaydı yazılamadı; işlem orada eski haliyle görünüyor.</source>
        <translation>Не удалось записать историю; операция показана там в прежнем виде.</translation>
    </message>
    <message>
        <source>Kişi %lld</source>
        <translation>Человек %lld</translation>
    </message>
    <message>
        <source>Tarihe göre klasörlere kopyala</source>
        <translation>Копировать в папки по дате</translation>
    </message>
    <message>
        <source>Tarihe göre klasörlere taşı</source>
        <translation>Переместить в папки по дате</translation>
    </message>
    <message>
        <source>zaten yerinde</source>
        <translation>уже на месте</translation>
    </message>
    <message>
        <source>hedefte aynısı var</source>
        <translation>в месте назначения уже есть такой же файл</translation>
    </message>
    <message>
        <source>birebir kopyası aynı klasöre gidiyor</source>
        <translation>точная копия попадает в ту же папку</translation>
    </message>
    <message>
        <source>aynı adlı başka dosya var; “%@” olarak</source>
        <translation>есть другой файл с тем же именем; как «%@»</translation>
    </message>
    <message>
        <source>Adsız klasör</source>
        <translation>Папка без имени</translation>
    </message>
    <message>
        <source>Videolar</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>Plan hazırlanıyor…</source>
        <translation>Подготовка плана…</translation>
    </message>
    <message>
        <source>Önce işaretle.</source>
        <translation>Сначала отметьте файлы.</translation>
    </message>
    <message>
        <source>“%@” klasörü nerede açılsın?</source>
        <translation>Где создать папку «%@»?</translation>
    </message>
    <message>
        <source>Burayı Seç</source>
        <translation>Выбрать эту папку</translation>
    </message>
    <message>
        <source>Yeniden adlandır</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>adı zaten böyle</source>
        <translation>имя уже такое</translation>
    </message>
    <message>
        <source>Dosyalar taranıyor…</source>
        <translation>Сканирование файлов…</translation>
    </message>
    <message>
        <source>%lld dosya okunuyor…</source>
        <translation>Чтение файлов: %lld…</translation>
    </message>
    <message>
        <source>Birebir kopyalar aranıyor…</source>
        <translation>Поиск точных копий…</translation>
    </message>
    <message>
        <source>%lld benzer kare</source>
        <translation>Похожих кадров: %lld</translation>
    </message>
    <message>
        <source>en keskin</source>
        <translation>самый резкий</translation>
    </message>
    <message>
        <source>gözler açık</source>
        <translation>глаза открыты</translation>
    </message>
    <message>
        <source>Beklenmeyen bir hata oldu; iş yarıda kaldı.</source>
        <translation>Произошла непредвиденная ошибка; работа не завершена.</translation>
    </message>
    <message>
        <source>Düzenlenecek fotoğraf klasörünü ya da diski seç</source>
        <translation>Выберите папку с фотографиями или диск для упорядочивания</translation>
    </message>
    <message>
        <source>Seç</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>Fotoğraflar arşivine doğrudan dokunulmaz</source>
        <translation>Библиотека «Фото» напрямую не изменяется</translation>
    </message>
    <message>
        <source>Bu klasör bir Fotoğraflar arşivinin içinde. Fova onun içindeki dosyaları taşımaz ya da silmez; arşivi bozabilir. Fotoğrafları önce arşivin dışında bir klasöre kopyala, sonra o klasörü seç.</source>
        <translation>Эта папка находится внутри библиотеки «Фото». Fova не перемещает и не удаляет файлы внутри неё: это может повредить библиотеку. Сначала скопируйте фотографии в папку вне библиотеки, затем выберите эту папку.</translation>
    </message>
    <message>
        <source>Genel Bakış</source>
        <translation>Обзор</translation>
    </message>
    <message>
        <source>Tarihe Göre Klasörle</source>
        <translation>Папки по дате</translation>
    </message>
    <message>
        <source>Yeniden Adlandır</source>
        <translation>Переименование</translation>
    </message>
    <message>
        <source>Birebir Kopyalar</source>
        <translation>Точные копии</translation>
    </message>
    <message>
        <source>Benzerler</source>
        <translation>Похожие</translation>
    </message>
    <message>
        <source>Bulanık</source>
        <translation>Размытые</translation>
    </message>
    <message>
        <source>Çok Karanlık</source>
        <translation>Слишком тёмные</translation>
    </message>
    <message>
        <source>Ekran Görüntüleri</source>
        <translation>Снимки экрана</translation>
    </message>
    <message>
        <source>Belge Fotoğrafları</source>
        <translation>Фото документов</translation>
    </message>
    <message>
        <source>Kişiler</source>
        <translation>Люди</translation>
    </message>
    <message>
        <source>Yerler</source>
        <translation>Места</translation>
    </message>
    <message>
        <source>Geçmiş</source>
        <translation>История</translation>
    </message>
    <message>
        <source>Fotoğraflar Arşivi</source>
        <translation>Библиотека «Фото»</translation>
    </message>
    <message>
        <source>Kopyalar</source>
        <translation>Дубликаты</translation>
    </message>
    <message>
        <source>Benzer Kareler</source>
        <translation>Похожие кадры</translation>
    </message>
    <message>
        <source>Benzer Videolar</source>
        <translation>Похожие видео</translation>
    </message>
    <message>
        <source>Otomatik Albümler</source>
        <translation>Автоматические альбомы</translation>
    </message>
    <message>
        <source>EXIF çekim tarihi</source>
        <translation>Дата съёмки EXIF</translation>
    </message>
    <message>
        <source>Video kayıt tarihi</source>
        <translation>Дата записи видео</translation>
    </message>
    <message>
        <source>Dosya adındaki tarih</source>
        <translation>Дата в имени файла</translation>
    </message>
    <message>
        <source>Dosya tarihi</source>
        <translation>Дата файла</translation>
    </message>
    <message>
        <source>%@ yakını</source>
        <translation>около %@</translation>
    </message>
    <message>
        <source>Kurulum adımı başarısız (%@).</source>
        <translation>Шаг установки не выполнен (%@).</translation>
    </message>
    <message>
        <source>Güncelleme sunucusuna ulaşılamadı.</source>
        <translation>Не удалось связаться с сервером обновлений.</translation>
    </message>
    <message>
        <source>Sürüm bilgisi doğrulanamadı; güncelleme yapılmadı.</source>
        <translation>Не удалось проверить сведения о версии; обновление не выполнено.</translation>
    </message>
    <message>
        <source>İndirilen dosya bozuk; güncelleme yapılmadı.</source>
        <translation>Загруженный файл повреждён; обновление не выполнено.</translation>
    </message>
    <message>
        <source>İndirilen paket beklenen Fova sürümü değil.</source>
        <translation>Загруженный пакет — не та версия Fova, которая ожидалась.</translation>
    </message>
    <message>
        <source>İnternet bağlantısı yok ya da sunucu yanıt vermedi.</source>
        <translation>Нет подключения к интернету, или сервер не ответил.</translation>
    </message>
    <message>
        <source>Sürüm bilgisi okunamadı.</source>
        <translation>Не удалось прочитать сведения о версии.</translation>
    </message>
    <message>
        <source>bu işlem için izin yok</source>
        <translation>нет разрешения на эту операцию</translation>
    </message>
    <message>
        <source>diskte yeterli yer yok</source>
        <translation>недостаточно места на диске</translation>
    </message>
    <message>
        <source>disk salt okunur</source>
        <translation>диск доступен только для чтения</translation>
    </message>
    <message>
        <source>diske okunurken ya da yazılırken hata oluştu</source>
        <translation>ошибка при чтении с диска или записи на него</translation>
    </message>
    <message>
        <source>dosya adı çok uzun</source>
        <translation>слишком длинное имя файла</translation>
    </message>
    <message>
        <source>dosya başka bir diske taşınamıyor</source>
        <translation>файл нельзя переместить на другой диск</translation>
    </message>
    <message>
        <source>orada aynı adlı bir dosya var</source>
        <translation>там уже есть файл с тем же именем</translation>
    </message>
    <message>
        <source>yoldaki bir ad klasör değil</source>
        <translation>одно из имён в пути — не папка</translation>
    </message>
    <message>
        <source>bu bir klasör, dosya değil</source>
        <translation>это папка, а не файл</translation>
    </message>
    <message>
        <source>dosya ya da klasör bulunamadı</source>
        <translation>файл или папка не найдены</translation>
    </message>
    <message>
        <source>yoldaki bağlantılar birbirini gösteriyor</source>
        <translation>ссылки в пути указывают друг на друга</translation>
    </message>
    <message>
        <source>dosya şu anda kullanımda</source>
        <translation>файл сейчас используется</translation>
    </message>
    <message>
        <source>bu ad ya da işlem bu diskte geçersiz</source>
        <translation>это имя или операция недопустимы на этом диске</translation>
    </message>
    <message>
        <source>dosya bu disk için çok büyük</source>
        <translation>файл слишком велик для этого диска</translation>
    </message>
    <message>
        <source>klasör boş değil</source>
        <translation>папка не пуста</translation>
    </message>
    <message>
        <source>klasörde çok fazla öğe var</source>
        <translation>в папке слишком много элементов</translation>
    </message>
    <message>
        <source>disk bu işlemi desteklemiyor</source>
        <translation>диск не поддерживает эту операцию</translation>
    </message>
    <message>
        <source>disk artık bağlı değil</source>
        <translation>диск больше не подключён</translation>
    </message>
    <message>
        <source>aynı anda çok fazla dosya açık</source>
        <translation>открыто слишком много файлов одновременно</translation>
    </message>
    <message>
        <source>ağ diskindeki dosya artık geçerli değil</source>
        <translation>файл на сетевом диске больше не действителен</translation>
    </message>
    <message>
        <source>Fova Hakkında</source>
        <translation>О программе Fova</translation>
    </message>
    <message>
        <source>Ayarlar…</source>
        <translation>Настройки…</translation>
    </message>
    <message>
        <source>Güncellemeleri Denetle…</source>
        <translation>Проверить обновления…</translation>
    </message>
    <message>
        <source>Çık</source>
        <translation>Выйти</translation>
    </message>
    <message>
        <source>Dosya</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Klasör Ekle…</source>
        <translation>Добавить папку…</translation>
    </message>
    <message>
        <source>Yeniden Tara</source>
        <translation>Пересканировать</translation>
    </message>
    <message>
        <source>Düzenle </source>
        <translation>Упорядочить</translation>
    </message>
    <message>
        <source>Yardım</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>%@ Web Sayfası</source>
        <translation>Веб-страница %@</translation>
    </message>
    <message>
        <source>Sürüm %@</source>
        <translation>Версия %@</translation>
    </message>
    <message>
        <source>Kötü fotoğraflar</source>
        <translation>Плохие фотографии</translation>
    </message>
    <message>
        <source>Vazgeç</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>İş bitince Fova kapanacak.</source>
        <translation>Fova закроется, когда работа завершится.</translation>
    </message>
    <message>
        <source>Sistem dili</source>
        <translation>Язык системы</translation>
    </message>
    <message>
        <source>Yeni dil, Fova yeniden açılınca geçerli olur.</source>
        <translation>Новый язык будет применён, когда Fova откроется снова.</translation>
    </message>
    <message>
        <source>Şimdi Yeniden Aç</source>
        <translation>Перезапустить сейчас</translation>
    </message>
    <message>
        <source>Sonra</source>
        <translation>Позже</translation>
    </message>
    <message>
        <source>Genel</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Güncelleme</source>
        <translation>Обновление</translation>
    </message>
    <message>
        <source>Fotoğraflar arşivi açılamadı: %@</source>
        <translation>Не удалось открыть библиотеку «Фото»: %@</translation>
    </message>
    <message>
        <source>katalog dosyası yok.</source>
        <translation>нет файла каталога.</translation>
    </message>
    <message>
        <source>arşiv Fova&apos;nın daha yeni bir sürümüyle oluşturulmuş.</source>
        <translation>библиотека создана более новой версией Fova.</translation>
    </message>
    <message>
        <source>bu dosya bir Fova arşiv katalogu değil.</source>
        <translation>этот файл — не каталог библиотеки Fova.</translation>
    </message>
    <message>
        <source>katalog okunamıyor.</source>
        <translation>не удаётся прочитать каталог.</translation>
    </message>
    <message>
        <source>“%@” klasörü yok.</source>
        <translation>папки «%@» нет.</translation>
    </message>
    <message>
        <source>arşiv klasörünün adı “.photoslibrary” ile bitmeli.</source>
        <translation>имя папки библиотеки должно оканчиваться на «.photoslibrary».</translation>
    </message>
    <message>
        <source>bu klasörde zaten bir arşiv var.</source>
        <translation>в этой папке уже есть библиотека.</translation>
    </message>
    <message>
        <source>Arşiv klasörünün adı “.photoslibrary” ile bitmeli: %@</source>
        <translation>Имя папки библиотеки должно оканчиваться на «.photoslibrary»: %@</translation>
    </message>
    <message>
        <source>İzin kaydı yazılamadı: %@</source>
        <translation>Не удалось записать разрешение: %@</translation>
    </message>
    <message>
        <source>Tarifte “%@” geçersiz.</source>
        <translation>В рецепте недопустимо «%@».</translation>
    </message>
    <message>
        <source>Tarifte “%@” bilinmiyor.</source>
        <translation>В рецепте неизвестно «%@».</translation>
    </message>
    <message>
        <source>Tarifteki “%@” öğesi bulunamadı.</source>
        <translation>Элемент рецепта «%@» не найден.</translation>
    </message>
    <message>
        <source>“%@” için bu biçimde resim yazılamıyor.</source>
        <translation>Для «%@» нельзя записать изображение в этом формате.</translation>
    </message>
    <message>
        <source>“%@” kopyalanamadı: %@</source>
        <translation>Не удалось скопировать «%@»: %@</translation>
    </message>
    <message>
        <source>Tarif okunamadı: %@</source>
        <translation>Не удалось прочитать рецепт: %@</translation>
    </message>
    <message>
        <source>“%@” bir klasör değil.</source>
        <translation>«%@» — не папка.</translation>
    </message>
    <message>
        <source>“%@” klasörü boş değil.</source>
        <translation>Папка «%@» не пуста.</translation>
    </message>
    <message>
        <source>“%@” klasörü oluşturulamadı.</source>
        <translation>Не удалось создать папку «%@».</translation>
    </message>
    <message>
        <source>Fova, Fotoğraflar arşivine erişmek istiyor.</source>
        <translation>Fova запрашивает доступ к библиотеке «Фото».</translation>
    </message>
    <message>
        <source>Arşiv: %@
Silme ve albüm oluşturma için okuma-yazma izni gerekir; Fova sen onaylamadan hiçbir şeyi değiştirmez.</source>
        <translation>Библиотека: %@
Для удаления и создания альбомов нужен доступ на чтение и запись; Fova ничего не меняет без вашего подтверждения.</translation>
    </message>
    <message>
        <source>Tam Erişime İzin Ver</source>
        <translation>Разрешить полный доступ</translation>
    </message>
    <message>
        <source>İzin Verme</source>
        <translation>Не разрешать</translation>
    </message>
    <message>
        <source>Fova, Fotoğraflar arşivine öğe eklemek istiyor.</source>
        <translation>Fova хочет добавить объекты в библиотеку «Фото».</translation>
    </message>
    <message>
        <source>Eklemeye İzin Ver</source>
        <translation>Разрешить добавление</translation>
    </message>
    <message>
        <source>Çözümleme bu bilgisayarda yapılır; hiçbir fotoğraf internete gönderilmez.</source>
        <translation>Анализ выполняется на этом компьютере; ни одна фотография не отправляется в интернет.</translation>
    </message>
    <message>
        <source>Çöp Kutusu&apos;na Taşı…</source>
        <translation>Переместить в корзину…</translation>
    </message>
    <message>
        <source>Silmek istediklerine tıkla</source>
        <translation>Нажмите на те, что хотите удалить</translation>
    </message>
    <message>
        <source>%lld dosya işaretli · %@</source>
        <translation>Отмечено файлов: %lld · %@</translation>
    </message>
    <message>
        <source>İşaretleri Kaldır</source>
        <translation>Снять отметки</translation>
    </message>
    <message>
        <source>Çöp Kutusu&apos;na taşı</source>
        <translation>Переместить в корзину</translation>
    </message>
    <message>
        <source>Bu kurulum kendiliğinden güncellenemez; yeni sürüm indirme sayfasında.</source>
        <translation>Эта установка не может обновиться сама; новая версия есть на странице загрузки.</translation>
    </message>
    <message>
        <source>Bu hesapla %@ klasörüne yazılamıyor; yeni sürüm indirme sayfasında.</source>
        <translation>С этой учётной записью нельзя писать в папку %@; новая версия есть на странице загрузки.</translation>
    </message>
    <message>
        <source>Geçersiz indirme adresi.</source>
        <translation>Неверный адрес загрузки.</translation>
    </message>
    <message>
        <source>Yüz modeli eksik olduğu için kişiler gruplanamıyor.</source>
        <translation>Людей нельзя сгруппировать: нет модели лиц.</translation>
    </message>
    <message>
        <source>Durdur</source>
        <translation>Остановить</translation>
    </message>
    <message>
        <source>Kaldığı yerden devam eder; durdurabilirsin.</source>
        <translation>Продолжится с того же места; можно остановить.</translation>
    </message>
    <message>
        <source>Fotoğraf arşivini düzene sok</source>
        <translation>Наведите порядок в фотоархиве</translation>
    </message>
    <message>
        <source>Klasör Ekle</source>
        <translation>Добавить папку</translation>
    </message>
    <message>
        <source>Düzenlenecek klasörü ya da diski seç</source>
        <translation>Выберите папку или диск для упорядочивания</translation>
    </message>
    <message>
        <source>Kaynakları yeniden tara</source>
        <translation>Пересканировать источники</translation>
    </message>
    <message>
        <source>%lld adım</source>
        <translation>Шагов: %lld</translation>
    </message>
    <message>
        <source>Uygula</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Önizle…</source>
        <translation>Просмотр…</translation>
    </message>
    <message>
        <source>Yıl / Ay</source>
        <translation>Год / Месяц</translation>
    </message>
    <message>
        <source>Yıl / Ay-Gün</source>
        <translation>Год / Месяц-День</translation>
    </message>
    <message>
        <source>Yıl / Tam tarih</source>
        <translation>Год / Полная дата</translation>
    </message>
    <message>
        <source>Videoları ayrı “Videolar” klasörüne koy</source>
        <translation>Помещать видео в отдельную папку «Videolar»</translation>
    </message>
    <message>
        <source>Yerinde</source>
        <translation>На месте</translation>
    </message>
    <message>
        <source>Taşı</source>
        <translation>Переместить</translation>
    </message>
    <message>
        <source>Kopyala (özgünler yerinde kalır)</source>
        <translation>Копировать (оригиналы остаются на месте)</translation>
    </message>
    <message>
        <source>İşlem</source>
        <translation>Действие</translation>
    </message>
    <message>
        <source>Klasör yapısı</source>
        <translation>Структура папок</translation>
    </message>
    <message>
        <source>Hedef</source>
        <translation>Назначение</translation>
    </message>
    <message>
        <source>Başka Klasör…</source>
        <translation>Другая папка…</translation>
    </message>
    <message>
        <source>Örnek</source>
        <translation>Пример</translation>
    </message>
    <message>
        <source>Hedef Yap</source>
        <translation>Сделать назначением</translation>
    </message>
    <message>
        <source>Fotoğraflar arşivi hedef olamaz.</source>
        <translation>Библиотека «Фото» не может быть местом назначения.</translation>
    </message>
    <message>
        <source>%lld dosya EXIF tarihine göre klasörlere yerleşir</source>
        <translation>Файлов: %lld — будут разложены по папкам по дате EXIF</translation>
    </message>
    <message>
        <source>Seçili klasörün kendisi (yerinde düzenle)</source>
        <translation>Сама выбранная папка (упорядочить на месте)</translation>
    </message>
    <message>
        <source>Bütün dosyalara tutarlı, tarihli adlar</source>
        <translation>Единые имена с датой для всех файлов</translation>
    </message>
    <message>
        <source>Şablon</source>
        <translation>Шаблон</translation>
    </message>
    <message>
        <source>Etiketler: {Y} yıl, {M} ay, {D} gün, {h} saat, {m} dakika, {s} saniye, {kamera} kamera modeli, {ad} eski ad, {n} sıra no. Uzantı korunur; aynı ad çıkarsa -2, -3 eklenir.</source>
        <translation>Метки: {Y} год, {M} месяц, {D} день, {h} час, {m} минута, {s} секунда, {kamera} модель камеры, {ad} старое имя, {n} порядковый номер. Расширение сохраняется; при совпадении имён добавляется -2, -3.</translation>
    </message>
    <message>
        <source>taşınacak</source>
        <translation>к перемещению</translation>
    </message>
    <message>
        <source>kopyalanacak</source>
        <translation>к копированию</translation>
    </message>
    <message>
        <source>yeniden adlandırılacak</source>
        <translation>к переименованию</translation>
    </message>
    <message>
        <source>Çöp Kutusu&apos;na gidecek</source>
        <translation>в корзину</translation>
    </message>
    <message>
        <source>Çöp Kutusu</source>
        <translation>Корзина</translation>
    </message>
    <message>
        <source>%lld atlanacak</source>
        <translation>пропускается: %lld</translation>
    </message>
    <message>
        <source>%lld dosya atlanacak</source>
        <translation>Будет пропущено файлов: %lld</translation>
    </message>
    <message>
        <source>Hiçbir dosyanın üzerine yazılmaz. Silinenler Çöp Kutusu&apos;na gider. İşlem günlüğe yazılır; Geçmiş&apos;ten geri alabilirsin.</source>
        <translation>Ни один файл не перезаписывается. Удалённое попадает в корзину. Операция записывается в журнал; её можно отменить в Истории.</translation>
    </message>
    <message>
        <source>Geri Al</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Ayrıntıları Göster</source>
        <translation>Показать подробности</translation>
    </message>
    <message>
        <source>Günlükten Kaldır</source>
        <translation>Удалить из журнала</translation>
    </message>
    <message>
        <source>%lld dosya</source>
        <translation>файлов: %lld</translation>
    </message>
    <message>
        <source>%lld sorun</source>
        <translation>проблем: %lld</translation>
    </message>
    <message>
        <source>geri alındı</source>
        <translation>отменено</translation>
    </message>
    <message>
        <source>Henüz bir işlem yapılmadı.</source>
        <translation>Пока не выполнено ни одной операции.</translation>
    </message>
    <message>
        <source>Her işlem günlüğe yazılır; buradan geri alabilirsin</source>
        <translation>Каждая операция записывается в журнал; отсюда её можно отменить</translation>
    </message>
    <message>
        <source>Rapor yazılamadı.</source>
        <translation>Не удалось записать отчёт.</translation>
    </message>
    <message>
        <source>Rapor açılamadı.</source>
        <translation>Не удалось открыть отчёт.</translation>
    </message>
    <message>
        <source>İlk 2000 satır gösteriliyor.</source>
        <translation>Показаны первые 2000 строк.</translation>
    </message>
    <message>
        <source>Nereye</source>
        <translation>Куда</translation>
    </message>
    <message>
        <source>Fotoğraflar arşivine erişim izni yok.</source>
        <translation>Нет разрешения на доступ к библиотеке «Фото».</translation>
    </message>
    <message>
        <source>Öğe bulunamadı.</source>
        <translation>Объект не найден.</translation>
    </message>
    <message>
        <source>“%@” bir fotoğraf ya da video değil.</source>
        <translation>«%@» не является фото или видео.</translation>
    </message>
    <message>
        <source>Bu işlem arayüz iş parçacığında çalıştırılamaz.</source>
        <translation>Эту операцию нельзя выполнять в потоке интерфейса.</translation>
    </message>
    <message>
        <source>İşlem iptal edildi.</source>
        <translation>Операция отменена.</translation>
    </message>
    <message>
        <source>Geçersiz işlem.</source>
        <translation>Недопустимая операция.</translation>
    </message>
    <message>
        <source>%lld öğe silinsin mi?</source>
        <translation>Удалить объекты (%lld)?</translation>
    </message>
    <message>
        <source>Silinenler Fotoğraflar arşivinde “Son Silinenler”e gider ve 30 gün içinde geri alınabilir.</source>
        <translation>Удалённые объекты попадают в «Недавно удалённые» библиотеки «Фото» и могут быть восстановлены в течение 30 дней.</translation>
    </message>
    <message>
        <source>Sil</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Aç</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Dosya Yöneticisinde Göster</source>
        <translation>Показать в файловом менеджере</translation>
    </message>
    <message>
        <source>Hızlı Bak</source>
        <translation>Быстрый просмотр</translation>
    </message>
    <message>
        <source>Önizleme yapılamadı.</source>
        <translation>Не удалось создать предпросмотр.</translation>
    </message>
    <message>
        <source>EN İYİ</source>
        <translation>ЛУЧШЕЕ</translation>
    </message>
    <message>
        <source>Konum (şehir)</source>
        <translation>Место (город)</translation>
    </message>
    <message>
        <source>Kaynak</source>
        <translation>Источник</translation>
    </message>
    <message>
        <source>Tür</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>fotoğraf / video</source>
        <translation>фото / видео</translation>
    </message>
    <message>
        <source>Yıl</source>
        <translation>Год</translation>
    </message>
    <message>
        <source>Ay</source>
        <translation>Месяц</translation>
    </message>
    <message>
        <source>Kamera</source>
        <translation>Камера</translation>
    </message>
    <message>
        <source>Favori</source>
        <translation>Избранное</translation>
    </message>
    <message>
        <source>evet</source>
        <translation>да</translation>
    </message>
    <message>
        <source>Dosya adı</source>
        <translation>Имя файла</translation>
    </message>
    <message>
        <source>video</source>
        <translation>видео</translation>
    </message>
    <message>
        <source>WhatsApp</source>
        <translation>WhatsApp</translation>
    </message>
    <message>
        <source>İndirilenler</source>
        <translation>Загрузки</translation>
    </message>
    <message>
        <source>Diğer</source>
        <translation>Другое</translation>
    </message>
    <message>
        <source>Klasörü Göster</source>
        <translation>Показать папку</translation>
    </message>
    <message>
        <source>Bulanıklık eşiği</source>
        <translation>Порог размытости</translation>
    </message>
    <message>
        <source>az</source>
        <translation>меньше</translation>
    </message>
    <message>
        <source>çok</source>
        <translation>больше</translation>
    </message>
    <message>
        <source>Yüksek değer daha çok fotoğrafı bulanık sayar. Değişiklik bir sonraki çözümlemede geçerli olur.</source>
        <translation>Чем выше значение, тем больше фотографий считаются размытыми. Изменение вступит в силу при следующем анализе.</translation>
    </message>
    <message>
        <source>Yüz eşleştirme</source>
        <translation>Сопоставление лиц</translation>
    </message>
    <message>
        <source>sıkı</source>
        <translation>строго</translation>
    </message>
    <message>
        <source>gevşek</source>
        <translation>свободно</translation>
    </message>
    <message>
        <source>Gizlilik ve güvenlik</source>
        <translation>Конфиденциальность и безопасность</translation>
    </message>
    <message>
        <source>Fotoğrafların hiçbir sunucuya gönderilmez; yüz, benzerlik ve kalite çözümlemesi bu bilgisayarda yapılır. Silinenler her zaman Çöp Kutusu&apos;na gider. Fotoğraflar arşivinin içine dokunulmaz. Tek ağ isteği güncelleme denetimidir.</source>
        <translation>Ваши фотографии никогда не отправляются на сервер; анализ лиц, сходства и качества выполняется на этом компьютере. Удалённое всегда попадает в Корзину. Содержимое медиатеки Фото не затрагивается. Единственный сетевой запрос — проверка обновлений.</translation>
    </message>
    <message>
        <source>İşlem günlüğü</source>
        <translation>Журнал операций</translation>
    </message>
    <message>
        <source>Birebir kopya bulunmadı.</source>
        <translation>Точных копий не найдено.</translation>
    </message>
    <message>
        <source>Fazlalıkları İşaretle</source>
        <translation>Отметить лишние</translation>
    </message>
    <message>
        <source>Her grupta biri (yeşil çerçeveli) kalır. Dosyalar bayt bayt aynıdır (SHA-256).</source>
        <translation>В каждой группе остаётся один файл (в зелёной рамке). Файлы совпадают побайтно (SHA-256).</translation>
    </message>
    <message>
        <source>Birebir kopyaları Çöp Kutusu&apos;na taşı</source>
        <translation>Переместить точные копии в корзину</translation>
    </message>
    <message>
        <source>%lld grup · fazlalıklar %@ yer kaplıyor</source>
        <translation>Групп: %lld · лишние занимают %@</translation>
    </message>
    <message>
        <source>öneri:</source>
        <translation>совет:</translation>
    </message>
    <message>
        <source>Fotoğrafları Çözümle</source>
        <translation>Проанализировать фото</translation>
    </message>
    <message>
        <source>Odak dışı ve titrek fotoğraflar</source>
        <translation>Нерезкие и смазанные фото</translation>
    </message>
    <message>
        <source>Cepte çekilmiş ya da neredeyse simsiyah kareler</source>
        <translation>Снятые в кармане или почти чёрные кадры</translation>
    </message>
    <message>
        <source>Telefon ve bilgisayar ekran görüntüleri</source>
        <translation>Снимки экрана телефона и компьютера</translation>
    </message>
    <message>
        <source>Fiş, belge, ekran ve tahta fotoğrafları</source>
        <translation>Фото чеков, документов, экранов и досок</translation>
    </message>
    <message>
        <source>Bulanık, çok karanlık, ekran görüntüsü ve belge fotoğraflarını ayrı gruplara ayırır. Hiçbir şey kendiliğinden silinmez.</source>
        <translation>Раскладывает размытые, слишком тёмные фото, снимки экрана и фото документов по отдельным группам. Само ничего не удаляется.</translation>
    </message>
    <message>
        <source>“%@” klasörüne taşı</source>
        <translation>Переместить в папку «%@»</translation>
    </message>
    <message>
        <source>Tümünü İşaretle</source>
        <translation>Отметить все</translation>
    </message>
    <message>
        <source>Bu grupta fotoğraf yok.</source>
        <translation>В этой группе нет фото.</translation>
    </message>
    <message>
        <source>Klasöre Taşı…</source>
        <translation>Переместить в папку…</translation>
    </message>
    <message>
        <source>%@: Çöp Kutusu&apos;na taşı</source>
        <translation>%@: переместить в корзину</translation>
    </message>
    <message>
        <source>%lld fotoğraf · %@</source>
        <translation>Фото: %lld · %@</translation>
    </message>
    <message>
        <source>Benzerleri Bul</source>
        <translation>Найти похожие</translation>
    </message>
    <message>
        <source>Seri çekimleri, aynı anın birkaç karesini ve yeniden kaydedilmiş fotoğrafları bulur. Her grupta en keskin, gözleri açık kare önerilir.</source>
        <translation>Находит серии, несколько кадров одного момента и пересохранённые фото. В каждой группе предлагается самый резкий кадр с открытыми глазами.</translation>
    </message>
    <message>
        <source>Çok benzer</source>
        <translation>Очень похожие</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Обычно</translation>
    </message>
    <message>
        <source>Gevşek</source>
        <translation>Свободно</translation>
    </message>
    <message>
        <source>Benzerlik</source>
        <translation>Сходство</translation>
    </message>
    <message>
        <source>En İyiler Dışındakileri İşaretle</source>
        <translation>Отметить все, кроме лучших</translation>
    </message>
    <message>
        <source>Benzer fotoğraf bulunmadı.</source>
        <translation>Похожих фото не найдено.</translation>
    </message>
    <message>
        <source>Benzer kareleri Çöp Kutusu&apos;na taşı</source>
        <translation>Переместить похожие кадры в корзину</translation>
    </message>
    <message>
        <source>%lld grup</source>
        <translation>Групп: %lld</translation>
    </message>
    <message>
        <source>fotoğraf</source>
        <translation>фото</translation>
    </message>
    <message>
        <source>toplam boyut</source>
        <translation>общий размер</translation>
    </message>
    <message>
        <source>birebir kopya grubu</source>
        <translation>групп точных копий</translation>
    </message>
    <message>
        <source>Tarih aralığı</source>
        <translation>Диапазон дат</translation>
    </message>
    <message>
        <source>Tarih nereden alındı</source>
        <translation>Откуда взяты даты</translation>
    </message>
    <message>
        <source>Önce EXIF çekim tarihine, yoksa dosya adındaki tarihe (IMG_20261202…, WhatsApp Image 2026-12-02…), o da yoksa dosya tarihine bakılır.</source>
        <translation>Сначала берётся дата съёмки из EXIF, затем дата в имени файла (IMG_20261202…, WhatsApp Image 2026-12-02…), а если её нет — дата файла.</translation>
    </message>
    <message>
        <source>Ne yapmak istersin?</source>
        <translation>Что вы хотите сделать?</translation>
    </message>
    <message>
        <source>Yıl/Ay klasörlerine taşı ya da kopyala</source>
        <translation>Переместить или скопировать в папки год/месяц</translation>
    </message>
    <message>
        <source>Seri çekimlerde en iyi kareyi seç</source>
        <translation>Выбрать лучший кадр в сериях</translation>
    </message>
    <message>
        <source>Bulanık, karanlık, ekran görüntüsü, belge</source>
        <translation>Размытые, тёмные, снимки экрана, документы</translation>
    </message>
    <message>
        <source>Aynı kişinin fotoğraflarını topla</source>
        <translation>Собрать фотографии одного человека</translation>
    </message>
    <message>
        <source>Birebir kopya yok</source>
        <translation>Точных копий нет</translation>
    </message>
    <message>
        <source>%lld grup · %@ boşa yer</source>
        <translation>групп: %lld · впустую %@</translation>
    </message>
    <message>
        <source>Konum bilgisi olan fotoğraf yok</source>
        <translation>Нет фотографий с геоданными</translation>
    </message>
    <message>
        <source>%lld yer</source>
        <translation>мест: %lld</translation>
    </message>
    <message>
        <source>Listeden çıkar (dosyalara dokunulmaz)</source>
        <translation>Убрать из списка (файлы не затрагиваются)</translation>
    </message>
    <message>
        <source>Klasör seç…</source>
        <translation>Выбрать папку…</translation>
    </message>
    <message>
        <source>Kötü Kareler</source>
        <translation>Неудачные снимки</translation>
    </message>
    <message>
        <source>Kaynaklar</source>
        <translation>Источники</translation>
    </message>
    <message>
        <source>Düzenle</source>
        <translation>Упорядочить</translation>
    </message>
    <message>
        <source>Temizle</source>
        <translation>Очистка</translation>
    </message>
    <message>
        <source>Keşfet</source>
        <translation>Обзор по темам</translation>
    </message>
    <message>
        <source>Telefondan, WhatsApp&apos;tan ve kameradan biriken fotoğraf ve videoları tarihe göre klasörle; kopyaları, bulanıkları ve ekran görüntülerini ayıkla. Her adımı önce görürsün, istersen geri alırsın.</source>
        <translation>Разложите фото и видео с телефона, из WhatsApp и с камеры по папкам по датам; отберите копии, размытые снимки и снимки экрана. Каждый шаг вы сначала видите и при желании можете отменить.</translation>
    </message>
    <message>
        <source>Bir klasörü ya da diski buraya sürükle</source>
        <translation>Перетащите сюда папку или диск</translation>
    </message>
    <message>
        <source>Klasör Seç…</source>
        <translation>Выбрать папку…</translation>
    </message>
    <message>
        <source>Silinenler Çöp Kutusu&apos;na gider</source>
        <translation>Удалённое попадает в Корзину</translation>
    </message>
    <message>
        <source>Fotoğraflar arşivine yalnızca izinle</source>
        <translation>К библиотеке «Фото» — только с разрешения</translation>
    </message>
    <message>
        <source>İnternete bir şey gönderilmez</source>
        <translation>В интернет ничего не отправляется</translation>
    </message>
    <message>
        <source>Kişiye ad ver</source>
        <translation>Назвать человека</translation>
    </message>
    <message>
        <source>Kaydet</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Yüzleri Bul</source>
        <translation>Найти лица</translation>
    </message>
    <message>
        <source>Fotoğraflardaki yüzleri bulur ve aynı kişiye benzeyenleri bir araya toplar. Gruplara ad verip klasöre kopyalayabilirsin.</source>
        <translation>Находит лица на фотографиях и собирает вместе похожие на одного человека. Группам можно дать имена и скопировать их в папки.</translation>
    </message>
    <message>
        <source>İki ya da daha çok fotoğrafta görünen yüz bulunmadı.</source>
        <translation>Не найдено лиц, которые встречаются на двух или более фотографиях.</translation>
    </message>
    <message>
        <source>Yüz gruplama yaklaşık bir eşleştirmedir; farklı kişiler aynı gruba düşebilir. Klasöre kopyalamadan önce gözden geçir.</source>
        <translation>Группировка лиц — приблизительное сопоставление; разные люди могут попасть в одну группу. Проверьте перед копированием в папку.</translation>
    </message>
    <message>
        <source>Ad Ver…</source>
        <translation>Назвать…</translation>
    </message>
    <message>
        <source>Klasöre Kopyala…</source>
        <translation>Скопировать в папку…</translation>
    </message>
    <message>
        <source>Fotoğraflar&apos;a Aktar…</source>
        <translation>Импортировать в библиотеку «Фото»…</translation>
    </message>
    <message>
        <source>Dışa Al</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>“%@” klasörüne kopyala</source>
        <translation>Скопировать в папку «%@»</translation>
    </message>
    <message>
        <source>%lld fotoğraf</source>
        <translation>Фото: %lld</translation>
    </message>
    <message>
        <source>Konum bilgisi (GPS) olan fotoğraf yok.</source>
        <translation>Нет фотографий с данными о местоположении (GPS).</translation>
    </message>
    <message>
        <source>Yer adları uygulamanın içindeki şehir listesinden bulunur; konumlar internete gönderilmez.</source>
        <translation>Названия мест берутся из встроенного в программу списка городов; местоположения не отправляются в интернет.</translation>
    </message>
    <message>
        <source>Fotoğraflar arşivi okunuyor…</source>
        <translation>Чтение библиотеки «Фото»…</translation>
    </message>
    <message>
        <source>%lld video · %lld sn</source>
        <translation>Видео: %lld · %lld с</translation>
    </message>
    <message>
        <source>Yıllar</source>
        <translation>Годы</translation>
    </message>
    <message>
        <source>Türler</source>
        <translation>Типы</translation>
    </message>
    <message>
        <source>Kurallarım</source>
        <translation>Мои правила</translation>
    </message>
    <message>
        <source>Seri Çekimler</source>
        <translation>Серии</translation>
    </message>
    <message>
        <source>Belgeler</source>
        <translation>Документы</translation>
    </message>
    <message>
        <source>Deneme modunda Fotoğraflar arşivine yazılmaz.</source>
        <translation>В тестовом режиме в фотоархив ничего не записывается.</translation>
    </message>
    <message>
        <source>Silinmedi: %@</source>
        <translation>Не удалено: %@</translation>
    </message>
    <message>
        <source>Silme iptal edildi.</source>
        <translation>Удаление отменено.</translation>
    </message>
    <message>
        <source>%lld öğe Fotoğraflar arşivinde “Son Silinenler”e taşındı; 30 gün içinde Fova Ayarları › Fotoğraflar Arşivi&apos;nden geri alabilirsin.</source>
        <translation>Объектов перемещено в «Недавно удалённые» фотоархива: %lld; их можно восстановить в течение 30 дней в Настройки Fova › Фотоархив.</translation>
    </message>
    <message>
        <source>İşlem tamamlanamadı. (Fova hatası 1.)</source>
        <translation>Не удалось завершить операцию. (Ошибка Fova 1.)</translation>
    </message>
    <message>
        <source>Başka bir iş sürerken albüm oluşturulamaz.</source>
        <translation>Нельзя создавать альбомы, пока выполняется другая работа.</translation>
    </message>
    <message>
        <source>Fotoğraflar&apos;da albümler oluşturuluyor…</source>
        <translation>Создание альбомов в фотоархиве…</translation>
    </message>
    <message>
        <source>Albümler tamamlanamadı: %@</source>
        <translation>Не удалось завершить альбомы: %@</translation>
    </message>
    <message>
        <source>“Fova” klasöründe %lld albüme %lld ekleme yapıldı. Öğeler yerinde, arşiv değişmedi.</source>
        <translation>В папке «Fova» альбомов: %lld, добавлений: %lld. Объекты остались на месте, архив не изменён.</translation>
    </message>
    <message>
        <source>Pilde bekliyor: %lld yeni öğe</source>
        <translation>Ожидание питания от сети, новых объектов: %lld</translation>
    </message>
    <message>
        <source>%lld dosya Fotoğraflar&apos;a eklensin mi?</source>
        <translation>Добавить в «Фото» файлы: %lld?</translation>
    </message>
    <message>
        <source>Dosyalar Fotoğraflar arşivine kopyalanır; bu klasördeki özgünler yerinde kalır. Fova ilk seferde arşive ekleme izni isteyecek.</source>
        <translation>Файлы копируются в фотоархив; оригиналы в этой папке остаются на месте. В первый раз Fova попросит разрешение на добавление в архив.</translation>
    </message>
    <message>
        <source>Ekle</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Fotoğraflar izni verilmedi. Fova Ayarları › Fotoğraflar Arşivi&apos;nden açabilirsin.</source>
        <translation>Разрешение на доступ к «Фото» не дано. Его можно включить в Настройки Fova › Фотоархив.</translation>
    </message>
    <message>
        <source>%lld dosya Fotoğraflar&apos;a eklendi.</source>
        <translation>Файлов добавлено в «Фото»: %lld.</translation>
    </message>
    <message>
        <source>Fotoğraflar&apos;a eklenemedi: %@</source>
        <translation>Не удалось добавить в «Фото»: %@</translation>
    </message>
    <message>
        <source>Videolar karşılaştırılıyor…</source>
        <translation>Сравнение видео…</translation>
    </message>
    <message>
        <source>Kötü kareler aranıyor…</source>
        <translation>Поиск неудачных снимков…</translation>
    </message>
    <message>
        <source>Albüm kilidi alınamadı: %@</source>
        <translation>Не удалось получить блокировку альбомов: %@</translation>
    </message>
    <message>
        <source>%@: %lld yeni öğe, %lld ekleme</source>
        <translation>%@: новых объектов: %lld, добавлений: %lld</translation>
    </message>
</context>
</TS>
