/*
 * Downloads one file per order on a worker thread, through libcurl and into an `AtomicFile`.
 * `download` posts a copy of the order, whose `carryOut` opens the file, runs the transfer,
 * commits and then reports to the delegate. During the transfer, libcurl calls back into
 * `write_bytes` for data and into the order for progress.
 */
#include "GameDownLoad.h"

#include "core/Log.h"

#include <optional>
#include <utility>

using namespace engine;

namespace {

// libcurl takes a return value other than the number of bytes offered as a write error and ends
// the transfer, so a failed append returns 0.
size_t write_bytes(char* data, size_t size, size_t count, void* file) {
    return static_cast<AtomicFile*>(file)->append({data, size * count}) ? size * count : 0;
}

} // namespace

GameDownLoad::GameDownLoad(std::string url, std::string destinationPath)
    : m_order{std::move(url), std::move(destinationPath)} {}

void GameDownLoad::download() {
    // The copy keeps later setter calls away from a queued download and starts it with
    // `reportedPercent` at -1. The lambda is mutable because progress changes that copy.
    m_thread.post([order = m_order](const std::stop_token& stop) mutable { order.carryOut(stop); });
}

int GameDownLoad::assetsManagerProgressFunc(void* order, curl_off_t totalToDownload, curl_off_t nowDownloaded,
                                            curl_off_t, curl_off_t) {
    // Multiplying first keeps the fraction: 50 of 200 bytes gives 5000 / 200 = 25. A total of 0
    // means that the size is unknown.
    static_cast<Order*>(order)->refreshProgress(
        totalToDownload > 0 ? static_cast<int>(nowDownloaded * 100 / totalToDownload) : 0);
    // Any other plain value would make libcurl abort the transfer.
    return 0;
}

void GameDownLoad::Order::carryOut(const std::stop_token& stop) {
    // An optional is needed because 0 is itself a failure code, `kCannotOpenFile`. Empty means
    // success.
    std::optional<int> failure;
    // The file is closed, and a partial one removed, before the delegate hears the outcome.
    if (AtomicFile file(destinationPath); !file.isGood()) {
        logLine("cannot create %s", destinationPath.c_str());
        failure = GameDownLoadDelegate::kCannotOpenFile;
    } else if (!transfer(file, stop) || !file.commit()) {
        failure = GameDownLoadDelegate::kTransferFailed;
    }

    if (delegate && !stop.stop_requested())
        failure ? delegate->downloadFailed(*failure) : delegate->downloadSucceeded();
}

bool GameDownLoad::Order::transfer(AtomicFile& file, const std::stop_token& stop) {
    Transfer transfer(url);
    CURL* curl = transfer.handle();
    if (!curl) {
        logLine("can not init curl");
        return false;
    }
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, write_bytes);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &file);
    // libcurl leaves the progress function uncalled unless this option is switched off.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, assetsManagerProgressFunc);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, this);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, static_cast<long>(connectionTimeout));

    const CURLcode result = transfer.perform(stop);
    if (result != CURLE_OK)
        logLine("download of %s failed: %s", url.c_str(), curl_easy_strerror(result));
    return result == CURLE_OK;
}

void GameDownLoad::Order::refreshProgress(int percent) {
    // libcurl reports far more often than the percentage changes, so repeats are dropped here. The
    // initial -1 lets a first 0 through.
    if (std::exchange(reportedPercent, percent) == percent)
        return;
    if (delegate)
        delegate->downloadProgress(percent);
    logLine("downloading... %d%%", percent);
}
