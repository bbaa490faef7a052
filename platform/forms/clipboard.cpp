/*
 * Passes clipboard calls through to the backend of the current window system. When there is no
 * window system, setText and clear do nothing and getText returns an empty string.
 */
#include "platform/forms/clipboard.h"
#include "platform/window/window_system.h"

namespace plat::forms {

namespace {

win::BackendPort* backend()
{
    win::WindowSystem* windows = win::WindowSystem::current();
    return windows ? &windows->backend() : nullptr;
}

} // namespace

void Clipboard::setText(std::string text)
{
    if (win::BackendPort* port = backend())
        port->setClipboardText(std::move(text));
}

std::string Clipboard::getText()
{
    win::BackendPort* port = backend();
    // A backend that holds no text also reads as an empty string.
    return port ? port->clipboardText().value_or(std::string()) : std::string();
}

void Clipboard::clear()
{
    if (win::BackendPort* port = backend())
        port->setClipboardText(std::nullopt);
}

} // namespace plat::forms
