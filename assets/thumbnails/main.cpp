/*
 * Offers the sheet-making job on the command line as `thumbnails`.
 */
#include "assets/thumbnails/Thumbnails.h"
#include "tools/assets/Command.h"

int main(int argc, char** argv) {
    return assets::RunCommand(argc, argv, {{"thumbnails", assets::MakeThumbnails}});
}
