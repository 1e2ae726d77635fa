#pragma once
// The shared colour picker, as the commands that offer a colour see it: the code toolbar's "C&ouleurs..."
// and "Font" colour button, the print settings' colour button, and the generator dialogs' colour boxes.

#include <QString>

#include <optional>

namespace kestrava {

class ColourPicker
{
public:
    virtual ~ColourPicker() = default;
    // Asks the user for a colour: its code ("#" and six upper-case hexadecimal digits), nothing when
    // the user cancels.
    virtual std::optional<QString> choose() = 0;
};

} // namespace kestrava
