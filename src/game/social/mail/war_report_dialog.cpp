#include "game/social/mail/war_report_dialog.h"

#include "assets/catalogue/catalogue.h"
#include "assets/strings/localized_string.h"
#include "core/event_util.h"
#include "core/my_protocal.h"
#include "core/net/request.h"
#include "core/net_params.h"
#include "engine/scene/director.h"
#include "game/social/mail/mail_list.h"
#include "game/social/mail/war_report_list.h"
#include "game/social/model/mail/war_report_manager.h"
#include "game/social/model/server_notify_manager.h"
#include "ui/layout/touch_groups.h"
#include "ui/notices/loading_layer.h"
#include "ui/notices/toast.h"
#include "ui/style.h"
#include "ui/widgets/my_label.h"
#include "ui/widgets/my_tab_btn.h"
#include "ui/widgets/my_toggle_tab.h"

namespace vh {

using namespace engine;

namespace {

/// "LoadSystemMails" lists the mails with this code.
constexpr int kMailsListed = 69;
constexpr int kWaitSeconds = 35;
/// The push notices that the mail tab's badge counts: announcements and gifts.
constexpr int kMailNotices = 166;

constexpr float kEmptyTextSize = 20;
constexpr Size kEmptyTextBox{900, 40};
constexpr Vec2 kEmptyTextAt{25, 270};

WarReportManager& mailbox() {
    return *WarReportManager::getInstance();
}

}  // namespace

std::string WarReportDialog::getTitleText() const {
    return tr("bt_mail");
}

WidgetLayout* WarReportDialog::createRootWidget() {
    return loadLayout(json_ui_war_report);
}

WarReportDialog::WarReportDialog() = default;
WarReportDialog::~WarReportDialog() = default;

bool WarReportDialog::init() {
    if (!MyCampDialog::init()) return false;

    // Sizes follow the screen's, against the 960 x 640 that the dialog was drawn for.
    const Size visible = Director::get().getVisibleSize();
    const float sx = visible.width / 960, sy = visible.height / 640;

    tabs_ = place("content", MyToggleTab::create(widget("content")->getContentSize()));
    tabs_->setHeadActiveSize({168, 72});
    tabs_->setHeadInActiveSize({159, 63});
    addInput(tabs_);

    empty_ = MyLabel::create(tr("no_report_available"), kEmptyTextSize, true, kEmptyTextBox.width,
                             TextAlignment::Center);
    empty_->setColor(ccClorWhiteGray);
    // The label is only as wide as its text, so it is centred on the box that it would fill.
    empty_->setAnchorPoint(Anchor::kBottom);
    empty_->setPosition(kEmptyTextAt + Vec2(kEmptyTextBox.width / 2, 0));
    empty_->setVisible(false);
    getRootWidget()->addChild(empty_, 10);

    const Size content = tabs_->getContentNodeSize();
    const Size listSize{content.width - 2 * 10 * sx, content.height - 2 * 10 * sy};
    reports_ = std::make_unique<WarReportList>(listSize);
    mails_ = std::make_unique<MailList>(listSize);
    // The tabs centre a view that is anchored at its centre; a margin is left all round.
    for (Node* view :
         {static_cast<Node*>(reports_->getListView()), static_cast<Node*>(mails_->getListView())}) {
        view->setIgnoreAnchorPointForPosition(false);
        view->setAnchorPoint(Anchor::kCenter);
    }

    tabs_->addTab(tr("attack_report"), {this, &WarReportDialog::attackTabCallback},
                  reports_->getListView());
    tabs_->addTab(tr("defence_report"), {this, &WarReportDialog::defenceTabCallback},
                  reports_->getListView());
    tabs_->addTab(tr("announcement"), {this, &WarReportDialog::announcementTabCallback},
                  mails_->getListView());
    for (InputLayer* input :
         {reports_->getInputLayer(), reports_->getInputLayer(), mails_->getInputLayer()}) {
        tabs_->addInputLayerSet({input});
    }
    getInputLayerGroup()->addInputLayer(reports_->getInputLayer());
    getInputLayerGroup()->addInputLayer(mails_->getInputLayer());
    tabs_->setActivatedIndex(static_cast<int>(MainTabType::Attack));

    scheduleUpdate();
    EventUtil::addListener(this, &WarReportDialog::toFadeOut, MyProtocal::Msg_PurchaseSuccess);
    // What a mail's gift brings is in the purse at once, and the dialog's own bar shows it.
    EventUtil::addListener(this, &WarReportDialog::syncData, MyProtocal::Msg_SyncData);
    return true;
}

void WarReportDialog::showTab(MainTabType tab) {
    tabs_->setActivatedIndex(static_cast<int>(tab));
}

WarReportDialog::MainTabType WarReportDialog::getCurrentTab() const {
    return static_cast<MainTabType>(tabs_->getActivatedIndex());
}

void WarReportDialog::update(float dt) {
    MyCampDialog::update(dt);

    const auto& heads = tabs_->getMyTabBtnsArray();
    heads[0]->showNotify(mailbox().hasNewAttackReport());
    heads[1]->showNotify(mailbox().hasNewDefenceReport());
    heads[2]->showNotify(mailbox().hasNewMail() ||
                         ServerNotifyManager::SharedManager()->hasUndealedNotify(kMailNotices));
}

void WarReportDialog::attackTabCallback() {
    mailbox().markAttackReportRead();
    const auto& reports = mailbox().getAttackReports();
    reports_->setData({reports.begin(), reports.end()});
    empty_->setVisible(reports.empty());
}

void WarReportDialog::defenceTabCallback() {
    mailbox().markDefenceReportRead();
    const auto& reports = mailbox().getDefenceReports();
    reports_->setData({reports.begin(), reports.end()});
    empty_->setVisible(reports.empty());
}

void WarReportDialog::announcementTabCallback() {
    ServerNotifyManager::SharedManager()->markNotifyDealed(kMailNotices);
    // Until the list arrives, the tab shows the mails of the last time.
    mails_->setData(mailbox().getMails());
    empty_->setVisible(false);

    showWaitOverlay(kWaitSeconds);
    Request(NetParams::kLoadSystemMails).commit({this, &WarReportDialog::onMailsLoaded});
}

void WarReportDialog::onMailsLoaded(const Reply& reply) {
    // Errors have gone to the request layer. Any other answer ends the wait too, or the overlay
    // would stay up until its time ran out.
    hideWaitOverlay();
    if (reply.code() != kMailsListed) return Toast::showWarning(tr("mail_load_failed"));

    mailbox().refreshMailsFromJson(reply);
    mails_->setData(mailbox().getMails());
    if (getCurrentTab() == MainTabType::Announcement) empty_->setVisible(mails_->getData().empty());
}

}  // namespace vh
