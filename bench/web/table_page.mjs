// What the page benches share: the median of a round's times, and the page
// opened at its 一覧 view with a way to wait for its performance marks.

export const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

// A page of the site at url, in the 一覧 view at 1280 × 800, with
// window.benchMarked(name): resolves when the page next sets that mark.
export async function openTableView(browser, url) {
  const page = await browser.newPage();
  await page.setViewport({ width: 1280, height: 800 });
  await page.goto(`${url}#table`, { waitUntil: 'networkidle0' });
  await page.waitForSelector('#tableView:not([hidden])');
  await page.evaluate(() => {
    window.benchMarked = (name) => new Promise((resolve) => {
      const seen = new PerformanceObserver((list) => {
        if (list.getEntries().some((e) => e.name === name)) {
          seen.disconnect();
          resolve();
        }
      });
      seen.observe({ entryTypes: ['mark'] });
    });
  });
  return page;
}
