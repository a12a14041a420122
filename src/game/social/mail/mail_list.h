#pragma once

#include <memory>
#include <vector>

#include "game/social/mail/record_list.h"

namespace vh {

class MailData;
class MailItem;

/// The mailbox's announcements: one row for each mail.
class MailList : public RecordList<MailItem, std::vector<std::shared_ptr<MailData>>> {
public:
    using Mails = std::vector<std::shared_ptr<MailData>>;

    explicit MailList(engine::Size size);
};

extern template class RecordList<MailItem, MailList::Mails>;

}  // namespace vh
