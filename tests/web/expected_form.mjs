// The window tests' expected table of Form1, which the build writes as JSON
// (expected_form_json.cpp), in the shape the page tests read it.
import { readFileSync } from 'node:fs';

export function expectedForm() {
  const path = process.env.KESTROVA_EXPECTED_FORM;
  if (!path) throw new Error('KESTROVA_EXPECTED_FORM is not set; run the page tests through scripts/test-web');
  const table = JSON.parse(readFileSync(path, 'utf8'));
  const rows = Object.fromEntries(table.controls.map((c) => [c.id, c]));
  // The page places every control from the client area's corner; the table
  // gives a control inside a frame from the frame's.
  const inClient = (c) => {
    if (c.parent === 'Form1') return { left: c.left, top: c.top };
    const frame = inClient(rows[c.parent]);
    return { left: frame.left + c.left, top: frame.top + c.top };
  };
  const controls = Object.fromEntries(table.controls.map((c) => [c.id, { ...c, ...inClient(c) }]));
  const [first, blank, ver, last] = table.versionLines;
  return {
    ...table,
    controls,
    prompts: Object.fromEntries(table.boxes.map((b) => [b.procedure, b.prompt])),
    versionPrompt: [first, blank, ver + table.release, last].join('\r\n'),
  };
}
