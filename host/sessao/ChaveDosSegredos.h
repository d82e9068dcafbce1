#pragma once
#include <QString>

// Where the host finds the key the database's stored secrets are encrypted with:
// KOVRA_KEY_FILE, else the clerk's own copy (~/.config/kovra/chave-segredos, mode 0600, as the
// installation guide puts it) when it is there; empty when neither is.
QString ArquivoDaChave();
// Without the key: the functions that will not work, for the clerk at login.
QString SemChaveDosSegredos();
