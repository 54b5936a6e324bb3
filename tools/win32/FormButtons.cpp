// Prints the size of the form's client area, then every button of the form, a
// line each: its name and the centre of its place in the client area, at 96
// dots per inch. For the scripts that click through the window with xdotool.
#include "FormDescription.h"

#include <cstdio>

int main() {
    using namespace FormDescription;
    std::printf("client %d %d\n", Form.clientWidth, Form.clientHeight);
    for (const ButtonSpec& button : Buttons)
        std::printf("%s %d %d\n", button.name, button.left + button.width / 2,
                    button.top + button.height / 2);
}
