/*
 * Maps authorisation states to words and back; matching is exact and case-sensitive, and "other"
 * falls through to Other, so each name reads back as its own state.
 */
#include "platform/services/push.h"

namespace platform {

PushAuthorisation parsePushAuthorisation(std::string_view text) {
  if (text == "authorised") return PushAuthorisation::Authorised;
  if (text == "undetermined") return PushAuthorisation::NotDetermined;
  if (text == "denied") return PushAuthorisation::Denied;
  return PushAuthorisation::Other;
}

std::string_view pushAuthorisationName(PushAuthorisation state) {
  switch (state) {
    case PushAuthorisation::Authorised:
      return "authorised";
    case PushAuthorisation::NotDetermined:
      return "undetermined";
    case PushAuthorisation::Denied:
      return "denied";
    case PushAuthorisation::Other:
      // Without a default label, a compiler can warn when a new state is not handled here.
      break;
  }
  return "other";
}

}  // namespace platform
