<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="tr_TR">
<context>
    <name>l10n</name>
    <message>
        <source>dosya artık yerinde değil</source>
        <translation>ファイルが元の場所にありません</translation>
    </message>
    <message>
        <source>eski yerinde aynı adlı başka bir dosya var</source>
        <translation>元の場所に同じ名前の別のファイルがあります</translation>
    </message>
    <message>
        <source>dosya plandan sonra değişti</source>
        <translation>計画の作成後にファイルが変更されました</translation>
    </message>
    <message>
        <source>Benzer fotoğraflar aranıyor…</source>
        <translation>似た写真を探しています…</translation>
    </message>
    <message>
        <source>Fotoğrafların kalitesine bakılıyor…</source>
        <translation>写真の品質を確認しています…</translation>
    </message>
    <message>
        <source>Yüzler bulunuyor…</source>
        <translation>顔を探しています…</translation>
    </message>
    <message>
        <source>Bitti: %lld dosya. Geçmiş&apos;ten geri alabilirsin.</source>
        <translation>完了: %lld 個のファイル。履歴から取り消せます。</translation>
    </message>
    <message>
        <source>%lld dosya tamam, %lld dosyada sorun çıktı.</source>
        <translation>%lld 個のファイルが完了、%lld 個のファイルで問題が発生しました。</translation>
    </message>
    <message>
        <source>Bitti: %lld dosya.</source>
        <translation>完了: %lld 個のファイル。</translation>
    </message>
    <message>
        <source>İşlem kaydı yazılamadı (%@): dosyalar değişti ama bu işlem Geçmiş&apos;ten geri alınamaz.</source>
        <translation>操作の記録を書き込めませんでした（%@）: ファイルは変更されましたが、この操作は履歴から取り消せません。</translation>
    </message>
    <message>
        <source>İşlem kaydı yazılamadı (%@); hiçbir dosyaya dokunulmadı.</source>
        <translation>操作の記録を書き込めませんでした（%@）。どのファイルにも触れていません。</translation>
    </message>
    <message>
        <source>Geri alınıyor…</source>
        <translation>取り消しています…</translation>
    </message>
    <message>
        <source>Geri alındı: %lld dosya eski yerinde.</source>
        <translation>取り消しました: %lld 個のファイルが元の場所に戻りました。</translation>
    </message>
    <message>
        <source>%lld dosya geri alındı; %lld dosya alınamadı: %@</source>
        <translation>%lld 個のファイルを取り消しました。%lld 個は取り消せませんでした: %@</translation>
    </message>
    <message>
        <source>Geçmiş kaydı yazılamadı; işlem orada eski haliyle görünüyor.</source>
        <translation>履歴の記録を書き込めませんでした。操作は以前の状態のまま表示されます。</translation>
    </message>
    <message>
        <source>Kişi %lld</source>
        <translation>人物 %lld</translation>
    </message>
    <message>
        <source>Tarihe göre klasörlere kopyala</source>
        <translation>日付別のフォルダにコピー</translation>
    </message>
    <message>
        <source>Tarihe göre klasörlere taşı</source>
        <translation>日付別のフォルダに移動</translation>
    </message>
    <message>
        <source>zaten yerinde</source>
        <translation>すでに所定の場所にあります</translation>
    </message>
    <message>
        <source>hedefte aynısı var</source>
        <translation>移動先に同じファイルがあります</translation>
    </message>
    <message>
        <source>birebir kopyası aynı klasöre gidiyor</source>
        <translation>完全なコピーが同じフォルダに入ります</translation>
    </message>
    <message>
        <source>aynı adlı başka dosya var; “%@” olarak</source>
        <translation>同じ名前の別のファイルがあります。「%@」として</translation>
    </message>
    <message>
        <source>Adsız klasör</source>
        <translation>名称未設定フォルダ</translation>
    </message>
    <message>
        <source>Videolar</source>
        <translation>ビデオ</translation>
    </message>
    <message>
        <source>Plan hazırlanıyor…</source>
        <translation>計画を準備しています…</translation>
    </message>
    <message>
        <source>Önce işaretle.</source>
        <translation>先に印を付けてください。</translation>
    </message>
    <message>
        <source>“%@” klasörü nerede açılsın?</source>
        <translation>フォルダ「%@」をどこに作成しますか？</translation>
    </message>
    <message>
        <source>Burayı Seç</source>
        <translation>このフォルダを選択</translation>
    </message>
    <message>
        <source>Yeniden adlandır</source>
        <translation>名前を変更</translation>
    </message>
    <message>
        <source>adı zaten böyle</source>
        <translation>すでにこの名前です</translation>
    </message>
    <message>
        <source>Dosyalar taranıyor…</source>
        <translation>ファイルをスキャンしています…</translation>
    </message>
    <message>
        <source>%lld dosya okunuyor…</source>
        <translation>%lld 個のファイルを読み込んでいます…</translation>
    </message>
    <message>
        <source>Birebir kopyalar aranıyor…</source>
        <translation>完全なコピーを探しています…</translation>
    </message>
    <message>
        <source>%lld benzer kare</source>
        <translation>似たショット %lld 枚</translation>
    </message>
    <message>
        <source>en keskin</source>
        <translation>最もシャープ</translation>
    </message>
    <message>
        <source>gözler açık</source>
        <translation>目が開いている</translation>
    </message>
    <message>
        <source>Beklenmeyen bir hata oldu; iş yarıda kaldı.</source>
        <translation>予期しないエラーが発生したため、作業が途中で止まりました。</translation>
    </message>
    <message>
        <source>Düzenlenecek fotoğraf klasörünü ya da diski seç</source>
        <translation>整理する写真フォルダまたはディスクを選択してください</translation>
    </message>
    <message>
        <source>Seç</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>Fotoğraflar arşivine doğrudan dokunulmaz</source>
        <translation>写真ライブラリには直接触れません</translation>
    </message>
    <message>
        <source>Bu klasör bir Fotoğraflar arşivinin içinde. Fova onun içindeki dosyaları taşımaz ya da silmez; arşivi bozabilir. Fotoğrafları önce arşivin dışında bir klasöre kopyala, sonra o klasörü seç.</source>
        <translation>このフォルダは写真ライブラリの中にあります。ライブラリを壊すおそれがあるため、Fova はその中のファイルを移動も削除もしません。まず写真をライブラリの外のフォルダにコピーしてから、そのフォルダを選択してください。</translation>
    </message>
    <message>
        <source>Genel Bakış</source>
        <translation>概要</translation>
    </message>
    <message>
        <source>Tarihe Göre Klasörle</source>
        <translation>日付でフォルダ分け</translation>
    </message>
    <message>
        <source>Yeniden Adlandır</source>
        <translation>名前を変更</translation>
    </message>
    <message>
        <source>Birebir Kopyalar</source>
        <translation>完全なコピー</translation>
    </message>
    <message>
        <source>Benzerler</source>
        <translation>類似</translation>
    </message>
    <message>
        <source>Bulanık</source>
        <translation>ぼやけ</translation>
    </message>
    <message>
        <source>Çok Karanlık</source>
        <translation>暗すぎる</translation>
    </message>
    <message>
        <source>Ekran Görüntüleri</source>
        <translation>スクリーンショット</translation>
    </message>
    <message>
        <source>Belge Fotoğrafları</source>
        <translation>書類の写真</translation>
    </message>
    <message>
        <source>Kişiler</source>
        <translation>人物</translation>
    </message>
    <message>
        <source>Yerler</source>
        <translation>場所</translation>
    </message>
    <message>
        <source>Geçmiş</source>
        <translation>履歴</translation>
    </message>
    <message>
        <source>Fotoğraflar Arşivi</source>
        <translation>写真ライブラリ</translation>
    </message>
    <message>
        <source>Kopyalar</source>
        <translation>重複</translation>
    </message>
    <message>
        <source>Benzer Kareler</source>
        <translation>似たショット</translation>
    </message>
    <message>
        <source>Benzer Videolar</source>
        <translation>似たビデオ</translation>
    </message>
    <message>
        <source>Otomatik Albümler</source>
        <translation>自動アルバム</translation>
    </message>
    <message>
        <source>EXIF çekim tarihi</source>
        <translation>EXIF の撮影日</translation>
    </message>
    <message>
        <source>Video kayıt tarihi</source>
        <translation>ビデオの録画日</translation>
    </message>
    <message>
        <source>Dosya adındaki tarih</source>
        <translation>ファイル名の日付</translation>
    </message>
    <message>
        <source>Dosya tarihi</source>
        <translation>ファイルの日付</translation>
    </message>
    <message>
        <source>%@ yakını</source>
        <translation>%@ 付近</translation>
    </message>
    <message>
        <source>Kurulum adımı başarısız (%@).</source>
        <translation>インストールの手順に失敗しました（%@）。</translation>
    </message>
    <message>
        <source>Güncelleme sunucusuna ulaşılamadı.</source>
        <translation>アップデートサーバに接続できませんでした。</translation>
    </message>
    <message>
        <source>Sürüm bilgisi doğrulanamadı; güncelleme yapılmadı.</source>
        <translation>バージョン情報を検証できなかったため、アップデートしませんでした。</translation>
    </message>
    <message>
        <source>İndirilen dosya bozuk; güncelleme yapılmadı.</source>
        <translation>ダウンロードしたファイルが壊れているため、アップデートしませんでした。</translation>
    </message>
    <message>
        <source>İndirilen paket beklenen Fova sürümü değil.</source>
        <translation>ダウンロードしたパッケージは想定した Fova のバージョンではありません。</translation>
    </message>
    <message>
        <source>İnternet bağlantısı yok ya da sunucu yanıt vermedi.</source>
        <translation>インターネットに接続されていないか、サーバが応答しませんでした。</translation>
    </message>
    <message>
        <source>Sürüm bilgisi okunamadı.</source>
        <translation>バージョン情報を読み込めませんでした。</translation>
    </message>
    <message>
        <source>bu işlem için izin yok</source>
        <translation>この操作の権限がありません</translation>
    </message>
    <message>
        <source>diskte yeterli yer yok</source>
        <translation>ディスクの空き容量が足りません</translation>
    </message>
    <message>
        <source>disk salt okunur</source>
        <translation>ディスクは読み出し専用です</translation>
    </message>
    <message>
        <source>diske okunurken ya da yazılırken hata oluştu</source>
        <translation>ディスクの読み書き中にエラーが発生しました</translation>
    </message>
    <message>
        <source>dosya adı çok uzun</source>
        <translation>ファイル名が長すぎます</translation>
    </message>
    <message>
        <source>dosya başka bir diske taşınamıyor</source>
        <translation>ファイルを別のディスクに移動できません</translation>
    </message>
    <message>
        <source>orada aynı adlı bir dosya var</source>
        <translation>そこには同じ名前のファイルがあります</translation>
    </message>
    <message>
        <source>yoldaki bir ad klasör değil</source>
        <translation>パスの中の名前がフォルダではありません</translation>
    </message>
    <message>
        <source>bu bir klasör, dosya değil</source>
        <translation>これはファイルではなくフォルダです</translation>
    </message>
    <message>
        <source>dosya ya da klasör bulunamadı</source>
        <translation>ファイルまたはフォルダが見つかりません</translation>
    </message>
    <message>
        <source>yoldaki bağlantılar birbirini gösteriyor</source>
        <translation>パスの中のリンクが互いを指しています</translation>
    </message>
    <message>
        <source>dosya şu anda kullanımda</source>
        <translation>ファイルは現在使用中です</translation>
    </message>
    <message>
        <source>bu ad ya da işlem bu diskte geçersiz</source>
        <translation>この名前または操作はこのディスクでは無効です</translation>
    </message>
    <message>
        <source>dosya bu disk için çok büyük</source>
        <translation>ファイルがこのディスクには大きすぎます</translation>
    </message>
    <message>
        <source>klasör boş değil</source>
        <translation>フォルダが空ではありません</translation>
    </message>
    <message>
        <source>klasörde çok fazla öğe var</source>
        <translation>フォルダ内の項目が多すぎます</translation>
    </message>
    <message>
        <source>disk bu işlemi desteklemiyor</source>
        <translation>ディスクはこの操作に対応していません</translation>
    </message>
    <message>
        <source>disk artık bağlı değil</source>
        <translation>ディスクが接続されていません</translation>
    </message>
    <message>
        <source>aynı anda çok fazla dosya açık</source>
        <translation>同時に開いているファイルが多すぎます</translation>
    </message>
    <message>
        <source>ağ diskindeki dosya artık geçerli değil</source>
        <translation>ネットワークディスク上のファイルは無効になりました</translation>
    </message>
    <message>
        <source>Fova Hakkında</source>
        <translation>Fova について</translation>
    </message>
    <message>
        <source>Ayarlar…</source>
        <translation>設定…</translation>
    </message>
    <message>
        <source>Güncellemeleri Denetle…</source>
        <translation>アップデートを確認…</translation>
    </message>
    <message>
        <source>Çık</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Dosya</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Klasör Ekle…</source>
        <translation>フォルダを追加…</translation>
    </message>
    <message>
        <source>Yeniden Tara</source>
        <translation>再スキャン</translation>
    </message>
    <message>
        <source>Düzenle </source>
        <translation>整理</translation>
    </message>
    <message>
        <source>Yardım</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>%@ Web Sayfası</source>
        <translation>%@ の Web ページ</translation>
    </message>
    <message>
        <source>Sürüm %@</source>
        <translation>バージョン %@</translation>
    </message>
    <message>
        <source>Kötü fotoğraflar</source>
        <translation>不良写真</translation>
    </message>
    <message>
        <source>Vazgeç</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>İş bitince Fova kapanacak.</source>
        <translation>作業が終わると Fova は終了します。</translation>
    </message>
    <message>
        <source>Sistem dili</source>
        <translation>システムの言語</translation>
    </message>
    <message>
        <source>Yeni dil, Fova yeniden açılınca geçerli olur.</source>
        <translation>新しい言語は Fova を開き直すと有効になります。</translation>
    </message>
    <message>
        <source>Şimdi Yeniden Aç</source>
        <translation>今すぐ開き直す</translation>
    </message>
    <message>
        <source>Sonra</source>
        <translation>後で</translation>
    </message>
    <message>
        <source>Genel</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Güncelleme</source>
        <translation>アップデート</translation>
    </message>
    <message>
        <source>Fotoğraflar arşivi açılamadı: %@</source>
        <translation>写真ライブラリを開けませんでした: %@</translation>
    </message>
    <message>
        <source>katalog dosyası yok.</source>
        <translation>カタログファイルがありません。</translation>
    </message>
    <message>
        <source>arşiv Fova&apos;nın daha yeni bir sürümüyle oluşturulmuş.</source>
        <translation>ライブラリは新しいバージョンの Fova で作成されています。</translation>
    </message>
    <message>
        <source>bu dosya bir Fova arşiv katalogu değil.</source>
        <translation>このファイルは Fova のライブラリカタログではありません。</translation>
    </message>
    <message>
        <source>katalog okunamıyor.</source>
        <translation>カタログを読み込めません。</translation>
    </message>
    <message>
        <source>“%@” klasörü yok.</source>
        <translation>フォルダ「%@」がありません。</translation>
    </message>
    <message>
        <source>arşiv klasörünün adı “.photoslibrary” ile bitmeli.</source>
        <translation>ライブラリフォルダの名前は「.photoslibrary」で終わる必要があります。</translation>
    </message>
    <message>
        <source>bu klasörde zaten bir arşiv var.</source>
        <translation>このフォルダにはすでにライブラリがあります。</translation>
    </message>
    <message>
        <source>Arşiv klasörünün adı “.photoslibrary” ile bitmeli: %@</source>
        <translation>ライブラリフォルダの名前は「.photoslibrary」で終わる必要があります: %@</translation>
    </message>
    <message>
        <source>İzin kaydı yazılamadı: %@</source>
        <translation>許可の記録を書き込めませんでした: %@</translation>
    </message>
    <message>
        <source>Tarifte “%@” geçersiz.</source>
        <translation>レシピの「%@」は無効です。</translation>
    </message>
    <message>
        <source>Tarifte “%@” bilinmiyor.</source>
        <translation>レシピの「%@」は不明です。</translation>
    </message>
    <message>
        <source>Tarifteki “%@” öğesi bulunamadı.</source>
        <translation>レシピの項目「%@」が見つかりません。</translation>
    </message>
    <message>
        <source>“%@” için bu biçimde resim yazılamıyor.</source>
        <translation>「%@」にはこの形式で画像を書き込めません。</translation>
    </message>
    <message>
        <source>“%@” kopyalanamadı: %@</source>
        <translation>「%@」をコピーできませんでした: %@</translation>
    </message>
    <message>
        <source>Tarif okunamadı: %@</source>
        <translation>レシピを読み込めませんでした: %@</translation>
    </message>
    <message>
        <source>“%@” bir klasör değil.</source>
        <translation>「%@」はフォルダではありません。</translation>
    </message>
    <message>
        <source>“%@” klasörü boş değil.</source>
        <translation>フォルダ「%@」が空ではありません。</translation>
    </message>
    <message>
        <source>“%@” klasörü oluşturulamadı.</source>
        <translation>フォルダ「%@」を作成できませんでした。</translation>
    </message>
    <message>
        <source>Fova, Fotoğraflar arşivine erişmek istiyor.</source>
        <translation>Fova が写真ライブラリへのアクセスを求めています。</translation>
    </message>
    <message>
        <source>Arşiv: %@
Silme ve albüm oluşturma için okuma-yazma izni gerekir; Fova sen onaylamadan hiçbir şeyi değiştirmez.</source>
        <translation>ライブラリ: %@
削除とアルバムの作成には読み書きのアクセスが必要です。Fova はあなたの確認なしには何も変更しません。</translation>
    </message>
    <message>
        <source>Tam Erişime İzin Ver</source>
        <translation>フルアクセスを許可</translation>
    </message>
    <message>
        <source>İzin Verme</source>
        <translation>許可しない</translation>
    </message>
    <message>
        <source>Fova, Fotoğraflar arşivine öğe eklemek istiyor.</source>
        <translation>Fova が写真ライブラリに項目を追加しようとしています。</translation>
    </message>
    <message>
        <source>Eklemeye İzin Ver</source>
        <translation>追加を許可</translation>
    </message>
    <message>
        <source>Çözümleme bu bilgisayarda yapılır; hiçbir fotoğraf internete gönderilmez.</source>
        <translation>解析はこのコンピュータ上で行われ、写真がインターネットに送られることはありません。</translation>
    </message>
    <message>
        <source>Çöp Kutusu&apos;na Taşı…</source>
        <translation>ゴミ箱に移動…</translation>
    </message>
    <message>
        <source>Silmek istediklerine tıkla</source>
        <translation>削除したいものをクリックしてください</translation>
    </message>
    <message>
        <source>%lld dosya işaretli · %@</source>
        <translation>%lld 個のファイルに印 · %@</translation>
    </message>
    <message>
        <source>İşaretleri Kaldır</source>
        <translation>印を外す</translation>
    </message>
    <message>
        <source>Çöp Kutusu&apos;na taşı</source>
        <translation>ゴミ箱に移動</translation>
    </message>
    <message>
        <source>Bu kurulum kendiliğinden güncellenemez; yeni sürüm indirme sayfasında.</source>
        <translation>このインストールは自動で更新できません。新しいバージョンはダウンロードページにあります。</translation>
    </message>
    <message>
        <source>Bu hesapla %@ klasörüne yazılamıyor; yeni sürüm indirme sayfasında.</source>
        <translation>このアカウントでは %@ フォルダに書き込めません。新しいバージョンはダウンロードページにあります。</translation>
    </message>
    <message>
        <source>Geçersiz indirme adresi.</source>
        <translation>ダウンロードアドレスが無効です。</translation>
    </message>
    <message>
        <source>Yüz modeli eksik olduğu için kişiler gruplanamıyor.</source>
        <translation>顔モデルがないため、人物をまとめられません。</translation>
    </message>
    <message>
        <source>Durdur</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Kaldığı yerden devam eder; durdurabilirsin.</source>
        <translation>中断したところから再開します。停止しても大丈夫です。</translation>
    </message>
    <message>
        <source>Fotoğraf arşivini düzene sok</source>
        <translation>写真アーカイブを整理しよう</translation>
    </message>
    <message>
        <source>Klasör Ekle</source>
        <translation>フォルダを追加</translation>
    </message>
    <message>
        <source>Düzenlenecek klasörü ya da diski seç</source>
        <translation>整理するフォルダまたはディスクを選択</translation>
    </message>
    <message>
        <source>Kaynakları yeniden tara</source>
        <translation>ソースを再スキャン</translation>
    </message>
    <message>
        <source>%lld adım</source>
        <translation>%lld ステップ</translation>
    </message>
    <message>
        <source>Uygula</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Önizle…</source>
        <translation>プレビュー…</translation>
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
        <translation>年 / 完全な日付</translation>
    </message>
    <message>
        <source>Videoları ayrı “Videolar” klasörüne koy</source>
        <translation>ビデオを別の「Videolar」フォルダに入れる</translation>
    </message>
    <message>
        <source>Yerinde</source>
        <translation>その場で</translation>
    </message>
    <message>
        <source>Taşı</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>Kopyala (özgünler yerinde kalır)</source>
        <translation>コピー（元のファイルはそのまま）</translation>
    </message>
    <message>
        <source>İşlem</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Klasör yapısı</source>
        <translation>フォルダ構成</translation>
    </message>
    <message>
        <source>Hedef</source>
        <translation>保存先</translation>
    </message>
    <message>
        <source>Başka Klasör…</source>
        <translation>別のフォルダ…</translation>
    </message>
    <message>
        <source>Örnek</source>
        <translation>例</translation>
    </message>
    <message>
        <source>Hedef Yap</source>
        <translation>保存先にする</translation>
    </message>
    <message>
        <source>Fotoğraflar arşivi hedef olamaz.</source>
        <translation>写真ライブラリは保存先にできません。</translation>
    </message>
    <message>
        <source>%lld dosya EXIF tarihine göre klasörlere yerleşir</source>
        <translation>%lld 個のファイルが EXIF の日付でフォルダに振り分けられます</translation>
    </message>
    <message>
        <source>Seçili klasörün kendisi (yerinde düzenle)</source>
        <translation>選択したフォルダ自体（その場で整理）</translation>
    </message>
    <message>
        <source>Bütün dosyalara tutarlı, tarihli adlar</source>
        <translation>すべてのファイルに統一された日付入りの名前</translation>
    </message>
    <message>
        <source>Şablon</source>
        <translation>テンプレート</translation>
    </message>
    <message>
        <source>Etiketler: {Y} yıl, {M} ay, {D} gün, {h} saat, {m} dakika, {s} saniye, {kamera} kamera modeli, {ad} eski ad, {n} sıra no. Uzantı korunur; aynı ad çıkarsa -2, -3 eklenir.</source>
        <translation>タグ: {Y} 年、{M} 月、{D} 日、{h} 時、{m} 分、{s} 秒、{kamera} カメラの機種、{ad} 元の名前、{n} 連番。拡張子はそのまま。同じ名前になると -2、-3 が付きます。</translation>
    </message>
    <message>
        <source>taşınacak</source>
        <translation>件を移動</translation>
    </message>
    <message>
        <source>kopyalanacak</source>
        <translation>件をコピー</translation>
    </message>
    <message>
        <source>yeniden adlandırılacak</source>
        <translation>件の名前を変更</translation>
    </message>
    <message>
        <source>Çöp Kutusu&apos;na gidecek</source>
        <translation>件をゴミ箱へ</translation>
    </message>
    <message>
        <source>Çöp Kutusu</source>
        <translation>ゴミ箱</translation>
    </message>
    <message>
        <source>%lld atlanacak</source>
        <translation>%lld件をスキップ</translation>
    </message>
    <message>
        <source>%lld dosya atlanacak</source>
        <translation>%lld個のファイルをスキップします</translation>
    </message>
    <message>
        <source>Hiçbir dosyanın üzerine yazılmaz. Silinenler Çöp Kutusu&apos;na gider. İşlem günlüğe yazılır; Geçmiş&apos;ten geri alabilirsin.</source>
        <translation>ファイルが上書きされることはありません。削除したものはゴミ箱に入ります。操作は記録され、履歴から取り消せます。</translation>
    </message>
    <message>
        <source>Geri Al</source>
        <translation>取り消す</translation>
    </message>
    <message>
        <source>Ayrıntıları Göster</source>
        <translation>詳細を表示</translation>
    </message>
    <message>
        <source>Günlükten Kaldır</source>
        <translation>記録から削除</translation>
    </message>
    <message>
        <source>%lld dosya</source>
        <translation>%lld 個のファイル</translation>
    </message>
    <message>
        <source>%lld sorun</source>
        <translation>%lld 件の問題</translation>
    </message>
    <message>
        <source>geri alındı</source>
        <translation>取り消し済み</translation>
    </message>
    <message>
        <source>Henüz bir işlem yapılmadı.</source>
        <translation>まだ操作は行われていません。</translation>
    </message>
    <message>
        <source>Her işlem günlüğe yazılır; buradan geri alabilirsin</source>
        <translation>すべての操作は記録されます。ここから取り消せます</translation>
    </message>
    <message>
        <source>Rapor yazılamadı.</source>
        <translation>レポートを書き込めませんでした。</translation>
    </message>
    <message>
        <source>Rapor açılamadı.</source>
        <translation>レポートを開けませんでした。</translation>
    </message>
    <message>
        <source>İlk 2000 satır gösteriliyor.</source>
        <translation>最初の2000行を表示しています。</translation>
    </message>
    <message>
        <source>Nereye</source>
        <translation>移動先</translation>
    </message>
    <message>
        <source>Fotoğraflar arşivine erişim izni yok.</source>
        <translation>写真ライブラリへのアクセス許可がありません。</translation>
    </message>
    <message>
        <source>Öğe bulunamadı.</source>
        <translation>項目が見つかりません。</translation>
    </message>
    <message>
        <source>“%@” bir fotoğraf ya da video değil.</source>
        <translation>「%@」は写真でもビデオでもありません。</translation>
    </message>
    <message>
        <source>Bu işlem arayüz iş parçacığında çalıştırılamaz.</source>
        <translation>この操作はインターフェイスのスレッドでは実行できません。</translation>
    </message>
    <message>
        <source>İşlem iptal edildi.</source>
        <translation>操作はキャンセルされました。</translation>
    </message>
    <message>
        <source>Geçersiz işlem.</source>
        <translation>無効な操作です。</translation>
    </message>
    <message>
        <source>%lld öğe silinsin mi?</source>
        <translation>%lld 個の項目を削除しますか?</translation>
    </message>
    <message>
        <source>Silinenler Fotoğraflar arşivinde “Son Silinenler”e gider ve 30 gün içinde geri alınabilir.</source>
        <translation>削除した項目は写真ライブラリの「最近削除した項目」に移動し、30 日以内なら元に戻せます。</translation>
    </message>
    <message>
        <source>Sil</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Aç</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Dosya Yöneticisinde Göster</source>
        <translation>ファイルマネージャで表示</translation>
    </message>
    <message>
        <source>Hızlı Bak</source>
        <translation>クイックルック</translation>
    </message>
    <message>
        <source>Önizleme yapılamadı.</source>
        <translation>プレビューを作成できませんでした。</translation>
    </message>
    <message>
        <source>EN İYİ</source>
        <translation>ベスト</translation>
    </message>
    <message>
        <source>Konum (şehir)</source>
        <translation>場所（都市）</translation>
    </message>
    <message>
        <source>Kaynak</source>
        <translation>ソース</translation>
    </message>
    <message>
        <source>Tür</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>fotoğraf / video</source>
        <translation>写真 / ビデオ</translation>
    </message>
    <message>
        <source>Yıl</source>
        <translation>年</translation>
    </message>
    <message>
        <source>Ay</source>
        <translation>月</translation>
    </message>
    <message>
        <source>Kamera</source>
        <translation>カメラ</translation>
    </message>
    <message>
        <source>Favori</source>
        <translation>お気に入り</translation>
    </message>
    <message>
        <source>evet</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>Dosya adı</source>
        <translation>ファイル名</translation>
    </message>
    <message>
        <source>video</source>
        <translation>ビデオ</translation>
    </message>
    <message>
        <source>WhatsApp</source>
        <translation>WhatsApp</translation>
    </message>
    <message>
        <source>İndirilenler</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Diğer</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>Klasörü Göster</source>
        <translation>フォルダを表示</translation>
    </message>
    <message>
        <source>Bulanıklık eşiği</source>
        <translation>ぼやけのしきい値</translation>
    </message>
    <message>
        <source>az</source>
        <translation>少なく</translation>
    </message>
    <message>
        <source>çok</source>
        <translation>多く</translation>
    </message>
    <message>
        <source>Yüksek değer daha çok fotoğrafı bulanık sayar. Değişiklik bir sonraki çözümlemede geçerli olur.</source>
        <translation>値を高くすると、より多くの写真がぼやけていると判定されます。変更は次の解析から有効になります。</translation>
    </message>
    <message>
        <source>Yüz eşleştirme</source>
        <translation>顔の照合</translation>
    </message>
    <message>
        <source>sıkı</source>
        <translation>厳しく</translation>
    </message>
    <message>
        <source>gevşek</source>
        <translation>ゆるく</translation>
    </message>
    <message>
        <source>Gizlilik ve güvenlik</source>
        <translation>プライバシーとセキュリティ</translation>
    </message>
    <message>
        <source>Fotoğrafların hiçbir sunucuya gönderilmez; yüz, benzerlik ve kalite çözümlemesi bu bilgisayarda yapılır. Silinenler her zaman Çöp Kutusu&apos;na gider. Fotoğraflar arşivinin içine dokunulmaz. Tek ağ isteği güncelleme denetimidir.</source>
        <translation>写真がサーバーに送られることはありません。顔・類似・品質の解析はこのコンピュータ上で行われます。削除したものは必ずゴミ箱に入ります。写真ライブラリの中身には手を触れません。ネットワークへの要求はアップデートの確認だけです。</translation>
    </message>
    <message>
        <source>İşlem günlüğü</source>
        <translation>操作履歴</translation>
    </message>
    <message>
        <source>Birebir kopya bulunmadı.</source>
        <translation>完全なコピーは見つかりませんでした。</translation>
    </message>
    <message>
        <source>Fazlalıkları İşaretle</source>
        <translation>余分なものに印を付ける</translation>
    </message>
    <message>
        <source>Her grupta biri (yeşil çerçeveli) kalır. Dosyalar bayt bayt aynıdır (SHA-256).</source>
        <translation>各グループで1つ（緑の枠）が残ります。ファイルはバイト単位で同一です（SHA-256）。</translation>
    </message>
    <message>
        <source>Birebir kopyaları Çöp Kutusu&apos;na taşı</source>
        <translation>完全なコピーをゴミ箱に移動</translation>
    </message>
    <message>
        <source>%lld grup · fazlalıklar %@ yer kaplıyor</source>
        <translation>%lld グループ · 余分なものが %@ を使用</translation>
    </message>
    <message>
        <source>öneri:</source>
        <translation>おすすめ:</translation>
    </message>
    <message>
        <source>Fotoğrafları Çözümle</source>
        <translation>写真を解析</translation>
    </message>
    <message>
        <source>Odak dışı ve titrek fotoğraflar</source>
        <translation>ピンぼけや手ぶれの写真</translation>
    </message>
    <message>
        <source>Cepte çekilmiş ya da neredeyse simsiyah kareler</source>
        <translation>ポケットの中で撮れた、またはほぼ真っ黒な写真</translation>
    </message>
    <message>
        <source>Telefon ve bilgisayar ekran görüntüleri</source>
        <translation>スマートフォンとコンピュータのスクリーンショット</translation>
    </message>
    <message>
        <source>Fiş, belge, ekran ve tahta fotoğrafları</source>
        <translation>レシート、書類、画面、ボードの写真</translation>
    </message>
    <message>
        <source>Bulanık, çok karanlık, ekran görüntüsü ve belge fotoğraflarını ayrı gruplara ayırır. Hiçbir şey kendiliğinden silinmez.</source>
        <translation>ぼやけた写真、暗すぎる写真、スクリーンショット、書類の写真を別々のグループに分けます。勝手に削除されるものはありません。</translation>
    </message>
    <message>
        <source>“%@” klasörüne taşı</source>
        <translation>フォルダ「%@」に移動</translation>
    </message>
    <message>
        <source>Tümünü İşaretle</source>
        <translation>すべてに印を付ける</translation>
    </message>
    <message>
        <source>Bu grupta fotoğraf yok.</source>
        <translation>このグループには写真がありません。</translation>
    </message>
    <message>
        <source>Klasöre Taşı…</source>
        <translation>フォルダに移動…</translation>
    </message>
    <message>
        <source>%@: Çöp Kutusu&apos;na taşı</source>
        <translation>%@: ゴミ箱に移動</translation>
    </message>
    <message>
        <source>%lld fotoğraf · %@</source>
        <translation>%lld 枚の写真 · %@</translation>
    </message>
    <message>
        <source>Benzerleri Bul</source>
        <translation>類似写真を探す</translation>
    </message>
    <message>
        <source>Seri çekimleri, aynı anın birkaç karesini ve yeniden kaydedilmiş fotoğrafları bulur. Her grupta en keskin, gözleri açık kare önerilir.</source>
        <translation>連写、同じ瞬間の複数のコマ、保存し直した写真を見つけます。各グループで最もシャープで目を開けているコマをおすすめします。</translation>
    </message>
    <message>
        <source>Çok benzer</source>
        <translation>とても似ている</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>Gevşek</source>
        <translation>ゆるめ</translation>
    </message>
    <message>
        <source>Benzerlik</source>
        <translation>類似度</translation>
    </message>
    <message>
        <source>En İyiler Dışındakileri İşaretle</source>
        <translation>ベスト以外に印を付ける</translation>
    </message>
    <message>
        <source>Benzer fotoğraf bulunmadı.</source>
        <translation>類似した写真は見つかりませんでした。</translation>
    </message>
    <message>
        <source>Benzer kareleri Çöp Kutusu&apos;na taşı</source>
        <translation>類似したコマをゴミ箱に移動</translation>
    </message>
    <message>
        <source>%lld grup</source>
        <translation>%lld グループ</translation>
    </message>
    <message>
        <source>fotoğraf</source>
        <translation>写真</translation>
    </message>
    <message>
        <source>toplam boyut</source>
        <translation>合計サイズ</translation>
    </message>
    <message>
        <source>birebir kopya grubu</source>
        <translation>完全なコピーのグループ</translation>
    </message>
    <message>
        <source>Tarih aralığı</source>
        <translation>日付の範囲</translation>
    </message>
    <message>
        <source>Tarih nereden alındı</source>
        <translation>日付の取得元</translation>
    </message>
    <message>
        <source>Önce EXIF çekim tarihine, yoksa dosya adındaki tarihe (IMG_20261202…, WhatsApp Image 2026-12-02…), o da yoksa dosya tarihine bakılır.</source>
        <translation>まず EXIF の撮影日、なければファイル名の日付（IMG_20261202…、WhatsApp Image 2026-12-02…）、それもなければファイルの日付を使います。</translation>
    </message>
    <message>
        <source>Ne yapmak istersin?</source>
        <translation>何をしますか？</translation>
    </message>
    <message>
        <source>Yıl/Ay klasörlerine taşı ya da kopyala</source>
        <translation>年/月フォルダに移動またはコピー</translation>
    </message>
    <message>
        <source>Seri çekimlerde en iyi kareyi seç</source>
        <translation>連写から最良の1枚を選ぶ</translation>
    </message>
    <message>
        <source>Bulanık, karanlık, ekran görüntüsü, belge</source>
        <translation>ぼやけ、暗い、スクリーンショット、書類</translation>
    </message>
    <message>
        <source>Aynı kişinin fotoğraflarını topla</source>
        <translation>同じ人の写真をまとめる</translation>
    </message>
    <message>
        <source>Birebir kopya yok</source>
        <translation>完全なコピーはありません</translation>
    </message>
    <message>
        <source>%lld grup · %@ boşa yer</source>
        <translation>%lld グループ · %@ の無駄</translation>
    </message>
    <message>
        <source>Konum bilgisi olan fotoğraf yok</source>
        <translation>位置情報のある写真はありません</translation>
    </message>
    <message>
        <source>%lld yer</source>
        <translation>%lld か所</translation>
    </message>
    <message>
        <source>Listeden çıkar (dosyalara dokunulmaz)</source>
        <translation>リストから外す（ファイルには触れません）</translation>
    </message>
    <message>
        <source>Klasör seç…</source>
        <translation>フォルダを選択…</translation>
    </message>
    <message>
        <source>Kötü Kareler</source>
        <translation>不良ショット</translation>
    </message>
    <message>
        <source>Kaynaklar</source>
        <translation>ソース</translation>
    </message>
    <message>
        <source>Düzenle</source>
        <translation>整理</translation>
    </message>
    <message>
        <source>Temizle</source>
        <translation>クリーンアップ</translation>
    </message>
    <message>
        <source>Keşfet</source>
        <translation>発見</translation>
    </message>
    <message>
        <source>Telefondan, WhatsApp&apos;tan ve kameradan biriken fotoğraf ve videoları tarihe göre klasörle; kopyaları, bulanıkları ve ekran görüntülerini ayıkla. Her adımı önce görürsün, istersen geri alırsın.</source>
        <translation>スマートフォン、WhatsApp、カメラからたまった写真とビデオを日付ごとのフォルダに整理し、コピーやぼやけた写真、スクリーンショットを選り分けます。どの手順も先に確認でき、取り消すこともできます。</translation>
    </message>
    <message>
        <source>Bir klasörü ya da diski buraya sürükle</source>
        <translation>フォルダやディスクをここにドラッグ</translation>
    </message>
    <message>
        <source>Klasör Seç…</source>
        <translation>フォルダを選択…</translation>
    </message>
    <message>
        <source>Silinenler Çöp Kutusu&apos;na gider</source>
        <translation>削除したものはゴミ箱へ</translation>
    </message>
    <message>
        <source>Fotoğraflar arşivine yalnızca izinle</source>
        <translation>写真ライブラリには許可を得てのみ</translation>
    </message>
    <message>
        <source>İnternete bir şey gönderilmez</source>
        <translation>インターネットには何も送信しません</translation>
    </message>
    <message>
        <source>Kişiye ad ver</source>
        <translation>人物に名前を付ける</translation>
    </message>
    <message>
        <source>Kaydet</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Yüzleri Bul</source>
        <translation>顔を探す</translation>
    </message>
    <message>
        <source>Fotoğraflardaki yüzleri bulur ve aynı kişiye benzeyenleri bir araya toplar. Gruplara ad verip klasöre kopyalayabilirsin.</source>
        <translation>写真の中の顔を見つけ、同じ人物に見える顔をまとめます。グループに名前を付けてフォルダにコピーできます。</translation>
    </message>
    <message>
        <source>İki ya da daha çok fotoğrafta görünen yüz bulunmadı.</source>
        <translation>2枚以上の写真に写っている顔は見つかりませんでした。</translation>
    </message>
    <message>
        <source>Yüz gruplama yaklaşık bir eşleştirmedir; farklı kişiler aynı gruba düşebilir. Klasöre kopyalamadan önce gözden geçir.</source>
        <translation>顔のグループ分けはおおよその照合です。別の人が同じグループに入ることがあります。フォルダにコピーする前に確認してください。</translation>
    </message>
    <message>
        <source>Ad Ver…</source>
        <translation>名前を付ける…</translation>
    </message>
    <message>
        <source>Klasöre Kopyala…</source>
        <translation>フォルダにコピー…</translation>
    </message>
    <message>
        <source>Fotoğraflar&apos;a Aktar…</source>
        <translation>写真ライブラリに読み込む…</translation>
    </message>
    <message>
        <source>Dışa Al</source>
        <translation>書き出す</translation>
    </message>
    <message>
        <source>“%@” klasörüne kopyala</source>
        <translation>フォルダ「%@」にコピー</translation>
    </message>
    <message>
        <source>%lld fotoğraf</source>
        <translation>写真%lld枚</translation>
    </message>
    <message>
        <source>Konum bilgisi (GPS) olan fotoğraf yok.</source>
        <translation>位置情報（GPS）のある写真はありません。</translation>
    </message>
    <message>
        <source>Yer adları uygulamanın içindeki şehir listesinden bulunur; konumlar internete gönderilmez.</source>
        <translation>地名はアプリ内の都市リストから求めます。位置情報がインターネットに送られることはありません。</translation>
    </message>
    <message>
        <source>Fotoğraflar arşivi okunuyor…</source>
        <translation>写真ライブラリを読み込み中…</translation>
    </message>
    <message>
        <source>%lld video · %lld sn</source>
        <translation>動画 %lld 本 · %lld 秒</translation>
    </message>
    <message>
        <source>Yıllar</source>
        <translation>年</translation>
    </message>
    <message>
        <source>Türler</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Kurallarım</source>
        <translation>マイルール</translation>
    </message>
    <message>
        <source>Seri Çekimler</source>
        <translation>バースト</translation>
    </message>
    <message>
        <source>Belgeler</source>
        <translation>書類</translation>
    </message>
    <message>
        <source>Deneme modunda Fotoğraflar arşivine yazılmaz.</source>
        <translation>テストモードでは写真アーカイブに書き込みません。</translation>
    </message>
    <message>
        <source>Silinmedi: %@</source>
        <translation>削除されませんでした: %@</translation>
    </message>
    <message>
        <source>Silme iptal edildi.</source>
        <translation>削除はキャンセルされました。</translation>
    </message>
    <message>
        <source>%lld öğe Fotoğraflar arşivinde “Son Silinenler”e taşındı; 30 gün içinde Fova Ayarları › Fotoğraflar Arşivi&apos;nden geri alabilirsin.</source>
        <translation>%lld 項目を写真アーカイブの「最近削除した項目」に移動しました。30日以内なら Fova 設定 › 写真アーカイブから復元できます。</translation>
    </message>
    <message>
        <source>İşlem tamamlanamadı. (Fova hatası 1.)</source>
        <translation>操作を完了できませんでした。（Fova エラー 1）</translation>
    </message>
    <message>
        <source>Başka bir iş sürerken albüm oluşturulamaz.</source>
        <translation>ほかの処理の実行中はアルバムを作成できません。</translation>
    </message>
    <message>
        <source>Fotoğraflar&apos;da albümler oluşturuluyor…</source>
        <translation>写真アーカイブにアルバムを作成中…</translation>
    </message>
    <message>
        <source>Albümler tamamlanamadı: %@</source>
        <translation>アルバムを完了できませんでした: %@</translation>
    </message>
    <message>
        <source>“Fova” klasöründe %lld albüme %lld ekleme yapıldı. Öğeler yerinde, arşiv değişmedi.</source>
        <translation>「Fova」フォルダの %lld 件のアルバムに %lld 件を追加しました。項目はそのままで、アーカイブは変わっていません。</translation>
    </message>
    <message>
        <source>Pilde bekliyor: %lld yeni öğe</source>
        <translation>電源接続待ち: 新しい項目 %lld 件</translation>
    </message>
    <message>
        <source>%lld dosya Fotoğraflar&apos;a eklensin mi?</source>
        <translation>%lld 個のファイルを写真に追加しますか？</translation>
    </message>
    <message>
        <source>Dosyalar Fotoğraflar arşivine kopyalanır; bu klasördeki özgünler yerinde kalır. Fova ilk seferde arşive ekleme izni isteyecek.</source>
        <translation>ファイルは写真アーカイブにコピーされ、このフォルダのオリジナルはそのまま残ります。初回は Fova がアーカイブへの追加の許可を求めます。</translation>
    </message>
    <message>
        <source>Ekle</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Fotoğraflar izni verilmedi. Fova Ayarları › Fotoğraflar Arşivi&apos;nden açabilirsin.</source>
        <translation>写真へのアクセスが許可されていません。Fova 設定 › 写真アーカイブで許可できます。</translation>
    </message>
    <message>
        <source>%lld dosya Fotoğraflar&apos;a eklendi.</source>
        <translation>%lld 個のファイルを写真に追加しました。</translation>
    </message>
    <message>
        <source>Fotoğraflar&apos;a eklenemedi: %@</source>
        <translation>写真に追加できませんでした: %@</translation>
    </message>
    <message>
        <source>Videolar karşılaştırılıyor…</source>
        <translation>ビデオを比較しています…</translation>
    </message>
    <message>
        <source>Kötü kareler aranıyor…</source>
        <translation>失敗した写真を探しています…</translation>
    </message>
    <message>
        <source>Albüm kilidi alınamadı: %@</source>
        <translation>アルバムのロックを取得できませんでした: %@</translation>
    </message>
    <message>
        <source>%@: %lld yeni öğe, %lld ekleme</source>
        <translation>%@: 新しい項目 %lld 件、追加 %lld 件</translation>
    </message>
</context>
</TS>
