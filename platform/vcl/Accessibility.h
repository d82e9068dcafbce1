// Qt's accessibility while no assistive technology is attached.
//
// Qt 6.4 builds and caches a widget's accessible interface at its first show, hide, focus,
// state or text event whether anything listens or not (`QAccessible::updateAccessibility`
// asks for the interface before it asks whether accessibility is active), so every screen
// paid for interfaces no one read. Installed, each widget Qt asks about while accessibility
// is off gets a placeholder that Qt's events find invalid and pass over at once.
//
// When an assistive technology attaches (Qt's activation, `QAccessible::setActive(true)`),
// every placeholder is dropped and nothing of ours answers any more: Qt builds each widget's
// own interface (role, name, text, children) as it is asked, as it would without this unit.
// When it detaches, widgets asked about from then on get placeholders again; the interfaces
// built meanwhile stay.
#pragma once

// Installs the placeholders' factory and the activation watcher; does nothing before the
// Qt application exists or when already installed. Accessibility already active at the call
// leaves Qt's interfaces alone until it goes off.
void InstallQuietAccessibility();

// Takes the factory and the watcher out again and drops every placeholder still alive
// (their code goes with a module unloaded while Qt runs on). Nothing when not installed.
void RemoveQuietAccessibility();
