#pragma once

#include <QString>

// Path texts with the rules the engines use. Paths are absolute texts with "/" separators.
namespace paths {

// The text after the last "." of the last component; empty when there is no dot, when the dot is
// the first character (".hidden") or the last ("file."). "x.tar.gz" gives "gz".
QString extension(const QString& path);
// The last path component ("/a/b.jpg" → "b.jpg"; "/a/b/" → "b"; "/" → "/").
QString lastComponent(const QString& path);
// The last component without its extension ("IMG.JPG" → "IMG", ".hidden" → ".hidden").
QString stem(const QString& path);
// The path without its extension (the dot included).
QString deletingExtension(const QString& path);
// The folder holding the path ("/a/b.jpg" → "/a"; "/a" → "/").
QString parent(const QString& path);
// "/a" + "b" → "/a/b"; "/" + "b" → "/b".
QString appending(const QString& dir, const QString& component);
// Removes ".", ".." and doubled or trailing separators (no link resolution).
QString standardized(const QString& path);
// Resolves symbolic links of the existing part of the path, then standardises; a path that does not
// exist keeps its missing tail.
QString resolved(const QString& path);
// A file URL's absolute text ("file:///a/b%20c.jpg"); folders get a trailing "/" when isDir.
QString toUrlText(const QString& path, bool isDir = false);
// The path of a file URL text; empty when the text is no file URL or its path holds a NUL ("%00").
QString fromUrlText(const QString& url);
// True when something (file, folder, link target) exists at the path.
bool exists(const QString& path);
bool isDirectory(const QString& path);

}  // namespace paths
