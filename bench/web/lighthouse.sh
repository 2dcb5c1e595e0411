#!/bin/sh
# Scores the built site with Lighthouse in Debian's headless Chromium, served on
# localhost compressed as a web host serves it: performance, accessibility and
# best practices on a simulated phone (Lighthouse's default: a slow 4G network
# and a 4x slower processor) and on a desktop, with the largest paint, the
# total blocking time, the first visit's transfer and the page's long tasks.
# Each run starts with the machine's load average: a busy machine scores lower.
#     bench/web/lighthouse.sh build/web/site [PORT]
# Needs Lighthouse from npm: npm install -g lighthouse
set -eu
site=$1
port=${2:-8737}
out=$(mktemp -d)
python3 "$(dirname "$0")/serve_compressed.py" "$site" "$port" &
server=$!
trap 'kill $server; rm -rf "$out"' EXIT
sleep 1
export CHROME_PATH=${CHROME_PATH:-/usr/bin/chromium}
for form in mobile desktop; do
    preset=""
    [ "$form" = desktop ] && preset="--preset=desktop"
    echo "load average before the $form run: $(cut -d' ' -f1-3 /proc/loadavg)"
    lighthouse "http://127.0.0.1:$port/" --quiet $preset \
        --chrome-flags="--headless=new --no-sandbox --disable-gpu" \
        --only-categories=performance,accessibility,best-practices --output=json --output-path="$out/$form.json"
    node -e '
const report = require(process.argv[1]);
const scores = Object.values(report.categories).map((c) => `${c.id} ${Math.round(c.score * 100)}`);
const audit = (id) => report.audits[id].displayValue;
console.log(`${process.argv[2]}: ${scores.join(", ")}; largest paint ${audit("largest-contentful-paint")},` +
    ` total blocking time ${audit("total-blocking-time")}, first contentful paint ${audit("first-contentful-paint")},` +
    ` transfer ${audit("total-byte-weight")}`);
const largest = report.audits["largest-contentful-paint-element"]?.details?.items?.[0]?.items?.[0]?.node;
if (largest)
    console.log(`  largest paint: ${largest.snippet}`);
for (const task of report.audits["long-tasks"].details?.items ?? [])
    console.log(`  long task ${Math.round(task.duration)} ms in ${task.url}`);
for (const category of ["accessibility", "best-practices"]) {
    for (const a of Object.values(report.audits))
        if (a.score !== null && a.score < 1 && report.categories[category].auditRefs.some((r) => r.id === a.id))
            console.log(`  ${category}: ${a.id}`);
}
' "$out/$form.json" "$form"
done
