#include "cli/command_context.h"
#include "cli/dispatcher.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace calvora::cli {
namespace {

// The dates a command defaults come from the context's clock: the interest term starts
// today, a loan is dated the 1st of next month, a schedule originates today with its
// first payment on the 1st of next month from a 1st and of the month after next
// otherwise, and the printed schedule is prepared today. Day numbers from python3
// datetime, counted from 30 December 1899.
TEST(CommandContextTest, DefaultDatesComeFromTheClock) {
    const std::vector<std::string> schedule{"schedule", "--amount", "1000", "--periods",
                                            "2",        "--rate",   "6"};
    auto with = [](std::vector<std::string> args, const std::string& last) {
        args.push_back(last);
        return args;
    };
    struct Case {
        TDateTime Today;
        std::vector<std::string> Args;
        std::vector<std::string> Shown;
    } const data[] = {
        {46461, // 15 March 2027
         {"interest", "--amount", "1000", "--rate", "5", "--days", "10", "--json"},
         {"\"start\": \"2027-03-15\"", "\"end\": \"2027-03-25\""}},
        {46461,
         {"loan", "--amount", "10000", "--rate", "6", "--periods", "12", "--json"},
         {"\"loan_date\": \"2027-04-01\""}},
        {46741, // 20 December 2027
         {"loan", "--amount", "10000", "--rate", "6", "--periods", "12", "--json"},
         {"\"loan_date\": \"2028-01-01\""}},
        {46736, // 15 December 2027
         with(schedule, "--json"),
         {"\"origination\": \"2027-12-15\"", "\"first_payment\": \"2028-02-01\""}},
        {46722, // 1 December 2027
         with(schedule, "--json"),
         {"\"origination\": \"2027-12-01\"", "\"first_payment\": \"2028-01-01\""}},
        {46736, with(schedule, "--report"), {"Prepared On: 12/15/2027"}},
    };
    for (const Case& c : data) {
        const CommandContext context{[&c] { return c.Today; }};
        std::ostringstream out;
        std::ostringstream err;
        ASSERT_EQ(RunCalvoraCalc(c.Args, out, err, context), 0) << c.Args[0] << ": " << err.str();
        for (const std::string& shown : c.Shown)
            EXPECT_NE(out.str().find(shown), std::string::npos)
                << c.Args[0] << " from " << c.Today << " lacks " << shown << " in\n"
                << out.str();
    }
}

} // namespace
} // namespace calvora::cli
