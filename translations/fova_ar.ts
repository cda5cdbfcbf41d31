<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="tr_TR">
<context>
    <name>l10n</name>
    <message>
        <source>dosya artık yerinde değil</source>
        <translation>لم يعد الملف في مكانه</translation>
    </message>
    <message>
        <source>eski yerinde aynı adlı başka bir dosya var</source>
        <translation>يوجد ملف آخر بالاسم نفسه في مكانه القديم</translation>
    </message>
    <message>
        <source>dosya plandan sonra değişti</source>
        <translation>تغيّر الملف بعد إعداد الخطة</translation>
    </message>
    <message>
        <source>Benzer fotoğraflar aranıyor…</source>
        <translation>جارٍ البحث عن صور متشابهة…</translation>
    </message>
    <message>
        <source>Fotoğrafların kalitesine bakılıyor…</source>
        <translation>جارٍ فحص جودة الصور…</translation>
    </message>
    <message>
        <source>Yüzler bulunuyor…</source>
        <translation>جارٍ البحث عن الوجوه…</translation>
    </message>
    <message>
        <source>Bitti: %lld dosya. Geçmiş&apos;ten geri alabilirsin.</source>
        <translation>تم: %lld ملف. يمكنك التراجع عن ذلك من السجل.</translation>
    </message>
    <message>
        <source>%lld dosya tamam, %lld dosyada sorun çıktı.</source>
        <translation>اكتمل %lld ملف، وحدثت مشكلة في %lld ملف.</translation>
    </message>
    <message>
        <source>Bitti: %lld dosya.</source>
        <translation>تم: %lld ملف.</translation>
    </message>
    <message>
        <source>İşlem kaydı yazılamadı (%@): dosyalar değişti ama bu işlem Geçmiş&apos;ten geri alınamaz.</source>
        <translation>تعذّرت كتابة سجل العملية (%@): تغيّرت الملفات لكن لا يمكن التراجع عن هذه العملية من السجل.</translation>
    </message>
    <message>
        <source>İşlem kaydı yazılamadı (%@); hiçbir dosyaya dokunulmadı.</source>
        <translation>تعذّرت كتابة سجل العملية (%@)؛ لم يُمَسّ أي ملف.</translation>
    </message>
    <message>
        <source>Geri alınıyor…</source>
        <translation>جارٍ التراجع…</translation>
    </message>
    <message>
        <source>Geri alındı: %lld dosya eski yerinde.</source>
        <translation>تم التراجع: عاد %lld ملف إلى مكانه.</translation>
    </message>
    <message>
        <source>%lld dosya geri alındı; %lld dosya alınamadı: %@</source>
        <translation>تم التراجع عن %lld ملف؛ وتعذّر التراجع عن %lld ملف: %@</translation>
    </message>
    <message>
        <source>Geçmiş kaydı yazılamadı; işlem orada eski haliyle görünüyor.</source>
        <translation>تعذّرت كتابة السجل؛ تظهر العملية فيه بحالتها السابقة.</translation>
    </message>
    <message>
        <source>Kişi %lld</source>
        <translation>شخص %lld</translation>
    </message>
    <message>
        <source>Tarihe göre klasörlere kopyala</source>
        <translation>نسخ إلى مجلدات حسب التاريخ</translation>
    </message>
    <message>
        <source>Tarihe göre klasörlere taşı</source>
        <translation>نقل إلى مجلدات حسب التاريخ</translation>
    </message>
    <message>
        <source>zaten yerinde</source>
        <translation>في مكانه بالفعل</translation>
    </message>
    <message>
        <source>hedefte aynısı var</source>
        <translation>توجد نسخة مطابقة في الوجهة</translation>
    </message>
    <message>
        <source>birebir kopyası aynı klasöre gidiyor</source>
        <translation>نسخة مطابقة تذهب إلى المجلد نفسه</translation>
    </message>
    <message>
        <source>aynı adlı başka dosya var; “%@” olarak</source>
        <translation>يوجد ملف آخر بالاسم نفسه؛ باسم «%@»</translation>
    </message>
    <message>
        <source>Adsız klasör</source>
        <translation>مجلد بلا اسم</translation>
    </message>
    <message>
        <source>Videolar</source>
        <translation>فيديوهات</translation>
    </message>
    <message>
        <source>Plan hazırlanıyor…</source>
        <translation>جارٍ إعداد الخطة…</translation>
    </message>
    <message>
        <source>Önce işaretle.</source>
        <translation>حدّد الملفات أولًا.</translation>
    </message>
    <message>
        <source>“%@” klasörü nerede açılsın?</source>
        <translation>أين يُنشأ المجلد «%@»؟</translation>
    </message>
    <message>
        <source>Burayı Seç</source>
        <translation>اختيار هذا المجلد</translation>
    </message>
    <message>
        <source>Yeniden adlandır</source>
        <translation>إعادة تسمية</translation>
    </message>
    <message>
        <source>adı zaten böyle</source>
        <translation>الاسم هكذا بالفعل</translation>
    </message>
    <message>
        <source>Dosyalar taranıyor…</source>
        <translation>جارٍ فحص الملفات…</translation>
    </message>
    <message>
        <source>%lld dosya okunuyor…</source>
        <translation>جارٍ قراءة %lld ملف…</translation>
    </message>
    <message>
        <source>Birebir kopyalar aranıyor…</source>
        <translation>جارٍ البحث عن النسخ المطابقة…</translation>
    </message>
    <message>
        <source>%lld benzer kare</source>
        <translation>%lld لقطة متشابهة</translation>
    </message>
    <message>
        <source>en keskin</source>
        <translation>الأوضح</translation>
    </message>
    <message>
        <source>gözler açık</source>
        <translation>العينان مفتوحتان</translation>
    </message>
    <message>
        <source>Beklenmeyen bir hata oldu; iş yarıda kaldı.</source>
        <translation>حدث خطأ غير متوقع؛ توقّف العمل قبل أن يكتمل.</translation>
    </message>
    <message>
        <source>Düzenlenecek fotoğraf klasörünü ya da diski seç</source>
        <translation>اختر مجلد الصور أو القرص الذي تريد تنظيمه</translation>
    </message>
    <message>
        <source>Seç</source>
        <translation>اختيار</translation>
    </message>
    <message>
        <source>Fotoğraflar arşivine doğrudan dokunulmaz</source>
        <translation>لا يُعدَّل أرشيف الصور مباشرةً</translation>
    </message>
    <message>
        <source>Bu klasör bir Fotoğraflar arşivinin içinde. Fova onun içindeki dosyaları taşımaz ya da silmez; arşivi bozabilir. Fotoğrafları önce arşivin dışında bir klasöre kopyala, sonra o klasörü seç.</source>
        <translation>هذا المجلد داخل أرشيف صور. لا ينقل Fova الملفات التي بداخله ولا يحذفها، فقد يُتلف ذلك الأرشيف. انسخ الصور أولًا إلى مجلد خارج الأرشيف، ثم اختر ذلك المجلد.</translation>
    </message>
    <message>
        <source>Genel Bakış</source>
        <translation>نظرة عامة</translation>
    </message>
    <message>
        <source>Tarihe Göre Klasörle</source>
        <translation>تنظيم حسب التاريخ</translation>
    </message>
    <message>
        <source>Yeniden Adlandır</source>
        <translation>إعادة التسمية</translation>
    </message>
    <message>
        <source>Birebir Kopyalar</source>
        <translation>النسخ المطابقة</translation>
    </message>
    <message>
        <source>Benzerler</source>
        <translation>المتشابهة</translation>
    </message>
    <message>
        <source>Bulanık</source>
        <translation>ضبابية</translation>
    </message>
    <message>
        <source>Çok Karanlık</source>
        <translation>مظلمة جدًا</translation>
    </message>
    <message>
        <source>Ekran Görüntüleri</source>
        <translation>لقطات الشاشة</translation>
    </message>
    <message>
        <source>Belge Fotoğrafları</source>
        <translation>صور المستندات</translation>
    </message>
    <message>
        <source>Kişiler</source>
        <translation>الأشخاص</translation>
    </message>
    <message>
        <source>Yerler</source>
        <translation>الأماكن</translation>
    </message>
    <message>
        <source>Geçmiş</source>
        <translation>السجل</translation>
    </message>
    <message>
        <source>Fotoğraflar Arşivi</source>
        <translation>أرشيف الصور</translation>
    </message>
    <message>
        <source>Kopyalar</source>
        <translation>النسخ المكررة</translation>
    </message>
    <message>
        <source>Benzer Kareler</source>
        <translation>لقطات متشابهة</translation>
    </message>
    <message>
        <source>Benzer Videolar</source>
        <translation>فيديوهات متشابهة</translation>
    </message>
    <message>
        <source>Otomatik Albümler</source>
        <translation>ألبومات تلقائية</translation>
    </message>
    <message>
        <source>EXIF çekim tarihi</source>
        <translation>تاريخ التصوير من EXIF</translation>
    </message>
    <message>
        <source>Video kayıt tarihi</source>
        <translation>تاريخ تسجيل الفيديو</translation>
    </message>
    <message>
        <source>Dosya adındaki tarih</source>
        <translation>التاريخ في اسم الملف</translation>
    </message>
    <message>
        <source>Dosya tarihi</source>
        <translation>تاريخ الملف</translation>
    </message>
    <message>
        <source>%@ yakını</source>
        <translation>بالقرب من %@</translation>
    </message>
    <message>
        <source>Kurulum adımı başarısız (%@).</source>
        <translation>فشلت خطوة من خطوات التثبيت (%@).</translation>
    </message>
    <message>
        <source>Güncelleme sunucusuna ulaşılamadı.</source>
        <translation>تعذّر الوصول إلى خادم التحديثات.</translation>
    </message>
    <message>
        <source>Sürüm bilgisi doğrulanamadı; güncelleme yapılmadı.</source>
        <translation>تعذّر التحقق من معلومات الإصدار؛ لم يُجرَ أي تحديث.</translation>
    </message>
    <message>
        <source>İndirilen dosya bozuk; güncelleme yapılmadı.</source>
        <translation>الملف الذي نُزّل تالف؛ لم يُجرَ أي تحديث.</translation>
    </message>
    <message>
        <source>İndirilen paket beklenen Fova sürümü değil.</source>
        <translation>الحزمة التي نُزّلت ليست إصدار Fova المتوقع.</translation>
    </message>
    <message>
        <source>İnternet bağlantısı yok ya da sunucu yanıt vermedi.</source>
        <translation>لا يوجد اتصال بالإنترنت أو لم يستجب الخادم.</translation>
    </message>
    <message>
        <source>Sürüm bilgisi okunamadı.</source>
        <translation>تعذّرت قراءة معلومات الإصدار.</translation>
    </message>
    <message>
        <source>bu işlem için izin yok</source>
        <translation>لا يوجد إذن لهذه العملية</translation>
    </message>
    <message>
        <source>diskte yeterli yer yok</source>
        <translation>لا توجد مساحة كافية على القرص</translation>
    </message>
    <message>
        <source>disk salt okunur</source>
        <translation>القرص للقراءة فقط</translation>
    </message>
    <message>
        <source>diske okunurken ya da yazılırken hata oluştu</source>
        <translation>حدث خطأ أثناء القراءة من القرص أو الكتابة عليه</translation>
    </message>
    <message>
        <source>dosya adı çok uzun</source>
        <translation>اسم الملف طويل جدًا</translation>
    </message>
    <message>
        <source>dosya başka bir diske taşınamıyor</source>
        <translation>لا يمكن نقل الملف إلى قرص آخر</translation>
    </message>
    <message>
        <source>orada aynı adlı bir dosya var</source>
        <translation>يوجد هناك ملف بالاسم نفسه</translation>
    </message>
    <message>
        <source>yoldaki bir ad klasör değil</source>
        <translation>أحد الأسماء في المسار ليس مجلدًا</translation>
    </message>
    <message>
        <source>bu bir klasör, dosya değil</source>
        <translation>هذا مجلد وليس ملفًا</translation>
    </message>
    <message>
        <source>dosya ya da klasör bulunamadı</source>
        <translation>لم يُعثر على الملف أو المجلد</translation>
    </message>
    <message>
        <source>yoldaki bağlantılar birbirini gösteriyor</source>
        <translation>الروابط في المسار يشير بعضها إلى بعض</translation>
    </message>
    <message>
        <source>dosya şu anda kullanımda</source>
        <translation>الملف قيد الاستخدام الآن</translation>
    </message>
    <message>
        <source>bu ad ya da işlem bu diskte geçersiz</source>
        <translation>هذا الاسم أو هذه العملية غير صالحة على هذا القرص</translation>
    </message>
    <message>
        <source>dosya bu disk için çok büyük</source>
        <translation>الملف كبير جدًا على هذا القرص</translation>
    </message>
    <message>
        <source>klasör boş değil</source>
        <translation>المجلد ليس فارغًا</translation>
    </message>
    <message>
        <source>klasörde çok fazla öğe var</source>
        <translation>في المجلد عناصر كثيرة جدًا</translation>
    </message>
    <message>
        <source>disk bu işlemi desteklemiyor</source>
        <translation>القرص لا يدعم هذه العملية</translation>
    </message>
    <message>
        <source>disk artık bağlı değil</source>
        <translation>القرص لم يعد متصلًا</translation>
    </message>
    <message>
        <source>aynı anda çok fazla dosya açık</source>
        <translation>ملفات كثيرة جدًا مفتوحة في آن واحد</translation>
    </message>
    <message>
        <source>ağ diskindeki dosya artık geçerli değil</source>
        <translation>الملف على قرص الشبكة لم يعد صالحًا</translation>
    </message>
    <message>
        <source>Fova Hakkında</source>
        <translation>حول Fova</translation>
    </message>
    <message>
        <source>Ayarlar…</source>
        <translation>الإعدادات…</translation>
    </message>
    <message>
        <source>Güncellemeleri Denetle…</source>
        <translation>التحقق من التحديثات…</translation>
    </message>
    <message>
        <source>Çık</source>
        <translation>إنهاء</translation>
    </message>
    <message>
        <source>Dosya</source>
        <translation>ملف</translation>
    </message>
    <message>
        <source>Klasör Ekle…</source>
        <translation>إضافة مجلد…</translation>
    </message>
    <message>
        <source>Yeniden Tara</source>
        <translation>إعادة الفحص</translation>
    </message>
    <message>
        <source>Düzenle </source>
        <translation>تنظيم</translation>
    </message>
    <message>
        <source>Yardım</source>
        <translation>مساعدة</translation>
    </message>
    <message>
        <source>%@ Web Sayfası</source>
        <translation>صفحة %@ على الويب</translation>
    </message>
    <message>
        <source>Sürüm %@</source>
        <translation>الإصدار %@</translation>
    </message>
    <message>
        <source>Kötü fotoğraflar</source>
        <translation>صور رديئة</translation>
    </message>
    <message>
        <source>Vazgeç</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>İş bitince Fova kapanacak.</source>
        <translation>سيُغلق Fova عند انتهاء العمل.</translation>
    </message>
    <message>
        <source>Sistem dili</source>
        <translation>لغة النظام</translation>
    </message>
    <message>
        <source>Yeni dil, Fova yeniden açılınca geçerli olur.</source>
        <translation>تسري اللغة الجديدة عند إعادة فتح Fova.</translation>
    </message>
    <message>
        <source>Şimdi Yeniden Aç</source>
        <translation>إعادة الفتح الآن</translation>
    </message>
    <message>
        <source>Sonra</source>
        <translation>لاحقًا</translation>
    </message>
    <message>
        <source>Genel</source>
        <translation>عام</translation>
    </message>
    <message>
        <source>Güncelleme</source>
        <translation>التحديث</translation>
    </message>
    <message>
        <source>Fotoğraflar arşivi açılamadı: %@</source>
        <translation>تعذّر فتح أرشيف الصور: %@</translation>
    </message>
    <message>
        <source>katalog dosyası yok.</source>
        <translation>ملف الفهرس غير موجود.</translation>
    </message>
    <message>
        <source>arşiv Fova&apos;nın daha yeni bir sürümüyle oluşturulmuş.</source>
        <translation>أُنشئ الأرشيف بإصدار أحدث من Fova.</translation>
    </message>
    <message>
        <source>bu dosya bir Fova arşiv katalogu değil.</source>
        <translation>هذا الملف ليس فهرس أرشيف Fova.</translation>
    </message>
    <message>
        <source>katalog okunamıyor.</source>
        <translation>تتعذّر قراءة الفهرس.</translation>
    </message>
    <message>
        <source>“%@” klasörü yok.</source>
        <translation>المجلد «%@» غير موجود.</translation>
    </message>
    <message>
        <source>arşiv klasörünün adı “.photoslibrary” ile bitmeli.</source>
        <translation>يجب أن ينتهي اسم مجلد الأرشيف بـ «.photoslibrary».</translation>
    </message>
    <message>
        <source>bu klasörde zaten bir arşiv var.</source>
        <translation>يوجد أرشيف في هذا المجلد بالفعل.</translation>
    </message>
    <message>
        <source>Arşiv klasörünün adı “.photoslibrary” ile bitmeli: %@</source>
        <translation>يجب أن ينتهي اسم مجلد الأرشيف بـ «.photoslibrary»: %@</translation>
    </message>
    <message>
        <source>İzin kaydı yazılamadı: %@</source>
        <translation>تعذّرت كتابة سجل الإذن: %@</translation>
    </message>
    <message>
        <source>Tarifte “%@” geçersiz.</source>
        <translation>«%@» غير صالح في الوصفة.</translation>
    </message>
    <message>
        <source>Tarifte “%@” bilinmiyor.</source>
        <translation>«%@» غير معروف في الوصفة.</translation>
    </message>
    <message>
        <source>Tarifteki “%@” öğesi bulunamadı.</source>
        <translation>لم يُعثر على العنصر «%@» من الوصفة.</translation>
    </message>
    <message>
        <source>“%@” için bu biçimde resim yazılamıyor.</source>
        <translation>لا يمكن كتابة صورة بهذا التنسيق لـ «%@».</translation>
    </message>
    <message>
        <source>“%@” kopyalanamadı: %@</source>
        <translation>تعذّر نسخ «%@»: %@</translation>
    </message>
    <message>
        <source>Tarif okunamadı: %@</source>
        <translation>تعذّرت قراءة الوصفة: %@</translation>
    </message>
    <message>
        <source>“%@” bir klasör değil.</source>
        <translation>«%@» ليس مجلدًا.</translation>
    </message>
    <message>
        <source>“%@” klasörü boş değil.</source>
        <translation>المجلد «%@» ليس فارغًا.</translation>
    </message>
    <message>
        <source>“%@” klasörü oluşturulamadı.</source>
        <translation>تعذّر إنشاء المجلد «%@».</translation>
    </message>
    <message>
        <source>Fova, Fotoğraflar arşivine erişmek istiyor.</source>
        <translation>يريد Fova الوصول إلى أرشيف الصور.</translation>
    </message>
    <message>
        <source>Arşiv: %@
Silme ve albüm oluşturma için okuma-yazma izni gerekir; Fova sen onaylamadan hiçbir şeyi değiştirmez.</source>
        <translation>الأرشيف: %@
يتطلب الحذف وإنشاء الألبومات إذنًا بالقراءة والكتابة؛ لا يغيّر Fova شيئًا دون موافقتك.</translation>
    </message>
    <message>
        <source>Tam Erişime İzin Ver</source>
        <translation>السماح بالوصول الكامل</translation>
    </message>
    <message>
        <source>İzin Verme</source>
        <translation>عدم السماح</translation>
    </message>
    <message>
        <source>Fova, Fotoğraflar arşivine öğe eklemek istiyor.</source>
        <translation>يريد Fova إضافة عناصر إلى أرشيف الصور.</translation>
    </message>
    <message>
        <source>Eklemeye İzin Ver</source>
        <translation>السماح بالإضافة</translation>
    </message>
    <message>
        <source>Çözümleme bu bilgisayarda yapılır; hiçbir fotoğraf internete gönderilmez.</source>
        <translation>يجري التحليل على هذا الحاسوب؛ لا تُرسل أي صورة إلى الإنترنت.</translation>
    </message>
    <message>
        <source>Çöp Kutusu&apos;na Taşı…</source>
        <translation>نقل إلى سلة المهملات…</translation>
    </message>
    <message>
        <source>Silmek istediklerine tıkla</source>
        <translation>انقر على ما تريد حذفه</translation>
    </message>
    <message>
        <source>%lld dosya işaretli · %@</source>
        <translation>%lld ملف محدد · %@</translation>
    </message>
    <message>
        <source>İşaretleri Kaldır</source>
        <translation>إزالة التحديد</translation>
    </message>
    <message>
        <source>Çöp Kutusu&apos;na taşı</source>
        <translation>نقل إلى سلة المهملات</translation>
    </message>
    <message>
        <source>Bu kurulum kendiliğinden güncellenemez; yeni sürüm indirme sayfasında.</source>
        <translation>لا يمكن لهذا التثبيت أن يحدّث نفسه؛ الإصدار الجديد في صفحة التنزيل.</translation>
    </message>
    <message>
        <source>Bu hesapla %@ klasörüne yazılamıyor; yeni sürüm indirme sayfasında.</source>
        <translation>لا يمكن لهذا الحساب الكتابة في المجلد %@؛ الإصدار الجديد في صفحة التنزيل.</translation>
    </message>
    <message>
        <source>Geçersiz indirme adresi.</source>
        <translation>عنوان تنزيل غير صالح.</translation>
    </message>
    <message>
        <source>Yüz modeli eksik olduğu için kişiler gruplanamıyor.</source>
        <translation>لا يمكن تجميع الأشخاص لأن نموذج الوجوه مفقود.</translation>
    </message>
    <message>
        <source>Durdur</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Kaldığı yerden devam eder; durdurabilirsin.</source>
        <translation>يُستأنف من حيث توقف؛ يمكنك إيقافه.</translation>
    </message>
    <message>
        <source>Fotoğraf arşivini düzene sok</source>
        <translation>رتّب أرشيف صورك</translation>
    </message>
    <message>
        <source>Klasör Ekle</source>
        <translation>إضافة مجلد</translation>
    </message>
    <message>
        <source>Düzenlenecek klasörü ya da diski seç</source>
        <translation>اختر المجلد أو القرص المراد ترتيبه</translation>
    </message>
    <message>
        <source>Kaynakları yeniden tara</source>
        <translation>إعادة فحص المصادر</translation>
    </message>
    <message>
        <source>%lld adım</source>
        <translation>%lld خطوة</translation>
    </message>
    <message>
        <source>Uygula</source>
        <translation>تطبيق</translation>
    </message>
    <message>
        <source>Önizle…</source>
        <translation>معاينة…</translation>
    </message>
    <message>
        <source>Yıl / Ay</source>
        <translation>السنة / الشهر</translation>
    </message>
    <message>
        <source>Yıl / Ay-Gün</source>
        <translation>السنة / الشهر-اليوم</translation>
    </message>
    <message>
        <source>Yıl / Tam tarih</source>
        <translation>السنة / التاريخ الكامل</translation>
    </message>
    <message>
        <source>Videoları ayrı “Videolar” klasörüne koy</source>
        <translation>ضع مقاطع الفيديو في مجلد منفصل «Videolar»</translation>
    </message>
    <message>
        <source>Yerinde</source>
        <translation>في المكان نفسه</translation>
    </message>
    <message>
        <source>Taşı</source>
        <translation>نقل</translation>
    </message>
    <message>
        <source>Kopyala (özgünler yerinde kalır)</source>
        <translation>نسخ (تبقى الأصول في مكانها)</translation>
    </message>
    <message>
        <source>İşlem</source>
        <translation>الإجراء</translation>
    </message>
    <message>
        <source>Klasör yapısı</source>
        <translation>بنية المجلدات</translation>
    </message>
    <message>
        <source>Hedef</source>
        <translation>الوجهة</translation>
    </message>
    <message>
        <source>Başka Klasör…</source>
        <translation>مجلد آخر…</translation>
    </message>
    <message>
        <source>Örnek</source>
        <translation>مثال</translation>
    </message>
    <message>
        <source>Hedef Yap</source>
        <translation>اجعله الوجهة</translation>
    </message>
    <message>
        <source>Fotoğraflar arşivi hedef olamaz.</source>
        <translation>لا يمكن أن يكون أرشيف الصور هو الوجهة.</translation>
    </message>
    <message>
        <source>%lld dosya EXIF tarihine göre klasörlere yerleşir</source>
        <translation>توضع %lld ملفات في مجلدات حسب تاريخ EXIF</translation>
    </message>
    <message>
        <source>Seçili klasörün kendisi (yerinde düzenle)</source>
        <translation>المجلد المحدد نفسه (تنظيم في المكان)</translation>
    </message>
    <message>
        <source>Bütün dosyalara tutarlı, tarihli adlar</source>
        <translation>أسماء متّسقة ومؤرّخة لكل الملفات</translation>
    </message>
    <message>
        <source>Şablon</source>
        <translation>القالب</translation>
    </message>
    <message>
        <source>Etiketler: {Y} yıl, {M} ay, {D} gün, {h} saat, {m} dakika, {s} saniye, {kamera} kamera modeli, {ad} eski ad, {n} sıra no. Uzantı korunur; aynı ad çıkarsa -2, -3 eklenir.</source>
        <translation>الوسوم: {Y} السنة، {M} الشهر، {D} اليوم، {h} الساعة، {m} الدقيقة، {s} الثانية، {kamera} طراز الكاميرا، {ad} الاسم القديم، {n} الرقم التسلسلي. يُحتفظ بالامتداد؛ وإذا تكرر اسم يُضاف ‎-2‎، ‎-3‎.</translation>
    </message>
    <message>
        <source>taşınacak</source>
        <translation>للنقل</translation>
    </message>
    <message>
        <source>kopyalanacak</source>
        <translation>للنسخ</translation>
    </message>
    <message>
        <source>yeniden adlandırılacak</source>
        <translation>لإعادة التسمية</translation>
    </message>
    <message>
        <source>Çöp Kutusu&apos;na gidecek</source>
        <translation>إلى سلة المهملات</translation>
    </message>
    <message>
        <source>Çöp Kutusu</source>
        <translation>سلة المهملات</translation>
    </message>
    <message>
        <source>%lld atlanacak</source>
        <translation>سيتم تخطي %lld</translation>
    </message>
    <message>
        <source>%lld dosya atlanacak</source>
        <translation>سيتم تخطي %lld ملف</translation>
    </message>
    <message>
        <source>Hiçbir dosyanın üzerine yazılmaz. Silinenler Çöp Kutusu&apos;na gider. İşlem günlüğe yazılır; Geçmiş&apos;ten geri alabilirsin.</source>
        <translation>لا يُكتب فوق أي ملف. تذهب الملفات المحذوفة إلى سلة المهملات. تُسجَّل العملية؛ يمكنك التراجع عنها من السجل.</translation>
    </message>
    <message>
        <source>Geri Al</source>
        <translation>تراجع</translation>
    </message>
    <message>
        <source>Ayrıntıları Göster</source>
        <translation>عرض التفاصيل</translation>
    </message>
    <message>
        <source>Günlükten Kaldır</source>
        <translation>إزالة من السجل</translation>
    </message>
    <message>
        <source>%lld dosya</source>
        <translation>%lld ملف</translation>
    </message>
    <message>
        <source>%lld sorun</source>
        <translation>%lld مشكلة</translation>
    </message>
    <message>
        <source>geri alındı</source>
        <translation>تم التراجع</translation>
    </message>
    <message>
        <source>Henüz bir işlem yapılmadı.</source>
        <translation>لم تُنفَّذ أي عملية بعد.</translation>
    </message>
    <message>
        <source>Her işlem günlüğe yazılır; buradan geri alabilirsin</source>
        <translation>تُسجَّل كل عملية في السجل؛ يمكنك التراجع عنها من هنا</translation>
    </message>
    <message>
        <source>Rapor yazılamadı.</source>
        <translation>تعذّرت كتابة التقرير.</translation>
    </message>
    <message>
        <source>Rapor açılamadı.</source>
        <translation>تعذّر فتح التقرير.</translation>
    </message>
    <message>
        <source>İlk 2000 satır gösteriliyor.</source>
        <translation>تُعرض أول 2000 صف.</translation>
    </message>
    <message>
        <source>Nereye</source>
        <translation>إلى أين</translation>
    </message>
    <message>
        <source>Fotoğraflar arşivine erişim izni yok.</source>
        <translation>لا يوجد إذن بالوصول إلى أرشيف الصور.</translation>
    </message>
    <message>
        <source>Öğe bulunamadı.</source>
        <translation>لم يُعثر على العنصر.</translation>
    </message>
    <message>
        <source>“%@” bir fotoğraf ya da video değil.</source>
        <translation>«%@» ليس صورة ولا فيديو.</translation>
    </message>
    <message>
        <source>Bu işlem arayüz iş parçacığında çalıştırılamaz.</source>
        <translation>لا يمكن تنفيذ هذه العملية في خيط الواجهة.</translation>
    </message>
    <message>
        <source>İşlem iptal edildi.</source>
        <translation>أُلغيت العملية.</translation>
    </message>
    <message>
        <source>Geçersiz işlem.</source>
        <translation>عملية غير صالحة.</translation>
    </message>
    <message>
        <source>%lld öğe silinsin mi?</source>
        <translation>هل تريد حذف %lld من العناصر؟</translation>
    </message>
    <message>
        <source>Silinenler Fotoğraflar arşivinde “Son Silinenler”e gider ve 30 gün içinde geri alınabilir.</source>
        <translation>تنتقل العناصر المحذوفة إلى «المحذوفة مؤخرًا» في أرشيف الصور ويمكن استعادتها خلال 30 يومًا.</translation>
    </message>
    <message>
        <source>Sil</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Aç</source>
        <translation>فتح</translation>
    </message>
    <message>
        <source>Dosya Yöneticisinde Göster</source>
        <translation>إظهار في مدير الملفات</translation>
    </message>
    <message>
        <source>Hızlı Bak</source>
        <translation>نظرة سريعة</translation>
    </message>
    <message>
        <source>Önizleme yapılamadı.</source>
        <translation>تعذّر إنشاء معاينة.</translation>
    </message>
    <message>
        <source>EN İYİ</source>
        <translation>الأفضل</translation>
    </message>
    <message>
        <source>Konum (şehir)</source>
        <translation>الموقع (المدينة)</translation>
    </message>
    <message>
        <source>Kaynak</source>
        <translation>المصدر</translation>
    </message>
    <message>
        <source>Tür</source>
        <translation>النوع</translation>
    </message>
    <message>
        <source>fotoğraf / video</source>
        <translation>صورة / فيديو</translation>
    </message>
    <message>
        <source>Yıl</source>
        <translation>السنة</translation>
    </message>
    <message>
        <source>Ay</source>
        <translation>الشهر</translation>
    </message>
    <message>
        <source>Kamera</source>
        <translation>الكاميرا</translation>
    </message>
    <message>
        <source>Favori</source>
        <translation>المفضلة</translation>
    </message>
    <message>
        <source>evet</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>Dosya adı</source>
        <translation>اسم الملف</translation>
    </message>
    <message>
        <source>video</source>
        <translation>فيديو</translation>
    </message>
    <message>
        <source>WhatsApp</source>
        <translation>WhatsApp</translation>
    </message>
    <message>
        <source>İndirilenler</source>
        <translation>التنزيلات</translation>
    </message>
    <message>
        <source>Diğer</source>
        <translation>أخرى</translation>
    </message>
    <message>
        <source>Klasörü Göster</source>
        <translation>إظهار المجلد</translation>
    </message>
    <message>
        <source>Bulanıklık eşiği</source>
        <translation>عتبة الضبابية</translation>
    </message>
    <message>
        <source>az</source>
        <translation>أقل</translation>
    </message>
    <message>
        <source>çok</source>
        <translation>أكثر</translation>
    </message>
    <message>
        <source>Yüksek değer daha çok fotoğrafı bulanık sayar. Değişiklik bir sonraki çözümlemede geçerli olur.</source>
        <translation>القيمة الأعلى تَعُدّ صورًا أكثر ضبابية. يسري التغيير في التحليل التالي.</translation>
    </message>
    <message>
        <source>Yüz eşleştirme</source>
        <translation>مطابقة الوجوه</translation>
    </message>
    <message>
        <source>sıkı</source>
        <translation>صارم</translation>
    </message>
    <message>
        <source>gevşek</source>
        <translation>متساهل</translation>
    </message>
    <message>
        <source>Gizlilik ve güvenlik</source>
        <translation>الخصوصية والأمان</translation>
    </message>
    <message>
        <source>Fotoğrafların hiçbir sunucuya gönderilmez; yüz, benzerlik ve kalite çözümlemesi bu bilgisayarda yapılır. Silinenler her zaman Çöp Kutusu&apos;na gider. Fotoğraflar arşivinin içine dokunulmaz. Tek ağ isteği güncelleme denetimidir.</source>
        <translation>لا تُرسَل صورك إلى أي خادم؛ يجري تحليل الوجوه والتشابه والجودة على هذا الحاسوب. تذهب المحذوفات دائمًا إلى سلة المهملات. لا يُمَسّ محتوى مكتبة الصور. طلب الشبكة الوحيد هو التحقق من التحديثات.</translation>
    </message>
    <message>
        <source>İşlem günlüğü</source>
        <translation>سجل العمليات</translation>
    </message>
    <message>
        <source>Birebir kopya bulunmadı.</source>
        <translation>لم يُعثر على نسخ مطابقة.</translation>
    </message>
    <message>
        <source>Fazlalıkları İşaretle</source>
        <translation>تحديد النسخ الزائدة</translation>
    </message>
    <message>
        <source>Her grupta biri (yeşil çerçeveli) kalır. Dosyalar bayt bayt aynıdır (SHA-256).</source>
        <translation>يبقى ملف واحد في كل مجموعة (بإطار أخضر). الملفات متطابقة بايتًا ببايت (SHA-256).</translation>
    </message>
    <message>
        <source>Birebir kopyaları Çöp Kutusu&apos;na taşı</source>
        <translation>نقل النسخ المطابقة إلى سلة المهملات</translation>
    </message>
    <message>
        <source>%lld grup · fazlalıklar %@ yer kaplıyor</source>
        <translation>%lld مجموعة · النسخ الزائدة تشغل %@</translation>
    </message>
    <message>
        <source>öneri:</source>
        <translation>مقترح:</translation>
    </message>
    <message>
        <source>Fotoğrafları Çözümle</source>
        <translation>تحليل الصور</translation>
    </message>
    <message>
        <source>Odak dışı ve titrek fotoğraflar</source>
        <translation>صور خارج التركيز ومهتزة</translation>
    </message>
    <message>
        <source>Cepte çekilmiş ya da neredeyse simsiyah kareler</source>
        <translation>لقطات التُقطت في الجيب أو شبه سوداء</translation>
    </message>
    <message>
        <source>Telefon ve bilgisayar ekran görüntüleri</source>
        <translation>لقطات شاشة الهاتف والحاسوب</translation>
    </message>
    <message>
        <source>Fiş, belge, ekran ve tahta fotoğrafları</source>
        <translation>صور الإيصالات والمستندات والشاشات والألواح</translation>
    </message>
    <message>
        <source>Bulanık, çok karanlık, ekran görüntüsü ve belge fotoğraflarını ayrı gruplara ayırır. Hiçbir şey kendiliğinden silinmez.</source>
        <translation>يفرز الصور الضبابية والمظلمة جدًا ولقطات الشاشة وصور المستندات في مجموعات منفصلة. لا يُحذف شيء من تلقاء نفسه.</translation>
    </message>
    <message>
        <source>“%@” klasörüne taşı</source>
        <translation>نقل إلى المجلد «%@»</translation>
    </message>
    <message>
        <source>Tümünü İşaretle</source>
        <translation>تحديد الكل</translation>
    </message>
    <message>
        <source>Bu grupta fotoğraf yok.</source>
        <translation>لا توجد صور في هذه المجموعة.</translation>
    </message>
    <message>
        <source>Klasöre Taşı…</source>
        <translation>نقل إلى مجلد…</translation>
    </message>
    <message>
        <source>%@: Çöp Kutusu&apos;na taşı</source>
        <translation>%@: نقل إلى سلة المهملات</translation>
    </message>
    <message>
        <source>%lld fotoğraf · %@</source>
        <translation>%lld صورة · %@</translation>
    </message>
    <message>
        <source>Benzerleri Bul</source>
        <translation>البحث عن المتشابهة</translation>
    </message>
    <message>
        <source>Seri çekimleri, aynı anın birkaç karesini ve yeniden kaydedilmiş fotoğrafları bulur. Her grupta en keskin, gözleri açık kare önerilir.</source>
        <translation>يعثر على اللقطات المتتابعة وعدة لقطات للحظة واحدة والصور المحفوظة من جديد. في كل مجموعة تُقترح اللقطة الأوضح ذات العيون المفتوحة.</translation>
    </message>
    <message>
        <source>Çok benzer</source>
        <translation>متشابهة جدًا</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>عادي</translation>
    </message>
    <message>
        <source>Gevşek</source>
        <translation>متساهل</translation>
    </message>
    <message>
        <source>Benzerlik</source>
        <translation>التشابه</translation>
    </message>
    <message>
        <source>En İyiler Dışındakileri İşaretle</source>
        <translation>تحديد الكل عدا الأفضل</translation>
    </message>
    <message>
        <source>Benzer fotoğraf bulunmadı.</source>
        <translation>لم يُعثر على صور متشابهة.</translation>
    </message>
    <message>
        <source>Benzer kareleri Çöp Kutusu&apos;na taşı</source>
        <translation>نقل اللقطات المتشابهة إلى سلة المهملات</translation>
    </message>
    <message>
        <source>%lld grup</source>
        <translation>%lld مجموعة</translation>
    </message>
    <message>
        <source>fotoğraf</source>
        <translation>صورة</translation>
    </message>
    <message>
        <source>toplam boyut</source>
        <translation>الحجم الكلي</translation>
    </message>
    <message>
        <source>birebir kopya grubu</source>
        <translation>مجموعات نسخ مطابقة</translation>
    </message>
    <message>
        <source>Tarih aralığı</source>
        <translation>نطاق التواريخ</translation>
    </message>
    <message>
        <source>Tarih nereden alındı</source>
        <translation>مصدر التواريخ</translation>
    </message>
    <message>
        <source>Önce EXIF çekim tarihine, yoksa dosya adındaki tarihe (IMG_20261202…, WhatsApp Image 2026-12-02…), o da yoksa dosya tarihine bakılır.</source>
        <translation>يُؤخذ أولًا تاريخ الالتقاط من EXIF، ثم التاريخ الوارد في اسم الملف (IMG_20261202…، WhatsApp Image 2026-12-02…)، وإلا فتاريخ الملف.</translation>
    </message>
    <message>
        <source>Ne yapmak istersin?</source>
        <translation>ماذا تريد أن تفعل؟</translation>
    </message>
    <message>
        <source>Yıl/Ay klasörlerine taşı ya da kopyala</source>
        <translation>انقل أو انسخ إلى مجلدات السنة/الشهر</translation>
    </message>
    <message>
        <source>Seri çekimlerde en iyi kareyi seç</source>
        <translation>اختر أفضل لقطة في كل سلسلة</translation>
    </message>
    <message>
        <source>Bulanık, karanlık, ekran görüntüsü, belge</source>
        <translation>ضبابية، مظلمة، لقطات شاشة، مستندات</translation>
    </message>
    <message>
        <source>Aynı kişinin fotoğraflarını topla</source>
        <translation>اجمع صور الشخص نفسه</translation>
    </message>
    <message>
        <source>Birebir kopya yok</source>
        <translation>لا توجد نسخ مطابقة</translation>
    </message>
    <message>
        <source>%lld grup · %@ boşa yer</source>
        <translation>%lld مجموعة · %@ مهدرة</translation>
    </message>
    <message>
        <source>Konum bilgisi olan fotoğraf yok</source>
        <translation>لا توجد صور بمعلومات موقع</translation>
    </message>
    <message>
        <source>%lld yer</source>
        <translation>%lld مكان</translation>
    </message>
    <message>
        <source>Listeden çıkar (dosyalara dokunulmaz)</source>
        <translation>إزالة من القائمة (لا تُمسّ الملفات)</translation>
    </message>
    <message>
        <source>Klasör seç…</source>
        <translation>اختر مجلدًا…</translation>
    </message>
    <message>
        <source>Kötü Kareler</source>
        <translation>لقطات رديئة</translation>
    </message>
    <message>
        <source>Kaynaklar</source>
        <translation>المصادر</translation>
    </message>
    <message>
        <source>Düzenle</source>
        <translation>تنظيم</translation>
    </message>
    <message>
        <source>Temizle</source>
        <translation>تنظيف</translation>
    </message>
    <message>
        <source>Keşfet</source>
        <translation>استكشاف</translation>
    </message>
    <message>
        <source>Telefondan, WhatsApp&apos;tan ve kameradan biriken fotoğraf ve videoları tarihe göre klasörle; kopyaları, bulanıkları ve ekran görüntülerini ayıkla. Her adımı önce görürsün, istersen geri alırsın.</source>
        <translation>رتّب الصور ومقاطع الفيديو المتراكمة من الهاتف وواتساب والكاميرا في مجلدات حسب التاريخ؛ واستبعد النسخ والصور الضبابية ولقطات الشاشة. ترى كل خطوة أولًا، ويمكنك التراجع عنها إن شئت.</translation>
    </message>
    <message>
        <source>Bir klasörü ya da diski buraya sürükle</source>
        <translation>اسحب مجلدًا أو قرصًا إلى هنا</translation>
    </message>
    <message>
        <source>Klasör Seç…</source>
        <translation>اختيار مجلد…</translation>
    </message>
    <message>
        <source>Silinenler Çöp Kutusu&apos;na gider</source>
        <translation>يذهب المحذوف إلى سلة المهملات</translation>
    </message>
    <message>
        <source>Fotoğraflar arşivine yalnızca izinle</source>
        <translation>أرشيف الصور بإذن فقط</translation>
    </message>
    <message>
        <source>İnternete bir şey gönderilmez</source>
        <translation>لا يُرسل شيء إلى الإنترنت</translation>
    </message>
    <message>
        <source>Kişiye ad ver</source>
        <translation>تسمية الشخص</translation>
    </message>
    <message>
        <source>Kaydet</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Yüzleri Bul</source>
        <translation>العثور على الوجوه</translation>
    </message>
    <message>
        <source>Fotoğraflardaki yüzleri bulur ve aynı kişiye benzeyenleri bir araya toplar. Gruplara ad verip klasöre kopyalayabilirsin.</source>
        <translation>يعثر على الوجوه في الصور ويجمع ما يشبه الشخص نفسه. يمكنك تسمية المجموعات ونسخها إلى مجلدات.</translation>
    </message>
    <message>
        <source>İki ya da daha çok fotoğrafta görünen yüz bulunmadı.</source>
        <translation>لم يُعثر على وجه يظهر في صورتين أو أكثر.</translation>
    </message>
    <message>
        <source>Yüz gruplama yaklaşık bir eşleştirmedir; farklı kişiler aynı gruba düşebilir. Klasöre kopyalamadan önce gözden geçir.</source>
        <translation>تجميع الوجوه مطابقة تقريبية؛ قد يقع أشخاص مختلفون في المجموعة نفسها. راجعها قبل النسخ إلى مجلد.</translation>
    </message>
    <message>
        <source>Ad Ver…</source>
        <translation>تسمية…</translation>
    </message>
    <message>
        <source>Klasöre Kopyala…</source>
        <translation>نسخ إلى مجلد…</translation>
    </message>
    <message>
        <source>Fotoğraflar&apos;a Aktar…</source>
        <translation>استيراد إلى أرشيف الصور…</translation>
    </message>
    <message>
        <source>Dışa Al</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <source>“%@” klasörüne kopyala</source>
        <translation>نسخ إلى المجلد «%@»</translation>
    </message>
    <message>
        <source>%lld fotoğraf</source>
        <translation>%lld صورة</translation>
    </message>
    <message>
        <source>Konum bilgisi (GPS) olan fotoğraf yok.</source>
        <translation>لا توجد صور تحمل بيانات الموقع (GPS).</translation>
    </message>
    <message>
        <source>Yer adları uygulamanın içindeki şehir listesinden bulunur; konumlar internete gönderilmez.</source>
        <translation>تُستخرج أسماء الأماكن من قائمة المدن المضمّنة في التطبيق؛ لا تُرسَل المواقع إلى الإنترنت.</translation>
    </message>
    <message>
        <source>Fotoğraflar arşivi okunuyor…</source>
        <translation>جارٍ قراءة أرشيف الصور…</translation>
    </message>
    <message>
        <source>%lld video · %lld sn</source>
        <translation>%lld فيديو · %lld ث</translation>
    </message>
    <message>
        <source>Yıllar</source>
        <translation>السنوات</translation>
    </message>
    <message>
        <source>Türler</source>
        <translation>الأنواع</translation>
    </message>
    <message>
        <source>Kurallarım</source>
        <translation>قواعدي</translation>
    </message>
    <message>
        <source>Seri Çekimler</source>
        <translation>اللقطات المتتابعة</translation>
    </message>
    <message>
        <source>Belgeler</source>
        <translation>المستندات</translation>
    </message>
    <message>
        <source>Deneme modunda Fotoğraflar arşivine yazılmaz.</source>
        <translation>لا يُكتب شيء في أرشيف الصور في وضع التجربة.</translation>
    </message>
    <message>
        <source>Silinmedi: %@</source>
        <translation>لم يُحذف: %@</translation>
    </message>
    <message>
        <source>Silme iptal edildi.</source>
        <translation>أُلغي الحذف.</translation>
    </message>
    <message>
        <source>%lld öğe Fotoğraflar arşivinde “Son Silinenler”e taşındı; 30 gün içinde Fova Ayarları › Fotoğraflar Arşivi&apos;nden geri alabilirsin.</source>
        <translation>نُقل %lld عنصرًا إلى «المحذوفة مؤخرًا» في أرشيف الصور؛ يمكنك استعادتها خلال 30 يومًا من إعدادات Fova › أرشيف الصور.</translation>
    </message>
    <message>
        <source>İşlem tamamlanamadı. (Fova hatası 1.)</source>
        <translation>تعذّر إكمال العملية. (خطأ Fova رقم 1.)</translation>
    </message>
    <message>
        <source>Başka bir iş sürerken albüm oluşturulamaz.</source>
        <translation>لا يمكن إنشاء الألبومات أثناء تنفيذ عمل آخر.</translation>
    </message>
    <message>
        <source>Fotoğraflar&apos;da albümler oluşturuluyor…</source>
        <translation>جارٍ إنشاء الألبومات في أرشيف الصور…</translation>
    </message>
    <message>
        <source>Albümler tamamlanamadı: %@</source>
        <translation>تعذّر إكمال الألبومات: %@</translation>
    </message>
    <message>
        <source>“Fova” klasöründe %lld albüme %lld ekleme yapıldı. Öğeler yerinde, arşiv değişmedi.</source>
        <translation>في مجلد «Fova»: %lld ألبومًا و%lld إضافة. بقيت العناصر في مكانها ولم يتغير الأرشيف.</translation>
    </message>
    <message>
        <source>Pilde bekliyor: %lld yeni öğe</source>
        <translation>في انتظار الكهرباء: %lld عنصر جديد</translation>
    </message>
    <message>
        <source>%lld dosya Fotoğraflar&apos;a eklensin mi?</source>
        <translation>هل تريد إضافة %lld ملفًا إلى الصور؟</translation>
    </message>
    <message>
        <source>Dosyalar Fotoğraflar arşivine kopyalanır; bu klasördeki özgünler yerinde kalır. Fova ilk seferde arşive ekleme izni isteyecek.</source>
        <translation>تُنسخ الملفات إلى أرشيف الصور؛ وتبقى الأصول في هذا المجلد في مكانها. سيطلب Fova في المرة الأولى إذنًا بالإضافة إلى الأرشيف.</translation>
    </message>
    <message>
        <source>Ekle</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>Fotoğraflar izni verilmedi. Fova Ayarları › Fotoğraflar Arşivi&apos;nden açabilirsin.</source>
        <translation>لم يُمنح إذن الصور. يمكنك تفعيله من إعدادات Fova › أرشيف الصور.</translation>
    </message>
    <message>
        <source>%lld dosya Fotoğraflar&apos;a eklendi.</source>
        <translation>أُضيف %lld ملفًا إلى الصور.</translation>
    </message>
    <message>
        <source>Fotoğraflar&apos;a eklenemedi: %@</source>
        <translation>تعذّرت الإضافة إلى الصور: %@</translation>
    </message>
    <message>
        <source>Videolar karşılaştırılıyor…</source>
        <translation>جارٍ مقارنة مقاطع الفيديو…</translation>
    </message>
    <message>
        <source>Kötü kareler aranıyor…</source>
        <translation>جارٍ البحث عن اللقطات الرديئة…</translation>
    </message>
    <message>
        <source>Albüm kilidi alınamadı: %@</source>
        <translation>تعذّر الحصول على قفل الألبومات: %@</translation>
    </message>
    <message>
        <source>%@: %lld yeni öğe, %lld ekleme</source>
        <translation>%@: %lld عنصر جديد، %lld إضافة</translation>
    </message>
</context>
</TS>
