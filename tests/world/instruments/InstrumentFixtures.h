/*
 * Registers in-memory content for the instrument tests: three notes with their clips, and a piano
 * screen template that refers to those notes by path. The note paths tie the two functions
 * together, so the fixtures register the notes as well before they instantiate the screen.
 */
#pragma once

#include <string>

#include "platform/engine/Content.h"

namespace instrumenttest {

// Three notes with their clips, registered in memory.
inline void RegisterNotes() {
    // Each note below names one of these clips as its sound, and the tests compare the same names
    // with what was played.
    engine::Content::RegisterResource("Audio/Clips", R"({"clips": [
        {"name": "note_c", "length": 2.0}, {"name": "note_d", "length": 2.0}, {"name": "note_e", "length": 2.0}]})");
    engine::Content::RegisterResource("Data/Notes/C", R"({"text": "C4", "sound": "note_c"})");
    engine::Content::RegisterResource("Data/Notes/D", R"({"text": "D4", "sound": "note_d"})");
    engine::Content::RegisterResource("Data/Notes/E", R"({"text": "E4", "sound": "note_e"})");
}

// A piano screen with keys C4, D4 and E4; its note label starts with templateText.
inline void RegisterScreen(const std::string& name, const std::string& templateText = "") {
    // Alpha 0 keeps a key invisible until it is tinted. Image and sensor sit on one object, so one
    // name serves both in noteObjectsInfoUI.
    auto key = [](const std::string& keyName) {
        return R"({"name": ")" + keyName + R"(", "components": [{"type": "Image", "color": [0, 0, 0, 0]},
                  {"type": "PointerUpAndDownSensor"}]})";
    };
    auto button = [](const std::string& buttonName) {
        return R"({"name": ")" + buttonName + R"(", "components": [{"type": "Image"}, {"type": "Button"}]})";
    };
    // Names in the PianoUI entry must match the children below, and the colours are repeated as
    // constants in PianoUITest. templateText goes in unescaped, so a quote or backslash in it
    // would change the JSON.
    engine::Content::RegisterTemplate(name, R"({"name": "PianoScreen", "components": [
        {"type": "AudioSource"},
        {"type": "PianoUI", "recordButton": "Record", "clearButton": "Clear", "playButton": "Play",
         "noteText": "NoteText", "initiallySelectedGO": "KeyC",
         "recordActiveColor": [1, 0, 0, 1], "recordInactiveColor": [0.5, 0, 0, 1],
         "clearActiveColor": [0, 0, 1, 1], "clearInactiveColor": [0, 0, 0.5, 1],
         "playActiveColor": [0, 1, 0, 1], "playInactiveColor": [0, 0.5, 0, 1],
         "highlighNoteColor": [1, 1, 0, 1],
         "noteObjectsInfoUI": [
            {"image": "KeyC", "sensor": "KeyC", "note": "Data/Notes/C"},
            {"image": "KeyD", "sensor": "KeyD", "note": "Data/Notes/D"},
            {"image": "KeyE", "sensor": "KeyE", "note": "Data/Notes/E"}]}],
      "children": [
        {"name": "NoteText", "components": [{"type": "TextLabel", "text": ")" +
                                                templateText + R"("}]},
        )" + button("Record") + "," + button("Clear") +
                                                "," + button("Play") + "," +
                                                button("OnClickCloseTransparentBackground") + "," + key("KeyC") + "," +
                                                key("KeyD") + "," + key("KeyE") + "]}");
}

}  // namespace instrumenttest
