#pragma once

#include "game/shop/model/activities/activity_base.h"

// The activities that give something for nothing, and the pages that only inform.

namespace vh {

struct AccumItemArray;
struct AccumLevel;
class DailyRewardData;
class OperateDailyAccum;
class OperatePurchesAccum;

class DailyRewardActivity : public ActivityBase {
public:
    DailyRewardActivity();

    DailyRewardData* getDailyRewardData() const { return record_; }
    bool getIsFirstWeek() const { return isFirstWeek_; }
    void setIsNotify(bool notify) override;

private:
    DailyRewardData* record_;
    bool isFirstWeek_;
};

/// An activity whose dot stays for as long as a reward waits to be taken.
class SomeNotify : public ActivityBase {
public:
    /// Null without a running operation; there is never a dot then.
    const OperatePurchesAccum* getDatas() const { return datas_; }
    void setIsNotify(bool notify) override;

protected:
    SomeNotify(ActivityType type, std::string name, const OperatePurchesAccum* datas = nullptr)
        : ActivityBase(type, std::move(name)), datas_(datas) {}

private:
    bool isWaiting(const AccumLevel& level) const;

    const OperatePurchesAccum* datas_;
};

class PurchaseAccumActivity : public SomeNotify {
public:
    PurchaseAccumActivity();
};

class ConsumeAccumActivity : public SomeNotify {
public:
    ConsumeAccumActivity();
};

class UpgradeLvlActivity : public SomeNotify {
public:
    UpgradeLvlActivity();
};

class UpgradeMapActivity : public SomeNotify {
public:
    UpgradeMapActivity();
};

class DailyAccumActivity : public SomeNotify {
public:
    DailyAccumActivity();

    const OperateDailyAccum* getDatas1() const { return datas1_; }
    /// Today's rewards, or null.
    const AccumItemArray* getActiveItem() const;

private:
    const OperateDailyAccum* datas1_;
};

class DorvamoActivity : public SomeNotify {
public:
    DorvamoActivity() : SomeNotify(ActivityType::Dorvamo, "dorvamo_activity") {}
};

class UpdatePublicNoticeAciti : public ActivityBase {
public:
    UpdatePublicNoticeAciti() : ActivityBase(ActivityType::UpdateNotice, "update_public_notice") {}
};

}  // namespace vh
