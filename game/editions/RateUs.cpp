/*
 * Asks the player for a rating at two configured points of progress. When the trigger is enabled,
 * it takes the level after the highest completed one, compares it with both points and shows the
 * window unless an answer is stored. The window's operations all end in Close, which stores the
 * answer and hides the window.
 */
#include <charconv>

#include "game/Namespaces.h"
#include "game/level/profile/QuorvelPlayerProfile.h"
#include "platform/app/Application.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "platform/render/Screen.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/controls/InputField.h"

namespace Telvane::EditionsUpgrade {

/// Asks for a rating in the store or a few words by mail. Whatever the player answers, it never asks again.
class RateUsWindow final : public Behaviour {
public:
    // Only the presence of this key counts, not its value. Another key would bring the window back
    // for players who have already answered.
    static constexpr std::string_view RateUsPrefsKey = "RateUsSanded";
    static constexpr std::string_view storeDetailsPage = "https://play.example.org/store/apps/details?id=";
    static constexpr std::string_view applicationId = "org.example.quorvel";

    static void Describe(Schema<RateUsWindow>& schema) {
        // Required, since ShowRateUs and SendEmail use the field without asking whether it is set.
        schema.Field("inputField", &RateUsWindow::_inputField).Required();
        schema.Field("email", &RateUsWindow::_email);
        schema.Operation("OpenStore", &RateUsWindow::OpenStore);
        schema.Operation("SendEmail", &RateUsWindow::SendEmail);
        schema.Operation("Close", &RateUsWindow::Close);
    }

    static bool Answered() { return Preferences::HasKey(RateUsPrefsKey); }

    // An answered window is actively hidden here, not just left alone. The input field gets the
    // focus only when the window has been switched on.
    void ShowRateUs() {
        Owner().SetActive(!Answered());
        if (Owner().ActiveSelf()) {
            _inputField->Focus();
        }
    }

    /// Escapes for a line of a mail address: every byte but letters, digits and a few marks as "%" and two hexadecimal
    /// digits, a space as "%20".
    static std::string MyEscapeUrl(std::string_view text) {
        // The percent sign is among the marks, so that one typed by the player is not taken for
        // the start of an escape.
        constexpr std::string_view marks = "&;:<>=?'/\\!#%+$,{}|^[]@\"`";
        std::string escaped;
        // Unsigned, so that the bytes of non-ASCII text count as above 126 and are escaped one by
        // one: "é" in UTF-8 becomes "%c3%a9".
        for (unsigned char byte : text) {
            if (byte == ' ') {
                escaped += "%20";
            } else if (byte < 32 || byte > 126 || marks.find(static_cast<char>(byte)) != marks.npos) {
                // Starts as "00" with its terminator, which std::to_chars does not write. A byte
                // below 16 gives one digit, written in the second place so that the leading zero
                // stays: a line feed, 10, becomes "%0a", while "&", 38, fills both places as
                // "%26".
                char digits[3] = {'0', '0', 0};
                std::to_chars(digits + (byte < 16 ? 1 : 0), digits + 2, byte, 16);
                escaped += '%';
                escaped += digits;
            } else {
                escaped += static_cast<char>(byte);
            }
        }
        return escaped;
    }

private:
    void OpenStore() {
        Screen::Get().OpenAddress(std::string(storeDetailsPage) + std::string(applicationId));
        Close();
    }

    void SendEmail() {
        const std::string address = "mailto:" + _email + "?subject=" + MyEscapeUrl(Application::ProductName()) +
                                    "&body=" + MyEscapeUrl(_inputField->GetText());
        // A failure is only logged: the window closes and the answer is stored all the same.
        if (!Screen::Get().OpenAddress(address)) {
            Log::Error("The feedback mail could not be opened");
        }
        Close();
    }

    void Close() {
        Preferences::SetString(RateUsPrefsKey, "True");
        Preferences::Save();
        Owner().SetActive(false);
    }

    Ref<InputField> _inputField;
    std::string _email = "support@example.org";
};

/// Opens the rate-us window on the map once the player has come far enough to judge the game.
class RateUsTrigger final : public Behaviour {
public:
    static void Describe(Schema<RateUsTrigger>& schema) {
        schema.Field("rateUsWindow", &RateUsTrigger::_rateUsWindow).Required();
        schema.Field("rateUsShowLevelFirst", &RateUsTrigger::_rateUsShowLevelFirst);
        schema.Field("rateUsShowLevelSecond", &RateUsTrigger::_rateUsShowLevelSecond);
    }

private:
    void HandleEnabled() override {
        const int furthest = FurthestLevel();
        // The match is exact, not "at least". With the defaults 6 and 14, the window shows once
        // level 5 is the highest completed, and not at 7. If it is left unanswered, it shows again
        // each time this is enabled at the same progress, and later at 14.
        if ((furthest == _rateUsShowLevelFirst || furthest == _rateUsShowLevelSecond) && !RateUsWindow::Answered()) {
            _rateUsWindow->ShowRateUs();
        }
    }

    /// The level after the highest one completed.
    static int FurthestLevel() {
        constexpr std::string_view prefix = "Level ";
        // With no completed level the result is 1.
        int highest = 0;
        for (const Quorvel::LevelResult& result : Quorvel::QuorvelPlayerProfile::Active()->GetLevelResults()) {
            const std::string& name = result.LevelName();
            int number = 0;
            if (result.Complete() && name.starts_with(prefix)) {
                auto [end, error] = std::from_chars(name.data() + prefix.size(), name.data() + name.size(), number);
                // The number must reach the end of the name: "Level 12" counts as 12, while "Level
                // 3b" stops at the "b" and is passed over.
                if (error == std::errc() && end == name.data() + name.size()) {
                    highest = std::max(highest, number);
                }
            }
        }
        return highest + 1;
    }

    Ref<RateUsWindow> _rateUsWindow;
    int _rateUsShowLevelFirst = 6;
    int _rateUsShowLevelSecond = 14;
};

REGISTER_CLASS(RateUsWindow);
REGISTER_CLASS(RateUsTrigger);

}  // namespace Telvane::EditionsUpgrade
