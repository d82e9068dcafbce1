#pragma once
// Steps of a screen that need a screen, subsystem or layout not installed in this
// system yet.
#include <QString>

// What the clerk reads: "Operação não disponível: " + Falta + " ainda não está instalado
// neste sistema."
QString TextoSemSubsistema(const QString &Falta);
// Such a step of a screen: rolls back an open transaction of the module's database, tells
// the clerk what is missing and ends the action. A step inside a flow whose transaction
// holds earlier work (DesfazTransacao false) leaves that transaction to the flow.
[[noreturn]] void ParaSemSubsistema(const QString &Falta, bool DesfazTransacao = true);
