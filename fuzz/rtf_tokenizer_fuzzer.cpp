// Feeds arbitrary bytes to the RTF tokenizer the viewer and the document
// checks read with: every input must be consumed to its end in one pass,
// \binN skips included, without reading past the bytes.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "text/rtf_tokenizer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    qm::RtfTokenizer tokenizer(std::string_view(reinterpret_cast<const char*>(data), size));
    // Each token but the end consumes at least one byte.
    for (std::size_t tokens = 0; tokens <= size; ++tokens) {
        const qm::RtfToken token = tokenizer.Next();
        if (token.kind == qm::RtfTokenKind::End) return 0;
        if (token.kind == qm::RtfTokenKind::ControlWord && token.word == "bin" && token.hasParameter) {
            tokenizer.SkipBytes(token.parameter);
        }
    }
    __builtin_trap();  // more tokens than bytes: the tokenizer stopped advancing
}
