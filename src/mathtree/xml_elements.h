#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The small part of XML that MathML as other programs write it needs: elements with their
// attributes and text, entities resolved; comments, processing instructions and a document type
// left out. Names lose their namespace prefix ("m:mi" is "mi").

struct XmlElement {
    std::string Name;
    std::vector<std::pair<std::string, std::string>> Attributes;
    // Each child is an element, or text when Text holds its characters (UTF-8) and Name is empty.
    std::vector<XmlElement> Children;
    std::string Text;

    bool IsText() const { return Name.empty(); }
    std::optional<std::string> Attribute(std::string_view name) const;
    // The text of the element and all below it.
    std::string AllText() const;
};

struct XmlReadResult {
    std::optional<XmlElement> Element;
    std::string Error;  // English, when there is no element
};

// The first element named name ("math", with or without a prefix) in the text, read whole:
// anything before it (an XML declaration, HTML) and after it is left alone. Elements nest at most
// maxDepth deep.
XmlReadResult ReadXmlElement(std::string_view text, std::string_view name, int maxDepth);
