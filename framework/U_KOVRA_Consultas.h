#pragma once
// Queries that routines of U_KOVRA open, for a flow that reads them ahead with its own
// (TDatabase::ReadAhead): the routine then takes its rows from what was read.
#include <QString>
#include <QVariant>

#include <memory>

class TQuery;

// The query RetornaConfiguracao opens for that column (not opened).
std::unique_ptr<TQuery> ConsultaConfiguracao(const QString &Campo);
// Whether RetornaConfiguracao now answers the column from a run's reads (it opens nothing).
bool ConfiguracaoGuardada(const QString &Campo);
// The query RetornaEmpresa opens (not opened).
std::unique_ptr<TQuery> ConsultaEmpresa();
// The query RetornaRamoAtividade opens for that company (not opened).
std::unique_ptr<TQuery> ConsultaRamoAtividade(double Empresa);
// The query RetornaCampos opens with these arguments (not opened).
std::unique_ptr<TQuery> ConsultaCampos(const QString &Tabela, const QString &Campo, const QString &CampoChave,
                                       const QString &Condicao, const QVariant &Chave);
