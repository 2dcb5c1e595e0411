// Lets a dialog be moved by dragging its caption, with the mouse or a finger,
// kept within the screen.

export function makeMovable(dialog, caption) {
    caption.style.touchAction = 'none';
    caption.addEventListener('pointerdown', (event) => {
        if (event.button !== 0)
            return;
        const box = dialog.getBoundingClientRect();
        const offsetX = event.clientX - box.left;
        const offsetY = event.clientY - box.top;
        caption.setPointerCapture(event.pointerId);
        const move = (moved) => {
            const left = Math.min(Math.max(0, moved.clientX - offsetX), window.innerWidth - box.width);
            const top = Math.min(Math.max(0, moved.clientY - offsetY), window.innerHeight - caption.offsetHeight);
            placeAt(dialog, left, top);
        };
        const stop = () => {
            caption.removeEventListener('pointermove', move);
            caption.removeEventListener('pointerup', stop);
            caption.removeEventListener('pointercancel', stop);
        };
        caption.addEventListener('pointermove', move);
        caption.addEventListener('pointerup', stop);
        caption.addEventListener('pointercancel', stop);
        event.preventDefault();
    });
}

export function placeAt(dialog, left, top) {
    dialog.style.margin = '0';
    dialog.style.inset = 'auto';
    dialog.style.left = `${Math.max(0, left)}px`;
    dialog.style.top = `${Math.max(0, top)}px`;
}
