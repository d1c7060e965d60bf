// The CP932 converter of the page's tools, for converter_browser.cpp: the
// browser's TextDecoder("shift_jis") decodes CP932 as Windows and glibc do;
// its mapping is read out of it once per page, and used both ways.
// kestrovaCodec is this library's helper, which Emscripten puts beside the
// functions that list it in their __deps.
/* global kestrovaCodec */
mergeInto(LibraryManager.library, {
  // The codec, made on first use.
  $kestrovaCodec: function () {
    if (!Module.kestrovaCodec) {
      const utf8 = new TextDecoder('utf-8', { fatal: true });
      // Every two-byte code once, each followed by a line end, through the
      // browser's decoder in one call: the code unit each code decodes to
      // (0 for none), so that a field's few bytes are decoded here, at no
      // cost of a decoder call. Lead bytes 81-9F and E0-FC; trail bytes
      // 40-FC but 7F.
      let forth = null;
      let back = null;
      const turnRound = () => {
        const codes = [];
        const bytes = [];
        for (let lead = 0x81; lead <= 0xfc; ++lead) {
          if (lead >= 0xa0 && lead < 0xe0) continue;
          for (let trail = 0x40; trail <= 0xfc; ++trail) {
            if (trail === 0x7f) continue;
            codes.push((lead << 8) | trail);
            bytes.push(lead, trail, 10);
          }
        }
        const texts = new TextDecoder('shift_jis').decode(new Uint8Array(bytes)).split('\n');
        forth = new Uint16Array(0x10000);
        back = new Uint16Array(0x10000);
        for (let b = 0xa1; b <= 0xdf; ++b) back[0xff61 + b - 0xa1] = b;
        codes.forEach((code, i) => {
          const t = texts[i];
          if (t.length !== 1 || t === '\ufffd') return;
          const c = t.charCodeAt(0);
          forth[code] = c;
          // The first code of a character wins on the way back, as in
          // Windows' own table, and the NEC-selected IBM rows (ED, EE) give
          // way to the IBM ones (FA-FC).
          if (code >> 8 !== 0xed && code >> 8 !== 0xee && back[c] === 0) back[c] = code;
        });
      };
      Module.kestrovaCodec = {
        // The code unit of every two-byte code, 0 for none.
        pairs() {
          if (!forth) turnRound();
          return forth;
        },
        // UTF-8 bytes to CP932 in to; the bytes written, or -1.
        encode(bytes, to) {
          if (!back) turnRound();
          const text = utf8.decode(bytes);
          let at = 0;
          for (const ch of text) {
            const c = ch.codePointAt(0);
            const code = c < 0x80 ? c : c < 0x10000 ? back[c] : 0;
            if (code === 0 && c !== 0) return -1;
            if (code > 0xff) {
              if (at + 2 > to.length) return -1;
              to[at++] = code >> 8;
              to[at++] = code & 0xff;
            } else {
              if (at + 1 > to.length) return -1;
              to[at++] = code;
            }
          }
          return at;
        },
      };
    }
    return Module.kestrovaCodec;
  },
  // Writes the code unit of every two-byte code (lead << 8 | trail), 0 for
  // none, as 65 536 16-bit units at target: the module decodes CP932 itself
  // by them.
  kestrova_browser_cp932_pairs__deps: ['$kestrovaCodec'],
  kestrova_browser_cp932_pairs: function (target) {
    new Uint16Array(HEAPU8.buffer, target, 0x10000).set(kestrovaCodec().pairs());
  },
  // Converts n UTF-8 bytes at source into CP932, at most room bytes at
  // target (the module decodes CP932 itself, by the pairs). Gives the bytes
  // written, or -1 when some character does not convert.
  kestrova_browser_convert__deps: ['$kestrovaCodec'],
  kestrova_browser_convert: function (source, n, target, room) {
    const codec = kestrovaCodec();
    const bytes = HEAPU8.subarray(source, source + n);
    const to = HEAPU8.subarray(target, target + room);
    try {
      return codec.encode(bytes, to);
    } catch {
      return -1;  // UTF-8 that is not
    }
  },
});
