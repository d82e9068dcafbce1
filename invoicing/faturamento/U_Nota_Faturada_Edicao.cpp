// The invoiced-notes browser's editing side: adding, changing and deleting a note through
// the outbound-note editor, and what the note's dataset checks when one is stored.
#include "U_Nota_Faturada.h"

#include "U_Faturamento.h"
#include "U_Faturamento_Nota_Saida.h"
#include "U_Gera_Nota_Saida.h"
#include "U_KOVRA.h"

#include <DBGrids.h>
#include <Dialogs.h>
#include <ExtCtrls.h>
#include <SysUtils.h>

namespace {

void Executa(const QString &sql, double chave) {
  auto q = ConsultaFaturamento(sql);
  q->ParamByName("chave")->SetAsFloat(chave);
  q->ExecSQL();
}

}  // namespace

void TF_Nota_Faturada::CriaEdicao() {
  Panel_Lateral = CreateControl<TPanel>(this, this, "Panel_Lateral");
  Panel_Lateral->SetAlign(alRight);
  Panel_Lateral->SetWidth(104);
  auto botao = [this](const QString &nome, const QString &titulo, int y) {
    auto *b = CreateControl<TSpeedButton>(this, Panel_Lateral, nome);
    b->SetCaption(titulo);
    b->SetBounds(4, y, 96, 24);
    return b;
  };
  b_Adiciona = botao("b_Adiciona", "&Adiciona", 4);
  b_modifica = botao("b_modifica", "&Modifica", 31);
  b_excluir = botao("b_excluir", "&Exclui", 58);
  PopupNotas = CriaPopup(this, "PopupNotas");
  Adiciona1 = CriaItem(this, PopupNotas, "Adiciona1", "Adiciona", "Ins");
  Modifica1 = CriaItem(this, PopupNotas, "Modifica1", "Modifica", "Enter");
  Exclui2 = CriaItem(this, PopupNotas, "Exclui2", "Exclui", "Ctrl+Del");
  // A menu entry acts only when its button is there and enabled.
  for (auto [item, b] : {std::pair{Adiciona1, b_Adiciona}, std::pair{Modifica1, b_modifica}, std::pair{Exclui2, b_excluir}})
    item->OnClick = [b](TComponent *) {
      if (b->Enabled() && b->Visible()) b->Click();
    };
  DBGrid1->SetPopupMenu(PopupNotas);
  DBGrid1->OnDblClick = [this](TComponent *) {
    if (b_modifica->Enabled() && b_modifica->Visible()) b_modifica->Click();
  };
  b_Adiciona->OnClick = [this](TComponent *s) { b_AdicionaClick(s); };
  b_modifica->OnClick = [this](TComponent *s) { b_modificaClick(s); };
  b_excluir->OnClick = [this](TComponent *s) { b_excluirClick(s); };

  Q_Distribuido = ConsultaNomeada(this, "Q_Distribuido",
                                  "SELECT COUNT(*) DISTRIBUIDO FROM KOVRA_VEN.ITEM_PEDIDO_LOTE L, KOVRA_VEN.ITEM_PEDIDO I,\n"
                                  "  KOVRA_VEN.PEDIDO P WHERE P.SEQUENCIAL_ROMANEIO = :romaneio\n"
                                  "  AND I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
                                  "  AND L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO AND L.DISTRIBUIDO = 1");
  Q_VerificaBExcluir = ConsultaNomeada(this, "Q_VerificaBExcluir",
                                       "SELECT COUNT(*) NOTAS FROM KOVRA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_PEDIDO = :pedido\n"
                                       "  AND SITUACAO IN ('C','R')");
  UpdateSQL1->InsertSQL()->SetText(
      "INSERT INTO KOVRA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, ESPECIE,\n"
      "  SERIE, DATA_SAIDA, DATA_EMISSAO, TOTAL_PRODUTOS, VALOR_TOTAL, QUANTIDADE_VOLUMES, ESPECIE_VOLUMES, MARCA,\n"
      "  SITUACAO, SEQUENCIAL_ROMANEIO, PESO_LIQUIDO, PESO_BRUTO, CODIGO_CLIENTE, SEQUENCIAL_TRANSPORTADORA,\n"
      "  TIPO_FRETE, FRETE, OBSERVACOES, SEQUENCIAL_CATEGORIA_PEDIDO, OBSERVACOES_CORPO, SELO_FISCAL,\n"
      "  SEQUENCIAL_CONDICAO_PAGAMENTO, ALIQUOTA_FRETE, SELO_FISCAL_NUMERO, SELO_FISCAL_DIGITO, SELO_FISCAL_SERIE, ORIGEM)\n"
      "VALUES (:SEQUENCIAL_NOTA_SAIDA, :NOTA_SAIDA, :SEQUENCIAL_PEDIDO, :CODIGO_EMPRESA, :ESPECIE, :SERIE,\n"
      "  TRUNC(:DATA_SAIDA), TRUNC(:DATA_EMISSAO), :TOTAL_PRODUTOS, :VALOR_TOTAL, :QUANTIDADE_VOLUMES, :ESPECIE_VOLUMES,\n"
      "  :MARCA, :SITUACAO, :SEQUENCIAL_ROMANEIO, :PESO_LIQUIDO, :PESO_BRUTO, :CODIGO_CLIENTE,\n"
      "  :SEQUENCIAL_TRANSPORTADORA, :TIPO_FRETE, :FRETE, :OBSERVACOES, :SEQUENCIAL_CATEGORIA_PEDIDO,\n"
      "  :OBSERVACOES_CORPO, :SELO_FISCAL, :SEQUENCIAL_CONDICAO_PAGAMENTO, :ALIQUOTA_FRETE, :SELO_FISCAL_NUMERO,\n"
      "  :SELO_FISCAL_DIGITO, :SELO_FISCAL_SERIE, 'A')");
  // The editor also changes the carrier, the brand and the payment condition.
  UpdateSQL1->ModifySQL()->SetText(UpdateSQL1->ModifySQL()->Text().replace(
      "SELO_FISCAL_SERIE = :SELO_FISCAL_SERIE\n",
      "SELO_FISCAL_SERIE = :SELO_FISCAL_SERIE, MARCA = :MARCA,\n"
      "  SEQUENCIAL_TRANSPORTADORA = :SEQUENCIAL_TRANSPORTADORA,\n"
      "  SEQUENCIAL_CONDICAO_PAGAMENTO = :SEQUENCIAL_CONDICAO_PAGAMENTO\n"));
  Q_Nota_Fiscal->BeforeInsert = [this](TDataSet *) {
    if (novo_registro != 1) Abort();
  };
  Q_Nota_Fiscal->OnNewRecord = [this](TDataSet *d) { Q_Nota_FiscalNewRecord(d); };
  Q_Nota_Fiscal->BeforePost = [this](TDataSet *d) { Q_Nota_FiscalBeforePost(d); };
  Q_Nota_Fiscal->AfterPost = [this](TDataSet *d) { Q_Nota_FiscalAfterPost(d); };
}

TF_Faturamento_Nota_Saida *TF_Nota_Faturada::Editor() {
  if (!F_Faturamento_Nota_Saida) F_Faturamento_Nota_Saida = new TF_Faturamento_Nota_Saida(this);
  return F_Faturamento_Nota_Saida;
}

void TF_Nota_Faturada::PreparaEdicao() {
  const bool manual = RetornaConfiguracao("faturamento_manual").toInt() == 1;
  for (TSpeedButton *b : {b_Adiciona, b_modifica, b_excluir}) b->SetVisible(manual);
  for (TMenuItem *m : {Adiciona1, Modifica1, Exclui2}) m->SetVisible(manual);
  Q_Distribuido->Close();
  if (Dividido() && RamoFrigorifico()) {
    Q_Distribuido->ParamByName("romaneio")->SetValue(Romaneio());
    Q_Distribuido->Open();
  }
}

void TF_Nota_Faturada::HabilitaEdicao() {
  const bool vazio = !Q_Nota_Fiscal->Active() || Q_Nota_Fiscal->IsEmpty();
  bool direito = false;
  if (!vazio) direito = Q_Nota_Fiscal->FieldByName("ALTERAR_NOTA_SAIDA")->AsInteger() == 1;
  else {
    auto q = ConsultaFaturamento("SELECT NVL(MAX(ALTERAR_NOTA_SAIDA),0) ALTERAR FROM KOVRA_RH.FUNCIONARIO WHERE USERNAME = USER");
    q->Open();
    direito = q->FieldByName("ALTERAR")->AsInteger() == 1;
  }
  const bool distribuido = F_Faturamento && F_Faturamento->distribuido;
  const bool livre = Q_Distribuido->Active() && Q_Distribuido->FieldByName("DISTRIBUIDO")->AsInteger() == 0;
  b_Adiciona->SetEnabled(direito && !(RamoFrigorifico() && distribuido));
  if (vazio) {
    b_modifica->SetEnabled(false);
    b_excluir->SetEnabled(false);
    return;
  }
  const QString s = Q_Nota_Fiscal->FieldByName("DESCRICAO_SITUACAO")->AsString();
  if (s == "Cancelada" || s == "Denegada" || s == "Impressa") {
    b_modifica->SetEnabled(false);
    b_excluir->SetEnabled(false);
  } else if (!direito) {
    b_modifica->SetEnabled(false);
    b_excluir->SetEnabled(false);
  } else {
    b_modifica->SetEnabled(true);
    Q_VerificaBExcluir->Close();
    Q_VerificaBExcluir->ParamByName("pedido")->SetValue(Q_Nota_Fiscal->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat());
    Q_VerificaBExcluir->Open();
    b_excluir->SetEnabled(Q_VerificaBExcluir->FieldByName("NOTAS")->AsInteger() == 0);
    if (livre) b_Adiciona->SetEnabled(direito);
  }
  // Once batches were distributed on a split load list, notes go only with the generation.
  if (RamoFrigorifico() && Dividido() && Q_Distribuido->Active() && !livre) {
    b_Adiciona->SetEnabled(false);
    b_excluir->SetEnabled(F_Gera_Nota_Saida != nullptr);
  }
}

QString TF_Nota_Faturada::Auditoria(const QString &Operacao, bool ComValor) const {
  return "(" + Operacao + ") - Nota Saída: " + Q_Nota_Fiscal->FieldByName("NOTA_SAIDA")->AsString() +
         (ComValor ? " - Valor Total: " + Q_Nota_Fiscal->FieldByName("VALOR_TOTAL")->AsString() : QString()) +
         " - Usuário: " + RetornaUsuario() + " - Data: " + DateToStr(RetornaDataHoraServidor());
}

void TF_Nota_Faturada::b_AdicionaClick(TComponent *) {
  GravaLogAuditoria("(Inclusão) - Usuário: " + RetornaUsuario() + " - Data: " + DateToStr(RetornaDataHoraServidor()),
                    "insert", "F_Nota_Faturada");
  novo_registro = 1;
  struct Fim {
    TF_Nota_Faturada *f;
    ~Fim() { f->novo_registro = 0; }
  } fim{this};
  Editor()->NovoRegistro(Q_Nota_Fiscal);
  Ativa_Query(Romaneio());
  CalculaPeso();
}

void TF_Nota_Faturada::b_modificaClick(TComponent *) {
  GravaLogAuditoria(Auditoria("Alteração", true), "update", "F_Nota_Faturada");
  Editor()->AlteraRegistro(Q_Nota_Fiscal);
  Ativa_Query(Romaneio());
  if (RamoFrigorifico() && F_Faturamento && F_Faturamento->distribuido) b_Adiciona->SetEnabled(false);
  CalculaPeso();
}

void TF_Nota_Faturada::b_excluirClick(TComponent *) {
  GravaLogAuditoria(Auditoria("Exclusão", false), "delete", "F_Nota_Faturada");
  numero_nota = Q_Nota_Fiscal->FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsFloat();
  Editor()->OnCommit = [this](int operacao) {
    if (operacao == 1) ApagaDependencias(numero_nota);
  };
  struct Solta {
    TF_Faturamento_Nota_Saida *f;
    ~Solta() { f->OnCommit = nullptr; }
  } solta{F_Faturamento_Nota_Saida};
  F_Faturamento_Nota_Saida->ExcluiRegistro(Q_Nota_Fiscal);
  Ativa_Query(Romaneio());
  if (RamoFrigorifico() && F_Faturamento && F_Faturamento->distribuido) b_Adiciona->SetEnabled(false);
  CalculaPeso();
}

// Everything the note made goes with it in the delete's one transaction: the batches it
// took are free again, its items with their weighings and taxes, its discounts, and for the
// packing companies what the load list carried of it and its receivable titles.
void TF_Nota_Faturada::ApagaDependencias(double SequencialNotaSaida) {
  if (RamoFrigorifico() && Dividido()) LiberaLotes(SequencialNotaSaida);
  const char *itens = "SELECT ID_ITEM_SAIDA_PRODUTO FROM KOVRA_VEN.ITEM_SAIDA_PRODUTO WHERE SEQUENCIAL_NOTA_SAIDA = :chave";
  Executa(QString("DELETE FROM KOVRA_VEN.ITEM_SAIDA_PRODUTO_LOTE WHERE ID_ITEM_SAIDA_PRODUTO IN (%1)").arg(itens),
          SequencialNotaSaida);
  Executa(QString("DELETE FROM KOVRA_FIS.TRIBUTACAO_SAIDA WHERE ID_ITEM_SAIDA_PRODUTO IN (%1)").arg(itens),
          SequencialNotaSaida);
  Executa("DELETE FROM KOVRA_VEN.ITEM_SAIDA_PRODUTO WHERE SEQUENCIAL_NOTA_SAIDA = :chave", SequencialNotaSaida);
  Executa("DELETE FROM KOVRA_MAT.NOTA_SAIDA_DESCONTO WHERE SEQUENCIAL_NOTA_SAIDA = :chave", SequencialNotaSaida);
  if (!RamoFrigorifico()) return;
  auto romaneio = ConsultaFaturamento("DELETE FROM KOVRA_VEN.ITEM_ROMANEIO WHERE SEQUENCIAL_ROMANEIO = :romaneio\n"
                                      "  AND SEQUENCIAL_NOTA_SAIDA = :chave");
  romaneio->ParamByName("romaneio")->SetAsFloat(Romaneio());
  romaneio->ParamByName("chave")->SetAsFloat(SequencialNotaSaida);
  romaneio->ExecSQL();
  Executa("DELETE FROM KOVRA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER IN (SELECT SEQUENCIAL_TITULO_RECEBER\n"
          "  FROM KOVRA_FIN.RELACIONAMENTO_TITULO_RECEBER WHERE SEQUENCIAL_NOTA_SAIDA = :chave)",
          SequencialNotaSaida);
  Executa("DELETE FROM KOVRA_FIN.RELACIONAMENTO_TITULO_RECEBER WHERE SEQUENCIAL_NOTA_SAIDA = :chave", SequencialNotaSaida);
}

void TF_Nota_Faturada::Q_Nota_FiscalNewRecord(TDataSet *d) {
  auto romaneio = ConsultaFaturamento("SELECT CODIGO_EMPRESA FROM KOVRA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = :romaneio");
  romaneio->ParamByName("romaneio")->SetAsFloat(Romaneio());
  romaneio->Open();
  const double empresa = romaneio->IsEmpty() ? RetornaEmpresa() : romaneio->FieldByName("CODIGO_EMPRESA")->AsFloat();
  const QString serie = Q_Parametros->Active() ? Q_Parametros->FieldByName("SERIE")->AsString() : QString();
  d->FieldByName("SEQUENCIAL_NOTA_SAIDA")->SetAsFloat(RetornaProximoSequencial("kovra_mat.sq_nota_saida"));
  d->FieldByName("SEQUENCIAL_ROMANEIO")->SetAsFloat(Romaneio());
  d->FieldByName("CODIGO_EMPRESA")->SetAsFloat(empresa);
  d->FieldByName("TIPO_FRETE")->SetAsString("C");
  d->FieldByName("ESPECIE")->SetAsString("NF");
  d->FieldByName("SERIE")->SetAsString(serie);
  d->FieldByName("FRETE")->SetAsFloat(0);
  d->FieldByName("SITUACAO")->SetAsString("G");
  d->FieldByName("DESCRICAO_SITUACAO")->SetAsString("Gerada");
  d->FieldByName("BOLETO")->SetAsString("Não");
  d->FieldByName("DUPLICATA")->SetAsString("Não");
  d->FieldByName("DATA_EMISSAO")->SetAsDateTime(QDateTime(CurrentDate(), QTime()));
  d->FieldByName("DATA_SAIDA")->SetAsDateTime(QDateTime(CurrentDate(), QTime()));
  d->FieldByName("ALIQUOTA_FRETE")->SetAsFloat(0);
  if (!RamoFrigorifico()) return;
  auto numero = ConsultaFaturamento("SELECT NVL(MAX(NOTA_SAIDA),0) + 1 NUMERO FROM KOVRA_MAT.NOTA_SAIDA WHERE SERIE = :serie");
  numero->ParamByName("serie")->SetAsString(serie);
  numero->Open();
  d->FieldByName("NOTA_SAIDA")->SetAsFloat(numero->FieldByName("NUMERO")->AsFloat());
  auto parametros = ConsultaFaturamento("SELECT SEQUENCIAL_TRANSPORTADORA FROM KOVRA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :empresa");
  parametros->ParamByName("empresa")->SetAsFloat(empresa);
  parametros->Open();
  if (!parametros->IsEmpty())
    d->FieldByName("SEQUENCIAL_TRANSPORTADORA")->SetValue(parametros->FieldByName("SEQUENCIAL_TRANSPORTADORA")->Value());
  d->FieldByName("SEQUENCIAL_PEDIDO")->SetAsFloat(0);
  d->FieldByName("ESPECIE_VOLUMES")->SetAsString("CARNE BOVINA");
}

void TF_Nota_Faturada::Q_Nota_FiscalBeforePost(TDataSet *d) {
  const double pedido = d->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat();
  auto cobranca = ConsultaFaturamento("SELECT EC.TIPO FROM KOVRA_VEN.PEDIDO P, KOVRA_FIN.ESPECIE_COBRANCA EC\n"
                                      "WHERE P.SEQUENCIAL_PEDIDO = :pedido AND EC.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA");
  cobranca->ParamByName("pedido")->SetAsFloat(pedido);
  cobranca->Open();
  const QString tipo = cobranca->IsEmpty() ? QString() : cobranca->FieldByName("TIPO")->AsString();
  d->FieldByName("BOLETO")->SetAsString(tipo == "CO" ? "Sim" : "Não");
  d->FieldByName("DUPLICATA")->SetAsString(tipo == "CA" ? "Sim" : "Não");
  const QString selo = d->FieldByName("SELO_FISCAL_NUMERO")->AsString().trimmed();
  if (Q_Parametros->Active() && Q_Parametros->FieldByName("UTILIZA_SELO_FISCAL")->AsInteger() == 1 &&
      d->State() == dsEdit && !selo.isEmpty()) {
    auto impresso = ConsultaFaturamento("SELECT COUNT(*) N FROM KOVRA_MAT.NOTA_SAIDA WHERE SITUACAO = 'I'\n"
                                        "  AND SELO_FISCAL_NUMERO = :selo AND SEQUENCIAL_NOTA_SAIDA <> :nota");
    impresso->ParamByName("selo")->SetAsString(selo);
    impresso->ParamByName("nota")->SetAsFloat(d->FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsFloat());
    impresso->Open();
    if (impresso->FieldByName("N")->AsInteger() > 0)
      RecusaFaturamento("Este número de Selo Fiscal já foi impresso em outra nota! Informe o número correto! ");
  }
  if (pedido > 0) {
    auto doRomaneio = ConsultaFaturamento("SELECT COUNT(*) N FROM KOVRA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :pedido\n"
                                          "  AND SEQUENCIAL_ROMANEIO = :romaneio");
    doRomaneio->ParamByName("pedido")->SetAsFloat(pedido);
    doRomaneio->ParamByName("romaneio")->SetAsFloat(Romaneio());
    doRomaneio->Open();
    if (doRomaneio->FieldByName("N")->AsInteger() == 0)
      RecusaFaturamento("O Pedido digitado não consta no Romaneio a ser Faturado !");
  }
}

void TF_Nota_Faturada::Q_Nota_FiscalAfterPost(TDataSet *d) {
  GravaLogAuditoria("(Gravação) -  Nota Saída: " + d->FieldByName("NOTA_SAIDA")->AsString() + " - Valor Total: " +
                        d->FieldByName("VALOR_TOTAL")->AsString() + " - Usuário: " + RetornaUsuario() + " - Data: " +
                        DateToStr(RetornaDataHoraServidor()),
                    "update", "F_Nota_Faturada");
  // A note without a number is no note.
  if (d->FieldByName("NOTA_SAIDA")->IsNull()) d->Delete();
}
