#pragma once

#include "cli/command_context.h"

#include <ostream>
#include <string>
#include <vector>

namespace calvora::cli {

// One function per subcommand: args are the words after the subcommand's
// name, context what it takes from the program (no context: the system
// clock); the result is the exit status (0 done, 1 calculation error, 2 usage
// error).

int RunLoanCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                   const CommandContext& context = {});
int RunAutoCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                   const CommandContext& context = {});
int RunMortgageCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                       const CommandContext& context = {});
int RunAcceleratedCommand(const std::vector<std::string>& args, std::ostream& out,
                          std::ostream& err, const CommandContext& context = {});
int RunBalloonCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                      const CommandContext& context = {});
int RunRemainingBalanceCommand(const std::vector<std::string>& args, std::ostream& out,
                               std::ostream& err, const CommandContext& context = {});
int RunInterestCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                       const CommandContext& context = {});
int RunAprCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                  const CommandContext& context = {});
int RunScheduleCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                       const CommandContext& context = {});

} // namespace calvora::cli
