#!/bin/sh
# Scores the built site with Lighthouse in Debian's headless Chromium, served on
# localhost: performance and accessibility on a simulated phone (Lighthouse's
# default: a slow 4G network and a 4x slower processor) and on a desktop, with
# the total blocking time and the page's long tasks.
#     bench/web/lighthouse.sh build/web/site [PORT]
# Needs Lighthouse from npm: npm install -g lighthouse
set -eu
site=$1
port=${2:-8737}
out=$(mktemp -d)
python3 -m http.server "$port" --bind 127.0.0.1 --directory "$site" >/dev/null 2>&1 &
server=$!
trap 'kill $server; rm -rf "$out"' EXIT
sleep 1
export CHROME_PATH=${CHROME_PATH:-/usr/bin/chromium}
for form in mobile desktop; do
    preset=""
    [ "$form" = desktop ] && preset="--preset=desktop"
    lighthouse "http://127.0.0.1:$port/" --quiet $preset \
        --chrome-flags="--headless=new --no-sandbox --disable-gpu" \
        --only-categories=performance,accessibility --output=json --output-path="$out/$form.json"
    node -e '
const report = require(process.argv[1]);
const scores = Object.values(report.categories).map((c) => `${c.id} ${Math.round(c.score * 100)}`);
const audit = (id) => report.audits[id].displayValue;
console.log(`${process.argv[2]}: ${scores.join(", ")}; total blocking time ${audit("total-blocking-time")},` +
    ` first contentful paint ${audit("first-contentful-paint")}, time to interactive ${audit("interactive")}`);
for (const task of report.audits["long-tasks"].details?.items ?? [])
    console.log(`  long task ${Math.round(task.duration)} ms in ${task.url}`);
for (const a of Object.values(report.audits))
    if (a.score !== null && a.score < 1 && report.categories.accessibility.auditRefs.some((r) => r.id === a.id))
        console.log(`  accessibility: ${a.id}`);
' "$out/$form.json" "$form"
done
