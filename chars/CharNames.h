#pragma once

#include <QString>

#include <array>

// The display texts of the 256 character codes, as the character-set list shows them: a few
// control and space characters by name, every other code as its own character once filled.
class CharNameTable
{
public:
    // All 256 entries start empty.
    CharNameTable() = default;

    // Writes the names of 0, 8, 9, 10, 13, 27, 32 and 160.
    void WriteNames();

    // The entry of a code (0 to 255); an entry still empty first receives the code's character.
    const QString &Filled(int code);

    const QString &operator[](int code) const;

private:
    std::array<QString, 256> entries_;
};
