#pragma once

#include <cstdint>
#include <vector>

#include "platform/rtl/Strings.h"

constexpr std::uint32_t SUCCESS_SUCCESS = 0;
constexpr std::uint32_t MAPI_E_USER_ABORT = 1;
constexpr std::uint32_t MAPI_E_FAILURE = 2;
constexpr std::uint32_t MAPI_E_LOGIN_FAILURE = 3;
constexpr std::uint32_t MAPI_E_INSUFFICIENT_MEMORY = 5;
constexpr std::uint32_t MAPI_E_TOO_MANY_FILES = 9;
constexpr std::uint32_t MAPI_E_TOO_MANY_RECIPIENTS = 10;
constexpr std::uint32_t MAPI_E_ATTACHMENT_NOT_FOUND = 11;
constexpr std::uint32_t MAPI_E_ATTACHMENT_OPEN_FAILURE = 12;
constexpr std::uint32_t MAPI_E_UNKNOWN_RECIPIENT = 14;
constexpr std::uint32_t MAPI_E_BAD_RECIPTYPE = 15;
constexpr std::uint32_t MAPI_E_TEXT_TOO_LARGE = 18;
constexpr std::uint32_t MAPI_E_AMBIGUOUS_RECIPIENT = 21;
constexpr std::uint32_t MAPI_E_NOT_SUPPORTED = 26;

constexpr std::uint32_t MAPI_LOGON_UI = 0x01;
constexpr std::uint32_t MAPI_DIALOG = 0x08;

struct MapiRecipient {
    AnsiString Name;
    AnsiString Address;
};

struct MapiMessage {
    AnsiString Subject;
    AnsiString NoteText;
    MapiRecipient Originator;
    std::vector<MapiRecipient> Recipients;
};

/// Opens the message in the user's mail program, which chooses the sender's account and shows bare addresses.
/// The desktop cannot send without the user: without MAPI_DIALOG the result is MAPI_E_NOT_SUPPORTED.
std::uint32_t MapiSendMail(const MapiMessage& message, std::uint32_t flags);

/// The "mailto:" address for plain texts, none of which can add a field to it. Commas part several recipients.
UnicodeString MailToAddress(const UnicodeString& recipients, const UnicodeString& subject, const UnicodeString& body);
