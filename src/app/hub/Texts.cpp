/*
 * Picks font files by language and runs the pool of text messages. Creating a message takes one
 * from the spares, lists it in `activeTextMessages` and sets it up; freeing it moves it back to
 * `freeTextMessages` and cleans it up. Releasing destroys the spares alone, so active messages
 * must be freed first if they are to go too.
 */
#include "app/GameManagerBase.h"
#include "app/LocalizationManager.h"
#include "objects/TextMessage.h"

using namespace engine;

namespace {

/// The languages with a script of their own have a font of their own.
std::string FontFile(const std::string& family, LanguageType language) {
    // A Latin language gets "font.fnt"; any other has its file suffix between "font" and ".fnt".
    const bool isLatin = LocalizationManager::IsLatinLanguage(language);
    return family + (isLatin ? "" : LocalizationManager::GetFileSuffix(language)) + ".fnt";
}

}  // namespace

std::string GameManagerBase::GetFontNameForLanguage(LanguageType language) {
    return FontFile("font", language);
}

std::string GameManagerBase::GetFontNameForLanguageNoOutline(LanguageType language) {
    return FontFile("font_nooutline", language);
}

std::string GameManagerBase::GetFontNameForCurrentLanguage() {
    return GetFontNameForLanguage(LocalizationManager::Get().currentLanguage);
}

std::string GameManagerBase::GetFontNameForCurrentLanguageNoOutline() {
    return GetFontNameForLanguageNoOutline(LocalizationManager::Get().currentLanguage);
}

TextMessage* GameManagerBase::CreateTextMessage(const std::string& text, Vec2 position, float duration,
                                                Node* parent, int zOrder) {
    return CreateTextMessage(text, GetFontNameForCurrentLanguage(), position, duration, parent, zOrder);
}

TextMessage* GameManagerBase::CreateTextMessage(const std::string& text, const std::string& fontFile,
                                                Vec2 position, float duration, Node* parent, int zOrder) {
    // The plain pointer refers to the message held in the active list; callers give it back
    // through `FreeTextMessage`.
    TextMessage* message = activeTextMessages.emplace_back(GetTextMessageFromFreeList());
    message->Setup(text, fontFile, position, duration, parent, zOrder);
    return message;
}

RefPtr<TextMessage> GameManagerBase::GetTextMessageFromFreeList() {
    return TakeSpare(freeTextMessages);
}

void GameManagerBase::FreeTextMessage(TextMessage* message) {
    // A message that `MoveValue` does not move is not cleaned up either.
    if (MoveValue(message, activeTextMessages, freeTextMessages)) message->Cleanup();
}

void GameManagerBase::FreeAllTextMessages() {
    while (!activeTextMessages.empty()) {
        // Cleanup precedes the move, after which `back()` would name another message.
        activeTextMessages.back()->Cleanup();
        MoveLast(activeTextMessages, freeTextMessages);
    }
}

void GameManagerBase::ReleaseAllTextMessages() {
    // Needs the list intact, so the clearing follows.
    for (TextMessage* message : freeTextMessages) message->Destroy();
    freeTextMessages.clear();
}
