#pragma once

namespace vh {

/// The operations of "HandleMailOps".
enum class MailOp { SettleDefence = 0, TakeSoldiers = 1 };

}  // namespace vh
