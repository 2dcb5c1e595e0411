// The page's modal boxes: the plain message box and the error box, shown one
// after another; each returns once the user has closed it.

const messageBox = () => document.getElementById('MessageBox');

// Shows one box: OK is focused; Enter, Space, Escape or a click on OK closes it.
function showBox(box) {
    const dialog = messageBox();
    dialog.classList.toggle('error', box.error);
    dialog.querySelector('.box-text').textContent = box.text;
    const ok = dialog.querySelector('button');
    return new Promise((resolve) => {
        const close = () => {
            ok.removeEventListener('click', close);
            dialog.removeEventListener('close', onClosed);
            if (dialog.open)
                dialog.close();
            resolve();
        };
        const onClosed = () => close();
        ok.addEventListener('click', close);
        // Escape closes a modal dialog by itself.
        dialog.addEventListener('close', onClosed);
        dialog.showModal();
        ok.focus();
    });
}

let queue = Promise.resolve();
let pending = 0;

// True while a box is shown or waiting to be shown.
export function boxesShowing() {
    return pending > 0;
}

// Shows the boxes in order, after any already shown; resolves when the last is closed.
export function showBoxes(boxes) {
    pending += boxes.length;
    queue = queue.then(async () => {
        for (const box of boxes) {
            await showBox(box);
            pending -= 1;
        }
    });
    return queue;
}
