#pragma once

#include <string>
#include <string_view>

#include "store/text/screen_texts.hpp"
#include "store/text/text_names.hpp"

namespace swiss {

// A key of the installation's texts: the first form is the one shown, both are accepted.
struct Key {
    TextId shown;
    TextId second;
};

namespace keys {
inline constexpr Key yes{text::YesKey, text::YesKeySecond};
inline constexpr Key no{text::NoKey, text::NoKeySecond};
inline constexpr Key white{text::WhiteKey, text::WhiteKeySecond};
inline constexpr Key black{text::BlackKey, text::BlackKeySecond};
inline constexpr Key withdraw{text::WithdrawKey, text::WithdrawKeySecond};
inline constexpr Key takePart{text::TakePartKey, text::TakePartKeySecond};
inline constexpr Key noColour{text::NoColourKey, text::NoColourKeySecond};
inline constexpr Key quit{text::QuitKey, text::QuitKeySecond};
inline constexpr Key remove{text::RemoveKey, text::RemoveKeySecond};
}  // namespace keys

// Whether the whole answer is the key in either form; an answer of two letters never is.
inline bool isKey(const ScreenTexts& texts, std::string_view answer, Key key) {
    return answer == texts[key.shown] || answer == texts[key.second];
}

// The yes and the no key as a question offers them: "<Y> / <N>".
inline std::string yesOrNo(const ScreenTexts& texts) {
    return "<" + texts[keys::yes.shown] + "> / <" + texts[keys::no.shown] + ">";
}

}  // namespace swiss
