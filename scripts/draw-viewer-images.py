#!/usr/bin/python3
"""Draws the images of the chess game viewer package (install/Viewers/Chess):
gamelink.gif, the "view game" link of the site's game rows, a 16x16 board
of 4x4 squares under a play triangle. Needs PIL (Debian's python3-pil);
run it from anywhere after changing the drawing, and commit its output with
it."""

from pathlib import Path

from PIL import Image, ImageDraw

SIZE = 16
LIGHT = (240, 217, 181)
DARK = (181, 136, 99)
FRAME = (90, 60, 40)
ARROW = (40, 90, 200)


def draw_gamelink():
    image = Image.new("RGB", (SIZE, SIZE), FRAME)
    draw = ImageDraw.Draw(image)
    cell = (SIZE - 2) // 4
    for row in range(4):
        for col in range(4):
            x, y = 1 + col * cell, 1 + row * cell
            colour = LIGHT if (row + col) % 2 == 0 else DARK
            draw.rectangle([x, y, x + cell, y + cell], fill=colour)
    # The triangle says "play": the link opens the game in the viewer.
    draw.polygon([(5, 3), (5, 12), (12, 7)], fill=ARROW, outline=(255, 255, 255))
    return image.convert("P", palette=Image.ADAPTIVE, colors=16)


def main():
    folder = Path(__file__).resolve().parent.parent / "install" / "Viewers" / "Chess"
    draw_gamelink().save(folder / "gamelink.gif")


if __name__ == "__main__":
    main()
