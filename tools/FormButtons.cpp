// Prints every button of the form, a line each: its name and the centre of its
// place in the client area at 96 dots per inch, for the scripts that click
// through the window with xdotool.
#include "FormDescription.h"

#include <cstdio>

int main() {
    for (const ButtonSpec& button : FormDescription::Buttons)
        std::printf("%s %d %d\n", button.name, button.left + button.width / 2,
                    button.top + button.height / 2);
}
