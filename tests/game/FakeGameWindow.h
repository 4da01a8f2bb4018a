// A window for game tests: records what the game asks of it, shows nothing.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/Game.h"

namespace gametest {

// The enabled or checked state of the window's commands as the game set them. Reading a
// command the game never set fails the test: a check that Pause disabled a command must not
// pass merely because nothing touched it.
class CommandStates {
public:
    void Set(std::string_view name, bool value) { values_[std::string(name)] = value; }
    // Sets the command's menu item and tool button, as the window does.
    void Set(game::CommandId command, bool value) {
        Set(game::Spec(command).MenuItem, value);
        if (!game::Spec(command).ToolButton.empty()) Set(game::Spec(command).ToolButton, value);
    }
    bool operator[](std::string_view name) const {
        const auto found = values_.find(std::string(name));
        if (found == values_.end()) {
            ADD_FAILURE() << "the game never set command " << name;
            return false;
        }
        return found->second;
    }
    bool WasSet(std::string_view name) const { return values_.count(std::string(name)) != 0; }
    void Clear() { values_.clear(); }
    bool operator==(const CommandStates&) const = default;

private:
    std::map<std::string, bool> values_;
};

class FakeGameWindow final : public game::GameWindow {
public:
    void Repaint() override { Log.push_back("repaint"); }
    void SetCommandEnabled(game::CommandId command, bool enabled) override { Enabled.Set(command, enabled); }
    void SetCommandChecked(game::CommandId command, bool checked) override { Checked.Set(command, checked); }
    void SetCommandText(game::CommandId command, const std::string& text) override {
        Texts[std::string(game::Spec(command).MenuItem)] = text;
        if (!game::Spec(command).ToolButton.empty()) Texts[std::string(game::Spec(command).ToolButton)] = text;
    }
    void SetMenusEnabled(bool enabled) override { Log.push_back(enabled ? "menus on" : "menus off"); }
    void LoadTheme(const std::string& path) override {
        Log.push_back("theme " + path);
        if (OnLoadTheme) OnLoadTheme();
    }
    void StartClock() override { Log.push_back("start clock"); }
    void StopClock() override { Log.push_back("stop clock"); }
    void ResumeClock() override { Log.push_back("resume clock"); }
    void ScheduleNewGame() override { Log.push_back("schedule"); }

    bool Has(const std::string& entry) const {
        for (const std::string& line : Log)
            if (line == entry) return true;
        return false;
    }

    std::vector<std::string> Log;
    std::function<void()> OnLoadTheme;  // runs inside LoadTheme, to look at the game at that moment
    CommandStates Enabled;
    CommandStates Checked;
    std::map<std::string, std::string> Texts;
};

class FakeAudio final : public game::GameAudio {
public:
    void PlayMusicFile(const std::string& path) override { Music.push_back(path); }
    void StartMusicFade(const std::string& musicFile) override { Music.push_back("fade " + musicFile); }
    bool MusicFadeDone() const override { return true; }
    void PauseMusic() override { Music.push_back("pause"); }
    void ResumeMusic() override { Music.push_back("resume"); }
    void LoadThemeEffects(const std::string& themeFile) override { EffectThemes.push_back(themeFile); }
    void PlayEffect(game::SoundEffect effect) override { Effects.push_back(effect); }
    void Release() override {}

    std::vector<std::string> Music;
    std::vector<std::string> EffectThemes;
    std::vector<game::SoundEffect> Effects;
};

}  // namespace gametest
