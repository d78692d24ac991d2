#pragma once

class PlayLayer;

/// The level unit in pixels: a 480th of the window's width.
float ScaleFactor();

class LevelMaker {
public:
    /// Writes a level's header into a layer that has just been reset, and creates its actors.
    /// A number that is no level changes nothing.
    static void CreateLevel(int number, PlayLayer* layer);
};
