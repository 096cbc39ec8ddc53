#pragma once

#include <string>

// A jokes file (Data/4.res) of that many two-line dialogues, in the shipped
// file's format: a marker field before each joke, Windows-1251 text (here
// all ASCII), CR LF line ends and '#' for each comma.
inline std::string generatedJokes(int count)
{
    std::string file;
    for (int i = 1; i <= count; ++i) {
        file += "&\r\n- Doktor# ya zabyvayu vse\r\nchto mne govoryat. Anekdot " + std::to_string(i) + "\r\n";
        file += "- I davno eto u vas?\r\n- Chto davno?\r\n";
    }
    return file;
}
