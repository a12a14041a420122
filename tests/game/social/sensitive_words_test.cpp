/*
 * Checks that the word list takes its words from the keys of a string table, and that an edit box
 * is emptied when a listed word is typed into it.
 */
#include <gtest/gtest.h>

#include "engine/widgets/edit_box.h"
#include "game/social/model/sensitive_words_manager.h"
#include "support/game_driver.h"

namespace vh::test {
namespace {

TEST(SensitiveWords, AreTheKeysOfAStringTable) {
    SensitiveWordsManager words;
    words.addWords("");
    words.addWords(
        "\"abc\" = \"x\";\n\"tight\"=\"x\";\n// \"remark\" = \"x\";\n= \"x\";\n\"\" = \"x\";\n");

    EXPECT_TRUE(words.containSenetive("xxabcxx"));
    EXPECT_TRUE(words.containSenetive("tight"));
    // Case counts, and neither remarks nor empty keys become words. An empty word would be found
    // in every text.
    for (const char* text : {"ABC", "remark", "= \"x\";", ""}) {
        EXPECT_FALSE(words.containSenetive(text)) << text;
    }
}

TEST(SensitiveWords, EmptyTheBoxThatTheyAreTypedInto) {
    GameDriver game;
    game.showEmptyScene();
    const RefPtr<engine::EditBox> box = engine::create<engine::EditBox>(engine::Size(300, 50));
    box->setPosition({400, 300});
    game.show(box.get());

    game.tap(box.get());
    game.type("you dunderhead\n");
    game.waitForKey("sensitive_key");
    EXPECT_EQ(box->getText(), "");
}

}  // namespace
}  // namespace vh::test
