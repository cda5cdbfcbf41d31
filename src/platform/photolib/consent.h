#pragma once

#include <QMutex>
#include <QString>

#include <initializer_list>
#include <memory>
#include <optional>

namespace photolib {

enum class AccessLevel { addOnly = 1, readWrite = 2 };

enum class AuthorizationStatus { notDetermined = 0, restricted = 1, denied = 2, authorized = 3, limited = 4 };

// Authorized and limited both let the client in; limited works as authorized.
inline bool grantsAccess(AuthorizationStatus s)
{
    return s == AuthorizationStatus::authorized || s == AuthorizationStatus::limited;
}

// The user's decision about Fova's access to one library, kept in the consent record
// ("Fova/fotoarsivi.json" in the XDG config folder: "arsiv" the library folder, "arsivKimligi" that
// library's id, "okumaYazma" and "ekleme" the read-write and add-only decisions, 0, 2 or 3).
//
// Consent records the user's intent; it is no security boundary. The library's files belong to the
// same account as the program and could be read without asking; the record keeps Fova from
// touching a library the user has not chosen, or has refused.
//
// Thread-safe; every call reads the record afresh, so a decision made in another process (the
// owner's tool) is seen by the next call. Saves are atomic.
class Consent {
public:
    struct Record {
        QString folder;     // "arsiv"
        QString libraryId;  // "arsivKimligi"
        int readWrite = 0;  // "okumaYazma"
        int addOnly = 0;    // "ekleme"
    };

    explicit Consent(QString recordFile);
    ~Consent();
    Consent(const Consent&) = delete;
    Consent& operator=(const Consent&) = delete;

    // <XDG config>/Fova/fotoarsivi.json
    static QString defaultRecordFile();
    QString recordFile() const { return file_; }

    // The stored record; none when there is none or it cannot be read as one.
    std::optional<Record> record() const;
    // The configured library folder; empty when none is.
    QString configuredFolder() const;

    // The status of the library at `folder`. Cheap: reads only the record and the folder's catalogue
    // header and meta row, and writes nothing.
    //   0 when no library is configured, the configured one is another folder, the folder is missing
    //     or its id is not the recorded one;
    //   1 when the folder cannot be used: no catalogue, unreadable or read-only, a newer version or
    //     another program's file;
    //   else the stored decision. A read-write grant implies add-only; a stored 4 is reported as 4.
    AuthorizationStatus status(AccessLevel level, const QString& folder) const;

    // The id of the usable library at `folder`; empty when there is none.
    QString libraryIdOf(const QString& folder) const;

    // Configures the library at `folder` (a NAME.photoslibrary path; it need not exist yet),
    // forgetting the decisions made for another library id. An error text when the name is no
    // library's or the record cannot be saved.
    std::optional<QString> use(const QString& folder);
    // Configures it as use() does and stores `value` (0, 2 or 3) for the levels.
    std::optional<QString> decide(const QString& folder, std::initializer_list<AccessLevel> levels, int value);

private:
    // The id of the usable library at the cleaned folder path; `missing` when nothing is there.
    QString inspect(const QString& dir, bool* missing) const;

    QString file_;
    QMutex saveLock_;      // the record's read-modify-write
    mutable QMutex lock_;  // the connection below
    struct Reader;
    mutable std::unique_ptr<Reader> reader_;  // a read-only connection to the last catalogue asked about
};

}  // namespace photolib
