// A route answers with { status, type, body }; these make the usual ones.

export const reply = (type, body, status = 200) => ({ status, type, body });

export const plain = (text, status) => reply('text/plain; charset=utf-8', text, status);

export const json = (value, status) =>
  reply('application/json; charset=utf-8', JSON.stringify(value), status);

export const escapeHtml = (text) => text.replace(/[&<>"']/g, (mark) => `&#${mark.charCodeAt(0)};`);

/** A whole page around `markup`, in which the caller has escaped whatever came from outside. */
export const page = (title, markup, status) => reply('text/html; charset=utf-8', `<!DOCTYPE html>
<html lang="en">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>${escapeHtml(title)}</title>
<link rel="icon" href="data:,">
<link rel="stylesheet" href="/static/site.css">
<h1>${escapeHtml(title)}</h1>
${markup}
</html>`, status);

export const notFound = () => page('Not found', '<p>There is no such page.</p>', 404);
