#pragma once

#include "dictionary_store.h"

#include <QWebEngineUrlSchemeHandler>

namespace velor
{

// Serves the dictionary's own pages (termpage) to a browser pane, read from
// its dictionary at each request, with the connection state of that moment.
class TermPageHandler : public QWebEngineUrlSchemeHandler
{
    Q_OBJECT
public:
    TermPageHandler(DictionaryStore dictionary, QObject *parent);

    void requestStarted(QWebEngineUrlRequestJob *job) override;

private:
    DictionaryStore m_dictionary;
};

} // namespace velor
