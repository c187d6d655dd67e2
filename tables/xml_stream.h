#pragma once

// An XML part of a workbook parsed as it inflates, piece by piece, by expat: its elements by their
// local names (the namespace prefix a writer chose does not matter), their attributes, their text.
// A document type declaration is refused outright, so that no entity can expand: a workbook's
// parts never declare one.

#include <string>
#include <string_view>

#include "table_fault.h"

// An element's attributes as expat hands them over: name, value, name, value, …, null.
class XmlAttributes {
public:
    explicit XmlAttributes(const char** pairs) : pairs_(pairs) {}
    // The value of the attribute of that local name, or none.
    const char* Find(std::string_view local) const;

private:
    const char** pairs_;
};

class XmlHandler {
public:
    virtual ~XmlHandler() = default;
    virtual void Start(std::string_view element, const XmlAttributes& attributes) = 0;
    virtual void End(std::string_view element) = 0;
    virtual void Text(std::string_view text) = 0;
};

class XmlStream {
public:
    explicit XmlStream(XmlHandler& handler);
    ~XmlStream();
    XmlStream(const XmlStream&) = delete;
    XmlStream& operator=(const XmlStream&) = delete;

    // False once the document is not well formed, declares a document type, or was stopped.
    bool Feed(std::string_view piece, bool last = false);
    // Called from the handler: parse no further, for `why` (none when the handler has all it wants).
    void Stop(TableProblem why = {});
    bool Stopped() const { return stopped_; }
    const TableProblem& Problem() const { return problem_; }

private:
    struct Parser;
    Parser* parser_;
    XmlHandler& handler_;
    bool stopped_ = false;
    TableProblem problem_;
    friend struct XmlCallbacks;
};
