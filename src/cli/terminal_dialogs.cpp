/*
 * Provides the command-line Dialogs, where nobody can answer a question. Messages go to standard
 * error as "title: text". AskYesNo returns its default, AskOkCancel returns Cancel, text boxes
 * return an empty answer and file choosers return nothing. The password is read once, from
 * standard input or from the terminal with echo off. It is then cached, so every later AskPassword
 * gets the same text, and enteredPassword can hand it on to protect a converted copy.
 */
#include "cli/terminal_dialogs.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>

namespace qm::cli {

void TerminalDialogs::ShowMessage(const std::string& text, const std::string& title, MessageIcon) {
    // The colon and space are written only when a title is given.
    std::cerr << (title.empty() ? "" : title + ": ") << text << '\n';
}

bool TerminalDialogs::AskYesNo(const std::string&, const std::string&, bool defaultYes, MessageIcon) {
    return defaultYes;
}

// False means Cancel, so any step that asks for confirmation does not go ahead.
bool TerminalDialogs::AskOkCancel(const std::string&, const std::string&) { return false; }

std::string TerminalDialogs::AskText(const std::string&, const std::string&, const std::string&) {
    return {};
}

std::string TerminalDialogs::AskPassword(const std::string& prompt, const std::string&) {
    // This is set on every call, including those answered from the cache.
    passwordAsked_ = true;
    // One password per run: a second question (after a wrong answer) gets the
    // same text instead of blocking a script.
    if (!cachedPassword_) {
        // An empty answer is cached as well, so a later call returns it without reading again.
        cachedPassword_ = passwordFromStdin_ ? ReadPasswordFromStdin() : ReadPasswordFromTerminal(prompt);
    }
    return *cachedPassword_;
}

std::optional<std::string> TerminalDialogs::ChooseFileToOpen(const std::string&, const std::string&,
                                                             const std::string&) {
    return std::nullopt;
}

std::optional<std::string> TerminalDialogs::ChooseFileToSave(const std::string&, const std::string&,
                                                             const std::string&, const std::string&) {
    return std::nullopt;
}

std::string ReadPasswordFromTerminal(const std::string& prompt) {
    // Opening /dev/tty reads from the user even when standard input is a pipe. O_NOCTTY stops the
    // open from making it the controlling terminal; without a terminal the result is empty.
    const int fd = ::open("/dev/tty", O_RDWR | O_NOCTTY);
    if (fd < 0) return {};
    FILE* tty = ::fdopen(fd, "r+");
    if (!tty) {
        ::close(fd);
        return {};
    }
    std::fprintf(tty, "%s ", prompt.c_str());
    std::fflush(tty);
    termios saved{};
    // When the attributes cannot be read, the line is still read, with echo left as it was.
    const bool haveAttributes = ::tcgetattr(fd, &saved) == 0;
    if (haveAttributes) {
        termios silent = saved;
        silent.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        ::tcsetattr(fd, TCSAFLUSH, &silent);
    }
    std::string line;
    for (int c = std::fgetc(tty); c != EOF && c != '\n'; c = std::fgetc(tty)) {
        line += static_cast<char>(c);
    }
    // Echo is restored before returning so the terminal is not left silent.
    if (haveAttributes) ::tcsetattr(fd, TCSAFLUSH, &saved);
    // With echo off the user's Enter was not shown, so a newline is written to move the terminal
    // to the next line.
    std::fputc('\n', tty);
    std::fclose(tty);
    // This removes the carriage return that a CRLF line ending leaves.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

std::string ReadPasswordFromStdin() {
    std::string line;
    std::getline(std::cin, line);
    // As on the terminal, a trailing carriage return from a CRLF line is dropped.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

}  // namespace qm::cli
