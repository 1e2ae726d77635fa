#pragma once
// The hyperlink dialog's code: a link to an address or an e-mail, and the message naming the first
// field the user left empty.

#include <QString>

namespace kestrava::hyperlink {

struct Fields
{
    QString address; // the URL, or the e-mail address
    QString title; // the link's text
    QString target; // the frame or window; "Aucune" or empty: none
    bool email = false;
};

// The message for the first missing field, empty when the link can be written.
QString missingField(const Fields &fields);
// The link, fields written exactly as typed; e-mail links have no target.
QString markup(const Fields &fields);

} // namespace kestrava::hyperlink
