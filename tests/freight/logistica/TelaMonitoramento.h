#pragma once
// The trip-monitoring screen of one load list of a company (1 unless named), shown as a document manager
// drives it (FormShow, then the action handlers), and what it leaves: its log lines and the
// integration log rows of its provider's API.
#include "ModuleDatabase.h"
#include "U_IntegracaoMonitoramentoViagens.h"

#include <Dialogs.h>

class TelaMonitoramento : public ModuleDatabase {
protected:
  TelaMonitoramento(int api, int romaneio, int empresa = 1) : api(api), romaneio(romaneio), empresa(empresa) {}

  std::unique_ptr<TF_IntegracaoMonitoramentoViagens> Tela() { return Tela(romaneio); }
  std::unique_ptr<TF_IntegracaoMonitoramentoViagens> Tela(int deRomaneio) {
    std::unique_ptr<TF_IntegracaoMonitoramentoViagens> tela(
        F_IntegracaoMonitoramentoViagens = new TF_IntegracaoMonitoramentoViagens(nullptr));
    tela->vCodigoEmpresa = empresa;
    tela->vSequencialRomaneio = deRomaneio;
    tela->FormShow(nullptr);
    return tela;
  }
  static QStringList Linhas(TF_IntegracaoMonitoramentoViagens &t) {
    QStringList linhas;
    for (int i = 0; i < t.memoRetorno->Lines()->Count(); ++i) linhas << t.memoRetorno->Lines()->Strings(i);
    return linhas;
  }
  // "Cancela", confirmed.
  void Cancela(TF_IntegracaoMonitoramentoViagens &t) {
    TScriptedDialogs dialogos;
    dialogos.Answer(mrYes, "Confirma o cancelamento");
    t.btnCancelaClick(nullptr);
    EXPECT_TRUE(dialogos.Unexpected().isEmpty()) << dialogos.Unexpected().join('|').toStdString();
  }
  // These columns of the log rows (l.… of the log, r.… of its resource), oldest first.
  std::vector<QStringList> LogRows(const QString &colunas) {
    return Rows(QString("SELECT %1 FROM kovra_mat.integracao_log l JOIN kovra_mat.integracao_recurso r "
                        "ON r.id_integracao_recurso = l.id_integracao_recurso WHERE r.id_integracao_api = %2 "
                        "ORDER BY l.id_integracao_log")
                    .arg(colunas)
                    .arg(api));
  }
  QString Estado() { return Estado(romaneio); }
  QString Estado(int deRomaneio) {
    return Rows(QString("SELECT NVL(status_monitoramento, '0') FROM kovra_ven.romaneio WHERE sequencial_romaneio = %1")
                    .arg(deRomaneio))[0][0];
  }

  const int api, romaneio, empresa;
};
