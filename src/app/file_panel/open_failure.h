// Why a client file was not opened, in words shared by the command line and
// the windows, so that a damaged or foreign file gets the same refusal from
// both.
#pragma once

#include <string>

#include "app/file_panel/client_file_open.h"

namespace qm {

// "no such file", "wrong password", "damaged file; ...", etc.; empty for a
// file that was opened.
std::string DescribeOpenFailure(const OpenOutcome& outcome);

}  // namespace qm
