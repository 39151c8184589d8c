#pragma once
// Mail-client links (RFC 6068): `mailto:to1,to2?cc=a,b&subject=...&body=...`.
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct MailLink {
  std::vector<std::string> to;
  std::vector<std::string> cc;
  std::string subject;
  std::string body;
};

// UTF-8 percent-encoding: everything except unreserved characters (A-Z a-z 0-9 - . _ ~) becomes
// %XX with upper-case hex, so a space is %20 and every reserved character is encoded.
std::string percentEncode(std::string_view text);

// Builds the link with the fields in the order cc, subject, body; empty fields are left out.
// Line breaks of the body (LF, CRLF or a lone CR) become %0D%0A; a subject is one line, so its
// line breaks become spaces. Addresses keep their "@" and are separated by literal commas.
std::string buildMailtoLink(const MailLink& mail);

}  // namespace platform
