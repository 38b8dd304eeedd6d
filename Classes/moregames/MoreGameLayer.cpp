/*
 * Shows a table of other games and hands a chosen download to the host. The layer is both data
 * source and delegate of its table: cells are built from the static lists, and a pull on the table
 * leads to `startRefresh`. A cell's button passes its index through its tag to a question box, and
 * confirming that box starts the download. The two lists run in parallel, so an index is valid
 * only while it lies inside both.
 */
#include "MoreGameLayer.h"

#include "DownLoadManager.h"
#include "Engine.h"
#include "MenuParts.h"
#include "RequestManager.h"
#include "Settings.h"
#include "Text.h"
#include "core/Utf8.h"
#include "io/Files.h"
#include "net/HttpClient.h"

using namespace engine;

namespace {

constexpr int kCoverTag = 13;
constexpr int kBoxTag = 1001;
constexpr int kFlyingIconTag = 1002;

constexpr Rect kWindow(80, 322, 378, 480);
constexpr Size kCellSize(378, 130);
constexpr float kIconWidth = 72;
constexpr float kCellTextX = 130;
constexpr float kCellTextWidth = 140;

/// A title comes from outside: it is cut to one short line of valid text.
std::string presentable(const std::string& title) {
    constexpr size_t kLongest = 16;
    // Counting and cutting decoded characters, not bytes, keeps a multi-byte character from being
    // split. A title of 20 characters becomes its first 15 and the ellipsis, 16 in all.
    std::u32string characters = decodeUtf8(title);
    if (characters.size() > kLongest)
        characters = characters.substr(0, kLongest - 1) + U'…';
    // Control characters such as line breaks become spaces, which keeps the title on one line.
    std::ranges::replace_if(
        characters, [](char32_t character) { return character < U' '; }, U' ');
    return encodeUtf8(characters);
}

std::string downloadsText(int count) {
    constexpr int kMyriad = 10000;
    // Whole division drops the rest: 25,000 shows as 2万, while 9,999 is still shown in full.
    return count < kMyriad ? formatted("下载：%d次", count) : formatted("下载：%d万次", count / kMyriad);
}

/// Null when the entry's icon has not been fetched or is damaged.
Sprite* iconOf(int index) {
    // Must match the names that `RequestManager` stores: the icon tagged "Get_Icon_3" is saved as
    // "Get_Icon_3.png" and belongs to entry 3.
    const std::string name = formatted("Get_Icon_%d.png", index);
    auto image = Image::load(files::writablePath() + name);
    if (!image)
        return nullptr;
    return make<Sprite>(
        std::make_shared<Frame>(Frame::whole(name, std::make_shared<Texture>(std::move(*image)))));
}

void addCellText(Node& cell, const std::string& text, float y) {
    Node* label = cell.addChildAt(TextLabel::create(getUtf8(text.c_str()), "Arial", 18), {kCellTextX, y});
    label->setAnchor({0, 0});
    fitWidth(*label, kCellTextWidth);
}

void requestCatalogue() {
    HttpClient::shared().setTimeouts(10, 30);
    const std::string& host = Settings::shared().catalogueHost;
    if (host.empty())
        return;
    HttpClient::shared().send(
        {.method = HttpRequest::Method::Post,
         .url = "http://" + host + "/Topicapps.json",
         .headers = {"Content-Type:application/x-www-from-urlencoded", "client_id:003", "uip:", "version:1",
                     "model:x903", "msize:480_800", "lang:zh_cn", "uid:-1"},
         .body = R"({"pn":1,"ps":10,"tid":3})",
         .tag = "Get_Info"});
}

} // namespace

// Static, so the entries outlive the layer and a later one can show them again.
std::vector<MoreGameLayer::GameInfo> MoreGameLayer::m_gameList;
std::vector<std::string> MoreGameLayer::m_urlList;

bool MoreGameLayer::init() {
    addChildAt(Sprite::fromFrame("MoreGameLayer.png"), {270, 540});
    // The table asks its data source for cells while it is being created, so it may already read
    // the static lists here.
    m_table = addChildAt(RefreshTableView::create(this, kWindow.size(), kNoTag), {kWindow.x, kWindow.top()});
    m_table->m_delegate = this;
    m_table->setTouchPriority(-9999);

    if (RequestManager::sharedRequestManager()->m_isReady) {
        // Copies, so that a refresh which clears this screen's lists leaves the manager's as they
        // were.
        m_urlList = RequestManager::m_urlList;
        m_gameList = RequestManager::m_gameList;
    }
    // The table was laid out before the lists were copied, so it has to be rebuilt to show them.
    // Lists that are empty or of unequal length cannot be paired up and lead to a new request.
    if (!m_gameList.empty() && m_gameList.size() == m_urlList.size())
        m_table->finishedRefresh();
    else
        startRefresh(m_table);
    return true;
}

// Only the lists are emptied. The table keeps its old cells under the cover until
// `finishedRefresh` rebuilds it, so callbacks must check an index against the lists.
void MoreGameLayer::startRefresh(RefreshTableView*) {
    m_urlList.clear();
    m_gameList.clear();

    // A repeated refresh replaces the old cover; otherwise two would share the tag.
    removeChildByTag(kCoverTag);
    Node* cover = addChildAt(Sprite::plain(kWindow.size(), kBlack, 150), kWindow.center(), 0, kCoverTag);
    cover->addChildAt(Sprite::fromFrame("Loading.png"), kWindow.size().center())
        ->run(forever(rotateBy(1.0f, 15)));
    requestCatalogue();
}

void MoreGameLayer::finishedRefresh() {
    m_table->finishedRefresh();
    removeChildByTag(kCoverTag);
}

void MoreGameLayer::onHttpRequestCompleted(Node*, const HttpResponse* response) {
    if (response)
        logLine("%s", response->succeeded ? response->request.tag.c_str() : "response failed!");
}

Size MoreGameLayer::cellSizeForTable(RefreshTableView*) {
    return kCellSize;
}

// `index` must lie inside `m_gameList`, whose size is what `numberOfCellsInTableView` reports.
Sprite* MoreGameLayer::tableCellAtIndex(RefreshTableView*, unsigned index) {
    const GameInfo& game = m_gameList[index];
    Sprite* cell = Sprite::plain(kCellSize, kWhite, 0);
    cell->addChildAt(Sprite::fromFrame("MoreGameCellBack.png"), kCellSize.center());
    // Without an icon the place stays empty. Otherwise the scale brings any picture to the same
    // width: one 144 wide gets 72 / 144 = 0.5.
    if (Sprite* icon = cell->addChildAt(iconOf(static_cast<int>(index)), {85, 65}))
        icon->setScale(kIconWidth / icon->size().width);

    MenuItem* button =
        MenuItem::create(Sprite::fromFrame("DownLoad.png"), Sprite::fromFrame("DownLoaded.png"),
                         Sprite::fromFrame("disDownLoad.png"), {this, &MoreGameLayer::downLoadBtnCallBack});
    button->setAnchor({0, 0.5f});
    // The tag carries the entry's index to `downLoadBtnCallBack`.
    cell->addChild(Menu::create())->addChildAt(button, {270, 65}, 0, static_cast<int>(index));

    addCellText(*cell, formatted("《%s》", presentable(game.gameName).c_str()), 77);
    addCellText(*cell, downloadsText(game.downloadCount), 51);
    // Whole division again: 12,345 KB shows as 12M, and anything under 1,000 KB as 0M.
    addCellText(*cell, formatted("大小：%dM", game.sizeKB / 1000), 25);
    return cell;
}

void MoreGameLayer::downLoadBtnCallBack(Node* button) {
    // Allows one box at a time, and ignores buttons of old cells whose entries a refresh has
    // removed.
    if (m_isBoxOpen || button->tag() >= std::ssize(m_urlList))
        return;
    DownLoadManager* downloads = DownLoadManager::sharedDownLoadManager();
    if (downloads->getCurrentNetWorkState() == 0) {
        openBox(NoNetwork, "网络异常，请重新连接！");
    } else if (const auto running = downloads->getDownLoadFileName()) {
        openBox(AlreadyDownloading, formatted("《%s》正在下载中……", presentable(*running).c_str()));
    } else {
        // Kept in a member because the box's confirm button uses its tag for the kind of box, not
        // for the entry.
        m_pendingIndex = button->tag();
        openBox(Question, "确定下载？");
    }
}

// Only a question gets a cancel callback; the other kinds merely inform. `kind` becomes the
// confirm button's tag, by which `menuConfirmCallback` tells the boxes apart.
void MoreGameLayer::openBox(BoxKind kind, const std::string& text) {
    m_isBoxOpen = true;
    std::optional<Callback> cancel;
    if (kind == Question)
        cancel.emplace(this, &MoreGameLayer::menuCancelCallback);
    addChild(messageBox(text, {this, &MoreGameLayer::menuConfirmCallback}, cancel, kind), 3, kBoxTag);
}

// Serves every kind of box: each one closes, but only a question starts a download.
void MoreGameLayer::menuConfirmCallback(Node* button) {
    // A refresh behind the box may have emptied the lists.
    if (button->tag() == Question && m_pendingIndex >= 0 &&
        m_pendingIndex < std::min(std::ssize(m_gameList), std::ssize(m_urlList)))
        startDownload(m_pendingIndex);
    menuCancelCallback();
}

// Clearing the flag together with the box is what lets the cell buttons react again.
void MoreGameLayer::menuCancelCallback() {
    removeChildByTag(kBoxTag);
    m_isBoxOpen = false;
}

// The caller must have checked `index` against both lists. The flying icon is decoration: the
// download is requested at once, with or without it, and the icon removes itself after its
// one-second flight.
void MoreGameLayer::startDownload(int index) {
    if (Sprite* icon = addChildAt(iconOf(index), kScreenCenter, 0, kFlyingIconTag)) {
        icon->setScale(2.0f);
        icon->run(sequence(
            together(moveTo(1.0f, {20, 960})->eased(ease::sineIn), scaleTo(1.0f, 0.3f)->eased(ease::sineIn)),
            call(this, &MoreGameLayer::actionFinished)));
    }
    DownLoadManager::sharedDownLoadManager()->downLoad(m_urlList[index], m_gameList[index].gameName);
}
