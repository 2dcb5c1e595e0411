// Offline use and updates: registers the service worker, and when a new version
// of the page has been fetched and waits, offers it with a button. The page
// reloads once the new version has taken over, and only when the user asked.
// A tab left open asks for a new version when it is looked at again, and hourly.

const UpdateCheckMilliseconds = 60 * 60 * 1000;

let updateAsked = false;

function showNotice(waiting) {
    const notice = document.getElementById('UpdateNotice');
    notice.hidden = false;
    notice.querySelector('button').onclick = () => {
        updateAsked = true;
        waiting.postMessage('activate');
    };
}

// A worker that has finished installing waits while an older one serves the
// page; the first worker of all takes over at once and needs no notice.
function watch(worker) {
    worker?.addEventListener('statechange', () => {
        if (worker.state === 'installed' && navigator.serviceWorker.controller)
            showNotice(worker);
    });
}

export function registerServiceWorker() {
    if (!('serviceWorker' in navigator))
        return;
    navigator.serviceWorker.addEventListener('controllerchange', () => {
        if (updateAsked)
            location.reload();
    });
    navigator.serviceWorker.register('./service_worker.js').then((registration) => {
        if (registration.waiting && navigator.serviceWorker.controller)
            showNotice(registration.waiting);
        watch(registration.installing);
        registration.addEventListener('updatefound', () => watch(registration.installing));
        // Offline, the check fails quietly and the next one tries again.
        const check = () => registration.update().catch(() => {});
        document.addEventListener('visibilitychange', () => {
            if (document.visibilityState === 'visible')
                check();
        });
        setInterval(check, UpdateCheckMilliseconds);
    }).catch(() => {});
}
