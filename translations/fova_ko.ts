<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="tr_TR">
<context>
    <name>l10n</name>
    <message>
        <source>dosya artık yerinde değil</source>
        <translation>파일이 더 이상 원래 위치에 없음</translation>
    </message>
    <message>
        <source>eski yerinde aynı adlı başka bir dosya var</source>
        <translation>원래 위치에 같은 이름의 다른 파일이 있음</translation>
    </message>
    <message>
        <source>dosya plandan sonra değişti</source>
        <translation>계획을 만든 뒤 파일이 바뀜</translation>
    </message>
    <message>
        <source>Benzer fotoğraflar aranıyor…</source>
        <translation>비슷한 사진을 찾는 중…</translation>
    </message>
    <message>
        <source>Fotoğrafların kalitesine bakılıyor…</source>
        <translation>사진 품질을 확인하는 중…</translation>
    </message>
    <message>
        <source>Yüzler bulunuyor…</source>
        <translation>얼굴을 찾는 중…</translation>
    </message>
    <message>
        <source>Bitti: %lld dosya. Geçmiş&apos;ten geri alabilirsin.</source>
        <translation>완료: 파일 %lld개. 기록에서 되돌릴 수 있습니다.</translation>
    </message>
    <message>
        <source>%lld dosya tamam, %lld dosyada sorun çıktı.</source>
        <translation>파일 %lld개 완료, %lld개에서 문제가 발생했습니다.</translation>
    </message>
    <message>
        <source>Bitti: %lld dosya.</source>
        <translation>완료: 파일 %lld개.</translation>
    </message>
    <message>
        <source>İşlem kaydı yazılamadı (%@): dosyalar değişti ama bu işlem Geçmiş&apos;ten geri alınamaz.</source>
        <translation>작업 기록을 쓸 수 없습니다(%@). 파일은 변경되었지만 이 작업은 기록에서 되돌릴 수 없습니다.</translation>
    </message>
    <message>
        <source>İşlem kaydı yazılamadı (%@); hiçbir dosyaya dokunulmadı.</source>
        <translation>작업 기록을 쓸 수 없습니다(%@). 어떤 파일도 건드리지 않았습니다.</translation>
    </message>
    <message>
        <source>Geri alınıyor…</source>
        <translation>되돌리는 중…</translation>
    </message>
    <message>
        <source>Geri alındı: %lld dosya eski yerinde.</source>
        <translation>되돌림: 파일 %lld개가 원래 위치로 돌아갔습니다.</translation>
    </message>
    <message>
        <source>%lld dosya geri alındı; %lld dosya alınamadı: %@</source>
        <translation>파일 %lld개를 되돌렸고 %lld개는 되돌리지 못했습니다: %@</translation>
    </message>
    <message>
        <source>Geçmiş kaydı yazılamadı; işlem orada eski haliyle görünüyor.</source>
        <translation>기록을 쓸 수 없습니다. 작업이 그곳에 이전 상태로 표시됩니다.</translation>
    </message>
    <message>
        <source>Kişi %lld</source>
        <translation>인물 %lld</translation>
    </message>
    <message>
        <source>Tarihe göre klasörlere kopyala</source>
        <translation>날짜별 폴더로 복사</translation>
    </message>
    <message>
        <source>Tarihe göre klasörlere taşı</source>
        <translation>날짜별 폴더로 이동</translation>
    </message>
    <message>
        <source>zaten yerinde</source>
        <translation>이미 제자리에 있음</translation>
    </message>
    <message>
        <source>hedefte aynısı var</source>
        <translation>대상에 같은 파일이 있음</translation>
    </message>
    <message>
        <source>birebir kopyası aynı klasöre gidiyor</source>
        <translation>똑같은 사본이 같은 폴더로 감</translation>
    </message>
    <message>
        <source>aynı adlı başka dosya var; “%@” olarak</source>
        <translation>같은 이름의 다른 파일이 있음. “%@”(으)로</translation>
    </message>
    <message>
        <source>Adsız klasör</source>
        <translation>이름 없는 폴더</translation>
    </message>
    <message>
        <source>Videolar</source>
        <translation>비디오</translation>
    </message>
    <message>
        <source>Plan hazırlanıyor…</source>
        <translation>계획을 준비하는 중…</translation>
    </message>
    <message>
        <source>Önce işaretle.</source>
        <translation>먼저 표시하세요.</translation>
    </message>
    <message>
        <source>“%@” klasörü nerede açılsın?</source>
        <translation>“%@” 폴더를 어디에 만들까요?</translation>
    </message>
    <message>
        <source>Burayı Seç</source>
        <translation>이 폴더 선택</translation>
    </message>
    <message>
        <source>Yeniden adlandır</source>
        <translation>이름 변경</translation>
    </message>
    <message>
        <source>adı zaten böyle</source>
        <translation>이미 이 이름임</translation>
    </message>
    <message>
        <source>Dosyalar taranıyor…</source>
        <translation>파일을 스캔하는 중…</translation>
    </message>
    <message>
        <source>%lld dosya okunuyor…</source>
        <translation>파일 %lld개를 읽는 중…</translation>
    </message>
    <message>
        <source>Birebir kopyalar aranıyor…</source>
        <translation>똑같은 사본을 찾는 중…</translation>
    </message>
    <message>
        <source>%lld benzer kare</source>
        <translation>비슷한 사진 %lld장</translation>
    </message>
    <message>
        <source>en keskin</source>
        <translation>가장 선명함</translation>
    </message>
    <message>
        <source>gözler açık</source>
        <translation>눈을 뜸</translation>
    </message>
    <message>
        <source>Beklenmeyen bir hata oldu; iş yarıda kaldı.</source>
        <translation>예기치 않은 오류가 발생하여 작업이 중간에 멈췄습니다.</translation>
    </message>
    <message>
        <source>Düzenlenecek fotoğraf klasörünü ya da diski seç</source>
        <translation>정리할 사진 폴더 또는 디스크를 선택하세요</translation>
    </message>
    <message>
        <source>Seç</source>
        <translation>선택</translation>
    </message>
    <message>
        <source>Fotoğraflar arşivine doğrudan dokunulmaz</source>
        <translation>사진 보관함은 직접 건드리지 않습니다</translation>
    </message>
    <message>
        <source>Bu klasör bir Fotoğraflar arşivinin içinde. Fova onun içindeki dosyaları taşımaz ya da silmez; arşivi bozabilir. Fotoğrafları önce arşivin dışında bir klasöre kopyala, sonra o klasörü seç.</source>
        <translation>이 폴더는 사진 보관함 안에 있습니다. 보관함이 손상될 수 있으므로 Fova는 그 안의 파일을 이동하거나 삭제하지 않습니다. 먼저 사진을 보관함 밖의 폴더로 복사한 다음 그 폴더를 선택하세요.</translation>
    </message>
    <message>
        <source>Genel Bakış</source>
        <translation>개요</translation>
    </message>
    <message>
        <source>Tarihe Göre Klasörle</source>
        <translation>날짜별 폴더 정리</translation>
    </message>
    <message>
        <source>Yeniden Adlandır</source>
        <translation>이름 변경</translation>
    </message>
    <message>
        <source>Birebir Kopyalar</source>
        <translation>똑같은 사본</translation>
    </message>
    <message>
        <source>Benzerler</source>
        <translation>비슷한 사진</translation>
    </message>
    <message>
        <source>Bulanık</source>
        <translation>흐림</translation>
    </message>
    <message>
        <source>Çok Karanlık</source>
        <translation>너무 어두움</translation>
    </message>
    <message>
        <source>Ekran Görüntüleri</source>
        <translation>스크린샷</translation>
    </message>
    <message>
        <source>Belge Fotoğrafları</source>
        <translation>문서 사진</translation>
    </message>
    <message>
        <source>Kişiler</source>
        <translation>인물</translation>
    </message>
    <message>
        <source>Yerler</source>
        <translation>장소</translation>
    </message>
    <message>
        <source>Geçmiş</source>
        <translation>기록</translation>
    </message>
    <message>
        <source>Fotoğraflar Arşivi</source>
        <translation>사진 보관함</translation>
    </message>
    <message>
        <source>Kopyalar</source>
        <translation>사본</translation>
    </message>
    <message>
        <source>Benzer Kareler</source>
        <translation>비슷한 장면</translation>
    </message>
    <message>
        <source>Benzer Videolar</source>
        <translation>비슷한 비디오</translation>
    </message>
    <message>
        <source>Otomatik Albümler</source>
        <translation>자동 앨범</translation>
    </message>
    <message>
        <source>EXIF çekim tarihi</source>
        <translation>EXIF 촬영 날짜</translation>
    </message>
    <message>
        <source>Video kayıt tarihi</source>
        <translation>비디오 녹화 날짜</translation>
    </message>
    <message>
        <source>Dosya adındaki tarih</source>
        <translation>파일 이름의 날짜</translation>
    </message>
    <message>
        <source>Dosya tarihi</source>
        <translation>파일 날짜</translation>
    </message>
    <message>
        <source>%@ yakını</source>
        <translation>%@ 근처</translation>
    </message>
    <message>
        <source>Kurulum adımı başarısız (%@).</source>
        <translation>설치 단계가 실패했습니다(%@).</translation>
    </message>
    <message>
        <source>Güncelleme sunucusuna ulaşılamadı.</source>
        <translation>업데이트 서버에 연결할 수 없습니다.</translation>
    </message>
    <message>
        <source>Sürüm bilgisi doğrulanamadı; güncelleme yapılmadı.</source>
        <translation>버전 정보를 확인할 수 없어 업데이트하지 않았습니다.</translation>
    </message>
    <message>
        <source>İndirilen dosya bozuk; güncelleme yapılmadı.</source>
        <translation>다운로드한 파일이 손상되어 업데이트하지 않았습니다.</translation>
    </message>
    <message>
        <source>İndirilen paket beklenen Fova sürümü değil.</source>
        <translation>다운로드한 패키지가 예상한 Fova 버전이 아닙니다.</translation>
    </message>
    <message>
        <source>İnternet bağlantısı yok ya da sunucu yanıt vermedi.</source>
        <translation>인터넷에 연결되어 있지 않거나 서버가 응답하지 않았습니다.</translation>
    </message>
    <message>
        <source>Sürüm bilgisi okunamadı.</source>
        <translation>버전 정보를 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>bu işlem için izin yok</source>
        <translation>이 작업에 대한 권한이 없음</translation>
    </message>
    <message>
        <source>diskte yeterli yer yok</source>
        <translation>디스크 공간이 부족함</translation>
    </message>
    <message>
        <source>disk salt okunur</source>
        <translation>디스크가 읽기 전용임</translation>
    </message>
    <message>
        <source>diske okunurken ya da yazılırken hata oluştu</source>
        <translation>디스크를 읽거나 쓰는 중 오류가 발생함</translation>
    </message>
    <message>
        <source>dosya adı çok uzun</source>
        <translation>파일 이름이 너무 김</translation>
    </message>
    <message>
        <source>dosya başka bir diske taşınamıyor</source>
        <translation>파일을 다른 디스크로 옮길 수 없음</translation>
    </message>
    <message>
        <source>orada aynı adlı bir dosya var</source>
        <translation>그곳에 같은 이름의 파일이 있음</translation>
    </message>
    <message>
        <source>yoldaki bir ad klasör değil</source>
        <translation>경로의 이름 중 하나가 폴더가 아님</translation>
    </message>
    <message>
        <source>bu bir klasör, dosya değil</source>
        <translation>파일이 아니라 폴더임</translation>
    </message>
    <message>
        <source>dosya ya da klasör bulunamadı</source>
        <translation>파일 또는 폴더를 찾을 수 없음</translation>
    </message>
    <message>
        <source>yoldaki bağlantılar birbirini gösteriyor</source>
        <translation>경로의 링크가 서로를 가리킴</translation>
    </message>
    <message>
        <source>dosya şu anda kullanımda</source>
        <translation>파일이 사용 중임</translation>
    </message>
    <message>
        <source>bu ad ya da işlem bu diskte geçersiz</source>
        <translation>이 이름 또는 작업은 이 디스크에서 유효하지 않음</translation>
    </message>
    <message>
        <source>dosya bu disk için çok büyük</source>
        <translation>파일이 이 디스크에 비해 너무 큼</translation>
    </message>
    <message>
        <source>klasör boş değil</source>
        <translation>폴더가 비어 있지 않음</translation>
    </message>
    <message>
        <source>klasörde çok fazla öğe var</source>
        <translation>폴더에 항목이 너무 많음</translation>
    </message>
    <message>
        <source>disk bu işlemi desteklemiyor</source>
        <translation>디스크가 이 작업을 지원하지 않음</translation>
    </message>
    <message>
        <source>disk artık bağlı değil</source>
        <translation>디스크가 더 이상 연결되어 있지 않음</translation>
    </message>
    <message>
        <source>aynı anda çok fazla dosya açık</source>
        <translation>동시에 열린 파일이 너무 많음</translation>
    </message>
    <message>
        <source>ağ diskindeki dosya artık geçerli değil</source>
        <translation>네트워크 디스크의 파일이 더 이상 유효하지 않음</translation>
    </message>
    <message>
        <source>Fova Hakkında</source>
        <translation>Fova 정보</translation>
    </message>
    <message>
        <source>Ayarlar…</source>
        <translation>설정…</translation>
    </message>
    <message>
        <source>Güncellemeleri Denetle…</source>
        <translation>업데이트 확인…</translation>
    </message>
    <message>
        <source>Çık</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>Dosya</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>Klasör Ekle…</source>
        <translation>폴더 추가…</translation>
    </message>
    <message>
        <source>Yeniden Tara</source>
        <translation>다시 스캔</translation>
    </message>
    <message>
        <source>Düzenle </source>
        <translation>정리</translation>
    </message>
    <message>
        <source>Yardım</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>%@ Web Sayfası</source>
        <translation>%@ 웹 페이지</translation>
    </message>
    <message>
        <source>Sürüm %@</source>
        <translation>버전 %@</translation>
    </message>
    <message>
        <source>Kötü fotoğraflar</source>
        <translation>불량 사진</translation>
    </message>
    <message>
        <source>Vazgeç</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>İş bitince Fova kapanacak.</source>
        <translation>작업이 끝나면 Fova가 종료됩니다.</translation>
    </message>
    <message>
        <source>Sistem dili</source>
        <translation>시스템 언어</translation>
    </message>
    <message>
        <source>Yeni dil, Fova yeniden açılınca geçerli olur.</source>
        <translation>새 언어는 Fova를 다시 열면 적용됩니다.</translation>
    </message>
    <message>
        <source>Şimdi Yeniden Aç</source>
        <translation>지금 다시 열기</translation>
    </message>
    <message>
        <source>Sonra</source>
        <translation>나중에</translation>
    </message>
    <message>
        <source>Genel</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Güncelleme</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Fotoğraflar arşivi açılamadı: %@</source>
        <translation>사진 보관함을 열 수 없습니다: %@</translation>
    </message>
    <message>
        <source>katalog dosyası yok.</source>
        <translation>카탈로그 파일이 없습니다.</translation>
    </message>
    <message>
        <source>arşiv Fova&apos;nın daha yeni bir sürümüyle oluşturulmuş.</source>
        <translation>보관함이 더 새로운 버전의 Fova로 만들어졌습니다.</translation>
    </message>
    <message>
        <source>bu dosya bir Fova arşiv katalogu değil.</source>
        <translation>이 파일은 Fova 보관함 카탈로그가 아닙니다.</translation>
    </message>
    <message>
        <source>katalog okunamıyor.</source>
        <translation>카탈로그를 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>“%@” klasörü yok.</source>
        <translation>“%@” 폴더가 없습니다.</translation>
    </message>
    <message>
        <source>arşiv klasörünün adı “.photoslibrary” ile bitmeli.</source>
        <translation>보관함 폴더 이름은 “.photoslibrary”로 끝나야 합니다.</translation>
    </message>
    <message>
        <source>bu klasörde zaten bir arşiv var.</source>
        <translation>이 폴더에 이미 보관함이 있습니다.</translation>
    </message>
    <message>
        <source>Arşiv klasörünün adı “.photoslibrary” ile bitmeli: %@</source>
        <translation>보관함 폴더 이름은 “.photoslibrary”로 끝나야 합니다: %@</translation>
    </message>
    <message>
        <source>İzin kaydı yazılamadı: %@</source>
        <translation>권한 기록을 쓸 수 없습니다: %@</translation>
    </message>
    <message>
        <source>Tarifte “%@” geçersiz.</source>
        <translation>레시피의 “%@”이(가) 유효하지 않습니다.</translation>
    </message>
    <message>
        <source>Tarifte “%@” bilinmiyor.</source>
        <translation>레시피의 “%@”을(를) 알 수 없습니다.</translation>
    </message>
    <message>
        <source>Tarifteki “%@” öğesi bulunamadı.</source>
        <translation>레시피의 “%@” 항목을 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>“%@” için bu biçimde resim yazılamıyor.</source>
        <translation>“%@”에 대해 이 형식으로 이미지를 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>“%@” kopyalanamadı: %@</source>
        <translation>“%@”을(를) 복사할 수 없습니다: %@</translation>
    </message>
    <message>
        <source>Tarif okunamadı: %@</source>
        <translation>레시피를 읽을 수 없습니다: %@</translation>
    </message>
    <message>
        <source>“%@” bir klasör değil.</source>
        <translation>“%@”은(는) 폴더가 아닙니다.</translation>
    </message>
    <message>
        <source>“%@” klasörü boş değil.</source>
        <translation>“%@” 폴더가 비어 있지 않습니다.</translation>
    </message>
    <message>
        <source>“%@” klasörü oluşturulamadı.</source>
        <translation>“%@” 폴더를 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>Fova, Fotoğraflar arşivine erişmek istiyor.</source>
        <translation>Fova가 사진 보관함에 접근하려고 합니다.</translation>
    </message>
    <message>
        <source>Arşiv: %@
Silme ve albüm oluşturma için okuma-yazma izni gerekir; Fova sen onaylamadan hiçbir şeyi değiştirmez.</source>
        <translation>보관함: %@
삭제와 앨범 만들기에는 읽기·쓰기 권한이 필요합니다. Fova는 사용자의 확인 없이 아무것도 바꾸지 않습니다.</translation>
    </message>
    <message>
        <source>Tam Erişime İzin Ver</source>
        <translation>전체 접근 허용</translation>
    </message>
    <message>
        <source>İzin Verme</source>
        <translation>허용 안 함</translation>
    </message>
    <message>
        <source>Fova, Fotoğraflar arşivine öğe eklemek istiyor.</source>
        <translation>Fova가 사진 보관함에 항목을 추가하려고 합니다.</translation>
    </message>
    <message>
        <source>Eklemeye İzin Ver</source>
        <translation>추가 허용</translation>
    </message>
    <message>
        <source>Çözümleme bu bilgisayarda yapılır; hiçbir fotoğraf internete gönderilmez.</source>
        <translation>분석은 이 컴퓨터에서 이루어지며, 어떤 사진도 인터넷으로 보내지 않습니다.</translation>
    </message>
    <message>
        <source>Çöp Kutusu&apos;na Taşı…</source>
        <translation>휴지통으로 이동…</translation>
    </message>
    <message>
        <source>Silmek istediklerine tıkla</source>
        <translation>삭제할 항목을 클릭하세요</translation>
    </message>
    <message>
        <source>%lld dosya işaretli · %@</source>
        <translation>파일 %lld개 표시됨 · %@</translation>
    </message>
    <message>
        <source>İşaretleri Kaldır</source>
        <translation>표시 지우기</translation>
    </message>
    <message>
        <source>Çöp Kutusu&apos;na taşı</source>
        <translation>휴지통으로 이동</translation>
    </message>
    <message>
        <source>Bu kurulum kendiliğinden güncellenemez; yeni sürüm indirme sayfasında.</source>
        <translation>이 설치본은 스스로 업데이트할 수 없습니다. 새 버전은 다운로드 페이지에 있습니다.</translation>
    </message>
    <message>
        <source>Bu hesapla %@ klasörüne yazılamıyor; yeni sürüm indirme sayfasında.</source>
        <translation>이 계정으로는 %@ 폴더에 쓸 수 없습니다. 새 버전은 다운로드 페이지에 있습니다.</translation>
    </message>
    <message>
        <source>Geçersiz indirme adresi.</source>
        <translation>잘못된 다운로드 주소입니다.</translation>
    </message>
    <message>
        <source>Yüz modeli eksik olduğu için kişiler gruplanamıyor.</source>
        <translation>얼굴 모델이 없어 인물을 묶을 수 없습니다.</translation>
    </message>
    <message>
        <source>Durdur</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>Kaldığı yerden devam eder; durdurabilirsin.</source>
        <translation>중단한 곳부터 이어서 진행됩니다. 중지해도 됩니다.</translation>
    </message>
    <message>
        <source>Fotoğraf arşivini düzene sok</source>
        <translation>사진 보관함을 정리하세요</translation>
    </message>
    <message>
        <source>Klasör Ekle</source>
        <translation>폴더 추가</translation>
    </message>
    <message>
        <source>Düzenlenecek klasörü ya da diski seç</source>
        <translation>정리할 폴더나 디스크를 선택하세요</translation>
    </message>
    <message>
        <source>Kaynakları yeniden tara</source>
        <translation>소스 다시 검사</translation>
    </message>
    <message>
        <source>%lld adım</source>
        <translation>%lld단계</translation>
    </message>
    <message>
        <source>Uygula</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>Önizle…</source>
        <translation>미리 보기…</translation>
    </message>
    <message>
        <source>Yıl / Ay</source>
        <translation>연도 / 월</translation>
    </message>
    <message>
        <source>Yıl / Ay-Gün</source>
        <translation>연도 / 월-일</translation>
    </message>
    <message>
        <source>Yıl / Tam tarih</source>
        <translation>연도 / 전체 날짜</translation>
    </message>
    <message>
        <source>Videoları ayrı “Videolar” klasörüne koy</source>
        <translation>동영상을 별도의 “Videolar” 폴더에 넣기</translation>
    </message>
    <message>
        <source>Yerinde</source>
        <translation>제자리에</translation>
    </message>
    <message>
        <source>Taşı</source>
        <translation>이동</translation>
    </message>
    <message>
        <source>Kopyala (özgünler yerinde kalır)</source>
        <translation>복사 (원본은 그대로 유지)</translation>
    </message>
    <message>
        <source>İşlem</source>
        <translation>작업</translation>
    </message>
    <message>
        <source>Klasör yapısı</source>
        <translation>폴더 구조</translation>
    </message>
    <message>
        <source>Hedef</source>
        <translation>대상</translation>
    </message>
    <message>
        <source>Başka Klasör…</source>
        <translation>다른 폴더…</translation>
    </message>
    <message>
        <source>Örnek</source>
        <translation>예시</translation>
    </message>
    <message>
        <source>Hedef Yap</source>
        <translation>대상으로 지정</translation>
    </message>
    <message>
        <source>Fotoğraflar arşivi hedef olamaz.</source>
        <translation>사진 보관함은 대상이 될 수 없습니다.</translation>
    </message>
    <message>
        <source>%lld dosya EXIF tarihine göre klasörlere yerleşir</source>
        <translation>파일 %lld개가 EXIF 날짜별로 폴더에 정리됩니다</translation>
    </message>
    <message>
        <source>Seçili klasörün kendisi (yerinde düzenle)</source>
        <translation>선택한 폴더 자체 (제자리에서 정리)</translation>
    </message>
    <message>
        <source>Bütün dosyalara tutarlı, tarihli adlar</source>
        <translation>모든 파일에 일관된 날짜 이름</translation>
    </message>
    <message>
        <source>Şablon</source>
        <translation>템플릿</translation>
    </message>
    <message>
        <source>Etiketler: {Y} yıl, {M} ay, {D} gün, {h} saat, {m} dakika, {s} saniye, {kamera} kamera modeli, {ad} eski ad, {n} sıra no. Uzantı korunur; aynı ad çıkarsa -2, -3 eklenir.</source>
        <translation>태그: {Y} 연도, {M} 월, {D} 일, {h} 시, {m} 분, {s} 초, {kamera} 카메라 모델, {ad} 이전 이름, {n} 일련번호. 확장자는 유지되며, 같은 이름이 나오면 -2, -3이 붙습니다.</translation>
    </message>
    <message>
        <source>taşınacak</source>
        <translation>이동 예정</translation>
    </message>
    <message>
        <source>kopyalanacak</source>
        <translation>복사 예정</translation>
    </message>
    <message>
        <source>yeniden adlandırılacak</source>
        <translation>이름 변경 예정</translation>
    </message>
    <message>
        <source>Çöp Kutusu&apos;na gidecek</source>
        <translation>휴지통으로</translation>
    </message>
    <message>
        <source>Çöp Kutusu</source>
        <translation>휴지통</translation>
    </message>
    <message>
        <source>%lld atlanacak</source>
        <translation>%lld개 건너뜀</translation>
    </message>
    <message>
        <source>%lld dosya atlanacak</source>
        <translation>파일 %lld개를 건너뜁니다</translation>
    </message>
    <message>
        <source>Hiçbir dosyanın üzerine yazılmaz. Silinenler Çöp Kutusu&apos;na gider. İşlem günlüğe yazılır; Geçmiş&apos;ten geri alabilirsin.</source>
        <translation>어떤 파일도 덮어쓰지 않습니다. 삭제한 항목은 휴지통으로 갑니다. 작업은 기록되며 기록에서 되돌릴 수 있습니다.</translation>
    </message>
    <message>
        <source>Geri Al</source>
        <translation>되돌리기</translation>
    </message>
    <message>
        <source>Ayrıntıları Göster</source>
        <translation>세부 정보 보기</translation>
    </message>
    <message>
        <source>Günlükten Kaldır</source>
        <translation>기록에서 제거</translation>
    </message>
    <message>
        <source>%lld dosya</source>
        <translation>파일 %lld개</translation>
    </message>
    <message>
        <source>%lld sorun</source>
        <translation>문제 %lld개</translation>
    </message>
    <message>
        <source>geri alındı</source>
        <translation>되돌림</translation>
    </message>
    <message>
        <source>Henüz bir işlem yapılmadı.</source>
        <translation>아직 수행된 작업이 없습니다.</translation>
    </message>
    <message>
        <source>Her işlem günlüğe yazılır; buradan geri alabilirsin</source>
        <translation>모든 작업은 기록에 남으며 여기에서 되돌릴 수 있습니다</translation>
    </message>
    <message>
        <source>Rapor yazılamadı.</source>
        <translation>보고서를 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>Rapor açılamadı.</source>
        <translation>보고서를 열 수 없습니다.</translation>
    </message>
    <message>
        <source>İlk 2000 satır gösteriliyor.</source>
        <translation>처음 2000개 행만 표시합니다.</translation>
    </message>
    <message>
        <source>Nereye</source>
        <translation>대상</translation>
    </message>
    <message>
        <source>Fotoğraflar arşivine erişim izni yok.</source>
        <translation>사진 보관함에 접근할 권한이 없습니다.</translation>
    </message>
    <message>
        <source>Öğe bulunamadı.</source>
        <translation>항목을 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>“%@” bir fotoğraf ya da video değil.</source>
        <translation>“%@”은(는) 사진이나 비디오가 아닙니다.</translation>
    </message>
    <message>
        <source>Bu işlem arayüz iş parçacığında çalıştırılamaz.</source>
        <translation>이 작업은 인터페이스 스레드에서 실행할 수 없습니다.</translation>
    </message>
    <message>
        <source>İşlem iptal edildi.</source>
        <translation>작업이 취소되었습니다.</translation>
    </message>
    <message>
        <source>Geçersiz işlem.</source>
        <translation>잘못된 작업입니다.</translation>
    </message>
    <message>
        <source>%lld öğe silinsin mi?</source>
        <translation>항목 %lld개를 삭제할까요?</translation>
    </message>
    <message>
        <source>Silinenler Fotoğraflar arşivinde “Son Silinenler”e gider ve 30 gün içinde geri alınabilir.</source>
        <translation>삭제된 항목은 사진 보관함의 “최근 삭제된 항목”으로 이동하며 30일 이내에 복구할 수 있습니다.</translation>
    </message>
    <message>
        <source>Sil</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Aç</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Dosya Yöneticisinde Göster</source>
        <translation>파일 관리자에서 보기</translation>
    </message>
    <message>
        <source>Hızlı Bak</source>
        <translation>빠른 보기</translation>
    </message>
    <message>
        <source>Önizleme yapılamadı.</source>
        <translation>미리 보기를 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>EN İYİ</source>
        <translation>최고</translation>
    </message>
    <message>
        <source>Konum (şehir)</source>
        <translation>위치(도시)</translation>
    </message>
    <message>
        <source>Kaynak</source>
        <translation>출처</translation>
    </message>
    <message>
        <source>Tür</source>
        <translation>종류</translation>
    </message>
    <message>
        <source>fotoğraf / video</source>
        <translation>사진 / 동영상</translation>
    </message>
    <message>
        <source>Yıl</source>
        <translation>연도</translation>
    </message>
    <message>
        <source>Ay</source>
        <translation>월</translation>
    </message>
    <message>
        <source>Kamera</source>
        <translation>카메라</translation>
    </message>
    <message>
        <source>Favori</source>
        <translation>즐겨찾기</translation>
    </message>
    <message>
        <source>evet</source>
        <translation>예</translation>
    </message>
    <message>
        <source>Dosya adı</source>
        <translation>파일 이름</translation>
    </message>
    <message>
        <source>video</source>
        <translation>동영상</translation>
    </message>
    <message>
        <source>WhatsApp</source>
        <translation>WhatsApp</translation>
    </message>
    <message>
        <source>İndirilenler</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>Diğer</source>
        <translation>기타</translation>
    </message>
    <message>
        <source>Klasörü Göster</source>
        <translation>폴더 보기</translation>
    </message>
    <message>
        <source>Bulanıklık eşiği</source>
        <translation>흐림 기준값</translation>
    </message>
    <message>
        <source>az</source>
        <translation>적게</translation>
    </message>
    <message>
        <source>çok</source>
        <translation>많이</translation>
    </message>
    <message>
        <source>Yüksek değer daha çok fotoğrafı bulanık sayar. Değişiklik bir sonraki çözümlemede geçerli olur.</source>
        <translation>값이 높을수록 더 많은 사진을 흐린 사진으로 봅니다. 변경 사항은 다음 분석부터 적용됩니다.</translation>
    </message>
    <message>
        <source>Yüz eşleştirme</source>
        <translation>얼굴 일치</translation>
    </message>
    <message>
        <source>sıkı</source>
        <translation>엄격</translation>
    </message>
    <message>
        <source>gevşek</source>
        <translation>느슨</translation>
    </message>
    <message>
        <source>Gizlilik ve güvenlik</source>
        <translation>개인정보 보호 및 보안</translation>
    </message>
    <message>
        <source>Fotoğrafların hiçbir sunucuya gönderilmez; yüz, benzerlik ve kalite çözümlemesi bu bilgisayarda yapılır. Silinenler her zaman Çöp Kutusu&apos;na gider. Fotoğraflar arşivinin içine dokunulmaz. Tek ağ isteği güncelleme denetimidir.</source>
        <translation>사진은 어떤 서버로도 전송되지 않습니다. 얼굴, 유사성, 품질 분석은 이 컴퓨터에서 이루어집니다. 삭제한 항목은 항상 휴지통으로 갑니다. 사진 보관함 내부는 건드리지 않습니다. 유일한 네트워크 요청은 업데이트 확인입니다.</translation>
    </message>
    <message>
        <source>İşlem günlüğü</source>
        <translation>작업 기록</translation>
    </message>
    <message>
        <source>Birebir kopya bulunmadı.</source>
        <translation>똑같은 사본이 없습니다.</translation>
    </message>
    <message>
        <source>Fazlalıkları İşaretle</source>
        <translation>여분 표시</translation>
    </message>
    <message>
        <source>Her grupta biri (yeşil çerçeveli) kalır. Dosyalar bayt bayt aynıdır (SHA-256).</source>
        <translation>각 그룹에서 하나(초록 테두리)는 남습니다. 파일은 바이트 단위로 똑같습니다(SHA-256).</translation>
    </message>
    <message>
        <source>Birebir kopyaları Çöp Kutusu&apos;na taşı</source>
        <translation>똑같은 사본을 휴지통으로 이동</translation>
    </message>
    <message>
        <source>%lld grup · fazlalıklar %@ yer kaplıyor</source>
        <translation>그룹 %lld개 · 여분이 %@ 차지</translation>
    </message>
    <message>
        <source>öneri:</source>
        <translation>추천:</translation>
    </message>
    <message>
        <source>Fotoğrafları Çözümle</source>
        <translation>사진 분석</translation>
    </message>
    <message>
        <source>Odak dışı ve titrek fotoğraflar</source>
        <translation>초점이 맞지 않거나 흔들린 사진</translation>
    </message>
    <message>
        <source>Cepte çekilmiş ya da neredeyse simsiyah kareler</source>
        <translation>주머니 속에서 찍혔거나 거의 새까만 사진</translation>
    </message>
    <message>
        <source>Telefon ve bilgisayar ekran görüntüleri</source>
        <translation>휴대폰과 컴퓨터 스크린샷</translation>
    </message>
    <message>
        <source>Fiş, belge, ekran ve tahta fotoğrafları</source>
        <translation>영수증, 문서, 화면, 칠판 사진</translation>
    </message>
    <message>
        <source>Bulanık, çok karanlık, ekran görüntüsü ve belge fotoğraflarını ayrı gruplara ayırır. Hiçbir şey kendiliğinden silinmez.</source>
        <translation>흐린 사진, 너무 어두운 사진, 스크린샷, 문서 사진을 각각의 그룹으로 나눕니다. 저절로 삭제되는 것은 없습니다.</translation>
    </message>
    <message>
        <source>“%@” klasörüne taşı</source>
        <translation>“%@” 폴더로 이동</translation>
    </message>
    <message>
        <source>Tümünü İşaretle</source>
        <translation>모두 표시</translation>
    </message>
    <message>
        <source>Bu grupta fotoğraf yok.</source>
        <translation>이 그룹에는 사진이 없습니다.</translation>
    </message>
    <message>
        <source>Klasöre Taşı…</source>
        <translation>폴더로 이동…</translation>
    </message>
    <message>
        <source>%@: Çöp Kutusu&apos;na taşı</source>
        <translation>%@: 휴지통으로 이동</translation>
    </message>
    <message>
        <source>%lld fotoğraf · %@</source>
        <translation>사진 %lld장 · %@</translation>
    </message>
    <message>
        <source>Benzerleri Bul</source>
        <translation>비슷한 사진 찾기</translation>
    </message>
    <message>
        <source>Seri çekimleri, aynı anın birkaç karesini ve yeniden kaydedilmiş fotoğrafları bulur. Her grupta en keskin, gözleri açık kare önerilir.</source>
        <translation>연속 촬영, 한 순간의 여러 장면, 다시 저장된 사진을 찾습니다. 각 그룹에서 가장 선명하고 눈을 뜬 사진을 추천합니다.</translation>
    </message>
    <message>
        <source>Çok benzer</source>
        <translation>매우 비슷함</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>보통</translation>
    </message>
    <message>
        <source>Gevşek</source>
        <translation>느슨함</translation>
    </message>
    <message>
        <source>Benzerlik</source>
        <translation>유사도</translation>
    </message>
    <message>
        <source>En İyiler Dışındakileri İşaretle</source>
        <translation>가장 좋은 사진 외 모두 표시</translation>
    </message>
    <message>
        <source>Benzer fotoğraf bulunmadı.</source>
        <translation>비슷한 사진이 없습니다.</translation>
    </message>
    <message>
        <source>Benzer kareleri Çöp Kutusu&apos;na taşı</source>
        <translation>비슷한 사진을 휴지통으로 이동</translation>
    </message>
    <message>
        <source>%lld grup</source>
        <translation>그룹 %lld개</translation>
    </message>
    <message>
        <source>fotoğraf</source>
        <translation>사진</translation>
    </message>
    <message>
        <source>toplam boyut</source>
        <translation>전체 크기</translation>
    </message>
    <message>
        <source>birebir kopya grubu</source>
        <translation>똑같은 사본 그룹</translation>
    </message>
    <message>
        <source>Tarih aralığı</source>
        <translation>날짜 범위</translation>
    </message>
    <message>
        <source>Tarih nereden alındı</source>
        <translation>날짜를 가져온 곳</translation>
    </message>
    <message>
        <source>Önce EXIF çekim tarihine, yoksa dosya adındaki tarihe (IMG_20261202…, WhatsApp Image 2026-12-02…), o da yoksa dosya tarihine bakılır.</source>
        <translation>먼저 EXIF 촬영 날짜를, 없으면 파일 이름의 날짜(IMG_20261202…, WhatsApp Image 2026-12-02…)를, 그것도 없으면 파일 날짜를 봅니다.</translation>
    </message>
    <message>
        <source>Ne yapmak istersin?</source>
        <translation>무엇을 하시겠습니까?</translation>
    </message>
    <message>
        <source>Yıl/Ay klasörlerine taşı ya da kopyala</source>
        <translation>연/월 폴더로 이동하거나 복사</translation>
    </message>
    <message>
        <source>Seri çekimlerde en iyi kareyi seç</source>
        <translation>연속 촬영에서 가장 좋은 사진 고르기</translation>
    </message>
    <message>
        <source>Bulanık, karanlık, ekran görüntüsü, belge</source>
        <translation>흐림, 어두움, 스크린샷, 문서</translation>
    </message>
    <message>
        <source>Aynı kişinin fotoğraflarını topla</source>
        <translation>같은 사람의 사진 모으기</translation>
    </message>
    <message>
        <source>Birebir kopya yok</source>
        <translation>똑같은 사본 없음</translation>
    </message>
    <message>
        <source>%lld grup · %@ boşa yer</source>
        <translation>%lld개 그룹 · %@ 낭비</translation>
    </message>
    <message>
        <source>Konum bilgisi olan fotoğraf yok</source>
        <translation>위치 정보가 있는 사진 없음</translation>
    </message>
    <message>
        <source>%lld yer</source>
        <translation>장소 %lld곳</translation>
    </message>
    <message>
        <source>Listeden çıkar (dosyalara dokunulmaz)</source>
        <translation>목록에서 제거(파일은 건드리지 않음)</translation>
    </message>
    <message>
        <source>Klasör seç…</source>
        <translation>폴더 선택…</translation>
    </message>
    <message>
        <source>Kötü Kareler</source>
        <translation>불량 사진</translation>
    </message>
    <message>
        <source>Kaynaklar</source>
        <translation>소스</translation>
    </message>
    <message>
        <source>Düzenle</source>
        <translation>정리</translation>
    </message>
    <message>
        <source>Temizle</source>
        <translation>정리하기</translation>
    </message>
    <message>
        <source>Keşfet</source>
        <translation>둘러보기</translation>
    </message>
    <message>
        <source>Telefondan, WhatsApp&apos;tan ve kameradan biriken fotoğraf ve videoları tarihe göre klasörle; kopyaları, bulanıkları ve ekran görüntülerini ayıkla. Her adımı önce görürsün, istersen geri alırsın.</source>
        <translation>휴대폰, WhatsApp, 카메라에서 쌓인 사진과 동영상을 날짜별 폴더로 정리하고, 사본과 흐린 사진, 스크린샷을 골라내세요. 모든 단계를 먼저 확인하고 원하면 되돌릴 수 있습니다.</translation>
    </message>
    <message>
        <source>Bir klasörü ya da diski buraya sürükle</source>
        <translation>폴더나 디스크를 여기로 끌어 놓으세요</translation>
    </message>
    <message>
        <source>Klasör Seç…</source>
        <translation>폴더 선택…</translation>
    </message>
    <message>
        <source>Silinenler Çöp Kutusu&apos;na gider</source>
        <translation>삭제한 항목은 휴지통으로 갑니다</translation>
    </message>
    <message>
        <source>Fotoğraflar arşivine yalnızca izinle</source>
        <translation>사진 보관함은 허락을 받고만</translation>
    </message>
    <message>
        <source>İnternete bir şey gönderilmez</source>
        <translation>인터넷으로 아무것도 보내지 않습니다</translation>
    </message>
    <message>
        <source>Kişiye ad ver</source>
        <translation>사람 이름 지정</translation>
    </message>
    <message>
        <source>Kaydet</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Yüzleri Bul</source>
        <translation>얼굴 찾기</translation>
    </message>
    <message>
        <source>Fotoğraflardaki yüzleri bulur ve aynı kişiye benzeyenleri bir araya toplar. Gruplara ad verip klasöre kopyalayabilirsin.</source>
        <translation>사진 속 얼굴을 찾아 같은 사람으로 보이는 얼굴끼리 모읍니다. 그룹에 이름을 붙이고 폴더로 복사할 수 있습니다.</translation>
    </message>
    <message>
        <source>İki ya da daha çok fotoğrafta görünen yüz bulunmadı.</source>
        <translation>두 장 이상의 사진에 나오는 얼굴을 찾지 못했습니다.</translation>
    </message>
    <message>
        <source>Yüz gruplama yaklaşık bir eşleştirmedir; farklı kişiler aynı gruba düşebilir. Klasöre kopyalamadan önce gözden geçir.</source>
        <translation>얼굴 그룹화는 대략적인 일치입니다. 다른 사람이 같은 그룹에 들어갈 수 있으니 폴더로 복사하기 전에 검토하십시오.</translation>
    </message>
    <message>
        <source>Ad Ver…</source>
        <translation>이름 지정…</translation>
    </message>
    <message>
        <source>Klasöre Kopyala…</source>
        <translation>폴더로 복사…</translation>
    </message>
    <message>
        <source>Fotoğraflar&apos;a Aktar…</source>
        <translation>사진 보관함으로 가져오기…</translation>
    </message>
    <message>
        <source>Dışa Al</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>“%@” klasörüne kopyala</source>
        <translation>“%@” 폴더로 복사</translation>
    </message>
    <message>
        <source>%lld fotoğraf</source>
        <translation>사진 %lld장</translation>
    </message>
    <message>
        <source>Konum bilgisi (GPS) olan fotoğraf yok.</source>
        <translation>위치 정보(GPS)가 있는 사진이 없습니다.</translation>
    </message>
    <message>
        <source>Yer adları uygulamanın içindeki şehir listesinden bulunur; konumlar internete gönderilmez.</source>
        <translation>장소 이름은 앱에 들어 있는 도시 목록에서 찾으며, 위치는 인터넷으로 보내지 않습니다.</translation>
    </message>
    <message>
        <source>Fotoğraflar arşivi okunuyor…</source>
        <translation>사진 보관함을 읽는 중…</translation>
    </message>
    <message>
        <source>%lld video · %lld sn</source>
        <translation>동영상 %lld개 · %lld초</translation>
    </message>
    <message>
        <source>Yıllar</source>
        <translation>연도</translation>
    </message>
    <message>
        <source>Türler</source>
        <translation>유형</translation>
    </message>
    <message>
        <source>Kurallarım</source>
        <translation>내 규칙</translation>
    </message>
    <message>
        <source>Seri Çekimler</source>
        <translation>연속 촬영</translation>
    </message>
    <message>
        <source>Belgeler</source>
        <translation>문서</translation>
    </message>
    <message>
        <source>Deneme modunda Fotoğraflar arşivine yazılmaz.</source>
        <translation>테스트 모드에서는 사진 보관함에 아무것도 기록하지 않습니다.</translation>
    </message>
    <message>
        <source>Silinmedi: %@</source>
        <translation>삭제되지 않음: %@</translation>
    </message>
    <message>
        <source>Silme iptal edildi.</source>
        <translation>삭제가 취소되었습니다.</translation>
    </message>
    <message>
        <source>%lld öğe Fotoğraflar arşivinde “Son Silinenler”e taşındı; 30 gün içinde Fova Ayarları › Fotoğraflar Arşivi&apos;nden geri alabilirsin.</source>
        <translation>%lld개 항목을 사진 보관함의 ‘최근 삭제된 항목’으로 옮겼습니다. 30일 이내에 Fova 설정 › 사진 보관함에서 복원할 수 있습니다.</translation>
    </message>
    <message>
        <source>İşlem tamamlanamadı. (Fova hatası 1.)</source>
        <translation>작업을 완료할 수 없습니다. (Fova 오류 1.)</translation>
    </message>
    <message>
        <source>Başka bir iş sürerken albüm oluşturulamaz.</source>
        <translation>다른 작업이 진행되는 동안에는 앨범을 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>Fotoğraflar&apos;da albümler oluşturuluyor…</source>
        <translation>사진 보관함에 앨범을 만드는 중…</translation>
    </message>
    <message>
        <source>Albümler tamamlanamadı: %@</source>
        <translation>앨범을 완료할 수 없음: %@</translation>
    </message>
    <message>
        <source>“Fova” klasöründe %lld albüme %lld ekleme yapıldı. Öğeler yerinde, arşiv değişmedi.</source>
        <translation>“Fova” 폴더의 앨범 %lld개에 %lld건을 추가했습니다. 항목은 그대로이며 보관함은 바뀌지 않았습니다.</translation>
    </message>
    <message>
        <source>Pilde bekliyor: %lld yeni öğe</source>
        <translation>전원 연결 대기 중: 새 항목 %lld개</translation>
    </message>
    <message>
        <source>%lld dosya Fotoğraflar&apos;a eklensin mi?</source>
        <translation>파일 %lld개를 사진에 추가할까요?</translation>
    </message>
    <message>
        <source>Dosyalar Fotoğraflar arşivine kopyalanır; bu klasördeki özgünler yerinde kalır. Fova ilk seferde arşive ekleme izni isteyecek.</source>
        <translation>파일은 사진 보관함으로 복사되며, 이 폴더의 원본은 그대로 남습니다. 처음에는 Fova가 보관함에 추가할 권한을 요청합니다.</translation>
    </message>
    <message>
        <source>Ekle</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Fotoğraflar izni verilmedi. Fova Ayarları › Fotoğraflar Arşivi&apos;nden açabilirsin.</source>
        <translation>사진 권한이 허용되지 않았습니다. Fova 설정 › 사진 보관함에서 켤 수 있습니다.</translation>
    </message>
    <message>
        <source>%lld dosya Fotoğraflar&apos;a eklendi.</source>
        <translation>파일 %lld개를 사진에 추가했습니다.</translation>
    </message>
    <message>
        <source>Fotoğraflar&apos;a eklenemedi: %@</source>
        <translation>사진에 추가하지 못했습니다: %@</translation>
    </message>
    <message>
        <source>Videolar karşılaştırılıyor…</source>
        <translation>동영상 비교 중…</translation>
    </message>
    <message>
        <source>Kötü kareler aranıyor…</source>
        <translation>잘못 찍힌 사진 찾는 중…</translation>
    </message>
    <message>
        <source>Albüm kilidi alınamadı: %@</source>
        <translation>앨범 잠금을 얻을 수 없습니다: %@</translation>
    </message>
    <message>
        <source>%@: %lld yeni öğe, %lld ekleme</source>
        <translation>%@: 새 항목 %lld개, 추가 %lld건</translation>
    </message>
</context>
</TS>
