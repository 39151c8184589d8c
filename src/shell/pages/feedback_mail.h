#pragma once
// The feedback mail of the contact page: subject and body in the player's language, carrying the
// application's version. The wording of every other page is art on the language frames; these are
// the only texts the code writes, because a mail client cannot show a clip.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/mail_link.h"

namespace shell {

struct ShellFields;

struct FeedbackMailTexts {
  std::string_view key;
  std::string_view title;  // GameName
  std::string_view subject;
  std::string_view osLabel, manufacturerLabel, modelLabel;
  std::string_view greeting, gameLabel, versionLabel, issuePrompt, levelPrompt, commentPrompt;
};

// The 21 keys with a mail table: the 17 picker languages and four more.
std::span<const FeedbackMailTexts> feedbackMailTables();
const FeedbackMailTexts* feedbackMailTexts(std::string_view key);

// ContactDetails: fills GameName, MyMess, subj and MySpecs for f.languge from f.version, f.bit and
// the three device fields. An unknown key leaves them as they are and returns false.
bool ContactDetails(ShellFields& f);

// The support address, its copies, the root's subject and body.
platform::MailLink feedbackMail(const ShellFields& f, const std::string& to,
                                const std::vector<std::string>& cc);

}  // namespace shell
