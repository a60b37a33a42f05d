// Temporary stand-in until the catalogue data lands.
#include "AwardCatalogue.h"

const AwardCatalogue &AwardCatalogue::instance()
{
    // A single function-local static, built on the first call and shared by every caller.
    static const AwardCatalogue catalogue;
    return catalogue;
}

std::optional<std::string_view> AwardCatalogue::label(int award) const
{
    // Award numbers outside 0 to 103 give nothing; for example, -1 and 104 both return nullopt.
    if (award < 0 || award >= kAwardCount)
        return std::nullopt;
    return all()[static_cast<std::size_t>(award)];
}

const std::array<std::string_view, AwardCatalogue::kAwardCount> &AwardCatalogue::all() const
{
    static const std::array<std::string_view, kAwardCount> texts{};
    return texts;
}
