// The vendor's texts on the title screen, the closing screen and the invoice
// letterhead, kept in one place.
#pragma once
#include <array>

namespace tarvik {

inline constexpr std::array<const char*, 3> titleVendorLines = {
    "Tarvik freight rates for the office",
    "Harbour Road 1, Port Town",
    "Questions: see the README",
};

inline constexpr const char* closingNotice = "Tarvik 1.02 - freight rates since 2026";

// Six lines: name, street, city with province and postal code, country,
// telephone and fax, online-service identifier.
inline constexpr std::array<const char*, 6> invoiceLetterhead = {
    "Tarvik Freight Tools",
    "Harbour Road 1",
    "Port Town, Province 00000",
    "Nowhere Land",
    "Telephone 000-000-0000   Fax 000-000-0001",
    "Online: tarvik-support",
};

}  // namespace tarvik
