/*
 * Pins the action catalogue: its order, ids, targets and minimum versions, and the titles that
 * NuvMetin supplies for the chosen language. The first test walks hepsi() beside a hand-written
 * table, the second switches the forced language.
 */
#include "nuvortak/nuveylem.h"

#include "nuvortak/nuvmetin.h"

#include <QSet>

#include <gtest/gtest.h>

TEST(NuvEylem, FourteenActionsInOrder)
{
    // The expected order; position i here must match position i in hepsi().
    const std::pair<const NuvEylem&, const char*> sabitler[] = {
        {NuvEylem::gorvanBirlestir(), "gorvan/birlestir"}, {NuvEylem::gorvanSikistir(), "gorvan/sikistir"},
        {NuvEylem::gorvanOCR(), "gorvan/ocr"},             {NuvEylem::gorvanPDF(), "gorvan/pdf"},
        {NuvEylem::halvoAc(), "halvo/ac"},                 {NuvEylem::fovaDuzenle(), "fova/duzenle"},
        {NuvEylem::fovaBenzer(), "fova/benzer"},           {NuvEylem::pemsaAnaliz(), "pemsa/analiz"},
        {NuvEylem::dranolGoster(), "dranol/goster"},       {NuvEylem::ludraKaydet(), "ludra/kaydet"},
        {NuvEylem::ludraDurdur(), "ludra/durdur"},         {NuvEylem::oskalKucult(), "oskal/kucult"},
        {NuvEylem::oskalSikistir(), "oskal/sikistir"},     {NuvEylem::oskalDonustur(), "oskal/donustur"},
    };
    const auto& hepsi = NuvEylem::hepsi();
    // Has to stop the test on a mismatch, since the loop uses indexes of hepsi() to read the table
    // of fourteen.
    ASSERT_EQ(hepsi.size(), 14);
    QSet<QString> ids;
    for (qsizetype i = 0; i < hepsi.size(); ++i) {
        const auto& [sabit, id] = sabitler[i];
        SCOPED_TRACE(id);
        EXPECT_EQ(hepsi[i], sabit);
        EXPECT_EQ(sabit.id(), QString::fromLatin1(id));
        EXPECT_EQ(sabit.hedef.slug + QLatin1Char('/') + sabit.yol, sabit.id());
        EXPECT_TRUE(sabit.enAzSurum.has_value());
        ids.insert(sabit.id());
    }
    // A set drops duplicates, so fourteen ids remain only if all differ.
    EXPECT_EQ(ids.size(), 14);
    EXPECT_EQ(NuvEylem::halvoAc().hedef, NuvUygulama::halvo());
    EXPECT_EQ(NuvEylem::dranolGoster().enAzSurum, QStringLiteral("1.4.0"));
    // The path alone does not identify an action: two targets share "sikistir", and the slug in
    // front tells them apart.
    EXPECT_EQ(NuvEylem::gorvanSikistir().yol, NuvEylem::oskalSikistir().yol);
    EXPECT_NE(NuvEylem::gorvanSikistir(), NuvEylem::oskalSikistir());
}

TEST(NuvEylem, BaslikGoesThroughTheTextTable)
{
    NuvMetin::setZorlaDil(QStringLiteral("tr"));
    EXPECT_EQ(NuvEylem::halvoAc().baslik(), QString::fromUtf8("Halvo'da Aç"));
    NuvMetin::setZorlaDil(QStringLiteral("en"));
    EXPECT_EQ(NuvEylem::halvoAc().baslik(), QStringLiteral("Open in Halvo"));
    EXPECT_EQ(NuvEylem::dranolGoster().baslik(), QStringLiteral("Show in Dranol"));
    // The forced language is process-wide, and no fixture restores it here.
    NuvMetin::setZorlaDil(std::nullopt);
}
