#pragma once
// A placeholder for the settings dialog until it is built on the common
// dialog frame: a plain modal window captioned "Settings" with a "Close"
// button (result 1). It changes nothing.

class QWidget;

int ShowSettingsPlaceholder(QWidget *owner);
