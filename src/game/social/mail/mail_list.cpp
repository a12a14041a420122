/*
 * Instantiates the mail list's template members once, here where MailItem is complete, and sizes
 * its rows by their layout.
 */
#include "game/social/mail/mail_list.h"

#include "game/social/mail/mail_item.h"
#include "game/social/mail/record_list_impl.h"
#include "game/social/model/mail/mail_data.h"

namespace vh {

template class RecordList<MailItem, MailList::Mails>;

MailList::MailList(engine::Size size) : RecordList(size, "activityItem") {}

}  // namespace vh
