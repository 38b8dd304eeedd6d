/*
 * Sorts finished HTTP responses by their request's tag: icons go to files in the writable path,
 * and the catalogue's completion sets `m_isReady`, which the more-games screen checks when it
 * opens.
 */
#include "RequestManager.h"

#include "core/Log.h"
#include "io/Files.h"
#include "net/HttpClient.h"

using namespace engine;

namespace {

void storeIcon(const std::string& tag, const std::string& picture) {
    const std::string path = files::writablePath() + tag + ".png";
    // The tag becomes a file name, so a slash, which would point into another directory, and a
    // NUL, which would cut the path short, are refused.
    const bool isPlainName = tag.find('/') == std::string::npos && tag.find('\0') == std::string::npos;
    if (!isPlainName || !files::write(path, picture))
        logLine("open file %s error!", path.c_str());
}

} // namespace

RequestManager* RequestManager::sharedRequestManager() {
    static RequestManager manager;
    return &manager;
}

void RequestManager::onHttpRequestCompleted(Node*, const HttpResponse* response) {
    logLine("request : YES");
    if (!response)
        return;
    if (!response->succeeded) {
        logLine("request : FAILD");
        m_isFailed = true;
        return;
    }

    const std::string& tag = response->request.tag;
    logLine("%s", tag.c_str());
    // The icon test comes first and matches anywhere in the tag. Lists of unequal length leave
    // `m_isReady` unchanged.
    if (tag.find("Get_Icon") != std::string::npos)
        storeIcon(tag, response->body);
    else if (tag == "DownLoad_Info" && m_urlList.size() == m_gameList.size())
        requestFinished();
}
