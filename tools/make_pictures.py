#!/usr/bin/env python3
"""Draws the pictures that ship in content/Pictures: quiet scenes of the
program's own, to be chosen as the pictures of one's goals.

Run from anywhere:  python3 tools/make_pictures.py

Each scene is a function giving the colour of every pixel; the pictures are
written as PNG (8-bit RGB) through zlib of the standard library. The names are
Russian words that Windows-1251 holds, as the goals' picture files keep them.
"""

import math
import pathlib
import struct
import sys
import zlib

PICTURES = pathlib.Path(__file__).resolve().parent.parent / 'content' / 'Pictures'
WIDTH, HEIGHT = 320, 240


def png(width, height, pixel):
    rows = bytearray()
    for y in range(height):
        rows.append(0)  # no filter
        for x in range(width):
            rows.extend(pixel(x, y))

    def chunk(kind, data):
        body = kind + data
        return struct.pack('>I', len(data)) + body + struct.pack('>I', zlib.crc32(body) & 0xffffffff)

    header = struct.pack('>IIBBBBB', width, height, 8, 2, 0, 0, 0)
    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header) + chunk(b'IDAT', zlib.compress(bytes(rows), 9))
            + chunk(b'IEND', b''))


def mix(a, b, t):
    t = max(0.0, min(1.0, t))
    return tuple(int(a[i] + (b[i] - a[i]) * t) for i in range(3))


def sky(y, top=(40, 90, 160), bottom=(170, 210, 240)):
    return mix(top, bottom, y / HEIGHT)


def inside_circle(x, y, cx, cy, r):
    return (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def house_by_the_sea(x, y):
    if y > 170:
        return mix((30, 100, 160), (20, 60, 120), (y - 170) / 70) if x > 120 else mix((220, 200, 140), (200, 170, 110), (y - 170) / 70)
    if inside_circle(x, y, 260, 50, 22):
        return (255, 230, 120)
    if 30 <= x <= 100 and 120 <= y <= 170:
        if 55 <= x <= 72 and 140 <= y <= 170:
            return (110, 70, 40)
        if 80 <= x <= 94 and 130 <= y <= 145:
            return (180, 220, 250)
        return (240, 235, 220)
    if 20 <= x <= 110 and 85 <= y < 120 and abs(x - 65) <= (y - 85) * 45 / 35:
        return (180, 60, 50)
    return sky(y) if y < 160 else mix((120, 170, 90), (90, 140, 70), (y - 160) / 10)


def road_to_the_mountains(x, y):
    for peak, base, height, colour in ((90, 60, 110, (110, 120, 150)), (210, 100, 140, (90, 100, 135))):
        if y >= base and y <= 160 and abs(x - peak) <= (y - base) * 1.4:
            if y < base + 22:
                return (245, 245, 250)
            return colour
    if y > 160:
        half = 4 + (y - 160) * 1.1
        if abs(x - 160) <= half:
            return (120, 110, 100) if abs(x - 160) > 2 or (y // 8) % 2 else (240, 230, 120)
        return mix((110, 170, 80), (70, 130, 60), (y - 160) / 80)
    return sky(y)


def sunrise(x, y):
    if y > 150:
        glow = max(0.0, 1 - abs(x - 160) / 60) * (1 - (y - 150) / 90)
        return mix(mix((40, 60, 110), (20, 30, 70), (y - 150) / 90), (250, 180, 90), glow)
    if inside_circle(x, y, 160, 150, 40):
        return (255, 200, 90)
    return mix((250, 150, 80), (90, 80, 150), (150 - y) / 150)


def garden_in_bloom(x, y):
    if y < 120:
        return sky(y, (110, 170, 230), (200, 230, 250))
    for cx, cy, colour in ((40, 160, (230, 80, 120)), (100, 190, (250, 200, 60)), (170, 150, (200, 90, 200)),
                           (240, 185, (250, 120, 80)), (290, 145, (240, 240, 250)), (70, 215, (230, 60, 70)),
                           (210, 220, (250, 220, 90))):
        if inside_circle(x, y, cx, cy, 11):
            return (255, 230, 100) if inside_circle(x, y, cx, cy, 4) else colour
        if abs(x - cx) <= 1 and cy < y < cy + 30:
            return (60, 130, 50)
    return mix((120, 190, 90), (60, 130, 60), (y - 120) / 120)


def sailing_boat(x, y):
    if y > 160:
        wave = math.sin(x / 9 + y / 3) * 0.15
        return mix((40, 110, 170), (20, 60, 120), (y - 160) / 80 + wave)
    if 150 <= y <= 165 and 110 + (y - 150) <= x <= 210 - (y - 150):
        return (120, 70, 40)
    if 60 <= y < 150:
        if 158 <= x <= 160:
            return (90, 60, 40)
        if 162 <= x <= 162 + (y - 60) * 0.6:
            return (250, 250, 245)
        if 156 - (y - 60) * 0.45 <= x <= 156:
            return (235, 240, 250)
    return sky(y)


def starry_sky(x, y):
    if y > 200 - 15 * math.sin(x / 40):
        return (20, 30, 40)
    seed = (x * 73856093) ^ (y * 19349663)
    if seed % 997 == 0:
        return (255, 255, 230)
    if inside_circle(x, y, 250, 60, 24) and not inside_circle(x, y, 240, 52, 22):
        return (250, 240, 200)
    return mix((10, 15, 50), (40, 50, 110), y / HEIGHT)


def rainbow_over_the_field(x, y):
    if y > 170:
        return mix((140, 190, 70), (90, 150, 50), (y - 170) / 70)
    r = math.hypot(x - 160, y - 200)
    colours = [(230, 60, 60), (250, 150, 50), (250, 230, 70), (90, 190, 80), (70, 130, 220), (110, 80, 190)]
    band = int((170 - r) / 8)
    if 0 <= band < len(colours):
        return mix(colours[band], sky(y), 0.25)
    return sky(y)


def lighthouse(x, y):
    if y > 190:
        return mix((60, 70, 80), (40, 45, 55), (y - 190) / 50)
    half = 12 + (y - 70) * 0.08
    if 70 <= y <= 190 and abs(x - 100) <= half:
        return (200, 50, 50) if (y // 20) % 2 else (245, 245, 245)
    if 50 <= y < 70 and abs(x - 100) <= 10:
        return (255, 240, 150)
    if 40 <= y < 50 and abs(x - 100) <= 14 - (50 - y):
        return (60, 60, 70)
    beam = abs((y - 60) - (x - 100) * 0.25)
    if x > 110 and beam < 6 + (x - 110) * 0.12:
        return mix(sky(y, (30, 40, 90), (90, 110, 170)), (255, 245, 200), 0.45)
    if y > 175:
        return mix((40, 80, 130), (30, 60, 110), (y - 175) / 15)
    return sky(y, (30, 40, 90), (90, 110, 170))


SCENES = {
    'Дом у моря.png': house_by_the_sea,
    'Дорога в горы.png': road_to_the_mountains,
    'Восход солнца.png': sunrise,
    'Цветущий сад.png': garden_in_bloom,
    'Парусник.png': sailing_boat,
    'Звёздное небо.png': starry_sky,
    'Радуга над полем.png': rainbow_over_the_field,
    'Маяк.png': lighthouse,
}


def main():
    for name in SCENES:
        name.encode('cp1251')  # every name must be one the goal's picture file can hold
    PICTURES.mkdir(parents=True, exist_ok=True)
    for name, scene in SCENES.items():
        data = png(WIDTH, HEIGHT, scene)
        (PICTURES / name).write_bytes(data)
        print(f'{PICTURES / name}: {len(data)} bytes')
    return 0


if __name__ == '__main__':
    sys.exit(main())
