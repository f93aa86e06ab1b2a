#!/usr/bin/env python3
"""Draws the icon sheet install/IMG/icons.bmp: the button and menu images of
the main window on a grid of 12 columns and 8 rows of 32 x 32 pixel cells,
as a 24-bit bitmap.

    scripts/make-icons.py [output.bmp]

Plain Python, no libraries: each cell is drawn at four times its size from
simple shapes (polygons, ellipses, thick lines) and averaged down, which
smooths the edges. The background is pure white and so is the sheet's
bottom-left pixel, the transparent colour. The icon store turns every pixel
whose red, green and blue are all 224 or more into pure white after scaling,
so light surfaces inside an icon (paper) keep one channel below 224.
"""

import math
import os
import struct
import sys

CELL = 32
COLS, ROWS = 12, 8
SS = 4  # supersampling factor

WHITE = (255, 255, 255)
PAPER = (255, 250, 205)
INK = (55, 55, 65)
BLACK = (20, 20, 20)
GREY = (150, 150, 160)
LIGHT = (200, 200, 210)
BLUE = (40, 95, 200)
SKY = (120, 170, 235)
GREEN = (40, 160, 60)
RED = (205, 40, 40)
YELLOW = (240, 190, 30)
ORANGE = (235, 130, 30)
BROWN = (140, 90, 45)


class Canvas:
    """One cell at SS times its size; coordinates are in cell pixels (0..32)."""

    def __init__(self):
        n = CELL * SS
        self.n = n
        self.px = [[WHITE] * n for _ in range(n)]

    def _spans(self, edges, y):
        xs = []
        for (x0, y0, x1, y1) in edges:
            if (y0 <= y < y1) or (y1 <= y < y0):
                xs.append(x0 + (y - y0) * (x1 - x0) / (y1 - y0))
        xs.sort()
        return [(xs[i], xs[i + 1]) for i in range(0, len(xs) - 1, 2)]

    def poly(self, pts, color):
        """Fills a polygon (even-odd rule)."""
        p = [(x * SS, y * SS) for (x, y) in pts]
        edges = [(p[i][0], p[i][1], p[(i + 1) % len(p)][0], p[(i + 1) % len(p)][1]) for i in range(len(p))]
        ymin = max(0, int(math.floor(min(y for _, y in p))))
        ymax = min(self.n - 1, int(math.ceil(max(y for _, y in p))))
        for sy in range(ymin, ymax + 1):
            for (a, b) in self._spans(edges, sy + 0.5):
                for sx in range(max(0, int(math.ceil(a - 0.5))), min(self.n - 1, int(math.floor(b - 0.5))) + 1):
                    self.px[sy][sx] = color

    def rect(self, x0, y0, x1, y1, color):
        self.poly([(x0, y0), (x1, y0), (x1, y1), (x0, y1)], color)

    def box(self, x0, y0, x1, y1, fill, border=INK, w=1.5):
        """A filled rectangle with a border of width w inside it."""
        self.rect(x0, y0, x1, y1, border)
        self.rect(x0 + w, y0 + w, x1 - w, y1 - w, fill)

    def ellipse(self, cx, cy, rx, ry, color, steps=48):
        self.poly([(cx + rx * math.cos(2 * math.pi * i / steps), cy + ry * math.sin(2 * math.pi * i / steps))
                   for i in range(steps)], color)

    def circle(self, cx, cy, r, color):
        self.ellipse(cx, cy, r, r, color)

    def ring(self, cx, cy, r, w, color, inner=WHITE):
        self.circle(cx, cy, r, color)
        self.circle(cx, cy, r - w, inner)

    def line(self, x0, y0, x1, y1, w, color, caps=True):
        dx, dy = x1 - x0, y1 - y0
        length = math.hypot(dx, dy) or 1
        nx, ny = -dy / length * w / 2, dx / length * w / 2
        self.poly([(x0 + nx, y0 + ny), (x1 + nx, y1 + ny), (x1 - nx, y1 - ny), (x0 - nx, y0 - ny)], color)
        if caps:
            self.circle(x0, y0, w / 2, color)
            self.circle(x1, y1, w / 2, color)

    def polyline(self, pts, w, color):
        for a, b in zip(pts, pts[1:]):
            self.line(a[0], a[1], b[0], b[1], w, color)

    def arc(self, cx, cy, r, a0, a1, w, color, steps=24):
        pts = [(cx + r * math.cos(math.radians(a0 + (a1 - a0) * i / steps)),
                cy + r * math.sin(math.radians(a0 + (a1 - a0) * i / steps))) for i in range(steps + 1)]
        self.polyline(pts, w, color)

    def down(self):
        """The cell averaged down to CELL x CELL pixels."""
        out = []
        for y in range(CELL):
            row = []
            for x in range(CELL):
                r = g = b = 0
                for sy in range(y * SS, y * SS + SS):
                    for c in self.px[sy][x * SS:x * SS + SS]:
                        r += c[0]
                        g += c[1]
                        b += c[2]
                k = SS * SS
                row.append((round(r / k), round(g / k), round(b / k)))
            out.append(row)
        return out


# --- shapes used by several icons

def sheet(c, x0=8, y0=3, x1=25, y1=29, fold=6, fill=PAPER):
    c.poly([(x0, y0), (x1 - fold, y0), (x1, y0 + fold), (x1, y1), (x0, y1)], INK)
    c.poly([(x0 + 1.5, y0 + 1.5), (x1 - fold - 0.6, y0 + 1.5), (x1 - 1.5, y0 + fold + 0.6), (x1 - 1.5, y1 - 1.5),
            (x0 + 1.5, y1 - 1.5)], fill)
    c.poly([(x1 - fold, y0), (x1 - fold, y0 + fold), (x1, y0 + fold)], INK)


def text_lines(c, x0, x1, y0, n, gap=4, color=GREY):
    for i in range(n):
        c.rect(x0, y0 + i * gap, x1 - (4 if i == n - 1 else 0), y0 + i * gap + 1.6, color)


def arrow(c, direction, color, hollow=False):
    """A broad arrow pointing up, down, left or right."""
    pts = [(16, 3), (28, 16), (21, 16), (21, 29), (11, 29), (11, 16), (4, 16)]
    rot = {"up": lambda x, y: (x, y), "down": lambda x, y: (x, 32 - y), "left": lambda x, y: (y, x),
           "right": lambda x, y: (32 - y, x)}[direction]
    p = [rot(x, y) for (x, y) in pts]
    c.poly(p, color)
    if hollow:
        inner = [(16, 7.2), (23.5, 14.5), (19.2, 14.5), (19.2, 27.2), (12.8, 27.2), (12.8, 14.5), (8.5, 14.5)]
        c.poly([rot(x, y) for (x, y) in inner], WHITE)


def triangle(c, direction):
    p = {"left": [(22, 6), (22, 26), (8, 16)], "right": [(10, 6), (10, 26), (24, 16)]}[direction]
    c.poly(p, BLACK)


def floppy(c, dx=0, dy=0, s=1.0):
    def t(x, y):
        return (dx + x * s, dy + y * s)
    c.poly([t(4, 4), t(25, 4), t(28, 7), t(28, 28), t(4, 28)], BLUE)
    c.poly([t(9, 4), t(23, 4), t(23, 12), t(9, 12)], LIGHT)
    c.poly([t(18, 5.5), t(21, 5.5), t(21, 10.5), t(18, 10.5)], BLUE)
    c.poly([t(8, 17), t(24, 17), t(24, 28), t(8, 28)], PAPER)
    c.poly([t(10, 20), t(22, 20), t(22, 21.3), t(10, 21.3)], GREY)
    c.poly([t(10, 23.5), t(22, 23.5), t(22, 24.8), t(10, 24.8)], GREY)


def person(c, cx, top, s, color):
    c.circle(cx, top + 3.5 * s, 3.5 * s, color)
    c.ellipse(cx, top + 13 * s, 6 * s, 5 * s, color)


def star(c, cx, cy, r, color):
    pts = []
    for i in range(10):
        rr = r if i % 2 == 0 else r * 0.42
        a = -math.pi / 2 + i * math.pi / 5
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    c.poly(pts, color)


def pawn(c, cx, fill):
    c.circle(cx, 9, 4, INK)
    c.circle(cx, 9, 2.8, fill)
    c.poly([(cx - 3, 12), (cx + 3, 12), (cx + 5, 24), (cx - 5, 24)], INK)
    c.poly([(cx - 2, 13.2), (cx + 2, 13.2), (cx + 3.7, 22.8), (cx - 3.7, 22.8)], fill)
    c.rect(cx - 7, 23, cx + 7, 28, INK)
    c.rect(cx - 5.8, 24.2, cx + 5.8, 26.8, fill)


# --- the icons, by cell

def i_new(c):
    sheet(c)
    star(c, 9, 8, 6, YELLOW)


def i_open(c):
    c.poly([(3, 8), (11, 8), (13, 11), (26, 11), (26, 27), (3, 27)], BROWN)
    c.poly([(4.5, 9.5), (10.4, 9.5), (12.4, 12.5), (24.5, 12.5), (24.5, 25.5), (4.5, 25.5)], YELLOW)
    c.poly([(8, 16), (30, 16), (25, 27), (3, 27)], BROWN)
    c.poly([(9, 17.5), (28, 17.5), (24, 25.7), (5, 25.7)], (250, 210, 90))


def i_save(c):
    floppy(c)


def i_save_all(c):
    floppy(c, 6, 0, 0.8)
    floppy(c, 0, 6, 0.8)


def i_refresh(c):
    c.arc(16, 16, 10, 200, 500, 4, GREEN)
    c.poly([(22, 1), (30, 8), (20, 11)], GREEN)


def i_copy(c):
    sheet(c, 4, 2, 19, 22, 5)
    sheet(c, 12, 9, 27, 30, 5)
    text_lines(c, 15, 24, 17, 3)


def i_cut(c):
    c.line(10, 3, 21, 21, 3, GREY)
    c.line(22, 3, 11, 21, 3, GREY)
    c.ring(9, 24, 5, 2.5, RED)
    c.ring(23, 24, 5, 2.5, RED)


def i_paste(c):
    c.box(5, 5, 27, 30, BROWN, BROWN)
    c.rect(8, 9, 24, 27, PAPER)
    text_lines(c, 10, 22, 13, 3)
    c.box(11, 2, 21, 8, GREY, INK, 1.2)


def i_print(c):
    c.box(9, 3, 23, 14, PAPER)
    c.box(3, 12, 29, 24, GREY)
    c.circle(25, 16, 1.4, GREEN)
    c.box(8, 20, 24, 30, PAPER)
    text_lines(c, 10, 22, 23, 2)


def i_report(c):
    sheet(c)
    c.rect(11, 8, 19, 10, BLUE)
    text_lines(c, 11, 23, 13, 4)


def i_email(c):
    c.box(3, 8, 29, 25, PAPER)
    c.polyline([(4, 9), (16, 18), (28, 9)], 1.8, INK)


def i_monitor(c):
    c.box(3, 4, 29, 22, SKY, INK, 2)
    c.rect(14, 22, 18, 26, INK)
    c.rect(9, 26, 23, 28.5, INK)


def i_help(c):
    c.circle(16, 16, 13, BLUE)
    c.arc(16, 12, 4.5, 180, 405, 3.2, WHITE, 16)
    c.line(19.2, 15.2, 16, 18.5, 3.2, WHITE)
    c.line(16, 18.5, 16, 20, 3.2, WHITE)
    c.circle(16, 25, 2, WHITE)


def plus(c, cx, cy, r, w, color):
    c.rect(cx - w / 2, cy - r, cx + w / 2, cy + r, color)
    c.rect(cx - r, cy - w / 2, cx + r, cy + w / 2, color)


def i_add(c):
    plus(c, 16, 16, 12, 7, GREEN)


def i_add_all(c):
    plus(c, 11, 11, 8, 5, GREEN)
    plus(c, 21, 21, 8, 5, GREEN)


def i_modify(c):
    c.line(7, 25, 24, 8, 6, YELLOW, caps=False)
    c.poly([(24.5, 3.8), (28.2, 7.5), (26.1, 9.6), (22.4, 5.9)], RED)
    c.poly([(4.9, 22.9), (9.1, 27.1), (3, 29)], BROWN)


def i_remove(c):
    c.rect(4, 12.5, 28, 19.5, RED)


def i_ok(c):
    c.polyline([(5, 17), (13, 25), (27, 7)], 5, GREEN)


def i_exit(c):
    c.box(4, 3, 18, 29, BROWN, INK)
    c.circle(15, 16, 1.3, YELLOW)
    c.line(14, 16, 24, 16, 3.5, RED)
    c.poly([(22, 9), (30, 16), (22, 23)], RED)


def i_left_triangle(c):
    triangle(c, "left")


def i_right_triangle(c):
    triangle(c, "right")


def i_left(c):
    arrow(c, "left", BLUE)


def i_right(c):
    arrow(c, "right", BLUE)


def i_up(c):
    arrow(c, "up", BLUE)


def i_down(c):
    arrow(c, "down", BLUE)


def i_up_black(c):
    arrow(c, "up", BLACK)


def i_up_white(c):
    arrow(c, "up", BLACK, hollow=True)


def i_down_black(c):
    arrow(c, "down", BLACK)


def i_down_white(c):
    arrow(c, "down", BLACK, hollow=True)


def i_fill(c):
    c.poly([(5, 13), (16, 4), (26, 15), (15, 26)], INK)
    c.poly([(7.5, 13), (16, 6.5), (23.5, 15), (15, 23.5)], LIGHT)
    c.poly([(5, 13), (26, 15), (15, 26)], BLUE)
    c.ellipse(27, 24, 2.5, 4, BLUE)


def i_forbidden(c):
    c.ring(16, 16, 13, 4, RED)
    c.line(7, 7, 25, 25, 4, RED, caps=False)


def i_graph(c):
    c.rect(4, 3, 6, 28, INK)
    c.rect(4, 26, 29, 28, INK)
    c.polyline([(8, 22), (13, 15), (18, 18), (26, 7)], 2.5, RED)


def i_web(c):
    c.circle(16, 16, 13, BLUE)
    c.ring(16, 16, 13, 1.2, SKY, BLUE)
    for rx in (5.5,):
        c.ellipse(16, 16, rx, 13, SKY)
        c.ellipse(16, 16, rx - 1.2, 11.8, BLUE)
    c.rect(15.4, 3, 16.6, 29, SKY)
    c.rect(3, 15.4, 29, 16.6, SKY)
    c.rect(5, 9.4, 27, 10.6, SKY)
    c.rect(5, 21.4, 27, 22.6, SKY)


def i_grid(c):
    for v in (4, 12, 20, 28):
        c.rect(v - 1, 4 - 1, v + 1, 28 + 1, INK)
        c.rect(4 - 1, v - 1, 28 + 1, v + 1, INK)


def i_barcode(c):
    x = 4.0
    for w in (1.5, 1, 3, 1, 2, 1, 1, 3, 2, 1, 1.5, 1, 3):
        c.rect(x, 5, x + w, 27, BLACK)
        x += w + 0.9


def i_broom(c):
    c.line(26, 3, 15, 17, 2.5, BROWN)
    c.poly([(11, 14), (19, 20), (13, 30), (2, 24)], YELLOW)
    c.line(11, 14, 19, 20, 2, BROWN)


def i_sort(c):
    for i, w in enumerate((6, 10, 14, 18)):
        c.rect(4, 5 + i * 6, 4 + w, 8 + i * 6, BLUE)
    c.rect(24, 4, 27, 22, INK)
    c.poly([(20, 21), (31, 21), (25.5, 29)], INK)


def i_table(c):
    c.box(3, 5, 29, 27, PAPER)
    c.rect(3, 5, 29, 11, BLUE)
    for y in (16, 21):
        c.rect(3, y, 29, y + 1.2, INK)
    for x in (12, 20):
        c.rect(x, 5, x + 1.2, 27, INK)


def i_acceleration(c):
    c.arc(16, 20, 12, 180, 360, 3.5, INK)
    c.arc(16, 20, 12, 300, 360, 3.5, RED, 8)
    c.line(16, 20, 24, 11, 2.5, RED)
    c.circle(16, 20, 2.5, INK)
    c.rect(3, 26, 29, 28, INK)


def i_category(c):
    c.poly([(3, 10), (18, 4), (29, 15), (17, 28), (3, 23)], BROWN)
    c.poly([(5, 11.4), (17.6, 6.3), (26.6, 15.1), (16.6, 25.7), (5, 21.8)], YELLOW)
    c.circle(9.5, 16, 2.2, WHITE)


def i_kfactor(c):
    c.box(3, 3, 29, 29, SKY, BLUE, 2)
    c.line(11, 8, 11, 24, 3.5, INK)
    c.line(11, 17, 21, 8, 3.5, INK)
    c.line(14, 14.5, 22, 24, 3.5, INK)


def i_options(c):
    teeth = 8
    pts = []
    for i in range(teeth * 4):
        a = 2 * math.pi * i / (teeth * 4)
        r = 14 if (i % 4) in (0, 1) else 10.5
        pts.append((16 + r * math.cos(a + math.pi / teeth / 4), 16 + r * math.sin(a + math.pi / teeth / 4)))
    c.poly(pts, GREY)
    c.ring(16, 16, 10.5, 1.2, INK, GREY)
    c.circle(16, 16, 4, WHITE)


def i_pair(c):
    pawn(c, 9, PAPER)
    pawn(c, 23, BLACK)


def i_pairing_number(c):
    c.box(3, 3, 29, 29, PAPER)
    for v in (12.5, 19.5):
        c.line(v, 8, v - 1, 24, 2.2, INK)
        c.line(8, v - 0.5, 24, v - 0.5, 2.2, INK)


def i_period(c):
    c.box(4, 5, 28, 29, PAPER)
    c.rect(4, 5, 28, 11, RED)
    c.rect(9, 2, 11, 8, INK)
    c.rect(21, 2, 23, 8, INK)
    for row in range(3):
        for col in range(4):
            c.rect(7.5 + col * 5, 14 + row * 5, 10 + col * 5, 16.5 + row * 5, GREY)


def i_rating_star(c):
    star(c, 16, 17, 14, ORANGE)
    star(c, 16, 17, 10.5, YELLOW)


def i_team(c):
    person(c, 8, 6, 0.9, GREY)
    person(c, 24, 6, 0.9, GREY)
    person(c, 16, 9, 1.1, BLUE)


def i_title(c):
    c.poly([(4, 24), (4, 9), (10, 16), (16, 6), (22, 16), (28, 9), (28, 24)], ORANGE)
    c.poly([(5.8, 22.5), (5.8, 13.5), (10.3, 18.6), (16, 9.4), (21.7, 18.6), (26.2, 13.5), (26.2, 22.5)], YELLOW)
    c.rect(4, 24, 28, 28, ORANGE)
    for x in (10, 16, 22):
        c.circle(x, 26, 1.3, RED)


def i_simulation(c):
    c.box(4, 4, 28, 28, PAPER, INK, 2)
    for (x, y) in ((10, 10), (22, 10), (16, 16), (10, 22), (22, 22)):
        c.circle(x, y, 2.3, BLACK)


ICONS = {
    (0, 0): i_new, (1, 0): i_open, (2, 0): i_save, (3, 0): i_save_all, (4, 0): i_refresh, (5, 0): i_copy,
    (6, 0): i_cut, (7, 0): i_paste, (8, 0): i_print, (9, 0): i_report, (10, 0): i_email, (11, 0): i_monitor,
    (0, 1): i_help, (1, 1): i_add, (2, 1): i_add_all, (3, 1): i_modify, (5, 1): i_remove, (6, 1): i_ok,
    (7, 1): i_exit, (8, 1): i_left_triangle, (9, 1): i_left, (10, 1): i_right_triangle, (11, 1): i_right,
    (0, 2): i_up, (1, 2): i_up_black, (2, 2): i_up_white, (3, 2): i_down, (4, 2): i_down_black,
    (5, 2): i_down_white, (6, 2): i_fill, (7, 2): i_forbidden, (8, 2): i_graph, (9, 2): i_web, (10, 2): i_grid,
    (11, 2): i_barcode, (0, 3): i_broom, (1, 3): i_sort, (2, 3): i_table, (3, 3): i_acceleration,
    (4, 3): i_category, (5, 3): i_kfactor, (6, 3): i_options, (7, 3): i_pair, (8, 3): i_pairing_number,
    (9, 3): i_period, (10, 3): i_rating_star, (0, 4): i_team, (1, 4): i_title, (11, 4): i_simulation,
}


def write_bmp(path, pixels, width, height):
    """A 24-bit bitmap, rows bottom-up, each padded to four bytes."""
    stride = (width * 3 + 3) & ~3
    data = bytearray()
    for y in range(height - 1, -1, -1):
        row = bytearray()
        for (r, g, b) in pixels[y]:
            row += bytes((b, g, r))
        row += b"\0" * (stride - len(row))
        data += row
    header = struct.pack("<2sIHHI", b"BM", 14 + 40 + len(data), 0, 0, 14 + 40)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    with open(path, "wb") as f:
        f.write(header + info + data)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "install", "IMG", "icons.bmp")
    width, height = COLS * CELL, ROWS * CELL
    sheet_px = [[WHITE] * width for _ in range(height)]
    for (col, row), draw in ICONS.items():
        c = Canvas()
        draw(c)
        cell = c.down()
        for y in range(CELL):
            sheet_px[row * CELL + y][col * CELL:(col + 1) * CELL] = cell[y]
    os.makedirs(os.path.dirname(os.path.abspath(out)), exist_ok=True)
    write_bmp(out, sheet_px, width, height)


if __name__ == "__main__":
    main()
