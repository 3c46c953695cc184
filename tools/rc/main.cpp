// zodikon-rc: compiles a resource script into a C++ source file.
//
//   zodikon-rc SCRIPT -o OUTPUT.cpp [-d DEPFILE] [--symbol NAME]
//
// On an error it prints "file:line: message", writes nothing and exits with 1.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "script_reader.h"
#include "source_writer.h"

namespace {

// ReadScript gets this function as its loader. Binary mode keeps the bytes as they are. An empty
// file loads as an empty string, because the failed insertion marks the buffer and not the input
// stream.
bool LoadFile(const std::string& path, std::string& contents) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    contents = buffer.str();
    return !in.bad();
}

// Writes beside the target and renames, so a failed run never leaves half a file.
bool WriteAtomically(const std::string& path, const std::string& contents) {
    const std::string temporary = path + ".tmp";
    {
        // The inner block closes the stream before the rename. The flush brings out write errors
        // still waiting in the buffer, so that the test after it sees them.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << contents;
        out.flush();
        if (!out) {
            std::remove(temporary.c_str());
            return false;
        }
    }
    return std::rename(temporary.c_str(), path.c_str()) == 0;
}

std::string EscapeForMake(const std::string& path) {
    std::string out;
    for (char c : path) {
        if (c == ' ' || c == '#')
            out.push_back('\\');
        if (c == '$')
            out.push_back('$');
        out.push_back(c);
    }
    return out;
}

// Exit code 2 marks a wrong command line, apart from the 1 used for failures while compiling or
// writing.
int Usage() {
    std::cerr << "usage: zodikon-rc SCRIPT -o OUTPUT.cpp [-d DEPFILE] [--symbol NAME]\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    std::string script, output, depfile, symbol = "zodikon_linked_resources";
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option without its value matches no branch, since the script branch refuses a leading
        // '-', and so ends in Usage. A second script name does the same.
        const bool hasValue = i + 1 < argc;
        if (arg == "-o" && hasValue)
            output = argv[++i];
        else if (arg == "-d" && hasValue)
            depfile = argv[++i];
        else if (arg == "--symbol" && hasValue)
            symbol = argv[++i];
        else if (!arg.empty() && arg[0] != '-' && script.empty())
            script = arg;
        else
            return Usage();
    }
    if (script.empty() || output.empty())
        return Usage();

    rc::ScriptResult result;
    rc::CompileError error;
    if (!rc::ReadScript(script, LoadFile, result, error)) {
        std::cerr << error.text() << "\n";
        return 1;
    }
    // The source is built in memory first, so the output file is not touched until the script has
    // been read successfully.
    std::ostringstream source;
    rc::WriteResourceSource(result.resources, script, symbol, source);
    if (!WriteAtomically(output, source.str())) {
        std::cerr << output << ": cannot write the output\n";
        return 1;
    }
    // The rule makes the output depend on the files the script reader reports as read, one per
    // continued line, so that make rebuilds when one of them changes.
    if (!depfile.empty()) {
        std::string rule = EscapeForMake(output) + ":";
        for (const std::string& file : result.filesRead)
            rule += " \\\n  " + EscapeForMake(file);
        if (!WriteAtomically(depfile, rule + "\n")) {
            std::cerr << depfile << ": cannot write the dependency file\n";
            return 1;
        }
    }
    return 0;
}
