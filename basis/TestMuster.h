#pragma once
// An extended POSIX regular expression, the C library's, for the tests that read a program's
// texts: std::regex took most of a test file's compile time and, in the checks of PDF pages'
// text, most of its run.

#include <regex.h>

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

namespace basis {

class TMuster {
  public:
    explicit TMuster(const std::string& ausdruck) {
        if (regcomp(&roh_, ausdruck.c_str(), REG_EXTENDED) != 0) throw std::invalid_argument(ausdruck);
        if (roh_.re_nsub >= Gruppen) {
            regfree(&roh_);
            throw std::invalid_argument("zu viele Gruppen: " + ausdruck);
        }
    }
    ~TMuster() { regfree(&roh_); }
    TMuster(const TMuster&) = delete;
    TMuster& operator=(const TMuster&) = delete;

    // The groups of the first match in text (0: the whole match; a group that took no part is
    // empty), or nothing when there is none.
    std::vector<std::string> Suche(const std::string& text) const {
        regmatch_t gruppen[Gruppen];
        if (regexec(&roh_, text.c_str(), Gruppen, gruppen, 0) != 0) return {};
        std::vector<std::string> teile;
        for (std::size_t i = 0; i <= roh_.re_nsub; ++i)
            teile.push_back(gruppen[i].rm_so < 0 ? std::string()
                                                 : text.substr(static_cast<std::size_t>(gruppen[i].rm_so),
                                                               static_cast<std::size_t>(gruppen[i].rm_eo - gruppen[i].rm_so)));
        return teile;
    }

  private:
    static constexpr std::size_t Gruppen = 16;
    regex_t roh_;
};

}  // namespace basis
