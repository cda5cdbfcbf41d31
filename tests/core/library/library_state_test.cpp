/*
 * Exercises Library's state handling: how it reads settings at creation, edits and saves its
 * source list, clears results, notifies, flashes messages and rescans. Each test builds an Env,
 * prepares its store, folders or prompt answers, and then creates the library with make(), because
 * stored values are read at that moment. The checks look at the library's getters and at the
 * traces left in the Env: saved keys, alerts shown and folders listed. Calling make() again on the
 * same Env stands for a restart, since both libraries use one store. Scans and flash timers finish
 * only while the event loop runs, so those tests wait on a signal before they check the outcome.
 */
#include "core/library/library.h"

#include "platform/paths.h"
#include "support/libstate_fixtures.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QTimeZone>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using Env = fovatest::libstate::Env;
using fovatest::libstate::makeItem;
using fovatest::libstate::publishItems;

namespace {

// The value that renameTemplate reads as when its key is absent or holds something other than
// text.
const QString kDefaultTemplate = QStringLiteral("{Y}-{M}-{D}_{h}-{m}-{s}");

// Gives a one-element marker list when the key cannot be read as texts, so a check can tell a
// saved empty list from a list that was never saved.
QStringList savedSources(const settings::Store& store)
{
    return store.textArray(QStringLiteral("kaynaklar")).value_or(QStringList{QStringLiteral("<absent>")});
}

}  // namespace

// These are also the values that a stored setting of the wrong type falls back to, such as
// similarity 1 and the yearMonth format.
TEST(LibraryState, FirstLaunchDefaults)
{
    Env e;
    Library& lib = e.make();
    EXPECT_TRUE(lib.sources().isEmpty());
    EXPECT_TRUE(lib.items().isEmpty());
    EXPECT_EQ(lib.section(), Section::overview);
    EXPECT_FALSE(lib.busy());
    EXPECT_EQ(lib.progress(), 0);
    EXPECT_FALSE(lib.message());
    EXPECT_FALSE(lib.cancelled());
    EXPECT_FALSE(lib.plan());
    EXPECT_FALSE(lib.lastOp());
    EXPECT_FALSE(lib.scanDate());
    EXPECT_FALSE(lib.orgCopy());
    EXPECT_EQ(lib.orgFormat(), OrganizeFormat::yearMonth);
    EXPECT_FALSE(lib.orgDest());
    EXPECT_FALSE(lib.orgVideosApart());
    EXPECT_EQ(lib.renameTemplate(), kDefaultTemplate);
    EXPECT_EQ(lib.similarity(), 1);
    EXPECT_TRUE(lib.faceCovers().isEmpty());
    // Creation writes nothing and lists nothing.
    EXPECT_FALSE(e.store.contains(QStringLiteral("kaynaklar")));
    EXPECT_TRUE(e.listed.isEmpty());
}

// What each stored value reads as at creation: a value of the wrong type is absent.
TEST(LibraryState, StoredTypes)
{
    // One stored value and the test that a library created after it was stored must pass.
    struct Case {
        const char* name;
        const char* key;
        QJsonValue stored;
        std::function<bool(const Library&)> check;
    };
    // Most keys are strict about type. A whole double such as 2.0 counts as the integer 2, while
    // 2.5, the text "7" and true leave similarity at 1. No range is applied on reading, so 7 stays
    // 7. An empty template is a real value and does not fall back to the default. One element that
    // is not a text makes the whole source list read as empty, even though "/" beside it would
    // exist.
    const std::vector<Case> cases{
        {"format yearDate", "klasorBicim", QStringLiteral("yearDate"), [](const Library& l) { return l.orgFormat() == OrganizeFormat::yearDate; }},
        {"format yearMonthDay", "klasorBicim", QStringLiteral("yearMonthDay"), [](const Library& l) { return l.orgFormat() == OrganizeFormat::yearMonthDay; }},
        {"format other case", "klasorBicim", QStringLiteral("YearDate"), [](const Library& l) { return l.orgFormat() == OrganizeFormat::yearMonth; }},
        {"format number", "klasorBicim", 5, [](const Library& l) { return l.orgFormat() == OrganizeFormat::yearMonth; }},
        {"similarity 7 unclamped", "benzerlik", 7, [](const Library& l) { return l.similarity() == 7; }},
        {"similarity text", "benzerlik", QStringLiteral("7"), [](const Library& l) { return l.similarity() == 1; }},
        {"similarity whole double", "benzerlik", 2.0, [](const Library& l) { return l.similarity() == 2; }},
        {"similarity fraction", "benzerlik", 2.5, [](const Library& l) { return l.similarity() == 1; }},
        {"similarity Boolean", "benzerlik", true, [](const Library& l) { return l.similarity() == 1; }},
        {"copy true", "klasorKopyala", true, [](const Library& l) { return l.orgCopy(); }},
        // The copy switch is read leniently, as other tools may have written it.
        {"copy text true", "klasorKopyala", QStringLiteral("true"), [](const Library& l) { return l.orgCopy(); }},
        {"copy text no", "klasorKopyala", QStringLiteral("no"), [](const Library& l) { return !l.orgCopy(); }},
        {"copy number 0", "klasorKopyala", 0, [](const Library& l) { return !l.orgCopy(); }},
        {"videos apart true", "klasorVideo", true, [](const Library& l) { return l.orgVideosApart(); }},
        {"videos apart number", "klasorVideo", 1, [](const Library& l) { return !l.orgVideosApart(); }},
        {"template", "adSablon", QStringLiteral("{Y}{n}"), [](const Library& l) { return l.renameTemplate() == QStringLiteral("{Y}{n}"); }},
        {"template empty text", "adSablon", QStringLiteral(""), [](const Library& l) { return l.renameTemplate().isEmpty(); }},
        {"template number", "adSablon", 3, [](const Library& l) { return l.renameTemplate() == kDefaultTemplate; }},
        {"destination kept as stored", "klasorHedef", QStringLiteral("/yok/olan/klasor/"), [](const Library& l) { return l.orgDest() == QStringLiteral("/yok/olan/klasor/"); }},
        {"destination number", "klasorHedef", 4, [](const Library& l) { return !l.orgDest(); }},
        {"sources not texts", "kaynaklar", QJsonArray{1, QStringLiteral("/")}, [](const Library& l) { return l.sources().isEmpty(); }},
        {"sources a text", "kaynaklar", QStringLiteral("/"), [](const Library& l) { return l.sources().isEmpty(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new Env for each case keeps a key stored by one case from reaching the next.
        Env e;
        // Stored raw, past the typed setters, because several cases need a type those setters
        // would not write. It has to happen before make(), which reads the settings.
        e.store.setRaw(QString::fromLatin1(c.key), c.stored);
        EXPECT_TRUE(c.check(e.make()));
    }
}

TEST(LibraryState, SavedSourcesAreResolvedAndMissingOnesDropped)
{
    Env e;
    const QString a = e.dir(QStringLiteral("a"));
    const QString b = e.dir(QStringLiteral("b"));
    // A link to b, so the expected list shows whether the target or the link's own path is kept.
    const QString viaLink = e.link(QStringLiteral("link-to-b"), b);
    const QString plain = e.file(QStringLiteral("plain.txt"));
    // Four entries go in and three come out: a as it is, the missing path dropped, the link with
    // its trailing "/." turned into b, and the plain file kept. Loading asks only that a path
    // exists, whereas addSources also demands a folder.
    const QStringList saved{a, e.env.root() + QStringLiteral("/missing"), viaLink + QStringLiteral("/."), plain};
    e.store.setTextArray(QStringLiteral("kaynaklar"), saved);
    Library& lib = e.make();
    // The survivors keep their saved order, and each is compared in resolved form because the
    // temporary root may itself lie behind a link.
    EXPECT_EQ(lib.sources(), (QStringList{paths::resolved(a), paths::resolved(b), paths::resolved(plain)}));
    // The dropped path stays saved until the list is saved again.
    EXPECT_EQ(savedSources(e.store), saved);
}

TEST(LibraryState, AddSourcesKeepsOnlyFolders)
{
    Env e;
    Library& lib = e.make();
    const QString folder = paths::resolved(e.dir(QStringLiteral("photos")));
    // Created before the call, since a spy counts only what is emitted after it is connected.
    QSignalSpy spy(&lib, &Library::sourcesChanged);
    // Of the four paths, the file and the missing one are skipped without an alert, and the
    // repeated folder collapses into its first occurrence.
    lib.addSources({folder, e.file(QStringLiteral("one.jpg")), e.env.root() + QStringLiteral("/gone"), folder});
    EXPECT_EQ(lib.sources(), QStringList{folder});
    EXPECT_EQ(spy.count(), 1);  // given twice, added once
    EXPECT_EQ(savedSources(e.store), QStringList{folder});
    EXPECT_TRUE(e.prompts.alerts.isEmpty());

    // Nothing acceptable: no save at all.
    e.store.remove(QStringLiteral("kaynaklar"));
    // The key was removed just before, so its absence after both calls shows that neither a
    // rejected path nor an empty list leads to a write.
    lib.addSources({e.env.root() + QStringLiteral("/gone")});
    lib.addSources({});
    EXPECT_FALSE(e.store.contains(QStringLiteral("kaynaklar")));
}

// An accepted folder leads to a save even when the list stays the same. This differs from a call
// in which no path is acceptable, which leaves the store alone.
TEST(LibraryState, AddingAKnownSourceSavesAgainWithoutChange)
{
    Env e;
    Library& lib = e.make();
    const QString folder = paths::resolved(e.dir(QStringLiteral("photos")));
    const QString viaLink = e.link(QStringLiteral("shortcut"), folder);
    lib.addSources({folder});

    // Four spellings that all resolve to the stored folder, for example photos/../photos to
    // photos. Comparing the given text instead would add the last three as new sources.
    const struct {
        const char* name;
        QString given;
    } cases[] = {
        {"same text", folder},
        {"through a link", viaLink},
        {"with a trailing /.", folder + QStringLiteral("/.")},
        {"with a dot-dot", folder + QStringLiteral("/../photos")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // With the key gone, the list can be in the store afterwards only if this call wrote it.
        // Without the removal, the value saved by the first addSources would satisfy the check.
        e.store.remove(QStringLiteral("kaynaklar"));
        // Made anew for each case and after the folder was first added, so that earlier
        // notification is not counted.
        QSignalSpy spy(&lib, &Library::sourcesChanged);
        lib.addSources({c.given});
        EXPECT_EQ(lib.sources(), QStringList{folder});
        EXPECT_EQ(spy.count(), 0);
        EXPECT_EQ(savedSources(e.store), QStringList{folder});
    }
}

TEST(LibraryState, PhotosLibraryFoldersAreRefused)
{
    Env e;
    Library& lib = e.make();
    // The chosen folder lies below the archive, so the refusal has to look at parent folders and
    // not just at the last name.
    const QString archive = e.dir(QStringLiteral("Arşiv.photoslibrary/originals"));
    const QString plain = paths::resolved(e.dir(QStringLiteral("plain")));
    const QString intoArchive = e.link(QStringLiteral("innocent"), archive);

    // A refused path does not stop the rest of the call: one alert is shown and plain is still
    // added.
    lib.addSources({archive, plain});
    // A fatal check, because the next lines index into the list.
    ASSERT_EQ(e.prompts.alerts.size(), 1);
    EXPECT_EQ(e.prompts.alerts[0].first, QStringLiteral("Fotoğraflar arşivine doğrudan dokunulmaz"));
    EXPECT_EQ(e.prompts.alerts[0].second,
              QStringLiteral("Bu klasör bir Fotoğraflar arşivinin içinde. Fova onun içindeki dosyaları taşımaz ya da silmez; "
                             "arşivi bozabilir. Fotoğrafları önce arşivin dışında bir klasöre kopyala, sonra o klasörü seç."));
    EXPECT_EQ(lib.sources(), QStringList{plain});

    // A link that leads into the archive is refused the same way, and nothing is saved.
    e.store.remove(QStringLiteral("kaynaklar"));
    lib.addSources({intoArchive});
    EXPECT_EQ(e.prompts.alerts.size(), 2);
    // Compares title and text together, so both ways into the archive must give the same wording.
    EXPECT_EQ(e.prompts.alerts[1], e.prompts.alerts[0]);
    EXPECT_EQ(lib.sources(), QStringList{plain});
    EXPECT_FALSE(e.store.contains(QStringLiteral("kaynaklar")));
}

TEST(LibraryState, LinksIntoAPhotosLibraryAreRefusedByTheRealTest)
{
    Env e;
    // Puts the predicate of the standard Io into the Env before the library is created, so the
    // outcome rests on that predicate and on the real links made below.
    e.io.isInsidePhotosLibrary = Library::Io::standard().isInsidePhotosLibrary;
    Library& lib = e.make();
    const QString inside = e.dir(QStringLiteral("Resimler.photoslibrary/Masters/2020"));
    const QString throughLink = e.link(QStringLiteral("tatil"), inside);
    // This link leads to the archive itself and a subfolder is appended when it is used. The given
    // text then has no ".photoslibrary" in it, and only following the link in the middle of the
    // path reveals the archive.
    const QString throughParentLink = e.link(QStringLiteral("arsiv"), e.env.root() + QStringLiteral("/Resimler.photoslibrary"));
    lib.addSources({throughLink, throughParentLink + QStringLiteral("/Masters/."), inside});
    // One alert for each refused path, not one for the whole call.
    EXPECT_EQ(e.prompts.alerts.size(), 3);
    EXPECT_TRUE(lib.sources().isEmpty());
    EXPECT_FALSE(e.store.contains(QStringLiteral("kaynaklar")));
}

TEST(LibraryState, ChooseSourceAsksForSeveralFolders)
{
    Env e;
    Library& lib = e.make();
    const QString a = paths::resolved(e.dir(QStringLiteral("a")));
    const QString b = paths::resolved(e.dir(QStringLiteral("b")));
    // Queues a single answer. The first chooseSource() uses it up, and the second finds none left,
    // which counts as a cancelled dialog.
    e.prompts.folderAnswers.push_back({a, b});
    lib.chooseSource();
    // Must hold before the reference below is taken, as it points into this list.
    ASSERT_EQ(e.prompts.folderRequests.size(), 1);
    const prompts::FolderRequest& r = e.prompts.folderRequests[0];
    EXPECT_EQ(r.message, QStringLiteral("Düzenlenecek fotoğraf klasörünü ya da diski seç"));
    EXPECT_EQ(r.confirm, QStringLiteral("Seç"));
    EXPECT_TRUE(r.multiple);
    EXPECT_EQ(lib.sources(), (QStringList{a, b}));

    // Cancelled: nothing changes, nothing is saved again.
    e.store.remove(QStringLiteral("kaynaklar"));
    // The key has just been removed, so a cancelled choice that still saved the unchanged list
    // would show up in the last check.
    lib.chooseSource();
    EXPECT_EQ(lib.sources(), (QStringList{a, b}));
    EXPECT_FALSE(e.store.contains(QStringLiteral("kaynaklar")));
}

TEST(LibraryState, RemovingSources)
{
    Env e;
    Library& lib = e.make();
    const QString a = paths::resolved(e.dir(QStringLiteral("a")));
    const QString b = paths::resolved(e.dir(QStringLiteral("b")));
    lib.addSources({a, b});

    // Not a source: the unchanged list is saved again, without a notification.
    e.store.remove(QStringLiteral("kaynaklar"));
    {
        // The inner block limits this spy to the one removal that must stay silent.
        QSignalSpy spy(&lib, &Library::sourcesChanged);
        lib.removeSource(e.env.root() + QStringLiteral("/elsewhere"));
        EXPECT_EQ(spy.count(), 0);
    }
    EXPECT_EQ(savedSources(e.store), (QStringList{a, b}));

    lib.removeSource(a);
    EXPECT_EQ(lib.sources(), QStringList{b});
    EXPECT_EQ(savedSources(e.store), QStringList{b});

    // The last one: every result goes at once, and the empty list is saved.
    publishItems(lib, {makeItem(0, b + QStringLiteral("/x.jpg"), 10)});
    // The contents do not matter here. Each result only has to be non-empty or true, so that the
    // checks after the removal can tell cleared from never set.
    lib.setExactGroups({MediaGroup{}});
    lib.setBlurry({0});
    lib.setMarked({0});
    lib.setDidQuality(true);
    lib.setAnalysis({{0, Analysis{}}});
    // The results are checked straight after this call without running the event loop, so the
    // clearing has to be complete when it returns.
    lib.removeSource(b);
    EXPECT_TRUE(lib.sources().isEmpty());
    EXPECT_TRUE(lib.items().isEmpty());
    EXPECT_TRUE(lib.byID().isEmpty());
    EXPECT_TRUE(lib.exactGroups().isEmpty());
    EXPECT_TRUE(lib.blurry().isEmpty());
    EXPECT_TRUE(lib.marked().isEmpty());
    EXPECT_TRUE(lib.analysis().isEmpty());
    EXPECT_FALSE(lib.didQuality());
    // An empty list, not the marker for an absent key: the library saves that there are no sources
    // rather than removing the key.
    EXPECT_EQ(savedSources(e.store), QStringList());

    // After a restart the saved list is what comes back.
    lib.addSources({a});
    // A second library on the same Env reads what the first one saved, which makes this a check of
    // the store and not of memory.
    EXPECT_EQ(e.make().sources(), QStringList{a});
}

// Draws the line between the two kinds of state. Items, groups, id lists and the flags of finished
// passes are cleared; the sources and the status, plan and history values stay.
TEST(LibraryState, ResetClearsResultsAndKeepsTheRest)
{
    Env e;
    Library& lib = e.make();
    // The setter takes the list as given, so a path that need not exist on disk will do here,
    // unlike with addSources.
    lib.setSources({QStringLiteral("/a")});
    publishItems(lib, {makeItem(3, QStringLiteral("/a/x.jpg"), 10)});
    lib.setSection(Section::faces);
    lib.setBusy(QStringLiteral("Taranıyor"));
    lib.setProgress(0.5);
    lib.setMessage(QStringLiteral("m"));
    lib.setCancelled(true);
    lib.setSimilarGroups({MediaGroup{}});
    lib.setDark({3});
    lib.setScreenshots({3});
    lib.setDocuments({3});
    lib.setFaceGroups({MediaGroup{}});
    lib.setPlaceGroups({MediaGroup{}});
    lib.setDidSimilar(true);
    lib.setDidFaces(true);
    lib.setDidPlaces(true);
    lib.setFaceCovers({{QUuid::createUuid(), FaceCover{3, QRectF(0, 0, 1, 1)}}});
    lib.setPlan(Plan{});
    lib.setLastOp(Operation{});
    lib.setScanDate(QDateTime::currentDateTimeUtc());

    // Everything above was set away from its first-launch value, so each check below tells cleared
    // from kept.
    lib.reset();
    EXPECT_TRUE(lib.items().isEmpty());
    EXPECT_TRUE(lib.similarGroups().isEmpty());
    EXPECT_TRUE(lib.dark().isEmpty());
    EXPECT_TRUE(lib.screenshots().isEmpty());
    EXPECT_TRUE(lib.documents().isEmpty());
    EXPECT_TRUE(lib.faceGroups().isEmpty());
    EXPECT_TRUE(lib.placeGroups().isEmpty());
    // The flags must fall together with their groups; a flag left at true would claim a finished
    // pass whose results are gone.
    EXPECT_FALSE(lib.didSimilar() || lib.didFaces() || lib.didPlaces());

    EXPECT_EQ(lib.sources(), QStringList{QStringLiteral("/a")});
    EXPECT_EQ(lib.section(), Section::faces);
    // Still busy, which shows that reset() does not end the job it may be called from.
    EXPECT_TRUE(lib.busy());
    EXPECT_EQ(lib.progress(), 0.5);
    EXPECT_TRUE(lib.message());
    EXPECT_TRUE(lib.cancelled());
    // The covers stay although the face groups they go with are cleared.
    EXPECT_EQ(lib.faceCovers().size(), 1);
    EXPECT_TRUE(lib.plan());
    EXPECT_TRUE(lib.lastOp());
    EXPECT_TRUE(lib.scanDate());
}

// Every stored field: an equal assignment is silent (except the three without equality), a
// different one notifies once.
TEST(LibraryState, NotifyOnlyOnChange)
{
    using Signal = void (Library::*)();
    // One field with its signal and a setter call that is run twice. equalNotifies marks the
    // fields whose second assignment notifies again because their values cannot be compared.
    struct Case {
        const char* name;
        Signal signal;
        std::function<void(Library&)> assignOther;
        bool equalNotifies = false;
    };
    // The group, item and operation are built once outside the lambdas, so both runs of a setter
    // pass the very same value and the second one really is an equal assignment.
    MediaGroup g;
    g.title = QStringLiteral("g");
    const MediaItem item = makeItem(1, QStringLiteral("/a.jpg"), 5);
    const Operation op;  // a fresh one has a fresh id
    // Each value must differ from that of a new library, or the first assignment would already be
    // silent: similarity goes from 1 to 2 and the section from overview to places.
    const std::vector<Case> cases{
        {"sources", &Library::sourcesChanged, [](Library& l) { l.setSources({QStringLiteral("/x")}); }},
        {"items", &Library::itemsChanged, [&](Library& l) { l.setItems({item}); }},
        {"byID", &Library::byIDChanged, [](Library& l) { l.setByID({{1, 0}}); }},
        {"section", &Library::sectionChanged, [](Library& l) { l.setSection(Section::places); }},
        {"busy", &Library::busyChanged, [](Library& l) { l.setBusy(QStringLiteral("b")); }},
        {"progress", &Library::progressChanged, [](Library& l) { l.setProgress(0.25); }},
        {"message", &Library::messageChanged, [](Library& l) { l.setMessage(QStringLiteral("m")); }},
        {"cancelled", &Library::cancelledChanged, [](Library& l) { l.setCancelled(true); }},
        {"exactGroups", &Library::exactGroupsChanged, [&](Library& l) { l.setExactGroups({g}); }},
        {"similarGroups", &Library::similarGroupsChanged, [&](Library& l) { l.setSimilarGroups({g}); }},
        {"blurry", &Library::blurryChanged, [](Library& l) { l.setBlurry({1}); }},
        {"dark", &Library::darkChanged, [](Library& l) { l.setDark({1}); }},
        {"screenshots", &Library::screenshotsChanged, [](Library& l) { l.setScreenshots({1}); }},
        {"documents", &Library::documentsChanged, [](Library& l) { l.setDocuments({1}); }},
        {"faceGroups", &Library::faceGroupsChanged, [&](Library& l) { l.setFaceGroups({g}); }},
        {"placeGroups", &Library::placeGroupsChanged, [&](Library& l) { l.setPlaceGroups({g}); }},
        {"analysis", &Library::analysisChanged, [](Library& l) { l.setAnalysis({{1, Analysis{}}}); }, true},
        {"didSimilar", &Library::didSimilarChanged, [](Library& l) { l.setDidSimilar(true); }},
        {"didQuality", &Library::didQualityChanged, [](Library& l) { l.setDidQuality(true); }},
        {"didFaces", &Library::didFacesChanged, [](Library& l) { l.setDidFaces(true); }},
        {"didPlaces", &Library::didPlacesChanged, [](Library& l) { l.setDidPlaces(true); }},
        {"faceCovers", &Library::faceCoversChanged, [](Library& l) { l.setFaceCovers({{QUuid::createUuid(), FaceCover{1, {}}}}); }, true},
        {"marked", &Library::markedChanged, [](Library& l) { l.setMarked({1}); }},
        {"plan", &Library::planChanged, [](Library& l) { l.setPlan(Plan{}); }, true},
        {"lastOp", &Library::lastOpChanged, [&](Library& l) { l.setLastOp(op); }},
        {"scanDate", &Library::scanDateChanged, [](Library& l) { l.setScanDate(QDateTime::fromSecsSinceEpoch(5, Qt::UTC)); }},
        {"orgCopy", &Library::orgCopyChanged, [](Library& l) { l.setOrgCopy(true); }},
        {"orgFormat", &Library::orgFormatChanged, [](Library& l) { l.setOrgFormat(OrganizeFormat::yearDate); }},
        {"orgDest", &Library::orgDestChanged, [](Library& l) { l.setOrgDest(QStringLiteral("/d")); }},
        {"orgVideosApart", &Library::orgVideosApartChanged, [](Library& l) { l.setOrgVideosApart(true); }},
        {"renameTemplate", &Library::renameTemplateChanged, [](Library& l) { l.setRenameTemplate(QStringLiteral("{n}")); }},
        {"similarity", &Library::similarityChanged, [](Library& l) { l.setSimilarity(2); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new library for each case supplies the known starting value that the first assignment
        // has to change.
        Env e;
        Library& lib = e.make();
        QSignalSpy spy(&lib, c.signal);
        c.assignOther(lib);
        EXPECT_EQ(spy.count(), 1);
        c.assignOther(lib);  // now equal
        // For example, setting didSimilar to true twice leaves the count at 1, while setting a
        // plan twice brings it to 2.
        EXPECT_EQ(spy.count(), c.equalNotifies ? 2 : 1);
    }
}

// Saving does not depend on a change, unlike notifying. Setting the value already in memory puts a
// lost key back into the store.
TEST(LibraryState, SettingsAreWrittenOnEveryAssignment)
{
    using Signal = void (Library::*)();
    // assignCurrent sets a value that is already current by its second run. The expected value is
    // the raw stored form, such as the text "yearMonth" for a format.
    struct Case {
        const char* name;
        const char* key;
        Signal signal;
        std::function<void(Library&)> assignCurrent;
        QJsonValue expected;
    };
    // orgDest cannot simply reassign what it holds: it starts as none, and none removes the key
    // instead of writing one. It gets a fixed path, which the first run makes current.
    const std::vector<Case> cases{
        {"orgCopy", "klasorKopyala", &Library::orgCopyChanged, [](Library& l) { l.setOrgCopy(l.orgCopy()); }, false},
        {"orgFormat", "klasorBicim", &Library::orgFormatChanged, [](Library& l) { l.setOrgFormat(l.orgFormat()); }, QStringLiteral("yearMonth")},
        {"orgVideosApart", "klasorVideo", &Library::orgVideosApartChanged, [](Library& l) { l.setOrgVideosApart(l.orgVideosApart()); }, false},
        {"renameTemplate", "adSablon", &Library::renameTemplateChanged, [](Library& l) { l.setRenameTemplate(l.renameTemplate()); }, kDefaultTemplate},
        {"similarity", "benzerlik", &Library::similarityChanged, [](Library& l) { l.setSimilarity(l.similarity()); }, 1},
        {"orgDest set", "klasorHedef", &Library::orgDestChanged, [](Library& l) { l.setOrgDest(QStringLiteral("/hedef")); }, QStringLiteral("/hedef")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Env e;
        const QString key = QString::fromLatin1(c.key);
        Library& lib = e.make();
        // This first run makes the value current, so the run after the removal is an equal
        // assignment for orgDest too.
        c.assignCurrent(lib);
        e.store.remove(key);  // behind the engine's back
        QSignalSpy spy(&lib, c.signal);
        c.assignCurrent(lib);
        EXPECT_EQ(spy.count(), 0);
        // Read through a reopened store, so a value held only in the memory of the first store
        // would not pass.
        EXPECT_EQ(e.reopenedStore()->raw(key), c.expected);
    }
}

TEST(LibraryState, SettingsSurviveARestart)
{
    Env e;
    Library& lib = e.make();
    lib.setOrgCopy(true);
    lib.setOrgFormat(OrganizeFormat::yearMonthDay);
    lib.setOrgDest(QStringLiteral("/media/disk/Arşiv"));
    lib.setOrgVideosApart(true);
    lib.setRenameTemplate(QStringLiteral("{Y}_{n}"));
    // Zero differs from the default of 1, so this also shows that a stored 0 is not taken for an
    // absent value.
    lib.setSimilarity(0);
    // Every setting was changed from its default above, so a key that was not saved or not read
    // back would show here.
    Library& again = e.make();
    EXPECT_TRUE(again.orgCopy());
    EXPECT_EQ(again.orgFormat(), OrganizeFormat::yearMonthDay);
    EXPECT_EQ(again.orgDest(), QStringLiteral("/media/disk/Arşiv"));
    EXPECT_TRUE(again.orgVideosApart());
    EXPECT_EQ(again.renameTemplate(), QStringLiteral("{Y}_{n}"));
    EXPECT_EQ(again.similarity(), 0);

    // None removes the key, so the next start reads none too.
    again.setOrgDest(std::nullopt);
    EXPECT_FALSE(e.reopenedStore()->contains(QStringLiteral("klasorHedef")));
    EXPECT_FALSE(e.make().orgDest());
}

TEST(LibraryState, CancelledIsMirroredForWorkers)
{
    Env e;
    Library& lib = e.make();
    // The mirror is read right after the setter, with no turn of the event loop between them, so
    // the setter itself has to update it, in both directions.
    lib.setCancelled(true);
    EXPECT_TRUE(lib.cancelRequested());
    lib.setCancelled(false);
    EXPECT_FALSE(lib.cancelRequested());
}

namespace {

// Waits (at most 5 s) until message becomes none; false on timeout.
bool waitForCleared(Library& lib)
{
    QSignalSpy spy(&lib, &Library::messageChanged);
    // A change may also put another text in place, so the message is read again after each signal.
    // Testing it before the first wait covers a message that is already gone, for which no further
    // signal would come.
    while (lib.message())
        if (!spy.wait(5000))
            return false;
    return true;
}

}  // namespace

TEST(LibraryState, FlashIsClearedByItsOwnTimerOnly)
{
    Env e;
    Library& lib = e.make();

    // A replaced text: the first timer finds the newer one and leaves it; the newer one's timer
    // clears it. Timers due earlier fire first, so the probe sees the state after A's timer.
    lib.setFlashDelay(10);
    // A flash keeps the delay that was set when it was called. That puts A's timer at 10 ms, the
    // probe at 60 ms and B's timer at 300 ms.
    lib.flash(QStringLiteral("A"));
    lib.setFlashDelay(300);
    lib.flash(QStringLiteral("B"));
    // Stays empty if the message was already none at the probe. The separate flag is needed to
    // tell that from a probe that has not run.
    std::optional<QString> seen;
    bool probed = false;
    QTimer::singleShot(60, &lib, [&] {
        seen = lib.message();
        probed = true;
    });
    // Runs the event loop until B's timer clears the text, and the probe fires during this wait.
    // It also keeps the locals that the probe captures by reference alive until then.
    ASSERT_TRUE(waitForCleared(lib));
    ASSERT_TRUE(probed);
    EXPECT_EQ(seen, QStringLiteral("B"));

    // The same text twice: the first call's timer clears it.
    lib.setFlashDelay(10);
    // A timer recognises its message by the text and not by the call. The timer due at 10 ms finds
    // "A" again and clears it, although that text now comes from the second flash.
    lib.flash(QStringLiteral("A"));
    lib.setFlashDelay(60000);
    lib.flash(QStringLiteral("A"));
    // The second timer is due after 60 s, far beyond the wait, so only the first one can make this
    // pass.
    EXPECT_TRUE(waitForCleared(lib));
}

TEST(LibraryState, DerivedValues)
{
    Env e;
    Library& lib = e.make();
    // With no items there is no range at all, rather than a pair of empty dates.
    EXPECT_FALSE(lib.dateRange());
    EXPECT_EQ(lib.exactWaste(), 0);

    const QDateTime d1 = QDateTime(QDate(2019, 5, 1), QTime(8, 0), Qt::UTC);
    const QDateTime d2 = QDateTime(QDate(2021, 2, 3), QTime(9, 0), Qt::UTC);
    publishItems(lib, {makeItem(4, QStringLiteral("/a.jpg"), 10, MediaKind::photo, d2, DateSource::exif)});
    ASSERT_TRUE(lib.dateRange());
    // A single item is both the earliest and the latest.
    EXPECT_EQ(lib.dateRange()->first, d2);
    EXPECT_EQ(lib.dateRange()->second, d2);

    publishItems(lib, {
                          makeItem(4, QStringLiteral("/a.jpg"), 10, MediaKind::photo, d2, DateSource::exif),
                          makeItem(9, QStringLiteral("/b.mov"), 20, MediaKind::video, d1, DateSource::video),
                          makeItem(2, QStringLiteral("/c.nef"), 30, MediaKind::raw, d2, DateSource::exif),
                          makeItem(7, QStringLiteral("/d.jpg"), 40, MediaKind::photo, d1, DateSource::file),
                      });
    // The range comes from comparing dates and not from list order, as the first item carries the
    // later date d2.
    EXPECT_EQ(lib.dateRange()->first, d1);
    EXPECT_EQ(lib.dateRange()->second, d2);
    // Raw files count as photos: ids 4, 2 and 7 are photos, and id 9 is the only video.
    EXPECT_EQ(lib.photos().size(), 3);
    EXPECT_EQ(lib.videoCount(), 1);
    EXPECT_EQ(lib.photos().size() + lib.videoCount(), lib.items().size());
    EXPECT_EQ(lib.count(DateSource::exif), 2);
    EXPECT_EQ(lib.count(DateSource::filename), 0);
    // Looked up by id, not by position: id 9 is second in the list. Position 1 exists too, but no
    // item has the id 1, so the next lookup gives none.
    EXPECT_EQ(lib.item(9)->url, QStringLiteral("/b.mov"));
    EXPECT_FALSE(lib.item(1));

    // The first member is the keeper; ids the engine no longer knows add nothing; a group of one
    // frees nothing.
    MediaGroup three;
    three.items = {4, 9, 2};
    MediaGroup stale;
    stale.items = {7, 55};
    MediaGroup single;
    single.items = {7};
    lib.setExactGroups({three, stale, single});
    // In the first group, id 4 is kept and 9 and 2 free 20 + 30 = 50. In the second, 7 is kept and
    // the unknown 55 adds 0. The group of one adds 0, so the total is 50.
    EXPECT_EQ(lib.exactWaste(), 50);
}

TEST(LibraryState, FieldsAreProperties)
{
    Env e;
    Library& lib = e.make();
    EXPECT_EQ(lib.property("similarity").toLongLong(), 1);
    EXPECT_EQ(lib.property("renameTemplate").toString(), kDefaultTemplate);
    QSignalSpy spy(&lib, &Library::orgCopyChanged);
    // setProperty() returns true only for a declared property. For an unknown name Qt would add a
    // dynamic property and return false, hence the fatal check.
    ASSERT_TRUE(lib.setProperty("orgCopy", true));
    EXPECT_TRUE(lib.orgCopy());
    EXPECT_EQ(spy.count(), 1);
    // Writing through the property has the same effects as the setter: it notifies and saves.
    EXPECT_EQ(e.store.boolValue(QStringLiteral("klasorKopyala")), true);
    lib.setItems({makeItem(2, QStringLiteral("/a.jpg"))});
    // The variant must hold exactly this list type; otherwise value() would give an empty list and
    // the size would be 0.
    EXPECT_EQ(lib.property("items").value<QList<MediaItem>>().size(), 1);
}

namespace {

// Waits (at most 5 s) for the end of a scan.
bool waitForScan(Library& lib)
{
    // The spy is connected after the scan was started. This works because the end of a scan
    // arrives through the event loop, so call it directly after the change, before anything else
    // runs the loop.
    QSignalSpy spy(&lib, &Library::scanFinished);
    return spy.wait(5000);
}

}  // namespace

TEST(LibraryState, SourceChangesRescan)
{
    Env e;
    Library& lib = e.make();
    const QString a = paths::resolved(e.dir(QStringLiteral("a")));
    const QString b = paths::resolved(e.dir(QStringLiteral("b")));

    lib.addSources({a});
    ASSERT_TRUE(waitForScan(lib));
    EXPECT_EQ(e.listed, QStringList{a});

    // Already a source: still saved and scanned again.
    e.listed.clear();
    // Resolves to a, so the list does not change, yet it is scanned again. Clearing the record
    // first keeps the earlier listing from satisfying the check.
    lib.addSources({a + QStringLiteral("/.")});
    ASSERT_TRUE(waitForScan(lib));
    EXPECT_EQ(e.listed, QStringList{a});

    e.listed.clear();
    lib.addSources({b});
    ASSERT_TRUE(waitForScan(lib));
    // Adding b lists a again as well: a scan covers the whole source list, in its order, and not
    // just the new folder.
    EXPECT_EQ(e.listed, (QStringList{a, b}));

    // Removing something that is no source rescans too.
    e.listed.clear();
    lib.removeSource(e.env.root() + QStringLiteral("/elsewhere"));
    ASSERT_TRUE(waitForScan(lib));
    EXPECT_EQ(e.listed, (QStringList{a, b}));

    e.listed.clear();
    lib.removeSource(a);
    ASSERT_TRUE(waitForScan(lib));
    EXPECT_EQ(e.listed, QStringList{b});

    // The last one goes: a reset, no scan.
    e.listed.clear();
    lib.removeSource(b);
    EXPECT_FALSE(lib.busy());  // a scan marks itself busy before it lists anything
    EXPECT_TRUE(lib.sources().isEmpty());
}

TEST(LibraryState, AddingWhileBusySavesWithoutScanning)
{
    Env e;
    Library& lib = e.make();
    const QString a = paths::resolved(e.dir(QStringLiteral("a")));
    publishItems(lib, {makeItem(1, QStringLiteral("/eski/x.jpg"))});
    // Set before the source is added, so the scan that would follow finds another job under way.
    lib.setBusy(QStringLiteral("Analiz"));
    lib.addSources({a});
    // The list and its saved copy are updated even so; only the scan is left out.
    EXPECT_EQ(lib.sources(), QStringList{a});
    EXPECT_EQ(savedSources(e.store), QStringList{a});
    // The scan found the engine busy: it neither reset the results nor took over the status.
    EXPECT_EQ(lib.busy(), QStringLiteral("Analiz"));
    EXPECT_EQ(lib.items().size(), 1);
}

TEST(LibraryState, SimilarityRebuildsSimilarShotsOnEveryAssignment)
{
    Env e;
    Library& lib = e.make();
    const QDateTime t = QDateTime(QDate(2022, 7, 1), QTime(10, 0), Qt::UTC);
    // Two photos taken one second apart, given equal prints below, so that they form exactly one
    // group of similar shots.
    publishItems(lib, {makeItem(3, QStringLiteral("/p/a.jpg"), 10, MediaKind::photo, t),
                       makeItem(8, QStringLiteral("/p/b.jpg"), 10, MediaKind::photo, t.addSecs(1))});
    Analysis a;
    a.print = QVector<float>{1, 0, 0};
    lib.setAnalysis({{3, a}, {8, a}});

    // Before the similar pass the setter only writes.
    QSignalSpy spy(&lib, &Library::similarGroupsChanged);
    // Assigns the current value, so neither the similarity signal nor a rebuild is due; the groups
    // stay untouched until didSimilar is set.
    lib.setSimilarity(lib.similarity());
    EXPECT_EQ(spy.count(), 0);

    lib.setDidSimilar(true);
    lib.setSimilarity(lib.similarity());
    ASSERT_EQ(lib.similarGroups().size(), 1);
    // A copy, because the next assignment replaces the list this group comes from.
    const MediaGroup first = lib.similarGroups()[0];
    lib.setSimilarity(lib.similarity());
    ASSERT_EQ(lib.similarGroups().size(), 1);
    // A new id with the same members shows that the group was built again and not merely left in
    // place.
    EXPECT_NE(lib.similarGroups()[0].id, first.id);
    EXPECT_EQ(lib.similarGroups()[0].items, first.items);
    // One notification for each of the two rebuilds. The new ids make the lists unequal, so the
    // second is not silent.
    EXPECT_EQ(spy.count(), 2);
}
