#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QMap>
#include <QString>

#include <optional>

namespace fovatest {

// Writes `data` to `path`, creating the parent folders; returns false when it could not.
bool putFile(const QString& path, const QByteArray& data);
QByteArray readFile(const QString& path);

// Sets access and modification times (nanoseconds kept) and reads them back.
struct FileTimes {
    qint64 atimeNs = 0;
    qint64 mtimeNs = 0;
    friend bool operator==(const FileTimes&, const FileTimes&) = default;
};
bool setTimes(const QString& path, FileTimes t);
std::optional<FileTimes> times(const QString& path);
std::optional<unsigned> mode(const QString& path);  // permission bits

// Fills the file system holding `dir` with one filler file until it reports no space; true when
// it did.
bool fillVolume(const QString& dir);

// Relative path → SHA-256 (hex) of every file below the folder; our temporary files are left out.
QMap<QString, QString> treeDigests(const QString& root);

// The names in a folder (hidden ones too), sorted.
QStringList names(const QString& dir);

// A folder on another file system than the test's temporary root: a fresh subfolder of /dev/shm
// when that is tmpfs on its own device; removed with everything in it at the end. Empty path when
// there is none.
class OtherVolume {
public:
    explicit OtherVolume(const QString& nearPath);
    ~OtherVolume();
    OtherVolume(const OtherVolume&) = delete;
    OtherVolume& operator=(const OtherVolume&) = delete;
    QString path() const { return path_; }

private:
    QString path_;
};

// A private tmpfs mounted on `dir` (created) for the lifetime of the object; mounted() is false
// where mounting is not allowed.
class ScratchMount {
public:
    explicit ScratchMount(const QString& dir);
    ~ScratchMount();
    ScratchMount(const ScratchMount&) = delete;
    ScratchMount& operator=(const ScratchMount&) = delete;
    bool mounted() const { return mounted_; }
    QString path() const { return dir_; }

private:
    QString dir_;
    bool mounted_ = false;
};

// An exFAT volume (a file system that ignores case, like a camera card) mounted on `dir` through a
// loop device and the FUSE driver, for the lifetime of the object. Needs root and the packages
// exfatprogs and exfat-fuse; mounted() is false otherwise and why() says what was missing.
class CaseInsensitiveVolume {
public:
    explicit CaseInsensitiveVolume(const QString& dir);
    ~CaseInsensitiveVolume();
    CaseInsensitiveVolume(const CaseInsensitiveVolume&) = delete;
    CaseInsensitiveVolume& operator=(const CaseInsensitiveVolume&) = delete;
    bool mounted() const { return mounted_; }
    QString why() const { return why_; }
    QString path() const { return dir_; }

private:
    QString dir_;
    QString device_;
    QString why_;
    bool mounted_ = false;
};

}  // namespace fovatest
