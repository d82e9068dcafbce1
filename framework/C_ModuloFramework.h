#pragma once
// What the base forms take from the module frame and the global routines.
#include <DBTables.h>
#include <siLang.h>

#include <QImage>

// The module's language switch (the data module's), or none before the module started.
TsiLangDispatcher *DespachanteIdiomaModulo();
// The current record of the query really changed.
bool VerificaRegistroAlterado(TQuery *Query);
// The current company's logo; a null image when there is none or it cannot be read.
QImage RetornaLogotipoEmpresa();
// The session user may perform the action on the form.
bool VerificaPermissao(const QString &Acao, const QString &Form);
// A browse-grid form was created: the audit log may write from now on.
void AtivaLogAuditoriaModulo();
