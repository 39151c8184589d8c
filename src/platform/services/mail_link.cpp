/*
 * Builds the link in one string: recipients first, then whichever of cc, subject and body are not
 * empty. User text passes through appendEncoded, so a comma, "&" or "?" inside it cannot be taken
 * for one of the literal separators added around it. Line breaks are normalised before encoding,
 * while they are still plain characters.
 */
#include "platform/services/mail_link.h"

namespace platform {
namespace {

bool isUnreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

void appendEncoded(std::string& out, std::string_view text, bool keepAt) {
  static const char HEX[] = "0123456789ABCDEF";
  for (char ch : text) {
    // Bytes from 0x80 up would be negative in a signed char and index outside HEX. The UTF-8 bytes
    // C3 A9 become %C3%A9.
    auto c = static_cast<unsigned char>(ch);
    if (isUnreserved(c) || (keepAt && c == '@')) {
      out += ch;
    } else {
      out += '%';
      out += HEX[c >> 4];
      out += HEX[c & 0x0F];
    }
  }
}

void appendAddressList(std::string& out, const std::vector<std::string>& addresses) {
  for (size_t i = 0; i < addresses.size(); ++i) {
    if (i > 0) out += ',';
    appendEncoded(out, addresses[i], true);
  }
}

std::string withCrlf(std::string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 16);
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') {
      out += "\r\n";
      // Steps over the LF of a CRLF pair, so the pair gives one break and not two.
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else if (text[i] == '\n') {
      out += "\r\n";
    } else {
      out += text[i];
    }
  }
  return out;
}

std::string oneLine(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    // Drops the CR of a CRLF pair; the LF that follows then gives the single space.
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    out += (text[i] == '\r' || text[i] == '\n') ? ' ' : text[i];
  }
  return out;
}

}  // namespace

std::string percentEncode(std::string_view text) {
  std::string out;
  appendEncoded(out, text, false);
  return out;
}

std::string buildMailtoLink(const MailLink& mail) {
  std::string link = "mailto:";
  appendAddressList(link, mail.to);
  // The first field written takes "?" and later ones "&", whichever fields are present.
  char separator = '?';
  auto field = [&](std::string_view name) {
    link += separator;
    link += name;
    link += '=';
    separator = '&';
  };
  if (!mail.cc.empty()) {
    field("cc");
    appendAddressList(link, mail.cc);
  }
  if (!mail.subject.empty()) {
    field("subject");
    appendEncoded(link, oneLine(mail.subject), false);
  }
  if (!mail.body.empty()) {
    field("body");
    appendEncoded(link, withCrlf(mail.body), false);
  }
  return link;
}

}  // namespace platform
