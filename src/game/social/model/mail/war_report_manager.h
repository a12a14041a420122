#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "core/net/reply.h"
#include "game/social/model/mail/mail_data.h"

namespace vh {

class WarReportData;

/// The mailbox of one login: reports of the player's attacks and defences, and the mails. It polls
/// for new defences, and books the coins and medals that they won or lost.
class WarReportManager : public Trackable {
public:
    using ReportPtr = std::shared_ptr<WarReportData>;
    using Reports = std::deque<ReportPtr>;
    using Mails = std::vector<std::shared_ptr<MailData>>;

    static constexpr std::size_t kMaxAttackReports = 20;

    static WarReportManager* getInstance();

    /// Reads the login reply's "mails".
    void fromJson(const Json::Value& mails);
    void update(float dt);
    /// The reports grow older while the game is in the background too.
    void appEnterForeground(int elapsedSeconds);
    void release();

    // Reports, newest first

    const Reports& getAttackReports() const { return attackReports_; }
    const Reports& getDefenceReports() const { return defenceReports_; }
    ReportPtr addReportFromJson(const Json::Value& json, bool isAttack);
    /// Files the reply's "mails" as attacks.
    void pvpAckForReports(const Reply& reply);
    /// Polls in the next frame, or as soon as the poll under way is answered.
    void queryNow();

    bool hasNewAttackReport() const;
    bool hasNewDefenceReport() const;
    bool isSneakRaided() const { return hasNewDefenceReport(); }
    Reports getNewDefenceReport() const;
    /// Whether that many defences in a row were lost.
    bool isDefenceFailedTrible(int count) const;

    // The marks last until the next login.
    void markAttackReportRead();
    void markDefenceReportRead();

    // Mails, newest first

    const Mails& getMails() const { return mails_; }
    void postQueryMail();
    void refreshMailsFromJson(const Json::Value& reply);
    bool hasNewMail() const;

    /// For the mailbox's badge: any report or mail.
    bool hasNewMails() const;

private:
    void queryNewReport();
    void onQueryCompleted(const Reply& reply);
    void onRequestCompleted(const Reply& reply);
    void addMailFromJson(const Json::Value& json, MailData::Type type);
    void dealWarReportMails(const Json::Value& reports);
    void settleDefence(const WarReportData& report);

    Reports attackReports_;
    Reports defenceReports_;
    Mails mails_;
    float pollTimer_ = 0;
    bool pollAllowed_ = true;
};

}  // namespace vh
