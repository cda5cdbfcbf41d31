#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// The `[Desktop Entry]` group of a desktop entry file: the keys the link, the launcher and the
// self-registration use. Values are stored unescaped; an empty text means the key is absent.
// Plain values, safe from any thread.
namespace desktop {

struct DesktopEntry {
    QString filePath;    // the file it was read from; empty for an entry built in memory
    QString type;        // "Type"
    QString name;        // "Name" (the unlocalised one)
    QString exec;        // "Exec", unescaped from the key file but not yet split (see ExecLine)
    QString tryExec;     // "TryExec"
    QString icon;        // "Icon"
    QString path;        // "Path": the working folder of the started program
    bool hidden = false; // "Hidden"
    QStringList mimeType;  // "MimeType", a ";" list
    QString paket;       // "X-Nuv-Paket": the folder the application is installed in
    QString surum;       // "X-Nuv-Surum": its version, when no manifest says it

    // Reads the group from a file. None when the file is not a regular file, is over 64 KiB, is not
    // UTF-8 or holds no `[Desktop Entry]` group. Comments, blank lines and CRLF line ends are
    // skipped; blanks around "=" do not count; localised keys ("Name[de]") are ignored; of two equal
    // keys the first holds; the escapes \s \n \t \r \\ are undone, and \; inside lists.
    static std::optional<DesktopEntry> read(const QString& filePath);
    // The same from the bytes of a file; filePath is only stored.
    static std::optional<DesktopEntry> parse(const QByteArray& bytes, const QString& filePath = {});

    // The entry as a key file (UTF-8, "\n" line ends, keys in a fixed order, absent keys left out),
    // escaped so that `parse(text())` gives the same fields back (filePath aside).
    QString text() const;

    bool operator==(const DesktopEntry&) const = default;
};

// The entry an application id names (`<id>.desktop`), as the menus see it: the first such file in
// the applications folders (XDG_DATA_HOME first, then each of XDG_DATA_DIRS) decides. None when
// that file is unreadable, not of Type "Application", Hidden, has no Exec, or names a TryExec that
// is no executable (an absolute path, or a name on PATH). So a user's Hidden entry hides the
// system's. An id holding "/" names nothing.
std::optional<DesktopEntry> find(const QString& id);

// The executable a TryExec or an Exec program names: an absolute path to an executable file, or a
// bare name found on PATH; empty otherwise (a relative path with a "/" counts as none).
QString findProgram(const QString& name);

}  // namespace desktop
