#!/usr/bin/python3
"""Draws the web site's default pictures, install/Img/DefaultBoy.jpg and
install/Img/DefaultGirl.jpg: a grey silhouette on a light background, shown
for a participant without a photo. Run with Debian's python3 (python3-pil);
the output is committed beside this script, so run it again only to change
the drawing."""

import os

from PIL import Image, ImageDraw

WIDTH, HEIGHT = 120, 150
BACKGROUND = (226, 230, 236)
FIGURE = (132, 140, 152)


def silhouette(long_hair):
    img = Image.new("RGB", (WIDTH, HEIGHT), BACKGROUND)
    d = ImageDraw.Draw(img)
    cx = WIDTH // 2
    if long_hair:
        # Hair falling to the shoulders, drawn behind the head.
        d.rounded_rectangle((cx - 33, 26, cx + 33, 100), radius=30, fill=FIGURE)
    # Shoulders and chest.
    d.ellipse((cx - 52, 92, cx + 52, 200), fill=FIGURE)
    # Neck and head.
    d.rectangle((cx - 11, 72, cx + 11, 100), fill=FIGURE)
    d.ellipse((cx - 27, 24, cx + 27, 84), fill=FIGURE)
    return img


def main():
    folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "install", "Img")
    os.makedirs(folder, exist_ok=True)
    for name, long_hair in (("DefaultBoy.jpg", False), ("DefaultGirl.jpg", True)):
        silhouette(long_hair).save(os.path.join(folder, name), "JPEG", quality=85, optimize=True)


if __name__ == "__main__":
    main()
