#!/usr/bin/env python3
"""Writes plugin/devices/DeviceRows.inc, one row per AVR part, from the part facts.

Usage: gen_device_rows.py PATH/TO/avr-parts.tsv > plugin/devices/DeviceRows.inc

The facts file lists, per table key and in build order, public facts about each
part: flash (and application/boot sections), EEPROM, start of SRAM, end of
internal data memory, page sizes, signature and debug interfaces. This script
turns them into the per-part values of the device table with the rules below,
fills the parts no source describes from a sibling part (FILLED), and checks
that the rules reproduce the values the table is known to hold for the parts on
the processor list and the reference rows (PINNED, CHECKED). The rows are
checked in; the build never runs this script. README.md next to the rows
explains every rule and every choice.
"""

import csv
import sys

# Flag bits (see DeviceRecord.h for the ones the options read).
ENHANCED = 0x00000100
TINY_MODEL = 0x00000200
SMALL_MODEL = 0x00000400
INTERNAL_ONLY = 0x00002000
FPSLIC = 0x00004000
SMALL_TINY_FAMILY = 0x00008000
RF_FAMILY = 0x00010000
STANDARD_PART = 0x00020000
NO_IO_AREA = 0x00040000
SMALL_FLASH_LIBRARY = 0x00080000
CAN_USB_MEGA256_FAMILY = 0x00100000
RF_USB_BRIDGE = 0x00200000
APP_BOOT_LAYOUT = 0x00400000
HVE_PART = 0x01000000
XMEGA_FAMILY = 0x04000000
REDUCED_CORE = 0x08000000
XMEGA_U_PART = 0x20000000

# Flags added and code address bits of each core variant (CoreVariants.h).
VARIANT_FLAGS = [0x3203, 0x1606, 0x3281, 0x1684, 0x2001CD4, 0x168C, 0x2001CDC]
VARIANT_CODE_BITS = [13, 13, 17, 17, 17, 23, 23]

NO_SRAM = {"1200", "tiny11", "tiny12", "tiny15", "tiny28"}
REDUCED = {"tiny4", "tiny5", "tiny9", "tiny10", "tiny20", "tiny40"}

# Parts whose instruction set lacks MOVW (and MUL): the classic AT90S core, the
# first ATmega pair, the early tinies, the USB controllers built on the classic
# core, and the reduced core. Every other part has the enhanced core.
CLASSIC_CORE = {
    "2313", "2323", "2333", "2343", "4414", "4433", "4434", "8515", "8534", "8535", "1200",
    "m103", "m603", "tiny11", "tiny12", "tiny15", "tiny22", "tiny26", "tiny28",
    "at43usb320a", "at43usb325", "at43usb326", "at43usb351m", "at43usb353m", "at43usb355",
    "at76c712", "at76c713",
} | REDUCED

# Parts with an external memory bus (XMEM, or EBI on the xmega A1 family).
# Every other part has internal data memory only.
EXTERNAL_BUS = {
    "4414", "8515", "m8515", "m103", "m603", "m161", "m162", "m64", "m64a", "m128", "m128a",
    "can32", "can64", "can128", "m640", "m1280", "m1281", "m2560", "m2561",
    "usb64", "usb128", "usb646", "usb647", "usb1286", "usb1287",
    "xm64a1", "xm128a1", "xm192a1", "xm256a1", "xm384a1", "xm64a1u", "xm128a1u",
}

MEGA256_FAMILY = {"m640", "m1280", "m1281", "m2560", "m2561"}
AUX_FLAG = {"xm16a4", "xm32a4", "xm64a4", "xm128a4"}

# Parts whose rows set none of the code addressing fields: they keep their core
# variant's code address bits and code page mask.
VARIANT_ADDRESSING = {"m128", "scr050"}

# Parts no public source describes: (sibling whose facts they take, changes).
# They get no identification code; see README.md for the reasons.
FILLED = {
    "m603": ("m103", {}),
    "m83": ("m8535", {}),
    "at43usb325": ("at43usb320a", {}),
    "at43usb326": ("at43usb320a", {}),
    "at43usb351m": ("at43usb355", {}),
    "at43usb353m": ("at43usb355", {}),
    "m164": ("m164p", {}),
    "m324": ("m324p", {}),
    "usb128": ("usb1287", {}),
    "usb64": ("usb647", {}),
    "at76c712": ("at43usb320a", {}),
    "at76c713": ("at43usb320a", {}),
    "tiny23u": ("tiny43u", {"flash_bytes": 0x800}),
    "xm384a1": ("xm256a1", {"app_bytes": 0x60000}),
    "m4hvd": ("m8hva", {"flash_bytes": 0x1000, "debugwire": "no"}),
    "m8hvd": ("m8hva", {"debugwire": "no"}),
    "scr050": ("scr100", {"eeprom_page_bytes": 0x8}),
    "xm32d4p": ("xm32d4", {}),
    "mx224e": ("xm256a3", {"app_bytes": 0x38000}),
}

# Values the table holds for the parts on the processor list and the reference
# rows: (core variant, code size, EEPROM size, data end, flags). Sizes given here
# win over the facts; variant and flags must come out of the rules unchanged.
PINNED = {
    "2313": (0, 0x800, 0x80, 0xE0, 0x00023203),
    "2323": (0, 0x800, 0x80, 0xE0, 0x00023203),
    "2333": (0, 0x800, 0x80, 0xE0, 0x00023203),
    "2343": (0, 0x800, 0x80, 0xE0, 0x00023203),
    "4414": (1, 0x1000, 0x100, 0x160, 0x00021606),
    "4433": (0, 0x1000, 0x100, 0xE0, 0x00023203),
    "4434": (1, 0x1000, 0x100, 0x160, 0x00023606),
    "8515": (1, 0x2000, 0x200, 0x260, 0x00021606),
    "8534": (1, 0x2000, 0x200, 0x160, 0x00023606),
    "8535": (1, 0x2000, 0x200, 0x260, 0x00023606),
    "m103": (3, 0x20000, 0x1000, 0x1000, 0x00021684),
    "m161": (3, 0x4000, 0x200, 0x460, 0x00021784),
    "m603": (3, 0x10000, 0x800, 0x1000, 0x00021684),
    "m83": (1, 0x2000, 0x200, 0x260, 0x00023706),
    "m163": (3, 0x4000, 0x200, 0x460, 0x00023784),
    "at94k": (3, 0x8000, 0, 0x4000, 0x00027784),
    "tiny22": (0, 0x800, 0x80, 0xE0, 0x00023203),
    "m323": (3, 0x8000, 0x400, 0x860, 0x00023784),
    "m16": (3, 0x4000, 0x200, 0x460, 0x00023784),
    "m128": (3, 0x20000, 0x1000, 0x1100, 0x00021784),
    "m8": (1, 0x2000, 0x200, 0x460, 0x00023706),
    "m8515": (1, 0x2000, 0x200, 0x260, 0x00021706),
    "tiny26": (0, 0x800, 0x80, 0xE0, 0x00023203),
    "m64": (3, 0x10000, 0x800, 0x1100, 0x00021784),
    "m32": (3, 0x8000, 0x400, 0x860, 0x00023784),
    "m162": (3, 0x4000, 0x200, 0x500, 0x00021784),
    "m169": (3, 0x4000, 0x200, 0x500, 0x00023584),
    "m8535": (1, 0x2000, 0x200, 0x260, 0x00023706),
    "tiny13": (0, 0x400, 0x40, 0xA0, 0x3203 | 0x100 | 0x8000 | 0x20000),
    "1200": (0, 0x400, 0x40, 0x20, 0x3203 | 0x40000),
    "m2560": (5, 0x40000, 0x1000, 0x2200, (0x168C | 0x100 | 0x100000 | 0x20000) & ~0x200),
    "xm128a1": (6, 0x22000, 0x800, 0x4000,
                (0x2001CDC | 0x4000000 | 0x400000 | 0x100 | 0x20000) & ~0x200),
    "tiny10": (1, 0x400, 0, 0x60, ((0x1606 & ~0x400) | 0x2000 | 0x8000000 | 0x20000)),
    "scr050": (3, 0x4000, 0, 0x400, (0x1684 | 0x2000 | 0x100 | 0x20000) & ~0x200),
}

# Further values of the reference rows, checked after the rules ran (the first
# four are set by the rules' exceptions above and below, the rest must follow).
CHECKED = {
    "tiny13": dict(bits=10, mask=1, attr=0x37, eep=4, flash=32, id=0x9007, dw=True),
    "1200": dict(ptr=-3, bits=10, mask=1, attr=0x37, eep=0, flash=0, id=0x9001),
    "m2560": dict(reg=0x1F, bits=18, mask=1, eep=8, flash=256, id=0x0980103F),
    "xm128a1": dict(app=0x20000, boot=0x2000, bits=18, mask=1, eep=32, flash=512,
                    id=0x0974C03F, attr=0),
    "tiny10": dict(bits=10, mask=1, eep=0, flash=128, id=0x9003, attr=0),
    "m128": dict(attr=0x68, eep=8, flash=256, id=0x0970203F),
    "scr050": dict(attr=0x57, reg=0x00, eep=8, flash=256, id=0x096C103F),
    "at94k": dict(id=0),
}
PAGE_OVERRIDES = {"tiny10": {"flash_page_bytes": 0x80}}
ID_OVERRIDES = {"scr050": 0x096C103F}


def hexval(text):
    return int(text, 16) if text else None


def read_facts(path):
    facts = {}
    order = []
    with open(path, newline="") as handle:
        for row in csv.DictReader(handle, delimiter="\t"):
            part = {"key": row["key"], "name": row["name"]}
            for field in ("flash_bytes", "app_bytes", "boot_bytes", "eeprom_bytes", "sram_start",
                          "data_end", "flash_page_bytes", "eeprom_page_bytes"):
                part[field] = hexval(row[field])
            part["signature"] = row["signature"] or None
            part["jtag"] = row["jtag"]
            part["debugwire"] = row["debugwire"]
            part["described"] = bool(row["flash_bytes"])
            facts[row["key"]] = part
            order.append(row["key"])
    return facts, order


def fill(facts, key):
    sibling, changes = FILLED[key]
    part = dict(facts[sibling])
    part.update(key=key, name=facts[key]["name"], signature=None, described=False)
    part.update(changes)
    return part


def code_bits(size):
    return max(size - 1, 1).bit_length()


def derive(part):
    key = part["key"]
    app_boot = key.startswith("xm") or key == "mx224e"
    if key in PINNED:
        _, part["flash_bytes"], part["eeprom_bytes"], part["data_end"], _ = PINNED[key]
        if app_boot:
            assert part["flash_bytes"] == part["app_bytes"] + part["boot_bytes"], key
    part.update(PAGE_OVERRIDES.get(key, {}))
    code = part["app_bytes"] + part["boot_bytes"] if app_boot else part["flash_bytes"]
    data_end = part["data_end"]

    if app_boot:
        variant = 6
    elif key in REDUCED:
        variant = 1
    elif code <= 0x2000:
        variant = 0 if data_end <= 0x100 else 1
    elif code <= 0x20000:
        variant = 2 if data_end <= 0x100 else 3
    else:
        variant = 5 if data_end <= 0x10000 else 6

    internal = key not in EXTERNAL_BUS
    described = part["described"]
    flags = 0
    cleared = 0
    if key not in NO_SRAM:
        flags |= STANDARD_PART
    if key not in CLASSIC_CORE:
        flags |= ENHANCED
    if internal:
        flags |= INTERNAL_ONLY
    if app_boot:
        flags |= APP_BOOT_LAYOUT | XMEGA_FAMILY
    if key in REDUCED:
        flags |= REDUCED_CORE
        cleared |= SMALL_MODEL
    if key in NO_SRAM:
        flags |= NO_IO_AREA
    if key == "at94k":
        flags |= FPSLIC
    if key == "at86rf401":
        flags |= RF_FAMILY | RF_USB_BRIDGE
    if key in ("at76c712", "at76c713"):
        flags |= SMALL_FLASH_LIBRARY | RF_USB_BRIDGE
    if key == "at43usb320a":
        flags |= SMALL_FLASH_LIBRARY
    if key == "m64hve":
        flags |= HVE_PART
    if key in ("xm64a1u", "xm128a1u"):
        flags |= XMEGA_U_PART
    if key[:3] in ("can", "usb") or key in MEGA256_FAMILY:
        flags |= CAN_USB_MEGA256_FAMILY
    if (described and part["debugwire"] == "yes" and code <= 0x2000
            and not key.startswith("m")):
        flags |= SMALL_TINY_FAMILY
    # The Tiny model's 8-bit pointers reach nothing useful when all RAM lies
    # above 0xFF and no external memory can be mapped low, and it does not
    # exist for the large cores.
    if app_boot or variant >= 5 or (internal and part["sram_start"] >= 0x100):
        cleared |= TINY_MODEL
    flags &= ~VARIANT_FLAGS[variant]
    cleared &= VARIANT_FLAGS[variant]

    if key == "scr050":
        register_attr = 0x00
    elif described and not app_boot and key != "m128" and part["sram_start"] >= 0x100:
        register_attr = 0x1F
    else:
        register_attr = 0x1C

    if key == "m128":
        part_attr = 0x68
    elif key == "scr050":
        part_attr = 0x57
    elif app_boot or key in REDUCED:
        part_attr = 0x00
    else:
        part_attr = 0x37

    if key in VARIANT_ADDRESSING:
        bits, mask = VARIANT_CODE_BITS[variant], 255
    else:
        bits, mask = code_bits(code), 1

    signature = part["signature"]
    if key in ID_OVERRIDES:
        device_id = ID_OVERRIDES[key]
    elif not signature:
        device_id = 0
    elif part["jtag"] == "yes":
        device_id = (int(signature[2:], 16) << 12) | 0x03F
    else:
        device_id = int(signature[2:], 16)

    return dict(
        key=key, name=part["name"], variant=variant, set=flags, clear=cleared,
        code=0 if app_boot else code,
        app=part["app_bytes"] if app_boot else 0, boot=part["boot_bytes"] if app_boot else 0,
        eeprom=part["eeprom_bytes"], data_end=data_end, bits=bits, mask=mask,
        ptr=-3 if key in NO_SRAM else 0, reg=register_attr, attr=part_attr,
        eep=part["eeprom_page_bytes"] or 0, flash=part["flash_page_bytes"] or 0,
        id=device_id, dw=part["debugwire"] == "yes", aux=key in AUX_FLAG,
    )


def check(row):
    key = row["key"]
    if key in PINNED:
        variant, code, eeprom, data_end, flags = PINNED[key]
        final = (VARIANT_FLAGS[row["variant"]] | row["set"]) & ~row["clear"]
        got = (row["variant"], row["code"] or row["app"] + row["boot"], row["eeprom"],
               row["data_end"], final)
        assert got == (variant, code, eeprom, data_end, flags), (key, [hex(v) for v in got])
    for field, value in CHECKED.get(key, {}).items():
        assert row[field] == value, (key, field, row[field], value)


def render(row):
    def h(value, width):
        return f"0x{value:0{width}X}"

    cells = [
        f'{{"{row["key"]}",'.ljust(15), f'"{row["name"]}",'.ljust(18), f'{row["variant"]},',
        h(row["set"], 8) + ",", h(row["clear"], 3) + ",", h(row["code"], 5) + ",",
        h(row["app"], 5) + ",", h(row["boot"], 4) + ",", h(row["eeprom"], 4) + ",",
        h(row["data_end"], 4) + ",", f'{row["bits"]},'.rjust(3), f'{row["mask"]},'.rjust(4),
        f'{row["ptr"]},'.rjust(3), h(row["reg"], 2) + ",", h(row["attr"], 2) + ",",
        f'{row["eep"]},'.rjust(3), f'{row["flash"]},'.rjust(4), h(row["id"], 8) + ",",
        ("true," if row["dw"] else "false,").ljust(6), ("true" if row["aux"] else "false") + "},",
    ]
    return " ".join(cells)


HEADER = """\
// Generated by tools/gen_device_rows.py from public part facts. Change the
// generator's rules and regenerate rather than editing rows by hand; README.md
// explains the rules and the values chosen for parts no source describes.
//
// One DeviceRow per part, in build order (DeviceRow.h documents the columns):
// key, name, core variant, flags set, flags cleared, code size (0: the
// application/boot sections make it), application section, boot section,
// EEPROM size, data end, code address bits, code page mask, data pointer size
// (0: the variant's), register attribute, part attributes, EEPROM page,
// flash page, device id, one-wire debug, auxiliary flag.
"""


def main():
    facts, order = read_facts(sys.argv[1])
    assert len(order) == len(set(order)) == 213
    rows = []
    for key in order:
        part = facts[key] if facts[key]["described"] else fill(facts, key)
        row = derive(part)
        check(row)
        rows.append(row)
    assert {r["key"] for r in rows} >= set(PINNED) | set(CHECKED)
    sys.stdout.write(HEADER)
    for row in rows:
        sys.stdout.write(render(row) + "\n")


if __name__ == "__main__":
    main()
