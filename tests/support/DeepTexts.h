#pragma once

#include <string>
#include <vector>

/// Texts that nest elements thousands deep, each in a disguise that a quick look for tags reads otherwise
/// than a parser does: a name that is no name, a comment that is never closed or closed early, a character
/// reference, a character cut short, a quote in a declaration. A file of these once overran the stack of
/// every start. Each nests as deep as `bytes` let it, since a longer file is refused before it is read.
inline std::vector<std::string> disguisedNestings(size_t bytes) {
    std::vector<std::string> texts;
    for (const std::string repeated : {"<a>< </</>", "<a>&#x</x;", "<a>\xC3</", "<a><!--></x>-->",
                                       "<a><?xml version=\"></x>\"?>", "<a>"}) {
        std::string text = "<stories>";
        if (repeated == "<a>")
            text += "<1 <!-- >";
        while (text.size() + repeated.size() <= bytes)
            text += repeated;
        texts.push_back(text);
    }
    return texts;
}
