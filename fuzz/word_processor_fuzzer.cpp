// Feeds arbitrary bytes to the reader of the user's word-processor choice:
// any file must give a choice (or the desktop default) and its arguments.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "app/outside_programs/word_processor_choice.h"
#include "fuzz_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string& folder = qm::fuzz::WriteFuzzFile(qm::kWordProcessorFile, bytes);
    (void)qm::WordProcessorArguments(qm::ReadWordProcessorChoice(folder), "/tmp/document.rtf");
    return 0;
}
