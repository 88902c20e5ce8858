#pragma once

#include <string>
#include <string_view>

#include "store/dialogue/desk.hpp"

namespace swiss::standings {

// The four texts under every printed report, asked once per run.
struct Certification {
    std::string place;     // 20 characters
    std::string date;      // 8 characters
    std::string signer;    // up to 30 characters
    std::string function;  // up to 30 characters, printed under the signer
};

Certification askCertification(Desk& desk, std::string_view heading);

// What the director types for the head of the rating file; none of it may stay empty.
struct RatingFileHeading {
    std::string tournamentName;  // 32 characters
    std::string date;            // 8 characters
    std::string identifier;      // 11 characters
    std::string federation;      // 3 characters
};

RatingFileHeading askRatingFileHeading(Desk& desk, const TitleLines& titles);

}  // namespace swiss::standings
