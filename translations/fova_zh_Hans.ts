<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hans" sourcelanguage="tr_TR">
<context>
    <name>l10n</name>
    <message>
        <source>dosya artık yerinde değil</source>
        <translation>文件已不在原位置</translation>
    </message>
    <message>
        <source>eski yerinde aynı adlı başka bir dosya var</source>
        <translation>原位置有另一个同名文件</translation>
    </message>
    <message>
        <source>dosya plandan sonra değişti</source>
        <translation>制定计划后文件已更改</translation>
    </message>
    <message>
        <source>Benzer fotoğraflar aranıyor…</source>
        <translation>正在查找相似照片…</translation>
    </message>
    <message>
        <source>Fotoğrafların kalitesine bakılıyor…</source>
        <translation>正在检查照片质量…</translation>
    </message>
    <message>
        <source>Yüzler bulunuyor…</source>
        <translation>正在查找人脸…</translation>
    </message>
    <message>
        <source>Bitti: %lld dosya. Geçmiş&apos;ten geri alabilirsin.</source>
        <translation>完成：%lld 个文件。可以在“历史”中撤销。</translation>
    </message>
    <message>
        <source>%lld dosya tamam, %lld dosyada sorun çıktı.</source>
        <translation>%lld 个文件完成，%lld 个文件出现问题。</translation>
    </message>
    <message>
        <source>Bitti: %lld dosya.</source>
        <translation>完成：%lld 个文件。</translation>
    </message>
    <message>
        <source>İşlem kaydı yazılamadı (%@): dosyalar değişti ama bu işlem Geçmiş&apos;ten geri alınamaz.</source>
        <translation>无法写入操作记录（%@）：文件已更改，但此操作无法在“历史”中撤销。</translation>
    </message>
    <message>
        <source>İşlem kaydı yazılamadı (%@); hiçbir dosyaya dokunulmadı.</source>
        <translation>无法写入操作记录（%@）；未改动任何文件。</translation>
    </message>
    <message>
        <source>Geri alınıyor…</source>
        <translation>正在撤销…</translation>
    </message>
    <message>
        <source>Geri alındı: %lld dosya eski yerinde.</source>
        <translation>已撤销：%lld 个文件已回到原位置。</translation>
    </message>
    <message>
        <source>%lld dosya geri alındı; %lld dosya alınamadı: %@</source>
        <translation>已撤销 %lld 个文件；%lld 个文件无法撤销：%@</translation>
    </message>
    <message>
        <source>Geçmiş kaydı yazılamadı; işlem orada eski haliyle görünüyor.</source>
        <translation>无法写入历史记录；该操作在其中仍显示为原来的状态。</translation>
    </message>
    <message>
        <source>Kişi %lld</source>
        <translation>人物 %lld</translation>
    </message>
    <message>
        <source>Tarihe göre klasörlere kopyala</source>
        <translation>按日期复制到文件夹</translation>
    </message>
    <message>
        <source>Tarihe göre klasörlere taşı</source>
        <translation>按日期移动到文件夹</translation>
    </message>
    <message>
        <source>zaten yerinde</source>
        <translation>已在原位</translation>
    </message>
    <message>
        <source>hedefte aynısı var</source>
        <translation>目标位置已有相同文件</translation>
    </message>
    <message>
        <source>birebir kopyası aynı klasöre gidiyor</source>
        <translation>完全相同的副本会进入同一文件夹</translation>
    </message>
    <message>
        <source>aynı adlı başka dosya var; “%@” olarak</source>
        <translation>已有同名文件；改为“%@”</translation>
    </message>
    <message>
        <source>Adsız klasör</source>
        <translation>未命名文件夹</translation>
    </message>
    <message>
        <source>Videolar</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Plan hazırlanıyor…</source>
        <translation>正在准备计划…</translation>
    </message>
    <message>
        <source>Önce işaretle.</source>
        <translation>请先标记。</translation>
    </message>
    <message>
        <source>“%@” klasörü nerede açılsın?</source>
        <translation>要在哪里创建“%@”文件夹？</translation>
    </message>
    <message>
        <source>Burayı Seç</source>
        <translation>选择此文件夹</translation>
    </message>
    <message>
        <source>Yeniden adlandır</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>adı zaten böyle</source>
        <translation>名称已是如此</translation>
    </message>
    <message>
        <source>Dosyalar taranıyor…</source>
        <translation>正在扫描文件…</translation>
    </message>
    <message>
        <source>%lld dosya okunuyor…</source>
        <translation>正在读取 %lld 个文件…</translation>
    </message>
    <message>
        <source>Birebir kopyalar aranıyor…</source>
        <translation>正在查找完全相同的副本…</translation>
    </message>
    <message>
        <source>%lld benzer kare</source>
        <translation>%lld 张相似照片</translation>
    </message>
    <message>
        <source>en keskin</source>
        <translation>最清晰</translation>
    </message>
    <message>
        <source>gözler açık</source>
        <translation>睁眼</translation>
    </message>
    <message>
        <source>Beklenmeyen bir hata oldu; iş yarıda kaldı.</source>
        <translation>发生意外错误，工作未能完成。</translation>
    </message>
    <message>
        <source>Düzenlenecek fotoğraf klasörünü ya da diski seç</source>
        <translation>选择要整理的照片文件夹或磁盘</translation>
    </message>
    <message>
        <source>Seç</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Fotoğraflar arşivine doğrudan dokunulmaz</source>
        <translation>不会直接改动照片图库</translation>
    </message>
    <message>
        <source>Bu klasör bir Fotoğraflar arşivinin içinde. Fova onun içindeki dosyaları taşımaz ya da silmez; arşivi bozabilir. Fotoğrafları önce arşivin dışında bir klasöre kopyala, sonra o klasörü seç.</source>
        <translation>此文件夹位于照片图库内。Fova 不会移动或删除其中的文件，否则可能损坏图库。请先将照片复制到图库以外的文件夹，然后选择该文件夹。</translation>
    </message>
    <message>
        <source>Genel Bakış</source>
        <translation>概览</translation>
    </message>
    <message>
        <source>Tarihe Göre Klasörle</source>
        <translation>按日期整理</translation>
    </message>
    <message>
        <source>Yeniden Adlandır</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Birebir Kopyalar</source>
        <translation>完全相同的副本</translation>
    </message>
    <message>
        <source>Benzerler</source>
        <translation>相似照片</translation>
    </message>
    <message>
        <source>Bulanık</source>
        <translation>模糊</translation>
    </message>
    <message>
        <source>Çok Karanlık</source>
        <translation>过暗</translation>
    </message>
    <message>
        <source>Ekran Görüntüleri</source>
        <translation>屏幕截图</translation>
    </message>
    <message>
        <source>Belge Fotoğrafları</source>
        <translation>文档照片</translation>
    </message>
    <message>
        <source>Kişiler</source>
        <translation>人物</translation>
    </message>
    <message>
        <source>Yerler</source>
        <translation>地点</translation>
    </message>
    <message>
        <source>Geçmiş</source>
        <translation>历史</translation>
    </message>
    <message>
        <source>Fotoğraflar Arşivi</source>
        <translation>照片图库</translation>
    </message>
    <message>
        <source>Kopyalar</source>
        <translation>副本</translation>
    </message>
    <message>
        <source>Benzer Kareler</source>
        <translation>相似画面</translation>
    </message>
    <message>
        <source>Benzer Videolar</source>
        <translation>相似视频</translation>
    </message>
    <message>
        <source>Otomatik Albümler</source>
        <translation>自动相簿</translation>
    </message>
    <message>
        <source>EXIF çekim tarihi</source>
        <translation>EXIF 拍摄日期</translation>
    </message>
    <message>
        <source>Video kayıt tarihi</source>
        <translation>视频录制日期</translation>
    </message>
    <message>
        <source>Dosya adındaki tarih</source>
        <translation>文件名中的日期</translation>
    </message>
    <message>
        <source>Dosya tarihi</source>
        <translation>文件日期</translation>
    </message>
    <message>
        <source>%@ yakını</source>
        <translation>%@ 附近</translation>
    </message>
    <message>
        <source>Kurulum adımı başarısız (%@).</source>
        <translation>安装步骤失败（%@）。</translation>
    </message>
    <message>
        <source>Güncelleme sunucusuna ulaşılamadı.</source>
        <translation>无法连接更新服务器。</translation>
    </message>
    <message>
        <source>Sürüm bilgisi doğrulanamadı; güncelleme yapılmadı.</source>
        <translation>无法验证版本信息；未进行更新。</translation>
    </message>
    <message>
        <source>İndirilen dosya bozuk; güncelleme yapılmadı.</source>
        <translation>下载的文件已损坏；未进行更新。</translation>
    </message>
    <message>
        <source>İndirilen paket beklenen Fova sürümü değil.</source>
        <translation>下载的软件包不是预期的 Fova 版本。</translation>
    </message>
    <message>
        <source>İnternet bağlantısı yok ya da sunucu yanıt vermedi.</source>
        <translation>没有网络连接，或服务器没有响应。</translation>
    </message>
    <message>
        <source>Sürüm bilgisi okunamadı.</source>
        <translation>无法读取版本信息。</translation>
    </message>
    <message>
        <source>bu işlem için izin yok</source>
        <translation>没有执行此操作的权限</translation>
    </message>
    <message>
        <source>diskte yeterli yer yok</source>
        <translation>磁盘空间不足</translation>
    </message>
    <message>
        <source>disk salt okunur</source>
        <translation>磁盘为只读</translation>
    </message>
    <message>
        <source>diske okunurken ya da yazılırken hata oluştu</source>
        <translation>读写磁盘时出错</translation>
    </message>
    <message>
        <source>dosya adı çok uzun</source>
        <translation>文件名过长</translation>
    </message>
    <message>
        <source>dosya başka bir diske taşınamıyor</source>
        <translation>无法将文件移动到另一个磁盘</translation>
    </message>
    <message>
        <source>orada aynı adlı bir dosya var</source>
        <translation>那里已有同名文件</translation>
    </message>
    <message>
        <source>yoldaki bir ad klasör değil</source>
        <translation>路径中的某个名称不是文件夹</translation>
    </message>
    <message>
        <source>bu bir klasör, dosya değil</source>
        <translation>这是文件夹，不是文件</translation>
    </message>
    <message>
        <source>dosya ya da klasör bulunamadı</source>
        <translation>找不到文件或文件夹</translation>
    </message>
    <message>
        <source>yoldaki bağlantılar birbirini gösteriyor</source>
        <translation>路径中的链接互相指向</translation>
    </message>
    <message>
        <source>dosya şu anda kullanımda</source>
        <translation>文件正在使用中</translation>
    </message>
    <message>
        <source>bu ad ya da işlem bu diskte geçersiz</source>
        <translation>此名称或操作在该磁盘上无效</translation>
    </message>
    <message>
        <source>dosya bu disk için çok büyük</source>
        <translation>文件对此磁盘来说太大</translation>
    </message>
    <message>
        <source>klasör boş değil</source>
        <translation>文件夹不为空</translation>
    </message>
    <message>
        <source>klasörde çok fazla öğe var</source>
        <translation>文件夹中的项目过多</translation>
    </message>
    <message>
        <source>disk bu işlemi desteklemiyor</source>
        <translation>磁盘不支持此操作</translation>
    </message>
    <message>
        <source>disk artık bağlı değil</source>
        <translation>磁盘已断开连接</translation>
    </message>
    <message>
        <source>aynı anda çok fazla dosya açık</source>
        <translation>同时打开的文件过多</translation>
    </message>
    <message>
        <source>ağ diskindeki dosya artık geçerli değil</source>
        <translation>网络磁盘上的文件已失效</translation>
    </message>
    <message>
        <source>Fova Hakkında</source>
        <translation>关于 Fova</translation>
    </message>
    <message>
        <source>Ayarlar…</source>
        <translation>设置…</translation>
    </message>
    <message>
        <source>Güncellemeleri Denetle…</source>
        <translation>检查更新…</translation>
    </message>
    <message>
        <source>Çık</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Dosya</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Klasör Ekle…</source>
        <translation>添加文件夹…</translation>
    </message>
    <message>
        <source>Yeniden Tara</source>
        <translation>重新扫描</translation>
    </message>
    <message>
        <source>Düzenle </source>
        <translation>整理</translation>
    </message>
    <message>
        <source>Yardım</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>%@ Web Sayfası</source>
        <translation>%@ 网页</translation>
    </message>
    <message>
        <source>Sürüm %@</source>
        <translation>版本 %@</translation>
    </message>
    <message>
        <source>Kötü fotoğraflar</source>
        <translation>劣质照片</translation>
    </message>
    <message>
        <source>Vazgeç</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>İş bitince Fova kapanacak.</source>
        <translation>工作完成后 Fova 将退出。</translation>
    </message>
    <message>
        <source>Sistem dili</source>
        <translation>系统语言</translation>
    </message>
    <message>
        <source>Yeni dil, Fova yeniden açılınca geçerli olur.</source>
        <translation>新语言将在重新打开 Fova 后生效。</translation>
    </message>
    <message>
        <source>Şimdi Yeniden Aç</source>
        <translation>立即重新打开</translation>
    </message>
    <message>
        <source>Sonra</source>
        <translation>以后</translation>
    </message>
    <message>
        <source>Genel</source>
        <translation>通用</translation>
    </message>
    <message>
        <source>Güncelleme</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Fotoğraflar arşivi açılamadı: %@</source>
        <translation>无法打开照片图库：%@</translation>
    </message>
    <message>
        <source>katalog dosyası yok.</source>
        <translation>缺少目录文件。</translation>
    </message>
    <message>
        <source>arşiv Fova&apos;nın daha yeni bir sürümüyle oluşturulmuş.</source>
        <translation>该图库由更新版本的 Fova 创建。</translation>
    </message>
    <message>
        <source>bu dosya bir Fova arşiv katalogu değil.</source>
        <translation>此文件不是 Fova 图库目录。</translation>
    </message>
    <message>
        <source>katalog okunamıyor.</source>
        <translation>无法读取目录。</translation>
    </message>
    <message>
        <source>“%@” klasörü yok.</source>
        <translation>“%@”文件夹不存在。</translation>
    </message>
    <message>
        <source>arşiv klasörünün adı “.photoslibrary” ile bitmeli.</source>
        <translation>图库文件夹的名称必须以“.photoslibrary”结尾。</translation>
    </message>
    <message>
        <source>bu klasörde zaten bir arşiv var.</source>
        <translation>此文件夹中已有图库。</translation>
    </message>
    <message>
        <source>Arşiv klasörünün adı “.photoslibrary” ile bitmeli: %@</source>
        <translation>图库文件夹的名称必须以“.photoslibrary”结尾：%@</translation>
    </message>
    <message>
        <source>İzin kaydı yazılamadı: %@</source>
        <translation>无法写入权限记录：%@</translation>
    </message>
    <message>
        <source>Tarifte “%@” geçersiz.</source>
        <translation>配方中的“%@”无效。</translation>
    </message>
    <message>
        <source>Tarifte “%@” bilinmiyor.</source>
        <translation>配方中的“%@”未知。</translation>
    </message>
    <message>
        <source>Tarifteki “%@” öğesi bulunamadı.</source>
        <translation>找不到配方中的“%@”项。</translation>
    </message>
    <message>
        <source>“%@” için bu biçimde resim yazılamıyor.</source>
        <translation>无法以此格式为“%@”写入图像。</translation>
    </message>
    <message>
        <source>“%@” kopyalanamadı: %@</source>
        <translation>无法复制“%@”：%@</translation>
    </message>
    <message>
        <source>Tarif okunamadı: %@</source>
        <translation>无法读取配方：%@</translation>
    </message>
    <message>
        <source>“%@” bir klasör değil.</source>
        <translation>“%@”不是文件夹。</translation>
    </message>
    <message>
        <source>“%@” klasörü boş değil.</source>
        <translation>“%@”文件夹不为空。</translation>
    </message>
    <message>
        <source>“%@” klasörü oluşturulamadı.</source>
        <translation>无法创建“%@”文件夹。</translation>
    </message>
    <message>
        <source>Fova, Fotoğraflar arşivine erişmek istiyor.</source>
        <translation>Fova 想要访问照片图库。</translation>
    </message>
    <message>
        <source>Arşiv: %@
Silme ve albüm oluşturma için okuma-yazma izni gerekir; Fova sen onaylamadan hiçbir şeyi değiştirmez.</source>
        <translation>图库：%@
删除和创建相簿需要读写权限；未经你确认，Fova 不会更改任何内容。</translation>
    </message>
    <message>
        <source>Tam Erişime İzin Ver</source>
        <translation>允许完全访问</translation>
    </message>
    <message>
        <source>İzin Verme</source>
        <translation>不允许</translation>
    </message>
    <message>
        <source>Fova, Fotoğraflar arşivine öğe eklemek istiyor.</source>
        <translation>Fova 想要向照片图库添加项目。</translation>
    </message>
    <message>
        <source>Eklemeye İzin Ver</source>
        <translation>允许添加</translation>
    </message>
    <message>
        <source>Çözümleme bu bilgisayarda yapılır; hiçbir fotoğraf internete gönderilmez.</source>
        <translation>分析在这台电脑上进行；不会将任何照片发送到互联网。</translation>
    </message>
    <message>
        <source>Çöp Kutusu&apos;na Taşı…</source>
        <translation>移到废纸篓…</translation>
    </message>
    <message>
        <source>Silmek istediklerine tıkla</source>
        <translation>点按要删除的项目</translation>
    </message>
    <message>
        <source>%lld dosya işaretli · %@</source>
        <translation>已标记 %lld 个文件 · %@</translation>
    </message>
    <message>
        <source>İşaretleri Kaldır</source>
        <translation>清除标记</translation>
    </message>
    <message>
        <source>Çöp Kutusu&apos;na taşı</source>
        <translation>移到废纸篓</translation>
    </message>
    <message>
        <source>Bu kurulum kendiliğinden güncellenemez; yeni sürüm indirme sayfasında.</source>
        <translation>此安装无法自行更新；新版本在下载页面上。</translation>
    </message>
    <message>
        <source>Bu hesapla %@ klasörüne yazılamıyor; yeni sürüm indirme sayfasında.</source>
        <translation>此帐户无法写入文件夹 %@；新版本在下载页面上。</translation>
    </message>
    <message>
        <source>Geçersiz indirme adresi.</source>
        <translation>下载地址无效。</translation>
    </message>
    <message>
        <source>Yüz modeli eksik olduğu için kişiler gruplanamıyor.</source>
        <translation>缺少人脸模型，无法按人物分组。</translation>
    </message>
    <message>
        <source>Durdur</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Kaldığı yerden devam eder; durdurabilirsin.</source>
        <translation>会从中断处继续；你可以停止它。</translation>
    </message>
    <message>
        <source>Fotoğraf arşivini düzene sok</source>
        <translation>整理你的照片档案</translation>
    </message>
    <message>
        <source>Klasör Ekle</source>
        <translation>添加文件夹</translation>
    </message>
    <message>
        <source>Düzenlenecek klasörü ya da diski seç</source>
        <translation>选择要整理的文件夹或磁盘</translation>
    </message>
    <message>
        <source>Kaynakları yeniden tara</source>
        <translation>重新扫描来源</translation>
    </message>
    <message>
        <source>%lld adım</source>
        <translation>%lld 个步骤</translation>
    </message>
    <message>
        <source>Uygula</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Önizle…</source>
        <translation>预览…</translation>
    </message>
    <message>
        <source>Yıl / Ay</source>
        <translation>年 / 月</translation>
    </message>
    <message>
        <source>Yıl / Ay-Gün</source>
        <translation>年 / 月-日</translation>
    </message>
    <message>
        <source>Yıl / Tam tarih</source>
        <translation>年 / 完整日期</translation>
    </message>
    <message>
        <source>Videoları ayrı “Videolar” klasörüne koy</source>
        <translation>将视频放入单独的“Videolar”文件夹</translation>
    </message>
    <message>
        <source>Yerinde</source>
        <translation>原位</translation>
    </message>
    <message>
        <source>Taşı</source>
        <translation>移动</translation>
    </message>
    <message>
        <source>Kopyala (özgünler yerinde kalır)</source>
        <translation>复制（原件保留在原处）</translation>
    </message>
    <message>
        <source>İşlem</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Klasör yapısı</source>
        <translation>文件夹结构</translation>
    </message>
    <message>
        <source>Hedef</source>
        <translation>目标</translation>
    </message>
    <message>
        <source>Başka Klasör…</source>
        <translation>其他文件夹…</translation>
    </message>
    <message>
        <source>Örnek</source>
        <translation>示例</translation>
    </message>
    <message>
        <source>Hedef Yap</source>
        <translation>设为目标</translation>
    </message>
    <message>
        <source>Fotoğraflar arşivi hedef olamaz.</source>
        <translation>照片图库不能作为目标。</translation>
    </message>
    <message>
        <source>%lld dosya EXIF tarihine göre klasörlere yerleşir</source>
        <translation>%lld 个文件将按 EXIF 日期放入文件夹</translation>
    </message>
    <message>
        <source>Seçili klasörün kendisi (yerinde düzenle)</source>
        <translation>所选文件夹本身（原位整理）</translation>
    </message>
    <message>
        <source>Bütün dosyalara tutarlı, tarihli adlar</source>
        <translation>为所有文件起统一的带日期名称</translation>
    </message>
    <message>
        <source>Şablon</source>
        <translation>模板</translation>
    </message>
    <message>
        <source>Etiketler: {Y} yıl, {M} ay, {D} gün, {h} saat, {m} dakika, {s} saniye, {kamera} kamera modeli, {ad} eski ad, {n} sıra no. Uzantı korunur; aynı ad çıkarsa -2, -3 eklenir.</source>
        <translation>标记：{Y} 年，{M} 月，{D} 日，{h} 时，{m} 分，{s} 秒，{kamera} 相机型号，{ad} 原名称，{n} 序号。扩展名保留；若名称重复，则添加 -2、-3。</translation>
    </message>
    <message>
        <source>taşınacak</source>
        <translation>个待移动</translation>
    </message>
    <message>
        <source>kopyalanacak</source>
        <translation>个待拷贝</translation>
    </message>
    <message>
        <source>yeniden adlandırılacak</source>
        <translation>个待重命名</translation>
    </message>
    <message>
        <source>Çöp Kutusu&apos;na gidecek</source>
        <translation>个移到废纸篓</translation>
    </message>
    <message>
        <source>Çöp Kutusu</source>
        <translation>废纸篓</translation>
    </message>
    <message>
        <source>%lld atlanacak</source>
        <translation>跳过 %lld 个</translation>
    </message>
    <message>
        <source>%lld dosya atlanacak</source>
        <translation>将跳过 %lld 个文件</translation>
    </message>
    <message>
        <source>Hiçbir dosyanın üzerine yazılmaz. Silinenler Çöp Kutusu&apos;na gider. İşlem günlüğe yazılır; Geçmiş&apos;ten geri alabilirsin.</source>
        <translation>不会覆盖任何文件。删除的文件会移到废纸篓。操作会记录在日志中；可在历史中撤销。</translation>
    </message>
    <message>
        <source>Geri Al</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Ayrıntıları Göster</source>
        <translation>显示详细信息</translation>
    </message>
    <message>
        <source>Günlükten Kaldır</source>
        <translation>从日志中移除</translation>
    </message>
    <message>
        <source>%lld dosya</source>
        <translation>%lld 个文件</translation>
    </message>
    <message>
        <source>%lld sorun</source>
        <translation>%lld 个问题</translation>
    </message>
    <message>
        <source>geri alındı</source>
        <translation>已撤销</translation>
    </message>
    <message>
        <source>Henüz bir işlem yapılmadı.</source>
        <translation>尚未执行任何操作。</translation>
    </message>
    <message>
        <source>Her işlem günlüğe yazılır; buradan geri alabilirsin</source>
        <translation>每项操作都会写入日志；可以在这里撤销</translation>
    </message>
    <message>
        <source>Rapor yazılamadı.</source>
        <translation>无法写入报告。</translation>
    </message>
    <message>
        <source>Rapor açılamadı.</source>
        <translation>无法打开报告。</translation>
    </message>
    <message>
        <source>İlk 2000 satır gösteriliyor.</source>
        <translation>仅显示前 2000 行。</translation>
    </message>
    <message>
        <source>Nereye</source>
        <translation>目标位置</translation>
    </message>
    <message>
        <source>Fotoğraflar arşivine erişim izni yok.</source>
        <translation>没有访问照片图库的权限。</translation>
    </message>
    <message>
        <source>Öğe bulunamadı.</source>
        <translation>找不到该项目。</translation>
    </message>
    <message>
        <source>“%@” bir fotoğraf ya da video değil.</source>
        <translation>“%@”不是照片或视频。</translation>
    </message>
    <message>
        <source>Bu işlem arayüz iş parçacığında çalıştırılamaz.</source>
        <translation>此操作不能在界面线程上运行。</translation>
    </message>
    <message>
        <source>İşlem iptal edildi.</source>
        <translation>操作已取消。</translation>
    </message>
    <message>
        <source>Geçersiz işlem.</source>
        <translation>无效的操作。</translation>
    </message>
    <message>
        <source>%lld öğe silinsin mi?</source>
        <translation>要删除 %lld 个项目吗？</translation>
    </message>
    <message>
        <source>Silinenler Fotoğraflar arşivinde “Son Silinenler”e gider ve 30 gün içinde geri alınabilir.</source>
        <translation>删除的项目会移到照片图库的“最近删除”，30 天内可以恢复。</translation>
    </message>
    <message>
        <source>Sil</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Aç</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Dosya Yöneticisinde Göster</source>
        <translation>在文件管理器中显示</translation>
    </message>
    <message>
        <source>Hızlı Bak</source>
        <translation>快速查看</translation>
    </message>
    <message>
        <source>Önizleme yapılamadı.</source>
        <translation>无法生成预览。</translation>
    </message>
    <message>
        <source>EN İYİ</source>
        <translation>最佳</translation>
    </message>
    <message>
        <source>Konum (şehir)</source>
        <translation>位置（城市）</translation>
    </message>
    <message>
        <source>Kaynak</source>
        <translation>来源</translation>
    </message>
    <message>
        <source>Tür</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>fotoğraf / video</source>
        <translation>照片 / 视频</translation>
    </message>
    <message>
        <source>Yıl</source>
        <translation>年份</translation>
    </message>
    <message>
        <source>Ay</source>
        <translation>月份</translation>
    </message>
    <message>
        <source>Kamera</source>
        <translation>相机</translation>
    </message>
    <message>
        <source>Favori</source>
        <translation>收藏</translation>
    </message>
    <message>
        <source>evet</source>
        <translation>是</translation>
    </message>
    <message>
        <source>Dosya adı</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>WhatsApp</source>
        <translation>WhatsApp</translation>
    </message>
    <message>
        <source>İndirilenler</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Diğer</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Klasörü Göster</source>
        <translation>显示文件夹</translation>
    </message>
    <message>
        <source>Bulanıklık eşiği</source>
        <translation>模糊阈值</translation>
    </message>
    <message>
        <source>az</source>
        <translation>较少</translation>
    </message>
    <message>
        <source>çok</source>
        <translation>较多</translation>
    </message>
    <message>
        <source>Yüksek değer daha çok fotoğrafı bulanık sayar. Değişiklik bir sonraki çözümlemede geçerli olur.</source>
        <translation>数值越高，被判定为模糊的照片越多。更改将在下次分析时生效。</translation>
    </message>
    <message>
        <source>Yüz eşleştirme</source>
        <translation>人脸匹配</translation>
    </message>
    <message>
        <source>sıkı</source>
        <translation>严格</translation>
    </message>
    <message>
        <source>gevşek</source>
        <translation>宽松</translation>
    </message>
    <message>
        <source>Gizlilik ve güvenlik</source>
        <translation>隐私与安全</translation>
    </message>
    <message>
        <source>Fotoğrafların hiçbir sunucuya gönderilmez; yüz, benzerlik ve kalite çözümlemesi bu bilgisayarda yapılır. Silinenler her zaman Çöp Kutusu&apos;na gider. Fotoğraflar arşivinin içine dokunulmaz. Tek ağ isteği güncelleme denetimidir.</source>
        <translation>你的照片不会发送到任何服务器；人脸、相似度和质量分析都在这台电脑上完成。删除的项目总是进入回收站。照片图库的内部不会被改动。唯一的网络请求是检查更新。</translation>
    </message>
    <message>
        <source>İşlem günlüğü</source>
        <translation>操作日志</translation>
    </message>
    <message>
        <source>Birebir kopya bulunmadı.</source>
        <translation>未找到完全相同的副本。</translation>
    </message>
    <message>
        <source>Fazlalıkları İşaretle</source>
        <translation>标记多余的副本</translation>
    </message>
    <message>
        <source>Her grupta biri (yeşil çerçeveli) kalır. Dosyalar bayt bayt aynıdır (SHA-256).</source>
        <translation>每组保留一个（绿色边框）。这些文件逐字节相同（SHA-256）。</translation>
    </message>
    <message>
        <source>Birebir kopyaları Çöp Kutusu&apos;na taşı</source>
        <translation>将完全相同的副本移到废纸篓</translation>
    </message>
    <message>
        <source>%lld grup · fazlalıklar %@ yer kaplıyor</source>
        <translation>%lld 组 · 多余的副本占用 %@</translation>
    </message>
    <message>
        <source>öneri:</source>
        <translation>推荐：</translation>
    </message>
    <message>
        <source>Fotoğrafları Çözümle</source>
        <translation>分析照片</translation>
    </message>
    <message>
        <source>Odak dışı ve titrek fotoğraflar</source>
        <translation>失焦和抖动的照片</translation>
    </message>
    <message>
        <source>Cepte çekilmiş ya da neredeyse simsiyah kareler</source>
        <translation>在口袋里误拍或几乎全黑的照片</translation>
    </message>
    <message>
        <source>Telefon ve bilgisayar ekran görüntüleri</source>
        <translation>手机和电脑截图</translation>
    </message>
    <message>
        <source>Fiş, belge, ekran ve tahta fotoğrafları</source>
        <translation>收据、文件、屏幕和白板的照片</translation>
    </message>
    <message>
        <source>Bulanık, çok karanlık, ekran görüntüsü ve belge fotoğraflarını ayrı gruplara ayırır. Hiçbir şey kendiliğinden silinmez.</source>
        <translation>将模糊、过暗、截图和文件照片分到各自的组中。不会自动删除任何内容。</translation>
    </message>
    <message>
        <source>“%@” klasörüne taşı</source>
        <translation>移到“%@”文件夹</translation>
    </message>
    <message>
        <source>Tümünü İşaretle</source>
        <translation>全部标记</translation>
    </message>
    <message>
        <source>Bu grupta fotoğraf yok.</source>
        <translation>此组中没有照片。</translation>
    </message>
    <message>
        <source>Klasöre Taşı…</source>
        <translation>移到文件夹…</translation>
    </message>
    <message>
        <source>%@: Çöp Kutusu&apos;na taşı</source>
        <translation>%@：移到废纸篓</translation>
    </message>
    <message>
        <source>%lld fotoğraf · %@</source>
        <translation>%lld 张照片 · %@</translation>
    </message>
    <message>
        <source>Benzerleri Bul</source>
        <translation>查找相似照片</translation>
    </message>
    <message>
        <source>Seri çekimleri, aynı anın birkaç karesini ve yeniden kaydedilmiş fotoğrafları bulur. Her grupta en keskin, gözleri açık kare önerilir.</source>
        <translation>查找连拍、同一时刻的多张照片以及重新保存的照片。每组推荐最清晰、眼睛睁开的一张。</translation>
    </message>
    <message>
        <source>Çok benzer</source>
        <translation>非常相似</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>普通</translation>
    </message>
    <message>
        <source>Gevşek</source>
        <translation>宽松</translation>
    </message>
    <message>
        <source>Benzerlik</source>
        <translation>相似度</translation>
    </message>
    <message>
        <source>En İyiler Dışındakileri İşaretle</source>
        <translation>标记最佳以外的全部</translation>
    </message>
    <message>
        <source>Benzer fotoğraf bulunmadı.</source>
        <translation>未找到相似照片。</translation>
    </message>
    <message>
        <source>Benzer kareleri Çöp Kutusu&apos;na taşı</source>
        <translation>将相似照片移到废纸篓</translation>
    </message>
    <message>
        <source>%lld grup</source>
        <translation>%lld 组</translation>
    </message>
    <message>
        <source>fotoğraf</source>
        <translation>照片</translation>
    </message>
    <message>
        <source>toplam boyut</source>
        <translation>总大小</translation>
    </message>
    <message>
        <source>birebir kopya grubu</source>
        <translation>完全相同副本组</translation>
    </message>
    <message>
        <source>Tarih aralığı</source>
        <translation>日期范围</translation>
    </message>
    <message>
        <source>Tarih nereden alındı</source>
        <translation>日期来源</translation>
    </message>
    <message>
        <source>Önce EXIF çekim tarihine, yoksa dosya adındaki tarihe (IMG_20261202…, WhatsApp Image 2026-12-02…), o da yoksa dosya tarihine bakılır.</source>
        <translation>先看 EXIF 拍摄日期，没有则看文件名中的日期（IMG_20261202…、WhatsApp Image 2026-12-02…），再没有则看文件日期。</translation>
    </message>
    <message>
        <source>Ne yapmak istersin?</source>
        <translation>你想做什么？</translation>
    </message>
    <message>
        <source>Yıl/Ay klasörlerine taşı ya da kopyala</source>
        <translation>移动或复制到年/月文件夹</translation>
    </message>
    <message>
        <source>Seri çekimlerde en iyi kareyi seç</source>
        <translation>在连拍中挑选最佳照片</translation>
    </message>
    <message>
        <source>Bulanık, karanlık, ekran görüntüsü, belge</source>
        <translation>模糊、昏暗、截图、文档</translation>
    </message>
    <message>
        <source>Aynı kişinin fotoğraflarını topla</source>
        <translation>汇集同一个人的照片</translation>
    </message>
    <message>
        <source>Birebir kopya yok</source>
        <translation>没有完全相同的副本</translation>
    </message>
    <message>
        <source>%lld grup · %@ boşa yer</source>
        <translation>%lld 组 · 浪费 %@</translation>
    </message>
    <message>
        <source>Konum bilgisi olan fotoğraf yok</source>
        <translation>没有带位置信息的照片</translation>
    </message>
    <message>
        <source>%lld yer</source>
        <translation>%lld 个地点</translation>
    </message>
    <message>
        <source>Listeden çıkar (dosyalara dokunulmaz)</source>
        <translation>从列表中移除（不会动文件）</translation>
    </message>
    <message>
        <source>Klasör seç…</source>
        <translation>选择文件夹…</translation>
    </message>
    <message>
        <source>Kötü Kareler</source>
        <translation>劣质照片</translation>
    </message>
    <message>
        <source>Kaynaklar</source>
        <translation>来源</translation>
    </message>
    <message>
        <source>Düzenle</source>
        <translation>整理</translation>
    </message>
    <message>
        <source>Temizle</source>
        <translation>清理</translation>
    </message>
    <message>
        <source>Keşfet</source>
        <translation>发现</translation>
    </message>
    <message>
        <source>Telefondan, WhatsApp&apos;tan ve kameradan biriken fotoğraf ve videoları tarihe göre klasörle; kopyaları, bulanıkları ve ekran görüntülerini ayıkla. Her adımı önce görürsün, istersen geri alırsın.</source>
        <translation>把手机、WhatsApp 和相机里积攒的照片和视频按日期归入文件夹；挑出副本、模糊照片和截图。每一步都会先给你看，需要时可以撤销。</translation>
    </message>
    <message>
        <source>Bir klasörü ya da diski buraya sürükle</source>
        <translation>把文件夹或磁盘拖到这里</translation>
    </message>
    <message>
        <source>Klasör Seç…</source>
        <translation>选择文件夹…</translation>
    </message>
    <message>
        <source>Silinenler Çöp Kutusu&apos;na gider</source>
        <translation>删除的内容进入废纸篓</translation>
    </message>
    <message>
        <source>Fotoğraflar arşivine yalnızca izinle</source>
        <translation>仅在获准后访问照片图库</translation>
    </message>
    <message>
        <source>İnternete bir şey gönderilmez</source>
        <translation>不会向互联网发送任何内容</translation>
    </message>
    <message>
        <source>Kişiye ad ver</source>
        <translation>为人物命名</translation>
    </message>
    <message>
        <source>Kaydet</source>
        <translation>存储</translation>
    </message>
    <message>
        <source>Yüzleri Bul</source>
        <translation>查找面孔</translation>
    </message>
    <message>
        <source>Fotoğraflardaki yüzleri bulur ve aynı kişiye benzeyenleri bir araya toplar. Gruplara ad verip klasöre kopyalayabilirsin.</source>
        <translation>查找照片中的面孔，并把看起来是同一个人的归到一起。你可以为各组命名并拷贝到文件夹。</translation>
    </message>
    <message>
        <source>İki ya da daha çok fotoğrafta görünen yüz bulunmadı.</source>
        <translation>没有找到出现在两张或更多照片中的面孔。</translation>
    </message>
    <message>
        <source>Yüz gruplama yaklaşık bir eşleştirmedir; farklı kişiler aynı gruba düşebilir. Klasöre kopyalamadan önce gözden geçir.</source>
        <translation>面孔分组只是近似匹配；不同的人可能被分到同一组。拷贝到文件夹前请先检查。</translation>
    </message>
    <message>
        <source>Ad Ver…</source>
        <translation>命名…</translation>
    </message>
    <message>
        <source>Klasöre Kopyala…</source>
        <translation>拷贝到文件夹…</translation>
    </message>
    <message>
        <source>Fotoğraflar&apos;a Aktar…</source>
        <translation>导入到照片图库…</translation>
    </message>
    <message>
        <source>Dışa Al</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>“%@” klasörüne kopyala</source>
        <translation>拷贝到文件夹“%@”</translation>
    </message>
    <message>
        <source>%lld fotoğraf</source>
        <translation>%lld 张照片</translation>
    </message>
    <message>
        <source>Konum bilgisi (GPS) olan fotoğraf yok.</source>
        <translation>没有带位置信息（GPS）的照片。</translation>
    </message>
    <message>
        <source>Yer adları uygulamanın içindeki şehir listesinden bulunur; konumlar internete gönderilmez.</source>
        <translation>地名来自应用内置的城市列表；位置不会发送到互联网。</translation>
    </message>
    <message>
        <source>Fotoğraflar arşivi okunuyor…</source>
        <translation>正在读取照片图库…</translation>
    </message>
    <message>
        <source>%lld video · %lld sn</source>
        <translation>%lld 个视频 · %lld 秒</translation>
    </message>
    <message>
        <source>Yıllar</source>
        <translation>年份</translation>
    </message>
    <message>
        <source>Türler</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Kurallarım</source>
        <translation>我的规则</translation>
    </message>
    <message>
        <source>Seri Çekimler</source>
        <translation>连拍</translation>
    </message>
    <message>
        <source>Belgeler</source>
        <translation>文稿</translation>
    </message>
    <message>
        <source>Deneme modunda Fotoğraflar arşivine yazılmaz.</source>
        <translation>测试模式下不会写入照片库。</translation>
    </message>
    <message>
        <source>Silinmedi: %@</source>
        <translation>未删除：%@</translation>
    </message>
    <message>
        <source>Silme iptal edildi.</source>
        <translation>已取消删除。</translation>
    </message>
    <message>
        <source>%lld öğe Fotoğraflar arşivinde “Son Silinenler”e taşındı; 30 gün içinde Fova Ayarları › Fotoğraflar Arşivi&apos;nden geri alabilirsin.</source>
        <translation>已将 %lld 个项目移到照片库的“最近删除”；30 天内可在 Fova 设置 › 照片库中恢复。</translation>
    </message>
    <message>
        <source>İşlem tamamlanamadı. (Fova hatası 1.)</source>
        <translation>无法完成操作。（Fova 错误 1。）</translation>
    </message>
    <message>
        <source>Başka bir iş sürerken albüm oluşturulamaz.</source>
        <translation>其他任务进行时无法创建相簿。</translation>
    </message>
    <message>
        <source>Fotoğraflar&apos;da albümler oluşturuluyor…</source>
        <translation>正在照片库中创建相簿…</translation>
    </message>
    <message>
        <source>Albümler tamamlanamadı: %@</source>
        <translation>无法完成相簿：%@</translation>
    </message>
    <message>
        <source>“Fova” klasöründe %lld albüme %lld ekleme yapıldı. Öğeler yerinde, arşiv değişmedi.</source>
        <translation>已在“Fova”文件夹中的 %lld 个相簿里添加 %lld 项。项目保持原处，资料库未更改。</translation>
    </message>
    <message>
        <source>Pilde bekliyor: %lld yeni öğe</source>
        <translation>等待接通电源：%lld 个新项目</translation>
    </message>
    <message>
        <source>%lld dosya Fotoğraflar&apos;a eklensin mi?</source>
        <translation>要将 %lld 个文件添加到照片吗？</translation>
    </message>
    <message>
        <source>Dosyalar Fotoğraflar arşivine kopyalanır; bu klasördeki özgünler yerinde kalır. Fova ilk seferde arşive ekleme izni isteyecek.</source>
        <translation>文件会复制到照片库；此文件夹中的原件保留在原处。首次导入时 Fova 会请求向照片库添加的权限。</translation>
    </message>
    <message>
        <source>Ekle</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Fotoğraflar izni verilmedi. Fova Ayarları › Fotoğraflar Arşivi&apos;nden açabilirsin.</source>
        <translation>未授予照片权限。可以在 Fova 设置 › 照片库中开启。</translation>
    </message>
    <message>
        <source>%lld dosya Fotoğraflar&apos;a eklendi.</source>
        <translation>已将 %lld 个文件添加到照片。</translation>
    </message>
    <message>
        <source>Fotoğraflar&apos;a eklenemedi: %@</source>
        <translation>无法添加到照片：%@</translation>
    </message>
    <message>
        <source>Videolar karşılaştırılıyor…</source>
        <translation>正在比较视频…</translation>
    </message>
    <message>
        <source>Kötü kareler aranıyor…</source>
        <translation>正在查找拍摄欠佳的照片…</translation>
    </message>
    <message>
        <source>Albüm kilidi alınamadı: %@</source>
        <translation>无法获取相册锁：%@</translation>
    </message>
    <message>
        <source>%@: %lld yeni öğe, %lld ekleme</source>
        <translation>%@：%lld 个新项目，%lld 次添加</translation>
    </message>
</context>
</TS>
