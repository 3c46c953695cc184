// A JSON document written to standard output as it is built: objects,
// arrays, strings (UTF-8 in, escaped as JSON needs), numbers and booleans.
#pragma once

#include <string>
#include <vector>

class JsonWriter {
  public:
    JsonWriter& BeginObject();
    JsonWriter& EndObject();
    JsonWriter& BeginArray();
    JsonWriter& EndArray();
    // The key of the next value in the current object.
    JsonWriter& Key(const char* key);
    JsonWriter& String(const std::string& utf8);
    JsonWriter& Number(long value);
    JsonWriter& Number(double value);
    JsonWriter& Bool(bool value);
    // Ends the document with a line break and prints it.
    void Finish();

  private:
    void BeforeValue();
    void Quote(const std::string& utf8);
    void Open(char bracket);
    void Close(char bracket);

    std::string text_;
    // For each open object or array: whether it has a member yet.
    std::vector<bool> hasMember_;
    bool afterKey_ = false;
};
