#pragma once

#include <QString>
#include <QUrl>

// The program's own URL scheme, for pages it makes itself (the dictionary's
// term pages). Only the program's panes load it; a web page cannot.
namespace velor::web
{

inline constexpr char PageScheme[] = "velor";

// Makes the scheme known to the browser engine. Must run before the engine
// makes its first page or profile; later calls do nothing.
void registerPageScheme();

// Whether the address is one of the program's own pages.
bool isOwnPage(const QUrl &url);

} // namespace velor::web
