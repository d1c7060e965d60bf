// The CP932 converter of the page's tools, for converter_browser.cpp: the
// browser's TextDecoder("shift_jis") decodes CP932 as Windows and glibc do,
// and the way back is that decoder's mapping turned round, once per page.
mergeInto(LibraryManager.library, {
  // Converts n bytes at source (from: 0 UTF-8, 1 CP932) into at most room
  // bytes at target. Gives the bytes written, or -1 when some character does
  // not convert.
  kestrova_browser_convert: function (from, source, n, target, room) {
    if (!Module.kestrovaCodec) {
      const cp932 = new TextDecoder('shift_jis', { fatal: true });
      const utf8 = new TextDecoder('utf-8', { fatal: true });
      const encoder = new TextEncoder();
      let back = null;
      // Every two-byte code once, each followed by a line end, in one call.
      // The first code of a character wins, as in Windows' own table, and the
      // NEC-selected IBM rows (ED, EE) give way to the IBM ones (FA-FC).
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
        const map = new Uint16Array(0x10000);
        for (let b = 0xa1; b <= 0xdf; ++b) map[0xff61 + b - 0xa1] = b;
        codes.forEach((code, i) => {
          const t = texts[i];
          if (t.length !== 1 || t === '\ufffd' || code >> 8 === 0xed || code >> 8 === 0xee) return;
          const c = t.charCodeAt(0);
          if (map[c] === 0) map[c] = code;
        });
        return map;
      };
      Module.kestrovaCodec = {
        decode(bytes) {
          const text = cp932.decode(bytes);
          // The browser passes 0x80 through as U+0080; CP932 has no such byte.
          if (text.includes('\u0080')) throw new RangeError('not CP932');
          return text;
        },
        encode(bytes, to) {
          if (!back) back = turnRound();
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
        encoder,
      };
    }
    const codec = Module.kestrovaCodec;
    const bytes = HEAPU8.subarray(source, source + n);
    const to = HEAPU8.subarray(target, target + room);
    try {
      if (from === 1) {
        const text = codec.decode(bytes);
        const done = codec.encoder.encodeInto(text, to);
        return done.read < text.length ? -1 : done.written;
      }
      return codec.encode(bytes, to);
    } catch (e) {
      return -1;
    }
  },
});
