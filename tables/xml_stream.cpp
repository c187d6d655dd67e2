#include "xml_stream.h"

#include <expat.h>

#include <cstddef>
#include <cstdlib>
#include <cstring>

namespace {

// Between a name's namespace and its local part, as the parser is asked to write them.
constexpr char kSeparator = '\x1f';
constexpr XML_Char kSeparatorText[] = {kSeparator, '\0'};

std::string_view Local(const char* name) {
    const char* mark = std::strrchr(name, kSeparator);
    return mark ? mark + 1 : name;
}

// The parser's own memory, bounded: a name, an attribute or a text of any length a part holds
// is buffered whole, and an element nested past any depth costs its place on the parser's stack.
// Past the bound the parser reports no memory, which ends the part as not well formed.
constexpr std::size_t kMaxParserBytes = 16 << 20;
thread_local std::size_t parserBytes = 0;

// Each block carries its size before it, so that freeing it gives back what it took.
constexpr std::size_t kHeader = alignof(std::max_align_t);

void* Allocate(std::size_t size) {
    if (size > kMaxParserBytes - parserBytes) return nullptr;
    auto* block = static_cast<unsigned char*>(std::malloc(size + kHeader));
    if (!block) return nullptr;
    std::memcpy(block, &size, sizeof size);
    parserBytes += size;
    return block + kHeader;
}

void Free(void* pointer) {
    if (!pointer) return;
    unsigned char* block = static_cast<unsigned char*>(pointer) - kHeader;
    std::size_t size = 0;
    std::memcpy(&size, block, sizeof size);
    parserBytes -= size;
    std::free(block);
}

void* Reallocate(void* pointer, std::size_t size) {
    if (!pointer) return Allocate(size);
    unsigned char* block = static_cast<unsigned char*>(pointer) - kHeader;
    std::size_t old = 0;
    std::memcpy(&old, block, sizeof old);
    if (size > old && size - old > kMaxParserBytes - parserBytes) return nullptr;
    auto* moved = static_cast<unsigned char*>(std::realloc(block, size + kHeader));
    if (!moved) return nullptr;
    std::memcpy(moved, &size, sizeof size);
    parserBytes = parserBytes - old + size;
    return moved + kHeader;
}

const XML_Memory_Handling_Suite kBoundedMemory = {Allocate, Reallocate, Free};

}  // namespace

struct XmlStream::Parser {
    XML_Parser expat;
};

struct XmlCallbacks {
    static void Start(void* data, const XML_Char* name, const XML_Char** attributes) {
        auto* stream = static_cast<XmlStream*>(data);
        stream->handler_.Start(Local(name), XmlAttributes(attributes));
    }
    static void End(void* data, const XML_Char* name) {
        static_cast<XmlStream*>(data)->handler_.End(Local(name));
    }
    static void Text(void* data, const XML_Char* text, int length) {
        static_cast<XmlStream*>(data)->handler_.Text(
            std::string_view(text, static_cast<std::size_t>(length)));
    }
    static void Doctype(void* data, const XML_Char*, const XML_Char*, const XML_Char*, int) {
        static_cast<XmlStream*>(data)->Stop({.what = TableFault::DocumentType});
    }
};

const char* XmlAttributes::Find(std::string_view local) const {
    for (const char** pair = pairs_; pair && *pair; pair += 2)
        if (Local(pair[0]) == local) return pair[1];
    return nullptr;
}

XmlStream::XmlStream(XmlHandler& handler)
    : parser_(new Parser{XML_ParserCreate_MM(nullptr, &kBoundedMemory, kSeparatorText)}), handler_(handler) {
    XML_SetUserData(parser_->expat, this);
    XML_SetElementHandler(parser_->expat, XmlCallbacks::Start, XmlCallbacks::End);
    XML_SetCharacterDataHandler(parser_->expat, XmlCallbacks::Text);
    XML_SetStartDoctypeDeclHandler(parser_->expat, XmlCallbacks::Doctype);
}

XmlStream::~XmlStream() {
    XML_ParserFree(parser_->expat);
    delete parser_;
}

bool XmlStream::Feed(std::string_view piece, bool last) {
    if (stopped_) return false;
    if (XML_Parse(parser_->expat, piece.data(), static_cast<int>(piece.size()), last) == XML_STATUS_ERROR &&
        !stopped_) {
        stopped_ = true;
        if (XML_GetErrorCode(parser_->expat) == XML_ERROR_NO_MEMORY)
            problem_ = {.what = TableFault::XmlTooLong, .number = kMaxParserBytes};
        else
            problem_ = {.what = TableFault::XmlMalformed,
                        .number = XML_GetCurrentLineNumber(parser_->expat),
                        .detail = XML_ErrorString(XML_GetErrorCode(parser_->expat))};
    }
    return !stopped_;
}

void XmlStream::Stop(TableProblem why) {
    if (stopped_) return;
    stopped_ = true;
    problem_ = std::move(why);
    XML_StopParser(parser_->expat, XML_FALSE);
}
