// The module's texts: Turkish key, then en, ru, de, ar, ko, ja, zh-Hans. UTF-8 in NFC. A key holding
// "%@" has it exactly once in every translation; the applications' names stay in Latin letters.
#include "nuvortak/nuvmetin_tablo.h"

namespace NuvMetin::tablo {

namespace {

// One row of the table as it stands in the source. Plain pointers to literals let the compiler lay
// out the whole array, so no QString is built at program start; satirlar() converts the rows when
// they are first needed.
struct Cift {
    // The Turkish text exactly as callers pass it to NuvMetin::t(). Case, apostrophes, brackets
    // and the final full stop all count. If a wording changes here but not at its caller, or the
    // other way round, nothing fails: the lookup misses and the Turkish text appears in every
    // language.
    const char* anahtar;
    // The position decides the language, in diller() order: in the "Kapat" row, index 0 is "Close"
    // for en and index 2 is "Schließen" for de. An eighth text does not compile, but a short row
    // does: its last pointers are null, become empty strings, and t() then shows the key.
    // Neighbouring literals without a comma between them join into one text, which is how long
    // sentences are wrapped; a comma lost between two languages would shift all later ones by one
    // column.
    const char* ceviri[7];
};

// The order of rows has no effect, because lookups go through the hash built from them; the groups
// only help the reader. Action titles must match the ones given in nuveylem.cpp letter for letter.
// Text is translated before its placeholder is filled, so each language may put "%@" where its
// grammar wants it: "%@ boş" is "%@ free" in English but "свободно %@" in Russian.
const Cift ciftler[] = {
    // Action titles.
    {"Gorvan ile Birleştir",
     {"Merge with Gorvan", "Объединить в Gorvan", "Mit Gorvan zusammenfügen", "الدمج باستخدام Gorvan",
      "Gorvan으로 병합", "Gorvan で結合", "用 Gorvan 合并"}},
    {"Gorvan ile Sıkıştır",
     {"Compress with Gorvan", "Сжать в Gorvan", "Mit Gorvan komprimieren", "الضغط باستخدام Gorvan",
      "Gorvan으로 압축", "Gorvan で圧縮", "用 Gorvan 压缩"}},
    {"Gorvan ile OCR (aranabilir yap)",
     {"OCR with Gorvan (make searchable)", "Распознать текст в Gorvan (для поиска)",
      "OCR mit Gorvan (durchsuchbar machen)", "التعرّف على النص باستخدام Gorvan (جعله قابلًا للبحث)",
      "Gorvan으로 OCR (검색 가능하게)", "Gorvan で OCR（検索可能にする）", "用 Gorvan 进行 OCR（使其可搜索）"}},
    {"Gorvan'da PDF Yap",
     {"Make PDF in Gorvan", "Создать PDF в Gorvan", "In Gorvan als PDF erstellen", "إنشاء PDF في Gorvan",
      "Gorvan에서 PDF 만들기", "Gorvan で PDF を作成", "在 Gorvan 中生成 PDF"}},
    {"Halvo'da Aç",
     {"Open in Halvo", "Открыть в Halvo", "In Halvo öffnen", "فتح في Halvo", "Halvo에서 열기", "Halvo で開く",
      "在 Halvo 中打开"}},
    {"Fova ile Düzenle",
     {"Organise with Fova", "Упорядочить в Fova", "Mit Fova ordnen", "التنظيم باستخدام Fova", "Fova로 정리",
      "Fova で整理", "用 Fova 整理"}},
    {"Fova'da Benzerlerini Bul",
     {"Find Similar in Fova", "Найти похожие в Fova", "Ähnliche in Fova finden", "البحث عن المتشابهات في Fova",
      "Fova에서 비슷한 항목 찾기", "Fova で類似を検索", "在 Fova 中查找相似项"}},
    {"Pemsa ile Boyut Analizi",
     {"Size Analysis with Pemsa", "Анализ размера в Pemsa", "Größenanalyse mit Pemsa", "تحليل الحجم باستخدام Pemsa",
      "Pemsa로 크기 분석", "Pemsa でサイズ分析", "用 Pemsa 分析大小"}},
    {"Dranol'da Göster",
     {"Show in Dranol", "Показать в Dranol", "In Dranol zeigen", "إظهار في Dranol", "Dranol에서 보기",
      "Dranol で表示", "在 Dranol 中显示"}},
    {"Ludra ile Kaydı Başlat",
     {"Start Recording with Ludra", "Начать запись в Ludra", "Aufnahme mit Ludra starten",
      "بدء التسجيل باستخدام Ludra", "Ludra로 녹화 시작", "Ludra で録画を開始", "用 Ludra 开始录制"}},
    {"Ludra Kaydını Durdur",
     {"Stop Ludra Recording", "Остановить запись Ludra", "Ludra-Aufnahme stoppen", "إيقاف تسجيل Ludra",
      "Ludra 녹화 중지", "Ludra の録画を停止", "停止 Ludra 录制"}},
    {"Oskal ile Küçült (WhatsApp)",
     {"Shrink with Oskal (WhatsApp)", "Уменьшить в Oskal (WhatsApp)", "Mit Oskal verkleinern (WhatsApp)",
      "التصغير باستخدام Oskal (WhatsApp)", "Oskal로 줄이기 (WhatsApp)", "Oskal で縮小（WhatsApp）",
      "用 Oskal 缩小（WhatsApp）"}},
    {"Oskal ile Sıkıştır",
     {"Compress with Oskal", "Сжать в Oskal", "Mit Oskal komprimieren", "الضغط باستخدام Oskal", "Oskal로 압축",
      "Oskal で圧縮", "用 Oskal 压缩"}},
    {"Oskal ile Dönüştür",
     {"Convert with Oskal", "Конвертировать в Oskal", "Mit Oskal umwandeln", "التحويل باستخدام Oskal",
      "Oskal로 변환", "Oskal で変換", "用 Oskal 转换"}},

    // Link screens, menu item and action list.
    {"%@ kurulu değil",
     {"%@ isn't installed", "%@ не установлено", "%@ ist nicht installiert", "%@ غير مثبّت",
      "%@이(가) 설치되지 않음", "%@ はインストールされていません", "未安装 %@"}},
    {"Ücretsizdir; kurup bir kez açtıktan sonra bu bağlantı kendiliğinden çalışır.",
     {"It's free; once you have installed it and opened it once, this link works by itself.",
      "Это бесплатно; после установки и первого запуска эта ссылка заработает сама.",
      "Kostenlos; sobald es installiert und einmal geöffnet wurde, funktioniert dieser Link von selbst.",
      "إنه مجاني؛ بعد تثبيته وفتحه مرة واحدة يعمل هذا الرابط تلقائيًا.",
      "무료입니다. 설치하고 한 번 열면 이 연결이 자동으로 작동합니다.",
      "無料です。インストールして一度開くと、このリンクは自動的に使えるようになります。",
      "免费；安装并打开一次后，此链接即可自动使用。"}},
    {"%@ sayfasından indir",
     {"Download from the %@ page", "Скачать со страницы %@", "Von der %@-Seite laden", "التنزيل من صفحة %@",
      "%@ 페이지에서 다운로드", "%@ のページからダウンロード", "从 %@ 页面下载"}},
    {"%@ güncellenmeli",
     {"%@ needs an update", "Нужно обновить %@", "%@ muss aktualisiert werden", "يجب تحديث %@",
      "%@ 업데이트 필요", "%@ のアップデートが必要です", "%@ 需要更新"}},
    {"Bu bağlantı için %@ uygulamasının yeni sürümü gerekir. Güncelleme ücretsizdir; uygulamayı açınca kendisi önerir.",
     {"This link needs a newer version of %@. The update is free; the app offers it itself when you open it.",
      "Для этой ссылки нужна новая версия %@. Обновление бесплатное; приложение само предложит его при запуске.",
      "Für diesen Link ist eine neuere Version von %@ nötig. Das Update ist kostenlos; die App bietet es beim "
      "Öffnen selbst an.",
      "يتطلب هذا الرابط إصدارًا أحدث من %@. التحديث مجاني؛ يقترحه التطبيق بنفسه عند فتحه.",
      "이 연결에는 최신 버전의 %@이(가) 필요합니다. 업데이트는 무료이며, 앱을 열면 직접 안내합니다.",
      "このリンクには新しいバージョンの %@ が必要です。アップデートは無料で、アプリを開くと案内されます。",
      "此链接需要新版本的 %@。更新免费；打开应用时它会自动提示。"}},
    {"%@ uygulamasını aç ve güncelle",
     {"Open %@ and update", "Открыть %@ и обновить", "%@ öffnen und aktualisieren", "افتح %@ وحدّثه",
      "%@ 열고 업데이트", "%@ を開いてアップデート", "打开 %@ 并更新"}},
    {"Kapat", {"Close", "Закрыть", "Schließen", "إغلاق", "닫기", "閉じる", "关闭"}},
    {"Birlikte Çalış",
     {"Works With", "Работает вместе", "Zusammenarbeit", "يعمل مع", "함께 작동", "連携", "协同工作"}},

    // Application descriptions.
    {"Dranol: iki panelli, hızlı dosya yöneticisi.",
     {"Dranol: a fast dual-pane file manager.", "Dranol: быстрый двухпанельный файловый менеджер.",
      "Dranol: schneller Dateimanager mit zwei Bereichen.", "Dranol: مدير ملفات سريع بلوحتين.",
      "Dranol: 빠른 2단 파일 관리자.", "Dranol：高速な 2 ペインのファイルマネージャ。", "Dranol：快速的双栏文件管理器。"}},
    {"Quismo: menü çubuğunda pano geçmişi, ekran görüntüsü ve dosya rafı.",
     {"Quismo: clipboard history, screenshots and a file shelf in the menu bar.",
      "Quismo: история буфера обмена, снимки экрана и полка для файлов в строке меню.",
      "Quismo: Zwischenablage-Verlauf, Bildschirmfotos und eine Dateiablage in der Menüleiste.",
      "Quismo: سجل الحافظة ولقطات الشاشة ورف للملفات في شريط القوائم.",
      "Quismo: 메뉴 막대의 클립보드 기록, 스크린샷, 파일 보관함.",
      "Quismo：メニューバーのクリップボード履歴、スクリーンショット、ファイルシェルフ。",
      "Quismo：菜单栏中的剪贴板历史、截图和文件架。"}},
    {"Halvo: resim ve videolar için hızlı görüntüleyici.",
     {"Halvo: a fast viewer for images and videos.", "Halvo: быстрый просмотрщик изображений и видео.",
      "Halvo: schneller Betrachter für Bilder und Videos.", "Halvo: عارض سريع للصور ومقاطع الفيديو.",
      "Halvo: 이미지와 동영상을 위한 빠른 뷰어.", "Halvo：画像と動画のための高速ビューア。",
      "Halvo：快速的图片和视频查看器。"}},
    {"Nifta: ekranın üst kenarını canlı bir panele çevirir.",
     {"Nifta: turns the top edge of the screen into a live panel.",
      "Nifta: превращает верхний край экрана в живую панель.",
      "Nifta: verwandelt den oberen Bildschirmrand in ein Live-Panel.",
      "Nifta: يحوّل الحافة العلوية للشاشة إلى لوحة حيّة.", "Nifta: 화면 위쪽 가장자리를 라이브 패널로 바꿉니다.",
      "Nifta：画面の上端をライブパネルに変えます。", "Nifta：将屏幕顶部边缘变成实时面板。"}},
    {"Gorvan: PDF birleştir, sıkıştır, OCR, imza.",
     {"Gorvan: merge, compress, OCR and sign PDFs.", "Gorvan: объединение, сжатие, распознавание и подпись PDF.",
      "Gorvan: PDFs zusammenfügen, komprimieren, OCR, signieren.",
      "Gorvan: دمج ملفات PDF وضغطها والتعرّف على نصوصها وتوقيعها.", "Gorvan: PDF 병합, 압축, OCR, 서명.",
      "Gorvan：PDF の結合、圧縮、OCR、署名。", "Gorvan：PDF 合并、压缩、OCR、签名。"}},
    {"Fova: fotoğraf arşivini tarihe göre düzenler, kopyaları ve benzerleri bulur.",
     {"Fova: organises a photo archive by date and finds copies and similar shots.",
      "Fova: упорядочивает фотоархив по датам, находит копии и похожие снимки.",
      "Fova: ordnet das Fotoarchiv nach Datum, findet Kopien und ähnliche Bilder.",
      "Fova: ينظّم أرشيف الصور حسب التاريخ ويعثر على النسخ والصور المتشابهة.",
      "Fova: 사진 보관함을 날짜별로 정리하고 사본과 비슷한 사진을 찾습니다.",
      "Fova：写真アーカイブを日付で整理し、コピーや似た写真を見つけます。",
      "Fova：按日期整理照片档案，查找副本和相似照片。"}},
    {"Pemsa: diskte yer kaplayanları gösterir, güvenle temizler.",
     {"Pemsa: shows what takes up disk space and cleans it up safely.",
      "Pemsa: показывает, что занимает место на диске, и безопасно очищает его.",
      "Pemsa: zeigt, was Speicherplatz belegt, und räumt sicher auf.",
      "Pemsa: يعرض ما يشغل مساحة القرص وينظّفه بأمان.",
      "Pemsa: 디스크 공간을 차지하는 항목을 보여 주고 안전하게 정리합니다.",
      "Pemsa：ディスク容量を占めているものを表示し、安全に削除します。", "Pemsa：显示占用磁盘空间的内容并安全清理。"}},
    {"Ludra: ekran kaydı ve video kırpma.",
     {"Ludra: screen recording and video trimming.", "Ludra: запись экрана и обрезка видео.",
      "Ludra: Bildschirmaufnahme und Videoschnitt.", "Ludra: تسجيل الشاشة وقص الفيديو.",
      "Ludra: 화면 녹화와 동영상 자르기.", "Ludra：画面収録と動画のトリミング。", "Ludra：屏幕录制和视频剪辑。"}},
    {"Oskal: videoyu dönüştürür ve WhatsApp'a sığacak kadar küçültür.",
     {"Oskal: converts videos and shrinks them to fit WhatsApp.",
      "Oskal: конвертирует видео и уменьшает его до размера для WhatsApp.",
      "Oskal: wandelt Videos um und verkleinert sie passend für WhatsApp.",
      "Oskal: يحوّل الفيديو ويصغّره ليناسب WhatsApp.", "Oskal: 동영상을 변환하고 WhatsApp에 맞게 줄입니다.",
      "Oskal：動画を変換し、WhatsApp に収まるサイズに縮小します。",
      "Oskal：转换视频并将其压缩到适合 WhatsApp 的大小。"}},
    {"Trevin: başka bir bilgisayara uzaktan bağlan ve yönet.",
     {"Trevin: connect to another computer remotely and control it.",
      "Trevin: удалённое подключение к другому компьютеру и управление им.",
      "Trevin: aus der Ferne mit einem anderen Computer verbinden und ihn steuern.",
      "Trevin: اتصل بحاسوب آخر عن بُعد وتحكّم فيه.", "Trevin: 다른 컴퓨터에 원격으로 연결하고 제어합니다.",
      "Trevin：別のコンピュータにリモート接続して操作します。", "Trevin：远程连接并管理另一台计算机。"}},

    // Disk warning.
    {"Disk dolmak üzere",
     {"Disk almost full", "Диск почти заполнен", "Festplatte fast voll", "القرص على وشك الامتلاء",
      "디스크가 거의 가득 참", "ディスクがいっぱいになりそうです", "磁盘即将装满"}},
    {"%@ boş", {"%@ free", "свободно %@", "%@ frei", "%@ متاح", "%@ 남음", "空き %@", "剩余 %@"}},
    {"Pemsa ile Temizle",
     {"Clean Up with Pemsa", "Очистить в Pemsa", "Mit Pemsa aufräumen", "التنظيف باستخدام Pemsa",
      "Pemsa로 정리", "Pemsa でクリーンアップ", "用 Pemsa 清理"}},
    {"Pemsa disk uyarısı",
     {"Pemsa disk warning", "Предупреждение Pemsa о диске", "Pemsa-Speicherwarnung", "تنبيه القرص من Pemsa",
      "Pemsa 디스크 경고", "Pemsa のディスク警告", "Pemsa 磁盘警告"}},
};

}  // namespace

// The index of a name here is the column t() reads: "ja" is at 5, so Japanese comes from the sixth
// text of a row. The names must be spelled as NuvMetin::dil() returns them, "zh-Hans" included, or
// indexOf finds nothing and the key is shown. A new language needs an entry here, a larger Satir
// and Cift::ceviri, a text in every row, and a place in dil(); without that last step it could be
// reached only by forcing it.
const QStringList& diller()
{
    // Must hold as many names as Satir has columns: with an eighth name and seven columns, t()
    // would call at(7), which throws.
    static const QStringList d{QStringLiteral("en"), QStringLiteral("ru"), QStringLiteral("de"), QStringLiteral("ar"),
                               QStringLiteral("ko"), QStringLiteral("ja"), QStringLiteral("zh-Hans")};
    return d;
}

// Callers get a reference to the one shared table. Nothing is inserted after it is built, so the
// iterator and row that t() uses stay valid without a lock, even with several threads looking up
// texts at once.
const QHash<QString, Satir>& satirlar()
{
    // The lambda fills a local hash, and the static takes its value only when the lambda returns.
    // Threads that arrive during the first call wait for it, so none sees a half-filled table.
    static const QHash<QString, Satir> tablo = [] {
        QHash<QString, Satir> h;
        // std::size counts rows, not bytes; reserving room for them up front avoids rehashing
        // while the table fills.
        h.reserve(std::size(ciftler));
        for (const Cift& c : ciftler) {
            Satir s;
            // The bound comes from Satir, while the index also goes into Cift::ceviri. Both are 7
            // long and must change together: a larger Satir alone would read past the end of the
            // pointers.
            for (size_t i = 0; i < s.size(); ++i)
                s[i] = QString::fromUtf8(c.ceviri[i]);
            // Inserting a key a second time replaces the first row without a warning, so each
            // Turkish text may stand only once above. QString compares code units and normalises
            // nothing: a "ç" typed as one character and a "ç" made of "c" plus a combining cedilla
            // are different keys, which is why the file keeps to NFC.
            h.insert(QString::fromUtf8(c.anahtar), s);
        }
        return h;
    }();
    return tablo;
}

}  // namespace NuvMetin::tablo
