// Reading a value as the window's field for its quantity would hold it.

#include "quantities.h"

#include <gtest/gtest.h>

#include <optional>

namespace reittora::cli {
namespace {

TEST(CliReadQuantity, TakesWhatTheWindowsFieldTakes)
{
    const struct {
        Quantity quantity;
        const char* text;
        std::optional<float> expected;
    } cases[] = {
        {Quantity::Svs, "90", 90.0f},
        {Quantity::Svs, "0", 0.0f},
        {Quantity::Svs, "360", 360.0f},
        {Quantity::Vs, " 045 ", 45.0f}, // blanks around, a leading zero
        {Quantity::Nvs, "10,2", 10.2f},
        {Quantity::Nvs, "10.2", 10.2f},
        {Quantity::Nvs, "99,9", 99.9f},
        {Quantity::Nps, ",5", 0.5f},
        {Quantity::Nps, "7,", 7.0f},
        {Quantity::Vn, "9,9", 9.9f},
        {Quantity::Vn, "0", 0.0f},

        {Quantity::Svs, "361", std::nullopt},
        {Quantity::Sps, "90,0", std::nullopt}, // directions are whole degrees as typed
        {Quantity::Sps, "90,", std::nullopt},
        {Quantity::Sps, "-1", std::nullopt},
        {Quantity::Sps, "+90", std::nullopt},
        {Quantity::Nvs, "100", std::nullopt},
        {Quantity::Nvs, "99,95", std::nullopt},
        {Quantity::Nvs, "10,20", std::nullopt}, // two decimals as typed, whatever the value
        {Quantity::Nvs, "1e1", std::nullopt},
        {Quantity::Nvs, "1,2.3", std::nullopt},
        {Quantity::Nvs, "1.2.3", std::nullopt},
        {Quantity::Nvs, ",", std::nullopt},
        {Quantity::Nvs, "", std::nullopt},
        {Quantity::Nvs, "kymmenen", std::nullopt},
        {Quantity::Vn, "10", std::nullopt},
        {Quantity::Vn, "9,95", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(readQuantity(c.quantity, c.text), c.expected) << abbreviation(c.quantity) << " '" << c.text << "'";
}

} // namespace
} // namespace reittora::cli
